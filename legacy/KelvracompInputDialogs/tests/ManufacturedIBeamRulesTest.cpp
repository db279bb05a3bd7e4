/*
 * Checks the rules behind the editor of manufactured I-beam products on a copy of the timber
 * property file. Load turns a product into editable texts with two tables, working stress (WS) and
 * limit state (LS), whose rows belong together by index. The row functions change both tables at
 * once, and Ok checks the edits, asks and rewrites the file. Each test gets a fixture object and a
 * copy of its own, so a rewrite reaches neither the source data nor another test.
 */
#include "legacy/KelvracompInputDialogs/ManufacturedIBeamRules.h"

#include "model/materials/KelvraCompTimber.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::ManufacturedIBeamRules;
namespace T = KelvraCompTimber;

namespace {

constexpr MaterialCodeTypeSet Code = mct_Australia;
const QString Joist = QStringLiteral("I-Joist");

class ManufacturedIBeamRulesTest : public ::testing::Test {
protected:
    ManufacturedIBeamRulesTest()
    {
        QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/TimbProp.dta"));
        f.open(QIODevice::ReadOnly);
        folder.write(QStringLiteral("TimbProp.dta"), f.readAll());
    }
    QByteArray file() const { return folder.read(QStringLiteral("TimbProp.dta")); }
    // Reads one size through the model's own loader and not through the edits, so that values the
    // tables do not show can be checked after a rewrite.
    TManufacturedDetails stored(const QString& Size, bool LS) const
    {
        TManufacturedDetails r;
        T::LoadISectionProperties(Code, folder.path(), Joist, Size, LS, r);
        return r;
    }

    TestFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(ManufacturedIBeamRulesTest, BothTablesAndTheDesignValuesOfTheProduct)
{
    const IBeamEdits e = Load(folder.path(), Joist);
    ASSERT_EQ(e.ChartGridWS.size(), 4);
    ASSERT_EQ(e.ChartGridLS.size(), 4);
    // The cells are texts, so the number of decimals counts as well: "3.00" is not "3".
    EXPECT_EQ(e.ChartGridLS[0],
              (QStringList{"200x45", "200", "45", "36", "9.5", "3.00", "6.50", "10.40", "290", "380", "1850.00",
                           "9.40", "5.00", "25.00", "13200", "48.00"}));
    EXPECT_EQ(e.ChartGridWS[3][0], QStringLiteral("360x63"));
    EXPECT_EQ(e.ChartGridWS[3][6], QStringLiteral("0.00"));   // moments differ by table
    EXPECT_EQ(e.EndBearMinEdit, QStringLiteral("45"));
    EXPECT_EQ(e.InterBearMaxEdit, QStringLiteral("89"));
    EXPECT_TRUE(e.UseK1Edit);
    // row 0 is "5 seconds": the shortest duration
    EXPECT_EQ(e.K1GridEditLS[0], QStringLiteral("1.15"));
    EXPECT_EQ(e.K1GridEditLS[5], QStringLiteral("0.57"));
    // The first row of this grid holds dashes in place of a factor; the values begin at row 1.
    EXPECT_EQ(e.FactorGrid[0], QStringLiteral("-----------"));
    EXPECT_EQ(e.FactorGrid[1], QStringLiteral("1.00"));
    EXPECT_EQ(e.FtWebLS, QStringLiteral("10.40"));
    EXPECT_EQ(e.NotesEdit.size(), 1);
    // a product without codes: one empty row in each table
    const IBeamEdits none = Load(folder.path(), QStringLiteral("No Such Joist"));
    EXPECT_EQ(none.ChartGridWS, (Table{QStringList(Columns, QString())}));
    EXPECT_EQ(none.ChartGridLS.size(), 1);
}

TEST_F(ManufacturedIBeamRulesTest, ADepthIsCopiedToTheOtherTableAMomentNot)
{
    IBeamEdits e = Load(folder.path(), Joist);
    e.ChartGridWS[1][1] = QStringLiteral("245");
    e.ChartGridWS[1][6] = QStringLiteral("9.99");
    // The first table is the source and the second the target. The column comes before the row
    // here, the other way round from the indexing of the tables: 1, 1 is the depth of the second
    // size, and 6, 1 below is its moment.
    CheckChartValuesTheSame(e.ChartGridWS, e.ChartGridLS, 1, 1);
    CheckChartValuesTheSame(e.ChartGridWS, e.ChartGridLS, 6, 1);
    EXPECT_EQ(e.ChartGridLS[1][1], QStringLiteral("245"));
    EXPECT_EQ(e.ChartGridLS[1][6], QStringLiteral("8.20"));
    for (int c = 0; c < Columns; ++c)
    {
        // The columns whose values differ by table; an edit in any other column has to reach both
        // tables.
        const QList<int> ownColumns{6, 7, 11, 12, 13, 15};
        EXPECT_EQ(IsSharedColumn(c), !ownColumns.contains(c)) << c;
    }
}

TEST_F(ManufacturedIBeamRulesTest, AddAndEraseRow)
{
    IBeamEdits e = Load(folder.path(), Joist);
    ASSERT_TRUE(AddRow(e));
    EXPECT_EQ(e.ChartGridLS.size(), 5);
    // The row just added still has no code, so a second one is refused and both tables stay at
    // five rows.
    EXPECT_FALSE(AddRow(e));
    EXPECT_EQ(e.ChartGridWS.size(), 5);
    // -1 stands for no selected row: a message and no change.
    EraseRow(e, -1);
    // This answers the delete question, which names the member by its code in row 1.
    prompts.script(mrYes);
    EraseRow(e, 1);
    EXPECT_EQ(prompts.texts(), (QStringList{"No code has been assigned for the previous member\n"
                                            "Set the properties for this member first",
                                            "No row has been selected", "Do you wish to delete the member 240x45"}));
    EXPECT_EQ(e.ChartGridWS.size(), 4);
    // Row 1 went from both tables, so 300x63 moved up in each and the rows still match.
    EXPECT_EQ(e.ChartGridLS[1][0], QStringLiteral("300x63"));
    EXPECT_EQ(e.ChartGridWS[1][0], QStringLiteral("300x63"));
}

TEST_F(ManufacturedIBeamRulesTest, OkChecksTheK1TablesAndAsksOnlyAfterAChange)
{
    const QByteArray before = file();
    IBeamEdits e = Load(folder.path(), Joist);
    // Edits that were only loaded count as unchanged, and OK asks nothing.
    EXPECT_EQ(Ok(folder.path(), Joist, e), OkResult::Unchanged);
    EXPECT_TRUE(prompts.asked().isEmpty());
    // Both K1 tables are now wrong, but the first OK tells of working stress only. The limit state
    // message comes once that table is put right, and a "0" there is refused just like an empty
    // cell.
    e.K1GridEditWS[2].clear();
    e.K1GridEditLS[3] = QStringLiteral("0");
    EXPECT_EQ(Ok(folder.path(), Joist, e), OkResult::Refused);
    e.K1GridEditWS[2] = QStringLiteral("0.97");
    EXPECT_EQ(Ok(folder.path(), Joist, e), OkResult::Refused);
    EXPECT_EQ(prompts.texts(),
              (QStringList{"The K1 values for Working Stress have been set incorrectly\nFix before proceeding",
                           "The K1 values for Limit State have been set incorrectly\nFix before proceeding"}));
    EXPECT_EQ(file(), before);
    // unchecked, empty K1 cells pass (and are saved as 0)
    e.UseK1Edit = false;
    // The limit state cell still holds "0"; with K1 unchecked OK gets past it to the save
    // question, which is answered with No.
    prompts.script(mrNo);
    EXPECT_EQ(Ok(folder.path(), Joist, e), OkResult::Declined);
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("The properties for I-Joist have been changed. Do you wish to save these changes?"));
    EXPECT_EQ(file(), before);
}

TEST_F(ManufacturedIBeamRulesTest, TheRewriteKeepsKAndTheReactionMaxima)
{
    IBeamEdits e = Load(folder.path(), Joist);
    e.InterBearMaxEdit = QStringLiteral("120");   // only this
    e.NotesEdit = QStringList{QStringLiteral("Webbed joist "), QStringLiteral("   "), QStringLiteral("to data"),
                              QStringLiteral("sheet 4")};
    ASSERT_TRUE(AddRow(e));
    // The added row is the fifth, index 4. Its code goes into both tables, as the rows of a size
    // belong together.
    e.ChartGridWS[4][0] = QStringLiteral("400x90");
    e.ChartGridWS[4][1] = QStringLiteral("400");
    e.ChartGridLS[4][0] = QStringLiteral("400x90");
    e.ChartGridLS[4][6] = QStringLiteral("21.5");
    prompts.script(mrYes);
    ASSERT_EQ(Ok(folder.path(), Joist, e), OkResult::Written);
    // Each note line is trimmed, blank lines are dropped and the rest is joined with single
    // spaces.
    EXPECT_EQ(T::GetTimberNote(Code, folder.path(), Joist), QStringLiteral("Webbed joist to data sheet 4"));
    QStringList codes;
    T::GetTimberIBeamSizeList(Code, folder.path(), Joist, codes);
    EXPECT_EQ(codes, (QStringList{"200x45", "240x45", "300x63", "360x63", "400x90"}));
    // This size was not edited, so its own values must come through the rewrite as they were.
    const TManufacturedDetails ls = stored(QStringLiteral("240x45"), true);
    EXPECT_EQ(ls.InterReactMaxNoStiff, 15.0);
    EXPECT_EQ(ls.InterReactMaxStiff, 19.5);
    EXPECT_EQ(ls.EndReactMax, 10.0);
    EXPECT_EQ(ls.MomentMax, 8.2);
    // The bearing length is a value of the whole product, so the one edit shows up in each size,
    // here 240x45.
    EXPECT_EQ(ls.InterBearLengthMax, 120);
    const TManufacturedDetails added = stored(QStringLiteral("400x90"), true);
    // A new size has no earlier record to take these values from, so they are written as 0.
    EXPECT_EQ(added.K, 0.0);
    EXPECT_EQ(added.InterReactMaxStiff, 0.0);
    EXPECT_EQ(added.MomentMax, 21.5);
    // what was written reads back unchanged
    EXPECT_FALSE(CheckDataChanged(folder.path(), Joist, Load(folder.path(), Joist)));
}

TEST(ManufacturedIBeamNotes, JoinedNotes)
{
    EXPECT_EQ(JoinNotes({}), QString());
    // The blank first line leaves no leading space behind.
    EXPECT_EQ(JoinNotes({" ", "a", "b ", "c"}), QStringLiteral("a b c"));
}

} // namespace
