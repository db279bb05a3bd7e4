/*
 * Checks how a page layout is stored per floor in the job's TA3 file, an INI file with one section
 * for each floor, and how it is loaded, scaled and edited. Most tests share a fixture that sets up
 * known suite and takeoff settings, from which loading takes the font and logo when the file has
 * none. A fully filled record serves as the common input: it is saved, read back and compared as a
 * whole. The list tests at the end work on graphics, leaders and rectangles in memory and need no
 * files.
 */
#include "takeoff/a3/A3PageLayout.h"

#include "core/files/KXFont.h"
#include "core/files/TKXIniFile.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "testsupport/FullDisk.h"
#include "testsupport/TestFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace A3PageLayout;

namespace {

class A3Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These values are the fallbacks the tests look for later. Tahoma at size 7 differs from
        // the size 8 used when a file names a font without a size, so the two sources can be told
        // apart.
        KXFont font;
        font.name = QStringLiteral("Tahoma");
        font.setSize(7);
        font.color = 0x0000FF;
        suite.PutA3ScheduleFontRec(font);
        takeoff.PutCompanyLogoRect(TRect{40, 50, 640, 350});
        takeoff.PutCompanyLogo(QStringLiteral("/logos/acme.bmp"));
        // The cache is static and outlives a single test, so it is emptied before each one;
        // otherwise content cached earlier could stand in for the file just written.
        TKXIniFile::clearCache();
    }

    // Starts from a new record for each load, so nothing carries over from an earlier one.
    TA3PageLayoutRecord load(int floor)
    {
        TA3PageLayoutRecord layout;
        LoadA3PageLayout(dir.path(), QStringLiteral("Job12"), floor, layout, suite, takeoff);
        return layout;
    }

    // A layout with every field off its default and entries in each list.
    static TA3PageLayoutRecord full()
    {
        TA3PageLayoutRecord l;
        l.PrintTitleAlongRight = true;
        l.PrintInColor = false;
        l.ShowPlanToScale = false;
        l.ShowLengths_Count_JoistNumber = false;
        l.PlanScale = 50;
        l.ScheduleFont.FR_name = QStringLiteral("Courier New");
        l.ScheduleFont.FR_size = 9;
        l.ScheduleFont.FR_Color = 255;
        l.CompanyLogoRect = {1, 2, 3, 4};
        l.CompanyLogo = QStringLiteral("/x/logo.bmp");
        l.ShowSheetNumbers = false;
        l.FirstSheetLandscape = false;
        l.SecondSheetLandscape = true;
        l.ThirdSheetLandscape = false;
        l.NumberOfSheets = 3;
        l.PaperSize = 1;
        l.PrinterDPI = 600;
        l.ShowSupport = l.ShowNotes = false;
        l.ShowSchedule = true;
        l.ShowCuttingSchedule = false;
        l.ShowBracketSchedule = true;
        l.ShowJoistSpacing = false;
        l.ShowPenetrationSchedule = true;
        l.ShowLoadTable = false;
        l.ShowWallLegend = true;
        // Gives each rectangle its own numbers, so that two swapped keys show up in a comparison.
        // The first becomes 10 11 110 61, the second 20 21 120 71 and the twelfth 120 121 220 171,
        // each 100 wide and 50 high.
        int k = 10;
        for (TRect* r : {&l.CuttingScheduleRect, &l.ScheduleRect1, &l.ScheduleRect2, &l.BracketScheduleRect,
                         &l.PlanRect, &l.LegendRect, &l.PlanTitleRect, &l.TitleRect, &l.WallLegendRect,
                         &l.JoistSpacingRect, &l.LoadTableRect, &l.PenetrationScheduleRect}) {
            *r = TRect{k, k + 1, k + 100, k + 51};
            k += 10;
        }
        // The entries are kept as text: a name, the position and then the trailing numbers. The
        // second diagram has a negative left edge, and the two labels share a name, so neither the
        // sign nor a repeated name may get lost on the way through the file.
        l.ConnDiagram = QStringList{"F1.WMF 300 300 2100 2100 1", "F8.WMF -5 10 900 800 3"};
        l.ConnLabel = QStringList{"F1 10 20 60 70 1 1", "F1 100 20 150 70 2 2"};
        l.ConnLeader = QStringList{"F1 500 600 1 1"};
        l.SheetNumber1 = 4;
        l.SheetNumber2 = 5;
        l.SheetNumber3 = 6;
        l.RotateSchedule = true;
        l.SplitSchedule = true;
        l.SchedulePageNumber1 = 1;
        l.SchedulePageNumber2 = 2;
        l.PenetrationSchedulePageNumber = 3;
        return l;
    }

    // The folder has to be declared before the suite data, which is built from its path.
    TestFolder dir;
    TLumoraSystemData suite{dir.path(), nullptr};
    TTakeoffSystemdata takeoff;
};

// Makes line endings uniform and drops blank lines, so the comparison is about keys, values and
// their order only.
QStringList lines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST_F(A3Layout, WithoutAFileEveryFieldTakesItsDefaultAndNoFileIsMade)
{
    // The record passed in is already filled, so a field that loading forgets to reset keeps its
    // old value and fails the comparison.
    TA3PageLayoutRecord l = full();
    LoadA3PageLayout(dir.path(), QStringLiteral("Job12"), 1, l, suite, takeoff);
    EXPECT_FALSE(dir.exists(QStringLiteral("Job12.TA3")));

    // Fields not set below, such as the plan rectangles and the three connection lists, are
    // expected to be as in a newly built record.
    TA3PageLayoutRecord expected;
    expected.PrintInColor = expected.ShowPlanToScale = true;
    expected.PlanScale = 100;
    expected.ShowSupport = expected.ShowNotes = expected.ShowSchedule = true;
    expected.ShowCuttingSchedule = expected.ShowWallLegend = expected.ShowJoistSpacing = true;
    expected.ShowBracketSchedule = expected.ShowPenetrationSchedule = expected.ShowLoadTable = true;
    expected.ShowLengths_Count_JoistNumber = true;
    expected.CompanyLogoRect = TRect{40, 50, 640, 350};
    expected.CompanyLogo = QStringLiteral("/logos/acme.bmp");
    expected.ShowSheetNumbers = true;
    expected.FirstSheetLandscape = expected.SecondSheetLandscape = expected.ThirdSheetLandscape = true;
    expected.SheetNumber1 = 1;
    expected.SheetNumber2 = 2;
    expected.SheetNumber3 = 3;
    expected.NumberOfSheets = 1;
    expected.ScheduleFont.FR_name = QStringLiteral("Tahoma");
    expected.ScheduleFont.FR_size = 7;
    expected.ScheduleFont.FR_Color = 0x0000FF;
    expected.SchedulePageNumber1 = expected.SchedulePageNumber2 = expected.PenetrationSchedulePageNumber = 1;
    expected.PaperSize = 3;
    EXPECT_EQ(l, expected);
}

TEST_F(A3Layout, FullRecordIsWrittenInKeyOrderReadByConfigparserAndLoadedBackEqual)
{
    const TA3PageLayoutRecord l = full();
    QString error;
    ASSERT_TRUE(SaveA3PageLayout(dir.path(), QStringLiteral("Job12"), 2, l, &error)) << error.toStdString();

    // The order matters here, not just the content. Each count stands before its entries, which
    // are numbered from 0, so two diagrams become 0ConnDiagram and 1ConnDiagram. The first sheet
    // number is stored under SheetNumber, without a 1.
    const QStringList expected = {
        "[2]", "PrintTitleAlongRight=1", "PrintInColor=0", "ShowPlanToScale=0", "PlanScale=50", "ShowSupport=0",
        "ShowNotes=0", "ShowSchedule=1", "RotateSchedule=1", "SplitSchedule=1", "ShowCuttingSchedule=0",
        "ShowWallLegend=1", "ShowJoistSpacing=0", "ShowBracketSchedule=1", "ShowPenetrationSchedule=1",
        "ShowLoadTable=0", "ShowLengths_Count_JoistNumber=0", "ScheduleRect1=20 21 120 71",
        "ScheduleRect2=30 31 130 81", "CuttingScheduleRect=10 11 110 61", "JoistSpacingRect=100 101 200 151",
        "LoadTableRect=110 111 210 161", "BracketScheduleRect=40 41 140 91", "PenetrationScheduleRect=120 121 220 171",
        "PlanRect=50 51 150 101", "LegendRect=60 61 160 111", "PlanTitleRect=70 71 170 121",
        "WallLegendRect=90 91 190 141", "TitleRect=80 81 180 131", "CompanyLogoRect=1 2 3 4",
        "CompanyLogo=/x/logo.bmp", "ShowSheetNumbers=0", "FirstSheetLandscape=0", "SecondSheetLandscape=1",
        "ThirdSheetLandscape=0", "SheetNumber=4", "SheetNumber2=5", "SheetNumber3=6", "NumberOfSheets=3",
        "ScheduleFontName=Courier New", "ScheduleFontSize=9", "ScheduleFontColor=255", "NumConnDiagram=2",
        "SchedulePageNumber1=1", "SchedulePageNumber2=2", "PenetrationSchedulePageNumber=3",
        "0ConnDiagram=F1.WMF 300 300 2100 2100 1", "1ConnDiagram=F8.WMF -5 10 900 800 3", "NumConnLabel=2",
        "0ConnLabel=F1 10 20 60 70 1 1", "1ConnLabel=F1 100 20 150 70 2 2", "NumConnLeader=1",
        "0ConnLeader=F1 500 600 1 1", "PaperSize=1", "PrinterDPI=600"};
    // Joined into one string with line breaks, so that a failure is shown as a difference by
    // lines.
    EXPECT_EQ(lines(dir.read(QStringLiteral("Job12.TA3"))).join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    EXPECT_EQ(load(2), l);

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // By now the written text and the load have been checked; without Python only the cross-check
    // by a second reader is left out.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess p;
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // lower, and interpolation is off so that a percent sign has no special meaning. The parser is
    // strict by default, so a key written twice makes the script fail with a nonzero exit code.
    p.start(python, {"-c",
                     "import configparser,sys\n"
                     "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\n"
                     "c.read(sys.argv[1])\ns=c['2']\n"
                     "print(s['PlanScale'], s['ScheduleFontName'], s['1ConnDiagram'], s['PrinterDPI'], len(s))",
                     dir.file(QStringLiteral("Job12.TA3"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The last number printed is the count of keys in the section: one less than the expected
    // lines, because the first of them is the section header.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
              QStringLiteral("50 Courier New F8.WMF -5 10 900 800 3 600 %1").arg(expected.size() - 1));
}

TEST_F(A3Layout, SaveErasesUnknownKeysAndLeavesOtherFloorsByteForByte)
{
    // Floor 1 holds an unknown key, a comment and CRLF line ends, which a save that parsed and
    // rewrote the whole file could easily change.
    const QByteArray floor1 = "[1]\r\nPlanScale=20\r\nOldKey=7\r\n; kept comment\r\n";
    dir.write(QStringLiteral("Job12.TA3"), floor1 + "[2]\r\nStrange=1\r\nPlanScale=33\r\n");
    ASSERT_TRUE(SaveA3PageLayout(dir.path(), QStringLiteral("Job12"), 2, full()));
    const QByteArray after = dir.read(QStringLiteral("Job12.TA3"));
    EXPECT_TRUE(after.startsWith(floor1)) << after.toStdString();
    EXPECT_FALSE(after.contains("Strange"));
    EXPECT_EQ(load(1).PlanScale, 20);
    // Floor 2 had PlanScale=33 before; the comparison shows that the saved 50 took its place.
    EXPECT_EQ(load(2), full());
}

TEST_F(A3Layout, FontComesFromTheSuiteOnlyWithoutTheFontNameKey)
{
    // The font is taken as a unit and the name key decides. Floor 1 has a size but no name, so its
    // 12 is ignored and the suite's 7 applies. Floor 2 has a name, so its missing size and colour
    // become 8 and 0 and nothing comes from the suite.
    dir.write(QStringLiteral("Job12.TA3"), "[1]\nScheduleFontSize=12\n[2]\nScheduleFontName=Verdana\n");
    const TA3PageLayoutRecord one = load(1);
    EXPECT_EQ(one.ScheduleFont.FR_name.toQString(), QStringLiteral("Tahoma"));
    EXPECT_EQ(one.ScheduleFont.FR_size, 7);
    EXPECT_EQ(one.ScheduleFont.FR_Color, 0x0000FF);
    const TA3PageLayoutRecord two = load(2);
    EXPECT_EQ(two.ScheduleFont.FR_name.toQString(), QStringLiteral("Verdana"));
    EXPECT_EQ(two.ScheduleFont.FR_size, 8);
    EXPECT_EQ(two.ScheduleFont.FR_Color, 0);
}

TEST_F(A3Layout, MalformedValuesTakeTheirDefaultsAndEmptyEntriesAreDropped)
{
    dir.write(QStringLiteral("Job12.TA3"), "[1]\nPlanRect=1 2 3\nLegendRect=1 2 x 4\nPlanScale=abc\n"
                                           "PrintTitleAlongRight=5\nNumConnDiagram=3\n0ConnDiagram=F1.WMF 1 2 3 4 x\n"
                                           "2ConnDiagram=F2.WMF a 2 3 4 2\n");
    const TA3PageLayoutRecord l = load(1);
    // A plain rectangle is all or nothing: three numbers, or one unreadable number among four,
    // give an empty rectangle and not a partly filled one.
    EXPECT_EQ(l.PlanRect, TRect{});
    EXPECT_EQ(l.LegendRect, TRect{});
    EXPECT_EQ(l.PlanScale, 100);
    // The stored 5 counts as true, so a flag need not be exactly 1.
    EXPECT_TRUE(l.PrintTitleAlongRight);
    // Three entries are announced but 1ConnDiagram is absent. The gap closes up, so the entry
    // stored under 2 is found at index 1.
    ASSERT_EQ(l.ConnDiagram.size(), 2);
    const ConnDiagramEntry first = ParseConnDiagram(l.ConnDiagram[0]);
    EXPECT_EQ(first.Name, QStringLiteral("F1.WMF"));
    EXPECT_EQ(first.Rect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(first.Page, 1);
    const ConnDiagramEntry second = ParseConnDiagram(l.ConnDiagram[1]);
    // Inside a list entry only the unreadable number is replaced, here the left edge by 0; the
    // other three stay. An unreadable page becomes 1.
    EXPECT_EQ(second.Rect, (TRect{0, 2, 3, 4}));
    EXPECT_EQ(second.Page, 2);
    EXPECT_EQ(ParseConnLabel(QStringLiteral("F1 1 2 3 4 y z")).LabelID, 0);
    EXPECT_EQ(ParseConnLabel(QStringLiteral("F1 1 2 3 4 y z")).Page, 1);
    // A page of 0 is read as 1 too, so the fallback covers more than unreadable text.
    EXPECT_EQ(ParseConnLeader(QStringLiteral("F1 7 8 2 0")).Page, 1);
}

TEST_F(A3Layout, AFailedWriteIsReportedAndTheOldFileKept)
{
    const QByteArray before = "[1]\r\nPlanScale=20\r\n";
    dir.write(QStringLiteral("Job12.TA3"), before);
    QString error;
    {
        // Writes fail only while this object lives, so the block ends before the old file is read
        // and compared.
        FullDisk disk;
        EXPECT_FALSE(SaveA3PageLayout(dir.path(), QStringLiteral("Job12"), 1, full(), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    // Compared byte by byte: a save that emptied the file before finding out that it could not
    // write would fail here.
    EXPECT_EQ(dir.read(QStringLiteral("Job12.TA3")), before);
}

TEST_F(A3Layout, ScalingDoublesPositionsFrom300To600AndKeepsNumbersAndTheLogo)
{
    TA3PageLayoutRecord l = full();
    l.PrinterDPI = 300;
    ScaleA3PageLayout(l, 600);
    EXPECT_EQ(l.PrinterDPI, 600);
    // The factor is 600 / 300 = 2, so 50 51 150 101 becomes 100 102 300 202. The logo rectangle
    // keeps its numbers, and so do the trailing numbers of the list entries, which are not
    // positions.
    EXPECT_EQ(l.PlanRect, (TRect{100, 102, 300, 202}));
    EXPECT_EQ(l.PenetrationScheduleRect, (TRect{240, 242, 440, 342}));
    EXPECT_EQ(l.CompanyLogoRect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(l.ConnDiagram, (QStringList{"F1.WMF 600 600 4200 4200 1", "F8.WMF -10 20 1800 1600 3"}));
    EXPECT_EQ(l.ConnLabel, (QStringList{"F1 20 40 120 140 1 1", "F1 200 40 300 140 2 2"}));
    EXPECT_EQ(l.ConnLeader, (QStringList{"F1 1000 1200 1 1"}));

    // 600 to 200: a third, rounded to the nearest
    ScaleA3PageLayout(l, 200);
    // This starts from the values already doubled: 100 / 3 gives 33, 102 / 3 gives 34, 300 / 3
    // gives 100 and 202 / 3 gives 67.
    EXPECT_EQ(l.PlanRect, (TRect{33, 34, 100, 67}));

    TA3PageLayoutRecord unknown = full();
    // With a resolution of 0 there is no factor to scale by. The positions stay as they are, but
    // the new resolution is still recorded, so a later scaling has a base to start from.
    unknown.PrinterDPI = 0;
    ScaleA3PageLayout(unknown, 600);
    EXPECT_EQ(unknown.PlanRect, full().PlanRect);
    EXPECT_EQ(unknown.ConnDiagram, full().ConnDiagram);
    EXPECT_EQ(unknown.PrinterDPI, 600);
}

TEST(A3Lists, GraphicAndLeaderNumbersAndRemoval)
{
    TA3GraphicList graphics;
    TA3ScreenGraphic* a = AddA3ScreenGraphic(true, false, true, graphics, "F1.WMF", ConnDiagram, false, true, false);
    TA3ScreenGraphic* b = AddA3ScreenGraphic(true, false, false, graphics, "", Plan, false, false, false);
    EXPECT_EQ(a->ScreenSearchID, 1);
    EXPECT_EQ(b->ScreenSearchID, 2);
    EXPECT_TRUE(a->AllowDelete && a->AllowResize && !a->AllowCopy);
    EXPECT_EQ(a->PageNumber, 0);
    DisposeA3ScreenGraphic(a, graphics);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_EQ(graphics.front().GraphicType, Plan);
    // One graphic is left in the list, yet the new one gets 3: the number does not come from the
    // length of the list, and 2 is still in use.
    EXPECT_EQ(AddA3ScreenGraphic(true, false, false, graphics, "", Legend, false, false, false)->ScreenSearchID, 3);
    // A null pointer does not mean nothing to do here; it empties the whole list.
    DisposeA3ScreenGraphic(nullptr, graphics);
    EXPECT_TRUE(graphics.empty());

    TA3LeaderList leaders;
    // A leader without a name is not added.
    AddA3LeaderData("", {1, 1}, 1, leaders, 1);
    EXPECT_TRUE(leaders.empty());
    AddA3LeaderData("F1", {10, 20}, 1, leaders, 1);
    AddA3LeaderData("F1", {30, 40}, 2, leaders, 1);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders.back().SearchID, 2);
    // The third argument selects the leader by its search number, although neither the name nor
    // the 9 matches. The first leader goes and the one at 30, 40 stays.
    DisposeA3LeaderData("none", 9, 1, leaders);
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders.front().ArrowPoint, QPoint(30, 40));
    AddA3LeaderData("F2", {1, 2}, 1, leaders, 1);
    // With -1 as the search number, the name and the second argument decide which leader is
    // removed.
    DisposeA3LeaderData("F2", 1, -1, leaders);
    ASSERT_EQ(leaders.size(), 1u);
    // An empty name with both numbers 0 clears the list.
    DisposeA3LeaderData("", 0, 0, leaders);
    EXPECT_TRUE(leaders.empty());
}

TEST(A3Lists, MoveRectKeepsSizeAndIgnoresAnEmptyStoredRect)
{
    TRect r{10, 20, 110, 70};
    // The stored rectangle is 895 high but has no width, so it counts as empty and the target does
    // not move.
    MoveA3RectTo(r, TRect{5, 5, 5, 900});
    EXPECT_EQ(r, (TRect{10, 20, 110, 70}));
    // Only the left and top of the stored rectangle are used. The target stays 100 wide and 50
    // high, which puts its right edge at 400 and its bottom at 450.
    MoveA3RectTo(r, TRect{300, 400, 301, 401});
    EXPECT_EQ(r, (TRect{300, 400, 400, 450}));
}

TEST_F(A3Layout, AHugeEntryCountReadsOnlyTheEntriesThere)
{
    // The count is the largest 32-bit integer, so neither the running time nor the memory used may
    // follow it. Stopping at the first absent key is no way out, since entries after a gap still
    // have to be read. A negative count gives an empty list, as does a large one with no entries.
    dir.write(QStringLiteral("Job12.TA3"), "[1]\nNumConnDiagram=2147483647\n0ConnDiagram=F1.WMF 1 2 3 4 1\n"
                                           "NumConnLabel=-5\nNumConnLeader=999999999\n");
    const TA3PageLayoutRecord l = load(1);
    EXPECT_EQ(l.ConnDiagram, QStringList{"F1.WMF 1 2 3 4 1"});
    EXPECT_TRUE(l.ConnLabel.isEmpty());
    EXPECT_TRUE(l.ConnLeader.isEmpty());
}
