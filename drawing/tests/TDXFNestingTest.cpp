/*
 * Loads or builds drawings whose blocks insert one another, and arcs with extreme angles, and
 * checks extents, entity counts and refusals against values worked out by hand. Drawings from
 * HostileDxf pass through a temporary file, because load takes a path; the last two tests build
 * their blocks in memory instead. Extents are read after a load or after an explicit calcExtents,
 * and the pass counter tells whether block boxes were computed again or reused.
 */
#include "drawing/dxf/TDXF.h"

#include "drawing/dxf/TDXFObj.h"
#include "drawing/tests/HostileDxf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DxfNesting : public ::testing::Test {
protected:
    // Returning ends the life of f, which closes the file and flushes its buffer, so a following
    // load reads the full bytes. WriteOnly truncates, so a name can be used again within a test,
    // as small.dxf is.
    QString given(const QString& name, const QByteArray& bytes)
    {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    QTemporaryDir dir;
};

XYZRec at(double r, double degrees)
{
    return XYZRec{r * std::cos(degrees * M_PI / 180), r * std::sin(degrees * M_PI / 180), 0};
}

} // namespace

TEST(DXFArcs, AnglesOfAnySizeGiveTheAxesTheArcPasses)
{
    // 1E20 is 280 more than a whole number of turns (1E20 = 0 mod 40 and 1 mod 9)
    struct Case { const char* name; double s, e; QList<double> axes; };
    const Case cases[] = {
        {"45 to 135", 45, 135, {90}},
        {"350 to 10", 350, 10, {360}},
        {"start equals end", 30, 30, {90, 180, 270, 360}},
        {"0 to 360", 0, 360, {90, 180, 270, 360}},
        {"20 to 370 sweeps 350", 20, 370, {90, 180, 270, 360}},
        {"-30 to 30", -30, 30, {0}},
        {"0 to 1E20 is 0 to 280", 0, 1e20, {90, 180, 270}},
        {"-1E20 to 0 is 80 to 360", -1e20, 0, {-270, -180, -90, 0}},
        {"1E300 to 1E300", 1e300, 1e300, {}}, // a whole turn from wherever 1E300 lies
    };
    const double r = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDXFArcObj arc(nullptr);
        arc.Radius = r;
        arc.SAngle = c.s;
        arc.EAngle = c.e;
        // The axis points start at index 2 and there can be four of them, hence six places.
        // GetLimits returns the last index in use: 45 to 135 with its one axis gives 2, 0 to 360
        // gives 5.
        XYZRec points[6];
        const int last = arc.GetLimits(points);
        // Where 1E300 lies within a turn is not worked out here, so the order of its axes is open.
        // The count is still known: four axes, last index 5.
        if (c.s == 1e300) {
            EXPECT_EQ(last, 5);
            continue;
        }
        // A wrong count ends the test here, before the loop could read points that were not
        // filled.
        ASSERT_EQ(last - 1, c.axes.size());
        for (int i = 0; i < c.axes.size(); ++i) {
            EXPECT_NEAR(points[2 + i].x, at(r, c.axes[i]).x, 1e-9);
            EXPECT_NEAR(points[2 + i].y, at(r, c.axes[i]).y, 1e-9);
        }
    }
}

TEST_F(DxfNesting, ArcWithAHugeEndAngleLoadsWithItsExtents)
{
    TDXF dxf;
    ASSERT_TRUE(dxf.load(given("arc.dxf", HostileDxf::hugeArcAngle())));
    // 0 to 280 degrees at radius 10 about the origin passes 90, 180 and 270
    EXPECT_NEAR(dxf.GetMinExt().x, -10, 1e-9);
    EXPECT_NEAR(dxf.GetMinExt().y, -10, 1e-9);
    EXPECT_NEAR(dxf.GetMaxExt().x, 10, 1e-9);
    EXPECT_NEAR(dxf.GetMaxExt().y, 10, 1e-9);
}

TEST_F(DxfNesting, DoublingInsertsAreExpandedWithoutCopies)
{
    const int levels = 21;
    // 2^21 is 2097152 lines, within the bound of 4000000; one more doubling would give 4194304 and
    // be refused.
    const qint64 lines = qint64(1) << levels;
    TDXF dxf;
    ASSERT_TRUE(dxf.load(given("nested.dxf", HostileDxf::nestedInserts(levels, 2)))) << dxf.lastError().toStdString();
    EXPECT_EQ(dxf.numberOfEntities(), 1 + 2 * levels + 1); // the insert, two per level, the line
    EXPECT_EQ(dxf.expandedEntityCount(), lines);
    // every block's box once: L0 .. L21 and the entity block
    EXPECT_EQ(dxf.blockBoxPasses(), levels + 2);
    EXPECT_EQ(dxf.GetMinExt(), (XYZRec{0, 0, 0}));
    EXPECT_EQ(dxf.GetMaxExt(), (XYZRec{double(lines), 1, 0}));
    dxf.calcExtents();
    EXPECT_EQ(dxf.blockBoxPasses(), levels + 2); // nothing changed: nothing computed again

    // the lines start at x = 0, 1, ..., 2^21 - 1, each running (1, 1)
    double sumOfStarts = 0;
    bool allUnitDiagonals = true;
    const qint64 visited = dxf.entityBlock->forEachPlaced([&](const TDXFObj& e, const DXFTransform& t) {
        const auto& line = static_cast<const TDXFLineObj&>(e);
        const XYZRec a = t.apply(line.LineA);
        const XYZRec b = t.apply(line.LineB);
        // The starts are whole numbers and their sum is about 2.2E12, far below 2^53, so the
        // double stays exact and the test can compare with EXPECT_EQ.
        sumOfStarts += a.x;
        allUnitDiagonals = allUnitDiagonals && b.x - a.x == 1 && b.y - a.y == 1 && a.y == 0;
        return true;
    });
    EXPECT_EQ(visited, lines);
    EXPECT_EQ(sumOfStarts, double(lines) * double(lines - 1) / 2);
    EXPECT_TRUE(allUnitDiagonals);

    // a change to one block makes the boxes compute again, each once
    dxf.getBlock("L0")->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {1, 3, 0}));
    dxf.calcExtents();
    // The counter runs on from the load: 23 passes then and 23 now make 46. The new line is in the
    // innermost block, so its height of 3 must travel up through all 21 levels.
    EXPECT_EQ(dxf.blockBoxPasses(), 2 * (levels + 2));
    EXPECT_EQ(dxf.GetMaxExt().y, 3);
}

TEST_F(DxfNesting, BlockStructuresPastTheBoundsAreRefused)
{
    struct Case { const char* name; QByteArray bytes; const char* message; };
    const Case cases[] = {
        {"nested one level too deep", HostileDxf::nestedInserts(TDXF::MaxBlockNesting, 1),
         "The blocks nest deeper than 32 levels."},
        {"expanding to 2^23 lines", HostileDxf::nestedInserts(23, 2),
         "shows more than 4000000 entities once its inserts are expanded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDXF dxf;
        // Each case first loads a good drawing of 2^3 = 8 lines, so that the refused load has
        // something it could have destroyed.
        ASSERT_TRUE(dxf.load(given("small.dxf", HostileDxf::nestedInserts(3, 2))));
        EXPECT_FALSE(dxf.load(given("hostile.dxf", c.bytes)));
        EXPECT_TRUE(dxf.lastError().contains(c.message)) << dxf.lastError().toStdString();
        EXPECT_EQ(dxf.expandedEntityCount(), 8); // the drawing that was there stays
    }
    // the deepest nesting allowed still loads and shows its one line
    TDXF dxf;
    ASSERT_TRUE(dxf.load(given("deep.dxf", HostileDxf::nestedInserts(TDXF::MaxBlockNesting - 1, 1))));
    EXPECT_EQ(dxf.expandedEntityCount(), 1);
    EXPECT_EQ(dxf.entityBlock->forEachPlaced([](const TDXFObj&, const DXFTransform&) { return true; }), 1);
    EXPECT_EQ(dxf.GetMaxExt(), (XYZRec{1, 1, 0}));
}

// A holds a line and an insert of itself at (1, 1). Following that insert even once would stretch
// the box to (111, 206) and visit a second line; what is expected is the line alone, moved by
// (100, 200). The copied entity block holds one item, the outer insert.
TEST(DXFNestedBlocks, BlocksBuiltToShowThemselvesStillEnd)
{
    TDXF dxf;
    TDXFBlockObj* a = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "A"));
    a->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {10, 5, 0}));
    a->addEntity(TDXFInsertObj::CreateInsert(&dxf, {1, 1, 0}, "A", "A", 0));
    dxf.entityBlock->addEntity(TDXFInsertObj::CreateInsert(&dxf, {100, 200, 0}, "A", "A", 0));
    dxf.calcExtents();
    EXPECT_EQ(dxf.GetMinExt(), (XYZRec{100, 200, 0}));
    EXPECT_EQ(dxf.GetMaxExt(), (XYZRec{110, 205, 0}));
    EXPECT_EQ(dxf.entityBlock->forEachPlaced([](const TDXFObj&, const DXFTransform&) { return true; }), 1);
    EXPECT_EQ(dxf.blockStructureFault(), "The block A inserts itself.");
    EXPECT_EQ(dxf.entityBlock->copyBlock()->getNumItems(), 1);
}

TEST(DXFNestedBlocks, PlacementsComposeOuterAfterInner)
{
    // inner: B turned by 90 and moved (10, 0) inside A; A scaled by 2 and
    // moved (100, 0): a point p of B lands at 2 (R90 p + (10, 0)) + (100, 0)
    TDXF dxf;
    TDXFBlockObj* b = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "B"));
    b->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {5, 0, 0}));
    TDXFBlockObj* a = dxf.addBlock(std::make_unique<TDXFBlockObj>(&dxf, "A"));
    a->addEntity(TDXFInsertObj::CreateInsert(&dxf, {10, 0, 0}, "B", "B", 90));
    auto outer = TDXFInsertObj::CreateInsert(&dxf, {100, 0, 0}, "A", "A", 0);
    outer->xScaleFactor = 2;
    outer->yScaleFactor = 2;
    dxf.entityBlock->addEntity(std::move(outer));
    // Composed the other way round, (5, 0) would double to (10, 0), move to (110, 0), turn to (0,
    // 110) and end at (10, 110).
    dxf.calcExtents();
    // (5, 0) turns to (0, 5), moves to (10, 5), doubles to (20, 10), moves to (120, 10)
    EXPECT_NEAR(dxf.GetMinExt().x, 120, 1e-9);
    EXPECT_NEAR(dxf.GetMinExt().y, 0, 1e-9);
    EXPECT_NEAR(dxf.GetMaxExt().x, 120, 1e-9);
    EXPECT_NEAR(dxf.GetMaxExt().y, 10, 1e-9);
}
