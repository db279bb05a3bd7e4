/*
 * Drives the client data dialog and its customer number and delivery date pickers as live widgets,
 * over data files written to a temporary folder for the test. A Job holds the folder, scripted
 * prompt answers, settings, client and takeoff data, and builds the dialog over them, so files and
 * settings must be prepared before the dialog is made. Tests then press buttons or emit signals
 * and check three places: the widgets, the prompts raised, and the files as read back from disk.
 * Pickers that block their caller are answered by a handler queued before the press that opens
 * them.
 */
#include "dialogs/LumoraClientDataDlg.h"
#include "dialogs/LumoraSelectClientNumberDlg.h"
#include "dialogs/LumoraSelectDateDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/files/TKXIniFile.h"
#include "core/guitests/GuiTestApp.h"
#include "dialogs/ClientProfiles.h"
#include "dialogs/DialogFilePicker.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Finds a child by its Qt object name. A miss records a failure that names the widget, but
// EXPECT_TRUE does not stop the test, so null is still returned to the caller.
template <typename W>
W* child(QWidget* dialog, const char* name)
{
    W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

// Answers the next modal dialog of type D from a zero-delay timer.
template <typename D>
void whenModal(std::function<void(D*)> Answer, bool* Seen)
{
    // Must be called before the action that opens the dialog. A modal dialog blocks its caller in
    // a nested event loop, and that loop is what fires this timer. Seen is kept as a raw pointer,
    // so the flag has to live until the handler has run.
    QTimer::singleShot(0, [Answer = std::move(Answer), Seen] {
        // The cast gives null both when nothing is modal and when the modal window is of another
        // type; either way Seen becomes false.
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        *Seen = dialog != nullptr;
        // A modal window of another type is closed instead of answered, so the blocked call can
        // return and the test fails on its Seen check rather than hanging.
        if (dialog)
            Answer(dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

// A job over a shared data folder and its working copy.
struct Job {
    // Members are destroyed in reverse order, so the settings built on this folder's path go
    // before the folder does.
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    // Held by pointer because it is built in the constructor body, after the application and the
    // folders exist.
    std::unique_ptr<TLumoraSystemData> settings;
    TTakeoffData takeoff;
    // Read only inside dialog(), so a test sets it before that call; a later change does not reach
    // an open dialog.
    bool office = false;
    Job()
    {
        ensureGuiApp();
        // The names are appended with no separator, so folder.path() has to end in one for these
        // directories to land inside the folder.
        QDir().mkpath(folder.path() + QStringLiteral("Jobs"));
        QDir().mkpath(folder.path() + QStringLiteral("Shared"));
        QDir().mkpath(folder.path() + QStringLiteral("Work"));
        settings = std::make_unique<TLumoraSystemData>(folder.path(), nullptr);
    }
    // Both paths are asked for with the trailing slash, since callers append a file name directly.
    QString shared() const { return folder.file(QStringLiteral("Shared/")); }
    QString work() const { return folder.file(QStringLiteral("Work/")); }
    // Builds and shows a dialog from the Job's present state. The dialog gets raw pointers to
    // client, settings and takeoff, so the Job must outlive it; the tests ensure this by declaring
    // the Job first.
    std::unique_ptr<TVeskClientDataDlg> dialog(bool NewJob)
    {
        TVeskClientDataDlg::Arguments args;
        args.NewJob = NewJob;
        args.ClientData = &client;
        args.SystemData = settings.get();
        args.SystemPath = folder.path();
        args.DataBaseSystemPath = work();
        args.OrigionalDataBaseSystemPath = shared();
        args.UseInVantreeOffice = office;
        args.TakeoffData = &takeoff;
        auto d = std::make_unique<TVeskClientDataDlg>(nullptr, args);
        // Shown without exec(), so control comes straight back and the test can work the widgets
        // itself.
        d->show();
        return d;
    }
};

// Answers the profile name question with a fixed name for as long as the object lives. The hook is
// static and so shared by all client data dialogs, which is why the tests keep each instance in a
// small scope around the click that asks.
class NameInput {
public:
    explicit NameInput(QString name)
    {
        // The name is captured by value, because the stored function runs long after this
        // constructor's parameter is gone.
        TVeskClientDataDlg::SetProfileNameInput(
            [name](QWidget*, const QString&, const QString&) { return std::optional<QString>(name); });
    }
    // Clearing the hook keeps this name from answering a question in a later step or test.
    ~NameInput() { TVeskClientDataDlg::SetProfileNameInput({}); }
};

} // namespace

// Only the shared folder is seeded; the working folder starts empty, so files found there must
// have been put there by the dialog.
TEST(ClientDataDlgProfiles, ShowCopiesTheDataFilesAndListsClientsAndProfiles)
{
    Job job;
    // Best is listed without a section of its own and still counts as a client, which makes two
    // entries.
    job.folder.write(QStringLiteral("Shared/Client Data.DTA"),
                     "[Company Profiles]\r\nAce=\r\nBest=\r\n[Ace]\r\nAddress=1 Ace St\r\nNumber=77\r\n"
                     "Contact=Al\r\nEmail=al@ace.test\r\nFax=9\r\n");
    // zeta stands first in the file, so finding Alpha at index 0 shows sorting and not file order.
    job.folder.write(QStringLiteral("Shared/LoadProfile.dta"),
                     "[ALL CLIENT PROFILES]\r\nzeta=0\r\nAlpha=0\r\n[Alpha]\r\nJobName=From profile\r\n");
    job.folder.write(QStringLiteral("Shared/LoadProfileNZ.dta"), "[ALL CLIENT PROFILES]\r\nKiwi=0\r\n");
    auto d = job.dialog(true);
    for (const char* file : {"Client Data.DTA", "LoadProfile.dta", "LoadProfileNZ.dta"})
        EXPECT_TRUE(job.folder.exists(QStringLiteral("Work/") + QLatin1String(file))) << file;
    auto* clients = child<QComboBox>(d.get(), "ClientNameEdit");
    ASSERT_EQ(clients->count(), 2);
    // The list is filled, yet a new job starts with no client chosen.
    EXPECT_TRUE(clients->currentText().isEmpty());
    auto* profiles = child<QComboBox>(d.get(), "ClientProfilesSelect");
    ASSERT_EQ(profiles->count(), 2);
    EXPECT_EQ(profiles->itemText(0), QStringLiteral("Alpha")) << "sorted";

    // choosing a client fills its fields; typing a name clears them
    clients->setCurrentIndex(0);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to run the dialog's handler.
    emit clients->activated(0);
    EXPECT_EQ(child<QLineEdit>(d.get(), "ClientAddressEdit")->text(), QStringLiteral("1 Ace St"));
    EXPECT_EQ(child<QLineEdit>(d.get(), "ClientContactNameEdit")->text(), QStringLiteral("Al"));
    clients->lineEdit()->setText(QStringLiteral("Ac"));
    // Likewise setText does not emit textEdited, the signal that stands for typing.
    emit clients->lineEdit()->textEdited(QStringLiteral("Ac"));
    EXPECT_TRUE(child<QLineEdit>(d.get(), "ClientAddressEdit")->text().isEmpty());

    // choosing a profile fills the dialog; the material code lists its own
    profiles->setCurrentIndex(0);
    emit profiles->activated(0);
    EXPECT_EQ(child<QLineEdit>(d.get(), "JobNameEdit")->text(), QStringLiteral("From profile"));
    // The profile holds only JobName, so the ticked box and the Vic below are what the dialog
    // shows for keys the profile lacks.
    EXPECT_TRUE(child<QCheckBox>(d.get(), "UseMaximumSupplyLengthEdit")->isChecked());
    EXPECT_EQ(child<QComboBox>(d.get(), "StateSelect")->currentText(), QStringLiteral("Vic"));
    // Here the index change alone has to swap the profile list, with no activated signal. The same
    // combo box is refilled, from Alpha and zeta to Kiwi alone, so the profiles pointer stays
    // good.
    child<QComboBox>(d.get(), "cbMaterialCode")->setCurrentIndex(1);
    ASSERT_EQ(profiles->count(), 1);
    EXPECT_EQ(profiles->itemText(0), QStringLiteral("Kiwi"));

    // outside office mode: no customer number or delivery panel
    EXPECT_TRUE(child<QLineEdit>(d.get(), "ClientNumberEdit")->isHidden());
    // isHidden() asks whether the widget itself was hidden. isVisible() would also be false for a
    // widget that merely sits on a page not showing.
    EXPECT_TRUE(child<QPushButton>(d.get(), "GetCustomerNumberBtn")->isHidden());
    EXPECT_TRUE(child<QPushButton>(d.get(), "SelectDeliveryDateBtn")->isHidden());
    EXPECT_FALSE(child<QPushButton>(d.get(), "AddClientBtn")->isHidden());
    EXPECT_FALSE(child<QPushButton>(d.get(), "SaveProfileBtn")->isHidden());
    // Loading, choosing and switching lists must all happen without a question to the user.
    EXPECT_TRUE(job.prompts.asked().isEmpty());
}

// Takes one profile through its life: save, a declined overwrite, load and delete. Each stage
// relies on the state the one before left behind.
TEST(ClientDataDlgProfiles, SaveUpdateAndDeleteProfilesAsk)
{
    Job job;
    auto d = job.dialog(true);
    auto* profiles = child<QComboBox>(d.get(), "ClientProfilesSelect");
    // update and delete without a profile chosen
    child<QPushButton>(d.get(), "UpdateProfileBtn")->click();
    child<QPushButton>(d.get(), "DeleteProfileBtn")->click();
    EXPECT_EQ(job.prompts.texts(), (QStringList{QStringLiteral("Select a profile to update first."),
                                                QStringLiteral("Select a profile to delete first.")}));

    child<QComboBox>(d.get(), "ClientNameEdit")->setEditText(QStringLiteral("Acme"));
    // The state is stored by its position in the list: index 2 is written as BracketPriceList=2
    // and must load back as Qld.
    child<QComboBox>(d.get(), "StateSelect")->setCurrentIndex(2);   // Qld
    child<QComboBox>(d.get(), "CostIncreaseSelect")->setCurrentIndex(0);
    child<TKXNumEdit>(d.get(), "CostIncreaseTimberEdit")->setValue(4);
    child<TKXNumEdit>(d.get(), "CostIncreaseMetalEdit")->setValue(2);
    {
        // The blanks around the name are trimmed before it becomes a section and a list entry, so
        // the checks below look for "Acme Std".
        NameInput input(QStringLiteral("  Acme Std  "));
        child<QPushButton>(d.get(), "SaveProfileBtn")->click();
    }
    ASSERT_EQ(profiles->count(), 1);
    EXPECT_EQ(profiles->currentText(), QStringLiteral("Acme Std"));
    // Opened after the save, straight from the shared file, so the values checked are those on
    // disk and not those in the widgets.
    const TKXIniFile shared(job.shared() + QStringLiteral("LoadProfile.dta"));
    EXPECT_EQ(shared.ReadString(QStringLiteral("Acme Std"), QStringLiteral("ClientName"), {}), QStringLiteral("Acme"));
    EXPECT_EQ(shared.ReadString(QStringLiteral("Acme Std"), QStringLiteral("BracketPriceList"), {}), QStringLiteral("2"));
    EXPECT_EQ(shared.ReadString(QStringLiteral("Acme Std"), QStringLiteral("Timber Cost Increase"), {}), QStringLiteral("4"));
    EXPECT_EQ(shared.ReadString(QStringLiteral("Acme Std"), QStringLiteral("Cost Increase"), {}), QStringLiteral("0"));
    // No data files were seeded here, so the save has to reach the working folder as well as the
    // shared one.
    EXPECT_TRUE(job.folder.exists(QStringLiteral("Work/LoadProfile.dta")));

    // the same name in other letters asks to update; No clears the choice
    job.prompts.script(mrNo);
    {
        // Differs from the saved "Acme Std" only in case and must count as the same profile, while
        // the question quotes the name as typed. The mrNo is scripted beforehand because the
        // question comes up during the click.
        NameInput input(QStringLiteral("ACME STD"));
        child<QPushButton>(d.get(), "SaveProfileBtn")->click();
    }
    EXPECT_EQ(job.prompts.texts().last(),
              QStringLiteral("A client profile \"ACME STD\" already exists. Do you wish to update this to the current "
                             "settings."));
    // No drops the selection but keeps the entry, so the next step has to select index 0 again.
    EXPECT_EQ(profiles->currentIndex(), -1);
    EXPECT_EQ(profiles->count(), 1);

    // a new job loads it back: state and cost increases as saved
    profiles->setCurrentIndex(0);
    // Moves the state off Qld first; otherwise the check after loading would pass even if the
    // profile changed nothing.
    child<QComboBox>(d.get(), "StateSelect")->setCurrentIndex(0);
    emit profiles->activated(0);
    EXPECT_EQ(child<QComboBox>(d.get(), "StateSelect")->currentText(), QStringLiteral("Qld"));
    EXPECT_EQ(child<QComboBox>(d.get(), "CostIncreaseSelect")->currentText(), QStringLiteral("Timber and Metal Items"));
    EXPECT_EQ(child<TKXNumEdit>(d.get(), "CostIncreaseTimberEdit")->Value(), 4);

    job.prompts.script(mrYes);
    // Delete works on the profile still selected from the loading step above.
    child<QPushButton>(d.get(), "DeleteProfileBtn")->click();
    EXPECT_EQ(job.prompts.texts().last(), QStringLiteral("Do you wish to delete the profile \"Acme Std\"?"));
    EXPECT_EQ(profiles->count(), 0);
    // A new reader for the state after the delete, so the check does not rest on what the earlier
    // one read before it.
    const TKXIniFile after(job.shared() + QStringLiteral("LoadProfile.dta"));
    EXPECT_FALSE(after.SectionExists(QStringLiteral("Acme Std")));
}

// Covers adding and deleting a client, including the empty name and a declined delete.
TEST(ClientDataDlgProfiles, AddAndDeleteClientAskFirst)
{
    Job job;
    auto d = job.dialog(true);
    // A new job has no client name yet, so this press must end in the message and add nothing.
    child<QPushButton>(d.get(), "AddClientBtn")->click();
    EXPECT_EQ(job.prompts.texts(), QStringList{QStringLiteral("No client name has been entered.")});
    auto* clients = child<QComboBox>(d.get(), "ClientNameEdit");
    clients->setEditText(QStringLiteral("Cee Homes"));
    child<QLineEdit>(d.get(), "ClientAddressEdit")->setText(QStringLiteral("3 Cee St"));
    child<QPushButton>(d.get(), "AddClientBtn")->click();
    EXPECT_EQ(clients->count(), 1);
    const QString file = job.shared() + QStringLiteral("Client Data.DTA");
    // Each check builds a temporary reader, so it sees the file as the latest click left it.
    EXPECT_EQ(TKXIniFile(file).ReadString(QStringLiteral("Cee Homes"), QStringLiteral("Address"), {}),
              QStringLiteral("3 Cee St"));

    // No keeps the client; Yes removes it from the shared list only
    job.prompts.script(mrNo);
    child<QPushButton>(d.get(), "btnDeleteClient")->click();
    EXPECT_EQ(job.prompts.texts().last(), QStringLiteral("Do you wish to delete the client Cee Homes?"));
    EXPECT_TRUE(TKXIniFile(file).SectionExists(QStringLiteral("Cee Homes")));
    job.prompts.script(mrYes);
    // The same press works a second time because No left the name and the fields in place.
    child<QPushButton>(d.get(), "btnDeleteClient")->click();
    EXPECT_FALSE(TKXIniFile(file).SectionExists(QStringLiteral("Cee Homes")));
    // The working copy has no such section either; the client lives on only in the open dialog's
    // list and fields, as the last two checks show.
    EXPECT_FALSE(TKXIniFile(job.work() + QStringLiteral("Client Data.DTA")).SectionExists(QStringLiteral("Cee Homes")));
    EXPECT_EQ(clients->count(), 1) << "the open dialog keeps the name";
    EXPECT_EQ(child<QLineEdit>(d.get(), "ClientAddressEdit")->text(), QStringLiteral("3 Cee St"));
}

TEST(ClientDataDlgProfiles, OfficeModePicksTheCustomerNumberAndTheDeliveryDate)
{
    Job job;
    job.office = true;
    // The customer list is read from a binary Excel file, so a real one is made by a short Python
    // script that gets its target path as sys.argv[1].
    const QString workbook = job.folder.file(QStringLiteral("Customers.XLS"));
    QProcess writer;
    writer.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook(); ws = wb.add_sheet('C')\n"
                                 "rows = [['Customer Number', 'Company Name', 'Address 1', 'Address 2'],"
                                 " [1001, 'ACME HOMES', '1 Main St', ' Springvale'], [1002, 'Best', '', '']]\n"
                                 "for r, row in enumerate(rows):\n"
                                 "    for c, v in enumerate(row): ws.write(r, c, v)\n"
                                 "wb.save(sys.argv[1])\n"),
                  workbook});
    // waitForFinished() is false if Python could not start or ran past 30 seconds. Both checks are
    // fatal, as the rest of the test needs the workbook.
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << "python3-xlwt is needed";
    // Stored before the dialog is made, since the customer number button takes its workbook from
    // the settings.
    job.settings->PutVantreeCustomerNumberSourceFile(workbook);
    auto d = job.dialog(true);
    EXPECT_FALSE(child<QLineEdit>(d.get(), "ClientNumberEdit")->isHidden());
    EXPECT_TRUE(child<QPushButton>(d.get(), "AddClientBtn")->isHidden());
    EXPECT_TRUE(child<QPushButton>(d.get(), "SaveProfileBtn")->isHidden());

    bool seen = false;
    whenModal<TSelectClientNumberDlg>(
        [](TSelectClientNumberDlg* p) {
            // Lower-case "acme" must find "ACME HOMES", so the search ignores case and accepts
            // part of a name. Find makes the match current, and the select button then takes that
            // row.
            child<QLineEdit>(p, "SearchTextEdit")->setText(QStringLiteral("acme"));
            child<QPushButton>(p, "FindBtn")->click();
            child<QPushButton>(p, "SelectNumberAndDetailsBtn")->click();
        },
        &seen);
    child<QPushButton>(d.get(), "GetCustomerNumberBtn")->click();
    ASSERT_TRUE(seen);
    // The number was written as a numeric cell and must come back as plain "1001", with no
    // decimals.
    EXPECT_EQ(child<QLineEdit>(d.get(), "ClientNumberEdit")->text(), QStringLiteral("1001"));
    EXPECT_EQ(child<QComboBox>(d.get(), "ClientNameEdit")->currentText(), QStringLiteral("ACME HOMES"));
    // The second address part carries a leading blank in the workbook; the joined address must
    // have exactly one space between the parts.
    EXPECT_EQ(child<QLineEdit>(d.get(), "ClientAddressEdit")->text(), QStringLiteral("1 Main St Springvale"));
    EXPECT_EQ(job.settings->GetVantreeCustomerNumberSourceFile(), workbook);

    // the delivery date: a Sunday refused, a Wednesday taken
    QDate wednesday = QDate::currentDate().addDays(7);
    // Starting a week ahead, this stops 7 to 13 days from today, so that Wednesday and the Sunday
    // four days later both fall inside the calendar's 180-day range whenever the test runs.
    while (wednesday.dayOfWeek() != Qt::Wednesday)
        wednesday = wednesday.addDays(1);
    whenModal<TSelectDateDlg>(
        [wednesday](TSelectDateDlg* p) {
            // Wednesday plus four days is the Sunday that has to be refused.
            p->MonthCalendar1()->setSelectedDate(wednesday.addDays(4));
            child<QPushButton>(p, "SelectBtn")->click();
            // Checked inside the handler, because the dialog is gone once the second press accepts
            // the Wednesday.
            EXPECT_TRUE(p->isVisible()) << "a Sunday keeps the dialog open";
            p->MonthCalendar1()->setSelectedDate(wednesday);
            child<QPushButton>(p, "SelectBtn")->click();
        },
        &seen);
    child<QPushButton>(d.get(), "SelectDeliveryDateBtn")->click();
    ASSERT_TRUE(seen);
    // The whole list is compared, so the Sunday must give the one message of this test, and
    // neither the customer pick nor the Wednesday may add another.
    EXPECT_EQ(job.prompts.texts(), QStringList{WeekendDeliveryMessage});
    EXPECT_EQ(child<QLabel>(d.get(), "DeliveryDateLabel")->text(), wednesday.toString(QStringLiteral("dd/MM/yyyy")));
}

TEST(SelectDateDlg, TheRangeRunsFrom2010To180DaysAheadAndCancelKeepsTheDate)
{
    ensureGuiApp();
    // Fixes "today" so the range can be checked against constant dates. It is put back right after
    // construction, so the dialog has to work out its range while it is being built.
    TSelectDateDlg::SetToday(QDate(2026, 6, 10));
    TSelectDateDlg dialog(nullptr, QDate(2026, 6, 12));
    TSelectDateDlg::SetToday({});
    EXPECT_EQ(dialog.MonthCalendar1()->minimumDate(), QDate(2010, 1, 1));
    // 180 days after 10 June 2026: 20 days are left in June, then 31, 31, 30, 31 and 30 take it to
    // 173 at the end of November, and 7 more give 7 December.
    EXPECT_EQ(dialog.MonthCalendar1()->maximumDate(), QDate(2026, 12, 7));
    EXPECT_EQ(dialog.MonthCalendar1()->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(dialog.SelectedDate(), QDate(2026, 6, 12));

    QDate date(2026, 6, 12);
    bool seen = false;
    whenModal<TSelectDateDlg>([](TSelectDateDlg* p) { p->reject(); }, &seen);
    // The date goes in by reference; after a cancel the call returns false and the caller's value
    // stays as it was.
    EXPECT_FALSE(ShowSelectDateDlg(nullptr, date));
    EXPECT_TRUE(seen);
    EXPECT_EQ(date, QDate(2026, 6, 12));
}

TEST(SelectClientNumberDlg, AnUnreadableWorkbookIsReportedAndGivesAnEmptyList)
{
    ensureGuiApp();
    TestFolder folder;
    ScriptedPrompts prompts;
    folder.write(QStringLiteral("Bad.XLS"), "this is no workbook");
    // The file exists but is not a workbook. The message is expected from the constructor itself,
    // as the dialog is never shown.
    TSelectClientNumberDlg dialog(nullptr, folder.path(), folder.file(QStringLiteral("Bad.XLS")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The customer list ") + folder.file(QStringLiteral("Bad.XLS"))
                                           + QStringLiteral(" could not be read.")});
    EXPECT_EQ(dialog.StringGrid1()->rowCount(), 0);
    // Called directly with an empty search box, which must give the message about the missing
    // search text.
    dialog.FindBtnClick();
    EXPECT_EQ(prompts.texts().last(), NoSearchStringMessage);

    // a missing workbook hides the list; Cancel after another file keeps
    // the caller's path
    TSelectClientNumberDlg missing(nullptr, folder.path(), folder.file(QStringLiteral("None.XLS")));
    // None.XLS is never written. Unlike the unreadable file, a missing one hides the whole list
    // panel.
    EXPECT_TRUE(missing.findChild<QWidget*>(QStringLiteral("GridPanel"))->isHidden());
    EXPECT_FALSE(missing.findChild<QPushButton*>(QStringLiteral("SelectNumberBtn"))->isEnabled());
    QString number, company, a1, a2, workbook = folder.file(QStringLiteral("None.XLS"));
    bool seen = false;
    whenModal<TSelectClientNumberDlg>([](TSelectClientNumberDlg* p) { p->reject(); }, &seen);
    EXPECT_FALSE(ShowSelectClientNumberDlg(nullptr, folder.path(), number, company, a1, a2, workbook));
    EXPECT_EQ(workbook, folder.file(QStringLiteral("None.XLS")));
}

// The selection buttons offer only what the workbook gave: an unreadable or
// an empty list leaves both disabled, and OK hands back a customer number
// or nothing.
TEST(SelectClientNumberDlg, SelectionButtonsFollowTheListAndOkNeverGivesAnEmptyNumber)
{
    ensureGuiApp();
    TestFolder folder;
    folder.write(QStringLiteral("Bad.XLS"), "this is no workbook");
    // Writes a workbook from a Python list literal that replaces %1 in the script. The first inner
    // list is the heading row, and cells left out of a shorter row are simply not written.
    auto xls = [&](const char* name, const char* rows) {
        QProcess writer;
        writer.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook(); ws = wb.add_sheet('C')\n"
                                     "rows = %1\n"
                                     "for r, row in enumerate(rows):\n"
                                     "    for c, v in enumerate(row): ws.write(r, c, v)\n"
                                     "wb.save(sys.argv[1])\n")
                          .arg(QLatin1String(rows)),
                      folder.file(QLatin1String(name))});
        EXPECT_TRUE(writer.waitForFinished(30000));
        EXPECT_EQ(writer.exitCode(), 0) << "python3-xlwt is needed";
    };
    // headings only, and a list whose second row has no number
    xls("Empty.XLS", "[['Customer Number', 'Company Name', 'Address 1', 'Address 2']]");
    // Reading stops at the first row without a number, so LATE with 1003 behind the gap is not
    // offered and the table below expects 0 rows.
    xls("Gap.XLS", "[['Customer Number', 'Company Name'], ['', 'NO NUMBER'], [1003, 'LATE']]");
    xls("Good.XLS", "[['Customer Number', 'Company Name', 'Address 1', 'Address 2'], [1001, 'ACME', '1 Main St', "
                    "'Springvale'], [1002, 'Best', '', '']]");
    struct Case { const char* file; bool enabled; int rows; };
    // Good.XLS has three rows, one of them headings, which leaves 2 customers.
    const Case cases[] = {{"Bad.XLS", false, 0}, {"Empty.XLS", false, 0}, {"Gap.XLS", false, 0},
                          {"Good.XLS", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new prompt script for each case keeps the message about Bad.XLS out of the cases after
        // it.
        ScriptedPrompts prompts;
        const QString workbook = folder.file(QLatin1String(c.file));
        // This instance is never shown and serves only to check the initial state; the show
        // routine below makes its own.
        TSelectClientNumberDlg dialog(nullptr, folder.path(), workbook);
        EXPECT_EQ(dialog.StringGrid1()->rowCount(), c.rows);
        auto* number = dialog.findChild<QPushButton*>(QStringLiteral("SelectNumberBtn"));
        auto* details = dialog.findChild<QPushButton*>(QStringLiteral("SelectNumberAndDetailsBtn"));
        EXPECT_EQ(number->isEnabled(), c.enabled);
        EXPECT_EQ(details->isEnabled(), c.enabled);

        // through the show routine: the buttons are pressed as they stand,
        // first with no customer chosen, then (where there is one) with the
        // second row current
        QString got = QStringLiteral("kept"), company = QStringLiteral("kept"), a1, a2, path = workbook;
        bool seen = false;
        bool openAfterEmptyPress = false;
        // Capturing locals by reference works because the handler runs during the show call below,
        // while they are all still alive.
        whenModal<TSelectClientNumberDlg>(
            [&](TSelectClientNumberDlg* p) {
                auto* n = p->findChild<QPushButton*>(QStringLiteral("SelectNumberBtn"));
                auto* d = p->findChild<QPushButton*>(QStringLiteral("SelectNumberAndDetailsBtn"));
                // No current cell means no customer chosen. In the first three cases the buttons
                // are disabled and click() does nothing; for Good.XLS the presses do arrive and
                // must leave the dialog open.
                p->StringGrid1()->setCurrentCell(-1, -1);
                n->click();
                d->click();
                openAfterEmptyPress = p->isVisible();
                if (p->StringGrid1()->rowCount() > 1) {
                    // Rows count from 0, so row 1 is the second customer, 1002 Best.
                    p->StringGrid1()->setCurrentCell(1, 0);
                    d->click();
                } else {
                    // With no customer to take, the dialog has to be rejected here or the show
                    // call would not return.
                    p->reject();
                }
            },
            &seen);
        const bool taken = ShowSelectClientNumberDlg(nullptr, folder.path(), got, company, a1, a2, path);
        ASSERT_TRUE(seen);
        EXPECT_TRUE(openAfterEmptyPress);
        EXPECT_EQ(taken, c.enabled);
        EXPECT_EQ(got, c.enabled ? QStringLiteral("1002") : QStringLiteral("kept"));
        EXPECT_EQ(company, c.enabled ? QStringLiteral("Best") : QStringLiteral("kept"));
        EXPECT_EQ(path, workbook);
    }
}

// Follows a profile from the shared file through the widgets into the two places OK stores it: the
// client's record and the takeoff data.
TEST(ClientDataDlgProfiles, AChosenProfileIsTheJobsOnOk)
{
    Job job;
    // Values are chosen to need translating: state 3 becomes SA, "class 1a" becomes the listed
    // "Class 1a", and blocking choice 2 sets the 1800 flag. In the notes "~" ends a line, so
    // "one~two~" gives two lines and no empty third.
    job.folder.write(QStringLiteral("Shared/LoadProfile.dta"),
                     "[ALL CLIENT PROFILES]\r\nFrame=0\r\n[Frame]\r\nClientName=Frame Co\r\nBracketPriceList=3\r\nBuildingClassification=class 1a\r\n"
                     "Structural Category=2\r\nDefaultJoistSpacingEdit=600\r\nNumRaftersEdit=2\r\n"
                     "JoistBlockingoverInternalsupportsEdit=1\r\nJoistInternalBlockingAt=2\r\nExternalPierSpacingEdit=1800\r\nFLL=1.5\r\nCurrWindSpeed=50\r\n"
                     "Builders Notes=one~two~\r\n");
    // an existing job: OK stores into its header and the caller's job
    job.client.Init(false);
    job.client.PutReference(QStringLiteral("R-5"));
    // The old name and Vic differ from the profile's, so the final checks cannot pass on values
    // left from before.
    job.client.PutClientName(QStringLiteral("Old"));
    job.client.PutState(VIC);
    job.client.PutStructureType(1);
    job.settings->PutLastFileName(job.folder.path() + QStringLiteral("Jobs/"), QStringLiteral("R-5"));
    // Starts at 1 so that the 2 expected after OK must have come from the profile.
    job.client.ClientdataRecord.DefaultRafterData.DefaultJoistOverSupportNumberOf = 1;
    auto d = job.dialog(false);
    auto* profiles = child<QComboBox>(d.get(), "ClientProfilesSelect");
    ASSERT_EQ(profiles->count(), 1);
    profiles->setCurrentIndex(0);
    emit profiles->activated(0);
    EXPECT_EQ(child<QComboBox>(d.get(), "ClientNameEdit")->currentText(), QStringLiteral("Frame Co"));
    EXPECT_EQ(child<QComboBox>(d.get(), "StateSelect")->currentText(), QStringLiteral("SA"));
    EXPECT_TRUE(child<QRadioButton>(d.get(), "Category2Select")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>(d.get(), "BuildersNoteEdit")->toPlainText(), QStringLiteral("one\ntwo"));
    d->accept();
    // OK can be turned down with a prompt, so a failure here prints the prompts raised, and the
    // checks on stored values do not run.
    ASSERT_EQ(d->result(), QDialog::Accepted) << job.prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(job.client.GetDefaultLoadProfile(), QStringLiteral("Frame"));
    EXPECT_EQ(job.client.GetClientName(), QStringLiteral("Frame Co"));
    EXPECT_EQ(job.client.GetState(false), SA);
    EXPECT_EQ(job.client.GetBuildingClassification(), QStringLiteral("Class 1a")) << "listed names ignore case";
    EXPECT_EQ(job.client.ClientdataRecord.DefaultJoistData.DefaultSpacing, 600);
    EXPECT_TRUE(job.client.ClientdataRecord.DefaultJoistData.DefaultBlockingAt1800);
    // the fourth page's sub-pages show the profile's member defaults and
    // store them
    EXPECT_EQ(job.client.ClientdataRecord.DefaultRafterData.DefaultJoistOverSupportNumberOf, 2);
    EXPECT_EQ(job.client.ClientdataRecord.DefaultRafterData.DefaultSpacing, 450) << "a missing key's default";
    EXPECT_EQ(job.client.ClientdataRecord.DefaultSubFloorData.DefaultExternalPierSpacing, 1800);
    // Loads and wind speed go to the takeoff data and not to the client record.
    EXPECT_EQ(job.takeoff.GetDefaultLoad_(fll), 1.5);
    EXPECT_EQ(job.takeoff.GetWindSpeedUltimate(), 50);
}

// A profile or client is kept under its name as a key of its list file. A
// name the file would give back cut at its "=", or take as a comment or a
// section, is refused with a message and nothing is written; any other
// name is listed again, as typed, when the file is read back.
TEST(ClientDataDlgProfiles, ANameTheListCannotGiveBackIsRefused)
{
    struct Case {
        const char* name;
        bool kept;
    };
    // The kept names hold "[" and ";" further in, where the file does not take them for a section
    // or a comment; they matter only as the first character.
    const Case cases[] = {
        {"Eq=Prof", false}, {";Note", false}, {"[Sect", false}, {"Acme [Std]", true}, {"Brick; Tile", true},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        // A new Job for each name, so the lists start empty and each can be compared with exactly
        // one entry or none.
        Job job;
        auto d = job.dialog(true);
        // The same name serves as client and as profile, so each case tries both lists.
        child<QComboBox>(d.get(), "ClientNameEdit")->setEditText(name);
        {
            NameInput input(name);
            child<QPushButton>(d.get(), "SaveProfileBtn")->click();
        }
        child<QPushButton>(d.get(), "AddClientBtn")->click();
        const ClientProfiles::TDataFolders folders{job.work(), job.shared()};
        // Both lists are read again from the files, which is where a name cut at "=" would show;
        // the combo box could still hold the text as typed.
        const QStringList profiles = ClientProfiles::ReadProfileList(folders, mct_Australia);
        const QStringList clients = ClientProfiles::ReadClientList(folders);
        if (c.kept) {
            EXPECT_TRUE(job.prompts.texts().isEmpty()) << job.prompts.texts().join(u'\n').toStdString();
            EXPECT_EQ(profiles, QStringList{name});
            EXPECT_EQ(clients, QStringList{name});
            EXPECT_EQ(child<QComboBox>(d.get(), "ClientProfilesSelect")->currentText(), name);
        } else {
            // The messages must come in the order of the presses: the profile first, then the
            // client.
            EXPECT_EQ(job.prompts.texts(),
                      (QStringList{QStringLiteral("The profile name \"%1\" cannot be kept: a name may not contain "
                                                  "\"=\" or begin with \";\" or \"[\".")
                                       .arg(name),
                                   QStringLiteral("The client name \"%1\" cannot be kept: a name may not contain "
                                                  "\"=\" or begin with \";\" or \"[\".")
                                       .arg(name)}));
            EXPECT_TRUE(profiles.isEmpty()) << profiles.join(u'|').toStdString();
            EXPECT_TRUE(clients.isEmpty()) << clients.join(u'|').toStdString();
            // A refused name must not appear in the open dialog's list either.
            EXPECT_EQ(child<QComboBox>(d.get(), "ClientProfilesSelect")->count(), 0);
        }
    }
}
