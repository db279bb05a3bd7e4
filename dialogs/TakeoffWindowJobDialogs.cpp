/*
 * Connects the job dialogs service to the program's real dialogs. Each method takes what its
 * dialog needs from the context and calls the free function of the same name; where it checks a
 * pointer, a missing one gives false, like a cancelled dialog.
 */
#include "dialogs/TakeoffWindowJobDialogs.h"

#include "dialogs/LumoraAboutDlg.h"
#include "dialogs/LumoraClientDataDlg.h"
#include "dialogs/LumoraSystemDataDlg.h"
#include "dialogs/LumoraUserDetailsDlg.h"
#include "dialogs/LumoraVersion.h"
#include "dialogs/TakeOffLoadsDlg.h"
#include "dialogs/TakeOffUpdatedTimberDlg.h"

#include <QApplication>

// Without a set owner the active window is used. Qt gives null when no window of the program is
// active, and the dialog then gets no parent.
QWidget* TakeoffWindowJobDialogs::owner() const
{
    return m_owner ? m_owner : QApplication::activeWindow();
}

bool TakeoffWindowJobDialogs::ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob)
{
    // Both are dereferenced below. TakeoffData goes on as a pointer and is not checked here.
    if (!Context.ClientData || !Context.SystemData)
        return false;
    // The leading :: is needed: inside the class the plain name finds the method itself, which
    // hides the free function.
    return ::ShowClientDataDlg(owner(), NewJob, *Context.ClientData, *Context.SystemData, Context.SystemPath,
                               Context.VanrUserID, Context.UseInVantreesOffice, Context.TakeoffData, nullptr);
}

bool TakeoffWindowJobDialogs::ShowLoadsDlg(const TakeoffDialogContext& Context)
{
    if (!Context.ClientData || !Context.TakeoffData)
        return false;
    return ::ShowLoadsDlg(owner(), Context.SystemPath, Context.DataBaseSystemPath, nullptr, nullptr,
                          *Context.TakeoffData, true, *Context.ClientData);
}

void TakeoffWindowJobDialogs::ShowAboutDlg()
{
    ::ShowAboutDlg(owner());
}

bool TakeoffWindowJobDialogs::ShowUserDetailsDlg(const TakeoffDialogContext& Context)
{
    if (!Context.SystemData)
        return false;
    // the supplier's own office keeps the customer number with each job
    return ::ShowUserDetailsDlg(owner(), *Context.SystemData, Context.UseInVantreesOffice);
}

bool TakeoffWindowJobDialogs::ShowSystemDataDlg(const TakeoffDialogContext& Context)
{
    if (!Context.SystemData)
        return false;
    return ::ShowSystemDataDlg(owner(), *Context.SystemData, Context.SystemPath, Context.UseInVantreesOffice);
}

// The system data is left unnamed because the dialog takes no such argument.
bool TakeoffWindowJobDialogs::ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                                                   MaterialCodeTypeSet MaterialCodeType, const TLumoraSystemData*)
{
    return ::ShowUpdatedTimberDlg(owner(), List, SystemPath, MaterialCodeType);
}

// No owner window is passed on, unlike with the dialogs above.
void TakeoffWindowJobDialogs::CheckForUpdates(const TakeoffDialogContext& Context, bool Forced, int Days)
{
    ::CheckForUpdates(Context.SystemPath, Forced, Days, m_designProgram);
}
