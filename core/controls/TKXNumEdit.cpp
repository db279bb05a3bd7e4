#include "core/controls/TKXNumEdit.h"

#include "core/controls/newkelvrawerr.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

TKXNumEdit::TKXNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setValue(m_rules.defaultValue());
    m_textBefore = text();
    // a valid value the program puts into the field is what a refused text
    // gives way to
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!m_typing && m_rules.isValid(Text))
            m_textBefore = Text;
    });
}

bool TKXNumEdit::takes(const QString& Text) const
{
    if (!m_rules.isValid(Text))
        return false;
    if (!m_typing)
        return true;
    // what can be typed: digits, a minus sign in front, and one decimal
    // point in a real field
    static const QRegularExpression whole(QStringLiteral("^\\s*-?\\d*\\s*$"));
    static const QRegularExpression real(QStringLiteral("^\\s*-?(\\d*\\.?\\d*)\\s*$"));
    return (m_rules.format == KXNum_Real ? real : whole).match(Text).hasMatch();
}

void TKXNumEdit::restoreBefore()
{
    // never the leading digits of "3a00": what the field held before, or
    // the default value when that was no valid value either
    m_typing = false;
    setText(m_rules.isValid(m_textBefore) ? m_textBefore : m_rules.valueText(m_rules.defaultValue()));
}

bool TKXNumEdit::takeOrRestore()
{
    if (takes(text())) {
        m_typing = false;
        m_textBefore = text();
        return true;
    }
    refusedText = text();
    const bool refusing = m_refusing;
    m_refusing = true;
    restoreBefore();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_refusing = refusing;
    return false;
}

bool TKXNumEdit::Check()
{
    if (takeOrRestore())
        return true;
    InvalidInput();
    return false;
}

bool TKXNumEdit::CheckTyped()
{
    if (takeOrRestore())
        return true;
    m_refused = true;
    m_refusing = true;
    newkelvrawerr::KELVRAShowMessage(refusalMessage(refusedText));
    emit invalidInput();
    if (OnInvalidInput)
        OnInvalidInput(this);
    m_refusing = false;
    return false;
}

bool TKXNumEdit::CheckTypedFields(QWidget* Form)
{
    for (TKXNumEdit* field : Form->findChildren<TKXNumEdit*>()) {
        if (field->m_typing && !field->CheckTyped()) {
            field->m_refused = false;
            return false;
        }
        if (field->m_refused) {
            // told on leaving: the user sees the value it went back to
            field->m_refused = false;
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

QString TKXNumEdit::refusalMessage(const QString& Typed) const
{
    // the field's own name and what was typed in front of the bounds
    QString name = fieldName();
    if (name.isEmpty())
        return m_rules.invalidMessage(Typed, name);
    name[0] = name.at(0).toUpper();
    return QStringLiteral("%1 \"%2\": %3").arg(name, Typed.trimmed(), m_rules.invalidMessage());
}

void TKXNumEdit::InvalidInput()
{
    newkelvrawerr::KELVRAShowMessage(refusalMessage(refusedText));
    emit invalidInput();
    if (OnInvalidInput)
        OnInvalidInput(this);
    if (!m_rules.checkOnExit)
        throw ENumEditInvalidInput();
}

void TKXNumEdit::keyPressEvent(QKeyEvent* event)
{
    // shown as typed: a stray character is refused with the whole text when
    // the field is left or checked, not while the user is still typing
    if (!m_typing && !event->text().isEmpty()) {
        if (m_rules.isValid(text()))
            m_textBefore = text();
        m_typing = true;
        m_refused = false;
    }
    QLineEdit::keyPressEvent(event);
}

void TKXNumEdit::focusInEvent(QFocusEvent* event)
{
    if (!m_refusing && !m_typing && m_rules.isValid(text()))
        m_textBefore = text();
    QLineEdit::focusInEvent(event);
}

void TKXNumEdit::focusOutEvent(QFocusEvent* event)
{
    if (!m_refusing) {
        if (m_rules.checkOnExit)
            m_refused = !Check(); // with CheckOnExit the reaction raises nothing
        else if (m_typing)
            CheckTyped();
    }
    QLineEdit::focusOutEvent(event);
}

QString TKXNumEdit::fieldName() const
{
    if (!FieldName.isEmpty())
        return FieldName;
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (parentWidget()) {
        for (const QLabel* label : parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() == this) {
                QString name = label->text().remove(u'&').trimmed();
                while (name.endsWith(u':'))
                    name.chop(1);
                return name;
            }
        }
    }
    return QString();
}

bool NumberFieldCheck::ReadReal(QLineEdit* edit, const QString& field, double& value, bool negativeTaken)
{
    const std::optional<double> v = NumEditRules::readReal(edit->text());
    if (!v || (!negativeTaken && *v < 0)) {
        newkelvrawerr::KELVRAShowMessage(
            v ? QStringLiteral("The %1 cannot be negative (\"%2\").").arg(field, edit->text().trimmed())
              : NumEditRules::unreadableMessage(edit->text(), field));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    value = *v;
    return true;
}
