/*
 * Follows dynamic load data from TDynamicLoadData into the dialog's grids and back. SetUpLoadData
 * fills the entries, Accept checks them through the refusal rules and then writes, and WriteBack
 * writes with no check asked for here. Base cases are closed up when stored, and their factor
 * columns must move with them, whereas system factor lines keep their row numbers. A refused entry
 * must leave the load data exactly as it was.
 */
#include "legacy/KelvracompInputDialogs/DldRules.h"

#include "core/load/TDynamicLoadData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;
using namespace KelvracompInputDialogs::DldRules;

namespace {

// Builds the entries from empty load data, so that a test starts with the same grids the dialog
// would show.
DldEntries blankEntries()
{
    TDynamicLoadData empty;
    return SetUpLoadData(empty, false);
}

// Rows are numbered from 1 here, as in the messages, while the Rows array starts at 0.
void setRow(DldEntries& e, int row, const char* type, const char* magnitude, const char* location, const char* j2)
{
    e.Rows[row - 1] = BaseCaseRow{QString::fromLatin1(type), QString::fromLatin1(magnitude),
                                  QString::fromLatin1(location), QString::fromLatin1(j2)};
}

} // namespace

TEST(DldRules, TheGridsShowTheLoadDataAsStored)
{
    TDynamicLoadData loads;
    loads.PutBaseTyp(1, QStringLiteral("D"));
    // Stored magnitudes use ~ between their parts and show blanks instead. A stored location of
    // "nil" shows as an empty cell.
    loads.PutBaseMag(1, QStringLiteral("AU~1.2~3.4"));
    loads.PutBaseLoc(1, QStringLiteral("nil"));
    loads.PutBaseApplyJ2(1, true);
    const QString longMagnitude = QStringLiteral("1+") + QString(120, u'1');
    loads.PutBaseTyp(2, QStringLiteral("L"));
    loads.PutBaseMag(2, longMagnitude);
    loads.PutBaseLoc(2, QStringLiteral("0 SPN"));
    loads.PutNumOfBaseLoadCases(2);
    loads.PutNumOfCombinations(QStringLiteral("LS1"), 2);
    // The first argument is the combination and the second the base case, matching the row and the
    // column of the Factors grid.
    loads.PutCF(1, 1, QStringLiteral("LS1"), 1.2);
    loads.PutCF(1, 2, QStringLiteral("LS1"), 1.5);
    loads.PutCF(2, 1, QStringLiteral("LS1"), 0.9);
    loads.PutCF(2, 2, QStringLiteral("LS1"), 2.0);
    loads.PutSFstr(1, QStringLiteral("LS1"), QStringLiteral("1"));
    // Stored under LS2 only, yet expected on both limit state pages further down.
    loads.PutDFstr(2, QStringLiteral("LS2"), QStringLiteral("2"));
    // Here the line number comes first and the kind second, 2 for deflection and 1 for strength.
    // PutNumofSystemFactors takes the kind first and then the count, so the two calls are easy to
    // mix up.
    loads.PutSysFactEQN(1, 2, QStringLiteral("0.9,5000,"));
    loads.PutNumofSystemFactors(2, 1);
    loads.PutSysFactEQN(1, 1, QStringLiteral("0.85"));
    loads.PutSFcheck(1, Fbend, true);
    loads.PutSFcheck(1, FjntShr, true);
    loads.PutNumofSystemFactors(1, 1);

    const DldEntries e = SetUpLoadData(loads, false);
    EXPECT_EQ(e.Rows[0].Magnitude, QStringLiteral("AU 1.2 3.4"));
    EXPECT_EQ(e.Rows[0].Location, QString());
    EXPECT_EQ(e.Rows[0].J2, QStringLiteral("Y"));
    EXPECT_EQ(e.Rows[1].J2, QStringLiteral("N"));
    EXPECT_EQ(e.Rows[1].Location, QStringLiteral("0 SPN"));
    // shown whole, not cut at 100 characters
    EXPECT_EQ(e.Rows[1].Magnitude, longMagnitude);
    const MethodGrids& ls1 = e.Methods[LimitStateStrength];
    // Row 0 and column 0 hold the headings, so the factors begin at [1][1]. A whole number such as
    // 2.0 shows as "2", other factors show two decimals, and a factor that was not set shows as an
    // empty cell.
    EXPECT_EQ(ls1.Factors[0][80], QStringLiteral("80"));
    EXPECT_EQ(ls1.Factors[15][0], QStringLiteral("15"));
    EXPECT_EQ(ls1.Factors[1][1], QStringLiteral("1.20"));
    EXPECT_EQ(ls1.Factors[1][2], QStringLiteral("1.50"));
    EXPECT_EQ(ls1.Factors[2][1], QStringLiteral("0.90"));
    EXPECT_EQ(ls1.Factors[2][2], QStringLiteral("2"));
    EXPECT_EQ(ls1.Factors[3][1], QString());
    EXPECT_EQ(ls1.Strength[0], QStringLiteral("1"));
    // one deflection reference for both limit-state methods
    EXPECT_EQ(ls1.Service[1], QStringLiteral("2"));
    EXPECT_EQ(e.Methods[LimitStateService].Service[1], QStringLiteral("2"));
    EXPECT_EQ(e.Methods[WorkingStress].Factors[1][1], QString());
    EXPECT_EQ(e.DeflectionLines[0], QStringLiteral("0.9,5000,"));
    EXPECT_EQ(e.StrengthLines[0].Text, QStringLiteral("0.85"));
    // The first flag stands for Fbend and the last for FjntShr, the two that were set above.
    EXPECT_EQ(e.StrengthLines[0].Apply, (std::array<bool, 6>{true, false, false, false, false, true}));

    // written back unchanged, the long magnitude whole
    TDynamicLoadData back;
    WriteBack(e, back);
    EXPECT_EQ(back.GetBaseMag(2), longMagnitude);
    // The arguments true and false ask for the LS1 count; both false asks for PS1 in the next
    // test.
    EXPECT_EQ(back.GetNumOfCombinations(true, false), 2);
    bool error = false;
    EXPECT_DOUBLE_EQ(back.GetCF(2, 1, QStringLiteral("LS1"), error), 0.9);
    EXPECT_EQ(back.GetSFstr(1, QStringLiteral("LS1")), QStringLiteral("1"));
    EXPECT_EQ(back.GetDFstr(2, QStringLiteral("LS2")), QStringLiteral("2"));
    EXPECT_TRUE(back.GetSFcheck(1, FjntShr));
    EXPECT_FALSE(back.GetSFcheck(1, Ftens));
}

// Rows 1, 3 and 4 have both a type and a magnitude and become base cases 1, 2 and 3. Factor
// columns 3 and 4 must move to 2 and 3 with them, or a load would be combined with another load's
// factor. The 9 and the 7 belong to dropped rows and disappear. Text typed in small letters is
// stored in capitals.
TEST(DldRules, BaseCasesAreCompactedWithTheirFactors)
{
    DldEntries e = blankEntries();
    setRow(e, 1, "d", "1.5*spn", "", "y");
    setRow(e, 2, "", "3", "", "N");          // no type: dropped with its factors
    setRow(e, 3, "l", "r>b2+r>b3", "mid", "N");
    setRow(e, 4, "w", "af xx yy", "1000 2000", "N");
    setRow(e, 5, "p", "", "", "N");          // no magnitude
    MethodGrids& ps1 = e.Methods[WorkingStress];
    ps1.Factors[1][1] = QStringLiteral("1.2");
    ps1.Factors[1][2] = QStringLiteral("9");
    ps1.Factors[1][3] = QStringLiteral("1.5");
    ps1.Factors[4][4] = QStringLiteral("0.5");
    ps1.Factors[4][5] = QStringLiteral("7");
    ps1.Strength[3] = QStringLiteral("1");
    e.Methods[LimitStateService].Factors[2][1] = QStringLiteral("0");

    ScriptedPrompts prompts;
    TDynamicLoadData loads;
    // A leftover beyond the new cases; if the old data were not cleared, it would survive next to
    // the three written ones.
    loads.PutBaseTyp(9, QStringLiteral("X"));  // cleared before writing
    ASSERT_TRUE(Accept(e, loads));
    EXPECT_TRUE(prompts.texts().isEmpty());

    ASSERT_EQ(loads.GetNumOfBaseLoadCases(), 3);
    EXPECT_EQ(loads.GetBaseTyp(1), QStringLiteral("D"));
    EXPECT_EQ(loads.GetBaseMag(1), QStringLiteral("1.5*SPN"));
    EXPECT_TRUE(loads.GetApplyJ2(1));
    EXPECT_TRUE(loads.GetBaseCalculate(1));
    EXPECT_EQ(loads.GetBaseTyp(2), QStringLiteral("L"));
    EXPECT_EQ(loads.GetBaseMag(2), QStringLiteral("R>B2+R>B3"));
    EXPECT_EQ(loads.GetBaseLoc(2), QStringLiteral("MID"));
    EXPECT_FALSE(loads.GetApplyJ2(2));
    EXPECT_EQ(loads.GetBaseMag(3), QStringLiteral("AF XX YY"));
    EXPECT_EQ(loads.GetBaseTyp(9), QString());

    // factors only in rows 1 and 4: four combinations, 2 and 3 empty
    EXPECT_EQ(loads.GetNumOfCombinations(false, false), 4);
    bool error = false;
    const QString ps = QStringLiteral("PS1");
    EXPECT_DOUBLE_EQ(loads.GetCF(1, 1, ps, error), 1.2);
    EXPECT_DOUBLE_EQ(loads.GetCF(1, 2, ps, error), 1.5);   // was column 3
    EXPECT_DOUBLE_EQ(loads.GetCF(1, 3, ps, error), 0.0);
    EXPECT_DOUBLE_EQ(loads.GetCF(4, 3, ps, error), 0.5);   // was column 4
    for (int b = 1; b <= 3; ++b) {
        EXPECT_DOUBLE_EQ(loads.GetCF(2, b, ps, error), 0.0);
        EXPECT_DOUBLE_EQ(loads.GetCF(3, b, ps, error), 0.0);
    }
    EXPECT_EQ(loads.GetSFstr(4, ps), QStringLiteral("1"));
    // a zero factor makes no combination
    EXPECT_EQ(loads.GetNumOfCombinations(true, true), 0);
    EXPECT_EQ(loads.GetNumOfCombinations(true, false), 0);
}

TEST(DldRules, EveryRefusalIsToldWithItsNumberAndNothingIsWritten)
{
    struct Case {
        const char* magnitude;
        const char* deflection;
        int row;
        const char* message;
    };
    // Messages quote the magnitude in capitals, without leading blanks and without the text from
    // the apostrophe on, so "  qq 'comment" is quoted as "QQ ". The line with eleven values is
    // refused because factors are entered in pairs and five pairs make ten. The long line has just
    // five values; it is 60 characters as typed and 61 with the closing comma that stored lines
    // carry.
    const Case cases[] = {
        {"xyz", "", 3, "The equation entered for basecase 3, XYZ, is invalid."},
        {"  qq 'comment", "", 3, "The equation entered for basecase 3, QQ , is invalid."},
        {"2 xyz", "", 3, "The equation entered for basecase 3 is invalid or returns a zero result."},
        {"1", "1,2,3,4,5,6,7,8,9,10,11", 2,
         "Error : Only five deflection factors can be defined, see line 2"},
        {"1", "12345.678901,12345.67891,12345.67891,12345.67891,12345.67891", 2,
         "Error: Only 60 characters can be entered for deflection factors, see line 2"},
        {"1", "0.9,zz", 2, "Error found in an equation for deflection factors, Line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DldEntries e = blankEntries();
        setRow(e, 1, "D", "AU 1 2", "", "N");
        setRow(e, 2, "D", "R>B1 junk", "", "N");
        setRow(e, 3, "L", c.magnitude, "", "N");
        e.DeflectionLines[0] = QStringLiteral("0.9 , 5000");
        e.DeflectionLines[1] = QString::fromLatin1(c.deflection);
        TDynamicLoadData loads;
        // Gives the load data something to lose. Accept clears old cases when it writes, so every
        // check has to come before the clearing for the comparison with the copy to hold.
        loads.PutBaseTyp(1, QStringLiteral("OLD"));
        const TDLD before = loads.DLD;
        int row = 0;
        EXPECT_EQ(FirstRefusal(e, &row), QString::fromLatin1(c.message));
        EXPECT_EQ(row, c.row);
        ScriptedPrompts prompts;
        EXPECT_FALSE(Accept(e, loads));
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(loads.DLD == before);
    }
}

TEST(DldRules, FactorLinesAreStoredByRow)
{
    DldEntries e = blankEntries();
    // Blanks are taken out and a closing comma is added if there is none: this line is stored as
    // "0.9,5000,0.8,8000,", while "spn/300," keeps its single comma.
    e.DeflectionLines[0] = QStringLiteral("0.9 , 5000 ,0.8,8000");
    e.DeflectionLines[2] = QStringLiteral("spn/300,");
    e.StrengthLines[0].Text = QStringLiteral("0.85");
    // Index 2 is the Fshear flag.
    e.StrengthLines[0].Apply[2] = true;
    e.StrengthLines[2].Text = QStringLiteral("not checked");
    TDynamicLoadData loads;
    ASSERT_TRUE(Accept(e, loads));
    // the lines keep their numbers, and the count reaches the last one
    EXPECT_EQ(loads.GetNumofSystemFactors(2), 3);
    EXPECT_EQ(loads.GetSysFactEQN(1, 2), QStringLiteral("0.9,5000,0.8,8000,"));
    EXPECT_EQ(loads.GetSysFactEQN(2, 2), QString());
    EXPECT_EQ(loads.GetSysFactEQN(3, 2), QStringLiteral("SPN/300,"));
    EXPECT_EQ(loads.GetNumofSystemFactors(1), 3);
    EXPECT_EQ(loads.GetSysFactEQN(1, 1), QStringLiteral("0.85"));
    EXPECT_TRUE(loads.GetSFcheck(1, Fshear));
    EXPECT_EQ(loads.GetSysFactEQN(2, 1), QString());
    // Strength lines are stored as typed: unlike deflection lines, this text is neither refused as
    // an equation nor put in capitals.
    EXPECT_EQ(loads.GetSysFactEQN(3, 1), QStringLiteral("not checked"));

    // saved and read back, the third lines are still there to be shown
    TestFolder folder;
    ASSERT_TRUE(loads.Save(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Xaxis_));
    TDynamicLoadData again;
    ASSERT_TRUE(again.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"), LA_Xaxis_));
    const DldEntries shown = SetUpLoadData(again, false);
    EXPECT_EQ(shown.DeflectionLines[2], QStringLiteral("SPN/300,"));
    EXPECT_EQ(shown.StrengthLines[2].Text, QStringLiteral("not checked"));
}

TEST(DldRules, TheSystemFactorColumnsOfTheLimitStatePagesAreGuarded)
{
    ScriptedPrompts prompts;
    // Column 0 is for strength and column 1 for service. Each limit state page allows its own
    // column and explains a refusal with a message, while the working stress page allows both.
    EXPECT_FALSE(CanSelectSystemFactor(LimitStateStrength, 1));
    EXPECT_TRUE(CanSelectSystemFactor(LimitStateStrength, 0));
    EXPECT_FALSE(CanSelectSystemFactor(LimitStateService, 0));
    EXPECT_TRUE(CanSelectSystemFactor(LimitStateService, 1));
    EXPECT_TRUE(CanSelectSystemFactor(WorkingStress, 0));
    EXPECT_TRUE(CanSelectSystemFactor(WorkingStress, 1));
    EXPECT_EQ(prompts.texts(), (QStringList{ServiceColumnMessage, StrengthColumnMessage}));
    EXPECT_EQ(ToggledJ2(QStringLiteral("Y")), QStringLiteral("N"));
    EXPECT_EQ(ToggledJ2(QStringLiteral("N")), QStringLiteral("Y"));
    // An empty cell counts as not set, so the first toggle gives Y.
    EXPECT_EQ(ToggledJ2(QString()), QStringLiteral("Y"));
}

TEST(DldRules, TheSpanLoopTakesTheDimensionVariablesAndIsWrittenOnlyWhenShown)
{
    TKelvracompData member;
    member.PutVariableArrayCode(1, lw0);
    member.PutVariableArrayCode(2, spc);    // not a dimension variable
    member.PutVariableArrayCode(3, ls8);
    member.PutVariableArrayCode(9, lw1);    // beyond the eight slots
    // Only slots 1 to 8 are looked at, and only dimension variables are taken: slot 2 is skipped
    // for its kind and slot 9 for its place. The names are given in capitals.
    EXPECT_EQ(DimensionVariables(member), (QStringList{QStringLiteral("LW0"), QStringLiteral("LS8")}));

    TDynamicLoadData loads;
    loads.PutUseLoopAsSpan(true);
    loads.PutSpanLoopValue(QStringLiteral("LW0"));
    loads.PutSpanLCCases(QStringLiteral("1 2"));
    loads.PutNumUpliftSpans(3);
    DldEntries shown = SetUpLoadData(loads, true);
    EXPECT_TRUE(shown.UseVariableAsSpan);
    EXPECT_EQ(shown.LoopVariable, QStringLiteral("LW0"));
    EXPECT_EQ(shown.NumUpliftSpans, 3);
    TDynamicLoadData back;
    WriteBack(shown, back);
    EXPECT_TRUE(back.DLD.LoopSpan == loads.DLD.LoopSpan);
    // Uses the same target again on purpose: it still holds the loop from the write above, so
    // finding it off and the uplift spans at 0 shows that a hidden loop is cleared and not merely
    // left alone.
    WriteBack(SetUpLoadData(loads, false), back);
    EXPECT_FALSE(back.GetUseLoopAsSpan());
    EXPECT_EQ(back.GetNumUpliftSpans(), 0);
}
