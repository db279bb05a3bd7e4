#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/DesignProgramServices.h"
#include "dialogs/SuiteProgramLink.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "engine/convert/MemberFileConverters.h"
#include "launcher/LauncherFileChooser.h"
#include "launcher/MenuMain.h"
#include "launcher/MenuMainRules.h"
#include "launcher/MenuPrintReportDlg.h"
#include "launcher/report/SuiteCompanionPrintouts.h"
#include "programs/ijoist/BearixResults1.h"

#include "programs/ijoist/BearixDataClass.h"
#include "core/text/WinAnsi.h"
#include "LumorafileConversionHost.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    installMessageBoxPromptHandler();
    // the design window and dialogs it opens read member files of any
    // older version too
    MemberFileConverters::InstallMemberFileConverters();
    // a job with only the oldest design file is converted on opening
    LumorafileConversionHost::install();
    // detail lists and selections of older versions are converted on reading
    BearixUpgrades::setGroupUpgrade(
        [](const QString& Folder) { return UpdateBearixDataFile(WinAnsi::fromUnicode(Folder).constData()); });
    BearixUpgrades::setSelectedUpgrade([](const QString& Folder, const QString& JobName) {
        return UpdateBearixSelectedDataFile(WinAnsi::fromUnicode(Folder).constData(),
                                            WinAnsi::fromUnicode(JobName).constData());
    });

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

    LauncherFileChooser fileChooser;
    TakeoffDialogServices::install(&fileChooser);
    // the client details of a new or the current job, as the takeoff has them
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);
    // the client details' wind and load buttons open the design dialogs
    DesignDialogsService::InstallDesignDialogs();
    // System > "Set Timber Costs" opens the design program's window
    DesignProgramServices::InstallDesignServices();

    // the bracing calculations in the whole-job print
    SuiteCompanionPrintouts companions;
    CompanionPrintoutService::install(&companions);
    // the I-joist details' metafile twins in that print
    BearixResults1::UseConvertedMetafiles();

    // "Reports": the whole-job print report
    PrintReportLauncherServices reports;
    TakeoffDialogServices::install(&reports);

    MenuMain::TMainForm window(systemPath);
    reports.setParent(&window);
    fileChooser.setParent(&window);
    jobDialogs.setOwner(&window);
    window.show();
    return application.exec();
}
