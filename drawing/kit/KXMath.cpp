/*
 * Provides the geometry under the drawing code: points, rectangles, squared distances, and a 2D
 * matrix whose elements are rounded to single precision after each change. A rectangle with a
 * negative width or height counts as invalid and stands for nothing at all, while one of size zero
 * is valid. Translate, rotate and scale put the new step in front of the existing matrix. The read
 * and write functions store plain floats without any marker, so both sides must keep the same
 * order.
 */
#include "drawing/kit/KXMath.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <algorithm>
#include <cmath>

KXAssertionError::KXAssertionError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

namespace {
// The element precision of the stored transforms. Through a volatile:
// g++ 12's straight-line vectoriser drops the narrowing of the first two
// elements when the conversion is inlined into QTransform's constructor.
double single(double v)
{
    volatile float narrowed = static_cast<float>(v);
    return static_cast<double>(narrowed);
}

QTransform rounded(const QTransform& t)
{
    return QTransform(single(t.m11()), single(t.m12()), single(t.m21()), single(t.m22()), single(t.dx()),
                      single(t.dy()));
}

// Works on row vectors, so the new x is x * m11 + y * m21 + dx. The coordinates are rounded on the
// way in and out, while the sums between are in double precision. Directions leave out the
// translation.
void mapPoint(const QTransform& t, double& x, double& y, bool withTranslation)
{
    const double fx = single(x);
    const double fy = single(y);
    double nx = fx * t.m11() + fy * t.m21();
    double ny = fx * t.m12() + fy * t.m22();
    if (withTranslation) {
        nx += t.dx();
        ny += t.dy();
    }
    x = single(nx);
    y = single(ny);
}
} // namespace

namespace KXMath {

// Throws in any build, so callers can rely on the condition in the lines that follow.
void kxAssert(bool condition, const char* message)
{
    if (!condition)
        throw KXAssertionError(QString::fromUtf8(message));
}

TKXRect TKXRectSet(double X, double Y, double Width, double Height)
{
    return TKXRect{X, Y, Width, Height};
}

TKXPoint2 TKXPoint2Sub(const TKXPoint2& A, const TKXPoint2& B)
{
    return TKXPoint2{A.X - B.X, A.Y - B.Y};
}

TKXPoint2 TKXPoint2Add(const TKXPoint2& A, const TKXPoint2& B)
{
    return TKXPoint2{A.X + B.X, A.Y + B.Y};
}

double TKXPoint2Dot(const TKXPoint2& A, const TKXPoint2& B)
{
    return A.X * B.X + A.Y * B.Y;
}

TKXPoint2 TKXPoint2Scale(const TKXPoint2& A, double s)
{
    return TKXPoint2{A.X * s, A.Y * s};
}

double TKXManhattanDist(const TKXPoint2& A, const TKXPoint2& B)
{
    return std::abs(A.Y - B.Y) + std::abs(A.X - B.X);
}

bool TKXIsRectValid(const TKXRect& R)
{
    return R.Width >= 0.0 && R.Height >= 0.0;
}

// An invalid rectangle adds nothing: the result is then the other one, or invalidRect() and false
// if neither is valid. A valid one of size zero does count: {0, 0, 10, 10} with {20, 5, 0, 0}
// gives width 20 and height 10. The result is written last, so it may be the same object as A or
// B.
bool TKXUnionRect(const TKXRect& A, const TKXRect& B, TKXRect& result)
{
    TKXRect r;
    if (TKXIsRectValid(A)) {
        double left = A.X;
        double top = A.Y;
        double right = A.X + A.Width;
        double bottom = A.Y + A.Height;
        if (TKXIsRectValid(B)) {
            left = std::min(left, B.X);
            top = std::min(top, B.Y);
            right = std::max(right, B.X + B.Width);
            bottom = std::max(bottom, B.Y + B.Height);
        }
        r = TKXRect{left, top, right - left, bottom - top};
    } else {
        r = B;
    }
    if (!TKXIsRectValid(r)) {
        result = invalidRect();
        return false;
    }
    result = r;
    return true;
}

double TKXDistSqPointToRect(const TKXPoint2& P, const TKXRect& R)
{
    // A squared distance is never negative, so -1 marks an invalid rectangle without doubt.
    if (!TKXIsRectValid(R))
        return -1.0;
    const TKXPoint2 c{R.X + R.Width / 2.0, R.Y + R.Height / 2.0};
    const TKXPoint2 h{R.Width / 2.0, R.Height / 2.0};
    const TKXPoint2 v = TKXPoint2Sub(P, c);
    // Relative to the centre, the nearest point of the rectangle is v limited to the half sizes.
    // For {0, 0, 10, 10} and P = (13, 14), v = (8, 9) is limited to (5, 5), and the result is 9 +
    // 16 = 25. Inside, the limit changes nothing, so the exact comparison below holds.
    const TKXPoint2 clamped{std::clamp(v.X, -h.X, h.X), std::clamp(v.Y, -h.Y, h.Y)};
    if (clamped == v)
        return 0.0;
    const TKXPoint2 d = TKXPoint2Sub(clamped, v);
    return TKXPoint2Dot(d, d);
}

double TKXDistSqPointToSegment(const TKXPoint2& P, const TKXPoint2& A, const TKXPoint2& B)
{
    const TKXPoint2 s = TKXPoint2Sub(B, A);
    const TKXPoint2 w = TKXPoint2Sub(P, A);
    const double len2 = TKXPoint2Dot(s, s);
    // A segment shorter than 0.001 is treated as the point A, which avoids dividing by a length
    // near zero.
    if (len2 < 1e-6)
        return TKXPoint2Dot(w, w);
    // The place of the nearest point on the line, 0 at A and 1 at B; outside that range the nearer
    // end counts. For A = (0, 0), B = (10, 0) and P = (4, 3), t is 0.4 and the result is 9.
    const double t = TKXPoint2Dot(s, w) / len2;
    if (t < 0.0)
        return TKXPoint2Dot(w, w);
    if (t > 1.0) {
        const TKXPoint2 e = TKXPoint2Sub(P, B);
        return TKXPoint2Dot(e, e);
    }
    const TKXPoint2 d = TKXPoint2Sub(TKXPoint2Scale(s, t), w);
    return TKXPoint2Dot(d, d);
}

void WriteTKXRect(TKXWriter& writer, const TKXRect& R)
{
    writer.WriteFloat(R.X);
    writer.WriteFloat(R.Y);
    writer.WriteFloat(R.Width);
    writer.WriteFloat(R.Height);
}

TKXRect ReadTKXRect(TKXReader& reader)
{
    TKXRect r;
    r.X = reader.ReadFloat();
    r.Y = reader.ReadFloat();
    r.Width = reader.ReadFloat();
    r.Height = reader.ReadFloat();
    return r;
}

void WriteTKXPoint2(TKXWriter& writer, const TKXPoint2& P)
{
    writer.WriteFloat(P.X);
    writer.WriteFloat(P.Y);
}

TKXPoint2 ReadTKXPoint2(TKXReader& reader)
{
    TKXPoint2 p;
    p.X = reader.ReadFloat();
    p.Y = reader.ReadFloat();
    return p;
}

} // namespace KXMath

TKXMatrix32Array TKXMatrix32::GetElements() const
{
    return {_Matrix.m11(), _Matrix.m12(), _Matrix.m21(), _Matrix.m22(), _Matrix.dx(), _Matrix.dy()};
}

void TKXMatrix32::SetElements(const TKXMatrix32Array& e)
{
    _Matrix = rounded(QTransform(e[0], e[1], e[2], e[3], e[4], e[5]));
}

void TKXMatrix32::setFromQTransform(const QTransform& t)
{
    _Matrix = rounded(t);
}

void TKXMatrix32::Multiply(const TKXMatrix32& AMatrix, TKXMatrixOrder AOrder)
{
    // row vectors: in a * b, a acts first
    _Matrix = rounded(AOrder == TKXMatrixOrder_Prepend ? AMatrix._Matrix * _Matrix : _Matrix * AMatrix._Matrix);
}

// Overwrites the offset, whereas Translate() moves within the current transform. After Scale(2,
// 2), SetTranslate(5, 0) puts the origin at 5, but Translate(5, 0) moves it by 10.
void TKXMatrix32::SetTranslate(double AX, double AY)
{
    _Matrix = rounded(QTransform(_Matrix.m11(), _Matrix.m12(), _Matrix.m21(), _Matrix.m22(), AX, AY));
}

void TKXMatrix32::Translate(double X, double Y)
{
    _Matrix = rounded(QTransform::fromTranslate(X, Y) * _Matrix);
}

void TKXMatrix32::Rotate(double AngleRadians)
{
    QTransform r;
    // Qt turns clockwise for positive degrees with y pointing down. The minus makes positive
    // angles run counter-clockwise: a quarter turn takes (1, 0) to (0, -1), which is up on the
    // page.
    r.rotate(-AngleRadians * KXMath::RadToDeg);
    _Matrix = rounded(r * _Matrix);
}

void TKXMatrix32::Scale(double X, double Y)
{
    _Matrix = rounded(QTransform::fromScale(X, Y) * _Matrix);
}

void TKXMatrix32::TransformPoint(double& AX, double& AY) const
{
    mapPoint(_Matrix, AX, AY, true);
}

void TKXMatrix32::InvTransformPoint(double& AX, double& AY) const
{
    bool ok = false;
    const QTransform inv = rounded(_Matrix.inverted(&ok));
    // A matrix without an inverse, such as after Scale(0, 1), leaves the point as it was, and the
    // caller is not told.
    if (ok)
        mapPoint(inv, AX, AY, true);
}

void TKXMatrix32::TransformVector(double& AX, double& AY) const
{
    mapPoint(_Matrix, AX, AY, false);
}

void TKXMatrix32::InvTransformVector(double& AX, double& AY) const
{
    bool ok = false;
    const QTransform inv = rounded(_Matrix.inverted(&ok));
    if (ok)
        mapPoint(inv, AX, AY, false);
}

void TKXMatrix32::Write(TKXWriter& AOutFile) const
{
    for (double e : GetElements())
        AOutFile.WriteFloat(e);
}

void TKXMatrix32::Read(TKXReader& AInFile)
{
    // The six values come in the order of GetElements(), and the matrix changes once they have all
    // been read.
    TKXMatrix32Array e{};
    for (double& v : e)
        v = AInFile.ReadFloat();
    SetElements(e);
}
