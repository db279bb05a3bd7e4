/*
 * Tests the bracing job file and the stored defaults through real files, with a TestFolder for
 * each test or case. Python's configparser and struct read or write some of these files, so a
 * mistake shared by the program's own writer and reader cannot cancel itself out; python3 must be
 * found on the path. The job tests go from a full round trip to values that are repaired, a file
 * that is absent and files that are refused. The defaults tests pin the byte layout of one fixed
 * record, then feed in records that are cut short or hold odd values.
 */
#include "programs/bracing/BracingDesignData.h"
#include "programs/bracing/BracingSystemData.h"

#include "testsupport/TestFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs a Python script with the given arguments and gives its output.
QString python(const QString& Script, const QStringList& Arguments = {})
{
    // With -c, the extra arguments begin at sys.argv[1] inside the script.
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), Script} + Arguments);
    // Both checks record a failure and go on, so a script that cannot run also reaches the caller
    // as an empty or partial text.
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Trimming takes off the newline that print adds last, so splitting the result gives no empty
    // last entry.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Building 2 gets its own sizes, end types, levels and flags, so a loader that mixed up the
// sections or fell back on the defaults would be noticed. Building 1 stays as the defaults make
// it.
TBracingDesignData twoBuildings()
{
    TBracingDesignData data{TBracingDefaults()};
    data.PutUltimateWS(41);
    data.PutCyclonic(true);
    // The array must hold two buildings before the reference to number 2 is taken; buildings count
    // from 1.
    data.SetArraySize(2, -1, TBracingDefaults());
    TBuildingData& b = *data.buildingData(2);
    b.Length = 12.25;
    b.Width = 6.5;
    b.RoofType = Skillon;
    b.RoofPitchA = 90;
    b.RoofPitchC = 12.5;
    b.EndTypeB = Valley;
    b.EndTypeD = Flat;
    b.EndPitchD = 90;
    b.NumFloors = 2;
    // Levels count from 1 as well, so this is the upper of the two levels.
    b.FloorHeight[2] = 2.7;
    b.FloorDepth[2] = 0.35;
    b.RotateBuilding = 3;
    b.IncludeB = false;
    return data;
}

// Setting optionxform to str keeps the letter case of the keys, which configparser would otherwise
// lower, and interpolation=None leaves percent signs alone. Sections and keys are printed in file
// order, which the order check depends on.
const char* readKeys = R"(
import configparser, sys
c = configparser.ConfigParser(interpolation=None)
c.optionxform = str
c.read(sys.argv[1])
for s in c.sections():
    print('[' + s + ']')
    for k, v in c.items(s):
        print(k + '=' + v)
)";

} // namespace

TEST(BracingJobFile, WritesEveryKeyInOrderAndReadsItBack)
{
    TestFolder folder;
    TBracingDesignData data = twoBuildings();
    ASSERT_TRUE(data.Save(folder.path(), QStringLiteral("JOB"))) << data.lastError().toStdString();
    EXPECT_FALSE(data.DataChanged);

    const QStringList lines = python(QString::fromLatin1(readKeys), {folder.file(QStringLiteral("JOB.TBD"))})
                                  .split(u'\n');
    // The expected layout is spelled out by hand: 10 single keys, 8 for the levels and 5 for
    // rotation and flags make 23 a building. With the section headers and the four opening lines,
    // the file must list 4 + 2 * 24 = 52 lines.
    QStringList building;
    for (const char* key : {"Depth", "Width", "RoofType", "RoofPitchA", "RoofPitchC", "EndPitchB", "EndPitchD",
                            "EndTypeB", "EndTypeD", "NumFloors"})
        building << QString::fromLatin1(key);
    for (int k = 1; k <= 4; ++k)
        building << QStringLiteral("FloorHeight%1").arg(k) << QStringLiteral("FloorDepth%1").arg(k);
    building << QStringLiteral("RotateBuilding") << QStringLiteral("IncludeA") << QStringLiteral("IncludeB")
             << QStringLiteral("IncludeC") << QStringLiteral("IncludeD");
    QStringList expectedKeys{QStringLiteral("[General Data]"), QStringLiteral("UltimateWS"), QStringLiteral("Cyclonic"),
                             QStringLiteral("NumBuildings")};
    for (const char* section : {"[1]", "[2]"})
        expectedKeys << QString::fromLatin1(section) << building;
    // Only the text before the first "=" is compared. A header such as "[1]" has no "=" and is
    // kept whole, so the place of the sections is checked too.
    QStringList keys;
    for (const QString& l : lines)
        keys << l.section(u'=', 0, 0);
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_TRUE(lines.contains(QStringLiteral("Cyclonic=1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("UltimateWS=41")));
    EXPECT_TRUE(lines.contains(QStringLiteral("NumBuildings=2")));
    // The key "Depth" stores the member Length, here the 12.25 of building 2. These lookups ignore
    // sections, so they prove only that the line occurs somewhere.
    EXPECT_TRUE(lines.contains(QStringLiteral("Depth=12.25")));
    EXPECT_TRUE(lines.contains(QStringLiteral("IncludeB=0")));
    // Enumerations are stored by number and flags as 0 or 1; Skillon is 1.
    EXPECT_TRUE(lines.contains(QStringLiteral("RoofType=1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FloorHeight4=2.4"))); // one-level building 1 writes all four

    // A fresh object starts from plain defaults, so what matches below must have come from the
    // file.
    TBracingDesignData back{TBracingDefaults()};
    ASSERT_TRUE(back.Load(folder.path(), QStringLiteral("JOB"), TBracingDefaults())) << back.lastError().toStdString();
    EXPECT_FALSE(back.DataChanged);
    EXPECT_EQ(back.GetNumBuildings(), 2);
    EXPECT_EQ(back.GetUltimateWS(), 41);
    EXPECT_TRUE(back.GetCyclonic());
    // From here a is the building as saved and b the same building as loaded.
    const TBuildingData& a = *data.buildingData(2);
    const TBuildingData& b = *back.buildingData(2);
    EXPECT_EQ(b.Length, a.Length);
    EXPECT_EQ(b.Width, a.Width);
    EXPECT_EQ(b.RoofType, a.RoofType);
    EXPECT_EQ(b.RoofPitchA, a.RoofPitchA);
    EXPECT_EQ(b.RoofPitchC, a.RoofPitchC);
    EXPECT_EQ(b.EndTypeB, a.EndTypeB);
    EXPECT_EQ(b.EndTypeD, a.EndTypeD);
    EXPECT_EQ(b.EndPitchD, a.EndPitchD);
    EXPECT_EQ(b.NumFloors, a.NumFloors);
    EXPECT_EQ(b.FloorHeight, a.FloorHeight);
    EXPECT_EQ(b.FloorDepth, a.FloorDepth);
    EXPECT_EQ(b.RotateBuilding, a.RotateBuilding);
    EXPECT_FALSE(b.IncludeB);
    EXPECT_TRUE(b.IncludeA);
    // results are recomputed on loading
    data.CalaculateForces(-1);
    // a refers into data and so shows the forces just calculated there. The test never asks back
    // to calculate, so its figures stem from Load.
    EXPECT_EQ(b.RackingForceC, a.RackingForceC);
    EXPECT_EQ(back.GetRackingForceNorth(), data.GetRackingForceNorth());
}

// Numbers that are readable but implausible do not stop a load: each is replaced or limited on its
// own, and its neighbours keep their stored values.
TEST(BracingJobFile, RepairsImplausibleSizesAndLevelCounts)
{
    TestFolder folder;
    // Sections 1 and 2 probe the lower bounds, section 3 the upper ones, and the others a
    // rotation, a valid level count and a missing one.
    folder.write(QStringLiteral("JOB.TBD"), "[General Data]\nUltimateWS=45\nNumBuildings=6\n"
                                            "[1]\nDepth=0.4\nWidth=0.5\nFloorHeight1=1.5\nFloorDepth1=0\nNumFloors=7\n"
                                            "[2]\nDepth=1.5\nWidth=2.5\nFloorHeight2=-3\nFloorDepth2=-0.2\nNumFloors=0\n"
                                            "[3]\nDepth=9999998.4\nWidth=9999998.6\nFloorDepth3=9999998.4\nFloorDepth4=9999998.6\n"
                                            "[4]\nRotateBuilding=9\n[5]\nNumFloors=3\n[6]\nDepth=15\n");
    TBracingDefaults d;
    // Two levels and a depth of 0.25 differ from the built-in 1 and 0.3, so a value taken from d
    // can be told from a built-in one.
    d.DefaultNumFloors = 2;
    d.DefaultFloorDepth = 0.25;
    TBracingDesignData data(d);
    ASSERT_TRUE(data.Load(folder.path(), QStringLiteral("JOB"), d)) << data.lastError().toStdString();
    const TBuildingData& b1 = *data.buildingData(1);
    EXPECT_EQ(b1.Length, d.DefaultLength); // 0.4 rounds to 0
    EXPECT_EQ(b1.Width, d.DefaultWidth);   // 0.5 rounds to 0, halves to even
    EXPECT_EQ(b1.FloorHeight[1], 1.5);
    EXPECT_EQ(b1.FloorDepth[1], 0.25);
    // A level count out of range goes to the nearer end of 1 to 4, not to the default of 2: 7
    // becomes 4 here, and 0 becomes 1 in building 2.
    EXPECT_EQ(b1.NumFloors, 4);
    const TBuildingData& b2 = *data.buildingData(2);
    // Rounding serves only to judge a size. 1.5 and 2.5 both round to 2, which is accepted, and
    // are kept with their decimals.
    EXPECT_EQ(b2.Length, 1.5);
    EXPECT_EQ(b2.Width, 2.5);
    EXPECT_EQ(b2.FloorHeight[2], d.DefaultFloorHeight);
    EXPECT_EQ(b2.FloorDepth[2], 0.25);
    EXPECT_EQ(b2.NumFloors, 1);
    const TBuildingData& b3 = *data.buildingData(3);
    // The upper limit is judged on the rounded value too: 9999998.4 rounds to 9999998 and stays,
    // 9999998.6 rounds to 9999999 and gives way to the default.
    EXPECT_EQ(b3.Length, 9999998.4);
    EXPECT_EQ(b3.Width, d.DefaultWidth);
    EXPECT_EQ(b3.FloorDepth[3], 9999998.4);
    EXPECT_EQ(b3.FloorDepth[4], 0.25);
    EXPECT_EQ(data.buildingData(4)->RotateBuilding, 9); // kept: it adds to no direction
    EXPECT_EQ(data.buildingData(5)->NumFloors, 3);
    EXPECT_EQ(data.buildingData(6)->NumFloors, 2); // the default number of levels
    EXPECT_EQ(data.GetUltimateWS(), 45);
}

// A job without a file counts as a successful load. Starting from four buildings shows that the
// array is set back to one, and DataChanged is true here, unlike after loading a stored job.
TEST(BracingJobFile, MissingFileGivesOneDefaultBuildingMarkedChanged)
{
    TestFolder folder;
    TBracingDefaults d;
    d.DefaultUltimateWS = 33;
    TBracingDesignData data(d);
    data.SetArraySize(4, -1, d);
    EXPECT_TRUE(data.Load(folder.path(), QStringLiteral("NONE"), d));
    EXPECT_EQ(data.GetNumBuildings(), 1);
    EXPECT_EQ(data.GetUltimateWS(), 33);
    EXPECT_TRUE(data.DataChanged);
}

// Each damaged text must fail to load with a message naming the trouble, and must then survive a
// save under the same name byte for byte.
TEST(BracingJobFile, RefusesDamagedFilesAndDoesNotSaveOverThem)
{
    // The last field is a part of the error text that must appear; for a bad value that is the key
    // in its quotes.
    struct Case { const char* what; QByteArray text; const char* says; };
    // The cut file promises three buildings but ends after the second, and 1e999 is beyond the
    // range of a double. Type numbers out of range are refused, not repaired, and a level count is
    // refused only when it is no number: "two" fails here, while 7 is limited to 4 in the test
    // above.
    const Case cases[] = {
        {"empty", "", "General Data"},
        {"cut short", "[General Data]\nUltimateWS=50\nNumBuildings=3\n[1]\nDepth=10\n[2]\nDepth=8\n", "building 3 of 3"},
        {"not a number", "[General Data]\nNumBuildings=1\n[1]\nWidth=seven\n", "\"Width\""},
        {"infinite", "[General Data]\nUltimateWS=1e999\nNumBuildings=1\n[1]\n", "\"UltimateWS\""},
        {"roof type", "[General Data]\nNumBuildings=1\n[1]\nRoofType=5\n", "\"RoofType\""},
        {"end type", "[General Data]\nNumBuildings=1\n[1]\nEndTypeD=-1\n", "\"EndTypeD\""},
        {"too many buildings", "[General Data]\nNumBuildings=2000000000\n[1]\n", "\"NumBuildings\""},
        {"flag", "[General Data]\nNumBuildings=1\n[1]\nIncludeA=yes\n", "\"IncludeA\""},
        {"levels", "[General Data]\nNumBuildings=1\n[1]\nNumFloors=two\n", "\"NumFloors\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and a new object for each case keep one refusal from reaching the next.
        TestFolder folder;
        folder.write(QStringLiteral("JOB.TBD"), c.text);
        TBracingDesignData data{TBracingDefaults()};
        EXPECT_FALSE(data.Load(folder.path(), QStringLiteral("JOB"), TBracingDefaults()));
        EXPECT_TRUE(data.lastError().contains(QString::fromLatin1(c.says))) << data.lastError().toStdString();
        EXPECT_TRUE(data.loadFailed());
        // A failed load still leaves one building to work with.
        EXPECT_EQ(data.GetNumBuildings(), 1);
        EXPECT_FALSE(data.Save(folder.path(), QStringLiteral("JOB")));
        EXPECT_EQ(folder.read(QStringLiteral("JOB.TBD")), c.text);
        // under another name it saves, and loading the job again whole lifts the refusal
        EXPECT_TRUE(data.Save(folder.path(), QStringLiteral("COPY")));
        // The job loaded here is COPY, yet it frees the save under JOB, which then replaces the
        // damaged text.
        EXPECT_TRUE(data.Load(folder.path(), QStringLiteral("COPY"), TBracingDefaults()));
        EXPECT_TRUE(data.Save(folder.path(), QStringLiteral("JOB")));
    }
}

// The record is little-endian and packed without regard to the alignment of doubles: flag at 0,
// three zero bytes, nine doubles from 4 to 75, three type bytes at 76 to 78, a zero byte at 79 and
// a 32-bit level count at 80, which makes 84.
TEST(BracingDefaultsFile, EightyFourBytesAsPythonStructReadsThem)
{
    TestFolder folder;
    {
        TBracingSystemData sys(folder.path());
        // d points at the defaults held by sys, so the changes below are what Free writes.
        TBracingDefaults& d = *sys.GetBracingDefaults();
        // The folder is still empty, so these are the built-in values.
        EXPECT_EQ(d.DefaultUltimateWS, 50.0);
        EXPECT_EQ(d.DefaultNumFloors, 1);
        d.DefaultCyclonic = true;
        d.DefaultUltimateWS = 61;
        d.DefaultLength = 18.5;
        d.DefaultRoofPitchC = 90;
        d.DefaultRoofType = Skillon;
        d.DefaultEndTypeB = Valley;
        d.DefaultEndTypeD = Flat;
        d.DefaultNumFloors = 3;
        ASSERT_TRUE(sys.Free(folder.path())) << sys.lastError().toStdString();
    }
    // Bytes 1 to 3 and byte 79 are the gaps between fields; they are printed separately because
    // unpack skips them.
    const QString out = python(QStringLiteral(R"(
import struct, sys
b = open(sys.argv[1], 'rb').read()
print(len(b), b[1:4].hex(), b[79])
print(' '.join(repr(v) for v in struct.unpack('<?3x9d3Bxi', b)))
)"), {folder.file(QStringLiteral("BracingSystemData.Sys"))});
    // After the flag come wind speed, length, width, roof pitches A and C, end pitches B and D,
    // floor height and floor depth, then roof type, end types B and D, and levels. Fields the test
    // did not set show the built-in values, such as 7.0 for the width.
    EXPECT_EQ(out, QStringLiteral("84 000000 0\nTrue 61.0 18.5 7.0 22.5 90.0 22.5 22.5 2.4 0.3 1 1 2 3"));

    TBracingSystemData again(folder.path());
    EXPECT_EQ(again.defaults().DefaultLength, 18.5);
    EXPECT_EQ(again.defaults().DefaultEndTypeD, Flat);
    EXPECT_EQ(again.defaults().DefaultNumFloors, 3);
}

TEST(BracingDefaultsFile, ShortOrOddFilesKeepTheBuiltInValues)
{
    TestFolder folder;
    // The script packs one fixed record and writes only its first argv[2] bytes, so the three
    // lengths below cut the same values at different places.
    const QString write = QStringLiteral(R"(
import struct, sys
b = struct.pack('<?3x9d3Bxi', True, 44.0, 12.0, 0.0, 30.0, 30.0, float('nan'), 30.0, -2.4, 0.0, 1, 7, 2, 9)
open(sys.argv[1], 'wb').write(b[:int(sys.argv[2])])
)");
    const QString file = folder.file(QStringLiteral("BracingSystemData.Sys"));
    python(write, {file, QStringLiteral("84")});
    {
        // d must be a copy, because the TBracingSystemData it comes from is gone at the end of
        // this statement.
        const TBracingDefaults d = TBracingSystemData(folder.path()).defaults();
        EXPECT_TRUE(d.DefaultCyclonic);
        EXPECT_EQ(d.DefaultUltimateWS, 44.0);
        EXPECT_EQ(d.DefaultLength, 12.0);
        EXPECT_EQ(d.DefaultWidth, 7.0);        // 0 would be divided by
        EXPECT_EQ(d.DefaultEndPitchB, 22.5);   // not a number
        EXPECT_EQ(d.DefaultFloorHeight, 2.4);  // not above 0
        // A floor depth of 0 is kept here, whereas loading a job replaces it by the default.
        EXPECT_EQ(d.DefaultFloorDepth, 0.0);
        EXPECT_EQ(d.DefaultRoofType, Skillon);
        EXPECT_EQ(d.DefaultEndTypeB, Hip);     // 7 is no end type
        EXPECT_EQ(d.DefaultEndTypeD, Flat);
        EXPECT_EQ(d.DefaultNumFloors, 4);      // 9 brought into 1..4
    }
    // cut inside the length: it and everything after take the built-in values
    python(write, {file, QStringLiteral("16")});
    {
        const TBracingDefaults d = TBracingSystemData(folder.path()).defaults();
        // 16 bytes hold the flag and the wind speed (4 to 11) but only four of the eight bytes of
        // the length.
        EXPECT_EQ(d.DefaultUltimateWS, 44.0);
        EXPECT_EQ(d.DefaultLength, 15.0);
        EXPECT_EQ(d.DefaultRoofPitchA, 22.5);
        EXPECT_EQ(d.DefaultRoofType, Hip_Gable);
        EXPECT_EQ(d.DefaultNumFloors, 1);
    }
    python(write, {file, QStringLiteral("82")});
    // 82 bytes include all three type bytes but half of the level count, so the built-in 1 is used
    // and not the 4 that a whole 9 would give.
    EXPECT_EQ(TBracingSystemData(folder.path()).defaults().DefaultNumFloors, 1);
    EXPECT_EQ(TBracingSystemData(folder.path()).defaults().DefaultEndTypeD, Flat);
}
