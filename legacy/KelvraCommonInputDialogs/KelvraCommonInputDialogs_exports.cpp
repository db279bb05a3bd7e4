/*
 * Carries the library's C entry points over to the C++ routines in the namespace
 * KelvraCommonInputDialogs. An export turns its C arguments into Qt strings, folders and object
 * references, wraps the host's application and screen in HostObjects, and calls the routine of the
 * same name inside a LegacyExports guard, which supplies the failure value. The exports that open
 * a dialog first ask canShowDialogs and return their failure value when it says no. The changed
 * flag of the job details is shared state of the library, read here after the dialog call has
 * ended.
 */
#include "KelvraCommonInputDialogs.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompClientDataDialog.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompSetClientDataDialog.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompStartupMenuDlg.h"
#include "legacy/KelvraCommonInputDialogs/KelvraFrontPrintConfigureDlg.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QApplication>

#include <cstdlib>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

} // namespace

extern "C" {

// Strings made by this library come back here so that they are released by the same C runtime that
// allocated them. A null pointer is allowed, since free ignores it; a pointer the host allocated
// itself does not belong here.
void KelvraCommonFreeString(char* text)
{
    std::free(text);
}

// Both values are handed on together, because the callback gets its context from here. The host
// installs it before calling the other exports, as their messages and questions go through it.
void KelvraCommonSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

bool ShowClientDataDlg(TClientData* ClientData, TKelvraSystemData* Settings, const KelvraHostApplication* Application,
                       const KelvraHostScreen* Screen, bool NewJob, bool* Changed, const char* DataFolder)
{
    // guardedOn turns the two handles into references for the lambda, so the body needs no null
    // checks of its own. The first argument is the value returned when the body cannot run or
    // fails.
    const bool ok = guardedOn(
        false,
        [&](TClientData& job, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            // A named local, so that the host's objects stay in place until the dialog has closed.
            const HostObjects host(Application, Screen);
            bool changed = false;
            // The namespace has to be written out, because the plain name would mean the export
            // itself. The local changed only satisfies the signature; the caller's value is read
            // from the flag below.
            return KelvraCommonInputDialogs::ShowClientDataDlg(dialogHost(host), job, settings, NewJob, changed,
                                                               folderOf(DataFolder));
        },
        ClientData, Settings);
    // This stands outside the guard so that the caller's variable is filled after a null handle, a
    // missing Qt application or an exception too, and not only after a dialog that ran.
    if (Changed)
        *Changed = KelvraCommonInputDialogs::JobDetailsChangedFlag();
    return ok;
}

void SaveKelvraFilesAs(const char* SourceFolder, const char* SourceName, const char* TargetFolder,
                       const char* TargetName)
{
    // No canShowDialogs check is made here, since copying files opens no dialog of its own. The
    // bool result of the inner routine is dropped; the prompt callback is the one way the host
    // hears of a failure.
    LegacyExports::guardedVoid([&] {
        // This call receives no application or screen from the host, so HostObjects is built from
        // nulls and the DialogHost is put together by hand without a parent window.
        const HostObjects host(nullptr, nullptr);
        KelvraCommonInputDialogs::SaveKelvraFilesAs(LegacyDialogs::DialogHost{nullptr, host.app, host.scr},
                                                    folderOf(SourceFolder), in(SourceName), folderOf(TargetFolder),
                                                    in(TargetName));
    });
}

void MergeJobs(const char* Path)
{
    LegacyExports::guardedVoid([&] { KelvraCommonInputDialogs::MergeJobs(in(Path)); });
}

bool ShowSetClientDataDlg(TKelvraSystemData* Settings, const char* DataFolder, const char* CurrentName,
                          const char* RoleText, const KelvraHostApplication* Application,
                          const KelvraHostScreen* Screen)
{
    // CurrentName and RoleText are converted inside the guarded lambda, so a failure during
    // conversion also ends in false.
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvraCommonInputDialogs::ShowSetClientDataDlg(dialogHost(host), settings, folderOf(DataFolder),
                                                                  in(CurrentName), in(RoleText));
        },
        Settings);
}

bool ShowEditClientDetailsDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                              const char* DataFolder)
{
    // There is no model handle to check in this call, so the plain guard is enough.
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        return KelvraCommonInputDialogs::ShowEditClientDetailsDlg(dialogHost(host), folderOf(DataFolder));
    });
}

int ShowStartupMenuDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                       TKelvraSystemData* Settings)
{
    // The value 0 lies outside the menu's choices 1 to 4, so the host can tell a menu that was not
    // shown from a choice.
    return guardedOn(
        0,
        [&](TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return 0;
            const HostObjects host(Application, Screen);
            return KelvraCommonInputDialogs::ShowStartupMenuDlg(dialogHost(host), settings);
        },
        Settings);
}

bool ShowComputationTypeDlg(TKelvraSystemData* Settings, const char* DataFolder, const char* Section,
                            const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvraCommonInputDialogs::ShowComputationTypeDlg(dialogHost(host), settings,
                                                                    folderOf(DataFolder), in(Section));
        },
        Settings);
}

bool ShowKelvraCompAddNewNameDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                                 const char* Caption, const char* Prompt, char** Name, bool ShowSpellButton,
                                 bool SpellCheckOnOK)
{
    return guarded(false, [&] {
        // Returning here leaves *Name as the caller passed it, so the host must not expect a new
        // string after every false.
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        // Two null cases are covered: without Name the dialog starts empty, and a null *Name is
        // read as the empty text.
        QString name = Name ? in(*Name) : QString();
        const bool ok = KelvraCommonInputDialogs::ShowKelvraCompAddNewNameDlg(
            dialogHost(host), in(Caption), in(Prompt), name, ShowSpellButton, SpellCheckOnOK);
        // The replacement happens after Cancel as well, so the result does not decide it. Passing
        // " Beam 1 " and cancelling gives false and a new string "Beam 1". The old pointer is
        // overwritten here, so the caller needs its own copy of it to release it.
        if (Name)
            *Name = out(name);
        return ok;
    });
}

bool ShowPrintConfigureDlg(TKelvraFrontData* /*FrontData*/, TLumoraSystemData* Users, TClientData* ClientData,
                           TKelvraSystemData* Settings, const char* SystemFolder, const char* LayoutFolder,
                           const KelvraHostApplication* Application, const KelvraHostScreen* Screen, bool Lumora,
                           TLumoraClientdata* TakeoffJob, TLumoraSystemData* TakeoffSettings,
                           TTakeOffdataVariables* TakeoffVariables, bool TemporaryData)
{
    return guardedOn(
        false,
        [&](TClientData& job, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            // The call structure borrows the job, settings and takeoff objects by address. They
            // belong to the host and have to live until the designer returns.
            KelvraCommonInputDialogs::PageLayoutCall call;
            call.settings = &settings;
            call.clientData = &job;
            call.systemFolder = folderOf(SystemFolder);
            call.layoutFolder = folderOf(LayoutFolder);
            call.lumora = Lumora;
            // Users is the one optional object that is dereferenced here, hence the check; without
            // it userRecords keeps its initial value. The takeoff pointers below are passed on as
            // they are, null included.
            if (Users)
                call.userRecords = TKelvraFrontEditBox::UserRecordsOf(*Users);
            call.takeoffJob = TakeoffJob;
            call.takeoffSettings = TakeoffSettings;
            call.takeoffVariables = TakeoffVariables;
            call.temporaryData = TemporaryData;
            call.host = dialogHost(host);
            return KelvraCommonInputDialogs::ShowPrintConfigureDlg(call);
        },
        ClientData, Settings);
}

} // extern "C"
