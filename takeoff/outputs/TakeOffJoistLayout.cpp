/*
 * Lays parallel joist lines over one floor area and cuts them to its boundary. The entry routine
 * folds the joist angle, builds a box and polygon from the boundary records, sets out a grid of
 * lines, then joins the element faces into a chain of trimming edges. Each line's crossings with
 * that chain are sorted, stripped of repeats and filtered, and the pairs left become joist records
 * for CompleteJoists to finish. LayoutWork carries the state that the steps share, so its angle,
 * floor, box and polygon must be filled before set-out and clipping begin. Coordinates are 32-bit,
 * so sums are worked in 64 bits and clamped on the way back.
 */
#include "takeoff/outputs/TakeOffJoistLayout.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffJoistLayoutWork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace TakeOffJoistLayout {

namespace Math = KelvraCompMath::HalfEvenRounding;
using KelvraCompMath::DCos;
using KelvraCompMath::DSin;
using KelvraCompMath::FindDistanceBetweenPoints;
using KelvraCompMath::GetLineAngle;

namespace {

// No layout generates more joist lines than this, whatever the area's
// numbers say (a 45 km wide area at 450 mm centres).
constexpr qint64 MaximumJoistLines = 100000;
// The short-gap rule: pieces closer than this keep only the longer.
constexpr double ShortGap = 200.0;

// Wide enough for the product of two differences of 32-bit coordinates.
__extension__ typedef __int128 Wide;

// Gives -1, 0 or 1. Casting a Wide straight to qint64 could drop the high bits and with them the
// true sign.
qint64 sign(Wide v)
{
    return (v > 0) - (v < 0);
}

// The box spans all four points together, so a corner just beyond both faces still passes:
// (0,0)-(1000,0) and (1100,100)-(1100,900) meet at (1100,0), which is inside. Widening in qint64
// keeps coordinates near the int limits from wrapping.
bool withinBox(const QPoint& p, const QPoint& a, const QPoint& b, const QPoint& c, const QPoint& d, int widen)
{
    const qint64 lowX = std::min({a.x(), b.x(), c.x(), d.x()}) - qint64(widen);
    const qint64 highX = std::max({a.x(), b.x(), c.x(), d.x()}) + qint64(widen);
    const qint64 lowY = std::min({a.y(), b.y(), c.y(), d.y()}) - qint64(widen);
    const qint64 highY = std::max({a.y(), b.y(), c.y(), d.y()}) + qint64(widen);
    return p.x() >= lowX && p.x() <= highX && p.y() >= lowY && p.y() <= highY;
}

// Trimming compares these angles with == against each other and against the layout's angle, so
// every caller must go through this one argument order and flag.
double edgeAngle(const QPoint& s, const QPoint& e)
{
    return GetLineAngle(e, s, true);
}

// The point where line L meets the line through X square to the direction
// Angle; X itself when the two do not meet.
QPoint footOn(const Line& L, const QPoint& X, double Angle)
{
    // The second point lies 100 mm away because it is rounded to whole millimetres; a much shorter
    // step would round most directions badly. With Angle 90 the step is (100, 0).
    const QPoint along(addMm(X.x(), roundMm(100.0 * DCos(Angle - 90.0))),
                       addMm(X.y(), roundMm(100.0 * DSin(Angle - 90.0))));
    QPoint foot;
    return Math::FindLineIntersectPoint(L.Start, L.End, X, along, foot) ? foot : X;
}

// ------------------------------------------------------------- clipping

enum class FaceRule { Strict, Loose };

// Chooses the face line of an element that the joists are trimmed to. Elements across the joists
// give their internal face at once; only parallel ones go on to the outer faces and the inside
// test.
Line GetPoints(LayoutWork& w, const TJoistBoundaryRecord& r, FaceRule rule)
{
    const ElementFaces& f = w.Faces(r.SearchMark);
    const Line internal{f.IntStart, f.IntEnd};
    if (!r.ElementParallel)
        return internal;
    const Line external{f.ExtStart, f.ExtEnd};
    Line line = internal;
    // An external wall starts from its outer side: the second cavity line where it has one,
    // otherwise the external face.
    if (f.ExternalWall)
        line = f.HasCavity2 ? Line{f.Cav2Start, f.Cav2End} : external;
    // Without a polygon there is nothing to test against, so the choice so far stands and the
    // sub-boundary below is not considered.
    if (!w.PolygonAvailable())
        return line;
    // A sub-boundary with equal ends has no direction and could not be intersected, so the
    // external face stands in for it.
    if (f.SubExternalBoundary)
        line = f.SubStart != f.SubEnd ? Line{f.SubStart, f.SubEnd} : external;
    const bool startIn = w.Inside(line.Start);
    const bool endIn = w.Inside(line.End);
    // Strict keeps the face only when both ends are inside. Loose drops it in one case alone,
    // start inside and end outside; a face with both ends outside is kept.
    const bool keep = rule == FaceRule::Strict ? startIn && endIn : !(startIn && !endIn);
    if (keep)
        return line;
    // The fallback is the face on the other side from the first choice, and it is not tested
    // again.
    return f.ExternalWall || f.SubExternalBoundary ? internal : external;
}

// Sets one end of an edge; an edge whose other end is already there is
// turned round first so that it never collapses.
void ModifyPointInList(QList<ClipEdge>& edges, qsizetype index, bool atEnd, const QPoint& p)
{
    // Also covers an index of -1, which size() - 1 gives for an empty list.
    if (index < 0 || index >= edges.size())
        return;
    ClipEdge& e = edges[index];
    // Setting the end of (0,0)-(500,0) to (0,0) first turns the edge into (500,0)-(0,0), so it
    // keeps its length instead of shrinking to a point.
    if ((atEnd ? e.Start : e.End) == p)
        std::swap(e.Start, e.End);
    (atEnd ? e.End : e.Start) = p;
}

// Walks the boundary records in order and joins each face to the next, with the last joined back
// to the first. Each joint fixes the end of the newest edge and appends the next one, so the
// records must follow one another round the area.
QList<ClipEdge> SetupJoistClippingArea(LayoutWork& w, FaceRule rule)
{
    QList<ClipEdge> edges;
    const QList<TJoistBoundaryRecord>& records = w.Area.StartJoistBoundaryRecord;
    const qsizetype n = records.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TJoistBoundaryRecord& A = records.at(i);
        const bool bIsFirst = i + 1 == n;
        const TJoistBoundaryRecord& B = records.at(bIsFirst ? 0 : i + 1);
        const Line La = GetPoints(w, A, rule);
        // The first edge goes in with its own start; the joint of the last record with the first
        // corrects that start at the end of the walk.
        if (edges.isEmpty())
            edges.append({La.Start, La.End, A.SearchMark});
        const Line Lb = GetPoints(w, B, rule);
        const QPoint &A1 = La.Start, &A2 = La.End, &B1 = Lb.Start, &B2 = Lb.End;

        QPoint X;
        bool found = Math::FindLineCommonPoint(A1, A2, B1, B2, 0, X);
        // Faces in line along X or Y have no single crossing, so the joint is the end of A nearer
        // to B1, with A2 taken on a tie. For (0,0)-(1000,0) and (1200,0)-(2000,0) it is (1000,0),
        // and B's edge then starts there and bridges the 200 mm gap.
        if (!found && edgeAngle(A1, A2) == edgeAngle(B1, B2) &&
            ((A1.x() == A2.x() && A2.x() == B1.x()) || (A1.y() == A2.y() && A2.y() == B1.y()))) {
            X = FindDistanceBetweenPoints(A2, B1) > FindDistanceBetweenPoints(A1, B1) ? A1 : A2;
            found = true;
        }
        // Nearly parallel faces can cross far from the area; the box with its 100 mm margin
        // refuses such a point.
        if (!found && Math::FindLineIntersectPoint(A1, A2, B1, B2, X) && withinBox(X, A1, A2, B1, B2, 100))
            found = true;
        if (found) {
            ModifyPointInList(edges, edges.size() - 1, true, X);
            // At the closing joint B is the first record, whose edge already exists, so its start
            // is moved rather than a second edge added.
            if (bIsFirst)
                ModifyPointInList(edges, 0, false, X);
            else
                edges.append({X, B2, B.SearchMark});
            continue;
        }

        // No usable junction: join the two faces through the external
        // faces, or else across the nearest pair of ends.
        const ElementFaces& fa = w.Faces(A.SearchMark);
        const ElementFaces& fb = w.Faces(B.SearchMark);
        const Line EA{fa.ExtStart, fa.ExtEnd};
        const Line EB{fb.ExtStart, fb.ExtEnd};
        // The tests stop at the first success, so X comes from the two external faces when they
        // meet, and only otherwise from an external face against the other element's chosen face.
        if (Math::FindLineCommonPoint(EA.Start, EA.End, EB.Start, EB.End, 0, X) ||
            Math::FindLineCommonPoint(EA.Start, EA.End, B1, B2, 0, X) ||
            Math::FindLineCommonPoint(EB.Start, EB.End, A1, A2, 0, X)) {
            // X is carried to both chosen faces in the same direction, square to A's external
            // face. The short edge between the two feet belongs to no element, hence mark -1.
            const double square = GetLineAngle(EA.End, EA.Start, false);
            const QPoint Xa = footOn(La, X, square);
            const QPoint Xb = footOn(Lb, X, square);
            ModifyPointInList(edges, edges.size() - 1, true, Xa);
            edges.append({Xa, Xb, -1});
            edges.append({Xb, B2, B.SearchMark});
            continue;
        }
        const double d[4] = {FindDistanceBetweenPoints(A1, B1), FindDistanceBetweenPoints(A2, B1),
                             FindDistanceBetweenPoints(A1, B2), FindDistanceBetweenPoints(A2, B2)};
        // Finds the smallest of the four distances, the last one on a tie. With 500, 200, 200,
        // 900, indexes 0 and 1 fail because a later value is as small or smaller, and index 2
        // wins: A1 joins B2.
        int pair = 3;
        for (int k = 0; k < 3; ++k) {
            bool shortest = true;
            for (int m = k + 1; m < 4; ++m)
                shortest = shortest && d[k] < d[m];
            if (shortest) {
                pair = k;
                break;
            }
        }
        // Index 0 or 2 means A's start is the near end, and 2 or 3 means B is met at its end, so
        // B's edge then runs backwards from B2 to B1.
        const QPoint aEnd = (pair == 0 || pair == 2) ? A1 : A2;
        const QPoint bNear = pair <= 1 ? B1 : B2;
        const QPoint bFar = pair <= 1 ? B2 : B1;
        ModifyPointInList(edges, edges.size() - 1, true, aEnd);
        edges.append({aEnd, bNear, -1});
        edges.append({bNear, bFar, B.SearchMark});
    }
    // An edge without length has no angle to compare and would come between true neighbours when a
    // corner looks up the edge beside it.
    edges.removeIf([](const ClipEdge& e) { return e.Start == e.End; });
    return edges;
}

// -------------------------------------------------------------- trimming

bool comesAfter(const QPoint& j, const QPoint& i, double angle)
{
    // Lines up to 90 degrees rise in Y as X grows, steeper ones fall: at 135 degrees (1000,0)
    // comes after (0,1000). Equal points count as in order, so they are not moved.
    if (angle <= 90.0)
        return j.x() >= i.x() && j.y() >= i.y();
    return j.x() >= i.x() && j.y() <= i.y();
}

// The triangle test of a crossing at a re-entrant corner: false when P lies
// in the corner triangle and must go.
bool CheckReEntrantCorner(LayoutWork& w, const QPoint& P, const QPoint& D1, const QPoint& D2, qsizetype index,
                          int mark, const QList<ClipEdge>& edges)
{
    // A connecting edge has no element and so no faces to build a triangle from; the crossing is
    // kept.
    if (mark <= 0 || edges.isEmpty())
        return true;
    const qsizetype n = edges.size();
    const ElementFaces& fe = w.Faces(mark);
    const QPoint FS = fe.ExtStart, FE = fe.ExtEnd;
    // The caller has matched P with one end of the run, so a P that is not D1 is taken as D2.
    const bool atStart = P == D1;
    // Adding n before the remainder keeps the index from going negative: the edge before 0 in a
    // list of 6 is (0 + 5) % 6 = 5.
    const qsizetype adjacent = atStart ? (index + n - 1) % n : (index + 1) % n;
    const ClipEdge& g = edges.at(adjacent);
    QPoint GS, GE;
    if (g.Mark > 0) {
        const ElementFaces& fg = w.Faces(g.Mark);
        GS = fg.ExtStart;
        GE = fg.ExtEnd;
    } else {
        GS = g.End;
        GE = g.Start;
    }
    QPoint X;
    // Faces that do not meet form no corner, so there is no triangle to drop the crossing for.
    if (!Math::FindLineIntersectPoint(FE, FS, GE, GS, X))
        return true;
    const auto nearer = [](const QPoint& a, const QPoint& b, const QPoint& to) {
        return FindDistanceBetweenPoints(b, to) < FindDistanceBetweenPoints(a, to) ? b : a;
    };
    QPoint V1, V3;
    // The triangle is the corner X plus one end from each face. X == GS is asked first because X
    // shares a coordinate with both ends of a vertical or horizontal face: for (0,0)-(0,500) with
    // X at (0,0) the second test alone would pick (0,0) again and flatten the triangle.
    if (atStart) {
        if (X == GS)
            V1 = GE;
        else if (X.x() == GE.x() || X.y() == GE.y())
            V1 = GS;
        else
            V1 = nearer(GS, GE, g.Start);
        if (X == FS)
            V3 = FE;
        else if (X.x() == FE.x() || X.y() == FE.y())
            V3 = FS;
        else
            V3 = nearer(FS, FE, D2);
    } else {
        V3 = nearer(GS, GE, g.End);
        V1 = nearer(FS, FE, D1);
    }
    const QList<QPoint> triangle{V1, X, V3};
    return !InsideArea(triangle, P);
}

// Looks for neighbouring crossings that are the two ends of a boundary run lying along the joist,
// and drops one that falls in a corner triangle. The crossings must already be sorted and free of
// repeats, as only neighbours are compared.
void CheckCorners(LayoutWork& w, QList<Crossing>& c, const QList<ClipEdge>& edges)
{
    const qsizetype n = edges.size();
    qsizetype k = 0;
    while (k + 2 <= c.size()) {
        const QPoint C1 = c.at(k).Point;
        const QPoint C2 = c.at(k + 1).Point;
        bool removed = false;
        for (qsizetype e = 0; e < n; ++e) {
            const ClipEdge& E = edges.at(e);
            const double a = edgeAngle(E.Start, E.End);
            if (a != w.Angle)
                continue;
            const QPoint D1 = E.Start;
            QPoint D2 = E.End;
            // Following edges on the same vertical or horizontal line are merged, because a joist
            // may lie along several elements: (0,0)-(0,500) and (0,500)-(0,900) act as one run
            // ending at (0,900).
            for (qsizetype f = e + 1; f < n; ++f) {
                const ClipEdge& F = edges.at(f);
                const bool onLine = (D1.x() == D2.x() && F.Start.x() == D2.x() && F.End.x() == D2.x()) ||
                                    (D1.y() == D2.y() && F.Start.y() == D2.y() && F.End.y() == D2.y());
                if (edgeAngle(F.Start, F.End) != a || F.Start != D2 || !onLine)
                    break;
                D2 = F.End;
            }
            // Both directions are accepted, since crossings are ordered by the joist angle while
            // edges follow the boundary.
            if (!((D1 == C1 && D2 == C2) || (D1 == C2 && D2 == C1)))
                continue;
            // The later crossing is tested first and at most one of the pair goes in a pass.
            if (!CheckReEntrantCorner(w, C2, D1, D2, e, E.Mark, edges)) {
                c.removeAt(k + 1);
                removed = true;
            } else if (!CheckReEntrantCorner(w, C1, D1, D2, e, E.Mark, edges)) {
                c.removeAt(k);
                removed = true;
            }
            break;
        }
        // After a removal k stays put, so the new pair at this position is tested too; the list
        // shrinks each time, which ends the loop.
        if (!removed)
            ++k;
    }
}

// Turns each grid line into joist records, one per pair of crossings. Numbers run on across lines,
// so a line cut into two pieces uses two of them.
void TrimJoists(LayoutWork& w, const QList<Line>& lines, const QList<ClipEdge>& edges)
{
    int counter = 1;
    bool setoutGiven = false;
    for (const Line& line : lines) {
        QList<Crossing> c;
        for (const ClipEdge& e : edges) {
            // An edge running along the joists has no single crossing with them; its neighbouring
            // edges supply the points at its ends.
            if (edgeAngle(e.Start, e.End) == w.Angle)
                continue;
            QPoint X;
            if (Math::FindLineCommonPoint(line.Start, line.End, e.Start, e.End, 0, X))
                c.append({X, e.Mark});
        }
        if (c.size() < 2)
            continue;
        SortCrossings(c, w.Angle);
        // A line through a corner meets both edges at one point. With (0,0), (0,0), (0,3000) the
        // repeat would make a piece without length and leave the real end unpaired. The first of
        // equal points stays with its mark, and going backwards keeps removals from shifting
        // entries still to be visited.
        for (qsizetype i = 0; i < c.size(); ++i)
            for (qsizetype j = c.size() - 1; j > i; --j)
                if (c.at(j).Point == c.at(i).Point)
                    c.removeAt(j);
        CheckCorners(w, c, edges);
        // Runs after the corner check because it reads the list as start and end pairs, which a
        // dropped corner crossing shifts.
        RemoveShortGaps(c);
        // Steps by whole pairs; an odd crossing left at the end makes no joist.
        for (qsizetype k = 0; k + 2 <= c.size(); k += 2) {
            TJoistPointData& j = *TTakeJoistData::AddJoistPointData(false, false, false, 1, w.Area);
            j.JoistNumber = counter++;
            j.StartActualPoint = c.at(k).Point;
            j.EndActualPoint = c.at(k + 1).Point;
            j.StartBearMark = c.at(k).Mark;
            j.EndBearMark = c.at(k + 1).Mark;
            QPoint through;
            // The set-out point serves as both ends of the second line. Only the first joist for
            // which this succeeds is flagged.
            if (!setoutGiven && Math::FindLineIntersectPoint(j.StartActualPoint, j.EndActualPoint, w.FirstJoistPoint,
                                                             w.FirstJoistPoint, through)) {
                j.SetoutJoist_ = true;
                setoutGiven = true;
            }
        }
    }
    // When no joist matched, the first record takes the flag; the empty test is needed because
    // first() requires an element.
    if (!setoutGiven && !w.Area.StartJoistPointData.isEmpty())
        w.Area.StartJoistPointData.first().SetoutJoist_ = true;
}

// ----------------------------------------------------------- set-out, lines

// Steps P back by Step until the test fails; the count comes from the
// distance so that a far set-out point costs nothing.
qint64 stepsBack(qint64 from, double limit, qint64 step)
{
    // Returns the smallest count n for which from - n * step is no longer above the limit. From
    // 1000 with limit 0 and step 450 it is 3, ending at -350; from 900 it is 2, ending exactly on
    // 0.
    if (step <= 0 || !std::isfinite(limit) || !(double(from) > limit))
        return 0;
    const double k = std::ceil((double(from) - limit) / double(step));
    // The upper bound keeps the cast from double within the range of qint64.
    qint64 n = k > 0 && k < 1e15 ? qint64(k) : 0;
    // the division may be a step out either way
    for (int i = 0; i < 4 && n > 0 && !(double(from - (n - 1) * step) > limit); ++i)
        --n;
    for (int i = 0; i < 4 && double(from - n * step) > limit; ++i)
        ++n;
    return n;
}

// P and Q are two points on the current joist line. Moving both by Step gives the next line with
// the same direction.
struct Grid {
    QPoint P, Q, Step;
    double Limit = 0;   // the lines go on while the stepped coordinate is below this
    bool AlongX = true; // the stepped coordinate
};

// Fixes where the grid starts. FirstJoistPoint keeps the position before stepping back, which
// TrimJoists looks for later, while the area's JoistSetoutPoint receives the stepped-back start.
// It may also write the chosen element's mark into the area.
Grid DefineSetoutPoint(LayoutWork& w)
{
    TJoistData& a = w.Area;
    const double c = DCos(w.Angle);
    const double s = DSin(w.Angle);
    QPoint P(w.MinX, w.MinY);
    int offset = 0;
    int d = 1;
    // A set-out point chosen by the user is used as it is: offset stays 0, so neither spacing nor
    // first-joist distance moves it.
    const bool given = a.SelectedSetoutPoint >= 1 && w.Job.GetJoistData().GetSetoutPointSet(w.Floor, a.SelectedSetoutPoint);
    if (given) {
        P = w.Job.GetJoistData().GetSetoutPoint(w.Floor, a.SelectedSetoutPoint);
    } else {
        offset = a.FirstJoistAtJoistSpacing ? a.Spacing : a.FirstJoistOffSetDistance;
        bool haveElement = true;
        // A negative mark means no element is chosen yet; the first record not flagged parallel is
        // taken and written back to the area. If there is none, P stays at the low corner of the
        // box and the offset is applied in the positive direction.
        if (a.JoistSetoutfromElementMark < 0) {
            haveElement = false;
            for (const TJoistBoundaryRecord& r : a.StartJoistBoundaryRecord)
                if (!r.ElementParallel) {
                    a.JoistSetoutfromElementMark = r.SearchMark;
                    haveElement = true;
                    break;
                }
        }
        if (haveElement) {
            const int mark = a.JoistSetoutfromElementMark;
            const ElementFaces& f = w.Faces(mark);
            const QPoint internal = f.IntStart;
            const QPoint outer = f.OuterStart();
            // Alignment 0 wants the face on the area's side, 1 the middle between the faces, and
            // other values the far side. SwapPointsIn tells when the internal face lies outside
            // the area, and the two faces then change places.
            if (a.FirstJoistAlignment == 0)
                P = SwapPointsIn(w, mark, f.IntStart, f.IntEnd) ? outer : internal;
            else if (a.FirstJoistAlignment == 1)
                P = QPoint(int((qint64(outer.x()) + internal.x()) / 2), int((qint64(outer.y()) + internal.y()) / 2));
            else
                P = SwapPointsIn(w, mark, f.IntStart, f.IntEnd) ? internal : outer;

            // Which way the offset points into the area.
            QPoint T = P;
            // The trial point starts from the middle of the element's stretch, away from corners
            // where the inside test could go either way. For vertical joists from a wall at x = 0,
            // y 0 to 4000, with offset 450, it is (450,2000); if that is outside, the offset
            // becomes -450.
            if (const TJoistBoundaryRecord* r = w.Boundary(mark)) {
                const QPoint mid(int((qint64(r->StartExtent.x()) + r->EndExtent.x()) / 2),
                                 int((qint64(r->StartExtent.y()) + r->EndExtent.y()) / 2));
                if (c == 0.0)
                    T.setY(mid.y());
                else if (s == 0.0)
                    T.setX(mid.x());
                else
                    T = mid;
            }
            if (c == 0.0)
                T.setX(addMm(T.x(), offset));
            else if (s == 0.0)
                T.setY(addMm(T.y(), offset));
            else
                // square to the joists
                T = QPoint(addMm(T.x(), roundMm(s * offset)), addMm(T.y(), roundMm(-c * offset)));
            d = !w.PolygonAvailable() || w.Inside(T) ? 1 : -1;
        }
    }

    const qint64 off = qint64(offset) * d;
    Grid g;
    const qint64 spacing = a.Spacing;
    const double height = double(w.MaxY) - w.MinY;
    // The tests against exact zero rely on the angle having been snapped to the axes beforehand.
    // They must come first, as the last branch divides by both s and c.
    if (c == 0.0) {
        P.setX(addMm(P.x(), off));
        w.FirstJoistPoint = P;
        // Moves the start to or just before the low side of the box in whole spacings, so the
        // joists still fall on the set-out point: 1000 at 450 centres goes back to -350 when MinX
        // is 0.
        P.setX(addMm(P.x(), -stepsBack(P.x(), w.MinX, spacing) * spacing));
        g.Q = QPoint(P.x(), addMm(P.y(), -100));
        g.Step = QPoint(int(spacing), 0);
        g.Limit = w.MaxX;
    } else if (s == 0.0) {
        P.setY(addMm(P.y(), off));
        w.FirstJoistPoint = P;
        P.setY(addMm(P.y(), -stepsBack(P.y(), w.MinY, spacing) * spacing));
        g.Q = QPoint(addMm(P.x(), -100), P.y());
        g.Step = QPoint(0, int(spacing));
        g.Limit = w.MaxY;
        g.AlongX = false;
    } else {
        P = QPoint(addMm(P.x(), roundMm(s * double(off))), addMm(P.y(), roundMm(-c * double(off))));
        w.FirstJoistPoint = P;
        // Spacing is measured square to the joists but the grid steps along X, so 450 at 30
        // degrees becomes 450 / 0.5 = 900. The minimum of 1 keeps the lines moving.
        const qint64 step = std::max<qint64>(1, roundMm(spacing / std::fabs(s)));
        // A slanting line can start beside the box and enter it higher up. Height / |s| is at
        // least the sideways run over the box's height, so no such line is missed at either side.
        P.setX(addMm(P.x(), -stepsBack(P.x(), w.MinX - height / std::fabs(s), step) * step));
        // The offsets 100 / s and 100 / c stand in the same ratio as c and s, so Q lies along the
        // joist angle: at 30 degrees they are 200 and about 115, a slope of 0.577.
        g.Q = QPoint(addMm(P.x(), -roundMm(100.0 / s)), addMm(P.y(), -roundMm(100.0 / c)));
        g.Step = QPoint(int(std::min<qint64>(step, std::numeric_limits<int>::max())), 0);
        g.Limit = w.MaxX + height / std::fabs(s);
    }
    g.P = P;
    a.JoistSetoutPoint = P;
    return g;
}

// Moves the grid line by line across the box and returns each as a segment reaching past it. The
// grid is taken by value because its points are moved on the way.
QList<Line> LayoutJoists(LayoutWork& w, Grid g)
{
    QList<Line> lines;
    const QPoint minXa(w.MinX, w.MinY), minXb(w.MinX, w.MaxY);   // x = MinX
    const QPoint minYa(w.MinX, w.MinY), minYb(w.MaxX, w.MinY);   // y = MinY
    const QPoint maxYa(w.MinX, w.MaxY), maxYb(w.MaxX, w.MaxY);   // y = MaxY
    const QPoint maxXa(w.MaxX, w.MinY), maxXb(w.MaxX, w.MaxY);   // x = MaxX
    const qint64 step = g.AlongX ? g.Step.x() : g.Step.y();
    // A step of zero or less would never reach the limit.
    if (step <= 0)
        return lines;
    // Lines lying wholly before the box (a set-out point far outside the
    // area) are passed over in one go.
    const double span = double(w.MaxX) - w.MinX + double(w.MaxY) - w.MinY + 10000.0;
    const qint64 at = g.AlongX ? g.P.x() : g.P.y();
    const double start = (g.AlongX ? w.MinX : w.MinY) - span;
    if (double(at) < start) {
        // Rounding down keeps the start at or before the threshold. With step 450, threshold
        // -20000 and a start at -1000000, 2177 steps are skipped and the lines resume at -20350.
        const double k = std::floor((start - double(at)) / double(step));
        const qint64 skip = k > 0 && k < 1e15 ? qint64(k) : 0;
        const QPoint by(g.AlongX ? addMm(0, skip * step) : 0, g.AlongX ? 0 : addMm(0, skip * step));
        g.P += by;
        g.Q += by;
    }
    for (qint64 count = 0; count < MaximumJoistLines; ++count) {
        QPoint J1, J2;
        // A vertical line does not meet the side x = MinX and takes its first point from the
        // bottom; a horizontal one does not meet the top or bottom and takes its second point from
        // the right side.
        bool have1 = Math::FindLineIntersectPoint(g.P, g.Q, minXa, minXb, J1) ||
                     Math::FindLineIntersectPoint(g.P, g.Q, minYa, minYb, J1);
        bool have2 = w.Angle <= 90.0 ? Math::FindLineIntersectPoint(g.P, g.Q, maxYa, maxYb, J2)
                                     : Math::FindLineIntersectPoint(g.P, g.Q, minYa, minYb, J2);
        if (!have2)
            have2 = Math::FindLineIntersectPoint(g.P, g.Q, maxXa, maxXb, J2);
        if (have1 && have2 && J1 != J2) {
            // The extra 500 at each end lets the line run through boundary edges that lie on the
            // box itself instead of stopping on them.
            J1 = Math::StretchPoint(J1, J2, 500);
            J2 = Math::StretchPoint(J2, J1, 500);
            lines.append({J1, J2});
        }
        const qint64 before = g.AlongX ? g.P.x() : g.P.y();
        g.P += g.Step;
        g.Q += g.Step;
        const qint64 now = g.AlongX ? g.P.x() : g.P.y();
        // The coordinate must grow with every step and stay strictly below the limit. The first
        // line is laid without this test.
        if (now <= before || !(double(now) < g.Limit))
            break;
    }
    return lines;
}

} // namespace

// ------------------------------------------------------------ shared work

int roundMm(double value)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return RealToInt::roundHalfEvenToInt(value, 0);
}

// Adds in 64 bits and stops at the int limits instead of wrapping: 2147483600 + 100 gives
// 2147483647.
int addMm(qint64 a, qint64 b)
{
    return int(std::clamp<qint64>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Looks an element up once and then answers from the cache. The key is the mark alone, so Floor
// has to be set before the first call and stay the same for the life of the object.
const ElementFaces& LayoutWork::Faces(int Mark)
{
    auto it = cache.find(Mark);
    if (it != cache.end())
        return *it;
    ElementFaces f;
    Job.GetLineMarkInternalActual(Mark, Floor, f.IntStart, f.IntEnd);
    Job.GetLineMarkExternalActual(Mark, Floor, f.ExtStart, f.ExtEnd);
    f.HasCavity2 = Job.GetLineMarkExternalCavity2Actual(Mark, Floor, f.Cav2Start, f.Cav2End);
    // The kinds are tried in order and exclude one another: internal only if not external,
    // sub-boundary only if neither.
    f.ExternalWall = Job.GetTakeoffWallData().SetExternalLBWall(Mark, Floor);
    f.InternalWall = !f.ExternalWall && Job.GetTakeoffWallData().SetInternalLBWall(Mark, Floor);
    TSubFloorDataClass& sub = Job.GetSubFloorData();
    if (!f.ExternalWall && !f.InternalWall && sub.SetSubExternalBoundary(Mark, Floor))
        if (const PSubExternalBoundary b = sub.GetSubExternalBoundaryPtr()) {
            f.SubExternalBoundary = true;
            f.SubStart = b->ActualStartPoint;
            f.SubEnd = b->ActualEndPoint;
        }
    return *cache.insert(Mark, f);
}

bool LayoutWork::Inside(const QPoint& P) const
{
    return InsideArea(Polygon, P);
}

// Returns the first record with the mark, or null when there is none. The pointer leads into the
// area's own list, so it must not be kept across changes to that list.
TJoistBoundaryRecord* LayoutWork::Boundary(int Mark)
{
    for (TJoistBoundaryRecord& r : Area.StartJoistBoundaryRecord)
        if (r.SearchMark == Mark)
            return &r;
    return nullptr;
}

// Tells whether the middle of a face lies outside the area. The face may be longer than the
// stretch bounding this area, so its ends are first moved to the record's extents: a face at x =
// 100 from y 0 to 10000 with extents 2000 to 4000 is tested at (100,3000), not (100,5000).
bool SwapPointsIn(LayoutWork& w, int SearchMark, QPoint Start, QPoint End)
{
    if (const TJoistBoundaryRecord* r = w.Boundary(SearchMark)) {
        if (r->StartExtent.x() == r->EndExtent.x()) {
            Start.setY(r->StartExtent.y());
            End.setY(r->EndExtent.y());
        } else if (r->StartExtent.y() == r->EndExtent.y()) {
            Start.setX(r->StartExtent.x());
            End.setX(r->EndExtent.x());
        }
    }
    if (!w.PolygonAvailable())
        return false;
    const QPoint mid(int((qint64(Start.x()) + End.x()) / 2), int((qint64(Start.y()) + End.y()) / 2));
    return !w.Inside(mid);
}

// ------------------------------------------------------------ public parts

bool InsideArea(const QList<QPoint>& Polygon, const QPoint& P)
{
    const qsizetype n = Polygon.size();
    if (n < 3)
        return false;
    // The point is taken a vanishing step towards +X and a smaller one
    // still towards +Y, worked out exactly: on an edge the side the area
    // lies on decides.
    qint64 winding = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint& a = Polygon.at(i);
        const QPoint& b = Polygon.at((i + 1) % n);
        const qint64 ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
        const qint64 px = P.x(), py = P.y();
        const auto side = [&]() {
            // sign of (b - a) x (P' - a), P' = P + (e, e*e); the products of
            // two coordinate differences need more than 64 bits
            const Wide c0 = Wide(bx - ax) * (py - ay) - Wide(by - ay) * (px - ax);
            if (c0 != 0)
                return sign(c0);
            // P lies exactly on the edge's line here, so the tiny step towards +X decides. In a
            // square from 0 to 1000, (0,500) comes out inside and (1000,500) outside.
            if (by != ay)
                return -sign(by - ay);
            return sign(bx - ax);
        };
        // Each span includes its lower end and excludes its upper one, so a corner shared by two
        // rising edges counts once. Horizontal edges and repeated points fit neither span, which
        // makes the doubled corners of a polygon built from record extents harmless.
        if (ay <= py && py < by) {
            if (side() > 0)
                ++winding;
        } else if (by <= py && py < ay) {
            if (side() < 0)
                --winding;
        }
    }
    // Any non-zero count is inside, so the boundary may run in either direction.
    return winding != 0;
}

double FoldAngle(double Angle)
{
    if (!std::isfinite(Angle))
        return 0.0;
    double a = std::fmod(Angle, 180.0);
    // 270 folds to 90 and -30 to 150. A tiny negative remainder can round up to exactly 180 when
    // added, and the last line turns that into 0.
    if (a < 0.0)
        a += 180.0;
    return a >= 180.0 ? 0.0 : a;
}

void SortCrossings(QList<Crossing>& c, double JoistAngle)
{
    const qsizetype n = c.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        qsizetype skip = -1;
        // Points that are not in order either way could be moved round for
        // ever; the moves at one position are bounded.
        qsizetype moves = 0;
        for (qsizetype j = i + 1; j < n; ++j) {
            if (j == skip)
                continue;
            // A crossing that does not follow the one at i moves in front of it and the scan
            // restarts. When the two were neighbours, index j now holds the one just displaced;
            // skipping it stops them changing places again if neither follows the other.
            if (!comesAfter(c.at(j).Point, c.at(i).Point, JoistAngle) && moves < n * n) {
                c.move(j, i);
                skip = j;
                ++moves;
                j = i;   // the scan starts again at i + 1
            }
        }
    }
}

void RemoveShortGaps(QList<Crossing>& c)
{
    if (c.size() <= 2)
        return;
    qsizetype k = 0;
    while (k + 2 < c.size()) {
        // Compares the end of one piece with the start of the next, and needs both pairs complete.
        // Pieces 0-1000 and 1150-4000 have a gap of 150, so the 1000 piece goes and the 2850 one
        // stays.
        if (k + 3 < c.size() && FindDistanceBetweenPoints(c.at(k + 1).Point, c.at(k + 2).Point) <= ShortGap) {
            const double first = FindDistanceBetweenPoints(c.at(k).Point, c.at(k + 1).Point);
            const double second = FindDistanceBetweenPoints(c.at(k + 2).Point, c.at(k + 3).Point);
            const qsizetype from = second >= first ? k : k + 2;
            // k is not advanced, so the piece that stays is next measured against the one after
            // it.
            c.remove(from, 2);
        } else {
            k += 2;
        }
    }
}

// The same test as SwapPointsIn for callers that have only the joist data, with the polygon built
// here from the records. A change to the rule in one belongs in the other as well.
bool SwapPoints(const TJoistData& JoistData, int SearchMark, QPoint Start, QPoint End)
{
    QList<QPoint> polygon;
    for (const TJoistBoundaryRecord& r : JoistData.StartJoistBoundaryRecord)
        polygon << r.StartExtent << r.EndExtent;
    for (const TJoistBoundaryRecord& r : JoistData.StartJoistBoundaryRecord)
        if (r.SearchMark == SearchMark) {
            if (r.StartExtent.x() == r.EndExtent.x()) {
                Start.setY(r.StartExtent.y());
                End.setY(r.EndExtent.y());
            } else if (r.StartExtent.y() == r.EndExtent.y()) {
                Start.setX(r.StartExtent.x());
                End.setX(r.EndExtent.x());
            }
            break;
        }
    if (polygon.size() < 3)
        return false;
    const QPoint mid(int((qint64(Start.x()) + End.x()) / 2), int((qint64(Start.y()) + End.y()) / 2));
    return !InsideArea(polygon, mid);
}

} // namespace TakeOffJoistLayout

using namespace TakeOffJoistLayout;

void CalculateJoistLayOut(MaterialCodeTypeSet MaterialCodeType, TTakeoffData& TakeoffData, int CurrFloor,
                          const QString& SystemPath, const QString& DataBaseSystemPath,
                          const QString& TimberCostProfile, const TDefaultJoistData& DefaultJoistData,
                          PJoistData JoistData)
{
    if (!JoistData)
        return;
    TJoistData& area = *JoistData;
    // Comes before the early returns below, so an area without records or with no usable spacing
    // does not keep joists from an earlier run.
    TTakeJoistData::DisposeJoistPointData(area);

    LayoutWork w(TakeoffData, DefaultJoistData, area);
    w.mct = MaterialCodeType;
    w.Floor = CurrFloor;
    w.SystemPath = SystemPath;
    w.DataBaseSystemPath = DataBaseSystemPath;
    w.TimberCostProfile = TimberCostProfile;
    w.Angle = FoldAngle(area.JoistAngle);
    // An angle a hair off an axis (damaged, never drawn) is the axis: its
    // steps of Spacing / sin would not fit a coordinate.
    constexpr double AxisSnap = 1e-4;
    // 0 and 180 are the same direction, so both ends of the range snap to 0. At the threshold
    // itself a spacing of 450 gives a step of about 258 million, which still fits an int.
    if (w.Angle < AxisSnap || w.Angle > 180.0 - AxisSnap)
        w.Angle = 0.0;
    else if (std::fabs(w.Angle - 90.0) < AxisSnap)
        w.Angle = 90.0;

    // The box and polygon of the boundary.
    const QList<TJoistBoundaryRecord>& records = area.StartJoistBoundaryRecord;
    // With no records the box would keep its starting extremes and set-out would work from them.
    if (records.isEmpty())
        return;
    w.MinX = w.MinY = std::numeric_limits<int>::max();
    w.MaxX = w.MaxY = std::numeric_limits<int>::min();
    for (const TJoistBoundaryRecord& r : records)
        for (const QPoint& p : {r.StartExtent, r.EndExtent}) {
            w.Polygon << p;
            w.MinX = std::min(w.MinX, p.x());
            w.MinY = std::min(w.MinY, p.y());
            w.MaxX = std::max(w.MaxX, p.x());
            w.MaxY = std::max(w.MaxY, p.y());
        }
    if (area.Spacing <= 0)
        return;

    const Grid grid = DefineSetoutPoint(w);
    const QList<Line> lines = LayoutJoists(w, grid);

    // The flags must be fresh before clipping, as GetPoints picks a face by them. This match has a
    // tolerance of 3.0 while TrimJoists compares exactly, so an edge slightly off the joist angle
    // counts as parallel here and still cuts joists.
    for (TJoistBoundaryRecord& r : area.StartJoistBoundaryRecord)
        r.ElementParallel = KelvraCompMath::NearEnough(edgeAngle(r.StartExtent, r.EndExtent), w.Angle, 3.0);
    area.JoistBoundaryRecord = area.StartJoistBoundaryRecord.isEmpty() ? -1 : 0;

    // The outline is built twice: the strict faces cut the joists, the loose ones only measure the
    // area.
    const QList<ClipEdge> trimming = SetupJoistClippingArea(w, FaceRule::Strict);
    const QList<ClipEdge> outline = SetupJoistClippingArea(w, FaceRule::Loose);
    QStringList corners;
    // Starts alone are enough, because each edge begins where the one before it ends.
    for (const ClipEdge& e : outline)
        corners << TakeoffUtilities::PointToString(e.Start);
    TakeoffUtilities::CalculateArea(area.JoistArea, corners);

    TrimJoists(w, lines, trimming);
    CompleteJoists(w);
}
