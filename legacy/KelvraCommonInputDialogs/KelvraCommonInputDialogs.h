#pragma once

// The exports of the older family's common input dialogs library: the job
// details of a member-design job with the job table and the copy of a
// job's file set, the client lists and address book, the start-up menu, the
// type lists, the new-name dialog and the page-layout designer.
//
// Strings: every const char* argument is zero-terminated Windows-1252 text
// (a null pointer is the empty text); folders end with a path separator and
// may use "\". A char* result is a new string owned by the caller, who
// releases it with KelvraCommonFreeString. Model objects cross as the
// handles of LegacyObjectHandles.h: the caller's own objects. A routine
// given a null handle it needs does nothing and gives its failure value.
// No exception leaves the library: a failure inside gives the failure
// value. Messages and questions go to the host's prompt callback
// (KelvraCommonSetPromptCallback, the request layout of NewKelvraCdll); the
// dialogs need the host's Qt application (the failure value without one).

#include "KelvraCommonInputDialogs_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

KELVRACOMMONINPUTDIALOGS_EXPORT void KelvraCommonFreeString(char* text);
KELVRACOMMONINPUTDIALOGS_EXPORT void KelvraCommonSetPromptCallback(KelvraPromptCallback callback, void* context);

// "Job Details" for a new job (NewJob) or the job in ClientData; true when
// closed with OK. *Changed (when given) receives the library's changed flag
// whatever the outcome.
KELVRACOMMONINPUTDIALOGS_EXPORT bool ShowClientDataDlg(TClientData* ClientData, TKelvraSystemData* Settings,
                                                       const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen, bool NewJob, bool* Changed,
                                                       const char* DataFolder);
// The job file set SourceFolder + SourceName copied to TargetFolder +
// TargetName; a failure is reported through the prompt callback and leaves
// the target's other files in place.
KELVRACOMMONINPUTDIALOGS_EXPORT void SaveKelvraFilesAs(const char* SourceFolder, const char* SourceName,
                                                       const char* TargetFolder, const char* TargetName);
// Changes nothing.
KELVRACOMMONINPUTDIALOGS_EXPORT void MergeJobs(const char* Path);

// The kept names of one role ("Client", "Architect ", "Builder",
// "BuildingSurveyor", "Geologist"); true when closed with Close.
KELVRACOMMONINPUTDIALOGS_EXPORT bool ShowSetClientDataDlg(TKelvraSystemData* Settings, const char* DataFolder,
                                                          const char* CurrentName, const char* RoleText,
                                                          const KelvraHostApplication* Application,
                                                          const KelvraHostScreen* Screen);
// The address book "ADDRESSES.DTA"; true when closed with Close.
KELVRACOMMONINPUTDIALOGS_EXPORT bool ShowEditClientDetailsDlg(const KelvraHostApplication* Application,
                                                              const KelvraHostScreen* Screen,
                                                              const char* DataFolder);

// 1 create a new job, 2 open the last job, 3 open a job, 4 exit; 0 when
// the menu could not be shown.
KELVRACOMMONINPUTDIALOGS_EXPORT int ShowStartupMenuDlg(const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen, TKelvraSystemData* Settings);
// The type list Section of "KelvraFrontDataBase.dta"; true when closed
// with Ok.
KELVRACOMMONINPUTDIALOGS_EXPORT bool ShowComputationTypeDlg(TKelvraSystemData* Settings, const char* DataFolder,
                                                            const char* Section,
                                                            const KelvraHostApplication* Application,
                                                            const KelvraHostScreen* Screen);
// One name; true on OK. *Name is read as the initial name and, when the
// dialog was shown, replaced by a new string (the entered name after OK,
// the initial one after Cancel, trimmed at both ends); the caller still
// releases the string it passed in.
KELVRACOMMONINPUTDIALOGS_EXPORT bool ShowKelvraCompAddNewNameDlg(const KelvraHostApplication* Application,
                                                                 const KelvraHostScreen* Screen,
                                                                 const char* Caption, const char* Prompt,
                                                                 char** Name, bool ShowSpellButton,
                                                                 bool SpellCheckOnOK);

// The page-layout designer for the settings' last job; true when closed
// with its Exit button. FrontData is not used (the designer reads its own);
// Users, TakeoffJob, TakeoffSettings and TakeoffVariables may be null.
KELVRACOMMONINPUTDIALOGS_EXPORT bool ShowPrintConfigureDlg(TKelvraFrontData* FrontData, TLumoraSystemData* Users,
                                                           TClientData* ClientData, TKelvraSystemData* Settings,
                                                           const char* SystemFolder, const char* LayoutFolder,
                                                           const KelvraHostApplication* Application,
                                                           const KelvraHostScreen* Screen, bool Lumora,
                                                           TLumoraClientdata* TakeoffJob,
                                                           TLumoraSystemData* TakeoffSettings,
                                                           TTakeOffdataVariables* TakeoffVariables,
                                                           bool TemporaryData);

#ifdef __cplusplus
}
#endif
