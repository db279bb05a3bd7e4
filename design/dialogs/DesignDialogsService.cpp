#include "design/dialogs/DesignDialogsService.h"

#include "design/dialogs/TDesignRangeOfTimberDlg.h"
#include "design/dialogs/TLoadMagnitudeSelectDlg.h"
#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "model/member/LumoraModelList.h"
#include "design/dialogs/TRLWCalculateDlg.h"
#include "design/dialogs/TSelectWindSpeedDlg.h"

#include <QApplication>

bool DesignDialogsService::ShowLoadMasterMarkDlg2(const QString& SystemPath, const QStringList& MasterMarks,
                                                  const QStringList& Names, QString& ModelName, bool AskBracketEnds,
                                                  int FloorPlanKind)
{
    QStringList marks, descriptions, locations, pictures;
    if (!LumoraModelList::LoadAllLumoraModels(SystemPath, marks, descriptions, mct_Australia, locations, pictures)) {
        // the caller's lists, without places or pictures
        marks = MasterMarks;
        descriptions = Names;
    }
    QString model = ModelName;
    QString prefix;
    bool endsSupported = false;
    int row = 0;
    if (!::ShowLoadMasterMarkDlg2(QApplication::activeWindow(), SystemPath, QString(), marks, descriptions, pictures,
                                  locations, model, prefix, true, AskBracketEnds, false, FloorPlanKind == 0,
                                  endsSupported, row))
        return false;
    ModelName = model;
    return true;
}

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

bool DesignDialogsService::ShowDesignRangeOfTimberDlg(const DesignRangeOfTimberArgs& Args, TDesignData& DesignData,
                                                      TKelvracompData& KelvracompData)
{
    return ::ShowDesignRangeOfTimberDlg(QApplication::activeWindow(), Args, DesignData, KelvracompData);
}

void DesignDialogsService::InstallDesignDialogs()
{
    static DesignDialogsService service;
    DesignProgramDialogServices::install(&service);
}
