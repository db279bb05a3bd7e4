#pragma once

/* The exports of the older family's result dialogs library.
 *
 * Strings: every const char* argument is zero-terminated Windows-1252 text
 * (a null pointer is the empty text); folders end with a path separator and
 * may use "\". Every char* result is a new string owned by the caller, who
 * releases it with KelvraOutputDialogsFreeString. Model objects cross as the
 * handles of LegacyObjectHandles.h (the caller's own objects). A routine
 * given a null handle it needs does nothing and gives false. No exception
 * leaves the library. Messages and questions go to the host's prompt
 * callback (KelvraOutputDialogsSetPromptCallback); the dialogs need the
 * host's Qt application (false without one). */

#include "KelvraCompOutPutDialogs_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>

#ifdef __cplusplus
class TClientData; /* the client and job details of a member-design job */
#else
typedef struct TClientData TClientData;
#endif

#ifdef __cplusplus
extern "C" {
#endif

KELVRACOMPOUTPUTDIALOGS_EXPORT void KelvraOutputDialogsFreeString(char* text);
KELVRACOMPOUTPUTDIALOGS_EXPORT void KelvraOutputDialogsSetPromptCallback(KelvraPromptCallback callback,
                                                                         void* context);

/* "Print Report" for the job the program settings name (its folder and
 * name). The system settings are read from systemPath; the standard page
 * templates are those of dataBaseSystemPath. autoSelect ticks the usual
 * items of the job on opening. True when a print button handed the report
 * to the report pipeline, false when cancelled. */
KELVRACOMPOUTPUTDIALOGS_EXPORT bool ShowPrintReportDlg(TKelvraSystemData* settings,
                                                       const KelvraHostApplication* hostApplication,
                                                       const KelvraHostScreen* hostScreen, TClientData* jobDetails,
                                                       const char* systemPath, const char* dataBaseSystemPath,
                                                       bool autoSelect);

/* "Member Schedule". marksFromList: the marks of the list are scheduled
 * (ancillary marks with a leading "~"), otherwise every mark printed on the
 * schedule and every ancillary mark. In the frame-summary mode mark names
 * the frame shown. errorMark (when given) receives the mark whose size was
 * not found while the schedule was built, empty when it was built. */
KELVRACOMPOUTPUTDIALOGS_EXPORT void ShowScheduleDlg(const KelvraHostApplication* hostApplication,
                                                    const KelvraHostScreen* hostScreen, const char* systemPath,
                                                    const char* dataBaseSystemPath, TKelvracompData* member,
                                                    TTimberProp* timber, TSteelProp* steel,
                                                    TSystemData* systemSettings, TKelvraSystemData* settings,
                                                    TClientData* jobDetails, bool marksFromList, bool frameSummary,
                                                    const KelvraStringList* marks, const char* mark,
                                                    char** errorMark);

/* "Member Reaction Summary" of the job; true when closed with "Ok". */
KELVRACOMPOUTPUTDIALOGS_EXPORT bool ShowKelvraCompSummaryDlg(const KelvraHostApplication* hostApplication,
                                                             const KelvraHostScreen* hostScreen,
                                                             const char* systemPath, const char* dataBaseSystemPath,
                                                             TSystemData* systemSettings, TKelvraSystemData* settings,
                                                             TKelvraCompCalcData* calcData, TKelvracompData* member,
                                                             TClientData* jobDetails);

/* "Schedule notes" of a mark (its first 15 characters) and its numbered
 * sub-marks; true when closed with OK. */
KELVRACOMPOUTPUTDIALOGS_EXPORT bool ShowKelvraCompEditScheduleNotes(const KelvraHostApplication* hostApplication,
                                                                    const KelvraHostScreen* hostScreen,
                                                                    const char* mark, TKelvraSystemData* settings,
                                                                    const char* dataBaseSystemPath);

#ifdef __cplusplus
}
#endif
