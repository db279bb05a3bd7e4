#pragma once

// The exports of the older family's connection dialogs library: the
// connection selector's dialogs for a host program.
//
// Strings: every const char* argument is zero-terminated Windows-1252 text
// (a null pointer is the empty text); folders end with a path separator and
// may use "\". Every char* result is a new string owned by the caller, who
// releases it with LumoraConnectionsFreeString. Model objects cross as the
// handles of ConnectionsObjectHandles.h: the caller's own objects, or those
// made by the create exports below. A routine given a null handle it needs
// does nothing and gives false. No exception leaves the library. Messages
// and questions go to the host's prompt callback; the dialogs need the
// host's Qt application (false without one).

#include "LumoraConnectionsDialogs_export.h"
#include "legacy/LumoraConnectionsDialogs/ConnectionsObjectHandles.h"
#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

LUMORACONNECTIONSDIALOGS_EXPORT void LumoraConnectionsFreeString(char* text);
LUMORACONNECTIONSDIALOGS_EXPORT void LumoraConnectionsSetPromptCallback(KelvraPromptCallback callback,
                                                                        void* context);

// The objects, for a host without its own. The suite settings are read
// from the program folder (defaults without the file) and written back by
// the save export; a job header and the selections are read from and
// written to <folder><job>.TCT and <folder><job>.TCN. Load and save give
// false (reported) when the file could not be read whole or written.
LUMORACONNECTIONSDIALOGS_EXPORT TLumoraSystemData* LumoraSystemDataCreate(const char* programFolder);
LUMORACONNECTIONSDIALOGS_EXPORT bool LumoraSystemDataSave(TLumoraSystemData* settings, const char* programFolder);
LUMORACONNECTIONSDIALOGS_EXPORT void LumoraSystemDataFree(TLumoraSystemData* settings);
LUMORACONNECTIONSDIALOGS_EXPORT TLumoraClientdata* LumoraClientdataCreate(void);
LUMORACONNECTIONSDIALOGS_EXPORT bool LumoraClientdataLoad(TLumoraClientdata* client, const char* folder,
                                                          const char* job, const char* programFolder,
                                                          TLumoraSystemData* settings, int vanrUserID,
                                                          bool useInVantreesOffice);
LUMORACONNECTIONSDIALOGS_EXPORT bool LumoraClientdataSave(TLumoraClientdata* client, const char* folder,
                                                          const char* job, const char* programFolder,
                                                          TLumoraSystemData* settings, int vanrUserID);
LUMORACONNECTIONSDIALOGS_EXPORT void LumoraClientdataFree(TLumoraClientdata* client);
LUMORACONNECTIONSDIALOGS_EXPORT TSelectedDetails* SelectedDetailsCreate(void);
LUMORACONNECTIONSDIALOGS_EXPORT bool SelectedDetailsLoad(TSelectedDetails* selections, const char* folder,
                                                         const char* job);
LUMORACONNECTIONSDIALOGS_EXPORT bool SelectedDetailsSave(TSelectedDetails* selections, const char* folder,
                                                         const char* job);
LUMORACONNECTIONSDIALOGS_EXPORT void SelectedDetailsFree(TSelectedDetails* selections);
// The selections: how many there are, and the marks, picture and option of
// entry index (from 0); null or -1 for an index out of range.
LUMORACONNECTIONSDIALOGS_EXPORT int SelectedDetailsCount(const TSelectedDetails* selections);
LUMORACONNECTIONSDIALOGS_EXPORT char* SelectedDetailsMarks(const TSelectedDetails* selections, int index);
LUMORACONNECTIONSDIALOGS_EXPORT char* SelectedDetailsPicture(const TSelectedDetails* selections, int index);
LUMORACONNECTIONSDIALOGS_EXPORT int SelectedDetailsOption(const TSelectedDetails* selections, int index);

// The picture list of the program folder in display order (a new list in
// *start, released with DisposeConnectData); its entries' names and numbers.
LUMORACONNECTIONSDIALOGS_EXPORT bool LoadList(const char* programFolder, LumoraConnectDataList** start);
LUMORACONNECTIONSDIALOGS_EXPORT void DisposeConnectData(LumoraConnectDataList* start);
LUMORACONNECTIONSDIALOGS_EXPORT int ConnectDataCount(const LumoraConnectDataList* start);
LUMORACONNECTIONSDIALOGS_EXPORT char* ConnectDataName(const LumoraConnectDataList* start, int index);
LUMORACONNECTIONSDIALOGS_EXPORT int ConnectDataNumber(const LumoraConnectDataList* start, int index);

// The dialogs, modal over the host's main window; true when closed with OK.
// The selected connection: in link mode *selectedName (a new string) and
// *selectedOption get the bracket's name and the option that carries the
// reactions; empty and 0 when it gives false. printer may be null.
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowSelectedConnectionDlg(
    const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen, const char* systemPath,
    const char* connectFName, bool linkMode, TLumoraSystemData* systemData, TLumoraClientdata* clientData,
    TSelectedDetails* selectedDetails, double reactUp, double reactDown, char** selectedName, int* selectedOption,
    int vanrUserID, TKELVRAPrinter* printer);
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowSetPicturesInOrder(const KelvraHostApplication* hostApplication,
                                                            const KelvraHostScreen* hostScreen,
                                                            const char* systemPath,
                                                            const LumoraConnectDataList* start);
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowSetCostsDlg(const KelvraHostApplication* hostApplication,
                                                     const KelvraHostScreen* hostScreen, const char* systemPath,
                                                     const char* dataBaseSystemPath,
                                                     const char* origionalDataBaseSystemPath, int vanrUserID);
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowSelectedDlg(const KelvraHostApplication* hostApplication,
                                                     const KelvraHostScreen* hostScreen, const char* systemPath,
                                                     TLumoraSystemData* systemData, int vanrUserID,
                                                     TLumoraClientdata* clientData,
                                                     TSelectedDetails* selectedDetails);
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowNewConnectionDlg(const KelvraHostApplication* hostApplication,
                                                          const KelvraHostScreen* hostScreen, const char* systemPath,
                                                          const char* fName);
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowViewAllConnectionsDlg(const KelvraHostApplication* hostApplication,
                                                               const KelvraHostScreen* hostScreen,
                                                               const char* systemPath);
// The second text is taken and not used.
LUMORACONNECTIONSDIALOGS_EXPORT bool ShowKODRELCodesDlg(const KelvraHostApplication* hostApplication,
                                                        const KelvraHostScreen* hostScreen, const char* systemPath,
                                                        const char* unused);

#ifdef __cplusplus
}
#endif
