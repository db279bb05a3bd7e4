/*
 * Binds the suite's dialogs, then the design dialogs; a function-local static makes the first
 * SetUp() do the work and later calls return at once.
 */
#include "programs/bracing/program/BracingProgramSetup.h"

#include "design/dialogs/DesignDialogsService.h"
#include "dialogs/SuiteProgramSetup.h"

namespace BracingProgramSetup {

void SetUp()
{
    static const bool done = [] {
        SuiteProgramSetup::SetUp();
        DesignDialogsService::InstallDesignDialogs();
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    SuiteProgramSetup::SetWindow(Window);
}

} // namespace BracingProgramSetup
