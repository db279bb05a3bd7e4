/*
 * Checks how the member schedule becomes the list of materials to order: which entries share an
 * item, how items sort, how brackets and nails are boxed, how lineal metres are rounded and how
 * costs and increases reach the items. SetOrderScheduleList is the full path, taking a schedule
 * and filling the orders and the tally of loose nails; other tests call single routines on items
 * made by hand. Settings supplies the folder and the two settings objects for a run. The cost run
 * behind GetOverAllCost stays installed between calls, so the test that sets one puts the previous
 * one back.
 */
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TKodrelCodes.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include "takeoff/tests/OrderTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TakeOffScheduleUnit;

namespace {

// A timber entry of the member schedule with one supply line per length.
TSchedulePointer timberEntry(const QString& size, int floor, QList<std::pair<QString, int>> lines,
                             double unitCost = 5.0)
{
    // The entry gets no description. Its size text may carry a leading count such as 2/, but the
    // depth and width stay 190 and 45 whatever the size says, so tests that look at sorting by
    // size set their own.
    TSchedulePointer e = AddSchedulePointer_(floor, 1, 0);
    e.Mark = QStringLiteral("B1");
    e.SizeStr = size;
    e.Material = QStringLiteral("Pine");
    e.Grade = QStringLiteral("F7");
    e.Depth = 190;
    e.Width = 45;
    e.IsTimber = true;
    e.UnitCost_ = unitCost;
    for (const auto& [length, count] : lines) {
        AddNewSupplyList(e.NewSupplyList);
        // The reference is taken anew for each line because the next append may move the list's
        // storage.
        TSupplyListRecord& s = e.NewSupplyList.last();
        s.SupplyLength = length;
        s.StockLength_ = length;
        s.Count = count;
        // Cost is length x count x rate, for example 3.60 x 2 x 5.00 = 36.00.
        s.Cost = KelvraCompString::Str_to_Real(length) * count * unitCost;
    }
    return e;
}

TOrderList bracketItem(const QString& name, int number, double unitCost)
{
    TOrderList item;
    item.MaterialLabel_ = name;
    item.IsBracket = true;
    item.UnitCost = unitCost;
    item.KodrelProductCode = QStringLiteral("HB-CODE");
    // Brackets have no length, so the line starts with an empty field, followed by the count and
    // the cost.
    item.ProgramGeneratedList = {QStringLiteral(",%1,%2").arg(number).arg(Round2(number * unitCost))};
    return item;
}

// Members are built in the order declared, so folder has to stand before system, which takes its
// path. Cutting and bracket boxing start switched off, which leaves plain length lines in the
// orders; a test for either has to switch it on.
struct Settings {
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    Settings()
    {
        system.PutDetermineCuttingSchedule(false);
        system.PutBracketsAsBoxes(false);
    }
};

} // namespace

TEST(OrderList, LabelsDropALeadingCountOfOneToFour)
{
    // A count is dropped when it is followed by a slash and lies from 1 to 4. A 0 or a 6 stays
    // part of the label, and so does a number without a slash.
    const struct {
        const char* size;
        const char* label;
    } cases[] = {{"2/190x45", "190x45"}, {"4/90x45", "90x45"}, {"1/240x45", "240x45"}, {"6/190x45", "6/190x45"},
                 {"0/190x45", "0/190x45"}, {"190x45", "190x45"}, {"2", "2"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderLabel(QString::fromLatin1(c.size)), QString::fromLatin1(c.label)) << c.size;
}

// The leading count does not separate items, so 2/190x45 joins 190x45, while 6/190x45 keeps its
// own label and item. The sawn entry has the same label but must stay apart, since the flag
// belongs to the whole item.
TEST(OrderList, EntriesOfOneLabelTreatmentAndSawFlagJoinOneItem)
{
    Settings s;
    QList<TSchedulePointer> schedule;
    schedule << timberEntry(QStringLiteral("2/190x45"), 1, {{QStringLiteral("3.60"), 2}})
             << timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("4.80"), 1}})
             << timberEntry(QStringLiteral("6/190x45"), 1, {{QStringLiteral("2.40"), 1}});
    TSchedulePointer sawn = timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("5.40"), 1}});
    sawn.ItemToBeCutBySaw = true;
    schedule << sawn;
    TSchedulePointer unsized = timberEntry(QStringLiteral("90x45"), 1, {{QStringLiteral("1.20"), 1}});
    // An entry whose size has not passed must not be ordered, which is why three items and not
    // four are expected.
    unsized.SizeOK = false;
    schedule << unsized;
    const QList<TSchedulePointer> before = schedule;

    QList<TOrderList> orders;
    TNewNumNails nails;
    SetOrderScheduleList(orders, s.folder.path(), nullptr, s.client, s.system, schedule, 1, 1, nails, false, false,
                         true, nullptr);
    EXPECT_EQ(schedule, before);
    ASSERT_EQ(orders.size(), 3);
    // Equal in every sort key, so the items keep the order they were made in.
    EXPECT_EQ(orders.at(0).MaterialLabel_, "190x45");
    EXPECT_FALSE(orders.at(0).IsItemToBeCutBySaw);
    // The lines of both joined entries follow one another in schedule order. A line holds length,
    // count, cost, a blank field and the stock length, and the adopted array repeats it as a
    // record.
    EXPECT_EQ(orders.at(0).ProgramGeneratedList,
              QStringList({QStringLiteral("3.60,2,36.00,,3.60"), QStringLiteral("4.80,1,24.00,,4.80")}));
    ASSERT_EQ(orders.at(0).AdoptedListArray.size(), 2);
    EXPECT_EQ(orders.at(0).AdoptedListArray.at(1),
              (TOrderScheduleRecord{QStringLiteral("4.80"), QStringLiteral("4.80"), 1, 24.0}));
    EXPECT_EQ(orders.at(1).MaterialLabel_, "6/190x45");
    EXPECT_EQ(orders.at(2).MaterialLabel_, "190x45");
    EXPECT_TRUE(orders.at(2).IsItemToBeCutBySaw);
    DisposeOrderList(orders);
    EXPECT_TRUE(orders.isEmpty());
}

TEST(OrderList, WithTwoFloorsOnlyTheLevelsEntriesAreOrdered)
{
    Settings s;
    QList<TSchedulePointer> schedule;
    schedule << timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("3.60"), 1}})
             << timberEntry(QStringLiteral("240x45"), 2, {{QStringLiteral("4.20"), 1}});
    // The level asked for is 2 in both rounds. With a floor count of 1 the level is not looked at
    // and both entries are ordered; with 2 the entry of level 1 drops out.
    for (int floors : {1, 2}) {
        QList<TOrderList> orders;
        TNewNumNails nails;
        SetOrderScheduleList(orders, s.folder.path(), nullptr, s.client, s.system, schedule, 2, floors, nails, false,
                             false, true, nullptr);
        QStringList labels;
        for (const TOrderList& o : orders)
            labels << o.MaterialLabel_;
        EXPECT_EQ(labels, floors == 1 ? QStringList({"190x45", "240x45"}) : QStringList({"240x45"})) << floors;
    }
}

TEST(OrderList, TimberSortsByMaterialGradeSizeAndTreatmentOthersKeepTheirOrder)
{
    // The label spells out the sort keys, so the expected order can be read directly: H or U for
    // treated or untreated, followed by the treatment class.
    auto timber = [](const char* material, const char* grade, int depth, int width, bool treated, int cls) {
        TOrderList o;
        o.ISTimber_ = true;
        o.Material_ = QString::fromLatin1(material);
        o.Grade = QString::fromLatin1(grade);
        o.MaterialDepth_ = depth;
        o.MaterialWidth = width;
        o.LOSPTreated = treated;
        o.TreatmentClass = cls;
        o.MaterialLabel_ = QStringLiteral("%1 %2 %3x%4 %5%6").arg(material, grade).arg(depth).arg(width)
                               .arg(treated ? "H" : "U").arg(cls);
        return o;
    };
    TOrderList nails;
    nails.MaterialLabel_ = QStringLiteral("nails");
    TOrderList sheet;
    sheet.MaterialLabel_ = QStringLiteral("sheet");
    QList<TOrderList> list{nails,
                           timber("Pine", "F7", 190, 45, true, 1),
                           timber("Pine", "F7", 190, 45, true, 0),
                           sheet,
                           timber("Pine", "F7", 190, 45, true, 2),
                           timber("Pine", "F7", 190, 45, false, 1),
                           timber("Pine", "F5", 240, 45, false, 0),
                           timber("Pine", "F7", 140, 45, false, 0),
                           timber("Ash", "F7", 190, 35, false, 0),
                           timber("Pine", "F7", 140, 35, false, 0)};
    SortOrderList(list);
    QStringList labels;
    for (const TOrderList& o : list)
        labels << o.MaterialLabel_;
    // Grade outranks size, so the F5 240x45 comes before the F7 140x35, and depth outranks width.
    // Within one size the untreated item leads, then treated class 2, then 0 and 1. H1 stood
    // before H0 in the input, so that pair is really sorted. Items that are not timber follow in
    // their input order.
    EXPECT_EQ(labels, QStringList({"Ash F7 190x35 U0", "Pine F5 240x45 U0", "Pine F7 140x35 U0", "Pine F7 140x45 U0",
                                   "Pine F7 190x45 U1", "Pine F7 190x45 H2", "Pine F7 190x45 H0",
                                   "Pine F7 190x45 H1", "nails", "sheet"}));
}

TEST(OrderList, BracketsMakeBoxesAndLooseBracketsThatCostABoxBecomeOne)
{
    // The loose rest turns into one more box when it costs at least as much as a box. For 25
    // brackets at 9.00, two boxes leave 5 loose for 45.00, more than 40.00, so a third box is
    // taken; at 5.00 they cost 25.00 and stay. A box price of 0 means no price is known, and the
    // rest is left loose.
    const struct {
        int number;
        double unit;
        double perBoxCost;
        QStringList lines;   // label: lines of the items left, in order
    } cases[] = {
        {25, 5.0, 40.0, {"Box of HB (10 per box):,2,80.00", "HB:,5,25.00"}},
        {25, 9.0, 40.0, {"Box of HB (10 per box):,3,120.00"}},
        {20, 5.0, 40.0, {"Box of HB (10 per box):,2,80.00"}},
        {5, 9.0, 40.0, {"Box of HB (10 per box):,1,40.00"}},
        {5, 5.0, 40.0, {"HB:,5,25.00"}},
        {25, 9.0, 0.0, {"Box of HB (10 per box):,2,0.00", "HB:,5,45.00"}},
    };
    for (const auto& c : cases) {
        QList<TOrderList> list{bracketItem(QStringLiteral("HB"), c.number, c.unit)};
        // The item at index 0 is split in place: the boxes go in front and the loose brackets keep
        // their item behind them. With nothing loose that item disappears, and with no full box it
        // stays alone. The box inherits the product code.
        BoxBrackets(list, 0, 10, c.perBoxCost);
        QStringList lines;
        for (const TOrderList& o : list) {
            lines << o.MaterialLabel_ + u':' + o.ProgramGeneratedList.join(u'|');
            EXPECT_EQ(o.IsBoxOfBrackets, o.MaterialLabel_.startsWith(QStringLiteral("Box")));
            EXPECT_EQ(o.IsBracket, !o.IsBoxOfBrackets);
            EXPECT_EQ(o.KodrelProductCode, "HB-CODE");
            if (o.IsBoxOfBrackets) {
                EXPECT_EQ(o.BracketName, "HB");
                EXPECT_EQ(o.UnitCost, c.perBoxCost);
            }
        }
        EXPECT_EQ(lines, c.lines) << c.number << " at " << c.unit;
    }
}

TEST(OrderList, LinealMetresRoundUpToThreeDecimetresInWholeCentimetres)
{
    // Values already on a step, such as 0.9, 2.1 and 12.6, must not move up. They have no exact
    // binary form, so a ceiling taken in metres could land a step too high. The smallest excess
    // counts: 12.61 becomes 12.9, and 0.01 a full 0.3.
    const struct {
        double in;
        double out;
    } cases[] = {{2.75, 3.0}, {0.9, 0.9}, {2.1, 2.1}, {0.01, 0.3}, {3.0, 3.0}, {12.6, 12.6}, {12.61, 12.9}, {0.0, 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundUpLinealMetres(c.in), c.out) << c.in;

    TOrderList random;
    random.MaterialLabel_ = QStringLiteral("90x45 random lengths");
    random.UnitCost = 4.0;
    random.ProgramGeneratedList = {QStringLiteral("2.75 lm,-,11.00"), QStringLiteral("3.60,2,28.80,,3.60")};
    // The rounded metres are priced again, 3.00 x 4.00 = 12.00. The line with a real length is
    // left as it is, because rounding applies to the lines marked lm.
    SetLinealMetreLines(random, QString(), 0.0);
    EXPECT_EQ(random.ProgramGeneratedList, QStringList({"3.00 lm,-,12.00", "3.60,2,28.80,,3.60"}));

    // Without a unit cost the line keeps its cost.
    random.UnitCost = 0.0;
    random.ProgramGeneratedList = {QStringLiteral("0.90 lm,-,7.00")};
    SetLinealMetreLines(random, QString(), 0.0);
    EXPECT_EQ(random.ProgramGeneratedList, QStringList({"0.90 lm,-,7.00"}));
}

TEST(OrderList, BlockingTakesTheStockLengthOfLeastWaste)
{
    // Waste is pieces x length less the metres needed. For 5.4 m, three of 2.4 waste 1.8 m and
    // three of 1.8 waste nothing, whatever the order of the list. Zero or unreadable entries are
    // passed over, and when nothing usable remains the result is false.
    const struct {
        double metres;
        const char* stock;
        bool found;
        double length;
        int number;
    } cases[] = {
        {5.4, "1.8 2.4", true, 1.8, 3},   // waste 0 against 1.8
        {5.4, "2.4 1.8", true, 1.8, 3},
        {4.8, "2.4 4.8", true, 2.4, 2},   // equal waste: the earlier one
        {1.0, "6.0", true, 6.0, 1},
        {1.0, "", false, 0.0, 0},
        {1.0, "0 x", false, 0.0, 0},
    };
    for (const auto& c : cases) {
        double length = 0.0;
        int number = 0;
        EXPECT_EQ(ChooseBlockingStockLength(c.metres, QString::fromLatin1(c.stock), length, number), c.found)
            << c.stock;
        if (c.found) {
            EXPECT_DOUBLE_EQ(length, c.length) << c.stock;
            EXPECT_EQ(number, c.number) << c.stock;
        }
    }
    TOrderList blocking;
    blocking.MaterialLabel_ = QStringLiteral("90x45 for blocking");
    blocking.ProgramGeneratedList = {QStringLiteral("5.40 lm,-,0.00")};
    // For blocking the metres turn into whole stock lengths, and the rate passed in becomes the
    // item's unit cost.
    SetLinealMetreLines(blocking, QStringLiteral("1.8 2.4"), 2.5);
    EXPECT_EQ(blocking.UnitCost, 2.5);
    EXPECT_EQ(blocking.ProgramGeneratedList, QStringList({"1.8,3,13.50"}));   // 3 x 1.8 x 2.50
    // No stock lengths: the metres stay.
    blocking.ProgramGeneratedList = {QStringLiteral("5.40 lm,-,9.00")};
    // The cost stays 9.00 although the unit cost is 2.5 by now, which would give 13.50. Without
    // stock lengths the line is left untouched, not priced again.
    SetLinealMetreLines(blocking, QString(), 2.5);
    EXPECT_EQ(blocking.ProgramGeneratedList, QStringList({"5.40 lm,-,9.00"}));
}

TEST(OrderList, NailsGoIntoBoxesAndTheRestBelowTheMinimumStaysLoose)
{
    // The largest box that can be filled is taken first, and a rest that reaches the minimum goes
    // into the smallest box that holds it. So 1080 fills two boxes of 500, and the 80 left go into
    // one of 100. From 540, one box leaves 40, which is below 50 and stays loose. Box numbers are
    // given by index into perBox, not by size.
    const struct {
        int number;
        int minimum;
        QList<int> perBox;
        QList<std::pair<int, int>> boxes;   // index, count
        int loose;
    } cases[] = {
        {630, 50, {100, 500}, {{1, 2}}, 0},           // 130 left fits only the larger box
        {540, 50, {100, 500}, {{1, 1}}, 40},
        {1080, 50, {100, 500}, {{1, 2}, {0, 1}}, 0},
        {60, 50, {100, 500}, {{0, 1}}, 0},
        {30, 50, {100, 500}, {}, 30},
        {600, 0, {0, 500}, {{1, 2}}, 0},              // a box holding nothing is never taken
        {600, 0, {0, 0}, {}, 600},
        {0, 0, {100}, {}, 0},
        {600, 300, {250}, {{0, 2}}, 100},               // the minimum stops the boxing early
        {2000000000, 0, {250}, {{0, 8000000}}, 0},
    };
    for (const auto& c : cases) {
        // The start value of -1 is not a possible rest, so it shows that the output is written
        // even when no nails are given.
        int loose = -1;
        const QList<NailBoxCount> boxes = BoxNails(c.number, c.minimum, c.perBox, loose);
        QList<std::pair<int, int>> got;
        for (const NailBoxCount& b : boxes)
            got.append({b.BoxIndex, b.Boxes});
        EXPECT_EQ(got, c.boxes) << c.number;
        EXPECT_EQ(loose, c.loose) << c.number;
    }
}

TEST(OrderList, NailTallyAddsByExactTextAndIgnoresBlankNames)
{
    // Names are compared with case, so x and X make two entries. The code of the first call stays:
    // adding 5 under X raises the count to 15 but leaves the code empty. A name made up of spaces
    // adds no entry.
    TNewNumNails list;
    IncNumNailsInSchedule(list, QStringLiteral("3.15x35"), QString(), 10);
    IncNumNailsInSchedule(list, QStringLiteral("3.15x35"), QStringLiteral("X"), 5);
    IncNumNailsInSchedule(list, QStringLiteral("3.15X35"), QStringLiteral("Y"), 1);
    IncNumNailsInSchedule(list, QStringLiteral("   "), QString(), 7);
    EXPECT_EQ(list, (TNewNumNails{{"3.15x35", 15, ""}, {"3.15X35", 1, "Y"}}));
}

TEST(OrderList, ListRoutinesInsertAfterAnItemAndFreeOneOrAll)
{
    QList<TOrderList> list;
    // With true the new item goes behind the given index, with false to the end. On an empty list
    // the index does not matter, and 7, past the end, also appends. The returned reference is used
    // at once, because the next insertion may move the items.
    AddOrderList(true, 0, list).MaterialLabel_ = QStringLiteral("a");   // empty list: becomes the start
    AddOrderList(false, 0, list).MaterialLabel_ = QStringLiteral("c");
    AddOrderList(true, 0, list).MaterialLabel_ = QStringLiteral("b");
    AddOrderList(true, 7, list).MaterialLabel_ = QStringLiteral("d");
    QStringList labels;
    for (const TOrderList& o : list)
        labels << o.MaterialLabel_;
    EXPECT_EQ(labels, QStringList({"a", "b", "c", "d"}));
    EXPECT_FALSE(FindYardOrderList(list));
    // This one is true as soon as one item is not supplied by the yard, so both searches can
    // succeed on the same list.
    EXPECT_TRUE(FindVantreesOrderList(list));
    list[1].SuppliedByYard = true;
    EXPECT_TRUE(FindYardOrderList(list));
    DisposeOrderList(list, 1);
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(1).MaterialLabel_, "c");
    DisposeOrderList(list);
    EXPECT_TRUE(list.isEmpty());

    // A blank stock length takes over the length itself, and a given one is kept. If both are
    // blank the record is still added.
    TOrderScheduleArray records;
    AddOrderScheuleArray(records, QStringLiteral("3.60"), QString(), 2, 10.0);
    AddOrderScheuleArray(records, QString(), QString(), 3, 4.0);
    AddOrderScheuleArray(records, QStringLiteral("2.40"), QStringLiteral("4.80"), 1, 1.0);
    EXPECT_EQ(records.at(0).StockLength, "3.60");
    EXPECT_EQ(records.at(1).StockLength, "");
    EXPECT_EQ(records.at(2).StockLength, "4.80");
}

// Building an order works on copies of what it reads. The job's group lines must survive the
// cutting, which uses up the counts of its working list, and the product code table is looked up
// but not written back.
TEST(OrderList, BuildingChangesNeitherTheJobsGroupedLengthsNorTheProductCodeFile)
{
    Settings s;
    TKodrelCodes table;
    TKodrelRecord product;
    product.Product = QStringLiteral("PINE190");
    product.Barcode = QStringLiteral("9300000000017");
    table.records().append(product);
    ASSERT_TRUE(table.WriteFile(s.folder.file(TKodrelCodes::FileName)));
    // The raw bytes are kept, so a rewrite of the file with the same records in another form would
    // also be noticed.
    const QByteArray codes = s.folder.read(TKodrelCodes::FileName);

    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.AddOverRideOrderLengthPtr(1, QStringLiteral("190x45"));
    ASSERT_TRUE(job.SetOverRideOrderLengthPtr(1, QStringLiteral("190x45"), false));
    const QStringList grouped{QStringLiteral("2.4 1.8,4.2,4"), QStringLiteral("3.0,6.0,1")};
    job.PutGroupedOrderLength(grouped);

    TSchedulePointer e = timberEntry(QStringLiteral("190x45"), 1,
                                     {{QStringLiteral("2.40"), 3}, {QStringLiteral("1.80"), 2}});
    // The product code is the key through which the order item gets its bar code from the table.
    e.KodrelProductCode = QStringLiteral("PINE190");
    QList<TOrderList> orders;
    TNewNumNails nails;
    SetOrderScheduleList(orders, s.folder.path(), &job, s.client, s.system, {e}, 1, 1, nails, false, false, true,
                         nullptr);
    ASSERT_EQ(orders.size(), 1);
    // Two 4.2 m lengths cut 2.4 and 1.8 each; the last 2.4 was taken for a
    // third group and given back as a length of its own.
    EXPECT_EQ(orders.at(0).AdoptedListArray,
              (TOrderScheduleArray{{QStringLiteral("2.4"), QStringLiteral("2.4"), 1, 12.0},
                                   {QStringLiteral("4.2"), QStringLiteral("4.2"), 2, 42.0}}));
    EXPECT_EQ(orders.at(0).KodrelBarCode_, "9300000000017");

    // The entry is picked again before the read, so the check does not depend on which one the run
    // left current.
    ASSERT_TRUE(job.SetOverRideOrderLengthPtr(1, QStringLiteral("190x45"), false));
    ASSERT_NE(job.GetGroupedOrderLength(), nullptr);
    EXPECT_EQ(*job.GetGroupedOrderLength(), grouped);
    EXPECT_EQ(s.folder.read(TKodrelCodes::FileName), codes);
}

TEST(OrderList, BracketsOfTheCatalogueGiveBoxesOfBracketsAndOfTheirNails)
{
    Settings s;
    // The catalogue has to be in the folder before the run. If the fixture cannot be opened an
    // empty file is written, and the comparison of the items below then fails.
    s.folder.write(QStringLiteral("CONNECT DATA.SYS"), [] {
        QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/connect_two.sys"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    QDir(s.folder.path()).mkpath(QStringLiteral("COST PROFILES/BRACKET COSTS"));
    // The profile gives a price for the single bracket, one for its box and one for the nail box.
    // The names have to equal the labels of the items for the price to be found.
    s.folder.write(QStringLiteral("COST PROFILES/BRACKET COSTS/DEFAULT.DTA"),
                   "[Cost]\r\nJH 45=1\r\n1.0 kg Box of 3.75x40 nails=7.5\r\n[Cost Per Box]\r\nJH 45=40\r\n");
    s.system.PutBracketsAsBoxes(true);

    // 120 hangers "JH 45" (50 per box) fixed by option 2: six 3.75x40 nails each.
    TSchedulePointer hangers = AddSchedulePointer_(1, 0, 0);
    hangers.Mark = QStringLiteral("JH");
    hangers.SizeStr = QStringLiteral("JH 45");
    hangers.UnitCost_ = 1.0;
    hangers.BracketFixingDetail_ = 2;
    AddNewSupplyList(hangers.NewSupplyList);
    hangers.NewSupplyList.last().Count = 100;
    hangers.NewSupplyList.last().Cost = 100.0;
    // The second entry has the same bracket, so both must join before boxing: 100 + 20 makes 120,
    // that is two boxes of 50 and 20 loose ones at 20.00, less than a box at 40.00.
    TSchedulePointer more = hangers;
    more.NewSupplyList.last().Count = 20;
    more.NewSupplyList.last().Cost = 20.0;

    ScriptedPrompts prompts;
    QList<TOrderList> orders;
    // The leftover entry shows that the tally is cleared at the start of a run and does not grow
    // from run to run.
    TNewNumNails nails{{QStringLiteral("stale"), 1, QString()}};
    SetOrderScheduleList(orders, s.folder.path(), nullptr, s.client, s.system, {hangers, more}, 1, 1, nails, false,
                         false, true, nullptr);
    QStringList items;
    for (const TOrderList& o : orders)
        items << o.MaterialLabel_ + u':' + o.ProgramGeneratedList.join(u'|');
    // 720 nails: two boxes of 250, and the 220 left fit only a box of 250.
    EXPECT_EQ(items, QStringList({"Box of JH 45 (50 per box):,2,80.00", "JH 45:,20,20.00",
                                  "1.0 kg Box of 3.75x40 nails:,3,22.50"}));
    EXPECT_TRUE(orders.at(0).IsBoxOfBrackets);
    EXPECT_TRUE(orders.at(1).IsBracket);
    EXPECT_TRUE(orders.at(2).IsBoxOfNails_);
    EXPECT_TRUE(nails.isEmpty());
    EXPECT_TRUE(prompts.asked().isEmpty());

    // Nails the job leaves out stay loose in the nail list.
    s.client.PutNailAndScrewList_({QStringLiteral("3.75x40 nails")});
    // The index refers to the list of names stored on the line before. An excluded nail is neither
    // boxed nor ordered, so the item count falls to two and the full 120 x 6 = 720 nails stay in
    // the tally.
    s.client.PutIncludeNaleAndScrew(0, false);
    orders.clear();
    SetOrderScheduleList(orders, s.folder.path(), nullptr, s.client, s.system, {hangers, more}, 1, 1, nails, false,
                         false, true, nullptr);
    EXPECT_EQ(orders.size(), 2);
    EXPECT_EQ(nails, (TNewNumNails{{QStringLiteral("3.75x40 nails"), 720, QString()}}));
}

TEST(OrderList, SteelToTimberShareFollowsThePiecesAndTakesAllWithoutPieces)
{
    // The steel share is cost x steel pieces / pieces, so 100.00 with 1 of 4 gives 25.00. With no
    // pieces the division has no meaning and the whole cost goes to steel. The two shares must add
    // up to the cost in each case.
    const struct {
        double cost;
        int steel;
        int pieces;
        double toSteel;
        double toMaterial;
    } cases[] = {{100.0, 1, 4, 25.0, 75.0}, {100.0, 0, 4, 0.0, 100.0}, {100.0, 2, 0, 100.0, 0.0},
                 {90.0, 3, 3, 90.0, 0.0}};
    for (const auto& c : cases) {
        double toSteel = -1.0, toMaterial = -1.0;
        SplitSteelToTimberCost(c.cost, c.steel, c.pieces, toSteel, toMaterial);
        EXPECT_DOUBLE_EQ(toSteel, c.toSteel) << c.steel << "/" << c.pieces;
        EXPECT_DOUBLE_EQ(toMaterial, c.toMaterial) << c.steel << "/" << c.pieces;
        EXPECT_DOUBLE_EQ(toSteel + toMaterial, c.cost);
    }
}

namespace {
// Holds a copy of the list last handed to the cost run, so the test can look at it after
// GetOverAllCost has returned.
QList<TOrderList> s_costedLevel;
// Stands in for the real cost run by adding up the adopted lines, which makes the expected totals
// easy to work out by hand.
double sumOfLines(KXCanvas*, QList<TOrderList>& OrderList, const QString&, TTakeoffData&, TLumoraClientdata&,
                  TLumoraSystemData&, int)
{
    s_costedLevel = OrderList;
    double total = 0.0;
    for (const TOrderList& o : OrderList)
        for (const TOrderScheduleRecord& r : o.AdoptedListArray)
            total += r.Cost;
    return total;
}
} // namespace

TEST(OrderList, OverallCostComesFromTheInstalledCostRunOrIsUnknown)
{
    Settings s;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutStartMemberSchedule({timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("3.60"), 10}}),
                                timberEntry(QStringLiteral("240x45"), 2, {{QStringLiteral("2.40"), 5}})});
    const QList<TSchedulePointer> before = job.GetStartMemberSchedule();
    TTakeoffSystemdata takeoffSettings;
    // Without a cost run the result is not a number. A 0.0 could be mistaken for a job that costs
    // nothing.
    EXPECT_TRUE(std::isnan(GetOverAllCost(s.folder.path(), job, takeoffSettings, s.client, s.system, 1, nullptr)));

    // The setter hands back the run it replaces. It is put back at the end, because the setting
    // would otherwise carry over into tests that run later.
    const OrderScheduleCostRun previous = SetOrderScheduleCostRun(&sumOfLines);
    // 3.6 m x 10 at 5.00 a metre on level 1, 2.4 m x 5 on level 2.
    EXPECT_DOUBLE_EQ(GetOverAllCost(s.folder.path(), job, takeoffSettings, s.client, s.system, 1, nullptr), 180.0);
    // The job has two floors, so a run for level 1 must hand over that level's item alone.
    ASSERT_EQ(s_costedLevel.size(), 1);
    EXPECT_EQ(s_costedLevel.first().MaterialLabel_, "190x45");
    EXPECT_DOUBLE_EQ(GetOverAllCost(s.folder.path(), job, takeoffSettings, s.client, s.system, 2, nullptr), 60.0);
    SetOrderScheduleCostRun(previous);
    EXPECT_EQ(job.GetStartMemberSchedule(), before);
}

TEST(OrderList, CostIncreasesOfTheJobAndOfTheHeaderReachTheirItems)
{
    Settings s;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    // The sawn 190x45 is supplied by the yard at 12.5 % more; the other
    // entry of that label is not cut by saw and keeps no job increase.
    job.PutOrderScheduleCostIncrease(QStringLiteral("190x45"), QString(), 1, 12.5, 3.0, 4.0, true, true);
    TSchedulePointer sawn = timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("3.60"), 1}});
    sawn.ItemToBeCutBySaw = true;
    TSchedulePointer plain = timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("4.80"), 1}});
    // Clearing the grade is what keeps this entry out of the timber items, although it is made by
    // the same helper.
    TSchedulePointer sheet = timberEntry(QStringLiteral("Floor sheet"), 1, {{QStringLiteral("2.40"), 1}});
    sheet.Grade.clear();
    QList<TOrderList> orders;
    TNewNumNails nails;
    // The job's increase is found by label and saw flag together, so of the two 190x45 items the
    // sawn one gets the 12.5 %, the two override costs and the yard flag.
    SetOrderScheduleList(orders, s.folder.path(), &job, s.client, s.system, {sawn, plain, sheet}, 1, 1, nails, false,
                         false, true, nullptr);
    ASSERT_EQ(orders.size(), 3);
    EXPECT_TRUE(orders.at(0).IsItemToBeCutBySaw);
    EXPECT_EQ(orders.at(0).PercentageIncrease, 12.5);
    EXPECT_EQ(orders.at(0).OverRideCost, 3.0);
    EXPECT_EQ(orders.at(0).OverRideUnitCost, 4.0);
    EXPECT_TRUE(orders.at(0).SuppliedByYard);
    EXPECT_EQ(orders.at(1).PercentageIncrease, 0.0);
    EXPECT_FALSE(orders.at(1).SuppliedByYard);
    // The flag is set on items without an increase too, so it tells that markups have been dealt
    // with, not that there is one.
    for (const TOrderList& o : orders)
        EXPECT_TRUE(o.MarkupSet);

    // The header's timber increase goes to every timber item; the overall
    // increase to every item.
    for (const auto& [timber, overall] : {std::pair{7.0, 0.0}, std::pair{7.0, 2.0}}) {
        // Increases replace one another and are not added: 7 takes the place of the job's 12.5 on
        // the sawn item, and an overall 2 then takes the place of the 7. An overall increase of 0
        // counts as not given.
        s.client.PutTimberCostIncrease(timber);
        s.client.PutOverAllCostIncrease(overall);
        orders.clear();
        SetOrderScheduleList(orders, s.folder.path(), &job, s.client, s.system, {sawn, plain, sheet}, 1, 1, nails,
                             false, false, true, nullptr);
        ASSERT_EQ(orders.size(), 3);
        EXPECT_EQ(orders.at(0).PercentageIncrease, overall != 0.0 ? overall : timber);
        EXPECT_EQ(orders.at(1).PercentageIncrease, overall != 0.0 ? overall : timber);
        EXPECT_EQ(orders.at(2).PercentageIncrease, overall);   // no grade: not timber
    }
}

TEST(OrderList, TheLevelsWallPiersAndHiddenAdditionalItemsAreOrderedToo)
{
    Settings s;
    // The additional items are saved below under this same folder and name, which is how the run
    // finds them.
    s.system.PutLastFileName(s.folder.path(), QStringLiteral("JOB1"));
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.GetSubFloorData().addPier(1, QPoint(0, 0), true, QStringLiteral("E,B1"));
    job.GetSubFloorData().addPier(1, QPoint(5000, 0), true, QStringLiteral("E,B1"));
    // The third pier differs in its flag and is not counted, so two piers are ordered.
    job.GetSubFloorData().addPier(1, QPoint(9000, 0), false, QStringLiteral("E,B1"));
    TVantreeAdditionalData additional;
    additional.AddPointer(QStringLiteral("Joist glue"), QString(), QStringLiteral("GLUE1"), 4, 1, 12.5, 0.0, false,
                          false);
    // The last argument says that the item is shown on the schedule. Such an item reaches the
    // order through its schedule entry, so taking it from the file as well would order it twice.
    additional.AddPointer(QStringLiteral("Shown already"), QString(), QString(), 1, 1, 1.0, 0.0, false, true);
    additional.AddSteelBeamPackingTimberItems(QStringLiteral("Packing 90x45"), QString(), QString(), 2, 1, 3.0, 2.4,
                                              false, false);
    ASSERT_TRUE(additional.Save(s.folder.path(), QStringLiteral("JOB1")));

    QList<TOrderList> orders;
    TNewNumNails nails;
    SetOrderScheduleList(orders, s.folder.path(), &job, s.client, s.system,
                         {timberEntry(QStringLiteral("190x45"), 1, {{QStringLiteral("3.60"), 1}})}, 1, 1, nails,
                         false, false, true, nullptr);
    QStringList items;
    for (const TOrderList& o : orders)
        items << o.MaterialLabel_ + u':' + o.ProgramGeneratedList.join(u'|') + (o.IsAdditional_ ? " +" : "");
    // The entry of the schedule comes first, then the piers, then the additional items, marked
    // here with a plus. Glue is priced per piece, 4 x 12.50, and packing per metre, 2 x 3.00 x
    // 2.40 = 14.40.
    EXPECT_EQ(items, QStringList({"190x45:3.60,1,18.00,,3.60", "Permagal Piers:,2,0.00,,", "Joist glue:,4,50.00,, +",
                                  "Packing 90x45:2.40,2,14.40,,2.40 +"}));
    EXPECT_TRUE(orders.at(3).IsSteelPackingItem);

    // A schedule whose first entry has no mark, size or description gets
    // no extra entries.
    TSchedulePointer blank = timberEntry(QString(), 1, {{QStringLiteral("3.60"), 1}});
    // The helper sets a mark, so it has to be cleared; the size is passed in empty and no
    // description was set. The one order expected is that of the entry itself, although the piers
    // and the saved items are still there.
    blank.Mark.clear();
    orders.clear();
    SetOrderScheduleList(orders, s.folder.path(), &job, s.client, s.system, {blank}, 1, 1, nails, false, false, true,
                         nullptr);
    EXPECT_EQ(orders.size(), 1);
}
