#include "core/controls/TKXNumEdit.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ScriptedPrompts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void type(QWidget& w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &press);
}

class NumEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApp();
        edit = std::make_unique<TKXNumEdit>();
        edit->show();
        QApplication::setActiveWindow(edit.get());
    }
    std::unique_ptr<TKXNumEdit> edit;
};

} // namespace

TEST_F(NumEdit, OutOfBoundsResetsTellsAndStopsTheCaller)
{
    ScriptedPrompts prompts;
    edit->setBoundMin(1);
    edit->setBoundMinEnabled(true);
    edit->setBoundMax(10);
    edit->setBoundMaxEnabled(true);
    int notified = 0;
    edit->OnInvalidInput = [&](TKXNumEdit* sender) {
        EXPECT_EQ(sender, edit.get());
        ++notified;
    };
    edit->setText("11");
    EXPECT_THROW(edit->Check(), ENumEditInvalidInput);
    EXPECT_EQ(prompts.texts(), QStringList({"Value must be an integer between 1 and 10"}));
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(QApplication::focusWidget(), edit.get());

    edit->setText("7");
    EXPECT_TRUE(edit->Check());
    EXPECT_EQ(prompts.asked().size(), 1);
}

TEST_F(NumEdit, CheckOnExitTellsWithoutRaising)
{
    ScriptedPrompts prompts;
    edit->setFormat(KXNum_Real);
    edit->setBoundMax(2.5);
    edit->setBoundMaxEnabled(true);
    edit->setCheckOnExit(true);
    edit->setText("abc");
    bool valid = true;
    EXPECT_NO_THROW(valid = edit->Check());
    EXPECT_FALSE(valid);
    EXPECT_EQ(prompts.texts(), QStringList({"The value \"abc\" cannot be read as a number. Type digits with at most "
                                            "one decimal point, and a minus sign in front of a negative value."}));
    EXPECT_EQ(edit->text(), "0");

    // leaving the edit checks it, and an exit raises nothing into the event loop
    edit->setText("3");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_NO_THROW(QApplication::sendEvent(edit.get(), &leave));
    EXPECT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(edit->text(), "0");
    edit->setText("2");
    QApplication::sendEvent(edit.get(), &leave);
    EXPECT_EQ(prompts.asked().size(), 2);
}

TEST_F(NumEdit, ValuesAndTheirTexts)
{
    EXPECT_EQ(edit->text(), "0");
    edit->setDecimalPlaces(2);
    edit->setValue(3);
    EXPECT_EQ(edit->text(), "3");
    edit->setValue(3.14159);
    EXPECT_EQ(edit->text(), "3.14");
    edit->setText("-");
    EXPECT_EQ(edit->ValueInt(), 0);
    edit->setText("-7.9");
    EXPECT_EQ(edit->ValueInt(), -7);
    EXPECT_EQ(edit->Value(), -7.0);
    edit->setFormat(KXNum_Real);
    EXPECT_EQ(edit->Value(), -7.9);
    edit->setText("1,5");
    EXPECT_THROW(edit->Value(), EConvertError);
}

// What is typed stands as typed, with no message while the user is still
// typing: "12x00" is never read as 1200 nor 12.
TEST_F(NumEdit, TypingTellsNothingUntilTheFieldIsChecked)
{
    ScriptedPrompts prompts;
    edit->setValue(450);
    for (QChar ch : QStringLiteral("12x00"))
        type(*edit, Qt::Key_unknown, QString(ch));
    EXPECT_EQ(edit->text(), "45012x00");
    EXPECT_TRUE(edit->isBeingTyped());
    type(*edit, Qt::Key_Left, QString()); // navigation keys pass
    EXPECT_EQ(edit->cursorPosition(), 7);
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// A typed text that is no number of the field's kind, or out of its bounds,
// is refused as a whole when it is checked, naming the field, and the field
// gets back the value it had before the typing.
TEST_F(NumEdit, StrayCharactersAreRefusedNamingTheField)
{
    struct Case {
        TKXNumEditFormat format;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {KXNum_Integer, "12x00", "Roof load width \"12x00\": Value must be an integer between 1 and 10000"},
        {KXNum_Real, "12,5", "Roof load width \"12,5\": Value must be a real number between 1 and 10000"},
        {KXNum_Integer, "2.5", "Roof load width \"2.5\": Value must be an integer between 1 and 10000"},
        {KXNum_Real, "3-", "Roof load width \"3-\": Value must be a real number between 1 and 10000"},
        {KXNum_Real, "4e2", "Roof load width \"4e2\": Value must be a real number between 1 and 10000"},
        {KXNum_Integer, "30000", "Roof load width \"30000\": Value must be an integer between 1 and 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (bool onLeaving : {false, true}) {
            ScriptedPrompts prompts;
            edit->FieldName = QStringLiteral("roof load width");
            edit->setFormat(c.format);
            edit->setBoundMin(1);
            edit->setBoundMinEnabled(true);
            edit->setBoundMax(10000);
            edit->setBoundMaxEnabled(true);
            edit->setCheckOnExit(true);
            edit->setValue(300);
            edit->selectAll();
            for (QChar ch : QString::fromLatin1(c.typed))
                type(*edit, Qt::Key_unknown, QString(ch));
            EXPECT_TRUE(prompts.asked().isEmpty());
            if (onLeaving) {
                QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(edit.get(), &leave);
            } else {
                EXPECT_FALSE(edit->Check());
            }
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(edit->text(), "300");
            EXPECT_FALSE(edit->isBeingTyped());
        }
    }

    // a pasted text is refused by the check, with the text and the field's label
    QWidget form;
    auto* label = new QLabel(QStringLiteral("&Cost per metre:"), &form);
    auto* cost = new TKXNumEdit(&form);
    label->setBuddy(cost);
    cost->setFormat(KXNum_Real);
    cost->setCheckOnExit(true);
    for (const char* pasted : {"12x00", "12x,0", "1.2.3", "4e", "$5"}) {
        SCOPED_TRACE(pasted);
        ScriptedPrompts prompts;
        cost->setText(QString::fromLatin1(pasted));
        EXPECT_FALSE(cost->Check());
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("Cost per metre \"%1\": Value must be a real number")
                                  .arg(QString::fromLatin1(pasted))});
        EXPECT_EQ(cost->text(), "0");
    }
    // out of bounds keeps the bounds' message, with the field named
    ScriptedPrompts prompts;
    cost->setBoundMax(100);
    cost->setBoundMaxEnabled(true);
    cost->setText("250");
    EXPECT_FALSE(cost->Check());
    EXPECT_EQ(prompts.texts(), QStringList{"Cost per metre \"250\": Value must be a real number less than or equal to 100"});
}

// Plain line edits of costs read through the check.
TEST_F(NumEdit, PlainCostFieldsAreReadWhole)
{
    QLineEdit line;
    struct Case {
        const char* text;
        bool read;
        double value;
    };
    const Case cases[] = {{"12.5", true, 12.5}, {"", true, 0.0}, {"-3", true, -3.0}, {"12x00", false, 0},
                          {"12x,0", false, 0},  {"7%", false, 0}, {"1,5", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedPrompts prompts;
        line.setText(QString::fromLatin1(c.text));
        double value = -99;
        EXPECT_EQ(NumberFieldCheck::ReadReal(&line, QStringLiteral("Unit cost"), value), c.read);
        if (c.read) {
            EXPECT_EQ(value, c.value);
            EXPECT_TRUE(prompts.texts().isEmpty());
        } else {
            EXPECT_EQ(value, -99);
            ASSERT_EQ(prompts.texts().size(), 1);
            EXPECT_TRUE(prompts.texts().first().startsWith(
                QStringLiteral("The Unit cost \"%1\" cannot be read as a number.").arg(QString::fromLatin1(c.text))));
        }
    }
}
