/*
 * Edits a joist area through its properties dialog, designs a range of timbers from there and
 * checks that the size picked ends up in the job. Three modal dialogs nest: the properties dialog
 * opens the model choice and then the range dialog. Each one blocks its caller, so the code that
 * drives it is registered before the step that opens it. The text of the picked size is kept
 * outside the dialogs, parsed afterwards and compared with the area field by field.
 */
#include "takeoff/editor/TMainform.h"
#include "design/dialogs/DesignDialogsService.h"

#include "design/dialogs/TDesignRangeOfTimberDlg.h"
#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "testsupport/ModalScript.h"
#include "takeoff/dialogs/TJoistPropertiesDlg.h"
#include "takeoff/editor/TakeoffPlanEditorHost.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>


TEST(TakeoffDesignRangeOfTimber, TheJoistDialogsDesignRangeOpensTheRangeDialogAndTheAdoptedSizeReachesTheArea)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    // a box of walls with a joist area over a floor beam: two spans
    program.job(1, "BV", 0, true);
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

    const ModalWatchdog watchdog(10000);
    bool ranged = false;
    QString adopted;
    QString timberShown;
    // Nothing in this body runs yet: it is held until editProperties below opens the dialog. The
    // references it captures therefore have to outlive that call.
    whenModal<TJoistPropertiesDlg>([&](TJoistPropertiesDlg* d) {
        EXPECT_EQ(d->MarkEdit->text(), "J1");
        whenModal<TLoadMasterMarkDlg2>([](TLoadMasterMarkDlg2* s) { s->OkBtn->click(); });
        d->MemberTypeBtn->click();
        d->MarkEdit->setText(QStringLiteral("FJ1A"));
        whenModal<TDesignRangeOfTimberDlg>([&](TDesignRangeOfTimberDlg* r) {
            ranged = true;
            EXPECT_EQ(r->windowTitle(), "Design A Range Of Timbers");
            // the joists span the box's 9000 mm under the floor loads of
            // their model: no pine joist carries that, hardwood does
            const auto hardwood =
                r->TimbersToDesign->findItems(QStringLiteral("Seasoned Hardwood"), Qt::MatchExactly);
            ASSERT_EQ(hardwood.size(), 1);
            hardwood.first()->setCheckState(Qt::Checked);
            r->MaxNumberOfChange[0]->click();
            r->MaxNumberOfChange[0]->click();
            EXPECT_EQ(r->MaxNumberOfEdit->text(), "2");
            r->CalculateBtn->click();
            ASSERT_GT(r->SelectedTimberSize->count(), 0) << prompts.texts().join("|").toStdString();
            // the deepest of the sizes found that the area does not have yet
            // (240x45 MGP10)
            r->SortRadio[0]->click();
            // Walks up from the end of the sorted list past rows with the size the area already
            // has, since adopting that one would change nothing to check. With three rows and the
            // present size in row 2, last goes from 2 to 1. The space after MGP10 in the prefix
            // makes the whole grade match.
            int last = r->SelectedTimberSize->count() - 1;
            while (last > 0 && r->SelectedTimberSize->item(last)->text().startsWith("1/240x45 MGP10 "))
                --last;
            // The walk stops at row 0 without moving past it, so a list holding just the present
            // size is caught here.
            ASSERT_FALSE(r->SelectedTimberSize->item(last)->text().startsWith("1/240x45 MGP10 "));
            r->SelectedTimberSize->item(last)->setCheckState(Qt::Checked);
            // Setting the check state in code emits no itemClicked signal, so the dialog's click
            // step is called directly with the row.
            r->SelectedTimberSizeClick(last);
            adopted = r->SelectedTimberSize->item(last)->text();
            r->OkBtn->click();
        });
        d->DesignRangeBtn->click();
        // The click above returns only when the range dialog has closed, so the box is read after
        // the adoption and before OK closes this dialog too.
        timberShown = d->VanrSelectTimber->currentText();
        d->OkBtn->click();
        // A dialog still visible after OK has refused its input, and the prompts printed with the
        // failure help to tell why.
        EXPECT_FALSE(d->isVisible()) << prompts.texts().join("|").toStdString();
    });
    const TJoistAreaList* areas = job.GetJoistData().GetJoistAreaList(1);
    ASSERT_EQ(areas->size(), 1u);
    TakeoffPlanEditorDialogs dialogs(*window);
    // Blocks until the properties dialog closes. The body registered above runs inside this call,
    // so its flags and texts are set once it returns.
    EXPECT_TRUE(dialogs.editProperties(PlanElementKind::JoistArea, {areas->front().SearchMark}));

    // Without this, a range dialog that never opened would leave the adopted text empty and give
    // the parser nothing to work on.
    ASSERT_TRUE(ranged) << prompts.texts().join("|").toStdString();
    const DesignRangeOfTimberRules::AdoptedSize size = DesignRangeOfTimberRules::ParseAdoption(adopted);
    ASSERT_TRUE(size.Solid) << adopted.toStdString();
    EXPECT_EQ(timberShown, size.Timber);
    // Fetched again so that the checks don't rest on the pointer taken before the edit.
    areas = job.GetJoistData().GetJoistAreaList(1);
    ASSERT_EQ(areas->size(), 1u);
    const auto& area = areas->front();
    EXPECT_EQ(area.Mark, "FJ1A");
    EXPECT_EQ(area.Material, size.Timber);
    EXPECT_EQ(area.Grade, size.Grade);
    // The area holds depth and width as text while the parsed size holds numbers, so the numbers
    // are converted for the comparison.
    EXPECT_EQ(area.Depth, QString::number(size.Depth));
    EXPECT_EQ(area.Width, QString::number(size.Width));
    EXPECT_EQ(area.NumberOf, size.NumberOf);
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.startsWith("Design Range of Timber")) << text.toStdString();
}
