/*
 * Checks the free functions behind the plan drawing: where lines meet, which line lies nearest a
 * point, areas, outlines, mirrored points, point texts, and how far a member's end moves to suit
 * its support. Most tests run a table of cases through one function and put the case name or input
 * in the trace, so a failure names its row. Coordinates are whole numbers, so expected values are
 * rounded where a slope or a sine comes in. Output arguments often start at a value the function
 * should replace, which shows that it wrote them. The last test alone needs a job, because it
 * looks up a support by its mark.
 */
#include "model/takeoff/TakeoffUtilities.h"

#include "model/takeoff/TTakeoffData.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace TakeoffUtilities;

// Lines are treated as endless unless the range flag is set, so two lines can meet well beyond
// their ends: the corner at (2000, 500) is 1000 past the end of the first line. Parallel lines
// have no crossing and meet only in a common end, which the shared flag can refuse for lines along
// an axis.
TEST(TakeoffUtilities, LineMatchTakesEachBranchOfTheSlopeRules)
{
    struct Case {
        const char* name;
        QPoint p1, p2, p3, p4;
        bool range, segment, shared;
        bool met;
        QPoint at;
    };
    // First row worked through: y = x and y = 100 - x give X = (100 - 0) / (1 - -1) = 50, then Y =
    // 50. In the second row the slopes are 1 and 1.00005, too close to divide by, so no meeting is
    // reported although both lines start at the origin. In the range rows X 105 is 5 past the end
    // at 100 and passes, while 111 is 11 past and fails; the segment flag takes the slack of 10
    // away.
    const Case cases[] = {
        // sloped against sloped: X = (u - m) / (d - e), Y from the rounded X
        {"crossing diagonals", {0, 0}, {100, 100}, {0, 100}, {100, 0}, false, false, false, true, {50, 50}},
        {"slopes 0.00005 apart", {0, 0}, {100000, 100000}, {0, 0}, {100000, 100005}, false, false, false, false, {}},
        {"parallel sloped sharing an end", {0, 0}, {100, 100}, {100, 100}, {200, 200}, false, false, false, true,
         {100, 100}},
        {"parallel sloped, no common end", {0, 0}, {100, 100}, {10, 60}, {110, 160}, false, false, false, false, {}},
        // an end shared in X only is no meeting point
        {"parallel sloped, X shared only", {0, 0}, {100, 100}, {0, 50}, {100, 150}, false, false, false, false, {}},
        // sloped against axis-parallel: y = m + d x on the other line
        {"sloped, second vertical", {0, 0}, {100, 50}, {40, -100}, {40, 100}, false, false, false, true, {40, 20}},
        {"sloped, second horizontal", {0, 0}, {100, 50}, {-10, 30}, {200, 30}, false, false, false, true, {60, 30}},
        {"first horizontal, sloped", {0, 30}, {200, 30}, {0, 0}, {100, 50}, false, false, false, true, {60, 30}},
        {"first vertical, sloped", {40, -100}, {40, 100}, {0, 0}, {100, 50}, false, false, false, true, {40, 20}},
        // both axis-parallel
        {"corner of lines that do not reach", {0, 500}, {1000, 500}, {2000, -100}, {2000, 100}, false, false, false,
         true, {2000, 500}},
        {"corner, first vertical", {2000, -100}, {2000, 100}, {0, 500}, {1000, 500}, false, false, false, true,
         {2000, 500}},
        {"same corner with the range flag", {0, 500}, {1000, 500}, {2000, -100}, {2000, 100}, true, false, false,
         false, {}},
        {"collinear horizontal, shared end", {0, 0}, {100, 0}, {100, 0}, {200, 0}, false, false, false, true,
         {100, 0}},
        {"collinear horizontal, shared end refused", {0, 0}, {100, 0}, {100, 0}, {200, 0}, false, false, true, false,
         {}},
        {"collinear horizontal, apart", {0, 0}, {100, 0}, {150, 0}, {200, 0}, false, false, false, false, {}},
        {"collinear vertical, shared end", {0, 0}, {0, 100}, {0, 100}, {0, 300}, false, false, false, true,
         {0, 100}},
        {"collinear vertical, shared end refused", {0, 0}, {0, 100}, {0, 100}, {0, 300}, false, false, true, false,
         {}},
        {"parallel horizontal", {0, 0}, {100, 0}, {0, 10}, {100, 10}, false, false, false, false, {}},
        // range: 10 units of slack on X, none on Y; the segment flag only with it
        {"X 5 past the range", {0, 0}, {100, 0}, {105, -50}, {105, 50}, true, false, false, true, {105, 0}},
        {"X 5 past, segments too", {0, 0}, {100, 0}, {105, -50}, {105, 50}, true, true, false, false, {}},
        {"segment flag alone", {0, 0}, {100, 0}, {105, -50}, {105, 50}, false, true, false, true, {105, 0}},
        {"X 11 past the range", {0, 0}, {100, 0}, {111, -50}, {111, 50}, true, false, false, false, {}},
        {"Y 3 past the range", {0, 0}, {100, 0}, {50, 3}, {50, 60}, true, false, false, false, {}},
        {"Y 3 past, no range flag", {0, 0}, {100, 0}, {50, 3}, {50, 60}, false, false, false, true, {50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int x = -1;
        int y = -1;
        EXPECT_EQ(LineMatch(c.p1, c.p2, c.p3, c.p4, x, y, c.range, c.segment, c.shared), c.met);
        // The point is compared only for lines that meet; for the others the table holds no
        // meaningful position.
        if (c.met) {
            EXPECT_EQ(QPoint(x, y), c.at);
        }
    }
}

// The value returned in dist ranks hits and is not a plain distance: it is the root of the squared
// fraction along the line plus the squared offset across it. For (50, 5) on a line of 100 that is
// 0.5 along and 5 across, so sqrt(0.25 + 25).
TEST(TakeoffUtilities, SearchCurrLineIsStrictAcrossAndRanksByTheFractionAndOffset)
{
    struct Case {
        const char* name;
        QPoint start, end;
        QPoint query;
        int tolerance;
        bool hit;
        double dist;
    };
    // The offset is taken along an axis, not square to the line: at 45 degrees the point (30, 35)
    // counts as 5 off, although it is about 3.5 away. The steep line is measured along Y: at Y 100
    // it has X 25, so X 30 is 5 off. A line of zero length uses the true distance, and there the
    // tolerance itself still counts as a hit: hypot(6, 8) = 10.
    const Case cases[] = {
        {"horizontal", {0, 0}, {100, 0}, {50, 5}, 10, true, std::sqrt(0.25 + 25.0)},
        {"reversed line", {100, 0}, {0, 0}, {50, 5}, 10, true, std::sqrt(0.25 + 25.0)},
        {"at the tolerance", {0, 0}, {100, 0}, {50, 10}, 10, false, 0},
        {"past the end", {0, 0}, {100, 0}, {101, 0}, 10, false, 0},
        {"at the end", {0, 0}, {100, 0}, {100, 0}, 10, true, 1.0},
        // equal extents: ranked on X
        {"45 degrees", {0, 0}, {100, 100}, {30, 35}, 10, true, std::sqrt(0.09 + 25.0)},
        {"vertical", {0, 0}, {0, 200}, {3, 50}, 10, true, std::sqrt(0.0625 + 9.0)},
        {"steep, ranked on Y", {0, 0}, {50, 200}, {30, 100}, 10, true, std::sqrt(0.25 + 25.0)},
        {"zero length, at the tolerance", {10, 10}, {10, 10}, {16, 18}, 10, true, 10.0},
        {"zero length, beyond", {10, 10}, {10, 10}, {16, 19}, 10, false, std::hypot(6.0, 9.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double dist = -1.0;
        EXPECT_EQ(SearchCurrLine(c.query.x(), c.query.y(), c.start, c.end, dist, c.tolerance), c.hit);
        // For a line of zero length the distance is written even when the point is out of reach,
        // so it is checked on a miss as well.
        if (c.hit || c.start == c.end) {
            EXPECT_NEAR(dist, c.dist, 1e-12);
        }
    }
}

TEST(TakeoffUtilities, MatchAndClosest)
{
    EXPECT_TRUE(Match({10, 10}, 10, 10, 0));
    EXPECT_FALSE(Match({10, 10}, 11, 10, 0));
    // The tolerance applies to X and Y separately and includes its limit: 5 off on both axes
    // matches, although the straight distance is about 7.07. One more in Y fails.
    EXPECT_TRUE(Match({10, 10}, 15, 5, 5));
    EXPECT_FALSE(Match({10, 10}, 15, 4, 5));

    double best = 5.0;
    // The distance is exactly 5, the same as best, and only a smaller one replaces it. Among
    // equally near points the one tried first therefore wins.
    EXPECT_FALSE(Closest({0, 0}, 3, 4, best));   // equal: the first keeps the place
    EXPECT_EQ(best, 5.0);
    EXPECT_TRUE(Closest({0, 0}, 3, 3, best));
    EXPECT_DOUBLE_EQ(best, std::sqrt(18.0));
}

// The sign tells the side: positive towards larger Y for a line along X, and towards larger X for
// a vertical one. -9999 is returned when no spacing can be found, so a caller has to test for it
// before using the result as a length.
TEST(TakeoffUtilities, FindPerpDistanceGivesTheSignedSpacing)
{
    struct Case { const char* name; QPoint p, q, a, b; int expected; };
    // The two lines need not cover the same stretch, as the vertical rows show. The diagonal row
    // gives 200 / 1.414 = 141.4, rounded to 141.
    const Case cases[] = {
        {"above", {0, 0}, {1000, 0}, {0, 300}, {1000, 300}, 300},
        {"below", {0, 0}, {1000, 0}, {0, -300}, {1000, -300}, -300},
        {"right of a vertical", {0, 0}, {0, 1000}, {450, -20}, {450, 900}, 450},
        {"left of a vertical", {0, 0}, {0, 1000}, {-450, -20}, {-450, 900}, -450},
        // y = x + 200 from the line y = x through the origin: 200 / sqrt(2)
        {"diagonal", {0, 0}, {100, 100}, {0, 200}, {200, 400}, int(std::lround(200 / std::numbers::sqrt2))},
        {"square to PQ, never met", {0, 0}, {1000, 0}, {500, -100}, {500, 100}, -9999},
        {"P and Q the same", {0, 0}, {0, 0}, {0, 300}, {1000, 300}, -9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindPerpDistance(c.p, c.q, c.a, c.b), c.expected);
    }
}

TEST(TakeoffUtilities, MirrorCurrentPointReflectsInTheGivenLine)
{
    QPoint r;
    // True mirrors in a horizontal line, so Y changes: 2 * 500 - 300 = 700. False mirrors in a
    // vertical one, so X changes: 2 * 500 - 100 = 900.
    MirrorCurrentPoint({100, 300}, 500, true, r);
    EXPECT_EQ(r, QPoint(100, 700));
    MirrorCurrentPoint({100, 300}, 500, false, r);
    EXPECT_EQ(r, QPoint(900, 300));
    MirrorCurrentPoint({-40, 300}, 0, false, r);
    EXPECT_EQ(r, QPoint(40, 300));
}

TEST(TakeoffUtilities, PointListsAndTexts)
{
    const QStringList list = {"10 20", " -5  7 ", "abc 3"};
    struct Case { int index; QPoint expected; };
    // Extra spaces are skipped, and a part that is no number reads as 0 while the other part is
    // kept. An index outside the list gives (0, 0) instead of leaving the point as it was, so a
    // caller cannot tell it from a real point at the origin.
    const Case cases[] = {{0, {10, 20}}, {1, {-5, 7}}, {2, {0, 3}}, {-1, {0, 0}}, {3, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QPoint p(99, 99);
        GetPointfromList(list, c.index, p);
        EXPECT_EQ(p, c.expected);
    }
    EXPECT_EQ(PointToString({-12, 40}), "-12 40");
    // Spaces are replaced one for one, so a double space becomes two tildes and survives the way
    // back.
    EXPECT_EQ(AddSpaceCharacters("a b  c"), "a~b~~c");
    EXPECT_EQ(StripSpaceCharacters("a~b~~c"), "a b  c");
    EXPECT_EQ(StripSpaceCharacters("plain"), "plain");
}

// Points are in millimetres, so the sum is divided by a million: 1000 x 2000 gives 2,000,000 and
// thus 2. The direction of the outline does not matter, since the clockwise row is positive too,
// and the last point is joined to the first without being repeated.
TEST(TakeoffUtilities, CalculateAreaIsTheShoelaceAreaInSquareMetres)
{
    struct Case { const char* name; QStringList points; double expected; };
    const Case cases[] = {
        {"1000 x 2000", {"0 0", "1000 0", "1000 2000", "0 2000"}, 1.0 * 2.0},
        {"same, far from the origin", {"-5000 -7000", "-4000 -7000", "-4000 -5000", "-5000 -5000"}, 2.0},
        {"clockwise", {"0 0", "0 2000", "1000 2000", "1000 0"}, 2.0},
        {"right triangle 3 x 4 m", {"0 0", "3000 0", "0 4000"}, 3.0 * 4.0 / 2.0},
        {"L shape", {"0 0", "2000 0", "2000 1000", "1000 1000", "1000 2000", "0 2000"}, 4.0 - 1.0},
        {"empty", {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double area = -1;
        CalculateArea(area, c.points);
        EXPECT_NEAR(area, c.expected, 1e-12);
    }
}

TEST(TakeoffUtilities, LineInJoistAreaFindsPointsInsideAndCrossings)
{
    const QStringList square = {"0 0", "1000 0", "1000 1000", "0 1000"};
    struct Case { const char* name; QStringList service; bool expected; };
    // A service counts when one of its segments ends in the area, crosses it or just touches it.
    // "passes through" has both points outside and is found by its crossings; "on an edge" merely
    // reaches the corner (0, 0). A lone point makes no segment, so it is not found even in the
    // middle of the square.
    const Case cases[] = {
        {"end inside", {"-500 500", "500 500"}, true},
        {"passes through", {"-500 500", "1500 500"}, true},
        {"on an edge", {"-500 0", "0 0"}, true},
        {"outside", {"-500 -500", "-100 1500"}, false},
        {"one point only", {"500 500"}, false},
        {"third segment enters", {"-500 -500", "-500 -400", "-400 -400", "500 500"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineInJoistArea(c.service, square), c.expected);
    }
}

TEST(TakeoffUtilities, PointInPolygonUsesNonZeroWindingWithoutAPointLimit)
{
    // a pentagram drawn in one stroke: its centre is wound twice and is
    // inside by the non-zero rule (even-odd would leave it out)
    const QList<QPoint> star = {{0, 1000}, {588, -809}, {-951, 309}, {951, 309}, {-588, -809}};
    EXPECT_TRUE(PointInPolygon(star, {0, 0}));
    EXPECT_FALSE(PointInPolygon(star, {2000, 0}));

    // A thousand points show that long outlines are read to the end. (9000, 9000) lies inside the
    // square around the circle but about 12728 from its centre, so a check on extents alone would
    // get it wrong.
    QList<QPoint> circle;
    for (int i = 0; i < 1000; ++i) {
        const double a = 2 * std::numbers::pi * i / 1000;
        circle.append(QPoint(int(std::lround(10000 * std::cos(a))), int(std::lround(10000 * std::sin(a)))));
    }
    EXPECT_TRUE(PointInPolygon(circle, {9000, 0}));
    EXPECT_TRUE(PointInPolygon(circle, {10000, 0}));   // a vertex
    EXPECT_FALSE(PointInPolygon(circle, {9000, 9000}));
}

TEST(TakeoffUtilities, SetColorAvoidsTheBackground)
{
    struct Case { TColor colour, background, expected; };
    // A colour that differs from the background is kept. On a clash black turns white, and white
    // or green turns black.
    const Case cases[] = {
        {0x0000FF, 0xFFFFFF, 0x0000FF},
        {0x000000, 0x000000, 0xFFFFFF},
        {0xFFFFFF, 0xFFFFFF, 0x000000},
        {0x00FF00, 0x00FF00, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(SetColor(c.colour, c.background), c.expected);
    }
}

// P1 is the end that moves, along the line from P2. A positive distance lengthens the member and a
// negative one shortens it: -250 puts the end at X 1250, 300 puts it at X 700.
TEST(TakeoffUtilities, StretchToSupportMovesTheEndByTheBearingOverTheSineOfTheCrossing)
{
    // member along +X from P1 (1000, 500); a brick-veneer wall 110 / 50 / 90
    const QPoint p1(1000, 500);
    const QPoint p2(5000, 500);
    const SupportWidths wall{90, 50, 110};
    const double s60 = std::sin(60 * std::numbers::pi / 180);
    struct Case {
        const char* name;
        QPoint a, b;
        int mark, type, overhang;
        bool apply, outside, extend;
        int dist;
    };
    // The support at X 800 lies 200 beyond P1, so the member falls short of it. Full bearing then
    // adds the 90 to the overhang, 300 + 90 = 390, and reaching the outside face adds 110 + 50
    // more, 550. The support that starts at Y 600 misses the member at Y 500 by 100, so it has an
    // effect only when extended. The skewed support passes through P1, where 300 / sin 60 = 346.4
    // rounds to 346.
    const Case cases[] = {
        {"no bearing mark", {1000, 0}, {1000, 1000}, 0, 0, 0, false, false, false, 0},
        {"butts in: inside by the wall", {1000, 0}, {1000, 1000}, 7, 0, 300, true, false, false, -(110 + 50 + 90)},
        {"butts in, short of the wall", {800, 0}, {800, 1000}, 7, 0, 300, true, false, false, 0},
        {"half bearing across", {1000, 0}, {1000, 1000}, 7, 1, 0, false, false, false, -(90 / 2)},
        {"half bearing, short", {800, 0}, {800, 1000}, 7, 1, 0, false, false, false, 90 / 2},
        {"full bearing with overhang", {1000, 0}, {1000, 1000}, 7, 2, 300, true, false, false, 300},
        {"full bearing, overhang not applied", {1000, 0}, {1000, 1000}, 7, 2, 300, false, false, false, 0},
        {"full bearing, short", {800, 0}, {800, 1000}, 7, 2, 300, true, false, false, 300 + 90},
        {"full bearing, short, to outside face", {800, 0}, {800, 1000}, 7, 2, 300, true, true, false,
         300 + 90 + 110 + 50},
        {"support extended 500 to reach", {1000, 600}, {1000, 1000}, 7, 0, 0, false, false, true, -250},
        {"not extended", {1000, 600}, {1000, 1000}, 7, 0, 0, false, false, false, 0},
        // a support at 60 degrees: the bearing along the member is D / sin 60
        {"skewed support", {500, -366}, {1500, 1366}, 7, 2, 300, true, false, false,
         int(std::lround(300 / s60))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int dist = -1;
        QPoint end;
        stretchToSupport(p1, p2, c.a, c.b, c.mark, c.type, c.overhang, c.apply, c.outside, c.extend, 0.0, wall,
                         dist, end);
        EXPECT_EQ(dist, c.dist);
        EXPECT_EQ(end, QPoint(1000 - c.dist, 500));   // moved away from P2 by dist
    }
    // a support along the member: no sine, the end stays
    int dist = 0;
    QPoint end;
    // The sine of the crossing is 0 here and cannot be divided by. The point stays at P1, yet the
    // distance still comes back as the plain overhang of 300, so the two outputs do not agree in
    // this case.
    stretchToSupport(p1, p2, {0, 500}, {9000, 500}, 7, 2, 300, true, false, false, 0.0, wall, dist, end);
    EXPECT_EQ(end, p1);
    EXPECT_EQ(dist, 300);
}

TEST(TakeoffUtilities, ServiceOutlinesRunHalfTheWidthEitherSideAndJoinAtBends)
{
    struct Case {
        const char* name;
        QStringList centre;
        int half;
        QStringList left, right;
    };
    // A single run along +X has its left outline at the smaller Y, and one along +Y has it at the
    // smaller X. After a bend the first leg decides instead: in the L the second leg runs along
    // +Y, but its left outline is at X 1050, where it continues the line from Y -50. A corner lies
    // where the two shifted sides meet, hence (1050, -50) and (950, 50).
    const Case cases[] = {
        {"straight", {"0 0", "1000 0"}, 50, {"0 -50", "1000 -50"}, {"0 50", "1000 50"}},
        {"vertical", {"0 0", "0 1000"}, 50, {"-50 0", "-50 1000"}, {"50 0", "50 1000"}},
        // normal (-1, 1) / sqrt 2 times 100: (-71, 71) after rounding
        {"diagonal", {"0 0", "1000 1000"}, 100, {"71 -71", "1071 929"}, {"-71 71", "929 1071"}},
        // at the bend the sides cross over and change, so each outline keeps its side
        {"L bend", {"0 0", "1000 0", "1000 1000"}, 50, {"0 -50", "1050 -50", "1050 1000"},
         {"0 50", "950 50", "950 1000"}},
        {"U bend", {"0 0", "1000 0", "1000 1000", "0 1000"}, 50,
         {"0 -50", "1050 -50", "1050 1050", "0 1050"}, {"0 50", "950 50", "950 950", "0 950"}},
        {"straight on", {"0 0", "500 0", "1000 0"}, 50, {"0 -50", "500 -50", "1000 -50"},
         {"0 50", "500 50", "1000 50"}},
        {"no width", {"0 0", "1000 0"}, 0, {}, {}},
        {"one point", {"0 0"}, 50, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old entry has to be gone afterwards, also when there is no width or just one point
        // and nothing is drawn.
        QStringList left{"old"};
        QStringList right{"old"};
        CalculateServiceLeftAndRight(c.centre, left, right, c.half);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST(TakeoffUtilities, StretchCurrentPointTakesTheWidthOfThePostItBearsOn)
{
    TTakeoffData job;
    const int post = job.AddPostsData({1000, 500}, "P1", -1, 1, "", "", 112, 140);
    int dist = 0;
    QPoint end;
    // half bearing across the post: in by half its width, 140 / 2
    StretchCurrentPoint(mct_Australia, {1000, 500}, {5000, 500}, {1000, 0}, {1000, 1000}, post, 1, 0, false, false,
                        false, 0.0, 1, QString(), job, dist, end);
    EXPECT_EQ(dist, -70);
    EXPECT_EQ(end, QPoint(1070, 500));
    // a mark nobody holds has no width
    StretchCurrentPoint(mct_Australia, {1000, 500}, {5000, 500}, {1000, 0}, {1000, 1000}, 99, 0, 0, false, false,
                        false, 0.0, 1, QString(), job, dist, end);
    EXPECT_EQ(dist, 0);
    EXPECT_EQ(end, QPoint(1000, 500));
}
