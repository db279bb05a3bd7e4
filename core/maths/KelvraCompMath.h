#pragma once

#include <QPoint>

#include <algorithm>
#include <cmath>

// Arithmetic and integer-point plane geometry shared by the whole suite.
// Points are QPoint: X and Y in millimetres on plans, drawing units elsewhere.
// Angles are in degrees, measured from +X towards +Y, unless a routine says
// radians. The routines compute in doubles and round back to integers.
namespace KelvraCompMath {

// The suite's conversions of a real to an integer. Both give 0 for a value
// of 2147483648 or more, -2147483648 or less, or NaN. The value is first
// taken to one decimal (as its 15-significant-digit text shows it, halves
// away from zero):
// TruncReal gives the integer part of that: 2.96 -> 3, 2.94 -> 2, -2.96 -> -3.
// RoundReal moves one further from zero when that decimal is 5 or more:
// 2.45 -> 3, 2.44 -> 2, -2.5 -> -3, -0.7 -> -1.
// Plain truncation or rounding without the one-decimal step: RealToInt.h.
int TruncReal(double value);
int RoundReal(double value);

int imax(int a, int b);
int imin(int a, int b);
double rmax(double a, double b);
double rmin(double a, double b);

// The governing one of two actions at a point: with flag > 0 the smaller
// magnitude of x1, x2 competes with their sum, otherwise the larger one.
// Inline: the combination totals take it at every point with a step.
inline double MaxAtPt(double x1, double x2, int flag)
{
    const double r = flag > 0 ? std::min(std::fabs(x1), std::fabs(x2)) : std::max(std::fabs(x1), std::fabs(x2));
    const double s = x1 + x2;
    const double h = std::max(std::fabs(s), r);
    if (std::fabs(x1) == h)
        return x1;
    if (std::fabs(x2) == h)
        return x2;
    return s;
}

// base to the power exponent; a base of 0 or less takes the exponent made
// whole with TruncReal and multiplies (a whole exponent below 2 gives the base).
double pow(double base, double exponent);

// The power as both maths units work it: exp(exponent * ln base) for a
// positive base, otherwise base multiplied by itself to `whole` factors
// (the base itself when whole is below 2). Each unit makes `whole` from
// the exponent in its own way.
double powOfWholeExponent(double base, double exponent, int whole);

// |a - b| <= |tolerance|
bool NearEnough(double a, double b, double tolerance);

// linear interpolation y1 + (y2 - y1) / (x2 - x1) * (x - x1); y1 when x2 = x1
double Interpolate(double x1, double x2, double x, double y1, double y2);

// sine over cosine, no special cases
double tan(double degrees);
// exact 0, 1 and -1 at multiples of 90 degrees
double DCos(double degrees);
double DSin(double degrees);
// 0 (not an infinity) at 90 and 270
double DTan(double degrees);
// direction of the vector (x, y) in radians, -pi .. pi
double Atan(int y, int x);
// direction in degrees, 0 <= angle < 360
double DArcTan(double dy, double dx);
// direction of the vector from p2 to p1; folded into 0 <= angle < 180 when fold
double GetLineAngle(const QPoint& p1, const QPoint& p2, bool fold);

// Line through p and q: y = slope * x + intercept for a sloped line.
// Both points equal: point set, horizontal and vertical cleared.
void SolveLineEquations(const QPoint& p, const QPoint& q, bool& horizontal, bool& vertical,
                        bool& point, double& slope, double& intercept);
// Intersection of the unbounded lines a1-a2 and b1-b2 (two coincident
// segments meet at a point common to both, or between their closest ends).
// Not found gives (0, 0).
bool FindLineIntersectPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2,
                            QPoint& point);
// The intersection, accepted only inside both segments' bounding boxes
// widened by tolerance on every side.
bool FindLineCommonPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2,
                         int tolerance, QPoint& point);
// p1 moved by distance further along the direction from p2 to p1
QPoint StretchPoint(const QPoint& p1, const QPoint& p2, int distance);
// 9999999999 when it cannot be computed
double FindDistanceBetweenPoints(const QPoint& p1, const QPoint& p2);
bool PointsSame(const QPoint& p1, const QPoint& p2);
// a positive angle turns the point from +Y towards +X
void RotatePoint(QPoint& point, const QPoint& centre, int degrees);
// Whether p lies on segment a-b within tolerance; offsetX / offsetY are p's
// offsets from the line (0 when false). Near-vertical (|slope| > 20) and
// near-horizontal (|slope| < 0.05) segments are snapped.
bool PointAlongLine(const QPoint& a, const QPoint& b, const QPoint& p, int tolerance,
                    double& offsetX, double& offsetY);

// The same routines as the older family's hub library builds them: every real
// turned into a coordinate is rounded to the nearest integer with halves to
// the even neighbour instead of RoundReal.
namespace HalfEvenRounding {
bool FindLineIntersectPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2,
                            QPoint& point);
bool FindLineCommonPoint(const QPoint& a1, const QPoint& a2, const QPoint& b1, const QPoint& b2,
                         int tolerance, QPoint& point);
QPoint StretchPoint(const QPoint& p1, const QPoint& p2, int distance);
void RotatePoint(QPoint& point, const QPoint& centre, int degrees);
} // namespace HalfEvenRounding

} // namespace KelvraCompMath
