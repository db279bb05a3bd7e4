/*
 * Checks how JOB.FOT is read, upgraded and written, and how the settings in Footing.Sys load. A
 * test puts fixture bytes or records from footingFile into its own TestFolder, loads them, then
 * compares the fields in memory with the file left on disk. Loading can rewrite the file, so the
 * order of load, directory listing and rereading matters. Two tests hand the upgraded file on to a
 * Free Pascal reader and skip that last part when fpc is missing.
 */
#include "FootingFixtures.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXReader.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>

#include <cerrno>

using namespace FootingFixtures;

namespace {

// Load and OpenFileToRead are given the folder and Job, not a file name, so this name has to stay
// Job plus .FOT for them to find what a test wrote.
const QString FootFile = QStringLiteral("JOB.FOT");

// Lines of one record in the Free Pascal reader's output.
constexpr int RecordLines = 17 + 40 + 7 + 120 + 4 + 5 + 10;
// Zero-based place of IncludeWtFooting among a record's lines. RecordLines adds up to 203 and two
// lines stand ahead of the records, so the flag of the second record is at 2 + 203 + 12 = 217.
constexpr int IncludeWtLine = 12;

TFootingData loaded(const TestFolder& folder, const QString& mark)
{
    TFootingData data;
    data.Load(folder.path(), Job, mark);
    return data;
}

QStringList filesIn(const TestFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files);
}

} // namespace

TEST(FootingFile, TheCurrentLayoutOfTheFreePascalWriterReadsValueByValue)
{
    TestFolder folder;
    folder.write(FootFile, fixture(QStringLiteral("FOOT3.FOT")));
    const TFootingData f1 = loaded(folder, QStringLiteral("f1"));
    const TFootingInputRecord& in = f1.FootingRecord.FootingInputRecord;
    const TDesignData& d = f1.FootingRecord.DesignData;
    EXPECT_EQ(in.Mark, QStringLiteral("F1"));
    EXPECT_EQ(in.Description, QStringLiteral("Pad under post 1"));
    EXPECT_EQ(in.SoilBearingPressure, 100);
    EXPECT_EQ(in.FootingShape, 1);
    EXPECT_EQ(in.MinimiumDiameter, 601);
    EXPECT_DOUBLE_EQ(in.AdditionalGravityLoad, 10.5);
    EXPECT_TRUE(in.CheckForUpLift);
    EXPECT_FALSE(in.IncludeWtFooting);
    EXPECT_EQ(in.Notes, QString::fromUtf8("Note \u00b0 1"));
    EXPECT_EQ(in.MarkToDesign[1].Mark, QStringLiteral("B1"));
    EXPECT_EQ(in.MarkToDesign[1].Reaction, 2);
    // a member mark of 18 characters keeps its first 15
    EXPECT_EQ(in.MarkToDesign[2].Mark, QStringLiteral("COLUMN-TWENTY-C"));
    EXPECT_EQ(in.MarkToDesign[3].Mark, QString());
    EXPECT_EQ(in.Eccentricity, 7);
    EXPECT_EQ(f1.GetUpRectangleWidth(), 249); // 249.75 truncated
    // the small values come back sign-extended into signed bytes
    EXPECT_EQ(in.EccentricityRecord[1].XOffSet, 100);
    EXPECT_EQ(in.EccentricityRecord[1].YOffSet, -50);
    EXPECT_EQ(in.EccentricityRecord[1].YFrom, -1);
    EXPECT_EQ(in.EccentricityRecord[1].Reaction, 2);
    EXPECT_EQ(in.EccentricityRecord[2].Mark, QStringLiteral("Addit"));
    EXPECT_EQ(in.EccentricityRecord[2].XFrom, 2);
    EXPECT_TRUE(in.LockWidth);
    EXPECT_DOUBLE_EQ(in.DateMarkCreated, 45000.5);
    EXPECT_EQ(d.Edge, 650);
    EXPECT_EQ(d.UpEdge, 700);
    EXPECT_DOUBLE_EQ(d.WeightConc, 4.0625);
    EXPECT_DOUBLE_EQ(d.EccentricityBearingPressure, 95.125);
    EXPECT_FALSE(f1.GetLoadError());

    const TFootingData f2 = loaded(folder, QStringLiteral("F2-1"));
    EXPECT_EQ(f2.GetMark(), QStringLiteral("f2-1"));
    EXPECT_TRUE(f2.GetIncludeWtFooting());
    EXPECT_EQ(f2.GetRectangleWidth(), 1200); // 1200.5 truncated
    // a file of the current layout is left as it is
    EXPECT_EQ(folder.read(FootFile), fixture(QStringLiteral("FOOT3.FOT")));
}

TEST(FootingFile, RecordsWrittenAgainAreTheFreePascalWritersBytes)
{
    // the fixture's second member mark is cut to 15 on reading; a file of
    // marks that fit is written back byte for byte
    TestFolder folder;
    folder.write(FootFile, fixture(QStringLiteral("FOOT3.FOT")));
    TFootingData data;
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    ASSERT_TRUE(data.OpenFileToRead(folder.path(), Job, stream, reader, count));
    ASSERT_EQ(count, 2);
    QList<TFootingRecord> records(2);
    for (TFootingRecord& r : records)
        ASSERT_TRUE(ReadRecord(*reader, r));
    // Reading has to end exactly at the last byte; bytes left over would mean that the two records
    // were read with a wrong layout.
    EXPECT_TRUE(reader->atEnd());
    const QByteArray original = fixture(QStringLiteral("FOOT3.FOT"));
    QByteArray expected = original;
    // The second byte is the length of the text: 0x12 is 18 and 0x0f is 15. The literals are split
    // because a hex escape takes in the hex digits that follow it, and the C of COLUMN is one.
    const QByteArray longMark = QByteArray("\x06\x12") + "COLUMN-TWENTY-CHAR";
    const QByteArray cutMark = QByteArray("\x06\x0f") + "COLUMN-TWENTY-C";
    expected.replace(longMark, cutMark);
    const QByteArray written = footingFile(records);
    // Finds the first differing byte, so that a failure can show the bytes around it. The size
    // check at the end is still needed: with extra bytes behind a matching start, `at` would reach
    // expected.size() all the same.
    qsizetype at = 0;
    while (at < written.size() && at < expected.size() && written[at] == expected[at])
        ++at;
    EXPECT_EQ(at, expected.size()) << "first difference at " << at << ": "
                                   << written.mid(at - 8, 24).toHex(' ').toStdString() << " / "
                                   << expected.mid(at - 8, 24).toHex(' ').toStdString();
    EXPECT_EQ(written.size(), expected.size());
}

TEST(FootingFile, AVersion2FileIsRewrittenInTheCurrentLayoutThatFreePascalReads)
{
    TestFolder folder;
    folder.write(FootFile, fixture(QStringLiteral("FOOT2.FOT")));
    // This load does the upgrade on disk, so it has to come before the Free Pascal reader opens
    // the file.
    const TFootingData f1 = loaded(folder, QStringLiteral("F1"));
    // the single Boolean after the concrete mass is CheckForUpLift
    EXPECT_TRUE(f1.GetCheckForUpLift());
    EXPECT_TRUE(f1.GetIncludeWtFooting());
    // Checked before V3.FOT is added and the reader is compiled, since both put more files into
    // the folder.
    EXPECT_EQ(filesIn(folder), QStringList{FootFile});

    folder.write(QStringLiteral("V3.FOT"), fixture(QStringLiteral("FOOT3.FOT")));
    const QStringList upgraded = readWithFreePascal(folder, QStringLiteral("FOT"), FootFile);
    QStringList expected = readWithFreePascal(folder, QStringLiteral("FOT"), QStringLiteral("V3.FOT"));
    // The list is also empty after a failed compile or run, but then readWithFreePascal has
    // already recorded a failure.
    if (upgraded.isEmpty())
        GTEST_SKIP() << "fpc is not installed";
    // the same values, with IncludeWtFooting set in every record
    ASSERT_EQ(expected.size(), 2 + 2 * RecordLines + 1);
    // 19 is made up of the 17 lines that open a record plus the mark and reaction of the first
    // member. The indexing relies on the size asserted above, 2 + 2 * 203 + 1 = 409.
    for (int r = 0; r < 2; ++r) {
        expected[2 + r * RecordLines + IncludeWtLine] = QStringLiteral("T");
        expected[2 + r * RecordLines + 19] = QStringLiteral("COLUMN-TWENTY-C"); // the second member mark
    }
    EXPECT_EQ(upgraded, expected);
}

TEST(FootingFile, AVersion1FileIsRewrittenByItsOffsetTable)
{
    TestFolder folder;
    folder.write(FootFile, fixture(QStringLiteral("FOOT1.FOT")));
    // V1-2 is the second of three records, so its values come out right only if the size of a
    // whole record is right too.
    const TFootingData v1 = loaded(folder, QStringLiteral("V1-2"));
    const TFootingInputRecord& in = v1.FootingRecord.FootingInputRecord;
    const TDesignData& d = v1.FootingRecord.DesignData;
    EXPECT_EQ(in.Mark, QStringLiteral("V1-2"));
    EXPECT_EQ(in.Description, QStringLiteral("Old footing 2"));
    EXPECT_EQ(in.SoilBearingPressure, 102);
    EXPECT_EQ(in.UpStand, 100);
    EXPECT_EQ(in.FootingShape, 2);
    EXPECT_EQ(in.MinimiumDiameter, 502);
    EXPECT_DOUBLE_EQ(in.RectangleWidth, 902);
    EXPECT_FALSE(in.CheckForUpLift);
    EXPECT_TRUE(in.IncludeWtFooting);
    EXPECT_EQ(in.SoilType, QStringLiteral("Clay"));
    EXPECT_TRUE(in.ModifyFoundingDepth);
    EXPECT_EQ(in.Notes, QString::fromUtf8("First part 2, second part \u00e9"));
    EXPECT_EQ(in.MarkToDesign[3].Mark, QStringLiteral("B3"));
    EXPECT_EQ(in.MarkToDesign[3].Reaction, 2);
    EXPECT_EQ(in.MarkToDesign[4].Mark, QString());
    EXPECT_EQ(in.Eccentricity, 9);
    EXPECT_EQ(in.RectangleEdgeDistance1, 302);
    EXPECT_DOUBLE_EQ(in.UpRectangleWidth, 450.5);
    EXPECT_EQ(in.EccentricityRecord[1].YFrom, -1);
    EXPECT_EQ(in.EccentricityRecord[1].Reaction, 2);
    EXPECT_EQ(in.EccentricityRecord[2].Mark, QStringLiteral("Addit"));
    EXPECT_EQ(in.EccentricityRecord[2].YOffSet, -25);
    EXPECT_TRUE(in.LockDepth);
    EXPECT_EQ(in.DateMarkCreated, 0);
    EXPECT_EQ(d.Edge, 802);
    EXPECT_EQ(d.UpEdge, 850);
    EXPECT_DOUBLE_EQ(d.FinalBearingPressure_, 99.5);
    EXPECT_EQ(d.GravityBearingPressure, 0);
    EXPECT_EQ(filesIn(folder), QStringList{FootFile}); // no work file left

    const QStringList lines = readWithFreePascal(folder, QStringLiteral("FOT"), FootFile);
    if (lines.isEmpty())
        GTEST_SKIP() << "fpc is not installed";
    ASSERT_EQ(lines.size(), 2 + 3 * RecordLines + 1);
    EXPECT_EQ(lines[0], QStringLiteral("3"));
    EXPECT_EQ(lines[1], QStringLiteral("3"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(lines[2 + r * RecordLines], QStringLiteral("V1-%1").arg(r + 1));
        EXPECT_EQ(lines[2 + r * RecordLines + IncludeWtLine], QStringLiteral("T"));
    }
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
}

TEST(FootingFile, AnOtherVersionIsTheFirstLayoutOnlyWhenItsSizeSaysSo)
{
    TestFolder folder;
    // version 7 in the bytes the first layout does not carry over
    QByteArray v1 = fixture(QStringLiteral("FOOT1.FOT"));
    // Four bytes replace four, so the file keeps its size, and that size still identifies the
    // first layout whatever version it claims.
    v1.replace(0, 4, QByteArray::fromHex("02070203"));
    folder.write(FootFile, v1);
    EXPECT_EQ(loaded(folder, QStringLiteral("V1-3")).GetMark(), QStringLiteral("V1-3"));

    // a file of no known layout is neither read nor rewritten
    ScriptedPrompts prompts;
    // 11768 bytes are not a whole multiple of 11668, and the copy still carries version 7, so
    // neither size nor version fits a known layout.
    QByteArray odd = v1.left(11668 + 100);
    folder.write(FootFile, odd);
    // An empty mark takes the first record of a readable file, so an empty result here shows that
    // nothing was read.
    const TFootingData data = loaded(folder, QString());
    EXPECT_TRUE(data.GetLoadError());
    EXPECT_EQ(data.GetMark(), QString());
    EXPECT_EQ(folder.read(FootFile), odd);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Unable to open the current file.")});
}

TEST(FootingFile, LoadFindsMarksWithoutRegardToCaseAndListsThem)
{
    TestFolder folder;
    folder.write(FootFile, footingFile({footing(QStringLiteral("F10"), 1, 600), footing(QStringLiteral("f2"), 0, 600),
                                        footing(QStringLiteral("F1"), 2, 600)}));
    EXPECT_EQ(loaded(folder, QString()).GetMark(), QStringLiteral("F10"));
    EXPECT_EQ(loaded(folder, QStringLiteral("F2")).GetMark(), QStringLiteral("f2"));
    // A mark that is not found is no load error; the record stays empty, with its soil pressure at
    // 0.
    const TFootingData missing = loaded(folder, QStringLiteral("F3"));
    EXPECT_EQ(missing.GetMark(), QString());
    EXPECT_EQ(missing.GetSoilBearingPressure(), 0);
    EXPECT_FALSE(missing.GetLoadError());

    TFootingData data;
    QStringList marks, descriptions;
    // The last argument picks the order: 0 keeps that of the file, 1 sorts. The lists are refilled
    // by a call, so passing the same ones again does not add to them.
    data.GetAllMarks(folder.path(), Job, marks, &descriptions, 0);
    EXPECT_EQ(marks, (QStringList{QStringLiteral("F10"), QStringLiteral("f2"), QStringLiteral("F1")}));
    data.GetAllMarks(folder.path(), Job, marks, &descriptions, 1);
    // natural order: digit runs as numbers, letters as text (capitals first)
    EXPECT_EQ(marks, (QStringList{QStringLiteral("F1"), QStringLiteral("F10"), QStringLiteral("f2")}));
    EXPECT_EQ(descriptions.size(), 3);
    data.GetAllMarks(folder.path(), QStringLiteral("NONE"), marks, &descriptions, 1);
    EXPECT_TRUE(marks.isEmpty());
}

TEST(FootingFile, AnUpgradeThatCannotBeWrittenLeavesTheOldFile)
{
    TestFolder folder;
    folder.write(FootFile, fixture(QStringLiteral("FOOT2.FOT")));
    ScriptedPrompts prompts;
    // Stands in for a full disk: a write reports -1 with ENOSPC. The function is set for the
    // class, not for an object, so it stays in force after this statement.
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    const TFootingData data = loaded(folder, QStringLiteral("F1"));
    // Put back before the checks, because a later test that upgrades a file in this process would
    // otherwise fail to write.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_TRUE(data.GetLoadError());
    EXPECT_EQ(folder.read(FootFile), fixture(QStringLiteral("FOOT2.FOT")));
    EXPECT_EQ(filesIn(folder), QStringList{FootFile});
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("could not be upgraded")));
}

TEST(FootingFile, DamagedFilesAreNeverRewrittenFromWhatWasRead)
{
    ScriptedPrompts prompts;
    // One seed for each layout. The version 1 file is cut to 2 * 11668 bytes, which leaves two
    // whole records.
    MutationFuzzer fuzz({fixture(QStringLiteral("FOOT3.FOT")), fixture(QStringLiteral("FOOT2.FOT")),
                         fixture(QStringLiteral("FOOT1.FOT")).left(2 * 11668)});
    const int n = MutationFuzzer::iterations(300);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        TestFolder folder;
        const QByteArray bytes = fuzz.next();
        folder.write(FootFile, bytes);
        TFootingData data;
        QStringList marks;
        // Both ways into the file run before the bytes are compared, so a rewrite by either one is
        // caught.
        data.GetAllMarks(folder.path(), Job, marks, nullptr, 1);
        data.Load(folder.path(), Job, QStringLiteral("F1"));
        const QByteArray after = folder.read(FootFile);
        // Unchanged bytes pass, whether the input was readable or refused. Changed bytes must form
        // a complete file: layout number 3, as many records as the count says and nothing after
        // them. A count of 0 or less skips the loop and leaves the end check to decide.
        if (after != bytes) {
            // rewritten: only as a whole file of the current layout
            TKXReader reader(after);
            ASSERT_EQ(reader.ReadInteger(), 3);
            const qint32 count = reader.ReadInteger();
            for (qint32 r = 0; r < count; ++r) {
                TFootingRecord rec;
                ASSERT_TRUE(ReadRecord(reader, rec));
            }
            EXPECT_TRUE(reader.atEnd());
        }
        EXPECT_EQ(filesIn(folder), QStringList{FootFile});
    }
}

TEST(FootingSettings, TheRecordByItsOffsetsAndTheDefaults)
{
    TestFolder folder;
    TFootingSystemDataClass s;
    // Footing.Sys does not exist yet, so these are the values that hold without a file.
    s.Load(folder.path());
    EXPECT_EQ(s.GetDiameterIncrement(), 50);
    EXPECT_EQ(s.GetSquareIncrement(), 50);
    EXPECT_EQ(s.GetRectangleIncrement(), 50);
    EXPECT_DOUBLE_EQ(s.FSD.DefaultConcreteMass, 24.0);
    EXPECT_DOUBLE_EQ(s.GetSafteyFactorGravity(), 1.0);
    EXPECT_DOUBLE_EQ(s.GetSafteyFactorUpLift(), 1.4);
    EXPECT_EQ(s.FSD.MainFormLeft, 150);
    EXPECT_EQ(s.GetSchedWidth(), 0);

    folder.write(QStringLiteral("Footing.Sys"), fixture(QStringLiteral("Footing.Sys")));
    TFootingSystemDataClass f;
    f.Load(folder.path());
    EXPECT_EQ(f.GetDiameterIncrement(), 75);
    EXPECT_EQ(f.GetSquareIncrement(), 100);
    EXPECT_EQ(f.GetRectangleIncrement(), 25);
    EXPECT_DOUBLE_EQ(f.FSD.DefaultConcreteMass, 23.5);
    EXPECT_DOUBLE_EQ(f.GetSafteyFactorGravity(), 1.5);
    EXPECT_DOUBLE_EQ(f.GetSafteyFactorUpLift(), 1.8);
    EXPECT_EQ(f.GetSchedWidth(), 2400);
    EXPECT_EQ(f.GetSchedSizeWidth(), 900);
    EXPECT_EQ(f.GetSchedMarkWidth(), 450);
    EXPECT_EQ(f.FSD.MainFormLeft, 150); // stored 0
    EXPECT_EQ(f.FSD.MainFormTop, 150);
    EXPECT_EQ(f.GetSchedulePixelsPerInch(), 300);

    // a short file fills its leading fields; the rest keep their values
    folder.write(QStringLiteral("Footing.Sys"), fixture(QStringLiteral("FootingShort.Sys")));
    TFootingSystemDataClass shortFile;
    // The default is 0, as checked above, so -1 comes through only if Load leaves a field beyond
    // the end of the file alone.
    shortFile.FSD.SchedWidth = -1;
    shortFile.Load(folder.path());
    EXPECT_EQ(shortFile.GetSquareIncrement(), 100);
    EXPECT_DOUBLE_EQ(shortFile.FSD.DefaultConcreteMass, 23.5);
    // The field that the end of the file cuts through does not keep its default of 1.0, unlike the
    // fields that lie wholly behind it.
    EXPECT_DOUBLE_EQ(shortFile.GetSafteyFactorGravity(), 0.0); // only 4 of its 8 bytes
    EXPECT_EQ(shortFile.GetSchedWidth(), -1);
    EXPECT_EQ(shortFile.FSD.MainFormLeft, 150);
}
