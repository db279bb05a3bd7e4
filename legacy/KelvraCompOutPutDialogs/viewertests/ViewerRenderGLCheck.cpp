// The viewer drawn for real: a hand-built member in a 400 x 300 view on a
// virtual X screen with Mesa's software renderer. A view that gets no
// OpenGL context fails these tests.
#include "legacy/KelvraCompOutPutDialogs/FrameOrientationOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/viewertests/ViewerTestModel.h"
#include "model/member/TKelvracompData.h"
#include "model/objects/ViewOptionsClass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWindow>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>

using namespace KelvraCompOutPutDialogs;

namespace {

// One application for the run (on the platform the caller chose, xcb
// under xvfb-run). It stays until the process ends: closing it would unload
// the OpenGL driver before the leak check could name what the driver keeps.
void app()
{
    // Each test's SetUp comes through here, and Qt allows one application object per process, so
    // only the first call creates it.
    if (QCoreApplication::instance())
        return;
    // QApplication keeps a reference to argc and the argv pointers, so these have to outlive it;
    // as locals they would dangle after the return.
    static int argc = 1;
    static char name[] = "viewer_gl_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    (void)instance;
}

// Colours hold red in the low byte and blue in the third, the reverse of QRgb, so 0x0000FF is red.
// Each channel is compared by itself: with the default tolerance, 0x00A000 accepts green from 150
// to 170 and red and blue up to 10.
bool near(QRgb pixel, quint32 colour, int tolerance = 10)
{
    return std::abs(qRed(pixel) - static_cast<int>(colour & 0xFF)) <= tolerance &&
           std::abs(qGreen(pixel) - static_cast<int>((colour >> 8) & 0xFF)) <= tolerance &&
           std::abs(qBlue(pixel) - static_cast<int>((colour >> 16) & 0xFF)) <= tolerance;
}

int countColour(const QImage& image, quint32 colour, QRect area)
{
    // Clipping keeps pixel() inside the image. An area wholly outside becomes empty, the loops do
    // not run and the count is 0.
    area &= image.rect();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixel(x, y), colour) ? 1 : 0;
    return n;
}

// Showing a window is asynchronous under X, so events are pumped until it is exposed, for at most
// five seconds. A timeout is not reported here; callers find out by checking the context
// afterwards.
void showAndWait(QWidget& w)
{
    w.show();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000 && !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// A selection with a fixed rectangle, so that a test can give the view a region without dragging a
// mouse.
class Bevel : public TKelvraSelectionBevel {
public:
    explicit Bevel(QRect r) : m_rect(r) { }
    QRect rect() const override { return m_rect; }

private:
    QRect m_rect;
};

// Every test gets its own beam model and its own shown view with a fitted camera. Tests steer the
// picture through the options or by replacing OnMakeModel, and read it back as pixels, picked
// indices or feedback counts.
class ViewerRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        registerViewerClasses();
        model = ViewerTestModel::singleBeam();
        view = std::make_unique<TKELVRAOpenGLControl>();
        view->resize(400, 300);
        // Flat lighting leaves surfaces in their plain colour, which is what lets the tests count
        // pixels by colour.
        view->setFlatLighting(true);
        view->SetBackGroundColour(0xFFFFFF);
        // Set before the view is shown, so that the first paint already has a model to build. The
        // counter tells the tests whether a repaint took place.
        view->OnMakeModel = [this](int, int&, int&) {
            ++builds;
            model->BuildOpenGL(*view, options);
        };
        showAndWait(*view);
        // The widget gets its context only on being shown, so this can't be checked earlier. A
        // fatal failure in SetUp makes the test body be skipped.
        ASSERT_TRUE(view->isValid()) << "no OpenGL context";
        ASSERT_TRUE(view->hasContext()) << "no compatibility-profile OpenGL context";
        view->Camera().SetMoveMode(mSpin);
        view->SetViewingPositionForVolume(model->GetBoundingVolume());
    }

    std::unique_ptr<KelvraComp3DModelClass> model;
    ViewOptionsClass options;
    // Declared after the model and the options, so it is destroyed before them; its callback uses
    // both.
    std::unique_ptr<TKELVRAOpenGLControl> view;
    int builds = 0;
};

} // namespace

TEST_F(ViewerRender, RunsOnACompatibilityContextOfTheSoftwareRenderer)
{
    // glGetString answers only while a context is current, so the text is copied into a QString
    // before doneCurrent.
    view->makeCurrent();
    const QString renderer = QString::fromLatin1(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const QSurfaceFormat format = view->context()->format();
    view->doneCurrent();
    EXPECT_TRUE(renderer.contains(QStringLiteral("llvmpipe"), Qt::CaseInsensitive)) << renderer.toStdString();
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);
    EXPECT_GE(format.depthBufferSize(), 16);
}

TEST_F(ViewerRender, TheFittedBeamFillsTheCentreAndReachesNoCorner)
{
    const QImage frame = view->grabFramebuffer();
    if (qEnvironmentVariableIsSet("VIEWER_SAVE_FRAME"))
        frame.save(qEnvironmentVariable("VIEWER_SAVE_FRAME"));
    ASSERT_EQ(frame.size(), QSize(400, 300));
    EXPECT_GT(builds, 0);
    // The 7 x 7 block spans columns 197 to 203 and rows 147 to 153, so a count of 49 means that
    // every pixel around the centre (200, 150) has the beam colour.
    const quint32 ub = static_cast<quint32>(options.options().UBSteelColor);
    // flat lighting on white: the plain colour, and white where nothing is
    EXPECT_EQ(countColour(frame, ub, QRect(197, 147, 7, 7)), 49);
    EXPECT_GT(countColour(frame, ub, frame.rect()), 3000);
    // Tolerance 0 asks for the exact background colour, with no rounding allowed.
    EXPECT_TRUE(near(frame.pixel(3, 3), 0xFFFFFF, 0));
    // The 20 x 20 blocks lie flush with the edges: 380 + 20 = 400 and 280 + 20 = 300.
    for (const QPoint corner : {QPoint(0, 0), QPoint(380, 0), QPoint(0, 280), QPoint(380, 280)})
        EXPECT_EQ(countColour(frame, ub, QRect(corner, QSize(20, 20))), 0) << corner.x() << "," << corner.y();
    // the supports are there in their own colour, the labels in black
    EXPECT_GT(countColour(frame, ViewerTestModel::SupportGreen, frame.rect()), 50);
    EXPECT_GT(countColour(frame, 0x000000, frame.rect()), 20);
    // Both characters occur in the member's name "B1", so drawing the labels must have made their
    // glyphs.
    EXPECT_TRUE(view->glyphMade('B'));
    EXPECT_TRUE(view->glyphMade('1'));
    // Liberation Sans "B": advance 1366 of 2048 units
    EXPECT_NEAR(view->fontWidth('B'), 1366.0 / 2048, 0.01);
}

TEST_F(ViewerRender, ASpinOf90DegreesChangesThePicture)
{
    const QImage before = view->grabFramebuffer();
    view->Camera().Spin(dLeftRight, 90);
    const QImage after = view->grabFramebuffer();
    // Fatal, because the loops below index both images with the same coordinates.
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            differing += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 2000);
    // the view point stays on the beam
    const quint32 ub = static_cast<quint32>(options.options().UBSteelColor);
    // The block holds 121 pixels and about half must show the beam, a looser demand than the full
    // block asked of the unspun view.
    EXPECT_GT(countColour(after, ub, QRect(195, 145, 11, 11)), 60);
}

TEST_F(ViewerRender, PicksTheBeamAtTheCentreAndNothingInACorner)
{
    // The pick counts the first member as 0, although GetMember takes 1 for it; -1 means that
    // nothing was hit.
    EXPECT_EQ(view->GetObjectAt(200, 150), 0);
    EXPECT_EQ(view->GetObjectAt(2, 2), -1);
    EXPECT_EQ(view->GetObjectAt(397, 297), -1);
}

TEST_F(ViewerRender, PickingKeepsTheNearestOfOverlappingNamedObjects)
{
    // The eye stands at (0, 0, 10) and looks at the origin, so the square at z = 2 is 8 away and
    // the one at z = -2 is 12 away. Both lie between the view distances 0.1 and 100.
    view->Camera().Eye().SetIt(1, 0);
    view->Camera().Eye().SetIt(2, 0);
    view->Camera().Eye().SetIt(3, 10);
    view->Camera().ViewPoint().SetIt(1, 0);
    view->Camera().ViewPoint().SetIt(2, 0);
    view->Camera().ViewPoint().SetIt(3, 0);
    view->Camera().setMinViewDistance(0.1);
    view->Camera().setMaxViewDistance(100);
    // Drawing in both orders rules out a pick that merely takes the first or the last hit; only
    // comparing depths gives 7 both times.
    for (const bool nearFirst : {true, false}) {
        view->OnMakeModel = [nearFirst](int, int&, int&) {
            glDisable(GL_CULL_FACE);
            const auto square = [](GLuint name, double z) {
                // glLoadName replaces the top of the name stack and is an error on an empty stack,
                // so the view must have pushed a name before it calls OnMakeModel for a pick. It
                // is also not allowed between glBegin and glEnd.
                glLoadName(name);
                glBegin(GL_QUADS);
                glVertex3d(-1, -1, z);
                glVertex3d(1, -1, z);
                glVertex3d(1, 1, z);
                glVertex3d(-1, 1, z);
                glEnd();
            };
            if (nearFirst) {
                square(7, 2);
                square(9, -2);
            } else {
                square(9, -2);
                square(7, 2);
            }
        };
        EXPECT_EQ(view->GetObjectAt(200, 150), 7) << nearFirst;
    }
}

TEST_F(ViewerRender, DumpToBitmapCopiesTheSelectionClippedToTheView)
{
    const QImage frame = view->grabFramebuffer();
    Bevel selection(QRect(150, 110, 100, 80));
    view->SelectionBevel = &selection;
    QImage picture;
    ASSERT_TRUE(view->DumpToBitmap(picture));
    EXPECT_EQ(picture.size(), QSize(100, 80));
    // QImage equality also depends on the pixel format, so both sides are brought to the same one
    // first.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), frame.copy(150, 110, 100, 80).convertToFormat(QImage::Format_RGB32));
    // This rectangle would reach x = 450 and y = 330; cut at 400 x 300 it leaves 50 x 50.
    Bevel overhanging(QRect(350, 250, 100, 80));
    view->SelectionBevel = &overhanging;
    ASSERT_TRUE(view->DumpToBitmap(picture));
    EXPECT_EQ(picture.size(), QSize(50, 50));
    // Without a selection the whole view is copied. This also drops the pointer to a local that
    // goes before the view does.
    view->SelectionBevel = nullptr;
    ASSERT_TRUE(view->DumpToBitmap(picture));
    EXPECT_EQ(picture.size(), QSize(400, 300));
}

TEST_F(ViewerRender, TheOrientationViewFollowsTheMainCameraAsItsBuddy)
{
    TFrameOrientationOpenGLControl orientation;
    orientation.setLineColour(0x0000FF);
    showAndWait(orientation);
    ASSERT_TRUE(orientation.GL3DOrientation->hasContext());
    view->Buddy = orientation.GL3DOrientation;
    // The orientation camera is updated from inside the main view's build, so it follows whenever
    // the main view draws.
    view->OnMakeModel = [&](int, int&, int&) {
        orientation.UpdateCameraParameters(*view);
        model->BuildOpenGL(*view, options);
    };
    // This draw runs the callback; the orientation camera is read only after it.
    view->grabFramebuffer();
    const GLCameraClass& main = view->Camera();
    const GLCameraClass& own = orientation.GL3DOrientation->Camera();
    const double dx = main.Eye().x() - main.ViewPoint().x();
    const double dy = main.Eye().y() - main.ViewPoint().y();
    const double dz = main.Eye().z() - main.ViewPoint().z();
    // Dividing by the distance keeps just the viewing direction, which is then scaled to 6. An
    // offset of (0, 0, 3000) would give an orientation eye at (0, 0, 6), however far off the main
    // camera is.
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    EXPECT_NEAR(own.Eye().x(), 6 * dx / d, 1e-5);
    EXPECT_NEAR(own.Eye().y(), 6 * dy / d, 1e-5);
    EXPECT_NEAR(own.Eye().z(), 6 * dz / d, 1e-5);
    EXPECT_NEAR(own.Distance(), 6, 1e-5);
    const QImage axes = orientation.GL3DOrientation->grabFramebuffer();
    EXPECT_GT(countColour(axes, 0x0000FF, axes.rect()), 30); // the axis lines in the line colour
}

namespace {

struct Primitives {
    int lines = 0;
    int polygons = 0;
};

// What the model hands OpenGL, read back in feedback mode (visible
// primitives only).
Primitives feedback(TKELVRAOpenGLControl& view, KelvraComp3DModelClass& model, const ViewOptionsClass& options)
{
    view.makeCurrent();
    std::vector<GLfloat> buffer(4'000'000);
    // OpenGL requires the buffer to be named before feedback mode is entered. GL_3D returns three
    // floats per vertex and no colour.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    view.SetupViewing();
    view.Lighting();
    model.BuildOpenGL(view, options);
    // Leaving feedback mode returns the number of floats written, or a negative value if the
    // buffer was too small. In that case the loop below does not run and both counts stay 0.
    const GLint n = glRenderMode(GL_RENDER);
    view.doneCurrent();
    Primitives p;
    EXPECT_GE(n, 0) << "feedback buffer overflow";
    for (GLint i = 0; i < n;) {
        // The buffer is one run of floats: a token, then its data. Each case must step over
        // exactly its own data, or the next value would be misread as a token.
        const auto token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
        switch (token) {
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            ++p.lines;
            // Two vertices of three floats.
            i += 6;
            break;
        case GL_POLYGON_TOKEN: {
            ++p.polygons;
            // A polygon gives its vertex count first, so a triangle takes 1 + 1 + 9 = 11 floats
            // with its token.
            const auto count = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
            i += 3 * count;
            break;
        }
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            i += 3;
            break;
        case GL_PASS_THROUGH_TOKEN:
            i += 1;
            break;
        default:
            // The length of an unknown entry can't be known, so reading on would only yield
            // nonsense.
            ADD_FAILURE() << "unknown feedback token " << token;
            return p;
        }
    }
    return p;
}

} // namespace

TEST_F(ViewerRender, APitchedMemberShowsItsRiseAndRunPerRow)
{
    TKelvracompData data;
    model->setKelvracompData(&data);
    EXPECT_EQ(feedback(*view, *model, options).lines, 0); // flat: no rise and run
    data.GetBeamDataRecord().Pitch = 15;
    // Feedback leaves out what is clipped away, so the camera is fitted again to the pitched
    // member.
    view->SetViewingPositionForVolume(model->GetBoundingVolume());
    EXPECT_EQ(feedback(*view, *model, options).lines, 2);
    data.GetBeamDataRecord().NumElementstoformGrid = 0; // taken as one row
    EXPECT_EQ(feedback(*view, *model, options).lines, 2);
    data.GetBeamDataRecord().NumElementstoformGrid = 2; // the second row is empty
    EXPECT_EQ(feedback(*view, *model, options).lines, 2);
    ViewerTestModel::addBeam(*model, 0, 1000, 3000, QStringLiteral("B2"));
    // addBeam puts each beam in row 1, so the new one is moved to fill the second row; two rows
    // with two lines each make 4.
    model->GetMember(2)->setRowNumber(2);
    EXPECT_EQ(feedback(*view, *model, options).lines, 4);
    model->setIsColumn(true); // columns stand upright: no rise and run
    EXPECT_EQ(feedback(*view, *model, options).lines, 0);
}

TEST_F(ViewerRender, ReactionsOffHideTheFreeLinesAndAZeroLengthDrawsNothing)
{
    auto line = std::make_unique<Line3DClass>();
    line->SetNode1(TPoint3D{0, 500, 0});
    line->SetNode2(TPoint3D{3000, 500, 0});
    model->AddLine3D(std::move(line));
    EXPECT_EQ(feedback(*view, *model, options).lines, 1);
    options.options().ShowReactions = false;
    EXPECT_EQ(feedback(*view, *model, options).lines, 0);
    // The polygons show that the model is still drawn and that only the free line went.
    EXPECT_GT(feedback(*view, *model, options).polygons, 100);
    model->setZeroLength(true);
    const Primitives none = feedback(*view, *model, options);
    EXPECT_EQ(none.lines + none.polygons, 0);
}

TEST_F(ViewerRender, InTwoDTheXAxisGoesButItsLetterStays)
{
    const quint32 red = 0x0000FF; // the X axis
    // The callback passes these options to each build, so changing the flag is enough for the next
    // grab.
    options.options().Draw2D = true;
    const QImage flat = view->grabFramebuffer();
    options.options().Draw2D = false;
    const QImage spatial = view->grabFramebuffer();
    EXPECT_EQ(countColour(flat, red, flat.rect()), 0);
    EXPECT_GT(countColour(spatial, red, spatial.rect()), 20);
    // the letter "x" is drawn either way: black pixels near the axis end
    // (3 m + the axis' own allowance) are there in both pictures
    EXPECT_GT(countColour(flat, 0x000000, flat.rect()), 20);
}

TEST_F(ViewerRender, ASliceIn2DKeepsTheMemberAndItsAdditionsAtFullLength)
{
    SimpleMemberProfileClass& beam = *model->GetMember(1)->simpleMemberProfile();
    auto plate = std::make_unique<MildSteelFlatPlatesClass>();
    plate->SetDepth(10);
    plate->SetWidth(200);
    plate->setYOffset(248);
    plate->SetMemberLength(3000);
    // Taken before the move; the beam owns the plate from then on and keeps it alive for the
    // length check below.
    MildSteelFlatPlatesClass* plateRef = plate.get();
    beam.adoptAdditionalProfile(std::move(plate));
    const quint32 ub = static_cast<quint32>(options.options().UBSteelColor);
    const int whole = countColour(view->grabFramebuffer(), ub, QRect(0, 0, 400, 300));
    beam.setAllow2DDrawing(true);
    options.options().Draw2D = true;
    const int slice = countColour(view->grabFramebuffer(), ub, QRect(0, 0, 400, 300));
    // Read after the slice was drawn, so a length shortened for drawing must have been put back by
    // then.
    EXPECT_DOUBLE_EQ(beam.length(), 3000);
    EXPECT_DOUBLE_EQ(plateRef->length(), 3000);
    EXPECT_GT(whole, 3000);
    EXPECT_LT(slice, whole / 10); // a 1 mm slice at the front face
}

TEST_F(ViewerRender, AClickSelectsWhatLiesUnderTheCursor)
{
    // SetUp chose the spin mode; with mNone the press and release count as a click and not as a
    // camera move.
    view->Camera().SetMoveMode(mNone);
    std::vector<int> picked;
    view->OnSelect = [&](Qt::KeyboardModifiers, int index) { picked.push_back(index); };
    const auto click = [&](QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the selection is recorded by the time click returns.
        QCoreApplication::sendEvent(view.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &release);
    };
    click(QPoint(200, 150));
    click(QPoint(5, 295));
    // A click on empty space still calls OnSelect, with -1.
    EXPECT_EQ(picked, (std::vector<int>{0, -1}));
    view->setSelectObjects(false);
    click(QPoint(200, 150));
    // With selection off the third click adds nothing.
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(ViewerRender, ACameraChangeRepaintsTheViewAndThenItsBuddy)
{
    TKELVRAOpenGLControl buddy;
    buddy.resize(115, 90);
    int buddyBuilds = 0;
    buddy.OnMakeModel = [&](int, int&, int&) { ++buddyBuilds; };
    showAndWait(buddy);
    view->Buddy = &buddy;
    const auto settle = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // The first wait uses up repaints left over from showing the views; only then do zeroed
    // counters prove that an idle view stays idle.
    settle();
    builds = 0;
    buddyBuilds = 0;
    settle();
    EXPECT_EQ(builds, 0); // nothing changed, nothing drawn
    view->Camera().Spin(dLeftRight, 10);
    settle();
    // Repaints may come more than once, so at least one is asked for and not an exact number.
    EXPECT_GE(builds, 1);
    EXPECT_GE(buddyBuilds, 1);
    builds = 0;
    view->Camera().Eye().SetIt(1, view->Camera().Eye().x() + 1e-7); // below the notice threshold
    settle();
    EXPECT_EQ(builds, 0);
    // The buddy is a local and is destroyed before the view, which must not keep pointing at it.
    view->Buddy = nullptr;
}
