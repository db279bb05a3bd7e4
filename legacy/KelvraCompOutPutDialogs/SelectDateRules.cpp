/*
 * Keeps a year, month and day that together form a real date between 1990 and 2500. The
 * constructor and the three change handlers each restore that before returning, so ChosenDate
 * needs no checks.
 */
#include "legacy/KelvraCompOutPutDialogs/SelectDateRules.h"

#include <QString>

#include <algorithm>

namespace KelvraCompOutPutDialogs {

SelectDateRules::SelectDateRules(TDateTime Initial, const QDate& Today)
{
    QDate start = Initial == 0 ? QDate() : DateTimeValue::toDate(Initial);
    if (!start.isValid())
        start = Today.isValid() ? Today : QDate::currentDate();
    m_year = std::clamp(start.year(), FirstYear, LastYear);
    m_month = start.month();
    m_day = start.day();
    keepDayInMonth();
}

void SelectDateRules::YearChanged(const QString& Text)
{
    bool ok = false;
    // Half-typed years count too: "2" on the way to "2024" gives 1990.
    const int year = Text.trimmed().toInt(&ok);
    if (Text.trimmed().isEmpty() || !ok)
        return;
    m_year = std::clamp(year, FirstYear, LastYear);
    keepDayInMonth();
}

void SelectDateRules::MonthChanged(int Index)
{
    if (Index < 0 || Index > 11)
        return;
    m_month = Index + 1;
    keepDayInMonth();
}

void SelectDateRules::CalendarChanged(const QDate& Date)
{
    // An out-of-range date is ignored here, not held at the limit.
    if (!Date.isValid() || Date.year() < FirstYear || Date.year() > LastYear)
        return;
    m_year = Date.year();
    m_month = Date.month();
    m_day = Date.day();
}

TDateTime SelectDateRules::ChosenDate() const
{
    return DateTimeValue::fromDate(CalendarDate());
}

// 31 January, then February: the calendar shows the month's last day.
void SelectDateRules::keepDayInMonth()
{
    // The day is not remembered: 31 January, February, then March leaves 28 March in a common
    // year.
    m_day = std::min(m_day, QDate(m_year, m_month, 1).daysInMonth());
}

} // namespace KelvraCompOutPutDialogs
