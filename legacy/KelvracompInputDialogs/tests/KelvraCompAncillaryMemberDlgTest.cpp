// The ancillary member list: its checks word for word, the rows written
// to the job's ancillary file, and the grid's Add and Delete.
#include "legacy/KelvracompInputDialogs/KelvraCompAncillaryMemberDlg.h"
#include "core/guitests/GuiTestApp.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/tests/AncillaryFixture.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using namespace KelvracompInputDialogs::KelvraCompAncillaryMemberDlg;
using KelvraCompAncillaryMemberTransfer::AncillaryMember;

namespace {

const QString Job = QStringLiteral("JOB");
// A row's heading is stored as its index in this list, so "FLOOR" becomes 2 and a text that is not
// in the list becomes 0.
const QStringList Headings{"ALL SCHEDULES", "ROOF", "FLOOR"};

// Leaves B1 as a live member and B2 in the deleted list. The mark check answers these two states
// with different messages, so both have to exist in the job before ancillary rows are saved.
void memberFile(const TestFolder& folder)
{
    for (const char* name : {"B1", "B2"}) {
        TBeamDetails m;
        KELVRAcompconstants::InitBeamDetails(m);
        m.BM_Mark = QString::fromLatin1(name);
        m.LD_Mark = m.BM_Mark;
        m.CrossingStr = QStringLiteral("0");
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), Job, {}, m);
    }
    KelvraCompMemberDataTransfer::DeleteAMark(folder.path(), Job, "B2", true, false);
}

// The result of the read is not looked at here, so a failed read has to show up in the caller's
// comparison with the expected members.
QList<AncillaryMember> stored(const TestFolder& folder)
{
    QList<AncillaryMember> members;
    KelvraCompAncillaryMemberTransfer::ReadAncillaryMembers(folder.path(), Job, members);
    return members;
}

} // namespace

// Each case holds one fault and expects exactly one message. The folder is shared by the cases, so
// a file written by one of them would also fail the later ones.
TEST(AncillaryMemberDlg, EachCheckRefusesWithItsMessageAndWritesNothing)
{
    TestFolder folder;
    memberFile(folder);
    folder.write(QStringLiteral("a.dxf"), "0\nEOF\n");
    // folder.path() ends with a separator: file names and "missing/" are appended to it directly,
    // and the dialog's path column has the same form.
    const AncillaryRow good{"A1", "90x45", "Strut", "a.dxf", folder.path(), "ROOF"};
    struct Case {
        QList<AncillaryRow> rows;
        QString message;
    };
    // The size 90x45 in the first case keeps its second row from counting as blank. A wholly blank
    // row would be skipped when saving and no message about the mark name would come.
    const QList<Case> cases{
        {{good, {"", "90x45", "", "", "", ""}}, "Mark name can not be empty."},
        {{good, good}, "The mark A1 already exists.\nPlease change this mark before contuing."},
        // the repeat check covers rows without a drawing file too
        {{{"A2", "", "", "", "", ""}, {"A2", "x", "", "", "", ""}},
         "The mark A2 already exists.\nPlease change this mark before contuing."},
        {{{"B1", "", "", "", "", ""}}, "The mark B1 already exists.\nPlease change this mark before contuing."},
        {{{"B2", "", "", "", "", ""}},
         "The mark B2 already exists (as is in Deleted list).\nYou should erase this mark from Deleted list if you "
         "wish to reuse.\nEnter a new mark before contuing."},
        {{{"A3", "", "", "a.dxf", folder.path() + "missing/", ""}},
         "The file name and path for mark A3 are not valid."},
    };
    for (const Case& c : cases) {
        // A new script for each case, so that texts() holds the messages of this one call.
        ScriptedPrompts prompts;
        EXPECT_FALSE(SaveData(c.rows, folder.path(), Job, Headings, {}));
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        EXPECT_FALSE(QFileInfo::exists(folder.file(Job + ".ANC")));
    }
}

TEST(AncillaryMemberDlg, RowsAreWrittenEachToItsFieldAndBlankRowsLeftOut)
{
    TestFolder folder;
    memberFile(folder);
    folder.write(QStringLiteral("a.dxf"), "0\nEOF\n");
    ScriptedPrompts prompts;
    // The empty middle row is dropped, so three rows give two members. "FLOOR" is written as 2 and
    // the unknown heading as 0, while file name and path are joined into one text.
    ASSERT_TRUE(SaveData({{"A1", "90x45", "Strut", "a.dxf", folder.path(), "FLOOR"},
                          {},
                          {"A2", "", "Tie", "", "", "no such heading"}},
                         folder.path(), Job, Headings, {}));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(stored(folder), (QList<AncillaryMember>{{"A1", "90x45", "Strut", folder.path() + "a.dxf", 2},
                                                      {"A2", "", "Tie", "", 0}}));

    // read back into rows: the drawing file split, a heading index beyond
    // the headings shown as the first
    KelvraCompAncillaryMemberTransfer::SaveAncilMark(folder.path(), Job, "A2", "", "Tie", "", 9);
    // A2 was just saved with heading index 9. With three headings the valid indexes are 0 to 2, so
    // its row has to show the first one, "ALL SCHEDULES".
    const QList<AncillaryRow> rows = LoadRows(folder.path(), Job, Headings);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (AncillaryRow{"A1", "90x45", "Strut", "a.dxf", folder.path(), "FLOOR"}));
    EXPECT_EQ(rows[1].heading, QStringLiteral("ALL SCHEDULES"));
    // A job without an ancillary file gives one blank row, not an empty list, so the grid has a
    // line to type in.
    EXPECT_EQ(LoadRows(folder.path(), "NONE", Headings), QList<AncillaryRow>{AncillaryRow{}});
}

// Deletes twice from a grid of two rows: the first call removes a row and the second, on the last
// one left, empties it instead. The grid therefore keeps at least one row here.
TEST(AncillaryMemberDlg, DeletingTheOnlyRowClearsItAndDisablesDelete)
{
    // Qt needs a QApplication before a widget is constructed.
    ensureGuiApp();
    TestFolder folder;
    TAncilliaryMemberDlg dlg(folder.path(), Job, Headings, {});
    EXPECT_EQ(dlg.StringGrid->rowCount(), 1);
    dlg.AddBtnClick();
    // Column 0 holds the row number counted from 1, and column 1 holds the mark.
    dlg.StringGrid->item(1, 1)->setText("A9");
    EXPECT_EQ(dlg.StringGrid->item(1, 0)->text(), QStringLiteral("2"));
    // One Yes for each of the two deletions below.
    ScriptedPrompts prompts({mrYes, mrYes});
    dlg.StringGrid->setCurrentCell(0, 1);
    // Row 0 has no mark, so its question ends after the word "mark" and a blank. Once it is gone
    // the A9 row moves up and is renumbered from 2 to 1.
    dlg.btnDeleteClick();
    EXPECT_EQ(dlg.StringGrid->rowCount(), 1);
    EXPECT_EQ(dlg.StringGrid->item(0, 0)->text(), QStringLiteral("1"));
    // The deletion works on the current row, so the cell is chosen again before the second call.
    dlg.StringGrid->setCurrentCell(0, 1);
    dlg.btnDeleteClick();
    EXPECT_EQ(prompts.texts(), QStringList({"Do you wish to delete mark ", "Do you wish to delete mark A9"}));
    EXPECT_EQ(dlg.StringGrid->rowCount(), 1);
    // The row count is still 1, so the cleared contents and the disabled button are what show that
    // the second deletion took effect.
    EXPECT_TRUE(dlg.rows().first().blank());
    EXPECT_FALSE(dlg.btnDelete->isEnabled());
}

namespace {

// The dialog opened on the file and closed with OK, and the list saved from
// the rows shown: afterwards the file is as it was, or it was read whole.
void expectOkKeepsAnUnreadFile(const QByteArray& input, const std::string& what)
{
    TestFolder folder;
    folder.write(Job + ".ANC", input);
    QList<AncillaryMember> before;
    // The reader itself decides what to expect of this input: a read state of Whole means an
    // enabled form, any other state means a form that must refuse to save.
    const bool whole = KelvraCompAncillaryMemberTransfer::ReadAncillaryFile(folder.path(), Job, before)
        == KelvraCompAncillaryMemberTransfer::ReadState::Whole;
    folder.write(Job + ".ANC", input); // the reading above may have brought it up to date
    ScriptedPrompts prompts;
    {
        TAncilliaryMemberDlg dlg(folder.path(), Job, Headings, {});
        EXPECT_EQ(dlg.OKBtn->isEnabled(), whole) << what;
        EXPECT_EQ(dlg.StringGrid->isEnabled(), whole) << what;
        // click() does nothing on a disabled button, so the handler is also called directly below
        // to show that it refuses by itself.
        dlg.OKBtn->click();
        dlg.OKBtnClick();
        // the rules refuse as the form does
        const bool saved = SaveData(dlg.rows() + QList<AncillaryRow>{{"N1", "70x35", "Nog", "", "", "ROOF"}},
                                    folder.path(), Job, Headings, {});
        // For a file that was read whole the result is left open, and the row is added just to
        // give SaveData something new to write.
        if (!whole) {
            EXPECT_FALSE(saved) << what;
        }
    }
    if (whole)
        return;
    // By now the button, the handler and SaveData have each had a chance to write, so the bytes
    // are compared after all three.
    EXPECT_EQ(folder.read(Job + ".ANC"), input) << what;
    // Guards first() below, which must not be called on an empty list. A failure here leaves this
    // helper, and the caller's loop goes on with its next input.
    ASSERT_FALSE(prompts.texts().isEmpty()) << what;
    EXPECT_TRUE(prompts.texts().first().startsWith("The ancillary member file "
                                                   + QDir::toNativeSeparators(folder.file(Job + ".ANC"))))
        << what << ' ' << prompts.texts().first().toStdString();
}

} // namespace

TEST(AncillaryMemberDlg, OkNeverWritesOverAFileCutShortOrMutated)
{
    ensureGuiApp();
    const QByteArray whole = AncillaryFixture::threeMembers();
    // An empty fixture would make the comparisons below meaningless, so the test stops here.
    ASSERT_FALSE(whole.isEmpty());
    {
        // read whole: the three rows are shown and OK saves them as they were
        TestFolder folder;
        folder.write(Job + ".ANC", whole);
        TAncilliaryMemberDlg dlg(folder.path(), Job, Headings, {});
        ASSERT_EQ(dlg.rows().size(), 3);
        // The line break inside the description survives the reading, and the drawing file is
        // split after its last backslash, which stays with the path.
        EXPECT_EQ(dlg.rows()[1], (AncillaryRow{"A2", "2/140x45", "Lintel over door\r\nfixed with straps", "A2.dxf",
                                               "C:\\Jobs\\", "ROOF"}));
    }
    // The index goes into each failure message, so a failing input can be found again in the
    // fixture's list.
    const QList<QByteArray> inputs = AncillaryFixture::cutsAndMutations();
    for (qsizetype i = 0; i < inputs.size(); ++i)
        expectOkKeepsAnUnreadFile(inputs[i], "input " + std::to_string(i));
}
