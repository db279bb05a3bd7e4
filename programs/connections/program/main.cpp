#include "programs/connections/ConnectionsMain.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowFileChooser.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Connections"));
    installMessageBoxPromptHandler();

    // one connection selector at a time: a second start shows the first
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraConnections"));
    if (!guard.tryAcquire())
        return 0;

    const QString systemPath = SuitePaths::programFolder();
    // the client details, system values, user details and about box of the suite
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);

    ConnectionsMain::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    TakeoffWindowFileChooser fileChooser(&window);
    TakeoffDialogServices::install(&fileChooser);
    jobDialogs.setOwner(&window);
    window.show();
    return application.exec();
}
