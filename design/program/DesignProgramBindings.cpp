#include "design/program/DesignProgramBindings.h"

#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/DesignProgramServices.h"
#include "design/program/DesignProgramSetup.h"
#include "dialogs/SuiteProgramSetup.h"
#include "dialogs/TFormLumoraFloorDynamicInfo.h"
#include "dialogs/TakeoffSettingsDialogServices.h"

#include <memory>

namespace DesignProgramBindings {

void SetUp()
{
    static const bool done = [] {
        // the job, client and system dialogs, and the design program's own
        SuiteProgramSetup::SetUp();
        DesignDialogsService::InstallDesignDialogs();
        DesignProgramServices::InstallDesignServices();
        // the outputs the takeoff's member dialogs use here too: the member
        // pages, the results view, the design mark printouts and the
        // window's cross-section
        DesignProgramSetup::SetUp();
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    SuiteProgramSetup::SetWindow(Window);
    static std::unique_ptr<WindowSettingsDialogs> settings;
    settings = std::make_unique<WindowSettingsDialogs>(Window);
    TakeoffSettingsDialogServices::install(settings.get());
}

} // namespace DesignProgramBindings
