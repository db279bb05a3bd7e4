// Member spans and bearing marks of the takeoff job: which support a
// search mark names, what a member end bears on, and the spans a member
// line is cut into by the supports that cross it.
#include "model/takeoff/TTakeoffData.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TakeoffSupportFamilies.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QList>

#include <cmath>
#include <limits>
#include <cstdlib>
#include <optional>

namespace {

using KelvraCompMath::FindDistanceBetweenPoints;
using KelvraCompMath::FindLineIntersectPoint;

// Nearest integer, halves to the even neighbour.
int roundEven(double v)
{
    // a distance past the integer range is as far as can be
    return RealToInt::roundHalfEvenToInt(v, std::numeric_limits<int>::max());
}

// Whole numbers are used from here on, so that cuts, sums and the equality tests in Spans work
// exactly; 1250.5 becomes 1250.
int distance(const QPoint& a, const QPoint& b)
{
    return roundEven(FindDistanceBetweenPoints(a, b));
}

enum class Kind { None, SubFloorBoundary, InternalBearer, ExternalWall, InternalWall, FloorBeam, Lintel,
                  ConstructionLine, GirderTruss, Post };

// The owner of a search mark on a floor, first owner in the table order.
struct Owner {
    // The kind says which of the members below is filled; with None none of them is.
    Kind kind = Kind::None;
    // Held as a copy, so the record outlives the family list it was found in.
    TSupportLines lines;                 // boundary, bearer, wall
    // These pointers lead into the job's own lists and hold just as long as those lists are not
    // changed.
    const TElemenData* element = nullptr;
    const TConstructData* construct = nullptr;
    const TGirderTrussData* truss = nullptr;
    const TPosts* post = nullptr;
};

// The first match wins when a mark occurs twice. The result points into the list, which must
// therefore outlive it.
template <typename T>
const T* byMark(const QList<T>& list, int mark)
{
    for (const T& t : list)
        if (t.SearchMark == mark)
            return &t;
    return nullptr;
}

// Takes a null list, as a floor may have no element list, and answers null for it.
const TElemenData* byMark(const TElementList* list, int mark)
{
    if (list)
        for (const TElemenData& e : *list)
            if (e.SearchMark == mark)
                return &e;
    return nullptr;
}

// Which line of a wall a member's span test uses and how wide it bears.
struct WallTest {
    QPoint refStart, refEnd;
    int width = 0;
};

// The width goes with the line chosen: the external skin with the Start to End line, the internal
// skin with the second cavity line. It becomes the bearing of the crossing when design spans are
// asked for.
WallTest wallReference(const TSupportLines& w)
{
    if (w.Cav1Start.y() == w.Cav2Start.x() && w.Cav1Start.y() == w.Cav2Start.y())
        return {w.Start, w.End, w.ExtSkin};
    return {w.Cav2Start, w.Cav2End, w.IntSkin};
}

// The skins pair the other way round from wallReference: the control line goes with the internal
// skin and the second cavity line with the external one.
WallTest boundaryReference(const TSupportLines& b)
{
    if (b.Cav1Start.y() == b.Cav2Start.x() && b.Cav1Start.y() == b.Cav2Start.y())
        return {b.ControlStart, b.ControlEnd, b.IntSkin};
    return {b.Cav2Start, b.Cav2End, b.ExtSkin};
}

bool crosses(const QPoint& a, const QPoint& b, const QPoint& s0, const QPoint& e0, QPoint& at)
{
    // the range test of LineMatch first, on its own: lines whose X ranges
    // (10 of slack) or Y ranges do not overlap never meet within them
    constexpr qint64 slack = 10;
    // The X ranges are widened by 10 on both sides, so gaps of up to 20 go on to LineMatch: a
    // support at X 1000 and a member ending at 985 compare 990 with 995 and pass, while an end at
    // 975 gives 990 against 985 and is refused. Y has no slack. 64 bits keep the widening from
    // overflowing.
    if (qint64(std::max(std::min(a.x(), b.x()), std::min(s0.x(), e0.x()))) - slack >
            qint64(std::min(std::max(a.x(), b.x()), std::max(s0.x(), e0.x()))) + slack ||
        std::max(std::min(a.y(), b.y()), std::min(s0.y(), e0.y())) >
            std::min(std::max(a.y(), b.y()), std::max(s0.y(), e0.y())))
        return false;
    int x = 0;
    int y = 0;
    if (!TakeoffUtilities::LineMatch(a, b, s0, e0, x, y, true, false, false))
        return false;
    // The point is written on success only, so callers must not read it after false.
    at = QPoint(x, y);
    return true;
}

// The two lists are read in parallel as X and Y of the boundary corners; a surplus in the longer
// one is ignored. Without lists there are no corners.
bool onCorner(const QPoint& p, const QStringList* cx, const QStringList* cy)
{
    if (!cx || !cy)
        return false;
    const qsizetype n = std::min(cx->size(), cy->size());
    for (qsizetype i = 0; i < n; ++i)
        if (KelvraCompString::Str_to_Int(cx->at(i)) == p.x() && KelvraCompString::Str_to_Int(cy->at(i)) == p.y())
            return true;
    return false;
}

// The spans of a member while it is cut: lengths, bearings to deduct and
// the support at the right end of each span but the last.
struct Spans {
    // S and B run in parallel, one bearing for each span, while M is one shorter: M[i] is the
    // support between S[i] and S[i + 1]. That holds while the member is being cut; removeAt
    // shortens S alone, so B and M have to be used up before it is called.
    QList<int> S{0};
    QList<int> B{0};
    QList<int> M;
    int minBearing = 0;

    int count() const { return int(S.size()); }

    // Inserts a crossing at a (mm from the origin) with bearing c; b is the
    // far side of a post (or -1). True when it split a span.
    bool split(int a, int c, int m, int b)
    {
        // A crossing within 100 of the origin belongs to the support at the start and cuts
        // nothing.
        if (std::abs(a) < 100 || a == 0)
            return false;
        // Walks the running sum to the span that holds the crossing. A crossing exactly on an
        // earlier cut is dropped, and one at or past the end of the member leaves the loop without
        // a span.
        int sum = 0;
        int i = 0;
        for (; i < count(); ++i) {
            sum += S.at(i);
            if (sum == a)
                return false;
            if (sum > a)
                break;
        }
        if (i == count())
            return false;
        // With spans 3000 and 2500 and a crossing at 4000, the sum reaches 5500, so 1500 lies to
        // the right and 1000 to the left, giving 3000, 1000, 1500. Both pieces must be longer than
        // 100, otherwise the crossing is ignored.
        const int diff = sum - a;
        if (diff <= 100 || std::abs(S.at(i) - diff) <= 100)
            return false;
        // A post whose far side lies past the end of this span would reach over the next support,
        // so it does not cut.
        if (b >= 0 && b > sum)
            return false;
        S.insert(i + 1, diff);
        S[i] -= diff;
        B.insert(i + 1, 0);
        M.insert(i, m);
        // The sign of c tells which side the support's body lies on: positive takes the bearing
        // off the span to the right, otherwise off the one to the left. The smallest integer has
        // no positive counterpart and is set to the largest one before std::abs could overflow.
        const int bearing = c == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(c);
        if (c > 0)
            B[i + 1] = clampedInt(qint64(B.at(i + 1)) + bearing);
        else
            B[i] = clampedInt(qint64(B.at(i)) + bearing);
        // Zero means that no bearing has been seen yet; after that the smallest one is kept.
        if (minBearing == 0 || bearing < minBearing)
            minBearing = bearing;
        return true;
    }

    void removeAt(int i)
    {
        S.removeAt(i);
        // The list is refilled with a zero span so that S[0] can be read after the last span has
        // gone.
        if (S.isEmpty())
            S.append(0);
    }
};

} // namespace

TakeoffJobSupports TTakeoffData::GetSupportFamilies() const
{
    return TakeoffJobSupports(*this, SupportFamilies);
}

namespace {

// The family lists of one floor, built once for a search that asks for
// many owners.
struct FloorFamilies {
    QList<TSupportLines> boundaries, bearers, externalWalls, internalWalls;
};

Owner findOwnerAfterFamilies(const TTakeoffData& job, Owner o, int mark, int floor);

// Searches lists built beforehand, which must belong to the same floor. Floors count from 1; a
// floor outside the job gives an owner of kind None. The order of the families decides who wins if
// a mark occurs in more than one.
Owner findOwner(const TTakeoffData& job, const FloorFamilies& lists, int mark, int floor)
{
    Owner o;
    if (floor < 1 || floor > job.GetNumberOfFloors())
        return o;
    const auto take = [&](const QList<TSupportLines>& list, Kind kind) {
        if (const TSupportLines* s = byMark(list, mark)) {
            o.kind = kind;
            o.lines = *s;
            return true;
        }
        return false;
    };
    if (take(lists.boundaries, Kind::SubFloorBoundary) || take(lists.bearers, Kind::InternalBearer) ||
        take(lists.externalWalls, Kind::ExternalWall) || take(lists.internalWalls, Kind::InternalWall))
        return o;
    return findOwnerAfterFamilies(job, o, mark, floor);
}

// For a single lookup: the || stops at the first hit, so later families are not asked for once an
// owner is found. The order must stay the same as in the overload above, or the same mark could
// yield different owners.
Owner findOwner(const TTakeoffData& job, const TakeoffJobSupports& families, int mark, int floor)
{
    Owner o;
    if (floor < 1 || floor > job.GetNumberOfFloors())
        return o;
    const auto take = [&](const QList<TSupportLines>& list, Kind kind) {
        if (const TSupportLines* s = byMark(list, mark)) {
            o.kind = kind;
            o.lines = *s;
            return true;
        }
        return false;
    };
    if (take(families.SubFloorBoundaries(floor), Kind::SubFloorBoundary) ||
        take(families.InternalBearers(floor), Kind::InternalBearer) ||
        take(families.ExternalWalls(floor), Kind::ExternalWall) ||
        take(families.InternalWalls(floor), Kind::InternalWall))
        return o;
    return findOwnerAfterFamilies(job, o, mark, floor);
}

// Goes on with the families that are stored as elements, lines, trusses and posts once the four
// line families have no match. It expects an owner that is still of kind None.
Owner findOwnerAfterFamilies(const TTakeoffData& job, Owner o, int mark, int floor)
{
    const TTakeoffElementData& elements = job.GetElementData();
    // The assignment inside the condition is meant: a miss writes null, so a pointer is left set
    // just for the kind that is returned.
    if ((o.element = byMark(elements.floorBeams(floor), mark))) {
        o.kind = Kind::FloorBeam;
        return o;
    }
    if ((o.element = byMark(elements.lintels(floor), mark))) {
        o.kind = Kind::Lintel;
        return o;
    }
    if (const QList<TConstructData>* lines = job.GetConstructData().lines(floor))
        if ((o.construct = byMark(*lines, mark))) {
            o.kind = Kind::ConstructionLine;
            return o;
        }
    if (const TStartData* start = job.GetStartData(floor)) {
        if ((o.truss = byMark(start->startGirderTrussData, mark))) {
            o.kind = Kind::GirderTruss;
            return o;
        }
        if ((o.post = byMark(start->StartPosts, mark))) {
            o.kind = Kind::Post;
            return o;
        }
    }
    return o;
}

// Width alone, for callers that have no use for the depth; it stays 0 when the lookup sets
// nothing.
int timberWidth(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
                const QString& Depth, const QString& Width)
{
    int d = 0;
    int w = 0;
    KelvraCompTimber::GetTimberDimensions(mct, SystemPath, Material, Grade, Depth, Width, d, w);
    return w;
}

// One cavity line of an external wall or sub-floor boundary (both keep their
// skins in the same record); false for any other owner or a wall without
// that cavity.
bool cavityLine(const Owner& o, QPoint TSupportLines::*start, QPoint TSupportLines::*end, QPoint& StartP,
                QPoint& EndP)
{
    // The line is named by pointers to members, so one function serves both cavities in screen and
    // actual coordinates. Equal start and end points mean that the cavity does not exist. The
    // outputs are zeroed first for owners that have none.
    StartP = EndP = QPoint(0, 0);
    if (o.kind != Kind::SubFloorBoundary && o.kind != Kind::ExternalWall)
        return false;
    StartP = o.lines.*start;
    EndP = o.lines.*end;
    return StartP != EndP;
}

// The screen line of a wall, boundary or member on its outer or inner
// side, or of a construction line; left as it is for any other owner.
void screenLine(const Owner& o, bool inner, QPoint& StartP, QPoint& EndP)
{
    // Bearers, trusses, posts and unknown marks leave the points untouched, which is why the
    // callers zero them first. A construction line has no thickness and gives the same line for
    // both sides.
    switch (o.kind) {
    case Kind::SubFloorBoundary:
    case Kind::ExternalWall:
    case Kind::InternalWall:
        StartP = inner ? o.lines.IntScreenStart : o.lines.ScreenStart;
        EndP = inner ? o.lines.IntScreenEnd : o.lines.ScreenEnd;
        break;
    case Kind::FloorBeam:
    case Kind::Lintel:
        StartP = inner ? o.element->StartIntScreen : o.element->StartScreenCo_ord_;
        EndP = inner ? o.element->EndIntScreen : o.element->EndScreenCo_ord;
        break;
    case Kind::ConstructionLine:
        StartP = o.construct->StartScreenCo_ord;
        EndP = o.construct->EndScreenCo_ord;
        break;
    default:
        break;
    }
}

// A post is a single point and gives it for both ends, so its line has no direction;
// FindElementBearMark leaves posts out of its parallel test for that reason. An unknown mark gives
// zero points.
void externalActual(const Owner& o, QPoint& StartP, QPoint& EndP)
{
    StartP = EndP = QPoint(0, 0);
    switch (o.kind) {
    case Kind::SubFloorBoundary:
    case Kind::InternalBearer:
    case Kind::ExternalWall:
    case Kind::InternalWall:
        StartP = o.lines.Start;
        EndP = o.lines.End;
        break;
    case Kind::FloorBeam:
    case Kind::Lintel:
        StartP = o.element->StartActualCo_ord;
        EndP = o.element->EndActualCo_ord;
        break;
    case Kind::ConstructionLine:
        StartP = o.construct->StartActualCo_ord;
        EndP = o.construct->EndActualCo_ord;
        break;
    case Kind::GirderTruss:
        StartP = o.truss->ActualStartPoint;
        EndP = o.truss->ActualEndPoint;
        break;
    case Kind::Post:
        StartP = EndP = o.post->ActualCo_ord;
        break;
    case Kind::None:
        break;
    }
}

// Answers false for a girder truss and for an unknown mark, which have no inner line. The span
// search treats an end on such an owner as bare. Construction lines and posts give the same points
// as in externalActual.
bool internalActual(const Owner& o, QPoint& StartP, QPoint& EndP)
{
    StartP = EndP = QPoint(0, 0);
    switch (o.kind) {
    case Kind::SubFloorBoundary:
    case Kind::InternalBearer:
    case Kind::ExternalWall:
    case Kind::InternalWall:
        StartP = o.lines.IntStart;
        EndP = o.lines.IntEnd;
        return true;
    case Kind::FloorBeam:
    case Kind::Lintel:
        StartP = o.element->StartIntActual;
        EndP = o.element->EndIntActual;
        return true;
    case Kind::ConstructionLine:
        StartP = o.construct->StartActualCo_ord;
        EndP = o.construct->EndActualCo_ord;
        return true;
    case Kind::Post:
        StartP = EndP = o.post->ActualCo_ord;
        return true;
    default:
        return false;
    }
}

} // namespace

void TTakeoffData::GetLineMarkExternalScreen(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const
{
    StartP = EndP = QPoint(0, 0);
    screenLine(findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor), false, StartP, EndP);
}

void TTakeoffData::GetLineMarkInternalScreen(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const
{
    StartP = EndP = QPoint(0, 0);
    screenLine(findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor), true, StartP, EndP);
}

bool TTakeoffData::GetLineMarkExternalCavity1Screen(int LineMark, int CurrentFloor, QPoint& StartP,
                                                    QPoint& EndP) const
{
    const Owner o = findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor);
    // The kind is tested after the line has been fetched, so for a sub-floor boundary with this
    // cavity the points are filled although the answer is false.
    return cavityLine(o, &TSupportLines::Cav1ScreenStart, &TSupportLines::Cav1ScreenEnd,
                      StartP, EndP) &&
           o.kind == Kind::ExternalWall;
}

bool TTakeoffData::GetLineMarkExternalCavity2Screen(int LineMark, int CurrentFloor, QPoint& StartP,
                                                    QPoint& EndP) const
{
    const Owner o = findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor);
    return cavityLine(o, &TSupportLines::Cav2ScreenStart, &TSupportLines::Cav2ScreenEnd,
                      StartP, EndP) &&
           o.kind == Kind::ExternalWall;
}

void TTakeoffData::GetLineMarkExternalActual(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const
{
    externalActual(findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor), StartP, EndP);
}

bool TTakeoffData::GetLineMarkInternalActual(int LineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP) const
{
    return internalActual(findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor), StartP, EndP);
}

bool TTakeoffData::GetLineMarkExternalCavity1Actual(int LineMark, int CurrentFloor, QPoint& StartP,
                                                    QPoint& EndP) const
{
    const Owner o = findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor);
    return cavityLine(o, &TSupportLines::Cav1Start, &TSupportLines::Cav1End,
                      StartP, EndP) &&
           o.kind == Kind::ExternalWall;
}

bool TTakeoffData::GetLineMarkExternalCavity2Actual(int LineMark, int CurrentFloor, QPoint& StartP,
                                                    QPoint& EndP) const
{
    const Owner o = findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor);
    // Unlike the other three cavity getters this one also answers true for a sub-floor boundary
    // that has the cavity.
    return cavityLine(o, &TSupportLines::Cav2Start, &TSupportLines::Cav2End, StartP, EndP);
}

// Owners without an orientation of their own, and marks without an owner, answer "L".
QString TTakeoffData::GetLineMarkWallOrientation(int LineMark, int CurrentFloor) const
{
    const Owner o = findOwner(*this, GetSupportFamilies(), LineMark, CurrentFloor);
    switch (o.kind) {
    case Kind::ExternalWall:
    case Kind::InternalWall:
        return o.lines.Orientation;
    case Kind::FloorBeam:
    case Kind::Lintel:
        return o.element->WallOrientation_;
    default:
        return QStringLiteral("L");
    }
}

// Splits what a support offers as bearing into outer skin, cavity and inner width. Members without
// skins report their width in FBWidth_ alone; trusses, construction lines and unknown marks leave
// the three at zero.
void TTakeoffData::GetElementWidth(MaterialCodeTypeSet mct, int BearingMark, int CurrFloor, int& ExtSkin_,
                                   int& Cavity_, int& FBWidth_, const QString& SystemPath) const
{
    ExtSkin_ = 0;
    Cavity_ = 0;
    FBWidth_ = 0;
    const Owner o = findOwner(*this, GetSupportFamilies(), BearingMark, CurrFloor);
    switch (o.kind) {
    case Kind::SubFloorBoundary:
    case Kind::ExternalWall:
        ExtSkin_ = o.lines.ExtSkin;
        Cavity_ = o.lines.Cavity;
        FBWidth_ = o.lines.IntSkin;
        break;
    case Kind::InternalBearer:
        FBWidth_ = timberWidth(mct, SystemPath, o.lines.Material, o.lines.Grade, o.lines.Depth, o.lines.Width);
        break;
    case Kind::InternalWall:
        // An internal wall has a single skin, stored in the ExtSkin field, and it is reported as
        // the bearing width.
        FBWidth_ = o.lines.ExtSkin;
        break;
    case Kind::FloorBeam: {
        const TElemenData& e = *o.element;
        int w = 0;
        // The timber tables are asked just for designed beams and those with a size specified by
        // others; for the rest the width text is read as a number.
        if (e.DesignBeam || e.SpecifyByOthersSize) {
            TakeoffUtilities::CheckTimberPropertiesFileExists(mct, SystemPath);
            w = timberWidth(mct, SystemPath, e.Material, e.Grade, e.Depth, e.Width);
        } else {
            w = KelvraCompString::Str_to_Int(e.Width);
        }
        // Pieces side by side add up: two of 45 give 90. The product is formed in 64 bits and
        // clamped.
        FBWidth_ = clampedInt(qint64(w) * e.NumberOf_);
        break;
    }
    case Kind::Lintel: {
        const TElemenData& e = *o.element;
        TakeoffUtilities::CheckTimberPropertiesFileExists(mct, SystemPath);
        FBWidth_ = clampedInt(qint64(timberWidth(mct, SystemPath, e.Material, e.Grade, e.Depth, e.Width)) * e.NumberOf_);
        break;
    }
    case Kind::Post:
        FBWidth_ = o.post->Width;
        break;
    default:
        break;
    }
}

// Finds the support nearest to one end of a member, seen along its direction, and tells how the
// member meets it. Returns -1 with both flags false when nothing is found.
int TTakeoffData::FindElementBearMark(const QPoint& CurrPoint, const QPoint& EndPoint, bool& IntSkin,
                                      bool& Parallel, bool IgnoreSearchMarksGreaterThanCurrent,
                                      bool IgnoreConstructionLinesIfPossible, int CurrMark, int CurrFloor,
                                      const QString&) const
{
    IntSkin = false;
    Parallel = false;
    const double angle = KelvraCompMath::GetLineAngle(CurrPoint, EndPoint, true);
    const int mark =
        TakeoffUtilities::FindClosestElementToPoint(*this, CurrFloor, CurrMark, EndPoint, CurrPoint, angle,
                                                    IgnoreSearchMarksGreaterThanCurrent,
                                                    IgnoreConstructionLinesIfPossible);
    if (mark < 0)
        return -1;
    QPoint s;
    QPoint e;
    GetLineMarkExternalActual(mark, CurrFloor, s, e);
    const bool post = findOwner(*this, GetSupportFamilies(), mark, CurrFloor).kind == Kind::Post;
    // The angles are compared for exact equality, so a slight slant already counts as not
    // parallel.
    Parallel = !post && KelvraCompMath::GetLineAngle(s, e, true) == angle;
    QPoint common;
    // The inner skin is assumed when the member's line shares no point with the outer line of the
    // support, meaning that the member stops short of the outer face.
    IntSkin = !KelvraCompMath::FindLineCommonPoint(CurrPoint, EndPoint, s, e, 0, common);
    return mark;
}

// Walks the edges of a joist boundary from StartCnt towards EndCnt and returns the first wall,
// beam or lintel lying on one. No match gives 0, not -1 as in FindElementBearMark.
int TTakeoffData::FindJoistBearMark(const QStringList& CornerX, const QStringList& CornerY, int StartCnt,
                                    int EndCnt, int CurrFloor, bool ReverseXY, bool& InternalSkin,
                                    const QString&) const
{
    InternalSkin = false;
    const qsizetype n = std::min(CornerX.size(), CornerY.size());
    if (n == 0 || StartCnt < 0 || StartCnt >= n)
        return 0;
    // ReverseXY swaps the axes of the corner, so lists that hold X and Y exchanged are compared
    // with supports in plan coordinates.
    const auto corner = [&](qsizetype i) {
        const int x = KelvraCompString::Str_to_Int(CornerX.at(i));
        const int y = KelvraCompString::Str_to_Int(CornerY.at(i));
        return ReverseXY ? QPoint(y, x) : QPoint(x, y);
    };
    // A line lies on the edge: both upright on one X, or both level on one
    // Y, with their ranges overlapping.
    const auto lies = [](const QPoint& a, const QPoint& b, const QPoint& l1, const QPoint& l2) {
        const auto overlap = [](int e1, int e2, int f1, int f2) {
            const int eLow = std::min(e1, e2);
            const int eHigh = std::max(e1, e2);
            const int lLow = std::min(f1, f2);
            const int lHigh = std::max(f1, f2);
            // An end of the edge must fall within the line's range, and touching at a point is not
            // enough: an edge from 0 to 1000 and a line from 1000 to 2000 fail both tests.
            return (eLow >= lLow && eLow < lHigh) || (eHigh > lLow && eHigh <= lHigh);
        };
        // Slanting edges fit neither case and match nothing.
        if (a.x() == b.x() && l1.x() == l2.x() && a.x() == l1.x())
            return overlap(a.y(), b.y(), l1.y(), l2.y());
        if (a.y() == b.y() && l1.y() == l2.y() && a.y() == l1.y())
            return overlap(a.x(), b.x(), l1.x(), l2.x());
        return false;
    };
    const TakeoffJobSupports families = GetSupportFamilies();
    const int step = StartCnt < EndCnt ? 1 : -1;
    // EndCnt itself is not visited, and equal start and end counts visit nothing. The last corner
    // joins up with the first through the modulo.
    for (qsizetype i = StartCnt; i != EndCnt && i >= 0 && i < n; i += step) {
        const qsizetype next = (i + 1) % n;
        // Edges whose two X texts are equal are passed over. The test uses the list as given,
        // before ReverseXY is applied.
        if (CornerX.at(i) == CornerX.at(next))
            continue;
        const QPoint a = corner(i);
        const QPoint b = corner(next);
        for (const QList<TSupportLines>& walls : {families.ExternalWalls(CurrFloor), families.InternalWalls(CurrFloor)})
            for (const TSupportLines& w : walls) {
                // The inner line is tried before the outer one, so a wall for which both would fit
                // reports its internal skin.
                if (lies(a, b, w.IntStart, w.IntEnd)) {
                    InternalSkin = true;
                    return w.SearchMark;
                }
                if (lies(a, b, w.Start, w.End))
                    return w.SearchMark;
            }
        for (const TElementList* list : {ElementData.floorBeams(CurrFloor), ElementData.lintels(CurrFloor)})
            if (list)
                for (const TElemenData& e : *list) {
                    if (lies(a, b, e.StartIntActual, e.EndIntActual)) {
                        InternalSkin = true;
                        return e.SearchMark;
                    }
                    if (lies(a, b, e.StartActualCo_ord, e.EndActualCo_ord))
                        return e.SearchMark;
                }
    }
    return 0;
}

// Lists the members that rest on a line by looking for its mark in the supporting marks which
// DetermineMemberSpan wrote for them, so the answer is as fresh as the last span search. The two
// texts run in parallel: search marks in one, member marks in the other.
bool TTakeoffData::LineSupportsaStructuralelement(int CurrLineMark, int CurrFloor, QString& MembersSupportedList,
                                                  QString& MembersSuportedMarkList) const
{
    MembersSupportedList.clear();
    MembersSuportedMarkList.clear();
    const auto names = [CurrLineMark](const QString& marks) {
        const QStringList words = marks.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Signs are ignored in the comparison, and the values are widened first so that the
        // absolute value cannot overflow.
        for (const QString& w : words)
            if (std::abs(qint64(KelvraCompString::Str_to_Int(w))) == std::abs(qint64(CurrLineMark)))
                return true;
        return false;
    };
    bool found = false;
    const auto add = [&](int mark, const QString& text) {
        found = true;
        MembersSupportedList += QString::number(mark) + QLatin1Char(' ');
        MembersSuportedMarkList += text + QLatin1Char(' ');
    };
    if (const TElementList* beams = ElementData.floorBeams(CurrFloor))
        for (const TElemenData& e : *beams)
            if (e.DesignBeam && names(e.SupportingMemberSearchMarks))
                add(e.SearchMark, e.Mark);
    // Beams must be design beams to be listed; lintels are taken whether designed or not.
    if (const TElementList* lintels = ElementData.lintels(CurrFloor))
        for (const TElemenData& e : *lintels)
            if (names(e.SupportingMemberSearchMarks))
                add(e.SearchMark, e.Mark);
    for (const TJoistAreaSupports& area : GetSupportFamilies().JoistAreas(CurrFloor))
        for (const QString& marks : area.SupportingMemberSearchMarks)
            if (names(marks)) {
                add(area.SearchMark, area.Mark);
                // An area may hold several mark texts; stopping at the first hit keeps it from
                // being listed twice.
                break;
            }
    return found;
}

namespace {

// One end of a member as the end conditions see it.
struct EndRule {
    // Filled by position where the end conditions are applied, so the order of these fields must
    // not change.
    int mark = -1;
    // Chooses how far the end runs onto its support: 0 stops at the face, 1 takes half the width,
    // 2 the full width, 3 the specified length. Other values add nothing.
    int FB = 0;
    int OHL = 0;
    bool SP = false;
    bool OSF = false;
    int specBearLength = 0;
};

} // namespace

// Moves the ends onto the faces of their supports, cuts the line at the supports crossing it,
// joins very short pieces to a neighbour, applies the end conditions and writes the spans as a
// blank separated text. Overhangs and bare end spans are negative. FlipSpan tells the caller that
// the numbers run from the other end. The order of these steps matters, as the later ones change
// the span list that the bearings and marks are indexed by.
QString TTakeoffData::DetermineMemberSpan(
    MaterialCodeTypeSet mct, const QPoint& StartCo_ord, const QPoint& EndCo_ord, bool SearchAll,
    bool SearchBeamByOthers, bool AddOHL, bool AddOHR, bool OSFL, bool OSFR, bool, bool, bool LSP, bool RSP,
    bool SetJoistSpan, bool AddBearing, bool CheckBeamsOnly, bool SetJoistSpans, bool AddAllSupportsToList,
    bool DesignSpansOnly, int LBMark, int RBMark, int FBL, int FBR, int OHLL, int OHLR, int ElementWidth,
    int CurrFloor, int CurrMark, int ElementDepth, const QString& SystemPath, const QStringList* JoistBoundaryCornerX,
    const QStringList* JoistBoundaryCornerY, QStringList* BearMarkList, double Pitch, bool& FlipSpan,
    bool ModifyLengthByPitch, int& MinInternalBearingLength, QString& SupportingMemberSearchMarks,
    int SpecBearLengthLeft, int SpecBearLengthRight) const
{
    // Stands in for a bearing when no width can be worked out for a crossing or design spans are
    // not asked for.
    constexpr int DefaultBearing = 37;
    FlipSpan = false;
    const TakeoffJobSupports families = GetSupportFamilies();
    const QList<TSupportLines> boundaries = families.SubFloorBoundaries(CurrFloor);
    const QList<TSupportLines> bearers = families.InternalBearers(CurrFloor);
    const QList<TSupportLines> externalWalls = families.ExternalWalls(CurrFloor);
    const QList<TSupportLines> internalWalls = families.InternalWalls(CurrFloor);
    // the owners of the ends are looked up in the lists built above
    const FloorFamilies lists{boundaries, bearers, externalWalls, internalWalls};
    // An empty list in place of a null pointer spares the loops below a test.
    static const TElementList noElements;
    const TElementList* beams = ElementData.floorBeams(CurrFloor);
    const TElementList* lintels = ElementData.lintels(CurrFloor);
    if (!beams)
        beams = &noElements;
    if (!lintels)
        lintels = &noElements;
    const TStartData* start = GetStartData(CurrFloor);
    const QList<TConstructData>* constructLines = ConstructData.lines(CurrFloor);

    // O and E are moved onto the support faces and give the lengths; S0 and E0 keep the entered
    // line, and crossings are sought along it.
    QPoint O = StartCo_ord;
    QPoint E = EndCo_ord;
    QPoint S0 = StartCo_ord;
    QPoint E0 = EndCo_ord;

    // An end on a construction line is bare unless it lies within a wall
    // (or a beam the search looks at).
    const auto insideAnything = [&](const QPoint& p) {
        const auto quad = [&p](const QPoint& a, const QPoint& b, const QPoint& c, const QPoint& d) {
            // The inner end comes before the inner start, so the four points run round the outline
            // instead of crossing over in the middle.
            return TakeoffUtilities::PointInPolygon({a, b, d, c}, p);
        };
        for (const TSupportLines& w : externalWalls) {
            const bool cavity = w.Cavity > 0;
            if (quad(w.Start, w.End, cavity ? w.Cav2Start : w.IntStart, cavity ? w.Cav2End : w.IntEnd))
                return true;
        }
        for (const TSupportLines& w : internalWalls)
            if (quad(w.Start, w.End, w.IntStart, w.IntEnd))
                return true;
        for (const TElementList* list : {beams, lintels}) {
            // Without SearchAll lintels are left out, and beams count just when SearchBeamByOthers
            // is set and they are neither design beams nor the member itself.
            if (!SearchAll && (list == lintels || !SearchBeamByOthers))
                continue;
            for (const TElemenData& e : *list) {
                if (!SearchAll && (e.DesignBeam || e.SearchMark == CurrMark))
                    continue;
                if (quad(e.StartActualCo_ord, e.EndActualCo_ord, e.StartIntActual, e.EndIntActual))
                    return true;
            }
        }
        return false;
    };
    const auto isConstructionLine = [&](int mark) { return constructLines && byMark(*constructLines, mark); };
    // Both pairs turn together so that the entered line keeps the direction of the moved one.
    // LBMark and RBMark are not exchanged.
    const auto swapEnds = [&]() {
        std::swap(O, E);
        std::swap(S0, E0);
        FlipSpan = true;
    };
    // Moves the end `end` (seen from `other`) onto the face of its support.
    const auto placeEnd = [&](int mark, bool leftEnd, bool& bare) {
        QPoint is;
        QPoint ie;
        const Owner owner = findOwner(*this, lists, mark, CurrFloor);
        // No inner line, as with a truss or an unknown mark, means a bare end that stays where it
        // was entered.
        if (!internalActual(owner, is, ie)) {
            bare = true;
            return;
        }
        QPoint& end = leftEnd ? O : E;
        bare = isConstructionLine(mark) && !insideAnything(end);
        QPoint xs;
        QPoint xe;
        if (!cavityLine(owner, &TSupportLines::Cav2Start, &TSupportLines::Cav2End, xs, xe))
            externalActual(owner, xs, xe);
        QPoint P;
        // A member running alongside its support has no meeting point, and the end is left as
        // entered.
        if (!FindLineIntersectPoint(O, E, is, ie, P))
            return;
        // At a shallow angle the lines may meet far away. A point more than four member widths off
        // is refused: with a width of 45, anything beyond 180 leaves the end where it is. A width
        // below 1 switches the limit off.
        if (ElementWidth >= 1 && FindDistanceBetweenPoints(end, P) > 4.0 * ElementWidth)
            P = end;
        QPoint Q;
        const bool hasQ = FindLineIntersectPoint(O, E, xs, xe, Q);
        QPoint& far = leftEnd ? E : O;
        // If the face is nearer to the other end, the member was entered the other way round from
        // its marks.
        if (FindDistanceBetweenPoints(far, P) < FindDistanceBetweenPoints(end, P))
            swapEnds();
        // after a swap the names still say which end is being placed
        QPoint& placed = leftEnd ? O : E;
        const QPoint& opposite = leftEnd ? E : O;
        placed = P;
        // Of the two faces the one nearer to the opposite end wins, so the length runs between the
        // faces that look at each other.
        if (hasQ && FindDistanceBetweenPoints(Q, opposite) < FindDistanceBetweenPoints(P, opposite))
            placed = Q;
    };
    bool leftBare = false;
    bool rightBare = false;
    // The left end goes first; the right one is then placed on the line that starts from the moved
    // left end, and either step may turn the member round.
    placeEnd(LBMark, true, leftBare);
    placeEnd(RBMark, false, rightBare);

    const auto appendMark = [BearMarkList](int mark) {
        if (BearMarkList)
            BearMarkList->append(QString::number(mark));
    };
    // The left mark has to stand first, since the merging of short spans below finds marks by
    // their position in this list.
    if (AddAllSupportsToList)
        appendMark(LBMark);

    // Set before the early return, so a member without length reports no internal bearing. In that
    // case SupportingMemberSearchMarks keeps its old text.
    MinInternalBearingLength = 0;
    Spans sp;
    sp.S[0] = distance(O, E);
    if (sp.S[0] == 0)
        return QString();

    // The supports at the ends and the member itself do not cut the span.
    const auto skip = [&](int mark) { return mark == LBMark || mark == RBMark || mark == CurrMark; };
    // The bearing of a crossing at `a` whose other line crosses at `other`.
    const auto bearing = [&](int width, std::optional<QPoint> other, int a) {
        int c = 0;
        // A support has two faces, and the sign tells where the second one is. With a crossing at
        // 3000 and the other face at 2910, a width of 90 becomes -90, and the left span loses it;
        // with the other face at 3090 it stays positive and the right span does.
        if (DesignSpansOnly && other) {
            c = std::max(0, width);   // a negative width bears as none
            if (distance(O, *other) < a)
                c = -c;
        }
        // A width of zero or a missing second face falls back to the default, taken off to the
        // right.
        if (c == 0 || !DesignSpansOnly)
            c = DefaultBearing;
        return c;
    };
    // widthOf gives the support's bearing width, read only for a support
    // the member crosses
    const auto twoLineSupport = [&](int mark, const QPoint& r1, const QPoint& r2, const QPoint& i1, const QPoint& i2,
                                    const auto& widthOf, bool cornerTest, bool innerOnly) {
        QPoint at;
        QPoint other;
        // The reference line decides alone if it is crossed, even when split refuses the cut. The
        // second line is tried just when the first is missed and innerOnly allows it, as for a
        // member that stops inside the wall. True means that a span was really cut.
        if (crosses(r1, r2, S0, E0, at)) {
            // A crossing exactly on a corner of the joist boundary touches the support without
            // passing over it, so it does not cut.
            if (cornerTest && onCorner(at, JoistBoundaryCornerX, JoistBoundaryCornerY))
                return false;
            const int a = distance(O, at);
            const bool otherCrosses = crosses(i1, i2, S0, E0, other);
            const std::optional<QPoint> otherAt = otherCrosses ? std::optional<QPoint>(other) : std::nullopt;
            return sp.split(a, bearing(widthOf(), otherAt, a), mark, -1);
        }
        if (innerOnly && crosses(i1, i2, S0, E0, at)) {
            const int a = distance(O, at);
            const bool otherCrosses = crosses(r1, r2, S0, E0, other);
            const std::optional<QPoint> otherAt = otherCrosses ? std::optional<QPoint>(other) : std::nullopt;
            return sp.split(a, bearing(widthOf(), otherAt, a), mark, -1);
        }
        return false;
    };
    const auto bearerSupport = [&](const TSupportLines& b) {
        return twoLineSupport(
            b.SearchMark, b.Start, b.End, b.IntStart, b.IntEnd,
            [&b] { return KelvraCompString::Str_to_Int(b.Width); }, false, true);
    };
    const auto elementSupport = [&](const TElemenData& e) {
        return twoLineSupport(
            e.SearchMark, e.StartActualCo_ord, e.EndActualCo_ord, e.StartIntActual, e.EndIntActual,
            [&e] { return clampedInt(qint64(KelvraCompString::Str_to_Int(e.Width)) * e.NumberOf_); }, false, true);
    };

    // The short form looks at bearers and floor beams alone. Marks go into the list as they are
    // found, bearers first, not in order along the member, and neither merging nor end conditions
    // follow.
    if (CheckBeamsOnly) {
        for (const TSupportLines& b : bearers)
            if (b.SearchMark < CurrMark && !skip(b.SearchMark) && bearerSupport(b))
                appendMark(b.SearchMark);
        for (const TElemenData& e : *beams)
            if (e.SearchMark < CurrMark && !skip(e.SearchMark) && elementSupport(e))
                appendMark(e.SearchMark);
    } else {
        for (const TSupportLines& b : boundaries) {
            if (skip(b.SearchMark))
                continue;
            const WallTest t = boundaryReference(b);
            twoLineSupport(
                b.SearchMark, t.refStart, t.refEnd, b.IntStart, b.IntEnd, [&t] { return t.width; }, true,
                !SetJoistSpan);
        }
        for (const TSupportLines& b : bearers)
            if (!skip(b.SearchMark))
                bearerSupport(b);
        for (const QList<TSupportLines>* walls : {&externalWalls, &internalWalls})
            for (const TSupportLines& w : *walls) {
                // Walls that carry no load are no supports.
                if (skip(w.SearchMark) || !w.LoadBearing)
                    continue;
                const WallTest t = wallReference(w);
                twoLineSupport(
                    w.SearchMark, t.refStart, t.refEnd, w.IntStart, w.IntEnd, [&t] { return t.width; }, true,
                    !SetJoistSpan);
            }
        if (SearchAll) {
            for (const TElementList* list : {beams, lintels})
                for (const TElemenData& e : *list)
                    if (e.SearchMark < CurrMark && !skip(e.SearchMark))
                        elementSupport(e);
        } else if (SearchBeamByOthers) {
            for (const TElemenData& e : *beams)
                if (e.SearchMark < CurrMark && !skip(e.SearchMark))
                    elementSupport(e);
        }
        if (!SetJoistSpans && start)
            for (const TPosts& post : start->StartPosts) {
                if (skip(post.SearchMark))
                    continue;
                const QPoint c = post.ActualCo_ord;
                // Depth runs along X and width along Y, so the two upright sides are Depth apart;
                // that is why they carry Depth as their bearing.
                const int hx = post.Depth / 2;
                const int hy = post.Width / 2;
                struct Side {
                    QPoint a, b;
                    int width;
                };
                // Opposite sides stand next to each other, so k ^ 1 gives the partner: 0 with 1, 2
                // with 3.
                const Side sides[4] = {
                    {QPoint(c.x() - hx, c.y() - hy), QPoint(c.x() - hx, c.y() + hy), post.Depth},
                    {QPoint(c.x() + hx, c.y() - hy), QPoint(c.x() + hx, c.y() + hy), post.Depth},
                    {QPoint(c.x() - hx, c.y() - hy), QPoint(c.x() + hx, c.y() - hy), post.Width},
                    {QPoint(c.x() - hx, c.y() + hy), QPoint(c.x() + hx, c.y() + hy), post.Width}};
                // The first side that is crossed settles the matter, so a post cuts at most once.
                // For a member from X 0 and a post 90 deep centred on 3000, side 0 lies at 2955
                // and side 1 at 3045: the cut is at 2955, and 90 comes off the right span.
                for (int k = 0; k < 4; ++k) {
                    QPoint first;
                    if (!crosses(sides[k].a, sides[k].b, S0, E0, first))
                        continue;
                    QPoint opposite;
                    const Side& o = sides[k ^ 1];
                    if (crosses(o.a, o.b, S0, E0, opposite)) {
                        const int a = distance(O, first);
                        const int b = distance(O, opposite);
                        sp.split(a, bearing(sides[k].width, opposite, a), post.SearchMark, b);
                    }
                    break;
                }
            }
    }

    if (!CheckBeamsOnly) {
        // Unlike in the short form, these marks follow the member from left to right, as split
        // inserts them by position.
        if (AddAllSupportsToList)
            for (int m : sp.M)
                if (m != 0)
                    appendMark(m);
        // Left mark, crossings and right mark in one text, such as "4 7 9". It is written before
        // short spans are merged, so a support whose span is merged below stays named here;
        // LineSupportsaStructuralelement reads this text.
        SupportingMemberSearchMarks = QString::number(LBMark) + QLatin1Char(' ');
        for (int m : sp.M)
            if (m != 0)
                SupportingMemberSearchMarks += QString::number(m) + QLatin1Char(' ');
        SupportingMemberSearchMarks += QString::number(RBMark);

        // Must come before the merging, while spans and bearings still share their indices.
        if (DesignSpansOnly)
            for (int k = 0; k < sp.count(); ++k)
                sp.S[k] = clampedInt(qint64(sp.S.at(k)) - sp.B.at(k));

        // Short spans go into a neighbour unless they stand at a bare end.
        QList<int>& S = sp.S;
        // Positions off either end read as 0, which stands for no neighbour.
        const auto at = [&S](int k) { return k >= 0 && k < S.size() ? S.at(k) : 0; };
        for (int i = 0; i < S.size();) {
            if (S.at(i) == 0)
                break;
            const int v = S.at(i);
            const bool neighbour = at(i - 1) > 0 || at(i + 1) > 0;
            // Cutting leaves no piece of 100 or less, so a span of 1 to 99 comes from the deducted
            // bearings or from a very short member. It is merged just when a positive neighbour
            // exists.
            if (v < 1 || v > 99 || !neighbour) {
                ++i;
                continue;
            }
            if (i == 0) {
                if (leftBare) {
                    ++i;
                    continue;
                }
                // A positive neighbour of the first span can only be the second, so S[1] exists
                // here.
                S[1] = clampedInt(qint64(S.at(1)) + v);
                if (BearMarkList && BearMarkList->size() > 2)
                    BearMarkList->removeFirst();
            } else {
                if (at(i + 1) == 0 && rightBare) {
                    ++i;
                    continue;
                }
                // The longer neighbour takes the short span, the right one on a tie: 2000, 60,
                // 2400 become 2000, 2460.
                if (at(i + 1) < at(i - 1))
                    S[i - 1] = clampedInt(qint64(S.at(i - 1)) + v);
                else
                    S[i + 1] = clampedInt(qint64(S.at(i + 1)) + v);
                // Entry i of the list is the support at the left of span i, because the left end's
                // mark takes entry 0. The right end's mark is not in the list yet and cannot be
                // dropped.
                if (AddAllSupportsToList && BearMarkList && BearMarkList->size() >= i + 1)
                    BearMarkList->removeAt(i);
            }
            // The index stays put, so the span that slides into this place is examined as well.
            sp.removeAt(i);
        }

        // The end conditions: how far each end runs onto its support.
        const auto applyEnd = [&](int span, const EndRule& r, bool& overhang, const QPoint& nearEnd,
                                  const QPoint& farEnd) {
            // On a support parallel to the member there is no width to run onto; the overhang
            // length is added to the span itself if bearings are wanted.
            if (r.SP) {
                if (AddBearing)
                    span = clampedInt(qint64(span) + r.OHL);
                return span;
            }
            const Owner o = findOwner(*this, lists, r.mark, CurrFloor);
            bool outward = true;
            int a = 0;
            int b = 0;
            int w = 0;
            // A post is measured from its centre, so half its depth serves both as the part
            // outside and as the bearing.
            if (o.kind == Kind::Post) {
                if (r.FB == 1)
                    return span;
                a = o.post->Depth / 2;
                w = o.post->Depth / 2;
            } else {
                QPoint is;
                QPoint ie;
                QPoint P;
                if (!internalActual(o, is, ie) || !FindLineIntersectPoint(S0, E0, is, ie, P)) {
                    outward = false;
                } else {
                    QPoint xs;
                    QPoint xe;
                    if (!cavityLine(o, &TSupportLines::Cav2Start, &TSupportLines::Cav2End, xs, xe))
                        externalActual(o, xs, xe);
                    QPoint Q;
                    // Outward means that the outer line is nearer to the far end than the inner
                    // one, so the member comes to the support from its outer side. Without a
                    // meeting point it counts as false.
                    if (FindLineIntersectPoint(S0, E0, xs, xe, Q))
                        outward = FindDistanceBetweenPoints(Q, farEnd) < FindDistanceBetweenPoints(P, farEnd);
                }
                Q_UNUSED(nearEnd);
                switch (o.kind) {
                case Kind::ExternalWall:
                case Kind::SubFloorBoundary:
                    a = o.lines.ExtSkin;
                    b = o.lines.Cavity;
                    w = o.lines.IntSkin;
                    break;
                case Kind::InternalWall:
                    // The single skin of an internal wall has no cavity side, so the direction
                    // makes no difference.
                    outward = false;
                    w = o.lines.ExtSkin;
                    break;
                case Kind::FloorBeam:
                case Kind::Lintel:
                    w = clampedInt(qint64(o.element->NumberOf_) *
                                   timberWidth(mct, SystemPath, o.element->Material, o.element->Grade,
                                               o.element->Depth, o.element->Width));
                    break;
                default:
                    // Bearers, trusses, construction lines and unknown marks leave the span and
                    // the overhang flag as they are.
                    return span;
                }
            }
            int d = 0;
            switch (r.FB) {
            case 0:
                // Coming from the outer side, the skin and the cavity are taken off: 110 and 50
                // shorten the span by 160. Stopping at the face also rules out an overhang.
                d = outward ? clampedInt(-(qint64(a) + b)) : 0;
                overhang = false;
                break;
            case 1:
                // Half the bearing width, so 90 adds 45; the member ends on the support and has no
                // overhang.
                d = w / 2;
                overhang = false;
                break;
            case 2:
                // The full width, and with OSF also skin and cavity when the member comes from the
                // inner side, so that it reaches the outside face.
                d = clampedInt(qint64(w) + (!outward && r.OSF ? qint64(a) + b : 0));
                break;
            case 3:
                d = clampedInt(qint64(r.specBearLength) + (!outward && r.OSF ? qint64(a) + b : 0));
                break;
            default:
                break;
            }
            return clampedInt(qint64(span) + d);
        };

        // A copy that applyEnd may clear, so that a bearing which ends on the support suppresses
        // the overhang.
        bool ohl = AddOHL;
        if (AddBearing || (AddOHL && OHLL >= 1)) {
            S[0] = applyEnd(S[0], {LBMark, FBL, OHLL, LSP, OSFL, SpecBearLengthLeft}, ohl, O, E);
            // The overhang becomes a span of its own, negative to tell it apart: 3000 with 450
            // gives -450, 3000.
            if (ohl && OHLL >= 1 && !LSP)
                S.prepend(-OHLL);
        }
        // A zero first span would hide the real one behind it.
        if (S.size() >= 2 && S.at(0) == 0 && S.at(1) >= 1)
            S.removeFirst();
        if (AddBearing || (AddOHR && OHLR >= 1)) {
            // The right end belongs to the last span that is not zero, and the overhang goes
            // directly behind it.
            int last = -1;
            for (int k = 0; k < S.size(); ++k)
                if (S.at(k) != 0)
                    last = k;
            bool ohr = AddOHR;
            if (last >= 0) {
                S[last] = applyEnd(S[last], {RBMark, FBR, OHLR, RSP, OSFR, SpecBearLengthRight}, ohr, E, O);
                if (ohr && OHLR >= 1)
                    S.insert(last + 1, -OHLR);
            } else if (AddOHR && OHLR >= 1) {
                S = {-OHLR};
            }
        }
    }
    // Added after the merging, so the right end's mark closes the list whatever was removed
    // before.
    if (AddAllSupportsToList)
        appendMark(RBMark);
    MinInternalBearingLength = sp.minBearing;

    QList<int> numbers;
    for (int v : sp.S)
        if (v != 0)
            numbers.append(v);
    bool trailingBlank = true;
    // Gives back the smallest bearing so that spans run from support to support: with 90, the
    // spans 2910, 2820, 2910 become 2955, 2910, 2955. The first and last get half; negative
    // numbers grow in length too, -450 becoming -495.
    if (DesignSpansOnly && numbers.size() >= 2 && MinInternalBearingLength != 0) {
        const int o = MinInternalBearingLength;
        for (qsizetype k = 0; k < numbers.size(); ++k) {
            const int signedO = numbers.at(k) < 0 ? -o : o;
            numbers[k] = clampedInt(qint64(numbers.at(k)) + ((k == 0 || k == numbers.size() - 1) ? signedO / 2 : signedO));
        }
        trailingBlank = false;
    }
    if (numbers.size() >= 2) {
        // A bare end has no support under it, so its span is written as an overhang. A single span
        // keeps its sign.
        if (leftBare && numbers.first() > 0)
            numbers.first() = -numbers.first();
        if (rightBare && numbers.last() > 0)
            numbers.last() = -numbers.last();
    }
    // Two overhangs without a span between them would leave nothing supported, so the longer one
    // becomes the span; on a tie it is the first.
    if (numbers.size() == 2 && numbers.at(0) < 0 && numbers.at(1) < 0) {
        if (std::abs(qint64(numbers.at(1))) > std::abs(qint64(numbers.at(0))))
            numbers[1] = -numbers.at(1);
        else
            numbers[0] = -numbers.at(0);
    }
    // An overhang at the right alone is brought to the front: 3000 2700 -450 becomes -450 2700
    // 3000. FlipSpan reports it, and elementSpan then turns a floor beam round.
    if (!numbers.isEmpty() && numbers.last() < 0 && numbers.first() >= 0) {
        std::reverse(numbers.begin(), numbers.end());
        FlipSpan = true;
        trailingBlank = true;
    }
    QString result;
    // Plan lengths are turned into lengths along the slope, with an allowance for the depth of the
    // member at the given pitch. This form closes with a blank whatever trailingBlank says.
    if (Pitch != 0.0 && ModifyLengthByPitch) {
        for (int v : numbers)
            result += KelvraCompString::Real_to_str(v / KelvraCompMath::DCos(Pitch) +
                                                        KelvraCompMath::DTan(Pitch) * ElementDepth,
                                                    0.0, 0, 0) +
                      QLatin1Char(' ');
        return result;
    }
    // Adjusted design spans are written with blanks between them only, the other results with a
    // blank after each number, so readers should split the text and skip empty parts.
    for (qsizetype k = 0; k < numbers.size(); ++k) {
        if (k > 0 && !trailingBlank)
            result += QLatin1Char(' ');
        result += QString::number(numbers.at(k));
        if (trailingBlank)
            result += QLatin1Char(' ');
    }
    return result;
}
