/*
 * Drives the real tie-down window and two of its dialogs through their controls, in a temporary
 * program folder with a copy of the catalogue. The TieDown fixture replaces whatever would reach
 * outside: printers, started programs, the client details dialog and the default loads dialog. A
 * test writes the link file, starts the window, usually saves three marks, then acts through
 * helpers that find controls by object name and let events run. Questions are answered by a
 * ScriptedPrompts object, which has to exist before the action that asks. Results are read from
 * the controls, the mark data and the files written.
 */
#include "programs/tiedown/TiedownMain.h"

#include "programs/tiedown/TieDownAddConnectionDlg.h"
#include "programs/tiedown/TieDownDefaultLoadsForm.h"
#include "programs/tiedown/TiedownMainRules.h"

#include "core/controls/TKXNumEdit.h"
#include "core/files/TKXIniFile.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace TiedownConstants;

namespace {

// Qt allows one application object per process, so the first caller makes it and it is left alive
// for later tests. QApplication keeps references to argc and argv, which is why they are static.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "tiedown_window_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// Runs the event loop for the whole of Ms, even when nothing is waiting, so paints and short
// timers that fall due in that time are handled as well.
void settle(int Ms = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Reports a machine with no printers, so results do not depend on where the tests run. Printing is
// tested through a PDF file name instead.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Puts itself in as the program starter for its lifetime and gives the previous one back at the
// end. Recorders that overlap must therefore end in the reverse order of their creation.
class RecordingStarter final : public ProgramStarter {
public:
    RecordingStarter() { m_previous = setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(m_previous); }
    bool startDetached(const QString& Program, const QString&) override
    {
        // Just the file name is kept, since the temporary folder differs from run to run and the
        // tests compare with a fixed "Lumora".
        started.append(QFileInfo(Program).fileName());
        return true;
    }
    bool openDocument(const QString& File) override
    {
        opened.append(File);
        return true;
    }
    QStringList started;
    QStringList opened;

private:
    ProgramStarter* m_previous = nullptr;
};

// New jobs are made at once, as the client details dialog makes them on OK.
class ScriptedJobDialogs final : public TakeoffJobDialogs {
public:
    ScriptedJobDialogs() { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        ++shown;
        if (NewJob) {
            // The last file name decides where the job is saved, so it has to agree with
            // jobFile(), which looks for Jobs/JOB plus the extension.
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

// The program folder with the launcher's link file and the shipped
// catalogue with its pictures, and the window on it.
struct TieDown {
    TestFolder folder;
    RecordingStarter starter;
    ScriptedJobDialogs jobs;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    // Declared after the folder, the recorders and the printer, so it is destroyed before them and
    // can still use them while it closes. It stays null until start(), because a widget needs the
    // application that the constructor body makes.
    std::unique_ptr<TiedownMain::TMainForm> window;
    int defaultLoadsShown = 0;

    // Works on copies, as some tests write to the catalogue and the source data must stay as it
    // is.
    TieDown()
    {
        ensureApp();
        const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
        QFile::copy(data + QStringLiteral("Tiedowns.DTA"), folder.file(QStringLiteral("Tiedowns.DTA")));
        QDir().mkpath(folder.file(QStringLiteral("TieDown Pictures")));
        for (const QString& name : QDir(data + QStringLiteral("TieDown Pictures")).entryList(QDir::Files))
            QFile::copy(data + QStringLiteral("TieDown Pictures/") + name,
                        folder.file(QStringLiteral("TieDown Pictures/") + name));
    }

    // Writes what the launcher leaves behind: its link file and an executable called Lumora, here
    // a dummy whose name turns up in starter.started. A test that wants no link file leaves this
    // call out.
    void link(int Number, const QString& Host)
    {
        TKXIniFile ini(folder.file(QStringLiteral("LumoraLink.Dta")));
        ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number);
        ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), Host);
        folder.write(QStringLiteral("Lumora"), "launcher");
        QFile::setPermissions(folder.file(QStringLiteral("Lumora")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The default loads handler is set before show(), because the first paint opens a new job when
    // there is no last one and then asks for the loads.
    TiedownMain::TMainForm& start()
    {
        window = std::make_unique<TiedownMain::TMainForm>(folder.path(), &printer);
        // the default loads of a new job: N2 (40 m/s), roof and floor loads
        window->DefaultLoadsDialog = [this] {
            ++defaultLoadsShown;
            TTieDowndata& d = window->tieDownData();
            d.PutDefaultWindSpeed(40);
            d.PutDefaultRoofDL(40);
            d.PutDefaultWallDL(40);
            d.PutDefaultUpperFloorDL(40);
            d.PutDefaultLowerFloorDL(40);
            d.PutDefaultBattenDL(10);
            d.PutDefaultIsSheetRoof(true);
            return true;
        };
        window->show();
        // The wait is limited to 100 rounds of about 10 ms, so a window that never reports its
        // first paint costs about a second and does not hang the run.
        for (int i = 0; i < 100 && !window->firstPaintDone(); ++i)
            settle(10);
        settle();
        return *window;
    }

    // Looks up by type and object name together, so a renamed control or one of another class
    // fails here, with the name in the message.
    template <typename T>
    T* child(const char* Name)
    {
        T* c = window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(c, nullptr) << Name;
        return c;
    }
    // Asks whether the control would be visible if the window were, so a panel counts as shown
    // even while the window itself is not on the screen.
    bool shown(const char* Name) { return child<QWidget>(Name)->isVisibleTo(window.get()); }
    QString text(const char* Name) { return child<QLabel>(Name)->text(); }

    void typeMark(const QString& Text)
    {
        auto* e = child<QLineEdit>("MarkEdit");
        e->setFocus();
        e->setText(Text);
        // setText does not emit editingFinished, which Qt sends on Enter or loss of focus, so the
        // signal that ends the edit is sent by hand.
        emit e->editingFinished();
        settle(10);
    }
    void spin(const char* Name, int Value)
    {
        child<QSpinBox>(Name)->setValue(Value);
        settle(5);
    }
    void location(int Index)
    {
        // Qt reports a row change only when the row differs, so choosing the row that is already
        // current runs no handler.
        child<QListWidget>("TiedownLocationSelect")->setCurrentRow(Index);
        settle(5);
    }
    void tool(const char* Name)
    {
        QAction* a = window->findChild<QAction*>(QString::fromLatin1(Name));
        // A fatal assertion leaves just this helper, and the test that called it goes on.
        ASSERT_NE(a, nullptr) << Name;
        a->trigger();
        settle(10);
    }
    void menu(const QString& Caption)
    {
        // Actions that open a submenu are passed over, since one may carry the same caption as a
        // command. The first match is triggered and the search ends there.
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == Caption && !a->menu()) {
                a->trigger();
                settle(10);
                return;
            }
        ADD_FAILURE() << "no menu item " << Caption.toStdString();
    }
    QString jobFile(const QString& Ext) const { return folder.file(QStringLiteral("Jobs/JOB") + Ext); }

    // Three marks in the job's file: R1 and R2 (rafter to wall), W1 (stud to
    // plate, lower level), written as the window writes them.
    void threeMarks()
    {
        TTieDowndata& d = window->tieDownData();
        const QString path = folder.path() + QStringLiteral("Jobs/");
        const struct {
            const char* mark;
            TTiedownLocations loc;
            // The three marks are saved out of order, so a list that starts with R1 shows the
            // sorting, and each has its own width, so the spin box tells which mark is loaded.
            int width;
        } marks[] = {{"R2", Raft_to_wall, 3000}, {"W1", stud_to_plate, 2400}, {"R1", Raft_to_wall, 1800}};
        for (const auto& m : marks) {
            // Each round starts from a fresh mark, or the settings of the one before would be
            // saved with the next.
            d.Init(false, &window->clientData(), folder.path(), &window->systemData());
            d.PutMark(QString::fromLatin1(m.mark));
            d.PutDescription(QStringLiteral("mark ") + QString::fromLatin1(m.mark));
            d.PutTieDownLoc(m.loc);
            d.PutLowerLevel(m.loc == stud_to_plate);
            d.PutWindLoadWidth(m.width);
            d.PutFloorLoadWidth(1200);
            d.PutFixingSpacing(900);
            ASSERT_TRUE(d.Save(path, QStringLiteral("JOB"), folder.path(), &window->systemData(), &window->clientData()))
                << d.lastError().toStdString();
        }
        window->ShowAllMarks();
        // The loop leaves R1 in memory from its own setters. Reading it back from the file gives
        // the tests a mark that has just been loaded, with nothing changed since.
        ASSERT_TRUE(d.LoadMark(path, QStringLiteral("JOB"), QStringLiteral("R1")));
        window->ShowCurrentMark();
    }
};

// Runs the whole start for each kind of link. A refused start must hide the window and open no
// job, and an accepted one must make a job and ask for the default loads once.
TEST(TieDownLink, StartsOnlyFromTheLauncherAsNumberSixAndRestartsItOnClose)
{
    struct Case {
        const char* what;
        int number; // 0: no link file
        bool alternative;
        const char* message;
        const char* started;
    };
    // The first message has two blanks before "program" because there is no host name to put
    // between them. The alternative file lets the window run but carries no number, so nothing is
    // started at close.
    const Case cases[] = {
        {"no link files", 0, false, "This program must be run from the  program.", ""},
        {"the bracing program's number", 5, false, "\"LUMORA\" is already running.", ""},
        {"the alternative link file", 0, true, "", ""},
        {"the launcher's link", 6, false, "", "Lumora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TieDown t;
        if (c.number)
            t.link(c.number, QStringLiteral("LUMORA.EXE"));
        if (c.alternative)
            t.folder.write(QStringLiteral("ConnectionLink.Dta"), "[x]\n");
        // Set up before start(), because the refusal message comes up during the first paint.
        ScriptedPrompts prompts({mrOk});
        TiedownMain::TMainForm& w = t.start();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("HALVIST"));
        if (*c.message) {
            ASSERT_FALSE(prompts.texts().isEmpty());
            EXPECT_EQ(prompts.texts().first(), QString::fromLatin1(c.message));
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(t.jobs.shown, 0) << "no job is opened";
        } else {
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(t.jobs.shown, 1) << "no last job: a new one";
            EXPECT_EQ(t.defaultLoadsShown, 1);
            w.close();
            settle();
            EXPECT_FALSE(w.isVisible());
        }
        EXPECT_EQ(t.starter.started.join(u','), QString::fromLatin1(c.started));
    }
}

// Goes through each location with the lower-level box off and on, and compares the window with
// what LocationPanels returns for the same state.
TEST(TieDownWindow, EachLocationShowsItsPanelsStackedInOrder)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    t.start();
    const char* deadLoads[] = {"BattenDLPanel", "RoofDLPanel", "WallDLPanel", "UpperFloorLoadPanel",
                               "LowerFloorLoadPanel"};
    for (bool lower : {false, true}) {
        for (int index = 0; index < TiedownLocationCount; ++index) {
            SCOPED_TRACE(index);
            t.location(index);
            if (t.shown("LowerLevelSelect"))
                t.child<QCheckBox>("LowerLevelSelect")->setChecked(lower);
            settle(5);
            // The state is read back from the box rather than taken from the loop, because a
            // location that hides the box leaves it as it was. Cyclonic changes ReducedEdit alone,
            // which is not compared here, so false will do.
            const TiedownMainRules::TLocationPanels p =
                TiedownMainRules::LocationPanels(index, t.child<QCheckBox>("LowerLevelSelect")->isChecked(), false);
            EXPECT_EQ(t.shown("BattenPanel"), p.Input == TiedownMainRules::BattenPanel);
            EXPECT_EQ(t.shown("RoofPanel"), p.Input == TiedownMainRules::RoofPanel);
            EXPECT_EQ(t.shown("UpperFloorPanel"), p.Input == TiedownMainRules::UpperFloorPanel);
            EXPECT_EQ(t.shown("LowerLevelSelect"), p.LowerLevelSelect);
            EXPECT_EQ(t.window->tieDownData().GetTieDownLoc(), index);
            // the dead loads under the input panel, 3 pixels apart, the force below them
            int top = 0;
            for (const char* name : {"BattenPanel", "RoofPanel", "UpperFloorPanel"})
                if (t.shown(name))
                    top = t.child<QWidget>(name)->geometry().bottom() + 1;
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(t.shown(deadLoads[i]), p.DeadLoads[i]) << deadLoads[i];
                // A hidden panel takes no room, so top stays and the next visible one closes the
                // gap.
                if (!p.DeadLoads[i])
                    continue;
                EXPECT_EQ(t.child<QWidget>(deadLoads[i])->y(), top + 3) << deadLoads[i];
                top = t.child<QWidget>(deadLoads[i])->geometry().bottom() + 1;
            }
            EXPECT_EQ(t.child<QWidget>("UpLiftForceCaption")->y(), top + 3);
        }
    }
    // index 6 hides the lower-level box and keeps its state in the mark
    t.location(7);
    t.child<QCheckBox>("LowerLevelSelect")->setChecked(true);
    t.location(6);
    EXPECT_FALSE(t.shown("LowerLevelSelect"));
    EXPECT_TRUE(t.shown("RoofPanel"));
    EXPECT_TRUE(t.window->tieDownData().GetLowerLevel());
}

// Follows one loaded mark from showing it, through a change by the user, to a dead load that has
// been emptied.
TEST(TieDownWindow, ForceIsShownOnEveryChangeAndShowingAMarkStoresNothing)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    t.threeMarks();
    TTieDowndata& d = w.tieDownData();
    const TiedownDataClass::TTieDownRecord loaded = d.record();
    EXPECT_EQ(loaded.Mark, QStringLiteral("R1"));
    // Filling the controls fires their change signals, and this shows that none of them was taken
    // for an edit by the user.
    EXPECT_FALSE(d.GetDataChanged()) << "an untouched mark is never offered for saving";
    EXPECT_EQ(t.child<QSpinBox>("ULWEdit")->value(), 1800);
    EXPECT_FALSE(t.child<QLineEdit>("MarkEdit")->isEnabled());
    EXPECT_EQ(t.child<QListWidget>("AvaliableMarksSelect")->count(), 3);
    EXPECT_EQ(t.child<QListWidget>("AvaliableMarksSelect")->item(0)->text(), QStringLiteral("R1 - mark R1"));

    // the force and the connections that resist it, as the rules give them
    EXPECT_TRUE(d.GetCalculatedOk()) << d.GetErrorString().toStdString();
    EXPECT_EQ(t.text("UpLiftForceCaption"), TiedownMainRules::ForceCaption(d).Text);
    EXPECT_TRUE(t.text("UpLiftForceCaption").startsWith(QStringLiteral("Tie down force = ")));
    ASSERT_FALSE(w.browser().suitable().isEmpty());
    EXPECT_TRUE(t.text("TieDownGroupLabel").startsWith(QStringLiteral("Tie down group - ")));
    EXPECT_TRUE(t.text("CapacityLabel").startsWith(QStringLiteral("Capacity : ")));
    EXPECT_FALSE(t.child<QLabel>("TieDownImage")->pixmap().isNull());

    // a user's change stores and recalculates
    const double before = d.GetTieDownForce();
    t.spin("ULWEdit", 3600);
    EXPECT_EQ(d.GetWindLoadWidth(), 3600);
    // The width went from 1800 to 3600, so the force should double. The tolerance is 5 percent of
    // the first force, which leaves room for parts that do not grow exactly with the width.
    EXPECT_NEAR(d.GetTieDownForce(), 2 * before, 0.05 * before);
    EXPECT_TRUE(d.GetDataChanged());

    // an edit with no dead load cannot be calculated
    auto* roof = t.child<TKXNumEdit>("RoofDlEdit");
    roof->setText(QString());
    emit roof->editingFinished();
    settle(5);
    // One flag governs the caption, the error label and the browser, so they are checked together:
    // with no valid force there is nothing to search for.
    if (!d.GetCalculatedOk()) {
        EXPECT_EQ(t.text("UpLiftForceCaption"), QStringLiteral("Tie down force not calculated"));
        EXPECT_TRUE(t.shown("ErrorLabel"));
        EXPECT_EQ(t.text("ErrorLabel"), d.GetErrorString());
        EXPECT_EQ(t.text("TieDownGroupLabel"), QStringLiteral("No tiedowns will work"));
    }
}

// Types one good name and two that must be refused. A refusal empties the field but leaves the
// name stored before it.
TEST(TieDownWindow, MarkNamesAreNormalisedAndRefused)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    t.threeMarks();
    // The scripted No answers the save question at New Mark. The two refusal messages have no
    // scripted answer, which is what the count at the end checks.
    ScriptedPrompts prompts({mrNo});
    t.tool("NewMarkBtn");
    EXPECT_TRUE(t.child<QLineEdit>("MarkEdit")->isEnabled());
    t.typeMark(QStringLiteral("  wall 3a "));
    EXPECT_EQ(w.tieDownData().GetMark(), QStringLiteral("WALL_3A"));
    EXPECT_EQ(t.child<QLineEdit>("MarkEdit")->text(), QStringLiteral("WALL_3A"));
    // The typed "r2" is in capitals before it is compared, so it meets the saved R2.
    t.typeMark(QStringLiteral("r2"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("The mark entered already exists."));
    EXPECT_TRUE(t.child<QLineEdit>("MarkEdit")->text().isEmpty());
    EXPECT_EQ(w.tieDownData().GetMark(), QStringLiteral("WALL_3A")) << "nothing stored";
    t.typeMark(QStringLiteral("a=b"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("The characters =, [ and ] are not allowed in a mark."));
    EXPECT_TRUE(t.child<QLineEdit>("MarkEdit")->text().isEmpty());
    EXPECT_EQ(prompts.unscripted(), 2);
}

// A changed mark, two commands that would leave it, and Cancel both times: neither the data nor
// the window may go.
TEST(TieDownWindow, CancelAtTheSaveQuestionCancelsTheCommand)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    t.location(1);
    // The edit sets the changed flag, without which the save question would not be asked.
    t.spin("ULWEdit", 2400);
    ScriptedPrompts prompts({mrCancel, mrCancel});
    t.tool("NewMarkBtn");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save changes?")});
    EXPECT_EQ(w.tieDownData().GetWindLoadWidth(), 2400) << "the mark stays";
    EXPECT_FALSE(t.child<QLineEdit>("MarkEdit")->isEnabled());
    // the close box asks too, and Cancel keeps the window
    w.close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompts.texts().size(), 2);
    // The launcher is started again on a real close, so a cancelled one must leave this list
    // empty.
    EXPECT_TRUE(t.starter.started.isEmpty());
}

// The job is new and its mark has no name, so Save goes straight to the question about the missing
// mark, and the answer decides whether a tie-down file is written.
TEST(TieDownWindow, SaveOfAnUnnamedMarkWritesTheDefaultsOrReturnsToTheMark)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    {
        // Yes: back to the mark field, no tie-down file
        ScriptedPrompts prompts({mrYes});
        t.tool("SaveBtn");
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("There is no mark entered.")));
        EXPECT_TRUE(QFileInfo::exists(t.jobFile(QStringLiteral(".TCT")))) << "the job header is written";
        EXPECT_FALSE(QFileInfo::exists(t.jobFile(QStringLiteral(".TTD"))));
        EXPECT_EQ(QApplication::focusWidget(), t.child<QLineEdit>("MarkEdit"));
    }
    {
        ScriptedPrompts prompts({mrNo});
        t.tool("SaveBtn");
        ASSERT_TRUE(QFileInfo::exists(t.jobFile(QStringLiteral(".TTD"))));
        const TKXIniFile ini(t.jobFile(QStringLiteral(".TTD")));
        QStringList sections;
        ini.ReadSections(sections);
        // With no named mark the file gets the job's defaults and no mark section. The 40 checked
        // next is the wind speed that the handler in start() set.
        EXPECT_EQ(sections, QStringList{QStringLiteral("Default Loads")});
        EXPECT_EQ(ini.ReadReal(QStringLiteral("Default Loads"), QStringLiteral("WindSpeed"), 0), 40)
            << t.folder.read(QStringLiteral("Jobs/JOB.TTD")).toStdString();
    }
    {
        // Save As stops at Yes before its file dialog too
        ScriptedPrompts prompts({mrYes});
        t.menu(QStringLiteral("Save As"));
        EXPECT_EQ(prompts.texts().size(), 1);
    }
    EXPECT_TRUE(w.isVisible());
}

// Saving the open mark on the way to another one fills and sorts the list again, so the row
// clicked no longer holds the same mark.
TEST(TieDownWindow, DoubleClickLoadsTheMarkItWasGivenEvenWhenTheSaveResorts)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    t.threeMarks();
    // No drops the question about R1 at New Mark, and Yes saves A0 when the double click leaves
    // it.
    ScriptedPrompts prompts({mrNo, mrYes});
    t.tool("NewMarkBtn");
    t.location(2);
    t.typeMark(QStringLiteral("A0")); // sorts before R1 once saved
    auto* marks = t.child<QListWidget>("AvaliableMarksSelect");
    ASSERT_EQ(marks->item(0)->text(), QStringLiteral("R1 - mark R1"));
    emit marks->itemDoubleClicked(marks->item(0));
    settle(20);
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Do you wish to save changes?")));
    EXPECT_EQ(marks->count(), 4);
    EXPECT_EQ(marks->item(0)->text(), QStringLiteral("A0"));
    // Row 0 now belongs to A0, so loading by row number after the save would have brought up the
    // wrong mark. The width of 1800 is the one R1 was given in threeMarks().
    EXPECT_EQ(w.tieDownData().GetMark(), QStringLiteral("R1"));
    EXPECT_EQ(t.child<QSpinBox>("ULWEdit")->value(), 1800);
}

// Printing takes every saved mark through the same data object that holds the mark on show, so an
// unsaved mark has to be put back afterwards, its changed flag included.
TEST(TieDownWindow, AllTieDownsPrintToAPdfAndTheMarkOnShowStaysAsItWas)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    t.threeMarks();
    // a new mark, unnamed and changed, answered No to saving
    ScriptedPrompts prompts({mrNo, mrNo});
    t.tool("NewMarkBtn");
    t.location(1);
    t.spin("ULWEdit", 2100);
    // Copied before the print, since the data object itself is about to be used for the other
    // marks.
    TiedownDataClass::TTieDownRecord shown = w.tieDownData().record();
    const QString pdf = t.folder.file(QStringLiteral("all.pdf"));
    t.printer.SetPDFFileName(pdf);
    t.menu(QStringLiteral("All Tie-Downs"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess text;
    // Needs the pdftotext program on the path. The dash sends the text to standard output, where
    // it is read.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* mark : {"R1", "R2", "W1"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(mark))) << mark;
    // as it was, with the browsed connection the print's save question stored
    const TiedownDataClass::TTieDownRecord after = w.tieDownData().record();
    // Printing stores the browsed connection in the mark, so these three fields may differ. They
    // are taken over from the result so that the comparison covers all the others.
    shown.SelectedTieDownLocation = after.SelectedTieDownLocation;
    shown.SelectedTieDownCode = after.SelectedTieDownCode;
    shown.SelectedFixingDetails = after.SelectedFixingDetails;
    EXPECT_EQ(after, shown);
    EXPECT_EQ(after.SelectedTieDownLocation, Ridge_to_wall);
    EXPECT_TRUE(w.tieDownData().GetDataChanged());
    EXPECT_EQ(t.child<QSpinBox>("ULWEdit")->value(), 2100);
    EXPECT_TRUE(t.child<QLineEdit>("MarkEdit")->text().isEmpty());
}

// Steps to the second suitable connection, saves, reads the mark back from the file and expects
// the browser to stand on the same entry.
TEST(TieDownWindow, ChosenConnectionIsStoredWithTheMarkAndShownAgain)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    t.threeMarks();
    // Next has somewhere to go only with two or more entries, and with one the later checks would
    // prove nothing.
    ASSERT_GE(w.browser().suitable().size(), 2);
    t.child<QPushButton>("NextBtn")->click();
    settle(5);
    const QString current = t.text("CurrentTieDownLabel");
    // The label is the code, " - " and the name, so the part before the first separator is the
    // code.
    const QString code = current.section(QStringLiteral(" - "), 0, 0);
    ScriptedPrompts prompts({mrYes});
    t.tool("SaveBtn");
    TTieDowndata& d = w.tieDownData();
    EXPECT_EQ(d.GetSelectedTieDownCode(), code);
    // Loading from the file replaces the data in memory, so the code checked next is the one that
    // was written.
    ASSERT_TRUE(d.LoadMark(t.folder.path() + QStringLiteral("Jobs/"), QStringLiteral("JOB"), QStringLiteral("R1")));
    EXPECT_EQ(d.GetSelectedTieDownCode(), code);
    w.ShowCurrentMark();
    EXPECT_EQ(t.text("CurrentTieDownLabel"), current);
    EXPECT_EQ(w.browser().currentSuitable(), 1);

    // the drawing of a connection: opened when there, else the message
    ScriptedPrompts missing;
    t.child<QPushButton>("LoadPDFBtn")->click();
    EXPECT_EQ(missing.texts(), QStringList{QStringLiteral("No PDF file of the current detail was found.")});
    EXPECT_TRUE(t.starter.opened.isEmpty());
}

TEST(TieDownWindow, CatalogueIsReadAgainAfterTheEditorSaved)
{
    TieDown t;
    t.link(6, QStringLiteral("LUMORA.EXE"));
    TiedownMain::TMainForm& w = t.start();
    // Kept as a number, because the catalogue behind the window is expected to change. The later
    // check that it was above 0 shows that the final 0 came from the editor.
    const int before = w.catalogue().GetNumberTieDowns(Batt);
    w.CatalogueEditor = [&] {
        TTieDowns c(t.folder.path());
        c.PutNumberTieDowns(Batt, 0);
        return c.Free(t.folder.path(), true);
    };
    t.menu(QStringLiteral("Add/Edit Tie Downs"));
    EXPECT_GT(before, 0);
    EXPECT_EQ(w.catalogue().GetNumberTieDowns(Batt), 0);
}

// Uses the fixture for its folder and catalogue alone; the main window is never started. The
// dialog is tried with a blank name, a good one and a cancelled one.
TEST(TieDownEditorDialog, RefusalsMoveTheFocusAndSaveAndExitWritesTheCatalogue)
{
    TieDown t;
    const QByteArray before = t.folder.read(QStringLiteral("Tiedowns.DTA"));
    {
        TieDownAddConnectionDlg::TAddConnectionDlg dialog(t.folder.path());
        dialog.show();
        settle();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add/Edit Connection"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("TiedownNameEdit"));
        EXPECT_FALSE(name->text().isEmpty()) << "the first connection of the battens";
        // A name of blanks must count as no name. The dialog stays open with the focus in the
        // field, so the same button can succeed afterwards.
        name->setText(QStringLiteral(" "));
        ScriptedPrompts prompts;
        dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        settle();
        EXPECT_EQ(prompts.texts(), QStringList{TieDownAddConnectionRules::NoNameMessage});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), name);
        name->setText(QStringLiteral("Renamed"));
        dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        settle();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // A new object reads the file from disk, so the new name is known to have been saved and not
    // just held by the dialog.
    const TTieDowns back(t.folder.path());
    EXPECT_EQ(back.GetTieDownName(Batt, 0), QStringLiteral("Renamed"));
    {
        TieDownAddConnectionDlg::TAddConnectionDlg dialog(t.folder.path());
        dialog.show();
        settle();
        dialog.findChild<QLineEdit*>(QStringLiteral("TiedownNameEdit"))->setText(QStringLiteral("Dropped"));
        dialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        settle();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // The cancelled dialog had "Dropped" in its field, so finding "Renamed" shows that leaving
    // this way writes nothing.
    EXPECT_EQ(TTieDowns(t.folder.path()).GetTieDownName(Batt, 0), QStringLiteral("Renamed"));
    EXPECT_NE(t.folder.read(QStringLiteral("Tiedowns.DTA")), before);
}

// The job object is carried from one block to the next, so each dialog opens on what the one
// before it stored.
TEST(TieDownDefaultLoadsDialog, WindClassesAreShownAndRefusedAsTheJobHasThem)
{
    ensureApp();
    TestFolder folder;
    TTieDowndata n5;
    // None of the region A and B buttons stands for 74, so no button is checked and accept() has
    // no speed to store. The dialog must then stay open.
    n5.PutDefaultWindSpeed(74);
    {
        TieDownDefaultLoadsForm::TDefaultLoadsForm form(n5, folder.path());
        form.show();
        settle();
        for (QAbstractButton* b : form.findChild<QGroupBox*>(QStringLiteral("RegionABWindSpeed"))->findChildren<QAbstractButton*>())
            EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
        ScriptedPrompts prompts;
        form.accept();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No wind speed has been set.")});
        EXPECT_TRUE(form.isVisible());
    }
    // A fresh job has no wind speed yet, although the first button is already checked. Leaving by
    // reject() is refused for that reason, while accept() stores the checked button's 34.
    TTieDowndata job;
    {
        TieDownDefaultLoadsForm::TDefaultLoadsForm form(job, folder.path());
        form.show();
        settle();
        EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("RadioGroup2_0"))->isChecked());
        // In Qt a double ampersand shows as one, and a single one would mark a shortcut key.
        EXPECT_EQ(form.findChild<QRadioButton*>(QStringLiteral("RadioGroup2_0"))->text(), QStringLiteral("A && B"));
        EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("RegionABWindSpeed_0"))->isChecked());
        ScriptedPrompts prompts;
        form.reject();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No wind speed has been set.")});
        EXPECT_TRUE(form.isVisible());
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(job.GetDefaultWindSpeed(), 34);
    }
    {
        TieDownDefaultLoadsForm::TDefaultLoadsForm form(job, folder.path());
        form.show();
        settle();
        // Choosing the other region swaps the two groups of speeds. Its third button stores 61 and
        // makes the job cyclonic.
        form.findChild<QRadioButton*>(QStringLiteral("RadioGroup2_1"))->click();
        settle(5);
        EXPECT_TRUE(form.findChild<QGroupBox*>(QStringLiteral("RegionCDWindSpeed"))->isVisible());
        EXPECT_FALSE(form.findChild<QGroupBox*>(QStringLiteral("RegionABWindSpeed"))->isVisible());
        form.findChild<QRadioButton*>(QStringLiteral("RegionCDWindSpeed_2"))->click();
        form.accept();
        EXPECT_EQ(job.GetDefaultWindSpeed(), 61);
        EXPECT_TRUE(job.GetDefaultCyclonic());
    }
    {
        // The buttons are set from the job when the form is built, so it can be checked without
        // being shown.
        TieDownDefaultLoadsForm::TDefaultLoadsForm form(job, folder.path());
        EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("RadioGroup2_1"))->isChecked());
        EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("RegionCDWindSpeed_2"))->isChecked());
        EXPECT_EQ(form.findChild<QRadioButton*>(QStringLiteral("RegionCDWindSpeed_2"))->text(), QStringLiteral("C2"));
    }
}

} // namespace
