#include "drawing/forms/KXEditFormBoxRules.h"

#include "drawing/kit/KXScene2d.h"

#include <gtest/gtest.h>

namespace {

void expectNear(const TKXPoint2& a, const TKXPoint2& b, double tol = 1e-4)
{
    EXPECT_NEAR(a.X, b.X, tol);
    EXPECT_NEAR(a.Y, b.Y, tol);
}

TKXEditFormRect* addRect(KXEditFormBoxRules& box, double x, double y, double w, double h)
{
    auto* r = new TKXEditFormRect;
    r->SetRect(x, y, w, h);
    r->UpdateHandles();
    box.ActiveLayer()->AddChild(r);
    return r;
}

void click(KXEditFormBoxRules& box, TKXPoint2 p, TShiftState shift = 0)
{
    box.DoMouseDown(KXMouseButton::Left, shift, p);
    box.DoMouseUp(KXMouseButton::Left, shift, p);
}

void drag(KXEditFormBoxRules& box, TKXPoint2 from, TKXPoint2 to, TShiftState shift = 0)
{
    box.DoMouseDown(KXMouseButton::Left, shift, from);
    box.DoMouseMove(shift, to);
    box.DoMouseUp(KXMouseButton::Left, shift, to);
}

} // namespace

TEST(KXEditFormBoxRules, ViewTransformAndControlSizeFollowDpiZoomAndMargins)
{
    KXEditFormBoxRules box;
    box.SetScreenDpi(72, 72);
    TKXPoint2 corner{-box.PageMarginLeft, -box.PageMarginTop};
    double x = corner.X, y = corner.Y;
    box.PageToScreenTransform().TransformPoint(x, y);
    EXPECT_NEAR(x, 72 / 2.54, 1e-3);
    EXPECT_NEAR(y, 72 / 2.54, 1e-3);
    EXPECT_EQ(box.controlSize(), QSize(qRound(595.2756 + 2 * 28.3465), qRound(841.8898 + 2 * 28.3465)));
    box.SetZoom(2);
    box.SetScreenDpi(96, 144);
    x = 10, y = 10;
    box.PageToScreenTransform().TransformPoint(x, y);
    EXPECT_NEAR(x, (10 + 14.4 + 72 / 2.54) * 2 * 96 / 72, 1e-2);
    EXPECT_NEAR(y, (10 + 54 + 72 / 2.54) * 2 * 144 / 72, 1e-2);
    TKXPoint2 back{x, y};
    box.TransformScreenToPage(back);
    expectNear(back, {10, 10}, 1e-3);
    expectNear(box.GetPageLeftTopBorder(), {14.4 - 72 / 2.54 / 2, 54 - 72 / 2.54 / 2});
    EXPECT_THROW(box.SetScreenDpi(0, 96), KXAssertionError);
}

TEST(KXEditFormBoxRules, SnapsHalvesToEvenAndLeavesAZeroSpacedAxis)
{
    KXEditFormBoxRules box;
    struct Case { TKXPoint2 grid; TKXPoint2 in; TKXPoint2 out; };
    const Case cases[] = {
        {{10, 10}, {15, 25}, {20, 20}},
        {{10, 10}, {14.9, 25.1}, {10, 30}},
        {{10, 10}, {-15, 5}, {-20, 0}},
        {{0, 10}, {14.9, 25.1}, {14.9, 30}},
        {{5, 0}, {7.5, 3.3}, {10, 3.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.X);
        box.GridSize = c.grid;
        TKXPoint2 out;
        box.SnapToGrid(out, c.in);
        expectNear(out, c.out, 1e-9);
        box.SnapToGridEnabled = false;
        box.Snap(out, c.in);
        expectNear(out, c.in, 1e-9);
        box.SnapToGridEnabled = true;
        box.Snap(out, c.in);
        expectNear(out, c.out, 1e-9);
    }
}

TEST(KXEditFormBoxRules, PressesPickHandlesByManhattanDistanceAndItemsBySquaredDistance)
{
    struct Case { const char* what; TKXPoint2 press; bool handle; bool selected; };
    // a rectangle at (100, 100), 50 x 50: its TL handle at (100, 100)
    const Case cases[] = {
        {"3 right, 2 below a handle", {103, 102}, true, true},
        {"4 right, 2 below: the edge is picked", {104, 102}, false, true},
        {"exactly on the handle: item picking", {100, 100}, false, true},
        {"2 points from an edge", {112, 102}, false, true},
        {"2.5 points from an edge", {112, 102.5}, false, false},
        {"deep inside", {125, 125}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXEditFormBoxRules box;
        TKXEditFormRect* r = addRect(box, 100, 100, 50, 50);
        box.DoMouseDown(KXMouseButton::Left, 0, c.press);
        EXPECT_EQ(box.SelectMode().SelectedHandle == r->HandleTL, c.handle);
        EXPECT_EQ(box.IsItemSelected(r), c.selected);
        box.DoMouseUp(KXMouseButton::Left, 0, c.press);
    }
}

TEST(KXEditFormBoxRules, DragsStayInsideTheWorkingArea)
{
    KXEditFormBoxRules box;
    const double W = box.workingWidth();
    TKXEditFormRect* r = addRect(box, W - 50, 100, 50, 50); // right edge on the right margin
    box.DoMouseDown(KXMouseButton::Left, 0, {W - 40, 101});  // by its top edge
    box.DoMouseMove(0, {W - 50, 101});                        // accepted: 10 left
    expectNear(r->originOnPage(), {W - 60, 100});
    box.DoMouseMove(0, {W - 30, 101});                        // past the margin: refused
    expectNear(r->originOnPage(), {W - 60, 100});
    box.DoMouseUp(KXMouseButton::Left, 0, {W - 30, 101});

    struct Case { TKXRect before, after; bool ok; };
    const Case cases[] = {
        {{10, 10, 10, 10}, {-1, 10, 10, 10}, false},
        {{-5, 10, 10, 10}, {-4, 10, 10, 10}, true},  // partly out, coming closer
        {{-5, 10, 10, 10}, {-5, 10, 10, 10}, false},
        {{10, 10, 10, 10}, {90, 90, 10, 10}, true},  // max exactly on the bounds
        {{95, 10, 10, 10}, {94, 10, 10, 10}, true},
        {{10, 95, 10, 10}, {10, 96, 10, 10}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKXEditFormSelectMode::ValidateCurrentMove1(c.before, c.after, 100, 100), c.ok) << c.after.X;
}

TEST(KXEditFormBoxRules, PlacingCreatesTheModesClassesAndEndsUnselected)
{
    struct Case { TKXEditFormBoxMode mode; const char* cls; };
    const Case cases[] = {{TKXEditFormBoxMode_Line, "TKXEditFormLine"}, {TKXEditFormBoxMode_Text, "TKXEditFormField"},
                          {TKXEditFormBoxMode_Rect, "TKXEditFormRect"}, {TKXEditFormBoxMode_Image, "TKXEditFormImage"},
                          {TKXEditFormBoxMode_Table, "TKXEditFormReportTable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        KXEditFormBoxRules box;
        int changes = 0;
        box.OnModeChange = [&] { ++changes; };
        box.SetMode(c.mode);
        EXPECT_EQ(box.GetMode(), c.mode);
        drag(box, {20, 30}, {60, 80});
        ASSERT_EQ(box.ActiveLayer()->GetChildCount(), 1);
        TKXEditFormItem* item = box.ActiveLayer()->GetChild(0);
        EXPECT_EQ(item->className(), QString::fromLatin1(c.cls));
        EXPECT_EQ(box.GetMode(), TKXEditFormBoxMode_Select);
        EXPECT_EQ(box.GetSelectedItemCount(), 0);
        EXPECT_EQ(changes, 2);
        expectNear(item->originOnPage(), {20, 30});
    }
    KXEditFormBoxRules box;
    box.SetMode(TKXEditFormBoxMode_Table);
    click(box, {20, 30});
    auto* table = static_cast<TKXEditFormReportTable*>(box.ActiveLayer()->GetChild(0));
    EXPECT_EQ(table->cellText(0, 0), QStringList{QStringLiteral("[ No data source has been attached ]")});
    EXPECT_THROW(box.SetMode(TKXEditFormBoxMode_None), KXAssertionError);

    // a release outside the working area ends the placement all the same
    box.SetMode(TKXEditFormBoxMode_Rect);
    box.DoMouseDown(KXMouseButton::Left, 0, {20, 30});
    box.DoMouseMove(0, {-30, -40});
    box.DoMouseUp(KXMouseButton::Left, 0, {-30, -40});
    EXPECT_EQ(box.GetMode(), TKXEditFormBoxMode_Select);
    EXPECT_FALSE(box.PlaceMode().placing());
    // a press in the margin band is not passed on, its drag is
    TKXEditFormRect* r = addRect(box, 100, 100, 50, 50);
    click(box, {125, 101});
    box.DoMouseDown(KXMouseButton::Left, 0, {-5, -5});
    EXPECT_TRUE(box.IsItemSelected(r));
    box.DoMouseMove(0, {130, 101});
    box.DoMouseUp(KXMouseButton::Left, 0, {130, 101});
}

TEST(KXEditFormBoxRules, GroupingAndUngroupingKeepPlacesOnThePage)
{
    KXEditFormBoxRules box;
    TKXEditFormRect* a = addRect(box, 10, 10, 20, 20);
    TKXEditFormRect* b = addRect(box, 100, 10, 20, 20);
    TKXEditFormRect* c = addRect(box, 10, 100, 20, 20);
    box.AddSelectedItem(a);
    box.GroupSelected(); // one item: nothing
    EXPECT_EQ(box.ActiveLayer()->GetChildCount(), 3);
    click(box, {20, 11});
    click(box, {110, 11}, ssShift);
    click(box, {20, 101}, ssShift);
    ASSERT_EQ(box.GetSelectedItemCount(), 3);
    box.GroupSelected();
    ASSERT_EQ(box.ActiveLayer()->GetChildCount(), 1);
    auto* group = dynamic_cast<TKXEditFormGroup*>(box.GetSelectedItem(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetChildCount(), 3);
    // the group is dragged by its children's edges
    drag(box, {20, 11}, {25, 16});
    expectNear(b->originOnPage(), {105, 15});
    box.UngroupSelected();
    EXPECT_EQ(box.GetSelectedItemCount(), 3);
    EXPECT_EQ(box.ActiveLayer()->GetChildCount(), 3);
    expectNear(a->originOnPage(), {15, 15});
    expectNear(b->originOnPage(), {105, 15});
    expectNear(c->originOnPage(), {15, 105});
    expectNear(b->HandleBR->WorldPos, {125, 35});
    EXPECT_TRUE(box.GetModified());
    box.DeleteSelectedItems();
    EXPECT_EQ(box.ActiveLayer()->GetChildCount(), 0);
    EXPECT_EQ(box.GetSelectedItemCount(), 0);
}

TEST(KXEditFormBoxRules, DoubleClickOpensThePropertySheetWithoutADrag)
{
    KXEditFormBoxRules box;
    TKXEditFormRect* r = addRect(box, 10, 10, 20, 20);
    int shown = 0;
    box.OnShowPropertySheet = [&](bool) { ++shown; };
    click(box, {20, 11});
    box.DoMouseDown(KXMouseButton::Left, ssDouble, {20, 11});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(box.LeftButtonDown);
    box.DoMouseMove(0, {60, 60});
    expectNear(r->originOnPage(), {10, 10});
    EXPECT_EQ(KXEditFormBoxRules::PaperSizeIndex({"Letter", "A4", "A4"}, "A4"), 2);
    EXPECT_EQ(KXEditFormBoxRules::PaperSizeIndex({"Letter"}, "a4"), -1);
}
