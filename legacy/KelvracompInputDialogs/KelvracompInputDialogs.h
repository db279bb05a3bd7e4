#pragma once

// The exports of the older family's member input dialogs library.
//
// Strings: every const char* argument is zero-terminated Windows-1252 text
// (a null pointer is the empty text); folders end with a path separator and
// may use "\". Every char* result is a new string owned by the caller, who
// releases it with KelvraInputFreeString. Model objects cross as the
// handles of LegacyObjectHandles.h: the caller's own objects, or those made
// by the create exports below (released with the matching free export). A
// routine given a null handle it needs does nothing and gives its failure
// value (false). No exception leaves the library: a failure inside gives
// false. Messages and questions go to the host's prompt callback
// (KelvraInputSetPromptCallback, the request layout of NewKelvraCdll); the
// dialogs need the host's Qt application (false without one).

#include "KelvracompInputDialogs_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

KELVRACOMPINPUTDIALOGS_EXPORT void KelvraInputFreeString(char* text);
KELVRACOMPINPUTDIALOGS_EXPORT void KelvraInputSetPromptCallback(KelvraPromptCallback callback, void* context);

// The model objects, for a host that has none of its own. The settings
// objects are read from the program folder given (its defaults when the
// files are missing). Null when one cannot be made.
KELVRACOMPINPUTDIALOGS_EXPORT TKelvracompData* KelvracompDataCreate(void);
KELVRACOMPINPUTDIALOGS_EXPORT void KelvracompDataFree(TKelvracompData* member);
KELVRACOMPINPUTDIALOGS_EXPORT TKelvraSystemData* KelvraSystemDataCreate(const char* programFolder);
KELVRACOMPINPUTDIALOGS_EXPORT void KelvraSystemDataFree(TKelvraSystemData* settings);
KELVRACOMPINPUTDIALOGS_EXPORT TSystemData* SystemDataCreate(const char* programFolder);
KELVRACOMPINPUTDIALOGS_EXPORT void SystemDataFree(TSystemData* settings);
KELVRACOMPINPUTDIALOGS_EXPORT TDynamicLoadData* DynamicLoadDataCreate(void);
KELVRACOMPINPUTDIALOGS_EXPORT void DynamicLoadDataFree(TDynamicLoadData* loads);
KELVRACOMPINPUTDIALOGS_EXPORT TKelvraCompCalcData* KelvraCompCalcDataCreate(void);
KELVRACOMPINPUTDIALOGS_EXPORT void KelvraCompCalcDataFree(TKelvraCompCalcData* results);
KELVRACOMPINPUTDIALOGS_EXPORT TTimberProp* TimberPropCreate(void);
KELVRACOMPINPUTDIALOGS_EXPORT void TimberPropFree(TTimberProp* timber);
KELVRACOMPINPUTDIALOGS_EXPORT TSteelProp* SteelPropCreate(void);
KELVRACOMPINPUTDIALOGS_EXPORT void SteelPropFree(TSteelProp* steel);

// A member's mark read from, and written to, the member file
// <folder><job>.NBM. Loading is true when the live mark was found and read
// whole (a read error is reported); saving is true when the mark reached
// the disk (a member file that cannot be read whole is not saved over).
KELVRACOMPINPUTDIALOGS_EXPORT bool KelvracompDataLoadMark(TKelvracompData* member, const char* folder,
                                                          const char* job, const char* mark,
                                                          const KelvraHostApplication* hostApplication,
                                                          const KelvraHostScreen* hostScreen);
KELVRACOMPINPUTDIALOGS_EXPORT bool KelvracompDataSaveMark(TKelvracompData* member, const char* folder,
                                                          const char* job,
                                                          const KelvraHostApplication* hostApplication,
                                                          const KelvraHostScreen* hostScreen);
// The mark, description and notes of the member (new strings).
KELVRACOMPINPUTDIALOGS_EXPORT char* KelvracompDataGetMark(const TKelvracompData* member);
KELVRACOMPINPUTDIALOGS_EXPORT char* KelvracompDataGetDescription(const TKelvracompData* member);
KELVRACOMPINPUTDIALOGS_EXPORT char* KelvracompDataGetNotes(const TKelvracompData* member);

#ifdef __cplusplus
}
#endif
