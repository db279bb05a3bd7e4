#pragma once

#include "core/load/Kelvraatyp.h"

#include <QSizeF>
#include <QString>

#include <functional>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// The plan page of a floor with its title, legends, load table and scale
// note, the fit of the plans at the print scale, and the service schedule
// that follows the service plan.
namespace TakeOffPrintUnit {

inline const QString ScaleTooLargeQuestion = QStringLiteral(
    "The print scale selected is too large for the selected paper size.\n"
    "Do you wish to continue printing and allow LUMORA to fit the plan to the page size (Yes),\n"
    "continue printing to the current scale (No) or cancel the printing and select another paper size?");
inline const QString NoRoomForPlanMessage =
    QStringLiteral("The page leaves no room for the plan.\nPrinting has been cancelled.");

// The largest scale denominator the best-fit search tries: a plan that does
// not fit at 1 : 1,000,000 has no room on the page.
constexpr int MaxBestFitScale = 1000000;

// The frame of a plan page: the border and title block (none in a DXF
// band), the plan title with the floor label, and the legends of the plan
// kind against the right edge with the table of design loads on joist and
// beam plans. Canvas is the output: a printer canvas, a PDF page's canvas
// (PDFDocument then given) or a DXF drawing, which gets the band (0,
// DXFTop)-(DXFWidth, DXFBottom) instead of a page. th and cw become the
// height and width of "H"; PlanArea the rectangle left for the plan;
// LegendLoc's TopX and TopY the place right of the title for the plan's
// own legend; PrintLoc the page area. With no plan flag set no title is
// written and no legend placed.
void PrintHeader(TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument, KXCanvas& Canvas, int DXFTop, int DXFBottom,
                 int DXFWidth, int PageNumberOffset, int Floor, const QString& SystemPath,
                 const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData, TTakeoffData& TakeoffData,
                 int& th, int& cw, bool JoistPlan, bool BeamPlan, bool ServicePlan, bool FloorSheetPlan,
                 PrintLocRec& PlanArea, PrintLocRec& LegendLoc, const TTakeoffSystemdata* TakeoffSystemdata,
                 PrintLocRec& PrintLoc);

// One plan page of a floor: the frame (PrintHeader) and the plan scaled
// into the room left, at the best-fit scale, at the print scale when it
// fits or ScaleConfirmed (with the note "Scale 1 : " + scale), or fitted.
// Exactly one plan flag is set; they are tested in the order joist, floor
// sheet, beam, service. The takeoff setting ScreenColor is white while the
// page is drawn and put back after; Printer is the program-wide printer
// object for the call. DXFWidth, DXFTop and DXFBottom are the band of a
// DXF drawing (Canvas a DXF drawing). PrintLoc becomes the page area.
void DisplayPlan(KXCanvas& Canvas, KXCanvas& MeasureCanvas, int Floor, int PageNumberOffset, bool FloorSheetPlan,
                 bool JoistPlan, bool BeamPlan, bool ServicePlan, bool ExternalBuildingDimensions,
                 bool InternalBuildingDimensions, bool ScaleConfirmed, TTakeoffData& TakeoffData,
                 const QString& SystemPath, TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument,
                 TLumoraClientdata* ClientData, TLumoraSystemData& SystemData,
                 TTakeoffSystemdata& TakeoffSystemdata, int DXFWidth, int DXFTop, int DXFBottom,
                 PrintLocRec& PrintLoc);

// The room a plan page of HeaderFloor leaves for the plan, in millimetres
// (width, height). It is laid out off the page: on a page like the PDF
// document's when one is given, else with the printer object (turned to
// landscape when Landscape, and back after) on a canvas at the printer's
// resolution.
QSizeF PlanRoomMillimetres(KXCanvas& MeasureCanvas, const QString& SystemPath, const TLumoraSystemData& SystemData,
                           TTakeoffData& TakeoffData, TKELVRAPrinter* Printer, KXPdfDocument* PDF,
                           const TLumoraClientdata* ClientData, int HeaderFloor, bool Landscape);

// The smallest whole scale denominator that works, searched from 1 : 100
// in steps of 10, then 5, then 1, for a test that holds from some scale
// upwards. False when no scale from 1 to MaxBestFitScale works. A scale
// below 1 is never tried.
bool FindBestFitScale(const std::function<bool(int)>& Works, int& Scale);

// Whether the plans fit the page at the print scale of the settings and,
// where they do not (or the setting is off), the best-fit scale, stored in
// the settings with the use-best-fit flag. Floor is the floor to test, 0
// for every floor. Interactive turns the printer to landscape while the
// room is measured and allows the question ScaleTooLargeQuestion: Cancel
// gives False, No prints at the chosen scale (PlanToScale stays True), Yes
// fits (PlanToScale False). False also when not Interactive and the plan
// does not fit at the chosen scale, and when the page has no room for a
// plan (with the message NoRoomForPlanMessage when Interactive).
bool CanPrintToScale(KXCanvas& MeasureCanvas, const QString& SystemPath, TLumoraSystemData& SystemData,
                     TTakeoffData& TakeoffData, TKELVRAPrinter* Printer, KXPdfDocument* PDF,
                     const TLumoraClientdata* ClientData, int HeaderFloor, int Floor, bool Interactive,
                     bool& PlanToScale);

// The same test for a room already known (width, height in mm), as a plan
// page has it once its frame is drawn.
bool CanPrintToScaleInRoom(const QSizeF& Room, TLumoraSystemData& SystemData, TTakeoffData& TakeoffData, int Floor,
                           bool Interactive, bool& PlanToScale);

// The text of the hole a service needs through the joists, by its
// penetration shape (0 round, 1 oval, 2 rectangular), depth and width in mm.
QString SetServiceHoleStr(int Shape, int Depth, int Width);

// The service schedule of a floor: every service's name, notes and hole,
// in columns that continue to the right when a page's column is full, and
// on a new page (border and title again) when the next column would pass
// the page's right edge. Canvas is a printer canvas, a PDF page's canvas
// (PDFDocument then given), a screen canvas or a DXF drawing (which starts
// at DXFStartY). True when the floor has a service; nothing is printed when
// none has notes. PrintLoc becomes the page area when printing; its BotY is
// raised to the schedule's bottom.
bool PrintServiceNotes(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDFDocument, int Floor,
                       int PageNumberOffset, int DXFStartY, TTakeoffData& TakeoffData, const QString& SystemPath,
                       const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData,
                       TKELVRAPrinter* Printer, PrintLocRec& PrintLoc);

} // namespace TakeOffPrintUnit
