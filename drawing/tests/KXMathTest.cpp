/*
 * Checks the kit's matrices, rectangle and distance helpers and their stream form against numbers
 * worked out by hand. Matrix cases build a matrix from six elements, apply it and compare the
 * result, exactly where the values fit single precision and within a small tolerance elsewhere.
 * Stream cases write into a byte array, compare it with bytes assembled by ext, then read the same
 * bytes back in the order they were written.
 */
#include "drawing/kit/KXMath.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Extended reals of small exact values, as the stream holds them: eight
// bytes of significand (integer bit set), then sign and exponent (bias 16383).
QByteArray ext(double v)
{
    // The ten bytes run from lowest to highest. 12 is 1.5 * 2^3: the top significand byte is 0xC0
    // (binary 1.1) and the exponent is 16383 + 3 = 0x4002, stored as 02 40.
    struct Known { double value; const char* bytes; };
    static const Known known[] = {
        {0.0, "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"},
        {1.0, "\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F"},
        {-1.0, "\x00\x00\x00\x00\x00\x00\x00\x80\xFF\xBF"},
        {2.0, "\x00\x00\x00\x00\x00\x00\x00\x80\x00\x40"},
        {3.0, "\x00\x00\x00\x00\x00\x00\x00\xC0\x00\x40"},
        {0.5, "\x00\x00\x00\x00\x00\x00\x00\x80\xFE\x3F"},
        {12.0, "\x00\x00\x00\x00\x00\x00\x00\xC0\x02\x40"},
    };
    // The lengths are passed explicitly because the literals contain zero bytes, at which a plain
    // C string would end. The exact comparison is sound as each listed value is exact in binary.
    for (const Known& k : known)
        if (k.value == v)
            return QByteArray("\x05", 1) + QByteArray(k.bytes, 10);
    // ADD_FAILURE marks the test as failed but does not stop it, so an empty array is still
    // returned.
    ADD_FAILURE() << "no bytes for " << v;
    return {};
}

// The elements act on row vectors: x' = x * m11 + y * m21 + dx and y' = x * m12 + y * m22 + dy.
TKXMatrix32 fromElements(double m11, double m12, double m21, double m22, double dx, double dy)
{
    TKXMatrix32 m;
    m.SetElements({m11, m12, m21, m22, dx, dy});
    return m;
}

void expectElements(const TKXMatrix32& m, const TKXMatrix32Array& e)
{
    const TKXMatrix32Array got = m.GetElements();
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], e[i], 1e-6) << "element " << i;
}

} // namespace

TEST(TKXMatrix32, ProductsPrependAndAppendAsRowVectorProducts)
{
    // row vectors: p' = p A B for A then B. Prepend puts the argument first.
    const TKXMatrix32 a = fromElements(2, 0, 0, 3, 5, 7);   // scale (2, 3), then move (5, 7)
    const TKXMatrix32 b = fromElements(0, 1, -1, 0, 1, 2);  // quarter turn, then move (1, 2)
    // a * b: m11 = 2*0 + 0*-1 ... written out by hand
    const TKXMatrix32Array ab = {0, 2, -3, 0, 5 * 0 + 7 * -1 + 1, 5 * 1 + 7 * 0 + 2};
    const TKXMatrix32Array ba = {0, 3, -2, 0, 1 * 2 + 5, 2 * 3 + 7};

    TKXMatrix32 m = b;
    m.Multiply(a, TKXMatrixOrder_Prepend); // a first, then b
    // Traced on the origin: a moves it to (5, 7), then b turns that to (-7, 5) and shifts it to
    // (-6, 7), the last two elements of ab.
    expectElements(m, ab);
    m = b;
    m.Multiply(a, TKXMatrixOrder_Append); // b first, then a
    expectElements(m, ba);

    TKXMatrix32 t;
    t.Translate(10, 20);
    t.Scale(2, 4); // acts first: scale, then move
    expectElements(t, {2, 0, 0, 4, 10, 20});
    // SetTranslate overwrites the offset instead of composing with it, so (10, 20) is gone while
    // the scale stays.
    t.SetTranslate(-1, -2);
    expectElements(t, {2, 0, 0, 4, -1, -2});
}

TEST(TKXMatrix32, PositiveAngleTurnsCounterClockwiseOnAYDownPage)
{
    struct Case { double angle; double x, y; double ex, ey; };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {M_PI / 2, 1, 0, 0, -1},   // x axis turns to page "up"
        {M_PI / 2, 0, 1, 1, 0},
        {M_PI, 1, 0, -1, 0},
        {-M_PI / 2, 1, 0, 0, 1},
        {M_PI / 4, 1, 0, s, -s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TKXMatrix32 m;
        m.Rotate(c.angle);
        // TransformPoint writes its result into its arguments, so the constant case is copied
        // first.
        double x = c.x, y = c.y;
        m.TransformPoint(x, y);
        EXPECT_NEAR(x, c.ex, 1e-6);
        EXPECT_NEAR(y, c.ey, 1e-6);
    }
    // move (10, 0), then turn: (1, 0) lands at (10, -1)
    TKXMatrix32 m;
    m.Translate(10, 0);
    m.Rotate(M_PI / 2);
    double x = 1, y = 0;
    m.TransformPoint(x, y);
    EXPECT_NEAR(x, 10, 1e-6);
    EXPECT_NEAR(y, -1, 1e-6);
}

TEST(TKXMatrix32, InversesAndVectorsInSinglePrecision)
{
    // These elements and points are exact in single precision, and so are the divisions by 2 and 4
    // in the inverse, which is why near-exact comparison holds.
    TKXMatrix32 m = fromElements(2, 0, 0, 4, 6, -8);
    struct Case { double x, y; double px, py; double vx, vy; };
    // point: (2x + 6, 4y - 8); vector: (2x, 4y)
    const Case cases[] = {{1, 1, 8, -4, 2, 4}, {0, 0, 6, -8, 0, 0}, {-3, 2.5, 0, 2, -6, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double x = c.x, y = c.y;
        m.TransformPoint(x, y);
        EXPECT_DOUBLE_EQ(x, c.px);
        EXPECT_DOUBLE_EQ(y, c.py);
        m.InvTransformPoint(x, y);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
        // The vector forms leave out the offset: (1, 1) becomes (2, 4), where the point form gives
        // (8, -4).
        x = c.x, y = c.y;
        m.TransformVector(x, y);
        EXPECT_DOUBLE_EQ(x, c.vx);
        EXPECT_DOUBLE_EQ(y, c.vy);
        m.InvTransformVector(x, y);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
    // the inverse forms leave the matrix as it was
    expectElements(m, {2, 0, 0, 4, 6, -8});

    // elements and mapped points carry single-precision rounding
    TKXMatrix32 f = fromElements(0.1, 0.7, 0.3, 1, 0.9, 1.1);
    for (double e : f.GetElements())
        EXPECT_EQ(e, static_cast<double>(static_cast<float>(e)));
    EXPECT_EQ(f.GetElements()[0], static_cast<double>(0.1f));
    double x = 1.0 / 3.0, y = 0;
    // Even the identity rounds what it maps, so 1/3 comes back as its single-precision neighbour.
    TKXMatrix32().TransformPoint(x, y);
    EXPECT_EQ(x, static_cast<double>(static_cast<float>(1.0 / 3.0)));

    // a singular matrix leaves the point unchanged instead of dividing by zero
    TKXMatrix32 z = fromElements(0, 0, 0, 0, 1, 1);
    x = 5, y = 6;
    // Not even the offset (1, 1) is taken off; the result is (5, 6), not (4, 5).
    z.InvTransformPoint(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

TEST(TKXMatrix32, StreamsSixExtendedFloats)
{
    const TKXMatrix32 m = fromElements(2, 0, 0.5, -1, 3, 12);
    QByteArray bytes;
    {
        // No flush is called here, so the bytes have to be complete once the writer is destroyed
        // at the end of this scope.
        TKXWriter w(&bytes);
        m.Write(w);
    }
    EXPECT_EQ(bytes, ext(2) + ext(0) + ext(0.5) + ext(-1) + ext(3) + ext(12));

    TKXMatrix32 back;
    TKXReader r(bytes);
    back.Read(r);
    EXPECT_EQ(back.GetElements(), m.GetElements());

    // fractions come back to single precision
    const TKXMatrix32 odd = fromElements(0.1, 0.2, 0.3, 0.4, 1e-3, 123.456);
    QByteArray more;
    {
        TKXWriter w(&more);
        odd.Write(w);
    }
    TKXReader r2(more);
    back.Read(r2);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<float>(back.GetElements()[i]), static_cast<float>(odd.GetElements()[i]));
}

TEST(KXMathGeometry, UnionOfRectangles)
{
    struct Case { TKXRect a, b, expected; bool ok; };
    // A negative width or height marks a rectangle as invalid, and one of them is enough, as in
    // {7, 7, -2, 3}. A zero size is still valid and counts as a point: {0, 0, 0, 0} stretches the
    // union with {3, 4, 1, 1} back to the origin.
    const TKXRect inv{0, 0, -1, -1};
    const Case cases[] = {
        {inv, {1, 2, 3, 4}, {1, 2, 3, 4}, true},
        {{1, 2, 3, 4}, inv, {1, 2, 3, 4}, true},
        {inv, inv, inv, false},
        {{0, 0, 10, 5}, {5, -5, 10, 5}, {0, -5, 15, 10}, true},
        {{0, 0, 0, 0}, {3, 4, 1, 1}, {0, 0, 4, 5}, true},
        {{7, 7, -2, 3}, {5, 5, -1, 2}, inv, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.X * 100 + c.b.X);
        // The nines would show up if the function left its result unset, also when it returns
        // false.
        TKXRect r{9, 9, 9, 9};
        EXPECT_EQ(KXMath::TKXUnionRect(c.a, c.b, r), c.ok);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(KXMathGeometry, SquaredDistancesToRectangleAndSegment)
{
    const TKXRect r{0, 0, 10, 4};
    struct RCase { TKXPoint2 p; double expected; };
    const RCase rc[] = {
        {{5, 2}, 0}, {{10, 4}, 0}, {{13, 2}, 9}, {{-3, -4}, 9 + 16}, {{5, 7}, 9}, {{12, 6}, 4 + 4},
    };
    for (const RCase& c : rc) {
        SCOPED_TRACE(c.p.X);
        EXPECT_DOUBLE_EQ(KXMath::TKXDistSqPointToRect(c.p, r), c.expected);
    }
    // An invalid rectangle gives -1, which no squared distance can be.
    EXPECT_EQ(KXMath::TKXDistSqPointToRect({1, 1}, {0, 0, -1, -1}), -1);

    struct SCase { TKXPoint2 p, a, b; double expected; };
    const SCase sc[] = {
        {{5, 3}, {0, 0}, {10, 0}, 9},           // above the middle
        {{-3, 4}, {0, 0}, {10, 0}, 25},          // before A
        {{13, 4}, {0, 0}, {10, 0}, 25},          // beyond B: |P - B|^2
        {{3, 4}, {1, 1}, {1, 1}, 4 + 9},         // A = B
        {{0, 2}, {0, 0}, {2, 2}, 2},             // diagonal: distance sqrt(2)
    };
    // The nearest point is held between A and B. For (0, 2) and the diagonal it is (1, 1), so the
    // result is 1 + 1 = 2.
    for (const SCase& c : sc) {
        SCOPED_TRACE(c.p.X);
        EXPECT_NEAR(KXMath::TKXDistSqPointToSegment(c.p, c.a, c.b), c.expected, 1e-12);
    }
    EXPECT_EQ(KXMath::TKXManhattanDist({1, 2}, {-2, 6}), 7);
    EXPECT_EQ(KXMath::TKXPoint2Dot({1, 2}, {3, 4}), 11);
}

TEST(KXMathGeometry, RectanglesAndPointsStreamAsFloats)
{
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        KXMath::WriteTKXRect(w, {1, 2, 3, 0.5});
        KXMath::WriteTKXPoint2(w, {-1, 12});
    }
    // A rectangle streams as X, Y, width, height and a point as X, Y, with no header or count
    // between them.
    EXPECT_EQ(bytes, ext(1) + ext(2) + ext(3) + ext(0.5) + ext(-1) + ext(12));
    TKXReader r(bytes);
    EXPECT_EQ(KXMath::ReadTKXRect(r), (TKXRect{1, 2, 3, 0.5}));
    EXPECT_EQ(KXMath::ReadTKXPoint2(r), (TKXPoint2{-1, 12}));
}
