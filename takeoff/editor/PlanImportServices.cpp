#include "takeoff/editor/PlanImportServices.h"

#include "core/controls/newkelvrawerr.h"

const QString PlanImportServices::DialogsMissingMessage =
    QStringLiteral("The import dialogs are not available in this program. Nothing has been imported.");

QString MissingPlanImportDialogs::chooseImportFile(const QString&, const QString&, const QString&)
{
    newkelvrawerr::KELVRAShowMessage(PlanImportServices::DialogsMissingMessage);
    return {};
}

bool MissingPlanImportDialogs::ShowDefineBraktonExtWallDlg(const QString&, const QString&, const QString&,
                                                           QStringList&, QStringList*, QStringList&, bool)
{
    newkelvrawerr::KELVRAShowMessage(PlanImportServices::DialogsMissingMessage);
    return false;
}

int MissingWallFileConverter::IMPORTBQXFILE(const QByteArray&)
{
    return -1;
}
