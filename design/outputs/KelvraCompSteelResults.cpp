/*
 * Lays out the worked steel calculations of a member as text on a canvas, and draws its cross
 * section and section properties. DrawSteelActionDetails picks the axis data and the location,
 * then runs one block per action: limit-state blocks when UseLS_ is set, permissible-stress blocks
 * otherwise. The blocks mostly print values already stored on the point record, and work out again
 * just products, ratios and the biaxial sums. They share one TSteelOut, whose Position runs on
 * from line to line, so call order is page order. SetBI and SectionDrawing serve the drawings, and
 * FillMemberPages registers the entry points as callbacks.
 */
#include "design/outputs/KelvraCompSteelResults.h"

#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults1.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"
#include "engine/steel/KELVRAsdes.h"
#include "core/files/SuitePaths.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QColor>

#include <algorithm>
#include <cmath>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace KelvraCompSteelResults {

namespace {

using namespace Kelvracompsystemdatadlg;

// In the Symbol font the letters f, l, a and b show as phi, lambda, alpha and beta, and the
// backslash as the therefore sign. That is why the printed strings hold single Latin letters
// between Þ marks. The marks come in pairs, so keep both when editing a string.
const QString SymbolFont = QStringLiteral("Symbol");
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

QString dp(double v, int n) { return Real_to_str(v, 0.0, n, n); }
QString num(int v) { return Int_to_Str(v); }

// A quotient printed as a ratio; 0 where the capacity is missing.
double over(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// Align ties lines together: callers open a group with "|=" and pass "=" on the lines that follow
// it. Position is taken from Out and is not reset here, so a block prints where the one before it
// stopped.
void line(TSteelOut& o, const QString& t, const QString& align = QString())
{
    GotoTxy(o.Canvas, o.Position, t, align);
}

// Text with Þ marks has to come through here and not through line(), since this is the call that
// hands over the Symbol font.
void sym(TSteelOut& o, const QString& t, const QString& align = QString())
{
    NewKelvraGraf::PrintSpecialCharacter(o.Canvas, o.Position, t, SymbolFont, align);
}

// Works on a copy of the canvas font and sets it back, so family and size stay as they were.
// Underline defaults to false, so style(c, false) ends both bold and underline; that is how the
// headings are closed.
void style(KXCanvas& c, bool bold, bool underline = false)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setUnderline(underline);
    c.setFont(f);
}

// With colour printing off each request turns into black, so a verdict must also say in words
// whether it passed. The colour stays on the canvas until it is changed, which is why callers go
// back to black after their line.
void colour(TSteelOut& o, const QColor& c) { o.Canvas.setFontColor(o.Colour ? c : QColor(Qt::black)); }

// A bold, underlined, blue heading; regular black after it.
void heading(TSteelOut& o, const QString& text)
{
    style(o.Canvas, true, true);
    colour(o, Blue);
    line(o, text);
    style(o.Canvas, false);
    o.Canvas.setFontColor(Qt::black);
}

void warning(TSteelOut& o, const QString& text)
{
    colour(o, Red);
    line(o, text);
    o.Canvas.setFontColor(Qt::black);
}

// A point without an AS 4100 record gets a shared record of default values, so the blocks can read
// fields with no test of their own. It is static because a reference is returned; otherwise the
// reference is to the point's own record and lasts as long as the point does.
const TSteelProperties4100& s4100(const PointRec& p)
{
    static const TSteelProperties4100 none;
    return p.SteelData4100 ? *p.SteelData4100 : none;
}

// The system factor line of a capacity when the combination asks for one.
void systemFactorLine(TSteelOut& o, const TDynamicLoadData& Loads, const VariablesArray& Design, int LC,
                      StressType Kind, double Capacity)
{
    // This is extra text for combinations that ask for the factor. Nothing is handed back, so the
    // ratio a block prints next to it is not changed by the factor.
    if (!Loads.GetSFcheck(LC, Kind))
        return;
    int lc = LC;
    bool error = false;
    // the reader notes which stresses the factor applies to, as it did when
    // the engine took the same factor
    const double sf = const_cast<TDynamicLoadData&>(Loads).GetSFreal(LC, lc, QStringLiteral("LS1"), RealToInt::roundHalfEvenToInt(Design[spn]),
                                      Design, error);
    // Capacity comes in with phi already applied, as in M.Phicomp * S.Nt. A factor of 1.2 on 90 kN
    // therefore prints 108 kN.
    line(o, QStringLiteral("Modify allowable by sys fact of ") + dp(sf, 2) + QStringLiteral(", gives an Allowable Force = ")
                + GetForceString(o.Settings, sf * Capacity) + QStringLiteral(" kN"));
}

// Slot i of EqnArray holds a code for the equation the engine used, and the code indexes the
// shared text table. The blocks here read slots 0, 4 and 5 for axial, 1 for bending, 6 for shear
// and 9 for combined. With no record, or a code past the end of the table, the text is empty and
// the line simply ends after its value.
QString eqnText(const std::optional<TSteelProperties>& e, int i)
{
    if (!e)
        return QString();
    const int code = e->EqnArray[i];
    return code < int(KELVRAsdes::SteelEqnText.size()) ? KELVRAsdes::SteelEqnText[std::size_t(code)].toString()
                                                      : QString();
}

// The verdict of the permissible-stress blocks.
void permissibleVerdict(TSteelOut& o, double v, const QString& Label, const QString& Failure)
{
    // The limit is the allowable ratio from the system settings, not a fixed 1.0. A ratio equal to
    // the limit passes. The test uses the unrounded numbers, so a ratio a hair over the limit
    // fails even where both print alike, and a ratio that is not a number matches neither pass
    // case and lands in the failure branch.
    const double a = o.System.GetAllow_stress();
    const QString vs = GetStress_ratioString(o.Settings, v);
    const QString as = GetStress_ratioString(o.Settings, a);
    if (a > v) {
        colour(o, Green);
        line(o, Label + vs + QStringLiteral(" < ") + as + QStringLiteral(" ... OK"));
    } else if (a == v) {
        colour(o, Green);
        line(o, Label + vs + QStringLiteral(" = ") + as + QStringLiteral(" .. OK"));
    } else {
        colour(o, Red);
        line(o, Label + vs + QStringLiteral(" > ") + as + Failure);
    }
    o.Canvas.setFontColor(Qt::black);
}

// A straight scan that returns the first match, or null for a missing list or no match. The
// distance must match exactly; with absolute set the sign is ignored, so -1500 and 1500 count as
// the same place. The pointer leads into the list and holds as long as the list is not changed.
const PointRec* pointAtDist(const PointList* list, locrange dist, bool absolute)
{
    if (!list)
        return nullptr;
    for (const PointRec& p : *list)
        if (absolute ? std::abs(p.dist) == std::abs(dist) : p.dist == dist)
            return &p;
    return nullptr;
}

// The combination of the other axis with the same heading label whose
// first point exists; 0 when none.
int pairedCombination(TKelvraCompCalcData& c, bool printingX, int LC)
{
    // The two axes number their combinations separately, so a combination is carried over by its
    // heading label and not by its number. Printing X, the label is taken from the X table and
    // looked up in the Y table, and the other way round.
    const THeadLabelArray& mine = printingX ? c.XHeadingLabel : c.YHeadingLabel;
    const THeadLabelArray& other = printingX ? c.YHeadingLabel : c.XHeadingLabel;
    // LC indexes the label table below, so a number outside its range has to be turned away first.
    if (LC < intlcFirst || LC > intlcLast)
        return 0;
    for (int k = intlcFirst; k <= intlcLast; ++k) {
        if (other[k] != mine[LC])
            continue;
        // Just the first combination with the same label is tried. If label 3 of this axis equals
        // labels 5 and 7 of the other and 5 has no points, the answer is 0 and 7 is not looked at.
        // Callers in the AS 4100 and AS1250 biaxial blocks take 0 as a reason to print nothing.
        PointList* p = printingX ? c.GetYPNStartLoc_(k) : c.GetXPNstartLoc_(k);
        if (p && !p->empty())
            return k;
        return 0;
    }
    return 0;
}

} // namespace

// This test splits the limit-state blocks in two: PR and LSB sections print the AS/NZS 4600
// working, the other types the AS 4100 working. The section notes use it as well, to choose which
// moduli to list. A new cold-formed type has to be added here to reach those paths.
bool IsColdFormed(SteelType Type)
{
    return Type == PR || Type == LSB;
}

// The ratios sit in the same Values array as the actions, from slot 161 on: combination 1 is slot
// 161 and combination 15 is slot 175. LC is not checked here, so callers must pass a valid
// combination number.
double StressRatio(const PointRec& Point, ActType Kind, int LC)
{
    return Point.IntAct[Kind].Values[160 + LC];
}

// Lead goes in front of the ratio, for callers that show the terms it came from, such as two
// squares and an equals sign. A ratio equal to the allowable one passes, and a value that is not a
// number fails the comparison and prints as failed. The wording follows the unrounded values, not
// the two decimals shown for the limit.
void ShowStressRatio(TSteelOut& Out, double Ratio, const QString& Lead)
{
    const double allow = Out.System.GetAllow_stress();
    QString t = QStringLiteral("Applied/Allowable = ") + Lead + GetStress_ratioString(Out.Settings, Ratio);
    if (Ratio <= allow) {
        t += QStringLiteral(" <= ") + dp(allow, 2) + QStringLiteral("  OK");
        colour(Out, Green);
    } else {
        t += QStringLiteral(" > ") + dp(allow, 2) + QStringLiteral(" Failed Section Capacity");
        colour(Out, Red);
    }
    line(Out, t);
    Out.Canvas.setFontColor(Qt::black);
}

// The sign of dist is dropped for print, while the point searches in this file compare it with its
// sign. Bold is switched off again before the working starts.
void ShowCriticalLocation(TSteelOut& Out, const PointRec& Location, bool Shear)
{
    style(Out.Canvas, true);
    line(Out, (Shear ? QStringLiteral("Critical Shear Location is at ") : QStringLiteral("Critical Location at "))
                  + num(std::abs(Location.dist)) + QStringLiteral("mm from the LHE"));
    style(Out.Canvas, false);
}

// N is positive in tension and negative in compression. A cold-formed section takes the tension
// path for N = 0 too, so it still prints its capacities; the other sections print nothing more for
// N = 0. The stored capacities carry no phi, so phi is multiplied in wherever an allowable force
// is shown.
void ShowLSAxialDetails(TSteelOut& Out, const VariablesArray& Design, const TDynamicLoadData& Loads,
                        bool AtCriticalLocation, const TMemData& M, int LC, const TResData& R, const TSteelData& T,
                        double N, const PointRec& Location)
{
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, Location);
    const TSteelProperties4100& S = s4100(Location);
    const TLSBaxialResultsRecord& A = *Location.LSBAxialResultsRecord;
    const TKelvraSystemData& St = Out.Settings;
    // the restraint record's effective-length factors: [1] bending, [2] about
    // X, [3] about Y, as the capacities were worked with them
    if (IsColdFormed(T.SteelTypeMark)) {
        // Tension is limited by two products, one on Aeff with Fy and one on the net area with fu
        // and kt. Both are printed, and then the stored Nt times phi, which is the value the ratio
        // is measured against.
        if (N >= 0) {
            line(Out, QStringLiteral("With AÈgÈ =") + dp(A.Aeff, 0) + QStringLiteral(" mm^2^,  AÈnÈ = ") + dp(A.Anet, 0)
                          + QStringLiteral(" mm^2^, fÈyÈ = ") + dp(A.Fy, 0) + QStringLiteral(" MPa & FÈuÈ = ")
                          + dp(A.fu, 0) + QStringLiteral("MPa"));
            // The left side spells out the factors, but the result is taken from nt1, which is in
            // newtons. With nt1 = 450000 and phi = 0.9 the line ends in 405.0 kN.
            sym(Out, QStringLiteral("        ÞfÞÈtÈ NÈtÈ = ") + dp(M.PhiTens, 2) + QStringLiteral(" x ") + dp(A.Aeff, 0)
                         + QStringLiteral(" x ") + dp(A.Fy, 0) + QStringLiteral(" = ")
                         + dp(M.PhiTens * A.nt1 / 1000, 1) + QStringLiteral(" kN"));
            sym(Out, QStringLiteral(" OR ÞfÞÈtÈ NÈtÈ = ") + dp(M.PhiTens, 2) + QStringLiteral(" x ") + dp(A.kt, 2)
                         + QStringLiteral(" x ") + dp(A.Anet, 0) + QStringLiteral(" x ") + dp(A.fu, 0)
                         + QStringLiteral(" = ") + dp(M.PhiTens * A.nt2 / 1000, 1) + QStringLiteral(" kN"));
            sym(Out, QStringLiteral("Section Tension Capacity = ÞfÞÈtÈ*NÈtÈ = ") + GetForceString(St, S.Nt * M.PhiTens)
                         + QStringLiteral(" kN"));
            // The size of N is used, because the capacity is a positive number and the limit is
            // compared with a positive ratio.
            ShowStressRatio(Out, over(std::abs(N), S.Nt * M.PhiTens));
            return;
        }
        line(Out, QStringLiteral("Applied Axial Compression of ") + dp(std::abs(N), 2) + QStringLiteral(" kN"));
        // The x and y working differ just in their wording, axis index, restraint spacing and
        // capacity. Holding these in a small table lets one loop print both, so a change to the
        // working reaches both axes at once.
        struct AxisLines {
            const char* about;
            const char* length;
            const char* radius;
            const char* foc;
            const char* fn;
            LoadAxis axis;
            int restraint;
            double capacity;
        };
        // The texts are narrow literals with È and Þ in them and are turned back with fromUtf8.
        // They print properly as long as the compiler stores narrow literals as UTF-8.
        const AxisLines axes[] = {
            {"About the x-axis", "Effective length  LÈexÈ = ", " mm  (rx = ", "gives  fÈocxÈ = ", "Solving, gives fÈnxÈ = ",
             LA_Xaxis_, R.XAxisRest_, S.Ncx},
            {"About the y-axis", "Effective length  LÈeyÈ = ", " mm (ry = ", "gives  fÈocyÈ = ", "Solving, gives fÈnyÈ = ",
             LA_Yaxis_, R.YaxisRest_, S.Ncy},
        };
        for (const AxisLines& a : axes) {
            line(Out, QString::fromUtf8(a.about));
            // The axis enumerator plus 1 gives the slot of that axis in G13_. The factor and the
            // spacing are printed as the question, such as 0.85x3000, but the answer comes from
            // the stored Le and is not multiplied out here, unlike in the AS 4100 lines further
            // down.
            line(Out, QString::fromUtf8(a.length) + dp(R.G13_[a.axis + 1], 2) + u'x' + num(a.restraint) + QStringLiteral(" = ")
                          + dp(A.Le[a.axis], 0) + QString::fromUtf8(a.radius) + dp(A.r[a.axis], 1)
                          + QStringLiteral(" mm)"));
            sym(Out, QString::fromUtf8(a.foc) + dp(A.Foc[a.axis], 2) + QStringLiteral(" MPa & ÞlÞÈcÈ = ")
                         + dp(A.Lamc[a.axis], 2));
            line(Out, QString::fromUtf8(a.fn) + dp(A.fn[a.axis], 1) + QStringLiteral(" MPa with Ae = ") + dp(A.Aeff, 0)
                          + QStringLiteral(" mm^2^ & fy = ") + dp(A.Fy, 1) + QStringLiteral(" MPa"));
            sym(Out, QStringLiteral("Section Capcity = ÞfÞÈcÈ*AÈeÈ*fÈnÈ = ") + GetForceString(St, a.capacity * M.Phicomp)
                         + QStringLiteral(" kN"));
            // Each axis gets its own verdict against its own capacity, so one of them can pass
            // while the other fails. The AS 4100 path gives a single verdict on Nc instead.
            ShowStressRatio(Out, over(std::abs(N), a.capacity * M.Phicomp));
        }
        return;
    }
    if (N > 0) {
        line(Out, QStringLiteral("Assuming kÈtÈ = 1 and AÈnÈ = AÈgÈ"));
        sym(Out, QStringLiteral("Þ\\Þ according to Cl. 7.2, NÈtÈ = ") + GetForceString(St, S.Nt) + QStringLiteral(" kN"));
        sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.Phicomp, 1) + QStringLiteral(" Gives an Allowable Force = ")
                     + GetForceString(St, M.Phicomp * S.Nt) + QStringLiteral(" kN"));
        // The amount passed is the phi-reduced tension capacity just printed, so the factored
        // force follows from the line above it.
        systemFactorLine(Out, Loads, Design, LC, Ftens, M.Phicomp * S.Nt);
        return;
    }
    // With no axial force there is no compression working to show, and the block ends without a
    // verdict.
    if (N == 0)
        return;
    line(Out, QStringLiteral("With a form factor kÈfÈ = ") + dp(S.Kf, 3));
    line(Out, QStringLiteral("Gives a section capacity NÈsÈ = ") + GetForceString(St, S.Ns) + QStringLiteral(" kN (Cl. 6.2.1)"));
    // A form factor of exactly 1.0 means the whole section is effective, and that decides which of
    // the two code tables the member constant is quoted from. The test is on the stored number, so
    // 0.999 already names the second table.
    sym(Out, QStringLiteral("Member Section Constant ÞaÞÈbÈ = ") + dp(S.Bb, 2)
                 + (S.Kf == 1.0 ? QStringLiteral(" (Table 6.3.3(1))") : QStringLiteral(" (Table 6.3.3(2))")));
    line(Out, QStringLiteral("Calculations about the X-X Axis"));
    // Here the effective length is worked out on the spot from the spacing and the factor: 3000 mm
    // at 0.85 gives 2550 mm. Spacing and factor must come from the same axis, with the factor
    // again one slot after the axis number.
    line(Out, QStringLiteral("Effective length LÈexÈ = ") + dp(R.G13_[LA_Xaxis_ + 1], 2) + u'x' + num(R.XAxisRest_)
                  + QStringLiteral(" = ") + GetDistanceString(St, R.XAxisRest_ * R.G13_[LA_Xaxis_ + 1]));
    // The lines follow the order of the hand calculation: modified slenderness, then the combined
    // slenderness, then eta and xi, then the reduction factor, and last the capacity as that
    // factor times Ns. The intermediate values are read from the record, and the capacity product
    // is formed here.
    sym(Out, QStringLiteral("ÞlÞÈnÈ = ") + dp(S.lamnx, 3) + QStringLiteral(", ÞaÞÈaÈ = ") + dp(S.Bax, 3)
                 + QStringLiteral(" gives ÞlÞ = ") + dp(S.lamx, 3));
    sym(Out, QStringLiteral("Þ\\Þ ÞhÞ = ") + dp(S.etax, 3) + QStringLiteral(" and ÞxÞ = ") + dp(S.Xix, 3));
    sym(Out, QStringLiteral("now gives a member slenderness reduction factor ÞaÞÈcÈ = ") + dp(S.Bcx, 3));
    sym(Out, QStringLiteral("Þ\\Þ NÈcxÈ = ") + GetForceString(St, S.Bcx * S.Ns) + QStringLiteral(" kN (Cl. 6.3.3)"));
    // The line about the cap shows when the stored capacity equals Ns exactly. Reduction factor
    // times Ns is printed first as the raw result, so the reader can see both numbers when the
    // section capacity governs.
    if (S.Ncx == S.Ns)
        sym(Out, QStringLiteral("but NÈcxÈ > NÈsÈ, Þ\\Þ NÈcxÈ = ") + GetForceString(St, S.Ncx) + QStringLiteral(" kN"));
    line(Out, QStringLiteral("Calculations about the Y-Y Axis"));
    line(Out, QStringLiteral("Effective length  LÈeyÈ = ") + dp(R.G13_[LA_Yaxis_ + 1], 2) + u'x' + num(R.YaxisRest_)
                  + QStringLiteral(" = ") + GetDistanceString(St, R.YaxisRest_ * R.G13_[LA_Yaxis_ + 1]));
    sym(Out, QStringLiteral("ÞlÞÈnÈ = ") + dp(S.lamny, 3) + QStringLiteral(", ÞaÞÈaÈ = ") + dp(S.Bay, 3)
                 + QStringLiteral(" gives ÞlÞ = ") + dp(S.Lamy, 3));
    sym(Out, QStringLiteral("Þ\\Þ ÞhÞ = ") + dp(S.etay, 3) + QStringLiteral(" and ÞxÞ = ") + dp(S.Xiy, 3));
    sym(Out, QStringLiteral("now gives a member slenderness reduction factor ÞaÞÈcÈ = ") + dp(S.Bcy, 3));
    sym(Out, QStringLiteral("Þ\\Þ NÈcyÈ = ") + GetForceString(St, S.Bcy * S.Ns) + QStringLiteral(" kN (Cl. 6.3.3)"));
    if (S.Ncy == S.Ns)
        sym(Out, QStringLiteral("but NÈcyÈ > NÈsÈ, Þ\\Þ NÈcyÈ = ") + GetForceString(St, S.Ncy) + QStringLiteral(" kN"));
    // Nc is the one member capacity taken forward from the two axes. The allowable force, the
    // ratio and the system factor line use it with the same phi, so these three should be changed
    // together.
    sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.Phicomp, 1) + QStringLiteral(" Gives an Allowable Force = ")
                 + GetForceString(St, M.Phicomp * S.Nc) + QStringLiteral(" kN"));
    ShowStressRatio(Out, over(std::abs(N), M.Phicomp * S.Nc));
    systemFactorLine(Out, Loads, Design, LC, Fcomp, M.Phicomp * S.Nc);
}

// Prints how the shear capacity was built up, then a verdict read from the ratio stored on the
// point. The verdict is not worked out from the printed capacity, so the two agree as long as the
// point's record and its ratio come from the same design run. A web bearing check may follow at
// the end.
void ShowLSShearDetails(TSteelOut& Out, const VariablesArray& Design, const TDynamicLoadData& Loads,
                        bool AtCriticalLocation, const TMemData& M, int LC, const TSteelData& T,
                        const PointRec& Location)
{
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, Location, true);
    const TSteelProperties4100& S = s4100(Location);
    const TKelvraSystemData& St = Out.Settings;
    if (IsColdFormed(T.SteelTypeMark)) {
        line(Out, QStringLiteral("Using Cl. 3.3.4 of AS/NZS 4600"));
        line(Out, QStringLiteral("with dÈ1È/tÈwÈ = ") + dp(S.LSB_D1_tw, 1) + QStringLiteral(" & and with Sqrt(EkÈvÈ/fÈyÈ) = ")
                      + dp(S.LSB_Ekv_fy, 2));
        line(Out, QStringLiteral("VÈvÈ * Number off = ") + dp(S.Vw, 2) + QStringLiteral(" kN"));
        line(Out, QStringLiteral("Therefore, allowable shear force, VÈvÈ = ") + GetForceString(St, S.LSB_PhiVv)
                      + QStringLiteral(" kN"));
        ShowStressRatio(Out, StressRatio(Location, Shear, LC));
    } else {
        // Whether the web counts as slender is read from Ov: a value other than 0 means a buckling
        // reduction was worked out. The printed comparison with 82 follows that flag and not the
        // number in front of it.
        line(Out, QStringLiteral("dÈpÈ/tÈwÈ*sqrt(fÈyÈ/250) = ") + GetStress_ratioString(St, S.d_t_t_ratio)
                      + (S.Ov != 0.0 ? QStringLiteral(" > 82") : QStringLiteral(" <= 82")));
        line(Out, QStringLiteral("Therefore according to Cl. 5.11.4 AS4100"));
        const QString fy = GetStressString(St, T.SD_fyld);
        QString web;
        // The web text depends on the shape. A round tube uses its whole area with 0.36, so 250
        // MPa and 2000 mm^2 give 180 kN. RHS and SHS have two webs, hence the 2x: one section with
        // a depth of 180 mm, a 5 mm web and 350 MPa gives 0.6x350x1x(2x180x5)/1000 = 378 kN. The
        // remaining shapes have one web.
        if (T.SteelTypeMark == CHS)
            web = QStringLiteral("VÈwÈ = 0.36xfÈyÈxAÈwÈ = 0.36x") + fy + u'x' + GetAreaString(St, T.SD_csa)
                + QStringLiteral("/1000");
        // the web depth the capacity was worked with (between the flanges),
        // so that the printed product is the capacity printed after it
        else if (T.SteelTypeMark == RHS || T.SteelTypeMark == SHS)
            web = QStringLiteral("VÈwÈ = 0.6xfÈyÈxAÈwÈ = 0.6x") + fy + u'x' + num(T.NumberOf) + QStringLiteral("(2x")
                + GetAreaString(St, T.SD_d) + u'x' + GetDistanceString(St, T.SD_Web_thk) + QStringLiteral(")/1000");
        else
            web = QStringLiteral("VÈwÈ = 0.6xfÈyÈxAÈwÈ = 0.6x") + fy + u'x' + num(T.NumberOf) + u'x'
                + GetAreaString(St, T.SD_d) + u'x' + GetDistanceString(St, T.SD_Web_thk) + QStringLiteral("/1000");
        line(Out, web + QStringLiteral(" = ") + GetForceString(St, S.Vv) + QStringLiteral(" kN"));
        // For an inverted T just the formula is quoted, with no numbers put in. Because this case
        // is tested first, an inverted T does not print the buckling lines even where Ov is set.
        if (T.SteelTypeMark == IT) {
            line(Out, QStringLiteral("For invert T's, VÈvÈ = min(VÈuÈ,2VÈuÈ/(0.9+(f^*^ÈvmÈ/(f^*^ÈvaÈ)))"));
        } else if (S.Ov != 0.0) {
            line(Out, QStringLiteral("and according to Cl. 5.11.5.1 AS4100"));
            line(Out, QStringLiteral("Vb = BÈbÈxVÈwÈ"));
            line(Out, QStringLiteral("BÈbÈ = (82/[dÈpÈ/tÈwÈ x sqrt(fÈyÈ/250)])^2^/1000 = ") + dp(S.Ov, 2));
            line(Out, QStringLiteral("gives Vb = ") + GetForceString(St, S.Vb) + QStringLiteral(" kN"));
        }
        sym(Out, QStringLiteral("Þ\\Þ Calculated shear Capacity, VÈvÈ = ") + GetForceString(St, S.Vv) + QStringLiteral(" kN"));
        sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.PhiShear, 1) + QStringLiteral(" Gives an Allowable Shear = ")
                     + GetForceString(St, M.PhiShear * S.Vv) + QStringLiteral(" kN"));
        systemFactorLine(Out, Loads, Design, LC, Fshear, M.PhiShear * S.Vv);
        // Over a support bearing the shear verdict is replaced by a note, though the capacities
        // above are still shown.
        if (Location.ShearOverSupport) {
            style(Out.Canvas, true);
            line(Out, QStringLiteral("Direct shear not checked as Location is over support bearing"));
            style(Out.Canvas, false);
        } else {
            ShowStressRatio(Out, StressRatio(Location, Shear, LC));
        }
    }
    // The bearing working is added for a point load marked for the check, and also for a bearing
    // length of -999. That number is a marker and not a length: for the AS 4100 sections it leads
    // to the note that the load goes in through a web cleat.
    if (Location.CheckPointLoadBuckling || Location.PtLoadBearingLength == -999)
        ShowWebBearingCalcs(Out, LC, T, StressRatio(Location, ShearPointLoad, LC), Location, M);
}

// Serves both point loads inside the span and support reactions; IsReactionPt in the record picks
// the wording. Stiffener lets a caller supply its own record, and when it is null the one on the
// point is used. Ratio is read just by the AS 4100 path at the very end, since the cold-formed
// path takes its verdict from the bearing record.
void ShowWebBearingCalcs(TSteelOut& Out, int LC, const TSteelData& T, double Ratio, const PointRec& Location,
                         const TMemData& M, const TWebStiffnerRecord* Stiffener)
{
    const TSteelProperties4100& S = s4100(Location);
    const TWebStiffnerRecord& W = Stiffener ? *Stiffener : S.WebStiffnerRecord;
    const TLSBBearingResultRecord& B = W.LSBBearingResultrecord;
    const TKelvraSystemData& St = Out.Settings;
    // A reaction has its heading and load printed by the support block before this is called, so
    // these lines are for point loads alone.
    if (!W.IsReactionPt) {
        heading(Out, KelvraCompString::PadLeft(QStringLiteral("Concentrated Point Load Check"), 70, u'_'));
        line(Out, QStringLiteral("Total point load at current location = ") + GetForceString(St, W.PointLoadAtPoint)
                      + QStringLiteral(" kN"));
    }
    // This start of the sentence is shared by the cold-formed and AS 4100 paths, and each adds its
    // own dispersed length after it.
    const QString b = (W.IsReactionPt ? QStringLiteral("With a Bearing Length") : QStringLiteral("With an applied point load length"))
        + QStringLiteral("    = ") + num(Location.LengthBearing) + QStringLiteral(" mm");
    if (IsColdFormed(T.SteelTypeMark)) {
        line(Out, b + QStringLiteral(" Gives LÈbwfÈ = ") + GetDistanceString(St, B.Lbw) + QStringLiteral("mm"));
        line(Out, QStringLiteral("with fÈyÈ = ") + dp(B.fyw, 0) + QStringLiteral(" MPa and t =") + dp(B.t, 2)
                      + QStringLiteral("mm gives k = ") + dp(B.k, 2) + QStringLiteral(" & m = ") + dp(B.m, 2));
        line(Out, QStringLiteral("giving CÈ1È = ") + dp(B.C1, 2) + QStringLiteral(", CÈ2È = ") + dp(B.c2, 2)
                      + QStringLiteral(", CÈ3È = ") + dp(B.c3, 2) + QStringLiteral(", CÈ4È = ") + dp(B.c4, 2));
        line(Out, QStringLiteral("and    CÈ5È = ") + dp(B.c5, 2) + QStringLiteral(", CÈ6È = ") + dp(B.c6, 2)
                      + QStringLiteral(", CÈ7È = ") + dp(B.c7, 2));
        line(Out, QStringLiteral(" Using equations from Tables 3.3.6(1) & (2) of AS/NZS 4600:1996 with the above co-efficients"));
        // Rbw and Rbf are stored in newtons and shown in kN, so 23500 prints as 23.50.
        line(Out, QStringLiteral("Adopt Min of Rbweb =") + dp(B.Rbw / 1000, 2) + QStringLiteral(" kN and RbFlange = ")
                      + dp(B.Rbf / 1000, 2) + QStringLiteral(" kN"));
        // Several sections side by side share the load for bending about X, so the count is
        // mentioned for that axis. About any other axis n is 1 and the text leaves it out. The
        // count is just a label here; W.Rb is printed as stored.
        const int n = M.Axis == LA_Xaxis_ ? T.NumberOf : 1;
        sym(Out, QStringLiteral("Using ÞfÞÈwÈ = ") + dp(M.PhiBear, 2) + QStringLiteral(", Allowable Section Bearing Load  ÞfÞ RÈbÈ")
                     + (n > 1 ? QStringLiteral(" x ") + num(n) + QStringLiteral(" off") : QString()) + QStringLiteral(" := ")
                     + dp(W.Rb, 2) + QStringLiteral("kN"));
        ShowStressRatio(Out, B.Rb_oRb);
        // LC is clamped because it indexes a fixed array; a number past either end reads the
        // nearest slot instead of memory outside. A moment ratio of 0 means there is nothing to
        // combine, and the interaction lines are left out.
        const double moment = S.LSB_M_oMs[std::clamp(LC, int(intlcFirst), int(intlcLast))];
        if (moment != 0.0) {
            line(Out, QStringLiteral("--- Combined moment and Bearing ---"));
            // CBB is the interaction sum divided by its limit of 1.42, so it is multiplied back
            // for the written equation. With a bearing ratio of 0.60 and a moment ratio of 0.636,
            // 1.07 x 0.60 + 0.636 = 1.278 is printed as 1.28 against 1.42, and the verdict below
            // shows the same thing as 0.90.
            const double c = 1.42 * B.CBB;
            line(Out, QStringLiteral("  Now  1.07 * ") + dp(B.Rb_oRb, 2) + QStringLiteral(" + ") + dp(std::abs(moment), 2)
                          + QStringLiteral(" = ") + dp(c, 2) + (c <= 1.42 ? QStringLiteral(" <=") : QStringLiteral(" > "))
                          + QStringLiteral(" 1.42  from Cl 3.3.7(a) of AS/NZ4600)"));
            ShowStressRatio(Out, B.CBB);
        }
        return;
    }
    // With the marker length there is no bearing on the web to work out, so the block ends here
    // without a verdict.
    if (Location.PtLoadBearingLength == -999) {
        line(Out, QStringLiteral("To be transferred via a bolted or welded web cleat"));
        return;
    }
    line(Out, b + QStringLiteral(" Gives bÈbfÈ = ") + GetDistanceString(St, W.Bbf) + QStringLiteral("mm"));
    line(Out, QStringLiteral("According to Cl. 5.13.3, RÈbyÈ = ") + GetForceString(St, W.Rby) + QStringLiteral(" kN"));
    line(Out, QStringLiteral("and according to Cl. 5.13.4, RÈbbÈ = ") + GetForceString(St, W.Rbb) + QStringLiteral(" kN"));
    sym(Out, QStringLiteral("Therefore with ÞfÞ = ") + dp(M.PhiShear, 1) + QStringLiteral(" gives RÈbÈ = ")
                 + GetForceString(St, M.PhiShear * W.Rb) + QStringLiteral(" kN"));
    // The stiffener lines come after the plain web capacity, so the reader sees first why one is
    // needed. The capacity with the stiffener is Rs, reduced by the same phi as the unstiffened Rb
    // above.
    if (W.WebStiffnerNeeded) {
        line(Out, W.IsReactionPt ? QStringLiteral("Reaction exceeds allowable, Web Stiffener Required.")
                                 : QStringLiteral("Web buckles under applied load, Web Stiffener Required."));
        line(Out, QStringLiteral("Using a Web Stiffener of ") + num(W.NumWebStiff) + u'/' + num(W.WebStiffDepth) + u'x'
                      + num(W.WebStifThick));
        line(Out, QStringLiteral("and according to Cl 5.14.1, RÈsyÈ = ") + GetForceString(St, W.Rsy) + QStringLiteral(" kN"));
        line(Out, QStringLiteral("and according to Cl. 5.14.2, RÈdbÈ = ") + GetForceString(St, W.Rsb) + QStringLiteral(" kN"));
        sym(Out, QStringLiteral("Therefore with ÞfÞ = ") + dp(M.PhiShear, 1) + QStringLiteral(" gives RÈsÈ = ")
                     + GetForceString(St, M.PhiShear * W.Rs) + QStringLiteral(" kN"));
    }
    // When even the stiffened web fails, the warning takes the place of the ratio, so the two do
    // not appear together.
    if (W.WebStiffFailed)
        warning(Out, QStringLiteral("Web Stiffener failed"));
    else
        ShowStressRatio(Out, Ratio);
}

namespace {

QString supportLine(int Support, int LC)
{
    return QStringLiteral("Support Number ") + num(Support) + QStringLiteral(", Load Comb.Case (") + num(LC) + u')';
}

} // namespace

// The limit-state check at a support. The reaction comes in through its record, while the
// capacities come from the point record, so both must belong to the same support and combination.
void ShowLSSupportDetails(TSteelOut& Out, const TSteelData& Steel, const TMemData& M, int Support, int LC,
                          const PointRec& Location, const TReactionRec* Reaction)
{
    // Reactions and bearing ratios are indexed by combination 1 to 15. Any other number, or a
    // support without a record, prints nothing at all.
    if (!Reaction || LC < 1 || LC > 15)
        return;
    Out.Position.BotX = 0;
    heading(Out, KelvraCompString::PadLeft(QStringLiteral("Support Bearing Check "), 120, u' '));
    const double R = Reaction->Reaction[LC];
    const QString l = supportLine(Support, LC);
    line(Out, R != 0.0 ? l + QStringLiteral("  Action = ") + dp(R, 2) + QStringLiteral(" kN") : QStringLiteral("No reaction at ") + l);
    // A bearing length of 0 is how the check is switched off, and that is tested before the sign
    // of the reaction. A downward or zero reaction goes on to the web bearing working; a negative
    // one is uplift, where bearing has no meaning, so a warning about tie down is printed.
    if (Reaction->BearLength == 0)
        line(Out, QStringLiteral("No bearing check carried out at this point (bearing length set to 0)."));
    else if (R >= 0)
        ShowWebBearingCalcs(Out, LC, Steel, Reaction->BearingRatio[LC], Location, M);
    else
        warning(Out, QStringLiteral("Warning: Adequate Tie down required to achieve structural assumptions"));
}

// The permissible-stress counterpart of ShowLSSupportDetails. It works from the reaction record
// alone and needs no point record. If a bearing length is set but no ratio was stored, nothing is
// printed, not even the heading.
void ShowSupportDetails(TSteelOut& Out, const TMemData& M, int Support, int LC, const TReactionRec* Reaction)
{
    Q_UNUSED(M);
    if (!Reaction || LC < 1 || LC > 15)
        return;
    Out.Position.BotX = 0;
    const TKelvraSystemData& St = Out.Settings;
    // The heading is a lambda so that it is printed just where some text is going to follow it.
    auto head = [&] {
        style(Out.Canvas, true);
        line(Out, QStringLiteral("Bearing Analysis --- "));
        style(Out.Canvas, false);
        line(Out, supportLine(Support, LC));
    };
    if (Reaction->BearLength == 0) {
        head();
        line(Out, QStringLiteral("No bearing check carried out at this point (bearing length set to 0)"));
    }
    // the engine leaves the ratio 0 where it made no bearing check
    if (Reaction->BearingRatio[LC] != 0.0) {
        head();
        line(Out, QStringLiteral("With a Bearing Length    = ") + num(Reaction->BearLength) + QStringLiteral(" mm"));
        // The factor in the text explains the stored stress: a yield of 250 MPa gives 187.5 MPa.
        // If a stiffener is needed, the strut stress and the adopted bearing stress are added
        // under it.
        line(Out, QStringLiteral("According to Cl. 5.11.1, FÈpÈ = 0.75FÈyÈ =") + GetStressString(St, Reaction->AllowBearingStress)
                      + QStringLiteral(" MPa"));
        const TWebStiffnerRecord& W = Reaction->WebStiffner;
        if (W.WebStiffnerNeeded) {
            line(Out, QStringLiteral("Reaction exceeds allowable, Web Stiffener Required."));
            line(Out, QStringLiteral("Using a Web Stiffener of ") + num(W.NumWebStiff) + u'/' + num(W.WebStiffDepth) + u'x'
                          + num(W.WebStifThick));
            line(Out, QStringLiteral("Analysing Web Stiffener as a Strut gives Fac = ")
                          + GetStressString(St, Reaction->StiffnerStrutFac) + QStringLiteral(" MPa"));
            sym(Out, QStringLiteral("Þ\\Þ allowable bearing pressure = ") + GetStressString(St, Reaction->AdoptedBearingStress)
                         + QStringLiteral(" MPa"));
        }
        if (W.WebStiffFailed)
            warning(Out, QStringLiteral("Web Stiffener failed"));
        else
            ShowStressRatio(Out, Reaction->BearingRatio[LC]);
    }
}

// An empty restraint code means no segment was worked out at this point, and the whole group is
// left out. The moment blocks call this before they print any lateral buckling working, as the
// effective length is where that working starts.
void ShowEffectiveLengthMods(TSteelOut& Out, const TSteelProperties4100& S, const TSteelData& T)
{
    const QString code = S.RestraintStr.toQString();
    if (code.isEmpty())
        return;
    // A user value other than 0 wins over the table value and is marked as such, while 0 stands
    // for no override. An override of 1.2 prints 1.20 (user defined); without one the stored table
    // factor prints with its table number.
    auto factor = [](double user, double table, const char* from) {
        return user != 0.0 ? dp(user, 2) + QStringLiteral(" (user defined)") : dp(table, 2) + QString::fromUtf8(from);
    };
    line(Out, QStringLiteral("Segment effective length modification Factors [") + code + u']');
    line(Out, QStringLiteral("                Twist Restraint kÈtÈ := ") + factor(T.OverRideKt, S.Kt, " ( from AS4100,Table 5.6.3(1))"),
         QStringLiteral("|="));
    line(Out, QStringLiteral("  Load Height kÈlÈ := ") + factor(T.OverRideKl, S.Kl, " ( from AS4100,Table 5.6.3(2))"),
         QStringLiteral("="));
    line(Out, QStringLiteral("  Lateral Rotation Restraint kÈrÈ := ")
                  + factor(T.OverRideKr, S.Kr, " ( from AS4100,Table 5.6.3(3))"),
         QStringLiteral("="));
    // The length is read from the record, where the engine left it. It is not multiplied out from
    // the three factors above, so an override shown there must already have been in the data when
    // the design was run.
    line(Out, QStringLiteral("Segment effective length LÈeÈ :=  ") + GetDistanceString(Out.Settings, S.Le)
                  + QStringLiteral(" mm (Cl. 5.6.3)"));
    line(Out, QStringLiteral(" "), QStringLiteral(" "));
}

// Prints the member moment capacity step by step. A fully restrained segment goes straight to its
// capacity; otherwise come the segment ends, the moments along it, the moment factor, the
// slenderness factor and the capacity, with a second check if an end is free. P holds the final Mb
// and Mm, S the values on the way there.
void ShowRestraintCalcs(TSteelOut& Out, const TSteelProperties4100& S, const TSteelData& T, const TMemData& M,
                        const PointRec& P)
{
    const TKelvraSystemData& St = Out.Settings;
    const QString code = S.RestraintStr.toQString();
    // The restraint code has one letter per end, left then right, and U marks an end without
    // restraint. A U at either place switches the source quoted for the moment factor and brings
    // in the extra check for a free end.
    const bool unrestrained = code.contains(u'U');
    ShowEffectiveLengthMods(Out, S, T);
    sym(Out, QStringLiteral("Now according to Cl. 5.3.2.4, using ÞbÞÈmÈ = ") + dp(S.Betam, 1) + QStringLiteral(", the section")
                 + (S.FLR ? QStringLiteral(" has Full Lateral Restraints") : QStringLiteral(" is not Fully Lateral Restrained")));
    if (S.FLR) {
        line(Out, QStringLiteral("Allowable Capacity, MÈbÈ = ") + GetMomentString(St, P.Mb) + QStringLiteral(" kN.m"));
    } else {
        // the code's first letter is the left end's, the second the right end's
        QString where = code.size() >= 1 && code.at(0) == u'U'
            ? QStringLiteral("With no restraint at the LHE")
            : QStringLiteral("With left restraint location = ") + num(S.LBatLoc);
        where += code.size() >= 2 && code.at(1) == u'U' ? QStringLiteral(" and no restraint at the RHE")
                                                        : QStringLiteral(", right restraint location = ") + num(S.RBatLoc);
        line(Out, where);
        // These moments at the ends, the quarter points and the middle describe the shape of the
        // moment diagram. They are printed before the moment modification factor because that
        // factor depends on the shape.
        line(Out, QStringLiteral("gives Maximium Moment in segment, MÈmÈ = ") + GetMomentString(St, P.Mm)
                      + QStringLiteral(", midpoint moment, MÈ3È = ") + GetMomentString(St, S.M3));
        line(Out, QStringLiteral("Left hand moment, M = ") + GetMomentString(St, S.Ml) + QStringLiteral(", right hand moment, M = ")
                      + GetMomentString(St, S.Mr));
        line(Out, QStringLiteral("Left quarter moment, MÈ2È = ") + GetMomentString(St, S.M2)
                      + QStringLiteral(", right quarter moment, MÈ4È = ") + GetMomentString(St, S.M4));
        sym(Out, QStringLiteral("Þ\\Þ Moment Modification factor ÞaÞÈmÈ = ") + dp(S.Om, 2)
                     + (unrestrained ? QStringLiteral(" (Table 5.6.2)") : QStringLiteral(" (Cl. 5.6.1.1 (a) (iii))")));
        line(Out, QStringLiteral("Solving eqn. 5.6.1.1(3), MÈoaÈ = ") + GetMomentString(St, S.Moa));
        sym(Out, QStringLiteral("Þ\\Þ slenderness reduction factor ÞaÞÈsÈ = ") + dp(S.Os, 2) + QStringLiteral(" (eqn. 5.6.1.1(2))"));
        line(Out, QStringLiteral("Now solving eqn. 5.6.1.1(1), MÈbÈ = ") + GetMomentString(St, S.Mb_oh1) + QStringLiteral(" kN.m"));
        // Shows whether the adopted Mb is the plain product of both factors and Ms. With factors
        // 1.75 and 0.8 and Ms = 100, the product is 140; if Mb was held at 100 the quotient is 1.4
        // and the line about the cap is printed. The narrow band around 1 absorbs rounding, so an
        // uncapped Mb does not set it off. Mb = 0 is left out, as the quotient would be 0 and look
        // like a difference.
        const double x = over(S.Om * S.Os * S.Ms, P.Mb);
        if (P.Mb != 0.0 && (x < 0.999999 || x > 1.0000001))
            sym(Out, QStringLiteral("but MÈbÈ > MÈsÈ, Þ\\Þ MÈbÈ = ") + GetMomentString(St, P.Mb) + QStringLiteral(" kN.m"));
        // With a free end two capacities are compared and the lower one counts. If the first is 95
        // kN.m and the second 80, the second is marked ADOPT; if it is equal or higher, the first
        // stands.
        if (unrestrained) {
            line(Out, QStringLiteral("Since segment is unrestrainted at one end, check MÈbÈ according to cl. 5.6.2 (ii)"));
            sym(Out, QStringLiteral("With MÈobÈ = ") + GetMomentString(St, S.Mob) + QStringLiteral(" kN.m gives ÞaÞÈsÈ = ")
                         + dp(S.Osoh, 2));
            sym(Out, QStringLiteral("Þ\\Þ MÈbÈ' = ") + GetMomentString(St, S.Mb_oh2) + QStringLiteral(" kN.m ")
                         + (S.Mb_oh2 >= S.Mb_oh1 ? QStringLiteral(" >  MÈbÈ") : QStringLiteral(" <  MÈbÈ Þ\\Þ ADOPT")));
        }
    }
    // Both branches meet here. P.Mb is the capacity finally adopted, after any cap or second
    // check, so this is the moment the verdict is about.
    sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.PhiMoment, 1) + QStringLiteral(" Gives an Factored Allowable Moment = ")
                 + GetMomentString(St, M.PhiMoment * P.Mb) + QStringLiteral(" kN.m"));
    line(Out, QStringLiteral(" "));
}

// Axis is 1 for X and 2 for Y. Cold-formed sections print their own working and return early; the
// others go through section modulus, section capacity, restraint working and verdict in that
// order, each step using the one before it. The moment ratios are read from the point, not worked
// out from the printed capacities.
void ShowLSMomentDetails(TSteelOut& Out, int Axis, const VariablesArray& Design, const TDynamicLoadData& Loads,
                         bool AtCriticalLocation, const TMemData& M, int LC, const TSteelData& T, const PointRec& P)
{
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, P);
    const TSteelProperties4100& S = s4100(P);
    const TKelvraSystemData& St = Out.Settings;
    if (IsColdFormed(T.SteelTypeMark)) {
        // Distortional buckling is shown for bending about X with an effective length above 0. In
        // the remaining cases the section counts as fully restrained, and one line saying so
        // replaces the buckling lines.
        if (M.Axis == LA_Xaxis_ && S.Le > 0) {
            ShowEffectiveLengthMods(Out, S, T);
            line(Out, QStringLiteral("with an effective length of Compressive Flange = ") + dp(S.LSB_L, 0) + QStringLiteral(" mm"));
            line(Out, QStringLiteral("and using Clauses 3.3.1 & 3.3.3.3 of AS/NZS 4600"));
            // Dividing by 1e6 matches the x10^6 in the text, so 2.5e8 prints as 250.00x10^6.
            // Change the two together.
            line(Out, QStringLiteral("with an effective torsional Rigidity GJÈeÈ = ") + dp(S.LSB_GJe / 1e6, 2)
                          + QStringLiteral("x10^6^ Nmm^2^"));
            line(Out, QStringLiteral("gives a Distortional Buckling Moment MÈodÈ = ") + dp(S.LSB_Mod, 2) + QStringLiteral(" kNm"));
            sym(Out, QStringLiteral(" Now, with an initial yield moment of MÈyÈ = ") + dp(S.LSB_My, 2) + QStringLiteral(" kNm")
                         + QStringLiteral(" gives ÞlÞÈdÈ = ") + dp(S.LSB_Lamba_d, 3));
        } else {
            line(Out, QStringLiteral("with Full Lateral Restraint deemed to exist, use effective section capacity"));
        }
        line(Out, QStringLiteral("Therefore,  critical moment MÈcÈ")
                      + (T.NumberOf > 1 ? QStringLiteral(" x ") + num(T.NumberOf) + QStringLiteral(" off") : QString())
                      + QStringLiteral(" = ") + dp(S.LSB_Mc, 2) + QStringLiteral(" kNm"));
        line(Out, QStringLiteral("Design Moment Capacity Mb = ") + dp(0.9 * P.Mb, 2) + QStringLiteral(" kNm"));
        ShowStressRatio(Out, StressRatio(P, Moment, LC), QStringLiteral(" "));
        // A shear ratio of 0 means there is nothing to combine with the moment. The lead text
        // shows the two ratios as squares, by size since they may carry a sign, while the verdict
        // itself uses the stored interaction value.
        if (StressRatio(P, Shear, LC) > 0) {
            line(Out, QStringLiteral("--- Combined Moment & shear ---"));
            ShowStressRatio(Out, S.LSB_MV_oMV,
                            u'(' + dp(std::abs(S.LSB_M_oMs[std::clamp(LC, int(intlcFirst), int(intlcLast))]), 2)
                                + QStringLiteral(")^2^ + (") + dp(std::abs(S.LSB_V_oVs), 2) + QStringLiteral(")^2^  = "));
        }
        return;
    }
    // a tabulated modulus belongs to the X axis; about Y the calculated one is shown
    if (Axis == 1 && T.SD_Zexx != 0.0) {
        // Just the modulus is printed in this case. The slenderness working is skipped, because it
        // would explain a number that was looked up and not worked out.
        line(Out, QStringLiteral("X-Axis ZÈeÈ = ") + GetInertiaString(St, T.SD_Zexx) + QStringLiteral(" mm^3^"));
    } else {
        line(Out, QStringLiteral("Calculation of effective section modulas, ZÈeÈ :"));
        // A round tube has no flat flange or web, so these plate slenderness lines do not apply to
        // it.
        if (T.SteelTypeMark != CHS) {
            sym(Out, QStringLiteral("Flange Slenderness, ÞlÞÈefÈ = ") + dp(S.lamef, 2));
            line(Out, QStringLiteral("Web Slenderness, LamdaÈewÈ = ") + dp(S.lamew, 2));
            line(Out, QStringLiteral("and from Table 5.2 AS4100 ,"));
            sym(Out, QStringLiteral("Flange Plasticity Limit, ÞlÞÈepÈ = ") + num(S.PL1) + QStringLiteral(", Yield Limit, ÞlÞÈewÈ = ")
                         + num(S.YL1));
            sym(Out, QStringLiteral("Web Plasticity Limit, ÞlÞÈepÈ = ") + num(S.Pl2) + QStringLiteral(", Yield Limit, ÞlÞÈewÈ = ")
                         + num(S.YL2));
            // The critical element is the one nearer to its own yield limit, not the one with the
            // larger slenderness. A flange at 12 against 16 is at 0.75, while a web at 60 against
            // 115 is at 0.52, so the flange governs. A tie goes to the flange.
            line(Out, over(S.lamef, S.YL1) >= over(S.lamew, S.YL2) ? QStringLiteral("Flange is the critical element")
                                                                   : QStringLiteral("Web is the critical element "));
            sym(Out, QStringLiteral("Þ\\Þ ÞlÞÈsÈ = ") + dp(S.lams, 2) + QStringLiteral(", ÞlÞÈspÈ = ") + num(S.PL)
                         + QStringLiteral(", ÞlÞÈsyÈ = ") + num(S.YL));
            // The class follows from the section slenderness and its two limits. With limits of 9
            // and 16, a slenderness of 8 or 9 is compact, 12 or 16 is non-compact and 20 is
            // slender. Each class quotes its own clause for the effective modulus that follows.
            const QString cls = S.PL >= S.lams ? QStringLiteral("Section is compact, Þ\\Þ according to Cl. 5.2.3")
                : S.lams > S.YL                ? QStringLiteral("Section is slender, Þ\\Þ according to Cl. 5.2.5")
                                               : QStringLiteral("Section is non-compact, Þ\\Þ according to Cl. 5.2.4");
            sym(Out, cls + QStringLiteral(" ZÈeÈ = ") + GetInertiaString(St, S.Ze) + QStringLiteral(" mm^3^"));
        }
    }
    line(Out, QStringLiteral("Member section capacity, MÈsÈ = ") + GetMomentString(St, S.Ms) + QStringLiteral(" kN.m (Cl. 5.2.1)"));
    ShowRestraintCalcs(Out, S, T, M, P);
    // Printed after the phi-reduced moment of the restraint working, because it multiplies that
    // same amount.
    systemFactorLine(Out, Loads, Design, LC, Fbend, M.PhiMoment * P.Mb);
    ShowStressRatio(Out, StressRatio(P, Moment, LC));
    // The engine flags the points where shear and bending have to be checked together. The verdict
    // then uses its own ratio slot, apart from the pure moment ratio above.
    if (S.CheckShearBending) {
        line(Out, QString());
        style(Out.Canvas, false, true);
        line(Out, QStringLiteral("Shear and bending check"));
        style(Out.Canvas, false);
        line(Out, QStringLiteral("According to Cl 5.12.3, VÈvmÈ = ") + GetForceString(St, S.Vvm) + QStringLiteral(" kN"));
        sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.PhiShear, 1) + QStringLiteral(" Gives an Allowable Shear Interaction = ")
                     + GetForceString(St, M.PhiShear * S.Vvm) + QStringLiteral(" kN"));
        ShowStressRatio(Out, StressRatio(P, ShearandBending, LC));
    }
}

namespace {

// The tension group of the combined blocks (AS/NZS 4600 and AS 4100).
void tensionGroup(TSteelOut& Out, const QString& First, double N, const TMemData& M, const TSteelProperties4100& S,
                  const PointRec& P)
{
    const TKelvraSystemData& St = Out.Settings;
    line(Out, First);
    // Tension uses up part of the moment capacity in proportion. With Mb = 100 kN.m, N = 50 kN and
    // Nt = 500 kN the line reads 100 x (1 - 50/500) = 90. The result is taken from the stored Mrx,
    // so the printed factors are there to explain it.
    line(Out, QStringLiteral("MÈrxÈ = ") + GetMomentString(St, P.Mb) + QStringLiteral(" x (1 - ") + GetForceString(St, N) + u'/'
                  + GetForceString(St, S.Nt) + QStringLiteral(") = ") + GetMomentString(St, S.Mrx) + QStringLiteral(" kN.m"),
         QStringLiteral("|="));
    // A stored Mox of 0 means no out-of-plane capacity was worked out, and these lines are then
    // left out.
    if (S.Mox != 0.0) {
        line(Out, QStringLiteral("Out of Plane Capacity, according to Cl. 8.4.4"));
        line(Out, QStringLiteral("MÈoxÈ = ") + GetMomentString(St, P.Mb) + QStringLiteral(" x (1 +") + GetForceString(St, std::abs(N))
                      + u'/' + GetForceString(St, M.PhiTens * S.Nt) + QStringLiteral(") < MÈrxÈ"),
             QStringLiteral("="));
        line(Out, QStringLiteral(" = ") + GetMomentString(St, S.Mox) + QStringLiteral(" kN.m"), QStringLiteral("="));
    }
    sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.PhiTens, 1) + QStringLiteral(" Gives an Allowable Force = ")
                 + GetForceString(St, M.PhiTens * S.Mrx) + QStringLiteral(" kN"));
}

void compressionCapacities(TSteelOut& Out, const TSteelProperties4100& S)
{
    sym(Out, QStringLiteral("With NÈcxÈ = ") + dp(S.Ncx, 2) + QStringLiteral(" and NÈcyÈ = ") + dp(S.Ncy, 2));
    sym(Out, QStringLiteral("Gives NÈcÈ = ") + dp(std::min(S.Ncy, S.Ncx), 2) + QStringLiteral(" (Min of NÈcxÈ and NÈcyÈ)"));
}

// The axis with the larger share of its capacity governs. This one value is both the first term in
// the printed sums and the value that selects between the two sets of equations at 0.15: ratios of
// 0.12 and 0.18 give 0.18, which leads to the longer set.
double largerAxialRatio(const TLSBaxialResultsRecord& A) { return std::max(A.N_PhiN[LA_Xaxis_], A.N_PhiN[LA_Yaxis_]); }

} // namespace

// Prints the two equations for a larger axial load, each with its own verdict, and both have to
// pass. The axis letter a is put into the subscripts. Slot 1 of CombinedRec holds the member
// equation and slot 2 the section equation.
void ShowEqn351_and_2(TSteelOut& Out, const PointRec& P, const QString& a, int LC)
{
    const TLSBaxialResultsRecord& A = *P.LSBAxialResultsRecord;
    sym(Out, QStringLiteral("With N*/ÞfÞNÈcÈ > 0.15, check following"));
    sym(Out, QStringLiteral("N*/ÞfÞNÈcÈ + CÈm") + a + QStringLiteral("ÈMÈxÈ/ÞfÞMÈb") + a + QStringLiteral("ÈAÈb") + a
                 + QStringLiteral("È <= 1.0      - AS/NZS4600 Cl 3.5.1(1)"));
    // The terms are shown rounded next to a stored sum, so the two decimals may not add up
    // exactly; the sum is the value that counts.
    sym(Out, dp(largerAxialRatio(A), 2) + QStringLiteral(" + ") + dp(A.Cm_M, 2) + QStringLiteral(" = ")
                 + dp(A.CombinedRec[1], 2));
    ShowStressRatio(Out, A.CombinedRec[1]);
    sym(Out, QStringLiteral("N*/ÞfÞNÈsÈ + MÈ") + a + QStringLiteral("È/ÞfÞMÈb") + a
                 + QStringLiteral("È  <= 1.0                          - AS/NZS4600 Cl 3.5.1(2)"));
    sym(Out, dp(A.N_PhiNs, 2) + QStringLiteral(" + ") + dp(StressRatio(P, Moment, LC), 2) + QStringLiteral(" = ")
                 + dp(A.CombinedRec[2], 2));
    ShowStressRatio(Out, A.CombinedRec[2]);
}

// The short form for a small axial load. It reads the same slot 1 of CombinedRec as the longer
// form, so that slot holds whichever member equation applied, and this must be called just when
// the larger axial ratio is 0.15 or less.
void ShowEqn353(TSteelOut& Out, const PointRec& P, const QString& a, int LC)
{
    const TLSBaxialResultsRecord& A = *P.LSBAxialResultsRecord;
    sym(Out, QStringLiteral("With N*/ÞfÞNÈcÈ <= 0.15, check following"));
    sym(Out, QStringLiteral("N*/ÞfÞNÈcÈ + MÈ") + a + QStringLiteral("È/ÞfÞMÈb") + a
                 + QStringLiteral("È  <= 1.0                          - AS/NZS4600 Cl 3.5.1(3)"));
    sym(Out, dp(largerAxialRatio(A), 2) + QStringLiteral(" + ") + dp(StressRatio(P, Moment, LC), 2) + QStringLiteral(" = ")
                 + dp(A.CombinedRec[1], 2));
    ShowStressRatio(Out, A.CombinedRec[1]);
}

// Bending with axial force, split by section type and then by the sign of N. With N = 0 the
// cold-formed path stops after its heading and the AS 4100 path prints nothing after the location.
void ShowLSCombinedDetails(TSteelOut& Out, bool AtCriticalLocation, double N, const TMemData& M, const TSteelData& T,
                           int LC, const PointRec& P)
{
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, P);
    const TSteelProperties4100& S = s4100(P);
    const TKelvraSystemData& St = Out.Settings;
    if (IsColdFormed(T.SteelTypeMark)) {
        const QString a = M.Axis == LA_Xaxis_ ? QStringLiteral("x") : QStringLiteral("y");
        heading(Out, KelvraCompString::PadLeft(QStringLiteral("Combined Results"), 120, u' '));
        if (N > 0) {
            tensionGroup(Out, QStringLiteral("For combined Bending and Axial Tension, In Plane Capacity, according to AS/NZS 4600 Cl. 3.5"),
                         N, M, S, P);
        } else if (N < 0) {
            line(Out, QStringLiteral("For combined Bending and Axial Compression, In Plane Capacity,  AS/NZS 4600 Cl. 3.5"));
            compressionCapacities(Out, S);
            // The limit is tested on the larger of the two axis ratios and includes 0.15 itself,
            // which matches the conditions printed by the two functions. The numbers in their text
            // have to change together with this one.
            if (largerAxialRatio(*P.LSBAxialResultsRecord) <= 0.15)
                ShowEqn353(Out, P, a, LC);
            else
                ShowEqn351_and_2(Out, P, a, LC);
        }
        return;
    }
    if (N > 0) {
        tensionGroup(Out, QStringLiteral("For combined Bending and Axial Tension, In Plane Capacity, according to Cl. 8.3.2"), N, M,
                     S, P);
    } else if (N < 0 && S.Mox != 0.0) {
        // Reached in compression when an out-of-plane capacity was stored. In the plane, Ms is
        // reduced by N over the phi-reduced Ncx: 100 x (1 - 40/400) = 90. Out of the plane, Mb is
        // reduced by N over the phi-reduced Ncy, so each direction uses its own buckling capacity.
        line(Out, QStringLiteral("For combined Bending and Axial Compression, In Plane Capacity, according to Cl. 8.4.2"));
        line(Out, QStringLiteral("MÈrxÈ = ") + GetMomentString(St, S.Ms) + QStringLiteral(" x (1 - ") + GetForceString(St, std::abs(N))
                      + u'/' + GetForceString(St, M.Phicomp * S.Ncx) + QStringLiteral(") = ") + GetMomentString(St, S.Mrx)
                      + QStringLiteral(" kN.m"),
             QStringLiteral("|="));
        line(Out, QStringLiteral("Out of Plane Capacity, according to Cl. 8.4.4"));
        line(Out, QStringLiteral("MÈoxÈ = ") + GetMomentString(St, P.Mb) + QStringLiteral(" x (1 -") + GetForceString(St, std::abs(N))
                      + u'/' + GetForceString(St, M.Phicomp * S.Ncy) + QStringLiteral(") = ") + GetMomentString(St, S.Mox)
                      + QStringLiteral(" kN.m"),
             QStringLiteral("="));
        sym(Out, QStringLiteral("With ÞfÞ = ") + dp(M.PhiMoment, 1) + QStringLiteral(" Gives an Allowable Force = ")
                     + GetForceString(St, M.PhiMoment * S.Mrx) + QStringLiteral(" kN"));
    }
}

// Bending about both axes, with or without axial force. Location belongs to the axis being printed
// and OtherLocation to the other one, and both are needed. The cold-formed path prints stored
// sums, while the AS 4100 path totals the moments again and works the sums out here.
void ShowLSBiaxialDetails(TSteelOut& Out, bool AtCriticalLocation, double N, TKelvraCompCalcData& C, int Axis,
                          const TMemData& M, const TSteelData& T, int LC, const PointRec* OtherLocation,
                          const PointRec* Location)
{
    const bool printingX = Axis != 2;
    // From here on X and Y mean the real axes, whichever one the page is for. An Axis other than 2
    // counts as X.
    const PointRec* X = printingX ? Location : OtherLocation;
    const PointRec* Y = printingX ? OtherLocation : Location;
    if (!X || !Y)
        return;
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, *X);
    if (IsColdFormed(T.SteelTypeMark)) {
        const TLSBaxialResultsRecord& A = *X->LSBAxialResultsRecord;
        const TSteelProperties4100& S = s4100(*X);
        heading(Out, KelvraCompString::PadLeft(QStringLiteral("BiAxial Results"), 120, u' '));
        if (N > 0) {
            tensionGroup(Out,
                         QStringLiteral("For combined BiAxial Bending and Axial Tension, In Plane Capacity, according to AS/NZS 4600 Cl. 3.5"),
                         N, M, S, *X);
            return;
        }
        line(Out, QStringLiteral("For combined BiAxial Bending and Axial Compression, In Plane Capacity,  AS/NZS 4600 Cl. 3.5"));
        compressionCapacities(Out, S);
        const double r = largerAxialRatio(A);
        // the moment ratios of both axes for the combination printed
        const int other = pairedCombination(C, printingX, LC);
        // Each axis reads its moment ratio under its own combination number. If the page prints X
        // for combination 3 and its partner on Y is 5, mx comes from slot 163 of the X point and
        // my from slot 165 of the Y point.
        const int lcX = printingX ? LC : other;
        const int lcY = printingX ? other : LC;
        const double mx = StressRatio(*X, Moment, lcX);
        const double my = StressRatio(*Y, Moment, lcY);
        // As in the combined block, slot 1 of BiAxialRec holds whichever member equation applied
        // and slot 2 the section equation, so the branch taken here decides how slot 1 is
        // described.
        if (r <= 0.15) {
            sym(Out, QStringLiteral("With N*/ÞfÞNÈcÈ <= 0.15, check following"));
            sym(Out, QStringLiteral("N*/ÞfÞNÈcÈ + MÈxÈ/ÞfÞMÈbxÈ + MÈyÈ/ÞfÞMÈbyÈ <= 1.0                          - AS/NZS4600 Cl 3.5.1(3)"));
            sym(Out, dp(r, 2) + QStringLiteral(" + ") + dp(mx, 2) + QStringLiteral(" + ") + dp(my, 2) + QStringLiteral(" = ")
                         + dp(A.BiAxialRec[1], 2));
            ShowStressRatio(Out, A.BiAxialRec[1]);
        } else {
            sym(Out, QStringLiteral("With N*/ÞfÞNÈcÈ > 0.15, check following"));
            sym(Out, QStringLiteral("N*/ÞfÞNÈcÈ + CÈmxÈMÈxÈ/ÞfÞMÈbxÈAÈbxÈ + CÈmyÈMÈyÈ/ÞfÞMÈbyÈAÈbyÈ <= 1.0      - AS/NZS4600 Cl 3.5.1(1)"));
            sym(Out, dp(r, 2) + QStringLiteral(" + ") + dp(A.Cm_M, 2) + QStringLiteral(" + ")
                         + dp(Y->LSBAxialResultsRecord->Cm_M, 2) + QStringLiteral(" = ") + dp(A.BiAxialRec[1], 2));
            sym(Out, QStringLiteral("N*/ÞfÞNÈsÈ + MÈxÈ/ÞfÞMÈbxÈ + MÈyÈ/ÞfÞMÈbyÈ <= 1.0                          - AS/NZS4600 Cl 3.5.1(2)"));
            sym(Out, dp(A.N_PhiNs, 2) + QStringLiteral(" + ") + dp(mx, 2) + QStringLiteral(" + ") + dp(my, 2)
                         + QStringLiteral(" = ") + dp(A.BiAxialRec[2], 2));
            ShowStressRatio(Out, A.BiAxialRec[2]);
        }
        return;
    }
    // A ratio of 0 means no biaxial result was stored for this combination, so the block stays
    // silent.
    if (Location && StressRatio(*Location, BiAxial, LC) == 0.0)
        return;
    const int other = pairedCombination(C, printingX, LC);
    if (other == 0)
        return;
    const int bX = printingX ? LC : other;
    const int bY = printingX ? other : LC;
    // The point of the printed axis is used as it is. The other axis is looked up again in the
    // list of the paired combination at the same distance, because the point that was passed in
    // need not belong to that combination. If there is no point at exactly that distance, nothing
    // is printed.
    const PointRec* xp = printingX ? X : pointAtDist(C.GetXPNstartLoc_(bX), X->dist, false);
    const PointRec* yp = printingX ? pointAtDist(C.GetYPNStartLoc_(bY), Y->dist, false) : Y;
    const TDynamicLoadData* xl = C.GetXDynamicLoadData().get();
    const TDynamicLoadData* yl = C.GetYDynamicLoadData().get();
    if (!xp || !yp || !xl || !yl)
        return;
    bool error = false;
    // The totals call is given writable points, while the lists are seen as const here.
    PointRec& xw = const_cast<PointRec&>(*xp);
    PointRec& yw = const_cast<PointRec&>(*yp);
    // Each moment is totalled with the loads and the combination number of its own axis. Mixing bX
    // with the Y loads, or bY with the X loads, would add up a different combination.
    const double Mx = CombinationTotals::GetTotalAtPt(Moment, bX, false, error, M, M.Moisture_, true, xw, *xl,
                                                      xl->GetNumOfBaseLoadCases(), 1);
    const double My = CombinationTotals::GetTotalAtPt(Moment, bY, false, error, M, M.Moisture_, true, yw, *yl,
                                                      yl->GetNumOfBaseLoadCases(), 1);
    const double phi = M.PhiMoment;
    const TSteelProperties4100& SX = s4100(*xp);
    const TSteelProperties4100& SY = s4100(*yp);
    // every term by its size: a moment of the other sign does not relieve the section
    const double termX = over(std::abs(Mx), phi * SX.Ms);
    // Each term is the applied moment over phi times the section capacity of that axis. With phi =
    // 0.9, 30 kN.m on 100 gives 0.333 and 5 kN.m on 20 gives 0.278, so the two add up to 0.611.
    const double termY = over(std::abs(My), phi * SY.Ms);
    const double allow = Out.System.GetAllow_stress();
    if (N == 0.0) {
        line(Out, QStringLiteral("Check Bi-axial bending"));
        line(Out, QStringLiteral("Check section capacity to Cl 8.3.4"));
        sym(Out, QStringLiteral("M^*^ÈxÈ/(ÞfÞ x MÈsxÈ) + M^*^ÈyÈ/(ÞfÞ x MÈsyÈ) <= 1"));
        const double c = termX + termY;
        ShowStressRatio(Out, c);
        // The member check is shown just after the section check has passed; a section that
        // already fails needs no further working.
        if (c <= allow) {
            line(Out, QStringLiteral("Now check member capacity to Cl. 8.4.5"));
            sym(Out, QStringLiteral("(M^*^ÈxÈ/(ÞfÞ x MÈbxÈ)^1.4^ + (M^*^ÈyÈ/(ÞfÞ x MÈsyÈ)^1.4^) <=1"));
            // The X term is the stored moment ratio, which allows for lateral buckling, while the
            // Y term uses the section capacity. Raising to 1.4 lowers terms below 1: 0.5 on both
            // axes gives about 0.38 + 0.38 = 0.76, where a straight sum would give 1.0.
            ShowStressRatio(Out, std::pow(std::abs(StressRatio(*xp, Moment, bX)), 1.4) + std::pow(termY, 1.4));
        }
        return;
    }
    // N = 0 has already returned, so this is true for real tension. It picks Nt or Ns for the
    // axial term and selects the member equation further down.
    const bool tension = N >= 0;
    line(Out, QStringLiteral("Check Bi-axial bending and axial"));
    line(Out, QStringLiteral("Check section capacity to Cl 8.3.4"));
    sym(Out, QStringLiteral("N^*^/(ÞfÞ x NÈ") + (tension ? u't' : u's')
                 + QStringLiteral("È) + M^*^ÈxÈ/(ÞfÞ x MÈsxÈ) + M^*^ÈyÈ/(ÞfÞ x MÈsyÈ) <= 1"));
    const double c = over(std::abs(N), M.Phicomp * (tension ? SX.Nt : SX.Ns)) + termX + termY;
    ShowStressRatio(Out, c);
    if (c > allow)
        return;
    // Mrx is the X capacity already reduced for the axial force, so N comes into the member check
    // through it and not as a separate term. In compression the Y term uses its reduced capacity
    // as well, while in tension it keeps the full section capacity.
    const double inX = std::pow(over(std::abs(Mx), phi * SX.Mrx), 1.4);
    if (tension) {
        line(Out, QStringLiteral("Now check member capacity to Cl. 8.4.5.2"));
        sym(Out, QStringLiteral("(M^*^ÈxÈ/(ÞfÞ x MÈtxÈ)^1.4^ + (M^*^ÈyÈ/(ÞfÞ x MÈsyÈ)^1.4^) <=1"));
        sym(Out, QStringLiteral("Where MÈtxÈ = MÈsxÈ(1 - N^*^/(ÞfÞ x NÈsÈ)"));
        ShowStressRatio(Out, inX + std::pow(termY, 1.4));
    } else {
        line(Out, QStringLiteral("Now check member capacity to Cl. 8.4.5.1"));
        sym(Out, QStringLiteral("M^*^ÈxÈ/(ÞfÞ x MÈcxÈ)^1.4^ + (M^*^ÈyÈ/(ÞfÞ x MÈiyÈ)^1.4^) <=1"));
        sym(Out, QStringLiteral("Where MÈcxÈ = MÈsxÈ(1 - N^*^/(ÞfÞ x NÈcxÈ) and MÈiyÈ = MÈsyÈ(1 - N^*^/(ÞfÞ x NÈcyÈ)"));
        ShowStressRatio(Out, inX + std::pow(over(std::abs(My), phi * SY.Mrx), 1.4));
    }
}

// Axial working by permissible stress. Cold-formed sections print nothing here apart from the
// location line, and the range of LC guards the AllowWS array. Tension has one allowable stress;
// compression has one for each axis, with a single verdict at the end.
void ShowAxialDetails(TSteelOut& Out, bool AtCriticalLocation, const TSteelData& T, double N, int LC,
                      const PointRec& P)
{
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, P);
    if (IsColdFormed(T.SteelTypeMark) || LC < 1 || LC > 15)
        return;
    const TKelvraSystemData& St = Out.Settings;
    // The field names of this record do not match what the axial working keeps in them. Going by
    // the lines printed here, F_s is the applied stress, F_b the tension limit, F_c the buckling
    // stress about x, F_p the compression limit about x and F_sj the one about y.
    const WorkStressRec& W = P.AllowWS[LC];
    line(Out, QStringLiteral("Applied Axial Stress = ") + GetStressString(St, W.F_s) + QStringLiteral(" MPa"));
    if (N >= 0) {
        line(Out, QStringLiteral("Allowable Axial Stress, FÈtÈ = ") + GetStressString(St, W.F_b) + QStringLiteral(" MPa, ")
                      + eqnText(P.SteelData, 0));
        permissibleVerdict(Out, StressRatio(P, Axial, LC), QStringLiteral("Stress Ratio = "), QStringLiteral(" .. AXIAL FAILURE"));
        return;
    }
    const bool angle = T.SteelTypeMark == EA;
    // An angle can buckle about its weakest axis, so the smaller of the minimum radius and the
    // radius of the axis is quoted. With 19.5 and 30.1 it prints 19.5 and adds the note (r min).
    // The same is done for y below.
    if (angle)
        line(Out, QStringLiteral("For angles use rÈxÈ = ") + GetInertiaString(St, std::min(T.SD_Rmin, T.SD_Rxx))
                      + (T.SD_Rmin < T.SD_Rxx ? QStringLiteral(" (r min)") : QString()));
    // P.s2 and P.s3 hold the slenderness about x and y. A value of exactly 1.0 is taken as the
    // mark of a point at a support, and the text says so.
    line(Out, QStringLiteral("With lÈxÈ/rÈxÈ = ") + GetInertiaString(St, P.s2) + (P.s2 == 1.0 ? QStringLiteral(" (at support)") : QString())
                  + QStringLiteral(" and FÈocÈ = ") + GetStressString(St, W.F_c));
    line(Out, QStringLiteral("Gives FÈcxÈ = ") + GetStressString(St, W.F_p) + QStringLiteral(" MPa, ") + eqnText(P.SteelData, 4));
    if (angle)
        line(Out, QStringLiteral("For angles use rÈyÈ = ") + GetInertiaString(St, std::min(T.SD_Rmin, T.SD_ryy))
                      + (T.SD_Rmin < T.SD_ryy ? QStringLiteral(" (r min)") : QString()));
    // the buckling stress about y from that about x: Foc scales with 1/(l/r)^2;
    // with no slenderness about y there is none to print
    QString y = QStringLiteral("lÈyÈ/rÈyÈ = ") + GetInertiaString(St, P.s3) + (P.s3 == 1.0 ? QStringLiteral(" (at support)") : QString());
    // Example: a slenderness of 60 about x with a buckling stress of 500 MPa, and 120 about y,
    // gives 500 x 3600 / 14400 = 125 MPa. Twice the slenderness leaves a quarter of the stress.
    if (P.s3 != 0.0)
        y += QStringLiteral(" and FÈocÈ = ") + GetStressString(St, W.F_c * P.s2 * P.s2 / (P.s3 * P.s3));
    line(Out, y);
    line(Out, QStringLiteral("Gives FÈcyÈ = ") + GetStressString(St, W.F_sj) + QStringLiteral(" MPa, ") + eqnText(P.SteelData, 5));
    // One stored ratio covers both axes, hence the word Max in the label.
    permissibleVerdict(Out, StressRatio(P, Axial, LC), QStringLiteral("Max. Stress Ratio = "), QStringLiteral(" .. AXIAL FAILURE"));
}

// Permissible-stress shear. As in the axial block the stress record is used under other names:
// G_mod is printed as the applied shear stress and Y_mod as the allowable one. Over a support
// bearing a note takes the place of the verdict.
void ShowShearDetails(TSteelOut& Out, bool AtCriticalLocation, int LC, const PointRec& P)
{
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, P);
    if (LC < 1 || LC > 15)
        return;
    const TKelvraSystemData& St = Out.Settings;
    const WorkStressRec& W = P.AllowWS[LC];
    line(Out, QStringLiteral("Shear Area = ") + GetAreaString(St, P.SteelData ? P.SteelData->Shear_area : 0.0)
                  + QStringLiteral(" mm^2^"));
    line(Out, QStringLiteral("Applied Shear = ") + GetStressString(St, W.G_mod) + QStringLiteral(" MPa"));
    line(Out, QStringLiteral("Allowable Shear stress = ") + GetStressString(St, W.Y_mod) + QStringLiteral(" MPa, ")
                  + eqnText(P.SteelData, 6));
    if (P.ShearOverSupport)
        line(Out, QStringLiteral("Direct shear not checked as Applied loads are over support bearing"));
    else
        permissibleVerdict(Out, StressRatio(P, Shear, LC), QStringLiteral("Stress Ratio = "), QStringLiteral(" .. SHEAR FAILURE"));
}

// Permissible-stress bending. The applied stress is worked out here from the moment and the
// section modulus, whereas the allowable stress and the ratio in the verdict come from the point.
void ShowBendingDetails(TSteelOut& Out, int Axis, bool AtCriticalLocation, TSteelProp& SteelProp, double Mo, int LC,
                        const PointRec& P)
{
    if (LC < 1 || LC > 15)
        return;
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, P);
    const TKelvraSystemData& St = Out.Settings;
    const bool y = Axis == 2;
    const double Z = y ? SteelProp.GetSD_Zyy() : SteelProp.GetSD_Zxx();
    const int n = SteelProp.GetNumberOf();
    // Mo is in kN.m and Z in mm^3, so the factor 1e6 turns the result into MPa. Two sections with
    // Z = 100000 under 12 kN.m give 12e6 / 200000 = 60 MPa. A missing modulus gives 0 instead of a
    // division by zero.
    line(Out, QStringLiteral("Applied Bending Stress (") + (y ? QStringLiteral("Y-axis") : QStringLiteral("X-Axis"))
                  + QStringLiteral(") =") + GetStressString(St, std::abs(over(Mo * 1e6, n * Z))) + QStringLiteral("MPa"));
    // The equation code decides how much working is shown, and -1 stands for no record and matches
    // none of the cases below. The codes are positions in the shared equation text table, so a
    // reordering there has to be followed in the comparisons here.
    const int e = P.SteelData ? P.SteelData->EqnArray[1] : -1;
    if (P.SteelData && (e == 8 || e == 9)) {
        const TSteelProperties& E = *P.SteelData;
        line(Out, QStringLiteral("From Cl. 5.5 AS1250 :"));
        line(Out, QStringLiteral("KÈ1È = ") + dp(E.K1, 1) + QStringLiteral(", KÈ2È = ") + dp(E.K2, 1) + QStringLiteral(", A = ")
                      + dp(E.A, 2) + QStringLiteral(", B = ") + dp(E.B, 2) + QStringLiteral(", cÈ1È = ") + dp(E.C1, 2)
                      + QStringLiteral(" and cÈ2È = ") + dp(E.C2, 2));
        line(Out, QStringLiteral("Gives FÈobÈ = ") + GetStressString(St, E.Fob_) + QStringLiteral(" MPa, Eqn. 5.5 AS1250"));
    }
    if (P.SteelData && e == 11)
        line(Out, QStringLiteral("With bÈ1È/TÈ1È = ") + dp(P.SteelData->B1, 2));
    // The allowable stress with its equation is shown for codes 3 and 8 to 11. For other codes
    // just the verdict follows.
    if (e == 3 || (e >= 8 && e <= 11))
        line(Out, QStringLiteral("Allowable Bending stress = ") + GetStressString(St, P.AllowWS[LC].F_t) + QStringLiteral(" MPa, ")
                      + eqnText(P.SteelData, 1));
    permissibleVerdict(Out, StressRatio(P, Moment, LC), QStringLiteral("Stress Ratio = "), QStringLiteral(" .. BENDING FAILURE"));
}

// The location line is written out here and not through ShowCriticalLocation because it is
// underlined as well as bold. Style goes back to regular before the working starts. Equation code
// 13 adds the condition on the axial ratio in front of the sentence.
void ShowCombinedDetails(TSteelOut& Out, bool AtCriticalLocation, int LC, const PointRec& P)
{
    if (LC < 1 || LC > 15)
        return;
    style(Out.Canvas, false, true);
    line(Out, QStringLiteral("Combined Action Details"));
    if (AtCriticalLocation) {
        style(Out.Canvas, true, true);
        line(Out, QStringLiteral("Critical Location at ") + num(std::abs(P.dist)) + QStringLiteral("mm from the LHE"));
    }
    style(Out.Canvas, false);
    const int e = P.SteelData ? P.SteelData->EqnArray[9] : -1;
    line(Out, (e == 13 ? QStringLiteral("Since fÈacÈ/FÈacÈ < 0.15 then ") : QString()) + QStringLiteral("Check combined stresses to ")
                  + eqnText(P.SteelData, 9));
    permissibleVerdict(Out, StressRatio(P, Combined, LC), QStringLiteral("Stress Ratio = "), QStringLiteral(" .. COMBINED FAILURE"));
}

// Biaxial bending by permissible stress. It returns without a word if no ratio is stored, if there
// is no partner combination on the other axis, or if either axis has no point at this distance.
// The location line is held back until those tests have passed, so it cannot stand alone on the
// page.
void ShowBiaxialDetails(TSteelOut& Out, bool AtCriticalLocation, TKelvraCompCalcData& C, const TMemData& M, int LC,
                        const PointRec& P)
{
    if (StressRatio(P, BiAxial, LC) == 0.0)
        return;
    const PointList* xFirst = C.GetXPNstartLoc_(LC);
    if (!xFirst || xFirst->empty())
        return;
    const bool printingX = M.Axis != LA_Yaxis_;
    const int other = pairedCombination(C, printingX, LC);
    if (other == 0)
        return;
    const int bX = printingX ? LC : other;
    const int bY = printingX ? other : LC;
    const PointRec* xp = pointAtDist(C.GetXPNstartLoc_(bX), P.dist, false);
    const PointRec* yp = pointAtDist(C.GetYPNStartLoc_(bY), P.dist, false);
    if (!xp || !yp)
        return;
    if (AtCriticalLocation)
        ShowCriticalLocation(Out, P);
    line(Out, QStringLiteral("Check Bi-axial bending to AS1250 eqn. 8.3.3"));
    line(Out, QStringLiteral("fÈbcxÈ/FÈbcxÈ + fÈbcyÈ/FÈbcyÈ <= 1"));
    // The ratio is read from the X point under the X combination, also when the page is for Y. The
    // Y point has to exist for the check to make sense, but no value is taken from it.
    const double v = StressRatio(*xp, BiAxial, bX);
    const double a = Out.System.GetAllow_stress();
    const QString vs = GetStress_ratioString(Out.Settings, v);
    const QString as = GetStress_ratioString(Out.Settings, a);
    if (v <= a) {
        colour(Out, Green);
        line(Out, vs + QStringLiteral(" <= ") + as + QStringLiteral("  OK"));
    } else {
        colour(Out, Red);
        line(Out, vs + QStringLiteral(" > ") + as + QStringLiteral("  Failed"));
    }
    Out.Canvas.setFontColor(Qt::black);
}

// Entry point for one action at one location. It gathers the data of the printed axis, settles the
// location, prints the list of actions, and then passes the value found to the block for that
// action and design method. Missing data ends it early with nothing printed.
void DrawSteelActionDetails(KelvraResults2::TPageContext& Page, KXCanvas& Canvas, KXPdfDocument* PDF, ActType Kind,
                            int Support, PrintLocRec& Position)
{
    const KelvraResults2::TDetailedCalcsInput& In = Page.In;
    // LC is limited to 1 to 15 once for the blocks below, several of which index arrays with it
    // and do not test it again.
    if (!In.CalcData || !In.Settings || !In.SystemData || In.LC < 1 || In.LC > 15 || Kind > Notch)
        return;
    TKelvraCompCalcData& calc = *In.CalcData;
    // Axis 1 is X and any other value is treated as Y. The chain of choices below must turn the
    // same way throughout, or one axis would be checked with data of the other.
    const bool x = In.Axis == 1;
    const PointList* thisPoints = x ? calc.GetXPNstartLoc_(In.LC) : calc.GetYPNStartLoc_(In.LC);
    // OtherLC = 0 means there is no combination on the other axis, and the list of points then
    // stays null.
    const PointList* otherPoints =
        In.OtherLC != 0 ? (x ? calc.GetYPNStartLoc_(In.OtherLC) : calc.GetXPNstartLoc_(In.OtherLC)) : nullptr;
    TMemData* md = x ? calc.GetXPMDta() : calc.GetYPMDta();
    const TSteelData* sd = x ? calc.GetXPSDta() : calc.GetYPSDta();
    const TResData* res = x ? calc.GetXPRestraintData() : calc.GetYPRestraintData();
    const TDynamicLoadData* thisLoads = x ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    const TDynamicLoadData* otherLoads = x ? calc.GetYDynamicLoadData().get() : calc.GetXDynamicLoadData().get();
    const CritRec* crit = x ? calc.GetXTDes_CritResults() : calc.GetYTDes_CritResults();
    const ContSpanRec* spans = calc.GetPcontSpans_(In.LC);
    // The member data, section data, loads and spans are needed throughout. Restraints, critical
    // results and the other axis's loads may be missing, and are dealt with where they are used.
    if (!md || !sd || !thisLoads || !spans)
        return;
    const PointRec* location = Page.Location;
    const PointRec* otherLocation = Page.OtherLocation;
    // At the critical location the point handed in by the page is replaced by the one found for
    // this action. Without critical results the page's own point is kept.
    if (In.AtCriticalLocation && crit)
        location = KelvraCompTimberResults::FindCriticialLoc(thisPoints, otherPoints, *crit, otherLocation, Kind);
    if (!location)
        return;
    TSteelOut out{Canvas, PDF, Position, *In.Settings, *In.SystemData, In.PrintColour};
    double value = 0.0;
    // Besides printing the list of actions, this returns the action value that the axial, bending
    // and deflection blocks need. The four kinds left out do not depend on one single action, so
    // value stays 0 for them.
    if (!(Kind == BiAxial || Kind == Dynamic || Kind == Combined || Kind == LatBearing))
        value = KelvraCompTimberResults::DrawActionsList(Canvas, PDF, Position, *In.Settings, Page.HeadingPrinted, otherLoads,
                                                         *thisLoads, false, true, *spans, *md, In.Device, 1.0, otherLocation,
                                                         location, In.OtherLC, In.LC, Kind, 1);
    Position.tab = 0;
    // With no action there is nothing to check. One line height is added so that the next text
    // keeps its distance, and the working is skipped. A zero in the other kinds does not stop
    // them, because theirs is not an action value.
    if (value == 0.0 && (Kind == Axial || Kind == Shear || Kind == Moment || Kind == Deflect)) {
        Position.TopY += GetMyTextHeight(Canvas, QStringLiteral("H"));
        return;
    }
    // the blocks take their own copy of the design values
    const VariablesArray design = calc.RazadoDozOesignVals;
    // Stands in for a missing restraint record, so the axial block can always take a reference.
    const TResData noRestraints;
    const TResData& R = res ? *res : noRestraints;
    PointRec& P = const_cast<PointRec&>(*location);
    const bool crit0 = In.AtCriticalLocation;
    auto deflection = [&] {
        // Cont_span is read for span numbers 1 to 9; for a point outside that range a span of 0 is
        // passed on.
        const double span = P.SN >= 1 && P.SN <= 9 ? spans->Cont_span[P.SN] : 0.0;
        KelvraCompTimberResults::DeflectionDetails(Canvas, PDF, Position, *In.Settings, crit0, design, *spans, *thisLoads,
                                                   value, *md, P, span, In.LC);
    };
    auto dynamics = [&] {
        KelvraCompTimberResults::DrawDynamicDetails(Canvas, PDF, Position, *In.Settings, *In.SystemData, *In.Member, *md,
                                                    *spans);
    };
    auto reaction = [&]() -> const TReactionRec* {
        bool error = false;
        return NewKelvraApld::GetReactionPtr(calc.Engine, Support, false, false, error, md->Axis);
    };
    // The combined and biaxial checks need the axial force at the point, but the action list was
    // not run for them and value is 0. It is therefore totalled here for the same combination.
    auto axialHere = [&](const TDynamicLoadData& loads) {
        bool error = false;
        return CombinationTotals::GetTotalAtPt(Axial, In.LC, false, error, *md, md->Moisture_, md->UseLS_, P, loads,
                                               loads.GetNumOfBaseLoadCases(), 1);
    };
    // One flag on the member chooses the design method for all kinds. The limit-state blocks read
    // the AS 4100 record of the point, the others its SteelData, so the flag has to match the
    // method the point was designed with.
    if (md->UseLS_) {
        switch (Kind) {
        case Axial: ShowLSAxialDetails(out, design, *thisLoads, crit0, *md, In.LC, R, *sd, value, P); break;
        case Shear: ShowLSShearDetails(out, design, *thisLoads, crit0, *md, In.LC, *sd, P); break;
        case Moment: ShowLSMomentDetails(out, In.Axis == 1 ? 1 : 2, design, *thisLoads, crit0, *md, In.LC, *sd, P); break;
        case Deflect: deflection(); break;
        case Combined: {
            // The combined check takes its axial force from the X loads whichever axis is printed,
            // and prints nothing if there are none. The biaxial check uses the loads of the
            // printed axis instead.
            const TDynamicLoadData* xLoads = calc.GetXDynamicLoadData().get();
            if (xLoads)
                ShowLSCombinedDetails(out, crit0, axialHere(*xLoads), *md, *sd, In.LC, P);
            break;
        }
        case BiAxial:
            // the axial force at the location for the combination: a member in
            // compression is checked for it, not for bending alone
            ShowLSBiaxialDetails(out, crit0, axialHere(*thisLoads), calc, In.Axis == 1 ? 1 : 2, *md, *sd, In.LC,
                                 otherLocation, location);
            break;
        case Dynamic: dynamics(); break;
        case LatBearing: ShowLSSupportDetails(out, *sd, *md, Support, In.LC, P, reaction()); break;
        default: break;
        }
    } else if (sd->SteelTypeMark == PR) {
        // For PR sections outside limit-state design this one line is the whole output, with 0
        // where the point has no steel record.
        line(out, QStringLiteral("Moment Co-efficient, CÈmÈ = ") + dp(P.SteelData ? P.SteelData->Cm : 0.0, 2));
    } else {
        switch (Kind) {
        case Axial: ShowAxialDetails(out, crit0, *sd, value, In.LC, P); break;
        case Shear: ShowShearDetails(out, crit0, In.LC, P); break;
        case Moment:
            if (In.SteelProp)
                ShowBendingDetails(out, In.Axis == 1 ? 1 : 2, crit0, *In.SteelProp, value, In.LC, P);
            break;
        case Deflect: deflection(); break;
        case Combined: ShowCombinedDetails(out, crit0, In.LC, P); break;
        case BiAxial: ShowBiaxialDetails(out, crit0, calc, *md, In.LC, P); break;
        case Dynamic: dynamics(); break;
        case LatBearing: ShowSupportDetails(out, *md, Support, In.LC, reaction()); break;
        default: break;
        }
    }
    GotoTxy(Canvas, Position, QString());
}

// Translates catalogue dimensions into the numbered Dim fields of a drawing block. The same field
// means different things for different types, for example Dim1 is the depth of a UB but the flange
// thickness of an RHS, so each case must keep the order its shape is drawn from. Width is the
// spacing for sections drawn side by side; cases that do not set it leave the caller's value
// alone.
void SetBI(const SECT_DATA& D, SteelType Type, double& Width, SectBlockRec& Rec)
{
    // Clears what an earlier call may have left, so dimensions a shape does not use are back at
    // their defaults. Type is set at the very end, and therefore just for shapes that have a case
    // here.
    Rec = SectBlockRec{};
    // Keeps a fixed size unless the metal is thinner than it, and then uses half the thickness.
    // With 5.0, a thickness of 8 gives 5 and a thickness of 4 gives 2, so the result stays below
    // or equal to the thickness.
    auto halved = [](double constant, double t) { return t < constant ? t / 2 : constant; };
    // The spacing is cut down to a whole number, so 149.9 becomes 149. The dimensions themselves
    // keep their fractions.
    auto whole = [](double v) { return double(RealToInt::truncToInt(v)); };
    switch (Type) {
    case EA:
        Rec.Dim1 = D.SD_depth;
        Rec.Dim2 = D.SD_Flange_thk;
        Rec.Dim3 = halved(5.0, D.SD_Flange_thk);
        Rec.Dim4 = halved(3.0, D.SD_Flange_thk);
        Width = whole(D.SD_depth);
        break;
    case UB:
    case UC:
    case TFB:
        Rec.Dim1 = D.SD_depth;
        Rec.Dim2 = D.SD_width;
        Rec.Dim3 = D.SD_Flange_thk;
        Rec.Dim4 = D.SD_Web_thk;
        Rec.Dim5 = 5.0;
        Rec.Dim6 = 0.0;
        Rec.Dim7 = Type == TFB ? 85.0 : 90.0;
        Width = whole(D.SD_width);
        break;
    case CH:
        Rec.Dim1 = D.SD_depth;
        Rec.Dim2 = D.SD_width;
        Rec.Dim3 = D.SD_Web_thk;
        Rec.Dim4 = D.SD_Flange_thk;
        Width = whole(D.SD_width);
        break;
    case CHS:
        Rec.Dim1 = D.SD_depth;
        Rec.Dim2 = D.SD_Web_thk;
        Width = whole(D.SD_depth);
        break;
    case PR:
        Rec.Dim1 = D.SD_Flange_thk;
        Rec.Dim2 = D.SD_depth;
        Rec.Dim3 = D.SD_width;
        Rec.Dim4 = D.SD_width;
        Rec.Dim6 = 15.0;
        // Z sections share the PR type and are told apart by the first letter of their name, in
        // either case. Renaming such a section changes how it is drawn.
        Rec.Dim7 = D.SD_name.startsWith(u'Z', Qt::CaseInsensitive) ? 1.0 : 0.0;
        Width = D.SD_width;
        break;
    case RHS:
        Rec.Dim1 = D.SD_Flange_thk;
        Rec.Dim2 = D.SD_width;
        Rec.Dim3 = D.SD_depth;
        Width = whole(D.SD_width);
        break;
    case SHS:
        Rec.Dim1 = D.SD_Flange_thk;
        Rec.Dim2 = D.SD_depth;
        Width = whole(D.SD_depth);
        break;
    case IT:
        Rec.Dim1 = D.SD_depth;
        Rec.Dim2 = D.SD_width;
        Rec.Dim3 = D.SD_Flange_thk;
        Rec.Dim4 = D.SD_Web_thk;
        Rec.Dim5 = 7.0;
        Rec.Dim6 = 3.0;
        Rec.Dim7 = 90.0;
        Width = whole(D.SD_width);
        break;
    case UA:
        Rec.Dim1 = D.SD_width;
        Rec.Dim2 = D.SD_depth;
        Rec.Dim3 = D.SD_Flange_thk;
        Rec.Dim4 = halved(5.0, D.SD_Flange_thk);
        Rec.Dim5 = halved(2.0, D.SD_Flange_thk);
        Width = whole(D.SD_width);
        break;
    case MSF:
        Rec.Dim1 = D.SD_depth;
        Rec.Dim2 = D.SD_width;
        break;
    case LSB:
        Rec.Dim1 = D.SD_Flange_thk;
        Rec.Dim2 = D.SD_Web_thk;
        Rec.Dim3 = D.SD_width;
        Rec.Dim4 = D.SD_depth;
        Width = whole(D.SD_width);
        break;
    case TH:
        Rec.Dim1 = D.SD_Flange_thk;
        Rec.Dim2 = D.SD_depth;
        Rec.Dim3 = D.SD_width;
        Rec.Dim4 = D.SD_d;
        Rec.Dim5 = D.sp1;
        Rec.Dim6 = D.SD_depth / 20;
        break;
    default:
        return; // SP, NotDef: the record stays zero
    }
    Rec.Type = Type;
}

namespace {

// Where the blocks of a drawing go: the DXF canvas's document under one
// outer block, or a document of its own drawn onto the canvas.
class SectionDrawing {
public:
    // Sets up one of two targets. With a DXF canvas the blocks go into its document, gathered
    // under one outer block; without one they go into m_own, which is later drawn through the
    // painter. Use it in the order construct, AddBlock as often as needed, then finish.
    SectionDrawing(KXCanvas* canvas, TDXFCanvas* dxfCanvas, KXPdfDocument* pdf, const QRect& rect, double rotation,
                   const QString& outerName)
        : m_dxfCanvas(dxfCanvas), m_rotation(rotation)
    {
        // m_doc may point at the member m_own, so an object of this class must stay where it was
        // made; a copy would point into the original.
        m_doc = dxfCanvas ? &dxfCanvas->DXF() : &m_own;
        PrintLocRec r;
        r.TopX = rect.left();
        r.TopY = rect.top();
        r.BotX = rect.right();
        r.BotY = rect.bottom();
        auto* painterCanvas = dynamic_cast<KXPainterCanvas*>(canvas);
        // The window is set up just for a painter canvas with an active painter. Otherwise m_own
        // has no target window, and finish() draws nothing.
        if (!dxfCanvas && painterCanvas && painterCanvas->painter())
            m_own.SetWindowInfo(painterCanvas->painter(), pdf != nullptr, r, 1.0, true, -1, QColor(0xFF, 0xFF, 0xFF));
        if (dxfCanvas) {
            // The block is handed over to the document, so the pointer kept for later is read back
            // from the end of the document's block list.
            auto outer = std::make_unique<TDXFBlockObj>(m_doc, outerName);
            m_doc->insertBlock(outer, true);
            m_outer = m_doc->blocks().back().get();
        }
        m_bounds = r;
    }

    // Defines the block in the document and then places one insert of it at x, y. The shape
    // functions may give no block, and that is passed over quietly, so callers need no test. If
    // the document refuses the block no insert is made, as it would refer to a definition that is
    // not there.
    void AddBlock(std::unique_ptr<TDXFBlockObj> block, double x, double y)
    {
        if (!block)
            return;
        if (!m_doc->insertBlock(block, true))
            return;
        TDXFBlockObj* entered = m_doc->blocks().back().get();
        // The name is taken from the stored block and not from the caller, so the insert refers to
        // the block as the document knows it.
        m_last = entered->getBlockName();
        TDXFBlockObj* into = m_outer ? m_outer : m_doc->entityBlock;
        // The rotation is given to each insert and is the same for the whole drawing.
        into->addEntity(TDXFInsertObj::CreateInsert(m_doc, valueToXYZ(x, y, 0), m_last, m_last, m_rotation));
    }

    // Nothing shows until this runs, so it has to come after the last AddBlock. For DXF the outer
    // block is fitted to the bounds with a rotation of 0, because the inserts inside it are
    // already turned. An outer block with nothing in it is removed, so that no empty definition
    // stays in the document.
    void finish()
    {
        if (m_dxfCanvas) {
            if (m_outer && m_outer->getNumItems() > 0)
                m_dxfCanvas->InsertBlockWithBounds(m_bounds, m_outer->getBlockName(), m_outer->getBlockName(), 0.0);
            else if (m_outer)
                m_doc->removeBlock(m_outer);
            return;
        }
        if (m_own.destWindow)
            m_own.draw();
    }

private:
    TDXFCanvas* m_dxfCanvas;
    double m_rotation;
    TDXF m_own;
    TDXF* m_doc = nullptr;
    // Owned by the document's block list, not by this class; null when drawing to a painter.
    TDXFBlockObj* m_outer = nullptr;
    QString m_last;
    PrintLocRec m_bounds;
};

// Row 3 holds the width and row 4 the depth of extra plate i. A width of 500 and depths from 500
// up count as no plate: 100 x 10 is drawn and 600 x 10 as well, but 500 x 10 and 100 x 500 are
// not. Sizes below 1 are empty slots.
bool plateExists(const TSteelRecord& s, int i)
{
    const int w = s.AdditionalSect[3][i];
    const int d = s.AdditionalSect[4][i];
    return w >= 1 && w != 500 && d >= 1 && d < 500;
}

} // namespace

// Draws the main sections, then up to four extra plates, up to four extra steel sections and, if
// asked for, the neutral axis. While the extras are placed, left and right are widened to cover
// them, because the neutral axis line is sized from them; it therefore has to come last.
bool DrawSteelCrossSection(KXCanvas* Canvas, TDXFCanvas* DXFCanvas, KXPdfDocument* PDF, double Rotation,
                           bool NeutralAxis, const QString& Prefix, const QString& DataFolder,
                           const TKelvracompData& Member, TSteelProp& SteelProp, const QRect& Rect)
{
    const double angle = -Rotation;
    SectionDrawing out(Canvas, DXFCanvas, PDF, Rect, angle, u'_' + Prefix);
    SectBlockRec rec;
    double w = 0.0;
    // Also returns w, the distance from one main section to the next.
    SetBI(SteelProp.GetSectProps(), SteelProp.GetCurrentSteelTypeMark(), w, rec);
    double right = SteelProp.GetSD_width();
    double left = 0.0;
    const int n = SteelProp.GetNumberOf();
    // Two sections with the flip option are drawn back to back; any other number stands in a row.
    const bool backToBack = n == 2 && SteelProp.GetFlip();
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        const QString name = u'_' + Prefix + u'_' + QString::number(i);
        // In a row, section i starts at (i - 1) times w: three sections with w = 100 start at 0,
        // 100 and 200. Back to back, the first is mirrored and both start at 0, so they spread out
        // to either side of that line.
        if (!backToBack) {
            out.AddBlock(DXFBeam16::createSteelBeamBlock(rec, 1, name, false), k * w, 0);
            ++k;
        } else if (i == 1) {
            out.AddBlock(DXFBeam16::createSteelBeamBlock(rec, -1, name, false), 0, 0);
            k = 1;
        } else {
            --k;
            out.AddBlock(DXFBeam16::createSteelBeamBlock(rec, 1, name, false), k * w, 0);
            k = 1;
        }
    }
    const TSteelRecord& s = Member.GetBeamDataRecord().SteelRecord;
    for (int i = 1; i <= 4; ++i) {
        if (!plateExists(s, i))
            continue;
        // A plate is drawn as an MSF block, with the depth in Dim1 and the width in Dim2, the same
        // order SetBI uses for that type. Rows 1 and 2 hold its position.
        SectBlockRec plate;
        plate.Type = MSF;
        plate.Dim1 = s.AdditionalSect[4][i];
        plate.Dim2 = s.AdditionalSect[3][i];
        const double px = s.AdditionalSect[1][i];
        out.AddBlock(DXFBeam16::createSteelBeamBlock(plate, 1, Prefix + QStringLiteral("MSF") + QString::number(i), false), px,
                     s.AdditionalSect[2][i]);
        left = std::min(left, px);
        right = std::max(right, px + s.AdditionalSect[3][i]);
    }
    for (int i = 1; i <= 4; ++i) {
        const SteelSect& a = s.AdditionalSteelSect[i];
        if (a.SectionName.isEmpty() || a.SectSize.isEmpty())
            continue;
        const SECT_DATA props = KelvraCompSteel::GetSteelSizeProperties(DataFolder, a.SectionName, a.SectSize);
        // A zero area means the lookup gave no usable size for these names, and the slot is
        // skipped.
        if (props.SD_csa == 0.0)
            continue;
        const bool flipped = a.Flip == 1;
        SectBlockRec add;
        double aw = 0.0;
        SetBI(props, KelvraCompSteel::GetSteelTypeMark(DataFolder, a.SectionName), aw, add);
        out.AddBlock(DXFBeam16::createSteelBeamBlock(add, flipped ? -1 : 1, Prefix + QStringLiteral("Add_Sect") + QString::number(i),
                                                     a.RotateXAxis == 1),
                     a.X, a.Y);
        // A mirrored section lies to the left of its insertion point. With X = 100 and a width of
        // 75 it covers 25 to 100, while unmirrored it would cover 100 to 175.
        if (flipped) {
            left = std::min(left, a.X - props.SD_width);
            right = std::max(right, double(a.X));
        } else {
            left = std::min(left, double(a.X));
            right = std::max(right, a.X + props.SD_width);
        }
    }
    // The line sticks out 10 on either side. For extents 0 to 150 it is 170 long and starts at
    // -10, so it ends at 160.
    if (NeutralAxis)
        out.AddBlock(DXFBeam16::CreateNeutralAxis(std::abs(right - left) + 20, SteelProp.GetNeutralAxis()), left - 10, 0);
    out.finish();
    return true;
}

// The plain version for one catalogue section: no rotation, no extras and no neutral axis, but the
// same route through SetBI and SectionDrawing.
bool DrawSingleSteelCrossSection(KXCanvas* Canvas, TDXFCanvas* DXFCanvas, SteelType Type, const SECT_DATA& Props,
                                 const QRect& Rect, KXPdfDocument* PDF)
{
    SectionDrawing out(Canvas, DXFCanvas, PDF, Rect, 0.0, QStringLiteral("_test"));
    SectBlockRec rec;
    double w = 0.0;
    SetBI(Props, Type, w, rec);
    out.AddBlock(DXFBeam16::createSteelBeamBlock(rec, 1, QStringLiteral("_test_1"), false), 0, 0);
    out.finish();
    return true;
}

// Puts the cross section at the left and two columns of section properties to its right, then
// moves Position below whichever reaches further down. Position itself is the result, while p is a
// separate cursor for the text beside the drawing.
void DisplaySteelSectionNotes(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                              const TKelvraSystemData& St, const QString& DataFolder, TSteelProp& SP,
                              const TKelvracompData& Member, PrintLocRec& Position, const KelvraResults2::TMemberPages* Pages)
{
    // Keeps the starting corner. Both the drawing box and the text are placed from it, so it must
    // be taken before Position is changed.
    PrintLocRec block = Position;
    Position.BotY = 0;
    const int dpi = Canvas.logicalDpiY();
    // The box is given in nominal units and scaled by the resolution of the canvas, so it keeps
    // its size between screen and printer.
    const QRect box(QPoint(block.TopX, block.TopY), QPoint(block.TopX + NewKelvraGraf::SetPixelValue(200, dpi),
                                                           block.TopY + NewKelvraGraf::SetPixelValue(350, dpi)));
    QString file;
    // Without a file name file stays empty, and the drawing call gets no picture of the section.
    if (!Member.GetXSectFName().trimmed().isEmpty())
        SuitePaths::resolveInside(Member.GetXSectPath(), Member.GetXSectFName(), &file);
    KelvraResults2::DrawMemberXSection(MaterialCodeType, Canvas, Member, &SP, nullptr, file, DataFolder, box, u'P',
                                       Member.Getmat(), PDF, Pages);
    const int x0 = box.right() + RealToInt::truncToInt(GetMyTextWidth(Canvas, QStringLiteral("W")) / 2.0);
    PrintLocRec drawn = block;
    // The full box is reserved even where the section fills less of it, which keeps the text from
    // moving into its space.
    drawn.BotX = std::max(drawn.BotX, box.right());
    drawn.BotY = std::max(drawn.BotY, box.bottom());
    KelvraCompTimberResults::UpDateDisplayRect(Position, drawn);
    PrintLocRec p;
    p.TopX = x0 + 5;
    p.TopY = block.TopY;
    // a fresh font selection makes the canvas take new metrics
    QFont f = Canvas.font();
    const QString family = f.family();
    f.setFamily(family == u"Arial" ? QStringLiteral("System") : QStringLiteral("Arial"));
    Canvas.setFont(f);
    f.setFamily(family);
    Canvas.setFont(f);
    GotoTxy(Canvas, p, QStringLiteral("Section Properties"));
    QString size;
    KelvraResults1::SetSizeString(MaterialCodeType, Member.GetBeamDataRecord(), DataFolder, size);
    style(Canvas, true);
    GotoTxy(Canvas, p, size);
    // The section name can be wider than the property lines. Its right edge is kept aside and BotX
    // cleared, so that the second column is placed by the property lines alone; the wider of the
    // two comes back at the end.
    const int botX = p.BotX;
    p.BotX = 0;
    style(Canvas, false);
    GotoTxy(Canvas, p, QStringLiteral("Section Properties"));
    // Both columns start at this height, so that matching properties about x and y stand side by
    // side.
    const int columnTop = p.TopY;
    const int n = SP.GetNumberOf();
    const bool cold = IsColdFormed(SP.GetCurrentSteelTypeMark());
    // Areas, inertias and moduli grow with the number of sections and are multiplied by n. The
    // radii are not, since inertia and area grow together and their quotient stays the same. J and
    // Iw are printed for one section.
    GotoTxy(Canvas, p, QStringLiteral("CSA = ") + GetAreaString(St, n * SP.GetSD_csa()) + QStringLiteral(" mm^2^"), QStringLiteral("|="));
    // The divisor and the power of ten in the text belong together: two sections of 15200000 mm^4
    // print as 30.4 with x10^6.
    GotoTxy(Canvas, p, QStringLiteral("Ixx = ") + GetInertiaString(St, n * SP.GetSD_Ixx() / 1e6) + QStringLiteral("x10^6^ mm^4^"),
            QStringLiteral("="));
    GotoTxy(Canvas, p, QStringLiteral("Zxx = ") + GetInertiaString(St, n * SP.GetSD_Zxx() / 1000) + QStringLiteral("x10^3^ mm^3^"),
            QStringLiteral("="));
    // Cold-formed sections have no plastic modulus line, but a blank one is printed to keep the
    // rows of both columns level.
    if (cold)
        GotoTxy(Canvas, p, QStringLiteral(" "), QStringLiteral("="));
    else
        GotoTxy(Canvas, p, QStringLiteral("Sxx = ") + GetInertiaString(St, n * SP.GetSD_Sxx() / 1000) + QStringLiteral("x10^3^ mm^3^"),
                QStringLiteral("="));
    GotoTxy(Canvas, p, QStringLiteral("Rxx = ") + GetDistanceString(St, SP.GetSD_Rxx()) + QStringLiteral(" mm"), QStringLiteral("="));
    // the torsion constant is a fourth power of length, the warping constant a sixth
    GotoTxy(Canvas, p, QStringLiteral("J = ") + GetInertiaString(St, SP.GetSD_Jxy() / 1000) + QStringLiteral("x10^3^ mm^4^"),
            QStringLiteral("="));
    GotoTxy(Canvas, p, QStringLiteral("Iw = ") + GetInertiaString(St, SP.GetSD_Iw() / 1e9) + QStringLiteral("x10^9^ mm^6^"),
            QStringLiteral("="));
    // The first column is the longer one, seven lines against six, so its lower end is kept to
    // place what follows under both.
    const int firstX = p.TopX;
    const int firstBot = p.BotY;
    p.BotY = 0;
    p.TopY = columnTop;
    // The second column starts seven letter widths right of the first, measured from the BotX that
    // the property lines have just set.
    p.TopX = p.BotX + 7 * GetMyTextWidth(Canvas, QStringLiteral("H"));
    GotoTxy(Canvas, p, QStringLiteral("E = ") + GetStressString(St, SP.Getsd_ymod()) + QStringLiteral(" MPa"), QStringLiteral("|="));
    GotoTxy(Canvas, p, QStringLiteral("Iyy = ") + GetInertiaString(St, n * SP.GetSD_Iyy() / 1e6) + QStringLiteral("x10^6^ mm^4^"),
            QStringLiteral("="));
    // Cold-formed sections may differ to the left and right of the y axis, so the two side moduli
    // take the places of Zyy and Syy.
    GotoTxy(Canvas, p,
            (cold ? QStringLiteral("ZyyL = ") + GetInertiaString(St, n * SP.GetSD_ZyyL() / 1000)
                  : QStringLiteral("Zyy = ") + GetInertiaString(St, n * SP.GetSD_Zyy() / 1000))
                + QStringLiteral("x10^3^ mm^3^"),
            QStringLiteral("="));
    GotoTxy(Canvas, p,
            (cold ? QStringLiteral("ZyyR = ") + GetInertiaString(St, n * SP.GetSD_ZyyR() / 1000)
                  : QStringLiteral("Syy = ") + GetInertiaString(St, n * SP.GetSD_Syy() / 1000))
                + QStringLiteral("x10^3^ mm^3^"),
            QStringLiteral("="));
    GotoTxy(Canvas, p, QStringLiteral("Ryy = ") + GetDistanceString(St, SP.GetSD_ryy()) + QStringLiteral(" mm"), QStringLiteral("="));
    GotoTxy(Canvas, p, QStringLiteral("Fy = ") + GetStressString(St, SP.GetGradeValues()) + QStringLiteral(" MPa"), QStringLiteral("="));
    p.TopX = firstX;
    p.TopY = firstBot;
    p.BotY = 0;
    // Brings back the right edge of the section name if it was the widest item, so the display
    // area covers it.
    p.BotX = std::max(botX, p.BotX);
    PrintLocRec end = p;
    end.BotY = std::max(firstBot, end.TopY);
    KelvraCompTimberResults::UpDateDisplayRect(Position, end);
    // Position moves down just if the block reached lower than it already was, so later text
    // clears both the drawing and the columns.
    Position.TopY = std::max(Position.TopY, Position.BotY);
}

// Connects this steel code to the page code through function pointers, so the pages can call it
// without including it. The two lambdas unpack the page structure and do nothing if a needed
// pointer is missing.
void FillMemberPages(KelvraResults2::TMemberPages& Pages)
{
    Pages.DrawSteelActionDetails = &DrawSteelActionDetails;
    Pages.DisplaySteelSectionNotes = [](KelvraResults2::TPageContext& page, PrintLocRec& at) {
        const KelvraResults2::TDetailedCalcsInput& in = page.In;
        if (!in.SteelProp || !in.Member || !in.Settings)
            return;
        DisplaySteelSectionNotes(in.MaterialCodeType, *page.Canvas, page.PDF, *in.Settings, in.DataFolder, *in.SteelProp,
                                 *in.Member, at, in.Pages);
    };
    Pages.DrawSteelCrossSection = [](const KelvraResults2::TSectionDrawing& d) {
        if (!d.Canvas || !d.SteelProp || !d.Member)
            return;
        // This route draws on the canvas alone, with no DXF target and no neutral axis. The cast
        // is needed because DrawSteelCrossSection takes the section properties as non-const.
        DrawSteelCrossSection(d.Canvas, nullptr, d.PDF, d.Member->GetBeamDataRecord().MemberRotation, false,
                              d.Member->GetBM_Mark(), d.DataFolder, *d.Member, const_cast<TSteelProp&>(*d.SteelProp),
                              d.Rect);
    };
}

} // namespace KelvraCompSteelResults
