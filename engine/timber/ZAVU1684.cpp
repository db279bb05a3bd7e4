/*
 * Works out three things for a floor member: the share of a load it carries, its deflection under
 * a point load as a ratio of the allowable, and its footfall ratio. The two share factors run
 * through one common routine, which uses either a built-in logarithmic expression or a formula
 * text. The static and footfall ratios are chains of small stages, where each stiffness or
 * frequency feeds the next. No state is kept between calls, but results also travel back through
 * the caller's V, Record and output references. Halt is only ever raised here, so it must be false
 * on entry: the chains test it after a stage and give up with 0.
 */
#include "engine/timber/ZAVU1684.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ZAVU1684 {

namespace {

const QString kHalted = QStringLiteral(" in 1684.\nCalculation Process Halted");

// The 0 lets a caller report and leave in one return statement. It is not a result, so Halt has to
// be tested before the value is used.
double halt(bool& Halt, const QString& what)
{
    newkelvrawerr::KELVRAShowMessage(what + kHalted);
    Halt = true;
    return 0.0;
}

// Counts words from 1; a position outside the list reads as 0, so a short list raises no error.
double word(const QStringList& words, int n)
{
    return n >= 1 && n <= words.size() ? KelvraCompString::Str_to_Real(words.at(n - 1)) : 0.0;
}

// Evaluates a distribution-factor formula; false (with the parser's text)
// when it gives no value.
bool evaluate(const QString& formula, const VariablesArray& vars, double& value, QString& error)
{
    ParseResultRec r;
    if (newkelvrapars::expand(formula, vars, r, false) < 1) {
        error = r.ParsErrMsg;
        return false;
    }
    value = newkelvrapars::GetRealResult(1, r);
    return true;
}

// Shared part of the two distribution factors; Partial selects the
// partial-area variant.
double distFactor(bool Partial, TCalcLoadReduct& Record, bool UseZavu, double Span, bool& Halt,
                  const VariablesArray& DesignVals, DistCoefficients& V, const QString& Formula,
                  double CrossSpacing, double kc, double kb, int MemberSpacing)
{
    auto keepRecord = [&] {
        Record.Spn = RealToInt::roundHalfEvenToInt(std::abs(Span));
        Record.Spc = MemberSpacing;
        Record.Hb = kb;
        Record.hc = kc;
    };
    // The concentrated case records its inputs before any early return; the partial case records
    // them only for a positive span.
    if (!Partial)
        keepRecord();
    // A concentrated load with no positive span takes this short form, which ignores the crossing
    // members and the bounds V[4] and V[5]. With V[1] = 0.2, V[2] = 0.9 and kb / kc = 10 the sum
    // is 1.1, returned as 1.0.
    if (Span <= 0 && !Partial) {
        if (kc == 0.0 || kb / kc <= 0.0)
            return halt(Halt, QStringLiteral("Kc=0 when calculating KS"));
        Record.UseOHG45 = true;
        return std::min(1.0, V[1] * std::log10(kb / kc) + V[2]);
    }
    if (Partial && Span > 0)
        keepRecord();
    // V belongs to the caller, so the count worked out here stays in it. Reusing V for another
    // span keeps the old count unless V[3] is set back to 0.
    if (V[3] == 0.0) {
        if (CrossSpacing == 0.0) {
            return halt(Halt, Partial ? QStringLiteral("Crosing Member Spacing=0 when calculating V[3]")
                                      : QStringLiteral("Cross Member Spacing=0 when calculating V[3]"));
        }
        V[3] = CalcNumCrossingMembers(std::abs(Span), CrossSpacing);
    }
    // Very short spans can give a count of 0 or -1; raising it to 1 keeps the logarithm in
    // GetLoadDistKs defined.
    if (V[3] < 1.0)
        V[3] = 1.0;
    // Copied after the count is settled, so the record shows the V[3] actually used.
    Record.Vars = V;
    Record.UseOHG45 = false;
    double f = 1.0;
    if (UseZavu) {
        f = GetLoadDistKs(V, CrossSpacing, DesignVals, Halt, kc, kb);
        // Tested before the bounds are applied, since V[4] could lift the 0 of a halted call to a
        // plausible factor.
        if (Halt)
            return 0.0;
        f = std::min(std::max(f, V[4]), V[5]);
    } else {
        QString error;
        double value = 0.0;
        if (!evaluate(Formula, DesignVals, value, error)) {
            // A formula without a value stops the partial case silently, while the concentrated
            // case shows the parser's text and carries on with a factor of 1.
            if (Partial)
                Halt = true;
            else
                newkelvrawerr::DesignCheckErr(nullptr, error);
            f = 1.0;
        } else {
            f = Partial ? std::min(std::max(value, V[4]), V[5]) : std::min(1.0, value);
        }
    }
    // The concentrated factor never exceeds 1, even if V[5] does; the partial one is held only by
    // its own bounds.
    return Partial ? f : std::min(1.0, f);
}

} // namespace

double GetKstiff(bool& Halt, double L, double I, double E)
{
    if (L == 0.0)
        return halt(Halt, QStringLiteral("Member Length=0 when calculating KStiff"));
    return E * I / (L * L * L);
}

// Counts the members between the two ends, hence one less than the number of bays: 3600 / 450 = 8
// bays gives 7. A span of 100 at the same spacing gives -1, so callers must cope with values below
// 1.
int CalcNumCrossingMembers(double Span, double CrossSpacing)
{
    if (CrossSpacing == 0.0)
        return 0;
    return RealToInt::roundHalfEvenToInt(Span / CrossSpacing) - 1;
}

// Only the first 20 characters are evaluated, and a text without a value gives 0 with no message.
int GetCrossingMemSpacing(const QString& SpacingText, const VariablesArray& DesignVals)
{
    QString error;
    double value = 0.0;
    if (!evaluate(SpacingText.left(20), DesignVals, value, error))
        return 0;
    // Values below 5 are taken as metres: 0.45 becomes 450, while 5 stays 5 mm.
    if (value < 5.0)
        value *= 1000.0;
    return RealToInt::roundHalfEvenToInt(value);
}

double GetLoadDistKs(const DistCoefficients& V, double CrossSpacing, const VariablesArray& DesignVals,
                     bool& Halt, double kc, double kb)
{
    int n = RealToInt::roundHalfEvenToInt(V[3]);
    // distFactor has already raised V[3] to at least 1, so this branch serves direct callers only.
    if (n < 1) {
        if (CrossSpacing < 1.0) {
            newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("Crossing Member Spacing <= 0"));
            n = 1;
        } else {
            n = RealToInt::roundHalfEvenToInt(DesignVals[spn] / CrossSpacing);
        }
    }
    const double divisor = n * kc;
    if (divisor == 0.0 || kb / divisor <= 0.0)
        return halt(Halt, QStringLiteral("SPC,NC,KC=0 when calculating LoadDistKs"));
    // The result is not bounded here; distFactor does that. With n = 5, kc = 2 and kb = 100 the
    // logarithm is 1 and the result V[1] + V[2].
    return V[1] * std::log10(kb / divisor) + V[2];
}

double GetConcLoadDistFactor(TCalcLoadReduct& Record, bool UseZavu, double Span, bool& Halt,
                             const VariablesArray& DesignVals, DistCoefficients& V, const QString& Formula,
                             double CrossSpacing, double kc, double kb, int MemberSpacing)
{
    return distFactor(false, Record, UseZavu, Span, Halt, DesignVals, V, Formula, CrossSpacing, kc, kb,
                      MemberSpacing);
}

double GetPartialLoadDistFactor(TCalcLoadReduct& Record, bool UseZavu, double Span, bool& Halt,
                                const VariablesArray& DesignVals, DistCoefficients& V, const QString& Formula,
                                double CrossSpacing, double kc, double kb, int MemberSpacing)
{
    return distFactor(true, Record, UseZavu, Span, Halt, DesignVals, V, Formula, CrossSpacing, kc, kb,
                      MemberSpacing);
}

double GetSR_Kc(bool& Halt, double CrossWidth, double MemberSpacing, double CrossThickness, double CrossE)
{
    if (MemberSpacing == 0.0)
        return halt(Halt, QStringLiteral("Spacing=0 when calculating SR_Kc"));
    // Width times thickness cubed over 12 is the crossing member's inertia. E = 10000, width 100,
    // thickness 20 and spacing 400 give about 10.4 N/mm.
    return CrossE * CrossWidth * std::pow(CrossThickness, 3) / (12.0 * std::pow(MemberSpacing, 3));
}

double GetSR_Kb(bool& Halt, double Span, double I, double E)
{
    if (Span == 0.0)
        return halt(Halt, QStringLiteral("Member Length=0 when calculating SR_Kb"));
    return E * I / std::pow(Span, 3);
}

// More or stiffer crossing members lower the factor. With a = 0.44, b = 0.34, c = 0.88, n = 7, kc
// = 0.8 and kb = 10, arg is 1.0 and the factor 0.88. Upper is applied last, so it wins if the
// bounds cross.
double GetSR_Kd(int n, bool& Halt, double Upper, double Lower, double a, double b, double c, double kb, double kc)
{
    if (kb == 0.0)
        return halt(Halt, QStringLiteral("Kb=0 when calculating SR_Kd"));
    const double arg = n * kc / kb + a;
    if (arg <= 0.0)
        return halt(Halt, QStringLiteral("Kb=0 when calculating SR_Kd"));
    return std::min(std::max(c - b * std::log10(arg), Lower), Upper);
}

double GetSR_PtLoadDef(bool SingleSpan, bool& Halt, double I, double E, double Span, double Kd)
{
    if (E * I == 0.0)
        return halt(Halt, QStringLiteral("Eb or Ib=0 when calculating SR_PtLoadDef"));
    // 48 is the divisor for a central load on a simply supported span; the larger 67 gives other
    // members a smaller deflection. Span 3600, E = 10000 and I = 2e7 give 4.86 mm before Kd on a
    // single span.
    const double k = SingleSpan ? 48.0 : 67.0;
    return 1000.0 * std::pow(Span, 3) * Kd / (E * I * k);
}

// A span exactly at the limit still takes the fixed value, and a limit of 0 selects it for every
// span.
double GetSR_PtLoadAllowDef(double FormulaValue, double FixedValue, double SpanLimit, double Span)
{
    return SpanLimit != 0.0 && SpanLimit < Span ? FormulaValue : FixedValue;
}

double GetStaticLoadResponse(const StaticResponseInput& in, bool& Halt, double& Deflection)
{
    const double kc = GetSR_Kc(Halt, in.CrossWidth, in.MemberSpacing, in.CrossThickness, in.CrossE);
    if (Halt)
        return 0.0;
    const double kb = GetSR_Kb(Halt, in.Span, in.I, in.E);
    if (Halt)
        return 0.0;
    // A crossing spacing of 0 does not halt the check: n becomes 0 and Kd then depends on a, b and
    // c alone.
    const int n = CalcNumCrossingMembers(in.Span, in.CrossSpacing);
    const double kd = GetSR_Kd(n, Halt, in.KdUpper, in.KdLower, in.a, in.b, in.c, kb, kc);
    if (Halt)
        return 0.0;
    double deflection = GetSR_PtLoadDef(in.SingleSpan, Halt, in.I, in.E, in.Span, kd);
    if (Halt)
        return 0.0;
    double allowable = GetSR_PtLoadAllowDef(in.FormulaValue, in.FixedValue, in.SpanLimit, in.Span);
    // A negative deflection is turned into 0, which shows the warning below but lets the check go
    // on with a ratio of 0.
    deflection = std::max(deflection, 0.0);
    if (deflection == 0.0) {
        auto whole = [](double v) { return QString::number(RealToInt::roundHalfEvenToInt(v)); };
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("WARNING :\nKd <= 0 in Static Load Response Check for SPAN = ") + whole(in.Span)
            + QStringLiteral("\nThis may be due to erroneous crossing member data")
            + QStringLiteral("\nThickness(Depth) = ") + whole(in.CrossThickness)
            + QStringLiteral("\nWidth            = ") + whole(in.CrossWidth)
            + QStringLiteral("\nSpacing          = ") + whole(in.CrossSpacing)
            + QStringLiteral("\nElas Mod (E)     = ") + whole(in.CrossE));
    }
    if (allowable <= 0.0) {
        newkelvrawerr::DesignCheckErr(nullptr, QStringLiteral("Unable to determine allowable deflection for 1 Kn "
                                                              "static load check.Possibly due to formula error"));
        // The tiny allowable avoids a division by zero and makes the ratio unmistakably large: 2
        // mm gives 20000.
        allowable = 0.0001;
    }
    // Written only on success; after a halt the caller's value is unchanged.
    Deflection = deflection;
    return deflection / allowable;
}

// Stiffness per unit width across the members. It has the same unit as GetDR_Kx, so their quotient
// is a pure number.
double GetDR_Ky(double CrossThickness, double CrossE)
{
    return CrossE * std::pow(CrossThickness, 3) / 12.0;
}

double GetDR_Kx(bool& Halt, double MemberSpacing, double I, double E)
{
    if (MemberSpacing == 0.0)
        return halt(Halt, QStringLiteral("Spacing=0 when calculating DR_Kx"));
    return E * I / MemberSpacing;
}

double GetDampingMass(double m)
{
    return 98.0 * m;
}

double GetDR_F1(bool& Halt, double SpanMm, double Mass, double FloorWidthM, double Kx, double Ky)
{
    const double Lm = SpanMm / 1000.0;
    // Without a width the floor is taken as square, making r equal to 1.
    const double B = FloorWidthM <= 0.0 ? Lm : FloorWidthM;
    if (Lm == 0.0 || Mass == 0.0 || B == 0.0 || Kx == 0.0)
        return halt(Halt, QStringLiteral("w,L,b or Kx=0 when calculating DR_F1"));
    const double r = Lm / B;
    // Kx is in N mm while the length is in metres; the division by 1000 brings it to N m.
    const double first = Kx / (std::pow(Lm, 4) * Mass) / 1000.0;
    const double second = Ky * (2.0 * r * r + std::pow(r, 4)) / Kx + 1.0;
    // Negative terms must be caught before the square roots, which would return NaN.
    if (first < 0.0 || second < 0.0)
        return halt(Halt, QStringLiteral("w,L,b or Kx=0 when calculating DR_F1"));
    return 1.570796327 * std::sqrt(first) * std::sqrt(second);
}

// Takes the span in metres, unlike GetDR_F1, and uses the width as given, with no substitute for
// 0.
double GetDR_ImpactVelocity(bool& Halt, double f1, double Ky, double Kx, double SpanM, double Mass,
                            double FloorWidthM, const QStringList& Words, double& t, double& N)
{
    const double divisor = word(Words, 8) + SpanM * Mass * FloorWidthM;
    if (Kx == 0.0 || f1 == 0.0 || SpanM == 0.0 || Ky == 0.0 || divisor == 0.0)
        return halt(Halt, QStringLiteral("Kx,F1,L,R,W,B or Fact12=0 when calculating DR_ImpactVelocity"));
    t = word(Words, 9) / f1;
    const double u = Ky / Kx;
    // Reduces to (t * t - 1) / u, so for positive u, N is above 0 only when f1 is below word 9.
    // With t = 2 and u = 0.01, inner is 300 and its fourth root about 4.16.
    const double inner = (t * t + u - 1.0) / u - 1.0;
    N = (inner > 0.0 ? std::pow(inner, 0.25) : 0.0) * (FloorWidthM / SpanM);
    return 4000.0 * (word(Words, 6) + word(Words, 7) * N) / divisor;
}

// A v of 1 gives 0, and a smaller v a negative ratio when the divisor is positive. The logarithm
// needs v above 0, hence the halt.
double GetDynamicRatio(bool& Halt, double v, double f1, const QStringList& Words)
{
    const double divisor = f1 * word(Words, 11) * word(Words, 12) / 100.0 + word(Words, 10);
    if (divisor == 0.0 || v <= 0.0)
        return halt(Halt, QStringLiteral("Fact15,F1 or Fact16=0 when calculating DynamicRatio"));
    return std::log10(v) / divisor;
}

double GetBeamDynamicsRatio(int SpanMm, const QString& NaturalFrequencyFactors, double& v, bool& Halt,
                            double& t, double& N, double& f1, double CrossThickness, double CrossE,
                            double MemberSpacing, double I, double E)
{
    const QStringList words = NaturalFrequencyFactors.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double Ky = GetDR_Ky(CrossThickness, CrossE);
    const double Kx = GetDR_Kx(Halt, MemberSpacing, I, E);
    if (Halt)
        return 0.0;
    const double Lm = SpanMm / 1000.0;
    const double mass = GetDampingMass(word(words, 3));
    const double B = word(words, 4) <= 0.0 ? Lm : word(words, 4);
    f1 = GetDR_F1(Halt, SpanMm, mass, B, Kx, Ky);
    if (Halt)
        return 0.0;
    // Word 2 equal to 1 replaces the calculated frequency by word 5 in the steps below; f1 still
    // returns the calculated one.
    const double used = word(words, 2) == 1.0 ? word(words, 5) : f1;
    // Above the frequency in word 9 the ratio is 0 without a halt, and t and N are left unwritten.
    // Leaving here matters, because GetDynamicRatio would halt on v = 0.
    if (used > word(words, 9)) {
        v = 0.0;
        return 0.0;
    }
    v = GetDR_ImpactVelocity(Halt, used, Ky, Kx, Lm, mass, B, words, t, N);
    if (Halt)
        return 0.0;
    return GetDynamicRatio(Halt, v, used, words);
}

} // namespace ZAVU1684
