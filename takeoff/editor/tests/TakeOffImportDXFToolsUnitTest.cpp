/*
 * Drives the DXF trace panel by its button handlers and by clicks given in drawing units, and
 * checks what reaches the takeoff job. The fixture opens the panel over a known drawing, and its
 * click helper turns a drawing point into a pixel of the current view before passing it on. The
 * panel then snaps that point and moves through its states: awaiting a first point, a second, and
 * for walls a side. Results are read back from the job's floor 1, while hints, layers and panel
 * state are read from a host that records what it is told.
 */
#include "takeoff/editor/TakeOffImportDXFToolsUnit.h"

#include "drawing/dxf/TDXF.h"
#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QPainter>

#include <cmath>

using namespace TakeOffImportDXFToolsUnit;

namespace {

// The folder is fixed at compile time, so the fixtures are found whatever directory the tests run
// from.
QString drawing(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/takeoff/editor/tests/fixtures/dxflayers/") + QLatin1String(name);
}

// Keeps the last value of each setter and counts the repeatable calls. The initial flags describe
// a closed panel, so a test that sees them reversed knows the panel made the calls.
class RecordingHost final : public TDXFTraceHost {
public:
    bool panelVisible = false;
    bool controlsEnabled = true;
    QStringList layers;
    QString coord;
    QString hint;
    QString wallType;
    int planDrawn = 0;
    int extents = 0;
    int refreshes = 0;

    void setTracePanelVisible(bool v) override { panelVisible = v; }
    void SetMainControlsEnabled(bool e) override { controlsEnabled = e; }
    void setLayerList(const QStringList& names) override { layers = names; }
    void refreshPaintBox() override { ++refreshes; }
    void setCoordLabel(const QString& t) override { coord = t; }
    void ShowDrawingHint(const QString& h) override { hint = h; }
    void drawPlan(QPainter&) override { ++planDrawn; }
    void Extents2Click() override { ++extents; }
    // Answers with whatever the test put in wallType, whichever kind of wall is asked for, so set
    // it before starting a wall tool.
    QString ShowSelectWallDlg(bool) override { return wallType; }
};

// The panel open over trace.dxf: a 10000 x 6000 outline (lines on
// "WALLS"), a partition polyline from (4000, 0) to (4000, 6000) and a line
// from (6000, 3000) to (9000, 3000) on "HIDDEN"; an 800 x 600 paint box.
struct TraceFixture : WallImportFixture {
    // The panel is built from the drawing and the host, so both must stay declared above it:
    // members are constructed in this order and destroyed in reverse.
    TDXF dxf;
    RecordingHost host;
    TDXFTracePanel panel{dxf, context, host};

    TraceFixture()
    {
        // The floor needs its drawing before the panel opens; without one, opening asks for a
        // file.
        job.PutDXFPlans(1, drawing("trace.dxf"));
        panel.setPaintBoxSize(QSize(800, 600));
        panel.TraceFile1Click();
    }
    // a click at a drawing point
    void click(QPoint p)
    {
        QPoint at;
        // The view is read at each click, so the same drawing coordinates still work after a zoom.
        // Rounding to a pixel moves the point slightly, which is why tests compare snapped
        // results.
        DXFToScreenPoint(p, panel.view(), at);
        panel.DXFPaintBoxMouseDown(at);
    }
};

TEST(TakeOffImportDXFToolsUnit, ConversionsHoldBothWays)
{
    struct Case {
        const char* name;
        TDXFView view;
        QPoint drawing;
        QPoint screen;
    };
    // The window runs left, top, right, bottom, with y growing upwards in the drawing and
    // downwards on the screen. Half the centring offset times the scale is where the drawing's
    // origin lands: 13500 / 2 * 0.08 = 540.
    const TDXFView wide{QSize(800, 600), {0, 6000, 10000, 0}, 0.08};
    const TDXFView narrow{QSize(800, 600), {0, 1000, 500, 0}, 0.6};
    const Case cases[] = {
        // wide: fills the width; offset 13500 centres it between y 60 and 540
        {"wide, lower left", wide, {0, 0}, {0, 540}},
        {"wide, upper right", wide, {10000, 6000}, {800, 60}},
        {"wide, middle", wide, {5000, 3000}, {400, 300}},
        // narrow: fills the height, offset 833 centres it between x 250 and 550
        {"narrow, lower left", narrow, {0, 0}, {250, 600}},
        {"narrow, upper right", narrow, {500, 1000}, {550, 0}},
        {"narrow, middle", narrow, {250, 500}, {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint screen, back;
        DXFToScreenPoint(c.drawing, c.view, screen);
        EXPECT_EQ(screen, c.screen);
        ScreenToDXFPoint(c.screen, c.view, back);
        // A pixel covers 1 / Scale drawing units, 12.5 in the wide view, so the way back can't be
        // more exact than that.
        EXPECT_NEAR(back.x(), c.drawing.x(), 1.0 / c.view.Scale);
        EXPECT_NEAR(back.y(), c.drawing.y(), 1.0 / c.view.Scale);
    }
    int offX = 0, offY = 0;
    GetDXFCentringOffsets(offX, offY, narrow);
    // The box is 800 / 0.6 = 1333 units wide and the window 500, which leaves 833 to share between
    // both sides. Vertically, the box's 1000 units plus the window's top of 1000 give 2000.
    EXPECT_EQ(offX, 833);
    EXPECT_EQ(offY, 2000);
    QPoint none;
    // A view without a scale must give the origin, not a division by zero.
    ScreenToDXFPoint({10, 10}, TDXFView{QSize(800, 600), {0, 10, 10, 0}, 0.0}, none);
    EXPECT_EQ(none, QPoint(0, 0));
}

TEST(TakeOffImportDXFToolsUnit, OpeningShowsTheFloorsDrawingAndFinishingGivesThePlanBack)
{
    TraceFixture fx;
    EXPECT_TRUE(fx.host.panelVisible);
    EXPECT_FALSE(fx.host.controlsEnabled);
    EXPECT_EQ(fx.dialogs.fileDialogs, 0);
    EXPECT_TRUE(fx.host.layers.contains("WALLS", Qt::CaseInsensitive));
    EXPECT_TRUE(fx.host.layers.contains("HIDDEN", Qt::CaseInsensitive));
    EXPECT_EQ(fx.panel.GetDXFViewWindow(), (TDXFViewWindow{0, 6000, 10000, 0}));
    EXPECT_GT(fx.dxf.xScaleFactor, 0.07);
    EXPECT_EQ(fx.panel.bitmap().size(), QSize(800, 600));
    fx.panel.ImportDXFShowTakeoffPlanSelectClick(true);
    EXPECT_EQ(fx.host.planDrawn, 1);
    fx.panel.DXFFinishBtnClick();
    EXPECT_FALSE(fx.host.panelVisible);
    EXPECT_TRUE(fx.host.controlsEnabled);
    EXPECT_EQ(fx.host.extents, 1);
}

TEST(TakeOffImportDXFToolsUnit, AMissingFloorDrawingIsReportedAndThePanelCloses)
{
    // The plain fixture is used because TraceFixture would already have opened the panel over a
    // drawing that exists.
    WallImportFixture fx;
    fx.job.PutDXFPlans(1, fx.file("gone.dxf"));
    TDXF dxf;
    RecordingHost host;
    TDXFTracePanel panel(dxf, fx.context, host);
    ScriptedPrompts prompts;
    panel.TraceFile1Click();
    EXPECT_EQ(prompts.texts(), QStringList({TDXFTracePanel::missingFileMessage(fx.file("gone.dxf"))}));
    EXPECT_FALSE(host.panelVisible);
    EXPECT_TRUE(host.controlsEnabled);
    EXPECT_FALSE(panel.isOpen());

    // a floor without a drawing asks for one and keeps it
    WallImportFixture other;
    // No drawing is set for this floor, so the panel has to take this answer from the file dialog.
    other.dialogs.fileToChoose = drawing("trace.dxf");
    TDXF dxf2;
    TDXFTracePanel panel2(dxf2, other.context, host);
    panel2.setPaintBoxSize(QSize(400, 300));
    panel2.TraceFile1Click();
    EXPECT_EQ(other.dialogs.fileDialogs, 1);
    EXPECT_EQ(other.job.GetDXFPlans(1), drawing("trace.dxf"));
    EXPECT_TRUE(host.panelVisible);
}

TEST(TakeOffImportDXFToolsUnit, ConstructionLinesTakeLineEndsBeforeLines)
{
    TraceFixture fx;
    ScriptedPrompts prompts;
    fx.panel.DXFTraceConstructionLinesBtnClick();
    EXPECT_EQ(fx.host.hint, "Click onto the start point of the construction line, or select the line you wish to "
                            "copy as a construction line");
    // The bottom line is 40 away and the corner about 57, yet the corner wins: a line end within
    // reach goes before a nearer line.
    fx.click({40, 40}); // near the corner, on the line
    EXPECT_EQ(fx.panel.firstPoint(), QPoint(0, 0));
    EXPECT_TRUE(fx.panel.secondPointPending());
    EXPECT_EQ(fx.host.hint, "Click onto the end point of the construction line");
    // Again the end at (4000, 0), 50 away, beats the bottom line at 30. This second point
    // completes the line and the tool waits for a new start.
    fx.click({3960, 30}); // the partition's end
    fx.click({2000, 5970}); // the top line, far from its ends: taken whole
    EXPECT_TRUE(fx.panel.awaitingFirstPoint());
    QList<QPair<QPoint, QPoint>> made;
    TTakeConstructData& c = fx.job.GetConstructData();
    // The start call selects the floor's first line and returns false if there is none, so an
    // empty floor skips the loop.
    for (bool more = c.SetConstructToStart(1); more; more = c.SetNextConstruct()) {
        QPoint s, e;
        c.GetConstructActual(s, e);
        made.append({s, e});
    }
    // The line taken whole keeps the direction it has in the drawing, here right to left.
    EXPECT_EQ(made, (QList<QPair<QPoint, QPoint>>{{{0, 0}, {4000, 0}}, {{10000, 6000}, {0, 6000}}}));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(TakeOffImportDXFToolsUnit, AHiddenLayerIsStillPickedAndBeamsArePlacedByOthers)
{
    TraceFixture fx;
    // Unticking a layer affects its display only; the click below must still find the line on it.
    fx.panel.LayersListClick({{"WALLS", true}, {"PARTITION", true}, {"HIDDEN", false}});
    fx.panel.DXFTraceBeamsBtnClick();
    // The click is 10 from the line and 1500 from either end, so one click takes the whole line
    // and places the beam.
    fx.click({7500, 3010});
    TTakeoffElementData& el = fx.job.GetElementData();
    ASSERT_TRUE(el.SetFloorBeamToStart(1));
    const TElemenData& beam = *el.GetFloorBeamPtr();
    EXPECT_EQ(beam.StartActualCo_ord, QPoint(6000, 3000));
    EXPECT_EQ(beam.EndActualCo_ord, QPoint(9000, 3000));
    EXPECT_EQ(beam.Depth, "90");
    EXPECT_EQ(beam.Width, "45");
    EXPECT_FALSE(beam.DesignBeam);
    EXPECT_TRUE(fx.panel.awaitingFirstPoint());
}

TEST(TakeOffImportDXFToolsUnit, PostsAre90By90AtSnappedPoints)
{
    TraceFixture fx;
    fx.panel.DXFTracePostsBtnClick();
    fx.click({9950, 40});
    // A miss adds nothing and leaves the tool active, as the next click shows.
    fx.click({2000, 2000}); // nothing near: no post
    fx.click({4030, 5980});
    QList<QPoint> at;
    for (bool more = fx.job.SetPostsToStart(1); more; more = fx.job.SetNextPosts()) {
        QPoint p;
        fx.job.GetPostsActual(p);
        at.append(p);
        EXPECT_EQ(fx.job.GetPostsDepth(), 90);
        EXPECT_EQ(fx.job.GetPostsWidth(), 90);
    }
    EXPECT_EQ(at, (QList<QPoint>{{10000, 0}, {4000, 6000}}));
    EXPECT_EQ(fx.host.hint, "Click onto the location of the posts");
}

TEST(TakeOffImportDXFToolsUnit, WallsFromAPickedLineOrTwoPointsTakeTheSideClicked)
{
    TraceFixture fx;
    fx.host.wallType = "IW70";
    fx.panel.DXFTraceInternalWallsClick();
    // Picking a line fills both points at once, so the panel skips the end point and waits only
    // for the side.
    fx.click({9980, 3000}); // the right line, far from its ends
    EXPECT_EQ(fx.panel.firstPoint(), QPoint(10000, 0));
    EXPECT_EQ(fx.panel.secondPoint(), QPoint(10000, 6000));
    EXPECT_FALSE(fx.panel.awaitingFirstPoint());
    EXPECT_FALSE(fx.panel.secondPointPending());
    EXPECT_EQ(fx.host.hint, "Click onto the opposite side of the internal wall");
    fx.click({9900, 3000}); // inside
    auto inner = fx.internals(1);
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner.first().start, QPoint(10000, 0));
    EXPECT_EQ(inner.first().end, QPoint(10000, 6000));
    // The side is judged looking from start to end: going up the line at x 10000, the click at
    // 9900 lies to the left.
    EXPECT_EQ(inner.first().orientation, "L");
    EXPECT_EQ(inner.first().type, "IW70");
    EXPECT_TRUE(fx.panel.awaitingFirstPoint());

    fx.host.wallType = "FR90";
    fx.panel.DXFTraceExternalWallsBtnClick();
    // Here the wall comes from two snapped corners. It also runs upwards, but the click at x 300
    // lies to its right, hence "R" below.
    fx.click({30, 30});
    EXPECT_EQ(fx.host.hint, "Click onto the end point of the external wall");
    fx.click({30, 5970});
    EXPECT_EQ(fx.host.hint, "Click onto the inside of the external wall");
    fx.click({300, 3000});
    const auto outer = fx.externals(1);
    ASSERT_EQ(outer.size(), 1);
    EXPECT_EQ(outer.first().start, QPoint(0, 0));
    EXPECT_EQ(outer.first().end, QPoint(0, 6000));
    EXPECT_EQ(outer.first().orientation, "R");
    EXPECT_EQ(outer.first().type, "FR90");
}

TEST(TakeOffImportDXFToolsUnit, ZoomsKeepTheirStackAndLeaveTheTraceAsItWas)
{
    TraceFixture fx;
    const TDXFViewWindow whole = fx.panel.GetDXFViewWindow();
    fx.panel.ZoomDXFPreviousBtnClick(); // empty stack: nothing
    EXPECT_EQ(fx.panel.GetDXFViewWindow(), whole);
    fx.panel.ZoomDXFExtentsBtnClick();
    fx.panel.ZoomDXFExtentsBtnClick();
    // The second click finds the same view already on top of the stack and doesn't push it again.
    EXPECT_EQ(fx.panel.zoomStackSize(), 1);

    fx.panel.DXFTraceConstructionLinesBtnClick();
    // The zoom interrupts a trace in progress: the next two clicks are its corners and must not be
    // taken as construction points.
    fx.panel.ZoomDXFWindowBtnClick();
    EXPECT_EQ(fx.host.hint, "Select first corner of the area you wish to zoom into");
    fx.click({0, 0});
    EXPECT_EQ(fx.host.hint, "Select second corner of the area you wish to zoom into");
    fx.click({5000, 3000});
    const TDXFViewWindow zoomed = fx.panel.GetDXFViewWindow();
    // The corners pass through whole pixels, each over 12 drawing units wide at this scale, so
    // they can't come back exact.
    EXPECT_NEAR(zoomed.Left, 0, 20);
    EXPECT_NEAR(zoomed.Right, 5000, 20);
    EXPECT_NEAR(zoomed.Top, 3000, 20);
    EXPECT_NEAR(zoomed.Bottom, 0, 20);
    EXPECT_FALSE(fx.panel.zoomWindowMode());
    EXPECT_TRUE(fx.panel.awaitingFirstPoint());
    EXPECT_FALSE(fx.panel.secondPointPending());
    // Half the width roughly doubles the scale: 800 / 5000 is 0.16.
    EXPECT_GT(fx.dxf.xScaleFactor, 0.15);
    // after the zoom a click takes the start point, as before it
    fx.click({40, 40});
    EXPECT_EQ(fx.panel.firstPoint(), QPoint(0, 0));
    EXPECT_TRUE(fx.panel.secondPointPending());

    // the zoom pushed the whole view, already on top of the stack
    fx.panel.ZoomDXFPreviousBtnClick();
    EXPECT_EQ(fx.panel.GetDXFViewWindow(), whole);
    // One step back empties the stack; a duplicate push by the zoom would have left an entry here.
    EXPECT_EQ(fx.panel.zoomStackSize(), 0);
}

TEST(TakeOffImportDXFToolsUnit, TheMouseShowsWhereItIsAndWhatItWouldSnapTo)
{
    TraceFixture fx;
    QPoint corner;
    DXFToScreenPoint({10000, 0}, fx.panel.view(), corner);
    // The mouse is a little off the corner, so a square centred on the corner proves the snap, not
    // just the mouse position.
    fx.panel.DXFPaintBoxMouseMove(corner + QPoint(2, -1));
    EXPECT_FALSE(fx.host.coord.isEmpty());
    const QImage& img = fx.panel.feedbackImage();
    // the lime square, 5 pixels round the point
    EXPECT_EQ(img.pixelColor(corner.x() - 5, corner.y()), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(corner.x(), corner.y() - 5), QColor(0, 255, 0));
    // The marker belongs to the feedback image alone; drawn into the bitmap, it would stay behind
    // when the mouse moves on.
    EXPECT_NE(fx.panel.bitmap().pixelColor(corner.x() - 5, corner.y() - 5), QColor(0, 255, 0));
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        img.save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/trace-panel.png"));
}

} // namespace
