/*
 * Records drawing calls as a list of operations, stores them as bytes and plays them back scaled
 * into a box on another canvas. Each call passes through add(), which attaches the current font,
 * pen and brush, and data() writes the list behind a header with size and resolution.
 * ReplayA3Drawing and A3TurnDrawing read that stream again, the second to write a copy turned by a
 * quarter. Writer and readers share one field order and one stream version, so a change to either
 * has to be made in all of them. Metafiles take a separate way: an external converter makes SVG of
 * them, and DrawA3Svg draws SVG on a canvas.
 */
#include "takeoff/a3/A3Drawing.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

constexpr quint32 Magic = 0x41334431; // "A3D1"

// Vectors onto a painter's canvas (printer, PDF page, screen); any other
// canvas gets the picture as an image of the box's size.
} // namespace

// An SVG that does not parse, or a box without area, draws nothing and reports nothing.
void DrawA3Svg(KXCanvas& target, const QRect& box, const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || box.width() <= 0 || box.height() <= 0)
        return;
    if (auto* painterCanvas = dynamic_cast<KXPainterCanvas*>(&target); painterCanvas && painterCanvas->painter()) {
        renderer.render(painterCanvas->painter(), QRectF(box));
        return;
    }
    // Each side is capped on its own to limit memory. A box of 8000 by 3000 is rendered at 4000 by
    // 3000, and stretchDraw then pulls it back to the box's proportions.
    const QSize size(std::min(box.width(), 4000), std::min(box.height(), 4000));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter p(&image);
        renderer.render(&p);
    }
    target.stretchDraw(box, image);
}

// Returns an empty value on every failure, so a filled one always holds an SVG that parses and a
// size in pixels at the given dpi. The call blocks while the converter runs.
A3Metafile LoadA3Metafile(const QString& path, int dpi)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The picture's size is worked out from the box and the units per inch in these 22 bytes, so a
    // file that is shorter or lacks the leading key is turned away.
    const QByteArray head = file.read(22);
    if (head.size() < 22 || qFromLittleEndian<quint32>(head.constData()) != 0x9AC6CDD7u)
        return {};
    const qint16 left = qFromLittleEndian<qint16>(head.constData() + 6);
    const qint16 top = qFromLittleEndian<qint16>(head.constData() + 8);
    const qint16 right = qFromLittleEndian<qint16>(head.constData() + 10);
    const qint16 bottom = qFromLittleEndian<qint16>(head.constData() + 12);
    const quint16 inch = qFromLittleEndian<quint16>(head.constData() + 14);
    if (inch == 0 || right == left || bottom == top)
        return {};
    // A box 2880 units wide with 1440 units per inch is 2 inches, or 600 pixels at 300 dpi. The
    // absolute value accepts boxes whose edges are stored in reverse.
    const double w = std::abs(double(right) - left) / inch * dpi;
    const double h = std::abs(double(bottom) - top) / inch * dpi;
    if (w < 1 || h < 1 || w > 100000 || h > 100000)
        return {};
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
    // The folder and the SVG in it are removed when this object goes out of scope, on every way
    // out, so the result has to be read into memory before returning.
    QTemporaryDir dir;
    if (converter.isEmpty() || !dir.isValid())
        return {};
    const QString svgFile = dir.filePath(QStringLiteral("picture.svg"));
    QProcess process;
    process.start(converter, {QStringLiteral("-o"), svgFile, path});
    // False after ten seconds, but also when the converter could not be started. After the kill a
    // short wait lets the process end before its QProcess is destroyed.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QFile svg(svgFile);
    if (!svg.open(QIODevice::ReadOnly) || svg.size() > 64 * 1024 * 1024)
        return {};
    A3Metafile m{svg.readAll(), QSize(int(std::lround(w)), int(std::lround(h)))};
    if (!QSvgRenderer(m.Svg).isValid())
        return {};
    return m;
}

// A resolution of zero or less falls back to 300. The one-pixel image is never drawn for output;
// it only gives text measurement the right resolution, here 300 / 0.0254, rounded to 11811 dots
// per metre.
A3DrawingCanvas::A3DrawingCanvas(int dpi) : m_dpi(dpi > 0 ? dpi : 300), m_measureImage(1, 1, QImage::Format_RGB32)
{
    const int dpm = int(std::lround(m_dpi / 0.0254));
    m_measureImage.setDotsPerMeterX(dpm);
    m_measureImage.setDotsPerMeterY(dpm);
    m_measure.setDevice(&m_measureImage);
}

// The font is set on every call because bounds() uses the same measuring canvas and leaves the
// font of a recorded text in it.
QSize A3DrawingCanvas::textExtent(const QString& text) const
{
    m_measure.setFont(font());
    return m_measure.textExtent(text);
}

// Overwrites the style fields with the canvas's present state, which is why callers pass empty
// placeholders for them. Every operation is thereby complete in itself, and later changes of pen
// or font do not reach it.
void A3DrawingCanvas::add(Op op)
{
    op.font = font();
    op.fontColor = fontColor();
    op.pen = pen();
    op.brushStyle = brushStyle();
    op.brushColor = brushColor();
    m_ops.append(std::move(op));
}

void A3DrawingCanvas::textOut(int x, int y, const QString& text)
{
    rotatedTextOut(x, y, 0.0, text);
}

void A3DrawingCanvas::rotatedTextOut(int x, int y, double degrees, const QString& text)
{
    // Plain text is recorded with angle 0.0, and replay turns exactly that value back into a
    // textOut call.
    Op op{Text, {QPoint(x, y)}, text, degrees, {}, {}, {}, Qt::NoBrush, {}, {}};
    add(std::move(op));
}

void A3DrawingCanvas::lineTo(int x, int y)
{
    // The start point is stored with the line, so it can be replayed without the moves before it.
    // The pen position may only advance after that.
    add(Op{Line, {m_penPos, QPoint(x, y)}, {}, 0, {}, {}, {}, Qt::NoBrush, {}, {}});
    m_penPos = QPoint(x, y);
}

void A3DrawingCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    add(Op{Rectangle, {QPoint(x1, y1), QPoint(x2, y2)}, {}, 0, {}, {}, {}, Qt::NoBrush, {}, {}});
}

void A3DrawingCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    add(Op{Ellipse, {QPoint(x1, y1), QPoint(x2, y2)}, {}, 0, {}, {}, {}, Qt::NoBrush, {}, {}});
}

void A3DrawingCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    add(Op{Arc, {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)}, {}, 0, {}, {}, {}, Qt::NoBrush, {}, {}});
}

void A3DrawingCanvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    add(Op{RoundRect, {QPoint(x1, y1), QPoint(x2, y2), QPoint(cornerWidth, cornerHeight)}, {}, 0, {}, {}, {},
           Qt::NoBrush, {}, {}});
}

void A3DrawingCanvas::polygon(const QVector<QPoint>& points)
{
    add(Op{Polygon, points, {}, 0, {}, {}, {}, Qt::NoBrush, {}, {}});
}

void A3DrawingCanvas::stretchDraw(const QRect& box, const QImage& picture)
{
    // QRect's bottomRight lies one pixel inside the edge, so one is added to store the true edge,
    // which scales correctly. A box of 100 by 50 at the origin is stored as (0, 0) and (100, 50);
    // at half size replay gets (50, 25), takes one off again and has a box of 50 by 25.
    add(Op{Picture, {box.topLeft(), box.bottomRight() + QPoint(1, 1)}, {}, 0, {}, {}, {}, Qt::NoBrush, {}, picture});
}

void A3DrawingCanvas::drawSvg(const QRect& box, const QByteArray& svg)
{
    // The SVG source travels in the text field; replay converts it back to UTF-8.
    add(Op{Svg, {box.topLeft(), box.bottomRight() + QPoint(1, 1)}, QString::fromUtf8(svg), 0, {}, {}, {}, Qt::NoBrush,
           {}, {}});
}

QRect A3DrawingCanvas::bounds() const
{
    QRect box;
    for (const Op& op : m_ops) {
        if (op.kind == Text && !op.points.isEmpty()) {
            m_measure.setFont(op.font);
            QSize extent = m_measure.textExtent(op.text);
            if (!extent.isValid())
                extent = QSize(0, 0);
            // Text without a measurable extent still counts as one pixel, since uniting with a
            // null rectangle would lose its position.
            box |= QRect(op.points[0], extent.isEmpty() ? QSize(1, 1) : extent);
            continue;
        }
        // The third point of a round rectangle is its corner size, not a position, and would
        // distort the box.
        const int n = op.kind == RoundRect ? 2 : int(op.points.size());
        for (int i = 0; i < n; ++i)
            box |= QRect(op.points[i], QSize(1, 1));
    }
    return box;
}

// The size is stored as given and not derived from the operations; replay scales against it.
QByteArray A3DrawingCanvas::data(QSize size) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fonts, pens and images are encoded according to this version, so the readers have to set the
    // same one.
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << size << qint32(m_dpi) << qint32(m_ops.size());
    for (const Op& op : m_ops)
        out << quint8(op.kind) << op.points << op.text << op.angle << op.font << op.fontColor << op.pen
            << qint32(op.brushStyle) << op.brushColor << op.image;
    return bytes;
}

// Reads just the header. Foreign or truncated data gives an invalid QSize.
QSize A3DrawingSize(const QByteArray& data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QSize size;
    in >> magic >> size;
    return magic == Magic && in.status() == QDataStream::Ok ? size : QSize();
}

void ReplayA3Drawing(const QByteArray& data, KXCanvas& target, const QRect& box)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QSize size;
    qint32 dpi = 0;
    qint32 n = 0;
    in >> magic >> size >> dpi >> n;
    // Width and height are divisors below. Leaving here happens before the target's state has been
    // touched.
    if (magic != Magic || in.status() != QDataStream::Ok || size.width() <= 0 || size.height() <= 0 || dpi <= 0 || n < 0)
        return;
    const double sx = double(box.width()) / size.width();
    const double sy = double(box.height()) / size.height();
    auto map = [&](QPoint p) {
        return QPoint(box.left() + int(std::lround(p.x() * sx)), box.top() + int(std::lround(p.y() * sy)));
    };
    const QPen keptPen = target.pen();
    const QFont keptFont = target.font();
    const QColor keptFontColor = target.fontColor();
    const Qt::BrushStyle keptBrushStyle = target.brushStyle();
    const QColor keptBrushColor = target.brushColor();
    // At least 1, because font sizes are divided by it.
    const int targetDpi = std::max(1, target.logicalDpiY());
    for (qint32 i = 0; i < n; ++i) {
        quint8 kind = 0;
        QVector<QPoint> pts;
        QString text;
        double angle = 0;
        QFont font;
        QColor fontColor, brushColor;
        QPen pen;
        qint32 brushStyle = 0;
        QImage image;
        in >> kind >> pts >> text >> angle >> font >> fontColor >> pen >> brushStyle >> brushColor >> image;
        // A damaged record ends the replay, but what was drawn stays and the target's settings are
        // still restored below.
        if (in.status() != QDataStream::Ok)
            break;
        for (QPoint& p : pts)
            p = map(p);
        // Point sizes depend on the device's resolution, so they are converted. A 10 point font
        // recorded at 300 dpi, drawn at half height on a 96 dpi target, becomes 10 * 300 * 0.5 /
        // 96 = 15.6 points.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(std::max(0.5, font.pointSizeF() * dpi * sy / targetDpi));
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * sy))));
        // Widths 0 and 1 stay as they are; wider pens follow the horizontal scale but never drop
        // below 1. Width 6 at a quarter gives 1.5 and is rounded to 2.
        pen.setWidth(pen.width() <= 1 ? pen.width() : std::max(1, int(std::lround(pen.width() * sx))));
        target.setFont(font);
        target.setFontColor(fontColor);
        target.setPen(pen);
        target.setBrushStyle(Qt::BrushStyle(brushStyle));
        target.setBrushColor(brushColor);
        // The number of points comes from the data, so it is checked before indexing. An unknown
        // kind is skipped without harm to the next record, as all its fields have been read
        // already.
        switch (kind) {
        case A3DrawingCanvas::Text:
            if (!pts.isEmpty()) {
                if (angle == 0.0)
                    target.textOut(pts[0].x(), pts[0].y(), text);
                else
                    target.rotatedTextOut(pts[0].x(), pts[0].y(), angle, text);
            }
            break;
        case A3DrawingCanvas::Line:
            if (pts.size() == 2) {
                target.moveTo(pts[0].x(), pts[0].y());
                target.lineTo(pts[1].x(), pts[1].y());
            }
            break;
        case A3DrawingCanvas::Rectangle:
            if (pts.size() == 2)
                target.rectangle(pts[0].x(), pts[0].y(), pts[1].x(), pts[1].y());
            break;
        case A3DrawingCanvas::Ellipse:
            if (pts.size() == 2)
                target.ellipse(pts[0].x(), pts[0].y(), pts[1].x(), pts[1].y());
            break;
        case A3DrawingCanvas::Arc:
            if (pts.size() == 4)
                target.arc(pts[0].x(), pts[0].y(), pts[1].x(), pts[1].y(), pts[2].x(), pts[2].y(), pts[3].x(), pts[3].y());
            break;
        case A3DrawingCanvas::RoundRect:
            // The corner size went through map() like a position, so the box's offset is taken off
            // again. A corner of 20 at half scale in a box starting at 100 is mapped to 110 and
            // ends as 10.
            if (pts.size() == 3)
                target.roundRect(pts[0].x(), pts[0].y(), pts[1].x(), pts[1].y(), pts[2].x() - box.left(),
                                 pts[2].y() - box.top());
            break;
        case A3DrawingCanvas::Polygon:
            target.polygon(pts);
            break;
        case A3DrawingCanvas::Picture:
            if (pts.size() == 2)
                target.stretchDraw(QRect(pts[0], pts[1] - QPoint(1, 1)), image);
            break;
        case A3DrawingCanvas::Svg:
            if (pts.size() == 2)
                DrawA3Svg(target, QRect(pts[0], pts[1] - QPoint(1, 1)), text.toUtf8());
            break;
        default:
            break;
        }
    }
    target.setPen(keptPen);
    target.setFont(keptFont);
    target.setFontColor(keptFontColor);
    target.setBrushStyle(keptBrushStyle);
    target.setBrushColor(keptBrushColor);
}

// Turns a quarter anticlockwise by sending (x, y) to (y, w - x). A drawing of 400 by 300 becomes
// 300 by 400, and its top right corner (400, 0) lands at (0, 0). Unlike replay, a damaged record
// discards the whole result.
QByteArray A3TurnDrawing(const QByteArray& data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QSize size;
    qint32 dpi = 0;
    qint32 n = 0;
    in >> magic >> size >> dpi >> n;
    if (magic != Magic || in.status() != QDataStream::Ok || n < 0)
        return {};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << QSize(size.height(), size.width()) << dpi << n;
    const int w = size.width();
    for (qint32 i = 0; i < n; ++i) {
        quint8 kind = 0;
        QVector<QPoint> pts;
        QString text;
        double angle = 0;
        QFont font;
        QColor fontColor, brushColor;
        QPen pen;
        qint32 brushStyle = 0;
        QImage image;
        in >> kind >> pts >> text >> angle >> font >> fontColor >> pen >> brushStyle >> brushColor >> image;
        if (in.status() != QDataStream::Ok)
            return {};
        const bool corners = kind == A3DrawingCanvas::Rectangle || kind == A3DrawingCanvas::Ellipse ||
                             kind == A3DrawingCanvas::Picture || kind == A3DrawingCanvas::RoundRect || kind == A3DrawingCanvas::Svg ||
                             kind == A3DrawingCanvas::Arc;
        const int turned = kind == A3DrawingCanvas::RoundRect ? 2 : int(pts.size());
        for (int k = 0; k < turned; ++k)
            pts[k] = QPoint(pts[k].y(), w - pts[k].x());
        // A corner size has no position to turn; its width and height just change places.
        if (kind == A3DrawingCanvas::RoundRect && pts.size() == 3)
            pts[2] = QPoint(pts[2].y(), pts[2].x());
        // Turning reverses the order along the new y axis: with a width of 200, x values 10 and 50
        // become y values 190 and 150. For an arc only the first two points are put in order, the
        // other two stay as turned.
        if (corners && pts.size() >= 2) {
            // keep the box's corners top-left and bottom-right
            const QRect r = QRect(pts[0], pts[1]).normalized();
            pts[0] = r.topLeft();
            pts[1] = r.bottomRight();
        }
        if (kind == A3DrawingCanvas::Text)
            angle += 90.0;
        // QTransform turns clockwise for positive angles, so -90 matches the direction of the
        // points, while the text angle grows by 90 for the same turn.
        if (kind == A3DrawingCanvas::Picture)
            image = image.transformed(QTransform().rotate(-90));
        out << kind << pts << text << angle << font << fontColor << pen << brushStyle << brushColor << image;
    }
    return bytes;
}
