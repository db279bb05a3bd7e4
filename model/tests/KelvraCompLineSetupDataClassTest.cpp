#include "model/settings/KelvraCompLineSetupDataClass.h"

#include "SettingsFixtures.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace SettingsFixtures;

TEST(LineSetups, FirstUseCreatesTheFileWithTheDefaultSetup)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    TLineSetupDataClass setup(dir.path(), "HP LaserJet");
    const auto& r = setup.GetPrinterSetupRecord();
    EXPECT_EQ(r.PrinterName, "Default");
    EXPECT_EQ(r.Battens.Color, 0xFF0000);
    EXPECT_EQ(r.CriticalLine.Color, 0x8000);
    EXPECT_EQ(r.ActionCriticalLine.Thickness, 2);
    EXPECT_TRUE(r.ShowBoldForSmallFonts);
    EXPECT_EQ(dir.read("LineData.sys"), fixture("LineData_default.sys"));

    QStringList names{"stale"};
    setup.GetAllPrinterNames(dir.path(), names);
    EXPECT_EQ(names, QStringList{"Default"});
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(LineSetups, ReadsTheNamedSetupAndRewritesItInPlace)
{
    TestFolder dir;
    ScriptedPrompts prompts;
    dir.write("LineData.sys", fixture("LineData.sys"));
    TLineSetupDataClass setup(dir.path(), "HP LaserJet");
    auto& r = setup.GetPrinterSetupRecord();
    EXPECT_EQ(r.PrinterName, "HP LaserJet");
    EXPECT_EQ(r.Loads.Thickness, 2);
    EXPECT_EQ(r.ActionCriticalLine.Color, 0x7FFFFF);
    EXPECT_FALSE(r.ShowBoldForSmallFonts);

    ASSERT_TRUE(setup.WriteData(dir.path()));   // unchanged: the same bytes
    EXPECT_EQ(dir.read("LineData.sys"), fixture("LineData.sys"));

    r.Loads.Thickness = 5;
    ASSERT_TRUE(setup.WriteData(dir.path()));   // count 3, order kept
    EXPECT_EQ(dir.read("LineData.sys"), fixture("LineData_replaced.sys"));

    QStringList names;
    setup.GetAllPrinterNames(dir.path(), names);
    EXPECT_EQ(names, (QStringList{"Default", "HP LaserJet", "Plotter"}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(LineSetups, ANewNameIsAppended)
{
    TestFolder dir;
    dir.write("LineData.sys", fixture("LineData.sys"));
    TLineSetupDataClass setup(dir.path(), "HP LaserJet");
    setup.GetPrinterSetupRecord().PrinterName = "Draft";
    ASSERT_TRUE(setup.WriteData(dir.path()));
    EXPECT_EQ(dir.read("LineData.sys"), fixture("LineData_appended.sys"));
}

TEST(LineSetups, NameLookUp)
{
    TestFolder dir;
    dir.write("LineData.sys", fixture("LineData.sys"));
    struct Case { const char* asked; const char* got; int beamThickness; };
    const Case cases[] = {
        {"", "Default", 1},                 // empty: the first of the file
        {"Plotter", "Plotter", 200},
        {"hp laserjet", "Default", 1},      // case counts: the default set-up
        {"Unknown", "Default", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        TLineSetupDataClass setup(dir.path(), c.asked);
        EXPECT_EQ(setup.GetPrinterSetupRecord().PrinterName, c.got);
        EXPECT_EQ(setup.GetPrinterSetupRecord().Beam.Thickness, c.beamThickness);
    }
    TLineSetupDataClass plotter(dir.path(), "Plotter");
    EXPECT_EQ(plotter.GetPrinterSetupRecord().Loads.Thickness, -1);
    EXPECT_EQ(plotter.GetPrinterSetupRecord().Beam.Color, 40000);
}

TEST(LineSetups, DamagedFileOffersTheSetupsBeforeTheDamageAndIsWrittenOverOnlyOnYes)
{
    // a value changed inside the second of three set-ups, and the file cut
    // inside the second
    for (const QByteArray& damaged : {fixture("LineData_damaged.sys"), fixture("LineData.sys").left(60)}) {
        TestFolder dir;
        dir.write("LineData.sys", damaged);
        ScriptedPrompts prompts({mrOk, mrNo});
        TLineSetupDataClass setup(dir.path(), "HP LaserJet");
        // the one set-up read is offered; the one asked for is not there
        EXPECT_EQ(setup.GetPrinterSetupRecord().PrinterName, "Default");
        EXPECT_EQ(setup.GetPrinterSetupRecord().Loads.Color, 255);
        QStringList names{"stale"};
        setup.GetAllPrinterNames(dir.path(), names);
        EXPECT_EQ(names, QStringList{"Default"});
        setup.ReadData(dir.path(), QString());
        ASSERT_EQ(prompts.texts().size(), 1) << "told once";
        EXPECT_EQ(prompts.texts().first(), "The file " + dir.file("LineData.sys")
                                               + " is damaged: only the first 1 set-ups of it could be read.");

        setup.GetPrinterSetupRecord().Beam.Thickness = 4;
        EXPECT_FALSE(setup.WriteData(dir.path()));
        ASSERT_EQ(prompts.asked().size(), 2);
        EXPECT_TRUE(prompts.texts().last().contains("the unreadable rest of the file will be lost"));
        EXPECT_EQ(prompts.asked().last().buttons, mbYes | mbNo);
        EXPECT_EQ(dir.read("LineData.sys"), damaged) << "No keeps the file";

        prompts.script(mrYes);
        setup.GetPrinterSetupRecord().Beam.Thickness = 1;
        EXPECT_TRUE(setup.WriteData(dir.path()));
        EXPECT_EQ(dir.read("LineData.sys"), fixture("LineData_default.sys")) << "the set-ups read, rewritten";
        EXPECT_EQ(prompts.unscripted(), 0);
    }
}

TEST(LineSetups, FileNamedInAnotherLetterCaseIsReadAndWrittenOver)
{
    TestFolder dir;
    dir.write("LINEDATA.SYS", fixture("LineData.sys"));
    TLineSetupDataClass setup(dir.path(), "HP LaserJet");   // no new file with the default set-up
    EXPECT_EQ(setup.GetPrinterSetupRecord().Loads.Thickness, 2);
    QStringList names;
    setup.GetAllPrinterNames(dir.path(), names);
    EXPECT_EQ(names, (QStringList{"Default", "HP LaserJet", "Plotter"}));

    setup.GetPrinterSetupRecord().Loads.Thickness = 5;
    ASSERT_TRUE(setup.WriteData(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"LINEDATA.SYS"});
    EXPECT_EQ(dir.read("LINEDATA.SYS"), fixture("LineData_replaced.sys"));
}
