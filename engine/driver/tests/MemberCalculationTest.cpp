/*
 * Runs whole members through the calculation and reads back reactions, critical records and point
 * lists; three helpers are tested on their own first. The cases cover plain beams, stud groups,
 * analysis without design, imported frames, steel, I-joists, notched rafters, loop spans, loads
 * added by the caller and bearing. Member gives a test its own job folder, so members that supply
 * loads have to be saved there before calculate() is called. Expected reactions are worked out by
 * statics, and design results are mostly compared with each other or with zero.
 */
#include "engine/driver/MemberCalculation.h"

#include "core/load/NewKelvraApld.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/tests/DriverFixture.h"
#include "engine/timber/ZAVU1720.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// The coded entry holds two numbers: the whole part is the factor times 1000 and the fraction
// carries the deflection. 1.25 with 56.7 mm gives -1250.0567. At 5670 mm the deflection is divided
// by 10000 instead of 1000, which keeps it below 1 and out of the factor's digits.
TEST(StudStressEntry, DeflectionBeyondTheAllowedRatioIsCodedNegative)
{
    struct Row {
        ActType governing;
        double factor;
        double maxDeflection;
        double allow;
        double entry;
    };
    const Row rows[] = {
        {Deflect, 1.25, 56.7, 1.0, -(1250 + 0.0567)},
        {Deflect, 1.25, 5670, 1.0, -(1250 + 0.567)},
        {Deflect, 1.25, 56.7, 1.3, 0.7},   // within: the largest other factor
        {Moment, 0.8, 56.7, 1.0, 0.8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.factor << " " << r.maxDeflection << " " << r.allow);
        CritRec c;
        c.CriticalActionType = r.governing;
        c.CriticalValues.StressFactor_ = r.factor;
        c.CriticalValues.MaxDeflection = r.maxDeflection;
        // Larger than the other factors, so the third row would return 9 if deflection took part
        // in the search; the expected 0.7 is the shear factor.
        c.SV[Deflect].StressFactor_ = 9;
        c.SV[Shear].StressFactor_ = 0.7;
        c.SV[Axial].StressFactor_ = 0.2;
        expectRelative(MemberCalculation::StudStressEntry(c, r.allow), r.entry, 1e-12);
    }
}

TEST(SetCritLocPtr, FindsTheFirstPointAtTheCriticalDistance)
{
    PointList points;
    // Distances match by magnitude: 2000 finds -2000 at index 2 before the 2000 at index 3.
    for (int d : {0, 1000, -2000, 2000})
        LoadLists::AddLocData(points, false).dist = d;
    CritRec c;
    c.CriticalValues.location_ = 2000;
    EXPECT_EQ(MemberCalculation::SetCritLocPtr(&points, c), &points[2]);
    c.CriticalValues.location_ = 1500;
    // No nearest point is taken: a distance that is not on the list gives null, as an empty list
    // does.
    EXPECT_EQ(MemberCalculation::SetCritLocPtr(&points, c), nullptr);
    PointList empty;
    EXPECT_EQ(MemberCalculation::SetCritLocPtr(&empty, c), nullptr);
}

TEST(CountNumberOfMultipleLoads, CountsTheLoadsOfCaseM)
{
    TKelvracompData comp;
    // Case is ignored, so records 1, 3 and 5 count.
    const char* cases[] = {"M", "A", "m", "2", "M"};
    int n = 0;
    for (const char* c : cases) {
        TBeamLoads l;
        l.LR_LCase = QString::fromLatin1(c);
        comp.PutXLoadArray(++n, l);
    }
    comp.PutNumberOfLoadsX(n, false);
    EXPECT_EQ(MemberCalculation::CountNumberOfMultipleLoads(comp), 3);
    // The records stay in the array but the count now ends at 2, which leaves the M of record 1.
    comp.PutNumberOfLoadsX(2, false);
    EXPECT_EQ(MemberCalculation::CountNumberOfMultipleLoads(comp), 1);
}

} // namespace

namespace {

TEST(CalculateMember, APlainTimberBeamIsDesignedAboutX)
{
    // The load of case A is in combination 1, and the load of case 2 is not, which is why the
    // elastic reactions below are 1 kN and not 4 kN.
    Member m("4000", {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "1.5")});
    ScriptedPrompts prompts;
    m.calculate();
    EXPECT_TRUE(m.x) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(m.halted);
    const CritRec* crit = m.calc.GetXTDes_CritResults();
    ASSERT_NE(crit, nullptr);
    EXPECT_GT(crit->CriticalValues.StressFactor_, 0.0);
    // The critical distance must belong to a point of the member's list, otherwise the look-up
    // gives null.
    EXPECT_NE(MemberCalculation::SetCritLocPtr(m.calc.GetXPNstartLoc_(0), *crit), nullptr);
    EXPECT_EQ(m.calc.GetXCritCaseNumber(), 0);
    // the dead load alone: wL/2 on each support
    expectRelative(m.comp.GetElasticReacts(1, 1, LA_Xaxis_), 0.5 * 4.0 / 2);
    expectRelative(m.comp.GetElasticReacts(2, 1, LA_Xaxis_), 0.5 * 4.0 / 2);

    // a combination the member does not have drops the axis
    m.calculate(true, 9);
    // x was true from the first run, so this also shows that a second call clears it.
    EXPECT_FALSE(m.x);
    const PointList* dropped = m.calc.GetXPNstartLoc_(9);
    EXPECT_TRUE(!dropped || dropped->empty());
}

} // namespace

namespace {

// Members S1..S3 of the job whose dead reactions the studs carry.
void saveSupported(const QString& folder, std::initializer_list<double> reactions)
{
    // Marks run S1, S2 and so on in the order of the list, and the load texts of the studs refer
    // to them by these marks.
    int n = 0;
    for (double r : reactions) {
        auto s = KELVRAcompconstants::CreateBeamDetails();
        s->BM_Mark = QStringLiteral("S%1").arg(++n);
        s->AppliedApplyLoadsToOtherMembers[1] = true;
        s->AppliedLoadCombHeading[1] = QStringLiteral("Dead");
        s->GravityElasticReacts[1][1] = r;
        // Starts false, so that a save that writes nothing is noticed here and not later as an odd
        // stud result.
        bool written = false;
        KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder, "JOB", {}, *s, &written);
        EXPECT_TRUE(written);
    }
}

TEST(CalculateMember, AStudGroupRerunsItsCriticalStud)
{
    // three studs under the reactions of S1..S3; the second and third carry
    // the same load: the first of them governs
    Member m("2700", {beamLoad("A", "U", "0.5"), beamLoad("M", "P", "R>1S1", "1350"),
                      beamLoad("M", "P", "R>1S2", "1350"), beamLoad("M", "P", "R>1S3", "1350")},
             90, 45);
    ScriptedPrompts prompts;
    // Has to come before calculate(), which reads these members from the job folder. Equal
    // reactions for S2 and S3 set up the tie.
    saveSupported(m.folder.path(), {2.0, 6.0, 6.0});
    m.calculate();
    EXPECT_TRUE(m.x) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(m.y);
    const TStudStressFactorArray& f = m.comp.GetStudStressCriticalFactors();
    // One entry for each of the three loads of case M, plus entry 0, because studs are numbered
    // from 1.
    ASSERT_EQ(f.size(), 4u);
    // a negative entry is a deflection beyond the allowed ratio and competes
    // as its factor
    auto competing = [](double e) { return e >= 0 ? e : std::abs(e) / 1000.0; };
    EXPECT_NE(f[1], 0.0);
    // On this scale -1250.0567 competes as about 1.25, so coded and plain entries can be compared.
    EXPECT_GT(competing(f[2]), competing(f[1]));
    // Equal loads must give exactly equal entries; the tie then goes to the lower number, stud 2.
    EXPECT_EQ(f[2], f[3]);
    EXPECT_EQ(m.comp.GetCriticalStud(), 2);
    // the container holds stud 2 alone, calculated again
    const CritRec* crit = m.calc.GetXTDes_CritResults();
    ASSERT_NE(crit, nullptr);
    // Coding the record that is left in the container must give the stored entry again, which
    // fails if another stud's results were left there.
    EXPECT_EQ(MemberCalculation::StudStressEntry(*crit, 1.0), f[2]);
    if (f[2] < 0) {
        EXPECT_EQ(crit->CriticalActionType, Deflect);
        // Cutting off the fraction removes the deflection: 1250.0567 and 1.25 x 1000 both give
        // 1250.
        EXPECT_EQ(std::trunc(-f[2]), std::trunc(crit->CriticalValues.StressFactor_ * 1000));
    }
}

TEST(CalculateMember, AStudGroupWithoutAGoverningStudEndsAfterOnePass)
{
    // no span: no stud is calculated, so none can govern
    Member m("", {beamLoad("M", "P", "R>1S1", "1350"), beamLoad("M", "P", "R>1S2", "1350")}, 90, 45);
    ScriptedPrompts prompts;
    saveSupported(m.folder.path(), {2.0, 6.0});
    m.calculate();
    EXPECT_FALSE(m.x);
    // Studs count from 1, so 0 means that none governs.
    EXPECT_EQ(m.comp.GetCriticalStud(), 0);
    // Two studs still give three entries, and they stay zero.
    EXPECT_EQ(m.comp.GetStudStressCriticalFactors(), (TStudStressFactorArray{0, 0, 0}));
}

TEST(CalculateMember, AnalyseOnlyReportsWhetherEveryLoadedAxisCalculated)
{
    struct Row {
        const char* spans;
        bool loads;
        bool ok;
    };
    const Row rows[] = {{"4000", true, true}, {"", true, false}, {"4000", false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.spans << " " << r.loads);
        Member m(r.spans, {beamLoad("A", "U", "0.5")});
        // The load record remains; a count of 0 is enough to make the member unloaded, and that is
        // reported as not calculated.
        if (!r.loads)
            m.comp.PutNumberOfLoadsX(0, false);
        m.comp.PutAnalyseLoadsOnly(true);
        // Set to the opposite of the expected value, so the check passes only if the calculation
        // writes it.
        m.comp.PutCalculatedOk(!r.ok);
        m.comp.PutCalculationQuerry(true);
        ScriptedPrompts prompts;
        m.calculate(false);
        EXPECT_EQ(m.comp.GetCalculatedOk(), r.ok);
        EXPECT_FALSE(m.comp.GetCalculationQuerry());
        // Analysis alone leaves no critical record, even when it succeeds.
        EXPECT_EQ(m.calc.GetXTDes_CritResults(), nullptr);
    }
}

TEST(CalculateMember, AFrameGroupMissingFromTheListCalculatesNothing)
{
    Member m("4000", {beamLoad("A", "U", "0.5")});
    m.comp.PutImportFrame(true);
    m.comp.PutFrameElementsToDesign("1,2");
    ScriptedPrompts prompts;
    // Both flags start true to show that the call clears them even though it calculates nothing.
    m.x = m.y = true;
    // Group 7 is not in the list 1,2.
    m.calculate(true, 0, 0, "7");
    EXPECT_FALSE(m.x);
    EXPECT_FALSE(m.y);
    EXPECT_EQ(m.calc.GetXTDes_CritResults(), nullptr);
    EXPECT_EQ(m.calc.GetXPNstartLoc_(0), nullptr);
}

TEST(CalculateMember, SteelIsDesignedWithoutASectionObjectInBothDesigns)
{
    for (const bool ls : {false, true}) {
        SCOPED_TRACE(ls);
        Member m("5000", {beamLoad("A", "U", "2"), beamLoad("2", "U", "3")});
        // Replaces the timber set by the constructor; the steel record is then filled through a
        // reference, so no put call follows.
        m.comp.Putmat(u'S');
        TSteelRecord& s = m.comp.GetSteelRecord();
        s.SectionName = QStringLiteral("Universal Beams");
        s.SectSize = QStringLiteral("250UB31.4");
        s.SectGrade = QStringLiteral("300PLUS");
        s.NumberOf = 1;
        // Chooses between the two designs, and neither may depend on a section object being passed
        // in.
        m.limitState = ls;
        ScriptedPrompts prompts;
        m.calculate();
        EXPECT_TRUE(m.x) << prompts.texts().join("|").toStdString();
        ASSERT_NE(m.calc.GetXTDes_CritResults(), nullptr);
        EXPECT_GT(m.calc.GetXTDes_CritResults()->CriticalValues.StressFactor_, 0.0);
        ASSERT_NE(m.calc.GetXPSDta(), nullptr);
    }
}

} // namespace


namespace {

TEST(CalculateMember, AnIJoistIsCheckedAgainstItsChartAboutXOnly)
{
    Member m("4800", {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "1.5")}, 240, 45);
    // Depth and width stay 240 x 45 from the constructor, while the name and grade select the
    // I-joist.
    TTimberRecord t = m.comp.GetTimberRecord();
    t.Timber = QStringLiteral("I-Joist");
    t.Grade = QStringLiteral("240x45");
    m.comp.PutTimberRecord(t);
    ScriptedPrompts prompts;
    m.calculate();
    // The timber properties start empty in the fixture, so this shows that the calculation loaded
    // them from the changed record.
    EXPECT_TRUE(m.timber.GetManufactured());
    EXPECT_TRUE(m.x) << prompts.texts().join("|").toStdString();
    EXPECT_FALSE(m.y);
    ASSERT_NE(m.calc.GetXTDes_CritResults(), nullptr);
    EXPECT_GT(m.calc.GetXTDes_CritResults()->CriticalValues.StressFactor_, 0.0);
    expectRelative(m.comp.GetElasticReacts(1, 1, LA_Xaxis_), 0.5 * 4.8 / 2);
}

TEST(CalculateMember, ANotchedRafterAsksForItsNotchOnce)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        Member m("-600 3000", {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "0.5")}, 150, 50);
        m.comp.PutPitch(20);
        TTimberRecord t = m.comp.GetTimberRecord();
        // Deeper than a third of 150 mm, which is 50 mm, so the calculation has to ask.
        t.NotchDepth = 60;
        m.comp.PutTimberRecord(t);
        // the member has no lateral loads: only the X axis asks
        ScriptedPrompts prompts({answer});
        m.calculate();
        // One question for either answer, although a calculation goes through several steps that
        // need the notch.
        EXPECT_EQ(prompts.asked().size(), 1) << prompts.texts().join("|").toStdString();
        if (answer == mrNo) {
            EXPECT_FALSE(m.x);
            EXPECT_FALSE(m.y);
            EXPECT_EQ(m.comp.GetTimberRecord().NotchDepth, 60);
            continue;
        }
        EXPECT_TRUE(m.x);
        // The cut depth is stored in the member itself, and the notch list below must agree with
        // it.
        EXPECT_EQ(m.comp.GetTimberRecord().NotchDepth, 50);
        ASSERT_NE(m.calc.GetPNstartNotch_(0), nullptr);
        ASSERT_FALSE(m.calc.GetPNstartNotch_(0)->empty());
        EXPECT_EQ(m.calc.GetPNstartNotch_(0)->front().Ndep, 50);
        ASSERT_NE(m.calc.GetXTDes_CritResults(), nullptr);
    }
}

TEST(CalculateMember, TheMoreLoadedOfTwoFrameGroupsIsCalculatedLast)
{
    // Neither span nor loads are given; both come from the frame data below.
    Member m("", {});
    m.comp.PutImportFrame(true);
    // The first entry is empty because joints are numbered from 1; the member list does the same.
    m.comp.GetFrameJointsList() = {"", "0 0", "3000 0", "6000 0"};
    m.comp.GetFrameMembersList() = {"", "1 2", "2 3"};
    m.comp.GetJointRestraints() = {"1 1 1 1", "2 1 1 1", "3 1 1 1"};
    m.comp.GetMemberSizes() = {"S1,0,1 2"};
    // A comma separates groups, so these are two groups of one member. Written as 1 2 they would
    // be one group of two members.
    m.comp.PutFrameElementsToDesign("1,2");
    m.comp.PutFrameLoads(1, "DEAD");
    m.comp.GetAppliedFrameLoads() = {"DEAD,1 1 -14 0 0 -1 -1", "DEAD,2 2 -14 0 0 -2 -2"};
    ScriptedPrompts prompts;
    m.calculate();
    EXPECT_TRUE(m.x) << prompts.texts().join("|").toStdString();
    // The list ends with a comma, so two groups split into three parts and the last one is empty.
    const QStringList values = m.comp.GetFrameElementsStressValues().split(u',');
    ASSERT_EQ(values.size(), 3) << m.comp.GetFrameElementsStressValues().toStdString();
    EXPECT_TRUE(values[2].isEmpty());
    EXPECT_GT(values[1].toDouble(), values[0].toDouble());
    EXPECT_EQ(m.comp.GetFrameCriticalElements(), "2");
    const QStringList& lines = m.comp.GetFrameElementDesignStressFactors();
    ASSERT_GE(lines.size(), 3);
    // The factor lines count groups from 1 and the split values from 0, hence the shifted index.
    EXPECT_EQ(lines[1], values[0]);
    EXPECT_EQ(lines[2], values[1]);
    // the container holds group 2: 2 kN/m over 3 m
    EXPECT_EQ(m.comp.GetBM_lengthXAxis(), "3000 ");
    expectRelative(m.comp.GetElasticReacts(1, 1, LA_Xaxis_), 2.0 * 3.0 / 2);
}

} // namespace

namespace {

TEST(CalculateMember, WithoutSystemDataTheAllowedStressRatioIsOne)
{
    // the studs deflect beyond their limit: coded negative against a ratio
    // of 1, as the largest other factor against a generous one
    struct Row {
        const char* name;
        bool system;
        double allow;
        bool negative;
    };
    // No system data and a stored 0 must both act as a ratio of 1. A ratio of 1000 is out of
    // reach, so the deflection is within it and the entry stays positive.
    const Row rows[] = {{"none", false, 0, true}, {"stored 0", true, 0, true}, {"1000", true, 1000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Member m("2700", {beamLoad("A", "U", "0.5"), beamLoad("M", "P", "R>1S1", "1350"),
                          beamLoad("M", "P", "R>1S2", "1350")},
                 90, 45);
        ScriptedPrompts prompts;
        saveSupported(m.folder.path(), {2.0, 6.0});
        TSystemData system;
        system.PutAllow_stress(r.allow);
        // The stored ratio has no effect on the first row, which passes null.
        m.calculate(true, 0, 0, QString(), r.system ? &system : nullptr);
        const TStudStressFactorArray& f = m.comp.GetStudStressCriticalFactors();
        ASSERT_EQ(f.size(), 3u);
        EXPECT_EQ(f[2] < 0, r.negative) << f[2];
        // The ratio changes how the entry is coded, not which stud governs: the one under 6 kN
        // does in the three rows.
        EXPECT_EQ(m.comp.GetCriticalStud(), 2);
    }
}

} // namespace

namespace {

// Reactions of a beam continuous over two spans L1, L2 (m) under w kN/m:
// the support moment M = w (L1^3 + L2^3) / 8 (L1 + L2).
struct TwoSpanReactions {
    double R1, R2, R3;
    TwoSpanReactions(double w, double L1, double L2)
    {
        // For equal spans this becomes the familiar w L^2 / 8: with w = 2 and L = 3 it is 2 x 54 /
        // 48 = 2.25 kNm, and the reactions are 2.25, 7.5 and 2.25 kN. A negative w, as in uplift,
        // just turns the signs.
        const double M = w * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
        R1 = w * L1 / 2 - M / L1;
        R3 = w * L2 / 2 - M / L2;
        R2 = w * (L1 + L2) - R1 - R3;
    }
};

// A two-span joist that keeps its own load records: dead load, and an
// uplift combination checked with the loop span between tie-downs.
struct LoopJoist : Member {
    LoopJoist(const char* loopCases, int upliftSpans)
        : Member("3600 4200", {}, 200, 45)
    {
        // The constructor passes no beam loads; with this switch the calculation uses the records
        // filled in below.
        comp.PutUseKelvraDLDLoadStructure(true);
        TDynamicLoadData& g = *calc.GravityDynamicLoadData;
        g.PutBaseLoads(1, "U", "0.5", "0 SPN", "T", "1", "1", "0.5", true);
        g.PutBaseLoads(2, "U", "-2", "0 SPN", "T", "1", "1", "-2", true);
        g.PutNumOfBaseLoadCases(2);
        g.PutNumOfCombinedCases(3, "PS1");
        // One row per combination and one column per base case. With 0.5 down and 2 up, the net
        // loads are 0.5, -1.6 and -0.5 kN/m.
        const char* factors[3][2] = {{"1", "0"}, {"0.8", "1"}, {"1", "0.5"}};
        for (int k = 1; k <= 3; ++k) {
            for (int B = 1; B <= 2; ++B)
                g.PutCFstr(k, B, factors[k - 1][B - 1], "PS1");
            g.PutK1str(k, "1", "PS1");
        }
        g.PutUseLoopAsSpan(true);
        g.PutSpanLoopValue("1200");
        g.PutSpanLCCases(QString::fromLatin1(loopCases));
        // 0 gives two loop spans and 3 gives three, as the rows of the test below expect.
        g.PutNumUpliftSpans(upliftSpans);
    }
};

TEST(CalculateMember, ASpanLoopDesignsItsCombinationsOnTheLoopSpans)
{
    struct Row {
        const char* cases;
        int upliftSpans;
        int loopSpans;     // words of the loop span text
    };
    const Row rows[] = {{"2", 0, 2}, {"2 3", 3, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.cases << " / " << r.upliftSpans);
        LoopJoist m(r.cases, r.upliftSpans);
        ScriptedPrompts prompts;
        m.calculate();
        ASSERT_TRUE(m.x) << prompts.texts().join("|").toStdString();
        EXPECT_FALSE(m.halted);

        // the member's own spans hold every combination
        const ContSpanRec* own = m.calc.GetPcontSpans_(0);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->NumSpans, 2);
        EXPECT_EQ(own->TotLength, 7800);
        const PointList* ownPoints = m.calc.GetXPNstartLoc_(0);
        ASSERT_TRUE(ownPoints && !ownPoints->empty());
        // Point distances can be stored negative, so their magnitude is compared with the length.
        EXPECT_EQ(std::abs(ownPoints->back().dist), 7800);

        // the loop's combinations run on N spans of the loop value
        const ContSpanRec* loop = m.calc.GetPcontSpans_(2);
        ASSERT_NE(loop, nullptr);
        // The loop needs lists of its own; sharing them would overwrite the member's spans.
        ASSERT_NE(loop, own);
        EXPECT_EQ(loop->NumSpans, r.loopSpans);
        for (int s = 1; s <= r.loopSpans; ++s)
            EXPECT_EQ(loop->Cont_span[s], 1200);
        EXPECT_EQ(loop->TotLength, 1200 * r.loopSpans);
        const PointList* loopPoints = m.calc.GetXPNstartLoc_(2);
        ASSERT_TRUE(loopPoints && !loopPoints->empty());
        EXPECT_EQ(std::abs(loopPoints->back().dist), 1200 * r.loopSpans);
        // support moments per base case: w (L1^3 + L2^3) / 8 (L1 + L2) over
        // the member's middle support, w L^2 / 8 over the first loop support
        auto supportMoment = [](const PointList& points, int at, int B) {
            for (const PointRec& p : points)
                if (std::abs(p.dist) == at)
                    return std::abs(p.IntAct[Moment].Values[B]);
            // Cannot be mistaken for a moment, since the values returned above are magnitudes.
            return -1.0;
        };
        // Index 0 is unused because base cases count from 1, and the uplift of -2 is entered as a
        // magnitude.
        const double wB[] = {0, 0.5, 2};
        for (int B = 1; B <= 2; ++B) {
            SCOPED_TRACE(B);
            expectRelative(supportMoment(*ownPoints, 3600, B),
                           wB[B] * (3.6 * 3.6 * 3.6 + 4.2 * 4.2 * 4.2) / (8 * 7.8), 1e-3);
            // For base case 1 this gives 0.5 x 1.44 / 8 = 0.09 kNm on two loop spans and 0.072 kNm
            // on three.
            const double L = 1.2;
            // three equal spans: w L^2 / 10
            expectRelative(supportMoment(*loopPoints, 1200, B), wB[B] * L * L / (r.loopSpans == 2 ? 8 : 10), 1e-3);
        }
        // only the loop's combinations are checked on the loop spans
        bool loopChecked = false;
        for (const PointRec& p : *loopPoints) {
            // Combination 1 is outside the loop in both rows and combination 2 is inside it in
            // both, so these two indices fit either row.
            EXPECT_EQ(p.LoadRat[1][Moment], 0.0) << p.dist;
            loopChecked = loopChecked || p.LoadRat[2][Moment] > 0.0;
        }
        EXPECT_TRUE(loopChecked);
        // a combination outside the loop keeps the member's lists
        EXPECT_EQ(m.calc.GetPcontSpans_(1), own);

        // the member's reactions, which other members take as loads, are
        // those of its own spans
        for (int LC = 1; LC <= 3; ++LC) {
            SCOPED_TRACE(LC);
            // Net load per combination, from the factors and base loads set in LoopJoist.
            const double w[] = {0.5, 0.8 * 0.5 - 2, 0.5 - 0.5 * 2};
            const TwoSpanReactions R(w[LC - 1], 3.6, 4.2);
            expectRelative(m.comp.GetActualReacts(1, LC, LA_Xaxis_), R.R1, 1e-9);
            expectRelative(m.comp.GetActualReacts(2, LC, LA_Xaxis_), R.R2, 1e-9);
            expectRelative(m.comp.GetActualReacts(3, LC, LA_Xaxis_), R.R3, 1e-9);
            // Three loop spans would have a fourth support, so a value here would mean that loop
            // reactions reached the member.
            EXPECT_EQ(m.comp.GetActualReacts(4, LC, LA_Xaxis_), 0.0);
        }

        // the loop combination is checked on the loop spans and its result
        // joins the member's: the critical record is at least that of a
        // design of the combination alone
        const CritRec* crit = m.calc.GetXTDes_CritResults();
        ASSERT_NE(crit, nullptr);
        // The same joist with the loop switched off, so its combinations are checked on its own
        // spans.
        LoopJoist alone("", 0);
        alone.calc.GravityDynamicLoadData->PutUseLoopAsSpan(false);
        alone.calculate();
        ASSERT_TRUE(alone.x);
        ASSERT_NE(alone.calc.GetXTDes_CritResults(), nullptr);
        EXPECT_GE(crit->CriticalValues.StressFactor_,
                  alone.calc.GetXTDes_CritResults()->CriticalValues.StressFactor_);
    }
}

} // namespace

namespace {

TEST(CalculateMember, ALoadMarkTheJobLacksIsReportedOnceAndLeftOut)
{
    for (const bool limitState : {false, true}) {
        SCOPED_TRACE(limitState);
        // Same case as the good load, so its 1 kN/m would raise the reaction from 0.75 to 2.25 kN
        // if it were still applied.
        TBeamLoads missing = beamLoad("A", "U", "1");
        missing.LR_UDLVarible = QStringLiteral("NOPE");
        Member m("3000", {beamLoad("A", "U", "0.5"), missing});
        m.limitState = limitState;
        ScriptedPrompts prompts;
        m.calculate();
        ASSERT_TRUE(m.x);
        EXPECT_EQ(prompts.texts().filter("NOPE").size(), 1) << prompts.texts().join("|").toStdString();
        // the dead load alone: wL/2 on each support
        expectRelative(m.comp.GetElasticReacts(1, 1, LA_Xaxis_), 0.5 * 3.0 / 2);
        // The load is left out entirely and not kept as a base case of zero.
        EXPECT_EQ(m.calc.GetXDynamicLoadData()->GetNumOfBaseLoadCases(), 1);
    }
}

} // namespace

namespace {

TEST(CalculateMember, GravityLoadsOfTheCallerReachTheDesign)
{
    // a point load P at a, added as a base case of the dead combination:
    // R1 = wL/2 + P(L - a)/L, R2 = wL/2 + Pa/L; M(a) = P a b / L
    const double w = 0.5, L = 4.0, a = 1.0, P = 3.0;
    Member m("4000", {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "1.5")});
    int calls = 0;
    m.options.AddGravityLoads = [&](TDynamicLoadData& gravity, TKelvracompData&) {
        ++calls;
        // The next free number: the member's two loads hold cases 1 and 2, so the point load
        // becomes case 3 and overwrites neither.
        const int n = gravity.GetNumOfBaseLoadCases() + 1;
        gravity.PutBaseLoads(n, QStringLiteral("P"), QStringLiteral("3"), QStringLiteral("1000"),
                             QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("1"), QString(), true);
        // The count has to follow the new record, which otherwise lies past the end of the cases
        // in use.
        gravity.PutNumOfBaseLoadCases(n);
        // A factor in combination 1 alone, so the load adds to the dead reactions read below.
        gravity.PutCFstr(1, n, QStringLiteral("1"), QStringLiteral("PS1"));
    };
    ScriptedPrompts prompts;
    m.calculate();
    ASSERT_TRUE(m.x) << prompts.texts().join("|").toStdString();
    // A second call would append the load again as case 4.
    EXPECT_EQ(calls, 1);
    // 1 + 3 x 3 / 4 = 3.25 kN here and 1 + 0.75 = 1.75 kN at the far support, together the 2 + 3
    // kN applied.
    expectRelative(m.comp.GetElasticReacts(1, 1, LA_Xaxis_), w * L / 2 + P * (L - a) / L);
    expectRelative(m.comp.GetElasticReacts(2, 1, LA_Xaxis_), w * L / 2 + P * a / L);
    const TDynamicLoadData& x = *m.calc.GetXDynamicLoadData();
    ASSERT_EQ(x.GetNumOfBaseLoadCases(), 3);
    for (const PointRec& p : *m.calc.GetXPNstartLoc_(0))
        if (p.dist == 1000)
            expectRelative(std::abs(p.IntAct[Moment].Values[3]), P * a * (L - a) / L);

    // without the caller's loads the member is as it was
    Member plain("4000", {beamLoad("A", "U", "0.5"), beamLoad("2", "U", "1.5")});
    plain.calculate();
    // Drops the callback; the second run of the same object must then show no trace of the point
    // load.
    m.options = {};
    m.calculate();
    ASSERT_TRUE(m.x);
    EXPECT_EQ(m.calc.GetXDynamicLoadData()->GetNumOfBaseLoadCases(), 2);
    // Compared exactly, because both members now go through the same arithmetic with the same
    // inputs.
    for (int LC = 1; LC <= 2; ++LC)
        for (int s = 1; s <= 2; ++s)
            EXPECT_EQ(m.comp.GetActualReacts(s, LC, LA_Xaxis_), plain.comp.GetActualReacts(s, LC, LA_Xaxis_));
    EXPECT_EQ(m.calc.GetXTDes_CritResults()->CriticalValues.StressFactor_,
              plain.calc.GetXTDes_CritResults()->CriticalValues.StressFactor_);
}

} // namespace

namespace {

// The bearing checks of a two-span member under a uniform load are kept in
// its support records: the reactions 3wL/8 at the ends and 10wL/8 in the
// middle, the bearing stress R / (length x width) and the ratio to the
// allowable stress, with k7 by each support's bearing length.
TEST(CalculateMember, TimberBearingResultsAreKeptInTheSupportRecords)
{
    Member m("3000 3000", {beamLoad("A", "U", "2")});
    // The first length goes to the end supports and the second to the middle one.
    m.comp.PutBearing(QStringLiteral("150 75"));
    ScriptedPrompts prompts;
    m.calculate();
    ASSERT_TRUE(m.x) << prompts.texts().join("|").toStdString();
    TDynamicLoadData& loads = *m.calc.GetXDynamicLoadData();
    const int combinations = loads.GetNumOfCombinations(false, false);
    // Without a combination the inner loop would check nothing and the largest ratio would stay 0.
    ASSERT_GE(combinations, 1);
    const WorkStressRec& basic = m.calc.GetBasicWS();
    const WorkStressRec& capacity = m.calc.GetCapacityFactors();
    double largest = 0.0;
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        bool err = false;
        const TReactionRec* r = NewKelvraApld::GetReactionPtr(m.calc.Engine, s, false, false, err, 1);
        ASSERT_NE(r, nullptr);
        const bool end = s != 2;
        EXPECT_EQ(r->BearLength, end ? 150 : 75);
        EXPECT_EQ(r->K7Length, end ? 150 : 75);
        EXPECT_EQ(r->NumberOfMembers, 1);
        // The width is held to a range, above 40 mm and no more than the 50 mm member width, and
        // the stress below uses the recorded value.
        EXPECT_GT(r->BearWidth, 40);
        EXPECT_LE(r->BearWidth, 50);
        for (int LC = 1; LC <= combinations; ++LC) {
            SCOPED_TRACE(LC);
            const double f = loads.GetCF(LC, 1, m.calc.GetXPMDta()->DesStr1.toQString(), err);
            // With a factor of 1 this is 2.25 kN at the ends and 7.5 kN in the middle.
            const double R = f * 2 * 3 * (end ? 3.0 / 8.0 : 10.0 / 8.0);
            expectRelative(r->Reaction[LC], R, 1e-6);
            // The 1000 turns kN into N, which gives MPa over mm2. At a width of 50 mm the middle
            // support would have 7500 / (75 x 50) = 2 MPa.
            expectRelative(r->BearingStress[LC], R * 1000 / (r->BearLength * double(r->BearWidth)), 1e-6);
            EXPECT_EQ(r->K7Comb[LC], ZAVU1720::SetK7(end ? 150 : 75));
            expectRelative(r->AllowBearing[LC], r->KProduct[LC] * basic.F_p * capacity.F_p, 1e-12);
            expectRelative(r->BearingRatio[LC], r->BearingStress[LC] / r->AllowBearing[LC], 1e-12);
            largest = std::max(largest, r->BearingRatio[LC]);
        }
    }
    // The shorter bearing has the larger factor, so the lengths of the end and middle supports
    // cannot be swapped unnoticed.
    EXPECT_LT(ZAVU1720::SetK7(150), ZAVU1720::SetK7(75));
    // The member's critical record carries the worst ratio over its three supports and the
    // combinations.
    EXPECT_DOUBLE_EQ(m.calc.GetXTDes_CritResults()->BearingStress, largest);
}

} // namespace
