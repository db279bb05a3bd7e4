#include "launcher/guitests/LauncherFolder.h"

#include "dialogs/JobEmail.h"
#include "dialogs/LumoraAboutDlg.h"
#include "dialogs/LumoraSystemDataDlg.h"
#include "dialogs/LumoraUserDetailsDlg.h"
#include "dialogs/LumoraVersion.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "launcher/MenuMainRules.h"
#include "testsupport/BuiltProgramFolder.h"
#include "testsupport/FullDisk.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using MenuMain::TMainForm;

namespace {

// The window shown and its start-up run, as the first paint runs it.
void startUp(TMainForm& Window)
{
    Window.show();
    // Called directly, so the start-up work, dialogs included, is finished when this function
    // returns instead of waiting for the event loop to deliver a paint.
    Window.FormPaint();
}

} // namespace

// Fixes the hit area of a row by probing both sides of its edges. Columns 287 to 438 and the 27
// lines from top to top + 26 belong to the row; one pixel further on any side gives 0, which means
// no hot spot.
TEST(LumoraLauncher, HotSpotsFoundOnTheirEdgesAndNotInTheGaps)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // Declared before the window, so it is destroyed after it and can still answer a prompt raised
    // while the window goes away.
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    ASSERT_TRUE(window.isVisible());
    for (const MenuMain::THotSpot& spot : MenuMain::HotSpots()) {
        SCOPED_TRACE(spot.Number);
        const int top = spot.Rect.Top;
        const struct {
            QPoint point;
            int number;
        } cases[] = {
            {{287, top}, spot.Number},      {{438, top + 26}, spot.Number}, {{439, top}, 0},
            {{286, top + 5}, 0},            {{300, top + 27}, 0},           {{300, top + 29}, 0},
            {{300, top - 1}, 0},
        };
        for (const auto& c : cases) {
            // The moves run on one window, so each probe also tests the change from the previous
            // state. A point in a gap has to clear the number left by the row before it.
            window.Image1MouseMove(c.point);
            EXPECT_EQ(window.CurrentHotSpot(), c.number) << c.point.x() << "," << c.point.y();
        }
    }
    // moving within a row repaints nothing; the next row repaints once
    window.Image1MouseMove({300, 40});
    // The loop above has already caused repaints, so the count is taken as a baseline here and the
    // checks below compare against it rather than against a fixed number.
    const int repaints = window.HotSpotRepaints();
    window.Image1MouseMove({400, 50});
    EXPECT_EQ(window.HotSpotRepaints(), repaints);
    window.Image1MouseMove({400, 70});
    EXPECT_EQ(window.CurrentHotSpot(), MenuMain::TakeoffSpot);
    EXPECT_EQ(window.HotSpotRepaints(), repaints + 1);
    // the highlight is on the new row only
    const QImage shown = window.ShownPicture();
    EXPECT_NE(shown.pixel(300, 70), shown.pixel(300, 40));
    EXPECT_EQ(shown.pixel(300, 40), shown.pixel(300, 10));
    // A prompt that no script foresaw would be counted here, and its text is printed to show which
    // one it was.
    EXPECT_EQ(prompts.unscripted(), 0) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

TEST(LumoraLauncher, VersionCaptionsAndWindowFittedToThePicture)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_EQ(window.VersionLabelText(), QStringLiteral("Version 14.04"));
    EXPECT_EQ(window.ReleaseDateLabelText(), QStringLiteral("Release Date 20/02/21"));
    // The expected size is the fixed 480 by 300, so a change of the test folder's picture has to
    // be followed here.
    EXPECT_EQ(window.findChild<QScrollArea*>()->size(), QSize(480, 300));
    for (const MenuMain::THotSpot& spot : MenuMain::HotSpots()) {
        QLabel* label = window.CaptionLabel(spot.Number);
        ASSERT_NE(label, nullptr);
        // The expected place comes from the same placing function the launcher offers, fed with
        // the label's real height. This checks that the labels are placed by that rule whatever
        // font the machine has, which fixed pixel numbers could not.
        EXPECT_EQ(label->pos(), MenuMain::PlaceHotSpotLabel(label->height(), spot.Rect.Top));
    }
    // This folder was given no installation values, and the timber costs command stays hidden
    // without them. InstallationValuesReachTheReportsAndTimberCosts covers the opposite case.
    EXPECT_FALSE(window.SetTimberCostsAction()->isVisible());
}

TEST(LumoraLauncher, EachHotSpotStartsItsProgramThroughTheLinkFile)
{
    // A new folder, starter and window are made for each row, because a successful start hides the
    // window and leaves a link file behind, and either would spoil the next round.
    for (const MenuMain::THotSpot& spot : MenuMain::HotSpots()) {
        // Rows without an executable start no program, so there is nothing here for them to check.
        if (spot.Executable.isEmpty())
            continue;
        SCOPED_TRACE(spot.Executable.toStdString());
        LauncherFolder program;
        program.job();
        program.link(1);   // a return, so no start-up dialogs
        QString base = spot.Executable;
        // Drops the four characters of the extension, as the file written below has none.
        // LUMORATAKEOFF.EXE becomes LUMORATAKEOFF.
        base.chop(4);
        // on disk in the letter case of the build
        const QString onDisk = base.left(6) + base.mid(6).toLower();
        program.programs({"Lumora"});
        program.folder.write(onDisk, "#!/bin/sh\n");
        // The mode is replaced as a whole by read and execute for the owner. Without the execute
        // bit the system would not regard the file as a program that can be run.
        QFile::setPermissions(program.folder.file(onDisk), QFile::ReadOwner | QFile::ExeOwner);
        RecordingStarter starter;
        ScriptedPrompts prompts;
        TMainForm window(program.folder.path());
        FastTicks ticks(window);
        // The window takes its waiting ticks from this object, which also notes at each tick
        // whether the commands were enabled. It has to be set before the press, since the wait
        // begins there.
        window.setTickSource(&ticks);
        startUp(window);
        // Three pixels in from the corner is well inside the row. The move has to come before the
        // press, because the press acts on the current hot spot and takes no position of its own.
        window.Image1MouseMove({spot.Rect.Left + 3, spot.Rect.Top + 3});
        // With nothing changed the launcher asks no save question, so the start runs straight
        // through and the prompt count at the end can be 0.
        window.SetClientDetailsChanged(false);
        window.Image1MouseDown();

        // The recorded name has the spelling of the file on disk, not that of the hot spot table,
        // so the lookup has to find the file even where the letter case differs.
        EXPECT_EQ(starter.started, QStringList{onDisk});
        // The link tells the started program which number it was started as and which program to
        // go back to. It is read back with a separate parser, so the written form is checked as
        // well as the content.
        EXPECT_EQ(program.linkByConfigParser(), QStringLiteral("%1 LUMORA.EXE").arg(spot.ProgramNumber));
        EXPECT_TRUE(window.ProgramStarted());
        EXPECT_EQ(window.TimerTicks(), spot.Ticks);
        // The list holds one entry for each tick, so a row that waits 3 ticks has to give exactly
        // three times false. A shorter list or a single true fails.
        EXPECT_EQ(ticks.enabledDuringTicks, QList<bool>(spot.Ticks, false)) << "every command off while waiting";
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.SettingsSaves(), 1) << "saved at the start, not again at the close";
        // Sixteen bytes are four 32-bit numbers, the two toolbar places. Being there after a start
        // shows that a close caused by a program start stores them too.
        EXPECT_EQ(program.folder.read(QStringLiteral("Menu.sys")).size(), 16);
        EXPECT_EQ(prompts.asked().size(), 0);
    }
}

// The reverse of the successful start: whatever the attempt set up has to be undone, or the
// launcher would stay locked with a link file that its next start would take for a return.
TEST(LumoraLauncher, FailedStartSaysSoDeletesTheLinkAndStaysOpen)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    RecordingStarter starter;
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    FastTicks ticks(window);
    window.setTickSource(&ticks);
    startUp(window);
    window.Image1MouseMove({300, 70});   // Takeoff, not installed
    window.Image1MouseDown();
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{SuiteProgramStarter::MissingProgramMessage(QStringLiteral("LUMORATAKEOFF.EXE"))});
    EXPECT_FALSE(program.folder.exists(QStringLiteral("LumoraLink.Dta")));
    EXPECT_FALSE(window.StartingProgram());
    EXPECT_FALSE(window.ProgramStarted());
    EXPECT_TRUE(window.CommandsEnabled());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.SettingsSaves(), 1);
    // the hot spots answer again
    window.Image1MouseMove({300, 40});
    EXPECT_EQ(window.CurrentHotSpot(), MenuMain::QuickDesignSpot);
    // the title bar closes without a question (nothing changed) and saves
    window.close();
    EXPECT_FALSE(window.isVisible());
    // The close saves a second time because no program was started. After a successful start the
    // save made at the start is the last one.
    EXPECT_EQ(window.SettingsSaves(), 2);
}

TEST(LumoraLauncher, ReturnFromAProgramShowsNoDialogsAndDeletesTheLink)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    ScriptedPrompts prompts;
    // An empty script expects no modal dialog. One that opened all the same would show up by class
    // name in the list checked below.
    ModalScript modals({});
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_TRUE(modals.met.isEmpty()) << modals.met.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(prompts.asked().isEmpty());
    // The link is used up by the start-up. If it stayed, the next start by hand would also count
    // as a return and skip the user and start-up dialogs.
    EXPECT_FALSE(program.folder.exists(QStringLiteral("LumoraLink.Dta")));
    EXPECT_EQ(window.JobLabelText(), QStringLiteral("Job : Corner House"));
    EXPECT_EQ(window.ReferenceLabelText(), QStringLiteral("Reference : R-17"));
    const QString label = window.FileLabelText();
    // Both forms are accepted because the label may shorten a long path to /.../ and the name, and
    // the length of the test folder's path depends on the machine.
    EXPECT_TRUE(label == program.folder.path() + QStringLiteral("Jobs/House.TCT")
                || label == QStringLiteral("/.../House.TCT"))
        << label.toStdString();
    // One job has been opened so far, so only the first recent file entry is shown. The unused
    // ones are hidden rather than shown empty.
    EXPECT_TRUE(window.RecentFileActions().first()->isVisible());
    EXPECT_FALSE(window.RecentFileActions().at(1)->isVisible());
}

TEST(LumoraLauncher, FreshStartThroughTheUserAndStartUpDialogs)
{
    LauncherFolder program;
    program.job();
    ScriptedPrompts prompts;
    // The handlers are used up in order, one for each dialog that opens. This list therefore also
    // states the order: the user is chosen before the job.
    ModalScript modals({
        [](QWidget* dialog) {
            auto* users = qobject_cast<LumoraSelectUserDlg::TSelectUserDlg*>(dialog);
            // A failed ASSERT leaves only this handler, not the test, and here it prevents a call
            // through a null pointer when a different dialog has opened.
            ASSERT_NE(users, nullptr);
            EXPECT_EQ(users->Names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
            // The index counts from 0, so 1 picks Bob, the second name. The settings checked
            // further down have to hold Bob and his registration number B-2.
            users->Select(1);
            users->OkBtnClick();
        },
        [](QWidget* dialog) {
            auto* choice = qobject_cast<MenuSelectionDlg::TSelectionDlg*>(dialog);
            ASSERT_NE(choice, nullptr);
            EXPECT_TRUE(choice->LastJobBtn()->isEnabled());
            // With a last job on record its button is selected beforehand, so pressing OK alone
            // opens it.
            EXPECT_TRUE(choice->LastJobBtn()->isChecked());
            EXPECT_EQ(choice->LastJobBtn()->text(), QStringLiteral("Open Last Job (House.TCT)"));
            choice->OkBtn()->click();
        },
    });
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_EQ(modals.met, (QStringList{QStringLiteral("LumoraSelectUserDlg::TSelectUserDlg"),
                                       QStringLiteral("MenuSelectionDlg::TSelectionDlg")}));
    EXPECT_EQ(window.SystemData().GetUserDetailsUserStr_(), QStringLiteral("Bob"));
    EXPECT_EQ(window.SystemData().GetUserDetailsRegNo(), QStringLiteral("B-2"));
    EXPECT_EQ(window.JobLabelText(), QStringLiteral("Job : Corner House"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(LumoraLauncher, NewJobChoiceWithoutTheClientDialogIsOfferedAgain)
{
    LauncherFolder program;   // no job: "Open Last Job" is off
    ScriptedPrompts prompts;
    int choices = 0;
    const auto users = [](QWidget* dialog) {
        auto* d = qobject_cast<LumoraSelectUserDlg::TSelectUserDlg*>(dialog);
        ASSERT_NE(d, nullptr);
        // Cancelling the choice of user does not end the start-up; the job choice still follows,
        // as the script below expects.
        d->reject();
    };
    // Builds a handler for one showing of the start-up choice. The flag is copied into it, while
    // the counter is shared by reference so that both showings add to the same number.
    const auto choose = [&choices](bool NewJob) {
        return [&choices, NewJob](QWidget* dialog) {
            auto* choice = qobject_cast<MenuSelectionDlg::TSelectionDlg*>(dialog);
            ASSERT_NE(choice, nullptr);
            ++choices;
            EXPECT_FALSE(choice->LastJobBtn()->isEnabled());
            // Without a last job the new job button is the one selected beforehand, so the first
            // round only has to press OK.
            EXPECT_TRUE(choice->NewJobBtn()->isChecked());
            if (!NewJob)
                choice->ExitProgramBtn()->setChecked(true);
            choice->OkBtn()->click();
        };
    };
    // The first round asks for a new job, which cannot go on because no client dialog is
    // installed. The message appears and the choice is shown again, and the second round leaves by
    // the exit button, which gives two choices and one message.
    ModalScript modals({users, choose(true), choose(false)});
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_EQ(choices, 2);
    EXPECT_EQ(prompts.texts(), QStringList{TakeoffDialogServices::NotAvailableMessage(QStringLiteral("Client Details"))});
    EXPECT_FALSE(window.isVisible());
}

TEST(LumoraLauncher, MissingPictureIsReportedAndTheWindowCloses)
{
    // The false leaves the menu picture out of the folder.
    LauncherFolder program(false);
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("File not found : NEW SOFTWARE.JPG.\nRe-install LUMORA or contact VANTREE TIMBER.")});
    EXPECT_FALSE(window.isVisible());
    // The toolbar places are stored even when the window closes itself for want of its picture.
    EXPECT_TRUE(program.folder.exists(QStringLiteral("Menu.sys")));
}

TEST(LumoraLauncher, TitleBarCloseAsksToSaveChangedClientDetails)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // Answers are given in the order listed: Cancel to the first close, No to the second. Cancel
    // keeps the window and the changed flag, so the second close has to ask again.
    ScriptedPrompts prompts({mrCancel, mrNo});
    TMainForm window(program.folder.path());
    startUp(window);
    window.SetClientDetailsChanged(true);
    window.close();
    EXPECT_TRUE(window.isVisible()) << "Cancel keeps the launcher";
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Do you wish to save changes to the Client Details?"),
                                            QStringLiteral("Do you wish to save changes to the Client Details?")}));
    EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo | mbCancel);
}

TEST(LumoraLauncher, StartRefusedByTheSaveQuestionStartsNothing)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // The program is installed here, so the only thing that can stop the start is the Cancel.
    // Without this line the checks would also pass through the path for a program that was not
    // found.
    program.programs({"LumoraTakeoff"});
    RecordingStarter starter;
    ScriptedPrompts prompts({mrCancel});
    TMainForm window(program.folder.path());
    startUp(window);
    window.SetClientDetailsChanged(true);
    window.Image1MouseMove({300, 70});
    window.Image1MouseDown();
    EXPECT_TRUE(starter.started.isEmpty());
    EXPECT_FALSE(program.folder.exists(QStringLiteral("LumoraLink.Dta")));
    // No save at all: the question comes before the settings are written, so a refused start
    // leaves nothing changed on disk.
    EXPECT_EQ(window.SettingsSaves(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST(LumoraLauncher, CaptionLabelPressActsOnTheLastHotSpot)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    ScriptedPrompts prompts({mrYes});
    TMainForm window(program.folder.path());
    startUp(window);
    // the mouse last moved over "Exit"; the press lands on the Takeoff caption
    window.Image1MouseMove({300, 250});
    window.SetClientDetailsChanged(true);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The event goes straight to the label with no mouse move before it, so the current hot spot
    // is still Exit although the label belongs to Takeoff.
    QApplication::sendEvent(window.CaptionLabel(MenuMain::TakeoffSpot), &press);
    EXPECT_FALSE(window.isVisible()) << "Exit ran";
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save changes to the Client Details?")});
    // Yes saved the header before the close
    EXPECT_TRUE(program.folder.exists(QStringLiteral("Jobs/House.TCT")));
}

TEST(LumoraLauncher, HelpGuideOpensTheUserGuideOrSaysItIsMissing)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    RecordingStarter starter;
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    window.HelpGuide1Click();
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber")});
    // The guide is added while the window is open, and the second click finds it. The launcher
    // therefore looks for the file at each click instead of remembering the first result.
    program.folder.write(QStringLiteral("Lumora_UserGuide.pdf"), "%PDF-1.4\n");
    window.HelpGuide1Click();
    EXPECT_EQ(starter.documents, QStringList{program.folder.file(QStringLiteral("Lumora_UserGuide.pdf"))});
}

TEST(LumoraLauncher, OpenAndRecentFileCommandsLoadTheJob)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // a second job to open
    ASSERT_NO_FATAL_FAILURE(program.secondJob());
    const QString jobs = program.folder.path() + QStringLiteral("Jobs/");
    // Returns a fixed file in place of a file dialog and keeps the folder it was offered, so the
    // test can check where the real dialog would have opened.
    struct Chooser final : TakeoffFileChooser {
        QString file;
        QString folder;
        QString OpenJobFile(const QString& InitialFolder) override
        {
            folder = InitialFolder;
            return file;
        }
        QString SaveJobFile(const QString&, const QString&) override { return {}; }
    } chooser;
    chooser.file = jobs + QStringLiteral("Barn.TCT");
    // The chooser is shared by the whole process and install hands back the one before it. It has
    // to be put back before this local goes out of scope.
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    window.OpenBtnClick();
    // The dialog is offered the folder of the job in hand, here the Jobs folder of House.
    EXPECT_EQ(chooser.folder, jobs);
    EXPECT_EQ(window.JobLabelText(), QStringLiteral("Job : Barn"));
    EXPECT_EQ(window.SystemData().GetLastFileName(), QStringLiteral("Barn"));
    // Recent files count from 1 with the newest first. Opening Barn moved House to place 2, so
    // this call goes back to House.
    window.OpenRecentFile(2);
    EXPECT_EQ(window.JobLabelText(), QStringLiteral("Job : Corner House"));
    EXPECT_EQ(window.SystemData().GetLastFileName(), QStringLiteral("House"));
    TakeoffDialogServices::install(previous);
}

namespace {

// The job, design and launcher services recorded: the context each got.
struct RecordingServices final : TakeoffJobDialogs, TakeoffDesignServices, TakeoffLauncherServices {
    RecordingServices()
    {
        // The object is three services at once and install is chosen by the pointer's type.
        // Without the cast the call would fit more than one of them and not compile.
        previousJob = TakeoffDialogServices::install(static_cast<TakeoffJobDialogs*>(this));
        previousDesign = TakeoffDialogServices::install(static_cast<TakeoffDesignServices*>(this));
        previousLauncher = TakeoffDialogServices::install(static_cast<TakeoffLauncherServices*>(this));
    }
    ~RecordingServices() override
    {
        // Restoring in the destructor covers a test that ends early on a failed ASSERT as well.
        TakeoffDialogServices::install(previousJob);
        TakeoffDialogServices::install(previousDesign);
        TakeoffDialogServices::install(previousLauncher);
    }
    bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        calls.append(NewJob ? QStringLiteral("new job") : QStringLiteral("client details"));
        // An empty list of answers counts as the user cancelling, so a test that sets none gets
        // false and the launcher changes nothing.
        const bool ok = answers.isEmpty() ? false : answers.takeFirst();
        // An accepted new job has to leave a last file name, since that is how the launcher tells
        // that a job now exists. Fresh is the name the tests look for.
        if (ok && NewJob)
            Context.SystemData->PutLastFileName(Context.SystemPath, QStringLiteral("Fresh"));
        return ok;
    }
    bool ShowSetTimberCostsDlg(const TakeoffDialogContext& Context) override
    {
        calls.append(QStringLiteral("timber costs %1").arg(Context.VanrUserID));
        return true;
    }
    bool ShowPrintReportDlg(const TakeoffDialogContext& Context, bool NewJob) override
    {
        // The two flags are written as 1 or 0, so the context can be compared as one string:
        // report House 3 1 1 means job House, user 3, in the office, new job.
        calls.append(QStringLiteral("report %1 %2 %3 %4")
                         .arg(Context.FName)
                         .arg(Context.VanrUserID)
                         .arg(Context.UseInVantreesOffice)
                         .arg(NewJob));
        return true;
    }
    bool Available() const override { return true; }
    QList<bool> answers;
    QStringList calls;
    TakeoffJobDialogs* previousJob = nullptr;
    TakeoffDesignServices* previousDesign = nullptr;
    TakeoffLauncherServices* previousLauncher = nullptr;
};

} // namespace

TEST(LumoraLauncher, InstallationValuesReachTheReportsAndTimberCosts)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // Has to be written before the window is built. Both values are then expected in the context
    // that the dialogs receive.
    program.folder.write(QStringLiteral("Installation.ini"), "[Installation]\nVanrUserID=3\nUseInVantreesOffice=1\n");
    RecordingServices services;
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_TRUE(window.SetTimberCostsAction()->isVisible());
    window.Image1MouseMove({300, 220});   // Reports
    window.Image1MouseDown();
    window.SetTimberCostsAction()->trigger();
    // The list is in order of the calls. The last 1 of the report entry is the new job flag, which
    // the launcher passes as true for this row.
    EXPECT_EQ(services.calls, (QStringList{QStringLiteral("report House 3 1 1"), QStringLiteral("timber costs 3")}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(LumoraLauncher, NewJobFromTheToolbarWithoutALastJobAsksUntilOneIsMade)
{
    LauncherFolder program;
    program.link(1);   // a return without a job
    RecordingServices services;
    // Two refusals and then an acceptance. Each refusal brings the message that a job is needed
    // and the dialog again, which gives three calls and two messages.
    services.answers = {false, false, true};
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    window.NewBtnClick();
    EXPECT_EQ(services.calls.size(), 3);
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("A job must be created before continuing."),
                                            QStringLiteral("A job must be created before continuing.")}));
    EXPECT_EQ(window.SystemData().GetLastFileName(), QStringLiteral("Fresh"));
}

TEST(LumoraLauncher, NewJobWithoutTheClientDialogEndsAfterItsMessage)
{
    LauncherFolder program;
    program.link(1);
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    // No dialog is installed here, so no answer could ever create a job. The command has to end
    // after its one message, because asking until a job exists, as in the test above, would never
    // stop.
    window.NewBtnClick();
    EXPECT_EQ(prompts.texts(), QStringList{TakeoffDialogServices::NotAvailableMessage(QStringLiteral("Client Details"))});
    EXPECT_TRUE(window.isVisible());
}

TEST(LumoraLauncher, ShippedMenuPictureHoldsTheRows)
{
    QImage picture;
    // The source folder is a string macro set by the build and joined to the file name at compile
    // time, so this test reads the shipped picture and not the one of a test folder.
    ASSERT_TRUE(picture.load(QStringLiteral(LUMORA_SOURCE_DIR "/data/new software.jpg")));
    // Pixels count from 0, so a width of 439 is the least that holds column 438, the last one of
    // the hot spots.
    ASSERT_GE(picture.width(), 439);
    ASSERT_GE(picture.height(), 271);
    for (const MenuMain::THotSpot& spot : MenuMain::HotSpots()) {
        // the row's band differs from the gap below it
        const QColor band = picture.pixelColor(360, spot.Rect.Top + 13);
        const QColor gap = picture.pixelColor(360, spot.Rect.Bottom + 1);
        // JPEG colours vary a little from pixel to pixel, so the test asks for a clear distance
        // instead of plain inequality. Differences of 40 in red and 30 in blue add up to 70 and
        // pass; 20 and 20 give 40 and fail.
        EXPECT_GT(std::abs(band.red() - gap.red()) + std::abs(band.blue() - gap.blue()), 60) << spot.Number;
    }
}

TEST(LumoraLauncher, ClientDetailsThenSaveAsCopiesTheJobAndClearsTheChange)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    const QString jobs = program.folder.path() + QStringLiteral("Jobs/");
    // The plan file belongs to the job, and Save As has to copy it under the new name along with
    // the header.
    program.folder.write(QStringLiteral("Jobs/House.TOF"), "plan");
    RecordingServices services;
    services.answers = {true};
    struct Chooser final : TakeoffFileChooser {
        QString file, folder, name;
        QString OpenJobFile(const QString&) override { return {}; }
        QString SaveJobFile(const QString& InitialFolder, const QString& InitialName) override
        {
            folder = InitialFolder;
            name = InitialName;
            return file;
        }
    } chooser;
    chooser.file = jobs + QStringLiteral("Copy.TCT");
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    // The scripted true is an accepted dialog, and that alone marks the details as changed,
    // whether or not a value differs.
    window.ClientDetails1Click();
    EXPECT_TRUE(window.ClientDetailsChanged());
    window.SaveAs1Click();
    EXPECT_EQ(chooser.folder, jobs);
    // The proposed name comes without the extension.
    EXPECT_EQ(chooser.name, QStringLiteral("House"));
    // Save As writes the details into the copy, so nothing is left to save and a later close would
    // not ask.
    EXPECT_FALSE(window.ClientDetailsChanged());
    EXPECT_EQ(window.SystemData().GetLastFileName(), QStringLiteral("Copy"));
    EXPECT_EQ(program.folder.read(QStringLiteral("Jobs/Copy.TOF")), QByteArray("plan"));
    TLumoraClientdata copy;
    // Loads the copy from disk into a new object, so the check does not rest on what the window
    // holds in memory.
    ASSERT_TRUE(copy.Load(jobs, QStringLiteral("Copy"), program.folder.path(), window.SystemData(), 0, false, false));
    EXPECT_EQ(copy.GetJobName(), QStringLiteral("Corner House"));
    EXPECT_TRUE(window.FileLabelText().endsWith(QStringLiteral("Copy.TCT")));
    TakeoffDialogServices::install(previous);
}

TEST(LumoraLauncher, ToolbarsTakeTheirPlacesFromMenuSysAndStoreThemAtTheClose)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // exit toolbar at (0, 0), file toolbar at (150, 0); a trailer after the record
    QByteArray bytes(16, '\0');
    // The record is four 32-bit numbers with the lowest byte first: exit x, file x, exit y, file
    // y. Byte 4 is the lowest byte of the file toolbar's x, and 150 fits into it alone.
    bytes[4] = char(150);
    program.folder.write(QStringLiteral("Menu.sys"), bytes + QByteArray("tail"));
    ScriptedPrompts prompts;
    {
        TMainForm window(program.folder.path());
        startUp(window);
        EXPECT_EQ(window.findChild<QToolBar*>(QStringLiteral("FileToolBar"))->pos(), QPoint(150, 0));
        EXPECT_EQ(window.findChild<QToolBar*>(QStringLiteral("ExitToolBar"))->pos(), QPoint(0, 0));
        window.findChild<QToolBar*>(QStringLiteral("FileToolBar"))->move(160, 0);
        window.Exit1Click();
    }
    const QByteArray saved = program.folder.read(QStringLiteral("Menu.sys"));
    // Sixteen bytes of record and the four of the trailer. The launcher rewrites its own part and
    // has to keep whatever follows it.
    ASSERT_EQ(saved.size(), 20);
    // A plain char may be signed, in which case 160 would read as -96; the cast gives the stored
    // byte.
    EXPECT_EQ(quint8(saved[4]), 160);
    EXPECT_EQ(saved.mid(16), QByteArray("tail"));
}

TEST(LumoraLauncher, UpdateCheckSystemValuesAndUserDetailsThroughTheProgramsDialogs)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    program.programs({"Lumora_Full_VISTA7_Update"});
    TakeoffWindowJobDialogs jobDialogs;
    // Puts the former dialogs back when the test ends, also when an ASSERT returns early.
    struct Installed {
        TakeoffJobDialogs* previous;
        ~Installed() { TakeoffDialogServices::install(previous); }
    } installed{TakeoffDialogServices::install(&jobDialogs)};
    {
        // The settings are written and this object is gone before the window is built, since the
        // window reads them from the folder.
        TLumoraSystemData settings(program.folder.path(), nullptr);
        settings.PutCheckForUpdates(true);
        settings.PutAutoUpdateNumberOfDaysEdit(14);
        ASSERT_TRUE(settings.Save(program.folder.path(), nullptr));
    }
    RecordingStarter starter;
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    // the first paint checks, as the last check is more than 14 days ago
    startUp(window);
    EXPECT_EQ(starter.started, QStringList{QStringLiteral("Lumora_Full_VISTA7_Update")});
    EXPECT_EQ(LumoraUpdateCheck::LastCheckDate(program.folder.path()), QDate::currentDate());
    // Finds a menu command by its exact caption and gives null if there is none, so the captions
    // used below have to follow the menu's wording.
    const auto action = [&window](const char* caption) {
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QLatin1String(caption))
                return a;
        // The cast gives both return statements the same type, which the deduced return type of a
        // lambda requires.
        return static_cast<QAction*>(nullptr);
    };
    // "Check for updates" checks now, though the last check was today
    action("Check for updates")->trigger();
    // One start from the first paint and one from the command, which does not wait for the
    // interval to pass.
    EXPECT_EQ(starter.started.size(), 2);

    // Made only after the start-up, so its three handlers meet just the dialogs of the three
    // commands below, in that order.
    ModalScript modals({
        [](QWidget* dialog) {
            auto* d = qobject_cast<TLumoraSystemDataDlg*>(dialog);
            ASSERT_NE(d, nullptr);
            // The field is found by its object name, so renaming it in the dialog makes this
            // lookup return null.
            d->findChild<QSpinBox*>(QStringLiteral("AutoUpdateNumberOfDaysEdit"))->setValue(30);
            d->accept();
        },
        [](QWidget* dialog) {
            auto* d = qobject_cast<TUserDetailsDlg*>(dialog);
            ASSERT_NE(d, nullptr);
            d->findChild<QLineEdit*>(QStringLiteral("RegNoEdit"))->setText(QStringLiteral("R-1"));
            d->accept();
        },
        [](QWidget* dialog) {
            auto* d = qobject_cast<TAboutDlg*>(dialog);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->VersionLabel()->text(), QStringLiteral("Version : 14.04"));
            d->accept();
        },
    });
    action("System Values")->trigger();
    action("User Details")->trigger();
    action("About")->trigger();
    EXPECT_EQ(modals.met, (QStringList{QStringLiteral("TLumoraSystemDataDlg"), QStringLiteral("TUserDetailsDlg"),
                                       QStringLiteral("TAboutDlg")}));
    // Accepting a dialog has to reach the settings the window holds, not just the file or the
    // dialog's own copy.
    EXPECT_EQ(window.SystemData().GetAutoUpdateNumberOfDaysEdit(), 30);
    EXPECT_EQ(window.SystemData().GetUserDetailsRegNo(), QStringLiteral("R-1"));
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("is not available yet"))) << text.toStdString();
}

// A program folder as the build lays it out was checked for updates the
// day it was made: its first start asks for no update program.
TEST(LumoraLauncher, TheFirstStartOfAFolderFromTheBuildShowsNoUpdateMessage)
{
    LauncherFolder program;
    // Has to come before the window is built, as the start-up reads the date of the last check
    // from this folder.
    ASSERT_TRUE(layOutAsTheBuild(program.folder.path()));
    program.job();
    program.link(1);
    TakeoffWindowJobDialogs jobDialogs;
    struct Installed {
        TakeoffJobDialogs* previous;
        ~Installed() { TakeoffDialogServices::install(previous); }
    } installed{TakeoffDialogServices::install(&jobDialogs)};
    {
        TLumoraSystemData settings(program.folder.path(), nullptr);
        settings.PutCheckForUpdates(true);
        // Checking is on with an interval of 7 days. The folder counts as checked today, so 0 days
        // have passed and the start-up does not look for an update.
        settings.PutAutoUpdateNumberOfDaysEdit(7);
        ASSERT_TRUE(settings.Save(program.folder.path(), nullptr));
    }
    RecordingStarter starter;
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    startUp(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(prompts.texts().contains(LumoraUpdateCheck::MissingInstallerMessage))
        << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(starter.started.isEmpty());
    // "Check for updates" looks now, and says there is no update program
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Check for updates"))
            a->trigger();
    // Exactly one message: the command gives it, and the start-up before it added none.
    EXPECT_EQ(prompts.texts().count(LumoraUpdateCheck::MissingInstallerMessage), 1);
}

// A damaged "Menu.sys" (cut short, or with places off the window) puts no
// toolbar out of sight: a band whose stored place lies outside the control
// bar goes to the bar's start, and the file toolbar after the exit toolbar.
TEST(LumoraLauncher, ToolbarsOfADamagedMenuSysStayOnTheControlBar)
{
    // Builds a file record, each number as four bytes with the lowest first. The cast to unsigned
    // gives negative numbers a defined bit pattern: -5000 is FFFFEC78 and is written as 78 EC FF
    // FF.
    const auto record = [](qint32 x1, qint32 x2, qint32 y1, qint32 y2) {
        QByteArray bytes;
        for (const qint32 v : {x1, x2, y1, y2})
            for (int b = 0; b < 4; ++b)
                bytes.append(char((quint32(v) >> (8 * b)) & 0xFF));
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        // The exit toolbar is expected at the bar's start in each case. Only the file toolbar's
        // place varies, and it keeps a stored place that is still valid, as 150 does when just the
        // exit toolbar is out of range.
        int fileX;   // where the file toolbar goes; -1: right after the exit toolbar
    };
    const Case cases[] = {
        {"three bytes of text", QByteArray("abc"), -1},
        {"exit toolbar far right", record(6513249, 0, 0, 0), -1},
        {"file toolbar left of the window", record(0, -5000, 0, 0), -1},
        {"exit toolbar below the bar", record(0, 150, 500, 0), 150},
        {"both toolbars far down", record(0, 150, 70000, -70000), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LauncherFolder program;
        program.job();
        program.link(1);
        program.folder.write(QStringLiteral("Menu.sys"), c.bytes);
        ScriptedPrompts prompts;
        TMainForm window(program.folder.path());
        startUp(window);
        auto* exitBar = window.findChild<QToolBar*>(QStringLiteral("ExitToolBar"));
        auto* fileBar = window.findChild<QToolBar*>(QStringLiteral("FileToolBar"));
        const QRect bar = exitBar->parentWidget()->rect();
        // Both toolbars have to sit in areas of the same size, because the one rectangle is used
        // to judge both.
        ASSERT_EQ(fileBar->parentWidget()->rect(), bar);
        EXPECT_TRUE(bar.contains(exitBar->geometry())) << exitBar->geometry().x() << "," << exitBar->geometry().y();
        EXPECT_TRUE(bar.contains(fileBar->geometry())) << fileBar->geometry().x() << "," << fileBar->geometry().y();
        // A toolbar moved back to the start must not cover the other one, which would hide its
        // buttons just as well as a place off the window.
        EXPECT_FALSE(exitBar->geometry().intersects(fileBar->geometry()));
        EXPECT_EQ(exitBar->pos(), QPoint(0, 0));
        // The right edge of a QRect is its last pixel inside, so one more is the first free column
        // after the exit toolbar.
        EXPECT_EQ(fileBar->pos(), QPoint(c.fileX < 0 ? exitBar->geometry().right() + 1 : c.fileX, 0));
        window.Exit1Click();
    }
}

namespace {

// The program folder's job "House" in hand, with the job "Broken" beside
// it whose header is cut short; the recent files are House, then Broken.
struct BrokenJobBeside {
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // path below is taken from this folder.
    LauncherFolder program;
    QString jobs = program.folder.path() + QStringLiteral("Jobs/");
    QByteArray broken;

    explicit BrokenJobBeside(bool Return)
    {
        program.job();
        if (Return)
            program.link(1);
        const QByteArray whole = program.folder.read(QStringLiteral("Jobs/House.TCT"));
        // Half of a real header starts like a job and then breaks off, so it is told as damaged
        // and not as a file that is no job.
        broken = whole.left(whole.size() / 2);
        program.folder.write(QStringLiteral("Jobs/Broken.TCT"), broken);
        program.folder.write(QStringLiteral("Jobs/Broken.TOF"), "plan");
        TLumoraSystemData settings(program.folder.path(), nullptr);
        // The name put last becomes the newest. Broken first and then House leaves House as the
        // last file and Broken at place 2 of the recent files.
        settings.PutLastFileName(jobs, QStringLiteral("Broken"));
        settings.PutLastFileName(jobs, QStringLiteral("House"));
        // An EXPECT, because a fatal ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(settings.Save(program.folder.path(), nullptr));
    }
    // the job in hand is House, as it was, and Broken is left as it is
    void houseInHand(TMainForm& Window) const
    {
        EXPECT_EQ(Window.SystemData().GetLastFilePath(), jobs);
        EXPECT_EQ(Window.SystemData().GetLastFileName(), QStringLiteral("House"));
        QString folder, name;
        // Place 2 still being Broken shows that the failed open did not reorder the recent files
        // by moving Broken to the front.
        Window.SystemData().GetLastFile(2, folder, name);
        EXPECT_EQ(name, QStringLiteral("Broken"));
        EXPECT_EQ(Window.ClientData().GetJobName(), QStringLiteral("Corner House"));
        EXPECT_EQ(Window.JobLabelText(), QStringLiteral("Job : Corner House"));
        EXPECT_TRUE(Window.FileLabelText().endsWith(QStringLiteral("House.TCT")));
        EXPECT_FALSE(Window.FileLabelText().endsWith(QStringLiteral("Broken.TCT")));
        // Compared byte for byte, so a header of House written over the broken file, or an
        // attempted repair, would be noticed.
        EXPECT_EQ(program.folder.read(QStringLiteral("Jobs/Broken.TCT")), broken);
    }
};

struct OpenChooser final : TakeoffFileChooser {
    QString file;
    QString OpenJobFile(const QString&) override { return file; }
    QString SaveJobFile(const QString&, const QString&) override { return {}; }
};

} // namespace

// Opening a job whose header cannot be read, from the toolbar or the recent
// files, says so and leaves the job in hand: its header, the last file and
// the recent files. The header in hand is never shown, printed, mailed or
// saved as the broken job's, and Save goes on saving the job in hand.
TEST(LumoraLauncher, AJobWhoseHeaderCannotBeReadLeavesTheJobInHand)
{
    BrokenJobBeside folder(true);
    OpenChooser chooser;
    chooser.file = folder.jobs + QStringLiteral("Broken.TCT");
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    ScriptedPrompts prompts;
    {
        // The window lives in its own block, so its closing saves are done before the files are
        // read again below.
        TMainForm window(folder.program.folder.path());
        startUp(window);
        ASSERT_EQ(window.JobLabelText(), QStringLiteral("Job : Corner House"));
        window.OpenBtnClick();
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("Broken.TCT is damaged")))
            << prompts.texts().first().toStdString();
        folder.houseInHand(window);
        // Place 2 is Broken, so this takes the recent files path to the same unreadable header and
        // has to end in one more message and the same state.
        window.OpenRecentFile(2);
        ASSERT_EQ(prompts.texts().size(), 2);
        EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("Broken.TCT is damaged")));
        folder.houseInHand(window);
        // Save saves the job in hand
        window.ClientData().PutReference(QStringLiteral("R-18"));
        window.SaveBtnClick();
        // Still the two messages of the failed opens, so the save itself reported nothing.
        EXPECT_EQ(prompts.texts().size(), 2) << prompts.texts().join(u'\n').toStdString();
        window.Exit1Click();
    }
    TakeoffDialogServices::install(previous);
    TLumoraClientdata house;
    TLumoraSystemData settings(folder.program.folder.path(), nullptr);
    ASSERT_TRUE(house.Load(folder.jobs, QStringLiteral("House"), folder.program.folder.path(), settings, 0, false,
                           false));
    EXPECT_EQ(house.GetReference(), QStringLiteral("R-18"));
    EXPECT_EQ(settings.GetLastFileName(), QStringLiteral("House"));
    EXPECT_EQ(folder.program.folder.read(QStringLiteral("Jobs/Broken.TCT")), folder.broken);
}

// A file that is not a job at all, a PDF or a text file named as a job, is
// refused the same way: the launcher keeps the job in hand and its name,
// and never puts ".TCT" on the other file's name.
TEST(LumoraLauncher, OpenRefusesAFileThatIsNotAJob)
{
    BrokenJobBeside folder(true);
    folder.program.folder.write(QStringLiteral("Jobs/Plan.pdf"), "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    // Carries the extension of a job but plain text inside, so the refusal has to come from the
    // content. The PDF covers the case where the extension differs too.
    folder.program.folder.write(QStringLiteral("Jobs/Notes.TCT"), "Lot 12\r\nA note, not a job.\r\n");
    OpenChooser chooser;
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    ScriptedPrompts prompts;
    {
        TMainForm window(folder.program.folder.path());
        startUp(window);
        for (const char* file : {"Plan.pdf", "Notes.TCT"}) {
            SCOPED_TRACE(file);
            chooser.file = folder.jobs + QString::fromLatin1(file);
            // The prompts add up over the loop, so the count is taken before each open and exactly
            // one more is expected after it.
            const qsizetype before = prompts.texts().size();
            window.OpenBtnClick();
            ASSERT_EQ(prompts.texts().size(), before + 1);
            EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("is not a job")))
                << prompts.texts().last().toStdString();
            folder.houseInHand(window);
        }
        window.Exit1Click();
    }
    TakeoffDialogServices::install(previous);
    // Replacing the extension of the chosen name and saving would have created this file.
    EXPECT_FALSE(folder.program.folder.exists(QStringLiteral("Jobs/Plan.TCT")));
}

// At a fresh start, "Open A Job" on a job whose header cannot be read says
// so and offers the start-up choice again.
TEST(LumoraLauncher, AtTheStartAJobWhoseHeaderCannotBeReadIsNotChosen)
{
    // The false leaves out the link file, so this is a fresh start with the user and job dialogs.
    BrokenJobBeside folder(false);
    OpenChooser chooser;
    chooser.file = folder.jobs + QStringLiteral("Broken.TCT");
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    ScriptedPrompts prompts;
    int choices = 0;
    // Makes the handler for one showing of the choice: true selects opening a job, false selects
    // the last job.
    const auto choose = [&choices](bool Open) {
        return [&choices, Open](QWidget* dialog) {
            auto* choice = qobject_cast<MenuSelectionDlg::TSelectionDlg*>(dialog);
            ASSERT_NE(choice, nullptr);
            ++choices;
            // the last job is still House
            EXPECT_EQ(choice->LastJobBtn()->text(), QStringLiteral("Open Last Job (House.TCT)"));
            (Open ? choice->OpenJobBtn() : choice->LastJobBtn())->setChecked(true);
            choice->OkBtn()->click();
        };
    };
    const auto users = [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); };
    // The user dialog is cancelled, the first choice tries the broken job and the second takes the
    // last job. Since the failed open was not recorded, the last job is still House.
    ModalScript modals({users, choose(true), choose(false)});
    TMainForm window(folder.program.folder.path());
    startUp(window);
    TakeoffDialogServices::install(previous);
    EXPECT_EQ(choices, 2);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("Broken.TCT is damaged")));
    EXPECT_TRUE(window.isVisible());
    folder.houseInHand(window);
}

// The save question answered Yes, and the save fails (the disk is full):
// the failure is told and the command that asked does not go on, so the
// changed client details are neither lost at the close nor left behind by
// a program start, a mail or another job; a later save keeps them.
TEST(LumoraLauncher, ClientDetailsThatCouldNotBeSavedAreNotLeftBehind)
{
    // Counts the calls and returns 0, so a mail sent despite the failed save would show up as a
    // count of 1.
    struct Mail final : JobEmail::MailProgram {
        int sent = 0;
        int run(const QStringList&) override { return ++sent, 0; }
    };
    // One way of leaving the changed details. The loop runs each on a folder of its own and
    // expects the same outcome from all.
    struct Command {
        const char* what;
        std::function<void(TMainForm&)> run;
        // Save As is itself a save and asks nothing first, so it gives one prompt, the failure;
        // the others give the question and then the failure.
        bool asks;   // the save question comes first
    };
    const Command commands[] = {
        {"exit", [](TMainForm& w) { w.Exit1Click(); }, true},
        {"takeoff", [](TMainForm& w) { w.Image1MouseMove({300, 70}), w.Image1MouseDown(); }, true},
        {"e-mail", [](TMainForm& w) { w.EmailJob1Click(); }, true},
        {"recent file", [](TMainForm& w) { w.OpenRecentFile(2); }, true},
        {"save as", [](TMainForm& w) { w.SaveAs1Click(); }, false},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        LauncherFolder program;
        program.job();
        program.link(1);
        program.programs({"LumoraTakeoff"});
        ASSERT_NO_FATAL_FAILURE(program.secondJob());
        const QString jobs = program.folder.path() + QStringLiteral("Jobs/");
        {
            TLumoraSystemData settings(program.folder.path(), nullptr);
            // Barn first and then House makes House the job in hand and Barn place 2, so the
            // recent file command really would change jobs.
            settings.PutLastFileName(jobs, QStringLiteral("Barn"));
            settings.PutLastFileName(jobs, QStringLiteral("House"));
            ASSERT_TRUE(settings.Save(program.folder.path(), nullptr));
        }
        // The header as it was before the failed save, to show at the end that the file was not
        // cut short or emptied by the attempt.
        const QByteArray header = program.folder.read(QStringLiteral("Jobs/House.TCT"));
        struct Chooser final : TakeoffFileChooser {
            QString file;
            QString OpenJobFile(const QString&) override { return {}; }
            QString SaveJobFile(const QString&, const QString&) override { return file; }
        } chooser;
        // Save As is pointed at the job's own file, so the failure names House.TCT like the others
        // and the same checks fit.
        chooser.file = jobs + QStringLiteral("House.TCT");
        TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
        Mail mail;
        JobEmail::MailProgram* previousMail = JobEmail::setMailProgram(&mail);
        RecordingStarter starter;
        // One Yes for the commands that ask and nothing for Save As. The list type is written out
        // because both sides of the conditional need the same type.
        ScriptedPrompts prompts(c.asks ? QList<TModalResult>{mrYes} : QList<TModalResult>{});
        TMainForm window(program.folder.path());
        startUp(window);
        // Sets a value that differs from the file, and the flag after it is what makes the
        // launcher ask. Both are needed to see whether the change survives.
        window.ClientData().PutReference(QStringLiteral("R-18"));
        window.SetClientDetailsChanged(true);
        {
            // The disk counts as full only while this object lives. The block ends right after the
            // command, so the later save finds room again.
            FullDisk full;
            c.run(window);
        }
        const QStringList told = prompts.texts();
        ASSERT_EQ(told.size(), c.asks ? 2 : 1) << told.join(u'\n').toStdString();
        if (c.asks) {
            EXPECT_EQ(told.first(), QStringLiteral("Do you wish to save changes to the Client Details?"));
        }
        EXPECT_TRUE(told.last().contains(QStringLiteral("House.TCT could not be saved"))) << told.last().toStdString();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(starter.started.isEmpty());
        EXPECT_FALSE(program.folder.exists(QStringLiteral("LumoraLink.Dta")));
        EXPECT_EQ(mail.sent, 0);
        EXPECT_EQ(window.SystemData().GetLastFileName(), QStringLiteral("House"));
        EXPECT_EQ(window.ClientData().GetReference(), QStringLiteral("R-18"));
        // The flag has to stay set after the failed save. If it were cleared, the next close would
        // go without a question and drop R-18.
        EXPECT_TRUE(window.ClientDetailsChanged());
        EXPECT_EQ(program.folder.read(QStringLiteral("Jobs/House.TCT")), header);
        // with room on the disk the question comes again and the save keeps them
        prompts.script(mrYes);
        // The launcher has to be usable after the failure: this exit asks again, takes the newly
        // scripted Yes, saves and closes.
        window.Exit1Click();
        EXPECT_FALSE(window.isVisible());
        // Mail program and chooser are locals of this round, so both are taken out before the
        // round ends.
        JobEmail::setMailProgram(previousMail);
        TakeoffDialogServices::install(previous);
        TLumoraClientdata house;
        TLumoraSystemData settings(program.folder.path(), nullptr);
        ASSERT_TRUE(house.Load(jobs, QStringLiteral("House"), program.folder.path(), settings, 0, false, false));
        EXPECT_EQ(house.GetReference(), QStringLiteral("R-18"));
    }
}

// The settings cannot be written when a program is to start (a folder
// stands in the settings file's place): the started program would read the
// job saved before from them and open it in place of the one in hand, so
// nothing starts, the message says why and the launcher stays as it was.
TEST(LumoraLauncher, NoProgramStartsOnSettingsThatCouldNotBeSaved)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    program.programs({"LumoraTakeoff"});
    ASSERT_NO_FATAL_FAILURE(program.secondJob());
    const QString jobs = program.folder.path() + QStringLiteral("Jobs/");
    OpenChooser chooser;
    chooser.file = jobs + QStringLiteral("Barn.TCT");
    TakeoffFileChooser* previous = TakeoffDialogServices::install(&chooser);
    RecordingStarter starter;
    ScriptedPrompts prompts;
    TMainForm window(program.folder.path());
    FastTicks ticks(window);
    window.setTickSource(&ticks);
    startUp(window);
    // Makes Barn the job in hand in memory, while the settings file still names House. That
    // difference is what a started program would trip over.
    window.OpenBtnClick();
    ASSERT_EQ(window.JobLabelText(), QStringLiteral("Job : Barn"));
    const QString settingsFile = program.folder.file(QStringLiteral("LumoraSystemData.sys"));
    const QByteArray saved = program.folder.read(QStringLiteral("LumoraSystemData.sys"));
    ASSERT_TRUE(QFile::remove(settingsFile));
    // A folder under the file's name makes opening it for writing fail, and does so even for a
    // user whom file permissions would not stop.
    ASSERT_TRUE(QDir().mkdir(settingsFile));
    window.Image1MouseMove({300, 70});   // Takeoff
    window.Image1MouseDown();
    TakeoffDialogServices::install(previous);
    EXPECT_TRUE(starter.started.isEmpty());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("LumoraSystemData.sys could not be")))
        << prompts.texts().first().toStdString();
    // No link may be left from the refused start, or the launcher's next start would count as a
    // return.
    EXPECT_FALSE(program.folder.exists(QStringLiteral("LumoraLink.Dta")));
    EXPECT_FALSE(window.StartingProgram());
    EXPECT_TRUE(window.CommandsEnabled());
    EXPECT_TRUE(window.isVisible());
    // with the settings file back the start goes ahead on the job in hand
    ASSERT_TRUE(QDir().rmdir(settingsFile));
    program.folder.write(QStringLiteral("LumoraSystemData.sys"), saved);
    // Confirms the starting point of the second half: on disk the last job is still House, so Barn
    // found there at the end can only come from the save made by the second start.
    EXPECT_EQ(TLumoraSystemData(program.folder.path(), nullptr).GetLastFileName(), QStringLiteral("House"));
    window.Image1MouseMove({300, 70});
    window.Image1MouseDown();
    EXPECT_EQ(starter.started, QStringList{QStringLiteral("LumoraTakeoff")});
    // Read from the file as the started program would read it, so it opens Barn, the job in hand.
    EXPECT_EQ(TLumoraSystemData(program.folder.path(), nullptr).GetLastFileName(), QStringLiteral("Barn"));
}
