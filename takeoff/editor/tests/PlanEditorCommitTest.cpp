/*
 * Follows drawing commands of the plan editor up to the point where they commit: a tool is chosen,
 * points are typed or clicked, and the outcome is read from the fake host, its dialog box and the
 * scripted prompts. A typed length is measured from the last point towards host.pointer, so the
 * pointer has to be placed before the length is entered. The host's fields also script the answers
 * of dialogs, which must be set before the step that opens them. Cancelled and refused commands
 * are covered as well as successful ones, mainly by checking the mode, the undo count and the
 * model afterwards.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

namespace {

using Commit = PlanEditorTest;

TEST_F(Commit, ShortSegmentsAskFirst)
{
    struct Case {
        const char* length;
        QList<TModalResult> answers;
        bool asked;
        bool added;
    };
    // The limit is inclusive: 50 brings the question and 51 does not. 30+20 is added up before the
    // check, so it is treated as 50. Answering No drops the segment and also leaves the tool,
    // while Yes keeps it active for the next segment.
    const Case cases[] = {
        {"50", {mrYes}, true, true},
        {"50", {mrNo}, true, false},
        {"51", {}, false, true},
        {"30+20", {mrYes}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Each case gets a host, state and script of its own, so a line or mode left by one case
        // cannot affect the next. The keys are therefore sent to s one by one.
        FakeHost h;
        TPlanEditorState s(h);
        ScriptedPrompts script(c.answers);
        s.selectTool(dmConstructionLine);
        for (QChar ch : QStringLiteral("0,0"))
            s.keyPress(ch);
        s.enterPressed();
        // The pointer gives the direction and the typed value the distance: 51 ends the line at
        // (51, 0), not at the pointer.
        h.pointer = h.screenOf(QPoint(5000, 0));
        for (QChar ch : QString::fromLatin1(c.length))
            s.keyPress(ch);
        s.enterPressed();
        EXPECT_EQ(!script.texts().isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(script.texts().first(),
                      "The line you are drawing in is less than 50mm in length.\nDo you wish to add this line?");
            EXPECT_EQ(script.asked().first().buttons, mbYes | mbNo);
        }
        EXPECT_EQ(h.constructionLines().size(), c.added ? 1 : 0);
        EXPECT_EQ(s.Mode, c.added ? dmConstructionLine : dmNone);
    }
}

TEST_F(Commit, ClosingTheSubFloorOutline)
{
    host.subFloor = true;
    state.startBuildingOutline();
    EXPECT_EQ(state.Mode, dmExternalWalls);
    EXPECT_TRUE(state.AwaitingFirstPoint);
    type("0,0");
    host.pointer = host.screenOf(QPoint(5000, 0));
    type("4000");
    EXPECT_EQ(state.Mode, dmExternalWalls);
    // Whether the outline is closed is the host's answer, not worked out from the points: the two
    // segments here end at (4000, 3000), away from the start, and the command still finishes.
    host.subFloorCloses = true;
    host.pointer = host.screenOf(QPoint(4000, 5000));
    type("3000");
    EXPECT_EQ(host.outline, (QList<std::pair<QPoint, QPoint>>{{{0, 0}, {4000, 0}}, {{4000, 0}, {4000, 3000}}}));
    EXPECT_EQ(prompts.texts(), QStringList{"Sub floor boundary successfully closed."});
    EXPECT_EQ(state.Mode, dmNone);
    // One snapshot for each of the two segments; closing the outline adds none.
    EXPECT_EQ(host.undoSnapshots, 2);
    // the closed outline gets its faces and the bearers along it
    EXPECT_EQ(host.layouts, QList<SubFloorLayout>{SubFloorLayout::Outline});
}

TEST_F(Commit, BeamsAskTheirBearing)
{
    // Two supports under the beam leave a choice of bearing, so the bearing dialog comes before
    // the beam dialog.
    host.bearings = {"3", "4"};
    state.selectTool(dmFloorBeams);
    type("0,0");
    host.pointer = host.screenOf(QPoint(5000, 0));
    // a cancelled bearing dialog makes nothing: the run goes on from its start
    host.dialogBox.bearingAnswer = false;
    type("4000");
    EXPECT_EQ(state.Mode, dmFloorBeams);
    // The start point survives the cancel, so typing 4000 again is enough to repeat the same
    // segment.
    EXPECT_EQ(state.StartPoint, QPoint(0, 0));
    EXPECT_EQ(host.undoSnapshots, 0);
    host.dialogBox.bearingAnswer = true;
    type("4000");
    // The first bearing entry is the cancelled attempt, which never got as far as the beam dialog;
    // the second is followed by it.
    EXPECT_EQ(host.dialogBox.asked, (QStringList{"bearing", "bearing", "beam new 0"}));
    EXPECT_EQ(host.dialogBox.lastBearings, (QStringList{"3", "4"}));
    EXPECT_EQ(host.undoSnapshots, 1);
    EXPECT_EQ(state.Mode, dmNone);

    // across no support the beam dialog comes at once; a lintel never asks
    host.bearings.clear();
    host.dialogBox.asked.clear();
    state.selectTool(dmFloorBeams);
    type("0,0");
    type("4000");
    state.selectTool(dmLintels);
    // One support is set for the lintel so that the missing bearing question is due to the tool
    // and not to an empty list.
    host.bearings = {"3"};
    type("0,0");
    type("4000");
    EXPECT_EQ(host.dialogBox.asked, (QStringList{"beam new 0", "lintel new 0"}));
}

TEST_F(Commit, GirderTrussLeaderAndService)
{
    // the label box is missing here: the truss keeps an empty label
    state.selectTool(dmGirderTruss);
    type("1000,1000");
    host.pointer = host.screenOf(QPoint(1000, 9000));
    type("3000");
    ASSERT_TRUE(host.model.SetGirderTrussdataToStart(1));
    // The pointer lies 8000 away from the start, but the typed 3000 decides the length: 1000 +
    // 3000 = 4000 in Y.
    EXPECT_EQ(host.model.GetGirderTrussActualEndPoint(), QPoint(1000, 4000));
    EXPECT_TRUE(host.model.GetGirderTrussTrussLabel().isEmpty());
    EXPECT_EQ(state.Mode, dmNone);

    // a leader whose text is cancelled is taken out again
    for (bool confirmed : {false, true}) {
        host.dialogBox.leaderAnswer = confirmed;
        state.selectTool(dmLeader);
        clickScreen(QPoint(100, 100));
        EXPECT_EQ(host.hint1, "Click at the leader end point.");
        clickScreen(QPoint(300, 200));
        EXPECT_EQ(state.Mode, dmNone);
        EXPECT_EQ(host.model.GetTextData().SetLeaderToStart(1), confirmed);
    }

    state.selectTool(dmServices);
    type("0,0");
    host.pointer = host.screenOf(QPoint(5000, 0));
    type("3000");
    host.pointer = host.screenOf(QPoint(3000, 6000));
    type("2000");
    // A service run has no fixed number of points, so lifting the pen is what ends it and hands
    // the three collected points to the dialog in one go.
    state.penUp();
    EXPECT_EQ(host.dialogBox.asked.last(), "service 0 0;3000 0;3000 2000");
    EXPECT_EQ(state.Mode, dmNone);
}

// A room of construction lines 4000 x 3000 with its sides running past the
// corners, as picked boundaries usually do.
class Boundary : public PlanEditorTest {
protected:
    // The marks of the four lines, kept because the boundary texts passed to the dialog begin with
    // them.
    int bottom = 0, right = 0, top = 0, left = 0;
    void SetUp() override
    {
        bottom = host.constructionLine(QPoint(-500, 1000), QPoint(5500, 1000));
        right = host.constructionLine(QPoint(5000, 500), QPoint(5000, 4500));
        top = host.constructionLine(QPoint(5500, 4000), QPoint(-500, 4000));
        left = host.constructionLine(QPoint(1000, 4500), QPoint(1000, 500));
    }
};

TEST_F(Boundary, FourSidesCloseAtTheirCorners)
{
    state.startBoundaries(false);
    EXPECT_EQ(host.hint1, "Click onto elements which form the joist boundaries.");
    click(QPoint(3000, 1000));
    click(QPoint(3000, 1000)); // the same pick twice is added once
    click(QPoint(5000, 2000));
    click(QPoint(3000, 4000));
    click(QPoint(1000, 2000));
    click(QPoint(2000, 1000)); // the first again: no duplicate once closed
    state.penUp();
    // Each side is cut back to the corners it shares with its neighbours and runs in the order of
    // picking. The bottom line goes from X -500 to 5500 but is handed over as 1000 to 5000; its
    // first corner comes from the left side, the last one picked.
    EXPECT_EQ(host.dialogBox.lastBoundary,
              (QStringList{QStringLiteral("%1 1000 1000 5000 1000 1").arg(bottom),
                           QStringLiteral("%1 5000 1000 5000 4000 1").arg(right),
                           QStringLiteral("%1 5000 4000 1000 4000 1").arg(top),
                           QStringLiteral("%1 1000 4000 1000 1000 1").arg(left)}));
    EXPECT_EQ(state.Mode, dmNone);
}

// A joist area the dialog made is a state of its own for Undo; one the
// dialog cancelled is not.
TEST_F(Boundary, AConfirmedJoistAreaTakesAnUndoSnapshot)
{
    for (bool confirmed : {false, true}) {
        host.dialogBox.joistAnswer = confirmed;
        // The host lives through both rounds, so the snapshots are compared as a difference and
        // not as a total.
        const int before = host.undoSnapshots;
        state.startBoundaries(false);
        click(QPoint(3000, 1000));
        click(QPoint(5000, 2000));
        click(QPoint(3000, 4000));
        click(QPoint(1000, 2000));
        state.penUp();
        ASSERT_TRUE(host.dialogBox.asked.contains("joist area"));
        EXPECT_EQ(host.undoSnapshots - before, confirmed ? 1 : 0) << confirmed;
        EXPECT_EQ(state.Mode, dmNone);
    }
}

TEST_F(Boundary, APickThatMeetsNothingIsIgnored)
{
    // Extended backwards, this sloping line would cross the bottom side at (2000, 1000). As drawn
    // it starts at X 7000 and touches nothing, and that is what counts for a pick.
    const int apart = host.constructionLine(QPoint(7000, 6000), QPoint(9000, 8000));
    state.startBoundaries(false);
    click(QPoint(3000, 1000));
    click(QPoint(8000, 7000));
    ASSERT_EQ(state.BoundaryLines.size(), 1);
    // The refused pick does not end the command or replace the last side: the right side still
    // joins on to the bottom one.
    click(QPoint(5000, 2000));
    EXPECT_EQ(state.BoundaryLines.size(), 2);
    Q_UNUSED(apart);
}

TEST_F(Boundary, AnOpenBoundaryAddsNoJoists)
{
    state.startBoundaries(false);
    click(QPoint(3000, 1000));
    click(QPoint(5000, 2000));
    // The left side is missing, so the top and bottom lines have no common neighbour and the ring
    // stays open when the pen is lifted.
    click(QPoint(3000, 4000));
    state.penUp();
    EXPECT_EQ(prompts.texts(), QStringList{"Joist boundaries do not close.\nJoist data not added."});
    EXPECT_FALSE(host.dialogBox.asked.contains("joist area"));
    EXPECT_EQ(state.Mode, dmNone);
}

} // namespace

namespace {

// A beam on the first floor takes a reaction picked on the second.
class ReactionPick : public PlanEditorTest {
protected:
    int beam = 0;
    void SetUp() override
    {
        // The beam is put into the model beforehand because the fake dialog makes none itself;
        // newBeamMark then passes it off as the beam the dialog created. Finishing the 4000
        // segment below opens that dialog, which asks for a reaction on floor 2 and so starts the
        // pick mode.
        beam = host.model.AddFloorBeamData(mct_Australia, "B1", QPoint(0, 0), QPoint(4000, 0), "", "", "", "", "", "",
                                           "", "L", host.jobContext().SystemPath, 1, -1, true, false,
                                           TDefaultFloorBeamData{});
        host.dialogBox.newBeamMark = beam;
        host.dialogBox.askReactionOn = 2;
        // The two rectangles overlap between 495 and 510 on both axes, so a pointer in that area
        // has to be settled by distance.
        host.spots = {
            TSelectReactionPtr{.SearchMark = 5, .ReactNumber = 2, .Mark = "B7", .ScreenPoint = QPoint(500, 500),
                               .SearchRect = TRect{490, 490, 510, 510}},
            TSelectReactionPtr{.SearchMark = 5, .ReactNumber = 3, .Mark = "B7", .ScreenPoint = QPoint(505, 505),
                               .SearchRect = TRect{495, 495, 515, 515}},
        };
        state.selectTool(dmFloorBeams);
        type("0,0");
        host.pointer = host.screenOf(QPoint(5000, 0));
        type("4000");
    }
    // Selects the beam on floor 1 and counts the reactions it has taken from other levels. A beam
    // that cannot be found gives -1, which keeps it apart from a beam with 0 reactions.
    int reactions()
    {
        TTakeoffElementData& e = host.model.GetElementData();
        return e.SetFloorBeam(beam, 1) ? TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(
                                             *e.GetFloorBeamPtr())
                                       : -1;
    }
};

TEST_F(ReactionPick, TheNearestSpotUnderThePointerIsTaken)
{
    ASSERT_EQ(state.Mode, dmReactionPick);
    EXPECT_EQ(host.floor, 2);
    EXPECT_FALSE(host.controlsEnabled);
    EXPECT_EQ(host.hint1, "Select reaction to apply to the beam");
    // (504, 504) lies in both rectangles; it is 1 off the spot at 505 and 4 off the one at 500 on
    // each axis, so reaction 3 wins. (492, 492) further down lies in the first rectangle alone.
    state.mouseMove(QPoint(504, 504));
    EXPECT_EQ(host.panels, "B7/Reaction 3");
    state.mouseMove(QPoint(100, 100));
    EXPECT_TRUE(host.panels.isEmpty());
    state.mouseMove(QPoint(492, 492));
    EXPECT_EQ(host.panels, "B7/Reaction 2");
    clickScreen(QPoint(492, 492));
    EXPECT_EQ(reactions(), 1);
    const TElemenData& data = *host.model.GetElementData().GetFloorBeamPtr();
    ASSERT_EQ(data.ApplyReactionFromOtherLevel_.size(), 1);
    EXPECT_EQ(data.ApplyReactionFromOtherLevel_.first(),
              (TApplyReactionFromOtherLevelRecord{2, 2, 0, QStringLiteral("B7"), QString()}));
    // Taking the reaction undoes the detour: the beam's own floor and the controls come back, and
    // the beam dialog opens again, now for an existing beam.
    EXPECT_EQ(host.floor, 1);
    EXPECT_TRUE(host.controlsEnabled);
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_EQ(host.dialogBox.asked, (QStringList{"beam new 0", "beam existing 2"}));
}

TEST_F(ReactionPick, EscapeReturnsWithoutAReaction)
{
    ASSERT_EQ(state.Mode, dmReactionPick);
    // A click that hits no spot is ignored and the pick goes on, so leaving without a reaction
    // takes Escape.
    clickScreen(QPoint(100, 100)); // no reaction there
    EXPECT_EQ(state.Mode, dmReactionPick);
    state.keyDown(Qt::Key_Escape);
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_EQ(host.floor, 1);
    EXPECT_TRUE(host.controlsEnabled);
    EXPECT_EQ(reactions(), 0);
}

} // namespace
