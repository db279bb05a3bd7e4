#include "drawing/dxf/TDXF.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"
#include "drawing/tests/HostileDxf.h"
#include "testsupport/MutationFuzzer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A drawing of every kind of entity, written by the suite itself.
QByteArray canvasDrawing(const QString& file)
{
    TDXFCanvas canvas(2000, 2000);
    canvas.BeginBlock("SCHEDULE");
    PrintLocRec loc;
    loc.TopX = 100;
    loc.TopY = 100;
    NewKelvraGraf::GotoTxy(canvas, loc, "Span = 4.5 m", "|=");
    NewKelvraGraf::DrawRect(canvas, {100, 300}, {400, 500}, Qt::black, 1, Qt::SolidLine);
    NewKelvraGraf::DrawEllipse(canvas, {500, 300}, {560, 360}, Qt::black, 1, Qt::SolidLine);
    canvas.EndBlock();
    canvas.MoveTo(0, 0);
    canvas.LineTo(1000, 0);
    canvas.RoundRect(0, 0, 300, 200, 40, 20);
    canvas.DXF().save(file);
    return readAll(file);
}

} // namespace

// Damaged and hostile drawings open or are refused with a message; a
// refused one leaves the drawing that was there.
TEST(DXFFuzz, MutatedDrawingsOpenOrAreRefused)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString good = dir.filePath("good.dxf");
    const QList<QByteArray> seeds = {canvasDrawing(good), HostileDxf::nestedInserts(6, 2),
                                     HostileDxf::nestedInserts(TDXF::MaxBlockNesting, 1),
                                     HostileDxf::hugeArcAngle()};
    MutationFuzzer fuzzer(seeds);
    const QString file = dir.filePath("fuzz.dxf");
    const int runs = MutationFuzzer::iterations(300);
    int refused = 0;
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        writeAll(file, input);
        TDXF dxf;
        ASSERT_TRUE(dxf.load(good));
        const int before = dxf.numberOfEntities();
        const bool loaded = dxf.load(file);
        if (!loaded) {
            ++refused;
            ASSERT_FALSE(dxf.lastError().isEmpty()) << "input " << i;
            ASSERT_EQ(dxf.numberOfEntities(), before) << "input " << i;
            continue;
        }
        const qint64 expanded = dxf.expandedEntityCount();
        ASSERT_LE(expanded, TDXF::MaxExpandedEntities) << "input " << i;
        qint64 seen = 0;
        const qint64 visited =
            dxf.entityBlock->forEachPlaced([&](const TDXFObj&, const DXFTransform&) { return ++seen < 10000; });
        ASSERT_LE(visited, expanded) << "input " << i;
        dxf.calcExtents();
        const int saved = dxf.save(dir.filePath("out.dxf"));
        ASSERT_TRUE(saved == 0 || saved == -1) << "input " << i;
        TDXF host;
        host.loadBlock(file, false);
    }
    // the mutations reach both outcomes
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, runs);
}
