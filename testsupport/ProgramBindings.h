#pragma once

// Whether a program's setup bound the replaceable services its commands
// reach: each probe takes the service out of its slot, puts it back and
// tells whether something other than the default was there. A test lists
// the probes of the services its program reaches and expects no name back.
// Only the probes a test calls need their libraries linked.

#include "design/dialogs/DesignMarkHolesDrawing.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/window/DesignCrossSectionDrawing.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "dialogs/CompanionPrintouts.h"
#include "dialogs/DesignOutputServices.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TakeoffSettingsDialogServices.h"
#include "programs/connections/TSelectedConnectionsDlg.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace ProgramBindings {

using Probe = bool (*)();

template <typename Service>
bool takeoffSlotBound()
{
    Service* service = TakeoffDialogServices::install(static_cast<Service*>(nullptr));
    TakeoffDialogServices::install(service);
    return service != nullptr;
}

inline bool ElementDialogs() { return takeoffSlotBound<TakeoffElementDialogs>(); }
inline bool JobDialogs() { return takeoffSlotBound<TakeoffJobDialogs>(); }
inline bool OrderDialogs() { return takeoffSlotBound<TakeoffOrderDialogs>(); }
inline bool DesignServices() { return takeoffSlotBound<TakeoffDesignServices>(); }
inline bool LauncherServices() { return takeoffSlotBound<TakeoffLauncherServices>(); }
inline bool JoistDetailsServices() { return takeoffSlotBound<TakeoffJoistDetailsServices>(); }
inline bool FileChooser() { return TakeoffDialogServices::fileChooser() != nullptr; }

inline bool SettingsDialogs()
{
    TakeoffSettingsDialogs* service = TakeoffSettingsDialogServices::install(nullptr);
    TakeoffSettingsDialogServices::install(service);
    return service != nullptr;
}

inline bool CompanionPrintoutsBound()
{
    CompanionPrintouts* service = CompanionPrintoutService::install(nullptr);
    CompanionPrintoutService::install(service);
    return service != nullptr;
}

inline bool DesignDialogs()
{
    DesignProgramDialogs* service = DesignProgramDialogServices::install(nullptr);
    DesignProgramDialogServices::install(service);
    return service != nullptr;
}

inline bool DesignOutputsBound()
{
    DesignOutputs* service = DesignOutputServices::install(nullptr);
    DesignOutputServices::install(service);
    return service != nullptr;
}

inline bool ConnectionSchedule()
{
    ConnectionScheduleDrawer drawer = TSelectedConnectionsDlgServices::install({});
    const bool bound = static_cast<bool>(drawer);
    TSelectedConnectionsDlgServices::install(std::move(drawer));
    return bound;
}

inline bool HoleElevation()
{
    DesignMarkHolesDrawing::Drawer drawer = DesignMarkHolesDrawing::install(nullptr);
    const bool bound = static_cast<bool>(drawer);
    DesignMarkHolesDrawing::install(std::move(drawer));
    return bound;
}

inline bool CrossSection()
{
    DesignCrossSectionDrawing::Drawer drawer = DesignCrossSectionDrawing::install(nullptr);
    const bool bound = static_cast<bool>(drawer);
    DesignCrossSectionDrawing::install(std::move(drawer));
    return bound;
}

inline bool MemberNotes()
{
    const DesignOutPut1::MemberNoteHooks& hooks = DesignOutPut1::memberNoteHooks();
    return hooks.GetBearAndReioNotes && hooks.GetTiedownNotes;
}

inline bool DesignSizeTexts()
{
    const DesignMainFunctionUnit::DesignPrintoutHooks& hooks = DesignMainFunctionUnit::printoutHooks();
    return hooks.GetDesignSizeString && hooks.SetImageInputFromDesignData;
}

// The names of the probes that found their service unbound.
inline QStringList Unbound(std::initializer_list<std::pair<const char*, Probe>> Probes)
{
    QStringList names;
    for (const auto& [name, probe] : Probes)
        if (!probe())
            names.append(QString::fromLatin1(name));
    return names;
}

} // namespace ProgramBindings
