/*
 * Checks the life of an editor command: how choosing a tool sets the mode, the start point and the
 * prompt, how keys and mouse buttons are routed while it runs, and how the reset clears it.
 * Choosing a tool may be refused with a prompt, and choosing another one ends the run in progress.
 * Several tests set the state's public fields directly to reach a stage without the clicks before
 * it, then call ShowDrawingHint to refresh the prompt. The zoom window and the rubber band are
 * checked at the end in screen pixels.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

#include <QtGlobal>

namespace {

using State = PlanEditorTest;

// With no external wall on floor 1, the tool supplies 0,0 as the start itself and goes straight to
// asking for the next point.
TEST_F(State, ExternalWallsOnAnEmptyFirstFloorStartAtTheOrigin)
{
    state.selectTool(dmExternalWalls);
    EXPECT_EQ(state.Mode, dmExternalWalls);
    EXPECT_FALSE(state.AwaitingFirstPoint);
    EXPECT_EQ(state.StartPoint, QPoint(0, 0));
    EXPECT_EQ(state.WallType, "FR");
    EXPECT_TRUE(host.keyPreview);
    EXPECT_EQ(host.hint1,
              "Click onto the next point, or type in the co-ordinates of the next point relative to the current point.");

    // once the floor has a wall, or on another floor, the first point is asked
    host.pointer = host.screenOf(QPoint(5000, 0));
    type("3000");
    // The typed 3000 has drawn one wall along +X, so floor 1 is no longer empty and the shortcut
    // must not apply again.
    ASSERT_EQ(host.model.GetTakeoffWallData().externalCount(1), 1);
    state.EndDrawingOperation();
    state.selectTool(dmExternalWalls);
    EXPECT_TRUE(state.AwaitingFirstPoint);
    state.EndDrawingOperation();
    // Floor 2 has no walls either, yet the first point is asked for, so an empty floor alone is
    // not enough for the start at the origin.
    host.floor = 2;
    state.selectTool(dmExternalWalls);
    EXPECT_TRUE(state.AwaitingFirstPoint);
    EXPECT_EQ(host.hint1, "Click onto a start point or type in the co-ordinates of the start point.");
}

// A co-ordinate typed with no command running is not lost without a word:
// the prompt says to choose a drawing command; Escape or a letter says
// nothing. Once a command runs, the typing is its own.
TEST_F(State, TypingWithNoCommandSaysToChooseOne)
{
    // Wide enough for the whole hint to fit the first label, so it can be compared in one piece.
    host.hintWidth = 1000;
    ASSERT_EQ(state.Mode, dmNone);
    for (QChar c : {QChar(u'a'), QChar(0x1B)}) {
        state.keyPress(c);
        EXPECT_TRUE(host.hint1.isEmpty()) << host.hint1.toStdString();
    }
    // Digits, comma and signs can all be part of a co-ordinate, so each of them has to bring up
    // the hint.
    for (QChar c : QStringLiteral("0,-9+")) {
        // Cleared before each key, so that a hint left by the previous one cannot pass for this
        // one.
        host.hint1.clear();
        state.keyPress(c);
        EXPECT_EQ(host.hint1, QString::fromLatin1(NoCommandTakesTypingHint));
        // The character is not kept; otherwise it would lead the text of the next command.
        EXPECT_TRUE(host.input.isEmpty());
    }
    state.selectTool(dmExternalWalls);
    state.keyPress(u'1');
    EXPECT_EQ(host.input, QStringLiteral("1"));
    EXPECT_NE(host.hint1, QString::fromLatin1(NoCommandTakesTypingHint));
}

TEST_F(State, ToolSelectionRefusals)
{
    // no default wall type and nothing picked
    host.internalWall.clear();
    state.selectTool(dmInternalWalls);
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_EQ(host.dialogBox.asked, QStringList{"wall type"});
    // the picker's choice is taken
    host.dialogBox.wallTypeChoice = "IW";
    state.selectTool(dmInternalWalls);
    EXPECT_EQ(state.Mode, dmInternalWalls);
    EXPECT_EQ(state.WallType, "IW");

    // sheeting on a roof plan, and on a floor without joist areas
    host.model.PutFloorPlan(1, false);
    // Refused because the floor is marked as a roof plan. After the flag is restored the same
    // choice gets as far as the check for joists.
    state.selectTool(dmFloorSheeting);
    host.model.PutFloorPlan(1, true);
    state.selectTool(dmFloorSheeting);
    // boundaries with nothing to pick
    state.startBoundaries(false);
    // False asks for joist boundaries and true for post boundaries, as the order of the last two
    // prompts shows.
    state.startBoundaries(true);
    // One prompt for each refusal, in the order of the calls; the internal walls that were
    // accepted add none.
    EXPECT_EQ(prompts.texts(), (QStringList{"No walls have been defined.",
                                            "Floor sheeting can not be applied to roof plans.",
                                            "No joists have been drawn in yet.",
                                            "There are no elements to form joist boundaries.",
                                            "There are no elements to form post boundaries."}));
    // Internal walls were still running when the refusals began, so the refused choices have ended
    // that run and started nothing in its place.
    EXPECT_EQ(state.Mode, dmNone);
}

TEST_F(State, ChoosingInternalWallsEndsTheExternalRun)
{
    state.selectTool(dmExternalWalls);
    host.pointer = host.screenOf(QPoint(5000, 0));
    type("3000");
    // The external run is not ended by hand; choosing the next tool has to do it.
    state.selectTool(dmInternalWalls);
    EXPECT_EQ(state.Mode, dmInternalWalls);
    // The new run asks for its own first point and does not go on from the end of the external
    // wall.
    EXPECT_TRUE(state.AwaitingFirstPoint);
    type("3000,0");
    host.pointer = host.screenOf(QPoint(3000, 5000));
    type("2000");
    // The count stays at 1: the 2000 typed after the switch went to the internal walls and not to
    // the earlier run.
    EXPECT_EQ(host.model.GetTakeoffWallData().externalCount(1), 1);
    ASSERT_EQ(host.model.GetTakeoffWallData().internalCount(1), 1);
    EXPECT_EQ(host.model.GetTakeoffWallData().GetStartInternalWall(1).first().WallType, "IW");
}

// Fields of several commands are filled at once, a mix no single run would leave, so that one
// reset has to clear them all.
TEST_F(State, EndDrawingOperationResetsTheRun)
{
    state.selectTool(dmConstructionLine);
    state.trackToStart();
    state.ServicePoints << "1 2";
    state.AreaPoints << "1 2";
    state.BoundaryLines << "1 0 0 1 1 0";
    state.SelectedLine = 5;
    state.PendingPerpendicular = true;
    state.ShiftHeld = true;
    state.TypedInput = "12";
    state.EndDrawingOperation();
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_EQ(state.Modifier, pmNone);
    EXPECT_FALSE(state.AwaitingFirstPoint || state.PendingPerpendicular || state.ShiftHeld);
    EXPECT_TRUE(state.ServicePoints.isEmpty() && state.AreaPoints.isEmpty() && state.BoundaryLines.isEmpty());
    // -1 means that no line is selected, as 0 could be a real index.
    EXPECT_EQ(state.SelectedLine, -1);
    EXPECT_TRUE(host.input.isEmpty());
    EXPECT_FALSE(host.keyPreview);
    // the start may still be tracked: the reset leaves it
    EXPECT_TRUE(state.StartMayBeTracked);
}

TEST_F(State, PromptsOfTheModes)
{
    struct Case {
        std::function<void(TPlanEditorState&)> setUp;
        const char* prompt;
    };
    // A case sets up a command and, where needed, clears AwaitingFirstPoint by hand. This stands
    // for a first click, so no posts are needed.
    const Case cases[] = {
        {[](TPlanEditorState& s) { s.startMeasure(); }, "Click onto a point to measure from."},
        {[](TPlanEditorState& s) {
             s.startMeasure();
             s.AwaitingFirstPoint = false;
         },
         "Click onto a point to measure to."},
        {[](TPlanEditorState& s) { s.startArea(); }, "Click onto the first corner of the area to measure."},
        {[](TPlanEditorState& s) { s.selectTool(dmSinglePost); },
         "Click onto the point or type in the co-ordinates of where the post will be."},
        {[](TPlanEditorState& s) { s.selectTool(dmWasteOutlet); },
         "Click onto the point or type in the co-ordinates of where the toilet will be."},
        {[](TPlanEditorState& s) { s.selectTool(dmPostArray); },
         "Click onto reference point or type in start reference point."},
        {[](TPlanEditorState& s) {
             s.selectTool(dmFloorBeams);
             s.AwaitingFirstPoint = false;
         },
         "Click onto the end point, or type in the end co-ordinates relative to the current point."},
        {[](TPlanEditorState& s) {
             s.selectTool(dmConstructionLine);
             s.trackToStart();
         },
         "Tracking to start."},
        {[](TPlanEditorState& s) {
             s.selectTool(dmConstructionLine);
             s.trackAlongLine();
         },
         "Select line to track along."},
        {[](TPlanEditorState& s) {
             s.selectTool(dmConstructionLine);
             s.snapPerpendicular();
         },
         "Click onto line to draw perpendicular to."},
        {[](TPlanEditorState& s) {
             s.selectTool(dmConstructionLine);
             s.drawParallel();
         },
         "Select element to draw parallel to"},
        {[](TPlanEditorState& s) { s.selectTool(dmLeader); }, "Click onto the leader start point."},
        {[](TPlanEditorState& s) { s.selectTool(dmDimHorizontal); }, "Click onto the dimension line start point."},
        {[](TPlanEditorState& s) {
             s.selectTool(dmContDimVertical);
             s.AwaitingFirstPoint = false;
         },
         "Click onto the next dimension line point. Press \"ESCAPE\" when all points selected."},
        {[](TPlanEditorState& s) { s.EndDrawingOperation(); }, ""},
    };
    for (const Case& c : cases) {
        // Ends the previous case's command, so that its modifier or picks cannot shape the next
        // prompt.
        state.EndDrawingOperation();
        c.setUp(state);
        // The set-up may have changed fields after the tool showed its own prompt, so the prompt
        // is worked out again from the state as it is now.
        state.ShowDrawingHint();
        EXPECT_EQ(host.hint1, c.prompt);
        // the second line holds no more than what an empty Enter does
        EXPECT_TRUE(host.hint2.isEmpty() || host.hint2 == "Enter with nothing typed ends the command.")
            << host.hint2.toStdString();
    }
}

// What the prompt says an empty Enter does is what it does: it ends the
// command, dropping what was picked, or the prompt says nothing of it.
TEST_F(State, ThePromptSaysBeforehandWhenAnEmptyEnterEndsTheCommandOrDropsThePicks)
{
    // Joist boundaries are refused when there is nothing to pick, so the lines must exist before
    // the table runs.
    host.constructionLine(QPoint(0, 0), QPoint(5000, 0));
    host.constructionLine(QPoint(5000, 0), QPoint(5000, 4000));
    struct Case {
        const char* name;
        std::function<void(TPlanEditorState&, FakeHost&)> setUp;
        const char* note; // the end of the prompt's second line, or nothing
        bool ends;
    };
    const Case cases[] = {
        {"wall run", [](TPlanEditorState& s, FakeHost&) { s.selectTool(dmConstructionLine); },
         "Enter with nothing typed ends the command.", true},
        {"joist boundaries picked",
         [](TPlanEditorState& s, FakeHost& h) {
             s.startBoundaries(false);
             s.mouseDown(TPlanEditorState::Button::Left, h.screenOf(QPoint(2500, 0)));
             // A fatal assertion returns only from this lambda; the loop below would still go on
             // with the case.
             ASSERT_EQ(s.BoundaryLines.size(), 1);
         },
         "Enter with nothing typed ends the command and drops the picks.", true},
        {"post array columns",
         [](TPlanEditorState& s, FakeHost&) {
             s.selectTool(dmPostArray);
             // Typing the reference point moves the array to its column prompt, where an empty
             // Enter neither ends the command nor is announced.
             for (QChar ch : QStringLiteral("100,100"))
                 s.keyPress(ch);
             s.enterPressed();
         },
         "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts p;
        state.EndDrawingOperation();
        c.setUp(state, host);
        state.ShowDrawingHint();
        // An empty note means that the prompt must say nothing of Enter. Otherwise only the end is
        // compared, since the label may begin with words carried over from the first one.
        if (*c.note) {
            EXPECT_TRUE(host.hint2.endsWith(QLatin1String(c.note))) << host.hint2.toStdString();
        } else {
            EXPECT_FALSE(host.hint2.contains(QStringLiteral("Enter with nothing typed"))) << host.hint2.toStdString();
        }
        const TDrawingMode before = state.Mode;
        state.enterPressed();
        // Ties the words to the effect: the mode falls back to dmNone exactly in the cases whose
        // prompt announced it.
        EXPECT_EQ(state.Mode == dmNone, c.ends);
        if (!c.ends) {
            EXPECT_EQ(state.Mode, before);
        }
        // Picks may remain only if the command goes on; once it has ended the list must be empty.
        EXPECT_TRUE(state.BoundaryLines.isEmpty() || !c.ends);
    }
}

TEST_F(State, ALongPromptWrapsWordByWordIntoTheSecondLabel)
{
    // The first label's text is exactly 41 characters long, so it just fits, and the next word
    // moves down whole. The second label takes all the rest, however long.
    host.hintWidth = 41;
    state.selectTool(dmInternalWalls);
    state.AwaitingFirstPoint = false;
    state.ShowDrawingHint();
    EXPECT_EQ(host.hint1, "Click onto the next point, or type in the");
    EXPECT_EQ(host.hint2, "co-ordinates of the next point relative to the current point. Enter with nothing typed "
                          "ends the command.");
    // Joining the two labels with a blank restores the full sentence, so no word is lost or
    // doubled at the break.
    EXPECT_EQ(host.hint1 + " " + host.hint2,
              "Click onto the next point, or type in the co-ordinates of the next point relative to the current point. "
              "Enter with nothing typed ends the command.");
}

TEST_F(State, DrawPopupCaptionsFollowTheMode)
{
    host.constructionLine(QPoint(0, 0), QPoint(5000, 0));
    state.startBoundaries(false);
    DrawPopupItems items = state.drawPopupItems();
    // The same popup item finishes a boundary pick but lifts the pen in a line run, so its caption
    // depends on the mode.
    EXPECT_EQ(items.PenUpCaption, "Finish");
    // The flags are joined with ||, so a single one that is on fails the check.
    EXPECT_FALSE(items.TrackToStart || items.SnapPerpendicular || items.DrawParallel);
    state.penUp();
    state.selectTool(dmConstructionLine);
    items = state.drawPopupItems();
    EXPECT_EQ(items.PenUpCaption, "Pen Up");
    EXPECT_TRUE(items.TrackToStart && items.TrackAlongLine && items.DrawParallel && items.SnapPerpendicular);
    EXPECT_FALSE(items.TrackToEnd); // no start point yet
    state.selectTool(dmSinglePost);
    state.trackToStart();
    items = state.drawPopupItems();
    EXPECT_TRUE(items.StartHere);
    // While a single post is tracked, fixing the tracked point places the post, and the caption
    // says so.
    EXPECT_EQ(items.StartHereCaption, "Place Post Here");
    EXPECT_FALSE(items.SnapToLine);

    // the popup's snap assistant item toggles the option
    EXPECT_FALSE(items.SnapAssistantChecked);
    state.toggleSnapAssistant();
    // The popup items are fetched again because the earlier ones are a snapshot taken before the
    // toggle.
    EXPECT_TRUE(state.drawPopupItems().SnapAssistantChecked);
}

TEST_F(State, RightClickRouting)
{
    const QPoint corner(2000, 2000);
    host.post(corner);
    state.selectTool(dmConstructionLine);
    state.mouseDown(TPlanEditorState::Button::Right, host.screenOf(corner));
    EXPECT_EQ(host.menus.last(), PlanEditorMenu::Draw);
    // Although the click is right on a post, a plain right click only opens the menu and takes no
    // point.
    EXPECT_TRUE(state.AwaitingFirstPoint);

    // with Shift held a right click is a snap pick
    state.keyDown(Qt::Key_Shift);
    // The click is 3 pixels off in both directions, so the start equals the post only if it was
    // snapped.
    state.mouseDown(TPlanEditorState::Button::Right, host.screenOf(corner) + QPoint(3, 3));
    EXPECT_FALSE(state.AwaitingFirstPoint);
    EXPECT_EQ(state.StartPoint, corner);
    state.keyUp(Qt::Key_Shift);
    EXPECT_FALSE(state.ShiftHeld);

    state.EndDrawingOperation();
    state.mouseDown(TPlanEditorState::Button::Right, QPoint(10, 10));
    EXPECT_EQ(host.menus.last(), PlanEditorMenu::Tools);
    host.subFloor = true;
    state.mouseDown(TPlanEditorState::Button::Right, QPoint(10, 10));
    EXPECT_EQ(host.menus.last(), PlanEditorMenu::SubFloorTools);
    state.startArea();
    state.mouseDown(TPlanEditorState::Button::Right, QPoint(10, 10));
    // The sub-floor flag is still set, so a running area command takes precedence over the tools
    // menus.
    EXPECT_EQ(host.menus.last(), PlanEditorMenu::Area);
}

TEST_F(State, EscapeAndPenUpEndTheRun)
{
    state.selectTool(dmConstructionLine);
    type("0,0");
    host.pointer = host.screenOf(QPoint(5000, 0));
    type("1000");
    state.keyDown(Qt::Key_Escape);
    EXPECT_EQ(state.Mode, dmNone);
    state.selectTool(dmConstructionLine);
    state.penUp();
    EXPECT_EQ(state.Mode, dmNone);
    // One line from the first run and none from the second: Escape and pen up end a run but keep
    // what it has drawn.
    EXPECT_EQ(host.constructionLines().size(), 1);
}

TEST_F(State, SubFloorToolsFollowTheOutline)
{
    state.UpdateSubFloorTools();
    // With nothing drawn, only the first of the five flags is on.
    EXPECT_EQ(host.tools, (SubFloorTools{true, false, false, false, false}));
}

TEST_F(State, ZoomWindow)
{
    struct Case {
        QPoint from, to;
        double zoom; // 0: the view stays
        QPoint scroll;
    };
    // The view is 1000 by 800 pixels, and the zoom is the smaller of view width over box width and
    // view height over box height. The scroll is the box's top left corner times that zoom: in the
    // second row the box is 200 by 50 with its corner at 100,250, so min(5, 16) = 5 gives
    // 500,1250. Two pixels is the smallest side shown to be accepted.
    const Case cases[] = {
        {{100, 100}, {350, 300}, 4, {400, 400}},  // 1000/250 = 4, 800/200 = 4
        {{300, 300}, {100, 250}, 5, {500, 1250}}, // dragged backwards: 5 and 16, the smaller wins
        {{100, 100}, {101, 400}, 0, {}},          // under two pixels wide
        {{100, 100}, {500, 100}, 0, {}},          // no height
        {{0, 0}, {2, 2}, 8, {0, 0}},              // the factor stops at 8
    };
    for (const Case& c : cases) {
        host.zooms.clear();
        // Each case has to start from the same zoom, as the one before may have changed it.
        host.zoom = 1;
        state.startZoomWindow();
        state.mouseDown(TPlanEditorState::Button::Left, c.from);
        const PlanRubberBand band = state.mouseMove(c.to);
        ASSERT_EQ(band.Lines.size(), 1);
        // Five points make a closed rectangle: four corners and the first one again.
        EXPECT_EQ(band.Lines.first().size(), 5);
        state.mouseUp(c.to);
        // The command ends on release even if the box was too small to zoom to.
        EXPECT_EQ(state.Mode, dmNone);
        if (c.zoom == 0) {
            EXPECT_TRUE(host.zooms.isEmpty());
        } else {
            ASSERT_EQ(host.zooms.size(), 1);
            EXPECT_EQ(host.zooms.first(), c.zoom);
            EXPECT_EQ(host.scrolledTo, c.scroll);
        }
    }
}

TEST_F(State, RubberBandRunsSquareToTheAxes)
{
    state.selectTool(dmConstructionLine);
    type("1000,1000");
    const QPoint s = host.screenOf(QPoint(1000, 1000));
    // The pointer is 50 pixels across and 20 down, so the larger part wins and the band stays on
    // the start's Y.
    PlanRubberBand band = state.mouseMove(s + QPoint(50, 20));
    ASSERT_EQ(band.Lines.size(), 1);
    EXPECT_EQ(band.Lines.first(), QPolygon(QList<QPoint>{s, QPoint(s.x() + 50, s.y())}));
    band = state.mouseMove(s + QPoint(20, -50));
    EXPECT_EQ(band.Lines.first(), QPolygon(QList<QPoint>{s, QPoint(s.x(), s.y() - 50)}));
    // The read-out shows the pointer itself and not the squared end of the band. Screen Y grows
    // downwards, so at 10 mm a pixel 20,-50 adds 200 in X and 500 in Y.
    EXPECT_EQ(host.coord, "1200,1500");
    state.trackToEnd();
    band = state.mouseMove(s + QPoint(20, -50));
    // While an end is tracked the band is no longer squared and runs straight to the pointer.
    EXPECT_EQ(band.Lines.first(), QPolygon(QList<QPoint>{s, s + QPoint(20, -50)}));
}

} // namespace
