/*
 * Runs the whole load transfer on a sample member and compares the resulting base cases, factors,
 * labels and messages. Job prepares the files and the member; a transfer fills the gravity and
 * lateral records in calc and builds the record of the requested axis from them according to the
 * member's rotation. Base cases are checked by position, so adding or reordering a load in Job
 * shifts kGravityCases, kGravityAxial and the positions written into the tables. ScriptedPrompts
 * collects the messages, which several tests compare exactly.
 */
#include "engine/loads/LoadTransfer.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/loads/CombinationLabels.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/tests/LoadModelFixture.h"
#include "engine/tests/LoadTransferFixtures.h"
#include "testsupport/QStringPrint.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

const char* const kHeadings[] = {"Dead", "Live", "Wind", "Snow", "Floor"};

// A timber member of a job whose folder is also the program folder and
// the data base: a load model with ROOF, a member file with B12, and the
// round timber POLE.
struct Job {
    TestFolder folder;
    TKelvracompData comp;

    Job()
    {
        // POLE and HWD differ only in the Round Timber flag, so rows that swap the timber show the
        // effect of roundness alone.
        folder.write("TimbProp.dta", "[POLE]\r\nRound Timber=1\r\n[HWD]\r\nRound Timber=0\r\n");
        writeRoofLoadModel(folder.file("JOB"));
        auto b12 = KELVRAcompconstants::CreateBeamDetails();
        b12->BM_Mark = QStringLiteral("B12");
        const char* headings[] = {"Dead", "Live", "Crane"};
        // B12 gives reactions of 10, 20 and 30 for Dead, Live and Crane. Crane is a heading the
        // member J1 lacks, so its reaction load has to bring in a new combination.
        for (int c = 1; c <= 3; ++c) {
            b12->AppliedApplyLoadsToOtherMembers[c] = true;
            b12->AppliedLoadCombHeading[c] = QString::fromLatin1(headings[c - 1]);
            b12->GravityElasticReacts[1][c] = 10.0 * c;
        }
        ScriptedPrompts prompts;
        {
            // a save that starts the member file answers false; the mark must be in it all the same
            bool written = false;
            KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), "JOB", {}, *b12, &written);
            EXPECT_TRUE(written);
        }

        comp.PutBM_Mark("J1");
        comp.Putmat(u'T');
        TTimberRecord timber;
        timber.Timber = QStringLiteral("HWD");
        comp.PutTimberRecord(timber);
        for (int LC = 1; LC <= 5; ++LC)
            comp.PutUserDefinedLoadCombHeading(LC, kHeadings[LC - 1]);
        // The flag selects the limit-state value: 0.57 set with true is what the first test reads
        // back under "LS1".
        comp.PutUserDefinedK1Val(1, true, 0.57);
        comp.PutUserDefinedK1Val(1, false, 0.6);
        // The order fixes the base case numbers: the plain load is case 1, USER gives 2 and 3,
        // ROOF 4 to 7, WIND 8 and 9, the S load 10, AF 11 and 12, the axial load 13, and the
        // reaction of B12 14 to 16.
        const TBeamLoads gravity[] = {
            givenLoad("A", "U", "NONE", "2"),
            givenLoad("A", "U", "USER", "1.5", "0 SPN", "1.0,1.2"),
            givenLoad("A", "U", "ROOF", "1"),
            givenLoad("3", "U", "NONE", "0.6*WIND"),
            givenLoad("A", "S", "NONE", ""),
            givenLoad("A", "P", "NONE", "AF 10 12", "900"),
            givenLoad("A", "A", "NONE", "5", "0"),
            givenLoad("A", "P", "NONE", "R>1B12", "1200"),
        };
        // The load arrays are filled from position 1, and the count must be stored as well,
        // because the transfer takes the number of loads from the member.
        int n = 0;
        for (const TBeamLoads& l : gravity)
            comp.PutXLoadArray(++n, l);
        comp.PutNumberOfLoadsX(n, false);
        // The lateral list holds one load in combination 2 and one axial load, which become
        // lateral base cases 1 and 2.
        comp.PutYLoadArray(1, givenLoad("2", "U", "NONE", "0.4"));
        comp.PutYLoadArray(2, givenLoad("A", "A", "NONE", "3", "0"));
        comp.PutNumberOfLoadsY(2, false);
    }

    // The job folder is passed twice because it serves both as the job's folder and as the
    // program's. The final "2" is the value the first test finds as J2 of base case 1.
    bool transfer(TKelvraCompCalcData& calc, int axis, bool limitState)
    {
        return LoadTransfer::TransferLoadToKELVRAdld(mct_Australia, axis, limitState, 0, nullptr, nullptr, "JOB",
                                                     folder.path(), folder.path(), calc, comp, "2");
    }
};

// Eight gravity loads expand to 16 base cases, and the axial one lands at 13. Tests add to these
// numbers to find the cases that follow the gravity ones.
constexpr int kGravityCases = 16;
constexpr int kGravityAxial = 13;

} // namespace

TEST(LoadTransfer, GravityAndLateralRecordsOfTheFixtureMember)
{
    Job job;
    TKelvraCompCalcData calc;
    ScriptedPrompts prompts;
    EXPECT_TRUE(job.transfer(calc, 1, true));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(' ').toStdString();
    const TDynamicLoadData& g = *calc.GravityDynamicLoadData;
    const QStringList mags = [&] {
        QStringList out;
        for (int B = 1; B <= g.GetNumOfBaseLoadCases(); ++B)
            out.append(g.GetBaseMag(B));
        return out;
    }();
    // Reaction cases other than the dead one carry only the difference to it: B12's live reaction
    // 20 and dead reaction 10 give "(20.00-10.00)*1.00". The zero ROOF case leaves no entry, and
    // an S load without text becomes "(SW)".
    EXPECT_EQ(mags, (QStringList{"(2)", "(1.5)*(1.0)", "(1.5)*(1.2)", "(1)*(0.50)", "(1)*(0.25)", "(1)*(1.2)",
                                 "(1)*(0.8) (1)*(0.4)", "(0.6*WPU)", "(0.6*WPS)", "(SW)", "10", "12", "-1*(5)",
                                 "10.00*1.00", "(20.00-10.00)*1.00", "(30.00-10.00)*1.00"}));
    // Snow holds only a live-load case without value: dropped; Crane joins
    EXPECT_EQ(g.GetNumOfCombinations(true, false), 5);
    EXPECT_EQ(g.GetNumOfCombinations(true, true), 5);
    EXPECT_EQ(g.GetK1str(1, "LS1"), "0.57");
    // Base case 8 is a wind case and keeps J2 at 1 although 2 was passed to the transfer.
    EXPECT_EQ(g.GetBaseJ2S(1), "2");
    EXPECT_EQ(g.GetBaseJ2S(8), "1");
    // combination 3 (Wind) holds the strength wind case only in the strength table
    EXPECT_EQ(g.GetCFstr(3, 8, "LS1"), "1.50");
    EXPECT_EQ(g.GetCFstr(3, 9, "LS1"), "0.00");
    EXPECT_EQ(g.GetCFstr(3, 9, "LS2"), "1.00");
    // With Snow gone, Floor moves up from 5 to 4 and Crane takes 5. The new headings are written
    // back into the member, so a transfer changes comp as well as calc.
    EXPECT_EQ(job.comp.GetAppliedLoadCombHeading(4, false), "Floor");
    EXPECT_EQ(job.comp.GetAppliedLoadCombHeading(5, false), "Crane");
    // Base case 7 is ROOF's third live-load case, "0.8 0.4". It belongs to Floor, so its factor
    // must have moved to combination 4 together with the heading.
    EXPECT_EQ(g.GetCFstr(4, 7, "LS1"), "1.50");
    for (int LC = 1; LC <= 5; ++LC)
        EXPECT_TRUE(calc.LoadsAppliedGravityAxis[LC]) << LC;
    EXPECT_FALSE(calc.LoadsAppliedGravityAxis[6]);
    EXPECT_EQ(calc.GravityHeadingLabel[5], LC5);
    // Positions behind the last combination are labelled NONE with number 0.
    EXPECT_EQ(calc.GravityHeadingLabel[6], NONE);
    EXPECT_EQ(calc.GravityHeadingLabelNum[6], 0);

    const TDynamicLoadData& l = *calc.LateralDynamicLoadData;
    ASSERT_EQ(l.GetNumOfBaseLoadCases(), 2);
    EXPECT_EQ(l.GetBaseMag(1), "(0.4)");
    EXPECT_EQ(l.GetBaseMag(2), "-1*(3)");
    EXPECT_EQ(l.GetCFstr(2, 1, "LS1"), "1.50");
    EXPECT_TRUE(calc.LoadsAppliedLateralAxis[2]);
}

TEST(LoadTransfer, AxisRecordsFollowTheRotation)
{
    // One row describes the axis record expected for a rotation, a timber and an axis: its size,
    // its first base case, and where loads of the other direction end up. A position of 0 skips
    // that check.
    struct Case {
        double rotation;
        const char* timber;
        int axis;
        int count;
        const char* first;       // the axis record's base case 1
        // For axis 2 at -30 degrees this position checks the gravity load instead: two lateral
        // cases come first, so gravity case 1 stands at 3 as "-1*((2))*Sin(30.0)".
        int lateralAt;           // where the lateral plain load lands (0: not there)
        const char* lateral;
        int axialAt;             // an axial base case of the other direction, copied unchanged
        bool axialFactored;      // it takes its factors there
        bool gravityFirst;       // the gravity record gives the combinations
    };
    // At 30 degrees both directions contribute, 16 + 2 = 18 cases, with the record's own direction
    // first, scaled by the cosine, and the other by the sine. At 90 degrees the directions swap,
    // and only the axial load of the other one is added: 2 + 1 = 3 for axis 1 and 16 + 1 = 17 for
    // axis 2. For the round POLE the rotation changes nothing.
    const Case cases[] = {
        {0, "HWD", 1, kGravityCases, "(2)", 0, "", kGravityAxial, true, true},
        {30, "HWD", 1, kGravityCases + 2, "((2))*Cos(30.0)", 17, "-1*((0.4))*Sin(30.0)", 18, false, true},
        {-30, "HWD", 1, kGravityCases + 2, "((2))*Cos(-30.0)", 17, "((0.4))*Sin(30.0)", 18, false, true},
        {90, "HWD", 1, 3, "(0.4)", 1, "(0.4)", 3, true, false},
        {-90, "HWD", 1, 3, "((0.4))*Sin(90.0)", 1, "((0.4))*Sin(90.0)", 3, true, false},
        {180, "HWD", 1, kGravityCases, "(2)", 0, "", kGravityAxial, true, true},
        {-180, "HWD", 1, kGravityCases, "((2))*Cos(-180.0)", 0, "", kGravityAxial, true, true},
        {30, "POLE", 1, kGravityCases, "(2)", 0, "", kGravityAxial, true, true},
        {90, "POLE", 1, kGravityCases, "(2)", 0, "", kGravityAxial, true, true},
        {0, "HWD", 2, 2, "(0.4)", 1, "(0.4)", 0, true, false},
        {30, "HWD", 2, kGravityCases + 2, "((0.4))*Cos(30.0)", 1, "((0.4))*Cos(30.0)", 2 + kGravityAxial, false, false},
        {-30, "HWD", 2, kGravityCases + 2, "((0.4))*Cos(-30.0)", 3, "-1*((2))*Sin(30.0)", 2 + kGravityAxial, false, false},
        {90, "HWD", 2, kGravityCases + 1, "(2)", 0, "", kGravityCases + 1, true, true},
        {30, "POLE", 2, 2, "(0.4)", 1, "(0.4)", 0, true, false},
    };
    for (bool limitState : {true, false}) {
        const char* dtype = limitState ? "LS1" : "PS1";
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 %2 axis %3 %4").arg(c.rotation).arg(c.timber).arg(c.axis).arg(dtype).toStdString());
            // Each row needs a fresh Job, because a transfer rewrites the member's combination
            // headings.
            Job job;
            job.comp.PutMemberRotation(c.rotation);
            job.comp.GetTimberRecord().Timber = QString::fromLatin1(c.timber);
            TKelvraCompCalcData calc;
            ScriptedPrompts prompts;
            EXPECT_TRUE(job.transfer(calc, c.axis, limitState));
            const TDynamicLoadData& t = c.axis == 1 ? *calc.XDynamicLoadData : *calc.YDynamicLoadData;
            const TDynamicLoadData& g = *calc.GravityDynamicLoadData;
            // The count is asserted before positions up to 18 are read; a wrong size ends the test
            // here.
            ASSERT_EQ(t.GetNumOfBaseLoadCases(), c.count);
            EXPECT_EQ(t.GetBaseMag(1), c.first);
            if (c.lateralAt > 0) {
                EXPECT_EQ(t.GetBaseMag(c.lateralAt), c.lateral);
            }
            if (c.axialAt > 0) {
                EXPECT_EQ(t.GetBaseTyp(c.axialAt), "A");
                // Factor texts are searched over all 15 combinations. At oblique angles the copied
                // axial case stands in the record with empty texts everywhere, so it is listed but
                // acts in no combination.
                bool anyFactor = false;
                for (int LC = 1; LC <= 15; ++LC)
                    anyFactor = anyFactor || !t.GetCFstr(LC, c.axialAt, dtype).isEmpty();
                EXPECT_EQ(anyFactor, c.axialFactored);
            }
            // the first source's combination data comes with its base cases
            const TDynamicLoadData& first = c.gravityFirst ? g : *calc.LateralDynamicLoadData;
            // Combination data must come from the direction whose cases stand first. At 90 degrees
            // that is the lateral record for axis 1 and the gravity record for axis 2.
            for (int LC = 1; LC <= 2; ++LC) {
                EXPECT_EQ(t.GetCFstr(LC, 1, dtype), first.GetCFstr(LC, 1, dtype));
                EXPECT_EQ(t.GetK1str(LC, dtype), first.GetK1str(LC, dtype));
                EXPECT_EQ(t.GetDeflectMaxStr(1, LC), first.GetDeflectMaxStr(1, LC));
            }
            const THeadLabelArray& labels = c.axis == 1 ? calc.XHeadingLabel : calc.YHeadingLabel;
            const TNumKelvraLCBoolArray& flags = c.axis == 1 ? calc.LoadsAppliedXAxis : calc.LoadsAppliedYAxis;
            EXPECT_EQ(labels[1], DL);
            EXPECT_EQ(labels[2], LC2);
            EXPECT_TRUE(flags[2]);
        }
    }
}

// Checks that merging two directions matches combinations by their meaning and not by their
// position, and that a combination known to the lateral record alone is appended.
TEST(LoadTransfer, LateralCombinationsArePairedByLabel)
{
    Job job;
    job.comp.PutMemberRotation(30);
    // The third lateral load acts in Snow. The gravity record drops Snow, so the merged record has
    // no combination of that kind to put it in.
    job.comp.PutYLoadArray(3, givenLoad("4", "U", "NONE", "0.3"));
    job.comp.PutNumberOfLoadsY(3, false);
    TKelvraCompCalcData calc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(job.transfer(calc, 1, true));
    const TDynamicLoadData& x = *calc.XDynamicLoadData;
    // the lateral Live load stands in the gravity's Live combination
    EXPECT_EQ(x.GetCFstr(2, kGravityCases + 1, "LS1"), "1.50");
    EXPECT_EQ(x.GetCFstr(2, kGravityCases + 1, "LS2"), "1.00");
    // Snow, which the gravity record lacks, comes as combination 6, and a
    // dead base case of combination 1 acts in it
    EXPECT_EQ(x.GetNumOfCombinations(true, false), 6);
    EXPECT_EQ(x.GetNumOfCombinations(true, true), 6);
    // The Snow load is the third lateral case and therefore stands at 16 + 3 = 19.
    EXPECT_EQ(x.GetCFstr(6, kGravityCases + 3, "LS1"), "1.50");
    EXPECT_EQ(x.GetCFstr(6, 1, "LS1"), "1.20");
    // Base case 8 is the strength wind case. It has no part in Snow, and its factor there is an
    // empty text, not "0.00".
    EXPECT_EQ(x.GetCFstr(6, 8, "LS1"), "");
    EXPECT_EQ(calc.XHeadingLabel[6], LC6);
    EXPECT_TRUE(calc.LoadsAppliedXAxis[6]);
}

// Runs the transfer twice on the same calc, first for axis 1 and then for axis 2. The wind check
// on the X record comes after both runs, so the second must leave what the first put there.
TEST(LoadTransfer, TheLoadsDialogSequenceFindsTheWindLoad)
{
    Job job;
    TKelvraCompCalcData calc;
    ScriptedPrompts prompts;
    EXPECT_TRUE(LoadTransfer::TransferLoadToKELVRAdld(mct_Australia, 1, true, 0, nullptr, nullptr, "JOB",
                                                      job.folder.path(), job.folder.path(), calc, job.comp, ""));
    EXPECT_TRUE(LoadTransfer::TransferLoadToKELVRAdld(mct_Australia, 2, true, 0, nullptr, nullptr, "JOB",
                                                      job.folder.path(), job.folder.path(), calc, job.comp, ""));
    EXPECT_TRUE(LoadMagnitudeText::WindExists(*calc.GravityDynamicLoadData));
    EXPECT_FALSE(LoadMagnitudeText::WindExists(*calc.LateralDynamicLoadData));
    EXPECT_TRUE(LoadMagnitudeText::WindExists(*calc.XDynamicLoadData));
}

TEST(LoadTransfer, ErrorsEndTheTransferWithAMessage)
{
    {
        SCOPED_TRACE("a load-model load in combination 1");
        Job job;
        // Job already uses gravity positions 1 to 8, so the extra load goes to 9 and the count is
        // raised to match. ROOF brings loads for several combinations, while this load names
        // combination 1 alone.
        job.comp.PutXLoadArray(9, givenLoad("1", "U", "ROOF", "1"));
        job.comp.PutNumberOfLoadsX(9, false);
        TKelvraCompCalcData calc;
        ScriptedPrompts prompts;
        // The result is left unchecked here; the single message is what the test pins.
        job.transfer(calc, 1, true);
        EXPECT_EQ(prompts.texts(), (QStringList{"An error has occured while transferring the gravity and lateral "
                                                "loads.\nUnable to complete the current task."}));
    }
    {
        SCOPED_TRACE("more than 80 base cases in the axis record");
        Job job;
        job.comp.PutMemberRotation(30);
        // Each WIND load gives a strength and a serviceability case, so 35 loads make 70 lateral
        // cases. With the 16 gravity cases the rotated record would need 86, above the limit of
        // 80. The loop also overwrites the two lateral loads from Job.
        for (int i = 1; i <= 35; ++i)
            job.comp.PutYLoadArray(i, givenLoad("2", "U", "NONE", "WIND"));
        job.comp.PutNumberOfLoadsY(35, false);
        TKelvraCompCalcData calc;
        ScriptedPrompts prompts;
        EXPECT_FALSE(job.transfer(calc, 1, true));
        // The axis record is left empty, not cut off at 80, while the lateral record keeps its 70
        // cases.
        EXPECT_EQ(calc.XDynamicLoadData->GetNumOfBaseLoadCases(), 0);
        EXPECT_EQ(calc.LateralDynamicLoadData->GetNumOfBaseLoadCases(), 70);
        EXPECT_EQ(prompts.texts(), (QStringList{"The loads of member J1 need more than 80 base load cases.\n"
                                                "Unable to complete the current task."}));
    }
}

// Looks up which position in one label array carries the label found at a given position of
// another.
TEST(CombinationLabels, TheFirstPositionOfTheSameLabel)
{
    THeadLabelArray mine, other;
    for (int i = 1; i <= 15; ++i) {
        mine[i] = NONE;
        other[i] = NONE;
    }
    mine[1] = DL;
    mine[2] = LC3;
    other[1] = DL;
    other[4] = LC3;
    other[6] = LC3;
    struct Case { int position; int expected; };
    // Position 2 holds LC3, which the other array has at 4 and 6, and the first hit counts. NONE
    // is matched like any other label, so position 3 finds the first NONE at 2. Positions 0 and 16
    // lie outside 1 to 15 and give 0.
    const Case cases[] = {{1, 1}, {2, 4}, {3, 2}, {0, 0}, {16, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(CombinationLabels::GetYLCombNumber(mine, other, c.position), c.expected);
    }
    // A label the other array lacks also gives 0.
    mine[3] = LC9;
    EXPECT_EQ(CombinationLabels::GetYLCombNumber(mine, other, 3), 0);
}

// With the member's own load structure in use, the base cases and factors are entered directly
// into calc, and the transfer must keep them. It refreshes position, J2, K1, headings and labels,
// and still builds the axis record.
TEST(LoadTransfer, AMemberWithItsOwnLoadRecordsGetsOnlyItsCombinationDataRefreshed)
{
    Job job;
    job.comp.PutUseKelvraDLDLoadStructure(true);
    job.comp.PutAppliedK1Val(2, true, 0.77);
    TKelvraCompCalcData calc;
    TDynamicLoadData& g = *calc.GravityDynamicLoadData;
    // "X" and "9" are placeholders that the transfer has to overwrite; the magnitude "(2)" has to
    // survive.
    g.PutBaseLoads(1, "U", "(2)", "0", "X", "9", "9", "2", true);
    g.PutBaseApplyJ2(1, true);
    g.PutBaseLoads(2, "U", "(3)", "0", "X", "9", "9", "3", true);
    g.PutBaseCaseFrom("old", 1, 1);
    g.PutNumOfBaseLoadCases(2);
    g.PutNumOfCombinedCases(2, "LS1");
    g.PutCFstr(1, 1, "1.35", "LS1");
    g.PutCFstr(2, 2, "1.50", "LS1");
    ScriptedPrompts prompts;
    EXPECT_TRUE(job.transfer(calc, 1, true));
    EXPECT_EQ(g.GetBaseMag(1), "(2)");
    EXPECT_EQ(g.GetBasePos(1), "T");
    // Base case 1 is marked to apply J2 and ends with 2. Base case 2 is not marked and ends with
    // 1, so neither keeps its old "9".
    EXPECT_EQ(g.GetBaseJ2S(1), "2");
    EXPECT_EQ(g.GetBaseJ2S(2), "1");
    EXPECT_EQ(g.GetBaseCaseFrom(1, 1), "");
    EXPECT_EQ(g.GetK1str(2, "LS1"), "0.77");
    EXPECT_EQ(calc.GravityHeadingLabel[2], LC2);
    // The record was given two combinations, so labels and flags end after position 2 even though
    // the member has five headings.
    EXPECT_EQ(calc.GravityHeadingLabel[3], NONE);
    EXPECT_TRUE(calc.LoadsAppliedGravityAxis[2]);
    EXPECT_FALSE(calc.LoadsAppliedGravityAxis[3]);
    EXPECT_EQ(job.comp.GetAppliedLoadCombHeading(2, false), "Live");
    // At zero rotation the X record is taken from the gravity record, so the factor entered by
    // hand must arrive there unchanged.
    EXPECT_EQ(calc.XDynamicLoadData->GetCFstr(2, 2, "LS1"), "1.50");
    // the lateral record holds nothing: every position is out of use
    EXPECT_EQ(calc.LateralHeadingLabel[1], NONE);
}
