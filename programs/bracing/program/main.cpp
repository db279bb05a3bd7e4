/*
 * Starts the bracing program: takes the single-instance guard, binds the dialogs, builds the main
 * window and runs the event loop until it ends.
 */
#include "programs/bracing/BracingMain.h"
#include "programs/bracing/program/BracingProgramSetup.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Bracing"));
    installMessageBoxPromptHandler();

    // one bracing program at a time
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraBracing"));
    // A second instance leaves here with exit code 0, before the dialogs are bound or a window is
    // built.
    if (!guard.tryAcquire())
        return 0;

    const QString systemPath = SuitePaths::programFolder();
    BracingProgramSetup::SetUp();

    BracingMain::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    BracingProgramSetup::SetWindow(&window);
    window.show();
    return application.exec();
}
