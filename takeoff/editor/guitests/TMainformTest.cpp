/*
 * Drives the main window through a whole session in a temporary program folder: startup checks,
 * opening or creating a job, closing with or without saving, and the view commands. The tests set
 * up the folder first, then the scripted prompts, dialogs and program starter, then the window,
 * and call FormPaint by hand after show; outcomes are read from what those helpers recorded, from
 * the window's state and from the files on disk. The order matters, because the link, the job and
 * the removed files have to be in place before the window exists. Two helpers turn a folder and a
 * job model into comparable values, so that a repaint can be shown to change neither.
 */
#include "takeoff/editor/TMainform.h"

#include "takeoff/editor/TakeoffPlanWidget.h"
#include "core/files/SuitePaths.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Every file under the folder with its bytes' digest and time.
QStringList folderState(const QString& path)
{
    // Path, MD5 digest and modification time go into one string per file, so a file rewritten with
    // the same bytes still shows up as a difference through its time.
    QStringList state;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        state.append(file + QLatin1Char(' ')
                     + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex())
                     + QLatin1Char(' ') + QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch()));
    }
    // QDirIterator gives no fixed order, so two listings of an unchanged folder compare equal only
    // once they are sorted.
    state.sort();
    return state;
}

// Turns the job model into bytes by saving it under the fixed name "probe" and reading back the
// .TOFN file. The folder is joined to the name by plain concatenation, so it has to end with a
// separator. The name is the same on each call, so the file name cannot make two results differ.
QByteArray modelBytes(TTakeoffData& job, const QString& folder)
{
    job.Save(folder + QStringLiteral("probe"), folder, false);
    QFile f(folder + QStringLiteral("probe.TOFN"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(TMainformStartup, FailedChecksShowTheirMessageAndCloseTheWindow)
{
    // A null host means that no link is made, and a null missing that no file is removed. The
    // started text is what the starter's list looks like when joined with commas, so an empty text
    // means that nothing was started.
    struct Case { int number; const char* host; const char* missing; const char* message; const char* started; };
    const Case cases[] = {
        {0, nullptr, nullptr, "This program must be run from the  program.", ""},
        {2, "lumora.exe", nullptr, "\"LUMORA\" is already running.", ""},
        // a failed reference check starts the host again
        {1, "LUMORA.EXE", "ZODODORENZ.NBM", "File not found : ZODODORE.NBM\nRe-install \"LUMORA\".", "Lumora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TakeoffProgramFolder program;
        if (c.host)
            program.link(c.number, c.host);
        // The file goes after the link is set up and before the window is built, so the window
        // meets a linked folder with one file gone.
        if (c.missing)
            QFile::remove(program.folder.file(QLatin1String(c.missing)));
        // The prompts and the starter are declared before the window, so they are destroyed after
        // it and are still there if closing it asks or starts something.
        ScriptedPrompts prompts;
        RecordingStarter starter;
        TMainform window;
        window.show();
        // FormPaint is called directly rather than left to a paint event, so the message, the
        // closed window and the started host can be checked on the next lines.
        window.FormPaint();
        EXPECT_EQ(prompts.texts(), QStringList({QString::fromLatin1(c.message)})) << "nothing else is asked";
        EXPECT_FALSE(window.isVisible());
        // An empty list joins to an empty string, so one comparison covers both outcomes; starting
        // the host twice would read "Lumora,Lumora" and fail.
        EXPECT_EQ(starter.started.join(QLatin1Char(',')), QString::fromLatin1(c.started));
    }
}

TEST(TMainformStartup, JobWithOnlyItsHeaderOpensAsANewModelAndStartsTheExternalWalls)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    // Zero floors gives a job with a header and no model; the "BV" passed here is the wall type
    // the editor is expected to hold below.
    program.job(0, "BV");
    ScriptedPrompts prompts;
    RecordingElementDialogs elements;
    TMainform window;
    window.show();
    window.FormPaint();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.jobLabel()->text(), QStringLiteral("Job : Corner House"));
    EXPECT_EQ(elements.numberOfFloors, 1) << "the number of floors is asked for the new model";
    EXPECT_EQ(window.editor().Mode, dmExternalWalls);
    EXPECT_EQ(window.editor().StartPoint, QPoint(0, 0));
    // The run already has its first point at 0,0, so the next point given draws a wall instead of
    // setting the start.
    EXPECT_FALSE(window.editor().AwaitingFirstPoint);
    EXPECT_EQ(window.editor().WallType, QStringLiteral("BV"));
    EXPECT_FALSE(QFileInfo::exists(program.jobFile(".TOFN"))) << "nothing is saved by opening";
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TMainformStartup, NoJobRunsNewUntilAJobIsCreated)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    ScriptedPrompts prompts;
    // The first job dialog is answered with false and the second with true, so startup has to come
    // round once more: two calls, with one message between them for the refused first try.
    ScriptedJobDialogs dialogs({false, true});
    TMainform window;
    window.show();
    window.FormPaint();
    EXPECT_EQ(dialogs.calls, QList<bool>({true, true}));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("A job must be created before continuing.")}));
    EXPECT_EQ(window.session().LastName(), QStringLiteral("Fresh"));
    // The pointer is tested first in the same expression, so a missing undo action fails the check
    // instead of crashing the test.
    EXPECT_TRUE(window.undoAction() && !window.undoAction()->isEnabled());
}

TEST(TMainformStartup, NoJobAndNoClientDialogGivesUpInsteadOfAskingForever)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    // No job dialogs are scripted here, unlike the test before, so startup can only report that
    // the client dialog is not available. A loop that kept asking would hang here or leave more
    // than one message.
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    // This has to be an ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), TakeoffDialogServices::NotAvailableMessage(QStringLiteral("Client Details")));
    // Giving up on the job leaves the window open, while a failed startup check closes it.
    EXPECT_TRUE(window.isVisible());
}

TEST(TMainformClose, NoDeletesTheAutosaveAndCancelKeepsTheWindow)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    TMainform window;
    window.show();
    {
        // The block ends the life of these prompts before the next set is made; they have no
        // answers scripted, as opening an existing job should ask nothing.
        ScriptedPrompts none;
        window.FormPaint();
    }
    // the job changed: closing asks the save question
    window.session().MarkChanged();
    // Opening a temporary QFile for writing creates an empty file, and the temporary closes it at
    // the end of the statement, so only the autosave's existence is set up, not its content.
    QFile(program.jobFile(".ASV")).open(QIODevice::WriteOnly);
    QFile(program.jobFile(".ASVN")).open(QIODevice::WriteOnly);
    // the work copy of the timber properties, edited while the program ran
    program.folder.write(QStringLiteral("TimbProp.dta"), "[Radiata Pine]\r\nMGP10=1\r\n");
    program.folder.write(QStringLiteral("ZavuData.dta"), "work");
    RecordingStarter starter;
    {
        // Cancel must leave things as they were: the window stays, the autosave is still on disk
        // and the host has not been started. The same window is then closed again with another
        // answer.
        ScriptedPrompts cancel({mrCancel});
        window.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(QFileInfo::exists(program.jobFile(".ASV")));
        EXPECT_TRUE(starter.started.isEmpty());
    }
    // With No the close goes through without saving: both autosave files go, the host is started
    // once, the .sys files are back in the folder and the ZavuData.dta work file is gone.
    ScriptedPrompts no({mrNo});
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QFileInfo::exists(program.jobFile(".ASV")));
    EXPECT_FALSE(QFileInfo::exists(program.jobFile(".ASVN")));
    EXPECT_EQ(starter.started, QStringList({QStringLiteral("Lumora")}));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("LumoraSystemData.sys")));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("Takesys.sys")));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("Timbprop.sys"))) << "scrambled back at close";
    EXPECT_FALSE(program.folder.exists(QStringLiteral("ZavuData.dta")));
}

TEST(TMainformClose, HandOverStartsTheChosenProgramAfterOneQuestion)
{
    // The design flag picks which of the two buttons is clicked. The second case has a host other
    // than LUMORA.EXE and still expects LumoraDesign, so the button decides what is started, not
    // the host.
    struct Case { const char* host; bool design; const char* started; };
    const Case cases[] = {
        {"LUMORA.EXE", true, "LumoraDesign"},
        {"OTHER.EXE", true, "LumoraDesign"},
        {"LUMORA.EXE", false, "LumoraSpanza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.started);
        TakeoffProgramFolder program;
        program.link(1, c.host);
        program.job(1);
        TMainform window;
        window.show();
        {
            ScriptedPrompts none;
            window.FormPaint();
        }
        window.session().MarkChanged();
        RecordingStarter starter;
        // Two answers are scripted although one question is expected, so a second question would
        // be answered and then caught by the count below instead of running out of answers.
        ScriptedPrompts prompts({mrNo, mrNo});
        if (c.design)
            window.LumoraDesignBtnClick();
        else
            window.ConnectionDetailsBtnClick();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(starter.started, QStringList({QLatin1String(c.started)}));
    }
}

TEST(TMainformClose, UnknownHostStartsNothingAndCancelAtTheButtonStays)
{
    TakeoffProgramFolder program;
    program.link(1, "OTHER.EXE");
    program.job(1);
    TMainform window;
    window.show();
    {
        ScriptedPrompts none;
        window.FormPaint();
    }
    // the job changed: closing asks the save question
    window.session().MarkChanged();
    RecordingStarter starter;
    {
        ScriptedPrompts cancel({mrCancel});
        window.LumoraDesignBtnClick();
        EXPECT_TRUE(window.isVisible());
        // The request made by the button has to be dropped on Cancel; the later plain close starts
        // nothing, which would not hold if the request were still standing.
        EXPECT_FALSE(window.designRequested());
    }
    ScriptedPrompts no({mrNo});
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(starter.started.isEmpty());
}

TEST(TMainformView, ZoomButtonsFloorSelectorAndPlanSize)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(2);
    ScriptedPrompts prompts;
    TMainform window;
    // The window gets a fixed size before it is shown, because the plan's base size, compared
    // below, follows from the space it has.
    window.resize(1000, 700);
    window.show();
    window.FormPaint();
    const QSize base = window.planWidget()->size();
    ASSERT_GT(base.width(), 0);
    for (int step = 1; step <= 3; ++step)
        window.ZoomInBtnClick();
    // Three clicks reach a factor of 8, where both zoom actions are disabled, and the plan is then
    // eight times its starting size in each direction.
    EXPECT_EQ(window.view().ZoomFactor, 8.0);
    EXPECT_FALSE(window.zoomInAction()->isEnabled());
    EXPECT_FALSE(window.zoomAreaAction()->isEnabled());
    EXPECT_EQ(window.planWidget()->size(), base * 8);
    EXPECT_EQ(window.view().ScreenOffsetDist, 200);
    // Zooming out once from the full view ends at the other limit: the action is disabled and the
    // plan exactly fills the viewport of the scroll box.
    window.ZoomAll1Click();
    window.ZoomOutBtnClick();
    EXPECT_FALSE(window.zoomOutAction()->isEnabled());
    EXPECT_EQ(window.view().ScreenOffsetDist, 96);
    EXPECT_EQ(window.planWidget()->size(), window.scrollBox()->viewport()->size());

    window.floorSelect()->setValue(2);
    EXPECT_EQ(window.currentFloor(), 2);
    // The job has two floors, so 3 and 0 lie just outside the range on either side. The floor must
    // stay at 2 and the selector's own value must be put back to match.
    for (const char* text : {"3", "0"}) {
        SCOPED_TRACE(text);
        window.FloorLevelSelectChange(QLatin1String(text));
        EXPECT_EQ(window.currentFloor(), 2);
        EXPECT_EQ(window.floorSelect()->value(), 2);
    }
    // P12 is a post on floor 1 while floor 2 is shown, so finding it has to change the floor as
    // well as select the post.
    window.FindMark(QStringLiteral("P12"));
    EXPECT_EQ(window.currentFloor(), 1);
    EXPECT_EQ(window.floorSelect()->value(), 1) << "the selector follows the floor Find Mark shows";
    EXPECT_GT(window.selectedLine(), 0);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TMainformView, ShowTogglesKeepTheirPairsApartAndAreStored)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(2);
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    using O = TMainform::ShowOption;
    // The option for point loads is switched first so that switching the outline above has
    // something to turn off. The outline below then turns off the outline above in the same way,
    // and both the actions and the stored settings have to agree.
    window.ToggleShowOption(O::PointLoadsfromUpperFloor);
    window.ToggleShowOption(O::OutLineFloorAbove);
    EXPECT_TRUE(window.showAction(O::OutLineFloorAbove)->isChecked());
    EXPECT_FALSE(window.showAction(O::PointLoadsfromUpperFloor)->isChecked());
    EXPECT_FALSE(window.session().TakeoffSettings.GetPointLoadsfromUpperFloor());
    window.ToggleShowOption(O::OutLineFloorBelow);
    EXPECT_FALSE(window.session().TakeoffSettings.GetOutLineFloorAbove());
    EXPECT_TRUE(window.session().TakeoffSettings.GetOutLineFloorBelow());
    // The stored value is read before the toggle, so the check holds whichever way the setting
    // starts.
    const bool sizes = window.session().TakeoffSettings.GetJoistSizesOnScreen();
    window.ToggleShowOption(O::JoistSizesOnScreen);
    EXPECT_EQ(window.session().TakeoffSettings.GetJoistSizesOnScreen(), !sizes);
}

TEST(TMainformView, RepaintChangesNoJobDataAndNoFile)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(3);
    ScriptedPrompts prompts;
    TMainform window;
    window.resize(1000, 700);
    window.show();
    window.FormPaint();
    // The model is saved into a folder of its own, so the probe files do not appear in the program
    // folder's listing.
    TestFolder probe;
    SuitePaths::setProgramFolder(program.folder.path());
    // The listing is taken after startup, so files written by opening the job are not blamed on
    // the paints.
    const QStringList files = folderState(program.folder.path());
    for (int floor : {1, 2, 3}) {
        SCOPED_TRACE(floor);
        window.floorSelect()->setValue(floor);
        // Taken after the floor has been switched, so that only the two paints lie between the two
        // saves.
        const QByteArray before = modelBytes(window.session().TakeoffData, probe.path());
        for (int paint = 0; paint < 2; ++paint)
            EXPECT_FALSE(window.planWidget()->grab().toImage().isNull());
        EXPECT_EQ(modelBytes(window.session().TakeoffData, probe.path()), before);
    }
    EXPECT_EQ(folderState(program.folder.path()), files);
    const QString screenshot = qEnvironmentVariable("LUMORA_TAKEOFF_SCREENSHOT");
    // Saves a picture only when the variable names a file. The comma operator makes both calls one
    // statement under the if, and pending events are handled before the picture is taken.
    if (!screenshot.isEmpty())
        QCoreApplication::processEvents(), window.grab().save(screenshot);
}
