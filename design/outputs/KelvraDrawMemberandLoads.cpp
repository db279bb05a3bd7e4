/*
 * Draws a loaded member and its action diagrams: the beam elevation with supports and dimensions,
 * the loads of one combination stacked above it, and the axial, shear, moment or deflection curve
 * along its length. PlotLoads gathers the calculation's data for one axis, calls DrawMember, then
 * passes the result to DrawLoads, which sends each load to a point, moment or distributed drawer.
 * TDrawMemberState carries the shared geometry, so DrawMember must run first: it sets the left
 * edge, scale and text height that the load drawers read. Gplot_vals works apart from that, with
 * its own scales, and turns its points for pitch through RotatePoint.
 */
#include "design/outputs/KelvraDrawMemberandLoads.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraResults1.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using RealToInt::roundHalfEvenToInt;
using RealToInt::truncToInt;

namespace KelvraDrawMemberandLoads {

namespace {

constexpr double Pi = 3.14159265358979323846;
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);

int rnd(double v)
{
    return roundHalfEvenToInt(v);
}

int trc(double v)
{
    return truncToInt(v);
}

// Width -1 keeps the pen's present width, but the style is always written. A call that gives only
// a colour therefore also turns a dashed pen back to solid.
void setPen(KXCanvas& c, const QColor& colour, int width = -1, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p = c.pen();
    p.setColor(colour);
    if (width >= 0)
        p.setWidth(width);
    p.setStyle(style);
    c.setPen(p);
}

int penWidthOf(const KXCanvas& c, int thickness)
{
    return NewKelvraGraf::SetPixelValue(thickness, c.logicalDpiY());
}

QColor lineColour(const KelvraCompLineSetupDataClass::TPrinterLineSetup& l)
{
    return KXFontMap::toQColor(l.Color);
}

void line(KXCanvas& c, QPoint a, QPoint b)
{
    Gplot_line(c, a, b);
}

// Hands over the index of the last point, not the number of points: four corners pass 3. Colour,
// width and style come from the canvas pen, so the pen must be set before the call.
void polygon(KXCanvas& c, const QVector<QPoint>& pts)
{
    const QPen pen = c.pen();
    NewKelvraGraf::DrawPolygon(c, static_cast<int>(pts.size()) - 1, pts.constData(), pen.color(), pen.width(),
                               pen.style());
}

void text(KXCanvas& c, int x, int y, const QString& t)
{
    NewKelvraGraf::ShowText(c, x, y, t);
}

// Without settings the value is printed as a plain number, so the drawing still works for callers
// that have no system data. The force and moment helpers fall back in the same way.
QString distance(const TKelvraSystemData* S, double v)
{
    return S ? Kelvracompsystemdatadlg::GetDistanceString(*S, v) : Real_to_str(v, 0.0, 0, 0);
}

QString force(const TKelvraSystemData* S, double v)
{
    return S ? Kelvracompsystemdatadlg::GetForceString(*S, v) : Real_to_str(v, 0.0, 2, 2);
}

QString moment(const TKelvraSystemData* S, double v)
{
    return S ? Kelvracompsystemdatadlg::GetMomentString(*S, v) : Real_to_str(v, 0.0, 2, 2);
}

// Runs of blanks give no empty words, so "0  600" yields two positions and not a third one that
// would be read as a number.
QStringList locationWords(const QString& t)
{
    return t.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Fills in the starting corner only; the other fields stay as PrintLocRec itself sets them up.
PrintLocRec CreateOutRect(int X, int Y)
{
    PrintLocRec r;
    r.TopX = X;
    r.TopY = Y;
    return r;
}

// Steps C along a direction raised by A and B across it, on a canvas where y grows downwards. With
// A zero, C goes right and B goes down, so a negative B climbs. At 30 degrees, C = 100 and B = 0
// move the point 87 right and 50 up. The result is rounded to whole pixels, so make one combined
// move rather than several small ones.
void Move(QPoint& P, double A, double B, double C)
{
    P = QPoint(rnd(P.x() + C * std::cos(A) + B * std::sin(A)), rnd(P.y() - C * std::sin(A) + B * std::cos(A)));
}

void MovePt(QPoint& P, double A, double B, double C)
{
    Move(P, A, B, C);
}

// Turns P about Centre. Because y grows downwards, a positive A turns clockwise on the canvas:
// (10, 0) about (0, 0) by Pi/2 becomes (0, 10), below the centre. This is the opposite sense to
// Move, where a positive angle rises, so a shape that is to follow the member's slope is turned by
// -theta.
void RotatePt(QPoint Centre, QPoint& P, double A)
{
    if (A == 0.0)
        return;
    const double dx = P.x() - Centre.x();
    const double dy = P.y() - Centre.y();
    const double r = std::hypot(dx, dy);
    const double phi = A + std::atan2(static_cast<double>(trc(dy)), static_cast<double>(trc(dx)));
    P = QPoint(Centre.x() + rnd(r * std::cos(phi)), Centre.y() + rnd(r * std::sin(phi)));
}

void Gplot_line(KXCanvas& Canvas, QPoint P1, QPoint P2)
{
    const QPen pen = Canvas.pen();
    NewKelvraGraf::DrawLine(Canvas, P1, P2, pen.color(), pen.width(), pen.style());
}

// The shape is laid out for a support seen from below, A = Pi/2, and turned by the difference, so
// at that angle nothing moves. The brush is borrowed for the hatching and put back at the end.
void DrawFixedSupport(KXCanvas& Canvas, QPoint P, double A, int W, int H)
{
    const int c = P.x() - W / 2;
    const int d = P.y() - H / 2;
    QVector<QPoint> outline = {QPoint(c, d), QPoint(c + H / 2, d), QPoint(c + H / 2, d - H / 2),
                               QPoint(c + H / 2 - W, d - H / 2)};
    for (QPoint& q : outline)
        RotatePt(P, q, A - Pi / 2);
    polygon(Canvas, outline);
    QPoint a(P.x() - W, P.y());
    QPoint b(P.x() + W, P.y() - H / 2);
    RotatePt(P, a, A - Pi / 2);
    RotatePt(P, b, A - Pi / 2);
    const Qt::BrushStyle style = Canvas.brushStyle();
    const QColor colour = Canvas.brushColor();
    Canvas.setBrushStyle(Qt::BDiagPattern);
    Canvas.setBrushColor(Canvas.pen().color());
    // Turning can swap the two corners, so the rectangle is put in order before its sides are
    // read.
    const QRect r = QRect(a, b).normalized();
    Canvas.rectangle(r.left(), r.top(), r.right(), r.bottom());
    Canvas.setBrushStyle(style);
    Canvas.setBrushColor(colour);
}

void DrawArrow(KXCanvas& Canvas, QPoint P, double A, int W, int H, int S, int T)
{
    NewKelvraGraf::DrawArrow(Canvas, P.x(), P.y(), A, W, H, S, T);
}

// Fixes the scale first, then draws the outline, section lines, restraints, supports, holes and
// dimensions from it. St keeps the scale and edges for the load drawers, MemberTopY gives them the
// line to stack from, and Area is cut down to the room left above the member. Brush and font are
// put back, the pen is not.
void DrawMember(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, TRect& Area, int& MemberTopY,
                const TDrawMemberInput& In)
{
    Q_UNUSED(PDF);
    const Qt::BrushStyle savedBrush = Canvas.brushStyle();
    const QColor savedBrushColour = Canvas.brushColor();
    const QFont savedFont = Canvas.font();
    const double theta = In.Slope * Pi / 180.0;
    const double tanT = std::tan(theta);
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    // Two angles are in use: theta shapes the picture, while pitchCos turns lengths along the
    // slope into the horizontal lengths printed. They can differ, since PlotLoads limits the drawn
    // slope: at a pitch of 40 degrees the member leans by 25, but its labels use the cosine of 40.
    const double pitchCos = In.MemData ? std::cos(In.MemData->Pitch_ * Pi / 180.0) : 1.0;
    const int beamWidth = In.UseLineSetup && In.LineSetup ? penWidthOf(Canvas, In.LineSetup->Beam.Thickness) : 1;
    const QColor beamColour = In.UseColours && In.LineSetup ? lineColour(In.LineSetup->Beam) : QColor(Qt::black);
    setPen(Canvas, beamColour, beamWidth);
    Canvas.setBrushStyle(Qt::NoBrush);
    if (In.DrawFrame)
        NewKelvraGraf::DrawRect(Canvas, QPoint(Area.Left, Area.Top), QPoint(Area.Right, Area.Bottom), beamColour,
                                beamWidth, Qt::SolidLine);
    const ContSpanRec& spans = In.Spans;
    // a member of no length, no depth or a steel section of no depth gives
    // the frame alone
    bool noSteelDepth = false;
    // A section bent about its Y axis stands on its side, so its width takes the place of its
    // depth here and in the flange thickness below.
    if (In.MemData && In.MemData->Mat_ == u"S" && In.SteelProp) {
        const SECT_DATA sd = In.SteelProp->GetSectProps();
        noSteelDepth = In.MemData->Axis == LA_Yaxis_ ? sd.SD_width <= 0 : sd.SD_depth <= 0;
    }
    // Length, cosine and section depth are divisors further down. On this way out Area and
    // MemberTopY stay as the caller passed them, so there is no line to stack loads from.
    if (spans.TotLength == 0 || In.SectionDepth <= 0 || cosT == 0.0 || noSteelDepth) {
        Canvas.setBrushStyle(savedBrush);
        Canvas.setBrushColor(savedBrushColour);
        return;
    }
    const int W = Area.width();
    int H = Area.height();
    St.XLeft = Area.Left + W / 8;
    St.XRight = Area.Right - W / 8;
    int YBase = Area.Bottom - (2 * H) / 8;
    // YBase is the bottom edge at the left end. For a falling member tanT is negative, so this
    // lifts the left end by the whole fall and the lower right end lands on the intended base
    // line.
    if (theta < 0)
        YBase += trc((St.XRight - St.XLeft) * tanT);
    // Pixels per unit of length along the slope; a distance needs a further cosT to become a
    // horizontal offset. On a level member 6000 long drawn over 600 pixels the scale is 0.1, and a
    // point at 3000 lies 300 pixels from XLeft.
    St.PlotScale = (St.XRight - St.XLeft) / (spans.TotLength * cosT);
    // The drawn depth follows the scale but is held between H/25 and H/6, so that a slender member
    // stays visible and a deep one leaves room. With H = 400 the bounds are 16 and 66: a depth of
    // 200 at scale 0.1 gives 20, a depth of 100 is raised from 10 to 16.
    int D = std::min(H / 6, std::max(H / 25, rnd(In.SectionDepth * St.PlotScale * cosT)));
    // Battens are drawn at twice their scale size up to a cap of 5 by 10 pixels. Truncation can
    // bring either size to zero, which is why the continuous restraints below test Bl before
    // stepping by it.
    const int Bt = std::min(5, trc(St.BattenThickness * St.PlotScale * 2));
    const int Bl = std::min(10, trc(St.BattenWidth * St.PlotScale * 2));
    // The member alone fills the area here. H is enlarged after D and YBase have been taken from
    // it, because from then on it only serves as a unit for gaps and symbols: an area 60 high
    // gives H = 360, and the gap H/30 grows from 2 to 12 pixels.
    if (In.FitToArea) {
        St.XLeft = Area.Left + 10;
        St.XRight = Area.Right - 10;
        D = H / 2;
        YBase = Area.Top + H / 2 + 5;
        St.PlotScale = (St.XRight - St.XLeft) / (spans.TotLength * cosT);
        H = 6 * H;
    }
    // Pixels per unit across the depth. It differs from PlotScale whenever the drawn depth was
    // held at one of its bounds.
    const double depthRatio = static_cast<double>(D) / In.SectionDepth;
    // How far the ends of a level member run past the outer support points. A bearing of 100 at
    // scale 0.1 gives 5 pixels when the bearing is centred on the support, and 10 when it lies
    // wholly outside it; plotSupportLength splits the end bearings by the same switch.
    int h = 0;
    if (theta == 0.0 && In.Restraints) {
        h = rnd(In.Restraints->BearLength_[1] / 2.0 * St.PlotScale);
        if (!In.HalfBearingAtEnds)
            h *= 2;
    }

    // outline
    QPoint P0(trc(St.XLeft - h), YBase);
    const int x3 = trc(h + St.XRight);
    QPoint P3(x3, YBase - trc((x3 - St.XLeft) * tanT));
    QPoint P1 = P0;
    QPoint P2 = P3;
    // The shift of D times sinT along the member nearly cancels the sideways lean of the step
    // across it, so the ends look almost plumb. At 25 degrees with D = 40 the top corner lies
    // about 43 pixels above the bottom one and less than 2 pixels to its left.
    Move(P1, theta, -D, rnd(D * sinT));
    Move(P2, theta, -D, rnd(D * sinT));
    polygon(Canvas, {P0, P1, P2, P3});
    MemberTopY = P1.y();

    // steel flange and web lines
    int Ft = 0;
    // Heights of the two flange lines at the right-hand end; their difference is the clear web a
    // stiffener spans. They count only when both lines were drawn in the same pass, which is what
    // kept records.
    int keptTop = 0, keptBottom = 0;
    bool kept = false;
    const bool steel = In.MemData && In.MemData->Mat_ == u"S" && In.SteelProp;
    if (steel) {
        const SECT_DATA sd = In.SteelProp->GetSectProps();
        const SteelType type = In.SteelProp->GetCurrentSteelTypeMark();
        const int axis = In.MemData->Axis == LA_Yaxis_ ? 2 : 1;
        // SectionDepth cancels out against depthRatio, leaving the share of the real depth times
        // D: a flange of 10 on a section of 200, drawn 40 deep, comes out 2 pixels thick. The
        // cosine widens it for the slope.
        if (axis == 1 && sd.SD_depth > 0)
            Ft = rnd(sd.SD_Flange_thk * In.SectionDepth / sd.SD_depth * depthRatio / cosT);
        else if (axis == 2 && sd.SD_width > 0)
            Ft = rnd(sd.SD_Web_thk * In.SectionDepth / sd.SD_width * depthRatio / cosT);
        const bool alwaysDashed = type == EA || type == CH || type == RHS || type == SHS || type == UA;
        // The requested style gives way to dashes for the section types listed above. The pen is
        // put back to solid afterwards so the dashes do not reach the next shape.
        auto top = [&](Qt::PenStyle s) {
            QPoint a = P1, b = P2;
            a.ry() += Ft + 1;
            b.ry() += Ft + 1;
            setPen(Canvas, Canvas.pen().color(), -1, alwaysDashed ? Qt::DashLine : s);
            line(Canvas, b, a);
            setPen(Canvas, Canvas.pen().color(), -1, Qt::SolidLine);
            keptTop = b.y();
        };
        auto bottom = [&](Qt::PenStyle s) {
            QPoint a = P0, b = P3;
            a.ry() -= Ft + 1;
            b.ry() -= Ft + 1;
            setPen(Canvas, Canvas.pen().color(), -1, alwaysDashed ? Qt::DashLine : s);
            line(Canvas, b, a);
            setPen(Canvas, Canvas.pen().color(), -1, Qt::SolidLine);
            keptBottom = b.y();
        };
        // Two lines one pixel apart at mid depth stand for a web seen edge on, for sections whose
        // web lies in the middle when bent about the Y axis.
        auto central = [&](Qt::PenStyle s) {
            QPoint a = P0, b = P3;
            a.setY((P0.y() + P1.y()) / 2 - 1);
            b.setY((P3.y() + P2.y()) / 2 - 1);
            setPen(Canvas, Canvas.pen().color(), -1, s);
            line(Canvas, b, a);
            line(Canvas, b + QPoint(0, 1), a + QPoint(0, 1));
            setPen(Canvas, Canvas.pen().color(), -1, Qt::SolidLine);
        };
        // Only matters about the Y axis, for channels and the other sections treated as one-sided:
        // a positive rotation puts the web line near the top edge, zero or less near the bottom.
        // Without member data it counts as zero.
        const double rotation = In.CompData ? In.CompData->GetBeamDataRecord().MemberRotation : 0.0;
        if (type == CH || type == PR || type == LSB || type == UB || type == UC || type == RHS || type == SHS) {
            if (axis == 1) {
                top(Qt::SolidLine);
                bottom(Qt::SolidLine);
                kept = true;
            } else if (type == CH || type == PR || type == LSB) {
                if (rotation > 0)
                    top(Qt::DashLine);
                else
                    bottom(Qt::DashLine);
            } else {
                central(Qt::DashLine);
            }
        }
    }
    // Draws the stiffener as two lines, half its thickness to each side of X, and at least one
    // pixel each way so they stay apart. On a slope the lines are lifted by the rise of the member
    // at X and leaned by e. The pen comes back with its old width but in black, so a caller
    // needing a colour must set it again.
    auto plotWebStiffener = [&](int X, const TWebStiffnerRecord& r) {
        int c = Ft;
        int d = kept ? keptBottom - keptTop : 0;
        int e = 0;
        if (theta != 0.0) {
            c = rnd((X - St.XLeft) * tanT + c);
            e = rnd(d * sinT * cosT);
            d = rnd(cosT * d * cosT + c);
        } else {
            d = d + c;
        }
        const int s = std::max(1, rnd(cosT * r.WebStifThick * St.PlotScale / 2));
        const QPen keep = Canvas.pen();
        setPen(Canvas, Qt::blue);
        line(Canvas, QPoint(X - e - s, YBase - d), QPoint(X - s, YBase - c));
        line(Canvas, QPoint(X + s - e, YBase - d), QPoint(X + s, YBase - c));
        Canvas.setPen(keep);
        setPen(Canvas, Qt::black);
    };

    // calculation points: stiffeners, notches, the chosen point
    if (In.Points) {
        for (const PointRec& pt : *In.Points) {
            // Points at supports carry a negative distance as a mark, so the position is the
            // absolute value.
            if (pt.SteelData4100 && pt.SteelData4100->WebStiffnerRecord.WebStiffnerNeeded)
                plotWebStiffener(rnd(std::abs(pt.dist) * St.PlotScale * cosT + St.XLeft),
                                 pt.SteelData4100->WebStiffnerRecord);
            if (theta >= 0) {
                for (const PtNrec& n : pt.PNotchData) {
                    // A notch with its own position uses it; a negative Nloc means it sits at the
                    // point. At either end of the member it is moved inwards by half its length,
                    // so a notch 100 long at distance 0 is placed at 50.
                    int N = n.Nloc >= 0 ? trc(n.Nloc) : std::abs(pt.dist);
                    if (pt.dist == 0)
                        N = trc(N + n.Nlen / 2);
                    else if (std::abs(pt.dist) == spans.TotLength)
                        N = trc(N - n.Nlen / 2);
                    const int X0 = trc(N * St.PlotScale * cosT + St.XLeft);
                    const int Y0 = YBase - rnd((X0 - St.XLeft) * tanT);
                    const int Y1 = Y0 + rnd(depthRatio * n.Ndep / cosT);
                    const int X2 = X0 - rnd((n.Ndep + 90) / cosT * St.PlotScale);
                    polygon(Canvas, {QPoint(X0, Y0), QPoint(X0, Y1), QPoint(X2, Y1), QPoint(X0, Y0)});
                }
            }
        }
    }
    // Three ticks across the bottom edge: one at the chosen point, the others at LD before it and
    // HD after it. The member keeps its outline when no complex check was kept for the point.
    if (In.CurrentPoint && In.CurrentPoint->Pcomplex) {
        const ComplexRec& cx = *In.CurrentPoint->Pcomplex;
        const int d = std::abs(In.CurrentPoint->dist);
        const QPen keep = Canvas.pen();
        setPen(Canvas, In.UseColours ? Green : QColor(Qt::black));
        const int x = trc(d * St.PlotScale + St.XLeft);
        line(Canvas, QPoint(x, YBase + 10), QPoint(x, YBase - 20));
        setPen(Canvas, In.UseColours ? QColor(Qt::red) : QColor(Qt::black));
        const int xl = trc((d - cx.LD) * St.PlotScale + St.XLeft);
        const int xh = trc((d + cx.HD) * St.PlotScale + St.XLeft);
        line(Canvas, QPoint(xl, YBase + 10), QPoint(xl, YBase - 20));
        line(Canvas, QPoint(xh, YBase + 10), QPoint(xh, YBase - 20));
        Canvas.setPen(keep);
        setPen(Canvas, Qt::black);
    }
    St.MemberRect = TRect{P0.x(), P1.y(), P3.x(), P0.y()};
    if (In.Selectable && In.SelectList)
        NewKelvraGraf::AddSelectRectData(St.MemberRect, 5, QString(), *In.SelectList);

    // restraints
    if (In.Restraints && In.LineSetup) {
        const TResData& r = *In.Restraints;
        const int bw = In.UseLineSetup ? penWidthOf(Canvas, In.LineSetup->Battens.Thickness) : 1;
        setPen(Canvas, In.UseColours ? lineColour(In.LineSetup->Battens) : QColor(Qt::black), bw);
        // Side 1 is the top edge, -1 the bottom and 0 mid depth. A blank location list means no
        // restraint on that side, whatever the spacing says.
        auto plotRestraints = [&](int side, bool discrete, const QString& locations, int spacing) {
            if (locations.trimmed().isEmpty())
                return;
            // Offset that puts the symbol outside the member. With D = 40 and Bt = 5 a top symbol
            // spans 45 to 40 pixels above the bottom edge, so it rests on the top edge; a bottom
            // symbol starts at that edge and goes down.
            const int V = side == -1 ? 0 : side == 0 ? Bt + D / 2 : Bt + D;
            static const int u[8] = {0, 0, 1, 0, 1, 0, 1, 1};
            static const int v[8] = {0, 1, 1, 0, 0, 1, 1, 0};
            auto symbol = [&](int s) {
                QVector<QPoint> pts;
                for (int k = 0; k < 8; ++k) {
                    QPoint q(rnd(St.XLeft), YBase);
                    Move(q, theta, v[k] * Bt - V, u[k] * Bl + s - Bl / 2.0);
                    pts << q;
                }
                polygon(Canvas, pts);
            };
            // Listed positions are drawn one by one. With constant restraint and no spacing the
            // symbols are set edge to edge, each a batten width further along the slope, until
            // their horizontal reach passes the right end; a zero width would never advance, hence
            // the test.
            if (discrete || spacing > 0) {
                for (const QString& w : locationWords(locations))
                    symbol(rnd(KelvraCompString::Str_to_Real(w) * St.PlotScale));
            } else if (Bl > 0) {
                for (int s = 0; (St.XRight - St.XLeft) >= s * cosT; s += Bl)
                    symbol(s);
            }
        };
        if (r.DiscreteLocations) {
            plotRestraints(1, true, r.DiscreteLocationsTop, r.TopRest_);
            plotRestraints(-1, true, r.DiscreteLocationsBottom, r.BotRest_);
        } else {
            plotRestraints(1, false, r.ConstantLocationsTop, r.TopRest_);
            plotRestraints(-1, false, r.ConstantLocationsBottom, r.BotRest_);
        }
    }

    // supports and dimensions
    setPen(Canvas, In.UseColours ? QColor(Qt::red) : QColor(Qt::black), beamWidth);
    St.TextH = GetMyTextHeight(Canvas, QStringLiteral("H"));
    // S is the moving support position and starts under the left end. The dimension line Yd stays
    // level for the whole member.
    QPoint S(trc(St.XLeft), H / 30 + YBase);
    int Yd = H / 10 + (H / 30 + YBase);
    // The right end of a falling member is its lowest, and tanT is negative, so this pushes the
    // dimension line down by the fall to keep it below that end.
    if (theta < 0)
        Yd -= trc((St.XRight - St.XLeft) * tanT);
    // Limits the loops to nine spans; they read Cont_span up to this number and Reactions one
    // entry further, for the support at the end of the last span.
    const int numSpans = std::clamp<int>(spans.NumSpans, 0, 9);
    // Marks the bearing length L as m pixels left and o right of the support. For L = 100 at scale
    // 0.1 on a level member that is 5 and 5; if end bearings are not centred, the first support
    // gets 10 and 0 and the last 0 and 10. Without a length a steel member is noted as web
    // connected, and a manufactured one gets its minimum end or inner bearing length as text.
    auto plotSupportLength = [&](int N, int X, int L, int Ys) {
        int m = std::max(0, rnd(L * St.PlotScale * cosT / 2));
        int o = m;
        if (!In.HalfBearingAtEnds) {
            if (N == 1) {
                m = rnd(L * St.PlotScale * cosT);
                o = 0;
            } else if (N == numSpans + 1) {
                o = rnd(L * St.PlotScale * cosT);
                m = 0;
            }
        }
        const int Yb = trc(Yd - St.TextH * 0.6);
        QString t;
        const QPen keep = Canvas.pen();
        if (L <= 0) {
            if (In.MemData && In.MemData->Mat_ == u"S")
                t = QStringLiteral("Web Connect");
            else if (In.TimberProp && In.TimberProp->GetManufactured())
                t = Int_to_Str(N == 1 || N == numSpans + 1 ? In.TimberProp->GetManEndReactLenghtMin()
                                                           : In.TimberProp->GetManInterReactLengthMin())
                    + QStringLiteral("mm");
        } else {
            setPen(Canvas, Green);
            line(Canvas, QPoint(X - m, Ys - Bt - D / 2), QPoint(X - m, Yb));
            line(Canvas, QPoint(X + o, Ys - Bt - D / 2), QPoint(X + o, Yb));
            line(Canvas, QPoint(X - m - 3, Yb), QPoint(X + o + 3, Yb));
            line(Canvas, QPoint(X - m + 3, Yb - 3), QPoint(X - m - 3, Yb + 3));
            line(Canvas, QPoint(X + o + 3, Yb - 3), QPoint(X + o - 3, Yb + 3));
            t = Int_to_Str(L) + QStringLiteral(" mm");
        }
        if (!t.isEmpty()) {
            QFont f = Canvas.font();
            const int size = f.pointSize();
            f.setPointSize(std::max(1, size - 2));
            Canvas.setFont(f);
            text(Canvas, X + o + 5, trc(Yb - St.TextH * 0.2), t);
            f.setPointSize(size);
            Canvas.setFont(f);
        }
        Canvas.setPen(keep);
    };
    // Drop from the span dimension line to the overall one. It is zero for a single span, where
    // the overall length would repeat the span's.
    const int R2 = numSpans >= 2 ? trc(St.TextH * 1.2) : 0;
    // Works at the current S, which it reads by reference, so S must be moved before each call.
    // The dimension ticks are always drawn, but the symbol, stiffener, bearing and reaction text
    // need a reaction other than zero.
    auto plotSupport = [&](int N, int span, bool fixed, double reaction) {
        const QPen keep = Canvas.pen();
        setPen(Canvas, In.UseColours ? QColor(Qt::red) : QColor(Qt::black));
        const int w = H / 80;
        const int t = H / 40;
        const QPoint P = S;
        if (N > 0 && span > 0) {
            if (reaction != 0.0) {
                if (fixed)
                    DrawFixedSupport(Canvas, P, Pi / 2, w, t);
                else
                    DrawArrow(Canvas, P, Pi / 2, w, t, H / 120, t);
                bool error = false;
                if (In.CalcData) {
                    if (TReactionRec* r = NewKelvraApld::GetReactionPtr(In.CalcData->Engine, N, false, false, error,
                                                                       In.Axis)) {
                        if (r->WebStiffner.WebStiffnerNeeded)
                            plotWebStiffener(P.x(), r->WebStiffner);
                        plotSupportLength(N, P.x(), r->BearLength, P.y());
                    }
                }
            }
            const TRect sel{P.x() - w, P.y() - t, P.x() + w, P.y()};
            // Supports are registered as N + 10, so support 1 becomes 11 and cannot be mistaken
            // for the member's own 5.
            if (In.Selectable && In.SelectList)
                NewKelvraGraf::AddSelectRectData(sel, N + 10, QString(), *In.SelectList);
            if (In.ShowReactions && reaction != 0.0) {
                const QString r = force(In.SystemData, reaction) + QStringLiteral("kN");
                const int x = theta < 0 ? P.x() - w - GetMyTextWidth(Canvas, r) : P.x() + w;
                text(Canvas, x, P.y() - 2, r);
            }
        }
        line(Canvas, QPoint(P.x(), P.y() + 3), QPoint(P.x(), Yd + 3));
        line(Canvas, QPoint(P.x() + 3, Yd - 3), QPoint(P.x() - 3, Yd + 3));
        if (R2 != 0 && (N == 1 || N == numSpans + 1)) {
            line(Canvas, QPoint(P.x(), Yd + 3), QPoint(P.x(), Yd + R2 + 3));
            line(Canvas, QPoint(P.x() + 3, Yd + R2 - 3), QPoint(P.x() - 3, Yd + R2 + 3));
        }
        Canvas.setPen(keep);
    };
    // A Cont_span entry of 1 is not a length but the mark of a fixed end. The span is raised to at
    // least 1 so that the first support is handled even where its entry is zero.
    plotSupport(1, std::max(1, std::abs(spans.Cont_span[1])), spans.Cont_span[1] == 1, In.Reactions[1]);

    // holes
    for (const THoleRecord& hole : In.Holes) {
        // Entries without a position are unused slots of the table.
        if (hole.Location <= 0)
            continue;
        const int hx1 = trc(hole.Location * St.PlotScale * cosT + St.XLeft);
        const int hx2 = hx1 + trc(hole.Width * St.PlotScale * cosT);
        // Shape 1 is round, with Width as its diameter; anything else is a rectangle. Both are
        // centred in the drawn depth: with D = 40 a hole of 20 pixels starts 10 below the top
        // edge. The rectangle is turned by -theta because RotatePt turns the opposite way to the
        // slope.
        if (hole.Shape == 1) {
            const int d = trc(hole.Width * St.PlotScale);
            Canvas.ellipse(hx1, (D - d) / 2 + P1.y() - rnd((hx1 - St.XLeft) * tanT), hx2,
                           P0.y() - (D - d) / 2 - rnd((hx2 - St.XLeft) * tanT));
        } else {
            const int t = rnd((D - hole.Depth * St.PlotScale) / 2) + P1.y() - rnd((hx1 - St.XLeft) * tanT);
            const int dd = trc(hole.Depth * St.PlotScale);
            QVector<QPoint> c = {QPoint(hx1, t), QPoint(hx2, t), QPoint(hx2, t + dd), QPoint(hx1, t + dd)};
            for (QPoint& q : c)
                RotatePt(QPoint(hx1, t), q, -theta);
            polygon(Canvas, c);
        }
    }

    for (int i = 1; i <= numSpans; ++i) {
        const int v = spans.Cont_span[i];
        // Fixed-end marks take no room. With entries 1, 3000, 1 the first support is drawn fixed,
        // the first entry is passed over, the second moves S by 3000 and draws support 3, fixed
        // because the next entry is 1, and the third is passed over.
        if (v == 1)
            continue;
        const int d = rnd(std::abs(v * St.PlotScale * cosT));
        S.rx() += d;
        // S follows the slope, its height taken afresh from the base line and not from the
        // previous support, so rounding in y does not build up over the spans.
        S.setY(H / 30 + YBase - trc((S.x() - St.XLeft) * tanT));
        if (v != 0) {
            const bool fixed = i < numSpans && spans.Cont_span[i + 1] == 1;
            plotSupport(i + 1, std::abs(trc(v * pitchCos)), fixed, In.Reactions[static_cast<std::size_t>(i + 1)]);
            text(Canvas, S.x() - d / 2, In.FitToArea ? Yd - St.TextH : Yd, distance(In.SystemData, std::abs(v * pitchCos)));
        }
    }

    // overall dimension
    line(Canvas, QPoint(trc(St.XLeft) - 3, Yd), QPoint(trc(St.XRight) + 3, Yd));
    if (numSpans > 1) {
        const int Yd2 = trc(St.TextH * 1.2 + Yd);
        line(Canvas, QPoint(trc(St.XLeft) - 3, Yd2), QPoint(trc(St.XRight) + 3, Yd2));
        // The total is given as a horizontal length, with the slope length added when the member
        // is drawn at an angle: 6000 along a pitch of 20 degrees prints as about 5638 and then
        // 6000.
        QString t = distance(In.SystemData, spans.TotLength * pitchCos);
        if (theta != 0.0)
            t += QStringLiteral("  (Slope Length = ") + distance(In.SystemData, spans.TotLength) + QStringLiteral("mm)");
        text(Canvas, trc((St.XLeft + St.XRight) / 2 - GetMyTextWidth(Canvas, t) / 2.0), trc(St.TextH * 1.2 + Yd + 1),
             t);
    }
    // heading
    Canvas.setFont(savedFont);
    QFont f = Canvas.font();
    f.setBold(false);
    Canvas.setFont(f);
    setPen(Canvas, Qt::black);
    PrintLocRec at = CreateOutRect(Area.Left + 10, Area.Top + 2);
    GotoTxy(Canvas, at, In.Heading);
    // Takes the strip of supports and dimensions off the bottom and the heading line off the top.
    // DrawLoads divides what is left into rows, so this has to happen before it runs.
    Area.Bottom -= (2 * H) / 8;
    Area.Top = Area.Top + trc(St.TextH * 1.5) + 2;
    Canvas.setBrushStyle(savedBrush);
    Canvas.setBrushColor(savedBrushColour);
    Canvas.setFont(savedFont);
}

// Scales the font by the area's share of the page, taking 63 percent of the page width and 29
// percent of its height as full size, and keeps the smaller of the two results. A 10 point font in
// an area 630 by 145 on a page of 1000 by 1000 gives 10 by width and 5 by height, so 5 in print
// and 6 on screen, the lower bound there.
void UpdateFontSize(QFont& Font, const TRect& Area, bool Printing, QSize Page)
{
    // A page without width or height would be a zero divisor, so the screen's size is used, or a
    // fixed size if there is no screen.
    if (Page.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        Page = screen ? screen->size() : QSize(1024, 768);
    }
    // heights as character heights (negative), in points
    const double h = -Font.pointSizeF();
    const double e = h * Area.width() / (0.63 * Page.width());
    const double d = h * Area.height() / (0.29 * Page.height());
    // With negative heights the larger number is the smaller text. A font set in pixels reports a
    // point size of -1, which makes h positive, and the smaller text is then the lower number.
    const double size = h <= 0 ? std::max(d, e) : std::min(d, e);
    int points = std::abs(rnd(size));
    if (Printing)
        points = std::clamp(points, 5, 10);
    else
        points = std::clamp(points, 6, 16);
    Font.setPointSize(points);
}

// Draws the points of one load case as arrows in a single row at Y. The sign of Factor times the
// magnitude turns the arrow by half a circle, and w and a then place the texts across and along
// the member. St must already hold the scale, left edge and text height.
void ViewPointLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const QString& Label, int Y,
                    int Step, int Cnt, double Factor, const std::vector<PtLrec>& Points, const TLoadDrawing& D)
{
    Q_UNUSED(PDF);
    Q_UNUSED(Cnt);
    const double theta = D.Slope * Pi / 180.0;
    const double cosT = std::cos(theta);
    const int l = rnd(0.6 * Step);
    const int s = l / 3;
    const QColor loadColour = D.UseColours && D.LineSetup ? lineColour(D.LineSetup->Loads) : QColor(Qt::black);
    const int angle = rnd(D.Slope);
    for (std::size_t k = 0; k < Points.size(); ++k) {
        const PtLrec& pt = Points[k];
        setPen(Canvas, loadColour);
        QPoint P(trc(St.XLeft), trc(Y - St.TextH));
        MovePt(P, theta, 0, pt.Ptloc * St.PlotScale * cosT);
        double arrowAngle = 0.0;
        int w = 0, a = 0;
        double m = 0.0;
        const QString typ = pt.LTyp.toQString();
        // An axial load lies along the member and takes PtA; any other type stands across it and
        // takes PtL.
        if (typ == u"A") {
            m = pt.PtA;
            P.ry() -= rnd(0.4 * Step);
            if (Factor * m >= 0) {
                arrowAngle = -theta;
                w = -St.TextH;
                a = rnd(s / 2.0);
            } else {
                arrowAngle = Pi - theta;
                P.rx() -= l;
                w = -St.TextH;
                a = rnd(s / 2.0 + l);
            }
        } else {
            m = pt.PtL;
            if (Factor * m >= 0) {
                arrowAngle = 3 * Pi / 2 - theta;
                MovePt(P, theta, -l, 0);
                w = 0;
                a = rnd(s);
            } else {
                arrowAngle = 5 * Pi / 2 - theta;
                MovePt(P, theta, l - 0.8 * Step, 0);
                w = -rnd(0.8 * Step);
                a = rnd(s);
            }
        }
        DrawArrow(Canvas, P, arrowAngle, s / 2, s, l / 2, l);
        setPen(Canvas, Qt::black);
        auto rotated = [&](int across, double along, const QString& t) {
            QPoint q = P;
            MovePt(q, theta, across, along);
            NewKelvraGraf::PrintRotatedText(Canvas, t, angle, q.x(), q.y());
        };
        // The magnitude and label are written once, beside the last point of the row, while each
        // point gets its own location. A magnitude text holding "R>" or "A>" goes on an extra
        // line, which pushes the rest down half a line.
        if (k + 1 == Points.size()) {
            if (pt.magnitude.contains(QStringLiteral("R>")) || pt.magnitude.contains(QStringLiteral("A>"))) {
                rotated(w - St.TextH / 2, a, pt.magnitude);
                w += St.TextH / 2;
            }
            if (Step >= 2 * St.TextH)
                rotated(w, a, force(D.SystemData, std::abs(Factor * m)) + QStringLiteral(" kN ") + Label);
        }
        Canvas.setFontColor(D.UseColours ? Maroon : QColor(Qt::black));
        // Texts give way as rows get thin: location and label need a row of two text heights, the
        // bearing length three. With a text height of 12 that is 24 and 36 pixels.
        if (Step >= 2 * St.TextH)
            rotated(w + St.TextH, a + std::tan(theta) * St.TextH, distance(D.SystemData, pt.Ptloc));
        if (pt.PtLoadBearLength != 0 && Step >= 3 * St.TextH)
            rotated(w + 2 * St.TextH, a + std::tan(theta) * 2 * St.TextH,
                    pt.PtLoadBearLength == -999 ? QStringLiteral("Web Fix")
                                                : QStringLiteral("SBL=") + Int_to_Str(pt.PtLoadBearLength)
                            + QStringLiteral("mm"));
        Canvas.setFontColor(Qt::black);
    }
}

// Draws each moment as a pointer to the member with a double arc beside it, on the left for a
// positive moment and on the right for a negative one, and the text kept to the right of both. No
// factor is passed in, so both the sign and the printed value are those of PtM itself.
void ViewMoment(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, int Y, int Step,
                const std::vector<PtLrec>& Points, const TLoadDrawing& D)
{
    Q_UNUSED(PDF);
    const double theta = D.Slope * Pi / 180.0;
    const int p = Step / 4;
    const QColor loadColour = D.UseColours && D.LineSetup ? lineColour(D.LineSetup->Loads) : QColor(Qt::black);
    for (const PtLrec& pt : Points) {
        setPen(Canvas, loadColour);
        QPoint Q(trc(St.XLeft), trc(Y - Step / 2.0));
        MovePt(Q, theta, 0, pt.Ptloc * St.PlotScale * std::cos(theta));
        const int Ya = Q.y() - (Step / 2) / 2;
        line(Canvas, QPoint(Q.x() - p / 2, Ya), Q);
        line(Canvas, Q, QPoint(Q.x() + p / 2, Ya));
        line(Canvas, QPoint(Q.x() - p / 4, Ya), QPoint(Q.x() - p / 2, Ya));
        line(Canvas, QPoint(Q.x() + p / 4, Ya), QPoint(Q.x() + p / 2, Ya));
        const bool positive = pt.PtM >= 0;
        const QPoint C(positive ? Q.x() - 3 * p / 4 : Q.x() + 3 * p / 4, Ya);
        const QPen pen = Canvas.pen();
        for (int r : {p / 2, p})
            NewKelvraGraf::DrawArc(Canvas, QPoint(C.x() - r, C.y() - r), QPoint(C.x() + r, C.y() + r),
                                   QPoint(C.x() + r, C.y()), QPoint(C.x() - r, C.y()), pen.color(), pen.width(),
                                   pen.style());
        if (positive)
            line(Canvas, QPoint(C.x() - p / 2, C.y()), QPoint(C.x() - p, C.y()));
        else
            line(Canvas, QPoint(C.x() + p / 2, C.y()), QPoint(C.x() + p, C.y()));
        const int hw = GetMyTextWidth(Canvas, QStringLiteral("H"));
        const int x = positive ? Q.x() + p / 2 + hw : C.x() + p + hw;
        setPen(Canvas, Qt::black);
        PrintLocRec at = CreateOutRect(x, Q.y() - 2 * GetMyTextHeight(Canvas, QStringLiteral("H")));
        GotoTxy(Canvas, at, moment(D.SystemData, pt.PtM) + QStringLiteral(" kN.m"));
        GotoTxy(Canvas, at, Int_to_Str(pt.Ptloc));
    }
}

// Draws the segments of one load case as trapezoids in a single row above Y, each with arrows, end
// values and label. Text sizes are measured again from the canvas font and left in St. Factor must
// not be zero, since it is divided by its own size to get a sign; DrawLoads passes over such
// loads.
void ViewDistribLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const QString& Label, int Y,
                      int Step, int Cnt, double Factor, const std::vector<TUDLSegment>& Loads, const TLoadDrawing& D)
{
    Q_UNUSED(Cnt);
    const Qt::BrushStyle savedBrush = Canvas.brushStyle();
    St.TextH = trc(0.8 * GetMyTextHeight(Canvas, QStringLiteral("H")));
    St.TextW = GetMyTextWidth(Canvas, QStringLiteral("H"));
    const double theta = D.Slope * Pi / 180.0;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    const double tanT = std::tan(theta);
    const int r = St.TextH / 10 - Step / 3;
    const QColor loadColour = D.UseColours && D.LineSetup ? lineColour(D.LineSetup->Loads) : QColor(Qt::black);
    // One peak for the whole case, so its segments are drawn to a common scale and can be compared
    // by eye.
    double wmax = 0.0;
    for (const TUDLSegment& u : Loads)
        wmax = std::max({wmax, std::abs(u.StartMag), std::abs(u.EndMag)});
    const int angle = rnd(D.Slope);
    for (std::size_t k = 0; k < Loads.size(); ++k) {
        const TUDLSegment& u = Loads[k];
        // A segment with both ends zero ends the list; nothing after it is drawn. The gap to the
        // next segment is judged by the same rule further down.
        if (u.StartMag == 0.0 && u.EndMag == 0.0)
            break;
        setPen(Canvas, loadColour);
        double w1 = u.StartMag;
        double w2 = u.EndMag;
        int Yb = Y - Step / 3;
        double kScale = 1.0;
        if (wmax != 0.0) {
            // Factor only lends its sign; the largest end fills 0.8 of the row. With Step = 40, a
            // peak of 2 and a factor of -1.5 the scale is -16 pixels per unit, so that peak is 32
            // pixels high on the other side of the base.
            kScale = Step * Factor * 0.8 / (std::abs(Factor) * wmax);
            // A zero end is given a tiny positive value so that the sign tests below have a sign
            // to compare: a load rising from 0 to 3 then counts as one-sided and keeps its full
            // height.
            if (w1 == 0.0)
                w1 = 1e-6;
            if (w2 == 0.0)
                w2 = 1e-6;
            // The load changes direction along the segment. Halving the scale and raising the base
            // makes room for a part on each side of it.
            if ((w1 > 0) != (w2 > 0)) {
                kScale /= 2;
                Yb -= trc(Step / cosT);
            }
        } else {
            w1 = w2 = trc(0.8 * Step / cosT);
        }
        // With both ends negative and a positive factor the shape hangs from its base, so the base
        // is raised to the top of the row.
        if (w1 < 0 && w2 < 0)
            Yb = trc(Yb - 0.8 * Step);
        const double x1 = u.StartLoc * St.PlotScale * cosT;
        const double x2 = u.EndLoc * St.PlotScale * cosT;
        const double h1 = kScale * w1 / cosT;
        const double h2 = kScale * w2 / cosT;
        const int Ytop = trc(Y - Step / 3 - 0.8 * Step);
        auto CalcY = [&](double x) { return Ytop - (x - St.XLeft) * tanT; };
        const QPoint A(trc(St.XLeft + x1), trc(Yb - x1 * tanT));
        const QPoint C(trc(St.XLeft + x2), trc(Yb - x2 * tanT));
        QPoint A2 = A;
        QPoint C2 = C;
        Move(A2, theta, -h1, 0);
        Move(C2, theta, -h2, 0);
        polygon(Canvas, {A, A2, C2, C});
        // arrows
        const int a = rnd(0.7 * Step * cosT);
        // The arrows follow the mean of the two ends times the factor, so a segment of mixed sign
        // points the way its resultant acts.
        const bool down = (w1 + w2) * Factor / 2 >= 0;
        const double arrowAngle = down ? -Pi / 2 - theta : Pi / 2 - theta;
        const int Lw = GetMyTextWidth(Canvas, Label);
        const int L = trc(a * sinT / 2);
        const int M = (A.x() + C.x()) / 2;
        auto arrow = [&](int x, bool second) {
            const double base = CalcY(x) + 1;
            int y = rnd(base);
            if (!down)
                y = (second ? trc(base) : rnd(base)) + a + rnd((1 - cosT) * a);
            DrawArrow(Canvas, QPoint(x, y), arrowAngle, a / 8, a / 3, rnd(0.8 * a), a);
        };
        // Two arrows stand at either side of the label if there is room, otherwise one stands in
        // the middle. On a level member with Step = 40 the arrow head takes 9 pixels, so a label
        // 60 wide needs a segment more than 142 wide for two arrows.
        if (2 * (a / 3) + Lw >= (C.x() - A.x()) - cosT * cosT * 1.6 * Step) {
            arrow(M - 2 * L, false);
        } else {
            const int G1 = M - Lw / 2 - a / 3;
            const int G2 = M + Lw / 2 + a / 3;
            arrow(down ? G1 - L : G1 + L, false);
            arrow(G2 - 2 * L, true);
        }
        setPen(Canvas, Qt::black);
        // texts, where they fit between their neighbours
        const QString startText = force(D.SystemData, Factor * w1);
        const QString endText = force(D.SystemData, Factor * w2) + QStringLiteral("kN/m");
        // 99999 stands for no neighbour on that side, so the outer texts always find room.
        const int gapBefore = k == 0 ? 99999 : trc((u.StartLoc - Loads[k - 1].EndLoc) * cosT * St.PlotScale);
        const int gapAfter = k + 1 == Loads.size() || (Loads[k + 1].StartMag == 0.0 && Loads[k + 1].EndMag == 0.0)
            ? 99999 : trc((Loads[k + 1].StartLoc - u.EndLoc) * cosT * St.PlotScale);
        // From the second segment on, this is the width of the previous segment's end text, as
        // both share the gap. With a gap of 50, an end text of 40 and a start text of 20, the end
        // text is left out since 60 does not fit, and the start text is written since 40 does.
        // Where segments touch, neither appears.
        const int startWidth = k == 0
            ? GetMyTextWidth(Canvas, force(D.SystemData, std::max<double>(u.StartLoc, Factor * w1)))
            : GetMyTextWidth(Canvas, force(D.SystemData, Factor * Loads[k - 1].EndMag) + QStringLiteral("kN/m"));
        const int nextStart = k + 1 < Loads.size() ? GetMyTextWidth(Canvas, force(D.SystemData, Factor * Loads[k + 1].StartMag)) : 0;
        const int extra = D.Slope == 0.0 ? St.TextH : 0;
        if (startWidth < gapBefore && u.StartMag != 0.0) {
            const int x = A.x() - 5 * St.TextW;
            const int y = trc(CalcY(x - St.TextW) + r / 2.0) + extra;
            NewKelvraGraf::PrintRotatedText(Canvas, startText, angle, x, y);
            if (2 * St.TextH < Step)
                NewKelvraGraf::PrintRotatedText(Canvas, distance(D.SystemData, u.StartLoc), angle, x, y + St.TextH);
        }
        if (GetMyTextWidth(Canvas, endText) + nextStart < gapAfter && u.EndMag != 0.0) {
            const int x = rnd(Step / cosT / 4) + C.x();
            const int y = trc(CalcY(C.x() + St.TextW / 2) + r / 2.0) + extra;
            NewKelvraGraf::PrintRotatedText(Canvas, endText, angle, x, y);
            if (2 * St.TextH < Step)
                NewKelvraGraf::PrintRotatedText(Canvas, distance(D.SystemData, u.EndLoc), angle, x, y + St.TextH);
        }
        // the label
        if (!PDF && !D.Printing)
            Canvas.setBrushStyle(Qt::SolidPattern);
        // The label is dropped when it is wider than the segment, as it would run into its
        // neighbours.
        if (trc(Lw * cosT) <= C.x() - A.x()) {
            const int n = trc(0.4 * Step + (2 * St.TextH) / 3);
            if (D.Slope != 0.0) {
                const int x = (A.x() + C.x()) / 2;
                const int y = rnd(Ytop + n - tanT * (x - St.XLeft));
                NewKelvraGraf::PrintRotatedText(Canvas, Label, angle, x - Lw / 2, y - GetMyTextHeight(Canvas, Label));
            } else {
                const int x = (A.x() + C.x()) / 2 - Lw / 2;
                const int y = rnd(Ytop + n - (x - St.XLeft) * tanT - GetMyTextHeight(Canvas, Label));
                PrintLocRec at = CreateOutRect(x, y);
                GotoTxy(Canvas, at, Label);
            }
        }
        Canvas.setBrushStyle(savedBrush);
    }
    Canvas.setBrushStyle(savedBrush);
}

// Counts the loads that take part in the combination, shares the height out among them, then draws
// each in its own row from the member upwards. A load's place in the list is its base case number,
// which is how its factor is found. From the other axis only axial loads are taken, and only when
// OtherLC is not zero.
void DrawLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const TRect& Area, int Y,
               const TLoadDrawing& D, const VariablesArray& DesignValues, const TDynamicLoadData& ThisLoadData,
               const TDynamicLoadData* OtherLoadData, const TMemData& MemData, TCalcLoadReduct* ReductFactors,
               const ContSpanRec& Spans, TCurLoadList* ThisLoads, TCurLoadList* OtherLoads)
{
    const QString des = MemData.DesStr1.toQString();
    bool error = false;
    int count = 0;
    const int thisCases = std::min<int>(ThisLoadData.GetNumOfBaseLoadCases(), 80);
    for (int e = 1; e <= thisCases; ++e)
        if (ThisLoadData.GetCF(D.LC, e, des, error) != 0.0)
            ++count;
    if (OtherLoads && OtherLoadData && D.OtherLC != 0)
        for (int e = 1; e <= std::min<int>(OtherLoadData->GetNumOfBaseLoadCases(), 80); ++e)
            if (OtherLoadData->GetCF(D.OtherLC, e, des, error) != 0.0 && OtherLoadData->GetBaseTyp(e) == u"A")
                ++count;
    if (count == 0)
        return;
    // The height is divided by at least 4 and at most 15 rows, and a row is never under 25 pixels.
    // With 400 pixels, a text height of 12 and a level member, 6 loads get 62 each, while 2 loads
    // get 94 rather than half the area. The rise of a sloping member is taken off first, over the
    // 6/8 of the width it covers.
    const int n = std::min(std::max(count, 4), 15);
    const int Step = std::max(
        (Area.Bottom - Area.Top - 2 * St.TextH - trc(std::tan(std::abs(D.Slope) * Pi / 180.0) * (Area.Right - Area.Left) * 6 / 8)) / n,
        25);
    const QPen savedPen = Canvas.pen();
    const QFont savedFont = Canvas.font();
    setPen(Canvas, Canvas.pen().color(), D.Printing && D.LineSetup ? penWidthOf(Canvas, D.LineSetup->Loads.Thickness) : 1);
    QFont f = Canvas.font();
    UpdateFontSize(f, Area, D.Printing, D.Page);
    f.setBold(f.pointSize() <= 6 && D.LineSetup && D.LineSetup->ShowBoldForSmallFonts);
    Canvas.setFont(f);
    St.TextH = trc(0.8 * GetMyTextHeight(Canvas, QStringLiteral("H")));
    St.TextW = GetMyTextWidth(Canvas, QStringLiteral("H"));
    const double cosS = std::cos(D.Slope * Pi / 180.0);
    auto label = [&](const TCurLoadRec& l, double factor) {
        return l.MagnitudeText + QStringLiteral(" (x ") + Real_to_str(factor, 0.0, 2, 2) + QStringLiteral(" )");
    };
    // a load naming the roof live load is drawn with the one the analysis
    // gave it from the loaded area, not with the variable's design value
    const double areaFactor = std::cos(MemData.Pitch_ * Pi / 180.0);
    // Works on a copy, so the replaced roof loads last for one load only. Cnt counts from 1 and
    // the list from 0; a load without an entry keeps the design values.
    auto valuesFor = [&](const std::vector<NewKelvraApld::RoofLiveLoadValues>& roof, int cnt) {
        VariablesArray v = DesignValues;
        if (cnt >= 1 && cnt <= static_cast<int>(roof.size())) {
            v[rll] = roof[static_cast<std::size_t>(cnt - 1)].RLL;
            v[rls] = roof[static_cast<std::size_t>(cnt - 1)].RLS;
        }
        return v;
    };
    if (ThisLoads) {
        const auto roof = NewKelvraApld::RoofLiveLoadsOf(*ThisLoads, Spans, ReductFactors, DesignValues, areaFactor);
        int cnt = 0;
        for (TCurLoadRec& l : *ThisLoads) {
            // Counts passed-over loads too, because the number must stay that of the base case.
            // Counting only the drawn ones would pair later loads with the wrong factors.
            ++cnt;
            if (cnt > 80)
                break;
            const double factor = ThisLoadData.GetCF(D.LC, cnt, des, error);
            if (factor == 0.0)
                continue;
            const QString typ = l.Typ.toQString().toUpper();
            const VariablesArray values = valuesFor(roof, cnt);
            bool err = false;
            if (typ == u"A" || typ == u"P")
                ViewPointLoads(St, Canvas, PDF, label(l, factor), Y, Step, cnt, factor,
                               NewKelvraApld::SetPTLoads(l, err, Spans, ReductFactors, cnt, values), D);
            else if (typ == u"M")
                ViewMoment(St, Canvas, PDF, Y, Step, NewKelvraApld::SetPTLoads(l, err, Spans, ReductFactors, cnt, values),
                           D);
            else if (typ == u"S" || typ == u"U")
                ViewDistribLoads(St, Canvas, PDF, label(l, factor), Y, Step, cnt, factor,
                                 NewKelvraApld::SetUDLoads(l, err, Spans, ReductFactors, cnt, values), D);
            // Moves up only after a load with a factor, so loads outside the combination leave no
            // gap. On a slope the rows need more height to stay a full step apart, hence the
            // cosine.
            Y -= rnd(Step / cosS);
        }
    }
    // The axial loads of the other axis follow on in the rows above, with the factors of their own
    // combination. They have no load pointer of their own axis to fall back on, so both its list
    // and its load data must be there.
    if (D.OtherLC != 0 && OtherLoads && OtherLoadData) {
        const auto roof = NewKelvraApld::RoofLiveLoadsOf(*OtherLoads, Spans, ReductFactors, DesignValues, areaFactor);
        int cnt = 0;
        for (TCurLoadRec& l : *OtherLoads) {
            ++cnt;
            if (cnt > 80)
                break;
            const double factor = OtherLoadData->GetCF(D.OtherLC, cnt, des, error);
            if (factor == 0.0 || l.MagnitudeText.contains(u'@') || l.Typ.toQString().toUpper() != u"A")
                continue;
            bool err = false;
            ViewPointLoads(St, Canvas, PDF, label(l, factor), Y, Step, cnt, factor,
                           NewKelvraApld::SetPTLoads(l, err, Spans, ReductFactors, cnt, valuesFor(roof, cnt)), D);
            Y -= Step;
        }
    }
    Canvas.setFont(savedFont);
    Canvas.setPen(savedPen);
}

// Axis 2 is about Y and 0 or 1 about X; any other value, or missing calculation or member data,
// gives a message and false. Having no points, spans or length is not an error: it returns true
// with the loads left out. Area is a copy, so the trimming done by DrawMember does not reach the
// caller.
bool PlotLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, TRect Area, const TPlotLoadsInput& In)
{
    if (In.Axis < 0 || In.Axis > 2 || !In.CalcData || !In.CompData) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Load Axis not set in KelvraDrawMemberAndLoads.2550"));
        return false;
    }
    // Must live until the end of the function, since the line setup is passed on from here as a
    // pointer into it.
    TLineSetupDataClass setups(In.SystemPath, In.PrinterName);
    const TPrinterSetupRecord& setup = setups.GetPrinterSetupRecord();
    TKelvraCompCalcData& calc = *In.CalcData;
    const bool y = In.Axis == 2;
    TDynamicLoadData* thisLoads = y ? calc.GetYDynamicLoadData().get() : calc.GetXDynamicLoadData().get();
    TDynamicLoadData* otherLoads = y ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    PointList* points = y ? calc.GetYPNStartLoc_(In.LC) : calc.GetXPNstartLoc_(In.LC);
    TMemData* md = y ? calc.GetYPMDta() : calc.GetXPMDta();
    TCurLoadList* loads = y ? calc.GetYPstartLoad_(In.LC) : calc.GetXPstartLoad_(In.LC);
    TCurLoadList* other = In.OtherLC != 0 ? (y ? calc.GetXPstartLoad_(In.OtherLC) : calc.GetYPstartLoad_(In.OtherLC))
                                          : nullptr;
    // About the Y axis the restraints entered for X come first, and those of Y are used only when
    // X has none.
    const TResData* restraints = y ? (calc.GetXPRestraintData() ? calc.GetXPRestraintData() : calc.GetYPRestraintData())
                                   : calc.GetXPRestraintData();
    const int axis = y ? 2 : 1;
    QString heading;
    KelvraResults1::GetHeading(calc.LoadsAppliedXAxis, calc.LoadsAppliedYAxis, In.LC, heading, *In.CompData, axis);
    heading += y ? QStringLiteral(" about the Y-Y Axis") : QStringLiteral(" about the X-X Axis");
    if (!points || points->empty() || !md || !thisLoads)
        return true;
    // This is written into the calculation's own member data and stays there after the drawing.
    // DrawMember reads it to choose between the section's depth and width.
    md->Axis = y ? LA_Yaxis_ : LA_Xaxis_;
    const ContSpanRec* spans = calc.GetPcontSpans_(In.LC);
    if (!spans)
        return true;
    TDrawMemberInput m;
    // A member of n spans has n + 1 supports, counted from 1, and entry 0 is not filled. Even with
    // no spans the first support is asked for.
    for (int n = 1; n <= std::max(1, spans->NumSpans + 1) && n <= 80; ++n)
        m.Reactions[static_cast<std::size_t>(n)] = KelvraResults1::GetReaction(n, In.LC, axis, *md, *thisLoads, calc);
    // the web openings of a manufactured member, about X only; checks are
    // the calculation's, so none is reported here
    if (!y && In.TimberProp && In.TimberProp->GetManufactured()) {
        const TTimberRecord& tr = In.CompData->GetTimberRecord();
        KelvraCompTimbIBeamModule::THoleTable table;
        int count = 0;
        KelvraCompTimbIBeamModule::SetHolePosition(false, false, md->Pitch_, *In.TimberProp, QString(), tr.SquareHole,
                                                    tr.RoundHole, In.CompData->GetBM_lengthXAxis(), count, table);
        // Held to both the drawing's table and the module's, since the copy below indexes the two
        // with the same number.
        const int n = std::clamp(count, 0, std::min<int>(static_cast<int>(m.Holes.size()),
                                                         KelvraCompTimbIBeamModule::MaxHoles));
        for (int h = 0; h < n; ++h) {
            const auto& e = table.Entries[static_cast<std::size_t>(h)];
            THoleRecord& r = m.Holes[static_cast<std::size_t>(h)];
            r.Location = e.Start;
            r.Width = e.Width;
            r.Depth = e.Depth;
            r.Shape = e.Kind == 1 ? 1 : 0;
        }
    }
    double slope = md->Pitch_;
    // Near-vertical members are drawn level and the rest at no more than 25 degrees: 90 becomes 0,
    // 40 becomes 25 and -30 becomes -25. Without the limit the member would rise out of the area.
    if (std::abs(slope) >= 85)
        slope = 0;
    slope = std::clamp(slope, -25.0, 25.0);
    const VariablesArray vars = calc.GetRazadoDozOesignVals();
    m.Slope = slope;
    m.SectionDepth = std::min(rnd(vars[dep]), (Area.Bottom - Area.Top) / 4);
    m.UseColours = In.UseColours;
    m.UseLineSetup = In.Printing;
    m.Spans = *spans;
    m.Points = points;
    m.Heading = heading;
    m.FitToArea = false;
    m.ShowReactions = true;
    m.DrawFrame = true;
    m.Selectable = false;
    m.HalfBearingAtEnds = In.EndSpanFromEdge;
    m.MemData = md;
    m.TimberProp = In.TimberProp;
    m.SteelProp = In.SteelProp;
    m.CompData = In.CompData;
    m.SelectList = In.SelectList;
    m.LineSetup = &setup;
    m.SystemData = In.SystemData;
    m.Restraints = restraints;
    m.CalcData = &calc;
    m.Axis = axis;
    int memberTop = 0;
    // The order matters: this fills St, cuts Area down and sets memberTop, and DrawLoads starts
    // from all three.
    DrawMember(St, Canvas, PDF, Area, memberTop, m);
    if (spans->TotLength == 0 || m.SectionDepth <= 0)
        return true;
    TLoadDrawing d;
    d.LC = In.LC;
    d.OtherLC = In.OtherLC;
    d.Slope = slope;
    d.UseColours = In.UseColours;
    d.Printing = In.Printing;
    d.LineSetup = &setup;
    d.SystemData = In.SystemData;
    d.Page = In.Page;
    DrawLoads(St, Canvas, PDF, Area, memberTop, d, vars, *thisLoads, otherLoads, *md, calc.GetPloadReductFactors(),
              *spans, loads, other);
    return true;
}

// Turns a diagram point about the middle of the zero line. Along the line, h is the distance left
// of the middle: with Half = 300 and a pitch of 30 degrees the left end moves 40 right and 150
// down. A point off the zero line keeps square to it, but its height shrinks by cosP, which the
// scales in Gplot_vals make up for. At no pitch the point is unchanged.
QPoint RotatePoint(int x, int y, int Half, double cosP, double sinP, int X0, int Y0)
{
    const int h = rnd(Half + X0 - x);
    const int nx = x + rnd(h - cosP * h) + (y == Y0 ? 0 : rnd(sinP * (y - Y0) * cosP));
    const int ny = y + rnd(sinP * h) + (y == Y0 ? 0 : rnd(sinP * sinP * (Y0 - y)));
    return QPoint(nx, ny);
}

// Goes over the points twice: once for the largest action, which sets the vertical scale, and once
// to draw the curve. Ratio, peaks, stability lines and governing locations are laid over it.
// Returns the horizontal scale so that a caller can turn distances into pixels, or 0 when only the
// frame was drawn. Pen and font are put back on both ways out.
double Gplot_vals(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const TRect& Area,
                  const TDiagramInput& In)
{
    Q_UNUSED(PDF);
    static const QStringView titles[4] = {u"Axial (-ve = Comp)", u"Shear", u"Moment", u"Deflection"};
    // As y grows downwards, -1 puts positive axial force and shear above the zero line, and 1 puts
    // positive moment and deflection below it.
    static const int signs[4] = {-1, -1, 1, 1};
    const int kind = std::clamp<int>(In.Kind, 0, 3);
    const QPen savedPen = Canvas.pen();
    const QFont savedFont = Canvas.font();
    const int TH = GetMyTextHeight(Canvas, QStringLiteral("H"));
    const int TH8 = trc(0.8 * TH);
    const TPrinterSetupRecord* ls = In.LineSetup;
    const int beamWidth = In.Printing && ls ? penWidthOf(Canvas, ls->Beam.Thickness) : 1;
    setPen(Canvas, In.UseColours && ls ? lineColour(ls->Beam) : QColor(Qt::black), beamWidth);
    NewKelvraGraf::DrawRect(Canvas, QPoint(Area.Left, Area.Top), QPoint(Area.Right, Area.Bottom), Canvas.pen().color(),
                            beamWidth, Qt::SolidLine);
    St.PlotWidth = Area.width();
    St.PlotHeight = Area.height();
    const int X0 = St.PlotWidth / 8 + Area.Left;
    const int Y0 = St.PlotHeight / 2 + Area.Top;
    const double pitch = In.MemData ? In.MemData->Pitch_ * Pi / 180.0 : 0.0;
    const double cosP = std::cos(pitch);
    const double sinP = std::sin(pitch);
    // a member of no length gives the frame alone
    if (In.TotLength == 0 || !In.Points || cosP == 0.0) {
        Canvas.setPen(savedPen);
        return 0.0;
    }
    const PointList& points = *In.Points;
    const BLC_array& FA = In.FactorsA;
    const BLC_array& FB = In.FactorsB;
    const BLC_array& FC = In.FactorsC;
    // the largest action and where it lies
    St.MaxVal = 0.0;
    int Lmax = 0;
    {
        // Pairs each point with the first point of the other axis at or beyond it. The cursor only
        // moves forward, so both lists must run in order of absolute distance. Past the end of the
        // other list there is no partner.
        std::size_t o = 0;
        for (const PointRec& pt : points) {
            const PointRec* op = nullptr;
            if (In.OtherPoints) {
                while (o < In.OtherPoints->size() && std::abs((*In.OtherPoints)[o].dist) < std::abs(pt.dist))
                    ++o;
                if (o < In.OtherPoints->size())
                    op = &(*In.OtherPoints)[o];
            }
            double left = 0, right = 0;
            const double v = CombinationTotals::TotalPntActions(left, right, static_cast<ActType>(kind), op, pt, FC,
                                                                 FB, FA, In.NumOtherCases, In.NumCases);
            // At a jump the curve has two values, so the one it arrives with and the total are
            // both tried. An equal later value does not replace the first, so Lmax is the first
            // place the peak occurs.
            for (double x : {left, v}) {
                if (std::abs(x) > St.MaxVal) {
                    St.MaxVal = std::abs(x);
                    Lmax = std::abs(pt.dist);
                }
            }
        }
    }
    // The largest action takes 0.3 of the height: 60 pixels for a peak of 50 in a level diagram
    // 200 high, and half that for deflection. Dividing by cosP cancels the shrinking in
    // RotatePoint. Actions near zero use a scale of 1, to avoid dividing by next to nothing.
    double VScale = St.MaxVal < 1e-5 ? 1.0 : 0.3 * St.PlotHeight / (St.MaxVal * cosP);
    if (kind == Deflect)
        VScale /= 2;
    // Stretched by 1/cosP for the same reason, so the turned diagram still covers three quarters
    // of the width.
    const double HScale = 0.75 * St.PlotWidth / (In.TotLength * cosP);
    const int XEnd = trc(In.TotLength * HScale) + X0;
    const double VS = signs[kind] * VScale;
    const int Half = (XEnd - X0) / 2;
    auto SetPoint = [&](int x, int y) { return RotatePoint(x, y, Half, cosP, sinP, X0, Y0); };
    auto valueStr = [&](double v) { return kind == Deflect ? distance(In.SystemData, v) : force(In.SystemData, v); };
    auto seg = [&](int x1, int y1, int x2, int y2) { line(Canvas, SetPoint(x1, y1), SetPoint(x2, y2)); };
    auto label = [&](int x, int y, const QString& t) {
        const QPoint q = SetPoint(x, y);
        text(Canvas, q.x(), q.y(), t);
    };

    // zero line and ticks
    seg(X0, Y0, XEnd, Y0);
    for (const PointRec& pt : points) {
        const int x = X0 + std::abs(rnd(std::abs(pt.dist) * HScale));
        seg(x, Y0 - 2, x, Y0 + 2);
    }
    // title
    if (ls)
        setPen(Canvas, In.UseColours ? lineColour(ls->CriticalLine) : QColor(Qt::black));
    PrintLocRec at = CreateOutRect(Area.Left + TH8 / 2 + 3, TH8 / 4 + Area.Top);
    GotoTxy(Canvas, at, titles[kind].toString());
    // the stress ratio
    if (In.Crit && !In.LoadsOnly) {
        QFont f = Canvas.font();
        UpdateFontSize(f, Area, In.Printing, In.Page);
        f.setBold(f.pointSize() <= 6 && ls && ls->ShowBoldForSmallFonts);
        Canvas.setFont(f);
        const CritVals& sv = In.Crit->SV[kind];
        const QString r = In.SystemData ? Kelvracompsystemdatadlg::GetStress_ratioString(*In.SystemData, sv.StressFactor_)
                                        : Real_to_str(sv.StressFactor_, 0.0, 2, 2);
        const QString where = distance(In.SystemData, sv.location_);
        // Red marks the diagram whose ratio equals the governing one of the whole member.
        if (In.UseColours && sv.StressFactor_ == In.Crit->CriticalValues.StressFactor_)
            Canvas.setFontColor(Qt::red);
        PrintLocRec ratio = CreateOutRect(Area.Left + TH8 / 2 + 3, Area.Bottom - TH8 - TH);
        // The letters d/D between the two marks are shown in the Symbol font, where they appear as
        // small and capital delta.
        if (kind == Deflect)
            NewKelvraGraf::PrintSpecialCharacter(Canvas, ratio,
                                                 QString(NewKelvraGraf::SymbolMark) + QStringLiteral("d/D")
                                                     + NewKelvraGraf::SymbolMark + QStringLiteral(" = ") + r
                                                     + QStringLiteral("  @ ") + where,
                                                 QStringLiteral("Symbol"));
        else
            GotoTxy(Canvas, ratio, QStringLiteral("f/F = ") + r + QStringLiteral("  @ ") + where);
        Canvas.setFontColor(Qt::black);
        Canvas.setFont(savedFont);
    }
    // the curve
    setPen(Canvas, In.UseColours && ls ? lineColour(ls->StressLine) : QColor(Qt::black),
           In.Printing && ls ? penWidthOf(Canvas, ls->StressLine.Thickness) : 1);
    const bool canLabel = In.ShowValues && TH < Area.Bottom - Area.Top / 20;
    // Kx and Ky hold where the curve has got to, starting on the zero line at the left end. Every
    // branch below must leave them at the last point drawn, or the next piece starts from the
    // wrong place.
    int Kx = X0, Ky = Y0;
    double prevValue = 0.0;
    int prevX = 0, prevS = 0;
    bool searching = true;
    std::size_t o = 0;
    double lastV = 0.0, lastJ = 0.0;
    for (const PointRec& pt : points) {
        // Points marked as added for the moment curve are passed over in the axial diagram unless
        // they also carry an axial step.
        if (kind == Axial && pt.IntAct[Axial].PlotStepSet && !pt.IntAct[Axial].PlotStep && pt.MomentPlotPoint)
            continue;
        const PointRec* op = nullptr;
        if (In.OtherPoints) {
            while (o < In.OtherPoints->size() && std::abs((*In.OtherPoints)[o].dist) < std::abs(pt.dist))
                ++o;
            if (o < In.OtherPoints->size())
                op = &(*In.OtherPoints)[o];
        }
        double V = 0, J = 0;
        const double R = CombinationTotals::TotalPntActions(V, J, static_cast<ActType>(kind), op, pt, FC, FB, FA,
                                                            In.NumOtherCases, In.NumCases);
        if (kind == Deflect)
            J = 0;
        lastV = V;
        lastJ = J;
        int S = rnd(V * VS) + Y0;
        const int X = X0 + std::abs(rnd(pt.dist * HScale));
        // Axial force is constant between steps, so the line runs level up to the step before it
        // changes height, rather than slanting towards it.
        if (kind == Axial && pt.IntAct[Axial].PlotStepSet && pt.IntAct[Axial].PlotStep) {
            seg(Kx, Ky, X, Ky);
            Kx = X;
        }
        double shown = R;
        // V is the value the curve arrives with and J the jump there. For a moment with Y0 = 100
        // and a scale of 1, V = 5 and J = -8 take the curve to 105 and then up to 97, so it goes
        // on from -3.
        if (J != 0.0) {
            const QString t = valueStr(kind == Shear ? V : R);
            if (canLabel && !In.PeaksOnly)
                label(X + 3, S + 2, t);
            seg(Kx, Ky, X, S);
            // At a support or the far end the lobe is closed on the zero line and the next one
            // starts there, so J alone is the value the curve goes on with. Moment carries on
            // across supports and is closed only at the far end.
            if (std::abs(pt.dist) == In.TotLength || (pt.dist < 0 && kind != Moment)) {
                seg(X, S, X, Y0);
                shown = J;
                S = Y0;
            } else {
                shown = R;
            }
            Kx = X;
            Ky = S;
            S = rnd(J * VS) + S;
        }
        if (In.ShowValues && canLabel) {
            if (!In.PeaksOnly) {
                label(X + 3, S + 2, valueStr(shown));
            } else {
                // at a jump the value is the one the curve goes on from: the
                // shear after a support, not its sum with the shear before it
                const double v = J != 0.0 ? shown : V;
                if (pt.dist <= 0) {
                    // a value at a support or span end is printed there and
                    // is its lobe's peak until the curve grows from it
                    if (v != 0.0)
                        label(X + 3, S + 2, valueStr(v));
                    searching = v == 0.0;
                } else if (searching) {
                    // A peak is known only one point later, when the value drops without changing
                    // sign, so it is printed at the previous point. For 3, 8, 5, 2, -1 the 8 is
                    // printed on reaching 5, nothing at 2, and the search starts again at -1. The
                    // text goes below a curve under the zero line and above one over it.
                    if (std::abs(v) < std::abs(prevValue) && (v > 0) == (prevValue > 0) && v != 0.0) {
                        const int below = (prevS > Y0) ? TH : 0;
                        label(prevX + 3, prevS + below - TH, valueStr(prevValue));
                        searching = false;
                    }
                } else if (v == 0.0 || (v > 0) != (prevValue > 0) || std::abs(v) > std::abs(prevValue)) {
                    searching = true;
                }
                prevValue = v;
                prevX = X;
                prevS = S;
            }
        }
        seg(Kx, Ky, X, S);
        Kx = X;
        Ky = S;
    }
    Q_UNUSED(lastV);
    Q_UNUSED(lastJ);
    // the short-term deflection of manufactured timber
    if (kind == Deflect && In.ManufacturedTimber) {
        setPen(Canvas, Canvas.pen().color(), std::max(1, Canvas.pen().width() / 2));
        int kx = X0, ky = Y0;
        for (const PointRec& pt : points) {
            double V = 0;
            // Sums the member's own cases with FA and FC only, leaving out FB, which the main
            // curve also takes. The second curve is drawn with half the pen width and comes back
            // to the zero line at each support.
            for (int i = 1; i <= std::min(In.NumCases, 80); ++i)
                V += pt.IntAct[Deflect].Values[i] * FA[i] * FC[i];
            int S = rnd(V * VS) + Y0;
            const int X = X0 + std::abs(rnd(pt.dist * HScale));
            seg(kx, ky, X, S);
            if (pt.dist < 0) {
                seg(X, S, X, Y0);
                S = Y0;
            }
            kx = X;
            ky = S;
        }
    }
    // The axial force holds its last value up to the end, then drops to the zero line in the
    // closing stroke.
    if (kind == Axial && Kx != XEnd)
        seg(Kx, Ky, XEnd, Ky);
    seg(Kx, Ky, XEnd, Y0);
    // the chosen point of a complex stability check
    if (kind == Moment && In.CurrentPoint && In.CurrentPoint->Pcomplex && ls) {
        const ComplexRec& cx = *In.CurrentPoint->Pcomplex;
        const int d = std::abs(In.CurrentPoint->dist);
        double V = 0, J = 0;
        // No partner point and no other cases are given, so this is the moment of this axis alone.
        // V and J are then added to get the height at the chosen point.
        CombinationTotals::TotalPntActions(V, J, Moment, nullptr, *In.CurrentPoint, FC, FB, FA, 0, In.NumCases);
        setPen(Canvas, lineColour(ls->ActionCriticalLine));
        const int x = trc(d * HScale + X0);
        const int yv = trc((V + J) * VS) + Y0;
        seg(x, Y0, x, yv);
        setPen(Canvas, In.UseColours ? QColor(Qt::red) : QColor(Qt::black));
        const int xl = trc((d - cx.LD) * HScale + X0);
        const int yl = trc(cx.LM * VS) + Y0;
        const int xh = trc((d + cx.HD) * HScale + X0);
        const int yh = trc(cx.HM * VS) + Y0;
        seg(xl, Y0, xl, yl);
        seg(xh, Y0, xh, yh);
        // An entry of G25_ other than zero joins that side's moment to the one at the chosen
        // point: the first for the LD side, the second for the HD side. With both zero the two
        // outer moments are joined directly.
        if (cx.G25_[1] != 0.0)
            seg(xl, yl, x, yv);
        if (cx.G25_[2] != 0.0)
            seg(x, yv, xh, yh);
        if (cx.G25_[1] == 0.0 && cx.G25_[2] == 0.0)
            seg(xl, yl, xh, yh);
        setPen(Canvas, Qt::black);
    }
    // the governing location and the largest action's
    if (In.Crit && ls) {
        const int loc = In.Crit->CriticalValues.location_;
        const int x = trc(loc * HScale) + X0;
        // When the governing location is also that of the largest action, one line in the action's
        // style serves for both. Otherwise each gets its own line.
        const bool same = std::abs(loc) == Lmax;
        const auto& setupLine = same ? ls->ActionCriticalLine : ls->CriticalLine;
        setPen(Canvas, lineColour(setupLine), penWidthOf(Canvas, In.Printing ? setupLine.Thickness : 3));
        line(Canvas, QPoint(x, Area.Bottom - TH), QPoint(x, Area.Top + TH));
        if (!same) {
            const int xm = trc(Lmax * HScale) + X0;
            setPen(Canvas, lineColour(ls->ActionCriticalLine),
                   penWidthOf(Canvas, In.Printing ? ls->CriticalLine.Thickness : 3));
            line(Canvas, QPoint(xm, Area.Bottom - TH), QPoint(xm, Area.Top + TH));
            setPen(Canvas, Qt::black, 1);
            // A small cross at the foot of the line tells the largest action's location from the
            // governing one, even where colours cannot.
            line(Canvas, QPoint(xm + 3, Area.Bottom - TH), QPoint(xm - 3, Area.Bottom - TH - 6));
            line(Canvas, QPoint(xm - 3, Area.Bottom - TH), QPoint(xm + 3, Area.Bottom - TH - 6));
        }
    }
    Canvas.setPen(savedPen);
    Canvas.setFont(savedFont);
    return HScale;
}

} // namespace KelvraDrawMemberandLoads
