#pragma once

#include "design/dialogs/RLWCalculateRules.h"

class QImage;
class QPainter;

namespace RoofSketch {

// The roof section of the calculator on Image: walls, rafters, the roof
// type's members and the dimension lines. The picture is filled white
// first; false, with nothing more drawn, when there is no span or the
// section adds up to nothing.
bool DrawRoofSketch(QImage& Image, const RLWSettings& Settings, const RLWPanels& Panels);

// A red dimension line at y from X1 to X2 with Caption centred 5 pixels
// below it and an arrow head at each end reaching W/2 along and H/4 to
// either side (W and H: the text width of "W" and height of "H").
void DrawDimensionLine(QPainter& Painter, int X1, int X2, int Y, const QString& Caption, int W, int H);

} // namespace RoofSketch
