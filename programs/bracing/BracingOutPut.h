#pragma once

#include "core/load/Kelvraatyp.h"

#include <QColor>
#include <QRect>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TBracingDesignData;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;

// The pictures and pages of a bracing job: the plan and the four wall
// elevations of its current building, and the printed force summary.
// Drawings go to the canvas given, or to the current page of PDF when one
// is given.
namespace BracingOutPut {

// "Ground Floor", "1^s^t Floor" ...
QString GetLevelName(int n);
// The wall at compass position 1 North, 2 East, 3 South, other West.
QString GetWallLabel(int Position, int Rotation);

// The plan of the current building fitted and centred in Rect; with
// Labels the compass words and the wall at each of them.
void DrawBuildingPlan(KXCanvas& Canvas, KXPdfDocument* PDF, const QRect& Rect, bool Labels,
                      TBracingDesignData& Data, const QColor& Colour);

// The elevations of walls A to D of the current building, each into its
// canvas and rectangle, all at one scale.
void DrawBuildingElevations(KXCanvas& CanvasA, KXCanvas& CanvasB, KXCanvas& CanvasC, KXPdfDocument* PDF,
                            TKELVRAPrinter* Printer, TBracingDesignData& Data, const QRect& RectD,
                            const QRect& RectC, const QRect& RectB, const QRect& RectA, const QColor& Colour,
                            KXCanvas& CanvasD);

// The bracing calculation: with AllBuildings the overall summary and every
// building, else the current building. The caller begins and ends the
// document and makes its building current again afterwards; PageArea is
// the printable area of the last page. Value is added to page numbers.
void PrintBracingForceSummary(KXCanvas& Canvas, KXCanvas& MeasureCanvas, bool AllBuildings, PrintLocRec& PageArea,
                              KXPdfDocument* PDF, TKELVRAPrinter* Printer, int Value,
                              const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                              const QString& SystemPath, TBracingDesignData& Data);

} // namespace BracingOutPut
