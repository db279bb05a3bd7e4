/*
 * Exposes the schedule routines of KelvraCompScheduleUnit as C functions: one sets up the linked
 * entries, one draws them, one disposes of them. A caller sets up the list first, draws the
 * schedules by number with it and disposes of it last. Each function checks the pointers it needs,
 * converts texts and lists, runs the real routine inside a guard and then copies results back
 * through whichever output pointers are not null. For drawing it also chooses one target canvas
 * out of several possible ones.
 */
#include "KelvraCompOutputSchedule.h"

#include "core/files/SuitePaths.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"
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
using LegacyExports::folderOf;

// Order and duplicates are kept, and a null list gives an empty one. The text from
// KelvraStringListGet is owned here, so it is converted first and freed after.
QStringList listOf(const KelvraStringList* list)
{
    QStringList items;
    if (!list)
        return items;
    const int n = KelvraStringListCount(list);
    for (int i = 0; i < n; ++i) {
        char* text = KelvraStringListGet(list, i);
        items.append(in(text));
        KelvraFreeString(text);
    }
    return items;
}

// The way back of listOf: adds the items at the end of the host's list and does not empty that
// list first. A null list means the caller does not want the items. The text from out is released
// with std::free, not with KelvraFreeString as in listOf.
void putList(KelvraStringList* list, const QStringList& items)
{
    if (!list)
        return;
    for (const QString& item : items) {
        char* text = out(item);
        KelvraStringListAdd(list, text);
        std::free(text);
    }
}

// A canvas rebuilt from a record, freed when the call ends.
struct RebuiltCanvas {
    // A null record leaves the canvas null. Copying is deleted because two holders of one canvas
    // would free it twice.
    explicit RebuiltCanvas(const DLL_Canvas* rec) : canvas(rec ? KelvraCompCanvasHandle::DLLToCanvas(*rec) : nullptr) {}
    ~RebuiltCanvas() { KelvraCompCanvasHandle::FreeCanvas(canvas); }
    RebuiltCanvas(const RebuiltCanvas&) = delete;
    RebuiltCanvas& operator=(const RebuiltCanvas&) = delete;
    KXCanvas* canvas;
};

} // namespace

extern "C" {

// Returns the head of the entry list, which the caller gives back through DisposeScheduleData. A
// null result comes from a missing required pointer or from the guard's fallback value.
KelvraScheduleEntry* SetUpScheduleList(bool useMarkList, TKelvracompData* memberData, TTimberProp* timberProp,
                                       TSystemData* systemSettings, TSteelProp* steelProp, const char* dataBasePath,
                                       const KelvraStringList* markList, const TKelvraSystemData* systemData,
                                       int* scheduleCount, const KelvraHostApplication* hostApplication,
                                       const KelvraHostScreen* hostScreen, char** stopMark)
{
    // Both outputs get their defaults before the pointer check, so a call that returns early still
    // leaves defined values: no stop mark and a count of 1.
    if (stopMark)
        *stopMark = nullptr;
    if (scheduleCount)
        *scheduleCount = 1;
    if (!memberData || !timberProp || !systemSettings || !steelProp || !systemData)
        return nullptr;
    return guarded(static_cast<KelvraScheduleEntry*>(nullptr), [&] {
        const HostObjects host(hostApplication, hostScreen);
        int count = 1;
        QString stop;
        KelvraScheduleEntry* list = KelvraCompScheduleUnit::SetUpScheduleList(
            useMarkList, *memberData, *timberProp, *systemSettings, *steelProp, folderOf(dataBasePath),
            listOf(markList), *systemData, count, host.app, host.scr, stop);
        if (scheduleCount)
            *scheduleCount = count;
        // The text is made by out and handed over to the caller. With no stop mark the pointer
        // stays null, so null rather than an empty text means that the set-up was not stopped.
        if (stopMark && !stop.isEmpty())
            *stopMark = out(stop);
        return list;
    });
}

// Takes the address of the caller's pointer so that it can be set to null afterwards and no longer
// points at the disposed entries.
void DisposeScheduleData(KelvraScheduleEntry** list)
{
    if (!list)
        return;
    LegacyExports::guardedVoid([&] { KelvraCompScheduleUnit::DisposeScheduleData(*list); });
    *list = nullptr;
}

// Draws one schedule, chosen by scheduleNum. loc, the widths and firstPageOffset are both read and
// written back; pageCount, rightEdge, pageBottom and printed are results only.
void DrawSchedule(KelvraPrintLoc* loc, char mode, const DLL_Canvas* outCanvasRec, const DLL_Canvas* measureCanvasRec,
                  KXCanvas* outCanvas, KXCanvas* measureCanvas, TDXFCanvas* dxfCanvas, KXPdfDocument* pdf,
                  int* markWidth, int* sizeWidth, int* scheduleWidth, int* pictureWidth, int* firstPageOffset,
                  int* pageCount, bool border, const KelvraScheduleEntry* list, KelvraSelectRectList* entryRects,
                  KelvraSelectRectList* pictureRects, KelvraStringList* entryMarks, KelvraStringList* pictureMarks,
                  int* rightEdge, int* pageBottom, TSystemData* systemSettings, TKelvracompData* memberData,
                  TKELVRAPrinter* printer, const char* programPath, const char* dataBasePath, TSteelProp* steelProp,
                  TTimberProp* timberProp, int scheduleNum, const TClientData* clientData, int pageToShow,
                  const TKelvraSystemData* systemData, const KelvraHostApplication* hostApplication,
                  const KelvraHostScreen* hostScreen, bool* printed, bool todayDate)
{
    // Set before any check, so each early return and an exception in the drawing leave it false.
    if (printed)
        *printed = false;
    if (!loc || !systemSettings || !memberData || !steelProp || !timberProp || !clientData || !systemData)
        return;
    LegacyExports::guardedVoid([&] {
        const HostObjects host(hostApplication, hostScreen);
        const bool printing = mode == 'P';
        // The record is rebuilt only where it can become the target: not when a canvas is given,
        // nor when printing with a PDF or a printer. For example, mode 'S' with a PDF and a record
        // still draws on the rebuilt canvas, because the PDF counts only for 'P'.
        RebuiltCanvas rebuiltOut(outCanvas || (printing && (pdf || printer)) ? nullptr : outCanvasRec);
        KXCanvas* target = outCanvas;
        // The order of choice is the given canvas, the PDF, the printer, the rebuilt record and
        // last the DXF canvas. The printer is taken only while it has a job running; otherwise the
        // choice falls through to the DXF canvas, and without one nothing is drawn.
        if (!target && printing && pdf)
            target = &pdf->canvas();
        else if (!target && printing && printer && printer->Printing())
            target = &printer->GetCanvas();
        if (!target)
            target = rebuiltOut.canvas;
        if (!target && dxfCanvas)
            target = dxfCanvas;
        if (!target)
            return;
        // A given measuring canvas wins over its record. With neither, measure is null and is
        // passed on as null.
        RebuiltCanvas rebuiltMeasure(measureCanvas ? nullptr : measureCanvasRec);
        KXCanvas* measure = measureCanvas ? measureCanvas : rebuiltMeasure.canvas;

        PrintLocRec l{loc->TopX, loc->TopY, loc->BotX, loc->BotY, loc->tab};
        // A width the caller does not supply is passed as -1, the value that has it worked out
        // from the contents.
        KelvraCompScheduleUnit::TScheduleWidths widths{markWidth ? *markWidth : -1, sizeWidth ? *sizeWidth : -1,
                                                       scheduleWidth ? *scheduleWidth : -1,
                                                       pictureWidth ? *pictureWidth : -1};
        QStringList entryMarkList, pictureMarkList;
        // The mark lists are collected only when the caller has a list to receive them; a null
        // pointer in the selection stands for an unwanted list.
        const KelvraCompScheduleUnit::TScheduleSelection selection{entryRects, pictureRects,
                                                                   entryMarks ? &entryMarkList : nullptr,
                                                                   pictureMarks ? &pictureMarkList : nullptr};
        int offset = firstPageOffset ? *firstPageOffset : 0;
        int pages = 1, right = 0, bottom = 0;
        bool done = false;
        // Any mode other than 'P' is drawn as 'S'. The routine works on local copies, so if it
        // throws, the caller's location, widths and offset keep the values they came with.
        KelvraCompScheduleUnit::DrawSchedule(l, printing ? u'P' : u'S', target, measure, dxfCanvas, pdf, widths,
                                             offset, pages, border, list, selection, right, bottom, *systemSettings,
                                             *memberData, printer, folderOf(programPath), folderOf(dataBasePath),
                                             *steelProp, *timberProp, scheduleNum, *clientData, pageToShow,
                                             *systemData, host.app, host.scr, done, todayDate);
        *loc = KelvraPrintLoc{l.TopX, l.TopY, l.BotX, l.BotY, l.tab};
        if (markWidth)
            *markWidth = widths.Mark;
        if (sizeWidth)
            *sizeWidth = widths.Size;
        if (scheduleWidth)
            *scheduleWidth = widths.Schedule;
        if (pictureWidth)
            *pictureWidth = widths.Picture;
        if (firstPageOffset)
            *firstPageOffset = offset;
        if (pageCount)
            *pageCount = pages;
        if (rightEdge)
            *rightEdge = right;
        if (pageBottom)
            *pageBottom = bottom;
        if (printed)
            *printed = done;
        putList(entryMarks, entryMarkList);
        putList(pictureMarks, pictureMarkList);
    });
}

} // extern "C"
