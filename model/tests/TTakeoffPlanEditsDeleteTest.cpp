/*
 * Checks two edits that reach across a whole job: deleting an object by its mark, and moving a
 * mark to another number. Objects of many kinds draw their marks from one counter, and other
 * objects refer to them by that number, so both edits must also put right support lists, joist
 * boundaries, sheet areas and schedule entries. The delete tests go through a small callable that
 * keeps the job's output flags, with scripted answers standing in for the user and a recorder
 * catching rebuilt schedule entries. The renumber tests build objects with known marks, change
 * one, and look each object up under its new mark.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/tests/PlanEditFixtures.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using PlanEditFixtures::internalWall;

TElemenData* floorBeam(TTakeoffData& job, QPoint s, QPoint e, const QString& mark, int floor = 1)
{
    TTakeoffElementData& el = job.GetElementData();
    // Passing -1 asks for the next free mark, and the job's LastMark goes up with it. The returned
    // beam is owned by the job, so the pointer must not be used once the beam is deleted.
    TElemenData* b = el.AddElementPtr(*el.GetFloorBeamstartPtr(floor), nullptr, -1, job.LastMark, true, floor);
    // Actual and entered points are set alike, so the beam has the same position in both forms.
    b->StartActualCo_ord = b->EnteredStartPoint = s;
    b->EndActualCo_ord = b->EnteredEndPoint = e;
    b->Mark = mark;
    return b;
}

// Adds a joist area bounded by the given marks, in that order. An empty list gives an area that
// holds no line back from being deleted.
TJoistData* joistArea(TTakeoffData& job, const QString& mark, const QList<int>& boundary, int floor = 1)
{
    TJoistData* a = job.GetJoistData().AddJoistData(floor, -1, job.LastMark, nullptr, nullptr);
    a->Mark = mark;
    for (int m : boundary) {
        TJoistBoundaryRecord b;
        b.SearchMark = m;
        a->StartJoistBoundaryRecord.append(b);
    }
    return a;
}

bool hasInternalWall(TTakeoffData& job, int mark)
{
    // The lookup also makes the wall found the current one, so this check moves the wall data's
    // selection.
    return job.GetTakeoffWallData().SetInternalLBWall(mark, 1);
}

// Calls the delete on floor 1 and keeps its two output flags between calls. A test that wants a
// fresh answer from the same deleter has to reset the flag itself.
struct Deleter {
    TTakeoffData& job;
    bool changeExtents = false;
    bool serviceDeleted = false;
    bool operator()(int mark, bool checkSupport = true, bool checkBoundary = true)
    {
        return job.DeleteLine(mark, 1, QString(), QString(), checkSupport, checkBoundary, changeExtents, QString(),
                              QString(), QString(), nullptr, nullptr, serviceDeleted);
    }
};

// Records the schedule entries the job asks to be rebuilt.
class RecordingOutputs : public TakeoffOutputsStandIn {
public:
    void SetFloorJoistMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& e, TTakeoffData&, int,
                                        int mark) override
    {
        filled.append(QStringLiteral("joist %1").arg(mark));
        // The text is left in the entry so that a test can tell a rebuilt entry from one that was
        // merely kept.
        e.Description = QStringLiteral("joist");
    }
    void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& e, TTakeoffData&, int,
                                       int mark) override
    {
        filled.append(QStringLiteral("beam %1").arg(mark));
        e.Description = QStringLiteral("beam");
    }
    void SetLintelMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&, int,
                                    int mark) override
    {
        // Lintels and bearers are noted without touching the entry; beams and joists also get a
        // description.
        filled.append(QStringLiteral("lintel %1").arg(mark));
    }
    void SetSubFloorInternalBearersMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer&, TTakeoffData&,
                                                     int, int mark, int span) override
    {
        filled.append(QStringLiteral("bearer %1 %2").arg(mark).arg(span));
    }

    QStringList filled;
};

TEST(PlanDelete, LinesUnderJoistAreasAndJoistsUnderSheetsAreKept)
{
    TTakeoffData job;
    const int wall = internalWall(job, {0, 0}, {4000, 0});
    const int other = internalWall(job, {0, 3000}, {4000, 3000});
    TJoistData* area = joistArea(job, "J1", {wall, other});
    const int areaMark = area->SearchMark;
    // The sheet area refers to the joist area by its mark written as text, which is what later
    // blocks deleting the joists.
    job.GetTakeoffSheetingData().AddSheetingArea({QString::number(areaMark)}, job.LastMark, 1);

    ScriptedPrompts prompts;
    Deleter del{job};
    EXPECT_FALSE(del(wall));
    EXPECT_TRUE(hasInternalWall(job, wall));
    // The same boundary check now speaks of a roof instead of joists. The refusal itself does not
    // change.
    job.PutFloorPlan(1, false);
    EXPECT_FALSE(del(other));
    EXPECT_FALSE(del(areaMark));
    EXPECT_TRUE(job.GetJoistData().SetJoistData(areaMark, 1));
    // One message per refused delete, in call order: wall, other, joist area.
    EXPECT_EQ(prompts.texts(),
              QStringList({"The element you are trying to delete forms part of a joist boundaries for J1.\n"
                           "Delete joist J1 first.",
                           "The element you are trying to delete forms part of a roof boundaries for J1.\n"
                           "Delete roof J1 first.",
                           "The joists you are trying to delete has floor sheets over them.\n"
                           "Delete these floor sheets first."}));

    // without the check the line goes
    EXPECT_TRUE(del(wall, true, false));
    EXPECT_FALSE(hasInternalWall(job, wall));
}

TEST(PlanDelete, SupportQuestionNoKeepsAllAndYesMarksTheCarriedMembers)
{
    TTakeoffData job;
    const int wall = internalWall(job, {0, 0}, {0, 4000});
    TElemenData* beam = floorBeam(job, {0, 2000}, {3000, 2000}, "B1");
    const int beamMark = beam->SearchMark;
    beam->DesignBeam = true;
    beam->MemberOK = true;
    // The wall is stored with a minus sign and must still count as a support of the beam. The 7
    // matches no object here.
    beam->SupportingMemberSearchMarks = QStringLiteral("-%1 7").arg(wall);
    TakeOffScheduleUnit::AddSchedulePointer_(job.GetStartMemberSchedule(), 1, beamMark, 0);
    TakeOffScheduleUnit::AddSchedulePointer_(job.GetStartMemberSchedule(), 1, wall, 0);
    // An entry with neither a member mark nor a sheet mark. It belongs to no object, so deleting
    // the wall must not take it along.
    TakeOffScheduleUnit::AddSchedulePointer_(job.GetStartMemberSchedule(), 1, 0, 0).Mark = "bracket";
    RecordingOutputs outputs;

    Deleter del{job};
    {
        // The inner block ends this script before the next one starts, so each delete has its own
        // answers.
        ScriptedPrompts prompts({mrNo});
        EXPECT_FALSE(del(wall));
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().text,
                  "The element you are deleting was found to support other elements.\n"
                  "Deleting this element will require you to re-calculate the following marks ;\n"
                  "B1 \nDo you wish to continue with deleting this element?");
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo);
    }
    EXPECT_TRUE(hasInternalWall(job, wall));
    EXPECT_TRUE(beam->MemberOK);
    // After a No nothing may have changed: the wall stands, the beam is still in order, no entry
    // was rebuilt and all three remain.
    EXPECT_TRUE(outputs.filled.isEmpty());
    EXPECT_EQ(job.GetStartMemberSchedule().size(), 3);

    ScriptedPrompts prompts({mrYes});
    EXPECT_TRUE(del(wall));
    EXPECT_FALSE(hasInternalWall(job, wall));
    // The beam outlives its support, so the pointer is still good. MemberOK was set true above, so
    // false shows that the delete marked it for a new calculation.
    EXPECT_FALSE(beam->MemberOK);
    EXPECT_EQ(outputs.filled, QStringList({QStringLiteral("beam %1").arg(beamMark)}));
    // the wall's entry goes; the beam's (rebuilt) and the bracket stay
    ASSERT_EQ(job.GetStartMemberSchedule().size(), 2);
    EXPECT_EQ(job.GetStartMemberSchedule().at(0).Description, "beam");
    EXPECT_EQ(job.GetStartMemberSchedule().at(1).Mark, "bracket");
}

TEST(PlanDelete, ExtentsFollowOnlyAnObjectOnTheirEdge)
{
    TTakeoffData job;
    const int left = internalWall(job, {-500, 0}, {-500, 3000});
    // Lies wholly inside the box, which runs from -500 to 4000 in X and from 0 to 3000 in Y, so
    // removing it cannot move an edge.
    const int inner = internalWall(job, {1000, 1000}, {2000, 1000});
    internalWall(job, {4000, 0}, {4000, 3000});
    TServiceData* service = job.AddServiceDataPtr(1, -1);
    service->ActualCo_ord_CL = QStringList{"100 100", "200 100"};
    const int serviceMark = service->SearchMark;
    job.RecalcExtents_(0, true);
    ASSERT_EQ(job.GetMinX(), -500);

    Deleter del{job};
    EXPECT_TRUE(del(inner));
    EXPECT_FALSE(del.changeExtents);
    EXPECT_EQ(job.GetMinX(), -500);
    EXPECT_TRUE(del(left));
    EXPECT_TRUE(del.changeExtents);
    // Of what is left, the service starts at x 100 and the remaining wall stands at 4000.
    EXPECT_EQ(job.GetMinX(), 100);   // the service's start now
    EXPECT_EQ(job.GetMinY(), 0);

    // a service counts as ending at (0, 0): the minimum Y of 0 is met
    del.changeExtents = false;
    EXPECT_TRUE(del(serviceMark));
    EXPECT_TRUE(del.serviceDeleted);
    EXPECT_TRUE(del.changeExtents);
    // The wall at x 4000 is now the last object, so it alone sets the minimum.
    EXPECT_EQ(job.GetMinX(), 4000);
}

TEST(PlanDelete, EveryOwnerInTurnAndUnknownMarksQuietly)
{
    TTakeoffData job;
    TElemenData* beam = floorBeam(job, {0, 0}, {3000, 0}, "B1");
    // The marks are copied out first, because the beam and the joist area are gone once the loop
    // has run and their pointers with them.
    const int beamMark = beam->SearchMark;
    const int post = job.AddPostsData({500, 500}, "P1", -1, 1, "", "", 90, 90);
    const int toilet = job.AddToiletsData({800, 800}, -1, 1);
    const int truss = job.AddGirderTruss({0, 100}, {100, 100}, 1, "GT1");
    int bearer = -1;
    ASSERT_TRUE(job.GetSubFloorData().AddInternalBearerRecord({0, 0}, {10, 0}, job.LastMark, bearer, 1));
    const QStringList chain{"0 0", "100 0"};
    const int dimension = job.AddDimensionLineData({0, 0}, {100, 0}, {50, 50}, -1, 1, THorizontial, &chain);
    TJoistData* area = joistArea(job, "J1", {});
    const int areaMark = area->SearchMark;

    ScriptedPrompts prompts;
    Deleter del{job};
    EXPECT_FALSE(del(9999));
    for (int mark : {beamMark, post, toilet, truss, bearer, dimension, areaMark}) {
        SCOPED_TRACE(mark);
        EXPECT_TRUE(del(mark));
        // The second delete of the same mark must fail, which shows that the first one removed the
        // object rather than hiding it.
        EXPECT_FALSE(del(mark));
    }
    // No object here supports or bounds another, so nothing needs to be asked, and the unknown
    // mark 9999 raises no message either.
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(job.GetElementData().floorBeams(1)->empty());
    EXPECT_FALSE(job.SetPostsToStart(1));
    EXPECT_FALSE(job.SetToiletsToStart(1));
    EXPECT_FALSE(job.SetGirderTrussdataToStart(1));
    EXPECT_FALSE(job.SetDimensionLineToStart(1));
    EXPECT_FALSE(job.GetJoistData().SetJoistAreaToStart(1));
    EXPECT_TRUE(job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.empty());
    EXPECT_FALSE(del.serviceDeleted);
}

TEST(PlanRenumber, TenToThreeOverMixedKindsCarriesEveryReference)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // marks 1 to 10 on floor 1, 11 on floor 2
    const int ext = 1;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    // The order of creation fixes the marks, and each one is asserted because the expected values
    // further down depend on them.
    ASSERT_EQ(walls.AddWallPtr(*walls.ExternalList(1), -1, -1, job.LastMark, true)->SearchMark, ext);
    ASSERT_EQ(job.GetConstructData().AddConstructPtr(1, -1, job.LastMark)->SearchMark, 2);
    ASSERT_EQ(job.AddPostsData({0, 0}, "P1", -1, 1, "", "", 90, 90), 3);
    TElemenData* beam = floorBeam(job, {0, 0}, {1000, 0}, "B1");
    ASSERT_EQ(beam->SearchMark, 4);
    TJoistData* area = joistArea(job, "J1", {ext, 4, 10});
    ASSERT_EQ(area->SearchMark, 5);
    int bearer = -1;
    ASSERT_TRUE(job.GetSubFloorData().AddInternalBearerRecord({0, 0}, {10, 0}, job.LastMark, bearer, 1));
    ASSERT_EQ(bearer, 6);
    ASSERT_EQ(job.AddGirderTruss({0, 0}, {10, 0}, 1, "GT1"), 7);
    TTakeoffSheetingData& sheets = job.GetTakeoffSheetingData();
    ASSERT_EQ(sheets.AddSheetingArea({"5"}, job.LastMark, 1), 8);
    ASSERT_EQ(job.AddServiceDataPtr(1, -1)->SearchMark, 9);
    ASSERT_EQ(internalWall(job, {0, 0}, {0, 1000}), 10);
    ASSERT_EQ(job.AddToiletsData({0, 0}, -1, 2), 11);

    beam->LeftBearMark = ext;
    beam->RightBearMark = 10;
    // Covers the three cases at once: 1 lies below the new number and stays, 10 is the moved mark
    // and becomes 3 with its sign kept, and 3 makes room and becomes 4.
    beam->SupportingMemberSearchMarks = "1 -10 3";
    area->JoistSetoutfromElementMark = 4;
    area->MidSpanBlockingString = "1 1 -4 -10 0,";
    TJoistPointData joist;
    joist.StartBearMark = ext;
    joist.EndBearMark = 10;
    joist.SupportingMemberSearchMarks = "1 4 10";
    area->StartJoistPointData.append(joist);
    TInternalSupportRecord support;
    support.SearchMark = 10;
    area->StartInternalSupportRecord.append(support);
    // The renumbering changes records in place, so this reference, like the beam and area
    // pointers, is still read after it.
    TInternalBearerRecord& b = job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.front();
    b.StartBearMark = 10;
    b.EndBearMark = 4;
    // Selects area 8, so that GetSheetingData below returns that one.
    ASSERT_TRUE(sheets.SetSheetingArea(8, 1));
    TBoundaryConditions condition;
    condition.ElementSearchMark = 10;
    sheets.GetSheetingData()->BoundaryConditions.append(condition);
    QList<TSchedulePointer>& schedule = job.GetStartMemberSchedule();
    TakeOffScheduleUnit::AddSchedulePointer_(schedule, 1, 4, 0);
    TakeOffScheduleUnit::AddSchedulePointer_(schedule, 1, 0, 8);
    // Zero in both fields means no object. It has to stay zero and must not be shifted like a
    // mark.
    TakeOffScheduleUnit::AddSchedulePointer_(schedule, 1, 0, 0);

    // Moves mark 10 down to 3. Marks from 3 upwards each rise by one to make room, on the other
    // floor as well.
    job.ChangeCreationNumber(10, 3);

    // own marks: 10 became 3, 3..9 became 4..10, 11 (floor 2) became 12
    EXPECT_TRUE(walls.SetExternalLBWall(1, 1));
    EXPECT_TRUE(job.GetConstructData().SetConstructData(2, 1));
    EXPECT_TRUE(job.SetPosts(4, 1));
    EXPECT_EQ(beam->SearchMark, 5);
    EXPECT_EQ(area->SearchMark, 6);
    EXPECT_EQ(b.SearchMark, 7);
    EXPECT_TRUE(job.SetGirderTrussData(8, 1));
    EXPECT_TRUE(sheets.SetSheetingArea(9, 1));
    EXPECT_TRUE(job.SetServiceData(10, 1));
    EXPECT_TRUE(walls.SetInternalLBWall(3, 1));
    EXPECT_TRUE(job.SetToilets(12, 2));
    // The counter follows the highest mark, 11 + 1 = 12, so the next new object cannot repeat a
    // mark in use.
    EXPECT_EQ(job.LastMark, 12);

    // references
    EXPECT_EQ(beam->LeftBearMark, 1);
    EXPECT_EQ(beam->RightBearMark, 3);
    EXPECT_EQ(beam->SupportingMemberSearchMarks, "1 -3 4");
    QList<int> boundary;
    for (const TJoistBoundaryRecord& r : area->StartJoistBoundaryRecord)
        boundary.append(r.SearchMark);
    EXPECT_EQ(boundary, QList<int>({1, 5, 3}));
    EXPECT_EQ(area->StartJoistPointData.first().EndBearMark, 3);
    EXPECT_EQ(area->StartJoistPointData.first().SupportingMemberSearchMarks, "1 5 3");
    EXPECT_EQ(area->StartInternalSupportRecord.first().SearchMark, 3);
    EXPECT_EQ(area->JoistSetoutfromElementMark, 5);
    EXPECT_EQ(area->MidSpanBlockingString, "1 1 -5 -3 0,");
    EXPECT_EQ(b.StartBearMark, 3);
    EXPECT_EQ(b.EndBearMark, 5);
    ASSERT_TRUE(sheets.SetSheetingArea(9, 1));
    // The list is written back with a blank after each mark, so the "5" given above returns as "6
    // ".
    EXPECT_EQ(sheets.GetSheetingData()->JoistAreaMarks, "6 ");
    EXPECT_EQ(sheets.GetSheetingData()->BoundaryConditions.first().ElementSearchMark, 3);
    EXPECT_EQ(schedule.at(0).SearchMark, 5);
    EXPECT_EQ(schedule.at(1).FloorSheetingSearchMark, 9);
    EXPECT_EQ(schedule.at(2).SearchMark, 0);
    EXPECT_EQ(schedule.at(2).FloorSheetingSearchMark, 0);
}

TEST(PlanRenumber, AMarkThatCannotRiseLeavesTheJobAsItWas)
{
    TTakeoffData job;
    const int post = job.AddPostsData({0, 0}, "P1", 2147483647, 1, "", "", 90, 90);
    const int low = job.AddPostsData({0, 0}, "P2", 5, 1, "", "", 90, 90);
    // Moving 5 to 1 would raise the other post too, but 2147483647 is the largest int and has no
    // successor. The whole change is dropped, not just that post's part.
    job.ChangeCreationNumber(low, 1);
    EXPECT_TRUE(job.SetPosts(post, 1));
    EXPECT_TRUE(job.SetPosts(low, 1));
    // the highest mark itself may move down
    job.ChangeCreationNumber(post, 1);
    // The top mark is now the one being moved, so it need not rise. It becomes 1 and the other
    // post goes from 5 to 6.
    EXPECT_TRUE(job.SetPosts(1, 1));
    EXPECT_TRUE(job.SetPosts(6, 1));

    // a floor beam at the top holds the job back the same way
    TTakeoffData withBeam;
    TElemenData* beam = floorBeam(withBeam, {0, 0}, {1000, 0}, "B1");
    // Set by hand after creation, so the job's counter is still low. The limit must be found from
    // the beam's own mark.
    beam->SearchMark = 2147483647;
    const int lowPost = withBeam.AddPostsData({0, 0}, "P1", 5, 1, "", "", 90, 90);
    withBeam.ChangeCreationNumber(lowPost, 1);
    EXPECT_TRUE(withBeam.SetPosts(lowPost, 1));
    EXPECT_EQ(beam->SearchMark, 2147483647);

    // a counter at the top holds nothing back by itself
    TTakeoffData other;
    const int a = other.AddPostsData({0, 0}, "P1", -1, 1, "", "", 90, 90);
    const int b = other.AddPostsData({0, 0}, "P2", -1, 1, "", "", 90, 90);
    other.LastMark = 2147483647;
    other.ChangeCreationNumber(b, a);
    // The list order stays and the marks swap: the first post goes from 1 to 2, the second from 2
    // to 1. No mark here is near the limit, so the full counter does not stop the change.
    EXPECT_EQ(other.GetStartData(1)->StartPosts.at(0).SearchMark, b);
    EXPECT_EQ(other.GetStartData(1)->StartPosts.at(1).SearchMark, a);
    EXPECT_EQ(other.LastMark, 2147483647);
}

} // namespace
