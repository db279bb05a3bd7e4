// Deleting, recovering and ordering the marks of a member file written by
// the member-file writer, with the questions answered by a script.
#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompManageMarksDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompRecoverDeletedMarksDialog.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "model/member/MemberFileMaintenance.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

const QString Job = QStringLiteral("JOB");

// Builds a member ready to save. "A-1" gets the load mark A, the part before the dash, which ties
// an alternative size to its base. With loadsFrom the member carries one load that refers to
// another mark: mark("B", "A") has the magnitude "R>1A", and by this the delete dialog finds B
// when A is to go.
TBeamDetails mark(const QString& name, const QString& loadsFrom = QString())
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = name;
    m.LD_Mark = name.contains(u'-') ? name.left(name.indexOf(u'-')) : name;
    m.Description = QStringLiteral("d ") + name;
    m.CrossingStr = QStringLiteral("0");
    if (!loadsFrom.isEmpty()) {
        m.LoadData.NumberOfLoadsY = 1;
        // The loads are counted from index 1, so the only load is at 1 and not at 0.
        m.LoadData.YLoadArray[1].LR_LType = "U";
        m.LoadData.YLoadArray[1].LR_Magnitude = QStringLiteral("R>1") + loadsFrom;
    }
    return m;
}

// Saves the marks one by one. New names go behind the records already in the file, so the list
// order gives the places the tests rely on.
void writeJob(const TestFolder& folder, const QList<TBeamDetails>& marks)
{
    for (TBeamDetails m : marks)
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), Job, {}, m);
}

// Every record of the file in order, "*" in front of a flagged one.
QStringList records(const TestFolder& folder)
{
    MemberFileImage image;
    bool refused = false;
    // A file that does not open gives an empty list, which matches none of the expected orders.
    if (image.open(mct_Australia, folder.path(), Job, {}, refused) != MemberFileImage::OpenResult::Opened)
        return {};
    TBeamDetails work;
    image.readAll(work);
    QStringList out;
    for (const MemberFileImage::Record& r : image.records())
        out.append((r.deleted ? QStringLiteral("*") : QString()) + r.name);
    return out;
}

// Each checked name must be among the items, because its index is used as it comes.
MarkCheckList checks(const QStringList& items, const QStringList& checked)
{
    MarkCheckList list;
    list.setItems(items);
    for (const QString& c : checked)
        list.checked[list.indexOf(c)] = true;
    return list;
}

const QString SizesQuestionA = QStringLiteral(
    "You have selected to delete mark A. There are alternative sizes set for this mark. Do you wish for these sizes "
    "to be deleted?");

} // namespace

// A and A-2 start checked, A-1 does not. Yes adds A-1; No takes out A and A-2, so nothing is left.
// Either way the group is asked about once, and B, which has no sizes, stays unchecked.
TEST(MarkAlternativeSizes, YesChecksEverySizeNoUnchecksTheSizesAndTheBase)
{
    for (const auto& [answer, checkedAfter] :
         {std::pair{mrYes, QStringList{"A", "A-1", "A-2"}}, std::pair{mrNo, QStringList{}}}) {
        ScriptedPrompts prompts({answer});
        MarkCheckList list = checks({"A", "A-1", "A-2", "B"}, {"A", "A-2"});
        // True for No as well as for Yes: both let the caller go on. The two words are put into
        // the question, which the recover dialog asks with "recover" and "recovered".
        EXPECT_TRUE(KelvraCompDeleteMarksDialog::Checkalternativesizesselected(list, "delete", "deleted", {}));
        EXPECT_EQ(list.checkedItems(), checkedAfter);
        EXPECT_EQ(prompts.texts(), QStringList{SizesQuestionA});
    }
    // The part before the dash has 17 letters and is cut to 15.
    EXPECT_EQ(KelvraCompDeleteMarksDialog::BaseMark("ABCDEFGHIJKLMNOPQ-1"), QStringLiteral("ABCDEFGHIJKLMNO"));
}

TEST(DeleteMarks, ReactionsQuestionAndAllDeleteTheLinkedMarks)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("A-1"), mark("B", "A"), mark("C"), mark("D", "A")});
    // The answers in order: Yes to A's sizes, so A-1 goes too; Yes to the linked marks, which adds
    // B and D; All at the first delete question; Yes to the question DeleteAMark asks by itself.
    ScriptedPrompts prompts({mrYes, mrYes, mrAll, mrYes});
    MarkCheckList list = checks(KelvraCompDeleteMarksDialog::LiveMarks(folder.path(), Job, 0, {}), {"A"});
    ASSERT_EQ(list.items, QStringList({"A", "A-1", "B", "C", "D"}));
    const auto result = KelvraCompDeleteMarksDialog::OKBtnClick(list, folder.path(), Job, {});
    EXPECT_FALSE(result.keepOpen);
    const QStringList asked = prompts.texts();
    // The entries below are read by index, so a shorter list has to end the test here.
    ASSERT_GE(asked.size(), 3);
    EXPECT_EQ(asked[0], SizesQuestionA);
    // Every linked mark is followed by a space, the last one included, hence the space before the
    // closing quote.
    EXPECT_EQ(asked[1], QStringLiteral("The mark A has reactions to the following marks, which have not been "
                                       "selected to be deleted, \"B D \". Do you wish for these marks to be deleted?"));
    EXPECT_EQ(asked[2], QStringLiteral("Do you wish to delete \"A\"?"));
    // after All no mark is asked for again; DeleteAMark's own question about
    // A's sizes comes next
    EXPECT_EQ(asked.filter(QStringLiteral("Do you wish to delete")).size(), 1);
    // The deleted records are flagged and keep their places. C was not checked and has no load
    // from A, so it stays live.
    EXPECT_EQ(records(folder), QStringList({"*A", "*A-1", "*B", "C", "*D"}));
    EXPECT_EQ(KelvraCompDeleteMarksDialog::LiveMarks(folder.path(), Job, 0, {}), QStringList{"C"});
}

TEST(DeleteMarks, CancelAtTheSizesQuestionDeletesNothingAndKeepsTheDialogOpen)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("A-1"), mark("C")});
    const QByteArray before = folder.read(Job + QStringLiteral(".NBM"));
    ScriptedPrompts prompts({mrCancel});
    // C has no sizes and raises no question of its own, yet the cancel over A spares it too: the
    // sizes are settled before anything is deleted.
    MarkCheckList list = checks({"A", "A-1", "C"}, {"A", "C"});
    const auto result = KelvraCompDeleteMarksDialog::OKBtnClick(list, folder.path(), Job, {});
    EXPECT_TRUE(result.keepOpen);
    EXPECT_TRUE(result.deleted.isEmpty());
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(folder.read(Job + QStringLiteral(".NBM")), before);
}

TEST(DeleteMarks, CancelAtTheReactionsQuestionDeletesNothingAndNoAnswersSkip)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("B", "A"), mark("C")});
    const QByteArray before = folder.read(Job + QStringLiteral(".NBM"));
    {
        // The inner block ends this script before the next one is set up.
        ScriptedPrompts prompts({mrCancel});
        MarkCheckList list = checks({"A", "B", "C"}, {"A"});
        const auto result = KelvraCompDeleteMarksDialog::OKBtnClick(list, folder.path(), Job, {});
        // Unlike a cancel at the sizes question, a cancel here lets the dialog close; the file is
        // unchanged in both cases.
        EXPECT_FALSE(result.keepOpen);
        EXPECT_EQ(folder.read(Job + QStringLiteral(".NBM")), before);
    }
    // No at the reactions question, No for A, Yes for C
    ScriptedPrompts prompts({mrNo, mrNo, mrYes});
    // B is linked to A but not checked. The No about B only leaves it out: A and C are still asked
    // for, one by one.
    MarkCheckList list = checks({"A", "B", "C"}, {"A", "C"});
    KelvraCompDeleteMarksDialog::OKBtnClick(list, folder.path(), Job, {});
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Do you wish to delete \"C\"?"));
    EXPECT_EQ(records(folder), QStringList({"A", "B", "*C"}));
}

TEST(RecoverDeletedMarks, RecoveredMarkIsBackAtItsPlaceAndEraseRemovesTheRecord)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("B"), mark("C"), mark("D")});
    for (const char* m : {"B", "C"})
        KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, m, true, false);
    MarkCheckList list;
    // Only flagged marks are offered, in the order of the file, so index 0 is B.
    list.setItems(KelvraCompRecoverDeletedMarksDialog::DeletedMarks(folder.path(), Job, {}));
    EXPECT_EQ(list.items, QStringList({"B", "C"}));
    list.checked[0] = true;
    // The second argument chooses the action: false recovers the checked marks, true erases them
    // for good.
    EXPECT_TRUE(KelvraCompRecoverDeletedMarksDialog::ProcessSelectedItems(list, false, folder.path(), Job, {}));
    EXPECT_EQ(KelvraCompDeleteMarksDialog::LiveMarks(folder.path(), Job, 0, {}), QStringList({"A", "B", "D"}));

    // The list is read again because B is live now; index 0 has become C.
    list.setItems(KelvraCompRecoverDeletedMarksDialog::DeletedMarks(folder.path(), Job, {}));
    list.checked[0] = true;
    EXPECT_TRUE(KelvraCompRecoverDeletedMarksDialog::ProcessSelectedItems(list, true, folder.path(), Job, {}));
    // An erased record is gone from the file: there is no "*C" left, and D has moved up.
    EXPECT_EQ(records(folder), QStringList({"A", "B", "D"}));
}

TEST(RecoverDeletedMarks, CancelTouchesNoMark)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("A-1")});
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "A", true, false);
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "A-1", true, false);
    const QByteArray before = folder.read(Job + QStringLiteral(".NBM"));
    ScriptedPrompts prompts({mrCancel});
    // Only A is checked. Its size A-1 is flagged too but unchecked, and that brings up the
    // question.
    MarkCheckList list = checks({"A", "A-1"}, {"A"});
    // False tells that the run was cancelled, and A is not recovered either.
    EXPECT_FALSE(KelvraCompRecoverDeletedMarksDialog::ProcessSelectedItems(list, false, folder.path(), Job, {}));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "You have selected to recover mark A. There are alternative sizes set for this "
                                   "mark. Do you wish for these sizes to be recovered?")});
    EXPECT_EQ(folder.read(Job + QStringLiteral(".NBM")), before);
}

TEST(ManageMarks, BlocksMoveWholeAndTheEndsCannotMove)
{
    ManageMarkOrder order;
    // Three blocks: A at 0, B with its sizes at 1 to 3, C with its size at 4 to 5.
    order.setMarks({"A", "B", "B-1", "B-2", "C", "C-1"});
    int start = 0;
    int end = 0;
    // Any index inside a block gives the ends of the whole block: 3, which is B-2, gives 1 and 3.
    for (const auto& [index, s, e] : {std::tuple{0, 0, 0}, {1, 1, 3}, {3, 1, 3}, {5, 4, 5}}) {
        order.GetMarkPosInList(start, end, index);
        EXPECT_EQ(start, s) << index;
        EXPECT_EQ(end, e) << index;
    }
    EXPECT_FALSE(order.canMoveUp()); // nothing selected
    order.select(5);                  // C-1: the last block
    EXPECT_FALSE(order.canMoveDown());
    // The block C, C-1 passes the whole B block in one step, although a size and not the base is
    // selected.
    order.MoveMarkUp();
    EXPECT_EQ(order.list(), QStringList({"A", "C", "C-1", "B", "B-1", "B-2"}));
    // The selection follows its mark: C-1 went from 5 to 2, three places for the three rows of the
    // B block.
    EXPECT_EQ(order.selected(), 2);
    order.MoveMarkUp();
    EXPECT_EQ(order.list(), QStringList({"C", "C-1", "A", "B", "B-1", "B-2"}));
    EXPECT_FALSE(order.canMoveUp());
    // Index 3 is now B, whose block is the last one.
    order.select(3);
    order.MoveMarkDown();
    EXPECT_EQ(order.list(), QStringList({"C", "C-1", "A", "B", "B-1", "B-2"})); // already last
}

TEST(ManageMarks, OkOnAFileWithFlaggedRecordsGivesTheOrderShown)
{
    TestFolder folder;
    // flagged records above the places the marks go to
    writeJob(folder, {mark("X"), mark("Y"), mark("A"), mark("B"), mark("B-1"), mark("C")});
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "X", true, false);
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "Y", true, false);
    ManageMarkOrder order;
    order.load(folder.path(), Job, {});
    // Flagged records are left out, so a place in this list is not a place in the file: list place
    // 1 is B, which is the fourth record.
    ASSERT_EQ(order.list(), QStringList({"A", "B", "B-1", "C"}));
    order.select(3);
    order.MoveMarkUp();
    ASSERT_EQ(order.list(), QStringList({"A", "C", "B", "B-1"}));
    // The number returned counts moved blocks and not the records shifted by them: C went up past
    // B and B-1, and that is one move.
    EXPECT_EQ(order.apply(folder.path(), Job, {}), 1);
    EXPECT_EQ(KelvraCompDeleteMarksDialog::LiveMarks(folder.path(), Job, 0, {}), order.list());
    EXPECT_EQ(records(folder), QStringList({"*X", "*Y", "A", "C", "B", "B-1"}));
}

// OK writes the whole order shown in one rewrite: the live places of the
// file take the live marks in the order of the list, each record as it
// was, and the flagged records stay where they were.
TEST(ManageMarks, OkWritesEveryMoveWithTheRecordsAsTheyWereAndTheFlaggedOnesInPlace)
{
    TestFolder folder;
    // With X and Y flagged, the live places of the file are 0, 2, 3, 5 and 6.
    writeJob(folder, {mark("A"), mark("X"), mark("B"), mark("B-1"), mark("Y"), mark("C"), mark("D")});
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "X", true, false);
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "Y", true, false);
    // each record's bytes before the moves, by name
    QMap<QString, QByteArray> before;
    {
        MemberFileImage image;
        bool refused = false;
        ASSERT_EQ(image.open(mct_Australia, folder.path(), Job, {}, refused), MemberFileImage::OpenResult::Opened);
        TBeamDetails work;
        ASSERT_TRUE(image.readAll(work));
        for (int i = 0; i < image.records().size(); ++i)
            before.insert(image.records().at(i).name, image.recordBytes(i));
    }
    ManageMarkOrder order;
    order.load(folder.path(), Job, {});
    ASSERT_EQ(order.list(), QStringList({"A", "B", "B-1", "C", "D"}));
    order.select(4); // D to the top
    // Each step passes one block: first C, then B with B-1, then A. Three steps take D from place
    // 4 to the top.
    for (int k = 0; k < 3; ++k)
        order.MoveMarkUp();
    order.select(4); // the list is D, A, B, B-1, C: C up past the B block
    order.MoveMarkUp();
    ASSERT_EQ(order.list(), QStringList({"D", "A", "C", "B", "B-1"}));
    // the moves from the top: D to 0, C to 2
    EXPECT_EQ(order.apply(folder.path(), Job, {}), 2);
    // The live places take the list in turn: D at 0, A at 2, C at 3, B at 5 and B-1 at 6. X and Y
    // are still at 1 and 4.
    EXPECT_EQ(records(folder), QStringList({"D", "*X", "A", "C", "*Y", "B", "B-1"}));
    // After writing, the order remembers the new file order; the second apply below finds no
    // difference and returns 0.
    EXPECT_EQ(order.fileOrder(), order.list());
    MemberFileImage image;
    bool refused = false;
    ASSERT_EQ(image.open(mct_Australia, folder.path(), Job, {}, refused), MemberFileImage::OpenResult::Opened);
    TBeamDetails work;
    ASSERT_TRUE(image.readAll(work));
    // Compared by name, since the places have changed. The flagged records are in the map as well
    // and must match too.
    for (int i = 0; i < image.records().size(); ++i)
        EXPECT_EQ(image.recordBytes(i), before.value(image.records().at(i).name)) << i;

    // nothing moved: nothing written
    const QByteArray now = folder.read(Job + QStringLiteral(".NBM"));
    EXPECT_EQ(order.apply(folder.path(), Job, {}), 0);
    EXPECT_EQ(folder.read(Job + QStringLiteral(".NBM")), now);
}

TEST(ManageMarks, OkOnAFileThatCannotBeReadWholeWritesNothingAndSaysSo)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("B"), mark("C")});
    ManageMarkOrder order;
    order.load(folder.path(), Job, {});
    order.select(2);
    // The order has to differ from the file, or apply would have nothing to write and would not
    // show the refusal.
    order.MoveMarkUp();
    // the last record cut short after the dialog read the file
    QByteArray bytes = folder.read(Job + QStringLiteral(".NBM"));
    // Taking 20 bytes off the end leaves the records of A and B whole and cuts only that of C.
    bytes.chop(20);
    folder.write(Job + QStringLiteral(".NBM"), bytes);
    ScriptedPrompts prompts;
    EXPECT_EQ(order.apply(folder.path(), Job, {}), 0);
    // The file still holds exactly the shortened bytes: apply has neither moved A or B nor dropped
    // the broken record.
    EXPECT_EQ(folder.read(Job + QStringLiteral(".NBM")), bytes);
    ASSERT_EQ(prompts.texts().size(), 1);
    // The message tells which record could not be read, counted from 1.
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("mark 3 of 3"))) << prompts.texts().first().toStdString();
}

TEST(ManageMarks, AMarkAddedUnderTheDialogIsLeftWhereItIsAndTheListedOnesAreMoved)
{
    TestFolder folder;
    writeJob(folder, {mark("A"), mark("B"), mark("C")});
    ManageMarkOrder order;
    order.load(folder.path(), Job, {});
    order.select(2);
    order.MoveMarkUp();
    order.MoveMarkUp();
    ASSERT_EQ(order.list(), QStringList({"C", "A", "B"}));
    // Saved after the order was loaded, so the list shown does not know E.
    writeJob(folder, {mark("E")}); // another user's new mark, at the end
    // C passed A and B in two steps, but from file to list that is one move, C to the top.
    EXPECT_EQ(order.apply(folder.path(), Job, {}), 1);
    // The three listed marks share out their own places, 0 to 2, and E keeps place 3.
    EXPECT_EQ(records(folder), QStringList({"C", "A", "B", "E"}));
}
