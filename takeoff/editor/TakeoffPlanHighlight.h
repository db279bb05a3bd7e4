#pragma once

#include "core/load/Kelvraatyp.h"

#include <QImage>
#include <QRect>
#include <QStringList>

class KXCanvas;
class TTakeoffData;

// Outlines of selected plan items, drawn over the plan view in a thick pen
// of the colour that stands out against the screen colour; the next
// repaint removes them.
namespace TakeoffPlanHighlight {

// With a list (entries "mark kind", kind "L" element, "T" leader, "D"
// dimension line; others skipped) every entry is outlined; without one
// HighlightItem runs with the four marks.
void HighlightSelectedItems(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor,
                            int LineMark, int LeaderMark, int DimensionMark, int SheetingSearchMark,
                            const QStringList* List);

// The first of: the leader, the dimension line, else the element of the
// floor with that line mark (sub-floor boundary, internal bearer, external
// and internal wall, floor beam, girder truss, lintel, post, waste outlet,
// joist area, the joist areas of a floor sheeting area, service,
// construction line). Nothing for a mark no item has.
void HighlightItem(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor, int LineMark,
                   int LeaderMark, int DimensionMark, int SheetingSearchMark);

// The boundary polygon of the joist area the job's joist data stands on.
void DrawJoistBoundary(KXCanvas& Canvas, TTakeoffData& TakeoffData);

// The boundary polygons of the joist areas whose line marks SheetingJoistAreas
// lists (one per entry); marks of no joist area of the floor are skipped.
void HighlightSheetingJoistAreas(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor,
                                 const QStringList& SheetingJoistAreas);

// The boundary picked so far: PlanPicture stretched over Client, then each
// entry of BoundaryLines and BoundaryInnerLines ("mark x1 y1 x2 y2", plan
// mm) as a line; the first and last entry of a list follow their element's
// external (inner list: internal) screen line.
void ShowBoundarySelection(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor,
                           const QImage& PlanPicture, const QRect& Client, const QStringList& BoundaryLines,
                           const QStringList& BoundaryInnerLines);

} // namespace TakeoffPlanHighlight
