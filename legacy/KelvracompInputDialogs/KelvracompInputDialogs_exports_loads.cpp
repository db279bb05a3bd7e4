/*
 * Passes load file and load dialog calls from C on to TDynamicLoadData and the
 * KelvracompInputDialogs functions. Required model handles go through guardedOn; the two import
 * dialogs need none and use guarded. Dialogs that yield texts work on local strings, which put
 * copies to the caller's pointers after OK. On cancel those pointers are left alone, except in
 * ShowSelectImportFromDlg, which then stores an empty text.
 */
#include "KelvracompInputDialogs_loads.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDldForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompLoadCalculatorForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportActionsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportFromDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraSelectUDL.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QApplication>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

// A null target means the caller does not want this text, and no string is made that nobody could
// release. The old pointer in *target is overwritten without being freed, so a caller must not
// leave its only reference to an owned string there.
void put(char** target, const QString& text)
{
    if (target)
        *target = out(text);
}

// Both ends of the range are valid axes. On false, value is left unchanged and must not be used as
// the caller's choice.
bool axisOf(int axis, LoadAxis& value)
{
    if (axis < LA_bend_ || axis > LA_Yaxis_)
        return false;
    value = static_cast<LoadAxis>(axis);
    return true;
}

} // namespace

extern "C" {

bool DynamicLoadDataLoad(TDynamicLoadData* loads, const char* folder, const char* job, const char* mark, int axis)
{
    return guardedOn(
        false,
        [&](TDynamicLoadData& l) {
            // Only a starting value. An axis out of range stops the && before Load, so it is never
            // read as the bending axis and the loads stay as they are.
            LoadAxis a = LA_bend_;
            return axisOf(axis, a) && l.Load(SuitePaths::fromStored(in(folder)), in(job), in(mark), a);
        },
        loads);
}

bool DynamicLoadDataSave(TDynamicLoadData* loads, const char* folder, const char* job, const char* mark, int axis)
{
    return guardedOn(
        false,
        [&](TDynamicLoadData& l) {
            // As in the load routine, a bad axis ends the expression before Save, and no file is
            // written for a wrong axis.
            LoadAxis a = LA_bend_;
            // the older family's files hold 8-bit texts only
            return axisOf(axis, a) && l.Save(SuitePaths::fromStored(in(folder)), in(job), in(mark), a, true);
        },
        loads);
}

bool ShowKelvraCompDlddlg(TDynamicLoadData* loadData, const KelvraHostApplication* hostApplication,
                          const KelvraHostScreen* hostScreen, TKelvracompData* memberData, TSystemData* systemData,
                          bool showSpanLoop)
{
    // All three handles are required. The settings are a TSystemData here, whereas the formula and
    // UDL dialogs below take a TKelvraSystemData.
    return guardedOn(
        false,
        [&](TDynamicLoadData& loads, TKelvracompData& member, TSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowKelvraCompDlddlg(dialogHost(host), loads, member, settings,
                                                                showSpanLoop);
        },
        loadData, memberData, systemData);
}

bool ShowLoadMagintudeDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                          TKelvracompData* memberData, const char* formula, char** editedFormula,
                          TKelvraSystemData* systemData, const char* loadType, bool showWind, int reserved,
                          int loadIndex)
{
    // Only the member is required; systemData goes to the dialog as a plain pointer and is not
    // tested here.
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            // The dialog edits this copy, so formula itself is never changed and the new text
            // leaves only through editedFormula.
            QString text = in(formula);
            if (!KelvracompInputDialogs::ShowLoadMagintudeDlg(dialogHost(host), member, text, systemData,
                                                              in(loadType), showWind, reserved, loadIndex))
                return false;
            put(editedFormula, text);
            return true;
        },
        memberData);
}

bool ShowSelectUDLDlg(const char* udlList1, const char* udlList2, const char* userUDL, const char* choice,
                      char** newUserUDL, char** newChoice, const KelvraHostApplication* hostApplication,
                      const KelvraHostScreen* hostScreen, TKelvracompData* memberData, TKelvraSystemData* programData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            QString user = in(userUDL);
            QString chosen = in(choice);
            if (!KelvracompInputDialogs::ShowSelectUDLDlg(dialogHost(host), in(udlList1), in(udlList2), user,
                                                          chosen, member, settings))
                return false;
            // Two separate strings, each to be released by the caller. Either target may be null
            // without affecting the other.
            put(newUserUDL, user);
            put(newChoice, chosen);
            return true;
        },
        memberData, programData);
}

bool ShowSelectImportFromDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                             const char* folder, char** fileName, int* fileType)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(hostApplication, hostScreen);
        QString file;
        // The caller's present type is the dialog's starting value, so *fileType must be set
        // before the call; 0 is used when the pointer is null.
        int type = fileType ? *fileType : 0;
        const bool ok = KelvracompInputDialogs::ShowSelectImportFromDlg(dialogHost(host), in(folder), file, type);
        // Cancel stores an empty text but leaves *fileType alone. When no dialog can be shown,
        // neither is touched, so the caller should set its file name pointer to null beforehand.
        put(fileName, ok ? file : QString());
        if (ok && fileType)
            *fileType = type;
        return ok;
    });
}

bool ShowSelectImportActionsDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                                const char* fileName, const char* loadType, int fileType, char** actions)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(hostApplication, hostScreen);
        QString result;
        // The file type is plain input here, as chosen in ShowSelectImportFromDlg. Only the
        // actions text comes back, and only after OK.
        if (!KelvracompInputDialogs::ShowSelectImportActionsDlg(dialogHost(host), in(fileName), in(loadType),
                                                                fileType, result))
            return false;
        put(actions, result);
        return true;
    });
}

} // extern "C"
