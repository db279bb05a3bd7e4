// The schedule notes editor on a fixture member file: the sub-marks of a
// mark, notes joined and saved into the member file, the ancillary layout,
// short-cut notes and a misspelt word found by the program's checker.
#include "legacy/KelvraCompOutPutDialogs/KelvraCompEditScheduleNotesDialog.h"
#include "legacy/KelvraCompOutPutDialogs/ScheduleNotesRules.h"

#include "OutputJobFixture.h"
#include "model/tests/AncillaryFixture.h"
#include "core/text/WinAnsi.h"
#include "legacy/KelvracompInputDialogs/tests/ValueStreamWalk.h"
#include "core/guitests/GuiTestApp.h"
#include "dialogs/VeskCommonDataModule.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace KelvraCompOutPutDialogs;
using namespace OutputJobFixture;

namespace {

// The members are initialised in the order they are declared, so both folders exist before
// settingsFor is given them. Keep settings last, or it would be built on folders not yet
// constructed.
struct NotesJob {
    TestFolder program;
    TestFolder job;
    std::unique_ptr<TKelvraSystemData> settings = settingsFor(program, job);
};

// Reads the mark back from the member file in the folder, so a test compares what was saved and
// not what the editor still holds in memory.
TBeamDetails stored(const TestFolder& folder, const QString& mark)
{
    TBeamDetails record;
    KelvraCompMemberDataTransfer::LoadMemberData(mct_Australia, folder.path(), Job, {}, false, mark, record);
    return record;
}

// Answers Ignore to each word it is asked about, so a spelling check runs to its end with no user,
// and keeps the words in the order they came.
class ScriptedDecider final : public SpellCheckDecider
{
public:
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString&) override
    {
        asked.append(Word);
        return SpellDecision::Ignore;
    }
    QStringList asked;
};

} // namespace

TEST(ScheduleNotesRules, ListsTheMarkAndItsNumberedPartsOnly)
{
    NotesJob j;
    // B12-1 begins with the letters B1 too, but no dash follows them. A plain prefix test would
    // list it as a part of B1, so it is here to be left out along with C1.
    writeMembers(j.job, {beam("B1"), beam("B1-1"), beam("B12-1"), beam("B1-2"), beam("C1")});
    ScheduleNotesRules rules("B1", *j.settings, j.program.path(), {});
    rules.FormShow();
    EXPECT_FALSE(rules.IsAncillary());
    EXPECT_EQ(rules.Marks(), QStringList({"B1", "B1-1", "B1-2"}));
    EXPECT_EQ(rules.CurrentMark(), QStringLiteral("B1"));
    EXPECT_EQ(rules.Description, QStringLiteral("Beam B1"));
}

TEST(ScheduleNotesRules, AMarkLongerThanFifteenCharactersIsCut)
{
    NotesJob j;
    writeMembers(j.job, {beam("ABCDEFGHIJKLMNO")});
    // The mark given has 17 characters and the stored one has 15, so the record is found only once
    // P and Q are cut off.
    ScheduleNotesRules rules("ABCDEFGHIJKLMNOPQ", *j.settings, j.program.path(), {});
    rules.FormShow();
    EXPECT_EQ(rules.CurrentMark(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(rules.Description, QStringLiteral("Beam ABCDEFGHIJKLMNO"));
}

TEST(ScheduleNotesRules, NotesAreJoinedAndSavedWhenAnotherMarkIsChosen)
{
    NotesJob j;
    writeMembers(j.job, {beam("B1"), beam("B1-1")});
    ScheduleNotesRules rules("B1", *j.settings, j.program.path(), {});
    rules.FormShow();
    rules.Description = "Lintel over the door";
    // The lines are joined with nothing between them, so the space at the end of the first line is
    // what keeps "two" and "M12" apart in the saved note.
    rules.NotesLines = {"Fix with two ", "M12 bolts"};
    rules.InsertShortCutNote("GALV");
    // No Save is called here: choosing another mark first writes the texts of B1, with GALV
    // between tildes at the end of its note, and then loads those of B1-1.
    rules.Select("B1-1");
    EXPECT_EQ(rules.CurrentMark(), QStringLiteral("B1-1"));
    EXPECT_EQ(rules.Description, QStringLiteral("Beam B1-1"));
    const TBeamDetails b1 = stored(j.job, "B1");
    EXPECT_EQ(b1.Note, QStringLiteral("Fix with two M12 bolts~GALV~"));
    EXPECT_EQ(b1.Description, QStringLiteral("Lintel over the door"));
    // a mark not in the list changes nothing
    rules.Select("C9");
    EXPECT_EQ(rules.CurrentMark(), QStringLiteral("B1-1"));
}

TEST(ScheduleNotesRules, TheSavedMarkHoldsItsTextsAsEightBitStrings)
{
    // the older family's member-file texts: Windows-1252 bytes, tag 6
    NotesJob j;
    writeMembers(j.job, {beam("B1"), beam("B1-1")});
    ScheduleNotesRules rules("B1", *j.settings, j.program.path(), {});
    rules.FormShow();
    rules.Description = QStringLiteral("Lintel at 45\u00b0");
    rules.NotesLines = {QStringLiteral("Camber 10 mm")};
    rules.Select("B1-1");
    // Walks the stored values of the member file itself. A round trip through the loader alone
    // would not show which kind of string was written.
    const QStringList walk = ValueStreamWalk::walk(j.job.file(Job + QStringLiteral(".NBM")));
    ASSERT_FALSE(walk.isEmpty());
    EXPECT_EQ(walk.last(), QStringLiteral("END"));
    // The walk gives such a text as its tag and the bytes in hex. The degree sign has to be b0
    // alone; in UTF-8 it would be c2b0, and the count below would be 0.
    const QString description =
        QStringLiteral("S6 ") + QString::fromLatin1(WinAnsi::fromUnicode(QStringLiteral("Lintel at 45\u00b0")).toHex());
    EXPECT_EQ(ValueStreamWalk::countOf(walk, description), 1);
    EXPECT_TRUE(description.endsWith(QStringLiteral("b0"))); // the degree sign as one byte
    const TBeamDetails b1 = stored(j.job, "B1");
    EXPECT_EQ(b1.Description, QStringLiteral("Lintel at 45\u00b0"));
    EXPECT_EQ(b1.Note, QStringLiteral("Camber 10 mm"));
    // Saving B1 must leave the record of its neighbour as it was.
    EXPECT_EQ(stored(j.job, "B1-1").Description, QStringLiteral("Beam B1-1"));
}

TEST(ScheduleNotesRules, AnAncillaryMarkEditsItsDescriptionOnly)
{
    NotesJob j;
    writeMembers(j.job, {beam("B1")});
    // L1 is put into the ancillary file alone and not among the members, and the rules then treat
    // it as an ancillary mark.
    writeAncillary(j.job, {"L1"});
    ScheduleNotesRules rules("L1", *j.settings, j.program.path(), {});
    rules.FormShow();
    EXPECT_TRUE(rules.IsAncillary());
    EXPECT_EQ(rules.Marks(), QStringList{"L1"});
    EXPECT_EQ(rules.Description, QStringLiteral("Lintel L1"));
    rules.Description = "Steel lintel";
    ASSERT_TRUE(rules.Save());
    QString size, description, drawing;
    // Starts at a value other than the expected 0, so the last check shows that the heading was
    // really filled in by the load.
    int heading = -1;
    ASSERT_TRUE(KelvraCompAncillaryMemberTransfer::LoadAncilMark(j.job.path(), Job, "L1", size, description, drawing,
                                                                 heading));
    EXPECT_EQ(description, QStringLiteral("Steel lintel"));
    EXPECT_EQ(size, QStringLiteral("90x45 MGP10")) << "the other fields stay";
    EXPECT_EQ(heading, 0);
}

TEST(ScheduleNotesDlg, OkSavesTheNoteTypedOnTwoLinesAndCancelTheLastOneNot)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    NotesJob j;
    j.settings->SetdoSpellCheck(false);
    writeMembers(j.job, {beam("B1"), beam("B1-1")});
    // The steps have to be set up before the form is shown, because the modal call returns only
    // once the form has closed.
    whenModal<TKelvraCompEditScheduleNotes>([](TKelvraCompEditScheduleNotes* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Schedule notes"));
        EXPECT_EQ(form->MarkListBox->count(), 2);
        EXPECT_TRUE(form->NotesEdit->isVisibleTo(form));
        // The line break is dropped and no space takes its place, so the stored note reads "Bolt
        // at600 centres".
        form->NotesEdit->setPlainText("Bolt at\n600 centres");
        form->OkBtn->click();
    });
    ASSERT_TRUE(ShowKelvraCompEditScheduleNotes({}, "B1", *j.settings, j.program.path()));
    EXPECT_EQ(stored(j.job, "B1").Note, QStringLiteral("Bolt at600 centres"));

    whenModal<TKelvraCompEditScheduleNotes>([](TKelvraCompEditScheduleNotes* form) {
        form->NotesEdit->setPlainText("first");
        form->MarkListBox->setCurrentIndex(1); // B1 saved on the switch
        form->NotesEdit->setPlainText("second");
        // Cancel drops only what was typed since the last switch: "second" is lost, while "first"
        // stays in the file although the call returns false.
        form->CancelBtn->click();
    });
    EXPECT_FALSE(ShowKelvraCompEditScheduleNotes({}, "B1", *j.settings, j.program.path()));
    EXPECT_EQ(stored(j.job, "B1").Note, QStringLiteral("first"));
    EXPECT_EQ(stored(j.job, "B1-1").Note, QString());
}

TEST(ScheduleNotesDlg, AncillaryLayoutHidesTheNotes)
{
    ensureGuiApp();
    NotesJob j;
    writeAncillary(j.job, {"L1"});
    TKelvraCompEditScheduleNotes form("L1", *j.settings, j.program.path(), {});
    // isVisibleTo answers for a form that has not been shown; isVisible would be false for each of
    // its controls here, hidden on purpose or not.
    EXPECT_FALSE(form.NotesEdit->isVisibleTo(&form));
    EXPECT_FALSE(form.InsertNoteBtn->isVisibleTo(&form));
    EXPECT_EQ(form.DescriptionEdit->text(), QStringLiteral("Lintel L1"));
    EXPECT_EQ(form.height(), 121);
}

TEST(ScheduleNotesDlg, SpellCheckFindsTheMisspeltWordsOfDescriptionAndNotes)
{
    ensureGuiApp();
    NotesJob j;
    writeMembers(j.job, {beam("B1")});
    TVeskCommonDataModuleUnit checker(QCoreApplication::applicationDirPath(), "kim");
    // The check needs a dictionary on disk, so a machine without one skips this test and does not
    // fail it.
    if (!checker.isValid())
        GTEST_SKIP() << "no en_US dictionary beside the tests";
    ScriptedDecider decider;
    checker.setDecider(&decider);
    TKelvraCompEditScheduleNotes form("B1", *j.settings, j.program.path(), {});
    form.SetSpelling(&checker);
    form.DescriptionEdit->setText("Timber lintle");
    form.NotesEdit->setPlainText("Fix with bollts");
    ScriptedPrompts prompts;
    EXPECT_TRUE(form.SpellCheck(true));
    // The description is checked before the notes, and the correctly spelt words are not asked
    // about. Ignoring both words still lets the check return true.
    EXPECT_EQ(decider.asked, QStringList({"lintle", "bollts"}));
    EXPECT_EQ(checker.endMessage(), TVeskCommonDataModuleUnit::EndMessage::Never);
}

TEST(ScheduleNotesDlg, ShortCutNoteIsAppendedBetweenTildes)
{
    ensureGuiApp();
    NotesJob j;
    writeMembers(j.job, {beam("B1")});
    TKelvraCompEditScheduleNotes form("B1", *j.settings, j.program.path(), {});
    form.NotesEdit->setPlainText("Existing");
    // Stands in for the prompt: it fills in the note through the reference and returns true to
    // accept it.
    form.SetAskShortCutNote([](QString& note) {
        note = "Hot dip galvanised";
        return true;
    });
    form.InsertNoteBtn->click();
    // In the editor the note gets a line of its own.
    EXPECT_EQ(form.NotesEdit->toPlainText(), QStringLiteral("Existing\n~Hot dip galvanised~"));
}

// The notes of an ancillary mark of a damaged ancillary file: the mark is
// not taken for one read, and saving writes nothing over the file.
TEST(ScheduleNotesRules, ADamagedAncillaryFileIsNeverWrittenOver)
{
    const QByteArray whole = AncillaryFixture::threeMembers();
    // Tries each shorter length from the empty file to one byte less than the whole. The whole
    // length is left out, as that file is undamaged.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        NotesJob j;
        writeMembers(j.job, {beam("B1")});
        const QByteArray input = whole.left(cut);
        j.job.write(Job + ".ANC", input);
        ScriptedPrompts prompts;
        ScheduleNotesRules rules("A2", *j.settings, j.program.path(), {});
        rules.FormShow();
        EXPECT_FALSE(rules.IsAncillary()) << cut;
        rules.Description = "Steel lintel";
        // Save has to report the failure, and the comparison after it shows that the bytes on disk
        // are still exactly the damaged input.
        EXPECT_FALSE(rules.Save()) << cut;
        EXPECT_EQ(j.job.read(Job + ".ANC"), input) << cut;
    }
}
