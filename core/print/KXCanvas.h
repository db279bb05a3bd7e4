#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QRect>
#include <QString>
#include <QVector>

// The surface the suite's printouts draw on: a screen or printer canvas, a
// PDF page or a DXF drawing. It keeps a canvas's pen, brush and font and
// its current position, and offers the few operations the drawing and text
// primitives need, in integer device coordinates with y growing downwards.
// The painter implementation lives beside it; the DXF drawing implements it
// in the drawing layer.
class KXCanvas {
public:
    enum class Target { Device, Pdf, Dxf };

    KXCanvas();
    virtual ~KXCanvas() = default;
    KXCanvas(const KXCanvas&) = delete;
    KXCanvas& operator=(const KXCanvas&) = delete;

    virtual Target target() const = 0;

    const QPen& pen() const { return m_pen; }
    void setPen(const QPen& pen) { m_pen = pen; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(Qt::BrushStyle style) { m_brushStyle = style; }
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor& color) { m_brushColor = color; }
    // The font as the caller named it ("Arial", "Symbol" ...); the device
    // draws with the face KXFontMap gives for that name.
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color) { m_fontColor = color; }
    // Lines and shapes combined with what is there by exclusive or, so that
    // drawing the same outline twice erases it (rubber bands, selections).
    bool xorMode() const { return m_xorMode; }
    void setXorMode(bool on) { m_xorMode = on; }

    // Vertical pixels per inch of the device.
    virtual int logicalDpiY() const = 0;
    // Size of `text` in the current font in device units; an invalid size
    // when the device cannot measure.
    virtual QSize textExtent(const QString& text) const = 0;
    // Font height in device units: the pixel size, or the point size at
    // the device's resolution.
    int fontPixelHeight() const;

    // Text with its top-left corner at (x, y), transparent background.
    virtual void textOut(int x, int y, const QString& text) = 0;
    // Text turned counter-clockwise by `degrees` about (x, y).
    virtual void rotatedTextOut(int x, int y, double degrees, const QString& text) = 0;

    QPoint penPos() const { return m_penPos; }
    virtual void moveTo(int x, int y) { m_penPos = QPoint(x, y); }
    virtual void lineTo(int x, int y) = 0;
    // The outline of the rectangle from (x1, y1) to (x2, y2), filled with
    // the brush unless it is clear.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // The arc of the ellipse in the rectangle (x1, y1)-(x2, y2), counter-
    // clockwise from the radial through (x3, y3) to the radial through (x4, y4).
    virtual void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // The rectangle from (x1, y1) to (x2, y2) with its corners rounded by
    // ellipses of cornerWidth by cornerHeight, filled as rectangle() is.
    // The base draws the outline from lines and arcs.
    virtual void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    // The polygon through the points, closed, outlined with the pen and
    // filled with the brush by the winding rule (a point inside any loop
    // is filled). The base draws the outline only.
    virtual void polygon(const QVector<QPoint>& points);
    // The picture stretched into the box; a device that takes no pictures
    // leaves it out.
    virtual void stretchDraw(const QRect& box, const QImage& picture);

protected:
    QPoint m_penPos;

private:
    QPen m_pen{Qt::black, 1};
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_brushColor = Qt::white;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    bool m_xorMode = false;
};
