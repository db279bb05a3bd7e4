/*
 * Opens the diagrams dialog through its exported function, using plain object pointers and C
 * strings as a caller outside the library would. A handler registered beforehand inspects the
 * dialog while the call blocks, then closes it. The same call is repeated with a null object to
 * see that it is turned down.
 */
#include "KelvraCompOutPutDialogs_diagrams.h"

#include "DiagramFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

TEST(StressDiagramsExport, TheDialogRunsThroughTheSharedLibrary)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    DiagramsMember m;
    const std::string program = m.jobFolder.toStdString();
    const std::string data = shippedData().toStdString();
    bool seen = false;
    // Must be registered before the call below, which does not return until the dialog closes.
    whenModal<QDialog>([&](QDialog* d) {
        seen = true;
        EXPECT_EQ(d->objectName(), QStringLiteral("ViewStressDiagramsdlg"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Load and Stress Diagrams"));
        auto* menu = d->findChild<QMenu*>(QStringLiteral("PrintPopupMenu1"));
        ASSERT_NE(menu, nullptr);
        QStringList shown;
        for (QAction* a : menu->actions())
            if (a->isVisible())
                shown << a->objectName() + u'=' + a->text();
        // Compares the visible items alone, so an extra one shown for an unused combination fails
        // here too.
        EXPECT_EQ(shown, (QStringList{"DL1=Dead", "DLLL1=Dead+Live", "DLWL1=Dead+Wind"}));
        d->findChild<QPushButton*>(QStringLiteral("ExitButton"))->click();
    });
    // the dialog has no OK button
    EXPECT_FALSE(ShowViewStressDiagramsdlg(nullptr, nullptr, &m.comp, &m.steel, &m.timber, &m.design, &m.settings,
                                           program.c_str(), data.c_str(), &m.client, false));
    // Without this the test would pass even if no dialog had appeared, as the expectations above
    // sit inside the handler.
    EXPECT_TRUE(seen);
    // the member's own results are the caller's: the dialog worked on a
    // container of its own
    EXPECT_EQ(m.calc.GetXPNstartLoc_(1), nullptr);

    // a missing object: nothing shown
    EXPECT_FALSE(ShowViewStressDiagramsdlg(nullptr, nullptr, &m.comp, &m.steel, &m.timber, &m.design, nullptr,
                                           program.c_str(), data.c_str(), &m.client, false));
    EXPECT_FALSE(ShowViewStressDiagramsdlg(nullptr, nullptr, nullptr, &m.steel, &m.timber, &m.design, &m.settings,
                                           program.c_str(), data.c_str(), &m.client, false));
}
