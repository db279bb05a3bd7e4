#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/controls/newkelvrawerr.h"

namespace KelvracompInputDialogs {

bool SiblingDialogs::notAvailable(const DialogHost& Host, const QString& Name)
{
    newkelvrawerr::KELVRAShowMessage(SiblingDialogServices::NotAvailableMessage(Name), Host.application,
                                     Host.screen);
    return false;
}

void SiblingDialogs::LoadDefaultModel(const DialogHost& Host, const QString&, const QString&, TBeamDetails&,
                                      TDynamicLoadData*, TDynamicLoadData*)
{
    notAvailable(Host, QStringLiteral("LoadDefaultModel"));
}

bool SiblingDialogs::ShowBirdsmouthNotchDlg(const DialogHost& Host, TKelvracompData&, const QString&)
{
    return notAvailable(Host, QStringLiteral("ShowBirdsmouthNotchDlg"));
}

bool SiblingDialogs::ShowConnectionsDlg(const DialogHost& Host, TKelvracompData&, const QString&)
{
    return notAvailable(Host, QStringLiteral("ShowConnectionsDlg"));
}

bool SiblingDialogs::ShowDefineIBeamHolesDlg(const DialogHost& Host, TKelvracompData&, TTimberProp&)
{
    return notAvailable(Host, QStringLiteral("ShowDefineIBeamHolesDlg"));
}

bool SiblingDialogs::ShowDXFClass(const DialogHost& Host, QString&)
{
    return notAvailable(Host, QStringLiteral("ShowDXFClass"));
}

bool SiblingDialogs::ShowKelvraCompDefaultModelLoadDlg(const DialogHost& Host, const QString&, QString&)
{
    return notAvailable(Host, QStringLiteral("ShowKelvraCompDefaultModelLoadDlg"));
}

bool SiblingDialogs::ShowKelvraCompDlddlg(const DialogHost& Host, TDynamicLoadData&, TKelvracompData&,
                                          TSystemData&, bool)
{
    return notAvailable(Host, QStringLiteral("ShowKelvraCompDlddlg"));
}

bool SiblingDialogs::ShowKelvraCompRestraintDlg(const DialogHost& Host, const QString&, TKelvracompData&,
                                                TKelvraSystemData&)
{
    return notAvailable(Host, QStringLiteral("ShowKelvraCompRestraintDlg"));
}

bool SiblingDialogs::ShowKelvraCompSelectK1ValueDlg(const DialogHost& Host, QString&, double&, double&,
                                                    const QStringList&)
{
    return notAvailable(Host, QStringLiteral("ShowKelvraCompSelectK1ValueDlg"));
}

bool SiblingDialogs::ShowLoadMagintudeDlg(const DialogHost& Host, TKelvracompData&, QString&, TKelvraSystemData*,
                                          const QString&, bool, LoadAxis, int)
{
    return notAvailable(Host, QStringLiteral("ShowLoadMagintudeDlg"));
}

bool SiblingDialogs::ShowSelectAlternativeDeflectionProfileDlg(const DialogHost& Host, const QString&,
                                                               TKelvracompData&, TKelvraSystemData&)
{
    return notAvailable(Host, QStringLiteral("ShowSelectAlternativeDeflectionProfileDlg"));
}

bool SiblingDialogs::ShowSelectImportActionsDlg(const DialogHost& Host, const QString&, const QString&, int,
                                                QString&)
{
    return notAvailable(Host, QStringLiteral("ShowSelectImportActionsDlg"));
}

bool SiblingDialogs::ShowSelectImportFromDlg(const DialogHost& Host, const QString&, QString& SourceFile, int&)
{
    SourceFile.clear();
    return notAvailable(Host, QStringLiteral("ShowSelectImportFromDlg"));
}

bool SiblingDialogs::ShowSelectUDLDlg(const DialogHost& Host, const QString&, const QString&, QString&, QString&,
                                      TKelvracompData&, TKelvraSystemData&)
{
    return notAvailable(Host, QStringLiteral("ShowSelectUDLDlg"));
}

bool SiblingDialogs::ShowSelectWindSpeedDlg(const DialogHost& Host, TKelvracompData&)
{
    return notAvailable(Host, QStringLiteral("ShowSelectWindSpeedDlg"));
}

bool SiblingDialogs::ShowShortCutNoteDlg(const DialogHost& Host, const QString&, QString&)
{
    return notAvailable(Host, QStringLiteral("ShowShortCutNoteDlg"));
}

bool SiblingDialogs::ShowUserDefinedSteelFactorsDlg(const DialogHost& Host, TKelvracompData&)
{
    return notAvailable(Host, QStringLiteral("ShowUserDefinedSteelFactorsDlg"));
}

namespace SiblingDialogServices {

namespace {
SiblingDialogs* installed = nullptr;
}

SiblingDialogs& current()
{
    static SiblingDialogs fallback;
    return installed ? *installed : fallback;
}

SiblingDialogs* install(SiblingDialogs* Service)
{
    SiblingDialogs* previous = installed;
    installed = Service;
    return previous;
}

QString NotAvailableMessage(const QString& Name)
{
    return Name + QStringLiteral(" is not available yet.");
}

} // namespace SiblingDialogServices

} // namespace KelvracompInputDialogs
