/*
 * Tests the client data and loads dialogs through their named widgets, while scripts answer the
 * prompts, the file choice and the pickers. A test fills a Job, opens a dialog on it, sets widgets
 * as a user would, calls accept() or reject() and then reads the job's data, the recorded prompts
 * and in places a job file loaded afresh. The dialogs work on the Job's own objects, so the Job
 * has to outlive them. The scripted services are reached through a static install, so each must be
 * created before the step that calls it and puts the former one back when destroyed.
 */
#include "dialogs/LumoraClientDataDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/guitests/GuiTestApp.h"
#include "core/text/TDateTime.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/TBlockingMaterialDlg.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/VeskCommonDataModule.h"
#include "dialogs/tests/MemberModelFixture.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The job file dialog scripted: each call gives the next file (empty:
// cancelled) and records the folder and name it was offered.
class ScriptedChooser final : public TakeoffFileChooser {
public:
    // Takes the answers in the order they will be asked for. Installing happens here, so creating
    // the object is enough to keep the real file dialog from opening and blocking the test.
    explicit ScriptedChooser(QStringList files) : m_files(std::move(files))
    {
        m_previous = TakeoffDialogServices::install(this);
    }
    // Puts back whatever was installed before, so choosers may be nested as long as they are
    // destroyed in the reverse order, which local variables do by themselves.
    ~ScriptedChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString& InitialFolder, const QString& InitialName) override
    {
        // Folder and name are joined with "|", so one string compare covers both and shows where
        // the folder ends: "Jobs/" and "R.TCT" give "Jobs/|R.TCT". It is recorded before the
        // answer, so a cancelled call counts too.
        offered.append(InitialFolder + QLatin1Char('|') + InitialName);
        // Once the list is used up each further call counts as cancelled, so a dialog that asks
        // again after a refused name cannot loop forever. The test for empty must come first,
        // since takeFirst() needs an element.
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }
    QStringList offered;

private:
    QStringList m_files;
    TakeoffFileChooser* m_previous = nullptr;
};

// The load magnitude and wind speed pickers scripted.
class ScriptedPickers final : public DesignProgramDialogs {
public:
    // Installed for as long as the object lives, like the file chooser. A test sets the public
    // values below before clicking a button; they stay as set until changed, so two dialogs in a
    // row get the same answers.
    ScriptedPickers() { m_previous = DesignProgramDialogServices::install(this); }
    ~ScriptedPickers() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMagnitudeSelectDlg(const QString&, const QString&, double& Value, Variables Code) override
    {
        // The code names the load whose button was clicked. Keeping the list lets a test prove
        // that a given row asks for its own load, and that no other row was asked for.
        codes.append(Code);
        Value = magnitude;
        return true;
    }
    bool ShowSelectWindSpeedDlg(double& WindSpeed, bool& Cyclonic, MaterialCodeTypeSet) override
    {
        WindSpeed = speed;
        Cyclonic = cyclonic;
        return true;
    }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList& MasterMarks, const QStringList&,
                                QString& ModelName, bool AskBracketEnds, int) override
    {
        // Just the number of offered models is kept, which is enough to tell an empty library from
        // a filled one. The expectation below runs inside the call, so a caller that asks for
        // bracket ends fails at this point.
        modelLists.append(MasterMarks.size());
        EXPECT_FALSE(AskBracketEnds);
        ModelName = model;
        return true;
    }
    double magnitude = 0;
    double speed = 0;
    bool cyclonic = false;
    QString model;
    QList<int> modelLists;
    QList<Variables> codes;

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// One job in a folder of its own, with everything a dialog needs. Each test, and often each case
// in a loop, makes a new one so that no prompt, setting or file carries over from another. Members
// are destroyed in reverse order, so the folder and the prompts outlast the settings and the job
// data.
struct Job {
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    std::unique_ptr<TLumoraSystemData> settings;
    TTakeoffData takeoff;
    Job()
    {
        // Widgets need a running QApplication, so this comes before any dialog is built. The
        // settings are held by pointer because they are to be made in the body, after the
        // application and the folders are there.
        ensureGuiApp();
        QDir().mkpath(folder.path() + QStringLiteral("Jobs"));
        settings = std::make_unique<TLumoraSystemData>(folder.path(), nullptr);
    }
    // Opens the dialog on this job's data; NewJob picks between a job still to be named and one
    // that exists. It receives raw pointers to the members, so changes on either side are seen by
    // the other, and the returned dialog must be destroyed before the Job.
    std::unique_ptr<TVeskClientDataDlg> dialog(bool NewJob)
    {
        TVeskClientDataDlg::Arguments args;
        args.NewJob = NewJob;
        args.ClientData = &client;
        args.SystemData = settings.get();
        args.SystemPath = folder.path();
        args.DataBaseSystemPath = folder.path();
        args.OrigionalDataBaseSystemPath = folder.path();
        args.TakeoffData = &takeoff;
        auto d = std::make_unique<TVeskClientDataDlg>(nullptr, args);
        // Shown without exec(), so control returns to the test at once. Visibility and focus can
        // then be checked, and accept() or reject() called directly, with no nested event loop.
        d->show();
        return d;
    }
};

template <typename W>
W* child(QWidget* dialog, const char* name)
{
    // A wrong object name is reported with that name but does not end the test, as a function with
    // a return value cannot use ASSERT. The null pointer is returned then, and a caller that goes
    // on to use it will crash after the message.
    W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

// Fills what a new Australian job needs to pass OK.
void fillNewJob(QWidget* d, const char* reference)
{
    child<QLineEdit>(d, "JobReferenceEdit")->setText(QString::fromLatin1(reference));
    child<QComboBox>(d, "ClientNameEdit")->setEditText(QStringLiteral("Acme"));
    // The box lists the states without a blank entry, so an index is the state's value less one:
    // index 0 is VIC, and other tests use SA - 1 and QLD - 1. No choice at all is index -1.
    child<QComboBox>(d, "StateSelect")->setCurrentIndex(0);
    child<QRadioButton>(d, "Category1Select")->setChecked(true);
}

} // namespace

TEST(ClientDataDlg, ANewJobStartsWithItsDefaults)
{
    struct Case { QDate today; QDate delivery; };
    // The three dates tell the rule apart from its neighbours: two calendar days on, with a
    // weekend moved to Monday. Thursday 17 gives Saturday 19 and so Monday 21, and Friday 18 gives
    // Sunday 20 and the same Monday. Counting two working days instead would put Friday's delivery
    // on Tuesday 22.
    const Case cases[] = {{QDate(2026, 12, 17), QDate(2026, 12, 21)},   // Thursday -> Monday
                          {QDate(2026, 12, 18), QDate(2026, 12, 21)},   // Friday -> Monday
                          {QDate(2026, 12, 21), QDate(2026, 12, 23)}};  // Monday -> Wednesday
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString().toStdString());
        Job job;
        // Left over from an earlier job on purpose: the last check of the loop shows that opening
        // the dialog for a new job clears the header, not just the widgets.
        job.client.PutReference(QStringLiteral("old"));
        // The date is static, shared by all dialogs, so it is cleared again as soon as the dialog
        // is built. The delivery date is worked out during construction, which is why the label
        // still shows the fixed day's result further down.
        TVeskClientDataDlg::SetToday(c.today);
        auto d = job.dialog(true);
        TVeskClientDataDlg::SetToday({});
        EXPECT_EQ(child<QLabel>(d.get(), "DeliveryDateLabel")->text(), c.delivery.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(child<QComboBox>(d.get(), "StateSelect")->currentIndex(), -1);
        EXPECT_EQ(child<QComboBox>(d.get(), "cbMaterialCode")->currentText(), QStringLiteral("Australian AS1720:2010"));
        EXPECT_TRUE(child<QComboBox>(d.get(), "cbMaterialCode")->isEnabled());
        EXPECT_EQ(child<QComboBox>(d.get(), "FloorDynamicsSelect")->currentText(),
                  QStringLiteral("Spanza - Preferred Floor Dynamic"));
        EXPECT_TRUE(child<QCheckBox>(d.get(), "PreliminaryJobSelect")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d.get(), "CopyrightSelect")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(d.get(), "Category1Select")->isChecked());
        EXPECT_TRUE(job.client.GetReference().isEmpty()) << "the header starts afresh";
    }
}

// Starts each case from a job that would pass, breaks one thing and presses OK. Since just one
// field is wrong, the single expected message also proves that the checks before it were
// satisfied.
TEST(ClientDataDlg, EachFailingCheckShowsItsMessagePageAndFocus)
{
    struct Case {
        // Runs after the job has been filled, so it undoes or adds to valid input. A case that
        // breaks two rules at once would show the message of whichever check comes first.
        std::function<void(QWidget*)> spoil;
        const char* message;
        int page;
        const char* focus;
    };
    const Case cases[] = {
        {[](QWidget* d) { child<QLineEdit>(d, "JobReferenceEdit")->setText(QStringLiteral("  ")); },
         "No reference has been entered.", 0, "JobReferenceEdit"},
        {[](QWidget* d) { child<QComboBox>(d, "StateSelect")->setCurrentIndex(-1); },
         "Select the state that this job is located.", 5, "StateSelect"},
        {[](QWidget* d) { child<QComboBox>(d, "ClientNameEdit")->setEditText(QString()); },
         "No company name has been entered.", 0, "ClientNameEdit"},
        {[](QWidget* d) { child<QCheckBox>(d, "DeliverToSiteChecked")->setChecked(true); },
         "No job address has been entered.  This is required when Deliver order to job address has been selected.",
         0, "JobAddressEdit"},
        {[](QWidget* d) { child<QCheckBox>(d, "AmendmentSelect")->setChecked(true); },
         "Preliminary Job and Amendment can not be selected at the same time.  Please select one or the other.", 0,
         "PreliminaryJobSelect"},
        {[](QWidget* d) {
             // A new job starts with Preliminary ticked. Unless it is taken off here, the clash of
             // the two ticks would be reported, as in the case above, and the missing amendment
             // number would never be reached.
             child<QCheckBox>(d, "PreliminaryJobSelect")->setChecked(false);
             child<QCheckBox>(d, "AmendmentSelect")->setChecked(true);
         },
         "No amendment number/letter has been entered.  This is required if you have ticked the amendment box.", 0,
         "AmendmentEdit"},
        {[](QWidget* d) { child<QComboBox>(d, "StateSelect")->setCurrentIndex(SA - 1); },
         "You have not set the building classification", 5, "BuildingClassificationSelect"},
        {[](QWidget* d) {
             // Qt ignores setChecked(false) on the checked button of an exclusive group. The
             // exclusiveness has to be switched off first, or the category would stay chosen and
             // the job would pass.
             auto* category = child<QRadioButton>(d, "Category1Select");
             category->setAutoExclusive(false);
             category->setChecked(false);
         },
         "Please select the Structural Category", 0, "Category1Select"},
        {[](QWidget* d) { child<QLineEdit>(d, "ClientAddressEdit")->setText(QStringLiteral("A & B")); },
         "the character \"&\" was found in the client address. This character can not be used. Please remove this "
         "character and replace it.",
         0, "ClientAddressEdit"},
        {[](QWidget* d) { child<QLineEdit>(d, "JobAddressEdit")->setText(QStringLiteral("1 & 2")); },
         "the character \"&\" was found in the job address. This character can not be used. Please remove this "
         "character and replace it.",
         0, "JobAddressEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Job job;
        // Has no file to give. Its record is what counts: it must still be empty at the end of the
        // case, which shows that the checks run before the user is asked for a file.
        ScriptedChooser chooser({});
        auto d = job.dialog(true);
        fillNewJob(d.get(), "R-1");
        // the page in front stays where the check names none
        d->Pages()->setCurrentIndex(5);
        c.spoil(d.get());
        d->accept();
        // Comparing the whole list, not just the last entry, also catches a second message. One
        // failing check has to end OK without going on to the next.
        EXPECT_EQ(job.prompts.texts(), QStringList({QString::fromLatin1(c.message)}));
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        EXPECT_EQ(d->Pages()->currentIndex(), c.page);
        // The focus widget is read through a pointer on the next line, so a dialog without focus
        // has to end the test here and not crash it.
        ASSERT_TRUE(d->focusWidget());
        EXPECT_EQ(d->focusWidget()->objectName(), QString::fromLatin1(c.focus));
        EXPECT_TRUE(chooser.offered.isEmpty());
    }
}

// Follows a new job from the widgets to the disk: fill, press OK, be refused the first file name,
// take the second, then load the written file into an empty object and compare. What is stored
// differently from what was typed, such as notes and document rows, is checked in its stored form.
TEST(ClientDataDlg, ANewJobIsSavedUnderTheChosenFileAndReadsBackWhole)
{
    Job job;
    const QString jobs = job.folder.path() + QStringLiteral("Jobs/");
    // a job of that name is there already: the dialog asks again
    job.folder.write(QStringLiteral("Jobs/A B C.TOF"), "x");
    // The first answer hits the file written above and is refused with a message; the second is
    // free. With one answer alone the second call would count as cancelled and the job would not
    // be saved.
    ScriptedChooser chooser({jobs + QStringLiteral("A B C.TCT"), jobs + QStringLiteral("A B C 2.TCT")});
    ScriptedPickers pickers;
    pickers.magnitude = 1.5;
    pickers.speed = 50;
    auto d = job.dialog(true);
    // Holds two characters a file name cannot carry on every platform. The reference itself is
    // stored unchanged as "A/B:C", while the proposed name has blanks in their place and becomes
    // "A B C.TCT".
    fillNewJob(d.get(), "A/B:C");
    child<QLineEdit>(d.get(), "ClientAddressEdit")->setText(QStringLiteral("2 Side St"));
    child<QLineEdit>(d.get(), "JobAddressEdit")->setText(QStringLiteral("1 Main St"));
    child<QPlainTextEdit>(d.get(), "JobNotesEdit")->setPlainText(QStringLiteral("first\nsecond"));
    child<QPlainTextEdit>(d.get(), "BuildersNoteEdit")->setPlainText(QStringLiteral("line 1\nline 2"));
    // Index 1 picks the overall increase. The timber value of 3 set below then has no effect: the
    // file holds 8 overall and 0 for timber and for metal, so the two kinds never add up.
    child<QComboBox>(d.get(), "CostIncreaseSelect")->setCurrentIndex(1);
    child<TKXNumEdit>(d.get(), "OverallcostincreaseEdit")->setValue(8);
    child<TKXNumEdit>(d.get(), "CostIncreaseTimberEdit")->setValue(3);
    auto* grid = child<QTableWidget>(d.get(), "DocumentGrid");
    // Row 1 is left blank between two filled rows. The stored documents are numbered from 1
    // without gaps, so grid row 0 becomes document 1, grid row 2 becomes document 2 and document 3
    // is empty.
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Plans")));
    grid->setItem(2, 0, new QTableWidgetItem(QStringLiteral("Engineering")));
    grid->setItem(2, 1, new QTableWidgetItem(QStringLiteral("E-2")));
    // Row 8 is the floor live load, as the recorded code fll shows below. The value reaches the
    // takeoff data when OK is pressed and is read from there, not from the job file.
    child<QPushButton>(d.get(), "LoadBtn8")->click();
    child<QPushButton>(d.get(), "WindBtn")->click();
    EXPECT_EQ(child<QLabel>(d.get(), "WindSpeedLabel")->text(), QStringLiteral("Wind Classification N3"));
    d->accept();
    EXPECT_EQ(job.prompts.texts(),
              QStringList({QStringLiteral("The job A B C already exists in this folder. Choose another name for the "
                                          "new job.")}));
    // Must hold before first() is used on the list. Two calls mean that the refusal led back to
    // the file dialog and did not end the new job.
    ASSERT_EQ(chooser.offered.size(), 2);
    EXPECT_EQ(chooser.offered.first(), jobs + QStringLiteral("|A B C.TCT"));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(job.settings->GetLastFileName(), QStringLiteral("A B C 2"));
    EXPECT_EQ(job.takeoff.GetDefaultLoad_(fll), 1.5);
    EXPECT_EQ(job.takeoff.GetWindSpeedUltimate(), 50);
    EXPECT_EQ(pickers.codes, QList<Variables>({fll}));
    EXPECT_EQ(job.folder.read(QStringLiteral("Jobs/A B C.TOF")), QByteArray("x")) << "the other job is untouched";

    // A fresh object starts without any of the values above, so whatever it holds after Load came
    // from the file. Reading job.client instead would pass even if nothing had been written.
    TLumoraClientdata back;
    ASSERT_TRUE(back.Load(jobs, QStringLiteral("A B C 2"), job.folder.path(), *job.settings, 0, false, false));
    EXPECT_EQ(back.GetReference(), QStringLiteral("A/B:C"));
    EXPECT_EQ(back.GetClientName(), QStringLiteral("Acme"));
    EXPECT_EQ(back.GetClientAddress(), QStringLiteral("2 Side St"));
    EXPECT_EQ(back.GetJobAddress(), QStringLiteral("1 Main St"));
    EXPECT_EQ(back.GetState(false), VIC);
    EXPECT_EQ(back.GetStructureType(), 1);
    // The two note fields are stored in different ways. The job notes lose their line break, so
    // "first" and "second" run together, while the builder's notes end each line with "~", the
    // last one included.
    EXPECT_EQ(back.GetNotes(), QStringLiteral("firstsecond"));
    EXPECT_EQ(back.GetBuildersNotes(), QStringLiteral("line 1~line 2~"));
    EXPECT_EQ(back.GetOverAllCostIncrease(), 8);
    EXPECT_EQ(back.GetTimberCostIncrease(), 0);
    EXPECT_EQ(back.GetMetalCostIncrease(), 0);
    EXPECT_EQ(back.GetSupportingDocumentsTitle(1), QStringLiteral("Plans"));
    EXPECT_EQ(back.GetSupportingDocumentsTitle(2), QStringLiteral("Engineering"));
    EXPECT_EQ(back.GetSupportingDocumentsReference(2), QStringLiteral("E-2"));
    EXPECT_TRUE(back.GetSupportingDocumentsTitle(3).isEmpty());
    EXPECT_TRUE(back.GetPreliminary());
    EXPECT_TRUE(back.GetUseEuroCodeDynamicCheckEquations());
    // Today was not fixed for this dialog, so the expected day comes from the rule itself applied
    // to the current date. The worked dates of that rule are in the first test.
    EXPECT_EQ(DateTimeValue::toDate(back.GetDeliveryDate()), ClientDataRules::NewJobDeliveryDate(QDate::currentDate()));
}

// Picks the second material code and leaves state and category alone. In an Australian job that
// would be refused by two checks; here the fields are hidden, OK passes without a prompt and fixed
// values are stored in their place.
TEST(ClientDataDlg, NewZealandAsksNoStateAndStoresVicAndCategoryOne)
{
    Job job;
    const QString jobs = job.folder.path() + QStringLiteral("Jobs/");
    ScriptedChooser chooser({jobs + QStringLiteral("NZ.TCT")});
    auto d = job.dialog(true);
    // Filled by hand because fillNewJob would also choose a state and a category, and the values
    // found at the end could then be the user's and not the dialog's own.
    child<QLineEdit>(d.get(), "JobReferenceEdit")->setText(QStringLiteral("NZ"));
    child<QComboBox>(d.get(), "ClientNameEdit")->setEditText(QStringLiteral("Kiwi"));
    child<QComboBox>(d.get(), "cbMaterialCode")->setCurrentIndex(1);
    // isHidden() is true for a widget that was itself hidden. isVisible() would not do, since it
    // is also false for a widget that merely sits on a page behind the one in front.
    EXPECT_TRUE(child<QComboBox>(d.get(), "StateSelect")->isHidden());
    EXPECT_TRUE(child<QWidget>(d.get(), "StructuralCategoryGroup")->isHidden());
    d->accept();
    EXPECT_TRUE(job.prompts.asked().isEmpty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(job.client.GetState(false), VIC);
    EXPECT_EQ(job.client.GetStructureType(), 1);
    EXPECT_EQ(job.client.GetMaterialCodeType(), mct_NewZealand);
}

// Covers three ways out that must leave the job as it was: no file chosen after OK, Cancel, and
// the close box. The second job is opened twice, so what the first Cancel put back is also what
// the next dialog starts from.
TEST(ClientDataDlg, CancelledFileDialogCancelsAndCancelPutsTheStateBack)
{
    Job job;
    ScriptedChooser chooser({});
    auto d = job.dialog(true);
    fillNewJob(d.get(), "R-2");
    // All checks pass, so the file dialog is asked and answers with nothing. That turns OK into a
    // cancel: the dialog does not stay open, its result is Rejected and no header is written.
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(job.folder.path() + QStringLiteral("Jobs/R-2.TCT")));

    Job existing;
    existing.client.PutState(QLD);
    existing.client.PutReference(QStringLiteral("R-3"));
    existing.takeoff.PutWindSpeedUltimate(40);
    auto e = existing.dialog(false);
    EXPECT_EQ(child<QComboBox>(e.get(), "StateSelect")->currentIndex(), QLD - 1);
    // The material code can be chosen while a job is new, as the first test shows, and is locked
    // once the job exists.
    EXPECT_FALSE(child<QComboBox>(e.get(), "cbMaterialCode")->isEnabled());
    EXPECT_EQ(child<QLabel>(e.get(), "WindSpeedLabel")->text(), QStringLiteral("Wind Classification N2"));
    existing.client.PutState(WA);   // as the default timbers write it while the dialog is open
    e->reject();
    // The dialog keeps the state the job had when it opened and writes it back on reject. Without
    // that the WA set above, behind the dialog's back, would stay in the job after Cancel.
    EXPECT_EQ(existing.client.GetState(false), QLD);
    EXPECT_EQ(existing.client.GetReference(), QStringLiteral("R-3"));
    // the close box acts as Cancel
    auto f = existing.dialog(false);
    existing.client.PutState(WA);
    // Goes through the window's close event and not through reject() directly. The state has to be
    // put back on this path too, hence the second change to WA just before.
    f->close();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(existing.client.GetState(false), QLD);
}

// Runs the loads dialog on the job's defaults three times: cancelled, accepted, and with the snow
// button. The job and the pickers are shared, so each part starts from what the one before left,
// and the recorded codes add up over all of them.
TEST(LoadsDlg, DefaultsAreFilledThroughTheButtonsAndCancelStoresNothing)
{
    Job job;
    ScriptedPickers pickers;
    job.takeoff.PutDefaultLoad(fll, 1.5);
    job.takeoff.PutWindSpeedUltimate(40);
    {
        // The inner block ends the dialog before the takeoff data is read, so a value written as
        // late as in its destructor would be noticed as well.
        TLoadsDlg d(nullptr, job.folder.path(), job.takeoff, job.client);
        // The fields cannot be typed into here; a value comes in through the picker behind the
        // row's button. Setting the picker's answer and clicking is therefore the one way to
        // change it.
        EXPECT_TRUE(d.ValueEdit(8)->isReadOnly());
        EXPECT_EQ(d.ValueEdit(8)->Value(), 1.5);
        EXPECT_EQ(d.WindSpeedLabel()->text(), QStringLiteral("Wind Classification N2"));
        // These answers stay in place for the second dialog below, which clicks without setting
        // them again and so gets 2 for its load and 61, cyclonic, for the wind.
        pickers.magnitude = 2;
        pickers.speed = 61;
        pickers.cyclonic = true;
        d.LoadBtn(8)->click();
        d.WindBtn()->click();
        EXPECT_EQ(d.ValueEdit(8)->Value(), 2);
        // The class follows from the speed and the cyclonic flag together: 40 without cyclones was
        // N2, and 61 with them is C2. Both have to arrive from the picker for this text to change.
        EXPECT_EQ(d.WindSpeedLabel()->text(), QStringLiteral("Wind Classification C2"));
        d.reject();
    }
    // Cancel drops the 2 and the new wind although the fields had shown them. The dialog holds its
    // values itself until accept(), so the takeoff data still reads 1.5, 40 and not cyclonic.
    EXPECT_EQ(job.takeoff.GetDefaultLoad_(fll), 1.5);
    EXPECT_EQ(job.takeoff.GetWindSpeedUltimate(), 40);
    EXPECT_FALSE(job.takeoff.GetCyclonic());
    {
        TLoadsDlg d(nullptr, job.folder.path(), job.takeoff, job.client);
        d.LoadBtn(1)->click();
        d.WindBtn()->click();
        d.accept();
    }
    // First fll from row 8 of the cancelled dialog, then rdl from row 1 of the accepted one. Row 8
    // was not touched the second time, so fll keeps its 1.5 below while rdl takes the 2.
    EXPECT_EQ(pickers.codes, QList<Variables>({fll, rdl}));
    EXPECT_EQ(job.takeoff.GetDefaultLoad_(rdl), 2);
    EXPECT_EQ(job.takeoff.GetDefaultLoad_(fll), 1.5);
    EXPECT_EQ(job.takeoff.GetWindSpeedUltimate(), 61);
    EXPECT_TRUE(job.takeoff.GetCyclonic());
    // the snow row with no calculator says so and keeps its value
    {
        TLoadsDlg d(nullptr, job.folder.path(), job.takeoff, job.client);
        d.LoadBtn(11)->click();
        EXPECT_EQ(job.prompts.texts(),
                  QStringList({QStringLiteral("Unable to locate Snow Load Calculator. Contact Vantree Timber.")}));
        EXPECT_EQ(d.ValueEdit(11)->Value(), 0);
    }
    // New Zealand has no EMC or temperature condition
    job.client.PutMaterialCodeType(mct_NewZealand);
    TLoadsDlg nz(nullptr, job.folder.path(), job.takeoff, job.client);
    nz.show();
    EXPECT_TRUE(nz.EMCEdit()->isHidden());
    EXPECT_TRUE(nz.TemperatureSelect()->isHidden());
}

// Writes two small profile lists, ticks an entry in each and checks the file names stored in the
// job. The lists show plain names; what is stored is built from them on OK.
TEST(ClientDataDlg, TickedCostProfilesAreStoredOnOk)
{
    Job job;
    job.folder.write(QStringLiteral("COST PROFILES/ZIDUZAZUPROFILE.DTA"), "[Profiles]\nBuilder A=1\nAlpha=1\n");
    job.folder.write(QStringLiteral("COST PROFILES/BRACKET COSTS/Bracket Cost Profiles.DTA"), "[Profiles]\nBuilder B=1\n");
    job.client.PutReference(QStringLiteral("R-4"));
    job.client.PutClientName(QStringLiteral("Acme"));
    job.client.PutState(VIC);
    job.client.PutStructureType(2);
    // This stored name stands for no profile of the user's, and the label shows it as "Default".
    // The new tick has to replace it.
    job.client.PutTimberCostProfile_(QStringLiteral("ZIDUZAZU.DTA"));
    auto d = job.dialog(false);
    EXPECT_EQ(child<QLabel>(d.get(), "TimberCostProfileLabel")->text(), QStringLiteral("Default"));
    auto* timber = child<QListWidget>(d.get(), "TimberCostProfileList");
    auto* brackets = child<QListWidget>(d.get(), "BracketCostProfileList");
    ASSERT_EQ(timber->count(), 2);
    // The file names "Builder A" first, yet "Alpha" leads the list, so the order is the sorted
    // one. Index 1, ticked below, is therefore "Builder A".
    EXPECT_EQ(timber->item(0)->text(), QStringLiteral("Alpha"));
    // One profile in the file gives two entries, because the bracket list puts a "DEFAULT" of its
    // own in front. The timber list has no such entry, so its count equals the number of profiles.
    ASSERT_EQ(brackets->count(), 2);
    EXPECT_EQ(brackets->item(0)->text(), QStringLiteral("DEFAULT"));
    timber->item(1)->setCheckState(Qt::Checked);
    brackets->item(1)->setCheckState(Qt::Checked);
    d->accept();
    EXPECT_TRUE(job.prompts.asked().isEmpty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The two kinds get different endings: a timber profile is stored as its name with "Cost.DTA",
    // a bracket profile as its name with ".DTA". Whoever changes one must not carry it over to the
    // other.
    EXPECT_EQ(job.client.GetTimberCostProfile_(), QStringLiteral("Builder ACost.DTA"));
    EXPECT_FALSE(job.client.GetUseTimberCostProfileSavedWithFile());
    EXPECT_EQ(job.client.GetBracketCostProfile_(), QStringLiteral("Builder B.DTA"));
    EXPECT_EQ(job.client.GetStructureType(), 2);
}

TEST(ClientDataDlg, DefaultWallsOfferTheWallTypesAndStoreNoneAsEmpty)
{
    Job job;
    for (const char* f : {"WallType.dta", "UserWallType.dta"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(f),
                                job.folder.file(QLatin1String(f))));
    job.client.PutReference(QStringLiteral("R-5"));
    job.client.PutClientName(QStringLiteral("Acme"));
    job.client.PutState(VIC);
    job.client.PutStructureType(1);
    // Written in lower case on purpose. The list holds "Internal 70", and the stored wall must be
    // found whatever its case; otherwise it would be added as a fifth entry.
    job.client.PutDefaultInternalWall(QStringLiteral("internal 70"));
    auto d = job.dialog(false);
    auto* external = child<QComboBox>(d.get(), "ExternalWallSelect");
    auto* internal = child<QComboBox>(d.get(), "InternalWallSelect");
    // The index is used on the next line, so the count has to be right first. It includes the
    // "None" that the dialog puts at index 0, ahead of the wall types.
    ASSERT_EQ(external->count(), 3);
    EXPECT_EQ(external->itemText(2), QStringLiteral("Timber Frame"));
    EXPECT_EQ(external->currentText(), QStringLiteral("None"));
    EXPECT_EQ(internal->count(), 4) << "a stored wall the lists hold is not added again";
    EXPECT_EQ(internal->currentText(), QStringLiteral("Internal 70"));
    external->setCurrentIndex(2);
    // Index 0 is "None", a text for the user alone. It is stored as an empty string, so other code
    // can test for a missing wall without knowing the word.
    internal->setCurrentIndex(0);
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(job.client.GetDefaultExternalWall(), QStringLiteral("Timber Frame"));
    EXPECT_TRUE(job.client.GetDefaultInternalWall().isEmpty());
}

// The shipped timber data in the job's folders, every group offering the
// "Standard" size list.
void copyShippedTimbers(const TestFolder& folder)
{
    const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    for (const QString& f : source.entryList(QDir::Files))
        QFile::copy(source.absoluteFilePath(f), folder.file(f));
    // The size object reads the folder it is given, so the data files must have been copied before
    // this line. Changes are made to the copies, and the source tree stays as it is.
    TNewLumoraTimberSize sizes(mct_Australia, folder.path());
    sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), folder.path());
    // Runs through pointers to the four setters, so one call line serves all groups. This works
    // because they share one signature; a setter with other parameters cannot join the list.
    // SaveMark then writes them all at once.
    for (auto put : {&TNewLumoraTimberSize::PutDefaultJoist, &TNewLumoraTimberSize::PutDefaultBeams,
                     &TNewLumoraTimberSize::PutDefaultRafters, &TNewLumoraTimberSize::PutDefaultRoofBeams})
        (sizes.*put)(QStringLiteral("Standard"));
    sizes.SaveMark(mct_Australia, folder.path(), true);
}

// Chooses an entry as a user would. The text must be in the list; if not, the ASSERT leaves this
// helper but not the test that called it, which goes on with the old choice.
void chooseTimber(QWidget* d, const char* box, const QString& timber)
{
    auto* b = child<QComboBox>(d, box);
    const int i = b->findText(timber);
    ASSERT_GE(i, 0) << timber.toStdString();
    b->setCurrentIndex(i);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex. The test has
    // to send it itself, or whatever the dialog connects to it would not run.
    emit b->activated(i);
}

// Opens a job with a stored joist timber, checks that its row shows it, gives the floor beams an
// I-joist and compares both records after OK. The joist row is not touched, so it also shows that
// an unchanged timber survives being loaded and stored.
TEST(ClientDataDlg, DefaultTimbersShowTheJobsTimbersAndStoreTheChoice)
{
    Job job;
    copyShippedTimbers(job.folder);
    job.client.PutReference(QStringLiteral("R-6"));
    job.client.PutClientName(QStringLiteral("Acme"));
    job.client.PutState(VIC);
    job.client.PutStructureType(1);
    TTimberPropertiesRecord joist;
    joist.Material = QStringLiteral("Radiata Pine");
    joist.Grade = QStringLiteral("MGP12");
    joist.Depth = QStringLiteral("240");
    joist.Width = QStringLiteral("45");
    joist.NumberOf = 2;
    job.client.PutJoistDefaultMaterial(joist);
    // With stock lengths off, the length of the job's own applies and its panel shows. The test
    // types 6000 before it ticks the box, and that value is stored even though the panel is hidden
    // when OK is pressed.
    job.client.PutUseMaximumStockLengths(false);
    job.client.PutOverrideMaximumStockLength(5400);
    auto d = job.dialog(false);
    // the supply length shows while the stock lengths are not used
    EXPECT_FALSE(child<QWidget>(d.get(), "OverRideSupplyLengthPanel")->isHidden());
    EXPECT_EQ(child<TKXNumEdit>(d.get(), "OverRideSupplyLengthEdit")->Value(), 5400);
    child<TKXNumEdit>(d.get(), "OverRideSupplyLengthEdit")->setValue(6000);
    child<QCheckBox>(d.get(), "UseMaximumSupplyLengthEdit")->setChecked(true);
    EXPECT_TRUE(child<QWidget>(d.get(), "OverRideSupplyLengthPanel")->isHidden());
    EXPECT_EQ(child<QComboBox>(d.get(), "JoistVanrSelectTimber")->currentText(), QStringLiteral("Radiata Pine"));
    EXPECT_FALSE(child<QWidget>(d.get(), "JoistVanrLVLPanel")->isHidden());
    EXPECT_TRUE(child<QWidget>(d.get(), "JoistVanrIBeamPanel")->isHidden());
    EXPECT_EQ(child<QComboBox>(d.get(), "JoistVanrGradeEdit")->currentText(), QStringLiteral("MGP12"));
    EXPECT_EQ(child<QComboBox>(d.get(), "JoistVanrDepthEdit")->currentText(), QStringLiteral("240"));
    EXPECT_EQ(child<QSpinBox>(d.get(), "JoistVanrNumberOfEdit")->value(), 2);

    // the floor beams take an I-beam: the code panel shows, the number is 1
    chooseTimber(d.get(), "FloorBeamVanrSelectTimber", QStringLiteral("I-Joist"));
    EXPECT_FALSE(child<QWidget>(d.get(), "FloorBeamVanrIBeamPanel")->isHidden());
    EXPECT_TRUE(child<QWidget>(d.get(), "FloorBeamVanrLVLPanel")->isHidden());
    // The code is read from the list and not written into the test, so the test does not depend on
    // which I-joist comes first in the data. An empty code would make the later comparison
    // meaningless, hence the ASSERT.
    const QString code = child<QComboBox>(d.get(), "FloorBeamVanrIBeamCodeEdit")->itemText(0);
    ASSERT_FALSE(code.isEmpty());
    child<QComboBox>(d.get(), "FloorBeamVanrIBeamCodeEdit")->setCurrentIndex(0);
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(job.client.GetJoistDefaultMaterial().Grade, QStringLiteral("MGP12"));
    EXPECT_EQ(job.client.GetJoistDefaultMaterial().NumberOf, 2);
    const TTimberPropertiesRecord beam = job.client.GetFloorBeamDefaultMaterial();
    EXPECT_EQ(beam.Material, QStringLiteral("I-Joist"));
    // For an I-beam the record's Grade holds the chosen code, and Depth stays empty. A sawn timber
    // such as the joist above uses the same fields for "MGP12" and "240".
    EXPECT_EQ(beam.Grade, code);
    EXPECT_TRUE(beam.Depth.isEmpty());
    EXPECT_EQ(beam.NumberOf, 1);
    EXPECT_TRUE(job.client.GetUseMaximumStockLengths());
    EXPECT_EQ(job.client.GetOverrideMaximumStockLength(), 6000);
}

// A new job has no state yet, and the timbers cannot be chosen without one. The choice is answered
// with a message, taken back to index -1, and the page is changed so that the user can see where
// to go.
TEST(ClientDataDlg, ATimberChosenBeforeTheStateAsksForTheState)
{
    Job job;
    copyShippedTimbers(job.folder);
    auto d = job.dialog(true);
    // Brings the timbers page to the front first. The final check would otherwise prove nothing,
    // as the dialog might have been on the client page all along.
    d->Pages()->setCurrentIndex(ClientDataRules::TimbersPage);
    chooseTimber(d.get(), "RafterVanrSelectTimber", QStringLiteral("Radiata Pine"));
    EXPECT_EQ(job.prompts.texts(), QStringList{DefaultTimberRules::SelectStateFirst});
    EXPECT_EQ(child<QComboBox>(d.get(), "RafterVanrSelectTimber")->currentIndex(), -1);
    EXPECT_EQ(d->Pages()->currentIndex(), int(ClientDataRules::ClientJobPage));
}

// Presses OK twice in one dialog: the first is refused for a blocking length of 0, the second
// raises the question about the saw list. It runs once for each answer, because the answer decides
// about existing saw items and not about the job's setting.
TEST(ClientDataDlg, IBeamSettingsAreStoredAndAChangedCutToIsOfferedToTheSawList)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(int(answer));
        Job job;
        job.client.PutReference(QStringLiteral("R-7"));
        job.client.PutClientName(QStringLiteral("Acme"));
        job.client.PutState(VIC);
        job.client.PutStructureType(1);
        // With this switched on the "Cut To" box shows, and its change concerns the saw list. The
        // list below gets 2 items in row 1 so that there is something for the answer to act on.
        job.client.PutAutoSelectIBeamsToSaw(true);
        job.client.PutCutIBeamsTo(Next_100_mm_);
        job.client.PutSupplyRandomBlockingLengths(0);
        job.takeoff.PutNumberOfItemsTOBeCutBySaw(1, 2);
        auto d = job.dialog(false);
        auto* cutTo = child<QComboBox>(d.get(), "CutIBeamsToSelect");
        EXPECT_EQ(cutTo->currentText(), QStringLiteral("Next 100mm"));
        EXPECT_FALSE(cutTo->isHidden());
        EXPECT_TRUE(child<QWidget>(d.get(), "SupplyRandomBlockingLengthPanel")->isHidden());
        child<QCheckBox>(d.get(), "SpecifyIBeamHolesSelect")->setChecked(true);
        // Found by its text, so the order of the entries may change. It has to differ from the
        // stored "Next 100mm", since the question is raised for a changed setting.
        cutTo->setCurrentIndex(cutTo->findText(QStringLiteral("Cut To Length")));

        // specific lengths of 0 mm are refused by OK
        child<QComboBox>(d.get(), "SupplyRandomBlockingLengthsSelect")->setCurrentIndex(1);
        EXPECT_FALSE(child<QWidget>(d.get(), "SupplyRandomBlockingLengthPanel")->isHidden());
        d->accept();
        // One prompt so far: the refusal came before the question about "Cut To". Were it the
        // other way round, a user could answer the question and then still be sent back.
        ASSERT_EQ(job.prompts.texts(), QStringList{"The length to supply blocking lengths to is set to zero"});
        EXPECT_EQ(d->Pages()->currentIndex(), int(ClientDataRules::JoistSettingsPage));
        ASSERT_TRUE(d->focusWidget());
        EXPECT_EQ(d->focusWidget()->objectName(), QStringLiteral("SupplyRandomBlockingLengthValueEdit"));
        child<TKXNumEdit>(d.get(), "SupplyRandomBlockingLengthValueEdit")->setValue(900);

        // Queued after the refused OK, so that it is used for the question and not for the
        // message. The prompts keep a record over both presses, which is why the total is 2 and
        // the question is at index 1.
        job.prompts.script(answer);
        d->accept();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        ASSERT_EQ(job.prompts.asked().size(), 2);
        EXPECT_TRUE(job.prompts.texts().at(1).startsWith("You have changed the \"Cut To\" default setting."));
        // Holds for Yes and for No. The answer governs just the items already on the saw list:
        // after Yes both are Cut_To_Length, after No both remain at Stock_Length.
        EXPECT_EQ(job.client.GetCutIBeamsTo(), Cut_To_Length);
        EXPECT_TRUE(job.client.GetSpecifyIBeamHoles());
        EXPECT_EQ(job.client.GetSupplyRandomBlockingLengths(), 1);
        EXPECT_EQ(job.client.GetSupplyRandomBlockingLengthValue(), 900);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(job.takeoff.GetItemsTOBeCutBySawCutTo(1, i), answer == mrYes ? Cut_To_Length : Stock_Length);
    }
}

// Stores two designs on disk, changes the job's category from 1 to 3 and answers the question with
// Yes and then with No. The designs are not part of the dialog's data, so the effect is looked for
// in the files.
TEST(ClientDataDlg, AChangedCategoryConfirmedMarksEveryDesignMark)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        Job job;
        const QString jobs = job.folder.path() + QStringLiteral("Jobs/");
        // The designs are kept under the job's folder and name, and the dialog learns both from
        // the last job in the settings. Without this line it would have no job whose designs it
        // could change.
        job.settings->PutLastFileName(jobs, QStringLiteral("House"));
        for (const char* mark : {"B1", "J2"}) {
            TDesignData design;
            design.PutMark(QLatin1String(mark));
            design.PutStructuralCategory(1);
            // Starts as calculated, so that the change can be seen. After Yes the category a
            // design was calculated for is no longer its own, and the flag must be off; after No
            // it has to stay on.
            design.PutMemberCalculated(true);
            ASSERT_TRUE(design.SaveMark(jobs, QStringLiteral("House"), job.folder.path()));
        }
        job.client.PutReference(QStringLiteral("R-5"));
        job.client.PutClientName(QStringLiteral("Acme"));
        job.client.PutState(VIC);
        job.client.PutStructureType(1);
        job.prompts.script(answer);
        auto d = job.dialog(false);
        child<QRadioButton>(d.get(), "Category3Select")->setChecked(true);
        d->accept();
        EXPECT_EQ(job.prompts.texts(),
                  QStringList({QStringLiteral("You have changed the Structural Category. Do you wish for this change to "
                                              "be applied to all existing members?")}));
        EXPECT_EQ(job.client.GetStructureType(), 3);
        for (const char* mark : {"B1", "J2"}) {
            // A new object for each mark, loaded from disk, so the values cannot be left over from
            // the ones saved above. Two marks are used to show that the change does not stop at
            // the first.
            TDesignData design;
            ASSERT_TRUE(design.LoadMark(mct_Australia, jobs, QStringLiteral("House"), job.folder.path(),
                                        QLatin1String(mark)));
            EXPECT_EQ(design.GetStructuralCategory(), answer == mrYes ? 3 : 1) << mark;
            EXPECT_EQ(design.GetMemberCalculated(), answer != mrYes) << mark;
        }
    }
}

namespace {

// Answers for the user in the spell check: "Helo" is changed to "Hello", any other word is
// ignored. The words are recorded in the order in which they were asked about, and that order
// shows how the controls are visited.
class ScriptedDecider final : public SpellCheckDecider {
public:
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString& Replacement) override
    {
        asked.append(Word);
        Replacement = Word == QStringLiteral("Helo") ? QStringLiteral("Hello") : Word;
        return Word == QStringLiteral("Helo") ? SpellDecision::Change : SpellDecision::Ignore;
    }
    QStringList asked;
};

} // namespace

TEST(ClientDataDlg, OkSpellChecksTheEightControlsInOrderWhenTheSettingsAsk)
{
    Job job;
    // Reads its dictionaries from the folder of the test program. Whether that worked is tested
    // before it is installed, so a failure ends the test with no pointer to a dead object left
    // behind.
    TVeskCommonDataModuleUnit checker(QCoreApplication::applicationDirPath(), QStringLiteral("kim"));
    ASSERT_TRUE(checker.isValid()) << "the dictionaries beside the tests";
    TVeskCommonDataModuleUnit* previous = TVeskCommonDataModuleUnit::install(&checker);
    ScriptedDecider decider;
    checker.setDecider(&decider);
    job.settings->PutDoSpellCheck(true);
    job.client.PutReference(QStringLiteral("R-6"));
    job.client.PutState(VIC);
    job.client.PutStructureType(1);
    auto d = job.dialog(false);
    // Four controls get a misspelt word, each a different one, so every word in the record points
    // to its control. The fields are set in an order that matches the expected visit: contact
    // name, client name, job name, builder's note.
    child<QLineEdit>(d.get(), "ClientContactNameEdit")->setText(QStringLiteral("Contactt"));
    child<QComboBox>(d.get(), "ClientNameEdit")->setEditText(QStringLiteral("Helo"));
    child<QLineEdit>(d.get(), "JobNameEdit")->setText(QStringLiteral("Jobb"));
    child<QPlainTextEdit>(d.get(), "BuildersNoteEdit")->setPlainText(QStringLiteral("Notte"));
    d->accept();
    // Put back directly after OK. The checker is a local object, and nothing between the install
    // and this line can leave the test early, as only EXPECT is used there.
    TVeskCommonDataModuleUnit::install(previous);
    EXPECT_EQ(decider.asked, QStringList({"Contactt", "Helo", "Jobb", "Notte"}));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The correction has to reach the stored name, so the check must run before the widgets are
    // read into the job. "Contactt" and the others were ignored and are kept as typed.
    EXPECT_EQ(job.client.GetClientName(), QStringLiteral("Hello"));
    EXPECT_TRUE(job.prompts.asked().isEmpty()) << "OK reports no end of the check";
}

// Sets options on the four sub pages, is refused once for a missing material, mends that and reads
// the saved job file. Joists and rafters get opposite settings in several fields, so a mix-up of
// the two records would show.
TEST(ClientDataDlg, TheJoistRafterBeamAndBearerSubPagesAreStoredInTheJobFile)
{
    Job job;
    const QString jobs = job.folder.path() + QStringLiteral("Jobs/");
    ScriptedChooser chooser({jobs + QStringLiteral("R-20.TCT")});
    ScriptedPickers pickers;
    auto d = job.dialog(true);
    fillNewJob(d.get(), "R-20");
    QTabWidget* sub = d->JoistSettingsPages();
    ASSERT_EQ(sub->count(), 4);
    EXPECT_EQ(sub->tabText(0), QStringLiteral("Joists"));
    EXPECT_EQ(sub->tabText(1), QStringLiteral("Sub Floor Bearers"));
    EXPECT_EQ(sub->tabText(2), QStringLiteral("Rafters"));
    EXPECT_EQ(sub->tabText(3), QStringLiteral("Floor Beams/Roof Beams/Beams by Others"));
    // no blocking timbers in this program folder
    auto* joistBlocking = child<QComboBox>(d.get(), "JoistBlockingMaterialEdit");
    // Without blocking timbers three fixed entries remain. The timbers would stand between index
    // 0, the job's own material, and "Other Material", so the position of the latter depends on
    // the data and is looked up by text below.
    EXPECT_EQ(joistBlocking->count(), 3);
    for (const char* name : {"JoistHangingBracketPanel", "RafterHangingBracketPanel", "FloorBeamHangingBracketPanel"})
        EXPECT_TRUE(child<QWidget>(d.get(), name)->isHidden()) << name;

    // joists: half bearing with end blocking of other material, none chosen yet
    child<QComboBox>(d.get(), "JoistBearLengthSelect")->setCurrentIndex(1);
    EXPECT_FALSE(child<QWidget>(d.get(), "JoistBlockingPanel")->isHidden());
    child<QCheckBox>(d.get(), "JoistApplyBlockingEdit")->setChecked(true);
    joistBlocking->setCurrentIndex(joistBlocking->findText(QStringLiteral("Other Material")));
    EXPECT_FALSE(child<QPushButton>(d.get(), "SelectJoistBlockingMaterial1")->isHidden());
    child<TKXNumEdit>(d.get(), "DefaultJoistSpacingEdit")->setValue(450);
    child<QCheckBox>(d.get(), "JoistBlockingoverInternalsupportsEdit")->setChecked(true);
    EXPECT_TRUE(child<QComboBox>(d.get(), "JoistInternalBlockingAt")->isEnabled());
    // One box is stored as two flags. Index 2 sets DefaultBlockingAt1800 and leaves
    // DefaultBlockingEvery2ndJoist off, as the loaded record shows.
    child<QComboBox>(d.get(), "JoistInternalBlockingAt")->setCurrentIndex(2);
    // This tick makes the first joist follow the joist spacing, so a distance of its own has no
    // meaning and the field is switched off. The rafters below take the other way: no tick, and a
    // distance typed in.
    child<QCheckBox>(d.get(), "HalfJoistEdit")->setChecked(true);
    EXPECT_FALSE(child<TKXNumEdit>(d.get(), "FirstJoistSpacingEdit")->isEnabled());
    // rafters: butting into the support hides the blocking
    child<QComboBox>(d.get(), "RafterBearLengthSelect")->setCurrentIndex(0);
    EXPECT_TRUE(child<QWidget>(d.get(), "RafterBlockingPanel")->isHidden());
    child<QCheckBox>(d.get(), "HalfRafterEdit")->setChecked(false);
    // Given as text with a fraction on purpose. The job file holds a whole number, and 13.5 comes
    // back as 14, so it is rounded and not cut off to 13.
    child<TKXNumEdit>(d.get(), "FirstRafterSpacingEdit")->setText(QStringLiteral("13.5"));
    child<QCheckBox>(d.get(), "PlaceRafter")->setChecked(true);
    child<QSpinBox>(d.get(), "NumRaftersEdit")->setValue(2);
    child<QComboBox>(d.get(), "FloorBeamBearingSelect")->setCurrentIndex(2);
    // bearers: the stump panel follows the boundary box, the models the picker
    child<QCheckBox>(d.get(), "ExternalPlaceBearerAlongBoundaryEdit")->setChecked(true);
    EXPECT_FALSE(child<QWidget>(d.get(), "ExternalStumpPanel")->isHidden());
    child<QSpinBox>(d.get(), "ExternalPierSpacingEdit")->setValue(1800);
    EXPECT_EQ(child<QLabel>(d.get(), "ExtMemberTypeLabel")->text(), QStringLiteral("No model selected"));
    // The scripted picker answers with this name whatever list it gets. Here the list is empty,
    // which its recorded size of 0 confirms, and the name is taken over all the same.
    pickers.model = QStringLiteral("Bearer 2 Span");
    child<QPushButton>(d.get(), "ExternalMemberTypeBtn")->click();
    EXPECT_EQ(child<QLabel>(d.get(), "ExtMemberTypeLabel")->text(), QStringLiteral("Bearer 2 Span"));
    EXPECT_EQ(pickers.modelLists, QList<int>({0})) << "the program folder holds no model library";

    // OK check 10: the joist end blocking has no material
    d->Pages()->setCurrentIndex(0);
    // The client page and the last sub page are put in front, both different from where the
    // failing field is. OK must therefore change the page, change the sub page to 0 and set the
    // focus, in that order of nesting.
    sub->setCurrentIndex(3);
    d->accept();
    EXPECT_EQ(job.prompts.texts(), QStringList({"You have not selected the material to use for the joist end "
                                                "blocking. Please select this material."}));
    EXPECT_TRUE(chooser.offered.isEmpty());
    EXPECT_EQ(d->Pages()->currentIndex(), int(ClientDataRules::JoistSettingsPage));
    EXPECT_EQ(sub->currentIndex(), 0);
    ASSERT_TRUE(d->focusWidget());
    EXPECT_EQ(d->focusWidget()->objectName(), QStringLiteral("SelectJoistBlockingMaterial1"));

    // the job's own material for blocking passes
    joistBlocking->setCurrentIndex(0);
    EXPECT_TRUE(child<QPushButton>(d.get(), "SelectJoistBlockingMaterial1")->isHidden());
    d->accept();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    // Read back from disk into an empty object. The fixed references below point into it, so it
    // has to live until the last check.
    TLumoraClientdata back;
    ASSERT_TRUE(back.Load(jobs, QStringLiteral("R-20"), job.folder.path(), *job.settings, 0, false, false));
    const TDefaultJoistData& joists = *back.GetDefaultJoistData();
    EXPECT_EQ(joists.DefaultBearingDistance, 1);
    EXPECT_TRUE(joists.DefaultApplyEndBlocking);
    EXPECT_EQ(joists.NewDefaultBlockingMaterialSelection, 0);
    EXPECT_EQ(joists.DefaultSpacing, 450);
    EXPECT_TRUE(joists.DefaultApplyInternalBlocking);
    EXPECT_TRUE(joists.DefaultBlockingAt1800);
    EXPECT_FALSE(joists.DefaultBlockingEvery2ndJoist);
    EXPECT_TRUE(joists.DefaultFirstJoistAtJoistSpacing);
    EXPECT_TRUE(joists.DefaultJoisthangerName.isEmpty()) << "\"not defined\" is no hanger";
    const TDefaultJoistData& rafters = *back.GetDefaultRafterData();
    EXPECT_EQ(rafters.DefaultBearingDistance, 0);
    EXPECT_FALSE(rafters.DefaultFirstJoistAtJoistSpacing);
    EXPECT_EQ(rafters.DefaultFirstJoistOffSetDistance, 14);
    EXPECT_TRUE(rafters.DefaultJoistOverSupport);
    EXPECT_EQ(rafters.DefaultJoistOverSupportNumberOf, 2);
    EXPECT_EQ(back.GetDefaultFloorBeamData()->DefaultBearingDistance, 2);
    const TDefaultSubFloorData& bearers = *back.GetDefaultSubFloorData();
    EXPECT_TRUE(bearers.DefaultExternalPlaceBearerAlongBoundary);
    EXPECT_EQ(bearers.DefaultExternalPierSpacing, 1800);
    EXPECT_EQ(bearers.DefaultExternalModel.toQString(), QStringLiteral("Bearer 2 Span"));
    EXPECT_TRUE(bearers.DefaultInternalModel.toQString().isEmpty());
}

// Here the dialog edits one design and not just the job's defaults. The master mark names a model
// whose loads decide which rows show. The test goes through OK, Cancel and refused input on the
// same design, so each part builds on the values of the one before.
TEST(LoadsDlg, MemberModeLaysOutTheModelsLoadsAndCancelPutsTheWindBack)
{
    Job job;
    ScriptedPickers pickers;
    writeFloorJoistModels(job.folder.path());
    job.takeoff.PutDefaultLoad(fll, 1.5);
    TDesignData design;
    design.PutMasterMark(QStringLiteral("FJ"));
    // Loads 1 and 2 are given and load 3 is left at 0. That makes row 3 show the model's own
    // default of 1.1, while rows 1 and 2 keep the design's values.
    design.PutLoadValues(1, 1.5);
    design.PutLoadValues(2, 40);
    design.PutWindSpeedUltimate(40);
    design.PutEMC(15);
    TKelvracompData member;
    {
        TLoadsDlg d(nullptr, job.folder.path(), job.folder.path(), job.takeoff, job.client, design, member);
        d.show();
        EXPECT_EQ(member.GetBM_Mark(), QStringLiteral("FJ")) << "the member data holds the model";
        EXPECT_TRUE(d.WindBtn()->isHidden()) << "the model has no wind load";
        EXPECT_TRUE(d.WindSpeedLabel()->isHidden());
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("DescriptionLabel1"))->text(), QStringLiteral("Floor Live Load"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("UnitLabel2"))->text(), QStringLiteral("kg/m^2"));
        EXPECT_TRUE(d.ValueEdit(1)->isReadOnly());
        EXPECT_FALSE(d.ValueEdit(3)->isReadOnly()) << "a point load is typed in";
        EXPECT_TRUE(d.LoadBtn(3)->isHidden());
        EXPECT_EQ(d.ValueEdit(3)->Value(), 1.1) << "the model's default for a load of 0";
        // The model has fewer loads than the dialog has rows. The rows from 5 on must be hidden,
        // as they would otherwise offer values that belong to no load.
        for (int row = 5; row <= 11; ++row)
            EXPECT_TRUE(d.ValueEdit(row)->isHidden()) << row;
        EXPECT_EQ(d.EMCEdit()->Value(), 15);
        pickers.magnitude = 2;
        d.LoadBtn(1)->click();
        d.ValueEdit(3)->setText(QStringLiteral("3.5"));
        // Queued for the question that a changed load raises when it differs from the job's
        // default: the default is 1.5 and the new value 2. With Yes, both the design and the
        // takeoff data end up at 2.
        job.prompts.script(mrYes);
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(pickers.codes, QList<Variables>({fll}));
    EXPECT_EQ(job.prompts.texts(),
              QStringList({"Do you wish to update the default Floor Live Load from 1.5kPa to 2.0kPa?"}));
    EXPECT_EQ(job.takeoff.GetDefaultLoad_(fll), 2);
    EXPECT_EQ(design.GetLoadValues(1), 2);
    EXPECT_EQ(design.GetLoadValues(3), 3.5);
    EXPECT_TRUE(design.GetDataChanged());

    // a model with wind shows the wind button; Cancel after a new wind
    // speed leaves the design data as it was
    design.PutMasterMark(QStringLiteral("FJW"));
    // Accepting the first dialog left this flag on. It has to be cleared, or the check after
    // Cancel could not tell an old change from a new one.
    design.PutDataChanged(false);
    {
        TLoadsDlg d(nullptr, job.folder.path(), job.folder.path(), job.takeoff, job.client, design, member);
        d.show();
        EXPECT_FALSE(d.WindBtn()->isHidden());
        EXPECT_EQ(d.WindSpeedLabel()->text(), QStringLiteral("Wind Classification N2"));
        pickers.speed = 61;
        pickers.cyclonic = true;
        d.WindBtn()->click();
        EXPECT_EQ(d.WindSpeedLabel()->text(), QStringLiteral("Wind Classification C2"));
        d.reject();
    }
    // The new speed was shown as C2 before Cancel, yet the design still holds 40 and is neither
    // cyclonic nor marked as changed.
    EXPECT_EQ(design.GetWindSpeedUltimate(), 40);
    EXPECT_FALSE(design.GetCyclonic());
    EXPECT_FALSE(design.GetDataChanged());
    // a point load or EMC that is no number keeps the dialog open with the
    // edit's message and stores nothing
    for (int row : {3, 0}) {
        // 3 is the row of the point load and 0 stands for the EMC field, which has no row number.
        // Both must be refused alike.
        SCOPED_TRACE(row);
        TLoadsDlg d(nullptr, job.folder.path(), job.folder.path(), job.takeoff, job.client, design, member);
        d.show();
        (row ? d.ValueEdit(row) : d.EMCEdit())->setText(QStringLiteral("x"));
        // The prompts of the earlier parts are still in the record, so the test counts from here:
        // exactly one more message may come, even though OK could check several fields.
        const qsizetype before = job.prompts.texts().size();
        d.accept();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(job.prompts.texts().size(), before + 1);
        EXPECT_EQ(design.GetLoadValues(3), 3.5);
        EXPECT_EQ(design.GetEMC(), 15);
    }
    // the show routine without member data gives false and opens nothing
    EXPECT_FALSE(ShowLoadsDlg(nullptr, job.folder.path(), job.folder.path(), nullptr, &design, job.takeoff, false,
                              job.client));
}

// The selector is a separate program that answers through a file. A small script takes its place
// in the job's folder: it writes the chosen bracket and removes the link file. The rafter page is
// in front, so the answer must go to the rafters and not to the joists.
TEST(ClientDataDlg, AHangingBracketChosenInTheSelectorGoesToTheSubPageInFront)
{
    Job job;
    job.client.PutReference(QStringLiteral("R-8"));
    job.client.PutClientName(QStringLiteral("Acme"));
    job.client.PutState(VIC);
    job.client.PutStructureType(1);
    job.client.GetDefaultRafterData()->DefaultJoisthangerName = QStringLiteral("OLD");
    // the selector answers and removes its link file
    job.folder.write(QStringLiteral("LUMORACONNECTIONS"),
                     "#!/bin/sh\ncd \"$(dirname \"$0\")\"\nprintf '[1]\\n1=RH-70\\n' > SelectedConnect.dta\n"
                     "rm BracketsLink.Dta\n");
    // A written file has no right to be executed, and without that the dialog could not start the
    // script.
    QFile::setPermissions(job.folder.file(QStringLiteral("LUMORACONNECTIONS")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto d = job.dialog(false);
    EXPECT_EQ(child<QLabel>(d.get(), "RafterSelectedLabel")->text(), QStringLiteral("OLD"));
    d->Pages()->setCurrentIndex(ClientDataRules::JoistSettingsPage);
    // Sub page 2 is Rafters. The page in front decides who receives the bracket, so it has to be
    // set before the button is clicked.
    d->JoistSettingsPages()->setCurrentIndex(2);
    // the panels are kept hidden; their button works all the same
    child<QPushButton>(d.get(), "RafterSelectHangingBracketBtn")->click();
    EXPECT_FALSE(d->isEnabled()) << "the dialog waits for the selector";
    QElapsedTimer clock;
    clock.start();
    // The dialog can notice the selector's end only while events are handled, and no event loop is
    // running here. The loop handles them for up to 5000 ms and sleeps 10 ms between rounds; if
    // the dialog is still disabled then, the ASSERT below ends the test.
    while (!d->isEnabled() && clock.elapsed() < 5000) {
        d->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    ASSERT_TRUE(d->isEnabled());
    EXPECT_EQ(child<QLabel>(d.get(), "RafterSelectedLabel")->text(), QStringLiteral("RH-70"));
    // The answer file is removed once it has been read, so a later start cannot take an old choice
    // for a new one.
    EXPECT_FALSE(job.folder.exists(QStringLiteral("SelectedConnect.dta")));
    // Clears the joist hanger after the rafters got theirs. The two checks at the end show that
    // the buttons act on their own record: the rafters keep "RH-70" and the joists have none.
    child<QPushButton>(d.get(), "JoistClearBracketBtn")->click();
    d->accept();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(job.client.GetDefaultRafterData()->DefaultJoisthangerName, QStringLiteral("RH-70"));
    EXPECT_TRUE(job.client.GetDefaultJoistData()->DefaultJoisthangerName.isEmpty());
}

TEST(ClientDataDlg, TheBlockingMaterialChosenForOtherMaterialStaysAfterCancelAndPassesOk)
{
    Job job;
    copyShippedTimbers(job.folder);
    job.client.PutReference(QStringLiteral("R-11"));
    job.client.PutClientName(QStringLiteral("Acme"));
    job.client.PutState(VIC);
    job.client.PutStructureType(1);
    // A reference into the job's own data, so changes the dialog makes are seen at once, with no
    // need to fetch the record again.
    TDefaultJoistData& joists = *job.client.GetDefaultJoistData();
    joists.DefaultBearingDistance = 2;
    joists.DefaultApplyEndBlocking = true;
    QStringList timbers;
    KelvraComp_LumoraTimberSize::GetAllSpecificBlockingMaterial(mct_Australia, job.folder.path(), timbers);
    // The list holds the job's own material at index 0, then the timbers, then "Other Material".
    // With 4 timbers that is index 5. The number is worked out from the data, so the test holds
    // for other timber lists too.
    joists.NewDefaultBlockingMaterialSelection = 1 + int(timbers.size());   // "Other Material"
    {
        auto d = job.dialog(false);
        EXPECT_EQ(child<QComboBox>(d.get(), "JoistBlockingMaterialEdit")->currentText(), QStringLiteral("Other Material"));
        // The click below opens a modal dialog and does not return until that is closed. The steps
        // inside it must therefore be queued first; the zero timer fires in the modal dialog's own
        // event loop.
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<TBlockingMaterialDlg*>(QApplication::activeModalWidget());
            // An ASSERT in here leaves just the lambda. The modal dialog would then stay open and
            // the click would not return, so a failure at this point shows as a test that hangs.
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->windowTitle(), QStringLiteral("Blocking Material"));
            const int pine = picker->VanrSelectTimber->findText(QStringLiteral("Radiata Pine"));
            ASSERT_GE(pine, 0);
            picker->VanrSelectTimber->setCurrentIndex(pine);
            emit picker->VanrSelectTimber->activated(pine);
            picker->OKBtn->click();
        });
        child<QPushButton>(d.get(), "SelectJoistBlockingMaterial1")->click();
        EXPECT_EQ(joists.BlockingMaterial, QStringLiteral("Radiata Pine")) << "written at once";
        d->reject();
    }
    // Unlike the other fields, this one is written when the picker is accepted, not on OK. Cancel
    // in the outer dialog does not take it back, and the next dialog passes the check for a
    // missing material because of it.
    EXPECT_EQ(joists.BlockingMaterial, QStringLiteral("Radiata Pine")) << "the choice survives Cancel";
    auto d = job.dialog(false);
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted) << job.prompts.texts().join(' ').toStdString();
    EXPECT_EQ(joists.BlockingMaterial, QStringLiteral("Radiata Pine"));
    EXPECT_EQ(joists.NewDefaultBlockingMaterialSelection, 1 + timbers.size());
}

// Every numeric field a user types into in the job data and loads dialogs
// takes what is typed with no message while the user is still typing. A
// text that is no number of the field's kind is refused when the field is
// left and when OK is pressed, naming the field by its label; the field
// keeps the value it had before the typing and the dialog stays open.
TEST(ClientDataDlg, AStrayCharacterIsRefusedOnLeavingAndOnOkNamingTheFieldWhichKeepsItsValue)
{
    enum Form { JobData, Loads, MemberLoads };
    struct Case {
        Form form;
        const char* field; // object name; "3" is the loads dialog's third row
        const char* typed;
        const char* message;
    };
    // The texts cover the usual slips: a letter for a zero, a decimal comma, a sign, two points,
    // an exponent. "450.5" and "6e3" are fine as real numbers and are refused because their fields
    // take integers, so the message also names the expected kind.
    const Case cases[] = {
        {JobData, "CostIncreaseTimberEdit", "1o", "% cost increase Timber \"1o\": Value must be a real number greater than or equal to 0"},
        {JobData, "CostIncreaseMetalEdit", "2,5", "% cost increase Metal \"2,5\": Value must be a real number greater than or equal to 0"},
        {JobData, "OverallcostincreaseEdit", "-3", "% overall cost increase \"-3\": Value must be a real number greater than or equal to 0"},
        {JobData, "EMCEdit", "1x5", "EMC \"1x5\": Value must be a real number"},
        {JobData, "DefaultJoistSpacingEdit", "4a50", "Default Joist Spacing \"4a50\": Value must be an integer"},
        {JobData, "DefaultJoistSpacingEdit", "450.5", "Default Joist Spacing \"450.5\": Value must be an integer"},
        {JobData, "FirstJoistSpacingEdit", "2.2.5", "Or other distance \"2.2.5\": Value must be a real number"},
        {JobData, "SupplyRandomBlockingLengthValueEdit", "12OO", "I-Beam blocking length \"12OO\": Value must be an integer"},
        {JobData, "OverRideSupplyLengthEdit", "6e3", "Maximum supply length \"6e3\": Value must be an integer"},
        {Loads, "EMCEdit", "1x5", "EMC \"1x5\": Value must be a real number"},
        {MemberLoads, "EMCEdit", "15%", "EMC \"15%\": Value must be a real number"},
        {MemberLoads, "3", "3a00", "Point Load \"3a00\": Value must be a real number"},
    };
    for (const Case& c : cases) {
        // Each text is tried twice: pressing OK at once, and leaving the field before OK. Both
        // must lead to the same single message, whichever of the two finds the error.
        for (bool onLeaving : {false, true}) {
            SCOPED_TRACE(std::string(c.field) + " " + c.typed + (onLeaving ? " left" : " OK"));
            Job job;
            ScriptedPickers pickers;
            writeFloorJoistModels(job.folder.path());
            TDesignData design;
            design.PutMasterMark(QStringLiteral("FJ"));
            design.PutEMC(15);
            TKelvracompData member;
            std::unique_ptr<QDialog> d;
            // The client data is left empty, without even a reference. That no message about it
            // appears shows that the number fields are checked before the required ones.
            if (c.form == JobData)
                d = job.dialog(false);
            else if (c.form == Loads)
                d = std::make_unique<TLoadsDlg>(nullptr, job.folder.path(), job.takeoff, job.client);
            else
                d = std::make_unique<TLoadsDlg>(nullptr, job.folder.path(), job.folder.path(), job.takeoff, job.client,
                                                design, member);
            d->show();
            TKXNumEdit* field = std::strcmp(c.field, "3") == 0 ? static_cast<TLoadsDlg*>(d.get())->ValueEdit(3)
                                                              : child<TKXNumEdit>(d.get(), c.field);
            ASSERT_TRUE(field);
            ASSERT_FALSE(field->isReadOnly());
            // Gives the field a valid value to fall back on, 12.5 for a real number and 450 for an
            // integer. Its text is read back from the field, as the field decides how the value is
            // written.
            field->setValue(field->Format() == KXNum_Real ? 12.5 : 450);
            const QString before = field->text();
            field->setFocus();
            // Everything is selected so that the typed keys replace the old text. Otherwise they
            // would be added to it, and "1o" would become part of a longer text.
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
            EXPECT_EQ(field->text(), QString::fromLatin1(c.typed)) << "taken as typed";
            EXPECT_TRUE(job.prompts.asked().isEmpty()) << "nothing said while the user is still typing";
            if (onLeaving) {
                // The event is sent straight to the field, so the result does not depend on
                // whether the test's window is the active one on the desktop.
                QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(field, &leave);
                EXPECT_EQ(job.prompts.texts(), QStringList{QString::fromLatin1(c.message)});
            }
            // OK (clicked after leaving, too) stays open with the one refusal
            d->accept();
            EXPECT_NE(d->result(), QDialog::Accepted);
            EXPECT_TRUE(d->isVisible());
            // Compared as a whole list, so in the case of leaving first, OK may not repeat the
            // message. It still must not accept, although the field has its old, valid value
            // again.
            EXPECT_EQ(job.prompts.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(field->text(), before) << "never the leading digits, nor a reset value";
        }
    }
}
