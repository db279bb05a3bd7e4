// The member model's extent and lengths, and the tool bar and orientation
// frames, without a rendering context.
#include "core/guitests/GuiTestApp.h"
#include "legacy/KelvraCompOutPutDialogs/FrameOpenGLToolBar.h"
#include "legacy/KelvraCompOutPutDialogs/FrameOrientationOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/viewertests/ViewerTestModel.h"
#include "model/member/TKelvracompData.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace KelvraCompOutPutDialogs;

namespace {

// Checks the member model's lengths and extent, then the tool bar and the orientation frame that
// work with a viewer control. Beams are added in millimetres, while the bounding volume comes out
// in metres, so a 3000 beam spans 3. The tool bar changes the camera of the control it was given
// and reports to its owner through callbacks. The orientation frame takes its viewing direction
// from the main camera each time UpdateCameraParameters is called.
constexpr double Rad = std::numbers::pi / 180;

} // namespace

TEST(MemberModel, TotalLengthAddsTheMembersOfTheFirstRow)
{
    KelvraComp3DModelClass model;
    EXPECT_EQ(model.GetTotalLength(), 0);
    EXPECT_EQ(model.mainMember(), nullptr);
    ViewerTestModel::addBeam(model, 0, 0, 3000, QStringLiteral("B1"));
    ViewerTestModel::addBeam(model, 3000, 0, 2000, QStringLiteral("B2"));
    ViewerTestModel::addBeam(model, 0, 1500, 1000, QStringLiteral("B3"));
    // Moving B3 to row 2 takes its 1000 out of the total, which leaves 3000 + 2000, although the
    // model still counts three members. Members are numbered from 1.
    model.GetMember(3)->setRowNumber(2);
    EXPECT_EQ(model.GetNumberOfMembers(), 3);
    EXPECT_DOUBLE_EQ(model.GetTotalLength(), 5000);
    EXPECT_EQ(model.mainMember(), model.GetMember(1));
    EXPECT_EQ(model.GetMember(2)->simpleMemberProfile()->length(), 2000);
}

TEST(MemberModel, TheExtentFollowsThePitchAndTheColumnTurn)
{
    // a level beam: its own centred volume
    auto flat = ViewerTestModel::singleBeam();
    TDoubleVolume v = flat->GetBoundingVolume();
    // the supports' bars (60 mm square) stand across both ends
    EXPECT_NEAR(v.left, -0.030, 1e-12);
    // The beam ends at 3 and half of the 60 mm support bar reaches 0.030 beyond it.
    EXPECT_NEAR(v.right, 3.030, 1e-12);
    EXPECT_NEAR(v.front, 0.062, 1e-12);
    EXPECT_NEAR(v.back, -0.062, 1e-12);
    EXPECT_NEAR(v.top, 0.124, 1e-12);
    // the supports hang 210 mm below the underside
    EXPECT_NEAR(v.bottom, -0.124 - 0.210, 1e-12);

    // pitched 30 degrees, no supports: the turned rectangle of 3 x 0.248
    KelvraComp3DModelClass pitched;
    TKelvracompData data;
    data.GetBeamDataRecord().Pitch = 30;
    // The pitch is read through this record, so it has to be set for the extent to be turned.
    pitched.setKelvracompData(&data);
    ViewerTestModel::addBeam(pitched, 0, 0, 3000, QStringLiteral("R1"));
    EXPECT_DOUBLE_EQ(pitched.pitch(), 30);
    v = pitched.GetBoundingVolume();
    const double c = std::cos(30 * Rad), s = std::sin(30 * Rad);
    // Each side comes from a different corner of the turned rectangle. The upper left corner (0,
    // 0.124) swings out to x = -0.062, the lower right gives the right side at 2.660, the upper
    // right the top at 1.607 and the lower left the bottom at -0.107.
    EXPECT_NEAR(v.left, -0.124 * s, 1e-12);
    EXPECT_NEAR(v.right, 3 * c + 0.124 * s, 1e-12);
    EXPECT_NEAR(v.top, 3 * s + 0.124 * c, 1e-12);
    EXPECT_NEAR(v.bottom, -0.124 * c, 1e-12);

    // a column stands from its node: turned -90 about Z, no pitch
    KelvraComp3DModelClass column;
    // The same record with its 30 degree pitch is used on purpose: the column must ignore it.
    column.setKelvracompData(&data);
    column.setIsColumn(true);
    ViewerTestModel::addBeam(column, 0, 0, 3000, QStringLiteral("C1"));
    // The node is the top end. Turning the member's X axis by -90 degrees points it down, so it
    // runs from y = 3 to 0 and its depth lies across, 0.124 to either side.
    column.GetMember(1)->setNode1(TPoint3D{0, 3000, 0});
    v = column.GetBoundingVolume();
    EXPECT_NEAR(v.top, 3, 1e-12);
    EXPECT_NEAR(v.bottom, 0, 1e-12);
    EXPECT_NEAR(v.left, -0.124, 1e-12);
    EXPECT_NEAR(v.right, 0.124, 1e-12);

    // nothing in it: the empty volume every extent widens
    KelvraComp3DModelClass empty;
    v = empty.GetBoundingVolume();
    // Right lies below left, so the first real extent replaces both sides. Code that needs a size
    // must test for this case before it subtracts.
    EXPECT_LT(v.right, v.left);
}

TEST(ViewerToolBar, ButtonsSetTheMoveModeAndTellTheOwner)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    TFrameOpenGLToolBar bar;
    // The bar has to know its control before a button is clicked, because the clicks act on that
    // control's camera and cursor.
    bar.setOpenGLControl(&view);
    int changes = 0, resets = 0, windows = 0;
    bar.onChangeMode = [&] { ++changes; };
    bar.onResetMode = [&] { ++resets; };
    bar.onSelectWindow = [&] { ++windows; };
    bar.BtnRotate->click();
    EXPECT_EQ(view.Camera().MoveMode(), mSpin);
    EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
    bar.BtnInOut->click();
    EXPECT_EQ(view.Camera().MoveMode(), mInOut);
    bar.btnSelect->click();
    EXPECT_EQ(view.Camera().MoveMode(), mNone);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    // Rotate, in/out and select report once each; reset and window selection below have callbacks
    // of their own.
    EXPECT_EQ(changes, 3);
    bar.BtnReset->click();
    bar.btnSelectWindow->click();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(windows, 1);
}

TEST(ViewerToolBar, HoldingAMoveButtonScalesTheViewPointX)
{
    ensureGuiApp();
    TKELVRAOpenGLControl view;
    TFrameOpenGLToolBar bar;
    bar.setOpenGLControl(&view);
    view.Camera().ViewPoint().SetIt(1, 2.0);
    bar.btnMoveMouseDown(true);
    EXPECT_TRUE(bar.moving());
    // The timer step is called by hand, so exactly one step is taken whatever the clock does.
    bar.OnTimer();
    EXPECT_NEAR(view.Camera().ViewPoint().x(), 2.02, 1e-6);
    bar.btnMoveMouseUp();
    EXPECT_FALSE(bar.moving());
    bar.btnMoveMouseDown(false);
    bar.OnTimer();
    // The steps multiply by 1.01 and 0.99, so one step each way does not return to the start: 2.02
    // * 0.99 = 1.9998.
    EXPECT_NEAR(view.Camera().ViewPoint().x(), 2.02 * 0.99, 1e-6);
    bar.btnMoveMouseUp();
    // at X = 0 the left button moves nothing
    view.Camera().ViewPoint().SetIt(1, 0);
    // The callback is attached after X has been set to 0, so that setting is not counted.
    int changes = 0;
    view.Camera().OnChange = [&] { ++changes; };
    bar.btnMoveMouseDown(true);
    // A percentage of 0 is 0, so repeated steps leave the value alone and the camera reports no
    // change.
    for (int i = 0; i < 5; ++i)
        bar.OnTimer();
    bar.btnMoveMouseUp();
    EXPECT_EQ(view.Camera().ViewPoint().x(), 0);
    EXPECT_EQ(changes, 0);
    // the buttons drive the same through their press and release
    view.Camera().ViewPoint().SetIt(1, 1.0);
    // Emitting the signals tests that the buttons are connected to the two handlers, without a
    // real mouse press.
    emit bar.btnMoveRight->pressed();
    EXPECT_TRUE(bar.moving());
    emit bar.btnMoveRight->released();
    EXPECT_FALSE(bar.moving());
}

TEST(ViewerOrientation, LooksAtTheOriginFromSixUnitsAlongTheMainDirection)
{
    ensureGuiApp();
    TKELVRAOpenGLControl main;
    TFrameOrientationOpenGLControl orientation;
    EXPECT_EQ(orientation.size(), QSize(115, 90));
    // The main eye ends up (3, 4, 0) from its view point, a length of 5. Scaled to length 6 the
    // direction gives (3.6, 4.8, 0), and the view point's own position drops out.
    main.Camera().ViewPoint().SetIt(1, 1);
    main.Camera().Eye().SetIt(1, 4);
    main.Camera().Eye().SetIt(2, 4);
    main.Camera().Eye().SetIt(3, 0);
    // The flag is carried over too; otherwise the small axes would stand the wrong way up once the
    // main camera had gone over the top.
    main.Camera().setUpsideDown(true);
    orientation.UpdateCameraParameters(main);
    const GLCameraClass& c = orientation.GL3DOrientation->Camera();
    EXPECT_NEAR(c.Eye().x(), 6 * 0.6, 1e-6);
    EXPECT_NEAR(c.Eye().y(), 6 * 0.8, 1e-6);
    EXPECT_NEAR(c.Eye().z(), 0, 1e-6);
    EXPECT_EQ(c.ViewPoint().point(), (GLPointType{0, 0, 0, 0}));
    EXPECT_TRUE(c.UpsideDown());
    // eye on the view point: a tiny length, no division by zero
    main.Camera().Eye().SetIt(1, 1);
    main.Camera().Eye().SetIt(2, 0);
    orientation.UpdateCameraParameters(main);
    EXPECT_TRUE(std::isfinite(c.Eye().x()));
    EXPECT_TRUE(std::isfinite(c.Eye().y()));
    // The colour must reach the inner control as well as the frame, so both are read back.
    orientation.SetBackgroundColour(0x123456);
    EXPECT_EQ(orientation.BackgroundColour(), 0x123456u);
    EXPECT_EQ(orientation.GL3DOrientation->BackgroundColour(), 0x123456u);
}
