#pragma once

// The exports of the timber reference-data editors of the member input
// dialogs library (strings, handles and host objects as in
// KelvracompInputDialogs.h). Folders end with a path separator.

#include "KelvracompInputDialogs_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// "Timber Properties" over the timber database of dataBasePath; the
// species' general deflection profile is offered when showDeflectionProfile.
KELVRACOMPINPUTDIALOGS_EXPORT void ShowSetTimberPropertiesDlg(const char* dataBasePath,
                                                              const KelvraHostApplication* application,
                                                              const KelvraHostScreen* screen,
                                                              bool showDeflectionProfile);
// The values of one grade of a species; true on "Modify".
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowTimberGradeValuesDlg(const char* path, const char* species, const char* grade,
                                                            const KelvraHostApplication* application,
                                                            const KelvraHostScreen* screen);
// The normalisation factors of a grade for the blank-separated sizes.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowNormilasitionFactordlg(const char* path, const char* species,
                                                              const char* grade, const char* sizes, bool isDepth,
                                                              const KelvraHostApplication* application,
                                                              const KelvraHostScreen* screen);
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowManufacturedIBeamDlg(const KelvraHostApplication* application,
                                                            const KelvraHostScreen* screen, const char* species,
                                                            const char* path);
// The member's deflection profile for each timber profile.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSelectAlternativeDeflectionProfileDlg(
    const KelvraHostApplication* application, const KelvraHostScreen* screen, const char* path,
    TKelvracompData* memberData, TKelvraSystemData* systemData);
// One of the seven categories or "User Defined": on OK *k1Name becomes a
// new string (released with KelvraInputFreeString; the one passed in is
// not released) and, for "User Defined" only, the two factors are set.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompSelectK1ValueDlg(
    const KelvraHostApplication* application, const KelvraHostScreen* screen, char** k1Name, double* k1LimitState,
    double* k1WorkingStress, const char* item1, const char* item2, const char* item3, const char* item4,
    const char* item5, const char* item6, const char* item7);
// The member's LOSP treatment. hostHandle is the native id of the host's
// window in this process (0 for none); it becomes the dialog's parent.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSelectTreatmentDlg(uintptr_t hostHandle, TKelvracompData* memberData);

#ifdef __cplusplus
}
#endif
