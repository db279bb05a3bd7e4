#pragma once

// The member schedule exports of the member report printing library, with
// the conventions of KelvraCompOutput.h (strings, handles, no exception
// leaving the library).

#include "KelvraCompOutput.h"

#ifdef __cplusplus
#include "core/print/NewKelvraGraf.h"
namespace KelvraCompScheduleUnit {
struct TMembSched;
}
typedef KelvraCompScheduleUnit::TMembSched KelvraScheduleEntry; /* an entry of the member schedule list */
typedef TselectRectList KelvraSelectRectList; /* select rectangles of a screen page */
class KXCanvas;   /* a canvas of the caller, drawn on directly */
class TDXFCanvas; /* a DXF drawing being written */
#else
typedef struct KelvraScheduleEntry KelvraScheduleEntry;
typedef struct KelvraSelectRectList KelvraSelectRectList;
typedef struct KXCanvas KXCanvas;
typedef struct TDXFCanvas TDXFCanvas;
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The member schedule list of the job of systemData (its last folder and
// file): with useMarkList the marks of markList (an entry "~NAME" is the
// ancillary member NAME), otherwise every mark printed on the schedule and
// every ancillary member. scheduleCount (may be null) receives the highest
// schedule number used, at least 1. stopMark (may be null) receives the
// mark on which building stopped (a size missing from the timber or steel
// database; release it), null when none: the list is then incomplete and
// the caller frees it. Null for an empty list. Free the list with
// DisposeScheduleData.
KELVRACOMPOUTPUT_EXPORT KelvraScheduleEntry* SetUpScheduleList(
    bool useMarkList, TKelvracompData* memberData, TTimberProp* timberProp, TSystemData* systemSettings,
    TSteelProp* steelProp, const char* dataBasePath, const KelvraStringList* markList,
    const TKelvraSystemData* systemData, int* scheduleCount, const KelvraHostApplication* hostApplication,
    const KelvraHostScreen* hostScreen, char** stopMark);
// Frees the list and sets *list to null.
KELVRACOMPOUTPUT_EXPORT void DisposeScheduleData(KelvraScheduleEntry** list);

// Draws schedule number scheduleNum of the list (entries of that number
// and of 0). loc: in, the start and in its bottom-right the page width and
// height; out, bottom the last row's bottom, top-left as given, right the
// schedule width. mode 'P' prints every page (new PDF pages when pdf is
// given, else new pages of printer), 'S' only page pageToShow. The output
// canvas is outCanvas, else in mode 'P' the PDF page's or the printer's,
// else the one rebuilt from outCanvasRec; the measuring canvas is
// measureCanvas, else the one rebuilt from measureCanvasRec, else an image
// of the output's resolution. With dxfCanvas the table also goes into that
// drawing, unpaged. The four widths (-1: compute) are in and out. The
// rectangle lists and mark lists (each may be null) receive, in mode 'S',
// the entries' text and picture rectangles and their marks. printed
// (may be null) is true once the headings were drawn. rightEdge and
// pageBottom (may be null) receive the rightmost x and the page bottom.
KELVRACOMPOUTPUT_EXPORT void DrawSchedule(
    KelvraPrintLoc* loc, char mode, const DLL_Canvas* outCanvasRec, const DLL_Canvas* measureCanvasRec,
    KXCanvas* outCanvas, KXCanvas* measureCanvas, TDXFCanvas* dxfCanvas, KXPdfDocument* pdf, int* markWidth,
    int* sizeWidth, int* scheduleWidth, int* pictureWidth, int* firstPageOffset, int* pageCount, bool border,
    const KelvraScheduleEntry* list, KelvraSelectRectList* entryRects, KelvraSelectRectList* pictureRects,
    KelvraStringList* entryMarks, KelvraStringList* pictureMarks, int* rightEdge, int* pageBottom,
    TSystemData* systemSettings, TKelvracompData* memberData, TKELVRAPrinter* printer, const char* programPath,
    const char* dataBasePath, TSteelProp* steelProp, TTimberProp* timberProp, int scheduleNum,
    const TClientData* clientData, int pageToShow, const TKelvraSystemData* systemData,
    const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen, bool* printed,
    bool todayDate);

#ifdef __cplusplus
}
#endif
