/*
 * Runs TakeoffJobSession against real files in a temporary folder and checks what it leaves in
 * memory and on disk. The plan lives in the session's TakeoffData, while member designs live in a
 * separate file beside the job, so the undo tests near the end watch both. A change becomes an
 * undo step when TakeSnapshot follows it, and MarkChanged or TakeSnapshot also makes the session
 * ask about saving or cost again. Questions the session puts to the user are answered from a
 * ScriptedPrompts list, which also records them.
 */
#include "takeoff/editor/TakeoffJobSession.h"

#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Member schedule builders that list one entry per post of the job.
class PostSchedule final : public TakeoffOutputsStandIn {
public:
    // Walks the posts with the job's own cursor, floor by floor, so the entries come out in floor
    // order and then in the order the posts are stored. The cursor is left past the last post. A
    // job without posts gives an empty list, and the flag is still set to true.
    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext&, const QList<TSchedulePointer>&,
                                            TTakeoffData& job, bool& HasPenetrations, bool) override
    {
        QList<TSchedulePointer> list;
        for (int floor = 1; floor <= job.GetNumberOfFloors(); ++floor)
            for (bool more = job.SetPostsToStart(floor); more; more = job.SetNextPosts()) {
                TSchedulePointer entry;
                entry.SearchMark = job.GetPostsSearchMark();
                entry.Mark = job.GetPostMark();
                list.append(entry);
            }
        HasPenetrations = true;
        return list;
    }
};

// Reads the marks in schedule order, so a test can check both the number of entries and which
// posts they stand for.
QStringList scheduleMarks(const TTakeoffData& job)
{
    QStringList marks;
    for (const TSchedulePointer& e : job.GetStartMemberSchedule())
        marks.append(e.Mark);
    return marks;
}

// Puts post Pn on floor 1, at x = n * 1000 so that no two posts coincide, and takes a snapshot
// straight after. Each call is therefore exactly one undo step.
void addPost(TakeoffJobSession& session, int n)
{
    session.TakeoffData.AddPostsData(QPoint(n * 1000, 0), QStringLiteral("P%1").arg(n), -1, 1, QString(), QString(),
                                     90, 90);
    session.TakeSnapshot();
}

} // namespace

TEST(TakeoffJobSession, AutosaveWithoutAJobDoesNothing)
{
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    // Listed after the session is built, so a file written by its constructor cannot be mistaken
    // for one written by the autosave.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_FALSE(session.AutoSave());
    EXPECT_FALSE(session.AutoSavePending());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

TEST(TakeoffJobSession, AutosaveWaitsForTheRunningCommandAndSavesAtItsEnd)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    session.SystemData->PutLastFileName(folder.path(), QStringLiteral("House"));
    session.StartNewModel();
    {
        // Command scopes nest, as when a command opens a dialog. The end of the inner scope must
        // not start the waiting autosave, because the outer command may still be halfway through
        // its change. The braces matter here: the save happens when the outer scope is destroyed.
        TakeoffCommandScope outer(session);
        {
            TakeoffCommandScope dialog(session);
            EXPECT_FALSE(session.AutoSave()) << "a half-made change is never saved";
            EXPECT_TRUE(session.AutoSavePending());
        }
        EXPECT_FALSE(folder.exists(QStringLiteral("House.ASVN"))) << "the command still runs";
    }
    // The request made inside the dialog is carried out once, at the end of the outer scope, and
    // is then no longer pending.
    EXPECT_FALSE(session.AutoSavePending());
    EXPECT_TRUE(folder.exists(QStringLiteral("House.ASV")));
    EXPECT_TRUE(folder.exists(QStringLiteral("House.ASVN")));
    EXPECT_FALSE(folder.exists(QStringLiteral("House.TCT"))) << "the header is not autosaved";
}

// The return value tells the caller whether it may go on and replace the job: true when nothing
// needed asking or the answer was No, false on Cancel. Cancel must leave the autosave files alone
// because the job stays open.
TEST(TakeoffJobSession, SaveQuestionDeletesTheAutosaveOnNoAndKeepsAllOnCancel)
{
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    session.SystemData->PutLastFileName(folder.path(), QStringLiteral("House"));
    folder.write(QStringLiteral("House.ASV"), "a");
    folder.write(QStringLiteral("House.ASVN"), "b");
    {
        // the job as it was opened: nothing to ask
        ScriptedPrompts prompts;
        EXPECT_TRUE(session.AskSaveCurrentJob());
        EXPECT_TRUE(prompts.asked().isEmpty());
        // Written again so that the checks below start with both files present, whatever the call
        // for the unchanged job did with them.
        folder.write(QStringLiteral("House.ASV"), "a");
        folder.write(QStringLiteral("House.ASVN"), "b");
    }
    // Stays in force for both questions below: a Cancel does not clear the changed state, so the
    // next call asks again.
    session.MarkChanged();
    {
        ScriptedPrompts prompts({mrCancel});
        EXPECT_FALSE(session.AskSaveCurrentJob());
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Do you wish to save the current work file?")}));
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo | mbCancel);
    }
    EXPECT_TRUE(folder.exists(QStringLiteral("House.ASV")));
    // The job still counts as changed, so this No answers a real question. It drops the changes,
    // and with them the autosave files that held them.
    ScriptedPrompts prompts({mrNo});
    EXPECT_TRUE(session.AskSaveCurrentJob());
    EXPECT_FALSE(folder.exists(QStringLiteral("House.ASV")));
    EXPECT_FALSE(folder.exists(QStringLiteral("House.ASVN")));
    EXPECT_FALSE(folder.exists(QStringLiteral("House.TCT"))) << "No saves nothing";
}

// Twelve posts give more snapshots than the undo history holds. Nine steps can be taken back,
// which leaves P1 to P3.
TEST(TakeoffJobSession, UndoGoesBackNineStepsAndRebuildsTheScheduleOfTheJobPutBack)
{
    ScriptedPrompts prompts;
    PostSchedule outputs;
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    session.StartNewModel();
    for (int n = 1; n <= 12; ++n)
        addPost(session, n);
    // The first schedule is built explicitly. In the loop below nothing but Undo is called, so a
    // matching count there shows that Undo rebuilt the schedule itself.
    ASSERT_TRUE(session.RebuildMemberSchedule(true));
    EXPECT_EQ(scheduleMarks(session.TakeoffData).size(), 12);

    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(session.Undo());
        // the schedule is that of the job put back, none of the undone post's entries left
        EXPECT_EQ(scheduleMarks(session.TakeoffData).size(), 12 - step);
        // Step 1 removes P12 and leaves 11 entries, and step 9 removes P4 and leaves 3. The mark
        // is checked besides the count, since a stale list could have the right length with the
        // wrong posts.
        EXPECT_FALSE(scheduleMarks(session.TakeoffData).contains(QStringLiteral("P%1").arg(13 - step)));
    }
    EXPECT_FALSE(session.UndoData.GetAnyUndoLeft());
    // An undo with no history left reports false and leaves the plan and its schedule as they
    // were, with 12 - 9 = 3 entries.
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(scheduleMarks(session.TakeoffData).size(), 3);
}

TEST(TakeoffJobSession, SaveAsCopiesTheJobAndMakesTheNewNameCurrent)
{
    // Three No answers are provided for whatever is asked on the way. The test does not check how
    // many of them are used.
    ScriptedPrompts prompts({mrNo, mrNo, mrNo});
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    session.SystemData->PutLastFileName(folder.path(), QStringLiteral("Old"));
    // Files that belong to a job carry its name in two ways: as the plain base name, or with Cost
    // added before the extension. Both have to be renamed for the copy, to New.WPZ and
    // NewCost.DTA.
    folder.write(QStringLiteral("Old.WPZ"), "details");
    folder.write(QStringLiteral("OldCost.DTA"), "costs");
    session.StartNewModel();
    ASSERT_TRUE(session.SaveAs(folder.file(QStringLiteral("New.TCT"))));
    EXPECT_EQ(session.LastName(), QStringLiteral("New"));
    EXPECT_EQ(folder.read(QStringLiteral("New.WPZ")), QByteArray("details"));
    EXPECT_EQ(folder.read(QStringLiteral("NewCost.DTA")), QByteArray("costs"));
    EXPECT_TRUE(folder.exists(QStringLiteral("New.TCT")));
    EXPECT_TRUE(folder.exists(QStringLiteral("New.TOFN")));
    QString path, name;
    // The new name went to the front of the recent list, which moves the job it was copied from to
    // item 2.
    session.SystemData->GetLastFile(2, path, name);
    EXPECT_EQ(name, QStringLiteral("Old"));
}

TEST(TakeoffJobSession, RecentFileThreeBecomesItemOneAndCurrent)
{
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    // Every name put in goes to the front, so the list reads D, C, B, A and item 3 is B.
    for (const char* name : {"A", "B", "C", "D"})
        session.SystemData->PutLastFileName(QStringLiteral("/jobs/"), QLatin1String(name));
    ASSERT_TRUE(session.MakeRecentFileCurrent(3));
    EXPECT_EQ(session.LastName(), QStringLiteral("B"));
    QStringList order;
    for (int i = 1; i <= 4; ++i) {
        QString path, name;
        session.SystemData->GetLastFile(i, path, name);
        order.append(name);
    }
    // B is moved rather than copied: it leaves its old place, and D and C each slip down by one.
    EXPECT_EQ(order, QStringList({"B", "D", "C", "A"}));
    // A position that holds no file is refused, and the current job stays the same.
    EXPECT_FALSE(session.MakeRecentFileCurrent(7));
    EXPECT_EQ(session.LastName(), QStringLiteral("B"));
}

TEST(TakeoffJobSession, CostIsAskedAgainOnlyAfterTheJobChanged)
{
    class CountingCosts final : public TakeoffOrderDialogs {
    public:
        // The amount grows with the number of calls, 12.5 and then 25.0, so a second request shows
        // in the value as well as in the counter.
        std::optional<double> GetOverAllCost(const TakeoffDialogContext&) override
        {
            ++calls;
            return 12.5 * calls;
        }
        int calls = 0;
    } costs;
    // The dialog service is shared by the whole program. The one replaced is kept and installed
    // again at the end, because costs lives on this test's stack and must not be reached after it
    // returns.
    TakeoffOrderDialogs* previous = TakeoffDialogServices::install(&costs);
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    EXPECT_EQ(session.OverAllCost(), 12.5);
    EXPECT_EQ(session.OverAllCost(), 12.5);
    EXPECT_EQ(costs.calls, 1);
    // A snapshot marks a change to the job, which makes the remembered cost out of date.
    session.TakeSnapshot();
    EXPECT_EQ(session.OverAllCost(), 25.0);
    TakeoffDialogServices::install(previous);
}

TEST(TakeoffJobSession, TheJobsCostIsThatOfEveryFloorTogether)
{
    // each floor's order costs its own amount; a floor whose order cannot
    // be costed leaves the job's cost unknown, not that of the others
    class FloorCosts final : public TakeoffOrderDialogs {
    public:
        // Records the floors in the order they are asked for, so the test can show that each floor
        // is costed once and in ascending order. Floor 1 costs 0.0 on purpose: zero is a known
        // cost and must not be taken for a missing one.
        std::optional<double> GetOverAllCost(const TakeoffDialogContext& Context) override
        {
            floors.append(Context.CurrentFloor);
            if (Context.CurrentFloor == unknownFloor)
                return std::nullopt;
            return Context.CurrentFloor == 1 ? 0.0 : 1938.57 * (Context.CurrentFloor - 1);
        }
        QList<int> floors;
        // Zero matches no floor, since floors count from 1, so at first every floor can be costed.
        int unknownFloor = 0;
    } costs;
    TakeoffOrderDialogs* previous = TakeoffDialogServices::install(&costs);
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    session.TakeoffData.PutNumberOfFloors_(3);
    // The number of floors is put straight into the job data, so the session has to be told of the
    // change before it is asked for the cost.
    session.MarkChanged();
    const std::optional<double> cost = session.OverAllCost();
    ASSERT_TRUE(cost);
    // Floor 2 costs 1938.57 and floor 3 costs 3877.14, which with the zero of floor 1 makes
    // 5815.71.
    EXPECT_DOUBLE_EQ(*cost, 0.0 + 1938.57 + 2 * 1938.57);
    EXPECT_EQ(costs.floors, QList<int>({1, 2, 3}));
    costs.unknownFloor = 2;
    session.MarkChanged();
    // With floor 2 unknown there is no total at all, rather than a sum of the other floors that
    // would look complete.
    EXPECT_FALSE(session.OverAllCost());
    TakeoffDialogServices::install(previous);
}

TEST(TakeoffJobSession, AutosaveIntervalIsTheDelayInMinutesOrAnHourWhenTheTimerCannotTakeIt)
{
    TestFolder folder;
    TakeoffJobSession session(folder.path());
    // The interval is in milliseconds, and stored is the delay in minutes that the settings hold
    // afterwards. An hour used as a fallback is also written to the settings, so the user sees the
    // delay that is really in force.
    struct Case { bool on; int minutes; int interval; int stored; };
    // With autosave off the interval is 0 and the stored delay is kept for later. A delay of
    // 100000 minutes would be 6,000,000,000 ms, more than the 2,147,483,647 a 32-bit int can hold,
    // so it becomes 60 minutes just as 0 does.
    const Case cases[] = {
        {false, 5, 0, 5},
        {true, 5, 5 * 60 * 1000, 5},
        {true, 0, 60 * 60 * 1000, 60},
        {true, 100000, 60 * 60 * 1000, 60},   // past the timer's range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        session.SystemData->PutAutoSaveTakeoffData(c.on);
        session.SystemData->PutAutoSaveDelay(c.minutes);
        EXPECT_EQ(session.AutoSaveInterval(), c.interval);
        EXPECT_EQ(session.SystemData->GetAutoSaveDelay(), c.stored);
    }
}

TEST(TakeoffJobSession, DialogsGetTheInstallationValuesOfTheProgramFolder)
{
    TestFolder plain;
    TakeoffJobSession none(plain.path());
    // A program folder without Installation.ini gives the neutral values 0 and false.
    EXPECT_EQ(none.DialogContext().VanrUserID, 0);
    EXPECT_FALSE(none.DialogContext().UseInVantreesOffice);

    TestFolder office;
    office.write(QStringLiteral("Installation.ini"), "[Installation]\r\nVanrUserID=1\r\nUseInVantreesOffice=1\r\n");
    TakeoffJobSession session(office.path());
    // The floor comes from the argument, whereas the other two values come from the file written
    // above.
    const TakeoffDialogContext c = session.DialogContext(2);
    EXPECT_EQ(c.VanrUserID, 1);
    EXPECT_TRUE(c.UseInVantreesOffice);
    EXPECT_EQ(c.CurrentFloor, 2);
}

namespace {

// A job "House" in Folder with lintel L1 on the plan and its design in the
// job's design file.
struct JobWithDesignedLintel {
    // The order of these members matters: session is initialised from folder.path(), so folder
    // must be built first, and it is also destroyed last.
    TestFolder folder;
    ScriptedPrompts prompts;
    TakeoffJobSession session{folder.path()};
    TDesignRecord lintel;
    int lintelLine = -1;

    JobWithDesignedLintel()
    {
        session.SystemData->PutLastFileName(folder.path(), QStringLiteral("House"));
        session.StartNewModel();
        TTakeoffElementData& elements = session.TakeoffData.GetElementData();
        // The new element is filled in through the returned pointer. Its SearchMark is the key
        // that deleteLine later needs, whereas the mark L1 links the element to its record in the
        // design file.
        TElemenData* l = elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, -1,
                                                session.TakeoffData.LastMark, true, 1);
        l->StartActualCo_ord = l->EnteredStartPoint = QPoint(0, 0);
        l->EndActualCo_ord = l->EnteredEndPoint = QPoint(1800, 0);
        l->Mark = QStringLiteral("L1");
        lintelLine = l->SearchMark;
        // Saved before the snapshot, so the element and its design belong to the same state of the
        // job.
        lintel = design(QStringLiteral("L1"), QStringLiteral("F17 Seasoned Hardwood"), 100, 50);
        session.TakeSnapshot();
    }

    // Saves a design under Mark in the job's design file and returns the record for later
    // comparison. A mark that is already there is replaced: designing L1 a second time leaves one
    // L1 record.
    TDesignRecord design(const QString& Mark, const QString& Timber, int Depth, int Width)
    {
        TDesignData file;
        file.PutMark(Mark);
        file.PutTimber(Timber);
        file.PutGrade(QStringLiteral("F17"));
        file.PutDepth(Depth);
        file.PutWidth(Width);
        file.PutNumberOf(1);
        file.PutMemberOK(true);
        EXPECT_TRUE(file.SaveMark(session.LastPath(), session.LastName(), session.SystemPath));
        return file.GetDesignDataRecord();
    }

    QList<TDesignRecord> designFile()
    {
        TDesignData file;
        QList<TDesignRecord> records = file.LoadAllRecords(session.LastPath(), session.LastName());
        // Has to be asked after the load on the same object. It tells a file that really holds no
        // records from a load that broke off early.
        EXPECT_TRUE(file.LastLoadWasWhole());
        return records;
    }

    // Deletes a line of floor 1 as one undoable change. The snapshot is taken only when something
    // was deleted, so a refusal adds no empty undo step.
    bool deleteLine(int Line)
    {
        // These two are needed to make the call; their values are not looked at afterwards.
        bool extents = false;
        bool service = false;
        const bool deleted = session.TakeoffData.DeleteLine(
            Line, 1, session.LastPath(), session.LastName(), false, false, extents, session.SystemPath,
            session.DataBaseSystemPath(), session.OrigionalDataBaseSystemPath(), &session.ClientData,
            session.SystemData.get(), service);
        if (deleted)
            session.TakeSnapshot();
        return deleted;
    }

    // Searches by mark rather than by SearchMark. A floor with no lintel list counts as having no
    // lintel.
    bool lintelOnPlan()
    {
        const TElementList* lintels = session.TakeoffData.GetElementData().lintels(1);
        return lintels && std::any_of(lintels->begin(), lintels->end(),
                                      [](const TElemenData& e) { return e.Mark == QStringLiteral("L1"); });
    }
};

} // namespace

TEST(TakeoffJobSession, AMemberDeletedAndBroughtBackByUndoComesBackWithItsDesign)
{
    JobWithDesignedLintel job;
    // Makes sure the design was there to begin with, otherwise the empty file after the deletion
    // would prove nothing.
    ASSERT_EQ(job.designFile(), QList<TDesignRecord>({job.lintel}));

    ASSERT_TRUE(job.deleteLine(job.lintelLine));
    EXPECT_FALSE(job.lintelOnPlan());
    EXPECT_TRUE(job.designFile().isEmpty()) << "the deletion takes the mark out of the design file";

    ASSERT_TRUE(job.session.Undo());
    EXPECT_TRUE(job.lintelOnPlan());
    EXPECT_EQ(job.designFile(), QList<TDesignRecord>({job.lintel})) << "the design comes back whole";

    // and the job saved and read again holds it as well
    ASSERT_TRUE(job.session.Save());
    // A fresh object reads the record from disk, so the comparison cannot be met by values still
    // held in memory.
    TDesignData reread;
    ASSERT_TRUE(reread.LoadMark(mct_Australia, job.session.LastPath(), job.session.LastName(),
                                job.session.SystemPath, QStringLiteral("L1")));
    EXPECT_EQ(reread.GetDesignDataRecord(), job.lintel);
}

TEST(TakeoffJobSession, UndoPutsBackOnlyWhatTheLastChangeDidToTheDesignFile)
{
    JobWithDesignedLintel job;
    // a second member, added and designed by one change
    TTakeoffElementData& elements = job.session.TakeoffData.GetElementData();
    // The beam and its design come before one snapshot, so a single undo has to take back both.
    TElemenData* beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1,
                                               job.session.TakeoffData.LastMark, true, 1);
    beam->Mark = QStringLiteral("B1");
    const TDesignRecord b1 = job.design(QStringLiteral("B1"), QStringLiteral("GL13 Glulam"), 360, 65);
    job.session.TakeSnapshot();

    // the lintel designed again after the snapshot, with no snapshot of its own
    const TDesignRecord redesigned = job.design(QStringLiteral("L1"), QStringLiteral("F17 Seasoned Hardwood"), 150, 50);

    ASSERT_TRUE(job.session.Undo());
    const QList<TDesignRecord> file = job.designFile();
    // Before the undo the file holds L1 at depth 150 and B1. Putting back the whole earlier file
    // would return L1 to depth 100 and lose a design the undone change never touched, so only B1
    // may go.
    EXPECT_EQ(file, QList<TDesignRecord>({redesigned}))
        << "the beam the undone change added goes, the lintel keeps the design saved since";
}

TEST(TakeoffJobSession, AJobNotKeptInFilesUndoesItsPlanAndTouchesNoDesignFile)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TakeoffJobSession session(folder.path());
    // No file name is put in the settings first, unlike in the tests above, so this job has no
    // design file to go with its plan.
    session.StartNewModel();
    addPost(session, 1);
    addPost(session, 2);
    ASSERT_TRUE(session.Undo());
    // The cursor finds a first post and then no second one, so exactly one of the two posts is
    // left.
    EXPECT_TRUE(session.TakeoffData.SetPostsToStart(1));
    EXPECT_FALSE(session.TakeoffData.SetNextPosts());
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.NVN*")}, QDir::Files).isEmpty());
}
