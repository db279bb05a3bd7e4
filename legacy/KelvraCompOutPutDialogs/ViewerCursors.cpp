/*
 * Paints the viewer's mouse cursors at run time instead of loading images. A slot number selects a
 * line drawing on a 32 by 32 grid, which is then stroked twice onto a transparent pixmap; a slot
 * without a drawing gives the normal arrow.
 */
#include "legacy/KelvraCompOutPutDialogs/ViewerCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace KelvraCompOutPutDialogs::ViewerCursors {

namespace {

// Adds an open V at the tip, with dir expected to be about one unit long. For tip (16, 3) and dir
// (0, -1) the barbs end at (19, 7) and (13, 7).
void arrowHead(QPainterPath& path, QPointF tip, QPointF dir)
{
    const QPointF n(-dir.y(), dir.x());
    path.moveTo(tip);
    path.lineTo(tip - dir * 4 + n * 3);
    path.moveTo(tip);
    path.lineTo(tip - dir * 4 - n * 3);
}

QPainterPath shape(int slot)
{
    QPainterPath path;
    switch (slot) {
    case 15: // pan hand: a palm with four fingers
        path.addRoundedRect(QRectF(9, 14, 14, 12), 3, 3);
        // The two outer fingers start 3 pixels lower, and all four overlap the palm.
        for (int i = 0; i < 4; ++i)
            path.addRoundedRect(QRectF(9 + i * 3.5, 5 + (i == 0 || i == 3 ? 3 : 0), 3, 11), 1.5, 1.5);
        break;
    case 16: // rotate: an arc with a head
        // Moves to the arc's start first; arcTo alone would draw a line to it from the current
        // position.
        path.arcMoveTo(QRectF(6, 6, 20, 20), 30);
        path.arcTo(QRectF(6, 6, 20, 20), 30, 300);
        arrowHead(path, QPointF(24.7, 11), QPointF(0.5, -0.87));
        break;
    case 17: // move: a cross of four arrows
    case 19: // fly: the same cross with a ring
        path.moveTo(16, 3);
        path.lineTo(16, 29);
        path.moveTo(3, 16);
        path.lineTo(29, 16);
        arrowHead(path, QPointF(16, 3), QPointF(0, -1));
        arrowHead(path, QPointF(16, 29), QPointF(0, 1));
        arrowHead(path, QPointF(3, 16), QPointF(-1, 0));
        arrowHead(path, QPointF(29, 16), QPointF(1, 0));
        if (slot == 19)
            path.addEllipse(QPointF(16, 16), 5, 5);
        break;
    case 18: // in/out: an up and a down arrow
        path.moveTo(16, 3);
        path.lineTo(16, 29);
        arrowHead(path, QPointF(16, 3), QPointF(0, -1));
        arrowHead(path, QPointF(16, 29), QPointF(0, 1));
        path.addRect(QRectF(11, 13, 10, 6));
        break;
    case 20: // zoom: a magnifying glass
        path.addEllipse(QPointF(13, 13), 8, 8);
        path.moveTo(19, 19);
        path.lineTo(28, 28);
        break;
    default:
        break;
    }
    return path;
}

} // namespace

QCursor cursor(int slot)
{
    const QPainterPath path = shape(slot);
    // An unknown slot leaves the path empty.
    if (path.isEmpty())
        return QCursor(Qt::ArrowCursor);
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined content, so it has to be cleared before painting.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the cursor.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The wide white stroke goes first and leaves a rim around the thin black one, so the
        // cursor shows on dark and light backgrounds.
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
        painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
    }
    // The hot spot is the centre of the grid for every drawn slot.
    return QCursor(pixmap, 16, 16);
}

} // namespace KelvraCompOutPutDialogs::ViewerCursors
