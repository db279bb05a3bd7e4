#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class TDesignData;

// The cross-section of a design mark's timber (all its members side by
// side, of its timber, grade, depth and width), drawn by the design mark
// printouts. Until those are bound the default draws nothing and says so.
namespace DesignCrossSectionDrawing {

using Drawer = std::function<bool(QPainter& Painter, const QRect& Area, const TDesignData& Mark)>;

// Installs the drawing (nullptr: the default); gives back the previous one.
Drawer install(Drawer D);
// Draws into Area; false when no drawing is bound (NotAvailableText() is
// then written into Area instead).
bool DrawDesignCrossSection(QPainter& Painter, const QRect& Area, const TDesignData& Mark);
QString NotAvailableText();

} // namespace DesignCrossSectionDrawing
