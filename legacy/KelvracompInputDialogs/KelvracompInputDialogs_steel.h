#pragma once

// The steel reference-data exports of the member input dialogs library
// (conventions as in KelvracompInputDialogs.h). An in/out text is a char**:
// *Name is read as given and, on return, replaced by a new string owned by
// the caller (released with KelvraInputFreeString); the caller still owns
// and releases the string it passed in.

#include "KelvracompInputDialogs.h"

#ifdef __cplusplus
extern "C" {
#endif

// The steel section data base editor ("Steel Properties") of the data
// folder steelPath; materialName and sizeName preselect (may be empty).
// programData gives the display precisions (may be null). True on OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSteelPropertiesDlg(const TKelvraSystemData* programData,
                                                          const char* steelPath, const char* materialName,
                                                          const char* sizeName,
                                                          const KelvraHostApplication* Application,
                                                          const KelvraHostScreen* Screen);
// "Set Steel Costs" over the data folder steelPath; true on OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSetSteelCostDlg(const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen, const char* steelPath);
// "Enter New Size" (typeMark the material's shape, 0..15): *Name the size on
// OK, empty otherwise.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowNewSteelSizeDlg(int typeMark, char** Name,
                                                       const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen);
// "Set New Steel Section": stores the new material; *Name its name on OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowNewSteelSectionDlg(const char* steelPath, char** Name,
                                                          const KelvraHostApplication* Application,
                                                          const KelvraHostScreen* Screen);
// "Select DXF File": *FileName the selected file's full name on Select.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowDXFClass(char** FileName, const KelvraHostApplication* Application,
                                                const KelvraHostScreen* Screen);
// "User Defined Steel Design Factors" of the member; true on OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowUserDefinedSteelFactorsDlg(const KelvraHostApplication* Application,
                                                                  const KelvraHostScreen* Screen,
                                                                  TKelvracompData* MemberData);

#ifdef __cplusplus
}
#endif
