#include "core/maths/KelvraCompMath.h"

#include "core/maths/KelvraCommonMathFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

using namespace KelvraCompMath;

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

TEST(TruncRealRoundReal, GoThroughOneDecimalAndGiveZeroOutOfRange)
{
    struct Case { double value; int trunc; int round; };
    const Case cases[] = {
        {2.96, 3, 3}, {2.94, 2, 3}, {-2.96, -3, -3}, {3e9, 0, 0}, {2.5, 2, 3}, {2.45, 2, 3}, {2.44, 2, 2},
        {-2.5, -2, -3}, {-2.4, -2, -2}, {-0.7, 0, -1}, {1.45, 1, 2}, {0.45, 0, 1}, {0.44, 0, 0}, {0.05, 0, 0}, {0.0, 0, 0},
        {-2147483648.0, 0, 0}, {2147483648.0, 0, 0}, {2147483647.0, 2147483647, 2147483647},
        {-2147483647.0, -2147483647, -2147483647}, {2147483647.5, 2147483647, 0}, {2147483646.96, 2147483647, 2147483647},
        {-2147483647.6, -2147483647, INT32_MIN}, {Nan, 0, 0}, {Inf, 0, 0}, {-Inf, 0, 0}, {1e-300, 0, 0},
        {99.95, 100, 100}, {-99.95, -100, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        EXPECT_EQ(TruncReal(c.value), c.trunc);
        EXPECT_EQ(RoundReal(c.value), c.round);
    }
}

namespace {

// TruncReal / RoundReal worked out on the decimal text: 15 significant
// digits, then one decimal with halves away from zero.
std::pair<int, int> byText(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    // digits d0 d1 ... d14 stand for d0.d1...d14 * 10^exponent; pad so the
    // integer part and two decimals exist
    const int integerDigits = exponent + 1;
    std::string padded = integerDigits > 0 ? digits : std::string(size_t(1 - integerDigits), '0') + digits;
    const size_t point = size_t(std::max(integerDigits, 1));
    padded.resize(std::max(padded.size(), point + 2), '0');
    long long tenths = std::stoll(padded.substr(0, point + 1));
    if (padded[point + 1] >= '5')
        ++tenths;
    long long trunc = tenths / 10;
    long long round = trunc + (tenths % 10 >= 5 ? 1 : 0);
    if (value < 0) {
        trunc = -trunc;
        round = -round;
    }
    return {int(trunc), int(round)};
}

} // namespace

TEST(TruncRealRoundReal, AgreeWithTheDecimalTextNearTiesAndElsewhere)
{
    std::mt19937_64 random(1);
    std::uniform_int_distribution<int> hundredths(-2000000, 2000000);
    std::uniform_real_distribution<double> spread(-1e9, 1e9);
    std::uniform_int_distribution<int> ulps(-3, 3);
    for (int i = 0; i < 200000; ++i) {
        // x.x5 and its neighbours a few units in the last place away, then anything
        double value = (hundredths(random) * 10 + 5) / 100.0;
        const int steps = ulps(random);
        for (int k = 0; k < std::abs(steps); ++k)
            value = std::nextafter(value, steps > 0 ? 1e300 : -1e300);
        if (i % 2)
            value = spread(random);
        const auto [trunc, round] = byText(value);
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << value);
        ASSERT_EQ(TruncReal(value), trunc);
        ASSERT_EQ(RoundReal(value), round);
    }
}

TEST(NumberRoutines, MinMaxAndTheGoverningAction)
{
    EXPECT_EQ(imax(3, -4), 3);
    EXPECT_EQ(imin(3, -4), -4);
    EXPECT_EQ(rmax(-1.5, -2.5), -1.5);
    EXPECT_EQ(rmin(-1.5, -2.5), -2.5);
    EXPECT_EQ(KelvraCommonMathFunctions::RealMax(1.0, 2.0), 2.0);

    struct Case { double x1; double x2; int flag; double expected; };
    const Case cases[] = {
        {3, 4, 0, 7},   // acting the same way, the sum governs
        {3, -4, 0, -4}, // opposed, the larger action governs over the smaller sum
        {3, -4, 1, 3},  // with the flag the smaller action competes with the sum
        {-5, 2, 1, -3}, // ... and loses to a larger sum
        {-5, 5, 1, -5}, // equal magnitudes: x1 first
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2 << " " << c.flag);
        EXPECT_EQ(MaxAtPt(c.x1, c.x2, c.flag), c.expected);
    }

    EXPECT_TRUE(NearEnough(10, 13, 3));
    EXPECT_TRUE(NearEnough(10, 13, -3));
    EXPECT_FALSE(NearEnough(10, 13.01, 3));
    EXPECT_EQ(Interpolate(0, 10, 5, 100, 200), 150);
    EXPECT_EQ(Interpolate(2, 2, 5, 100, 200), 100);
}

TEST(Pow, HandlesNonPositiveBasesByRepeatedMultiplication)
{
    struct Case { double base; double exponent; double expected; double common; };
    const Case cases[] = {
        {-2, 3, -8, -8}, {0, 5, 0, 0}, {-3, 0, -3, -3}, {-3, 1, -3, -3},
        {-2, 2.96, -8, 4}, // TruncReal makes 2.96 whole as 3; the second unit truncates to 2
        {-2, 1e10, 0, -2}, // exponent outside the 32-bit range: TruncReal 0 vs 0 as well -> base
        {-1, 1000001, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << "^" << c.exponent);
        if (c.exponent == 1e10) {
            EXPECT_EQ(KelvraCompMath::pow(c.base, c.exponent), c.base);
            EXPECT_EQ(KelvraCommonMathFunctions::pow(c.base, c.exponent), c.base);
            continue;
        }
        EXPECT_EQ(KelvraCompMath::pow(c.base, c.exponent), c.expected);
        EXPECT_EQ(KelvraCommonMathFunctions::pow(c.base, c.exponent), c.common);
    }
    EXPECT_NEAR(KelvraCompMath::pow(2, 10), 1024, 1024 * 1e-12);
    EXPECT_NEAR(KelvraCompMath::pow(9, 0.5), 3, 3e-12);
    EXPECT_NEAR(KelvraCommonMathFunctions::pow(2, -1), 0.5, 1e-12);
}

TEST(Angles, ExactAtMultiplesOfNinety)
{
    struct Case { double angle; double cos; double sin; double tan; };
    const Case cases[] = {
        {0, 1, 0, 0}, {90, 0, 1, 0}, {180, -1, 0, 0}, {270, 0, -1, 0}, {-90, 0, -1, 0}, {-180, -1, 0, 0},
        {-270, 0, 1, 0}, {360, 1, 0, 0}, {450, 0, 1, 0}, {-450, 0, -1, 0}, {720, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(DCos(c.angle), c.cos);
        EXPECT_EQ(DSin(c.angle), c.sin);
        EXPECT_EQ(DTan(c.angle), c.tan);
    }
    EXPECT_NEAR(DTan(45), 1.0, 1e-12);
    EXPECT_NEAR(DCos(60), 0.5, 1e-12);
    EXPECT_NEAR(DSin(-30), -0.5, 1e-12);
    EXPECT_NEAR(KelvraCompMath::tan(30), 1 / std::sqrt(3.0), 1e-12);
    EXPECT_GT(std::fabs(KelvraCompMath::tan(90)), 1e15); // no special case
}

TEST(Angles, DirectionsOfVectors)
{
    struct Case { double dy; double dx; double degrees; };
    const Case cases[] = {
        {1, 0, 90}, {-1, 0, 270}, {0, -5, 180}, {0, 0, 0}, {0, 5, 0}, {-1, 1, 315}, {1, 1, 45}, {1, -1, 135},
        {-1, -1, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dy << " " << c.dx);
        EXPECT_NEAR(DArcTan(c.dy, c.dx), c.degrees, 1e-12);
    }
    const double pi = std::numbers::pi;
    struct AtanCase { int y; int x; double radians; };
    const AtanCase atans[] = {
        {0, 0, pi / 2}, {5, 0, pi / 2}, {-5, 0, -pi / 2}, {0, 3, 0}, {0, -3, pi}, {1, 1, pi / 4},
        {1, -1, 3 * pi / 4}, {-1, -1, -3 * pi / 4}, {-1, 1, -pi / 4},
    };
    for (const AtanCase& c : atans) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.x);
        EXPECT_NEAR(Atan(c.y, c.x), c.radians, 1e-12);
    }
    // the line angle runs from p2 to p1; folding drops the orientation
    EXPECT_EQ(GetLineAngle(QPoint(0, -10), QPoint(0, 0), false), 270);
    EXPECT_EQ(GetLineAngle(QPoint(0, -10), QPoint(0, 0), true), 90);
    EXPECT_EQ(GetLineAngle(QPoint(-10, 0), QPoint(0, 0), true), 0);
    EXPECT_NEAR(GetLineAngle(QPoint(0, 0), QPoint(10, 10), true), 45, 1e-12);
    EXPECT_EQ(GetLineAngle(QPoint(INT32_MIN, 0), QPoint(INT32_MAX, 0), false), 180); // no overflow
}

TEST(LineEquations, FlagsSlopeAndIntercept)
{
    bool h, v, p;
    double m, c;
    SolveLineEquations(QPoint(1, 2), QPoint(1, 2), h, v, p, m, c);
    EXPECT_TRUE(p);
    EXPECT_FALSE(h);
    EXPECT_FALSE(v);
    SolveLineEquations(QPoint(0, 5), QPoint(9, 5), h, v, p, m, c);
    EXPECT_TRUE(h);
    EXPECT_FALSE(v || p);
    EXPECT_EQ(m, 0);
    SolveLineEquations(QPoint(0, 1), QPoint(2, 5), h, v, p, m, c);
    EXPECT_FALSE(h || v || p);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(c, 1);
}

TEST(Intersections, OfTwoLines)
{
    struct Case { QPoint a1, a2, b1, b2; bool found; QPoint point; };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false, {0, 0}},
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, true, {15, 0}},   // apart: middle of the closest ends
        {{0, 0}, {10, 0}, {25, 0}, {12, 0}, true, {11, 0}},   // gap 2 between 10 and 12
        {{0, 0}, {10, 0}, {5, 0}, {30, 0}, true, {10, 0}},    // overlapping: an end inside the other
        {{0, 0}, {10, 0}, {10, 0}, {30, 0}, true, {10, 0}},   // a shared end
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {{3, 0}, {3, 10}, {3, 20}, {3, 30}, true, {3, 15}},   // both vertical
        {{3, 0}, {3, 10}, {4, 20}, {4, 30}, false, {0, 0}},
        {{5, -5}, {5, 5}, {0, 0}, {10, 0}, true, {5, 0}},     // vertical and horizontal
        {{2, 2}, {2, 2}, {2, 2}, {2, 2}, true, {2, 2}},       // two points
        {{2, 2}, {2, 2}, {3, 2}, {3, 2}, false, {0, 0}},
        {{4, 4}, {4, 4}, {0, 0}, {10, 10}, true, {4, 4}},     // a point on a sloped line
        {{4, 9}, {4, 9}, {0, 0}, {10, 10}, false, {0, 0}},
        {{0, 0}, {10, 10}, {6, 7}, {6, 7}, true, {6, 7}},     // within 3 of the line at y = 7
        {{0, 3}, {10, 3}, {0, 0}, {10, 10}, true, {3, 3}},    // horizontal and sloped
        {{0, 0}, {10, 10}, {7, -5}, {7, 5}, true, {7, 7}},    // sloped and vertical
        {{0, 0}, {10, 10}, {10, 10}, {20, 20}, true, {10, 10}}, // one line, a shared end
        {{0, 0}, {10, 10}, {0, 1}, {10, 11}, false, {0, 0}},  // parallel
        // sloped lines crossing off the whole units, on or near y = 0: the
        // rounded point is off line b by the rounding, and is still found
        {{0, -5}, {5, 5}, {0, 5}, {5, -5}, true, {3, 0}},      // cross at (2.5, 0)
        {{0, 5}, {-5, -5}, {0, -5}, {-5, 5}, true, {-3, 0}},   // cross at (-2.5, 0)
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}, true, {1, 1}},        // cross at (0.5, 0.5)
        {{0, -1}, {2, 3}, {0, 3}, {4, -5}, true, {1, 1}},      // cross at (1, 1), whole units
        {{-10, 1}, {10, -1}, {-10, -1}, {10, 1}, true, {0, 0}}, // shallow lines through the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1.x() << "," << c.a1.y() << " " << c.a2.x() << "," << c.a2.y() << " / "
                                        << c.b1.x() << "," << c.b1.y() << " " << c.b2.x() << "," << c.b2.y());
        QPoint point(99, 99);
        EXPECT_EQ(FindLineIntersectPoint(c.a1, c.a2, c.b1, c.b2, point), c.found);
        EXPECT_EQ(point, c.point);
    }
}

TEST(Intersections, CollinearSlopedSegmentsWithoutSharedEndsMeetOnTheLine)
{
    // the first line's intercept (0, 10) is not on either segment
    QPoint point;
    ASSERT_TRUE(FindLineIntersectPoint(QPoint(2, 12), QPoint(8, 18), QPoint(5, 15), QPoint(20, 30), point));
    EXPECT_EQ(point, QPoint(8, 18));
    ASSERT_TRUE(FindLineIntersectPoint(QPoint(2, 12), QPoint(4, 14), QPoint(8, 18), QPoint(20, 30), point));
    EXPECT_EQ(point, QPoint(6, 16));
}

TEST(Intersections, CommonPointOnlyWithinBothSegments)
{
    QPoint point;
    EXPECT_FALSE(FindLineCommonPoint(QPoint(0, 0), QPoint(10, 0), QPoint(20, -5), QPoint(20, 5), 2, point));
    EXPECT_TRUE(FindLineCommonPoint(QPoint(0, 0), QPoint(10, 0), QPoint(20, -5), QPoint(20, 5), 10, point));
    EXPECT_EQ(point, QPoint(20, 0));
    EXPECT_TRUE(FindLineCommonPoint(QPoint(0, 0), QPoint(10, 10), QPoint(0, 10), QPoint(10, 0), 0, point));
    EXPECT_EQ(point, QPoint(5, 5));
}

TEST(PointGeometry, StretchRotateDistance)
{
    EXPECT_EQ(StretchPoint(QPoint(10, 0), QPoint(0, 0), 5), QPoint(15, 0));
    EXPECT_EQ(StretchPoint(QPoint(0, -10), QPoint(0, 0), 5), QPoint(0, -15));
    EXPECT_EQ(StretchPoint(QPoint(10, 10), QPoint(0, 0), 10), QPoint(17, 17)); // 7.07 each way
    EXPECT_EQ(StretchPoint(QPoint(10, 0), QPoint(0, 0), -3), QPoint(7, 0));

    struct Case { QPoint p; QPoint centre; int angle; QPoint expected; };
    const Case cases[] = {
        {{10, 0}, {0, 0}, 90, {0, -10}}, {{10, 0}, {0, 0}, -90, {0, 10}}, {{10, 0}, {0, 0}, 180, {-10, 0}},
        {{10, 0}, {0, 0}, 0, {10, 0}}, {{15, 5}, {5, 5}, 90, {5, -5}}, {{0, 10}, {0, 0}, 45, {7, 7}},
        {{10, 0}, {0, 0}, 450, {0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x() << "," << c.p.y() << " by " << c.angle);
        QPoint p = c.p;
        RotatePoint(p, c.centre, c.angle);
        EXPECT_EQ(p, c.expected);
    }
    EXPECT_EQ(FindDistanceBetweenPoints(QPoint(0, 0), QPoint(3, 4)), 5);
    EXPECT_NEAR(FindDistanceBetweenPoints(QPoint(INT32_MIN, INT32_MIN), QPoint(INT32_MAX, INT32_MAX)),
                std::sqrt(2.0) * 4294967295.0, 1e-6);
    EXPECT_TRUE(PointsSame(QPoint(1, 2), QPoint(1, 2)));
    EXPECT_FALSE(PointsSame(QPoint(1, 2), QPoint(2, 1)));
}

TEST(PointGeometry, HalfEvenRoundingOfTheOlderBuild)
{
    // y = 1 meets the line (0,0)-(5,2) at x = 2.5
    QPoint point;
    ASSERT_TRUE(HalfEvenRounding::FindLineIntersectPoint(QPoint(0, 1), QPoint(10, 1), QPoint(0, 0), QPoint(5, 2), point));
    EXPECT_EQ(point, QPoint(2, 1));
    ASSERT_TRUE(FindLineIntersectPoint(QPoint(0, 1), QPoint(10, 1), QPoint(0, 0), QPoint(5, 2), point));
    EXPECT_EQ(point, QPoint(3, 1));
    // y = 3 meets it at x = 7.5
    ASSERT_TRUE(HalfEvenRounding::FindLineCommonPoint(QPoint(0, 3), QPoint(10, 3), QPoint(0, 0), QPoint(10, 4), 0, point));
    EXPECT_EQ(point, QPoint(8, 3));

    QPoint rotated(10, 0);
    HalfEvenRounding::RotatePoint(rotated, QPoint(0, 0), 90);
    EXPECT_EQ(rotated, QPoint(0, -10));
    EXPECT_EQ(HalfEvenRounding::StretchPoint(QPoint(10, 0), QPoint(0, 0), 5), QPoint(15, 0));
}

TEST(PointGeometry, PointAlongLine)
{
    struct Case { QPoint a, b, p; int tolerance; bool on; double offX; double offY; };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {50, 3}, 5, true, 0, -3},
        {{0, 0}, {100, 0}, {110, 0}, 5, false, 0, 0},
        {{0, 0}, {100, 0}, {103, 0}, 5, true, 3, 0},
        {{100, 0}, {0, 0}, {-2, 1}, 5, true, -2, -1},
        {{0, 0}, {1, 100}, {3, 50}, 5, true, -3, 0},    // steep: snapped to vertical
        {{0, 0}, {0, 100}, {2, 104}, 5, true, -2, 4},
        {{0, 0}, {0, 100}, {2, 106}, 5, false, 0, 0},
        {{0, 0}, {100, 2}, {50, -4}, 5, true, 0, 4},    // flat: snapped to horizontal
        {{0, 0}, {100, 100}, {50, 52}, 5, true, 2, -2},
        {{0, 0}, {100, 100}, {50, 60}, 5, false, 0, 0},
        {{5, 5}, {5, 5}, {5, 5}, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x() << "," << c.a.y() << "-" << c.b.x() << "," << c.b.y() << " p "
                                        << c.p.x() << "," << c.p.y());
        double offX = 99, offY = 99;
        EXPECT_EQ(PointAlongLine(c.a, c.b, c.p, c.tolerance, offX, offY), c.on);
        EXPECT_NEAR(offX, c.offX, 1e-9);
        EXPECT_NEAR(offY, c.offY, 1e-9);
    }
}
