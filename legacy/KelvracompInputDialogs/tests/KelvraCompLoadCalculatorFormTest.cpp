/*
 * Works the load magnitude keypad by clicks and by typed keys, and checks the formula it hands
 * back. The Keypad fixture supplies a member, settings in a test folder and scripted prompts, and
 * its show() runs the form with a lambda as the user. The member's pressures and spacing, the load
 * type and the wind flag decide which keys can be seen or used, so a test sets them before show().
 */
#include "legacy/KelvracompInputDialogs/KelvraCompLoadCalculatorForm.h"

#include "core/guitests/GuiTestApp.h"
#include "dialogs/TReactionDlg.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

struct Keypad {
    ModalWatchdog watchdog{5000};
    TestFolder folder;
    TKelvracompData member;
    std::unique_ptr<TKelvraSystemData> settings;
    ScriptedPrompts prompts;

    Keypad()
    {
        ensureGuiApp();
        settings = std::make_unique<TKelvraSystemData>(folder.path());
        // With spacing and pressures at zero, the keys that depend on them start out disabled. A
        // test raises only the values whose keys it wants enabled.
        member.PutSpacing(0);
        member.PutWSS(0);
        member.PutWSU(0);
        member.PutWSP(0);
    }
    // The formula goes in and out: OK writes the edited text back, while Cancel returns false and
    // leaves the caller's string alone.
    bool show(QString& formula, const char* type, bool wind, std::function<void(TLoadMagintudeDlg*)> answer)
    {
        whenModal<TLoadMagintudeDlg>(std::move(answer));
        return ShowLoadMagintudeDlg(DialogHost{}, member, formula, settings.get(), QString::fromLatin1(type), wind, 7,
                                    1);
    }
};

} // namespace

TEST(TLoadMagintudeDlg, TheKeysFollowTheMemberAndTheWindFlag)
{
    Keypad f;
    QString formula = QStringLiteral("3*spn");
    EXPECT_TRUE(f.show(formula, "U", true, [](TLoadMagintudeDlg* d) {
        EXPECT_EQ(d->Equation->text(), QStringLiteral("3*SPN"));
        EXPECT_EQ(d->Equation->maxLength(), 80);
        EXPECT_TRUE(d->Key(QStringLiteral("WIND"))->isVisible());
        EXPECT_FALSE(d->Key(QStringLiteral("WPU"))->isVisible());
        EXPECT_TRUE(d->OtherMarksGroup->isVisible());
        // Visibility follows the wind flag, enabling follows the member: the key is shown here but
        // stays dead while the pressures are zero.
        EXPECT_FALSE(d->Key(QStringLiteral("WIND"))->isEnabled());   // no wind pressure
        EXPECT_FALSE(d->Key(QStringLiteral("REACTION"))->isEnabled());
        EXPECT_FALSE(d->Key(QStringLiteral("SPC"))->isEnabled());
        // The cursor starts behind the five characters of "3*SPN", so clicked keys append and the
        // result is "3*SPN+SPN".
        EXPECT_EQ(d->Equation->cursorPosition(), 5);
        d->Key(QStringLiteral("+"))->click();
        d->Key(QStringLiteral("SPN"))->click();
        d->OKBtn->click();
    }));
    EXPECT_EQ(formula, QStringLiteral("3*SPN+SPN"));

    f.member.PutWSU(0.9);
    f.member.PutSpacing(600);
    EXPECT_FALSE(f.show(formula, "P", false, [](TLoadMagintudeDlg* d) {
        EXPECT_FALSE(d->Key(QStringLiteral("WIND"))->isVisible());
        EXPECT_TRUE(d->Key(QStringLiteral("WPU"))->isVisible());
        EXPECT_TRUE(d->Key(QStringLiteral("WPU"))->isEnabled());
        EXPECT_FALSE(d->OtherMarksGroup->isVisible());
        EXPECT_TRUE(d->Key(QStringLiteral("REACTION"))->isEnabled());
        EXPECT_TRUE(d->Key(QStringLiteral("SPC"))->isEnabled());
        // Clear empties the edit only. The cancel that follows must leave the formula from the
        // first run.
        d->ClearBtn->click();
        EXPECT_TRUE(d->Equation->text().isEmpty());
        d->CancelBtn->click();
    }));
    EXPECT_EQ(formula, QStringLiteral("3*SPN+SPN"));
}

TEST(TLoadMagintudeDlg, ATypedReactionOpensThePickerAndACancelTakesItBack)
{
    Keypad f;
    QString formula;
    bool pickerSeen = false;
    EXPECT_FALSE(f.show(formula, "P", true, [&pickerSeen](TLoadMagintudeDlg* d) {
        d->Equation->setFocus();
        QTest::keyClicks(d->Equation, QStringLiteral("2+r"));
        // Queued before ">" is typed, because that key opens the picker and keyClicks does not
        // return until it closes. The timer fires inside the picker's own event loop.
        QTimer::singleShot(0, [&pickerSeen] {
            auto* picker = qobject_cast<TReactionDlg*>(QApplication::activeModalWidget());
            pickerSeen = picker != nullptr;
            if (QWidget* w = QApplication::activeModalWidget(); w && picker)
                picker->reject();
        });
        QTest::keyClicks(d->Equation, QStringLiteral(">"));
        // Rejecting the picker removes the whole "R>" mark, not just the last key, and keeps what
        // stood before it.
        EXPECT_EQ(d->Equation->text(), QStringLiteral("2+"));
        // ">" at the start goes
        d->Equation->clear();
        QTest::keyClicks(d->Equation, QStringLiteral(">"));
        EXPECT_EQ(d->Equation->text(), QString());
        d->CancelBtn->click();
    }));
    EXPECT_TRUE(pickerSeen);

    // a UDL takes no reference: told, and "R>" goes
    f.prompts.script(mrOk);
    EXPECT_FALSE(f.show(formula, "U", true, [](TLoadMagintudeDlg* d) {
        d->Equation->setFocus();
        QTest::keyClicks(d->Equation, QStringLiteral("1+R>"));
        EXPECT_EQ(d->Equation->text(), QStringLiteral("1+"));
        d->CancelBtn->click();
    }));
    // The prompts gather over the whole fixture, so the last one belongs to this run.
    EXPECT_EQ(f.prompts.texts().last(), LoadCalculatorRules::ReactionMessage);
}
