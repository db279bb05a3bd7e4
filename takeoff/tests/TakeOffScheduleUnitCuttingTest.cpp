/*
 * Checks how the pieces of an order item are cut from stock lengths, grouped and sorted. The tests
 * fill items or lists by hand, run a routine and compare the whole result, so the text, order and
 * cost of the lines are all fixed here. Pieces wait in ProgramGeneratedList until cutting moves
 * them into CuttingSchedule and OrderSchedule, while grouped order lengths work on
 * AdoptedListArray. The stock-length tests first write the order lengths into a TestFolder,
 * because CuttingStockLengths is given that folder to look in.
 */
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TRoofData.h"
#include "testsupport/TestFolder.h"

#include "takeoff/tests/OrderTestPrinters.h"

#include <gtest/gtest.h>

using namespace TakeOffScheduleUnit;

namespace {

// Material, grade and size must agree with the section and key that the stock-length tests write.
// The unit cost is per metre, so 3.6 m at the default 5.0 costs 18.00.
TOrderList itemWithLines(QStringList lines, double unitCost = 5.0)
{
    TOrderList item;
    item.MaterialLabel_ = QStringLiteral("190x45");
    item.Material_ = QStringLiteral("Pine");
    item.Grade = QStringLiteral("F7");
    item.MaterialDepth_ = 190;
    item.MaterialWidth = 45;
    item.UnitCost = unitCost;
    item.ProgramGeneratedList = std::move(lines);
    return item;
}

} // namespace

// The result must not depend on the order of pieces or stock. A piece longer than the longest
// stock still gets a line, with the error text in place of a stock length and a cost of 0.00, so
// it is not lost.
TEST(OrderCutting, PiecesArePackedLongestFirstIntoTheShortestStockThatHoldsThem)
{
    // A cutting line holds the pieces, the repeat count, the stock length and the cost. In the
    // first case 2.4 + 2.4 = 4.8 m leaves 1.2 m of the longest stock, too little for the 1.8, so
    // the pattern closes and moves to the 4.8 m stock at 4.8 x 5.00 = 24.00. The 1.8 then goes
    // alone into 3.6 m.
    const struct {
        const char* name;
        QStringList lines;
        QList<int> stock;
        QStringList cutting;
        QStringList order;
    } cases[] = {
        {"two patterns",
         {"1.800,1,9.00,,1.800", "2.400,2,24.00,,2.400"},
         {3600, 4800, 6000},
         {"1.800,1,3.60,18.00", "2.400 2.400,1,4.80,24.00"},
         {"3.60,1,18.00", "4.80,1,24.00"}},
        {"equal patterns are counted",
         {"4.000,3,60.00,,4.000"},
         {6000},
         {"4.000,3,6.00,90.00"},
         {"6.00,3,90.00"}},
        {"pool out of order and stock unsorted",
         {"2.400,2,24.00,,2.400", "1.800,1,9.00,,1.800"},
         {6000, 3600, 4800},
         {"1.800,1,3.60,18.00", "2.400 2.400,1,4.80,24.00"},
         {"3.60,1,18.00", "4.80,1,24.00"}},
        {"a piece fits when it is exactly the rest",
         {"3.600,1,18.00,,3.600", "2.400,1,12.00,,2.400"},
         {6000},
         {"3.600 2.400,1,6.00,30.00"},
         {"6.00,1,30.00"}},
        {"too long for every stock length",
         {"7.200,1,36.00,,7.200"},
         {6000},
         {"7.200,1,Error finding length,0.00"},
         {"Error finding length,1,0.00"}},
        {"many too long",
         {"2.400,1,12.00,,2.400", "7.200,3000000,0.00,,7.200"},
         {6000},
         {"7.200,3000000,Error finding length,0.00", "2.400,1,6.00,30.00"},
         {"Error finding length,3000000,0.00", "6.00,1,30.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOrderList item = itemWithLines(c.lines);
        CutItemFromStock(item, c.stock, false);
        EXPECT_TRUE(item.DisplayCuttingSchedule);
        EXPECT_TRUE(item.ProgramGeneratedList.isEmpty());
        EXPECT_EQ(item.CuttingSchedule, c.cutting);
        EXPECT_EQ(item.OrderSchedule, c.order);
        for (const QString& line : std::as_const(item.CuttingSchedule))
            EXPECT_EQ(IsErrorCuttingLine(line), line.contains(ErrorFindingLength)) << line.toStdString();

        // A fresh item is needed because the first run emptied the pool. With the last argument
        // true the patterns are the same but no order lines are made.
        TOrderList cuttingMode = itemWithLines(c.lines);
        CutItemFromStock(cuttingMode, c.stock, true);
        EXPECT_EQ(cuttingMode.CuttingSchedule, c.cutting);
        EXPECT_TRUE(cuttingMode.OrderSchedule.isEmpty());
    }
}

TEST(OrderCutting, LinealMetreLinesStayAndNoStockLeavesTheItemAlone)
{
    TOrderList item = itemWithLines({"2.400,1,12.00,,2.400", "3.00 lm,-,15.00"});
    CutItemFromStock(item, {4800}, false);
    EXPECT_EQ(item.ProgramGeneratedList, QStringList({"3.00 lm,-,15.00"}));
    EXPECT_EQ(item.CuttingSchedule, QStringList({"2.400,1,4.80,24.00"}));

    // An empty list and a list holding just 0 both count as no stock: the pieces stay in the pool
    // and are not turned into error lines.
    for (const QList<int>& stock : {QList<int>{}, QList<int>{0}}) {
        TOrderList alone = itemWithLines({"2.400,1,12.00,,2.400"});
        const TOrderList before = alone;
        CutItemFromStock(alone, stock, false);
        EXPECT_EQ(alone, before);
    }
}

// The file gives metres in no order, the result is ascending millimetres. An override of 4800
// drops 6000 and 7200, but it has no effect when the client uses maximum stock lengths.
TEST(OrderCutting, StockLengthsComeFromTheOrderLengthsFileCappedByAPositiveOverride)
{
    TestFolder folder;
    folder.write(QStringLiteral("ORDER LENGTHS.DTA"), "[Pine F7]\r\n190x45=6.0 3.6 4.8 7.2\r\n");
    TOrderList item = itemWithLines({});
    const struct {
        bool useMaximum;
        int overrideMax;
        QList<int> stock;
    } cases[] = {
        {true, 4800, {3600, 4800, 6000, 7200}},
        {false, 4800, {3600, 4800}},
        {false, 0, {3600, 4800, 6000, 7200}},    // 0 is no override
        {false, -100, {3600, 4800, 6000, 7200}},
    };
    for (const auto& c : cases) {
        TLumoraClientdata client;
        client.PutUseMaximumStockLengths(c.useMaximum);
        client.PutOverrideMaximumStockLength(c.overrideMax);
        EXPECT_EQ(CuttingStockLengths(mct_Australia, folder.path(), item, client), c.stock) << c.overrideMax;
    }
}

// A group line holds the pieces, the order length and the number of groups. Each complete group
// swaps its pieces for one order length; an incomplete one returns what it took, so no piece goes
// missing.
TEST(OrderCutting, GroupedLengthsCutCompleteGroupsAndReviseTheWorkingCopy)
{
    TOrderList item = itemWithLines({}, 10.0);
    AddOrderScheuleArray(item.AdoptedListArray, QStringLiteral("1.80"), QString(), 2, 36.0);
    AddOrderScheuleArray(item.AdoptedListArray, QStringLiteral("2.40"), QString(), 4, 96.0);
    AddOrderScheuleArray(item.AdoptedListArray, QStringLiteral("3.00"), QString(), 1, 30.0);
    QStringList grouped{QStringLiteral("2.4 1.8,4.2,4"), QStringLiteral("5.0,6.0,2"), QStringLiteral("3.0,3.0,0")};
    ApplyGroupedOrderLengths(item, grouped);
    // Two groups of 2.4 and 1.8; the third gives its 2.4 back and stops.
    EXPECT_EQ(grouped, QStringList({"2.4 1.8,4.2,3", "3.0,3.0,0"}));
    // Taking from a record gives it the group's text, 2.4, while its stock length stays 2.40. Of 4
    // pieces 2 remain, at 2 x 2.4 x 10.00 = 48.00. The used-up 1.80 is gone, and two new 4.2 m
    // lengths cost 84.00.
    EXPECT_EQ(item.AdoptedListArray,
              (TOrderScheduleArray{{QStringLiteral("2.4"), QStringLiteral("2.40"), 2, 48.0},
                                   {QStringLiteral("3.00"), QStringLiteral("3.00"), 1, 30.0},
                                   {QStringLiteral("4.2"), QStringLiteral("4.2"), 2, 84.0}}));
}

TEST(OrderCutting, LinesGroupByLengthAndSortWithLinealMetresLast)
{
    QStringList lines{"3.60,1,18.00,L1,3.60", "2.0 lm,-,4.00", "2.40,2,24.00,,2.40", "3.60,2,36.00,L2,3.60",
                      "1.5 lm,-,3.00"};
    // Equal lengths add up in the place of the first, 1 + 2 pieces and 18.00 + 36.00, and the
    // differing L1 and L2 give way to a blank. Lineal metres add up as metres.
    GroupLikeLengths(lines);
    EXPECT_EQ(lines, QStringList({"3.60,3,54.00,,3.60", "3.50 lm,-,7.00", "2.40,2,24.00,,2.40"}));
    PutListIntoAccendingOrder(lines);
    EXPECT_EQ(lines, QStringList({"2.40,2,24.00,,2.40", "3.60,3,54.00,,3.60", "3.50 lm,-,7.00"}));

    // Records follow other rules than text lines: those with a dash for a length are not joined
    // even when equal, and they sort to the front.
    TOrderScheduleArray records{{"4.80", "4.80", 1, 5.0}, {"2.40", "2.40", 1, 2.0}, {"4.80", "4.80", 2, 10.0},
                                {"-", "", 1, 1.0}, {"-", "", 1, 1.0}};
    GroupLikeLengths(records);
    PutListIntoAccendingOrder(records);
    EXPECT_EQ(records, (TOrderScheduleArray{{"-", "", 1, 1.0}, {"-", "", 1, 1.0}, {"2.40", "2.40", 1, 2.0},
                                            {"4.80", "4.80", 3, 15.0}}));

    QStringList pool{"2.40,2,24.00,,2.40", "1.80,1,9.00,,1.80"};
    // Taking one of two pieces lowers the count and leaves three fields with the cost text as it
    // was. Taking the last piece removes the line, and an index past the end changes nothing.
    RemoveLengthFromList(pool, 0);
    RemoveLengthFromList(pool, 1);
    RemoveLengthFromList(pool, 5);
    EXPECT_EQ(pool, QStringList({"2.40,1,24.00"}));
}

TEST(OrderCutting, BlockingFromAStockLength)
{
    // The cuts form one set: 0.5 + 0.6 = 1.1 m goes once into 1.2 m and leaves 0.1 m. An empty
    // text or a set longer than the stock gives one length without offcut, and a set of zero
    // length gives no sets and the whole length as offcut.
    const struct {
        const char* cuts;
        double stock;
        int number;
        double offcut;
    } cases[] = {{"0.5", 6.0, 12, 0.0}, {"0.5 0.6", 1.2, 1, 0.1}, {"", 6.0, 1, 0.0},
                 {"0.45", 1.0, 2, 0.1}, {"0.7 0.6", 1.2, 1, 0.0}, {"0", 6.0, 0, 6.0}};
    for (const auto& c : cases) {
        int number = -1;
        double offcut = -1.0;
        DetermineBlockingCutting(QString::fromLatin1(c.cuts), number, offcut, c.stock);
        EXPECT_EQ(number, c.number) << c.cuts;
        EXPECT_NEAR(offcut, c.offcut, 1e-9) << c.cuts;
    }
}

TEST(OrderCutting, RoofGroupedLengthsApplyToTheItemAndStayAsTheyWere)
{
    TRoofData roof;
    roof.AddOverRideOrderLengthPtr(QStringLiteral("190x45 H3 Treated"));
    ASSERT_TRUE(roof.SetOverRideOrderLengthPtr(QStringLiteral("190x45 H3 Treated"), false));
    const QStringList grouped{QStringLiteral("3.0 3.0,6.0,2"), QStringLiteral("9.9,9.9,1")};
    // This call names no material, so the entry has to be picked by SetOverRideOrderLengthPtr
    // beforehand.
    roof.PutGroupedOrderLength(grouped);
    TOrderList item = itemWithLines({}, 10.0);
    AddOrderScheuleArray(item.AdoptedListArray, QStringLiteral("3.00"), QString(), 5, 150.0);
    DoRoofDataGroupedOrderLengths(item, roof, QStringLiteral("190x45 H3 Treated"));
    EXPECT_EQ(item.AdoptedListArray,
              (TOrderScheduleArray{{QStringLiteral("3.0"), QStringLiteral("3.00"), 1, 30.0},
                                   {QStringLiteral("6.0"), QStringLiteral("6.0"), 2, 120.0}}));
    ASSERT_TRUE(roof.SetOverRideOrderLengthPtr(QStringLiteral("190x45 H3 Treated"), false));
    EXPECT_EQ(*roof.GetGroupedOrderLength(), grouped);
    // Another material has no grouped lengths: the item stays.
    const TOrderList before = item;
    DoRoofDataGroupedOrderLengths(item, roof, QStringLiteral("190x45"));
    EXPECT_EQ(item, before);
}

// With no lengths listed for the size, the result is a single length: the longest that can be
// ordered, 7.8 m, or a positive override when maximum lengths are not in use.
TEST(OrderCutting, WithoutListedStockTheLongestOrderLengthIsCappedByAPositiveOverrideOnly)
{
    TestFolder folder;
    // Minimum 1.8 m, steps of 0.3 m to 6.0 m and 0.6 m to 7.2 m, then 7.8 m.
    KelvraComp_LumoraTimberSize::WriteOrderLengthStr(mct_Australia, folder.path(), QStringLiteral("Pine"),
                                                     QStringLiteral("F7"), QStringLiteral("190x45"),
                                                     QStringLiteral("1.8,0.3,6.0,0.6,7.2,7.8"), false, 0);
    const TOrderList item = itemWithLines({});
    const struct {
        bool useMaximum;
        int overrideMax;
        QList<int> stock;
    } cases[] = {{true, 4800, {7800}}, {false, 4800, {4800}}, {false, 0, {7800}}, {false, -5, {7800}}};
    for (const auto& c : cases) {
        TLumoraClientdata client;
        client.PutUseMaximumStockLengths(c.useMaximum);
        client.PutOverrideMaximumStockLength(c.overrideMax);
        EXPECT_EQ(CuttingStockLengths(mct_Australia, folder.path(), item, client), c.stock) << c.overrideMax;
    }
}

TEST(OrderCutting, LargeCountsAreCutAsRepeatsOfOnePattern)
{
    // Costs follow from the repeat count: 500000 x 4.80 x 5.00 = 12000000.00. A million 1.8 m
    // pieces make 333333 threes and leave one over. The threes are 5.4 m long and come from 6.0 m,
    // the next stock length above that.
    const struct {
        const char* name;
        QStringList lines;
        QStringList cutting;
    } cases[] = {
        // 6000 mm holds one 4.0 m piece at a time, cut from 4.2 m.
        {"one length", {"4.000,2000000,0.00,,4.000"}, {"4.000,2000000,4.20,42000000.00"}},
        // Two 2.4 m a length until they run out, then three 1.8 m, and the
        // last 1.8 m alone from 3.6 m.
        {"two lengths",
         {"1.800,1000000,0.00,,1.800", "2.400,1000000,0.00,,2.400"},
         {"1.800,1,3.60,18.00", "2.400 2.400,500000,4.80,12000000.00", "1.800 1.800 1.800,333333,6.00,9999990.00"}},
        // The odd 2.4 m takes two 1.8 m with it; the last 1.8 m goes alone.
        {"odd count",
         {"1.800,3,0.00,,1.800", "2.400,3,0.00,,2.400"},
         {"1.800,1,3.60,18.00", "2.400 2.400,1,4.80,24.00", "2.400 1.800 1.800,1,6.00,30.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOrderList item = itemWithLines(c.lines);
        CutItemFromStock(item, {3600, 4200, 4800, 6000}, true);
        EXPECT_EQ(item.CuttingSchedule, c.cutting);
    }
}
