#pragma once

#include "core/load/Kelvraatyp.h"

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

} // namespace TakeoffPlanHighlight
