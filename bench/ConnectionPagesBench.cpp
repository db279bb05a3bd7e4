// The connection selector's picture pages: 400 bracket pictures (JPEGs of
// 240 pixels, each with its catalogue record) laid out on pages of a
// 1200 x 900 picture area and saved, and one saved page shown again.
#include "bench/BenchGuiApp.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/ConnectionPages.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int Pictures = 400;

// The folder with the shipped pictures copied to 400 names and a
// catalogue record for each (depth ranges that all fit a 240 joist).
struct PictureFolder {
    TestFolder folder;

    PictureFolder()
    {
        const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data/CONNECT/"));
        const QStringList sources = shipped.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        QDir().mkpath(folder.file(QStringLiteral("CONNECT")));
        QByteArray catalogue;
        for (int i = 0; i < Pictures; ++i) {
            const QString name = QStringLiteral("P%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            QFile::copy(shipped.filePath(sources.at(i % sources.size())), folder.file(QStringLiteral("CONNECT/") + name));
            ConnectionsDataClass::TConnectRec rec;
            rec.FileVersion = 1;
            rec.FName = name;
            rec.ConnectName = QStringLiteral("Hanger %1").arg(i);
            rec.BracketDepthMin = 220;
            rec.BracketDepthMax = 250;
            catalogue += ConnectionsDataClass::writeConnectRec(rec);
        }
        folder.write(ConnectionsDataClass::ConnectDataFile, catalogue);
    }
};

PictureFolder& pictures()
{
    static PictureFolder p;
    return p;
}

void BM_BuildPagesOf400Pictures(benchmark::State& state)
{
    ensureGuiApp();
    PictureFolder& p = pictures();
    ConnectionPages pages(p.folder.path(), QSize(1200, 900));
    pages.TimberDepth = 240;
    for (auto _ : state) {
        // the list and the pages from nothing, as Recreate Pages does
        pages.RecreatePages1Click();
        benchmark::DoNotOptimize(pages.PageCount);
    }
    state.counters["pages"] = pages.PageCount;
}
BENCHMARK(BM_BuildPagesOf400Pictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShowAPage(benchmark::State& state)
{
    ensureGuiApp();
    PictureFolder& p = pictures();
    ConnectionPages pages(p.folder.path(), QSize(1200, 900));
    pages.RecreatePages1Click();
    pages.CurrentPage = 3;
    for (auto _ : state) {
        pages.ShowPage();
        benchmark::DoNotOptimize(pages.Image1().constBits());
    }
}
BENCHMARK(BM_ShowAPage)->Unit(benchmark::kMillisecond);

} // namespace
