/*
 * Forwards the calls of a host program to the connection selector's own dialogs. Each wrapper
 * first puts the host's application in force through a scoped object, then calls the global
 * function of the same name with the host's parent window in place of the host, and hands back its
 * result unchanged. The wrappers keep no state and check no arguments, so whatever the caller
 * passes goes straight on.
 */
#include "legacy/LumoraConnectionsDialogs/ConnectionsDialogsHost.h"

#include "legacy/common/LegacyDialogs.h"
#include "programs/connections/TKODRELCodesDlg.h"
#include "programs/connections/TNewConnectionDlg.h"
#include "programs/connections/TSelectedConnectionDlg.h"
#include "programs/connections/TSelectedConnectionsDlg.h"
#include "programs/connections/TSetCostsDlg.h"
#include "programs/connections/TSetPicturesInOrderDlg.h"
#include "programs/connections/TViewAllConnectionsDlg.h"

namespace LumoraConnectionsDialogs {

// The forms' own entries run them modally over the owner given; the
// host's application is in force meanwhile.
bool ShowSelectedConnectionDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                               const QString& ConnectFName, bool LinkMode, TLumoraSystemData& SystemData,
                               TLumoraClientdata& ClientData, TSelectedDetails& SelectedDetails, double ReactUp,
                               double ReactDown, QString& SelectedName, int& SelectedOption, int VanrUserID,
                               TKELVRAPrinter* Printer)
{
    // Must be a named local: it lives until the function returns, and so for as long as the modal
    // dialog runs. An unnamed temporary would end with its own statement, before the dialog
    // opened. Its destructor also runs when the dialog leaves by an exception.
    const LegacyDialogs::HostedApplication hosted(Host);
    // The leading :: is needed. Without it, name lookup would find this namespace's wrapper, which
    // takes a DialogHost first, and not the dialog's own entry. SelectedName and SelectedOption
    // are passed on by reference, so the dialog writes directly into the caller's variables.
    return ::ShowSelectedConnectionDlg(Host.parent, SystemPath, ConnectFName, LinkMode, SystemData, ClientData,
                                       SelectedDetails, ReactUp, ReactDown, SelectedName, SelectedOption,
                                       VanrUserID, Printer);
}

bool ShowSetPicturesInOrder(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                            const ConnectionPictureList::TConnectDataList& Start)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    return ::ShowSetPicturesInOrder(Host.parent, SystemPath, Start);
}

bool ShowSetCostsDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                     const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, int VanrUserID)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    return ::ShowSetCostsDlg(Host.parent, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, VanrUserID);
}

bool ShowSelectedDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath, TLumoraSystemData& SystemData,
                     int VanrUserID, TLumoraClientdata& ClientData, TSelectedDetails& SelectedDetails)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    return ::ShowSelectedDlg(Host.parent, SystemPath, SystemData, VanrUserID, ClientData, SelectedDetails);
}

bool ShowNewConnectionDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath, const QString& FName)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    return ::ShowNewConnectionDlg(Host.parent, SystemPath, FName);
}

bool ShowViewAllConnectionsDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    return ::ShowViewAllConnectionsDlg(Host.parent, SystemPath);
}

bool ShowKODRELCodesDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    return ::ShowKODRELCodesDlg(Host.parent, SystemPath);
}

} // namespace LumoraConnectionsDialogs
