/*
 * Opens the schedule dialogs modally over the active window and answers true when one is closed
 * with OK. The schedule viewer and the additional items need the take-off, client and system data,
 * so a null pointer among them gives false and no window. The wall order dialog takes just three
 * folder paths and has no such check.
 */
#include "takeoff/schedules/TakeoffScheduleDialogs.h"

#include "core/print/TKELVRAPrinter.h"
#include "printouts/TakeOffPrintUnitPages.h"
#include "takeoff/schedules/ScheduleViewerRules.h"
#include "takeoff/schedules/TAdditionalItemsDlg.h"
#include "takeoff/schedules/TScheduleDlg.h"
#include "takeoff/schedules/TSetDisplayOrderDlg.h"

#include <QApplication>

namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}

} // namespace

bool TakeoffScheduleDialogs::ShowScheduleDlg(const TakeoffDialogContext& Context, bool ShowActualLength)
{
    if (!Context.TakeoffData || !Context.ClientData || !Context.SystemData)
        return false;
    // the caller's printer is the program's while the window is open, and
    // the one before comes back afterwards
    const TakeOffPrintUnitPages::PrinterInstalled installed(Context.Printer ? Context.Printer : KELVRAPrinter());
    // Declared after the printer guard, so the dialog is destroyed first and its destructor still
    // runs with the caller's printer installed.
    TScheduleDlg dialog(Context, ShowActualLength, owner());
    return dialog.exec() == QDialog::Accepted;
}

void TakeoffScheduleDialogs::NoteScheduleViewerRecords(const TakeoffDialogContext& Context, TTakeoffData& Job)
{
    ScheduleViewerRules::NoteViewerRecords(Context, Job);
}

bool TakeoffScheduleDialogs::ShowAdditionalItemsDlg(const TakeoffDialogContext& Context)
{
    if (!Context.TakeoffData || !Context.ClientData || !Context.SystemData)
        return false;
    TAdditionalItemsDlg dialog(Context, owner());
    return dialog.exec() == QDialog::Accepted;
}

bool TakeoffScheduleDialogs::ShowSetDisplayOrderDlg(const TakeoffDialogContext& Context)
{
    TSetDisplayOrderDlg dialog(Context.SystemPath, Context.DataBaseSystemPath, Context.OrigionalDataBaseSystemPath,
                               owner());
    return dialog.exec() == QDialog::Accepted;
}
