/*
 * Lets C callers open the dialogs for restraints, composite steel sections, beam holes, wind
 * speed, birdsmouth notches, natural frequency, connections and member actions. Except for the
 * member action table, which takes no model data, an export binds its object pointers to
 * references first, so a null gives false before a window is considered. Paths are converted to
 * text and then resolved with SuitePaths::fromStored directly. The dialog's own answer is returned
 * unchanged.
 */
#include "KelvracompInputDialogs_restraints.h"

#include "legacy/KelvracompInputDialogs/KelvraCompBirdsmouthNotchDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompCompositeSteelSectionDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompConnectiondlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompIBeamHoleDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompMemberActionTableDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNaturalFrequencyCalcsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompRestraintDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSetWindSpeedDlg.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>

namespace {

using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

} // namespace

extern "C" {

// Both memberData and programData must be present. A missing modelPath does not stop the dialog
// from opening, since the path is not part of the guard's list.
bool ShowKelvraCompRestraintDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                                const char* modelPath, TKelvracompData* memberData, TKelvraSystemData* programData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            // Kept in a local because it is used twice below. An empty path is passed on empty and
            // skips fromStored, so the dialog function can still tell that no folder was given; a
            // path with text in it is resolved first.
            const QString folder = in(modelPath);
            return KelvracompInputDialogs::ShowKelvraCompRestraintDlg(
                dialogHost(host), folder.isEmpty() ? folder : SuitePaths::fromStored(folder), member, settings);
        },
        memberData, programData);
}

// The member and the calculation data are the caller's own objects, so they must stay alive until
// this returns. Both are needed: if calcData is null the result is false, even with a valid
// member.
bool ShowCompositeSteelSectionDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                                  const char* dataBasePath, TKelvracompData* memberData, TKelvraCompCalcData* calcData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TKelvraCompCalcData& calc) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            // The path is resolved without a test for empty text, unlike the model path of the
            // restraint dialog.
            return KelvracompInputDialogs::ShowCompositeSteelSectionDlg(
                dialogHost(host), SuitePaths::fromStored(in(dataBasePath)), member, calc);
        },
        memberData, calcData);
}

// Takes no path: the dialog gets the member and the timber properties and nothing else to work
// from. A null timberProp is refused in the same way as a null member.
bool ShowDefineIBeamHolesDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                             TKelvracompData* memberData, TTimberProp* timberProp)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TTimberProp& timber) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowDefineIBeamHolesDlg(dialogHost(host), member, timber);
        },
        memberData, timberProp);
}

bool ShowSelectWindSpeedDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                            TKelvracompData* memberData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            // Not reached when dialogs cannot be shown, so a refused call does nothing with the
            // two host handles.
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowSelectWindSpeedDlg(dialogHost(host), member);
        },
        memberData);
}

// The path is left out of the guard's list, which takes objects alone; it is converted inside the
// lambda, where a failure in the conversion still falls under the guard.
bool ShowBirdsmouthNotchDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                            TKelvracompData* memberData, const char* dataBasePath)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowBirdsmouthNotchDlg(dialogHost(host), member,
                                                                  SuitePaths::fromStored(in(dataBasePath)));
        },
        memberData);
}

// A false result can mean a null member, a refusal to show dialogs, a failure inside or a false
// from the dialog itself; the caller cannot tell these apart.
bool ShowNaturalFrequencyCalcsDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                                  TKelvracompData* memberData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowNaturalFrequencyCalcsDlg(dialogHost(host), member);
        },
        memberData);
}

// The member and path come before the host handles, both here and in the call below, while the
// other exports start with the handles. Keep the order, as callers bind to the C name without a
// check of the types.
bool ShowConnectionsDlg(TKelvracompData* memberData, const char* dataBasePath,
                        const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            return KelvracompInputDialogs::ShowConnectionsDlg(member, SuitePaths::fromStored(in(dataBasePath)),
                                                              dialogHost(host));
        },
        memberData);
}

bool ShowMemberActionTableDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen)
{
    // Written with its namespace because guardedOn is the one guard brought in by the using lines
    // above. There is no object to bind, so the plain form is used.
    return LegacyExports::guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(hostApplication, hostScreen);
        return KelvracompInputDialogs::ShowMemberActionTableDlg(dialogHost(host));
    });
}

} // extern "C"
