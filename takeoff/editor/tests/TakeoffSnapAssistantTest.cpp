/*
 * Checks the snap assistant's candidate parsing, list geometry and hover tracking on plain values,
 * without opening a window.
 */
#include "takeoff/editor/TakeoffSnapAssistant.h"

#include <gtest/gtest.h>

using namespace TakeoffSnapAssistant;

TEST(TakeoffSnapAssistant, CandidateFieldsAndRowText)
{
    const TSnapCandidate c = ParseCandidate(QStringLiteral("Post,12,1500,-300,220,410,2"));
    EXPECT_EQ(c.Description, QStringLiteral("Post"));
    EXPECT_EQ(c.Mark, 12);
    EXPECT_EQ(c.PlanPoint, QPoint(1500, -300));
    EXPECT_EQ(c.ScreenPoint, QPoint(220, 410));
    EXPECT_EQ(c.Floor, 2);
    EXPECT_EQ(DisplayText(c), QStringLiteral("     Post     "));
}

TEST(TakeoffSnapAssistant, RowsItemHeightAndPlacement)
{
    // The height is one and a half times the font height, with halves going to the even number: 11
    // gives 16.5 and so 16.
    EXPECT_EQ(ItemHeight(-11), 16);
    EXPECT_EQ(ItemHeight(-9), 14);   // 13.5 to the even neighbour

    struct Case { int y; std::optional<int> row; };
    // With rows 16 high, y = 47 is the last pixel of row 2; a y outside the three rows falls back
    // to row 0.
    const Case cases[] = {{-5, 0}, {0, 0}, {15, 0}, {16, 1}, {47, 2}, {48, 0}, {500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(RowAt(c.y, 16, 3), c.row);
    }
    EXPECT_EQ(RowAt(10, 16, 0), std::nullopt);

    const QSize list(120, 48);
    EXPECT_EQ(Placement(QPoint(100, 100), list, QSize(1000, 800)).topLeft(), QPoint(100, 100));
    // 900 + 120 would pass 1000, so the list flips to the other side of the point, 10 away: 900 -
    // 120 - 10 = 770 and 760 - 48 - 10 = 702.
    EXPECT_EQ(Placement(QPoint(900, 760), list, QSize(1000, 800)).topLeft(), QPoint(770, 702));
}

TEST(TakeoffSnapAssistant, OneRedrawPerItemEntered)
{
    HoverTracker hover;
    EXPECT_TRUE(hover.Enter(12));
    EXPECT_FALSE(hover.Enter(12));   // another candidate of the same item
    EXPECT_TRUE(hover.Enter(7));
    hover.Reset();
    EXPECT_TRUE(hover.Enter(7));
}
