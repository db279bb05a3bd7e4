#include "core/print/KXPainterCanvas.h"

#include "core/print/KXFontMap.h"
#include "core/maths/RealToInt.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

KXPainterCanvas::KXPainterCanvas(QPaintDevice* device, QPainter* painter, Target target)
    : m_device(device), m_painter(painter), m_target(target)
{
}

void KXPainterCanvas::setDevice(QPaintDevice* device)
{
    m_device = device;
    m_metrics.reset();
    m_widths = nullptr;
}

int KXPainterCanvas::logicalDpiY() const
{
    if (m_device)
        return m_device->logicalDpiY();
    return 96;
}

QFont KXPainterCanvas::deviceFont() const
{
    QFont f = font();
    f.setFamily(KXFontMap::deviceFamily(f.family()));
    return f;
}

QString KXPainterCanvas::deviceText(const QString& text) const
{
    return KXFontMap::isSymbolFont(font().family()) ? KXFontMap::symbolToUnicode(text) : text;
}

const QFontMetrics* KXPainterCanvas::metrics() const
{
    if (!m_device)
        return nullptr;
    if (!m_metrics || m_metricsDevice != m_device || !(m_metricsFont == font())) {
        const QFont f = deviceFont();
        m_metrics.emplace(f, m_device);
        m_metricsFont = font();
        m_metricsDevice = m_device;
        // the width of a text depends on the font and the device's resolution only
        const QString key = f.key() + QLatin1Char('@') + QString::number(m_device->logicalDpiX()) +
                            QLatin1Char('x') + QString::number(m_device->logicalDpiY());
        std::shared_ptr<QHash<QString, int>>& table = m_widthTables[key];
        if (!table)
            table = std::make_shared<QHash<QString, int>>();
        m_widths = table;
    }
    return &*m_metrics;
}

QSize KXPainterCanvas::textExtent(const QString& text) const
{
    const QFontMetrics* fm = metrics();
    if (!fm)
        return QSize();
    constexpr qsizetype MaxWidthsKept = 20000;
    const auto known = m_widths->constFind(text);
    if (known != m_widths->cend())
        return QSize(*known, fm->height());
    const int width = fm->horizontalAdvance(deviceText(text));
    if (m_widths->size() >= MaxWidthsKept)
        m_widths->clear();
    m_widths->insert(text, width);
    return QSize(width, fm->height());
}

bool KXPainterCanvas::prepare(bool forText)
{
    beforeDrawing();
    if (!m_painter || !m_painter->isActive())
        return false;
    m_painter->setCompositionMode(xorMode() && !forText ? QPainter::RasterOp_SourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
    if (forText) {
        m_painter->setFont(deviceFont());
        m_painter->setPen(fontColor());
        m_painter->setBrush(Qt::NoBrush);
    } else {
        m_painter->setPen(pen());
        if (brushStyle() == Qt::NoBrush)
            m_painter->setBrush(Qt::NoBrush);
        else
            m_painter->setBrush(QBrush(brushColor(), brushStyle()));
    }
    return true;
}

namespace {

// True when a line of text at (x, y), its top, cannot put a pixel on the
// picture the painter draws on: it lies wholly above, below or to the
// right of it, a good two lines of room left for glyphs that reach out of
// their line. Only a picture (not a PDF or printer page, which keeps every
// text it is given) drawn on without a transformation, and measured on
// itself, is asked.
bool offThePicture(const QPainter& painter, const QPaintDevice* measured, const QFontMetrics& fm, int x, int y)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device != measured ||
        device->devicePixelRatio() != 1.0 || painter.worldTransform().type() != QTransform::TxNone)
        return false;
    const int room = 2 * fm.height() + fm.maxWidth();
    return y + fm.height() + room < 0 || y - room > device->height() || x - room > device->width();
}

} // namespace

void KXPainterCanvas::textOut(int x, int y, const QString& text)
{
    if (!prepare(true))
        return;
    const QFontMetrics* fm = metrics();
    // a long schedule drawn on screen lies mostly off the part shown: its
    // texts there are not laid out for nothing
    if (fm && offThePicture(*m_painter, m_device, *fm, x, y))
        return;
    const int ascent = fm ? fm->ascent() : QFontMetrics(m_painter->font()).ascent();
    m_painter->drawText(QPoint(x, y + ascent), deviceText(text));
}

void KXPainterCanvas::rotatedTextOut(int x, int y, double degrees, const QString& text)
{
    if (!prepare(true))
        return;
    const QFontMetrics* fm = metrics();
    const int ascent = fm ? fm->ascent() : QFontMetrics(m_painter->font()).ascent();
    m_painter->save();
    m_painter->translate(x, y);
    // counter-clockwise on a page whose y axis points down
    m_painter->rotate(-degrees);
    m_painter->drawText(QPoint(0, ascent), deviceText(text));
    m_painter->restore();
}

void KXPainterCanvas::lineTo(int x, int y)
{
    if (prepare(false))
        m_painter->drawLine(m_penPos, QPoint(x, y));
    m_penPos = QPoint(x, y);
}

void KXPainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (prepare(false))
        m_painter->drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

void KXPainterCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (prepare(false))
        m_painter->drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
}

void KXPainterCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!prepare(false))
        return;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    // radials measured counter-clockwise with y pointing down
    const double start = std::atan2(-(y3 - cy), x3 - cx) * 180.0 / M_PI;
    const double end = std::atan2(-(y4 - cy), x4 - cx) * 180.0 / M_PI;
    double span = end - start;
    while (span <= 0.0)
        span += 360.0;
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawArc(QRectF(x1, y1, x2 - x1, y2 - y1), RealToInt::roundHalfEvenToInt(start * 16.0),
                       RealToInt::roundHalfEvenToInt(span * 16.0));
}

void KXPainterCanvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    if (prepare(false))
        m_painter->drawRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), cornerWidth / 2.0, cornerHeight / 2.0);
}

void KXPainterCanvas::polygon(const QVector<QPoint>& points)
{
    if (points.isEmpty() || !prepare(false))
        return;
    m_painter->drawPolygon(points.constData(), static_cast<int>(points.size()), Qt::WindingFill);
}

void KXPainterCanvas::stretchDraw(const QRect& box, const QImage& picture)
{
    if (picture.isNull() || box.isEmpty() || !prepare(false))
        return;
    m_painter->drawImage(box, picture);
}

void sendPenAgain(QPainter& painter)
{
    if (!painter.isActive())
        return;
    const QPen pen = painter.pen();
    painter.setPen(QPen(Qt::transparent, pen.widthF() + 1.0));
    painter.setPen(pen);
}
