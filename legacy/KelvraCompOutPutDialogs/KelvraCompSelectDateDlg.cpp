/*
 * Lets the user pick a date through a month list, a year field and a calendar that stay in
 * agreement. Each change goes to a SelectDateRules object, and showRules then writes its year,
 * month and day back to all three widgets. The m_showing flag keeps those writes from being taken
 * for new input. The ShowSelectDateDlg functions wrap the dialog and copy the chosen date out.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSelectDateDlg.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace KelvraCompOutPutDialogs {

namespace {

QDate& fixedToday()
{
    // Starts as an invalid QDate, which the constructor reads as "use the clock". The value is
    // shared by the whole process, so a date that has been set applies to each later dialog until
    // it is reset.
    static QDate today;
    return today;
}

} // namespace

void TSelectDateDlg::SetToday(const QDate& Today)
{
    fixedToday() = Today;
}

TSelectDateDlg::TSelectDateDlg(TDateTime Initial, QWidget* parent) :
    QDialog(parent), m_rules(Initial, fixedToday().isValid() ? fixedToday() : QDate::currentDate())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(341, 227);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Month"), this), 0, 0);
    MonthList = new QComboBox(this);
    const QLocale english(QLocale::English);
    for (int month = 1; month <= 12; ++month)
        MonthList->addItem(english.standaloneMonthName(month, QLocale::LongFormat));
    grid->addWidget(MonthList, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Year"), this), 0, 1);
    YearEdit = new QSpinBox(this);
    YearEdit->setRange(SelectDateRules::FirstYear, SelectDateRules::LastYear);
    YearEdit->setMaximumWidth(80);
    grid->addWidget(YearEdit, 1, 1);
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setDateRange(QDate(SelectDateRules::FirstYear, 1, 1), QDate(SelectDateRules::LastYear, 12, 31));
    grid->addWidget(Calendar1, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Fills the widgets before the signals are connected, so the first values do not reach the
    // rules as user changes.
    showRules();
    connect(YearEdit, &QSpinBox::textChanged, this, [this](const QString& text) {
        if (m_showing)
            return;
        m_rules.YearChanged(text);
        showRules();
    });
    connect(MonthList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_showing)
            return;
        // Passes the zero-based list index, so March arrives as 2.
        m_rules.MonthChanged(index);
        showRules();
    });
    connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] {
        if (m_showing)
            return;
        m_rules.CalendarChanged(Calendar1->selectedDate());
        showRules();
    });
}

void TSelectDateDlg::showRules()
{
    // The setters below emit the signals connected in the constructor; without the flag, a
    // half-updated set of widgets would be fed back into the rules.
    m_showing = true;
    // The year field is written only when it differs, so text being typed is not replaced when it
    // already gives the right year.
    if (YearEdit->value() != m_rules.Year())
        YearEdit->setValue(m_rules.Year());
    // The rules count months from 1 and the list counts from 0, so month 12 selects index 11.
    MonthList->setCurrentIndex(m_rules.Month() - 1);
    Calendar1->setCurrentPage(m_rules.Year(), m_rules.Month());
    Calendar1->setSelectedDate(m_rules.CalendarDate());
    m_showing = false;
}

bool ShowSelectDateDlg(const LegacyDialogs::DialogHost& Host, TDateTime& Date, TDateTime InitialDate)
{
    return LegacyDialogs::ShowHostedDialog<TSelectDateDlg>(
        Host, QStringLiteral("Select Date"),
        [&](QWidget* owner) { return std::make_unique<TSelectDateDlg>(InitialDate, owner); },
        [&](TSelectDateDlg& form) { Date = form.ChosenDate(); });
}

bool ShowSelectDateDlg(QWidget* Parent, TDateTime& Date, TDateTime InitialDate)
{
    return ShowSelectDateDlg(LegacyDialogs::DialogHost{Parent, nullptr, nullptr}, Date, InitialDate);
}

} // namespace KelvraCompOutPutDialogs
