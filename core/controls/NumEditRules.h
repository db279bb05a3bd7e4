#pragma once

#include "core/text/EConvertError.h"

#include <QChar>
#include <QString>

#include <optional>
#include <stdexcept>

enum TKXNumEditFormat { KXNum_Integer, KXNum_Real };

// The rules of the numeric edit, kept apart from the widget: what a text
// reads as, how a value is written, which keys are taken, the default
// value and the message for a value out of bounds.
class NumEditRules {
public:
    TKXNumEditFormat format = KXNum_Integer;
    double boundMaxReal = 0.0;
    double boundMinReal = 0.0;
    int boundMaxInt = 0;
    int boundMinInt = 0;
    bool boundMaxEnabled = false;
    bool boundMinEnabled = false;
    int decPlace = -1; // decimals of written values; -1 general format
    bool checkOnExit = false;

    // The real bound in the real format, else the integer bound.
    double boundMax() const;
    double boundMin() const;
    // Stores the bound and its truncation as the integer bound.
    void setBoundMax(double value);
    void setBoundMin(double value);

    // 0 for an empty text or "-"; nothing for a text that is not a number.
    static std::optional<double> readReal(const QString& text);
    // The same, truncated toward zero; nothing also past the 32-bit range.
    static std::optional<int> readInt(const QString& text);
    // ValueReal / ValueInt / Value of a text; EConvertError when it is not a number.
    double valueReal(const QString& text) const;
    int valueInt(const QString& text) const;
    double value(const QString& text) const;

    // The text a written value gets.
    QString valueText(double value) const;
    // General floating-point text: up to 15 significant digits, no
    // trailing zeros, scientific below 0.00001 and from 10^15.
    static QString generalText(double value);

    double defaultValue() const;
    // Whether a typed character is taken with the caret at `caretPosition`.
    bool acceptsKey(QChar c, int caretPosition) const;
    // False for a text that is not a number or out of the enabled bounds.
    bool isValid(const QString& text) const;
    QString invalidMessage() const;
    // The message for `text` refused in the field named `field` (no name:
    // invalidMessage): a text that is no number says so and names what
    // the field takes, one out of bounds gives the bounds.
    QString invalidMessage(const QString& text, const QString& field) const;
    // The message for a text that cannot be read as a number in `field`.
    static QString unreadableMessage(const QString& text, const QString& field, bool whole = false);
    // The message for a character the field does not take, typed into `text`.
    QString refusedKeyMessage(const QString& text, QChar c, const QString& field) const;
};
