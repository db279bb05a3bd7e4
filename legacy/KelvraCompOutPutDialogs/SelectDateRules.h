#pragma once

#include "core/text/TDateTime.h"

#include <QDate>

namespace KelvraCompOutPutDialogs {

// The date picker's rules without a window: a month list, a year field
// (1990 to 2500) and a calendar day that together make the chosen date.
class SelectDateRules
{
public:
    static constexpr int FirstYear = 1990;
    static constexpr int LastYear = 2500;

    // Initial: the date given, or today when it is 0 (or not a date).
    // Today: the day the dialog counts as today (tests fix it).
    SelectDateRules(TDateTime Initial, const QDate& Today);

    int Year() const { return m_year; }
    int Month() const { return m_month; } // 1 to 12
    int Day() const { return m_day; }
    QDate CalendarDate() const { return QDate(m_year, m_month, m_day); }

    // The year field's text changed: an empty (or unreadable) field leaves
    // the calendar alone; a year outside the range is held at its end.
    void YearChanged(const QString& Text);
    // Month list index 0 (January) to 11.
    void MonthChanged(int Index);
    // A day clicked on the calendar; it may move the month and year too.
    void CalendarChanged(const QDate& Date);

    // The date of the year field, the month list and the calendar's day.
    TDateTime ChosenDate() const;

private:
    void keepDayInMonth();

    int m_year = FirstYear;
    int m_month = 1;
    int m_day = 1;
};

} // namespace KelvraCompOutPutDialogs
