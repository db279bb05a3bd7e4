#pragma once

// The exports of the member input dialogs library for the marks of a job
// and the things kept for all of them: deleting, recovering and ordering
// marks, default member models and short-cut notes. The conventions are
// those of KelvracompInputDialogs.h (texts, handles, messages, null
// handles). An in/out text (char**) receives a new string only when the
// result is true; a null char** receives nothing.

#include "KelvracompInputDialogs.h"

#ifdef __cplusplus
extern "C" {
#endif

// "Delete Marks" for the settings' last job; true when closed with Delete.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowDeleteMarkDlg(TKelvraSystemData* SystemData,
                                                     const KelvraHostApplication* Application,
                                                     const KelvraHostScreen* Screen);
// "Recover Deleted Marks" for the settings' last job; true when closed with
// Close.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowRecoverDeletedMarkDlg(TKelvraSystemData* SystemData,
                                                             const KelvraHostApplication* Application,
                                                             const KelvraHostScreen* Screen);
// The order of the marks of <DataPath><FileName>.NBM; true on OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowManageMarkDlg(const KelvraHostApplication* Application,
                                                     const KelvraHostScreen* Screen, const char* DataPath,
                                                     const char* FileName);

// The default models of the folder: the member saved as one (true when
// saved), models deleted (true on Delete), one picked (true on Load, with
// *ModelName its mark, empty when none was checked).
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompDefaultModelSaveDlg(const KelvraHostApplication* Application,
                                                                     const KelvraHostScreen* Screen,
                                                                     const char* Folder, TKelvracompData* Member,
                                                                     TDynamicLoadData* XData,
                                                                     TDynamicLoadData* YData);
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompDefaultModelDeleteDlg(const KelvraHostApplication* Application,
                                                                       const KelvraHostScreen* Screen,
                                                                       const char* Folder);
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompDefaultModelLoadDlg(const KelvraHostApplication* Application,
                                                                     const KelvraHostScreen* Screen,
                                                                     const char* Folder, char** ModelName);
// Copies the model into the member's record and its design load data into
// the two load data (either may be null); false when a handle is missing.
KELVRACOMPINPUTDIALOGS_EXPORT bool LoadDefaultModel(const char* Folder, const char* ModelName,
                                                    TKelvracompData* Member, TDynamicLoadData* XData,
                                                    TDynamicLoadData* YData);

// "Select Short Cut Note": true on OK with *Note the chosen name.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowShortCutNoteDlg(const char* Folder, char** Note,
                                                       const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen);
// "Set Short Cut Notes"; true when closed with Close.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompSetShortCutNotesDlg(const KelvraHostApplication* Application,
                                                                     const KelvraHostScreen* Screen,
                                                                     TKelvraSystemData* SystemData,
                                                                     const char* Folder);

// "Ancilliary Members" for the settings' last job, with the member-schedule
// headings of the client data; true when the list was saved.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowAncilliaryMemberDlg(TKelvraSystemData* SystemData, TClientData* ClientData,
                                                           const KelvraHostApplication* Application,
                                                           const KelvraHostScreen* Screen);
// "Print Line Setup" over "LineData.sys" of SystemFolder (written with the
// default set-up when missing), its previews drawn from the member, its
// calculation and the properties of its material; true when closed with
// OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowLineSetupDialog(const KelvraHostApplication* Application,
                                                       const KelvraHostScreen* Screen, const char* SystemFolder,
                                                       TKelvraSystemData* SystemData,
                                                       TKelvraCompCalcData* CalcData, TKelvracompData* Member,
                                                       TTimberProp* TimberProp, TSteelProp* SteelProp);

#ifdef __cplusplus
}
#endif
