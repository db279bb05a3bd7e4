/*
 * Runs the zoom dialog with its 3-D page over a hand-built timber model and checks its pages, the
 * viewer's setup, the pictures it saves and its menu. An environment registered while the program
 * loads makes sure that an application exists before the first test. Each test then builds an
 * Opened3D, which fills in the diagram's inputs, opens the dialog and lets events run, and
 * afterwards drives the dialog through its public members. A lambda takes the place of the file
 * chooser and ScriptedPrompts collects the messages, so saving a picture needs no user.
 */
#include "ZoomFixtures.h"

#include "legacy/KelvraCompOutPutDialogs/FrameOpenGLToolBar.h"
#include "legacy/KelvraCompOutPutDialogs/FrameOrientationOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomDialog.h"
#include "model/objects/ViewOptionsClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace KelvraCompOutPutDialogs;

namespace {

// One application for the run, left to the end of the process: Mesa's
// software driver frees its caches only when the X display closes, so the
// display stays open (and the driver loaded) through the leak check.
class KeepDisplayOpen final : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps a reference to argc and the argv pointer for its whole life, so these
        // are static; plain locals would dangle once SetUp returns.
        static int argc = 1;
        static char name[] = "zoom3d_tests";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object per process, so one that already exists is kept.
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }
};
// The variable exists only to make the registration run during static initialisation, ahead of
// RUN_ALL_TESTS. GoogleTest takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const keepDisplayOpen =
    ::testing::AddGlobalTestEnvironment(new KeepDisplayOpen);

// A Windows colour value (red in the low byte) as a colour.
QColor colourOf(quint32 value)
{
    // For example 0x0000FF gives red 255 with green and blue 0, while 0xFF0000 gives blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The dialog over a model, with everything its diagram points to. Members are destroyed in reverse
// order, so zoom stays last: the dialog goes while the options, the model and the member data are
// still alive.
struct Opened3D {
    Zoomed z{false, 2, 1};
    ViewOptionsClass options;
    std::unique_ptr<KelvraComp3DModelClass> model = handModel();
    std::unique_ptr<TKelvraCompZoomDlg> zoom;

    explicit Opened3D(bool show3DFirst = true)
    {
        // Set before the dialog is built, because the tests expect the viewer to start with this
        // background. The picture test counts every pixel that is not white as drawn.
        options.options().BackgroundColour = 0xFFFFFF;
        z.d.ViewOptions = &options;
        z.d.Model = model.get();
        z.d.Show3DFirst = show3DFirst;
        zoom = std::make_unique<TKelvraCompZoomDlg>(nullptr, z.d);
        zoom->resize(600, 500);
        zoom->show();
        // Showing, resizing and painting can post further events, so one pass might leave the page
        // half set up.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

} // namespace

TEST(Zoom3DPage, BothPagesWithTabsAndTheViewerSetUpOverTheModel)
{
    Opened3D o;
    TKelvraCompZoomDlg& zoom = *o.zoom;
    EXPECT_EQ(zoom.PageControl1->count(), 2);
    EXPECT_TRUE(zoom.PageControl1->tabBar()->isVisible());
    EXPECT_EQ(zoom.PageControl1->tabText(0), QStringLiteral("2DView"));
    EXPECT_EQ(zoom.PageControl1->tabText(1), QStringLiteral("3DView"));
    EXPECT_EQ(zoom.PageControl1->currentWidget(), zoom.TabSheet3DView);
    ASSERT_NE(zoom.OpenGL3DViewMain, nullptr);
    TKELVRAOpenGLControl& view = *zoom.OpenGL3DViewMain;
    ASSERT_TRUE(view.hasContext());
    EXPECT_EQ(view.Camera().MoveMode(), mSpin);
    EXPECT_EQ(view.BackgroundColour(), 0xFFFFFFu);
    EXPECT_EQ(zoom.FrameOrientationOpenGLControl->BackgroundColour(), 0xFFFFFFu);
    // The main view and the small orientation view are linked through Buddy.
    EXPECT_EQ(view.Buddy, zoom.FrameOrientationOpenGLControl->GL3DOrientation);
    EXPECT_EQ(zoom.FrameOpenGLToolBar->openGLControl(), &view);
    EXPECT_EQ(zoom.FrameOrientationOpenGLControl->size(), QSize(75, 75));
    EXPECT_EQ(zoom.btnPicture->toolTip(), QStringLiteral("Save Picture..."));
    EXPECT_TRUE(view.Lights().EyeLight()->IsOn);
    EXPECT_TRUE(view.Lights().EyeLight()->IsPointLight);
    // The eye light alone is on; lights 1 to 7 stay off.
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(view.Lights().Light(i)->IsOn);
    // the axes are switched off only while the model is built
    EXPECT_TRUE(o.options.options().ShowCoordinateSystem);
    // the 2-D page is there as well
    zoom.PageControl1->setCurrentWidget(zoom.TabSheet2DView);
    QApplication::processEvents();
    // The page change has been painted by now; more than 100 black pixels shows that a diagram was
    // drawn and not just an empty page.
    EXPECT_GT(pixelsOf(zoom.screenBitmap(), Qt::black), 100);
}

// Saves through the button and reads the file back, so the checks are on what reached the disk and
// not on the screen.
TEST(Zoom3DPage, TheSavedPictureHoldsTheModelButNoneOfTheFrames)
{
    Opened3D o;
    TKelvraCompZoomDlg& zoom = *o.zoom;
    ASSERT_NE(zoom.OpenGL3DViewMain, nullptr);
    ASSERT_TRUE(zoom.OpenGL3DViewMain->hasContext());
    const QString file = o.z.m.folder.file(QStringLiteral("view.png"));
    zoom.pictureFileChooser = [&] { return file; };
    // No answers are scripted, as a successful save should ask nothing; the texts must stay empty.
    ScriptedPrompts prompts;
    zoom.btnPicture->click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'\n'));
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    // the view, grown into the room of the hidden tool bar and panel
    EXPECT_EQ(picture.width(), zoom.OpenGL3DViewMain->width());
    EXPECT_GT(picture.height(), zoom.OpenGL3DViewMain->height());
    // the model drawn on the white background
    const QColor white = colourOf(0xFFFFFF);
    int model = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != white)
                ++model;
    EXPECT_GT(model, 100);
    // no orientation axes in the top left corner
    const QColor line = colourOf(zoom.FrameOrientationOpenGLControl->LineColour());
    // The 75 by 75 corner matches the size the first test expects of the orientation frame, so one
    // pixel in its line colour would mean that the frame got into the picture.
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 75; ++x)
            ASSERT_NE(picture.pixelColor(x, y), line) << x << "," << y;
    // the frames are shown again
    EXPECT_FALSE(zoom.FrameOrientationOpenGLControl->isHidden());
    EXPECT_FALSE(zoom.FrameOpenGLToolBar->isHidden());
    EXPECT_FALSE(zoom.PanelSavePicture->isHidden());
}

TEST(Zoom3DPage, AFailedPictureIsReportedAndNothingIsWritten)
{
    Opened3D o;
    TKelvraCompZoomDlg& zoom = *o.zoom;
    // The test never creates the subfolder "none", so the file cannot be opened for writing.
    const QString missing = o.z.m.folder.file(QStringLiteral("none/view.bmp"));
    zoom.pictureFileChooser = [&] { return missing; };
    ScriptedPrompts prompts({mrOk});
    zoom.btnPicture->click();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(missing)) << qPrintable(prompts.texts().first());
    EXPECT_FALSE(QFile::exists(missing));
    // cancelled: nothing happens
    zoom.pictureFileChooser = [] { return QString(); };
    // An empty name from the chooser means cancel. The texts add up over both clicks, so a count
    // still at 1 proves that this click gave no message.
    zoom.btnPicture->click();
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST(Zoom3DPage, TheMenuRefreshesTheViewAndTheTwoDFirstFlagIsKept)
{
    Opened3D o(false);
    TKelvraCompZoomDlg& zoom = *o.zoom;
    EXPECT_EQ(zoom.PageControl1->currentWidget(), zoom.TabSheet2DView);
    zoom.PageControl1->setCurrentWidget(zoom.TabSheet3DView);
    QApplication::processEvents();
    // The item's text names what the next click would do: after the supports are switched off it
    // reads "Show Supports". The dialog holds a pointer to the fixture's options, which is why the
    // change can be read there.
    zoom.MenuItems[6]->trigger();
    EXPECT_FALSE(o.options.options().ShowSupports);
    EXPECT_EQ(zoom.MenuItems[6]->text(), QStringLiteral("Show Supports"));
    QApplication::processEvents();
    zoom.ResetView();
    QImage frame;
    EXPECT_TRUE(zoom.DumpPicture(frame));
}
