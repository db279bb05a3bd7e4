// The view's camera, fit, scale and mouse rules without a rendering
// context, and the small geometry helpers of the viewer.
#include "core/guitests/GuiTestApp.h"
#include "core/maths/TPoint3D.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "model/objects/FacePoint1Class.h"

#include <QElapsedTimer>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace KelvraCompOutPutDialogs;

namespace {

// Exercises the viewer's geometry helpers, its camera and its OpenGL control, and compares the
// results with closed-form values. Camera tests place the eye one coordinate at a time through
// SetIt, where index 1, 2 and 3 mean x, y and z, then spin or move it and read the new eye back.
// Control tests call ensureGuiApp before they create a widget, because Qt needs the application
// object first. Mouse rules are driven by sending a press, moves and a release in that order, with
// the camera's move mode deciding what the drag does.
constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180;

// Gathers the three coordinates into one value so that a whole eye position can be compared in a
// single expectation.
TPoint3D eyeOf(const GLCameraClass& c)
{
    return TPoint3D{c.Eye().x(), c.Eye().y(), c.Eye().z()};
}

// Delivers one mouse event directly through sendEvent, which returns after the widget has handled
// it, so the effect can be checked on the next line. The button argument is the one that changed
// and buttons is what is held afterwards: a move passes NoButton with LeftButton held, a release
// passes LeftButton with nothing held.
void sendMouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, buttons, mods);
    QCoreApplication::sendEvent(&w, &event);
}

} // namespace

TEST(ViewerGeometry, PointHelpersBuildAndScale)
{
    EXPECT_EQ(Point3D(1.5, -2, 3), (TPoint3D{1.5, -2, 3}));
    EXPECT_EQ(ScalePoint(Point3D(1000, -250, 12.5), 0.001), (TPoint3D{1.0, -0.25, 0.0125}));
    FacePoint1Class p(nullptr, Point3D(1, 2, 3));
    EXPECT_EQ(p.Point(), Point3D(1, 2, 3));
    p.SetPoint(Point3D(4, 5, 6));
    EXPECT_EQ(p.Point(), Point3D(4, 5, 6));
}

TEST(ViewerGeometry, BrightColourRaisesEachByteBy48CappedAndKeepsTheTopByte)
{
    struct Case {
        quint32 in, out;
    };
    // The cases sit on both sides of the cap: 0xCF + 0x30 is exactly 0xFF, while 0xD0 + 0x30 would
    // be 0x100 and must stop at 0xFF instead of carrying into the next byte. The top byte passes
    // through unchanged, as 0x12 and 0xFF show.
    for (const Case c : {Case{0x00102030, 0x00405060}, Case{0x12F0E0D0, 0x12FFFFFF}, Case{0x00CF0000, 0x00FF3030},
                         Case{0xFF000000, 0xFF303030}, Case{0x00D0FF00, 0x00FFFF30}})
        EXPECT_EQ(ZMObjectClass::GetBrightColor(c.in), c.out) << std::hex << c.in;
}

TEST(ViewerGeometry, PolarFormsAgreeWithClosedForms)
{
    double az = 0, el = 0, r = 0;
    // Y is the vertical here: elevation is measured from the XZ plane and azimuth runs from X
    // towards Z, so a point on the Z axis has azimuth 90 degrees.
    ZMToPolar(TPoint3D{0, 0, 2}, az, el, r);
    EXPECT_DOUBLE_EQ(az, Pi / 2);
    EXPECT_DOUBLE_EQ(el, 0);
    EXPECT_DOUBLE_EQ(r, 2);
    // Straight down there is no horizontal part to give a direction, so only elevation and radius
    // are checked.
    ZMToPolar(TPoint3D{0, -5, 0}, az, el, r);
    EXPECT_DOUBLE_EQ(el, -Pi / 2);
    EXPECT_DOUBLE_EQ(r, 5);
    // (3, 4, 12): radius 13, elevation asin(4/13), azimuth atan(12/3)
    ZMToPolar(TPoint3D{3, 4, 12}, az, el, r);
    EXPECT_DOUBLE_EQ(r, 13);
    EXPECT_NEAR(el, std::asin(4.0 / 13), 1e-15);
    EXPECT_NEAR(az, std::atan(4.0), 1e-15);
    // The round trip covers points with negative X. For (-1, 0.5, -2) the ratio Z/X is 2, the same
    // as for (1, 0.5, 2), so an azimuth taken from the ratio alone would come back on the wrong
    // side.
    for (const TPoint3D v : {TPoint3D{3, 4, 12}, TPoint3D{-1, 0.5, -2}, TPoint3D{0.2, -7, 0.1}, TPoint3D{-4, 1, 0}}) {
        ZMToPolar(v, az, el, r);
        const TPoint3D back = ZMFromPolar(az, el, r);
        EXPECT_NEAR(back.X, v.X, 1e-12);
        EXPECT_NEAR(back.Y, v.Y, 1e-12);
        EXPECT_NEAR(back.Z, v.Z, 1e-12);
    }
    // The edges from the first point are (2, 0, 0) and (0, 3, 0); their cross product (0, 0, 6) is
    // scaled to length 1. The order of the points sets the sign.
    const TPoint3D n = getNormal3D(TPoint3D{0, 0, 0}, TPoint3D{2, 0, 0}, TPoint3D{0, 3, 0});
    EXPECT_EQ(n, (TPoint3D{0, 0, 1}));
    // Three equal points span no plane. The result is the zero vector, not the NaN that dividing
    // by a zero length would give.
    EXPECT_EQ(getNormal3D(TPoint3D{1, 1, 1}, TPoint3D{1, 1, 1}, TPoint3D{1, 1, 1}), (TPoint3D{0, 0, 0}));
}

TEST(ViewerCamera, ResetsToItsDefaultsAndNotifiesOnlyRealChanges)
{
    GLCameraClass camera(nullptr);
    EXPECT_EQ(eyeOf(camera), (TPoint3D{45, 10, 45}));
    EXPECT_DOUBLE_EQ(camera.ViewAngle(), 30);
    EXPECT_DOUBLE_EQ(camera.MinViewDistance(), 0.1);
    EXPECT_DOUBLE_EQ(camera.MaxViewDistance(), 1000);
    EXPECT_EQ(camera.Projection(), pPerspective);
    int changes = 0;
    camera.OnChange = [&] { ++changes; };
    // A difference of 5e-7 counts as no change, so neither setter may call OnChange.
    camera.Eye().SetIt(1, 45 + 5e-7);
    camera.SetViewAngle(30 + 5e-7);
    EXPECT_EQ(changes, 0);
    // A whole step in each value is reported once per setter, which makes two calls.
    camera.Eye().SetIt(1, 46);
    camera.SetViewAngle(31);
    EXPECT_EQ(changes, 2);
}

TEST(ViewerCamera, SpinningUpPast90FlipsTheUpVectorAndBackAgain)
{
    GLCameraClass camera(nullptr);
    // The eye starts on the X axis at distance 10, so elevation is 0 and the expected positions
    // are plain 10 cos and 10 sin of the angle turned.
    camera.Eye().SetIt(1, 10);
    camera.Eye().SetIt(2, 0);
    camera.Eye().SetIt(3, 0);
    camera.Spin(dUpDown, 60);
    EXPECT_NEAR(camera.Eye().x(), 10 * std::cos(60 * Rad), 1e-5);
    EXPECT_NEAR(camera.Eye().y(), 10 * std::sin(60 * Rad), 1e-5);
    EXPECT_FALSE(camera.UpsideDown());
    // 60 + 45 = 105 degrees. The cosine is now negative, so the eye has crossed to x = -2.59 at y
    // = 9.66, and the up vector must flip or the picture would turn over at the top.
    camera.Spin(dUpDown, 45); // elevation 105: over the top
    EXPECT_TRUE(camera.UpsideDown());
    EXPECT_NEAR(camera.Eye().x(), 10 * std::cos(105 * Rad), 1e-5);
    EXPECT_NEAR(camera.Eye().y(), 10 * std::sin(105 * Rad), 1e-5);
    // upside down the same drag keeps going the same way over the top:
    // seen from the far side the elevation is 75 and now falls
    camera.Spin(dUpDown, 10);
    EXPECT_TRUE(camera.UpsideDown());
    EXPECT_NEAR(camera.Eye().x(), -10 * std::cos(65 * Rad), 1e-5);
    EXPECT_NEAR(camera.Eye().y(), 10 * std::sin(65 * Rad), 1e-5);
    // dragging back climbs to 95 on the far side and flips again
    camera.Spin(dUpDown, -30);
    EXPECT_FALSE(camera.UpsideDown());
    // Spinning turns the eye about the view point, so the radius of 10 survives the whole series
    // of turns and both flips.
    EXPECT_NEAR(camera.Distance(), 10, 1e-5);
    // left-right turns about the vertical through the view point
    GLCameraClass turn(nullptr);
    turn.Eye().SetIt(1, 10);
    turn.Eye().SetIt(2, 0);
    turn.Eye().SetIt(3, 0);
    // A positive quarter turn takes the eye from the X axis to the positive Z axis, the same sense
    // as the azimuth in ZMToPolar.
    turn.Spin(dLeftRight, 90);
    EXPECT_NEAR(turn.Eye().x(), 0, 1e-5);
    EXPECT_NEAR(turn.Eye().z(), 10, 1e-5);
}

TEST(ViewerCamera, MoveInShortensTheDistanceAlongTheViewLine)
{
    GLCameraClass camera(nullptr);
    // With the view point off the origin, the test also shows that the move is measured from the
    // view point and not from zero.
    camera.ViewPoint().SetIt(1, 1);
    camera.Eye().SetIt(1, 4);
    camera.Eye().SetIt(2, 4);
    camera.Eye().SetIt(3, 0);
    // The unit direction is (0.6, 0.8, 0), so the eye ends at (2.8, 2.4, 0). A positive amount
    // moves in.
    camera.Move(dInOut, 2); // distance 5 -> 3 along (3, 4, 0)
    EXPECT_NEAR(camera.Eye().x(), 1 + 3 * 0.6, 1e-5);
    EXPECT_NEAR(camera.Eye().y(), 3 * 0.8, 1e-5);
    EXPECT_NEAR(camera.Distance(), 3, 1e-5);
}

TEST(ViewerControl, FitsTheCameraToAVolume)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    TDoubleVolume v{.top = 0.124, .left = 0, .front = 0.062, .bottom = -0.124, .right = 3, .back = -0.062};
    view.SetViewingPositionForVolume(v);
    // The fit depends on the volume's space diagonal, here about 3.013, so it holds however the
    // box is turned.
    const double d = std::sqrt(0.248 * 0.248 + 9 + 0.124 * 0.124);
    // 15 degrees is half the 30 degree view angle. The numbers give b = 1.0545 / 0.26795, about
    // 3.935, which puts the eye near (5.435, 2.782, 3.935).
    const double b = 0.7 * d / 2 / std::tan(15 * Rad);
    const GLCameraClass& c = view.Camera();
    EXPECT_NEAR(c.ViewPoint().x(), 1.5, 1e-6);
    EXPECT_NEAR(c.ViewPoint().y(), 0, 1e-6);
    EXPECT_NEAR(c.Eye().x(), 1.5 + b, 1e-5);
    EXPECT_NEAR(c.Eye().y(), 0.707 * b, 1e-5);
    EXPECT_NEAR(c.Eye().z(), b, 1e-5);
    EXPECT_DOUBLE_EQ(c.ViewAngle(), 30);
    // The clipping distances and the flying speed scale with the diagonal, so a small part and a
    // long member are treated alike: here about 60.3, 0.0301 and 0.0753.
    EXPECT_DOUBLE_EQ(c.MaxViewDistance(), 20 * d);
    EXPECT_DOUBLE_EQ(c.MinViewDistance(), d / 100);
    EXPECT_DOUBLE_EQ(c.FlyingSpeed(), d / 40);
    EXPECT_FALSE(c.UpsideDown());
    EXPECT_EQ(view.panX(), 0);
    // the whole diagonal, seen across, fills 0.7 of the picture height:
    // distance = b * sqrt(2 + 0.707^2), and 0.7 d / 2 = b tan 15
    EXPECT_NEAR(c.Distance(), b * std::sqrt(2 + 0.707 * 0.707), 1e-5);
}

TEST(ViewerControl, DotSizeIsOneMillimetreOfScreenAtTheViewPoint)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    // A view of no height has no scale; GetDotSize answers 1 instead of dividing by zero.
    view.resize(400, 0);
    EXPECT_EQ(view.GetDotSize(), 1);
    view.resize(400, 300);
    view.Camera().Eye().SetIt(1, 0);
    view.Camera().Eye().SetIt(2, 0);
    view.Camera().Eye().SetIt(3, 10);
    // visible height at distance 10 under 30 degrees: 2 * 10 * tan 15;
    // the view is 300 px = 300 * 25.4 / dpi mm high
    const double heightMm = 300 * 25.4 / view.logicalDpiY();
    // At 96 dpi the view is 79.375 mm high and shows 5.359 units, or 0.0675 units per millimetre.
    // The last division by 2 is part of the expected result, about 0.0338.
    EXPECT_NEAR(view.GetDotSize(), 2 * 10 * std::tan(15 * Rad) / heightMm / 2, 1e-12);
}

TEST(ViewerControl, AClickMayMoveFourPixelsButNotFive)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    view.resize(400, 300);
    // In/out mode is used so that the same clicks also show the drag timer starting and stopping.
    view.Camera().SetMoveMode(mInOut);
    int clicks = 0;
    view.OnClickXY = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++clicks; };
    struct Case {
        QPoint to;
        int clicks;
    };
    // The limit applies to each axis by itself: {96, 104} is 4 pixels away both ways, about 5.7
    // along the diagonal, and still counts as a click.
    for (const Case c : {Case{{104, 100}, 1}, Case{{100, 96}, 1}, Case{{105, 100}, 0}, Case{{100, 105}, 0},
                         Case{{96, 104}, 1}}) {
        // One view serves all the cases, so the count starts again and a press must not inherit
        // anything from the drag before it.
        clicks = 0;
        sendMouse(view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(view.dragging());
        EXPECT_EQ(view.timerOneInterval(), 10); // the in/out drag runs the timer
        sendMouse(view, QEvent::MouseMove, c.to, Qt::NoButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, c.to, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(view.dragging());
        // An interval of 0 means the timer is stopped; left running, it would go on moving the eye
        // after the release.
        EXPECT_EQ(view.timerOneInterval(), 0);
        EXPECT_EQ(clicks, c.clicks) << c.to.x() << "," << c.to.y();
    }
}

TEST(ViewerControl, RotateDragSpinsByTheFractionOfTheViewCrossed)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    view.resize(400, 300);
    view.Camera().Eye().SetIt(1, 10);
    view.Camera().Eye().SetIt(2, 0);
    view.Camera().Eye().SetIt(3, 0);
    view.Camera().SetMoveMode(mSpin);
    sendMouse(view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    // 100 of 400 pixels is a quarter of the width, and a full width is worth 180 degrees. The eye
    // goes from (10, 0, 0) to about (7.07, 0, 7.07).
    sendMouse(view, QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::LeftButton); // a quarter: 45 degrees
    sendMouse(view, QEvent::MouseButtonRelease, {200, 100}, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(view.Camera().Eye().x(), 10 * std::cos(45 * Rad), 1e-5);
    EXPECT_NEAR(view.Camera().Eye().z(), 10 * std::sin(45 * Rad), 1e-5);
    // a shift drag pans once it has moved more than 4 pixels
    sendMouse(view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // Three pixels stay within the click tolerance, so the view must not pan yet.
    sendMouse(view, QEvent::MouseMove, {103, 100}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view.panX(), 0);
    sendMouse(view, QEvent::MouseMove, {106, 100}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view.panX(), 0); // switches to the pan hand at this point
    // Panning is measured from the point where the hand took over, (106, 100), and not from the
    // press, so the picture does not jump by the first 6 pixels.
    sendMouse(view, QEvent::MouseMove, {206, 50}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    // One unit of pan is a quarter of the view: 100 / 100 = 1 across and 50 / 75 = 0.667 up.
    // Moving the mouse up gives a positive panY.
    EXPECT_DOUBLE_EQ(view.panX(), 100.0 / (400 / 4.0));
    EXPECT_DOUBLE_EQ(view.panY(), 50.0 / (300 / 4.0));
    sendMouse(view, QEvent::MouseButtonRelease, {206, 50}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
}

TEST(ViewerControl, PickingWithoutAContextFindsNothing)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    view.resize(100, 100);
    int calls = 0;
    view.OnMakeModel = [&](int, int&, int&) { ++calls; };
    // The view is never shown and has no context, so picking answers -1 before it asks the owner
    // to build the model.
    EXPECT_EQ(view.GetObjectAt(50, 50), -1);
    EXPECT_EQ(calls, 0);
    QImage picture;
    EXPECT_FALSE(view.DumpToBitmap(picture)); // no frame to copy
}

TEST(ViewerControl, DrawsItsOwnCursors)
{
    ensureGuiApp();
    // Slots 15 to 20 carry drawn cursors, and slot 3 below falls back to the arrow.
    for (int slot = 15; slot <= 20; ++slot) {
        const QCursor c = TKELVRAOpenGLControl::slotCursor(slot);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << slot;
        EXPECT_FALSE(c.pixmap().isNull()) << slot;
    }
    EXPECT_EQ(TKELVRAOpenGLControl::slotCursor(3).shape(), Qt::ArrowCursor);
}

TEST(ViewerControl, AShownViewWithoutOpenGLDrawsNothingAndPicksNothing)
{
    ensureGuiApp();
    QWidget host;
    host.resize(200, 100);
    // The host is the parent and deletes the view with itself, so the raw pointer must not be
    // deleted here.
    auto* viewPtr = new TKELVRAOpenGLControl(&host);
    TKELVRAOpenGLControl& view = *viewPtr;
    view.resize(200, 100);
    int calls = 0;
    view.OnMakeModel = [&](int, int&, int&) { ++calls; };
    host.show();
    // Showing only queues part of the work; the pending events have to run before the context and
    // the drawing can be judged.
    QCoreApplication::processEvents();
    if (!view.hasContext()) { // the offscreen platform of the test run has no OpenGL
        EXPECT_EQ(view.GetObjectAt(100, 50), -1);
        QImage picture;
        view.DumpToBitmap(picture);
        EXPECT_EQ(calls, 0);
    }
}

TEST(ViewerControl, HoldingTheMouseAboveTheStartMovesTheEyeInWhileTheTimerRuns)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    view.resize(400, 300);
    view.Camera().Eye().SetIt(1, 10);
    view.Camera().Eye().SetIt(2, 0);
    view.Camera().Eye().SetIt(3, 0);
    view.Camera().SetMoveMode(mInOut);
    sendMouse(view, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    // The move only sets the speed. The eye then advances on timer ticks while the mouse stays
    // still.
    sendMouse(view, QEvent::MouseMove, {200, 120}, Qt::NoButton, Qt::LeftButton); // 30 px above
    QElapsedTimer t;
    t.start();
    // Timer ticks arrive only while events are processed. At 10 ms a tick, 200 ms gives about 20
    // ticks or a move of 4, well short of the view point at 10.
    while (t.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    sendMouse(view, QEvent::MouseButtonRelease, {200, 120}, Qt::LeftButton, Qt::NoButton);
    // each tick moves in by 30 / 300 * 2 = 0.2
    const double moved = 10 - view.Camera().Distance();
    EXPECT_GT(moved, 0.2 - 1e-5);
    // The number of ticks depends on the machine, so only a whole multiple of 0.2 is required.
    // Adding 1e-4 first keeps a sum just under a multiple, such as 0.79999, from leaving a
    // remainder near 0.2.
    EXPECT_NEAR(std::fmod(moved + 1e-4, 0.2), 1e-4, 1e-3);
    const double after = view.Camera().Distance();
    // A tick still pending after the release would show up here as a changed distance.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.Camera().Distance(), after); // the timer stopped with the release
}
