/*
 * Checks the launcher's non-visual rules by calling the classes behind its windows directly, with
 * files in a temporary folder for each test. Files the program writes are read back by a small
 * Python script as well as by the program's own readers, so an error shared by writer and reader
 * still shows. The user list tests go through the settings object: a TUserList is loaded from it,
 * edited, and applied back. The last test runs two guards against each other on two threads, so
 * the order of its steps matters.
 */
#include "dialogs/InstallationValues.h"
#include "dialogs/SuiteProgramLink.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "launcher/LumoraSelectUserRules.h"
#include "launcher/MenuMainRules.h"
#include "launcher/MenusystemDataClass.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include "testsupport/TestFolder.h"

#include <QDir>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace MenusystemDataClass;

namespace {

// Runs a small Python program with the folder as its argument and gives
// what it printed.
QString python(const QString& Program, const QString& Argument)
{
    // Failures come back as text starting with "failed: ", so the comparison in the calling test
    // fails and shows Python's own error output. This covers a Python that cannot be started, one
    // still running after 30 seconds and a non-zero exit code.
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), Program, Argument});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Prints the file length, the four integers and the rest as hex. The file name is added straight
// to the argument, so the folder path must end in a separator. With exactly 16 bytes the hex part
// is empty and leaves a trailing space, which the trimming in python() removes.
const QString UnpackMenuSys = QStringLiteral(
    "import struct,sys\n"
    "b=open(sys.argv[1]+'Menu.sys','rb').read()\n"
    "print(len(b), *struct.unpack('<4i', b[:16]), b[16:].hex())\n");

// Builds the 16 bytes by hand, in the order of the file: both X values, then both Y values. The
// bytes are little-endian whatever the host's byte order, so the tests do not lean on the code
// they check. The first 8 bytes of record(5, 6, 7, 8) hold just 5 and 6.
QByteArray record(qint32 x1, qint32 x2, qint32 y1, qint32 y2)
{
    QByteArray bytes(16, '\0');
    const qint32 values[] = {x1, x2, y1, y2};
    for (int k = 0; k < 4; ++k)
        qToLittleEndian<qint32>(values[k], bytes.data() + 4 * k);
    return bytes;
}

} // namespace

// The values are picked to show a wrong field size: 70000 does not fit in 16 bits, and -300 needs
// the sign kept. Toolbar positions count from 1; a put at 3 changes nothing in the file and a get
// at 0 gives 0.
TEST(TMenuSystemData, SavedRecordIsFourLittleEndianIntegersXXYY)
{
    TestFolder folder;
    TMenuSystemData settings;
    settings.PutToolbarPosX(1, 11);
    settings.PutToolbarPosX(2, -300);
    settings.PutToolbarPosY(1, 70000);
    settings.PutToolbarPosY(2, 4);
    settings.PutToolbarPosX(3, 99);   // no third toolbar
    ASSERT_TRUE(settings.Save(folder.path()));
    EXPECT_EQ(python(UnpackMenuSys, folder.path()), QStringLiteral("16 11 -300 70000 4"));

    TMenuSystemData again;
    again.Load(folder.path());
    EXPECT_EQ(again.GetToolbarPosX(1), 11);
    EXPECT_EQ(again.GetToolbarPosX(2), -300);
    EXPECT_EQ(again.GetToolbarPosY(1), 70000);
    EXPECT_EQ(again.GetToolbarPosY(2), 4);
    EXPECT_EQ(again.GetToolbarPosX(0), 0);
}

TEST(TMenuSystemData, ShortLongAndMissingFiles)
{
    TestFolder folder;
    TMenuSystemData settings;
    // missing: all zero, and the save creates it
    settings.Load(folder.path());
    EXPECT_EQ(settings.SystemData.ToolbarPos, (std::array<qint32, 4>{0, 0, 0, 0}));

    // 8 bytes set only the two X positions
    folder.write(MenuFileName, record(5, 6, 7, 8).left(8));
    // This value is in memory only. The zero expected below shows that Load clears what a short
    // file does not cover, instead of leaving the earlier value.
    settings.PutToolbarPosY(1, 123);
    settings.Load(folder.path());
    EXPECT_EQ(settings.SystemData.ToolbarPos, (std::array<qint32, 4>{5, 6, 0, 0}));

    // a longer file keeps what follows the record
    folder.write(MenuFileName, record(1, 2, 3, 4) + QByteArray("\x01\x02\x03\x04", 4));
    settings.Load(folder.path());
    EXPECT_EQ(settings.SystemData.ToolbarPos, (std::array<qint32, 4>{1, 2, 3, 4}));
    // Only the last integer changes, so the saved file must still be 20 bytes long, with the four
    // extra bytes intact.
    settings.PutToolbarPosY(2, -1);
    ASSERT_TRUE(settings.Save(folder.path()));
    EXPECT_EQ(python(UnpackMenuSys, folder.path()), QStringLiteral("20 1 2 3 -1 01020304"));
}

TEST(TMenuSystemData, FailedSaveIsReportedAndLeavesTheFile)
{
    TestFolder folder;
    TMenuSystemData settings;
    settings.PutToolbarPosX(1, 9);
    // a folder where the file should be cannot be replaced
    ASSERT_TRUE(QDir(folder.path()).mkdir(MenuFileName));
    // A failed save is told by the return value, with the reason left as text in lastError().
    EXPECT_FALSE(settings.Save(folder.path()));
    EXPECT_FALSE(settings.lastError().isEmpty());
}

TEST(LauncherHotSpots, TableOfRowsProgramsAndTicks)
{
    // The row counts from 0 at the top of the window and differs from the place in the list: the
    // first spot registered, number 2, sits in row 1.
    struct Row {
        int number, row;
        const char* executable;
        int program, ticks;
    };
    // the registration order, each row's place and what it starts
    const Row expected[] = {
        {2, 1, "LUMORATAKEOFF.EXE", 1, 6},  {1, 0, "LUMORADESIGN.EXE", 2, 6},
        {3, 2, "LUMORABRACING.EXE", 5, 6},  {8, 5, "LUMORATIEDOWN.EXE", 6, 6},
        {4, 3, "LUMORASPANZA.EXE", 3, 3},   {5, 4, "LUMORACONNECTIONS.EXE", 4, 3},
        {6, 6, "", 0, 0},                   {7, 7, "", 0, 0},
    };
    const QList<MenuMain::THotSpot>& spots = MenuMain::HotSpots();
    // Stops the test on a wrong count, since the loop below indexes eight entries.
    ASSERT_EQ(spots.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const MenuMain::THotSpot& s = spots[i];
        EXPECT_EQ(s.Number, expected[i].number);
        // Rows start 30 apart and are 27 high, which leaves a gap of 3. Row 5 runs from 34 + 150 =
        // 184 to 211.
        const int top = 34 + 30 * expected[i].row;
        EXPECT_EQ(s.Rect, (TRect{287, top, 439, top + 27}));
        EXPECT_EQ(s.Executable, QLatin1String(expected[i].executable));
        EXPECT_EQ(s.ProgramNumber, expected[i].program);
        EXPECT_EQ(s.Ticks, expected[i].ticks);
    }
    // An unknown number gives a null pointer, which callers have to expect.
    EXPECT_EQ(MenuMain::HotSpotByNumber(9), nullptr);
}

TEST(LauncherHotSpots, CaptionPlaceAndFileLabel)
{
    // centred on the row's middle: top + 13 - half the label's height
    EXPECT_EQ(MenuMain::PlaceHotSpotLabel(18, 34), QPoint(292, 38));
    // Half of an odd height is rounded down: 64 + 13 - 9 = 68 for a label 19 high.
    EXPECT_EQ(MenuMain::PlaceHotSpotLabel(19, 64), QPoint(292, 68));
    EXPECT_EQ(MenuMain::PlaceHotSpotLabel(0, 244), QPoint(292, 257));
    EXPECT_EQ(MenuMain::FileLabelText(QStringLiteral("/home/ann/Jobs/"), QStringLiteral("House")),
              QStringLiteral("/home/ann/Jobs/House.TCT"));
    EXPECT_EQ(MenuMain::ShortFileLabelText(QStringLiteral("House")), QStringLiteral("/.../House.TCT"));
}

TEST(LauncherInstallation, ValuesFromInstallationIniWithDefaults)
{
    TestFolder folder;
    // With no file, the number falls back to 0 and the flag to false.
    TInstallationValues none = ReadInstallationValues(folder.path());
    EXPECT_EQ(none.VanrUserID, 0);
    EXPECT_FALSE(none.UseInVantreesOffice);
    folder.write(QStringLiteral("Installation.ini"), "[Installation]\r\nVanrUserID=7\r\nUseInVantreesOffice=1\r\n");
    const TInstallationValues set = ReadInstallationValues(folder.path());
    EXPECT_EQ(set.VanrUserID, 7);
    EXPECT_TRUE(set.UseInVantreesOffice);
    // A value that is not a number gives the same 0 as a missing key.
    folder.write(QStringLiteral("Installation.ini"), "[Installation]\nVanrUserID=x\n");
    EXPECT_EQ(ReadInstallationValues(folder.path()).VanrUserID, 0);
}

TEST(LauncherProgramLink, WrittenKeysKeepOthersAndDelete)
{
    TestFolder folder;
    folder.write(QStringLiteral("LumoraLink.Dta"), "[Other]\nKey=1\n");
    ASSERT_TRUE(SuiteProgramLink::WriteProgramLink(folder.path(), 4));
    EXPECT_EQ(python(QStringLiteral("import configparser,sys\n"
                                    "c=configparser.ConfigParser()\n"
                                    "c.read(sys.argv[1]+'LumoraLink.Dta')\n"
                                    "print(c['Program']['Number'], c['HostProgram']['Name'], c['Other']['Key'])\n"),
                     folder.path()),
              QStringLiteral("4 LUMORA.EXE 1"));
    // The takeoff's own startup code reads the link too, so both programs must agree on the
    // format. The display name keeps its quotation marks.
    const TakeoffStartup::TProgramLink link = TakeoffStartup::ReadProgramLink(folder.path());
    EXPECT_TRUE(link.LinkFileExists);
    EXPECT_EQ(link.DisplayName, QStringLiteral("\"LUMORA\""));
    SuiteProgramLink::DeleteProgramLink(folder.path());
    EXPECT_FALSE(SuiteProgramLink::LinkFileExists(folder.path()));
}

namespace {

// Names, signature files and registration numbers are three lists tied only by their position,
// counted from 1. Position 2 holds Bob, sig2.bmp and R2, so a value that ends up with the wrong
// user can be seen.
TLumoraSystemData threeUsers(const TestFolder& folder)
{
    TLumoraSystemData settings(folder.path(), nullptr);
    const char* names[] = {"Ann", "Bob", "Cy"};
    for (int pos = 1; pos <= 3; ++pos) {
        settings.PutUserInList(pos, QLatin1String(names[pos - 1]));
        settings.PutUserSignatureFileInList(pos, QStringLiteral("sig%1.bmp").arg(pos));
        settings.PutUserRegNoInList(pos, QStringLiteral("R%1").arg(pos));
    }
    return settings;
}

} // namespace

TEST(LauncherUserList, DeletingAUserTakesItsSignatureAndNumber)
{
    TestFolder folder;
    TLumoraSystemData settings = threeUsers(folder);
    LumoraSelectUserDlg::TUserList users;
    users.Load(settings);
    ASSERT_EQ(users.Count(), 3);
    // TUserList counts from 0 while the settings count from 1, so index 1 is position 2. Apply
    // must also blank position 3, which the shorter list no longer fills.
    users.Remove(1);   // Bob
    users.Apply(settings, 1);   // Cy, now second
    EXPECT_EQ(settings.GetUserFromList(1), QStringLiteral("Ann"));
    EXPECT_EQ(settings.GetUserFromList(2), QStringLiteral("Cy"));
    EXPECT_EQ(settings.GetUserFromList(3), QString());
    // Cy keeps Cy's signature and number; Bob's are gone with Bob
    EXPECT_EQ(settings.GetUserSignatureFileInList(2), QStringLiteral("sig3.bmp"));
    EXPECT_EQ(settings.GetUserRegNoInList(2), QStringLiteral("R3"));
    EXPECT_EQ(settings.GetUserSignatureFileInList(3), QString());
    EXPECT_EQ(settings.GetUserDetailsUserStr_(), QStringLiteral("Cy"));
    EXPECT_EQ(settings.GetCurrUserSignatureFile(), QStringLiteral("sig3.bmp"));
    EXPECT_EQ(settings.GetUserDetailsRegNo(), QStringLiteral("R3"));
}

TEST(LauncherUserList, SelectionAddingAndLongNames)
{
    TestFolder folder;
    TLumoraSystemData settings = threeUsers(folder);
    LumoraSelectUserDlg::TUserList users;
    users.Load(settings);
    // The name is matched without regard to case; an unknown name falls back to the first entry,
    // and an empty list gives -1.
    EXPECT_EQ(users.InitialSelection(QStringLiteral("bob")), 1);
    EXPECT_EQ(users.InitialSelection(QStringLiteral("Nobody")), 0);
    // A name of blanks alone is refused, but blanks around a real name are kept as typed.
    EXPECT_FALSE(users.Add(QStringLiteral("   ")));
    EXPECT_TRUE(users.Add(QStringLiteral("  Dee  ")));
    EXPECT_EQ(users.Entries().last().Name, QStringLiteral("  Dee  "));
    const QString longName = QStringLiteral("Alexandra Konstantinopoulou");
    // Four users are in the list by now, so six more fill it to the limit of ten. Equal names are
    // accepted.
    while (users.CanAdd())
        ASSERT_TRUE(users.Add(longName));
    EXPECT_EQ(users.Count(), 10);
    EXPECT_FALSE(users.Add(QStringLiteral("Eleventh")));
    // The list keeps all 27 characters, while the current user's name holds 20: "Alexandra
    // Konstantin".
    users.Apply(settings, 9);
    EXPECT_EQ(settings.GetUserFromList(10), longName);
    EXPECT_EQ(settings.GetUserDetailsUserStr_(), longName.left(20));
    // the name cut to 20 matches no entry at the next show
    LumoraSelectUserDlg::TUserList again;
    again.Load(settings);
    EXPECT_EQ(again.InitialSelection(settings.GetUserDetailsUserStr_()), 0);
    LumoraSelectUserDlg::TUserList empty;
    EXPECT_EQ(empty.InitialSelection(QString()), -1);
}

TEST(LauncherShippedData, SampleJobReadsAsSampleHouse)
{
    TestFolder folder;
    TLumoraSystemData settings(folder.path(), nullptr);
    TLumoraClientdata job;
    // The folder is joined at compile time, so LUMORA_SOURCE_DIR must be defined as a string
    // literal.
    const QString jobs = QStringLiteral(LUMORA_SOURCE_DIR "/data/Jobs/");
    ASSERT_TRUE(job.Load(jobs, QStringLiteral("Sample House"), folder.path(), settings, 0, false, false));
    EXPECT_EQ(job.GetJobName(), QStringLiteral("Sample House"));
    EXPECT_EQ(job.GetReference(), QStringLiteral("SAMPLE-1"));
}

TEST(LauncherGuard, AStartingLauncherWaitsForOneThatIsEnding)
{
    TestFolder folder;
    // Held by pointer so that the thread below can end this guard in the middle of the test.
    auto first = std::make_unique<TakeoffProgramGuard>(folder.path(), QStringLiteral("Lumora"));
    ASSERT_TRUE(first->tryAcquire());
    TakeoffProgramGuard second(folder.path(), QStringLiteral("Lumora"));
    // A wait of 0 answers at once. The lock also shuts out a second guard within the same process.
    EXPECT_FALSE(second.tryAcquire(0));
    // the takeoff's guard is another lock
    TakeoffProgramGuard takeoff(folder.path());
    EXPECT_TRUE(takeoff.tryAcquire());
    // the first ends a little later, while the second waits for it
    std::thread ending([&first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        first.reset();
    });
    // The 300 ms delay is far below the 5 second limit, which leaves room for a slow machine.
    // EXPECT is needed here: an ASSERT would leave the function with the thread not joined, and
    // destroying such a thread ends the whole program.
    EXPECT_TRUE(second.tryAcquire(5000));
    ending.join();
}
