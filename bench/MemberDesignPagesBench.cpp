// The member-design pages: one combination's page (the measuring pass and
// the real one) and a member of 15 combinations printed to PDF in the
// printing caller's order.

#include "bench/BenchGuiApp.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "engine/driver/tests/DriverMembers.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct PrintedMember {
    QTemporaryDir folder;
    std::unique_ptr<DriverMember> member;
    std::unique_ptr<TKelvraSystemData> settings;
    TSystemData system;
    CalcsPrinting printing;

    explicit PrintedMember(int combinations)
    {
        QStringList headings;
        for (int LC = 1; LC <= combinations; ++LC)
            headings << QStringLiteral("Case %1").arg(LC);
        member = std::make_unique<DriverMember>(
            "3000 3000", std::initializer_list<TBeamLoads>{beamLoad("A", "U", "2"), beamLoad("A", "P", "5", "1500")},
            300, 50, headings);
        // a load of its own in each later combination
        static const char* const cases[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
        int n = 2;
        for (int LC = 2; LC <= combinations; ++LC) {
            member->comp.PutXLoadArray(++n, beamLoad(cases[LC - 2], "P", "1", "4500"));
            member->comp.PutNumberOfLoadsX(n, false);
        }
        member->jobFolder = folder.path();
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        member->timber.Load(mct_Australia, shippedData(), QStringLiteral("Seasoned Hardwood"), QStringLiteral("F17"),
                            300, 50, 1, false);
        member->calculate(true, 0, 0, QString(), &system);
        printing.member = &member->comp;
        printing.calc = &member->calc;
        printing.settings = settings.get();
        printing.system = &system;
        printing.timber = &member->timber;
        printing.dataFolder = shippedData();
        printing.programFolder = folder.path() + u'/';
    }
};

void BM_OneCombinationPage(benchmark::State& state)
{
    ensureGuiApp();
    PrintedMember m(1);
    const QString file = m.folder.path() + QStringLiteral("/one.pdf");
    for (auto _ : state) {
        KXPdfDocument pdf(file);
        const CalcsPrintout out = m.printing.print(pdf, {1});
        benchmark::DoNotOptimize(out.results.size());
        pdf.close();
    }
}
BENCHMARK(BM_OneCombinationPage)->Unit(benchmark::kMillisecond);

void BM_FifteenCombinationsToPdf(benchmark::State& state)
{
    ensureGuiApp();
    PrintedMember m(15);
    const QList<int> combinations = m.printing.loadedCombinations();
    if (combinations.size() != 15) {
        state.SkipWithError("the member does not have 15 loaded combinations");
        return;
    }
    const QString file = m.folder.path() + QStringLiteral("/fifteen.pdf");
    for (auto _ : state) {
        KXPdfDocument pdf(file);
        const CalcsPrintout out = m.printing.print(pdf, combinations);
        benchmark::DoNotOptimize(out.results.size());
        pdf.close();
    }
}
BENCHMARK(BM_FifteenCombinationsToPdf)->Unit(benchmark::kMillisecond);

} // namespace
