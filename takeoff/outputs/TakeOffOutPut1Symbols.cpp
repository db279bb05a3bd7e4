// The plan symbols: wall hatch, hanger brackets, joist reference dots and
// post squares.
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/maths/KelvraCompMath.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace TakeOffOutPut1 {

namespace {

using KelvraCompMath::FindDistanceBetweenPoints;

// Rounds to the nearest integer with ties going to the even neighbour under the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    // NaN, infinities and values outside int become 0, since converting them would be undefined.
    // INT_MIN is refused as well, so std::abs on the result cannot overflow.
    if (!std::isfinite(r) || r >= 2147483647.0 || r <= -2147483648.0)
        return 0;
    return int(r);
}

// The crossing of the infinite hatch line with edge a-b, accepted when it
// lies on the edge.
bool crossingOnEdge(QPoint l1, QPoint l2, QPoint a, QPoint b, QPoint& x)
{
    if (!KelvraCompMath::FindLineIntersectPoint(l1, l2, a, b, x))
        return false;
    // The crossing already lies on the edge's own line, so a bounding-box test is enough to place
    // it between a and b. Both ends count, so a line through a corner is accepted by both edges
    // that meet there.
    return x.x() >= std::min(a.x(), b.x()) && x.x() <= std::max(a.x(), b.x()) && x.y() >= std::min(a.y(), b.y())
        && x.y() <= std::max(a.y(), b.y());
}

// Collects the hatch segments of one wall band. Both hatch directions share one instance, so the
// set of recorded segments carries over from sweep to sweep, and a repeat found in any of them
// ends the sweep in progress.
struct HatchSweep {
    QPoint edges[4][2];
    QList<std::pair<QPoint, QPoint>> segments;
    QSet<QString> recorded;

    // Clips the hatch line to the band and records the segment; false once
    // neither crossing is found or the segment repeats.
    bool clip(QPoint l1, QPoint l2)
    {
        // The edge to search after each first edge, in order.
        static constexpr int after[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 0, 2}};
        bool first = false, second = false;
        QPoint x1, x2;
        for (int e = 0; e < 4 && !first; ++e) {
            if (!crossingOnEdge(l1, l2, edges[e][0], edges[e][1], x1))
                continue;
            first = true;
            // The opposite long edge is tried before the short ends. A line through P1 meets edge
            // 0 there, and trying edge 2 first would return P1 again instead of the far side of
            // the band.
            for (int k = 0; k < 3 && !second; ++k) {
                const int o = after[e][k];
                second = crossingOnEdge(l1, l2, edges[o][0], edges[o][1], x2);
            }
        }
        if (!first) {
            for (int e = 0; e < 4 && !second; ++e)
                second = crossingOnEdge(l1, l2, edges[e][0], edges[e][1], x2);
        }
        if (first && second) {
            // The key keeps the order of the two crossings. That works because the edges are
            // searched in a fixed order, so the same line gives its ends in the same order each
            // time.
            const QString key = QStringLiteral("%1 %2 %3 %4").arg(x1.x()).arg(x1.y()).arg(x2.x()).arg(x2.y());
            if (recorded.contains(key))
                return false;
            recorded.insert(key);
            segments.append({x1, x2});
        }
        // A line that meets just one edge adds no segment but still counts as touching the band,
        // so the sweep goes on.
        return first || second;
    }
};

} // namespace

// Hatches the band whose long sides are P1-P2 and P3-P4 and whose ends are P1-P3 and P2-P4.
// Segments for both directions are gathered first, then drawn with the canvas pen as it stands.
void DrawWallXHHatch(KXCanvas& Canvas, QPoint P1, QPoint P2, QPoint P3, QPoint P4, int HatchSpacing)
{
    if (P1.x() == P2.x() && P1.x() == P3.x() && P1.x() == P4.x())
        return;
    if (P1.y() == P2.y() && P1.y() == P3.y() && P1.y() == P4.y())
        return;
    const double width = FindDistanceBetweenPoints(P1, P3);
    // The wall must be more than twice as long as it is wide: 200 by 100 is left blank, 201 by 100
    // is hatched. The zero test protects the division by HatchSpacing below.
    if (FindDistanceBetweenPoints(P1, P2) <= 2 * width || P1 == P3 || P2 == P4 || HatchSpacing == 0)
        return;
    const int left = std::min({P1.x(), P2.x(), P3.x(), P4.x()});
    const int right = std::max({P1.x(), P2.x(), P3.x(), P4.x()});
    const int top = std::min({P1.y(), P2.y(), P3.y(), P4.y()});
    const int bottom = std::max({P1.y(), P2.y(), P3.y(), P4.y()});

    // Pitch: 90 mm of wall in drawing units.
    double pitch = width / HatchSpacing * 90.0;
    // With a width of 14 and a HatchSpacing of 140 the pitch is 14 / 140 * 90 = 9. A pitch too
    // large to use falls back to 10.
    int F = std::isfinite(pitch) && std::abs(pitch) < 1e9 ? roundHalfEven(pitch) : 10;
    double s = KelvraCompMath::GetLineAngle(P1, P2, true);
    while (s < 0)
        s += 180;
    // Both components are non-negative, so adding the step moves towards larger x and y and
    // subtracting it goes the other way. A horizontal wall with a pitch of 9 steps by (9, 0).
    const int sx = std::abs(roundHalfEven(F * KelvraCompMath::DCos(s)));
    const int sy = std::abs(roundHalfEven(F * KelvraCompMath::DSin(s)));

    HatchSweep sweep;
    const QPoint edges[4][2] = {{P1, P2}, {P3, P4}, {P1, P3}, {P2, P4}};
    std::copy(&edges[0][0], &edges[0][0] + 8, &sweep.edges[0][0]);

    // A sweep ends when the line leaves the band; the bound on the steps
    // only guards against a step too small to get there.
    const int span = (right - left) + (bottom - top);
    // With a span of 220 and a larger step of 9 the bound is 24 + 4 = 28. If both steps round to
    // zero it is 1, which also avoids dividing by zero.
    const int maxSteps = std::max(sx, sy) > 0 ? span / std::max(sx, sy) + 4 : 1;

    for (double angle : {s + 45, s - 45}) {
        // Brings the angle into 0 to 180, with 180 itself becoming 0, so that extentLine has a
        // single horizontal case to test for. A wall at 0 degrees is hatched at 45 and 135.
        while (angle >= 180)
            angle -= 180;
        while (angle < 0)
            angle += 180;
        auto extentLine = [&](QPoint& a, QPoint& b) {
            a = P1;
            b = P1 + QPoint(roundHalfEven(100 * KelvraCompMath::DCos(angle)),
                            roundHalfEven(100 * KelvraCompMath::DSin(angle)));
            QPoint c1, c2;
            // A sloping line is extended to the top and bottom of the bounding box. A horizontal
            // one never meets those, so it runs to the left and right sides instead.
            if (angle != 0) {
                if (KelvraCompMath::FindLineIntersectPoint(a, b, QPoint(left, top), QPoint(right, top), c1)
                    && KelvraCompMath::FindLineIntersectPoint(a, b, QPoint(left, bottom), QPoint(right, bottom), c2)) {
                    a = c1;
                    b = c2;
                }
            } else if (KelvraCompMath::FindLineIntersectPoint(a, b, QPoint(left, top), QPoint(left, bottom), c1)
                       && KelvraCompMath::FindLineIntersectPoint(a, b, QPoint(right, top), QPoint(right, bottom),
                                                                 c2)) {
                a = c1;
                b = c2;
            }
        };
        QPoint a, b;
        extentLine(a, b);
        const QPoint step(sx, sy);
        for (int n = 0; n <= maxSteps; ++n) {
            const bool found = sweep.clip(a, b);
            a += step;
            b += step;
            if (!found)
                break;
        }
        // The backward sweep starts one step before the line through P1. That line was handled by
        // the forward sweep, and clipping it again would hit its recorded key and stop at once.
        extentLine(a, b);
        a -= step;
        b -= step;
        for (int n = 0; n <= maxSteps; ++n) {
            const bool found = sweep.clip(a, b);
            a -= step;
            b -= step;
            if (!found)
                break;
        }
    }

    const QPen pen = Canvas.pen();
    for (const auto& [from, to] : sweep.segments) {
        // A line that only touches a corner yields two equal crossings. They are kept in the list
        // so that the sweep continues, but there is nothing to draw.
        if (from != to)
            NewKelvraGraf::DrawLine(Canvas, from, to, pen.color(), pen.width(), pen.style());
    }
}

// Draws a hanger symbol as a white circle with no stroke, one diagonal or a cross. The legend
// flags are only ever set to true, so they can gather results over many brackets, and the caller
// must clear them beforehand.
void DrawBracket(KXCanvas& Canvas, QPoint EndPoint, QPoint OtherEnd, const QString& HangerName,
                 const QString& BracketByOthers, bool& TopMountLegend, bool& FaceMountLegend,
                 bool& ScheduleRefLegend, const QString& SystemPath, const TTakeoffSystemdata&)
{
    const int r = NewKelvraGraf::GetMyTextWidth(Canvas, QStringLiteral("W")) / 2;
    // When both ends coincide there is no direction to shift along, so the circle is centred on
    // the end itself.
    const QPoint C = EndPoint == OtherEnd ? EndPoint : KelvraCompMath::StretchPoint(EndPoint, OtherEnd, -r);
    const QPen oldPen = Canvas.pen();
    const QColor oldBrush = Canvas.brushColor();
    const Qt::BrushStyle oldBrushStyle = Canvas.brushStyle();
    const int width = std::max(1, oldPen.width() / 2);
    const QColor colour = oldPen.color();
    const Qt::PenStyle style = oldPen.style();
    QPen pen = oldPen;
    pen.setWidth(width);
    Canvas.setPen(pen);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(Qt::white);
    NewKelvraGraf::DrawEllipse(Canvas, C - QPoint(r, r), C + QPoint(r, r), colour, width, style);
    Canvas.setBrushColor(oldBrush);
    Canvas.setBrushStyle(oldBrushStyle);

    // Pulls the diagonals in so that they stay inside the circle. With r = 10, d is 4 and a stroke
    // runs from (-6, -6) to (6, 6) about the centre, reaching roughly 8.5 from it.
    const int d = roundHalfEven(r * 0.414);
    if (!BracketByOthers.isEmpty()) {
        ScheduleRefLegend = true;
    } else {
        TConnectionDesignData catalogue;
        // A hanger the catalogue does not know has no mounting: plain circle.
        const int type = catalogue.Load(SystemPath, QString(), HangerName, -1) ? catalogue.GetBracketMountingType()
                                                                               : -1;
        // Type 0 gets this one diagonal, while type 1 gets it and the opposite one below, forming
        // a cross.
        if (type == 0 || type == 1) {
            NewKelvraGraf::DrawLine(Canvas, QPoint(C.x() + d - r, C.y() + d - r), QPoint(C.x() + r - d, C.y() + r - d),
                                    colour, width, style);
        }
        if (type == 1) {
            NewKelvraGraf::DrawLine(Canvas, QPoint(C.x() + d - r, C.y() + r - d), QPoint(C.x() + r - d, C.y() + d - r),
                                    colour, width, style);
            TopMountLegend = true;
        } else if (type == 0) {
            FaceMountLegend = true;
        } else {
            ScheduleRefLegend = true;
        }
    }
    Canvas.setPen(oldPen);
}

// Draws a filled dot with a radius of a quarter of Size in whole units, so 10 gives 2. Fill and
// outline share one colour.
void DrawJoistReferenceCircle(QPoint Point, KXCanvas& Canvas, const TTakeoffSystemdata& TOSysData, int Size)
{
    const int r = Size / 4;
    const QPen oldPen = Canvas.pen();
    const TColor fill = TakeoffUtilities::SetColor(clWhite, TOSysData.Data.ScreenColor);
    const QColor fillColour = KXFontMap::toQColor(fill);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(fillColour);
    NewKelvraGraf::DrawEllipse(Canvas, Point - QPoint(r, r), Point + QPoint(r, r), fillColour, 1, oldPen.style());
    // The brush is left switched off rather than put back as it was, so a caller that needs a fill
    // afterwards must set it again.
    Canvas.setBrushStyle(Qt::NoBrush);
    QPen pen = Canvas.pen();
    pen.setColor(oldPen.color());
    pen.setWidth(oldPen.width());
    Canvas.setPen(pen);
}

// Outlines a square around each post of the floor. It moves the post cursor inside TakeoffData and
// leaves the canvas pen with the post colour and thickness.
void DrawLoadPoints(KXCanvas& Canvas, int CurrFloor, const TTakeoffSystemdata& TOSysData, TTakeoffData& TakeoffData)
{
    // Without a first post it returns before touching the pen. Otherwise the cursor already stands
    // on a post, which is why the loop draws before it advances.
    if (!TakeoffData.SetPostsToStart(CurrFloor))
        return;
    const QColor colour = KXFontMap::toQColor(TakeoffUtilities::SetColor(clBlack, TOSysData.Data.ScreenColor));
    const int width = TOSysData.Data.PostThick;
    QPen pen = Canvas.pen();
    pen.setColor(colour);
    pen.setWidth(width);
    Canvas.setPen(pen);
    // This is half the side, so each square measures 2 * s across, centred on the post, and scales
    // with the canvas's vertical resolution.
    const int s = NewKelvraGraf::SetPixelValue(4, Canvas.logicalDpiY());
    do {
        QPoint p;
        TakeoffData.GetPostsScreen(p);
        const QPoint a(p.x() - s, p.y() - s), b(p.x() + s, p.y() - s), c(p.x() + s, p.y() + s),
            e(p.x() - s, p.y() + s);
        NewKelvraGraf::DrawLine(Canvas, a, b, colour, width, pen.style());
        NewKelvraGraf::DrawLine(Canvas, b, c, colour, width, pen.style());
        NewKelvraGraf::DrawLine(Canvas, c, e, colour, width, pen.style());
        NewKelvraGraf::DrawLine(Canvas, e, a, colour, width, pen.style());
    } while (TakeoffData.SetNextPosts());
}

} // namespace TakeOffOutPut1
