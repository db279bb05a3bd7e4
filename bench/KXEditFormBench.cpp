// A page template of 200 items (lines, rectangles, texts, fields, tables):
// drawn onto an A4 screen image, and read back from its stored record.
#include "bench/BenchGuiApp.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/forms/KXEditFormBoxRules.h"
#include "drawing/forms/KXVar.h"
#include "drawing/kit/KXScene2d.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Adds 40 items of each of the five kinds in a grid of 10 columns and 20 rows. As 10 is a multiple
// of 5, every column holds one kind.
void fill(KXEditFormBoxRules& box)
{
    // The field items name this variable in their text, so it is set before they are created. It
    // is global and outlasts the box.
    KXVar::GlobalRootVar()->SetValue(QStringLiteral("Client.Name"), QStringLiteral("Smith"), true);
    for (int i = 0; i < 200; ++i) {
        // The integer division i / 10 picks the row: item 57 is in column 7, row 5, at x = 360, y
        // = 190.
        const double x = 10 + (i % 10) * 50, y = 10 + (i / 10) * 36;
        TKXEditFormItem* item = nullptr;
        switch (i % 5) {
        case 0: {
            auto* line = new TKXEditFormLine;
            line->InitNewObject({x, y});
            // Moving the end handle gives the line its length, 40 across and 20 down from its
            // start.
            line->DoMove({x + 40, y + 20}, 0, line->HandleEnd);
            item = line;
            break;
        }
        case 1: {
            auto* rect = new TKXEditFormRect;
            rect->SetRect(x, y, 40, 30);
            item = rect;
            break;
        }
        case 2: {
            auto* text = new TKXEditFormText;
            text->Text = QStringList{QStringLiteral("Text %1").arg(i)};
            text->UpdateTextNode();
            text->SetRect(x, y, 45, 30);
            item = text;
            break;
        }
        case 3: {
            auto* field = new TKXEditFormField;
            field->Text = QStringList{QStringLiteral("$(Client.Name)")};
            field->SetRect(x, y, 45, 30);
            field->UpdateTextNode();
            item = field;
            break;
        }
        default: {
            auto* table = new TKXEditFormTable;
            // The size comes first, because the widths and texts below address columns and cells
            // by index.
            table->SetTableSize(2, 2);
            table->SetColumnWidth(0, 20);
            table->SetColumnWidth(1, 20);
            table->SetText(0, 0, QStringLiteral("a"));
            table->SetText(1, 1, QStringLiteral("b"));
            table->DoMove({x, y}, 0, nullptr);
            item = table;
        }
        }
        // Done once the item has its final place and size, which the handles depend on.
        item->UpdateHandles();
        box.ActiveLayer()->AddChild(item);
    }
}

void BM_PaintTemplate200(benchmark::State& state)
{
    ensureGuiApp();
    KXEditFormBoxRules box;
    fill(box);
    const QSize size = box.controlSize();
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            // The inner block destroys the drawing context and visitor before the painter they
            // draw through is ended.
            TKXDC dc(&painter);
            // Items are stored in page coordinates, so the transform has to be in place before the
            // visitor runs.
            dc.MultiplyTransform(box.PageToScreenTransform());
            TKXSceneDrawVisitor visitor(dc);
            box.RootItem()->GetNode()->Accept(visitor);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintTemplate200)->Unit(benchmark::kMillisecond);

void BM_ReadTemplate200(benchmark::State& state)
{
    ensureGuiApp();
    KXEditFormBoxRules box;
    fill(box);
    QByteArray bytes;
    {
        // The writer is destroyed at the end of this block, before bytes is read.
        TKXWriter w(&bytes);
        box.Write(w);
    }
    for (auto _ : state) {
        // A new box for each pass means the items are read into an empty template rather than
        // added to the previous one.
        KXEditFormBoxRules back;
        TKXReader r(bytes);
        bool takeOff = false;
        if (!back.Read(r, takeOff, QString()))
            state.SkipWithError("template not read");
        benchmark::DoNotOptimize(back.ActiveLayer());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadTemplate200)->Unit(benchmark::kMillisecond);

} // namespace
