#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

// "Select Delivery Date": a month calendar from 1 January 2010 to 180 days
// after today, weeks from Sunday; a Saturday or Sunday is refused.
class TSelectDateDlg : public QDialog {
    Q_OBJECT
public:
    TSelectDateDlg(QWidget* Parent, const QDate& Date);

    QCalendarWidget* MonthCalendar1() const { return m_calendar; }
    QDate SelectedDate() const;
    void accept() override;

    // The day the range counts from (tests inject it); invalid for today.
    static void SetToday(const QDate& Today);
    static QDate FirstDate() { return {2010, 1, 1}; }
    static QDate LastDate();

private:
    QCalendarWidget* m_calendar = nullptr;
};

inline const QString WeekendDeliveryMessage =
    QStringLiteral("The delivery date can not be a Saturday or a Sunday.");

// True on "Select", Date then the chosen day; otherwise Date is unchanged.
bool ShowSelectDateDlg(QWidget* Parent, QDate& Date);
