#include "core/files/SuitePaths.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/MemberCalculation.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

TBeamLoads load(const QString& comb, const char* type, const char* text, const char* locs)
{
    TBeamLoads l;
    l.LR_LCase = comb;
    l.LR_LType = QString::fromLatin1(type);
    l.LR_UDLVarible = QStringLiteral("NONE");
    l.LR_Magnitude = QString::fromLatin1(text);
    l.LR_Locs = QString::fromLatin1(locs);
    l.LR_Calculate = true;
    return l;
}

// A two-span floor joist with 6 loads in 15 combinations.
struct Joist {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    TKelvracompData comp;
    TKelvraCompCalcData calc;
    TTimberProp timber;

    Joist()
    {
        SuitePaths::setProgramFolder(path);
        comp.PutBM_Mark("J1");
        comp.Putmat(u'T');
        TTimberRecord t;
        t.Timber = QStringLiteral("Seasoned Hardwood");
        t.Grade = QStringLiteral("F17");
        t.Depth = 250;
        t.Width = 50;
        t.NumberOf = 1;
        comp.PutTimberRecord(t);
        comp.PutBM_lengthXAxis("3600 4200");
        comp.PutSpacing(450);
        comp.PutNumElementstoformGrid(100); // about 200 calculation points
        for (int LC = 1; LC <= 15; ++LC)
            comp.PutUserDefinedLoadCombHeading(LC, LC == 1 ? QStringLiteral("Dead") : QStringLiteral("Case%1").arg(LC));
        const TBeamLoads loads[] = {
            load("A", "U", "0.4", "0 SPN"),  load("2", "U", "0.9", "0 SPN"),  load("3", "P", "1.8", "1800"),
            load("4", "U", "0.6", "3600 7800"), load("5", "P", "2.2", "5700"), load("6", "U", "0.3", "0 3600"),
        };
        int n = 0;
        for (const TBeamLoads& l : loads)
            comp.PutXLoadArray(++n, l);
        comp.PutNumberOfLoadsX(n, false);
        comp.PutNumberOfLoadsY(0, false);
    }

    bool calculate()
    {
        bool x = true, y = true, halted = false;
        MemberCalculation::CalculateMember(mct_Australia, true, true, true, false, true, true, false, 0, 0, x, y,
                                           halted, comp, nullptr, &timber, calc, data, path, "JOB", QString(),
                                           nullptr, nullptr, nullptr);
        return x;
    }
};

void BM_CalculateTwoSpanJoist(benchmark::State& state)
{
    Joist j;
    if (!j.calculate())
        state.SkipWithError("the joist did not calculate");
    const PointList* points = j.calc.GetXPNstartLoc_(0);
    state.counters["points"] = points ? static_cast<double>(points->size()) : 0.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(j.calculate());
}
BENCHMARK(BM_CalculateTwoSpanJoist)->Unit(benchmark::kMillisecond);

// A size search: the same joist in 60 sizes.
void BM_SizeSearch60(benchmark::State& state)
{
    Joist j;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            TTimberRecord t = j.comp.GetTimberRecord();
            t.Depth = 100 + 25 * (i % 9);
            t.Width = i < 30 ? 50 : 75;
            j.comp.PutTimberRecord(t);
            benchmark::DoNotOptimize(j.calculate());
        }
    }
}
BENCHMARK(BM_SizeSearch60)->Unit(benchmark::kMillisecond);

} // namespace
