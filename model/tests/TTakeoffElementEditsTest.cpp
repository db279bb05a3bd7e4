/*
 * Runs the edits and searches of floor beams and lintels against a real job object. Tests put
 * records into the lists of a floor, through the job's add calls or directly, then make an edit
 * and check the lists, the fields and the running creation number. Single records are reached
 * through a cursor: SetFloorBeam or SetLintels selects by creation number, and GetFloorBeamPtr or
 * GetLintelsPtr gives the selected record. The walls sit in a list the fixture owns, so a test
 * that needs bearings fills it before adding beams. The copy test also saves designs to a folder
 * and loads them back.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"

#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/tests/SupportFamiliesFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class ElementEdits : public ::testing::Test {
protected:
    TestFolder folder;   // the program folder the timber look-ups use
    TTakeoffData job;
    PlanFamilies walls;

    void SetUp() override
    {
        // The job is handed the address of walls, not its contents, so the walls a test assigns
        // later are the ones the job sees.
        job.SetSupportFamilies(&walls);
        // A known starting number lets tests name the next one: the first record the job numbers
        // itself gets 101.
        job.LastMark = 100;
    }

    TTakeoffElementData& elements() { return job.GetElementData(); }

    // Returns the creation number of the new beam. With mark left at -1 the job takes the next
    // number after LastMark; another value is used as given. The defaults flag decides whether
    // data is applied at all.
    int addBeam(const QPoint& from, const QPoint& to, bool defaults = false,
                const TDefaultFloorBeamData& data = TDefaultFloorBeamData(), int mark = -1)
    {
        return job.AddFloorBeamData(mct_Australia, "", from, to, "", "", "", "", "", "", "", "L", folder.path(), 1,
                                    mark, true, defaults, data);
    }

    // A bare record of that search mark at the end of a list.
    PElementData record(bool floorBeam, int mark, int floor = 1)
    {
        TElementList* list = floorBeam ? elements().GetFloorBeamstartPtr(floor) : elements().GetLintelsstartPtr(floor);
        return elements().AddElementPtr(*list, nullptr, mark, job.LastMark, true, floor);
    }

    // Keeps the list order, so comparing the result with a vector checks the position of the
    // records as well as their numbers.
    static std::vector<int> marksOf(const TElementList& list)
    {
        std::vector<int> marks;
        for (const TElemenData& e : list)
            marks.push_back(e.SearchMark);
        return marks;
    }
};

TEST_F(ElementEdits, NewFloorBeamRunsFromTheSmallerXOrAtEqualXFromTheSmallerY)
{
    // upright walls at x 1000 and 5000
    walls.internal = {uprightWall(1, 1000), uprightWall(2, 5000)};
    struct Row {
        QPoint from, to, start, end;
    };
    // In the third row both X are 300, so Y decides and the end at 1000 becomes the start.
    const Row rows[] = {
        {{5000, 200}, {1000, 200}, {1000, 200}, {5000, 200}},
        {{1000, 200}, {5000, 200}, {1000, 200}, {5000, 200}},
        {{300, 5000}, {300, 1000}, {300, 1000}, {300, 5000}},
        // a falling line keeps its start at the smaller X, whichever Y
        {{0, 100}, {100, 0}, {0, 100}, {100, 0}},
        {{100, 0}, {0, 100}, {0, 100}, {100, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from.x() << "," << row.from.y());
        // Empties the floor so that each row is tried with its own beam alone. LastMark is read
        // after this, which makes the check on the next number independent of the rows before.
        elements().DisposeElementdata(1, QString(), QString(), false);
        const int before = job.LastMark;
        const int mark = addBeam(row.from, row.to);
        EXPECT_EQ(mark, before + 1);
        EXPECT_EQ(job.LastMark, before + 1);
        // Must stop the test on failure, because the cursor is dereferenced on the next line.
        ASSERT_TRUE(elements().SetFloorBeam(mark, 1));
        const TElemenData& e = *elements().GetFloorBeamPtr();
        EXPECT_EQ(e.EnteredStartPoint, row.start);
        EXPECT_EQ(e.EnteredEndPoint, row.end);
    }
    // drawn from the wall at 5000 to the one at 1000: the bear marks go
    // with their ends
    elements().DisposeElementdata(1, QString(), QString(), false);
    // The inner addBeam runs first and its number selects the record. The ends are swapped on the
    // way in, so the left end lies at 1000 on wall 1 although the beam was drawn from wall 2.
    ASSERT_TRUE(elements().SetFloorBeam(addBeam({5000, 200}, {1000, 200}), 1));
    const TElemenData& e = *elements().GetFloorBeamPtr();
    EXPECT_EQ(e.LeftBearMark, 1);
    EXPECT_EQ(e.RightBearMark, 2);
    EXPECT_EQ(e.WallOrientation_, "L");
    EXPECT_EQ(e.NumberOf_, 1);
    EXPECT_EQ(e.HangLeftConnectionDetail_, 1);
    EXPECT_EQ(e.HangRightConnectionDetail, 1);
}

TEST_F(ElementEdits, NewFloorBeamBearsAsItsDefaultsSayAtOnce)
{
    // walls x -90..0 and 4000..4090; full bearing reaches the far faces
    walls.internal = {uprightWall(1, -90), uprightWall(2, 4090, -90)};
    // The 2 is the bearing type and JH1 the hanger, and each is expected at both ends of the beam.
    const TDefaultFloorBeamData full{2, "JH1"};
    ASSERT_TRUE(elements().SetFloorBeam(addBeam({-45, 0}, {4045, 0}, true, full), 1));
    const TElemenData& e = *elements().GetFloorBeamPtr();
    EXPECT_EQ(e.FullBearingLeft, 2);
    EXPECT_EQ(e.FullBearingRight, 2);
    EXPECT_EQ(e.HangLeft, "JH1");
    EXPECT_EQ(e.HangRight, "JH1");
    // The entered start at -45 is the middle of the wall from -90 to 0. Bearing type 2 carries it
    // on to the far face at -90, and in the same way 4045 becomes 4090 at the other end.
    EXPECT_EQ(e.StartActualCo_ord, QPoint(-90, 0));
    EXPECT_EQ(e.EndActualCo_ord, QPoint(4090, 0));

    // without the defaults: centre bearing, no hangers
    ASSERT_TRUE(elements().SetFloorBeam(addBeam({-45, 500}, {4045, 500}, false, full), 1));
    const TElemenData& plain = *elements().GetFloorBeamPtr();
    EXPECT_EQ(plain.FullBearingLeft, 1);
    EXPECT_TRUE(plain.HangLeft.isEmpty());
    EXPECT_EQ(plain.StartActualCo_ord, QPoint(-45, 500));
    EXPECT_EQ(plain.EndActualCo_ord, QPoint(4045, 500));
}

TEST_F(ElementEdits, NewFloorBeamKeepsAGivenCreationNumberAndNewLintelsAreDesignedWithTheirSide)
{
    // A given number leaves LastMark alone. That is why the lintel added next gets 101, just as if
    // no beam had been added.
    const int kept = addBeam({0, 0}, {1000, 0}, false, {}, 7);
    EXPECT_EQ(kept, 7);
    EXPECT_EQ(job.LastMark, 100);

    const int lintel = job.AddLintelsData(mct_Australia, "L1", {2000, 0}, {0, 0}, "d", "n", "LVL", "240", "45",
                                          "E13", "", "R", folder.path(), 1, false, {});
    EXPECT_EQ(lintel, 101);
    ASSERT_TRUE(elements().SetLintels(lintel, 1));
    const TElemenData& e = *elements().GetLintelsPtr();
    EXPECT_TRUE(e.DesignBeam);
    EXPECT_EQ(e.Mark, "L1");
    EXPECT_EQ(e.Material, "LVL");
    EXPECT_EQ(e.Depth, "240");
    // The side stays as it was passed, even though the lintel is drawn from X 2000 to 0 and its
    // ends change places.
    EXPECT_EQ(e.WallOrientation_, "R");
    EXPECT_EQ(e.EnteredStartPoint, QPoint(0, 0));
}

TEST_F(ElementEdits, ChangedMarkIsRenamedInTheAppliedReactionsOfTheFloor)
{
    PElementData carried = record(true, 1);
    carried->Mark = "B1";
    PElementData carrier = record(false, 2);
    // The text holds entries separated by spaces, each beginning with the mark of the carried
    // member. Only the B1 entry may change; B9 has to come through untouched.
    carrier->AppliedReactions = "B1,1500,0 B9,200,0";
    carrier->AppliedReactionsByOthers = "B1,";

    // The old name is not an argument. It comes from the record itself, so a caller must not set
    // Mark beforehand, or the reaction texts would keep the old name.
    elements().ModifyElementPtr(*carried, "B7", "desc", "notes", "LVL", "300", "45", "E13", "GL", 2, 1);
    EXPECT_EQ(carried->Mark, "B7");
    EXPECT_EQ(carried->Description, "desc");
    EXPECT_EQ(carried->Notes, "notes");
    EXPECT_EQ(carried->Width, "45");
    EXPECT_EQ(carried->Grade, "E13");
    EXPECT_EQ(carried->GlueLamFinishGrade, "GL");
    EXPECT_EQ(carried->NumberOf_, 2);
    EXPECT_EQ(carrier->AppliedReactions, "B7,1500,0 B9,200,0");

    // a record without a mark renames nothing
    PElementData fresh = record(true, 3);
    // B9 already stands in the carrier's text. As the record had an empty mark until now, there is
    // no old name to look for and the text stays as it was.
    elements().ModifyElementPtr(*fresh, "B9", "", "", "", "", "", "", "", 1, 1);
    EXPECT_EQ(carrier->AppliedReactions, "B7,1500,0 B9,200,0");
}

TEST_F(ElementEdits, ModifyThroughACursorActsOnlyWithOne)
{
    PElementData beam = record(true, 1);
    beam->Mark = "B1";
    // No floor beam has number 99, so the cursor ends up on nothing and the modify call that
    // follows must leave B1 alone.
    elements().SetFloorBeam(99, 1);   // cursor on none
    elements().ModifyFloorBeamPtr(mct_Australia, "B2", "", "", "", "", "", "", "", folder.path(), 1, 1, &job);
    EXPECT_EQ(beam->Mark, "B1");
    ASSERT_TRUE(elements().SetFloorBeam(1, 1));
    elements().ModifyFloorBeamPtr(mct_Australia, "B2", "", "", "", "", "", "", "", folder.path(), 1, 1, &job);
    EXPECT_EQ(beam->Mark, "B2");
}

TEST_F(ElementEdits, LintelMovesIntoTheFloorBeamsByCreationNumber)
{
    record(true, 3);
    record(true, 8);
    PElementData lintel = record(false, 5);
    record(false, 6);
    // Number 5 belongs between 3 and 8, so the move has to insert by creation number; adding at
    // the end would give 3, 8, 5.
    elements().MoveLintelToFloorBeam(5, 1);
    EXPECT_EQ(marksOf(*elements().GetFloorBeamstartPtr(1)), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(marksOf(*elements().GetLintelsstartPtr(1)), std::vector<int>{6});
    // Compares addresses, not values. The record changes lists without being copied, so pointers
    // held to it stay good after the move.
    EXPECT_EQ(&*std::next(elements().GetFloorBeamstartPtr(1)->begin()), lintel);   // the record itself

    // unknown: nothing; onto another floor's empty list: its only beam
    elements().MoveLintelToFloorBeam(42, 1);
    EXPECT_EQ(marksOf(*elements().GetLintelsstartPtr(1)), std::vector<int>{6});
    // The job is given its second floor before a record is put there.
    job.PutNumberOfFloors_(2);
    record(false, 9, 2);
    elements().MoveLintelToFloorBeam(9, 2);
    EXPECT_EQ(marksOf(*elements().GetFloorBeamstartPtr(2)), std::vector<int>{9});
    EXPECT_TRUE(elements().GetLintelsstartPtr(2)->empty());
}

TEST_F(ElementEdits, DeleteGivesBackTheMarkAndEndsAndClearsTheReactions)
{
    PElementData beam = record(true, 1);
    beam->Mark = "B1";
    beam->StartActualCo_ord = QPoint(10, 20);
    beam->EndActualCo_ord = QPoint(3010, 20);
    PElementData lintel = record(false, 2);
    lintel->Mark = "L1";
    lintel->AppliedReactions = "B1,1500,0";
    ASSERT_TRUE(elements().SetFloorBeam(1, 1));   // a cursor on the record to go

    // These starting values are ones no record holds, so the failed delete of number 77 can be
    // seen to leave all three outputs unwritten.
    QString mark = "unchanged";
    QPoint s(-1, -1);
    QPoint e(-1, -1);
    EXPECT_FALSE(elements().DeleteElementLine(77, 1, mark, &job, s, e, true));
    EXPECT_EQ(mark, "unchanged");
    EXPECT_EQ(s, QPoint(-1, -1));
    EXPECT_EQ(elements().GetFloorBeamstartPtr(1)->size(), 1u);

    // After this call beam points to a record that is gone and must not be used. The mark and ends
    // are handed back through the arguments because they can no longer be read from it.
    ASSERT_TRUE(elements().DeleteElementLine(1, 1, mark, &job, s, e, true));
    EXPECT_EQ(mark, "B1");
    EXPECT_EQ(s, QPoint(10, 20));
    EXPECT_EQ(e, QPoint(3010, 20));
    EXPECT_TRUE(elements().GetFloorBeamstartPtr(1)->empty());
    // The cursor stood on the deleted record, so it has to be cleared along with it, or it would
    // point at freed memory.
    EXPECT_EQ(elements().GetFloorBeamPtr(), nullptr);
    // B1 was the only entry in the lintel's text, so removing it leaves the text empty, and the
    // lintel is marked for recalculation because its load has changed.
    EXPECT_TRUE(lintel->AppliedReactions.isEmpty());
    EXPECT_TRUE(lintel->NeedsReCalculate_);

    // a lintel is found when no floor beam has the mark
    ASSERT_TRUE(elements().DeleteElementLine(2, 1, mark, &job, s, e, false));
    EXPECT_EQ(mark, "L1");
    EXPECT_TRUE(elements().GetLintelsstartPtr(1)->empty());
}

TEST_F(ElementEdits, CreationNumbersMoveDownAndTheBearMarksFollow)
{
    for (int m : {1, 2, 3})
        record(true, m);
    for (int m : {4, 5})
        record(false, m);
    QStringList pairs;
    // Gives number 4 the number 2 and moves the numbers from 2 upwards one on, across both lists:
    // 2 becomes 3, 3 becomes 4 and 5 becomes 6, while 1 stays. Each pair is the old number
    // followed by the new one, floor beams before lintels.
    elements().ChangeElementCreationNumber(4, 2, 1, pairs);
    EXPECT_EQ(marksOf(*elements().GetFloorBeamstartPtr(1)), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(marksOf(*elements().GetLintelsstartPtr(1)), (std::vector<int>{2, 6}));
    EXPECT_EQ(pairs, (QStringList{"2 3", "3 4", "4 2", "5 6"}));

    // each end follows the first pair naming it, once
    PElementData e = record(true, 20);
    // Mark 2 follows the pair "2 3" and stops there. If the later pairs were applied as well, it
    // would run on from 3 to 4 and then back to 2.
    e->LeftBearMark = 2;
    e->RightBearMark = 4;
    PElementData f = record(false, 21);
    // Neither 1 nor -1 is the old number in a pair, so both ends keep their marks.
    f->LeftBearMark = 1;
    f->RightBearMark = -1;
    elements().CheckElementSupportsForNewSearchNumber(1, pairs);
    EXPECT_EQ(e->LeftBearMark, 3);
    EXPECT_EQ(e->RightBearMark, 2);
    EXPECT_EQ(f->LeftBearMark, 1);
    EXPECT_EQ(f->RightBearMark, -1);

    // a damaged job's highest number stays where it is
    PElementData top = record(true, std::numeric_limits<int>::max());
    pairs.clear();
    // Lintel 21 takes number 20, and the floor beam that held 20 moves on to 21.
    elements().ChangeElementCreationNumber(21, 20, 1, pairs);
    EXPECT_EQ(top->SearchMark, std::numeric_limits<int>::max());
    EXPECT_EQ(e->SearchMark, 21);
    EXPECT_EQ(f->SearchMark, 20);
}

TEST_F(ElementEdits, PointSearchListsEveryEndOnceAndOtherwiseKeepsTheNearest)
{
    PElementData beam = record(true, 12);
    beam->StartActualCo_ord = QPoint(3000, 4500);
    beam->StartScreenCo_ord_ = QPoint(210, 118);
    beam->EndActualCo_ord = QPoint(6000, 4500);
    beam->EndScreenCo_ord = QPoint(410, 118);
    // the skin start shares its actual point with the reference start
    beam->StartIntActual = QPoint(3000, 4500);
    beam->StartIntScreen = QPoint(212, 118);
    beam->EndIntActual = QPoint(6000, 4545);
    beam->EndIntScreen = QPoint(410, 115);
    PElementData lintel = record(false, 13);
    lintel->StartActualCo_ord = QPoint(3100, 4500);
    lintel->StartScreenCo_ord_ = QPoint(215, 118);
    // Placed far from the searched points so that this end never matches and only the lintel's
    // start counts.
    lintel->EndScreenCo_ord = QPoint(900, 900);

    QStringList list;
    double dist = 99999.0;
    QPoint actual;
    QPoint screen;
    // With a list given, the matches are written to it and dist is left alone. The reference start
    // and the skin start both lie within 20 of (205, 120), but they share the actual point (3000,
    // 4500), so the place is listed once, here with the skin's screen point 212.
    EXPECT_TRUE(elements().SearchElementForPointMatch(205, 120, 20, 1, true, dist, actual, screen, &list, true));
    EXPECT_EQ(list, (QStringList{"Beam-non control line,12,3000,4500,212,118", "Lintel-control line,13,3100,4500,215,118"}));
    EXPECT_EQ(dist, 99999.0);

    list.clear();
    EXPECT_TRUE(elements().SearchElementForPointMatch(205, 120, 20, 1, false, dist, actual, screen, &list, false));
    EXPECT_EQ(list, (QStringList{"Rafter-control line,12,3000,4500,210,118", "Lintel-control line,13,3100,4500,215,118"}));

    // nearest: the reference start at (210, 118)
    EXPECT_TRUE(elements().SearchElementForPointMatch(209, 118, 20, 1, true, dist, actual, screen, nullptr, true));
    EXPECT_EQ(screen, QPoint(210, 118));
    EXPECT_EQ(actual, QPoint(3000, 4500));
    EXPECT_DOUBLE_EQ(dist, 1.0);
    // nothing nearer than the best so far: a hit, but the points stay
    screen = QPoint();
    // dist goes in as well as out. It still holds 1.0 from the call before, and a point at
    // distance 1 is not nearer than that.
    EXPECT_TRUE(elements().SearchElementForPointMatch(209, 118, 20, 1, true, dist, actual, screen, nullptr, true));
    EXPECT_EQ(screen, QPoint());
    EXPECT_FALSE(elements().SearchElementForPointMatch(600, 600, 20, 1, true, dist, actual, screen, nullptr, true));
}

// Each member has two lines on the screen, the reference line and the skin line, and a hit on one
// also hands back the other.
TEST_F(ElementEdits, LineSearchTakesTheNearestLineWithItsPartner)
{
    PElementData beam = record(true, 12);
    beam->StartScreenCo_ord_ = QPoint(100, 100);
    beam->EndScreenCo_ord = QPoint(300, 100);
    beam->StartIntScreen = QPoint(100, 106);
    beam->EndIntScreen = QPoint(300, 106);
    PElementData lintel = record(false, 13);
    lintel->StartScreenCo_ord_ = QPoint(100, 140);
    lintel->EndScreenCo_ord = QPoint(300, 140);
    lintel->StartIntScreen = QPoint(100, 146);
    lintel->EndIntScreen = QPoint(300, 146);

    struct Row {
        int y;
        bool found;
        int mark;
        bool skin;
    };
    // At y 105 the skin line at 106 is 1 away and the reference line at 100 is 5 away, so the skin
    // is taken. At y 125 the closest line is 15 away, at 140, which is too far for a hit.
    for (const Row& row : {Row{101, true, 12, false}, Row{105, true, 12, true}, Row{145, true, 13, true},
                           Row{125, false, -1, false}}) {
        SCOPED_TRACE(row.y);
        double dist = 99999.0;
        QPoint s1, s2, e1, e2;
        int mark = -1;
        bool skin = false;
        EXPECT_EQ(elements().SearchElementForLineMatch(200, row.y, 1, dist, s1, s2, e1, e2, mark, skin), row.found);
        EXPECT_EQ(mark, row.mark);
        EXPECT_EQ(skin, row.skin);
        if (row.found) {
            const PElementData e = row.mark == 12 ? beam : lintel;
            // s1 is the start of the line that was hit and e2 the end of its partner, so a skin
            // hit gives the skin's start and the reference line's end.
            EXPECT_EQ(s1, row.skin ? e->StartIntScreen : e->StartScreenCo_ord_);
            EXPECT_EQ(e2, row.skin ? e->EndScreenCo_ord : e->EndIntScreen);
        }
    }
}

TEST_F(ElementEdits, PlanSearchesMeetTheBeamsOfTheJob)
{
    PElementData beam = record(true, 12);
    beam->StartActualCo_ord = QPoint(3000, 4500);
    beam->StartScreenCo_ord_ = QPoint(210, 118);
    beam->EndScreenCo_ord = QPoint(410, 118);
    beam->StartIntScreen = QPoint(210, 124);
    beam->EndIntScreen = QPoint(410, 124);
    QPoint actual;
    QPoint screen;
    ASSERT_TRUE(job.SearchForPoint(212, 119, 1, 0, false, false, actual, screen, nullptr));
    EXPECT_EQ(actual, QPoint(3000, 4500));
    QPoint s1, e1, s2, e2;
    int mark = -1;
    bool skin = false;
    // The job's own search finds the line even though dist starts at 0, unlike the element search
    // above, which is given a large distance to improve on.
    double dist = 0.0;
    ASSERT_TRUE(job.SearchForLine(300, 119, 1, 0, s1, e1, s2, e2, mark, skin, dist));
    EXPECT_EQ(mark, 12);
}

TEST(ElementCopies, CopiesTakeNewMarksWithDesignsOfTheirOwn)
{
    TestFolder dir;
    const QString job = "JOB";
    {
        TDesignData design;
        design.LoadAllMarks(dir.path(), job, nullptr, true);
        design.InitDesignRecord();
        design.PutMark("B1");
        design.PutTimber("LVL");
        design.PutDepth(300);
        ASSERT_TRUE(design.SaveMark(dir.path(), job, dir.path()));
    }
    TTakeoffSystemdata settings;
    settings.PutDefaultBeamCode("B");
    settings.PutDefaultBeamByOthersCode("BO");
    settings.PutDefaultLintelCode("L");
    TTakeoffData plan;
    plan.PutNumberOfFloors_(2);
    // Above the numbers 4 and 5 used below, so the copies are numbered 11 and 12.
    plan.LastMark = 10;
    TTakeoffElementData& elements = plan.GetElementData();
    PElementData beam =
        elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, 4, plan.LastMark, true, 1);
    beam->Mark = "B1";
    beam->Description = "ridge";
    PElementData lintel =
        elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, 5, plan.LastMark, true, 1);
    lintel->Mark = "L7";   // no design of that name

    QStringList pairs;
    // Copies floor 1 to floor 2. Each pair gives the source's creation number and then the copy's.
    elements.CopyAllElementData(mct_Australia, 2, 1, plan.LastMark, settings, dir.path(), dir.path(), job, plan, true,
                                true, pairs);
    EXPECT_EQ(pairs, (QStringList{"4 11", "5 12"}));
    ASSERT_TRUE(elements.SetFloorBeam(11, 2));
    const TElemenData& copy = *elements.GetFloorBeamPtr();
    // B1 is taken, so the next name with the beam code is B2. The lintel code has no L1 yet, so
    // the copy of L7 becomes L1 and does not carry on from 7.
    EXPECT_EQ(copy.Mark, "B2");
    EXPECT_EQ(copy.Description, "ridge");
    ASSERT_TRUE(elements.SetLintels(12, 2));
    EXPECT_EQ(elements.GetLintelsPtr()->Mark, "L1");

    TDesignData design;
    ASSERT_TRUE(design.CheckMarkExists(dir.path(), job, "B2", false));
    ASSERT_TRUE(design.LoadMark(mct_Australia, dir.path(), job, dir.path(), "B2"));
    EXPECT_EQ(design.GetTimber(), "LVL");
    EXPECT_EQ(design.GetDepth(), 300);
    ASSERT_TRUE(design.LoadMark(mct_Australia, dir.path(), job, dir.path(), "B1"));   // the source keeps its own
    // L7 had no saved design, so its copy gets a new mark but no design under that name.
    EXPECT_FALSE(design.CheckMarkExists(dir.path(), job, "L1", false));
    EXPECT_EQ(plan.LastMark, 12);
}

} // namespace
