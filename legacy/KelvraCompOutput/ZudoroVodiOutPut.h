#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/ZudoroVodiDataClass.h"

#include <QChar>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;

namespace ZudoroVodiSystemDataClass {
class TFootingSystemDataClass;
}

// The footing calculations of a job's report: every footing mark designed
// and printed as a block of lines with an elevation of the footing beside
// it and, where loads are eccentric, a plan of the pad with its load points.
namespace ZudoroVodiOutPut {

using ZudoroVodiDataClass::TFootingData;
using ZudoroVodiSystemDataClass::TFootingSystemDataClass;

// What the page border needs besides the canvas: the printer (none for a
// PDF or a canvas of its own), the PDF document, the program folder and the
// report's page offset.
struct TFootPrintTarget {
    TKELVRAPrinter* Printer = nullptr;
    KXPdfDocument* Pdf = nullptr;
    QString ProgramFolder;
    int PageOffset = 0;
};

// Prints the footing section of the job named by the settings. OutCanvas is
// the printer's canvas or the PDF's page canvas; MeasureCanvas has the same
// font and resolution. Nothing at all is printed for a job without marks.
// Gives the number of pages printed.
int PrintAllFootResults(KXCanvas& OutCanvas, KXCanvas& MeasureCanvas, const TFootPrintTarget& Target,
                        const QString& SoilFolder, const TClientData& Client, const TKelvraSystemData& Settings,
                        const TFootingSystemDataClass& FootSettings);

// The page border; Loc starts two widths of "W" inside the text rectangle.
void PrintTheBorder(KXCanvas& Canvas, const TFootPrintTarget& Target, PrintLocRec& Rect, PrintLocRec& Loc,
                    const TKelvraSystemData& Settings, const TClientData& Client);
void ShowText(KXCanvas& Canvas, KXPdfDocument* Pdf, const QString& Text, int Y, int X);
// The block of the current (designed) mark at Loc; Loc ends below it.
void ShowDesign(KXCanvas& Canvas, KXPdfDocument* Pdf, const TKelvraSystemData& Settings, const PrintLocRec& Rect,
                QChar Mode, const TFootingSystemDataClass& FootSettings, const TFootingData& Data, PrintLocRec& Loc);

// Drawings.
void DrawFootingToPrinter(KXCanvas& Canvas, KXPdfDocument* Pdf, const PrintLocRec& Loc, const TFootingData& Data,
                          int TopY, const PrintLocRec& Rect);
void DrawFooting(KXCanvas& Canvas, KXPdfDocument* Pdf, const PrintLocRec& Area, const TFootingData& Data);
void DrawBox(KXCanvas& Canvas, KXPdfDocument* Pdf, const PrintLocRec& Area, int FoundingDepth, int UpStand,
             int UpFootingDepth, int FootingDepth, int Width, int Edge);
void DrawEccentricityPoints(KXCanvas& Canvas, KXPdfDocument* Pdf, const TFootingData& Data, int& NextY,
                            int BoxWidth, int BoxHeight, int Top, int Left, int Highlight, bool Fit, bool Axes);

} // namespace ZudoroVodiOutPut
