// The tie-down program: the search for the connections that hold a force
// in a catalogue of 500, and 200 marks of a job measured and printed to a
// PDF file through the printer object.
#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "programs/tiedown/TieDownConnectionClass.h"
#include "programs/tiedown/TieDownOutPut.h"
#include "programs/tiedown/TiedownDataClass.h"
#include "testsupport/TestFolder.h"

#include <QImage>
#include <QPagedPaintDevice>

#include <benchmark/benchmark.h>

using namespace TiedownConstants;

namespace {

// Answers every printer query with an empty result, so the run does not depend on the printers
// installed on the machine.
class NoQueues final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// 500 connections at one location, four fixing rows each.
TTieDowns bigCatalogue()
{
    TTieDowns t;
    const TTiedownLocations l = Raft_to_wall;
    // The count is set before any connection is filled in, and below likewise the number of fixing
    // rows before the rows.
    t.PutNumberTieDowns(l, 500);
    for (int p = 0; p < 500; ++p) {
        t.PutCode(l, p, QStringLiteral("R%1").arg(p));
        t.PutTieDownName(l, p, QStringLiteral("Connection %1").arg(p));
        t.PutNumberOfConnections(l, p, 4);
        for (int r = 0; r < 4; ++r) {
            t.PutFixingDetails(l, p, QStringLiteral("%1/2.8 nails").arg(4 + 2 * r), r);
            // Capacity rises with the row, falls with the joint group and repeats every 17
            // connections. For p = 3, r = 2, j = 1 it is 1 + 1.5 + 2 - 0.25 = 4.25.
            for (int j = 0; j < JointGroupCount; ++j)
                t.PutTieDownCapacity(l, p, 1.0 + (p % 17) * 0.5 + r - j * 0.25, TJointGroup(j), r);
        }
    }
    return t;
}

void BM_FindSuitableTieDownsOf500(benchmark::State& state)
{
    const TTieDowns catalogue = bigCatalogue();
    for (auto _ : state) {
        // The force of 4.2 lies within the spread of capacities: connection 0 reaches at most 4.0,
        // in its last row, while connection 16 goes up to 12.0 less the share of the joint group.
        QStringList found = TieDownConnectionClass::FindSuitableTieDowns(catalogue, Raft_to_wall, J4, 4.2, true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindSuitableTieDownsOf500)->Unit(benchmark::kMillisecond);

void BM_PrintAll200MarksToPdf(benchmark::State& state)
{
    ensureGuiApp();
    TestFolder dir;
    const QString job = QStringLiteral("BENCH");
    TTieDowns catalogue = bigCatalogue();
    catalogue.WriteFile(dir.file(TieDownsFileName));
    TTieDowndata data;
    for (int i = 0; i < 200; ++i) {
        // One object serves for all 200 marks. Init comes first in each pass and Save last, so the
        // values put in between belong to the mark being saved.
        data.Init(false, nullptr, QString(), nullptr);
        data.PutDefaultWindSpeed(50.0);
        data.PutMark(QStringLiteral("M%1").arg(i));
        data.PutDescription(QStringLiteral("Rafters to walls, run %1").arg(i));
        data.PutTieDownLoc(Raft_to_wall);
        data.PutWindLoadWidth(3000);
        data.PutFixingSpacing(900);
        data.PutRoofDL(40.0);
        data.PutTieDownForce(2.5);
        // The force and this flag are put in directly, with no call to calculate them, so the
        // setup stays short.
        data.PutCalculatedOk(true);
        data.PutSelectedTieDownLocation(Raft_to_wall);
        // Takes every second code, R0 to R398, all of them present in the catalogue of 500. The
        // fixing text below is that of row 1 there: 4 + 2 * 1 = 6 nails.
        data.PutSelectedTieDownCode(QStringLiteral("R%1").arg(i * 2));
        data.PutSelectedFixingDetails(QStringLiteral("6/2.8 nails"));
        data.Save(dir.path(), job, dir.path(), nullptr, nullptr);
    }
    TLumoraSystemData system(dir.path(), nullptr);
    system.PutLastFileName(dir.path(), job);
    TLumoraClientdata client;
    TTieDowndata d;
    d.LoadAllMArks(dir.path(), job, dir.path(), &system, &client, false);
    for (auto _ : state) {
        // Unit state kept outside the printer object is reset here, so each pass starts alike.
        NewKelvraGraf::ResetUnitState();
        TKELVRAPrinter printer(std::make_unique<NoQueues>());
        // The file name is given before BeginDoc opens the document. Each pass writes to the same
        // file.
        printer.SetPDFFileName(dir.file(QStringLiteral("all.pdf")));
        printer.BeginDoc();
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        printer.GetCanvas().setFont(font);
        QImage dummy(1, 1, QImage::Format_RGB32);
        // 11811 dots per metre is 300 dpi (300 / 0.0254). The image is one pixel in size because
        // it serves for measuring text, not for holding a drawing.
        dummy.setDotsPerMeterX(11811);
        dummy.setDotsPerMeterY(11811);
        KXPainterCanvas measuring(&dummy);
        measuring.setFont(font);
        PrintLocRec area;
        TieDownOutPut::PrintAllTieDownMarks(printer.GetCanvas(), measuring, nullptr, area, &printer, 0, &system,
                                            &client, dir.path(), d);
        // The page number is read while the document is still open.
        state.counters["pages"] = printer.PageNumber();
        printer.EndDoc();
    }
}
// Two passes are fixed here; otherwise the library would choose the number from the time a pass
// takes.
BENCHMARK(BM_PrintAll200MarksToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
