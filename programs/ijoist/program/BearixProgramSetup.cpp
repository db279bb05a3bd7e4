#include "programs/ijoist/program/BearixProgramSetup.h"

#include "core/text/WinAnsi.h"
#include "design/dialogs/DesignDialogsService.h"
#include "dialogs/SuiteProgramSetup.h"
#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include "LumorafileConversionHost.h"

namespace BearixProgramSetup {

void SetUp()
{
    static const bool done = [] {
        // detail lists and selections of older versions are converted on
        // reading
        LumorafileConversionHost::installMessages();
        BearixUpgrades::setGroupUpgrade(
            [](const QString& Folder) { return UpdateBearixDataFile(WinAnsi::fromUnicode(Folder).constData()); });
        BearixUpgrades::setSelectedUpgrade([](const QString& Folder, const QString& JobName) {
            return UpdateBearixSelectedDataFile(WinAnsi::fromUnicode(Folder).constData(),
                                                WinAnsi::fromUnicode(JobName).constData());
        });
        // the details' metafile twins drawn as the page title blocks draw
        // the logo
        BearixResults1::UseConvertedMetafiles();
        SuiteProgramSetup::SetUp();
        DesignDialogsService::InstallDesignDialogs();
        return true;
    }();
    (void)done;
}

void SetWindow(QWidget* Window)
{
    SuiteProgramSetup::SetWindow(Window);
}

} // namespace BearixProgramSetup
