/*
 * Checks the geometry getters of TWindProcess against trigonometry worked out beside each
 * assertion. The tests set up a process, change its input record in place through a reference or
 * accessor, and call the getters again, so they also rely on results following the current input
 * rather than an earlier one. Default sizes appear as plain numbers: width 8, depth 10, wall
 * height 2.4, overhang 0.6 and fascia 0.15. A change to the defaults in DefaultSetup therefore
 * breaks these expectations too.
 */
#include "WindFixtures.h"

#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>

using namespace WindFixtures;

namespace {

double tanDeg(double degrees)
{
    return std::tan(degrees * M_PI / 180);
}

TWindProcess house2002(double pitchA, double pitchC, TBuildingType type = Hip)
{
    TWindProcess process;
    process.DefaultSetup(true, true);
    T2002InputRecord& r = *process.GetInputRecord2002();
    r.RoofPitchA = pitchA;
    r.RoofPitchC = pitchC;
    r.RoofPitchB = 25;
    r.RoofPitchD = 30;
    r.BuildingType = type;
    r.RoofTypeB = type;
    r.RoofTypeD = type;
    r.CantileverA = 0.1;
    r.CantileverC = 0.3;
    r.CantileverB = 0.2;
    r.CantileverD = 0.4;
    return process;
}

} // namespace

TEST(WindGeometry, TwoSlopesMeetAtTheRidgeOverGetRoofWidthA)
{
    struct Case {
        double a, c;
    };
    for (const Case k : {Case{20, 30}, Case{22.5, 22.5}, Case{10, 45}, Case{35, 15}}) {
        SCOPED_TRACE(testing::Message() << k.a << "/" << k.c);
        const TWindProcess p = house2002(k.a, k.c);
        const double width = 8 + 0.1 + 0.3;
        EXPECT_DOUBLE_EQ(p.GetRoofWidth(), width);
        const double ridgeFromA = p.GetRoofWidthA();
        // the ridge lies on both slopes
        EXPECT_NEAR(p.GetRoofHeight(), ridgeFromA * tanDeg(k.a), 1e-12);
        EXPECT_NEAR(p.GetRoofHeight(), (width - ridgeFromA) * tanDeg(k.c), 1e-12);
        // A hip end runs back by height over the tangent of its own pitch, here 25 degrees for B
        // and 30 for D.
        EXPECT_NEAR(p.GetRoofDepthB(), p.GetRoofHeight() / tanDeg(25), 1e-12);
        EXPECT_NEAR(p.GetRoofDepthD(), p.GetRoofHeight() / tanDeg(30), 1e-12);
    }
    // the 1989 edition alike, on the plain width
    TWindProcess old;
    old.DefaultSetup(false, true);
    old.windInputData().InputRecord1989.PitchSideA = 12;
    old.windInputData().InputRecord1989.PitchSideC = 27;
    EXPECT_NEAR(old.GetRoofHeight(), old.GetRoofWidthA() * tanDeg(12), 1e-12);
    EXPECT_NEAR(old.GetRoofHeight(), (8 - old.GetRoofWidthA()) * tanDeg(27), 1e-12);
    old.windInputData().InputRecord1989.Roof_type = QStringLiteral("Skillion/Mono");
    old.windInputData().InputRecord1989.PitchSkil = 10;
    // In the 1989 record the roof type is text, and this one makes the roof rise across the full
    // width with PitchSkil, ignoring the two side pitches: 8 tan(10) is about 1.411.
    EXPECT_NEAR(old.GetRoofHeight(), 8 * tanDeg(10), 1e-12);
    EXPECT_EQ(old.GetRoofDepthB(), 0.0);
    EXPECT_EQ(old.GetCantileverA(), 0.0);
    EXPECT_EQ(old.GetOverhangAHeight(), 0.0);
    EXPECT_DOUBLE_EQ(old.GetMaxWidth(), 8.0);
}

// PitchSkilfromWall chooses both the pitch and the low side. With 1 the pitch is A's 10 degrees
// and GetRoofWidthA is the full 8.4; with 3 the pitch is C's 15 degrees and that width is 0.
TEST(WindGeometry, SkillionRisesFromItsWall)
{
    TWindProcess p = house2002(10, 15, Skillon);
    T2002InputRecord& r = *p.GetInputRecord2002();
    r.PitchSkilfromWall = 1;
    EXPECT_NEAR(p.GetRoofHeight(), 8.4 * tanDeg(10), 1e-12);
    EXPECT_DOUBLE_EQ(p.GetRoofWidthA(), 8.4);
    EXPECT_NEAR(p.GetOverhangCHeight(), 0.6 * tanDeg(10) + 0.15, 1e-12);
    EXPECT_NEAR(p.GetOverhangAHeight(), 0.6 * tanDeg(10) + 0.15, 1e-12);
    r.PitchSkilfromWall = 3;
    EXPECT_NEAR(p.GetRoofHeight(), 8.4 * tanDeg(15), 1e-12);
    EXPECT_EQ(p.GetRoofWidthA(), 0.0);
    EXPECT_NEAR(p.GetOverhangAHeight(), 0.6 * tanDeg(15) + 0.15, 1e-12);
    EXPECT_NEAR(p.GetOverhangCHeight(), 0.6 * tanDeg(15) + 0.15, 1e-12);
}

TEST(WindGeometry, HeightsWidthsAndTheDutchGableSetbacks)
{
    TWindProcess p = house2002(22.5, 22.5, D_Gable);
    T2002InputRecord& r = *p.GetInputRecord2002();
    r.RoofTypeD = Hip;
    r.SetbackB = 1.5;
    r.OverhangA = 0.45;
    r.OverhangB = 0.5;
    r.ElevatedBuildingHeightAB = 1.0;
    r.ElevatedBuildingHeightBC = 1.4;
    r.ElevatedBuildingHeightCD = 0.6;
    r.ElevatedBuildingHeightDA = 0.2;
    // Equal pitches put the ridge in the middle, 4.2 from each side, so H is about 1.740.
    const double H = 8.4 / 2 * tanDeg(22.5);
    EXPECT_NEAR(p.GetRoofHeight(), H, 1e-12);
    // Side C keeps the default overhang of 0.6, which gives 9.45; D does the same for the depth,
    // 11.7.
    EXPECT_DOUBLE_EQ(p.GetMaxWidth(), 8.4 + 0.45 + 0.6);
    EXPECT_DOUBLE_EQ(p.GetMaxDepth(), 10.6 + 0.5 + 0.6);
    EXPECT_DOUBLE_EQ(p.GetRoofDepth(), 10.6);
    EXPECT_EQ(p.GetMaxElevatedBuildingHeight(), 0.0); // not raised
    // The average, (1.0 + 1.4 + 0.6 + 0.2) / 4, does not depend on the ElevatedBuilding flag,
    // whereas the maximum stays 0 until the flag is set.
    EXPECT_DOUBLE_EQ(p.GetAverageElevatedBuildingHeight(), 0.8);
    EXPECT_NEAR(p.GetMaxHeight(), 2.4 + H + 0.15, 1e-12);
    r.ElevatedBuilding = true;
    EXPECT_DOUBLE_EQ(p.GetMaxElevatedBuildingHeight(), 1.4);
    EXPECT_NEAR(p.GetMaxHeight(), 2.4 + H + 0.15 + 1.4, 1e-12);
    EXPECT_NEAR(p.GetOverhangAHeight(), 0.45 * tanDeg(22.5) + 0.15, 1e-12);
    EXPECT_NEAR(p.GetOverhangBHeight(), 0.5 * tanDeg(25) + 0.15, 1e-12);

    // the gable's foot: the roof below the setback height, similar triangles
    const double hs = 1.5 * tanDeg(25);
    EXPECT_NEAR(p.GetCurrentRoofSetbackBHeight(), hs, 1e-12);
    // D is a hip, yet it reports the setback height of B's Dutch gable, about 0.699.
    EXPECT_NEAR(p.GetCurrentRoofSetbackDHeight(), hs, 1e-12);
    EXPECT_NEAR(p.GetRoofSetbackBWidthA(), 4.2 * hs / H, 1e-12);
    EXPECT_NEAR(p.GetRoofSetbackBWidthC(), 4.2 * hs / H, 1e-12);
    EXPECT_DOUBLE_EQ(p.GetCurrentRoofSetbackB(), 1.5);
    EXPECT_DOUBLE_EQ(p.GetCurrentRoofDepthB(), 1.5);
    // H cancels out, leaving hs / tan(30), about 1.212.
    EXPECT_NEAR(p.GetCurrentRoofSetbackD(), (H / tanDeg(30)) * hs / H, 1e-12);
    EXPECT_NEAR(p.GetCurrentRoofDepthD(), H / tanDeg(30), 1e-12);
    // Without the Dutch gable at B the setback height grows to the whole roof height, and the
    // width to the full 4.2.
    r.RoofTypeB = Hip;
    EXPECT_NEAR(p.GetCurrentRoofSetbackBHeight(), H, 1e-12);
    EXPECT_NEAR(p.GetRoofSetbackBWidthA(), 4.2, 1e-12);
}

TEST(WindGeometry, GettersWithARule)
{
    TWindProcess p;
    p.DefaultSetup(false, true);
    T1989InputRecord& r = p.windInputData().InputRecord1989;
    // Exact ratios are matched, not ranges: 2.5 lies between 2 and 3 but gives 0, just as 0.5
    // does.
    const struct {
        double ratio;
        int expected;
    } ratios[] = {{0.5, 0}, {1, 1}, {1.5, 2}, {2, 3}, {3, 4}, {6, 5}, {2.5, 0}, {0, 0}};
    for (const auto& c : ratios) {
        r.area_rat = c.ratio;
        EXPECT_EQ(p.GetOpenRatioInteger(), c.expected) << c.ratio;
    }
    // The getter writes its correction back into the record, so the second check must follow the
    // call. Zero and negative factors both become 1.
    r.Shielding = 0;
    EXPECT_DOUBLE_EQ(p.GetShielding(), 1.0);
    EXPECT_DOUBLE_EQ(r.Shielding, 1.0);
    r.ShieldingArray[3] = -2;
    EXPECT_DOUBLE_EQ(p.GetShieldingArray(3), 1.0);
    EXPECT_DOUBLE_EQ(r.ShieldingArray[3], 1.0);
    // Zones 0 and 5 lie outside 1 to 4 and fall back to region A.
    const char* regions[] = {"A", "A", "B", "C", "D", "A"};
    for (int zone = 0; zone <= 5; ++zone) {
        r.Zone = zone;
        EXPECT_EQ(p.GetRegion(), QLatin1String(regions[zone]));
    }
    const char* importance[] = {"Post Disaster", "Normal", "Farm", "Temporary", ""};
    for (int i = 0; i <= 4; ++i) {
        r.Import = i;
        EXPECT_EQ(p.GetImportanceStr(), QLatin1String(importance[i]));
    }
    r.NewBuildingType = _Free_Roof;
    EXPECT_EQ(p.GetBuildingTypeString(), QStringLiteral("FREE ROOF"));
    // Each edition's record gets a different wall, so the result shows which one DesignTo2002Code
    // selects.
    r.PitchSkilfromWall = 3;
    p.GetInputRecord2002()->PitchSkilfromWall = 1;
    EXPECT_EQ(p.GetPitchSkilfromWall(), 3);
    p.windInputData().DesignTo2002Code = true;
    EXPECT_EQ(p.GetPitchSkilfromWall(), 1);
    // Row 4 and column 8 are one past the end of the table and read as 0.
    EXPECT_EQ(p.GetBasicWSArray(4, 0), 0);
    EXPECT_EQ(p.GetBasicWSArray(1, 8), 0);
    p.PutDirection(false, 2);
    EXPECT_FALSE(p.WindPerpen());
    EXPECT_EQ(p.GetWindDirection(), 2);
    p.PutAnalysWindDir(3, true);
    EXPECT_TRUE(p.GetAnalysWindDir(3));
    EXPECT_FALSE(p.GetAnalysWindDir(4));
}
