#pragma once

#include "core/load/KelvraCommonTypes.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"
#include "core/print/NewKelvraGraf.h"
#include "model/settings/KelvraCompLineSetupDataClass.h"

#include <QFont>
#include <QPoint>
#include <QStringList>

#include <array>
#include <vector>

class KXCanvas;
class KXPdfDocument;
class TDynamicLoadData;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TTimberProp;
struct TUDLSegment;

// The member elevation, its loads and its action diagrams. Pixel
// arithmetic: "round" is to the nearest with halves to even, "trunc" drops
// the fraction, integer division truncates towards zero.
namespace KelvraDrawMemberandLoads {

using TPrinterSetupRecord = KelvraCompLineSetupDataClass::TPrinterSetupRecord;

// What the member drawing leaves for the load drawing and the diagrams:
// the caller owns it and passes the same one to all three.
struct TDrawMemberState {
    double XLeft = 0.0;       // x (pixels) of the span line's ends
    double XRight = 0.0;
    double PlotScale = 0.0;   // pixels per millimetre along the member
    int TextH = 0;
    int TextW = 0;
    TRect MemberRect;
    int BattenWidth = 70;     // mm along the member
    int BattenThickness = 35; // mm across it
    int PlotWidth = 0;
    int PlotHeight = 0;
    double MaxVal = 0.0;
    double DiagramScale = 0.0; // of the last action diagram, pixels per mm
};

// A web hole of a manufactured member: location and width along the
// member, depth (mm); shape 1 round, else rectangular. Location 0 or less:
// none.
struct THoleRecord {
    int Location = 0;
    int Width = 0;
    int Depth = 0;
    int Shape = 0;
};
using THoleArray = std::array<THoleRecord, 20>;

PrintLocRec CreateOutRect(int X, int Y);
// Moves P by C along and B across a member sloping by A radians.
void Move(QPoint& P, double A, double B, double C);
void MovePt(QPoint& P, double A, double B, double C);
void RotatePt(QPoint Centre, QPoint& P, double A);
void Gplot_line(KXCanvas& Canvas, QPoint P1, QPoint P2);
void DrawFixedSupport(KXCanvas& Canvas, QPoint P, double A, int W, int H);
void DrawArrow(KXCanvas& Canvas, QPoint P, double A, int W, int H, int S, int T);

struct TDrawMemberInput {
    double Slope = 0.0;           // degrees
    int SectionDepth = 0;         // mm
    bool UseColours = false;
    bool UseLineSetup = false;
    std::array<double, 81> Reactions{}; // kN, index 1 = first support
    ContSpanRec Spans;
    const PointList* Points = nullptr;
    const PointRec* CurrentPoint = nullptr;
    QString Heading;
    bool FitToArea = false;
    bool ShowReactions = true;
    bool DrawFrame = true;
    bool Selectable = false;
    bool HalfBearingAtEnds = false;
    THoleArray Holes{};
    const TMemData* MemData = nullptr;
    const TTimberProp* TimberProp = nullptr;
    const TSteelProp* SteelProp = nullptr;
    const TKelvracompData* CompData = nullptr;
    TselectRectList* SelectList = nullptr;
    const TPrinterSetupRecord* LineSetup = nullptr;
    const TKelvraSystemData* SystemData = nullptr;
    const TResData* Restraints = nullptr;
    // the load engine's reaction records of the member, for stiffeners and
    // bearing lengths; none: neither is drawn
    TKelvraCompCalcData* CalcData = nullptr;
    int Axis = 1;
};

// Draws the member elevation into Area; Area is shrunk to the room above
// the member and MemberTopY gives the member's top at its left end.
void DrawMember(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, TRect& Area, int& MemberTopY,
                const TDrawMemberInput& In);

// The font for the load texts of Area: scaled from the page to the area,
// then limited to 5..10 points when printing and 6..16 on screen.
void UpdateFontSize(QFont& Font, const TRect& Area, bool Printing, QSize Page);

struct TLoadDrawing {
    int LC = 1;
    int OtherLC = 0;
    double Slope = 0.0;
    bool UseColours = false;
    bool Printing = false;
    const TPrinterSetupRecord* LineSetup = nullptr;
    const TKelvraSystemData* SystemData = nullptr;
    QSize Page;   // the page the fonts are scaled from
};

void ViewPointLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const QString& Label, int Y,
                    int Step, int Cnt, double Factor, const std::vector<PtLrec>& Points, const TLoadDrawing& D);
void ViewMoment(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, int Y, int Step,
                const std::vector<PtLrec>& Points, const TLoadDrawing& D);
void ViewDistribLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const QString& Label, int Y,
                      int Step, int Cnt, double Factor, const std::vector<TUDLSegment>& Loads, const TLoadDrawing& D);

// The loads of combination LC above the member whose top is at Y.
void DrawLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const TRect& Area, int Y,
               const TLoadDrawing& D, const VariablesArray& DesignValues, const TDynamicLoadData& ThisLoadData,
               const TDynamicLoadData* OtherLoadData, const TMemData& MemData, TCalcLoadReduct* ReductFactors,
               const ContSpanRec& Spans, TCurLoadList* ThisLoads, TCurLoadList* OtherLoads);

struct TPlotLoadsInput {
    int LC = 1;
    int OtherLC = 0;
    int Axis = 1;
    bool UseColours = false;
    bool Printing = false;
    bool EndSpanFromEdge = false;
    TKelvraCompCalcData* CalcData = nullptr;
    TKelvracompData* CompData = nullptr;
    TTimberProp* TimberProp = nullptr;
    TSteelProp* SteelProp = nullptr;
    QString SystemPath;     // folder of "LineData.sys"
    QString PrinterName;    // the line set-up's name
    const TKelvraSystemData* SystemData = nullptr;
    TselectRectList* SelectList = nullptr;
    QSize Page;
};

// The member and the loads of one combination of one axis. False (and a
// message) for an axis other than 0, 1 or 2.
bool PlotLoads(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, TRect Area, const TPlotLoadsInput& In);

// Turns (x, y) about the middle of a diagram's zero line so that the line
// follows the member's pitch.
QPoint RotatePoint(int x, int y, int Half, double cosP, double sinP, int X0, int Y0);

struct TDiagramInput {
    ActType Kind = Moment;
    int LC = 1;
    int OtherLC = 0;
    int TotLength = 0;
    int NumCases = 0;
    int NumOtherCases = 0;
    BLC_array FactorsA{};   // combination factors of the combination drawn
    BLC_array FactorsB{};   // of the other axis
    BLC_array FactorsC{};   // creep factors (1 for steel)
    const PointList* Points = nullptr;
    const PointList* OtherPoints = nullptr;
    const PointRec* CurrentPoint = nullptr;
    const CritRec* Crit = nullptr;
    bool ShowValues = true;
    bool PeaksOnly = true;
    bool ManufacturedTimber = false;
    bool UseColours = false;
    bool Printing = false;
    bool LoadsOnly = false;
    const TMemData* MemData = nullptr;
    const TPrinterSetupRecord* LineSetup = nullptr;
    const TKelvraSystemData* SystemData = nullptr;
    QSize Page;
};

// One action diagram in Area; gives the horizontal scale (pixels per mm).
double Gplot_vals(TDrawMemberState& St, KXCanvas& Canvas, KXPdfDocument* PDF, const TRect& Area,
                  const TDiagramInput& In);

} // namespace KelvraDrawMemberandLoads
