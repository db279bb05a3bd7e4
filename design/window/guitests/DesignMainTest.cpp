/*
 * Drives the design main window through its commands, inputs and pages as a user would, then
 * checks the mark, the controls, the messages and the job files. Many tests begin with a Started
 * object, which makes a folder with the job House, opens the window on it and closes it without a
 * question. Messages go to a ScriptedPrompts, which must exist before they come. Modal dialogs are
 * answered by a timer that must be set before the command that opens them, since that command
 * returns when the dialog is closed. Tests that run helper programs take the recording starter out
 * and put it back.
 */
#include "design/window/guitests/DesignProgramFolder.h"

#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "design/dialogs/TNewMarkDlg.h"
#include "design/dialogs/TDesignMarkDialogs.h"
#include <QRadioButton>
#include <QToolBar>
#include "testsupport/BuiltProgramFolder.h"
#include "testsupport/FullDisk.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "dialogs/LumoraVersion.h"
#include <memory>
#include "design/dialogs/DesignHoleDlg.h"
#include "design/window/DesignCrossSectionDrawing.h"
#include "dialogs/TakeoffDialogServices.h"
#include "design/window/TFormLumoraImageViewer.h"
#include "dialogs/KXImageInput.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include "model/jobs/JobFileOperations.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using DesignMain::TMainForm;

namespace {

// Runs Answer on the next modal dialog of type Dialog once it is open
// (looked for every 20 ms for up to ten seconds); another modal window
// met first is closed, so that a test never waits on it.
template <class Dialog>
void answerModal(std::function<void(Dialog*)> Answer)
{
    // owned by the application, so that it goes at the latest with it
    auto* timer = new QTimer(qApp);
    // The count is shared with the timer's function because this call returns at once, long before
    // the dialog opens. Ticks without the wanted dialog are counted, and 500 of them at 20 ms make
    // the ten seconds.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, Answer = std::move(Answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog || ++*tries > 500) {
            // The timer stops before the answer runs: an answer can run an event loop of its own,
            // and a further tick would then answer a second time. It is deleted later and not
            // here, because the function now running belongs to the timer's connection.
            timer->stop();
            timer->deleteLater();
            if (dialog)
                Answer(dialog);
            return;
        }
        if (modal)
            modal->close();
    });
    timer->start(20);
}

// Closes the next modal dialog of type Dialog once it is open, noting it.
template <class Dialog>
void rejectModal(int& Seen)
{
    // Seen is held by reference, so it must still be alive when the dialog is met, which can be up
    // to ten seconds after this call.
    answerModal<Dialog>([&Seen](Dialog* D) {
        ++Seen;
        D->reject();
    });
}

} // namespace

TEST(DesignMainStartUp, UnderTheLauncherTheLinkFileDecidesAndTheNextProgramStarts)
{
    struct Case {
        int number;   // -1: no link file
        const char* host;
        QStringList messages;
        QStringList started;
        bool runs;
    };
    // Each row gives the link file's number and host, then what must follow. With -1 no link file
    // is written and the host goes unused. The number 3 refuses the start, naming the host without
    // its ending and in capitals. With 1 the takeoff program follows; with 2 the host's name
    // decides, and a name that is not known starts nothing.
    const Case cases[] = {
        {-1, "", {"This program must be run from the  program."}, {}, false},
        {3, "lumora.exe", {"\"LUMORA\" is already running."}, {}, false},
        {1, "LUMORA.EXE", {}, {"LumoraTakeoff"}, true},
        {2, "LUMORA.EXE", {}, {"Lumora"}, true},
        {2, "VELTRUM.EXE", {}, {"Veltrum"}, true},
        {2, "OTHER.EXE", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + c.host);
        DesignProgramFolder program(true);
        for (const char* p : {"LumoraTakeoff", "Veltrum"})
            program.program(QLatin1String(p));
        program.job({QStringLiteral("J1")});
        if (c.number >= 0)
            program.link(c.number, QLatin1String(c.host));
        // The two recorders stand outside the window's block, so they still take what is said and
        // started while the window closes and is destroyed.
        RecordingStarter starter;
        ScriptedPrompts prompts;
        {
            TMainForm window(1280);
            startUp(window);
            EXPECT_EQ(window.isVisible(), c.runs);
            if (c.runs) {
                EXPECT_EQ(window.Current().MarkEdit, QStringLiteral("J1"));
                EXPECT_FALSE(window.PrintMenu()->menuAction()->isVisible()) << "no printing under the launcher";
                EXPECT_EQ(window.JobLabel()->text(), QStringLiteral("Job : Corner House"));
                EXPECT_EQ(window.ReferenceLabel()->text(), QStringLiteral("Reference : R-17"));
                EXPECT_EQ(window.FileLabel()->text(), program.jobs() + QStringLiteral("House.TCT"));
                // Without this the close could ask to save, and the question would stand among the
                // messages compared below.
                window.DesignData.PutDataChanged(false);
                window.close();
            }
        }
        QStringList messages = prompts.texts();
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(starter.started, c.started);
        EXPECT_TRUE(program.folder.exists(QStringLiteral("Design.sys"))) << "the settings are saved at every close";
    }
}

TEST(DesignMainStartUp, StandaloneEachMissingReferenceFileIsReportedAndNothingStarts)
{
    // Each row takes one file out of an otherwise whole program folder and gives the message that
    // must follow. The name in the message is not always that of the file removed: ZODODORENZ.NBM
    // is reported as ZODODORE.NBM.
    const std::pair<const char*, const char*> cases[] = {
        {"ZODURUDIV.IVA", "Timber size database file not found.\nRe-install ."},
        {"ZODODORENZ.NBM", "File not found : ZODODORE.NBM\nRe-install ."},
        {"ZODODORE.DLD", "File not found : ZODODORE.DLD\nRe-install ."},
        {"VANR TIMBER LIST.SYS", "File not found : VANR TIMBER LIST.SYS\nRe-install ."},
        {"VANRMODELLISTNZ.SYS", "File not found : VANRMODELLIST.SYS\nRe-install ."},
        // the model library is read only after the checks passed
        {"VANRMODELLIST.SYS", "File not found : VANRMODELLIST.SYS\nRe-install ."},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        DesignProgramFolder program;
        program.job({QStringLiteral("J1")});
        QFile::remove(program.folder.file(QLatin1String(file)));
        RecordingStarter starter;
        ScriptedPrompts prompts;
        {
            TMainForm window(1280);
            startUp(window);
            EXPECT_FALSE(window.isVisible());
        }
        // An assertion and not an expectation, because first() below needs an entry. The window is
        // gone by now, so a message at its closing would be counted too.
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().text, QLatin1String(message));
        EXPECT_EQ(prompts.asked().first().type, mtError);
        EXPECT_TRUE(starter.started.isEmpty());
    }
}

// Standalone, the design program checks for updates at its first start: a
// program folder as the build lays it out was checked the day it was made,
// so nothing is looked for and nothing said.
TEST(DesignMainStartUp, TheFirstStartOfAFolderFromTheBuildShowsNoUpdateMessage)
{
    DesignProgramFolder program;
    ASSERT_TRUE(layOutAsTheBuild(program.folder.path()));
    program.job({QStringLiteral("J1")});
    {
        // The check is switched on with an interval of seven days and saved before the window
        // reads the settings. The silence expected below therefore comes from the day the folder
        // was made and not from a check that is off.
        TLumoraSystemData settings(program.folder.path(), nullptr);
        settings.PutCheckForUpdates(true);
        settings.PutAutoUpdateNumberOfDaysEdit(7);
        ASSERT_TRUE(settings.Save(program.folder.path(), nullptr));
    }
    TakeoffWindowJobDialogs jobDialogs;
    // Puts the former dialogs back however the test ends, also when an assertion leaves it early.
    // It is declared after jobDialogs and so destroyed before it: the services never keep a
    // pointer to dialogs that are gone.
    struct Installed {
        TakeoffJobDialogs* previous;
        ~Installed() { TakeoffDialogServices::install(previous); }
    } installed{TakeoffDialogServices::install(&jobDialogs)};
    RecordingStarter starter;
    ScriptedPrompts prompts;
    {
        TMainForm window(1280);
        startUp(window);
        EXPECT_TRUE(window.isVisible());
        window.DesignData.PutDataChanged(false);
        window.close();
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(starter.started.isEmpty());
}

TEST(DesignMainStartUp, AJobWithoutMarksOpensTheNewMarkDialog)
{
    DesignProgramFolder program;
    program.job({});
    ScriptedPrompts prompts;
    int seen = 0;
    // Set before the start, because the dialog opens without any further command when the job has
    // no marks. Rejecting it must leave the window open on a mark without a model.
    rejectModal<TLoadMasterMarkDlg2>(seen);
    TMainForm window(1280);
    startUp(window);
    // The dialog may come up after startUp has returned, so the test lets events run until it was
    // seen or three seconds have passed.
    waitFor([&] { return seen > 0; }, 3000);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.DesignData.GetMasterMark().isEmpty());
    window.close();
}

// Cancelling the new mark at start-up ends the command: there is no mark
// to save, so Exit asks nothing, whether or not a job was open.
TEST(DesignMainStartUp, ACancelledNewMarkLeavesNothingToSave)
{
    for (bool withJob : {false, true}) {
        SCOPED_TRACE(withJob ? "a job without marks" : "no job open");
        DesignProgramFolder program;
        if (withJob)
            program.job({});
        int seen = 0;
        rejectModal<TLoadMasterMarkDlg2>(seen);
        TMainForm window(1280);
        {
            // The messages of the start go to a recorder of their own, which is gone before the
            // next is made. The list checked at the end therefore begins with the exit.
            ScriptedPrompts start;
            startUp(window);
            waitFor([&] { return seen > 0; }, 3000);
        }
        ASSERT_EQ(seen, 1);
        ASSERT_TRUE(window.isVisible());
        EXPECT_FALSE(window.DesignData.GetDataChanged());
        // Cancel is scripted in case a question does come: it would then be found in the texts and
        // would also keep the window open, failing both checks below.
        ScriptedPrompts prompts({mrCancel});
        window.findChild<QAction*>(QStringLiteral("ExitBtn"))->trigger();
        waitFor([&] { return !window.isVisible(); }, 3000);
        EXPECT_EQ(prompts.texts(), QStringList());
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(DesignMainStartUp, ADamagedDesignFileIsSaidAtOpenAndKeptAsItIs)
{
    DesignProgramFolder program;
    program.job({QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3")});
    const QString file = program.jobs() + QStringLiteral("House.NVNR");
    QFile whole(file);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    // cut inside the last mark
    const QByteArray damaged = bytes.left(bytes.size() - 40);
    program.folder.write(QStringLiteral("Jobs/House.NVNR"), damaged);
    ScriptedPrompts prompts;
    TMainForm window(1280);
    startUp(window);
    ASSERT_FALSE(prompts.texts().isEmpty());
    const QString said = prompts.texts().first();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Only the marks read before the damage are listed"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("is damaged"))) << said.toStdString();
    // An entry of the list begins with the mark's name, up to the first comma. Three marks were
    // saved and the last was cut by 40 bytes, so J1 and J2 must be left.
    QStringList listed;
    for (const QString& entry : window.Current().MarkListBox)
        listed << entry.section(u',', 0, 0);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("J1"), QStringLiteral("J2")}));
    // a save is refused and the file stays as it was
    window.Save1Click();
    // The file is compared byte for byte. Writing back the two marks that could be read would lose
    // what remains of the third.
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), damaged);
    window.DesignData.PutDataChanged(false);
    window.close();
}

TEST(DesignMainLayout, BelowAWidthOf1024TheSmallLayout)
{
    DesignProgramFolder program;
    // The two widths stand on either side of the limit: 1023 must give the small layout and 1024
    // the wide one. The window is not shown, so visibility is asked relative to it.
    for (int width : {1023, 1024}) {
        TMainForm window(width);
        const bool wide = width >= 1024;
        EXPECT_EQ(window.WideScreenPanelVisible, wide);
        EXPECT_EQ(window.size(), wide ? QSize(1120, 765) : QSize(797, 578));
        EXPECT_EQ(window.SmallLayout().Panel->isVisibleTo(&window), !wide);
        EXPECT_EQ(window.WideLayout().Panel->isVisibleTo(&window), wide);
        EXPECT_TRUE(window.WideLayout().Pages->tabBar()->isHidden());
    }
}

namespace {

// A started window on the job House with the marks given.
struct Started {
    // The job has to be in the folder before the window starts, since its first mark is shown at
    // the start. Width is the screen width that picks the layout: below 1024 the small one.
    explicit Started(int Width, const QStringList& Marks = {QStringLiteral("J1"), QStringLiteral("J2")})
    {
        program.job(Marks);
        window = std::make_unique<TMainForm>(Width);
        startUp(*window);
    }
    // The flag is cleared first so that the close asks nothing. Recorders a test declares after
    // this object are already destroyed here and could no longer answer.
    ~Started()
    {
        if (window) {
            window->DesignData.PutDataChanged(false);
            window->close();
        }
    }
    // Runs Input and tells whether the mark was designed on the way.
    bool designs(const std::function<void()>& Input)
    {
        // A marker line takes the place of the status text, and designing the mark writes the box
        // anew. If the marker is still there after the input and the events it queued, the mark
        // was not designed.
        window->Current().MemberStatusBox.Lines = {QStringLiteral("marker")};
        Input();
        QApplication::processEvents();
        return window->Current().MemberStatusBox.Lines != QStringList{QStringLiteral("marker")};
    }
    TDesignRecord record() const { return window->DesignData.GetDesignDataRecord(); }

    // The window is the last member and so the first destroyed, while the folder it works in and
    // the recorders are still there.
    DesignProgramFolder program;
    RecordingStarter starter;
    RecordingSettingsDialogs settings;
    std::unique_ptr<TMainForm> window;
};

template <class Box>
void choose(Box* B, int Index)
{
    // Setting the index from code does not raise activated, which Qt sends for a choice of the
    // user, so the signal is emitted by hand. A handler on activated would otherwise not run.
    B->setCurrentIndex(Index);
    emit B->activated(Index);
}

} // namespace

TEST(DesignMainInputs, EachInputThroughBothLayoutsStoresDesignsAndFlagsAsItShould)
{
    for (int width : {1023, 1280}) {
        const bool wide = width >= 1024;
        SCOPED_TRACE(wide ? "wide" : "small");
        Started s(width);
        ScriptedPrompts prompts;
        DesignMain::LayoutWidgets& W = s.window->Layout();
        ASSERT_EQ(s.record().Mark, QStringLiteral("J1"));
        ASSERT_FALSE(s.window->Current().MemberStatusBox.Lines.isEmpty()) << "the first mark is shown and designed";

        // One input with what must follow: stored looks for the value in the mark's record,
        // changed tells whether the data-changed flag must be set, and designs whether the mark
        // must be calculated again. The finish grade, for one, flags the data without designing,
        // while the temperature designs without setting the flag itself.
        struct Case {
            const char* name;
            std::function<void()> input;
            std::function<bool(const TDesignRecord&)> stored;
            bool changed;
            bool designs;
        };
        const std::vector<Case> cases = {
            {"design capacity", [&] { W.StressRatioEdit->setValue(90); },
             [](const TDesignRecord& R) { return R.DesignCapacity == 90; }, true, true},
            {"structural category", [&] { W.StructuralCategorySelect->setCurrentIndex(2); },
             [](const TDesignRecord& R) { return R.StructuralCategory == 3; }, true, true},
            {"number of members", [&] { W.VanrNumberOfEdit->setValue(2); },
             [](const TDesignRecord& R) { return R.NumberOf == 2; }, true, true},
            {"finish grade", [&] { W.FinishGrade->button(1)->click(); },
             [](const TDesignRecord& R) { return R.GlueLamFinishGrade == QLatin1String("B"); }, true, false},
            {"end bearing",
             [&] {
                 // The inner bearing is entered first, yet the mark holds both in one string with
                 // the end bearing in front: 120 and 140 give "120 140".
                 W.InternalBearingEdit->setValue(140);
                 W.EndBearingEdit->setValue(120);
             },
             [](const TDesignRecord& R) { return R.BearingString == QLatin1String("120 140"); }, true, true},
            {"temperature", [&] { W.TemperatureSelect->click(); },
             [](const TDesignRecord& R) { return R.Temperature; }, false, true},
            {"EMC",
             [&] {
                 // A spin box does not raise editingFinished when its value is set from code, so
                 // leaving the edit is played by hand.
                 W.EMCEdit->setValue(14.5);
                 emit W.EMCEdit->editingFinished();
             },
             [](const TDesignRecord& R) { return std::abs(R.EMC - 14.5) < 1e-6; }, false, true},
            {"depth",
             [&] {
                 // Takes entry 1 when the first is chosen and the first otherwise, so the depth is
                 // certain to change whatever the cases before have left.
                 const int other = W.VanrDepthEdit->currentIndex() == 0 ? 1 : 0;
                 choose(W.VanrDepthEdit, other);
             },
             [&](const TDesignRecord& R) { return R.Depth == W.VanrDepthEdit->currentText().toInt(); }, true, true},
            {"ribbon plate", [&] {
                 // An earlier case has set two members, so the number is put back to one directly
                 // in the mark, without going through the edit. The plate designs the mark in the
                 // wide layout and not in the small one, hence the last value of this row.
                 s.window->DesignData.PutNumberOf(1);
                 W.AddRibbonPlateSelect->click();
             },
             [](const TDesignRecord& R) { return R.AddRibbonPlate; }, false, wide},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared before each case so that the flag speaks for this input alone. The cases
            // share one window and run in order, so a later one finds the values an earlier one
            // has set.
            s.window->DesignData.PutDataChanged(false);
            EXPECT_EQ(s.designs(c.input), c.designs);
            EXPECT_TRUE(c.stored(s.record()));
            // a calculation whose results differ marks the data changed itself,
            // so a designing input that does not mark it is not asked about
            if (c.changed || !c.designs) {
                EXPECT_EQ(s.window->DesignData.GetDataChanged(), c.changed);
            }
        }

        // the job header's inputs
        EXPECT_TRUE(s.designs([&] { choose(s.window->FloorDynamicsSelect(), 0); }));
        EXPECT_FALSE(s.window->ClientData.GetUseEuroCodeDynamicCheckEquations());
        EXPECT_EQ(s.settings.shown, QList<int>{0}) << "the floor-dynamics form for the method chosen";
        // The state list is tried in the wide layout. It goes into the job's header and must leave
        // the mark's status as it was.
        if (wide) {
            EXPECT_FALSE(s.designs([&] { choose(W.StateSelect, 3); }));
            EXPECT_EQ(s.window->ClientData.GetState(false), SA);
        }
        // a capacity below 80 warns when the edit is left; 80 does not
        ScriptedPrompts capacity;
        // Each value is set and the edit then left by hand. 80 must say nothing and 79 must warn,
        // so the filtered list below holds a single text, the one naming 79%.
        W.StressRatioEdit->setValue(80);
        emit W.StressRatioEdit->editingFinished();
        W.StressRatioEdit->setValue(79);
        emit W.StressRatioEdit->editingFinished();
        QStringList warnings = capacity.texts().filter(QStringLiteral("% of its allowable strength"));
        EXPECT_EQ(warnings,
                  QStringList{QStringLiteral("The current Beam will only be designed to 79% of its allowable "
                                             "strength. Change the \"Design To Capacity\" if this is not correct.")});
    }
}

TEST(DesignMainInputs, MarksDrawnInTheTakeoffRefuseTheirInputs)
{
    Started s(1280);
    ScriptedPrompts prompts;
    // The takeoff flag is put on the mark in memory, so the refusals can be tried without a
    // takeoff job on disk. The data-changed flag is cleared afterwards, so that the last check
    // shows whether a refused input has set it.
    s.window->DesignData.PutMarkFromTakeoff(true);
    s.window->DesignData.PutDataChanged(false);
    const TDesignRecord before = s.record();
    DesignMain::LayoutWidgets& W = s.window->Layout();
    s.window->EditLoadValue(1);
    s.window->WindBtnClick();
    // The edit is moved by 5 so that its change handler really runs. The refused value must not
    // reach the bearing string, which is compared with the one kept before.
    W.EndBearingEdit->setValue(W.EndBearingEdit->value() + 5);
    s.window->CrossingDataClick();
    s.window->SelectRibbonPlateClick();
    s.window->ApplyReactionClick();
    s.window->SelectChangeModelClick();
    const QString drawn =
        QStringLiteral("This mark has been drawn in Takeoff. Data can only be changed from within Takeoff.");
    // The seven texts stand in the order of the seven calls above. The three equal ones come from
    // the bearing edit, the crossing data and the ribbon plate.
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("This mark has been drawn in Takeoff. Loads can only be changed from within "
                                          "Takeoff."),
                           QStringLiteral("This mark has been drawn in Takeoff. Wind loads can only be changed from "
                                          "within Takeoff."),
                           drawn, drawn, drawn,
                           QStringLiteral("This mark has been entered from the Takeoff program. Applied reactions "
                                          "from other marks are automatically applied in the Takeoff program."),
                           QStringLiteral("Current mark has been drawn in the Takeoff Program. You can only change "
                                          "the model from within the Takeoff program for this mark.")}));
    EXPECT_EQ(s.record().BearingString, before.BearingString);
    EXPECT_FALSE(s.window->DesignData.GetDataChanged());
}

TEST(DesignMainCommands, TheTwoSaveQuestionsAndTheirAnswers)
{
    Started s(1280);
    // a saved mark changed
    s.window->DesignData.PutDataChanged(true);
    {
        // The answers are used in order. Cancel gives false, which tells the calling command to
        // stop; No gives true and lets it go on. The question must come both times, since a
        // cancelled one settles nothing.
        ScriptedPrompts prompts({mrCancel, mrNo});
        EXPECT_FALSE(s.window->AskToSaveChanges());
        EXPECT_TRUE(s.window->AskToSaveChanges());
        EXPECT_EQ(prompts.texts(), QStringList(2, QStringLiteral("Do you wish to save changes?")));
        EXPECT_EQ(prompts.asked().first().type, mtInformation);
    }
    // a new name, not yet in the job; Yes saves it
    s.window->DesignData.PutMark(QStringLiteral("NEW1"));
    s.window->Current().MarkEdit = QStringLiteral("NEW1");
    s.window->DesignData.PutDataChanged(true);
    {
        // J1 is in the job and was asked about as changes; NEW1 is not, so the question now speaks
        // of saving the member to the job. Yes must write it to the file and clear the flag, as
        // the checks below show.
        ScriptedPrompts prompts({mrYes});
        EXPECT_TRUE(s.window->AskToSaveChanges());
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save the current member to the job?")});
    }
    EXPECT_TRUE(s.window->DesignData.CheckMarkExists(s.program.jobs(), QStringLiteral("House"), QStringLiteral("NEW1"),
                                                     false));
    EXPECT_FALSE(s.window->DesignData.GetDataChanged());
    ScriptedPrompts none;
    EXPECT_TRUE(s.window->AskToSaveChanges()) << "nothing changed: nothing asked";
    EXPECT_TRUE(none.texts().isEmpty());
}

TEST(DesignMainCommands, ClosingAsksAndCancelKeepsTheWindow)
{
    Started s(1280);
    s.window->DesignData.PutDataChanged(true);
    {
        // The Exit command and the title bar's close have recorders of their own, so the question
        // of the one cannot stand in for a question the other failed to ask.
        ScriptedPrompts prompts({mrCancel});
        s.window->Exit1Click();
        EXPECT_TRUE(s.window->isVisible());
    }
    {
        // the title bar's close asks as well
        ScriptedPrompts prompts({mrCancel});
        s.window->close();
        EXPECT_TRUE(s.window->isVisible());
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save changes?")});
    }
    ScriptedPrompts prompts({mrNo});
    s.window->close();
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_TRUE(s.starter.started.isEmpty()) << "standalone nothing starts";
}

TEST(DesignMainCommands, SaveAsCopiesTheJobAndSavesANamedMarkOnly)
{
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "nameless");
        Started s(1280);
        ScriptedPrompts prompts;
        ScriptedChooser chooser;
        // Notes which of the job's files exist before the copy, so that the test asks for exactly
        // these under the new name and does not depend on a fixed list of endings.
        QStringList before;
        for (const QString& suffix : JobFileOperations::JobFileSuffixes())
            if (QFileInfo::exists(s.program.jobs() + QStringLiteral("House") + suffix))
                before.append(QStringLiteral("House") + suffix);
        ASSERT_GE(before.size(), 2) << "the header and the marks at least";
        chooser.save = s.program.jobs() + QStringLiteral("Copy.TCT");
        if (named)
            s.window->DesignData.PutMark(QStringLiteral("J9"));
        else
            s.window->DesignData.PutMark(QString());
        s.window->SaveAs1Click();
        // The first five letters are the name House, so mid(5) leaves the ending: House.TCT must
        // be found again as Copy.TCT.
        for (const QString& file : before)
            EXPECT_TRUE(QFileInfo::exists(s.program.jobs() + QStringLiteral("Copy") + file.mid(5))) << file.toStdString();
        EXPECT_EQ(s.window->FileLabel()->text(), s.program.jobs() + QStringLiteral("Copy.TCT"));
        // A fresh object reads the copy from disk, so the list shows what was written and not what
        // the window holds. J1 and J2 come over with the files; J9 is added because the current
        // mark had that name, while a nameless mark adds nothing.
        TDesignData copy;
        QStringList marks;
        copy.LoadAllMarks(s.program.jobs(), QStringLiteral("Copy"), &marks, true);
        EXPECT_EQ(marks, named ? (QStringList{"J1", "J2", "J9"}) : (QStringList{"J1", "J2"}));
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
}

TEST(DesignMainCommands, DeleteCopyAndTakeoffMarks)
{
    Started s(1280);
    {
        // a double click on an entry loads its mark; no entry, nothing
        ScriptedPrompts prompts;
        s.window->DesignData.PutDataChanged(false);
        // Rows count from 0, so row 1 is J2 and row 5 lies past the two entries. The flag is
        // cleared before a mark is loaded, so that no question to save comes in between.
        s.window->MarkListDblClick(1);
        EXPECT_EQ(s.record().Mark, QStringLiteral("J2"));
        s.window->MarkListDblClick(5);
        EXPECT_EQ(s.record().Mark, QStringLiteral("J2"));
        s.window->DesignData.PutDataChanged(false);
        s.window->MarkListDblClick(0);
        EXPECT_EQ(s.record().Mark, QStringLiteral("J1"));
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
    {
        // No keeps the mark; Yes removes it and shows the first left
        ScriptedPrompts prompts({mrNo, mrYes});
        s.window->DeleteCurrentMarkClick();
        EXPECT_EQ(s.record().Mark, QStringLiteral("J1"));
        s.window->DeleteCurrentMarkClick();
        EXPECT_EQ(prompts.texts(), QStringList(2, QStringLiteral("Do you wish to remove mark J1?")));
        EXPECT_EQ(s.record().Mark, QStringLiteral("J2"));
        EXPECT_EQ(s.window->Current().MarkListBox.size(), 1);
    }
    {
        // a mark of the takeoff job stays
        s.window->TakeoffData.GetTakeoffDataMarkList().append(QStringLiteral("j2"));
        // The takeoff list holds the name as j2 while the mark is J2, so the names must be
        // compared without regard to case. The question whether to remove the mark comes first and
        // the refusal second, hence the text at index 1.
        ScriptedPrompts prompts({mrYes});
        s.window->DeleteCurrentMarkClick();
        EXPECT_EQ(prompts.texts().value(1),
                  QStringLiteral("The mark you are deleting exists in the takeoff file.\nThis mark can only be "
                                 "deleted from within the Takeoff Program."));
        EXPECT_TRUE(s.window->DesignData.CheckMarkExists(s.program.jobs(), QStringLiteral("House"),
                                                         QStringLiteral("J2"), false));
        // Emptied again so that the copy made in the next block does not meet a takeoff name.
        s.window->TakeoffData.GetTakeoffDataMarkList().clear();
    }
    {
        // a copy is made of the mark as saved, under the new name
        ScriptedPrompts prompts;
        // The description is changed in the record and the flag is then cleared, so the copy
        // command has no reason to ask. The text J2 joists found later proves that the copy was
        // read from the job and not from this edited record.
        TDesignRecord edited = s.record();
        edited.Description = QStringLiteral("unsaved edit");
        s.window->DesignData.PutDesignDataRecord(edited);
        s.window->DesignData.PutDataChanged(false);
        answerModal<TNewMarkDlg>([](TNewMarkDlg* dialog) {
            dialog->MarkEdit->setText(QStringLiteral("J7"));
            dialog->OkBtn->click();
        });
        s.window->CopyCurrentMarkClick();
        EXPECT_EQ(s.record().Mark, QStringLiteral("J7"));
        EXPECT_EQ(s.record().Description, QStringLiteral("J2 joists"));
        EXPECT_TRUE(s.window->DesignData.GetDataChanged());
        EXPECT_FALSE(s.window->DesignData.CheckMarkExists(s.program.jobs(), QStringLiteral("House"),
                                                          QStringLiteral("J7"), false))
            << "the copy is in the job after the next save";
    }
}

TEST(DesignMainCommands, TheConnectionSelectorThroughTheWindow)
{
    Started s(1280);
    ScriptedPrompts prompts;
    // the selector runs for real
    ProgramStarter* recording = setProgramStarter(nullptr);
    // A small shell script stands in for the selector. After 0.3 seconds it writes the chosen
    // bracket to the answer file, with carriage returns at the line ends, and removes the link
    // file. The name HB 240 must then turn up in the mark.
    s.program.program(QStringLiteral("LumoraConnections"),
                      "sleep 0.3\nprintf '[1]\\r\\n1=HB 240\\r\\n2=2\\r\\n' > SelectedConnect.dta\n"
                      "rm -f BracketsLink.Dta\n");
    // The timer that looks for the answer is set to 50 ms, so the test does not wait out a longer
    // interval.
    s.window->Timer1().setInterval(50);
    s.window->SelectBracketBtnClick();
    // The script is still asleep here, so the window has to be disabled and must say that a
    // connection run is on.
    EXPECT_FALSE(s.window->isEnabled());
    EXPECT_TRUE(s.window->RunningConnection);
    ASSERT_TRUE(waitFor([&] { return s.window->isEnabled(); }));
    EXPECT_EQ(s.record().BracketName, QStringLiteral("HB 240"));
    EXPECT_FALSE(s.window->RunningConnection);

    // a selector that crashes leaves the window usable and the bracket
    s.program.program(QStringLiteral("LumoraConnections"), "kill -9 $$\n");
    // This script kills itself ($$ is its own process number) before it writes anything. The
    // window has to notice the end of the program and not wait for an answer file that will never
    // come; the bracket chosen before stays.
    s.window->SelectBracketBtnClick();
    ASSERT_TRUE(waitFor([&] { return s.window->isEnabled(); }));
    EXPECT_EQ(s.record().BracketName, QStringLiteral("HB 240"));
    // The killed script had no chance to remove the link file, so clearing it away is up to the
    // window.
    EXPECT_FALSE(s.program.folder.exists(QStringLiteral("BracketsLink.Dta")));
    EXPECT_TRUE(prompts.texts().isEmpty());
    // The recording starter is put back before the Started object that owns it is destroyed.
    setProgramStarter(recording);
}

TEST(DesignMainModelPage, TheMarksModelItsPictureViewerAndTheGridKeys)
{
    Started s(1280);
    ScriptedPrompts prompts;
    ASSERT_TRUE(s.window->ShowModelPage());
    DesignMain::ModelPageWidgets& P = s.window->ModelPage();
    // Opening the page must select the row of the mark's own model. The row and its item are
    // asserted first, because the comparison reads the text through the item.
    const int row = P.ModelStringGrid->currentRow();
    ASSERT_GE(row, 0);
    ASSERT_TRUE(P.ModelStringGrid->item(row, 0));
    EXPECT_EQ(P.ModelStringGrid->item(row, 0)->text(), s.window->Model.GetDescription());

    // the picture of the checked span type, from the program's BMP folder
    const QString file = s.window->ModelPictureFile();
    EXPECT_TRUE(file.startsWith(s.program.folder.path() + QStringLiteral("BMP/"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(file).isFile());
    int seen = 0;
    rejectModal<TFormLumoraImageViewer>(seen);
    // The double click is sent straight to the picture. The viewer is modal and opens inside
    // sendEvent, so the counter must stand at 1 as soon as the call returns.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(P.Picture, &click);
    EXPECT_EQ(seen, 1);

    // Up on the first row and Down on the last change nothing
    const int rows = P.ModelStringGrid->rowCount();
    // Two presses more than there are rows: wherever the selection starts, it reaches the first
    // row and some presses are left over that must do nothing.
    for (int k = 0; k < rows + 2; ++k) {
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(P.ModelStringGrid, &up);
    }
    EXPECT_EQ(s.window->SelectedModelRow, 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(P.ModelStringGrid, &down);
    EXPECT_EQ(s.window->SelectedModelRow, 1);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(P.ModelStringGrid, &up);
    EXPECT_EQ(s.window->SelectedModelRow, 0);

    // a mark of the takeoff may not change its model here
    s.window->WideLayout().Pages->setCurrentIndex(0);
    s.window->DesignData.PutMarkFromTakeoff(true);
    EXPECT_FALSE(s.window->ShowModelPage());
    EXPECT_EQ(prompts.texts().value(0),
              QStringLiteral("Current mark has been drawn in the Takeoff Program. You can only change the model from "
                             "within the Takeoff program for this mark."));
}

TEST(DesignMainCommands, OpenARecentFileHelpAndTheMenuRights)
{
    Started s(1280);
    ScriptedPrompts prompts;
    // a second job, opened, and the first again from the recent files
    {
        // The second job is written by the data classes without the window: the header under the
        // name Other first, then a single mark K1.
        TLumoraClientdata other;
        other.Init(false);
        other.PutJobName(QStringLiteral("Other House"));
        other.Save(s.program.jobs(), QStringLiteral("Other"), s.program.folder.path(), s.program.folder.path(),
                   s.program.folder.path(), 0);
        TDesignData D;
        TKelvracompData K;
        D.PutMark(QStringLiteral("K1"));
        D.PutMasterMark(QStringLiteral("FJ1"));
        // Loads the model into K and into the mark before the mark is saved, so the job holds K1
        // with a model and not just its name.
        DesignCalc::LoadMasterMark(mct_Australia, s.program.folder.path(), QStringLiteral("FJ1"), K, true, D);
        D.SaveMark(s.program.jobs(), QStringLiteral("Other"), s.program.folder.path());
    }
    ScriptedChooser chooser;
    chooser.open = s.program.jobs() + QStringLiteral("Other.TCT");
    s.window->DesignData.PutDataChanged(false);
    s.window->Open1Click();
    EXPECT_EQ(s.record().Mark, QStringLiteral("K1"));
    EXPECT_EQ(s.window->JobLabel()->text(), QStringLiteral("Job : Other House"));
    EXPECT_EQ(s.window->FileLabel()->text(), s.program.jobs() + QStringLiteral("Other.TCT"));
    // Opening Other has moved House to the second place of the recent files, so entry 2 must be
    // visible and lead back to J1.
    QAction* second = s.window->Action(QStringLiteral("LastFile2"));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    s.window->DesignData.PutDataChanged(false);
    s.window->OpenLastFile(2);
    EXPECT_EQ(s.record().Mark, QStringLiteral("J1"));
    EXPECT_EQ(s.window->JobLabel()->text(), QStringLiteral("Job : Corner House"));

    // a file that is not a job is refused, and the job open stays
    for (const char* file : {"Plan.pdf", "Notes.TCT"}) {
        SCOPED_TRACE(file);
        // Both files hold the same plain text, one under a foreign ending and one under the ending
        // of a job. The second can be refused by its content alone, so the ending must not be
        // enough to open a file.
        s.program.folder.write(QStringLiteral("Jobs/") + QString::fromLatin1(file), "Lot 12\r\nnot a job\r\n");
        chooser.open = s.program.jobs() + QString::fromLatin1(file);
        // A recorder for each file, so that the count of one message below belongs to this file
        // and not to the one before.
        ScriptedPrompts refused;
        s.window->DesignData.PutDataChanged(false);
        s.window->Open1Click();
        ASSERT_EQ(refused.texts().size(), 1);
        EXPECT_TRUE(refused.texts().first().contains(QStringLiteral("is not a job")))
            << refused.texts().first().toStdString();
        EXPECT_EQ(s.window->JobLabel()->text(), QStringLiteral("Job : Corner House"));
        EXPECT_EQ(s.window->FileLabel()->text(), s.program.jobs() + QStringLiteral("House.TCT"));
    }

    // help: the guide when there is one, else the message
    s.window->HelpGuide1Click();
    // The first call found no guide and gave the message. With a file of that name in the folder
    // the second call hands it to the starter as a document and must add no message, so the list
    // of texts stays at one.
    s.program.folder.write(QStringLiteral("Lumora_UserGuide.exe"), "guide");
    s.window->HelpGuide1Click();
    EXPECT_EQ(s.starter.documents, QStringList{s.program.folder.path() + QStringLiteral("Lumora_UserGuide.exe")});
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Users guide was not found. Try re-installing LUMORA or "
                                                          "contact Vantree Timber")});

    // the menu rights of the installation
    EXPECT_FALSE(s.window->Action(QStringLiteral("Set Timber Costs"))->isVisible());
    EXPECT_FALSE(s.window->Action(QStringLiteral("Change Cost Profile"))->isVisible());
    // The file is written before a second window is made and started. That window must offer the
    // two cost commands which the first one keeps hidden.
    s.program.folder.write(QStringLiteral("Installation.ini"),
                           "[Installation]\r\nVanrUserID=1\r\nUseInVantreesOffice=1\r\n");
    TMainForm office(1280);
    startUp(office);
    EXPECT_TRUE(office.Action(QStringLiteral("Set Timber Costs"))->isVisible());
    EXPECT_TRUE(office.Action(QStringLiteral("Change Cost Profile"))->isVisible());
    EXPECT_TRUE(office.PrintMenu()->menuAction()->isVisible()) << "standalone the Print menu is offered";
    office.DesignData.PutDataChanged(false);
    office.close();
}

TEST(DesignMainCommands, ACommandStoresTheEditBeingTypedFirst)
{
    Started s(1280);
    ScriptedPrompts prompts;
    s.window->activateWindow();
    QLineEdit* description = s.window->Layout().DescriptionEdit;
    description->setFocus();
    // Setting the text neither moves the focus nor finishes the edit, so the new description
    // stands in the control and not yet in the mark. Saving has to take it over first, or the job
    // would be written with the old text.
    description->setText(QStringLiteral("Typed, not left"));
    // the menu leaves the focus in the edit
    ASSERT_TRUE(s.window->Save1Click());
    // Another object reads the mark back from the job, so the check covers the file and not the
    // window's memory.
    TDesignData saved;
    ASSERT_TRUE(saved.LoadMark(mct_Australia, s.program.jobs(), QStringLiteral("House"), s.program.folder.path(),
                               QStringLiteral("J1")));
    EXPECT_EQ(saved.GetDesignDataRecord().Description, QStringLiteral("Typed, not left"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(DesignMainCommands, AddAMarkThroughTheModelDialogAndDeleteSeveral)
{
    Started s(1280);
    ScriptedPrompts prompts;
    s.window->DesignData.PutDataChanged(false);
    bool shown = false;
    // The answer must be in place before the command, which does not return until the dialog has
    // closed. The flag shown tells a dialog that was answered from one that never opened.
    answerModal<TLoadMasterMarkDlg2>([&shown](TLoadMasterMarkDlg2* d) {
        shown = true;
        // the floor joist, its first span type, ends not on brackets
        d->SpanButtons[0]->click();
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    s.window->NewMarkBtnClick(true);
    EXPECT_TRUE(shown);
    EXPECT_EQ(s.record().Mark, QStringLiteral("J3")) << "the first free name of the model's prefix";
    EXPECT_EQ(s.record().MasterMark, QStringLiteral("FJ1"));
    EXPECT_TRUE(s.window->DesignData.GetDataChanged());
    EXPECT_TRUE(s.window->Save1Click());
    EXPECT_EQ(s.window->Current().MarkListBox.size(), 3);

    // two of the three deleted, the current one among them: the first left is shown
    answerModal<TDeleteMarksDlg>([](TDeleteMarksDlg* d) {
        // The entries are told apart by name and not by row, so J1 and the new J3 are checked and
        // J2 is left, whatever the order of the list.
        for (int k = 0; k < d->MarksList->count(); ++k)
            if (d->MarksList->item(k)->text() != QLatin1String("J2"))
                d->MarksList->item(k)->setCheckState(Qt::Checked);
        d->OkBtn->click();
    });
    s.window->DeleteMembersClick();
    EXPECT_EQ(s.window->Current().MarkListBox.size(), 1);
    EXPECT_EQ(s.record().Mark, QStringLiteral("J2"));

    // every mark deleted: an empty record and an empty list
    answerModal<TDeleteMarksDlg>([](TDeleteMarksDlg* d) {
        d->MarksList->item(0)->setCheckState(Qt::Checked);
        d->OkBtn->click();
    });
    s.window->DeleteMembersClick();
    EXPECT_TRUE(s.window->Current().MarkListBox.isEmpty());
    EXPECT_TRUE(s.record().Mark.isEmpty());
    // Other messages may come while marks are designed. The test looks for the words "not
    // available" alone, which would mean that a step of the command could not be done.
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QLatin1String("not available"))) << text.toStdString();
}

namespace {

// A new mark of the model whose grid row holds Row, its first span type,
// through the new-mark command; whether such a row was there.
bool newMarkOfModel(Started& s, const QString& Row)
{
    // Starts as false and is set when a row matches. If none does, the dialog is still accepted
    // with the model it had selected, so that the test does not hang, and the false result tells
    // the caller.
    bool picked = false;
    answerModal<TLoadMasterMarkDlg2>([&picked, Row](TLoadMasterMarkDlg2* d) {
        for (int r = 0; r < d->ModelStringGrid->rowCount(); ++r)
            if (d->ModelStringGrid->item(r, 0)->text().contains(Row, Qt::CaseInsensitive)) {
                d->ModelStringGrid->setCurrentCell(r, 0);
                // Moving the current cell from code is no mouse press, so the signal is emitted by
                // hand for a handler that waits for it. The first row containing the text wins, in
                // capitals or not.
                emit d->ModelStringGrid->cellPressed(r, 0);
                picked = true;
                break;
            }
        d->SpanButtons[0]->click();
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    // Cleared so that the command goes straight to the dialog without a question about the mark
    // shown before.
    s.window->DesignData.PutDataChanged(false);
    s.window->NewMarkBtnClick(true);
    QApplication::processEvents();
    return picked;
}

} // namespace

TEST(DesignMainCommands, ANewMarkShowsTheBearingsOfItsOwnModel)
{
    Started s(1280);
    ScriptedPrompts prompts;
    DesignMain::LayoutWidgets& W = s.window->Layout();
    auto newMark = [&](const QString& Row) { return newMarkOfModel(s, Row); };
    // the shipped bearer bears 50 mm at its ends and 100 mm inside, the
    // floor joist 45 and 90
    ASSERT_TRUE(newMark(QStringLiteral("bearer")));
    ASSERT_EQ(s.record().MasterMark, QStringLiteral("BR1"));
    // Both the values and the lower bounds are checked, since an edit can show the right value
    // while it still has the bounds of the mark before.
    EXPECT_EQ(W.EndBearingEdit->value(), 50);
    EXPECT_EQ(W.InternalBearingEdit->value(), 100);
    EXPECT_EQ(W.EndBearingEdit->minimum(), 50);
    EXPECT_EQ(W.InternalBearingEdit->minimum(), 100);
    // saved and shown again from the mark list, as after opening the job
    const QString bearer = s.record().Mark;
    ASSERT_TRUE(s.window->Save1Click());
    // The new mark's row is found by its name followed by a comma; without the comma a search for
    // J1 would also accept an entry for J10.
    const QStringList& marks = s.window->Current().MarkListBox;
    int row = -1;
    for (int k = 0; k < marks.size(); ++k)
        if (marks.at(k).startsWith(bearer + QLatin1Char(',')))
            row = k;
    ASSERT_GE(row, 0) << marks.join("|").toStdString();
    s.window->MarkListDblClick(row);
    ASSERT_EQ(s.record().Mark, bearer);
    EXPECT_EQ(W.EndBearingEdit->value(), 50);
    EXPECT_EQ(W.EndBearingEdit->minimum(), 50);
    // Going from the bearer to the joist lowers the bounds from 50 to 45 and from 100 to 90. If
    // the old minimum were still in force, a spin box could not take the 45: it would hold 50, and
    // the bearing string could come out wrong with it.
    ASSERT_TRUE(newMark(QStringLiteral("Floor joist")));
    ASSERT_EQ(s.record().MasterMark, QStringLiteral("FJ1"));
    EXPECT_EQ(W.EndBearingEdit->value(), 45);
    EXPECT_EQ(W.InternalBearingEdit->value(), 90);
    EXPECT_EQ(W.EndBearingEdit->minimum(), 45);
    EXPECT_EQ(W.InternalBearingEdit->minimum(), 90);
    EXPECT_EQ(s.record().BearingString, QStringLiteral("45 90"));
}

TEST(DesignMainModelPage, AMarkGivenAnotherModelIsBoundedByThatModelsBearings)
{
    Started s(1280);
    ScriptedPrompts prompts;
    DesignMain::LayoutWidgets& W = s.window->Layout();
    // a bearer (50 and 100 mm) given the floor joist's model (45 and 90)
    ASSERT_TRUE(newMarkOfModel(s, QStringLiteral("bearer")));
    ASSERT_EQ(s.record().MasterMark, QStringLiteral("BR1"));
    ASSERT_EQ(W.EndBearingEdit->minimum(), 50);
    TDesignRecord R = s.record();
    // The bearing string is emptied, so the "45 90" expected at the end has to come from the new
    // model and cannot be left over from the bearer.
    R.BearingString.clear();
    s.window->DesignData.PutDesignDataRecord(R);
    ASSERT_TRUE(s.window->ShowModelPage());
    DesignMain::ModelPageWidgets& P = s.window->ModelPage();
    int row = -1;
    // The loop runs on after a match, so the last row containing the words is taken; -1 is left
    // when there is none.
    for (int r = 0; r < P.ModelStringGrid->rowCount(); ++r)
        if (const QTableWidgetItem* item = P.ModelStringGrid->item(r, 0);
            item && item->text().contains(QStringLiteral("Floor joist"), Qt::CaseInsensitive))
            row = r;
    ASSERT_GE(row, 0);
    const QPoint at = P.ModelStringGrid->visualItemRect(P.ModelStringGrid->item(row, 0)).center();
    // Mouse events of an item view arrive at its viewport, and visualItemRect gives the cell in
    // the viewport's coordinates. The press is therefore sent there and not to the grid itself.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), P.ModelStringGrid->viewport()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(P.ModelStringGrid->viewport(), &press);
    P.SpanTypes[0]->click();
    P.AcceptChangeOfModelBtn->click();
    QApplication::processEvents();
    // Asserted first, with the messages printed on failure: if the model was not taken, the
    // bearings below would be those of the bearer and would say nothing about the change.
    ASSERT_EQ(s.record().MasterMark, QStringLiteral("FJ1")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(s.record().BearingString, QStringLiteral("45 90"));
    EXPECT_EQ(W.EndBearingEdit->value(), 45);
    EXPECT_EQ(W.InternalBearingEdit->value(), 90);
    EXPECT_EQ(W.EndBearingEdit->minimum(), 45);
    EXPECT_EQ(W.InternalBearingEdit->minimum(), 90);
    s.window->DesignData.PutDataChanged(false);
}

TEST(DesignMainLayout, TheToolBarsGoWhereTheSettingsFileLeftThem)
{
    DesignProgramFolder program;
    program.job({QStringLiteral("J1")});
    // The settings are written before the window is made. Tool bars 2, 4 and 5 all get the top
    // position 30, with left positions 300, 10 and 500, and bar 1 keeps 0 for both. This puts the
    // mark bar before the file bar, against the order of their numbers.
    DesignSystemDataClass::TDesignSystemData settings;
    // exit bar alone on the first row; the mark bar before the file bar on the second
    settings.PutToolbarPosY(2, 30);
    settings.PutToolbarPosX(2, 300);
    settings.PutToolbarPosY(4, 30);
    settings.PutToolbarPosX(4, 10);
    settings.PutToolbarPosY(5, 30);
    settings.PutToolbarPosX(5, 500);
    // Tool bar 3 has no bar on the screen; 77 is a mark by which the test sees that its value
    // passes through load and save untouched.
    settings.PutToolbarPosX(3, 77);
    ASSERT_TRUE(settings.Save(program.folder.path()));
    TMainForm window(1280);
    QToolBar* exitBar = window.findChild<QToolBar*>(QStringLiteral("ExitToolBar"));
    QToolBar* fileBar = window.findChild<QToolBar*>(QStringLiteral("FileToolBar"));
    QToolBar* markBar = window.findChild<QToolBar*>(QStringLiteral("MarkToolBar"));
    ASSERT_TRUE(exitBar && fileBar && markBar);
    startUp(window);
    // Order and rows are compared and not the stored numbers, because a main window lays its tool
    // bars side by side itself and may move them by some pixels.
    EXPECT_LT(exitBar->y(), markBar->y());
    EXPECT_EQ(markBar->y(), fileBar->y());
    EXPECT_LT(markBar->x(), fileBar->x());
    // the close keeps tool bar 3 and stores where the others are
    ScriptedPrompts prompts;
    window.DesignData.PutDataChanged(false);
    window.close();
    // A second object reads the file written at the close. It must hold the places where the bars
    // really were, which need not be the numbers saved above.
    DesignSystemDataClass::TDesignSystemData again;
    again.Load(program.folder.path());
    EXPECT_EQ(again.GetToolbarPosX(3), 77);
    EXPECT_EQ(again.GetToolbarPosY(2), fileBar->y());
    EXPECT_EQ(again.GetToolbarPosX(4), markBar->x());
}

namespace {

// The client details dialog answering from a list; OK for a new job makes
// "Fresh" in the jobs folder current.
class ScriptedJobDialogs final : public TakeoffJobDialogs {
public:
    // Installs itself as the dialogs in use and remembers the former ones, which the destructor
    // puts back. The object must therefore live as long as the window may ask for a dialog.
    explicit ScriptedJobDialogs(QList<bool> Answers) : m_answers(std::move(Answers))
    {
        m_previous = TakeoffDialogServices::install(this);
    }
    ~ScriptedJobDialogs() override { TakeoffDialogServices::install(m_previous); }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        // Keeps whether the call was for a new job, so that a test can compare the order of the
        // calls.
        calls.append(NewJob);
        // When the answers have run out the dialog counts as cancelled; the test for an empty list
        // comes first because takeFirst needs an entry.
        const bool ok = !m_answers.isEmpty() && m_answers.takeFirst();
        if (ok && NewJob) {
            const QString jobs = Context.SystemPath + QStringLiteral("Jobs/");
            Context.ClientData->Init(false);
            Context.ClientData->PutJobName(QStringLiteral("Fresh Job"));
            Context.ClientData->Save(jobs, QStringLiteral("Fresh"), Context.SystemPath, Context.SystemPath,
                                     Context.SystemPath, 0);
            // The job in use is known by the last file name of the settings, so the new job is
            // made current here, after its header was written.
            Context.SystemData->PutLastFileName(jobs, QStringLiteral("Fresh"));
        }
        return ok;
    }
    QList<bool> calls;

private:
    QList<bool> m_answers;
    TakeoffJobDialogs* m_previous = nullptr;
};

} // namespace

TEST(DesignMainCommands, NewAndClientDetails)
{
    Started s(1280);
    ScriptedPrompts prompts;
    // The answers go to the first New, the second New and the client details, in this order. The
    // calls noted at the end must read new, new, not new.
    ScriptedJobDialogs dialogs({false, true, true});
    s.window->DesignData.PutDataChanged(false);
    // cancelled: the job stays
    s.window->New1Click();
    EXPECT_EQ(s.window->JobLabel()->text(), QStringLiteral("Job : Corner House"));
    EXPECT_EQ(s.record().Mark, QStringLiteral("J1"));
    // a new job: its header shown, no marks, the model dialog for its first
    int seen = 0;
    rejectModal<TLoadMasterMarkDlg2>(seen);
    // The dialog for the first mark opens within the command, so the counter can be checked as
    // soon as the call returns.
    s.window->New1Click();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(s.window->FileLabel()->text(), s.program.jobs() + QStringLiteral("Fresh.TCT"));
    EXPECT_EQ(s.window->JobLabel()->text(), QStringLiteral("Job : Fresh Job"));
    EXPECT_TRUE(s.window->Current().MarkListBox.isEmpty());
    EXPECT_TRUE(s.record().MasterMark.isEmpty());
    EXPECT_EQ(s.window->WideLayout().Pages->currentIndex(), 0);
    // client details of the current job
    s.window->ClientDetails1Click();
    EXPECT_EQ(dialogs.calls, (QList<bool>{true, true, false}));
}

TEST(DesignMainInputs, TheHolesButtonOpensTheHolesWindowAndDesignsOnOk)
{
    Started s(1280);
    ScriptedPrompts prompts;
    int seen = 0;
    rejectModal<THoleDlg>(seen);
    // Cancel must leave the marker of designs() in the status box. The second run accepts the
    // window without entering a hole, and OK alone must be enough to design the mark.
    EXPECT_FALSE(s.designs([&] { s.window->HolesBtnClick(); }));
    EXPECT_EQ(seen, 1);
    answerModal<THoleDlg>([](THoleDlg* d) { d->accept(); });
    EXPECT_TRUE(s.designs([&] { s.window->HolesBtnClick(); }));
}

TEST(DesignMainInputs, ASnowLoadComesFromTheCalculatorForTheMarkThatAsked)
{
    Started s(1280);
    ScriptedPrompts prompts;
    ProgramStarter* recording = setProgramStarter(nullptr);
    s.window->SnowLoadTimer().setInterval(20);
    // load 2 of the mark's model is a snow load here
    s.window->Model.PutLoadVariableArrayCode(2, sl1);
    // A script takes the place of the snow calculator. It copies the country file, so that the
    // test can see afterwards what it was given, waits 0.2 seconds and writes 1.75 as its answer.
    s.program.program(QStringLiteral("Nevasko"), "cp Countrycode.txt seen.txt\nsleep 0.2\necho 1.75 > Nevasko.txt\n");
    s.window->DesignData.PutDataChanged(false);
    s.window->EditLoadValue(2);
    EXPECT_TRUE(s.window->SnowLoadTimer().isActive());
    EXPECT_TRUE(s.window->isEnabled()) << "the window stays usable while the calculator runs";
    ASSERT_TRUE(waitFor([&] { return !s.window->SnowLoadTimer().isActive(); }));
    // The answer must reach the mark, the row on the screen and the data-changed flag. Loads count
    // from 1 and the rows from 0, so load 2 is shown in row 1.
    EXPECT_EQ(s.window->DesignData.GetLoadValues(2), 1.75);
    EXPECT_EQ(s.window->Current().LoadRows[1].Value, 1.75);
    EXPECT_TRUE(s.window->DesignData.GetDataChanged());
    EXPECT_FALSE(s.program.folder.exists(QStringLiteral("Nevasko.txt")));
    EXPECT_EQ(s.program.folder.read(QStringLiteral("seen.txt")).trimmed(), QByteArray("11"));

    // the mark changes while the calculator runs: its late answer is dropped
    s.window->EditLoadValue(2);
    // The script is still waiting at this moment, so the mark changes to J2 with the answer
    // outstanding. The flag is cleared first to keep the change of mark from asking to save.
    s.window->DesignData.PutDataChanged(false);
    s.window->MarkListDblClick(1);
    ASSERT_EQ(s.record().Mark, QStringLiteral("J2"));
    ASSERT_TRUE(waitFor([&] { return !s.window->SnowLoadTimer().isActive(); }));
    // J2 must not get the load meant for J1. The answer file has to go all the same, or it could
    // be taken for the answer to the next request.
    EXPECT_NE(s.window->DesignData.GetLoadValues(2), 1.75);
    EXPECT_FALSE(s.program.folder.exists(QStringLiteral("Nevasko.txt")));

    // a calculator that ends without an answer ends the wait
    s.program.program(QStringLiteral("Nevasko"), "exit 0\n");
    // The window now holds the model of J2, so load 2 is made a snow load once more before it is
    // edited.
    s.window->Model.PutLoadVariableArrayCode(2, sl1);
    s.window->EditLoadValue(2);
    EXPECT_TRUE(waitFor([&] { return !s.window->SnowLoadTimer().isActive(); }));
    EXPECT_TRUE(prompts.texts().isEmpty());
    setProgramStarter(recording);
}

TEST(DesignMainCommands, AFailedSaveIsReportedAndKeepsTheEdits)
{
    Started s(1280);
    ScriptedPrompts prompts;
    TDesignRecord R = s.record();
    R.Description = QStringLiteral("edited");
    s.window->DesignData.PutDesignDataRecord(R);
    s.window->DesignData.PutDataChanged(true);
    // Keeps the header as it is on disk, or nothing when there is no such file, to compare after
    // the failed save.
    const QByteArray before = QFile(s.program.jobs() + QStringLiteral("House.TCT")).exists()
        ? s.program.folder.read(QStringLiteral("Jobs/House.TCT"))
        : QByteArray();
    {
        // The full disk lasts for this block alone, so the save meets it and the reading back
        // below does not.
        FullDisk full;
        EXPECT_FALSE(s.window->Save1Click());
    }
    EXPECT_FALSE(prompts.texts().isEmpty()) << "the failure is told";
    EXPECT_TRUE(s.window->DesignData.GetDataChanged()) << "the edit can still be saved";
    EXPECT_EQ(s.program.folder.read(QStringLiteral("Jobs/House.TCT")), before) << "the header is whole";
    // Reads the mark from the job: it must still have its old description, since a failed save may
    // not leave a half-written mark behind.
    TDesignData saved;
    saved.LoadMark(mct_Australia, s.program.jobs(), QStringLiteral("House"), s.program.folder.path(),
                   QStringLiteral("J1"));
    EXPECT_EQ(saved.GetDesignDataRecord().Description, QStringLiteral("J1 joists"));
    // and the question at close still asks
    ScriptedPrompts closing({mrCancel});
    s.window->close();
    EXPECT_TRUE(s.window->isVisible());
}

TEST(DesignMainCommands, TheWideLayoutsAddANewMarkTakesTheModelThroughItsModelPage)
{
    Started s(1280);
    ScriptedPrompts prompts;
    s.window->DesignData.PutDataChanged(false);
    // Set before the command, which blocks in the dialog. The first span type is taken with the
    // ends not on brackets, as in the other tests that make a mark.
    answerModal<TLoadMasterMarkDlg2>([](TLoadMasterMarkDlg2* d) {
        d->SpanButtons[0]->click();
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    s.window->AddNewMemberClick(true);
    EXPECT_EQ(s.record().Mark, QStringLiteral("B1")) << "a new mark of the window takes the prefix B";
    EXPECT_EQ(s.record().MasterMark, QStringLiteral("FJ1"));
    // The new mark must take over the bearings of the model just chosen. The messages are printed
    // on failure, as one of them may tell why it did not.
    EXPECT_EQ(s.record().BearingString, s.window->Model.GetBearing()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(s.window->WideLayout().Pages->currentIndex(), 0);
    EXPECT_EQ(s.window->Current().MarkEdit, QStringLiteral("B1"));
    EXPECT_TRUE(s.window->DesignData.GetDataChanged());
    EXPECT_FALSE(s.window->Current().MemberStatusBox.Lines.isEmpty());
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QLatin1String("not available"))) << text.toStdString();
}

namespace {

// A mark with no model as the window shows it, in its state and on the
// controls of `shown`'s layout: no model, notes, picture or load rows, and
// the status saying so.
void expectNoModelShown(const DesignMainFunctionUnit::LayoutState& shown, DesignMain::LayoutWidgets& controls)
{
    // State and control are checked side by side, because the state can be empty while the control
    // still shows the text of the mark before.
    EXPECT_TRUE(shown.ModelLabel.isEmpty()) << shown.ModelLabel.toStdString();
    EXPECT_TRUE(controls.ModelLabel->text().isEmpty()) << controls.ModelLabel->text().toStdString();
    EXPECT_TRUE(shown.ModelNotes.isEmpty());
    EXPECT_TRUE(shown.PictureFile.isEmpty()) << shown.PictureFile.toStdString();
    for (const DesignMainFunctionUnit::LoadRowState& row : shown.LoadRows)
        EXPECT_FALSE(row.Visible) << row.LabelCaption.toStdString();
    EXPECT_EQ(shown.MemberStatusBox.Lines, (QStringList{QStringLiteral("No model has been selected to design."),
                                                        QStringLiteral("MEMBER NOT CALCULATED.")}));
    // The entries of the list control are gathered in order, so that one comparison covers their
    // number, their texts and their sequence.
    QStringList statusShown;
    for (int k = 0; k < controls.MemberStatusBox->count(); ++k)
        statusShown << controls.MemberStatusBox->item(k)->text();
    EXPECT_EQ(statusShown, shown.MemberStatusBox.Lines);
}

} // namespace

TEST(DesignMainCommands, ACancelledModelDialogOfTheWideLayoutsNewMarkShowsTheEmptyMarkAndSavesNone)
{
    Started s(1280);
    ScriptedPrompts prompts;
    const TDesignRecord before = s.record();
    ASSERT_FALSE(before.MasterMark.isEmpty());
    // There must be a model on the screen beforehand; otherwise the empty fields found after the
    // command would prove nothing.
    ASSERT_FALSE(s.window->Current().ModelLabel.isEmpty()) << "the mark shown first has its model";
    s.window->DesignData.PutDataChanged(false);
    int seen = 0;
    rejectModal<TLoadMasterMarkDlg2>(seen);
    s.window->AddNewMemberClick(true);
    QApplication::processEvents();
    EXPECT_EQ(seen, 1);
    // the mark is cleared and named; the window shows it as it is: no
    // model, no picture, no load rows, and a status saying so
    EXPECT_EQ(s.record().Mark, QStringLiteral("B1"));
    EXPECT_TRUE(s.record().MasterMark.isEmpty());
    const DesignMainFunctionUnit::LayoutState& shown = s.window->Current();
    EXPECT_EQ(shown.MarkEdit, QStringLiteral("B1"));
    EXPECT_EQ(s.window->WideLayout().MarkEdit->text(), QStringLiteral("B1"));
    expectNoModelShown(shown, s.window->WideLayout());
    // The command itself has cleared the mark and named it B1. That must not count as a change, or
    // the next command would ask to save a mark the user never made.
    EXPECT_FALSE(s.window->DesignData.GetDataChanged()) << "nothing the user changed";
    EXPECT_TRUE(s.window->AskToSaveChanges());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();

    // saving the job writes no mark without a model into it
    EXPECT_TRUE(s.window->Save1Click());
    // The job is read back from disk: B1 is shown in the window, but without a model it must be
    // neither in the file nor in the mark list.
    TDesignData job;
    QStringList marks;
    job.LoadAllMarks(s.program.jobs(), QStringLiteral("House"), &marks, true);
    EXPECT_EQ(marks, (QStringList{QStringLiteral("J1"), QStringLiteral("J2")}));
    EXPECT_EQ(s.window->Current().MarkListBox.size(), 2);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();

    // a model chosen afterwards makes it a mark the job takes
    answerModal<TLoadMasterMarkDlg2>([](TLoadMasterMarkDlg2* d) {
        d->SpanButtons[0]->click();
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    // Choosing a model must keep the name B1 and turn the mark into one that can be saved. After
    // the save it stands before J1 in the job, although it was written last.
    s.window->SelectChangeModelClick();
    EXPECT_EQ(s.record().Mark, QStringLiteral("B1"));
    EXPECT_FALSE(s.record().MasterMark.isEmpty());
    EXPECT_TRUE(s.window->Save1Click());
    // The same list is used for a second reading, so the names of the first are taken out before
    // it.
    marks.clear();
    job.LoadAllMarks(s.program.jobs(), QStringLiteral("House"), &marks, true);
    EXPECT_EQ(marks, (QStringList{QStringLiteral("B1"), QStringLiteral("J1"), QStringLiteral("J2")}));
}

// A rafter's pitch is typed into its picture field as the user types it:
// 22.5 degrees goes into the mark; a letter is refused by the edit, and a
// pitch beyond the layout's bound with the edit's message.
TEST(DesignMainInputs, ThePitchOfARafterTakesDecimals)
{
    Started s(1280);
    ScriptedPrompts prompts;
    bool picked = false;
    answerModal<TLoadMasterMarkDlg2>([&picked](TLoadMasterMarkDlg2* d) {
        // The location is clicked before the rows are searched, since the rafter is looked for
        // among the models the grid shows after that choice.
        d->LocationSelect->button(0)->click(); // the roof
        for (int r = 0; r < d->ModelStringGrid->rowCount() && !picked; ++r)
            if (d->ModelStringGrid->item(r, 0)->text().contains(QLatin1String("Rafter"), Qt::CaseInsensitive)) {
                d->ModelStringGrid->setCurrentCell(r, 0);
                emit d->ModelStringGrid->cellPressed(r, 0);
                picked = true;
            }
        d->SpanButtons[0]->click();
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    s.window->NewMarkBtnClick(true);
    QApplication::processEvents();
    ASSERT_TRUE(picked);
    ASSERT_TRUE(s.record().MasterMark.startsWith(QLatin1String("RF"))) << s.record().MasterMark.toStdString();
    TKXImageInput* picture = s.window->Layout().Picture;
    TKXImageInputItem* pitch = picture->getVarName(QStringLiteral("PITCH"));
    ASSERT_NE(pitch, nullptr);
    ASSERT_TRUE(pitch->isVisible());
    // Types like a user: the field gets the focus and is emptied, then takes one key press for
    // each character. The key code is 0 and the character travels as the event's text, which is
    // what a line edit inserts.
    const auto type = [&](const QString& Text) {
        pitch->setFocus(Qt::OtherFocusReason);
        pitch->clear();
        for (const QChar c : Text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(pitch, &press);
        }
        // Kept before the field is left, because leaving can replace the text. After 7.5a this
        // returns "7.5a", while the field then shows 22.5 again.
        const QString typed = pitch->text();
        // leaving the field checks it and hands its value over
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(pitch, &out);
        QApplication::processEvents();
        return typed;
    };
    EXPECT_EQ(type(QStringLiteral("22.5")), QStringLiteral("22.5"));
    EXPECT_EQ(s.window->DesignData.GetPitch(), 22.5);
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("Value must be")).isEmpty())
        << prompts.texts().join(u'|').toStdString();
    {
        // a stray letter shows as typed and is refused on leaving, naming
        // the field; the pitch stays as it was, never read as 7.5
        ScriptedPrompts refused;
        EXPECT_EQ(type(QStringLiteral("7.5a")), QStringLiteral("7.5a"));
        EXPECT_EQ(refused.texts().filter(QStringLiteral("Pitch \"7.5a\": Value must be a real number between ")).size(),
                  1)
            << refused.texts().join(u'|').toStdString();
        EXPECT_EQ(s.window->DesignData.GetPitch(), 22.5);
        EXPECT_EQ(pitch->text(), QStringLiteral("22.5"));
    }
    EXPECT_EQ(type(QStringLiteral("7.5")), QStringLiteral("7.5"));
    EXPECT_EQ(s.window->DesignData.GetPitch(), 7.5);
    // The bound is read from the field and not written into the test; adding 10.5 gives a value
    // above it whatever the bound is. The pitch must stay at the 7.5 accepted just before.
    const double highest = pitch->BoundMax();
    ScriptedPrompts refused;
    type(QString::number(highest + 10.5));
    EXPECT_EQ(refused.texts().filter(QStringLiteral("Value must be a real number between ")).size(), 1)
        << refused.texts().join(u'|').toStdString();
    EXPECT_EQ(s.window->DesignData.GetPitch(), 7.5) << "a refused pitch does not reach the mark";
    // the spacing stays a whole number of millimetres
    TKXImageInputItem* spacing = picture->getVarName(QStringLiteral("SPC"));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->Format(), KXNum_Integer);
}

TEST(DesignMainInputs, DesignMemberDrawsTheCrossSectionOfTheSizeItFound)
{
    Started s(1280);
    ScriptedPrompts prompts;
    DesignMain::LayoutWidgets& W = s.window->Layout();
    // the size each drawing of the cross-section was given
    int drawnDepth = -1;
    int drawnWidth = -1;
    // Takes the place of the cross-section drawing and notes the size it was given. A later
    // drawing overwrites an earlier one, so the last drawing is what gets compared, and the -1
    // above would show that none was made.
    const auto previous = DesignCrossSectionDrawing::install(
        [&](QPainter&, const QRect&, const TDesignData& Mark) {
            drawnDepth = Mark.GetDepth();
            drawnWidth = Mark.GetWidth();
            return true;
        });
    ASSERT_TRUE(newMarkOfModel(s, QStringLiteral("Floor joist")));
    // Hands the spacing over by the call made when the field is left. The record is taken
    // afterwards, so that it shows the size from which the search starts.
    W.Picture->onExitEditBox(QStringLiteral("SPC"), 450.0);
    const TDesignRecord before = s.record();
    W.VanrAutoSelTimb->click();
    QApplication::processEvents();
    const TDesignRecord found = s.record();
    // The recorder holds two local variables by reference, so the former drawing is put back
    // before the assertions below can leave the test.
    DesignCrossSectionDrawing::install(previous);
    // the shipped floor joist over 3.6 m at 450 mm takes a deeper joist
    // than the first of the list
    ASSERT_TRUE(found.MemberOK);
    // The depth found must differ from the one at the start. If they were equal, a drawing left
    // over from before the search would pass the comparison too.
    ASSERT_NE(found.Depth, before.Depth);
    EXPECT_EQ(drawnDepth, found.Depth);
    EXPECT_EQ(drawnWidth, found.Width);
}

namespace {

// The shipped sample job made the last file of the program folder.
void openSampleJob(DesignProgramFolder& Program)
{
    // Writes the settings that the window reads at its start, so it has to be called before the
    // window is made.
    TLumoraSystemData system(Program.folder.path(), nullptr);
    system.PutLastFileName(Program.jobs(), QStringLiteral("Sample House"));
    system.Save(Program.folder.path(), nullptr);
}

QByteArray fileBytes(const QString& Name)
{
    QFile f(Name);
    // A file that cannot be opened gives empty bytes, so a caller must first make sure that they
    // are not empty before it compares two readings.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList saveQuestions(const ScriptedPrompts& Prompts)
{
    // Both questions, about changes and about a new member, begin with these words. Other messages
    // are left out, as they may come from the calculation.
    QStringList asked;
    for (const QString& text : Prompts.texts())
        if (text.startsWith(QLatin1String("Do you wish to save")))
            asked.append(text);
    return asked;
}

} // namespace

TEST(DesignMainCommands, TheSampleJobsMarksShownAndClosedAskNothingAndAnEditAsks)
{
    for (int width : {1280, 800}) {
        SCOPED_TRACE(width);
        DesignProgramFolder program;
        openSampleJob(program);
        const QString design = program.jobs() + QStringLiteral("Sample House.NVNR");
        // Kept to compare at the very end, and asserted not to be empty, since two failed readings
        // would be equal as well.
        const QByteArray before = fileBytes(design);
        ASSERT_FALSE(before.isEmpty());
        RecordingStarter starter;
        ScriptedPrompts prompts;
        auto window = std::make_unique<TMainForm>(width);
        startUp(*window);
        ASSERT_FALSE(window->Current().MarkListBox.isEmpty());
        EXPECT_FALSE(window->DesignData.GetMark().isEmpty()) << "the job's first mark is shown";
        EXPECT_FALSE(window->Current().MemberStatusBox.Lines.isEmpty()) << "and calculated";
        // every mark shown in turn, as by a double click in the list
        for (int row = 0; row < window->Current().MarkListBox.size(); ++row) {
            // Showing a mark calculates it, and results that differ from those stored would set
            // the data-changed flag. The flag must stay clear for each mark of the sample job, or
            // merely looking at it would lead to a question.
            window->MarkListDblClick(row);
            QApplication::processEvents();
            EXPECT_FALSE(window->DesignData.GetDataChanged()) << window->DesignData.GetMark().toStdString();
        }
        EXPECT_EQ(saveQuestions(prompts), QStringList());
        // an edit of the mark shown is a change
        QLineEdit* description = window->Layout().DescriptionEdit;
        // Setting the text does not leave the edit, so the handler for leaving it is called on the
        // next line; it is the one that carries the text into the mark.
        description->setText(description->text() + QStringLiteral(" (edited)"));
        window->DescriptionEditExit();
        EXPECT_TRUE(window->DesignData.GetDataChanged());
        // The answer is added just before the close that needs it. Cancel must keep the window
        // open with its edit.
        prompts.script(mrCancel);
        window->close();
        EXPECT_TRUE(window->isVisible()) << "the edit asked and Cancel kept the window";
        EXPECT_EQ(saveQuestions(prompts), QStringList{QStringLiteral("Do you wish to save changes?")});
        // the edit given up: shown again from the job, the mark closes without a question
        window->DesignData.PutDataChanged(false);
        window->MarkListDblClick(0);
        // "Add A New Mark" on the mark just shown asks nothing before its dialog
        int dialogs = 0;
        // The type is QDialog, so whatever dialog comes first is accepted as the one expected and
        // rejected.
        rejectModal<QDialog>(dialogs);
        window->AddNewMemberClick(true);
        EXPECT_EQ(dialogs, 1);
        // The recorder goes on collecting through the whole test, so the list still holds the one
        // question asked about the edit. A second entry would mean that the new-mark command had
        // asked again.
        EXPECT_EQ(saveQuestions(prompts), QStringList{QStringLiteral("Do you wish to save changes?")});
        window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(saveQuestions(prompts), QStringList{QStringLiteral("Do you wish to save changes?")});
        EXPECT_EQ(fileBytes(design), before) << "nothing was saved";
    }
}

TEST(DesignMainCommands, DeletingEveryMarkShowsTheEmptyMarkInBothLayouts)
{
    for (int width : {1280, 800}) {
        SCOPED_TRACE(width);
        Started s(width);
        ScriptedPrompts prompts;
        // The three checks make sure there is a model, a picture and a status to clear; without
        // them the empty window found later would prove nothing.
        ASSERT_FALSE(s.window->Current().ModelLabel.isEmpty()) << "the mark shown first has its model";
        ASSERT_FALSE(s.window->Current().PictureFile.isEmpty());
        ASSERT_FALSE(s.window->Current().MemberStatusBox.Lines.isEmpty());
        s.window->DesignData.PutDataChanged(false);
        answerModal<TDeleteMarksDlg>([](TDeleteMarksDlg* d) {
            for (int k = 0; k < d->MarksList->count(); ++k)
                d->MarksList->item(k)->setCheckState(Qt::Checked);
            d->OkBtn->click();
        });
        s.window->DeleteMembersClick();
        QApplication::processEvents();
        // Read back from disk first: the marks must be gone from the job and not merely from the
        // list in the window.
        TDesignData job;
        QStringList marks;
        job.LoadAllMarks(s.program.jobs(), QStringLiteral("House"), &marks, true);
        ASSERT_TRUE(marks.isEmpty()) << marks.join(u',').toStdString();
        // the window shows the empty mark as it is: no model, no picture,
        // no load rows, and a status saying so, on the controls as well
        EXPECT_TRUE(s.record().Mark.isEmpty());
        EXPECT_TRUE(s.record().MasterMark.isEmpty());
        const DesignMainFunctionUnit::LayoutState& shown = s.window->Current();
        EXPECT_TRUE(shown.MarkListBox.isEmpty());
        EXPECT_TRUE(shown.MarkEdit.isEmpty());
        expectNoModelShown(shown, s.window->Layout());
        EXPECT_FALSE(s.window->DesignData.GetDataChanged()) << "nothing left to save";
        EXPECT_TRUE(s.window->AskToSaveChanges());
        for (const QString& text : prompts.texts())
            EXPECT_FALSE(text.startsWith(QLatin1String("Do you wish to save"))) << text.toStdString();
    }
}

// A new two-span floor joist: its model's sample spans (7.2 m in all) are
// not the member's length, so no stock-length warning comes before a span
// is typed; each span typed past the 6 m stock length warns once, and
// leaving the field again, or the design that follows, does not stack the
// same warning again.
TEST(DesignMainInputs, TheStockLengthWarningComesOnceForASpanTheUserTyped)
{
    Started s(1280);
    ScriptedPrompts prompts;
    answerModal<TLoadMasterMarkDlg2>([](TLoadMasterMarkDlg2* d) {
        // The first row naming a joist is taken and the loop left. The row is chosen before the
        // span type is clicked, since the span type belongs to the model selected.
        for (int r = 0; r < d->ModelStringGrid->rowCount(); ++r)
            if (d->ModelStringGrid->item(r, 0)->text().contains(QLatin1String("joist"), Qt::CaseInsensitive)) {
                d->ModelStringGrid->setCurrentCell(r, 0);
                emit d->ModelStringGrid->cellPressed(r, 0);
                break;
            }
        d->SpanButtons[2]->click();   // two continuous spans
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    s.window->DesignData.PutDataChanged(false);
    s.window->NewMarkBtnClick(true);
    QApplication::processEvents();
    ASSERT_EQ(s.record().MasterMark, QStringLiteral("FJ2"));
    // The two sample spans add up to 7200 mm, more than the 6 m stock length, and still no warning
    // may have come. simplified() folds the blanks, so the padding between the spans does not
    // matter.
    ASSERT_EQ(s.record().SpanString.simplified(), QStringLiteral("3600 3600"));
    const QString warning = QStringLiteral("The length of the current member exceeds the maximum stock length");
    EXPECT_TRUE(prompts.texts().filter(warning).isEmpty()) << prompts.texts().join(u'|').toStdString();

    TKXImageInputItem* span = s.window->Layout().Picture->getVarName(QStringLiteral("SPAN1"));
    ASSERT_NE(span, nullptr);
    // Plays leaving the field, at which its value is handed over, and lets the events queued by
    // that run before the messages are counted.
    const auto leave = [&] {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(span, &out);
        QApplication::processEvents();
    };
    const auto type = [&](const QString& Text) {
        span->setFocus(Qt::OtherFocusReason);
        // The old value is selected so that the typed digits replace it; otherwise 4000 would be
        // added to the 3600 already there.
        span->selectAll();
        QTest::keyClicks(span, Text);
        leave();
    };
    type(QStringLiteral("4000"));   // 7.6 m
    EXPECT_EQ(s.record().SpanString.simplified(), QStringLiteral("4000 3600"));
    EXPECT_EQ(prompts.texts().filter(warning).size(), 1) << prompts.texts().join(u'|').toStdString();
    leave();                          // the field left again, nothing typed
    EXPECT_EQ(prompts.texts().filter(warning).size(), 1) << prompts.texts().join(u'|').toStdString();
    type(QStringLiteral("4500"));   // 8.1 m
    EXPECT_EQ(prompts.texts().filter(warning).size(), 2) << prompts.texts().join(u'|').toStdString();
    // The counts run on through the test as 1, 1, 2, 2, 3. Coming back within the limit must also
    // make the window forget its last warning, because the 4500 typed next has warned before and
    // has to warn again.
    type(QStringLiteral("2000"));   // 5.6 m: within the stock length
    EXPECT_EQ(prompts.texts().filter(warning).size(), 2);
    type(QStringLiteral("4500"));   // over it again: said again
    EXPECT_EQ(prompts.texts().filter(warning).size(), 3);
}

// The width and depth lists chosen from the keyboard, in both layouts:
// depth 140 after width 45 keeps the width 45, in the lists and the mark.
TEST(DesignMainInputs, ADepthChosenAfterAWidthKeepsThatWidth)
{
    for (int width : {1023, 1280}) {
        SCOPED_TRACE(width);
        Started s(width);
        ScriptedPrompts prompts;
        ASSERT_TRUE(newMarkOfModel(s, QStringLiteral("Floor joist")));
        DesignMain::LayoutWidgets& W = s.window->Layout();
        s.window->activateWindow();
        // Key presses need the focus, and the focus needs an active window, so the test waits for
        // that before it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
        // Walks to the entry one arrow key at a time, so the entries passed on the way are chosen
        // too and their handlers run. A key that does not move the index ends the walk; without
        // that check a list that stands still would loop for ever. An assertion in here leaves
        // this function and not the test, so the values are checked again below.
        const auto pick = [](QComboBox* Box, const QString& Text) {
            Box->setFocus();
            const int target = Box->findText(Text);
            ASSERT_GE(target, 0) << Text.toStdString();
            while (Box->currentIndex() != target) {
                const int was = Box->currentIndex();
                QTest::keyClick(Box, was < target ? Qt::Key_Down : Qt::Key_Up);
                QApplication::processEvents();
                ASSERT_NE(Box->currentIndex(), was);
            }
        };
        pick(W.VanrWidthEdit, QStringLiteral("45"));
        EXPECT_EQ(s.record().Width, 45);
        pick(W.VanrDepthEdit, QStringLiteral("140"));
        // The depth is chosen after the width, and both lists and both fields of the mark are
        // compared: any of them could have fallen back to another size while the depth was stepped
        // through.
        EXPECT_EQ(W.VanrWidthEdit->currentText(), QStringLiteral("45"));
        EXPECT_EQ(W.VanrDepthEdit->currentText(), QStringLiteral("140"));
        EXPECT_EQ(s.record().Width, 45);
        EXPECT_EQ(s.record().Depth, 140);
    }
}
