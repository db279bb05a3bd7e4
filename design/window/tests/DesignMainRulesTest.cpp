/*
 * Calls the design window's rules without a window: files are put in a test folder, a rule runs,
 * and its result, the view, the mark and the files left behind are compared. The snow and
 * connection waits are the involved part, because there a shell script plays the other program and
 * the rule is polled through waitFor until it reports an end. Answers travel in files, so the
 * order in which these are deleted, written and read is part of what is checked. The machine needs
 * /bin/sh and python3.
 */
#include "design/window/DesignConnectionSelector.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "design/window/DesignMainRules.h"

#include "dialogs/SuiteProgramStarter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace DesignMainRules;
using namespace DesignMainFunctionUnit;

namespace {

// The number and the host name sit in two different sections, with CRLF line ends.
// ReadDesignProgramLink finds the file by this name in the folder it is given.
void writeLink(const TestFolder& Folder, int Number, const QString& Host)
{
    Folder.write(QStringLiteral("LumoraLink.Dta"),
                 QStringLiteral("[Program]\r\nNumber=%1\r\n[HostProgram]\r\nName=%2\r\n").arg(Number).arg(Host).toLatin1());
}

// A stand-in program of the folder: a shell script run there.
void writeProgram(const TestFolder& Folder, const QString& Name, const QByteArray& Body)
{
    // Changing to the script's own folder first lets the bodies use bare names such as
    // BracketsLink.Dta, whatever working directory the program is started with.
    Folder.write(Name, "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + Body);
    // The script is started as a program of its own, not handed to a shell, so the owner needs the
    // execute right.
    QFile::setPermissions(Folder.file(Name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The status lines of the member now shown. The tests only ask whether there are any, as the sign
// that the mark has been designed.
QStringList lines(const DesignMainView& View) { return View.Current().MemberStatusBox.Lines; }

// Polls Done until it returns true or the limit is over. Done may have side effects: it is not
// called again once it has returned true, which matters for SnowTimerTick, whose next call would
// answer Idle instead of the ending it just reported.
bool waitFor(const std::function<bool()>& Done, int LimitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < LimitMs) {
        if (Done())
            return true;
        // Events are handled between two polls so that anything queued on this thread can proceed
        // while the other program runs.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // One last look after the limit, since the condition may have come true during the final
    // sleep.
    return Done();
}

// Section "Program" of a file as Python's configparser reads it, one
// "key=value" per line in file order.
QString configparserKeys(const QString& File)
{
    // Interpolation is off so that a percent sign in a path is plain text, and optionxform=str
    // keeps the case of the keys. The pairs come back joined by semicolons. configparser skips a
    // file it cannot open, so a missing request shows up as the traceback of c['Program'], because
    // the error output is added to the result.
    QProcess process;
    process.start(QStringLiteral("python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import configparser,sys\n"
                                  "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\n"
                                  "c.read(sys.argv[1])\n"
                                  "print(';'.join(k+'='+v for k,v in c['Program'].items()))\n"),
                   File});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed()
        + QString::fromUtf8(process.readAllStandardError()).trimmed();
}

// A job in a fresh program folder, with the mark J1 whose reactions are
// set: start support (1) and end support (2) over the load cases.
struct SelectorJob {
    // Has to stay the first member: members are built in the order of declaration, and system
    // takes the folder's path in its initializer.
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    TDesignData mark;
    TKelvracompData model;
    DesignMainView view;
    ConnectionSelectorWait wait;
    SelectorJob()
    {
        // The path is joined without a separator, so folder.path() has to end in one. Both parts
        // return in the request as LastFilePath and LastFileName.
        system.PutLastFileName(folder.path() + QStringLiteral("Jobs/"), QStringLiteral("House"));
        mark.PutMark(QStringLiteral("J1"));
        mark.PutSpanString(QStringLiteral("3600"));
        // Arguments are support, load case and value. The largest value of all four is 6.75 and
        // the smallest -1.25, and they lie on different supports, so a request that looked at one
        // support alone would show it.
        mark.PutReaction(1, 1, 4.5);
        mark.PutReaction(1, 2, -1.25);
        mark.PutReaction(2, 1, 6.75);
        mark.PutReaction(2, 3, -0.5);
        // The record is copied, changed and put back, so its other fields keep their values. "OLD"
        // is the name that has to survive when the selector gives no answer.
        TDesignRecord R = mark.GetDesignDataRecord();
        R.BracketName = QStringLiteral("OLD");
        mark.PutDesignDataRecord(R);
        // two members of 45 mm solid timber
        view.TimberPanelVisible = true;
        view.VanrSolidPanelVisible = true;
        view.VanrWidthEdit.text = QStringLiteral("45");
        // With the width of 45 this makes a total width of 2 x 45 = 90 in the request.
        view.Current().VanrNumberOfEdit = 2;
    }
    // Both calls share the member wait, so run has to come before back. True means that the
    // selector was started.
    bool run() { return RunConnectionSelector(mark, system, folder.path(), client, view, wait); }
    // Polled until it returns true. That means the wait is over, with an answer or without one;
    // the mark tells which.
    bool back() { return ConnectionSelectorReturn(wait, mark, model, folder.path(), system, client, view); }
};

} // namespace

TEST(DesignProgramLink, ChecksAndTheProgramStartedAtClose)
{
    struct Case {
        bool launcher;
        int number;   // -1: no link file
        const char* host;
        const char* message;
        const char* next;
    };
    // A file named Lumora in the folder counts as the launcher. Under it, number 2 passes without
    // a message and leads back to a known host, number 1 leads to the takeoff program, and 0 and 3
    // are refused with the host's name in capitals and without its extension. An unknown host such
    // as OTHER.EXE starts nothing, and without the launcher the link file has no effect on either
    // text.
    const Case cases[] = {
        {true, -1, "", "This program must be run from the  program.", ""},
        {true, 3, "lumora.exe", "\"LUMORA\" is already running.", ""},
        {true, 0, "VELTRUM.EXE", "\"VELTRUM\" is already running.", ""},
        {true, 1, "LUMORA.EXE", "", "LUMORATAKEOFF.EXE"},
        {true, 2, "LUMORA.EXE", "", "LUMORA.EXE"},
        {true, 2, "Veltrum.exe", "", "VELTRUM.EXE"},
        {true, 2, "OTHER.EXE", "", ""},
        {false, 2, "LUMORA.EXE", "", ""},
        {false, -1, "", "", ""},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        if (c.launcher)
            folder.write(QStringLiteral("Lumora"), "#!/bin/sh\n");
        if (c.number >= 0)
            writeLink(folder, c.number, QString::fromLatin1(c.host));
        const TDesignProgramLink link = ReadDesignProgramLink(folder.path());
        SCOPED_TRACE(std::to_string(c.number) + c.host);
        EXPECT_EQ(link.UnderLauncher, c.launcher);
        EXPECT_EQ(LinkCheckMessage(link), QString::fromLatin1(c.message));
        EXPECT_EQ(ProgramToStartAtClose(link), QString::fromLatin1(c.next));
        // The two flags are compared only where a launcher and a link file were both there; their
        // values in the other cases are left open.
        if (c.launcher && c.number >= 0) {
            EXPECT_EQ(link.LinkNumberNotDesign, c.number != 2);
            EXPECT_EQ(link.StartedFromTakeoff, c.number == 1);
        }
    }
}

TEST(DesignProgramLink, ReferenceFilesInOrderWithTheHostsName)
{
    TestFolder folder;
    const QStringList files = {"ZODURUDIV.IVA", "ZODODORE.NBM",        "ZODODORENZ.NBM",    "ZODODORE.DLD",
                               "ZODODORENZ.DLD", "VANR TIMBER LIST.SYS", "VANRMODELLIST.SYS", "VANRMODELLISTNZ.SYS"};
    // One message for each file above, at the same index. The files with NZ in their names are
    // reported under the name without it: with ZODODORENZ.NBM missing, the text names
    // ZODODORE.NBM.
    const QStringList expected = {
        "Timber size database file not found.\nRe-install \"LUMORA\".",
        "File not found : ZODODORE.NBM\nRe-install \"LUMORA\".",
        "File not found : ZODODORE.NBM\nRe-install \"LUMORA\".",
        "File not found : ZODODORE.DLD\nRe-install \"LUMORA\".",
        "File not found : ZODODORE.DLD\nRe-install \"LUMORA\".",
        "File not found : VANR TIMBER LIST.SYS\nRe-install \"LUMORA\".",
        "File not found : VANRMODELLIST.SYS\nRe-install \"LUMORA\".",
        "File not found : VANRMODELLIST.SYS\nRe-install \"LUMORA\".",
    };
    for (int k = 0; k < files.size(); ++k) {
        // Checked before file k is written, so files 0 to k-1 exist and k is the first one
        // missing. This fixes the order of the checks as well as their texts.
        EXPECT_EQ(ReferenceCheckMessage(folder.path(), QStringLiteral("\"LUMORA\"")), expected[k]);
        folder.write(files[k], "x");
    }
    EXPECT_EQ(ReferenceCheckMessage(folder.path(), QStringLiteral("\"LUMORA\"")), QString());
    QFile::remove(folder.file(QStringLiteral("VANR TIMBER LIST.SYS")));
    // standalone the name is empty: "Re-install " directly followed by "."
    EXPECT_EQ(ReferenceCheckMessage(folder.path(), QString()),
              QStringLiteral("File not found : VANR TIMBER LIST.SYS\nRe-install ."));
}

TEST(DesignMainLayout, WidthsSizesAndScrollBars)
{
    EXPECT_FALSE(UseWideLayout(1023));
    EXPECT_TRUE(UseWideLayout(1024));
    EXPECT_EQ(WindowSize(false), QSize(797, 578));
    EXPECT_EQ(WindowSize(true), QSize(1120, 765));
    // One side being too small is enough: 749 fails on the width alone and 433 on the height
    // alone, while 750 x 434 is the smallest size without scroll bars.
    EXPECT_TRUE(ScrollBarsShown(QSize(749, 600)));
    EXPECT_TRUE(ScrollBarsShown(QSize(800, 433)));
    EXPECT_FALSE(ScrollBarsShown(QSize(750, 434)));
    EXPECT_EQ(SaveQuestion(true), QStringLiteral("Do you wish to save changes?"));
    EXPECT_EQ(SaveQuestion(false), QStringLiteral("Do you wish to save the current member to the job?"));
}

TEST(SnowLoadWait, AnswersTakenDroppedAndAnEndedCalculator)
{
    struct Case {
        const char* name;
        const char* answer;   // nullptr: none
        const char* markNow;
        SnowTick tick;
        double load;
        bool changed;
    };
    // Blanks and line ends around a number are accepted. Zero, text and the value the load already
    // has leave 0.5 in place and the mark unchanged. The last case waits for J1 while J2 is open,
    // so its 2.5 must not reach the wrong mark.
    const Case cases[] = {
        {"a number", " 1.25 \r\n", "J1", SnowTick::Taken, 1.25, true},
        {"zero", "0\r\n", "J1", SnowTick::Unchanged, 0.5, false},
        {"text", "snow\r\n", "J1", SnowTick::Unchanged, 0.5, false},
        {"the load's own value", "0.5", "J1", SnowTick::Unchanged, 0.5, false},
        {"after a mark change", "2.5", "J2", SnowTick::Dropped, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        TLumoraSystemData system(folder.path(), nullptr);
        TLumoraClientdata client;
        TDesignData mark;
        TKelvracompData model;
        DesignMainView view;
        ScriptedPrompts prompts;
        mark.PutMark(QString::fromLatin1(c.markNow));
        mark.PutLoadValues(3, 0.5);
        // The wait is filled in by hand, as if the calculator had been asked for load 3 of mark
        // J1. No program runs here; the test writes the answer itself.
        SnowLoadWait wait{true, 3, QStringLiteral("J1"), 0, QString()};
        // Without an answer file the first tick has to leave the wait running.
        EXPECT_EQ(SnowTimerTick(wait, folder.path(), mark, model, system, client, view), SnowTick::Waiting);
        EXPECT_TRUE(wait.Running);
        folder.write(QStringLiteral("Nevasko.txt"), c.answer);
        EXPECT_EQ(SnowTimerTick(wait, folder.path(), mark, model, system, client, view), c.tick);
        EXPECT_FALSE(wait.Running);
        // The answer is deleted in every case, also when it was not used, so that it cannot be
        // taken for the answer to a later question.
        EXPECT_FALSE(folder.exists(QStringLiteral("Nevasko.txt")));
        EXPECT_EQ(mark.GetLoadValues(3), c.load);
        EXPECT_EQ(mark.GetDataChanged(), c.changed);
        if (c.changed) {
            // Loads count from 1 and rows from 0, so load 3 is row 2.
            EXPECT_EQ(view.Current().LoadRows[2].Value, c.load);
            EXPECT_FALSE(lines(view).isEmpty()) << "the mark was designed again";
        }
        // a late answer after the wait ended is never taken
        folder.write(QStringLiteral("Nevasko.txt"), "9");
        EXPECT_EQ(SnowTimerTick(wait, folder.path(), mark, model, system, client, view), SnowTick::Idle);
        EXPECT_EQ(mark.GetLoadValues(3), c.load);
    }
}

TEST(SnowLoadWait, ACalculatorThatEndsWithoutAnAnswerEndsTheWait)
{
    TestFolder folder;
    TLumoraSystemData system(folder.path(), nullptr);
    TLumoraClientdata client;
    TDesignData mark;
    TKelvracompData model;
    DesignMainView view;
    ScriptedPrompts prompts;
    mark.PutMark(QStringLiteral("J1"));
    // the region file is the calculator's to read; it answers nothing
    writeProgram(folder, QStringLiteral("Nevasko"), "cp Countrycode.txt seen.txt\nexit 0\n");
    // Left over from an earlier run. Were it still there after the start, the first tick would
    // take 7 as the load.
    folder.write(QStringLiteral("Nevasko.txt"), "7");
    SnowLoadWait wait{true, 1, QStringLiteral("J1"), 0, QString()};
    ASSERT_TRUE(SuiteProgramHandOverRoutines::StartSnowCalculator(folder.path(), mct_Australia, 3, &wait.ProcessId));
    EXPECT_GT(wait.ProcessId, 0);
    EXPECT_FALSE(folder.exists(QStringLiteral("Nevasko.txt"))) << "an old answer is deleted at the start";
    SnowTick tick = SnowTick::Waiting;
    // The lambda keeps the tick because the wait is ended by the very call that reports it.
    ASSERT_TRUE(waitFor([&] { return (tick = SnowTimerTick(wait, folder.path(), mark, model, system, client, view))
                                  != SnowTick::Waiting; },
                        8000));
    EXPECT_EQ(tick, SnowTick::Ended);
    EXPECT_FALSE(wait.Running);
    // The calculator finds its region in Countrycode.txt: 1 for Australia followed by state 3
    // gives "13".
    EXPECT_EQ(folder.read(QStringLiteral("seen.txt")).trimmed(), QByteArray("13"));
    EXPECT_EQ(mark.GetLoadValues(1), 0.0);
    EXPECT_TRUE(prompts.texts().isEmpty());

    // a missing calculator says so and starts no wait
    QFile::remove(folder.file(QStringLiteral("Nevasko")));
    // The file is gone, so the start has to fail and the message box is the only thing that tells
    // the user.
    EXPECT_FALSE(SuiteProgramHandOverRoutines::StartSnowCalculator(folder.path(), mct_Australia, 3, &wait.ProcessId));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Unable to locate Snow Load Calculator. Contact Vantree Timber.")});
}

TEST(ConnectionSelector, TheRequestKeysInOrderAndTheBracketTakenBack)
{
    SelectorJob job;
    ScriptedPrompts prompts;
    // an older request's other keys stay; an old answer goes before the start
    job.folder.write(QStringLiteral("BracketsLink.Dta"), "[Program]\r\nKeep=yes\r\nReactUp=9\r\n");
    job.folder.write(QStringLiteral("SelectedConnect.dta"), "[1]\r\n1=STALE\r\n2=4\r\n");
    // The script notes whether the old answer was still there, keeps a copy of the request, writes
    // its answer and removes the request last. By the time the request is gone, the answer is
    // therefore complete.
    writeProgram(job.folder, QStringLiteral("LumoraConnections"),
                 "test -f SelectedConnect.dta && echo stale > stale.txt\n"
                 "cp BracketsLink.Dta seen.txt\n"
                 "printf '[1]\\r\\n1=HB 90\\r\\n2=3\\r\\n' > SelectedConnect.dta\n"
                 "rm -f BracketsLink.Dta\n");
    ASSERT_TRUE(job.run());
    // The window stays disabled while the selector runs, so the mark cannot be edited under it.
    EXPECT_FALSE(job.view.WindowEnabled);
    EXPECT_TRUE(job.view.RunningConnection);
    ASSERT_TRUE(waitFor([&] { return job.back(); }, 8000));
    EXPECT_TRUE(job.view.WindowEnabled);
    EXPECT_FALSE(job.view.RunningConnection);
    EXPECT_FALSE(job.folder.exists(QStringLiteral("stale.txt")));
    // Keys that were already in the file keep their place: Keep stays in front and ReactUp changes
    // from 9 to -1.25 where it stood. The others are appended in the order in which they are
    // written.
    EXPECT_EQ(configparserKeys(job.folder.file(QStringLiteral("seen.txt"))),
              QStringLiteral("Keep=yes;ReactUp=-1.25;Design=1;ReactDown=6.75;TimberDepth=0;TimberWidth=90;"
                             "LastFilePath=%1Jobs/;LastFileName=House")
                  .arg(job.folder.path()));
    // Key 1 of the answer is the bracket's name and key 2 its connection option, here 3 and not
    // the 4 of the old answer.
    EXPECT_EQ(job.mark.GetDesignDataRecord().BracketName, QStringLiteral("HB 90"));
    EXPECT_EQ(job.mark.GetDesignDataRecord().BracketConnectionOption, 3);
    EXPECT_TRUE(job.mark.GetDataChanged());
    EXPECT_FALSE(lines(job.view).isEmpty()) << "the mark was designed with its bracket";
    EXPECT_FALSE(job.folder.exists(QStringLiteral("SelectedConnect.dta")));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(ConnectionSelector, PanelsGiveTheSizesOfTheRequest)
{
    struct Case {
        const char* name;
        bool timberPanel, solid, iBeam;
        int number;
        const char* width;
        int depth, totalWidth, numberOf;
    };
    // no I-beam code of the data base is in the empty folder: its sizes are 0
    const Case cases[] = {
        {"two of 45 solid", true, true, false, 2, "45", 0, 90, 2},
        {"three of 35 solid", true, true, false, 3, "35", 0, 105, 3},
        {"no panel shown", false, true, false, 4, "45", 200, 45, 1},
        {"I-joist panel", true, false, true, 2, "45", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectorJob job;
        job.view.TimberPanelVisible = c.timberPanel;
        job.view.VanrSolidPanelVisible = c.solid;
        job.view.Current().VanrIBeamPanelVisible = c.iBeam;
        // The two panels have number fields of their own; both get the count, so each case holds
        // for whichever field is read.
        job.view.Current().VanrNumberOfEdit = c.number;
        job.view.VanrNumOfIBeamEdit = c.number;
        job.view.VanrWidthEdit.text = QString::fromLatin1(c.width);
        // With no timber panel the sizes are those of a single piece, 200 deep and 45 wide,
        // although the number field says 4. For the I-joist the number 2 is still reported, but
        // the width is 2 x 0 = 0.
        EXPECT_EQ(GetBracketTimberDepth(job.view, job.folder.path(), job.client), c.depth);
        EXPECT_EQ(GetBracketTimberWidth(job.view, job.folder.path(), job.client), c.totalWidth);
        EXPECT_EQ(GetBracketNumberOf(job.view), c.numberOf);
        // and so the selector reads them
        ScriptedPrompts prompts;
        writeProgram(job.folder, QStringLiteral("LumoraConnections"),
                     "cp BracketsLink.Dta seen.txt\nrm -f BracketsLink.Dta\n");
        ASSERT_TRUE(job.run());
        ASSERT_TRUE(waitFor([&] { return job.back(); }, 8000));
        // The semicolons on both sides make the values match whole, so that a width of 900 would
        // not pass for 90.
        EXPECT_TRUE(configparserKeys(job.folder.file(QStringLiteral("seen.txt")))
                        .contains(QStringLiteral(";TimberDepth=%1;TimberWidth=%2;").arg(c.depth).arg(c.totalWidth)));
    }
}

TEST(ConnectionSelector, AStartOverhangCountsOnlyTheEnd)
{
    SelectorJob job;
    ScriptedPrompts prompts;
    // A negative first length is an overhang at the start. The start support's 4.5 and -1.25 must
    // then be left out, which ReactUp shows: it becomes -0.5. ReactDown is 6.75 with or without
    // the start.
    job.mark.PutSpanString(QStringLiteral("-600 3600"));
    writeProgram(job.folder, QStringLiteral("LumoraConnections"), "cp BracketsLink.Dta seen.txt\nrm -f BracketsLink.Dta\n");
    ASSERT_TRUE(job.run());
    ASSERT_TRUE(waitFor([&] { return job.back(); }, 8000));
    const QString keys = configparserKeys(job.folder.file(QStringLiteral("seen.txt")));
    // the end is support 2 of the one span after the overhang
    EXPECT_TRUE(keys.startsWith(QStringLiteral("Design=1;ReactUp=-0.5;ReactDown=6.75;"))) << keys.toStdString();
    EXPECT_EQ(job.mark.GetDesignDataRecord().BracketName, QStringLiteral("OLD")) << "no answer: bracket kept";
}

TEST(ConnectionSelector, ASelectorThatEndsOrCannotStart)
{
    SelectorJob job;
    ScriptedPrompts prompts;
    // ended (crashed) leaving its request and even a half answer behind
    writeProgram(job.folder, QStringLiteral("LumoraConnections"),
                 "printf '[1]\\r\\n1=HALF\\r\\n' > SelectedConnect.dta\nkill -9 $$\n");
    // The script kills itself with the request still in place, so the end can only be noticed from
    // the process. The half answer must be thrown away, not read as a bracket named HALF.
    ASSERT_TRUE(job.run());
    ASSERT_TRUE(waitFor([&] { return job.back(); }, 8000));
    EXPECT_TRUE(job.view.WindowEnabled);
    EXPECT_FALSE(job.view.RunningConnection);
    EXPECT_FALSE(job.folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_FALSE(job.folder.exists(QStringLiteral("SelectedConnect.dta")));
    EXPECT_EQ(job.mark.GetDesignDataRecord().BracketName, QStringLiteral("OLD"));
    // Nothing was taken over, so the user must not be asked to save the mark.
    EXPECT_FALSE(job.mark.GetDataChanged());
    EXPECT_TRUE(prompts.texts().isEmpty());

    // missing: the starter's message, no request left, the window usable
    QFile::remove(job.folder.file(QStringLiteral("LumoraConnections")));
    // A failed start has to undo what was prepared for it: nobody will poll the wait, so a window
    // left disabled would stay so.
    EXPECT_FALSE(job.run());
    EXPECT_TRUE(job.view.WindowEnabled);
    EXPECT_FALSE(job.view.RunningConnection);
    EXPECT_FALSE(job.folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_EQ(prompts.texts(), QStringList{SuiteProgramStarter::MissingProgramMessage(QStringLiteral("LUMORACONNECTIONS.EXE"))});
}
