#include "KelvracompInputDialogs_restraints.h"

#include "legacy/KelvracompInputDialogs/KelvraCompRestraintDialog.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>

namespace {

using LegacyExports::guardedOn;
using LegacyExports::HostObjects;
using LegacyExports::in;

bool canShowDialogs()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

LegacyDialogs::DialogHost dialogHost(const HostObjects& host)
{
    return LegacyDialogs::DialogHost{QApplication::activeWindow(), host.app, host.scr};
}

} // namespace

extern "C" {

bool ShowKelvraCompRestraintDlg(const KelvraHostApplication* hostApplication, const KelvraHostScreen* hostScreen,
                                const char* modelPath, TKelvracompData* memberData, TKelvraSystemData* programData)
{
    return guardedOn(
        false,
        [&](TKelvracompData& member, TKelvraSystemData& settings) {
            if (!canShowDialogs())
                return false;
            const HostObjects host(hostApplication, hostScreen);
            const QString folder = in(modelPath);
            return KelvracompInputDialogs::ShowKelvraCompRestraintDlg(
                dialogHost(host), folder.isEmpty() ? folder : SuitePaths::fromStored(folder), member, settings);
        },
        memberData, programData);
}

} // extern "C"
