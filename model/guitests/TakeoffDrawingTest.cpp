#include "model/takeoff/TakeOffBearingSketch.h"
#include "model/takeoff/TakeoffUtilitiesDraw.h"

#include "core/guitests/RecordingCanvas.h"
#include "core/print/KXPdfDocument.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// QPdfWriter needs an application object.
QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "model_gui_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

using Segment = std::pair<QPoint, QPoint>;

QList<Segment> segments(const RecordingCanvas& canvas)
{
    QList<Segment> out;
    for (const auto& line : canvas.lines)
        out.append({line.from, line.to});
    return out;
}

// The four sides and both diagonals of the box x1..x2, y1..y2 in drawing order.
QList<Segment> crossedBox(int x1, int y1, int x2, int y2)
{
    return {{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}},
            {{x1, y2}, {x1, y1}}, {{x1, y1}, {x2, y2}}, {{x2, y1}, {x1, y2}}};
}

} // namespace

TEST(TakeOffBearingSketch, DrawXSectionDrawsTheScaledBoxAndItsDiagonals)
{
    struct Case {
        const char* name;
        double offset, width;
        int ox, oy, dir;
        double top, depth, scale;
        QList<Segment> expected;
    };
    const Case cases[] = {
        // x1 = 100 + round(10 x 0.5), x2 = 100 + round(0.5 x 55), y from 50 + 0 to 50 + round(120)
        {"forward", 10, 45, 100, 50, 1, 0, 240, 0.5, crossedBox(105, 50, 128, 170)},
        // x2 = 100 + round(-27.5) = 72 (halves to even)
        {"backward", 10, 45, 100, 50, -1, 0, 240, 0.5, crossedBox(95, 50, 72, 170)},
        {"unknown size drawn 45 x 240", 0, 0, 0, 0, 1, 20, -5, 1.0, crossedBox(0, 20, 45, 260)},
        // a negative top offset draws above the origin
        {"above the origin", 0, 90, 10, 300, 1, -300, 300, 0.25, crossedBox(10, 225, 32, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        TakeOffBearingSketch::DrawXSection(canvas, c.offset, c.width, c.ox, c.oy, c.dir, c.top, c.depth, c.scale);
        EXPECT_EQ(segments(canvas), c.expected);
    }
}

TEST(TakeoffUtilitiesDraw, SetDrawColorSetsTheKindOnEachTarget)
{
    app();
    const QColor red(255, 0, 0);
    struct Case { int kind; bool brush, pen, font; };
    const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RecordingCanvas canvas;
        const QColor brush = canvas.brushColor();
        const QColor pen = canvas.pen().color();
        const QColor font = canvas.fontColor();
        TakeoffUtilities::SetDrawColor(0x0000FF, &canvas, nullptr, c.kind);
        EXPECT_EQ(canvas.brushColor(), c.brush ? red : brush);
        EXPECT_EQ(canvas.pen().color(), c.pen ? red : pen);
        EXPECT_EQ(canvas.fontColor(), c.font ? red : font);
    }

    QTemporaryDir dir;
    KXPdfDocument pdf(dir.filePath("colours.pdf"));
    TakeoffUtilities::SetDrawColor(0x0000FF, nullptr, &pdf, 0);   // no page yet: nothing to colour
    ASSERT_TRUE(pdf.newPage());
    TakeoffUtilities::SetDrawColor(0x00FF00, nullptr, &pdf, 0);
    TakeoffUtilities::SetDrawColor(0xFF0000, nullptr, &pdf, 2);
    EXPECT_EQ(pdf.canvas().brushColor(), QColor(0, 255, 0));
    EXPECT_EQ(pdf.canvas().pen().color(), QColor(0, 0, 255));
    TakeoffUtilities::SetDrawColor(0x000000, nullptr, nullptr, 1);   // no target at all
    EXPECT_TRUE(pdf.close());
}
