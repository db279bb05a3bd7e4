/*
 * Opens the timber dialogs for C callers: properties, grade values, normalisation factors,
 * manufactured beams, deflection profiles, K1 values and treatment. The exports that take a path
 * refuse an empty one, and they do so before the host is built. Loading the library also binds the
 * timber sibling dialogs. Two exports stand apart: the K1 picker returns three values together or
 * none, and the treatment dialog finds its parent from a window id instead of the host handles.
 */
#include "KelvracompInputDialogs_timber.h"

#include "legacy/KelvracompInputDialogs/KelvraCompManufacturedTimberProperties.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectAlternativeDeflectionProfileDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectK1ValueDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectTreatementDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimberGradeValues.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimberSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimbernormilastion.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimberpropertiesform.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>
#include <QWidget>

namespace {

using LegacyExports::guarded;
using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;
using LegacyExports::out;
using LegacyExports::folderOf;
using LegacyDialogs::canShowDialogs;
using LegacyDialogs::dialogHost;

// The load headings dialog and the load editor open the K1 picker and the
// deflection profile picker through the sibling service: bound when the
// library is loaded.
const bool Bound = [] {
    // Runs during static initialisation, so the bound function must not depend on globals of other
    // source files having been set up already; C++ gives no order between them.
    KelvracompInputDialogs::bindTimberSiblingDialogs();
    return true;
}();

} // namespace

extern "C" {

// The one export here without a result. The guard still needs a lambda that returns bool, hence
// the return values inside, but the answer is dropped: a caller cannot tell a refused call from a
// dialog that was shown.
void ShowSetTimberPropertiesDlg(const char* dataBasePath, const KelvraHostApplication* application,
                                const KelvraHostScreen* screen, bool showDeflectionProfile)
{
    guarded(false, [&] {
        if (!canShowDialogs() || in(dataBasePath).isEmpty())
            return false;
        const HostObjects host(application, screen);
        KelvracompInputDialogs::ShowSetTimberPropertiesDlg(folderOf(dataBasePath), dialogHost(host),
                                                           showDeflectionProfile);
        return true;
    });
}

bool ShowTimberGradeValuesDlg(const char* path, const char* species, const char* grade,
                              const KelvraHostApplication* application, const KelvraHostScreen* screen)
{
    return guarded(false, [&] {
        // The path is tested as converted text. Species and grade are not tested, so an empty one
        // of either still opens the dialog.
        if (!canShowDialogs() || in(path).isEmpty())
            return false;
        const HostObjects host(application, screen);
        return KelvracompInputDialogs::ShowTimberGradeValuesDlg(folderOf(path), in(species), in(grade),
                                                                dialogHost(host));
    });
}

// The sizes travel as a single text and are not split here; isDepth is passed on as given.
bool ShowNormilasitionFactordlg(const char* path, const char* species, const char* grade, const char* sizes,
                                bool isDepth, const KelvraHostApplication* application,
                                const KelvraHostScreen* screen)
{
    return guarded(false, [&] {
        if (!canShowDialogs() || in(path).isEmpty())
            return false;
        const HostObjects host(application, screen);
        return KelvracompInputDialogs::ShowNormilasitionFactordlg(folderOf(path), in(species), in(grade), in(sizes),
                                                                  isDepth, dialogHost(host));
    });
}

bool ShowManufacturedIBeamDlg(const KelvraHostApplication* application, const KelvraHostScreen* screen,
                              const char* species, const char* path)
{
    return guarded(false, [&] {
        if (!canShowDialogs() || in(path).isEmpty())
            return false;
        const HostObjects host(application, screen);
        return KelvracompInputDialogs::ShowManufacturedIBeamDlg(dialogHost(host), in(species), folderOf(path));
    });
}

bool ShowSelectAlternativeDeflectionProfileDlg(const KelvraHostApplication* application,
                                               const KelvraHostScreen* screen, const char* path,
                                               TKelvracompData* memberData, TKelvraSystemData* systemData)
{
    return guarded(false, [&] {
        // Tests the two objects by hand together with the path, where other exports leave this to
        // guardedOn. The test must stay ahead of the call below, which follows both pointers.
        if (!canShowDialogs() || !memberData || !systemData || in(path).isEmpty())
            return false;
        const HostObjects host(application, screen);
        return KelvracompInputDialogs::ShowSelectAlternativeDeflectionProfileDlg(dialogHost(host), folderOf(path),
                                                                                 *memberData, *systemData);
    });
}

// All three output pointers are required, and a null in one of them gives false before the dialog
// opens. The two numbers are also inputs, as their current values are handed to the dialog, while
// the text in *k1Name is not read.
bool ShowKelvraCompSelectK1ValueDlg(const KelvraHostApplication* application, const KelvraHostScreen* screen,
                                    char** k1Name, double* k1LimitState, double* k1WorkingStress, const char* item1,
                                    const char* item2, const char* item3, const char* item4, const char* item5,
                                    const char* item6, const char* item7)
{
    return guarded(false, [&] {
        if (!canShowDialogs() || !k1Name || !k1LimitState || !k1WorkingStress)
            return false;
        const HostObjects host(application, screen);
        QString name;
        // The dialog works on local copies, so a cancelled choice cannot leave a half-changed pair
        // behind. If *k1LimitState is 0.6 and the user cancels after trying 0.8, the caller still
        // has 0.6.
        double ls = *k1LimitState;
        double ws = *k1WorkingStress;
        // The list has seven entries whatever the caller passes, so an entry's position matches
        // its parameter: item1 is at index 0 and item7 at index 6.
        const QStringList items{in(item1), in(item2), in(item3), in(item4), in(item5), in(item6), in(item7)};
        if (!KelvracompInputDialogs::ShowKelvraCompSelectK1ValueDlg(dialogHost(host), name, ls, ws, items))
            return false;
        // The copy is made before the caller's variables are touched, because it is the last step
        // that can fail. If it gives null, the function returns false with the name and both
        // numbers unchanged.
        char* copy = out(name);
        if (!copy)
            return false;
        *k1Name = copy;
        *k1LimitState = ls;
        *k1WorkingStress = ws;
        return true;
    });
}

// The parent comes from a native window id, so no HostObjects is built. An id of 0 skips the
// lookup and means no parent.
bool ShowSelectTreatmentDlg(uintptr_t hostHandle, TKelvracompData* memberData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member) {
            if (!canShowDialogs())
                return false;
            // only a window of this process is taken; any other id gives no parent
            QWidget* parent = hostHandle ? QWidget::find(WId(hostHandle)) : nullptr;
            // A null parent is not a reason to refuse: the dialog is still opened, just without an
            // owner window.
            return KelvracompInputDialogs::ShowSelectTreatmentDlg(parent, member);
        },
        memberData);
}

} // extern "C"
