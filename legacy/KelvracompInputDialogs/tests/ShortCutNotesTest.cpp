// The short-cut notes editor's rules on a notes file of a test folder,
// the names asked by a script.
#include "legacy/KelvracompInputDialogs/kelvracompSetShortcutnotesdialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompShortCutNotesDlg.h"
#include "core/guitests/GuiTestApp.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "model/member/KelvraCompShortcutnotes.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// Answers the editor's questions for a name from a prepared list and records each question. The
// function from ask() holds a pointer to this object, so the script must outlive the editor that
// was given it.
struct NameScript {
    QStringList names; // each answer; an empty one cancels
    QStringList asked; // caption | prompt | starting text
    ShortCutNotesEditor::AskName ask()
    {
        return [this](const QString& caption, const QString& prompt, QString& name) {
            // Recorded before the answer is written to name, so the third part is the text the
            // editor offered to start from.
            asked.append(caption + "|" + prompt + "|" + name);
            // A list that has run out cancels just as an empty answer does. This ends the editor's
            // repeated asking after a duplicate name instead of letting it go on for ever. On a
            // cancel, name is left alone.
            if (names.isEmpty() || names.first().isEmpty()) {
                if (!names.isEmpty())
                    names.removeFirst();
                return false;
            }
            name = names.takeFirst();
            return true;
        };
    }
};

// Reads the note from the folder and not from the editor, so the tests compare what was really
// stored.
QString note(const TestFolder& folder, const QString& name)
{
    QString text;
    KelvraCompShortcutnotes::GetNote(folder.path(), name, text);
    return text;
}

// The message quotes the name as typed. It is expected for 'beam' while the stored note is Beam,
// so names that differ only in case are duplicates.
const QString Exists = QStringLiteral("The note name 'beam' already exists.\nEnter a new name before continuing.");

} // namespace

TEST(ShortCutNotes, TypedTextIsStoredUnderTheNoteShownBeforeAsOneLine)
{
    TestFolder folder;
    // Stored in the order Beam, alpha but listed as alpha, Beam: the sorting ignores case, since a
    // plain character comparison would put the capital B first.
    KelvraCompShortcutnotes::PutNote(folder.path(), "Beam", "old beam");
    KelvraCompShortcutnotes::PutNote(folder.path(), "alpha", "a");
    NameScript script;
    ShortCutNotesEditor editor(folder.path(), {}, script.ask());
    // FormShow fills the list and makes its first name the current one, so it comes before the
    // other editor calls.
    editor.FormShow();
    EXPECT_EQ(editor.names(), QStringList({"alpha", "Beam"}));
    EXPECT_EQ(editor.currentName(), QStringLiteral("alpha"));
    // The text is handed over while alpha is still current, and must end up there and not under
    // Beam, which is picked next. The line break is removed with nothing in its place, hence
    // "linesecond".
    editor.NotesEditExit("first line\nsecond line");
    editor.NoteNameSelectClick("Beam");
    EXPECT_EQ(note(folder, "alpha"), QStringLiteral("first linesecond line"));
    EXPECT_EQ(editor.text(), QStringLiteral("old beam"));
}

TEST(ShortCutNotes, AddAndRenameAskAgainForADuplicateName)
{
    TestFolder folder;
    KelvraCompShortcutnotes::PutNote(folder.path(), "Beam", "beam text");
    // The first answer collides with Beam, the second is free, so one click on Add asks twice.
    NameScript script{{"beam", "Zeta"}, {}};
    ScriptedPrompts prompts;
    ShortCutNotesEditor editor(folder.path(), {}, script.ask());
    editor.FormShow();
    editor.AddBtnClick();
    EXPECT_EQ(prompts.texts(), QStringList{Exists});
    // A new note starts from an empty name, and the second question offers the refused one again
    // for correction.
    EXPECT_EQ(script.asked, QStringList({"Add new note|New note name|", "Add new note|New note name|beam"}));
    EXPECT_EQ(editor.currentName(), QStringLiteral("Zeta"));
    EXPECT_EQ(editor.names(), QStringList({"Beam", "Zeta"}));

    // renaming Beam: a duplicate asked again, then Apex; the text kept,
    // the old name gone and the list sorted
    editor.NoteNameSelectClick("Beam");
    // zeta collides with the Zeta added above, so the rename also needs its second answer.
    script.names = QStringList{"zeta", "Apex"};
    script.asked.clear();
    editor.btnRenameClick("beam text");
    // Unlike adding, renaming starts from the current name.
    EXPECT_EQ(script.asked.first(), QStringLiteral("Rename note|New name|Beam"));
    EXPECT_EQ(editor.names(), QStringList({"Apex", "Zeta"}));
    // Read from the folder, because a rename has to remove the old entry there as well as write
    // the new one.
    QStringList stored;
    KelvraCompShortcutnotes::GetAllNotes(folder.path(), stored);
    EXPECT_FALSE(stored.contains("Beam"));
    EXPECT_EQ(note(folder, "Apex"), QStringLiteral("beam text"));

    // the same name with blanks changes nothing; Cancel ends
    script.names = QStringList{" Apex "};
    // The blanks are trimmed and the name equals the current one, so the text "x" passed in is not
    // stored either. The script has no answer left, and a further question would be cancelled.
    editor.btnRenameClick("x");
    EXPECT_EQ(editor.currentName(), QStringLiteral("Apex"));
    EXPECT_EQ(note(folder, "Apex"), QStringLiteral("beam text"));
}

TEST(ShortCutNotes, DeletingTheLastNoteLeavesAnEmptyListAndEditor)
{
    TestFolder folder;
    KelvraCompShortcutnotes::PutNote(folder.path(), "Only", "text");
    NameScript script;
    // The one prepared answer, mrYes, confirms the question asked before the note is removed.
    ScriptedPrompts prompts({mrYes});
    ShortCutNotesEditor editor(folder.path(), {}, script.ask());
    editor.FormShow();
    editor.DeleteBtnClick();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you wish to remove the note Only?"});
    EXPECT_TRUE(editor.names().isEmpty());
    EXPECT_TRUE(editor.text().isEmpty());
    EXPECT_TRUE(editor.currentName().isEmpty());
    editor.NotesEditExit("typed with no note"); // nothing to store it under
    // Read back after the late exit, so this covers both the removal and that the typed text did
    // not create a note without a name.
    QStringList stored;
    KelvraCompShortcutnotes::GetAllNotes(folder.path(), stored);
    EXPECT_TRUE(stored.isEmpty());
}

TEST(ShortCutNotes, ThePickerReturnsTheSelectedName)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(5000);
    TestFolder folder;
    KelvraCompShortcutnotes::PutNote(folder.path(), "Beam", "beam text");
    KelvraCompShortcutnotes::PutNote(folder.path(), "Apex", "apex text");
    // Set up before the dialog is opened, because ShowShortCutNoteDlg returns only after the
    // dialog has closed. Apex is shown first although Beam was stored first, and index 1 is
    // therefore Beam.
    whenModal<TShortCutNoteDlg>([](TShortCutNoteDlg* d) {
        EXPECT_EQ(d->NotesEdit->toPlainText(), QStringLiteral("apex text"));
        d->NoteNameSelect->setCurrentIndex(1);
        EXPECT_EQ(d->NotesEdit->toPlainText(), QStringLiteral("beam text"));
        d->accept();
    });
    QString name;
    EXPECT_TRUE(ShowShortCutNoteDlg({}, folder.path(), name));
    EXPECT_EQ(name, QStringLiteral("Beam"));
}

TEST(ShortCutNotes, TheOtherDialogsOfTheLibraryOpenThePickers)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(5000);
    TestFolder folder;
    KelvraCompShortcutnotes::PutNote(folder.path(), "Apex", "apex text");
    // No service is installed by this test, so the pickers are reached through whatever is
    // current, as the other dialogs reach them.
    SiblingDialogs& service = SiblingDialogServices::current();
    whenModal<TShortCutNoteDlg>([](TShortCutNoteDlg* d) { d->accept(); });
    QString name;
    EXPECT_TRUE(service.ShowShortCutNoteDlg({}, folder.path(), name));
    EXPECT_EQ(name, QStringLiteral("Apex"));
    whenModal<TKelvraCompDefaultModelLoadDlg>([](TKelvraCompDefaultModelLoadDlg* d) { d->LoadBtnClick(); });
    // The old text makes the difference visible between a result that was emptied and one that was
    // never written.
    QString model = QStringLiteral("old");
    EXPECT_TRUE(service.ShowKelvraCompDefaultModelLoadDlg({}, folder.path(), model));
    EXPECT_TRUE(model.isEmpty()); // Load with nothing checked
}

namespace {

// Corrects "beem" and "nott", ignores every other word it is asked about.
class NoteSpelling final : public SpellCheckDecider {
public:
    // Each word is noted before it is judged, so asked also holds the ignored ones. Replacement is
    // written only together with Change.
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString& Replacement) override
    {
        asked.append(Word);
        if (Word == QStringLiteral("beem") || Word == QStringLiteral("nott")) {
            Replacement = Word == QStringLiteral("beem") ? QStringLiteral("beam") : QStringLiteral("not");
            return SpellDecision::Change;
        }
        return SpellDecision::Ignore;
    }
    QStringList asked;
};

// Sends the event straight to the editor. Its handling is finished when this returns, and the
// dialog needs neither to be shown nor to hold the real focus.
void leaveEditor(QPlainTextEdit* editor)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(editor, &out);
}

} // namespace

// Leaving the editor checks its spelling first when the settings ask for
// it, so the note stored is the corrected text; Close checks once more.
TEST(ShortCutNotes, LeavingTheEditorSpellChecksWhenTheSettingsAskAndStoresTheCorrectedText)
{
    ensureGuiApp();
    TestFolder folder;
    TVeskCommonDataModuleUnit checker(QCoreApplication::applicationDirPath(), QStringLiteral("kim"));
    // Checked before the install, so a checker without its dictionaries never takes the place of
    // the current one.
    ASSERT_TRUE(checker.isValid()) << "the dictionaries beside the tests";
    TVeskCommonDataModuleUnit* previous = TVeskCommonDataModuleUnit::install(&checker);
    NoteSpelling spelling;
    checker.setDecider(&spelling);
    KelvraCompShortcutnotes::PutNote(folder.path(), "Beam", "old");
    TKelvraSystemData settings(folder.path());
    ScriptedPrompts prompts;

    struct Case {
        bool check;
        QString typed;
        QStringList asked;
        QString stored;
    };
    // In the second case the words are checked while the lines are still apart: only nott is asked
    // about, and "twolines" comes into being when the text is stored. The third case types the
    // same as the first with the check off, so beem is stored as typed.
    const Case cases[] = {
        {true, QStringLiteral("the beem is long"), {"beem"}, QStringLiteral("the beam is long")},
        {true, QStringLiteral("two\nlines nott"), {"nott"}, QStringLiteral("twolines not")},
        {false, QStringLiteral("the beem is long"), {}, QStringLiteral("the beem is long")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        settings.SetdoSpellCheck(c.check);
        // The recorded words would otherwise add up over the cases.
        spelling.asked.clear();
        TKelvraCompSetShortCutNotesDlg d(settings, folder.path(), {});
        ASSERT_EQ(d.Editor.currentName(), QStringLiteral("Beam"));
        d.NotesEdit->setPlainText(c.typed);
        leaveEditor(d.NotesEdit);
        EXPECT_EQ(spelling.asked, c.asked);
        EXPECT_EQ(note(folder, "Beam"), c.stored);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << "leaving the editor reports no end of the check";

    // Close: one check over the editor, then the text stored
    settings.SetdoSpellCheck(true);
    spelling.asked.clear();
    TKelvraCompSetShortCutNotesDlg d(settings, folder.path(), {});
    // The focus never leaves the editor here, so both the check and the storing come from
    // OkBtnClick. A single beem in the record shows that it checked once.
    d.NotesEdit->setPlainText(QStringLiteral("a beem"));
    d.OkBtnClick();
    EXPECT_EQ(spelling.asked, QStringList{"beem"});
    EXPECT_EQ(note(folder, "Beam"), QStringLiteral("a beam"));
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // Both the decider and the checker are locals of this test, so they are detached before they
    // go out of scope and the earlier checker is put back.
    checker.setDecider(nullptr);
    TVeskCommonDataModuleUnit::install(previous);
}
