#pragma once

#include <QString>

#include <ostream>

// Failing comparisons show the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
