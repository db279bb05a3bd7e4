#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/KELVRAConnectDataClass.h"

#include <QPointF>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;

// The steel connection part of a member-design report: per connection a
// scaled detail of the end-plate joint, its actions and its checks.
namespace KELVRAConnectionOutput {

using KELVRAConnectDataClass::ConnectionDataCollectionClass;
using KELVRAConnectDataClass::TConnectionDataClass;

// The next multiple of 5 mm above x.
int IncValue(double x);
// "  OK" up to a ratio of 1, "  FAIL" above it and for a check without capacity.
QString VerdictText(double ratio);
// 2 decimals below 10, 1 from 10 up.
QString RatioText(double value);

void PrintKELVRAConnectionData(KXCanvas*& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF,
                               TKELVRAPrinter* Printer, const TKelvraSystemData& SystemData,
                               const TClientData& ClientData, ConnectionDataCollectionClass& Collection,
                               int PageOffset, const QString& SettingsFolder, const QString& DataFolder);
// Draws on Canvas at the scale of Rect, or, given a drawing-file canvas,
// on that one at full size (1 unit a mm). Sets the connection's end plate
// depth (in memory).
void DrawUBEndPlateDetail(KXCanvas& Canvas, KXCanvas* DXFCanvas, const PrintLocRec& Rect,
                          TConnectionDataClass& Connection, const QString& DataFolder, bool Title, PrintLocRec& Loc);
bool ShowUBEndPlateResults(KXCanvas& Canvas, KXCanvas* DXFCanvas, PrintLocRec& Rect, PrintLocRec& Loc,
                           bool TwoColumn, const TConnectionDataClass& Connection);
// A dimension between two points of the drawing's own units, "V" or "H",
// at `level` on side "U"/"L" (towards smaller coordinates) or the other.
void DrawDim(KXCanvas& Canvas, double scale, QPointF origin, QPointF p1, QPointF p2, QChar orientation, double value,
             int level, QChar side);

} // namespace KELVRAConnectionOutput
