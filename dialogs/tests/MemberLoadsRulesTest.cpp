/*
 * Runs the member loads rules on model files written to a temporary folder, from loading a mark's
 * model to storing or cancelling an edit. The first test turns a loaded member and its design data
 * into eight rows, each with a value and flags for shown and typed. The second hands such rows,
 * the edited values and a snapshot of the earlier state to StoreMemberLoads, which updates the
 * design and, depending on the scripted answers, the job's defaults. The snapshot must be taken
 * before storing, since CancelMemberLoads restores from it.
 */
#include "dialogs/MemberLoadsRules.h"

#include "dialogs/tests/MemberModelFixture.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "dialogs/tests/MemberModelFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace MemberLoadsRules;

TEST(MemberLoads, TheMarksModelLaysOutTheRowsAndTellsOfWind)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    writeFloorJoistModels(folder.path());
    for (const bool windy : {true, false}) {
        SCOPED_TRACE(windy);
        TDesignData design;
        design.PutMasterMark(windy ? QStringLiteral("FJW") : QStringLiteral("FJ"));
        design.PutLoadValues(1, 2.0);   // a value of its own
        TKelvracompData member;
        // Both models have a wind variable in row 8, but only FJW has a load that uses it
        // (0.6*WIND), so it is the load that decides the result.
        EXPECT_EQ(LoadMemberModel(mct_Australia, folder.path(), folder.path(), design, member), windy);
        const QList<TMemberLoadRow> rows = MemberLoadRows(member, design);
        ASSERT_EQ(rows.size(), 8);
        EXPECT_EQ(rows.at(0).Code, fll);
        EXPECT_EQ(rows.at(0).Description, QStringLiteral("Floor Live Load"));
        // The design's own 2.0 wins over the model's default of 1.5.
        EXPECT_EQ(rows.at(0).Value, 2.0);
        // a value of 0 shows the model's default
        EXPECT_EQ(rows.at(1).Code, rdl);
        EXPECT_EQ(rows.at(1).Value, 40.0);
        EXPECT_EQ(rows.at(1).Unit, kg_per_m2);
        EXPECT_TRUE(rows.at(2).Shown);
        EXPECT_TRUE(rows.at(2).Typed) << "a point load is typed in";
        EXPECT_TRUE(rows.at(3).Shown);
        EXPECT_FALSE(rows.at(3).Typed);
        for (int i = 4; i < 8; ++i)
            EXPECT_FALSE(rows.at(i).Shown) << "variable " << i + 1 << " is no load";
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(' ').toStdString();
    // a mark the model library lacks: no wind
    TDesignData design;
    design.PutMasterMark(QStringLiteral("NONE"));
    TKelvracompData member;
    EXPECT_FALSE(LoadMemberModel(mct_Australia, folder.path(), folder.path(), design, member));
}

TEST(MemberLoads, OkStoresChangedRowsAndOffersThemAsJobDefaults)
{
    TestFolder folder;
    writeFloorJoistModels(folder.path());
    TDesignData design;
    design.PutMasterMark(QStringLiteral("FJ"));
    design.PutLoadValues(1, 1.5);
    design.PutLoadValues(2, 40);
    design.PutWindSpeedUltimate(40);
    TKelvracompData member;
    LoadMemberModel(mct_Australia, folder.path(), folder.path(), design, member);
    const QList<TMemberLoadRow> rows = MemberLoadRows(member, design);
    TTakeoffData job;
    job.PutDefaultLoad(fll, 1.5);
    job.PutDefaultLoad(rdl, 40);
    const TMemberLoadsAtShow atShow = MemberLoadsAtShow(design);
    TMemberLoadsEdit edit;
    // floor live load 1.5 -> 2 (yes), roof dead load 40 -> 45 (no), the
    // point load typed in, the snow row as it was
    edit.Values = {2.0, 45.0, 3.5, rows.at(3).Value, 7, 7, 7, 7};
    edit.EMC = 12;
    edit.Temperature = true;
    edit.WindSpeed = 40;
    // Answers are used in the order asked: the yes moves the floor live default from 1.5 to 2.0,
    // the no leaves the roof dead default at 40. The design takes 2.0 and 45 either way.
    ScriptedPrompts prompts({mrYes, mrNo});
    StoreMemberLoads(rows, edit, atShow, design, job);
    EXPECT_EQ(prompts.texts(),
              QStringList({"Do you wish to update the default Floor Live Load from 1.5kPa to 2.0kPa?",
                           "Do you wish to update the default Roof Dead Load from 40kg/m^2 to 45kg/m^2?"}));
    EXPECT_EQ(job.GetDefaultLoad_(fll), 2.0);
    EXPECT_EQ(job.GetDefaultLoad_(rdl), 40.0);
    EXPECT_EQ(design.GetLoadValues(1), 2.0);
    EXPECT_EQ(design.GetLoadValues(2), 45.0);
    EXPECT_EQ(design.GetLoadValues(3), 3.5) << "a load the job keeps no default of is not offered";
    for (int i = 5; i <= 8; ++i)
        EXPECT_EQ(design.GetLoadValues(i), 0.0) << "hidden row " << i << " stores nothing";
    EXPECT_TRUE(design.GetDataChanged());
    EXPECT_EQ(design.GetEMC(), 12.0);
    EXPECT_TRUE(design.GetTemperature());
    EXPECT_EQ(design.GetWindSpeedUltimate(), 40.0);

    // nothing changed: no question, not marked changed
    design.PutDataChanged(false);
    TMemberLoadsEdit same = edit;
    ScriptedPrompts none;
    // The rows still hold 1.5 and 40, and the job's roof dead default is still 40 against a stored
    // 45, yet nothing is asked: what counts is a change from the value in the design.
    StoreMemberLoads(rows, same, MemberLoadsAtShow(design), design, job);
    EXPECT_TRUE(none.texts().isEmpty());
    EXPECT_FALSE(design.GetDataChanged());
    // only the wind changed: marked changed with the new wind
    same.WindSpeed = 61;
    same.Cyclonic = true;
    // The new snapshot has wind 40, so 61 counts as a change.
    StoreMemberLoads(rows, same, MemberLoadsAtShow(design), design, job);
    EXPECT_TRUE(design.GetDataChanged());
    EXPECT_EQ(design.GetWindSpeedUltimate(), 61.0);
    EXPECT_TRUE(design.GetCyclonic());
    // Cancel puts the flag and the wind back
    CancelMemberLoads(atShow, design);
    EXPECT_FALSE(design.GetDataChanged());
    EXPECT_EQ(design.GetWindSpeedUltimate(), 40.0);
    EXPECT_FALSE(design.GetCyclonic());
}
