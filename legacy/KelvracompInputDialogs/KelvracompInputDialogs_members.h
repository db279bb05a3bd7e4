#pragma once

// The exports of the member input dialogs library for what a member is made
// of and the loads it carries: the material dialog and its check, the load
// combination dialog and the set-loads dialog. The conventions are those of
// KelvracompInputDialogs.h (texts, handles, messages, null handles).

#include "KelvracompInputDialogs.h"

#ifdef __cplusplus
extern "C" {
#endif

// "Select Material To Design" over the member; true on OK. The two
// property objects are the caller's, reloaded for the drawing. The
// dialog's design method is its own: the caller's stays. Cancel and the
// close box leave the member as it was.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraSelectMemberDlg(TKelvracompData* CompData, const char* DataBasePath,
                                                             const KelvraHostApplication* Application,
                                                             const KelvraHostScreen* Screen, TTimberProp* TimberProp,
                                                             TSteelProp* SteelProp, bool DesignInLimitState);

// True when the member's material data (Material "T", "S" or other) are
// complete; a manufactured section may switch *DesignInLimitState.
KELVRACOMPINPUTDIALOGS_EXPORT bool CheckMaterialData(bool ShowMessages, bool AnalyseLoadsOnly, char Material,
                                                     const TKelvracompData* CompData, const char* Bearing,
                                                     const char* DataBasePath, bool* DesignInLimitState,
                                                     const KelvraHostApplication* Application,
                                                     const KelvraHostScreen* Screen);

// "Load Combination Data": the member's own load cases (UserDefined) or
// those of the reactions it receives; DataBasePath holds
// "LoadHeadings.DTA". True on OK, and only then is the member changed.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowLoadHeadingsDlg(TKelvracompData* CompData,
                                                       const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen, bool ShowFactors,
                                                       bool UserDefined, const char* DataBasePath);

// "Set Loads": the member's whole load input; true on OK. Cancel and the
// close box put the member and its two dynamic load data back.
// IgnoredFlag and IgnoredText are read by nothing.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraSetLoadsDlg(TKelvracompData* CompData,
                                                         const KelvraHostApplication* Application,
                                                         const KelvraHostScreen* Screen, bool IgnoredFlag,
                                                         TSystemData* SettingsData, TKelvraCompCalcData* CalcData,
                                                         TKelvraSystemData* SystemData, const char* IgnoredText);

#ifdef __cplusplus
}
#endif
