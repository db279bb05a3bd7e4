/*
 * Exercises the A3 composer's rules without a window: coordinate conversion, selection, dragging,
 * paging, labels, logos, stored layouts and printing. A typical test builds a ComposerJob, takes a
 * composer from it, paints the sheet and then sends mouse calls at positions worked out from the
 * graphics' rectangles. The order matters, because painting makes the select rectangles that a
 * click is matched against, so a test paints again after it changes a rectangle, the zoom or the
 * sheet. Results are read from the graphics, from the layout record and, for what must outlast the
 * composer, from the job's layout file. ScriptedPrompts supplies the answers to questions and
 * records the texts shown.
 */
#include "takeoff/a3/composer/A3ComposerRules.h"

#include "takeoff/a3/A3Drawing.h"
#include "takeoff/a3/A3TitleBlock.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "takeoff/a3/composer/tests/A3ComposerFixture.h"
#include "testsupport/ScheduleFixture.h"
#include "core/print/TKELVRAPrinter.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>

// Scale and zoom multiply, so 0.1 at zoom 2 gives 0.2 pixels to a sheet unit: 305 becomes 61, and
// 61 / 0.2 is 305 again. In the small rectangle the left edge 3 gives 0.6, rounded to 1, and the
// width 3 also gives 1, so the right edge is 2; converting the edge 6 by itself would give 1.2,
// rounded to 1.
TEST(A3ComposerConversion, SheetAndScreenBothWaysAtScaleAndZoom)
{
    const struct {
        TRect sheet;
        TRect screen;
    } cases[] = {
        {{0, 0, 1000, 500}, {0, 0, 200, 100}},
        {{305, 1215, 2105, 3015}, {61, 243, 421, 603}},
        {{-50, 10, 50, 20}, {-10, 2, 10, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(A3ComposerRules::SheetToScreen(c.sheet, 0.1, 2), c.screen);
        EXPECT_EQ(A3ComposerRules::ScreenToSheet(c.screen, 0.1, 2), c.sheet);
    }
    // width and height are converted apart from the corner: 0.6 + 0.6 is 1, not 2
    EXPECT_EQ(A3ComposerRules::SheetToScreen(TRect{3, 3, 6, 6}, 0.1, 2), (TRect{1, 1, 2, 2}));
    EXPECT_EQ(A3ComposerRules::ScreenPointToSheet(QPoint(61, 243), 0.1, 2), QPoint(305, 1215));
}

TEST(A3Composer, ZoomStepsEnableTheirCommandsAndDeselect)
{
    ComposerJob job;
    auto c = job.composer();
    paintSheet(*c);
    const QSize base = c->PaintSize();
    const struct {
        int zoom;
        bool in;
        bool out;
    } steps[] = {{1, true, false}, {2, true, true}, {4, true, true}, {8, true, true}, {16, false, true}};
    // Each row is checked at the zoom the previous pass left behind, so the rows must stay in
    // ascending order and start at the composer's initial zoom of 1.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.zoom);
        EXPECT_EQ(c->Zoom(), s.zoom);
        EXPECT_EQ(c->CanZoomIn(), s.in);
        EXPECT_EQ(c->CanZoomOut(), s.out);
        EXPECT_EQ(c->PaintSize(), base * s.zoom);
        // The select rectangles are in screen pixels, so those of the previous zoom no longer fit
        // and the sheet is painted before the click.
        paintSheet(*c);
        c->LeftButtonDown(screenCentre(*c, *firstOf(*c, Plan)));
        c->LeftButtonUp(screenCentre(*c, *firstOf(*c, Plan)));
        // Something must be selected here, or the 0 expected after the zoom step would prove
        // nothing.
        ASSERT_NE(c->Selected(), 0);
        // At 16 there is no further step in, so the deselection is tried with a step out to 8, and
        // the step in below returns to 16 for the checks after the loop.
        if (s.in)
            c->ZoomIn();
        else
            c->ZoomOut();
        EXPECT_EQ(c->Selected(), 0);
        if (!s.in)
            c->ZoomIn();
    }
    EXPECT_EQ(c->Zoom(), 16) << "no step past 16";
    for (int z : {8, 4, 2, 1}) {
        c->ZoomOut();
        EXPECT_EQ(c->Zoom(), z);
    }
    // A step out at the lowest zoom is ignored rather than going to 0, which would leave a sheet
    // without size.
    c->ZoomOut();
    EXPECT_EQ(c->Zoom(), 1);
}

TEST(A3Composer, TheHitTestPrefersTheNarrowerOrLowerRectangle)
{
    ComposerJob job;
    auto c = job.composer();
    // The return value is the number of details actually added, so 1 also shows that the name was
    // accepted.
    ASSERT_EQ(c->AddConnectionDetails({QStringLiteral("F26.WMF")}), 1);
    paintSheet(*c);
    // the plan holds the detail: a click on the detail takes the detail
    const TA3ScreenGraphic* plan = firstOf(*c, Plan);
    // firstOf returns a const pointer into the composer's own graphics. The cast lets the test
    // place the detail directly instead of dragging it there.
    TA3ScreenGraphic* detail = const_cast<TA3ScreenGraphic*>(firstOf(*c, ConnDiagram));
    ASSERT_TRUE(plan && detail);
    detail->DrawRect = TRect{plan->DrawRect.Left + 100, plan->DrawRect.Top + 100, plan->DrawRect.Left + 700,
                             plan->DrawRect.Top + 700};
    // DrawRect was written behind the composer's back, so the sheet is painted again to make the
    // select rectangles follow it.
    paintSheet(*c);
    EXPECT_EQ(c->HitTest(screenCentre(*c, *detail)), detail->ScreenSearchID);
    // outside the detail, inside the plan
    const TRect p = A3ComposerRules::SheetToScreen(plan->DrawRect, c->ScreenScale(), 1);
    // Two pixels in from the plan's bottom-right corner is still inside the plan but away from the
    // detail, which sits near the top-left.
    EXPECT_EQ(c->HitTest(QPoint(p.Right - 2, p.Bottom - 2)), plan->ScreenSearchID);
    // 0 stands for no graphic, the same value Selected gives when nothing is picked.
    EXPECT_EQ(c->HitTest(QPoint(-5, -5)), 0);
}

TEST(A3Composer, ADragMovesATableAndIsRefusedAtTheFrame)
{
    ComposerJob job;
    auto c = job.composer();
    // The table is moved away from the others so that the press at its centre cannot land on a
    // neighbour.
    const TA3ScreenGraphic* table = isolate(*c, LoadTable);
    ASSERT_TRUE(table);
    // A copy, because the drag changes the rectangle that table points to.
    const TRect before = table->DrawRect;
    const QPoint start = screenCentre(*c, *table);
    // One press both selects the graphic and starts the drag; no click is needed beforehand.
    c->LeftButtonDown(start);
    EXPECT_TRUE(c->Dragging());
    EXPECT_EQ(c->CurrentCursor(), A3ComposerRules::Cursor::Move);
    c->MouseMove(start + QPoint(-40, 30));
    c->LeftButtonUp(start + QPoint(-40, 30));
    const double s = c->ScreenScale();
    // Mouse offsets are pixels and the rectangle is in sheet units, hence the division: at a scale
    // of 0.1, 40 pixels would be 400 units. The tolerance of 2 / s is two pixels' worth of
    // rounding.
    EXPECT_NEAR(table->DrawRect.Left, before.Left - 40 / s, 2 / s);
    EXPECT_NEAR(table->DrawRect.Top, before.Top + 30 / s, 2 / s);
    EXPECT_EQ(table->DrawRect.width(), before.width()) << "a move keeps the size";
    EXPECT_EQ(c->Layout().LoadTableRect, table->DrawRect) << "stored on the drop";

    // a step that would take it off the sheet's frame is refused; it stays
    const TRect kept = table->DrawRect;
    paintSheet(*c);
    const QPoint again = screenCentre(*c, *table);
    c->LeftButtonDown(again);
    // 2000 pixels upwards is far beyond the sheet. The step is dropped as a whole, not cut off at
    // the frame, so the rectangle stays exactly equal, and the drag itself remains active for the
    // next step.
    c->MouseMove(again + QPoint(0, -2000));
    EXPECT_EQ(table->DrawRect, kept);
    c->MouseMove(again + QPoint(0, 5));
    EXPECT_NE(table->DrawRect, kept) << "a later step inside is taken";
    c->LeftButtonUp(again + QPoint(0, 5));
}

TEST(A3Composer, ResizesKeepTheRatioAndAreRefusedBelow1800)
{
    ComposerJob job;
    auto c = job.composer();
    ASSERT_EQ(c->AddConnectionDetails({QStringLiteral("F26.WMF")}), 1);
    paintSheet(*c);
    TA3ScreenGraphic* detail = const_cast<TA3ScreenGraphic*>(firstOf(*c, ConnDiagram));
    ASSERT_TRUE(detail && detail->AllowResize);
    // stretched out of its 1:1 proportions; a resize brings them back
    detail->DrawRect = TRect{600, 600, 2600, 2000};
    paintSheet(*c);
    const double s = c->ScreenScale();
    const TRect r = A3ComposerRules::SheetToScreen(detail->DrawRect, s, 1);
    const QPoint corner(r.Right, r.Bottom);
    // The detail is selected by a full click first, and then the pointer is moved to its corner,
    // where the size cursor is expected.
    c->LeftButtonDown(screenCentre(*c, *detail));
    c->LeftButtonUp(screenCentre(*c, *detail));
    c->MouseMove(corner);
    EXPECT_EQ(c->CurrentCursor(), A3ComposerRules::Cursor::SizeNWSE);
    // The press is one pixel inside the corner so that it falls within the rectangle. The pointer
    // then travels 101 pixels rather than 100, which the two-pixel tolerance on the width absorbs.
    c->LeftButtonDown(corner + QPoint(-1, -1));
    // A press on the corner must keep the selection, otherwise the following move would act on
    // another graphic.
    ASSERT_EQ(c->Selected(), detail->ScreenSearchID);
    c->MouseMove(corner + QPoint(100, 10));
    c->LeftButtonUp(corner + QPoint(100, 10));
    // Before the drag the rectangle is 2000 by 1400. The 100 pixels across outweigh the 10 down,
    // so the width grows by 100 / s and the height is derived from it through the drawing's 1:1
    // ratio.
    const double ratio = double(detail->DrawRect.width()) / detail->DrawRect.height();
    EXPECT_NEAR(ratio, 600.0 / 600.0, 0.02) << "the ratio of the drawing (600 x 600)";
    EXPECT_EQ(detail->DrawRect.Left, 600) << "the opposite corner stays";
    EXPECT_EQ(detail->DrawRect.Top, 600);
    EXPECT_NEAR(detail->DrawRect.width(), 2000 + 100 / s, 2 / s) << "the larger offset rules";

    // smaller than 1800 sheet units: refused
    const TRect kept = detail->DrawRect;
    paintSheet(*c);
    const TRect r2 = A3ComposerRules::SheetToScreen(detail->DrawRect, s, 1);
    c->MouseMove(QPoint(r2.Right, r2.Bottom));
    c->LeftButtonDown(QPoint(r2.Right - 1, r2.Bottom - 1));
    // The pointer goes to 1000 sheet units from the left edge, which would make the detail about
    // 1000 wide. The check comes before the button is released, so the refusal happens during the
    // move and not on the drop.
    c->MouseMove(QPoint(r2.Left + int(1000 * s), r2.Bottom));
    EXPECT_EQ(detail->DrawRect, kept);
    c->LeftButtonUp(QPoint(r2.Left + int(1000 * s), r2.Bottom));

    // a plan to scale has no size handles
    const TA3ScreenGraphic* plan = firstOf(*c, Plan);
    // Plan to scale is the default here. Its size then follows from the scale, so stretching it by
    // hand is not offered.
    ASSERT_TRUE(c->Layout().ShowPlanToScale);
    EXPECT_FALSE(plan->AllowResize);
    const TRect pr = A3ComposerRules::SheetToScreen(plan->DrawRect, s, 1);
    c->LeftButtonDown(screenCentre(*c, *plan));
    c->LeftButtonUp(screenCentre(*c, *plan));
    c->MouseMove(QPoint(pr.Right, pr.Bottom));
    EXPECT_NE(c->CurrentCursor(), A3ComposerRules::Cursor::SizeNWSE);
    // not to scale it is resizable
    c->SetOption(A3ComposerRules::Option::PlanToScale, false);
    // The plan is looked up again after the option changed instead of relying on the earlier
    // pointer.
    EXPECT_TRUE(firstOf(*c, Plan)->AllowResize);
}

TEST(A3Composer, SheetNumberingRulesAndReset)
{
    ComposerJob job;
    auto c = job.composer();
    // A reference to the composer's live record, so each check below sees the effect of the call
    // before it.
    TA3PageLayoutRecord& l = c->Layout();
    // Numbers must rise from sheet to sheet. Setting sheet 1 to 5 pushes 2 and 3, which stood at 2
    // and 3, up to 6 and 7, and each minimum is the number of the sheet before plus one.
    c->SetSheetNumber(1, 5);
    EXPECT_EQ(l.SheetNumber1, 5);
    EXPECT_EQ(l.SheetNumber2, 6);
    EXPECT_EQ(l.SheetNumber3, 7);
    EXPECT_EQ(c->MinimumSheetNumber(2), 6);
    EXPECT_EQ(c->MinimumSheetNumber(3), 7);
    EXPECT_EQ(l.NumberOfSheets, 5) << "nothing on sheets 2 and 3: the minimum is sheet 1's number";
    c->SetSheetNumber(3, 20);
    EXPECT_EQ(l.SheetNumber3, 20);
    EXPECT_EQ(l.SheetNumber2, 6) << "below sheet 3 already";
    // 10 is still below sheet 3's 20, so sheet 3 is not pushed; its minimum alone rises, to 10 +
    // 1.
    c->SetSheetNumber(2, 10);
    EXPECT_EQ(l.SheetNumber3, 20);
    EXPECT_EQ(c->MinimumSheetNumber(3), 11);
    // A number above the limit is cut to 100 rather than refused.
    c->SetSheetNumber(1, 200);
    EXPECT_EQ(l.SheetNumber1, 100) << "at most 100";
    c->ResetNumbering();
    // The arrays compare the three sheet numbers and the number of sheets in one go, so a failure
    // shows them together.
    EXPECT_EQ((std::array<int, 4>{l.SheetNumber1, l.SheetNumber2, l.SheetNumber3, l.NumberOfSheets}),
              (std::array<int, 4>{1, 2, 3, 1}));
    EXPECT_EQ(c->MinimumSheetNumber(2), 2);
    EXPECT_EQ(c->MinimumSheetNumber(3), 3);
}

TEST(A3Composer, MovingADetailToSheetThreeRaisesTheNumberOfSheets)
{
    ComposerJob job;
    auto c = job.composer();
    ASSERT_EQ(c->Layout().NumberOfSheets, 1);
    ASSERT_EQ(c->AddConnectionDetails({QStringLiteral("F12.WMF")}), 1);
    paintSheet(*c);
    const TA3ScreenGraphic* detail = firstOf(*c, ConnDiagram);
    c->LeftButtonDown(screenCentre(*c, *detail));
    c->LeftButtonUp(screenCentre(*c, *detail));
    // The detail starts on sheet 1, so a move there is not offered.
    EXPECT_FALSE(c->CanMoveToSheet(1));
    ASSERT_TRUE(c->CanMoveToSheet(3));
    c->MoveSelectedToSheet(3);
    // The count must reach the number of the last sheet in use. With the default numbering sheet 3
    // has number 3, so the count goes from 1 to 3, and the minimum keeps it from being set lower.
    EXPECT_EQ(c->Layout().NumberOfSheets, 3);
    EXPECT_EQ(c->MinimumNumberOfSheets(), 3);
    // The layout keeps each detail as an encoded entry, so the page is parsed out of the record.
    // This shows that the move reached what is saved and not just the graphic on screen.
    EXPECT_EQ(A3PageLayout::ParseConnDiagram(c->Layout().ConnDiagram.value(0)).Page, 3);
    // the plan never leaves sheet 1
    paintSheet(*c);
    c->LeftButtonDown(screenCentre(*c, *firstOf(*c, Plan)));
    EXPECT_FALSE(c->CanMoveToSheet(2));
    // the detail shows on sheet 3 only
    EXPECT_FALSE(A3ComposerRules::ShownOnSheet(*firstOf(*c, ConnDiagram), 1));
    EXPECT_TRUE(A3ComposerRules::ShownOnSheet(*firstOf(*c, ConnDiagram), 3));
}

TEST(A3Composer, SplitPutsThePartBelowRightAndMergeGivesItsPlace)
{
    ComposerJob job;
    auto c = job.composer();
    paintSheet(*c);
    const TA3ScreenGraphic* first = firstOf(*c, Schedule1);
    ASSERT_TRUE(first);
    c->LeftButtonDown(screenCentre(*c, *first));
    c->LeftButtonUp(screenCentre(*c, *first));
    // Copied before the split, because the place of the undivided schedule is what both halves are
    // measured from.
    const TRect at = first->DrawRect;
    ASSERT_TRUE(c->CanSplit());
    c->SplitSchedule();
    EXPECT_FALSE(c->CanSplit());
    EXPECT_TRUE(c->CanMerge());
    // Both halves are fetched after the split, since the second one has no drawn place before it.
    const TA3ScreenGraphic* one = firstOf(*c, Schedule1);
    const TA3ScreenGraphic* two = firstOf(*c, Schedule2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->DrawRect.Left, at.Left);
    EXPECT_EQ(two->DrawRect.Left, at.Left + 100);
    EXPECT_EQ(two->DrawRect.Top, at.Top + 100);
    // The fixture draws a whole schedule 1200 high and a second part 600 high, so 600 shows that
    // the block source was asked for the part.
    EXPECT_EQ(two->DrawRect.height(), 600) << "the second half";
    EXPECT_EQ(c->Selected(), 0);

    // the second half moved, then merged from it: the whole schedule takes its place
    paintSheet(*c);
    // The halves overlap, as the second lies just 100 units right of and below the first. Its
    // bottom-right corner sticks out past the first half's right edge, so a press three pixels
    // inside that corner picks the second half.
    c->LeftButtonDown(QPoint(A3ComposerRules::SheetToScreen(two->DrawRect, c->ScreenScale(), 1).Right - 3,
                             A3ComposerRules::SheetToScreen(two->DrawRect, c->ScreenScale(), 1).Bottom - 3));
    ASSERT_EQ(c->Selected(), two->ScreenSearchID);
    // A copy is needed because the merge removes the second half, after which two must not be
    // read.
    const TRect twoAt = two->DrawRect;
    c->MergeSchedule();
    // The merged schedule goes to the place of the half that was selected, not always to that of
    // the first.
    EXPECT_TRUE(allOf(*c, Schedule2).isEmpty());
    EXPECT_EQ(firstOf(*c, Schedule1)->DrawRect.Left, twoAt.Left);
    EXPECT_EQ(firstOf(*c, Schedule1)->DrawRect.Top, twoAt.Top);
}

TEST(A3Composer, FloorStepsSaveAndRestoreEachFloorsLayout)
{
    ComposerJob job;
    auto c = job.composer(1);
    // Floor 1 is the lowest, and the fixture's job has two floors, so floor 2 has no next one.
    EXPECT_FALSE(c->CanPreviousFloor());
    const TA3ScreenGraphic* table = isolate(*c, JoistSpacing);
    const QPoint start = screenCentre(*c, *table);
    c->LeftButtonDown(start);
    c->MouseMove(start + QPoint(-60, 40));
    c->LeftButtonUp(start + QPoint(-60, 40));
    // Kept by value, because changing the floor replaces the layout that table belongs to.
    const TRect moved = table->DrawRect;
    // Leaving a floor writes its layout to the job's file before the other floor's is read.
    // Without that save the drag would be lost on the way back.
    ASSERT_TRUE(c->NextFloor());
    EXPECT_EQ(c->Floor(), 2);
    EXPECT_FALSE(c->CanNextFloor());
    EXPECT_NE(firstOf(*c, JoistSpacing)->DrawRect, moved) << "floor 2 has its own default place";
    ASSERT_TRUE(c->PreviousFloor());
    EXPECT_EQ(c->Floor(), 1);
    EXPECT_EQ(firstOf(*c, JoistSpacing)->DrawRect, moved) << "back from the file";
    // The file is opened separately from the composer to show that each floor has a group of its
    // own in it.
    QSettings ini(job.layoutFile(), QSettings::IniFormat);
    EXPECT_TRUE(ini.childGroups().size() >= 2) << ini.childGroups().join(u',').toStdString();
}

TEST(A3Composer, ResetLayoutOnFloorTwoKeepsFloorOnesSection)
{
    ComposerJob job;
    {
        auto c = job.composer(1);
        c->SetOption(A3ComposerRules::Option::LoadTable, false);
        // Close writes the file, so it must succeed before the bytes of floor 1's section can be
        // read.
        ASSERT_TRUE(c->Close());
    }
    // Cuts floor 1's section out of the raw file: from "[1]" up to the next line that begins with
    // a bracket, or to the end if there is none. Trimming removes line breaks at the ends, so a
    // section that follows later does not count as a difference.
    auto floorOne = [&] {
        const QByteArray all = job.folder.read(QStringLiteral("Job.TA3"));
        const int at = int(all.indexOf("[1]"));
        const int next = int(all.indexOf("\n[", at + 1));
        return all.mid(at, next < 0 ? -1 : next - at).trimmed();
    };
    const QByteArray before = floorOne();
    ASSERT_FALSE(before.isEmpty());
    auto c = job.composer(2);
    c->SetOption(A3ComposerRules::Option::JoistSpacing, false);
    // Saved and closed first, so that the next composer gets the hidden joist spacing from the
    // file and not from memory.
    ASSERT_TRUE(c->Close());
    auto d = job.composer(2);
    EXPECT_FALSE(d->Layout().ShowJoistSpacing);
    {
        ScriptedPrompts no({mrNo});
        // Answering no returns false and leaves the layout as it was.
        EXPECT_FALSE(d->ResetLayout());
        EXPECT_FALSE(d->Layout().ShowJoistSpacing);
    }
    ScriptedPrompts yes({mrYes});
    EXPECT_TRUE(d->ResetLayout());
    EXPECT_EQ(yes.texts(), QStringList{A3ComposerRules::ResetQuestion});
    EXPECT_TRUE(d->Layout().ShowJoistSpacing) << "the defaults";
    ASSERT_TRUE(d->Close());
    // The raw bytes are compared, so even a rewrite of floor 1 with equal meaning but different
    // text would show up.
    EXPECT_EQ(floorOne(), before) << "floor 1 untouched";
    // A fresh composer confirms it through the normal way of loading: the load table switched off
    // at the start is still off.
    auto e = job.composer(1);
    EXPECT_FALSE(e->Layout().ShowLoadTable);
}

TEST(A3Composer, AScheduleFontBelowSixIsRefused)
{
    ComposerJob job;
    auto c = job.composer();
    const TVantreeFontRec before = c->Layout().ScheduleFont;
    {
        ScriptedPrompts prompts;
        // 5 is the largest size that is refused and 6 the smallest that is taken, so the two calls
        // test both sides of the limit.
        EXPECT_FALSE(c->SetScheduleFont(QStringLiteral("Courier"), 5, 0xFF));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Font size should be equal to or greater than 6.")});
    }
    // A refused call changes nothing, not even the name and colour that came with the bad size.
    EXPECT_EQ(c->Layout().ScheduleFont, before);
    ScriptedPrompts none;
    EXPECT_TRUE(c->SetScheduleFont(QStringLiteral("Courier"), 6, 0xFF));
    EXPECT_EQ(c->Layout().ScheduleFont.FR_size, 6);
    EXPECT_EQ(c->Layout().ScheduleFont.FR_name.toQString(), QStringLiteral("Courier"));
    KXFont suiteFont;
    // An accepted font is also written to the suite's settings, beyond this one layout.
    job.suite.GetA3ScheduleFontRec(suiteFont);
    EXPECT_EQ(suiteFont.name, QStringLiteral("Courier"));
    EXPECT_TRUE(none.texts().isEmpty());
}

TEST(A3Composer, LabelsNumberThemselvesAndDeletingTakesTheirLeaders)
{
    ComposerJob job;
    auto c = job.composer();
    ScriptedPrompts prompts;
    ASSERT_EQ(c->AddConnectionDetails({QStringLiteral("F26.WMF")}), 1);
    EXPECT_EQ(c->AddConnectionDetails({QStringLiteral("F26.WMF")}), 0) << "not added twice";
    EXPECT_EQ(allOf(*c, ConnDiagram).size(), 1);
    paintSheet(*c);
    const TA3ScreenGraphic* detail = firstOf(*c, ConnDiagram);
    c->LeftButtonDown(screenCentre(*c, *detail));
    c->LeftButtonUp(screenCentre(*c, *detail));
    // The popup kind follows the selection: 1 for a detail, 2 for a label, 3 for a schedule.
    ASSERT_EQ(c->PopupKind(), 1);
    // Two calls in a row work because making a label leaves the detail selected.
    c->CreateLabelForDiagram();
    c->CreateLabelForDiagram();
    const auto labels = allOf(*c, ConnLabel);
    ASSERT_EQ(labels.size(), 2);
    // The label takes its detail's file name without the extension, and its number is the next
    // free one.
    EXPECT_EQ(labels[0]->GraphicName, QStringLiteral("F26"));
    EXPECT_EQ(labels[0]->ConnLabelID, 1);
    EXPECT_EQ(labels[1]->ConnLabelID, 2);

    // labels stand at the top-left corner: move label 2 away, then draw leaders
    const_cast<TA3ScreenGraphic*>(labels[1])->DrawRect =
        TRect{3000, 2000, 3000 + labels[1]->DrawRect.width(), 2000 + labels[1]->DrawRect.height()};
    // Adds one leader the way a user does: select the label, enter leader mode, then click where
    // the arrow should point. That click is consumed and ends the mode, so every leader needs its
    // own start. A failed ASSERT here leaves just the lambda, not the test.
    const auto leaderFrom = [&](int labelId, QPoint to) {
        paintSheet(*c);
        for (const TA3ScreenGraphic* l : allOf(*c, ConnLabel))
            if (l->ConnLabelID == labelId) {
                c->LeftButtonDown(screenCentre(*c, *l));
                c->LeftButtonUp(screenCentre(*c, *l));
            }
        ASSERT_EQ(c->PopupKind(), 2);
        c->StartLeaderMode();
        EXPECT_TRUE(c->LeaderMode());
        EXPECT_TRUE(c->LeftButtonDown(to));
        EXPECT_FALSE(c->LeaderMode());
    };
    leaderFrom(1, QPoint(300, 200));
    leaderFrom(1, QPoint(320, 260));
    leaderFrom(2, QPoint(400, 300));
    ASSERT_EQ(c->Leaders().size(), 3u);
    // The click is in pixels while the leader is kept in sheet units, so it stays in place when
    // the zoom changes.
    EXPECT_EQ(c->Leaders().front().ArrowPoint, A3ComposerRules::ScreenPointToSheet(QPoint(300, 200), c->ScreenScale(), 1));
    EXPECT_EQ(c->Layout().ConnLeader.size(), 3);
    // a leader click with something else selected adds nothing
    paintSheet(*c);
    c->LeftButtonDown(screenCentre(*c, *firstOf(*c, Plan)));
    // The mode needs a selected label; with the plan selected the call has no effect.
    c->StartLeaderMode();
    EXPECT_FALSE(c->LeaderMode());

    // deleting label 1 keeps label 2's leader
    paintSheet(*c);
    for (const TA3ScreenGraphic* l : allOf(*c, ConnLabel))
        if (l->ConnLabelID == 1)
            c->LeftButtonDown(screenCentre(*c, *l));
    ASSERT_TRUE(c->DeleteSelected());
    // Two of the three leaders belonged to label 1, so one is left, and its link must still name
    // label 2.
    ASSERT_EQ(c->Leaders().size(), 1u);
    EXPECT_EQ(c->Leaders().front().ConnLabelIDLink, 2);
    // deleting the detail takes its label and the last leader
    c->CreateLabelForDiagram(); // nothing selected: nothing made
    EXPECT_EQ(allOf(*c, ConnLabel).size(), 1);
    paintSheet(*c);
    c->LeftButtonDown(screenCentre(*c, *firstOf(*c, ConnDiagram)));
    ASSERT_EQ(c->PopupKind(), 1);
    ASSERT_TRUE(c->DeleteSelected());
    // Deletion runs down the chain from detail to labels to leaders, in the graphics as well as in
    // the three lists of the layout record. An entry left in a list would refer to something that
    // is gone.
    EXPECT_TRUE(allOf(*c, ConnLabel).isEmpty());
    EXPECT_TRUE(c->Leaders().empty());
    EXPECT_TRUE(c->Layout().ConnDiagram.isEmpty());
    EXPECT_TRUE(c->Layout().ConnLabel.isEmpty());
    EXPECT_TRUE(c->Layout().ConnLeader.isEmpty());
    // tables ignore the key
    paintSheet(*c);
    c->LeftButtonDown(screenCentre(*c, *firstOf(*c, LoadTable)));
    // Tables are switched off through their options, so the delete key reports that nothing was
    // done.
    EXPECT_FALSE(c->DeleteSelected());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST(A3Composer, OnlyPlainDetailNamesAreTaken)
{
    ComposerJob job;
    auto c = job.composer();
    ScriptedPrompts prompts;
    // A refused name does not stop the list: the first two are reported one by one, and the plain
    // name after them is still added, which gives 1.
    EXPECT_EQ(c->AddConnectionDetails({QStringLiteral("..\\..\\x.WMF"), QStringLiteral("/etc/F26.WMF"),
                                       QStringLiteral("F12.WMF")}),
              1);
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts()[0], A3ComposerRules::NotPlainName.arg(QStringLiteral("..\\..\\x.WMF")));
    EXPECT_EQ(allOf(*c, ConnDiagram).size(), 1);
    EXPECT_EQ(firstOf(*c, ConnDiagram)->GraphicName, QStringLiteral("F12.WMF"));
}

TEST(A3Composer, OptionsAreStoredAndTheirDependantsFollowTheMemberSchedule)
{
    ComposerJob job;
    auto c = job.composer();
    using O = A3ComposerRules::Option;
    EXPECT_TRUE(c->OptionVisible(O::BracketSchedule));
    // The bracket and penetration schedules depend on the member schedule, so switching it off
    // hides both of them.
    c->SetOption(O::MemberSchedule, false);
    EXPECT_FALSE(c->OptionVisible(O::BracketSchedule));
    EXPECT_FALSE(c->OptionVisible(O::PenetrationSchedule));
    EXPECT_FALSE(c->Layout().ShowBracketSchedule) << "hidden means unchecked";
    // The graphic stays in the list with an empty drawing, so it can be filled again without being
    // created anew.
    EXPECT_TRUE(firstOf(*c, Schedule1)->MetaFile.isEmpty());
    c->SetOption(O::MemberSchedule, true);
    // Switched on explicitly, since hiding had cleared its check.
    c->SetOption(O::BracketSchedule, true);
    EXPECT_TRUE(c->Layout().ShowBracketSchedule);
    // a block rebuilt in place keeps its place
    const TRect at = firstOf(*c, LoadTable)->DrawRect;
    c->SetOption(O::LoadTable, false);
    // A block that is off has height 0 but is not removed, which is how its place survives until
    // it is switched on again.
    EXPECT_EQ(firstOf(*c, LoadTable)->DrawRect.height(), 0);
    c->SetOption(O::LoadTable, true);
    EXPECT_EQ(firstOf(*c, LoadTable)->DrawRect, at);
    const struct {
        O option;
        bool TA3PageLayoutRecord::*field;
    } fields[] = {{O::TitleAlongRight, &TA3PageLayoutRecord::PrintTitleAlongRight},
                  {O::PrintInColor, &TA3PageLayoutRecord::PrintInColor},
                  {O::Notes, &TA3PageLayoutRecord::ShowNotes},
                  {O::SupportDetails, &TA3PageLayoutRecord::ShowSupport},
                  {O::SupplyLengthCount, &TA3PageLayoutRecord::ShowLengths_Count_JoistNumber},
                  {O::WallLegend, &TA3PageLayoutRecord::ShowWallLegend},
                  {O::CuttingSchedule, &TA3PageLayoutRecord::ShowCuttingSchedule}};
    // Each option is flipped from whatever it was, so the test does not depend on the defaults,
    // and is left flipped for the next pass. The record's field and OptionChecked must both
    // follow.
    for (const auto& f : fields) {
        const bool was = c->Layout().*f.field;
        c->SetOption(f.option, !was);
        EXPECT_EQ(c->Layout().*f.field, !was) << int(f.option);
        EXPECT_EQ(c->OptionChecked(f.option), !was);
    }
}

TEST(A3Composer, AFailedSaveOnClosingIsReported)
{
    ComposerJob job;
    // The colour is set before the composer opens, because the composer replaces it with white and
    // has to remember the old one.
    job.settings.PutScreenColor(0x123456);
    auto c = job.composer();
    EXPECT_EQ(job.settings.GetScreenColor(), clWhite) << "white while open";
    // the layout file's place is taken by a folder: it cannot be written
    QDir(job.folder.path()).mkpath(QStringLiteral("Job.TA3"));
    ScriptedPrompts prompts;
    // Close goes on after the save fails: it reports the file, puts the screen colour back and
    // returns false.
    EXPECT_FALSE(c->Close());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("Job.TA3"))) << prompts.texts()[0].toStdString();
    EXPECT_EQ(job.settings.GetScreenColor(), 0x123456) << "restored all the same";
}

TEST(A3Composer, DefinitionAComesFromTheInstallation)
{
    ComposerJob job;
    // Without an installation file the built-in definition is used.
    EXPECT_EQ(A3DefinitionA(job.folder.path()), A3TitleBlock::DefaultDefinitionA());
    job.folder.write(QStringLiteral("Installation.ini"),
                     "[Installation]\nDefinitionA1=(a) 'Lumora' is the program of Acme Timber,\n"
                     "DefinitionA2=as licensed to the User\n");
    const QStringList a = A3DefinitionA(job.folder.path());
    // The first line is kept as written and the second is indented by five spaces, so that it
    // hangs under the text after "(a)".
    EXPECT_EQ(a, (QStringList{QStringLiteral("(a) 'Lumora' is the program of Acme Timber,"),
                              QStringLiteral("     as licensed to the User")}));
    // the composer's sheets carry it
    auto c = job.composer();
    // This composer is made after the file was written, so it has the installed text.
    EXPECT_EQ(c->DefinitionA(), a);
    PlanRecordingCanvas out;
    const QSize size = A3DrawingSize(c->Build().Background);
    // The sheet's background is replayed into a canvas that records texts. Each line must occur
    // exactly once, and the built-in wording must be absent, so the installed definition replaces
    // the default rather than adding to it.
    ReplayA3Drawing(c->Build().Background, out, QRect(QPoint(0, 0), size));
    EXPECT_EQ(out.textsWith(QStringLiteral("program of Acme Timber")).size(), 1);
    EXPECT_EQ(out.textsWith(QStringLiteral("as licensed to the User")).size(), 1);
    EXPECT_TRUE(out.textsWith(QStringLiteral("Lumora suite of programs")).isEmpty());
}

TEST(A3Composer, ACompanyLogoMayBecomeTheDefaultAndLeavesWithItsQuestion)
{
    ComposerJob job;
    const QString logo = job.folder.file(QStringLiteral("logo.png"));
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(logo));
    auto c = job.composer();
    EXPECT_EQ(c->LogoDialogStart(), job.folder.path()) << "no logo yet: the program folder";
    {
        ScriptedPrompts yes({mrYes});
        c->SetCompanyLogo(logo);
        EXPECT_EQ(yes.texts(), QStringList{A3ComposerRules::DefaultLogoQuestion});
    }
    // kept as a name inside the program folder, where the picture is
    EXPECT_EQ(job.settings.GetCompanyLogo(), QStringLiteral("logo.png"));
    EXPECT_EQ(c->Layout().CompanyLogo, QStringLiteral("logo.png"));
    EXPECT_EQ(c->LogoDialogStart(), logo);
    const TA3ScreenGraphic* g = firstOf(*c, CompanyLogo);
    ASSERT_TRUE(g);
    // Settings receive the logo's rectangle when the dialog layout is stored, not when the picture
    // is chosen.
    c->StoreA3DialogLayout();
    EXPECT_EQ(job.settings.GetCompanyLogoRect(), g->DrawRect) << "its place, once stored, is the default too";
    {
        // the same file again asks nothing
        ScriptedPrompts none;
        // The picture is already the default, so there is nothing to ask.
        c->SetCompanyLogo(logo);
        EXPECT_TRUE(none.texts().isEmpty());
    }
    paintSheet(*c);
    c->LeftButtonDown(screenCentre(*c, *firstOf(*c, CompanyLogo)));
    ASSERT_EQ(c->Selected(), firstOf(*c, CompanyLogo)->ScreenSearchID);
    ScriptedPrompts yes({mrYes});
    // The question decides about the default logo; with yes it is cleared from the settings along
    // with the layout's.
    EXPECT_TRUE(c->DeleteSelected());
    EXPECT_EQ(yes.texts(), QStringList{A3ComposerRules::DeleteLogoQuestion});
    EXPECT_TRUE(c->Layout().CompanyLogo.isEmpty());
    EXPECT_TRUE(job.settings.GetCompanyLogo().isEmpty());
    // Deleting empties the names, and the graphic itself leaves the list when the sheet is built
    // again.
    c->Rebuild();
    EXPECT_EQ(firstOf(*c, CompanyLogo), nullptr) << "gone at the next rebuild";
}

TEST(A3Composer, ALogoPickedOutsideTheProgramFolderIsCopiedIntoIt)
{
    ComposerJob job;
    TestFolder elsewhere;
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    ASSERT_TRUE(picture.save(elsewhere.file(QStringLiteral("acme.png"))));
    auto c = job.composer();
    {
        ScriptedPrompts no({mrNo});
        // The answer no concerns the default alone. The picture is still copied and used for this
        // layout.
        c->SetCompanyLogo(elsewhere.file(QStringLiteral("acme.png")));
    }
    EXPECT_EQ(c->Layout().CompanyLogo, QStringLiteral("LOGOS/acme.png"));
    EXPECT_EQ(job.folder.read(QStringLiteral("LOGOS/acme.png")), elsewhere.read(QStringLiteral("acme.png")));
    ASSERT_TRUE(firstOf(*c, CompanyLogo));
    // another picture of the same name does not replace the first
    picture.fill(Qt::darkGreen);
    // The source file now has the same name but other contents, so reusing the earlier copy would
    // show the wrong picture. The second copy gets a number in its name instead.
    ASSERT_TRUE(picture.save(elsewhere.file(QStringLiteral("acme.png"))));
    {
        ScriptedPrompts no({mrNo});
        c->SetCompanyLogo(elsewhere.file(QStringLiteral("acme.png")));
    }
    EXPECT_EQ(c->Layout().CompanyLogo, QStringLiteral("LOGOS/acme (2).png"));
    EXPECT_EQ(job.folder.read(QStringLiteral("LOGOS/acme (2).png")), elsewhere.read(QStringLiteral("acme.png")));
}

TEST(A3Composer, LayoutLogoNamesOutsideTheFoldersAreRefused)
{
    // Declared first so that the picture exists during the whole test. A real image stands there,
    // so a name that leads to it is turned down for where it points and not because the file is
    // absent.
    TestFolder outside;
    QImage planted(80, 40, QImage::Format_RGB32);
    planted.fill(Qt::red);
    ASSERT_TRUE(planted.save(outside.file(QStringLiteral("x.png"))));
    QStringList names;
    {
        // This job serves just to work out the relative way from a job folder to the picture, and
        // it is gone before the loop starts.
        ComposerJob probe;
        const QString up = QDir(probe.folder.path()).relativeFilePath(outside.file(QStringLiteral("x.png")));
        ASSERT_TRUE(up.startsWith(QStringLiteral("../")));
        // Covers the ways a name can leave the folder: an absolute path, steps upwards with either
        // slash, steps hidden behind a leading folder, drive letters with and without a slash, and
        // a network path.
        names = {outside.file(QStringLiteral("x.png")),
                 up,
                 QString(up).replace(u'/', u'\\'),
                 QStringLiteral("sub\\..\\") + QString(up).replace(u'/', u'\\'),
                 QStringLiteral("LOGOS/../") + up,
                 QStringLiteral("..\\..\\x.png"),
                 QStringLiteral("C:\\logos\\x.png"),
                 QStringLiteral("C:x.png"),
                 QStringLiteral("\\\\server\\logos\\x.png")};
    }
    names.append(QStringLiteral("link.png"));   // a link in the job's folder to the planted picture
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ComposerJob job;
        // Every job gets the link, though just the last name uses it. That name looks plain, so it
        // can be told apart only by following the link.
        ASSERT_TRUE(QFile::link(outside.file(QStringLiteral("x.png")), job.folder.file(QStringLiteral("link.png"))));
        // the same relative way out from each job's folder
        job.folder.write(QStringLiteral("Job.TA3"), (QStringLiteral("[1]\r\nCompanyLogo=") + name + "\r\n").toUtf8());
        ScriptedPrompts prompts;
        auto c = job.composer();
        // The layout still loads; the logo alone is left out and a message is shown.
        EXPECT_EQ(firstOf(*c, CompanyLogo), nullptr);
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("The company logo of the layout is not drawn")))
            << prompts.texts()[0].toStdString();
        // A refused logo counts as none, so the file dialog starts in the program folder.
        EXPECT_EQ(c->LogoDialogStart(), job.folder.path());
    }
    // a name inside the job's folder is drawn, unasked
    ComposerJob job;
    ASSERT_TRUE(planted.save(job.folder.file(QStringLiteral("ours.png"))));
    job.folder.write(QStringLiteral("Job.TA3"), "[1]\r\nCompanyLogo=ours.png\r\n");
    ScriptedPrompts prompts;
    auto c = job.composer();
    const TA3ScreenGraphic* g = firstOf(*c, CompanyLogo);
    ASSERT_TRUE(g);
    // The layout holds the bare name, while the graphic carries the full path it was resolved to.
    EXPECT_EQ(g->GraphicName, job.folder.file(QStringLiteral("ours.png")));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(A3Composer, SheetStepsShowThePagedGraphicsOfEachSheet)
{
    ComposerJob job;
    auto c = job.composer();
    EXPECT_FALSE(c->CanPreviousSheet());
    paintSheet(*c);
    const TA3ScreenGraphic* schedule = isolate(*c, Schedule1);
    c->LeftButtonDown(screenCentre(*c, *schedule));
    c->LeftButtonUp(screenCentre(*c, *schedule));
    ASSERT_EQ(c->PopupKind(), 3);
    c->MoveSelectedToSheet(2);
    // The layout records the schedule's page, and the number of sheets rises from 1 to 2 to make
    // room for it.
    EXPECT_EQ(c->Layout().SchedulePageNumber1, 2);
    EXPECT_EQ(c->Layout().NumberOfSheets, 2);
    c->NextSheet();
    EXPECT_EQ(c->Sheet(), 2);
    paintSheet(*c);
    // on sheet 2 only the graphics placed there can be picked
    QList<int> pickable;
    // Painting a sheet makes rectangles for what is shown on it, so their ids tell what a click
    // could reach.
    for (const TselectRect& s : c->SelectRects())
        pickable << s.Id;
    ASSERT_EQ(pickable.size(), 1);
    EXPECT_EQ(c->Graphic(pickable[0])->GraphicType, Schedule1);
    c->NextSheet();
    EXPECT_EQ(c->Sheet(), 3);
    EXPECT_FALSE(c->CanNextSheet());
    paintSheet(*c);
    // Nothing was placed on sheet 3, so the new painting must also have cleared the rectangles of
    // sheet 2.
    EXPECT_TRUE(c->SelectRects().empty());
    c->PreviousSheet();
    c->PreviousSheet();
    EXPECT_EQ(c->Sheet(), 1);
    paintSheet(*c);
    // The rectangles give just ids, so each is looked up to learn the graphic's type.
    for (const TselectRect& s : c->SelectRects())
        EXPECT_NE(c->Graphic(s.Id)->GraphicType, Schedule1) << "the schedule is on sheet 2 now";
}

TEST(A3Composer, PaperOrientationAndPreliminaryRebuildTheSheet)
{
    ComposerJob job;
    auto c = job.composer();
    const QSize a3 = c->PaintSize();
    EXPECT_GT(a3.width(), a3.height()) << "landscape";
    // The first argument is the sheet; the view shows sheet 1, so its paint size turns upright at
    // once.
    c->SetLandscape(1, false);
    EXPECT_FALSE(c->Layout().FirstSheetLandscape);
    EXPECT_LT(c->PaintSize().width(), c->PaintSize().height());
    const double portraitScale = c->ScreenScale();
    c->SetPaperSize(1);
    EXPECT_EQ(c->Layout().PaperSize, 1);
    // The view keeps its 1000 by 800 pixels while the paper doubles each way, so the scale halves:
    // dividing twice by the square root of 2 is dividing by 2. A scale of 0.08 would become 0.04.
    EXPECT_NEAR(c->ScreenScale(), portraitScale / std::sqrt(2.0) / std::sqrt(2.0), portraitScale * 0.01)
        << "A1 is twice A3 each way";
    EXPECT_FALSE(c->Preliminary());
    c->SetPreliminary(true);
    // The flag is kept in the job's client data, not in the page layout.
    EXPECT_TRUE(job.client.GetPreliminary());
    EXPECT_TRUE(c->Preliminary());
}

namespace {

// An office printer queue (whose pages land in a file) beside the printer
// object's PDF file target.
class OfficeAndPdfPrinters final : public TPrinterSystem {
public:
    explicit OfficeAndPdfPrinters(QString queueFile) : m_queueFile(std::move(queueFile)) {}
    std::vector<Entry> enumeratePrinters() override
    {
        // The printer that writes PDF files is listed beside the queue, so the test can choose
        // either by its place in the list.
        return {{QStringLiteral("Office"), QString()}, {PrintToPDFPrinter, QString()}};
    }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return std::make_unique<TDeviceMode>(); }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override
    {
        // Both arguments are ignored: whatever is printed to the queue ends up in one known PDF
        // file that the test can read back.
        return std::make_unique<QPdfWriter>(m_queueFile);
    }

private:
    QString m_queueFile;
};

} // namespace

// Print says what became of the sheet: written to the PDF file the user
// named when the printer object's PDF target took it, sent to the printer
// when a queue did; the PDF named holds the sheet.
TEST(A3Composer, PrintSaysThePdfFileItWroteOrThatThePrinterTookIt)
{
    ComposerJob job;
    auto c = job.composer();
    const QString queued = job.folder.file(QStringLiteral("queue.pdf"));
    // Declared before the printer, whose file chooser holds a reference to it. The space in the
    // name must come through to the file and the message.
    const QString chosen = job.folder.file(QStringLiteral("site plan.pdf"));
    TKELVRAPrinter printer(std::make_unique<OfficeAndPdfPrinters>(queued));
    printer.SetPDFFileChooser([&](const QString&) { return chosen; });
    // The PDF target comes first and again last, after the queue, so a choice left over from the
    // previous print would be noticed.
    const struct {
        const char* name;
        QString device;
        QString message;
        QString file;
    } cases[] = {
        {"PDF target", PrintToPDFPrinter, QStringLiteral("Plan has been written to the PDF file ") + chosen, chosen},
        {"printer queue", QStringLiteral("Office"), QStringLiteral("Plan has been sent to the printer"), queued},
        {"PDF target again", PrintToPDFPrinter, QStringLiteral("Plan has been written to the PDF file ") + chosen,
         chosen},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Both files are removed before each pass, so a page from an earlier print cannot pass for
        // this one.
        QFile::remove(queued);
        QFile::remove(chosen);
        // Printers are chosen by index, so the device's position is looked up by name rather than
        // assumed.
        printer.SetPrinterIndex(int(printer.GetPrinters().indexOf(k.device)));
        ScriptedPrompts prompts;
        ASSERT_TRUE(c->Print(printer));
        EXPECT_EQ(prompts.texts(), QStringList{k.message});
        // the sheet went where the message says, and nowhere else
        const QStringList pages = ScheduleFixture::pdfPages(k.file);
        // One page is expected, because the layout has a single sheet by default.
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages.first().contains(QStringLiteral("Job : "))) << pages.first().toStdString();
        // The other file was removed above, so finding it now would mean that the print also went
        // to the wrong target.
        EXPECT_FALSE(QFileInfo::exists(k.file == chosen ? queued : chosen));
    }
}
