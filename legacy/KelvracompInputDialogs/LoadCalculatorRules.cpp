/*
 * Edits and checks the text of a load formula for a keypad, with no widgets of its own. Keys and
 * typing change an Equation, a text with a caret, and insertions go through ModifyEquation, which
 * keeps the length limit. References to other members, written "R>" or "A>" plus a mark, come from
 * a picker callback that both the reference keys and a typed ">" may call. CheckFormula judges the
 * finished text word by word through LoadFormulaCheck, but lets text with references through
 * unparsed.
 */
#include "legacy/KelvracompInputDialogs/LoadCalculatorRules.h"

#include "legacy/KelvracompInputDialogs/LoadFormulaCheck.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

namespace KelvracompInputDialogs::LoadCalculatorRules {

namespace {

bool pointOrAxial(const QString& type)
{
    return type == QLatin1String("P") || type == QLatin1String("A");
}

// Wider than pointOrAxial by the type "M".
bool takesReferences(const QString& type)
{
    return pointOrAxial(type) || type == QLatin1String("M");
}

// Lets " p" match "P"; the type tests above compare exactly and expect text that has passed
// through here.
QString normalType(const QString& type)
{
    return type.trimmed().toUpper();
}

void tell(const QString& text, const MessageHost& host)
{
    newkelvrawerr::KELVRAShowMessage(text, host.application, host.screen);
}

// The caret ends where the cut began, so typing goes on from there.
void removeAt(Equation& e, qsizetype at, qsizetype count)
{
    e.Text.remove(at, count);
    e.Caret = static_cast<int>(at);
}

// Evaluates one word, every variable 1; false when it cannot be.
bool evaluate(const QString& word, double* value)
{
    ParseResultRec result;
    // A count of zero or less means the parser refused the word; result may be read only after
    // this test.
    if (LoadFormulaCheck::ExpandWithUnitVariables(word, result) <= 0)
        return false;
    // Callers that only need to know whether the word parses pass nullptr.
    if (value)
        *value = newkelvrapars::GetRealResult(1, result);
    return true;
}

bool isCodeWord(const QString& word)
{
    return word == QLatin1String("AU") || word == QLatin1String("AF") || word == QLatin1String("SU")
        || word == QLatin1String("SF");
}

} // namespace

// The limit cuts the end of the whole text, not the insertion. With 79 characters, the caret at 10
// and "SIN(" inserted, the text grows to 83, its last three characters drop and the caret stands
// at 14. The clamp guards against a caret left outside the text, and the final minimum covers an
// insertion that is itself cut.
void ModifyEquation(Equation& E, const QString& Insert)
{
    const int caret = std::clamp(E.Caret, 0, static_cast<int>(E.Text.size()));
    E.Text = (E.Text.left(caret) + Insert + E.Text.mid(caret)).left(EquationLength);
    E.Caret = std::min(caret + static_cast<int>(Insert.size()), static_cast<int>(E.Text.size()));
}

void Backspace(Equation& E)
{
    const int caret = std::clamp(E.Caret, 0, static_cast<int>(E.Text.size()));
    if (E.Text.isEmpty() || caret == 0)
        return;
    removeAt(E, caret - 1, 1);
}

void SetFocusToEqn(Equation& E)
{
    E.Caret = static_cast<int>(E.Text.size());
}

// Matches the caption exactly: "SIN" becomes "SIN(", while "+" is inserted as it is.
QString KeyText(const QString& Caption)
{
    static const QStringList functions{QStringLiteral("ATAN"), QStringLiteral("SIN"), QStringLiteral("COS"),
                                       QStringLiteral("TAN"),  QStringLiteral("SQRT"), QStringLiteral("SQR"),
                                       QStringLiteral("EXP"),  QStringLiteral("LN")};
    return functions.contains(Caption) ? Caption + u'(' : Caption;
}

KeyEnables Enables(const TKelvracompData& CompData, const QString& LoadType)
{
    KeyEnables k;
    k.Reaction = pointOrAxial(normalType(LoadType));
    k.Spacing = CompData.GetSpacing() != 0;
    for (int i = 1; i <= 18; ++i) {
        // A variable of value zero enables no key, even if its code is one of those below.
        if (CompData.GetVariableArrayvalue(i) == 0.0)
            continue;
        // The mask drops the bits above the low seven before the comparison, so a code with bit 7
        // set still finds its key.
        switch (static_cast<Variables>(CompData.GetVariableArrayCode(i) & 0x7F)) {
        case lw0: k.LW0 = true; break;
        case lw1: k.LW1 = true; break;
        case lw2: k.LW2 = true; break;
        case ls0: k.LS0 = true; break;
        case ls1: k.LS1 = true; break;
        case ls2: k.LS2 = true; break;
        default: break;
        }
    }
    k.Wind = CompData.GetWSS() != 0.0 || CompData.GetWSU() != 0.0 || CompData.GetWSP() != 0.0;
    return k;
}

// "B1 B2" gives "R>B1+R>B2"; repeated blanks add nothing, and blank marks give an empty text.
QString ReferenceText(const QString& Marks, bool Axial)
{
    const QString prefix = Axial ? QStringLiteral("A>") : QStringLiteral("R>");
    QString text;
    for (const QString& mark : Marks.split(u' ', Qt::SkipEmptyParts))
        text += (text.isEmpty() ? prefix : u'+' + prefix) + mark;
    return text;
}

void InsertReference(Equation& E, bool Axial, const QString& LoadType, const ReferencePicker& Picker,
                     const MessageHost& Host)
{
    const QString type = normalType(LoadType);
    // An "M" load passes for a reaction but not for an axial load.
    if (Axial ? !pointOrAxial(type) : !takesReferences(type)) {
        tell(Axial ? AxialMessage : ReactionMessage, Host);
        return;
    }
    QString marks;
    // A cancelled or absent picker leaves the formula alone.
    if (Picker && Picker(Axial, QString(), marks))
        ModifyEquation(E, ReferenceText(marks, Axial));
}

void EquationChange(Equation& E, const QString& LoadType, const ReferencePicker& Picker, const MessageHost& Host)
{
    const qsizetype at = E.Text.indexOf(u'>');
    // Acts only when the first ">" stands directly before the caret. After a pick the text is
    // "R>B1" with the caret at 4 and the ">" at 1, so a further call does not open the picker
    // again.
    if (at < 0 || at + 1 != E.Caret)
        return;
    // Handled apart because the next step reads the character before the ">".
    if (at == 0) {
        removeAt(E, 0, 1);
        return;
    }
    const QChar before = E.Text.at(at - 1);
    const bool reference = before == u'R' || before == u'A';
    if (!reference) {
        removeAt(E, at, 1);
        return;
    }
    const bool axial = before == u'A';
    if (!takesReferences(normalType(LoadType))) {
        tell(axial ? AxialMessage : ReactionMessage, Host);
        removeAt(E, at - 1, 2);
        return;
    }
    QString marks;
    // For marks "B1 B2" the reference text is "R>B1+R>B2"; mid(2) leaves "B1+R>B2" to follow the
    // typed "R>".
    if (Picker && Picker(axial, QString(), marks) && !marks.trimmed().isEmpty()) {
        // "R>" is typed already: the first mark goes behind it
        ModifyEquation(E, ReferenceText(marks, axial).mid(2));
        return;
    }
    // Nothing was picked, so the typed pair goes too. Its ">" is the first in the text, hence the
    // first match is the pair just typed.
    const qsizetype first = E.Text.indexOf(axial ? QLatin1String("A>") : QLatin1String("R>"));
    if (first >= 0)
        removeAt(E, first, 2);
}

// One "A>" anywhere opens the picker for axial loads. The marks it returns are dropped.
void Review(const Equation& E, const ReferencePicker& Picker)
{
    QString marks;
    if (Picker)
        Picker(E.Text.contains(QLatin1String("A>")), E.Text, marks);
}

bool CheckFormula(const QString& Text, const MessageHost& Host)
{
    if (Text.contains(QLatin1String("R>")) || Text.contains(QLatin1String("A>")))
        return true;
    QString formula = Text.trimmed().toUpper();
    // Text from the first apostrophe on is not part of the check.
    const qsizetype quote = formula.indexOf(u'\'');
    if (quote >= 0)
        formula = formula.left(quote);
    const QStringList words = formula.split(u' ', Qt::SkipEmptyParts);
    // A single word must parse and be non-zero with the variables at 1, so "0" is refused.
    if (words.size() <= 1) {
        double value = 0.0;
        if (words.isEmpty() || !evaluate(words.first(), &value) || value == 0.0) {
            tell(InvalidMessage, Host);
            return false;
        }
        return true;
    }
    bool passed = true;
    // With several words a leading code word is skipped and the others need only parse; a zero
    // among them passes. The loop runs on after a failure, giving one message per refused word.
    for (qsizetype i = isCodeWord(words.first()) ? 1 : 0; i < words.size(); ++i) {
        if (!evaluate(words[i], nullptr)) {
            tell(InvalidMessage, Host);
            passed = false;
        }
    }
    return passed;
}

} // namespace KelvracompInputDialogs::LoadCalculatorRules
