/*
 * Checks that SuitePaths turns stored names, written with backslashes and in any letter case, into
 * the spelling found on a case-sensitive disk. The tests fill a TestFolder with real files and
 * compare the returned text; while it stands, that folder is also the one programFolder() returns.
 * Two tests change the folder between look-ups, to show when remembered names must be dropped and
 * when a ResolveScope must keep them. The last one feeds in names that would leave their folder
 * and expects a refusal with a reason.
 */
#include "core/files/SuitePaths.h"

#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

TEST(SuitePaths, ResolvesStoredNamesCaseInsensitivelyInsideTheFolder)
{
    TestFolder folder;
    folder.write("TIMBPROP.DTA", "x");
    folder.write("Cost Profiles/Standard/costs.dta", "y");

    struct Case { const char* stored; const char* expected; };
    // Names are matched part by part, not as a whole. In the last row "cost profiles" takes the
    // disk's spelling although "Other" below it does not exist; from there on the text is kept as
    // given. A separator at the end survives as a slash.
    const Case cases[] = {
        {"TimbProp.dta", "TIMBPROP.DTA"},
        {"COST PROFILES\\standard\\Costs.DTA", "Cost Profiles/Standard/costs.dta"},
        {"cost profiles\\Standard\\", "Cost Profiles/Standard/"},
        // names that do not exist yet keep the spelling the suite gives them
        {"Jobs\\New Job.TCT", "Jobs/New Job.TCT"},
        {"cost profiles\\Other\\a.dta", "Cost Profiles/Other/a.dta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(SuitePaths::programFile(c.stored), folder.path() + c.expected);
    }
}

TEST(SuitePaths, AbsoluteStoredPathIgnoresTheFolderAndExactNameWins)
{
    TestFolder folder;
    folder.write("a.txt", "lower");
    // Needs a file system that tells letter cases apart; on any other, this write would replace
    // a.txt and both look-ups below would lose their meaning.
    folder.write("A.txt", "upper");
    EXPECT_EQ(SuitePaths::resolve("/elsewhere", folder.path() + "A.txt"), folder.path() + "A.txt");
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "a.txt"), folder.path() + "a.txt");
    EXPECT_EQ(SuitePaths::fromStored("C:\\Jobs\\x.nbm"), QString("C:/Jobs/x.nbm"));
}

// The folder's modification time.
struct timespec modified(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

TEST(SuitePaths, FolderChangesAreSeenByTheNextLookUp)
{
    // a folder's entries may be kept between look-ups once it has been left
    // alone a moment; any entry added, removed or renamed is seen at once,
    // even when the folder's modification time is put back as it was
    TestFolder folder;
    folder.write("Sub/a.txt", "x");
    const QString sub = folder.path() + "Sub";
    QThread::msleep(200);
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "SUB/A.TXT"), sub + "/a.txt");
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "SUB/B.TXT"), sub + "/B.TXT");

    folder.write("Sub/b.txt", "y");
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "SUB/B.TXT"), sub + "/b.txt");
    QThread::msleep(200);
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "SUB/B.TXT"), sub + "/b.txt");

    // Renaming inside a folder moves its modification time, and utimensat puts the old one back,
    // so comparing that time alone would miss the change. The folder's status change time still
    // moves, since no call can set it to a chosen value.
    const struct timespec before = modified(sub);
    ASSERT_TRUE(QFile::rename(sub + "/a.txt", sub + "/c.txt"));
    const struct timespec times[2] = {before, before};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(sub).constData(), times, 0), 0);
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "SUB/A.TXT"), sub + "/A.TXT");
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "sub/C.TXT"), sub + "/c.txt");
}

// A folder given relative (or none at all) is the working folder's: names
// are matched in its letter case there, and changes are seen as in any
// other folder.
TEST(SuitePaths, RelativeFoldersAreMatchedFromTheWorkingFolder)
{
    TestFolder folder;
    folder.write("Sub/Data.TXT", "x");
    folder.write("Top.dta", "y");
    // The working folder belongs to the whole process, so it is put back at the end; later tests
    // would otherwise start in this test's folder.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QThread::msleep(200);
    // The second round repeats the same look-ups after the 200 ms of rest, when entries may come
    // from memory. Results stay relative in both rounds: no folder is put in front.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(SuitePaths::resolve("Sub", "DATA.txt"), QString("Sub/Data.TXT"));
        EXPECT_EQ(SuitePaths::resolve("", "TOP.DTA"), QString("Top.dta"));
        EXPECT_EQ(SuitePaths::resolve("", "sub\\data.txt"), QString("Sub/Data.TXT"));
        EXPECT_EQ(SuitePaths::resolve("", "none.dta"), QString("none.dta"));
    }
    folder.write("None.DTA", "z");
    EXPECT_EQ(SuitePaths::resolve("", "none.dta"), QString("None.DTA"));
    ASSERT_TRUE(QDir::setCurrent(saved));
}

// Inside a scope a name is found on disk once; the scope's end (the
// outermost one's) lets the next look-up see the folder as it is.
TEST(SuitePaths, AScopeKeepsTheNamesFoundUntilItEnds)
{
    TestFolder folder;
    folder.write("Costs.DTA", "x");
    {
        const SuitePaths::ResolveScope outer;
        // What is remembered is the name exactly as asked, with its answer, and a miss counts as
        // an answer too. So "COSTS.dta" and "new.dta" keep these results after the two changes on
        // disk below, while "costs.DTA" is a new question and sees the renamed file.
        EXPECT_EQ(SuitePaths::resolve(folder.path(), "COSTS.dta"), folder.path() + "Costs.DTA");
        EXPECT_EQ(SuitePaths::resolve(folder.path(), "new.dta"), folder.path() + "new.dta");
        folder.write("NEW.DTA", "y");
        ASSERT_TRUE(QFile::rename(folder.path() + "Costs.DTA", folder.path() + "COSTS.DTA"));
        {
            const SuitePaths::ResolveScope inner;
            EXPECT_EQ(SuitePaths::resolve(folder.path(), "new.dta"), folder.path() + "new.dta");
        }
        // the inner scope's end forgets nothing
        EXPECT_EQ(SuitePaths::resolve(folder.path(), "COSTS.dta"), folder.path() + "Costs.DTA");
        // other folders and other names are looked up as usual
        EXPECT_EQ(SuitePaths::resolve(folder.path(), "costs.DTA"), folder.path() + "COSTS.DTA");
    }
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "COSTS.dta"), folder.path() + "COSTS.DTA");
    EXPECT_EQ(SuitePaths::resolve(folder.path(), "new.dta"), folder.path() + "NEW.DTA");
}

TEST(SuitePaths, JobsFolderIsCreatedInTheProgramFolder)
{
    TestFolder folder;
    EXPECT_EQ(SuitePaths::programFolder(), folder.path());
    const QString jobs = SuitePaths::jobsFolder();
    EXPECT_EQ(jobs, folder.path() + "Jobs/");
    EXPECT_TRUE(QDir(jobs).exists());
}

TEST(SuitePaths, NamesFromFilesThatWouldLeaveTheirFolderAreRefused)
{
    TestFolder folder;
    folder.write("Cost Profiles/Standard.dta", "y");
    const QString inside = folder.path() + "Cost Profiles/";

    struct Case { const char* name; const char* refusedFor; };
    // A part made up of dots and blanks, such as "..." or ".. ", is refused like "..". Both kinds
    // of slash count, whichever system the name was written on.
    const Case hostile[] = {
        {"..\\..\\etc\\passwd", "leads out of the folder"},
        {"../Standard.dta", "leads out of the folder"},
        {"sub\\..\\..\\x.dta", "leads out of the folder"},
        {"..", "leads out of the folder"},
        {"...\\x.dta", "leads out of the folder"},
        {".. \\x.dta", "leads out of the folder"},
        {"/etc/passwd", "is an absolute path"},
        {"\\Windows\\win.ini", "is an absolute path"},
        {"\\\\server\\share\\costs.dta", "is an absolute path"},
        {"C:\\Kelvra\\costs.dta", "names a drive"},
        {"c:costs.dta", "names a drive"},
        {"Z:/x", "names a drive"},
        {"", "is empty"},
        {"   ", "is empty"},
    };
    for (const Case& c : hostile) {
        SCOPED_TRACE(c.name);
        // A marker value: a refusal must leave the caller's path as it was, so a caller cannot
        // pick up a half-built one.
        QString path = "untouched";
        QString error;
        EXPECT_FALSE(SuitePaths::resolveInside(inside, c.name, &path, &error));
        EXPECT_EQ(path, "untouched");
        EXPECT_TRUE(error.startsWith(QStringLiteral("The file name \"%1\" ").arg(c.name))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.refusedFor)) << error.toStdString();
    }

    struct Good { const char* name; QString expected; };
    // Two dots are harmless when other characters share the part, as in "..name.dta" and "a..b". A
    // single "." is kept in the result, and the name after it is still matched to the disk.
    const Good good[] = {
        {"STANDARD.DTA", inside + "Standard.dta"},
        {"Sub\\New.dta", inside + "Sub/New.dta"},
        {"..name.dta", inside + "..name.dta"},
        {"a..b\\c.dta", inside + "a..b/c.dta"},
        {".\\Standard.dta", inside + "./Standard.dta"},
    };
    for (const Good& g : good) {
        SCOPED_TRACE(g.name);
        QString path;
        EXPECT_TRUE(SuitePaths::resolveInside(inside, g.name, &path));
        EXPECT_EQ(path, g.expected);
    }
}
