/*
 * Works out the two stretches of a beam between restraints around one position, and the moments
 * along them. SetBattenLocations takes both segments from listed restraint positions or from a
 * spacing, cuts them at contraflexure points and span supports where asked, shortens those that
 * came from a spacing, and reads the moments last, from the finished segments. Points are placed
 * by the magnitude of dist, as a negative sign marks the end of a span. Errors come back through
 * ErrorFlag, which is set here but not cleared.
 */
#include "core/load/RestraintSegments.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/CombinationTotals.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "core/maths/RealToInt.h"

#include <algorithm>
#include <cmath>

namespace RestraintSegments {

namespace {

// The positions written in the text, rounded to whole numbers and put in ascending order, which
// the scans in fromDiscrete rely on. The parsed results count from 1.
std::vector<locrange> restraintList(const QString& text, const VariablesArray& vars)
{
    std::vector<locrange> list;
    ParseResultRec r;
    const int n = newkelvrapars::expand(text, vars, r, false);
    for (int k = 1; k <= n; ++k)
        list.push_back(RealToInt::roundHalfEvenToInt(newkelvrapars::GetRealResult(k, r)));
    std::sort(list.begin(), list.end());
    return list;
}

// With restraints at 1000 and 3000 on a beam of 5000, position 2000 gives 1000..3000 and position
// 4000 gives 3000..5000. Position 3000 first gives 3000..3000, and its start then moves back to
// 1000. Without restraints the segment is the whole beam.
TSegment fromDiscrete(const std::vector<locrange>& list, locrange pos, locrange total)
{
    if (list.empty())
        return {0, total};
    TSegment seg{0, 0};
    for (locrange p : list) {
        if (p <= pos)
            seg.Start = p;
    }
    for (locrange p : list) {
        if (p >= pos) {
            seg.End = p;
            break;
        }
    }
    if (seg.End == 0)
        seg.End = total;
    if (seg.Start == seg.End) {
        // the point sits on a restraint: the segment behind it
        locrange before = 0;
        for (locrange p : list) {
            if (p < seg.Start)
                before = p;
        }
        seg.Start = before;
    }
    return seg;
}

// With a spacing of 600 at position 2000 this gives 1400..2600, two spacings, which
// SetBattenLocations shortens later. Centred in a complex member, the anchor moves to 2300 and the
// segment is 1700..2300. At a span end it stops at the position itself. A spacing of 0 or less, or
// not below the beam's length, gives the whole beam.
TSegment fromSpacing(locrange a, const BattenInput& in, bool spanEnd)
{
    const locrange total = in.Spans.TotLength;
    if (a <= 0 || a >= total)
        return {0, total};
    const double shift = in.Member.Complex_ && in.Centred ? a / 2.0 : 0.0;
    const double anchor = in.Position + shift;
    // Without a shift the quotient is 0; the small addition lifts ceil to 1, so the start falls a
    // spacing before the position and not on it.
    double start = anchor - a * std::ceil((anchor - in.Position) / a + 1e-12);
    if (start >= in.Position)
        start -= a;
    double end = spanEnd ? in.Position : start + a;
    while (end <= in.Position && !spanEnd)
        end += a;
    TSegment seg;
    seg.Start = std::max(0, RealToInt::roundHalfEvenToInt(start));
    seg.End = std::min(total, RealToInt::roundHalfEvenToInt(end));
    return seg;
}

// The first point whose |dist| is not below pos (the list runs in order).
std::size_t firstAtOrAfter(const PointList& points, double pos)
{
    // Points before lo are below pos and those from hi on are not; the result is points.size()
    // when the whole list is below pos.
    std::size_t lo = 0, hi = points.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (std::abs(points[mid].dist) < pos)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Needs one moment per point, in the same order. The stations ascend, so i moves forward through
// the points just once.
TSegmentMoments segmentMoments(const TSegment& seg, const PointList& points, const std::vector<double>& moments)
{
    TSegmentMoments m;
    if (points.empty())
        return m;
    const double a = seg.Start;
    const double b = seg.End;
    // one walk along the segment: the five stations in order, then the largest
    const double stations[5] = {a, a + (b - a) / 4.0, (a + b) / 2.0, a + 3.0 * (b - a) / 4.0, b};
    double values[5];
    std::size_t i = firstAtOrAfter(points, a);
    const std::size_t first = i;
    double largest = 0.0;
    bool anyInside = false;
    for (int k = 0; k < 5; ++k) {
        const double t = stations[k];
        while (i < points.size() && std::abs(points[i].dist) < t) {
            const double x = std::abs(points[i].dist);
            // Points strictly inside the segment compete here; the moments at its two ends are
            // compared after the walk.
            if (x > a && x < b && (!anyInside || std::abs(moments[i]) > std::abs(largest))) {
                largest = moments[i];
                anyInside = true;
            }
            ++i;
        }
        if (i >= points.size()) {
            values[k] = moments.back();
        } else {
            const double x = std::abs(points[i].dist);
            // Where several points share a distance, the first of them gives the moment. A station
            // ahead of the first point takes that point's moment.
            if (x == t || i == 0) {
                values[k] = moments[i];
            } else {
                const double x0 = std::abs(points[i - 1].dist);
                // The point before lies strictly below t, so the divisor is above 0. Moments of 10
                // at 1000 and 20 at 2000 give 12.5 at 1250.
                values[k] = moments[i - 1] + (moments[i] - moments[i - 1]) * (t - x0) / (x - x0);
            }
        }
    }
    (void)first;
    m.AtStart = values[0];
    m.AtQuarter = values[1];
    m.AtMiddle = values[2];
    m.AtThreeQuarters = values[3];
    m.AtEnd = values[4];
    // Largest goes by magnitude but keeps its sign; on a tie the start wins over the end, and
    // either end over a point inside.
    m.Largest = std::abs(m.AtStart) >= std::abs(m.AtEnd) ? m.AtStart : m.AtEnd;
    if (anyInside && std::abs(largest) > std::abs(m.Largest))
        m.Largest = largest;
    return m;
}

} // namespace

std::vector<locrange> ContraflexurePoints(const BattenInput& in, const std::vector<double>& moments,
                                          bool& ErrorFlag)
{
    std::vector<locrange> result;
    const PointList& points = *in.Points;
    const locrange total = in.Spans.TotLength;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double x1 = std::abs(points[i].dist);
        const double x2 = std::abs(points[i + 1].dist);
        // Pairs that touch either end of the beam are passed over, so a zero moment there does not
        // count as contraflexure.
        if (x1 == 0.0 || x2 == total)
            continue;
        const double m1 = moments[i];
        const double m2 = moments[i + 1];
        const bool change = (m1 > 0 && m2 < 0) || (m1 < 0 && m2 > 0);
        const bool oneZero = (m1 == 0.0) != (m2 == 0.0);
        if (!change && !oneZero)
            continue;
        // Moments of 30 at 1000 and -10 at 1400 cross zero at 1000 + 400 * 30 / 40 = 1300. If m1
        // is the zero one, the formula gives x1.
        const double at = m2 == 0.0 ? x2 : x1 + (x2 - x1) * m1 / (m1 - m2);
        // a zero moment on a point closes one pair and opens the next: one point
        if (!result.empty() && at == result.back())
            continue;
        // Put as a negated range so that a NaN, which fails both comparisons, is turned away too
        // before it is converted to an integer. The pair is skipped without setting ErrorFlag.
        if (!(at >= -100000.0 && at <= 1000000.0)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Error1"));
            continue;
        }
        if (static_cast<int>(result.size()) >= kMaxContraflexurePoints) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("Loading Pattern has created more than 30 points\nof contraflexure along the beam.\n"
                               "Revise loading pattern to reduce number of point loads"));
            ErrorFlag = true;
            break;
        }
        result.push_back(RealToInt::truncToInt(at));
    }
    return result;
}

void SetBattenLocations(const BattenInput& in, bool& ErrorFlag, TSegmentMoments& SecondMoments,
                        TSegmentMoments& FirstMoments, TSegment& SecondSegment, TSegment& FirstSegment)
{
    try {
        const locrange total = in.Spans.TotLength;
        const TResData& r = in.Restraints;
        VariablesArray vars;
        if (r.DiscreteLocations) {
            const auto top = restraintList(r.DiscreteLocationsTop, vars);
            const auto bottom = restraintList(r.DiscreteLocationsBottom, vars);
            FirstSegment = fromDiscrete(in.TopFirst ? top : bottom, in.Position, total);
            SecondSegment = fromDiscrete(in.TopFirst ? bottom : top, in.Position, total);
        } else {
            // Without a point both spacings are 0, which makes both segments the whole beam.
            const PointRec* p = in.Point;
            const locrange first = p ? (in.TensionFirst ? p->Ltens : p->Lcomp) : 0;
            const locrange second = p ? (in.TensionFirst ? p->Lcomp : p->Ltens) : 0;
            const bool spanEnd = p && p->dist < 0;
            FirstSegment = fromSpacing(first, in, spanEnd);
            SecondSegment = fromSpacing(second, in, spanEnd);
        }

        std::vector<double> worked;
        const bool given = in.Moments && in.Points && in.Moments->size() == in.Points->size();
        // A reference to worked, not a copy, so the totals added below are seen through moments.
        const std::vector<double>& moments = given ? *in.Moments : worked;
        if (!given && in.Points && in.Loads) {
            bool unused = false;
            for (PointRec& pt : *in.Points) {
                worked.push_back(CombinationTotals::GetTotalAtPt(Moment, in.Combination, false, unused, in.Member,
                                                                  in.Moisture, in.LimitState, pt, *in.Loads,
                                                                  in.BaseCaseCount, 1));
            }
        }
        if ((r.PlaceBattensAtCFPoint || in.ForceContraflexure) && in.Points) {
            const auto cf = ContraflexurePoints(in, moments, ErrorFlag);
            // The segments are already set when this returns, but the moments are left as the
            // caller passed them.
            if (ErrorFlag)
                return;
            for (TSegment* seg : {&FirstSegment, &SecondSegment}) {
                for (locrange c : cf) {
                    // The strict comparisons keep a contraflexure point at the position itself
                    // from cutting either side. A segment 1000..3000 around 2000, with points at
                    // 1300 and 2600, becomes 1300..2600.
                    if (c < in.Position && c > seg->Start)
                        seg->Start = c;
                    if (c > in.Position && c < seg->End)
                        seg->End = c;
                }
            }
        }
        if (in.Spans.NumSpans > 1 && r.CentreSupportRestraint_) {
            locrange at = 0;
            for (int s = 1; s <= in.Spans.NumSpans; ++s) {
                // The running sum of the span lengths is the distance of the support that ends
                // span s.
                at += std::abs(in.Spans.Cont_span[s]);
                for (TSegment* seg : {&FirstSegment, &SecondSegment}) {
                    if (at > seg->Start && at < in.Position)
                        seg->Start = at;
                    if (at > in.Position && at < seg->End)
                        seg->End = at;
                }
            }
        }
        // Has to follow the cuts, because the start is measured back from the final end. With a
        // spacing of 600, 1400..2600 becomes 2000..2600, but if a cut has moved the end to 2300 it
        // becomes 1700..2300.
        if (!r.DiscreteLocations) {
            // a spacing segment is at most one spacing long: its last part
            const PointRec* p = in.Point;
            const locrange first = p ? (in.TensionFirst ? p->Ltens : p->Lcomp) : 0;
            const locrange second = p ? (in.TensionFirst ? p->Lcomp : p->Ltens) : 0;
            if (first > 0 && FirstSegment.End - FirstSegment.Start > first)
                FirstSegment.Start = FirstSegment.End - first;
            if (second > 0 && SecondSegment.End - SecondSegment.Start > second)
                SecondSegment.Start = SecondSegment.End - second;
        }
        if (in.Points && !moments.empty()) {
            auto momentsOf = [&](const TSegment& seg) { return segmentMoments(seg, *in.Points, moments); };
            FirstMoments = momentsOf(FirstSegment);
            // Unless they are asked for, SecondMoments keeps what the caller passed in.
            if (in.SecondMoments)
                SecondMoments = momentsOf(SecondSegment);
        }
    } catch (...) {
        // Whatever is thrown above ends up as the flag; results written before that stay as they
        // are.
        ErrorFlag = true;
    }
}

} // namespace RestraintSegments
