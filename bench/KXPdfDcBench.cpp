#include "core/print/KXPdfDocument.h"
#include "drawing/kit/KXPdfDc.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ensureApp()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "KXPdfDcBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A 2,000-character line of words broken into a column of a page.
void FindLineBreakOnALongLine(benchmark::State& state)
{
    ensureApp();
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
