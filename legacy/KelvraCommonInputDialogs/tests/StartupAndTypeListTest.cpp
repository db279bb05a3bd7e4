// The start-up menu, the type-list editor and the new-name dialog.
#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompStartupMenuDlg.h"
#include "legacy/KelvraCommonInputDialogs/tests/CommonInputTestSupport.h"

#include "core/guitests/GuiTestApp.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;

namespace {

void clickLabel(QLabel* label)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
}

QStringList gridTexts(const QTableWidget* grid)
{
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << (grid->item(r, 0) ? grid->item(r, 0)->text() : QString("<none>"));
    return texts;
}

} // namespace

TEST(StartupMenuDlg, WithoutALastJobTheNewJobIsChosenAndTheLastJobCanNotBe)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder jobs;
    TKelvraSystemData settings(program.path());
    settings.PutLastFileDetails(jobs.path(), "Gone");
    whenModal<TStartupMenuDlg>([](TStartupMenuDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Select Option");
        EXPECT_FALSE(d->LastJobBtn->isEnabled());
        EXPECT_TRUE(d->NewJobBtn->isChecked());
        EXPECT_EQ(d->OpenLastJobLabel->text(), "Open Last Job");
        clickLabel(d->OpenLastJobLabel);
        clickLabel(d->Image3);
        EXPECT_TRUE(d->NewJobBtn->isChecked());
        d->OkBtn->click();
    });
    EXPECT_EQ(ShowStartupMenuDlg({}, settings), 1);
}

TEST(StartupMenuDlg, TheLastJobIsOfferedByNameAndEachRowGivesItsNumber)
{
    ensureGuiApp();
    TestFolder program;
    TestFolder jobs;
    jobs.write("Bay.KJX", "[ClientData]\n");
    TKelvraSystemData settings(program.path());
    settings.PutLastFileDetails(jobs.path(), "Bay");
    struct Case {
        std::function<void(TStartupMenuDlg*)> choose;
        int result;
    };
    const std::vector<Case> cases = {
        {[](TStartupMenuDlg*) {}, 2},
        {[](TStartupMenuDlg* d) { clickLabel(d->Label1); }, 1},
        {[](TStartupMenuDlg* d) { clickLabel(d->Image2); }, 3},
        {[](TStartupMenuDlg* d) { clickLabel(d->Label3); }, 4},
        {[](TStartupMenuDlg* d) {
             clickLabel(d->Label2);
             clickLabel(d->OpenLastJobLabel);
         },
         2},
    };
    for (const Case& c : cases) {
        const ModalWatchdog watchdog(10000);
        whenModal<TStartupMenuDlg>([&](TStartupMenuDlg* d) {
            EXPECT_TRUE(d->LastJobBtn->isEnabled());
            EXPECT_EQ(d->OpenLastJobLabel->text(), "Open Last Job (Bay.KJX)");
            c.choose(d);
            d->OkBtn->click();
        });
        EXPECT_EQ(ShowStartupMenuDlg({}, settings), c.result);
    }
}

TEST(StartupMenuDlg, NoChoiceIsAskedFor)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TKelvraSystemData settings(program.path());
    ScriptedPrompts prompts;
    whenModal<TStartupMenuDlg>([](TStartupMenuDlg* d) {
        d->NewJobBtn->setAutoExclusive(false);
        d->NewJobBtn->setChecked(false);
        d->OkBtn->click();
        EXPECT_TRUE(d->isVisible());
        d->OpenJobBtn->setChecked(true);
        d->OkBtn->click();
    });
    EXPECT_EQ(ShowStartupMenuDlg({}, settings), 3);
    EXPECT_EQ(prompts.texts(), QStringList{"Make a selection before continuing."});
}

TEST(ComputationTypeDlg, ShowsTheEntriesSortedAndWritesTheFilledOnes)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder data;
    data.write("KelvraFrontDataBase.dta", "[Project Type]\nB=0\nA=0\n[Client]\nJo=0\n");
    TKelvraSystemData settings(program.path());
    settings.SetdoSpellCheck(false);
    whenModal<TFormKelvraCompComputationTypeDialog>([](TFormKelvraCompComputationTypeDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Project Type Editor");
        EXPECT_EQ(gridTexts(d->StringGrid), (QStringList{"A", "B"}));
        EXPECT_TRUE(d->DeleteBtn->isEnabled());
        d->AddBtn->click();
        EXPECT_EQ(gridTexts(d->StringGrid), (QStringList{"", "A", "B"}));
        d->AddBtn->click();
        d->StringGrid->item(0, 0)->setText("   ");
        d->StringGrid->item(1, 0)->setText(" Extension ");
        EXPECT_EQ(d->entries(), (QStringList{"   ", " Extension ", "A", "B"}));
        d->StringGrid->setCurrentCell(3, 0);
        d->DeleteBtn->click();
        EXPECT_EQ(gridTexts(d->StringGrid), (QStringList{"   ", " Extension ", "A"}));
        d->OkBtn->click();
    });
    EXPECT_TRUE(ShowComputationTypeDlg({}, settings, data.path(), "Project Type"));
    EXPECT_EQ(iniAsPythonReadsIt(data.file("KelvraFrontDataBase.dta")), "[Client]\nJo=0\n[Project Type]\nExtension=0\nA=0");
}

TEST(ComputationTypeDlg, AnEmptyListShowsOneEmptyRowAndCancelWritesNothing)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder data;
    TKelvraSystemData settings(program.path());
    ScriptedPrompts prompts;
    whenModal<TFormKelvraCompComputationTypeDialog>([](TFormKelvraCompComputationTypeDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Computation Type Editor");
        EXPECT_EQ(gridTexts(d->StringGrid), QStringList{""});
        EXPECT_FALSE(d->DeleteBtn->isEnabled());
        // the single row of an empty list is no entry until Add
        d->StringGrid->item(0, 0)->setText("typed");
        EXPECT_TRUE(d->entries().isEmpty());
        d->AddBtn->click();
        d->StringGrid->item(0, 0)->setText("x=y");
        d->OkBtn->click(); // refused: "=" would break the file
        EXPECT_TRUE(d->isVisible());
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowComputationTypeDlg({}, settings, data.path(), "Comp Type"));
    EXPECT_EQ(prompts.texts(), QStringList{"The text 'x=y' holds a character that can not be stored."});
    EXPECT_FALSE(data.exists("KelvraFrontDataBase.dta"));
    whenModal<TFormKelvraCompComputationTypeDialog>([](TFormKelvraCompComputationTypeDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Computation Type Editor");
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ShowComputationTypeDlg({}, settings, data.path(), "Wall Types"));
}

TEST(AddNewNameDialog, ReturnsTheNameTrimmedOnOkAndTheInitialOneOnCancel)
{
    ensureGuiApp();
    struct Case {
        QString initial, typed;
        bool ok;
        QString result;
    };
    const std::vector<Case> cases = {
        {"", "  Bay Builders  ", true, "Bay Builders"},
        {" Old ", "New", true, "New"},
        {" Old ", "New", false, "Old"},
        {"", "   ", true, ""},
    };
    for (const Case& c : cases) {
        const ModalWatchdog watchdog(10000);
        QString name = c.initial;
        whenModal<TFormAddNewName>([&](TFormAddNewName* f) {
            EXPECT_EQ(f->EditNewName->text(), c.initial);
            f->EditNewName->setText(c.typed);
            (c.ok ? f->OkBtn : f->CancelBtn)->click();
        });
        EXPECT_EQ(ShowKelvraCompAddNewNameDlg({}, "Caption", "Prompt", name, true, false), c.ok);
        EXPECT_EQ(name, c.result);
    }
}
