#include "takeoff/editor/PlanImportServices.h"

#include "converters/BqxToX/BqxToX.h"
#include "core/controls/newkelvrawerr.h"
#include "core/text/WinAnsi.h"

#include <QFile>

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

int BqxToXWallFileConverter::IMPORTBQXFILE(const QByteArray& Path)
{
    // The bytes are decoded with the file system's encoding first, then re-encoded; the local
    // array keeps the text alive during the call.
    const QByteArray path = WinAnsi::fromUnicode(QFile::decodeName(Path));
    // The leading :: picks the library function; without it the name would find this method and
    // recurse.
    return ::IMPORTBQXFILE(path.constData());
}

BqxToXWallFileConverter& BqxToXWallFileConverter::instance()
{
    static BqxToXWallFileConverter converter;
    return converter;
}

int MissingWallFileConverter::IMPORTBQXFILE(const QByteArray&)
{
    return -1;
}
