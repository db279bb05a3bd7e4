/*
 * Checks the order-length rules as plain functions on strings and numbers. Spans are held as text
 * in lists: one test takes a selection out of the available spans and counts the groups that can
 * be made, another sends a group through its display line and its stored line and back. The
 * remaining tests cover the question about stock lengths, the price labels and the grid sizes,
 * mostly from tables of inputs and expected results.
 */
#include "takeoff/schedules/OrderLengthRules.h"

#include <gtest/gtest.h>

using namespace OrderLengthRules;

TEST(OrderLengthRules, NumberOfTrialUsesWhatIsLeft)
{
    // a program line of 2.4 by 4: the selection of two 2.4 spans is taken
    QStringList available{"2.4", "2.4", "2.4", "2.4"};
    const QStringList selected{"2.4", "2.4"};
    ASSERT_TRUE(TakeSpans(available, selected));
    EXPECT_EQ(available.size(), 2);
    // The group already taken counts as one and the two spans left make one more, so asking for 3
    // gives 2.
    EXPECT_EQ(GroupsAvailable(available, selected, 1), 1);
    EXPECT_EQ(GroupsAvailable(available, selected, 2), 2);   // all four used
    EXPECT_EQ(GroupsAvailable(available, selected, 3), 2);   // only 2 groups can be processed
    EXPECT_EQ(available.size(), 2);                           // the trial takes nothing
    QStringList short_{"2.4"};
    // The selection needs two spans of 2.4 and the list holds one; a failed take must leave the
    // list whole.
    EXPECT_FALSE(TakeSpans(short_, selected));
    EXPECT_EQ(short_, QStringList{"2.4"});

    QStringList lengths{"3.0", "12.6", "2.4", "2.40", "10.2"};
    SortLengths(lengths);
    // The order is by value, since as text "10.2" would come before "2.4". The equal 2.4 and 2.40
    // stay in the order they came.
    EXPECT_EQ(lengths, QStringList({"2.4", "2.40", "3.0", "10.2", "12.6"}));
}

TEST(OrderLengthRules, GroupLinesReadBack)
{
    struct Case {
        QStringList spans;
        const char* length;
        int number;
        const char* line;
    };
    // A number of 1 drops the "n/" prefix on both sides of the line. The length stays text, so
    // 5.40 keeps its last zero.
    const Case cases[] = {
        {{"2.4", "3.0"}, "5.40", 2, "Group 2/2.4 3.0  into 2/5.40"},
        {{"2.4", "3.0"}, "5.40", 1, "Group 2.4 3.0  into 5.40"},
        {{"1.2", "1.2", "1.2"}, "3.60", 12, "Group 12/1.2 1.2 1.2  into 12/3.60"},
    };
    for (const Case& c : cases) {
        const QString line = GroupDisplayLine(c.spans, QString::fromLatin1(c.length), c.number);
        EXPECT_EQ(line, QString::fromLatin1(c.line));
        QStringList spans;
        QString length;
        int number = 0;
        ASSERT_TRUE(ReadGroupDisplayLine(line, spans, length, number));
        EXPECT_EQ(spans, c.spans);
        EXPECT_EQ(length, QString::fromLatin1(c.length));
        EXPECT_EQ(number, c.number);
        // Built from the values just read, so a loss in either format shows up in the checks
        // below.
        const QString stored = GroupStoredLine(spans, length, number);
        QStringList spans2;
        QString length2;
        int number2 = 0;
        ASSERT_TRUE(ReadGroupStoredLine(stored, spans2, length2, number2));
        EXPECT_EQ(spans2, c.spans);
        EXPECT_EQ(length2, length);
        EXPECT_EQ(number2, c.number);
    }
    // Unlike the display line, the stored line writes the number even when it is 1.
    EXPECT_EQ(GroupStoredLine({"2.4", "3.0"}, "5.40", 1), QStringLiteral("2.4 3.0,5.40,1"));
    QStringList s;
    QString l;
    int n = 0;
    EXPECT_FALSE(ReadGroupDisplayLine(QStringLiteral("2.4 into 5"), s, l, n));
}

TEST(OrderLengthRules, StockQuestionAndCostLabels)
{
    // 2.4 + 3.0 = 5.4 m
    EXPECT_FALSE(NotAStockLength(5.4, 5.4));
    // An excess of 0.3 raises no question, one of 0.6 does.
    EXPECT_FALSE(NotAStockLength(5.4, 5.7));
    EXPECT_TRUE(NotAStockLength(5.4, 6.0));

    struct Case {
        double percentage, sell, unit;
        const char* sellText;
        const char* margin;
    };
    // unit cost 4 over 10 m: cost 40; material total 50
    const Case cases[] = {
        {10, 0, 0, "Markup Cost $55.00", "Margin $15.00"},
        {0, 70, 0, "Markup Cost $70.00", "Margin $30.00"},
        {0, 0, 6, "Markup Cost $60.00", "Margin $20.00"},
        {0, 0, 0, "Markup Cost $50.00", "Margin $10.00"},
    };
    for (const Case& c : cases) {
        // The margin is the selling price less the cost of 40, not less the material total: 10
        // percent on 50 gives 55 and a margin of 15.
        const CostLabels labels = ComputeCostLabels(4, 10, 50, c.percentage, c.sell, c.unit);
        EXPECT_EQ(labels.UnitCost, QStringLiteral("Cost $40.00"));
        EXPECT_EQ(labels.SellCost, QString::fromLatin1(c.sellText));
        EXPECT_EQ(labels.Markup, QString::fromLatin1(c.margin));
    }
    EXPECT_TRUE(PriceOptionsMessage(10, 0, 0).isEmpty());
    EXPECT_TRUE(PriceOptionsMessage(0, 0, 0).isEmpty());
    EXPECT_TRUE(PriceOptionsMessage(10, 0, 4).startsWith("You have entered more than one price increase option."));
}

// The length grids are as tall as their rows of 18 pixels and a line, with
// 3 more, up to 10 rows; longer ones scroll in 194 pixels, wider by the
// scroll bar.
TEST(OrderLengthRules, LengthGridsHaveTheirFixedSizes)
{
    // Four rows give 4 * 19 + 3 = 79. Past 10 rows the first two grids widen by 17 and the
    // replacements grid by 30.
    struct Case {
        int rows;
        GridSize program, joists, replacements;
    };
    const Case cases[] = {
        {0, {146, 22}, {157, 22}, {127, 22}},     // one empty row shows
        {1, {146, 22}, {157, 22}, {127, 22}},
        {4, {146, 79}, {157, 79}, {127, 79}},
        {10, {146, 193}, {157, 193}, {127, 193}},
        {11, {163, 194}, {174, 194}, {157, 194}},
        {40, {163, 194}, {174, 194}, {157, 194}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(ProgramLengthsGridSize(c.rows), c.program);
        EXPECT_EQ(JoistLengthsGridSize(c.rows), c.joists);
        EXPECT_EQ(ReplacementLengthsGridSize(c.rows), c.replacements);
    }
}
