#include "dialogs/ClientProfiles.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QSize>

#include <gtest/gtest.h>

// A job made in the design program has a header but no plan until it is
// first opened in the takeoff program; that first opening gives it the
// default loads of the client profile the header names.
TEST(ClientProfileLoads, AJobOpenedBeforeItHasAPlanTakesTheLoadsOfItsSavedProfile)
{
    struct Case {
        MaterialCodeTypeSet Code;
        const char* Profile;
    };
    for (const Case& c : {Case{mct_Australia, "Acme Homes"}, Case{mct_NewZealand, "Kiwi Builds"}}) {
        SCOPED_TRACE(c.Profile);
        ScriptedPrompts prompts;
        TestFolder folder;
        TakeoffJobSession session(folder.path());
        const ClientProfiles::TDataFolders data{session.DataBaseSystemPath(), session.OrigionalDataBaseSystemPath()};

        // the client details rows: dead loads in kg/m^2, live and snow
        // loads in kPa, the point load in kN
        TDefaultLoads saved;
        saved.RoofDL = 60;
        saved.AltRoofDL = 22;
        saved.BalconyDL = 55;
        saved.CeilingDL = 12;
        saved.UppFloorDL = 45;
        saved.LowFloorDL = 35;
        saved.WallDL = 42;
        saved.FloorLL = 1.5;
        saved.FloorPL = 1.8;
        saved.BalconyLL = 2.0;
        saved.SnowLoad = 0.75;
        saved.Cyclonic = true;
        saved.WindSpeedUltimate = 61;
        saved.EMC = 14;
        saved.Temperature = true;
        TLumoraClientdata header;
        header.Init(false);
        header.PutMaterialCodeType(c.Code);
        header.PutDefaultLoadProfile(QString::fromLatin1(c.Profile));
        header.PutDetailerName(session.SystemData->GetUserDetailsUserStr_());
        ASSERT_TRUE(ClientProfiles::SaveClientProfile(data, c.Code, QString::fromLatin1(c.Profile),
                                                      header.ClientdataRecord, saved, {}));
        ASSERT_TRUE(header.Save(folder.path(), QStringLiteral("House"), data.Working, data.Shared, folder.path(), 0));

        session.SystemData->PutLastFileName(folder.path(), QStringLiteral("House"));
        ASSERT_EQ(session.LoadJob(folder.path(), QStringLiteral("House"), QSize(800, 600), 20),
                  TakeoffJobSession::JobLoad::NewModel);
        const TTakeoffData& job = session.TakeoffData;
        const std::pair<Variables, double> expected[] = {
            {rdl, 60}, {r2dl, 22}, {bdl, 55}, {cdl, 12}, {ufdl, 45}, {lfdl, 35},
            {wdl, 42}, {fll, 1.5}, {FPL, 1.8}, {bll, 2.0}, {sl1, 0.75},
        };
        for (const auto& [variable, value] : expected)
            EXPECT_EQ(job.GetDefaultLoad_(variable), value) << "variable " << int(variable);
        EXPECT_EQ(job.GetWindSpeedUltimate(), 61.0);
        EXPECT_TRUE(job.GetCyclonic());
        EXPECT_EQ(job.GetEMC(), 14.0);
        EXPECT_TRUE(job.GetTemperature());
        EXPECT_EQ(prompts.unscripted(), 0);
    }
}
