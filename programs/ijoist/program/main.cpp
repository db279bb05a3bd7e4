/*
 * Starts the Qt application, lets one instance past the guard, binds the program's services, then
 * shows the main window and runs the event loop.
 */
#include "programs/ijoist/Bearixmain_.h"
#include "programs/ijoist/program/BearixProgramSetup.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora 200 Bearix Details"));
    installMessageBoxPromptHandler();

    // one details program at a time: a second start shows the first
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraSpanza"));
    if (!guard.tryAcquire())
        return 0;

    BearixProgramSetup::SetUp();

    const QString systemPath = SuitePaths::programFolder();
    // Window and data module live on main's stack, so both outlast exec() and are destroyed before
    // application, the data module first.
    Bearixmain_::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    BearixProgramSetup::SetWindow(&window);
    window.show();
    return application.exec();
}
