#include "programs/ijoist/Bearixmain_.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowFileChooser.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "dialogs/VeskCommonDataModule.h"
#include "programs/ijoist/BearixResults1.h"

#include "core/text/WinAnsi.h"
#include "programs/ijoist/BearixDataClass.h"
#include "LumorafileConversionHost.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora 200 Bearix Details"));
    installMessageBoxPromptHandler();
    // detail lists and selections of older versions are converted on reading
    LumorafileConversionHost::installMessages();
    BearixUpgrades::setGroupUpgrade(
        [](const QString& Folder) { return UpdateBearixDataFile(WinAnsi::fromUnicode(Folder).constData()); });
    BearixUpgrades::setSelectedUpgrade([](const QString& Folder, const QString& JobName) {
        return UpdateBearixSelectedDataFile(WinAnsi::fromUnicode(Folder).constData(),
                                            WinAnsi::fromUnicode(JobName).constData());
    });

    // one details program at a time: a second start shows the first
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraSpanza"));
    if (!guard.tryAcquire())
        return 0;

    // the details' metafile twins drawn as the page title blocks draw the logo
    BearixResults1::UseConvertedMetafiles();

    const QString systemPath = SuitePaths::programFolder();
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);

    Bearixmain_::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    TakeoffWindowFileChooser fileChooser(&window);
    TakeoffDialogServices::install(&fileChooser);
    jobDialogs.setOwner(&window);
    window.show();
    return application.exec();
}
