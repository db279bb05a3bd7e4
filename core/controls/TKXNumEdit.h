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

    // True for a valid value. An invalid one resets the text to the default
    // value, takes the focus and runs the invalid-input reaction, which
    // raises ENumEditInvalidInput unless CheckOnExit is set.
    bool Check();

    std::function<void(TKXNumEdit*)> OnInvalidInput;

signals:
    void invalidInput();

protected:
    // Tells the user, notifies, and stops the caller (see Check).
    virtual void InvalidInput();
    // The text refused by the last Check (the edit then shows the default).
    QString refusedText;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    NumEditRules m_rules;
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
