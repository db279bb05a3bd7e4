#include "core/print/KXCanvas.h"

#include "core/maths/RealToInt.h"

KXCanvas::KXCanvas()
{
    // a device canvas starts with the suite's standard printout font
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPointSize(8);
}

int KXCanvas::fontPixelHeight() const
{
    if (m_font.pixelSize() > 0)
        return m_font.pixelSize();
    return RealToInt::roundHalfEvenToInt(m_font.pointSizeF() * logicalDpiY() / 72.0);
}

void KXCanvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const int rx = qBound(0, cornerWidth / 2, qAbs(x2 - x1) / 2);
    const int ry = qBound(0, cornerHeight / 2, qAbs(y2 - y1) / 2);
    moveTo(x1 + rx, y1);
    lineTo(x2 - rx, y1);
    moveTo(x2, y1 + ry);
    lineTo(x2, y2 - ry);
    moveTo(x2 - rx, y2);
    lineTo(x1 + rx, y2);
    moveTo(x1, y2 - ry);
    lineTo(x1, y1 + ry);
    if (rx == 0 || ry == 0)
        return;
    // each corner is a quarter of the corner ellipse, counter-clockwise
    arc(x2 - 2 * rx, y1, x2, y1 + 2 * ry, x2, y1 + ry, x2 - rx, y1);
    arc(x1, y1, x1 + 2 * rx, y1 + 2 * ry, x1 + rx, y1, x1, y1 + ry);
    arc(x1, y2 - 2 * ry, x1 + 2 * rx, y2, x1, y2 - ry, x1 + rx, y2);
    arc(x2 - 2 * rx, y2 - 2 * ry, x2, y2, x2 - rx, y2, x2, y2 - ry);
}

void KXCanvas::polygon(const QVector<QPoint>& points)
{
    if (points.isEmpty())
        return;
    moveTo(points.front().x(), points.front().y());
    for (qsizetype i = 1; i < points.size(); ++i)
        lineTo(points.at(i).x(), points.at(i).y());
    lineTo(points.front().x(), points.front().y());
}

void KXCanvas::stretchDraw(const QRect&, const QImage&)
{
}
