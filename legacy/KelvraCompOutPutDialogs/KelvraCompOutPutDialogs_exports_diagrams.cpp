/*
 * Opens the load and stress diagrams dialog for C callers. The model handles become references
 * through guardedOn, the folder texts are converted by a local helper, and the dialog's own result
 * is returned.
 */
#include "KelvraCompOutPutDialogs_diagrams.h"

#include "legacy/KelvraCompOutPutDialogs/KelvraCompViewStressDiagrams.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QApplication>

namespace {

using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;

// An empty or null text stays empty and is not passed through the path conversion; other folders
// are converted from their stored form.
QString folder(const char* text)
{
    const QString f = in(text);
    return f.isEmpty() ? f : SuitePaths::fromStored(f);
}

} // namespace

extern "C" {

bool ShowViewStressDiagramsdlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                               TKelvracompData* memberData, TSteelProp* steelProp, TTimberProp* timberProp,
                               TSystemData* designSettings, TKelvraSystemData* systemData, const char* systemPath,
                               const char* dataBaseSystemPath, TClientData* clientData, bool useHalfLayEqn)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TSteelProp& steel, TTimberProp& timber, TSystemData& design,
            TKelvraSystemData& settings, TClientData& client) {
            // The cast gives null both without an application and with one that is not a
            // QApplication, where creating a widget would abort the process.
            if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
                return false;
            const HostObjects host(hostApplication, hostScreen);
            // The window active at the time of the call becomes the dialog's owner; it is null
            // when none of the application's windows is active.
            return KelvraCompOutPutDialogs::ShowViewStressDiagramsdlg(
                LegacyDialogs::DialogHost{QApplication::activeWindow(), host.app, host.scr}, member, steel, timber,
                design, settings, folder(systemPath), folder(dataBaseSystemPath), client, useHalfLayEqn);
        },
        memberData, steelProp, timberProp, designSettings, systemData, clientData);
}

} // extern "C"
