#include "design/dialogs/DesignDialogsService.h"

#include "design/dialogs/TLoadMagnitudeSelectDlg.h"
#include "design/dialogs/TRLWCalculateDlg.h"
#include "design/dialogs/TSelectWindSpeedDlg.h"

#include <QApplication>

bool DesignDialogsService::ShowLoadMagnitudeSelectDlg(const QString& SystemPath, const QString& Title, double& Value,
                                                      Variables Code)
{
    return ::ShowLoadMagnitudeSelectDlg(QApplication::activeWindow(), SystemPath, Title, Value, Code);
}

bool DesignDialogsService::ShowSelectWindSpeedDlg(double& WindSpeed, bool& Cyclonic,
                                                  MaterialCodeTypeSet MaterialCodeType)
{
    return ::ShowSelectWindSpeedDlg(QApplication::activeWindow(), WindSpeed, Cyclonic, MaterialCodeType);
}

bool DesignDialogsService::ShowRLWCalculateDlg(TDesignData& DesignData, const QStringList& RLWList,
                                               QStringList& Results)
{
    return ::ShowRLWCalculateDlg(QApplication::activeWindow(), DesignData, RLWList, Results);
}

void DesignDialogsService::InstallDesignDialogs()
{
    static DesignDialogsService service;
    DesignProgramDialogServices::install(&service);
}
