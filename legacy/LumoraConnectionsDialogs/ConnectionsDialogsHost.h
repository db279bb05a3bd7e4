#pragma once

#include "legacy/common/LegacyDialogHost.h"
#include "programs/connections/ConnectionPictureList.h"

#include <QString>

class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TSelectedDetails;

// The list behind the picture-list handle.
struct LumoraConnectDataList {
    ConnectionPictureList::TConnectDataList List;
};

// The connection selector's dialogs shown for a host program: the host's
// application in force for the messages, the form over the host's main
// window, the host restored on every path.
namespace LumoraConnectionsDialogs {

bool ShowSelectedConnectionDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                               const QString& ConnectFName, bool LinkMode, TLumoraSystemData& SystemData,
                               TLumoraClientdata& ClientData, TSelectedDetails& SelectedDetails, double ReactUp,
                               double ReactDown, QString& SelectedName, int& SelectedOption, int VanrUserID,
                               TKELVRAPrinter* Printer);
bool ShowSetPicturesInOrder(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                            const ConnectionPictureList::TConnectDataList& Start);
bool ShowSetCostsDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                     const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, int VanrUserID);
bool ShowSelectedDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath, TLumoraSystemData& SystemData,
                     int VanrUserID, TLumoraClientdata& ClientData, TSelectedDetails& SelectedDetails);
bool ShowNewConnectionDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath, const QString& FName);
bool ShowViewAllConnectionsDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath);
bool ShowKODRELCodesDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath);

} // namespace LumoraConnectionsDialogs
