// The library through its extern "C" exports: null handles refused, and
// the dialogs shown over the host's objects, answered by a script that
// finds them by their captions.
#include "KelvraCompOutPutDialogs.h"

#include "OutputJobFixture.h"
#include "core/guitests/GuiTestApp.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ModalScript.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace OutputJobFixture;

namespace {

// Runs Answer on the next modal dialog once it is open.
void whenOpen(std::function<void(QDialog*)> Answer)
{
    // A zero timer fires on the next pass of an event loop, here the dialog's own modal loop. Call
    // this before the export that opens the dialog, since that call blocks until the dialog is
    // closed.
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog is open";
            return;
        }
        Answer(dialog);
    });
}

// Finds a visible button by its exact text, or gives null. QPushButton::text() includes any
// mnemonic ampersand, so "&OK" would not match "OK".
QPushButton* buttonOf(QDialog* dialog, const QString& caption)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

// No script is set up, because a refused call has to return without opening a dialog that would
// wait for an answer.
TEST(KelvraCompOutPutDialogsExports, NullHandlesAreRefused)
{
    ensureGuiApp();
    TestFolder program;
    TestFolder job;
    auto settings = settingsFor(program, job);
    EXPECT_FALSE(ShowPrintReportDlg(nullptr, nullptr, nullptr, nullptr, "", "", false));
    EXPECT_FALSE(ShowKelvraCompEditScheduleNotes(nullptr, nullptr, "B1", nullptr, ""));
    EXPECT_FALSE(ShowKelvraCompSummaryDlg(nullptr, nullptr, "", "", nullptr, settings.get(), nullptr, nullptr, nullptr));
    // Nothing is returned to check for this export, so the refusal is judged by the error pointer,
    // which has to stay null.
    char* error = nullptr;
    ShowScheduleDlg(nullptr, nullptr, "", "", nullptr, nullptr, nullptr, nullptr, settings.get(), nullptr, false, false,
                    nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr);
}

TEST(KelvraCompOutPutDialogsExports, PrintReportIsShownAndCancelled)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder job;
    writeMembers(job, {beam("B1")});
    auto settings = settingsFor(program, job);
    TClientData client;
    whenOpen([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print Report"));
        EXPECT_EQ(dialog->objectName(), QStringLiteral("PrintReportDlg"));
        // Guards the next line, which uses the button without a check of its own.
        ASSERT_NE(buttonOf(dialog, "Print To PDF"), nullptr);
        EXPECT_TRUE(buttonOf(dialog, "Print To PDF")->isEnabled());
        buttonOf(dialog, "Cancel")->click();
    });
    // Holds the bytes that c_str() points to until the export returns; a temporary string in an
    // earlier statement would leave the pointer dangling.
    const std::string folder = program.path().toStdString();
    EXPECT_FALSE(ShowPrintReportDlg(settings.get(), nullptr, nullptr, &client, folder.c_str(), folder.c_str(), false));
}

TEST(KelvraCompOutPutDialogsExports, ScheduleNotesSavedOnOk)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder job;
    writeMembers(job, {beam("B1")});
    auto settings = settingsFor(program, job);
    // Spell checking is off, so OK leads straight to saving.
    settings->SetdoSpellCheck(false);
    whenOpen([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Schedule notes"));
        const auto edits = dialog->findChildren<QLineEdit*>();
        // The field is found by its content: beam("B1") sets the description to "Beam B1". If no
        // field held that text, nothing would change and the check on "Lintel" would fail.
        for (QLineEdit* e : edits)
            if (e->text() == QStringLiteral("Beam B1"))
                e->setText("Lintel");
        buttonOf(dialog, "OK")->click();
    });
    const std::string folder = program.path().toStdString();
    EXPECT_TRUE(ShowKelvraCompEditScheduleNotes(nullptr, nullptr, "B1", settings.get(), folder.c_str()));
    TBeamDetails record;
    // Loads the mark from the job's file again, which shows that the note was stored on disk and
    // not only in memory.
    KelvraCompMemberDataTransfer::LoadMemberData(mct_Australia, job.path(), Job, {}, false, "B1", record);
    EXPECT_EQ(record.Description, QStringLiteral("Lintel"));
}

TEST(KelvraCompOutPutDialogsExports, ScheduleDialogGivesBackTheErrorMark)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder job;
    // a timber the data base does not hold stops the schedule
    TKelvracompData made;
    made.GetBeamDataRecord() = beam("B1");
    made.Putmat(u'T');
    TTimberRecord t;
    t.Timber = "Unheard of timber";
    t.Grade = "F99";
    t.Depth = 190;
    t.Width = 45;
    t.NumberOf = 1;
    made.PutTimberRecord(t);
    writeMembers(job, {made.GetBeamDataRecord()});
    auto settings = settingsFor(program, job);
    TClientData client;
    TKelvracompData member;
    TTimberProp timber;
    TSteelProp steel;
    TSystemData system;
    char* error = nullptr;
    int prompts = 0;
    // The callback is a plain function pointer, so the lambda can capture nothing; the counter
    // reaches it through the context pointer. Each prompt is counted and answered with 1.
    KelvraOutputDialogsSetPromptCallback(
        [](const KelvraPromptRequest*, void* context) {
            ++*static_cast<int*>(context);
            return 1;
        },
        &prompts);
    const std::string folder = program.path().toStdString();
    ShowScheduleDlg(nullptr, nullptr, folder.c_str(), folder.c_str(), &member, &timber, &steel, &system,
                    settings.get(), &client, false, false, nullptr, nullptr, &error);
    // Taken out before the test ends, because the context is the address of a local variable.
    KelvraOutputDialogsSetPromptCallback(nullptr, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "B1");
    EXPECT_GE(prompts, 1);
    // The string came from the library, so it goes back through the library's own function, and
    // only after its last use.
    KelvraOutputDialogsFreeString(error);
}
