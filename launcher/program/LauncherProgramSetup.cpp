#include "launcher/program/LauncherProgramSetup.h"

#include "core/text/WinAnsi.h"
#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/DesignProgramServices.h"
#include "design/program/DesignProgramSetup.h"
#include "dialogs/SuiteProgramSetup.h"
#include "engine/convert/MemberFileConverters.h"
#include "launcher/LauncherFileChooser.h"
#include "launcher/MenuPrintReportDlg.h"
#include "launcher/report/SuiteCompanionPrintouts.h"
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include "LumorafileConversionHost.h"

namespace LauncherProgramSetup {

namespace {

LauncherFileChooser& fileChooser()
{
    static LauncherFileChooser chooser;
    return chooser;
}

PrintReportLauncherServices& reports()
{
    static PrintReportLauncherServices services;
    return services;
}

} // namespace

void SetUp()
{
    static const bool done = [] {
        // the design window and dialogs it opens read member files of any
        // older version too
        MemberFileConverters::InstallMemberFileConverters();
        // a job with only the oldest design file is converted on opening
        LumorafileConversionHost::install();
        // detail lists and selections of older versions are converted on
        // reading
        BearixUpgrades::setGroupUpgrade(
            [](const QString& Folder) { return UpdateBearixDataFile(WinAnsi::fromUnicode(Folder).constData()); });
        BearixUpgrades::setSelectedUpgrade([](const QString& Folder, const QString& JobName) {
            return UpdateBearixSelectedDataFile(WinAnsi::fromUnicode(Folder).constData(),
                                                WinAnsi::fromUnicode(JobName).constData());
        });

        // the client details of a new or the current job, as the takeoff
        // has them, and the launcher's own file dialogs
        SuiteProgramSetup::SetUp();
        TakeoffDialogServices::install(&fileChooser());
        // the client details' wind and load buttons open the design dialogs
        DesignDialogsService::InstallDesignDialogs();
        // System > "Set Timber Costs" opens the design program's dialog
        DesignProgramServices::InstallDesignServices();
        // the design marks of the whole-job print are printed as the design
        // program prints them
        DesignProgramSetup::SetUp();

        // the bracing calculations in the whole-job print
        static SuiteCompanionPrintouts companions;
        CompanionPrintoutService::install(&companions);
        // the I-joist details' metafile twins in that print
        BearixResults1::UseConvertedMetafiles();
        // "Reports": the whole-job print report
        TakeoffDialogServices::install(&reports());
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    SuiteProgramSetup::SetWindow(Window);
    fileChooser().setParent(Window);
    reports().setParent(Window);
}

} // namespace LauncherProgramSetup
