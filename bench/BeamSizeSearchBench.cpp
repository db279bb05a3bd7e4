// The beam and lintel dialog's automatic size search ("Design Member"):
// 4 counts x 2 widths x 6 depths = 48 sizes of a floor beam over six spans
// (posts every 2 m in a 12 m box), every size failing so that all are
// tried, with a stub calculation: each size designs the member in four
// windows of three spans and the governing one again.

#include "bench/BenchGuiApp.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/BeamandLintelRules.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// Stands in for the design services while it exists. The constructor installs it and keeps what
// was installed before, and the destructor puts that back, so nested stubs have to end in the
// reverse order of their making.
class StubBeamDesign final : public TakeoffDesignServices {
public:
    StubBeamDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~StubBeamDesign() override { TakeoffDialogServices::install(m_previous); }
    // Copies the mark into the member data and reports failure for an empty mark, so a search
    // without a mark does not go on as if one had been loaded.
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        K.PutBM_Mark(Mark);
        return !Mark.isEmpty();
    }
    // Gives the same failing answer for any span set: calculated, stress ratio 1.2, not OK. The
    // returned true says that the calculation ran, not that the size is suitable; the verdict is
    // in MemberOK. Because no size passes, the search cannot stop early.
    bool CalculateBeamSpanSet(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&, const BeamSpanSetInputs&,
                              DesignStatusLabels& Labels, BeamSpanSetResults& Out) override
    {
        ++SpanSets;
        D.PutMemberCalculated(true);
        D.PutStressRatio(1.2);
        D.PutMemberOK(false);
        Out.Reactions = QStringLiteral("3.00,3.00,3.00,3.00,");
        Out.Headings = QStringLiteral("G,");
        Out.Factors = QStringLiteral("1.00 1.00,");
        Labels.Status = QStringLiteral("NOT SUITABLE");
        return true;
    }
    int SpanSets = 0;

private:
    TakeoffDesignServices* m_previous = nullptr;
};

// Replaces the two display steps with fixed lists, so the number of sizes tried depends on this
// class alone: 2 widths by 6 depths make 12 sections for each member count.
class SearchRules final : public BeamandLintelRules {
public:
    using BeamandLintelRules::BeamandLintelRules;

protected:
    void setTimberDisplay() override
    {
        VanrSelectTimber.items = {QStringLiteral("LVL")};
        VanrSelectTimber.text = QStringLiteral("LVL");
        VanrLVLPanel.visible = true;
        VanrIBeamPanel.visible = false;
        VanrWidthEdit.items = {QStringLiteral("45"), QStringLiteral("63")};
        VanrWidthEdit.text = VanrWidthEdit.items.first();
        setDepthList();
        VanrGradeEdit.text = QStringLiteral("E14");
    }
    // Also puts the depth back to the first entry, 150, whenever the list is set again.
    void setDepthList() override
    {
        VanrDepthEdit.items = {QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("240"),
                               QStringLiteral("300"), QStringLiteral("360"), QStringLiteral("400")};
        VanrDepthEdit.text = VanrDepthEdit.items.first();
    }
};

// session is built from folder, and job refers into session, so the three must stay in this order.
struct SearchJob {
    TestFolder folder;
    TakeoffJobSession session{folder.path()};
    TTakeoffData& job = session.TakeoffData;

    SearchJob()
    {
        ensureGuiApp();
        // Written before the walls are added, because they are given the type BV and this folder
        // to find it in.
        folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
        QDir().mkpath(folder.path() + QStringLiteral("Jobs/"));
        session.ClientData.Init(false);
        session.StartNewModel();
        job.PutNumberOfFloors_(1);
        job.PutFloorPlan(1, true);
        // The corners are in millimetres and in order round the box. The modulo below closes it:
        // for i = 3 the wall runs from (0, 9000) back to (0, 0).
        const QPoint corners[] = {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}};
        for (int i = 0; i < 4; ++i)
            job.AddExternalData(corners[i], corners[(i + 1) % 4], 1, QStringLiteral("BV"), folder.path(),
                                folder.path(), folder.path(), QStringLiteral("L"), false);
        // Posts stand at x = 2000, 4000, 6000, 8000 and 10000, on the line y = 2000 that the beam
        // in inputs() follows. Five posts cut its 12000 into six spans of 2000; the strict
        // comparison leaves out x = 12000, where the end wall is.
        for (int x = 2000; x < 12000; x += 2000)
            job.AddPostsData(QPoint(x, 2000), QStringLiteral("P%1").arg(x), -1, 1, QString(), QString(), 90, 90);
    }
    // The context carries pointers into this fixture, so the fixture must outlive the rules made
    // from it.
    BeamandLintelInputs inputs()
    {
        BeamandLintelInputs in;
        TakeoffDialogContext& c = in.Context;
        c.SystemPath = c.DataBaseSystemPath = c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = folder.path() + QStringLiteral("Jobs/");
        c.FName = QStringLiteral("House");
        c.SystemData = session.SystemData.get();
        c.ClientData = &session.ClientData;
        c.TakeoffData = &job;
        c.TakeoffSettings = &session.TakeoffSettings;
        // Each list has one entry: the nine marks are a single comma-separated string, not nine
        // strings.
        c.ModelMarks = {QStringLiteral("B1,B2,B3,B4,B5,B6,B7,B8,B9")};
        c.ModelDescriptions = {QStringLiteral("Floor beam")};
        in.NewMember = true;
        in.Start = QPoint(0, 2000);
        in.End = QPoint(12000, 2000);
        return in;
    }
};

// The order of the locals matters. The stub is installed before the rules can ask for a
// calculation, and on the way out the rules go first, then the stub, then the job they point into.
void BM_BeamSizeSearch48Sizes(benchmark::State& state)
{
    SearchJob f;
    ScriptedPrompts prompts;
    StubBeamDesign design;
    SearchRules rules(f.inputs());
    // The member type is chosen only if the form opened, and its text is the same as the one entry
    // in ModelDescriptions.
    if (!rules.FormShow() || !rules.MemberTypeChosen(QStringLiteral("Floor beam"))) {
        state.SkipWithError("the beam did not open");
        return;
    }
    for (auto _ : state) {
        // Reset in each pass, so the counter shows the last search alone and does not grow with
        // the iterations. With four windows and the governing one again, 48 sizes come to 48 x 5 =
        // 240 span sets.
        design.SpanSets = 0;
        benchmark::DoNotOptimize(rules.VanrAutoSelTimbClick());
    }
    state.counters["span sets"] = design.SpanSets;
    // A 0 here shows that the search did not go by windows, in which case the time is not
    // comparable with earlier runs that did.
    state.counters["windows"] = rules.windowsUsed() ? 1 : 0;
}
BENCHMARK(BM_BeamSizeSearch48Sizes)->Unit(benchmark::kMillisecond);

} // namespace
