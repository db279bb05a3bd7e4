/*
 * Saves client profiles and clients to ini files and checks what comes back, each test in folders
 * of its own. Helper functions build a filled job header, default loads and the dialog's choices.
 * The tests save these and read them back in several ways: with the loader, key by key from the
 * file, with a compiled Pascal program, and by starting a job from the profile. Most tests work on
 * a shared folder and a working folder, where a change goes to the shared file and is then copied
 * to the working one. Others start from the shipped data files, to check that client profiles and
 * load profiles can live in one file.
 */
#include "dialogs/ClientProfiles.h"

#include "core/files/TKXIniFile.h"
#include "dialogs/ClientDataRules.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/LumoraModelList.h"
#include "model/takeoff/TTakeoffData.h"

#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace ClientProfiles;

namespace {

// A shared data folder and a working copy of it, as with a data folder on
// another drive.
struct Folders {
    // Both data folders lie below this one, so tests reach their files with relative names such as
    // Work/LoadProfile.dta.
    TestFolder root;
    // folders() builds path strings and makes nothing on disk, so the two directories are made
    // here, before a test saves into them.
    Folders()
    {
        QDir().mkpath(root.file(QStringLiteral("Shared")));
        QDir().mkpath(root.file(QStringLiteral("Work")));
    }
    // The working folder comes first and the shared one second. Both are plain strings, so the
    // compiler would accept them the wrong way round.
    TDataFolders folders() const { return {root.file(QStringLiteral("Work/")), root.file(QStringLiteral("Shared/"))}; }
};

// Builds one default timber for a job header. Width and finish grade are the same in each, so
// material, grade, depth, number and treatment are what tell the four timbers of fullRecord apart
// when headers are compared.
TTimberPropertiesRecord timber(const char* material, const char* grade, int depth, int number, bool treated, int cls)
{
    TTimberPropertiesRecord t;
    t.Material = QString::fromLatin1(material);
    t.Grade = QString::fromLatin1(grade);
    // The record holds sizes as text: a depth of 240 is stored as "240".
    t.Depth = QString::number(depth);
    t.Width = QStringLiteral("45");
    t.NumberOf = number;
    t.GlueLamFinishGrade = QStringLiteral("B");
    t.LOSPTreaded = treated;
    // The class is narrowed to eight bits, which is ample for the 0 to 2 used here.
    t.TreatmentClass = quint8(cls);
    return t;
}

// Builds the defaults shared by joists and rafters. The spacing also goes into the hanger name, so
// member(450, true) gives JH450 and member(600, false) gives JH600, and a rafter value read from a
// joist key shows up.
TDefaultJoistData member(int spacing, bool at1800)
{
    TDefaultJoistData d;
    d.DefaultJoisthangerName = QStringLiteral("JH%1").arg(spacing);
    d.DefaultBearingDistance = 2;
    d.DefaultApplyEndBlocking = true;
    d.NewDefaultBlockingMaterialSelection = 3;
    d.DefaultSpacing = spacing;
    d.DefaultJoistOverSupport = true;
    d.DefaultAlignJoistFromOutSide = 1;
    d.DefaultJoistOverSupportNumberOf = 2;
    d.DefaultApplyInternalBlocking = true;
    // Exactly one of the two internal blocking flags is set. The file keeps them under one key per
    // member: blocking at 1800 is expected as 2, and blocking at every second joist as 1.
    d.DefaultBlockingAt1800 = at1800;
    d.DefaultBlockingEvery2ndJoist = !at1800;
    d.DefaultFirstJoistAtJoistSpacing = true;
    d.DefaultFirstJoistOffSetDistance = 225;
    d.DefaultFirstJoistAlignment = 1;
    return d;
}

// A job header whose every profile field differs from its default.
TClientdataRecord fullRecord()
{
    TClientdataRecord r;
    r.ClientName = QStringLiteral("Acme Homes");
    r.ClientContact = QStringLiteral("Pat");
    r.ClientEmail = QStringLiteral("pat@acme.test");
    r.ClientFax = QStringLiteral("03 9999 0000");
    r.ClientAddress = QStringLiteral("1 Main St");
    r.ClientNumber = QStringLiteral("1001");
    r.JobName = QStringLiteral("Two storey");
    r.BuilderName = QStringLiteral("Bob");
    r.BuildingClassification = QStringLiteral("Class 1a");
    r.Notes = QStringLiteral("Site notes");
    r.State = QLD;
    r.DefaultExternalWall = QStringLiteral("Brick Veneer");
    r.DefaultInternalWall = QStringLiteral("Stud 90");
    // A missing key reads as true for this flag and for UseEuroCodeDynamicCheckEquations, so both
    // are set to false here. A key lost on the way would then come back as true and fail the
    // comparison.
    r.UseMaximumStockLengths = false;
    r.OverrideMaximumStockLength = 5400;
    // The timber and metal rates are set and OverAllCostIncrease is left at its default, to go
    // with AllItems being false in fullChoices. The file then holds 4, 2 and 0.
    r.TimberCostIncrease = 4;
    r.MetalCostIncrease = 2;
    r.Copyright = true;
    r.UseEuroCodeDynamicCheckEquations = false;
    // A profile without a category key reads as structure type 1, so 2 proves that the key was
    // written and read.
    r.StructureType = 2;
    r.JoistDefaultMaterial = timber("MGP10", "MGP10", 240, 1, true, 2);
    r.FloorBeamDefaultMaterial = timber("LVL", "E13", 300, 2, false, 0);
    r.RafterDefaultMaterial = timber("F17", "F17", 190, 1, true, 1);
    r.RoofBeamDefaultMaterial = timber("GL18", "GL18", 360, 3, false, 0);
    r.SpecifyIBeamHoles = true;
    r.AutoSelectIBeamsToSaw = true;
    r.CutIBeamsTo = Cut_To_Length;
    r.SupplyRandomBlockingLengths = 1;
    r.SupplyRandomBlockingLengthValue = 900;
    // Joists and rafters use the same record type under separate keys. Giving them different
    // spacing and opposite blocking makes a mix-up between the two sets visible.
    r.DefaultJoistData = member(450, true);
    r.DefaultRafterData = member(600, false);
    r.DefaultFloorBeamData.DefaultBearingDistance = 1;
    r.DefaultFloorBeamData.DefaultJoisthangerName = QStringLiteral("FB1");
    r.DefaultSubFloorData.DefaultExternalIGWallSystem = true;
    r.DefaultSubFloorData.DefaultExternalPlaceBearerAlongBoundary = true;
    r.DefaultSubFloorData.DefaultExternalPierSpacing = 1800;
    r.DefaultSubFloorData.DefaultExternalUseIGPier = true;
    r.DefaultSubFloorData.DefaultInternalPierSpacing = 1500;
    r.DefaultSubFloorData.DefaultInternalUseIGPier = true;
    r.DefaultSubFloorData.DefaultInternalModel = QStringLiteral("Bearer Int");
    r.DefaultSubFloorData.DefaultExternalModel = QStringLiteral("Bearer Ext");
    r.BuildersNotes = QStringLiteral("one~two~");
    r.TimberCostProfile = QStringLiteral("Builder A");
    r.BracketCostProfile = QStringLiteral("Brackets A");
    return r;
}

// The eleven load values differ from one another, so a load read from the key of another one
// cannot pass the comparison unnoticed.
TDefaultLoads fullLoads()
{
    TDefaultLoads l;
    l.RoofDL = 0.4;
    l.AltRoofDL = 0.9;
    l.BalconyDL = 0.5;
    l.CeilingDL = 0.15;
    l.UppFloorDL = 0.45;
    l.LowFloorDL = 0.35;
    l.WallDL = 0.6;
    l.FloorLL = 1.5;
    l.FloorPL = 1.8;
    l.BalconyLL = 2.0;
    l.SnowLoad = 0.25;
    l.Cyclonic = true;
    l.WindSpeedUltimate = 61;
    l.EMC = 15;
    l.Temperature = true;
    return l;
}

// Gives the dialog state that goes with a header: the parts of a save that depend on what is
// ticked or shown and not on the header alone. Tests change single choices afterwards to reach the
// other branches.
TProfileChoices fullChoices(const TClientdataRecord& r)
{
    TProfileChoices c;
    // The dialog's state list counts from zero, one below the enum value. QLD is expected in the
    // file as 2, and an index of -1 means that no state is selected.
    c.StateIndex = int(r.State) - 1;
    c.AllItems = false;
    c.CategoryTicked = true;
    // With the saw panel shown the cutting choice is stored. When it is hidden, CutIBeamsToSelect
    // is not written and AutoSelectIBeamsToSawSelect is stored as 0, even if the header has that
    // flag set.
    c.SawPanelShown = true;
    // The cost profile names stand both in the header and in the choices. Keeping them equal lets
    // the loaded header match the saved one as a whole.
    c.TimberCostProfile = r.TimberCostProfile;
    c.BracketCostProfile = r.BracketCostProfile;
    return c;
}

} // namespace

TEST(ClientProfiles, AProfileRoundTripsEveryFieldItHolds)
{
    Folders f;
    const TClientdataRecord saved = fullRecord();
    const TDefaultLoads loads = fullLoads();
    ASSERT_TRUE(SaveClientProfile(f.folders(), mct_Australia, QStringLiteral("Acme"), saved, loads, fullChoices(saved)));
    // written to the shared folder and copied to the working one
    EXPECT_EQ(f.root.read(QStringLiteral("Shared/LoadProfile.dta")), f.root.read(QStringLiteral("Work/LoadProfile.dta")));
    // Each material code has a profile file of its own, LoadProfile.dta or LoadProfileNZ.dta, so a
    // profile saved for Australia must not be listed for New Zealand.
    EXPECT_EQ(ReadProfileList(f.folders(), mct_Australia), QStringList{QStringLiteral("Acme")});
    EXPECT_TRUE(ReadProfileList(f.folders(), mct_NewZealand).isEmpty());

    // The targets start from their defaults, so a field that the profile fails to carry keeps its
    // default and breaks the equality below.
    TClientdataRecord read;
    TDefaultLoads readLoads;
    // The name is given in lower case on purpose: profile names are matched without regard to
    // case.
    LoadClientProfile(f.folders(), mct_Australia, QStringLiteral("acme"), read, readLoads);
    EXPECT_EQ(read, saved);
    EXPECT_EQ(readLoads, loads);
}

// Reads the saved file with a small Pascal program instead of the project's own ini class. A
// format slip that the C++ writer and reader had in common would pass the round trip test, but not
// this one.
TEST(ClientProfiles, FreePascalsIniFileReadsEveryKeyInOrder)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    // Without the compiler this test fails and is not skipped, so the format check cannot drop out
    // of a test run unseen.
    ASSERT_FALSE(fpc.isEmpty()) << "the Free Pascal compiler (package fp-compiler) is needed";
    Folders f;
    const TClientdataRecord saved = fullRecord();
    ASSERT_TRUE(SaveClientProfile(f.folders(), mct_Australia, QStringLiteral("Acme"), saved, fullLoads(),
                                  fullChoices(saved)));
    // The options -FE and -FU send the program and its unit files to this folder, which keeps the
    // source tree free of build output. The folder is made before the compiler is told to write
    // there.
    const QString out = f.root.file(QStringLiteral("bin"));
    QDir().mkpath(out);
    QProcess compile;
    compile.start(fpc, {QStringLiteral("-FE") + out, QStringLiteral("-FU") + out,
                        QStringLiteral(DIALOGS_TESTS_DIR "/pascal/ProfileIniRead.pas")});
    // Waiting comes first because an exit code means something only after the process has ended. A
    // compiler that fails to start also makes this wait return false.
    ASSERT_TRUE(compile.waitForFinished(120000));
    ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardOutput().toStdString();
    QProcess read;
    read.start(out + QStringLiteral("/ProfileIniRead"),
               {f.root.file(QStringLiteral("Shared/LoadProfile.dta")), QStringLiteral("Acme")});
    ASSERT_TRUE(read.waitForFinished(30000));
    // The program prints one key=value line per key in file order, so the order of the lines is
    // itself part of what is checked.
    const QStringList lines = QString::fromUtf8(read.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString& line : lines)
        keys << line.section(u'=', 0, 0);
    const QStringList head = {"ClientName", "ClientContact", "ClientEmail", "ClientFax", "ClientAddress",
                              "ClientNumber", "JobName", "BuilderName", "BuildingClassification", "Notes",
                              "BracketPriceList", "DefaultExternalWall", "DefaultInternalWall",
                              "UseMaximumStockLengths", "OverrideMaximumStockLength", "Timber Cost Increase",
                              "Metal Cost Increase", "Cost Increase", "CopyRight", "EUROCODE Dynamics",
                              "Structural Category", "Joist Timber"};
    // This has to hold before mid() is compared, so that a short output is reported as a wrong
    // count and not as a long list difference.
    ASSERT_GE(keys.size(), head.size());
    EXPECT_EQ(keys.mid(0, head.size()), head);
    // 22 head keys less the first timber key, 4 x 8 timber keys, 5 I-beam
    // keys, 2 x 13 member keys, 2 floor-beam, 8 sub-floor, 11 loads, 4 wind
    // and temperature, builders notes and the two cost profiles
    EXPECT_EQ(keys.size(), 21 + 32 + 5 + 26 + 2 + 8 + 11 + 4 + 3);
    EXPECT_EQ(keys.last(), QStringLiteral("Bracket Cost Profile"));
    // Finds the value of the first line with exactly this key. It takes all the text after the
    // first equals sign, so a value may contain more of them, and an absent key gives a marker
    // that no expected value equals.
    const auto value = [&](const char* key) {
        for (const QString& line : lines)
            if (line.section(u'=', 0, 0) == QLatin1String(key))
                return line.section(u'=', 1);
        return QStringLiteral("<missing>");
    };
    EXPECT_EQ(value("ClientName"), QStringLiteral("Acme Homes"));
    EXPECT_EQ(value("BracketPriceList"), QStringLiteral("2"));   // QLD
    EXPECT_EQ(value("Timber Cost Increase"), QStringLiteral("4"));
    EXPECT_EQ(value("Metal Cost Increase"), QStringLiteral("2"));
    EXPECT_EQ(value("Cost Increase"), QStringLiteral("0"));
    EXPECT_EQ(value("CopyRight"), QStringLiteral("1"));
    EXPECT_EQ(value("EUROCODE Dynamics"), QStringLiteral("0"));
    // The joists were built with blocking at 1800, which is stored as 2, and the rafters with
    // blocking at every second one, stored as 1.
    EXPECT_EQ(value("JoistInternalBlockingAt"), QStringLiteral("2"));
    EXPECT_EQ(value("RafterInternalBlockingAt"), QStringLiteral("1"));
    EXPECT_EQ(value("FLL"), QStringLiteral("1.5"));
    EXPECT_EQ(value("CurrWindSpeed"), QStringLiteral("61"));
    EXPECT_EQ(value("Joist LOSPTreaded"), QStringLiteral("1"));
    // The tildes must reach the file as they are, with the notes kept on a single ini line.
    EXPECT_EQ(value("Builders Notes"), QStringLiteral("one~two~"));
}

TEST(ClientProfiles, CostIncreasesStateAndCategoryAsTheDialogShowsThem)
{
    Folders f;
    TClientdataRecord r = fullRecord();
    TProfileChoices c = fullChoices(r);
    ASSERT_TRUE(SaveClientProfile(f.folders(), mct_Australia, QStringLiteral("TM"), r, {}, c));
    TClientdataRecord back;
    TDefaultLoads loads;
    LoadClientProfile(f.folders(), mct_Australia, QStringLiteral("TM"), back, loads);
    EXPECT_EQ(back.TimberCostIncrease, 4);
    EXPECT_EQ(back.MetalCostIncrease, 2);
    EXPECT_EQ(back.OverAllCostIncrease, 0);
    // Separate rates of 4 and 2 with an overall rate of 0 must make the dialog show the single
    // items. The second save below gives 7, 0 and 0 and must switch it to "All Items".
    EXPECT_FALSE(ClientDataRules::ShowsAllItems({back.OverAllCostIncrease, back.TimberCostIncrease,
                                                 back.MetalCostIncrease}));
    EXPECT_EQ(back.State, QLD);

    // "All Items" of 7 % stores 0, 0, 7; an empty state list stores -1 and
    // reads back as no state; no category ticked writes none, read as 1
    r.OverAllCostIncrease = 7;
    // The header still holds 4 and 2 for timber and metal, yet the file must get 0 for timber: the
    // choice made in the dialog decides which rates are stored.
    c.AllItems = true;
    c.StateIndex = -1;
    c.CategoryTicked = false;
    c.SawPanelShown = false;
    ASSERT_TRUE(SaveClientProfile(f.folders(), mct_Australia, QStringLiteral("All"), r, {}, c));
    // Looks at the raw keys, because the loader fills in defaults and so cannot tell an absent key
    // from one that holds the default.
    const TKXIniFile ini(f.root.file(QStringLiteral("Shared/LoadProfile.dta")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("All"), QStringLiteral("Timber Cost Increase"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("All"), QStringLiteral("Cost Increase"), {}), QStringLiteral("7"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("All"), QStringLiteral("BracketPriceList"), {}), QStringLiteral("-1"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("All"), QStringLiteral("Structural Category")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("All"), QStringLiteral("CutIBeamsToSelect")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("All"), QStringLiteral("AutoSelectIBeamsToSawSelect"), {}),
              QStringLiteral("0"));
    // back still holds the values of the profile TM, with state QLD, structure type 2 and an
    // overall rate of 0. The load must replace them even where the new section has no key.
    LoadClientProfile(f.folders(), mct_Australia, QStringLiteral("All"), back, loads);
    EXPECT_EQ(back.State, ALL);
    EXPECT_EQ(back.StructureType, 1);
    EXPECT_TRUE(ClientDataRules::ShowsAllItems({back.OverAllCostIncrease, back.TimberCostIncrease,
                                                back.MetalCostIncrease}));
    EXPECT_EQ(back.OverAllCostIncrease, 7);
}

TEST(ClientProfiles, SectionsAreNeverClearedAndMissingKeysGiveTheDefaults)
{
    Folders f;
    // The file starts with a listed profile named Old that has one key unknown to the save and one
    // that the save writes. Saving as OLD must update the second and leave the first alone.
    f.root.write(QStringLiteral("Shared/LoadProfile.dta"),
                 "[ALL CLIENT PROFILES]\r\nOld=0\r\n[Old]\r\nOlder Key=kept\r\nClientName=Before\r\n");
    const TClientdataRecord r = fullRecord();
    ASSERT_TRUE(SaveClientProfile(f.folders(), mct_Australia, QStringLiteral("OLD"), r, {}, fullChoices(r)));
    const TKXIniFile ini(f.root.file(QStringLiteral("Shared/LoadProfile.dta")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Old"), QStringLiteral("Older Key"), {}), QStringLiteral("kept"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Old"), QStringLiteral("ClientName"), {}), QStringLiteral("Acme Homes"));
    QStringList sections;
    ini.ReadSections(sections);
    // The two sections are the profile list and Old itself. A third one would mean that OLD had
    // been added as a new profile.
    EXPECT_EQ(sections.size(), 2) << "the name in another letter case is the same profile";
    // The answer is the spelling in the list, not the one asked for. A name that is not listed
    // gives an empty optional.
    EXPECT_EQ(FindProfileName(ReadProfileList(f.folders(), mct_Australia), QStringLiteral("OLD")), QStringLiteral("Old"));
    EXPECT_FALSE(FindProfileName(ReadProfileList(f.folders(), mct_Australia), QStringLiteral("New")).has_value());

    // a section that lacks its keys reads as the defaults
    f.root.write(QStringLiteral("Work/LoadProfileNZ.dta"), "[ALL CLIENT PROFILES]\r\nBare=0\r\n[Bare]\r\nJobName=J\r\n");
    // Header and loads start filled with other values, so a field that is not reset by the load
    // would keep one of them and show up below.
    TClientdataRecord bare = fullRecord();
    TDefaultLoads loads = fullLoads();
    LoadClientProfile(f.folders(), mct_NewZealand, QStringLiteral("Bare"), bare, loads);
    EXPECT_EQ(bare.JobName, QStringLiteral("J"));
    EXPECT_TRUE(bare.ClientName.isEmpty());
    EXPECT_TRUE(bare.UseMaximumStockLengths);
    EXPECT_TRUE(bare.UseEuroCodeDynamicCheckEquations);
    EXPECT_EQ(bare.StructureType, 1);
    // A missing state key reads as VIC, while a stored -1 reads as ALL, so the two cases must be
    // kept apart.
    EXPECT_EQ(bare.State, VIC);
    EXPECT_EQ(bare.DefaultJoistData.DefaultSpacing, 450);
    EXPECT_EQ(bare.DefaultRafterData.DefaultJoistOverSupportNumberOf, 1);
    EXPECT_FALSE(bare.DefaultJoistData.DefaultBlockingAt1800);
    EXPECT_EQ(loads, TDefaultLoads{});

    // Deleting takes the name in any letter case and must remove both the entry in the profile
    // list and the section that holds the keys.
    ASSERT_TRUE(DeleteClientProfile(f.folders(), mct_Australia, QStringLiteral("old")));
    EXPECT_TRUE(ReadProfileList(f.folders(), mct_Australia).isEmpty());
    // Opened after the delete, so it shows the file as it is now, and in the working folder, to
    // prove that the delete was copied there too.
    const TKXIniFile work(f.root.file(QStringLiteral("Work/LoadProfile.dta")));
    EXPECT_FALSE(work.SectionExists(QStringLiteral("Old")));
}

// The job's default loads as the client details rows hold them: dead loads
// in kg/m^2, live and snow loads in kPa, the point load in kN.
TDefaultLoads rowLoads(double Scale)
{
    // Scale tells the cases apart: at 1.5 the roof load is 90 and the floor live load 2.25, at 0.5
    // they are 30 and 0.75.
    TDefaultLoads l;
    l.RoofDL = 60 * Scale;
    l.AltRoofDL = 25 * Scale;
    l.BalconyDL = 55 * Scale;
    l.CeilingDL = 12 * Scale;
    l.UppFloorDL = 45 * Scale;
    l.LowFloorDL = 35 * Scale;
    l.WallDL = 42 * Scale;
    l.FloorLL = 1.5 * Scale;
    l.FloorPL = 1.8 * Scale;
    l.BalconyLL = 2.0 * Scale;
    l.SnowLoad = 0.75 * Scale;
    // Wind, EMC and temperature are not scaled, so one set of expected values serves all the
    // cases.
    l.Cyclonic = true;
    l.WindSpeedUltimate = 61;
    l.EMC = 14;
    l.Temperature = true;
    return l;
}

// Reads a data file from the source tree. A file that cannot be opened gives an empty array, which
// a caller cannot tell from an empty file.
QByteArray shippedData(const char* Name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QString::fromLatin1(Name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ClientProfiles, AJobOfASavedProfileStartsWithTheProfilesDefaultLoads)
{
    // the job header names the profile chosen in the dialog; a new job, and
    // a job opened before it has a plan, take their default loads from
    // that profile's section
    struct Case {
        // Code and File must belong together: the code decides which file the save writes, and the
        // shipped contents have to be there beforehand.
        MaterialCodeTypeSet Code;
        const char* File;
        const char* Profile;
        double Scale;
    };
    const Case cases[] = {
        {mct_Australia, "LoadProfile.dta", "Acme Homes", 1.0},
        {mct_NewZealand, "LoadProfileNZ.dta", "Kiwi Builds", 1.5},
        // a client profile saved under the name of a shipped load profile:
        // the user's values are the ones the job gets
        {mct_Australia, "LoadProfile.dta", "Standard", 2.0},
        {mct_NewZealand, "LoadProfileNZ.dta", "alpine", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Profile);
        // New folders for each case, so that a profile saved by one case cannot supply the loads
        // of the next.
        Folders f;
        // Only the shared folder is given the shipped file. The job below reads from the working
        // folder, so it finds the profile just when the save has also made the copy.
        f.root.write(QStringLiteral("Shared/") + QString::fromLatin1(c.File), shippedData(c.File));
        const TClientdataRecord r = fullRecord();
        const TDefaultLoads saved = rowLoads(c.Scale);
        ASSERT_TRUE(SaveClientProfile(f.folders(), c.Code, QString::fromLatin1(c.Profile), r, saved, fullChoices(r)));

        TTakeoffData job;
        job.Init(QString::fromLatin1(c.Profile), f.folders().Working, nullptr, c.Code);
        // Ties each load variable of the job to the row it must come from. A wrong pairing of key
        // and variable shows up because the eleven figures differ within a case.
        const std::pair<Variables, double> expected[] = {
            {rdl, 60 * c.Scale}, {r2dl, 25 * c.Scale}, {bdl, 55 * c.Scale},  {cdl, 12 * c.Scale},
            {ufdl, 45 * c.Scale}, {lfdl, 35 * c.Scale}, {wdl, 42 * c.Scale}, {fll, 1.5 * c.Scale},
            {FPL, 1.8 * c.Scale}, {bll, 2.0 * c.Scale}, {sl1, 0.75 * c.Scale},
        };
        for (const auto& [variable, value] : expected)
            EXPECT_DOUBLE_EQ(job.GetDefaultLoad_(variable), value) << "variable " << int(variable);
        EXPECT_EQ(job.GetWindSpeedUltimate(), 61.0);
        EXPECT_TRUE(job.GetCyclonic());
        EXPECT_EQ(job.GetEMC(), 14.0);
        EXPECT_TRUE(job.GetTemperature());
        // Compares the loads as a whole too, which covers the way back from the job's variables to
        // the record.
        EXPECT_EQ(job.GetDefaultLoads(), saved);

        // the dialog shows the same loads when the profile is chosen again
        TClientdataRecord back;
        TDefaultLoads loads;
        LoadClientProfile(f.folders(), c.Code, QString::fromLatin1(c.Profile), back, loads);
        EXPECT_EQ(loads, saved);
    }
}

TEST(ClientProfiles, AProfileWithoutLoadsLeavesTheShippedLoadProfilesAsTheyWere)
{
    Folders f;
    f.root.write(QStringLiteral("Shared/LoadProfile.dta"), shippedData("LoadProfile.dta"));
    f.root.write(QStringLiteral("Work/LoadProfile.dta"), shippedData("LoadProfile.dta"));
    TTakeoffData job;
    job.Init(QStringLiteral("Cyclonic C2"), f.folders().Working, nullptr, mct_Australia);
    // Cyclonic C2 is a shipped load profile that has not been saved as a client profile, so these
    // figures come from its own keys.
    EXPECT_EQ(job.GetDefaultLoad_(rdl), 20.0);
    EXPECT_EQ(job.GetDefaultLoad_(ufdl), 40.0);
    EXPECT_EQ(job.GetDefaultLoad_(fll), 1.5);
    EXPECT_EQ(job.GetWindSpeedUltimate(), 61.0);
    EXPECT_TRUE(job.GetCyclonic());

    // a section that holds only some client-profile keys takes the rest
    // from the load profile's keys
    TKXIniFile ini(f.root.file(QStringLiteral("Work/LoadProfile.dta")));
    // Adds a single client-profile key straight to the working file. RDL must now win with 65 over
    // the shipped 20, while the floor loads and the wind speed still come from the load profile.
    ASSERT_TRUE(ini.WriteReal(QStringLiteral("Cyclonic C2"), QStringLiteral("RDL"), 65));
    // The profile is read during Init, so the job has to be initialised again to pick up the
    // changed file.
    job.Init(QStringLiteral("Cyclonic C2"), f.folders().Working, nullptr, mct_Australia);
    EXPECT_EQ(job.GetDefaultLoad_(rdl), 65.0);
    EXPECT_EQ(job.GetDefaultLoad_(ufdl), 40.0);
    EXPECT_EQ(job.GetWindSpeedUltimate(), 61.0);
}

TEST(ClientProfiles, AFreshInstallOffersItsClientProfileAndANewJobStartsWithItsLoads)
{
    // the default loads of a dwelling: AS/NZS 1170.1 Table 3.1 type A
    // (floors 1.5 kPa and 1.8 kN, balconies 2.0 kPa); dead loads as masses
    // in kg/m^2 (a sheet roof 20, a tiled roof 60, a balcony deck 50, a
    // plasterboard ceiling 15, an upper floor 40, a lower floor 30, a
    // framed wall 40); no snow
    const std::pair<Variables, double> published[] = {
        {rdl, 20}, {r2dl, 60}, {bdl, 50}, {cdl, 15}, {ufdl, 40}, {lfdl, 30},
        {wdl, 40}, {fll, 1.5}, {FPL, 1.8}, {bll, 2.0}, {sl1, 0},
    };
    struct Case {
        MaterialCodeTypeSet Code;
        const char* File;
        double WindSpeed;   // AS 4055 N2, NZS 3604 High
        const char* ExternalWall;
        const char* Timber;
    };
    const Case cases[] = {
        {mct_Australia, "LoadProfile.dta", 40, "Brick Veneer", "Radiata Pine"},
        {mct_NewZealand, "LoadProfileNZ.dta", 44, "Timber Frame", "NZ Radiata Pine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // a fresh program folder is its own data folder
        TestFolder program;
        // Besides the two profile files this copies the wall, timber and model lists, because the
        // names held in the profile are looked up in them further down.
        for (const char* name : {"LoadProfile.dta", "LoadProfileNZ.dta", "WallType.dta", "TimbProp.dta",
                                 "VANRMODELLIST.SYS", "VANRMODELLISTNZ.SYS"})
            program.write(QString::fromLatin1(name), shippedData(name));
        // Both paths are the same here, so there is no separate working copy as in the other
        // tests.
        const TDataFolders folders{program.path(), program.path()};

        const QStringList offered = ReadProfileList(folders, c.Code);
        // The file also holds load profiles such as Cyclonic C2, which must not be offered as
        // client profiles. Stopping here also keeps first() below from being called on an empty
        // list.
        ASSERT_EQ(offered, QStringList{QStringLiteral("Standard House")});

        // the profile chosen in the client details dialog of a new job
        TClientdataRecord header;
        TDefaultLoads loads;
        LoadClientProfile(folders, c.Code, offered.first(), header, loads);
        // and the job the header names it in
        TTakeoffData job;
        job.Init(offered.first(), program.path(), nullptr, c.Code);
        for (const auto& [variable, value] : published) {
            SCOPED_TRACE(testing::Message() << "variable " << int(variable));
            EXPECT_DOUBLE_EQ(job.GetDefaultLoad_(variable), value);
        }
        // Dialog and job read the same section by separate routes and must agree on the loads.
        EXPECT_EQ(job.GetDefaultLoads(), loads);
        EXPECT_EQ(job.GetWindSpeedUltimate(), c.WindSpeed);
        EXPECT_FALSE(job.GetCyclonic());
        EXPECT_FALSE(job.GetTemperature());

        // what the profile names is there in the shipped data
        EXPECT_EQ(header.BuildingClassification, "Class 1a");
        EXPECT_EQ(header.StructureType, 1);
        // A missing key would give VIC, so the shipped profile has to store its state for this to
        // hold.
        EXPECT_EQ(header.State, ALL);
        QStringList walls;
        // The wall types are the key names of this section, so the defaults are checked against
        // keys and not values.
        TKXIniFile(program.file(QStringLiteral("WallType.dta"))).ReadSection(QStringLiteral("Wall Types"), walls);
        EXPECT_TRUE(walls.contains(header.DefaultExternalWall)) << header.DefaultExternalWall.toStdString();
        EXPECT_TRUE(walls.contains(header.DefaultInternalWall)) << header.DefaultInternalWall.toStdString();
        EXPECT_EQ(header.DefaultExternalWall, QLatin1String(c.ExternalWall));
        EXPECT_EQ(header.DefaultJoistData.DefaultSpacing, 450);
        EXPECT_EQ(header.DefaultSubFloorData.DefaultInternalPierSpacing, 1800);
        EXPECT_EQ(header.DefaultSubFloorData.DefaultInternalModel.toQString(), "Floor bearer");
        QStringList marks, models, locations, pictures;
        ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(program.path(), marks, models, c.Code, locations, pictures));
        EXPECT_TRUE(models.contains(header.DefaultSubFloorData.DefaultInternalModel.toQString()));
        EXPECT_TRUE(models.contains(header.DefaultSubFloorData.DefaultExternalModel.toQString()));
        // A default timber is of use only if the shipped tables offer it, so material, grade,
        // depth and width are each looked up for all four members.
        for (const TTimberPropertiesRecord* t : {&header.JoistDefaultMaterial, &header.FloorBeamDefaultMaterial,
                                                 &header.RafterDefaultMaterial, &header.RoofBeamDefaultMaterial}) {
            SCOPED_TRACE(t->Material.toStdString() + " " + t->Grade.toStdString());
            EXPECT_TRUE(KelvraCompTimber::GetTimberExists(c.Code, program.path(), t->Material));
            QStringList grades, depths, widths;
            KelvraCompTimber::GetTimberGradeList(c.Code, program.path(), t->Material, grades);
            KelvraCompTimber::GetTimberDepthList(c.Code, program.path(), t->Material, depths);
            KelvraCompTimber::GetTimberWidthList(c.Code, program.path(), t->Material, widths);
            EXPECT_TRUE(grades.contains(t->Grade));
            EXPECT_TRUE(depths.contains(t->Depth));
            EXPECT_TRUE(widths.contains(t->Width));
            EXPECT_GE(t->NumberOf, 1);
        }
        EXPECT_EQ(header.JoistDefaultMaterial.Material, QLatin1String(c.Timber));
    }
}

TEST(ClientList, OldFilesListTheirClientSectionAndClientsAreAddedAndDeleted)
{
    Folders f;
    // only the shared folder has the file: the working folder gets a copy
    f.root.write(QStringLiteral("Shared/Client Data.DTA"),
                 "[client]\r\nAce=1\r\nAce Builders=2\r\nBest=3\r\n");
    // An old file names its clients as keys of the client section. Ace and Best are expected in
    // the list, Ace Builders is not.
    EXPECT_EQ(ReadClientList(f.folders()), (QStringList{QStringLiteral("Ace"), QStringLiteral("Best")}));
    // Reading the list is enough to bring the shared file into the working folder.
    EXPECT_TRUE(f.root.exists(QStringLiteral("Work/Client Data.DTA")));

    TClientEntry e;
    e.Address = QStringLiteral("2 High St");
    e.Number = QStringLiteral("1001");
    e.Contact = QStringLiteral("Sam");
    e.Email = QStringLiteral("sam@c.test");
    e.Fax = QStringLiteral("1234");
    e.TimberCostProfile = QStringLiteral("Builder A");
    ASSERT_TRUE(AddClient(f.folders(), QStringLiteral("Cee Homes"), e));
    EXPECT_TRUE(ClientListed(f.folders(), QStringLiteral("cee homes")));
    // Once a client has been added, the names of the old client section are no longer listed, and
    // the new client stands alone.
    EXPECT_EQ(ReadClientList(f.folders()), QStringList{QStringLiteral("Cee Homes")});
    const TClientEntry back = ReadClient(f.folders(), QStringLiteral("Cee Homes"));
    EXPECT_EQ(back.Address, e.Address);
    EXPECT_EQ(back.Number, e.Number);
    EXPECT_EQ(back.Contact, e.Contact);
    EXPECT_EQ(back.Email, e.Email);
    EXPECT_EQ(back.Fax, e.Fax);
    EXPECT_EQ(back.TimberCostProfile, e.TimberCostProfile);
    // The bracket profile is an optional that was left unset in e. It must come back unset, not as
    // an empty name.
    EXPECT_FALSE(back.BracketCostProfile.has_value()) << "nothing ticked writes no key";

    ASSERT_TRUE(DeleteClient(f.folders(), QStringLiteral("Cee Homes")));
    EXPECT_FALSE(ClientListed(f.folders(), QStringLiteral("Cee Homes")));
    const TKXIniFile work(f.root.file(QStringLiteral("Work/Client Data.DTA")));
    EXPECT_FALSE(work.SectionExists(QStringLiteral("Cee Homes")));
}

TEST(ClientList, AFailedCopyToTheWorkingFolderIsReportedAndTheSharedFileKeepsTheChange)
{
    Folders f;
    // a folder where the working copy should be cannot be written over
    QDir().mkpath(f.root.file(QStringLiteral("Work/Client Data.DTA")));
    // Must exist before the call, so that the message about the failed copy is caught here and can
    // be counted.
    ScriptedPrompts prompts;
    // False does not mean that nothing was saved: the shared file is written before the copy
    // fails, which is why Dee is still found below.
    EXPECT_FALSE(AddClient(f.folders(), QStringLiteral("Dee"), {}));
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(ClientListed(f.folders(), QStringLiteral("Dee")));
}
