/*
 * Passes the drawing of a mark's holes to the function last installed, which one static holds for
 * the whole program, and writes a notice when there is none.
 */
#include "design/dialogs/DesignMarkHolesDrawing.h"

#include <QPainter>

namespace DesignMarkHolesDrawing {

namespace {

Drawer& installed()
{
    static Drawer d;
    return d;
}

} // namespace

Drawer install(Drawer D)
{
    // Taken out before the new one is stored, so that the caller can put it back later.
    Drawer previous = std::move(installed());
    installed() = std::move(D);
    return previous;
}

bool DrawDesignMarkHoles(QPainter& Painter, const QRect& Area, const TDesignData& Mark, const QString& SquareHoles,
                         const QString& RoundHoles)
{
    if (installed())
        return installed()(Painter, Area, Mark, SquareHoles, RoundHoles);
    Painter.drawText(Area, Qt::AlignCenter | Qt::TextWordWrap, NotAvailableText());
    return false;
}

QString NotAvailableText()
{
    return QStringLiteral("The hole elevation is not available yet.");
}

} // namespace DesignMarkHolesDrawing
