/*
 * Edits members on level 1 of a plan and checks what follows: the question asked before a
 * supporting member is moved or deleted, the neighbours and carried members that a moved wall
 * takes along, and the copies an offset makes. Small helpers put walls, beams and lintels into a
 * fresh job, and the tests tie them together by mark: a member bears on a wall when one of its
 * bearing marks holds that wall's SearchMark. The calls under test get the same marks and find the
 * member in the job. Results are read through the stored records, or by selecting a mark and then
 * calling a getter.
 */
#include "model/takeoff/TakeoffUtilities.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// Adds a wall to level 1 and returns the stored record, so a test can set more fields or take its
// SearchMark. The inner skin lies 90 further in Y whatever the direction of the wall: (0, 0) to
// (0, 3000) gets (0, 90) to (0, 3090). That is enough to show whether the skin shifts along with
// the wall.
TWallData* wall(TTakeoffData& job, QPoint s, QPoint e, bool external = false)
{
    TTakeoffWallData& w = job.GetTakeoffWallData();
    TWallData* p = w.AddWallPtr(external ? *w.ExternalList(1) : *w.InternalList(1), -1, -1, job.LastMark, external);
    p->StartActualCo_ord = s;
    p->EndActualCo_ord = e;
    p->StartIntActual = s + QPoint(0, 90);
    p->EndIntActual = e + QPoint(0, 90);
    p->WallType = QStringLiteral("T1");
    return p;
}

// Adds a floor beam, or a lintel on request, with entered and actual points equal. Both bearing
// marks start at -1, which names no member, so an end rests on something only once a test writes a
// mark into it.
TElemenData* element(TTakeoffData& job, QPoint s, QPoint e, bool lintel = false)
{
    TTakeoffElementData& el = job.GetElementData();
    TElementList& list = lintel ? *el.GetLintelsstartPtr(1) : *el.GetFloorBeamstartPtr(1);
    TElemenData* b = el.AddElementPtr(list, nullptr, -1, job.LastMark, true, 1);
    b->StartActualCo_ord = b->EnteredStartPoint = s;
    b->EndActualCo_ord = b->EnteredEndPoint = e;
    b->LeftBearMark = b->RightBearMark = -1;
    return b;
}

bool okTo(TTakeoffData& job, int mark, const QStringList* list, bool moving, bool check = true)
{
    return TakeoffUtilities::OKToDeleteLine_(mark, 1, list, job, moving, check);
}

void move(TTakeoffData& job, int mark, QPoint offset, bool& serviceMoved)
{
    TakeoffUtilities::MoveCurrentLine(mct_Australia, offset, mark, 1, 0, false, QString(), QString(), QString(), job,
                                      serviceMoved);
}

TEST(PlanElementEdits, SupportQuestionAsksOnceWithTheTextOfTheCase)
{
    TTakeoffData job;
    const int free1 = wall(job, {0, 0}, {0, 3000})->SearchMark;
    const int carrier = wall(job, {4000, 0}, {4000, 3000})->SearchMark;
    const int free2 = wall(job, {8000, 0}, {8000, 3000})->SearchMark;
    element(job, {0, 1000}, {4000, 1000})->RightBearMark = carrier;
    int bearer = -1;
    ASSERT_TRUE(job.GetSubFloorData().AddInternalBearerRecord({0, 0}, {10, 0}, job.LastMark, bearer, 1));
    // The bearer's points lie nowhere near free2 at X 8000; the stored mark alone ties the two
    // together.
    job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.front().EndBearMark = free2;

    {
        // Two ways to pass without a question: free1 supports nothing, and carrier is let through
        // because check is false.
        ScriptedPrompts prompts;
        EXPECT_TRUE(okTo(job, free1, nullptr, false));
        EXPECT_TRUE(okTo(job, carrier, nullptr, false, false));
        EXPECT_TRUE(prompts.asked().isEmpty());
    }

    // three selected, the second carries a beam: one question, the third
    // never looked at (it carries a bearer and would ask again)
    const QStringList selection{QStringLiteral("%1 W1").arg(free1), QStringLiteral("%1 W2").arg(carrier),
                                QStringLiteral("%1 W3").arg(free2)};
    struct Case {
        const QStringList* list;
        bool moving;
        TModalResult answer;
        const char* text;
    };
    // A list selects the plural wording and the moving flag selects the longer text about spans
    // and drawing. Yes and no both occur with and without a list, and for moving as well as
    // deleting, so the result is seen to follow the answer in either form.
    const Case cases[] = {
        {&selection, true, mrYes,
         "The selected elements may be supporting other members.\n"
         "By moving these element the spans of overlying members may be calculated incorrect\n"
         "even though they may be drawn correct.  It is recommended that you first delete\n"
         "the members supported by the member you wish to move and then move the member.\n"
         "Do you wish to move the selected elements?"},
        {nullptr, true, mrNo,
         "The selected element is supporting other members.\n"
         "By moving this element the spans of overlying members may be calculated incorrect\n"
         "even though they may be drawn correct.  It is recommended that you first delete\n"
         "the members supported by the member you wish to move and then move the member.\n"
         "Do you wish to move the selected element?"},
        {&selection, false, mrNo,
         "The selected elements may be supporting other members.\n"
         "By deleting these element the spans of overlying members may be calculated incorrect.\n"
         "Do you wish to delete the selected elements?"},
        {nullptr, false, mrYes,
         "The selected element is supporting other members.\n"
         "By deleting this element the spans of overlying members may be calculated incorrect.\n"
         "Do you wish to delete the selected element?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new prompt object for the case starts with no questions recorded, so the size of 1
        // below counts this call alone.
        ScriptedPrompts prompts({c.answer});
        EXPECT_EQ(okTo(job, carrier, c.list, c.moving), c.answer == mrYes);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().text, QString::fromUtf8(c.text));
        EXPECT_EQ(prompts.asked().first().type, mtWarning);
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo);
    }
}

// The walls close a 4000 by 3000 rectangle in order, so a corner is stored twice in the joist
// boundary: as the end of one record and the start of the next. Moving a wall has to update both
// copies, or the ring would come apart at that corner.
TEST(PlanElementEdits, MovingABoundaryWallTakesBothCornersAndTheMembersOnIt)
{
    TTakeoffData job;
    const QPoint c0(0, 0), c1(4000, 0), c2(4000, 3000), c3(0, 3000);
    const int w0 = wall(job, c0, c1)->SearchMark;
    TWallData* right = wall(job, c1, c2, true);
    const int w1 = right->SearchMark;
    // Equal ends make a line of zero length, which the move leaves where it is. Cavity 2 has a
    // real length and shifts with the wall: its end goes from (3950, 3000) to (4450, 3000).
    right->StartCavity1Actual = right->EndCavity1Actual = QPoint(7, 7);   // no cavity: stays
    right->StartCavity2Actual = c1 - QPoint(50, 0);
    right->EndCavity2Actual = c2 - QPoint(50, 0);
    const int w2 = wall(job, c2, c3)->SearchMark;
    const int w3 = wall(job, c3, c0)->SearchMark;
    TJoistData* area = job.GetJoistData().AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
    const QList<std::pair<int, std::pair<QPoint, QPoint>>> ring{{w0, {c0, c1}}, {w1, {c1, c2}}, {w2, {c2, c3}},
                                                                {w3, {c3, c0}}};
    for (const auto& [mark, line] : ring) {
        TJoistBoundaryRecord r;
        r.SearchMark = mark;
        r.StartExtent = line.first;
        r.EndExtent = line.second;
        area->StartJoistBoundaryRecord.append(r);
    }
    // Cleared beforehand so that the true expected after the move shows that a changed boundary
    // asks for a new joist layout.
    area->CalculateLayout_ = false;
    TElemenData* beam = element(job, {0, 1500}, {4000, 1500});
    // Just the right end bears on the moving wall, so the beam is stretched rather than shifted:
    // its start stays at X 0 and its end goes from 4000 to 4500. The bearer below is tied by its
    // end in the same way.
    beam->RightBearMark = w1;
    int bearer = -1;
    ASSERT_TRUE(job.GetSubFloorData().AddInternalBearerRecord({0, 500}, {4000, 500}, job.LastMark, bearer, 1));
    TInternalBearerRecord& b = job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.front();
    b.EndBearMark = w1;

    bool serviceMoved = false;
    move(job, w1, {500, 0}, serviceMoved);
    EXPECT_FALSE(serviceMoved);
    EXPECT_EQ(right->StartActualCo_ord, QPoint(4500, 0));
    EXPECT_EQ(right->EndIntActual, QPoint(4500, 3090));
    EXPECT_EQ(right->StartCavity1Actual, QPoint(7, 7));
    EXPECT_EQ(right->EndCavity2Actual, QPoint(4450, 3000));
    const auto& r = area->StartJoistBoundaryRecord;
    // The neighbours keep their far ends. Record 0 gets a new end, record 2 a new start, and
    // record 3 does not touch the moved wall.
    EXPECT_EQ(r[0].StartExtent, c0);
    EXPECT_EQ(r[0].EndExtent, QPoint(4500, 0));
    EXPECT_EQ(r[1].StartExtent, QPoint(4500, 0));
    EXPECT_EQ(r[1].EndExtent, QPoint(4500, 3000));
    EXPECT_EQ(r[2].StartExtent, QPoint(4500, 3000));
    EXPECT_EQ(r[2].EndExtent, c3);
    EXPECT_EQ(r[3].StartExtent, c3);
    EXPECT_TRUE(area->CalculateLayout_);
    EXPECT_EQ(beam->StartActualCo_ord, QPoint(0, 1500));
    EXPECT_EQ(beam->EndActualCo_ord, QPoint(4500, 1500));
    EXPECT_EQ(b.StartControlPoint, QPoint(0, 500));
    EXPECT_EQ(b.EndControlPoint, QPoint(4500, 500));

    // the first record's wall: the ring closes on the last record's end
    move(job, w0, {0, -200}, serviceMoved);
    // Record 3 is last in the list, so its end meets the start of record 0 only by wrapping round.
    // The other corner has moved twice by now: (4000, 0) to (4500, 0) with w1, then to (4500,
    // -200) with w0.
    EXPECT_EQ(r[3].EndExtent, QPoint(0, -200));
    EXPECT_EQ(r[3].StartExtent, c3);
    EXPECT_EQ(r[1].StartExtent, QPoint(4500, -200));
    EXPECT_EQ(r[1].EndExtent, QPoint(4500, 3000));
}

TEST(PlanElementEdits, MovingALintelOrAServiceMovesItsOwnPoints)
{
    TTakeoffData job;
    TElemenData* lintel = element(job, {0, 0}, {1000, 0}, true);
    lintel->EnteredStartPoint = QPoint(-45, 0);   // entered at the wall face
    TServiceData* service = job.AddServiceDataPtr(1, -1);
    service->ActualCo_ord_CL = QStringList{"0 0", "1000 500"};
    const int serviceMark = service->SearchMark;

    bool serviceMoved = false;
    move(job, lintel->SearchMark, {10, 20}, serviceMoved);
    EXPECT_FALSE(serviceMoved);
    EXPECT_EQ(lintel->StartActualCo_ord, QPoint(10, 20));
    // Expected on the moved actual point, not at -45 + 10 = -35: the move sets the entered points
    // from the actual line, so the 45 between them is gone afterwards.
    EXPECT_EQ(lintel->EnteredStartPoint, QPoint(10, 20));
    EXPECT_EQ(lintel->EnteredEndPoint, QPoint(1010, 20));

    move(job, serviceMark, {10, 20}, serviceMoved);
    EXPECT_TRUE(serviceMoved);
    // The getter below reads the selected service, so the mark has to be selected first.
    ASSERT_TRUE(job.SetServiceData(serviceMark, 1));
    EXPECT_EQ(*job.GetServiceActualCo_Ord_CL(), QStringList({"10 20", "1010 520"}));
}

// Beams and lintels named as such in their schedule entries.
class ScheduleOutputs : public TakeoffOutputsStandIn {
public:
    // The fixed word shows which override filled an entry: one that took the lintel path would
    // read "lintel" in the beam test.
    void SetFloorBeamMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& e, TTakeoffData&, int,
                                       int) override
    {
        e.Description = QStringLiteral("beam");
    }
    void SetLintelMemberSchedulePtr(const TakeoffOutputContext&, TSchedulePointer& e, TTakeoffData&, int,
                                    int) override
    {
        e.Description = QStringLiteral("lintel");
    }
};

// Copies the member at the given distance and returns the mark of the copy, or -1 when no member
// has the mark. xf and yf are the signs of the side along X and Y; for a wall along X just yf
// matters, for an upright one just xf.
int offset(TTakeoffData& job, int mark, int distance, int xf, int yf, bool schedule = false)
{
    const TTakeoffSystemdata settings;
    return TakeoffUtilities::OffSetCurrentElement(mct_Australia, mark, 1, distance, xf, yf, 0, false, QString(),
                                                  QString(), QString(), QString(), QString(), job, settings, nullptr,
                                                  nullptr, schedule);
}

TEST(PlanElementEdits, OffsetCopiesSquareToTheLineOnTheChosenSide)
{
    TTakeoffData job;
    const int level = wall(job, {0, 0}, {4000, 0})->SearchMark;
    const int upright = wall(job, {0, 0}, {0, 3000}, true)->SearchMark;
    TTakeoffWallData& walls = job.GetTakeoffWallData();

    const int up = offset(job, level, 600, 1, 1);
    EXPECT_EQ(up, job.LastMark);
    // The getters work on the selected wall, so a copy is selected by its mark before its points
    // are read.
    ASSERT_TRUE(walls.SetInternalLBWall(up, 1));
    QPoint s, e;
    walls.GetInternalActual(s, e);
    EXPECT_EQ(s, QPoint(0, 600));
    EXPECT_EQ(e, QPoint(4000, 600));
    walls.GetInternalIntSkinActual(s, e);
    // The inner skin is carried over with the same offset: 90 + 600.
    EXPECT_EQ(s, QPoint(0, 690));
    ASSERT_TRUE(walls.SetInternalLBWall(level, 1));
    walls.GetInternalActual(s, e);
    // The source wall is selected again here, to show that the offset left its line and type
    // alone.
    EXPECT_EQ(s, QPoint(0, 0));
    EXPECT_EQ(walls.GetInternalWallType(), QStringLiteral("T1"));

    const int down = offset(job, level, 600, 1, -1);
    ASSERT_TRUE(walls.SetInternalLBWall(down, 1));
    walls.GetInternalActual(s, e);
    EXPECT_EQ(s, QPoint(0, -600));

    const int side = offset(job, upright, 600, 1, 1);
    // Found among the external walls: the copy stays in the same kind of list as its source.
    ASSERT_TRUE(walls.SetExternalLBWall(side, 1));
    walls.GetExternalActual(s, e);
    EXPECT_EQ(s, QPoint(600, 0));
    EXPECT_EQ(e, QPoint(600, 3000));

    EXPECT_EQ(offset(job, 9999, 600, 1, 1), -1);
}

TEST(PlanElementEdits, AnOffsetBeamGetsItsScheduleEntryWhenOutputsAreInstalled)
{
    TTakeoffData job;
    const int beam = element(job, {0, 0}, {3000, 0})->SearchMark;

    // no outputs: the copy is made, no entry
    const int first = offset(job, beam, 450, 1, 1, true);
    ASSERT_GT(first, beam);
    EXPECT_TRUE(job.GetStartMemberSchedule().isEmpty());

    // Nothing passes this object to the call below, so declaring it is what installs the outputs,
    // and it has to stay in scope during the offset.
    ScheduleOutputs outputs;
    const int second = offset(job, beam, 900, 1, 1, true);
    ASSERT_EQ(job.GetStartMemberSchedule().size(), 1);
    // The entry belongs to the new copy; the one made before the outputs existed gets none later.
    EXPECT_EQ(job.GetStartMemberSchedule().first().SearchMark, second);
    EXPECT_EQ(job.GetStartMemberSchedule().first().Description, "beam");
    ASSERT_TRUE(job.GetElementData().SetFloorBeam(second, 1));
    // Measured from the source beam at Y 0, not from the earlier copy at 450.
    EXPECT_EQ(job.GetElementData().GetFloorBeamPtr()->StartActualCo_ord.y(), 900);

    // without the schedule flag nothing is added
    offset(job, beam, 1350, 1, 1, false);
    EXPECT_EQ(job.GetStartMemberSchedule().size(), 1);
}

} // namespace
