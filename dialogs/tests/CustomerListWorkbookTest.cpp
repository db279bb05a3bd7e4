/*
 * Checks the reading and searching of customer workbooks and the timing of the update check.
 * Workbooks are made by a Python script, and damaged ones by cutting or patching the bytes of a
 * good one. The update tests put a recording starter in place of the real one and pass the day as
 * an argument, so no installer runs and the intervals do not depend on the clock. What one check
 * leaves for the next is the date kept in LumoraUpdate.INI in the program folder.
 */
#include "dialogs/CustomerListWorkbook.h"
#include "dialogs/LumoraVersion.h"
#include "dialogs/SuiteProgramStarter.h"

#include "core/files/TKXIniFile.h"
#include "testsupport/BuiltProgramFolder.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

namespace {

// Writes a workbook with python3-xlwt from the rows given as Python
// literals; false when the writer is not there.
bool writeWorkbook(const QString& File, const QString& Rows)
{
    // The rows become part of the script text, while the file name is passed as an argument and
    // needs no quoting. A None cell is not written at all, which is how the tests make a gap.
    const QString script = QStringLiteral("import sys, xlwt\n"
                                          "wb = xlwt.Workbook(); ws = wb.add_sheet('Customers')\n"
                                          "for r, row in enumerate(%1):\n"
                                          "    for c, v in enumerate(row):\n"
                                          "        if v is not None: ws.write(r, c, v)\n"
                                          "wb.save(sys.argv[1])\n")
                               .arg(Rows);
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, File});
    // The exit code is looked at only once the process has ended. A missing Python or xlwt gives
    // false either way.
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

} // namespace

TEST(CustomerListWorkbook, RowsUpToTheGapWithWholeNumbersAsWritten)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("Customers.XLS"));
    ASSERT_TRUE(writeWorkbook(file, QStringLiteral("[['Customer Number', 'Company Name', 'Address 1', 'Address 2'],"
                                                   " [1001, 'ACME HOMES', '1 Main St', 'Springvale'],"
                                                   " [1002.0, 'Best Build', 2.5, True],"
                                                   " ['C-3', 'Cee', False, 1],"
                                                   " [None, 'gap row', '', ''],"
                                                   " [1005, 'after the gap', '', '']]")))
        << "python3-xlwt is needed";
    QList<QStringList> rows;
    ASSERT_TRUE(CustomerListWorkbook::Read(file, rows));
    // The heading row is dropped, and reading stops at the row without a customer number, so 1005
    // is not reached. Numbers become text without a needless fraction, 1002.0 as 1002 but 2.5 as
    // 2.5, and True and False give empty cells.
    const QList<QStringList> expected = {
        {"1001", "ACME HOMES", "1 Main St", "Springvale"},
        {"1002", "Best Build", "2.5", ""},
        {"C-3", "Cee", "", "1"},
    };
    EXPECT_EQ(rows, expected);

    // Find: case ignored, from after the current cell, wrapping round
    int row = -1, column = 0;
    ASSERT_TRUE(CustomerListWorkbook::FindNext(rows, QStringLiteral("acme"), row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    // Starting after ACME HOMES, the search goes along the row first: "1 Main St" has no e, so
    // Springvale in column 3 is the next hit.
    ASSERT_TRUE(CustomerListWorkbook::FindNext(rows, QStringLiteral("e"), row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(0, 3));   // "Springvale"
    ASSERT_TRUE(CustomerListWorkbook::FindNext(rows, QStringLiteral("cee"), row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(2, 1));
    ASSERT_TRUE(CustomerListWorkbook::FindNext(rows, QStringLiteral("acme"), row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(0, 1)) << "wraps to the top";
    // The search goes full circle and tries the starting cell last, so a lone hit is found again
    // and not reported as missing.
    ASSERT_TRUE(CustomerListWorkbook::FindNext(rows, QStringLiteral("ACME"), row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(0, 1)) << "the only hit is the current cell itself";
    EXPECT_FALSE(CustomerListWorkbook::FindNext(rows, QStringLiteral("zzz"), row, column));
}

TEST(CustomerListWorkbook, AnEmptyFirstRowGivesNoRowsAndDamagedFilesAreRefused)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("Gap.XLS"));
    ASSERT_TRUE(writeWorkbook(file, QStringLiteral("[['Customer Number'], [None, 'x'], [1001, 'y']]")));
    QList<QStringList> rows;
    // A gap right below the heading is a valid workbook without customers: the read succeeds with
    // no rows, unlike the damaged files below.
    EXPECT_TRUE(CustomerListWorkbook::Read(file, rows));
    EXPECT_TRUE(rows.isEmpty());

    folder.write(QStringLiteral("Bad.XLS"), QByteArray("not a workbook at all", 21));
    EXPECT_FALSE(CustomerListWorkbook::Read(folder.file(QStringLiteral("Bad.XLS")), rows));
    EXPECT_TRUE(rows.isEmpty());
    // a workbook cut short
    QByteArray whole;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        whole = f.readAll();
    }
    // The cuts range from a short piece of the start to a file that lacks just its last ten bytes.
    for (int cut : {512, 1024, int(whole.size()) / 2, int(whole.size()) - 10}) {
        folder.write(QStringLiteral("Cut.XLS"), whole.left(cut));
        // Emptied before each read, so that any rows found afterwards come from this cut.
        rows.clear();
        CustomerListWorkbook::Read(folder.file(QStringLiteral("Cut.XLS")), rows);   // must not crash
        EXPECT_TRUE(rows.isEmpty());
    }
}

TEST(CustomerListWorkbook, RowRecordsOfAWrongLengthNeverCrashTheReader)
{
    // libfreexl itself crashes on one of these: the reader must survive
    // each and give the workbook as unreadable or as rows
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("Seed.XLS"));
    ASSERT_TRUE(writeWorkbook(file, QStringLiteral("[['Customer Number', 'Company Name', 'Address 1', 'Address 2']] +"
                                                   " [[1000 + i, 'Name %d' % i, True if i % 2 else 'a', 2.5]"
                                                   " for i in range(30)]")));
    QByteArray seed;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        seed = f.readAll();
    }
    // The length is given because the bytes end in a zero, which a plain C string would lose.
    const QByteArray row("\x08\x02\x10\x00", 4);   // a ROW record of its 16 bytes
    int mutated = 0;
    // Each pass damages one record in a new copy of the seed, so the records are tried one at a
    // time. Going on from at + 1 keeps the search from finding the same place again.
    for (qsizetype at = seed.indexOf(row); at >= 0; at = seed.indexOf(row, at + 1)) {
        QByteArray bytes = seed;
        // This is the low byte of the record's length: 0x10, or 16, becomes 0x21, or 33, so the
        // record claims 17 bytes more than it has.
        bytes[at + 2] = 0x21;
        folder.write(QStringLiteral("Row.XLS"), bytes);
        QList<QStringList> rows;
        if (CustomerListWorkbook::Read(folder.file(QStringLiteral("Row.XLS")), rows)) {
            // Thirty customers were written below the heading, so damage may lose rows but must
            // not add any.
            EXPECT_LE(rows.size(), 30);
        } else {
            EXPECT_TRUE(rows.isEmpty());
        }
        ++mutated;
    }
    // One record for the heading and one for each of the 30 customers. The count also proves that
    // the loop found records to damage.
    EXPECT_EQ(mutated, 31);
}

namespace {

// Takes the place of the program starter for as long as it lives and notes what would have been
// started. The former starter is put back on destruction, so several of these must be destroyed in
// the reverse order of their making.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() { previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(previous); }
    bool startDetached(const QString& Program, const QString&) override
    {
        started << Program;
        // Reports success, so the update check takes the installer as started.
        return true;
    }
    QStringList started;
    ProgramStarter* previous = nullptr;
};

// The script holds no commands, and nothing runs it while RecordingStarter is in place. The file
// is there to be found, with its owner's execute bit set.
void makeExecutable(const TestFolder& folder, const QString& name)
{
    folder.write(name, "#!/bin/sh\n");
    QFile::setPermissions(folder.file(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(UpdateCheck, RunsOncePerIntervalStartsTheInstallerOnceAndRecordsTheDay)
{
    TestFolder folder;
    makeExecutable(folder, QStringLiteral("Lumora_Full_VISTA7_Update"));
    makeExecutable(folder, QStringLiteral("Lumora_VevavUvuvuv_Update"));
    RecordingStarter starter;
    ScriptedPrompts prompts;
    const QDate day(2026, 3, 2);
    using LumoraUpdateCheck::TResult;
    // no date yet: the check runs
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 14, false, day), TResult::Started);
    ASSERT_EQ(starter.started, QStringList{folder.file(QStringLiteral("Lumora_Full_VISTA7_Update"))});
    EXPECT_EQ(LumoraUpdateCheck::LastCheckDate(folder.path()), day);
    EXPECT_TRUE(folder.read(QStringLiteral("LumoraUpdate.INI")).contains("Date=02/03/2026"));

    // Thirteen days is one short of the interval, so nothing is started and the recorded date
    // stays.
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 14, false, day.addDays(13)), TResult::NotDue);
    EXPECT_EQ(starter.started.size(), 1);
    // Asking for a check skips the interval but still records the day, so the next interval counts
    // from day 13.
    EXPECT_EQ(CheckForUpdates(folder.path(), true, 14, false, day.addDays(13)), TResult::Started) << "check now";
    EXPECT_EQ(LumoraUpdateCheck::LastCheckDate(folder.path()), day.addDays(13));
    // Day 27 is exactly 14 days after the check on day 13, so the check is due on the last day of
    // the interval and not the day after. The fourth argument now selects the other installer.
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 14, true, day.addDays(27)), TResult::Started);
    EXPECT_EQ(starter.started.last(), folder.file(QStringLiteral("Lumora_VevavUvuvuv_Update")));
    EXPECT_EQ(starter.started.size(), 3);
    EXPECT_TRUE(prompts.asked().isEmpty());

    // an unreadable date counts as none
    TKXIniFile ini(folder.file(QStringLiteral("LumoraUpdate.INI")));
    // There is no month 31, so this text cannot be read as a date, and the check must run as if
    // none had been recorded.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Last Check"), QStringLiteral("Date"), QStringLiteral("31/31/99")));
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 60, false, day), TResult::Started);
}

TEST(UpdateCheck, AMissingInstallerIsReportedOncePerInterval)
{
    TestFolder folder;
    RecordingStarter starter;
    ScriptedPrompts prompts;
    const QDate day(2026, 3, 2);
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 7, false, day), LumoraUpdateCheck::TResult::Missing);
    EXPECT_EQ(prompts.texts(), QStringList{LumoraUpdateCheck::MissingInstallerMessage});
    // Not due after six days although no installer was found: the failed look was recorded as a
    // check, which keeps the message from coming up at every start.
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 7, false, day.addDays(6)), LumoraUpdateCheck::TResult::NotDue);
    EXPECT_EQ(CheckForUpdates(folder.path(), false, 7, false, day.addDays(7)), LumoraUpdateCheck::TResult::Missing);
    EXPECT_EQ(prompts.asked().size(), 2);
    EXPECT_TRUE(starter.started.isEmpty());
}

// The build records the day it made the program folder as its last update
// check: the first start looks for no update program; a check due later,
// or asked for, still looks and says so when there is none.
TEST(UpdateCheck, AProgramFolderLaidOutByTheBuildWasCheckedTheDayItWasMade)
{
    TestFolder folder;
    ASSERT_TRUE(layOutAsTheBuild(folder.path()));
    const QDate made = QDate::currentDate();
    ASSERT_EQ(LumoraUpdateCheck::LastCheckDate(folder.path()), made);
    RecordingStarter starter;
    using LumoraUpdateCheck::TResult;
    {
        // Each block has its own prompts object, so the messages of the second are counted apart
        // from the silent first one.
        ScriptedPrompts prompts;
        for (bool design : {false, true})
            EXPECT_EQ(CheckForUpdates(folder.path(), false, 7, design, made), TResult::NotDue);
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    {
        ScriptedPrompts prompts;
        EXPECT_EQ(CheckForUpdates(folder.path(), false, 7, false, made.addDays(7)), TResult::Missing);
        // The check just before has recorded this same day, so only "check now" makes this one
        // look again.
        EXPECT_EQ(CheckForUpdates(folder.path(), true, 7, true, made.addDays(7)), TResult::Missing) << "check now";
        EXPECT_EQ(prompts.texts(), QStringList(2, LumoraUpdateCheck::MissingInstallerMessage));
    }
    EXPECT_TRUE(starter.started.isEmpty());
    // a later build keeps the check the folder has recorded since
    ASSERT_TRUE(layOutAsTheBuild(folder.path()));
    // The date lies seven days ahead of the real one, so a layout that wrote the current day again
    // would be noticed.
    EXPECT_EQ(LumoraUpdateCheck::LastCheckDate(folder.path()), made.addDays(7));
}

TEST(UpdateCheck, SystemPathsCreateTheJobsFolder)
{
    TestFolder folder;
    QString path;
    // No folder is passed in, yet the path must be that of the test folder, so the TestFolder
    // object has to exist before the call.
    GetSystemPaths(path);
    EXPECT_EQ(path, folder.path());
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Jobs"))).isDir());
    // The second call finds the Jobs folder already there and must leave it in place.
    GetSystemPaths(path);
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Jobs"))).isDir());
    // Version and release date are fixed figures in the program, so these two lines have to change
    // together with them.
    EXPECT_DOUBLE_EQ(GetLumoraVersionNumber(), 14.04);
    EXPECT_EQ(GetLumoraReleaseDate(), QStringLiteral("20/02/21"));
}
