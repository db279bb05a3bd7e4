/*
 * Checks the conversion of the older member files, record versions 1 to 6 and the oldest form with
 * its side files, to version 32. Fixtures are laid out in a test folder under the job name,
 * converted directly or through the dispatcher, and the new file is read back and compared with
 * the expected members. If the version 1 count fails, the dispatcher passes the file on to the
 * oldest form. The last test has a Free Pascal program read the new header.
 */
#include "ConversionFixtures.h"

#include "core/controls/PromptHandler.h"
#include "engine/convert/MemberFileConversion.h"
#include "engine/convert/MemberFileConverters.h"
#include "engine/convert/OldestMemberFiles.h"
#include "engine/convert/RecordFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

#include <gtest/gtest.h>

using namespace ConversionFixtures;

namespace {

const QString Job = QStringLiteral("JOB");

// Copies the five fixtures under the job name, so OLD.NLX becomes JOB.NLX. The converter gets only
// the folder and the job name and finds the side files by extension.
void layOldestSet(const TestFolder& folder)
{
    for (const char* extension : {".NBM", ".NTS", ".NLX", ".NLY", ".VAR"})
        folder.write(Job + QLatin1String(extension), fixture(QStringLiteral("OLD") + QLatin1String(extension)));
}

} // namespace

TEST(MemberFileFixtures, EveryRecordVersionConvertsThroughTheDispatcher)
{
    MemberFileConverters::InstallMemberFileConverters();
    for (int v = 1; v <= 6; ++v) {
        SCOPED_TRACE(v);
        TestFolder folder;
        const QByteArray old = fixture(QStringLiteral("V%1.NBM").arg(v));
        // These files consist of records of a fixed size and each fixture has three. The size
        // table counts from 0, so version 1 uses entry 0: 3 * 6752 = 20256 bytes.
        ASSERT_EQ(old.size(), 3 * RecordFileVersions::RecordSize[static_cast<std::size_t>(v - 1)]);
        folder.write(Job + QStringLiteral(".NBM"), old);
        folder.write(Job + QStringLiteral(".KJX"), "header");
        ScriptedPrompts prompts({mrYes});
        // Starts as true, so the check for false shows that the call has set it.
        bool refused = true;
        ASSERT_TRUE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_FALSE(refused);
        EXPECT_EQ(prompts.asked().size(), 1);   // the question to convert, nothing else
        // the backup holds the old files as they were
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.NBM").arg(v)), old);
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.KJX").arg(v)), "header");

        const V32File converted = readV32(folder.read(Job + QStringLiteral(".NBM")));
        ASSERT_TRUE(converted.whole);
        EXPECT_EQ(converted.version, 32);
        ASSERT_EQ(converted.count, 3);
        // The members must come out in the order of the old records. 'T' and 't' are different
        // members, so the case of the letter matters here.
        expectSameMember(converted.members[0], versionMember(v, 'T'));
        expectSameMember(converted.members[1], versionMember(v, 'S'));
        expectSameMember(converted.members[2], versionMember(v, 't'));
        // the work file stays after a successful conversion
        EXPECT_EQ(folder.read(QStringLiteral("Temp.duv")), folder.read(Job + QStringLiteral(".NBM")));
    }
}

TEST(MemberFileFixtures, TheOldestSetConvertsAndItsSideFilesGo)
{
    TestFolder folder;
    layOldestSet(folder);
    // Called directly, so no question is asked and no backup is made.
    ASSERT_TRUE(OldestMemberFiles::UpdateWin311(folder.path(), Job));
    const V32File converted = readV32(folder.read(Job + QStringLiteral(".NBM")));
    ASSERT_TRUE(converted.whole);
    EXPECT_EQ(converted.version, 32);
    ASSERT_EQ(converted.count, 2);   // records 5 and 6
    expectSameMember(converted.members[0], oldestMember(true));
    expectSameMember(converted.members[1], oldestMember(false));
    // One file is left: the four side files are gone, and no work file remains, unlike after the
    // record versions above.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.NBM"}));
}

TEST(MemberFileFixtures, EachSideFileIsLookedForUnderItsOwnName)
{
    // only the Y loads: they still arrive, and no X load is made up
    TestFolder folder;
    folder.write(Job + QStringLiteral(".NBM"), fixture(QStringLiteral("OLD.NBM")));
    folder.write(Job + QStringLiteral(".NLY"), fixture(QStringLiteral("OLD.NLY")));
    ASSERT_TRUE(OldestMemberFiles::UpdateWin311(folder.path(), Job));
    const V32File converted = readV32(folder.read(Job + QStringLiteral(".NBM")));
    ASSERT_EQ(converted.count, 2);
    const TBeamDetails& j1 = converted.members[0];
    // The second Y load is checked by its magnitude as well, so a right count with blank loads
    // would not pass.
    EXPECT_EQ(j1.LoadData.NumberOfLoadsY, 2);
    EXPECT_EQ(j1.LoadData.YLoadArray[2].LR_Magnitude, QStringLiteral("0.9"));
    // The count of X loads is 1 even without their file, but the load in that place is a default
    // one.
    EXPECT_EQ(j1.LoadData.NumberOfLoadsX, 1);
    EXPECT_TRUE(j1.LoadData.XLoadArray[1] == TBeamLoads());
    EXPECT_EQ(j1.LoadData.DefaultUdl1, QStringLiteral("YDL"));
    EXPECT_TRUE(j1.Note.isEmpty());
    EXPECT_EQ(j1.VariableArray.VarArray[1].Code, Zspare11);
    EXPECT_FALSE(folder.exists(Job + QStringLiteral(".NLY")));
}

TEST(MemberFileFixtures, ACountFailureOfARecordVersionHandsTheFileToTheOldestForm)
{
    MemberFileConverters::InstallMemberFileConverters();
    TestFolder folder;
    // its first bytes read as version 1, and its seven records of the oldest
    // form are no whole number of version-1 records: the version-1 count fails
    layOldestSet(folder);
    // Guards the premise of the test: if the fixture were a whole number of version 1 records, the
    // fallback would not be reached.
    ASSERT_NE(fixture(QStringLiteral("OLD.NBM")).size() % 6752, 0);
    ScriptedPrompts prompts({mrYes});
    bool refused = true;
    const bool converted = KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused);
    ASSERT_TRUE(converted);
    EXPECT_EQ(readV32(folder.read(Job + QStringLiteral(".NBM"))).count, 2);
    EXPECT_FALSE(folder.exists(Job + QStringLiteral(".NLX")));
    // the side files are gone from the job, but not from its backup
    for (const char* extension : {".NBM", ".NTS", ".NLX", ".NLY", ".VAR"})
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_1") + QLatin1String(extension)),
                  fixture(QStringLiteral("OLD") + QLatin1String(extension)))
            << extension;
}

TEST(MemberFileFixtures, FreePascalReadsTheConvertedHeader)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    // Without the compiler the test is skipped, not failed, so the other tests can run on a
    // machine that lacks it.
    if (fpc.isEmpty())
        GTEST_SKIP() << "fpc (Debian package fpc) is not installed: the Free Pascal reader cannot be built";
    TestFolder folder;
    folder.write(Job + QStringLiteral(".NBM"), fixture(QStringLiteral("V6.NBM")));
    ASSERT_TRUE(RecordFileVersions::UpDateVersion6(folder.path(), Job));
    const QByteArray bytes = folder.read(Job + QStringLiteral(".NBM"));
    // The header is two tagged one-byte integers: tag 2 with hex 20, which is 32, and tag 2 with
    // 3. The Pascal program has to print the same pair, "32 3".
    ASSERT_TRUE(bytes.startsWith(QByteArray("\x02\x20\x02\x03", 4)));

    QProcess compile;
    compile.setWorkingDirectory(folder.path());
    // The -FE option sends the compiled program to the test folder, from where it is started
    // below, and keeps the source folder free of it.
    compile.start(fpc, {QStringLiteral("-v0"), QStringLiteral("-FE") + folder.path(),
                        QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/ReadMemberHeader.pas")});
    ASSERT_TRUE(compile.waitForFinished(120000));
    ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardOutput().toStdString();
    QProcess read;
    read.start(folder.file(QStringLiteral("ReadMemberHeader")), {folder.file(Job + QStringLiteral(".NBM"))});
    ASSERT_TRUE(read.waitForFinished(30000));
    EXPECT_EQ(read.exitCode(), 0);
    // trimmed drops the line end after the two numbers.
    EXPECT_EQ(read.readAllStandardOutput().trimmed(), QByteArray("32 3"));
}
