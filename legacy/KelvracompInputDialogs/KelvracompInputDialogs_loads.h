#pragma once

// The exports of the member input dialogs library for a member's loads:
// the design load data, the load magnitude keypad, the UDL selector and
// the import of frame actions. The conventions of KelvracompInputDialogs.h
// hold: Windows-1252 texts, new strings released with
// KelvraInputFreeString, false for a missing handle or a failure inside.
// An out text (char**) is set to a new string only where said; a null
// char** is allowed and receives nothing.

#include "KelvracompInputDialogs_export.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

// The load data record of a mark and axis (0 bending, 1 X axis, 2 Y axis)
// in the job's file <folder><job>.DLD. Loading is true when the record was
// found; saving is true when it reached the disk (a file that cannot be
// read whole is not saved over).
KELVRACOMPINPUTDIALOGS_EXPORT bool DynamicLoadDataLoad(TDynamicLoadData* loads, const char* folder,
                                                       const char* job, const char* mark, int axis);
// Saving writes every text as an 8-bit string.
KELVRACOMPINPUTDIALOGS_EXPORT bool DynamicLoadDataSave(TDynamicLoadData* loads, const char* folder,
                                                       const char* job, const char* mark, int axis);

// "Load Magintudes and Combinations" over the load data of one direction
// of the member; the span-loop panel when showSpanLoop is set. The load
// data is changed only when it returns true.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraCompDlddlg(TDynamicLoadData* loadData,
                                                        const KelvraHostApplication* hostApplication,
                                                        const KelvraHostScreen* hostScreen,
                                                        TKelvracompData* memberData, TSystemData* systemData,
                                                        bool showSpanLoop);

// "Load Magnitude" over formula for the load loadIndex of type loadType;
// systemData may be null; reserved is not read. On OK *editedFormula gets
// the formula (a new string) and it returns true.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowLoadMagintudeDlg(const KelvraHostApplication* hostApplication,
                                                        const KelvraHostScreen* hostScreen,
                                                        TKelvracompData* memberData, const char* formula,
                                                        char** editedFormula, TKelvraSystemData* systemData,
                                                        const char* loadType, bool showWind, int reserved,
                                                        int loadIndex);

// "Select UDL": on OK the chosen list's mark in *newChoice and the user's
// list in *newUserUDL (empty unless "USER" was chosen), both new strings,
// and true; the lists are taken to 60 characters, the choice to 15.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSelectUDLDlg(const char* udlList1, const char* udlList2,
                                                    const char* userUDL, const char* choice, char** newUserUDL,
                                                    char** newChoice, const KelvraHostApplication* hostApplication,
                                                    const KelvraHostScreen* hostScreen,
                                                    TKelvracompData* memberData, TKelvraSystemData* programData);

// "Select File Type To Import": true when a file was chosen, its name in
// *fileName (a new string, empty after Cancel) and its type in *fileType
// (0 the multi-frame text file).
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSelectImportFromDlg(const KelvraHostApplication* hostApplication,
                                                           const KelvraHostScreen* hostScreen, const char* folder,
                                                           char** fileName, int* fileType);

// "Selected Member & Actions To Import": on OK the load magnitude text of
// the chosen actions in *actions (a new string) and true.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowSelectImportActionsDlg(const KelvraHostApplication* hostApplication,
                                                              const KelvraHostScreen* hostScreen,
                                                              const char* fileName, const char* loadType,
                                                              int fileType, char** actions);

#ifdef __cplusplus
}
#endif
