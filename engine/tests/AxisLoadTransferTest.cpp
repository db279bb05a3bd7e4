/*
 * Checks how the loads of a member on one axis become base load cases, combination factors, labels
 * and warnings. A test adds loads to a Member, calls transfer() and reads back the load record,
 * the label arrays and the applied headings. Both axes work on the same component data, so a
 * gravity transfer made first decides the combination numbering that a lateral one meets. For
 * loads that name the reactions of other members, ReferencedJob writes a member file into a test
 * folder and points the context at it.
 */
#include "engine/loads/AxisLoadTransfer.h"

#include "core/load/TDynamicLoadData.h"
#include "engine/loads/ReferencedMembers.h"
#include "engine/tests/LoadTransferFixtures.h"
#include "testsupport/QStringPrint.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// Combination LC has the heading at index LC - 1, so 3 is Wind and 5 is Floor. The tests recognise
// a combination by these texts after it has moved to another place, so a change of order here
// breaks their expectations.
const char* const kHeadings[] = {"Dead", "Live", "Wind", "Snow", "Floor", "H6",  "H7",  "H8",
                                 "H9",   "H10",  "H11",  "H12",  "H13",   "H14", "H15"};

// The context holds the addresses of this object's own comp and marks, so a copy of a Member would
// still work on the data of the original.
struct Member {
    TKelvracompData comp;
    LoadModelMarks marks;
    LoadTransferContext context;
    TDynamicLoadData gravity, lateral;
    THeadLabelArray gravityLabels, lateralLabels;
    THeadLabelNumArray gravityNums, lateralNums;
    TNumKelvraLCBoolArray gravityFlags, lateralFlags;

    explicit Member(bool limitState)
    {
        comp.PutBM_Mark("J1");
        for (int LC = 1; LC <= 15; ++LC)
            comp.PutUserDefinedLoadCombHeading(LC, kHeadings[LC - 1]);
        marks.Add(givenRoofMark());
        context.CompData = &comp;
        context.SetDesignMethod(limitState);
        context.LoadModel = &marks;
    }
    // Numbers run from 1 within each axis, so the first lateral load is number 1 however many
    // gravity loads there are.
    void add(LoadAxis axis, const TBeamLoads& load)
    {
        const int n = comp.GetNumberOfLoads(axis) + 1;
        if (axis == LA_Xaxis_) {
            comp.PutXLoadArray(n, load);
            comp.PutNumberOfLoadsX(n, false);
        } else {
            comp.PutYLoadArray(n, load);
            comp.PutNumberOfLoadsY(n, false);
        }
    }
    // Axis 1 fills the gravity record and its arrays, any other value the lateral ones, each from
    // its own full load list. The result is false when the list is empty or a variable is
    // undefined, but true when a load is merely left out with a warning.
    bool transfer(int axis)
    {
        AxisLoadTransfer t(context);
        const LoadAxis list = axis == 1 ? LA_Xaxis_ : LA_Yaxis_;
        return axis == 1 ? t.TransferCurrentAxis(gravity, *comp.GetLoadArray(list), 1, comp.GetNumberOfLoads(list),
                                                 gravityLabels, gravityNums, gravityFlags, "2", 1)
                         : t.TransferCurrentAxis(lateral, *comp.GetLoadArray(list), 1, comp.GetNumberOfLoads(list),
                                                 lateralLabels, lateralNums, lateralFlags, "2", 2);
    }
};

// The factor texts of base cases 1..n in combination LC.
QStringList factors(const TDynamicLoadData& d, int LC, int n, const char* dtype)
{
    // The factors are compared as texts, so an expectation must have both decimals: "1.50", not
    // "1.5".
    QStringList out;
    for (int B = 1; B <= n; ++B)
        out.append(d.GetCFstr(LC, B, dtype));
    return out;
}

} // namespace

TEST(AxisLoadTransfer, NoLoadsLeaveAnEmptyRecordAndNoLabels)
{
    Member m(true);
    // A label left from before is planted here, so the loop below also proves that the arrays are
    // cleared when there is nothing to transfer.
    m.gravityLabels[3] = LC3;
    EXPECT_FALSE(m.transfer(1));
    EXPECT_EQ(m.gravity.GetNumOfBaseLoadCases(), 0);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(m.gravityLabels[i], NONE);
        EXPECT_EQ(m.gravityNums[i], 0);
    }
}

TEST(AxisLoadTransfer, CombinationsTakeTheirFactorsAndIdleOnesAreDropped)
{
    {
        SCOPED_TRACE("one dead load, limit state defaults");
        Member m(true);
        m.add(LA_Xaxis_, givenLoad("1", "U", "NONE", "2"));
        EXPECT_TRUE(m.transfer(1));
        EXPECT_EQ(m.gravity.GetNumOfBaseLoadCases(), 1);
        // The load acts in combination 1 alone, so the other fourteen headings bring no
        // combination into the record.
        EXPECT_EQ(m.gravity.GetNumOfCombinations(true, false), 1);
        EXPECT_EQ(m.gravity.GetCFstr(1, 1, "LS1"), "1.35");
        EXPECT_EQ(m.gravity.GetCFstr(1, 1, "LS2"), "1.00");
        EXPECT_EQ(m.gravity.GetBaseCaseFrom(1, 1), "Dead");
        EXPECT_EQ(m.gravityLabels[1], DL);
        EXPECT_EQ(m.gravityLabels[2], NONE);
        EXPECT_TRUE(m.gravityFlags[1]);
    }
    {
        SCOPED_TRACE("combination 3 moves into the place of idle combination 2");
        Member m(true);
        // The value is set on the member's combination 3 and read back at place 2, which shows
        // that it moves along with the combination.
        m.comp.PutUserDefinedK1Val(3, true, 0.77);
        m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2"));
        m.add(LA_Xaxis_, givenLoad("3", "U", "NONE", "4"));
        EXPECT_TRUE(m.transfer(1));
        EXPECT_EQ(m.gravity.GetNumOfCombinations(true, false), 2);
        EXPECT_EQ(factors(m.gravity, 1, 2, "LS1"), (QStringList{"1.35", "0.00"}));
        // Place 2 now holds Wind: the load in all combinations counts with 1.20 here instead of
        // the 1.35 it has in place 1, and the load given for combination 3 alone counts with 1.50.
        EXPECT_EQ(factors(m.gravity, 2, 2, "LS1"), (QStringList{"1.20", "1.50"}));
        EXPECT_EQ(m.gravity.GetK1str(2, "LS1"), "0.77");
        EXPECT_EQ(m.comp.GetAppliedLoadCombHeading(2, false), "Wind");
        EXPECT_EQ(m.gravity.GetBaseCaseFrom(1, 2), "Live"); // by the label number of position 2
        EXPECT_TRUE(m.gravityFlags[2]);
        EXPECT_FALSE(m.gravityFlags[3]);
        EXPECT_EQ(m.gravityNums[3], 0);
    }
    {
        SCOPED_TRACE("wind in combination 2: strength and serviceability cases");
        Member m(true);
        // Wind in a single combination splits one load into two base cases. Case 1 has its factor
        // in LS1 and case 2 in LS2, and each is 0.00 in the other table, so neither is counted
        // twice.
        m.add(LA_Xaxis_, givenLoad("2", "U", "NONE", "0.5*WIND"));
        EXPECT_TRUE(m.transfer(1));
        EXPECT_EQ(m.gravity.GetNumOfBaseLoadCases(), 2);
        EXPECT_EQ(factors(m.gravity, 2, 2, "LS1"), (QStringList{"1.50", "0.00"}));
        EXPECT_EQ(factors(m.gravity, 2, 2, "LS2"), (QStringList{"0.00", "1.00"}));
    }
    {
        SCOPED_TRACE("permissible stress: one table");
        Member m(false);
        m.comp.PutUserDefinedLoadModFactors(1, 2, 1, 1.0);
        m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2"));
        m.add(LA_Xaxis_, givenLoad("2", "P", "NONE", "5", "600"));
        EXPECT_TRUE(m.transfer(1));
        EXPECT_EQ(factors(m.gravity, 2, 2, "PS1"), (QStringList{"1.00", "1.00"}));
        EXPECT_EQ(m.gravity.GetNumOfCombinations(false, false), 2);
    }
}

TEST(AxisLoadTransfer, LateralCombinationsJoinTheGravityNumbering)
{
    Member m(true);
    m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2"));
    m.add(LA_Xaxis_, givenLoad("2", "U", "NONE", "3"));
    m.add(LA_Xaxis_, givenLoad("4", "U", "NONE", "1"));
    // This has to run before the lateral loads are transferred, because it writes the applied
    // headings that they are matched against.
    m.transfer(1);
    // Gravity uses combinations 1, 2 and 4, so Snow closes up from 4 to place 3. The test stops
    // here if that fails, since the lateral places below depend on it.
    ASSERT_EQ(m.comp.GetAppliedLoadCombHeading(3, false), "Snow");
    m.add(LA_Yaxis_, givenLoad("4", "U", "NONE", "0.7"));
    m.add(LA_Yaxis_, givenLoad("5", "U", "NONE", "0.9"));
    EXPECT_TRUE(m.transfer(2));
    // Snow goes where the gravity record has it; Floor takes the first free place
    EXPECT_EQ(factors(m.lateral, 3, 2, "LS1"), (QStringList{"1.50", "0.00"}));
    EXPECT_EQ(factors(m.lateral, 4, 2, "LS1"), (QStringList{"0.00", "1.50"}));
    EXPECT_EQ(m.comp.GetAppliedLoadCombHeading(4, false), "Floor");
    EXPECT_TRUE(m.lateralFlags[3]);
    EXPECT_TRUE(m.lateralFlags[4]);
    // Neither lateral load acts in combination 1, so its flag stays off although gravity uses that
    // place.
    EXPECT_FALSE(m.lateralFlags[1]);
    EXPECT_EQ(m.lateral.GetNumOfCombinations(true, false), 5);
}

TEST(AxisLoadTransfer, UndefinedVariablesAreReportedPerLoadAndPass)
{
    Member m(true);
    // LS1 stands in the position text here and is read as a variable name, not as the design set
    // of that name.
    m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2*LW3", "LS1"));
    m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2*SPC"));
    ScriptedPrompts prompts;
    EXPECT_FALSE(m.transfer(1));
    // The order follows the passes and not the loads: SPC from the second load comes before LW3
    // from the first, and the position text is reported last.
    EXPECT_EQ(prompts.texts(), (QStringList{"The variable SPC has not been defined\nDefine and set this variable "
                                            "before continuing",
                                            "The variable LW3 has not been defined\nDefine and set this variable "
                                            "before continuing",
                                            "The variable LS1 has not been defined\nDefine and set this variable "
                                            "before continuing"}));
    EXPECT_EQ(m.gravity.GetNumOfBaseLoadCases(), 2); // the record stays filled

    // The same two names are accepted once the member has a spacing and one of its variable
    // entries holds lw3.
    Member defined(true);
    defined.comp.PutSpacing(600);
    defined.comp.PutVariableArrayCode(5, lw3);
    defined.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2*LW3+SPC"));
    ScriptedPrompts none;
    EXPECT_TRUE(defined.transfer(1));
    EXPECT_TRUE(none.texts().isEmpty());
}

TEST(AxisLoadTransfer, MoreThanEightyBaseCasesStopTheTransfer)
{
    Member m(true);
    // Each of these loads has wind in one combination and so needs two base cases: 41 loads would
    // need 82, while the 40 below make exactly the 80 that still fit.
    for (int i = 0; i < 41; ++i)
        m.add(LA_Xaxis_, givenLoad("3", "U", "NONE", "WIND"));
    EXPECT_THROW(m.transfer(1), TooManyBaseCases);
    Member fits(true);
    for (int i = 0; i < 40; ++i)
        fits.add(LA_Xaxis_, givenLoad("3", "U", "NONE", "WIND"));
    EXPECT_TRUE(fits.transfer(1));
    EXPECT_EQ(fits.gravity.GetNumOfBaseLoadCases(), 80);
}

TEST(AxisLoadTransfer, StudGroupLoadsActOnTheirOwnStudOnly)
{
    // Elements 1 and 2 have a stud load of their own, R>1S1 and R>1S2, and get two base cases.
    // Elements 0 and 3 match neither and keep only the distributed load.
    for (int element : {0, 1, 2, 3}) {
        SCOPED_TRACE(element);
        Member m(true);
        m.context.CurrentElement = element;
        m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2"));
        m.add(LA_Xaxis_, givenLoad("M", "P", "NONE", "R>1S1", "0"));
        m.add(LA_Xaxis_, givenLoad("M", "P", "NONE", "R>1S2", "0"));
        TestFolder folder;
        m.context.LastDataPath = folder.path();
        m.context.LastFileName = "JOB";
        ScriptedPrompts prompts;
        m.transfer(1);
        ASSERT_TRUE(m.comp.GetDesignGroupOfStuds());
        EXPECT_EQ(m.gravity.GetNumOfBaseLoadCases(), element == 1 || element == 2 ? 2 : 1);
        if (element == 2) {
            // This test saves no member file in its folder, so the reaction of S2 is taken as
            // 0.00, yet the base case is still made.
            EXPECT_EQ(m.gravity.GetBaseMag(2), "0.00*1.00");
        }
    }
}

namespace {

// A job whose member file holds B12 (reactions 12.5, 20 and 15 in its
// combinations Dead, Live and Crane) and C1 (axial loads).
struct ReferencedJob {
    TestFolder folder;

    ReferencedJob()
    {
        auto b12 = KELVRAcompconstants::CreateBeamDetails();
        b12->BM_Mark = QStringLiteral("B12");
        const char* headings[] = {"Dead", "Live", "Crane"};
        const double reactions[] = {12.5, 20.0, 15.0};
        for (int c = 1; c <= 3; ++c) {
            b12->AppliedApplyLoadsToOtherMembers[c] = true;
            b12->AppliedLoadCombHeading[c] = QString::fromLatin1(headings[c - 1]);
            b12->GravityElasticReacts[1][c] = reactions[c - 1];
            // Support 2 gets half the reaction of support 1, that is 6.25, 10 and 7.5, so an
            // expected text shows which support each term was read from.
            b12->GravityElasticReacts[2][c] = reactions[c - 1] / 2;
            // These factors differ from the member's own, so 1.10 and 1.70 in a result prove that
            // they were read from the file.
            for (int d = 1; d <= 3; ++d) {
                b12->AppliedLoadModFactors[d][c][1] = 1.1;
                b12->AppliedLoadModFactors[d][c][2] = 1.7;
            }
        }
        // The two entries of combination 3 differ, so a test can tell which one was read; the
        // permissible stress test below expects 0.97.
        b12->AppliedK1[KELVRAcompconstants::lc12(3, 1)] = 0.94;
        b12->AppliedK1[KELVRAcompconstants::lc12(3, 2)] = 0.97;
        ScriptedPrompts prompts;
        {
            // a save that starts the member file answers false; the mark must be in it all the same
            bool written = false;
            KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), "JOB", {}, *b12, &written);
            EXPECT_TRUE(written);
        }
        auto c1 = KELVRAcompconstants::CreateBeamDetails();
        c1->BM_Mark = QStringLiteral("C1");
        c1->AppliedApplyLoadsToOtherMembers[1] = true;
        c1->AppliedLoadCombHeading[1] = QStringLiteral("Dead");
        // The sign matters: this appears as 8.00 by default and as -8.00 when AxialReactsPosDown
        // is set.
        c1->ElasticAxialLoad[1] = -8.0;
        {
            // a save that starts the member file answers false; the mark must be in it all the same
            bool written = false;
            KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), "JOB", {}, *c1, &written);
            EXPECT_TRUE(written);
        }
    }
    // Call this before transfer(), which needs the folder and job name to find the marks. The
    // context keeps only the address of the reader, so the reader must live as long as transfers
    // are made.
    void use(Member& m, ReferencedMembers& reader)
    {
        m.context.LastDataPath = folder.path();
        m.context.LastFileName = "JOB";
        m.context.References = &reader;
    }
};

} // namespace

TEST(AxisLoadTransfer, ReactionsOfOtherMembersBecomeBaseCasesPerCombination)
{
    ReferencedJob job;
    Member m(false);
    ReferencedMembers reader(m.context);
    job.use(m, reader);
    m.comp.PutUserDefinedLoadModFactors(1, 2, 1, 1.0);
    m.add(LA_Xaxis_, givenLoad("A", "P", "NONE", "R>1B12+R>2B12*1.5[X]", "600"));
    ScriptedPrompts prompts;
    EXPECT_TRUE(m.transfer(1));
    EXPECT_TRUE(prompts.texts().isEmpty());
    // The load names B12 twice, but one read of the file serves both references.
    EXPECT_EQ(reader.FileReads(), 1);
    ASSERT_EQ(m.gravity.GetNumOfBaseLoadCases(), 3);
    // Case 1 carries the full reactions of the first combination and acts in all of them; the
    // later cases carry only the difference from it. Crane at support 1 is thus 1.10 * 12.5 + 1.70
    // * (15 - 12.5) = 18, where the full 15 in case 3 would count the first 12.5 twice.
    EXPECT_EQ(m.gravity.GetBaseMag(1), "12.50*1.00+6.25*1.00*1.5[X]");
    EXPECT_EQ(m.gravity.GetBaseMag(2), "(20.00-12.50)*1.00+(10.00-6.25)*1.00*1.5[X]");
    EXPECT_EQ(m.gravity.GetBaseMag(3), "(15.00-12.50)*1.00+(7.50-6.25)*1.00*1.5[X]");
    EXPECT_EQ(m.gravity.GetBaseJ2S(1), "2");
    EXPECT_EQ(m.gravity.GetBaseJ2S(2), "1");
    EXPECT_EQ(m.gravity.GetBaseCaseFrom(2, 3), "R>1B12+R>2B12*1.5[X]");
    // Live is the member's own combination 2; Crane becomes a reaction record
    EXPECT_EQ(m.gravity.GetNumOfCombinations(false, false), 3);
    EXPECT_EQ(factors(m.gravity, 1, 3, "PS1"), (QStringList{"1.00", "0.00", "0.00"}));
    EXPECT_EQ(factors(m.gravity, 2, 3, "PS1"), (QStringList{"1.00", "1.00", "0.00"}));
    EXPECT_EQ(factors(m.gravity, 3, 3, "PS1"), (QStringList{"1.10", "0.00", "1.70"}));
    // Live is matched by its heading to the combination the member already has. Crane matches
    // none, so it takes the next place, 3, and is also entered as the first reactions heading.
    EXPECT_EQ(m.comp.GetAppliedLoadCombHeading(2, false), "Live");
    EXPECT_EQ(m.comp.GetAppliedLoadCombHeading(3, false), "Crane");
    EXPECT_EQ(m.comp.GetReactionsLoadCombHeading(1, false), "Crane");
    EXPECT_EQ(m.comp.GetReactionsLoadCombHeading(2, false), "");
    // The K1 value of an added combination comes from the file of the other member too.
    EXPECT_EQ(m.gravity.GetK1str(3, "PS1"), "0.97");
    EXPECT_TRUE(m.gravityFlags[3]);
}

TEST(AxisLoadTransfer, AxialReferencesAndMissingMarks)
{
    ReferencedJob job;
    for (bool posDown : {false, true}) {
        SCOPED_TRACE(posDown);
        Member m(true);
        ReferencedMembers reader(m.context);
        job.use(m, reader);
        m.context.AxialReactsPosDown = posDown;
        // The text starts with the closing bracket because the opening one is put in front of the
        // magnitude, as in (0.00*1.00)*cos(10.00).
        m.context.PitchText = ")*cos(10.00)";
        m.comp.PutUserDefinedModifyLCombByPitch(1, true);
        m.add(LA_Xaxis_, givenLoad("A", "A", "NONE", "A>C1", "0"));
        // No member GONE was saved, so this load gives a case of 0.00 and a warning instead of
        // being dropped.
        m.add(LA_Xaxis_, givenLoad("A", "P", "NONE", "R>1GONE", "0"));
        ScriptedPrompts prompts;
        m.transfer(1);
        // an axial load is never pitched; the sign setting turns it round
        EXPECT_EQ(m.gravity.GetBaseMag(1), posDown ? "-8.00*1.00" : "8.00*1.00");
        EXPECT_EQ(m.gravity.GetBaseMag(2), "(0.00*1.00)*cos(10.00)");
        EXPECT_EQ(prompts.texts(), (QStringList{"Warning. The reactions for mark GONE could not be found on the "
                                                "file.\nCheck the loading patterns for member J1"}));
        // Looking for a mark that is not there must not make the reader go through the file again.
        EXPECT_LE(reader.FileReads(), 1);
    }
}

TEST(AxisLoadTransfer, ALoadMarkTheModelLacksMakesNoBaseCaseAndOneWarning)
{
    struct Row {
        const char* name;
        bool limitState;
        const char* type;
        const char* comb;
    };
    const Row rows[] = {
        {"distributed, limit state", true, "U", "A"},     {"distributed, permissible stress", false, "U", "A"},
        {"distributed in combination 2", true, "U", "2"}, {"point, limit state", true, "P", "A"},
        {"point, permissible stress", false, "P", "A"},   {"point in combination 2", false, "P", "2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Member m(r.limitState);
        m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "0.5"));
        // two loads name the missing mark, one the mark the model has
        m.add(LA_Xaxis_, givenLoad(r.comb, r.type, "NOPE", "1", "1200"));
        m.add(LA_Xaxis_, givenLoad(r.comb, r.type, "NOPE", "3", "1800"));
        m.add(LA_Xaxis_, givenLoad("2", "U", "ROOF", "2"));
        ScriptedPrompts prompts;
        // An unknown mark only warns; the transfer still succeeds with the loads that are left.
        EXPECT_TRUE(m.transfer(1));
        // the plain load and the roof mark's live load in combination 2
        ASSERT_EQ(m.gravity.GetNumOfBaseLoadCases(), 2);
        EXPECT_EQ(m.gravity.GetBaseMag(1), "(0.5)");
        EXPECT_EQ(m.gravity.GetBaseMag(2), "(2)*(0.25)");
        const char* dtype = r.limitState ? "LS1" : "PS1";
        // Three factors are asked for although there are two base cases; the last 0.00 shows that
        // the missing mark left nothing behind.
        EXPECT_EQ(factors(m.gravity, 1, 3, dtype), (QStringList{r.limitState ? "1.35" : "1.00", "0.00", "0.00"}));
        EXPECT_EQ(prompts.texts(), (QStringList{"The load mark NOPE is not in the load model of this job.\n"
                                                "The loads that name it are left out of the calculation."}));
    }
}

TEST(AxisLoadTransfer, ALateralCombinationWithoutAPlaceIsLeftOut)
{
    Member m(true);
    // Places 2 to 15 get headings that match none of the member's combinations, so only place 1 is
    // left. The load in all combinations can use it, but Wind finds neither its heading nor a free
    // place.
    for (int LC = 2; LC <= 15; ++LC)
        m.comp.PutAppliedLoadCombHeading(LC, QString("Other %1").arg(LC));
    m.add(LA_Yaxis_, givenLoad("A", "U", "NONE", "1"));
    m.add(LA_Yaxis_, givenLoad("3", "U", "NONE", "2"));
    ScriptedPrompts prompts;
    // Leaving a combination out is a warning and not a failure, so the result stays true.
    EXPECT_TRUE(m.transfer(2));
    EXPECT_EQ(prompts.texts(), (QStringList{"The lateral load combination Wind has no free place among the applied "
                                            "combinations and is left out."}));
    EXPECT_EQ(factors(m.lateral, 3, 2, "LS1"), (QStringList{"0.00", "0.00"}));
    EXPECT_EQ(factors(m.lateral, 1, 2, "LS1"), (QStringList{"1.35", "0.00"}));
}

TEST(AxisLoadTransfer, AnAxialLoadLeavesThePitchOfTheOtherLoads)
{
    Member m(true);
    m.context.PitchText = ")*cos(22.50)";
    m.comp.PutUserDefinedModifyLCombByPitch(1, true);
    // The axial load comes first on purpose of the check: if its exemption from the pitch lasted
    // beyond it, the two loads after it would lose their cosine.
    m.add(LA_Xaxis_, givenLoad("A", "A", "NONE", "5", "0"));
    m.add(LA_Xaxis_, givenLoad("A", "U", "NONE", "2"));
    m.add(LA_Xaxis_, givenLoad("A", "P", "NONE", "3", "900"));
    EXPECT_TRUE(m.transfer(1));
    EXPECT_EQ(m.gravity.GetBaseMag(1), "-1*(5)");
    // A distributed magnitude already has brackets of its own and the pitch adds a second pair;
    // the point load below has only the pair of the pitch.
    EXPECT_EQ(m.gravity.GetBaseMag(2), "((2))*cos(22.50)");
    EXPECT_EQ(m.gravity.GetBaseMag(3), "(3)*cos(22.50)");
}
