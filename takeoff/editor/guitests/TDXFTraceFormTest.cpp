/*
 * Drives the DXF trace form with mouse, key and button events and checks what it draws, says and
 * stores in the job. Most tests share a fixture whose constructor puts the plan in the job,
 * connects the form's signals, shows the form and only then opens the trace, so that the first
 * signals are caught too. Points are given in drawing coordinates and turned into pixels through
 * the panel's current view, so a click still lands on its point after a zoom. The last test builds
 * its own form for each case, because each one needs a fresh job and folder.
 */
#include "takeoff/editor/TDXFTraceForm.h"

#include "core/guitests/GuiTestApp.h"
#include "drawing/dxf/TDXF.h"
#include "takeoff/editor/tests/WallImportFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace TakeOffImportDXFToolsUnit;

namespace {

// The form open over trace.dxf (made by ezdxf): a 10000 x 6000 outline of
// lines on "WALLS", a partition polyline from (4000, 0) to (4000, 6000) and
// a line from (6000, 3000) to (9000, 3000) on "HIDDEN".
struct FormFixture : WallImportFixture {
    // The comma expression makes the application while the members are being built. Members are
    // built in the order declared, so this has to stay above form: a widget cannot be made before
    // the application.
    bool app = (ensureGuiApp(), true);
    TDXF dxf;
    TDXFTraceForm form{dxf, context};
    // Each signal appends its value, so the tests compare the whole history and a signal sent
    // twice fails them.
    QList<bool> visible, controls;
    int planExtents = 0;
    QString wallType;
    QList<bool> pickerAsked;

    FormFixture()
    {
        job.PutDXFPlans(1, QStringLiteral(LUMORA_SOURCE_DIR "/takeoff/editor/tests/fixtures/dxflayers/trace.dxf"));
        QObject::connect(&form, &TDXFTraceForm::tracePanelVisibleChanged, [this](bool v) { visible.append(v); });
        QObject::connect(&form, &TDXFTraceForm::mainControlsEnabledChanged, [this](bool e) { controls.append(e); });
        QObject::connect(&form, &TDXFTraceForm::planExtentsRequested, [this] { ++planExtents; });
        // Stands in for the wall type dialog: it records whether an external wall was asked for
        // and returns wallType, which a test must therefore set before it presses a wall button.
        form.WallTypePicker = [this](bool external) {
            pickerAsked.append(external);
            return wallType;
        };
        form.resize(1000, 700);
        form.show();
        // Lets the layout settle, so the paint box has its size when the trace opens and sizes its
        // bitmap to it.
        QCoreApplication::processEvents();
        form.TraceFile1Click();
    }
    // Uses the view of the moment, so a pixel worked out before a zoom must not be used after it.
    QPoint at(QPoint drawingPoint)
    {
        QPoint p;
        DXFToScreenPoint(drawingPoint, form.panel().view(), p);
        return p;
    }
    // Sends the event straight to the paint box and returns when it has been handled. A move
    // carries no button, as Qt reports it.
    void mouse(QEvent::Type type, QPoint drawingPoint, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF pos = at(drawingPoint);
        QMouseEvent e(type, pos, form.paintBox()->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(form.paintBox(), &e);
    }
    void click(QPoint drawingPoint, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, drawingPoint, button);
        mouse(QEvent::MouseButtonRelease, drawingPoint, button);
    }
    // A missing button fails the test but leaves only this helper, so the steps after it still
    // run.
    void press(const char* caption)
    {
        QPushButton* b = form.button(QString::fromLatin1(caption));
        ASSERT_NE(b, nullptr) << caption;
        b->click();
    }
    QImage screen()
    {
        QCoreApplication::processEvents();
        // RGB32 has no alpha, so the pixels compare equal to plain opaque colours.
        return form.paintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

TEST(TDXFTraceForm, OpensOverTheDrawingWithItsLayersAndClosesOnFinish)
{
    FormFixture fx;
    EXPECT_EQ(fx.visible, QList<bool>{true});
    EXPECT_EQ(fx.controls, QList<bool>{false});
    EXPECT_EQ(fx.form.panel().bitmap().size(), fx.form.paintBox()->size());
    QStringList names;
    for (int i = 0; i < fx.form.layersList()->count(); ++i) {
        names.append(fx.form.layersList()->item(i)->text());
        EXPECT_EQ(fx.form.layersList()->item(i)->checkState(), Qt::Checked);
    }
    QStringList expected;
    fx.dxf.GetAllLayerNames(expected);
    // The list shows the layers in the order the drawing gives them, which the posts test relies
    // on only by name.
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(names.contains(QStringLiteral("HIDDEN"), Qt::CaseInsensitive));

    // the drawing is on the screen: the outline's corner is drawn, the
    // middle of a room is not
    const QImage shown = fx.screen();
    // (2000, 2000) is inside the left room, 2000 from the nearest line, so it gives the plain
    // background.
    const QColor background = shown.pixelColor(fx.at({2000, 2000}));
    int drawn = 0;
    // (5000, 0) lies on the lower outline. Five pixels across it are tried, so a line that
    // rounding puts one or two pixels off is still found.
    for (int d = -2; d <= 2; ++d)
        drawn += shown.pixelColor(fx.at({5000, 0}) + QPoint(0, d)) != background;
    EXPECT_GT(drawn, 0);
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        fx.form.grab().save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/trace-form.png"));

    fx.mouse(QEvent::MouseMove, {10000, 0});
    QPoint p;
    // The label shows the point of the pixel, not of the drawing: a pixel covers several units, so
    // the expected text goes to the screen and back in the same way.
    ScreenToDXFPoint(fx.at({10000, 0}), fx.form.panel().view(), p);
    EXPECT_EQ(fx.form.coordLabel()->text(), QString::number(p.x()) + u',' + QString::number(p.y()));
    // the lime square round the end the mouse would take
    const QImage feedback = fx.screen();
    // Five pixels to the left of the end is on the side of the square, not in its middle.
    EXPECT_EQ(feedback.pixelColor(fx.at({10000, 0}) - QPoint(5, 0)), QColor(0, 255, 0));

    fx.press("Finish");
    // Finish sends the opposite of each opening signal once, asks for the plan's extents once and
    // hides the form.
    EXPECT_EQ(fx.visible, (QList<bool>{true, false}));
    EXPECT_EQ(fx.controls, (QList<bool>{false, true}));
    EXPECT_EQ(fx.planExtents, 1);
    EXPECT_FALSE(fx.form.isVisible());
}

TEST(TDXFTraceForm, ClicksTakeEndsBeforeLinesAndWallsTakeTheSideClicked)
{
    FormFixture fx;
    fx.press("Construction Lines");
    EXPECT_EQ(fx.form.hintLabel()->text(), "Click onto the start point of the construction line, or select the line "
                                           "you wish to copy as a construction line");
    fx.click({40, 40}); // near the corner, on the line too: the corner
    EXPECT_EQ(fx.form.panel().firstPoint(), QPoint(0, 0));
    EXPECT_EQ(fx.form.hintLabel()->text(), "Click onto the end point of the construction line");
    fx.click({9000, 3000}, Qt::RightButton); // does nothing
    EXPECT_TRUE(fx.form.panel().secondPointPending());

    // Escape ends the trace in progress
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the form itself, so it does not matter which child has the focus.
    QCoreApplication::sendEvent(&fx.form, &esc);
    EXPECT_EQ(fx.form.panel().mode(), TDXFTraceMode::None);
    EXPECT_EQ(fx.form.hintLabel()->text(), QString());

    fx.wallType = "IW70";
    fx.press("Internal Walls");
    // The type is asked for when the button is pressed, before any point is taken.
    EXPECT_EQ(fx.pickerAsked, QList<bool>{false});
    // The point is 20 from the line at x = 10000 but 3000 from either end, so the line is taken
    // and one click gives both points.
    fx.click({9980, 3000}); // the right outline line, far from its ends: both ends
    EXPECT_EQ(fx.form.panel().firstPoint(), QPoint(10000, 0));
    EXPECT_EQ(fx.form.panel().secondPoint(), QPoint(10000, 6000));
    EXPECT_EQ(fx.form.hintLabel()->text(), "Click onto the opposite side of the internal wall");
    fx.click({9800, 3000}); // the inside: left of the line going up
    auto inner = fx.internals(1);
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner.first().start, QPoint(10000, 0));
    EXPECT_EQ(inner.first().end, QPoint(10000, 6000));
    EXPECT_EQ(inner.first().orientation, "L");
    EXPECT_EQ(inner.first().type, "IW70");

    fx.wallType = "FR90";
    fx.press("External Walls");
    fx.click({9980, 3000});
    // Seen from (10000, 0) up to (10000, 6000), x = 10200 is on the right and x = 9800 was on the
    // left, so the same two ends now give "R".
    fx.click({10200, 3000}); // the outside of the same line this time
    const auto outer = fx.externals(1);
    ASSERT_EQ(outer.size(), 1);
    EXPECT_EQ(outer.first().orientation, "R");
    EXPECT_EQ(fx.pickerAsked, (QList<bool>{false, true}));
}

TEST(TDXFTraceForm, PostsAre90By90AndAHiddenLayerIsStillPicked)
{
    FormFixture fx;
    QListWidget* layers = fx.form.layersList();
    const auto hidden = layers->findItems(QStringLiteral("HIDDEN"), Qt::MatchFixedString);
    ASSERT_EQ(hidden.size(), 1);
    // The form handles the change at once, so the drawing's layer flags can be read straight
    // after.
    hidden.first()->setCheckState(Qt::Unchecked);
    QStringList names, visible;
    fx.dxf.GetAllLayerNames(names);
    const qsizetype h = names.indexOf(hidden.first()->text());
    // value() gives an empty string for an index that does not exist, so a name not found would
    // pass the next check without this one.
    ASSERT_GE(h, 0);
    // Layer_Visible runs parallel to the layer names, and an empty entry means the layer is
    // hidden.
    EXPECT_TRUE(fx.dxf.Layer_Visible.value(h).isEmpty());

    fx.press("Posts");
    // 50 and 40 units off the corner (10000, 0): the post goes to the corner, not to the point
    // clicked.
    fx.click({9950, 40});
    fx.click({2000, 2000}); // nothing near
    fx.click({9030, 2980}); // the hidden line's end
    QList<QPoint> posts;
    for (bool more = fx.job.SetPostsToStart(1); more; more = fx.job.SetNextPosts()) {
        QPoint p;
        fx.job.GetPostsActual(p);
        posts.append(p);
        EXPECT_EQ(fx.job.GetPostsDepth(), 90);
        EXPECT_EQ(fx.job.GetPostsWidth(), 90);
    }
    // Three clicks but two posts, since the one in the open room found no end. The click at (9030,
    // 2980) was moved to (9000, 3000).
    EXPECT_EQ(posts, (QList<QPoint>{{10000, 0}, {9000, 3000}}));
    // The hint is still the same, as the tool stays on for further posts.
    EXPECT_EQ(fx.form.hintLabel()->text(), "Click onto the location of the posts");
}

TEST(TDXFTraceForm, ZoomButtonsKeepTheirStack)
{
    FormFixture fx;
    TDXFTracePanel& panel = fx.form.panel();
    const TDXFViewWindow whole = panel.GetDXFViewWindow();
    fx.press("Previous"); // empty stack: nothing
    EXPECT_EQ(panel.GetDXFViewWindow(), whole);
    EXPECT_EQ(panel.zoomStackSize(), 0);
    fx.press("Extents");
    fx.press("Extents");
    // Pressing Extents twice leaves one entry, so Previous does not have to be pressed through
    // equal views.
    EXPECT_EQ(panel.zoomStackSize(), 1);

    fx.press(" Window");
    EXPECT_EQ(fx.form.hintLabel()->text(), "Select first corner of the area you wish to zoom into");
    fx.click({0, 0});
    EXPECT_EQ(fx.form.hintLabel()->text(), "Select second corner of the area you wish to zoom into");
    fx.click({5000, 3000});
    const TDXFViewWindow zoomed = panel.GetDXFViewWindow();
    // The outline's 10000 units fit in a form 1000 pixels wide, so a pixel is at least 10 units
    // and each corner clicked is off by a few units. The tolerance of 40 allows for that.
    EXPECT_NEAR(zoomed.Right - zoomed.Left, 5000, 40);
    EXPECT_NEAR(zoomed.Top - zoomed.Bottom, 3000, 40);
    // the zoomed view is what the paint box shows: the middle of the
    // window is the middle of the box
    EXPECT_NEAR(fx.at({2500, 1500}).x(), fx.form.paintBox()->width() / 2, 3);
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        fx.form.grab().save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/trace-form-zoomed.png"));

    fx.press("Previous");
    EXPECT_EQ(panel.GetDXFViewWindow(), whole);
    fx.press("Previous");
    EXPECT_EQ(panel.GetDXFViewWindow(), whole);
}

TEST(TDXFTraceForm, ThePlanIsDrawnOverTheDrawingWhenAsked)
{
    FormFixture fx;
    int drawn = 0;
    // the window draws the plan through the job's screen coordinates; here
    // a mark at the screen place of the drawing's point (5000, 3000)
    fx.form.PlanPainter = [&](QPainter& p) {
        ++drawn;
        // Seven pixels each way, starting three before the point, so the point is in the middle of
        // the mark.
        p.fillRect(QRect(fx.at({5000, 3000}) - QPoint(3, 3), QSize(7, 7)), Qt::red);
    };
    // The painter is set but the box is not checked yet. The point lies between the partition at x
    // = 4000 and the hidden line from x = 6000, so no line of the drawing is there.
    EXPECT_NE(fx.screen().pixelColor(fx.at({5000, 3000})), QColor(Qt::red));
    fx.form.findChild<QCheckBox*>(QStringLiteral("ImportDXFShowTakeoffPlanSelect"))->setChecked(true);
    // Read before any further event is processed, so checking the box has to redraw the panel at
    // once.
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(fx.screen().pixelColor(fx.at({5000, 3000})), QColor(Qt::red));
}

// The underlay kept in a job is a full path the user chose or a name in the
// program folder; a kept name leading out of it, or a full path to anything
// but a DXF file, opens nothing and says why.
TEST(TDXFTraceForm, KeptUnderlayNameOutsideTheProgramFolderOpensNothing)
{
    ensureGuiApp();
    const QString source = QStringLiteral(LUMORA_SOURCE_DIR "/takeoff/editor/tests/fixtures/dxflayers/trace.dxf");
    struct Case {
        QString name;
        bool opens;
    };
    // "Plans/../../trace.dxf" goes down one folder and up two, so it ends one level above where it
    // started. The name with a backslash is refused on every platform, also where a backslash does
    // not separate folders.
    const QList<Case> cases = {
        {QStringLiteral("trace.dxf"), true},
        {QStringLiteral("../trace.dxf"), false},
        {QStringLiteral("..\\trace.dxf"), false},
        {QStringLiteral("Plans/../../trace.dxf"), false},
        {source, true},
        {QStringLiteral("/etc/passwd"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        WallImportFixture fx;
        // The drawing is put in both folders, so that a name is refused for where it leads and not
        // because there is no file.
        ASSERT_TRUE(QFile::copy(source, fx.sys + QStringLiteral("trace.dxf")));
        ASSERT_TRUE(QFile::copy(source, fx.dir.filePath(QStringLiteral("trace.dxf"))));
        TDXF dxf;
        TDXFTraceForm form{dxf, fx.context};
        fx.job.PutDXFPlans(1, c.name);
        // Made anew for each case, so the texts hold only the messages of this one.
        ScriptedPrompts prompts;
        form.TraceFile1Click();
        if (c.opens) {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
            EXPECT_GT(form.layersList()->count(), 0);
        } else {
            ASSERT_EQ(prompts.texts().size(), 1);
            EXPECT_TRUE(prompts.texts().at(0).contains(QStringLiteral("so it is not used")))
                << prompts.texts().at(0).toStdString();
            EXPECT_EQ(form.layersList()->count(), 0);
        }
    }
}
