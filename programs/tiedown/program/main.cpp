#include "programs/tiedown/TiedownMain.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "design/dialogs/DesignDialogsService.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowFileChooser.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Tie-Down"));
    installMessageBoxPromptHandler();

    // one tie-down program at a time
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraTieDown"));
    if (!guard.tryAcquire())
        return 0;

    const QString systemPath = SuitePaths::programFolder();
    // the client details dialog of the suite and the load magnitude list of the
    // design program
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);
    DesignDialogsService::InstallDesignDialogs();

    TiedownMain::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    // the desktop's file dialogs over the window, as every program has them
    TakeoffWindowFileChooser fileChooser(&window);
    TakeoffDialogServices::install(&fileChooser);
    jobDialogs.setOwner(&window);
    window.show();
    return application.exec();
}
