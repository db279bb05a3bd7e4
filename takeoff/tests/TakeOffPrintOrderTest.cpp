/*
 * Checks the order schedule from single rows up to whole printouts: quantities, costs and their
 * sums, column layout, the totals under the table, CSV lines and the cutting schedule. Small
 * builders make order items, and Row prints one item through the same three steps each time: set
 * the widths, reset the column bottoms, print the marks. The OrderSchedule fixture holds a job, a
 * client header and a list, and sends them to a recording canvas, a PDF, a printer, a DXF drawing
 * or a CSV file. Drawing writes the worked-out costs back into the list items, so many checks read
 * the list after the call. Finished files are read back with outside tools, and a test skips that
 * part when the tool gives nothing.
 */
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"

#include "core/files/AtomicSave.h"
#include "core/maths/RealToInt.h"
#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "core/text/WinAnsi.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;
using namespace ScheduleFixture;

namespace {

// One supply line of an item. The supply length is text because it may be empty, in metres, or
// carry its own unit as in "12.5 lm".
TOrderScheduleRecord adopted(const QString& supply, int number, const QString& stock = QString(), double cost = 0.0)
{
    // The record's own order is supply, stock, number, cost, which is not the order of the
    // parameters above.
    return TOrderScheduleRecord{supply, stock, number, cost};
}

TOrderList timber(const QString& label, double unitCost, TOrderScheduleArray records)
{
    TOrderList item;
    item.MaterialLabel_ = label;
    // The code comes from the first three letters of the label, so "MGP10 90x45" gives P-MGP and
    // "Blocking, 90x45" gives P-Blo. The CSV tests expect these codes.
    item.FinalKodrelProductCode = QStringLiteral("P-") + label.left(3);
    item.ISTimber_ = true;
    item.UnitCost = unitCost;
    item.AdoptedListArray = std::move(records);
    return item;
}

// Three boxes of 75mm nails at 12.00 a box.
TOrderList boxOfNails()
{
    TOrderList nails;
    // The ~ in a label is printed as a space, giving "Nails 75mm".
    nails.MaterialLabel_ = QStringLiteral("Nails~75mm");
    nails.FinalKodrelProductCode = QStringLiteral("N75");
    nails.IsBoxOfNails_ = true;
    nails.UnitCost = 12.0;
    nails.AdoptedListArray = {adopted(QString(), 3)};
    return nails;
}

// One item printed alone in its columns with costs shown.
struct Row {
    PlanRecordingCanvas canvas;
    OrderScheduleColumns columns;
    OrderScheduleSums sums;

    // Prints the item as soon as the Row is built. The item is taken by reference because printing
    // stores its total cost and length in it, and the tests read them there afterwards.
    explicit Row(TOrderList& item, OrderRowOptions o = costs())
    {
        // The list holds a copy that serves just to measure the widths; the item printed at the
        // end is the caller's own.
        QList<TOrderList> list = {item};
        bool markup = false;
        bool saw = false;
        SetupOrderScheduleWidths(canvas, list, columns, 20, o.ShowCost, o.ShowUnitCost, o.ShowCuttingLengths,
                                 o.ShowBarCodes, o.ShowBuyCost, o.ShowMarkupCost, o.BlockingLengths, markup, saw);
        // The width setup finds out whether there is markup or saw cutting in the list, and the
        // row printing has to be told the same, so the results are carried over before the print
        // call.
        o.AnyMarkup = markup;
        o.AnySaw = saw;
        // The rows start from the columns' bottom, so this has to come between the width setup and
        // the printing.
        ReSetOrderScheduleBottomY(columns, 100);
        PrintOrderScheduleMarks(mct_Australia, canvas, item, o, columns, sums, QString(), nullptr);
    }
    static OrderRowOptions costs()
    {
        OrderRowOptions o;
        o.ShowCost = true;
        o.ShowUnitCost = true;
        o.ShowBuyCost = true;
        return o;
    }
    // The texts printed in a column, top to bottom.
    QStringList in(const PrintLocRec& column) const
    {
        // A text belongs to a column when its x is exactly the column's left edge. Columns laid
        // out at the same x cannot be told apart this way.
        QStringList out;
        for (const auto& t : canvas.texts)
            if (t.x == column.TopX && !t.text.isEmpty())
                out.append(t.text);
        return out;
    }
};

} // namespace

TEST(OrderScheduleRows, LengthsCostsAndTexts)
{
    ensureGuiApp();
    // The first case is 3.6 x 10 + 2.4 x 5 = 48 m at 5.00, so 240.00. A supply given in lm is
    // already a total: 12.5 at 4.00 is 50.00 and needs no total length line. With a stock length,
    // that one is printed and charged: 4.2 x 2 x 10.00 = 84.00, not 4.15 x 2 x 10.00.
    const struct {
        const char* name;
        TOrderList item;
        double cost;
        QStringList supply;
        QStringList costColumn;
        bool totalLength;
    } cases[] = {
        {"3.6 x 10 and 2.4 x 5 at 5", timber("MGP10 90x45", 5.0, {adopted("3.6", 10), adopted("2.4", 5)}), 240.0,
         {"3.6", "2.4", "48.00 lm"}, {"$240.00"}, true},
        {"12.5 lm at 4", timber("Blocking 90x45", 4.0, {adopted("12.5 lm", 1)}), 50.0, {"12.5 lm"}, {"$50.00"},
         false},
        {"0.45 is mm", timber("Stud 90x45", 2.0, {adopted("0.45", 4)}), 3.6, {"450 mm", "1.80 lm"}, {"$3.60"},
         true},
        {"stock length printed", timber("LVL 240x45", 10.0, {adopted("4.15", 2, "4.2")}), 84.0,
         {"4.2", "8.40 lm"}, {"$84.00"}, true},
    };
    // Takes a copy of the case, since the table is const and printing writes into the item.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        Row row(c.item);
        EXPECT_NEAR(c.item.MaterialTotalCost_, c.cost, 1e-9);
        EXPECT_EQ(row.in(row.columns.SupplyLength), c.supply);
        EXPECT_EQ(row.in(row.columns.Cost), c.costColumn);
        EXPECT_EQ(row.in(row.columns.Description).contains(QStringLiteral("Total Length")), c.totalLength);
        EXPECT_NEAR(row.sums.MaterialSum, c.cost, 1e-9);
        EXPECT_FALSE(row.sums.MissingCost);
    }
}

// The item has a unit cost of 5.00 and an override of 6.00, so the 48 m cost 288.00. The price is
// printed as a text of its own between two black ones, which is how it alone can be red.
TEST(OrderScheduleRows, OverrideUnitCostWinsAndShowsInRed)
{
    ensureGuiApp();
    TOrderList item = timber("MGP10 90x45", 5.0, {adopted("3.6", 10), adopted("2.4", 5)});
    item.OverRideUnitCost = 6.0;
    Row row(item);
    EXPECT_NEAR(item.MaterialTotalCost_, 288.0, 1e-9);
    EXPECT_NEAR(item.TotLength, 48.0, 1e-9);
    EXPECT_EQ(row.in(row.columns.Cost), QStringList({"$288.00"}));
    const auto price = row.canvas.textsWith(QStringLiteral("$6.00"));
    ASSERT_EQ(price.size(), 1);
    EXPECT_EQ(price.first().colour, QColor(Qt::red));
    ASSERT_EQ(row.canvas.textsWith(QStringLiteral("@ Unit Cost of")).size(), 1);
    EXPECT_EQ(row.canvas.textsWith(QStringLiteral("@ Unit Cost of")).first().colour, QColor(Qt::black));
    EXPECT_EQ(row.canvas.textsWith(QStringLiteral(" per lm of material")).first().colour, QColor(Qt::black));
}

TEST(OrderScheduleRows, CountsBracketsAndMissingCosts)
{
    ensureGuiApp();
    // a record of no pieces prints 1 but counts none
    TOrderList joist = timber("J 240", 0.0, {adopted("4.8", 0, QString(), 30.0)});
    Row zero(joist);
    EXPECT_EQ(zero.in(zero.columns.NumberOf), QStringList({"1"}));

    // Neither the item nor its record has a cost, so a dash is printed and the missing cost is
    // reported to the caller through the sums.
    TOrderList bracket;
    bracket.MaterialLabel_ = QStringLiteral("Hanger~JH90");
    bracket.IsBracket = true;
    bracket.AdoptedListArray = {adopted(QString(), 6)};
    Row row(bracket);
    EXPECT_TRUE(row.sums.MissingCost);
    EXPECT_EQ(row.in(row.columns.Cost), QStringList({"-"}));
    EXPECT_EQ(row.in(row.columns.Description).first(), QStringLiteral("Hanger JH90"));

    // a bracket with a unit cost: per bracket, by the number
    bracket.UnitCost = 2.5;
    Row priced(bracket);
    EXPECT_NEAR(bracket.MaterialTotalCost_, 15.0, 1e-9);
    EXPECT_FALSE(priced.sums.MissingCost);
    EXPECT_EQ(priced.canvas.textsWith(QStringLiteral("@ Unit Cost of $2.50 per bracket")).size(), 1);
}

TEST(OrderScheduleRows, UnitCostTexts)
{
    // Makes an item with a unit cost of 2.50 and a markup of 10 percent. The flags and the supply
    // text alone decide which unit the price is quoted per.
    auto item = [](bool bracket, bool nails, bool box, bool sheet, bool blocking, const char* supply) {
        TOrderList i;
        i.IsBracket = bracket;
        i.IsBoxOfNails_ = nails;
        i.IsBoxOfBrackets = box;
        i.IsFloorSheet = sheet;
        i.IsCutToLengthBlocking = blocking;
        i.UnitCost = 2.5;
        i.PercentageIncrease = 10.0;
        i.AdoptedListArray = {adopted(QString::fromLatin1(supply), 1)};
        return i;
    };
    // Just the first case asks for the marked-up price: 2.50 x 1.10 = 2.75. A length makes the
    // price one per lm, an empty supply makes it per item, and the kind of item comes before the
    // length: blocking, brackets and sheets keep their own unit although they have one.
    const struct {
        TOrderList item;
        bool markupOnly;
        const char* text;
    } cases[] = {
        {item(false, false, false, false, false, "3.6"), true, "@ Unit Cost of $2.75 per lm of material"},
        {item(false, false, false, false, false, "3.6"), false, "@ Unit Cost of $2.50 per lm of material"},
        {item(false, false, false, false, false, ""), false, "@ Unit Cost of $2.50 per item"},
        {item(false, false, false, false, true, "3.6"), false, "@ Unit Cost of $2.50 per item"},
        {item(true, false, false, false, false, "3.6"), false, "@ Unit Cost of $2.50 per bracket"},
        {item(false, true, false, false, false, ""), false, "@ Unit Cost of $2.50 per item"},
        {item(false, false, true, false, false, ""), false, "@ Unit Cost of $2.50 per box"},
        {item(false, false, false, true, false, "2.4"), false, "@ Unit Cost of $2.50 per sheet"},
    };
    for (const auto& c : cases) {
        QString text;
        GetUnitCostString(c.item, c.markupOnly, text);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
    TOrderList over = item(false, false, false, false, false, "3.6");
    // The override takes the place of the 2.50 in the text and leaves the unit as it was.
    over.OverRideUnitCost = 6.0;
    QString text;
    GetUnitCostString(over, false, text);
    EXPECT_EQ(text, QStringLiteral("@ Unit Cost of $6.00 per lm of material"));
}

TEST(OrderScheduleRows, MoneyWeightAndMarkupArithmetic)
{
    // Amounts are rounded to cents with halves going to the even cent: 0.125 gives 0.12 and 0.375
    // gives 0.38. The three eighths used here are exact in binary, so they are true ties; rounding
    // halves up would give 0.13 and 0.63.
    const struct {
        double amount;
        double sum;
    } cents[] = {{0.125, 0.12}, {0.375, 0.38}, {0.625, 0.62}, {12.5, 12.5}, {-0.125, -0.12}, {240.004, 240.0}};
    for (const auto& c : cents) {
        double sum = 0.0;
        AddTotalCost(sum, c.amount);
        EXPECT_DOUBLE_EQ(sum, c.sum) << c.amount;
    }
    // Weights follow the same rule in whole kilograms, so 1234.5 goes down to 1,234 and 1235.5 up
    // to 1,236. Commas group the thousands from 1,000 on.
    const struct {
        double kg;
        const char* text;
    } weights[] = {{1234.6, "1,235"}, {1234.5, "1,234"}, {1235.5, "1,236"}, {1234567.0, "1,234,567"},
                   {999.0, "999"},    {0.4, "0"}};
    for (const auto& w : weights)
        EXPECT_EQ(OrderWeightText(w.kg), QString::fromLatin1(w.text)) << w.kg;
    // An override other than 0 is the result as it stands: 150.00 stays 150.00 in spite of the 10
    // percent. With an override of 0 the percentage is added to the cost, so 200.00 becomes
    // 220.00.
    const struct {
        double over;
        double percent;
        double cost;
        double markup;
    } markups[] = {{0.0, 10.0, 200.0, 220.0}, {150.0, 10.0, 200.0, 150.0}, {0.0, 0.0, 80.0, 80.0}};
    for (const auto& m : markups) {
        // Starts at a value that none of the cases expects, so a call that leaves it alone fails.
        double markup = -1.0;
        SetMarkupCost(markup, m.over, m.percent, m.cost);
        EXPECT_DOUBLE_EQ(markup, m.markup);
    }
    EXPECT_EQ(OrderMoney(2.675), QStringLiteral("2.67")); // 2.675 is stored a little below
    EXPECT_EQ(OrderMoney(12), QStringLiteral("12.00"));
    EXPECT_EQ(OrderMoney(-3.5), QStringLiteral("-3.50"));
    EXPECT_EQ(OrderMoney(1234567.891), QStringLiteral("1234567.89"));
}

TEST(OrderScheduleRows, CostsGoToTheirSums)
{
    // cost-only runs add every item to its own sum, marked up to the total
    auto run = [](TOrderList item) {
        PlanRecordingCanvas canvas;
        OrderScheduleColumns columns;
        OrderScheduleSums sums;
        OrderRowOptions o;
        // No widths are set up for these runs, as nothing is drawn. The amounts come from the
        // records' costs, since these items have no unit cost.
        o.CostOnly = true;
        PrintOrderScheduleMarks(mct_Australia, canvas, item, o, columns, sums, QString(), nullptr);
        EXPECT_TRUE(canvas.texts.isEmpty());
        return sums;
    };
    TOrderList packing;
    packing.IsSteelPackingItem = true;
    // A record's cost covers the whole record: 2 pieces with a cost of 10.00 add 10.00, not 20.00.
    packing.AdoptedListArray = {adopted("1", 2, QString(), 10.0)};
    EXPECT_DOUBLE_EQ(run(packing).SteelPackingSum, 10.0);
    TOrderList sheet;
    sheet.IsFloorSheet = true;
    sheet.AdoptedListArray = {adopted("1", 2, QString(), 30.0)};
    EXPECT_DOUBLE_EQ(run(sheet).FloorSheetingSum, 30.0);
    // The item costs 30.00 + 10.00 = 40.00 for 3 + 1 = 4 pieces. One piece replaces steel, so a
    // quarter, 10.00, goes to that sum and the other 30.00 to material. The markup of 50 percent
    // touches neither and shows in the total alone, 60.00.
    TOrderList steel = timber("LVL", 0.0, {adopted("4.8", 3, QString(), 30.0), adopted("3.6", 1, QString(), 10.0)});
    steel.NumOffSteelToTimber = 1;
    steel.PercentageIncrease = 50.0;
    const OrderScheduleSums s = run(steel);
    EXPECT_DOUBLE_EQ(s.SteelToTimberSum, 10.0); // 40 x 1 / 4 pieces
    EXPECT_DOUBLE_EQ(s.MaterialSum, 30.0);
    EXPECT_DOUBLE_EQ(s.TotalCost, 60.0);
    // no pieces to share the cost by: all of it replaces steel
    TOrderList none = timber("LVL", 0.0, {adopted("4.8", 0, QString(), 30.0)});
    none.NumOffSteelToTimber = 2;
    const OrderScheduleSums n = run(none);
    EXPECT_DOUBLE_EQ(n.SteelToTimberSum, 30.0);
    EXPECT_DOUBLE_EQ(n.MaterialSum, 0.0);
    // It is built as timber, yet the cost type of an additional item decides the sum, so the 7.00
    // count as flooring.
    TOrderList extra = timber("Ply", 0.0, {adopted("1", 1, QString(), 7.0)});
    extra.IsAdditionalTimberItem_ = true;
    extra.CostType_ = st_Flooring;
    EXPECT_DOUBLE_EQ(run(extra).FloorSheetingSum, 7.0);
}

TEST(OrderScheduleRows, CsvLines)
{
    const TOrderList nails = boxOfNails();
    TOrderList blocking = timber("Blocking, 90x45", 4.0, {adopted("12.5 lm", 1)});
    // Ordered by the metre: the length column holds 12.5, the unit is LM and the price is per
    // metre, 12.5 x 4.00 = 50.00. The treatment text and "random lengths" join the description,
    // and its comma makes the field quoted.
    blocking.PlaceInXMLFileAsLM = true;
    blocking.LOSPString_ = QStringLiteral("H3");
    const struct {
        TOrderList item;
        bool cost;
        QStringList lines;
    } cases[] = {
        {nails, true, {"N75,Nails 75mm,,3,EA,12.00,36.00"}},
        {nails, false, {"N75,Nails 75mm,,3"}},
        {blocking, true, {"P-Blo,\"Blocking, 90x45 H3 - random lengths\",12.5,1,LM,4.00,50.00"}},
    };
    // A copy again, because the call may write to the item. Without costs a line ends after the
    // number, so the unit column is dropped together with the two prices.
    for (auto c : cases) {
        PlanRecordingCanvas canvas;
        OrderScheduleColumns columns;
        OrderScheduleSums sums;
        OrderRowOptions o;
        o.WriteCSV = true;
        o.ShowCost = c.cost;
        QStringList lines;
        PrintOrderScheduleMarks(mct_Australia, canvas, c.item, o, columns, sums, QString(), &lines);
        EXPECT_EQ(lines, c.lines);
    }
    // Quotes inside a field are doubled, and a field with a quote or a line break is put in
    // quotes. A plain field stays as it is.
    EXPECT_EQ(OrderCSVLine({"a\"b", "x\ny", "plain"}), QStringLiteral("\"a\"\"b\",\"x\ny\",plain"));
}

TEST(OrderScheduleRows, BorderPrintsTotalsAndNotes)
{
    ensureGuiApp();
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutFloorLabel(1, QStringLiteral("Ground Floor"));
    PlanRecordingCanvas canvas;
    OrderScheduleColumns columns;
    // The border takes its place from the columns, so they get a fixed rectangle here instead of a
    // real layout. The same bottom, 500, in each means the totals have one place to start from.
    for (PrintLocRec* c : columns.all()) {
        c->TopX = 100;
        c->BotX = 300;
        c->TopY = c->BotY = 500;
    }
    OrderBorderOptions o;
    o.ShowCost = true;
    o.ShowUnitCost = true;
    // Adds the words about materials with no unit cost to the first total line.
    o.MissingCost = true;
    o.ShowTotals = true;
    o.ShowNailNote = true;
    o.ShowBuyCost = true;
    PrintLocRec page;
    // The 50mm nails have a count of 0 and must stay out of the note.
    const TNewNumNails nails = {{QStringLiteral("75mm"), 630, QString()}, {QStringLiteral("50mm"), 0, QString()}};
    // The final line is 1000.00 + 50.00 + 25.00 - 100.00 = 975.00. The 1100.00 passed beside the
    // 1000.00 is not printed with these options, and the sum of 0.0 gets no line of its own. The
    // weight of 1234.6 is rounded to 1,235.
    EXPECT_TRUE(PrintOrderScheduleBorder(canvas, nullptr, o, 100, 20, 40, 0, 1, QString(), 1000.0, 1100.0, 1234.6,
                                         50.0, 0.0, 25.0, 100.0, page, columns, nullptr, nullptr, nullptr, &job,
                                         nails));
    QStringList texts = canvas.allTexts();
    // Empty texts are dropped first, so the comparison covers the wording and the order of the
    // lines and nothing else.
    texts.removeAll(QString());
    EXPECT_EQ(texts,
              QStringList({"Errors & Omissions Excepted",
                           "Estimated timber weight of order is 1,235kg.",
                           "Total Cost of Ground Floor = $1000.00 plus costs for materials with no unit cost "
                           "defined.",
                           "Plus steel packing cost of $50.00",
                           "Timber beams to replace steel of $25.00",
                           "Minus cost adjustment of $100.00",
                           "Total Cost for Ground Floor $975.00",
                           "GST will be added to estimated cost of the Lumora System",
                           "NOTE : 630/75mm are required but are not included as part of this order."}));
}

namespace {

// A job of one floor with shipping and a discount, its header and an
// order list of timber, nails and a bracket.
class OrderSchedule : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApp();
        NewKelvraGraf::ResetUnitState();
        job.PutNumberOfFloors_(1);
        job.PutFloorLabel(1, QStringLiteral("Ground Floor"));
        // With 240.00 of timber and 36.00 of nails, these make the level's total 20.00 + 276.00 -
        // 30.00 = 266.00.
        job.PutOrderScheduleShippingCost(1, 20.0);
        job.PutOrderScheduleDiscountCost(1, 30.0);
        // The comma here and the quotes in the builder's name are there for the CSV tests, which
        // need fields that have to be quoted.
        client.PutJobName(QStringLiteral("Lot 5, Smith St"));
        client.PutBuilderName(QStringLiteral("Acme \"Best\" Homes"));
        client.PutReference(QStringLiteral("J123"));
        client.PutJobAddress(QStringLiteral("5 Smith St"));
        list = {timber("MGP10 90x45", 5.0, {adopted("3.6", 10), adopted("2.4", 5)}), boxOfNails()};
    }

    // What one call to display() gave back: its result, the extent of the drawing and the total it
    // reported.
    struct Run {
        bool result = false;
        int maxX = 0;
        int maxY = 0;
        double total = 0.0;
    };
    // Runs the whole schedule for floor 1 with the fixture's job, client and list. 'S' draws for
    // the screen and 'P' for paper. The given list is used as it is, so no schedule members are
    // needed, and the costs worked out end up in it.
    Run display(KXCanvas& canvas, char destination, KXPdfDocument* pdf = nullptr, KXCanvas* dxf = nullptr,
                bool costOnly = false, bool csv = false, const QString& csvFile = QString(), bool fromVantree = false)
    {
        Run r;
        // The width is both input and output: 2000 is offered, and the call may replace it.
        r.maxX = 2000;
        TNewNumNails nailSchedule;
        QList<TSchedulePointer> members;
        PrintLocRec page;
        r.result = DisplayOrderSchedule(canvas, dxf, pdf, r.maxY, r.maxX, 1, members, &list, destination,
                                        nailSchedule, showCost, true, false, true, false, false, true, false,
                                        !fromVantree, fromVantree, false, costOnly, false, 0, 0, folder.path(),
                                        &client, nullptr, nullptr, &job, rects, page, r.total, nullptr, csv, csvFile);
        return r;
    }
    // Prints to a PDF in the test folder and returns the text of its pages. The list is empty when
    // the text could not be extracted, which the tests take as a reason to skip.
    QStringList pdf(const QString& name, bool fromVantree = false)
    {
        const QString file = folder.file(name);
        {
            // The block ends the document's life before the file is read below.
            KXPdfDocument doc(file);
            EXPECT_TRUE(doc.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape));
            doc.canvas().setFont(QFont(QStringLiteral("Arial"), 10));
            // A non-fatal check, because a fatal one cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(display(doc.canvas(), 'P', &doc, nullptr, false, false, QString(), fromVantree).result);
            EXPECT_TRUE(doc.close());
        }
        return keptPdfPages(file, name);
    }

    TestFolder folder;
    TTakeoffData job;
    TLumoraClientdata client;
    QList<TOrderList> list;
    // A test may switch this off before it calls display(), which reads it on each call.
    bool showCost = true;
    TselectRectList rects;
};

} // namespace

TEST_F(OrderSchedule, PdfShowsTitleRowsAndTotals)
{
    const QStringList pages = pdf(QStringLiteral("order-schedule.pdf"));
    // 240.00 of timber, 36.00 of nails; 20.00 shipping, 30.00 discount
    EXPECT_NEAR(list.at(0).MaterialTotalCost_, 240.0, 1e-9);
    EXPECT_NEAR(list.at(1).MaterialTotalCost_, 36.0, 1e-9);
    // The stored cost includes the shipping and the discount. These three checks come before the
    // skip, so they run even where the page text is not available.
    EXPECT_NEAR(job.GetOrderScheduleCost(1), 20.0 + 276.0 - 30.0, 1e-9);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The two rows and the totals fit one page. The first total line holds the shipping, 276.00 +
    // 20.00 = 296.00, and the last one takes the 30.00 off.
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages.first();
    for (const char* part : {"ORDER SCHEDULE, Ground Floor", "Errors & Omissions Excepted", "48.00 lm",
                             "$240.00", "$36.00", "Total Cost of Ground Floor = $296.00.",
                             "Minus cost adjustment of $30.00", "Total Cost for Ground Floor $266.00",
                             "GST will be added to estimated cost of the Lumora System", "Nails 75mm"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

// Seventy more rows and forty cutting lines overflow the first page, so two tables run side by
// side over several pages. The checks make sure that neither loses, repeats or reorders a line at
// a page break.
TEST_F(OrderSchedule, PagesBreakBetweenRowsWithPendingCuttingLines)
{
    for (int i = 0; i < 70; ++i)
        list.append(timber(QStringLiteral("Item%1 90x35").arg(i), 1.0, {adopted("2.4", i + 1)}));
    // The added entry becomes the current one, which the Get call in the loop returns. Each text
    // holds the cuts, the supply length and the number, separated by commas; the PDF shows them as
    // length, number, cuts.
    job.AddOverRideOrderLengthPtr(1, QStringLiteral("MGP10 90x45"));
    for (int i = 0; i < 40; ++i)
        job.GetOverRideOrderLengthPtr()->GroupedOrderLength.append(QStringLiteral("1.2 1.2 1.2,3.6,%1").arg(i + 1));
    // No item in the list has this label. Its lines must not be printed, but the entry has to
    // survive in the job.
    job.AddOverRideOrderLengthPtr(1, QStringLiteral("Old 140x45"));
    job.GetOverRideOrderLengthPtr()->GroupedOrderLength.append(QStringLiteral("2.4,4.8,9"));
    showCost = false; // a narrow table: the cutting schedule beside it fits the page

    const QStringList pages = pdf(QStringLiteral("order-pages.pdf"), true);
    // the grouped lengths of a material no longer ordered stay in the job
    ASSERT_TRUE(job.SetOverRideOrderLengthPtr(1, QStringLiteral("Old 140x45"), false));
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("ORDER SCHEDULE FROM VANTREE, Ground Floor")));
    // The longer title stands on the first page alone; later pages fall back to the usual one.
    for (int i = 1; i < pages.size(); ++i)
        EXPECT_TRUE(pages.at(i).contains(QStringLiteral("ORDER SCHEDULE, Ground Floor"))) << i;
    // the cutting lines start beside the table on the first page and each
    // is printed once
    EXPECT_TRUE(pages.first().contains(QStringLiteral("CUTTING SCHEDULE, Ground Floor")));
    const QString all = pages.join(u' ');
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("MGP10 90x45 3.6 %1 1.2 1.2 1.2").arg(i + 1))), 1)
            << i;
    EXPECT_FALSE(all.contains(QStringLiteral("Old 140x45")));
    // every item once, in order
    qsizetype at = 0;
    // Each search starts where the last item was found, so an item out of order is not found. The
    // space after the number keeps Item1 from matching Item10.
    for (int i = 0; i < 70; ++i) {
        const qsizetype found = all.indexOf(QStringLiteral("Item%1 90x35").arg(i), at);
        ASSERT_GE(found, 0) << i;
        at = found;
    }
    EXPECT_EQ(all.count(QStringLiteral("Errors & Omissions Excepted")), pages.size());
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Total Cost for Ground Floor")));
}

TEST_F(OrderSchedule, ScreenEnclosesTheTableAndRecordsRows)
{
    PlanRecordingCanvas canvas;
    const Run r = display(canvas, 'S');
    ASSERT_TRUE(r.result);
    int right = 0;
    int bottom = 0;
    // Collects the farthest right and lowest points of what was drawn. The reported size must lie
    // beyond them, so that a view of that size cuts nothing off.
    for (const auto& l : canvas.lines) {
        right = std::max({right, l.from.x(), l.to.x()});
        bottom = std::max({bottom, l.from.y(), l.to.y()});
    }
    for (const auto& t : canvas.texts)
        bottom = std::max(bottom, t.y);
    EXPECT_GT(r.maxX, right);
    EXPECT_GT(r.maxY, bottom);
    // One rectangle for each list item, with ids counted from 1 in list order.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects.front().Id, 1);
    EXPECT_EQ(rects.back().Id, 2);
    // Neighbouring rows may overlap by up to 30 dots.
    EXPECT_LE(rects.front().R.Bottom, rects.back().R.Top + 30);
    // The reported total is the items alone, without the 20.00 shipping and the 30.00 discount.
    EXPECT_NEAR(r.total, 276.0, 1e-9);
}

TEST_F(OrderSchedule, AMarkedUpTotalKeepsTheFreightAndIsTheStoredCostOfTheLevel)
{
    // the viewer's and the printout's settings: buy and marked-up costs
    // shown; the timber marked up by 10 percent
    list[0].PercentageIncrease = 10.0;
    const double shipping = job.GetOrderScheduleShippingCost_(1);
    const double discount = job.GetOrderScheduleDiscountCost(1);
    // The timber costs 240.00, or 264.00 marked up, and the nails stay at 36.00, so markedUp is
    // 300.00 and total is 290.00. These two names hide the timber() helper for the rest of the
    // test.
    const double timber = 5.0 * (3.6 * 10 + 2.4 * 5);   // unit cost times lineal metres
    const double nails = 3 * 12.0;
    const double markedUp = timber * 1.1 + nails;
    const double total = shipping + markedUp - discount;
    PlanRecordingCanvas canvas;
    int maxX = 2000;
    int maxY = 0;
    double reported = 0.0;
    TNewNumNails nailSchedule;
    QList<TSchedulePointer> members;
    PrintLocRec page;
    // Called directly, as display() passes other fixed options than the ones needed here.
    ASSERT_TRUE(DisplayOrderSchedule(canvas, nullptr, nullptr, maxY, maxX, 1, members, &list, 'S', nailSchedule,
                                     true, true, false, false, false, false, true, true, true, false, false, false,
                                     true, 0, 0, folder.path(), &client, nullptr, nullptr, &job, rects, page,
                                     reported, nullptr, false, QString()));
    EXPECT_NEAR(reported, markedUp, 1e-9);
    const QStringList texts = canvas.allTexts();
    // The unmarked line does include the shipping, 20.00 + 276.00 = 296.00, while the markup line
    // below shows the 300.00 without it.
    const QString material = QString::number(shipping + timber + nails, 'f', 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Total Cost of Ground Floor = $%1.").arg(material)))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Total Markup Cost of Lumora System = $%1.").arg(markedUp, 0, 'f', 2)))
        << texts.join(u'|').toStdString();
    // the freight is part of what the level costs, marked up or not, and
    // the level's stored cost is the total printed
    EXPECT_TRUE(texts.contains(QStringLiteral("Total Cost for Ground Floor $%1").arg(total, 0, 'f', 2)))
        << texts.join(u'|').toStdString();
    EXPECT_NEAR(job.GetOrderScheduleCost(1), total, 1e-9);
}

TEST_F(OrderSchedule, CostOnlyDrawsAndStoresNothing)
{
    // A marker value. It must still be there at the end, because a cost-only pass leaves the
    // stored cost alone.
    job.PutOrderScheduleCost(1, 7.0);
    // costs come from the records the list builder priced
    list[0].PercentageIncrease = 10.0;
    // These equal the metres times 5.00: 36 m are 180.00 and 12 m are 60.00. Together they are
    // 240.00, which the 10 percent raises to 264.00.
    list[0].AdoptedListArray[0].Cost = 180.0;
    list[0].AdoptedListArray[1].Cost = 60.0;
    list[1].AdoptedListArray[0].Cost = 36.0;
    PlanRecordingCanvas canvas;
    const Run r = display(canvas, 'S', nullptr, nullptr, true);
    EXPECT_TRUE(r.result);
    EXPECT_TRUE(canvas.texts.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_NEAR(list.at(0).Markup_MaterialTotalCost_, 264.0, 1e-9);
    EXPECT_NEAR(r.total, 264.0 + 36.0, 1e-9);
    EXPECT_DOUBLE_EQ(job.GetOrderScheduleCost(1), 7.0);
}

TEST_F(OrderSchedule, CsvPiecesOfATimberPricedByTheMetreCostWhatTheScheduleCharges)
{
    // a timber with no product code is ordered by the piece ("EA"), and
    // priced by the metre like every timber: a piece costs its length at
    // the price per metre, as on the printed schedule
    const double perMetre = 5.0;
    // Kept in one table so that the order item and the expected CSV rows are built from the same
    // lengths and numbers.
    struct Line {
        const char* length;
        int number;
    };
    const Line lines[] = {{"3.6", 10}, {"2.4", 5}};
    list = {timber("F17 100x75", perMetre, {adopted(lines[0].length, lines[0].number),
                                            adopted(lines[1].length, lines[1].number)})};
    // With the code cleared, the first CSV field is empty and the expected row begins with a
    // comma.
    list[0].FinalKodrelProductCode.clear();
    // The case holds just for items ordered by the piece, so the test stops if the default should
    // ever change.
    ASSERT_FALSE(list[0].PlaceInXMLFileAsLM);
    const QString file = folder.file(QStringLiteral("pieces.csv"));
    PlanRecordingCanvas canvas;
    ASSERT_TRUE(display(canvas, 'S', nullptr, nullptr, false, true, file).result);
    const QStringList rows =
        WinAnsi::toUnicode(folder.read(QStringLiteral("pieces.csv"))).split(QStringLiteral("\r\n"));
    double csvTotal = 0.0;
    for (const Line& l : lines) {
        SCOPED_TRACE(l.length);
        // A 3.6 m piece at 5.00 a metre is 18.00, and ten are 180.00; a 2.4 m piece is 12.00, and
        // five are 60.00. The CSV total is 240.00.
        const double piece = QString::fromLatin1(l.length).toDouble() * perMetre;
        // A plain join is enough, because none of these fields has a comma or a quote.
        const QString row = QStringList({QString(), QStringLiteral("F17 100x75"), QString::fromLatin1(l.length),
                                         QString::number(l.number), QStringLiteral("EA"),
                                         QString::number(piece, 'f', 2), QString::number(piece * l.number, 'f', 2)})
                                .join(u',');
        EXPECT_TRUE(rows.contains(row)) << rows.join(u'|').toStdString();
        csvTotal += piece * l.number;
    }
    // the schedule's own cost of the item, worked out when it is drawn
    PlanRecordingCanvas drawn;
    // The item's total is taken after a second, drawn run, so the file and the printed schedule
    // are compared through two separate calls.
    ASSERT_TRUE(display(drawn, 'S').result);
    EXPECT_NEAR(list.at(0).MaterialTotalCost_, csvTotal, 1e-9);
}

TEST_F(OrderSchedule, CsvFileReadsBack)
{
    // An accented letter to test the encoding and a comma to test the quoting in one label.
    list[0].MaterialLabel_ = QStringLiteral("Pin\u00e9 90x45, treated");
    list[0].AdoptedListArray = {adopted("3.6", 10)};
    const QString file = folder.file(QStringLiteral("order.csv"));
    PlanRecordingCanvas canvas;
    const Run r = display(canvas, 'S', nullptr, nullptr, false, true, file);
    EXPECT_TRUE(r.result);
    EXPECT_TRUE(canvas.texts.isEmpty());
    const QByteArray bytes = folder.read(QStringLiteral("order.csv"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("Pin\xe9 90x45")) << "Windows-1252";
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    const QStringList lines = WinAnsi::toUnicode(bytes).split(QStringLiteral("\r\n"));
    // The four header values are quoted whether they need it or not, as "J123" shows. The title
    // has a comma and is not quoted, and an empty line parts the header from the table.
    EXPECT_EQ(lines.mid(0, 7),
              QStringList({"JOB DESCRIPTION,\"Lot 5, Smith St\"", "BUILDER,\"Acme \"\"Best\"\" Homes\"",
                           "REFERENCE,\"J123\"", "ADDRESS,\"5 Smith St\"", "", "ORDER SCHEDULE, Ground Floor",
                           "PRODUCT CODE,DESCRIPTION,SUPPLY LENGTH,NUMBER OF,UOM,UNIT COST,TOTAL COST"}));

    // Python's csv module reads the file, so the quoting is judged by a reader that shares no code
    // with the writer. The empty newline setting passes the line ends through to that module.
    const char* script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    for row in csv.reader(f):
        print('|'.join(row))
)";
    int exitCode = -1;
    const QString out = run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), file},
                            &exitCode);
    // Empty output is taken to mean there is no python3, so this comes before the exit code is
    // looked at.
    if (out.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_EQ(exitCode, 0);
    const QStringList rows = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(rows.contains(QStringLiteral("BUILDER|Acme \"Best\" Homes"))) << out.toStdString();
    // ten pieces of 3.6 m at 5.00 a metre: 18.00 a piece
    EXPECT_TRUE(rows.contains(QStringLiteral("P-MGP|Pin\u00e9 90x45, treated|3.6|10|EA|18.00|180.00")))
        << out.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("N75|Nails 75mm||3|EA|12.00|36.00")));
    EXPECT_TRUE(bytes.contains("N75,Nails 75mm,,3,EA,12.00,36.00\r\n"));
}

TEST_F(OrderSchedule, CsvThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    ScriptedPrompts prompts;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString file = folder.file(QStringLiteral("missing/order.csv"));
    PlanRecordingCanvas canvas;
    EXPECT_FALSE(display(canvas, 'S', nullptr, nullptr, false, true, file).result);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("order.csv")));
    EXPECT_FALSE(QFile::exists(file));

    // a disk that fills up half way leaves the old file as it was
    folder.write(QStringLiteral("old.csv"), "old contents");
    // Stands in for the system write and fails with a full disk. It must set errno and return -1
    // as the real call does.
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    const bool result = display(canvas, 'S', nullptr, nullptr, false, true, folder.file(QStringLiteral("old.csv"))).result;
    // Put back right after the one call it is meant for, before the checks, so later saves write
    // normally.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(result);
    EXPECT_EQ(folder.read(QStringLiteral("old.csv")), QByteArray("old contents"));
    // One prompt from the missing folder and one from the full disk; each failure is reported
    // once.
    EXPECT_EQ(prompts.asked().size(), 2);
}

TEST_F(OrderSchedule, DxfDrawingReadsBack)
{
    // The drawing has a canvas of its own. When it is passed, the main canvas must stay empty,
    // which is what the recording canvas is for.
    TDXFCanvas dxf(3000, 2000);
    dxf.setFont(QFont(QStringLiteral("Arial"), 10));
    PlanRecordingCanvas unused;
    const Run r = display(unused, 'P', nullptr, &dxf);
    ASSERT_TRUE(r.result);
    EXPECT_TRUE(unused.texts.isEmpty());
    EXPECT_GT(r.maxY, 0);
    const QString file = folder.file(QStringLiteral("order.dxf"));
    // A result of 0 means the drawing was saved.
    ASSERT_EQ(dxf.DXF().save(file), 0);
    const QString out = dxfTexts(file);
    if (out.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    // The reader's output has a line with the number of errors found and one line for each text,
    // which starts with "text".
    EXPECT_TRUE(lines.contains(QStringLiteral("errors 0"))) << out.toStdString();
    for (const char* text : {"text ORDER SCHEDULE, Ground Floor", "text Errors & Omissions Excepted",
                             "text Total Cost for Ground Floor $266.00", "text 48.00 lm"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(text))) << text << "\n" << out.toStdString();
}

TEST(CuttingSchedule, ScreenTitleTextAndRows)
{
    ensureGuiApp();
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutFloorLabel(1, QStringLiteral("Ground Floor"));
    // Without a job there is no floor label, so the title ends early and the text speaks of the
    // ceiling/roof structure instead.
    const struct {
        const TTakeoffData* job;
        const char* title;
        const char* text;
    } cases[] = {
        {&job, "CUTTING SCHEDULE, Ground Floor", "lengths before construction of the Ground Floor"},
        {nullptr, "CUTTING SCHEDULE", "lengths before construction of the ceiling/roof structure"},
    };
    for (const auto& c : cases) {
        PlanRecordingCanvas canvas;
        // Each line is the material, a ~, then the cuts, the supply length and the number,
        // separated by commas.
        QStringList lines = {QStringLiteral("MGP10 90x45~2.400 2.400,4.80,1"),
                             QStringLiteral("LVL 240x45~1.800,3.60,2")};
        int maxX = 0;
        int maxY = 0;
        PrintLocRec page;
        EXPECT_TRUE(ShowCuttingSchedule(canvas, nullptr, nullptr, nullptr, maxY, maxX, false, 1, 50, 60, 0, c.job,
                                        nullptr, nullptr, lines, 'S', page, QString()));
        // Printed lines are taken out of the list, so an empty list means that everything was
        // printed.
        EXPECT_TRUE(lines.isEmpty());
        const QStringList rows = canvas.textLines();
        EXPECT_EQ(rows.mid(0, 3), QStringList({QString::fromLatin1(c.title), QString(),
                                               "The following supplied lengths will need to be cut into the "
                                               "nominated"}));
        EXPECT_TRUE(rows.contains(QString::fromLatin1(c.text)));
        // The columns of a row are joined without a gap: the material, 4.80, 1 and the cuts.
        EXPECT_TRUE(rows.contains(QStringLiteral("MGP10 90x454.8012.400 2.400"))) << rows.join(u'|').toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("LVL 240x453.6021.800")));
        int right = 0;
        int bottom = 0;
        for (const auto& l : canvas.lines) {
            right = std::max({right, l.from.x(), l.to.x()});
            bottom = std::max({bottom, l.from.y(), l.to.y()});
        }
        const int cw = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("H"));
        const int th = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
        // The size reported is the drawing plus a margin of three character widths on the right
        // and one text height below.
        EXPECT_EQ(maxX, right + 3 * cw);
        EXPECT_EQ(maxY, bottom + th);
    }
}

TEST(CuttingSchedule, StopsAtTheEndOfAPageAndLeavesTheRest)
{
    ensureGuiApp();
    QStringList all;
    for (int i = 1; i <= 6; ++i)
        all.append(QStringLiteral("M%1~1.2 1.2,2.40,%1").arg(i));
    // where the rows lie when nothing stops them
    PlanRecordingCanvas free;
    QStringList lines = all;
    int maxX = 0;
    int maxY = 0;
    PrintLocRec page;
    ShowCuttingSchedule(free, nullptr, nullptr, nullptr, maxY, maxX, true, 1, 0, 0, 0, nullptr, nullptr, nullptr,
                        lines, 'S', page, QString());
    // Where the third row starts, with index 2 counted from 0.
    const int row2 = free.textsWith(QStringLiteral("M3")).first().y;
    // Half a text height, with a half dot rounded to the even number.
    const int gap = RealToInt::roundHalfEvenToInt(NewKelvraGraf::GetMyTextHeight(free, QStringLiteral("H")) / 2.0);

    // a page with room for two rows
    PlanRecordingCanvas canvas;
    lines = all;
    // One dot less than the third row needs, so exactly two rows fit. Taking the - 1 away would
    // test another case.
    page.BotY = row2 + 3 * gap - 1;
    ASSERT_TRUE(ShowCuttingSchedule(canvas, nullptr, nullptr, nullptr, maxY, maxX, true, 1, 0, 0, 0, nullptr,
                                    nullptr, nullptr, lines, 'P', page, QString()));
    // The call succeeds although rows are left. What remains in the list is what the caller still
    // has to print, so M1 and M2 are gone and M3 comes first.
    EXPECT_EQ(lines, all.mid(2));
    EXPECT_EQ(canvas.textsWith(QStringLiteral("M1")).size(), 1);
    EXPECT_EQ(canvas.textsWith(QStringLiteral("M2")).size(), 1);
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("M3")).isEmpty());
    // the table is closed under the second row
    int bottom = 0;
    // The pen 4 wide draws the outer box, while thinner rules are ignored. The box must end
    // between the second row and the place of the third.
    for (const auto& l : canvas.lines)
        if (l.pen.width() == 4)
            bottom = std::max({bottom, l.from.y(), l.to.y()});
    EXPECT_LT(bottom, row2);
    EXPECT_GT(bottom, canvas.textsWith(QStringLiteral("M2")).first().y);
}

TEST(CuttingSchedule, ContinuesOnANewPage)
{
    ensureGuiApp();
    TestFolder folder;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutFloorLabel(1, QStringLiteral("Ground Floor"));
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines.append(QStringLiteral("Mat%1~1.2 1.2,2.40,%1").arg(i));
    const QString file = folder.file(QStringLiteral("cutting.pdf"));
    {
        KXPdfDocument pdf(file);
        // The page has to exist before its canvas is used for the font and the border.
        ASSERT_TRUE(pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape));
        pdf.canvas().setFont(QFont(QStringLiteral("Arial"), 10));
        // Draws the border of the first page and returns the area inside it, which gives the table
        // its starting position.
        PrintLocRec page = PrintOutBorder(nullptr, &pdf, nullptr, 0, 0, 0, folder.path(), nullptr, nullptr);
        int maxX = 0;
        int maxY = 0;
        EXPECT_TRUE(ShowCuttingSchedule(pdf.canvas(), nullptr, &pdf, nullptr, maxY, maxX, false, 1, page.TopY,
                                        page.TopX + 100, 0, &job, nullptr, nullptr, lines, 'P', page,
                                        folder.path()));
        EXPECT_TRUE(lines.isEmpty());
        ASSERT_TRUE(pdf.close());
    }
    const QStringList pages = keptPdfPages(file, QStringLiteral("cutting.pdf"));
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    // The notice stands where the table breaks off, and the title is repeated with (Cont.) on the
    // page after it, together with the column headings.
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Continued on next page.")));
    EXPECT_FALSE(pages.at(0).contains(QStringLiteral("(Cont.)")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("CUTTING SCHEDULE, Ground Floor (Cont.)")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Cut each supply length into")));
    const QString all = pages.join(u' ');
    // The space after each number separates Mat1 from Mat10, so a count of 1 means the row was
    // neither lost nor printed twice at a page break.
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\bMat%1 2.40 %1 1.2 1.2").arg(i))), 1) << i;
}

TEST_F(OrderSchedule, APageThatCannotBeStartedStopsThePrintout)
{
    for (int i = 0; i < 80; ++i)
        list.append(timber(QStringLiteral("Item%1 90x35").arg(i), 1.0, {adopted("2.4", 1)}));
    // This printer gets no BeginDoc, unlike the one in the printer test further down, and the long
    // list needs a second page from it.
    auto idle = officePrinter(folder.file(QStringLiteral("idle.pdf")));
    ScriptedPrompts prompts;
    PlanRecordingCanvas canvas;
    TNewNumNails nails;
    QList<TSchedulePointer> members;
    PrintLocRec page;
    int maxX = 0;
    int maxY = 0;
    double total = 0.0;
    // A marker again, checked at the end of the test.
    job.PutOrderScheduleCost(1, 5.0);
    EXPECT_FALSE(DisplayOrderSchedule(canvas, nullptr, nullptr, maxY, maxX, 1, members, &list, 'P', nails, true,
                                      true, false, false, false, false, true, false, true, false, false, false, false,
                                      0, 0, folder.path(), &client, nullptr, idle.get(), &job, rects, page, total,
                                      nullptr, false, QString()));
    ASSERT_EQ(prompts.texts(), QStringList({NewSchedulePageFailed}));
    // The rows before the failure stay on the canvas and the later ones are never drawn. The space
    // after the number keeps Item0 apart from other labels.
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("Item0 ")).isEmpty());
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("Item79 ")).isEmpty());
    for (const auto& t : canvas.texts)
        EXPECT_LT(t.y, page.BotY) << t.text.toStdString();
    // an unfinished printout stores no cost
    EXPECT_DOUBLE_EQ(job.GetOrderScheduleCost(1), 5.0);
}

TEST_F(OrderSchedule, ListFromTheInstalledBuilder)
{
    TNewNumNails nails;
    QList<TSchedulePointer> members = {entry(QStringLiteral("B1"), QStringLiteral("90x45"))};
    PrintLocRec page;
    int maxX = 2000;
    int maxY = 0;
    double total = 0.0;
    // The list argument is null here, so the schedule has to get its items from the installed
    // builder.
    auto show = [&](PlanRecordingCanvas& canvas) {
        return DisplayOrderSchedule(canvas, nullptr, nullptr, maxY, maxX, 1, members, nullptr, 'S', nails, true, true,
                                    false, false, false, false, true, false, true, false, false, false, false, 0, 0,
                                    folder.path(), &client, nullptr, nullptr, &job, rects, page, total, nullptr,
                                    false, QString());
    };
    // without a builder there is no list to show
    PlanRecordingCanvas none;
    EXPECT_FALSE(show(none));
    EXPECT_TRUE(none.texts.isEmpty());

    int level = 0;
    // The builder hands out this copy of the fixture's list, so the call works on its own items.
    const QList<TOrderList> built = list;
    // The call returns the builder installed before, which is kept so that it can be put back.
    const OrderScheduleListBuilder previous = SetOrderScheduleListBuilder(
        [&](QList<TOrderList>& out, const QString&, TTakeoffData* data, const TLumoraClientdata*,
            const TLumoraSystemData*, const QList<TSchedulePointer>& schedule, int Level, int floors, TNewNumNails&,
            bool, TRoofData*) {
            EXPECT_EQ(data, &job);
            EXPECT_EQ(schedule.size(), 1);
            EXPECT_EQ(floors, 1);
            level = Level;
            out = built;
        });
    PlanRecordingCanvas canvas;
    EXPECT_TRUE(show(canvas));
    // The lambda refers to local variables of this test, so it must not stay installed after the
    // test has ended.
    SetOrderScheduleListBuilder(previous);
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(canvas.textsWith(QStringLiteral("MGP10 90x45")).isEmpty());
    EXPECT_NEAR(total, 276.0, 1e-9);
}

TEST_F(OrderSchedule, CostOnlyPassForTheOverallCost)
{
    list[0].AdoptedListArray[0].Cost = 180.0;
    list[0].AdoptedListArray[1].Cost = 60.0;
    // Replaces the item's 240.00 in the overall cost, giving 250.00 + 36.00 = 286.00. The item's
    // own material total still reads 240.00, so the two values can differ.
    list[0].OverRideCost = 250.0;
    list[1].AdoptedListArray[0].Cost = 36.0;
    TLumoraSystemData settings(folder.path(), nullptr);
    job.PutOrderScheduleCost(1, 7.0);
    EXPECT_NEAR(OrderScheduleCostOnly(nullptr, list, folder.path(), job, client, settings, 1), 250.0 + 36.0, 1e-9);
    EXPECT_NEAR(list.at(0).MaterialTotalCost_, 240.0, 1e-9);
    EXPECT_DOUBLE_EQ(job.GetOrderScheduleCost(1), 7.0);
}

TEST(OrderScheduleRows, CuttingLinesWithoutALengthAreMissingCosts)
{
    ensureGuiApp();
    // No supply records at all; the rows come from the cutting lines alone.
    TOrderList item = timber("MGP10 90x45", 5.0, {});
    item.DisplayCuttingSchedule = true;
    // A line holds the cuts, the number, the supply length and the cost. The second one has a
    // message in place of the length and no cost, so the message is printed in the length column
    // and the cost counts as missing.
    item.CuttingSchedule = {QStringLiteral("1.800,1,3.60,18.00"), QStringLiteral("7.2,1,Error finding length")};
    OrderRowOptions o = Row::costs();
    o.ShowCuttingLengths = true;
    Row row(item, o);
    EXPECT_EQ(row.in(row.columns.SupplyLength).mid(0, 2), QStringList({"3.60", "Error finding length"}));
    EXPECT_EQ(row.in(row.columns.CuttingLengths), QStringList({"1.800", "7.2"}));
    EXPECT_TRUE(row.sums.MissingCost);
    // priced lines alone are no missing cost
    item.CuttingSchedule.removeLast();
    // With one line left the totals are those of that line: 1 x 3.60 m and 18.00, which is the
    // length at 5.00 a metre.
    Row priced(item, o);
    EXPECT_FALSE(priced.sums.MissingCost);
    EXPECT_NEAR(item.TotLength, 3.6, 1e-9);
    EXPECT_NEAR(item.MaterialTotalCost_, 18.0, 1e-9);
}

TEST(OrderScheduleColumnsLayout, ColumnsFollowTheOptions)
{
    ensureGuiApp();
    PlanRecordingCanvas canvas;
    const int cw = NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("H"));
    // Measures a heading the way it is printed, in bold. The canvas font is put back, because the
    // measurements after it use the normal one.
    auto bold = [&](const char* text) {
        QFont f = canvas.font();
        f.setBold(true);
        const QFont kept = canvas.font();
        canvas.setFont(f);
        const int w = NewKelvraGraf::GetMyTextWidth(canvas, QString::fromLatin1(text));
        canvas.setFont(kept);
        return w;
    };
    // A supply of 3.6 cut from a stock length of 4.2 with the saw, the case that can bring up the
    // invoice length column.
    TOrderList sawn = timber("LVL", 5.0, {adopted("3.6", 1, "4.2")});
    sawn.IsItemToBeCutBySaw = true;
    TOrderList noCode = timber("A", 0.0, {adopted("12.5 lm", 1)});
    // A single item without a code leaves the product code column with no width.
    noCode.FinalKodrelProductCode.clear();
    // Each case names the options and the columns they should lead to. The saw column appears
    // while costs are hidden, and the cost columns need both options, as the third case shows.
    struct Case {
        const char* name;
        QList<TOrderList> list;
        bool cost;
        bool unitCost;
        bool invoice;
        bool costColumns;
        bool productCode;
    } cases[] = {
        {"saw without costs", {sawn}, false, false, true, false, true},
        {"saw with costs", {sawn}, true, true, false, true, true},
        {"unit cost without cost", {sawn}, false, true, true, false, true},
        {"no product code", {noCode}, true, true, false, true, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderScheduleColumns C;
        bool markup = false;
        bool saw = false;
        SetupOrderScheduleWidths(canvas, c.list, C, cw, c.cost, c.unitCost && c.cost, false, false, true, false, false,
                                 markup, saw);
        EXPECT_EQ(saw, c.invoice);
        // A column counts as shown when it has a width and does not start where the supply column
        // does.
        EXPECT_EQ(C.InvoiceLength.BotX > C.InvoiceLength.TopX && C.InvoiceLength.TopX != C.SupplyLength.TopX,
                  c.invoice);
        if (c.invoice) {
            EXPECT_EQ(C.InvoiceLength.BotX - C.InvoiceLength.TopX, C.SupplyLength.BotX - C.SupplyLength.TopX);
        }
        EXPECT_EQ(C.Cost.BotX > C.Cost.TopX, c.costColumns);
        EXPECT_EQ(C.ProductCode.BotX > C.ProductCode.TopX, c.productCode);
        // The description follows the product code with a gap of two characters, or starts six
        // characters in when there is no such column.
        EXPECT_EQ(C.Description.TopX, c.productCode ? C.ProductCode.BotX + 2 * cw : 6 * cw);
        EXPECT_GE(C.SupplyLength.BotX - C.SupplyLength.TopX, bold("SUPPLY LENGTH"));
    }
    // a lineal-metre record makes room for its second line
    OrderScheduleColumns C;
    bool markup = false;
    bool saw = false;
    QList<TOrderList> lineal = {noCode};
    SetupOrderScheduleWidths(canvas, lineal, C, cw, false, false, false, false, true, false, false, markup, saw);
    EXPECT_GE(C.Description.BotX - C.Description.TopX,
              NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("plus random lengths")));
    // without costs no unit-cost text is printed
    PlanRecordingCanvas printed;
    OrderRowOptions o;
    // ShowCost stays off, so this option on its own must print neither the price text nor a dollar
    // sign.
    o.ShowUnitCost = true;
    ReSetOrderScheduleBottomY(C, 100);
    OrderScheduleSums sums;
    TOrderList item = timber("MGP10", 5.0, {adopted("3.6", 10)});
    PrintOrderScheduleMarks(mct_Australia, printed, item, o, C, sums, QString(), nullptr);
    EXPECT_TRUE(printed.textsWith(QStringLiteral("Unit Cost")).isEmpty());
    EXPECT_TRUE(printed.textsWith(QStringLiteral("$")).isEmpty());
}

TEST_F(OrderSchedule, PrinterPagesCarryTheTableAndTotals)
{
    for (int i = 0; i < 60; ++i)
        list.append(timber(QStringLiteral("Item%1 90x35").arg(i), 1.0, {adopted("2.4", 1)}));
    const QString file = folder.file(QStringLiteral("order-printer.pdf"));
    auto printer = officePrinter(file);
    // The document has to be started before its canvas gets a font or the schedule draws on it.
    printer->BeginDoc();
    printer->GetCanvas().setFont(QFont(QStringLiteral("Arial"), 10));
    TNewNumNails nails = {{QStringLiteral("75mm"), 40, QString()}};
    QList<TSchedulePointer> members;
    PrintLocRec page;
    int maxX = 0;
    int maxY = 0;
    double total = 0.0;
    ASSERT_TRUE(DisplayOrderSchedule(printer->GetCanvas(), nullptr, nullptr, maxY, maxX, 1, members, &list, 'P', nails,
                                     true, true, false, false, false, false, true, false, true, false, false, false,
                                     false, 0, 0, folder.path(), &client, nullptr, printer.get(), &job, rects, page,
                                     total, nullptr, false, QString()));
    // Read before the document is ended, so it can be compared with the number of pages in the
    // finished file.
    const int printed = printer->PageNumber();
    printer->EndDoc();
    // 240.00 + 36.00 + 60 x 2.40
    EXPECT_NEAR(total, 276.0 + 144.0, 1e-6);
    EXPECT_GE(printed, 2);
    QStringList pages = pdfPages(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages.size(), printed);
    // Runs of spaces and line breaks become single spaces, so the phrases below match however the
    // page text was laid out.
    for (QString& p : pages)
        p = p.simplified();
    for (const QString& p : pages)
        EXPECT_TRUE(p.contains(QStringLiteral("ORDER SCHEDULE, Ground Floor")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Total Cost for Ground Floor $410.00")));
    EXPECT_TRUE(pages.last().contains(
        QStringLiteral("NOTE : 40/75mm are required but are not included as part of this order.")));
    // The totals belong under the last row, so a page that is continued must not have them.
    EXPECT_FALSE(pages.first().contains(QStringLiteral("Total Cost for")));
}

// The floor area under the order is in square metres with the 2 raised:
// small, at the top of the line it follows, with and without costs
// (885.00 over 88.5 m^2 is 10.00 a square metre).
TEST(OrderScheduleRows, TheFloorAreasSquareMetresAreRaised)
{
    ensureGuiApp();
    NewKelvraGraf::ResetUnitState();
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutFloorLabel(1, QStringLiteral("Ground Floor"));
    TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(1);
    ASSERT_NE(areas, nullptr);
    // One joist area of 88.5 is the whole floor area of this job, and the price per square metre
    // is worked out from it.
    areas->emplace_back();
    areas->back().JoistArea = 88.5;
    for (const bool costs : {false, true}) {
        SCOPED_TRACE(costs);
        PlanRecordingCanvas canvas;
        OrderScheduleColumns columns;
        for (PrintLocRec* c : columns.all()) {
            c->TopX = 100;
            c->BotX = 300;
            c->TopY = c->BotY = 500;
        }
        OrderBorderOptions o;
        o.ShowCost = costs;
        o.ShowUnitCost = costs;
        o.ShowTotals = true;
        o.ShowCostPerArea = true;
        o.ShowBuyCost = true;
        PrintLocRec page;
        ASSERT_TRUE(PrintOrderScheduleBorder(canvas, nullptr, o, 100, 20, 40, 0, 1, QString(), 885.0, 885.0, 0.0,
                                             0.0, 0.0, 0.0, 0.0, page, columns, nullptr, nullptr, nullptr, &job,
                                             TNewNumNails()));
        int squares = 0;
        // Starts at 1 because each 2 is compared with the text printed just before it, the one
        // that ends in m.
        for (qsizetype i = 1; i < canvas.texts.size(); ++i) {
            const auto& t = canvas.texts.at(i);
            if (t.text != QStringLiteral("2"))
                continue;
            const auto& before = canvas.texts.at(i - 1);
            ASSERT_TRUE(before.text.endsWith(u'm')) << before.text.toStdString();
            EXPECT_LT(t.pointSize, before.pointSize);
            EXPECT_EQ(t.y, before.y) << before.text.toStdString();
            ++squares;
        }
        // "Cost of system is $10.00 per m^2^ (Total floor area of 88.50m^2^)",
        // without costs "(Total floor area of 88.50m^2^)" above it as well
        EXPECT_EQ(squares, costs ? 2 : 3) << canvas.allTexts().join(u'|').toStdString();
        EXPECT_TRUE(canvas.allTexts().contains(QStringLiteral("Cost of system is $10.00 per m")))
            << canvas.allTexts().join(u'|').toStdString();
    }
}

// Costs shown without unit costs lay the cost columns out with no width; a
// marked-up item (Adjust Costs) draws no separator of them through the
// NUMBER OF heading, and the totals are printed all the same.
TEST_F(OrderSchedule, CostsWithoutUnitCostsDrawNoColumnThroughTheNumbers)
{
    // The markup matters here: it is what calls for the extra cost columns, which have no width in
    // this layout.
    list[0].PercentageIncrease = 10.0;
    PlanRecordingCanvas canvas;
    int maxY = 0;
    int maxX = 2000;
    TNewNumNails nailSchedule;
    QList<TSchedulePointer> members;
    PrintLocRec page;
    double total = 0.0;
    ASSERT_TRUE(DisplayOrderSchedule(canvas, nullptr, nullptr, maxY, maxX, 1, members, &list, 'S', nailSchedule, true,
                                     false, false, true, false, false, true, true, true, false, false, false, false, 0,
                                     0, folder.path(), &client, nullptr, nullptr, &job, rects, page, total, nullptr,
                                     false, QString()));
    const QList<PlanRecordingCanvas::Text> heading = canvas.textsWith(QStringLiteral("NUMBER OF"));
    ASSERT_EQ(heading.size(), 1);
    // The heading is bold, so its right end has to be measured in bold. The font is put back
    // afterwards.
    QFont bold = canvas.font();
    bold.setBold(true);
    const QFont kept = canvas.font();
    canvas.setFont(bold);
    const int right = heading.first().x + NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("NUMBER OF"));
    canvas.setFont(kept);
    const int top = heading.first().y;
    for (const PlanRecordingCanvas::Line& l : canvas.lines) {
        // Skips rules that are not vertical and those that end above the heading. What remains
        // must not run strictly between the heading's left and right ends.
        if (l.from.x() != l.to.x() || std::max(l.from.y(), l.to.y()) < top)
            continue;
        EXPECT_FALSE(l.from.x() > heading.first().x && l.from.x() < right)
            << "a rule at x " << l.from.x() << " crosses NUMBER OF (" << heading.first().x << " to " << right << ")";
    }
    EXPECT_TRUE(canvas.textsWith(QStringLiteral("COST (Ex GST)")).isEmpty()) << "no cost column without unit costs";
    // 240.00 of timber marked up by 10 % and 36.00 of nails
    EXPECT_EQ(canvas.textsWith(QStringLiteral("Total Markup Cost of Lumora System = $300.00.")).size(), 1);
}
