/*
 * Checks the tools that measure a distance or an area and those that add dimension lines. Each
 * gathers points from clicks near posts, may show a rubber band as the pointer moves, and then
 * either reports through a prompt or stores a dimension line in the floor's start data. A single
 * dimension takes two points and a click for its position; a continuous one takes points until
 * Escape and then the position. A finished or refused operation returns the mode to dmNone, so the
 * tool has to be chosen again for the next one.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

#include <QtGlobal>

namespace {

using Tools = PlanEditorTest;

// A 3-4-5 triangle gives a whole distance of 5000. The X and Y parts are second point minus first,
// so picking the points in reverse flips their signs but not the distance.
TEST_F(Tools, MeasuringReportsTheDistanceAndItsSignedParts)
{
    host.post(QPoint(0, 0));
    host.post(QPoint(3000, 4000));
    state.startMeasure();
    click(QPoint(0, 0));
    EXPECT_EQ(host.hint1, "Click onto a point to measure to.");
    const PlanRubberBand band = state.mouseMove(QPoint(50, 50));
    ASSERT_EQ(band.Lines.size(), 1);
    // The band is anchored on the snapped first point, not on the pointer.
    EXPECT_EQ(band.Lines.first().first(), host.screenOf(QPoint(0, 0)));
    click(QPoint(3000, 4000));
    EXPECT_EQ(state.Mode, dmNone);
    state.startMeasure();
    click(QPoint(3000, 4000));
    click(QPoint(0, 0));
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Distance between points = 5000 mm\nX distance = 3000 mm\nY distance = 4000 mm",
                           "Distance between points = 5000 mm\nX distance = -3000 mm\nY distance = -4000 mm"}));
}

TEST_F(Tools, AreaOfASquareClosedOnItsFirstCorner)
{
    const QList<QPoint> corners{{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}};
    for (const QPoint& c : corners)
        host.post(c);
    state.startArea();
    click(corners[0]);
    click(corners[1]);
    click(corners[1]); // the same corner twice is added once
    // Corners are kept as text, X and Y parted by a blank, in the order they were clicked.
    EXPECT_EQ(state.AreaPoints, (QStringList{"1000 1000", "2000 1000"}));
    click(corners[2]);
    click(corners[3]);
    const PlanRubberBand band = state.mouseMove(QPoint(5, 5));
    EXPECT_EQ(band.PenWidth, 3);
    ASSERT_EQ(band.Lines.size(), 1);
    EXPECT_EQ(band.Lines.first().size(), 6); // four corners, the pointer and back
    // Clicking the first corner again closes the outline and reports at once, without finishArea.
    // The sides are 1000 mm, so the area is 1,000,000 mm2, or 1.00 m2.
    click(corners[0]);
    EXPECT_EQ(prompts.texts(), QStringList{"Area = 1.00 m2"});
    EXPECT_EQ(state.Mode, dmNone);
}

TEST_F(Tools, AreaPopup)
{
    host.post(QPoint(1000, 1000));
    host.post(QPoint(4000, 1000));
    state.startArea();
    click(QPoint(1000, 1000));
    state.removeLastAreaPoint();
    // Removing the sole corner puts the tool back to asking for a first one, instead of ending it.
    EXPECT_TRUE(state.AwaitingFirstPoint);
    EXPECT_EQ(host.hint1, "Click onto the first corner of the area to measure.");
    click(QPoint(1000, 1000));
    state.finishArea(); // a single point: nothing changes
    EXPECT_EQ(state.Mode, dmArea);
    EXPECT_TRUE(prompts.texts().isEmpty());
    click(QPoint(4000, 1000));
    state.finishArea();
    // Two corners are enough to finish, but they enclose nothing, so the area is zero.
    EXPECT_EQ(prompts.texts(), QStringList{"Area = 0.00 m2"});
    EXPECT_EQ(state.Mode, dmNone);
}

TEST_F(Tools, SingleDimensionLines)
{
    host.post(QPoint(1000, 1000));
    host.post(QPoint(1000, 4000));
    struct Case {
        TDrawingMode mode;
        QPoint second;
        const char* refusal; // empty: added
    };
    // Both posts have X 1000, so a horizontal dimension would be 0 long and is refused, while the
    // vertical one is 3000. An aligned dimension is refused just when the two points coincide.
    const Case cases[] = {
        {dmDimHorizontal, {1000, 4000}, "The horizontal distance between the two points is zero.\nDimension line not added."},
        {dmDimVertical, {1000, 4000}, ""},
        {dmDimAligned, {1000, 1000}, "The two selected points are the same.\nDimension line not added."},
        {dmDimAligned, {1000, 4000}, ""},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        state.selectTool(c.mode);
        click(QPoint(1000, 1000));
        click(c.second);
        // An empty text starts with its terminating zero, so this is true only for the cases that
        // expect a refusal.
        if (*c.refusal) {
            EXPECT_EQ(prompts.texts().last(), c.refusal);
            EXPECT_EQ(state.Mode, dmNone);
            // A refusal comes right after the second point and ends the tool, so there is no
            // position to click and nothing is counted as added.
            continue;
        }
        EXPECT_EQ(host.hint1, "Click where you would like to position the dimension line");
        const PlanRubberBand band = state.mouseMove(host.screenOf(QPoint(3000, 2000)));
        ASSERT_EQ(band.Lines.size(), 1);
        EXPECT_EQ(band.Lines.first().size(), 4);
        clickScreen(host.screenOf(QPoint(3000, 2000)));
        ++added;
        EXPECT_EQ(state.Mode, dmNone);
        // One undo snapshot is taken for each line added and none for a refusal, so the count
        // keeps pace with added.
        EXPECT_EQ(host.undoSnapshots, added);
    }
    ASSERT_EQ(host.model.GetStartData(1)->StartDimensionLine.size(), added);
    // The horizontal case was refused, so the first stored line is the vertical one.
    const TDimensionLine& vertical = host.model.GetStartData(1)->StartDimensionLine.first();
    EXPECT_EQ(vertical.Alignment, TVertical);
    EXPECT_EQ(vertical.StartActual, QPoint(1000, 1000));
    EXPECT_EQ(vertical.EndActual, QPoint(1000, 4000));
    EXPECT_EQ(vertical.TextLineActual, QPoint(3000, 2000));
}

TEST_F(Tools, ContinuousDimensionChainIsStoredInAscendingOrder)
{
    // The Y values differ as well (1100, 1250, 1400, 1600), so the lists below also show that each
    // X keeps its own Y when the chain is sorted.
    for (int x : {1000, 2500, 4000, 6000})
        host.post(QPoint(x, 1000 + x / 10));
    state.selectTool(dmContDimHorizontal);
    click(QPoint(6000, 1600));
    click(QPoint(4000, 1400));
    click(QPoint(6000, 1600)); // an X already in the chain
    click(QPoint(1000, 1100));
    click(QPoint(2500, 1250));
    EXPECT_EQ(prompts.texts(), QStringList{"The point selected is already in the list (ie the horizontial distance is "
                                           "already in the list).\nPoint not added."});
    // With several points gathered, Escape only closes the list. The mode stays, because the next
    // click has to place the dimension line.
    state.keyDown(Qt::Key_Escape);
    EXPECT_EQ(state.Mode, dmContDimHorizontal);
    // The clicks came in the order 6000, 4000, 1000, 2500; the list is in ascending X, and the
    // refused repeat is not in it.
    EXPECT_EQ(state.ContinuousDimPoints, (QStringList{"1000 1100", "2500 1250", "4000 1400", "6000 1600"}));
    const PlanRubberBand band = state.mouseMove(host.screenOf(QPoint(3000, 3000)));
    EXPECT_EQ(band.Lines.size(), 5);
    clickScreen(host.screenOf(QPoint(3000, 3000)));
    ASSERT_EQ(host.model.GetStartData(1)->StartDimensionLine.size(), 1);
    const TDimensionLine& chain = host.model.GetStartData(1)->StartDimensionLine.first();
    EXPECT_EQ(chain.PointsActual, (QStringList{"1000 1100", "2500 1250", "4000 1400", "6000 1600"}));
    EXPECT_EQ(chain.Alignment, THorizontial);
    EXPECT_EQ(chain.TextLineActual, QPoint(3000, 3000));
}

TEST_F(Tools, ContinuousDimensionEdgeCases)
{
    host.post(QPoint(1000, 1000));
    host.post(QPoint(3000, 2000));
    // Escape after the first point ends the operation without a line
    state.selectTool(dmContDimVertical);
    click(QPoint(1000, 1000));
    state.keyDown(Qt::Key_Escape);
    EXPECT_EQ(state.Mode, dmNone);
    // an aligned chain collects its points and a position but makes nothing
    state.selectTool(dmContDimAligned);
    click(QPoint(3000, 2000));
    click(QPoint(1000, 1000));
    state.keyDown(Qt::Key_Escape);
    // An aligned chain is left in the order of the clicks, unlike the horizontal one: 3000 still
    // comes before 1000.
    EXPECT_EQ(state.ContinuousDimPoints, (QStringList{"3000 2000", "1000 1000"}));
    EXPECT_TRUE(state.mouseMove(QPoint(10, 10)).isEmpty());
    clickScreen(QPoint(10, 10));
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_TRUE(host.model.GetStartData(1)->StartDimensionLine.isEmpty());
    // Neither run stored a line, so neither may leave an undo step behind.
    EXPECT_EQ(host.undoSnapshots, 0);
}

} // namespace
