/*
 * Binds the suite's dialogs, the design dialogs and the schedule drawer in one step, and passes
 * the main window on to the suite's setup.
 */
#include "programs/connections/program/ConnectionsProgramSetup.h"

#include "design/dialogs/DesignDialogsService.h"
#include "dialogs/SuiteProgramSetup.h"
#include "programs/connections/TSelectedConnectionsDlg.h"
#include "takeoff/outputs/Brivane1.h"

namespace ConnectionsProgramSetup {

void SetUp()
{
    // A local static is initialised once, even when several threads arrive together, so a repeated
    // call, as the tests make, installs nothing twice.
    static const bool done = [] {
        SuiteProgramSetup::SetUp();
        DesignDialogsService::InstallDesignDialogs();
        // the schedule view of the job's selections draws the takeoff's
        // connection schedule, as the takeoff shows it
        TSelectedConnectionsDlgServices::install(
            [](KXCanvas& Canvas, KXCanvas& MeasureCanvas, int& MaxY, int& MaxX, const ConnectionScheduleRequest& R) {
                Brivane1::PrintConnectionSchedule(Canvas, MeasureCanvas, MaxY, MaxX, u'S', R.SelectedDetails,
                                                  R.SystemPath, nullptr, nullptr, &R.ClientData, &R.SystemData, 0);
            });
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    SuiteProgramSetup::SetWindow(Window);
}

} // namespace ConnectionsProgramSetup
