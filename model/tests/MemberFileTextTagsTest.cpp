// The text tags of the records the member-file routines write: the suite's
// own (7-bit texts as 8-bit strings, others as UTF-8 or UTF-16, the empty
// text as UTF-16) unless the older family's 8-bit strings are asked for.
// Records the routines do not touch keep their bytes either way.
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/MemberFileMaintenance.h"

#include "core/files/TKXReader.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace MDT = KelvraCompMemberDataTransfer;

namespace {

const QString Job = QStringLiteral("JOB");
const QString JobFile = QStringLiteral("JOB.NBM");

// A mark as the reader gives it back (reading settles a few values a new
// record leaves open), so that writing it again gives the same bytes.
TBeamDetails mark(const QString& name)
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = name;
    m.LD_Mark = name.contains(u'-') ? name.left(name.indexOf(u'-')) : name;
    m.Description = QStringLiteral("22.5\u00b0 ") + name;
    TBeamDetails stored;
    TKXReader reader(MemberFileWriting::encodeMark(m));
    MDT::ReadMark(reader, stored);
    return stored;
}

QByteArray fileOf(const QList<TBeamDetails>& marks, bool eightBit)
{
    QByteArray bytes = MemberFileWriting::header(static_cast<qint32>(marks.size()));
    for (const TBeamDetails& m : marks)
        bytes += MemberFileWriting::encodeMark(m, eightBit);
    return bytes;
}

// The description as the two forms hold it: tag 6, a length byte and
// Windows-1252 ("°" one byte), or tag 20, a 4-byte length and UTF-8.
QByteArray eightBitDescription(const QByteArray& name)
{
    const QByteArray text = QByteArray("22.5\xb0 ") + name;
    return QByteArray(1, '\x06') + char(text.size()) + text;
}
QByteArray wideDescription(const QByteArray& name)
{
    const QByteArray text = QByteArray("22.5\xc2\xb0 ") + name;
    return QByteArray(1, '\x14') + char(text.size()) + QByteArray(3, '\0') + text;
}

} // namespace

TEST(MemberFileTextTags, TheTwoFormsOfARecordDifferInTheirTextsOnly)
{
    const TBeamDetails b1 = mark(QStringLiteral("B1"));
    const QByteArray wide = MemberFileWriting::encodeMark(b1);
    const QByteArray eightBit = MemberFileWriting::encodeMark(b1, true);
    EXPECT_TRUE(wide.contains(wideDescription("B1")));
    EXPECT_FALSE(wide.contains(eightBitDescription("B1")));
    EXPECT_TRUE(eightBit.contains(eightBitDescription("B1")));
    EXPECT_FALSE(eightBit.contains(wideDescription("B1")));
    // the empty note: 12 00 00 00 00 against 06 00
    EXPECT_TRUE(wide.contains(QByteArray("\x12\0\0\0\0", 5)));
    EXPECT_FALSE(eightBit.contains(QByteArray("\x12\0\0\0\0", 5)));

    // both read back to the same record
    for (const QByteArray& bytes : {wide, eightBit}) {
        TBeamDetails back;
        TKXReader reader(bytes);
        MDT::ReadMark(reader, back);
        EXPECT_EQ(back.Description, b1.Description);
        EXPECT_EQ(MemberFileWriting::encodeMark(back), wide);
    }
}

TEST(MemberFileTextTags, SavingWritesTheSuitesTagsUnlessEightBitStringsAreAsked)
{
    for (const bool eightBit : {false, true}) {
        SCOPED_TRACE(eightBit);
        TestFolder folder;
        TBeamDetails b1 = mark(QStringLiteral("B1"));
        TBeamDetails b2 = mark(QStringLiteral("B2"));
        bool written = false;
        // a new file, then a mark added and a mark replaced
        MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, b1, &written, eightBit);
        ASSERT_TRUE(written);
        EXPECT_EQ(folder.read(JobFile), fileOf({b1}, eightBit));
        ASSERT_TRUE(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, b2, &written, eightBit));
        EXPECT_EQ(folder.read(JobFile), fileOf({b1, b2}, eightBit));
        b1.Note = QStringLiteral("caf\u00e9");
        ASSERT_TRUE(MDT::SaveMemberData(mct_Australia, folder.path(), Job, {}, b1, &written, eightBit));
        EXPECT_EQ(folder.read(JobFile), fileOf({b1, b2}, eightBit));

        TBeamDetails back;
        ASSERT_TRUE(MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("B1"), back));
        EXPECT_EQ(back.Note, QStringLiteral("caf\u00e9"));
        EXPECT_EQ(back.Description, b1.Description);
    }

    // the default models are the older family's whatever the caller says
    TestFolder folder;
    TBeamDetails dm = mark(QStringLiteral("DM1"));
    bool written = false;
    MDT::SaveMemberData(mct_Australia, folder.path(), QStringLiteral("KelvraCompModel.SYS"), {}, dm, &written);
    ASSERT_TRUE(written);
    EXPECT_EQ(folder.read(QStringLiteral("KelvraCompModel.SYS")), fileOf({dm}, true));
}

TEST(MemberFileTextTags, DeletingRecoveringAndErasingRewriteOnlyTheRecordsTouched)
{
    const QList<TBeamDetails> marks{mark(QStringLiteral("A")), mark(QStringLiteral("A-1")),
                                    mark(QStringLiteral("A-2")), mark(QStringLiteral("B"))};
    // the file in one form, the records touched written in the other
    for (const bool fileEightBit : {false, true}) {
        for (const bool eightBit : {false, true}) {
            SCOPED_TRACE(testing::Message() << fileEightBit << eightBit);
            TestFolder folder;
            folder.write(JobFile, fileOf(marks, fileEightBit));
            const auto as = [&](const TBeamDetails& m, bool form) {
                return MemberFileWriting::encodeMark(m, form);
            };

            ASSERT_TRUE(MDT::DeleteAMark(folder.path(), Job, QStringLiteral("A-1"), true, false, {}, eightBit));
            TBeamDetails a1 = marks[1];
            a1.MarkDeleted = true;
            const QByteArray header = MemberFileWriting::header(4);
            EXPECT_EQ(folder.read(JobFile), header + as(marks[0], fileEightBit) + as(a1, eightBit)
                                                + as(marks[2], fileEightBit) + as(marks[3], fileEightBit));

            ASSERT_TRUE(MDT::DeleteAMark(folder.path(), Job, QStringLiteral("B"), true, false, {}, eightBit));
            ASSERT_TRUE(MDT::DeleteAMark(folder.path(), Job, QStringLiteral("B"), false, false, {}, eightBit));
            EXPECT_EQ(folder.read(JobFile), header + as(marks[0], fileEightBit) + as(a1, eightBit)
                                                + as(marks[2], fileEightBit) + as(marks[3], eightBit));

            // A-2 closes the gap as A-1
            ASSERT_TRUE(MDT::EraseAMark(folder.path(), Job, QStringLiteral("A-1"), {}, eightBit));
            TBeamDetails renamed = marks[2];
            renamed.BM_Mark = QStringLiteral("A-1");
            EXPECT_EQ(folder.read(JobFile), MemberFileWriting::header(3) + as(marks[0], fileEightBit)
                                                + as(renamed, eightBit) + as(marks[3], eightBit));
            TBeamDetails back;
            ASSERT_TRUE(
                MDT::LoadMemberData(mct_Australia, folder.path(), Job, {}, true, QStringLiteral("A-1"), back));
            EXPECT_EQ(back.Description, marks[2].Description);
        }
    }
}
