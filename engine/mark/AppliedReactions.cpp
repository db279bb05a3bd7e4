/*
 * Carries factored reactions from one mark to the next. GatherMarkReactions packs them into three
 * parallel texts, and ApplyAdditionalReactions takes each group apart again: the first value gives
 * the unfactored dead part, and each later value gives a live part once the dead part is taken
 * off. Every part becomes a new base load case at the end of the list, and its factors are then
 * set in the limit-state and permissible-stress combinations. Base cases and combinations are
 * numbered from 1, and combination 1 serves as the pattern that tells the member's dead case from
 * the others.
 */
#include "engine/mark/AppliedReactions.h"

#include "core/load/TDynamicLoadData.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <algorithm>

namespace DesignCalc {

namespace {

QStringList commaFields(const QString& text) { return text.split(u','); }

QString nonEmptyAt(const QStringList& list, int i) { return i < list.size() ? list.at(i).trimmed() : QString(); }

// The combination sets reactions are applied to: the limit-state strength
// ("LS1") with its serviceability ("LS2"), and the permissible-stress set
// ("PS1"), which serves both. Dead parts go with the member's dead case,
// live parts with its live case, in each.
struct DesignSet {
    QString Strength;
    QString Service;
    bool LimitState;
};
// The limit-state set must come first: the loop that adds combinations writes the member's heading
// and factors during that pass and skips them when the permissible set arrives at the same index.
const DesignSet Sets[] = {{QStringLiteral("LS1"), QStringLiteral("LS2"), true},
                          {QStringLiteral("PS1"), QString(), false}};

bool sameText(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

} // namespace

ReactionGroups GatherMarkReactions(MaterialCodeTypeSet mct, const QString& MarkToApplyString, const QString& FPath, const QString& FName,
                                   const QString& SystemPath)
{
    ReactionGroups g;
    for (const QString& item : MarkToApplyString.split(u',')) {
        const QStringList w = item.simplified().split(u' ', Qt::SkipEmptyParts);
        // An empty item ends the list, so a trailing comma is harmless but items after a blank one
        // are not read.
        if (w.isEmpty())
            break;
        TDesignData other;
        if (!other.LoadMark(mct, FPath, FName, SystemPath, w.value(2)))
            continue;
        const TDesignRecord R = other.GetDesignDataRecord();
        const bool reactions = sameText(w.value(1), "R");
        const int support = w.value(3).toInt();
        // The location takes field 0, so that value r of the group is later found at field r.
        QString group = w.value(4) + u',';
        for (const QString& h : (reactions ? R.AdditionalReactStr : R.AdditionalAxialStr).split(u',')) {
            const QStringList values = h.simplified().split(u' ', Qt::SkipEmptyParts);
            if (values.isEmpty())
                break;
            // Supports count from 1. A support the other mark has no value for gives an empty
            // field, and the reader stops counting values there.
            group += (reactions ? values.value(support - 1) : values.value(0)) + u',';
        }
        // The three texts grow together, one "~" each, so group p of one belongs to group p of the
        // others. A mark that fails to load is skipped before this point and shifts none of them.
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
    // The sign turns when the kind of load and the kind of reaction differ: axial values applied
    // as "P" loads, or reactions applied as "A" loads.
    const bool negate = (sameText(LoadType, "P") && sameText(ReactType, "A")) ||
                        (sameText(LoadType, "A") && sameText(ReactType, "R"));
    const QString type = sameText(LoadType, "A") ? QStringLiteral("A") : QStringLiteral("P");
    for (int p = 0; p < reactGroups.size(); ++p) {
        if (reactGroups.at(p).trimmed().isEmpty())
            break;
        // Set as soon as a group has text, before the factor check, so a refused group raises it
        // too.
        out.UnableToDesign = true;
        const QStringList fields = commaFields(reactGroups.at(p));
        const QString location = fields.value(0).trimmed();
        const QStringList heads = commaFields(headingGroups.value(p));
        const QStringList facts = commaFields(factorGroups.value(p));
        // Number k of the factor pair for combination r, both from 1. A missing entry gives an
        // empty text, which reads as 0 and so leads to refusal.
        auto factor = [&](int r, int k) {
            return nonEmptyAt(facts, r - 1).simplified().split(u' ', Qt::SkipEmptyParts).value(k - 1);
        };
        // Counts the values up to the first blank field; anything behind a blank is ignored.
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
        // The first combination is taken as dead load only, so its value over its first factor is
        // the unfactored dead part: 13.5 with a factor of 1.35 gives 10.
        double D = values > 0 ? fields.at(1).toDouble() / factor(1, 1).toDouble() : 0.0;
        if (negate)
            D = -D;
        for (int r = 1; r <= values; ++r) {
            // No dead part means no dead base case, but the later values are still applied, with D
            // as 0 in their formula.
            if (r == 1 && D == 0.0)
                continue;
            // Worked out anew for each value, because every case added raises the count.
            const int n = L.GetNumOfBaseLoadCases() + 1;
            bool err = false;
            if (r == 1) {
                // The new dead case takes its creep factor from base case 1.
                const QString creep = L.GetBaseJ2S(1);
                L.PutBaseLoads(n, type, QString::number(D, 'f', 2), location, QStringLiteral("C"), creep, creep,
                               QString(), true);
                L.PutBaseApplyJ2(n, true);
                L.PutNumOfBaseLoadCases(n);
                // the dead part goes with the member's own dead case in
                // every combination of both design methods
                for (const DesignSet& set : Sets) {
                    for (int c = 1; c < n; ++c) {
                        // The first case with a factor in combination 1 stands for the member's
                        // dead case. Its factors are copied to case n combination by combination,
                        // and the search then stops so that a later case cannot overwrite them.
                        if (L.GetCF(1, c, set.Strength, err) == 0.0)
                            continue;
                        for (int j = 1; j <= L.GetNumOfCombinations(set.LimitState, false); ++j)
                            L.PutCFstr(j, n, L.GetCFstr(j, c, set.Strength), set.Strength);
                        if (!set.Service.isEmpty())
                            for (int j = 1; j <= L.GetNumOfCombinations(set.LimitState, true); ++j)
                                L.PutCFstr(j, n, L.GetCFstr(j, c, set.Service), set.Service);
                        break;
                    }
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
            auto heldWith = [&](bool LimitState) {
                // Combination 1 is left out of the search, as it is the dead-only one. Headings
                // match without regard to case or spaces, and an empty heading matches nothing.
                const int held = std::min<int>(15, L.GetNumOfCombinations(LimitState, false));
                for (int k = 2; k <= held; ++k)
                    if (!heading.isEmpty() &&
                        Member.GetUserDefinedLoadCombHeading(k, false).simplified().remove(u' ').compare(
                            QString(heading).remove(u' '), Qt::CaseInsensitive) == 0)
                        return k;
                return 0;
            };
            const int found = heldWith(true);
            const int combinations = L.GetNumOfCombinations(true, false);
            // Only a heading that needs a new limit-state combination can hit the limit; a matched
            // one is still served when 15 are in use. Cases and combinations added before this
            // return stay in the load data.
            if (!found && combinations >= 15) {
                out.TooManyCombinations = true;
                return out;
            }
            // The live part is stored as a formula, not a number. With V = 27, D = 10, f1 = 1.2
            // and f2 = 1.5 the text is "(27.00-10.00*1.2)/1.5", which is worth 10; factored again,
            // 10*1.2 + 10*1.5 gives back the 27.
            L.PutBaseLoads(n, type,
                           QStringLiteral("(%1-%2*%3)/%4").arg(QString::number(V, 'f', 2), QString::number(D, 'f', 2),
                                                               f1, f2),
                           location, QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("1"), QString(), true);
            L.PutBaseApplyJ2(n, false);
            L.PutNumOfBaseLoadCases(n);
            // the combination of each design method: the one of the same
            // heading, or a new one after the last
            int added = 0;
            for (const DesignSet& set : Sets) {
                const int count = L.GetNumOfCombinations(set.LimitState, false);
                int j = set.LimitState ? found : heldWith(false);
                if (j) {
                    // In an existing combination the new case follows the member's own live case,
                    // recognised as one that combination 1 leaves out and combination j uses.
                    // Without such a case the other mark's second factor is used.
                    QString given = f2;
                    for (int c = 1; c < n; ++c)
                        if (L.GetCF(1, c, set.Strength, err) == 0.0 && L.GetCF(j, c, set.Strength, err) != 0.0) {
                            given = L.GetCFstr(j, c, set.Strength);
                            break;
                        }
                    L.PutCFstr(j, n, given, set.Strength);
                    if (!set.Service.isEmpty())
                        L.PutCFstr(j, n, QStringLiteral("1"), set.Service);
                    continue;
                }
                // a permissible set the model does not hold, or one that
                // would pass 15 combinations, is left as it is
                if (count < 1 || count >= 15)
                    continue;
                j = count + 1;
                // the member's heading and factors once for the index
                if (j != added) {
                    // Remembers the index the limit-state set has written. If the permissible set
                    // ends up at another index, the member's entries are written for that one as
                    // well.
                    if (set.LimitState)
                        added = j;
                    Member.PutUserDefinedLoadCombHeading(j, heading);
                    // the other mark's factors are those of the job's design
                    // method: permissible (1) or limit-state strength (2);
                    // serviceability 1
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
                }
                // Together with the heading stored above, the raised count lets the next group
                // with the same heading find this combination instead of adding another.
                L.PutNumOfCombinations(set.Strength, j);
                // its duration factor, system factors and deflection limits
                // are those of combination 1, the permanent actions: the
                // lowest duration factor, so the new combination is never
                // overrated
                L.PutK1str(j, L.GetK1str(1, set.Strength), set.Strength);
                L.PutSFstr(j, set.Strength, L.GetSFstr(1, set.Strength));
                // The permissible set has no serviceability set of its own, so its deflection
                // settings go to the strength set.
                const QString service = set.Service.isEmpty() ? set.Strength : set.Service;
                if (!set.Service.isEmpty())
                    L.PutNumOfCombinations(set.Service, j);
                L.PutDFstr(j, service, L.GetDFstr(1, service));
                L.PutDefNum(j, QString::number(j), service);
                L.PutDeflectionLim(1, j, L.GetAllowDeflect(1, 1), L.GetAllowDeflectRatio(1, 1),
                                   L.GetAllowDeflectCant(1, 1));
                // The cases combination 1 uses are the dead ones, so they get f1 here and 1 in
                // serviceability. Earlier live cases get no factor in the new combination.
                for (int c = 1; c < n; ++c) {
                    if (L.GetCF(1, c, set.Strength, err) != 0.0)
                        L.PutCFstr(j, c, f1, set.Strength);
                    if (!set.Service.isEmpty() && L.GetCF(1, c, set.Service, err) != 0.0)
                        L.PutCFstr(j, c, QStringLiteral("1"), set.Service);
                }
                L.PutCFstr(j, n, f2, set.Strength);
                if (!set.Service.isEmpty())
                    L.PutCFstr(j, n, QStringLiteral("1"), set.Service);
            }
        }
    }
    return out;
}

} // namespace DesignCalc
