#include "legacy/KelvracompInputDialogs/kelvranewmarkform.h"

#include "legacy/KelvraCompDataBase/KelvraCompDataBase.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace KelvracompInputDialogs;
using LegacyDialogs::DialogHost;

namespace {

// Base name of the member file: the fixture is written as JOB.NBM, and the same name goes to the
// dialog and to the load and save calls.
const QString Job = QStringLiteral("JOB");

// An unopenable fixture gives an empty array and no failure here, so the trouble first shows in a
// test that expects one of the fixture's marks.
QByteArray memberFixture()
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/members.nbm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A job with the fixture's marks B1, B1-1, F1 and the deleted OLD, the
// program folder holding its descriptions, a member and the settings.
struct MarkDialog {
    ModalWatchdog watchdog{5000};
    TestFolder folder;
    TKelvracompData member;
    // A pointer because the settings are built from the folder's path in the constructor body,
    // after the application exists and the member file is written.
    std::unique_ptr<TKelvraSystemData> settings;
    ScriptedPrompts prompts;

    MarkDialog()
    {
        ensureGuiApp();
        folder.write(Job + QStringLiteral(".NBM"), memberFixture());
        settings = std::make_unique<TKelvraSystemData>(folder.path());
        // Both settings start off, so misspelt words raise no questions and marks keep the case in
        // which they are entered. Tests about either setting switch it on themselves.
        settings->SetdoSpellCheck(false);
        settings->SetsaveMarkNameInUC(false);
    }

    void describe(const char* description) const
    {
        PutDescription(folder.path().toLocal8Bit().constData(), description);
    }

    // Gives true when the dialog closed with OK. The same folder serves both path arguments, and
    // the design method defaults to limit state, so a test that wants to see it change has to pass
    // false.
    bool showNew(const QString& lastMark, bool markOnly, std::function<void(TNewMarkDlg*)> script,
                 bool limitState = true)
    {
        // The script must be registered first: the show call does not return until the dialog
        // closes, so nothing after it could operate the dialog.
        whenModal<TNewMarkDlg>(std::move(script));
        return ShowNewMarkDlg(DialogHost{}, member, folder.path(), folder.path(), Job, lastMark, markOnly,
                              limitState, nullptr, nullptr, *settings);
    }

    bool showExisting(std::function<void(TNewMarkDlg*)> script)
    {
        whenModal<TNewMarkDlg>(std::move(script));
        return ShowExistingMarkDlg(DialogHost{}, member, folder.path(), *settings);
    }
};

// Replaces all three fields, so leaving out the notes empties the box. The texts are set directly
// and not as key events, which is why the tests about typing use QTest::keyClicks instead.
void enter(TNewMarkDlg* d, const QString& mark, const QString& description, const QString& notes = QString())
{
    d->MarkEdit->setText(mark);
    d->DescriptionEdit->setEditText(description);
    d->NotesEdit->setPlainText(notes);
}

} // namespace

// Walks one open dialog through five refusals and then an accepted entry, so it also shows that a
// refusal leaves nothing behind that blocks a later OK.
TEST(TNewMarkDlg, EveryRefusalOfANewMarkIsToldWordForWordAndTheDialogStaysOpen)
{
    MarkDialog f;
    // markAfter is the text left in the mark box after the refusal, and focus is the object name
    // of the widget that must then hold the focus.
    struct Case {
        const char* mark;
        const char* description;
        QString message;
        QString markAfter;
        const char* focus;
    };
    // A refused mark is cleared, but B7 stays because only its description was at fault. 'b1'
    // clashes with the stored B1, so case does not count. ' old ' is trimmed before the lookup, so
    // the message quotes 'old' without blanks.
    const QList<Case> cases = {
        {"   ", "Lintel", "No mark has been entered.", "", "MarkEdit"},
        {"B7", "   ", "No Description has been entered.", "B7", "DescriptionEdit"},
        {"B-12", "Lintel",
         "The character '-' is not allowed to be in the mark.\nEnter a new mark without this character.", "",
         "MarkEdit"},
        {"b1", "Lintel", "The mark 'b1' already exists.\nEnter a new mark before contuing.", "", "MarkEdit"},
        {" old ", "Lintel",
         "The mark 'old' already exists (as is in Deleted list).\nYou should erase this mark from Deleted list if "
         "you wish to reuse.\nEnter a new mark before contuing.",
         "", "MarkEdit"},
    };
    const bool ok = f.showNew(QString(), false, [&](TNewMarkDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Enter A New Mark");
        EXPECT_TRUE(d->MarkEdit->isEnabled());
        EXPECT_EQ(d->MarkEdit->maxLength(), 12);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mark);
            // Comparing with the count before the click proves that a refusal gives exactly one
            // message, not a second one from a later check.
            const qsizetype before = f.prompts.texts().size();
            enter(d, QString::fromLatin1(c.mark), QString::fromLatin1(c.description));
            d->OkBtn->click();
            ASSERT_EQ(f.prompts.texts().size(), before + 1);
            EXPECT_EQ(f.prompts.texts().last(), c.message);
            EXPECT_TRUE(d->isVisible()) << "a refusal keeps the dialog open";
            EXPECT_EQ(d->MarkEdit->text(), c.markAfter);
            ASSERT_NE(d->focusWidget(), nullptr);
            EXPECT_EQ(d->focusWidget()->objectName(), c.focus);
        }
        // trimmed, and the notes box's lines joined with nothing between
        enter(d, QStringLiteral(" B7 "), QStringLiteral("Lintel over door"), QStringLiteral("abc\ndef"));
        d->OkBtn->click();
    }, false);
    EXPECT_TRUE(ok);
    // Five cases give five prompts for which no answer was scripted; the final accepted OK must
    // add none.
    EXPECT_EQ(f.prompts.unscripted(), int(cases.size()));
    EXPECT_EQ(f.member.GetBM_Mark(), "B7");
    EXPECT_EQ(f.member.GetDescription(), "Lintel over door");
    EXPECT_EQ(f.member.GetNotes(), "abcdef");
    // the design method of the call, set on OK
    EXPECT_FALSE(f.member.GetDesignInLimitState(true));
}

// The member starts with limit state true while the call passes false, so a design method written
// before OK would show up here.
TEST(TNewMarkDlg, CancelLeavesTheMemberAndItsDesignMethodAlone)
{
    MarkDialog f;
    f.member.PutDesignInLimitState(true);
    f.member.PutDescription(QStringLiteral("kept"));
    const bool ok = f.showNew(QString(), false, [](TNewMarkDlg* d) {
        enter(d, QStringLiteral("B9"), QStringLiteral("other"));
        d->CancelBtn->click();
    }, false);
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.member.GetDescription(), "kept");
    EXPECT_TRUE(f.member.GetDesignInLimitState(true));
}

TEST(TNewMarkDlg, MarkOnlyAsksForTheMarkAloneAndWritesNothingElse)
{
    MarkDialog f;
    f.member.PutDescription(QStringLiteral("kept"));
    f.member.PutNotes(QStringLiteral("kept notes"));
    const bool ok = f.showNew(QStringLiteral("B1"), true, [](TNewMarkDlg* d) {
        // With the main panel hidden the dialog shrinks, and the two buttons move up to sit below
        // the mark. The figures pin that compact layout.
        EXPECT_EQ(d->size(), QSize(250, 115));
        EXPECT_EQ(d->OkBtn->pos(), QPoint(85, 52));
        EXPECT_EQ(d->CancelBtn->pos(), QPoint(164, 52));
        EXPECT_FALSE(d->MainInputPanel->isVisible());
        EXPECT_FALSE(d->LoadDefaultModelBtn->isVisible());
        // An empty description would be refused in the full dialog, so getting through OK shows
        // that the check is skipped. The typed notes would replace 'kept notes' if this mode wrote
        // them.
        d->DescriptionEdit->setEditText(QString());
        d->NotesEdit->setPlainText(QStringLiteral("typed"));
        d->MarkEdit->setText(QStringLiteral("C4"));
        d->OkBtn->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f.prompts.texts().isEmpty()) << "the description is not checked";
    EXPECT_EQ(f.member.GetBM_Mark(), "C4");
    EXPECT_EQ(f.member.GetDescription(), "kept");
    EXPECT_EQ(f.member.GetNotes(), "kept notes");
}

TEST(TNewMarkDlg, MarksAreTypedInCapitalsWhenTheSettingsAskForIt)
{
    MarkDialog f;
    for (const bool capitals : {true, false}) {
        SCOPED_TRACE(capitals);
        // Set before the dialog is shown, on the one settings object that both passes share, so
        // the second pass also shows that capitals can be switched off again.
        f.settings->SetsaveMarkNameInUC(capitals);
        f.showNew(QString(), true, [&](TNewMarkDlg* d) {
            d->MarkEdit->clear();
            // Real key events are needed, since the rule under test concerns letters as they are
            // typed.
            QTest::keyClicks(d->MarkEdit, QStringLiteral("b9x"));
            EXPECT_EQ(d->MarkEdit->text(), capitals ? "B9X" : "b9x");
            d->CancelBtn->click();
        });
    }
}

// Saves a mark L1 with distinctive combination data, lets the dialog copy it into a new mark, and
// then repeats with a last mark that the file does not hold.
TEST(TNewMarkDlg, TheCombinationDataOfTheLastMarkAreCopiedOnlyWhenItWasRead)
{
    MarkDialog f;
    // a last mark with combination data of its own, in the job
    TKelvracompData last;
    // Starting from the stored B1 gives L1 a complete record; only the values set below differ
    // from it.
    ASSERT_TRUE(last.LoadAMark(mct_Australia, f.folder.path(), Job, QStringLiteral("B1"), nullptr, nullptr));
    last.PutBM_Mark(QStringLiteral("L1"));
    last.PutUserDefinedLoadCombHeading(1, QStringLiteral("Dead only"));
    last.PutUserDefinedLoadCombHeading(15, QStringLiteral("Snow"));
    last.PutUserDefinedModifyLCombByPitch(3, true);
    last.PutUserDefinedDeflectionLimit(2, 14.0);
    last.PutUserDefinedDeflectionRatio(2, 250.0);
    last.PutUserDefinedK1Val(4, true, 0.57);
    last.PutUserDefinedK1Val(4, false, 0.8);
    last.PutUserDefinedApplyLoadsToOtherMembers(5, false);
    last.PutUserDefinedCantDeflectionLimit(6, 7.5);
    // The arguments are method, load combination and column, matching the array [method][lc][k]
    // compared below, with indices counted from 1. The next call uses method 3 and combination 15,
    // the upper ends of both ranges.
    last.PutUserDefinedLoadModFactors(2, 7, 2, 1.65);
    last.PutUserDefinedLoadModFactors(3, 15, 1, 0.9);
    last.Putmat(u'T');
    bool written = false;
    KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, f.folder.path(), Job, {}, last.GetBeamDataRecord(),
                                                 &written);
    ASSERT_TRUE(written);
    // The expected values are read back from the file and not taken from 'last', so the copy is
    // compared with what the dialog itself can read, whatever saving may do to a value.
    auto stored = KELVRAcompconstants::CreateBeamDetails();
    ASSERT_TRUE(KelvraCompMemberDataTransfer::LoadMemberData(mct_Australia, f.folder.path(), Job, {}, false,
                                                             QStringLiteral("L1"), *stored));

    // hidden without a last mark
    f.showNew(QString(), false, [](TNewMarkDlg* d) {
        EXPECT_FALSE(d->CopyCombinationSelect->isVisibleTo(d));
        d->CancelBtn->click();
    });

    // The member starts with material S while L1 was saved with T, so finding T afterwards shows
    // that the material is copied along with the combinations.
    f.member.Putmat(u'S');
    ASSERT_TRUE(f.showNew(QStringLiteral("L1"), false, [](TNewMarkDlg* d) {
        EXPECT_TRUE(d->CopyCombinationSelect->isVisibleTo(d));
        EXPECT_EQ(d->CopyCombinationSelect->text(), "Copy Load Combination Data from Last Mark (L1)");
        enter(d, QStringLiteral("N1"), QStringLiteral("Lintel"));
        // The copy has to be asked for: the box is ticked here, before OK.
        d->CopyCombinationSelect->setChecked(true);
        d->OkBtn->click();
    }));
    const TBeamDetails& copied = f.member.GetBeamDataRecord();
    for (int lc = 1; lc <= 15; ++lc) {
        SCOPED_TRACE(lc);
        EXPECT_EQ(copied.UserDefinedLoadCombHeading[lc], stored->UserDefinedLoadCombHeading[lc]);
        EXPECT_EQ(copied.UserDefinedModifyLCombByPitch[lc], stored->UserDefinedModifyLCombByPitch[lc]);
        EXPECT_EQ(copied.UserDefinedApplyLoadsToOtherMembers[lc], stored->UserDefinedApplyLoadsToOtherMembers[lc]);
        EXPECT_EQ(copied.UserDefinedCantDeflectionLimit[lc], stored->UserDefinedCantDeflectionLimit[lc]);
        for (int k = 1; k <= 2; ++k) {
            // Two values per combination lie in one flat array counted from 1, at 2 * lc - 2 + k.
            // Combination 1 uses places 1 and 2, combination 4 uses 7 and 8, and combination 15
            // ends at 30.
            EXPECT_EQ(copied.UserDefinedDeflectionArray[2 * lc - 2 + k], stored->UserDefinedDeflectionArray[2 * lc - 2 + k]);
            EXPECT_EQ(copied.UserDefinedK1[2 * lc - 2 + k], stored->UserDefinedK1[2 * lc - 2 + k]);
            for (int method = 1; method <= 3; ++method)
                EXPECT_EQ(copied.UserDefinedLoadModFactors[method][lc][k], stored->UserDefinedLoadModFactors[method][lc][k]);
        }
    }
    // These fixed values guard against the loop passing merely because the stored record and the
    // copy both lack the data.
    EXPECT_EQ(f.member.GetUserDefinedLoadCombHeading(15, false), "Snow");
    EXPECT_DOUBLE_EQ(f.member.GetUserDefinedK1Val(4, true), 0.57);
    EXPECT_DOUBLE_EQ(f.member.GetUserDefinedLoadModFactors(2, 7, 2), 1.65);
    EXPECT_EQ(f.member.Getmat(), u'T');
    // The copy must not bring the last mark's own name: the member keeps the typed N1, not L1.
    EXPECT_EQ(f.member.GetBM_Mark(), "N1");

    // a last mark that is not in the file gives nothing: the defaults stay
    TKelvracompData fresh;
    // Clears what the first copy left in the member; otherwise the L1 data would still be there
    // and the comparison with a fresh member would fail.
    f.member.DefaultData();
    // Q9 is not in the file, yet OK still succeeds with the copy box ticked.
    ASSERT_TRUE(f.showNew(QStringLiteral("Q9"), false, [](TNewMarkDlg* d) {
        enter(d, QStringLiteral("N2"), QStringLiteral("Lintel"));
        d->CopyCombinationSelect->setChecked(true);
        d->OkBtn->click();
    }));
    for (int lc = 1; lc <= 15; ++lc) {
        SCOPED_TRACE(lc);
        EXPECT_EQ(f.member.GetUserDefinedLoadCombHeading(lc, false), fresh.GetUserDefinedLoadCombHeading(lc, false));
        EXPECT_EQ(f.member.GetUserDefinedLoadModFactors(2, lc, 2), fresh.GetUserDefinedLoadModFactors(2, lc, 2));
        EXPECT_EQ(f.member.GetUserDefinedK1Val(lc, true), fresh.GetUserDefinedK1Val(lc, true));
    }
    // Makes sure the defaults compared above are real values and not zeros on both sides.
    EXPECT_NE(f.member.GetUserDefinedLoadModFactors(2, 1, 2), 0.0);
}

TEST(TNewMarkDlg, AMemberFileThatCannotBeReadRefusesTheNewMark)
{
    MarkDialog f;
    const QByteArray whole = memberFixture();
    // Keeps only the first half of the file's bytes, so reading breaks off partway while the file
    // itself still exists.
    f.folder.write(Job + QStringLiteral(".NBM"), whole.left(whole.size() / 2));
    const bool ok = f.showNew(QString(), false, [&](TNewMarkDlg* d) {
        // F1 lies beyond the cut: whether Z9 is free cannot be told
        enter(d, QStringLiteral("Z9"), QStringLiteral("Lintel"));
        d->OkBtn->click();
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(f.prompts.texts().size(), 1);
        EXPECT_EQ(f.prompts.texts()[0], "An error has occured while determining Z9 exists in the file.");
        // Unlike a mark that is already taken, this one stays in the box, as it was not found to
        // be wrong. The dialog stays open too, so the script has to cancel it.
        EXPECT_EQ(d->MarkEdit->text(), "Z9");
        d->CancelBtn->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_NE(f.member.GetBM_Mark(), "Z9");
}

// F1 is already in the job's file, so the duplicate check made for new marks would refuse this OK
// if it ran here.
TEST(TNewMarkDlg, AnExistingMarkEditsItsDescriptionAndNotesOnly)
{
    MarkDialog f;
    ASSERT_TRUE(f.member.LoadAMark(mct_Australia, f.folder.path(), Job, QStringLiteral("F1"), nullptr, nullptr));
    f.member.PutNotes(QStringLiteral("one line"));
    const bool ok = f.showExisting([](TNewMarkDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Edit Description and Type");
        EXPECT_FALSE(d->MarkEdit->isEnabled());
        EXPECT_EQ(d->MarkEdit->text(), "F1");
        EXPECT_EQ(d->NotesEdit->toPlainText(), "one line");
        EXPECT_FALSE(d->CopyCombinationSelect->isVisibleTo(d));
        ASSERT_NE(d->focusWidget(), nullptr);
        EXPECT_EQ(d->focusWidget()->objectName(), "DescriptionEdit");
        d->DescriptionEdit->setEditText(QStringLiteral("Floor joist"));
        // Line breaks are dropped here just as for a new mark: 'two' and 'lines' come back as
        // 'twolines'.
        d->NotesEdit->setPlainText(QStringLiteral("two\nlines"));
        d->OkBtn->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f.prompts.texts().isEmpty()) << "an existing mark is not checked against the file";
    EXPECT_EQ(f.member.GetBM_Mark(), "F1");
    EXPECT_EQ(f.member.GetDescription(), "Floor joist");
    EXPECT_EQ(f.member.GetNotes(), "twolines");
}

TEST(TNewMarkDlg, DescriptionsCompleteAsTypedExceptAfterDeleteAndBackspace)
{
    MarkDialog f;
    // Stored in reverse alphabetical order, so that the sorted list cannot come about by chance.
    f.describe("Lintel over door");
    f.describe("Bearer");
    f.showNew(QString(), false, [](TNewMarkDlg* d) {
        // The keys go to the combo box's inner line edit, where the text and its selection can
        // also be read.
        QLineEdit* edit = d->DescriptionEdit->lineEdit();
        EXPECT_EQ(d->DescriptionEdit->count(), 2);
        EXPECT_EQ(d->DescriptionEdit->itemText(0), "Bearer") << "the list is sorted";
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("lin"));
        EXPECT_EQ(edit->text(), "Lintel over door");
        // After three typed letters the entry's own spelling replaces 'lin', capital included, and
        // the remaining 'tel over door' is selected so that further typing overwrites it.
        EXPECT_EQ(edit->selectedText(), "tel over door");
        // Backspace takes the completed tail away and is not completed again
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "Lin");
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "Li");
        // the next letter typed completes again
        QTest::keyClicks(edit, QStringLiteral("n"));
        EXPECT_EQ(edit->text(), "Lintel over door");
        d->CancelBtn->click();
    });
}

// Presses the add button three times: blanks are refused, a trimmed text that differs only in case
// counts as a duplicate, and ' Rafter ' is stored trimmed.
TEST(TNewMarkDlg, ADescriptionIsAddedToTheListOnceAndKept)
{
    MarkDialog f;
    f.describe("Lintel over door");
    f.showNew(QString(), false, [&](TNewMarkDlg* d) {
        d->DescriptionEdit->setEditText(QStringLiteral("   "));
        d->AdddescriptionBtn->click();
        d->DescriptionEdit->setEditText(QStringLiteral("  lintel OVER door "));
        d->AdddescriptionBtn->click();
        EXPECT_EQ(d->DescriptionEdit->currentText(), "lintel OVER door");
        d->DescriptionEdit->setEditText(QStringLiteral(" Rafter "));
        d->AdddescriptionBtn->click();
        EXPECT_EQ(d->DescriptionEdit->currentText(), "Rafter");
        EXPECT_EQ(d->DescriptionEdit->count(), 2);
        d->CancelBtn->click();
    });
    EXPECT_EQ(f.prompts.texts(),
              (QStringList{"No description has been entered.",
                           "The description 'lintel OVER door' already exists in the list."}));
    // Read again from the folder after Cancel: an added description is stored at once and is not
    // undone by cancelling the dialog.
    EXPECT_EQ(NewMarkRules::Descriptions(f.folder.path()), (QStringList{"Lintel over door", "Rafter"}));
}

namespace {

// Answers the spelling questions without a window. It records the words in the order asked and
// ignores them, leaving the replacement argument untouched, so the checked text stays as typed.
class SpellScript final : public SpellCheckDecider {
public:
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString&) override
    {
        asked.append(Word);
        return SpellDecision::Ignore;
    }
    QStringList asked;
};

struct SpellScriptInstalled {
    SpellScript script;
    SpellScriptInstalled() { TVeskCommonDataModuleUnit::current().setDecider(&script); }
    // The module outlives the test, so the decider is withdrawn before the script it points to is
    // destroyed.
    ~SpellScriptInstalled() { TVeskCommonDataModuleUnit::current().setDecider(nullptr); }
};

} // namespace

TEST(TNewMarkDlg, TheSpellingOfDescriptionAndNotesIsCheckedOnOkWhenTheSettingsAskForIt)
{
    MarkDialog f;
    ASSERT_TRUE(TVeskCommonDataModuleUnit::current().isValid()) << "the build copies en_US beside the tests";
    SpellScriptInstalled spelling;
    f.settings->SetdoSpellCheck(true);
    EXPECT_TRUE(f.showNew(QString(), false, [](TNewMarkDlg* d) {
        enter(d, QStringLiteral("S1"), QStringLiteral("Lintle over door"), QStringLiteral("the beem is long"));
        d->OkBtn->click();
    }));
    // Only the misspelt words are asked about, and the description is checked before the notes.
    EXPECT_EQ(spelling.script.asked, (QStringList{"Lintle", "beem"}));
    EXPECT_TRUE(f.prompts.texts().isEmpty()) << "no end-of-check message on OK";

    // the button says when the check is done; not in mark-only mode on OK
    spelling.script.asked.clear();
    f.showNew(QString(), false, [](TNewMarkDlg* d) {
        enter(d, QStringLiteral("S2"), QStringLiteral("Lintel"), QStringLiteral("a nott"));
        d->btnSpellCheck->click();
        d->CancelBtn->click();
    });
    EXPECT_EQ(spelling.script.asked, QStringList{"nott"});
    EXPECT_EQ(f.prompts.texts(), QStringList{"The spelling check is complete."});
    // The button's closing message must not stay switched on, or later checks made by OK would
    // show it too.
    EXPECT_EQ(TVeskCommonDataModuleUnit::current().endMessage(), TVeskCommonDataModuleUnit::EndMessage::Never);
    spelling.script.asked.clear();
    // Both texts are misspelt again, so the empty list of questions shows that OK in mark-only
    // mode skips the check.
    f.showNew(QString(), true, [](TNewMarkDlg* d) {
        enter(d, QStringLiteral("S3"), QStringLiteral("Lintle"), QStringLiteral("beem"));
        d->OkBtn->click();
    });
    EXPECT_TRUE(spelling.script.asked.isEmpty());
}

namespace {

// The other dialogs of the library as a script.
class ScriptedSiblings final : public SiblingDialogs {
public:
    // Keeps whatever was installed before, so the destructor can put it back and later tests do
    // not reach a destroyed object.
    ScriptedSiblings() { m_previous = SiblingDialogServices::install(this); }
    ~ScriptedSiblings() override { SiblingDialogServices::install(m_previous); }

    bool ShowKelvraCompDefaultModelLoadDlg(const DialogHost&, const QString& Path, QString& ModelName) override
    {
        modelPath = Path;
        ModelName = model;
        // An empty model name plays the user cancelling the choice.
        return !model.isEmpty();
    }
    void LoadDefaultModel(const DialogHost&, const QString&, const QString& ModelName, TBeamDetails& Details,
                          TDynamicLoadData*, TDynamicLoadData*) override
    {
        loaded.append(ModelName);
        // Puts the model's name into the description, so a test can tell from the dialog which
        // model was loaded.
        Details.Description = QStringLiteral("From model ") + ModelName;
        Details.Note = QStringLiteral("model notes");
    }
    bool ShowShortCutNoteDlg(const DialogHost&, const QString&, QString& Note) override
    {
        Note = note;
        return true;
    }
    bool ShowSelectImportFromDlg(const DialogHost&, const QString& Folder, QString& SourceFile,
                                 int& FileType) override
    {
        importFolder = Folder;
        SourceFile = QStringLiteral("portal.txt");
        FileType = 2;
        return true;
    }

    QString model;
    QString modelPath;
    QStringList loaded;
    QString note;
    QString importFolder;

private:
    SiblingDialogs* m_previous = nullptr;
};

} // namespace

// The first part runs with the real import dialog; the scripted siblings are installed only after
// it.
TEST(TNewMarkDlg, TheButtonsOpenTheLibrarysOtherDialogs)
{
    MarkDialog f;
    // an import source that is not chosen (the file type dialog cancelled)
    // closes the dialog as cancelled
    bool askedForSource = false;
    EXPECT_FALSE(f.showNew(QString(), false, [&askedForSource](TNewMarkDlg* d) {
        enter(d, QStringLiteral("I1"), QStringLiteral("Portal rafter"));
        d->ImportFrameSelect->setChecked(true);
        // Queued before OK is clicked, because that click opens a second modal dialog and does not
        // return until it closes. The timer fires inside that dialog's event loop and cancels it.
        QTimer::singleShot(0, [&askedForSource] {
            QWidget* source = QApplication::activeModalWidget();
            askedForSource = source && source->windowTitle() == QLatin1String("Select File Type To Import");
            if (auto* cancel = source ? source->findChild<QPushButton*>(QStringLiteral("CancelBtn")) : nullptr)
                cancel->click();
        });
        d->OkBtn->click();
    }));
    EXPECT_TRUE(askedForSource);

    ScriptedSiblings siblings;
    siblings.note = QStringLiteral("See plan");
    siblings.model = QStringLiteral("STD LINTEL");
    EXPECT_TRUE(f.showNew(QString(), false, [](TNewMarkDlg* d) {
        d->NotesEdit->setPlainText(QStringLiteral("first"));
        d->InsertNoteBtn->click();
        // The inserted note goes on a line of its own, between tildes, after the text already
        // there.
        EXPECT_EQ(d->NotesEdit->toPlainText(), "first\n~See plan~");
        // a new mark takes the model without asking
        d->LoadDefaultModelBtn->click();
        EXPECT_EQ(d->DescriptionEdit->currentText(), "From model STD LINTEL");
        EXPECT_EQ(d->NotesEdit->toPlainText(), "model notes");
        // The mark is entered last, since loading the model fills only the description and the
        // notes.
        d->MarkEdit->setText(QStringLiteral("I2"));
        d->ImportFrameSelect->setChecked(true);
        d->OkBtn->click();
    }));
    EXPECT_EQ(siblings.modelPath, f.folder.path());
    EXPECT_EQ(siblings.loaded, QStringList{"STD LINTEL"});
    EXPECT_EQ(siblings.importFolder, f.folder.path());
    EXPECT_TRUE(f.member.GetImportFrame());
    EXPECT_EQ(f.member.GetBeamDataRecord().FrameSourceFile, "portal.txt");
    EXPECT_EQ(f.member.GetBeamDataRecord().FrameSourceFileType, 2);

    // an existing mark asks first; only Yes loads
    const QString question = QStringLiteral(
        "Loading the default model will overwrite the data that you have entered. Do you wish to proceed?");
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        siblings.loaded.clear();
        f.member.PutDescription(QStringLiteral("mine"));
        // The answer must be waiting before the dialog opens, as the question comes up inside the
        // show call.
        f.prompts.script(answer);
        f.showExisting([](TNewMarkDlg* d) {
            d->LoadDefaultModelBtn->click();
            d->OkBtn->click();
        });
        EXPECT_EQ(f.prompts.asked().last().text, question);
        EXPECT_EQ(f.prompts.asked().last().type, mtWarning);
        EXPECT_EQ(f.prompts.asked().last().buttons, mbYes | mbNo);
        EXPECT_EQ(siblings.loaded.size(), answer == mrYes ? 1 : 0);
        // With No the member keeps 'mine'; with Yes the model's description reaches it through OK.
        EXPECT_EQ(f.member.GetDescription(), answer == mrYes ? "From model STD LINTEL" : "mine");
    }
}

// A plain file stands where the path names a folder, so the list cannot be written there. The
// description must then stay out of the list in memory as well.
TEST(TNewMarkDlg, ADescriptionThatCouldNotBeStoredIsToldAndNotListed)
{
    TestFolder folder;
    folder.write(QStringLiteral("plain"), "not a folder");
    ScriptedPrompts prompts;
    const QString path = folder.file(QStringLiteral("plain/"));
    QString text = QStringLiteral("Rafter");
    QStringList list;
    EXPECT_FALSE(NewMarkRules::AddDescription(path, text, list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(prompts.texts(),
              QStringList{"The description 'Rafter' could not be stored in the list of descriptions in " + path + "."});
}

// The first argument decides whether a refusal is told: with false, blanks are refused silently;
// with true, the message appears. The result itself does not depend on it.
TEST(TNewMarkDlg, CheckDescriptionWantsMoreThanBlanks)
{
    ScriptedPrompts prompts;
    EXPECT_TRUE(CheckDescription(true, QStringLiteral(" a ")));
    EXPECT_FALSE(CheckDescription(false, QStringLiteral("   ")));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_FALSE(CheckDescription(true, QString()));
    EXPECT_EQ(prompts.texts(), QStringList{"No Description has been entered."});
}
