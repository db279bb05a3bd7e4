/*
 * Runs the settings commands against a job session kept in a test folder, with the window, the
 * dialogs and the prompts replaced by recorders. Each fake appends a line of text per call, and
 * the tests mostly compare whole lists, so order, arguments and missing calls all count. The
 * dialog fakes install themselves as the current service when built and put the previous one back
 * when destroyed, so they must be alive while a command runs. Design results travel from the fake
 * dialogs through the job into the rebuilt schedule, and from there into the report the user
 * reads.
 */
#include "takeoff/editor/TakeoffSettingsCommands.h"

#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/tests/TakeoffOutputsStandIn.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window that writes down what it was asked to do.
class RecordingHost final : public TakeoffSettingsHost {
public:
    // Keeps a reference to the session, which must therefore outlive the host; the fixture
    // declares the session first for this reason.
    explicit RecordingHost(TakeoffJobSession& session) : m_session(session) {}
    QStringList calls;
    // Tests set this to choose the floor a command works on; floors count from 1.
    int floor = 1;

    int CurrentFloor() const override { return floor; }
    // The first value comes back as ScreenOffsetDist in the fake joist recalculation, which checks
    // for 25, so the two must be changed together.
    TakeoffPlanGeometry PlanGeometry() const override { return {25, 2.0, 800, 600}; }
    void Repaint() override { calls << QStringLiteral("Repaint"); }
    void SetFloorSelectRange() override { calls << QStringLiteral("SetFloorSelectRange"); }
    void UpdateCostLabel() override { calls << QStringLiteral("UpdateCostLabel"); }
    void SetupAutoSaveTimer() override { calls << QStringLiteral("SetupAutoSaveTimer"); }
    void RebuildMemberSchedule(bool store) override
    {
        // The flag becomes part of the recorded text, so a command that passes the wrong one fails
        // the comparison of the lists.
        calls << QStringLiteral("RebuildMemberSchedule(%1)").arg(store ? "true" : "false");
        // The rebuild is passed on to the session rather than just noted, because the
        // recalculation report is read from the schedule and must see the new design results.
        m_session.RebuildMemberSchedule(store);
    }
    void RecalculateScreenCoordinates() override { calls << QStringLiteral("RecalculateScreenCoordinates"); }
    // Both directions are recorded, so a test can see that the cursor is put back even when a
    // design throws.
    void SetBusyCursor(bool busy) override { calls << (busy ? QStringLiteral("Busy") : QStringLiteral("Normal")); }
    void CloseSnapAssistant(bool end) override
    {
        calls << QStringLiteral("CloseSnapAssistant(%1)").arg(end ? "true" : "false");
    }
    void UpdateUndoMenu() override { calls << QStringLiteral("UpdateUndoMenu"); }

private:
    TakeoffJobSession& m_session;
};

// A member schedule of the joist areas, each sized as its area's result.
class JoistSchedule final : public TakeoffOutputsStandIn {
public:
    // Ignores the list it is handed and builds a new one from the job, floor by floor from 1
    // upwards, in the order the areas are stored. A floor without an area list adds nothing.
    QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext&, const QList<TSchedulePointer>&,
                                            TTakeoffData& job, bool&, bool) override
    {
        QList<TSchedulePointer> list;
        for (int floor = 1; floor <= job.GetNumberOfFloors(); ++floor)
            if (const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(floor))
                for (const TJoistData& area : *areas) {
                    TSchedulePointer entry;
                    entry.Mark = area.Mark;
                    // This is the link between design and report: the scripted recalculation
                    // writes MemberOK into the area, and the report then looks at SizeOK of the
                    // entry.
                    entry.SizeOK = area.MemberOK;
                    list.append(entry);
                }
        return list;
    }
};

// Scripted dialogs: each answers as told and writes down what it ran on.
class ScriptedSettingsDialogs final : public TakeoffSettingsDialogs {
public:
    // Installing hands back the service that was active before, and it is kept so that the
    // destructor can restore it. Nested fakes must end in reverse order for this to work.
    ScriptedSettingsDialogs() { m_previous = TakeoffSettingsDialogServices::install(this); }
    ~ScriptedSettingsDialogs() override { TakeoffSettingsDialogServices::install(m_previous); }
    QStringList calls;
    // Answers the cost and copy dialogs. The font dialog and the recalculations do not look at it.
    bool answer = true;
    // Left empty, it stands for a font dialog that was cancelled.
    std::optional<KXFont> font;
    // the joist area marks whose design fails to find a size
    QStringList unsuitable;
    // the step that throws, when set
    QString throwAt;
    // what the copy dialog does to the job before it is answered
    std::function<void(TTakeoffData&, int)> copy;

    std::optional<KXFont> ChooseFont(const KXFont&) override
    {
        calls << QStringLiteral("ChooseFont");
        return font;
    }
    bool ShowSetCostsDlg(const TakeoffDialogContext&) override { return record(QStringLiteral("SetCosts")); }
    bool ShowCopyFloorDataDlg(const TakeoffDialogContext& c, int target) override
    {
        // The change is made before the answer is given, and also when the answer is false, just
        // as a dialog may edit the job while it is open.
        if (copy)
            copy(*c.TakeoffData, target);
        return record(QStringLiteral("CopyFloorData(%1)").arg(target));
    }
    // A design without a suitable size is not signalled by the return value, which stays empty,
    // but by MemberOK in the job's own area. The return value is the same for suitable and
    // unsuitable marks.
    std::optional<QString> RecalculateJoistArea(const TakeoffDialogContext& c, const TakeoffPlanGeometry& g,
                                                int lineMark, int floor) override
    {
        EXPECT_EQ(g.ScreenOffsetDist, 25);
        TTakeJoistData& joists = c.TakeoffData->GetJoistData();
        // Moves the joist cursor to the area asked for. It has to come before GetJoistDataPtr,
        // which takes no argument and returns the area under the cursor.
        EXPECT_TRUE(joists.SetJoistData(lineMark, floor));
        TJoistData* area = joists.GetJoistDataPtr();
        area->MemberOK = !unsuitable.contains(area->Mark);
        // a real dialog walks the floor's areas while it designs
        joists.SetJoistAreaToStart(floor);
        // The pointer was fetched before the cursor went back to the start, so the text still
        // names the area that was designed and not the first one of the floor.
        return step(QStringLiteral("Joist %1/%2").arg(area->Mark).arg(floor));
    }
    // Beams and lintels share this entry, so the flag picks the word written down: mark 103 on
    // floor 1 gives "Lintel 103/1" with it and "Beam 103/1" without.
    std::optional<QString> RecalculateBeamOrLintel(const TakeoffDialogContext&, int mark, int floor,
                                                   bool lintel) override
    {
        return step(QStringLiteral("%1 %2/%3").arg(lintel ? "Lintel" : "Beam").arg(mark).arg(floor));
    }
    std::optional<QString> RecalculateInternalBearer(const TakeoffDialogContext&, int mark, int floor) override
    {
        return step(QStringLiteral("Bearer %1/%2").arg(mark).arg(floor));
    }
    std::optional<QString> RecalculateExternalBoundary(const TakeoffDialogContext&, int mark, int floor) override
    {
        return step(QStringLiteral("Boundary %1/%2").arg(mark).arg(floor));
    }
    void ShowFloorDynamicInfo(int item) override { calls << QStringLiteral("FloorDynamicInfo(%1)").arg(item); }

private:
    bool record(const QString& call)
    {
        calls << call;
        return answer;
    }
    // Shared end of the recalculations. The call is written down before the comparison, so a step
    // that throws still appears in the list.
    std::optional<QString> step(const QString& call)
    {
        calls << call;
        // The whole text has to match, kind, mark and floor together, as in "Joist J2/1". This
        // lets one member fail while those before it succeed.
        if (call == throwAt)
            throw std::runtime_error("design failed");
        return std::nullopt;
    }
    TakeoffSettingsDialogs* m_previous = nullptr;
};

// The window's own dialog services, answering as told.
class ScriptedWindowDialogs final : public TakeoffElementDialogs,
                                    public TakeoffJobDialogs,
                                    public TakeoffOrderDialogs {
public:
    ScriptedWindowDialogs()
    {
        // This object is all three kinds of dialog at once, so the cast decides which service is
        // being replaced. Each install returns the previous service of its own kind, hence three
        // saved pointers.
        m_element = TakeoffDialogServices::install(static_cast<TakeoffElementDialogs*>(this));
        m_job = TakeoffDialogServices::install(static_cast<TakeoffJobDialogs*>(this));
        m_order = TakeoffDialogServices::install(static_cast<TakeoffOrderDialogs*>(this));
    }
    ~ScriptedWindowDialogs() override
    {
        TakeoffDialogServices::install(m_element);
        TakeoffDialogServices::install(m_job);
        TakeoffDialogServices::install(m_order);
    }
    QStringList calls;
    // One answer serves all the dialogs of this class; a test that needs different answers has to
    // change it between commands.
    bool answer = true;
    // what a dialog changes before it is answered
    std::function<void(const TakeoffDialogContext&)> edit;

    bool ShowNumberOfFloorsDlg(const TakeoffDialogContext& c) override { return record("NumberOfFloors", c); }
    bool ShowLineSetupDlg(const TakeoffDialogContext& c) override { return record("LineSetup", c); }
    bool ShowSetWallTypesDlg(const TakeoffDialogContext& c, bool defaults) override
    {
        // The two wall commands open the same dialog, and the recorded name is what tells them
        // apart.
        return record(defaults ? "DefaultWallTypes" : "WallTypes", c);
    }
    bool ShowSystemDataDlg(const TakeoffDialogContext& c) override { return record("SystemData", c); }
    bool ShowLoadsDlg(const TakeoffDialogContext& c) override { return record("Loads", c); }
    bool ShowAdditionalItemsDlg(const TakeoffDialogContext& c) override { return record("AdditionalItems", c); }

private:
    // The order is log, edit, answer. Since the edit does not depend on the answer, a test can
    // cancel a dialog and still have data changed while it was open.
    bool record(const char* call, const TakeoffDialogContext& c)
    {
        calls << QLatin1String(call);
        if (edit)
            edit(c);
        return answer;
    }
    TakeoffElementDialogs* m_element = nullptr;
    TakeoffJobDialogs* m_job = nullptr;
    TakeoffOrderDialogs* m_order = nullptr;
};

// The order of the members matters: the session needs the folder's path, the host needs the
// session, and the commands need both. C++ builds them in the order of declaration and destroys
// them in reverse.
class TakeoffSettingsCommandsTest : public ::testing::Test {
protected:
    TakeoffSettingsCommandsTest() : session(folder.path()), host(session), commands(session, host)
    {
        // Names the job "House" inside the test folder. The saved cost copies take their names
        // from it, which is why the tests write HouseCost.DTA and HouseBracket Cost.DTA.
        session.SystemData->PutLastFileName(folder.path(), QStringLiteral("House"));
        session.StartNewModel();
    }

    // The returned pointer refers to the area held by the job, so setting the mark through it
    // changes the job itself. A floor above 1 must have been made with setFloors first.
    TJoistData* addJoistArea(const QString& mark, int floor = 1)
    {
        TJoistData* area = session.TakeoffData.GetJoistData().AddJoistData(floor, -1, session.TakeoffData.LastMark,
                                                                          nullptr, nullptr);
        area->Mark = mark;
        return area;
    }

    // A cost profile of the database in use.
    void addProfile(const QString& folderName, const QString& name)
    {
        // The folder name is joined on directly, so the database path has to end with a separator.
        // The name may hold a subfolder, as in "COST PROFILES/BRACKET COSTS", and mkpath creates
        // the whole chain.
        const QString dir = session.DataBaseSystemPath() + folderName;
        // A failed ASSERT leaves just this helper, not the test that called it, so the test would
        // run on without the profile and report further failures.
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Profile]\r\n");
    }

    void setFloors(int floors)
    {
        // The count is set first because SetArraySizes takes no argument and has to size the lists
        // from what the job already holds.
        session.TakeoffData.PutNumberOfFloors_(floors);
        session.TakeoffData.SetArraySizes();
    }

    TestFolder folder;
    TakeoffJobSession session;
    RecordingHost host;
    TakeoffSettingsCommands commands;
};

} // namespace

TEST_F(TakeoffSettingsCommandsTest, ResetCostsTakesTheProfilesOfTheSavedCopiesAndDeletesThem)
{
    addProfile(QStringLiteral("COST PROFILES"), QStringLiteral("StandardCost.DTA"));
    addProfile(QStringLiteral("COST PROFILES/BRACKET COSTS"), QStringLiteral("Brackets2020.DTA"));
    // The copy names its profile without the file ending, and the two kinds are completed
    // differently: "Standard" becomes StandardCost.DTA for timber, while "Brackets2020" becomes
    // Brackets2020.DTA for brackets.
    folder.write(QStringLiteral("HouseCost.DTA"), "[Profile]\r\nProfile=Standard\r\n");
    folder.write(QStringLiteral("HouseBracket Cost.DTA"), "[Profile]\r\nProfile=Brackets2020\r\n");
    TLumoraClientdata& header = session.ClientData;
    header.PutUseTimberCostProfileSavedWithFile(true);
    header.PutUseBracketCostProfileSavedWithFile(true);
    // The header starts with other names than the copies, so the checks below can tell that the
    // copies decided.
    header.PutTimberCostProfile_(QStringLiteral("Old.DTA"));
    header.PutBracketCostProfile_(QStringLiteral("OldBrackets.DTA"));
    // The percentage, cost and unit values differ from zero, so that clearing them can be seen
    // afterwards.
    session.TakeoffData.PutOrderScheduleCostIncrease(QStringLiteral("MGP10"), QString(), 1, 12.5, 40.0, 3.0, false,
                                                     false);

    ScriptedPrompts prompts({mrYes});
    commands.ResetCostsBtnClick();

    // Has to be an ASSERT, because the next check takes the first prompt and there would be none
    // in an empty list.
    ASSERT_EQ(prompts.texts(),
              QStringList({QStringLiteral("This will delete costs saved with the job and reset the costs to the "
                                          "selected cost profile. Do you wish to proceed?")}));
    EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo);
    EXPECT_EQ(header.GetTimberCostProfile_(), QStringLiteral("StandardCost.DTA"));
    EXPECT_EQ(header.GetBracketCostProfile_(), QStringLiteral("Brackets2020.DTA"));
    EXPECT_FALSE(folder.exists(QStringLiteral("HouseCost.DTA")));
    EXPECT_FALSE(folder.exists(QStringLiteral("HouseBracket Cost.DTA")));
    EXPECT_FALSE(header.GetUseTimberCostProfileSavedWithFile());
    EXPECT_FALSE(header.GetUseBracketCostProfileSavedWithFile());

    QString label;
    // Starting at -1 makes sure that a zero read below was really written by the call and is not
    // just left over.
    double percent = -1, cost = -1, unit = -1;
    bool yard = false, saw = false, sawSet = false;
    session.TakeoffData.GetOrderScheduleCostIncrease(0, 1, label, percent, cost, unit, yard, saw, sawSet);
    EXPECT_EQ(label, QStringLiteral("MGP10")) << "the entry stays, only its values go";
    EXPECT_EQ(percent, 0.0);
    EXPECT_EQ(cost, 0.0);
    EXPECT_EQ(unit, 0.0);
    // The schedule is rebuilt before the cost label is refreshed, and the label is refreshed once.
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("RebuildMemberSchedule(false)"),
                                       QStringLiteral("UpdateCostLabel")}));
}

TEST_F(TakeoffSettingsCommandsTest, ResetCostsOfADatabaseProfileKeepsItAndAnsweredNoChangesNothing)
{
    addProfile(QStringLiteral("COST PROFILES"), QStringLiteral("Yard.DTA"));
    folder.write(QStringLiteral("HouseCost.DTA"), "[Profile]\r\nProfile=Standard\r\n");
    TLumoraClientdata& header = session.ClientData;
    header.PutTimberCostProfile_(QStringLiteral("Yard.DTA"));
    // The bracket flag is set although no saved bracket copy exists in the folder. The reset must
    // cope with the absent file and still clear the flag.
    header.PutUseBracketCostProfileSavedWithFile(true);
    {
        // The inner block ends these prompts before the next set is created, so the second click
        // gets its own answer.
        ScriptedPrompts prompts({mrNo});
        commands.ResetCostsBtnClick();
        EXPECT_TRUE(host.calls.isEmpty());
        EXPECT_TRUE(header.GetUseBracketCostProfileSavedWithFile());
        EXPECT_TRUE(folder.exists(QStringLiteral("HouseCost.DTA")));
    }
    ScriptedPrompts prompts({mrYes});
    commands.ResetCostsBtnClick();
    // The timber flag is off here, so the header's own profile counts and the "Standard" named in
    // the unused copy is ignored.
    EXPECT_EQ(header.GetTimberCostProfile_(), QStringLiteral("Yard.DTA"));
    EXPECT_TRUE(folder.exists(QStringLiteral("HouseCost.DTA"))) << "the job does not use its saved copy";
    EXPECT_FALSE(header.GetUseBracketCostProfileSavedWithFile());
    EXPECT_TRUE(host.calls.contains(QStringLiteral("RebuildMemberSchedule(false)")));
}

TEST_F(TakeoffSettingsCommandsTest, ReCalculateNamesTheMarksWithoutASuitableSize)
{
    // Must be alive during the command, since the session gets its member schedule from here when
    // the host passes the rebuild on.
    JoistSchedule outputs;
    ScriptedSettingsDialogs dialogs;
    // The second floor has to exist before J3 can be placed on it.
    setFloors(2);
    addJoistArea(QStringLiteral("J1"));
    addJoistArea(QStringLiteral("J2"));
    addJoistArea(QStringLiteral("J3"), 2);
    // J2 takes the full path: the fake design sets MemberOK to false, the rebuild copies that into
    // SizeOK, and the report lists the mark. J1 and J3 come out sized and stay out of the message.
    dialogs.unsuitable = QStringList({QStringLiteral("J2")});

    ScriptedPrompts prompts;
    commands.RefreshBtnClick();

    EXPECT_EQ(dialogs.calls, QStringList({QStringLiteral("Joist J1/1"), QStringLiteral("Joist J2/1"),
                                          QStringLiteral("Joist J3/2")}))
        << "every area once, though the dialog moved the cursor";
    // Every mark in the message is followed by a comma and a space, the last one too, so a single
    // mark reads "J2, " before the line break.
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The following marks do not have suitable sizes : J2, \n"
                                                           "Please select another size for these marks.")}));
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("Busy"), QStringLiteral("RebuildMemberSchedule(false)"),
                                       QStringLiteral("Normal")}));
}

TEST_F(TakeoffSettingsCommandsTest, ReCalculateRunsTheMembersOfEachFloorInTheirOrder)
{
    JoistSchedule outputs;
    ScriptedSettingsDialogs dialogs;
    TTakeoffData& job = session.TakeoffData;
    addJoistArea(QStringLiteral("J1"));
    // Stored in rising order but expected in falling order below, 103, 102, 101: lintels are
    // recalculated from the back of their list.
    for (int mark : {101, 102, 103}) {
        TElemenData lintel;
        lintel.SearchMark = mark;
        job.GetElementData().GetLintelsstartPtr(1)->push_back(lintel);
    }
    TElemenData beam;
    beam.SearchMark = 201;
    job.GetElementData().GetFloorBeamstartPtr(1)->push_back(beam);
    TInternalBearerRecord bearer;
    bearer.SearchMark = 301;
    job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.push_back(bearer);
    for (int mark : {401, 402}) {
        TSubExternalBoundary boundary;
        boundary.SearchMark = mark;
        // Just the boundary with a bearer along it is designed, so 402 is expected in the list of
        // calls and 401 is not.
        boundary.PlaceBearerAlongBoundary = mark == 402;
        job.GetSubFloorData().floorLists(1)->StartExternalBoundary.push_back(boundary);
    }

    ScriptedPrompts prompts;
    commands.RefreshBtnClick();

    // On a floor the joists come first, then lintels, beams, internal bearers and external
    // boundaries. The members were added in another order, with the beam after the lintels but all
    // boundaries last, so it is the command's order that is checked together with the skipped
    // boundary.
    EXPECT_EQ(dialogs.calls,
              QStringList({QStringLiteral("Joist J1/1"), QStringLiteral("Lintel 103/1"), QStringLiteral("Lintel 102/1"),
                           QStringLiteral("Lintel 101/1"), QStringLiteral("Beam 201/1"), QStringLiteral("Bearer 301/1"),
                           QStringLiteral("Boundary 402/1")}));
    // The fake schedule holds joist areas alone, so the other members cannot add marks to the
    // report.
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("All marks have been recalculated and member scheduled regenerated.")}));
}

TEST_F(TakeoffSettingsCommandsTest, ReCalculateThatFailsReportsTheScheduleHeldThenTheFailure)
{
    JoistSchedule outputs;
    ScriptedSettingsDialogs dialogs;
    addJoistArea(QStringLiteral("J1"));
    addJoistArea(QStringLiteral("J2"));
    TSchedulePointer held;
    held.Mark = QStringLiteral("B7");
    TSchedulePointer byOthers;
    byOthers.Mark = QStringLiteral("B8");
    byOthers.ByOthers = true;
    // Puts a schedule in place before the command runs. B7 has no suitable size and B8 is supplied
    // by others, so a report made from this list names B7 only.
    session.TakeoffData.PutStartMemberSchedule({held, byOthers});
    // The first area is designed and the second throws, which stops the run before the schedule is
    // rebuilt.
    dialogs.throwAt = QStringLiteral("Joist J2/1");

    ScriptedPrompts prompts;
    commands.RefreshBtnClick();

    // Two messages are expected in this order: the report, made from the schedule still held from
    // before, and then the text of the exception.
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The following marks do not have suitable sizes : B7, \n"
                                                           "Please select another size for these marks."),
                                            QStringLiteral("design failed")}));
    // The missing rebuild shows that the failure skipped it, while Normal shows that the cursor is
    // restored all the same.
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("Busy"), QStringLiteral("Normal")}));
}

TEST_F(TakeoffSettingsCommandsTest, ReCalculateWithoutTheDesignDialogsSaysSoAfterTheReport)
{
    // One area is enough to make the command ask for the joist design, for which this test
    // installs no dialogs.
    addJoistArea(QStringLiteral("J1"));
    ScriptedPrompts prompts;
    commands.RefreshBtnClick();
    // An ASSERT, as both entries are read by index below.
    ASSERT_EQ(prompts.texts().size(), 2);
    // The report still comes first; it is made from the schedule as it stands, which has no
    // unsuitable mark here.
    EXPECT_EQ(prompts.texts().at(0),
              QStringLiteral("All marks have been recalculated and member scheduled regenerated."));
    EXPECT_EQ(prompts.texts().at(1), TakeoffDialogServices::NotAvailableMessage(QStringLiteral("Joist Properties")));
}

TEST(TakeoffSettingsReport, ListsTheMarksNeitherSizedNorByOthersInScheduleOrder)
{
    // Builds an entry from just the three values the report depends on. The report is a static
    // function of the schedule, so this test needs neither a session nor the fixture.
    auto entry = [](const char* mark, bool sizeOK, bool byOthers) {
        TSchedulePointer e;
        e.Mark = QLatin1String(mark);
        e.SizeOK = sizeOK;
        e.ByOthers = byOthers;
        return e;
    };
    const QString all = QStringLiteral("All marks have been recalculated and member scheduled regenerated.");
    struct Case {
        QList<TSchedulePointer> schedule;
        QString report;
    };
    // An empty schedule counts as fully sized. In the second row B1 has no size but is by others,
    // so it does not count. In the third J1 is sized and drops out from between J4 and L2.
    const QList<Case> cases{
        {{}, all},
        {{entry("J1", true, false), entry("B1", false, true)}, all},
        {{entry("J4", false, false), entry("J1", true, false), entry("L2", false, false)},
         QStringLiteral("The following marks do not have suitable sizes : J4, L2, \nPlease select another size for "
                        "these marks.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakeoffSettingsCommands::RecalculationReport(c.schedule), c.report);
}

TEST_F(TakeoffSettingsCommandsTest, SystemValuesSetsUpTheTimerEvenWhenCancelled)
{
    ScriptedWindowDialogs windowDialogs;
    windowDialogs.answer = false;
    // the delay was changed elsewhere while the dialog was open
    windowDialogs.edit = [](const TakeoffDialogContext& c) { c.SystemData->PutAutoSaveDelay(3); };
    // The timer is set up after the dialog closes whatever the answer was, so a delay changed in
    // the meantime still takes effect.
    commands.SystemValues1Click();
    EXPECT_EQ(windowDialogs.calls, QStringList({QStringLiteral("SystemData")}));
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("SetupAutoSaveTimer")}));
}

TEST_F(TakeoffSettingsCommandsTest, CopyFloorDataWithOneFloorOnlySaysSo)
{
    ScriptedSettingsDialogs dialogs;
    ScriptedPrompts prompts;
    // A new job has one floor, so the command stops at the message: no dialog is opened and the
    // window is not told anything.
    commands.CopyFloorData1Click();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("There is only one level in the job.\nUnable to copy data.")}));
    EXPECT_TRUE(dialogs.calls.isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());

    setFloors(3);
    // The current floor of the window becomes the target handed to the dialog, hence
    // CopyFloorData(2).
    host.floor = 2;
    commands.CopyFloorData1Click();
    EXPECT_EQ(dialogs.calls, QStringList({QStringLiteral("CopyFloorData(2)")}));
    // The undo menu comes first and the repaint last, after the coordinates, the schedule and the
    // cost label have been brought up to date.
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("UpdateUndoMenu"), QStringLiteral("RecalculateScreenCoordinates"),
                                       QStringLiteral("RebuildMemberSchedule(true)"), QStringLiteral("UpdateCostLabel"),
                                       QStringLiteral("Repaint")}));
}

// Every dialog command answered Cancel: what the window is told, nothing
// more; Additional Items still refreshes the cost label.
TEST_F(TakeoffSettingsCommandsTest, CancelledDialogsLeaveTheWindowAsItWas)
{
    ScriptedWindowDialogs windowDialogs;
    ScriptedSettingsDialogs dialogs;
    windowDialogs.answer = false;
    dialogs.answer = false;
    // With two floors the copy command gets as far as its dialog; with one it would stop at its
    // message and the cancel would not be tested.
    setFloors(2);
    // GetFontRec fills the object it is given, so a lambda run on the spot is used to keep the
    // result const.
    const KXFont before = [this] {
        KXFont f;
        session.SystemData->GetFontRec(f);
        return f;
    }();
    struct Case {
        const char* name;
        void (TakeoffSettingsCommands::*handler)();
        QStringList hostCalls;
    };
    const QList<Case> cases{
        {"number of floors", &TakeoffSettingsCommands::SetNumberofFloors1Click, {}},
        {"line setup", &TakeoffSettingsCommands::LineSetup1Click, {}},
        {"copy floor data", &TakeoffSettingsCommands::CopyFloorData1Click, {}},
        {"font", &TakeoffSettingsCommands::PrinterFont1Click, {}},
        {"bracket costs", &TakeoffSettingsCommands::SetCostsOfBrackets1Click, {}},
        {"default loads", &TakeoffSettingsCommands::SetDefaultLoads1Click, {QStringLiteral("CloseSnapAssistant(true)")}},
        {"additional items", &TakeoffSettingsCommands::AdditionalItems1Click,
         {QStringLiteral("CloseSnapAssistant(true)"), QStringLiteral("UpdateCostLabel")}},
    };
    // Taken after the floors are set up, so that just the commands in the loop could raise it.
    const quint64 revision = session.Revision();
    for (const Case& c : cases) {
        // Cleared for each row; otherwise the calls of earlier commands would be compared as well.
        host.calls.clear();
        (commands.*c.handler)();
        // The name is printed on failure, as all the rows share this one check and the loop goes
        // on after a mismatch.
        EXPECT_EQ(host.calls, c.hostCalls) << c.name;
    }
    EXPECT_EQ(session.Revision(), revision) << "no cancelled dialog counts as a change";
    KXFont after;
    session.SystemData->GetFontRec(after);
    EXPECT_EQ(after, before);
}

TEST_F(TakeoffSettingsCommandsTest, AcceptedDialogsBringTheWindowUpToDate)
{
    ScriptedWindowDialogs windowDialogs;
    ScriptedSettingsDialogs dialogs;
    KXFont chosen;
    chosen.name = QStringLiteral("Courier New");
    chosen.setSize(12);
    dialogs.font = chosen;
    struct Case {
        const char* name;
        void (TakeoffSettingsCommands::*handler)();
        QStringList hostCalls;
    };
    // Additional Items refreshes the cost label twice: once with the rebuild between Busy and
    // Normal, which needs an accepted dialog, and once at the end, which also happens on Cancel.
    const QList<Case> cases{
        {"number of floors", &TakeoffSettingsCommands::SetNumberofFloors1Click,
         {QStringLiteral("UpdateUndoMenu"), QStringLiteral("SetFloorSelectRange"), QStringLiteral("RebuildMemberSchedule(true)"),
          QStringLiteral("UpdateCostLabel")}},
        {"line setup", &TakeoffSettingsCommands::LineSetup1Click, {QStringLiteral("Repaint")}},
        {"additional items", &TakeoffSettingsCommands::AdditionalItems1Click,
         {QStringLiteral("CloseSnapAssistant(true)"), QStringLiteral("Busy"), QStringLiteral("RebuildMemberSchedule(true)"),
          QStringLiteral("UpdateCostLabel"), QStringLiteral("Normal"), QStringLiteral("UpdateCostLabel")}},
        {"system values", &TakeoffSettingsCommands::SystemValues1Click, {QStringLiteral("SetupAutoSaveTimer")}},
        // prices saved in the timber cost window reach the schedule and the
        // cost label at once, however the window was left
        {"timber costs", &TakeoffSettingsCommands::SetTimberCosts1Click,
         {QStringLiteral("Busy"), QStringLiteral("RebuildMemberSchedule(false)"), QStringLiteral("UpdateCostLabel"),
          QStringLiteral("Normal")}},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        (commands.*c.handler)();
        EXPECT_EQ(host.calls, c.hostCalls) << c.name;
    }
    // Tested outside the table because its effect is in the system data, not in calls to the
    // window.
    commands.PrinterFont1Click();
    KXFont stored;
    session.SystemData->GetFontRec(stored);
    EXPECT_EQ(stored.name, QStringLiteral("Courier New"));
    EXPECT_EQ(stored.size(), 12);

    // The commands in the table have already filled this list, so it is emptied before the two
    // wall commands are told apart.
    windowDialogs.calls.clear();
    commands.DefineWalls1Click();
    commands.DefineDefaultWalls1Click();
    EXPECT_EQ(windowDialogs.calls, QStringList({QStringLiteral("WallTypes"), QStringLiteral("DefaultWallTypes")}));
}

// What an accepted floor command changed is a state of its own: Undo of a
// later edit goes back to it, and the next Undo to the state between them.
TEST_F(TakeoffSettingsCommandsTest, UndoAfterAFloorCommandKeepsWhatTheCommandChanged)
{
    ScriptedWindowDialogs windowDialogs;
    ScriptedSettingsDialogs dialogs;
    TTakeoffData& job = session.TakeoffData;
    // Checks the floor against the job's count before asking for its list, so the marks of a floor
    // that Undo has removed come back as an empty list.
    const auto marks = [&job](int floor) {
        QStringList out;
        if (floor <= job.GetNumberOfFloors())
            if (const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(floor))
                for (const TJoistData& area : *areas)
                    out << area.Mark;
        return out;
    };
    addJoistArea(QStringLiteral("J1"));
    // Stores the starting state, one floor with J1, so that the states made by the two commands
    // have something before them.
    session.TakeSnapshot();

    // the floors dialog makes a second floor
    windowDialogs.edit = [](const TakeoffDialogContext& c) {
        c.TakeoffData->PutNumberOfFloors_(2);
        c.TakeoffData->SetArraySizes();
    };
    commands.SetNumberofFloors1Click();
    ASSERT_EQ(job.GetNumberOfFloors(), 2);
    // copying onto the second floor gives it an area of its own
    host.floor = 2;
    // Adds the area through the fixture and not through the job handed in, since the session's job
    // is the one the commands work on.
    dialogs.copy = [this](TTakeoffData&, int target) { addJoistArea(QStringLiteral("J2"), target); };
    commands.CopyFloorData1Click();
    ASSERT_EQ(marks(2), QStringList{QStringLiteral("J2")});

    // a later edit, taken back
    addJoistArea(QStringLiteral("J3"));
    // There are now four states: J1 on one floor, two floors with the second empty, J2 on the
    // second floor, and J3 added. The first Undo must return to the third state and the next one
    // to the second.
    session.TakeSnapshot();
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(job.GetNumberOfFloors(), 2);
    EXPECT_EQ(marks(1), QStringList{QStringLiteral("J1")});
    EXPECT_EQ(marks(2), QStringList{QStringLiteral("J2")});

    // one more: the job as the floors dialog left it
    ASSERT_TRUE(session.Undo());
    // Still two floors: if the floor commands had not stored states of their own, this Undo could
    // not stop between them and would lose the second floor as well.
    EXPECT_EQ(job.GetNumberOfFloors(), 2);
    EXPECT_EQ(marks(1), QStringList{QStringLiteral("J1")});
    EXPECT_TRUE(marks(2).isEmpty());
}

TEST_F(TakeoffSettingsCommandsTest, FloorDynamicsChoiceSetsTheHeaderAndShowsItsInformation)
{
    ScriptedSettingsDialogs dialogs;
    // Item 1 turns the check on and item 0 turns it off; both directions are run, so a value that
    // is set but not cleared would be noticed.
    commands.FloorDynamicsSelectChange(1);
    EXPECT_TRUE(session.ClientData.GetUseEuroCodeDynamicCheckEquations());
    commands.FloorDynamicsSelectChange(0);
    EXPECT_FALSE(session.ClientData.GetUseEuroCodeDynamicCheckEquations());
    EXPECT_EQ(dialogs.calls, QStringList({QStringLiteral("FloorDynamicInfo(1)"), QStringLiteral("FloorDynamicInfo(0)")}));
    EXPECT_TRUE(host.calls.isEmpty()) << "the designs wait for Re-Calculate";
}

TEST_F(TakeoffSettingsCommandsTest, ResetCostsWithASavedCopyNamingNoProfileKeepsTheHeadersProfile)
{
    addProfile(QStringLiteral("COST PROFILES"), QStringLiteral("Yard.DTA"));
    // The Profile entry stands under [Other] and not under [Profile], so the copy names no profile
    // although the word "Standard" is in the file.
    folder.write(QStringLiteral("HouseCost.DTA"), "[Other]\r\nProfile=Standard\r\n");
    session.ClientData.PutTimberCostProfile_(QStringLiteral("Yard.DTA"));
    session.ClientData.PutUseTimberCostProfileSavedWithFile(true);
    ScriptedPrompts prompts({mrYes});
    commands.ResetCostsBtnClick();
    EXPECT_EQ(session.ClientData.GetTimberCostProfile_(), QStringLiteral("Yard.DTA"));
    // Finding no name does not stop the reset: the saved copy is deleted and the flag cleared just
    // as when a profile was found.
    EXPECT_FALSE(folder.exists(QStringLiteral("HouseCost.DTA")));
    EXPECT_FALSE(session.ClientData.GetUseTimberCostProfileSavedWithFile());
}
