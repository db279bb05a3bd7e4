#include "core/controls/TKXNumEdit.h"

#include "core/controls/newkelvrawerr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

TKXNumEdit::TKXNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setValue(m_rules.defaultValue());
}

bool TKXNumEdit::Check()
{
    if (m_rules.isValid(text()))
        return true;
    refusedText = text();
    setValue(m_rules.defaultValue());
    setFocus(Qt::OtherFocusReason);
    InvalidInput();
    return false;
}

void TKXNumEdit::InvalidInput()
{
    newkelvrawerr::KELVRAShowMessage(m_rules.invalidMessage(refusedText, fieldName()));
    emit invalidInput();
    if (OnInvalidInput)
        OnInvalidInput(this);
    if (!m_rules.checkOnExit)
        throw ENumEditInvalidInput();
}

void TKXNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // navigation, deletion and shortcuts are not typed characters
    if (typed.size() != 1 || command || (typed.at(0).category() == QChar::Other_Control && typed.at(0) != u'\b')) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!m_rules.acceptsKey(typed.at(0), cursorPosition())) {
        // dropping the character would read "12x00" as 1200: say so
        event->accept();
        if (typed.at(0).isPrint()) {
            const QString before = text();
            newkelvrawerr::KELVRAShowMessage(m_rules.refusedKeyMessage(before, typed.at(0), fieldName()));
        } else {
            QApplication::beep();
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TKXNumEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_rules.checkOnExit)
        Check(); // with CheckOnExit the reaction raises nothing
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
