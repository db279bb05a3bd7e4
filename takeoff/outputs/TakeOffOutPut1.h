#pragma once

#include "core/load/Kelvraatyp.h"

#include <QPoint>
#include <QString>

class KXCanvas;
class TLumoraClientdata;
class TTakeoffData;
class TTakeoffSystemdata;
struct TJoistData;

// The floor plan drawing and the small plan symbols the plan, the legend,
// the joist drawing and the plan view share. This header needs QtCore only:
// the joist layout includes it for the face lines and the blocking test.
namespace TakeOffOutPut1 {

// The two face lines of a joist laid along Start-Finish. JoistWidth is the
// width of one ply in mm (0: looked up from the timber tables with Depth and
// Width); the face lines lie NumberOf x JoistWidth apart, placed about the
// joist line as Position says ("C": the line is the centre).
void SetJoistsLeftAndRight(MaterialCodeTypeSet mct, QPoint& LeftStart, QPoint& LeftEnd, QPoint& RightStart,
                           QPoint& RightEnd, QPoint Start, QPoint Finish, const QString& SystemPath,
                           const QString& Material, const QString& Grade, QString& Depth, QString& Width,
                           const QString& Position, int NumberOf, int JoistWidth);

// Whether the blocking in a gap of GapSpacing mm between two joists of the
// area is cut to length from a listed size. On the first success with
// FirstMatch set, the size to cut from is given back in Material, Grade,
// Depth and Width and FirstMatch is cleared; otherwise they are untouched.
bool CanApplyCutToLengthBlocking(MaterialCodeTypeSet mct, const QString& SystemPath, const TJoistData& JoistData,
                                 const TLumoraClientdata& ClientData, double GapSpacing, QString& Material,
                                 QString& Grade, QString& Depth, QString& Width, bool& FirstMatch);

} // namespace TakeOffOutPut1
