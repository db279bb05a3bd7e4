#include "converters/BqxToX/BqxConversion.h"

#include "core/files/AtomicSave.h"
#include "core/text/WinAnsi.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace BqxToX {

namespace {

// A file that is not a whole, sound BQX file; caught by the conversion.
struct Refused {};

// Reals beyond this many millimetres are refused as damage; every point
// the geometry forms stays within it too, so products of coordinates fit
// in 64 bits.
constexpr double RealLimit = 1e9;
// No real layout comes near this size; a larger file is refused unread.
constexpr qint64 MaxFileSize = 256ll * 1024 * 1024;

constexpr int TagObject = 9;
constexpr int TagGrid = 10;

enum WallType { ExternalWall = 0, InternalWall, Beam, Post, ConstructionLine, ExternalBeam };
constexpr std::array<int, 6> DefaultThickness = {90, 70, 45, 100, 0, 90};

struct Point {
    qint64 x = 0;
    qint64 y = 0;
};

// a*x + b*y + c = 0 through P1 and P2; L is the length of the normal.
struct Line {
    qint64 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint64 a = 0, b = 0;
    double c = 0;
    qint64 L = 0;

    Point p1() const { return {x1, y1}; }
    Point p2() const { return {x2, y2}; }
    void setP1(Point p) { x1 = p.x; y1 = p.y; }
    void setP2(Point p) { x2 = p.x; y2 = p.y; }
    void move(double d) { c += static_cast<double>(L) * d; }
};

// Half away from zero.
qint64 R(double x)
{
    return static_cast<qint64>(x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5));
}

qint64 normalLength(qint64 a, qint64 b)
{
    if (a == 0)
        return b < 0 ? -b : b;
    if (b == 0)
        return a < 0 ? -a : a;
    const double da = static_cast<double>(a);
    const double db = static_cast<double>(b);
    return R(std::sqrt(da * da + db * db));
}

void deriveThrough(Line& l)
{
    l.a = l.y2 - l.y1;
    l.b = l.x1 - l.x2;
    l.L = normalLength(l.a, l.b);
    l.c = -(static_cast<double>(l.x1) * static_cast<double>(l.a) + static_cast<double>(l.y1) * static_cast<double>(l.b));
}

Line throughLine(Point p, Point q)
{
    Line l;
    l.setP1(p);
    l.setP2(q);
    deriveThrough(l);
    return l;
}

// At right angles to p->q through p.
Line acrossLine(Point p, Point q)
{
    Line l;
    l.setP1(p);
    l.setP2(q);
    l.a = p.x - q.x;
    l.b = p.y - q.y;
    l.L = normalLength(l.a, l.b);
    l.c = -(static_cast<double>(p.x) * static_cast<double>(l.a) + static_cast<double>(p.y) * static_cast<double>(l.b));
    return l;
}

// None for parallel lines (and for a line without a normal), and for a
// crossing so far off that it is no point of any layout.
std::optional<Point> intersect(const Line& m, const Line& n)
{
    const qint64 det = m.a * n.b - n.a * m.b;
    if (det == 0)
        return std::nullopt;
    const double x = (static_cast<double>(m.b) * n.c - static_cast<double>(n.b) * m.c) / static_cast<double>(det);
    const double y = (static_cast<double>(n.a) * m.c - static_cast<double>(m.a) * n.c) / static_cast<double>(det);
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > RealLimit || std::fabs(y) > RealLimit)
        return std::nullopt;
    return Point{R(x), R(y)};
}

Point midpoint(Point p, Point q)
{
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

struct Normal {
    qint64 a = 0;
    qint64 b = 0;
};

Normal scaledNormal(const Line& l, double scale)
{
    if (l.L == 0)
        return {};
    const double L = static_cast<double>(l.L);
    return {R(static_cast<double>(l.a) * scale / L), R(static_cast<double>(l.b) * scale / L)};
}

qint64 parallelMeasure(const Line& p, const Line& q)
{
    const Normal n = scaledNormal(p, 1000), m = scaledNormal(q, 1000);
    const qint64 v = n.a * m.b - n.b * m.a;
    return v < 0 ? -v : v;
}

qint64 quantisedCross(const Line& p, const Line& q)
{
    const Normal n = scaledNormal(p, 1024), m = scaledNormal(q, 1024);
    return (n.a * m.b - n.b * m.a) / 1024 * 1024;
}

qint64 quantisedNegativeDot(const Line& p, const Line& q)
{
    const Normal n = scaledNormal(p, 1024), m = scaledNormal(q, 1024);
    return -(n.a * m.a + n.b * m.b) / 1024 * 1024;
}

int turnSign(const Line& p, const Line& q)
{
    const Normal n = scaledNormal(p, 1024), m = scaledNormal(q, 1024);
    const qint64 v = (n.a * m.b - n.b * m.a) + (n.b - m.b) - (n.a - m.a);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool within4(qint64 u, qint64 v)
{
    return u - v <= 4 && v - u <= 4;
}

struct Identity {
    qint32 w1 = 0;
    qint32 w2 = 0;
    bool operator==(const Identity&) const = default;
};

struct Grid {
    bool bound = false;
    bool read = false;
    Identity id;
    qint16 kind = 0;
    Line base;
    double angle = 0;
    std::vector<qint64> offsets;
};

struct Link {
    int grid = -1; // none, or a link to anything but a grid
    qint16 index = 0;
};

struct Join {
    qint16 kind = 0;
    int object = -1;
    int grid = -1;
    qint16 side = 0;
    bool namesItem() const { return object >= 0 || grid >= 0; }
};

struct Object {
    bool bound = false;
    bool read = false;
    Identity id;
    qint64 thickness = 0;
    qint64 auxDimension = 0;
    qint16 auxCode = 0;
    int flag = 0;
    qint64 offset = 0;
    int type = ExternalWall;
    std::array<Link, 4> links;
    Join start;
    Join end;
    std::array<Line, 4> e;
    int number = 0;
    bool written = false;
    bool skipped = false;
};

// Little-endian fields of the file; running past its end refuses it.
class Input {
public:
    explicit Input(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    const char* take(qsizetype n)
    {
        if (n < 0 || n > m_bytes.size() - m_pos)
            throw Refused{};
        const char* at = m_bytes.constData() + m_pos;
        m_pos += n;
        return at;
    }
    qint16 int16() { return qFromLittleEndian<qint16>(take(2)); }
    qint32 int32() { return qFromLittleEndian<qint32>(take(4)); }
    double rawReal()
    {
        const quint64 bits = qFromLittleEndian<quint64>(take(8));
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // A real the conversion uses: finite and within the limit.
    double real()
    {
        const double d = rawReal();
        if (!std::isfinite(d) || std::fabs(d) > RealLimit)
            throw Refused{};
        return d;
    }
    qint64 rounded() { return R(real()); }
    void skip(qsizetype n) { take(n); }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

struct Reference {
    Identity id;
    qint32 tag = 0;
};

class Document {
public:
    qint64 H1 = 0;
    qint64 H2 = 0;
    std::vector<Grid> grids;
    std::vector<Object> objects;
    bool objectsCreated = false;

    void read(Input& in);
    QByteArray write(const QByteArray& jobName);

private:
    Reference reference(Input& in);
    template<typename Entry>
    static int bind(std::vector<Entry>& list, const Identity& id);
    int bindGrid(const Reference& r) { return r.tag == TagGrid ? bind(grids, r.id) : -1; }
    int bindObject(const Reference& r)
    {
        return r.tag == TagObject && objectsCreated ? bind(objects, r.id) : -1;
    }
    void bindAny(const Reference& r, int& object, int& grid);
    void readGrid(Input& in);
    void readObject(Input& in);

    Line referenceLine(const Link& link) const;
    Line referenceLine(int grid, qint16 index) const;
    const Line& edgeOf(const Object& o, int side) const;
    std::optional<Point> linkPoint(const Object& w, int first, const Join& join) const;
    void rebuild(Object& w);
    void applyStart(Object& w);
    void applyEnd(Object& w);
    void kind7Start(Object& w);
    void kind7End(Object& w);
    void joinObjects(Object& A, Object& B);
    void joinAutomatically();
    void writeExternalChain(QByteArray& out);
};

Reference Document::reference(Input& in)
{
    Reference r;
    r.id.w1 = in.int32();
    r.id.w2 = in.int32();
    r.tag = in.int32();
    return r;
}

// The entry already bound to the identity, else the first free one. An
// identity with no entry left means more identities than the file's count:
// the file is refused.
template<typename Entry>
int Document::bind(std::vector<Entry>& list, const Identity& id)
{
    int free = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[i].bound) {
            if (list[i].id == id)
                return i;
        } else if (free < 0) {
            free = i;
        }
    }
    if (free < 0)
        throw Refused{};
    list[free].bound = true;
    list[free].id = id;
    return free;
}

void Document::bindAny(const Reference& r, int& object, int& grid)
{
    object = bindObject(r);
    grid = bindGrid(r);
}

void Document::readGrid(Input& in)
{
    const Reference own = reference(in);
    const int at = bindGrid(own);
    // a record whose own reference binds to nothing, or to a grid already
    // read, leaves the rest of the file misaligned
    if (at < 0 || grids[at].read)
        throw Refused{};
    Grid g;
    g.kind = in.int16();
    const qint16 n = in.int16();
    if (n < -1)
        throw Refused{};
    in.skip(2);
    in.rawReal();
    g.angle = in.real();
    g.base.x1 = in.rounded();
    g.base.y1 = in.rounded();
    g.base.x2 = in.rounded();
    g.base.y2 = in.rounded();
    if (g.kind != 0) {
        int d = 1;
        if (g.kind > 0 && g.kind != 2)
            ++d;
        if (g.kind == 4)
            d += 2;
        for (int i = 0; i < d; ++i) {
            int object, grid;
            bindAny(reference(in), object, grid);
            in.int16();
        }
    }
    const qsizetype count = static_cast<qsizetype>(n) + 1;
    if (count * 8 > in.remaining())
        throw Refused{};
    g.offsets.reserve(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        g.offsets.push_back(in.rounded());
    g.bound = true;
    g.read = true;
    g.id = grids[at].id;
    grids[at] = std::move(g);
}

void Document::readObject(Input& in)
{
    const Reference own = reference(in);
    const int at = bindObject(own);
    if (at < 0 || objects[at].read)
        throw Refused{};
    Object o;
    o.thickness = in.rounded();
    o.auxDimension = in.rounded();
    in.int16();
    o.auxCode = in.int16();
    o.flag = in.int16() & 1;
    o.offset = in.rounded();
    const qint16 type = in.int16();
    o.type = type >= 0 && type <= 5 ? type : static_cast<int>(ExternalWall);
    for (Link& link : o.links) {
        int object, grid;
        bindAny(reference(in), object, grid);
        link.grid = grid;
        link.index = in.int16();
    }
    for (Join* join : {&o.start, &o.end}) {
        join->kind = in.int16();
        bindAny(reference(in), join->object, join->grid);
        join->side = in.int16();
        in.rawReal();
    }
    for (Line& edge : o.e) {
        edge.x1 = in.rounded();
        edge.y1 = in.rounded();
        edge.x2 = in.rounded();
        edge.y2 = in.rounded();
    }
    deriveThrough(o.e[0]);
    deriveThrough(o.e[2]);
    o.bound = true;
    o.read = true;
    o.id = objects[at].id;
    objects[at] = o;
}

void Document::read(Input& in)
{
    if (in.int16() != 1)
        throw Refused{};
    H1 = in.rounded();
    H2 = in.rounded();
    const qint16 G = in.int16();
    grids.assign(G > 0 ? static_cast<size_t>(G) : 0, Grid{});
    for (size_t i = 0; i < grids.size(); ++i)
        readGrid(in);
    const qint16 N = in.int16();
    objects.assign(N > 0 ? static_cast<size_t>(N) : 0, Object{});
    objectsCreated = true;
    // every record is at least this long: a count the file cannot hold is
    // refused before the records are read
    if (static_cast<qsizetype>(objects.size()) * 276 > in.remaining())
        throw Refused{};
    for (size_t i = 0; i < objects.size(); ++i)
        readObject(in);
}

// The line at right angles to the grid's direction at the offset's distance
// from the base point. A link to no grid has no line (it meets nothing).
Line Document::referenceLine(int grid, qint16 index) const
{
    if (grid < 0)
        return Line{};
    const Grid& g = grids[static_cast<size_t>(grid)];
    const int i = index < 0 ? 0 : index;
    if (i >= static_cast<int>(g.offsets.size()))
        throw Refused{};
    Line l;
    if (g.kind == 3) {
        const double theta = g.angle * M_PI / 180.0;
        const double A = -500000.0 * std::cos(theta);
        const double B = -500000.0 * std::sin(theta);
        l.setP1(g.base.p1());
        l.setP2(g.base.p2());
        l.a = static_cast<qint64>(std::trunc(A));
        l.b = static_cast<qint64>(std::trunc(B));
        l.L = 500000;
        l.c = -(static_cast<double>(g.base.x1) * A + static_cast<double>(g.base.y1) * B);
    } else {
        l = acrossLine(g.base.p1(), g.base.p2());
    }
    l.move(static_cast<double>(g.offsets[static_cast<size_t>(i)]));
    return l;
}

Line Document::referenceLine(const Link& link) const
{
    return referenceLine(link.grid, link.index);
}

const Line& Document::edgeOf(const Object& o, int side) const
{
    if (side < 0 || side > 3)
        throw Refused{};
    return o.e[static_cast<size_t>(side)];
}

std::optional<Point> Document::linkPoint(const Object& w, int first, const Join& join) const
{
    Line r1 = referenceLine(w.links[static_cast<size_t>(first)]);
    Line r2 = referenceLine(w.links[static_cast<size_t>(first + 1)]);
    if (join.kind == 3 && join.object >= 0) {
        const Line& edge = edgeOf(objects[static_cast<size_t>(join.object)], join.side);
        if (parallelMeasure(r1, edge) < parallelMeasure(r2, edge))
            r1 = edge;
        else
            r2 = edge;
    }
    return intersect(r1, r2);
}

void cutStart(Object& w, const Line& K)
{
    if (const auto p = intersect(w.e[0], K))
        w.e[0].setP1(*p);
    if (const auto p = intersect(w.e[2], K))
        w.e[2].setP2(*p);
    w.e[3].setP1(w.e[2].p2());
    w.e[3].setP2(w.e[0].p1());
}

void cutEnd(Object& w, const Line& K)
{
    if (const auto p = intersect(w.e[0], K))
        w.e[0].setP2(*p);
    if (const auto p = intersect(w.e[2], K))
        w.e[2].setP1(*p);
    w.e[1].setP1(w.e[0].p2());
    w.e[1].setP2(w.e[2].p1());
}

void mitreStart(Object& w, const Object& o)
{
    if (const auto p = intersect(w.e[0], o.e[0]))
        w.e[0].setP1(*p);
    if (const auto p = intersect(w.e[2], o.e[2]))
        w.e[2].setP2(*p);
    w.e[3].setP1(w.e[2].p2());
    w.e[3].setP2(w.e[0].p1());
}

void mitreEnd(Object& w, const Object& o)
{
    if (const auto p = intersect(w.e[0], o.e[0]))
        w.e[0].setP2(*p);
    if (const auto p = intersect(w.e[2], o.e[2]))
        w.e[2].setP1(*p);
    w.e[1].setP1(w.e[0].p2());
    w.e[1].setP2(w.e[2].p1());
}

void Document::kind7Start(Object& w)
{
    if (w.start.object < 0)
        return;
    const Object& o = objects[static_cast<size_t>(w.start.object)];
    const qint64 X = quantisedNegativeDot(o.e[0], w.e[0]);
    const int s = turnSign(w.e[0], o.e[0]);
    int i, j;
    if (X > 0) {
        j = s < 0 ? 2 : 0;
        i = j == 2 ? 0 : 2;
    } else {
        i = j = w.start.side;
    }
    const auto T = intersect(edgeOf(o, i), edgeOf(w, j));
    if (!T)
        return;
    const Line K = acrossLine(*T, j == 0 ? w.e[0].p2() : w.e[2].p1());
    cutStart(w, K);
}

void Document::kind7End(Object& w)
{
    if (w.end.object < 0)
        return;
    const Object& o = objects[static_cast<size_t>(w.end.object)];
    const qint64 X = quantisedNegativeDot(o.e[0], w.e[0]);
    const int s = turnSign(w.e[0], o.e[0]);
    int i, j;
    if (X > 0) {
        j = s > 0 ? 2 : 0;
        i = j == 2 ? 0 : 2;
    } else {
        i = j = w.end.side;
    }
    const auto T = intersect(edgeOf(o, i), edgeOf(w, j));
    if (!T)
        return;
    const Line K = acrossLine(*T, j == 0 ? w.e[0].p1() : w.e[2].p2());
    cutEnd(w, K);
}

// Joins of the kinds that need an object act only on an object; kind 9
// only on a grid.
void Document::applyStart(Object& w)
{
    const Join& J = w.start;
    switch (J.kind) {
    case 1: case 2: case 3:
        if (J.object >= 0)
            cutStart(w, edgeOf(objects[static_cast<size_t>(J.object)], J.side));
        break;
    case 4:
        if (J.object >= 0)
            mitreStart(w, objects[static_cast<size_t>(J.object)]);
        break;
    case 6:
        if (J.object >= 0) {
            Object& o = objects[static_cast<size_t>(J.object)];
            const qint64 X = quantisedNegativeDot(o.e[0], w.e[0]);
            const int s = turnSign(w.e[0], o.e[0]);
            const int k = X < 0 ? 1 : (s <= 0 ? 2 : 0);
            if (o.end.kind == 7)
                kind7End(o);
            cutStart(w, o.e[static_cast<size_t>(k)]);
        }
        break;
    case 7:
        kind7Start(w);
        break;
    case 8:
        cutStart(w, w.e[3]);
        break;
    case 9:
        if (J.grid >= 0)
            cutStart(w, referenceLine(J.grid, J.side));
        break;
    default:
        break;
    }
}

void Document::applyEnd(Object& w)
{
    const Join& J = w.end;
    switch (J.kind) {
    case 1: case 2: case 3:
        if (J.object >= 0)
            cutEnd(w, edgeOf(objects[static_cast<size_t>(J.object)], J.side));
        break;
    case 4:
        if (J.object >= 0)
            mitreEnd(w, objects[static_cast<size_t>(J.object)]);
        break;
    case 6:
        if (J.object >= 0) {
            Object& o = objects[static_cast<size_t>(J.object)];
            const qint64 X = quantisedNegativeDot(o.e[0], w.e[0]);
            const int s = turnSign(o.e[0], w.e[0]);
            const int k = X < 0 ? 3 : (s <= 0 ? 2 : 0);
            if (o.start.kind == 7)
                kind7Start(o);
            cutEnd(w, o.e[static_cast<size_t>(k)]);
        }
        break;
    case 7:
        kind7End(w);
        break;
    case 8:
        cutEnd(w, w.e[1]);
        break;
    case 9:
        if (J.grid >= 0)
            cutEnd(w, referenceLine(J.grid, J.side));
        break;
    default:
        break;
    }
}

void clearEdges(Object& w)
{
    for (Line& edge : w.e)
        edge = Line{};
}

void Document::rebuild(Object& w)
{
    if (w.type == Post) {
        const auto centre = intersect(referenceLine(w.links[0]), referenceLine(w.links[1]));
        if (!centre) {
            clearEdges(w);
            return;
        }
        const qint64 cx = centre->x, cy = centre->y;
        w.e[0] = throughLine({cx - 50, cy - 50}, {cx + 50, cy - 50});
        w.e[1] = throughLine({cx + 50, cy - 50}, {cx + 50, cy + 50});
        w.e[2] = throughLine({cx + 50, cy + 50}, {cx - 50, cy + 50});
        w.e[3] = throughLine({cx - 50, cy + 50}, {cx - 50, cy - 50});
        return;
    }
    const auto S = linkPoint(w, 0, w.start);
    const auto E = linkPoint(w, 2, w.end);
    if (!S || !E) {
        clearEdges(w);
        return;
    }
    Line p = throughLine(*S, *E);
    if (p.L < 4) {
        clearEdges(w);
        return;
    }
    p.move(static_cast<double>(w.offset));
    Line r;
    r.a = p.b;
    r.b = -p.a;
    r.L = p.L;
    r.c = -(static_cast<double>(S->x) * static_cast<double>(r.a) + static_cast<double>(S->y) * static_cast<double>(r.b));
    if (w.thickness == 0)
        w.thickness = DefaultThickness[static_cast<size_t>(w.type)];
    const double t = static_cast<double>(w.thickness);
    const auto A = intersect(p, r);
    p.move(t);
    const auto B = intersect(p, r);
    r.move(static_cast<double>(p.L));
    const auto C = intersect(p, r);
    p.move(-t);
    const auto D = intersect(p, r);
    if (!A || !B || !C || !D) {
        clearEdges(w);
        return;
    }
    w.e[0] = throughLine(*A, *D);
    w.e[1] = throughLine(*D, *C);
    w.e[2] = throughLine(*C, *B);
    w.e[3] = throughLine(*B, *A);
    applyStart(w);
    applyEnd(w);
    for (Line& edge : w.e)
        deriveThrough(edge);
}

// A's start meets B's end.
void Document::joinObjects(Object& A, Object& B)
{
    const qint64 x = quantisedCross(B.e[0], A.e[0]);
    const qint64 y = quantisedNegativeDot(B.e[0], A.e[0]);
    const int s = turnSign(A.e[0], B.e[0]);
    if (y == 0 && x != 0) {
        B.end = Join{2, A.number, -1, static_cast<qint16>(s < 0 ? 2 : 0)};
        A.start = Join{1, B.number, -1, static_cast<qint16>(s > 0 ? 2 : 0)};
        cutEnd(B, A.e[static_cast<size_t>(B.end.side)]);
        cutStart(A, B.e[static_cast<size_t>(A.start.side)]);
    } else if (x == 0 && y != 0) {
        B.end = Join{5, A.number, -1, 3};
        A.start = Join{5, B.number, -1, 1};
    } else {
        B.end = Join{4, A.number, -1, 1};
        A.start = Join{4, B.number, -1, 3};
        mitreEnd(B, A);
        mitreStart(A, B);
    }
    deriveThrough(B.e[1]);
    deriveThrough(A.e[3]);
}

void Document::joinAutomatically()
{
    for (Object& p : objects) {
        if (!p.end.namesItem()) {
            for (Object& q : objects) {
                if (&q == &p || !within4(q.e[0].x1, p.e[0].x2) || !within4(q.e[0].y1, p.e[0].y2))
                    continue;
                joinObjects(q, p);
                rebuild(p);
                rebuild(q);
            }
        }
        if (!p.start.namesItem()) {
            for (Object& q : objects) {
                if (&q == &p || !within4(q.e[0].x2, p.e[0].x1) || !within4(q.e[0].y2, p.e[0].y1))
                    continue;
                joinObjects(p, q);
                rebuild(p);
                rebuild(q);
            }
        }
    }
}

void line(QByteArray& out, const char* text)
{
    out += text;
    out += "\r\n";
}

template<typename... Args>
QByteArray format(const char* pattern, Args... args)
{
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, args...);
    return QByteArray(buffer, n < 0 ? 0 : std::min<int>(n, static_cast<int>(sizeof buffer) - 1));
}

bool isExternal(const Object& o)
{
    return o.type == ExternalWall || o.type == ExternalBeam;
}

long long ll(qint64 v)
{
    return static_cast<long long>(v);
}

void Document::writeExternalChain(QByteArray& out)
{
    const auto eligible = [](const Object& o) { return !o.written && !o.skipped && isExternal(o); };
    const Object* previous = nullptr;
    for (;;) {
        Object* candidate = nullptr;
        if (previous && previous->end.object >= 0 && eligible(objects[static_cast<size_t>(previous->end.object)]))
            candidate = &objects[static_cast<size_t>(previous->end.object)];
        if (!candidate) {
            for (Object& o : objects) {
                if (eligible(o)) {
                    candidate = &o;
                    break;
                }
            }
        }
        if (!candidate)
            return;
        Object& w = *candidate;
        if (w.start.object < 0 || w.end.object < 0) {
            w.skipped = true;
            continue;
        }
        const Object& before = objects[static_cast<size_t>(w.start.object)];
        const Object& after = objects[static_cast<size_t>(w.end.object)];
        Point start, end;
        if (const auto p = intersect(w.e[0], before.e[0]))
            start = *p;
        else if (within4(before.e[0].x2, w.e[0].x1) || within4(before.e[0].y2, w.e[0].y1))
            start = w.e[0].p1();
        else {
            w.skipped = true;
            continue;
        }
        if (const auto p = intersect(w.e[0], after.e[0]))
            end = *p;
        else if (within4(after.e[0].x1, w.e[0].x2) || within4(after.e[0].y1, w.e[0].y2))
            end = w.e[0].p2();
        else {
            w.skipped = true;
            continue;
        }
        w.written = true;
        out += format("%3d %6lld %6lld ", w.number + 1, ll(start.x), ll(start.y));
        out += format("%6lld ", ll(w.auxDimension));
        out += format("%6lld %6lld ", ll(end.x), ll(end.y));
        out += format("%6lld ", ll(w.auxDimension));
        out += format("%5.2lf ", 0.0);
        out += format("%3lld ", ll(w.thickness));
        out += format("%1d ", w.flag + (w.type == ExternalBeam ? 2 : 0));
        out += format("%6lld  ", ll(w.auxDimension));
        out += format("%1d", w.auxCode / 2);
        out += "\r\n";
        previous = &w;
    }
}

QByteArray Document::write(const QByteArray& jobName)
{
    QByteArray out;
    line(out, format(";---[ %7.7s ]---", jobName.constData()).constData());
    line(out, ";");
    line(out, "; created by: BqxToX.dll");
    line(out, "");
    line(out, "[FILE VERSION]");
    line(out, "\tVERSION=6");
    line(out, "");
    line(out, "[JOB INFO]");
    line(out, "\tJOBREF=");
    line(out, "\tPLANS=1");
    line(out, "");
    line(out, "[PLAN START]");
    out += "\tNAME=" + jobName + "\r\n";
    line(out, "\tDESCRIPTION=");
    line(out, "");

    std::array<int, 6> counts{};
    for (size_t i = 0; i < objects.size(); ++i) {
        Object& o = objects[i];
        o.number = static_cast<int>(i);
        o.written = false;
        o.skipped = false;
        ++counts[static_cast<size_t>(o.type)];
    }
    const int external = counts[ExternalWall] + counts[ExternalBeam];
    line(out, "[OBJECTS START]");
    line(out, format("\tWALLS-EXT=%d", external).constData());
    line(out, format("\tWALLS-INT=%d", counts[InternalWall]).constData());
    line(out, format("\tBEAMS=%d", counts[Beam]).constData());
    line(out, format("\tPOSTS=%d", counts[Post]).constData());
    line(out, format("\tCONST-LINES=%d", counts[ConstructionLine]).constData());
    line(out, format("\tEXT-BEAMS=%d", counts[ExternalBeam]).constData());
    line(out, "\tOPENINGS=0");
    line(out, "[OBJECTS END]");
    line(out, "");

    joinAutomatically();

    line(out, "[EXTERNAL WALLS START]");
    line(out, format("%6lld %6lld %3d %d", ll(H1), ll(H2), external, 0).constData());
    writeExternalChain(out);
    line(out, "[EXTERNAL WALLS END]");
    line(out, "");

    struct Section {
        int type;
        const char* startName;
        const char* endName;
    };
    const Section sections[] = {
        {InternalWall, "[INTERNAL WALLS START]", "[INTERNAL WALLS END]"},
        {Beam, "[BEAMS START]", "[BEAMS END]"},
        {Post, "[POSTS START]", "[POSTS END]"},
        {ConstructionLine, "[CONSTRUCTION LINES START]", "[CONSTRUCTION LINES END]"},
        {ExternalBeam, "[EXTERNAL BEAMS START]", "[EXTERNAL BEAMS END]"},
    };
    for (const Section& section : sections) {
        line(out, section.startName);
        for (const Object& o : objects) {
            if (o.type != section.type)
                continue;
            Point first, second;
            if (o.type == Post) {
                first = intersect(referenceLine(o.links[0]), referenceLine(o.links[1])).value_or(Point{});
                second = intersect(referenceLine(o.links[2]), referenceLine(o.links[3])).value_or(Point{});
            } else if (o.type == ConstructionLine) {
                first = o.e[0].p1();
                second = o.e[0].p2();
            } else {
                first = midpoint(o.e[0].p1(), o.e[3].p1());
                second = midpoint(o.e[1].p1(), o.e[2].p1());
            }
            const bool construction = o.type == ConstructionLine;
            const qint64 aux = construction ? 0 : o.auxDimension;
            out += format("%3d ", o.number + 1);
            out += format("%6lld %6lld ", ll(first.x), ll(first.y));
            out += format("%6lld ", ll(aux));
            out += format("%6lld %6lld ", ll(second.x), ll(second.y));
            out += format("%6lld ", ll(aux));
            if (!construction) {
                out += format("%5.2lf ", 0.0);
                out += format("%3lld ", ll(o.thickness));
                out += format("%1d ", o.flag);
                out += format("%6lld  ", ll(o.auxDimension));
                out += format("%1d", o.auxCode / 2);
            }
            out += "\r\n";
        }
        line(out, section.endName);
        line(out, "");
    }

    line(out, "[WALL SIDES START]");
    for (const Object& o : objects) {
        if (o.type == ConstructionLine)
            continue;
        out += format("%3d %1d %6lld %6lld %6lld %6lld\r\n", o.number + 1, 0, ll(o.e[0].x1), ll(o.e[0].y1),
                      ll(o.e[0].x2), ll(o.e[0].y2));
        out += format("%3d %1d %6lld %6lld %6lld %6lld\r\n", o.number + 1, 2, ll(o.e[2].x1), ll(o.e[2].y1),
                      ll(o.e[2].x2), ll(o.e[2].y2));
    }
    line(out, "[WALL SIDES END]");
    line(out, "");
    line(out, "[OPENINGS START]");
    line(out, "[OPENINGS END]");
    line(out, "");
    line(out, "[OPENING SIDES START]");
    line(out, "[OPENING SIDES END]");
    line(out, "");
    line(out, "[PLAN END]");
    line(out, "");
    return out;
}

} // namespace

QString jobPathFor(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString folder = path.left(path.size() - name.size());
    return folder + base + QStringLiteral(".job");
}

bool convertBqx(const QByteArray& bqx, const QString& jobName, QByteArray& jobText)
{
    try {
        Document document;
        Input in(bqx);
        document.read(in);
        jobText = document.write(WinAnsi::fromUnicode(jobName));
        return true;
    } catch (const Refused&) {
        return false;
    }
}

int importBqxFile(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name.size() > 255)
        return -1;
    QByteArray bqx;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
            return -1;
        bqx = file.readAll();
    }
    const QString output = jobPathFor(path);
    const QString outputName = QFileInfo(output).fileName();
    const QString jobName = outputName.left(outputName.size() - 4);
    QByteArray text;
    if (!convertBqx(bqx, jobName, text))
        return -1;
    return AtomicSave::saveFile(output, text) ? 0 : -1;
}

} // namespace BqxToX
