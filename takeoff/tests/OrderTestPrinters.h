/*
 * Lets GoogleTest show a TOrderScheduleRecord as its four fields in braces when an assertion on
 * one fails.
 */
#pragma once

#include "testsupport/QStringPrint.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

#include <ostream>


inline void PrintTo(const TOrderScheduleRecord& r, std::ostream* os)
{
    *os << '{' << r.SupplyLength.toStdString() << ", " << r.StockLength.toStdString() << ", " << r.NumberOf7
        << ", " << r.Cost << '}';
}
