/*
 * Turns C-style calls into calls of the C++ print and summary units and keeps exceptions from
 * crossing that boundary. An export typically tests the handles it cannot do without, then, inside
 * a guarded lambda, rebuilds host objects and canvases, converts text and mark lists and calls the
 * unit function of the same name. Where both a printer and a PDF document can be given, the
 * printer's canvas is taken first. Print locations, page offsets and the failed mark are worked on
 * in locals and copied to the caller after the unit function returns. The code here holds no state
 * of its own between calls.
 */
#include "KelvraCompOutput.h"
#include "KelvraCompOutput_exportsSupport.h"

#include "core/files/SuitePaths.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TKelvraCompStatusDlg.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "legacy/KelvraCompOutput/KelvraCompSummaryUnit.h"
#include "legacy/KelvraCompOutput/VeroziZadiResults.h"
#include "legacy/common/KelvraFileTransferLinker.h"
#include "legacy/common/LegacyExports.h"

#include <QImage>
#include <QStringList>

#include <cstdlib>
#include <memory>

namespace {

using LegacyExports::guarded;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using namespace KelvraCompPrintUnit;

using KelvraCompOutputExports::DialogStatus;
using KelvraCompOutputExports::folderOf;
using KelvraCompOutputExports::listOf;
using KelvraCompOutputExports::Measure;
using KelvraCompOutputExports::RebuiltCanvas;

// The objects one print call needs, kept together so that they live as long as the call. The
// record in objects holds the address of status and the application and screen taken from host, so
// a Call must stay where it was built and must not be copied. Members are destroyed in reverse
// order, so host and status outlive the record that refers to them.
struct Call {
    Call(const KelvraHostApplication* app, const KelvraHostScreen* scr) : host(app, scr) {}
    HostObjects host;
    DialogStatus status;
    // Left empty by the constructor; the export fills it afterwards, because it needs host and the
    // address of status to exist first.
    TPrintObjects objects;
};

// Hands the mark to the caller as a new string, or null when the mark is empty, so a caller can
// test the pointer alone. A caller that passed no address gets nothing allocated, as there would
// be nobody to release it.
void setFailed(char** failedMark, const QString& mark)
{
    if (failedMark)
        *failedMark = mark.isEmpty() ? nullptr : out(mark);
}

} // namespace

extern "C" {

void KelvraCompOutputFreeString(char* text)
{
    // Strings handed out must therefore come from the malloc family; one made with new[] may not
    // be released here. A null pointer is accepted and does nothing.
    std::free(text);
}

void KelvraCompOutputSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    // Guarded like the drawing exports, since the caller may be C code that cannot take an
    // exception.
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

bool PrintOutResults_(TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas,
                      const DLL_Canvas* measureCanvas, bool allMarks, bool showStatus, bool statusMessages,
                      bool selectedOnly, bool useHalfLayEqn, int loadTypes, TKelvraCompCalcData* calcData,
                      TKelvracompData* memberData, TTimberProp* timberProp, TSteelProp* steelProp,
                      TSystemData* designSettings, const char* programPath, const char* dataPath,
                      const TClientData* clientData, int pageNumberOffset, const KelvraStringList* marks,
                      const TKelvraSystemData* systemData, const KelvraHostApplication* hostApplication,
                      const KelvraHostScreen* hostScreen, char** failedMark, bool todayDate)
{
    // Cleared before any test or guarded work, so the caller finds null, not an old pointer, after
    // an early return or a failure inside.
    if (failedMark)
        *failedMark = nullptr;
    // Only these three handles are required here; timberProp, steelProp, designSettings and
    // clientData are passed on as received, null included.
    if (!calcData || !memberData || !systemData)
        return false;
    // An exception in the lambda gives the same false as a missing canvas or a failed print, so
    // the result alone does not tell these cases apart.
    return guarded(false, [&] {
        Call call(hostApplication, hostScreen);
        // The values are matched to the fields by position, not by name: memberData comes before
        // calcData although the parameters have them the other way round. The two folders have the
        // same type, so exchanging them would still compile and send each path to the wrong use.
        call.objects = TPrintObjects{memberData, calcData, timberProp, steelProp, designSettings, systemData,
                                     clientData, folderOf(programPath), folderOf(dataPath), call.host.app,
                                     call.host.scr, &call.status};
        // The sender's record is rebuilt just when neither printer nor pdf is given; otherwise
        // outCanvas is ignored, even if it is filled in.
        RebuiltCanvas rebuilt(printer || pdf ? nullptr : outCanvas);
        KXCanvas* target = printer ? &printer->GetCanvas() : pdf ? &pdf->canvas() : rebuilt.canvas;
        // Reached with null when there is no printer, no PDF and no usable canvas record. The test
        // has to come before the next step, which reads the target's resolution.
        if (!target)
            return false;
        // Built with the target's vertical resolution, so that measuring relates to the device
        // drawn on. It has to outlive the print call, which uses its canvas.
        Measure measure(measureCanvas, target->logicalDpiY());
        QString failed;
        // The qualifier selects the unit's function, which shares its name with this export. Both
        // printer and pdf are passed on along with the target chosen from them.
        const bool ok = KelvraCompPrintUnit::PrintOutResults_(printer, pdf, target, measure.canvas(), allMarks,
                                                              showStatus, statusMessages, selectedOnly, useHalfLayEqn,
                                                              loadTypes, call.objects, pageNumberOffset,
                                                              listOf(marks), failed, todayDate);
        // Runs for a false result as well, since that is when a mark is of interest. If printing
        // throws, this is skipped and the caller keeps the null set at the start.
        setFailed(failedMark, failed);
        return ok;
    });
}

// The first parameter, the measuring canvas, is unnamed and unused, like the spare member: no
// canvas is rebuilt here, and the unit function is given none.
void PrintOutResultsToPDF(const DLL_Canvas*, bool allMarks, bool showStatus, bool statusMessages, bool selectedOnly,
                          bool useHalfLayEqn, int loadTypes, TKelvraCompCalcData* calcData,
                          TKelvracompData* memberData, TTimberProp* timberProp, TSteelProp* steelProp,
                          TKelvracompData*, TSystemData* designSettings, const char* programPath,
                          const char* dataPath, const TClientData* clientData, int pageNumberOffset,
                          const KelvraStringList* marks, const TKelvraSystemData* systemData,
                          const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                          char** failedMark, bool todayDate)
{
    // There is no return value, so this mark is all the caller gets back. Null means that no mark
    // was reported; an early return or an exception leaves it null too.
    if (failedMark)
        *failedMark = nullptr;
    if (!calcData || !memberData || !systemData)
        return;
    LegacyExports::guardedVoid([&] {
        Call call(hostApplication, hostScreen);
        // Same positional order as in PrintOutResults_; a field added to TPrintObjects has to be
        // followed up in each of these lists.
        call.objects = TPrintObjects{memberData, calcData, timberProp, steelProp, designSettings, systemData,
                                     clientData, folderOf(programPath), folderOf(dataPath), call.host.app,
                                     call.host.scr, &call.status};
        QString failed;
        KelvraCompPrintUnit::PrintOutResultsToPDF(allMarks, showStatus, statusMessages, selectedOnly, useHalfLayEqn,
                                                  loadTypes, call.objects, pageNumberOffset, listOf(marks), failed,
                                                  todayDate);
        setFailed(failedMark, failed);
    });
}

// Chooses its canvas as PrintOutResults_ does, but reports no mark, so false is the only sign of
// failure. The unnamed bool and int keep the places of spare and loadTypes in the signature;
// removing them would shift the arguments of existing callers.
bool PrintCalcs(TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas,
                const DLL_Canvas* measureCanvas, int firstCombination, int lastCombination, bool showStatus,
                bool statusMessages, bool, bool useHalfLayEqn, int axis, int, TSystemData* designSettings,
                TKelvracompData* memberData, TKelvraCompCalcData* calcData, TSteelProp* steelProp,
                TTimberProp* timberProp, const char* programPath, const char* dataPath, int pageNumberOffset,
                const TClientData* clientData, int location, const TKelvraSystemData* systemData, bool detailOption,
                const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen, bool todayDate)
{
    if (!calcData || !memberData || !systemData)
        return false;
    return guarded(false, [&] {
        Call call(hostApplication, hostScreen);
        call.objects = TPrintObjects{memberData, calcData, timberProp, steelProp, designSettings, systemData,
                                     clientData, folderOf(programPath), folderOf(dataPath), call.host.app,
                                     call.host.scr, &call.status};
        RebuiltCanvas rebuilt(printer || pdf ? nullptr : outCanvas);
        KXCanvas* target = printer ? &printer->GetCanvas() : pdf ? &pdf->canvas() : rebuilt.canvas;
        if (!target)
            return false;
        Measure measure(measureCanvas, target->logicalDpiY());
        // Only axis 2 selects Y. Any other value selects X, so 1 does, and so would 0 or 3; no
        // value is rejected.
        return KelvraCompPrintUnit::PrintCalcs(printer, pdf, target, measure.canvas(), firstCombination,
                                               lastCombination, showStatus, statusMessages, useHalfLayEqn,
                                               axis == 2 ? LA_Yaxis_ : LA_Xaxis_, call.objects, pageNumberOffset,
                                               location, detailOption, todayDate);
    });
}

// Takes a measuring canvas for the sake of the signature but does not use it. As nothing is
// returned, a null handle and an exception both end the call silently.
void PrintCalcsToPDF(const DLL_Canvas*, int firstCombination, int lastCombination, bool showStatus,
                     bool statusMessages, bool, bool useHalfLayEqn, int axis, int, TSystemData* designSettings,
                     TKelvracompData* memberData, TKelvraCompCalcData* calcData, TSteelProp* steelProp,
                     TTimberProp* timberProp, const char* programPath, const char* dataPath, int pageNumberOffset,
                     const TClientData* clientData, int location, const TKelvraSystemData* systemData,
                     bool detailOption, const KelvraHostApplication* hostApplication,
                     const KelvraHostScreen* hostScreen, bool todayDate)
{
    if (!calcData || !memberData || !systemData)
        return;
    LegacyExports::guardedVoid([&] {
        Call call(hostApplication, hostScreen);
        call.objects = TPrintObjects{memberData, calcData, timberProp, steelProp, designSettings, systemData,
                                     clientData, folderOf(programPath), folderOf(dataPath), call.host.app,
                                     call.host.scr, &call.status};
        KelvraCompPrintUnit::PrintCalcsToPDF(firstCombination, lastCombination, showStatus, statusMessages,
                                             useHalfLayEqn, axis == 2 ? LA_Yaxis_ : LA_Xaxis_, call.objects,
                                             pageNumberOffset, location, detailOption, todayDate);
    });
}

void DrawTruss(const DLL_Canvas* canvas, KXPdfDocument* pdf, TKelvracompData* memberData,
               const KelvraStringList* highlightMembers, const KelvraStringList* analysedMembers, KelvraRect bounds,
               bool showNotes, bool showNumbers, bool criticalNote, bool colourByStress, const char* dataPath,
               int zValue)
{
    if (!memberData)
        return;
    LegacyExports::guardedVoid([&] {
        // The canvas record is needed even when pdf is given: pdf is handed on beside the rebuilt
        // canvas and does not replace it as the target, unlike in the printing exports.
        RebuiltCanvas rebuilt(canvas);
        if (!rebuilt.canvas)
            return;
        const QStringList highlight = listOf(highlightMembers);
        const QStringList analysed = listOf(analysedMembers);
        // A null list stays a null pointer instead of becoming an empty list, so the unit function
        // can tell "no list given" from "a list without members". The pointers refer to the two
        // locals above and are good for this call only.
        KelvraCompPrintUnit::DrawTruss(*rebuilt.canvas, pdf, *memberData, highlightMembers ? &highlight : nullptr,
                                       analysedMembers ? &analysed : nullptr,
                                       TRect{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom}, showNotes,
                                       showNumbers, criticalNote, colourByStress, folderOf(dataPath), zValue);
    });
}

void DrawTrussSupportPointsandReactions(const DLL_Canvas* outCanvas, const DLL_Canvas* measureCanvas,
                                        TKELVRAPrinter* printer, KXPdfDocument* pdf,
                                        const TKelvraSystemData* systemData, const TClientData* clientData,
                                        bool todayDate, const KelvraStringList* marks,
                                        const KelvraHostApplication* hostApplication,
                                        const KelvraHostScreen* hostScreen, int pageNumberOffset,
                                        const char* programPath, KelvraPrintLoc* loc)
{
    if (!systemData || !loc)
        return;
    LegacyExports::guardedVoid([&] {
        // Just the host objects are needed, not a whole Call, because this unit function takes
        // neither a status window nor a TPrintObjects record.
        const HostObjects host(hostApplication, hostScreen);
        RebuiltCanvas rebuilt(printer || pdf ? nullptr : outCanvas);
        KXCanvas* target = printer ? &printer->GetCanvas() : pdf ? &pdf->canvas() : rebuilt.canvas;
        if (!target)
            return;
        Measure measure(measureCanvas, target->logicalDpiY());
        // The location is worked on in a copy and written back after the drawing returns. Without
        // a target, or after an exception, the caller's record therefore keeps its old values.
        // Both records are filled by position, in the order TopX, TopY, BotX, BotY, tab.
        PrintLocRec l{loc->TopX, loc->TopY, loc->BotX, loc->BotY, loc->tab};
        KelvraCompPrintUnit::DrawTrussSupportPointsandReactions(*target, measure.canvas(), printer, pdf, *systemData,
                                                                clientData, todayDate, listOf(marks), host.app,
                                                                host.scr, pageNumberOffset, folderOf(programPath), l);
        *loc = KelvraPrintLoc{l.TopX, l.TopY, l.BotX, l.BotY, l.tab};
    });
}

bool NodeWithInZValue(int joint, int zValue, TKelvracompData* memberData)
{
    // The handle goes through guardedOn, which passes it to the lambda as a reference. False is
    // also the fallback value, so it does not prove that the joint lies outside the plane.
    return LegacyExports::guardedOn(
        false, [&](TKelvracompData& m) { return KelvraCompPrintUnit::NodeWithInZValue(joint, zValue, m); },
        memberData);
}

bool KelvraCompOutputCopyFile(const char* source, const char* target)
{
    return guarded(false, [&] { return KelvraFileTransferLinker::CopyFile(in(source), in(target)); });
}

KelvraSummaryMember* SetupSummaryPointers(TSystemData* designSettings, TKelvraCompCalcData* calcData,
                                          TKelvracompData* memberData, const char* dataBasePath,
                                          const TKelvraSystemData* systemData, const KelvraStringList* marks,
                                          const KelvraHostApplication* hostApplication,
                                          const KelvraHostScreen* hostScreen)
{
    // Unlike in the printing exports, designSettings is required too: all four are dereferenced
    // for the call below.
    if (!designSettings || !calcData || !memberData || !systemData)
        return nullptr;
    // The cast gives the fallback the same pointer type as the lambda's result; a bare nullptr has
    // a type of its own.
    return guarded(static_cast<KelvraSummaryMember*>(nullptr), [&] {
        const HostObjects host(hostApplication, hostScreen);
        const QStringList list = listOf(marks);
        // Null marks must reach the unit as null, since that asks for all marks of the job. A list
        // with no entries is passed as an empty list, which is a different request.
        return KelvraCompSummaryUnit::SetupSummaryPointers(*designSettings, *calcData, *memberData,
                                                           folderOf(dataBasePath), *systemData,
                                                           marks ? &list : nullptr, host.app, host.scr);
    });
}

void DisposeSummaryPointers(KelvraSummaryMember** list)
{
    if (!list)
        return;
    // The reset below stands outside the guard, so the caller's pointer becomes null even if
    // freeing throws, and no pointer to freed entries is left behind. A second call then just
    // passes null on.
    LegacyExports::guardedVoid([&] { KelvraCompSummaryUnit::DisposeSummaryPointers(*list); });
    *list = nullptr;
}

void PrintOutReactions(TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas,
                       const DLL_Canvas* measureCanvas, KelvraPrintLoc* loc, char mode, const KelvraSummaryMember* list,
                       const TClientData* clientData, int* firstPageOffset, const char* programPath,
                       const TKelvraSystemData* systemData, bool unfactored)
{
    if (!loc || !systemData)
        return;
    LegacyExports::guardedVoid([&] {
        // Both conditions are needed. Mode 'P' with neither printer nor pdf falls back to one
        // drawing on outCanvas, and another mode ignores a printer or pdf that was given.
        const bool printing = mode == 'P' && (printer || pdf);
        RebuiltCanvas rebuilt(printing ? nullptr : outCanvas);
        // The last branch may dereference pdf without a test: printing without a printer implies
        // that pdf is there.
        KXCanvas* target = !printing ? rebuilt.canvas : printer ? &printer->GetCanvas() : &pdf->canvas();
        if (!target)
            return;
        Measure measure(measureCanvas, target->logicalDpiY());
        PrintLocRec l{loc->TopX, loc->TopY, loc->BotX, loc->BotY, loc->tab};
        // A caller without a page offset starts at 0 and does not get the advanced value back.
        int offset = firstPageOffset ? *firstPageOffset : 0;
        // Printer, pdf and mode are all derived from the same flag, so the unit never sees mode
        // 'P' without a device or a device in mode 'S'.
        KelvraCompSummaryUnit::PrintOutReactions(printing ? printer : nullptr, printing ? pdf : nullptr, *target,
                                                 measure.canvas(), l, printing ? u'P' : u'S', list, clientData,
                                                 offset, folderOf(programPath), *systemData, unfactored);
        // Offset and location are handed back together after a normal return; an exception leaves
        // both as the caller set them.
        if (firstPageOffset)
            *firstPageOffset = offset;
        *loc = KelvraPrintLoc{l.TopX, l.TopY, l.BotX, l.BotY, l.tab};
    });
}

void ShowAllMarksToPrinter(const DLL_Canvas* measureCanvas, KXPdfDocument* pdf, const VeroziZadiModelClass* loadModel,
                           const TKelvraSystemData* systemData, TKELVRAPrinter* printer, int pageNumberOffset,
                           const char* programPath, const TClientData* clientData, bool todayDate)
{
    // There is no canvas record to fall back on here, so one of printer and pdf must be given.
    // That is why the target below can be a reference and needs no null test.
    if (!loadModel || !systemData || (!printer && !pdf))
        return;
    LegacyExports::guardedVoid([&] {
        KXCanvas& target = printer ? printer->GetCanvas() : pdf->canvas();
        Measure measure(measureCanvas, target.logicalDpiY());
        // Stands alone because no TPrintObjects record is used here; it must live until the unit
        // function returns, which is given its address.
        DialogStatus status;
        VeroziZadiResults::ShowAllMarksToPrinter(target, measure.canvas(), pdf, *loadModel, *systemData, printer,
                                                 pageNumberOffset, folderOf(programPath), clientData, todayDate,
                                                 &status);
    });
}

void PrintCurrentMark(const DLL_Canvas* canvas, KelvraPrintLoc* loc, const VeroziZadiDataClass* loadData,
                      const TKelvraSystemData* systemData)
{
    if (!loc || !loadData || !systemData)
        return;
    LegacyExports::guardedVoid([&] {
        RebuiltCanvas rebuilt(canvas);
        if (!rebuilt.canvas)
            return;
        // The location goes both ways: it places the block and brings back the position the unit
        // leaves, so a caller can pass the same record on for the next mark. It stays unchanged if
        // no canvas could be rebuilt.
        PrintLocRec l{loc->TopX, loc->TopY, loc->BotX, loc->BotY, loc->tab};
        VeroziZadiResults::PrintCurrentMark(*rebuilt.canvas, nullptr, l, *loadData, *systemData);
        *loc = KelvraPrintLoc{l.TopX, l.TopY, l.BotX, l.BotY, l.tab};
    });
}

} // extern "C"
