/*
 * Checks what the editor does with elements already on the plan: selecting by click, highlighting,
 * multiple selection, deletion, the element menu and double clicks. The first suite lays out one
 * element of each of four kinds, far enough apart for a click to meet just one. The sub-floor
 * suite starts from an empty plan and mostly sets the selected mark directly. Deletion asks
 * through the scripted prompts, so the answer has to be queued before the action that raises the
 * question.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

#include <QtGlobal>

namespace {

class Selection : public PlanEditorTest {
protected:
    // Marks of the elements SetUp() adds. GoogleTest builds a new fixture for each test, so
    // deleting an element in one test does not affect the next.
    int line = 0, leader = 0, dimension = 0, outlet = 0;
    void SetUp() override
    {
        // Replaces the scale set by the host's constructor, so it comes before any screen position
        // is worked out.
        host.model.CacScale(1000, 1000, 10); // a margin: outlets are found within it
        line = host.constructionLine(QPoint(1000, 1000), QPoint(6000, 1000));
        leader = host.model.GetTextData().AddNewLeader(QPoint(2000, 5000), QPoint(4000, 7000), 1, KXFont());
        dimension = host.model.AddDimensionLineData(QPoint(1000, 8000), QPoint(5000, 8000), QPoint(3000, 8500), -1, 1,
                                                    THorizontial, nullptr);
        outlet = host.model.AddToiletsData(QPoint(8000, 3000), -1, 1);
        // Works out screen positions for the elements just added. A test that adds a further
        // element repeats this before clicking on it, as the girder truss test does.
        host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, host.jobContext().SystemPath);
    }
    void shiftClick(QPoint model)
    {
        // The click itself carries no modifier, so the editor knows about Shift from the key
        // events alone. Without the release below, later plain clicks would count as shift clicks.
        state.keyDown(Qt::Key_Shift);
        click(model);
        state.keyUp(Qt::Key_Shift);
    }
};

TEST_F(Selection, AClickSelectsOneItem)
{
    click(QPoint(3000, 1000));
    EXPECT_EQ(state.SelectedLine, line);
    EXPECT_TRUE(host.keyPreview);
    EXPECT_EQ(host.highlighted, QList<int>{line});
    // Midway on the leader from 2000,5000 to 4000,7000. Selecting it has to clear the line's mark,
    // as the two kinds are held in separate fields.
    click(QPoint(3000, 6000)); // on the leader
    EXPECT_EQ(state.SelectedLeader, leader);
    EXPECT_EQ(state.SelectedLine, -1);
    click(QPoint(9000, 9000)); // nothing
    EXPECT_EQ(state.SelectedLeader, -1);
    // Key preview follows the selection: on while something is selected, off once nothing is.
    EXPECT_FALSE(host.keyPreview);
}

TEST_F(Selection, TheHighlightGoesWithTheSelection)
{
    // a click on nothing drops the selection, and the plan no longer shows it
    click(QPoint(3000, 1000));
    // Without this the check for an empty highlight further down would also pass if nothing had
    // ever been highlighted.
    ASSERT_EQ(host.highlighted, QList<int>{line});
    click(QPoint(9000, 9000));
    EXPECT_EQ(state.SelectedLine, -1);
    EXPECT_TRUE(host.highlighted.isEmpty());
    // ending the operation drops it too
    click(QPoint(3000, 1000));
    ASSERT_EQ(host.highlighted, QList<int>{line});
    state.EndDrawingOperation();
    EXPECT_TRUE(host.highlighted.isEmpty());
    // and so do the boundaries picked for a joist area when the mode ends
    state.selectTool(dmJoistBoundary);
    ASSERT_EQ(state.Mode, dmJoistBoundary);
    click(QPoint(3000, 1000));
    ASSERT_EQ(host.highlighted, QList<int>{line});
    state.EndDrawingOperation();
    EXPECT_TRUE(host.highlighted.isEmpty());
}

TEST_F(Selection, ShiftClicksToggleTheirEntries)
{
    shiftClick(QPoint(3000, 1000));
    shiftClick(QPoint(3000, 6000));
    // Has to stop the test here, since the next line dereferences the list.
    ASSERT_TRUE(state.MultiSelection);
    // An entry is the mark, a blank and a letter for the kind: L for the line, T for the leader.
    // Entries stand in the order they were picked.
    EXPECT_EQ(*state.MultiSelection, (QStringList{QStringLiteral("%1 L").arg(line), QStringLiteral("%1 T").arg(leader)}));
    shiftClick(QPoint(3000, 1000));
    EXPECT_EQ(*state.MultiSelection, QStringList{QStringLiteral("%1 T").arg(leader)});
    EXPECT_EQ(state.SelectedLine, -1);
    // a plain click drops the list
    click(QPoint(3000, 1000));
    // The list itself is gone, which differs from a list with no entries.
    EXPECT_FALSE(state.MultiSelection);
}

TEST_F(Selection, DeletingAMixedSelectionTakesOneSnapshot)
{
    shiftClick(QPoint(3000, 1000));
    shiftClick(QPoint(3000, 6000));
    // Entered by hand in the editor's own format, with D for a dimension line, so that three kinds
    // are deleted together.
    state.MultiSelection->append(QStringLiteral("%1 D").arg(dimension));
    prompts.script(mrYes);
    state.keyDown(Qt::Key_Delete);
    EXPECT_EQ(prompts.texts().first(), "Do you wish to delete the current selection?");
    EXPECT_EQ(prompts.asked().first().type, mtWarning);
    EXPECT_TRUE(host.constructionLines().isEmpty());
    EXPECT_FALSE(host.model.GetTextData().SetLeaderToStart(1));
    EXPECT_TRUE(host.model.GetStartData(1)->StartDimensionLine.isEmpty());
    // Three elements go in one undo step, and the member schedule is rebuilt once and not per
    // element.
    EXPECT_EQ(host.undoSnapshots, 1);
    EXPECT_EQ(host.scheduleRebuilds, 1);
    EXPECT_FALSE(state.MultiSelection);
}

TEST_F(Selection, DeletionNeedsAYes)
{
    click(QPoint(3000, 1000));
    prompts.script(mrNo);
    state.deleteSelection();
    EXPECT_EQ(host.constructionLines().size(), 1);
    // Answering No keeps the element but still drops the selection.
    EXPECT_EQ(state.SelectedLine, -1);
    EXPECT_EQ(host.undoSnapshots, 0);
}

TEST_F(Selection, ElementMenuFollowsTheSelection)
{
    click(QPoint(3000, 1000));
    ElementMenuItems items = state.elementMenuItems();
    EXPECT_TRUE(items.Properties);
    // From X 1000 to 6000 at the same Y, hence 5000.
    EXPECT_EQ(items.PropertiesCaption, "Length = 5000 mm");
    EXPECT_EQ(items.ExtendCaption, "Extend Construction Line");
    EXPECT_TRUE(items.Offset && items.PrintOnJoistPlan && items.Move);
    click(QPoint(8000, 3000));
    // The items describe the selection at the moment of the call, so they are fetched again after
    // each change to it.
    items = state.elementMenuItems();
    EXPECT_FALSE(items.Properties); // a waste outlet has none
    EXPECT_EQ(items.CopyCaption, "Copy Toilet");
    EXPECT_FALSE(items.CopyMany);
    shiftClick(QPoint(3000, 1000));
    shiftClick(QPoint(3000, 6000));
    items = state.elementMenuItems();
    EXPECT_FALSE(items.Properties); // a mixed multiple selection
    EXPECT_FALSE(items.Offset);
    // Moving is still offered for a mixed selection, while properties and offset are not.
    EXPECT_TRUE(items.Move);
}

TEST_F(Selection, DoubleClickOnAConstructionLineShowsItsLength)
{
    click(QPoint(3000, 1000));
    state.doubleClick();
    EXPECT_EQ(prompts.texts(), QStringList{"Length = 5000 mm"});
    EXPECT_TRUE(host.dialogBox.asked.isEmpty());
    // A construction line only shows a message and leaves the flag off. The leader below opens a
    // dialog and sets it.
    EXPECT_FALSE(state.SwallowMouseDown);
    click(QPoint(3000, 6000));
    state.doubleClick();
    EXPECT_EQ(host.dialogBox.asked, QStringList{"leader"});
    EXPECT_TRUE(state.SwallowMouseDown);
}

TEST_F(Selection, GirderTrussLabel)
{
    const int truss = host.model.AddGirderTruss(QPoint(7000, 5000), QPoint(9000, 5000), 1, "GT1");
    host.model.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, host.jobContext().SystemPath);
    click(QPoint(8000, 5000));
    ASSERT_EQ(state.SelectedLine, truss);
    EXPECT_EQ(state.elementMenuItems().PropertiesCaption, "Modify Truss Label");
    host.dialogBox.inputAnswer = "GT2";
    state.properties();
    EXPECT_EQ(host.dialogBox.asked, QStringList{"input GT1"});
    // Makes the truss the model's current record; the label read on the next line belongs to that
    // record.
    host.model.SetGirderTrussData(truss, 1);
    EXPECT_EQ(host.model.GetGirderTrussTrussLabel(), "GT2");
}

} // namespace

namespace {

using SubFloorSelection = PlanEditorTest;

TEST_F(SubFloorSelection, OnlyTheLastOutlineSegmentIsDeleted)
{
    host.subFloor = true;
    // The host's flag tells the editor that a sub-floor plan is shown, while this marks the floor
    // as having one in the model. Both are set before any outline is added.
    host.model.PutSubFloorPlan(1, true);
    const PlanEditorJobContext c = host.jobContext();
    QList<int> marks;
    // Three corners give two segments that meet at 5000,1000, so there is one that is last in the
    // list and one that is not.
    const QList<QPoint> corners{{1000, 1000}, {5000, 1000}, {5000, 4000}};
    for (int i = 0; i < 2; ++i) {
        int mark = -1;
        host.model.GetSubFloorData().AddSubExternalData(mct_Australia, corners[i], corners[i + 1], host.model.LastMark,
                                                        mark, 1, 0, false, "FR", c.SystemPath, c.DataBaseSystemPath,
                                                        c.OrigionalDataBaseSystemPath, &host.model, false, nullptr);
        marks << mark;
    }
    ASSERT_EQ(state.elementKind(marks[0]), PlanElementKind::OutlineSegment);
    state.SelectedLine = marks[0];
    // The deletion is confirmed and still refused, which shows that the rule about the last
    // segment holds whatever the user answers.
    prompts.script(mrYes);
    state.deleteSelection();
    EXPECT_EQ(prompts.texts().last(),
              "You can only delete the last sub floor boundary in the list. This element is now highlighted.");
    // The refusal moves the selection to the segment that may be deleted, so the second call below
    // needs no new pick.
    EXPECT_EQ(state.SelectedLine, marks[1]);
    EXPECT_EQ(host.highlighted, QList<int>{marks[1]});
    EXPECT_TRUE(host.deleted.isEmpty());
    EXPECT_EQ(host.tools.BuildingOutline, true);

    // the last one goes; nothing depends on it
    prompts.script(mrYes);
    state.deleteSelection();
    EXPECT_EQ(host.deleted, QList<int>{marks[1]});
    // Counts both attempts: the refused one took no snapshot.
    EXPECT_EQ(host.undoSnapshots, 1);
    EXPECT_TRUE(host.layouts.isEmpty()) << "the outline's own deletion lays out nothing";
}

TEST_F(SubFloorSelection, DeletingABearerLaysOutTheWholeSubFloorAgain)
{
    host.subFloor = true;
    host.model.PutSubFloorPlan(1, true);
    int mark = -1;
    ASSERT_TRUE(host.model.GetSubFloorData().AddInternalBearerRecord({2000, 1000}, {2000, 4000}, host.model.LastMark,
                                                                     mark, 1));
    ASSERT_EQ(state.elementKind(mark), PlanElementKind::SubFloorBearer);
    state.SelectedLine = mark;
    prompts.script(mrYes);
    state.deleteSelection();
    EXPECT_EQ(host.deleted, QList<int>{mark});
    // the outline's faces and bearers and the internal bearers left, as
    // after any other deletion on a sub-floor plan
    EXPECT_EQ(host.layouts, QList<SubFloorLayout>{SubFloorLayout::Whole});
}

TEST_F(SubFloorSelection, ARightClickOnASelectionOpensTheElementMenu)
{
    host.constructionLine(QPoint(1000, 1000), QPoint(6000, 1000));
    click(QPoint(3000, 1000));
    // The line is already selected by the left click. The position is passed in screen pixels, as
    // mouseDown() expects.
    state.mouseDown(TPlanEditorState::Button::Right, host.screenOf(QPoint(3000, 1000)));
    EXPECT_EQ(host.menus.last(), PlanEditorMenu::Element);
}

} // namespace
