#pragma once

/* Brivane: the older family's connection schedule library. Canvases cross
 * as DLL_Canvas records; objects as the caller's own objects. Texts are
 * 8-bit Windows-1252. No exception leaves the library. */

#include "Brivane_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/KelvraCompCanvasHandle.h"

#include <stdbool.h>

#ifdef __cplusplus
class TKELVRAPrinter;    /* the suite's printer object */
class TLumoraSystemData; /* the suite settings */
class TLumoraClientdata; /* the takeoff job details */
class TSelectedDetails;  /* the connections chosen for the job's marks */
#else
typedef struct TKELVRAPrinter TKELVRAPrinter;
typedef struct TLumoraSystemData TLumoraSystemData;
typedef struct TLumoraClientdata TLumoraClientdata;
typedef struct TSelectedDetails TSelectedDetails;
#endif

#ifdef __cplusplus
extern "C" {
#endif

BRIVANE_EXPORT void BrivaneSetPromptCallback(KelvraPromptCallback callback, void* context);

/* The schedule of the selected connections: mode 'P' prints on canvas
 * (the printer's) with page breaks and the title block, 'S' draws the
 * screen layout and gives its size in *width and *height. Nothing is
 * drawn on canvas2. settings and job may be null. Costs come from
 * costFolder's "ConnCost.Dat", the catalogue from dataFolder's
 * "CONNECT.SYS" and the pictures from its "CONNECT" folder. */
BRIVANE_EXPORT bool PrintConnectionSchedule(const DLL_Canvas* canvas, const DLL_Canvas* canvas2, int* height,
                                            int pageOffset, const TLumoraSystemData* settings,
                                            const TLumoraClientdata* job, TKELVRAPrinter* printer,
                                            const char* costFolder, const char* dataFolder,
                                            const TSelectedDetails* selected, char mode, int* width);

#ifdef __cplusplus
}
#endif
