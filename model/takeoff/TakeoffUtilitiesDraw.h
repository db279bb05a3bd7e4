#pragma once

#include "core/files/KXFont.h"

class KXCanvas;
class KXPdfDocument;

// The drawing half of the takeoff utilities (QtGui), kept apart so the
// model itself needs QtCore only.
namespace TakeoffUtilities {

// What SetDrawColor sets: the fill, the line or the text colour.
enum DrawColorKind { dcFill = 0, dcStroke = 1, dcFont = 2 };

// Sets `colour` on the current page of the PDF document (kind 0 the fill,
// kinds 1 and 2 the stroke) and on the canvas (kind 0 the brush, 1 the
// pen, 2 the font); either may be null.
void SetDrawColor(TColor colour, KXCanvas* canvas, KXPdfDocument* pdf, int kind);

} // namespace TakeoffUtilities
