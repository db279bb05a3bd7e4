// A picture panel layout of 200 items (fields and captions, one a wrapped
// caption) over a 400 x 300 picture: loaded from its ".PCT" file, given
// values and rendered into a 600 x 600 image at 300 dpi, as the printed
// calculations do. Target: under 20 ms for load and render together.
#include "bench/BenchGuiApp.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPainterCanvas.h"
#include "dialogs/KXImageInput.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString writeLayout(const QTemporaryDir& dir)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    picture.save(dir.filePath(QStringLiteral("M1.BMP")), "BMP");
    KXImageInputLayout::Layout l;
    l.pictureFile = QStringLiteral("M1.BMP");
    l.baseWidth = 400;
    l.baseHeight = 300;
    for (int i = 0; i < 200; ++i) {
        KXImageInputLayout::ItemRecord r;
        r.alignPointX = 10 + (i % 10) * 38;
        r.alignPointY = 10 + (i / 10) * 14;
        r.width = 40;
        r.height = 18;
        r.baseFontHeight = -11;
        r.MaxValue = 100000;
        if (i % 4 == 0) {
            r.isCaption = true;
            r.caption = i == 0 ? QStringLiteral("Roof load width~ of the rafter over the wall") : QStringLiteral("Span");
        } else {
            r.varName = QStringLiteral("V%1").arg(i);
            r.units = QStringLiteral("mm");
        }
        l.items.append(r);
    }
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        KXImageInputLayout::writeLayout(writer, l);
    }
    const QString file = dir.filePath(QStringLiteral("M1.PCT"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return file;
}

void BM_LoadAndRender200Items(benchmark::State& state)
{
    ensureGuiApp<QApplication>();
    QTemporaryDir dir;
    const QString file = writeLayout(dir);
    QImage out(600, 600, QImage::Format_RGB32);
    out.setDotsPerMeterX(11811); // 300 dpi
    out.setDotsPerMeterY(11811);
    for (auto _ : state) {
        TKXImageInput panel;
        panel.resize(400, 300);
        panel.Load(file);
        for (int i = 1; i < 200; ++i)
            panel.setVarValue(QStringLiteral("V%1").arg(i), 1000 + i);
        out.fill(Qt::white);
        QPainter painter(&out);
        KXPainterCanvas canvas(&out, &painter);
        panel.PrintToOutPutcanvas(canvas, QRect(0, 0, 600, 600));
        painter.end();
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_LoadAndRender200Items)->Unit(benchmark::kMillisecond);

} // namespace
