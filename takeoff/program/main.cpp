#include "core/controls/MessageBoxPromptHandler.h"
#include "core/controls/newkelvrawerr.h"
#include "engine/convert/MemberFileConverters.h"
#include "launcher/MenuPrintReportDlg.h"
#include "launcher/report/SuiteCompanionPrintouts.h"
#include "programs/ijoist/BearixResults1.h"
#include "programs/ijoist/BearixTakeoffPrint.h"
#include "takeoff/a3/A3Drawing.h"
#include "core/print/KXPainterCanvas.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TSelectWallDlg.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "dialogs/TakeoffWindowFileChooser.h"

#include "programs/ijoist/BearixDataClass.h"
#include "core/text/WinAnsi.h"
#include "LumorafileConversionHost.h"

#include <QApplication>
#include <QPainter>

int main(int argc, char* argv[])
{
    // floating-point exceptions stay masked (the platform's default), so a
    // division by zero in a calculation gives an infinity, never a trap
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Takeoff"));
    installMessageBoxPromptHandler();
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

    // one takeoff at a time per user: a second copy would fight over the
    // settings and the job files
    TakeoffProgramGuard guard;
    if (!guard.tryAcquire()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Lumora Takeoff is already running."));
        return 1;
    }

    TakeoffProgramSetup::SetUp();
    TakeoffWindowElementDialogs elementDialogs;
    TakeoffDialogServices::install(&elementDialogs);

    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);

    TakeoffWindowFileChooser fileChooser;
    TakeoffDialogServices::install(&fileChooser);

    // the bracing calculations in the whole-job print
    SuiteCompanionPrintouts companions;
    CompanionPrintoutService::install(&companions);

    // Print > "Report": the whole-job print report over the open job
    PrintReportLauncherServices reports;
    TakeoffDialogServices::install(&reports);

    // Print > "Connection Details": the job's chosen I-joist details
    TBearixJoistDetailsPrint joistDetails;
    TakeoffDialogServices::install(&joistDetails);
    // their metafile twins drawn as the A3 sheets draw them
    BearixResults1::setMetafileRenderer([](const QString& Path, const QSize& Size) {
        const A3Metafile picture = LoadA3Metafile(Path, 96);
        if (picture.Svg.isEmpty() || Size.isEmpty())
            return QImage();
        QImage image(Size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        DrawA3Svg(canvas, QRect(QPoint(0, 0), Size), picture.Svg);
        return image;
    });

    TMainform window;
    fileChooser.setParent(&window);
    reports.setParent(&window);
    jobDialogs.setOwner(&window);
    window.showMaximized();
    return application.exec();
}
