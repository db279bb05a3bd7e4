/*
 * Checks how joist areas are picked for floor sheeting and turned into a sheeting area. The
 * fixture builds four rectangular areas and starts the sheeting tool, and the tests toggle areas
 * by mark and finish with penUp(). Areas count as neighbours through the boundary marks they
 * share, so the marks given to the rectangles matter as much as their coordinates. Refused picks
 * show up as recorded messages and leave the list of picked areas as it was.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

namespace {

// Joist areas side by side: A and B share the beam of mark 12; C lies on
// B's other side; D stands apart.
class Sheeting : public PlanEditorTest {
protected:
    int a = 0, b = 0, c = 0, d = 0;
    // Describes a rectangle by its four sides in the order bottom, right, top, left, and marks has
    // to follow that order. A side is text made of its mark, both end points and a 0, so the
    // bottom of A reads "11 0 0 4000 0 0".
    int area(int x0, int y0, int x1, int y1, const QList<int>& marks, int spacing, double angle = 0)
    {
        const QStringList extents{
            QStringLiteral("%1 %2 %3 %4 %5 0").arg(marks[0]).arg(x0).arg(y0).arg(x1).arg(y0),
            QStringLiteral("%1 %2 %3 %4 %5 0").arg(marks[1]).arg(x1).arg(y0).arg(x1).arg(y1),
            QStringLiteral("%1 %2 %3 %4 %5 0").arg(marks[2]).arg(x1).arg(y1).arg(x0).arg(y1),
            QStringLiteral("%1 %2 %3 %4 %5 0").arg(marks[3]).arg(x0).arg(y1).arg(x0).arg(y0),
        };
        TTakeJoistData& joists = host.model.GetJoistData();
        const int mark = joists.AddJoistArea(1, &extents, host.model.LastMark, nullptr, false, nullptr);
        // Makes the new area the current one, so that the spacing and angle below are written to
        // it.
        joists.SetJoistData(mark, 1);
        joists.PutJoistSpacing(spacing);
        joists.PutJoistAngle(angle);
        return mark;
    }
    void SetUp() override
    {
        // Marks given out from here on lie above the boundary marks written by hand, 11 to 35, so
        // an area cannot share its mark with a beam.
        host.model.LastMark = 100;
        // Mark 12 is the right side of A and the left side of B, and 16 joins B to C in the same
        // way. The marks of D, 21 to 24, occur in no other area.
        a = area(0, 0, 4000, 4000, {11, 12, 13, 14}, 450);
        b = area(4000, 0, 8000, 4000, {15, 16, 17, 12}, 450);
        c = area(8000, 0, 9500, 4000, {18, 19, 20, 16}, 450);
        d = area(0, 6000, 4000, 9000, {21, 22, 23, 24}, 450);
        // Comes after the areas are built, so every test starts in the sheeting mode with nothing
        // picked.
        state.selectTool(dmFloorSheeting);
    }
    QStringList picked() const { return state.SheetingJoistAreas; }
    QString m(int mark) const { return QString::number(mark); }
};

// Picking joist areas takes no point, so the draw popup offers no tracking
// or snapping there: only "Finish".
TEST_F(Sheeting, TheDrawPopupOnlyFinishesThePick)
{
    ASSERT_EQ(state.Mode, dmFloorSheeting);
    // no point modifier and no snap assistant item, even before a first pick
    for (int picks = 0; picks < 2; ++picks) {
        if (picks == 1)
            state.ToggleSheetingJoistArea(a);
        const DrawPopupItems items = state.drawPopupItems();
        EXPECT_FALSE(items.StartHere || items.EndHere || items.DrawParallel || items.TrackToStart
                     || items.TrackAlongLine || items.TrackToEnd || items.SnapPerpendicular || items.SnapToLine
                     || items.SnapAssistant)
            << picks;
        EXPECT_TRUE(items.PenUp);
        EXPECT_EQ(items.PenUpCaption, "Finish");
    }
    ASSERT_EQ(picked(), QStringList{m(a)});

    // a wall run offers them again
    state.penUp();
    state.selectTool(dmConstructionLine);
    const DrawPopupItems items = state.drawPopupItems();
    EXPECT_TRUE(items.TrackToStart && items.TrackAlongLine && items.DrawParallel && items.SnapPerpendicular
                && items.SnapAssistant);
    EXPECT_EQ(items.PenUpCaption, "Pen Up");
}

TEST_F(Sheeting, AreasOfAnotherSpacingOrOrientationAreRefused)
{
    // This area meets A along mark 11, and the next one meets it along 14. Both are true
    // neighbours, so only the spacing of 600 against 450, or the angle of 90 against 0, can be the
    // reason for refusing them.
    const int wide = area(0, -3000, 4000, 0, {30, 31, 11, 32}, 600);
    const int turned = area(-3000, 0, 0, 4000, {33, 14, 34, 35}, 450, 90);
    EXPECT_EQ(state.Mode, dmFloorSheeting);
    EXPECT_EQ(host.hint1, "Click onto the joists areas that you wish to lay the floor sheeting over.");
    state.ToggleSheetingJoistArea(a);
    state.ToggleSheetingJoistArea(wide);
    state.ToggleSheetingJoistArea(turned);
    // Accepted after two refusals, which shows that the comparison is still made with A and that
    // refused areas left no trace.
    state.ToggleSheetingJoistArea(b);
    EXPECT_EQ(picked(), (QStringList{m(a), m(b)}));
    state.ToggleSheetingJoistArea(b); // picked again: taken out
    EXPECT_EQ(picked(), QStringList{m(a)});
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Selected joist area has a different spacing to other selected areas.\nThis area will have "
                           "to be sheeted seperately from the current selection.",
                           "Selected joist area has a different orientaion to other selected areas.\nThis area will "
                           "have to be sheeted seperately from the current selection."}));
}

TEST_F(Sheeting, PickedAreasMustShareBoundaries)
{
    const QString apart = "It appears that the selected joist areas to lay floor sheets over do not have common "
                          "boundaries.\nSelect joist areas that have common boundaries to lay floor sheets over.";
    struct Case {
        QList<int> areas;
        bool connected;
    };
    // C comes before A in the third case although the two share no side; B links them through 12
    // and 16. The order of picking must therefore not matter, while A and C without B are apart.
    const Case cases[] = {
        {{a}, true}, {{a, b}, true}, {{c, a, b}, true}, {{a, c}, false}, {{a, b, d}, false},
    };
    for (const Case& k : cases) {
        state.SheetingJoistAreas.clear();
        // Fills the list directly, so the connection check is tested apart from the checks made
        // when an area is toggled.
        for (int area : k.areas)
            state.SheetingJoistAreas.append(m(area));
        prompts.script(mrOk);
        EXPECT_EQ(state.SheetingAreasConnected(), k.connected) << picked().join(u' ').toStdString();
        // The message is expected exactly when the areas are not connected. The test for an empty
        // list comes first because last() needs at least one entry.
        EXPECT_EQ(!prompts.texts().isEmpty() && prompts.texts().last() == apart, !k.connected);
    }
}

TEST_F(Sheeting, FinishAddsTheSheetingArea)
{
    state.ToggleSheetingJoistArea(a);
    state.ToggleSheetingJoistArea(b);
    state.penUp();
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_EQ(host.dialogBox.asked, QStringList{"sheeting"});
    EXPECT_EQ(host.undoSnapshots, 1);
    TTakeoffSheetingData& sheets = host.model.GetTakeoffSheetingData();
    // Also moves to the first sheeting area, whose joist area marks are read on the next line.
    ASSERT_TRUE(sheets.SetSheetingAreaToStart(1));
    // The marks are stored as one text separated by blanks; skipping empty parts keeps a leading
    // or trailing blank from counting as a mark.
    EXPECT_EQ(sheets.GetSheetingJoistAreaMarks().split(u' ', Qt::SkipEmptyParts), (QStringList{m(a), m(b)}));

    // an area under sheets is not picked again; a cancelled dialog removes the new area
    state.selectTool(dmFloorSheeting);
    state.ToggleSheetingJoistArea(b);
    EXPECT_EQ(prompts.texts().last(), "Selected joist area already has floor sheeting on it.");
    host.dialogBox.sheetingAnswer = false;
    state.ToggleSheetingJoistArea(c);
    state.penUp();
    int areas = 0;
    for (bool more = sheets.SetSheetingAreaToStart(1); more; more = sheets.SetNextSheetingArea())
        ++areas;
    // The area left is the one over A and B.
    EXPECT_EQ(areas, 1);
    // Still the one from the first area: the cancelled attempt adds no undo step.
    EXPECT_EQ(host.undoSnapshots, 1);
}

} // namespace
