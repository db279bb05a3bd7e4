/*
 * Covers the joists of a sheeting area with boards, row by row. LayoutCurrentFloorSheets takes the
 * area at the sheeting data's cursor, gathers its supports, joist angle, spacing and board size,
 * and hands them to a Layout, whose run method works outward from the set-out point. For each row,
 * rowSupports fills the shared row list and strip limits, sheetSupported trims or shifts trial
 * boards and flags the supports under them, and located turns accepted boards back into plan
 * points. rowSupports has to come before whatever reads row, stripMin or stripMax; rebuilding row
 * also clears the flags of the row before.
 */
#include "model/takeoff/TakeoffSheetLayout.h"

#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace TakeoffUtilities {

// A half turn leaves the direction of a line as it was, so the result stays within 0 to 179: 120
// gives 210 and then 30, -100 gives -10 and then 170. Rounding comes first, so 89.6 becomes 180
// and ends as 0.
int SheetDirectionAngle(double JoistAngle)
{
    int A = KelvraCompMath::RoundReal(JoistAngle + 90.0);
    while (A >= 180)
        A -= 180;
    while (A < 0)
        A += 180;
    return A;
}

} // namespace TakeoffUtilities

namespace {

// The layout works in the frame of the rows: u along the row (the sheet
// direction), v across it, both in mm from the set-out point.
struct Seg {
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
};

// One support in both frames: the segments serve the crossing tests, the plan points the distance
// test in rowSupports. The row works on copies of these, so sheeted is set on a copy and is false
// again once the row is rebuilt.
struct Support {
    Seg left, right, centre;
    QPoint leftStart, leftEnd, centreStart, centreEnd;   // plan
    bool boundary = false;
    bool parallel = false;
    bool perpendicular = false;
    bool halfBear = false;
    bool sheeted = false;   // carries a sheet of the current row
};

// A part of a board waiting to be laid. Length 0 means that nothing is left, which is how
// sheetSupported reports a board without a remainder.
struct Piece {
    double length = 0;
    int cut = 0;   // the board it comes from; 0 for a whole board
};

// A board in the row frame, running from u0 to u0 + a * len, where a is 1 or -1. With a = -1, u0 =
// 0 and len = 2400 it covers -2400 to 0.
struct Placed {
    double u0 = 0, len = 0, v0 = 0;
    int a = 1;
    bool full = false;
    int cut = 0;
};

// Tolerance for comparisons in the row frame, where the turn by sine and cosine leaves tiny
// differences between values that are equal on the plan.
constexpr double Eps = 1e-6;

// u where the segment meets the line v = c; none when it does not reach
// it. A segment lying on the line meets it at its end nearer to uFrom.
std::optional<double> meet(const Seg& s, double c, double uFrom)
{
    if (c < std::min(s.v1, s.v2) - Eps || c > std::max(s.v1, s.v2) + Eps)
        return std::nullopt;
    // Taken before the division below, which would otherwise divide by zero for a segment along
    // the row.
    if (std::fabs(s.v2 - s.v1) < Eps)
        return std::fabs(s.u1 - uFrom) <= std::fabs(s.u2 - uFrom) ? s.u1 : s.u2;
    // t is the share of the segment passed at the line: from (0, 0) to (100, 1000), c = 250 gives
    // t = 0.25 and u = 25.
    const double t = (c - s.v1) / (s.v2 - s.v1);
    return s.u1 + t * (s.u2 - s.u1);
}

// u of the segment at the line v = c, or, when the segment does not reach
// that line, at its end nearer to it: where a support that stops inside
// the row strip stands across the row.
std::optional<double> meetOrEnd(const Seg& s, double c, double uFrom)
{
    // Clamped into the segment's own range, c is a line that meet can answer for. A segment from v
    // = 0 to 500 asked at 600 answers with its end at 500.
    const double lo = std::min(s.v1, s.v2), hi = std::max(s.v1, s.v2);
    return meet(s, std::clamp(c, lo, hi), uFrom);
}

bool within(double u, double lo, double hi)
{
    // Both limits count as inside, so a board edge exactly on the face of a support still touches
    // it.
    return u >= lo - Eps && u <= hi + Eps;
}

// Crossing of the edge v = c between lo and hi (unbounded when lo > hi).
bool crossesEdge(const Seg& s, double c, double lo, double hi)
{
    // The middle of lo and hi matters only for a segment lying on the edge, where it picks the end
    // to be tested. rowSupports passes 1 and -1 to ask for no limits.
    const std::optional<double> u = meet(s, c, (lo + hi) / 2);
    return u && (lo > hi || within(*u, lo, hi));
}

// How far the line reaches into the strip vmin .. vmax past an edge it
// crosses: from the crossing to its end inside the strip; -1 for none.
double reach(const Seg& s, double vmin, double vmax, double lo, double hi)
{
    double best = -1;
    for (double c : {vmin, vmax}) {
        const std::optional<double> u = meet(s, c, (lo + hi) / 2);
        if (!u || (lo <= hi && !within(*u, lo, hi)))
            continue;
        for (const auto& [eu, ev] : {std::pair{s.u1, s.v1}, std::pair{s.u2, s.v2}}) {
            // Only an end strictly inside the strip counts. In a strip from 0 to 1200 a face from
            // v = -300 to 400 reaches 400; one that runs right through gives -1 here and is found
            // by the callers' test of both edges.
            if (ev > vmin + Eps && ev < vmax - Eps)
                best = std::max(best, std::hypot(eu - *u, ev - c));
        }
    }
    return best;
}

// Lays one sheeting area. The supports have to be added before run, since their extents bound its
// loops. area holds the included supports for the whole layout, row the copies under the strip
// being laid.
class Layout {
public:
    Layout(const QPoint& origin, int A, double L, double W, double S, double M, bool useOffCuts)
        : O(origin), L(L), W(W), S(S), M(M), useOffCuts(useOffCuts)
    {
        // ex points along the row and ey is ex turned by 90 degrees, so local and plan undo each
        // other, apart from plan's rounding. With A = 0, u follows x and v follows y.
        ex = {KelvraCompMath::DCos(A), KelvraCompMath::DSin(A)};
        ey = {-ex.second, ex.first};
    }

    void addSupport(const TSheetingSupportList& s)
    {
        // A support set not to carry sheets is dropped here, so it counts neither as a bearing nor
        // toward the extents.
        if (!s.Include)
            return;
        Support t;
        t.left = seg(s.LeftStartActual, s.LeftEndActual);
        t.right = seg(s.RightStartActual, s.RightEndActual);
        t.centre = seg(s.CentreStartActual, s.CentreEndActual);
        t.leftStart = s.LeftStartActual;
        t.leftEnd = s.LeftEndActual;
        t.centreStart = s.CentreStartActual;
        t.centreEnd = s.CentreEndActual;
        t.boundary = s.IsBoundary;
        t.parallel = s.IsParallelToJoists;
        t.perpendicular = s.IsPerpendiculiar;
        t.halfBear = s.HalfBear;
        for (const Seg& g : {t.left, t.right}) {
            for (double v : {g.v1, g.v2}) {
                vLow = std::min(vLow, v);
                vHigh = std::max(vHigh, v);
            }
            for (double u : {g.u1, g.u2}) {
                uLow = std::min(uLow, u);
                uHigh = std::max(uHigh, u);
            }
        }
        area.push_back(t);
    }

    TSheetingArray run(const QString& material);

private:
    Seg seg(const QPoint& p, const QPoint& q) const
    {
        auto [u1, v1] = local(p);
        auto [u2, v2] = local(q);
        return Seg{u1, v1, u2, v2};
    }
    std::pair<double, double> local(const QPoint& p) const
    {
        // The coordinates become double before the subtraction, so large plan values can't
        // overflow an int.
        const double dx = double(p.x()) - O.x(), dy = double(p.y()) - O.y();
        return {dx * ex.first + dy * ex.second, dx * ey.first + dy * ey.second};
    }
    QPoint plan(double u, double v) const
    {
        // Rounded to whole mm, so two boards laid at the same place get equal corners; run relies
        // on that to notice a row laid twice.
        return QPoint(KelvraCompMath::RoundReal(O.x() + u * ex.first + v * ey.first),
                      KelvraCompMath::RoundReal(O.y() + u * ex.second + v * ey.second));
    }

    void rowSupports(double v0, int b);
    std::vector<int> underSheet(const Placed& p) const;
    bool sheetSupported(Placed& p, bool first, Piece& remainder, bool& endsOnBoundary);
    bool crossesBoth(const Support& s, double lo, double hi, double vmin, double vmax) const;
    double startAtBoundary(double u, double v0) const;
    std::optional<double> newSetoutAlongRow(double v0) const;
    int unsheetedParallel() const;
    TLocatedSheetingMaterial located(const Placed& p, int b, const QString& material) const;

    QPoint O;
    std::pair<double, double> ex, ey;
    double L, W, S, M;
    bool useOffCuts;
    std::vector<Support> area;
    std::vector<Support> row;
    // The limits start reversed, so the first support point replaces both of them.
    double vLow = std::numeric_limits<double>::max(), vHigh = std::numeric_limits<double>::lowest();
    double uLow = std::numeric_limits<double>::max(), uHigh = std::numeric_limits<double>::lowest();
    double stripMin = 0, stripMax = 0;
};

// GetAllSupportsAlongCurrentSheetingLine: the area supports under the row
// strip, without those standing apart from every other.
void Layout::rowSupports(double v0, int b)
{
    row.clear();
    // v0 + b * W lies below v0 when b is -1, hence the ordering.
    stripMin = std::min(v0, v0 + b * W);
    stripMax = std::max(v0, v0 + b * W);
    for (const Support& s : area) {
        bool under = false;
        // One face is enough. With M = 300, a joist that ends 400 past the edge of the strip,
        // measured along its face, still counts for the row, while one that ends 200 past it
        // doesn't.
        for (const Seg& g : {s.left, s.right}) {
            // the strip is stretched along the row as far as every support
            if (crossesEdge(g, stripMin, 1, -1) && crossesEdge(g, stripMax, 1, -1))
                under = true;
            else if (reach(g, stripMin, stripMax, 1, -1) >= M)
                under = true;
        }
        if (under)
            row.push_back(s);
    }
    // Two supports leave a single bay, which gets no boards. The empty row tells run to stop on
    // this side of the set-out point.
    if (row.size() <= 2) {
        row.clear();
        return;
    }
    std::vector<bool> keep(row.size(), false);
    // A support stays when at least one other lies within one and a half spacings of it, which is
    // 675 for S = 450. A distance of -9999 is not taken as a measurement.
    for (size_t i = 0; i < row.size(); ++i) {
        for (size_t j = 0; j < row.size() && !keep[i]; ++j) {
            if (i == j)
                continue;
            const int d = TakeoffUtilities::FindPerpDistance(row[i].centreStart, row[i].centreEnd, row[j].centreStart,
                                                             row[j].centreEnd);
            if (d != -9999 && std::abs(d) <= 1.5 * S)
                keep[i] = true;
        }
    }
    std::vector<Support> kept;
    for (size_t i = 0; i < row.size(); ++i) {
        if (keep[i])
            kept.push_back(row[i]);
    }
    row = std::move(kept);
}

// GetElementsUnderSheet, ordered along the row from the sheet's start edge.
std::vector<int> Layout::underSheet(const Placed& p) const
{
    const double lo = std::min(p.u0, p.u0 + p.a * p.len), hi = std::max(p.u0, p.u0 + p.a * p.len);
    const double mid = (stripMin + stripMax) / 2;
    std::vector<std::pair<double, int>> found;
    for (size_t i = 0; i < row.size(); ++i) {
        const Support& s = row[i];
        // A support at right angles to the joists runs along the row, so it has no one place in
        // the order that the callers depend on.
        if (s.perpendicular)
            continue;
        bool under = false;
        for (const Seg& g : {s.left, s.right}) {
            if (crossesEdge(g, stripMin, lo, hi) || crossesEdge(g, stripMax, lo, hi))
                under = true;
        }
        if (!under)
            continue;
        // The distance from the start edge, positive in the laying direction, so one sort serves
        // both ways: with a = -1 and u0 = 0 a support at -450 gets 450.
        const std::optional<double> u = meetOrEnd(s.left, mid, p.u0);
        found.emplace_back(u ? p.a * (*u - p.u0) : 999999.0, int(i));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<int> out;
    for (const auto& f : found)
        out.push_back(f.second);
    return out;
}

bool Layout::crossesBoth(const Support& s, double lo, double hi, double vmin, double vmax) const
{
    // The same rule as in rowSupports, but within the length of one board: a single face has to
    // cross both edges of the strip, or reach at least M into it.
    for (const Seg& g : {s.left, s.right}) {
        if (crossesEdge(g, vmin, lo, hi) && crossesEdge(g, vmax, lo, hi))
            return true;
        if (reach(g, vmin, vmax, lo, hi) >= M)
            return true;
    }
    return false;
}

// SheetSupported: cuts the sheet at a closing boundary, brings the first
// sheet of a row onto a support, tests it and marks the supports it rests on.
bool Layout::sheetSupported(Placed& p, bool first, Piece& remainder, bool& endsOnBoundary)
{
    // p is changed in place, in length or in start, so the caller has to go on from the returned
    // values. A refusal leaves remainder empty, and no support is marked until the board has
    // passed the tests.
    remainder = Piece();
    std::vector<int> under = underSheet(p);
    if (under.size() < 2)
        return false;
    const double mid = (stripMin + stripMax) / 2;
    // A board is cut at a boundary only when off-cuts may be used; otherwise it goes on to the
    // tests below at its full length.
    if (useOffCuts) {
        // The search starts at the second support, as the first is the one the board begins on.
        for (size_t k = 1; k < under.size(); ++k) {
            const Support& s = row[under[k]];
            // A boundary closes the row when it is the last support under the board or when the
            // next one is a boundary too, as with two edge beams side by side.
            const bool closing = k + 1 == under.size() || row[under[k + 1]].boundary;
            if (!s.boundary || !closing || !s.parallel)
                continue;
            endsOnBoundary = true;
            double cutU = 0;
            // a support ending inside the strip (a row past the joist
            // ends) cuts the sheet where it stands
            if (s.halfBear) {
                // Half bearing ends the board on the centre line, full bearing on the farther
                // face: with a = 1 and faces at 2300 and 2390 the cut falls at 2345 or 2390.
                cutU = meetOrEnd(s.centre, mid, p.u0).value_or(p.u0 + p.a * p.len);
            } else {
                const double l = meetOrEnd(s.left, mid, p.u0).value_or(p.u0);
                const double r = meetOrEnd(s.right, mid, p.u0).value_or(p.u0);
                cutU = p.a * (l - p.u0) >= p.a * (r - p.u0) ? l : r;
            }
            // A cut at or past the board's end leaves the board whole, yet the row still counts as
            // ended on the boundary. For a 2400 board cut at 1900 with S = 450, the 500 left is
            // under 675 and isn't kept.
            const double newLen = p.a * (cutU - p.u0);
            if (newLen > 0 && newLen < p.len) {
                // an off-cut too short to lay again is waste; the sheet
                // still ends at the boundary rather than running past it
                if (p.len - newLen >= 1.5 * S)
                    remainder.length = p.len - newLen;
                p.len = newLen;
            }
            break;
        }
    }
    // Applies to carried pieces as well as to boards just cut.
    if (p.len < 1.5 * S) {
        endsOnBoundary = false;
        remainder = Piece();
        return false;
    }
    // The cut may have taken supports from under the far end, so the list is made again before it
    // is counted or marked.
    under = underSheet(p);
    if (under.size() < 2) {
        remainder = Piece();
        return false;
    }
    if (first) {
        // EndSupported: the far end on the footprint of a support
        const double far = p.u0 + p.a * p.len;
        // Starts as true so that a row without an unsheeted parallel support is left alone. The
        // first such support turns it to false, and only one under the far end turns it back.
        bool onSupport = true;
        for (const Support& s : row) {
            if (!s.parallel || s.sheeted)
                continue;
            onSupport = false;
            const std::optional<double> l = meet(s.left, mid, far), r = meet(s.right, mid, far);
            if (l && r && within(far, std::min(*l, *r), std::max(*l, *r))) {
                onSupport = true;
                break;
            }
        }
        if (!onSupport && !row[under.back()].boundary) {
            // back to the centre line of the last support short of the far end
            for (auto it = under.rbegin(); it != under.rend(); ++it) {
                const std::optional<double> c = meet(row[*it].centre, mid, far);
                if (!c || p.a * (far - *c) <= Eps)
                    continue;
                // With a = 1, u0 = 0, a far end at 2400 and the centre line at 2250, back is 150:
                // the board is trimmed to 2250 or slides to start at -150. It also slides when
                // trimming would leave less than one and a half spacings.
                const double back = p.a * (far - *c);
                const Support& start = row[under.front()];
                const std::optional<double> l = meet(start.left, mid, p.u0), r = meet(start.right, mid, p.u0);
                const bool startOnSupport = l && r && within(p.u0, std::min(*l, *r), std::max(*l, *r));
                // a sheet set out on a support is trimmed; any other moves back
                if (startOnSupport && p.len - back >= 1.5 * S)
                    p.len -= back;
                else
                    p.u0 -= p.a * back;
                break;
            }
            under = underSheet(p);
        }
    }
    const double lo = std::min(p.u0, p.u0 + p.a * p.len), hi = std::max(p.u0, p.u0 + p.a * p.len);
    // The first support isn't counted, and at least two of the others have to bear the board, so
    // an accepted board lies on three supports or more.
    int count = 0;
    for (size_t k = 1; k < under.size(); ++k) {
        if (crossesBoth(row[under[k]], lo, hi, stripMin, stripMax))
            ++count;
    }
    if (count <= 1) {
        remainder = Piece();
        return false;
    }
    for (int i : under)
        row[i].sheeted = true;
    return true;
}

int Layout::unsheetedParallel() const
{
    return int(std::count_if(row.begin(), row.end(), [](const Support& s) { return s.parallel && !s.sheeted; }));
}

// CheckStartRowSetoutPointAtBoundaryElement with CalculateNewSetoutPoint:
// a row starts on a boundary support parallel to the joists.
double Layout::startAtBoundary(double u, double v0) const
{
    // A start within half a millimetre of a face or centre line of a parallel boundary counts as
    // being on it and is kept.
    auto onLine = [&](const Seg& g) {
        const std::optional<double> m = meet(g, v0, u);
        return m && std::fabs(*m - u) < 0.5;
    };
    for (const Support& s : row) {
        if (s.parallel && s.boundary && (onLine(s.left) || onLine(s.right) || onLine(s.centre)))
            return u;
    }
    const Support* best = nullptr;
    double bestDist = std::numeric_limits<double>::max();
    for (const Support& s : row) {
        if (!s.parallel || !s.boundary || s.sheeted)
            continue;
        const std::optional<double> c = meet(s.centre, v0, u);
        if (c && std::fabs(*c - u) < bestDist) {
            bestDist = std::fabs(*c - u);
            best = &s;
        }
    }
    if (!best)
        return u;
    // best was chosen because its centre line meets v0, so there is a value to read here; the same
    // holds for the neighbour further down.
    const double centre = *meet(best->centre, v0, u);
    if (best->halfBear)
        return centre;
    // The nearest other parallel support shows on which side the floor lies.
    const Support* neighbour = nullptr;
    double nearest = std::numeric_limits<double>::max();
    for (const Support& s : row) {
        if (&s == best || !s.parallel || s.sheeted)
            continue;
        const std::optional<double> c = meet(s.centre, v0, centre);
        if (c && std::fabs(*c - centre) < nearest) {
            nearest = std::fabs(*c - centre);
            neighbour = &s;
        }
    }
    if (!neighbour)
        return centre;
    const double n = *meet(neighbour->centre, v0, centre);
    const double l = meet(best->left, v0, centre).value_or(centre);
    const double r = meet(best->right, v0, centre).value_or(centre);
    // The face farther from the neighbour is the outer one, so the board covers the whole
    // boundary: faces at 0 and 90 with a neighbour at 450 give distances of 450 and 360, and the
    // row starts at 0.
    return std::fabs(r - n) > std::fabs(l - n) ? r : l;
}

// FindNewSetoutPointAlongRow: the first support parallel to the joists
// without a sheet, boundary supports first.
std::optional<double> Layout::newSetoutAlongRow(double v0) const
{
    for (bool boundary : {true, false}) {
        for (const Support& s : row) {
            // A candidate whose left face doesn't meet the row's starting line is passed over for
            // the next one.
            if (s.parallel && !s.sheeted && s.boundary == boundary) {
                if (const std::optional<double> u = meet(s.left, v0, 0))
                    return u;
            }
        }
    }
    return std::nullopt;
}

TLocatedSheetingMaterial Layout::located(const Placed& p, int b, const QString& material) const
{
    TLocatedSheetingMaterial m;
    const double u1 = p.u0 + p.a * p.len, v1 = p.v0 + b * W;
    TSheetCo_Ordinates& r = m.ActualRect;
    // Bot means the row's starting line and Left the board's starting edge. For a board laid with
    // a or b = -1 these aren't the lower or left corners of the plan, so the extremes are sought
    // below.
    r.BotLeft = plan(p.u0, p.v0);
    r.BotRight = plan(u1, p.v0);
    r.TopLeft = plan(p.u0, v1);
    r.TopRight = plan(u1, v1);
    const int minX = std::min({r.BotLeft.x(), r.BotRight.x(), r.TopLeft.x(), r.TopRight.x()});
    const int maxX = std::max({r.BotLeft.x(), r.BotRight.x(), r.TopLeft.x(), r.TopRight.x()});
    const int minY = std::min({r.BotLeft.y(), r.BotRight.y(), r.TopLeft.y(), r.TopRight.y()});
    const int maxY = std::max({r.BotLeft.y(), r.BotRight.y(), r.TopLeft.y(), r.TopRight.y()});
    r.SheetCenterPoint = QPoint(int((qint64(minX) + maxX) / 2), int((qint64(minY) + maxY) / 2));
    m.Material = material;
    m.IsFullSheet = p.full;
    m.SheetCutNumber = p.cut;
    return m;
}

TSheetingArray Layout::run(const QString& material)
{
    TSheetingArray out;
    // The sizes and the spacing are divisors below, and a board of no length or width would never
    // fill a row.
    if (area.empty() || L <= 0 || W <= 0 || S <= 0)
        return out;
    // every loop is bounded by the extent of the supports
    const int maxRows = int(std::min((vHigh - vLow) / W + 3.0, 100000.0));
    // An accepted board is at least one and a half spacings long, which sets how many can fit: an
    // extent of 9000 with S = 450 gives 13.3 + 4, cut to 17.
    const int maxSheets = int(std::min((uHigh - uLow) / (1.5 * S) + 4.0, 100000.0));
    // Numbering runs on through both sides of the set-out point, because CountNumberOfSheets takes
    // the highest number of the whole area.
    int nextCut = 1;
    for (int b : {-1, 1}) {
        double startU = 0, v0 = 0;
        std::optional<Piece> carried;
        int prevG = 0, retries = 0, setoutTries = 0, repeats = 0;
        // step counts every pass, including those that lay a row again or move its start, while
        // rows counts stored rows only; this ends a side whose row never settles.
        for (int step = 0, rows = 0; step < 6 * maxRows + 20 && rows < maxRows; ++step) {
            rowSupports(v0, b);
            if (row.empty())
                break;
            // Kept so that a row laid again gets back its cut numbers and its carried piece.
            const int cutAtRowStart = nextCut;
            const std::optional<Piece> carriedAtRowStart = carried;
            double rowStart = carried ? startU : startAtBoundary(startU, v0);
            std::vector<Placed> placed;
            std::optional<Piece> lastRemainder;
            bool endsOnBoundary = false;
            for (int a : {-1, 1}) {
                double pos = rowStart;
                // Whichever direction lays the carried piece first uses it up. If the first
                // direction can't place it, the second one tries it.
                bool fromCarried = bool(carried);
                std::optional<Piece> piece = carried;
                bool first = true;
                for (int n = 0; n < maxSheets; ++n) {
                    Placed p;
                    p.u0 = pos;
                    p.v0 = v0;
                    p.a = a;
                    p.len = piece ? piece->length : L;
                    Piece rest;
                    if (!sheetSupported(p, first, rest, endsOnBoundary))
                        break;
                    if (piece) {
                        p.cut = piece->cut;
                        if (fromCarried) {
                            carried.reset();
                            fromCarried = false;
                        }
                    } else if (rest.length > 0) {
                        // A board cut with a usable rest takes a new number that the rest shares:
                        // 2400 cut into 1500 and 900 gives two pieces with number 1, one board in
                        // the count.
                        p.cut = nextCut++;
                    }
                    p.full = p.len == L;
                    if (!p.full && p.cut == 0)
                        p.cut = nextCut++;
                    placed.push_back(p);
                    first = false;
                    // Taken from p.u0 and not from pos, since the first board may have slid back.
                    pos = p.u0 + a * p.len;
                    if (rest.length > 0) {
                        rest.cut = p.cut;
                        piece = rest;
                    } else {
                        piece.reset();
                    }
                }
                // The last unused rest goes to the next row. If both directions leave one, that of
                // the second replaces the first.
                if (piece && !fromCarried)
                    lastRemainder = piece;
            }
            if (placed.empty()) {
                // step 5: a new set-out along the row
                const std::optional<double> u = unsheetedParallel() > 0 ? newSetoutAlongRow(v0) : std::nullopt;
                // This side ends after three new set-outs in a row without a board, or when the
                // new one is where the row already started.
                if (!u || ++setoutTries > 3 || std::fabs(*u - startU) < 0.5)
                    break;
                // From the second try on the row starts with a whole board, in case the carried
                // piece was what couldn't be placed.
                if (setoutTries > 1)
                    carried.reset();
                startU = *u;
                continue;
            }
            setoutTries = 0;
            // A row that ended on a boundary counts as covered. Otherwise one or two bare supports
            // cause another try, at most twice and only while their number changes.
            const int g = endsOnBoundary ? 0 : unsheetedParallel();
            if ((g == 1 || g == 2) && g != prevG && retries < 2) {
                // Lay the row again with its joints one support spacing
                // further back: the first sheet, one spacing shorter, is
                // carried as the first piece and the row keeps its start.
                prevG = g;
                ++retries;
                nextCut = cutAtRowStart;
                carried = carriedAtRowStart;
                const Placed& f = placed.front();
                // A length in mm here, not the pass counter: the gap between the last two supports
                // under the first board, or S when it can't be measured.
                double step = S;
                const std::vector<int> under = underSheet(f);
                if (under.size() >= 2) {
                    const double mid = (stripMin + stripMax) / 2;
                    const std::optional<double> c1 = meet(row[under[under.size() - 2]].centre, mid, f.u0);
                    const std::optional<double> c2 = meet(row[under.back()].centre, mid, f.u0);
                    if (c1 && c2 && std::fabs(*c2 - *c1) > Eps)
                        step = std::fabs(*c2 - *c1);
                }
                if ((placed.size() == 1 && f.len < L) || (f.len < L && f.len - g * S < 2 * S) ||
                    f.len - step < 1.5 * S) {
                    carried.reset();
                } else {
                    // For L = 2400 and a step of 450 the row starts again with a piece of 1950. It
                    // keeps the number of the piece carried into the row; 0 makes the laying loop
                    // give it a new one.
                    carried = Piece{f.len - step, carriedAtRowStart ? carriedAtRowStart->cut : 0};
                    startU = f.u0;
                }
                continue;
            }
            prevG = 0;
            retries = 0;
            // AddSheets: the same row again moves back instead of being stored
            const TLocatedSheetingMaterial firstSheet = located(placed.front(), b, material);
            // Equal far corners of a first board show that this row was stored before. Rows of one
            // or two boards aren't checked.
            const bool repeated = placed.size() > 2 && std::any_of(out.cbegin(), out.cend(), [&](const auto& s) {
                return s.ActualRect.TopRight == firstSheet.ActualRect.TopRight;
            });
            if (repeated) {
                // The start moves back by one, two and then three spacings, each from where that
                // pass began; a fourth repeat ends this side.
                if (++repeats > 3)
                    break;
                nextCut = cutAtRowStart;
                carried = carriedAtRowStart;
                startU = rowStart - repeats * S;
                continue;
            }
            repeats = 0;
            for (const Placed& p : placed)
                out.append(located(p, b, material));
            ++rows;
            carried = lastRemainder;
            // The next row starts at the same edge but with the carried rest, if there is one,
            // which shifts its joints against this row's.
            startU = placed.front().u0;
            // With three or more supports still bare, the next row starts from one of those
            // instead. This has to come before v0 moves on, as row still describes the strip just
            // laid.
            if (unsheetedParallel() >= 3) {
                if (const std::optional<double> u = newSetoutAlongRow(v0))
                    startU = *u;
            }
            v0 += b * W;
        }
    }
    return out;
}

} // namespace

namespace TakeoffUtilities {

void LayoutCurrentFloorSheets(const QString& SystemPath, const QString& DataBaseSystemPath,
                              const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD, int CurrFloor)
{
    TTakeoffSheetingData& sheeting = PTOD.GetTakeoffSheetingData();
    TSheetingData* area = sheeting.GetSheetingData();
    if (!area)
        return;
    // Cleared ahead of the other exits, so an area that can't be laid doesn't keep asking for a
    // layout.
    area->CalculateLayout = false;
    if (sheeting.GetResetSupportList(CurrFloor)) {
        sheeting.GenerateSheetingSupportList(PTOD, CurrFloor, true);
        sheeting.PutResetSupportList(CurrFloor, false);
    }
    double joistAngle = 0;
    int spacing = 0;
    bool haveArea = false;
    // The first joist area found gives the direction, as the area's rows share one. The widest
    // spacing is used, so limits such as one and a half spacings fit the joists farthest apart:
    // 450 and 600 give 600.
    for (const QString& m : area->JoistAreaMarks.split(u' ', Qt::SkipEmptyParts)) {
        const TJoistData* j = TTakeoffSheetingData::joistArea(PTOD, CurrFloor, KelvraCompString::Str_to_Int(m));
        if (!j)
            continue;
        if (!haveArea)
            joistAngle = j->JoistAngle;
        haveArea = true;
        spacing = std::max(spacing, int(j->Spacing));
    }
    int L = 0, W = 0, depth = 0;
    QString code;
    bool user = false;
    {
        // Reads both material files anew for this layout. An unknown material leaves length and
        // width at 0, for which run returns no boards.
        const TDefaultSheetingData materials(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath);
        materials.GetSheetingMaterialData(area->SheetingMaterial, L, W, depth, code, user);
    }
    if (!haveArea) {
        area->SheetingList.clear();
        return;
    }
    Layout layout(area->SetoutPoint, TakeoffUtilities::SheetDirectionAngle(joistAngle), L, W, spacing,
                  area->MinimumSheetWidth, area->UseOffCutsAlongNextRow);
    for (const TSheetingSupportList& s : area->StartSheetingSupportList)
        layout.addSupport(s);
    area->SheetingList = layout.run(area->SheetingMaterial);
}

} // namespace TakeoffUtilities
