// Screen coordinates of a floor and the plan editor's searches: the snap
// search for a point, the pick search for a line and the pick search for
// any object by its search mark.

#include "model/takeoff/TTakeoffData.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Half-width handed to the point searches. It applies on the screen rather than in plan units, so
// a point's reach in the plan changes with the zoom.
constexpr int SnapTolerance = 20;   // screen units round the mouse
// Used here for construction lines and service runs. The sub wall, wall and element line searches
// are given no tolerance by this code.
constexpr int LineTolerance = 10;
// Starting value of a nearest-so-far distance. A hit has to come in below it to count as the
// nearest.
constexpr double PointSearchStart = 99999.0;
// Kept as the distance of a candidate that was not found, so that it loses every comparison in
// SearchForLineMatch.
constexpr double ObjectSearchStart = 9999999.0;

// Callers add offsets in 64 bits and narrow the sum here, so a sum past the int range stops at the
// limit instead of wrapping to the other side of the plan. For example, 2147483647 + 10 gives
// 2147483647.
int clampInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A candidate is listed once per kind and actual point.
bool listed(const QStringList& list, const QString& kind, const QPoint& actual)
{
    const QString x = QString::number(actual.x());
    const QString y = QString::number(actual.y());
    for (const QString& entry : list) {
        const QStringList f = entry.split(QLatin1Char(','));
        // The mark in f[1] is left out of the comparison, so two posts with different marks on one
        // actual point give a single entry. The kind is matched as a substring of the first field,
        // and entries with fewer than four fields are passed over.
        if (f.size() >= 4 && f[0].contains(kind) && f[2] == x && f[3] == y)
            return true;
    }
    return false;
}

// The field order is relied on by listed(), which reads the kind from field 0 and the actual point
// from fields 2 and 3. A post with mark 7 at actual (1200, 3400) and screen (85, 240) becomes
// "Post,7,1200,3400,85,240". A kind must not contain a comma, or the fields shift.
QString listEntry(const QString& kind, int mark, const QPoint& actual, const QPoint& screen)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(kind)
        .arg(mark)
        .arg(actual.x())
        .arg(actual.y())
        .arg(screen.x())
        .arg(screen.y());
}

// A post or toilet within the snap square: listed, or kept when nearest.
bool offerPoint(const QString& kind, int mark, const QPoint& actual, const QPoint& screen, int X, int Y,
                double& Dist, QPoint& CurrActualPoint, QPoint& CurrScreenPoint, QStringList* List)
{
    if (!TakeoffUtilities::Match(screen, X, Y, SnapTolerance))
        return false;
    // In list mode every candidate within reach is collected and the two Curr points are left
    // alone. Without a list, Dist carries the competition from one candidate to the next.
    if (List) {
        if (!listed(*List, kind, actual))
            List->append(listEntry(kind, mark, actual, screen));
    } else if (TakeoffUtilities::Closest(screen, X, Y, Dist)) {
        CurrActualPoint = actual;
        CurrScreenPoint = screen;
    }
    // True means that something lies within reach, even if it was already listed or a nearer point
    // was kept.
    return true;
}

} // namespace

// Fills the stored screen points that the searches below compare with the mouse, so it has to run
// again after a change of scale, offset or geometry and before the next search. An invalid floor
// leaves the old screen points as they were.
void TTakeoffData::CalcScreenCoordinate_(MaterialCodeTypeSet mct, int ScreenOffSetX, int ScreenOffSetY,
                                         int CurrFloor, const QString& SystemPath)
{
    if (!validFloor(CurrFloor))
        return;
    const int ox = clampInt(std::int64_t(ScreenOffSetX) + ConvertPointtoScreen(OffSetFromTextX));
    const int oy = clampInt(std::int64_t(ScreenOffSetY) + ConvertPointtoScreen(OffSetFromTextY));

    SubFloorData.CalcScreenCoordinates(mct, ox, oy, CurrFloor, this, SystemPath);
    TakeoffWallData.CalcWallScreenCoordinates(ox, oy, CurrFloor, this);
    // The walls of the floor above are laid out with the same offsets, and the test keeps the top
    // floor from asking for one beyond it. With two floors, floor 1 also refreshes the walls of
    // floor 2. The posts, toilets, trusses, services and dimension lines below are refreshed for
    // CurrFloor alone.
    if (CurrFloor < NumberOfFloors)
        TakeoffWallData.CalcWallScreenCoordinates(ox, oy, CurrFloor + 1, this);
    ConstructData.CalcConstructScreenCoordinates(ox, oy, CurrFloor, this);
    ElementData.CalcElementScreenCoordinates(ox, oy, CurrFloor, SystemPath, this);
    TextData.CalculateLeaderScreenPoints(ox, oy, CurrFloor, this);
    JoistData.SetAllCalculateScreenPoints_(ox, oy, CurrFloor, true);
    TakeoffSheetingData.CalculateFloorSheetScreenCo_Ordinates(ox, oy, CurrFloor, *this);

    // The x offset is subtracted and the y offset added. With ox 40 and oy 25, a converted point
    // (300, 200) ends at (260, 225).
    const auto toScreen = [&](const QPoint& actual) {
        const QPoint s = ConverttoScreen(actual, true);
        return QPoint(clampInt(std::int64_t(s.x()) - ox), clampInt(std::int64_t(s.y()) + oy));
    };
    // Writes one screen entry for each actual entry in the same order, because SearchForPoint
    // pairs the two lists by index. The target is cleared first, so it must not be the list being
    // read.
    const auto pointsToScreen = [&](const QStringList& actual, QStringList& screen) {
        screen.clear();
        for (int i = 0; i < actual.size(); ++i) {
            QPoint p;
            TakeoffUtilities::GetPointfromList(actual, i, p);
            screen.append(TakeoffUtilities::PointToString(toScreen(p)));
        }
    };

    TStartData& floor = StartData[CurrFloor];
    for (TPosts& post : floor.StartPosts)
        post.ScreenCo_ord = toScreen(post.ActualCo_ord);
    for (TToilet& toilet : floor.StartToilets)
        toilet.ScreenCo_ord = toScreen(toilet.ActualCo_ord);
    for (TGirderTrussData& truss : floor.startGirderTrussData) {
        truss.ScreenStartPoint = toScreen(truss.ActualStartPoint);
        truss.ScreenEndPoint = toScreen(truss.ActualEndPoint);
    }
    for (TServiceData& service : floor.StartServiceData) {
        pointsToScreen(service.ActualCo_ord_CL, service.ScreenCentreCo_ord);
        // Works from the screen centre line, so it has to follow the conversion above. The edges
        // lie half the scaled width to either side: a width of 300 at a PlanScale of 0.1 gives 15.
        TakeoffUtilities::CalculateServiceLeftAndRight(
            service.ScreenCentreCo_ord, service.ScreenLeft, service.ScreenRight,
            RealToInt::roundHalfEvenToInt(service.ServiceWidth * PlanScale / 2.0));
        // The actual edges are rebuilt as well, from the actual centre line and the unscaled half
        // width, so this step changes plan data and not just screen data.
        TakeoffUtilities::CalculateServiceLeftAndRight(service.ActualCo_ord_CL, service.ActualCo_ord_Left,
                                                       service.ActualCo_ord_Right,
                                                       RealToInt::roundHalfEvenToInt(service.ServiceWidth / 2.0));
    }
    for (TDimensionLine& line : floor.StartDimensionLine) {
        line.StartScreen = toScreen(line.StartActual);
        line.EndScreen = toScreen(line.EndActual);
        line.TextLineScreen = toScreen(line.TextLineActual);
        pointsToScreen(line.PointsActual, line.PointsScreen);
    }
}

// Finds a snap point near the mouse on the current floor and, if asked, on a second one. Both
// floors share Dist, so a nearest-so-far candidate on the second floor has to beat what the first
// one left. The result is true as soon as any source reports a hit; on false, the code shown here
// has not written the output points.
bool TTakeoffData::SearchForPoint(int X, int Y, int CurrFloor, int AltFloorSerachNum, bool SnapInternalLines,
                                  bool SearchCavityLines, QPoint& CurrActualPoint, QPoint& CurrScreenPoint,
                                  QStringList* List)
{
    double Dist = PointSearchStart;
    bool found = false;

    const auto searchFloor = [&](int floorNum, bool altFloor) {
        if (!validFloor(floorNum))
            return;
        if (SubFloorData.SearchSubWallForPointMatch(X, Y, SnapTolerance, floorNum, SnapInternalLines,
                                                    SearchCavityLines, Dist, CurrActualPoint, CurrScreenPoint,
                                                    List))
            found = true;
        if (SubFloorData.SearchPierForPointMatch(X, Y, SnapTolerance, floorNum, Dist, CurrActualPoint,
                                                 CurrScreenPoint, List))
            found = true;
        if (TakeoffWallData.SearchWallForPointMatch(X, Y, SnapTolerance, floorNum, SnapInternalLines,
                                                    SearchCavityLines, Dist, CurrActualPoint, CurrScreenPoint, List))
            found = true;
        if (ConstructData.SearchConstructForScreenPointMatch(X, Y, SnapTolerance, floorNum, SnapInternalLines, Dist,
                                                             CurrActualPoint, CurrScreenPoint, List))
            found = true;
        // Element points take part only when a search object has been attached; without one they
        // are skipped and the other sources still run.
        if (ElementSearches
            && ElementSearches->SearchElementForPointMatch(ElementData, X, Y, SnapTolerance, floorNum,
                                                           SnapInternalLines, Dist, CurrActualPoint,
                                                           CurrScreenPoint, List, GetFloorPlan(floorNum)))
            found = true;

        const TStartData& floor = StartData[floorNum];
        for (const TPosts& post : floor.StartPosts)
            if (offerPoint(QStringLiteral("Post"), post.SearchMark, post.ActualCo_ord, post.ScreenCo_ord, X, Y,
                           Dist, CurrActualPoint, CurrScreenPoint, List))
                found = true;
        for (const TToilet& toilet : floor.StartToilets)
            if (offerPoint(QStringLiteral("Toilet"), toilet.SearchMark, toilet.ActualCo_ord, toilet.ScreenCo_ord,
                           X, Y, Dist, CurrActualPoint, CurrScreenPoint, List))
                found = true;

        // A service point of the current floor is taken as soon as it is
        // met; on the second floor only when it is the nearest so far.
        for (const TServiceData& service : floor.StartServiceData) {
            // The screen list dates from the last coordinate calculation and may differ in length
            // from the actual list, so only indexes present in both are used.
            const qsizetype n = std::min(service.ScreenCentreCo_ord.size(), service.ActualCo_ord_CL.size());
            for (qsizetype i = 0; i < n; ++i) {
                QPoint screen;
                TakeoffUtilities::GetPointfromList(service.ScreenCentreCo_ord, int(i), screen);
                if (!TakeoffUtilities::Match(screen, X, Y, SnapTolerance))
                    continue;
                // On the current floor the short circuit skips Closest, so a service hit replaces
                // an earlier snap point without competing on distance, and Dist keeps its previous
                // value. Among several service points in reach there, the last one met stays.
                if (altFloor && !TakeoffUtilities::Closest(screen, X, Y, Dist))
                    continue;
                CurrScreenPoint = screen;
                TakeoffUtilities::GetPointfromList(service.ActualCo_ord_CL, int(i), CurrActualPoint);
                found = true;
            }
        }

        for (const TDimensionLine& line : floor.StartDimensionLine) {
            if (TakeoffUtilities::Match(line.StartScreen, X, Y, SnapTolerance)
                && TakeoffUtilities::Closest(line.StartScreen, X, Y, Dist)) {
                CurrActualPoint = line.StartActual;
                CurrScreenPoint = line.StartScreen;
                found = true;
            } else if (TakeoffUtilities::Match(line.EndScreen, X, Y, SnapTolerance)
                       && TakeoffUtilities::Closest(line.EndScreen, X, Y, Dist)) {
                CurrActualPoint = line.EndActual;
                CurrScreenPoint = line.EndScreen;
                found = true;
            }
        }
    };

    searchFloor(CurrFloor, false);
    // Zero or a negative number means no second floor. Other values are still checked inside
    // searchFloor.
    if (AltFloorSerachNum > 0)
        searchFloor(AltFloorSerachNum, true);
    resetCursors();
    return found;
}

// Picks a line near the mouse and returns its screen ends, mark and distance. Dist is reset on
// entry, so the caller's value is ignored, unlike in SearchForPost. The order of the searches
// matters because each one receives the best distance left by those before it.
bool TTakeoffData::SearchForLine(int X, int Y, int CurrFloor, int AltFloorSerachNum, QPoint& StartP1,
                                 QPoint& EndP1, QPoint& StartP2, QPoint& EndP2, int& LineMark, bool& IntSkin,
                                 double& Dist)
{
    Dist = PointSearchStart;
    IntSkin = false;
    bool found = false;

    // A construction line is taken when it is the nearest so far, but it
    // never lowers the distance: any later hit replaces it.
    const auto constructionLines = [&](int floorNum) {
        const auto* lines = ConstructData.lines(floorNum);
        if (!lines)
            return;
        for (const TConstructData& line : *lines) {
            double d = 0.0;
            if (TakeoffUtilities::SearchCurrLine(X, Y, line.StartScreenCo_ord, line.EndScreenCo_ord, d,
                                                 LineTolerance)
                && d < Dist) {
                // A construction line is a single line, so both output pairs get the same ends.
                // Girder trusses below do the same.
                StartP1 = StartP2 = line.StartScreenCo_ord;
                EndP1 = EndP2 = line.EndScreenCo_ord;
                LineMark = line.SearchMark;
                IntSkin = false;
                found = true;
            }
        }
    };
    const auto linesOf = [&](int floorNum) {
        if (SubFloorData.SearchInternalBearerForLineMatch(X, Y, floorNum, Dist, StartP1, StartP2, EndP1, EndP2,
                                                          LineMark, IntSkin))
            found = true;
        if (TakeoffWallData.SearchWallForLineMatch(X, Y, floorNum, Dist, StartP1, StartP2, EndP1, EndP2, LineMark,
                                                   IntSkin))
            found = true;
        if (ElementSearches
            && ElementSearches->SearchElementForLineMatch(ElementData, X, Y, floorNum, Dist, StartP1, StartP2, EndP1,
                                                          EndP2, LineMark, IntSkin))
            found = true;
    };

    if (validFloor(CurrFloor)) {
        constructionLines(CurrFloor);
        if (SubFloorData.SearchSubWallForLineMatch(X, Y, CurrFloor, Dist, StartP1, StartP2, EndP1, EndP2, LineMark,
                                                   IntSkin))
            found = true;
        // The truss search starts its own best distance, so its hit is
        // taken only when it is nearer than what was found before it.
        double trussDist = Dist;
        // Receives the mark separately, so that LineMark keeps the earlier hit if the truss turns
        // out to be no nearer.
        int trussMark = -1;
        if (SearchForGirderTrussData(X, Y, CurrFloor, trussMark, trussDist) && trussDist < Dist) {
            // The truss search reports only a mark and a distance, so the ends are looked up by
            // mark. The const view keeps a shared Qt container from being copied just for reading.
            for (const TGirderTrussData& truss : std::as_const(StartData[CurrFloor].startGirderTrussData))
                if (truss.SearchMark == trussMark) {
                    StartP1 = StartP2 = truss.ScreenStartPoint;
                    EndP1 = EndP2 = truss.ScreenEndPoint;
                    break;
                }
            // Lowering Dist makes the bearer, wall and element searches that follow compete
            // against the truss.
            Dist = trussDist;
            LineMark = trussMark;
            IntSkin = false;
            found = true;
        }
        linesOf(CurrFloor);
    }
    if (AltFloorSerachNum > 0 && validFloor(AltFloorSerachNum)) {
        if (SubFloorData.SearchSubWallForLineMatch(X, Y, AltFloorSerachNum, Dist, StartP1, StartP2, EndP1, EndP2,
                                                   LineMark, IntSkin))
            found = true;
        linesOf(AltFloorSerachNum);
        // Run last on this floor, the reverse of the current floor, so a construction line here
        // has to be nearer than the distance left by the other searches and nothing comes after to
        // replace it.
        constructionLines(AltFloorSerachNum);
    }
    resetCursors();
    return found;
}

// Finds the nearest post within OffsetDist of the mouse. Dist is both input and output: the caller
// sets the starting limit, and a post is taken only below it. StartP, LineMark and Dist stay
// unchanged when nothing is found.
bool TTakeoffData::SearchForPost(int X, int Y, int CurrFloor, QPoint& StartP, int& LineMark, double& Dist)
{
    Posts = ListCursor{CurrFloor, -1};
    if (!validFloor(CurrFloor))
        return false;
    bool found = false;
    const QPoint query(X, Y);
    for (const TPosts& post : std::as_const(StartData[CurrFloor].StartPosts)) {
        const std::int64_t dx = std::int64_t(post.ScreenCo_ord.x()) - X;
        const std::int64_t dy = std::int64_t(post.ScreenCo_ord.y()) - Y;
        // A cheap square test that drops far posts before the distance is worked out. The limit
        // itself is excluded, and the 64-bit differences cannot overflow for int coordinates.
        if (std::abs(dx) >= OffsetDist || std::abs(dy) >= OffsetDist)
            continue;
        const double d = KelvraCompMath::FindDistanceBetweenPoints(post.ScreenCo_ord, query);
        // Strictly less, so of two posts at the same distance the earlier one in the list is kept.
        if (d < Dist) {
            StartP = post.ScreenCo_ord;
            LineMark = post.SearchMark;
            Dist = d;
            found = true;
        }
    }
    return found;
}

// Returns the first service with a segment within tolerance, in list order, and does not look for
// a nearer one. LineMark is untouched on a miss.
bool TTakeoffData::SearchForServiceData(int X, int Y, int CurrFloor, int& LineMark)
{
    ServiceData = ListCursor{CurrFloor, -1};
    if (!validFloor(CurrFloor))
        return false;
    for (const TServiceData& service : std::as_const(StartData[CurrFloor].StartServiceData)) {
        const QStringList& points = service.ScreenCentreCo_ord;
        // Each segment joins a point to the one before it, so a service with fewer than two points
        // cannot be hit.
        for (int i = 1; i < points.size(); ++i) {
            QPoint a;
            QPoint b;
            TakeoffUtilities::GetPointfromList(points, i - 1, a);
            TakeoffUtilities::GetPointfromList(points, i, b);
            double d = 0.0;
            if (TakeoffUtilities::SearchCurrLine(X, Y, a, b, d, LineTolerance)) {
                LineMark = service.SearchMark;
                return true;
            }
        }
    }
    return false;
}

// Resolves a click to one search mark. Posts, toilets and lines are searched first and compete by
// distance; services and joist areas are tried only when none of those is hit. LineMark is -1 when
// everything misses.
bool TTakeoffData::SearchForLineMatch(int X, int Y, int CurrFloor, int& LineMark)
{
    QPoint p;
    QPoint s1, e1, s2, e2;
    bool intSkin = false;
    int postMark = -1, toiletMark = -1, lineMark = -1;
    double postDist = ObjectSearchStart, toiletDist = ObjectSearchStart, lineDist = ObjectSearchStart;
    const bool post = SearchForPost(X, Y, CurrFloor, p, postMark, postDist);
    const bool toilet = SearchForToilet(X, Y, CurrFloor, p, toiletMark, toiletDist);
    double d = 0.0;
    // Floor 0 as the second floor keeps the line search to the current floor.
    const bool line = SearchForLine(X, Y, CurrFloor, 0, s1, e1, s2, e2, lineMark, intSkin, d);
    // The line distance is copied only on a hit, since SearchForLine resets d to its own lower
    // start value. A construction line does not lower d, so if it is the only line hit it normally
    // competes with that large start value and loses to a nearby post or toilet.
    if (line)
        lineDist = d;

    const int count = int(post) + int(toilet) + int(line);
    if (count == 0) {
        if (SearchForServiceData(X, Y, CurrFloor, LineMark))
            return true;
        if (JoistData.SearchForJoistArea(X, Y, CurrFloor, LineMark, *this, false))
            return true;
        LineMark = -1;
        return false;
    }
    if (count == 1) {
        // A lone hit is taken whatever its distance, as its own search has already limited the
        // reach.
        LineMark = post ? postMark : line ? lineMark : toiletMark;
        return true;
    }

    // Candidates in tie order: post, line, toilet.
    struct Candidate {
        bool found;
        double dist;
        int mark;
    };
    const Candidate c[3] = {{post, postDist, postMark}, {line, lineDist, lineMark}, {toilet, toiletDist, toiletMark}};
    for (int i = 0; i < 3; ++i) {
        // The fraction is dropped before the test, so 10.9 still qualifies and 11.0 does not.
        if (!c[i].found || std::trunc(c[i].dist) > 10.0)
            continue;
        bool outright = true;
        // A candidate wins outright when twice its distance is still below each of the others. A
        // post at 3 beats a line at 7, as 6 < 7. This overrides the tie order below one unit: a
        // line at 0.3 beats a post at 0.7, although both truncate to 0.
        for (int j = 0; j < 3; ++j)
            if (j != i && !(2.0 * c[i].dist < c[j].dist))
                outright = false;
        if (outright) {
            LineMark = c[i].mark;
            return true;
        }
    }
    // Otherwise the smallest whole distance wins, and equal ones fall back to the array order. A
    // post at 5.9 and a line at 5.1 both count as 5, so the post is taken. At least two candidates
    // were found by this point, so best is always set.
    int best = -1;
    for (int i = 0; i < 3; ++i)
        if (c[i].found && (best < 0 || std::trunc(c[i].dist) < std::trunc(c[best].dist)))
            best = i;
    LineMark = c[best].mark;
    return true;
}
