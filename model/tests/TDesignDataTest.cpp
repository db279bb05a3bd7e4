/*
 * Tests the design marks of a job, which are kept together in one binary file in the job folder.
 * Most tests put a fixture file into their own folder, load, change, save or delete marks, and
 * compare the design file and its backup byte for byte. A TDesignData holds one current mark and a
 * list of names: LoadMark fills the mark, the Put methods alter it and SaveMark writes it back.
 * The messages a user would see are collected and checked as well. The last tests cover the field
 * accessors and when a file is read again.
 */
#include "model/member/TDesignData.h"

#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QThread>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("JOB");
const QString Nvnr = QStringLiteral("JOB.NVNR");
// Takes the design file's bytes as they stood before a save or delete. There is none after a first
// save into an empty folder or after a refused write.
const QString Backup = QStringLiteral("JOB.NVN_");

QByteArray fixture(const QString& name)
{
    // The source folder is a string literal joined to the path when the test is compiled.
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/design/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The job folder holding `name` as the job's design file.
void given(const TestFolder& dir, const QString& name)
{
    // A fixture that cannot be opened comes back empty. The check below stops it from being taken
    // for an empty design file.
    const QByteArray bytes = fixture(name);
    ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
    dir.write(Nvnr, bytes);
}

QStringList loadableMarks(const TestFolder& dir)
{
    // each listed name loaded on its own, under the name it is stored as
    QStringList names;
    TDesignData d;
    QStringList sorted;
    d.LoadAllMarks(dir.path(), Job, &sorted, true);
    for (const QString& name : sorted) {
        // A new object for each name, so nothing left from an earlier load can hide a failed one.
        TDesignData one;
        EXPECT_TRUE(one.LoadMark(mct_Australia, dir.path(), Job, dir.path(), name));
        // Takes the name from the loaded record and not from the list, so a difference in spelling
        // between the two would show.
        names.append(one.GetMark());
    }
    return names;
}

} // namespace

TEST(TDesignData, OlderVersionsAreUpgradedToTheCurrentLayout)
{
    // Each older version has a fixture and the exact bytes it must become.
    for (int version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        ScriptedPrompts prompts;
        TestFolder dir;
        given(dir, QStringLiteral("v%1.NVNR").arg(version));
        TDesignData d;
        QStringList list;
        d.LoadAllMarks(dir.path(), Job, &list, true);
        EXPECT_EQ(list, (QStringList{"A1", "B2", "B10"}));
        // Loading alone rewrites an older file in the current layout; no save is called here.
        EXPECT_EQ(dir.read(Nvnr), fixture(QStringLiteral("v%1_upgraded.NVNR").arg(version)));
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
}

// Loads one mark and saves it unchanged: no field may be lost or altered on the way through
// memory, in this mark or in the others.
TEST(TDesignData, CurrentFileIsReadAndWrittenBackByteForByte)
{
    TestFolder dir;
    given(dir, QStringLiteral("v5.NVNR"));
    TDesignData d;
    d.LoadAllMarks(dir.path(), Job, nullptr, true);
    ASSERT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B2")));
    EXPECT_EQ(d.GetDepth(), 240);
    EXPECT_EQ(d.GetNumberOf(), 2);
    EXPECT_EQ(d.GetTreatmentclass(), 1);
    EXPECT_EQ(d.GetGlueLamFinishGrade(), "C");
    // the script writes reaction r of support s, combination c as 100 s + c
    // and its elastic reaction as minus a quarter of that
    EXPECT_EQ(d.GetReaction(3, 7), 307.0);
    // The last cell of the table: 100 x 10 + 15 = 1015, so the value is -253.75. A slip in the row
    // or column count would show here.
    EXPECT_EQ(d.GetElasticReaction(10, 15), -1015.0 / 4);
    EXPECT_TRUE(d.GetSteelToTimberDesign());
    // The save goes through although nothing was changed, and it makes a backup as well.
    EXPECT_TRUE(d.SaveMark(dir.path(), Job, dir.path()));
    EXPECT_EQ(dir.read(Nvnr), fixture(QStringLiteral("v5.NVNR")));
    EXPECT_EQ(dir.read(Backup), fixture(QStringLiteral("v5.NVNR")));
}

TEST(TDesignData, DuplicatesKeepTheFirstAndTheListIsInNaturalOrder)
{
    TestFolder dir;
    given(dir, QStringLiteral("duplicates.NVNR"));
    TDesignData d;
    QStringList list;
    d.LoadAllMarks(dir.path(), Job, &list, true);
    EXPECT_EQ(list, (QStringList{"A1", "B1"}));
    // The load itself removes the repeats and writes the shortened file.
    EXPECT_EQ(dir.read(Nvnr), fixture(QStringLiteral("duplicates_removed.NVNR")));

    // numbers by value; other characters by code unit, so a small letter
    // comes after every capital
    QStringList names{"B10", "b2", "A1", "B2a", "B1", "B2"};
    TDesignData::SortMarkList(names);
    // "B2a" comes before "B10" because the digits compare as the numbers 2 and 10, and the letter
    // after them counts only when the numbers are equal.
    EXPECT_EQ(names, (QStringList{"A1", "B1", "B2", "B2a", "B10", "b2"}));
}

TEST(TDesignData, SavingReplacesInPlaceAppendsNewNamesAndMendsLetterCase)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    given(dir, QStringLiteral("v5.NVNR"));
    TDesignData d;
    d.LoadAllMarks(dir.path(), Job, nullptr, true);

    ASSERT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B2")));
    d.PutDepth(290);
    d.PutDataChanged(true);
    ASSERT_TRUE(d.SaveMark(dir.path(), Job, dir.path()));
    // A successful save clears the flag; the refused ones further down leave it set.
    EXPECT_FALSE(d.GetDataChanged());
    EXPECT_EQ(loadableMarks(dir), (QStringList{"A1", "B2", "B10"}));
    EXPECT_EQ(dir.read(Backup), fixture(QStringLiteral("v5.NVNR")));

    // A name that is not in the file returns false but still prepares a blank mark under that
    // name, flagged as changed. That is why the save below can store C1.
    ASSERT_FALSE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("C1")));
    EXPECT_TRUE(d.GetDataChanged());
    EXPECT_EQ(d.GetDepth(), 0);
    ASSERT_TRUE(d.SaveMark(dir.path(), Job, dir.path()));
    EXPECT_EQ(d.markList(), (QStringList{"A1", "B2", "B10", "C1"}));

    // a name differing only in case replaces the stored record under the new spelling
    ASSERT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B2")));
    d.PutMark(QStringLiteral("b2"));
    d.PutDepth(190);
    ASSERT_TRUE(d.SaveMark(dir.path(), Job, dir.path()));
    TDesignData again;
    QStringList list;
    again.LoadAllMarks(dir.path(), Job, &list, true);
    // One record stands for both spellings. It moves to the end of the list because 'b' sorts
    // after 'C'.
    EXPECT_EQ(list, (QStringList{"A1", "B10", "C1", "b2"}));
    EXPECT_EQ(loadableMarks(dir), list);
    ASSERT_TRUE(again.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("b2")));
    EXPECT_EQ(again.GetDepth(), 190);
    // LoadMark wants the exact spelling, though SaveMark found the stored record regardless of
    // case.
    EXPECT_FALSE(again.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B2")));

    // a blank name saves nothing and leaves the change flag
    const QByteArray before = dir.read(Nvnr);
    // A name of spaces counts as blank.
    d.PutMark(QStringLiteral("   "));
    d.PutDataChanged(true);
    EXPECT_FALSE(d.SaveMark(dir.path(), Job, dir.path()));
    EXPECT_TRUE(d.GetDataChanged());
    EXPECT_EQ(dir.read(Nvnr), before);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(TDesignData, SavingIntoANewJobMakesTheFile)
{
    TestFolder dir;
    TDesignData d;
    d.LoadAllMarks(dir.path(), Job, nullptr, true);
    // Nothing to load yet, but the blank mark B1 is now ready to be saved.
    EXPECT_FALSE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B1")));
    ASSERT_TRUE(d.SaveMark(dir.path(), Job, dir.path()));
    // There was no earlier file, so there is nothing to back up.
    EXPECT_FALSE(dir.exists(Backup));
    TDesignData again;
    // This check ignores letter case, unlike LoadMark.
    EXPECT_TRUE(again.CheckMarkExists(dir.path(), Job, QStringLiteral("b1"), false));
    EXPECT_FALSE(again.CheckMarkExists(dir.path(), Job, QStringLiteral("B2"), false));
}

TEST(TDesignData, DeletingTheLastMarkRemovesTheFileAndKeepsTheBackup)
{
    TestFolder dir;
    given(dir, QStringLiteral("v5.NVNR"));
    TDesignData d;
    // "b10" matches no stored mark, yet the call returns true; the result does not prove that a
    // mark was removed.
    for (const QString& name : {QStringLiteral("B2"), QStringLiteral("b10")})
        EXPECT_TRUE(d.DeleteMark(dir.path(), Job, name));
    // only the exact name is deleted
    EXPECT_EQ(d.markList(), (QStringList{"B10", "A1"}));
    EXPECT_TRUE(d.DeleteMark(dir.path(), Job, QStringLiteral("B10")));
    // The file with only A1 in it, which is what the backup must hold after the last delete.
    const QByteArray lastOne = dir.read(Nvnr);
    EXPECT_TRUE(d.DeleteMark(dir.path(), Job, QStringLiteral("A1")));
    // Deleting the last mark removes the file and does not leave one with a count of zero.
    EXPECT_FALSE(dir.exists(Nvnr));
    EXPECT_EQ(dir.read(Backup), lastOne);
    // With no design file left, a delete reports failure.
    EXPECT_FALSE(d.DeleteMark(dir.path(), Job, QStringLiteral("A1")));
}

TEST(TDesignData, FilesThatMayNotBeWrittenOverStayByteIdentical)
{
    // "listed" holds the names a load still gives for the file, and "toldOnLoad" says whether
    // loading already shows a message.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList listed;
        bool toldOnLoad;
    };
    const QByteArray later = fixture(QStringLiteral("later.NVNR"));
    QByteArray zero = fixture(QStringLiteral("v5.NVNR"));
    // The version number is the file's second byte, after the byte that marks the kind of value.
    zero[1] = 0;  // version 0
    // In the last row the count is stored low byte first: 40 42 0F 00 is 0x000F4240, or 1000000.
    const Case cases[] = {
        {"later version", later, {}, true},
        {"version 0", zero, {}, true},
        {"cut short", fixture(QStringLiteral("truncated.NVNR")), {"B1"}, false},
        {"empty", QByteArray(), {}, false},
        // version 5, then a mark count of a million in a file of seven bytes
        {"count beyond the file", QByteArray::fromHex("0205" "0440420f00"), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        TestFolder dir;
        dir.write(Nvnr, c.bytes);
        TDesignData d;
        QStringList list;
        d.LoadAllMarks(dir.path(), Job, &list, true);
        // The cut-short file still lists the mark that could be read whole.
        EXPECT_EQ(list, c.listed);
        // Only the two version cases speak up on loading. For the others the user hears of it when
        // a save or delete is refused.
        EXPECT_EQ(prompts.texts().size(), c.toldOnLoad ? 1 : 0);
        // B9 gives the save below a mark to write, so its refusal comes from the state of the file
        // and not from a blank name.
        d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B9"));
        EXPECT_FALSE(d.SaveMark(dir.path(), Job, dir.path()));
        EXPECT_FALSE(d.DeleteMark(dir.path(), Job, QStringLiteral("B1")));
        EXPECT_EQ(dir.read(Nvnr), c.bytes);
        // A refused write must not touch the backup either.
        EXPECT_FALSE(dir.exists(Backup));
        // The delete was the last call, so its message is the last one collected.
        EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("not deleted")));
    }
    ScriptedPrompts prompts;
    TestFolder dir;
    dir.write(Nvnr, later);
    TDesignData d;
    d.LoadAllMarks(dir.path(), Job, nullptr, true);
    // value(0) gives an empty string when no message was shown, so the test fails with a readable
    // difference instead of an index error.
    EXPECT_EQ(prompts.texts().value(0),
              "This job has been created with a later version of LUMORA and can not be opened with this version of "
              "LUMORA. Contact Vantree Timber to update your copy of LUMORA");
}

// The count in the header and the end of the data have to agree. A wrong count or leftover bytes
// make the file damaged, even if some marks can be read.
TEST(TDesignData, DataAfterTheCountedMarksIsADamagedFile)
{
    const QByteArray whole = fixture(QStringLiteral("v5.NVNR"));
    // Pins the two bytes the cases depend on: index 1 is the version and index 3 is the mark
    // count, which is patched below.
    ASSERT_EQ(whole.left(4), QByteArray::fromHex("02050203"));   // version 5, three marks
    QByteArray twoCounted = whole;
    twoCounted[3] = 2;
    QByteArray noneCounted = whole;
    noneCounted[3] = 0;
    QByteArray oneLong = whole;
    oneLong[3] = 4;
    struct Case {
        const char* name;
        QByteArray bytes;
        // The number of marks that can still be read, in the type that size() returns.
        qsizetype read;
    };
    // With a count of 2 or 0 the reader stops early and finds data left over. With 4 it runs out
    // after the third mark. A doubled file reads 3 marks and then meets the second header.
    const Case cases[] = {
        {"count one short", twoCounted, 2},
        {"count 0", noneCounted, 0},
        {"count one long", oneLong, 3},
        {"a byte after the last mark", whole + QByteArray(1, '\x02'), 3},
        {"the file twice", whole + whole, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        TestFolder dir;
        dir.write(Nvnr, c.bytes);
        TDesignData d;
        EXPECT_EQ(d.LoadAllRecords(dir.path(), Job).size(), c.read);
        // Marks were returned, so callers have to ask separately whether the reading was complete.
        EXPECT_FALSE(d.LastLoadWasWhole());
        EXPECT_TRUE(d.lastError().contains(QStringLiteral("is damaged"))) << d.lastError().toStdString();
        // the third mark is kept: neither a save nor a delete writes over it
        ASSERT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QString(), true) || c.read == 0);
        // A new name would make the save an append; even that is refused, since rewriting the file
        // would lose what was not read.
        d.PutMark(QStringLiteral("N1"));
        EXPECT_FALSE(d.SaveMark(dir.path(), Job, dir.path()));
        EXPECT_FALSE(d.DeleteMark(dir.path(), Job, d.GetMark()));
        EXPECT_EQ(dir.read(Nvnr), c.bytes);
        EXPECT_FALSE(dir.exists(Backup));
    }
    TestFolder dir;
    // The same bytes without a patch, to show that the flag is not simply always false.
    dir.write(Nvnr, whole);
    TDesignData d;
    EXPECT_EQ(d.LoadAllRecords(dir.path(), Job).size(), 3);
    EXPECT_TRUE(d.LastLoadWasWhole());
}

// Only the old JOB.VNR is present and no converter is installed. The user is told once and no
// design file is made from it.
TEST(TDesignData, OldestFormatIsToldAndLeftAlone)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    dir.write(QStringLiteral("JOB.VNR"), QByteArray("old fixed records"));
    TDesignData d;
    QStringList list;
    d.LoadAllMarks(dir.path(), Job, &list, true);
    EXPECT_TRUE(list.isEmpty());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("JOB.VNR")));
    d.PutMark(QStringLiteral("B1"));
    // The save is refused as well, so no new design file appears beside records that have not been
    // converted.
    EXPECT_FALSE(d.SaveMark(dir.path(), Job, dir.path()));
    EXPECT_FALSE(dir.exists(Nvnr));
    EXPECT_EQ(dir.read(QStringLiteral("JOB.VNR")), QByteArray("old fixed records"));
}

TEST(TDesignData, OldestFormatGoesToTheConversionLibraryOnceInstalled)
{
    // The converter is set for the whole program. Clearing it in a destructor also works when an
    // ASSERT leaves the test early; otherwise a later test could call a lambda whose captured
    // locals are gone.
    struct Restore {
        ~Restore() { SetConvertDesignDataFile({}); }
    } restore;
    ScriptedPrompts prompts;
    TestFolder dir;
    dir.write(QStringLiteral("JOB.VNR"), QByteArray("old fixed records"));
    QStringList asked;
    // the library writes the version-1 file beside the old one
    SetConvertDesignDataFile([&](const QString& FPath, const QString& FName) {
        // Receives the folder and the job name without an extension, and adds the extension
        // itself.
        asked << FPath << FName;
        dir.write(FName + QStringLiteral(".NVNR"), fixture(QStringLiteral("v1.NVNR")));
    });
    TDesignData d;
    QStringList list;
    d.LoadAllMarks(dir.path(), Job, &list, true);
    // Exactly two entries, so the converter was called once.
    EXPECT_EQ(asked, (QStringList{dir.path(), Job}));
    EXPECT_EQ(list, (QStringList{"A1", "B2", "B10"}));
    // The converter's version 1 file then goes through the usual upgrade within the same load.
    EXPECT_EQ(dir.read(Nvnr), fixture(QStringLiteral("v1_upgraded.NVNR")));
    EXPECT_EQ(dir.read(QStringLiteral("JOB.VNR")), QByteArray("old fixed records"));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // a file the library cannot read gives no design file: told, left alone
    TestFolder other;
    other.write(QStringLiteral("JOB.VNR"), QByteArray("unreadable"));
    // The converter returns nothing; failure is known only from the missing design file.
    SetConvertDesignDataFile([](const QString&, const QString&) {});
    d.LoadAllMarks(other.path(), Job, &list, true);
    // The list still held three names from the first folder, so the load has to empty it.
    EXPECT_TRUE(list.isEmpty());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("could not be converted")));
    EXPECT_FALSE(other.exists(Nvnr));
}

TEST(TDesignData, AFullDiskKeepsTheFileAndSaysSo)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    given(dir, QStringLiteral("v5.NVNR"));
    TDesignData d;
    d.LoadAllMarks(dir.path(), Job, nullptr, true);
    // C1 is not in the file, so this prepares a new mark for the save that is about to fail.
    d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("C1"));
    {
        // The full disk lasts for this block only; both writing calls have to fall inside it.
        FullDisk full;
        EXPECT_FALSE(d.SaveMark(dir.path(), Job, dir.path()));
        EXPECT_FALSE(d.DeleteMark(dir.path(), Job, QStringLiteral("A1")));
    }
    EXPECT_EQ(dir.read(Nvnr), fixture(QStringLiteral("v5.NVNR")));
    // One message for the failed save and one for the failed delete.
    EXPECT_EQ(prompts.texts().size(), 2);
    // The list in memory follows the file: C1 was not added and A1 was not dropped.
    EXPECT_EQ(d.markList(), (QStringList{"A1", "B2", "B10"}));
    // The flag stays set, so the mark still counts as unsaved.
    EXPECT_TRUE(d.GetDataChanged());
}

TEST(TDesignData, AllMarksOfTheTakeoffJobCountWhenAsked)
{
    // The extra names may come from a takeoff file with either extension, in its "All Marks"
    // section.
    for (const char* ext : {".TAM", ".TOF"}) {
        SCOPED_TRACE(ext);
        TestFolder dir;
        given(dir, QStringLiteral("v5.NVNR"));
        dir.write(QStringLiteral("JOB") + QLatin1String(ext), "[All Marks]\nJ7=1\n");
        TDesignData d;
        // Without the last argument only the design file counts, and J7 is not in it.
        EXPECT_FALSE(d.CheckMarkExists(dir.path(), Job, QStringLiteral("j7"), false));
        EXPECT_TRUE(d.CheckMarkExists(dir.path(), Job, QStringLiteral("j7"), true));
        // The design file's own marks still count when the takeoff job is searched too.
        EXPECT_TRUE(d.CheckMarkExists(dir.path(), Job, QStringLiteral("a1"), true));
    }
}

TEST(TDesignData, LoadAnyMarkTakesTheFirstOfTheFile)
{
    TestFolder dir;
    given(dir, QStringLiteral("v5.NVNR"));
    TDesignData d;
    EXPECT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QString(), true));
    // The first record in the file, not the first in the sorted list, which would be A1.
    EXPECT_EQ(d.GetMark(), "B10");
    // An empty name without leave to take any mark fails like an unknown name: a blank mark,
    // flagged as changed.
    EXPECT_FALSE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QString(), false));
    EXPECT_EQ(d.GetMark(), "");
    EXPECT_TRUE(d.GetDataChanged());
}

TEST(TDesignData, AccessorsThatDoMoreThanCopy)
{
    TDesignData d;
    // Categories 1 to 3 are kept; anything outside, such as 0, 4 or -1, reads as 1.
    for (const auto& [stored, read] : {std::pair{0, 1}, {4, 1}, {2, 2}, {3, 3}, {-1, 1}}) {
        SCOPED_TRACE(stored);
        TDesignRecord r;
        r.StructuralCategory = stored;
        d.PutDesignDataRecord(r);
        EXPECT_EQ(d.GetStructuralCategory(), read);
        // The record handed out afterwards holds the corrected category as well, not the stored
        // one.
        EXPECT_EQ(d.GetDesignDataRecord().StructuralCategory, read);
    }
    // One letter is kept: "GL" becomes "G", and an empty text becomes "C".
    for (const auto& [given, kept] : {std::pair{"GL", "G"}, {"", "C"}, {"A", "A"}}) {
        SCOPED_TRACE(given);
        d.PutGlueLamFinishGrade(QString::fromLatin1(given));
        EXPECT_EQ(d.GetGlueLamFinishGrade(), QString::fromLatin1(kept));
    }
    // largest downward and uplift over the fifteen combinations, per support
    d.InitDesignRecord();
    for (int lc = 1; lc <= 15; ++lc) {
        d.PutReaction(1, lc, lc - 5.0);   // -4 .. 10
        d.PutReaction(2, lc, -lc * 2.0);  // -2 .. -30
    }
    d.PutReaction(11, 1, 99);  // outside the table: ignored
    // Neither result below is 1, so an output that was never set would show.
    double up = 1, down = 1;
    // False asks for the start, support 1, whose values run from -4 to 10: the lowest is the
    // uplift and the highest the downward reaction.
    GetReactions(up, down, false, d);
    EXPECT_EQ(up, -4.0);
    EXPECT_EQ(down, 10.0);
    // True asks for the end, here support 2. All its values are negative, so the downward result
    // is 0 and not the least negative one.
    GetReactions(up, down, true, d);
    EXPECT_EQ(up, -30.0);
    EXPECT_EQ(down, 0.0);
    // the end of three spans is support 4; cantilevered ends have none
    struct Row {
        const char* spans;
        bool end;
        double up, down;
    };
    // Support 3 has no uplift and support 4 has a single one, so the rows below show which support
    // was read.
    for (int lc = 1; lc <= 15; ++lc) {
        d.PutReaction(3, lc, 7.0);
        d.PutReaction(4, lc, lc == 3 ? -6.0 : 3.0);
    }
    // Supports are counted along the spans that are not cantilevers, and a negative length marks a
    // cantilever. "-900 3000 3000" has two such spans, so its end is support 3 with 0 and 7. "3000
    // -900" ends in a cantilever, so both values are 0. "3000" ends at support 2 with -30 and 0.
    const Row rows[] = {{"3000 3000 3000", true, -6, 3}, {"3000 3000 3000", false, -4, 10},
                        {"-900 3000 3000", true, 0, 7}, {"-900 3000", false, 0, 0},
                        {"3000 -900", true, 0, 0}, {"3000", true, -30, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.spans << " " << r.end);
        d.PutSpanString(QString::fromLatin1(r.spans));
        GetReactions(up, down, r.end, d);
        EXPECT_EQ(up, r.up);
        EXPECT_EQ(down, r.down);
    }

    TTimberPropertiesRecord t;
    t.Material = "MGP10";
    t.Grade = "MGP10";
    t.Depth = "240";
    t.Width = "45";
    t.NumberOf = 2;
    t.GlueLamFinishGrade = "C";
    t.LOSPTreaded = true;
    t.TreatmentClass = 1;
    // The fields are joined with '~', and the flag is written as 1.
    EXPECT_EQ(SetTimperPropertiesString(t), "MGP10~MGP10~240~45~2~C~1~1");
}

// Every field accessor of the mark: what a Put stores a Get gives back, and
// only the Puts that note a change raise DataChanged, each only when the
// value differs from the one held.
TEST(TDesignData, EveryAccessorRoundTripsAndOnlyTheNotingOnesRaiseTheChangeFlag)
{
    // One row for each accessor, so a single loop can put them all through the same sequence.
    struct Accessor {
        const char* name;
        bool notes;                                   // raises DataChanged
        std::function<void(TDesignData&, int)> put;   // stores value number n
        std::function<bool(const TDesignData&, int)> holds;
    };
    // The rows capture this by reference, so it has to be declared before the table and outlive
    // it.
    const auto text = [](int n) { return QStringLiteral("v%1").arg(n); };
    std::vector<Accessor> table;
// Pastes the field name into Put and Get and keeps it as text for the failure trace. Value number
// 1 is stored as "v1".
#define LUMORA_TEXT(F, NOTES)                                                                                        \
    table.push_back({#F, NOTES, [&](TDesignData& d, int n) { d.Put##F(text(n)); },                                 \
                     [&](const TDesignData& d, int n) { return d.Get##F() == text(n); }})
// The cast is applied on both sides, so the comparison is made in the field's own type.
#define LUMORA_VALUE(F, NOTES, T)                                                                                    \
    table.push_back({#F, NOTES, [](TDesignData& d, int n) { d.Put##F(static_cast<T>(n)); },                         \
                     [](const TDesignData& d, int n) { return d.Get##F() == static_cast<T>(n); }})
// Odd numbers mean true: value 1 is true and value 2 is false.
#define LUMORA_FLAG(F, NOTES)                                                                                        \
    table.push_back({#F, NOTES, [](TDesignData& d, int n) { d.Put##F(n % 2 == 1); },                                \
                     [](const TDesignData& d, int n) { return d.Get##F() == (n % 2 == 1); }})
// The half is exact in binary and would be lost if the field were kept as a whole number.
#define LUMORA_INDEXED(F, I)                                                                                         \
    table.push_back({#F, false, [](TDesignData& d, int n) { d.Put##F(I, n + 0.5); },                                \
                     [](const TDesignData& d, int n) { return d.Get##F(I) == n + 0.5; }})
    LUMORA_TEXT(Mark, false);
    LUMORA_TEXT(MasterMark, false);
    LUMORA_TEXT(Description, false);
    LUMORA_TEXT(Notes, false);
    LUMORA_INDEXED(DimensionValues, 18);
    LUMORA_INDEXED(LoadValues, 8);
    LUMORA_TEXT(SpanString, false);
    LUMORA_VALUE(Spacing, false, qint32);
    LUMORA_VALUE(DesignCapacity, false, qint32);
    LUMORA_TEXT(Timber, false);
    LUMORA_TEXT(Grade, false);
    LUMORA_VALUE(Depth, false, qint32);
    LUMORA_VALUE(Width, false, qint32);
    LUMORA_VALUE(NumberOf, false, qint32);
    // Gives categories 2 and 3, both within range, and avoids 1, which is also what a bad value
    // reads as. The getter is called on a copy because the mark arrives as const.
    table.push_back({"StructuralCategory", false, [](TDesignData& d, int n) { d.PutStructuralCategory(1 + n % 3); },
                     [](const TDesignData& d, int n) { return TDesignData(d).GetStructuralCategory() == 1 + n % 3; }});
    LUMORA_FLAG(MemberCalculated, false);
    LUMORA_FLAG(MemberOK, false);
    LUMORA_VALUE(StressRatio, false, double);
    LUMORA_VALUE(MaxDeflection, false, double);
    table.push_back({"FailActionType", false, [](TDesignData& d, int n) { d.PutFailActionType(ActType(n % 17)); },
                     [](const TDesignData& d, int n) { return d.GetFailActionType() == ActType(n % 17); }});
    LUMORA_VALUE(FailCaseNum, false, qint32);
    LUMORA_TEXT(BearingString_, false);
    LUMORA_FLAG(WebStiffner, false);
    // Uses support 10 and combination 15, the far corner of the table; ElasticReaction below uses
    // the first cell.
    table.push_back({"Reaction", false, [](TDesignData& d, int n) { d.PutReaction(10, 15, n); },
                     [](const TDesignData& d, int n) { return d.GetReaction(10, 15) == n; }});
    LUMORA_FLAG(FailYYAxis, false);
    LUMORA_FLAG(Blocking, false);
    LUMORA_VALUE(RLWSelRoofType, false, qint32);
    LUMORA_VALUE(RLWNonCouple, false, qint32);
    LUMORA_VALUE(RLWCombination, false, qint32);
    LUMORA_VALUE(RLWNoUnderPurlin, false, qint32);
    LUMORA_VALUE(RLWSpan, false, double);
    LUMORA_VALUE(RLWLHEave, false, double);
    LUMORA_VALUE(RLWRHEave, false, double);
    LUMORA_VALUE(RLWPitch, false, double);
    LUMORA_VALUE(WindSpeedUltimate, false, double);
    LUMORA_FLAG(Cyclonic, false);
    LUMORA_FLAG(CantileverReinForcement, false);
    LUMORA_VALUE(NumCantReinforcement, false, qint32);
    LUMORA_TEXT(RoundHole, false);
    LUMORA_TEXT(SquareHole, false);
    LUMORA_VALUE(Pitch, false, double);
    LUMORA_INDEXED(LCMaxDeflection, 15);
    LUMORA_FLAG(LOSPTreated, false);
    table.push_back({"Treatmentclass", false, [](TDesignData& d, int n) { d.PutTreatmentclass(n % 3); },
                     [](const TDesignData& d, int n) { return d.GetTreatmentclass() == n % 3; }});
    LUMORA_VALUE(DynamicResponceRatio, false, double);
    table.push_back({"ElasticReaction", false, [](TDesignData& d, int n) { d.PutElasticReaction(1, 1, n); },
                     [](const TDesignData& d, int n) { return d.GetElasticReaction(1, 1) == n; }});
    LUMORA_VALUE(MaxUplift, false, double);
    LUMORA_VALUE(UpLiftSpacing, false, qint32);
    LUMORA_FLAG(MarkFromTakeoff, false);
    LUMORA_FLAG(UnableToDesign, false);
    LUMORA_FLAG(BeamSupportsBeamByOthers, false);
    LUMORA_FLAG(AllowSpacingToBeEdited, false);
    LUMORA_FLAG(EndsSupportedByBrackets, true);
    // One Put sets the name and the connection option together. The options used are 2 and 3,
    // above the least value it reads as.
    table.push_back({"BracketName_", true, [&](TDesignData& d, int n) { d.PutBracketName_(text(n), n + 1); },
                     [&](const TDesignData& d, int n) {
                         return d.GetBracketName_() == text(n) && d.GetBracketConnectionOption() == n + 1;
                     }});
    // "v1" and "v2" would both be cut to "v", so the loop replaces this row's calls with its own
    // letters.
    LUMORA_TEXT(GlueLamFinishGrade, true);   // the first letter is kept
    LUMORA_FLAG(Temperature, true);
    LUMORA_VALUE(EMC, true, double);
    LUMORA_TEXT(OvalHole, false);
    LUMORA_TEXT(TopPlateGrade, true);
    LUMORA_FLAG(BearingFailure, true);
    LUMORA_FLAG(SupportCrushingFailure, true);
    LUMORA_TEXT(LCHeadingStr, true);
    LUMORA_TEXT(LCFactStr, true);
    // Written out because the getter's name ends in 1, which the macro could not form.
    table.push_back({"MarkToApplyString", true, [&](TDesignData& d, int n) { d.PutMarkToApplyString(text(n)); },
                     [&](const TDesignData& d, int n) { return d.GetMarkToApplyString1() == text(n); }});
    LUMORA_TEXT(AdditionalReactStr, true);
    LUMORA_TEXT(AddStrengthLCFactStr, true);
    LUMORA_TEXT(AddLCHeadingStr, true);
    LUMORA_VALUE(AreaSupported, true, double);
    LUMORA_FLAG(AnalyseMemberOnly, true);
    LUMORA_FLAG(RLWRidgeStruted, false);
    LUMORA_FLAG(AddRibbonPlate, true);
    LUMORA_TEXT(RibbonPlateTimber, false);
    LUMORA_TEXT(RibbonPlateGrade, false);
    LUMORA_VALUE(RibbonPlateDepth, false, qint32);
    LUMORA_VALUE(RibbonPlateWidth, false, qint32);
    LUMORA_FLAG(RibbonPlateLOSPTreated, false);
    table.push_back({"RibbonPlateTreatmentclass", false, [](TDesignData& d, int n) { d.PutRibbonPlateTreatmentclass(n % 3); },
                     [](const TDesignData& d, int n) { return d.GetRibbonPlateTreatmentclass() == n % 3; }});
    LUMORA_VALUE(CrossDepth, false, qint32);
    LUMORA_VALUE(CrossWidth, false, qint32);
    LUMORA_VALUE(CrossSpacing, false, qint32);
    LUMORA_VALUE(CrossLocation, false, qint32);
    LUMORA_TEXT(CrossGrade, false);
    LUMORA_FLAG(UseEuroCodeForDynamicsCheck, true);
    LUMORA_FLAG(SteelToTimberDesign, true);
    LUMORA_TEXT(AdditionalAxialStr, true);
    LUMORA_FLAG(IgnoreIBeamPenetration, true);
#undef LUMORA_TEXT
#undef LUMORA_VALUE
#undef LUMORA_FLAG
#undef LUMORA_INDEXED

    for (const Accessor& a : table) {
        SCOPED_TRACE(a.name);
        // two values apart, each put first once
        for (int first : {1, 2}) {
            // A new mark for each order, 1 then 2 and 2 then 1, so a flag is tried both when it
            // goes on and when it goes off.
            TDesignData d;
            d.InitDesignRecord();
            // the finish grade keeps one letter: its texts are one letter
            const bool grade = QLatin1String(a.name) == QLatin1String("GlueLamFinishGrade");
            auto put = [&](int n) {
                if (grade)
                    d.PutGlueLamFinishGrade(n == 1 ? QStringLiteral("A") : QStringLiteral("B"));
                else
                    a.put(d, n);
            };
            auto holds = [&](int n) {
                return grade ? d.GetGlueLamFinishGrade() == (n == 1 ? QStringLiteral("A") : QStringLiteral("B"))
                             : a.holds(d, n);
            };
            put(first);
            EXPECT_TRUE(holds(first));
            // the same value again: no change
            d.PutDataChanged(false);
            // The flag was lowered just before, because the first Put may have raised it; only
            // this repeat is being judged.
            put(first);
            EXPECT_TRUE(holds(first));
            EXPECT_FALSE(d.GetDataChanged());
            // another value: a change, once noted never cleared by a Put
            put(3 - first);
            EXPECT_TRUE(holds(3 - first));
            EXPECT_EQ(d.GetDataChanged(), a.notes);
            put(3 - first);
            // The repeat must leave the flag as the change set it, not lower it again.
            EXPECT_EQ(d.GetDataChanged(), a.notes);
        }
    }

    // the top plate's grade in another letter case is the same grade; the
    // connection option reads at least 1
    TDesignData d;
    d.PutTopPlateGrade(QStringLiteral("MGP10"));
    d.PutDataChanged(false);
    // The comparison ignores case, so no change is noted, but the new spelling is still stored.
    d.PutTopPlateGrade(QStringLiteral("mgp10"));
    EXPECT_FALSE(d.GetDataChanged());
    EXPECT_EQ(d.GetTopPlateGrade(), "mgp10");
    d.PutBracketName_(QStringLiteral("JH90"), 0);
    EXPECT_EQ(d.GetBracketConnectionOption(), 1);
    // a finish-grade text longer than its letter differs from the grade held
    d.PutGlueLamFinishGrade(QStringLiteral("C"));
    d.PutDataChanged(false);
    // The whole text is compared before it is cut to one letter: "Clear" is not "C", so a change
    // is noted although the letter kept is the same.
    d.PutGlueLamFinishGrade(QStringLiteral("Clear"));
    EXPECT_EQ(d.GetGlueLamFinishGrade(), "C");
    EXPECT_TRUE(d.GetDataChanged());
}

// A design file read once is not read again while it stands as it was; a
// file written since, by this program or by another (in place, same
// length), is read again.
TEST(TDesignData, AFileWrittenSinceItWasReadIsReadAgain)
{
    TestFolder dir;
    // This object does all the saving in the test, while the reading is done by others.
    TDesignData first;
    first.InitDesignRecord();
    first.PutMark(QStringLiteral("B1"));
    first.PutDescription(QStringLiteral("Bearer AAAA"));
    ASSERT_TRUE(first.SaveMark(dir.path(), Job, dir.path()));
    // left alone past the file system's clock step, so the reading is kept
    const QByteArray settled = dir.read(Nvnr);
    QThread::msleep(150);
    // Each call uses a new object, so a reading that is kept has to be shared between objects.
    auto description = [&dir] {
        TDesignData d;
        EXPECT_TRUE(d.LoadMark(mct_Australia, dir.path(), Job, dir.path(), QStringLiteral("B1")));
        return d.GetDescription();
    };
    EXPECT_EQ(description(), "Bearer AAAA");
    EXPECT_EQ(description(), "Bearer AAAA");

    // written by this program
    first.PutDescription(QStringLiteral("Bearer BBBB"));
    ASSERT_TRUE(first.SaveMark(dir.path(), Job, dir.path()));
    // Asked straight after the save, when the file's time may not have moved on and its length is
    // the same as before.
    EXPECT_EQ(description(), "Bearer BBBB");
    QThread::msleep(150);
    // Asked again after the pause, when the newer reading may be kept.
    EXPECT_EQ(description(), "Bearer BBBB");

    // written over in place by another program, to the same length
    QByteArray changed = dir.read(Nvnr);
    // The same-length edit relies on finding this text as plain bytes in the file.
    const qsizetype at = changed.indexOf("BBBB");
    ASSERT_GE(at, 0);
    changed.replace(at, 4, "CCCC");
    {
        // ReadWrite neither truncates nor replaces the file. It is closed at the end of the block,
        // so the bytes are on disk before the next read.
        QFile f(dir.file(Nvnr));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(changed), changed.size());
    }
    EXPECT_EQ(description(), "Bearer CCCC");
    // Confirms that the length was the same throughout, so size alone could not have told the
    // versions apart.
    EXPECT_EQ(settled.size(), changed.size());
}
