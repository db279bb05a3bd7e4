/*
 * Finds the search mark of the element nearest to one end of a member, on one floor. Search holds
 * the query and the best candidate so far, while FindClosestElementToPoint feeds it the lines and
 * points of the floor kind by kind. The order of feeding matters, because of two equally good
 * candidates the earlier one stands. ElementBoxIndex keeps a bounding box per floor beam and
 * lintel, so that repeated searches can pass over distant ones cheaply. A live index is found
 * through a per-thread chain and used while its element count still agrees with the job's.
 */
#include "model/takeoff/TakeoffUtilities.h"

#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSupportFamilies.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TakeoffUtilities {

namespace {

using KelvraCompMath::FindDistanceBetweenPoints;
using KelvraCompMath::GetLineAngle;

// The best line or point so far. A mark of -1 means nothing is kept yet, and the other two fields
// then carry no meaning.
struct Candidate {
    int mark = -1;
    int dist = 0;
    double lineAngle = 0.0;
};

// Difference of two folded directions, 0 .. 90.
double foldedDifference(double a, double b)
{
    // Both angles must already be folded into 0 .. 180, as nothing is reduced here. Directions 2
    // and 178 give 176, and 180 - 176 = 4, so lines on either side of the fold count as nearly
    // parallel.
    const double d = std::fabs(a - b);
    return std::min(d, 180.0 - d);
}

// Difference of two directions, 0 .. 180.
double turn(double a, double b)
{
    // Directions 350 and 10 differ by 340 at first, and 360 - 340 gives the true 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

class Search {
public:
    Search(int currMark, const QPoint& end, const QPoint& other, double angle, bool ignoreGreater)
        : m_currMark(currMark), m_end(end), m_other(other), m_angle(angle), m_ignoreGreater(ignoreGreater),
          m_limit(std::nearbyint(FindDistanceBetweenPoints(end, other)) / 8.0)
    {
        // a box wholly beyond these lies farther than the reach along one
        // axis (farFrom's dx or dy beyond it)
        const double reach = m_limit + 1.0;
        // Converting a double outside the int range is undefined, so the value is clamped first;
        // ends near the range limits then get a cut-off reach.
        const auto toInt = [](double v) {
            return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
        };
        // Rounding goes outwards, so the whole-number test cannot reject a box that farFrom would
        // accept. With the end at x = 100 and a reach of 126.125 the range is -27 .. 227.
        m_reachMinX = toInt(std::floor(end.x() - reach));
        m_reachMaxX = toInt(std::ceil(end.x() + reach));
        m_reachMinY = toInt(std::floor(end.y() - reach));
        m_reachMaxY = toInt(std::ceil(end.y() + reach));
    }

    // A post has no direction, so it is entered as a line exactly square to the member. At equal
    // distance it therefore beats a slanting line kept before it.
    void point(int mark, const QPoint& p)
    {
        if (!allowed(mark))
            return;
        const int d = roundEven(FindDistanceBetweenPoints(m_end, p));
        if (d < m_limit)
            keep(mark, d, std::fmod(m_angle + 90.0, 180.0));
    }

    // A line counts in one of two ways: it shares a point with the member, or the two, not being
    // nearly parallel, intersect near an end that lies between the line's own ends.
    void line(int mark, const QPoint& a, const QPoint& b)
    {
        if (!allowed(mark) || farFrom(a, b))
            return;
        const double lineAngle = GetLineAngle(a, b, true);
        QPoint at;
        // A common point settles the matter by its distance alone; when that is too large, the
        // intersection test below is not tried.
        if (KelvraCompMath::FindLineCommonPoint(m_end, m_other, a, b, 0, at)) {
            const int d = roundEven(FindDistanceBetweenPoints(m_end, at));
            if (d < m_limit)
                keep(mark, d, lineAngle);
            return;
        }
        // Nearly parallel lines give no usable intersection. Folded directions 3 and 179 differ by
        // 4 and stop here.
        if (foldedDifference(lineAngle, m_angle) <= 5.0)
            return;
        if (!KelvraCompMath::FindLineIntersectPoint(m_end, m_other, a, b, at))
            return;
        const int d = roundEven(FindDistanceBetweenPoints(m_end, at));
        // The test that follows compares the directions from the line's ends to the member end.
        // For a line (0,0) to (100,0), an end at (50,10) is seen about 157 degrees apart and is
        // kept, one at (150,10) about 8 degrees apart and is not.
        if (d >= m_limit)
            return;
        // the line's ends lie on either side of the member end
        if (turn(GetLineAngle(a, m_end, false), GetLineAngle(b, m_end, false)) > 90.0)
            keep(mark, d, lineAngle);
    }

    // True when no point of the box around a and b lies within the limit
    // of the end: then neither line inside the box can be kept (each lies
    // at least as far as the box), and both are passed over at once.
    bool boxFarFrom(const QPoint& a, const QPoint& b, const QPoint& c, const QPoint& d) const
    {
        return farFrom(QPoint(std::min({a.x(), b.x(), c.x(), d.x()}), std::min({a.y(), b.y(), c.y(), d.y()})),
                       QPoint(std::max({a.x(), b.x(), c.x(), d.x()}), std::max({a.y(), b.y(), c.y(), d.y()})));
    }
    // The same test for a kept box; most boxes lie farther than the reach
    // along one axis and are passed over on that alone.
    bool boxFarFrom(const ElementBoxIndex::Entry& box) const
    {
        // Whole-number comparisons only; a box that passes may still lie beyond the reach
        // diagonally, which farFrom decides.
        if (box.minX > m_reachMaxX || box.maxX < m_reachMinX || box.minY > m_reachMaxY || box.maxY < m_reachMinY)
            return true;
        return farFrom(QPoint(box.minX, box.minY), QPoint(box.maxX, box.maxY));
    }

    // Relies on search marks being zero or more, since a negative one would read as nothing found.
    bool found() const { return m_best.mark >= 0; }
    int bestDistance() const { return m_best.dist; }
    int best() const { return m_best.mark; }

private:
    // A line is kept only where it meets the member within the limit of
    // the end: at a point of its bounding box, or where the end lies square
    // between its ends. Either way the box lies within the limit (a
    // millimetre of rounding spare).
    bool farFrom(const QPoint& a, const QPoint& b) const
    {
        // Gap along X, zero when the end lies within the box's span. For a box from 200 to 300, an
        // end at 100 gives 100 and an end at 350 gives 50. The subtraction is done in double, so
        // extreme coordinates cannot overflow.
        const double dx = std::max({0.0, double(std::min(a.x(), b.x())) - m_end.x(),
                                    double(m_end.x()) - std::max(a.x(), b.x())});
        const double dy = std::max({0.0, double(std::min(a.y(), b.y())) - m_end.y(),
                                    double(m_end.y()) - std::max(a.y(), b.y())});
        const double reach = m_limit + 1.0;
        return dx > reach || dy > reach || dx * dx + dy * dy > reach * reach;
    }
    static int roundEven(double v)
    {
        return RealToInt::roundHalfEvenToInt(v, std::numeric_limits<int>::max());
    }
    // With m_ignoreGreater set, the current mark is refused along with the greater ones. Without
    // it every mark passes, so the wall and element loops exclude the current one themselves.
    bool allowed(int mark) const { return mark < m_currMark || !m_ignoreGreater; }
    // 0 for a line square to the member, 90 for a parallel one: at a member angle of 10, a line at
    // 100 gives 0 and one at 40 gives 60.
    double squareness(double lineAngle) const { return std::fabs(std::fabs(lineAngle - m_angle) - 90.0); }
    // The nearer candidate wins, then the squarer; on a full tie the one fed first stays.
    void keep(int mark, int d, double lineAngle)
    {
        if (!found() || d < m_best.dist ||
            (d == m_best.dist && squareness(lineAngle) < squareness(m_best.lineAngle)))
            m_best = {mark, d, lineAngle};
    }

    int m_currMark;
    QPoint m_end;
    QPoint m_other;
    double m_angle;
    bool m_ignoreGreater;
    // Kept as a fraction: a length of 1001 gives 125.125, so a rounded distance of 125 still
    // counts, whereas at a length of 1000 it does not.
    double m_limit;
    int m_reachMinX = 0;
    int m_reachMaxX = 0;
    int m_reachMinY = 0;
    int m_reachMaxY = 0;
    Candidate m_best;
};

// Head of this thread's chain of live indexes, newest first; an index built on another thread is
// not seen.
thread_local ElementBoxIndex* activeIndex = nullptr;

std::size_t elementCount(const TTakeoffData& job, int floor)
{
    const TTakeoffElementData& elements = job.GetElementData();
    std::size_t n = 0;
    for (const TElementList* list : {elements.floorBeams(floor), elements.lintels(floor)})
        if (list)
            n += list->size();
    return n;
}

} // namespace

// Entries are stored in the order the search reads the lists, beams before lintels, so ties fall
// the same way with or without the index. They hold the elements' addresses, which must stay valid
// while the index is in use.
ElementBoxIndex::ElementBoxIndex(const TTakeoffData& Job, int Floor)
    : m_job(Job), m_floor(Floor), m_previous(activeIndex)
{
    const TTakeoffElementData& elements = Job.GetElementData();
    m_entries.reserve(elementCount(Job, Floor));
    for (const TElementList* list : {elements.floorBeams(Floor), elements.lintels(Floor)})
        if (list)
            for (const TElemenData& e : *list) {
                m_at.emplace(&e, m_entries.size());
                m_entries.push_back(entryOf(e));
            }
    activeIndex = this;
}

// Indexes must end in the reverse order of their making and on the same thread, as scoped objects
// do; otherwise the chain would lead to a dead one.
ElementBoxIndex::~ElementBoxIndex()
{
    activeIndex = m_previous;
}

// Needed after an element's coordinates or mark change, because matches compares counts only. An
// element that is not in the index is ignored.
void ElementBoxIndex::Update(const TElemenData& Element)
{
    const auto at = m_at.find(&Element);
    if (at != m_at.end())
        m_entries[at->second] = entryOf(Element);
}

// The job is compared by address, so an index made for a copy of the job does not serve here.
const ElementBoxIndex* ElementBoxIndex::active(const TTakeoffData& Job, int Floor)
{
    for (const ElementBoxIndex* i = activeIndex; i; i = i->m_previous)
        if (&i->m_job == &Job && i->m_floor == Floor)
            return i;
    return nullptr;
}

bool ElementBoxIndex::matches() const
{
    return elementCount(m_job, m_floor) == m_entries.size();
}

// The box spans both lines of the element, since the search tries both.
ElementBoxIndex::Entry ElementBoxIndex::entryOf(const TElemenData& e)
{
    const QPoint& a = e.StartActualCo_ord;
    const QPoint& b = e.EndActualCo_ord;
    const QPoint& c = e.StartIntActual;
    const QPoint& d = e.EndIntActual;
    return {std::min({a.x(), b.x(), c.x(), d.x()}), std::min({a.y(), b.y(), c.y(), d.y()}),
            std::max({a.x(), b.x(), c.x(), d.x()}), std::max({a.y(), b.y(), c.y(), d.y()}), e.SearchMark, &e};
}

// Returns -1 for a floor outside 1 .. GetNumberOfFloors, and also when nothing lies within the
// limit.
int FindClosestElementToPoint(const TTakeoffData& TakeoffData, int CurrFloor, int CurrMark, const QPoint& EndPoint,
                              const QPoint& OtherPoint, double MemberAngle, bool IgnoreGreater,
                              bool IgnoreConstructionLines)
{
    if (CurrFloor < 1 || CurrFloor > TakeoffData.GetNumberOfFloors())
        return -1;
    Search search(CurrMark, EndPoint, OtherPoint, MemberAngle, IgnoreGreater);
    const TakeoffJobSupports families = TakeoffData.GetSupportFamilies();
    for (const TSupportLines& b : families.SubFloorBoundaries(CurrFloor)) {
        search.line(b.SearchMark, b.Start, b.End);
        search.line(b.SearchMark, b.IntStart, b.IntEnd);
        search.line(b.SearchMark, b.Cav2Start, b.Cav2End);
    }
    for (const TSupportLines& b : families.InternalBearers(CurrFloor)) {
        search.line(b.SearchMark, b.Start, b.End);
        search.line(b.SearchMark, b.IntStart, b.IntEnd);
    }
    // the job's own walls read in place, then those of the installed families
    const TTakeoffWallData& walls = TakeoffData.GetTakeoffWallData();
    // A second cavity whose ends coincide is left out, as it has no direction to measure.
    const auto externalWall = [&](int mark, const QPoint& s, const QPoint& e, const QPoint& is, const QPoint& ie,
                                  const QPoint& c2s, const QPoint& c2e) {
        if (mark == CurrMark)
            return;
        search.line(mark, s, e);
        search.line(mark, is, ie);
        if (c2s != c2e)
            search.line(mark, c2s, c2e);
    };
    const auto internalWall = [&](int mark, const QPoint& s, const QPoint& e, const QPoint& is, const QPoint& ie) {
        if (mark == CurrMark)
            return;
        search.line(mark, s, e);
        search.line(mark, is, ie);
    };
    for (const TWallData& w : walls.GetStartExternalWall(CurrFloor))
        externalWall(w.SearchMark, w.StartActualCo_ord, w.EndActualCo_ord, w.StartIntActual, w.EndIntActual,
                     w.StartCavity2Actual, w.EndCavity2Actual);
    for (const TSupportLines& w : families.InstalledExternalWalls(CurrFloor))
        externalWall(w.SearchMark, w.Start, w.End, w.IntStart, w.IntEnd, w.Cav2Start, w.Cav2End);
    for (const TWallData& w : walls.GetStartInternalWall(CurrFloor))
        internalWall(w.SearchMark, w.StartActualCo_ord, w.EndActualCo_ord, w.StartIntActual, w.EndIntActual);
    for (const TSupportLines& w : families.InstalledInternalWalls(CurrFloor))
        internalWall(w.SearchMark, w.Start, w.End, w.IntStart, w.IntEnd);
    const auto element = [&](const TElemenData& e) {
        search.line(e.SearchMark, e.StartActualCo_ord, e.EndActualCo_ord);
        search.line(e.SearchMark, e.StartIntActual, e.EndIntActual);
    };
    const ElementBoxIndex* index = ElementBoxIndex::active(TakeoffData, CurrFloor);
    // Either branch feeds the same elements in the same order; a count that differs shows that the
    // lists have changed, and they are then read directly.
    if (index && index->matches()) {
        // the same elements in the same order, passed over by their kept boxes
        for (const ElementBoxIndex::Entry& box : index->entries())
            if (!search.boxFarFrom(box) && box.searchMark != CurrMark)
                element(*box.element);
    } else {
        const TTakeoffElementData& elements = TakeoffData.GetElementData();
        for (const TElementList* list : {elements.floorBeams(CurrFloor), elements.lintels(CurrFloor)})
            if (list)
                for (const TElemenData& e : *list) {
                    if (e.SearchMark == CurrMark ||
                        search.boxFarFrom(e.StartActualCo_ord, e.EndActualCo_ord, e.StartIntActual, e.EndIntActual))
                        continue;
                    element(e);
                }
    }
    if (const TStartData* start = TakeoffData.GetStartData(CurrFloor))
        for (const TPosts& post : start->StartPosts)
            search.point(post.SearchMark, post.ActualCo_ord);
    // Construction lines are left out only if the flag is set and something already lies at
    // rounded distance 0. With a best distance of 3 they are still tried, and a nearer one wins.
    if (!IgnoreConstructionLines || !search.found() || search.bestDistance() != 0) {
        if (const QList<TConstructData>* lines = TakeoffData.GetConstructData().lines(CurrFloor))
            for (const TConstructData& c : *lines)
                search.line(c.SearchMark, c.StartActualCo_ord, c.EndActualCo_ord);
    }
    return search.best();
}

} // namespace TakeoffUtilities
