#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"
#include "design/outputs/DXFBeam16.h"
#include "design/outputs/KelvraResults2.h"
#include "model/materials/SectData.h"

#include <QRect>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TDXFCanvas;
class TDynamicLoadData;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
struct TReactionRec;

// The steel calculation blocks of the member-design pages: each check of a
// steel member to AS 4100, AS/NZS 4600 (purlins and LiteSteel beams) or
// AS 1250 (permissible stress) with its clause, capacities and verdict,
// printed from the engine's result records at the location. The blocks
// compute only the products and ratios they print.
namespace KelvraCompSteelResults {

// Where a block writes and what it formats with. Colour off prints the
// verdicts black.
struct TSteelOut {
    KXCanvas& Canvas;
    KXPdfDocument* PDF;
    PrintLocRec& Position;
    const TKelvraSystemData& Settings;
    TSystemData& System;
    bool Colour = true;
};

// AS/NZS 4600 for purlins and LiteSteel beams, AS 4100 for the rest.
bool IsColdFormed(SteelType Type);

// "Applied/Allowable = " + Lead + the ratio, then "<= a  OK" in green or
// "> a Failed Section Capacity" in red against the allowable ratio.
void ShowStressRatio(TSteelOut& Out, double Ratio, const QString& Lead = QString());

// The bold "Critical Location at ...mm from the LHE" line.
void ShowCriticalLocation(TSteelOut& Out, const PointRec& Location, bool Shear = false);

// The stress ratio of Kind for combination LC at the point.
double StressRatio(const PointRec& Point, ActType Kind, int LC);

// The limit-state blocks. Loads: the load data of the printed axis (its
// system factors).
void ShowLSAxialDetails(TSteelOut& Out, const VariablesArray& Design, const TDynamicLoadData& Loads,
                        bool AtCriticalLocation, const TMemData& MemData, int LC, const TResData& Restraints,
                        const TSteelData& Steel, double N, const PointRec& Location);
void ShowLSShearDetails(TSteelOut& Out, const VariablesArray& Design, const TDynamicLoadData& Loads,
                        bool AtCriticalLocation, const TMemData& MemData, int LC, const TSteelData& Steel,
                        const PointRec& Location);
void ShowWebBearingCalcs(TSteelOut& Out, int LC, const TSteelData& Steel, double Ratio, const PointRec& Location,
                         const TMemData& MemData, const TWebStiffnerRecord* Stiffener = nullptr);
// Reaction: the support's record (none prints nothing).
void ShowLSSupportDetails(TSteelOut& Out, const TSteelData& Steel, const TMemData& MemData, int Support, int LC,
                          const PointRec& Location, const TReactionRec* Reaction);
void ShowSupportDetails(TSteelOut& Out, const TMemData& MemData, int Support, int LC, const TReactionRec* Reaction);
// Axis: 1 X, 2 Y.
void ShowLSMomentDetails(TSteelOut& Out, int Axis, const VariablesArray& Design, const TDynamicLoadData& Loads,
                         bool AtCriticalLocation, const TMemData& MemData, int LC, const TSteelData& Steel,
                         const PointRec& Location);
void ShowEffectiveLengthMods(TSteelOut& Out, const TSteelProperties4100& S, const TSteelData& Steel);
void ShowRestraintCalcs(TSteelOut& Out, const TSteelProperties4100& S, const TSteelData& Steel,
                        const TMemData& MemData, const PointRec& Location);
// N: the axial force at the location for the combination, tension positive.
void ShowLSCombinedDetails(TSteelOut& Out, bool AtCriticalLocation, double N, const TMemData& MemData,
                           const TSteelData& Steel, int LC, const PointRec& Location);
// A: "x" or "y", the axis of the uniaxial equations.
void ShowEqn351_and_2(TSteelOut& Out, const PointRec& Location, const QString& A, int LC);
void ShowEqn353(TSteelOut& Out, const PointRec& Location, const QString& A, int LC);
// Location and OtherLocation: the points of the printed and the other axis
// at the same distance; Axis: the printed axis (1 X, 2 Y).
void ShowLSBiaxialDetails(TSteelOut& Out, bool AtCriticalLocation, double N, TKelvraCompCalcData& CalcData, int Axis,
                          const TMemData& MemData, const TSteelData& Steel, int LC, const PointRec* OtherLocation,
                          const PointRec* Location);

// The permissible-stress blocks.
void ShowAxialDetails(TSteelOut& Out, bool AtCriticalLocation, const TSteelData& Steel, double N, int LC,
                      const PointRec& Location);
void ShowShearDetails(TSteelOut& Out, bool AtCriticalLocation, int LC, const PointRec& Location);
void ShowBendingDetails(TSteelOut& Out, int Axis, bool AtCriticalLocation, TSteelProp& SteelProp, double M, int LC,
                        const PointRec& Location);
void ShowCombinedDetails(TSteelOut& Out, bool AtCriticalLocation, int LC, const PointRec& Location);
void ShowBiaxialDetails(TSteelOut& Out, bool AtCriticalLocation, TKelvraCompCalcData& CalcData,
                        const TMemData& MemData, int LC, const PointRec& Location);

// One steel action block at Position (PDF none on a trial run).
void DrawSteelActionDetails(KelvraResults2::TPageContext& Page, KXCanvas& Canvas, KXPdfDocument* PDF, ActType Kind,
                            int Support, PrintLocRec& Position);

// The section-block record of a section; Width gets the step between
// sections drawn side by side (left as it is for MSF, TH, SP, NotDef).
void SetBI(const SECT_DATA& Props, SteelType Type, double& Width, SectBlockRec& Rec);

// The member's sections (side by side or back to back), plates, added
// sections and, with NeutralAxis, the neutral axis, into Rect of the
// canvas, or as one block "_" + Prefix into the DXF canvas.
bool DrawSteelCrossSection(KXCanvas* Canvas, TDXFCanvas* DXFCanvas, KXPdfDocument* PDF, double Rotation,
                           bool NeutralAxis, const QString& Prefix, const QString& DataFolder,
                           const TKelvracompData& Member, TSteelProp& SteelProp, const QRect& Rect);
// One section of Type, for the steel property dialog's preview.
bool DrawSingleSteelCrossSection(KXCanvas* Canvas, TDXFCanvas* DXFCanvas, SteelType Type, const SECT_DATA& Props,
                                 const QRect& Rect, KXPdfDocument* PDF);

// The section drawing and the "Section Properties" columns at Position.
void DisplaySteelSectionNotes(MaterialCodeTypeSet MaterialCodeType, KXCanvas& Canvas, KXPdfDocument* PDF,
                              const TKelvraSystemData& Settings, const QString& DataFolder, TSteelProp& SteelProp,
                              const TKelvracompData& Member, PrintLocRec& Position,
                              const KelvraResults2::TMemberPages* Pages = nullptr);

// Fills the steel entries of the page driver's table.
void FillMemberPages(KelvraResults2::TMemberPages& Pages);

} // namespace KelvraCompSteelResults
