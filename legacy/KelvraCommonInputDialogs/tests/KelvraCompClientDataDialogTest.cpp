// The job details dialog shown as a host shows it, answered by scripts:
// the reference check, the new job's save dialog and overwrite question,
// the files removed and kept, the changed flag and the job table.
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompClientDataDialog.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompSetClientDataDialog.h"
#include "legacy/KelvraCommonInputDialogs/f_KelvraCompClientDetails.h"
#include "legacy/KelvraCommonInputDialogs/tests/CommonInputTestSupport.h"

#include "core/guitests/GuiTestApp.h"
#include "core/text/TDateTime.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;

namespace {

// The save dialog's answer and what it was asked.
struct SaveScript {
    // Left unset, it stands for a cancelled save dialog.
    QString answer;
    QString folder, file, filter;
    // Counts the calls, while the three strings above keep the values of the latest call.
    int asked = 0;
    // The prompt is shared by the whole program, so the one it replaces is kept for the
    // destructor. The lambda holds this object's address: the object must not be copied or moved
    // while its prompt is installed.
    SaveScript() { m_previous = setSaveFilePrompt([this](QWidget*, const QString& Folder, const QString& File,
                                                         const QString& Filter) {
        ++asked;
        folder = Folder;
        file = File;
        filter = Filter;
        return answer;
    }); }
    // Without this the program would keep a prompt that points to a destroyed object.
    ~SaveScript() { setSaveFilePrompt(std::move(m_previous)); }
    SaveFilePrompt m_previous;
};

// Sorted by name, so that tests can compare the folder with an exact list.
QStringList filesOf(const TestFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

// Members are built in the order declared: settings takes the path of program, so program has to
// stay above it.
struct Fixture {
    TestFolder program;
    TestFolder jobs;
    TKelvraSystemData settings{program.path()};
    TClientData job;
    Fixture()
    {
        ensureGuiApp();
        settings.SetdoSpellCheck(false);
        settings.PutLastFileDetails(jobs.path(), "Previous");
        // The flag is reached through a reference and outlives a test, so a value left by an
        // earlier one is cleared here.
        JobDetailsChangedFlag() = false;
    }
};

} // namespace

TEST(ClientDataDlg, AnEmptyReferenceIsRefusedAndTheDialogStaysOpen)
{
    Fixture f;
    const ModalWatchdog watchdog(10000);
    ScriptedPrompts prompts({mrOk});
    SaveScript save;
    whenModal<TClientDataDlg>([&](TClientDataDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Job Details");
        EXPECT_EQ(d->JobDueDateEdit->text(), "Unknown");
        EXPECT_EQ(d->JobFirstCreatedEdit->text(), "Unknown");
        EXPECT_EQ(d->JobStateComboBox->count(), 8);
        // The click returns after the message has been answered with mrOk. The dialog is still
        // open then, and the script has to cancel it or the call below would not return.
        d->OkBtn->click();
        EXPECT_TRUE(d->isVisible());
        d->CancelBtn->click();
    });
    bool changed = true;
    EXPECT_FALSE(ShowClientDataDlg({}, f.job, f.settings, true, changed, f.jobs.path()));
    EXPECT_FALSE(changed);
    EXPECT_EQ(prompts.texts(), QStringList{"No reference has been entered.\nEnter a reference before continuing."});
    // The reference is checked before the save dialog is asked for a name.
    EXPECT_EQ(save.asked, 0);
    EXPECT_TRUE(filesOf(f.jobs).isEmpty());
}

TEST(ClientDataDlg, ANewJobProposesASafeNameAsksBeforeOverwritingAndClearsEveryModuleFile)
{
    Fixture f;
    const ModalWatchdog watchdog(10000);
    // No 12_3_A.KJX is written here: files of the modules are enough to bring up the overwrite
    // question.
    for (const QString e : {".NBM", ".SKT", ".BRK", ".SLB", ".CON"})
        f.jobs.write("12_3_A" + e, "old");
    // Shares the job's base name but does not belong to the set cleared, so it must survive.
    f.jobs.write("12_3_A.TDN", "not a module");
    makeJobTable(f.jobs.path(), {{"ZMJ10000000", "Older"}});
    // One answer for each click on OK: the first is refused, the second accepted.
    ScriptedPrompts prompts({mrNo, mrYes});
    SaveScript save;
    // The answer is a full path with its extension. The job name taken from it is "12_3_A", as the
    // settings show afterwards.
    save.answer = f.jobs.file("12_3_A.KJX");
    whenModal<TClientDataDlg>([&](TClientDataDlg* d) {
        // The slash and the dot become underscores in the proposed file name, while the stored
        // reference keeps them.
        d->RefEdit->setText("12/3.A");
        d->JobEdit->setText("House at the bay");
        d->FrameClientDetails->cbName->setEditText("Harbour Homes");
        d->FrameClientDetails->ebAddress->setText("1 Main St");
        d->ClientJobAddressSame->setChecked(true);
        d->Memo1->setPlainText("Two storey\nhouse");
        d->OkBtn->click(); // refused at the question
        EXPECT_TRUE(d->isVisible());
        // Nothing may be removed before the question is answered with yes.
        EXPECT_EQ(f.jobs.read("12_3_A.NBM"), "old");
        d->OkBtn->click();
    });
    bool changed = true;
    ASSERT_TRUE(ShowClientDataDlg({}, f.job, f.settings, true, changed, f.jobs.path()));
    // Saving a new job does not count as a change, even with every field above filled in.
    EXPECT_FALSE(changed);
    EXPECT_EQ(save.file, "12_3_A");
    EXPECT_EQ(save.folder, f.jobs.path());
    EXPECT_EQ(save.filter, "*.KJX|*.KJX");
    const QString question = "An existing file " + f.jobs.path() +
                             "12_3_A.KJX already exists containing the following data : KELVRAcomp DERAZOzarer "
                             "KELVRAConnection\nDo you wish to overwrite all of these files?.";
    EXPECT_EQ(prompts.texts(), (QStringList{question, question}));
    EXPECT_EQ(prompts.asked().at(0).type, mtWarning);
    // The five old module files are gone, the details file is new, and the .TDN file and the job
    // table stay.
    EXPECT_EQ(filesOf(f.jobs), (QStringList{"12_3_A.KJX", "12_3_A.TDN", "JobTable.DB"}));
    EXPECT_EQ(f.settings.GetLastFileName(), "12_3_A");
    EXPECT_EQ(f.settings.GetLastDataPath(), f.jobs.path());
    TClientData saved;
    // Loaded from disk into a fresh object, so the checks below see what was written and not what
    // f.job holds in memory.
    ASSERT_TRUE(saved.Load(f.jobs.path(), "12_3_A"));
    EXPECT_EQ(saved.ClientRec.RefNo, "12/3.A");
    // The memo's lines are joined with nothing between them.
    EXPECT_EQ(saved.ClientRec.Brief, "Two storeyhouse");
    // Never typed as a job address: it comes from the client's address through the "same" box.
    EXPECT_EQ(saved.ClientRec.JobAddress, "1 Main St");
    EXPECT_EQ(DateTimeValue::toDate(saved.ClientRec.JobCreated), QDate::currentDate());
    const QStringList table = jobTableAsPythonReadsIt(f.jobs.file("JobTable.DB")).split('\n');
    // The line of field names, the older record and the new one.
    ASSERT_EQ(table.size(), 3);
    EXPECT_TRUE(table[2].startsWith("JobID=ZMJ10000001|JobTitle=12_3_A|JobDirectory=" + f.jobs.path() +
                                    "|ClientName=Harbour Homes|ClientAddress=1 Main St|JobAddress=1 Main St|"))
        << table[2].toStdString();
    // The text of JobEdit has no column in the table; JobTitle holds the file name instead.
    EXPECT_FALSE(table[2].contains("House at the bay"));
}

TEST(ClientDataDlg, ACancelledSaveDialogWritesNothing)
{
    Fixture f;
    const ModalWatchdog watchdog(10000);
    ScriptedPrompts prompts;
    SaveScript save; // answers cancelled
    makeJobTable(f.jobs.path());
    whenModal<TClientDataDlg>([&](TClientDataDlg* d) {
        d->RefEdit->setText("R1");
        d->OkBtn->click();
        EXPECT_TRUE(d->isVisible());
        d->CancelBtn->click();
    });
    bool changed = false;
    EXPECT_FALSE(ShowClientDataDlg({}, f.job, f.settings, true, changed, f.jobs.path()));
    EXPECT_EQ(save.asked, 1);
    EXPECT_EQ(filesOf(f.jobs), QStringList{"JobTable.DB"});
    // The single line is the field names, so no record was appended.
    EXPECT_EQ(jobTableAsPythonReadsIt(f.jobs.file("JobTable.DB")).split('\n').size(), 1);
    // A cancelled save dialog ends the attempt before any question about overwriting.
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(ClientDataDlg, TheChangedFlagFollowsEveryComparedValueAndBriefTwo)
{
    // One edit for each row and the flag it must give. The first row edits nothing and shows that
    // opening the dialog and clicking OK does not set the flag by itself.
    struct Case {
        const char* what;
        std::function<void(TClientDataDlg*)> edit;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TClientDataDlg*) {}, false},
        {"job title", [](TClientDataDlg* d) { d->JobEdit->setText("New title"); }, true},
        {"reference", [](TClientDataDlg* d) { d->RefEdit->setText("R2"); }, true},
        {"brief", [](TClientDataDlg* d) { d->Memo1->setPlainText("Other brief"); }, true},
        {"brief 2 alone", [](TClientDataDlg* d) { d->Memo2->setPlainText("Second brief"); }, true},
        {"status", [](TClientDataDlg* d) { d->cbJobStatus->setEditText("Completed"); }, true},
        {"invoice", [](TClientDataDlg* d) { d->JobInvoiceNumberEdit->setText("INV-9"); }, true},
        {"project type", [](TClientDataDlg* d) { d->cbProjectType->setEditText("Extension"); }, true},
        {"photo", [](TClientDataDlg* d) { d->JobPhotoPathEdit->setText("/p/house.jpg"); }, true},
        {"same address", [](TClientDataDlg* d) { d->ClientJobAddressSame->setChecked(true); }, true},
        {"due date", [](TClientDataDlg* d) { d->JobDueDateEdit->setText("1/12/2026"); }, true},
        {"builder's phone", [](TClientDataDlg* d) { d->FrameBuilderDetails->ebPhone->setText("03 9999"); }, true},
        {"geologist's e-mail",
         [](TClientDataDlg* d) { d->FrameGeologistDetails->ebEmailAddress->setText("g@rock.com.au"); }, true},
    };
    // Each row gets a new fixture because OK writes the edits back into the job, the settings and
    // the table.
    for (const Case& c : cases) {
        Fixture f;
        const ModalWatchdog watchdog(10000);
        ScriptedPrompts prompts;
        // A reference has to be present, or OK would be refused before any comparison is made.
        f.job.ClientRec.RefNo = "R1";
        f.job.ClientRec.Job = "Bay house";
        f.job.ClientRec.Brief = "Brief";
        f.job.ClientRec.JobStatus = "In Progress";
        f.job.ClientRec.JobDueDate = DateTimeValue::fromDate(QDate(2026, 6, 30));
        // The last file name has to equal the record's JobTitle below, as EditJob finds a record
        // by its exact title.
        f.settings.PutLastFileDetails(f.jobs.path(), "Bay");
        makeJobTable(f.jobs.path(), {{"ZMJ10000000", "Bay"}});
        whenModal<TClientDataDlg>([&](TClientDataDlg* d) {
            // A stored date is shown as day/month/year with leading zeros.
            EXPECT_EQ(d->JobDueDateEdit->text(), "30/06/2026");
            EXPECT_EQ(d->JobCompletionDateEdit->text(), "Unknown");
            c.edit(d);
            d->OkBtn->click();
        });
        // Starts as the opposite of what is expected, so a call that leaves it alone fails.
        bool changed = !c.changed;
        ASSERT_TRUE(ShowClientDataDlg({}, f.job, f.settings, false, changed, f.jobs.path())) << c.what;
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_TRUE(prompts.texts().isEmpty()) << c.what;
        // the existing job's record takes the details
        const QStringList table = jobTableAsPythonReadsIt(f.jobs.file("JobTable.DB")).split('\n');
        // Field names and one record: the job was edited in place, not appended again.
        ASSERT_EQ(table.size(), 2) << c.what;
        // The job has already taken the edit, so the "reference" row looks for R2 here and the
        // others for R1.
        EXPECT_TRUE(table[1].contains("RefNo=" + f.job.ClientRec.RefNo)) << c.what;
        // Typed as 1/12/2026, the date is read day first and becomes 1 December. The two sides
        // must agree, so the other rows also prove that this date does not appear in them.
        EXPECT_EQ(table[1].contains("JobDueDate=2026-12-01"), std::string(c.what) == "due date") << c.what;
        // the completion date edit showed "Unknown": the stored date stays
        EXPECT_EQ(f.job.ClientRec.JobCompletionDate, 0.0);
    }
}

TEST(ClientDataDlg, TheListButtonsFollowTheTabAndTheDatesComeFromThePicker)
{
    Fixture f;
    const ModalWatchdog watchdog(10000);
    ScriptedPrompts prompts;
    // An unknown due date reaches the picker as zero. Returning true accepts the date set here.
    // The picker is shared, so the previous one is put back at the end.
    const DatePicker previous = setDatePicker([](const LegacyDialogs::DialogHost&, TDateTime& date) {
        EXPECT_EQ(date, 0.0);
        date = DateTimeValue::fromDate(QDate(2027, 2, 3));
        return true;
    });
    whenModal<TClientDataDlg>([&](TClientDataDlg* d) {
        // The client's tab comes last, so its captions are checked after a switch back from
        // another tab.
        const std::pair<int, QString> tabs[] = {{1, "Architect"}, {2, "Builder"}, {3, "Surveyor"},
                                                {4, "Geologist"}, {0, "Client"}};
        for (const auto& [tab, word] : tabs) {
            d->PageControlDetails->setCurrentIndex(tab);
            EXPECT_EQ(d->AddClientDetailsBtn->text(), "Add " + word + " Details to List");
            EXPECT_EQ(d->EditClientDetailsBtn->text(), "Edit List Of " + word + " Details");
        }
        // The role texts are compared exactly, with the trailing space, and are not the words used
        // on the buttons: the surveyor's button says "Surveyor".
        EXPECT_EQ(d->FrameArchitectDetails->RoleText, "Architect ");
        EXPECT_EQ(d->FrameBuildingSurveyorDetails->RoleText, "BuildingSurveyor");
        d->btnJobDueDate->click();
        // A picked date is shown without leading zeros, unlike one loaded from the job.
        EXPECT_EQ(d->JobDueDateEdit->text(), "3/2/2027");
        d->ClientJobAddressSame->setChecked(true);
        // isVisibleTo tells whether the panel would show along with the dialog, so it reflects the
        // panel's own hidden state.
        EXPECT_FALSE(d->PanelJobAddress->isVisibleTo(d));
        d->ClientJobAddressSame->setChecked(false);
        EXPECT_TRUE(d->PanelJobAddress->isVisibleTo(d));
        d->CancelBtn->click();
    });
    bool changed = false;
    EXPECT_FALSE(ShowClientDataDlg({}, f.job, f.settings, true, changed, f.jobs.path()));
    setDatePicker(previous);
}

TEST(ClientDataDlg, ThePhotoAndTheListEditorOfTheActiveTab)
{
    Fixture f;
    const ModalWatchdog watchdog(10000);
    ScriptedPrompts prompts({mrYes});
    // The dialog's lists come from this file in the jobs folder: the sections name the lists and
    // the keys are the entries.
    f.jobs.write("KelvraFrontDataBase.dta", "[Project Type]\nHouse=0\nExtension=0\n[Builder]\nBay Builders=0\n");
    QString openedIn;
    const OpenFilePrompt previous = setOpenFilePrompt([&](QWidget*, const QString& Folder, const QString& File,
                                                          const QString& Filter) {
        openedIn = Folder + "|" + File;
        EXPECT_TRUE(Filter.startsWith("Bitmap Files(*.bmp)|*.bmp|JPEG"));
        return QString("/photos/site.jpg");
    });
    whenModal<TClientDataDlg>([&](TClientDataDlg* d) {
        EXPECT_EQ(d->cbProjectType->count(), 2);
        // The entries are sorted, as House comes first in the file.
        EXPECT_EQ(d->cbProjectType->itemText(0), "Extension");
        d->JobPhotoPathEdit->setText("old.jpg");
        d->sbSelectPhoto->click();
        EXPECT_EQ(d->JobPhotoPathEdit->text(), "/photos/site.jpg");
        d->PageControlDetails->setCurrentIndex(2);
        d->FrameBuilderDetails->cbName->setEditText("Bay Builders");
        // Registered inside the outer script and before the click on the edit button, because that
        // click blocks until the list editor closes.
        whenModal<TSetClientDataDlg>([](TSetClientDataDlg* e) {
            EXPECT_EQ(e->windowTitle(), "Set/Edit Builders Data ");
            // The name in the active tab's box is the one the editor opens on.
            EXPECT_EQ(e->currentName(), "Bay Builders");
            // Deleting asks for confirmation, which the single mrYes above answers.
            e->DeleteBtn->click();
            e->FinishedBtn->click();
        });
        d->EditClientDetailsBtn->click();
        // The box is filled again after the editor closes, and its one builder has been deleted.
        EXPECT_EQ(d->FrameBuilderDetails->cbName->count(), 0);
        d->CancelBtn->click();
    });
    bool changed = false;
    EXPECT_FALSE(ShowClientDataDlg({}, f.job, f.settings, true, changed, f.jobs.path()));
    // The lambda refers to the local openedIn, so it must be replaced before the test ends.
    setOpenFilePrompt(previous);
    // The photo prompt starts in the jobs folder and proposes the name already in the edit box.
    EXPECT_EQ(openedIn, f.jobs.path() + "|old.jpg");
    EXPECT_EQ(prompts.texts(), QStringList{"Do you wish to remove the builder 'Bay Builders'?"});
}

TEST(SaveKelvraFilesAs, CopiesTheSetAndMergeJobsChangesNothing)
{
    TestFolder from;
    TestFolder to;
    from.write("A.KJX", "details");
    from.write("A.WND", "wind");
    // A has no .NBM, so the old one must disappear from B's set.
    to.write("B.NBM", "old");
    ScriptedPrompts prompts;
    EXPECT_TRUE(SaveKelvraFilesAs({}, from.path(), "A", to.path(), "B"));
    EXPECT_EQ(filesOf(to), (QStringList{"B.KJX", "B.WND"}));
    MergeJobs(to.path());
    EXPECT_EQ(filesOf(to), (QStringList{"B.KJX", "B.WND"}));
    EXPECT_EQ(to.read("B.WND"), "wind");
    // Replacing the files of B raises no question here; the overwrite question belongs to the job
    // details dialog.
    EXPECT_TRUE(prompts.texts().isEmpty());
}
