/*
 * Exposes the truss summary printout as a C function. It picks the output canvas, makes a
 * measuring canvas to match, copies the location in and out, and shows progress in the dialogs'
 * status window.
 */
#include "KelvraCompOutput.h"
#include "KelvraCompOutput_exportsSupport.h"

#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "legacy/common/LegacyExports.h"

using namespace KelvraCompOutputExports;

extern "C" {

void PrintTrussSummary(TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas,
                       const DLL_Canvas* measureCanvas, const char* programPath, const char* dataPath,
                       const TClientData* clientData, int pageNumberOffset, const TKelvraSystemData* systemData,
                       const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                       const KelvraStringList* marks, bool frameOnly, bool allZPlanes, int zValue, bool todayDate,
                       KelvraPrintLoc* loc)
{
    // The location is both input and output, so a null one is refused along with missing system
    // data.
    if (!systemData || !loc)
        return;
    LegacyExports::guardedVoid([&] {
        const LegacyExports::HostObjects host(hostApplication, hostScreen);
        // The record is rebuilt only when there is neither printer nor PDF. If both are given, the
        // canvas is the printer's, though both pointers are still passed on.
        RebuiltCanvas rebuilt(printer || pdf ? nullptr : outCanvas);
        KXCanvas* target = printer ? &printer->GetCanvas() : pdf ? &pdf->canvas() : rebuilt.canvas;
        if (!target)
            return;
        Measure measure(measureCanvas, target->logicalDpiY());
        DialogStatus status;
        PrintLocRec l{loc->TopX, loc->TopY, loc->BotX, loc->BotY, loc->tab};
        KelvraCompPrintUnit::PrintTrussSummary(printer, pdf, *target, measure.canvas(), folderOf(programPath),
                                               folderOf(dataPath), clientData, pageNumberOffset, *systemData,
                                               host.app, host.scr, listOf(marks), frameOnly, allZPlanes, zValue,
                                               todayDate, l, &status);
        *loc = KelvraPrintLoc{l.TopX, l.TopY, l.BotX, l.BotY, l.tab};
    });
}

} // extern "C"
