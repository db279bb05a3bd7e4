/*
 * Calculates one mark over the spans it has in the plan, which need not match the spans of its
 * load model. CalculateCurrentMember picks the span texts to run: all spans at once, two runs from
 * opposite ends when both ends cantilever, or windows of three spans when there are four or more.
 * Each successful run feeds its reactions into one set of texts ordered by plan support, and the
 * design data finally holds the governing run. The status labels are then filled from that result.
 * A negative span stands for a cantilever throughout.
 */
#include "engine/mark/CurrentMember.h"

#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace DesignCalc {

namespace {

QStringList words(const QString& text) { return text.simplified().split(u' ', Qt::SkipEmptyParts); }

constexpr LabelColour Teal = LabelColour::Teal;
constexpr LabelColour Red = LabelColour::Red;

bool isDimensionCode(int code) { return (code >= 4 && code <= 13) || (code >= 62 && code <= 71); }

// Supports of a span text: one more than its spans, less its cantilevers.
int supportsOf(const QStringList& spans)
{
    if (spans.isEmpty())
        return 0;
    // For "-1 3 4 -1" this is 4 + 1 - 2 = 3 supports.
    int n = static_cast<int>(spans.size()) + 1;
    if (spans.first().toDouble() < 0)
        --n;
    // The size check keeps a lone cantilever from being taken off twice.
    if (spans.size() > 1 && spans.last().toDouble() < 0)
        --n;
    return std::max(0, n);
}

} // namespace

QString GetLoadDurationName(double K1)
{
    if (K1 <= 0.57)
        return QStringLiteral("Dead Load");
    if (K1 > 1)
        return QStringLiteral("Wind Load");
    return QStringLiteral("Live Load");
}

QString GetMaxDeflectionString(const TDesignData& DesignData, const TKelvracompData& KelvracompData, bool NumberOnly)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    double largest = 0;
    int at = 0;
    for (int i = 1; i <= 15; ++i) {
        // Combinations with a duration factor above 1 are passed over, so the wind name never
        // appears in the text built below.
        if (KelvracompData.GetAppliedK1Val(i, true) > 1)
            continue;
        if (R.Deflection_[i - 1] > largest) {
            largest = R.Deflection_[i - 1];
            at = i;
        }
    }
    const QString value = QString::number(std::lround(largest));
    if (NumberOnly)
        return largest > 0 ? value : QString();
    if (largest > 0)
        return QStringLiteral("Max. deflection = ") + value + QStringLiteral("mm from ") +
               GetLoadDurationName(KelvracompData.GetAppliedK1Val(at, true));
    // Reached when no remaining combination has a positive deflection; the stored maximum is then
    // shown without naming a load.
    if (R.MaxDeflection != 0)
        return QStringLiteral("Max. deflection = %1mm").arg(std::lround(R.MaxDeflection));
    return QString();
}

void SetDesignStatusLabels(const TDesignData& DesignData, const TKelvracompData& KelvracompData,
                           DesignStatusLabelStates& L)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    if (R.MemberOK) {
        L.Status = {QStringLiteral("OK TO USE"), Teal, true};
        L.Message = {QStringLiteral("Member loaded to %1% of capacity").arg(std::nearbyint(R.StressRatio_ * 100.0)),
                     Teal, true};
        L.Deflection = {GetMaxDeflectionString(DesignData, KelvracompData, false), Teal, true};
        const QString stiffener = QStringLiteral("Web stiffener required at supports.");
        // Plywood reinforcement takes the Reinforcement label first. The stiffener note uses its
        // own label only when both are needed, and otherwise moves up into Reinforcement.
        if (R.CantileverReinForcement) {
            L.Reinforcement.Text = R.NumCantReinforcement >= 2
                                       ? QStringLiteral("2/15mm F11 Ply reinforcement is required along cant.")
                                       : QStringLiteral("15mm F11 Ply reinforcement is required along cant.");
            L.Reinforcement.Shown = true;
            if (R.WebStiffner)
                L.WebStiffener = {stiffener, L.WebStiffener.Colour, true};
        } else if (R.WebStiffner) {
            L.Reinforcement.Text = stiffener;
            L.Reinforcement.Shown = true;
        }
        return;
    }
    L.Status = {QStringLiteral("NOT SUITABLE"), Red, true};
    // Bearing failure takes precedence when both flags are set. For other failures the message
    // stays as the caller left it.
    if (R.BearingFailure || R.SupportCrushingFailure)
        L.Message = {R.BearingFailure ? QStringLiteral("Bearing failure - increase bearing area")
                                      : QStringLiteral("Supporting top plate failed"),
                     Red, true};
}

bool CheckSpanSigns(const QString& A, const QString& B)
{
    const QStringList a = words(A);
    const QStringList b = words(B);
    for (int i = 0; i < a.size(); ++i) {
        const double x = a.at(i).toDouble();
        // A span missing from B reads as 0, which conflicts with neither sign, so texts of
        // different length can still agree.
        const double y = b.value(i).toDouble();
        if ((x < 0 && y > 0) || (x > 0 && y < 0))
            return false;
    }
    return true;
}

namespace {

// A combination of the member (it has a heading) marked to load others.
bool loadsOthers(const TKelvracompData& K, int c)
{
    return K.GetAppliedApplyLoadsToOtherMembers(c) && !K.GetAppliedLoadCombHeading(c, false).trimmed().isEmpty();
}

void accumulate(const TDesignData& D, TKelvracompData& K, int FirstSupport, int Supports, bool PlanOrderReversed,
                int PlanSupports, MemberReactions& Out)
{
    // ReactionsOut holds one blank-separated word per combination, and each word is a comma list
    // by plan support. It is taken apart and rebuilt on each call so that several runs can merge.
    QStringList all = Out.ReactionsOut.split(u' ', Qt::SkipEmptyParts);
    for (int c = 1; c <= 15; ++c) {
        if (!loadsOthers(K, c))
            continue;
        while (all.size() < c)
            all.append(QString());
        QStringList w = all.at(c - 1).split(u',', Qt::SkipEmptyParts);
        for (int i = 1; i <= std::min(10, Supports); ++i) {
            const double r = D.GetReaction(i, c);
            // Maps the run's support to the plan. A window starting at support 2 puts its first
            // support at 2; in a reversed run over 3 plan supports, support 1 lands at 3 and
            // support 3 at 1.
            const int position = PlanOrderReversed ? PlanSupports - i + 1 : FirstSupport + i - 1;
            if (position < 1)
                continue;
            while (w.size() < position)
                w.append(QStringLiteral("0.00"));
            // Where runs overlap on a support, the larger magnitude is kept with its sign, so the
            // order of the runs has no effect on the size kept.
            if (std::abs(r) > std::abs(w.at(position - 1).toDouble()))
                w[position - 1] = QString::number(r, 'f', 2);
        }
        all[c - 1] = w.join(u',') + u',';
    }
    // A combination that loads no others still needs a word. Without the comma, the split on
    // blanks would drop it and move later combinations down by one.
    for (QString& word : all)
        if (word.isEmpty())
            word = QStringLiteral(",");
    Out.ReactionsOut = all.join(u' ');
    // Written by the first run that finds a heading; later runs of the same member would only
    // repeat the list.
    if (Out.HeadingsOut.isEmpty()) {
        // the factors the reactions were worked with: those of the strength
        // combinations of the job's design method (permissible 1, limit state
        // 2), so the carrying member can split them into their unfactored
        // dead and live parts
        const int strengthSet = K.GetDesignInLimitState(true) ? 2 : 1;
        for (int b = 1; b <= 15; ++b) {
            if (!loadsOthers(K, b))
                continue;
            Out.HeadingsOut += K.GetAppliedLoadCombHeading(b, false) + u',';
            Out.FactorsOut += QString::number(K.GetAppliedLoadModFactors(strengthSet, b, 1), 'f', 2) + u' ' +
                           QString::number(K.GetAppliedLoadModFactors(strengthSet, b, 2), 'f', 2) + u',';
        }
    }
}

} // namespace

void AccumulateReactions(const TDesignData& DesignData, TKelvracompData& KelvracompData, int FirstSupport,
                         int Supports, MemberReactions& Out)
{
    accumulate(DesignData, KelvracompData, FirstSupport, Supports, false, 0, Out);
}

bool CalculateCurrentMember(const CurrentMemberInputs& In, TDesignData& DesignData, TKelvracompData& K,
                            TKelvraCompCalcData* CalcData, DesignStatusLabelStates& Labels, MemberReactions& Out,
                            bool& TooManyCombinations)
{
    Out = MemberReactions();
    TooManyCombinations = false;
    TDesignRecord R = DesignData.GetDesignDataRecord();
    R.BearingString = QStringLiteral("%1 %2").arg(In.EndBearing).arg(In.InternalBearing);
    DesignData.PutDesignDataRecord(R);
    Labels = DesignStatusLabelStates();
    Labels.Status = {QStringLiteral("NOT CALCULATED"), LabelColour::Black, true};
    if (R.MasterMark.isEmpty())
        return false;
    for (int i = 1; i <= 18; ++i) {
        // The dimensions are expected at the front of the list: the first other code ends the
        // check, and a zero value before it stops the calculation.
        if (!isDimensionCode(static_cast<int>(K.GetVariableArrayCode(i))))
            break;
        if (DesignData.GetDimensionValues(i) == 0.0) {
            Labels.Message = {QStringLiteral("Geometry Data not set."), LabelColour::Black, true};
            return false;
        }
    }

    const QString model = K.GetBM_lengthXAxis();
    const QStringList M = words(model);
    const QStringList S = words(In.SpanText);
    const int n = static_cast<int>(S.size());
    const bool modelCantilever = !M.isEmpty() && M.first().toDouble() < 0;
    VanrCalculateInputs calc = In.Calc;
    calc.RibbonPlatePass = false;
    calc.RunFromRoofProgram = false;
    calc.ResetCantileverReinforcement = true;
    const int planSupports = supportsOf(S);

    // Each run overwrites the design data, so a caller that needs an earlier result must save it
    // first. The flag for too many combinations stays set once any run raises it.
    auto calculate = [&](const QString& spans, int first, bool planOrderReversed = false) {
        DesignData.PutSpanString(spans);
        bool tooMany = false;
        VanrCalculateMark(calc, DesignData, K, nullptr, CalcData, tooMany);
        TooManyCombinations = TooManyCombinations || tooMany;
        if (DesignData.GetMemberCalculated())
            accumulate(DesignData, K, first, supportsOf(words(spans)), planOrderReversed, planSupports, Out);
    };
    // Z counts from 1: with five spans, Z = 2 gives spans 2 to 4. The "-1" in front adds a span
    // and a cantilever, so the support count of positive spans, and with it the plan position,
    // does not change.
    auto window = [&](int Z, bool prefix) {
        QString text = S.mid(Z - 1, 3).join(u' ');
        return prefix ? QStringLiteral("-1 ") + text : text;
    };

    if (n == static_cast<int>(M.size()) && CheckSpanSigns(In.SpanText, model)) {
        calculate(In.SpanText.simplified(), 1);
    } else if (n >= 2 && S.first().toDouble() < 0 && S.last().toDouble() < 0) {
        // both ends cantilevered: the start cantilever with the inner spans,
        // then, reversed, the end cantilever with them; the worse governs
        calculate(S.mid(0, n - 1).join(u' '), 1);
        const TDesignRecord start = DesignData.GetDesignDataRecord();
        // For "-1 3 4 -1.5" the first run has "-1 3 4" and this one "-1.5 4 3", which again puts
        // the cantilever first.
        QStringList back = S.mid(1);
        std::reverse(back.begin(), back.end());
        double total = 0;
        // Cantilevers count with their full length, so the holes are turned about the whole
        // member: 9.5 for the spans above.
        for (const QString& w : S)
            total += std::abs(w.toDouble());
        TDesignRecord r = DesignData.GetDesignDataRecord();
        const ReversedMember holes = ReverseMember(QStringLiteral("%1 0").arg(total), r.RoundHole, r.SquareHole);
        const QString round = r.RoundHole;
        const QString square = r.SquareHole;
        r.RoundHole = holes.RoundHole;
        r.SquareHole = holes.SquareHole;
        DesignData.PutDesignDataRecord(r);
        calculate(back.join(u' '), 1, true);
        TDesignRecord end = DesignData.GetDesignDataRecord();
        // The original hole texts go back into the record, since only the calculation needed them
        // reversed.
        end.RoundHole = round;
        end.SquareHole = square;
        // On equal ratios the start run is kept; a run that did not calculate loses to one that
        // did.
        const bool endWorse = end.MemberCalculated && (!start.MemberCalculated || end.StressRatio_ > start.StressRatio_);
        DesignData.PutDesignDataRecord(endWorse ? end : start);
        if (!endWorse)
            DesignData.PutDataChanged(true);
    } else if (n < 4) {
        const bool prefix = modelCantilever && !S.isEmpty() && S.first().toDouble() >= 1;
        calculate(prefix ? QStringLiteral("-1 ") + In.SpanText.simplified() : In.SpanText.simplified(), 1);
    } else {
        int worst = 0;
        double ratio = 0;
        for (int Z = 1; Z <= n - 2; ++Z) {
            calculate(window(Z, modelCantilever), Z);
            if (DesignData.GetMemberCalculated() && DesignData.GetStressRatio() > ratio) {
                ratio = DesignData.GetStressRatio();
                worst = Z;
            }
        }
        // The loop leaves the last window's results in the design data, so the worst window is run
        // again. Its reactions merge a second time without effect, because equal magnitudes
        // replace nothing.
        if (worst > 0)
            calculate(window(worst, modelCantilever && S.first().toDouble() > 0), worst);
    }
    // The labels still read "NOT CALCULATED" on this path.
    if (!DesignData.GetMemberCalculated())
        return false;
    SetDesignStatusLabels(DesignData, K, Labels);
    return true;
}

} // namespace DesignCalc
