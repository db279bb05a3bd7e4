#include "model/takeoff/TSubFloorDataClass.h"

#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

namespace {

// A job at scale 1 with no margin: screen = (X, -Y), then the offsets.
struct SubFloorPlanView {
    TTakeoffData job;
    TSubFloorDataClass& data = job.GetSubFloorData();
    SubFloorPlanView() { job.CacScale(1.0, 0.0, 0.0); }
    void screen() { data.CalcScreenCoordinates(mct_Australia, 10, 5, 1, &job, ""); }
};

TSubExternalBoundary wall(int mark, QPoint s, QPoint e)
{
    TSubExternalBoundary w = TSubFloorDataClass::newExternalBoundary();
    w.SearchMark = mark;
    w.StartPlotPoint = s;
    w.EndPlotPoint = e;
    w.StartInt = s + QPoint(0, 90);
    w.EndInt = e + QPoint(0, 90);
    w.WallOrientation = "L";
    return w;
}

} // namespace

TEST(TSubFloorScreen, BearerPiecesAreDrawnWithAGapAtEachJoint)
{
    SubFloorPlanView plan;
    int last = 0, mark = 0;
    plan.data.AddInternalBearerRecord({0, 0}, {6000, 0}, last, mark, 1);
    plan.data.SetInternalBearerRecordToStart(1);
    PInternalBearerRecord b = plan.data.GetInternalBearerRecordPtr();
    b->StartPointLeft = {0, 0};
    b->EndPointLeft = {6000, 0};
    b->StartPointRight = {0, -45};
    b->EndPointRight = {6000, -45};
    b->DesignSpanStr = QStringList{"1800 ", "1800 ", "2400 "};
    b->LabelPositionRecord.resize(1);
    b->LabelPositionRecord[0].LabelActualPoint = {700, 300};
    plan.screen();
    EXPECT_EQ(b->BearerLeftStartScreenList, QStringList({"-10 5", "1890 5", "3690 5"}));
    EXPECT_EQ(b->BearerLeftEndScreenList, QStringList({"1690 5", "3490 5", "5990 5"}));
    EXPECT_EQ(b->BearerRightStartScreenList, QStringList({"-10 50", "1890 50", "3690 50"}));
    EXPECT_EQ(b->BearerRightEndScreenList.last(), "5990 50");
    ASSERT_EQ(b->LabelPositionRecord.size(), 3);
    EXPECT_EQ(b->LabelPositionRecord[0].LabelScrenPoint, QPoint(690, -295));

    // the corners snap to the bearer's actual face ends
    double dist = 1e9;
    QPoint actual, screen;
    EXPECT_TRUE(plan.data.SearchInternalBearerForPointMatch(5992, 48, 4, 1, dist, actual, screen));
    EXPECT_EQ(actual, QPoint(6000, -45));
    EXPECT_EQ(screen, QPoint(5990, 50));
    // and the faces pick as lines: the right one is no skin line
    dist = 1e9;
    QPoint s1, s2, e1, e2;
    int line = 0;
    bool skin = true;
    EXPECT_TRUE(plan.data.SearchInternalBearerForLineMatch(3000, 49, 1, dist, s1, s2, e1, e2, line, skin));
    EXPECT_EQ(line, mark);
    EXPECT_FALSE(skin);
    EXPECT_EQ(s1, QPoint(-10, 50));
    EXPECT_EQ(e2, QPoint(5990, 5));
}

TEST(TSubFloorScreen, BoundaryPiecesOnlyForABearerOfSomeWidth)
{
    SubFloorPlanView plan;
    TSubExternalBoundary w = wall(1, {0, 0}, {4000, 0});
    w.BearerLeftStart_ = {0, 67};
    w.BearerLeftEnd = {4000, 67};
    w.BearerRightStart = {0, 23};
    w.BearerRightEnd = {4000, 23};
    w.DesignSpanStr1 = QStringList{"1900 2000 "};
    w.BearerLeftStartScreenList = QStringList{"stale"};
    TSubExternalBoundary noBearer = w;
    TSubExternalBoundary noWidth = w;
    w.PlaceBearerAlongBoundary = noWidth.PlaceBearerAlongBoundary = true;
    w.Width = "45";
    for (const TSubExternalBoundary& s : {w, noBearer, noWidth})
        plan.data.floorLists(1)->StartExternalBoundary.push_back(s);
    plan.screen();
    const TSubFloorDataClass& d = plan.data;
    auto at = [&](int i) { return *std::next(d.floorLists(1)->StartExternalBoundary.begin(), i); };
    EXPECT_EQ(at(0).BearerWidth, 45);
    EXPECT_EQ(at(0).BearerLeftStartScreenList, QStringList({"-10 -62"}));
    EXPECT_EQ(at(0).StartPointScreen, QPoint(-10, 5));
    // 200 to the building's side of the first piece's left face
    EXPECT_EQ(at(0).BeamInternalPoint, QPoint(-10, 138));
    EXPECT_TRUE(at(1).BearerLeftStartScreenList.isEmpty());
    EXPECT_EQ(at(2).BearerWidth, 0);
    EXPECT_TRUE(at(2).BearerLeftStartScreenList.isEmpty());
}

TEST(TSubFloorScreen, WallSnapsAndPicks)
{
    SubFloorPlanView plan;
    TSubExternalBoundary plain = wall(3, {0, 0}, {4000, 0});
    TSubExternalBoundary cavity = wall(4, {4000, 0}, {4000, 3000});
    cavity.StartCavity1 = {3890, 110};
    cavity.EndCavity1 = {3890, 3000};
    cavity.StartCavity2 = {3850, 150};
    cavity.EndCavity2 = {3850, 3000};
    plan.data.floorLists(1)->StartExternalBoundary.push_back(plain);
    plan.data.floorLists(1)->StartExternalBoundary.push_back(cavity);
    plan.screen();

    double dist = 1e9;
    QPoint actual, screen;
    // near the end of a cavity line: its own screen end and actual end
    EXPECT_TRUE(plan.data.SearchSubWallForPointMatch(3838, -2990, 5, 1, false, true, dist, actual, screen, nullptr));
    EXPECT_EQ(actual, QPoint(3850, 3000));
    EXPECT_LE(dist, 5 * 1.5);
    // without the cavity search the same place finds nothing
    dist = 1e9;
    EXPECT_FALSE(plan.data.SearchSubWallForPointMatch(3838, -2990, 5, 1, false, false, dist, actual, screen, nullptr));
    // a wall without cavity offers no cavity points, so its corner is listed
    // as the external line
    QStringList corner;
    EXPECT_TRUE(plan.data.SearchSubWallForPointMatch(-10, 5, 3, 1, false, true, dist, actual, screen, &corner));
    EXPECT_EQ(corner, QStringList({"External Wall-external line,3,0,0,-10,5"}));

    // list mode: one entry per actual point, and the result true all the same
    QStringList list;
    EXPECT_TRUE(plan.data.SearchSubWallForPointMatch(3990, 5, 3, 1, false, false, dist, actual, screen, &list));
    EXPECT_EQ(list, QStringList({"External Wall-external line,3,4000,0,3990,5"}));
    EXPECT_TRUE(plan.data.SearchSubWallForPointMatch(3990, 5, 3, 1, false, false, dist, actual, screen, &list));
    EXPECT_EQ(list.size(), 1);

    // piers in list mode are listed but leave the result false
    plan.data.addPier(1, {100, 200}, false, "E,B1");
    plan.screen();
    ASSERT_TRUE(plan.data.SetPierDataToStart(1));
    EXPECT_EQ(plan.data.GetPierDataPtr()->ScreenRect1, QPoint(52, -233));
    EXPECT_EQ(plan.data.GetPierDataPtr()->ScreenRect2, QPoint(128, -157));
    list.clear();
    EXPECT_FALSE(plan.data.SearchPierForPointMatch(90, -195, 2, 1, dist, actual, screen, &list));
    EXPECT_EQ(list, QStringList({"Post,1,100,200,90,-195"}));
    dist = 1e9;
    EXPECT_TRUE(plan.data.SearchPierForPointMatch(90, -195, 2, 1, dist, actual, screen, nullptr));
    EXPECT_EQ(actual, QPoint(100, 200));

    // line picks: the internal line first, then the external line if nearer
    dist = 1e9;
    QPoint s1, s2, e1, e2;
    int line = 0;
    bool skin = false;
    EXPECT_TRUE(plan.data.SearchSubWallForLineMatch(2000, -85, 1, dist, s1, s2, e1, e2, line, skin));
    EXPECT_EQ(line, 3);
    EXPECT_TRUE(skin);
    EXPECT_EQ(s2, QPoint(-10, 5));
    dist = 1e9;
    EXPECT_TRUE(plan.data.SearchSubWallForLineMatch(2000, 4, 1, dist, s1, s2, e1, e2, line, skin));
    EXPECT_FALSE(skin);
    EXPECT_EQ(s1, QPoint(-10, 5));
    dist = 1e9;
    EXPECT_FALSE(plan.data.SearchSubWallForLineMatch(2000, -40, 1, dist, s1, s2, e1, e2, line, skin));
}
