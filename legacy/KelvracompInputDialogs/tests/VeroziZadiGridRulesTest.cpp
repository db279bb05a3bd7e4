/*
 * Exercises the load grid's rules without a widget: cell texts go in, and the tests read back the
 * member's load records, the prompts and the number of calculations. An edit takes three steps:
 * setLastCell notes the cell being left, setCell gives it its text, and ShowCurrentUDLDialog,
 * called for the cell being entered, commits the noted one to its record. Cells and records can
 * differ, because some texts are normalised only in the record, so many checks look at both.
 * Dialogs are replaced by scripted ones installed through SiblingDialogServices, which a test has
 * to take out again before it ends.
 */
#include "legacy/KelvracompInputDialogs/VeroziZadiGridRules.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using namespace KelvracompInputDialogs::VeroziZadiGridColumns;

namespace {

// The source "NONE" and the set calculate flag are what the grid also leaves in an emptied row, so
// a row built here differs from an empty one just by the texts passed in.
TBeamLoads row(const char* lc, const char* type, const char* magnitude, const char* locs = "")
{
    TBeamLoads r;
    r.LR_LCase = QString::fromLatin1(lc);
    r.LR_LType = QString::fromLatin1(type);
    r.LR_Magnitude = QString::fromLatin1(magnitude);
    r.LR_Locs = QString::fromLatin1(locs);
    r.LR_UDLVarible = QStringLiteral("NONE");
    r.LR_Calculate = true;
    return r;
}

class GridTest : public ::testing::Test {
protected:
    // Builds a new grid each time, so callbacks and UDL lists set on an earlier grid are gone.
    // Records after the given rows are not cleared here, and the calculation counter runs on.
    void fill(std::initializer_list<TBeamLoads> rows, LoadAxis axis = LA_Xaxis_)
    {
        int i = 0;
        // Load rows count from 1, since row 0 of the grid is the header; hence the increment
        // before use.
        for (const TBeamLoads& r : rows)
            member.GetLoadArrayRec(axis, ++i) = r;
        if (axis == LA_Xaxis_)
            member.PutNumberOfLoadsX(i, false);
        else
            member.PutNumberOfLoadsY(i, false);
        grid = std::make_unique<VeroziZadiGrid>(member, axis);
        grid->onCalculate = [this] { ++calculations; };
        grid->SetStringGridData();
        // Cleared last, so that a test sees the changes of its own edits and not those of the
        // filling.
        member.PutDesignInfoChanged(false);
    }
    // Types Text into the cell and leaves it for the next column.
    bool commit(int col, int r, const QString& text)
    {
        grid->setLastCell(col, r);
        grid->setCell(col, r, text);
        // The cell entered has to differ from the one left: leaving column 1 enters column 2,
        // leaving another column enters column 1.
        return grid->ShowCurrentUDLDialog(col == 1 ? 2 : 1, r, true);
    }
    TBeamLoads& rec(int r, LoadAxis axis = LA_Xaxis_) { return member.GetLoadArrayRec(axis, r); }

    TKelvracompData member;
    // Declared after the member it works on, so that it is destroyed first.
    std::unique_ptr<VeroziZadiGrid> grid;
    int calculations = 0;
};

// The import dialogs of a test: both answer OK with fixed texts.
class ScriptedImports final : public SiblingDialogs {
public:
    // The file and type are filled in even when fromOk is false, so a caller has to go by the
    // return value to notice a Cancel.
    bool ShowSelectImportFromDlg(const DialogHost&, const QString&, QString& SourceFile, int& FileType) override
    {
        SourceFile = QStringLiteral("/jobs/frame.mfr");
        FileType = 2;
        return fromOk;
    }
    bool ShowSelectImportActionsDlg(const DialogHost&, const QString& FileName, const QString& LoadType, int FileType,
                                    QString& Actions) override
    {
        // Joined into one text, so that a single comparison shows whether the first dialog's
        // answers and the row's type were passed on.
        asked = FileName + QLatin1Char('|') + LoadType + QLatin1Char('|') + QString::number(FileType);
        Actions = QStringLiteral("I>B3:N2:LC1");
        return true;
    }
    bool fromOk = true;
    QString asked;
};

} // namespace

TEST_F(GridTest, FillingShowsTheRowsAndTheOffsetsOfReactionRowsOnly)
{
    // One field holds all three offsets: the first word is the horizontal one, the next two the
    // vertical one, and the three numbers the global one.
    TBeamLoads reaction = row("2", "P", "R>B1:1", "1200");
    reaction.LR_LocsY = QStringLiteral("Front Top bearing 10 20 30");
    // A small "r>" marks a reaction as well. With no offsets stored, the row shows the defaults
    // "Centroids" and "0".
    TBeamLoads bare = row("A", "P", "r>B2:1", "600");
    fill({row("A", "U", "SW 'self weight"), reaction, bare});
    // Three loads and the header row.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("SW 'self weight"));
    EXPECT_TRUE(grid->cell(HorizontalOffset, 1).isEmpty());
    EXPECT_EQ(grid->cell(HorizontalOffset, 2), QStringLiteral("Front"));
    EXPECT_EQ(grid->cell(VerticalOffset, 2), QStringLiteral("Top bearing"));
    EXPECT_EQ(grid->cell(GlobalOffsets, 2), QStringLiteral("10 20 30"));
    EXPECT_EQ(grid->cell(EndOffsets, 2), QStringLiteral("0 0 -1"));
    EXPECT_EQ(grid->cell(HorizontalOffset, 3), QStringLiteral("Centroids"));
    EXPECT_EQ(grid->cell(GlobalOffsets, 3), QStringLiteral("0"));
    EXPECT_TRUE(rec(2).LR_EndOffsets.isEmpty());   // only shown
    // The default end offset depends on the kind of member. As it is not stored in the record,
    // filling the grid again is enough to change it from "0 0 -1" to "0 1 0".
    member.SetisColumn(true);
    grid->SetStringGridData();
    EXPECT_EQ(grid->cell(EndOffsets, 2), QStringLiteral("0 1 0"));

    fill({});
    EXPECT_EQ(grid->rowCount(), 2);   // one empty row
}

TEST_F(GridTest, LoadCaseCommits)
{
    fill({row("A", "U", "2")});
    // The refusal of load case 1 names the combination by this heading.
    member.PutUserDefinedLoadCombHeading(1, QStringLiteral("DL"));
    // A null message means that the commit must not prompt. Wrong input is not kept: it becomes
    // "A", while an empty text stays empty.
    const struct {
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {"3", "3", nullptr},
        {"m", "M", nullptr},
        {"1", "A", "Loads applied to DL must be applied to all load combinations."},
        {"12", "A", "LC must be A,2,3,4,5,6,7,8,9,10,M"},
        {"x", "A", "LC must be A,2,3,4,5,6,7,8,9,10,M"},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        // New for each case, so that the texts compared below come from this commit alone.
        ScriptedPrompts prompts;
        member.PutDesignInfoChanged(false);
        // No case ends in "9", so a commit that failed to write the record would show up in each
        // of them.
        rec(1).LR_LCase = QStringLiteral("9");
        commit(LoadCase, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(grid->cell(LoadCase, 1), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(rec(1).LR_LCase.toQString(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_TRUE(member.GetDesignInfoChanged()) << c.typed;
        EXPECT_EQ(prompts.texts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.typed;
    }
    // the list offers no case the commit would turn into "A"
    for (const QString& lc : grid->editorList(LoadCase))
        EXPECT_TRUE(lc == QLatin1String("A") || lc == QLatin1String("M") || (lc.toInt() >= 2 && lc.toInt() <= 10));
    // "A", "M" and the nine cases 2 to 10.
    EXPECT_EQ(grid->editorList(LoadCase).size(), 11);

    // an unchanged cell is no change; messages can be left out
    member.PutDesignInfoChanged(false);
    // The last commit left both the cell and the record empty, so there is nothing to write and
    // the call returns false.
    grid->setLastCell(LoadCase, 1);
    EXPECT_FALSE(grid->ShowCurrentUDLDialog(3, 1, true));
    EXPECT_FALSE(member.GetDesignInfoChanged());
    ScriptedPrompts quiet;
    grid->setLastCell(LoadCase, 1);
    grid->setCell(LoadCase, 1, QStringLiteral("15"));
    // Leaving out the message does not leave out the correction: "15" still becomes "A" and counts
    // as a change.
    EXPECT_TRUE(grid->ShowCurrentUDLDialog(3, 1, false));
    EXPECT_EQ(rec(1).LR_LCase.toQString(), QStringLiteral("A"));
    EXPECT_TRUE(quiet.texts().isEmpty());
}

TEST_F(GridTest, MomentLoadCasesBelongToTheXAxisOnly)
{
    // The grid is built for the Y axis, which is what makes the difference: the same "m" is
    // accepted as "M" in LoadCaseCommits.
    fill({row("A", "M", "2")}, LA_Yaxis_);
    ScriptedPrompts prompts;
    grid->setLastCell(LoadCase, 1);
    grid->setCell(LoadCase, 1, QStringLiteral("m"));
    grid->ShowCurrentUDLDialog(3, 1, true);
    EXPECT_EQ(rec(1, LA_Yaxis_).LR_LCase.toQString(), QStringLiteral("A"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("\"M\" type loads can only be applied about the X-Axis.")});
}

TEST_F(GridTest, TypeMagnitudeLocationOffsetAndSourceCommits)
{
    fill({row("A", "P", "2", "1200")});
    {
        ScriptedPrompts prompts;
        // True means that the record changed, not that the text was accepted: "q" is refused with
        // a message, but the fallback "U" replaces the stored "P".
        EXPECT_TRUE(commit(Type, 1, QStringLiteral("q")));
        EXPECT_EQ(rec(1).LR_LType.toQString(), QStringLiteral("U"));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The Type must be U,P,A or M")});
        // An empty type falls back to "U" too, unlike an empty load case, which stays empty.
        commit(Type, 1, QString());
        EXPECT_EQ(grid->cell(Type, 1), QStringLiteral("U"));
        EXPECT_TRUE(commit(Type, 1, QStringLiteral("a")));
        EXPECT_EQ(rec(1).LR_LType.toQString(), QStringLiteral("A"));
    }
    // capitals up to the comment mark; the comment as typed; the cell as typed
    EXPECT_TRUE(commit(Magnitude, 1, QStringLiteral("sw*rdl 'self weight and Roof")));
    EXPECT_EQ(rec(1).LR_Magnitude, QStringLiteral("SW*RDL 'self weight and Roof"));
    // The cell keeps the small letters, so the normalised magnitude has to be read from the
    // record.
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("sw*rdl 'self weight and Roof"));
    EXPECT_TRUE(commit(Magnitude, 1, QStringLiteral("2.5*spc")));
    EXPECT_EQ(rec(1).LR_Magnitude, QStringLiteral("2.5*SPC"));

    // Unlike a magnitude, a location is put into capitals in the cell as well as in the record.
    EXPECT_TRUE(commit(Locations, 1, QStringLiteral("spn/2")));
    EXPECT_EQ(grid->cell(Locations, 1), QStringLiteral("SPN/2"));
    EXPECT_EQ(rec(1).LR_Locs, QStringLiteral("SPN/2"));

    // offsets are joined; blanks at the ends make no change
    grid->setCell(HorizontalOffset, 1, QStringLiteral("Back"));
    // The offset columns share the field LR_LocsY, so leaving one of them writes the joined text
    // of all three cells. That is why the first two are just set here and the third one is
    // committed.
    grid->setCell(VerticalOffset, 1, QStringLiteral("Top flush"));
    EXPECT_TRUE(commit(GlobalOffsets, 1, QStringLiteral("0 100 0")));
    EXPECT_EQ(rec(1).LR_LocsY, QStringLiteral("Back Top flush 0 100 0"));
    rec(1).LR_LocsY = QStringLiteral(" Back Top flush 0 100 0 ");
    member.PutDesignInfoChanged(false);
    // The cells still join to "Back Top flush 0 100 0", which equals the stored text once the
    // blanks at its ends are ignored.
    EXPECT_FALSE(commit(VerticalOffset, 1, QStringLiteral("Top flush")));
    EXPECT_FALSE(member.GetDesignInfoChanged());

    EXPECT_TRUE(commit(EndOffsets, 1, QStringLiteral("0 0 -1")));
    EXPECT_EQ(rec(1).LR_EndOffsets, QStringLiteral("0 0 -1"));

    // a user UDL goes with the source "USER"
    grid->setCell(UserUDL, 1, QStringLiteral("1.2,0.5"));
    // Committing the source also stores the list from the UserUDL column, which commits nothing
    // when it is left itself.
    EXPECT_TRUE(commit(UDLSource, 1, QStringLiteral("USER")));
    EXPECT_EQ(rec(1).LR_UDLVarible.toQString(), QStringLiteral("USER"));
    EXPECT_EQ(rec(1).LR_UserUDL, QStringLiteral("1.2,0.5"));
    EXPECT_TRUE(commit(UDLSource, 1, QStringLiteral("USER")));   // always a change for the calculation

    // columns without a field commit nothing
    member.PutDesignInfoChanged(false);
    EXPECT_FALSE(commit(Calculate, 1, QStringLiteral("x")));
    EXPECT_FALSE(commit(UserUDL, 1, QStringLiteral("x")));
    EXPECT_FALSE(member.GetDesignInfoChanged());
}

TEST_F(GridTest, TypedReactionAndImportTriggers)
{
    // The row's type decides what its magnitude may refer to: row 1 is a point load and may take a
    // reaction, row 2 is distributed and may not.
    fill({row("A", "P", ""), row("A", "U", "")});
    QStringList picked;
    // Notes the row and whether an axial load was asked for, then answers with two reactions
    // separated by blanks.
    grid->reactionPicker = [&](int r, bool axial, const QString&, QString& selection) {
        picked << QString::number(r) + (axial ? QStringLiteral("A") : QStringLiteral("R"));
        selection = QStringLiteral("B1:1  B4:2");
        return true;
    };
    ScriptedPrompts prompts;
    // The call gets the text typed so far and acts on the marker at its end. Each reaction picked
    // gets a marker of its own, and they are joined with "+".
    EXPECT_TRUE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("r>")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("R>B1:1+R>B4:2"));
    EXPECT_EQ(picked, QStringList{QStringLiteral("1R")});
    // Text before the marker is kept, but stands before the first reaction only: the factor 1.5 is
    // not repeated for B4:2.
    EXPECT_TRUE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("1.5*a>")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("1.5*A>B1:1+A>B4:2"));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // a second reaction in one row is refused, even without messages asked
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("R>B1:1+R>")));
    // Several reactions from one visit to the picker are fine; a second marker typed later is not.
    // It is cut off, and the rest stays with its trailing "+".
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("R>B1:1+"));
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("You have already applied a reaction")));

    // a distributed row takes no reaction
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 2, QStringLiteral("R>")));
    EXPECT_EQ(grid->cell(Magnitude, 2), QString());
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("When applying a reaction load from another member, the \"TYPE\" of load must be a point "
                             "load (\"P\"), axial load (\"A\") or Moment (\"M\")."));
    // The axial marker is refused in this row too, with a message of its own.
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 2, QStringLiteral("A>")));
    EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("must be an axial load (\"P\")")));

    // Cancel takes the two characters away; a lone ">" clears
    grid->reactionPicker = [](int, bool, const QString&, QString&) { return false; };
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("2+r>")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("2+"));
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral(">")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QString());
    // The cell is given a text unlike the typed one, to show that an unknown letter before ">"
    // writes nothing at all.
    grid->setCell(Magnitude, 1, QStringLiteral("kept"));
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("2*x>")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("kept"));

    // imported actions
    ScriptedImports imports;
    // The scripted dialogs live in this function, so the previous ones are put back before it
    // returns.
    SiblingDialogs* previous = SiblingDialogServices::install(&imports);
    // An import fills the cell and still returns false, where a picked reaction returns true. The
    // result alone does not tell whether the cell changed.
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("i>")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("I>B3:N2:LC1"));
    EXPECT_EQ(imports.asked, QStringLiteral("/jobs/frame.mfr|P|2"));
    imports.fromOk = false;
    // Cancelling the first import dialog takes the marker away, as cancelling the picker does.
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 1, QStringLiteral("3+i>")));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("3+"));
    EXPECT_FALSE(grid->ShowReactionSelectDlg(Magnitude, 2, QStringLiteral("I>")));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral(" When importing actions, the \"TYPE\" can only be P,A or M."));
    SiblingDialogServices::install(previous);
}

TEST_F(GridTest, AddCopyAndDeleteKeepAtMostFifteenRows)
{
    fill({});
    EXPECT_TRUE(grid->btnAddLoadClick(VeroziZadiGrid::AddKind::SelfWeight));
    EXPECT_EQ(grid->rowCount(), 2);   // the empty row was reused
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 1);
    // The comment is put into the cell only; the record of a newly added self weight holds the
    // bare "SW".
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("SW 'Self Weight"));
    EXPECT_EQ(rec(1).LR_Magnitude, QStringLiteral("SW"));
    EXPECT_EQ(rec(1).LR_UDLVarible.toQString(), QStringLiteral("NONE"));
    EXPECT_EQ(calculations, 1);
    EXPECT_TRUE(grid->btnAddLoadClick(VeroziZadiGrid::AddKind::Point));
    EXPECT_EQ(grid->cell(Type, 2), QStringLiteral("P"));
    EXPECT_EQ(rec(2).LR_LType.toQString(), QStringLiteral("P"));
    EXPECT_TRUE(grid->checked(2));
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 2);
    // The copy takes the row of the last cell, here row 1, and is added at the end as row 3.
    grid->setLastCell(Magnitude, 1);
    EXPECT_TRUE(grid->btnCopyLoadClick());
    EXPECT_EQ(rec(3), rec(1));
    EXPECT_EQ(grid->cell(Magnitude, 3), QStringLiteral("SW 'Self Weight"));
    // The row count includes the header, so a full grid has MaxLoadRows + 1 rows. A refused add
    // has to end the test here, as the loop would otherwise never finish.
    while (grid->rowCount() < MaxLoadRows + 1)
        ASSERT_TRUE(grid->btnAddLoadClick(VeroziZadiGrid::AddKind::Moment));
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 15);
    ScriptedPrompts prompts;
    EXPECT_FALSE(grid->btnAddLoadClick(VeroziZadiGrid::AddKind::UDL));
    EXPECT_FALSE(grid->btnCopyLoadClick());
    EXPECT_FALSE(grid->btnAddLoadClick(VeroziZadiGrid::AddKind::FromGrid));
    // One message for each refused call, copying included.
    EXPECT_EQ(prompts.texts(), QStringList(3, QStringLiteral("Only 15 loads can be entered.")));
    EXPECT_EQ(grid->rowCount(), 16);
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 15);

    // deleting the last row of one leaves one empty row and a count of 1
    fill({row("A", "U", "3")});
    grid->setLastCell(Magnitude, 1);
    grid->btnDeleteLoadClick();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(grid->cell(Magnitude, 1).isEmpty());
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 1);
    EXPECT_TRUE(rec(1).LR_Magnitude.isEmpty());
    EXPECT_EQ(rec(1).LR_UDLVarible.toQString(), QStringLiteral("NONE"));
}

TEST_F(GridTest, DeletingRowTwoOfThreeMovesTheRowsUpAndEmptiesTheRest)
{
    fill({row("A", "U", "1"), row("2", "P", "2"), row("3", "A", "3")});
    // Row 4 lies beyond the three loads in use. Deleting moves it up to row 3 with the others,
    // where its old values would show if the rows after the last load were not emptied.
    rec(4) = row("9", "M", "stale");
    rec(4).LR_Calculate = false;
    // Tells a moved record from a new one, since emptying a row leaves this flag as it is.
    rec(4).LR_SpareBool = true;
    grid->setLastCell(Magnitude, 2);
    grid->btnDeleteLoadClick();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(member.GetNumberOfLoads(LA_Xaxis_), 2);
    EXPECT_EQ(rec(1).LR_Magnitude, QStringLiteral("1"));
    EXPECT_EQ(rec(2).LR_Magnitude, QStringLiteral("3"));
    EXPECT_EQ(grid->cell(Magnitude, 2), QStringLiteral("3"));
    // Empty means blank texts, the source "NONE" and the calculate flag set, so row 4's cleared
    // flag must not survive the move.
    for (int i = 3; i <= 100; ++i) {
        EXPECT_TRUE(rec(i).LR_Calculate) << i;
        EXPECT_TRUE(rec(i).LR_LCase.toQString().isEmpty()) << i;
        EXPECT_TRUE(rec(i).LR_Magnitude.isEmpty()) << i;
        EXPECT_EQ(rec(i).LR_UDLVarible.toQString(), QStringLiteral("NONE")) << i;
    }
    EXPECT_TRUE(rec(3).LR_SpareBool);   // row 4's spare flag moved up and stays
    EXPECT_TRUE(member.GetDesignInfoChanged());
    EXPECT_EQ(calculations, 1);
}

TEST_F(GridTest, HeadersListsAndHints)
{
    fill({row("A", "P", "2"), row("A", "U", "2")});
    // With a UDL as its source, a distributed row's magnitude is a width in metres and no longer a
    // force.
    grid->setCell(UDLSource, 2, QStringLiteral("UDL1"));
    grid->LoadsGridClick(1);
    EXPECT_EQ(grid->magnitudeHeader(), QStringLiteral("Magnitude (kN)"));
    grid->LoadsGridClick(2);
    EXPECT_EQ(grid->magnitudeHeader(), QStringLiteral("Load Width (m)"));
    // Set without a commit: the header follows the text in the cells of the clicked row, not its
    // record.
    grid->setCell(Type, 2, QStringLiteral("M"));
    grid->LoadsGridClick(2);
    EXPECT_EQ(grid->magnitudeHeader(), QStringLiteral("Magnitude Multiplier in (m)"));
    // Committing a type puts the default header back until a row is clicked again.
    commit(Type, 2, QStringLiteral("P"));
    EXPECT_EQ(grid->magnitudeHeader(), defaultMagnitudeHeader());

    // A list is offered as a source once one of its entries is not "0". Here that is RLL in the
    // first list, so UDL1 appears and the second list does not.
    grid->combinedUDLString1 = QStringLiteral("0,0,RLL,0,0,0,0,0,0,0");
    grid->combinedUDLString2 = QStringLiteral("0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(grid->editorList(UDLSource), (QStringList{QStringLiteral("NONE"), QStringLiteral("UDL1"),
                                                        QStringLiteral("USER")}));
    grid->combinedUDLString2 = QStringLiteral("0.5,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(grid->editorList(UDLSource).size(), 4);
    EXPECT_EQ(grid->editorList(VerticalOffset).size(), 5);
    EXPECT_EQ(grid->editorList(HorizontalOffset), (QStringList{QStringLiteral("Centroids"), QStringLiteral("Front"),
                                                               QStringLiteral("Back")}));
    EXPECT_EQ(VeroziZadiGrid::cellHint(UDLSource), QStringLiteral("Right click to open UDL Selector "));
    EXPECT_TRUE(VeroziZadiGrid::cellHint(Number).isEmpty());

    // (400-30-5)/17 leaves room for 21 rows, so all 16 are shown.
    EXPECT_EQ(gridHeight(16, 400, 30), 16 * 17 + 3);
    EXPECT_EQ(gridHeight(16, 200, 30), 9 * 17 + 3);   // (200-30-5)/17 = 9 rows fit
    // The other columns take 550 together, which leaves 150 of 700. A width of 500 would leave
    // less than nothing, so the minimum of 60 applies.
    EXPECT_EQ(magnitudeColumnWidth(700, {20, 20, 30, 30, 50, 150, 50, 50, 50, 100}), 150);
    EXPECT_EQ(magnitudeColumnWidth(500, {20, 20, 30, 30, 50, 150, 50, 50, 50, 100}), 60);

    // ticking the check box writes the calculate flag
    grid->LoadsGridCheckBoxClick(1, false);
    EXPECT_FALSE(rec(1).LR_Calculate);
    EXPECT_FALSE(grid->checked(1));
}

namespace {

// The magnitude and UDL dialogs of a test: they record what they were
// given and answer OK.
class ScriptedLoadDialogs final : public SiblingDialogs {
public:
    bool ShowLoadMagintudeDlg(const DialogHost&, TKelvracompData&, QString& Equation, TKelvraSystemData*,
                              const QString& LoadType, bool ShowWind, LoadAxis Axis, int Row) override
    {
        // Noted before the answer is written, because Equation carries both the old text and the
        // new one.
        asked = Equation + QLatin1Char('|') + LoadType + QLatin1Char('|') + QString::number(ShowWind) + QLatin1Char('|')
                + QString::number(Axis) + QLatin1Char('|') + QString::number(Row);
        Equation = QStringLiteral("3*spc 'from the editor");
        return true;
    }
    bool ShowSelectUDLDlg(const DialogHost&, const QString& UDLList1, const QString&, QString& UserUDL,
                          QString& UDLSource, TKelvracompData&, TKelvraSystemData&) override
    {
        asked = UDLList1;
        UserUDL = QStringLiteral("0.5,0,0.3");
        UDLSource = QStringLiteral("USER");
        return true;
    }
    QString asked;
};

} // namespace

TEST_F(GridTest, TheMagnitudeEditorOpensOnEnteringTheCellWhenTheSettingsAskForIt)
{
    fill({row("A", "p", "2")});
    ScriptedLoadDialogs dialogs;
    SiblingDialogs* previous = SiblingDialogServices::install(&dialogs);
    TSystemData settings;
    settings.PutUseLoadMagintudecalculator(false);
    grid->systemData = &settings;
    // Coming from an unchanged load case leaves nothing to commit, so the result below depends on
    // the magnitude dialog alone.
    grid->setLastCell(LoadCase, 1);
    EXPECT_FALSE(grid->ShowCurrentUDLDialog(Magnitude, 1, true));   // the setting is off
    EXPECT_TRUE(dialogs.asked.isEmpty());
    settings.PutUseLoadMagintudecalculator(true);
    grid->setLastCell(LoadCase, 1);
    EXPECT_TRUE(grid->ShowCurrentUDLDialog(Magnitude, 1, true));
    // The equation, the type, the wind flag, the axis and the row. The record's small "p" reaches
    // the dialog as "P".
    EXPECT_EQ(dialogs.asked, QStringLiteral("2|P|1|1|1"));
    EXPECT_EQ(grid->cell(Magnitude, 1), QStringLiteral("3*spc 'from the editor"));
    // The dialog's answer is stored like typed text: the cell keeps it as given, and the record
    // has capitals up to the comment mark.
    EXPECT_EQ(rec(1).LR_Magnitude, QStringLiteral("3*SPC 'from the editor"));

    // a right-click on the source opens the UDL selector with the lists
    grid->combinedUDLString1 = QStringLiteral("0.5,0,0,0,0,0,0,0,0,0");
    // The selector takes these settings by reference, so without them the click must return false
    // instead of opening it.
    TKelvraSystemData* none = nullptr;
    grid->kelvraSystemData = none;
    EXPECT_FALSE(grid->LoadsGridRightClickCell(1, UDLSource));   // no settings to pass
    SiblingDialogServices::install(previous);
}
