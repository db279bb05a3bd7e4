#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"
#include "legacy/KelvraCompOutput/RazadodozoDataClass.h"

#include <QChar>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;
struct TKelvraApplication;
struct TKelvraScreen;

// The wind printout: the run over the marks of a job's wind file with the
// input checks, the results sheet of the 1989 edition, the input summary,
// building views and results tables of the 2002 edition, the building
// outlines they share, and the comma-separated results files. Device
// arithmetic: Round halves to even, Trunc toward zero, div truncating.
namespace RazadoDozoResults {

using RazadoDozoCalculateDataClass::TNewOutputRec;
using RazadoDozoCalculateDataClass::TRazadoDozoCalcData;
using RazadodozoDataClass::TWindProcess;

// The drawing view of a sheet: side view, end elevation, plan.
enum TElev : int { SElev, EElev, PElev };

// Everything a printout block draws with.
struct TWindBlock {
    KXCanvas* Canvas = nullptr;
    KXPdfDocument* PDFDocument = nullptr;
    TElev View = SElev;
    QChar Mode = u'P';
    TWindProcess* WindProcess = nullptr;
    TRazadoDozoCalcData* WindCalcData = nullptr;
    const TKelvraSystemData* SystemData = nullptr;
};

// The whole wind output of a job (or of the mark loaded): in mode "P" each
// mark from a new page in the member-design page frame (BorderValue1 the
// first page's number offset, BorderFlag today's date in the title block),
// a block that would pass the frame's bottom on the next page. True when the
// input of every mark passed the checks; false, with nothing printed, when
// one failed. With SaveToFile the results files go into the settings' last
// data path instead; false also when one of them could not be written (the
// failure has been shown).
bool CalcWindPressures(KXCanvas& Canvas, KXCanvas& TrialCanvas, KXPdfDocument* PDFDocument, PrintLocRec& Location,
                       QChar Mode, TWindProcess& WindProcess, TRazadoDozoCalcData& WindCalcData,
                       TKelvraSystemData& SystemData, TClientData& ClientData, bool AllMarks, bool SaveToFile,
                       TKELVRAPrinter* Printer, int BorderValue1, int BorderValue2, const QString& StartupPath,
                       TKelvraApplication* Application, const TKelvraScreen* Screen, bool BorderFlag);

// The input checks of the loaded mark; each failure is shown through the
// message helpers. Check2002Data may change the dominant-opening condition
// of the loaded input after a question.
bool CheckAllData(TWindProcess& WindProcess, TRazadoDozoCalcData& WindCalcData, TKelvraApplication* Application,
                  const TKelvraScreen* Screen);
bool Check1989Data(TWindProcess& WindProcess, TRazadoDozoCalcData& WindCalcData, TKelvraApplication* Application,
                   const TKelvraScreen* Screen);
bool Check2002Data(Razadodozoconstants::TBuildingType RoofType, TWindProcess& WindProcess,
                   TKelvraApplication* Application, const TKelvraScreen* Screen);

// The steps before each 1989 direction (the direction stored in the input).
void DetermineCpiCondition(TWindProcess& WindProcess, TRazadoDozoCalcData& WindCalcData);
void SetWWandLWPitches(TWindProcess& WindProcess, TRazadoDozoCalcData& WindCalcData);
// The windward wall height of direction d for the heights determined.
double WindwardWallHeight(const TWindProcess& WindProcess, const TRazadoDozoCalcData& WindCalcData, int d);

// One direction block: the mark heading (FirstBlock), the title and the
// sheet of the edition. DirectionIndex -1 is the 2002 input summary.
void DisplayCurrentResults(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Location, TElev View,
                           QChar Mode, int DirectionIndex, TWindProcess& WindProcess,
                           TRazadoDozoCalcData& WindCalcData, bool FirstBlock, const TKelvraSystemData& SystemData);

// The 1989 sheet of direction d (0..3) below Location.TopY; FontName is the
// canvas font's name when the block started.
void Show1989Details(const TWindBlock& B, PrintLocRec& Location, int d, const QString& FontName);
// The 2002 block n: 0 the input summary, 1..4 wind on wall A..D.
void Show2002Details(const TWindBlock& B, PrintLocRec& Location, int n);
void PrintInputDataSummary(const TWindBlock& B, PrintLocRec& Location, int n);
void PrintResultsTable(const TWindBlock& B, PrintLocRec& Location, int n);
void DrawBuildingView(const TWindBlock& B, PrintLocRec& Loc, int Number);

// Text at (X, Y) through GotoTxy with a location of its own; gives the
// line's new Y.
int ShowText(KXCanvas& Canvas, KXPdfDocument* PDFDocument, int X, int Y, const QString& Text);
// Kind 1 vertical, head at the top; 2 head at the bottom; 3 horizontal,
// head at the left; 4 head at the right; 5 both heads; other kinds nothing.
void DrawArrow(KXCanvas& Canvas, int X1, int Y1, int X2, int Y2, int Kind);

// The zone label of a 2002 record; the numbered ones count Counter up.
QString GetPressureLabel(int& Counter, const TNewOutputRec& Record);

// The building outlines. Scale: device units per metre, 1.7e308 unfitted.
inline constexpr double UnfittedScale = 1.7e308;
void CalculateScalingData(double& Scale, const PrintLocRec& Rect, TElev View, const TWindProcess& WindProcess);
// Draws the view into Rect (BotX and BotY become the drawn extent); the
// plan's wall rectangle goes to Outline.
void DrawNewBuilding(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Outline, PrintLocRec& Rect,
                     const PrintLocRec& Reference, TElev View, bool WithText, QChar Mode,
                     const TWindProcess& WindProcess, const TRazadoDozoCalcData& WindCalcData, double Scale,
                     const TKelvraSystemData& SystemData);
// The shape the side view draws: the 2002 building type (a double gable as
// a gable), or the 1989 structure (enclosed: skillion or gable).
Razadodozoconstants::TBuildingType SideViewShape(const TWindProcess& WindProcess);

// The results file of direction d: Path + "A".."D" + the mark made safe +
// ".CSV", inside Path. 1989 marks write the sheet's records, 2002 marks the
// records of their wall d + 1. False with the reason in `error` when the
// name leaves the folder or the file cannot be written whole.
bool SaveResultsToFile(const QString& Path, int Direction, const TWindProcess& WindProcess,
                       const TRazadoDozoCalcData& WindCalcData, QString* error = nullptr);
// The file's text (lines ended by CR LF).
QByteArray ResultsFileText(int Direction, const TWindProcess& WindProcess, const TRazadoDozoCalcData& WindCalcData);
// "A".."D" (direction 0, 1, 2, other) + the mark made safe + ".CSV".
QString ResultsFileName(int Direction, const QString& Mark);

// Messages of the checks.
namespace Messages {
inline const QString NoDepth = QStringLiteral("The depth of the building has not been set.");
inline const QString NoBreadth = QStringLiteral("The breadth of the building has not been set.");
inline const QString NoWidth = QStringLiteral("The width of the building has not been set.");
inline const QString NoWallHeight = QStringLiteral("The wall height of the building has not been set.");
inline const QString NoDirection = QStringLiteral("No wind direction has been set.");
inline const QString SimpleHeight =
    QStringLiteral("For simple design the total height\nof the buiding must not exceed 15m.\nRefer to Clause 2.2");
inline const QString SimplePitch =
    QStringLiteral("For simple design the pitch\nof the roof must not exceed 30.\nRefer to Clause 2.2");
inline const QString SimpleArea =
    QStringLiteral("For simple design the plan area of\nthe roof must not exceed 1000m2.\nRefer to Clause 2.2");
inline const QString SimpleRatio5 = QStringLiteral("For simple design the ratio of total height\nto minimium plan "
                                                   "dimension must not exceed 5.\nRefer to Clause 2.2");
inline const QString SimpleRatio1 = QStringLiteral("For simple design the ratio of total height\nto minimium plan "
                                                   "dimension must not exceed 1.\nRefer to Clause 2.2");
inline const QString CanopyHeight = QStringLiteral("The height of the canopy has not been entered.");
inline const QString CanopyEaves = QStringLiteral("The eaves height of the building has not been entered.");
inline const QString CanopyWidth = QStringLiteral("The width of the canopy has not been entered.");
inline const QString CanopyAboveEaves =
    QStringLiteral("The attached building eaves height must be at least equalt to the canopy height");
inline const QString FreeRoofDetailed = QStringLiteral("Free Roofs can only be designed using the simplified method.");
inline const QString FreeWallHeight = QStringLiteral("The wall height has not been entered.");
inline const QString FreeWallLength = QStringLiteral("The wall length has not been entered.");
inline const QString FreeWallSpeeds =
    QStringLiteral("For a detailed analysis of a free wall, you can only define one set of wind speeds.\nModify "
                   "this selection in the SET BASIC WIND SPEEDS dialog.");
inline const QString FreeWallRatioLow =
    QStringLiteral("For a detailed analysis, the ratio of wall width to wall height must be greater than 0.5");
inline const QString FreeWallRatioHigh =
    QStringLiteral("For a detailed analysis, the ratio of wall width to wall height must be less than 45");
inline const QString AskSealed = QStringLiteral(
    "No permeable walls have been set.\nDo you wish for the program to make the building effectively sealed?");
inline const QString AskOneWall = QStringLiteral(
    "Only 1 permeable walls have been set.\nDo you wish for the program to use this wall as a permeable wall only?");
inline const QString AskAllWalls = QStringLiteral("More than 3 permeable walls have been set.\nDo you wish for the "
                                                  "program to make all walls equally permable/opened?");
inline const QString Canopy2002 = QStringLiteral("Canopies can not be analyzed for the 2002 code yet.");
inline const QString FreeRoof2002 = QStringLiteral("Free Roofs can not be analyzed for the 2002 code yet.");
inline const QString FreeWall2002 = QStringLiteral("Free Walls can not be analyzed for the 2002 code yet.");
inline const QString NoARI = QStringLiteral("No ARI for strength and/or serviceability have been entered.");
inline const QString PrintingBuilding = QStringLiteral("Printing Building ");
} // namespace Messages

} // namespace RazadoDozoResults
