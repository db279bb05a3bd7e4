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
// the load dialogs' exports
#include "KelvracompInputDialogs_loads.h"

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
// The client and job details of <dataPath><job>.KJX (the defaults, with
// two schedule headings, when the file is missing); null when the file
// cannot be read.
KELVRACOMPINPUTDIALOGS_EXPORT TClientData* ClientDataCreate(const char* dataPath, const char* job);
KELVRACOMPINPUTDIALOGS_EXPORT void ClientDataFree(TClientData* clientData);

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

// The mark dialog. A new mark: "Enter A New Mark" (markOnly asks for the
// mark alone); the mark, description and notes go into the member, and on
// OK its design method is set to designInLimitState. An existing mark:
// "Edit Description and Type" over the member's description and notes.
// programPath is the program data folder (descriptions, notes, default
// models), memberFileName the job's name in jobPath. The two load data may
// be null. True when closed with OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowNewMarkDlg(const KelvraHostApplication* hostApplication,
                                                  const KelvraHostScreen* hostScreen, TKelvracompData* compData,
                                                  const char* programPath, const char* jobPath,
                                                  const char* memberFileName, const char* lastMark, bool markOnly,
                                                  bool designInLimitState, TDynamicLoadData* dynamicLoadData1,
                                                  TDynamicLoadData* dynamicLoadData2,
                                                  TKelvraSystemData* systemData);
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowExistingMarkDlg(const KelvraHostApplication* hostApplication,
                                                       const KelvraHostScreen* hostScreen,
                                                       TKelvracompData* compData, const char* programPath,
                                                       TKelvraSystemData* systemData);
// True when the description holds anything but blanks; otherwise false,
// after saying so when showMessages is set.
KELVRACOMPINPUTDIALOGS_EXPORT bool CheckDescription(bool showMessages, const char* description,
                                                    const KelvraHostApplication* hostApplication,
                                                    const KelvraHostScreen* hostScreen);

// The member geometry dialog ("Member Geometry"), true on OK; and its check
// (variable codes are the load variables' numbers, 61 an empty slot).
// CheckGeometryData takes the four restraint texts as they are.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowKelvraMemberGeometryDlg(TKelvraSystemData* SystemData,
                                                               TKelvracompData* CompData,
                                                               const KelvraHostApplication* Application,
                                                               const KelvraHostScreen* Screen);
KELVRACOMPINPUTDIALOGS_EXPORT bool CheckGeometryData(bool ShowMessages, bool SkipSpans, bool SpanCheckOnly,
                                                     bool FrameMember, const char* Spans, const char* FrameElements,
                                                     const char* TopRestraint, const char* BottomRestraint,
                                                     const char* XAxisRestraint, const char* YAxisRestraint,
                                                     int VarCode1, int VarCode2, int VarCode3, int VarCode4,
                                                     double Value1, double Value2, double Value3, double Value4,
                                                     const KelvraHostApplication* Application,
                                                     const KelvraHostScreen* Screen);

// "Crossing Members" or, with Facia, "Facia Details"; true on OK.
KELVRACOMPINPUTDIALOGS_EXPORT bool ShowCrossingMemberDlg(TKelvracompData* CompData, const char* DataBasePath,
                                                         const KelvraHostApplication* Application,
                                                         const KelvraHostScreen* Screen, bool Facia);

// The check of the member's own load table (its load data).
KELVRACOMPINPUTDIALOGS_EXPORT bool CheckLoads(bool ShowMessages, bool SkipCompleteness, bool DesignInLimitState,
                                              const TKelvracompData* CompData,
                                              const KelvraHostApplication* Application,
                                              const KelvraHostScreen* Screen);

// The ten boxes of a default UDL list and the ten heading labels cross as
// string lists of NewKelvraCdll, read and written back (a shorter list is
// filled up to ten). BreakUDLString and SetLCHeadingLabels are false for a
// null list or member; CombineUDLString gives null and sets *Err when a box
// fails or the list is null.
KELVRACOMPINPUTDIALOGS_EXPORT bool BreakUDLString(const char* UDLList, KelvraStringList* Boxes);
KELVRACOMPINPUTDIALOGS_EXPORT char* CombineUDLString(KelvraStringList* Boxes, bool* Err, bool ShowMessages);
KELVRACOMPINPUTDIALOGS_EXPORT bool SetLCHeadingLabels(const TKelvracompData* CompData, KelvraStringList* Labels);

#ifdef __cplusplus
}
#endif
