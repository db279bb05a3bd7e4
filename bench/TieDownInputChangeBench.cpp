// One input change of the tie-down window: the spin edit stores its value,
// the force is calculated again, the catalogue is searched for the
// connections that resist it and the browser shows the first of them; with a
// catalogue of 500 connections (45 or 46 per location, three fixing rows each).
#include "BenchGuiApp.h"

#include "programs/tiedown/TiedownMain.h"

#include "core/print/TKELVRAPrinter.h"

#include <QApplication>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace TiedownConstants;

namespace {

// Offers no printers, so the window can be built alike on any machine.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

void writeCatalogue(const QString& Folder, int Count)
{
    TTieDowns t;
    for (int n = 0; n < Count; ++n) {
        // Connections are dealt out to the locations in turn, which keeps their numbers within one
        // of each other.
        const TTiedownLocations l = ToTiedownLocation(n % TiedownLocationCount);
        // The present count is the index of the new slot, and the count is raised before the slot
        // is filled.
        const int p = t.GetNumberTieDowns(l);
        t.PutNumberTieDowns(l, p + 1);
        t.PutCode(l, p, QStringLiteral("TD%1").arg(n));
        t.PutTieDownName(l, p, QStringLiteral("Connection %1").arg(n));
        t.PutPicture(l, p, QStringLiteral("TD%1.png").arg(n));
        t.PutNumberOfConnections(l, p, 3);
        for (int r = 0; r < 3; ++r) {
            t.PutFixingDetails(l, p, QStringLiteral("Fixing %1").arg(r), r);
            // All joint groups get the same capacity. For n = 45 and r = 2 it is 0.5 + 5 * 0.4 + 2
            // = 4.5.
            for (int j = 0; j < JointGroupCount; ++j)
                t.PutTieDownCapacity(l, p, 0.5 + (n % 40) * 0.4 + r, ToJointGroup(j), r);
        }
    }
    // The one call that is given the folder, so it is what puts the catalogue on disk; t is not
    // used after it.
    t.Free(Folder, true);
}

void BM_TieDownInputChange(benchmark::State& State)
{
    ensureGuiApp<QApplication>();
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // The catalogue has to be in the folder before the window is built on it.
    writeCatalogue(folder, 500);
    // Declared before the window, so it is destroyed after the window that was given its address.
    TKELVRAPrinter printer(std::make_unique<NoPrinters>());
    TiedownMain::TMainForm window(folder, &printer);
    TTieDowndata& d = window.tieDownData();
    d.PutDefaultWindSpeed(50);
    d.Init(false, &window.clientData(), folder, &window.systemData());
    d.PutTieDownLoc(Raft_to_wall);
    d.PutRoofDL(40);
    d.PutIsSheetRoof(true);
    d.PutWindLoadWidth(1800);
    d.PutFixingSpacing(900);
    // The values above went straight into the data, so the window is brought up to date with them
    // before the loop.
    window.ShowCurrentMark();
    auto* ulw = window.findChild<QSpinBox*>(QStringLiteral("ULWEdit"));
    // Timing a mark without a result or a short catalogue would mean little; 45 is the smallest
    // share of a location.
    if (!d.GetCalculatedOk() || window.catalogue().GetNumberTieDowns(Raft_to_wall) < 45) {
        State.SkipWithError("the mark or the catalogue is not as set up");
        return;
    }
    int width = 1800;
    for (auto _ : State) {
        // QSpinBox signals only a real change, so the width alternates. It starts at the 1800 set
        // above, which makes 3000 the first new value.
        width = width == 1800 ? 3000 : 1800;
        ulw->setValue(width);
        benchmark::DoNotOptimize(window.browser().suitable().size());
    }
    State.counters["suitable"] = double(window.browser().suitable().size());
}
BENCHMARK(BM_TieDownInputChange)->Unit(benchmark::kMillisecond);

} // namespace
