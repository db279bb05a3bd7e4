#pragma once

#include "core/print/KXPainterCanvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class QIODevice;

// The member schedule as a JPEG picture without the picture in memory: a
// schedule of a few hundred marks at 300 dpi is some 400 MB of pixels. The
// schedule is drawn once on a ScheduleRecorder, which measures text as a
// canvas on the picture does and keeps every drawing call with the canvas
// state it was made in; the calls are then played again, in their order, on
// one horizontal band of the picture at a time, and each band goes to the
// JPEG encoder (ScheduleJpegEncoder) as soon as it is painted; a few threads
// paint and code strips of the picture at once, joined in their order. The
// pixels are those of the whole
// picture drawn at once: where a call other than an upright or level thin
// line or a thin rectangle (whose pixels do not depend on where the painting
// is clipped) crosses a band edge, the band is painted on a device tall
// enough to hold the whole call, and only its own rows are kept.
namespace DesignSchedulePicture {

class ScheduleRecorder final : public KXPainterCanvas {
public:
    // MeasureDevice: a small image at the picture's resolution.
    explicit ScheduleRecorder(QPaintDevice* MeasureDevice);

    void textOut(int x, int y, const QString& text) override;
    void rotatedTextOut(int x, int y, double degrees, const QString& text) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) override;
    void polygon(const QVector<QPoint>& points) override;
    void stretchDraw(const QRect& box, const QImage& picture) override;

    // A drawing made straight on the canvas's painter (the cross-section of
    // a row) within the rows Top..Bottom: Draw is called again with the
    // canvas of each band it reaches.
    void recordPainterDrawing(int Top, int Bottom, std::function<void(KXPainterCanvas&)> Draw);

    // The last row of each band of a picture Height rows high, about
    // Preferred rows each, ended between calls where that can be.
    std::vector<int> bandBottoms(int Height, int Preferred) const;
    // The rows (first, last) of the device the band Top..Bottom is painted
    // on: the band and every row a call it shows reaches, unless the call
    // is cut the same anywhere.
    std::pair<int, int> bandDevice(int Top, int Bottom, int Height) const;
    // Plays the calls reaching rows Top..Bottom on Canvas, whose painter
    // paints the band with row Top at its top.
    void paintBand(KXPainterCanvas& Canvas, int Top, int Bottom) const;
    int callCount() const { return int(m_ops.size()); }

private:
    enum class Kind { Text, RotatedText, Line, Rectangle, Ellipse, Arc, RoundRect, Polygon, Picture, PainterDrawing };
    struct State {
        QPen pen;
        Qt::BrushStyle brushStyle = Qt::SolidPattern;
        QColor brushColor;
        QFont font;
        QColor fontColor;
        bool xorMode = false;
    };
    struct Op {
        Kind kind = Kind::Text;
        int state = 0;      // index into m_states
        int v[8] = {};
        double degrees = 0;
        QString text;
        QVector<QPoint> points;
        QImage picture;
        std::function<void(KXPainterCanvas&)> draw;
        int top = 0;        // the rows the call may paint
        int bottom = 0;
        bool cuttable = false; // a band edge may cross it
        int textState = -1; // a painter drawing: the state of the last text before it
    };
    Op& add(Kind kind, int top, int bottom, bool cuttable);
    void lineLike(Op& op) const;

    std::vector<State> m_states;
    std::vector<Op> m_ops;
    int m_lastTextState = -1;
};

// The JPEG file of a picture Width x Height at Dpi and Quality, the same
// bytes QImageWriter writes of the whole picture (baseline, the standard
// tables, the resolution in dots per inch), its bands painted on demand
// with row Top at their top, by a few threads at once (a drawing made on
// the painter, which reads reference files, by one at a time). False when
// the device did not take it all, or (with Error saying so) when the memory
// of the bands cannot be had.
bool WriteJpegInBands(QIODevice& Device, int Width, int Height, int Dpi, int Quality,
                      const ScheduleRecorder& Recording, int BandRows, QString* Error);

} // namespace DesignSchedulePicture
