/*
 * Checks how a single beam load is split into base load cases, each with its magnitude text,
 * position and the combinations it acts in. Member prepares a component with fixed factors and a
 * load model, and plan() stores one load and runs the planner on it. The main test compares each
 * plan, rendered as text, with a table of expected lines. The others cover loads that are refused,
 * the limit on live-load cases and the writing of a plan into a load record.
 */
#include "engine/loads/BaseLoadCases.h"

#include "core/load/TDynamicLoadData.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/tests/LoadTransferFixtures.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

struct Member {
    TKelvracompData comp;
    LoadModelMarks marks;
    LoadTransferContext context;

    explicit Member(bool limitState, double pitch = 0.0)
    {
        comp.PutUserDefinedModifyLCombByPitch(1, true);
        comp.PutUserDefinedLoadModFactors(1, 2, 1, 1.0);
        // This 0.8 returns in the table as the 0.80 of combination 3, where point values are taken
        // net of the first.
        comp.PutUserDefinedLoadModFactors(1, 3, 1, 0.8);
        marks.Add(givenRoofMark());
        context.CompData = &comp;
        context.SetDesignMethod(limitState);
        context.LoadModel = &marks;
        // An angle of 0 leaves the magnitudes without a cosine, while 22.5 wraps them in one,
        // except for axial loads.
        context.PitchText = LoadMagnitudeText::MakePitchText(pitch);
    }
    // Each call overwrites load 1, so a Member can plan several loads in turn without piling them
    // up.
    LoadPlan plan(const TBeamLoads& load)
    {
        comp.PutXLoadArray(1, load);
        comp.PutNumberOfLoadsX(1, false);
        return BaseLoadCases(context, LA_Xaxis_, QStringLiteral("2")).PlanLoad(load, 1);
    }
};

// An expected line gives type, magnitude, position, the 2 or 1 read back later as J2S, the source
// text and a tag. The tag of a case for one later combination ends in its number, as in L3.
struct Case {
    const char* name;
    bool limitState;
    double pitch;
    TBeamLoads load;
    QStringList expected;
};

} // namespace

// Wind splits into a WPU and a WPS case when the load acts in one combination, but stays a single
// WIND case when it acts in all. As a field of a factor list it gives both cases under limit state
// and only WPU under permissible stress.
TEST(BaseLoadCases, EachPathGivesItsBaseCasesWithTheirCombinations)
{
    // In the factor list "1.0,,0.5" field 1 gives the general case, the empty field 2 gives none
    // and field 3 gives one for combination 3. For "NX 10 12 14" the first value is scaled to each
    // combination before it is taken off: combination 3 has 14 - 10 / 1.00 * 0.80 = 6.
    const Case cases[] = {
        {"plain distributed", false, 0, givenLoad("A", "U", "NONE", "2'roof"), {"U|(2)|0 SPN|2|2|DR"}},
        {"bare decimal point", false, 0, givenLoad("1", "U", "NONE", ".5"), {"U|(0.5)|0 SPN|2|.5|DR"}},
        {"distributed in combination 3", false, 0, givenLoad("3", "U", "NONE", "2"), {"U|(2)|0 SPN|1|2|L3"}},
        {"wind in one combination", false, 0, givenLoad("3", "U", "NONE", "2*WIND"),
         {"U|(2*WPU)|0 SPN|1|2*WIND|W3", "U|(2*WPS)|0 SPN|1|2*WIND|S3"}},
        {"wind in every combination stays one case", false, 0, givenLoad("A", "U", "NONE", "2*WIND"),
         {"U|(2*WIND)|0 SPN|2|2*WIND|DR"}},
        {"factor list", false, 0, givenLoad("A", "U", "USER", "2", "0 SPN", "1.0,,0.5"),
         {"U|(2)*(1.0)|0 SPN|2|[USER]*2|DR", "U|(2)*(0.5)|0 SPN|1|[USER]*2|L3"}},
        {"wind field, limit state", true, 0, givenLoad("A", "U", "USER", "2", "0 SPN", "1.0,WIND,0.5"),
         {"U|(2)*(1.0)|0 SPN|2|[USER]*2|DR", "U|(2)*WPU|0 SPN|1|[USER]*2|W2", "U|(2)*WPS|0 SPN|1|[USER]*2|S2",
          "U|(2)*(0.5)|0 SPN|1|[USER]*2|L3"}},
        {"wind field, permissible stress", false, 0, givenLoad("A", "U", "USER", "2", "0 SPN", "1.0,WIND"),
         {"U|(2)*(1.0)|0 SPN|2|[USER]*2|DR", "U|(2)*WPU|0 SPN|1|[USER]*2|W2"}},
        {"wind in field 1 gives nothing", true, 0, givenLoad("A", "U", "USER", "2", "0 SPN", "WIND,1.5"),
         {"U|(2)*(1.5)|0 SPN|1|[USER]*2|L2"}},
        {"factor list, one combination with wind", true, 0,
         givenLoad("3", "U", "USER", "2*WIND", "0 SPN", "1,1,0.5"),
         {"U|(2*WPU)*(0.5)|0 SPN|1|[USER]*2*WIND|W3", "U|(2*WPS)*(0.5)|0 SPN|1|[USER]*2*WIND|S3"}},
        {"point, second field only", false, 0, givenLoad("A", "P", "USER", "5", "1200", ",1.5"),
         {"P|5*(1.5)|1200|1|[USER]*5|L2"}},
        {"point, two fields", false, 0, givenLoad("A", "P", "USER", "5@1200", "", "1.2,1.5"),
         {"P|5*(1.2)@1200|0|2|[USER]*5@1200|DR", "P|5*(1.5)@1200|0|1|[USER]*5@1200|L2"}},
        {"point values per combination", false, 0, givenLoad("A", "P", "NONE", "AF 10 12 14", "600"),
         {"P|10|600|2|AF 10 12 14|DA", "P|12|600|1|AF 10 12 14|L2", "P|14|600|1|AF 10 12 14|L3"}},
        {"point values net of the first", false, 0, givenLoad("3", "P", "NONE", "NX 10 12 14", "600"),
         {"P|10|600|1|NX 10 12 14|OA", "P|12-(10/1.00*1.00)|600|1|NX 10 12 14|O2",
          "P|14-(10/1.00*0.80)|600|1|NX 10 12 14|O3"}},
        {"axial in combination 2", false, 22.5, givenLoad("2", "A", "NONE", "5", "0"), {"A|-1*(5)|0|1|5|L2"}},
        {"axial with a factor", false, 22.5, givenLoad("A", "A", "USER", "5", "0", "1.2"),
         {"A|-1*(5*(1.2))|0|2|[USER]*5|DR"}},
        {"taper axial", false, 0, givenLoad("A", "P", "TAPERAXIAL", "5@1200", "0"),
         {"P|TAPERLOAD 5@1200|0|2|5@1200|DR"}},
        {"point wind in one combination", false, 0, givenLoad("3", "P", "NONE", "5*WIND[X]", "0"),
         {"P|5*WPU[X]|0|1|5*WIND[X]|W3", "P|5*WPS[X]|0|1|5*WIND[X]|S3"}},
        {"self weight", false, 0, givenLoad("A", "S", "NONE", ""), {"U|(SW)|0 SPN|2|SW|DR"}},
        {"self weight, pitched", false, 22.5, givenLoad("A", "S", "NONE", ""),
         {"U|((SW))*cos(22.50)|0 SPN|2|SW|DR"}},
        {"several words, pitched", false, 22.5, givenLoad("A", "U", "NONE", "2 3"),
         {"U|((2))*cos(22.50) ((3))*cos(22.50)|0 SPN|2|2 3|DR"}},
        {"load mark, distributed", false, 0, givenLoad("A", "U", "ROOF", "2", "0 SPN"),
         {"U|(2)*(0.50)|0 SPN|2|[ROOF]*2|DR", "U|(2)*(0.25)|0 SPN|1|[ROOF]*2|L2",
          "U|(2)*(1.2)|600|1|[ROOF]*2|L3", "U|(2)*(0.8) (2)*(0.4)|0 SPN|1|[ROOF]*2|L5"}},
        {"load mark, point", false, 0, givenLoad("A", "P", "ROOF", "5", "900"),
         {"P|5*(0.50)|900|2|[ROOF]*5|DR", "P|5*(0.25)|900|1|[ROOF]*5|L2", "P|5*(1.2)|600|1|[ROOF]*5|L3",
          "P|5*(0.8)|900|1|[ROOF]*5|L5"}},
        {"load mark in combination 2", false, 0, givenLoad("2", "P", "ROOF", "5", "900"),
         {"P|5*(0.25)|900|1|[ROOF]*5|L2"}},
        {"load mark case without value", false, 0, givenLoad("4", "U", "ROOF", "2"),
         {"U|(2)*(0)|0 SPN|1|[ROOF]*2|L4"}},
        {"load mark beyond its cases", false, 0, givenLoad("9", "U", "ROOF", "2"), {"U|(2)*(0)||1|[ROOF]*2|L9"}},
        // a mark the model lacks gives no base case (a warning, AxisLoadTransfer)
        {"unknown load mark", false, 0, givenLoad("A", "U", "NOMARK", "2"), {}},
        {"unknown load mark, pitched words", false, 22.5, givenLoad("A", "U", "NOMARK", "2 3"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Member for each row keeps the load and settings of one row out of the next.
        Member m(c.limitState, c.pitch);
        const LoadPlan plan = m.plan(c.load);
        // The plan is Ok even for the unknown marks, whose list is empty: having no cases is not
        // in itself a failure.
        EXPECT_TRUE(plan.Ok);
        EXPECT_EQ(rendered(plan), c.expected);
    }
}

TEST(BaseLoadCases, EmptyTextsAndMissingLoadCasesAreRefused)
{
    Member m(false);
    // Text made only of blanks counts as empty and is refused, unlike an unknown mark, which gives
    // an accepted plan without cases.
    EXPECT_FALSE(m.plan(givenLoad("A", "U", "NONE", "  ")).Ok);
    EXPECT_FALSE(m.plan(givenLoad("A", "P", "NONE", "   ")).Ok);
    EXPECT_TRUE(m.plan(givenLoad("A", "P", "NONE", "   ")).Cases.isEmpty());
    // a load of the load model in combination 1 has no live-load case to read
    EXPECT_FALSE(m.plan(givenLoad("1", "U", "ROOF", "2")).Failure.isEmpty());
}

TEST(BaseLoadCases, LiveLoadCasesBeyondTheThirteenthAreLeftOutWithAWarning)
{
    Member m(false);
    LoadMarkData big;
    big.Mark = QStringLiteral("BIG");
    for (int k = 1; k <= 15; ++k)
        big.LiveLoadCases.append({QString::number(k), QString(), false});
    m.marks.Add(big);
    ScriptedPrompts prompts;
    const LoadPlan plan = m.plan(givenLoad("A", "U", "BIG", "2"));
    // The test must stop here on a wrong size, because last() below needs a case to read.
    ASSERT_EQ(plan.Cases.size(), 13);
    // The thirteenth live-load case already acts in combination 15.
    EXPECT_EQ(plan.Cases.last().Factors.first().LC, 15);
    EXPECT_EQ(plan.HighestCombination(), 15);
    // Two cases are left out, but the mark is reported once.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains("BIG"));
}

TEST(BaseLoadCases, PlannedCasesAreWrittenWithPositionAndSources)
{
    Member m(false);
    const LoadPlan plan = m.plan(givenLoad("A", "U", "USER", "2", "0 SPN", "1.0,,0.5"));
    TDynamicLoadData data;
    // Writing starts at number 4, so the two planned cases take 4 and 5, and number 6 must stay
    // empty.
    BaseLoadCases::AddBaseLoadsRecord(data, 4, plan);
    EXPECT_EQ(data.GetBaseMag(4), "(2)*(1.0)");
    EXPECT_EQ(data.GetBaseMag(5), "(2)*(0.5)");
    EXPECT_EQ(data.GetBasePos(5), "T");
    EXPECT_EQ(data.GetBaseJ2S(4), "2");
    EXPECT_EQ(data.GetBaseJ2S(5), "1");
    // The magnitude is kept here as entered, without the factor 0.5 that GetBaseMag includes.
    EXPECT_EQ(data.GetBaseMagnitude(5), "2");
    EXPECT_EQ(data.GetBaseCaseFrom(2, 5), "[USER]*2");
    EXPECT_TRUE(data.GetBaseCalculate(5));
    EXPECT_TRUE(data.GetBaseTyp(6).isEmpty());
}
