/*
 * Drives the real connection selector window and its dialogs through Qt events and checks the
 * prompts, the files left in the program folder and the programs started. Selector builds a
 * temporary program folder, the tests write link files and marks into it, and start() then opens
 * the window on it. Replacements for the program starter and the job dialogs install themselves
 * globally and put the former ones back when destroyed, so they must be destroyed in reverse order
 * of creation. Dialog scripts have to be queued with whenModal before the click that opens the
 * dialog, because that click does not return until the dialog has closed.
 */
#include "programs/connections/ConnectionsMain.h"
#include "programs/connections/KodrelCodesPdf.h"
#include "programs/connections/TDefineScrewAndNailDlg.h"
#include "programs/connections/TKODRELCodesDlg.h"
#include "programs/connections/TNewConnectionDlg.h"
#include "programs/connections/TSelectedConnectionDlg.h"
#include "programs/connections/TViewAllConnectionsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/files/TKXIniFile.h"
#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TKodrelCodes.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"
#include "testsupport/WindowActions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QComboBox>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// Keeps the event loop turning for at least Ms milliseconds, even while the queue is empty, so
// that timers, posted events and repaints that come due in that time are handled before the test
// looks at the result.
void settle(int Ms = 50)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A printer system with no queues, no default and no device to open. It makes the tests
// independent of the printers set up on the machine that runs them.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Stands in for the system's program starter during its lifetime and notes what would have been
// started. The former starter is held unowned in m_previous and put back by the destructor, so two
// of these must end in reverse order of their creation.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    // Keeps the file name without its folder, so a launcher in a temporary folder is recorded as
    // plain "Lumora". Returning true makes the caller believe that the start succeeded.
    bool startDetached(const QString& Program, const QString&) override
    {
        started.append(QFileInfo(Program).fileName());
        return true;
    }
    // Unlike startDetached this keeps the full path, which the tests compare with the file they
    // expect to be opened.
    bool openDocument(const QString& File) override
    {
        documents.append(File);
        return true;
    }
    QStringList started;
    QStringList documents;

private:
    ProgramStarter* m_previous = nullptr;
};

// New jobs are made at once, as the client details make them on OK.
class ScriptedJobDialogs final : public TakeoffJobDialogs {
public:
    ScriptedJobDialogs() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    // Answers as if OK had been pressed. For a new job it records Jobs/ and JOB as the last file
    // and sets the job name, the same folder and job that designMark saves its marks under. The
    // count in shown tells a test whether the window asked at all.
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        ++shown;
        if (NewJob) {
            Context.SystemData->PutLastFileName(Context.SystemPath + QStringLiteral("Jobs/"), QStringLiteral("JOB"));
            Context.ClientData->PutJobName(QStringLiteral("JOB"));
        }
        return true;
    }
    bool Available() const override { return true; }
    int shown = 0;

private:
    TakeoffJobDialogs* m_previous = nullptr;
};

// Gives an empty string when python3 is not on the search path; the caller tests for that and
// skips.
QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The answer file as Python's configparser reads it: "name|option".
QString answerByConfigParser(const QString& File)
{
    // A section or key the parser cannot find ends the script with an exception, so standard
    // output stays empty and the comparison in the test fails. The trim takes off the newline that
    // print adds.
    QProcess p;
    p.start(python(), {QStringLiteral("-c"),
                       QStringLiteral("import configparser,sys\n"
                                      "c=configparser.ConfigParser()\n"
                                      "c.read(sys.argv[1])\n"
                                      "print(c['1']['1']+'|'+c['1']['2'])"),
                       File});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A program folder with the shipped data and the window on it.
struct Selector {
    // The order of the members matters: they are destroyed from the last to the first, so the
    // window goes before the printer it points to, before the replaced dialogs and starter, and
    // before the folder is deleted.
    TestFolder folder;
    RecordingStarter starter;
    ScriptedJobDialogs jobs;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    std::unique_ptr<ConnectionsMain::TMainForm> window;

    Selector()
    {
        ensureGuiApp();
        const QString failed = copyShippedData(folder.path());
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        // The content is of no importance, the file only has to exist under the launcher's name.
        // link() makes it executable later.
        folder.write(QStringLiteral("Lumora"), "launcher");
    }

    // Writes the launcher's link file: the program number and the host's name. Call it before
    // start(), as the window is built on the folder as it finds it. Number 4 gives the job mode in
    // these tests, number 1 together with brackets() the link mode.
    void link(int Number, const QString& Host)
    {
        TKXIniFile ini(folder.file(QStringLiteral("LumoraLink.Dta")));
        ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number);
        ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), Host);
        // The placeholder was written as an ordinary file. The owner's execute right makes it pass
        // for a program on systems that keep such a right.
        QFile::setPermissions(folder.file(QStringLiteral("Lumora")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Writes the takeoff's request, with the reactions in kN and the timber in mm. brackets(0,
    // 2.4, 240, 45) gives ReactUp=0, ReactDown=2.4, TimberDepth=240 and TimberWidth=45. Left at 0,
    // depth and width do not keep the tests from finding the brackets they click.
    void brackets(double Up, double Down, int Depth = 0, int Width = 0)
    {
        folder.write(QStringLiteral("BracketsLink.Dta"),
                     QStringLiteral("[Program]\nTakeOff=1\nReactUp=%1\nReactDown=%2\nTimberDepth=%3\nTimberWidth=%4\n"
                                    "LastFilePath=%5\nLastFileName=JOB\n")
                         .arg(Up)
                         .arg(Down)
                         .arg(Depth)
                         .arg(Width)
                         .arg(folder.path() + QStringLiteral("Jobs/"))
                         .toUtf8());
    }

    // Builds and shows the window, then waits for its first paint. The link files, marks and
    // prompt scripts have to be in place by then, since the window can already ask or refuse while
    // it starts.
    ConnectionsMain::TMainForm& start()
    {
        window = std::make_unique<ConnectionsMain::TMainForm>(folder.path(), &printer);
        window->show();
        // Polls up to 100 times for 10 ms, about one second in all, and goes on without the paint
        // after that. A window that refuses to run therefore cannot hang the test.
        for (int i = 0; i < 100 && !window->firstPaintDone(); ++i)
            settle(10);
        // Leaves time for whatever the first paint has queued.
        settle();
        return *window;
    }

    // Clicks the picture of that name on the page shown.
    bool clickPicture(const QString& Name)
    {
        // Goes from the name to the picture's number and from the number to its click area. The
        // result is false when the name is unknown or when the picture has no area on the page, as
        // with a bracket filtered out by the timber size.
        int number = 0;
        for (const auto& p : window->pages().pictures())
            if (p.Name.compare(Name, Qt::CaseInsensitive) == 0)
                number = p.Number;
        for (const TselectRect& r : window->pages().clickAreas()) {
            if (r.Id == number) {
                QWidget* area = window->findChild<QWidget*>(QStringLiteral("Image1"));
                // Clicks the middle of the area in Image1's coordinates: Left 10 and Right 110
                // give x = 60. A dialog opened by the click runs inside this call.
                QTest::mouseClick(area, Qt::LeftButton, {},
                                  QPoint((r.R.Left + r.R.Right) / 2, (r.R.Top + r.R.Bottom) / 2));
                return true;
            }
        }
        return false;
    }
};

// Saves a mark with made-up reactions into the job JOB. Down goes to the supports other than the
// third, and Support3 to the third alone, so a two-span member can be made to fail at its far end
// while its other supports pass.
void designMark(const TestFolder& Folder, const QString& Mark, const QString& Spans, double Down, double Support3 = 0)
{
    TDesignData design;
    const QString jobs = Folder.path() + QStringLiteral("Jobs/");
    design.LoadMark(mct_Australia, jobs, QStringLiteral("JOB"), Folder.path(), Mark);
    TDesignRecord rec = design.GetDesignDataRecord();
    rec.Description = QStringLiteral("Joist ") + Mark;
    rec.SpanString = Spans;
    design.PutDesignDataRecord(rec);
    // Fills 10 supports with 15 load combinations each, whatever the number of spans. For "3000
    // 2400" the member has supports 1 to 3, so Support3 is the reaction at its end.
    for (int s = 1; s <= 10; ++s)
        for (int lc = 1; lc <= 15; ++lc)
            design.PutReaction(s, lc, s == 3 ? Support3 : Down);
    design.PutDataChanged(true);
    // A failed ASSERT here leaves this helper but not the test that called it; the test is marked
    // as failed and carries on.
    ASSERT_TRUE(design.SaveMark(jobs, QStringLiteral("JOB"), Folder.path()));
}

} // namespace

// Runs the window once for each combination of link files, each time in a fresh folder. The table
// gives what must follow: a refusal with its message, or a running window in job or link mode, and
// the program started at the end.
TEST(ConnectionsLink, TheLinkFilesDecideTheModeAndWhatIsStartedAtClose)
{
    struct Case {
        const char* what;
        int number;   // 0: no launcher link
        const char* host;
        bool brackets;
        bool removeOrder;
        const char* message;   // empty: the window runs
        bool linkMode;
        const char* started;
    };
    const Case cases[] = {
        {"no link file", 0, "", false, false, "This program must be run from the  program.", false, ""},
        {"the launcher's number 4", 4, "lumora.exe", false, false, "", false, "Lumora"},
        {"the takeoff's call", 1, "LUMORA.EXE", true, false, "", true, ""},
        {"another program", 5, "LUMORA.EXE", false, false, "\"LUMORA\" is already running.", false, ""},
        {"no picture order", 4, "LUMORA.EXE", false, true, "File not found : PORDER.SYS\nRe-install \"LUMORA\".",
         false, "Lumora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Selector s;
        if (c.number)
            s.link(c.number, QString::fromLatin1(c.host));
        if (c.brackets)
            s.brackets(0, 0);
        if (c.removeOrder)
            QFile::remove(s.folder.file(QStringLiteral("PORDER.SYS")));
        ScriptedPrompts prompts;
        ConnectionsMain::TMainForm& w = s.start();
        // An empty message means that the window must run. Otherwise the first prompt is compared
        // and the window must not be visible after start().
        if (*c.message) {
            ASSERT_FALSE(prompts.texts().isEmpty());
            EXPECT_EQ(prompts.texts().first(), QString::fromLatin1(c.message));
            EXPECT_FALSE(w.isVisible());
        } else {
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.LinkMode(), c.linkMode);
            EXPECT_EQ(w.windowTitle(), "Lumora Connections");
            // In link mode the takeoff has supplied the member, so the job dialog must stay away.
            // In job mode the fresh folder has no last job, and the dialog is shown once.
            EXPECT_EQ(s.jobs.shown, c.linkMode ? 0 : 1) << "job mode without a last job: a new one";
            EXPECT_GT(w.pages().pictures().size(), 0);
            w.close();
            settle();
            EXPECT_FALSE(w.isVisible());
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
            EXPECT_TRUE(s.folder.exists(QStringLiteral("Connection.sys")));
        }
        // Checked for refused windows too: without the picture order the window never shows, yet
        // the launcher is started again, while a window refused for number 5 starts nothing.
        EXPECT_EQ(s.starter.started.join(u','), QString::fromLatin1(c.started));
        // The request is used up by the run, so a later start cannot take it for a new one.
        EXPECT_FALSE(s.folder.exists(QStringLiteral("BracketsLink.Dta")));
        if (c.linkMode) {
            // The takeoff gets an answer even when nothing was chosen: an empty name and option 0.
            EXPECT_EQ(s.folder.read(QStringLiteral("SelectedConnect.dta")), "[1]\r\n1=\r\n2=0\r\n")
                << "closed without a choice";
        }
    }
}

// Follows the link mode from the request to the answer: the page is narrowed to the timber, the
// dialog weighs the capacity, and OK writes the answer file, removes the request and closes the
// window without starting a program.
TEST(ConnectionsLink, AClickAndAcceptHandTheBracketBackAndClose)
{
    Selector s;
    s.link(1, QStringLiteral("LUMORA.EXE"));
    // 2.4 kN down on a 240 x 45 joist: the catalogue's JH 240/45 carries it
    // with its first option
    s.brackets(0, 2.4, 240, 45);
    ScriptedPrompts prompts;
    ConnectionsMain::TMainForm& w = s.start();
    ASSERT_TRUE(w.LinkMode());
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("NewBtn"))->isEnabled());
    EXPECT_DOUBLE_EQ(w.bracketsLink().ReactDown, 2.4);
    // only the brackets that fit the timber are on the page
    QStringList shown;
    // Areas carry numbers and pictures carry names, so the two lists are joined by number. The
    // names are sorted afterwards because the order on the page is not what is tested.
    for (const TselectRect& r : w.pages().clickAreas())
        for (const auto& p : w.pages().pictures())
            if (p.Number == r.Id)
                shown.append(p.Name);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"JH240-45.jpg", "TMH240-45.jpg"}));

    // Shows that the dialog script has really run. Without it a dialog that never opened would
    // leave the expectations inside unchecked and the test could still pass.
    bool seen = false;
    whenModal<TSelectedConnectionDlg>([&](TSelectedConnectionDlg* d) {
        seen = true;
        EXPECT_FALSE(d->MarksListBox->isVisibleTo(d)) << "no marks in link mode";
        EXPECT_FALSE(d->Image1->picture().isNull());
        // the bracket's capacity against the member end's reactions
        const QStringList capacity = d->CapacityLabel->text().split(u'\n');
        // An ASSERT, because the lines at index 0 and 1 are read next.
        ASSERT_GE(capacity.size(), 2);
        EXPECT_EQ(capacity.first(), QStringLiteral("Reactions at the member end: uplift 0.00 kN, down 2.40 kN"));
        EXPECT_TRUE(capacity.at(1).startsWith(QStringLiteral("Option 1: "))) << capacity.at(1).toStdString();
        EXPECT_TRUE(capacity.at(1).endsWith(QStringLiteral(": carries them (taken)"))) << capacity.at(1).toStdString();
        EXPECT_TRUE(d->CapacityLabel->isVisibleTo(d));
        d->OkBtn->click();
    });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH240-45.jpg")));
    settle();
    ASSERT_TRUE(seen);
    EXPECT_FALSE(w.isVisible()) << "the choice ends the selector";
    EXPECT_FALSE(s.folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_TRUE(s.starter.started.isEmpty());
    TConnectionDesignData jh;
    // The record is looked up by its picture file name, with -1 for the index. It supplies the
    // catalogue name that the answer must hold, which differs from the file name.
    ASSERT_TRUE(jh.Load(s.folder.path(), QStringLiteral("JH240-45.jpg"), QString(), -1));
    if (python().isEmpty())
        GTEST_SKIP() << "no python3";
    EXPECT_EQ(answerByConfigParser(s.folder.file(QStringLiteral("SelectedConnect.dta"))), jh.GetConnectName() + "|1");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

// A timber of 1000 x 500 mm leaves the page without any click area. The message has to come during
// start(), before anything is clicked, and the window still runs in link mode.
TEST(ConnectionsLink, AMemberNoBracketFitsIsToldAtOnce)
{
    Selector s;
    s.link(1, QStringLiteral("LUMORA.EXE"));
    s.brackets(0, 2.4, 1000, 500);
    ScriptedPrompts prompts;
    ConnectionsMain::TMainForm& w = s.start();
    ASSERT_TRUE(w.LinkMode());
    EXPECT_TRUE(w.pages().clickAreas().empty());
    EXPECT_EQ(prompts.texts(), QStringList({"No bracket of the catalogue fits a member of 1000 x 500 mm. Close the "
                                            "selector and check the member's size."}));
    w.close();
    settle();
}

// 500 kN is more than any option of the bracket carries, so OK is refused. The answer file must
// not exist at that point; it appears at the close, with the empty answer. No launcher link is
// written here, the takeoff's request alone is enough to run the window.
TEST(ConnectionsLink, ReactionsNoOptionCarriesAreRefusedAndNothingIsAnswered)
{
    Selector s;
    s.brackets(0, 500);
    ScriptedPrompts prompts;
    ConnectionsMain::TMainForm& w = s.start();
    whenModal<TSelectedConnectionDlg>([](TSelectedConnectionDlg* d) { d->OkBtn->click(); });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH190-45.jpg")));
    settle();
    EXPECT_EQ(prompts.texts(), QStringList{"The reactions exceed the allowable force for the selected connection.\n"
                                           "Select another connection."});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(s.folder.exists(QStringLiteral("SelectedConnect.dta")));
    w.close();
    settle();
    EXPECT_EQ(s.folder.read(QStringLiteral("SelectedConnect.dta")), "[1]\r\n1=\r\n2=0\r\n");
}

// Walks through the job mode: ticking marks, the live check line, a refused and an accepted OK,
// and then the close box answered first with Cancel and then with Yes.
TEST(ConnectionsJob, TickedMarksAreCheckedRecordedAndTheCloseBoxAsksToSave)
{
    Selector s;
    s.link(4, QStringLiteral("LUMORA.EXE"));
    designMark(s.folder, "J1", "3600", 2.0);
    designMark(s.folder, "B2", "3000 2400", 1.0, 500);   // two spans: support 3 too big
    ConnectionsMain::TMainForm& w = s.start();
    ASSERT_FALSE(w.LinkMode());
    // The marks were saved to disk by designMark; the list the dialog shows is read from the job
    // here.
    s.window->selectedDetails().LoadMarksList(s.folder.path() + "Jobs/", "JOB");

    // the unit cost of JH 190/45 in the job's bracket cost file
    const auto storedCost = [&] {
        TConnectionDesignData jh;
        jh.Load(s.folder.path(), QStringLiteral("JH190-45.jpg"), QString(), -1);
        TLumoraSystemData& settings = w.systemData();
        const QString db = settings.GetDataBaseSystemPath(s.folder.path(), false);
        const QString original = settings.GetDataBaseSystemPath(s.folder.path(), true);
        // The cost data is built anew at every call, so the value comes from what has been stored
        // and not from an object the dialog has changed in memory.
        const TConnectCostData costs(s.folder.path(), db, original,
                                     w.clientData().GetBracketCostProfileToUse(db, original,
                                                                               settings.GetLastFilePath(),
                                                                               settings.GetLastFileName()),
                                     QString(), false, 0);
        return costs.GetCost(jh.GetConnectName());
    };
    ScriptedPrompts prompts;
    // B2 fails at its end support, the dialog stays open; then J1 alone
    whenModal<TSelectedConnectionDlg>([&](TSelectedConnectionDlg* d) {
        ASSERT_EQ(d->MarksListBox->count(), 2);
        // value(0) gives null when no line matches, and the ASSERT below catches that before the
        // items are used. The text of a line is the mark, a comma and the description that
        // designMark has set.
        QListWidgetItem* j1 = d->MarksListBox->findItems("J1, Joist J1", Qt::MatchExactly).value(0);
        QListWidgetItem* b2 = d->MarksListBox->findItems("B2, Joist B2", Qt::MatchExactly).value(0);
        ASSERT_TRUE(j1 && b2);
        const auto checkLine = [d] { return d->CapacityLabel->text().split(u'\n').last(); };
        j1->setCheckState(Qt::Checked);
        // the ticked marks' end reactions against the options, as Accept
        // checks them
        EXPECT_EQ(checkLine(), QStringLiteral("Option 1 serves the end reactions of the marks ticked."));
        b2->setCheckState(Qt::Checked);
        // B2 passes at its first two supports with 1.0 and fails at the third with 500. The first
        // load combination is named because all 15 hold the same value.
        EXPECT_EQ(checkLine(), QStringLiteral("The reaction number 3, Load Combination 1 for B2 exceed the allowable "
                                              "force for the selected connection. Select another connection"));
        d->CostEdit->setText("7.25");
        // This OK is refused for B2 with the same text as the check line, now as a prompt, and the
        // dialog stays open for another try.
        d->OkBtn->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_DOUBLE_EQ(storedCost(), 7.25) << "the cost is kept although the bracket does not serve";
        // With B2 unticked only J1 is left, so the second OK is accepted without a further prompt.
        // That is why one prompt in all is expected below.
        b2->setCheckState(Qt::Unchecked);
        d->NotesEdit->setPlainText("Fix with\nall nails");
        d->OkBtn->click();
    });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH190-45.jpg")));
    settle();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], "The reaction number 3, Load Combination 1 for B2 exceed the allowable force for "
                                  "the selected connection. Select another connection");
    ASSERT_EQ(w.selectedDetails().entries().size(), 1);
    const auto& entry = w.selectedDetails().entries()[0];
    // Marks are kept as one string with a comma after each, so a single mark reads "J1,".
    EXPECT_EQ(entry.SelectedMarks, "J1,");
    EXPECT_EQ(entry.ConnectFName, "JH190-45.jpg");
    // The line break of the notes is dropped and no space takes its place, so "with" and "all" run
    // together.
    EXPECT_EQ(entry.Notes, "Fix withall nails");
    EXPECT_EQ(entry.ConnectionOption, 1);
    EXPECT_TRUE(w.JobChanged());
    // the close box asks: Cancel keeps the window and its choices
    ScriptedPrompts cancel({mrCancel});
    w.close();
    settle();
    EXPECT_EQ(cancel.texts(), QStringList{"Do you wish to save changes?"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(s.starter.started.isEmpty());
    // Yes saves the selections, and the launcher is started again
    ScriptedPrompts yes({mrYes});
    w.close();
    settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(s.folder.exists(QStringLiteral("Jobs/JOB.TCN")));
    EXPECT_EQ(s.starter.started, QStringList{QStringLiteral("Lumora")});
    // Loads the file into a fresh object, which shows that the choice was written and is not
    // merely still in the window's memory.
    TSelectedDetails saved;
    ASSERT_TRUE(saved.Load(s.folder.path() + "Jobs/", "JOB"));
    ASSERT_EQ(saved.entries().size(), 1);
    EXPECT_EQ(saved.entries()[0].SelectedMarks, "J1,");
}

// J1 already has a bracket when it is ticked for another one. Answering No must leave the stored
// entry as it was, including its notes and option.
TEST(ConnectionsJob, NoToTheOtherConnectionQuestionChangesNothing)
{
    Selector s;
    s.link(4, QStringLiteral("LUMORA.EXE"));
    designMark(s.folder, "J1", "3600", 2.0);
    ConnectionsMain::TMainForm& w = s.start();
    w.selectedDetails().LoadMarksList(s.folder.path() + "Jobs/", "JOB");
    // The existing choice is put in directly, without a dialog, so the first dialog opened is the
    // one that leads to the question.
    w.selectedDetails().PutConnectDetails("J1,", "JH240-45.jpg", "kept", 2);
    ScriptedPrompts prompts({mrNo});
    whenModal<TSelectedConnectionDlg>([&](TSelectedConnectionDlg* d) {
        EXPECT_EQ(d->MarksListBox->item(0)->checkState(), Qt::Unchecked);
        d->MarksListBox->item(0)->setCheckState(Qt::Checked);
        d->OkBtn->click();
    });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH190-45.jpg")));
    settle();
    // The first prompt is the question answered with No. J1 then no longer counts, and since it
    // was the only mark ticked, the second prompt says that no mark is selected.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts()[1], "No mark has been selected or found for the current job.\n"
                                  "Check in Lumora that marks exist for the current job.");
    ASSERT_EQ(w.selectedDetails().entries().size(), 1);
    EXPECT_EQ(w.selectedDetails().entries()[0],
              (ConnectionsDataClass::TConnectDetails{"J1,", "JH240-45.jpg", "kept", 2, {}, {}, {}}));
    // opened on the bracket that serves J1, its line is ticked
    whenModal<TSelectedConnectionDlg>([&](TSelectedConnectionDlg* d) {
        EXPECT_EQ(d->MarksListBox->item(0)->checkState(), Qt::Checked);
        d->CancelBtn->click();
    });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH240-45.jpg")));
    settle();
    w.selectedDetails().DisposeCD();
    ScriptedPrompts none;
    w.close();
    settle();
}

// The key combination shows the features menu, and its design data action makes the next click on
// a picture open the bracket editor in place of the selection dialog. The mode ends with that one
// edit.
TEST(ConnectionsJob, TheHiddenFeaturesMenuAndTheBracketEditor)
{
    Selector s;
    s.link(4, QStringLiteral("LUMORA.EXE"));
    ConnectionsMain::TMainForm& w = s.start();
    EXPECT_FALSE(w.featuresMenu()->menuAction()->isVisible());
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    settle();
    EXPECT_TRUE(w.featuresMenu()->menuAction()->isVisible());

    windowAction(w, QStringLiteral("Set/Edit Design Data"))->trigger();
    EXPECT_TRUE(w.EditDesignDataMode());
    ScriptedPrompts prompts;
    whenModal<TNewConnectionDlg>([&](TNewConnectionDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Set A New Connection");
        EXPECT_FALSE(d->NameEdit->text().isEmpty());
        // an option without its down capacity stops the save
        d->StringGrid1->item(3, 0)->setText("No.12 x 35 screws");
        // Columns 0 to 2 of the fourth row are filled and column 3 is left alone, so the row
        // counts as an option whose down capacity is missing.
        d->StringGrid1->item(3, 1)->setText("6");
        d->StringGrid1->item(3, 2)->setText("1");
        d->OkBtnClick();
        EXPECT_TRUE(d->isVisible());
        // the first option kept alone
        for (int r = 1; r < 4; ++r)
            d->StringGrid1->item(r, 1)->setText("0");
        // A 0 in column 1 takes rows 1 to 3 out of use, which also clears the incomplete option.
        // The save now gets as far as the box size, where 1 is refused and 25 accepted.
        d->Bracketsperboxedit->setValue(1);
        d->OkBtnClick();
        d->Bracketsperboxedit->setValue(25);
        d->OkBtnClick();
    });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH140-45.jpg")));
    settle();
    EXPECT_FALSE(w.EditDesignDataMode());
    EXPECT_EQ(prompts.texts(), QStringList({"No Max. Force Down has been entered for nail/screw No.12 x 35 screws.",
                                            "There must be more than one bracket per box."}));
    TConnectionDesignData jh;
    ASSERT_TRUE(jh.Load(s.folder.path(), QStringLiteral("JH140-45.jpg"), QString(), -1));
    EXPECT_EQ(jh.GetBracketsPerBox(), 25);
    // Options are counted from 1 here and grid rows from 0: option 1 is row 0, and option 2 is row
    // 1, which was set to 0 and so is not stored.
    EXPECT_FALSE(jh.GetNail(1).isEmpty());
    EXPECT_TRUE(jh.GetNail(2).isEmpty());
    EXPECT_EQ(jh.GetMaxLoadDown(2, 1), 0);
    w.close();
    settle();
}

// Works on the shipped catalogue of seven brackets through the list dialog, then reads the
// catalogue again and compares it with the lines read before.
TEST(ViewAllConnections, DetailsMissingPicturesAndDeletingTwoAtOnce)
{
    ensureGuiApp();
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    ScriptedPrompts prompts;
    TConnectionDesignData catalogue;
    QStringList before;
    catalogue.LoadAll(folder.path(), before);
    ASSERT_EQ(before.size(), 7);
    ASSERT_TRUE(before[6].startsWith("TMH 290/45"));
    // Removes only the picture, not the record, so the bracket stays in the list and its picture
    // label has to report the loss.
    ASSERT_TRUE(QFile::remove(folder.file("CONNECT/TMH290-45.jpg")));
    whenModal<TViewAllConnectionsDlg>([&](TViewAllConnectionsDlg* d) {
        EXPECT_EQ(d->TotalLabel->text(), "Total connections of file = 7");
        EXPECT_EQ(d->NameLabel->text(), "No connection currently selected.");
        // Nothing is ticked yet, so this gives the one prompt expected below and deletes nothing.
        d->DeleteSelectedClick();
        // the last record's picture is gone
        const auto rowOf = [d](const QString& Line) {
            // Finds the row by its text, so the test does not depend on the dialog listing the
            // brackets in the order of the file.
            return d->ConnectionsList->row(d->ConnectionsList->findItems(Line, Qt::MatchExactly).value(0));
        };
        d->ConnectionsList->setCurrentRow(rowOf(before[6]));
        EXPECT_TRUE(d->PictureLabel->text().endsWith(" DOES NOT EXIST")) << d->PictureLabel->text().toStdString();
        d->ConnectionsList->setCurrentRow(rowOf(before[0]));
        EXPECT_EQ(d->PictureLabel->text(), "Picture file name = JH140-45.jpg");
        EXPECT_TRUE(d->OptionLabels[0]->text().startsWith("1) Nail/Screw type = "));
        EXPECT_TRUE(d->OptionLabels[1]->text().startsWith("Max force uplift = "));
        // Ticks the records 1 and 5 together. If the first removal shifted the rest without being
        // allowed for, the second would hit record 6 instead of 5, and the last comparison below
        // would fail.
        d->ConnectionsList->item(rowOf(before[1]))->setCheckState(Qt::Checked);
        d->ConnectionsList->item(rowOf(before[5]))->setCheckState(Qt::Checked);
        d->DeleteSelectedClick();
        EXPECT_EQ(d->TotalLabel->text(), "Total connections of file = 5");
        d->FinishedBtn->click();
    });
    EXPECT_TRUE(ShowViewAllConnectionsDlg(nullptr, folder.path()));
    EXPECT_EQ(prompts.texts(), QStringList{"You have not selected any items to delete."});
    QStringList after;
    catalogue.LoadAll(folder.path(), after);
    ASSERT_EQ(after.size(), 5);
    // Cuts the line at its last comma, so whatever follows it does not take part in the
    // comparison. A line without a comma is kept whole, as left(-1) returns the full string.
    const auto name = [](const QString& Line) { return Line.left(Line.lastIndexOf(u',')); };
    EXPECT_EQ(name(after[0]), name(before[0]));
    // With 1 and 5 gone the order is 0, 2, 3, 4, 6, so the new index 1 is the old 2 and the new 4
    // is the old 6.
    EXPECT_EQ(name(after[1]), name(before[2]));
    EXPECT_EQ(name(after[4]), name(before[6]));
}

// Enters box sizes out of order and with one empty box, then reads the stored list back through a
// new object on the same folder.
TEST(DefineScrewAndNail, BoxRowsAreStoredInOrderAndOkWritesTheList)
{
    ensureGuiApp();
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    ScriptedPrompts prompts;
    QString kind;
    whenModal<TDefineScrewAndNailDlg>([&](TDefineScrewAndNailDlg* d) {
        // The type shown when the dialog opens is the one being edited; its name is kept to find
        // the same record after the dialog has gone.
        kind = d->NailAndScrewTypeEdit->currentText();
        // The rows have to exist first, because QTableWidget does not take an item for a row
        // outside its range. Items it does take belong to the table.
        d->NumberPerBoxGrid->setRowCount(3);
        const QStringList rows[] = {{"250", "1 kg", "N250"}, {"125", "500 g", "N125"}, {"0", "x", "y"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                d->NumberPerBoxGrid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowDefineScrewAndNailDlg(nullptr, folder.path()));
    EXPECT_TRUE(prompts.texts().isEmpty());
    TNailAndScrewDataClass nails(folder.path());
    ASSERT_TRUE(nails.SetCurrentNailAndScrew(kind, -1));
    // The row with number 0 is dropped. The other two come back in ascending order, 125 before
    // 250, and each keeps its own product code, so index 0 holds "N125".
    ASSERT_EQ(nails.GetNumberOfSizeofBox(), 2);
    EXPECT_EQ(nails.GetNumberPerBox(0), 125);
    EXPECT_EQ(nails.GetNumberPerBox(1), 250);
    EXPECT_EQ(nails.GetKODRELCODE(0), "N125");
}

// Sets three codes in the dialog, writes the check list and reads the PDF with outside tools. What
// needs no tool is checked first, so those results count even where the test is skipped.
TEST(KODRELCodes, TheCheckListIsAnA4PdfWithTheMissingCodesNamed)
{
    ensureGuiApp();
    TestFolder folder;
    ASSERT_TRUE(copyShippedData(folder.path()).isEmpty());
    RecordingStarter starter;
    ScriptedPrompts prompts;
    // one bracket's code is in the shipped table, one is blanked, one is unknown
    TConnectionDesignData catalogue;
    QList<ConnectionsDataClass::TConnectRec> records;
    ASSERT_TRUE(catalogue.ReadAll(folder.path(), records));
    const TKodrelCodes table(folder.path());
    ASSERT_FALSE(table.records().isEmpty());
    // Taken from the shipped table, so its product code is sure to have a record there and its bar
    // code can be looked for in the PDF.
    const TKodrelRecord known = table.records().first();
    QString file;
    whenModal<TKODRELCodesDlg>([&](TKODRELCodesDlg* d) {
        ASSERT_GE(d->StringGrid1->rowCount(), 3);
        d->StringGrid1->item(0, 1)->setText(known.Product);
        d->StringGrid1->item(1, 1)->setText("");
        d->StringGrid1->item(2, 1)->setText("NO-SUCH-CODE");
        // The method returns the path of the written file, which is needed after the dialog has
        // closed. It also opens the document, which the recording starter notes.
        file = d->CheckCodesBtnClick();
        d->Finished->click();
    });
    EXPECT_TRUE(ShowKODRELCodesDlg(nullptr, folder.path()));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QFileInfo(file).fileName(), "KODREL BRACKETS CODE CHECK.PDF");
    EXPECT_EQ(starter.documents, QStringList{file});
    QString code;
    // With both names empty the record is taken by its index, counted from 0: 2 is the grid's
    // third row, the one given the unknown code.
    ASSERT_TRUE(catalogue.Load(folder.path(), QString(), QString(), 2));
    catalogue.GetKODRELProductNumber(code);
    EXPECT_EQ(code, "NO-SUCH-CODE") << "Finished stored the codes";

    // Runs a tool to its end, waiting up to 30 seconds, and returns its standard output. A tool
    // that does not start gives an empty text, on which the expectations fail.
    const auto run = [](const QString& Program, const QStringList& Args) {
        QProcess p;
        p.start(Program, Args);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString qpdf = QStandardPaths::findExecutable("qpdf");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty() || qpdf.isEmpty())
        GTEST_SKIP() << "poppler-utils and qpdf are needed to read the PDF";
    const QString text = run(pdftotext, {"-layout", file, "-"});
    EXPECT_TRUE(text.contains("Bracket / Nail")) << text.toStdString();
    // The layout option pads the columns with a varying number of spaces, hence \s+ between them.
    // The name is escaped so that characters in it are not read as part of the pattern. Record 1
    // is the row whose code was blanked.
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(QString(records[1].ConnectName))
                                                 + "\\s+No Product Code Entered\\s+No Bar Code Found")))
        << text.toStdString();
    QString barcode = known.Barcode;
    EXPECT_TRUE(text.contains(barcode)) << barcode.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(known.Product) + "\\s+"
                                                 + QRegularExpression::escape(known.Barcode))));
    EXPECT_TRUE(text.contains(QRegularExpression("NO-SUCH-CODE\\s+No Bar Code Found")));
    const QString info = run(pdfinfo, {file});
    EXPECT_TRUE(info.contains("A4")) << info.toStdString();
    EXPECT_TRUE(info.contains("KODREL BRACKETS CODE CHECK"));
    QProcess check;
    check.start(qpdf, {"--check", file});
    check.waitForFinished(30000);
    // qpdf ends with 0 when it finds neither errors nor warnings in the file's structure.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

TEST(ConnectionsLink, AHostThatCannotBeStartedIsReported)
{
    Selector s;
    s.link(4, QStringLiteral("LUMORA.EXE"));
    // Must come after link(), which sets the rights on this file. The link still names the host,
    // but there is nothing left to start.
    QFile::remove(s.folder.file(QStringLiteral("Lumora")));
    ScriptedPrompts prompts;
    ConnectionsMain::TMainForm& w = s.start();
    w.close();
    settle();
    EXPECT_EQ(prompts.texts(), QStringList{SuiteProgramStarter::MissingProgramMessage(QStringLiteral("LUMORA.EXE"))});
    // The missing launcher is noticed before the starter is asked, so nothing is recorded.
    EXPECT_TRUE(s.starter.started.isEmpty());
}

namespace {

// The client details cancelled the first Times times.
class CancellingJobDialogs final : public TakeoffJobDialogs {
public:
    explicit CancellingJobDialogs(int Times) : m_times(Times) { m_previous = TakeoffDialogServices::install(this); }
    ~CancellingJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        ++shown;
        // The call is counted first, so with Times = 2 the calls 1 and 2 are cancelled and call 3
        // makes the job NEW.
        if (shown <= m_times)
            return false;
        if (NewJob)
            Context.SystemData->PutLastFileName(Context.SystemPath + QStringLiteral("Jobs/"), QStringLiteral("NEW"));
        return true;
    }
    bool Available() const override { return true; }
    int shown = 0;

private:
    int m_times;
    TakeoffJobDialogs* m_previous = nullptr;
};

} // namespace

// The window must not run without a job: each cancelled dialog is followed by one message and
// another dialog, until a job has been made.
TEST(ConnectionsJob, WithoutALastJobNewAsksUntilAJobIsMade)
{
    Selector s;
    s.link(4, QStringLiteral("LUMORA.EXE"));
    // Installed after the Selector's own dialogs and so used in their place. It is destroyed
    // before the Selector and then puts those back.
    CancellingJobDialogs jobs(2);
    ScriptedPrompts prompts;
    ConnectionsMain::TMainForm& w = s.start();
    EXPECT_EQ(jobs.shown, 3);
    EXPECT_EQ(prompts.texts(), QStringList({"A job must be created before contuing.",
                                            "A job must be created before contuing."}));
    EXPECT_EQ(w.systemData().GetLastFileName(), "NEW");
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("FileLabel"))->text(), s.folder.file(QStringLiteral("Jobs/NEW.TCT")));
    w.close();
    settle();
}

// Writes the PDF straight from 240 made-up records, without a dialog, and checks that page breaks
// neither lose nor repeat a row.
TEST(KODRELCodes, ALongListGoesOnOverPagesEachWithItsHeading)
{
    ensureGuiApp();
    TestFolder folder;
    QList<KodrelCodesRules::TBracketRecord> entries;
    for (int i = 0; i < 240; ++i)
        entries.append({QStringLiteral("Hanger %1").arg(i), QStringLiteral("H-%1").arg(i), QString(), false, true});
    const QString file = folder.file(QStringLiteral("KODREL BRACKETS CODE CHECK.PDF"));
    // Puts a file in the way, so that the writer has to replace an existing list.
    folder.write(QStringLiteral("KODREL BRACKETS CODE CHECK.PDF"), "an older list");
    ASSERT_TRUE(KodrelCodesPdf::WriteCodeCheck(file, entries));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils are needed to read the PDF";
    QProcess p;
    p.start(pdftotext, {"-layout", file, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, the last one too, so the empty part behind it is
    // skipped.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // An A4 page is 842 points high, so even without margins or line spacing it takes at most 105
    // rows of 8 points, and two pages at most 210.
    ASSERT_GE(pages.size(), 3) << "240 rows of 8 point do not fit two A4 pages";
    int rows = 0;
    for (const QString& page : pages) {
        if (page.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(page.trimmed().startsWith("Bracket / Nail")) << page.left(80).toStdString();
        // The pattern needs all three columns of a row on the page, so a row cut apart by a page
        // break would be missing from the sum.
        rows += int(page.count(QRegularExpression("Hanger \\d+\\s+H-\\d+\\s+No Bar Code Found")));
    }
    EXPECT_EQ(rows, 240) << "every row once";
}

// Covers a click that meets no picture, and then a print from the bracket's dialog that ends as a
// one-page PDF.
TEST(ConnectionsLink, AClickBesideThePicturesAndPrintingTheBracket)
{
    Selector s;
    s.brackets(0, 0);
    ScriptedPrompts prompts;
    ConnectionsMain::TMainForm& w = s.start();
    QWidget* area = w.findChild<QWidget*>(QStringLiteral("Image1"));
    // Five pixels inside the bottom right corner, still within the widget but off the pictures.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() - 5, area->height() - 5));
    settle();
    EXPECT_EQ(prompts.texts(), QStringList{"No connection found."});

    // with no printer queue the print goes to the printer object's PDF file
    const QString pdf = s.folder.file(QStringLiteral("bracket.pdf"));
    // Set on the printer object that the window was given a pointer to, before the dialog prints.
    s.printer.SetPDFFileName(pdf);
    whenModal<TSelectedConnectionDlg>([](TSelectedConnectionDlg* d) {
        d->PrintBtn->click();
        d->CancelBtn->click();
    });
    ASSERT_TRUE(s.clickPicture(QStringLiteral("JH290-45.jpg")));
    settle();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    if (pdfinfo.isEmpty() || pdfimages.isEmpty())
        GTEST_SKIP() << "poppler-utils are needed to read the PDF";
    QProcess info;
    info.start(pdfinfo, {pdf});
    info.waitForFinished(30000);
    EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:           1"));
    QProcess images;
    images.start(pdfimages, {"-list", pdf});
    images.waitForFinished(30000);
    // The image list starts with two heading lines, has one line for each image and ends with a
    // newline, which leaves an empty last part: 2 + 1 + 1 = 4 parts for one picture.
    EXPECT_GE(images.readAllStandardOutput().split('\n').size(), 4) << "the bracket's picture is on the page";
    w.close();
    settle();
}

// Runs the window with and without the office entries of Installation.ini. The cost action must be
// visible with them and hidden without them, while the help guide works the same in both.
TEST(ConnectionsJob, TheOfficeSeesSetCostsAndHelpGuideOpensTheGuide)
{
    for (const bool office : {false, true}) {
        SCOPED_TRACE(office);
        Selector s;
        s.link(4, QStringLiteral("LUMORA.EXE"));
        // Written before start(), so that the window finds the entries when it sets up its menu.
        s.folder.write(QStringLiteral("Installation.ini"),
                       office ? "[Installation]\nVanrUserID=1\nUseInVantreesOffice=1\n" : "[Installation]\n");
        ScriptedPrompts prompts;
        ConnectionsMain::TMainForm& w = s.start();
        EXPECT_EQ(windowAction(w, QStringLiteral("Set Costs Of Brackets"))->isVisible(), office);
        windowAction(w, QStringLiteral("Help Guide"))->trigger();
        EXPECT_EQ(prompts.texts(), QStringList{"Users guide was not found. Try re-installing LUMORA or contact "
                                               "Vantree Timber"});
        // The guide appears while the window is running, and the same action now opens it. The
        // file is therefore looked for at each call and not once at the start.
        s.folder.write(QStringLiteral("Lumora_UserGuide.exe"), "guide");
        windowAction(w, QStringLiteral("Help Guide"))->trigger();
        EXPECT_EQ(s.starter.documents, QStringList{s.folder.file(QStringLiteral("Lumora_UserGuide.exe"))});
        w.close();
        settle();
    }
}
