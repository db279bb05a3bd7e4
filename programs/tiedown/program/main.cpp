/*
 * Starts the Qt application, lets one instance through, then binds the dialogs, builds the main
 * window and runs the event loop.
 */
#include "programs/tiedown/TiedownMain.h"
#include "programs/tiedown/program/TieDownProgramSetup.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Tie-Down"));
    installMessageBoxPromptHandler();

    // one tie-down program at a time
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraTieDown"));
    // A refused instance ends with exit code 0, before dialogs are bound or a window exists.
    if (!guard.tryAcquire())
        return 0;

    const QString systemPath = SuitePaths::programFolder();
    TieDownProgramSetup::SetUp();

    TiedownMain::TMainForm window(systemPath);
    // Built after the window, so destroyed before it when main returns.
    TVeskCommonDataModuleUnit dataModule(systemPath);
    TieDownProgramSetup::SetWindow(&window);
    window.show();
    return application.exec();
}
