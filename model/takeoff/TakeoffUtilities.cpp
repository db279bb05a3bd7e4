/*
 * Turns takeoff geometry, timber data and wall types into the points, lengths and texts used for a
 * plan. Point lists travel as text entries of the form "x y"; the polygon, area and outline code
 * turns them into QPoint lists first and works on those. The timber functions look up tables by
 * system path and build descriptions, selections and order lengths from the answers. While a
 * JobFilesScope is open on a thread, file checks are remembered in one record for that thread, so
 * later lookups skip them. The wall functions read skin thicknesses by wall type and lay out or
 * join the wall faces.
 */
#include "model/takeoff/TakeoffUtilities.h"
#include "core/controls/PromptHandler.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include <memory>

#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"
#include "core/text/KelvraCompString.h"
#include "core/files/SuitePaths.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/MaterialRecords.h"
#include "model/member/TDesignData.h"

#include <QFileInfo>

#include <QList>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace TakeoffUtilities {

namespace {

using KelvraCompMath::RoundReal;

// Slopes closer than this are taken as parallel.
constexpr double SlopeLimit = 0.0001;
// Slack on X of the common range of two lines (plan units).
constexpr int RangeSlack = 10;

// The bounds may come in either order and both count as inside, so segment ends can be passed as
// they stand.
bool inRange(int v, int a, int b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// The meeting point of two lines given by their end coordinates.
bool FindInterSectPoint(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int& X, int& Y,
                        bool checkRange, bool checkSegment, bool sharedEndsRefused)
{
    // A vertical line gets slope 0 just like a horizontal one, which avoids dividing by zero.
    // Slope 0 therefore only says that a line is parallel to an axis, and the branches below go
    // back to the coordinates to tell the two cases apart.
    const double d = x1 == x2 ? 0.0 : double(y2 - y1) / double(x2 - x1);
    const double e = x3 == x4 ? 0.0 : double(y4 - y3) / double(x4 - x3);
    // intercepts through the second point of each line
    const double m = y2 - x2 * d;
    const double u = y4 - x4 * e;
    bool met = false;

    // Both lines slope: m + d * X = u + e * X is solved for X, and Y follows from the rounded X.
    // For (0,0)-(10,10) and (0,10)-(10,0), d is 1, e is -1, m is 0 and u is 10, so X = 10 / 2 = 5
    // and Y = 5.
    if (d != 0.0 && e != 0.0 && d != e && std::fabs(d - e) > SlopeLimit) {
        X = RoundReal((u - m) / (d - e));
        Y = RoundReal(m + d * X);
        met = true;
    } else if (d != 0.0 || e != 0.0) {
        if (d == e) {
            // parallel sloped lines meet only at an end they share; an end
            // that shares X but not Y is no meeting point
            bool xFound = true;
            if (x1 == x3 || x1 == x4)
                X = x1;
            else if (x2 == x3 || x2 == x4)
                X = x2;
            else
                xFound = false;
            bool yFound = true;
            if (y1 == y3 || y1 == y4)
                Y = y1;
            else if (y2 == y3 || y2 == y4)
                Y = y2;
            else
                yFound = false;
            met = xFound && yFound;
        } else if (d != 0.0 && e != 0.0) {
            met = false;   // slopes within the limit
        } else if (d != 0.0) {
            // Since e is 0 here, differing Y values mean a vertical line. A second line whose two
            // ends coincide goes to the other branch and counts as a horizontal line through that
            // point.
            if (y3 != y4) {   // second line vertical
                X = x4;
                Y = RoundReal(m + x4 * d);
            } else {          // second line horizontal
                Y = y4;
                X = RoundReal((y4 - m) / d);
            }
            met = true;
        } else {
            // The mirrored case, with the second line sloped, so its slope e and intercept u are
            // used. A first line at y = 20 and a second with slope 2 and intercept 0 meet at X =
            // (20 - 0) / 2 = 10.
            if (y1 == y2) {   // first line horizontal
                Y = y2;
                X = RoundReal((y2 - u) / e);
            } else {          // first line vertical
                X = x2;
                Y = RoundReal(u + x2 * e);
            }
            met = true;
        }
    } else {
        // Both lines are parallel to an axis from here on. If they stand square to each other, X
        // comes from the vertical one and Y from the horizontal one: x = 5 and y = 8 meet at (5,
        // 8), however far the drawn ends are from there until the range test below.
        const bool firstVertical = x1 == x2;
        const bool firstHorizontal = y1 == y2;
        if ((x3 == x4 && firstHorizontal) || (y3 == y4 && firstVertical)) {
            X = firstVertical ? x1 : x3;
            Y = firstHorizontal ? y1 : y3;
            met = true;
        } else if (y1 == y2 && y2 == y3 && y3 == y4 && !sharedEndsRefused) {
            // Lines lying on top of each other have no single crossing, so a common end is looked
            // for and counts as the meeting point. The sharedEndsRefused flag turns this off, here
            // and in the vertical case below.
            Y = y4;
            met = true;
            if (x1 == x3 || x1 == x4)
                X = x1;
            else if (x2 == x3 || x2 == x4)
                X = x2;
            else
                met = false;
        } else if (x1 == x2 && x3 == x4 && x1 == x4 && !sharedEndsRefused) {
            X = x4;
            met = true;
            if (y1 == y3 || y1 == y4)
                Y = y1;
            else if (y2 == y3 || y2 == y4)
                Y = y2;
            else
                met = false;
        }
    }

    if (met && checkRange) {
        // The meeting point has to lie in the extent common to both lines, with slack on X but
        // none on Y. Lines covering X 0 to 100 and 105 to 200 give lo = 95 and hi = 110, so a
        // meeting at X = 100 still passes the X test although the lines do not overlap.
        const int lo = std::max(std::min(x1, x2), std::min(x3, x4)) - RangeSlack;
        const int hi = std::min(std::max(x1, x2), std::max(x3, x4)) + RangeSlack;
        if (hi < lo || X < lo || X > hi)
            met = false;
        const int loY = std::max(std::min(y1, y2), std::min(y3, y4));
        const int hiY = std::min(std::max(y1, y2), std::max(y3, y4));
        if (hiY < loY || Y < loY || Y > hiY)
            met = false;
        // Takes back the slack on X by asking for a point within both segments, ends included.
        // Being nested here, checkSegment has an effect only together with checkRange.
        if (met && checkSegment) {
            met = inRange(X, x1, x2) && inRange(X, x3, x4) && inRange(Y, y1, y2) && inRange(Y, y3, y4);
        }
    }
    return met;
}

// twice the signed area of the triangle a, b, p (exact for 32-bit input)
std::int64_t cross(const QPoint& a, const QPoint& b, const QPoint& p)
{
    // Coordinates are widened before they are subtracted, so the differences cannot overflow int.
    // The sign tells the side of p: for a = (0,0), b = (10,0), p = (0,5) the result is 10 * 5 - 0
    // = 50, and it turns negative for p = (0,-5).
    return (std::int64_t(b.x()) - a.x()) * (std::int64_t(p.y()) - a.y())
         - (std::int64_t(p.x()) - a.x()) * (std::int64_t(b.y()) - a.y());
}

// A zero cross product alone would accept the whole endless line through a and b; the two range
// tests cut it down to the segment with its ends. If a equals b, only that very point passes.
bool onSegment(const QPoint& a, const QPoint& b, const QPoint& p)
{
    return cross(a, b, p) == 0 && inRange(p.x(), a.x(), b.x()) && inRange(p.y(), a.y(), b.y());
}

// Gives exactly one point per entry, so an index into the result is also an index into the text
// list.
QList<QPoint> pointsOf(const QStringList& list)
{
    QList<QPoint> points;
    points.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        QPoint p;
        GetPointfromList(list, int(i), p);
        points.append(p);
    }
    return points;
}

// One straight piece, with a and b in the order of the centre line, so b of one piece belongs to
// the same centre point as a of the next.
struct Segment {
    QPoint a;
    QPoint b;
};

// The centre segments offset by -half width (left) and +half width
// (right) across: (1, 0) for a vertical segment, (0, 1) for a horizontal
// one, else the unit normal with a positive Y.
void CalcPoints(const QList<QPoint>& centre, int half, QList<Segment>& left, QList<Segment>& right)
{
    // Piece i - 1 of both lists belongs to centre points i - 1 and i, so n points give n - 1
    // pieces, and fewer than two points give none.
    for (qsizetype i = 1; i < centre.size(); ++i) {
        const QPoint& p = centre.at(i - 1);
        const QPoint& q = centre.at(i);
        double nx = 0.0;
        double ny = 0.0;
        // Two equal neighbouring points also land here, which keeps a zero length out of the
        // division further down.
        if (p.x() == q.x()) {
            nx = 1.0;
        } else if (p.y() == q.y()) {
            ny = 1.0;
        } else {
            const double dx = double(q.x()) - p.x();
            const double dy = double(q.y()) - p.y();
            const double length = std::hypot(dx, dy);
            nx = -dy / length;
            ny = dx / length;
            // The normal is turned to a positive Y whatever way the segment is drawn. Left and
            // right are thus tied to the plan axes and not to the direction of travel, so at a
            // bend the two can change places along the route. CalculateServiceLeftAndRight has to
            // put that right.
            if (ny < 0) {
                nx = -nx;
                ny = -ny;
            }
        }
        // Worked example: from (0,0) to (30,40) with half 50 the length is 50, nx = -0.8 and ny =
        // 0.6. The shift is (-40, 30), so the left piece starts at (40,-30) and the right one at
        // (-40,30).
        const QPoint shift(RoundReal(half * nx), RoundReal(half * ny));
        left.append({p - shift, q - shift});
        right.append({p + shift, q + shift});
    }
}

// Only the yes or no is of interest here; the common point itself is dropped.
bool crosses(const Segment& s, const QPoint& a, const QPoint& b)
{
    QPoint at;
    return KelvraCompMath::FindLineCommonPoint(s.a, s.b, a, b, 0, at);
}

} // namespace

// X and Y are number texts, as cut out of a list entry by GetPointfromList.
void ConvertStringToPoint(const QString& X, const QString& Y, QPoint& point)
{
    point = QPoint(KelvraCompString::Str_to_Int(X), KelvraCompString::Str_to_Int(Y));
}

// Reads words 1 and 2 of an entry such as "1200 -350". An index outside the list gives (0, 0)
// without any signal, so a caller that must tell this from a real origin has to check the index
// itself.
void GetPointfromList(const QStringList& list, int index, QPoint& point)
{
    if (index < 0 || index >= list.size()) {
        point = QPoint(0, 0);
        return;
    }
    const QString& entry = list.at(index);
    ConvertStringToPoint(KelvraCompString::ExtractWords(1, 1, entry), KelvraCompString::ExtractWords(2, 1, entry),
                         point);
}

// Writes the form GetPointfromList reads, X and Y parted by one space. Changing the separator here
// means changing the reader as well.
QString PointToString(const QPoint& point)
{
    return KelvraCompString::Int_to_Str(point.x()) + u' ' + KelvraCompString::Int_to_Str(point.y());
}

bool LineMatch(const QPoint& P1, const QPoint& P2, const QPoint& P3, const QPoint& P4, int& X, int& Y,
               bool CheckRange, bool CheckSegment, bool SharedEndsRefused)
{
    // Starting at 0 gives the caller defined values even if no branch sets a coordinate. A meeting
    // refused by the range test can still leave its coordinates in X and Y, so the returned flag
    // decides whether they count.
    int x = 0;
    int y = 0;
    const bool met = FindInterSectPoint(P1.x(), P1.y(), P2.x(), P2.y(), P3.x(), P3.y(), P4.x(), P4.y(), x, y,
                                        CheckRange, CheckSegment, SharedEndsRefused);
    X = x;
    Y = y;
    return met;
}

// The tolerance spans a square and not a circle: with tolerance 5, P = (100,100) matches (105,95)
// although the two are about 7.07 apart. The differences are taken in 64 bits so that far apart
// coordinates cannot overflow.
bool Match(const QPoint& P, int X, int Y, int tolerance)
{
    const std::int64_t dx = std::int64_t(X) - P.x();
    const std::int64_t dy = std::int64_t(Y) - P.y();
    return dx >= -tolerance && dx <= tolerance && dy >= -tolerance && dy <= tolerance;
}

// Keeps a running minimum across calls: the caller starts best at a large value and passes the
// same variable for each candidate. The strict comparison lets the earlier of two equally near
// points win.
bool Closest(const QPoint& P, int X, int Y, double& best)
{
    const double dist = KelvraCompMath::FindDistanceBetweenPoints(P, QPoint(X, Y));
    if (dist < best) {
        best = dist;
        return true;
    }
    return false;
}

// Has two modes. Without a List it keeps the candidate nearest to X, Y and returns true when this
// one took the lead. With a List it gathers candidates as text, leaves Dist and the current points
// alone, and returns false whether or not an entry was added.
bool TakeSnapPoint(const QPoint& Screen, const QPoint& Actual, int Mark, const QString& Kind, const QString& Label,
                   int X, int Y, double& Dist, QPoint& CurrActualPoint, QPoint& CurrScreenPoint, QStringList* List)
{
    if (!List) {
        if (!Closest(Screen, X, Y, Dist))
            return false;
        CurrActualPoint = Actual;
        CurrScreenPoint = Screen;
        return true;
    }
    // An entry is a duplicate when its label contains Kind and its actual coordinates are the
    // same; mark and screen position are not compared. For this to catch entries added here, Kind
    // has to be part of Label.
    const QString ax = KelvraCompString::Int_to_Str(Actual.x()), ay = KelvraCompString::Int_to_Str(Actual.y());
    for (const QString& entry : std::as_const(*List))
        if (KelvraCompString::ExtractCommaWord(entry, 1).contains(Kind) &&
            KelvraCompString::ExtractCommaWord(entry, 3) == ax && KelvraCompString::ExtractCommaWord(entry, 4) == ay)
            return false;
    // The field order is label, mark, actual X, actual Y, screen X, screen Y. The duplicate test
    // above reads fields 1, 3 and 4 by position, so a Label holding a comma would shift them.
    List->append(Label + u',' + KelvraCompString::Int_to_Str(Mark) + u',' + ax + u',' + ay + u',' +
                 KelvraCompString::Int_to_Str(Screen.x()) + u',' + KelvraCompString::Int_to_Str(Screen.y()));
    return false;
}

// Tests whether X, Y lies near the line between start and end, measuring the offset along the axis
// in which the line is shorter. When the result is false Dist keeps its old value, except for a
// line without length, where it is set either way.
bool SearchCurrLine(int X, int Y, const QPoint& start, const QPoint& end, double& Dist, int tolerance)
{
    // A line of no length has no direction to work with and would give a zero divisor further
    // down, so it is treated as a point.
    if (start == end) {
        Dist = KelvraCompMath::FindDistanceBetweenPoints(start, QPoint(X, Y));
        return Dist <= tolerance;
    }
    const double dx = std::fabs(double(end.x()) - start.x());
    const double dy = std::fabs(double(end.y()) - start.y());
    // Walking along the longer axis makes steep and flat lines share one calculation and keeps the
    // divisor highMain - lowMain above zero.
    const bool alongX = dx >= dy;
    // main and minor coordinates of the two ends and of the query
    const double s0 = alongX ? start.x() : start.y();
    const double s1 = alongX ? end.x() : end.y();
    const double g0 = alongX ? start.y() : start.x();
    const double g1 = alongX ? end.y() : end.x();
    const double qMain = alongX ? X : Y;
    const double qMinor = alongX ? Y : X;
    const double lowMain = std::min(s0, s1);
    const double highMain = std::max(s0, s1);
    if (qMain < lowMain || qMain > highMain)
        return false;
    // The minor coordinates are paired with the main ones after sorting, so t runs from the low
    // main end whichever way the line was drawn.
    const double lowMinor = s0 <= s1 ? g0 : g1;
    const double highMinor = s0 <= s1 ? g1 : g0;
    // For the line (0,0)-(100,50), the query (40,23) and tolerance 5, t is 0.4 and the line is at
    // g = 20 there. 23 lies strictly between 15 and 25, so it is a hit; a query exactly at 25 is
    // not.
    const double t = (qMain - lowMain) / (highMain - lowMain);
    const double g = lowMinor + t * (highMinor - lowMinor);
    if (!(qMinor > g - tolerance && qMinor < g + tolerance))
        return false;
    Dist = std::sqrt(t * t + (qMinor - g) * (qMinor - g));
    return true;
}

// Measures from P, square to the direction P-Q, to the line A-B. The result is signed, and -9999
// stands for no answer: a line without length, no meeting point, or a distance that does not fit
// an int.
int FindPerpDistance(const QPoint& P, const QPoint& Q, const QPoint& A, const QPoint& B)
{
    constexpr int None = -9999;
    if (P == Q || A == B)
        return None;
    // Turning Q by 90 degrees about P gives a second point on the perpendicular through P, which
    // is then met with A-B. Q itself is only copied and stays as it was.
    QPoint square = Q;
    KelvraCompMath::RotatePoint(square, P, 90);
    QPoint foot;
    if (!KelvraCompMath::FindLineIntersectPoint(P, square, A, B, foot))
        return None;
    const double dist = KelvraCompMath::FindDistanceBetweenPoints(P, foot);
    // Has to come before the rounding, since the result is an int and a larger or non-finite
    // distance has no valid value there.
    if (!std::isfinite(dist) || dist > 2147483647.0)
        return None;
    const int a = RoundReal(dist);
    // The sign tells the side: positive when the direction from P to the foot is 180 degrees or
    // more, negative below that.
    return KelvraCompMath::GetLineAngle(P, foot, false) >= 180.0 ? a : -a;
}

void stretchToSupport(const QPoint& P1, const QPoint& P2, QPoint SupportStart, QPoint SupportEnd, int BearingMark,
                      int BearingType, int Overhang, bool ApplyOverhang, bool OverhangToOutsideFace,
                      bool ExtendSupport, double MemberAngle, const SupportWidths& widths, int& Dist,
                      QPoint& result)
{
    // a support this far past its ends still catches a member that stops short
    constexpr int SupportExtension = 500;
    // Defaults for the early return: without a bearing mark there is no support to stretch to, so
    // the end stays at P1 with a distance of 0.
    Dist = 0;
    result = P1;
    if (BearingMark <= 0)
        return;
    QPoint meet;
    bool crossing = KelvraCompMath::FindLineCommonPoint(P1, P2, SupportStart, SupportEnd, 0, meet);
    // The support is lengthened only after the plain test has failed. The two ends are by-value
    // copies, so the caller's support keeps its length, and the crossing flag then reflects the
    // longer support.
    if (!crossing && ExtendSupport) {
        SupportStart = KelvraCompMath::StretchPoint(SupportStart, SupportEnd, SupportExtension);
        SupportEnd = KelvraCompMath::StretchPoint(SupportEnd, SupportStart, SupportExtension);
        crossing = KelvraCompMath::FindLineCommonPoint(P1, P2, SupportStart, SupportEnd, 0, meet);
    }
    const double supportAngle = KelvraCompMath::GetLineAngle(SupportStart, SupportEnd, true);
    const int W = widths.Width;
    const int C = widths.Cavity;
    const int S = widths.ExtSkin;
    // D below is measured square to the support. Positive values carry the end outwards past P1,
    // negative ones pull it back into the member.
    const int overhang = ApplyOverhang ? Overhang : 0;
    int D = overhang;
    // Type 0 pulls a crossing member back by the whole support: skin 110, cavity 50 and width 90
    // give D = -250. Type 1 goes to half the width, -45 when crossing and 45 when not. Other types
    // keep just the overhang when crossing, and otherwise add the width, plus skin and cavity if
    // the outside face is asked for and there is a cavity.
    if (BearingType == 0)
        D = crossing ? -(S + C + W) : 0;
    else if (BearingType == 1)
        D = crossing ? -(W / 2) : W / 2;
    else if (!crossing)
        D = C != 0 && OverhangToOutsideFace ? overhang + W + S + C : overhang + W;
    // Dividing by the sine turns the square offset into a length along the member. With D = -45 a
    // member at 90 degrees moves by -45, one at 30 degrees by -90.
    const double s = KelvraCompMath::DSin(std::fabs(supportAngle - MemberAngle));
    // A member parallel to its support would divide by zero. Dist then reports the offset as it
    // is, while result stays at P1.
    if (s == 0.0) {
        Dist = D;
        return;
    }
    Dist = RoundReal(D / s);
    result = KelvraCompMath::StretchPoint(P1, P2, Dist);
}

void StretchCurrentPoint(MaterialCodeTypeSet mct, const QPoint& P1, const QPoint& P2, const QPoint& SupportStart,
                         const QPoint& SupportEnd, int BearingMark, int BearingType, int Overhang,
                         bool ApplyOverhang, bool OverhangToOutsideFace, bool ExtendSupport, double MemberAngle,
                         int CurrFloor, const QString& SystemPath, const TTakeoffData& TakeoffData, int& Dist,
                         QPoint& result)
{
    // Looks up the support's widths for this floor and leaves the geometry to stretchToSupport,
    // which needs no takeoff data. With no bearing mark the lookup is skipped, as the widths are
    // not used then.
    SupportWidths widths;
    if (BearingMark > 0)
        TakeoffData.GetElementWidth(mct, BearingMark, CurrFloor, widths.ExtSkin, widths.Cavity, widths.Width,
                                    SystemPath);
    stretchToSupport(P1, P2, SupportStart, SupportEnd, BearingMark, BearingType, Overhang, ApplyOverhang,
                     OverhangToOutsideFace, ExtendSupport, MemberAngle, widths, Dist, result);
}

void MirrorCurrentPoint(const QPoint& P, int line, bool AboutXAxis, QPoint& result)
{
    if (AboutXAxis)
        result = QPoint(P.x(), 2 * line - P.y());
    else
        result = QPoint(2 * line - P.x(), P.y());
}

// Counts how often the outline winds round the point; any count other than 0 is inside. Points on
// an edge or corner count as inside too, and are settled first because the winding test is not
// meant to judge them.
bool PointInPolygon(const QList<QPoint>& polygon, const QPoint& point)
{
    const qsizetype n = polygon.size();
    if (n == 0)
        return false;
    int winding = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint& a = polygon.at(i);
        // The modulo closes the outline from the last point to the first. A list that already
        // repeats its first point at the end works as well, as the extra edge has no length and
        // adds nothing to the count.
        const QPoint& b = polygon.at((i + 1) % n);
        if (onSegment(a, b, point))
            return true;
        // Each edge owns its lower end but not its upper one, so a corner level with the point is
        // not counted twice. For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5),
        // the edge at x = 10 rises with a cross product of 50 and adds 1; the edge at x = 0 falls
        // with 50, which is not negative, so the count stays at 1.
        if (a.y() <= point.y()) {
            if (b.y() > point.y() && cross(a, b, point) > 0)
                ++winding;
        } else if (b.y() <= point.y() && cross(a, b, point) < 0) {
            --winding;
        }
    }
    return winding != 0;
}

// A service is in the area if one of its points is inside or on the outline, or if one of its
// pieces crosses an edge. A list of fewer than two points is no line and gives false, even when
// its point is inside.
bool LineInJoistArea(const QStringList& service, const QStringList& boundary)
{
    if (service.size() < 2)
        return false;
    const QList<QPoint> line = pointsOf(service);
    const QList<QPoint> area = pointsOf(boundary);
    for (const QPoint& p : line) {
        if (PointInPolygon(area, p))
            return true;
    }
    // Catches a service that passes right through the area with no point of its own inside. Edges
    // run between neighbouring entries, so a boundary list that ends with its first point has its
    // closing edge tested as well.
    for (qsizetype i = 1; i < line.size(); ++i) {
        for (qsizetype j = 0; j + 1 < area.size(); ++j) {
            QPoint crossing;
            if (KelvraCompMath::FindLineCommonPoint(line.at(i - 1), line.at(i), area.at(j), area.at(j + 1), 0,
                                                    crossing))
                return true;
        }
    }
    return false;
}

// Shoelace formula over the closed outline. The area is 0 for an empty list and does not depend on
// whether the points run clockwise or the other way.
void CalculateArea(double& area, const QStringList& list)
{
    area = 0.0;
    const QList<QPoint> points = pointsOf(list);
    const qsizetype n = points.size();
    if (n == 0)
        return;
    // Measuring from the lowest X and Y moves the outline next to the origin, which does not
    // change the area but keeps the products small for plans drawn far from it.
    int minX = points.first().x();
    int minY = points.first().y();
    for (const QPoint& p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
    }
    // The modulo lets i + 1 run past the last point and come back to the first, closing the
    // outline.
    auto dx = [&](qsizetype i) { return std::fabs(double(points.at(i % n).x()) - minX); };
    auto dy = [&](qsizetype i) { return std::fabs(double(points.at(i % n).y()) - minY); };
    double s1 = 0.0;
    double s2 = 0.0;
    // For a rectangle of 3000 by 2000 starting at the origin, s1 comes to 12000000 and s2 to 0,
    // which gives 12000000 / 1000000 / 2 = 6 square metres. A repeated closing point adds the same
    // product to both sums and so cancels out.
    for (qsizetype i = 0; i < n; ++i) {
        s1 += dx(i) * dy(i + 1);
        s2 += dy(i) * dx(i + 1);
    }
    // square millimetres to square metres
    area = std::fabs(s1 - s2) / 1000000.0 / 2.0;
}

// Builds the two outlines of a service of width 2 * HalfWidth. The raw pieces on both sides are
// joined at each bend, so either outline ends up with as many points as the centre line. Both
// lists stay empty for a width of zero or less, or for fewer than two points.
void CalculateServiceLeftAndRight(const QStringList& centre, QStringList& left, QStringList& right, int HalfWidth)
{
    left.clear();
    right.clear();
    if (HalfWidth <= 0 || centre.isEmpty())
        return;
    const QList<QPoint> points = pointsOf(centre);
    QList<Segment> rawLeft;
    QList<Segment> rawRight;
    CalcPoints(points, HalfWidth, rawLeft, rawRight);
    if (rawLeft.isEmpty())
        return;
    QList<QPoint> outLeft = {rawLeft.first().a, rawLeft.first().b};
    QList<QPoint> outRight = {rawRight.first().a, rawRight.first().b};
    // Remembers that the sides were exchanged at an earlier bend. The raw pieces come in their
    // fixed sense, so every later piece has to be exchanged too until another bend changes the
    // sides back.
    bool flip = false;
    for (qsizetype k = 1; k < rawLeft.size(); ++k) {
        if (flip)
            std::swap(rawLeft[k], rawRight[k]);
        const Segment& prevL = rawLeft.at(k - 1);
        const Segment& prevR = rawRight.at(k - 1);
        const double prevAngle = KelvraCompMath::GetLineAngle(prevL.a, prevL.b, true);
        const double angle = KelvraCompMath::GetLineAngle(rawLeft.at(k).a, rawLeft.at(k).b, true);
        // Pieces with the same angle need no corner, so the last outline point is left as it is
        // and only the new end is added.
        if (prevAngle != angle) {
            QPoint meetL;
            QPoint meetR;
            // Finds the corner on both sides, falling back to the end of the previous piece where
            // the lines give none. It reads piece k afresh on each call, so the second call below
            // sees the exchanged pieces.
            auto meetings = [&](bool& metL, bool& metR) {
                metL = KelvraCompMath::FindLineIntersectPoint(prevL.a, prevL.b, rawLeft.at(k).a, rawLeft.at(k).b,
                                                              meetL);
                if (!metL)
                    meetL = prevL.b;
                metR = KelvraCompMath::FindLineIntersectPoint(prevR.a, prevR.b, rawRight.at(k).a,
                                                              rawRight.at(k).b, meetR);
                if (!metR)
                    meetR = prevR.b;
            };
            bool metL = false;
            bool metR = false;
            meetings(metL, metR);
            // The centre pieces before and after the bend. Index k + 1 is within bounds because
            // there is one more point than pieces.
            const Segment prevCentre{points.at(k - 1), points.at(k)};
            const Segment centreSeg{points.at(k), points.at(k + 1)};
            // the outlines have crossed over at this bend: change sides
            if (crosses(prevCentre, meetL, rawLeft.at(k).b) || crosses(prevCentre, meetR, rawRight.at(k).b)
                || crosses(centreSeg, prevL.a, meetL) || crosses(centreSeg, prevR.a, meetR)) {
                // Example with half width 10 and the centre (0,0), (100,0), (100,100): the left
                // side runs along y = -10 and then along x = 90, which lies across the centre
                // line. After the exchange the left side goes on along x = 110 and the right one
                // along x = 90, and both corners are worked out again.
                std::swap(rawLeft[k], rawRight[k]);
                flip = !flip;
                meetings(metL, metR);
            }
            // The last point held so far is the raw end of the previous piece, and the corner
            // replaces it. If no corner was found, that raw end stays.
            if (metL)
                outLeft.last() = meetL;
            if (metR)
                outRight.last() = meetR;
        }
        outLeft.append(rawLeft.at(k).b);
        outRight.append(rawRight.at(k).b);
    }
    for (const QPoint& p : std::as_const(outLeft))
        left.append(PointToString(p));
    for (const QPoint& p : std::as_const(outRight))
        right.append(PointToString(p));
}

// Makes a text with spaces into a single word for the space-separated lists; StripSpaceCharacters
// turns it back. A '~' already in the text comes back as a space, so the round trip holds only for
// texts without one.
QString AddSpaceCharacters(const QString& text)
{
    QString result = text;
    return result.replace(u' ', u'~');
}

QString StripSpaceCharacters(const QString& text)
{
    QString result = text;
    return result.replace(u'~', u' ');
}

// Keeps a line visible on its background: a colour equal to the background becomes black, or white
// if the background itself is black. Only an exact match is replaced.
TColor SetColor(TColor colour, TColor background)
{
    if (colour != background)
        return colour;
    return background != 0 ? TColor(0) : TColor(0xFFFFFF);
}

} // namespace TakeoffUtilities

// ---- Timber descriptions, selection lists and order lengths ----

namespace TakeoffUtilities {

namespace {

const QString TimberWorkFile = QStringLiteral("ZavuData.dta");

// The wording that follows "onto" or "into" in GetBearingStr. Type 2 uses the caller's own text,
// and a type outside 0 to 2 gives an empty one.
QString connectionText(int ConnectionType, const QString& ConnectionDescription)
{
    switch (ConnectionType) {
    case 0: return QStringLiteral("as per engineering details");
    case 1: return QStringLiteral("as per architectural details");
    case 2: return ConnectionDescription;
    default: return QString();
    }
}

} // namespace

namespace {

// What a JobFilesScope has seen: the folders whose timber work file was
// checked, the jobs (folder and name) with no design file.
struct SeenJobFiles {
    QSet<QString> timberChecked;
    QSet<QString> noDesignFile;
};
// A null pointer means no scope is open on this thread, and then nothing is remembered. Each
// thread has its own record, so no lock is needed, but a scope must end on the thread that opened
// it.
thread_local SeenJobFiles* seenJobFiles = nullptr;

// The design file of a job in its present and its oldest form (the names
// the design data reads).
bool designFileMissing(const QString& FPath, const QString& FName)
{
    // The job counts as missing only when neither form is there; one of them is enough for the
    // design data to be read.
    const QString folder = SuitePaths::fromStored(FPath);
    return !QFileInfo::exists(SuitePaths::resolve(folder, FName + QStringLiteral(".NVNR"))) &&
           !QFileInfo::exists(SuitePaths::resolve(folder, FName + QStringLiteral(".VNR")));
}

} // namespace

// Scopes may be nested: the outermost one makes the record and owns it, inner ones share it.
// Answers are not renewed while it lives, so a scope should not span work that creates a design
// file for a job already looked up.
JobFilesScope::JobFilesScope()
{
    if (!seenJobFiles) {
        seenJobFiles = new SeenJobFiles;
        m_owner = true;
    }
}

JobFilesScope::~JobFilesScope()
{
    // Only the owner clears the record; if an inner scope did, the outer one would lose what it
    // had remembered. Resetting the pointer lets the next scope start afresh.
    if (m_owner) {
        delete seenJobFiles;
        seenJobFiles = nullptr;
    }
}

// Makes sure the timber work file is in place before the timber tables are read. With a scope open
// this is done once per system path, otherwise on every call.
void CheckTimberPropertiesFileExists(MaterialCodeTypeSet, const QString& SystemPath)
{
    if (seenJobFiles) {
        // once a check has found the file or made it (or found nothing to
        // make it from), another finds the same
        if (seenJobFiles->timberChecked.contains(SystemPath))
            return;
        seenJobFiles->timberChecked.insert(SystemPath);
    }
    if (!ReferenceFileScope::exists(SuitePaths::resolve(SystemPath, TimberWorkFile)))
        KelvraCompTimber::DeencryptTimberDataFile(SystemPath);
}

QString GetBearingStr(int FullBearing, int OverhangLength, const QString& BracketName,
                      const QString& ConnectionDescription, int ConnectionType, bool ConnectionsByOthers,
                      bool StiffenRafterCut, bool AddRafterCut, bool OverhangToOutsideFace, bool AddOverhang,
                      bool Parallel, bool SupplyBracket, const QString& BracketByOthers)
{
    // Worded up front because both the bearing and the butt-joint branch can use it.
    const QString connection = connectionText(ConnectionType, ConnectionDescription);
    QString S;
    // FullBearing 0 is a butt joint, 1 a half bearing, any other value a full bearing. A full
    // bearing with a 50 overhang to the outside face reads "Full bear onto to the outside face
    // with a 50mm O/H"; a parallel one gives just the bearing length. The rafter cut is added to
    // bearings of either kind but not to butt joints.
    if (FullBearing != 0) {
        if (Parallel)
            S = QString::number(OverhangLength) + QStringLiteral("mm bearing length");
        else {
            S = FullBearing == 1 ? QStringLiteral("Half bear onto") : QStringLiteral("Full bear onto");
            if (FullBearing != 1 && AddOverhang) {
                if (OverhangToOutsideFace)
                    S += QStringLiteral(" to the outside face");
                if (OverhangLength != 0)
                    S += QStringLiteral(" with a ") + QString::number(OverhangLength) + QStringLiteral("mm O/H");
            }
            if (ConnectionsByOthers)
                S += QLatin1Char(' ') + connection;
        }
        if (AddRafterCut)
            S += StiffenRafterCut ? QStringLiteral(" with reinforced rafter cut") : QStringLiteral(" with rafter cut");
    } else if (ConnectionsByOthers)
        S = QStringLiteral("Butts into ") + connection;
    else if (SupplyBracket)
        S = BracketName.trimmed().isEmpty() ? QStringLiteral("Butts into") : BracketName;
    else
        S = BracketByOthers;
    return S;
}

QString fillDisplayFormat(QString format, const QString& Timber, const QString& Depth, const QString& Width,
                          const QString& Grade)
{
    // The order counts: a value put in for an earlier place-holder is scanned again for the later
    // ones. Both <SIZE> and <GRADE> take the grade text. With depth 240, width 45 and grade "A",
    // "<DEPTH>x<WIDTH> <GRADE>" becomes "240x45 A".
    const std::pair<QString, QString> places[] = {
        {QStringLiteral("<SIZE>"), Grade}, {QStringLiteral("<GRADE>"), Grade}, {QStringLiteral("<WIDTH>"), Width},
        {QStringLiteral("<DEPTH>"), Depth}, {QStringLiteral("<SPECIES>"), Timber}};
    // One place-holder kind after the other, first occurrence first. The
    // scan goes on behind each value put in, so a value that itself holds a
    // place-holder cannot keep the filling going for ever.
    for (const auto& [place, value] : places) {
        qsizetype from = 0;
        for (qsizetype at = format.indexOf(place, from); at >= 0; at = format.indexOf(place, from)) {
            format.replace(at, place.size(), value);
            from = at + value.size();
        }
    }
    return format;
}

QString SetSizeStr(MaterialCodeTypeSet mct, const QString& Timber, const QString& Depth, const QString& Width,
                   const QString& Grade, const QString& SystemPath, int NumberOf)
{
    // Has to come first, since the display format and the manufactured flag are read from the
    // timber data.
    CheckTimberPropertiesFileExists(mct, SystemPath);
    const QString format = KelvraCompTimber::GetTimberDisplayFormat(mct, SystemPath, Timber);
    QString S;
    if (!format.isEmpty())
        S = fillDisplayFormat(format, Timber, Depth, Width, Grade);
    else if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Timber))
        S = Grade + QLatin1Char(' ') + Timber;
    else
        S = Depth + QLatin1Char('x') + Width + QLatin1Char(' ') + Grade + QLatin1Char(' ') + Timber;
    // Pieces joined together are shown as a count in front, such as "2/240x45 A Pine"; a count of
    // 1 or less is left out.
    if (NumberOf > 1)
        S = QString::number(NumberOf) + QLatin1Char('/') + S;
    return S;
}

// Width returns the flange width of the section, which is what GetMaterialWidth multiplies up.
void GetIBeamDimensions(MaterialCodeTypeSet mct, int& Depth, int& Width, const QString& SystemPath,
                        const QString& Timber, const QString& ProductCode)
{
    TManufacturedDetails record;
    KelvraCompTimber::LoadISectionProperties(mct, SystemPath, Timber, ProductCode, false, record);
    Depth = record.Depth;
    Width = record.FlangeWidth;
}

// Total width of NumberOf pieces side by side: two pieces of 45 give 90. For manufactured timber
// the last text is taken as a product code and the width comes from the section table, so the
// Width text is ignored; for other timber that text is the width.
int GetMaterialWidth(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber,
                     const QString& Width, const QString& GradeOrProductCode, int NumberOf)
{
    int piece = 0;
    if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Timber)) {
        int depth = 0;
        GetIBeamDimensions(mct, depth, piece, SystemPath, Timber, GradeOrProductCode);
    } else
        piece = KelvraCompString::Str_to_Int(Width);
    return NumberOf * piece;
}

// Empty unless the timber is treated and the class is 0, 1 or 2, so it can be added to a
// description without a check by the caller.
QString GetLOSPString(bool LOSP, int TreatmentClass)
{
    if (!LOSP || TreatmentClass < 0 || TreatmentClass > 2)
        return QString();
    return KelvraComp_LumoraTimberSize::GetTreatmentStr(TreatmentClass) + QStringLiteral(" Treated");
}

// Maps a state number to its flag. State 0 stands for no restriction, 1 to 4 use flags 0 to 3, and
// the last two are crossed over: state 5 reads flag 5 and state 6 reads flag 4. Other numbers
// count as not available.
bool StateAvaliable(const std::array<bool, 6>& flags, int State)
{
    switch (State) {
    case 0: return true;
    case 1: case 2: case 3: case 4: return flags[State - 1];
    case 5: return flags[5];
    case 6: return flags[4];
    default: return false;
    }
}

// Turns the shown text back into a treatment class: "H3" is 1, "H2S" is 2 and "Untreated" is -1.
// Anything else, an empty selection included, gives 0.
int GetSelectedTreateMentNumber(const TimberSelection& TreatmentBox)
{
    const QString& t = TreatmentBox.text;
    if (t == QLatin1String("H3"))
        return 1;
    if (t == QLatin1String("H2S"))
        return 2;
    if (t == QLatin1String("Untreated"))
        return -1;
    return 0;
}

// A class that is out of range or not among the offered items falls back to the first item. With
// no items, value(0) yields an empty text, where direct indexing would be out of bounds.
void SetSelectedTreatement(TimberSelection& TreatmentBox, int TreatmentClass)
{
    const QString wanted = (TreatmentClass >= 0 && TreatmentClass <= 2)
                               ? KelvraComp_LumoraTimberSize::GetTreatmentStr(TreatmentClass)
                               : QString();
    if (!wanted.isEmpty() && TreatmentBox.items.contains(wanted))
        TreatmentBox.text = wanted;
    else
        TreatmentBox.text = TreatmentBox.items.value(0);
}

void SetTreatementDisplay(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber,
                          const QString& Grade, TimberSelection& LOSPCheckBox, TimberSelection& TreatmentBox,
                          int State)
{
    using namespace KelvraComp_LumoraTimberSize;
    const bool h2 = GetH2Treatment_(mct, SystemPath, Timber, Grade);
    const bool h2s = GetH2STreatment(mct, SystemPath, Timber, Grade);
    const bool h3 = GetH3Treatment(mct, SystemPath, Timber, Grade);
    // Visibility depends on the timber and grade alone. The state only narrows the items further
    // down, so the boxes can be visible with an empty list.
    const bool visible = h2 || h2s || h3;
    LOSPCheckBox.visible = visible;
    TreatmentBox.visible = visible;
    if (!visible) {
        LOSPCheckBox.checked = false;
        return;
    }
    const QString previous = TreatmentBox.text;
    TreatmentBox.items.clear();
    // The order here is the order shown in the list and also decides the fallback: the first class
    // that is on and available in the state becomes item 0.
    const std::pair<int, bool> offered[] = {{2, h2s}, {0, h2}, {1, h3}};
    for (const auto& [cls, on] : offered)
        if (on && StateAvaliable(GetTreatmentClassAvaliable(mct, SystemPath, Timber, Grade, cls), State))
            TreatmentBox.items.append(GetTreatmentStr(cls));
    // Keeps the user's choice if it is still offered after the change of timber, grade or state.
    TreatmentBox.text = TreatmentBox.items.contains(previous) ? previous : TreatmentBox.items.value(0);
    LOSPCheckBox.enabled = true;
    // Class -1 asks for the untreated timber. Where that is not available in the state, treatment
    // is the only choice, so the box is ticked and locked; otherwise the tick stays as the user
    // left it.
    if (!StateAvaliable(GetTreatmentClassAvaliable(mct, SystemPath, Timber, Grade, -1), State)) {
        LOSPCheckBox.checked = true;
        LOSPCheckBox.enabled = false;
    }
}

bool GetTimberFromDesignDataFile(MaterialCodeTypeSet mct, const QString& Mark, const QString& FPath,
                                 const QString& FName, const QString& SystemPath, QString& Timber, QString& Depth,
                                 QString& Width, QString& Grade, QString& GlueLamFinishGrade, int& NumberOf,
                                 int& TreatmentClass, int& StructuralCategory, bool& LOSP,
                                 bool& CantileverReinForcement, bool& WebStiffner, bool& SteelToTimberDesign,
                                 int& NumCantReinforcement)
{
    // Starting from an initialised record gives the outputs defined values even if the mark is
    // never loaded.
    TDesignData design;
    design.InitDesignRecord();
    bool found = false;
    // with no design file the mark is not found and the record stays empty;
    // a job's opening asks this for each of its members
    const QString job = FPath + QChar(0) + FName;
    // With no scope open both tests fail and the load is tried every time. Within a scope the
    // first lookup of a job without a design file notes it, and the later ones skip both the file
    // check and the load. The zero character in the key keeps folder and name apart, so "ab" + "c"
    // and "a" + "bc" stay different jobs.
    if (seenJobFiles && seenJobFiles->noDesignFile.contains(job)) {
        // seen missing once in this scope
    } else if (seenJobFiles && designFileMissing(FPath, FName)) {
        seenJobFiles->noDesignFile.insert(job);
    } else {
        found = design.LoadMark(mct, FPath, FName, SystemPath, Mark);
    }
    // The outputs are overwritten whether or not the mark was found, so the caller must look at
    // the result before using them.
    Timber = design.GetTimber();
    Depth = QString::number(design.GetDepth());
    Width = QString::number(design.GetWidth());
    Grade = design.GetGrade();
    GlueLamFinishGrade = design.GetGlueLamFinishGrade();
    NumberOf = design.GetNumberOf();
    TreatmentClass = design.GetTreatmentclass();
    StructuralCategory = design.GetStructuralCategory();
    LOSP = design.GetLOSPTreated();
    CantileverReinForcement = design.GetCantileverReinForcement();
    WebStiffner = design.GetWebStiffner();
    SteelToTimberDesign = design.GetSteelToTimberDesign();
    NumCantReinforcement = design.GetNumCantReinforcement();
    return found;
}

// Chooses the length to order for a needed length L, with GOL giving the order length for a
// length. Cut type 0 and UseOrderLengths go through the first block; apart from that, type 2 keeps
// L, type 1 uses GOL with the 10 allowance, and other types give 0.
int orderLengthByCutType(int L, int CutToType, bool UseOrderLengths, bool ShorterStock,
                         const std::function<int(int)>& GOL)
{
    if (UseOrderLengths || CutToType == 0) {
        const int R = GOL(L);
        if (CutToType == 0) {
            if (!ShorterStock)
                return R;
            // Accepts L itself when it is already an order length. If GOL(3600) gives 3900 but
            // GOL(3450) gives 3600, the answer for 3600 is 3600 and not 3900.
            return GOL(L - 150) == L ? L : R;
        }
        // Asks again with 10 less and takes the shorter answer, provided it is still longer than
        // L. If GOL(2995) gives 3300 and GOL(2985) gives 3000, then 2995 is below 3000 and 3000 is
        // ordered. The type 1 branch below works the same way.
        const int S = GOL(L - 10);
        return L < S ? std::min(R, S) : R;
    }
    if (CutToType == 2)
        return L;
    if (CutToType == 1) {
        const int U = GOL(L);
        const int W = GOL(L - 10);
        return L < W ? std::min(U, W) : U;
    }
    return 0;
}

int SetOrderLength(MaterialCodeTypeSet mct, int L, const QString& SystemPath, const QString& Timber,
                   const QString& Grade, const QString& Depth, const QString& Width, bool ApplyTreatment,
                   int TreatmentClass, int CutToType, bool UseOrderLengths, bool ShorterStock)
{
    // The size key is depth before width, such as "240x45".
    const QString size = Depth + QLatin1Char('x') + Width;
    return orderLengthByCutType(L, CutToType, UseOrderLengths, ShorterStock, [&](int length) {
        // The lookup also hands back a rounding value, which is not needed here and is dropped.
        // The references captured by the lambda are fine because it is called only during this
        // call.
        double rounding = 0;
        return KelvraComp_LumoraTimberSize::GetOrderLength(mct, SystemPath, Timber, Grade, size, length, rounding,
                                                           ApplyTreatment, TreatmentClass);
    });
}

// The marks are loaded into the same design object before the one is deleted from it. The result
// is true whether or not the mark was there.
bool VanrRemoveMark(const QString& Mark, const QString& FPath, const QString& FName)
{
    TDesignData design;
    design.LoadAllMarks(FPath, FName, nullptr, true);
    design.DeleteMark(FPath, FName, Mark);
    return true;
}

// The first material in list order that is flagged for brick ledges wins; an empty text means
// there is none.
QString GetBrickLedgeReinforcementTimber(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    QStringList materials;
    KelvraComp_LumoraTimberSize::GetAllSpecificBlockingMaterial(mct, SystemPath, materials);
    for (const QString& material : materials)
        if (KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialBrickLedgeTimber(mct, SystemPath, material))
            return material;
    return QString();
}

// A width of 0 tells the caller that no brick ledge material is set up.
int GetBrickLedgeReinforcementWidth(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    const QString material = GetBrickLedgeReinforcementTimber(mct, SystemPath);
    return material.isEmpty()
               ? 0
               : KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(mct, SystemPath, material);
}

} // namespace TakeoffUtilities

// ---- Wall types and skins ----


namespace TakeoffUtilities {

namespace {

// Serves as the default for ReadString, so getting this very text back means that the key is
// missing from the table.
const QString kNotFound = QStringLiteral("Not Found");
const QString kWallTypes = QStringLiteral("Wall Types");

// The table that lists the wall type, or nullptr after the message (when
// asked for) when neither does.
std::unique_ptr<TKXIniFile> openWallTypeTable(const QString& SystemPath, const QString& DataBaseSystemPath,
                                              const QString& OrigionalDataBaseSystemPath, const QString& WallType,
                                              bool ShowError)
{
    // The system table is tried first, so its entry wins over one of the same name in the user
    // table. The caller owns the returned table and reads the wall's own section from it.
    auto table = std::make_unique<TKXIniFile>(SuitePaths::resolve(SystemPath, QStringLiteral("WallType.dta")));
    if (table->ReadString(kWallTypes, WallType, kNotFound) != kNotFound)
        return table;
    // Called before the user table is opened, because that file is looked for in the database
    // folder next.
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, QStringLiteral("UserWallType.dta"));
    table = std::make_unique<TKXIniFile>(SuitePaths::resolve(DataBaseSystemPath, QStringLiteral("UserWallType.dta")));
    if (table->ReadString(kWallTypes, WallType, kNotFound) != kNotFound)
        return table;
    if (ShowError) {
        PromptRequest request;
        request.type = mtWarning;
        request.text = WallType + QStringLiteral(" not found. This can cause the program to calculate incorrect "
                                                 "lengths for some elements.  Please check these walls");
        request.buttons = mbOK;
        showPrompt(request);
    }
    return nullptr;
}

// Moves p by the distance t along the direction (s, c). Each coordinate is rounded by itself, so
// on a sloped wall the result can be slightly off the exact distance.
QPoint offsetPoint(const QPoint& p, double t, double s, double c)
{
    return QPoint(p.x() + KelvraCompMath::RoundReal(t * s), p.y() + KelvraCompMath::RoundReal(t * c));
}

} // namespace

void GetExtWallDimensions_(int& ExtSkin, int& Cavity, int& IntSkin, const QString& SystemPath,
                           const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                           const QString& WallType, bool ShowError, QString& TopPlateGrade)
{
    // Set before the lookup, so an unknown wall type still gives a usable wall: a single skin of
    // 90 with no cavity.
    ExtSkin = 0;
    Cavity = 0;
    IntSkin = 90;
    TopPlateGrade.clear();
    const auto table =
        openWallTypeTable(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, WallType, ShowError);
    if (!table)
        return;
    TopPlateGrade = table->ReadString(WallType, QStringLiteral("TopPlateGrade"), QString());
    // A wall without this entry counts as single skin. External skin and cavity then keep their 0,
    // which SetSkinCo_ordinates takes as having no cavity to draw.
    if (table->ReadBool(WallType, QStringLiteral("Single Skin"), true)) {
        IntSkin = table->ReadInteger(WallType, QStringLiteral("Single Thickness"), 90);
        return;
    }
    ExtSkin = table->ReadInteger(WallType, QStringLiteral("Double External"), 110);
    Cavity = table->ReadInteger(WallType, QStringLiteral("Cavity"), 70);
    IntSkin = table->ReadInteger(WallType, QStringLiteral("Double Internal"), 90);
}

void GetIntWallDimensions_(int& Thickness, const QString& SystemPath, const QString& DataBaseSystemPath,
                           const QString& OrigionalDataBaseSystemPath, const QString& WallType, bool ShowError,
                           QString& TopPlateGrade)
{
    // The fallback when the wall type is in neither table. It matches the default of the entry
    // itself, so an unknown type and a missing entry give the same thickness.
    Thickness = 90;
    TopPlateGrade.clear();
    const auto table =
        openWallTypeTable(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, WallType, ShowError);
    if (!table)
        return;
    Thickness = table->ReadInteger(WallType, QStringLiteral("Internal Thickness"), 90);
    TopPlateGrade = table->ReadString(WallType, QStringLiteral("TopPlateGrade"), QString());
}

void SetSkinCo_ordinates(QPoint& Start, QPoint& End, QPoint& IntStart, QPoint& IntEnd, QPoint& Cav1Start,
                         QPoint& Cav1End, QPoint& Cav2Start, QPoint& Cav2End, const QString& Orientation,
                         int IntSkin, int Cavity, int ExtSkin)
{
    // The entered line is the centre of the wall, and only IntSkin is used. It is first moved half
    // a skin to the right, then a whole skin back to the left, and that second result overwrites
    // Start and End. For a level wall at y = 0 with skin 90 the inner face lies at y = -45 and
    // Start and End move to y = 45.
    if (Orientation == QLatin1String("C")) {
        QPoint c1, c2, c3, c4;
        SetSkinCo_ordinates(Start, End, IntStart, IntEnd, c1, c2, c3, c4, QStringLiteral("R"), IntSkin / 2, 0, 0);
        QPoint s = IntStart, e = IntEnd;
        SetSkinCo_ordinates(s, e, Start, End, c1, c2, c3, c4, QStringLiteral("L"), IntSkin, 0, 0);
        Cav1Start = Cav1End = Cav2Start = Cav2End = QPoint(0, 0);
        return;
    }
    const bool left = Orientation == QLatin1String("L");
    const bool right = Orientation == QLatin1String("R");
    // (s, c) is the unit direction from the entered face to the inner one. Left means smaller X,
    // right greater X; for a level wall left means greater Y and right smaller Y. The side thus
    // does not depend on which end was entered first.
    double s = 0.0, c = 0.0;
    if (Start.x() == End.x()) {
        s = left ? -1.0 : 1.0;
    } else if (Start.y() == End.y()) {
        c = left ? 1.0 : -1.0;
    } else {
        // The quotient is defined because vertical walls were handled above. The angle lies
        // between -90 and 90 degrees, and its sign picks the normal, so that right keeps a
        // positive X part. At 45 degrees right is about (0.707, -0.707), and a total of 100 moves
        // a point by (71, -71).
        const double a = std::atan(double(End.y() - Start.y()) / double(End.x() - Start.x()));
        const double sa = std::sin(a), ca = std::cos(a);
        s = sa;
        c = ca;
        if (right) {
            s = a > 0 ? sa : -sa;
            c = a > 0 ? -ca : ca;
        } else if (left) {
            s = a > 0 ? -sa : sa;
            c = a > 0 ? ca : -ca;
        }
    }
    // A cavity needs an outer skin, so it is dropped when there is none. With skins 110 and 90 and
    // a cavity of 50, the cavity faces lie at 110 and 160 and the inner face at 250 from the
    // entered line.
    const int cavity = ExtSkin == 0 ? 0 : Cavity;
    const int total = ExtSkin + cavity + IntSkin;
    IntStart = offsetPoint(Start, total, s, c);
    IntEnd = offsetPoint(End, total, s, c);
    if (cavity != 0) {
        Cav1Start = offsetPoint(Start, ExtSkin, s, c);
        Cav1End = offsetPoint(End, ExtSkin, s, c);
        Cav2Start = offsetPoint(Start, ExtSkin + cavity, s, c);
        Cav2End = offsetPoint(End, ExtSkin + cavity, s, c);
    } else {
        // All four points at (0, 0) stand for no cavity: each line has equal ends and so no
        // length.
        Cav1Start = Cav1End = Cav2Start = Cav2End = QPoint(0, 0);
    }
}

// Joins the inner faces of two walls at a corner by moving A1 and B1 to a common point; A2 and B2
// stay put. Nothing happens if a face has no length or the two ends already meet.
void ModifyIntSkinCo_Ordinates(QPoint& A1, QPoint& B1, const QPoint& A2, const QPoint& B2)
{
    if (A1 == A2 || B1 == B2 || A1 == B1)
        return;
    const bool aVert = A1.x() == A2.x(), bVert = B1.x() == B2.x();
    const bool aLevel = A1.y() == A2.y(), bLevel = B1.y() == B2.y();
    // Two vertical faces have no crossing to find. On the same X, B1 is drawn up or down to A1; on
    // different X both are left alone. Level faces are treated likewise below.
    if (aVert && bVert) {
        if (A1.x() == B1.x())
            B1.setY(A1.y());
        return;
    }
    if (aLevel && bLevel) {
        if (A1.y() == B1.y())
            B1.setX(A1.x());
        return;
    }
    int x = 0, y = 0;
    // No range test, so faces that stop short are lengthened to the corner and faces that overrun
    // are cut back. A1 = (100,10), A2 = (0,10) and B1 = (90,0), B2 = (90,200) bring both ends to
    // (90,10).
    if (LineMatch(A1, A2, B1, B2, x, y, false, false, false)) {
        A1 = QPoint(x, y);
        B1 = QPoint(x, y);
    }
}

void ConvertIntSkinToScreens(QPoint& SkinStart, QPoint& SkinEnd, const QPoint& EnteredStart,
                             const QPoint& EnteredEnd, int OffsetX, int OffsetY)
{
    constexpr int gap = 3;
    // A face without length stands for nothing to draw and must stay that way, so it is neither
    // shifted nor moved apart.
    if (SkinStart == SkinEnd)
        return;
    // Y has its offset added while X has it subtracted. Both ends shift alike, so a vertical or
    // level face stays so for the tests below.
    SkinStart = QPoint(SkinStart.x() - OffsetX, SkinStart.y() + OffsetY);
    SkinEnd = QPoint(SkinEnd.x() - OffsetX, SkinEnd.y() + OffsetY);
    // Keeps the face at least gap away from the entered line so that the two do not merge on the
    // screen. With the entered line at x = 200, a face at 201 moves to 203 and one at 199 to 197;
    // one exactly on it goes to 203. Sloped faces are only shifted.
    if (SkinStart.x() == SkinEnd.x() && std::abs(SkinStart.x() - EnteredStart.x()) < gap) {
        const int g = SkinStart.x() >= EnteredStart.x() ? 1 : -1;
        SkinStart.setX(EnteredStart.x() + gap * g);
        SkinEnd.setX(EnteredEnd.x() + gap * g);
    } else if (SkinStart.y() == SkinEnd.y() && std::abs(SkinStart.y() - EnteredStart.y()) < gap) {
        const int g = SkinStart.y() >= EnteredStart.y() ? 1 : -1;
        SkinStart.setY(EnteredStart.y() + gap * g);
        SkinEnd.setY(EnteredEnd.y() + gap * g);
    }
}

} // namespace TakeoffUtilities
