/*
 * Passes calls from C callers on to the member selection, load headings and load setting dialogs
 * and to the material check. The guard turns the object pointers into references to the caller's
 * own data, so the dialogs work on that data directly and a null object gives false. The three
 * dialogs are refused when dialogs cannot be shown; the material check runs without that test.
 */
#include "KelvracompInputDialogs_members.h"

#include "legacy/KelvracompInputDialogs/KelvraSelectMember.h"
#include "legacy/KelvracompInputDialogs/TKelvraSelectMemberDlg.h"
#include "legacy/KelvracompInputDialogs/TKelvraSetLoadsDlg.h"
#include "legacy/KelvracompInputDialogs/TLoadHeadingsDlg.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QApplication>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

} // namespace

extern "C" {

// DesignInLimitState is passed by value here, so the dialog cannot hand a new setting back through
// it, whereas CheckMaterialData takes a pointer to the same kind of flag.
bool ShowKelvraSelectMemberDlg(TKelvracompData* CompData, const char* DataBasePath,
                               const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                               TTimberProp* TimberProp, TSteelProp* SteelProp, bool DesignInLimitState)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TTimberProp& timber, TSteelProp& steel) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowKelvraSelectMemberDlg(member, folderOf(DataBasePath), dialogHost(host),
                                                                     timber, steel, DesignInLimitState);
        },
        CompData, TimberProp, SteelProp);
}

// Makes no canShowDialogs test, so the check also runs where no dialog could open, whatever
// ShowMessages says. DesignInLimitState is bound as a reference: a null gives false, and a value
// set by the check lands directly in the caller's bool. CompData is bound as const, so the member
// cannot be changed through it.
bool CheckMaterialData(bool ShowMessages, bool AnalyseLoadsOnly, char Material, const TKelvracompData* CompData,
                       const char* Bearing, const char* DataBasePath, bool* DesignInLimitState,
                       const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    return guardedOn(
        false,
        [&](const TKelvracompData& member, bool& limitState) {
            const HostObjects host(Application, Screen);
            // Material is taken as Latin-1, where the byte number is the code point: 'S' (0x53)
            // becomes U+0053. The host's app and scr are passed singly instead of through
            // dialogHost.
            return KelvracompInputDialogs::CheckMaterialData(ShowMessages, AnalyseLoadsOnly,
                                                             QChar(QLatin1Char(Material)), member, in(Bearing),
                                                             folderOf(DataBasePath), limitState, host.app, host.scr);
        },
        CompData, DesignInLimitState);
}

bool ShowLoadHeadingsDlg(TKelvracompData* CompData, const KelvraHostApplication* Application,
                         const KelvraHostScreen* Screen, bool ShowFactors, bool UserDefined, const char* DataBasePath)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowLoadHeadingsDlg(member, dialogHost(host), ShowFactors, UserDefined,
                                                               folderOf(DataBasePath));
        },
        CompData);
}

// The names cross over from the other exports: settings is the TSystemData from SettingsData,
// while the TKelvraSystemData from SystemData is called system. The types differ, so a mixed-up
// order in the guard's list would not compile. IgnoredFlag and IgnoredText are handed on like the
// other arguments.
bool ShowKelvraSetLoadsDlg(TKelvracompData* CompData, const KelvraHostApplication* Application,
                           const KelvraHostScreen* Screen, bool IgnoredFlag, TSystemData* SettingsData,
                           TKelvraCompCalcData* CalcData, TKelvraSystemData* SystemData, const char* IgnoredText)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TSystemData& settings, TKelvraCompCalcData& calc, TKelvraSystemData& system) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowKelvraSetLoadsDlg(member, dialogHost(host), IgnoredFlag, settings,
                                                                 calc, system, in(IgnoredText));
        },
        CompData, SettingsData, CalcData, SystemData);
}

} // extern "C"
