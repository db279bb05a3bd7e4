#include "model/takeoff/TTakeoffElementData.h"

#include "model/member/TDesignData.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

PElementData add(TTakeoffElementData& data, bool lintel, const QString& mark, int lmark, qint32& last, int floor = 1)
{
    TElementList* list = lintel ? data.GetLintelsstartPtr(floor) : data.GetFloorBeamstartPtr(floor);
    PElementData e = data.AddElementPtr(*list, nullptr, lmark, last, true, floor);
    e->Mark = mark;
    return e;
}

} // namespace

TEST(TTakeoffElementData, NewRecordsTakeTheirDefaultsAndSearchMarks)
{
    TTakeoffElementData data;
    qint32 last = 40;
    const PElementData a = add(data, false, "B1", -1, last);
    EXPECT_EQ(a->SearchMark, 41);
    EXPECT_EQ(last, 41);
    const PElementData b = add(data, false, "B2", -5, last);
    EXPECT_EQ(b->SearchMark, 42);
    EXPECT_EQ(last, 42);
    const PElementData c = add(data, false, "B3", 7, last);
    EXPECT_EQ(c->SearchMark, 7);
    EXPECT_EQ(last, 42);
    // records stay put while others are added
    EXPECT_EQ(a->Mark, "B1");

    TElemenData expected;
    expected.WallOrientation_ = "L";
    expected.DesignBeam = true;
    expected.MemberOK = true;
    expected.SupplyBracketLeft = expected.SupplyBracketRight = true;
    expected.LabelPositionRecord.LabelPointTopLeft = true;
    expected.TreatmentClass = 2;
    expected.SearchMark = 41;
    expected.Mark = "B1";
    EXPECT_EQ(*a, expected);
    qint32 unchanged = 3;
    TElemenData given = *c;
    given.Material = "LVL";
    const PElementData d = data.AddElementPtr(*data.GetLintelsstartPtr(1), &given, 9, unchanged, false, 1);
    EXPECT_EQ(d->Material, "LVL");
    EXPECT_TRUE(d->DesignBeam);  // a given record keeps its own flags
    EXPECT_EQ(unchanged, 3);
}

TEST(TTakeoffElementData, CursorsAndMarkSearches)
{
    TTakeoffElementData data;
    data.SetArraySizes(1, 2);
    qint32 last = 0;
    add(data, false, "B1", -1, last);
    add(data, false, "L1", -1, last);
    add(data, true, "L1", -1, last);
    add(data, false, "B9", 50, last, 2);

    int floor = 99;
    EXPECT_EQ(data.GetMarkSearchMark("L1", 1, floor), 3);  // the lintel before the floor beam
    EXPECT_EQ(floor, 1);
    floor = 99;
    EXPECT_EQ(data.GetMarkSearchMark("X1", 1, floor), -1);
    EXPECT_EQ(floor, 99);

    QStringList marks{"kept"};
    EXPECT_TRUE(data.SetFloorBeamMark("B1", 1, &marks));
    EXPECT_EQ(marks, QStringList({"kept", "B1", "L1"}));
    EXPECT_EQ(data.GetFloorBeamPtr(), nullptr);
    EXPECT_TRUE(data.SetFloorBeamMark("L1", 1));
    ASSERT_NE(data.GetFloorBeamPtr(), nullptr);
    EXPECT_EQ(data.GetFloorBeamPtr()->SearchMark, 2);
    EXPECT_FALSE(data.SetLintelsMark("l1", 1));

    QStringList all;
    data.GetAllMarks(all, 1);
    EXPECT_EQ(all, QStringList({"L1", "B1", "L1"}));
    EXPECT_EQ(data.GetLastElementMark(0, 1), 3);
    EXPECT_EQ(data.GetLastElementMark(60, 2), 60);
    EXPECT_EQ(data.GetLastElementMark(0, 2), 50);

    ASSERT_TRUE(data.SetFloorBeam(2, 1));
    EXPECT_FALSE(data.SetNextFloorBeam());
    EXPECT_EQ(data.GetFloorBeamPtr(), nullptr);
    EXPECT_FALSE(data.SetFloorBeam(50, 1));
    EXPECT_TRUE(data.SetFloorBeam(50, 2));
    EXPECT_FALSE(data.SetFloorBeamToStart(3));
    EXPECT_FALSE(data.SetLintelsToStart(2));
}

TEST(TTakeoffElementData, JoistPlanFlagsAndSwappedSpans)
{
    TTakeoffElementData data;
    qint32 last = 0;
    const PElementData byOthers = data.AddElementPtr(*data.GetFloorBeamstartPtr(1), nullptr, -1, last, false, 1);
    EXPECT_FALSE(data.GetElementsOnJoistPlan(1));
    byOthers->ShowOnJoistPlan = true;
    EXPECT_TRUE(data.GetElementsOnJoistPlan(1));
    EXPECT_FALSE(TTakeoffElementData::GetElementShowOnJoistPlan(*byOthers));
    byOthers->DesignBeam = true;
    EXPECT_TRUE(TTakeoffElementData::GetElementShowOnJoistPlan(*byOthers));
    TTakeoffElementData::PutElementSpansSwaped(*byOthers, true);
    EXPECT_TRUE(byOthers->SpansSwaped);
    EXPECT_FALSE(TTakeoffElementData::GetElementSpansSwaped(*byOthers));
}

TEST(TTakeoffElementData, SwappingTheEndsTwiceGivesTheRecordBack)
{
    TElemenData e = TTakeoffElementData::newElementRecord(true);
    e.EnteredStartPoint = {1, 2};
    e.EnteredEndPoint = {3, 4};
    e.StartIntScreen = {5, 6};
    e.LeftBearMark = 10;
    e.RightBearMark = 11;
    e.OHLengthLeft = 50;
    e.HangRight = "JH240";
    e.SupplyBracketLeft = false;
    e.ConnectionsByOthersTypeRight = OtherDescription;
    e.ConnectionsByOthersDescriptionLeft = "cleat";
    e.LabelPositionRecord.LabelActualPoint = {7, 8};
    const TElemenData before = e;
    TTakeoffElementData::SwapStartandEndPoints(e);
    EXPECT_EQ(e.EnteredStartPoint, QPoint(3, 4));
    EXPECT_EQ(e.EnteredEndPoint, QPoint(1, 2));
    EXPECT_EQ(e.EndIntScreen, QPoint(5, 6));
    EXPECT_EQ(e.LeftBearMark, 11);
    EXPECT_EQ(e.OHLengthRight, 50);
    EXPECT_EQ(e.HangLeft, "JH240");
    EXPECT_TRUE(e.SupplyBracketLeft);
    EXPECT_FALSE(e.SupplyBracketRight);
    EXPECT_EQ(e.ConnectionsByOthersTypeLeft, OtherDescription);
    EXPECT_EQ(e.ConnectionsByOthersDescriptionRight, "cleat");
    EXPECT_EQ(e.LabelPositionRecord.LabelActualPoint, QPoint(7, 8));
    TTakeoffElementData::SwapStartandEndPoints(e);
    EXPECT_EQ(e, before);
}

TEST(TTakeoffElementData, DisposingAFloorTakesItsMarksOutOfTheDesignFile)
{
    TestFolder dir;
    TDesignData design;
    for (const char* mark : {"B1", "L1", "B7"}) {
        design.InitDesignRecord();
        design.PutMark(mark);
        ASSERT_TRUE(design.SaveMark(dir.path(), "JOB", dir.path()));
    }
    TTakeoffElementData data;
    data.SetArraySizes(1, 2);
    qint32 last = 0;
    add(data, false, "B1", -1, last);
    add(data, true, "L1", -1, last);
    add(data, false, "B7", -1, last, 2);

    TTakeoffElementData copy;
    copy.SetArraySizes(1, 2);
    copy.CopyFromClass(data, 2);
    ASSERT_TRUE(copy.SetLintelsToStart(1));
    EXPECT_EQ(*copy.GetLintelsPtr(), *data.GetLintelsstartPtr(1)->begin());

    data.DisposeElementdata(1, dir.path(), "JOB", true);
    EXPECT_FALSE(data.SetFloorBeamToStart(1));
    EXPECT_FALSE(data.SetLintelsToStart(1));
    QStringList left;
    design.LoadAllMarks(dir.path(), "JOB", &left, true);
    EXPECT_EQ(left, QStringList({"B7"}));
    copy.DisposeElementdata(2, dir.path(), "JOB", false);
    design.LoadAllMarks(dir.path(), "JOB", &left, true);
    EXPECT_EQ(left, QStringList({"B7"}));
    // the copy keeps its own records
    EXPECT_TRUE(copy.SetFloorBeamToStart(1));
    // an empty source floor empties the copy's floor
    copy.CopyFromClass(data, 2);
    EXPECT_FALSE(copy.SetFloorBeamToStart(1));
    // a floor with records is appended to
    ASSERT_TRUE(copy.SetFloorBeamToStart(2));
    EXPECT_EQ(copy.GetFloorBeamPtr()->Mark, "B7");
    copy.CopyFromClass(data, 2);
    QStringList marks;
    copy.GetAllMarks(marks, 2);
    EXPECT_EQ(marks, QStringList({"B7", "B7"}));
}
