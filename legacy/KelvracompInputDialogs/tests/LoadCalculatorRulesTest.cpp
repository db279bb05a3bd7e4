/*
 * Exercises the rules behind the load calculator's formula edit on plain values, without a window.
 * An Equation carries the text and the caret, and the key, backspace and reference rules change it
 * in place. Where marks of other members are needed the rules call a ReferencePicker, here a
 * scripted one that records its questions, while ScriptedPrompts catches the messages. The check
 * made on OK works on the formula text alone, and the enabling of the keys on the member's data
 * and the load type.
 */
#include "legacy/KelvracompInputDialogs/LoadCalculatorRules.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::LoadCalculatorRules;

namespace {

// A picker that answers from a script and records what it was asked.
struct Picker {
    bool ok = true;
    QString marks;
    QList<bool> axial;
    QStringList existing;
    // The function holds a pointer to this Picker, so the Picker must outlive it, and a change to
    // marks or ok counts from the next call on.
    ReferencePicker fn()
    {
        return [this](bool Axial, const QString& Existing, QString& Marks) {
            axial.append(Axial);
            existing.append(Existing);
            // Filled in even when ok is false, so a rule that used the marks after a cancel would
            // show them in the text.
            Marks = marks;
            return ok;
        };
    }
};

// A new ">" is handled only when the caret stands right behind it, so the caret is moved off 0
// before the change is reported.
Equation typed(const char* text)
{
    Equation e{QString::fromLatin1(text), 0};
    SetFocusToEqn(e);
    return e;
}

} // namespace

TEST(LoadCalculatorRules, KeysGoInAtTheCaret)
{
    Equation e{QStringLiteral("2*SPN"), 2};
    ModifyEquation(e, KeyText(QStringLiteral("SQRT")));
    EXPECT_EQ(e.Text, QStringLiteral("2*SQRT(SPN"));
    // The function key brings its opening bracket along, five characters in all: 2 + 5 = 7.
    EXPECT_EQ(e.Caret, 7);
    ModifyEquation(e, KeyText(QStringLiteral("LW0")));
    EXPECT_EQ(e.Text, QStringLiteral("2*SQRT(LW0SPN"));
    Backspace(e);
    EXPECT_EQ(e.Text, QStringLiteral("2*SQRT(LWSPN"));
    // LW0 went in without a bracket, which put the caret at 7 + 3 = 10; the backspace took the 0
    // and one place.
    EXPECT_EQ(e.Caret, 9);
    // With nothing before the caret a backspace changes nothing.
    e.Caret = 0;
    Backspace(e);
    EXPECT_EQ(e.Text, QStringLiteral("2*SQRT(LWSPN"));
    // the edit holds 80 characters
    Equation full{QString(79, u'1'), 79};
    // One place is free, so only the 2 of "234" goes in and the caret stops at 80.
    ModifyEquation(full, QStringLiteral("234"));
    EXPECT_EQ(full.Text, QString(79, u'1') + u'2');
    EXPECT_EQ(full.Caret, 80);
}

TEST(LoadCalculatorRules, ATypedReferenceIsCompletedOrRemoved)
{
    ScriptedPrompts prompts;
    Picker picker;
    // ">" at the start
    Equation e{QStringLiteral(">"), 1};
    EquationChange(e, QStringLiteral("P"), picker.fn());
    EXPECT_EQ(e.Text, QString());
    // a point load: the picker fills in the marks
    picker.marks = QStringLiteral("B1 B2");
    e = typed("2+R>");
    EquationChange(e, QStringLiteral("p"), picker.fn());
    // Each picked mark gets its own "R>" and the parts are joined with "+". The load type may be
    // given in lower case.
    EXPECT_EQ(e.Text, QStringLiteral("2+R>B1+R>B2"));
    // One entry in all, so the lone ">" further up did not open the picker.
    EXPECT_EQ(picker.axial, QList<bool>{false});
    // an axial load after "A"
    e = typed("A>");
    EquationChange(e, QStringLiteral("A"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("A>B1+A>B2"));
    // cancelled: "R>" goes
    picker.ok = false;
    e = typed("5 R>");
    EquationChange(e, QStringLiteral("M"), picker.fn());
    // Only the two characters of "R>" are cut; the space before them stays.
    EXPECT_EQ(e.Text, QStringLiteral("5 "));
    // a ">" after anything else, or not the first ">", or not at the caret
    e = typed("5>");
    EquationChange(e, QStringLiteral("P"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("5"));
    // The caret is at the end, behind the second ">". The picker still answers with a cancel, so a
    // rule that acted on this ">" would have cut the last "R>".
    e = Equation{QStringLiteral("R>B1 R>"), 7};
    EquationChange(e, QStringLiteral("P"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("R>B1 R>"));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // a UDL takes no reference
    picker.axial.clear();
    e = typed("1+R>");
    EquationChange(e, QStringLiteral("U"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("1+"));
    e = typed("A>");
    EquationChange(e, QStringLiteral("U"), picker.fn());
    EXPECT_EQ(e.Text, QString());
    e = typed("1>");
    EquationChange(e, QStringLiteral("U"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("1"));
    EXPECT_TRUE(picker.axial.isEmpty());
    // Two messages for three cases: a stray ">" after a number is removed without a word.
    EXPECT_EQ(prompts.texts(), (QStringList{ReactionMessage, AxialMessage}));
}

TEST(LoadCalculatorRules, TheReferenceKeysInsertThePickedMarks)
{
    ScriptedPrompts prompts;
    Picker picker;
    picker.marks = QStringLiteral("C3 C4");
    Equation e{QStringLiteral("2*"), 2};
    InsertReference(e, true, QStringLiteral("P"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("2*A>C3+A>C4"));
    e = Equation{};
    InsertReference(e, false, QStringLiteral("M"), picker.fn());
    EXPECT_EQ(e.Text, QStringLiteral("R>C3+R>C4"));
    e = Equation{};
    InsertReference(e, true, QStringLiteral("M"), picker.fn());     // axial loads: P and A only
    InsertReference(e, false, QStringLiteral("U"), picker.fn());
    // The picker would have answered with marks here, so the empty text comes from the load type
    // alone.
    EXPECT_EQ(e.Text, QString());
    EXPECT_EQ(prompts.texts(), (QStringList{AxialMessage, ReactionMessage}));
    // the review opens the picker over the formula and changes nothing
    picker.existing.clear();
    const Equation review{QStringLiteral("A>C3"), 0};
    Review(review, picker.fn());
    EXPECT_EQ(picker.existing, QStringList{QStringLiteral("A>C3")});
    // The formula's "A>" makes this an axial question, as Review is given no such choice.
    EXPECT_EQ(picker.axial.last(), true);
}

TEST(LoadCalculatorRules, OkChecksEveryWordButTheImportCode)
{
    struct Case {
        const char* formula;
        bool accepted;
        int messages;
    };
    // A formula worth zero is refused like an unknown word: "2-2" gives one message. The zero in
    // "SU 2 0" passes, as it follows an import code.
    const Case cases[] = {
        {"2*spn", true, 0},
        {"0", false, 1},
        {"2-2", false, 1},
        {"XYZ", false, 1},
        {"", false, 1},
        {"SU 2 0", true, 0},
        {"AF 1.5 -2", true, 0},
        {"2*SPN' ZZZ QQ", true, 0},       // the comment is not checked
        {"1 ZZZ QQ", false, 2},           // each failing word told
        {"R>B1+R>junk", true, 0},
        {"WIND*1.2", true, 0},            // valued 1, no warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // Made anew for each formula, so the count starts from zero every time.
        ScriptedPrompts prompts;
        EXPECT_EQ(CheckFormula(QString::fromLatin1(c.formula)), c.accepted);
        EXPECT_EQ(prompts.texts().size(), c.messages);
        for (const QString& text : prompts.texts())
            EXPECT_EQ(text, InvalidMessage);
    }
}

TEST(LoadCalculatorRules, TheMemberEnablesItsKeys)
{
    TKelvracompData member;
    member.PutSpacing(0);
    member.PutWSS(0);
    member.PutWSU(0);
    member.PutWSP(0);
    // The variables are numbered from 1. With all of them at zero, no key can be on because of a
    // value already in the member.
    for (int i = 1; i <= 18; ++i)
        member.PutVariableArrayvalue(i, 0);
    KeyEnables k = Enables(member, QStringLiteral("U"));
    EXPECT_FALSE(k.Reaction);
    EXPECT_FALSE(k.Spacing);
    EXPECT_FALSE(k.Wind);
    EXPECT_FALSE(k.LW0 || k.LS2);

    member.PutSpacing(600);
    // Only one of the three wind values is set, and that is enough for the wind key.
    member.PutWSU(1.2);
    // A code and its value share an index, and a key needs both: lw1 with 900 is on, ls2 with 0 is
    // not.
    member.PutVariableArrayCode(4, lw1);
    member.PutVariableArrayvalue(4, 900);
    member.PutVariableArrayCode(5, ls2);
    member.PutVariableArrayvalue(5, 0);    // no value: stays off
    k = Enables(member, QStringLiteral("a"));
    EXPECT_TRUE(k.Reaction);
    EXPECT_TRUE(k.Spacing);
    EXPECT_TRUE(k.Wind);
    EXPECT_TRUE(k.LW1);
    EXPECT_FALSE(k.LS2);
    EXPECT_FALSE(k.LW0);
}
