#pragma once

#include "core/controls/NumEditRules.h"

#include <QLineEdit>

#include <functional>
#include <stdexcept>

// Raised by TKXNumEdit::Check on invalid input so that the caller's handler
// (the OK button of a dialog) stops; the user has been told already.
class ENumEditInvalidInput : public std::runtime_error {
public:
    ENumEditInvalidInput() : std::runtime_error("Invalid input") {}
};

// A one-line edit that takes only a number, with optional bounds and a
// fixed message for a value out of them. The rules are NumEditRules.
class TKXNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TKXNumEdit(QWidget* parent = nullptr);

    double BoundMax() const { return m_rules.boundMax(); }
    void setBoundMax(double value) { m_rules.setBoundMax(value); }
    bool BoundMaxEnabled() const { return m_rules.boundMaxEnabled; }
    void setBoundMaxEnabled(bool on) { m_rules.boundMaxEnabled = on; }
    double BoundMin() const { return m_rules.boundMin(); }
    void setBoundMin(double value) { m_rules.setBoundMin(value); }
    bool BoundMinEnabled() const { return m_rules.boundMinEnabled; }
    void setBoundMinEnabled(bool on) { m_rules.boundMinEnabled = on; }
    bool CheckOnExit() const { return m_rules.checkOnExit; }
    void setCheckOnExit(bool on) { m_rules.checkOnExit = on; }
    int DecimalPlaces() const { return m_rules.decPlace; }
    void setDecimalPlaces(int places) { m_rules.decPlace = places; }
    TKXNumEditFormat Format() const { return m_rules.format; }
    void setFormat(TKXNumEditFormat format) { m_rules.format = format; }
    const NumEditRules& rules() const { return m_rules; }

    // The name its messages give the field: FieldName when set, else the
    // accessible name, else the text of the label it is the buddy of.
    QString FieldName;
    virtual QString fieldName() const;

    // Reading a text that is not a number raises EConvertError.
    double Value() const { return m_rules.value(text()); }
    void setValue(double value) { setText(m_rules.valueText(value)); }
    int ValueInt() const { return m_rules.valueInt(text()); }
    double ValueReal() const { return m_rules.valueReal(text()); }

    // True for a valid value. An invalid one gives way to the text the field
    // held before the user typed into it (the default value when that was
    // no valid value either), takes the focus and runs the invalid-input
    // reaction, which raises ENumEditInvalidInput unless CheckOnExit is set.
    bool Check();

    // The field takes what is typed as it stands, a stray letter too, and
    // checks it as a whole when it is left and when the dialog's OK runs
    // Check: a text that is no number of the field's kind, or is out of its
    // bounds, is refused with a message naming the field, and the field gets
    // back the value it had before the typing. Never raises; true when the
    // text is taken.
    bool CheckTyped();
    // Typed into since the field was last checked.
    bool isBeingTyped() const { return m_typing; }
    // A dialog's OK runs this first: every numeric field of `Form` typed
    // into is checked with CheckTyped, and false is given for the first
    // one refused, or for a field refused on leaving and not typed into
    // again since (a click on OK leaves the field before OK runs), so
    // that the dialog stays open.
    static bool CheckTypedFields(QWidget* Form);
    // The refusal of `Typed` in this field.
    virtual QString refusalMessage(const QString& Typed) const;

    std::function<void(TKXNumEdit*)> OnInvalidInput;

signals:
    void invalidInput();

protected:
    // Tells the user, notifies, and stops the caller (see Check).
    virtual void InvalidInput();
    // The text refused by the last Check (the edit then shows the default).
    QString refusedText;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Whether `Text` is taken: a typed text must be a number of the field's
    // kind as a whole ("2.5" is no whole number, nor "4e2" a number).
    bool takes(const QString& Text) const;
    // Gives the field back the value it had before the typing.
    void restoreBefore();
    // True when the text is taken; else the field gets back the value it
    // had before the typing, and the focus, and refusedText holds the text.
    bool takeOrRestore();
    // Inside a refusal, whose message takes the focus for a moment.
    bool m_refusing = false;

private:
    NumEditRules m_rules;
    // the text before the typing, which a refused text gives way to
    QString m_textBefore;
    bool m_typing = false;
    // refused, and not typed into again since
    bool m_refused = false;
};

// Plain line edits that take a number (costs, percentages, lengths) read
// through these: a text that is not a number is refused with a message
// naming the field, never read as 0 or as its leading digits.
namespace NumberFieldCheck {

// The number in `edit`; an empty text is 0. False, after telling the user
// and giving the edit the focus, for a text that is not a number or a
// negative one when `negativeTaken` is off.
bool ReadReal(QLineEdit* edit, const QString& field, double& value, bool negativeTaken = true);

} // namespace NumberFieldCheck
