#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "dialogs/SuiteProgramLink.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "launcher/MenuMain.h"
#include "launcher/MenuMainRules.h"
#include "launcher/program/LauncherProgramSetup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    installMessageBoxPromptHandler();

    // One launcher at a time. A program started from the launcher starts a
    // new one when it closes, maybe while the old one still waits out its
    // ticks: on a return the new one waits for the old one to end.
    const QString systemPath = SuitePaths::programFolder();
    TakeoffProgramGuard guard(QString(), QStringLiteral("Lumora"));
    const int wait = SuiteProgramLink::LinkFileExists(systemPath)
        ? MenuMain::LongestStartTicks * 1000 + MenuMain::CloseMarginMs
        : 0;
    if (!guard.tryAcquire(wait))
        return 0;

    LauncherProgramSetup::SetUp();

    MenuMain::TMainForm window(systemPath);
    LauncherProgramSetup::SetWindow(&window);
    window.show();
    return application.exec();
}
