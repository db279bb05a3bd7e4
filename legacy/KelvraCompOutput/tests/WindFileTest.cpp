/*
 * Wind marks are pushed through TWindProcess as files of version 1, 2 and 3, and what comes back
 * is compared with known records, prompts and file bytes. A test writes JOB.WND into a folder of
 * its own, from a stored fixture or from records serialized on the spot, then calls Load for one
 * mark or GetAllMarks for the names. Reading is not free of side effects: an old version is
 * rewritten as version 3 on the way, so several tests also look at the file afterwards. Upgraded
 * files are read a second time by a Free Pascal program, which checks the layout independently of
 * the C++ reader.
 */
#include "WindFixtures.h"

#include "core/files/TKXReader.h"
#include "core/text/WinAnsi.h"
#include "testsupport/FullDisk.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace WindFixtures;

namespace {

// Load and GetAllMarks get the job name, while the tests write and read the file by its full name,
// so the two constants must stay in step.
const QString Job = QStringLiteral("JOB");
const QString WindFile = QStringLiteral("JOB.WND");

// Serializes one record so that two marks can be compared in a single step: a difference in any
// field that WriteRecord puts out shows up as a difference in the bytes.
QByteArray recordBytes(const TWindInputData& data)
{
    QByteArray bytes;
    {
        // The writer lives in a block of its own and is destroyed before the buffer is returned,
        // so nothing it might still hold back can be missing.
        TKXWriter writer(&bytes);
        WriteRecord(writer, data);
    }
    return bytes;
}

// Loads through a fresh process, so no state from an earlier load can hide a field that was not
// read. An empty mark selects the first one in the file.
TWindInputData loaded(const TestFolder& folder, const QString& mark)
{
    TWindProcess process;
    process.Load(folder.path(), Job, nullptr, mark);
    return process.GetWindInputData();
}

// Builds the Free Pascal reader and reads the file with it, one value a line.
QStringList readWithFreePascal(const TestFolder& folder, const QString& file)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    // The list is empty when there is no compiler and also after a failed build or run. Callers
    // skip on an empty list, but the failures below are recorded first, and a test with a recorded
    // failure counts as failed, not skipped.
    if (fpc.isEmpty())
        return {};
    QProcess compile;
    compile.setWorkingDirectory(folder.path());
    // The program is built into the test folder, where it is started from below, so any check of
    // the folder's contents has to come before this call.
    compile.start(fpc, {QStringLiteral("-v0"), QStringLiteral("-FE") + folder.path(), sourceFile("ReadWindFile.pas")});
    if (!compile.waitForFinished(120000) || compile.exitCode() != 0) {
        ADD_FAILURE() << compile.readAllStandardOutput().toStdString();
        return {};
    }
    QProcess read;
    read.start(folder.file(QStringLiteral("ReadWindFile")), {folder.file(file)});
    if (!read.waitForFinished(30000) || read.exitCode() != 0) {
        ADD_FAILURE() << "the Free Pascal reader failed: " << read.readAllStandardOutput().toStdString();
        return {};
    }
    // Empty lines are dropped and a line break inside a text would make two entries, so the
    // comparison works for marks whose texts are filled and stand on one line.
    return WinAnsi::toUnicode(read.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What ReadWindFile prints for 1989 marks, written from the records.
QStringList freePascalLines(const QList<TWindInputData>& marks)
{
    // The order of the values is that in which the Pascal program prints them: the file version,
    // the number of marks, then the marks. Reals have six decimals and booleans are T or F. A
    // field added or moved here must be added or moved there too.
    QStringList lines{QStringLiteral("3"), QString::number(marks.size())};
    auto f = [&lines](double v) { lines << QString::number(v, 'f', 6); };
    auto b = [&lines](bool v) { lines << QString(v ? QStringLiteral("T") : QStringLiteral("F")); };
    auto i = [&lines](qint32 v) { lines << QString::number(v); };
    for (const TWindInputData& m : marks) {
        const T1989InputRecord& r = m.InputRecord1989;
        lines << m.Mark << m.Description << m.Notes;
        f(m.DateMarkCreated);
        f(m.DateMarkLastEdited);
        b(m.DesignTo2002Code);
        f(m.depth);
        f(m.bredth);
        f(m.wall_height);
        f(r.area_rat);
        f(r.Z);
        f(r.Bay_spacing);
        f(r.Purlin_spacing);
        lines << r.Roof_type;
        b(r.DetailMthd);
        f(r.Category);
        i(r.Zone);
        i(r.Int_ConditionSimple);
        i(r.Int_ConditionComplex);
        i(r.Import);
        b(r.WindPerpendicular);
        b(r.HiSet);
        f(r.Topog_Mult);
        // The walls count from 1 to 5, as does the first index of BasicWSArray from 1 to 3 further
        // down, while the directions count from 0 to 7.
        for (int w = 1; w <= 5; ++w) {
            f(r.Wall[w].OpenArea);
            b(r.Wall[w].Permeable);
        }
        i(r.WhereisOpening);
        i(r.WindDirection);
        f(r.PitchSideA);
        f(r.PitchSideC);
        f(r.PitchSkil);
        i(r.PitchSkilfromWall);
        for (bool v : r.AnalysWindDir)
            b(v);
        b(r.UseMultipleWindSpeed);
        b(r.UseUserDefinedWindSpeed);
        i(r.WallOrientationLabel);
        i(r.WallOrientation);
        i(r.BasicWSS);
        i(r.BasicWSP);
        i(r.BasicWSU);
        for (int s = 1; s <= 3; ++s)
            for (int d = 0; d < 8; ++d)
                i(r.BasicWSArray[s][d]);
        i(r.ClosestPopulationCentre);
        for (int d = 0; d < 8; ++d) {
            f(r.Topog_MultArray[d]);
            f(r.CategoryArray[d]);
            f(r.ShieldingArray[d]);
        }
        f(r.Shielding);
        i(r.NewBuildingType);
        i(r.Terrain);
        i(r.Exposure);
        b(r.ApplyWindReductionFactor);
    }
    lines << QStringLiteral("END");
    return lines;
}

// Collects the names and then loads the marks one by one by name, so names must be distinct, also
// when case is ignored. An old file has become version 3 by the time this returns.
QList<TWindInputData> allMarks(const TestFolder& folder)
{
    QList<TWindInputData> marks;
    TWindProcess process;
    QStringList names;
    // Sort order 0 keeps the order of the file, on which the callers rely when they index the
    // marks.
    process.GetAllMarks(folder.path(), Job, nullptr, 0, nullptr, names);
    for (const QString& name : names)
        marks << loaded(folder, name);
    return marks;
}

} // namespace

TEST(WindFile, EveryFieldOfBothEditionsSurvivesTheRoundTrip)
{
    TestFolder folder;
    const TWindInputData first = full2002Mark(QStringLiteral("G1"));
    const TWindInputData second = full1989Mark(QStringLiteral("Old"));
    folder.write(WindFile, version3File({first, second}));
    ScriptedPrompts prompts;

    TWindProcess process;
    // The flag is set beforehand so that the check after Load proves that loading clears it.
    process.SetDataChanged(true);
    // The file holds the mark as "Old"; the lookup ignores case.
    process.Load(folder.path(), Job, nullptr, QStringLiteral("old"));
    EXPECT_FALSE(process.GetDataChanged());
    EXPECT_EQ(recordBytes(process.GetWindInputData()), recordBytes(second));
    EXPECT_EQ(process.GetNotes(), QStringLiteral("Two\r\nlines"));
    // The same process goes from a 1989 mark to a 2002 mark, so leftovers of the first load would
    // show in the bytes compared next.
    process.Load(folder.path(), Job, nullptr, QStringLiteral("G1"));
    EXPECT_EQ(recordBytes(process.GetWindInputData()), recordBytes(first));
    EXPECT_EQ(process.GetDescription(), QStringLiteral("Garage \u00e9t\u00e9"));
    // A length of 300 does not fit in a single length byte, so this text covers the long form of a
    // string.
    EXPECT_EQ(process.GetNotes().size(), 300);
    EXPECT_EQ(process.GetRoofTypeD(), Gable);
    EXPECT_DOUBLE_EQ(process.GetSetbackD(), 2.25);
    EXPECT_TRUE(prompts.asked().isEmpty());

    // texts are 8-bit: the description's two accented letters are one byte each
    const QByteArray bytes = folder.read(WindFile);
    EXPECT_TRUE(bytes.contains(QByteArray("Garage \xe9t\xe9")));
}

TEST(WindFile, MarksWrittenBeforeTheTrailingRoofFieldsLoad)
{
    TestFolder folder;
    folder.write(WindFile, fixture(QStringLiteral("V3NOTRAIL.WND")));
    ScriptedPrompts prompts;
    TWindProcess process;

    process.Load(folder.path(), Job, nullptr, QString());
    ASSERT_EQ(process.GetMark(), QStringLiteral("W1"));
    // This refers to the record inside the process, so its values have to be checked before the
    // next Load replaces them.
    const T2002InputRecord& first = *process.GetInputRecord2002();
    EXPECT_EQ(first.BuildingType, Gable);
    // With the trailing fields absent, the roof types of B and D follow the building type, and the
    // pitches and lengths that were not stored become zero instead of taking the defaults of a new
    // mark.
    EXPECT_EQ(first.RoofTypeB, Gable);
    EXPECT_EQ(first.RoofTypeD, Gable);
    for (double v : {first.RoofPitchA, first.RoofPitchD, first.CantileverB, first.FaciaDepth, first.OverhangC,
                     first.ElevatedBuildingHeightDA, first.SetbackB, first.SetbackD})
        EXPECT_EQ(v, 0.0);
    // These fields lie before the missing tail and must come through with their stored values.
    EXPECT_EQ(first.Region, C);
    EXPECT_EQ(first.ARIStrength, 1000);
    EXPECT_EQ(first.WallAOrientation, 4);
    EXPECT_DOUBLE_EQ(first.ShieldingArray[8], 0.9);
    EXPECT_TRUE(first.PermeableWalls[5]);
    EXPECT_FALSE(first.PermeableWalls[2]);
    EXPECT_EQ(first.DominentOpeningRatio, 2);
    EXPECT_DOUBLE_EQ(process.GetWindInputData().DateMarkLastEdited, 45001.25);

    // the second block is read from its mark text on; its name in another case
    process.Load(folder.path(), Job, nullptr, QStringLiteral("W2"));
    // The process reports the name as the file spells it, not as it was asked for.
    EXPECT_EQ(process.GetMark(), QStringLiteral("w2"));
    EXPECT_EQ(process.GetBuildingType(), D_Gable);
    EXPECT_EQ(process.GetRoofTypeB(), D_Gable);
    EXPECT_DOUBLE_EQ(process.GetWallHeight(), 2.7);

    process.Load(folder.path(), Job, nullptr, QStringLiteral("m3"));
    EXPECT_FALSE(process.GetDesignTo2002Code());
    EXPECT_EQ(process.GetRoofType(), QStringLiteral("Hip/Gable"));
    EXPECT_EQ(process.GetBasicWSP(), 300);
    // 70000 is beyond 16 bits and -7 below is negative, so both fail if integers are read too
    // narrow or without their sign.
    EXPECT_EQ(process.GetBasicWSU(), 70000);
    EXPECT_EQ(process.GetBasicWSArray(3, 7), 67);
    EXPECT_EQ(process.GetWindInputData().InputRecord1989.ClosestPopulationCentre, -7);
    EXPECT_EQ(process.GetNewBuildingType(), _Canopy);
    EXPECT_FALSE(process.GetLoadError());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(WindFile, MissingFileOrMarkGivesTheDefaultsOfANew2002Mark)
{
    TestFolder folder;
    TWindProcess process;
    // The process starts out with a filled 1989 mark, so the defaults checked below can only come
    // from Load, which has to replace the edition and the name as well.
    process.windInputData() = full1989Mark(QStringLiteral("X"));
    process.Load(folder.path(), Job, nullptr, QStringLiteral("X"));
    EXPECT_TRUE(process.GetDesignTo2002Code());
    EXPECT_TRUE(process.GetMark().isEmpty());
    EXPECT_DOUBLE_EQ(process.GetDepth(), 10.0);
    EXPECT_DOUBLE_EQ(process.GetWidth(), 8.0);
    EXPECT_DOUBLE_EQ(process.GetWallHeight(), 2.4);
    const T2002InputRecord& r = *process.GetInputRecord2002();
    EXPECT_EQ(r.ARIStrength, 500);
    EXPECT_EQ(r.ARIServiceability, 20);
    EXPECT_EQ(r.WallAOrientation, 8);
    EXPECT_EQ(r.PitchSkilfromWall, 1);
    EXPECT_DOUBLE_EQ(r.TerrainCategory, 2.0);
    EXPECT_DOUBLE_EQ(r.RoofPitchC, 22.5);
    EXPECT_DOUBLE_EQ(r.FaciaDepth, 0.15);
    EXPECT_DOUBLE_EQ(r.OverhangD, 0.6);
    EXPECT_DOUBLE_EQ(r.CategoryArray[8], 1.0);
    EXPECT_TRUE(r.PermeableWalls[1]);
    EXPECT_FALSE(r.PermeableWalls[5]);
    EXPECT_EQ(r.RoofTypeD, Hip);
    // The stale entry proves that the list is emptied even when there is no file to read.
    QStringList marks{QStringLiteral("stale")};
    process.GetAllMarks(folder.path(), Job, nullptr, 1, nullptr, marks);
    EXPECT_TRUE(marks.isEmpty());

    // the 1989 defaults leave the 2002 record alone
    process.GetInputRecord2002()->ARIStrength = 250;
    process.DefaultSetup(false, false);
    // 250 differs from the default of 500, so a reset of the 2002 record would be seen here.
    EXPECT_EQ(process.GetInputRecord2002()->ARIStrength, 250);
    EXPECT_EQ(process.GetRoofType(), QStringLiteral("Hip/Gable"));
    EXPECT_EQ(process.GetZone(), 1);
    EXPECT_TRUE(process.WindPerpen());
    EXPECT_DOUBLE_EQ(process.GetCategory(), 1.0);
}

TEST(WindFile, GetAllMarksListsInFileOrderOrNaturalOrderWithTheDescriptions)
{
    TestFolder folder;
    QList<TWindInputData> marks;
    for (const char* name : {"M10", "M2", "A", "M1"}) {
        TWindInputData mark = full2002Mark(QLatin1String(name));
        mark.Description = QStringLiteral("of ") + QLatin1String(name);
        marks << mark;
    }
    folder.write(WindFile, version3File(marks));
    TWindProcess process;
    QStringList names;
    QStringList descriptions;
    process.GetAllMarks(folder.path(), Job, nullptr, 0, &descriptions, names);
    EXPECT_EQ(names, QStringList({"M10", "M2", "A", "M1"}));
    // Sort order 1 compares the digits as numbers: M2 comes before M10, where a plain text
    // comparison would give A, M1, M10, M2.
    process.GetAllMarks(folder.path(), Job, nullptr, 1, &descriptions, names);
    EXPECT_EQ(names, QStringList({"A", "M1", "M2", "M10"}));
    // The descriptions move with their names. Both lists were already filled by the first call, so
    // four entries also show that they are cleared and not appended to.
    EXPECT_EQ(descriptions, QStringList({"of A", "of M1", "of M2", "of M10"}));
}

TEST(WindFile, Version2FileBecomesVersion3WithItsThree1989Marks)
{
    TestFolder folder;
    folder.write(WindFile, fixture(QStringLiteral("V2.WND")));
    ScriptedPrompts prompts;
    const QList<TWindInputData> marks = allMarks(folder);
    EXPECT_TRUE(prompts.asked().isEmpty());
    ASSERT_EQ(marks.size(), 3);
    // The header is two tagged integers: 02 03 is version 3 and the second 02 03 is the count of
    // three marks.
    EXPECT_TRUE(folder.read(WindFile).startsWith(QByteArray("\x02\x03\x02\x03", 4)));
    EXPECT_FALSE(folder.exists(QStringLiteral("TEMPAJS.WND")));
    // The upgrade must leave nothing beside the wind file. This has to be checked before the
    // Pascal program is compiled into the same folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{WindFile});
    // The expected values are computed from the mark's number, so swapped marks are noticed: mark
    // 1 has depth 11 and last edit 41000.5, mark 2 has 12 and 41001.
    for (int m = 1; m <= 3; ++m) {
        const TWindInputData& mark = marks[m - 1];
        SCOPED_TRACE(m);
        EXPECT_EQ(mark.Mark, QStringLiteral("V2-%1").arg(m));
        EXPECT_EQ(mark.Notes, QStringLiteral("Note %1").arg(m));
        EXPECT_FALSE(mark.DesignTo2002Code);
        EXPECT_DOUBLE_EQ(mark.depth, 10 + m);
        EXPECT_DOUBLE_EQ(mark.InputRecord1989.Z, m);
        EXPECT_DOUBLE_EQ(mark.DateMarkCreated, 40000 + m);
        EXPECT_DOUBLE_EQ(mark.DateMarkLastEdited, 41000 + m / 2.0);
        EXPECT_EQ(mark.InputRecord1989.NewBuildingType, m % 4);
        EXPECT_EQ(mark.InputRecord1989.DetailMthd, m % 2 == 1);
        EXPECT_EQ(mark.InputRecord1989.BasicWSArray[2][5], 55);
        EXPECT_DOUBLE_EQ(mark.InputRecord1989.ShieldingArray[3], 0.83);
        EXPECT_TRUE(mark.InputRecord1989.Wall[2].Permeable);
        EXPECT_DOUBLE_EQ(mark.InputRecord1989.Wall[4].OpenArea, 2.0);
    }
    // read again, nothing changes
    const QByteArray upgraded = folder.read(WindFile);
    allMarks(folder);
    EXPECT_EQ(folder.read(WindFile), upgraded);

    // This comes last because the skip leaves the test at once; without a compiler the checks
    // above have still been made.
    const QStringList pascal = readWithFreePascal(folder, WindFile);
    if (pascal.isEmpty())
        GTEST_SKIP() << "fpc (Debian package fpc) is not installed: the Free Pascal reader cannot be built";
    EXPECT_EQ(pascal, freePascalLines(marks));
}

TEST(WindFile, Version1RecordsBecome1989MarksWithTheirBuildingTypes)
{
    TestFolder folder;
    folder.write(WindFile, fixture(QStringLiteral("V1.WND")));
    ScriptedPrompts prompts;
    const QList<TWindInputData> marks = allMarks(folder);
    EXPECT_TRUE(prompts.asked().isEmpty());
    ASSERT_EQ(marks.size(), 4);
    // Version 3 again, now with a count of four. The old file has no header, and its records are
    // recognized by their fixed size of 1888 bytes.
    EXPECT_TRUE(folder.read(WindFile).startsWith(QByteArray("\x02\x03\x02\x04", 4)));
    // CANOPY, FREE, another text, and no text with the stored byte 3 kept
    const BuildingTypes types[4] = {_Canopy, _Free_Roof, _Enclosed, _Free_Wall};
    for (int n = 1; n <= 4; ++n) {
        const TWindInputData& mark = marks[n - 1];
        const T1989InputRecord& r = mark.InputRecord1989;
        SCOPED_TRACE(n);
        EXPECT_EQ(mark.Mark, QStringLiteral("V1-%1").arg(n));
        EXPECT_EQ(mark.Description, QStringLiteral("Description of record %1").arg(n));
        EXPECT_EQ(mark.Notes, QStringLiteral("First half %1, second half \u00e9").arg(n));
        EXPECT_FALSE(mark.DesignTo2002Code);
        // Version 1 marks come out with a creation date of zero, not with the time of the upgrade.
        EXPECT_EQ(mark.DateMarkCreated, 0.0);
        EXPECT_EQ(r.NewBuildingType, types[n - 1]);
        EXPECT_DOUBLE_EQ(mark.depth, 10 + n);
        EXPECT_DOUBLE_EQ(mark.bredth, 8.5);
        EXPECT_DOUBLE_EQ(r.area_rat, 1.5);
        EXPECT_DOUBLE_EQ(r.Z, 3.0);
        EXPECT_DOUBLE_EQ(r.Purlin_spacing, 1.2);
        EXPECT_EQ(r.Roof_type, n == 3 ? QStringLiteral("Skillion/Mono") : QStringLiteral("Hip/Gable"));
        EXPECT_TRUE(r.DetailMthd);
        EXPECT_DOUBLE_EQ(r.Category, 2.5);
        EXPECT_EQ(r.Zone, 3);
        EXPECT_EQ(r.Int_ConditionComplex, 4);
        EXPECT_EQ(r.Import, 0);
        EXPECT_TRUE(r.HiSet);
        EXPECT_DOUBLE_EQ(r.Topog_Mult, 1.1);
        EXPECT_DOUBLE_EQ(r.Wall[5].OpenArea, 1.25);
        EXPECT_TRUE(r.Wall[2].Permeable);
        EXPECT_FALSE(r.Wall[3].Permeable);
        EXPECT_EQ(r.WindDirection, 3);
        EXPECT_DOUBLE_EQ(r.PitchSideC, 17.5);
        EXPECT_EQ(r.PitchSkilfromWall, 3);
        // The extra parentheses keep the macro from taking the commas between the braces as
        // separators of its arguments.
        EXPECT_EQ(r.AnalysWindDir, (std::array<bool, 4>{true, false, true, true}));
        EXPECT_EQ(r.WallOrientation, 6);
        EXPECT_EQ(r.BasicWSU, 60);
        EXPECT_EQ(r.BasicWSArray[2][3], 51);
        EXPECT_EQ(r.ClosestPopulationCentre, 12345);
        EXPECT_DOUBLE_EQ(r.Topog_MultArray[7], 1.7);
        EXPECT_DOUBLE_EQ(r.CategoryArray[7], 2.75);
        EXPECT_DOUBLE_EQ(r.ShieldingArray[7], 0.97);
        EXPECT_DOUBLE_EQ(r.Shielding, 0.95);
        EXPECT_EQ(r.Exposure, 1);
        EXPECT_TRUE(r.ApplyWindReductionFactor);
    }
    const QStringList pascal = readWithFreePascal(folder, WindFile);
    if (pascal.isEmpty())
        GTEST_SKIP() << "fpc (Debian package fpc) is not installed: the Free Pascal reader cannot be built";
    EXPECT_EQ(pascal, freePascalLines(marks));
}

TEST(WindFile, Version1TextsLongerThanTheirRoomAreCutToIt)
{
    TestFolder folder;
    // Exactly one record long, which is what makes the file count as version 1. The filling of x
    // gives every text something to run on into if its length is believed.
    QByteArray record(1888, 'x');
    // A text is a length byte followed by its room: the mark's length stands at 4 and its
    // characters at 5 to 19. Taken at its word, 255 would run through the fields behind it.
    record[4] = char(255);   // the mark claims 255 characters in a room of 15
    record[692] = char(200); // and the building type 200 in 10
    record[1188] = char(9);
    folder.write(WindFile, record);
    ScriptedPrompts prompts;
    TWindProcess process;
    process.Load(folder.path(), Job, nullptr, QString());
    EXPECT_EQ(process.GetMark(), QString(15, QLatin1Char('x')));
    // What remains is ten times x, which is neither of the known building type texts, so the mark
    // becomes an enclosed building.
    EXPECT_EQ(process.GetNewBuildingType(), _Enclosed);
}

TEST(WindFile, AnUnknownHeaderIsRefusedUnlessTheFileIsWholeRecords)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray version7;
    {
        TKXWriter writer(&version7);
        writer.WriteInteger(7);
        writer.WriteInteger(1);
        writer.WriteString(QStringLiteral("M"));
    }
    // An empty file is zero whole records long and is still refused, and 1889 bytes show that one
    // byte too many is enough to rule out version 1.
    const Case cases[] = {
        {"version 7", version7},
        {"no header, 1000 bytes", QByteArray(1000, 'z')},
        {"one record and a byte", QByteArray(1889, '\0')},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(WindFile, c.bytes);
        ScriptedPrompts prompts;
        TWindProcess process;
        process.Load(folder.path(), Job, nullptr, QStringLiteral("M"));
        // Exactly one message per refused file; the prompts are created anew for each case, so
        // they do not add up.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Unable to open the current file.")});
        EXPECT_TRUE(process.GetMark().isEmpty());
        EXPECT_TRUE(process.GetDesignTo2002Code());
        EXPECT_EQ(folder.read(WindFile), c.bytes);
    }
}

TEST(WindFile, AFailedUpgradeIsReportedAndTheOldFileStays)
{
    TestFolder folder;
    const QByteArray old = fixture(QStringLiteral("V2.WND"));
    folder.write(WindFile, old);
    {
        // The full disk lasts to the end of this block. The load after it runs without the limit
        // and has to be able to upgrade the same file.
        FullDisk disk(100);
        ScriptedPrompts prompts;
        TWindProcess process;
        process.Load(folder.path(), Job, nullptr, QString());
        // An assertion, because first() on the next line must not be called on an empty list.
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The wind file ")));
        EXPECT_TRUE(process.GetMark().isEmpty());
    }
    EXPECT_EQ(folder.read(WindFile), old);
    EXPECT_TRUE(saveTemporaries(folder.path()).isEmpty());
    // The untouched old file can still be upgraded once there is room again, so the failed attempt
    // has cost nothing.
    EXPECT_EQ(loaded(folder, QString()).Mark, QStringLiteral("V2-1"));
}

TEST(WindFile, CutMistaggedAndHugeCountFilesAreReportedWithoutACrash)
{
    const QByteArray whole = version3File({full2002Mark(QStringLiteral("A")), full1989Mark(QStringLiteral("B"))});
    // Mark B is searched for as tag 6, length 1 and its letter. The letter needs a literal of its
    // own, since B is also a hex digit and would be drawn into the escape before it.
    QByteArray mistagged = whole;
    // the first real of mark B (its creation date) tagged as a text
    const qsizetype at = whole.indexOf(QByteArray("\x06\x01" "B", 3)) + 3;
    // The position found is the description's tag, just behind the mark text. A text takes a tag,
    // a length byte and its characters, so 2 + 8 bytes skip "Old shed" and 2 + 10 skip the notes
    // "Two\r\nlines" to reach the date. The assertions stop the test if the fixture's texts change
    // and the offsets no longer fit.
    const qsizetype notes = at + 2 + 8; // description "Old shed", then the notes
    ASSERT_EQ(whole[notes], char(vaString));
    const qsizetype date = notes + 2 + 10;
    ASSERT_EQ(whole[date], char(vaExtended));
    mistagged[date] = char(vaString);
    QByteArray hugeCount = whole;
    // The two bytes after the version are the small count. They give way to tag 4 and a 32-bit
    // integer, low byte first: ff ff ff 7f is 2147483647, with just two marks behind it.
    hugeCount.replace(2, 2, QByteArray("\x04\xff\xff\xff\x7f", 5));
    QByteArray version2Cut = fixture(QStringLiteral("V2.WND"));
    version2Cut.chop(40);

    struct Case {
        const char* name;
        QByteArray bytes;
        bool firstMarkWhole;
        QStringList names; // the marks read before the damage
    };
    const Case cases[] = {
        {"cut in mark B", whole.left(whole.size() - 30), true, {"A"}},
        {"cut in mark A", whole.left(60), false, {}},
        {"mistagged date of mark B", mistagged, true, {"A"}},
        {"a count of 2^31 - 1", hugeCount, true, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(WindFile, c.bytes);
        ScriptedPrompts prompts;
        TWindProcess process;
        // A name that does not exist makes the reader go through the whole file, so it is certain
        // to meet the damage.
        process.Load(folder.path(), Job, nullptr, QStringLiteral("missing"));
        EXPECT_TRUE(process.GetLoadError());
        EXPECT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(process.GetMark().isEmpty());
        // The search ends at mark A, so damage behind it is not reached and the error of the
        // previous load has to be cleared. Only the file cut inside A fails again.
        process.Load(folder.path(), Job, nullptr, QStringLiteral("A"));
        EXPECT_EQ(process.GetMark(), c.firstMarkWhole ? QStringLiteral("A") : QString());
        EXPECT_EQ(process.GetLoadError(), !c.firstMarkWhole);
        QStringList names;
        // Listing needs the whole file and reports the error, yet keeps the names read up to that
        // point. With the huge count these are both marks, as the data ends after B.
        process.GetAllMarks(folder.path(), Job, nullptr, 1, nullptr, names);
        EXPECT_TRUE(process.GetLoadError());
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(folder.read(WindFile), c.bytes);
    }
    // a cut version-2 file is not upgraded
    TestFolder folder;
    folder.write(WindFile, version2Cut);
    ScriptedPrompts prompts;
    TWindProcess process;
    process.Load(folder.path(), Job, nullptr, QString());
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(process.GetMark().isEmpty());
    EXPECT_EQ(folder.read(WindFile), version2Cut);
}

TEST(WindFile, DamagedFilesNeverCrashTheReader)
{
    // The seeds cover the three file versions. The version 1 file is cut to its first 1888 bytes,
    // one whole record, so that it is still recognized before it is mutated.
    MutationFuzzer fuzzer({fixture(QStringLiteral("V3NOTRAIL.WND")), fixture(QStringLiteral("V2.WND")),
                           version3File({full2002Mark(QStringLiteral("A")), full1989Mark(QStringLiteral("B"))}),
                           fixture(QStringLiteral("V1.WND")).left(1888)});
    ScriptedPrompts prompts;
    TestFolder folder;
    const int runs = MutationFuzzer::iterations(200);
    for (int i = 0; i < runs; ++i) {
        // The file is written anew in each round, since loading may have replaced the last one by
        // its upgrade.
        folder.write(WindFile, fuzzer.next());
        TWindProcess process;
        process.Load(folder.path(), Job, nullptr, QStringLiteral("B"));
        QStringList names;
        process.GetAllMarks(folder.path(), Job, nullptr, 1, nullptr, names);
        // A damaged byte must not end up as an enumeration value above the known ones, whether the
        // mark was loaded or the defaults were taken.
        EXPECT_LE(process.GetNewBuildingType(), _Free_Wall);
        EXPECT_LE(process.GetBuildingType(), D_Gable);
        EXPECT_LE(process.GetInputRecord2002()->Region, WW);
    }
}
