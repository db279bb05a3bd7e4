#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/KelvraCompOutput/BrickWallDataClass.h"

#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;

// The brick wall part of a member-design report: per wall mark its input
// and the calculation with its verdict.
namespace BrickWallOutPut {

using BrickWallDataClass::TBrickCalculatedData;
using BrickWallDataClass::TBrickWallData;

QString GetRestraintStr(int code);

// Every mark of the job of the settings, designed and printed. Canvas is
// the printer's or the PDF page's and is replaced by a new PDF page's.
// Without a PDF document or a running printer job the marks that fit on
// the first page are shown (the screen).
void PrintBrickWallResults(KXCanvas*& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, TKELVRAPrinter* Printer,
                           int PageOffset, const QString& SettingsFolder, const QString& DataFolder,
                           const TClientData& ClientData, const TKelvraSystemData& SystemData, TBrickWallData& Wall,
                           TBrickCalculatedData& Results);
void ShowInputData(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const TKelvraSystemData& SystemData,
                   const TBrickWallData& Wall, const QString& DataFolder);
void ShowCurrentWallResults(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc,
                            const TKelvraSystemData& SystemData, const QString& DataFolder,
                            const TBrickCalculatedData& Results, const TBrickWallData& Wall, bool ColourFlag);

} // namespace BrickWallOutPut
