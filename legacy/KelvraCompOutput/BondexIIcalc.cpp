/*
 * Designs composite slabs on a steel tray and prints the working, mark by mark. PrintAll loads a
 * mark and hands it to Calculate, whose Printout gathers loads and table values once, then designs
 * and prints each span type, and ends with a recommendation and, for an adopted slab, a section
 * drawing. The TBondexIIData object carries state between the steps: the span type is put first,
 * the moment coefficients follow from it, and the span design reads both. Its CalcOK flag is set
 * true at the start of a mark and checks can just clear it, so one failure rejects the mark.
 */
#include "legacy/KelvraCompOutput/BondexIIcalc.h"

#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/BondexIIDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <functional>

namespace BondexIIcalc {

using namespace BondexIITables;
using namespace Kelvracompsystemdatadlg;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

namespace {

constexpr double Pi = 3.14159265358979323846;

// A mesh code and its steel area in mm2/m. Both searches in Rule21 stop at the first row with
// enough area, so the rows must stay in rising order of area for that row to be the lightest that
// serves.
struct Mesh {
    int code;
    double area;
};
// in the order they are searched
constexpr Mesh Meshes[] = {{42, 63},   {52, 98},   {62, 156},  {72, 198},   {82, 251},   {92, 318},  {102, 393},
                           {718, 396}, {818, 503}, {918, 636}, {1018, 785}, {1118, 985}, {1218, 1227}};

// Dx up to 90, 100, ... 250: exposure A minor, moderate, strong; exposure B
constexpr int MeshByThickness[17][4] = {
    {62, 62, 72, 0},      {62, 62, 82, 82},     {62, 72, 92, 92},     {62, 72, 718, 718},   {62, 82, 818, 818},
    {62, 82, 818, 818},   {62, 92, 818, 818},   {72, 718, 918, 918},  {72, 718, 918, 918},  {72, 718, 1018, 1018},
    {82, 818, 1018, 1018}, {82, 818, 1118, 1118}, {82, 818, 1118, 1118}, {82, 918, 1118, 1118}, {92, 918, 1118, 1118},
    {92, 918, 1218, 1218}, {92, 918, 1218, 1218}};

// Picks the column of MeshByThickness. The control degree counts just for exposures 1 and 2:
// exposure 2 with control 2 gives column 1. Any other exposure takes column 3, whatever the
// control degree.
int controlColumn(int exposure, int control)
{
    if (exposure == 1 || exposure == 2)
        return control == 1 ? 0 : control == 2 ? 1 : 2;
    return 3;
}

// Numerator of the steel ratio that Rule21 divides by fsy. Strong control in exposures 1 and 2
// falls through to the same 2500 that the other exposures use.
double crackFactor(int exposure, int control)
{
    if (exposure == 1 || exposure == 2) {
        if (control == 1)
            return 700;
        if (control == 2)
            return 1400;
    }
    return 2500;
}

} // namespace

// Strength load in kPa. For G = 3.352 and Q = 5 it is 4.19 + 7.5 = 11.69.
double Rule1(double G, double Q)
{
    return 1.25 * G + 1.5 * Q;
}

// Unfactored load, used by DesignSpan for the longitudinal slip check; the bending and vertical
// shear checks take Rule1 instead.
double Rule2(double G, double Q)
{
    return G + Q;
}

// Service loads for deflection. With G = 3.352, Q = 5, kcs = 2, psiS = 0.7 and psiL = 0.4 the live
// factor is 0.7 + 2 x 0.4 = 1.5, so wtot = 17.556, winc = 14.204 and ws = 6.852. The total and
// incremental loads differ by exactly one G, the dead load's immediate part.
TServiceLoads Rule3(double G, double Q, double kcs, double psiS, double psiL)
{
    TServiceLoads w;
    w.wtot = (1 + kcs) * G + (psiS + kcs * psiL) * Q;
    w.winc = kcs * G + (psiS + kcs * psiL) * Q;
    w.ws = G + psiS * Q;
    return w;
}

// Effective span in mm: the clear span plus the slab depth, but no more than centre to centre. L =
// 3000, Ln = 2900 and D = 100.75 give 3000.75, cut to 3000.
double ClacLef(double L, double Ln, double D)
{
    return std::min(L, Ln + D);
}

// Falls with concrete strength and is held between 0.65 and 0.85. f'c 25 works out at 0.871 and is
// cut to 0.85, while f'c 40 gives 0.766.
double CalcGamma(double fc)
{
    return std::min(0.85, std::max(0.65, 0.85 - 0.007 * (fc - 28)));
}

// Service moments in kNm/m from coefficients held in thousandths, so K2 = 125 means one eighth. A
// load of 6.852 kPa on an effective span of 3 m gives Ms = 125 x 6.852 x 9 / 1000 = 7.71. Msa and
// Msb are written just where there is a support moment; otherwise they keep the struct's initial
// values.
TServiceMoments Rule8(double w, double Ln, double L, int Kla, int Klb, int K2, double D, int SpanKind, int NumSpans)
{
    // Lengths arrive in mm and are turned into metres here, so that kPa times metres squared comes
    // out as kNm per metre width.
    const double Lef = ClacLef(L, Ln, D) / 1000;
    TServiceMoments m;
    m.Ms = K2 * w * Lef * Lef / 1000;
    if (SpanKind == 1) {
        if (NumSpans > 1)
            m.Msa = Kla * w * Lef * Lef / 1000;
    } else {
        m.Msa = Kla * w * Lef * Lef / 1000;
        m.Msb = Klb * w * Lef * Lef / 1000;
    }
    return m;
}

// Positive design moment on the clear span. The divisor is 8 for a single span, 11 for an end span
// and 16 for an interior one, and PrintPositiveMoments shows the same three figures, so change
// both together.
double Rule4(int Kind, int EndFlag, double w, double Ln)
{
    const double c = EndFlag == 1 ? (Kind == 1 ? 8 : 11) : 16;
    return w * (Ln / 1000) * (Ln / 1000) / c;
}

double Rule6(int Kind, int EndFlag, double w, double Ln)
{
    // Each factor is the shear that belongs to the matching moment of Rule4. Measured from the
    // point of zero shear M = V^2/(2w), so M = wL^2/11 gives V = wL x sqrt(2/11) = 0.4264wL, M =
    // wL^2/16 gives sqrt(1/8), and M = wL^2/8 gives one half.
    const double f = EndFlag == 1 ? (Kind == 1 ? 0.5 : std::sqrt(2.0 / 11.0)) : std::sqrt(1.0 / 8.0);
    return w * (Ln / 1000) * f;
}

// Negative design moment over a support. DesignSpan stores the divisor again in MStarNegDivisor
// for the printout, so the 9, 10 and 11 here and there must agree.
double Rule5(int NumSpans, int SpanTyp, double w, double Ln)
{
    if (SpanTyp == 1)
        return 0;
    const double c = SpanTyp == 2 ? (NumSpans == 2 ? 9 : 10) : 11;
    return w * (Ln / 1000) * (Ln / 1000) / c;
}

// Shear at an internal support. The end span carries 15 percent more than wL/2 and a single span
// has no such support, hence zero.
double Rule7(int SpanTyp, double w, double Ln)
{
    if (SpanTyp == 1)
        return 0;
    return SpanTyp == 2 ? 1.15 * w * (Ln / 1000) / 2 : w * (Ln / 1000) / 2;
}

double Rule9(double fc, double tbm, double x)
{
    return CalculateMuo(x, fc, tbm);
}

// Hands back two values through its references: the shear-bond length read from the tables in mm,
// and the slip resistance in kN/m made from it. A length of 100 mm would give 42 kN/m.
void Rule11(double fc, double tbm, double x, double& lb, double& Vls)
{
    lb = CalculateLb(x, fc, tbm);
    Vls = 420 * lb / 1000; // U 0.6 MPa x sum of perimeters 700 mm/m
}

// Effective second moment between the cracked and the gross value. When Ms is twice Mcr the cube
// is 1/8, so one eighth of the gap between Icr and Ig is added to Icr.
double Rule15_positive(double Ig, double Icr, double Mcr, double Ms)
{
    // No moment means no cracking, and the division below would have a zero divisor.
    if (Ms == 0)
        return Ig;
    const double r = Mcr / Ms;
    // The cap matters when Ms is below Mcr: the cube then exceeds one and would carry the result
    // past the gross section.
    return std::min(Ig, Icr + (Ig - Icr) * r * r * r);
}

TPositiveCapacity Rule10(double Muo, double tbm, double fc, double gamma, double D, double L, int SpanKind,
                         int EndFlag)
{
    TPositiveCapacity p;
    const double c = EndFlag == 1 ? (SpanKind == 1 ? 0.7 : 0.59766) : 0.49497;
    p.AstBII = 1678 * tbm;
    p.AstEf = (c * L / (6000 * tbm) + 0.3) * p.AstBII;
    // Past the full tray area the table capacity applies, and dividing by 0.8 takes its phi out
    // again. With c = 0.7 and tbm = 0.75 this happens for spans above 4500 mm. d and ku are not
    // computed on this path, so callers must look at FullyEffective before reading them.
    if (p.AstEf > p.AstBII) {
        p.FullyEffective = true;
        p.Mup = Muo / 0.8;
        return p;
    }
    // The tray steel acts 15 mm above the soffit, the d cb.BII that the printout quotes.
    p.d = D - 15;
    p.ku = (1 / (0.85 * gamma)) * p.AstEf / (1000 * p.d) * TrayYield / fc;
    p.Mup = TrayYield * p.AstEf * p.d * (1 - 0.6 * p.AstEf / 1000 / p.d * TrayYield / fc) / 1e6;
    return p;
}

// Strength of the top bars over a support, per metre width (b = 1000). D must exceed Dct, because
// the depth d divides the steel ratio. phiMuo comes out in kNm/m and phiVuc in kN/m.
TNegativeCapacity Rule13(double gamma, double fsy, double fc, double D, double Dct, double Ast)
{
    TNegativeCapacity n;
    n.d = D - Dct;
    const double p = Ast / (1000 * n.d);
    // the ratio itself: the check against 0.4 is what may fail the mark
    n.ku = (1 / (0.85 * gamma)) * p * fsy / fc;
    n.phiMuo = 0.8 * fsy * Ast * n.d * (1 - 0.6 * p * fsy / fc) * 1e-6;
    // The depth factor falls as the slab gets deeper and stops at 1.1, which it reaches at d =
    // 600. For d = 70.75 it is 1.365.
    n.beta1 = std::max(1.1, 1.4 - n.d / 2000);
    n.phiVuc = 0.7 * n.beta1 * 1000 * n.d * std::cbrt(fc * p) / 1000;
    return n;
}

// Stiffness of the section over a support, with the neutral axis dn found by a stepwise search
// rather than a closed formula. Second moments are returned in 10^6 mm4/m and Mcr in kNm/m, the
// units that Rule15_Deflections and the printout expect.
TNegativeStiffness Rule15_negative(double Msa, double Msb, double Ast, double Ec, double D, double Dct, double fc)
{
    TNegativeStiffness s;
    s.n = 200000 / Ec;
    const double d = D - Dct;
    // b dn^2 = 2 n Ast (d - dn), b = 1000: down in passes of 10, 1 and 0.1
    // mm, each pass ending one step past the root; dn is kept in tenths
    auto over = [&](qint64 tenths) {
        // True while the trial depth lies below the neutral axis, that is, while the concrete side
        // of the equation outweighs the steel side. The search counts in whole tenths, which keeps
        // its steps exact.
        const double dn = tenths / 10.0;
        return 1000 * dn * dn > 2 * s.n * Ast * (d - dn);
    };
    // Starts at the full depth, which lies above the root. For d = 70.75, n = 7.91 and Ast = 1005
    // the count goes from 710 to 310 in steps of 100, to 270 in steps of 10 and to 266 in single
    // steps, so dn is 26.6 mm against an exact root near 26.5.
    qint64 dn = static_cast<qint64>(RealToInt::roundToInt(d)) * 10;
    for (const int step : {100, 10, 1}) {
        for (int guard = 0; guard < 100000; ++guard) {
            // The second condition keeps dn from going negative. Stepping back up once after the
            // first miss leaves the next, finer pass on the far side of the root again, which it
            // needs in order to move down.
            if (over(dn) && dn - step >= 0) {
                dn -= step;
            } else {
                dn += step;
                break;
            }
        }
    }
    s.dn = dn / 10.0;
    // Concrete in compression about the neutral axis plus the bars turned into concrete by n. The
    // gross values below use the plain rectangle b x D.
    s.Icr = (1000 * std::pow(s.dn, 3) / 3 + s.n * Ast * (d - s.dn) * (d - s.dn)) / 1e6;
    s.Ig = 1000 * D * D * D / 12 / 1e6;
    s.Mcr = 0.6 * std::sqrt(fc) * (1000 * D * D / 6) / 1e6;
    auto ief = [&](double Ms) {
        // Zero is a marker here and not a stiffness: Rule15_Deflections reads it as no support
        // moment at that end. Rule15_positive answers the same case with Ig instead, so the two
        // cannot be swapped.
        if (Ms == 0)
            return 0.0;
        const double r = s.Mcr / Ms;
        return std::min(s.Ig, s.Icr + (s.Ig - s.Icr) * r * r * r);
    };
    s.Iefa = ief(Msa);
    s.Iefb = ief(Msb);
    return s;
}

// Mid-span deflections in mm. k3 is in thousandths (13.0 is close to 1000 x 5/384 for a simple
// span), a load in kPa on a one metre strip equals N/mm, and the second moment is brought back to
// mm4 by 1e6.
TDeflections Rule15_Deflections(double IefPos, double Iefa, double Iefb, double k3, double wtot, double winc,
                                double L, double Ln, double D, double Ec)
{
    TDeflections r;
    const double Lef = std::min(L, Ln + D);
    // The span section counts for half and the supports share the other half. With one support
    // moment the two values are simply averaged; with two, say Iefa = 40, Iefb = 60 and IefPos =
    // 30, the result is (50 + 30)/2 = 40.
    if (Iefa == 0)
        r.Ief = IefPos;
    else if (Iefb == 0)
        r.Ief = (IefPos + Iefa) / 2;
    else
        r.Ief = ((Iefa + Iefb) / 2 + IefPos) / 2;
    const double L4 = Lef * Lef * Lef * Lef;
    r.tot = k3 * wtot * L4 / (1000 * Ec * r.Ief * 1e6);
    r.inc = k3 * winc * L4 / (1000 * Ec * r.Ief * 1e6);
    return r;
}

// Crack control steel and the mesh for it. Up to 250 mm the mesh comes from the thickness table
// and Astcr is merely reported; above that two layers are chosen from the areas. MeshTop is
// written just in the second case, and callers take a nonzero value to mean two layers.
TCrackControl Rule21(double D, double fsy, int Exposure, int Control)
{
    TCrackControl c;
    c.Astcr = (D - 54) * crackFactor(Exposure, Control) / fsy;
    if (D <= 250) {
        // Rows go in steps of 10 mm, rounded up: D = 100.75 gives ceil(2.075) = 3, the row for
        // depths up to 110. The clamp keeps depths at or below 80 from indexing in front of the
        // table.
        const int row = std::clamp(static_cast<int>(std::ceil((D - 80) / 10)), 1, 17);
        c.MeshBottom = MeshByThickness[row - 1][controlColumn(Exposure, Control)];
        return c;
    }
    int top = 0, bottom = 0;
    // The top layer must supply at least half. For D = 300.75, fsy = 450 and the factor 2500,
    // Astcr is 1371 mm2/m; half is 685, so 1018 with 785 is taken.
    for (const Mesh& m : Meshes)
        if (m.area >= c.Astcr / 2) {
            top = m.code;
            break;
        }
    // The bottom layer makes up the rest, with 2 percent of the total forgiven. Continuing the
    // example, 1371 - 785 - 27 = 559 leads to 918 with 636.
    if (top != 0)
        for (const Mesh& m : Meshes)
            if (m.area >= c.Astcr - MeshArea(top) - 0.02 * c.Astcr) {
                bottom = m.code;
                break;
            }
    // Reached when half of the steel exceeds the heaviest mesh, 1227 mm2/m. Once a top layer is
    // found the rest is at most its own area, so a bottom layer follows. DesignSpan turns Found =
    // false into a rejected mark.
    if (top == 0 || bottom == 0) {
        c.Found = false;
        return c;
    }
    c.MeshTop = top;
    c.MeshBottom = bottom;
    return c;
}

// Area for a code of the Meshes table, or 0 when the code is not listed.
double MeshArea(int code)
{
    for (const Mesh& m : Meshes)
        if (m.code == code)
            return m.area;
    return 0;
}

// Reads pitch and wire sizes out of the digits of the code: 62 gives pitch 200 with 6 both ways,
// 818 gives pitch 100 with main wires of 8 and cross wires of 8. A code of neither pattern, 0
// included, leaves all three at zero, and the drawing then leaves out the wire marks.
void FindMeshProperties(int code, int& pitch, int& mainWire, int& crossWire)
{
    pitch = mainWire = crossWire = 0;
    if (code >= 42 && code <= 102 && code % 10 == 2) {
        pitch = 200;
        mainWire = crossWire = code / 10;
    } else if (code >= 718 && code <= 1218 && code % 100 == 18) {
        pitch = 100;
        mainWire = code / 100;
        crossWire = 8;
    }
}

// Records a check in CalcOK. It never sets the flag back to true, so the order of the checks does
// not matter and an earlier failure survives a later pass.
void DesignCheck(TBondexIIData& Data, double Action, double Capacity)
{
    // Written as a negated comparison so that a NaN on either side, which compares false, counts
    // as a failure.
    if (!(Action <= Capacity))
        Data.PutCalcOK(false);
}

// Column number of a concrete strength as the design counts them, 2 to 5. The lookups subtract
// one, since in the tables column 0 is the key and the strengths sit in 1 to 4.
int FindFcNum(double fc)
{
    if (fc == 20)
        return 2;
    if (fc == 25)
        return 3;
    if (fc == 32)
        return 4;
    if (fc == 40)
        return 5;
    // A strength that is not tabulated is given the f'c 20 column; nothing is interpolated between
    // strengths.
    return 2;
}

namespace {

template <typename Table>
double lookup(const Table& t, int column, double x)
{
    for (std::size_t r = 0; r < t.size(); ++r) {
        if (t[r][0] > x) {
            if (r == 0)
                return 0; // below the first key: no row before it
            const auto& a = t[r - 1];
            const auto& b = t[r];
            return a[column] + (b[column] - a[column]) / (b[0] - a[0]) * (x - a[0]);
        }
    }
    // Also the answer at the last key itself, because the search wants a row with a larger key.
    // That is why WithinTables asks for less than 540 and not for 540 or less.
    return 0;
}

// Exact comparison works because 0.75 has an exact binary form. Any other thickness is looked up
// in the tables of the thicker tray.
bool tray075(double tbm)
{
    return tbm == 0.75;
}

// span / divisor; a divisor that is not positive allows no deflection
double deflectionLimit(double L, int divisor)
{
    // For example 3000 / 250 = 12 mm. With a limit of zero, any downward deflection fails its
    // check.
    return divisor > 0 ? L / divisor : 0.0;
}

} // namespace

// Column 0 holds the key, so the clamp keeps a caller from reading a thickness as if it were a
// result.
double FindLbTableAnswer(const LbTable& Table, int Column, double x)
{
    return lookup(Table, std::clamp(Column, 1, 4), x);
}

// The gross second moment does not depend on concrete strength, so this table has the single value
// column 1.
double FindIgTableAnswer(const IgTable& Table, double x)
{
    return lookup(Table, 1, x);
}

// column 2..5 of the design: the f'c columns after the key
double CalculateMuo(double x, double fc, double tbm)
{
    return FindLbTableAnswer(tray075(tbm) ? MuoTray075 : MuoTrayOther, FindFcNum(fc) - 1, x);
}

double CalculateLb(double x, double fc, double tbm)
{
    return FindLbTableAnswer(tray075(tbm) ? LbTray075 : LbTrayOther, FindFcNum(fc) - 1, x);
}

double CalculateMcrPos(double x, double fc, double tbm)
{
    return FindLbTableAnswer(tray075(tbm) ? McrPosTray075 : McrPosTrayOther, FindFcNum(fc) - 1, x);
}

double CalculateIcrPos(double x, double fc, double tbm)
{
    return FindLbTableAnswer(tray075(tbm) ? IcrPosTray075 : IcrPosTrayOther, FindFcNum(fc) - 1, x);
}

// Takes no f'c, unlike its neighbours; the tray thickness alone picks the table.
double CalculateIgPos(double x, double tbm)
{
    return FindIgTableAnswer(tray075(tbm) ? IgPosTray075 : IgPosTrayOther, x);
}

// Chooses moment and deflection coefficients by number of spans and, from three spans up, by end
// or interior span. The caller must put the span type first in that case; for one or two spans the
// type is set here. A count outside 1 to 10 leaves the previous coefficients standing, and
// WithinTables keeps such marks from getting this far.
void SetMomentCoefficients(TBondexIIData& Data)
{
    const int n = Data.GetNumSpans();
    auto set = [&](int kla, int klb, int k2, double k3) {
        Data.PutKla(kla);
        Data.PutKlb(klb);
        Data.PutK2(k2);
        Data.Putk3(k3);
    };
    // A simple span: 125 thousandths is wL^2/8, and there are no support moments, so both support
    // coefficients are zero.
    if (n == 1) {
        Data.PutSpanTyp(1);
        set(0, 0, 125, 13.0);
    } else if (n == 2) {
        Data.PutSpanTyp(2);
        set(110, 0, 75, 6.3);
    } else if (n == 3) {
        if (Data.GetSpanTyp() == 3)
            set(85, 85, 40, 2.5);
        else
            set(90, 0, 80, 7.6);
    } else if (n >= 4 && n <= 10) {
        if (Data.GetSpanTyp() == 3)
            set(90, 65, 50, 3.5);
        else
            set(95, 0, 80, 7.2);
    }
}

// Exposure codes 1 to 3 (A1, A2, B1) get the lighter coating and everything else the heavier, in
// line with the input record, where any other code means B2.
QString GetTrayCoatingClassStr(int Exposure)
{
    return QStringLiteral("Tray to have a zinc coating class of ")
           + (Exposure >= 1 && Exposure <= 3 ? QStringLiteral("Z200") : QStringLiteral("Z350"));
}

// Wording of a check for the printout; the verdict of the mark is kept by DesignCheck, not here.
// The texts matter to the program too: PrintResultLine and the printing methods compare with
// "FAIL" to choose the colour or to stop early. As in DesignCheck, a NaN ends up as a failure.
void Test(const TBondexIIData&, double Action, double Capacity, QString& Sign, QString& Result)
{
    if (Action <= Capacity) {
        Sign = QStringLiteral("<=");
        Result = QStringLiteral("OK");
    } else {
        Sign = QStringLiteral(">");
        Result = QStringLiteral("FAIL");
    }
}

// Guards the design against thicknesses for which lookup would return 0 and span counts for which
// there are no coefficients. D and D + tbm are both tested because the tables are entered with
// both. A 530 mm slab with a 0.75 mm tray passes, while 540 mm does not.
bool WithinTables(const TBondexIIData& Data)
{
    const double D = Data.GetSlabThick();
    const double Dx = D + Data.Gettbm();
    const int n = Data.GetNumSpans();
    return D >= 90 && Dx >= 90 && Dx < 540 && n >= 1 && n <= 10;
}

// Everything that does not depend on the span type, so run() needs it once per mark. It expects a
// mark that has passed WithinTables.
TSlabQuantities Quantities(const TBondexIIData& Data)
{
    TSlabQuantities q;
    const double D = Data.GetSlabThick();
    const double rho = Data.GetDensity();
    const double fc = Data.Getfc();
    q.Dx = D + Data.Gettbm();
    // Ec in MPa from density and strength: 2400 kg/m3 and 25 MPa give about 25280.
    q.Ec = std::pow(rho, 1.5) * 0.043 * std::sqrt(fc);
    // 0.0098 turns kg/m3 into kN/m3 and the thickness goes from mm to metres: 2400 x 0.0098 x 0.1
    // = 2.352 kPa for a 100 mm slab.
    q.SelfWeight = rho * 0.0098 * D / 1000;
    q.G = Data.GetAdditionalDL() + q.SelfWeight;
    q.Q = Data.GetLL();
    q.wStar = Rule1(q.G, q.Q);
    q.wls = Rule2(q.G, q.Q);
    q.service = Rule3(q.G, q.Q, Data.GetK_cs(), Data.Getlambda_s(), Data.Getlambda_l());
    q.gamma = CalcGamma(fc);
    // The cracking and stiffness tables are entered with the slab thickness D, while Rule9 and
    // Rule11 are given Dx, the thickness including the tray.
    q.McrPos = CalculateMcrPos(D, fc, Data.Gettbm());
    q.IcrPos = CalculateIcrPos(D, fc, Data.Gettbm());
    q.IgPos = CalculateIgPos(D, Data.Gettbm());
    return q;
}

// Designs one span type and records the checks in CalcOK. Data must already hold the span type and
// the coefficients from SetMomentCoefficients, because the rules read both. The returned results
// are what the printing methods show, so the printout does not design anything again.
TSpanResults DesignSpan(TBondexIIData& Data, const TSlabQuantities& q)
{
    TSpanResults r;
    const int kind = Data.GetSpanTyp();
    r.SpanTyp = kind;
    const int L = Data.GetBeamSpan();
    const int n = Data.GetNumSpans();
    const double fc = Data.Getfc();
    const double tbm = Data.Gettbm();
    const double fsy = Data.Getf_sy();
    // Clear span: the bearing at each end is taken off, and an internal support shares its bearing
    // between two spans. With L = 3000, end bearings of 50 and an internal bearing of 100, all
    // three cases give 2900.
    if (kind == 1)
        r.Ln = L - 2 * Data.GetEndBearLength();
    else if (kind == 2)
        r.Ln = L - Data.GetEndBearLength() - Data.GetInternalBearLength() / 2;
    else
        r.Ln = L - Data.GetInternalBearLength();
    // The rules number their cases differently. For Rule8, 2 is an interior span and 1 covers the
    // rest, where it tells a single span from an end span by the number of spans.
    const int spanKind = kind == 3 ? 2 : 1;
    r.Ms = Rule8(q.service.ws, r.Ln, L, Data.GetKla(), Data.GetKlb(), Data.GetK2(), q.Dx, spanKind, n);
    const int momentKind = kind, momentEnd = kind == 3 ? 2 : 1;
    r.MStarPos = Rule4(momentKind, momentEnd, q.wStar, r.Ln);
    const int slipKind = kind == 1 ? 1 : 2;
    r.VStarLs = Rule6(slipKind, momentEnd, q.wls, r.Ln);
    Rule11(fc, tbm, q.Dx, r.lb, r.Vls);
    r.Muo = Rule9(fc, tbm, q.Dx);
    r.IefPos = Rule15_positive(q.IgPos, q.IcrPos, q.McrPos, r.Ms.Ms);
    // The support region exists just for continuous slabs. For a single span neg and negStiff keep
    // their initial values, so nothing below may rely on them without this same test.
    if (kind != 1) {
        r.MStarNeg = Rule5(n, kind, q.wStar, r.Ln);
        r.MStarNegDivisor = kind == 2 ? (n == 2 ? 9 : 10) : 11;
        r.VStarNeg = Rule7(kind, q.wStar, r.Ln);
        const int centres = Data.GetNegReoCenters();
        const double dia = Data.GetNegReoDia();
        // Bar area times bars per metre: 16 mm bars at 200 mm give 256 x 5 x pi/4 = 1005 mm2/m. A
        // spacing of zero or less counts as no steel, which avoids the division and makes the
        // strength checks fail.
        r.AstNeg = centres > 0 ? dia * dia * (1000.0 / centres) * Pi / 4 : 0.0;
        r.neg = Rule13(q.gamma, fsy, fc, q.Dx, Data.GetDct(), r.AstNeg);
        r.negStiff = Rule15_negative(r.Ms.Msa, r.Ms.Msb, r.AstNeg, q.Ec, q.Dx, Data.GetDct(), fc);
    }
    // Must follow both stiffness steps, since it averages the span value with the support values.
    r.defl = Rule15_Deflections(r.IefPos, r.negStiff.Iefa, r.negStiff.Iefb, Data.Getk3(), q.service.wtot,
                                q.service.winc, L, r.Ln, q.Dx, q.Ec);
    r.pos = Rule10(r.Muo, tbm, fc, q.gamma, Data.GetSlabThick(), L, spanKind, momentEnd);
    r.crack = Rule21(q.Dx, fsy, Data.GetExposureClassification(), Data.GetDegreeofCrackingControl());

    // The comparisons from here on repeat those printed later. A check that is changed here needs
    // the same change in the printing method, or the printed OK and FAIL lines will no longer
    // explain the verdict.
    DesignCheck(Data, r.VStarLs, r.Vls);
    DesignCheck(Data, r.MStarPos, r.Muo);
    // ku is computed in Rule10 just for a tray that is not fully effective.
    if (!r.pos.FullyEffective)
        DesignCheck(Data, r.pos.ku, 0.4);
    // Minimum strength: the section must carry 1.2 times its cracking moment, so that it does not
    // fail as soon as it cracks. Mup is without phi, unlike Muo above.
    DesignCheck(Data, 1.2 * q.McrPos, r.pos.Mup);
    if (kind != 1) {
        DesignCheck(Data, r.MStarNeg, r.neg.phiMuo);
        DesignCheck(Data, r.VStarNeg, r.neg.phiVuc);
        DesignCheck(Data, r.neg.ku, 0.4);
        // Minimum top steel ratio. For fsy = 450 it is 0.0031; 1005 mm2/m at d = 70.75 provides
        // 0.0142.
        DesignCheck(Data, 1.4 / fsy, r.AstNeg / (1000 * r.neg.d));
    }
    // The same condition decides in run() whether the deflections are printed. With three or more
    // spans they are taken from the interior span and not from the end span.
    if (kind == 1 || kind == 3 || n == 2) {
        DesignCheck(Data, r.defl.tot, deflectionLimit(L, Data.GetD_total()));
        DesignCheck(Data, r.defl.inc, deflectionLimit(L, Data.GetD_inc()));
    }
    if (!r.crack.Found)
        Data.PutCalcOK(false);
    return r;
}

namespace {

const QString Symbol = QStringLiteral("Symbol");

void setBold(KXCanvas& c, bool on)
{
    QFont f = c.font();
    f.setBold(on);
    c.setFont(f);
}

void setUnderline(KXCanvas& c, bool on)
{
    QFont f = c.font();
    f.setUnderline(on);
    c.setFont(f);
}

// Changes the size relative to the current one, so a heading adds 2 and takes 2 off again. Qt
// reports -1 for a font sized in pixels; such a font is left as it is.
void addSize(KXCanvas& c, int delta)
{
    QFont f = c.font();
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, f.pointSize() + delta));
    c.setFont(f);
}

QString dec(double v, int places)
{
    return Real_to_str(v, 0, places, places);
}

// Two decimals below 1 mm and one from there on, so 0.75 prints as 0.75 and 1 as 1.0.
QString tbmText(double tbm)
{
    return tbm < 1 ? dec(tbm, 2) : dec(tbm, 1);
}

// One mark's printout, the design run span by span inside it.
class Printout {
public:
    // Keeps references to everything it is given, so all of it must outlive the object. The canvas
    // is a reference to the caller's pointer: when a new page brings another canvas, the caller
    // sees the change as well.
    Printout(TBondexIIData& data, KXCanvas*& canvas, KXCanvas& measure, const TSlabPrintTarget& target,
             PrintLocRec& loc, const TKelvraSystemData& S, const TClientData& client)
        : data(data), canvas(canvas), measure(measure), target(target), loc(loc), S(S), client(client)
    {
        // Any of three targets counts as printing: a PDF, a printer with a job running, or a
        // canvas flagged for printing. Otherwise the output is for the screen, which has neither
        // border nor page breaks and shows results in colour.
        printing = target.Pdf || (target.Printer && target.Printer->Printing()) || target.PrintToCanvas;
        screen = !printing;
        colour = S.GetPrintColor();
    }

    void run(bool firstMark);

private:
    // All text goes through this, so turning `on` to the measuring canvas makes the same code
    // measure instead of print. It is null until run() or PrintBorder sets it.
    KXCanvas& c() { return *on; }
    void put(const QString& t) { NewKelvraGraf::GotoTxy(c(), loc, t); }
    void special(const QString& t) { NewKelvraGraf::PrintSpecialCharacter(c(), loc, t, Symbol); }
    void blank() { put(QString()); }
    void tab(bool in) { loc.tab = in ? -2 : 0; }
    void bold(bool b) { setBold(c(), b); }
    void underline(bool u) { setUnderline(c(), u); }
    void size(int d) { addSize(c(), d); }
    // Sign and result of a check, for the text of its line.
    QString test(double action, double capacity, QString& result)
    {
        QString sign;
        Test(data, action, capacity, sign, result);
        return sign;
    }
    void resultLine(const QString& text, const QString& result, bool specialText = false)
    {
        PrintResultLine(c(), loc, screen, colour, text, result, specialText);
    }
    // A comparison in the symbol font, then "    " and the result after it.
    void checkLine(const QString& text, const QString& result)
    {
        // Measures the text first to learn where it ends, because the result must start there. The
        // visible text is then drawn from the original position and the result is placed beside
        // it.
        PrintLocRec probe = loc;
        // Cleared so that the right edge of a wider line printed earlier cannot be taken for the
        // end of this text.
        probe.BotX = 0;
        NewKelvraGraf::PrintSpecialCharacter(measure, probe, text, Symbol);
        const int topX = loc.TopX;
        const int tabKeep = loc.tab;
        PrintLocRec first = loc;
        NewKelvraGraf::PrintSpecialCharacter(c(), first, text, Symbol);
        PrintLocRec after = loc;
        after.TopX = probe.BotX;
        after.tab = 0;
        PrintResultLine(c(), after, screen, colour, QStringLiteral("    "), result);
        // Text and result share a line but may differ in height, so the position moves on to the
        // lower of the two. The right edge keeps its running maximum, which later sets the width
        // of the drawing.
        loc.TopY = std::max(first.TopY, after.TopY);
        loc.BotY = std::max(first.BotY, after.BotY);
        loc.BotX = std::max({loc.BotX, first.BotX, after.BotX});
        loc.TopX = topX;
        loc.tab = tabKeep;
    }
    // Prints `body` on the measuring canvas first and begins a new page when
    // it would reach the bottom of the text rectangle.
    void block(const std::function<void()>& body)
    {
        // When printing, the body runs twice, first to measure and then for real. It must
        // therefore do nothing but draw through c() and move loc; anything stored in the data
        // belongs outside the block. A body taller than a page is not split.
        if (printing) {
            PrintLocRec keep = loc;
            on = &measure;
            const QFont f = measure.font();
            // The measuring pass has to start from the font of the real canvas, or the heights
            // would not match. The body may change it on the way, so the measuring canvas gets its
            // own font back afterwards.
            measure.setFont(canvas->font());
            body();
            measure.setFont(f);
            const bool past = loc.TopY >= rect.BotY;
            loc = keep;
            on = canvas;
            if (past)
                newPage();
        }
        // Read again because newPage() may have replaced the canvas.
        on = canvas;
        body();
    }
    void newPage();
    void PrintBorder();
    void PrintInputCriteria(bool firstMark);
    void PrintPositiveMoments(const TSpanResults& r);
    void PrintNegativeMoments(const TSpanResults& r);
    void PrintDeflectionDetails(const TSpanResults& r);
    void PrintReccomendations(bool outside);

    TBondexIIData& data;
    KXCanvas*& canvas;
    KXCanvas& measure;
    const TSlabPrintTarget& target;
    PrintLocRec& loc;
    const TKelvraSystemData& S;
    const TClientData& client;
    KXCanvas* on = nullptr;
    PrintLocRec rect;
    TSlabQuantities q;
    bool printing = false;
    bool screen = true;
    bool colour = false;
};

// Starts a page: draws the frame, receives in rect the area left for text, and puts the position
// at its top left, two letter widths in. block() compares with the bottom of rect, so this must
// run before the first block of a printed mark.
void Printout::PrintBorder()
{
    KXCanvas& out = *canvas;
    // A4 at the resolution of the canvas: at 96 dpi, 96 x 297 / 25.4 rounds to 1123 high and 794
    // wide. A printer with a running job supplies its own page size instead.
    int height = RealToInt::roundToInt(out.logicalDpiY() * 297 / 25.4);
    int width = RealToInt::roundToInt(out.logicalDpiY() * 210 / 25.4);
    if (!target.Pdf && target.Printer && target.Printer->Printing()) {
        height = target.Printer->GetPageHeight();
        width = target.Printer->GetPageWidth();
    }
    KelvraCompBorderUnit::PrintOutBorder(target.Printer, out, target.Pdf, 0, 0, height, width, target.BorderValue1,
                                         u'P', true, true, client.GetRefNo(), client.GetJobStr(), target.StartupPath,
                                         S, true, rect);
    loc = PrintLocRec();
    loc.TopX = rect.TopX + 2 * GetMyTextWidth(out, QStringLiteral("W"));
    loc.TopY = rect.TopY;
    on = canvas;
    blank();
}

// Moves the output to a fresh page and frames it. The canvas has to be switched before
// PrintBorder, which draws on whatever canvas is current.
void Printout::newPage()
{
    KXFont font;
    S.GetFontRec(font);
    // Carried over to the next page, so a block keeps its font across the break.
    const QFont current = canvas->font();
    if (target.Pdf) {
        canvas = &NewKelvraGraf::SetPDFNewPage(*target.Pdf, false, font);
    } else if (target.Printer && target.Printer->Printing()) {
        target.Printer->NewPage();
        canvas = &target.Printer->GetCanvas();
    }
    canvas->setFont(current);
    PrintBorder();
}

void Printout::PrintInputCriteria(bool firstMark)
{
    const auto& in = data.BondexIIInputRecord;
    // The title naming the basis of the calculation is printed above the first mark alone.
    if (firstMark) {
        bold(true);
        size(2);
        put(QStringLiteral("Calculation of Bondek slab based on:"));
        put(QStringLiteral("Bondek II Composite Slabs."));
        put(QStringLiteral("Design Manual for Masonary Wall & Steel-Frame Construction"));
        put(QStringLiteral("Part A Composite Design Manual."));
        put(QStringLiteral("Produced by BHP"));
        size(-2);
        bold(false);
        blank();
    }
    bold(true);
    underline(true);
    size(2);
    put(QStringLiteral("MARK : ") + in.Mark);
    size(-2);
    underline(false);
    bold(false);
    blank();
    if (!in.Description.isEmpty()) {
        put(in.Description);
        blank();
    }
    put(QStringLiteral("Input Criteria"));
    blank();
    put(QStringLiteral("Material Properties"));
    tab(true);
    put(QStringLiteral("Concrete Density = ") + Int_to_Str(in.Density) + QStringLiteral(" kg/m^3^,  f'\u00C8c\u00C8 = ")
        + GetStressString(S, in.fc) + QStringLiteral(" MPa,  f\u00C8sy\u00C8 = ") + GetStressString(S, in.f_sy)
        + QStringLiteral(" MPa"));
    tab(false);
    put(QStringLiteral("Deflection Limits"));
    tab(true);
    put(QStringLiteral("Total = span/") + GetDistanceString(S, in.D_total) + QStringLiteral(" mm,  Incremental = span/")
        + GetDistanceString(S, in.D_inc) + QStringLiteral(" mm"));
    tab(false);
    put(QStringLiteral("Applied Loads"));
    tab(true);
    put(QStringLiteral("Additional Dead Loads = ") + GetStressString(S, in.AdditionalDL)
        + QStringLiteral(" kPa,  Live Loads = ") + GetStressString(S, in.LL) + QStringLiteral(" kPa"));
    tab(false);
    put(QStringLiteral("Loading Parameters"));
    tab(true);
    special(QStringLiteral("\u00DEy\u00DE\u00C8s\u00C8 = ") + dec(in.lambda_s, 2)
            + QStringLiteral(",  \u00DEy\u00DE\u00C8l\u00C8 = ") + dec(in.lambda_l, in.lambda_l < 10 ? 1 : 0)
            + QStringLiteral(", k\u00C8cs\u00C8 = ") + dec(in.K_cs, 2));
    tab(false);
    put(QStringLiteral("Slab Details"));
    tab(true);
    put(QStringLiteral("Slab thickness = ") + Int_to_Str(in.SlabThick) + QStringLiteral(" mm, span = ")
        + Int_to_Str(in.BeamSpan) + QStringLiteral(" mm, Number of spans = ") + Int_to_Str(in.NumSpans)
        + QStringLiteral(", Thickness of Bondex (tbm) = ") + tbmText(in.tbm) + QStringLiteral(" mm"));
    tab(false);
    if (in.NumSpans > 1) {
        put(QStringLiteral("For Continous Spans"));
        tab(true);
        put(QStringLiteral("Top reinforcement = Y") + Int_to_Str(in.NegReoDia) + QStringLiteral(" @ ")
            + Int_to_Str(in.NegReoCenters) + QStringLiteral(" c/c max with ") + Int_to_Str(in.Dct)
            + QStringLiteral(" mm cover"));
        tab(false);
    }
    put(QStringLiteral("Duribility"));
    tab(true);
    const int e = in.ExposureClassification, k = in.DegreeofCrackingControl;
    put(QStringLiteral("Exposure Classification = ")
        + (e == 1 ? QStringLiteral("A1") : e == 2 ? QStringLiteral("A2") : e == 3 ? QStringLiteral("B1")
                                                                               : QStringLiteral("B2"))
        + QStringLiteral(", Degree of Cracking Control is ")
        + (k == 1 ? QStringLiteral("Minor") : k == 2 ? QStringLiteral("Moderate") : QStringLiteral("Strong")));
    tab(false);
}

// Prints the loads and the checks of the span region from finished results. It returns early when
// ku is too high, so it must leave the indent as it found it on each way out.
void Printout::PrintPositiveMoments(const TSpanResults& r)
{
    const int kind = r.SpanTyp;
    const QString title = kind == 1   ? QStringLiteral("Positive Moment - Single Span")
                          : kind == 2 ? QStringLiteral("End Span of Multi-Span slab (Mpos)")
                                      : QStringLiteral("Interior Span of ") + Int_to_Str(data.GetNumSpans())
                                            + QStringLiteral(" Span slab");
    size(2);
    bold(true);
    underline(true);
    put(title);
    size(-2);
    bold(false);
    underline(false);
    blank();
    // The loads are the same for all spans of a mark. An interior span is always printed after the
    // end span, which has already listed them.
    if (kind != 3) {
        put(QStringLiteral("UDL's : with a total DL of ") + GetStressString(S, q.G) + QStringLiteral(" kPa and Live Load of ")
            + GetStressString(S, q.Q) + QStringLiteral(" kPa"));
        put(QStringLiteral("            (F\u00C8d\u00C8)\u00C8ls\u00C8 = g+q = ") + GetStressString(S, q.wls)
            + QStringLiteral(" kPa"));
        put(QStringLiteral("            (F\u00C8d\u00C8)\u00C8f\u00C8 = 1.25g+1.5q = ") + GetStressString(S, q.wStar)
            + QStringLiteral(" kPa"));
        if (kind == 2)
            put(QStringLiteral("            (F\u00C8d\u00C8)\u00C8vs\u00C8 = 1.25g+1.5q = ")
                + GetStressString(S, q.wStar) + QStringLiteral(" kPa"));
        special(QStringLiteral("            (F\u00C8d.ef\u00C8)\u00C8imm\u00C8 = g+\u00DEy\u00DE\u00C8s\u00C8q = ")
                + GetStressString(S, q.service.ws) + QStringLiteral(" kPa"));
        special(QStringLiteral("            (F\u00C8d.ef\u00C8)\u00C8tot\u00C8 = (1.0+k\u00C8cs\u00C8)g+(\u00DEy\u00DE"
                               "\u00C8s\u00C8+k\u00C8cs\u00C8\u00DEy\u00DE\u00C8l\u00C8)q = ")
                + GetStressString(S, q.service.wtot) + QStringLiteral(" kPa"));
        special(QStringLiteral("            (F\u00C8d.ef\u00C8)\u00C8inc\u00C8 = k\u00C8cs\u00C8g+(\u00DEy\u00DE"
                               "\u00C8s\u00C8+k\u00C8cs\u00C8\u00DEy\u00DE\u00C8l\u00C8)q = ")
                + GetStressString(S, q.service.winc) + QStringLiteral(" kPa"));
    }
    if (kind != 1) {
        blank();
        bold(true);
        underline(true);
        put(QStringLiteral("Positive Moment Region"));
        bold(false);
        underline(false);
        blank();
    }
    QString result;
    put(QStringLiteral("Check Longitudonal Slip"));
    tab(true);
    // These multiply L/2, so they are twice the factors of Rule6: 0.8528 / 2 = 0.4264 and 0.7071 /
    // 2 = 0.3536.
    const QString f = kind == 1 ? QString() : kind == 2 ? QStringLiteral("0.8528") : QStringLiteral("0.7071");
    put(QStringLiteral("V*\u00C8ls\u00C8 = (F\u00C8d\u00C8)\u00C8ls\u00C8") + f + QStringLiteral("L/2 = ")
        + GetForceString(S, r.VStarLs) + QStringLiteral(" kN/m  "));
    special(QStringLiteral("V\u00C8ls\u00C8 = U\u00DES\u00DE\u00C8o\u00C8l\u00C8b\u00C8 = ") + GetForceString(S, r.Vls)
            + QStringLiteral(" kN/m (U = 0.6 MPa, \u00DES\u00DE\u00C8o\u00C8 = 700mm/m, l\u00C8b\u00C8 = ")
            + GetDistanceString(S, r.lb) + QStringLiteral(" mm)"));
    QString sign = test(r.VStarLs, r.Vls, result);
    resultLine(QStringLiteral("V*\u00C8ls\u00C8 ") + sign + QStringLiteral(" V\u00C8ls\u00C8    "), result);
    tab(false);

    put(QStringLiteral("Check Flexure Strength"));
    tab(true);
    const QString c = kind == 1 ? QStringLiteral("8") : kind == 2 ? QStringLiteral("11") : QStringLiteral("16");
    put(QStringLiteral("M^*+^ = (F\u00C8d\u00C8)\u00C8f\u00C8L^2^/") + c + QStringLiteral(" = ")
        + GetMomentString(S, r.MStarPos) + QStringLiteral(" kNm/m"));
    special(QStringLiteral("\u00DEF\u00DEM^*^\u00C8uo\u00C8 = ") + GetMomentString(S, r.Muo) + QStringLiteral(" kNm/m"));
    sign = test(r.MStarPos, r.Muo, result);
    checkLine(QStringLiteral("M^* ^") + sign + QStringLiteral(" \u00DEF\u00DEM^*^\u00C8uo\u00C8"), result);
    tab(false);

    put(QStringLiteral("Check Minimium Strength in Bending"));
    tab(true);
    put(QStringLiteral("A\u00C8st.BII\u00C8 = 1678t\u00C8bm\u00C8 = ") + GetAreaString(S, r.pos.AstBII)
        + QStringLiteral(" mm^2^/m"));
    const QString mult = kind == 1 ? QString() : kind == 2 ? QStringLiteral("x0.8528x") : QStringLiteral("x0.7071x");
    put(QStringLiteral("(A\u00C8st.BII\u00C8)\u00C8ef\u00C8 = {[0.7") + mult
        + QStringLiteral("L/(6000t\u00C8bm\u00C8)]+0.3}A\u00C8st.BII\u00C8 = ") + GetAreaString(S, r.pos.AstEf)
        + QStringLiteral(" mm^2^/m"));
    const QString compare = r.pos.AstEf > r.pos.AstBII ? QStringLiteral(">") : QStringLiteral("<=");
    if (r.pos.FullyEffective) {
        special(QStringLiteral("(A\u00C8st.BII\u00C8)\u00C8ef\u00C8 ") + compare
                + QStringLiteral(" A\u00C8st.BII\u00C8  \u00DE\\\u00DE  sheeting is fully effective"));
        put(QStringLiteral("M\u00C8up\u00C8 = M^+^\u00C8uo\u00C8 = ") + GetMomentString(S, r.pos.Mup)
            + QStringLiteral(" kNm/m  (\u00DEF\u00DE=0.8)"));
    } else {
        special(QStringLiteral("(A\u00C8st.BII\u00C8)\u00C8ef\u00C8 ") + compare
                + QStringLiteral(" A\u00C8st.BII\u00C8  \u00DE\\\u00DE  sheeting is not fully effective"));
        put(QStringLiteral("d = D\u00C8cs\u00C8-d\u00C8cb.BII\u00C8 = ") + GetDistanceString(S, r.pos.d)
            + QStringLiteral(" mm (d\u00C8cb.BII\u00C8 = ") + Int_to_Str(15) + QStringLiteral(")"));
        special(QStringLiteral("\u00DEg\u00DE = [0.85-0.007(f'\u00C8c\u00C8-28)], >0.65 and <0.85 = ")
                + dec(q.gamma, 2));
        special(QStringLiteral("k^+^\u00C8u\u00C8 = (1/0.85\u00DEg\u00DE)(A\u00C8st.BII\u00C8)\u00C8ef\u00C8/bd)"
                               "f\u00C8sy.BII\u00C8/f'c = ")
                + dec(r.pos.ku, 3));
        sign = test(r.pos.ku, 0.4, result);
        resultLine(QStringLiteral("k^-^\u00C8u\u00C8 ") + sign + QStringLiteral(" 0.4"), result);
        // The strength lines after this point are left out when ku is over the limit, though
        // DesignSpan has still counted their checks. The indent is cleared first, or the next
        // block would start indented.
        if (result == QLatin1String("FAIL")) {
            put(QStringLiteral("k^-^\u00C8u\u00C8 exceeds requirements set in c.l. 8.1.3 AS3600"));
            tab(false);
            return;
        }
        put(QStringLiteral("M\u00C8up\u00C8 = f\u00C8sy.BII\u00C8(A\u00C8st.BII\u00C8)\u00C8ef\u00C8d{1-0.6(A\u00C8st.BII"
                           "\u00C8)\u00C8ef\u00C8/bd)f\u00C8sy.BII\u00C8/f'c} = ")
            + GetInertiaString(S, r.pos.Mup) + QStringLiteral("x10^6^ kNm/m   (f\u00C8sy.BII\u00C8 = ")
            + Int_to_Str(550) + QStringLiteral(" MPa)"));
    }
    put(QStringLiteral("1.2M\u00C8cr\u00C8 = ") + GetMomentString(S, 1.2 * q.McrPos) + QStringLiteral(" kNm/m"));
    sign = test(1.2 * q.McrPos, r.pos.Mup, result);
    resultLine(QStringLiteral("1.2M\u00C8cr\u00C8 ") + sign + QStringLiteral(" M\u00C8up\u00C8    "), result);
    tab(false);
}

// Prints the checks over an internal support. Called for continuous slabs alone, since a single
// span has no values in r.neg.
void Printout::PrintNegativeMoments(const TSpanResults& r)
{
    const auto& in = data.BondexIIInputRecord;
    QString result;
    blank();
    bold(true);
    underline(true);
    put(QStringLiteral("Negative Region Over Internal Supports"));
    bold(false);
    underline(false);
    blank();
    tab(true);
    put(QStringLiteral("Using top reinforcement over internal support (30% of span length) of Y")
        + Int_to_Str(in.NegReoDia) + QStringLiteral(" @ ") + GetDistanceString(S, in.NegReoCenters)
        + QStringLiteral(" mm c/c"));
    put(QStringLiteral("with ") + GetDistanceString(S, in.Dct) + QStringLiteral(" mm top cover gives A^-^\u00C8st\u00C8 = ")
        + GetAreaString(S, r.AstNeg) + QStringLiteral(" mm^2^/m"));
    blank();
    tab(false);

    put(QStringLiteral("Check Verticial Shear"));
    tab(true);
    // the interior supports take w L / 2, the first one 1.15 times that
    const QString shear = r.SpanTyp == 2 ? QStringLiteral("1.15(F\u00C8d\u00C8)\u00C8vs\u00C8L/2")
                                         : QStringLiteral("(F\u00C8d\u00C8)\u00C8vs\u00C8L/2");
    put(QStringLiteral("V^*^\u00C8vs\u00C8 = ") + shear + QStringLiteral(" = ") + GetForceString(S, r.VStarNeg)
        + QStringLiteral(" kN/m"));
    special(QStringLiteral("\u00DEb\u00DE\u00C81\u00C8 = 1.4-d/2000 > 1.1 = ") + dec(r.neg.beta1, 1));
    special(QStringLiteral("\u00DEF\u00DE\u00C8v\u00C8V\u00C8uc\u00C8 = \u00DEF\u00DE\u00C8v\u00C8\u00DEb\u00DE\u00C81"
                           "\u00C8bd(f'\u00C8c\u00C8A^-^\u00C8st\u00C8/bd)^1/3^) = ")
            + GetForceString(S, r.neg.phiVuc) + QStringLiteral(" kN/m (\u00DEF\u00DE\u00C8v\u00C8 = 0.7)"));
    QString sign = test(r.VStarNeg, r.neg.phiVuc, result);
    checkLine(QStringLiteral("V^*^\u00C8vs\u00C8 ") + sign + QStringLiteral(" \u00DEF\u00DE\u00C8v\u00C8V\u00C8uc\u00C8 "),
              result);
    tab(false);

    put(QStringLiteral("Check Flexure Strength"));
    tab(true);
    // the divisor actually used: 9 for two spans, 10 for the end span of
    // more, 11 for an interior span
    put(QStringLiteral("M^*-^ = (F\u00C8d\u00C8)\u00C8f\u00C8L^2^/") + Int_to_Str(r.MStarNegDivisor)
        + QStringLiteral(" = ") + GetMomentString(S, r.MStarNeg) + QStringLiteral(" kNm/m"));
    special(QStringLiteral("\u00DEg\u00DE = [0.85-0.007(f'\u00C8c\u00C8-28)], >0.65 and <0.85 = ") + dec(q.gamma, 2));
    special(QStringLiteral("k^-^\u00C8u\u00C8 = (1/0.85\u00DEg\u00DE)(A^-^\u00C8st\u00C8/bd)f\u00C8sy\u00C8/f'c = ")
            + dec(r.neg.ku, 3));
    sign = test(r.neg.ku, 0.4, result);
    resultLine(QStringLiteral("k^-^\u00C8u\u00C8 ") + sign + QStringLiteral(" 0.4"), result);
    // As in the positive region, the section ends here on a failure, with the indent taken back
    // first.
    if (result == QLatin1String("FAIL")) {
        put(QStringLiteral("k^-^\u00C8u\u00C8 exceeds requirements set in c.l. 8.1.3 AS3600"));
        tab(false);
        return;
    }
    special(QStringLiteral("\u00DEF\u00DEM^-^\u00C8uo\u00C8 = \u00DEF\u00DEf\u00C8sy\u00C8A^-^\u00C8st\u00C8d{1-0.6(A^-^"
                           "\u00C8st\u00C8/bd)f\u00C8sy\u00C8/f'\u00C8c\u00C8} = ")
            + GetMomentString(S, r.neg.phiMuo) + QStringLiteral(" kNm/n"));
    sign = test(r.MStarNeg, r.neg.phiMuo, result);
    checkLine(QStringLiteral("M^*-^ ") + sign + QStringLiteral("\u00DEF\u00DEM^-^\u00C8uo\u00C8"), result);
    tab(false);

    put(QStringLiteral("Check Minimium Strength in Bending"));
    tab(true);
    // Formed just as in DesignSpan, so the printed line and the recorded check come to the same
    // answer.
    const double ratio = r.AstNeg / (1000 * r.neg.d);
    const double fsy = in.f_sy;
    put(QStringLiteral("A^-^\u00C8st\u00C8/bd = ") + dec(ratio, 4));
    put(QStringLiteral("1.4/f\u00C8sy\u00C8 = ") + dec(1.4 / fsy, 4));
    sign = test(1.4 / fsy, ratio, result);
    resultLine(QStringLiteral("1.4/f\u00C8sy\u00C8 ") + sign + QStringLiteral(" A^-^\u00C8st\u00C8/bd"), result);
    tab(false);
}

// Prints the stiffness values and both deflections. The averaging formula shown depends on the
// span type and must follow the cases in Rule15_Deflections.
void Printout::PrintDeflectionDetails(const TSpanResults& r)
{
    const auto& in = data.BondexIIInputRecord;
    // The coefficients are read from the data and not from r, so this must be printed before
    // SetMomentCoefficients runs for the next span type.
    const auto& res = data.BondexIIResultsRecord;
    QString result;
    blank();
    bold(true);
    underline(true);
    put(QStringLiteral("Deflections"));
    bold(false);
    underline(false);
    blank();
    put(QStringLiteral("Total"));
    tab(true);
    if (r.SpanTyp != 1)
        put(QStringLiteral("Positive Moment Region"));
    put(QStringLiteral("M^+^\u00C8s\u00C8 = k\u00C82\u00C8(F\u00C8d.ef\u00C8)\u00C8imm\u00C8L^2^/1000 = ")
        + GetMomentString(S, r.Ms.Ms) + QStringLiteral(" kNm/m  (k\u00C82\u00C8 = ") + Int_to_Str(res.K2)
        + QStringLiteral(")"));
    put(QStringLiteral("now with I\u00C8cr\u00C8 =") + GetInertiaString(S, q.IcrPos)
        + QStringLiteral("x10^6^ mm^4^/m, I\u00C8g\u00C8 = ") + GetInertiaString(S, q.IgPos)
        + QStringLiteral("x10^6^ mm^4^/m and M\u00C8cr\u00C8 = ") + GetMomentString(S, q.McrPos)
        + QStringLiteral(" kNm/m"));
    put(QStringLiteral("I^+^\u00C8ef\u00C8 = I\u00C8cr\u00C8+(I\u00C8g\u00C8-I\u00C8cr\u00C8)(M\u00C8cr\u00C8/M^+^\u00C8s\u00C8)^3^ = ")
        + GetInertiaString(S, r.IefPos) + QStringLiteral("x10^6^ mm^4^/m"));
    // Rule15_positive has already capped the value at Ig, so for ordinary numbers this line reads
    // OK; it shows the reader that the cap holds and does not feed the verdict.
    QString sign = test(r.IefPos, q.IgPos, result);
    resultLine(QStringLiteral("I^+^\u00C8ef\u00C8 ") + sign + QStringLiteral(" I\u00C8g\u00C8"), result);
    special(QStringLiteral("E\u00C8c\u00C8 = 0.043(\u00DEr\u00DE\u00C8c\u00C8^1.5^)(f'\u00C8c\u00C8)^0.5^ = ")
            + GetStressString(S, q.Ec) + QStringLiteral(" MPa"));
    if (r.SpanTyp != 1) {
        const TNegativeStiffness& n = r.negStiff;
        put(QStringLiteral("Negative Moment Region"));
        put(QStringLiteral("n = E\u00C8s\u00C8/E\u00C8c\u00C8 = ") + dec(n.n, 1) + QStringLiteral("  (E\u00C8s\u00C8 = 200000 MPa)"));
        special(QStringLiteral("bd\u00C8n\u00C8 = 2nA^-^\u00C8st\u00C8(d-d\u00C8n\u00C8) \u00DE\\\u00DE d\u00C8n\u00C8 = ")
                + GetDistanceString(S, n.dn) + QStringLiteral(" mm  (d=slab depth - reo cover)"));
        put(QStringLiteral("I\u00C8cr\u00C8 = [(bd\u00C8n\u00C8^3^)/3]+nA^-^\u00C8st\u00C8(d-d\u00C8n\u00C8)^2^ = ")
            + GetInertiaString(S, n.Icr) + QStringLiteral("x10^6^ mm^4^/m"));
        put(QStringLiteral("I\u00C8g\u00C8 = bD\u00C8cs\u00C8^3^/12 = ") + GetInertiaString(S, n.Ig)
            + QStringLiteral("x10^6^ mm^4^/m"));
        put(QStringLiteral("M\u00C8cr\u00C8 = 0.6(f'\u00C8c\u00C8)^0.5^(bD\u00C8cs\u00C8^2^/6) = ") + GetMomentString(S, n.Mcr)
            + QStringLiteral(" kNm/m"));
        put(QStringLiteral("M^-^\u00C8sa\u00C8 = k\u00C8la\u00C8(F\u00C8d.ef\u00C8)\u00C8imm\u00C8L^2^/1000 = ")
            + GetMomentString(S, r.Ms.Msa) + QStringLiteral(" kNm/m (k\u00C8la\u00C8 = ") + Int_to_Str(res.Kla)
            + QStringLiteral(")"));
        put(QStringLiteral("I^-^\u00C8efa\u00C8 = I\u00C8cr\u00C8+(I\u00C8g\u00C8-I\u00C8cr\u00C8)(M\u00C8cr\u00C8/M^-^\u00C8sa\u00C8)^3^ = ")
            + GetInertiaString(S, n.Iefa) + QStringLiteral("x10^6^ mm^4^/m"));
        sign = test(n.Iefa, n.Ig, result);
        resultLine(QStringLiteral("I^-^\u00C8efa\u00C8 ") + sign + QStringLiteral(" I\u00C8g\u00C8"), result);
        if (r.SpanTyp == 3) {
            // the second support's moment is formed with Klb, and so shown
            put(QStringLiteral("M^-^\u00C8sb\u00C8 = k\u00C8la\u00C8(F\u00C8d.ef\u00C8)\u00C8imm\u00C8L^2^/1000 = ")
                + GetMomentString(S, r.Ms.Msb) + QStringLiteral(" kNm/m (k\u00C8la\u00C8 = ") + Int_to_Str(res.Klb)
                + QStringLiteral(")"));
            put(QStringLiteral("I^-^\u00C8efb\u00C8 = I\u00C8cr\u00C8+(I\u00C8g\u00C8-I\u00C8cr\u00C8)(M\u00C8cr\u00C8/M^-^\u00C8sb\u00C8)^3^ = ")
                + GetInertiaString(S, n.Iefb) + QStringLiteral("x10^6^ mm^4^/m"));
            sign = test(n.Iefb, n.Ig, result);
            resultLine(QStringLiteral("I^-^\u00C8efb\u00C8 ") + sign + QStringLiteral(" I\u00C8g\u00C8"), result);
            special(QStringLiteral("\u00DE\\\u00DE I\u00C8ef\u00C8 = [(I^-^\u00C8efa\u00C8+I^-^\u00C8efb\u00C8)/2+I^+^\u00C8ef\u00C8]/2 = ")
                    + GetInertiaString(S, r.defl.Ief) + QStringLiteral("x10^6^ mm^4^/m"));
        } else {
            special(QStringLiteral("\u00DE\\\u00DE I\u00C8ef\u00C8 = [I^-^\u00C8efa\u00C8+I^+^\u00C8ef\u00C8]/2 = ")
                    + GetInertiaString(S, r.defl.Ief) + QStringLiteral("x10^6^ mm^4^/m"));
        }
    }
    // The limits use the centre-to-centre span, as DesignSpan does, while the deflections
    // themselves use the effective span.
    const double L = in.BeamSpan;
    special(QStringLiteral("\u00DED\u00DE\u00C8tot\u00C8 = k\u00C83\u00C8(F\u00C8d.ef\u00C8)\u00C8tot\u00C8L^4^/(1000E\u00C8c\u00C8I\u00C8ef\u00C8) = ")
            + GetDistanceString(S, r.defl.tot) + QStringLiteral(" mm   (k\u00C83\u00C8 = ") + dec(res.k3, 1)
            + QStringLiteral(")"));
    sign = test(r.defl.tot, deflectionLimit(L, in.D_total), result);
    checkLine(QStringLiteral("\u00DED\u00DE\u00C8tot\u00C8 ") + sign + QStringLiteral(" L/") + Int_to_Str(in.D_total),
              result);
    tab(false);
    put(QStringLiteral("Incremental"));
    tab(true);
    special(QStringLiteral("\u00DED\u00DE\u00C8inc\u00C8 = k\u00C83\u00C8(F\u00C8d.ef\u00C8)\u00C8inc\u00C8L^4^/(1000E\u00C8c\u00C8I\u00C8ef\u00C8) = ")
            + GetDistanceString(S, r.defl.inc) + QStringLiteral(" mm"));
    sign = test(r.defl.inc, deflectionLimit(L, in.D_inc), result);
    checkLine(QStringLiteral("\u00DED\u00DE\u00C8inc\u00C8 ") + sign + QStringLiteral(" L/") + Int_to_Str(in.D_inc),
              result);
    tab(false);
}

// Closes a mark with either a rejection or the adopted slab. It relies on CalcOK being final, so
// all spans must have been designed before it is called.
void Printout::PrintReccomendations(bool outside)
{
    const auto& in = data.BondexIIInputRecord;
    const auto& res = data.BondexIIResultsRecord;
    blank();
    blank();
    size(2);
    bold(true);
    underline(true);
    put(QStringLiteral("RECOMMENDATIONS"));
    size(-2);
    bold(false);
    underline(false);
    blank();
    // run() has cleared CalcOK in this case, so the rejection below follows the message.
    if (outside)
        put(QLatin1String(OutsideTablesText));
    if (!res.CalcOK) {
        // Red where colour is available, black on a plain print. The colour is put back afterwards
        // because the canvas is used for later text too.
        c().setFontColor(screen || colour ? QColor(Qt::red) : QColor(Qt::black));
        special(QStringLiteral("Data entered does not meet requirements \u00DE\\\u00DE SLAB NOT ADOPTED"));
        c().setFontColor(Qt::black);
        return;
    }
    put(QStringLiteral("ADOPT : ") + Int_to_Str(in.SlabThick) + QStringLiteral(" mm thick slab supported by a ")
        + tbmText(in.tbm) + QStringLiteral("mm Bondek II tray"));
    QString span = in.NumSpans == 1 ? QStringLiteral("for a span of ") + Int_to_Str(in.BeamSpan) + QStringLiteral(" mm")
                                    : QStringLiteral("for a continous span of ") + Int_to_Str(in.BeamSpan)
                                          + QStringLiteral(" mm");
    if (in.NumSpans == 2)
        span += QStringLiteral(" (2 spans only)");
    put(QStringLiteral("with f'c of ") + Int_to_Str(in.fc) + QStringLiteral(" MPa ") + span + QStringLiteral("."));
    // A nonzero top mesh means two layers. The stored codes are those of the span designed last,
    // but Rule21 uses no span data, so each span type gives the same mesh.
    put((res.MeshTop != 0 ? QStringLiteral("Place F") + Int_to_Str(res.MeshTop) + QStringLiteral(" mesh top and F")
                                + Int_to_Str(res.MeshBottom) + QStringLiteral(" mesh bottom")
                          : QStringLiteral("Place a layer F") + Int_to_Str(res.MeshBottom) + QStringLiteral(" mesh"))
        + QStringLiteral(" to control cracking."));
    if (in.NumSpans > 1)
        put(QStringLiteral("Place Y") + Int_to_Str(in.NegReoDia) + QStringLiteral(" bars at ")
            + Int_to_Str(in.NegReoCenters) + QStringLiteral(" mm c/c, ") + Int_to_Str(in.Dct)
            + QStringLiteral(" mm cover over center supports."));
    put(GetTrayCoatingClassStr(in.ExposureClassification));
    put(QStringLiteral("NOTE: Proping has not been considered as part of this design.  Refer to Bondek manuals for "
                       "proping information."));
}

// Drives one mark from input to recommendation. Design and printing alternate span by span because
// the data object holds the coefficients of one span type at a time.
void Printout::run(bool firstMark)
{
    on = canvas;
    // An empty mark prints nothing at all, not even a border.
    if (data.GetMark().isEmpty())
        return;
    if (printing) {
        PrintBorder();
        // The right edge is collected from here on and later decides how wide the section drawing
        // may be.
        loc.BotX = 0;
        loc.BotY = 0;
        block([&] { PrintInputCriteria(firstMark); });
        on = canvas;
        blank();
    } else {
        loc.BotX = 0;
        loc.BotY = 0;
        rect.BotY = std::numeric_limits<int>::max();
    }
    // Must come before the first check, because the checks can only clear the flag; without it a
    // failure of the previous mark would carry over.
    data.PutCalcOK(true);
    const bool outside = !WithinTables(data);
    if (outside) {
        // No design is tried here: the lookups would return zeros and the results would mean
        // nothing.
        data.PutCalcOK(false);
        block([&] { PrintReccomendations(true); });
        return;
    }
    q = Quantities(data);
    auto span = [&](int kind) {
        // The order is fixed: the coefficients depend on the span type, and the design depends on
        // both.
        data.PutSpanTyp(kind);
        SetMomentCoefficients(data);
        const TSpanResults r = DesignSpan(data, q);
        block([&] { PrintPositiveMoments(r); });
        if (kind != 1)
            block([&] { PrintNegativeMoments(r); });
        const int n = data.GetNumSpans();
        // Keep this equal to the test around the deflection checks in DesignSpan, so that a
        // deflection that rejects the mark is also shown.
        if (kind == 1 || kind == 3 || n == 2) {
            block([&] { PrintDeflectionDetails(r); });
        }
        // crack control closes each span's printout
        block([&] {
            tab(true);
            put(QStringLiteral("Min Tranverse Reinforcement = ") + GetAreaString(S, r.crack.Astcr)
                + QStringLiteral(" mm^2^/m"));
            if (!r.crack.Found) {
                put(QStringLiteral("No mesh of the list gives this area."));
            } else if (r.crack.MeshTop != 0) {
                put(QStringLiteral("Since slab thickness is > 250, half of this area must be in the top half of the slab"));
                special(QStringLiteral("\u00DE\\\u00DE Adopt F") + Int_to_Str(r.crack.MeshTop)
                        + QStringLiteral(" mesh top and F") + Int_to_Str(r.crack.MeshBottom)
                        + QStringLiteral(" mesh bottom"));
            } else {
                special(QStringLiteral("\u00DE\\\u00DE Adopt F") + Int_to_Str(r.crack.MeshBottom)
                        + QStringLiteral(" mesh"));
            }
            tab(false);
        });
        // Kept outside the blocks, whose bodies can run twice, and needed by the recommendation
        // and the drawing.
        data.PutMeshTop(r.crack.MeshTop);
        data.PutMeshBottom(r.crack.MeshBottom);
    };
    // One span is designed as single, two spans as an end span, and three or more first as an end
    // span and then as an interior one.
    if (data.GetNumSpans() == 1) {
        span(1);
    } else {
        span(2);
        if (data.GetNumSpans() >= 3) {
            on = canvas;
            blank();
            span(3);
        }
    }
    block([&] { PrintReccomendations(false); });
    // A rejected mark gets no drawing. The flag is read after all spans have had their say.
    if (data.GetCalcOK()) {
        // As wide as the widest printed line. It is taken before the block, since a page break
        // inside would reset loc and the two passes would then draw at different widths.
        const int width = std::max(0, loc.BotX - loc.TopX);
        block([&] { DrawSlabSection(c(), nullptr, on == canvas ? target.Pdf : nullptr, S, data.GetMeshBottom(),
                                    data.GetMeshTop(), data, width, loc); });
    }
}

} // namespace

// Prints a text and, straight after it on the same line, its result, then moves Loc below both.
// The caller's font and left edge are kept; the font colour is left black.
void PrintResultLine(KXCanvas& Canvas, PrintLocRec& Loc, bool Screen, bool ColourFlag, const QString& Text,
                     const QString& Result, bool Special)
{
    const int topX = Loc.TopX;
    const int botX = Loc.BotX;
    PrintLocRec first = Loc;
    // Lets the right edge of this text stand alone, since the result starts there; the earlier
    // maximum is kept in botX and joined again at the end.
    first.BotX = 0;
    if (Special)
        NewKelvraGraf::PrintSpecialCharacter(Canvas, first, Text, Symbol);
    else
        NewKelvraGraf::GotoTxy(Canvas, first, Text);
    const bool fail = Result == QLatin1String("FAIL");
    const QFont keep = Canvas.font();
    QFont f = keep;
    if (fail)
        f.setBold(true);
    Canvas.setFont(f);
    // Red or blue on the screen and on colour prints. In black, the bold font set above is what
    // marks a failure.
    if (Screen || ColourFlag)
        Canvas.setFontColor(fail ? QColor(Qt::red) : QColor(Qt::blue));
    else
        Canvas.setFontColor(Qt::black);
    PrintLocRec second = Loc;
    second.TopX = first.BotX;
    second.tab = 0;
    NewKelvraGraf::GotoTxy(Canvas, second, Result);
    Canvas.setFont(keep);
    Canvas.setFontColor(Qt::black);
    Loc.TopY = std::max(first.TopY, second.TopY);
    Loc.BotY = std::max(first.BotY, second.BotY);
    Loc.TopX = topX;
    Loc.BotX = std::max({botX, first.BotX, second.BotX});
}

// Prints a single mark. On return Canvas may point to another page than on entry, because the
// printout changes it at each page break.
void Calculate(TBondexIIData& Data, KXCanvas*& Canvas, KXCanvas& MeasureCanvas, const TSlabPrintTarget& Target,
               PrintLocRec& Loc, const TKelvraSystemData& SystemData, const TClientData& ClientData, bool FirstMark)
{
    // "m^3^", "L^2^" and the like are read as raised superscripts
    const NewKelvraGraf::RaisedSuperscripts raised;
    Printout(Data, Canvas, MeasureCanvas, Target, Loc, SystemData, ClientData).run(FirstMark);
}

// Prints all marks of the current job, each on a new page. The return value counts the marks
// started; extra pages that a long mark needs are not added.
int PrintAll(TBondexIIData& Data, KXCanvas& MeasureCanvas, const TSlabPrintTarget& Target,
             const TKelvraSystemData& SystemData, const TClientData& ClientData)
{
    const QString path = SystemData.GetLastDataPath();
    const QString name = SystemData.GetLastFileName();
    // A copy, so the loop keeps its own list while Load works on Data.
    const QStringList marks = Data.MarkList;
    int pages = 0;
    KXFont font;
    SystemData.GetFontRec(font);
    for (int i = 0; i < marks.size(); ++i) {
        Data.Load(path, name, marks[i]);
        PrintLocRec loc;
        // Found anew for each mark because a page break replaces the canvas. A PDF comes first,
        // then the canvas given, then that of the printer.
        KXCanvas* out = Target.Canvas;
        if (Target.Pdf)
            out = &Target.Pdf->canvas();
        else if (!out && Target.Printer)
            out = &Target.Printer->GetCanvas();
        // With no canvas at all this returns 0 on the first mark.
        if (!out)
            return pages;
        out->setFont(KXFontMap::toQFont(font));
        // Gives the measuring canvas the same font, so its first measurements agree with the real
        // output.
        MeasureCanvas.setFont(out->font());
        ++pages;
        Calculate(Data, out, MeasureCanvas, Target, loc, SystemData, ClientData, i == 0);
        // Breaks between marks but not after the last one, which would leave an empty page at the
        // end.
        if (i + 1 < marks.size()) {
            if (Target.Pdf)
                NewKelvraGraf::SetPDFNewPage(*Target.Pdf, false, font);
            else if (Target.Printer && Target.Printer->Printing())
                Target.Printer->NewPage();
        }
    }
    return pages;
}

// Draws a broken section along the slab with tray, mesh, bars, supports and dimensions, and moves
// Loc below it. Lines and texts go to DXFCanvas as well when one is given.
void DrawSlabSection(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument*, const TKelvraSystemData& SystemData,
                     int MeshBottom, int MeshTop, const TBondexIIData& Data, int Width, PrintLocRec& Loc)
{
    KXCanvas& c = Canvas;
    const double L = Data.GetBeamSpan();
    const int n = Data.GetNumSpans();
    const double D = Data.GetSlabThick();
    if (L <= 0 || n < 1)
        return;
    const int w = GetMyTextWidth(c, QStringLiteral("W"));
    const int h = GetMyTextHeight(c, QStringLiteral("H"));
    double s = 1;
    // A width of zero asks for one unit per mm. Otherwise the drawing is fitted: with W = 10,
    // Width = 740 and one span of 3000 the scale is (740 - 40) / 2700 = 0.26.
    const bool scaled = Width != 0;
    if (!scaled) {
        Width = RealToInt::roundToInt(0.9 * L * n);
    } else {
        s = (Width - 4.0 * w) / (0.9 * L * n);
        Loc.TopX += 2 * w;
    }
    // Catches a width of four letters or less, which leaves no room for the slab; the negated form
    // also catches a NaN.
    if (!(s > 0))
        return;
    // Vertical scale, twice the horizontal one, so depths are drawn exaggerated and must not be
    // measured against lengths.
    const double r = 2 * s;
    if (DXFCanvas) {
        QFont f = DXFCanvas->font();
        f.setPixelSize(std::max(1, RealToInt::roundToInt(D * r) / 3));
        DXFCanvas->setFont(f);
    }
    NewKelvraGraf::GotoTxy(c, Loc, QString());
    NewKelvraGraf::GotoTxy(c, Loc, QString());
    // Room for the bar and mesh texts, which are placed up to four text heights above the slab.
    Loc.TopY += 3 * h;
    const int x0 = Loc.TopX;
    const int top = Loc.TopY;
    const int bottom = top + RealToInt::roundToInt(D * r);
    auto ln = [&](int x1, int y1, int x2, int y2, Qt::PenStyle style = Qt::SolidLine) {
        NewKelvraGraf::DrawLine(c, QPoint(x1, y1), QPoint(x2, y2), Qt::black, 1, style);
        if (DXFCanvas)
            NewKelvraGraf::DrawLine(*DXFCanvas, QPoint(x1, y1), QPoint(x2, y2), Qt::black, 1, style);
    };
    auto txt = [&](int x, int y, const QString& t) {
        NewKelvraGraf::ShowText(c, x, y, t);
        if (DXFCanvas)
            NewKelvraGraf::ShowText(*DXFCanvas, x, y, t);
    };
    // 52 mm above the soffit; the bottom mesh is drawn on this line.
    const int ribTop = bottom - RealToInt::roundToInt(52 * r);
    // The drawing uses at least 20 mm of cover, and the labels show this same value.
    const int cover = std::max(Data.GetDct(), 20);
    const int topLayer = top + RealToInt::roundToInt(cover * r);
    auto meshLayer = [&](int xa, int xb, int y, int code) {
        int pitch = 0, mainWire = 0, crossWire = 0;
        FindMeshProperties(code, pitch, mainWire, crossWire);
        ln(xa, y, xb, y);
        // The step is at least 2, since a pitch that rounds to 0 at a small scale would keep the
        // loop below from ever advancing.
        const int step = std::max(2, RealToInt::roundToInt(pitch * s));
        if (pitch > 0)
            for (int x = xa; x <= xb; x += step)
                ln(x, y - 2, x, y + 2);
    };
    // One drawn length of slab from a to b, with the support's position under it. end marks the
    // two outer pieces, which have no bars over their support.
    struct Piece {
        int a, b, support;
        bool end;
    };
    // The left end must be pushed first, because the mesh labels are attached to piece 0.
    std::vector<Piece> pieces;
    // The slab is shown with gaps. For two spans, in units of L, the pieces are 0 to 0.4, 0.5 to
    // 1.3 and 1.4 to 1.8, which is where the 0.9 L per span in the scale comes from.
    const int endLength = RealToInt::roundToInt(0.4 * L * s);
    pieces.push_back({x0, x0 + endLength, x0, true});
    pieces.push_back({x0 + Width - endLength, x0 + Width, x0 + Width, true});
    // One piece for each internal support, so none for a single span. Each is 0.8 L long with its
    // support in the middle, and the next begins 0.9 L further on.
    for (int k = 0; k + 1 < n; ++k) {
        const int a = x0 + RealToInt::roundToInt(0.5 * L * s) + k * RealToInt::roundToInt(0.9 * L * s);
        const int len = RealToInt::roundToInt(0.8 * L * s);
        pieces.push_back({a, a + len, a + len / 2, false});
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        ln(p.a, top, p.b, top);
        ln(p.a, bottom, p.b, bottom);
        ln(p.a, top, p.a, bottom);
        ln(p.b, top, p.b, bottom);
        ln(p.a, ribTop, p.b, ribTop, Qt::DashLine);
        meshLayer(p.a, p.b, ribTop, MeshBottom);
        if (MeshTop != 0)
            meshLayer(p.a, p.b, topLayer, MeshTop);
        if (p.end && i == 0) {
            const int lx = p.a + (p.b - p.a) / 3;
            ln(lx, ribTop, lx + w, bottom + h);
            txt(lx + w, bottom + h, QStringLiteral("F") + Int_to_Str(MeshBottom) + QStringLiteral(" bottom"));
            if (MeshTop != 0) {
                ln(lx, topLayer, lx + w, top - h);
                txt(lx + w, top - 2 * h, QStringLiteral("F") + Int_to_Str(MeshTop) + QStringLiteral(" top ")
                                             + Int_to_Str(cover) + QStringLiteral(" mm cover."));
            }
        }
        // the support under the piece
        const int half = std::max(1, RealToInt::roundToInt(200 * s));
        QVector<QPoint> tri{QPoint(p.support, bottom), QPoint(p.support - half, bottom + half),
                            QPoint(p.support + half, bottom + half)};
        NewKelvraGraf::DrawPolygon(c, 2, tri.constData(), Qt::black, 1, Qt::SolidLine);
        ln(p.support, bottom + half, p.support, bottom + half + h / 2);
        if (!p.end) {
            // The bars reach 0.3 L to each side of the support, 900 mm for a span of 3000, and the
            // two length texts above give this figure.
            const int bars = RealToInt::roundToInt(0.3 * L * s);
            // With a top mesh the bars are drawn 3 units below it, matching the text that has them
            // tied to its underside.
            const int barY = topLayer + (MeshTop != 0 ? 3 : 0);
            ln(p.support - bars, barY, p.support + bars, barY);
            ln(p.support - bars, top - h / 2, p.support - bars, top - h / 4);
            ln(p.support + bars, top - h / 2, p.support + bars, top - h / 4);
            const QString len = GetDistanceString(SystemData, 0.3 * L) + QStringLiteral(" mm");
            txt(p.support - bars, top - 3 * h / 2, len);
            txt(p.support + bars - GetMyTextWidth(c, len), top - 3 * h / 2, len);
            const QString first = QStringLiteral("Y") + Int_to_Str(Data.GetNegReoDia()) + QStringLiteral(" bars at ")
                                  + Int_to_Str(Data.GetNegReoCenters()) + QStringLiteral(" c/c");
            const QString rest = MeshTop != 0 ? QStringLiteral("tied to U/S of mesh")
                                              : Int_to_Str(cover) + QStringLiteral(" mm cover");
            const QString whole = first + QStringLiteral(", ") + rest;
            // The text is kept on one line if it fits over the bars; otherwise it is split, the
            // second part staying on the line the whole text would have used.
            if (GetMyTextWidth(c, whole) > 2 * bars) {
                txt(p.support - GetMyTextWidth(c, first) / 2, top - 4 * h, first);
                txt(p.support - GetMyTextWidth(c, rest) / 2, top - 3 * h, rest);
            } else {
                txt(p.support - GetMyTextWidth(c, whole) / 2, top - 3 * h, whole);
            }
        }
    }
    // span dimensions
    const int dimY = bottom + RealToInt::roundToInt(200 * s) + h;
    // The dimension line divides the drawn width equally among the spans, so its ticks mark shares
    // of the drawing and not the exact support positions.
    ln(x0, dimY, x0 + Width, dimY);
    const double spanPx = n > 0 ? static_cast<double>(Width) / n : Width;
    for (int k = 0; k < n; ++k) {
        const int a = x0 + RealToInt::roundToInt(k * spanPx);
        ln(a, dimY - h / 2, a, dimY + h / 2);
        const QString t = Int_to_Str(Data.GetBeamSpan()) + QStringLiteral(" mm");
        txt(a + RealToInt::roundToInt(spanPx / 2) - GetMyTextWidth(c, t) / 2, dimY + h / 4, t);
    }
    // The loop draws the tick at the start of each span; this one closes the last span.
    ln(x0 + Width, dimY - h / 2, x0 + Width, dimY + h / 2);
    int y = dimY + 2 * h;
    const QString l1 = Int_to_Str(Data.GetSlabThick()) + QStringLiteral(" mm thick slab supported by a ")
                       + tbmText(Data.Gettbm()) + QStringLiteral(" mm Bondek II tray.");
    const QString l2 = QStringLiteral("f'c = ") + Int_to_Str(Data.Getfc()) + QStringLiteral(" MPa, ")
                       + GetTrayCoatingClassStr(Data.GetExposureClassification());
    txt(x0 + Width / 2 - GetMyTextWidth(c, l1) / 2, y, l1);
    y += h;
    txt(x0 + Width / 2 - GetMyTextWidth(c, l2) / 2, y, l2);
    y += h;
    // Leaves two text heights free below the captions. The right edge is widened if the drawing
    // reached further than the text, and the left edge loses the indent added when scaling, so
    // later text lines up again.
    Loc.TopY = y + 2 * h;
    Loc.BotY = Loc.TopY;
    Loc.BotX = std::max(Loc.BotX, x0 + Width);
    Loc.TopX = x0 - (scaled ? 2 * w : 0);
}

} // namespace BondexIIcalc
