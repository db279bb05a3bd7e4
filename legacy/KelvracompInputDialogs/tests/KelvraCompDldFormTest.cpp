/*
 * Drives the modal dynamic load form through its real widgets, then reads back the load data it
 * wrote. Each test builds a DldDialog and gives show() a lambda that works the controls while the
 * form is open and ends by clicking OK or Cancel. The loads and the recorded prompts are checked
 * once show() has returned. The keypad test also swaps the sibling dialogs for a scripted one, so
 * selecting a magnitude cell is answered without a second window.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDldForm.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

// The keypad as a script: what it was opened with, and its answer.
class ScriptedKeypad final : public SiblingDialogs {
public:
    // install() hands back the implementation that was active. The destructor puts it back, so the
    // script lasts only for its own scope and nested instances must end in reverse order.
    ScriptedKeypad() { m_previous = SiblingDialogServices::install(this); }
    ~ScriptedKeypad() override { SiblingDialogServices::install(m_previous); }
    bool ShowLoadMagintudeDlg(const DialogHost&, TKelvracompData&, QString& Equation, TKelvraSystemData* SystemData,
                              const QString& LoadType, bool ShowWind, LoadAxis, int Row) override
    {
        // Recorded before Equation is overwritten, so the entry shows what the cell held on
        // opening. "old|A|2|--" reads as text old, type A, row 2, no wind and a null settings
        // pointer.
        calls.append(Equation + u'|' + LoadType + u'|' + QString::number(Row) + u'|'
                     + (ShowWind ? u'W' : u'-') + (SystemData ? u'S' : u'-'));
        // An empty answer plays Cancel. Equation is emptied even then, which lets a test prove
        // that the form ignores the text when false comes back.
        Equation = answer;
        return !answer.isEmpty();
    }
    QStringList calls;
    QString answer;

private:
    SiblingDialogs* m_previous = nullptr;
};

struct DldDialog {
    ModalWatchdog watchdog{5000};
    TDynamicLoadData loads;
    TKelvracompData member;
    TSystemData system;
    ScriptedPrompts prompts;

    DldDialog()
    {
        ensureGuiApp();
        // Off by default, so that selecting a magnitude cell leaves it to plain text editing. A
        // test that wants the keypad turns this on before show().
        system.PutUseLoadMagintudecalculator(false);
        // Load cases count from 1 while grid rows count from 0, so this case appears in row 0 with
        // "2.5" in column 2.
        loads.PutBaseTyp(1, QStringLiteral("P"));
        loads.PutBaseMag(1, QStringLiteral("2.5"));
        loads.PutNumOfBaseLoadCases(1);
    }
    bool show(bool spanLoop, std::function<void(TKelvraCompDlddlg*)> answer)
    {
        // Must be registered first: the next call blocks until the form closes, so nothing after
        // it could still reach the controls.
        whenModal<TKelvraCompDlddlg>(std::move(answer));
        return ShowKelvraCompDlddlg(DialogHost{}, loads, member, system, spanLoop);
    }
};

} // namespace

TEST(TKelvraCompDlddlg, OpensOnTheLimitStateStrengthPageAndTogglesItsCells)
{
    DldDialog f;
    EXPECT_TRUE(f.show(false, [](TKelvraCompDlddlg* d) {
        EXPECT_FALSE(d->AltSpanPanel->isVisible());
        EXPECT_EQ(d->PageControl1->currentWidget(), d->LoadsPage);
        EXPECT_EQ(d->CombinationTabPage->currentWidget(), d->LimitStateStrengthPage);
        EXPECT_EQ(d->BaseCaseData->item(0, 4)->text(), QStringLiteral("N"));
        // Making the cell current is itself the toggle. N becomes Y, and OK stores that as ApplyJ2
        // of case 1.
        d->BaseCaseData->setCurrentCell(0, 4);
        EXPECT_EQ(d->BaseCaseData->item(0, 4)->text(), QStringLiteral("Y"));
        d->BaseCaseData->setCurrentCell(0, 2);   // the keypad is off: edited as text
        d->SSfactClick(0, 3);
        EXPECT_EQ(d->SSfact->item(0, 3)->text(), QStringLiteral("X"));
        d->SSfactClick(0, 0);
        // a strength line takes the 60 characters its record holds
        d->SSfact->editItem(d->SSfact->item(0, 0));
        // The line edit exists only while a cell is being edited, hence the editItem call before
        // the search.
        auto* editor = d->SSfact->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->maxLength(), 60);
        d->SSfact->item(0, 0)->setText(QStringLiteral("0.9"));
        // the Service column of the strength page cannot be chosen
        d->SysFactGridLSS->setCurrentCell(2, 1);
        // A refused choice moves the current cell back to the column allowed on that page and adds
        // one message. The working stress grid accepts column 1 silently, so exactly two messages
        // are expected, in this order.
        EXPECT_EQ(d->SysFactGridLSS->currentColumn(), 0);
        d->SysFactGridLSD->setCurrentCell(2, 0);
        EXPECT_EQ(d->SysFactGridLSD->currentColumn(), 1);
        d->SysFactGridWS->setCurrentCell(2, 1);
        EXPECT_EQ(d->SysFactGridWS->currentColumn(), 1);
        d->OKBtn->click();
    }));
    EXPECT_EQ(f.prompts.texts(), (QStringList{DldRules::ServiceColumnMessage, DldRules::StrengthColumnMessage}));
    EXPECT_TRUE(f.loads.GetApplyJ2(1));
    EXPECT_EQ(f.loads.GetSysFactEQN(1, 1), QStringLiteral("0.9"));
    EXPECT_TRUE(f.loads.GetSFcheck(1, Fshear));
    EXPECT_FALSE(f.loads.GetSFcheck(1, Fbend));
}

TEST(TKelvraCompDlddlg, TheMagnitudeCellOpensTheKeypadWhenTheSettingsAskForIt)
{
    DldDialog f;
    f.system.PutUseLoadMagintudecalculator(true);
    ScriptedKeypad keypad;
    keypad.answer = QStringLiteral("R>B7");
    EXPECT_TRUE(f.show(false, [](TKelvraCompDlddlg* d) {
        // The type goes in first, because the keypad receives the row's type together with its old
        // magnitude.
        d->BaseCaseData->item(2, 1)->setText(QStringLiteral("A"));
        d->BaseCaseData->item(2, 2)->setText(QStringLiteral("old"));
        d->BaseCaseData->setCurrentCell(2, 2);
        EXPECT_EQ(d->BaseCaseData->item(2, 2)->text(), QStringLiteral("R>B7"));
        d->OKBtn->click();
    }));
    EXPECT_EQ(keypad.calls, QStringList{QStringLiteral("old|A|2|--")});
    // Grid row 2 is stored as case 2, not 3: row 0 is case 1 and the empty row 1 takes no number.
    EXPECT_EQ(f.loads.GetBaseMag(2), QStringLiteral("R>B7"));

    // a keypad that is cancelled leaves the cell
    keypad.answer.clear();
    EXPECT_FALSE(f.show(false, [](TKelvraCompDlddlg* d) {
        d->BaseCaseData->setCurrentCell(0, 2);
        EXPECT_EQ(d->BaseCaseData->item(0, 2)->text(), QStringLiteral("2.5"));
        d->CancelBtn->click();
    }));
}

TEST(TKelvraCompDlddlg, TheSpanLoopNeedsADimensionVariable)
{
    DldDialog f;
    f.loads.PutUseLoopAsSpan(true);
    f.loads.PutSpanLoopValue(QStringLiteral("LS1"));
    f.loads.PutSpanLCCases(QStringLiteral("2 3"));
    f.loads.PutNumUpliftSpans(2);
    // no dimension variable: the stored flag is taken back, with the message
    EXPECT_TRUE(f.show(true, [](TKelvraCompDlddlg* d) {
        EXPECT_TRUE(d->AltSpanPanel->isVisible());
        EXPECT_FALSE(d->UseVariableAsSpanEdit->isChecked());
        EXPECT_FALSE(d->LoopVariableToUseEdit->isVisible());
        // Trying by hand is refused as well. One message comes from opening with the stored flag
        // and one from this click, which makes the two expected below.
        d->UseVariableAsSpanEdit->click();
        EXPECT_FALSE(d->UseVariableAsSpanEdit->isChecked());
        d->OKBtn->click();
    }));
    EXPECT_EQ(f.prompts.texts(), (QStringList{DldRules::NoDimensionVariablesMessage,
                                              DldRules::NoDimensionVariablesMessage}));
    EXPECT_FALSE(f.loads.GetUseLoopAsSpan());
    EXPECT_EQ(f.loads.GetSpanLoopValue(), QString());

    f.member.PutVariableArrayCode(2, ls1);
    f.member.PutVariableArrayCode(3, lw2);
    // The OK of the first run cleared the flag and the loop variable, so they are stored again
    // before the form is reopened.
    f.loads.PutUseLoopAsSpan(true);
    f.loads.PutSpanLoopValue(QStringLiteral("LS1"));
    f.loads.PutSpanLCCases(QStringLiteral("2 3"));
    EXPECT_TRUE(f.show(true, [](TKelvraCompDlddlg* d) {
        EXPECT_TRUE(d->UseVariableAsSpanEdit->isChecked());
        EXPECT_TRUE(d->LoopVariableToUseEdit->isVisible());
        EXPECT_EQ(d->LoopVariableToUseEdit->count(), 2);
        EXPECT_EQ(d->LoopVariableToUseEdit->currentText(), QStringLiteral("LS1"));
        EXPECT_EQ(d->ApplyToLoadCombinationsEdit->text(), QStringLiteral("2 3"));
        // The list holds just the two dimension variables of the member, LS1 at index 0 and LW2 at
        // index 1.
        d->LoopVariableToUseEdit->setCurrentIndex(1);
        d->ApplyToLoadCombinationsEdit->setText(QStringLiteral("1"));
        d->OKBtn->click();
    }));
    EXPECT_TRUE(f.loads.GetUseLoopAsSpan());
    EXPECT_EQ(f.loads.GetSpanLoopValue(), QStringLiteral("LW2"));
    EXPECT_EQ(f.loads.GetSpanLCCases(), QStringLiteral("1"));
    // Set once at the top and never edited, so it has to survive both runs, including the one that
    // dropped the span loop.
    EXPECT_EQ(f.loads.GetNumUpliftSpans(), 2);
}
