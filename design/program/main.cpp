#include "core/controls/MessageBoxPromptHandler.h"
#include "core/controls/newkelvrawerr.h"
#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/DesignProgramServices.h"
#include "design/outputs/DesignOutPut1.h"
#include "design/program/DesignProgramSetup.h"
#include "design/window/DesignCrossSectionDrawing.h"
#include "design/window/DesignMain.h"
#include "dialogs/TFormLumoraFloorDynamicInfo.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowFileChooser.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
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

    // the job, client and system dialogs, and the design program's own
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);
    DesignDialogsService::InstallDesignDialogs();
    DesignProgramServices::InstallDesignServices();
    // the outputs the takeoff's member dialogs use here too: the member
    // pages, the results view and the design mark printouts
    DesignProgramSetup::SetUp();
    // the window's timber picture is the printouts' cross-section
    DesignCrossSectionDrawing::install([](QPainter& Painter, const QRect& Area, const TDesignData& Mark) {
        DesignOutPut1::DrawDesignCrossSection(Painter, Area, Mark);
        return true;
    });

    DesignMain::TMainForm window;
    TakeoffWindowFileChooser fileChooser;
    TakeoffDialogServices::install(&fileChooser);
    fileChooser.setParent(&window);
    jobDialogs.setOwner(&window);
    WindowSettingsDialogs settingsDialogs(&window);
    TakeoffSettingsDialogServices::install(&settingsDialogs);
    window.show();
    return application.exec();
}
