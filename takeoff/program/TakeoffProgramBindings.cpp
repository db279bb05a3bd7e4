#include "takeoff/program/TakeoffProgramBindings.h"

#include "core/print/KXPainterCanvas.h"
#include "core/text/WinAnsi.h"
#include "dialogs/SuiteProgramSetup.h"
#include "engine/convert/MemberFileConverters.h"
#include "launcher/MenuPrintReportDlg.h"
#include "launcher/report/SuiteCompanionPrintouts.h"
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"
#include "programs/ijoist/BearixTakeoffPrint.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/editor/TSelectWallDlg.h"
#include "takeoff/editor/TakeoffProgramSetup.h"

#include "LumorafileConversionHost.h"

#include <QPainter>

namespace TakeoffProgramBindings {

namespace {

PrintReportLauncherServices& reports()
{
    static PrintReportLauncherServices services;
    return services;
}

} // namespace

void SetUp()
{
    static const bool done = [] {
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

        TakeoffProgramSetup::SetUp();
        static TakeoffWindowElementDialogs elementDialogs;
        TakeoffDialogServices::install(&elementDialogs);
        SuiteProgramSetup::SetUp();

        // the bracing calculations in the whole-job print
        static SuiteCompanionPrintouts companions;
        CompanionPrintoutService::install(&companions);
        // Print > "Report": the whole-job print report over the open job
        TakeoffDialogServices::install(&reports());
        // Print > "Connection Details": the job's chosen I-joist details
        static TBearixJoistDetailsPrint joistDetails;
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
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    SuiteProgramSetup::SetWindow(Window);
    reports().setParent(Window);
}

} // namespace TakeoffProgramBindings
