/*
 * Tests the decisions behind the schedule window without opening it: floor steps, row clicks,
 * panel layout, cost increases, treatments, length overrides, CSV output and the order of printed
 * pages. Most tests run a table of inputs and expected results through one rule. Those that need a
 * job build a TTakeoffData in memory and read it back after the rule has changed it. Questions to
 * the user are answered from a ScriptedPrompts list, which also records the texts shown, and files
 * are kept in a TestFolder.
 */
#include "takeoff/schedules/ScheduleViewerRules.h"

#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace ScheduleViewerRules;

namespace {

// Builds an order item with just a label and the yard flag; the tests then set the one or two
// other fields their rule reads.
TOrderList item(const QString& label, bool yard = false)
{
    TOrderList i;
    i.MaterialLabel_ = label;
    i.SuppliedByYard = yard;
    return i;
}

// One stored cost increase as read back from a job, so that a test can compare its fields by name.
struct StoredIncrease {
    QString label;
    double percentage = 0, cost = 0, unitCost = 0;
    bool yard = false, saw = false;
};

// Reads a floor's increases back in stored order through the job's count and its getter by index.
// The getter also reports a "set" flag, which is dropped here because no test compares it.
QList<StoredIncrease> stored(const TTakeoffData& job, int level)
{
    QList<StoredIncrease> out;
    for (int i = 0; i < job.GetNumOrderScheduleCostIncrease(level); ++i) {
        StoredIncrease s;
        bool set = false;
        job.GetOrderScheduleCostIncrease(i, level, s.label, s.percentage, s.cost, s.unitCost, s.yard, s.saw, set);
        out.append(s);
    }
    return out;
}

} // namespace

TEST(ScheduleViewerRules, FloorStepsAreClampedAndTheButtonsFollow)
{
    struct Case {
        int floors, start;
        bool next;
        int current, previous;
        bool visible, lastEnabled, nextEnabled;
    };
    const Case cases[] = {
        {1, 1, true, 1, 1, false, false, false},  // one floor: no buttons, nowhere to go
        {2, 1, true, 2, 1, true, true, false},
        {2, 2, true, 2, 2, true, true, false},    // past the last floor
        {2, 2, false, 1, 2, true, false, true},
        {2, 1, false, 1, 1, true, false, true},   // before the first floor
        {3, 2, true, 3, 2, true, true, false},
        {3, 2, false, 1, 2, true, false, true},
    };
    for (const Case& c : cases) {
        // Current and previous floor start out equal, so the expected previous floor in each row
        // is the floor the step began on. From floor 2 of 3, a step back gives current 1 and
        // previous 2.
        FloorState s{c.start, c.start, c.floors};
        if (c.next)
            NextFloorStep(s);
        else
            LastFloorStep(s);
        EXPECT_EQ(s.CurrentFloor, c.current) << c.floors << " " << c.start << " " << c.next;
        EXPECT_EQ(s.PreviousFloor, c.previous);
        // The buttons follow from the state alone: they show when there is more than one floor,
        // "last" is enabled above floor 1 and "next" below the top floor.
        const FloorButtons b = UpdateFloorButtons(s);
        EXPECT_EQ(b.Visible, c.visible);
        EXPECT_EQ(b.LastEnabled, c.lastEnabled);
        EXPECT_EQ(b.NextEnabled, c.nextEnabled);
    }
    // at show time two floors start with the last floor button disabled
    const FloorButtons start = UpdateFloorButtons(FloorState{1, 1, 2});
    EXPECT_TRUE(start.Visible);
    EXPECT_FALSE(start.LastEnabled);
    EXPECT_TRUE(start.NextEnabled);
}

TEST(ScheduleViewerRules, TheFloorLeftKeepsItsAdjustments)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TOrderList a = item(QStringLiteral("190x45 MGP10"));
    a.LOSPString_ = QStringLiteral("H3 Treated");
    a.PercentageIncrease = 12.5;
    a.IsItemToBeCutBySaw = true;
    TOrderList b = item(QStringLiteral("Nails"), true);
    b.OverRideCost = 40;
    b.OverRideUnitCost = 4;
    // Gives floor 1 an entry beforehand, so that the store below can be seen to replace the
    // floor's list and not add to it.
    job.PutOrderScheduleCostIncrease(QStringLiteral("old"), QString(), 1, 3, 0, 0, false, false);

    // stepping from floor 1 to 2 stores floor 1's list under floor 1
    FloorState s{1, 1, 2};
    NextFloorStep(s);
    // The step has already moved CurrentFloor to 2, so the list on view must go under
    // PreviousFloor. Storing it under the current floor would put floor 1's adjustments on floor
    // 2.
    StoreOrderCostAdjustments({a, b}, s.PreviousFloor, job);
    const QList<StoredIncrease> one = stored(job, 1);
    ASSERT_EQ(one.size(), 2);   // "old" was replaced, not kept
    // The key is the material label with the treatment text joined straight on, no blank between.
    // An item with no treatment text, such as the nails, is stored under its label alone.
    EXPECT_EQ(one.at(0).label, QStringLiteral("190x45 MGP10H3 Treated"));
    EXPECT_DOUBLE_EQ(one.at(0).percentage, 12.5);
    EXPECT_TRUE(one.at(0).saw);
    EXPECT_EQ(one.at(1).label, QStringLiteral("Nails"));
    EXPECT_DOUBLE_EQ(one.at(1).cost, 40);
    EXPECT_DOUBLE_EQ(one.at(1).unitCost, 4);
    EXPECT_TRUE(one.at(1).yard);
    EXPECT_TRUE(stored(job, 2).isEmpty());

    // an empty list leaves what the floor holds
    StoreOrderCostAdjustments({}, 1, job);
    EXPECT_EQ(stored(job, 1).size(), 2);
}

TEST(ScheduleViewerRules, RowClicksFindTheItemOfTheFilter)
{
    // Yard items stand at indexes 1 and 3, the others at 0, 2 and 4. Rows count from 1 among the
    // items the filter shows, and the result is an index into the whole list: row 2 of the yard
    // view is "y2", index 3. Row 0 and rows past the last item shown give -1.
    const QList<TOrderList> list = {item("a"), item("y1", true), item("b"), item("y2", true), item("c")};
    struct Case {
        OrderViewFilter filter;
        int row;
        qsizetype index;
    };
    const Case cases[] = {
        {OrderViewFilter::Combined, 1, 0},     {OrderViewFilter::Combined, 4, 3},
        {OrderViewFilter::Combined, 6, -1},    {OrderViewFilter::FromYard, 1, 1},
        {OrderViewFilter::FromYard, 2, 3},     {OrderViewFilter::FromYard, 3, -1},
        {OrderViewFilter::FromVantrees, 2, 2}, {OrderViewFilter::FromVantrees, 3, 4},
        {OrderViewFilter::Combined, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderItemForRow(list, c.row, c.filter), c.index) << int(c.filter) << " " << c.row;
}

TEST(ScheduleViewerRules, JoistSpacingsAreSortedByValueAndStoredPerFloor)
{
    // Sorted as text, "1200" would come first; by value it comes last.
    EXPECT_EQ(JoinSpacings({"600", "450", "1200", "300"}), QStringLiteral("300,450,600,1200"));
    EXPECT_EQ(JoinSpacings({}), QString());

    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TTakeJoistData& joists = job.GetJoistData();
    // The spacing 450 and the depth 190 each occur twice, and 600 is added before 450, so the
    // result shows both the merging of duplicates and the sorting.
    const struct {
        int spacing;
        const char* depth;
    } areas[] = {{600, "190"}, {450, "240"}, {450, "190"}};
    for (const auto& a : areas) {
        PJoistData area = joists.AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
        area->Spacing = a.spacing;
        area->Material = QStringLiteral("MGP10");
        area->Depth = QString::fromLatin1(a.depth);
        area->Width = QStringLiteral("45");
    }
    // Floor 2 has no joist areas. Its old text must still be overwritten with an empty one, or
    // spacings of areas since removed would stay with the floor.
    job.PutJoistSpacings(2, QStringLiteral("stale"));
    StoreJoistSpacingsAndSizes(mct_Australia, QString(), job);
    EXPECT_EQ(job.GetJoistSpacings(1), QStringLiteral("450,600"));
    const QStringList sizes = job.GetJoistSizes(1).split(QLatin1Char(','));
    // Asserted, not just expected, because the two checks below index into the list.
    ASSERT_EQ(sizes.size(), 2);   // 190 is met twice, stored once
    EXPECT_TRUE(sizes.at(0).contains(QStringLiteral("190")));
    EXPECT_TRUE(sizes.at(1).contains(QStringLiteral("240")));
    EXPECT_EQ(job.GetJoistSpacings(2), QString());
    EXPECT_EQ(job.GetJoistSizes(2), QString());
}

TEST(ScheduleViewerRules, OverRideLengths)
{
    // stock lengths in steps of 300 mm: the next step at or above the member
    const StockLengthFor stock = [](int mm) { return int(std::ceil(mm / 300.0)) * 300; };
    EXPECT_EQ(OverRideOrderLengthPrompt(4.8), QStringLiteral("Enter length to replace the program generated length of 4.80m."));
    const QString shorter = QStringLiteral("The over ride order length is less than the order length you have selected "
                                           "to replace. Are you sure this is what you want to do?");
    const QString nonStandard =
        QStringLiteral("The over ride order length is not a standard order length. Do you wish to continue with this length?");
    // A length counts as standard when the stock function gives it back: 5.4 m is 5400 mm, 18
    // steps of 300, and returns 5400, while 5300 is raised to 5400 and so brings the question. The
    // answer 4.1 is both shorter than 4.8 and off the steps, so it is asked about twice, the
    // shorter length first, and a "no" to either question refuses it. An empty answer is refused
    // without a message.
    struct Case {
        const char* answer;
        double old;
        QList<TModalResult> script;
        bool taken;
        QStringList asked;
    };
    const Case cases[] = {
        {"", 4.8, {}, false, {}},
        {"0", 4.8, {}, false, {"Invalid span entered."}},
        {"-2", 4.8, {}, false, {"Invalid span entered."}},
        {"5.4", 4.8, {}, true, {}},                               // a stock length: no question
        {"5.3", 4.8, {mrYes}, true, {nonStandard}},
        {"5.3", 4.8, {mrNo}, false, {nonStandard}},
        {"4.2", 4.8, {mrNo}, false, {shorter}},
        {"4.2", 4.8, {mrYes}, true, {shorter}},
        {"4.1", 4.8, {mrYes, mrNo}, false, {shorter, nonStandard}},
    };
    for (const Case& c : cases) {
        // Each case gets its own prompts, so the recorded texts belong to that answer alone and
        // their order can be compared.
        ScriptedPrompts prompts(c.script);
        double length = -1;
        EXPECT_EQ(AskOverRideOrderLength(QString::fromLatin1(c.answer), c.old, stock, length), c.taken) << c.answer;
        EXPECT_EQ(prompts.texts(), c.asked) << c.answer;
        // The length is checked for accepted answers only; for a refused one the caller has the
        // return value to go by.
        if (c.taken) {
            EXPECT_DOUBLE_EQ(length, QString::fromLatin1(c.answer).toDouble());
        }
    }

    // Both start out set, so that clearing them can be seen. The difference of 0.00005 is within
    // what counts as the same length; the second call then turns the override on again from the
    // cleared state.
    bool use = true;
    double length = 1;
    ApplyOverRideOrderLength(4.8, 4.80005, use, length);   // the same length clears the override
    EXPECT_FALSE(use);
    EXPECT_EQ(length, 0);
    ApplyOverRideOrderLength(4.8, 5.4, use, length);
    EXPECT_TRUE(use);
    EXPECT_DOUBLE_EQ(length, 5.4);
}

namespace {

// A panel of two view columns 100 and 120 wide (member, order, bracket,
// penetration in the first; cutting, items by other, service in the
// second), controls of 80 x 20 and the nails list 150 wide.
TopPanel designPanel()
{
    TopPanel d;
    // Takes left, top and width; the height is 20 and the control is visible. Most controls whose
    // left edge the layout works out are given a left of 0, so one that was not moved stands out
    // in the checks.
    const auto at = [](int left, int top, int width) { return PanelPlace{left, top, width, 20, true}; };
    d.view(ScheduleView::Member) = at(5, 4, 100);
    d.view(ScheduleView::Order) = at(5, 24, 100);
    d.view(ScheduleView::Bracket) = at(5, 44, 100);
    d.view(ScheduleView::Penetration) = at(5, 64, 100);
    d.view(ScheduleView::Cutting) = at(110, 4, 120);
    d.view(ScheduleView::ItemsByOther) = at(110, 24, 120);
    d.view(ScheduleView::Service) = at(110, 44, 120);
    d.PrintCurrent = at(0, 4, 80);
    d.PrintAll = at(0, 30, 80);
    d.ShowCosts = at(0, 4, 90);
    d.ShowUnitCosts = at(0, 24, 90);
    d.ShowProductCodes = at(0, 44, 90);
    d.IncludeNailsLabel = at(0, 4, 60);
    d.IncludeNails = at(0, 4, 150);
    d.AdjustCosts = at(110, 64, 80);
    d.ShippingPanel = at(0, 32, 140);
    d.Filter = at(0, 4, 100);
    return d;
}

} // namespace

// The print buttons follow the last column of view buttons shown, and the
// check boxes and the nails follow them.
TEST(ScheduleViewerRules, TopPanelIsLaidOutFromTheViewButtonsShown)
{
    struct Case {
        bool cutting, items, service;
        int printLeft;
    };
    // With a button of the second column shown, the left is 110 + 120 + 10 = 240, whichever of the
    // three it is. With none shown it falls back to the first column: 5 + 100 + 10 = 115.
    const Case cases[] = {
        {true, true, true, 240},     // 10 right of the items-by-other button
        {false, true, false, 240},
        {false, false, true, 240},   // the service button's left + the items-by-other width
        {true, false, false, 240},
        {false, false, false, 115},  // 10 right of the member button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1%2%3").arg(c.cutting).arg(c.items).arg(c.service).toStdString());
        TopPanel d = designPanel();
        d.view(ScheduleView::Cutting).Visible = c.cutting;
        d.view(ScheduleView::ItemsByOther).Visible = c.items;
        d.view(ScheduleView::Service).Visible = c.service;
        const TopPanel p = LayOutTopPanel(d);
        EXPECT_EQ(p.PrintCurrent.Left, c.printLeft);
        EXPECT_EQ(p.PrintAll.Left, c.printLeft);
        // Each control is placed from the one before it, so a change of one width or gap moves
        // everything to its right. From 115 the chain runs: check boxes 205, nails label 305,
        // nails list 375, freight panel 530, filter 675.
        EXPECT_EQ(p.ShowCosts.Left, c.printLeft + 80 + 10);
        EXPECT_EQ(p.ShowUnitCosts.Left, p.ShowCosts.Left);
        EXPECT_EQ(p.ShowProductCodes.Left, p.ShowCosts.Left);
        EXPECT_EQ(p.IncludeNailsLabel.Left, p.ShowCosts.Left + 90 + 10);
        EXPECT_EQ(p.IncludeNails.Left, p.IncludeNailsLabel.Left + 60 + 10);
        EXPECT_EQ(p.ShippingPanel.Left, p.IncludeNails.Left + 150 + 5);
        EXPECT_EQ(p.Filter.Left, p.ShippingPanel.Left + 140 + 5);
        // the tops are the design's
        EXPECT_EQ(p.PrintAll.Top, 30);
        EXPECT_EQ(p.ShowProductCodes.Top, 44);
    }

    // the penetration button takes a hidden bracket button's place; beside
    // a shown one "Adjust Costs" starts at its right edge
    TopPanel d = designPanel();
    // Only the design copy is changed and then laid out anew. The layout returns its result and
    // leaves its argument as it was, which is why showing the bracket button again brings the
    // penetration button back to 64.
    d.view(ScheduleView::Bracket).Visible = false;
    TopPanel p = LayOutTopPanel(d);
    EXPECT_EQ(p.view(ScheduleView::Penetration).Top, 44);
    EXPECT_EQ(p.AdjustCosts.Left, 110);
    d.view(ScheduleView::Bracket).Visible = true;
    p = LayOutTopPanel(d);
    EXPECT_EQ(p.view(ScheduleView::Penetration).Top, 64);   // laid out again from the design
    // The right edge of the first column, 5 + 100. With either the bracket or the penetration
    // button hidden, "Adjust Costs" keeps its design left of 110.
    EXPECT_EQ(p.AdjustCosts.Left, 105);
    d.view(ScheduleView::Penetration).Visible = false;
    EXPECT_EQ(LayOutTopPanel(d).AdjustCosts.Left, 110);

    // the order view of a wide window moves "Adjust Costs" to the top right
    // of the nails, the freight panel under it and the filter beside that
    p = LayOutTopPanel(designPanel());
    // A copy, because PlaceOrderControls changes the panel it is given. The limit is exclusive: at
    // a width of 800 the three controls stay where the layout put them, at 801 they move.
    TopPanel narrow = p;
    PlaceOrderControls(narrow, 800);
    EXPECT_EQ(narrow.AdjustCosts, p.AdjustCosts);
    EXPECT_EQ(narrow.ShippingPanel, p.ShippingPanel);
    EXPECT_EQ(narrow.Filter, p.Filter);
    PlaceOrderControls(p, 801);
    EXPECT_EQ(p.AdjustCosts.Top, 5);
    EXPECT_EQ(p.AdjustCosts.Left, p.IncludeNails.Right() + 5);
    EXPECT_EQ(p.ShippingPanel.Left, p.AdjustCosts.Left);
    // The freight panel keeps its design top of 32; of the two, just "Adjust Costs" changes its
    // top, from 64 to 5.
    EXPECT_EQ(p.ShippingPanel.Top, 32);
    EXPECT_EQ(p.Filter.Left, p.ShippingPanel.Right() + 5);
}

TEST(ScheduleViewerRules, CostIncreasesByKindOfItem)
{
    TOrderList nails = item("nails"), brackets = item("box"), bracket = item("bracket"), timber = item("timber"),
               blocking = item("blocking"), sheet = item("sheet"), other = item("additional");
    nails.IsBoxOfNails_ = true;
    brackets.IsBoxOfBrackets = true;
    bracket.IsBracket = true;
    timber.ISTimber_ = true;
    blocking.IsCutToLengthBlocking = true;
    sheet.IsFloorSheet = true;
    other.IsAdditional_ = true;
    // A value of its own beforehand, so that the reset to 0 below can be told from an item that
    // was passed over.
    other.PercentageIncrease = 7;
    const QList<TOrderList> all = {nails, brackets, bracket, timber, blocking, sheet, other};

    QList<TOrderList> order = all, cutting = {timber, other};
    // The three rates are overall, metal and timber, in that order. With no overall rate, nails,
    // boxes of brackets and brackets take the metal 3, and timber, blocking and sheets the timber
    // 5. An additional item belongs to neither group and gets 0, yet it is marked as set like the
    // rest.
    ApplyCostIncrease(order, cutting, 0, 3, 5);
    const double expected[] = {3, 3, 3, 5, 5, 5, 0};
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_DOUBLE_EQ(order.at(i).PercentageIncrease, expected[i]) << i;
        EXPECT_TRUE(order.at(i).MarkupSet);
    }
    EXPECT_DOUBLE_EQ(cutting.at(0).PercentageIncrease, 5);
    EXPECT_DOUBLE_EQ(cutting.at(1).PercentageIncrease, 0);

    order = all;
    cutting = all;
    // An overall rate other than 0 wins over both part rates, in the order list and in the cutting
    // list alike.
    ApplyCostIncrease(order, cutting, 10, 3, 5);
    for (const QList<TOrderList>* list : {&order, &cutting})
        for (const TOrderList& i : *list)
            EXPECT_DOUBLE_EQ(i.PercentageIncrease, 10);   // additional items too

    // the window starts on "All Items" while an overall increase is stored
    const CostIncreases overall = CostIncreaseStart(10, 5, 3);
    EXPECT_TRUE(overall.AllItems);
    EXPECT_EQ(overall.Timber, 0);
    EXPECT_EQ(overall.Metal, 0);
    EXPECT_EQ(overall.Overall, 10);
    const CostIncreases parts = CostIncreaseStart(0, 5, 3);
    EXPECT_FALSE(parts.AllItems);
    EXPECT_EQ(parts.Timber, 5);
    EXPECT_EQ(parts.Metal, 3);
    // OK keeps the values of the panel on view only
    CostIncreases entered{true, 10, 5, 3};
    const CostIncreases kept = CostIncreaseStored(entered);
    EXPECT_EQ(kept.Overall, 10);
    EXPECT_EQ(kept.Timber, 0);
    EXPECT_EQ(kept.Metal, 0);
    // The first call returned a new value and left this one alone, so the part rates are still
    // there to be kept once the choice changes.
    entered.AllItems = false;
    const CostIncreases keptParts = CostIncreaseStored(entered);
    EXPECT_EQ(keptParts.Overall, 0);
    EXPECT_EQ(keptParts.Timber, 5);
    EXPECT_EQ(keptParts.Metal, 3);
}

TEST(ScheduleViewerRules, TreatmentAvailabilityReadsTheFlagOfTheState)
{
    struct Case {
        int state, flag;
    };
    // states 1 to 4 read flags 1 to 4, 5 the sixth and 6 the fifth
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 4}, {0x80 | 2, 1}};
    for (const Case& c : cases) {
        // With one flag set and then cleared, the answer must follow that flag and no other. State
        // 5 reads index 5 and state 6 index 4, so the flag is not simply the state less one. The
        // bit 0x80 is ignored: 0x80 | 2 reads the same flag as 2.
        std::array<bool, 6> flags{};
        flags[c.flag] = true;
        EXPECT_TRUE(TreatmentAvailableForState(flags, c.state)) << c.state;
        flags[c.flag] = false;
        EXPECT_FALSE(TreatmentAvailableForState(flags, c.state)) << c.state;
    }
    // a job of every state may take any treatment; an unknown state none
    EXPECT_TRUE(TreatmentAvailableForState(std::array<bool, 6>{}, 0));
    EXPECT_TRUE(TreatmentAvailableForState(std::array<bool, 6>{}, 0x80));
    // With all six flags set, state 7 is refused because of the state itself and not because of a
    // flag.
    EXPECT_FALSE(TreatmentAvailableForState(std::array<bool, 6>{true, true, true, true, true, true}, 7));
}

// The design mark of a treated member takes the treatment and keeps the
// rest of its design; a member without a design mark gets none made up.
TEST(ScheduleViewerRules, UpdateMarkTreatmentTreatsTheStoredDesignMarkOnly)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    const QString path = folder.path();
    {
        // This record lives in a block of its own, so the update further down has just the saved
        // file to work from.
        TDesignData stored;
        stored.InitDesignRecord();
        stored.PutMark(QStringLiteral("B1"));
        stored.PutTimber(QStringLiteral("Radiata Pine"));
        stored.PutGrade(QStringLiteral("MGP12"));
        stored.PutTreatmentclass(0);
        stored.PutLOSPTreated(false);
        ASSERT_TRUE(stored.SaveMark(path, QStringLiteral("House"), path));
    }
    TDesignData design;
    EXPECT_TRUE(UpdateMarkTreatment(QStringLiteral("B1"), true, 2, design, mct_Australia, path, QStringLiteral("House"),
                                    path));
    // Mark B9 was never saved. The call must report false and save nothing, which the list of
    // marks below confirms by still holding B1 alone.
    EXPECT_FALSE(UpdateMarkTreatment(QStringLiteral("B9"), true, 2, design, mct_Australia, path,
                                     QStringLiteral("House"), path));
    // A fresh object, so the values checked come from the file and not from what the update left
    // in memory.
    TDesignData reread;
    QStringList marks;
    reread.LoadAllMarks(path, QStringLiteral("House"), &marks, true);
    EXPECT_EQ(marks, QStringList{QStringLiteral("B1")});
    ASSERT_TRUE(reread.LoadMark(mct_Australia, path, QStringLiteral("House"), path, QStringLiteral("B1")));
    EXPECT_EQ(reread.GetTreatmentclass(), 2);
    EXPECT_TRUE(reread.GetLOSPTreated());
    EXPECT_EQ(reread.GetTimber(), QStringLiteral("Radiata Pine"));
    EXPECT_EQ(reread.GetGrade(), QStringLiteral("MGP12"));
    // Neither the update nor the mark that was not found may put a question or a message to the
    // user.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

TEST(ScheduleViewerRules, CsvFileIsReplacedOnlyWhenWrittenAndSavedIsToldAfterwards)
{
    TestFolder folder;
    // The file name is joined straight onto the folder path, so the path has to end with its
    // separator.
    const QString name = CSVFileName(folder.path(), QStringLiteral("Smith"), QStringLiteral("Ground Floor"));
    EXPECT_EQ(name, folder.path() + QStringLiteral("Smith - Ground Floor.CSV"));
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    // Counted across the blocks below, which build on each other: the first one writes the file,
    // the later ones find it there.
    int writes = 0;
    // Makes the callback that stands for the CSV writer. The failing one returns before it opens a
    // file; the other succeeds only if it could write its 3 bytes to the path it was handed.
    const auto writer = [&](bool ok) {
        return [&writes, ok](const QString& file) {
            ++writes;
            if (!ok)
                return false;
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write("new") == 3;
        };
    };
    {
        ScriptedPrompts prompts;
        EXPECT_TRUE(CreateCSVFile(name, writer(true)));
        EXPECT_EQ(prompts.texts(), QStringList{quoted + " has been saved."});
    }
    folder.write(QStringLiteral("Smith - Ground Floor.CSV"), "old");
    {
        ScriptedPrompts prompts({mrNo});
        // On "no" the writer is not called at all: the count stays at the 1 of the first block.
        EXPECT_FALSE(CreateCSVFile(name, writer(true)));
        EXPECT_EQ(prompts.texts(),
                  QStringList{"The file " + quoted + " already exists. Do you wish to overwrite this file?"});
        EXPECT_EQ(writes, 1);
    }
    {
        // a failed write: the old file stays and nothing says it is saved
        ScriptedPrompts prompts({mrYes});
        EXPECT_FALSE(CreateCSVFile(name, writer(false)));
        // That one text is the question about overwriting.
        EXPECT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(folder.read(QStringLiteral("Smith - Ground Floor.CSV")), QByteArray("old"));
    }
    {
        ScriptedPrompts prompts({mrYes});
        EXPECT_TRUE(CreateCSVFile(name, writer(true)));
        // The question comes first and the saved message last, after the writer has reported
        // success.
        EXPECT_EQ(prompts.texts().last(), quoted + " has been saved.");
        EXPECT_EQ(folder.read(QStringLiteral("Smith - Ground Floor.CSV")), QByteArray("new"));
    }
}

TEST(ScheduleViewerRules, CsvLinesOfABlockingItemAndOfNumberZero)
{
    using namespace TakeOffPrintUnit;
    TOrderList blocking;
    blocking.MaterialLabel_ = QStringLiteral("90x45~MGP10");
    blocking.FinalKodrelProductCode = QStringLiteral("B90");
    blocking.ISTimber_ = true;
    blocking.PlaceInXMLFileAsLM = true;
    blocking.UnitCost = 4;
    // Length text first, number third. The CSV line drops the "lm" from the length and puts the
    // unit LM in a column of its own. The total is 12.6 * 2 * 4 = 100.80.
    blocking.AdoptedListArray = {{QStringLiteral("12.6 lm"), QString(), 2, 0}};
    TOrderList nails;
    nails.MaterialLabel_ = QStringLiteral("Nails");
    nails.FinalKodrelProductCode = QStringLiteral("N75");
    nails.IsBoxOfNails_ = true;
    nails.UnitCost = 12;
    nails.AdoptedListArray = {{QString(), QString(), 0, 0}};
    // Without costs a line ends after the number, so the unit, the unit cost and the total go
    // together. The "~" of the material label is written as a blank.
    struct Case {
        TOrderList item;
        bool cost;
        QStringList lines;
    };
    // the lines "Create CSV File" writes: blocking lengths on
    const Case cases[] = {
        {blocking, true, {"B90,90x45 MGP10 - length for blocking,12.6,2,LM,4.00,100.80"}},
        {blocking, false, {"B90,90x45 MGP10 - length for blocking,12.6,2"}},
        {nails, true, {"N75,Nails,,1,EA,12.00,12.00"}},   // number 0 is written as 1
    };
    for (Case c : cases) {
        // Printing and CSV output share one routine, which therefore needs a canvas here too.
        // Columns and sums are new for each case, so no total carries over from the one before.
        PlanRecordingCanvas canvas;
        OrderScheduleColumns columns;
        OrderScheduleSums sums;
        OrderRowOptions o;
        o.WriteCSV = true;
        o.BlockingLengths = true;
        o.ShowCost = c.cost;
        QStringList lines;
        PrintOrderScheduleMarks(mct_Australia, canvas, c.item, o, columns, sums, QString(), &lines);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(ScheduleViewerRules, CurrentElementIsTheOneTheLastCursorMovedTo)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    TTakeoffElementData& elements = job.GetElementData();
    qint32 last = 0;
    TElemenData beam = TTakeoffElementData::newElementRecord(true);
    beam.Mark = QStringLiteral("B1");
    beam.Material = QStringLiteral("MGP10");
    beam.Grade = QStringLiteral("F7");
    beam.Depth = QStringLiteral("240");
    beam.Width = QStringLiteral("45");
    beam.LOSPTreaded = true;
    beam.TreatmentClass = 1;
    elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), &beam, -1, last, true, 1);
    // Copied from the beam, then given another mark, material and treatment, so that the getters
    // show which of the two elements is current.
    TElemenData lintel = beam;
    lintel.Mark = QStringLiteral("L1");
    lintel.Material = QStringLiteral("LVL");
    lintel.LOSPTreaded = false;
    lintel.TreatmentClass = 2;
    elements.AddElementPtr(*elements.GetLintelsstartPtr(1), &lintel, -1, last, true, 1);

    EXPECT_EQ(elements.GetElementMaterial(), QString());   // no cursor moved yet
    EXPECT_EQ(elements.GetElementTreatmentClass(), 0);
    ASSERT_TRUE(elements.SetFloorBeamMark(QStringLiteral("B1"), 1));
    EXPECT_EQ(elements.GetElementMaterial(), QStringLiteral("MGP10"));
    EXPECT_EQ(elements.GetElementGrade(), QStringLiteral("F7"));
    EXPECT_EQ(elements.GetElementDepth(), QStringLiteral("240"));
    EXPECT_EQ(elements.GetElementWidth(), QStringLiteral("45"));
    EXPECT_TRUE(elements.GetElementLOSPTreaded());
    EXPECT_EQ(elements.GetElementTreatmentClass(), 1);
    // B1 is a floor beam, so the search among the lintels fails. The failed search still becomes
    // the last one made, and the getters go blank instead of falling back to the beam found
    // earlier. Callers must check the result before they read the element.
    EXPECT_FALSE(elements.SetLintelsMark(QStringLiteral("B1"), 1));
    EXPECT_EQ(elements.GetElementMaterial(), QString());   // the lintel search found none
    ASSERT_TRUE(elements.SetLintelsMark(QStringLiteral("L1"), 1));
    EXPECT_EQ(elements.GetElementMaterial(), QStringLiteral("LVL"));
    EXPECT_FALSE(elements.GetElementLOSPTreaded());
    EXPECT_EQ(elements.GetElementTreatmentClass(), 2);
}

TEST(ScheduleViewerRules, PrintAllPagesOfEveryFloorWithoutABlankLastPage)
{
    // Writes a list of steps as short text: M member, O order, C cutting and X other items, each
    // with its floor, and "/" for a new page. The letters are indexed by the step's value, so the
    // array has to follow the order of the PrintStep enum.
    const auto pages = [](const QList<PrintStepAt>& steps) {
        QStringList out;
        for (const PrintStepAt& s : steps) {
            const char* names[] = {"M", "O", "C", "X", "/"};
            out.append(QString::fromLatin1(names[int(s.Step)]) +
                       (s.Step == PrintStep::NewPage ? QString() : QString::number(s.Floor)));
        }
        return out.join(QLatin1Char(' '));
    };
    const auto none = [](int) { return false; };
    const auto lastHasOthers = [](int f) { return f == 2; };
    struct Case {
        bool cutting;
        std::function<bool(int)> others;
        const char* expected;
    };
    // The page breaks stand between pages, with none after the last. The other items of a floor
    // follow its own pages, so X1 comes before M2 and not at the end of the print.
    const Case cases[] = {
        {false, none, "M1 / O1 / M2 / O2"},   // two pages a floor
        {true, none, "M1 / O1 / C1 / M2 / O2 / C2"},
        {false, lastHasOthers, "M1 / O1 / M2 / O2 / X2"},
        {true, lastHasOthers, "M1 / O1 / C1 / M2 / O2 / C2 / X2"},
        {false, [](int f) { return f == 1; }, "M1 / O1 / X1 / M2 / O2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages(PrintAllSteps(2, c.cutting, c.others)), QString::fromLatin1(c.expected));
    EXPECT_EQ(pages(PrintAllSteps(1, false, none)), QStringLiteral("M1 / O1"));
    // a floor without members has no member, order or cutting page: no
    // blank page for it, wherever it stands
    struct Empty {
        // These cases pass a fourth argument that tells which floors have members. The calls above
        // leave it out, and both of their floors print.
        int floors;
        bool cutting;
        std::function<bool(int)> others;
        std::function<bool(int)> members;
        const char* expected;
    };
    // Other items do not depend on members: floor 2 of the fourth case has none and still prints
    // X2, with one break before it. When no floor has anything to print, the list is empty and has
    // no break either.
    const Empty empties[] = {
        {3, false, none, [](int f) { return f != 2; }, "M1 / O1 / M3 / O3"},
        {2, true, none, [](int f) { return f == 1; }, "M1 / O1 / C1"},
        {2, true, none, [](int f) { return f == 2; }, "M2 / O2 / C2"},
        {2, false, lastHasOthers, [](int f) { return f == 1; }, "M1 / O1 / X2"},
        {2, false, none, [](int) { return false; }, ""},
    };
    for (const Empty& e : empties)
        EXPECT_EQ(pages(PrintAllSteps(e.floors, e.cutting, e.others, e.members)), QString::fromLatin1(e.expected))
            << e.expected;

    // The member view looks at the members and the order view at the order list: an order without
    // members prints, and so does the member view while the order list is empty. Nothing and
    // Refused come with a message for the user, while Empty, given for the penetration view, has
    // none.
    struct Current {
        ScheduleView view;
        bool members, orderEmpty;
        PrintCurrentKind kind;
        const char* message;
    };
    const Current current[] = {
        {ScheduleView::Member, false, false, PrintCurrentKind::Nothing, "There is nothing to print."},
        {ScheduleView::Order, false, true, PrintCurrentKind::Nothing, "There is nothing to print."},
        {ScheduleView::Order, false, false, PrintCurrentKind::Order, ""},   // an order list without members
        {ScheduleView::Member, true, true, PrintCurrentKind::Member, ""},
        {ScheduleView::Service, true, false, PrintCurrentKind::Refused, "Unable to print service schedule from here."},
        {ScheduleView::Bracket, true, false, PrintCurrentKind::Refused, "Unable to print bracket schedule from here."},
        {ScheduleView::Penetration, true, false, PrintCurrentKind::Empty, ""},
    };
    for (const Current& c : current) {
        QString message;
        EXPECT_EQ(PrintCurrentFor(c.view, c.members, c.orderEmpty, &message), c.kind) << int(c.view);
        EXPECT_EQ(message, QString::fromLatin1(c.message));
    }
}

TEST(ScheduleViewerRules, ChangeTreatmentClassTouchesOnlyAvailableMembersOfTheFloor)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TTakeoffElementData& elements = job.GetElementData();
    qint32 last = 0;
    // Adds an element and returns the pointer into the list, so the checks below see the stored
    // element and not the local record. It starts with class 2, so that a change to class 1 or 0
    // can be seen.
    const auto add = [&](TElementList* list, const char* mark, const char* material) {
        TElemenData e = TTakeoffElementData::newElementRecord(true);
        e.Mark = QString::fromLatin1(mark);
        e.Material = QString::fromLatin1(material);
        e.TreatmentClass = 2;
        return elements.AddElementPtr(*list, &e, -1, last, true, 1);
    };
    TElemenData* beam = add(elements.GetFloorBeamstartPtr(1), "B1", "MGP10");
    TElemenData* lintel = add(elements.GetLintelsstartPtr(1), "L1", "LVL");
    TElemenData* other = add(elements.GetFloorBeamstartPtr(2), "B2", "MGP10");
    PJoistData area = job.GetJoistData().AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
    area->Mark = QStringLiteral("J1");
    area->Material = QStringLiteral("MGP10");

    QStringList marks;
    QList<PJoistData> laidOut;
    TreatmentChange change;
    // The rule works through three callbacks: Available decides by material whether a member may
    // be changed, UpdateMark is told the mark of each member changed, and LayOut receives the
    // joist areas. Recording the calls shows which members were reached.
    change.Available = [](const QString& material, const QString&) { return material == QLatin1String("MGP10"); };
    change.UpdateMark = [&](const QString& m) { marks.append(m); };
    change.LayOut = [&](PJoistData a) { laidOut.append(a); };
    ChangeTreatmentClass(job, 1, true, 1, change);
    EXPECT_TRUE(beam->LOSPTreaded);
    EXPECT_EQ(beam->TreatmentClass, 1);
    EXPECT_FALSE(lintel->LOSPTreaded);   // not available: left as it was
    EXPECT_EQ(lintel->TreatmentClass, 2);
    EXPECT_FALSE(other->LOSPTreaded);    // another floor
    EXPECT_TRUE(area->LOSPTreaded);
    EXPECT_EQ(area->TreatmentClass, 1);
    // The beam comes before the joist area. L1 is absent because its material is not available,
    // and B2 because it is on floor 2.
    EXPECT_EQ(marks, QStringList({"B1", "J1"}));
    EXPECT_EQ(laidOut, QList<PJoistData>{area});

    // untreated: the flag goes, the class chosen is written all the same
    ChangeTreatmentClass(job, 1, false, 0, change);
    EXPECT_FALSE(beam->LOSPTreaded);
    EXPECT_EQ(beam->TreatmentClass, 0);
}

// Columns of controls that would reach past the limit start a band of
// their own at the left of the first column, under the lowest control of
// the band before; a band is never left empty, and columns that fit stay.
TEST(ScheduleViewerRules, ColumnsPastTheScreenGoToANewBand)
{
    // controls whose spans overlap make one column
    EXPECT_EQ(ColumnsOf({QRect(300, 4, 50, 20), QRect(5, 4, 100, 20), QRect(50, 30, 80, 20), QRect(200, 4, 90, 60)}),
              QList<QRect>({QRect(5, 4, 125, 46), QRect(200, 4, 90, 60), QRect(300, 4, 50, 20)}));
    // Four columns from left to right with gaps of 10 between them. QRect counts its right edge
    // inside, so they end at 104, 214, 324 and 434. The third starts one pixel lower than the
    // others, which shows in the last case.
    const QList<QRect> columns{QRect(5, 4, 100, 50), QRect(115, 4, 100, 90), QRect(225, 5, 100, 40),
                               QRect(335, 4, 100, 30)};
    const struct {
        // A column has to end strictly before the limit: the third, ending at 324, moves at a
        // limit of 324 and stays at 325.
        int limit;
        QList<QPoint> moves;
    } cases[] = {
        {1000, {QPoint(), QPoint(), QPoint(), QPoint()}},
        // the third column would end at 324: it and the fourth go under the
        // second column's bottom (93) with a gap of 6, the fourth beside it
        {324, {QPoint(), QPoint(), QPoint(5 - 225, 94 + 6 - 4), QPoint(5 - 225, 94 + 6 - 4)}},
        {325, {QPoint(), QPoint(), QPoint(), QPoint(5 - 335, 94 + 6 - 4)}},
        // each column alone in its band, each band under the one before
        {110, {QPoint(), QPoint(5 - 115, 54 + 6 - 4), QPoint(5 - 225, 54 + 6 + 90 + 6 - 4),
               QPoint(5 - 335, 54 + 6 + 90 + 6 + 41 + 6 - 4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // Returns one offset per column, measured from the common top of 4, so a column keeps its
        // own height within its band. At a limit of 110 the second column moves to 54 + 6 = 60 and
        // ends at 150, and the next band starts at 156. The third column, which began at 5, lands
        // at 157; its 40 pixels and that extra one make the 41 in the last offset.
        const QList<QPoint> moves = WrapColumns(columns, c.limit, 6);
        EXPECT_EQ(moves, c.moves);
        // and every column then ends before the limit unless it starts its band
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // A column at 5 starts its band and is exempt, since no further wrapping could bring
            // it nearer to the left. At a limit of 110 that is true of all four columns.
            if (columns[i].translated(moves[i]).left() != 5) {
                EXPECT_LT(columns[i].translated(moves[i]).right(), c.limit);
            }
        }
    }
}
