#pragma once

// The exports of the older family's member report printing library.
//
// Strings: every const char* argument is zero-terminated Windows-1252 text
// (a null pointer is the empty text); folders end with a path separator.
// A char* handed back is a new string released with
// KelvraCompOutputFreeString. Model objects cross as the handles of
// LegacyObjectHandles.h (the caller's own objects); the printer, the PDF
// document and the job details cross the same way. Canvases cross as
// DLL_Canvas records (legacy/common/KelvraCompCanvasHandle.h): the
// library draws through the sender's painter and frees what it rebuilt.
// Mark lists are the hub library's string lists. No exception leaves the
// library: a failure inside gives false. Messages and questions go to the
// host's prompt callback (the request layout of NewKelvraCdll).

#include "KelvraCompOutput_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/KelvraCompCanvasHandle.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>

#ifdef __cplusplus
namespace KelvraCompSummaryUnit {
struct TMember;
}
typedef KelvraCompSummaryUnit::TMember KelvraSummaryMember; /* a record of the reaction reports' member list */
class VeroziZadiModelClass; /* the load model of a job */
class VeroziZadiDataClass;  /* one load mark of the load model */
class TClientData;      /* the client and job details of a member-design job */
class TKELVRAPrinter;   /* the suite's printer object */
class KXPdfDocument;    /* an open PDF document */
#else
typedef struct KelvraSummaryMember KelvraSummaryMember;
typedef struct VeroziZadiModelClass VeroziZadiModelClass;
typedef struct VeroziZadiDataClass VeroziZadiDataClass;
typedef struct TClientData TClientData;
typedef struct TKELVRAPrinter TKELVRAPrinter;
typedef struct KXPdfDocument KXPdfDocument;
#endif

#ifdef __cplusplus
extern "C" {
#endif

// A print location in device units: where the next line goes, the
// rightmost x reached, the bottom of the last line.
typedef struct KelvraPrintLoc
{
    int TopX;
    int TopY;
    int BotX;
    int BotY;
    int tab;
} KelvraPrintLoc;

typedef struct KelvraRect
{
    int Left;
    int Top;
    int Right;
    int Bottom;
} KelvraRect;

KELVRACOMPOUTPUT_EXPORT void KelvraCompOutputFreeString(char* text);
KELVRACOMPOUTPUT_EXPORT void KelvraCompOutputSetPromptCallback(KelvraPromptCallback callback, void* context);

// The calculation summary: printer or PDF (one of them), the output canvas
// being the printer's, the PDF page's or, without either, the one rebuilt
// from outCanvas. failedMark (may be null) receives the mark whose section
// was not found (release it).
KELVRACOMPOUTPUT_EXPORT bool PrintOutResults_(
    TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas, const DLL_Canvas* measureCanvas,
    bool allMarks, bool showStatus, bool statusMessages, bool selectedOnly, bool useHalfLayEqn, int loadTypes,
    TKelvraCompCalcData* calcData, TKelvracompData* memberData, TTimberProp* timberProp, TSteelProp* steelProp,
    TSystemData* designSettings, const char* programPath, const char* dataPath, const TClientData* clientData,
    int pageNumberOffset, const KelvraStringList* marks, const TKelvraSystemData* systemData,
    const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen, char** failedMark,
    bool todayDate);
// The same into "<job> KELVRAcomp calc summary.PDF" of the job's folder;
// spareMember takes no part.
KELVRACOMPOUTPUT_EXPORT void PrintOutResultsToPDF(
    const DLL_Canvas* measureCanvas, bool allMarks, bool showStatus, bool statusMessages, bool selectedOnly,
    bool useHalfLayEqn, int loadTypes, TKelvraCompCalcData* calcData, TKelvracompData* memberData,
    TTimberProp* timberProp, TSteelProp* steelProp, TKelvracompData* spareMember, TSystemData* designSettings,
    const char* programPath, const char* dataPath, const TClientData* clientData, int pageNumberOffset,
    const KelvraStringList* marks, const TKelvraSystemData* systemData, const KelvraHostApplication* hostApplication,
    const KelvraHostScreen* hostScreen, char** failedMark, bool todayDate);

// The critical calculation pages of one axis (1 X, 2 Y) for the
// combinations first..last; location in mm, negative for none. spare and
// loadTypes take no part.
KELVRACOMPOUTPUT_EXPORT bool PrintCalcs(
    TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas, const DLL_Canvas* measureCanvas,
    int firstCombination, int lastCombination, bool showStatus, bool statusMessages, bool spare,
    bool useHalfLayEqn, int axis, int loadTypes, TSystemData* designSettings, TKelvracompData* memberData,
    TKelvraCompCalcData* calcData, TSteelProp* steelProp, TTimberProp* timberProp, const char* programPath,
    const char* dataPath, int pageNumberOffset, const TClientData* clientData, int location,
    const TKelvraSystemData* systemData, bool detailOption, const KelvraHostApplication* hostApplication,
    const KelvraHostScreen* hostScreen, bool todayDate);
KELVRACOMPOUTPUT_EXPORT void PrintCalcsToPDF(
    const DLL_Canvas* measureCanvas, int firstCombination, int lastCombination, bool showStatus,
    bool statusMessages, bool spare, bool useHalfLayEqn, int axis, int loadTypes, TSystemData* designSettings,
    TKelvracompData* memberData, TKelvraCompCalcData* calcData, TSteelProp* steelProp, TTimberProp* timberProp,
    const char* programPath, const char* dataPath, int pageNumberOffset, const TClientData* clientData, int location,
    const TKelvraSystemData* systemData, bool detailOption, const KelvraHostApplication* hostApplication,
    const KelvraHostScreen* hostScreen, bool todayDate);

// The members of Z plane zValue of the member's imported frame in bounds;
// the lists may be null.
KELVRACOMPOUTPUT_EXPORT void DrawTruss(const DLL_Canvas* canvas, KXPdfDocument* pdf, TKelvracompData* memberData,
                                       const KelvraStringList* highlightMembers,
                                       const KelvraStringList* analysedMembers, KelvraRect bounds, bool showNotes,
                                       bool showNumbers, bool criticalNote, bool colourByStress, const char* dataPath,
                                       int zValue);
KELVRACOMPOUTPUT_EXPORT void DrawTrussSupportPointsandReactions(
    const DLL_Canvas* outCanvas, const DLL_Canvas* measureCanvas, TKELVRAPrinter* printer, KXPdfDocument* pdf,
    const TKelvraSystemData* systemData, const TClientData* clientData, bool todayDate, const KelvraStringList* marks,
    const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen, int pageNumberOffset,
    const char* programPath, KelvraPrintLoc* loc);
KELVRACOMPOUTPUT_EXPORT bool NodeWithInZValue(int joint, int zValue, TKelvracompData* memberData);

// The job-file copy of the family's data classes: false when the source
// cannot be read or the target not written; no message.
KELVRACOMPOUTPUT_EXPORT bool KelvraCompOutputCopyFile(const char* source, const char* target);

// The member reaction reports. The member list is built by
// SetupSummaryPointers (all marks of the job when marks is null; null for
// no marks) and freed by DisposeSummaryPointers (which sets it to null).
// PrintOutReactions prints the factored report ("MEMBER REACTION REPORT")
// or the unfactored one: in mode 'P' on the printer or PDF (loc's
// bottom-right holding the page size), otherwise once on the canvas
// rebuilt from outCanvas.
KELVRACOMPOUTPUT_EXPORT KelvraSummaryMember* SetupSummaryPointers(
    TSystemData* designSettings, TKelvraCompCalcData* calcData, TKelvracompData* memberData,
    const char* dataBasePath, const TKelvraSystemData* systemData, const KelvraStringList* marks,
    const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen);
KELVRACOMPOUTPUT_EXPORT void DisposeSummaryPointers(KelvraSummaryMember** list);
KELVRACOMPOUTPUT_EXPORT void PrintOutReactions(
    TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas, const DLL_Canvas* measureCanvas,
    KelvraPrintLoc* loc, char mode, const KelvraSummaryMember* list, const TClientData* clientData,
    int* firstPageOffset, const char* programPath, const TKelvraSystemData* systemData, bool unfactored);

// The loading summary of the load model on the printer or the PDF (the
// output canvas being the printer's or the PDF page's), with the status
// window of the dialogs.
KELVRACOMPOUTPUT_EXPORT void ShowAllMarksToPrinter(
    const DLL_Canvas* measureCanvas, KXPdfDocument* pdf, const VeroziZadiModelClass* loadModel,
    const TKelvraSystemData* systemData, TKELVRAPrinter* printer, int pageNumberOffset, const char* programPath,
    const TClientData* clientData, bool todayDate);
// One load mark as a block at loc on the canvas rebuilt from canvas.
KELVRACOMPOUTPUT_EXPORT void PrintCurrentMark(const DLL_Canvas* canvas, KelvraPrintLoc* loc,
                                              const VeroziZadiDataClass* loadData,
                                              const TKelvraSystemData* systemData);

// The whole report of the job the settings name: the chosen modules in
// their fixed order as one print job on the default printer or, with
// toPrinter false, into the PDF file the user names, then the job's page
// templates. Nothing happens without a module or a template. The marks
// lists may be null (no marks).
KELVRACOMPOUTPUT_EXPORT void PrintReport(
    const DLL_Canvas* measureCanvas, const KelvraStringList* scheduleMarks, const KelvraStringList* calcMarks,
    const KelvraStringList* summaryMarks, TSystemData* designSettings, TKelvraSystemData* systemData,
    TClientData* clientData, const char* programPath, const char* dataPath, int firstPageOffset,
    int handCalcPages, bool toPrinter, bool standardFormsToAssignedPrinters, bool windLoads, bool loadModel,
    bool memberSchedule, bool frameSummary, bool frameReactions, bool calcSummary, bool criticalCalcs,
    bool allCalcs, bool memberSummary, bool footingSchedule, bool footingCalcs, bool brickWalls,
    bool compositeSlab, bool rammedEarth, bool connections, bool borderAroundSchedule,
    const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen);

// The frame summary of the frames the marks import (PrintTrussSummary of
// the report pages): printer or PDF (one of them) for bordered pages, the
// output canvas being the printer's or the PDF page's; with neither, drawn
// once on the canvas rebuilt from outCanvas. Every Z plane with allZPlanes,
// else only zValue (mm); frameOnly leaves out the status lines and the
// calculation summaries of the marks. loc is the print location after the
// last frame printed (unchanged when no mark imports a frame).
KELVRACOMPOUTPUT_EXPORT void PrintTrussSummary(
    TKELVRAPrinter* printer, KXPdfDocument* pdf, const DLL_Canvas* outCanvas, const DLL_Canvas* measureCanvas,
    const char* programPath, const char* dataPath, const TClientData* clientData, int pageNumberOffset,
    const TKelvraSystemData* systemData, const KelvraHostApplication* hostApplication,
    const KelvraHostScreen* hostScreen, const KelvraStringList* marks, bool frameOnly, bool allZPlanes, int zValue,
    bool todayDate, KelvraPrintLoc* loc);

#ifdef __cplusplus
}
#endif
