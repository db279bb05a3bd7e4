/*
 * Exercises the two small pickers that pop up over the plan, the list of snap candidates and the
 * wall type list, without sending real mouse events. The snap list reports hovers and the pick
 * through the two callbacks given to its constructor, so the test collects both and compares them;
 * the wall picker is driven by emitting its list's click signal. The application object has to
 * exist before either widget is built.
 */
#include "takeoff/editor/TSelectWallDlg.h"
#include "takeoff/editor/TSnapToAssitantDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/TestFolder.h"

#include <QListWidget>

#include <gtest/gtest.h>

TEST(TSnapToAssitantDlg, HoverHighlightsOncePerItemAndAClickPicksAndCloses)
{
    ensureGuiApp();
    // The callbacks capture these lists by reference, so they are declared before the dialog and
    // outlive it.
    QList<int> highlighted;
    QList<TakeoffSnapAssistant::TSnapCandidate> picked;
    // Each text holds comma-separated fields. In "Post,7,3000,4500,300,200,1" the mark is 7, the
    // plan point 3000,4500 and the screen point 300,200, as checked after the click.
    TSnapToAssitantDlg list({QStringLiteral("Wall end,101,0,0,10,20,1"), QStringLiteral("Skin end,101,0,270,10,0,1"),
                             QStringLiteral("Post,7,3000,4500,300,200,1")},
                            [&](int mark) { highlighted.append(mark); },
                            [&](const TakeoffSnapAssistant::TSnapCandidate& c) { picked.append(c); });
    list.showAt(QPoint(50, 50), QSize(1000, 800));
    ASSERT_EQ(list.list()->count(), 3);
    EXPECT_EQ(list.list()->item(2)->text(), QStringLiteral("     Post     "));
    // Pointer positions are given as multiples of the row height, so the test does not depend on
    // the font.
    const int h = list.itemHeight();
    // With row height h the five positions fall on rows 0, 0, 1, 2 and 0, whose marks are 101,
    // 101, 101, 7 and 101. The callback runs only when the mark changes, which leaves 101, 7, 101.
    list.pointerAt(1);
    list.pointerAt(h - 1);
    list.pointerAt(h + 1);   // the second candidate belongs to the same wall
    list.pointerAt(2 * h + 1);
    list.pointerAt(-4);      // above the list: the first candidate
    EXPECT_EQ(highlighted, QList<int>({101, 7, 101}));

    list.clickAt(2 * h + 2);
    // Checked with ASSERT because first() below needs an element.
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().Mark, 7);
    EXPECT_EQ(picked.first().PlanPoint, QPoint(3000, 4500));
    EXPECT_EQ(picked.first().ScreenPoint, QPoint(300, 200));
    EXPECT_FALSE(list.isVisible());
}

TEST(TSelectWallDlg, NoWallTypesOfTheKindShowsNothing)
{
    ensureGuiApp();
    TestFolder folder;
    // The file does list a type, BV, but not one of the kind asked for with false, so the call
    // returns an empty name instead of opening a picker that waits for a click.
    folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n");
    EXPECT_EQ(ShowSelectWallDlg(nullptr, folder.path(), folder.path(), folder.path(), false, QPoint(10, 10)),
              QString());
    TSelectWallDlg picker({QStringLiteral("BV"), QStringLiteral("Brick")}, QPoint(10, 10));
    EXPECT_EQ(picker.height(), 35);
    // Emitting the signal stands in for a click on the second row, so the picker need not be
    // shown; the row's text becomes the wall name and the dialog is accepted.
    emit picker.list()->itemClicked(picker.list()->item(1));
    EXPECT_EQ(picker.wallName(), QStringLiteral("Brick"));
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}
