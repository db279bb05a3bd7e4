#pragma once

#include "core/print/KXCanvas.h"

#include <QFontMetrics>
#include <QHash>

#include <map>
#include <memory>
#include <optional>

class QPaintDevice;
class QPainter;

// A paint engine (the PDF writer's) begins each page with a pen of its own
// that the painter does not know of, so the painter would take a first pen
// equal to its own as set and never send it: the painter's pen is sent
// again at the start of every page.
void sendPenAgain(QPainter& painter);

// A canvas over a QPainter: screen, image, printer or PDF page. Without a
// painter it can still measure text on its device (as an information
// context does) but draws nothing.
class KXPainterCanvas : public KXCanvas {
public:
    explicit KXPainterCanvas(QPaintDevice* device = nullptr, QPainter* painter = nullptr,
                             Target target = Target::Device);

    Target target() const override { return m_target; }
    void setTarget(Target target) { m_target = target; }
    QPaintDevice* device() const { return m_device; }
    void setDevice(QPaintDevice* device);
    QPainter* painter() const { return m_painter; }
    void setPainter(QPainter* painter) { m_painter = painter; }

    int logicalDpiY() const override;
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

protected:
    // Runs before every drawing operation; the printer's canvas refuses
    // there when no document is open.
    virtual void beforeDrawing() {}

private:
    QFont deviceFont() const;
    QString deviceText(const QString& text) const;
    const QFontMetrics* metrics() const;
    bool prepare(bool forText);

    QPaintDevice* m_device = nullptr;
    QPainter* m_painter = nullptr;
    Target m_target = Target::Device;
    // measuring the same font again and again is the common case
    mutable std::optional<QFontMetrics> m_metrics;
    mutable QFont m_metricsFont;
    mutable QPaintDevice* m_metricsDevice = nullptr;
    // The widths measured so far, per font and resolution: a printout
    // measures the same labels and numbers in the same few fonts
    // thousands of times, and shaping a text again gives the same width.
    // (shared, not pointed into: a copy of the canvas keeps its own way to them)
    mutable std::map<QString, std::shared_ptr<QHash<QString, int>>> m_widthTables;
    mutable std::shared_ptr<QHash<QString, int>> m_widths;
};
