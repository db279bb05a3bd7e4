/*
 * Starts the connection selector: takes the single-instance guard, binds the services and runs the
 * main window until the event loop ends.
 */
#include "programs/connections/ConnectionsMain.h"
#include "programs/connections/program/ConnectionsProgramSetup.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Connections"));
    installMessageBoxPromptHandler();

    // one connection selector at a time: a second start shows the first
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraConnections"));
    // A second start leaves with code 0 before services are bound or a window is built.
    if (!guard.tryAcquire())
        return 0;

    const QString systemPath = SuitePaths::programFolder();
    ConnectionsProgramSetup::SetUp();

    ConnectionsMain::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    // The dialogs' parent can be given only now, after the window is built, and before it is
    // shown.
    ConnectionsProgramSetup::SetWindow(&window);
    window.show();
    return application.exec();
}
