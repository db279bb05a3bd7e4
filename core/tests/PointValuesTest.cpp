#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#include <cstdint>

using namespace NewKelvraApld;

namespace {

// A three-span member with four base cases laid out by the load
// application: its points keep their base-case values in the list's table.
struct Analysed {
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    TCurLoadList first, second;
    PointList points;
    bool error = false;

    // the base cases applied: all four, or those of `listed`; a text for
    // case 2's magnitude in place of its own
    explicit Analysed(const QStringList& listed = {}, const QString& secondMagnitude = QString())
    {
        const char* texts[][3] = {{"U", "2.5", ""}, {"P", "12", "4100"}, {"M", "3", "6200"}, {"U", "1 4", "500 3000"}};
        int n = 0;
        for (const auto& t : texts) {
            ++n;
            const QString magnitude = n == 2 && !secondMagnitude.isEmpty() ? secondMagnitude : QString::fromLatin1(t[1]);
            loads.PutBaseLoads(n, QString::fromLatin1(t[0]), magnitude, QString::fromLatin1(t[2]),
                               QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("1"), QString(), true);
        }
        loads.PutNumOfBaseLoadCases(n);
        loads.PutNumOfCombinations(QStringLiteral("PS1"), 2);
        for (int k = 1; k <= 2; ++k) {
            for (int c = 1; c <= n; ++c)
                loads.PutCF(k, c, QStringLiteral("PS1"), c == k ? 0.0 : 1.25);
        }
        vars[spc] = 600;
        disect_spans(ctx, QStringLiteral("3000 4000 3500"), spans, vars, error, 0.0, 1, true);
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        ApplyAllLoadsInput in;
        for (int c = 1; c <= n; ++c)
            in.BaseCaseList << QString::number(c);
        if (!listed.isEmpty())
            in.BaseCaseList = listed;
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 10000;
        in.I = 1.0e8;
        ApplyAllLoads(ctx, in, points, error);
    }

    std::vector<double> totals(ActType a, int k, PointList& list)
    {
        TMemData member;
        member.Mat_ = QStringLiteral("T");
        bool err = false;
        const auto f = CombinationTotals::CombinationFactors(a, k, err, member, 12, false, loads, 4, 1);
        std::vector<double> t;
        CombinationTotals::GetTotalsAtPoints(a, k, false, f, list, t);
        return t;
    }
};

std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

TEST(PointValues, ACopiedListOrPointHoldsEveryValueItselfAndGivesTheSameTotals)
{
    ScriptedPrompts prompts;
    Analysed a;
    ASSERT_FALSE(a.error);
    ASSERT_GT(a.points.size(), 10u);
    ASSERT_NE(a.points.front().IntAct[Moment].Values.column(), nullptr);

    PointList copy = a.points;
    ASSERT_EQ(copy.size(), a.points.size());
    for (std::size_t i = 0; i < copy.size(); ++i) {
        for (ActType act : {Shear, Moment, Deflect}) {
            const PointValues& mine = copy[i].IntAct[act].Values;
            EXPECT_EQ(mine.column(), nullptr);
            for (int n = 1; n <= 160; ++n)
                ASSERT_EQ(bits(mine[n]), bits(a.points[i].IntAct[act].Values[n])) << i << " " << n;
        }
    }
    // the totals along the table and those of the copy, point by point
    for (ActType act : {Shear, Moment, Deflect}) {
        for (int k = 1; k <= 2; ++k) {
            const std::vector<double> fromTable = a.totals(act, k, a.points);
            const std::vector<double> fromCopy = a.totals(act, k, copy);
            ASSERT_EQ(fromTable.size(), fromCopy.size());
            for (std::size_t i = 0; i < fromTable.size(); ++i)
                EXPECT_EQ(bits(fromTable[i]), bits(fromCopy[i]));
        }
    }
    // a copy is a value of its own
    const double before = a.points[3].IntAct[Moment].Values[2];
    copy[3].IntAct[Moment].Values[2] += 100.0;
    EXPECT_EQ(a.points[3].IntAct[Moment].Values[2], before);

    // a point assigned over in the list writes through to its column: the
    // totals follow the values it was given
    const std::vector<double> original = a.totals(Moment, 1, a.points);
    PointRec replaced = a.points[3];
    replaced.IntAct[Moment].Values[2] += 10.0;
    a.points[3] = replaced;
    const std::vector<double> changed = a.totals(Moment, 1, a.points);
    EXPECT_NEAR(changed[3], original[3] + 1.25 * 10.0, 1e-9);
    for (std::size_t i = 0; i < original.size(); ++i) {
        if (i != 3) {
            EXPECT_EQ(bits(changed[i]), bits(original[i]));
        }
    }
    EXPECT_EQ(a.points[3].IntAct[Moment].Values[2], replaced.IntAct[Moment].Values[2]);

    // shares assigned over from a point that has none read as none, and
    // the next totals write them again
    const double share = a.points[2].LoadRat[1][Moment];
    ASSERT_GT(share, 0.0);
    a.points[2].LoadRat = PointRec().LoadRat;
    EXPECT_EQ(a.points[2].LoadRat[1][Moment], 0.0);
    a.totals(Moment, 1, a.points);
    EXPECT_EQ(a.points[2].LoadRat[1][Moment], share);
    EXPECT_EQ(a.points[2].LoadRat[1][Shear], 0.0);

    // the last point gone and another in its place: the list is as long as
    // the table, but the new point's values are its own
    PointRec last = a.points.back();
    last.IntAct[Moment].Values[2] += 4.0;
    a.points.pop_back();
    a.points.push_back(last);
    const std::vector<double> after = a.totals(Moment, 1, a.points);
    ASSERT_EQ(after.size(), changed.size());
    EXPECT_NE(bits(after.back()), bits(changed.back()));
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    bool err = false;
    const auto f = CombinationTotals::CombinationFactors(Moment, 1, err, member, 12, false, a.loads, 4, 1);
    std::size_t i = 0;
    for (PointRec& p : a.points)
        EXPECT_EQ(bits(after[i++]), bits(CombinationTotals::GetTotalAtPt(Moment, 1, false, f, p)));
}

TEST(PointValues, ValuesPastTheTableLiveInThePoint)
{
    ScriptedPrompts prompts;
    Analysed a;
    ASSERT_FALSE(a.error);
    PointRec& p = a.points[5];
    PointValues& v = p.IntAct[Shear].Values;
    const double left = v[3];
    const double right = v[83];
    // a combination's result, a right value of a case not applied and a
    // left value between the cases and 80
    v[161] = 0.75;
    v[90] = 2.0;
    v[40] = -1.5;
    EXPECT_EQ(v[161], 0.75);
    EXPECT_EQ(v[90], 2.0);
    EXPECT_EQ(v[40], -1.5);
    EXPECT_EQ(v[3], left);
    EXPECT_EQ(v[83], right);
    EXPECT_EQ(v[241], 0.0);
    EXPECT_GE(v.used(), 161);
    // the neighbours' table values stay as they were
    EXPECT_EQ(a.points[4].IntAct[Shear].Values[161], 0.0);
    EXPECT_EQ(a.points[6].IntAct[Shear].Values[40], 0.0);
    // and a copy keeps all of them
    const PointValues copy = v;
    EXPECT_TRUE(copy == v);
    EXPECT_EQ(copy[161], 0.75);
    EXPECT_EQ(copy[3], left);
}

// The shares of one combination and action lie in one row of the table:
// a share written at one point leaves the other points' shares of that
// row at 0 and every other row as it was, and a copy holds them all.
TEST(PointValues, SharesWrittenAtOnePointLeaveTheOthersAsTheyWere)
{
    ScriptedPrompts prompts;
    Analysed a;
    ASSERT_FALSE(a.error);
    a.totals(Moment, 1, a.points);
    a.totals(Deflect, 2, a.points);
    std::vector<double> moments, deflections;
    for (const PointRec& p : a.points) {
        moments.push_back(p.LoadRat[1][Moment]);
        deflections.push_back(p.LoadRat[2][Deflect]);
        EXPECT_GE(p.LoadRat[1][Moment], 0.25);
        EXPECT_EQ(p.LoadRat[1][Shear], 0.0);
        EXPECT_EQ(p.LoadRat[3][Moment], 0.0);
    }
    a.points[4].LoadRat[1][Shear] = 0.625;
    a.points[5].LoadRat[7][Axial] = 0.5;
    std::size_t i = 0;
    for (const PointRec& p : a.points) {
        EXPECT_EQ(bits(p.LoadRat[1][Moment]), bits(moments[i]));
        EXPECT_EQ(bits(p.LoadRat[2][Deflect]), bits(deflections[i]));
        EXPECT_EQ(p.LoadRat[1][Shear], i == 4 ? 0.625 : 0.0);
        EXPECT_EQ(p.LoadRat[7][Axial], i == 5 ? 0.5 : 0.0);
        ++i;
    }
    const PointRec copy = a.points[4];
    EXPECT_EQ(copy.LoadRat[1][Shear], 0.625);
    EXPECT_EQ(bits(copy.LoadRat[1][Moment]), bits(moments[4]));
    EXPECT_TRUE(copy.LoadRat == a.points[4].LoadRat);
    EXPECT_FALSE(copy.LoadRat == a.points[5].LoadRat);
    // assigned over, a point takes the other's shares, 0 where it has none
    a.points[6].LoadRat = copy.LoadRat;
    EXPECT_TRUE(a.points[6].LoadRat == copy.LoadRat);
    EXPECT_EQ(a.points[6].LoadRat[7][Axial], 0.0);
    EXPECT_EQ(a.points[5].LoadRat[7][Axial], 0.5);
}

// The blocks of the action kinds past deflection take room only once one
// is written; read before, they are empty, and copies and comparisons see
// no difference between no room and empty blocks.
TEST(PointValues, RareActionBlocksTakeRoomOnlyOnceWritten)
{
    PointRec p;
    const PointRec& read = p;
    EXPECT_EQ(read.IntAct[Combined].Values[5], 0.0);
    EXPECT_TRUE(read.IntAct[Hole].PlotStep);
    EXPECT_TRUE(p == PointRec());
    p.IntAct[Notch].Values[5] = 2.5;
    p.IntAct[Hole].PlotStepSet = true;
    EXPECT_EQ(read.IntAct[Notch].Values[5], 2.5);
    EXPECT_EQ(read.IntAct[Combined].Values[5], 0.0);
    EXPECT_FALSE(p == PointRec());
    PointRec copy = p;
    EXPECT_TRUE(copy == p);
    copy.IntAct[Notch].Values[5] = 3.0;
    EXPECT_EQ(p.IntAct[Notch].Values[5], 2.5);
    // a block written back to empty compares equal to none
    PointRec cleared;
    cleared.IntAct[Dynamic].Values[1] = 1.0;
    cleared.IntAct[Dynamic].Values[1] = 0.0;
    EXPECT_TRUE(cleared == PointRec());
    copy = PointRec();
    EXPECT_TRUE(copy == PointRec());
    EXPECT_EQ(copy.IntAct[Notch].Values[5], 0.0);
    EXPECT_THROW(copy.IntAct.at(Hole + 1), std::out_of_range);
}

TEST(PointValues, ListsMovedOrSwappedTakeTheirTablesAlong)
{
    ScriptedPrompts prompts;
    Analysed a;
    ASSERT_FALSE(a.error);
    const std::vector<double> before = a.totals(Shear, 2, a.points);
    PointList swapped;
    {
        PointList moved = std::move(a.points);
        swapped.swap(moved);
        EXPECT_TRUE(moved.empty());
    }
    // the list that held the points is gone; they still read their table
    const std::vector<double> after = a.totals(Shear, 2, swapped);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(bits(after[i]), bits(before[i]));
    EXPECT_NE(swapped.front().IntAct[Shear].Values.column(), nullptr);
    EXPECT_EQ(swapped.values.points(), static_cast<int>(swapped.size()));
}

// A thread's next table takes the room of the one before, values and all:
// a case the next analysis does not apply, left out of its list or not
// reached for an error, still reads 0 at every point.
TEST(PointValues, CasesNotAppliedReadZeroWhateverTheRoomHeldBefore)
{
    ScriptedPrompts prompts;
    struct Case {
        QStringList listed;
        QString secondMagnitude;
        bool error;
        std::vector<int> applied, notApplied;
    };
    const Case cases[] = {
        {{QStringLiteral("1"), QStringLiteral("3")}, QString(), false, {1, 3}, {2}},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, QStringLiteral("2*"),
         true, {1}, {3, 4}},
    };
    for (const Case& c : cases) {
        { Analysed filled; ASSERT_FALSE(filled.error); }
        Analysed a(c.listed, c.secondMagnitude);
        EXPECT_EQ(a.error, c.error);
        ASSERT_GT(a.points.values.cases(), 1);
        for (int n : c.notApplied) {
            for (const PointRec& p : a.points) {
                for (ActType act : {Shear, Moment, Deflect}) {
                    EXPECT_EQ(bits(p.IntAct[act].Values[n]), 0u) << n;
                    if (act != Deflect) {
                        EXPECT_EQ(bits(p.IntAct[act].Values[80 + n]), 0u) << n;
                    }
                }
            }
        }
        for (int n : c.applied) {
            bool any = false;
            for (const PointRec& p : a.points)
                any = any || p.IntAct[Moment].Values[n] != 0.0;
            EXPECT_TRUE(any) << n;
        }
    }
}

TEST(PointValues, ACasesRowsAtOnceAreItsRowOfEachValue)
{
    PointValueTable table;
    table.reset(5, 3);
    // cases 1..3, and a case on either side that the table does not hold
    for (int n = 0; n <= 4; ++n) {
        const PointValueTable::CaseRows rows = table.caseRows(n);
        EXPECT_EQ(rows.shearLeft, table.row(PointValueTable::ShearPart, n)) << n;
        EXPECT_EQ(rows.shearRight, table.row(PointValueTable::ShearPart, 80 + n)) << n;
        EXPECT_EQ(rows.momentLeft, table.row(PointValueTable::MomentPart, n)) << n;
        EXPECT_EQ(rows.momentRight, table.row(PointValueTable::MomentPart, 80 + n)) << n;
        EXPECT_EQ(rows.deflection, table.row(PointValueTable::DeflectPart, n)) << n;
    }
}

} // namespace

TEST(PointValues, AValueRightOfAStepWrittenThroughAPointCountsInTheTotals)
{
    // The totals along the table skip the blocks of points with no value
    // right of a step. A value written there after the analysis, through
    // the point in any of the ways a point can be written, counts: the
    // totals are those of a copy of the list, whose points hold their own
    // values.
    ScriptedPrompts prompts;
    struct Write {
        const char* how;
        void (*write)(PointRec& p, ActType a);
    };
    const Write writes[] = {
        {"one value", [](PointRec& p, ActType a) { p.IntAct[a].Values[82] = 7.5; }},
        {"checked", [](PointRec& p, ActType a) { p.IntAct[a].Values.at(83) = -2.25; }},
        {"every value", [](PointRec& p, ActType a) { p.IntAct[a].Values.fill(0.5); }},
        {"another point's values", [](PointRec& p, ActType a) {
             PointValues other;
             other[84] = 3.0;
             other[1] = 1.0;
             p.IntAct[a].Values = other;
         }},
    };
    for (ActType a : {Shear, Moment}) {
        for (const Write& w : writes) {
            SCOPED_TRACE(testing::Message() << w.how << " of action " << int(a));
            Analysed m;
            ASSERT_FALSE(m.error);
            // a point in the middle of the first span, where no load steps
            std::size_t middle = 0;
            while (middle < m.points.size() && std::abs(m.points[middle].dist) < 1400)
                ++middle;
            ASSERT_LT(middle, m.points.size());
            ASSERT_NE(m.points[middle].IntAct[a].Values.column(), nullptr);
            for (int n = 81; n <= 84; ++n)
                ASSERT_EQ(m.points[middle].IntAct[a].Values[n], 0.0);
            w.write(m.points[middle], a);
            PointList copy = m.points;
            const std::vector<double> along = m.totals(a, 1, m.points);
            const std::vector<double> each = m.totals(a, 1, copy);
            ASSERT_EQ(along.size(), each.size());
            for (std::size_t i = 0; i < along.size(); ++i)
                EXPECT_EQ(bits(along[i]), bits(each[i])) << i;
            Analysed unwritten;
            EXPECT_NE(bits(along[middle]), bits(unwritten.totals(a, 1, unwritten.points)[middle]));
        }
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(PointValues, StepsWrittenAtEveryPointAfterTheAnalysisKeepItsValuesWhateverTheRoomHeld)
{
    // Values right of a step take columns of their own as they are first
    // written. Written at every point after the analysis, they reach
    // columns that no case has written, in room that a table before held
    // NaN in: the new columns read 0 but what is written, and every value
    // the analysis wrote stays, as in a copy whose points hold their own.
    ScriptedPrompts prompts;
    {
        PointValueTable room;
        room.reset(200, 4, ActArray<double>::Count);
        for (PointValueTable::Part part :
             {PointValueTable::ShearPart, PointValueTable::MomentPart, PointValueTable::DeflectPart}) {
            for (int n = 1; n <= 4; ++n) {
                for (int value : {n, PointValues::RightBase + n}) {
                    if (double* row = room.row(part, value))
                        std::fill(row, row + room.stride(), std::numeric_limits<double>::quiet_NaN());
                }
            }
        }
    }
    Analysed m;
    ASSERT_FALSE(m.error);
    ASSERT_GT(m.points.size(), 16u);
    PointList copy = m.points;
    const auto write = [](PointList& list) {
        std::size_t i = 0;
        for (PointRec& p : list) {
            for (ActType a : {Shear, Moment})
                p.IntAct[a].Values[PointValues::RightBase + 1 + int(i % 4)] += 0.5 + double(i);
            ++i;
        }
    };
    write(m.points);
    write(copy);
    for (ActType a : {Shear, Moment}) {
        for (std::size_t i = 0; i < copy.size(); ++i) {
            for (int n = 1; n <= PointValues::RightBase + 4; ++n)
                ASSERT_EQ(bits(std::as_const(m.points[i]).IntAct[a].Values[n]),
                          bits(std::as_const(copy[i]).IntAct[a].Values[n]))
                    << i << " " << n;
        }
        for (int k = 1; k <= 2; ++k) {
            const std::vector<double> along = m.totals(a, k, m.points);
            const std::vector<double> each = m.totals(a, k, copy);
            ASSERT_EQ(along.size(), each.size());
            for (std::size_t i = 0; i < along.size(); ++i) {
                EXPECT_FALSE(std::isnan(along[i])) << i;
                EXPECT_EQ(bits(along[i]), bits(each[i])) << i;
            }
        }
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}
