// The design program's main-window procedures: showing a mark with its
// design, and the mark list of a large job with the updated-timber check.
#include "design/window/DesignMainFunctionUnit.h"

#include "core/load/TKelvraCompCalcData.h"
#include "engine/mark/MasterMark.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "testsupport/TestFolder.h"

#include <benchmark/benchmark.h>

using namespace DesignMainFunctionUnit;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// Stands in for the dialog and answers false at once, so that loading the list never waits for a
// user.
struct Declining final : UpdatedTimberChooser {
    bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray&, const QString&, MaterialCodeTypeSet,
                              const TLumoraSystemData*) override
    {
        return false;
    }
};

// The master mark FJ2 is loaded into K and its timber, size and spacing are copied to the design
// record, so that the design and the member agree before ShowCurrentMark runs. D and K are kept
// from pass to pass; the calculation data and the view are new each time.
void BM_ShowCurrentMarkTwoSpanJoist(benchmark::State& state)
{
    TestFolder folder;
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
    TLumoraClientdata client;
    TNewLumoraTimberSize sizes(mct_Australia, shippedData());
    sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
    TDesignData D;
    D.PutMark(QStringLiteral("J1"));
    D.PutMasterMark(QStringLiteral("FJ2"));
    TKelvracompData K;
    DesignCalc::LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ2"), K, true, D);
    // Taken after LoadMasterMark, which is also handed D. It is a copy, so PutDesignDataRecord has
    // to store it again.
    TDesignRecord R = D.GetDesignDataRecord();
    const TTimberRecord& t = K.GetTimberRecord();
    R.Timber = t.Timber;
    R.Grade = t.Grade;
    R.Depth = t.Depth;
    R.Width = t.Width;
    R.Spacing = K.GetSpacing();
    D.PutDesignDataRecord(R);
    // An empty hook keeps the making of printout pictures out of the time. The hooks are global,
    // so they are reset to their defaults at the end for whatever runs next in the process.
    printoutHooks().SetImageInputFromDesignData = [](QList<PictureItemState>&, TDesignData&, TKelvracompData&, bool) {};
    QStringList rlw;
    QStringList lines;
    for (auto _ : state) {
        TKelvraCompCalcData calc;
        DesignMainView view;
        ShowCurrentMark(true, D, client, rlw, shippedData(), calc, K, sizes, system, view);
        lines = view.Current().MemberStatusBox.Lines;
        benchmark::DoNotOptimize(lines);
    }
    // Without this a mark that could not be designed would pass as a quick one; the status lines
    // of the last pass say why.
    if (!D.GetMemberCalculated())
        state.SkipWithError(("the mark was not designed: " + lines.join(u'|')).toStdString().c_str());
    printoutHooks() = DesignPrintoutHooks();
}
BENCHMARK(BM_ShowCurrentMarkTwoSpanJoist)->Unit(benchmark::kMillisecond);

void BM_LoadMarkList200MarksWithUpdatedTimbers(benchmark::State& state)
{
    TestFolder folder;
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
    TLumoraClientdata client;
    for (int m = 1; m <= 200; ++m) {
        TDesignData D;
        TDesignRecord R;
        R.Mark = QStringLiteral("B%1").arg(m);
        // Alternates the master marks and gives every third mark the other grade: B6 becomes BR1
        // in F5, B7 FJ1 in MGP10. Of the 200 marks 66 are F5.
        R.MasterMark = m % 2 ? QStringLiteral("FJ1") : QStringLiteral("BR1");
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = m % 3 ? QStringLiteral("MGP10") : QStringLiteral("F5");
        R.Depth = 190;
        R.Width = 45;
        D.PutDesignDataRecord(R);
        D.SaveMark(folder.path(), QStringLiteral("JOB"), shippedData());
    }
    Declining chooser;
    // The chooser is a local object, so the previous one must be set again before this function
    // returns, or the global pointer would be left dangling.
    UpdatedTimberChooser* previous = setUpdatedTimberChooser(&chooser);
    // Kept across the passes, unlike the current design and the view, so later passes find the
    // lists as the earlier ones left them.
    ModelListsState lists;
    for (auto _ : state) {
        TDesignData current;
        DesignMainView view;
        LoadMarkList(system, shippedData(), true, current, lists, true, client, view);
        benchmark::DoNotOptimize(view.Current().MarkListBox);
        // A list that lost marks would also take less time, so the full count is checked in each
        // pass.
        if (view.Current().MarkListBox.size() != 200)
            state.SkipWithError("the mark list is not whole");
    }
    setUpdatedTimberChooser(previous);
}
BENCHMARK(BM_LoadMarkList200MarksWithUpdatedTimbers)->Unit(benchmark::kMillisecond);

} // namespace
