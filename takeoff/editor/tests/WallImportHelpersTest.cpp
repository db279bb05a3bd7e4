/*
 * Tests the helpers a wall import is built from, in the order of the work: choosing a floor,
 * finding or creating wall types in the ini files, naming the side a wall's other face lies on,
 * closing the corners of an outline and moving a line out to the veneer. Most cases run on a
 * WallImportFixture, whose program file starts with the types BV, FR90 and IW70. The geometry
 * tests need no job and work on points or on text lines. Orientation and offset belong together,
 * because the letter from the first decides which way the second moves the line.
 */
#include "takeoff/editor/WallImportHelpers.h"

#include "takeoff/editor/tests/WallImportFixture.h"

#include <QProcess>

#include <cmath>
#include <functional>

using namespace WallImportHelpers;

namespace {

// What may stand on a floor: each kind is enough to make it taken.
using Filler = std::function<void(TTakeoffData&, int)>;

void externalWall(TTakeoffData& job, int f)
{
    job.GetTakeoffWallData().AddExternalData({0, 0}, {1000, 0}, job.LastMark, f, "FR90", "", "", "", "L", &job,
                                             false);
}
void internalWall(TTakeoffData& job, int f)
{
    job.GetTakeoffWallData().AddInternalData({0, 0}, {0, 1000}, job.LastMark, f, "IW70", "", "", "", "R", &job);
}
void constructionLine(TTakeoffData& job, int f)
{
    job.GetConstructData().AddConstructData({0, 0}, {500, 500}, job.LastMark, f, &job);
}
void post(TTakeoffData& job, int f)
{
    job.AddPostsData({10, 10}, "P1", -1, f, "", "", 90, 90);
}

TEST(SelectFirstEmptyFloor, TakesTheFirstFloorWithoutElementsOrAddsOne)
{
    struct Case {
        const char* name;
        int floors;
        QList<QPair<int, Filler>> filled;
        int expectedFloor;
        int expectedFloors;
    };
    // Floors count from 1 and the lowest empty one wins, even below a used floor. Only when none
    // is empty is a floor added: one used floor gives floor 2 of 2.
    const QList<Case> cases = {
        {"fresh job", 1, {}, 1, 1},
        {"floors 1 and 2 walls, 3 empty", 3, {{1, externalWall}, {2, internalWall}}, 3, 3},
        {"floor 1 empty before a used floor 2", 2, {{2, externalWall}}, 1, 2},
        {"construction line and post fill both", 2, {{1, constructionLine}, {2, post}}, 3, 3},
        {"every floor used", 1, {{1, internalWall}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallImportFixture fx(c.floors);
        // The fillers run before the call, since the choice rests on what stands on the floors at
        // that moment.
        for (const auto& [floor, fill] : c.filled)
            fill(fx.job, floor);
        fx.context.CurrFloor = 1;
        SelectFirstEmptyFloor(fx.context);
        EXPECT_EQ(fx.context.CurrFloor, c.expectedFloor);
        EXPECT_EQ(fx.job.GetNumberOfFloors(), c.expectedFloors);
        // One notice is expected in each case, also when no floor was added, with the number of
        // floors before the chosen floor.
        ASSERT_EQ(fx.floorControls.size(), 1);
        EXPECT_EQ(fx.floorControls.first(), qMakePair(c.expectedFloors, c.expectedFloor));
    }
}

TEST(SelectFirstEmptyFloor, PassesOverFloorsAnImportHasTaken)
{
    WallImportFixture fx(3);
    externalWall(fx.job, 2);
    // Floor 1 is empty but listed as taken and floor 2 holds a wall, so 3 is next. With 3 listed
    // as well nothing is left and a fourth floor is added.
    SelectFirstEmptyFloor(fx.context, {1});
    EXPECT_EQ(fx.context.CurrFloor, 3);
    SelectFirstEmptyFloor(fx.context, {1, 3});
    EXPECT_EQ(fx.context.CurrFloor, 4);
    EXPECT_EQ(fx.job.GetNumberOfFloors(), 4);
}

TEST(WallTypes, AreFoundInEitherFileOrCreatedOnceInTheProgramFile)
{
    WallImportFixture fx;
    const QString programFile = fx.sys + "WallType.dta";

    QString type;
    GetExternalWallType(fx.context, 110, 40, 90, type);
    EXPECT_EQ(type, "BV");
    // A veneer of 0 asks for a single skin. FR90 has no cavity entry and is still found with a
    // cavity of 90, so the match rests on the 90 thickness.
    GetExternalWallType(fx.context, 0, 90, 90, type);
    EXPECT_EQ(type, "FR90");
    GetInternalWallType(fx.context, 70, type);
    EXPECT_EQ(type, "IW70");

    // a type only the user file has is found there and nothing is written
    fx.write(fx.db + "UserWallType.dta", "[Wall Types]\nUser 120=0\n[User 120]\nExternal=0\nInternal Thickness=120\n");
    TKXIniFile::clearCache();
    // Comparing the bytes shows that a lookup which succeeds writes nothing, not even a reordered
    // file.
    const QByteArray before = fx.read(programFile);
    GetInternalWallType(fx.context, 120, type);
    EXPECT_EQ(type, "User 120");
    EXPECT_EQ(fx.read(programFile), before);

    // FR90 is 90 thick too but external, so it does not serve as an internal wall and a new type
    // is made.
    GetInternalWallType(fx.context, 90, type);
    EXPECT_EQ(type, "90 Thick Wall");
    // The name carries the total and the frame: 110 + 40 + 70 = 220. BV differs only in its frame
    // of 90, which is enough to rule it out.
    GetExternalWallType(fx.context, 110, 40, 70, type);
    EXPECT_EQ(type, "220 Thick Veneer Wall - 70 mm frame");

    const TKXIniFile ini(programFile);
    // The default passed to each read differs from the expected value, so a key that was not
    // written fails the test instead of passing by its default.
    EXPECT_EQ(ini.ReadString("Wall Types", "90 Thick Wall", "missing"), "0");
    EXPECT_FALSE(ini.ReadBool("90 Thick Wall", "External", true));
    EXPECT_EQ(ini.ReadInteger("90 Thick Wall", "Internal Thickness", 0), 90);
    const QString veneer = "220 Thick Veneer Wall - 70 mm frame";
    EXPECT_TRUE(ini.ReadBool(veneer, "External", false));
    EXPECT_FALSE(ini.ReadBool(veneer, "Single Skin", true));
    EXPECT_EQ(ini.ReadInteger(veneer, "Double External", 0), 110);
    EXPECT_EQ(ini.ReadInteger(veneer, "Cavity", 0), 40);
    EXPECT_EQ(ini.ReadInteger(veneer, "Double Internal", 0), 70);
    EXPECT_EQ(ini.ReadInteger(veneer, "Internal Thickness", 0), 220);

    // found again, the file left as it is
    const QByteArray created = fx.read(programFile);
    GetInternalWallType(fx.context, 90, type);
    EXPECT_EQ(type, "90 Thick Wall");
    GetExternalWallType(fx.context, 110, 40, 70, type);
    EXPECT_EQ(type, veneer);
    EXPECT_EQ(fx.read(programFile), created);
}

TEST(WallTypes, ANewTypeNeverTakesANameInUse)
{
    WallImportFixture fx;
    fx.write(fx.db + "UserWallType.dta", "[Wall Types]\n150 Thick Wall=0\n[150 Thick Wall]\nExternal=0\n"
                                         "Internal Thickness=151\n");
    TKXIniFile::clearCache();
    QString internal90, single90, single90Again, internal150;
    GetInternalWallType(fx.context, 90, internal90);
    GetExternalWallType(fx.context, 0, 0, 90 + 0, single90); // FR90 exists: found, not created
    EXPECT_EQ(single90, "FR90");
    // The order of these calls fixes the names. The external 100 comes first and gets the plain
    // name; the internal 100 does not match it and needs a name of its own.
    GetExternalWallType(fx.context, 0, 0, 100, single90);
    GetInternalWallType(fx.context, 100, single90Again);
    GetInternalWallType(fx.context, 150, internal150);

    EXPECT_EQ(internal90, "90 Thick Wall");
    EXPECT_EQ(single90, "100 Thick Wall");
    // the internal 100 would have taken over the external type's keys
    EXPECT_EQ(single90Again, "100 Thick Wall (2)");
    // the name is used in the user file by a type of another thickness
    EXPECT_EQ(internal150, "150 Thick Wall (2)");

    const TKXIniFile ini(fx.sys + "WallType.dta");
    EXPECT_TRUE(ini.ReadBool("100 Thick Wall", "External", false));
    EXPECT_EQ(ini.ReadInteger("100 Thick Wall", "Single Thickness", 0), 100);
    EXPECT_FALSE(ini.ReadBool("100 Thick Wall (2)", "External", true));
    EXPECT_EQ(ini.ReadInteger("100 Thick Wall (2)", "Internal Thickness", 0), 100);

    // Asked again, each kind finds its own type, the internal one under its numbered name, and no
    // "(3)" appears.
    QString again;
    GetExternalWallType(fx.context, 0, 0, 100, again);
    EXPECT_EQ(again, "100 Thick Wall");
    GetInternalWallType(fx.context, 100, again);
    EXPECT_EQ(again, "100 Thick Wall (2)");
}

// Reads the file with a second parser to show that it is plain ini text: no duplicate sections or
// keys, which ConfigParser refuses by default, and the keys in the order they were written.
TEST(WallTypes, TheWrittenFileReadsInPythonsConfigParser)
{
    if (!QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "python3 is not installed";
    WallImportFixture fx;
    QString type;
    // 110 + 40 + 100 = 250 gives the name looked for below. The external 140 is created before the
    // internal one, which therefore gets "(2)".
    GetExternalWallType(fx.context, 110, 40, 90 + 10, type);
    GetExternalWallType(fx.context, 0, 0, 140, type);
    GetInternalWallType(fx.context, 140, type);

    QProcess python;
    // Interpolation is off so that a percent sign would be read as it stands, and optionxform =
    // str keeps the letter case of the keys, which ConfigParser would otherwise turn to lower
    // case.
    python.start("/usr/bin/python3",
                 {"-c", "import configparser, sys\n"
                        "c = configparser.ConfigParser(interpolation=None)\n"
                        "c.optionxform = str\n"
                        "c.read(sys.argv[1], encoding='utf-8')\n"
                        "for s in c.sections():\n"
                        "    print(s + ': ' + ', '.join(k + '=' + v for k, v in c[s].items()))\n",
                  fx.sys + "WallType.dta"});
    // The limit is in milliseconds, so 30 seconds. Both checks are ASSERTs because the output
    // means nothing if the script did not run through.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("Wall Types: BV=0, FR90=0, IW70=0, 250 Thick Veneer Wall - 100 mm frame=0, "
                               "140 Thick Wall=0, 140 Thick Wall (2)=0"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("250 Thick Veneer Wall - 100 mm frame: External=1, Single Skin=0, "
                               "Double External=110, Cavity=40, Double Internal=100, Internal Thickness=250"));
    EXPECT_TRUE(lines.contains("140 Thick Wall: External=1, Single Skin=1, Single Thickness=140"));
    EXPECT_TRUE(lines.contains("140 Thick Wall (2): External=0, Internal Thickness=140"));
}

TEST(WallTypes, ExternalOffsetIsVeneerPlusCavityOfADoubleSkin)
{
    WallImportFixture fx;
    // only in the configured folder: copied to the working folder and read there
    fx.write(fx.orig + "UserWallType.dta", "[Wall Types]\nUV=0\n[UV]\nExternal=1\nSingle Skin=0\n"
                                           "Double External=100\nCavity=25\nDouble Internal=70\n");
    TKXIniFile::clearCache();
    struct Case {
        const char* type;
        int offset;
    };
    // BV gives 110 + 40 = 150 and UV gives 100 + 25 = 125. A single skin, an internal wall and a
    // name found in neither file give 0, which OffsetWallLine takes as no move.
    const Case cases[] = {{"BV", 150}, {"FR90", 0}, {"IW70", 0}, {"UV", 125}, {"nowhere", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GetExternalWallOffset(fx.context, c.type), c.offset);
    }
}

TEST(GetWallOrientation, NamesTheSideOfTheOppositeFace)
{
    struct Case {
        const char* name;
        QPoint start, end, other;
        const char* expected;
    };
    // The letter does not depend on the direction of drawing. R is the side of greater x at the
    // same height; a horizontal line has no such side, and there L is the side of greater y. For
    // the rising line and the point (1064, 936), the line is at x = 936 when y = 936, so 1064 lies
    // on the R side. The 64 in the sloped cases is a 90 wall at 45 degrees: 90 / 1.414 = 63.6.
    const Case cases[] = {
        {"vertical, face at x = 90", {0, 0}, {0, 1000}, {90, 0}, "R"},
        {"vertical, face at x = -90", {0, 0}, {0, 1000}, {-90, 0}, "L"},
        {"vertical drawn down, face at x = 90", {0, 1000}, {0, 0}, {90, 1000}, "R"},
        {"horizontal, face at y = 90", {0, 0}, {1000, 0}, {0, 90}, "L"},
        {"horizontal, face at y = -90", {0, 0}, {1000, 0}, {0, -90}, "R"},
        {"horizontal drawn left, face at y = 90", {1000, 0}, {0, 0}, {1000, 90}, "L"},
        {"rising, face above", {0, 0}, {1000, 1000}, {-64, 64}, "L"},
        {"rising, face below", {0, 0}, {1000, 1000}, {64, -64}, "R"},
        {"rising drawn down, face above", {1000, 1000}, {0, 0}, {936, 1064}, "L"},
        {"falling, face above", {0, 1000}, {1000, 0}, {64, 1064}, "R"},
        {"falling, face below", {0, 1000}, {1000, 0}, {-64, 936}, "L"},
        // the far end of the face below a rising line lies higher than the
        // line's start, and still below the line
        {"rising, far end of the face below", {0, 0}, {1000, 1000}, {1064, 936}, "R"},
        {"steep falling, far end of the face above", {0, 0}, {100, -1000}, {190, -990}, "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString o;
        GetWallOrientation(c.start, c.end, c.other, {}, o);
        EXPECT_EQ(o, c.expected);
    }
}

TEST(CloseWallLoopCorners, JoinsEachLineToTheNextAtTheirCrossing)
{
    // a 4000 x 3000 outline drawn with short and long ends
    QStringList lines = {
        "0 0 3900 0 L 240 Thick Veneer Wall - 90 mm frame",
        "4000 100 4000 3100 L BV",
        "4100 3000 -50 3000 R",
        "0 2900 0 -200",
    };
    CloseWallLoopCorners(lines);
    EXPECT_EQ(lines, QStringList({"0 0 4000 0 L 240 Thick Veneer Wall - 90 mm frame", "4000 0 4000 3000 L BV",
                                  "4000 3000 0 3000 R", "0 3000 0 0"}));
    // The type is the rest of the line after the orientation, so it may contain spaces and must
    // come last.
    EXPECT_EQ(lineWallType(lines.at(0)), "240 Thick Veneer Wall - 90 mm frame");
    EXPECT_EQ(lineOrientation(lines.at(1)), "L");
}

TEST(CloseWallLoopCorners, ParallelNeighboursKeepTheirEnds)
{
    QStringList lines = {"0 0 1000 0 L A", "1100 0 2000 0 L A", "2000 0 2000 1000 L A", "2000 1000 0 0 L A"};
    CloseWallLoopCorners(lines);
    // 0 -> 1 parallel: kept; 1 -> 2 and 2 -> 3 meet at their shared ends; 3 -> 0 at (0, 0)
    EXPECT_EQ(lines.at(0), "0 0 1000 0 L A");
    EXPECT_EQ(lines.at(1), "1100 0 2000 0 L A");
    EXPECT_EQ(lines.at(2), "2000 0 2000 1000 L A");
    EXPECT_EQ(lines.at(3), "2000 1000 0 0 L A");

    // A single line is its own neighbour and thus parallel to itself; it must come back unchanged.
    QStringList one = {"0 0 1000 0 L A"};
    CloseWallLoopCorners(one);
    EXPECT_EQ(one.first(), "0 0 1000 0 L A");
}

TEST(OffsetWallLine, MovesTheFrameLineOutByTheOffset)
{
    struct Case {
        const char* name;
        QString orientation;
        bool outside;
        int offset;
        QPoint start, end, newStart, newEnd;
    };
    // The orientation names the building's side and the line moves the other way: R on a vertical
    // line has the building at +x, so x goes from 0 to -150. A line already on the outside, or an
    // offset of 0, comes back as it was.
    const Case cases[] = {
        {"vertical, building to +x", "R", false, 150, {0, 0}, {0, 3000}, {-150, 0}, {-150, 3000}},
        {"vertical, building to -x", "L", false, 150, {0, 0}, {0, 3000}, {150, 0}, {150, 3000}},
        {"horizontal, building to +y", "L", false, 150, {0, 0}, {3000, 0}, {0, -150}, {3000, -150}},
        {"horizontal, building to -y", "R", false, 150, {0, 0}, {3000, 0}, {0, 150}, {3000, 150}},
        {"outside of building", "R", true, 150, {0, 0}, {0, 3000}, {0, 0}, {0, 3000}},
        {"single skin", "R", false, 0, {0, 0}, {0, 3000}, {0, 0}, {0, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint s, e;
        OffsetWallLine(c.orientation, c.outside, c.offset, c.start, c.end, s, e);
        EXPECT_EQ(s, c.newStart);
        EXPECT_EQ(e, c.newEnd);
    }

    // a sloped line: parallel, at the offset, on the side away from the building
    const QPoint a(0, 0), b(3000, 4000);
    QString o;
    // (-800, 600) is square to the line, as 3 * -800 + 4 * 600 = 0, and lies on its side of
    // smaller x, hence L.
    GetWallOrientation(a, b, {-800, 600}, {}, o);
    ASSERT_EQ(o, "L");
    QPoint s, e;
    // The move should be 150 along (4, -3) / 5, that is (120, -90), for which dist() gives (480 +
    // 270) / 5 = 150.
    OffsetWallLine(o, false, 150, a, b, s, e);
    // distance of a point from the line 4x - 3y = 0, positive below it
    const auto dist = [](QPoint p) { return (4.0 * p.x() - 3.0 * p.y()) / 5.0; };
    // Points hold whole numbers, so rounding may shift an end a little; the tolerances allow for
    // that. The length must stay at the 5000 of a 3-4-5 triangle.
    EXPECT_NEAR(dist(s), 150.0, 1.0);
    EXPECT_NEAR(dist(e), 150.0, 1.0);
    EXPECT_NEAR(std::hypot(e.x() - s.x(), e.y() - s.y()), 5000.0, 1.5);
}

} // namespace
