// The bearer dialogs' automatic size search ("Design Member"): 4 counts x 3
// widths x 4 depths = 48 sizes of an internal bearer in three pieces, every
// size failing so that all are tried, with a stub calculation, on a job of
// three floors and 300 members (100 internal bearers on the sub-floor, 100
// posts on each floor above) whose member schedule holds them all.

#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "takeoff/dialogs/SubFloorBearerRules.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// Installs itself for its lifetime and restores the former services at the end. Here the rules ask
// for one member at a time, so CalculateCurrentMember is the call that is answered and counted.
class StubDesign final : public TakeoffDesignServices {
public:
    StubDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~StubDesign() override { TakeoffDialogServices::install(m_previous); }
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        K.PutBM_Mark(Mark);
        return true;
    }
    // Returns true because the calculation ran, while the ratio of 1.2 and MemberOK = false reject
    // the size. This sends the search on to the next size until none are left.
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                                DesignStatusLabels&) override
    {
        ++Calculations;
        D.PutMemberCalculated(true);
        D.PutStressRatio(1.2);
        D.PutMemberOK(false);
        return true;
    }
    int Calculations = 0;

private:
    TakeoffDesignServices* m_previous = nullptr;
};

// Fixes the pieces and the lists of sizes that the search works through. The unnamed namespace
// keeps this class and SearchJob apart from those of the same name in the beam bench.
class SearchRules final : public SubFloorBearerRules {
public:
    using SubFloorBearerRules::SubFloorBearerRules;

protected:
    // Puts three fixed pieces into the bearer's record in place of a worked-out layout. The record
    // is looked up by mark and floor first, and its pointer is used only if that succeeds. The
    // first piece is 3 x 1800 = 5400, the full length of the fixture's bearers; the others have
    // two spans and one.
    void layout(int, bool) override
    {
        TSubFloorDataClass& s = subFloor();
        if (s.SetInternalBearerRecordSearchMark(inputs().SearchMark, inputs().Floor))
            s.GetInternalBearerRecordPtr()->DesignSpanStr = {QStringLiteral("1800 1800 1800"),
                                                             QStringLiteral("1800 1800"), QStringLiteral("1500")};
    }
    void setTimberDisplay() override
    {
        VanrSelectTimber.items = {QStringLiteral("Seasoned Hardwood")};
        VanrSelectTimber.text = QStringLiteral("Seasoned Hardwood");
        VanrLVLPanel.visible = true;
        VanrIBeamPanel.visible = false;
        VanrWidthEdit.items = {QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100")};
        VanrWidthEdit.text = VanrWidthEdit.items.first();
        setDepthList();
        VanrGradeEdit.text = QStringLiteral("F17");
    }
    // Four depths against the three widths give 12 sections for each count. The depth goes back to
    // 100 each time the list is set.
    void setDepthList() override
    {
        VanrDepthEdit.items = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
                               QStringLiteral("250")};
        VanrDepthEdit.text = VanrDepthEdit.items.first();
    }
};

// The member order is needed: session takes the folder's path and job refers into session. bearer
// is filled in by the constructor and read by inputs().
struct SearchJob {
    TestFolder folder;
    TakeoffJobSession session{folder.path()};
    TTakeoffData& job = session.TakeoffData;
    int bearer = 0;

    SearchJob()
    {
        QDir().mkpath(folder.path() + QStringLiteral("Jobs/"));
        session.ClientData.Init(false);
        session.StartNewModel();
        job.PutNumberOfFloors_(3);
        // Floor 1 is the sub-floor and holds the bearers; floors 2 and 3 are ordinary floors and
        // hold the posts.
        job.PutSubFloorPlan(1, true);
        job.PutFloorPlan(2, true);
        job.PutFloorPlan(3, true);
        TSubFloorDataClass& sub = job.GetSubFloorData();
        QList<TSchedulePointer>& schedule = job.GetStartMemberSchedule();
        int last = 1000;
        for (int i = 0; i < 100; ++i) {
            // Starts at 0 for each bearer and takes the new record's mark from the call below.
            // That mark then selects the record and goes into the schedule.
            int line = 0;
            sub.AddInternalBearerRecord(QPoint(0, 100 * i), QPoint(5400, 100 * i), last, line, 1);
            // The new record has to be selected before its fields are set, because
            // GetInternalBearerRecordPtr takes no mark of its own.
            sub.SetInternalBearerRecordSearchMark(line, 1);
            sub.GetInternalBearerRecordPtr()->ModelMark = QStringLiteral("BEARER");
            sub.GetInternalBearerRecordPtr()->Mark = QStringLiteral("SB%1").arg(i + 1);
            TakeOffScheduleUnit::AddSchedulePointer_(schedule, 1, line, 0);
            // The first bearer, at y = 0, is the one the dialog opens; the other 99 are there as
            // load on the job and its schedule.
            if (i == 0)
                bearer = line;
        }
        for (int floor = 2; floor <= 3; ++floor)
            for (int p = 0; p < 100; ++p) {
                job.AddPostsData(QPoint(100 * p, 2000), QStringLiteral("P%1-%2").arg(floor).arg(p), -1, floor,
                                 QString(), QString(), 90, 90);
                // The formula keeps the entries of the two floors apart: 5200 to 5299 for floor 2
                // and 5300 to 5399 for floor 3.
                TakeOffScheduleUnit::AddSchedulePointer_(schedule, floor, 5000 + 100 * floor + p, 0);
            }
    }
    // Passes out pointers into the fixture, which therefore has to outlive the rules.
    SubFloorBearerInputs inputs()
    {
        SubFloorBearerInputs in;
        in.Context.SystemPath = in.Context.DataBaseSystemPath = in.Context.OrigionalDataBaseSystemPath =
            folder.path();
        in.Context.FPath = folder.path() + QStringLiteral("Jobs/");
        in.Context.FName = QStringLiteral("House");
        in.Context.SystemData = session.SystemData.get();
        in.Context.ClientData = &session.ClientData;
        in.Context.TakeoffData = &job;
        in.Context.TakeoffSettings = &session.TakeoffSettings;
        in.Context.ModelDescriptions = {QStringLiteral("BEARER")};
        // One string with nine comma-separated places, of which five hold marks and the last four
        // are empty.
        in.Context.ModelMarks = {QStringLiteral("BR1,BR2,BR3,BR4,BR5,,,,")};
        in.Floor = 1;
        in.SearchMark = bearer;
        return in;
    }
};

void BM_BearerSizeSearch(benchmark::State& state)
{
    SearchJob fixture;
    StubDesign design;
    ScriptedPrompts prompts;
    // Made after the stub, so that the stub is already installed when the form opens, and
    // destroyed before it.
    SearchRules rules(fixture.inputs());
    if (!rules.FormShow()) {
        state.SkipWithError("the bearer did not open");
        return;
    }
    // The timber choice is applied once before the loop, so only the search itself is timed.
    rules.VanrSelectTimberClick(true);
    for (auto _ : state) {
        // Reset in each pass, so the counter belongs to one search: 48 x (3 + 1) = 192
        // calculations.
        design.Calculations = 0;
        benchmark::DoNotOptimize(rules.VanrAutoSelTimbClick());
    }
    // three pieces and the governing one again for each of the 48 sizes
    state.counters["calculations"] = design.Calculations;
}
BENCHMARK(BM_BearerSizeSearch)->Unit(benchmark::kMillisecond);

} // namespace
