#pragma once

#include "core/load/Kelvraatyp.h"
#include "legacy/common/LegacyDialogs.h"

#include <QString>
#include <QStringList>

class TDynamicLoadData;
class TKelvraSystemData;
class TKelvracompData;
class TSystemData;
class TTimberProp;
struct TBeamDetails;

namespace KelvracompInputDialogs {

using LegacyDialogs::DialogHost;

// The other dialogs of this library that its member dialogs open, reached
// through one replaceable service. Until a dialog is bound, its default
// says "<name> is not available yet.", changes nothing and gives false, as
// a cancelled dialog does.
class SiblingDialogs {
public:
    virtual ~SiblingDialogs() = default;

    // Copies the default model ModelName of the folder Path into Details
    // and, for a model of the dynamic-load structure, its two load data.
    virtual void LoadDefaultModel(const DialogHost& Host, const QString& Path, const QString& ModelName,
                                  TBeamDetails& Details, TDynamicLoadData* DynamicLoadData1,
                                  TDynamicLoadData* DynamicLoadData2);
    virtual bool ShowBirdsmouthNotchDlg(const DialogHost& Host, TKelvracompData& CompData,
                                        const QString& DataBasePath);
    virtual bool ShowConnectionsDlg(const DialogHost& Host, TKelvracompData& CompData, const QString& Path);
    virtual bool ShowDefineIBeamHolesDlg(const DialogHost& Host, TKelvracompData& CompData, TTimberProp& TimberProp);
    // The member's cross-section drawing; the full file name on OK.
    virtual bool ShowDXFClass(const DialogHost& Host, QString& FileName);
    virtual bool ShowKelvraCompDefaultModelLoadDlg(const DialogHost& Host, const QString& Path, QString& ModelName);
    virtual bool ShowKelvraCompDlddlg(const DialogHost& Host, TDynamicLoadData& DynamicLoadData,
                                      TKelvracompData& CompData, TSystemData& SystemData,
                                      bool ShowAlternativeSpans);
    virtual bool ShowKelvraCompRestraintDlg(const DialogHost& Host, const QString& Text, TKelvracompData& CompData,
                                            TKelvraSystemData& SystemData);
    virtual bool ShowKelvraCompSelectK1ValueDlg(const DialogHost& Host, QString& Choice, double& K1PS, double& K1LS,
                                                const QStringList& DurationTexts);
    // SystemData may be absent.
    virtual bool ShowLoadMagintudeDlg(const DialogHost& Host, TKelvracompData& CompData, QString& Equation,
                                      TKelvraSystemData* SystemData, const QString& LoadType, bool ShowWind,
                                      LoadAxis Axis, int Row);
    virtual bool ShowSelectAlternativeDeflectionProfileDlg(const DialogHost& Host, const QString& DataBasePath,
                                                           TKelvracompData& CompData, TKelvraSystemData& SystemData);
    virtual bool ShowSelectImportActionsDlg(const DialogHost& Host, const QString& FileName, const QString& LoadType,
                                            int FileType, QString& Actions);
    // On Cancel the file name is emptied.
    virtual bool ShowSelectImportFromDlg(const DialogHost& Host, const QString& Folder, QString& SourceFile,
                                         int& FileType);
    virtual bool ShowSelectUDLDlg(const DialogHost& Host, const QString& UDLList1, const QString& UDLList2,
                                  QString& UserUDL, QString& UDLSource, TKelvracompData& CompData,
                                  TKelvraSystemData& SystemData);
    virtual bool ShowSelectWindSpeedDlg(const DialogHost& Host, TKelvracompData& CompData);
    virtual bool ShowShortCutNoteDlg(const DialogHost& Host, const QString& Path, QString& Note);
    virtual bool ShowUserDefinedSteelFactorsDlg(const DialogHost& Host, TKelvracompData& CompData);

protected:
    // Tells the user that the named dialog is missing; false.
    static bool notAvailable(const DialogHost& Host, const QString& Name);
};

namespace SiblingDialogServices {

SiblingDialogs& current();
// Installs a service (not owned; nullptr for the default); gives back the
// previous one.
SiblingDialogs* install(SiblingDialogs* Service);
QString NotAvailableMessage(const QString& Name);

} // namespace SiblingDialogServices

} // namespace KelvracompInputDialogs
