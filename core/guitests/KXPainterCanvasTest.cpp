#include "core/print/KXPainterCanvas.h"

#include "core/guitests/GuiTestApp.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// Texts written on a picture at and beyond its edges, in several fonts,
// give the very pixels the painter gives for the same texts: those left
// out lie wholly off the picture.
TEST(KXPainterCanvasText, TextsAtAndBeyondTheEdgesDrawTheSamePixels)
{
    ensureGuiApp();
    const QStringList texts = {"Bearer B12 190x45 MGP10", "Wj\u00c5\u00c9gy|", "WWWWWWWWWWWWWWWWWWWW", "\u00b2 \u2080 ,;"};
    struct Font { const char* family; int points; bool italic; };
    const Font fonts[] = {{"Arial", 8, false}, {"Arial", 24, true}, {"Times New Roman", 40, false},
                          {"Courier New", 6, false}};
    for (const Font& f : fonts) {
        SCOPED_TRACE(f.family);
        QImage viaCanvas(300, 200, QImage::Format_RGB32);
        QImage direct(300, 200, QImage::Format_RGB32);
        viaCanvas.fill(Qt::white);
        direct.fill(Qt::white);
        QFont font(f.family, f.points);
        font.setItalic(f.italic);
        int drawn = 0;
        {
            QPainter cp(&viaCanvas);
            KXPainterCanvas canvas(&viaCanvas, &cp);
            canvas.setFont(font);
            QPainter dp(&direct);
            dp.setFont(font);
            dp.setPen(canvas.fontColor());
            const QFontMetrics fm(font, &direct);
            for (int y = -400; y <= 600; y += 13)
                for (int x = -900; x <= 700; x += 37) {
                    const QString& text = texts.at((x + y + 10000) % texts.size());
                    canvas.textOut(x, y, text);
                    dp.drawText(QPoint(x, y + fm.ascent()), text);
                    ++drawn;
                }
        }
        EXPECT_GT(drawn, 3000);
        EXPECT_EQ(viaCanvas, direct);
    }
}
