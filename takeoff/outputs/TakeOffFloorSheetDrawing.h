#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class KXCanvas;
class TLumoraClientdata;
class TTakeoffData;
class TTakeoffSystemdata;

namespace TakeOffFloorSheetDrawing {

// Draws the sheeting area current in the job's sheeting data on floor
// CurrFloor: a pending sheet layout is laid first; then the joists of the
// joist areas under it, every sheet as a rectangle (or only its outline)
// with its label, and "Setout Sheet" at the first. Off screen and without
// colour printing the sheets are black.
void DrawCurrentFloorSheet(MaterialCodeTypeSet mct, KXCanvas& Canvas, const TTakeoffSystemdata& TOSysData,
                           TTakeoffData& TakeoffData, int CurrFloor, const QString& SystemPath, bool Outline,
                           bool OnScreen, bool PrintInColor, const TLumoraClientdata& ClientData,
                           const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);

} // namespace TakeOffFloorSheetDrawing
