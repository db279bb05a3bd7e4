#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;
class VeroziZadiDataClass;
class VeroziZadiModelClass;

namespace KelvraCompPrintUnit {
class TPrintStatus;
}

// The loading summary of a job: every load mark of the load model as a
// block, two columns to a page, roofs first, then walls, then floors.
namespace VeroziZadiResults {

// Prints the summary on OutCanvas (the printer's canvas or the current PDF
// page's); the page size is the printer's, or the PDF page's without a
// printer. MeasureCanvas, of the same resolution, lays each block out
// first. Status (may be none) shows the mark being printed.
void ShowAllMarksToPrinter(KXCanvas& OutCanvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF,
                           const VeroziZadiModelClass& LoadModel, const TKelvraSystemData& SystemData,
                           TKELVRAPrinter* Printer, int PageNumberOffset, const QString& ProgramPath,
                           const TClientData* ClientData, bool TodayDate,
                           KelvraCompPrintUnit::TPrintStatus* Status = nullptr);

// One mark as a block at Loc; Loc is left below it with TopX as it was.
void PrintCurrentMark(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const VeroziZadiDataClass& LoadData,
                      const TKelvraSystemData& SystemData);

void ShowRoofLoads(KXCanvas& Canvas, PrintLocRec& Loc, const VeroziZadiDataClass& LoadData,
                   const TKelvraSystemData& SystemData);
void ShowWallLoads(KXCanvas& Canvas, PrintLocRec& Loc, const VeroziZadiDataClass& LoadData,
                   const TKelvraSystemData& SystemData);
void ShowFloorLoads(KXCanvas& Canvas, PrintLocRec& Loc, const VeroziZadiDataClass& LoadData,
                    const TKelvraSystemData& SystemData);

} // namespace VeroziZadiResults
