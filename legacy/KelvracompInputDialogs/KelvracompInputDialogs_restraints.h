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

// "Built Up Steel Sections": the parts added to the steel member's section;
// every change is written into the member and analysed into CalcData.
// True on OK; Cancel puts back the parts the member had.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowCompositeSteelSectionDlg(const KelvraHostApplication* Application,
                                                                const KelvraHostScreen* Screen,
                                                                const char* DataBasePath, TKelvracompData* MemberData,
                                                                TKelvraCompCalcData* CalcData);

// "Define I Beam Holes" for the member's I-beam (TimberProp loaded for it).
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowDefineIBeamHolesDlg(const KelvraHostApplication* Application,
                                                           const KelvraHostScreen* Screen, TKelvracompData* MemberData,
                                                           TTimberProp* TimberProp);

// "Select Wind Speed": the member's design wind speeds.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSelectWindSpeedDlg(const KelvraHostApplication* Application,
                                                          const KelvraHostScreen* Screen, TKelvracompData* MemberData);

// "Birdsmouth Notch": the notch at the member's seat and its fascia; the
// grades from the timber database in DataBasePath.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowBirdsmouthNotchDlg(const KelvraHostApplication* Application,
                                                          const KelvraHostScreen* Screen, TKelvracompData* MemberData,
                                                          const char* DataBasePath);

// "Dynamics": the member's floor-dynamics factors.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowNaturalFrequencyCalcsDlg(const KelvraHostApplication* Application,
                                                                const KelvraHostScreen* Screen,
                                                                TKelvracompData* MemberData);

// "Timber Lamination": the member's lamination type from the lamination
// file in DataBasePath.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowConnectionsDlg(TKelvracompData* MemberData, const char* DataBasePath,
                                                      const KelvraHostApplication* Application,
                                                      const KelvraHostScreen* Screen);

// "Member Action Key": the failure modes and their codes.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowMemberActionTableDlg(const KelvraHostApplication* Application,
                                                            const KelvraHostScreen* Screen);

#ifdef __cplusplus
}
#endif
