#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class TDesignData;

// The hole elevation of a design mark (its I-joist with the openings of
// the square-hole and round-hole texts), drawn by the design mark
// printouts. Until those are bound the default draws nothing and says so.
namespace DesignMarkHolesDrawing {

using Drawer = std::function<bool(QPainter& Painter, const QRect& Area, const TDesignData& Mark,
                                  const QString& SquareHoles, const QString& RoundHoles)>;

// Installs the drawing (nullptr: the default); gives back the previous one.
Drawer install(Drawer D);
// Draws into Area; false when no drawing is bound (NotAvailableText() is
// then written into Area instead).
bool DrawDesignMarkHoles(QPainter& Painter, const QRect& Area, const TDesignData& Mark, const QString& SquareHoles,
                         const QString& RoundHoles);
QString NotAvailableText();

} // namespace DesignMarkHolesDrawing
