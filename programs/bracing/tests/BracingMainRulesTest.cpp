/*
 * Checks rules of the bracing window that can be worked out without opening it. The link test
 * writes small files to a folder, has ReadBracingLink turn them into one value, and passes that
 * value to the two functions that decide on the start message and on the program to start at
 * close. The other tests call one function at a time with values on both sides of its limits.
 */
#include "programs/bracing/BracingMainRules.h"

#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

TEST(BracingMainRules, TheLinkFileDecidesWhetherToRunAndWhatToStartAtClose)
{
    struct Case {
        const char* what;
        const char* link; // contents of "LumoraLink.Dta", none when null
        // True puts an empty "ConnectionLink.Dta" beside the link file. Its presence alone lets
        // number 3 pass, but nothing is started at close.
        bool alternative;
        const char* message;
        const char* start;
    };
    // Number 5 passes without a message, while 1 or no number is turned away. The host name is
    // matched in any letter case and comes back in capitals; one that is not known, such as
    // cmd.exe, starts nothing.
    const Case cases[] = {
        {"nothing", nullptr, false, "This program must be run from the  program.", ""},
        {"bracing from the launcher", "[Program]\nNumber=5\n[HostProgram]\nName=Lumora.Exe\n", false, "", "LUMORA.EXE"},
        {"bracing from the other host", "[Program]\nNumber=5\n[HostProgram]\nName=VELTRUM.EXE\n", false, "", "VELTRUM.EXE"},
        {"the takeoff's number", "[Program]\nNumber=1\n[HostProgram]\nName=LUMORA.EXE\n", false,
         "\"LUMORA\" is already running.", ""},
        {"no number", "[HostProgram]\nName=LUMORA.EXE\n", false, "\"LUMORA\" is already running.", ""},
        {"the alternative file beside another number", "[Program]\nNumber=3\n[HostProgram]\nName=LUMORA.EXE\n", true,
         "", ""},
        {"an unknown host", "[Program]\nNumber=5\n[HostProgram]\nName=cmd.exe\n", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        if (c.link)
            folder.write(QStringLiteral("LumoraLink.Dta"), c.link);
        if (c.alternative)
            folder.write(QStringLiteral("ConnectionLink.Dta"), "");
        const BracingMainRules::TBracingLink link = BracingMainRules::ReadBracingLink(folder.path());
        EXPECT_EQ(BracingMainRules::LinkCheckMessage(link), QString::fromLatin1(c.message));
        EXPECT_EQ(BracingMainRules::ProgramToStart(link), QString::fromLatin1(c.start));
    }
}

// The arguments are the old and the new pitch. A warning comes only on going from 35 or less to
// above 35: 30 to 35.1 warns, while 40 to 45 was already above and 40 to 20 goes down.
TEST(BracingMainRules, PitchWarningOnlyWhenCrossingTheLimit)
{
    EXPECT_TRUE(BracingMainRules::CheckAS1684Pitch(30, 35).isEmpty());
    EXPECT_FALSE(BracingMainRules::CheckAS1684Pitch(30, 35.1).isEmpty());
    EXPECT_TRUE(BracingMainRules::CheckAS1684Pitch(40, 45).isEmpty());
    EXPECT_TRUE(BracingMainRules::CheckAS1684Pitch(40, 20).isEmpty());
    EXPECT_FALSE(BracingMainRules::CheckAS1684Pitch(35, 90).isEmpty());
}

TEST(BracingMainRules, SmallRulesOfTheWindow)
{
    EXPECT_EQ(BracingMainRules::NextRotation(1), 2);
    EXPECT_EQ(BracingMainRules::NextRotation(4), 1);
    // A rotation outside 1 to 4 starts again at 1.
    EXPECT_EQ(BracingMainRules::NextRotation(9), 1);
    EXPECT_EQ(BracingMainRules::ThumbnailAt(0, 64), 1);
    EXPECT_EQ(BracingMainRules::ThumbnailAt(73, 64), 1);
    // With a size of 64 the second thumbnail begins at 74.
    EXPECT_EQ(BracingMainRules::ThumbnailAt(74, 64), 2);
    EXPECT_EQ(BracingMainRules::LevelGridHeight(1), 41);
    // Each further level adds 19: 41 + 3 * 19 = 98.
    EXPECT_EQ(BracingMainRules::LevelGridHeight(4), 98);
    EXPECT_EQ(BracingMainRules::ForceLabel(39.75, true), QStringLiteral("39.8kN"));
    EXPECT_EQ(BracingMainRules::ForceLabel(39.75, false), QStringLiteral("0.0kN"));
    EXPECT_TRUE(BracingMainRules::WallPositionLabels(0).isEmpty());

    TBuildingData b;
    b.NumFloors = 2;
    b.CptA[1] = 1.1465;
    b.CptB[1] = 1.25;
    b.CptC[1] = 1;
    b.CptD[1] = 0.96832;
    b.CptA[2] = 2;
    // One line for each level, with two decimals: 1.1465 gives 1.15 and 0.96832 gives 0.97. The
    // values not set on level 2 appear as 0.00.
    EXPECT_EQ(BracingMainRules::PressuresMessage(b),
              QStringLiteral("Ground Floor : A=1.15, B=1.25, C=1.00, D=0.97\n1st Floor : A=2.00, B=0.00, C=0.00, D=0.00"));
}
