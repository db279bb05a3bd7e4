#include "core/print/KXPdfDocument.h"
#include "drawing/kit/KXPdfDc.h"

#include "bench/BenchGuiApp.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 2,000-character line of words broken into a column of a page.
void FindLineBreakOnALongLine(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    KXPdfDocument doc(dir.filePath(QStringLiteral("bench.pdf")), 72);
    doc.newPage();
    TKXPdfDc dc(doc);
    TKXFont font(QStringLiteral("Liberation Sans"), 10);
    QString line;
    for (int i = 0; line.size() < 2000; ++i)
        line += QStringLiteral("rafter%1 ").arg(i % 97);
    line.truncate(2000);
    const double width = static_cast<double>(state.range(0));
    for (auto _ : state) {
        double visible = 0;
        benchmark::DoNotOptimize(dc.FindLineBreak(line, width, font, visible));
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(FindLineBreakOnALongLine)->Arg(300)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
