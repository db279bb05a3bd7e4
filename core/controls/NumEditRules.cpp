#include "core/controls/NumEditRules.h"

#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

EConvertError notANumber(const QString& text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

} // namespace

double NumEditRules::boundMax() const
{
    return format == KXNum_Real ? boundMaxReal : static_cast<double>(boundMaxInt);
}

double NumEditRules::boundMin() const
{
    return format == KXNum_Real ? boundMinReal : static_cast<double>(boundMinInt);
}

void NumEditRules::setBoundMax(double value)
{
    boundMaxReal = value;
    boundMaxInt = RealToInt::truncToInt(value);
}

void NumEditRules::setBoundMin(double value)
{
    boundMinReal = value;
    boundMinInt = RealToInt::truncToInt(value);
}

std::optional<double> NumEditRules::readReal(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral("-"))
        return 0.0;
    static const QRegularExpression number(
        QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> NumEditRules::readInt(const QString& text)
{
    const std::optional<double> v = readReal(text);
    if (!v || !RealToInt::fitsInt32(std::trunc(*v)))
        return std::nullopt;
    return RealToInt::truncToInt(*v);
}

double NumEditRules::valueReal(const QString& text) const
{
    const std::optional<double> v = readReal(text);
    if (!v)
        throw notANumber(text);
    return *v;
}

int NumEditRules::valueInt(const QString& text) const
{
    const std::optional<int> v = readInt(text);
    if (!v)
        throw notANumber(text);
    return *v;
}

double NumEditRules::value(const QString& text) const
{
    return format == KXNum_Real ? valueReal(text) : static_cast<double>(valueInt(text));
}

QString NumEditRules::generalText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    auto stripZeros = [](QString m) {
        if (m.contains(u'.')) {
            while (m.endsWith(u'0'))
                m.chop(1);
            if (m.endsWith(u'.'))
                m.chop(1);
        }
        return m;
    };
    const double a = std::fabs(value);
    if (a >= 0.00001 && a < 1e15) {
        // 15 significant digits
        const int decimals = qMax(0, 14 - RealToInt::floorToInt(std::log10(a)));
        QString text = stripZeros(QString::number(value, 'f', decimals));
        return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
    }
    const QString sci = QString::number(value, 'E', 14);
    const int e = static_cast<int>(sci.indexOf(u'E'));
    return stripZeros(sci.left(e)) + u'E' + QString::number(sci.mid(e + 1).toInt());
}

QString NumEditRules::valueText(double value) const
{
    if (decPlace < 0)
        return generalText(value);
    if (std::isfinite(value) && value == std::trunc(value))
        return generalText(value);
    return KelvraCompString::Real_to_str(value, 0.0, decPlace, decPlace);
}

double NumEditRules::defaultValue() const
{
    if (boundMinEnabled)
        return boundMin() > 0.0 ? boundMin() : 0.0;
    if (boundMaxEnabled)
        return boundMax() < 0.0 ? boundMax() : 0.0;
    return 0.0;
}

bool NumEditRules::acceptsKey(QChar c, int caretPosition) const
{
    if (c.isDigit() && c.unicode() < 128)
        return true;
    if (c == QChar(u'\b'))
        return true;
    if (c == u'.')
        return format == KXNum_Real;
    if (c == u'-')
        return caretPosition == 0;
    return false;
}

bool NumEditRules::isValid(const QString& text) const
{
    double v = 0.0;
    if (format == KXNum_Real) {
        const std::optional<double> r = readReal(text);
        if (!r)
            return false;
        v = *r;
        if (boundMaxEnabled && v > boundMaxReal)
            return false;
        if (boundMinEnabled && v < boundMinReal)
            return false;
        return true;
    }
    const std::optional<int> i = readInt(text);
    if (!i)
        return false;
    if (boundMaxEnabled && *i > boundMaxInt)
        return false;
    if (boundMinEnabled && *i < boundMinInt)
        return false;
    return true;
}

QString NumEditRules::invalidMessage() const
{
    QString message = QStringLiteral("Value must be ");
    message += format == KXNum_Real ? QStringLiteral("a real number") : QStringLiteral("an integer");
    // the real bounds in both formats
    if (boundMaxEnabled && boundMinEnabled)
        message += QStringLiteral(" between ") + generalText(boundMinReal) + QStringLiteral(" and ") +
                   generalText(boundMaxReal);
    else if (boundMaxEnabled)
        message += QStringLiteral(" less than or equal to ") + generalText(boundMaxReal);
    else if (boundMinEnabled)
        message += QStringLiteral(" greater than or equal to ") + generalText(boundMinReal);
    return message;
}

QString NumEditRules::unreadableMessage(const QString& text, const QString& field, bool whole)
{
    const QString name = field.isEmpty() ? QStringLiteral("value") : field;
    return QStringLiteral("The %1 \"%2\" cannot be read as a number. Type %3.")
        .arg(name, text.trimmed(),
             whole ? QStringLiteral("digits only, with a minus sign in front of a negative value")
                   : QStringLiteral("digits with at most one decimal point, and a minus sign in front of a "
                                    "negative value"));
}

QString NumEditRules::invalidMessage(const QString& text, const QString& field) const
{
    if (!readReal(text) || (format == KXNum_Integer && !readInt(text)))
        return unreadableMessage(text, field, format == KXNum_Integer);
    return field.isEmpty() ? invalidMessage() : field + QStringLiteral(": ") + invalidMessage();
}

QString NumEditRules::refusedKeyMessage(const QString& text, QChar c, const QString& field) const
{
    const QString name = field.isEmpty() ? QStringLiteral("value") : field;
    QString why = QStringLiteral("is not part of a number");
    if (c == u'.')
        why = QStringLiteral("cannot be typed in a whole number");
    else if (c == u'-')
        why = QStringLiteral("can only be typed in front of the number");
    return QStringLiteral("The %1 \"%2\" cannot be read: \"%3\" %4. Type %5.")
        .arg(name, text + c, QString(c), why,
             format == KXNum_Integer ? QStringLiteral("digits only, with a minus sign in front of a negative value")
                                     : QStringLiteral("digits with at most one decimal point, and a minus sign in "
                                                      "front of a negative value"));
}
