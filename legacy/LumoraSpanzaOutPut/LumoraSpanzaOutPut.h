#pragma once

/* LumoraSpanzaOutPut: the older family's I-joist details output library.
 * The I-joist details program's drawing of a detail, its printout of a
 * job's chosen details and its schedule of detail numbers, for hosts that
 * hand canvases across as DLL_Canvas records. The detail lists come from
 * the older typed group files of the system folder. Texts are 8-bit
 * Windows-1252; objects cross as the caller's own objects. No exception
 * leaves the library; messages go to the host's prompt callback. */

#include "LumoraSpanzaOutPut_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/KelvraCompCanvasHandle.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
class TKELVRAPrinter;    /* the suite's printer object */
class KXPdfDocument;     /* an open PDF document */
class TDetailsData;      /* the details of one group */
class TSelectedData;     /* the details chosen for a job */
class TLumoraSystemData; /* the suite settings */
class TLumoraClientdata; /* the job header and client data */
#else
typedef struct TKELVRAPrinter TKELVRAPrinter;
typedef struct KXPdfDocument KXPdfDocument;
typedef struct TDetailsData TDetailsData;
typedef struct TSelectedData TSelectedData;
typedef struct TLumoraSystemData TLumoraSystemData;
typedef struct TLumoraClientdata TLumoraClientdata;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A rectangle with a tab value, in the canvas's device units. */
typedef struct SpanzaLocRec {
    int32_t TopX;
    int32_t TopY;
    int32_t BotX;
    int32_t BotY;
    int32_t tab;
} SpanzaLocRec;

LUMORASPANZAOUTPUT_EXPORT void LumoraSpanzaOutPutSetPromptCallback(KelvraPromptCallback callback, void* context);

/* Draws the drawing file fileName (a full path) into rect: DXF (any case
 * of the extension) on white, keeping proportions when asked; any other
 * picture stretched; with pdf a picture goes in as a 300 ppi bitmap. A
 * missing file draws nothing. */
LUMORASPANZAOUTPUT_EXPORT void DrawPicture(const DLL_Canvas* canvas, KXPdfDocument* pdf, SpanzaLocRec rect,
                                           const char* fileName, bool keepProportions);

/* The job's chosen details group by group; mode 'P' prints, 'S' draws one
 * screen picture of width layout->BotX and gives its bottom in
 * layout->BotY. While printing the library prints through printer.
 * pageRect (may be null) receives the last page's usable area. */
LUMORASPANZAOUTPUT_EXPORT bool PrintSelectedSchedule(
    bool allGroups, bool roof, bool floor, bool special, bool ivarta, bool office, const DLL_Canvas* canvas,
    SpanzaLocRec* layout, char mode, const char* systemPath, TSelectedData* selected,
    const TLumoraSystemData* settings, TDetailsData* details, TKELVRAPrinter* printer, KXPdfDocument* pdf,
    int borderOption, const TLumoraClientdata* client, SpanzaLocRec* pageRect);

/* The schedule of the detail numbers of the group held by details (load
 * it with SpanzaDetailsLoad) under heading. */
LUMORASPANZAOUTPUT_EXPORT bool PrintPZJoistSchedule(const DLL_Canvas* canvas, const DLL_Canvas* measureCanvas,
                                                    TKELVRAPrinter* printer, KXPdfDocument* pdf,
                                                    const char* heading, const char* systemPath,
                                                    TDetailsData* details, const TLumoraClientdata* client,
                                                    const TLumoraSystemData* settings);

/* The details object of the older build: made, loaded from a group's typed
 * file (a missing file is an empty group), counted and freed here. */
LUMORASPANZAOUTPUT_EXPORT TDetailsData* SpanzaDetailsCreate(void);
LUMORASPANZAOUTPUT_EXPORT bool SpanzaDetailsLoad(TDetailsData* details, bool roof, bool floor, bool special,
                                                 bool ivarta, const char* systemPath);
LUMORASPANZAOUTPUT_EXPORT int SpanzaDetailsCount(const TDetailsData* details);
LUMORASPANZAOUTPUT_EXPORT void SpanzaDetailsFree(TDetailsData* details);

#ifdef __cplusplus
}
#endif
