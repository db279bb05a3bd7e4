#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"
#include "design/outputs/KelvraResults2.h"

#include <QChar>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class LoadEngineContext;
class TDynamicLoadData;
class TKelvraCompCalcData;
struct TReactionRec;
class TKelvraSystemData;
class TKelvracompData;
class TSystemData;
class TTimberProp;
class QRect;

// The timber calculation blocks of the member-design pages: the entry of
// an action block, the list of actions at the calculation location and
// the small table helpers the section notes share.
namespace KelvraCompTimberResults {

// The point of this axis at the critical location of Kind (the first
// point when none lies there); OtherPoint becomes the other axis's point
// there (its first point when none does), unless that list is empty.
const PointRec* FindCriticialLoc(const PointList* ThisPoints, const PointList* OtherPoints, const CritRec& Crit,
                                 const PointRec*& OtherPoint, ActType Kind);

// Widens Position to the extents of Block.
void UpDateDisplayRect(PrintLocRec& Position, const PrintLocRec& Block);

// The column heads of the grade-property and capacity-factor tables; any
// other kind leaves Text as it is.
void GetStressHead(int Kind, QString& Text);
// The heads of the normalisation table (1..8); any other n leaves Text.
void GetNormHead(int N, QString& Text);
// The next column of a table: from Start's TopY, Factor widths of "H"
// right of Column's right edge.
void ResetStartRect(PrintLocRec& Column, const PrintLocRec& Start, QChar Device, const KXCanvas& Canvas,
                    double Factor);

// The crossing members' lines.
void PrintCrossMemDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvracompData& Member);

// The base load cases making up the action of Kind at the location, with
// their factors; gives the design action (the listed total less any
// pre-camber). HeadingPrinted is the page's: the design-method heading is
// printed once.
double DrawActionsList(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                       bool& HeadingPrinted, const TDynamicLoadData* OtherLoads, const TDynamicLoadData& ThisLoads,
                       bool ShowAnalysisType, bool PrintHeading, const ContSpanRec& Spans, TMemData& MemData,
                       QChar Device, double Scale, const PointRec* OtherPoint, const PointRec* Point, int OtherLC,
                       int LC, ActType Kind, int DetailedMode);

// The section block of solid, laminated, composite and round timber: the
// cross-section in its box and beside it the section, grade, capacity and
// (in-grade timber) normalisation tables. Gives the position's BotY.
int DisplayTimberSectionNotes(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                              const TKelvraSystemData& Settings, TTimberProp& TimberProp, const QString& DataFolder,
                              const TKelvracompData& Member, const TMemData& MemData, QChar Device,
                              PrintLocRec& Position, const PointRec* Location,
                              const KelvraResults2::TMemberPages* Pages = nullptr);

// The same for a manufactured product sold with a chart of capacities.
int DisplayChartSectionNotes(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                             const TKelvraSystemData& Settings, const QString& DataFolder, TTimberProp& TimberProp,
                             TKelvracompData& Member, const TMemData& MemData, QChar Device, PrintLocRec& Position,
                             const PointRec* Location, const KelvraResults2::TMemberPages* Pages = nullptr);

// The ratio r of temporary to total load in bending and the material
// constant rho of the location.
void ShowRhocalcs(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const QString& Align,
                  const TKelvraSystemData& Settings, const PointRec& Location, int LC);

// The floor-vibration checks: the static point-load deflection (word 13 of
// the member's natural-frequency factors) and the natural frequency and
// impact velocity (word 1).
void DrawDynamicDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                        TSystemData& SystemData, const TKelvracompData& Member, const TMemData& MemData,
                        const ContSpanRec& Spans);

// The shear deflection (mm) of combination LC at the point: per base case
// with a serviceability factor, factor x J2 x its shear deflection; the
// live-load part takes only the base cases whose J2 is not above 1.
double GetTotShearDef(const PointRec& Point, const TMemData& MemData, const TDynamicLoadData& Loads, int LC);
double GetLLShearDef(const PointRec& Point, const TMemData& MemData, const TDynamicLoadData& Loads, int LC);

// The load-sharing calculation of the bending and chart pages; nothing
// without a load-sharing record.
void ShowSharingDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position,
                        const TCalcLoadReduct* LoadSharing, const TDynamicLoadData& Loads, const TMemData& MemData,
                        int LC);

// The stability factor's derivation by the complex method of AS1720.
void ShowK12ComplexCalcs(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                         const TResData& Restraints, const TMemData& MemData, const PointRec& Location);

// The detail columns of the shear and bending blocks at the location for
// combination LC: the applied action, the strengths, the stability
// derivation and the stress ratio with its pass or fail ending.
void ShearDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                  bool AtCriticalLocation, const WorkStressRec& Basic, const TDynamicLoadData& Loads, double V,
                  const TMemData& MemData, PointRec& Location, int BelowKList, int LC);
void MomentDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                   bool AtCriticalLocation, const WorkStressRec& Basic, const ContSpanRec& Spans, TSystemData& System,
                   const TResData& Restraints, const TCalcLoadReduct* LoadSharing, const TDynamicLoadData& Loads,
                   const TMemData& MemData, double M, const PointRec* Location, int LC);

// The axial block: the applied force or stress, the tension or the
// compression capacity about both axes and the stress ratios. GetAxialStr
// gives the limit-state capacity line of one axis.
QString GetAxialStr(const TKelvraSystemData& Settings, const WorkStressRec& Basic, const WorkStressRec& Capacity,
                    const TMemData& MemData, const PointRec& Location, char Axis);
void AxialDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                  bool AtCriticalLocation, const TResData& Restraints, TSystemData& System, const VariablesArray& Design,
                  const WorkStressRec& Capacity, const WorkStressRec& Basic, const TKelvracompData& Member, double N,
                  const TMemData& MemData, PointRec& Location, int BelowKList, int LC);

// The deflection block: the limits of combination LC (a cantilever span,
// SpanLength negative, against the cantilever allowance at a ratio of 1),
// the engine's deflection check at the location and both ratios. D is the
// design deflection of the actions list.
void DeflectionDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                       bool AtCriticalLocation, const VariablesArray& Design, const ContSpanRec& Spans,
                       const TDynamicLoadData& Loads, double D, const TMemData& MemData, PointRec& Location,
                       double SpanLength, int LC);

// The combined axial and bending block of combination LC at the location:
// the applied actions and both interaction equations, with the allowable
// values the calculation stored. LineHeight spaces the groups.
void CombinedDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                     bool AtCriticalLocation, const VariablesArray& Design, const WorkStressRec& Basic,
                     const TDynamicLoadData& Loads, const TMemData& MemData, QChar Device, int LineHeight, int LC,
                     PointRec& Location);

// The biaxial bending block of combination LC at the location: the
// bending ratios about X and Y (the other axis's combination of the same
// heading at the same position) and the interaction check, with the axial
// stress when AxialTotal compresses. Nothing without the other axis's point.
void BiAxialDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                    bool AtCriticalLocation, TKelvraCompCalcData& CalcData, double AxialTotal, const TMemData& MemData,
                    int LC, PointRec& Location);

// The point of support Support (1-based): the first point of the axis,
// then each point with a negative distance; none past the last.
const PointRec* SupportPoint(const PointList& Points, int Support);

// The bearing block of support Support for combination LC: the bearing
// check the calculation kept in the support's reaction record, then the
// crushing checks of the supporting member. Nothing without a record.
void DrawSupportDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                        LoadEngineContext& Engine, const PointList& Points, const WorkStressRec& Basic,
                        const TDynamicLoadData& Loads, const TMemData& MemData, const PointRec& Location, int Support,
                        int LC);

// The notch strength block of the location's notch for combination LC:
// the notch, the axial case, the bending and shear stresses at the notch
// and the notch ratio. The notch has no k-factor list of its own.
void NotchDetails(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraSystemData& Settings,
                  const TTimberProp& TimberProp, const VariablesArray& Design, const TMemData& MemData, int LC,
                  const PointRec& Location);

// The member data and the point with the factors of combination LC at
// Location worked out again by the calculation's own routines, on copies:
// what the k-factor list prints and the derivations beside it use. Not
// Found when Location is not one of Points.
struct PointFactors {
    TMemData Mem;
    PointRec Point;
    bool Found = false;
};
PointFactors FactorsAtPoint(const TKelvraCompCalcData& CalcData, const TDynamicLoadData& Loads, const TMemData& MemData,
                            const ContSpanRec& Spans, const TResData& Restraints, const PointList& Points,
                            const PointRec& Location, int LC);

// The k-factor list of Kind (axial, tension, shear, bending, bearing or
// joint shear) for combination LC at the location, the factors worked out
// again for that combination; gives the design k. Reaction: the support's
// record for the bearing list.
double DrawKlist(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Position, const TKelvraCompCalcData& CalcData,
                 const TDynamicLoadData& Loads, const TMemData& MemData, const ContSpanRec& Spans,
                 const TResData& Restraints, const PointList& Points, const PointRec& Location,
                 const TReactionRec* Reaction, int LC, ActType Kind);

// The timber cross-section drawn as DXF blocks into Rect on a painter
// canvas: the pieces side by side when deeper than wide, else stacked,
// turned by -Rotation degrees.
void DrawTimCrossSection(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, double Rotation,
                         const TTimberProp& TimberProp, const QString& Name, const QString& DataFolder,
                         const QRect& Rect, KXPdfDocument* PDF);

// One action block at Position, on Canvas (PDF none on a trial run).
void DrawTimberActionDetails(KelvraResults2::TPageContext& Page, KXCanvas& Canvas, KXPdfDocument* PDF, ActType Kind,
                             int Support, PrintLocRec& Position);

// The one block of a manufactured product checked against its maker's
// chart: the modifiers, the shear, moment and deflection checks, the
// bearing lengths at the supports, the web holes and the floor dynamics.
void DrawTimberChartDetails(KelvraResults2::TPageContext& Page, PrintLocRec& Position);

// Fills the timber entries of the page driver's table.
void FillMemberPages(KelvraResults2::TMemberPages& Pages);

} // namespace KelvraCompTimberResults
