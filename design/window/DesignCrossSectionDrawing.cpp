/*
 * Keeps one replaceable drawing function for the timber cross-section and falls back to a text
 * while none is installed.
 */
#include "design/window/DesignCrossSectionDrawing.h"

#include <QPainter>

namespace DesignCrossSectionDrawing {

namespace {

Drawer& installed()
{
    // Built at first use, so install can be called during the start-up of other static objects.
    static Drawer d;
    return d;
}

} // namespace

Drawer install(Drawer D)
{
    // Moved out before the new drawing goes in, so a caller can put the old one back later.
    Drawer previous = std::move(installed());
    installed() = std::move(D);
    return previous;
}

bool DrawDesignCrossSection(QPainter& Painter, const QRect& Area, const TDesignData& Mark)
{
    if (installed())
        return installed()(Painter, Area, Mark);
    Painter.drawText(Area, Qt::AlignCenter | Qt::TextWordWrap, NotAvailableText());
    return false;
}

QString NotAvailableText()
{
    return QStringLiteral("The timber cross-section is not available yet.");
}

} // namespace DesignCrossSectionDrawing
