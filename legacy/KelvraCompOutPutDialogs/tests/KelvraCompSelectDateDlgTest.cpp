// The date picker: its rules on their own, and the form run modally with
// the answers given by a script.
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSelectDateDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace KelvraCompOutPutDialogs;

namespace {

// Late in December on purpose of the checks below: month index 11, and a day that February 2031
// does not have.
const QDate Today(2026, 12, 29);

// Holds the picker's idea of today for one test. The destructor also runs when an ASSERT leaves
// the test early, so the fixed date does not carry over into later tests.
struct FixedToday {
    FixedToday() { TSelectDateDlg::SetToday(Today); }
    ~FixedToday() { TSelectDateDlg::SetToday({}); }
};

} // namespace

// An initial value of 0 means that no date was given and is not read as a day count.
TEST(SelectDateRules, NoInitialDateStartsOnToday)
{
    const SelectDateRules rules(0, Today);
    EXPECT_EQ(rules.CalendarDate(), Today);
    EXPECT_EQ(DateTimeValue::toDate(rules.ChosenDate()), Today);
}

TEST(SelectDateRules, GivenDateIsShownAndYearsAreHeldInRange)
{
    EXPECT_EQ(SelectDateRules(DateTimeValue::fromDate({2003, 7, 14}), Today).CalendarDate(), QDate(2003, 7, 14));
    // 1 January 1950 is before the year field's first year.
    EXPECT_EQ(SelectDateRules(DateTimeValue::fromDate({1950, 1, 1}), Today).Year(), 1990);

    SelectDateRules rules(DateTimeValue::fromDate({2003, 7, 14}), Today);
    struct Case {
        QString text;
        int year;
    };
    // The cases share one object, so their order matters: "" and "20x" are not numbers and keep
    // the 2100 set before them. Numbers outside 1990 to 2500 are moved to the nearer end, 3000 to
    // 2500 and 12 to 1990, and blanks around a number are ignored.
    for (const Case& c : {Case{"2100", 2100}, Case{"", 2100}, Case{"20x", 2100}, Case{"3000", 2500},
                          Case{"12", 1990}, Case{" 2024 ", 2024}}) {
        rules.YearChanged(c.text);
        EXPECT_EQ(rules.Year(), c.year) << c.text.toStdString();
    }
}

// MonthChanged takes a list index from 0, while Month() counts from 1: index 1 is February and
// Month() then gives 2. The 31st shrinks to 29 in February 2024 and to 28 in 2023.
TEST(SelectDateRules, MonthAndYearChangesKeepTheDayInsideTheMonth)
{
    SelectDateRules rules(DateTimeValue::fromDate({2024, 1, 31}), Today);
    rules.MonthChanged(1); // February of a leap year
    EXPECT_EQ(rules.CalendarDate(), QDate(2024, 2, 29));
    rules.YearChanged("2023");
    EXPECT_EQ(rules.CalendarDate(), QDate(2023, 2, 28));
    // Indexes outside 0 to 11 are ignored and leave February in place.
    rules.MonthChanged(12); // no thirteenth month
    rules.MonthChanged(-1);
    EXPECT_EQ(rules.Month(), 2);
    // A date picked in the calendar replaces year, month and day together.
    rules.CalendarChanged(QDate(2023, 3, 5));
    EXPECT_EQ(DateTimeValue::toDate(rules.ChosenDate()), QDate(2023, 3, 5));
    // the stored value counts days from 30 December 1899
    EXPECT_DOUBLE_EQ(rules.ChosenDate(), static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(2023, 3, 5))));
}

TEST(SelectDateDlg, FormShowsWeeksFromSundayAndTheYearRange)
{
    ensureGuiApp();
    const FixedToday today;
    TSelectDateDlg form(0);
    EXPECT_EQ(form.Calendar1->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(form.YearEdit->minimum(), 1990);
    EXPECT_EQ(form.YearEdit->maximum(), 2500);
    // Stops here if the count is wrong, so the item checks below index an existing entry.
    ASSERT_EQ(form.MonthList->count(), 12);
    EXPECT_EQ(form.MonthList->itemText(0), QStringLiteral("January"));
    EXPECT_EQ(form.MonthList->itemText(11), QStringLiteral("December"));
    EXPECT_EQ(form.YearEdit->value(), 2026);
    EXPECT_EQ(form.MonthList->currentIndex(), 11);
    EXPECT_EQ(form.Calendar1->selectedDate(), Today);
}

TEST(SelectDateDlg, OkWritesTheDateOfYearMonthAndDay)
{
    ensureGuiApp();
    const FixedToday today;
    const ModalWatchdog watchdog(5000);
    TDateTime date = 12345;
    whenModal<TSelectDateDlg>([](TSelectDateDlg* form) {
        // The start is 29 December 2026. The year change keeps the 29th, and the month change then
        // cuts it to 28, so the day is picked last.
        form->YearEdit->setValue(2031);
        form->MonthList->setCurrentIndex(1); // February: day 29 becomes 28
        EXPECT_EQ(form->Calendar1->selectedDate(), QDate(2031, 2, 28));
        form->Calendar1->setSelectedDate(QDate(2031, 2, 10));
        form->OkBtn->click();
    });
    ASSERT_TRUE(ShowSelectDateDlg(static_cast<QWidget*>(nullptr), date, 0));
    EXPECT_EQ(DateTimeValue::toDate(date), QDate(2031, 2, 10));
}

// An initial date is passed in, so today does not matter and is not fixed. It differs from the
// caller's date, which shows that the calendar starts from the third argument.
TEST(SelectDateDlg, CancelLeavesTheCallersDateAlone)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(5000);
    TDateTime date = DateTimeValue::fromDate({2001, 5, 6});
    const TDateTime before = date;
    whenModal<TSelectDateDlg>([](TSelectDateDlg* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Select Date"));
        EXPECT_EQ(form->Calendar1->selectedDate(), QDate(2010, 8, 9));
        form->YearEdit->setValue(2020);
        // The year was changed first, so there is an edit for Cancel to throw away.
        form->CancelBtn->click();
    });
    EXPECT_FALSE(ShowSelectDateDlg(static_cast<QWidget*>(nullptr), date, DateTimeValue::fromDate({2010, 8, 9})));
    EXPECT_EQ(date, before);
}
