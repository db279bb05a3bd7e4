#include "dialogs/LumoraSelectDateDlg.h"

#include "core/controls/newkelvrawerr.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QDate injectedToday;
}

void TSelectDateDlg::SetToday(const QDate& Today)
{
    injectedToday = Today;
}

QDate TSelectDateDlg::LastDate()
{
    return (injectedToday.isValid() ? injectedToday : QDate::currentDate()).addDays(180);
}

TSelectDateDlg::TSelectDateDlg(QWidget* Parent, const QDate& Date) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Select Delivery Date"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("MonthCalendar1"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setDateRange(FirstDate(), LastDate());
    if (Date.isValid())
        m_calendar->setSelectedDate(Date);
    layout->addWidget(m_calendar);
    auto* buttons = new QDialogButtonBox(this);
    auto* select = buttons->addButton(QStringLiteral("Select"), QDialogButtonBox::AcceptRole);
    select->setObjectName(QStringLiteral("SelectBtn"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TSelectDateDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TSelectDateDlg::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QDate TSelectDateDlg::SelectedDate() const
{
    return m_calendar->selectedDate();
}

void TSelectDateDlg::accept()
{
    const int day = SelectedDate().dayOfWeek();
    if (day == Qt::Saturday || day == Qt::Sunday) {
        newkelvrawerr::KELVRAShowMessage(WeekendDeliveryMessage);
        return;
    }
    QDialog::accept();
}

bool ShowSelectDateDlg(QWidget* Parent, QDate& Date)
{
    TSelectDateDlg dialog(Parent, Date);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Date = dialog.SelectedDate();
    return true;
}
