#pragma once

// The exports of the member input dialogs library for a member's
// restraints and the other inputs of its design: restraints, built-up steel
// sections, I-beam web openings, wind speed, birdsmouth notch, floor
// dynamics, lamination and the member action key. The conventions are
// those of KelvracompInputDialogs.h (texts, handles, messages, null
// handles).

#include "KelvracompInputDialogs.h"

#ifdef __cplusplus
extern "C" {
#endif

// "Restraints" over the member; ModelPath is the folder of the default
// models (empty: the bare file name). True on OK, and only then are the
// member's restraint records written.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompRestraintDlg(const KelvraHostApplication* Application,
                                                              const KelvraHostScreen* Screen, const char* ModelPath,
                                                              TKelvracompData* MemberData,
                                                              TKelvraSystemData* ProgramData);

#ifdef __cplusplus
}
#endif
