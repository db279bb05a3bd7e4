#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;

namespace RammedDataClass {
class TRammedEarthData;
}

// The check of free-standing walls for the lateral wind pressure they can
// carry, and its printout. Lengths in mm (m in the formula), γ in kN/m3,
// P in kN/m, pressures in kPa.
namespace RammedOutPut {

using RammedDataClass::TRammedEarthData;

// Where the printout goes: a running printer job, the PDF document, or
// neither (the screen: Loc.BotX and Loc.BotY give the page).
struct TWallPrintTarget {
    TKELVRAPrinter* Printer = nullptr;
    KXPdfDocument* Pdf = nullptr;
    QString StartupPath;
    int BorderValue1 = 0;
    int BorderValue2 = 0;
    bool BorderFlag = false;
};

inline constexpr int SmallestEquationFontSize = 5;

// The equivalent surcharge height in m: P/(γ t) + hs/1000, t in m, hs in mm.
double S(double P, double gamma, double t, int hs);
// The ultimate lateral strength of the wall panel at X m below the top, kPa.
double WallStrength(double gamma, double t, double H, double S, double ab, double X);
// Searches down the current mark in steps of its increment for the lowest
// strength; leaves it in CritAns (0 when not calculated) and CritX (mm from
// the top).
void CalculateCurrent(bool ShowMessages, TRammedEarthData& Data);

// Every mark of the job of the settings, checked and printed. Canvas may be
// replaced by the canvas of a new PDF page.
void PrintResults(TRammedEarthData& Data, KXCanvas*& Canvas, KXCanvas& MeasureCanvas, const TWallPrintTarget& Target,
                  const PrintLocRec& Loc, const TKelvraSystemData& Settings, const TClientData& ClientData);
// One mark's block; `Rect` is the page's text rectangle.
void PrintCurrentMark(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Loc, bool Separator,
                      const TRammedEarthData& Data, const TKelvraSystemData& Settings, const PrintLocRec& Rect);
// The equation fitted to the text rectangle, and its legend.
void DisplayEquation(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDFDocument, PrintLocRec& Loc,
                     const PrintLocRec& Rect);
// Typesets the equation from Loc's start on Canvas, measuring on
// MeasureCanvas; gives the rightmost x reached.
int PrintEquation(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDFDocument, PrintLocRec& Loc);

} // namespace RammedOutPut
