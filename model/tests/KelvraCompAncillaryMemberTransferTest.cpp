#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/MemberFileMaintenance.h"

#include "AncillaryFixture.h"
#include "testsupport/TestFolder.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QDir>

#include <gtest/gtest.h>

namespace Ancil = KelvraCompAncillaryMemberTransfer;

namespace {

const QString Job = QStringLiteral("JOB");

QByteArray version1File()
{
    QByteArray bytes;
    TKXWriter writer(&bytes);
    writer.WriteInteger(1);
    writer.WriteInteger(2);
    for (const char* text : {"A1", "90x45", "Stud", "", "A2", "140x45", "Plate", "c:\\dwg\\a2.dxf"})
        writer.WriteString(QString::fromUtf8(text));
    writer.FlushBuffer();
    return bytes;
}

} // namespace

TEST(AncillaryMembers, IniFormIsConvertedOnFirstReading)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.ANC"), "[Marks]\r\nX1=190x45~first%^second\r\nX2=no tilde\r\n"
                                            "[Drawing Files]\r\nX1=c:\\dwg\\x1.dxf\r\n");
    QString size, description, drawing;
    int heading = -1;
    ASSERT_TRUE(Ancil::LoadAncilMark(folder.path(), Job, QStringLiteral("X1"), size, description, drawing, heading));
    EXPECT_EQ(size, QStringLiteral("190x45"));
    EXPECT_EQ(description, QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(drawing, QStringLiteral("c:\\dwg\\x1.dxf"));
    EXPECT_EQ(heading, 1);
    ASSERT_TRUE(Ancil::LoadAncilMark(folder.path(), Job, QStringLiteral("X2"), size, description, drawing, heading));
    EXPECT_EQ(size, QString());
    EXPECT_EQ(description, QStringLiteral("no tilde"));
    // the file is a version-2 stream now
    TKXReader reader(folder.read(QStringLiteral("JOB.ANC")));
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.ReadInteger(), 2);
}

TEST(AncillaryMembers, Version1IsUpgradedAndSavingKeepsPlaces)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.ANC"), version1File());
    QStringList marks;
    Ancil::LoadAncilList(marks, folder.path(), Job);
    EXPECT_EQ(marks, QStringList({"A1", "A2"}));
    ASSERT_TRUE(Ancil::SaveAncilMark(folder.path(), Job, QStringLiteral("A1"), QStringLiteral("90x35"),
                                     QStringLiteral("Stud"), QString(), 3));
    ASSERT_TRUE(Ancil::SaveAncilMark(folder.path(), Job, QStringLiteral("a1"), QStringLiteral("70x35"),
                                     QStringLiteral("other case"), QString(), 0));
    QList<Ancil::AncillaryMember> members;
    ASSERT_TRUE(Ancil::ReadAncillaryMembers(folder.path(), Job, members));
    ASSERT_EQ(members.size(), 3);
    EXPECT_EQ(members[0], (Ancil::AncillaryMember{"A1", "90x35", "Stud", "", 3}));
    EXPECT_EQ(members[1], (Ancil::AncillaryMember{"A2", "140x45", "Plate", "c:\\dwg\\a2.dxf", 1}));
    EXPECT_EQ(members[2].mark, QStringLiteral("a1"));

    QString size, description, drawing;
    int heading = 0;
    EXPECT_FALSE(Ancil::LoadAncilMark(folder.path(), Job, QString(), size, description, drawing, heading));
    bool deleted = true;
    EXPECT_TRUE(KelvraCompMemberDataTransfer::MarkExists(folder.path(), Job, QStringLiteral("A2"), deleted, true));
    EXPECT_FALSE(deleted);
}

TEST(AncillaryMembers, DamagedStreamIsNotRewritten)
{
    TestFolder folder;
    const QByteArray damaged = version1File().left(20);
    folder.write(QStringLiteral("JOB.ANC"), damaged);
    QStringList marks;
    Ancil::LoadAncilList(marks, folder.path(), Job);
    EXPECT_TRUE(marks.isEmpty());
    EXPECT_FALSE(Ancil::SaveAncilMark(folder.path(), Job, QStringLiteral("Z1"), QString(), QString(), QString(), 0));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.ANC")), damaged);
}

namespace {

// Reads the file as the job holds it and tries to add a member: a file not
// read whole is refused with a message naming it, and stays as it was.
void expectReadWholeOrKept(const QByteArray& input, const std::string& what)
{
    TestFolder folder;
    folder.write(QStringLiteral("JOB.ANC"), input);
    QList<Ancil::AncillaryMember> members;
    QString error;
    const Ancil::ReadState state = Ancil::ReadAncillaryFile(folder.path(), Job, members, &error);
    ASSERT_NE(state, Ancil::ReadState::Missing) << what;
    const bool saved =
        Ancil::SaveAncilMark(folder.path(), Job, QStringLiteral("Z9"), QString(), QString(), QString(), 0);
    if (state == Ancil::ReadState::Whole) {
        EXPECT_TRUE(saved) << what;
        return;
    }
    EXPECT_TRUE(members.isEmpty()) << what;
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("JOB.ANC"))))) << what;
    EXPECT_FALSE(saved) << what;
    EXPECT_EQ(folder.read(QStringLiteral("JOB.ANC")), input) << what;
}

} // namespace

TEST(AncillaryMembers, TheFixtureIsReadWholeAndEveryCutIsRefusedAndKept)
{
    const QByteArray whole = AncillaryFixture::threeMembers();
    ASSERT_FALSE(whole.isEmpty());
    TestFolder folder;
    folder.write(QStringLiteral("JOB.ANC"), whole);
    QList<Ancil::AncillaryMember> members;
    ASSERT_EQ(Ancil::ReadAncillaryFile(folder.path(), Job, members), Ancil::ReadState::Whole);
    EXPECT_EQ(members, (QList<Ancil::AncillaryMember>{
                           {"A1", "90x45", "Strut to ridge", "", 0},
                           {"A2", "2/140x45", "Lintel over door\r\nfixed with straps", "C:\\Jobs\\A2.dxf", 1},
                           {"L7", "120x35", "Ledger", "", 2}}));
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        TestFolder f;
        f.write(QStringLiteral("JOB.ANC"), whole.left(cut));
        QList<Ancil::AncillaryMember> read;
        EXPECT_EQ(Ancil::ReadAncillaryFile(f.path(), Job, read), Ancil::ReadState::Damaged) << cut;
    }
    // bytes after the last member are damage too
    expectReadWholeOrKept(whole + QByteArray("\x06\x02Q1", 4), "a fourth member begun");
}

TEST(AncillaryMembers, OnlyAFileStartingWithASectionIsTakenForTheIniForm)
{
    struct Case {
        QByteArray bytes;
        Ancil::ReadState state;
    };
    const QList<Case> cases{
        {"\r\n  [Marks]\r\nA1=90x45~Strut\r\n", Ancil::ReadState::Whole},
        {"Marks\r\nA1=90x45~Strut\r\n", Ancil::ReadState::Damaged},
        {"   \r\n", Ancil::ReadState::Damaged},
        {QByteArray("\xff\x02\x03", 3), Ancil::ReadState::Damaged},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        folder.write(QStringLiteral("JOB.ANC"), c.bytes);
        QList<Ancil::AncillaryMember> members;
        EXPECT_EQ(Ancil::ReadAncillaryFile(folder.path(), Job, members), c.state) << c.bytes.toStdString();
        if (c.state == Ancil::ReadState::Damaged) {
            EXPECT_EQ(folder.read(QStringLiteral("JOB.ANC")), c.bytes);
        } else {
            EXPECT_EQ(members, (QList<Ancil::AncillaryMember>{{"A1", "90x45", "Strut", "", 1}}));
        }
    }
}

TEST(AncillaryMembers, CutOrMutatedFilesAreReadWholeOrRefusedAndKept)
{
    const QList<QByteArray> inputs = AncillaryFixture::cutsAndMutations();
    for (qsizetype i = 0; i < inputs.size(); ++i)
        expectReadWholeOrKept(inputs[i], "input " + std::to_string(i));
}
