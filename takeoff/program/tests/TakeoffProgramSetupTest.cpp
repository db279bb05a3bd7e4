#include "takeoff/editor/TakeoffProgramSetup.h"

#include "design/outputs/KelvraResults2.h"
#include "design/outputs/MemberDesignOutputs.h"

#include "model/objects/ViewOptionsClass.h"
#include "model/objects/ZMObject.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QLabel>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A cost-only run standing in for the order printout: each level costs
// Cost times its number, and the levels asked for are kept.
double fakeCost = 0.0;
QList<int> levelsAsked;
double fakeCostRun(KXCanvas*, QList<TOrderList>&, const QString&, TTakeoffData&, TLumoraClientdata&, TLumoraSystemData&,
                   int Level)
{
    levelsAsked.append(Level);
    return fakeCost * Level;
}

} // namespace

// The label is the order cost of every floor of the job together.
TEST(TakeoffProgramSetup, CostLabelShowsTheOrderCostOfEveryFloorOrSaysItIsNotAvailable)
{
    struct Case {
        bool runInstalled;
        double cost;
        const char* label;
    };
    const Case cases[] = {
        {true, 1234.5, "Total Cost $3703.50"},   // 1234.50 on the first floor, 2469.00 on the second
        {true, 0.0, "Total Cost $0.00"},
        {true, std::numeric_limits<double>::quiet_NaN(), "Total Cost: not available"},
        {false, 99.0, "Total Cost: not available"},
    };
    TakeoffProgramSetup::SetUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TakeoffProgramFolder program;
        program.link(1, "LUMORA.EXE");
        program.job(2, "BV");
        ScriptedPrompts prompts;
        fakeCost = c.cost;
        levelsAsked.clear();
        const auto previous = TakeOffScheduleUnit::SetOrderScheduleCostRun(c.runInstalled ? &fakeCostRun : nullptr);
        {
            TMainform window;
            window.show();
            window.FormPaint();
            ASSERT_EQ(window.session().TakeoffData.GetNumberOfFloors(), 2);
            window.UpdateCostLabel();
            EXPECT_EQ(window.costLabel()->text(), QLatin1String(c.label));
            // each floor once; an unknown cost of the first floor leaves the
            // job's cost unknown
            // (compared as vectors: Qt compares an emptied list with an
            // empty one through memcmp of a null pointer)
            const std::vector<int> expected = !c.runInstalled       ? std::vector<int>()
                                              : std::isnan(c.cost) ? std::vector<int>{1}
                                                                   : std::vector<int>{1, 2};
            EXPECT_EQ(std::vector<int>(levelsAsked.begin(), levelsAsked.end()), expected);
            EXPECT_TRUE(prompts.asked().isEmpty());
        }
        TakeOffScheduleUnit::SetOrderScheduleCostRun(previous);
    }
}

TEST(TakeoffProgramSetup, TheJobModelBuildsSchedulesAndCostsOrdersOnceSetUp)
{
    TakeoffProgramSetup::SetUp();
    ASSERT_NE(takeoffOutputs(), nullptr);
    EXPECT_TRUE(takeoffOutputs()->ScheduleBuildersPresent());
    EXPECT_NE(TakeOffScheduleUnit::orderScheduleCostRun(), nullptr) << "a level's cost comes from the order printout";

    // the updated-timber question goes to the job dialogs in force: a
    // scripted one answers, the default says it is missing and declines
    class Job final : public TakeoffJobDialogs {
    public:
        bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString&, MaterialCodeTypeSet,
                                  const TLumoraSystemData*) override
        {
            shown = List.size();
            return true;
        }
        qsizetype shown = -1;
    } job;
    TUpDatedTimberRecordArray list(2);
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&job);
    EXPECT_TRUE(ShowUpdatedTimberDlg(list, QString(), mct_Australia, nullptr));
    EXPECT_EQ(job.shown, 2);
    TakeoffDialogServices::install(previous);
    ScriptedPrompts prompts;
    EXPECT_FALSE(ShowUpdatedTimberDlg(list, QString(), mct_Australia, nullptr));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.texts().first(), TakeoffDialogServices::NotAvailableMessage(QStringLiteral("Updated Timber")));
}

TEST(TakeoffProgramSetup, ViewOptionsAreKnownToTheObjectModelOnceSetUp)
{
    TakeoffProgramSetup::SetUp();
    const ZMClassInfo* info = TClassRegistryListClass::instance().Find(QStringLiteral("ViewOptionsClass"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, &ViewOptionsClass::ClassInfo);
    const int count = TClassRegistryListClass::instance().count();
    TakeoffProgramSetup::SetUp();
    EXPECT_EQ(TClassRegistryListClass::instance().count(), count) << "a second set-up registers nothing again";
}

TEST(TakeoffProgramSetup, TheMemberDesignPagesPrintTheTimberAndSteelBlocks)
{
    TakeoffProgramSetup::SetUp();
    const KelvraResults2::TMemberPages& pages = KelvraResults2::MemberPages();
    EXPECT_TRUE(pages.DrawTimberActionDetails);
    EXPECT_TRUE(pages.DisplayTimberSectionNotes);
    EXPECT_TRUE(pages.DrawTimCrossSection);
    EXPECT_TRUE(pages.DrawSteelActionDetails);
    EXPECT_TRUE(pages.DisplaySteelSectionNotes);
    EXPECT_TRUE(pages.DrawSteelCrossSection);
}

TEST(TakeoffProgramSetup, TheResultsViewDrawsTheMemberDesignPages)
{
    TakeoffProgramSetup::SetUp();
    EXPECT_NE(dynamic_cast<TMemberDesignOutputs*>(&DesignOutputServices::current()), nullptr);
}
