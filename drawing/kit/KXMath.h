#pragma once

#include <QString>
#include <QTransform>

#include <array>
#include <stdexcept>

class TKXWriter;
class TKXReader;

// A broken precondition of the drawing kit (transform stack over- or
// underflow, an unsupported unit, brush or operation, a node added twice).
// Raised, never aborted on, so that a caller can report it and go on.
class KXAssertionError : public std::runtime_error {
public:
    explicit KXAssertionError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

struct TKXPoint2 {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const TKXPoint2&, const TKXPoint2&) = default;
};

// From the top-left corner; valid when Width >= 0 and Height >= 0. The
// invalid (empty) rectangle of the kit is (0, 0, -1, -1).
struct TKXRect {
    double X = 0.0;
    double Y = 0.0;
    double Width = 0.0;
    double Height = 0.0;

    friend bool operator==(const TKXRect&, const TKXRect&) = default;
};

// m11, m12, m21, m22, dx, dy
using TKXMatrix32Array = std::array<double, 6>;

enum TKXMatrixOrder { TKXMatrixOrder_Prepend = 0, TKXMatrixOrder_Append = 1 };

namespace KXMath {
inline constexpr double RadToDeg = 57.295779513082320877;

void kxAssert(bool condition, const char* message);

TKXRect TKXRectSet(double X, double Y, double Width, double Height);
inline TKXRect invalidRect() { return TKXRect{0.0, 0.0, -1.0, -1.0}; }
TKXPoint2 TKXPoint2Sub(const TKXPoint2& A, const TKXPoint2& B);
TKXPoint2 TKXPoint2Add(const TKXPoint2& A, const TKXPoint2& B);
double TKXPoint2Dot(const TKXPoint2& A, const TKXPoint2& B);
TKXPoint2 TKXPoint2Scale(const TKXPoint2& A, double s);
double TKXManhattanDist(const TKXPoint2& A, const TKXPoint2& B);
bool TKXIsRectValid(const TKXRect& R);
// An invalid operand is ignored; false (and the invalid rectangle) when
// both are invalid.
bool TKXUnionRect(const TKXRect& A, const TKXRect& B, TKXRect& result);
// -1 for an invalid rectangle, 0 inside or on the border.
double TKXDistSqPointToRect(const TKXPoint2& P, const TKXRect& R);
double TKXDistSqPointToSegment(const TKXPoint2& P, const TKXPoint2& A, const TKXPoint2& B);

// Four floats X, Y, Width, Height / two floats X, Y.
void WriteTKXRect(TKXWriter& writer, const TKXRect& R);
TKXRect ReadTKXRect(TKXReader& reader);
void WriteTKXPoint2(TKXWriter& writer, const TKXPoint2& P);
TKXPoint2 ReadTKXPoint2(TKXReader& reader);
} // namespace KXMath

// A 2-D affine transform for row vectors: (x, y) maps to
// (x m11 + y m21 + dx, x m12 + y m22 + dy). The elements are kept in single
// precision, as the stored files have always carried them, and so is every
// point read back. Translate, Rotate and Scale prepend: they act in the
// local frame, before the transforms already in place. A positive angle
// turns counter-clockwise on a page whose y axis points down (QTransform
// turns the other way, hence the sign).
class TKXMatrix32 {
public:
    TKXMatrix32() = default;
    TKXMatrix32(const TKXMatrix32& other) = default;
    TKXMatrix32& operator=(const TKXMatrix32& other) = default;

    void Assign(const TKXMatrix32& AMatrix) { _Matrix = AMatrix._Matrix; }
    void SetIdentity() { _Matrix.reset(); }
    TKXMatrix32Array GetElements() const;
    void SetElements(const TKXMatrix32Array& AElements);
    void Multiply(const TKXMatrix32& AMatrix, TKXMatrixOrder AOrder = TKXMatrixOrder_Prepend);
    // Replaces dx and dy, keeping the other four elements.
    void SetTranslate(double AX, double AY);
    void Translate(double X, double Y);
    void Rotate(double AngleRadians);
    void Scale(double X, double Y);
    void TransformPoint(double& AX, double& AY) const;
    // Through the inverse; a matrix without one leaves the point as it is.
    void InvTransformPoint(double& AX, double& AY) const;
    // m11..m22 only, no translation.
    void TransformVector(double& AX, double& AY) const;
    void InvTransformVector(double& AX, double& AY) const;
    // Six floats m11, m12, m21, m22, dx, dy.
    void Write(TKXWriter& AOutFile) const;
    void Read(TKXReader& AInFile);

    const QTransform& _GetTgpMatrix() const { return _Matrix; }
    void setFromQTransform(const QTransform& t);

private:
    QTransform _Matrix;
};
