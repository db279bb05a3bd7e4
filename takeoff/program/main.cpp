#include "core/controls/MessageBoxPromptHandler.h"
#include "core/controls/newkelvrawerr.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/program/TakeoffProgramBindings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // floating-point exceptions stay masked (the platform's default), so a
    // division by zero in a calculation gives an infinity, never a trap
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Takeoff"));
    installMessageBoxPromptHandler();

    // one takeoff at a time per user: a second copy would fight over the
    // settings and the job files
    TakeoffProgramGuard guard;
    if (!guard.tryAcquire()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Lumora Takeoff is already running."));
        return 1;
    }

    TakeoffProgramBindings::SetUp();
    TMainform window;
    TakeoffProgramBindings::SetWindow(&window);
    window.showMaximized();
    return application.exec();
}
