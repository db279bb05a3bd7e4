#pragma once

#include <QStringView>

#include <algorithm>
#include <charconv>

// The decimal text of an integer, sign included, held in place: for writers
// that add it to a buffer of their own without making a string of it.
class IntegerText {
public:
    explicit IntegerText(int value)
    {
        char digits[12]; // "-2147483648" at the most
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        m_size = result.ptr - digits;
        std::copy(digits, result.ptr, m_text);
    }

    const char16_t* data() const { return m_text; }
    qsizetype size() const { return m_size; }
    QStringView view() const { return QStringView(m_text, m_size); }

private:
    char16_t m_text[12];
    qsizetype m_size = 0;
};
