#pragma once

#include "core/text/TDateTime.h"
#include "legacy/KelvraCompOutPutDialogs/SelectDateRules.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace KelvraCompOutPutDialogs {

// "Select Date": a month list, a year field and a calendar whose weeks
// start on Sunday.
class TSelectDateDlg : public QDialog
{
    Q_OBJECT

public:
    // Initial 0: today.
    explicit TSelectDateDlg(TDateTime Initial, QWidget* parent = nullptr);

    QComboBox* MonthList = nullptr;
    QSpinBox* YearEdit = nullptr;
    QCalendarWidget* Calendar1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    TDateTime ChosenDate() const { return m_rules.ChosenDate(); }
    const SelectDateRules& Rules() const { return m_rules; }

    // The day the dialog takes as today; an invalid date for the clock's.
    static void SetToday(const QDate& Today);

private:
    void showRules();

    SelectDateRules m_rules;
    bool m_showing = false;
};

// True when closed with OK; only then Date gets the chosen date.
// InitialDate 0: today.
bool ShowSelectDateDlg(const LegacyDialogs::DialogHost& Host, TDateTime& Date, TDateTime InitialDate = 0);
bool ShowSelectDateDlg(QWidget* Parent, TDateTime& Date, TDateTime InitialDate = 0);

} // namespace KelvraCompOutPutDialogs
