/*
 * Gives C callers entry points for the dialogs on marks, default models, shortcut notes, ancillary
 * members and line setup. A call runs inside a guard that answers false for a null bound object or
 * a failure, checks that dialogs can be shown, builds the host from the Application and Screen
 * handles, and then calls the function of the same name in the KelvracompInputDialogs namespace.
 * Texts are converted on the way in, and a chosen text goes back as a new string through put.
 * LoadDefaultModel differs: it takes no host handles and makes no dialog test. Nothing is kept
 * here between calls.
 */
#include "KelvracompInputDialogs_marks.h"

#include "legacy/KelvracompInputDialogs/KelvraCompAncillaryMemberDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompLineSetupDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompManageMarksDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompRecoverDeletedMarksDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompShortCutNotesDlg.h"
#include "legacy/KelvracompInputDialogs/kelvracompSetShortcutnotesdialog.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

// A null target gets no copy at all, so no string is made that the caller could not release. The
// pointer already in *target is overwritten and not released here, so a caller that owns it must
// keep its own hold on it.
void put(char** target, const QString& text)
{
    if (target)
        *target = out(text);
}

} // namespace

extern "C" {

// A null SystemData ends in false without the lambda running, as there is no object to bind to
// settings. The reference leads to the caller's own object, so a change made through it needs no
// copying back.
bool ShowDeleteMarkDlg(TKelvraSystemData* SystemData, const KelvraHostApplication* Application,
                       const KelvraHostScreen* Screen)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            // Built after the dialog test has passed, and held in a named local so that it
            // outlives the call in the return statement below.
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowDeleteMarkDlg(dialogHost(host), settings);
        },
        SystemData);
}

bool ShowRecoverDeletedMarkDlg(TKelvraSystemData* SystemData, const KelvraHostApplication* Application,
                               const KelvraHostScreen* Screen)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowRecoverDeletedMarkDlg(dialogHost(host), settings);
        },
        SystemData);
}

// Plain guarded is enough because no object pointer is followed here. DataPath goes through the
// folder conversion, while FileName is converted as text alone.
bool ShowManageMarkDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                       const char* DataPath, const char* FileName)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        return KelvracompInputDialogs::ShowManageMarkDlg(dialogHost(host), folderOf(DataPath), in(FileName));
    });
}

// The guard binds by position: Member to member, XData to x, YData to y. XData and YData share a
// type, so swapping them in the list at the end would still compile and would exchange the two
// load records. Unlike in LoadDefaultModel, a null in either of them gives false.
bool ShowKelvraCompDefaultModelSaveDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                                       const char* Folder, TKelvracompData* Member, TDynamicLoadData* XData,
                                       TDynamicLoadData* YData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TDynamicLoadData& x, TDynamicLoadData& y) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowKelvraCompDefaultModelSaveDlg(dialogHost(host), folderOf(Folder),
                                                                             member, x, y);
        },
        Member, XData, YData);
}

bool ShowKelvraCompDefaultModelDeleteDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                                         const char* Folder)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        return KelvracompInputDialogs::ShowKelvraCompDefaultModelDeleteDlg(dialogHost(host), folderOf(Folder));
    });
}

// ModelName is written after an accepted choice and not otherwise, so the caller must look at the
// result before reading or releasing what it points to.
bool ShowKelvraCompDefaultModelLoadDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                                       const char* Folder, char** ModelName)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        QString mark;
        if (!KelvracompInputDialogs::ShowKelvraCompDefaultModelLoadDlg(dialogHost(host), folderOf(Folder), mark))
            return false;
        put(ModelName, mark);
        return true;
    });
}

// The guard covers Member alone. XData and YData are handed on as pointers with no test here, so
// the called function sees a null just as the caller gave it. What is filled in the member is the
// record from GetBeamDataRecord, not the member as a whole.
bool LoadDefaultModel(const char* Folder, const char* ModelName, TKelvracompData* Member, TDynamicLoadData* XData,
                      TDynamicLoadData* YData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            KelvracompInputDialogs::LoadDefaultModel(folderOf(Folder), in(ModelName), member.GetBeamDataRecord(),
                                                     XData, YData);
            // No result of the load is looked at: true means that the call above returned
            // normally.
            return true;
        },
        Member);
}

// Folder and Note come before the host handles here. C linkage carries no parameter types in the
// exported name, so a caller that declares them in another order would still link.
bool ShowShortCutNoteDlg(const char* Folder, char** Note, const KelvraHostApplication* Application,
                         const KelvraHostScreen* Screen)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        // Starts empty, as the text that *Note holds on entry is not read; Note is for output
        // alone.
        QString name;
        if (!KelvracompInputDialogs::ShowShortCutNoteDlg(dialogHost(host), folderOf(Folder), name))
            return false;
        put(Note, name);
        return true;
    });
}

bool ShowKelvraCompSetShortCutNotesDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                                       TKelvraSystemData* SystemData, const char* Folder)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowKelvraCompSetShortCutNotesDlg(dialogHost(host), settings,
                                                                             folderOf(Folder));
        },
        SystemData);
}

bool ShowAncilliaryMemberDlg(TKelvraSystemData* SystemData, TClientData* ClientData,
                             const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings, TClientData& client) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowAncilliaryMemberDlg(dialogHost(host), settings, client);
        },
        SystemData, ClientData);
}

bool ShowLineSetupDialog(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                         const char* SystemFolder, TKelvraSystemData* SystemData, TKelvraCompCalcData* CalcData,
                         TKelvracompData* Member, TTimberProp* TimberProp, TSteelProp* SteelProp)
{
    return guardedOn(
        false,
        [&](TKelvraSystemData& settings, TKelvraCompCalcData& calc, TKelvracompData& member, TTimberProp& timber,
            TSteelProp& steel) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            // The caller's five objects are given by address and in this order. None of the
            // addresses can be null, because they are taken from references that the guard has
            // already bound.
            const KelvracompInputDialogs::KelvraCompLineSetupDlg::PreviewObjects objects{&settings, &calc, &member,
                                                                                         &timber, &steel};
            return KelvracompInputDialogs::ShowLineSetupDialog(dialogHost(host), folderOf(SystemFolder), objects);
        },
        SystemData, CalcData, Member, TimberProp, SteelProp);
}

} // extern "C"
