/*
 * Builds a binary input in memory, little-endian field by field, and times convertBqx on it. The
 * small writers append to one byte array, and rectangles() calls them in the exact order of the
 * fields, so a write that is added, dropped or resized shifts everything behind it. The benchmark
 * converts once before the timing to check the text, then repeats the conversion of the same bytes
 * into the same output.
 */
#include "converters/BqxToX/BqxConversion.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QtEndian>

#include <cstring>

namespace {

void i16(QByteArray& b, int v)
{
    char c[2];
    // The cast keeps 16 bits only, so values must stay within 32767; the largest written here is
    // the wall count, 500 * 4 = 2000.
    qToLittleEndian<qint16>(static_cast<qint16>(v), c);
    b.append(c, 2);
}
void i32(QByteArray& b, int v)
{
    char c[4];
    qToLittleEndian<qint32>(v, c);
    b.append(c, 4);
}
void f64(QByteArray& b, double v)
{
    quint64 bits;
    // Copies the bit pattern unchanged, so that the double can be put in byte order as an integer.
    std::memcpy(&bits, &v, sizeof bits);
    char c[8];
    qToLittleEndian<quint64>(bits, c);
    b.append(c, 8);
}
void ref(QByteArray& b, int id, int tag)
{
    i32(b, id);
    i32(b, id + 1000);
    i32(b, tag);
}

// Rectangles of four external walls (4000 x 3000) side by side, 2,000
// objects in all, on two grids; the walls carry no joins, so every one is
// joined and rebuilt.
QByteArray rectangles(int count)
{
    QByteArray b;
    i16(b, 1);
    f64(b, 0);
    f64(b, 0);
    i16(b, 2);
    // grid 1: lines y = offset; grid 2: lines x = offset
    const auto grid = [&](int id, double x2, double y2, const QList<double>& offsets) {
        ref(b, id, 10);
        i16(b, 0);
        // Writes the last index rather than the count: two offsets give 1, the 1000 offsets of 500
        // rectangles give 999.
        i16(b, static_cast<int>(offsets.size()) - 1);
        i16(b, 0);
        f64(b, 0);
        f64(b, 0);
        f64(b, 0);
        f64(b, 0);
        f64(b, x2);
        f64(b, y2);
        for (double o : offsets)
            f64(b, o);
    };
    grid(1, 0, 1000, {0, 3000});
    QList<double> xs;
    for (int r = 0; r < count; ++r)
        xs << r * 5000.0 << r * 5000.0 + 4000;
    grid(2, 1000, 0, xs);
    i16(b, count * 4);
    int id = 10;
    for (int r = 0; r < count; ++r) {
        const double x0 = r * 5000.0, x1 = x0 + 4000;
        const int i0 = 2 * r, i1 = 2 * r + 1;
        // A wall runs from p to q, i is the unit vector into the rectangle, and the integers are
        // the x and y grid line indices of its start and end. Each q is the p of the next wall, so
        // the four close the rectangle.
        struct W {
            double px, py, qx, qy, ix, iy;
            int sx, sy, ex, ey;
        } walls[4] = {{x0, 0, x1, 0, 0, 1, i0, 0, i1, 0},
                      {x1, 0, x1, 3000, -1, 0, i1, 0, i1, 1},
                      {x1, 3000, x0, 3000, 0, -1, i1, 1, i0, 1},
                      {x0, 3000, x0, 0, 1, 0, i0, 1, i0, 0}};
        for (const W& w : walls) {
            ref(b, id++, 9);
            f64(b, 0);
            f64(b, 2400);
            i16(b, 0);
            i16(b, 0);
            i16(b, 0);
            f64(b, 0);
            i16(b, 0);
            const int links[4][2] = {{2, w.sx}, {1, w.sy}, {2, w.ex}, {1, w.ey}};
            for (const auto& l : links) {
                ref(b, l[0], 10);
                i16(b, l[1]);
            }
            for (int j = 0; j < 2; ++j) {
                i16(b, 0);
                ref(b, 0, 0);
                i16(b, 0);
                f64(b, 0);
            }
            const double t = 90;
            // The inner face lies 90 along i: the first wall of rectangle 0 gets (0, 90) and
            // (4000, 90). Ends are left square, so neighbouring walls overlap in the corners.
            const double p2x = w.px + w.ix * t, p2y = w.py + w.iy * t, q2x = w.qx + w.ix * t, q2y = w.qy + w.iy * t;
            const double e[4][4] = {{w.px, w.py, w.qx, w.qy}, {w.qx, w.qy, q2x, q2y}, {q2x, q2y, p2x, p2y},
                                    {p2x, p2y, w.px, w.py}};
            for (const auto& s : e)
                for (double v : s)
                    f64(b, v);
        }
    }
    return b;
}

void BM_JoinAndWrite2000Objects(benchmark::State& state)
{
    const QByteArray bqx = rectangles(500);
    QByteArray text;
    // every wall of the closed rectangles is in the external chain
    if (!BqxToX::convertBqx(bqx, QStringLiteral("bench"), text) || !text.contains("\tWALLS-EXT=2000\r\n")
        || text.count("  0.00  90 0   2400  0\r\n") != 2000)
        state.SkipWithError("not the chain of 2,000 walls");
    for (auto _ : state) {
        if (!BqxToX::convertBqx(bqx, QStringLiteral("bench"), text))
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_JoinAndWrite2000Objects)->Unit(benchmark::kMillisecond);

} // namespace
