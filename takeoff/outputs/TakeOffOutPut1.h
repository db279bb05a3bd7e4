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

// The cross-hatch of a load-bearing wall: the band between P1-P2 and P3-P4
// (P3 at P1's end, P4 at P2's end) filled with lines at +45 and -45 degrees
// to the wall, one each per 90 mm of wall. HatchSpacing is the wall's real
// thickness in mm, so that the band's width in drawing units gives the
// scale. A band no longer than twice its width is left plain.
void DrawWallXHHatch(KXCanvas& Canvas, QPoint P1, QPoint P2, QPoint P3, QPoint P4, int HatchSpacing);

// The hanger symbol at a member end: a white circle beside EndPoint on the
// member, with one diagonal for a face-mount hanger and a cross for a
// top-mount one; a plain circle for a bracket by others or a hanger the
// catalogue does not know (which set the schedule-reference legend flag).
void DrawBracket(KXCanvas& Canvas, QPoint EndPoint, QPoint OtherEnd, const QString& HangerName,
                 const QString& BracketByOthers, bool& TopMountLegend, bool& FaceMountLegend,
                 bool& ScheduleRefLegend, const QString& SystemPath, const TTakeoffSystemdata& TOSysData);

// The filled dot at a joist's mid-point that marks a joist like the next:
// radius Size div 4, white on a dark plan, black on a white one.
void DrawJoistReferenceCircle(QPoint Point, KXCanvas& Canvas, const TTakeoffSystemdata& TOSysData, int Size);

// Small squares round the posts of the floor on the screen plan. The pen
// keeps the post colour and width afterwards.
void DrawLoadPoints(KXCanvas& Canvas, int CurrFloor, const TTakeoffSystemdata& TOSysData, TTakeoffData& TakeoffData);

} // namespace TakeOffOutPut1
