#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"

#include "bench/BenchGuiApp.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One calculation page: 60 lines of aligned text and a ruled table.
void drawPage(KXCanvas& canvas, int page)
{
    using namespace NewKelvraGraf;
    PrintLocRec loc;
    loc.TopX = 150;
    loc.TopY = 150;
    GotoTxy(canvas, loc, QStringLiteral("Member calculation, page %1").arg(page));
    for (int i = 0; i < 60; ++i) {
        GotoTxy(canvas, loc, QStringLiteral("Load case %1 = %2 kN/m").arg(i + 1).arg(0.25 * i, 0, 'f', 2),
                i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
        if (i % 5 == 4)
            DrawLine(canvas, {150, loc.TopY + 4}, {2300, loc.TopY + 4}, Qt::black, 1, Qt::SolidLine);
    }
    DrawRect(canvas, {100, 100}, {2380, 3400}, Qt::black, 2, Qt::SolidLine);
}

} // namespace

// 100 pages of text and lines written to one PDF file.
static void BM_HundredPagePdf(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    for (auto _ : state) {
        KXPdfDocument pdf(dir.filePath("calculation.pdf"));
        KXFont font;
        font.setSize(9);
        for (int page = 1; page <= 100; ++page)
            drawPage(NewKelvraGraf::SetPDFNewPage(pdf, false, font), page);
        benchmark::DoNotOptimize(pdf.close());
    }
}
BENCHMARK(BM_HundredPagePdf)->Unit(benchmark::kMillisecond);

// The same pages through the printer object with a PDF file as target.
static void BM_HundredPagePrinterPdf(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    TKELVRAPrinter printer;
    printer.SetPDFFileName(dir.filePath("printed.pdf"));
    for (auto _ : state) {
        printer.BeginDoc();
        for (int page = 1; page <= 100; ++page) {
            if (page > 1)
                printer.NewPage();
            drawPage(printer.GetCanvas(), page);
        }
        printer.EndDoc();
    }
}
BENCHMARK(BM_HundredPagePrinterPdf)->Unit(benchmark::kMillisecond);
