/*
 * Builds member files as byte arrays, puts them in a test folder under the job name and runs the
 * listing, loading, saving, moving, deleting and version-updating routines on them. A member file
 * is a version integer, a count of records, then that many records and nothing after them; most
 * damage cases break one of these rules. The helpers in the unnamed namespace make marks and whole
 * files and read names back record by record, so that results can be checked apart from the
 * routines under test. ScriptedPrompts supplies the answers to questions and records what was
 * asked, and it has to exist before the call that may ask. Where an operation is refused, the
 * tests compare the file with the bytes it had before.
 */
#include "model/member/KelvraCompConvertDataFile.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/MemberFileMaintenance.h"

#include "MemberFixtureMarks.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MDT = KelvraCompMemberDataTransfer;
using KELVRAcompconstants::InitBeamDetails;

namespace {

// The job name has no extension: the routines under test add ".NBM" to it, while tests that touch
// the file themselves write "JOB.NBM" in full.
const QString Job = QStringLiteral("JOB");

// The count in the header comes from the list itself, so a file made here agrees with its records.
// Nothing is stamped or reordered as a save would do, which makes this the way to set up dates,
// deleted marks and orders exactly. Damage tests start from this image and alter it.
QByteArray fileOf(const QList<TBeamDetails>& marks)
{
    QByteArray bytes = MemberFileWriting::header(static_cast<qint32>(marks.size()));
    for (const TBeamDetails& m : marks)
        bytes += MemberFileWriting::encodeMark(m);
    return bytes;
}

// A mark that comes through writing and reading unchanged. Dash marks that belong to a base mark
// pass its name as the load mark, as in mark("B1-1", "B1"); without the second argument the mark
// carries its own loads' name.
TBeamDetails mark(const char* name, const char* loadMark = nullptr)
{
    TBeamDetails m;
    InitBeamDetails(m);
    m.BM_Mark = name;
    m.LD_Mark = loadMark ? loadMark : name;
    // The description keeps the name the mark was made with, so a test can still tell which record
    // it is looking at after a rename.
    m.Description = QStringLiteral("member ") + QLatin1String(name);
    // Neither text may be left empty: reading fills in an empty crossing text or frequency list,
    // and the mark read back would then differ from the one written.
    m.CrossingStr = QStringLiteral("0 0 0 0 ");
    m.NaturalFrequencyFactors = QStringLiteral("0");
    return m;
}

// The names in the order GetAllMarks gives them. Its result and the refused flag are dropped here,
// so a test about unreadable or refused files has to call GetAllMarks itself.
QStringList liveMarks(const TestFolder& folder, int order = 0, QStringList* references = nullptr)
{
    QStringList marks;
    bool refused = false;
    MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false, false, order, nullptr, references, nullptr,
                     nullptr, &marks);
    return marks;
}

// Walks the raw records, so deleted marks show up too, with a "*" behind the name: a deleted B1
// followed by a live C1 gives "B1*", "C1". It expects an undamaged file, since a read error is not
// caught here.
QStringList recordNames(const QByteArray& bytes)
{
    QStringList names;
    TKXReader reader(bytes);
    // The version is read and dropped; it has to be consumed first because the count is the second
    // integer.
    reader.ReadInteger();
    const int count = reader.ReadInteger();
    TBeamDetails m;
    for (int i = 0; i < count; ++i) {
        MDT::ReadMark(reader, m);
        names.append(m.BM_Mark.toQString() + (m.MarkDeleted ? QStringLiteral("*") : QString()));
    }
    return names;
}

// The loads of a mark whose name carries a reference, so that calculation
// order can be tested.
TBeamDetails referencing(const char* name, const QString& magnitude)
{
    // Load arrays are used from index 1, so one load means entry 1 and not entry 0. A magnitude
    // such as "R>1B" refers to mark B, which makes this mark depend on B.
    TBeamDetails m = mark(name);
    m.LoadData.NumberOfLoadsX = 1;
    m.LoadData.XLoadArray[1].LR_LType = "U";
    m.LoadData.XLoadArray[1].LR_Magnitude = magnitude;
    return m;
}

} // namespace

// Pins the written format byte for byte. A change in field order, tag or width shows up here even
// if the reader were changed to match it.
TEST(MemberFile, WriterGivesTheFixtureBytes)
{
    const QByteArray fixture = MemberFixtureMarks::fixtureBytes();
    ASSERT_FALSE(fixture.isEmpty());
    const QByteArray written = fileOf(MemberFixtureMarks::all());
    // Equal sizes are required before the loop, which indexes both arrays by the same position.
    ASSERT_EQ(written.size(), fixture.size());
    for (qsizetype i = 0; i < fixture.size(); ++i) {
        if (written[i] != fixture[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            // One wrong byte is enough to find the field; going on could print a failure for each
            // byte behind it.
            break;
        }
    }
}

TEST(MemberFile, ReaderGivesTheFixtureMarksOfEveryMaterialAndLoadStyle)
{
    const QByteArray fixture = MemberFixtureMarks::fixtureBytes();
    TKXReader reader(fixture);
    // The two integers of the header: file version 32, then four records.
    EXPECT_EQ(reader.ReadInteger(), 32);
    ASSERT_EQ(reader.ReadInteger(), 4);
    const QList<TBeamDetails> expected = MemberFixtureMarks::all();
    for (const TBeamDetails& want : expected) {
        SCOPED_TRACE(want.BM_Mark.toQString().toStdString());
        // A new object for each record, so that a field the reader skipped cannot pass by still
        // holding the value of the mark before.
        TBeamDetails got;
        MDT::ReadMark(reader, got);
        EXPECT_TRUE(got == want);
        EXPECT_EQ(got.FrameLabel, want.FrameLabel);
        EXPECT_EQ(got.VariableArray.VarArray[1].Description, want.VariableArray.VarArray[1].Description);
    }
    // Being at the end after the fourth mark shows that the reads took exactly the bytes the
    // records hold, neither leaving some behind nor running over.
    EXPECT_TRUE(reader.atEnd());
}

// The fixture holds four records but three are listed, and the side lists must stay in step with
// the names: entry i of each belongs to mark i.
TEST(MemberFile, ListsAndFindsLiveMarksOfTheFixture)
{
    TestFolder folder;
    folder.write(Job + QStringLiteral(".NBM"), MemberFixtureMarks::fixtureBytes());
    QStringList marks, status, schedule, descriptions;
    bool refused = false;
    ASSERT_TRUE(MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false, false, 0, &schedule, nullptr,
                                 &status, &descriptions, &marks));
    EXPECT_EQ(marks, QStringList({"B1", "B1-1", "F1"}));
    EXPECT_EQ(status, QStringList({"0", "1", "1"}));
    // the dash mark is listed under the schedule number of the mark before it
    EXPECT_EQ(schedule, QStringList({"4", "4", ""}));
    EXPECT_EQ(descriptions[0], QString::fromUtf8("Lintel über door"));

    TBeamDetails found;
    ASSERT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("F1"), found));
    EXPECT_TRUE(found == MemberFixtureMarks::f1());
    // "OLD" is missing from the list above, and asking for it by name must fail as well.
    EXPECT_FALSE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("OLD"), found));
}

TEST(MemberFile, FileWrittenMarkByMarkReadsBackEveryMarkInOrder)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    QList<TBeamDetails> saved = MemberFixtureMarks::all();
    saved.removeLast();   // a deleted mark is not saved through the live routines
    saved.append(referencing("C1", QStringLiteral("R>1B1*2")));
    // The loop variable must be a reference: saving stamps dates into the mark it is given, and
    // the comparison further down needs the stamped marks, not the ones from before the save.
    for (TBeamDetails& m : saved) {
        // the first save starts the member file, and only a rewrite counts
        const bool hadFile = folder.exists(QStringLiteral("JOB.NBM"));
        EXPECT_EQ(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, m), hadFile);
        ASSERT_TRUE(folder.exists(QStringLiteral("JOB.NBM")));
    }
    EXPECT_EQ(liveMarks(folder), QStringList({"B1", "B1-1", "F1", "C1"}));
    for (const TBeamDetails& want : saved) {
        SCOPED_TRACE(want.BM_Mark.toQString().toStdString());
        TBeamDetails got;
        ASSERT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, want.BM_Mark.toQString(), got));
        EXPECT_TRUE(got == want);
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
    // nothing but the member file is left in the folder
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.NBM"}));
}

TEST(MemberFile, SavingStampsDatesAndKeepsThePlaceOfAnExistingMark)
{
    TestFolder folder;
    for (const char* name : {"A1", "B1", "C1"}) {
        TBeamDetails m = mark(name);
        const bool hadFile = folder.exists(QStringLiteral("JOB.NBM"));
        EXPECT_EQ(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, m), hadFile);
        // The stamp is looked for in the caller's own object, not only in the file, so after a
        // save the caller holds what was stored.
        EXPECT_EQ(m.DateMarkAdded, DateTimeValue::fromDate(QDate::currentDate()));
    }
    TBeamDetails b;
    ASSERT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("B1"), b));
    const TDateTime added = b.DateMarkAdded;
    b.Note = QStringLiteral("edited");
    // An old value put in on purpose. The save has to replace it, which the last check sees by
    // asking for a date above 40000.0, while the date of adding must stay as it was.
    b.DateMarkLastEdited = 1.0;
    ASSERT_TRUE(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, b));
    // B1 is still in the middle and appears once: saving a known name replaces its record where it
    // stands and does not append a second one.
    EXPECT_EQ(liveMarks(folder), QStringList({"A1", "B1", "C1"}));
    TBeamDetails again;
    ASSERT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("B1"), again));
    EXPECT_EQ(again.Note, QStringLiteral("edited"));
    EXPECT_EQ(again.DateMarkAdded, added);
    EXPECT_GT(again.DateMarkLastEdited, 40000.0);
}

// A new dash mark goes in right behind the mark numbered one lower. With B1 and C1 in the file,
// B1-1 gives B1, B1-1, C1; B1-2 then goes behind B1-1, C1-1 behind C1, and B1-3 behind B1-2
// although C1 and C1-1 already follow.
TEST(MemberFile, NewDashMarksFollowTheirPredecessor)
{
    TestFolder folder;
    const char* saves[] = {"B1", "C1", "B1-1", "B1-2", "C1-1", "B1-3", "D1-2"};
    for (const char* name : saves) {
        TBeamDetails m = mark(name);
        const bool hadFile = folder.exists(QStringLiteral("JOB.NBM"));
        EXPECT_EQ(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, m), hadFile);
    }
    // D1-2 has no predecessor and goes to the end
    EXPECT_EQ(liveMarks(folder), QStringList({"B1", "B1-1", "B1-2", "B1-3", "C1", "C1-1", "D1-2"}));
}

TEST(MemberFile, ReadingRepairsOlderContent)
{
    struct Case {
        const char* type;
        const char* magnitude;
        const char* expected;
    };
    // A "P" or "a" load with two numbers and no leading letters gets "AU " in front: "2.5 1.5"
    // becomes "AU 2.5 1.5". An "[3]" at the start does not count as one of the numbers, and text
    // after an apostrophe is comment, so "2.5 'two words in the comment" has one number and stays.
    // Existing letters such as "AF" are kept, and a "U" load is left alone even with two numbers.
    const Case cases[] = {
        {"P", "2.5 1.5", "AU 2.5 1.5"},
        {"a", "[3] 2.5 1.5'note", "AU [3] 2.5 1.5'note"},
        {"P", "AF 2.5", "AF 2.5"},
        {"P", "2.5", "2.5"},
        {"P", "2.5 'two words in the comment", "2.5 'two words in the comment"},
        {"U", "2.5 1.5", "2.5 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        TBeamDetails m = mark("P1");
        m.LoadData.NumberOfLoadsX = 1;
        m.LoadData.XLoadArray[1].LR_LType = c.type;
        m.LoadData.XLoadArray[1].LR_Magnitude = QString::fromUtf8(c.magnitude);
        // The encoded record has no header before it, so ReadMark can start at the first byte.
        TKXReader reader(MemberFileWriting::encodeMark(m));
        TBeamDetails got;
        MDT::ReadMark(reader, got);
        EXPECT_EQ(got.LoadData.XLoadArray[1].LR_Magnitude, QString::fromUtf8(c.expected));
    }

    // an empty crossing text is rebuilt from the timber record
    TBeamDetails timber = MemberFixtureMarks::b1();
    // Both texts are emptied before encoding, so what stands in them after reading can only have
    // been put there by ReadMark.
    timber.CrossingStr.clear();
    timber.NaturalFrequencyFactors.clear();
    TKXReader reader(MemberFileWriting::encodeMark(timber));
    TBeamDetails got;
    MDT::ReadMark(reader, got);
    EXPECT_EQ(got.CrossingStr, QStringLiteral("190 45 450 1200 MGP10"));
    EXPECT_EQ(got.NaturalFrequencyFactors, QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 1"));

    // the area-supported equation of a member without variables
    TBeamDetails bare = mark("E1");
    bare.FrameLabel = QStringLiteral("A=1");
    TKXReader bareReader(MemberFileWriting::encodeMark(bare));
    // The object still holds the timber mark from the read before, so the checks below also depend
    // on ReadMark overwriting earlier content.
    MDT::ReadMark(bareReader, got);
    EXPECT_EQ(got.FrameLabel, QStringLiteral("A=1"));
    EXPECT_EQ(got.VariableArray.VarArray[1].Description, QString());
}

// Each case breaks the file in one way, and every routine that would rewrite it must refuse. A
// count that is too low matters as much as one too high: rewriting just the counted marks would
// drop those behind them without a word.
TEST(MemberFile, DamagedFilesAreReportedAndNeverRewritten)
{
    const QByteArray good = fileOf({mark("A1"), mark("B1"), mark("C1")});
    QByteArray wrongTag = good;
    // the first value of the second record is the name's string tag
    const qsizetype second = MemberFileWriting::header(3).size() + MemberFileWriting::encodeMark(mark("A1")).size();
    wrongTag[second] = char(vaTrue);
    QByteArray absurd = good;
    // The length replaced is that of the old header, not of the new one, because a large count may
    // be stored in more bytes than 3 is.
    absurd.replace(0, MemberFileWriting::header(3).size(), MemberFileWriting::header(2000000000));
    QByteArray tooMany = good;
    tooMany.replace(0, MemberFileWriting::header(3).size(), MemberFileWriting::header(4));
    TBeamDetails manyLoads = mark("A1");
    manyLoads.LoadData.NumberOfLoadsX = 1;
    // One load is stored first so that its count has a known byte pattern, which is then patched.
    // Encoding a mark with 101 loads directly would make the writer walk past the array.
    QByteArray loadsPastArray = fileOf({manyLoads});
    {
        // the X load count as stored: an Int8 value 1 after the two UDL texts
        const QByteArray count = QByteArray("\x02\x01", 2);
        // The search pattern is two empty texts, each a tag byte and a four-byte length of zero,
        // then the count. The lengths 10 and 2 are given because the literal contains zero bytes,
        // at which a plain conversion would stop.
        const qsizetype at = loadsPastArray.indexOf(QByteArray("\x12\0\0\0\0\x12\0\0\0\0", 10) + count);
        // A pattern that is not found gives -1, and the replacement would then hit unrelated
        // bytes.
        ASSERT_GT(at, 0);
        // Position at + 10 skips the two five-byte texts and lands on the count's tag; 0x65 is
        // 101.
        loadsPastArray.replace(at + 10, 2, QByteArray("\x02\x65", 2));   // 101 loads
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // the count one short: the last mark lies behind the counted ones
    QByteArray oneShort = good;
    oneShort.replace(0, MemberFileWriting::header(3).size(), MemberFileWriting::header(2));
    const Case cases[] = {
        {"count one short", oneShort},
        {"count 0 before three marks", QByteArray(good).replace(0, MemberFileWriting::header(3).size(),
                                                                 MemberFileWriting::header(0))},
        {"a byte after the last mark", good + QByteArray(1, '\0')},
        {"a mark after the last counted", good + MemberFileWriting::encodeMark(mark("D1"))},
        {"truncated", good.left(good.size() - 200)},
        {"wrong tag", wrongTag},
        {"absurd count", absurd},
        {"count past the records", tooMany},
        {"load count past the array", loadsPastArray},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NBM"), c.bytes);
        // Five routines run under one script and more than one of them may ask, so there are spare
        // answers. All of them are "no", which must not lead to a change in the file.
        ScriptedPrompts prompts(QList<TModalResult>(20, mrNo));
        QStringList marks;
        bool refused = false;
        EXPECT_FALSE(MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false, false, 0, nullptr,
                                      nullptr, nullptr, nullptr, &marks));
        TBeamDetails fresh = mark("Z9");
        EXPECT_FALSE(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, fresh));
        EXPECT_FALSE(MDT::EraseAMark(folder.path(), Job, QStringLiteral("A1")));
        EXPECT_FALSE(MDT::MoveMarkPosInFile(folder.path(), Job, QStringLiteral("A1"), 0));
        EXPECT_FALSE(MDT::DeleteAMark(folder.path(), Job, QStringLiteral("A1"), true, false));
        EXPECT_FALSE(prompts.asked().isEmpty());
        EXPECT_EQ(folder.read(QStringLiteral("JOB.NBM")), c.bytes);
        // A single file in the folder means that the refused operations left no temporary file or
        // back-up behind either.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }
}

// A cut exactly between two records is the hard case: each record that is left reads without
// error, and only the count in the header tells that some are gone.
TEST(MemberFile, FilesCutAtEveryRecordBoundaryAndInsideEveryRecordAreNeverSavedOver)
{
    const QList<TBeamDetails> marks{mark("A1"), mark("B1"), mark("C1")};
    const QByteArray good = fileOf(marks);
    // Entry 0 is the end of the header and entry k + 1 the end of record k, so record k lies
    // between ends[k] and ends[k + 1].
    QList<qsizetype> ends{MemberFileWriting::header(3).size()};
    for (const TBeamDetails& m : marks)
        ends.append(ends.last() + MemberFileWriting::encodeMark(m).size());
    // The offsets are added up from separately encoded marks; if they did not meet the real file
    // size, the cuts would miss the boundaries.
    ASSERT_EQ(ends.last(), good.size());
    // These three cuts fall inside the header. Small integers take two bytes, a tag and a value,
    // so the cuts come within the version, after it, and within the count.
    QList<qsizetype> cuts{1, 2, 3};
    // For each record: a cut at its start, one byte in, halfway, and one byte before its end. The
    // end of the last record is not among the cuts, since that would be the whole file.
    for (int k = 0; k < 3; ++k)
        cuts << ends[k] << ends[k] + 1 << (ends[k] + ends[k + 1]) / 2 << ends[k + 1] - 1;
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        const QByteArray bytes = good.left(cut);
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NBM"), bytes);
        ScriptedPrompts prompts(QList<TModalResult>(20, mrNo));
        bool refused = false;
        QStringList listed;
        EXPECT_FALSE(MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false, false, 0, nullptr,
                                      nullptr, nullptr, nullptr, &listed));
        EXPECT_FALSE(prompts.asked().isEmpty());
        TBeamDetails fresh = mark("Z9");
        EXPECT_FALSE(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, fresh));
        EXPECT_EQ(folder.read(QStringLiteral("JOB.NBM")), bytes);
    }
}

TEST(MemberFile, SaveIntoAFileWithAnUnreadableTailIsRefused)
{
    TestFolder folder;
    const QByteArray good = fileOf({mark("A1"), mark("B1"), mark("C1"), mark("D1"), mark("E1")});
    // Only the end of the file is lost; the header still counts five marks.
    const QByteArray damaged = good.left(good.size() - 100);
    folder.write(QStringLiteral("JOB.NBM"), damaged);
    ScriptedPrompts prompts;
    // the marks before the damage stay readable
    TBeamDetails b;
    EXPECT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("B1"), b));
    TBeamDetails fresh = mark("F1");
    EXPECT_FALSE(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, fresh));
    // One prompt in all, so loading B1 asked nothing and the message comes from the refused save.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("has not been saved")));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.NBM")), damaged);
}

// A reference runs from the ">" to the next operator, and the digit after "R>" is not part of the
// mark's name. "2*R>1B1-2+R>2C1" therefore names B1 and C1, with "-2" read as arithmetic and not
// as a dash number.
TEST(MemberFile, ReferencesOfLoads)
{
    TLoadArray loads;
    loads[1].LR_Magnitude = QStringLiteral("2*R>1B1-2+R>2C1");
    loads[2].LR_Magnitude = QStringLiteral("A>D4*0.5");
    loads[3].LR_Magnitude = QStringLiteral("R>3E5");
    // The count of 2 keeps the third load out, so E5 is missing. Each name is followed by a blank,
    // the last one too.
    EXPECT_EQ(MDT::CheckCurrentAxis(loads, 2), QStringLiteral("B1 C1 D4 "));

    QString prefix, reference, rest;
    // The text is split at the first "R>": what stands before it, the reference itself, and the
    // rest. The second reference stays in the rest, so a caller can go on with that text to find
    // the next one.
    MDT::GetReactStr(QStringLiteral("2*R>1B1-2+R>2C1"), QStringLiteral("R>"), prefix, reference, rest);
    EXPECT_EQ(prefix, QStringLiteral("2*"));
    EXPECT_EQ(reference, QStringLiteral("R>1B1"));
    EXPECT_EQ(rest, QStringLiteral("-2+R>2C1"));
}

// A needs B, so B comes before it; C needs D and A, so it waits until both are placed. D-1 stays
// right behind D and so comes before C too, which gives B, A, D, D-1, C.
TEST(MemberFile, CalculationOrderPutsTheMarksLoadsComeFromFirst)
{
    TestFolder folder;
    const QList<TBeamDetails> marks = {referencing("A", "R>1B"), mark("B"), referencing("C", "R>1D+A>A"),
                                       mark("D"), mark("D-1")};
    folder.write(QStringLiteral("JOB.NBM"), fileOf(marks));
    ScriptedPrompts prompts;
    QStringList references;
    EXPECT_EQ(liveMarks(folder, MDT::OrderForCalculation, &references), QStringList({"B", "A", "D", "D-1", "C"}));
    // The references are in the new order and not in file order: entry 0 belongs to B, which has
    // none, and entry 1 to A. They are trimmed because each name carries a blank.
    EXPECT_EQ(references[0].trimmed(), QString());
    EXPECT_EQ(references[1].trimmed(), QStringLiteral("B"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// A waits for B and B for A, so no order can satisfy both. The listing must still come to an end,
// hold each mark once and report the circle in a single message.
TEST(MemberFile, CircularLoadingIsReportedAndOrderingStops)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), fileOf({referencing("A", "R>1B"), referencing("B", "R>1A")}));
    ScriptedPrompts prompts;
    EXPECT_EQ(liveMarks(folder, MDT::OrderForCalculation), QStringList({"B", "A"}));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(QStringLiteral("A circuliar loading condition was found")));
    EXPECT_TRUE(prompts.texts()[0].endsWith(QStringLiteral("members: \nA, B")));
}

TEST(MemberFile, ReactionsAndAxialLoadsOfAnotherMark)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), MemberFixtureMarks::fixtureBytes());
    ScriptedPrompts prompts;
    MDT::TAppliedCombinationValues values;
    EXPECT_EQ(MDT::GetReactFromfile(mct_Australia, QStringLiteral("B1"), QStringLiteral("C1"), values, {}, Job,
                                    folder.path(), true, 1, 2),
              3.25);
    EXPECT_EQ(values.Heading, QStringLiteral("LC2"));
    EXPECT_EQ(values.Factor2Dead, 1.2);
    EXPECT_EQ(values.K1LimitState, 0.57);
    EXPECT_EQ(MDT::GetAxialFromfile(mct_Australia, QStringLiteral("B1-1"), QStringLiteral("C1"), values, {}, Job,
                                    folder.path(), true, 1),
              12.5);
    // Nothing has been asked up to here, so the one prompt counted below belongs to the lookup of
    // Q9.
    EXPECT_TRUE(prompts.asked().isEmpty());
    // A mark that is not in the file yields 0.0, which could also be a real value; the warning is
    // what tells the user, naming both the missing mark and the member whose loads refer to it.
    EXPECT_EQ(MDT::GetReactFromfile(mct_Australia, QStringLiteral("Q9"), QStringLiteral("C1"), values, {}, Job,
                                    folder.path(), true, 1, 2),
              0.0);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("Warning. The reactions for mark Q9 could not be found on the "
                                                 "file.\nCheck the loading patterns for member C1"));
}

TEST(MemberFile, SysNamesAreUsedAsTheyStand)
{
    EXPECT_TRUE(MemberFileImage::fileName(QStringLiteral("/x/"), QStringLiteral("MODEL.SYS")).endsWith("/x/MODEL.SYS"));
    EXPECT_TRUE(MemberFileImage::fileName(QStringLiteral("/x/"), QStringLiteral("JOB")).endsWith("/x/JOB.NBM"));
}

// Erasing B1-1 moves the later numbers down by one: B1-2 becomes B1-1 and B1-3 becomes B1-2, while
// C1 is untouched.
TEST(MemberFileMaintenance, EraseCloseTheGapInTheDashNumbers)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"),
                 fileOf({mark("B1"), mark("B1-1", "B1"), mark("B1-2", "B1"), mark("B1-3", "B1"), mark("C1")}));
    EXPECT_TRUE(MDT::EraseAMark(folder.path(), Job, QStringLiteral("B1-1")));
    EXPECT_EQ(recordNames(folder.read(QStringLiteral("JOB.NBM"))), QStringList({"B1", "B1-1", "B1-2", "C1"}));
    TBeamDetails renamed;
    ASSERT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("B1-1"), renamed));
    // The description was made from the old name, so it proves that the record now called B1-1 is
    // the former B1-2 and not the erased mark.
    EXPECT_EQ(renamed.Description, QStringLiteral("member B1-2"));

    // a missing mark changes nothing
    const QByteArray before = folder.read(QStringLiteral("JOB.NBM"));
    EXPECT_FALSE(MDT::EraseAMark(folder.path(), Job, QStringLiteral("Q9")));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.NBM")), before);
}

TEST(MemberFileMaintenance, MoveKeepsEveryMark)
{
    struct Case {
        const char* mark;
        int position;
        QStringList expected;
    };
    // The position counts from 0 in the list without the moved mark, deleted marks included.
    // Taking B1-1 out leaves B1, C1, D1*, E1, and position 3 puts it in front of E1. A position
    // past the end, such as 99, means last, and an unknown mark changes nothing.
    const Case cases[] = {
        {"C1", 0, {"C1", "B1", "B1-1", "D1*", "E1"}},
        {"B1", 99, {"B1-1", "C1", "D1*", "E1", "B1"}},
        {"B1-1", 3, {"B1", "C1", "D1*", "B1-1", "E1"}},
        {"Q9", 0, {"B1", "B1-1", "C1", "D1*", "E1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        TestFolder folder;
        TBeamDetails deleted = mark("D1");
        deleted.MarkDeleted = true;
        const QByteArray before = fileOf({mark("B1"), mark("B1-1", "B1"), mark("C1"), deleted, mark("E1")});
        folder.write(QStringLiteral("JOB.NBM"), before);
        MDT::MoveMarkPosInFile(folder.path(), Job, QString::fromUtf8(c.mark), c.position);
        const QByteArray after = folder.read(QStringLiteral("JOB.NBM"));
        EXPECT_EQ(recordNames(after), c.expected);
        // A move reorders records without altering them, so the size stays the same; this would
        // catch lost or added bytes that the names do not show.
        EXPECT_EQ(after.size(), before.size());
    }
}

// With the fourth argument true DeleteAMark marks records as deleted, and with false it brings
// them back. The records stay in the file throughout, which is what makes recovery possible.
TEST(MemberFileMaintenance, SoftDeleteAndRecoverWithTheAlternativeSizes)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), fileOf({mark("B1"), mark("B1-1", "B1"), mark("C1")}));
    {
        // Each script lives in its own block, so the first one is gone before the next is set up.
        ScriptedPrompts prompts({mrYes});
        EXPECT_TRUE(MDT::DeleteAMark(folder.path(), Job, QStringLiteral("B1"), true, true));
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.texts()[0], QStringLiteral("Alternative sizes exist for mark B1. Do you wish to Delete ALL "
                                                     "alternative sizes?"));
    }
    EXPECT_EQ(recordNames(folder.read(QStringLiteral("JOB.NBM"))), QStringList({"B1*", "B1-1*", "C1"}));
    QStringList deleted;
    EXPECT_TRUE(MDT::GetAllDeletedMarks(folder.path(), Job, deleted));
    EXPECT_EQ(deleted, QStringList({"B1", "B1-1"}));
    {
        // Answering "no" limits the action to the mark that was named: B1 comes back and B1-1
        // stays deleted.
        ScriptedPrompts prompts({mrNo});
        EXPECT_TRUE(MDT::DeleteAMark(folder.path(), Job, QStringLiteral("B1"), false, true));
        EXPECT_TRUE(prompts.texts()[0].endsWith(QStringLiteral("Recover ALL alternative sizes?")));
    }
    EXPECT_EQ(recordNames(folder.read(QStringLiteral("JOB.NBM"))), QStringList({"B1", "B1-1*", "C1"}));
    bool isDeleted = false;
    // The name is found regardless of case, and a deleted mark still counts as existing; the flag
    // tells the two states apart.
    EXPECT_TRUE(MDT::MarkExists(folder.path(), Job, QStringLiteral("b1-1"), isDeleted, false));
    EXPECT_TRUE(isDeleted);
}

TEST(MemberFileMaintenance, CountsReactionsAppliedToOtherMembers)
{
    TestFolder folder;
    TBeamDetails m = mark("B1");
    m.GravityElasticReacts[2][1] = 4.0;
    m.GravityElasticReacts[2][3] = 5.0;
    // Two reactions are set in row 2, but switching off entry 1 leaves only the 5.0 to be counted,
    // hence the expected 1.
    m.AppliedApplyLoadsToOtherMembers[1] = false;
    m.ElasticAxialLoad[4] = 1.0;
    folder.write(QStringLiteral("JOB.NBM"), fileOf({m}));
    EXPECT_EQ(MDT::GetNumReactFromfile(QStringLiteral("B1"), 2, folder.path(), {}, Job), 1);
    EXPECT_EQ(MDT::GetNumAxialFromfile(QStringLiteral("B1"), folder.path(), Job), 1);
    EXPECT_EQ(MDT::GetNumReactFromfile(QStringLiteral("Q9"), 2, folder.path(), {}, Job), 0);
}

// The stored name has exactly fifteen characters and the one searched for has seventeen. The
// lookups have to cut the name to "ABCDEFGHIJKLMNO" before comparing, or the record would not be
// found.
TEST(MemberFileMaintenance, LongMarkNamesAreCutToTheFifteenCharactersOfARecord)
{
    TestFolder folder;
    TBeamDetails m = mark("ABCDEFGHIJKLMNO");
    m.GravityElasticReacts[1][2] = 3.0;
    m.ElasticAxialLoad[2] = 1.5;
    folder.write(QStringLiteral("JOB.NBM"), fileOf({m}));
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQ");
    // Starts as true so that the false expected below must have been written by the call.
    bool isDeleted = true;
    EXPECT_TRUE(MDT::MarkExists(folder.path(), Job, longName, isDeleted, false));
    EXPECT_FALSE(isDeleted);
    EXPECT_EQ(MDT::GetNumReactFromfile(longName, 1, folder.path(), {}, Job), 1);
    EXPECT_EQ(MDT::GetNumAxialFromfile(longName, folder.path(), Job), 1);
}

// A false result has two meanings, so a caller must look at readError before taking a name as
// free: the name is not in the file, or the file could not be read far enough to tell.
TEST(MemberFileMaintenance, MarkExistsTellsAFileItCouldNotReadFromAFreeName)
{
    TestFolder folder;
    const QByteArray whole = fileOf({mark("B1"), mark("B2"), mark("B3")});
    folder.write(QStringLiteral("JOB.NBM"), whole);
    bool isDeleted = true;
    // Set to true first, so that the call has to clear it and cannot simply leave it alone.
    bool readError = true;
    EXPECT_FALSE(MDT::MarkExists(folder.path(), Job, QStringLiteral("B9"), isDeleted, false, {}, readError));
    EXPECT_FALSE(readError) << "a free name in a whole file";
    EXPECT_TRUE(MDT::MarkExists(folder.path(), Job, QStringLiteral("b3"), isDeleted, false, {}, readError));
    EXPECT_FALSE(readError);
    // no member file yet: every name is free
    EXPECT_FALSE(MDT::MarkExists(folder.path(), QStringLiteral("NONE"), QStringLiteral("B1"), isDeleted, true, {},
                                 readError));
    EXPECT_FALSE(readError);

    // cut inside the second record: B3 cannot be told, B1 can
    folder.write(QStringLiteral("JOB.NBM"), whole.left(whole.size() / 2));
    ScriptedPrompts prompts;
    EXPECT_FALSE(MDT::MarkExists(folder.path(), Job, QStringLiteral("B3"), isDeleted, true, {}, readError));
    EXPECT_TRUE(readError);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("An error has occured while determining B3 exists in the file."));
    // The search ends at B1, ahead of the damage, so the answer is certain and no read error is
    // raised.
    EXPECT_TRUE(MDT::MarkExists(folder.path(), Job, QStringLiteral("B1"), isDeleted, true, {}, readError));
    EXPECT_FALSE(readError);
}

TEST(MemberFileVersion, CurrentNewerAndOlderVersions)
{
    const auto fileOfVersion = [](int version) {
        QByteArray bytes;
        {
            TKXWriter writer(&bytes);
            writer.WriteInteger(version);
            writer.WriteInteger(0);
        }
        return bytes;
    };
    {
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NBM"), fileOfVersion(32));
        ScriptedPrompts prompts;
        // Starts opposite to the expected value, as in the blocks below, so the flag must really
        // be set by the call.
        bool refused = true;
        EXPECT_TRUE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_FALSE(refused);
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    {
        TestFolder folder;
        // One version above the current 32: the user gets a message and no choice, since a newer
        // file cannot be converted back.
        folder.write(QStringLiteral("JOB.NBM"), fileOfVersion(33));
        ScriptedPrompts prompts;
        bool refused = false;
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        EXPECT_EQ(prompts.texts(), QStringList({"The file JOB has been created with a later version of KELVRAcomp, "
                                                "using file version number 33. Contact KELVRA Systems to update your "
                                                "copy of KELVRAcomp."}));
    }
    {
        // declining the conversion leaves the job's files alone, unasked
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NBM"), fileOfVersion(27));
        folder.write(QStringLiteral("JOB.KJX"), "details");
        ScriptedPrompts prompts({mrNo});
        bool refused = false;
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.texts()[0], QStringLiteral("You are about to load file (JOB) created with KELVRA SUITE version "
                                                     "number 27.\n(After conversion this file can not be loaded with "
                                                     "previous version of KELVRA SUITE.)\nDo you want to proceed?"));
        // Just the two original files: no back-up is made before the user has agreed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.KJX", "JOB.NBM"}));
    }
    {
        // a conversion that does not succeed: back-up first, then the delete question
        TestFolder folder;
        folder.write(QStringLiteral("JOB.NBM"), fileOfVersion(0));
        // The first answer accepts the conversion, the second declines the deletion. The order
        // matters, because the delete question comes after the conversion has failed.
        ScriptedPrompts prompts({mrYes, mrNo});
        bool refused = false;
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        ASSERT_EQ(prompts.asked().size(), 2);
        EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("version number 0.")));
        EXPECT_EQ(prompts.texts()[1], QStringLiteral("Error updating data structure for file JOB\nDo you wish do "
                                                     "delete this data file?"));
        // The back-up is named after the old version number and remains after the failure, next to
        // the original.
        EXPECT_TRUE(folder.exists(QStringLiteral("JOB_VER_0.NBM")));
        EXPECT_TRUE(folder.exists(QStringLiteral("JOB.NBM")));
    }
}

TEST(MemberFileVersion, WithNobodyToAskNothingIsConvertedOrDeleted)
{
    // no prompt handler installed: the conversion and the delete question
    // both get their safest answer
    ASSERT_EQ(setPromptHandler(nullptr), nullptr);
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), QByteArray("\x02\x00\x02\x00", 4));   // version 0, which no converter takes
    folder.write(QStringLiteral("JOB.KJX"), "details");
    folder.write(QStringLiteral("JOB.DLD"), "loads");
    bool refused = false;
    EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
    EXPECT_TRUE(refused);
    // No "JOB_VER_0.NBM" appears, so the update stopped at the conversion question, before the
    // back-up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.DLD", "JOB.KJX", "JOB.NBM"}));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.KJX")), "details");
}

TEST(MemberFileVersion, AFileThatCannotBeOpenedIsReportedNotOfferedForDeletion)
{
    // a write-only system file stands for a member file that is there but
    // cannot be read, whoever runs the test
    const QString unreadable = QStringLiteral("/proc/sys/vm/compact_memory");
    // Skipped where this file does not exist or can be opened for reading, as the test would then
    // not meet the failure it is about.
    if (!QFileInfo(unreadable).isFile() || QFile(unreadable).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no unreadable file to stand for the member file";
    TestFolder folder;
    ASSERT_TRUE(QFile::link(unreadable, folder.file(QStringLiteral("JOB.NBM"))));
    // Both answers are "yes", so a deletion that was offered by mistake would be carried out and
    // the link checked at the end would be gone.
    ScriptedPrompts prompts({mrYes, mrYes});
    bool refused = false;
    EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
    EXPECT_TRUE(refused);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("could not be opened"))) << prompts.texts()[0].toStdString();
    EXPECT_FALSE(folder.exists(QStringLiteral("JOB_VER_0.NBM")));
    // Asks about the link itself, because the file it points to would be there in either case.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("JOB.NBM"))).isSymLink());
}

TEST(MemberFileVersion, ConvertedOldFilesGetTheAxialLoadCheck)
{
    TestFolder folder;
    // Just a version and no count: the converter registered below replaces the file without
    // reading the old content.
    folder.write(QStringLiteral("JOB.NBM"), QByteArray("\x02\x0c", 2));   // version 12
    TBeamDetails converted = mark("B7");
    converted.LoadData.NumberOfLoadsX = 3;
    converted.LoadData.XLoadArray[3].LR_LType = "P";
    converted.LoadData.XLoadArray[3].LR_Magnitude = QStringLiteral("AU A>C1");
    // An axial load may refer to another mark with "A>", so load 2 must not be reported; load 3
    // has the same kind of reference in a "P" load and must be.
    converted.LoadData.XLoadArray[2].LR_LType = "A";
    converted.LoadData.XLoadArray[2].LR_Magnitude = QStringLiteral("A>C2");
    const QByteArray v32 = fileOf({converted});
    // Stands in for a real converter: it writes a finished version 32 file over the old one and
    // reports success only if every byte was written.
    KelvraCompConvertDataFile::setVersionConverter(12, [&](const QString& path, const QString& name) {
        QFile out(path + name + QStringLiteral(".NBM"));
        return out.open(QIODevice::WriteOnly) && out.write(v32) == v32.size();
    });
    ScriptedPrompts prompts({mrYes});
    bool refused = false;
    EXPECT_TRUE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
    // The converter holds a reference to this test's local v32 and stays registered until cleared,
    // so it has to go before the test ends.
    KelvraCompConvertDataFile::setVersionConverter(12, {});
    EXPECT_FALSE(refused);
    // One answer was scripted but two prompts are recorded: the conversion question and then the
    // result of the load check.
    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.texts()[1], QStringLiteral("Check load magnitude of applied axial loads in mark B7;\nLoad 3, "
                                                 "\"AU A>C1\"\n"));
    // The back-up holds the old two bytes, so it was taken before the converter overwrote the
    // file.
    EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_12.NBM")), QByteArray("\x02\x0c", 2));
}

TEST(MemberFileVersion, TheAxialLoadCheckListsEachLiveMarkOnceInFileOrder)
{
    // Y loads counted from 1 again and quoting their own text; a deleted
    // mark and one on the load-data structure never listed; a mark without
    // such loads gives no message
    TBeamDetails first = mark("C2");
    first.LoadData.NumberOfLoadsX = 1;
    first.LoadData.XLoadArray[1].LR_LType = "u";
    first.LoadData.XLoadArray[1].LR_Magnitude = QStringLiteral("2 A>X1");
    first.LoadData.NumberOfLoadsY = 2;
    first.LoadData.YLoadArray[2].LR_LType = "P";
    first.LoadData.YLoadArray[2].LR_Magnitude = QStringLiteral("AU A>Y2");
    // Same name and loads as the live C2 and placed before it in the file; if deleted marks were
    // checked, C2 would be reported twice.
    TBeamDetails deleted = first;
    deleted.BM_Mark = "C2";
    deleted.MarkDeleted = true;
    TBeamDetails onStructure = first;
    onStructure.BM_Mark = "D1";
    onStructure.UseKelvraDLDLoadStructure = true;
    TBeamDetails plain = mark("E1");
    plain.LoadData.NumberOfLoadsX = 1;
    plain.LoadData.XLoadArray[1].LR_LType = "a";   // an axial load may take "A>"
    plain.LoadData.XLoadArray[1].LR_Magnitude = QStringLiteral("A>C2");
    TBeamDetails last = mark("A9");
    last.LoadData.NumberOfLoadsX = 2;
    last.LoadData.XLoadArray[2].LR_LType = "P";
    // The magnitude is quoted in full in the message, with the case and spacing it has in the
    // file.
    last.LoadData.XLoadArray[2].LR_Magnitude = QStringLiteral("AU a>x A>Z");
    TestFolder folder;
    folder.write(QStringLiteral("JOB.NBM"), fileOf({deleted, first, onStructure, plain, last}));
    ScriptedPrompts prompts;
    KelvraCompConvertDataFile::checkAxialLoads(mct_Australia, folder.path(), Job);
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("Check load magnitude of applied axial loads in mark C2;\n"
                                          "Load 1, \"2 A>X1\"\nLoad 2, \"AU A>Y2\"\n"),
                           QStringLiteral("Check load magnitude of applied axial loads in mark A9;\n"
                                          "Load 2, \"AU a>x A>Z\"\n")}));
}

// The file order B10, B2, A1 differs from both results, so neither can pass without sorting. The
// descriptions have to move together with their marks.
TEST(MemberFile, OrderByNameAndByLastEditKeepTheListsParallel)
{
    TestFolder folder;
    TBeamDetails b10 = mark("B10");
    b10.DateMarkLastEdited = 45003.0;
    TBeamDetails b2 = mark("B2");
    b2.DateMarkLastEdited = 45001.0;
    TBeamDetails a1 = mark("A1");
    a1.DateMarkLastEdited = 45002.0;
    folder.write(QStringLiteral("JOB.NBM"), fileOf({b10, b2, a1}));
    QStringList marks, descriptions;
    bool refused = false;
    ASSERT_TRUE(MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false, false, MDT::OrderByName,
                                 nullptr, nullptr, nullptr, &descriptions, &marks));
    // Numbers inside names are compared as numbers, which puts B2 before B10; comparing character
    // by character would give the reverse.
    EXPECT_EQ(marks, QStringList({"A1", "B2", "B10"}));
    EXPECT_EQ(descriptions, QStringList({"member A1", "member B2", "member B10"}));
    ASSERT_TRUE(MDT::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false, false, MDT::OrderByLastEdit,
                                 nullptr, nullptr, nullptr, &descriptions, &marks));
    // The latest edit comes first: 45003 for B10, 45002 for A1, 45001 for B2. The lists still held
    // the first result, so matching exactly also shows that they were refilled and not appended
    // to.
    EXPECT_EQ(marks, QStringList({"B10", "A1", "B2"}));
    EXPECT_EQ(descriptions, QStringList({"member B10", "member A1", "member B2"}));
}

TEST(MemberFileMaintenance, MarksOfOneTypeSortedByDescription)
{
    TestFolder folder;
    TBeamDetails j1 = mark("J1");
    j1.MemberTypeMark = "FJ";
    j1.Description = QStringLiteral("joist upper");
    TBeamDetails j2 = mark("J2");
    j2.MemberTypeMark = "FJ";
    j2.Description = QStringLiteral("Joist lower");
    TBeamDetails r1 = mark("R1");
    r1.MemberTypeMark = "RB";
    folder.write(QStringLiteral("JOB.NBM"), fileOf({j1, r1, j2}));
    QStringList descriptions, names;
    // R1 has another type and is left out. The names follow the sorted descriptions, so J2 comes
    // first although J1 is earlier in the file.
    ASSERT_TRUE(MDT::GetAllMarksOfType(folder.path(), Job, folder.path(), {}, QStringLiteral("FJ"), descriptions, names));
    EXPECT_EQ(names, QStringList({"J2", "J1"}));
    EXPECT_EQ(descriptions, QStringList({"Joist lower, No section selected", "joist upper, No section selected"}));
}

// With no file there is nothing to convert or delete, so the update refuses silently and must not
// create a file or back-up on the way.
TEST(MemberFileVersion, AMissingFileIsRefusedWithoutAQuestion)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    bool refused = false;
    EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}
