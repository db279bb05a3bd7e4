#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class KXCanvas;
class TTakeoffData;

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

// One skin of a wall in section: its two sides and its top, open at the
// bottom, from x(Offset) over SkinWidth mm and SkinHeight mm down from
// TopOffset; WithTopPlate adds a crossed 45 mm top plate.
void DrawSingleSkin(KXCanvas& Canvas, int OriginX, int OriginY, double TopOffset, int Direction, double Offset,
                    double SkinWidth, double SkinHeight, double Scale, bool WithTopPlate);

// Bearing types of the end-support dialogs.
enum BearingKind { ButtsInto = 0, HalfBearing = 1, FullBearing = 2, SpecificBearing = 3 };

// Pixels per mm that fit the end of a member of MemberDepth mm and the
// support with search mark LineMark on the floor into three quarters of
// the canvas; 1.0 when there is no such support or no size to fit.
double FindBearingScale(MaterialCodeTypeSet mct, int CurrFloor, int CanvasHeight, int CanvasWidth, int LineMark,
                        int MemberDepth, int BearingType, int OverhangLength, bool AddOverhang, bool SupportParallel,
                        const QString& SystemPath, const QString& DataBaseSystemPath,
                        const QString& OrigionalDataBaseSystemPath, TTakeoffData& TakeoffData);

// Side view of a member end on its support (post, bearer, beam plies,
// single-skin or cavity wall, or a wall along the member) at Scale pixels
// per mm. Direction +1: the member runs towards +X from OriginX. Gives the
// support's width in mm.
int DrawBearing(MaterialCodeTypeSet mct, KXCanvas& Canvas, int CurrFloor, int CanvasHeight, int CanvasWidth,
                int LineMark, int Direction, int OriginX, int BearingType, int OverhangLength, int MemberDepth,
                double Scale, bool AddOverhang, bool OverhangToOutsideFace, bool SupportParallel, bool ForcePost,
                bool RafterCut, TTakeoffData& TakeoffData, const QString& SystemPath,
                const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                int SpecificBearingLength);

} // namespace TakeOffBearingSketch
