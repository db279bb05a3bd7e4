#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "core/maths/KelvraCompMath.h"
#include "model/tests/SupportFamiliesFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

class ElementEnds : public ::testing::Test {
protected:
    TestFolder folder;   // the program folder the timber look-ups use
    TTakeoffData job;
    PlanFamilies walls;
    qint32 last = 100;

    void SetUp() override { job.SetSupportFamilies(&walls); }

    TTakeoffElementData& elements() { return job.GetElementData(); }

    PElementData beam(const QPoint& from, const QPoint& to, int mark = 100)
    {
        PElementData e =
            elements().AddElementPtr(*elements().GetFloorBeamstartPtr(1), nullptr, mark, last, true, 1);
        e->EnteredStartPoint = from;
        e->EnteredEndPoint = to;
        return e;
    }

    // Bear marks found, then the ends worked out at the supports.
    void place(PElementData e)
    {
        elements().FindElementBearingMarks(*e, QString(), 1, &job);
        elements().SetElementSkinValues(mct_Australia, nullptr, e, QString(), 1, &job, false);
    }
};

TEST_F(ElementEnds, EndsStopByBearingTypeAtTheFaceTowardsTheSpan)
{
    // 90 mm internal walls: x -90..0 at the start, 4000..4090 at the end
    walls.internal = {uprightWall(1, -90), uprightWall(2, 4090, -90)};
    struct Row {
        int type;
        bool overhang;
        int expectedStartX;
    };
    for (const Row& row : {Row{0, false, 0}, Row{1, false, -45}, Row{2, false, -90}, Row{2, true, -190}}) {
        elements().DisposeElementdata(1, QString(), QString(), false);
        PElementData e = beam(QPoint(-45, 0), QPoint(4045, 0));
        e->FullBearingLeft = e->FullBearingRight = row.type;
        e->AddOverHangLeft = row.overhang;
        e->OHLengthLeft = 100;
        place(e);
        EXPECT_EQ(e->LeftBearMark, 1);
        EXPECT_EQ(e->RightBearMark, 2);
        EXPECT_EQ(e->StartActualCo_ord, QPoint(row.expectedStartX, 0)) << row.type << row.overhang;
        EXPECT_EQ(e->EndActualCo_ord.x(), 4000 - row.expectedStartX - (row.overhang ? 100 : 0));
    }
}

TEST_F(ElementEnds, TypeZeroOnAnExternalWallFacingTheSpanGoesBackToItsStructuralSkin)
{
    // external 110, cavity 70, internal 90; the external face looks at the span
    TSupportLines ext = uprightWall(2, 4000, 270);
    ext.Cav1Start = QPoint(4110, -1000);
    ext.Cav1End = QPoint(4110, 1000);
    ext.Cav2Start = QPoint(4180, -1000);
    ext.Cav2End = QPoint(4180, 1000);
    ext.ExtSkin = 110;
    ext.Cavity = 70;
    ext.IntSkin = 90;
    walls.external = {ext};
    walls.internal = {uprightWall(1, -90)};
    PElementData e = beam(QPoint(-45, 0), QPoint(4200, 0));
    place(e);
    ASSERT_EQ(e->RightBearMark, 2);
    // on the cavity face at 4180, then 180 back
    EXPECT_EQ(e->EndActualCo_ord, QPoint(4000, 0));
}

TEST_F(ElementEnds, PostsAndParallelSupportsOnlyAddTheOverhang)
{
    job.AddPostsData(QPoint(3000, 0), "P1", 5, 1, "", "", 90, 90);
    walls.internal = {uprightWall(1, -90)};
    PElementData e = beam(QPoint(-45, 0), QPoint(3000, 0));
    e->FullBearingRight = 2;
    e->OHLengthRight = 150;
    place(e);
    EXPECT_EQ(e->RightBearMark, 5);
    EXPECT_EQ(e->EndActualCo_ord, QPoint(3000, 0));
    e->AddOverHangRight = true;
    place(e);
    EXPECT_EQ(e->EndActualCo_ord, QPoint(3150, 0));
    // with the entered points the bear marks do not matter
    elements().SetElementSkinValues(mct_Australia, nullptr, e, QString(), 1, &job, true);
    EXPECT_EQ(e->StartActualCo_ord, QPoint(-45, 0));
    EXPECT_EQ(e->EndActualCo_ord, QPoint(3000, 0));
}

TEST_F(ElementEnds, SupportsMadeLaterAreNoBearingAndEndsKeepAStableOrder)
{
    walls.internal = {uprightWall(1, -90), uprightWall(200, 4090, -90)};
    // drawn from the end: X falling
    PElementData e = beam(QPoint(4045, 0), QPoint(-45, 0));
    e->AddRafterCutLeft = true;
    e->FullBearingLeft = 2;
    e->OHLengthLeft = 300;
    place(e);
    EXPECT_EQ(e->EnteredStartPoint, QPoint(-45, 0));
    EXPECT_EQ(e->LeftBearMark, 1);
    EXPECT_EQ(e->RightBearMark, -1);   // wall 200 came after the beam
    EXPECT_EQ(e->EndActualCo_ord, QPoint(4045, 0));
    // the values of the end drawn first went with it, rafter cut included
    EXPECT_TRUE(e->AddRafterCutRight);
    EXPECT_FALSE(e->AddRafterCutLeft);
    EXPECT_EQ(e->FullBearingRight, 2);
    EXPECT_EQ(e->OHLengthRight, 300);

    // X rising and Y falling is already in order, and stays so
    PElementData slope = beam(QPoint(0, 1000), QPoint(1000, 0), 101);
    slope->AddRafterCutLeft = true;
    for (int call = 0; call < 2; ++call) {
        elements().FindElementBearingMarks(*slope, QString(), 1, &job);
        EXPECT_EQ(slope->EnteredStartPoint, QPoint(0, 1000));
        EXPECT_TRUE(slope->AddRafterCutLeft);
    }
    // same X: the smaller Y first
    PElementData upright = beam(QPoint(500, 900), QPoint(500, 100), 102);
    elements().FindElementBearingMarks(*upright, QString(), 1, &job);
    EXPECT_EQ(upright->EnteredStartPoint, QPoint(500, 100));
}

TEST_F(ElementEnds, CarriedMembersArePulledBackOntoAMovedBeam)
{
    PElementData carrier = beam(QPoint(2000, -1000), QPoint(2000, 1000), 50);
    carrier->AppliedReactions = "B2,2,1000 ";
    PElementData carried = beam(QPoint(0, 0), QPoint(1800, 0), 60);
    carried->Mark = "B2";
    carried->RightBearMark = 50;
    carried->LeftBearMark = -1;
    elements().SetElementSkinValues(mct_Australia, elements().GetFloorBeamstartPtr(1), nullptr, QString(), 1, &job,
                                    true);
    EXPECT_EQ(carried->EnteredEndPoint, QPoint(2000, 0));
    EXPECT_EQ(carried->EnteredStartPoint, QPoint(0, 0));
}

TEST_F(ElementEnds, MirrorAndRotationKeepTheSideOfTheMember)
{
    PElementData level = beam(QPoint(0, 0), QPoint(1000, 0), 10);
    PElementData upright = beam(QPoint(0, 0), QPoint(0, 1000), 11);
    PElementData centred = beam(QPoint(0, 0), QPoint(1000, 0), 12);
    centred->WallOrientation_ = "C";
    level->LabelPositionRecord.LabelActualPoint = QPoint(0, 500);
    upright->LabelPositionRecord.LabelActualPoint = QPoint(200, 500);

    elements().MirrorElementImage(mct_Australia, 1, 100, true, QString(), &job);
    EXPECT_EQ(level->WallOrientation_, "R");
    EXPECT_EQ(upright->WallOrientation_, "L");
    EXPECT_EQ(centred->WallOrientation_, "C");
    EXPECT_EQ(level->EnteredStartPoint, QPoint(0, 200));
    EXPECT_EQ(level->LabelPositionRecord.LabelActualPoint, QPoint(0, 500));
    EXPECT_EQ(upright->LabelPositionRecord.LabelActualPoint, QPoint(200, -300));

    elements().MirrorElementImage(mct_Australia, 1, 0, false, QString(), &job);
    EXPECT_EQ(level->WallOrientation_, "R");   // still level: a mirror in X keeps its side
    EXPECT_EQ(upright->WallOrientation_, "R");

    // a quarter turn moves the skin from one side of the line to the other
    // side name; the turned skin stays where the turned member has it
    const QPoint skinBefore = level->StartIntActual;
    elements().RotateImage(mct_Australia, 1, 90, QString(), &job, QPoint(0, 0));
    QPoint turned = skinBefore;
    KelvraCompMath::RotatePoint(turned, QPoint(0, 0), 90);
    EXPECT_EQ(level->StartIntActual, turned);
    EXPECT_EQ(level->LabelPositionRecord.LabelActualPoint, QPoint(500, 0));
    EXPECT_EQ(centred->WallOrientation_, "C");
}

} // namespace
