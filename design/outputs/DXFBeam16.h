#pragma once

#include "core/load/Kelvraatyp.h"
#include "drawing/dxf/TDXF.h"

#include <QString>

#include <memory>

class TDXFBlockObj;

// The section-block record of a steel cross-section: a rotation (degrees),
// the section type and seven dimensions (mm) whose meaning depends on the
// type; for PR, Dim7 holds the Z flag (non-zero: a Z purlin).
struct SectBlockRec {
    double Rotation = 0.0;
    SteelType Type = NotDef;
    double Dim1 = 0.0;
    double Dim2 = 0.0;
    double Dim3 = 0.0;
    double Dim4 = 0.0;
    double Dim5 = 0.0;
    double Dim6 = 0.0;
    double Dim7 = 0.0;
};

// Cross-sections as named DXF blocks of lines, arcs, circles and texts, in
// millimetres with x to the right and y upwards, built at the origin for
// the caller to insert and place.
namespace DXFBeam16 {

// None for a section type without a shape (SP, NotDef).
std::unique_ptr<TDXFBlockObj> createSteelBeamBlock(const SectBlockRec& Rec, int Direction, const QString& Name,
                                                   bool Rotate90);

// Kind codes of the solid parts: 0 solid (diagonals), 1 five vertical
// laminations, 2 ten horizontal ones. None when Width or Depth is 0.
std::unique_ptr<TDXFBlockObj> createWoodBeamBlock(bool IsIBeam, bool Composite, bool IsRound, double Width,
                                                  double Depth, double WebWidth, double FlangeDepth, int FlangeKind,
                                                  int WebKind, int LamThickness, int BoltDiameter,
                                                  const QString& Name);

// A Width x Height rectangle with chamfered corners at Pos: both diagonals
// (Count 0) or Count - 1 lamination lines, vertical or horizontal.
void createSolidSection(TDXFBlockObj& Block, const XYZRec& Pos, int GapWidth, double Width, double Height,
                        double Count, bool Vertical, bool SplitEndLines);

// The block "NeutralAxis": a line of Length at height Position with "N"
// and "A" at its ends.
std::unique_ptr<TDXFBlockObj> CreateNeutralAxis(double Length, double Position);

} // namespace DXFBeam16
