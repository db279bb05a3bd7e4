/*
 * Serves C callers with the dialogs for steel properties, costs, new sizes and sections, DXF files
 * and user-defined factors. Loading the library also binds the steel sibling dialogs, which other
 * dialogs rely on. Exports that work from a steel path refuse an empty one before a host is built.
 * Those that edit a name go through withText, which reads the caller's string, runs the dialog on
 * it and stores a new string in its place.
 */
#include "KelvracompInputDialogs_steel.h"

#include "legacy/KelvracompInputDialogs/KelvraCompNewMarkDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNewSteelSection.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectDXFDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSetSteelCostDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSteelSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/KelvraCompUserDefinedSteelFactorsDlg.h"
#include "legacy/KelvracompInputDialogs/TSteelPropertiesDlg.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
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

// The material dialog and the other member dialogs open the cross-section
// file and steel factor dialogs through the sibling service: bound when
// the library is loaded.
const bool Bound = [] {
    // The call is what matters here; the returned true merely gives the constant its initial
    // value. Removing Bound as a constant nobody reads would remove the binding with it.
    KelvracompInputDialogs::bindSteelSiblingDialogs();
    return true;
}();

// Runs a dialog over an in/out text; the new text replaces *Text when the
// copy could be made.
template<typename Dialog>
bool withText(char** Text, Dialog dialog)
{
    // Tested before the dialog runs, since without Text there is neither a starting value nor a
    // place for the answer.
    if (!Text)
        return false;
    QString value = in(*Text);
    const bool ok = dialog(value);
    // Does not depend on ok: when the dialog answers false, *Text still gets a new string with
    // whatever value then holds. Callers must therefore treat the pointer as changed in both
    // cases, and the old string is not released here. If out gives null, the old pointer stays. An
    // exception from the dialog skips this step and leaves *Text alone.
    if (char* copy = out(value))
        *Text = copy;
    return ok;
}

} // namespace

extern "C" {

// programData is passed on as a pointer with no null test here, unlike objects bound through
// guardedOn.
bool ShowSteelPropertiesDlg(const TKelvraSystemData* programData, const char* steelPath, const char* materialName,
                            const char* sizeName, const KelvraHostApplication* Application,
                            const KelvraHostScreen* Screen)
{
    return guarded(false, [&] {
        if (!canShowDialogs() || in(steelPath).isEmpty())
            return false;
        const HostObjects host(Application, Screen);
        return KelvracompInputDialogs::ShowSteelPropertiesDlg(dialogHost(host), programData, folderOf(steelPath),
                                                              in(materialName), in(sizeName));
    });
}

bool ShowSetSteelCostDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                         const char* steelPath)
{
    return guarded(false, [&] {
        if (!canShowDialogs() || in(steelPath).isEmpty())
            return false;
        const HostObjects host(Application, Screen);
        return KelvracompInputDialogs::ShowSetSteelCostDlg(dialogHost(host), folderOf(steelPath));
    });
}

bool ShowNewSteelSizeDlg(int typeMark, char** Name, const KelvraHostApplication* Application,
                         const KelvraHostScreen* Screen)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        // Limits the number before the cast, so that the dialog gets a value from 0 to 15 or
        // NotDef. For example, 15 is cast as it is, while 16 and -1 both become NotDef. The bounds
        // must be kept in step with SteelType.
        const SteelType type = typeMark >= 0 && typeMark <= 15 ? static_cast<SteelType>(typeMark) : NotDef;
        return withText(Name, [&](QString& name) {
            return KelvracompInputDialogs::ShowNewSteelSizeDlg(dialogHost(host), type, name);
        });
    });
}

bool ShowNewSteelSectionDlg(const char* steelPath, char** Name, const KelvraHostApplication* Application,
                            const KelvraHostScreen* Screen)
{
    return guarded(false, [&] {
        if (!canShowDialogs() || in(steelPath).isEmpty())
            return false;
        const HostObjects host(Application, Screen);
        // The path was tested above, so an empty one returns false before withText can replace
        // *Name.
        return withText(Name, [&](QString& name) {
            return KelvracompInputDialogs::ShowNewSteelSectionDlg(dialogHost(host), folderOf(steelPath), name);
        });
    });
}

bool ShowDXFClass(char** FileName, const KelvraHostApplication* Application, const KelvraHostScreen* Screen)
{
    return guarded(false, [&] {
        if (!canShowDialogs())
            return false;
        const HostObjects host(Application, Screen);
        return withText(FileName, [&](QString& name) {
            return KelvracompInputDialogs::ShowDXFClass(dialogHost(host), name);
        });
    });
}

bool ShowUserDefinedSteelFactorsDlg(const KelvraHostApplication* Application, const KelvraHostScreen* Screen,
                                    TKelvracompData* MemberData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(Application, Screen);
            return KelvracompInputDialogs::ShowUserDefinedSteelFactorsDlg(dialogHost(host), member);
        },
        MemberData);
}

} // extern "C"
