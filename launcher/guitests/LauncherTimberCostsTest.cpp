/*
 * Triggers the launcher's timber cost action with the design services installed and answers the
 * window it opens.
 */
#include "launcher/guitests/LauncherFolder.h"

#include "design/dialogs/DesignProgramServices.h"
#include "design/dialogs/DesignSetTimberCostsDlg.h"
#include "testsupport/ModalScript.h"
#include "launcher/MenuMain.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(LumoraLauncher, SetTimberCostsOpensTheDesignProgramsWindow)
{
    LauncherFolder program;
    program.job();
    program.link(1);
    // The folder's files are all written before the main window is built over it.
    program.folder.write(QStringLiteral("Installation.ini"), "[Installation]\nVanrUserID=3\nUseInVantreesOffice=1\n");
    // the launcher's program sets its design service up so
    DesignProgramServices::InstallDesignServices();
    ScriptedPrompts prompts;
    MenuMain::TMainForm window(program.folder.path());
    window.show();
    window.FormPaint();
    ASSERT_TRUE(window.SetTimberCostsAction()->isVisible());
    bool opened = false;
    // Set up before the trigger, which does not return while the modal window is open; the click
    // on OK ends it.
    whenModal<TSetTimberCostsDlg>([&](TSetTimberCostsDlg* d) {
        opened = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Set Timber Costs"));
        EXPECT_EQ(d->CostProfileList->currentText(), QStringLiteral("Default"));
        d->OKBtn->click();
    });
    window.SetTimberCostsAction()->trigger();
    // Without this, the checks inside the callback could be skipped unnoticed.
    EXPECT_TRUE(opened);
    for (const QString& t : prompts.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("not available"))) << t.toStdString();
    // The installed services outlive the window, so they are removed for later tests. The cast
    // selects the overload, as install also takes a file chooser pointer.
    TakeoffDialogServices::install(static_cast<TakeoffDesignServices*>(nullptr));
}
