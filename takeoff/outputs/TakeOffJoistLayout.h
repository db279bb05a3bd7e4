#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QPoint>
#include <QString>

class TTakeoffData;

// Lays out the joists of one joist area of floor CurrFloor: the set-out
// point, the joist lines over the area's box clipped to its boundary, one
// joist record per piece, then the joists' ends as drawn, bearing and hole
// texts, side lines, printout numbers, the additional joists beside the
// parallel boundaries, the internal supports crossed, and every joist's
// lengths and the area's cost. SystemPath is the program folder,
// DataBaseSystemPath the shared database folder, TimberCostProfile the cost
// profile file in use; DefaultJoistData gives the blocking choices of new
// internal-support records. The area's previous joists are freed first.
void CalculateJoistLayOut(MaterialCodeTypeSet MaterialCodeType, TTakeoffData& TakeoffData, int CurrFloor,
                          const QString& SystemPath, const QString& DataBaseSystemPath,
                          const QString& TimberCostProfile, const TDefaultJoistData& DefaultJoistData,
                          PJoistData JoistData);

namespace TakeOffJoistLayout {

// True when the midpoint of the face line Start-End, with its ends moved
// onto the stretch of the boundary record with SearchMark (vertical or
// horizontal extents only), lies outside the area's polygon; false when it
// lies inside, or the polygon or record is missing.
bool SwapPoints(const TJoistData& JoistData, int SearchMark, QPoint Start, QPoint End);

} // namespace TakeOffJoistLayout
