#include "KelvraCompDataBase_member.h"

#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>

namespace {

struct List {
    KelvraDbList* handle = KelvraDbListCreate();
    ~List() { KelvraDbListFree(handle); }
    QList<QByteArray> items() const
    {
        QList<QByteArray> result;
        for (int i = 0; i < KelvraDbListCount(handle); ++i) {
            char* text = KelvraDbListGet(handle, i);
            result.append(QByteArray(text));
            KelvraDbFreeString(text);
        }
        return result;
    }
};

QByteArray taken(char* text)
{
    QByteArray result(text ? text : "");
    KelvraDbFreeString(text);
    return result;
}

// The member-file fixture of the model tests: B1, B1-1, F1 and the deleted OLD.
QByteArray memberFixture()
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/members.nbm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(KelvraCompDataBaseMember, MemberFileMaintenanceThroughTheExports)
{
    TestFolder folder;
    const std::string path = folder.path().toStdString();
    const QByteArray fixture = memberFixture();
    ASSERT_FALSE(fixture.isEmpty());
    folder.write(QStringLiteral("JOB.NBM"), fixture);

    bool rejected = true;
    EXPECT_TRUE(UpdateDataFile(path.c_str(), "JOB", &rejected));
    EXPECT_FALSE(rejected);
    List deleted;
    EXPECT_TRUE(GetAllDeletedMarks(path.c_str(), "JOB", deleted.handle));
    EXPECT_EQ(deleted.items(), QList<QByteArray>({"OLD"}));
    bool isDeleted = true;
    EXPECT_TRUE(MarkExists(path.c_str(), "JOB", "b1", &isDeleted, false));
    EXPECT_FALSE(isDeleted);
    EXPECT_EQ(GetNumReactFromfile("B1", 1, path.c_str(), "JOB"), 1);
    EXPECT_EQ(GetNumAxialFromfile("B1-1", path.c_str(), "JOB"), 1);

    EXPECT_FALSE(EraseAMark(path.c_str(), "JOB", "Q9", false, false));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.NBM")), fixture);
    MoveMarkPosInFile(path.c_str(), "JOB", "F1", 0);
    const QByteArray moved = folder.read(QStringLiteral("JOB.NBM"));
    EXPECT_EQ(moved.size(), fixture.size());
    EXPECT_NE(moved, fixture);
    EXPECT_TRUE(GetFrameExistsInFile(path.c_str(), "JOB"));
    List loads;
    GetAllMultiFrameDL(path.c_str(), "JOB", "D:\\other\\portal.txt", loads.handle);
    EXPECT_EQ(loads.items(), QList<QByteArray>({"Dead load", "Wind"}));
    EXPECT_EQ(taken(CheckHeadingForLabel("Dead (TO CO) x")), QByteArray("Dead (TO,CO)"));
}

TEST(KelvraCompDataBaseMember, ProfilesAndAncillaryMembersThroughTheExports)
{
    TestFolder folder;
    const std::string path = folder.path().toStdString();
    PutDeflectionProfileDeflectionLimit(path.c_str(), "Floors", 0.57, 15.0);
    EXPECT_EQ(GetDeflectionProfileDeflectionLimit(path.c_str(), "Floors", 0.571), 15.0);
    PutDeflectionProfileNotes(path.c_str(), "Floors", "for floors");
    EXPECT_EQ(taken(GetDeflectionProfileNotes(path.c_str(), "Floors")), QByteArray("for floors"));

    EXPECT_TRUE(SaveAncilMark(path.c_str(), "JOB", "A1", "90x45", "Stud\xe9", "", 2));
    char* size = nullptr;
    char* description = nullptr;
    char* drawing = nullptr;
    int heading = 0;
    ASSERT_TRUE(LoadAncilMark(path.c_str(), "JOB", "A1", &size, &description, &drawing, &heading));
    EXPECT_EQ(taken(size), QByteArray("90x45"));
    EXPECT_EQ(taken(description), QByteArray("Stud\xe9"));
    EXPECT_EQ(taken(drawing), QByteArray());
    EXPECT_EQ(heading, 2);
    // a mark not in the file hands back no strings
    char garbage[] = "x";
    size = description = drawing = garbage;
    EXPECT_FALSE(LoadAncilMark(path.c_str(), "JOB", "Q9", &size, &description, &drawing, &heading));
    EXPECT_EQ(size, nullptr);
    EXPECT_EQ(description, nullptr);
    EXPECT_EQ(drawing, nullptr);
    List marks;
    LoadAncilList(marks.handle, path.c_str(), "JOB");
    EXPECT_EQ(marks.items(), QList<QByteArray>({"A1"}));
    DeleteAncilFile(path.c_str(), "JOB");
    EXPECT_FALSE(folder.exists(QStringLiteral("JOB.ANC")));
}

TEST(KelvraCompDataBaseMember, ACallbackSetAndClearedLeavesQuestionsToTheirSafestAnswer)
{
    // a host that set its callback and cleared it again: nobody sees the
    // conversion or the delete question, so nothing is converted or deleted
    struct Host {
        static int answer(const KelvraPromptRequest*, void* seen)
        {
            ++*static_cast<int*>(seen);
            return 6; // Yes
        }
    };
    int seen = 0;
    KelvraDbSetPromptCallback(&Host::answer, &seen);
    KelvraDbSetPromptCallback(nullptr, nullptr);
    TestFolder folder;
    const std::string path = folder.path().toStdString();
    folder.write(QStringLiteral("JOB.NBM"), QByteArray());   // version 0
    folder.write(QStringLiteral("JOB.KJX"), "details");
    bool rejected = false;
    EXPECT_FALSE(UpdateDataFile(path.c_str(), "JOB", &rejected));
    EXPECT_TRUE(rejected);
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(folder.exists(QStringLiteral("JOB.NBM")));
    EXPECT_EQ(folder.read(QStringLiteral("JOB.KJX")), "details");
    EXPECT_FALSE(folder.exists(QStringLiteral("JOB_VER_0.NBM")));
}

TEST(KelvraCompDataBaseMember, TheLibraryConvertsOldMemberFilesFromItsStart)
{
    // the converters are put in place when the library is loaded: a
    // version-2 record file opens as version 32
    struct Host {
        static int answer(const KelvraPromptRequest*, void* seen)
        {
            ++*static_cast<int*>(seen);
            return 6; // Yes, convert
        }
    };
    QFile old(QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/fixtures/V2.NBM"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    TestFolder folder;
    const std::string path = folder.path().toStdString();
    folder.write(QStringLiteral("JOB.NBM"), old.readAll());
    int seen = 0;
    KelvraDbSetPromptCallback(&Host::answer, &seen);
    bool rejected = true;
    const bool converted = UpdateDataFile(path.c_str(), "JOB", &rejected);
    KelvraDbSetPromptCallback(nullptr, nullptr);
    EXPECT_TRUE(converted);
    EXPECT_FALSE(rejected);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(folder.read(QStringLiteral("JOB.NBM")).startsWith(QByteArray("\x02\x20\x02\x03", 4)));
    EXPECT_TRUE(folder.exists(QStringLiteral("JOB_VER_2.NBM")));
}

TEST(KelvraCompDataBaseMember, TheLibraryConvertsTheLastOldVersions)
{
    // files of versions 27 and 31 open as version 32; the deleted fifth
    // mark is listed by the export of deleted marks
    struct Host {
        static int answer(const KelvraPromptRequest*, void* seen)
        {
            ++*static_cast<int*>(seen);
            return 6; // Yes, convert
        }
    };
    for (int version : {27, 31}) {
        SCOPED_TRACE(version);
        QFile old(QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/fixtures/V%1.NBM").arg(version));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray bytes = old.readAll();
        TestFolder folder;
        const std::string path = folder.path().toStdString();
        folder.write(QStringLiteral("JOB.NBM"), bytes);
        int seen = 0;
        KelvraDbSetPromptCallback(&Host::answer, &seen);
        bool rejected = true;
        const bool converted = UpdateDataFile(path.c_str(), "JOB", &rejected);
        List deleted;
        const bool listed = GetAllDeletedMarks(path.c_str(), "JOB", deleted.handle);
        KelvraDbSetPromptCallback(nullptr, nullptr);
        EXPECT_TRUE(converted);
        EXPECT_FALSE(rejected);
        EXPECT_EQ(seen, 1);
        EXPECT_TRUE(folder.read(QStringLiteral("JOB.NBM")).startsWith(QByteArray("\x02\x20\x02\x05", 4)));
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.NBM").arg(version)), bytes);
        EXPECT_TRUE(listed);
        EXPECT_EQ(deleted.items(), QList<QByteArray>({QStringLiteral("M5V%1-ABCDEFGHI").arg(version).toLatin1()}));
    }
}
