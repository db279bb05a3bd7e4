/*
 * Exercises the commands that change elements already on the plan: trimming, extending, filleting,
 * moving, offsetting, copying and dragging, moving sub-floor points and placing labels. An element
 * is selected by a click or by setting SelectedLine, a start method puts the state into the
 * command's mode, and clicks or typed values complete it. Clicks are matched against screen
 * positions, so after elements are added straight to the model or moved, CalcScreenCoordinate_ is
 * run before they are clicked. Results are read from the model where the command changes it
 * directly, and otherwise from the requests the fake host has recorded.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

#include <QtGlobal>

namespace {

using Edits = PlanEditorTest;

TEST_F(Edits, TrimAndExtendConstructionLines)
{
    struct Case {
        TDrawingMode mode;
        QPoint from, to;  // the line changed
        QPoint pick;      // a point on the vertical line X 4000, Y 0..3000
        QPoint newEnd;    // (0, 0): refused
        const char* refusal;
    };
    // The new end is where the two lines cross, not where the target was clicked: a pick at (4000,
    // 2500) still gives (4000, 1000). In both successful trims the 3000 up to X 4000 stays and the
    // 2000 beyond it goes, whichever way the line was drawn. The last case is parallel to the
    // target, so there is no crossing to extend to.
    const Case cases[] = {
        {dmTrim, {1000, 1000}, {6000, 1000}, {4000, 2500}, {4000, 1000}, ""},
        {dmTrim, {6000, 1000}, {1000, 1000}, {4000, 2500}, {4000, 1000}, ""}, // the start moves
        {dmTrim, {1000, 1000}, {3000, 1000}, {4000, 2500}, {},
         "The Construction Line does not cross the selected line. Try using the extend command."},
        {dmExtend, {1000, 1000}, {3000, 1000}, {4000, 2500}, {4000, 1000}, ""},
        {dmExtend, {1000, 1000}, {6000, 1000}, {4000, 2500}, {},
         "The Construction Line already crosses the current line. Try using the trim command."},
        {dmExtend, {5000, 500}, {5000, 2500}, {4000, 2000}, {},
         "Unable to extent the Construction Line to the selected line."},
    };
    for (const Case& c : cases) {
        FakeHost h;
        TPlanEditorState s(h);
        ScriptedPrompts script;
        // The line to be changed is added before the target, because the result is read back
        // further down as the first construction line.
        const int changed = h.constructionLine(c.from, c.to);
        h.constructionLine(QPoint(4000, 0), QPoint(4000, 3000));
        s.SelectedLine = changed;
        s.startTrimExtendFillet(c.mode);
        EXPECT_EQ(h.hint1, c.mode == dmTrim ? "Click onto the line to trim the Construction Line to"
                                            : "Click onto the line to extend the Construction Line to");
        s.mouseDown(TPlanEditorState::Button::Left, h.screenOf(c.pick));
        EXPECT_EQ(s.Mode, dmNone);
        // The selection is dropped after a refusal as well as after a change, so a further command
        // needs the element selected again.
        EXPECT_EQ(s.SelectedLine, -1);
        const auto line = h.constructionLines().first();
        if (*c.refusal) {
            EXPECT_EQ(script.texts(), QStringList{c.refusal});
            EXPECT_EQ(line, std::make_pair(c.from, c.to));
            EXPECT_EQ(h.undoSnapshots, 0);
        } else {
            EXPECT_TRUE(script.texts().isEmpty());
            // Tells which end was replaced in the accepted cases. Extending moves the end; a trim
            // moves the end if it lies beyond X 4000, as 6000 does, and the start if the line was
            // drawn backwards and ends at 1000.
            const bool endMoves = c.to.x() > 3500 || c.mode == dmExtend;
            EXPECT_EQ(line, endMoves ? std::make_pair(c.from, c.newEnd) : std::make_pair(c.newEnd, c.to));
            EXPECT_EQ(h.undoSnapshots, 1);
        }
    }
}

TEST_F(Edits, ExtendingABeamThatCrossesNamesTheBeam)
{
    const int beam = host.model.AddFloorBeamData(mct_Australia, "B1", QPoint(1000, 1000), QPoint(6000, 1000), "", "",
                                                 "", "", "", "", "", "L", host.jobContext().SystemPath, 1, -1, true,
                                                 false, TDefaultFloorBeamData{});
    // The beam runs from X 1000 to 6000, so it already crosses this line at 4000: extending must
    // be refused and trimming must work.
    host.constructionLine(QPoint(4000, 0), QPoint(4000, 3000));
    state.SelectedLine = beam;
    state.startTrimExtendFillet(dmExtend);
    click(QPoint(4000, 2500));
    EXPECT_EQ(prompts.texts(), QStringList{"The Beam already crosses the current line. Try using the trim command."});
    // The refused extend has cleared the selection, so the beam is selected again before the trim.
    state.SelectedLine = beam;
    state.startTrimExtendFillet(dmTrim);
    click(QPoint(4000, 2500));
    // A beam's new line is passed to the host instead of being written by the state, so the
    // request is checked here. It names the mark, both ends and the reason.
    EXPECT_EQ(host.memberLines, QStringList{QStringLiteral("%1 1000 1000 4000 1000 trimmed").arg(beam)});
}

TEST_F(Edits, FilletJoinsTwoInternalWalls)
{
    const PlanEditorJobContext c = host.jobContext();
    // The walls do not touch: the first stops 1000 short of X 4000 and the second starts 1000
    // above Y 1000. Their lines meet at (4000, 1000), which lies on neither wall, so the fillet
    // has to lengthen both.
    const int a = host.model.AddInternalData(QPoint(1000, 1000), QPoint(3000, 1000), 1, "IW", c.SystemPath,
                                             c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, "L");
    const int b = host.model.AddInternalData(QPoint(4000, 2000), QPoint(4000, 5000), 1, "IW", c.SystemPath,
                                             c.DataBaseSystemPath, c.OrigionalDataBaseSystemPath, "L");
    host.constructionLine(QPoint(6000, 0), QPoint(6000, 5000));
    // The walls went straight into the model, so their screen positions must be worked out before
    // a click can find them.
    host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, c.SystemPath);
    state.SelectedLine = a;
    state.startTrimExtendFillet(dmFillet);
    EXPECT_EQ(host.hint1, "Click onto the wall to fillet the selected wall with");
    // A target of the wrong kind brings the message and ends the command without a change, which
    // is why the wall is selected and the command started again below.
    click(QPoint(6000, 2500)); // a construction line
    state.SelectedLine = a;
    state.startTrimExtendFillet(dmFillet);
    click(QPoint(4000, 3500));
    EXPECT_EQ(prompts.texts(), QStringList{"Internal walls can only be fillet to internal walls."});
    TTakeoffWallData& walls = host.model.GetTakeoffWallData();
    QPoint s, e;
    // Makes the wall the current one; GetInternalActual reads whichever wall was selected last, so
    // this call must come first each time.
    ASSERT_TRUE(walls.SetInternalLBWall(a, 1));
    walls.GetInternalActual(s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(QPoint(1000, 1000), QPoint(4000, 1000)));
    ASSERT_TRUE(walls.SetInternalLBWall(b, 1));
    walls.GetInternalActual(s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(QPoint(4000, 1000), QPoint(4000, 5000)));
    // Both walls changed, but the fillet is one step for Undo, and the refused attempt added none.
    EXPECT_EQ(host.undoSnapshots, 1);
}

TEST_F(Edits, MoveAndOffset)
{
    const int line = host.constructionLine(QPoint(1000, 1000), QPoint(6000, 1000));
    click(QPoint(3000, 1000));
    state.startMove();
    EXPECT_EQ(host.hint1, "Enter the X and Y offset co-ordinates");
    // The typed pair is an offset and not a target point: (1000, 1000) becomes (1500, 800), and
    // the far end shifts by the same amount.
    type("500,-200");
    EXPECT_EQ(host.constructionLines().first(), std::make_pair(QPoint(1500, 800), QPoint(6500, 800)));
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_EQ(host.undoSnapshots, 1);

    // The line has moved on the plan, so its screen position is worked out again before the click
    // at Y 800.
    host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, host.jobContext().SystemPath);
    click(QPoint(3000, 800));
    // The moved line keeps its mark: it was changed in place and not replaced by a new one.
    ASSERT_EQ(state.SelectedLine, line);
    state.startOffset();
    EXPECT_EQ(host.hint1, "Enter in the offset distance");
    // A side picked before a distance is known is answered with a message, but the command goes on
    // waiting, so the distance can still be typed.
    click(QPoint(3000, 3000));
    EXPECT_EQ(prompts.texts(), QStringList{"Enter an offset distance first before selecting which side to offset the "
                                           "element."});
    type("300");
    EXPECT_EQ(host.hint1, "Click onto the side of the element you wish to offset to");
    click(QPoint(3000, 3000));
    EXPECT_EQ(host.offsets, QStringList{QStringLiteral("%1 300 1 1").arg(line)});
    EXPECT_EQ(state.Mode, dmNone);
}

TEST_F(Edits, LeaderCopyAndDrag)
{
    const int leader = host.model.GetTextData().AddNewLeader(QPoint(2000, 5000), QPoint(4000, 7000), 1, KXFont());
    host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, host.jobContext().SystemPath);
    TTakeOffTextData& texts = host.model.GetTextData();
    // (3000, 6000) is the middle of the leader, well away from both handles, so this click selects
    // it without starting a drag.
    click(QPoint(3000, 6000));
    ASSERT_EQ(state.SelectedLeader, leader);

    // dragging the end handle moves only the end
    state.mouseDown(TPlanEditorState::Button::Left, host.screenOf(QPoint(4000, 7000)) + QPoint(2, -3));
    EXPECT_EQ(state.LeaderHandle, TPlanEditorState::TLeaderHandle::End);
    const PlanRubberBand band = state.mouseMove(host.screenOf(QPoint(5000, 8000)));
    // While the end is dragged, the band runs from the pointer to the start point, which stays
    // where it was.
    EXPECT_EQ(band.Lines.first(), QPolygon(QList<QPoint>{host.screenOf(QPoint(5000, 8000)),
                                                         host.screenOf(QPoint(2000, 5000))}));
    state.mouseUp(host.screenOf(QPoint(5000, 8000)));
    ASSERT_TRUE(texts.SetLeader(leader, 1));
    EXPECT_EQ(texts.GetLeaderStartPoint(), QPoint(2000, 5000));
    EXPECT_EQ(texts.GetLeaderEndPoint(), QPoint(5000, 8000));
    EXPECT_EQ(state.SelectedLeader, -1);

    // The leader now runs from (2000, 5000) to (5000, 8000), and (3500, 6500) is its new middle.
    // The drag cleared the selection, so it has to be clicked again before copying.
    click(QPoint(3500, 6500));
    ASSERT_EQ(state.SelectedLeader, leader);
    state.startCopyLeader();
    EXPECT_EQ(host.hint1, "Click onto the arrow postition for the new leader");
    click(QPoint(7000, 2000));
    int leaders = 0;
    QPoint start;
    // Walks through the leaders of floor 1. After the loop start holds the arrow point of the last
    // one, which is the copy, since it comes after the original.
    for (bool more = texts.SetLeaderToStart(1); more; more = texts.SetNextLeader()) {
        ++leaders;
        start = texts.GetLeaderStartPoint();
    }
    EXPECT_EQ(leaders, 2);
    EXPECT_EQ(start, QPoint(7000, 2000));
    EXPECT_EQ(host.undoSnapshots, 1);
}

} // namespace

namespace {

using MovePoints = PlanEditorTest;

TEST_F(MovePoints, EverySegmentEndingAtAPickedPointMoves)
{
    host.subFloor = true;
    host.model.PutSubFloorPlan(1, true);
    const PlanEditorJobContext c = host.jobContext();
    // Three corners make two segments that share (5000, 1000), the point moved below, so one pick
    // has to affect the end of one segment and the start of the other.
    const QList<QPoint> corners{{1000, 1000}, {5000, 1000}, {5000, 4000}};
    QList<int> marks;
    for (int i = 0; i < 2; ++i) {
        int mark = -1;
        host.model.GetSubFloorData().AddSubExternalData(mct_Australia, corners[i], corners[i + 1], host.model.LastMark,
                                                        mark, 1, 0, false, "FR", c.SystemPath, c.DataBaseSystemPath,
                                                        c.OrigionalDataBaseSystemPath, &host.model, false, nullptr);
        marks << mark;
    }
    host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, c.SystemPath);
    TSubFloorDataClass& sub = host.model.GetSubFloorData();
    // Selects the segment by mark and returns its actual end points.
    const auto ends = [&](int mark) {
        sub.SetSubExternalBoundary(mark, 1);
        // the plotted points follow when the sub-floor is laid out again
        return std::make_pair(sub.GetSubExternalBoundaryPtr()->ActualStartPoint,
                              sub.GetSubExternalBoundaryPtr()->ActualEndPoint);
    };

    // nothing picked: the right click ends the command
    state.startMovePoints();
    state.mouseDown(TPlanEditorState::Button::Right, QPoint(5, 5));
    EXPECT_EQ(prompts.texts(), QStringList{"No points were selected to move."});
    EXPECT_EQ(state.Mode, dmNone);

    state.startMovePoints();
    EXPECT_EQ(host.hint1,
              "Click onto the points which you want to modify. Right click when selected all points to modify");
    click(QPoint(5000, 1000));
    // The shared corner is one entry in the list, although two segments end there.
    ASSERT_EQ(state.MovePointList.size(), 1);
    QList<QPoint> endMarkers, pickedMarkers;
    state.movePointMarkers(endMarkers, pickedMarkers);
    // The end markers go segment by segment, so the shared corner appears twice and two segments
    // give four markers. The picked marker for it appears once.
    EXPECT_EQ(endMarkers, (QList<QPoint>{host.screenOf(corners[0]), host.screenOf(corners[1]),
                                         host.screenOf(corners[1]), host.screenOf(corners[2])}));
    EXPECT_EQ(pickedMarkers, QList<QPoint>{host.screenOf(corners[1])});
    click(QPoint(1000, 1000));
    click(QPoint(1000, 1000)); // picked again: dropped
    EXPECT_EQ(state.MovePointList.size(), 1);
    state.mouseDown(TPlanEditorState::Button::Right, QPoint(5, 5));
    EXPECT_EQ(host.hint1, "Enter the X and Y offset co-ordinates");
    // A single number is not taken as an X offset with Y 0. It brings the message and leaves the
    // command and its picked points in place, so a proper pair can follow.
    type("700");
    EXPECT_EQ(prompts.texts().last(), "When moving points you must specify an X and Y value, seperated by a comma.");
    EXPECT_EQ(state.Mode, dmMovePoints);
    type("500,0");
    EXPECT_EQ(state.Mode, dmNone);
    // the outline's faces and bearers and the internal bearers follow
    EXPECT_EQ(host.layouts, QList<SubFloorLayout>{SubFloorLayout::Whole});
    // With an offset of 500,0 the shared corner goes from X 5000 to 5500 in both segments. (1000,
    // 1000) was picked and dropped again, and (5000, 4000) was never picked, so both stay.
    EXPECT_EQ(ends(marks[0]), std::make_pair(QPoint(1000, 1000), QPoint(5500, 1000)));
    EXPECT_EQ(ends(marks[1]), std::make_pair(QPoint(5500, 1000), QPoint(5000, 4000)));
}

} // namespace

namespace {

using Labels = PlanEditorTest;

TEST_F(Labels, ABeamLabelTakesTheSideOfThePointer)
{
    const int beam = host.model.AddFloorBeamData(mct_Australia, "B1", QPoint(1000, 1000), QPoint(6000, 1000), "", "",
                                                 "", "", "", "", "", "L", host.jobContext().SystemPath, 1, -1, true,
                                                 false, TDefaultFloorBeamData{});
    host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, host.jobContext().SystemPath);
    TTakeoffElementData& elements = host.model.GetElementData();
    ASSERT_TRUE(elements.SetFloorBeam(beam, 1));
    // The label's size in pixels is set by hand, because the outline drawn at the pointer and the
    // stored corner are both worked out from it.
    elements.GetFloorBeamPtr()->LabelPositionRecord.LabelTWidth = 40;
    elements.GetFloorBeamPtr()->LabelPositionRecord.LabelTHeight = 10;
    struct Case {
        QPoint pointer; // screen; the beam runs at screen Y 900
        QPoint stored;  // model
        bool fromPointer;
    };
    // One pixel is 10 mm here and screen Y runs downwards, with Y 1000 pixels at model Y 0. Below
    // the beam, pointer 950 gives (1000 - 950) * 10 = 500. Above it the lower corner is stored:
    // 700 + 10 label height = 710, which gives 2900. In both cases the stored corner is the one
    // facing the beam.
    const Case cases[] = {
        {{300, 950}, {3000, 500}, true},   // below the beam: the pointer's corner
        {{300, 700}, {3000, 2900}, false}, // above: the corner under the pointer
    };
    for (const Case& c : cases) {
        state.SelectedLine = beam;
        state.startMoveLabel(c.pointer);
        EXPECT_EQ(state.Mode, dmMoveLabel);
        EXPECT_EQ(host.hint1, "Click onto new position for label");
        const PlanRubberBand band = state.mouseMove(c.pointer);
        ASSERT_EQ(band.Lines.size(), 1);
        // The outline hangs to the right of and below the pointer on either side of the beam; the
        // side matters just for the corner that is stored. The first point is repeated to close
        // the box of 40 by 10.
        EXPECT_EQ(band.Lines.first(), QPolygon(QList<QPoint>{c.pointer, c.pointer + QPoint(40, 0),
                                                             c.pointer + QPoint(40, 10), c.pointer + QPoint(0, 10),
                                                             c.pointer}));
        clickScreen(c.pointer);
        EXPECT_EQ(state.Mode, dmNone);
        elements.SetFloorBeam(beam, 1);
        EXPECT_EQ(elements.GetFloorBeamPtr()->LabelPositionRecord.LabelActualPoint, c.stored);
        EXPECT_EQ(elements.GetFloorBeamPtr()->LabelPositionRecord.LabelPointTopLeft, c.fromPointer);
    }
    // an element without a size label ends the command
    state.SelectedLine = host.constructionLine(QPoint(0, 0), QPoint(100, 0));
    state.startMoveLabel(QPoint(0, 0));
    EXPECT_EQ(state.Mode, dmNone);

    state.SelectedLine = beam;
    state.setMemberPosition("C");
    // The position is not applied by the state itself; it goes to the host together with the mark
    // of the selected beam.
    EXPECT_EQ(host.memberLines, QStringList{QStringLiteral("%1 C").arg(beam)});
}

} // namespace
