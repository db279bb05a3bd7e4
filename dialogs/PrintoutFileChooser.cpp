/*
 * Builds a suggested PDF name and hands it to the installed file chooser; the overload taking
 * settings supplies the last job's folder and name to the other one.
 */
#include "dialogs/PrintoutFileChooser.h"

#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/settings/LumoraSystemDataClass.h"

QString ChoosePrintoutFile(const TLumoraSystemData& Settings, const QString& Title)
{
    return ChoosePrintoutFile(SuitePaths::fromStored(Settings.GetLastFilePath()), Settings.GetLastFileName(), Title);
}

QString ChoosePrintoutFile(const QString& Folder, const QString& JobName, const QString& Title)
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return QString();
    const QString& folder = Folder;
    QString name = JobName.trimmed();
    // Job "J12" with title "Quote" gives "J12 Quote.pdf"; a blank part leaves no stray space, and
    // two blank parts give "Printout.pdf".
    if (!Title.trimmed().isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + Title.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Printout");
    return chooser->SaveDrawingFile(folder, SuitePaths::resolve(folder, name + QStringLiteral(".pdf")),
                                    QStringLiteral("*.pdf"));
}
