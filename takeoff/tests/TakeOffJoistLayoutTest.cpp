/*
 * Lays out floor joists over small outlines and compares the results with figures worked by hand,
 * in millimetres. Nearly all tests build a LayoutFloor from a list of corner points, change
 * settings on its area, job, defaults or walls, call layout(), and then read the joists and the
 * fields that layout() wrote back to the area. Settings must be in place before layout() runs, and
 * a second call on the same floor shows what is rebuilt and what is kept. Two tests skip the floor
 * and call SortCrossings, RemoveShortGaps and InsideArea directly with bare points.
 */
#include "takeoff/outputs/TakeOffJoistLayout.h"

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/tests/JoistLayoutFixture.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace TakeOffJoistLayout;

TEST(TakeOffJoistLayout, RectangleAt90DegreesGivesJoistsAtTheSpacingFromTheSetoutElement)
{
    LayoutFloor f(Rectangle);
    f.layout();
    const QList<TJoistPointData> joists = f.joists();
    // The last joist stands at 225 + 450 * 8 = 3825; the next would be at 4275, past the 4000
    // side. The size is asserted, not just expected, because the loop below indexes nine entries.
    ASSERT_EQ(joists.size(), 9);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(joists.at(k).JoistNumber, k + 1);
        EXPECT_EQ(joists.at(k).StartActualPoint, QPoint(225 + 450 * k, 0));
        EXPECT_EQ(joists.at(k).EndActualPoint, QPoint(225 + 450 * k, 3000));
        // Entry i of marks belongs to the edge from corner i to the next, so these joists start on
        // the edge y = 0 (0) and end on the edge y = 3000 (2).
        EXPECT_EQ(joists.at(k).StartBearMark, f.marks.at(0));
        EXPECT_EQ(joists.at(k).EndBearMark, f.marks.at(2));
        // Exactly one joist carries the set-out flag: the first one on the grid, since no set-out
        // point is selected here.
        EXPECT_EQ(joists.at(k).SetoutJoist_, k == 0);
        // Plain butt ends on construction lines: drawn where they are.
        EXPECT_EQ(joists.at(k).StartActualDisplayPoint, joists.at(k).StartActualPoint);
        EXPECT_EQ(joists.at(k).ActualLength, 3000);
    }
    // The set-out element is the first boundary across the joists; the
    // grid starts one spacing before the box.
    EXPECT_EQ(f.area->JoistSetoutfromElementMark, f.marks.at(0));
    // -225 + 450 = 225, the first joist inside. The stored point is therefore a grid origin and
    // not the position of a joist.
    EXPECT_EQ(f.area->JoistSetoutPoint, QPoint(-225, 0));
    const QList<TJoistBoundaryRecord>& b = f.area->StartJoistBoundaryRecord;
    // At 90 degrees the joists run along Y, so the sides x = 4000 and x = 0 (edges 1 and 3) are
    // parallel to them and carry no joist ends.
    EXPECT_FALSE(b.at(0).ElementParallel);
    EXPECT_TRUE(b.at(1).ElementParallel);
    EXPECT_FALSE(b.at(2).ElementParallel);
    EXPECT_TRUE(b.at(3).ElementParallel);
    // 4000 x 3000 mm given in square metres. With no bearing on a wall there is no strip to add to
    // the plain outline.
    EXPECT_DOUBLE_EQ(f.area->JoistArea, 12.0);
    EXPECT_TRUE(f.area->CalculateScreenPoints_);

    // Laid out again from scratch: the same joists, nothing kept twice.
    f.layout();
    EXPECT_EQ(f.joists().size(), 9);
}

TEST(TakeOffJoistLayout, SetoutRulesPlaceTheFirstJoist)
{
    {
        SCOPED_TRACE("first joist one spacing in, towards the area");
        LayoutFloor f(Rectangle);
        f.area->FirstJoistAtJoistSpacing = true;
        f.layout();
        ASSERT_FALSE(f.joists().isEmpty());
        // The first joist moves from 225 to 450, so the row is 450, 900 ... 3600. A ninth would
        // fall at 4050, outside, which leaves eight.
        EXPECT_EQ(f.joists().first().StartActualPoint.x(), 450);
        EXPECT_EQ(f.joists().size(), 8);
    }
    {
        SCOPED_TRACE("set out from the right-hand end: the offset turns into the area");
        // The same rectangle, but its first edge runs from x = 4000 back to 0, so setting out
        // begins at the right: 4000 - 225 = 3775.
        LayoutFloor f({{4000, 3000}, {0, 3000}, {0, 0}, {4000, 0}});
        f.layout();
        const QList<TJoistPointData> joists = f.joists();
        ASSERT_FALSE(joists.isEmpty());
        QList<int> xs;
        for (const TJoistPointData& j : joists)
            xs << j.StartActualPoint.x();
        // Checked through a list of positions and a remainder, so the test does not depend on the
        // order in which the joists are stored. The remainder is also zero for positions below
        // 3775, such as 3325 - 3775 = -450.
        EXPECT_TRUE(xs.contains(3775)) << testing::PrintToString(xs);
        for (int x : xs)
            EXPECT_EQ((x - 3775) % 450, 0);
    }
    {
        SCOPED_TRACE("a given set-out point puts a joist through it");
        LayoutFloor f(Rectangle);
        f.job.GetJoistData().PutSetoutPoint(1, QPoint(1000, 500));
        f.area->SelectedSetoutPoint = 1;
        f.layout();
        const QList<TJoistPointData> joists = f.joists();
        ASSERT_EQ(joists.size(), 9);
        // The grid runs both ways from the point: 1000 - 2 * 450 = 100 is the lowest line inside
        // and 100 + 8 * 450 = 3700 the highest. The flagged joist is thus the third one and not
        // the first.
        EXPECT_EQ(joists.first().StartActualPoint.x(), 100);
        int setout = 0;
        for (const TJoistPointData& j : joists)
            if (j.SetoutJoist_) {
                ++setout;
                EXPECT_EQ(j.StartActualPoint.x(), 1000);
            }
        EXPECT_EQ(setout, 1);
    }
}

TEST(TakeOffJoistLayout, SkewJoistsStepAlongXBySpacingOverSine)
{
    LayoutFloor f(Rectangle);
    f.area->JoistAngle = 30;
    f.job.GetJoistData().PutSetoutPoint(1, QPoint(2000, 1500));
    f.area->SelectedSetoutPoint = 1;
    f.layout();
    const QList<TJoistPointData> joists = f.joists();
    ASSERT_GE(joists.size(), 5);
    // The joist lines meet y = 1500 at 2000 + 900k (450 / sin 30); the
    // joist through the set-out point is the set-out joist.
    bool through = false;
    for (const TJoistPointData& j : joists) {
        const QPoint s = j.StartActualPoint, e = j.EndActualPoint;
        // Guards the division by e.y() - s.y() below; a joist lying along X would never meet y =
        // 1500 at one point.
        ASSERT_NE(s.y(), e.y());
        // End points are whole millimetres, and on a short corner piece that rounding alone can
        // turn the measured angle by more than 0.2 degrees. Over 1000 mm that tolerance is worth
        // about 3.5 mm.
        if (FindDistance(s, e) > 1000) {
            EXPECT_NEAR(std::atan2(e.y() - s.y(), e.x() - s.x()) * 180.0 / M_PI, 30.0, 0.2);
        }
        const double xAt1500 = s.x() + (1500.0 - s.y()) * (e.x() - s.x()) / double(e.y() - s.y());
        // k counts grid steps from the set-out point and must come out whole. The tolerance of
        // 0.005 steps is 4.5 mm along X, room for the rounded ends carried on to y = 1500.
        const double k = (xAt1500 - 2000.0) / 900.0;
        if (FindDistance(s, e) > 1000) {
            EXPECT_NEAR(k, std::round(k), 0.005) << xAt1500;
        }
        EXPECT_GE(s.x(), 0);
        EXPECT_LE(e.x(), 4000);
        // A joist at 30 degrees starts at its lower end, the order the atan2 check above also
        // relies on: swapped ends would read as -150.
        EXPECT_LE(s.y(), e.y());
        through = through || (j.SetoutJoist_ && std::abs(xAt1500 - 2000.0) < 2.0);
    }
    EXPECT_TRUE(through);
}

TEST(TakeOffJoistLayout, SkewOffsetIsMeasuredSquareToTheJoists)
{
    LayoutFloor f(Rectangle);
    f.area->JoistAngle = 30;
    f.area->FirstJoistOffSetDistance = 300;
    f.layout();
    // The set-out element is the bottom edge; the first joist line stands
    // 300 mm square from the line at 30 degrees through (0, 0).
    const QPoint p = f.area->JoistSetoutPoint;
    const double s = 0.5, c = std::sqrt(3.0) / 2;
    double best = 1e9;
    for (const TJoistPointData& j : f.joists()) {
        const QPoint a = j.StartActualPoint;
        // The direction at 30 degrees is (c, s), so (s, -c) is its unit normal and this product is
        // the distance from the line through the origin. Measured along X instead, the same offset
        // would read 300 / 0.5 = 600.
        const double distance = a.x() * s - a.y() * c;   // signed, square to the joists
        if (j.SetoutJoist_) {
            EXPECT_NEAR(std::abs(distance), 300.0, 1.0);
        }
        // Keeps the smallest distance from the series 300, 750, 1200 and so on. Because best
        // starts at 1e9, a layout without joists fails the check after the loop.
        best = std::min(best, std::abs(std::fmod(std::abs(distance) - 300.0, 450.0)));
        (void)p;
    }
    EXPECT_LT(best, 1.0);
}

TEST(TakeOffJoistLayout, ASlotLeavingTwoHundredKeepsTheLongerPiece)
{
    // A slot cut in from the right between y = 1000 and 1000 + gap.
    for (int gap : {200, 201}) {
        SCOPED_TRACE(gap);
        LayoutFloor f({{0, 0}, {4000, 0}, {4000, 1000}, {1000, 1000}, {1000, 1000 + gap}, {4000, 1000 + gap},
                       {4000, 3000}, {0, 3000}});
        f.layout();
        QList<QPair<QPoint, QPoint>> across;
        for (const TJoistPointData& j : f.joists())
            if (j.StartActualPoint.x() == 2025)
                across << qMakePair(j.StartActualPoint, j.EndActualPoint);
        if (gap == 200) {
            ASSERT_EQ(across.size(), 1);
            // The pieces are 0..1000 and 1200..3000, so the 1000 mm one goes and the 1800 mm one
            // stays. The survivor keeps its own ends; it is not stretched across the slot.
            EXPECT_EQ(across.first().first, QPoint(2025, 1200));
            EXPECT_EQ(across.first().second, QPoint(2025, 3000));
        } else {
            ASSERT_EQ(across.size(), 2);
            EXPECT_EQ(across.at(0).second, QPoint(2025, 1000));
            EXPECT_EQ(across.at(1).first, QPoint(2025, 1201));
        }
    }
}

TEST(TakeOffJoistLayout, CrossingsSortAlongTheLineAndShortGapsGo)
{
    // The number beside each point is its Mark. It tells the crossings apart after sorting and
    // shows which ones were removed.
    QList<Crossing> c{{{0, 3000}, 1}, {{0, 0}, 2}, {{0, 1200}, 3}, {{0, 1000}, 4}};
    SortCrossings(c, 90);
    QList<int> ys;
    for (const Crossing& x : c)
        ys << x.Point.y();
    EXPECT_EQ(ys, QList<int>({0, 1000, 1200, 3000}));
    // Needs sorted input, since crossings count in pairs as start and end of a piece. Here the
    // pairs are 0..1000 and 1200..3000 with a gap of 200 between them.
    RemoveShortGaps(c);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c.at(0).Mark, 3);   // the longer piece 1200..3000 stays

    // Above 90 degrees the line runs down in Y as X grows.
    QList<Crossing> d{{{100, -100}, 1}, {{0, 0}, 2}, {{200, -200}, 3}};
    SortCrossings(d, 135);
    EXPECT_EQ(d.at(0).Mark, 2);
    EXPECT_EQ(d.at(2).Mark, 3);

    // Points in no order either way never keep the sort going.
    QList<Crossing> e{{{0, 10}, 1}, {{10, 0}, 2}, {{5, 5}, 3}, {{-5, 20}, 4}};
    SortCrossings(e, 45);
    EXPECT_EQ(e.size(), 4);

    // Equal pieces: the first goes.
    QList<Crossing> g{{{0, 0}, 1}, {{0, 1000}, 2}, {{0, 1100}, 3}, {{0, 2100}, 4}};
    // Both pieces are 1000 long with a gap of 100 between them, so length cannot decide and the
    // later pair, marks 3 and 4, remains.
    RemoveShortGaps(g);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g.at(0).Mark, 3);
}

TEST(TakeOffJoistLayout, OnTheOutlineOnlyTheSideTheAreaLiesOnIsInside)
{
    const QList<QPoint> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case { QPoint p; bool inside; };
    // The rule is half open: points on the low X and low Y sides count as inside, those on the
    // high sides as outside. A corner needs both, so (0, 0) is in while (100, 0) and (0, 100) are
    // out.
    const Case cases[] = {
        {{50, 50}, true},   {{0, 50}, true},    {{100, 50}, false}, {{50, 0}, true},
        {{50, 100}, false}, {{0, 0}, true},     {{100, 100}, false}, {{-1, 50}, false},
        {{100, 0}, false},  {{0, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::make_pair(c.p.x(), c.p.y())));
        EXPECT_EQ(InsideArea(square, c.p), c.inside);
    }
    // Turning the outline round changes nothing (winding, either sense).
    const QList<QPoint> reversed{{0, 100}, {100, 100}, {100, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(InsideArea(reversed, c.p), c.inside);
    // Two squares sharing the edge x = 100: a point on it belongs to one.
    const QList<QPoint> right{{100, 0}, {200, 0}, {200, 100}, {100, 100}};
    // x = 100 is the high side of the left square and the low side of the right one, so exactly
    // one claims each point.
    for (int y : {1, 50, 99})
        EXPECT_NE(InsideArea(square, {100, y}), InsideArea(right, {100, y}));
    // Two points enclose nothing, so even a point on the line between them is outside.
    EXPECT_FALSE(InsideArea({{0, 0}, {10, 10}}, {5, 5}));
    // Coordinates at the ends of the range are worked exactly.
    const int big = 2000000000;
    const QList<QPoint> huge{{-big, -big}, {big, -big}, {big, big}, {-big, big}};
    EXPECT_TRUE(InsideArea(huge, {0, 0}));
    EXPECT_TRUE(InsideArea(huge, {-big, 5}));
    EXPECT_FALSE(InsideArea(huge, {big, 5}));
    EXPECT_FALSE(InsideArea(huge, {big, big - 1}));
}

TEST(TakeOffJoistLayout, AreasSharingAnEdgeNeverBothHoldAJoistOnIt)
{
    // The shared edge x = 2025, y 0..1500, lies on a joist line of both
    // areas; the left area reaches past it above y = 1500.
    LayoutFloor left({{0, 0}, {2025, 0}, {2025, 1500}, {3000, 1500}, {3000, 3000}, {0, 3000}});
    LayoutFloor right({{2025, 0}, {4000, 0}, {4000, 1500}, {2025, 1500}});
    for (LayoutFloor* f : {&left, &right}) {
        // Both floors get the same grid, 225 + 4 * 450 = 2025, which puts a joist line exactly on
        // the shared edge.
        f->job.GetJoistData().PutSetoutPoint(1, QPoint(225, 0));
        f->area->SelectedSetoutPoint = 1;
        f->layout();
    }
    int onEdge = 0;
    for (LayoutFloor* f : {&left, &right})
        for (const TJoistPointData& j : f->joists())
            onEdge += j.StartActualPoint.x() == 2025 && j.StartActualPoint.y() < 1500;
    EXPECT_LE(onEdge, 1);
}

TEST(TakeOffJoistLayout, EqualNeighboursShareAPrintoutNumber)
{
    LayoutFloor f({{0, 0}, {4000, 0}, {4000, 1000}, {1000, 1000}, {1000, 1300}, {4000, 1300}, {4000, 3000},
                   {0, 3000}});
    f.layout();
    const QList<TJoistPointData> joists = f.joists();
    ASSERT_GE(joists.size(), 5);
    // 225 and 675 run the full depth; from 1125 each line gives a short
    // and a long piece in turn.
    EXPECT_EQ(joists.at(0).PrintoutJoistNumber, 1);
    EXPECT_TRUE(joists.at(0).JoistSameAsNext_);
    EXPECT_EQ(joists.at(1).PrintoutJoistNumber, 1);
    EXPECT_FALSE(joists.at(1).JoistSameAsNext_);
    EXPECT_EQ(joists.at(2).PrintoutJoistNumber, 2);
    EXPECT_EQ(joists.at(3).PrintoutJoistNumber, 3);
    EXPECT_EQ(joists.at(4).PrintoutJoistNumber, 4);
    // The last joist has no next one to match, so the flag must be false there.
    EXPECT_FALSE(joists.last().JoistSameAsNext_);
    int last = 0;
    for (const TJoistPointData& j : joists) {
        // Printout numbers may repeat but never fall, so equal joists stay together in one run.
        EXPECT_GE(j.PrintoutJoistNumber, last);
        last = j.PrintoutJoistNumber;
    }
}

TEST(TakeOffJoistLayout, ParallelBoundariesGetLetteredAdditionalJoists)
{
    LayoutFloor f(Rectangle);
    // Edge 1 is the side x = 4000, parallel to the joists. Edge 3 keeps the fixture's settings, so
    // the two extra joists can be told apart below.
    f.area->StartJoistBoundaryRecord[1].NumberOf_ = 2;
    f.area->StartJoistBoundaryRecord[1].JoistOverSupport = true;
    f.layout();
    const QList<TJoistPointData> extra = f.joists(true);
    // Passing true picks out the additional joists, which lie on the parallel edges themselves and
    // off the 450 grid. A pair is one entry with NumberOf 2, not two entries.
    ASSERT_EQ(extra.size(), 2);
    EXPECT_EQ(extra.at(0).JoistLetter, QChar('A'));
    EXPECT_EQ(extra.at(0).AdditionalJoistOverElementNumber_, f.marks.at(1));
    EXPECT_EQ(extra.at(0).StartActualPoint, QPoint(4000, 0));
    EXPECT_EQ(extra.at(0).EndActualPoint, QPoint(4000, 3000));
    EXPECT_EQ(extra.at(0).StartBearMark, f.marks.at(0));
    EXPECT_EQ(extra.at(0).EndBearMark, f.marks.at(2));
    EXPECT_EQ(extra.at(0).NumberOf, 2);
    EXPECT_TRUE(extra.at(0).AdditionalJoistVisible);
    EXPECT_EQ(extra.at(0).ActualLength, 3000);
    EXPECT_EQ(extra.at(1).JoistLetter, QChar('B'));
    EXPECT_EQ(extra.at(1).StartActualPoint, QPoint(0, 0));
    EXPECT_EQ(extra.at(1).EndActualPoint, QPoint(0, 3000));
    EXPECT_FALSE(extra.at(1).AdditionalJoistVisible);
    EXPECT_EQ(f.area->StartJoistBoundaryRecord[1].DesignSpanStr, "3000");

    // An ignored boundary gets none.
    f.area->StartJoistBoundaryRecord[1].IgnoreBoundary = true;
    f.layout();
    ASSERT_EQ(f.joists(true).size(), 1);
    // Letters are given out afresh in each layout with no gaps: the joist at x = 0 was B and
    // becomes A once edge 1 is ignored.
    EXPECT_EQ(f.joists(true).first().JoistLetter, QChar('A'));
    EXPECT_EQ(f.joists(true).first().StartActualPoint, QPoint(0, 0));
}

TEST(TakeOffJoistLayout, InternalSupportsAreTheSupportsTheJoistsCross)
{
    LayoutFloor f(Rectangle);
    f.defaults.DefaultApplyInternalBlocking = true;
    f.defaults.DefaultBlockingAt1800 = true;
    TSupportLines across;
    across.SearchMark = 500;
    // The support reaches 100 mm past both sides, so it crosses every joist at mid-span.
    across.Start = across.IntStart = QPoint(-100, 1500);
    across.End = across.IntEnd = QPoint(4100, 1500);
    f.walls.internal << across;
    TSupportLines gone = across;
    gone.SearchMark = 501;
    gone.LoadBearing = false;   // not a support
    f.walls.internal << gone;
    // A record whose mark matches no wall, as left over from an earlier layout. It must be
    // dropped, leaving just the record for 500.
    TInternalSupportRecord stale;
    stale.SearchMark = 77;
    f.area->StartInternalSupportRecord << stale;
    f.layout();
    ASSERT_EQ(f.area->StartInternalSupportRecord.size(), 1);
    EXPECT_EQ(f.area->StartInternalSupportRecord.first().SearchMark, 500);
    EXPECT_TRUE(f.area->StartInternalSupportRecord.first().ApplyBlocking_);
    EXPECT_TRUE(f.area->StartInternalSupportRecord.first().BlockingAt1800_);

    // A choice made on the record stays when it is laid out again.
    f.area->StartInternalSupportRecord.first().BlockingAt1800_ = false;
    f.layout();
    ASSERT_EQ(f.area->StartInternalSupportRecord.size(), 1);
    EXPECT_FALSE(f.area->StartInternalSupportRecord.first().BlockingAt1800_);
    EXPECT_TRUE(f.area->StartInternalSupportRecord.first().ApplyBlocking_);
}

TEST(TakeOffJoistLayout, ABoundaryWallNearAJoistEndIsItsBearingNotAnInternalSupport)
{
    // An L-shape: the wall under the step (edge 2) runs on across the
    // left part, 150 or 250 mm short of the left joists' ends.
    for (int reach : {150, 250}) {
        SCOPED_TRACE(reach);
        LayoutFloor f({{0, 0}, {4000, 0}, {4000, 1500}, {2000, 1500}, {2000, 1500 + reach}, {0, 1500 + reach}},
                      {2});
        // Stretches the wall of edge 2 from its own end at x = 2000 on to x = -500, so that it
        // passes under the left joists as well. The drawn and inside lines are moved together,
        // which keeps the inside face at y = 1500.
        f.walls.internal.first().Start = f.walls.internal.first().IntStart = QPoint(4000, 1500);
        f.walls.internal.first().End = f.walls.internal.first().IntEnd = QPoint(-500, 1500);
        f.layout();
        bool listed = false;
        for (const TInternalSupportRecord& r : f.area->StartInternalSupportRecord)
            listed = listed || r.SearchMark == f.marks.at(2);
        // The left joists end at 1650 or 1750. With 150 left beyond the wall it counts as part of
        // the end bearing; with 250 left it is a support in its own right and is listed.
        EXPECT_EQ(listed, reach == 250);
        // the joists under the step end on the wall
        bool onWall = false;
        for (const TJoistPointData& j : f.joists())
            onWall = onWall || (j.StartActualPoint.x() > 2000 && j.EndActualPoint.y() == 1500);
        EXPECT_TRUE(onWall);
    }
}

TEST(TakeOffJoistLayout, PitchedJoistsAreMeasuredAlongTheSlope)
{
    LayoutFloor f({{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}});
    f.area->MemberPitch_ = 30;
    f.layout();
    ASSERT_FALSE(f.joists().isEmpty());
    // round(4000 / cos 30) + round(240 tan 30) = 4619 + 139
    EXPECT_EQ(f.joists().first().ActualLength, 4758);

    f.area->MemberPitch_ = 20;
    f.layout();
    EXPECT_EQ(f.joists().first().ActualLength, 4257 + 87);

    // Upright: no slope can be worked; the plan length stands.
    f.area->MemberPitch_ = 90;
    f.layout();
    EXPECT_EQ(f.joists().first().ActualLength, 4000);
}

TEST(TakeOffJoistLayout, CostIsStockLengthTimesThePriceOfEachJoistsOwnTimber)
{
    LayoutFloor f(Rectangle);
    // Radiata Pine is priced as blocking timber: by depth.
    f.folder.write("cost.dta", "[Radiata Pine]\r\n240=10\r\n190=4\r\n");
    TJoistBoundaryRecord& side = f.area->StartJoistBoundaryRecord[1];
    // With this off the additional joist takes the timber named here; edge 3 leaves it on and is
    // priced as the area's own timber.
    side.UseCurrentMaterial = false;
    side.JBMaterial_ = "Radiata Pine";
    side.JBGrade_ = "MGP12";
    side.JBDepth = "190";
    side.JBWidth = "45";
    side.NumberOf_ = 2;
    f.area->StartJoistBoundaryRecord[3].UseCurrentMaterial = true;
    f.area->StartJoistBoundaryRecord[3].NumberOf_ = 1;
    f.layout(f.folder.file("cost.dta"));
    double expected = 0;
    int ownMaterial = 0;
    for (const TJoistPointData& j : f.area->StartJoistPointData) {
        EXPECT_GE(j.StockLength, j.ActualLength);
        EXPECT_GE(j.OrderLength, j.ActualLength);
        // Only an additional joist with a timber of its own carries a material name. An empty name
        // means the area's timber and the rate of 10.
        const bool own = j.AdditionalJoist && !j.AdditionalMaterial.isEmpty();
        ownMaterial += own;
        // Stock length is in millimetres and the rate per metre. A pair with a stock length of
        // 3000 at rate 4 would add 3 * 4 * 2 = 24.
        expected += j.StockLength / 1000.0 * (own ? 4.0 : 10.0) * j.NumberOf;
    }
    // One entry, although it stands for two joists; NumberOf brings the second into the cost.
    EXPECT_EQ(ownMaterial, 1);
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(f.area->TotalCost, expected, 1e-9);
}

TEST(TakeOffJoistLayout, DamagedAreasNeverHang)
{
    {
        SCOPED_TRACE("angles outside 0..180 fold in");
        // Directions repeat every 180 degrees, so 270, -90 and 450 all mean 90. The last two
        // values differ from 90 by less than matters and must give exactly the same joists.
        for (double angle : {270.0, -90.0, 450.0, 90.0 + 1e-12, 90.0 - 1e-9}) {
            LayoutFloor f(Rectangle);
            f.area->JoistAngle = angle;
            f.layout();
            ASSERT_EQ(f.joists().size(), 9) << angle;
            EXPECT_EQ(f.joists().first().StartActualPoint, QPoint(225, 0));
        }
        // The step along X is the spacing over the sine, which explodes as the angle nears 0 or
        // 180. Such angles have to be handled as lying along X.
        for (double angle : {1e-300, 180.0 - 1e-12}) {
            LayoutFloor f(Rectangle);
            f.area->JoistAngle = angle;
            f.layout();   // lies along X: one joist every 450 up the side
            ASSERT_FALSE(f.joists().isEmpty()) << angle;
            for (const TJoistPointData& j : f.joists())
                EXPECT_EQ(j.StartActualPoint.y(), j.EndActualPoint.y());
        }
        LayoutFloor nan(Rectangle);
        // Every ordered comparison with NaN is false, so a range check alone does not catch it.
        nan.area->JoistAngle = std::nan("");
        nan.layout();   // lies along X
        for (const TJoistPointData& j : nan.joists())
            EXPECT_EQ(j.StartActualPoint.y(), j.EndActualPoint.y());
    }
    {
        SCOPED_TRACE("no spacing: no joists");
        LayoutFloor f(Rectangle);
        f.area->Spacing = 0;
        f.layout();
        // Looks at the whole stored list, so additional joists are absent too, not only those on
        // the grid.
        EXPECT_TRUE(f.area->StartJoistPointData.isEmpty());
    }
    {
        SCOPED_TRACE("the lines over a huge box at 1 mm are bounded");
        // A damaged boundary point two thousand kilometres off: the lines
        // stop long before they reach the area at the far end.
        LayoutFloor f({{1999996000, 0}, {2000000000, 0}, {2000000000, 3000}, {1999996000, 3000}});
        // A copy, not a reference, because the append below may move the list's storage. Its
        // extents at the origin stretch the box to 2000000000 mm, which at a spacing of 1 would
        // mean two thousand million lines.
        TJoistBoundaryRecord far = f.area->StartJoistBoundaryRecord.first();
        far.StartExtent = far.EndExtent = QPoint(0, 0);
        f.area->StartJoistBoundaryRecord.append(far);
        f.area->Spacing = 1;
        f.layout();
        EXPECT_TRUE(f.joists().isEmpty());
    }
    {
        SCOPED_TRACE("a set-out point far away");
        LayoutFloor f(Rectangle);
        f.job.GetJoistData().PutSetoutPoint(1, QPoint(-1900000000, 1500));
        f.area->SelectedSetoutPoint = 1;
        f.layout();
        // The grid still lands exactly after more than four million steps: -1900000000 + 4222223 *
        // 450 = 350, and the nine lines run from 350 to 3950.
        EXPECT_EQ(f.joists().size(), 9);
    }
    {
        SCOPED_TRACE("a degenerate outline");
        LayoutFloor f({{0, 0}, {4000, 0}});
        f.layout();
        EXPECT_TRUE(f.joists().isEmpty());
    }
}

TEST(TakeOffJoistLayout, DoubledJoistsTakeTheDoubleHangerAndBothPlies)
{
    LayoutFloor f(Rectangle);
    TJoistBoundaryRecord& bottom = f.area->StartJoistBoundaryRecord[0];
    // With no bearing distance the joist end hangs on a bracket. SupplyBracket then chooses
    // between the hanger names and the texts for a bracket by others, each with a single and a
    // double form.
    bottom.BearingDistance = 0;
    bottom.SupplyBracket = true;
    bottom.JoisthangerName = "JH1";
    bottom.DoubleJoistHangerName = "JH2";
    TJoistBoundaryRecord& top = f.area->StartJoistBoundaryRecord[2];
    top.BearingDistance = 0;
    top.SupplyBracket = false;
    top.BracketByOther = "By others";
    top.DoubleBracketByOther = "Double by others";
    TAdditionalJoistInfo doubled;
    // Refers to the joist by its JoistNumber, which counts from 1, so this is the third joist, at
    // x = 1125.
    doubled.JoistNumber = 3;
    doubled.NumberOf = 2;
    f.area->StartAdditionalJoistInfo << doubled;
    f.layout();
    const QList<TJoistPointData> joists = f.joists();
    ASSERT_EQ(joists.size(), 9);
    for (const TJoistPointData& j : joists) {
        SCOPED_TRACE(j.JoistNumber);
        const bool two = j.JoistNumber == 3;
        EXPECT_EQ(j.StartBearStr, two ? "JH2" : "JH1");
        EXPECT_EQ(j.EndBearStr, two ? "Double by others" : "By others");
        // the face lines stand one or two plies of 45 apart, about the joist
        EXPECT_EQ(std::abs(j.StartActualLeftDisplayPoint.x() - j.StartActualRightDisplayPoint.x()), two ? 90 : 45);
        EXPECT_EQ(j.StartActualLeftDisplayPoint.y(), 0);
    }
    QList<int> numbers;
    for (const TJoistPointData& j : joists)
        numbers << j.PrintoutJoistNumber;
    // Joists 1 and 2 match, the doubled joist 3 matches neither neighbour, and 4 to 9 match each
    // other. The run after it takes a new number although those joists equal the first two.
    EXPECT_EQ(numbers, QList<int>({1, 1, 2, 3, 3, 3, 3, 3, 3}));
}

TEST(TakeOffJoistLayout, BearingEndsReachOntoTheWallAndAddTheirStripToTheArea)
{
    // The bottom is a wall 90 thick drawn along y = 0 with its inside face
    // at y = 90: the joists run from that face and bear fully on the wall.
    LayoutFloor f(Rectangle, {0});
    TSupportLines& wall = f.walls.internal.first();
    wall.ExtSkin = 90;
    wall.IntStart = QPoint(0, 90);
    wall.IntEnd = QPoint(4000, 90);
    f.area->StartJoistBoundaryRecord[0].BearingDistance = 2;   // full bearing
    f.layout();
    const QList<TJoistPointData> joists = f.joists();
    ASSERT_EQ(joists.size(), 9);
    for (const TJoistPointData& j : joists) {
        EXPECT_EQ(j.StartActualPoint.y(), 90);
        // The actual point stays on the inside face at y = 90, and only the display point moves
        // out by the full 90 mm of wall. The far end has no wall, so its two points agree.
        EXPECT_EQ(j.StartActualDisplayPoint, QPoint(j.StartActualPoint.x(), 0));
        EXPECT_EQ(j.EndActualDisplayPoint, j.EndActualPoint);
        EXPECT_EQ(j.StartBearStr, "Full bear onto");
    }
    // The area inside the faces plus a 90 mm strip per joist at 450 centres.
    EXPECT_NEAR(f.area->JoistArea, 4.0 * 2.91 + 9 * 90 * 450 / 1e6, 1e-9);
}
