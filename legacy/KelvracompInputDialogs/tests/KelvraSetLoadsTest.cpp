/*
 * Checks CheckLoads, which examines the load rows of a member about both axes and then its load
 * combination factors, and the helpers that split, join and label lists of ten UDL values. The
 * CheckLoadsTest fixture owns a member with spans and spacing; setX() and setY() fill its load
 * tables, and check() runs the rules on them. Messages are compared whole and in order, so
 * wording, row numbers and the sequence of the checks are all pinned.
 */
#include "legacy/KelvracompInputDialogs/KelvraSetLoads.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// A table row as its typed texts. The last two fields have defaults, so a row may stop after the
// magnitude, which means no locations and the source "NONE".
struct Row {
    const char* lc;
    const char* type;
    const char* magnitude;
    const char* locations = "";
    const char* source = "NONE";
};

TBeamLoads loadRow(const Row& r)
{
    TBeamLoads row;
    row.LR_LCase = QString::fromUtf8(r.lc);
    row.LR_LType = QString::fromUtf8(r.type);
    row.LR_Magnitude = QString::fromUtf8(r.magnitude);
    row.LR_Locs = QString::fromUtf8(r.locations);
    row.LR_UDLVarible = QString::fromUtf8(r.source);
    return row;
}

// A member of two 4.2 m spans at 600 centres with default factors.
class CheckLoadsTest : public ::testing::Test {
protected:
    // Formulas are evaluated against these values: SPC reads 600 and SPN, the longest span, reads
    // 4200.
    CheckLoadsTest()
    {
        member.PutBM_lengthXAxis(QStringLiteral("4200 4200"));
        member.PutSpacing(600);
    }
    // The load arrays count from 1, so n is raised before each write and slot 0 is left alone.
    // Rows from a longer earlier table remain in the array.
    void setX(std::initializer_list<Row> rows)
    {
        int n = 0;
        for (const Row& r : rows)
            member.GetBeamDataRecord().LoadData.XLoadArray[++n] = loadRow(r);
        // Only the count tells which rows are in use. Without it, rows left from an earlier call
        // would be examined too.
        member.GetBeamDataRecord().LoadData.NumberOfLoadsX = n;
    }
    void setY(std::initializer_list<Row> rows)
    {
        int n = 0;
        for (const Row& r : rows)
            member.GetBeamDataRecord().LoadData.YLoadArray[++n] = loadRow(r);
        member.GetBeamDataRecord().LoadData.NumberOfLoadsY = n;
    }
    // The load data passed are those of the same member, so the table and the spans, spacing and
    // factors used to judge it belong together.
    bool check(bool show = true, bool skip = false, bool limitState = true)
    {
        return CheckLoads(show, skip, member.GetBeamDataRecord().LoadData, limitState, member);
    }

    TKelvracompData member;
    ScriptedPrompts prompts;
};

// Ends the messages about X-axis rows. As a QString it also makes the joins with plain literals
// below work.
const QString X = QStringLiteral(" about the X-Axis");

} // namespace

// Runs one row at a time and expects at most one message. The accepted rows matter as much as the
// refused ones, since they mark where a rule stops.
TEST_F(CheckLoadsTest, EachRuleGivesItsMessageForTheRowAndAxis)
{
    struct Case {
        Row row;
        QString message; // empty: the row passes
    };
    // Some limits seen here: the LC is case-sensitive and "11" is refused though it is made of
    // digits. SPN-4200 is 4200 - 4200 = 0 and fails as a zero result. Two values, "1 2", need no
    // location, but the three of "1 2 3" need more than one, and "1 0 2" with two locations
    // passes, so a zero inside such a load is allowed. With several point loads a zero is refused,
    // as in "AU 2 0". A note in square brackets or after an apostrophe is not evaluated.
    const Case cases[] = {
        {{"A", "U", "0.5*SPC"}, {}},
        {{"", "U", "2"}, "No LC has been entered in row number 1" + X},
        {{"1", "U", "2"},
         "The LC in row number 1" + X + " must be applied to all load combinations.\nReplace \"1\" with \"A\"."},
        {{"11", "U", "2"}, "The LC in row number 1" + X + " must be A,2,3,4,5,6,7,8"},
        {{"a", "U", "2"}, "The LC in row number 1" + X + " must be A,2,3,4,5,6,7,8"},
        {{"A", "", "2"}, "The Type in row number 1" + X + " must be U,P,A or M"},
        {{"A", "X", "2"}, "The Type in row number 1" + X + " must be U,P,A or M"},
        {{"A", "U", "2", "", "UDL1"},
         "Default UDL 1 has been used in row 1" + X + " but no values have been entered for this UDL."},
        {{"A", "U", "2", "", "UDL2"},
         "Default UDL 2 has been used in row 1" + X + " but no values have been entered for this UDL."},
        {{"A", "U", "  ", "1000"}, "No Magnitude has been entered in row number 1" + X},
        {{"A", "U", "[note]", "1000"}, "No Magnitude has been entered in row number 1" + X},
        {{"A", "U", "WIND"}, "The variable \"WIND\" can not be applied to all load combinations."},
        {{"3", "U", "WIND"}, {}},
        {{"3", "U", "WIND-1"}, "The Magnitude WIND-1 in row number 1" + X + " is invalid or returns a zero result."},
        {{"A", "U", "RLL*2"}, "The variable \"RLL\" can not be applied to all load combinations."},
        {{"2", "U", "RLL*SPC"}, {}},
        {{"A", "U", "0"}, "The Magnitude 0 in row number 1" + X + " is invalid or returns a zero result."},
        {{"A", "U", "0.0"}, "The Magnitude 0.0 in row number 1" + X + " is invalid or returns a zero result."},
        {{"A", "U", "FOO"}, "The Magnitude FOO in row number 1" + X + " is invalid or returns a zero result."},
        {{"A", "U", "SPN-4200"},
         "The Magnitude SPN-4200 in row number 1" + X + " is invalid or returns a zero result."},
        {{"A", "U", "SW 'Self Weight"}, {}},
        {{"A", "U", "[3 x 2 kPa] 1.5*SPC"}, {}},
        {{"A", "U", "1 2"}, {}},
        {{"A", "U", "1 2", "1000"}, {}},
        {{"A", "U", "1 0 2", "1000 2000"}, {}},
        {{"A", "U", "1 2 3", "1000"},
         "There is not enough locations to produce the trapeziod load \"1 2 3 in row number 1" + X + "."},
        {{"A", "P", "AU 2 3", "1000 2000"}, {}},
        {{"A", "P", "SF 2 3", "1000 2000"}, {}},
        {{"A", "P", "XU 2 3", "1000 2000"},
         "When applying multiple point loads the first entry in the magnitude must be a 2 character word, with the "
         "first character to be either \"A\" or \"S\" and the 2nd character to be either \"U\" or \"F\""},
        {{"A", "A", "AUX 2 3", "1000 2000"},
         "When applying multiple point loads the first entry in the magnitude must be a 2 character word, with the "
         "first character to be either \"A\" or \"S\" and the 2nd character to be either \"U\" or \"F\""},
        {{"A", "M", "AX 2 3", "1000 2000"},
         "When applying multiple moments the first entry in the magnitude must be a 2 character word, with the "
         "first character to be either \"A\" or \"S\" and the 2nd character to be either \"U\" or \"F\""},
        {{"A", "P", "AU 2 0", "1000 2000"},
         "The Magnitude AU 2 0 in row number 1" + X + " is invalid or returns a zero result."},
        {{"A", "P", "AU", "1000"}, "The Magnitude AU in row number 1" + X + " is invalid or returns a zero result."},
        {{"2", "P", "R>B12", "1000"},
         "When applying a reaction load from another member, the \"LC\" must be set to ALL \"A\".  This is in error "
         "in row number 1" + X},
        {{"5", "A", "A>C3", "1000"},
         "When applying an axial load from another member, the \"LC\" must be set to ALL \"A\".  This is in error "
         "in row number 1" + X},
        {{"A", "P", "R>B12", "1000"}, {}},
        {{"H", "M", "A>C3", "1000"}, {}},
        {{"A", "U", "R>B12", "1000"},
         "When applying a reaction load from another member, the \"TYPE\" of load must be a point load (\"P\"), "
         "axial load (\"A\") or Moment (\"M\"). This is in error in row number 1" + X},
        {{"A", "U", "A>C3", "1000"},
         "When applying an axial load from another member, the \"TYPE\" of load must be a point load (\"P\"), "
         "axial load (\"A\") or Moment (\"M\").  This is in error in row number 1" + X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row.lc) + "|" + c.row.type + "|" + c.row.magnitude + "|" + c.row.locations);
        // Declared inside the loop so that each case starts with no texts from the one before.
        ScriptedPrompts local;
        setX({c.row});
        // The Y table is emptied, so every message must come from the single X row, which is why
        // the expected texts say row number 1.
        setY({});
        const bool ok = check();
        EXPECT_EQ(ok, c.message.isEmpty());
        EXPECT_EQ(local.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// One row breaks two rules: FOO can't be evaluated, and three values with one location are too
// few. Both messages come, so the first does not end the examination of the row.
TEST_F(CheckLoadsTest, ABadTrapezoidalWordAndTooFewLocationsGiveBothMessages)
{
    setX({{"A", "U", "1 FOO 3", "1000"}});
    EXPECT_FALSE(check());
    EXPECT_EQ(prompts.texts(),
              (QStringList{"The Magnitude 1 FOO 3 in row number 1" + X + " is invalid result.",
                           "There is not enough locations to produce the trapeziod load \"1 FOO 3 in row number 1" + X
                               + "."}));
}

TEST_F(CheckLoadsTest, EveryBadRowOfTheXAxisIsToldAndTheYAxisIsNotExamined)
{
    // The third row is blank and passes without a message, but it keeps its number: the row after
    // it is still told as row 4.
    setX({{"A", "U", "2"}, {"1", "U", "2"}, {"", "", ""}, {"A", "Q", "2"}});
    // This row has no LC and would give a message of its own. None is expected, because the X-axis
    // has already failed.
    setY({{"", "U", "2"}});
    EXPECT_FALSE(check());
    EXPECT_EQ(prompts.texts(),
              (QStringList{"The LC in row number 2" + X
                               + " must be applied to all load combinations.\nReplace \"1\" with \"A\".",
                           "The Type in row number 4" + X + " must be U,P,A or M"}));
}

TEST_F(CheckLoadsTest, TheYAxisRowsNameTheirAxis)
{
    setX({{"A", "U", "2"}});
    // The Y rows are examined because the X row passes. Their numbers start again at 1, so the
    // zero is told as row 2 of its own axis.
    setY({{"A", "P", "3", "1000"}, {"A", "P", "0", "1000"}});
    EXPECT_FALSE(check());
    EXPECT_EQ(prompts.texts(),
              QStringList{"The Magnitude 0 in row number 2 about the Y-Axis is invalid or returns a zero result."});
}

TEST_F(CheckLoadsTest, BlankTablesNeedSkipCompletenessToPass)
{
    // A row holding nothing but blanks counts as no load, although the table says it has one row.
    setX({{"", "", "  ", " "}});
    setY({});
    EXPECT_TRUE(check(true, true));
    EXPECT_TRUE(prompts.texts().isEmpty());
    // The blank row and the table with no rows at all, checked next, give the same message.
    EXPECT_FALSE(check(true, false));
    setX({});
    EXPECT_FALSE(check(true, false));
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("No loads have been defined about either axis."),
                                            QStringLiteral("No loads have been defined about either axis.")}));
}

TEST_F(CheckLoadsTest, SkipCompletenessLeavesOutTheCompleteRulesButNotTheEvaluation)
{
    // The first row has a refused LC, a refused type and a UDL source without values, and the
    // second has a location but no magnitude. All of this is let through while completeness is
    // skipped, because the one magnitude given, 2, can be evaluated.
    setX({{"1", "Q", "2", "", "UDL1"}, {"", "", "", "1000"}});
    EXPECT_TRUE(check(true, true));
    // The magnitude 0 is still refused: skipping completeness does not skip the evaluation.
    setX({{"1", "Q", "0"}});
    EXPECT_FALSE(check(true, true));
    EXPECT_EQ(prompts.texts(),
              QStringList{"The Magnitude 0 in row number 1" + X + " is invalid or returns a zero result."});
}

TEST_F(CheckLoadsTest, WithoutMessagesOnlyTheRoofLiveLoadNoticesAreShown)
{
    // Rows 1 and 4 break LC rules and fail silently. Rows 2 and 3 are valid and cause the two
    // notices, a width for the uniform load and an area for the point load.
    setX({{"1", "U", "2"}, {"2", "U", "RLL"}, {"3", "P", "RLL", "1000"}, {"A", "U", "RLL"}});
    EXPECT_FALSE(check(false));
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("No load width has been defined for the RLL to act on.  KELVRAcomp will "
                                          "assume a width of 1 m."),
                           QStringLiteral("No area has been defined for the RLL to act on.  KELVRAcomp will assume an "
                                          "area of 1.0 m2.")}));
    // the notice rows themselves pass
    setX({{"2", "U", "RLL"}});
    EXPECT_TRUE(check(false));
}

// Only the first default list is filled, and one value other than zero is enough for it. Row 1
// therefore passes and row 2, which uses the second list, does not.
TEST_F(CheckLoadsTest, DefaultUdlListsSatisfyTheirSources)
{
    member.GetBeamDataRecord().LoadData.DefaultUdl1 = QStringLiteral("0.5,0,0,0,0,0,0,0,0,0");
    setX({{"A", "U", "1", "", "UDL1"}, {"A", "U", "1", "", "UDL2"}});
    EXPECT_FALSE(check());
    EXPECT_EQ(prompts.texts(),
              QStringList{"Default UDL 2 has been used in row 2" + X
                          + " but no values have been entered for this UDL."});
}

TEST_F(CheckLoadsTest, TheDimensionVariablesOfTheMemberAreRead)
{
    // LW1 = 0 makes the formula zero; without the variable it reads 1.0
    setX({{"A", "U", "2*LW1"}});
    EXPECT_TRUE(check());
    // The code and its value have to go into the same slot, here 3, for the formula to find them.
    member.PutVariableArrayCode(3, lw1);
    member.PutVariableArrayvalue(3, 0.0);
    EXPECT_FALSE(check());
    // 2 x 0.45 = 0.9, which is not zero, so the row passes again.
    member.PutVariableArrayvalue(3, 0.45);
    EXPECT_TRUE(check());
    // spacing and the longest span take their member values
    setX({{"A", "U", "SPC-600"}});
    EXPECT_FALSE(check());
    setX({{"A", "U", "SPN-4200"}});
    EXPECT_FALSE(check());
    setX({{"A", "U", "SPN-4199"}});
    EXPECT_TRUE(check());
}

// The row is wrong in its LC, its type and its magnitude. With the dynamic load structure in use
// the call still returns true, with no message.
TEST_F(CheckLoadsTest, DynamicLoadDataPassesWhateverTheTableHolds)
{
    setX({{"1", "Q", "FOO"}});
    member.PutUseKelvraDLDLoadStructure(true);
    EXPECT_TRUE(check());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(CheckLoadsTest, AFrameMemberNeedsAFrameLoadAndThenOnlyTheFactors)
{
    // Stays in place for the whole test. check() returns true further down, so the table is not
    // examined for a frame member.
    setX({{"1", "Q", "FOO"}});
    member.PutImportFrame(true);
    EXPECT_FALSE(check());
    // An entry at position 7 alone is enough, so the search for a selected load can't end at the
    // first position.
    member.PutFrameLoads(7, QStringLiteral("DL,LL"));
    EXPECT_TRUE(check());
    // The arguments are the method, the combination, the kind of load and the factor. Method 3 is
    // limit state serviceability and kind 1 is the dead load, as the second message below shows.
    member.PutUserDefinedLoadModFactors(3, 4, 1, 0.0);
    EXPECT_FALSE(check());
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("You have not selected any loads from the frame file to be applied.  Select "
                                          "which loads that you wish to apply."),
                           QStringLiteral("The load modifacation factor for Dead Loads for Load Combination 4 for "
                                          "Limit State Servicibility has not been set.")}));
}

// Method 1 is tested only in permissible stress and method 3 only in limit state. Method 2 is not
// tested in either, and combination 1 can't fail.
TEST_F(CheckLoadsTest, OnlyAZeroDeadFactorOfLaterCombinationsCanFail)
{
    setX({{"A", "U", "2"}});
    // every live factor and combination 1's dead factor read as their defaults
    for (int method = 1; method <= 3; ++method) {
        for (int lc = 1; lc <= 15; ++lc) {
            member.PutUserDefinedLoadModFactors(method, lc, 2, 0.0);
            // Depends on the method alone, so the inner loop merely repeats the same write.
            member.PutUserDefinedLoadModFactors(method, 1, 1, 0.0);
        }
    }
    EXPECT_TRUE(check(true, false, true));
    EXPECT_TRUE(check(true, false, false));
    // A zero was stored here, yet 1.5 is read. The default takes its place, which is why a live
    // factor of zero can't be detected.
    EXPECT_DOUBLE_EQ(member.GetUserDefinedLoadModFactors(2, 5, 2), 1.5);
    // limit state strength's dead factor is not tested
    member.PutUserDefinedLoadModFactors(2, 9, 1, 0.0);
    EXPECT_TRUE(check(true, false, true));
    // Seen only with limitState false, so the next call still passes and the one after it fails.
    member.PutUserDefinedLoadModFactors(1, 12, 1, 0.0);
    EXPECT_TRUE(check(true, false, true));
    EXPECT_FALSE(check(true, false, false));
    // 15 is the last combination, so this also shows that the check runs to the end of the range.
    member.PutUserDefinedLoadModFactors(3, 15, 1, 0.0);
    EXPECT_FALSE(check(true, false, true));
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("The load modifacation factor for Dead Loads for Load Combination 12 for "
                                          "Permissible Stress has not been set."),
                           QStringLiteral("The load modifacation factor for Dead Loads for Load Combination 15 for "
                                          "Limit State Servicibility has not been set.")}));
    // with SkipCompleteness the factors are not looked at
    EXPECT_TRUE(check(true, true, true));
}

// The split gives exactly ten boxes: missing entries become "0" and entries after the tenth are
// dropped.
TEST(UDLLists, BreakFillsTenBoxes)
{
    struct Case {
        const char* list;
        UDLBoxes boxes;
    };
    // The last case traced: a blank entry becomes "0", ".5" gets its leading zero, the empty entry
    // between two commas becomes "0", and " 2 " keeps its blanks.
    const Case cases[] = {
        {"", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"1.5,RLL", {"1.5", "RLL", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"1,2,3,4,5,6,7,8,9,10,11,12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"  ,.5,, 2 ", {"0", "0.5", "0", " 2 ", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        UDLBoxes boxes;
        // Filled beforehand so that a box the split does not write shows up in the comparison.
        boxes.fill(QStringLiteral("junk"));
        BreakUDLString(QString::fromUtf8(c.list), boxes);
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST(UDLLists, CombineChecksAndJoinsTheBoxes)
{
    ScriptedPrompts prompts;
    // Starts true, so the check after the call shows that success clears it.
    bool err = true;
    UDLBoxes boxes;
    EXPECT_EQ(CombineUDLString(boxes, err, true), QStringLiteral("0,0,0,0,0,0,0,0,0,0"));
    EXPECT_FALSE(err);
    // The boxes are changed too, not just the joined text: an empty box now holds "0".
    EXPECT_EQ(boxes[4], QStringLiteral("0"));

    // Variables and exponents are turned to upper case, and blank or empty boxes count as 0. ".5"
    // stays as typed, unlike in BreakUDLString, which puts a zero before it.
    boxes = {"0.5", "rll", "wind*2", ".5", " ", "spc-1", "1e3", "", "2", "1.5"};
    EXPECT_EQ(CombineUDLString(boxes, err, true), QStringLiteral("0.5,RLL,WIND*2,.5,0,SPC-1,1E3,0,2,1.5"));
    EXPECT_FALSE(err);
    EXPECT_EQ(boxes[1], QStringLiteral("RLL"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Each case has a further bad entry after the first one, and still only one message may come. The
// first box has a rule of its own: RLL and WIND are refused there, even inside a formula.
TEST(UDLLists, CombineStopsAtTheFirstBadBox)
{
    struct Case {
        UDLBoxes boxes;
        QString message;
        int failing; // 0-based
    };
    const Case cases[] = {
        {{"RLL", "1", "x"}, "The variable \"RLL\" can not be used as the first UDL number.", 0},
        {{"2*wind", "1", "x"}, "The variable \"WIND\" can not be used as the first UDL number.", 0},
        {{"1", "2", "bogus", "q"}, "The UDL value BOGUS is not a valid number or variable.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ScriptedPrompts prompts;
        // A copy, because the call changes the boxes and the typed texts are needed for comparison
        // afterwards.
        UDLBoxes boxes = c.boxes;
        bool err = false;
        // A failure returns an empty text, not the part joined so far.
        EXPECT_EQ(CombineUDLString(boxes, err, true), QString());
        EXPECT_TRUE(err);
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        // the boxes after the failing one keep their text as typed
        for (std::size_t k = static_cast<std::size_t>(c.failing) + 1; k < 10; ++k)
            EXPECT_EQ(boxes[k], c.boxes[k]);
        // The failing box has already been turned to upper case, so "bogus" is left as "BOGUS".
        EXPECT_EQ(boxes[static_cast<std::size_t>(c.failing)], c.boxes[static_cast<std::size_t>(c.failing)].toUpper());
    }
    ScriptedPrompts quiet;
    UDLBoxes boxes = {"RLL"};
    bool err = false;
    // With the last argument false the error is still reported through err, but no message is
    // shown.
    CombineUDLString(boxes, err, false);
    EXPECT_TRUE(err);
    EXPECT_TRUE(quiet.texts().isEmpty());
}

TEST(UDLLists, HeadingLabelsAreTheFirstTenCombinations)
{
    TKelvracompData member;
    // Fifteen headings are stored for ten labels, so H11 to H15 must not appear. Combinations
    // count from 1 and boxes from 0, which puts H1 in the first box.
    for (int lc = 1; lc <= 15; ++lc)
        member.PutUserDefinedLoadCombHeading(lc, QStringLiteral("H%1").arg(lc));
    UDLBoxes labels;
    SetLCHeadingLabels(member, labels);
    EXPECT_EQ(labels, (UDLBoxes{"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10"}));
}
