#pragma once

// The exports of the result dialogs library for the load and stress
// diagrams of a member.
//
// Strings: every const char* argument is zero-terminated Windows-1252 text
// (a null pointer is the empty text); folders end with a path separator.
// Model objects cross as the handles of LegacyObjectHandles.h (the
// caller's own objects); the job details cross the same way. A routine
// given a null handle it needs does nothing and gives false. No exception
// leaves the library. The dialogs need the host's Qt application.

#include "legacy/NewKelvraCdll/NewKelvraCdll.h"
#include "legacy/common/LegacyObjectHandles.h"

#include <stdbool.h>

#ifdef __cplusplus
class TClientData; /* the client and job details of a member-design job */
#else
typedef struct TClientData TClientData;
#endif

#if defined(_WIN32)
#define KELVRACOMPOUTPUTDIALOGS_DIAGRAMS_EXPORT __declspec(dllexport)
#else
#define KELVRACOMPOUTPUTDIALOGS_DIAGRAMS_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// "Load and Stress Diagrams" of the current member: the member is
// calculated for each load combination 1..15 and the applied-load, axial
// force, shear force, moment and deflection diagrams of each are shown;
// a double click enlarges one, the print menu prints the calculation of
// one combination. The dialog has no OK button: the result is false.
KELVRACOMPOUTPUTDIALOGS_DIAGRAMS_EXPORT bool ShowViewStressDiagramsdlg(
    const KelvraHostApplication* Application, const KelvraHostScreen* Screen, TKelvracompData* MemberData,
    TSteelProp* SteelProp, TTimberProp* TimberProp, TSystemData* DesignSettings, TKelvraSystemData* SystemData,
    const char* SystemPath, const char* DataBaseSystemPath, TClientData* ClientData, bool UseHalfLayEqn);

#ifdef __cplusplus
}
#endif
