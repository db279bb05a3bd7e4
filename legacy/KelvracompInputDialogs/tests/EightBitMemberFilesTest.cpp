// The member files the library writes, through its save-mark export and
// through the delete and recover dialogs, hold 8-bit texts only: every
// text a Windows-1252 short string (tag 6, length byte; the empty text
// 06 00) or a long one (tag 12) beyond 255 bytes. Each file is walked
// value by value by a reader of its own (a Python script), compared with
// the values the records hold, and read back whole by the member file.
#include "KelvracompInputDialogs.h"
#include "ValueStreamWalk.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompRecoverDeletedMarksDialog.h"

#include "core/files/TKXReader.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace KelvracompInputDialogs;
using namespace ValueStreamWalk;

namespace {

const QString Job = QStringLiteral("JOB");
const QString JobFile = QStringLiteral("JOB.NBM");

// "°" and "é" are one byte each in Windows-1252 and two in UTF-8.
QString descriptionOf(const QString& mark)
{
    return QStringLiteral("Rafter 22.5\u00b0 ") + mark;
}
QByteArray descriptionBytes(const QByteArray& mark)
{
    return QByteArray("Rafter 22.5\xb0 ") + mark;
}

// A note beyond the 255 bytes of a short string.
const QString LongNote = QStringLiteral("caf\u00e9 ") + QString(300, u'n');
const QByteArray LongNoteBytes = QByteArray("caf\xe9 ") + QByteArray(300, 'n');

// Saves a new mark of that name through the export.
void saveThroughTheExport(const TestFolder& folder, const QString& name, const QString& note = QString())
{
    TKelvracompData* member = KelvracompDataCreate();
    TBeamDetails& r = member->GetBeamDataRecord();
    r.BM_Mark = name;
    r.LD_Mark = name.contains(u'-') ? name.left(name.indexOf(u'-')) : name;
    r.Description = descriptionOf(name);
    r.Note = note;
    // a record of the current version: reading fills in no crossing member
    r.CrossingStr = QStringLiteral("0");
    const std::string f = folder.path().toStdString();
    const std::string job = Job.toStdString();
    EXPECT_TRUE(KelvracompDataSaveMark(member, f.c_str(), job.c_str(), nullptr, nullptr)) << name.toStdString();
    KelvracompDataFree(member);
}

struct ReadBack {
    bool whole = false;
    QStringList records; // "*" in front of a flagged one
    QList<TBeamDetails> marks;
};

// The member file read record by record to its end.
ReadBack readBack(const TestFolder& folder)
{
    ReadBack out;
    MemberFileImage image;
    bool refused = false;
    if (image.open(mct_Australia, folder.path(), Job, {}, refused) != MemberFileImage::OpenResult::Opened)
        return out;
    TBeamDetails work;
    out.whole = image.readAll(work) && !image.trailingData();
    for (int i = 0; i < image.records().size(); ++i) {
        const MemberFileImage::Record& r = image.records().at(i);
        out.records.append((r.deleted ? QStringLiteral("*") : QString()) + r.name);
        TBeamDetails mark;
        TKXReader reader(image.recordBytes(i));
        KelvraCompMemberDataTransfer::ReadMark(reader, mark);
        out.marks.append(mark);
    }
    return out;
}

// The same records in the suite's own text tags.
QByteArray wideFileOf(const QList<TBeamDetails>& marks)
{
    QByteArray bytes = MemberFileWriting::header(static_cast<qint32>(marks.size()));
    for (const TBeamDetails& m : marks)
        bytes += MemberFileWriting::encodeMark(m);
    return bytes;
}

// Checks the member file holds 8-bit texts only, each record's values
// being those the records read back hold; returns the walk.
QStringList expectEightBitFile(const TestFolder& folder, const ReadBack& back)
{
    const QStringList lines = walk(folder.file(JobFile));
    EXPECT_FALSE(lines.isEmpty());
    if (lines.isEmpty())
        return lines;
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
    EXPECT_TRUE(onlyEightBitTexts(lines)) << lines.join(u'\n').toStdString();
    EXPECT_GT(countOf(lines, QStringLiteral("S6")), 0); // empty texts as 06 00
    EXPECT_TRUE(back.whole);
    folder.write(QStringLiteral("wide.NBM"), wideFileOf(back.marks));
    const QStringList wide = walk(folder.file(QStringLiteral("wide.NBM")));
    EXPECT_FALSE(onlyEightBitTexts(wide)); // the comparison means something
    EXPECT_EQ(decoded(lines), decoded(wide));
    return lines;
}

} // namespace

TEST(EightBitMemberFiles, TheSaveMarkExportWritesWindows1252TextsOnly)
{
    TestFolder folder;
    // a new file, a mark added to it, a mark replaced in it
    saveThroughTheExport(folder, QStringLiteral("B1"));
    saveThroughTheExport(folder, QStringLiteral("B2"), LongNote);
    saveThroughTheExport(folder, QStringLiteral("B1"), QStringLiteral("\u00b0 noted"));

    const ReadBack back = readBack(folder);
    EXPECT_EQ(back.records, QStringList({"B1", "B2"}));
    const QStringList lines = expectEightBitFile(folder, back);
    EXPECT_EQ(countOf(lines, shortText(descriptionBytes("B1"))), 1);
    EXPECT_EQ(countOf(lines, shortText(descriptionBytes("B2"))), 1);
    EXPECT_EQ(countOf(lines, shortText("\xb0 noted")), 1);
    EXPECT_EQ(countOf(lines, longText(LongNoteBytes)), 1);

    // read back through the export
    TKelvracompData* member = KelvracompDataCreate();
    const std::string f = folder.path().toStdString();
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B2", nullptr, nullptr));
    EXPECT_EQ(member->GetDescription(), descriptionOf(QStringLiteral("B2")));
    EXPECT_EQ(member->GetNotes(), LongNote);
    ASSERT_TRUE(KelvracompDataLoadMark(member, f.c_str(), "JOB", "B1", nullptr, nullptr));
    EXPECT_EQ(member->GetNotes(), QStringLiteral("\u00b0 noted"));
    KelvracompDataFree(member);
}

TEST(EightBitMemberFiles, TheSuitesOwnSaveKeepsItsTextTags)
{
    TestFolder folder;
    TKelvracompData member;
    TBeamDetails& r = member.GetBeamDataRecord();
    KELVRAcompconstants::InitBeamDetails(r);
    r.BM_Mark = QStringLiteral("B1");
    r.LD_Mark = r.BM_Mark;
    r.Description = descriptionOf(QStringLiteral("B1"));
    bool written = false;
    KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), Job, {}, r, &written);
    ASSERT_TRUE(written);
    EXPECT_EQ(folder.read(JobFile), wideFileOf({r}));
    const QStringList lines = walk(folder.file(JobFile));
    EXPECT_FALSE(onlyEightBitTexts(lines));
    EXPECT_EQ(countOf(lines, QStringLiteral("S20 ") + QString::fromLatin1(r.Description.toUtf8().toHex())), 1);
}

TEST(EightBitMemberFiles, TheDeleteAndRecoverDialogsRewriteRecordsWithWindows1252Texts)
{
    TestFolder folder;
    for (const char* m : {"A", "A-1", "A-2", "B"})
        saveThroughTheExport(folder, QString::fromLatin1(m));
    ASSERT_EQ(readBack(folder).records, QStringList({"A", "A-1", "A-2", "B"}));

    // "Delete" of A-1 and B: each flagged record is written again
    {
        ScriptedPrompts prompts({mrYes, mrYes});
        MarkCheckList list;
        list.setItems(KelvraCompDeleteMarksDialog::LiveMarks(folder.path(), Job, 0, {}));
        list.checked[list.indexOf(QStringLiteral("A-1"))] = true;
        list.checked[list.indexOf(QStringLiteral("B"))] = true;
        const auto result = KelvraCompDeleteMarksDialog::OKBtnClick(list, folder.path(), Job, {});
        EXPECT_EQ(result.deleted, QStringList({"A-1", "B"}));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Do you wish to delete \"A-1\"?"),
                                                QStringLiteral("Do you wish to delete \"B\"?")}));
    }
    ReadBack back = readBack(folder);
    EXPECT_EQ(back.records, QStringList({"A", "*A-1", "A-2", "*B"}));
    QStringList lines = expectEightBitFile(folder, back);
    for (const char* m : {"A", "A-1", "A-2", "B"})
        EXPECT_EQ(countOf(lines, shortText(descriptionBytes(m))), 1) << m;

    // "Recover" of B: back at its place, written again
    MarkCheckList deleted;
    deleted.setItems(KelvraCompRecoverDeletedMarksDialog::DeletedMarks(folder.path(), Job, {}));
    ASSERT_EQ(deleted.items, QStringList({"A-1", "B"}));
    deleted.checked[deleted.indexOf(QStringLiteral("B"))] = true;
    EXPECT_TRUE(KelvraCompRecoverDeletedMarksDialog::ProcessSelectedItems(deleted, false, folder.path(), Job, {}));
    back = readBack(folder);
    EXPECT_EQ(back.records, QStringList({"A", "*A-1", "A-2", "B"}));
    expectEightBitFile(folder, back);

    // "Erase" of A-1: A-2 becomes A-1, written again under its new name
    deleted.setItems(KelvraCompRecoverDeletedMarksDialog::DeletedMarks(folder.path(), Job, {}));
    ASSERT_EQ(deleted.items, QStringList{"A-1"});
    deleted.checked[0] = true;
    EXPECT_TRUE(KelvraCompRecoverDeletedMarksDialog::ProcessSelectedItems(deleted, true, folder.path(), Job, {}));
    back = readBack(folder);
    EXPECT_EQ(back.records, QStringList({"A", "A-1", "B"}));
    lines = expectEightBitFile(folder, back);
    EXPECT_EQ(countOf(lines, shortText("A-1")), 1);
    EXPECT_EQ(countOf(lines, shortText(descriptionBytes("A-2"))), 1); // the renamed record
    EXPECT_EQ(countOf(lines, shortText(descriptionBytes("A-1"))), 0); // the erased one
    ASSERT_EQ(back.marks.size(), 3);
    EXPECT_EQ(back.marks[1].Description, descriptionOf(QStringLiteral("A-2")));
}
