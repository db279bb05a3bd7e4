/*
 * Runs the main window's commands on a job in a program folder of the test's own and checks the
 * job, the labels, the menus and the questions asked. What a command would open is replaced
 * beforehand: message boxes by scripted answers, file choosers and larger dialogs by small classes
 * installed in TakeoffDialogServices. Installing returns the previous service, which has to be put
 * back before the replacement goes out of scope. The posts P11 and P21, which the job has from the
 * start, show whether a floor's plan has been turned.
 */
#include "takeoff/editor/TMainform.h"

#include "dialogs/JobEmail.h"
#include "takeoff/editor/TSnapToAssitantDlg.h"
#include "takeoff/editor/TakeoffPlanViewState.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Picks the files of the open and save dialogs from a script.
class ScriptedChooser final : public TakeoffFileChooser {
public:
    // Installs itself for its lifetime and keeps the chooser it replaced, so choosers must be
    // destroyed in the reverse order of their making.
    explicit ScriptedChooser(QString file) : m_file(std::move(file)) { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedChooser() override { TakeoffDialogServices::install(m_previous); }
    // Records the folder the dialog would start in, so a test can check it, and picks the scripted
    // file without looking whether it exists.
    QString OpenJobFile(const QString& InitialFolder) override
    {
        folders.append(InitialFolder);
        return m_file;
    }
    QString SaveJobFile(const QString& InitialFolder, const QString&) override
    {
        folders.append(InitialFolder);
        return m_file;
    }
    QStringList folders;

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};

// The folder is declared before the window, so the files are still there while the window is
// destroyed.
struct OpenWindow {
    TakeoffProgramFolder program;
    std::unique_ptr<TMainform> window;
    explicit OpenWindow(int floors)
    {
        program.link(1, "LUMORA.EXE");
        program.job(floors);
        // Takes the messages of the opening only and goes with the constructor, so the prompts a
        // test makes later start out empty.
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        // Called directly, so the work of the first paint is done before the test goes on, without
        // waiting for a paint event.
        window->FormPaint();
    }
};

} // namespace

TEST(TMainformCommands, HelpOpensTheGuideWithTheDesktopViewerElseSaysItIsMissing)
{
    OpenWindow w(1);
    // Takes the documents and programs that would be started, so no viewer opens on the machine
    // running the tests.
    RecordingStarter urls;
    {
        // The block ends these prompts before the next ones are made.
        ScriptedPrompts prompts;
        w.window->HelpGuide1Click();
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral(
                                       "Users guide was not found. Try re-installing LUMORA or contact Vantree Timber")}));
    }
    // The contents do not matter here, as the path is only recorded.
    w.program.folder.write(QStringLiteral("lumora_userguide.pdf"), "%PDF");
    ScriptedPrompts prompts;
    w.window->HelpGuide1Click();
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(urls.documents, QStringList({w.program.folder.file(QStringLiteral("lumora_userguide.pdf"))}));
    EXPECT_TRUE(urls.started.isEmpty());
}

TEST(TMainformCommands, OpenShowsFloorOneOfTheJobPicked)
{
    OpenWindow w(2);
    // Leaves floor 1, so that the return to it after opening can be seen.
    w.window->floorSelect()->setValue(2);
    ASSERT_EQ(w.window->currentFloor(), 2);
    // The job picked is the one already open, which is why two floors are expected afterwards.
    ScriptedChooser chooser(w.program.jobFile(".TCT"));
    // Marks the job as changed, so that Open asks about saving. The answer No goes on without
    // writing it.
    w.window->session().MarkChanged();
    ScriptedPrompts prompts({mrNo});
    w.window->OpenBtnClick();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Do you wish to save the current work file?")}));
    EXPECT_EQ(chooser.folders, QStringList({w.program.folder.path() + QStringLiteral("Jobs/")}));
    EXPECT_EQ(w.window->currentFloor(), 1);
    EXPECT_EQ(w.window->floorSelect()->value(), 1);
    EXPECT_EQ(w.window->session().TakeoffData.GetNumberOfFloors(), 2);
    EXPECT_FALSE(w.window->undoAction()->isEnabled()) << "nothing to undo right after opening";
}

TEST(TMainformCommands, OpenRefusesFilesThatAreNotJobsAndKeepsTheJobOpen)
{
    OpenWindow w(2);
    const QString name = w.window->session().LastName();
    const int floors = w.window->session().TakeoffData.GetNumberOfFloors();
    struct Case {
        const char* file;
        QByteArray bytes;
    };
    // Two of the three files have the extension of a job, one with plain text and one with nothing
    // in it, so the contents must decide and not the name.
    for (const Case& c : {Case{"Notes.TCT", "Lot 12\r\nA note, not a job.\r\n"},
                          Case{"Plan.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"},
                          Case{"Empty.TCT", QByteArray()}}) {
        SCOPED_TRACE(c.file);
        w.program.folder.write(QStringLiteral("Jobs/") + QString::fromLatin1(c.file), c.bytes);
        ScriptedChooser chooser(w.program.folder.path() + QStringLiteral("Jobs/") + QString::fromLatin1(c.file));
        ScriptedPrompts prompts;
        w.window->OpenBtnClick();
        // The job was not changed, so there is no question about saving and the refusal is the
        // only message.
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains(QString::fromLatin1(c.file))) << prompts.texts().first().toStdString();
        EXPECT_EQ(w.window->session().LastName(), name) << "the job open stays";
        EXPECT_EQ(w.window->session().TakeoffData.GetNumberOfFloors(), floors);
        // The list counts from 1 and the open job is its only entry, so a second entry would be
        // the refused file.
        EXPECT_FALSE(w.window->recentFileAction(2)->isVisible()) << "the file enters no recent list";
    }
}

TEST(TMainformCommands, RecentFileMenuListsTheJobsAndSaveAsAddsTheNewName)
{
    OpenWindow w(1);
    EXPECT_TRUE(w.window->recentFileSeparator()->isVisible());
    EXPECT_EQ(w.window->recentFileAction(1)->text(), QStringLiteral("House"));
    EXPECT_FALSE(w.window->recentFileAction(2)->isVisible());

    ScriptedChooser chooser(w.program.folder.path() + QStringLiteral("Copy.TCT"));
    ScriptedPrompts prompts;
    w.window->SaveAs1Click();
    EXPECT_EQ(w.window->session().LastName(), QStringLiteral("Copy"));
    // The name picked ends in .TCT, but saving writes the .TOFN file of the same name as well.
    EXPECT_TRUE(w.program.folder.exists(QStringLiteral("Copy.TOFN")));
    EXPECT_TRUE(w.program.folder.exists(QStringLiteral("Copy.TCT")));
    // The newest job comes first: Copy takes place 1 and House moves to place 2.
    EXPECT_EQ(w.window->recentFileAction(1)->text(), QStringLiteral("Copy"));
    EXPECT_TRUE(w.window->recentFileAction(2)->isVisible());
    EXPECT_TRUE(w.window->fileLabel()->text().endsWith(QStringLiteral("Copy.TCT")));
}

TEST(TMainformCommands, MirroringAsksOnlyWhenJoistSettingsMaySuffer)
{
    OpenWindow w(1);
    // The first mirror asks nothing and leaves this answer in the script for the second.
    ScriptedPrompts prompts({mrCancel});
    w.window->MirrorImage(true);
    EXPECT_TRUE(prompts.asked().isEmpty());

    TTakeoffData& job = w.window->session().TakeoffData;
    // The mark goes in through a local variable and is written back to LastMark, so the job knows
    // of the mark used by the new area.
    qint32 mark = job.LastMark;
    PJoistData area = job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
    job.LastMark = mark;
    // The blocking set on this area is what makes the next mirror ask.
    area->MidSpanBlockingString = QStringLiteral("1 2");
    QPoint before;
    int floor = 0;
    // The lookup turns the label into a search mark, and SetPosts makes that post the current one.
    // GetPostsActual reads only the current post.
    ASSERT_TRUE(job.SetPosts(job.GetMarkSearchMark(QStringLiteral("P11"), floor), 1));
    job.GetPostsActual(before);
    w.window->MirrorImage(true);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("After mirroring the plan")));
    QPoint after;
    job.GetPostsActual(after);
    EXPECT_EQ(after, before) << "Cancel leaves the plan as it was";
}

// A mirror and a rotation are each a state of their own for Undo: taking
// back a later edit leaves the turned plan, the next Undo turns it back.
TEST(TMainformCommands, UndoAfterMirrorOrRotateTakesBackOneStepAtATime)
{
    for (bool rotate : {false, true}) {
        // A new window for each turn, so the undo list starts empty both times.
        OpenWindow w(1);
        TakeoffJobSession& session = w.window->session();
        TTakeoffData& job = session.TakeoffData;
        // Returns (0, 0) when there is no post with that mark on floor 1.
        const auto postAt = [&job](const char* mark) {
            int floor = 0;
            QPoint p;
            if (job.SetPosts(job.GetMarkSearchMark(QLatin1String(mark), floor), 1))
                job.GetPostsActual(p);
            return p;
        };
        ScriptedPrompts prompts;
        const QPoint first = postAt("P11");
        if (rotate)
            w.window->RotateImage(false);
        else
            w.window->MirrorImage(false);
        const QPoint turned = postAt("P11");
        ASSERT_NE(turned, first) << rotate;
        // The command takes its own snapshot: Undo is on although the test has taken none.
        EXPECT_TRUE(w.window->undoAction()->isEnabled()) << rotate;

        // a post added after it, taken back
        job.AddPostsData(QPoint(500, 500), QStringLiteral("PX"), -1, 1, QString(), QString(), 90, 90);
        // The post was added to the job directly, past the commands, so the snapshot and the menu
        // have to be seen to by hand.
        session.TakeSnapshot();
        w.window->UpdateUndoMenu();
        w.window->Undo1Click();
        int floor = 0;
        // A search mark of zero or less means there is no such mark.
        EXPECT_LE(job.GetMarkSearchMark(QStringLiteral("PX"), floor), 0) << rotate;
        EXPECT_EQ(postAt("P11"), turned) << rotate;

        w.window->Undo1Click();
        EXPECT_EQ(postAt("P11"), first) << rotate;
        // The plan as opened is the first state, so after two steps back nothing is left to undo.
        EXPECT_FALSE(w.window->undoAction()->isEnabled()) << rotate;
    }
}

TEST(TMainformCommands, EmailAsksTheSaveQuestionFirstAndPrintWithoutSelectionSaysSo)
{
    OpenWindow w(1);
    // Keeps the arguments of each run and returns 0 as a mail program that succeeded would.
    class Mail final : public JobEmail::MailProgram {
    public:
        int run(const QStringList& Arguments) override
        {
            calls.append(Arguments);
            return 0;
        }
        QList<QStringList> calls;
    } mail;
    JobEmail::MailProgram* previous = JobEmail::setMailProgram(&mail);
    // Without a change there would be no question about saving, and the Cancel below would have
    // nothing to answer.
    w.window->session().MarkChanged();
    {
        ScriptedPrompts cancel({mrCancel});
        w.window->EmailjobtoVantree1Click();
        // Cancel stops the whole command, not only the saving.
        EXPECT_TRUE(mail.calls.isEmpty());
    }
    // The job still counts as changed after Cancel, so the question comes again. No sends the mail
    // without saving first.
    ScriptedPrompts prompts({mrNo});
    w.window->EmailjobtoVantree1Click();
    ASSERT_EQ(mail.calls.size(), 1);
    // The path must be an argument of its own, as contains() on a string list compares whole
    // entries.
    EXPECT_TRUE(mail.calls.first().contains(w.program.jobFile(".TOFN")));
    // The mail program is a local object, so the pointer to it is taken out before the test ends.
    JobEmail::setMailProgram(previous);

    w.window->IJoistDetails1Click();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("No connections have been selected for the current job."));
}


TEST(TMainformCommands, SwitchingToAnEmptyFloorStartsItsOutlineWithoutAskingTheFloors)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV", 1);
    ScriptedPrompts prompts;
    // Counts the requests for the number of floors, so zero below means that dialog was not
    // opened.
    RecordingElementDialogs elements;
    TMainform window;
    window.show();
    window.FormPaint();
    EXPECT_NE(window.editor().Mode, dmExternalWalls) << "floor 1 has its walls";
    window.floorSelect()->setValue(2);
    EXPECT_EQ(window.currentFloor(), 2);
    EXPECT_EQ(window.editor().Mode, dmExternalWalls);
    // The origin is already taken as the first corner, so the next click on the plan gives the
    // second.
    EXPECT_FALSE(window.editor().AwaitingFirstPoint);
    EXPECT_EQ(window.editor().StartPoint, QPoint(0, 0));
    EXPECT_EQ(elements.numberOfFloors, 0);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TMainformCommands, UndoMenuFollowsTheSnapshotsAndClientDetailsRebuildOnlyForCostChanges)
{
    OpenWindow w(1);
    TakeoffJobSession& session = w.window->session();
    EXPECT_FALSE(w.window->undoAction()->isEnabled());
    session.TakeoffData.AddPostsData(QPoint(500, 500), QStringLiteral("PX"), -1, 1, QString(), QString(), 90, 90);
    session.TakeSnapshot();
    w.window->UpdateUndoMenu();
    EXPECT_TRUE(w.window->undoAction()->isEnabled());
    ScriptedPrompts prompts;
    w.window->Undo1Click();
    EXPECT_FALSE(w.window->undoAction()->isEnabled());
    int floor = 0;
    EXPECT_LE(session.TakeoffData.GetMarkSearchMark(QStringLiteral("PX"), floor), 0) << "the post is gone again";

    class ClientDialog final : public TakeoffJobDialogs {
    public:
        bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool) override
        {
            Context.ClientData->PutJobName(QStringLiteral("Renamed"));
            // Adds to the present value, so an increase of 0.0 leaves the cost as it is and only
            // the job name changes.
            Context.ClientData->PutTimberCostIncrease(Context.ClientData->GetTimberCostIncrease() + increase);
            return true;
        }
        bool Available() const override { return true; }
        double increase = 0.0;
    } dialog;
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&dialog);
    // The revision goes up when the schedule is rebuilt, so comparing it before and after shows
    // whether that happened.
    const quint64 before = session.Revision();
    w.window->ClientDetails1Click();
    EXPECT_EQ(session.Revision(), before) << "the schedule is not rebuilt for a new job name";
    EXPECT_EQ(w.window->jobLabel()->text(), QStringLiteral("Job : Renamed"));
    dialog.increase = 5.0;
    w.window->ClientDetails1Click();
    EXPECT_GT(session.Revision(), before) << "a cost increase rebuilds the schedule";
    // The dialog is a local object, so the service must not keep a pointer to it.
    TakeoffDialogServices::install(previous);
}

TEST(TMainformCommands, FloorControlsFollowTheKindOfLevelShown)
{
    OpenWindow w(2);
    TTakeoffData& job = w.window->session().TakeoffData;
    // Floor 2 becomes a level that is not a floor and floor 1 a subfloor, so neither has the
    // captions of an ordinary floor.
    job.PutFloorPlan(2, false);
    job.PutSubFloorPlan(1, true);
    struct Case { int floor; const char* boundary; const char* beams; const char* plan1; const char* plan2; bool sub; };
    // Floor 2 comes first on purpose. The window opens on floor 1, and a spin box sends no signal
    // when its value stays the same, so starting with floor 1 would not bring the captions up to
    // date. The doubled ampersand is how Qt writes a single one in a menu text.
    const Case cases[] = {
        {2, "Rafter Boundaries", "Beams", "Rafter Plan", "Beam && Lintel Plan", false},
        {1, "Floor Joist Boundaries", "Floor Beams", "Floor Joist Plan", "Bearer Plan", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        w.window->floorSelect()->setValue(c.floor);
        EXPECT_EQ(w.window->boundaryAction()->text(), QLatin1String(c.boundary));
        EXPECT_EQ(w.window->beamAction()->text(), QLatin1String(c.beams));
        EXPECT_EQ(w.window->printPlanAction(1)->text(), QLatin1String(c.plan1));
        EXPECT_EQ(w.window->printPlanAction(2)->text(), QLatin1String(c.plan2));
        // One of the two draw menus is shown at a time, never both.
        EXPECT_EQ(w.window->subFloorDrawMenu()->menuAction()->isVisible(), c.sub);
        EXPECT_EQ(w.window->drawMenu()->menuAction()->isVisible(), !c.sub);
    }
}

TEST(TMainformCommands, RotatingAllLevelsTurnsEachFloorOnceAndTheWheelZooms)
{
    OpenWindow w(2);
    TTakeoffData& job = w.window->session().TakeoffData;
    // Takes the floor from the lookup, so it finds posts on either floor.
    const auto postOf = [&](const char* mark) {
        int floor = 0;
        QPoint p;
        const int searchMark = job.GetMarkSearchMark(QLatin1String(mark), floor);
        if (job.SetPosts(searchMark, floor))
            job.GetPostsActual(p);
        return p;
    };
    const QPoint first = postOf("P11");
    const QPoint second = postOf("P21");
    // Both posts start at the same place, so equal places after the turn mean that each floor was
    // turned by the same amount, once.
    ASSERT_EQ(first, second);
    ScriptedPrompts prompts;
    w.window->RotateImage(true);
    const QPoint turned = postOf("P11");
    EXPECT_NE(turned, first);
    EXPECT_EQ(postOf("P21"), turned) << "both floors turned by the same quarter";
    w.window->RotateImage(false);
    // Floor 1 has now been turned twice and floor 2 once.
    EXPECT_NE(postOf("P11"), postOf("P21")) << "only the floor shown turns";
    EXPECT_EQ(w.window->view().ZoomFactor, 1.0) << "the extents are taken again";

    // An angle of 120 is one notch of the wheel, and the negative sign is a turn towards the user.
    // This notch doubles the zoom from 1 to 2; the two notches away below halve it to 1 and then
    // to 0.5.
    QWheelEvent towards(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.window.get(), &towards);
    EXPECT_EQ(w.window->view().ZoomFactor, 2.0);
    QWheelEvent away(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.window.get(), &away);
    QCoreApplication::sendEvent(w.window.get(), &away);
    EXPECT_EQ(w.window->view().ZoomFactor, 0.5);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TMainformCommands, SnapAssistantHighlightsHandsOverThePickAndClosesForACommand)
{
    OpenWindow w(1);
    ScriptedPrompts prompts;
    TPlanEditorState& editor = w.window->editor();
    // The second field is the mark reported while the pointer is over a row, and the third and
    // fourth are the point handed over when the row is picked.
    const QStringList candidates = {QStringLiteral("Post,41,3000,4500,300,200,1"),
                                    QStringLiteral("Wall end,7,0,0,20,400,1")};
    // Puts the editor in the state that goes with an open list and then opens it. This is done
    // again before each check, as each one ends with the list closed.
    const auto show = [&] {
        editor.SnapCandidates = candidates;
        editor.SnapAssistantShown = true;
        w.window->ShowSnapAssistant(candidates, QPoint(100, 100));
    };
    // A running operation is needed for the pick to go to: here it becomes the first point of the
    // measure.
    editor.startMeasure();
    ASSERT_EQ(editor.Mode, dmMeasure);
    show();
    ASSERT_TRUE(w.window->snapAssistant());
    // The argument is a height in pixels, so one past the height of an item is in the second row,
    // the wall end with mark 7. The click at 1 below is in the first row, the post.
    w.window->snapAssistant()->pointerAt(w.window->snapAssistant()->itemHeight() + 1);
    EXPECT_EQ(w.window->hoverMark(), 7);
    w.window->snapAssistant()->clickAt(1);
    EXPECT_EQ(editor.StartPoint, QPoint(3000, 4500)) << "the measure starts at the post picked";
    EXPECT_FALSE(editor.AwaitingFirstPoint);
    EXPECT_FALSE(editor.SnapAssistantShown);
    // Closing the list also takes the highlight off the plan; -1 stands for no mark.
    EXPECT_EQ(w.window->hoverMark(), -1);

    show();
    w.window->ZoomInBtnClick();   // zooming closes the list and keeps the operation
    EXPECT_EQ(w.window->snapAssistant(), nullptr);
    EXPECT_EQ(editor.Mode, dmMeasure);
    show();
    w.window->Undo1Click();       // every other command ends it
    EXPECT_EQ(w.window->snapAssistant(), nullptr);
    EXPECT_EQ(editor.Mode, dmNone);
}

TEST(TMainformCommands, AutosaveFiringInsideADialogWaitsForTheCommandsEnd)
{
    OpenWindow w(1);
    class SlowDialog final : public TakeoffJobDialogs {
    public:
        bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool) override
        {
            // the timer fires while the dialog is open, the header half edited
            Context.ClientData->PutJobName(QStringLiteral("Half"));
            window->Timer1Timer();
            savedInside = QFileInfo::exists(file);
            return false;
        }
        bool Available() const override { return true; }
        TMainform* window = nullptr;
        QString file;
        // Starts as true, so the test fails if the dialog is never opened.
        bool savedInside = true;
    } dialog;
    dialog.window = w.window.get();
    dialog.file = w.program.jobFile(".ASVN");
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&dialog);
    // The command is run through its menu action rather than by calling ClientDetails1Click, so
    // whatever the window does round a command happens here as well.
    QAction* clientDetails = nullptr;
    for (QAction* a : w.window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Client Details"))
            clientDetails = a;
    ASSERT_TRUE(clientDetails);
    ScriptedPrompts prompts;
    clientDetails->trigger();
    // The timer fired while the header was half edited, and saving then would have put that state
    // in the file.
    EXPECT_FALSE(dialog.savedInside);
    EXPECT_TRUE(QFileInfo::exists(dialog.file)) << "saved once the command ended";
    TakeoffDialogServices::install(previous);
}

TEST(TMainformCommands, SettingsFloorAndCostCommandsRunFromTheMenusAndButtons)
{
    OpenWindow w(1);
    struct Case {
        const char* caption;
        TModalResult answer;
        const char* firstText;
    };
    const Case cases[] = {
        {"Copy Floor Data", mrOk, "There is only one level in the job.\nUnable to copy data."},
        {"Reset Costs", mrNo,
         "This will delete costs saved with the job and reset the costs to the selected cost profile. Do you wish to "
         "proceed?"},
        {"Re-Calculate", mrOk, "All marks have been recalculated and member scheduled regenerated."},
    };
    // Each command is found by its caption, so a renamed or missing entry fails here before
    // anything is run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction* action = windowAction(*w.window, QLatin1String(c.caption));
        ASSERT_NE(action, nullptr);
        // The case's own answer comes first; the two OKs are for messages that may follow it. Only
        // the first text is compared.
        ScriptedPrompts prompts({c.answer, mrOk, mrOk});
        action->trigger();
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_EQ(prompts.texts().first(), QLatin1String(c.firstText));
    }
    // These are only looked up, not triggered, as nothing here would answer the dialogs they open.
    for (const char* caption : {"&System Values", "&Font", "&User Details", "&Line Setup", "&Define Walls",
                                "Define Default Walls", "Set Display Order of Walls", "Set Timber Costs",
                                "Set Avaliable List Of Timbers", "Set Costs Of Brackets", "Set Number of Floors",
                                "Set Default Loads", "Additional &Items"})
        EXPECT_NE(windowAction(*w.window, QLatin1String(caption)), nullptr) << caption;
}

namespace {

// The schedule viewer as the user leaves it: the freight of the floor on
// view typed in (the viewer stores it in the job), the job's order cost
// worked out from the job as it stands.
class FreightTypedInViewer final : public TakeoffOrderDialogs {
public:
    // The cast names the interface, so the overload for the order dialogs is the one called.
    FreightTypedInViewer() { m_previous = TakeoffDialogServices::install(static_cast<TakeoffOrderDialogs*>(this)); }
    ~FreightTypedInViewer() override { TakeoffDialogServices::install(m_previous); }
    // Returns false although the job has already been changed, so the window cannot go by the
    // result to tell whether there is something to cost and save.
    bool ShowScheduleDlg(const TakeoffDialogContext& Context, bool) override
    {
        Context.TakeoffData->PutOrderScheduleShippingCost(1, freight);
        return false;   // closed with the window's close box
    }
    // Worked out anew at each call: 250 before the viewer is opened, 250 + 100 = 350 after it.
    std::optional<double> GetOverAllCost(const TakeoffDialogContext& Context) override
    {
        return materials + Context.TakeoffData->GetOrderScheduleShippingCost_(1);
    }
    const double freight = 100.0;
    const double materials = 250.0;

private:
    TakeoffOrderDialogs* m_previous = nullptr;
};

} // namespace

TEST(TMainformCommands, WhatTheScheduleViewerChangedIsCostedAgainAndAskedToBeSavedOnClose)
{
    // Declared before the window, so it is in place while the window opens and is taken out only
    // after the window is gone.
    FreightTypedInViewer viewer;
    OpenWindow w(1);
    ASSERT_FALSE(w.window->session().Modified()) << "the job as it was opened";
    // Sets the label from the cost without freight, so the change after the viewer can be told
    // from it.
    w.window->UpdateCostLabel();
    ASSERT_EQ(w.window->costLabel()->text(), TakeoffPlanViewRules::CostLabelText(viewer.materials));
    {
        ScriptedPrompts none;
        w.window->ScheduleBtnClick();
        EXPECT_TRUE(none.asked().isEmpty());
    }
    EXPECT_DOUBLE_EQ(w.window->session().TakeoffData.GetOrderScheduleShippingCost_(1), viewer.freight);
    EXPECT_EQ(w.window->costLabel()->text(), TakeoffPlanViewRules::CostLabelText(viewer.materials + viewer.freight));
    // the freight is in the job only: closing asks whether to keep it
    RecordingStarter starter;
    // No must not keep the window open: it closes and the freight is dropped.
    ScriptedPrompts no({mrNo});
    w.window->close();
    EXPECT_EQ(no.texts(), QStringList({QStringLiteral("Do you wish to save the current work file?")}));
    EXPECT_FALSE(w.window->isVisible());
}
