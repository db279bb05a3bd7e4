#include "dialogs/TakeoffWindowJobDialogs.h"

#include "dialogs/LumoraClientDataDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"

#include <QApplication>

QWidget* TakeoffWindowJobDialogs::owner() const
{
    return m_owner ? m_owner : QApplication::activeWindow();
}

bool TakeoffWindowJobDialogs::ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob)
{
    if (!Context.ClientData || !Context.SystemData)
        return false;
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
