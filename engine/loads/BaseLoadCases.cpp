/*
 * Turns one load of a member into the base cases that stand for it, and notes for each the
 * combinations it acts in and the kind of factor it takes there. PlanLoad sends the load by type
 * to the distributed or the point routine. Both gather the load's facts, have LoadMagnitudeText
 * prepare its text, and then expand a load mark, a comma list of factors, code-word values or the
 * plain text. All these paths end in addCase. Planning leaves the record untouched;
 * AddBaseLoadsRecord writes the finished plan into it.
 */
#include "engine/loads/BaseLoadCases.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/loads/LoadModelMarks.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <cmath>

using namespace LoadMagnitudeText;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

namespace {

// Live-load cases of a load mark beyond this have no combination left.
constexpr int MaxLiveLoadCases = 13;

QString twoDecimals(double value)
{
    return Real_to_str(value, 0, 2, 2);
}

bool isFactorField(const QString& field)
{
    // A zero or empty field makes no base case. RLL is a word, not a number, so it is let through
    // by name.
    return !field.isEmpty() && (Str_to_Real(field) != 0.0 || field == QLatin1String("RLL"));
}

bool isPlainVariable(const QString& variable)
{
    // A point load with one of these variables skips the factor list and the bracketed source
    // text.
    return variable == QLatin1String("NONE") || variable == QLatin1String("TAPERAXIAL");
}

} // namespace

int LoadPlan::HighestCombination() const
{
    // LoadRange (0) and AllCombinations (-1) never raise the maximum. A load in all combinations
    // with a live case in combination 5 gives 5. The clamp holds the result to 15 even when the
    // load's combination text reads as a larger number.
    int h = LastLC;
    for (const PlannedBaseCase& c : Cases)
        for (const FactorPlace& f : c.Factors)
            h = std::max(h, f.LC);
    return std::clamp(h, 0, 15);
}

// Filled once per load by factsOf and passed down the whole path. load and mark are borrowed
// pointers, so the facts must not outlive the planning call. source, bracketedSource and prefix
// stay empty until the calling routine sets them.
struct BaseLoadCases::LoadFacts {
    const TBeamLoads* load = nullptr;
    QString typ;
    QString combText;
    bool all = false;
    int c = 0;          // the combination of a load in one combination
    int pitchLC = 1;    // whose pitch flag a one-combination text takes
    QString variable;
    bool usesModel = false;
    const LoadMarkData* mark = nullptr;
    QString list;       // the factor list
    QString j2Value;
    QString source;
    QString bracketedSource;
    QString prefix;     // "TAPERLOAD " of a point load
    QString loc;
    bool axial = false;
    QString pitch;      // the member's pitch text; none for an axial load
};

// The context is kept by reference and must outlive this object; the J2 text is copied.
BaseLoadCases::BaseLoadCases(const LoadTransferContext& context, LoadAxis axis, const QString& J2Text)
    : m_context(context), m_axis(axis), m_J2Text(J2Text)
{
}

QString BaseLoadCases::MagnitudePart(const QString& text)
{
    const qsizetype quote = text.indexOf(u'\'');
    return quote < 0 ? text : text.left(quote);
}

// Looks only before the first quote, so a marker in the quoted remark does not count. The match is
// case-sensitive.
bool BaseLoadCases::IsReferenceLoad(const TBeamLoads& load)
{
    const QString part = MagnitudePart(load.LR_Magnitude);
    return part.contains(QLatin1String("R>")) || part.contains(QLatin1String("A>"));
}

BaseLoadCases::LoadFacts BaseLoadCases::factsOf(const TBeamLoads& load, int index) const
{
    LoadFacts f;
    f.load = &load;
    f.typ = load.LR_LType.toQString().toUpper();
    f.combText = load.LR_LCase.toQString().trimmed().toUpper();
    f.all = f.combText == QLatin1String("A");
    // A load in all combinations gets c = 0, which names no combination, and takes its pitch flag
    // from combination 1 instead.
    f.c = f.all ? 0 : Str_to_Int(f.combText);
    f.pitchLC = f.all ? 1 : f.c;
    f.variable = load.LR_UDLVarible.toQString();
    TKelvracompData& comp = *m_context.CompData;
    f.usesModel = comp.UsesVeroziZadiData(m_axis, index);
    if (f.usesModel) {
        // mark stays null without a load model. Both planning routines test for that before they
        // expand a mark.
        if (m_context.LoadModel)
            f.mark = m_context.LoadModel->GetLoadDataByMark(f.variable);
    } else {
        f.list = comp.GetAxisUDLString(m_axis, index, m_context.LastFileName, m_context.LastDataPath);
        if (f.list.trimmed().isEmpty())
            f.list.clear();
    }
    const bool selfWeight = f.typ == QLatin1String("S");
    // Only self-weight and loads in all combinations or in combination 1 carry the J2 text; a load
    // in combination 4 gets "1".
    f.j2Value = (f.all || f.combText == QLatin1String("1") || selfWeight) ? m_J2Text : QStringLiteral("1");
    f.axial = f.typ == QLatin1String("A");
    // An empty pitch text switches off both pitch helpers, so an axial load never gets the cosine
    // whatever the combination's flag says.
    f.pitch = f.axial ? QString() : m_context.PitchText;
    f.loc = load.LR_Locs;
    return f;
}

bool BaseLoadCases::pitchFlag(int LC) const
{
    // The range is tested first because LC can come from the load's own text and may be 0 or above
    // 15.
    return LC >= 1 && LC <= 15 && m_context.CompData->GetUserDefinedModifyLCombByPitch(LC);
}

void BaseLoadCases::addCase(LoadPlan& plan, const LoadFacts& f, QString mag, const QString& loc, bool j2Value,
                            bool bracketed, QList<FactorPlace> factors, const QString& tail) const
{
    // mag is a copy, so the check may change it without touching the caller's text. It runs before
    // prefix and tail are joined on and so sees the magnitude alone.
    newkelvrapars::CheckDecimalPoints(mag);
    PlannedBaseCase c;
    c.Typ = f.typ == QLatin1String("S") ? QStringLiteral("U") : f.typ;
    c.Mag = f.prefix + mag + tail;
    c.Loc = loc;
    c.J2 = j2Value ? f.j2Value : QStringLiteral("1");
    c.Source = bracketed ? f.bracketedSource : f.source;
    c.Magnitude = f.load->LR_Magnitude;
    c.Calculate = f.load->LR_Calculate;
    c.Factors = std::move(factors);
    plan.Cases.append(c);
}

// A load in one combination, or in all of them: one base case; a text with
// "WIND" in one combination above the first gives the strength and the
// serviceability pair, whichever path made the text.
void BaseLoadCases::addNumbered(LoadPlan& plan, const LoadFacts& f, const QString& mag, const QString& loc,
                                bool j2Value, bool bracketed, const QString& tail) const
{
    // In combination 3, (10)*(WIND) becomes (10)*(WPU) with the live factor in the strength table
    // and (10)*(WPS) with it in the serviceability table. Each case stays out of the other table,
    // so the wind load is not counted twice.
    if (!f.all && f.c > 1 && mag.contains(QLatin1String("WIND"))) {
        QString strength, service;
        ReplaceWindVariable(mag, QStringLiteral("WPU"), strength);
        ReplaceWindVariable(mag, QStringLiteral("WPS"), service);
        addCase(plan, f, strength, loc, j2Value, bracketed, {{f.c, FactorKind::WindStrength}}, tail);
        addCase(plan, f, service, loc, j2Value, bracketed, {{f.c, FactorKind::WindService}}, tail);
        return;
    }
    // The range place serves both cases: for a load in all combinations the range runs up to
    // CombCount, while for combination 1 FirstLC and LastLC are both 1, which leaves that one
    // combination.
    const FactorPlace place = (f.all || f.c == 1) ? FactorPlace{FactorPlace::LoadRange, FactorKind::Dead}
                                                  : FactorPlace{f.c, FactorKind::Live};
    addCase(plan, f, mag, loc, j2Value, bracketed, {place}, tail);
}

// The parts of a mark have fixed places: the dead sum acts in the load's range, the live load in
// combination 2 and live-load case k in combination k + 2. A load in all combinations gets a base
// case for each part present. A load in one combination works back from its number, so combination
// 5 takes live-load case 3.
void BaseLoadCases::expandLoadMark(LoadPlan& plan, const LoadFacts& f, const LoadMarkData& mark,
                                   const QString& mag, bool point, const QString& tail) const
{
    // text is a copy, so each factor starts from the prepared magnitude and not from one already
    // factored.
    const auto update = [&](QString text, const QString& factor, int LC) {
        if (point)
            UpdateMagnitudeString(text, factor, f.pitch, pitchFlag(LC), f.axial);
        else
            UpdateMagnitudeString(text, factor, f.pitch, pitchFlag(LC));
        return text;
    };
    // every word of a live-load case's magnitude (a point load: the first)
    const auto caseText = [&](const LiveLoadCaseData& liveCase, int LC) {
        // Without pitch, a distributed (10) and a case magnitude of "2 3" give "(10)*(2)
        // (10)*(3)"; a point load uses the 2 alone. A blank case magnitude gives an empty text.
        QStringList words = liveCase.Magnitude.split(u' ', Qt::SkipEmptyParts);
        if (point && words.size() > 1)
            words = words.mid(0, 1);
        QStringList copies;
        for (const QString& w : words)
            copies.append(update(mag, w, LC));
        return copies.join(u' ');
    };
    const auto caseLocation = [&](const LiveLoadCaseData& liveCase) {
        const QString loc = liveCase.ApplyLocation ? liveCase.Location : f.loc;
        return loc.trimmed().isEmpty() ? f.loc : loc;
    };
    const int cases = mark.GetNumberOfLiveLoadCases();
    if (f.all) {
        int ordinal = 0;
        const double sum = mark.GetDeadLoadMagnitudeSum();
        // ordinal counts the cases made, so the J2 text goes to the first part that exists.
        // Without a dead sum that is the live load, and the cases after it get "1".
        if (sum != 0.0) {
            ++ordinal;
            addCase(plan, f, update(mag, twoDecimals(sum), 1), f.loc, true, true,
                    {{FactorPlace::LoadRange, FactorKind::Dead}}, tail);
        }
        if (mark.GetHasLiveLoad()) {
            ++ordinal;
            addCase(plan, f, update(mag, mark.LiveLoad, 2), f.loc, ordinal == 1, true, {{2, FactorKind::Live}},
                    tail);
        }
        for (int k = 1; k <= cases; ++k) {
            if (!mark.GetHasLiveLoadCase(k))
                continue;
            // Case 13 already takes combination 15, the last one. The test comes after the skip of
            // cases without load, so the message appears only when a later case really has one,
            // and only once because the loop ends here.
            if (k > MaxLiveLoadCases) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("The load mark ") + mark.Mark
                        + QStringLiteral(" has more live-load cases than there are combinations.\n"
                                         "The cases after the 13th are left out."),
                    m_context.Host.application, m_context.Host.screen);
                break;
            }
            const LiveLoadCaseData& liveCase = mark.GetLiveLoadCase(k);
            ++ordinal;
            addCase(plan, f, caseText(liveCase, k + 2), caseLocation(liveCase), ordinal == 1, true,
                    {{k + 2, FactorKind::Live}}, tail);
        }
        return;
    }
    // The dead sum is planned only for a load in all combinations, so a number below 2 finds
    // nothing here. Ok stays true; the caller has to look at Failure as well.
    if (f.c < 2) {
        plan.Failure = QStringLiteral("The load mark ") + mark.Mark
            + QStringLiteral(" has no live-load case for combination ") + f.combText + u'.';
        return;
    }
    QString text;
    QString loc = f.loc;
    if (f.c == 2) {
        text = update(mag, mark.LiveLoad, 2);
    } else if (f.c > cases + 2) {
        // The load still gets its one base case, with factor 0 and no location. With 3 live-load
        // cases, combination 5 is the last one served and combination 6 comes here.
        text = update(mag, QStringLiteral("0"), f.c);
        loc.clear();
    } else {
        const LiveLoadCaseData& liveCase = mark.GetLiveLoadCase(f.c - 2);
        text = caseText(liveCase, f.c);
        if (text.isEmpty())
            text = update(mag, QStringLiteral("0"), f.c);
        loc = caseLocation(liveCase);
    }
    addNumbered(plan, f, text, loc, true, true, tail);
}

// Reference loads are not recognised here, so the caller has to sort them out first. index must be
// the position of this same load, since the member data is looked up by it.
LoadPlan BaseLoadCases::PlanLoad(const TBeamLoads& load, int index) const
{
    const QString type = load.LR_LType.toQString().toUpper();
    const QString part = MagnitudePart(load.LR_Magnitude);
    if (type == QLatin1String("U") || type == QLatin1String("S"))
        return SetUDLBaseCase(load, index, part);
    return SetPTLDBaseCase(load, index, part);
}

LoadPlan BaseLoadCases::SetUDLBaseCase(const TBeamLoads& load, int index, const QString& MagText) const
{
    LoadFacts f = factsOf(load, index);
    LoadPlan plan;
    // LastLC 0 leaves the range open up to CombCount; a load in combination 4 has the range 4 to
    // 4.
    plan.FirstLC = f.all ? 1 : f.c;
    plan.LastLC = f.all ? 0 : f.c;
    const bool selfWeight = f.typ == QLatin1String("S");
    // Self-weight has a fixed text, so the test for a blank text cannot reject it.
    const QString text = selfWeight ? QStringLiteral("SW") : MagText;
    if (text.trimmed().isEmpty()) {
        plan.Ok = false;
        return plan;
    }
    // a load of the load model whose mark the model lacks has no factors
    // in any combination, so it makes no base case; self-weight is dead load
    // whatever its variable
    if (!selfWeight && f.usesModel && !f.mark) {
        plan.MissingMark = f.variable;
        return plan;
    }
    const PreparedUDLText p = PrepareUDLText(text);
    f.source = p.SourceText;
    f.bracketedSource = u'[' + f.variable + QStringLiteral("]*") + p.SourceText;
    const QString& tail = p.BracketPart;
    // mark can still be null here for self-weight, which passes the test for a missing mark.
    const bool hasUDLText = f.usesModel ? (f.mark && f.mark->GetHasLoad()) : !f.list.isEmpty();

    // With nothing to factor by, the pitch goes round the text as a whole. Several words on a
    // pitched member are kept out of this branch, because one pair of parentheses round "(10)
    // (20)" would span two values.
    if (selfWeight || (!hasUDLText && !(p.SeveralWords && !f.pitch.isEmpty()))) {
        QString mag = p.Mag;
        PitchWhole(mag, f.pitch, pitchFlag(f.pitchLC));
        if (selfWeight)
            addCase(plan, f, mag, f.loc, true, false, {{FactorPlace::LoadRange, FactorKind::Dead}}, tail);
        else
            addNumbered(plan, f, mag, f.loc, true, false, tail);
        return plan;
    }
    if (f.usesModel || f.list.isEmpty()) {
        // mark is not null here: a missing one has returned above, and self-weight took the
        // previous branch.
        if (f.usesModel && f.mark->GetHasLoad()) {
            expandLoadMark(plan, f, *f.mark, p.Mag, false, tail);
            return plan;
        }
        // several words on a pitched member, nothing to factor them with
        QString mag = p.Mag;
        if (pitchFlag(f.pitchLC))
            PitchEveryWord(mag, f.pitch);
        addNumbered(plan, f, mag, f.loc, true, f.usesModel, tail);
        return plan;
    }
    // The list "1,0,0.5,WIND" gives a dead case over the whole range, nothing for combination 2, a
    // live case in 3 and a strength wind case in 4, with a serviceability one beside it under
    // LimitState. WIND in the first field makes no case. Each field starts again from p.Mag.
    if (f.all) {
        for (int LC = 1; LC <= 15; ++LC) {
            const QString field = KelvraCompString::ExtractCommaWord(f.list, LC).trimmed();
            if (isFactorField(field)) {
                QString mag = p.Mag;
                UpdateMagnitudeString(mag, field, f.pitch, pitchFlag(LC));
                const FactorPlace place = LC == 1 ? FactorPlace{FactorPlace::LoadRange, FactorKind::Dead}
                                                  : FactorPlace{LC, FactorKind::Live};
                addCase(plan, f, mag, f.loc, LC == 1, true, {place}, tail);
            } else if (field == QLatin1String("WIND") && LC > 1) {
                QString mag = p.Mag;
                UpdateMagnitudeWithWind(mag, QStringLiteral("WPU"), f.pitch, pitchFlag(LC));
                addCase(plan, f, mag, f.loc, false, true, {{LC, FactorKind::WindStrength}}, tail);
                if (m_context.LimitState) {
                    mag = p.Mag;
                    UpdateMagnitudeWithWind(mag, QStringLiteral("WPS"), f.pitch, pitchFlag(LC));
                    addCase(plan, f, mag, f.loc, false, true, {{LC, FactorKind::WindService}}, tail);
                }
            }
        }
        return plan;
    }
    // The field is not tested as it is for a load in all combinations: WIND becomes "*(WIND)",
    // which addNumbered splits into its pair above combination 1.
    QString mag = p.Mag + FactorText(KelvraCompString::ExtractCommaWord(f.list, f.c));
    if (pitchFlag(f.c)) {
        if (KelvraCompString::WordCnt(mag) > 1)
            PitchEveryWord(mag, f.pitch);
        else
            PitchWhole(mag, f.pitch, true);
    }
    addNumbered(plan, f, mag, f.loc, true, true, tail);
    return plan;
}

LoadPlan BaseLoadCases::SetPTLDBaseCase(const TBeamLoads& load, int index, const QString& MagText) const
{
    LoadFacts f = factsOf(load, index);
    LoadPlan plan;
    plan.FirstLC = f.all ? 1 : f.c;
    plan.LastLC = f.all ? 0 : f.c;
    PreparedPointText p;
    // A blank text is turned away before the mark is looked at, so it shows as Ok false and not as
    // a missing mark.
    if (!PreparePointText(MagText, f.variable == QLatin1String("TAPERAXIAL"), f.axial, p)) {
        plan.Ok = false;
        return plan;
    }
    if (f.usesModel && !f.mark) {
        plan.MissingMark = f.variable;
        return plan;
    }
    f.source = p.SourceText;
    f.bracketedSource = u'[' + f.variable + QStringLiteral("]*") + p.SourceText;
    f.prefix = p.TaperPrefix;
    if (f.loc.trimmed().isEmpty())
        f.loc = QStringLiteral("0");
    // These parts stay apart until addCase, so that factor, pitch and sign land on the value and
    // not behind the position: "10 @2" with factor 0.5 becomes "10*(0.5)@2".
    const QString tail = p.AtPart + p.BracketPart;

    // Comes before the load mark and the factor list, so code-word values use neither. Their
    // combinations follow from their order in the text, not from the load's own combination.
    if (p.WordsBeforeAt >= 2) {
        // a code word, then one value per combination: "AF" absolute values
        // with their factors, "NF" values net of the first
        const qsizetype at = p.Mag.indexOf(u'@');
        const QStringList w = (at < 0 ? p.Mag : p.Mag.left(at)).split(u' ', Qt::SkipEmptyParts);
        const bool absolute = w[0].startsWith(u'A');
        const bool factored = w[0].size() > 1 && w[0][1] == u'F';
        const auto F = [this](int LC) {
            return std::abs(m_context.CompData->GetUserDefinedLoadModFactors(m_context.StrengthType, LC, 1));
        };
        QString first = w[1];
        PitchWhole(first, f.pitch, pitchFlag(1));
        AxialSign(first, f.axial);
        addCase(plan, f, first, f.loc, true, false,
                {{FactorPlace::AllCombinations, factored ? FactorKind::Dead : FactorKind::One}}, p.BracketPart);
        // Word o belongs to combination o - 1: in "NF 10 25 40" the 10 acts everywhere, the 25 in
        // combination 2 and the 40 in 3. Values past combination 15 are dropped.
        for (int o = 3; o <= w.size() && o - 1 <= 15; ++o) {
            QString t = w[o - 1];
            // If F(1) is 1.2 and F(2) is 1.5, "NF 10 25" gives "25-(10/1.20*1.50)" in combination
            // 2. The code word decides both this and whether the cases take table factors or 1.
            if (!absolute)
                t += QStringLiteral("-(") + w[1] + u'/' + twoDecimals(F(1)) + u'*' + twoDecimals(F(o - 1)) + u')';
            PitchWhole(t, f.pitch, pitchFlag(o - 1));
            AxialSign(t, f.axial);
            addCase(plan, f, t, f.loc, false, false, {{o - 1, factored ? FactorKind::Live : FactorKind::One}},
                    p.BracketPart);
        }
        // Opens the range up to CombCount, as the values no longer keep to the load's own
        // combination.
        plan.LastLC = 0;
        return plan;
    }
    if (f.usesModel) {
        expandLoadMark(plan, f, *f.mark, p.Mag, true, tail);
        return plan;
    }
    if (!isPlainVariable(f.variable)) {
        if (f.all) {
            for (int LC = 1; LC <= 15; ++LC) {
                const QString field = KelvraCompString::ExtractCommaWord(f.list, LC).trimmed();
                if (isFactorField(field)) {
                    QString t = p.Mag;
                    UpdateMagnitudeString(t, field, f.pitch, pitchFlag(LC), f.axial);
                    const FactorPlace place = LC == 1 ? FactorPlace{FactorPlace::LoadRange, FactorKind::Dead}
                                                      : FactorPlace{LC, FactorKind::Live};
                    addCase(plan, f, t, f.loc, LC == 1, true, {place}, tail);
                } else if (field == QLatin1String("WIND") && LC > 1) {
                    QString t = p.Mag;
                    UpdateMagnitudeWithWind(t, QStringLiteral("WPU"), f.pitch, pitchFlag(LC));
                    addCase(plan, f, t, f.loc, false, true, {{LC, FactorKind::WindStrength}}, tail);
                    if (m_context.LimitState) {
                        t = p.Mag;
                        UpdateMagnitudeWithWind(t, QStringLiteral("WPS"), f.pitch, pitchFlag(LC));
                        addCase(plan, f, t, f.loc, false, true, {{LC, FactorKind::WindService}}, tail);
                    }
                }
            }
            return plan;
        }
        QString t = p.Mag;
        // The sign of an axial load is put on before addNumbered splits a WIND text, so both wind
        // cases carry it.
        UpdateMagnitudeString(t, KelvraCompString::ExtractCommaWord(f.list, f.c), f.pitch, pitchFlag(f.c), f.axial);
        addNumbered(plan, f, t, f.loc, true, true, tail);
        return plan;
    }
    QString t = p.Mag;
    if (f.all || f.combText == QLatin1String("1")) {
        // "WIND" in every combination stays in the text: one base case
        PitchWhole(t, f.pitch, pitchFlag(1));
        AxialSign(t, f.axial);
        addCase(plan, f, t, f.loc, true, false, {{FactorPlace::LoadRange, FactorKind::Dead}}, tail);
        return plan;
    }
    // Above combination 1 the load follows its own combination's pitch flag and takes "1" for J2.
    PitchWhole(t, f.pitch, pitchFlag(f.c));
    AxialSign(t, f.axial);
    addNumbered(plan, f, t, f.loc, false, false, tail);
    return plan;
}

void BaseLoadCases::AddBaseLoadsRecord(TDynamicLoadData& LoadData, int NextCase, const LoadPlan& plan)
{
    // Numbers run on without a gap: three cases from NextCase 4 fill 4, 5 and 6. The new next
    // number is not returned, so the caller has to advance by the size of Cases.
    int n = NextCase;
    for (const PlannedBaseCase& c : plan.Cases) {
        LoadData.PutBaseLoads(n, c.Typ, c.Mag, c.Loc, QStringLiteral("T"), c.J2, c.J2, c.Magnitude, c.Calculate);
        LoadData.PutBaseCaseFrom(c.Source, 2, n);
        ++n;
    }
}
