/*
 * Draws a joist area on the plan with mouse clicks and checks that the model picked in the dialog
 * reaches the new area. The dialog's script is registered first, because the properties dialog
 * opens only when the drawing is finished. The clicks on the walls, the right click and the Finish
 * item must follow in that order. The flags set inside the scripts prove that both dialogs really
 * opened.
 */
#include "takeoff/editor/TMainform.h"
#include "design/dialogs/DesignDialogsService.h"

#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "testsupport/ModalScript.h"
#include "takeoff/dialogs/TJoistPropertiesDlg.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

TEST(TakeoffMemberType, TheJoistDialogsMemberTypeOpensSelectModelAndTheModelReachesTheArea)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    program.copyShippedData();
    TakeoffProgramSetup::SetUp();
    // the set-up installs the design dialogs once per run; a test before
    // this one in the same run may have put the missing ones back
    DesignDialogsService::InstallDesignDialogs();
    ScriptedPrompts prompts;
    auto window = std::make_unique<TMainform>();
    window->resize(900, 700);
    window->show();
    window->FormPaint();
    TTakeoffData& job = window->session().TakeoffData;

    const ModalWatchdog watchdog(5000);
    bool picked = false;
    bool shown = false;
    whenModal<TJoistPropertiesDlg>([&](TJoistPropertiesDlg* d) {
        shown = true;
        // Registered before the member type button is clicked, as that click does not return until
        // the model dialog has closed.
        whenModal<TLoadMasterMarkDlg2>([&picked](TLoadMasterMarkDlg2* s) {
            picked = true;
            EXPECT_EQ(s->windowTitle(), "Select Model");
            EXPECT_EQ(s->SelectedLabel->text(), "Floor joist");
            s->OkBtn->click();
        });
        d->SpacingEdit->setText(QStringLiteral("450"));
        d->MemberTypeBtn->click();
        // Typed after the model is picked, so FJ1A is the last mark entered before OK and the one
        // the area must carry.
        d->MarkEdit->setText(QStringLiteral("FJ1A"));
        d->OkBtn->click();
        EXPECT_FALSE(d->isVisible()) << prompts.texts().join("|").toStdString();
    });
    // Draw > Floor Joist Boundaries round the walls, then Finish
    QAction* boundaries = nullptr;
    for (QAction* a : window->drawMenu()->actions())
        if (a->text() == QStringLiteral("Floor Joist Boundaries"))
            boundaries = a;
    ASSERT_NE(boundaries, nullptr);
    boundaries->trigger();
    for (const TWallData& w : job.GetTakeoffWallData().GetStartExternalWall(1)) {
        // Filled by the next call with the ends of the wall's line on the screen. The click goes
        // to their midpoint, clear of the corners where two walls meet: ends at (100, 50) and
        // (300, 50) give (200, 50).
        QPoint s, e;
        job.GetLineMarkExternalScreen(w.SearchMark, 1, s, e);
        QTest::mouseClick(window->planWidget(), Qt::LeftButton, {}, (s + e) / 2);
    }
    // The right click ends the picking of walls and brings up the editor's menu, which is where
    // Finish is looked for.
    QTest::mouseClick(window->planWidget(), Qt::RightButton, {}, QPoint(300, 300));
    ASSERT_NE(window->editorMenu(), nullptr);
    QAction* finish = nullptr;
    for (QAction* a : window->editorMenu()->actions())
        if (a->text() == QStringLiteral("Finish"))
            finish = a;
    ASSERT_NE(finish, nullptr);
    // Opens the properties dialog and returns after the script above has closed it, so the area
    // can be checked straight away.
    finish->trigger();

    // Checked before the area itself, so a failure shows whether the dialog was missing or its
    // values were lost.
    EXPECT_TRUE(shown) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(picked);
    const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(1);
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_EQ(areas->front().ModelMark, "Floor joist");
    EXPECT_EQ(areas->front().Mark, "FJ1A");
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();
}
