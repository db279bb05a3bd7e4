#pragma once

#include "core/text/KelvraCompString.h"

#include <QString>

#include <cmath>

// Small helpers the member schedule's source files share.
namespace TakeOffScheduleUnit::Work {

// A real with exactly `places` decimals, as the schedule's length texts.
inline QString decimals(double value, int places)
{
    return KelvraCompString::Real_to_str(value, 0.0, places, places);
}

// Nearest whole number, halves to even.
inline int roundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    if (!(r > -2.0e9 && r < 2.0e9))
        return 0;
    return static_cast<int>(r);
}

// "A" for 0, "B" for 1, ... "Z", then "AA", "AB", ... (never empty).
inline QString spanLetter(int index)
{
    QString text;
    int n = index < 0 ? 0 : index;
    do {
        text.prepend(QChar(u'A' + n % 26));
        n = n / 26 - 1;
    } while (n >= 0);
    return text;
}

} // namespace TakeOffScheduleUnit::Work
