#pragma once

class KXCanvas;

// Side views of members at their supports, drawn in pixels on a plain
// canvas with millimetres taken to pixels by a scale.
namespace TakeOffBearingSketch {

// A member cut across: the rectangle from x(Offset) to
// OriginX + round(Scale x Direction x (Offset + SectionWidth)) and from
// y(TopOffset) to y(TopOffset + SectionDepth), drawn as its four sides and
// both diagonals with the canvas's pen, where x(m) = OriginX + Direction x
// round(m x Scale) and y(m) = OriginY + round(m x Scale) (halves to even).
// A width of 0 or less is drawn as 45 mm, a depth of 0 or less as 240 mm.
// Offsets and sizes in mm; Direction +1 or -1.
void DrawXSection(KXCanvas& Canvas, double Offset, double SectionWidth, int OriginX, int OriginY, int Direction,
                  double TopOffset, double SectionDepth, double Scale);

} // namespace TakeOffBearingSketch
