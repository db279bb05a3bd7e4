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

#include <QList>

namespace TakeOffJoistLayout {

// The layout's own inside test of the area polygon (non-zero winding). A
// point on the outline counts inside when the area lies on its +X side,
// or on its +Y side along a horizontal edge, so two areas that share an
// edge never both hold it. False for a polygon of fewer than three points.
bool InsideArea(const QList<QPoint>& Polygon, const QPoint& P);

// An angle folded into 0 <= a < 180 (anything not finite gives 0).
double FoldAngle(double Angle);

// One crossing of a joist line with a trimming edge: the point and the
// search mark of the edge's element (-1 for a connecting edge).
struct Crossing {
    QPoint Point;
    int Mark = -1;
};

// Orders the crossings along a joist line of the angle (degrees, folded):
// a crossing comes after another when neither X nor Y goes back (Y going
// down instead for angles above 90).
void SortCrossings(QList<Crossing>& Crossings, double JoistAngle);

// Of two pieces of one joist line with a gap of 200 mm or less between
// them only the longer stays (the first goes when the second is at least
// as long); the crossings come in pairs, start and end of each piece.
void RemoveShortGaps(QList<Crossing>& Crossings);

} // namespace TakeOffJoistLayout
