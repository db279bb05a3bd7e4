#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

#include <ostream>

// Failing comparisons of order texts and records show the text, not bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const TOrderScheduleRecord& r, std::ostream* os)
{
    *os << '{' << r.SupplyLength.toStdString() << ", " << r.StockLength.toStdString() << ", " << r.NumberOf7
        << ", " << r.Cost << '}';
}
