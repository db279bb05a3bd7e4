#pragma once

#include <QString>

class TTakeoffData;

namespace TakeoffUtilities {

// Lays the sheets of the sheeting area current in the job's sheeting data
// on that floor: rows across the joists from the area's set-out point, on
// both sides of it and both ways along each row, each sheet ending on a
// support and cut at a boundary, off-cuts carried into the next row when
// the area allows. The laid sheets replace the area's sheet list (none
// when the area has no material size, no joist area or too few supports),
// and its calculate-layout flag is cleared; a floor whose support lists are
// out of date has the area's list rebuilt first.
void LayoutCurrentFloorSheets(const QString& SystemPath, const QString& DataBaseSystemPath,
                              const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD, int CurrFloor);

// The sheet direction of joists at JoistAngle: round(JoistAngle + 90),
// brought below 180 by half turns (whole degrees).
int SheetDirectionAngle(double JoistAngle);

} // namespace TakeoffUtilities
