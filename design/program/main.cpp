#include "core/controls/MessageBoxPromptHandler.h"
#include "core/controls/newkelvrawerr.h"
#include "design/program/DesignProgramBindings.h"
#include "design/window/DesignMain.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "engine/convert/MemberFileConverters.h"

#include "LumorafileConversionHost.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Design"));
    installMessageBoxPromptHandler();
    MemberFileConverters::InstallMemberFileConverters();
    // a job with only the oldest design file is converted on opening
    LumorafileConversionHost::install();

    // one design program at a time per user: a second copy would fight over
    // the settings and the job files
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraDesign"));
    if (!guard.tryAcquire()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Lumora Design is already running."));
        return 1;
    }

    DesignProgramBindings::SetUp();
    DesignMain::TMainForm window;
    DesignProgramBindings::SetWindow(&window);
    window.show();
    return application.exec();
}
