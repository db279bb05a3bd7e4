/*
 * Plain C functions through which a host uses the connection dialogs and the data objects behind
 * them. The host creates settings, client and selection objects, keeps them as handles, passes
 * them to the load, save and show functions, and ends by giving each one to its matching free
 * function. Incoming paths and texts go through folderOf and in; texts going back are made with
 * out and belong to the host. The show functions share one helper that gives false when there is
 * no application to show a dialog in.
 */
#include "LumoraConnectionsDialogs.h"

#include "legacy/LumoraConnectionsDialogs/ConnectionsDialogsHost.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

// Deleting null does nothing, so the free functions accept a null handle. The host's own pointer
// is not cleared and must not be used or freed again.
template<typename Object>
void freed(Object* object)
{
    LegacyExports::guardedVoid([&] { delete object; });
}

// A dialog for the host, when there is an application to show it in.
template<typename Work>
bool dialog(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen, Work work)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        // This local lives until work has returned, so a dialog may use what dialogHost takes from
        // it while it is open, but must not keep it longer.
        const HostObjects host(hostApplication, hostScreen);
        return work(dialogHost(host));
    });
}

// Runs work on one entry, or gives failure when there is no such entry. The index counts from 0:
// with two entries, 0 and 1 reach work, while -1 and 2 give failure. The null check comes first
// because the size is read through the pointer.
template<typename Result, typename Work>
Result onEntry(Result failure, const TSelectedDetails* selections, int index, Work work)
{
    return guarded(failure, [&] {
        if (!selections || index < 0 || index >= selections->entries().size())
            return failure;
        return work(selections->entries()[index]);
    });
}

} // namespace

extern "C" {

// Uses free, not delete, so it may only be given texts made by out. Null is accepted and does
// nothing.
void LumoraConnectionsFreeString(char* text)
{
    std::free(text);
}

// The host should take its callback out again, with null, before the object behind context goes
// away.
void LumoraConnectionsSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

TLumoraSystemData* LumoraSystemDataCreate(const char* programFolder)
{
    // The result type is written out because a bare nullptr would be deduced as std::nullptr_t,
    // which can't hold the new object's address.
    return guarded<TLumoraSystemData*>(nullptr,
                                       [&] { return new TLumoraSystemData(folderOf(programFolder), nullptr); });
}

bool LumoraSystemDataSave(TLumoraSystemData* settings, const char* programFolder)
{
    return guardedOn(false, [&](TLumoraSystemData& s) {
        // The host only receives false, so the reason is shown here, while lastError() still
        // belongs to this save.
        if (s.Save(folderOf(programFolder)))
            return true;
        newkelvrawerr::KELVRAShowMessage(s.lastError());
        return false;
    }, settings);
}

void LumoraSystemDataFree(TLumoraSystemData* settings)
{
    freed(settings);
}

TLumoraClientdata* LumoraClientdataCreate(void)
{
    return guarded<TLumoraClientdata*>(nullptr, [] { return new TLumoraClientdata(); });
}

// Needs both objects: with a null client or null settings the result is false and the load is not
// tried.
bool LumoraClientdataLoad(TLumoraClientdata* client, const char* folder, const char* job, const char* programFolder,
                          TLumoraSystemData* settings, int vanrUserID, bool useInVantreesOffice)
{
    return guardedOn(false, [&](TLumoraClientdata& c, TLumoraSystemData& s) {
        if (c.Load(folderOf(folder), in(job), folderOf(programFolder), s, vanrUserID, useInVantreesOffice, false))
            return true;
        newkelvrawerr::KELVRAShowMessage(c.lastError());
        return false;
    }, client, settings);
}

bool LumoraClientdataSave(TLumoraClientdata* client, const char* folder, const char* job, const char* programFolder,
                          TLumoraSystemData* settings, int vanrUserID)
{
    return guardedOn(false, [&](TLumoraClientdata& c, TLumoraSystemData& s) {
        // Converted once because three arguments depend on it: the two database paths that
        // settings works out, one for each value of the flag, and the folder itself.
        const QString program = folderOf(programFolder);
        if (c.Save(folderOf(folder), in(job), s.GetDataBaseSystemPath(program, false),
                   s.GetDataBaseSystemPath(program, true), program, vanrUserID))
            return true;
        newkelvrawerr::KELVRAShowMessage(c.lastError());
        return false;
    }, client, settings);
}

void LumoraClientdataFree(TLumoraClientdata* client)
{
    freed(client);
}

TSelectedDetails* SelectedDetailsCreate(void)
{
    return guarded<TSelectedDetails*>(nullptr, [] { return new TSelectedDetails(); });
}

// Unlike the client's load, this function shows no message of its own on failure, so the host has
// to act on the false.
bool SelectedDetailsLoad(TSelectedDetails* selections, const char* folder, const char* job)
{
    return guardedOn(false, [&](TSelectedDetails& d) { return d.Load(folderOf(folder), in(job)); }, selections);
}

bool SelectedDetailsSave(TSelectedDetails* selections, const char* folder, const char* job)
{
    return guardedOn(false, [&](TSelectedDetails& d) { return d.Save(folderOf(folder), in(job)); }, selections);
}

void SelectedDetailsFree(TSelectedDetails* selections)
{
    freed(selections);
}

int SelectedDetailsCount(const TSelectedDetails* selections)
{
    return selections ? int(selections->entries().size()) : 0;
}

char* SelectedDetailsMarks(const TSelectedDetails* selections, int index)
{
    return onEntry<char*>(nullptr, selections, index,
                          [](const ConnectionsDataClass::TConnectDetails& e) { return out(e.SelectedMarks); });
}

char* SelectedDetailsPicture(const TSelectedDetails* selections, int index)
{
    return onEntry<char*>(nullptr, selections, index,
                          [](const ConnectionsDataClass::TConnectDetails& e) { return out(e.ConnectFName); });
}

// Gives -1 for null selections or an index out of range.
int SelectedDetailsOption(const TSelectedDetails* selections, int index)
{
    return onEntry(-1, selections, index,
                   [](const ConnectionsDataClass::TConnectDetails& e) { return int(e.ConnectionOption); });
}

bool LoadList(const char* programFolder, LumoraConnectDataList** start)
{
    if (!start)
        return false;
    *start = nullptr;
    return guarded(false, [&] {
        // If reading throws, the unique_ptr frees the list and *start keeps the null set above, so
        // the host never gets a half-read list.
        auto list = std::make_unique<LumoraConnectDataList>();
        const bool ok = ConnectionPictureList::LoadList(folderOf(programFolder), list->List);
        *start = list.release();
        // The list has been handed over by now whatever ok says, so the host must dispose of it
        // after false too when *start is not null.
        return ok;
    });
}

// Names already taken with ConnectDataName are separate texts, and each still needs its own
// release.
void DisposeConnectData(LumoraConnectDataList* start)
{
    freed(start);
}

int ConnectDataCount(const LumoraConnectDataList* start)
{
    return start ? int(start->List.size()) : 0;
}

char* ConnectDataName(const LumoraConnectDataList* start, int index)
{
    if (!start || index < 0 || index >= start->List.size())
        return nullptr;
    return out(start->List[index].Name);
}

int ConnectDataNumber(const LumoraConnectDataList* start, int index)
{
    if (!start || index < 0 || index >= start->List.size())
        return -1;
    return start->List[index].Number;
}

bool ShowSelectedConnectionDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                               const char* systemPath, const char* connectFName, bool linkMode,
                               TLumoraSystemData* systemData, TLumoraClientdata* clientData,
                               TSelectedDetails* selectedDetails, double reactUp, double reactDown,
                               char** selectedName, int* selectedOption, int vanrUserID, TKELVRAPrinter* printer)
{
    // Both results are cleared before anything can be refused, so the host never reads stale
    // values: an option of 7 passed in with a null client comes back as 0.
    if (selectedName)
        *selectedName = nullptr;
    if (selectedOption)
        *selectedOption = 0;
    // These three are dereferenced below and so can't be null. The printer is passed on as a
    // pointer and is not checked here.
    if (!systemData || !clientData || !selectedDetails)
        return false;
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        // Locals receive the dialog's results because both out pointers are optional. They are
        // copied out whether ok is true or false, so a name may need releasing after false as
        // well.
        QString name;
        int option = 0;
        const bool ok = LumoraConnectionsDialogs::ShowSelectedConnectionDlg(
            host, folderOf(systemPath), in(connectFName), linkMode, *systemData, *clientData, *selectedDetails,
            reactUp, reactDown, name, option, vanrUserID, printer);
        // The text is made only when there is a place to put it; otherwise nobody could release
        // it.
        if (selectedName)
            *selectedName = out(name);
        if (selectedOption)
            *selectedOption = option;
        return ok;
    });
}

bool ShowSetPicturesInOrder(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                            const char* systemPath, const LumoraConnectDataList* start)
{
    if (!start)
        return false;
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        return LumoraConnectionsDialogs::ShowSetPicturesInOrder(host, folderOf(systemPath), start->List);
    });
}

bool ShowSetCostsDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                     const char* systemPath, const char* dataBaseSystemPath, const char* origionalDataBaseSystemPath,
                     int vanrUserID)
{
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        return LumoraConnectionsDialogs::ShowSetCostsDlg(host, folderOf(systemPath), folderOf(dataBaseSystemPath),
                                                         folderOf(origionalDataBaseSystemPath), vanrUserID);
    });
}

bool ShowSelectedDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                     const char* systemPath, TLumoraSystemData* systemData, int vanrUserID,
                     TLumoraClientdata* clientData, TSelectedDetails* selectedDetails)
{
    // Refused before the dialog helper runs, because the work below turns these pointers into
    // references.
    if (!systemData || !clientData || !selectedDetails)
        return false;
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        return LumoraConnectionsDialogs::ShowSelectedDlg(host, folderOf(systemPath), *systemData, vanrUserID,
                                                         *clientData, *selectedDetails);
    });
}

bool ShowNewConnectionDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                          const char* systemPath, const char* fName)
{
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        return LumoraConnectionsDialogs::ShowNewConnectionDlg(host, folderOf(systemPath), in(fName));
    });
}

bool ShowViewAllConnectionsDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                               const char* systemPath)
{
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        return LumoraConnectionsDialogs::ShowViewAllConnectionsDlg(host, folderOf(systemPath));
    });
}

// The last parameter is never read, so any value, null included, gives the same result.
bool ShowKODRELCodesDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                        const char* systemPath, const char* unused)
{
    (void)unused;
    return dialog(hostApplication, hostScreen, [&](const LegacyDialogs::DialogHost& host) {
        return LumoraConnectionsDialogs::ShowKODRELCodesDlg(host, folderOf(systemPath));
    });
}

} // extern "C"
