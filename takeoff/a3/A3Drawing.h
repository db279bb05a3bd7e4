#pragma once

#include "core/print/KXCanvas.h"
#include "core/print/KXPainterCanvas.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

// A graphic of a Site Issue Plan is drawn once into an A3DrawingCanvas, in
// sheet units at the printer's resolution, and kept as the bytes of its
// display list. ReplayA3Drawing draws the list again, stretched into any
// rectangle of any canvas (screen, printer, PDF page) as lines, shapes and
// text, so a PDF keeps its texts searchable and stays small.
class A3DrawingCanvas final : public KXCanvas {
public:
    // Measures text as a device of `dpi` dots per inch does.
    explicit A3DrawingCanvas(int dpi);

    Target target() const override { return Target::Device; }
    int logicalDpiY() const override { return m_dpi; }
    QSize textExtent(const QString& text) const override;
    void textOut(int x, int y, const QString& text) override;
    void rotatedTextOut(int x, int y, double degrees, const QString& text) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) override;
    void polygon(const QVector<QPoint>& points) override;
    void stretchDraw(const QRect& box, const QImage& picture) override;
    // A vector picture (SVG) stretched into the box.
    void drawSvg(const QRect& box, const QByteArray& svg);

    // The display list with its size (width x height in sheet units) and
    // resolution.
    QByteArray data(QSize size) const;
    int count() const { return int(m_ops.size()); }
    // The box that holds everything drawn so far (texts by their extent);
    // empty when nothing was drawn.
    QRect bounds() const;

    enum Kind : quint8 { Text, Line, Rectangle, Ellipse, Arc, RoundRect, Polygon, Picture, Svg };
    struct Op {
        Kind kind;
        QVector<QPoint> points;
        QString text;
        double angle = 0;
        QFont font;
        QColor fontColor;
        QPen pen;
        Qt::BrushStyle brushStyle = Qt::NoBrush;
        QColor brushColor;
        QImage image;
    };

private:
    void add(Op op);
    int m_dpi;
    QImage m_measureImage;
    mutable KXPainterCanvas m_measure;
    QList<Op> m_ops;
};

// The size a display list was recorded at; empty for no list.
QSize A3DrawingSize(const QByteArray& data);
// Draws the display list stretched into `box` of `target`. Nothing for an
// empty or damaged list.
void ReplayA3Drawing(const QByteArray& data, KXCanvas& target, const QRect& box);
// The list turned a quarter turn anticlockwise: a point (x, y) of the
// width x height drawing goes to (y, width - x) of the height x width one.
QByteArray A3TurnDrawing(const QByteArray& data);

// A Windows metafile read as vectors: its SVG form (through libwmf's
// wmf2svg) and its size in dots at `dpi` from the placeable header. Empty
// when the file is no placeable metafile or cannot be converted.
struct A3Metafile {
    QByteArray Svg;
    QSize Size;
};
A3Metafile LoadA3Metafile(const QString& path, int dpi);
// The SVG picture stretched into `box`: as vectors on a painter's canvas,
// as an image of the box's size on any other.
void DrawA3Svg(KXCanvas& target, const QRect& box, const QByteArray& svg);
