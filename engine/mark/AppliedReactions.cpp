#include "engine/mark/AppliedReactions.h"

#include "core/load/TDynamicLoadData.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <algorithm>

namespace DesignCalc {

namespace {

QStringList commaFields(const QString& text) { return text.split(u','); }

QString nonEmptyAt(const QStringList& list, int i) { return i < list.size() ? list.at(i).trimmed() : QString(); }

const QString Strength = QStringLiteral("LS1");
const QString Service = QStringLiteral("LS2");

bool sameText(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

} // namespace

ReactionGroups GatherMarkReactions(MaterialCodeTypeSet mct, const QString& MarkToApplyString, const QString& FPath, const QString& FName,
                                   const QString& SystemPath)
{
    ReactionGroups g;
    for (const QString& item : MarkToApplyString.split(u',')) {
        const QStringList w = item.simplified().split(u' ', Qt::SkipEmptyParts);
        if (w.isEmpty())
            break;
        TDesignData other;
        if (!other.LoadMark(mct, FPath, FName, SystemPath, w.value(2)))
            continue;
        const TDesignRecord R = other.GetDesignDataRecord();
        const bool reactions = sameText(w.value(1), "R");
        const int support = w.value(3).toInt();
        QString group = w.value(4) + u',';
        for (const QString& h : (reactions ? R.AdditionalReactStr : R.AdditionalAxialStr).split(u',')) {
            const QStringList values = h.simplified().split(u' ', Qt::SkipEmptyParts);
            if (values.isEmpty())
                break;
            group += (reactions ? values.value(support - 1) : values.value(0)) + u',';
        }
        g.Reacts += group + u'~';
        g.Headings += R.AddLCHeadingStr + u'~';
        g.Factors += R.AddStrengthLCFactStr + u'~';
    }
    return g;
}

AppliedReactionsResult ApplyAdditionalReactions(const QString& LoadType, const QString& ReactType,
                                                const QString& Reacts, const QString& Headings,
                                                const QString& Factors, TDynamicLoadData& L,
                                                TKelvracompData& Member, const QString& Mark)
{
    AppliedReactionsResult out;
    const QStringList reactGroups = Reacts.split(u'~');
    const QStringList headingGroups = Headings.split(u'~');
    const QStringList factorGroups = Factors.split(u'~');
    const bool negate = (sameText(LoadType, "P") && sameText(ReactType, "A")) ||
                        (sameText(LoadType, "A") && sameText(ReactType, "R"));
    const QString type = sameText(LoadType, "A") ? QStringLiteral("A") : QStringLiteral("P");
    for (int p = 0; p < reactGroups.size(); ++p) {
        if (reactGroups.at(p).trimmed().isEmpty())
            break;
        out.UnableToDesign = true;
        const QStringList fields = commaFields(reactGroups.at(p));
        const QString location = fields.value(0).trimmed();
        const QStringList heads = commaFields(headingGroups.value(p));
        const QStringList facts = commaFields(factorGroups.value(p));
        auto factor = [&](int r, int k) {
            return nonEmptyAt(facts, r - 1).simplified().split(u' ', Qt::SkipEmptyParts).value(k - 1);
        };
        int values = 0;
        while (values + 1 < fields.size() && !fields.at(values + 1).trimmed().isEmpty())
            ++values;
        // a factor the live and dead parts are divided by must not be 0
        bool refused = values > 0 && factor(1, 1).toDouble() == 0.0;
        QString refusedHeading = nonEmptyAt(heads, 0);
        for (int r = 2; r <= values && !refused; ++r)
            if (factor(r, 2).toDouble() == 0.0) {
                refused = true;
                refusedHeading = nonEmptyAt(heads, r - 1);
            }
        if (refused) {
            out.Refused << QStringLiteral("The reactions applied to mark %1 under the heading \"%2\" have a load "
                                          "factor of 0 and are left out.")
                               .arg(Mark, refusedHeading);
            continue;
        }
        double D = values > 0 ? fields.at(1).toDouble() / factor(1, 1).toDouble() : 0.0;
        if (negate)
            D = -D;
        for (int r = 1; r <= values; ++r) {
            if (r == 1 && D == 0.0)
                continue;
            const int n = L.GetNumOfBaseLoadCases() + 1;
            if (r == 1) {
                const QString creep = L.GetBaseJ2S(1);
                L.PutBaseLoads(n, type, QString::number(D, 'f', 2), location, QStringLiteral("C"), creep, creep,
                               QString(), true);
                L.PutBaseApplyJ2(n, true);
                L.PutNumOfBaseLoadCases(n);
                bool err = false;
                for (int c = 1; c < n; ++c) {
                    if (L.GetCF(1, c, Strength, err) == 0.0)
                        continue;
                    for (int j = 1; j <= L.GetNumOfCombinations(true, false); ++j)
                        L.PutCFstr(j, n, L.GetCFstr(j, c, Strength), Strength);
                    for (int j = 1; j <= L.GetNumOfCombinations(true, true); ++j)
                        L.PutCFstr(j, n, L.GetCFstr(j, c, Service), Service);
                    break;
                }
                continue;
            }
            double V = fields.at(r).toDouble();
            if (negate)
                V = -V;
            const QString f1 = factor(r, 1);
            const QString f2 = factor(r, 2);
            const QString heading = nonEmptyAt(heads, r - 1);
            // only a combination the load data holds: a heading left on the
            // member by an earlier calculation is not one
            int j = 0;
            const int held = std::min<int>(15, L.GetNumOfCombinations(true, false));
            for (int k = 2; k <= held && !j; ++k)
                if (Member.GetUserDefinedLoadCombHeading(k, false).simplified().remove(u' ').compare(
                        QString(heading).remove(u' '), Qt::CaseInsensitive) == 0 &&
                    !heading.isEmpty())
                    j = k;
            const int combinations = L.GetNumOfCombinations(true, false);
            if (!j && combinations >= 15) {
                out.TooManyCombinations = true;
                return out;
            }
            L.PutBaseLoads(n, type,
                           QStringLiteral("(%1-%2*%3)/%4").arg(QString::number(V, 'f', 2), QString::number(D, 'f', 2),
                                                               f1, f2),
                           location, QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("1"), QString(), true);
            L.PutBaseApplyJ2(n, false);
            L.PutNumOfBaseLoadCases(n);
            bool err = false;
            if (j) {
                QString given = f2;
                for (int c = 1; c < n; ++c)
                    if (L.GetCF(1, c, Strength, err) == 0.0 && L.GetCF(j, c, Strength, err) != 0.0) {
                        given = L.GetCFstr(j, c, Strength);
                        break;
                    }
                L.PutCFstr(j, n, given, Strength);
                L.PutCFstr(j, n, QStringLiteral("1"), Service);
                continue;
            }
            j = combinations + 1;
            Member.PutUserDefinedLoadCombHeading(j, heading);
            // the other mark's factors are those of the job's design method:
            // permissible (1) or limit-state strength (2); serviceability 1
            for (int design : {1, 2}) {
                Member.PutUserDefinedLoadModFactors(design, j, 1, f1.toDouble());
                Member.PutUserDefinedLoadModFactors(design, j, 2, f2.toDouble());
                Member.PutAppliedLoadModFactors(design, j, 1, f1.toDouble());
                Member.PutAppliedLoadModFactors(design, j, 2, f2.toDouble());
            }
            for (int k : {1, 2}) {
                Member.PutUserDefinedLoadModFactors(3, j, k, 1.0);
                Member.PutAppliedLoadModFactors(3, j, k, 1.0);
            }
            Member.PutUserDefinedApplyLoadsToOtherMembers(j, true);
            // the combination as the calculation publishes it
            Member.PutAppliedLoadCombHeading(j, heading);
            Member.PutAppliedApplyLoadsToOtherMembers(j, true);
            L.PutNumOfCombinations(Strength, j);
            L.PutNumOfCombinations(Service, j);
            // its duration factor, system factors and deflection limits are
            // those of combination 1, the permanent actions: the lowest
            // duration factor, so the new combination is never overrated
            L.PutK1str(j, L.GetK1str(1, Strength), Strength);
            L.PutSFstr(j, Strength, L.GetSFstr(1, Strength));
            L.PutDFstr(j, Service, L.GetDFstr(1, Service));
            L.PutDefNum(j, QString::number(j), Service);
            L.PutDeflectionLim(1, j, L.GetAllowDeflect(1, 1), L.GetAllowDeflectRatio(1, 1), L.GetAllowDeflectCant(1, 1));
            for (int c = 1; c < n; ++c) {
                if (L.GetCF(1, c, Strength, err) != 0.0)
                    L.PutCFstr(j, c, f1, Strength);
                if (L.GetCF(1, c, Service, err) != 0.0)
                    L.PutCFstr(j, c, QStringLiteral("1"), Service);
            }
            L.PutCFstr(j, n, f2, Strength);
            L.PutCFstr(j, n, QStringLiteral("1"), Service);
        }
    }
    return out;
}

} // namespace DesignCalc
