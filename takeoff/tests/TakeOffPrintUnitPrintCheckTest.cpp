/*
 * Runs the check made before printing against hand-built schedules and order lists, then compares
 * the questions it asked and the answer it returned. ScriptedPrompts hands out the answers in
 * sequence and records the questions, so it has to exist before the call under test. CheckFixture
 * supplies the settings and a stock length file whose material, grade and size match what entry()
 * and item() build. The last test covers the helper that adds a floor name to a title or a
 * sentence.
 */
#include "takeoff/outputs/TakeOffPrintUnitPrintCheck.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"
#include "takeoff/tests/OrderTestPrinters.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using TakeOffPrintUnit::CheckOkToPrint_;

namespace {

struct CheckFixture {
    // Members are built in the order they are declared, and system takes folder.path(), so folder
    // has to stay above it.
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    CheckFixture()
    {
        system.PutDetermineCuttingSchedule(false);
        client.PutUseMaximumStockLengths(true);
        // The longest stock length of 190x45 Pine F7 becomes 6.0. Heading and size have to agree
        // with the values set in item(), or the length expectations lose their basis.
        folder.write(QStringLiteral("ORDER LENGTHS.DTA"), "[Pine F7]\r\n190x45=4.8 6.0\r\n");
    }
};

// The defaults describe an entry that passes the checks, so a test can make it fail one of them by
// changing a single argument. The mark is also part of SizeStr, which lets a cost question show
// the entry it came from.
TSchedulePointer entry(const QString& mark, bool sizeOk, int floor = 1, double unitCost = 5.0)
{
    TSchedulePointer e = TakeOffScheduleUnit::AddSchedulePointer_(floor, 1, 0);
    e.Mark = mark;
    e.SizeOK = sizeOk;
    e.SizeStr = QStringLiteral("190x45 F7 Pine ") + mark;
    e.Grade = QStringLiteral("F7");
    e.Material = QStringLiteral("Pine");
    e.IsTimber = true;
    e.UnitCost_ = unitCost;
    // The supply line has to be added first, because last() below needs an element.
    TakeOffScheduleUnit::AddNewSupplyList(e.NewSupplyList);
    e.NewSupplyList.last().SupplyLength = QStringLiteral("3.60");
    e.NewSupplyList.last().Count = 1;
    return e;
}

TOrderList item(const QString& label, double unitCost, double overrideUnit, QStringList lengths,
                const QString& grade = QStringLiteral("F7"))
{
    TOrderList o;
    o.MaterialLabel_ = label;
    o.Material_ = QStringLiteral("Pine");
    o.Grade = grade;
    o.MaterialDepth_ = 190;
    o.MaterialWidth = 45;
    o.UnitCost = unitCost;
    o.OverRideUnitCost = overrideUnit;
    for (const QString& l : lengths)
        TakeOffScheduleUnit::AddOrderScheuleArray(o.AdoptedListArray, l, QString(), 1, 0.0);
    return o;
}

} // namespace

// Only the size check is switched on. B2 has a good size and must stay out of the list, and the
// result follows the answer: Yes gives true, No gives false.
TEST(PrintCheck, UnsuitableSizesAreListedAndNoStopsThePrintout)
{
    CheckFixture f;
    const QList<TSchedulePointer> schedule{entry("B1", false), entry("B2", true), entry("B3", false)};
    for (TModalResult answer : {mrYes, mrNo}) {
        ScriptedPrompts prompts({answer});
        EXPECT_EQ(CheckOkToPrint_(&schedule, nullptr, true, false, false, f.folder.path(), f.system, nullptr, nullptr,
                                  f.client, 1),
                  answer == mrYes);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().text,
                  "The following marks have sizes that are unsuitable;\nB1,B3.\nDo you wish to proceed?");
        EXPECT_EQ(prompts.asked().first().type, mtWarning);
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo);
    }
    // All sizes good: nothing is asked.
    const QList<TSchedulePointer> good{entry("B2", true)};
    // No answer is scripted here, although all three checks are switched on for the call.
    ScriptedPrompts none;
    EXPECT_TRUE(CheckOkToPrint_(&good, nullptr, true, true, true, f.folder.path(), f.system, nullptr, nullptr,
                                f.client, 1));
    EXPECT_TRUE(none.asked().isEmpty());
}

TEST(PrintCheck, ItemsWithoutAUnitCostAndLengthsThatCannotBeOrderedAreListed)
{
    CheckFixture f;
    const QList<TSchedulePointer> schedule{entry("B1", true)};
    // This item has no adopted lengths; its 7.200 comes from the cutting schedule row, where it is
    // paired with ErrorFindingLength.
    TOrderList cut = item("190x45 cut", 5.0, 0.0, {});
    cut.CuttingSchedule = {QStringLiteral("7.200,1,") + TakeOffScheduleUnit::ErrorFindingLength + ",0.00"};
    // Costs of 0.0 and -1.0 are reported, but not 0.0 with an override of 12.5, nor an item that
    // has no lengths to order. Against the longest stock length of 6.0, the lengths 6.10 and 7.20
    // are reported and 4.80 passes. The 9.00 of the item without a grade is not reported.
    QList<TOrderList> orders{
        item("no cost", 0.0, 0.0, {"3.60"}),
        item("override cost", 0.0, 12.5, {"3.60"}),
        item("negative cost", -1.0, 0.0, {"3.60"}),
        item("no lengths", 0.0, 0.0, {}),
        item("too long", 5.0, 0.0, {"6.10", "4.80", "7.20"}),
        item("no grade", 5.0, 0.0, {"9.00"}, QString()),
        cut,
    };
    ScriptedPrompts prompts({mrYes, mrYes});
    EXPECT_TRUE(CheckOkToPrint_(&schedule, &orders, false, true, true, f.folder.path(), f.system, nullptr, nullptr,
                                f.client, 1));
    EXPECT_EQ(prompts.texts(),
              QStringList({"The following items do not have a unit cost;\nno cost,negative cost.\n"
                           "Do you wish to proceed without these costs?",
                           "The following have order lengths that are not standard order lengths;\n"
                           "too long (6.10 m, 7.20 m)\n190x45 cut (7.200 m)\n"
                           "Do you wish to proceed with these lengths?"}));

    // No to the cost question ends the check before the lengths.
    ScriptedPrompts stop({mrNo});
    EXPECT_FALSE(CheckOkToPrint_(&schedule, &orders, false, true, true, f.folder.path(), f.system, nullptr, nullptr,
                                 f.client, 1));
    EXPECT_EQ(stop.asked().size(), 1);
}

TEST(PrintCheck, EveryLevelIsCheckedUntilTheFirstNo)
{
    CheckFixture f;
    TTakeoffData job;
    job.PutNumberOfFloors_(3);
    const QList<TSchedulePointer> schedule{entry("B1", true, 1, 0.0), entry("B2", true, 2, 0.0),
                                           entry("B3", true, 3, 0.0)};
    const QList<TSchedulePointer> before = schedule;
    // Level 0 in the call stands for all three floors in turn. Yes for floor 1 leads on to floor
    // 2, No there ends the check, and B3 on floor 3 is not asked about.
    ScriptedPrompts prompts({mrYes, mrNo});
    EXPECT_FALSE(CheckOkToPrint_(&schedule, nullptr, false, true, false, f.folder.path(), f.system, &job, nullptr,
                                 f.client, 0));
    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_TRUE(prompts.texts().at(0).contains("190x45 F7 Pine B1"));
    EXPECT_TRUE(prompts.texts().at(1).contains("190x45 F7 Pine B2"));
    // The check only reads the schedule, so the list still equals the copy taken before the call.
    EXPECT_EQ(schedule, before);
}

TEST(PrintCheck, LevelTextFollowsATitleOrRunningText)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    QString title = QStringLiteral("FLOOR JOIST PLAN");
    // The text is changed in place: true joins the floor name with a comma, false with a space
    // alone.
    TakeOffPrintUnit::SetLevelString(1, title, job, true);
    EXPECT_EQ(title, "FLOOR JOIST PLAN, 1st Floor");
    QString running = QStringLiteral("Total Cost of");
    TakeOffPrintUnit::SetLevelString(2, running, job, false);
    EXPECT_EQ(running, "Total Cost of 2nd Floor");
}
