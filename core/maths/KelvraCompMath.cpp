#include "core/maths/KelvraCompMath.h"

#include "core/maths/RealToInt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DegToRad = Pi / 180.0;

// The value in tenths as its text with 15 significant digits and one
// decimal shows it (halves away from zero). Only called for |value| < 2^31.
std::int64_t tenthsOf(double value)
{
    // Away from a tie in the hundredths the text and the binary value round
    // alike; the margin covers the product's error and the 15-digit rounding.
    const double scaled = std::fabs(value) * 10.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > 1e-9 + scaled * 1e-13) {
        const auto tenths = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
        return value < 0 ? -tenths : tenths;
    }

    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    // d.dddddddddddddde[+-]x
    const char* p = buf;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    std::int64_t mantissa = 0;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            mantissa = mantissa * 10 + (*p - '0');
    }
    int exponent = 0;
    if (p < res.ptr)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
    // value = mantissa * 10^(exponent - 14), so tenths = mantissa * 10^(exponent - 13);
    // below 2^31 the exponent is at most 9, so this is always a division
    const int digitsToDrop = 13 - exponent;
    if (digitsToDrop > 18)
        return 0;
    std::int64_t divisor = 1;
    for (int i = 0; i < digitsToDrop; ++i)
        divisor *= 10;
    std::int64_t tenths = mantissa / divisor;
    if (2 * (mantissa % divisor) >= divisor)
        ++tenths;
    return negative ? -tenths : tenths;
}

bool inTruncRange(double value)
{
    return value < 2147483648.0 && value > -2147483648.0; // NaN fails
}

using Rounder = int (*)(double);

int evenRound(double value)
{
    return RealToInt::roundHalfEvenToInt(value);
}

// a + b for coordinates; 0 when the sum leaves the 32-bit range
int addCoordinate(int a, int b)
{
    const std::int64_t sum = std::int64_t(a) + b;
    return (sum < INT32_MIN || sum > INT32_MAX) ? 0 : static_cast<int>(sum);
}

struct Line
{
    bool horizontal = false;
    bool vertical = false;
    bool point = false;
    double slope = 0.0;
    double intercept = 0.0;
};

Line solve(const QPoint& p, const QPoint& q)
{
    Line l;
    KelvraCompMath::SolveLineEquations(p, q, l.horizontal, l.vertical, l.point, l.slope, l.intercept);
    return l;
}

// the common coordinate of two collinear segments along their shared axis:
// a shared end, an end lying within the other segment, or else the middle of
// the closest pair of ends
int commonCoordinate(int a1, int a2, int b1, int b2)
{
    if (a1 == b1 || a1 == b2)
        return a1;
    if (a2 == b1 || a2 == b2)
        return a2;
    const auto within = [](int v, int e1, int e2) { return v >= std::min(e1, e2) && v <= std::max(e1, e2); };
    if (within(a1, b1, b2))
        return a1;
    if (within(a2, b1, b2))
        return a2;
    if (within(b1, a1, a2))
        return b1;
    if (within(b2, a1, a2))
        return b2;
    const int pairs[4][2] = {{a1, b1}, {a1, b2}, {a2, b1}, {a2, b2}};
    int best = 0;
    std::int64_t bestGap = std::llabs(std::int64_t(pairs[0][0]) - pairs[0][1]);
    for (int i = 1; i < 4; ++i) {
        const std::int64_t gap = std::llabs(std::int64_t(pairs[i][0]) - pairs[i][1]);
        if (gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return static_cast<int>(std::min<std::int64_t>(pairs[best][0], pairs[best][1]) + bestGap / 2);
}

bool intersect(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, QPoint& point,
               Rounder round)
{
    point = QPoint(0, 0);
    const Line a = solve(a1, a2);
    const Line b = solve(b1, b2);
    const auto xAtY = [round](const Line& l, double y) { return round((y - l.intercept) / l.slope); };
    const auto yAtX = [round](const Line& l, double x) { return round(x * l.slope + l.intercept); };

    if (a.horizontal && b.horizontal) {
        if (a1.y() != b1.y())
            return false;
        point = QPoint(commonCoordinate(a1.x(), a2.x(), b1.x(), b2.x()), b1.y());
        return true;
    }
    if (a.vertical && b.vertical) {
        if (a1.x() != b1.x())
            return false;
        point = QPoint(b1.x(), commonCoordinate(a1.y(), a2.y(), b1.y(), b2.y()));
        return true;
    }
    if (a.horizontal && b.vertical) {
        point = QPoint(b1.x(), a1.y());
        return true;
    }
    if (a.vertical && b.horizontal) {
        point = QPoint(a1.x(), b1.y());
        return true;
    }
    if (a.point && b.point) {
        if (a1 != b1)
            return false;
        point = a1;
        return true;
    }
    const auto onLine = [&](const QPoint& p, const Line& l, const QPoint& l1) {
        if (l.horizontal)
            return p.y() == l1.y();
        if (l.vertical)
            return p.x() == l1.x();
        return KelvraCompMath::NearEnough(xAtY(l, p.y()), p.x(), 3);
    };
    if (a.point) {
        if (!onLine(a1, b, b1))
            return false;
        point = a1;
        return true;
    }
    if (b.point) {
        if (!onLine(b1, a, a1))
            return false;
        point = b1;
        return true;
    }
    // one line horizontal or vertical, the other sloped
    if (a.horizontal) {
        point = QPoint(xAtY(b, a1.y()), a1.y());
        return true;
    }
    if (a.vertical) {
        point = QPoint(a1.x(), yAtX(b, a1.x()));
        return true;
    }
    if (b.horizontal) {
        point = QPoint(xAtY(a, b1.y()), b1.y());
        return true;
    }
    if (b.vertical) {
        point = QPoint(b1.x(), yAtX(a, b1.x()));
        return true;
    }
    // both sloped
    if (std::fabs(a.slope - b.slope) > 0.00001) {
        const double x = (b.intercept - a.intercept) / (a.slope - b.slope);
        const double y = a.intercept + a.slope * x;
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        const QPoint found(round(x), round(y));
        // The rounded point must lie on line b: within a tenth of the
        // coordinates' size, and never less than rounding the point to
        // whole units can move it off the line (a tenth of Y alone is no
        // tolerance at all near Y = 0).
        const double size = std::max(std::fabs(double(found.x())), std::fabs(double(found.y())));
        const double tolerance = std::max(0.1 * size, 0.5 * (1.0 + std::fabs(b.slope)));
        if (!KelvraCompMath::NearEnough(b.slope * found.x() + b.intercept, found.y(), tolerance))
            return false;
        point = found;
        return true;
    }
    if (a.intercept != b.intercept)
        return false;
    // one line: prefer an end the two segments share
    const bool a1yShared = a1.y() == b1.y() || a1.y() == b2.y();
    const bool a2yShared = a2.y() == b1.y() || a2.y() == b2.y();
    if (a1yShared || a2yShared) {
        const bool a1xShared = a1.x() == b1.x() || a1.x() == b2.x();
        const bool a2xShared = a2.x() == b1.x() || a2.x() == b2.x();
        const int x = (!a1xShared && a2xShared) ? a2.x() : a1.x();
        point = QPoint(x, a1yShared ? a1.y() : a2.y());
        return true;
    }
    // no shared end: a point of the overlap (or between the closest ends),
    // put on the line; the first line's intercept alone is not on it
    const int x = commonCoordinate(a1.x(), a2.x(), b1.x(), b2.x());
    point = QPoint(x, yAtX(a, x));
    return true;
}

bool withinBox(const QPoint& p, const QPoint& e1, const QPoint& e2, int tolerance)
{
    const std::int64_t t = tolerance;
    return p.x() >= std::min(e1.x(), e2.x()) - t && p.x() <= std::max(e1.x(), e2.x()) + t
        && p.y() >= std::min(e1.y(), e2.y()) - t && p.y() <= std::max(e1.y(), e2.y()) + t;
}

bool commonPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, int tolerance,
                 QPoint& point, Rounder round)
{
    if (!intersect(a1, a2, b1, b2, point, round))
        return false;
    return withinBox(point, a1, a2, tolerance) && withinBox(point, b1, b2, tolerance);
}

QPoint stretch(const QPoint& p1, const QPoint& p2, int distance, Rounder round)
{
    const double angle = KelvraCompMath::GetLineAngle(p1, p2, false);
    const double c = KelvraCompMath::DCos(angle);
    const double s = KelvraCompMath::DSin(angle);
    QPoint result = p1;
    if (c != 0.0)
        result.setX(addCoordinate(p1.x(), round(distance * c)));
    if (s != 0.0)
        result.setY(addCoordinate(p1.y(), round(distance * s)));
    return result;
}

void rotate(QPoint& point, const QPoint& centre, int degrees, Rounder round)
{
    if (degrees == 0)
        return;
    const double r = KelvraCompMath::FindDistanceBetweenPoints(centre, point);
    double g = KelvraCompMath::GetLineAngle(point, centre, false) - degrees;
    if (g > 360.0)
        g -= 360.0;
    point.setX(addCoordinate(centre.x(), round(r * KelvraCompMath::DCos(g))));
    point.setY(addCoordinate(centre.y(), round(r * KelvraCompMath::DSin(g))));
}

// the angle brought into the open range -360 .. 360 by whole turns
double reduce(double degrees)
{
    return std::fmod(degrees, 360.0);
}

} // namespace

namespace KelvraCompMath {

int TruncReal(double value)
{
    if (!inTruncRange(value))
        return 0;
    if (value == std::trunc(value))
        return static_cast<int>(value);
    return RealToInt::truncToInt(static_cast<double>(tenthsOf(value) / 10));
}

int RoundReal(double value)
{
    if (!inTruncRange(value))
        return 0;
    if (value == std::trunc(value))
        return static_cast<int>(value);
    const std::int64_t tenths = tenthsOf(value);
    std::int64_t whole = tenths / 10;
    if (std::llabs(tenths % 10) >= 5)
        whole += tenths < 0 ? -1 : 1;
    // 2147483647.5 would round past the range
    return RealToInt::truncToInt(static_cast<double>(whole));
}

int imax(int a, int b)
{
    return a > b ? a : b;
}

int imin(int a, int b)
{
    return a < b ? a : b;
}

double rmax(double a, double b)
{
    return a > b ? a : b;
}

double rmin(double a, double b)
{
    return a < b ? a : b;
}

double pow(double base, double exponent)
{
    return powOfWholeExponent(base, exponent, TruncReal(exponent));
}

double powOfWholeExponent(double base, double exponent, int whole)
{
    if (base > 0.0)
        return std::exp(exponent * std::log(base));
    if (whole < 2)
        return base;
    // repeated multiplication; a huge exponent gives the same limit at once
    if (whole > 64)
        return std::pow(base, static_cast<double>(whole));
    double result = base;
    for (int i = 1; i < whole; ++i)
        result *= base;
    return result;
}

bool NearEnough(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= std::fabs(tolerance);
}

double Interpolate(double x1, double x2, double x, double y1, double y2)
{
    if (x2 == x1)
        return y1;
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

double tan(double degrees)
{
    return std::sin(degrees * DegToRad) / std::cos(degrees * DegToRad);
}

double DCos(double degrees)
{
    const double a = reduce(degrees);
    if (a == 0.0)
        return 1.0;
    if (a == 180.0 || a == -180.0)
        return -1.0;
    if (a == 90.0 || a == -90.0 || a == 270.0 || a == -270.0)
        return 0.0;
    return std::cos(a * DegToRad);
}

double DSin(double degrees)
{
    const double a = reduce(degrees);
    if (a == 90.0 || a == -270.0)
        return 1.0;
    if (a == 270.0 || a == -90.0)
        return -1.0;
    if (a == 0.0 || a == 180.0 || a == -180.0)
        return 0.0;
    return std::sin(a * DegToRad);
}

double DTan(double degrees)
{
    const double a = reduce(degrees);
    if (a == 90.0 || a == -90.0 || a == 270.0 || a == -270.0)
        return 0.0;
    return DSin(a) / DCos(a);
}

double Atan(int y, int x)
{
    if (x == 0)
        return y >= 0 ? Pi / 2 : -Pi / 2;
    if (y == 0)
        return x >= 0 ? 0.0 : Pi;
    const double e = std::atan(static_cast<double>(y) / x);
    if (x < 0 && y > 0)
        return e + Pi;
    if (x < 0 && y < 0)
        return e - Pi;
    return e;
}

double DArcTan(double dy, double dx)
{
    if (dy == 0.0 && dx == 0.0)
        return 0.0;
    if (dx == 0.0)
        return dy > 0.0 ? 90.0 : 270.0;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : 180.0;
    const double e = std::atan(std::fabs(dy / dx)) / DegToRad;
    if (dx > 0.0)
        return dy > 0.0 ? e : 360.0 - e;
    return dy >= 0.0 ? 180.0 - e : 180.0 + e;
}

double GetLineAngle(const QPoint& p1, const QPoint& p2, bool fold)
{
    // differences in doubles: two coordinates far apart overflow an int
    double angle = DArcTan(double(p1.y()) - p2.y(), double(p1.x()) - p2.x());
    if (fold) {
        while (angle >= 180.0)
            angle -= 180.0;
    }
    return angle;
}

void SolveLineEquations(const QPoint& p, const QPoint& q, bool& horizontal, bool& vertical, bool& point,
                        double& slope, double& intercept)
{
    horizontal = p.y() == q.y();
    vertical = p.x() == q.x();
    point = false;
    slope = 0.0;
    intercept = 0.0;
    if (horizontal && vertical) {
        point = true;
        horizontal = false;
        vertical = false;
        return;
    }
    if (horizontal || vertical)
        return;
    slope = (double(p.y()) - q.y()) / (double(p.x()) - q.x());
    intercept = q.y() - q.x() * slope;
}

bool FindLineIntersectPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, QPoint& point)
{
    return intersect(a1, a2, b1, b2, point, RoundReal);
}

bool FindLineCommonPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, int tolerance,
                         QPoint& point)
{
    return commonPoint(a1, a2, b1, b2, tolerance, point, RoundReal);
}

QPoint StretchPoint(const QPoint& p1, const QPoint& p2, int distance)
{
    return stretch(p1, p2, distance, RoundReal);
}

double FindDistanceBetweenPoints(const QPoint& p1, const QPoint& p2)
{
    const double d = std::hypot(double(p1.x()) - p2.x(), double(p1.y()) - p2.y());
    return std::isfinite(d) ? d : 9999999999.0;
}

bool PointsSame(const QPoint& p1, const QPoint& p2)
{
    return p1 == p2;
}

void RotatePoint(QPoint& point, const QPoint& centre, int degrees)
{
    rotate(point, centre, degrees, RoundReal);
}

bool PointAlongLine(const QPoint& a, const QPoint& b, const QPoint& p, int tolerance, double& offsetX,
                    double& offsetY)
{
    offsetX = 0.0;
    offsetY = 0.0;
    if (a == b)
        return false;
    QPoint end = b;
    const double tol = tolerance;
    if (a.x() != b.x() && a.y() != b.y()) {
        const double k = (double(b.y()) - a.y()) / (double(b.x()) - a.x());
        if (std::fabs(k) > 20.0) {
            end.setX(a.x());
        } else if (std::fabs(k) < 0.05) {
            end.setY(a.y());
        } else {
            const double c = a.y() - k * a.x();
            const double t = k * p.x() + c;
            if (p.y() < t - tol || p.y() > t + tol || !withinBox(p, a, b, tolerance))
                return false;
            offsetX = (p.y() - c) / k - p.x();
            offsetY = t - p.y();
            return true;
        }
    }
    if (!withinBox(p, a, end, tolerance))
        return false;
    if (a.x() == end.x()) {
        const int high = std::max(a.y(), end.y());
        const int low = std::min(a.y(), end.y());
        offsetX = double(a.x()) - p.x();
        offsetY = p.y() > high ? double(p.y()) - high : p.y() < low ? double(p.y()) - low : 0.0;
    } else {
        const int high = std::max(a.x(), end.x());
        const int low = std::min(a.x(), end.x());
        offsetY = double(a.y()) - p.y();
        offsetX = p.x() > high ? double(p.x()) - high : p.x() < low ? double(p.x()) - low : 0.0;
    }
    return true;
}

namespace HalfEvenRounding {

bool FindLineIntersectPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, QPoint& point)
{
    return intersect(a1, a2, b1, b2, point, evenRound);
}

bool FindLineCommonPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2, int tolerance,
                         QPoint& point)
{
    return commonPoint(a1, a2, b1, b2, tolerance, point, evenRound);
}

QPoint StretchPoint(const QPoint& p1, const QPoint& p2, int distance)
{
    return stretch(p1, p2, distance, evenRound);
}

void RotatePoint(QPoint& point, const QPoint& centre, int degrees)
{
    rotate(point, centre, degrees, evenRound);
}

} // namespace HalfEvenRounding

} // namespace KelvraCompMath
