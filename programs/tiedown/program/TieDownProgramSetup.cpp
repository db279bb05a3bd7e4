/*
 * Binds the suite's dialogs and then the design dialogs on the first call only, and hands the
 * program's window on to the suite setup.
 */
#include "programs/tiedown/program/TieDownProgramSetup.h"

#include "design/dialogs/DesignDialogsService.h"
#include "dialogs/SuiteProgramSetup.h"

namespace TieDownProgramSetup {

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

} // namespace TieDownProgramSetup
