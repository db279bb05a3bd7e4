/*
 * Checks that searching a drawing for the closest point or line through its grid gives the same
 * answer as walking the entities one by one. fillPlan builds a plan, and pick runs both searches
 * on the same drawing with usePickIndex set one way or the other, so the walk is the reference for
 * the grid. The later tests hold fixed answers for ties and hidden layers, and alternate searches
 * with changes, since a grid built for an earlier search must not answer for a drawing that has
 * changed since.
 */
#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFObj.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void addLine(TDXF& doc, double x1, double y1, double x2, double y2, const QString& layer)
{
    auto* l = static_cast<TDXFLineObj*>(
        doc.entityBlock->addEntity(TDXFLineObj::createLine(&doc, {x1, y1, 0}, {x2, y2, 0})));
    l->Layer = layer;
}

// A plan with what makes the grid work: short and long (diagonal, many
// cells) lines, shared and repeated ends, a zero-length line, closed
// polylines and entities far apart, on layers of which two are hidden.
void fillPlan(TDXF& doc)
{
    const QString layers[] = {QStringLiteral("WALLS"), QStringLiteral("DOORS"), QStringLiteral("HIDDEN1"),
                              QStringLiteral("hidden2")};
    // The fixed seed gives the same sequence on each call. Unsigned arithmetic wraps in a defined
    // way, and the shift drops the low bits, which repeat quickly in a generator of this kind.
    // next(20000) yields 0 to 19999.
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(range));
    };
    for (int i = 0; i < 600; ++i) {
        const double x = next(20000), y = next(12000);
        // Starts are shifted by 0, 0.5 or 1 in x, so some lie between the whole units a QPoint can
        // hold. The four layers take turns, which puts half of these lines on hidden ones.
        addLine(doc, x + 0.5 * (i % 3), y, x + next(900) - 450, y + next(700) - 350, layers[i % 4]);
    }
    addLine(doc, 0, 0, 20000, 12000, layers[2]);      // across the whole drawing
    addLine(doc, 20000, 0, 0, 12000, layers[3]);
    addLine(doc, 5000, 5000, 5000, 5000, layers[0]);  // no segment
    addLine(doc, 1000, 1000, 1400, 1000, layers[0]);  // twice: ties
    addLine(doc, 1400, 1000, 1000, 1000, layers[1]);
    addLine(doc, -90000, -90000, -89990, -89990, layers[1]); // far away
    // The order of adding matters to the tests below: 600 scattered lines and 6 special ones come
    // first, so the first polyline is entity 606.
    for (int k = 0; k < 3; ++k) {
        auto* poly =
            static_cast<TDXFPolyLineObj*>(doc.entityBlock->addEntity(std::make_unique<TDXFPolyLineObj>(&doc)));
        poly->Layer = layers[2 + k % 2];
        const double ox = 3000.0 * k + 700, oy = 2000.0 * k + 300;
        // The second corner comes twice and gives a segment of no length. For k = 0 it lies at
        // (3200, 310), which is among the points picked below.
        for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {2500.0, 10.0}, {2500.0, 10.0}, {2400.4, 1800.5}, {-3.5, 1750.0}})
            poly->addPoint({ox + dx, oy + dy, 0});
        poly->ClosedPoly = k != 1;
    }
    doc.PutLayerVisible(layers[2], false);
    doc.PutLayerVisible(layers[3], false);
}

// Equality covers the coordinates as well as the flags, so even on a miss both searches must leave
// the points passed to them alike.
struct Pick {
    bool pointFound = false;
    QPoint point{-1, -1};
    bool lineFound = false;
    QPoint a{-1, -1}, b{-1, -1};
    friend bool operator==(const Pick&, const Pick&) = default;
};

Pick pick(TDXF& doc, bool indexed, const QPoint& p, int tolerance)
{
    // Set on every call, so it does not matter in which order EXPECT_EQ evaluates its two picks.
    doc.usePickIndex = indexed;
    Pick r;
    r.pointFound = doc.FindClosestPoint(p, tolerance, r.point);
    r.lineFound = doc.FindClosestLine(p, tolerance, r.a, r.b);
    return r;
}

void expectSameAsLinear(TDXF& doc, const std::vector<QPoint>& points, const std::vector<int>& tolerances)
{
    for (const QPoint& p : points)
        for (const int t : tolerances) {
            SCOPED_TRACE(QStringLiteral("(%1, %2) within %3").arg(p.x()).arg(p.y()).arg(t).toStdString());
            EXPECT_EQ(pick(doc, true, p, t), pick(doc, false, p, t));
        }
}

} // namespace

TEST(TDXFPickIndex, GridPicksEqualTheWalkOverEveryEntity)
{
    TDXF doc;
    fillPlan(doc);
    std::vector<QPoint> points = {
        {1000, 1000}, {1400, 1000}, {1200, 1003}, {1200, 1000}, {5000, 5000}, {10000, 6000}, {0, 0},
        {20000, 12000}, {-90000, -90000}, {-89995, -89994}, {-50000, 40000}, {3200, 310}, {3199, 2049},
        {6696, 2300}, {700, 300}, {25000, -3000}, {2147483000, -2147483000},
    };
    // near the ends and middles of the entities, and off them across
    for (const auto& e : doc.entityBlock->entities()) {
        if (e->objectType != oType::Line)
            continue;
        const auto& l = static_cast<const TDXFLineObj&>(*e);
        const QPoint a(int(l.LineA.x), int(l.LineA.y)), b(int(l.LineB.x), int(l.LineB.y));
        points.push_back(a + QPoint(2, -3));
        points.push_back((a + b) / 2 + QPoint(0, 4));
        points.push_back((a + b) / 2 + QPoint(-9, 1));
    }
    // The 17 points above and three for each of the 606 lines make 1835 points, each tried with
    // nine tolerances. From 2147483000, a tolerance of 2000000000 reaches beyond the range of int;
    // -1 tries a tolerance below zero.
    expectSameAsLinear(doc, points, {-1, 0, 1, 5, 40, 300, 5000, 99999, 2000000000});

    // the plan has picks of every kind, so equal results mean something
    int pointHits = 0, lineHits = 0;
    for (const QPoint& p : points) {
        const Pick r = pick(doc, true, p, 40);
        pointHits += r.pointFound;
        // Counts a line just where no point was in reach, so that near line ends do not inflate
        // the number.
        lineHits += r.lineFound && !r.pointFound;
    }
    EXPECT_GT(pointHits, 100);
    EXPECT_GT(lineHits, 100);
}

TEST(TDXFPickIndex, HiddenLayersAreStillPickedAndTiesKeepTheFirst)
{
    TDXF doc;
    fillPlan(doc);
    QPoint point, a, b;
    // the long diagonal lies on a hidden layer
    ASSERT_TRUE(doc.FindClosestLine({10000, 6002}, 5, a, b));
    // Both diagonals are hidden and cross at (10000, 6000), so the picked point is equally far
    // from each, 2 / sqrt(1 + 0.6 * 0.6) or about 1.7. The one added first is expected.
    EXPECT_EQ(a, QPoint(0, 0));
    EXPECT_EQ(b, QPoint(20000, 12000));
    // the first of the two equal lines, with its own end order
    ASSERT_TRUE(doc.FindClosestLine({1200, 1002}, 5, a, b));
    EXPECT_EQ(a, QPoint(1000, 1000));
    EXPECT_EQ(b, QPoint(1400, 1000));
    ASSERT_TRUE(doc.FindClosestPoint({-89991, -89989}, 3, point));
    EXPECT_EQ(point, QPoint(-89990, -89990));
}

TEST(TDXFPickIndex, ChangedAndReloadedDrawingsAreSearchedAsTheyStand)
{
    TDXF doc;
    fillPlan(doc);
    QPoint point(-1, -1), a, b;
    EXPECT_FALSE(doc.FindClosestPoint({-70000, 70000}, 10, point)); // grid built here
    addLine(doc, -70000, 70000, -69000, 70000, QStringLiteral("WALLS"));
    ASSERT_TRUE(doc.FindClosestPoint({-70002, 70001}, 10, point));
    EXPECT_EQ(point, QPoint(-70000, 70000));
    // Removes the line just added; a grid that still held it would report (-70000, 70000) again.
    doc.entityBlock->deleteEntity(doc.entityBlock->entities().back().get());
    EXPECT_FALSE(doc.FindClosestPoint({-70002, 70001}, 10, point));
    // a polyline growing after a pick
    auto* poly = static_cast<TDXFPolyLineObj*>(doc.entityBlock->entities()[600 + 6].get());
    ASSERT_EQ(poly->objectType, oType::PolyLine);
    // This search misses while the corner does not exist yet. addPoint is then called on the
    // polyline itself, not through the block or the drawing, and the next search must find the
    // corner all the same.
    EXPECT_FALSE(doc.FindClosestPoint({-60000, -60000}, 10, point));
    poly->addPoint({-60000, -60000, 0});
    ASSERT_TRUE(doc.FindClosestPoint({-60003, -59998}, 10, point));
    EXPECT_EQ(point, QPoint(-60000, -60000));
    // The crossing of the diagonals moves along to (10100, 6000), and the first diagonal now
    // starts at (100, 0).
    doc.entityBlock->move({100, 0, 0});
    ASSERT_TRUE(doc.FindClosestLine({10100, 6002}, 5, a, b));
    EXPECT_EQ(a, QPoint(100, 0));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.dxf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nA\n 10\n7.0\n 20\n8.0\n 30\n0.0\n 11\n107.0\n 21\n8.0\n"
            " 31\n0.0\n  0\nENDSEC\n  0\nEOF\n");
    // Closing writes out the buffered text before load opens the same path.
    f.close();
    ASSERT_TRUE(doc.load(path));
    EXPECT_FALSE(doc.FindClosestPoint({1000, 1000}, 5, point));
    ASSERT_TRUE(doc.FindClosestPoint({106, 9}, 5, point));
    EXPECT_EQ(point, QPoint(107, 8));
    doc.reInit();
    EXPECT_FALSE(doc.FindClosestPoint({106, 9}, 5, point));
}
