/*
 * Runs the 1989 wind calculation on small made-up buildings and compares its speeds, pressures,
 * coefficients and texts with values worked out by hand. A test fills a TWindProcess, passes it to
 * the routines of a TRazadoDozoCalcData, then reads getters, the 1989 result record or the linked
 * list of TOutputRec. The surface routines append to that one list, so a test that makes several
 * calls either expects the records of the earlier calls first or disposes of the list in between.
 * Pitches, direction and surface coefficients set by one call are used by later ones, so the order
 * of calls is part of what is tested. Quantities that come in threes are indexed 1 to 3.
 */
#include "WindFixtures.h"

#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace WindFixtures;
using namespace RazadoDozoCalculateDataClass;

// Checked against AS1170.2-1989 as the calculation applies it: the terrain
// multipliers, speeds and coefficients written out here from the
// standard's tables, Qz = 0.6 (V M)^2 / 1000.
namespace {

// std::tan takes radians, hence the conversion. The height test uses this for roof rises: 8 m at
// 10 degrees rises about 1.41 m.
double tanDeg(double degrees)
{
    return std::tan(degrees * M_PI / 180);
}

// Straight line through (x1, y1) and (x2, y2), used for expected values that fall between two
// table entries. Nothing is clamped, so x outside the interval extrapolates, and x1 must differ
// from x2 or the division has a zero divisor.
double between(double x, double x1, double x2, double y1, double y2)
{
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// An enclosed 1989 building, 10 m deep and 8 m wide with 3 m walls and a
// flat roof, region B, normal importance, category 2, detailed procedure.
TWindProcess building(bool detailed = true)
{
    // Returned by value, so a test can change its building without touching that of another test.
    TWindProcess process;
    // The first argument is false for the 1989 setup; the one 2002 case in the height test passes
    // true and then fills the 2002 record.
    process.DefaultSetup(false, true);
    TWindInputData& data = process.windInputData();
    // Replaces the 2.4 m wall of the default setup. With the flat roof the apex is then 3 m too,
    // which gives the expected values round height ratios such as r = 3 / 8 = 0.375.
    data.wall_height = 3;
    T1989InputRecord& r = data.InputRecord1989;
    // Chooses between the detailed procedure and the simple analysis. The wall, roof, internal and
    // local pressure routines give different records for the two, so tests of the simple analysis
    // pass false.
    r.DetailMthd = detailed;
    r.Zone = 2;
    r.Category = 2;
    r.Shielding = 1;
    return process;
}

// Holds copies of the three compared fields, so a list taken from the calculation stays usable
// after its records are disposed of.
struct Record {
    QString location;
    double coefficient, extent;
};

// Follows the next pointers until null and keeps the order of the list. A null head gives an empty
// vector, which is how a calculation without records appears here.
std::vector<Record> listOf(const TOutputRec* head)
{
    std::vector<Record> list;
    for (const TOutputRec* rec = head; rec; rec = rec->next)
        list.push_back({rec->location, rec->coefficient, rec->extent});
    return list;
}

// Compares position by position, so the order in which the calculation appends its records matters
// as well as their values. Texts must match exactly, numbers to within 1e-12.
void expectList(const TOutputRec* head, const std::vector<Record>& expected)
{
    const auto list = listOf(head);
    // A wrong count ends this helper before the loop could index past the shorter list. ASSERT
    // only leaves the function it stands in, so the calling test goes on.
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        EXPECT_EQ(list[i].location, expected[i].location);
        EXPECT_NEAR(list[i].coefficient, expected[i].coefficient, 1e-12);
        EXPECT_NEAR(list[i].extent, expected[i].extent, 1e-12);
    }
}

// every record's pressures are the current Qz times its coefficient
void expectPressures(const TRazadoDozoCalcData& calc)
{
    // Pressure j is compared with the Qz held at the moment of the call, so this has to run before
    // anything recalculates Qz for other input.
    for (const TOutputRec* rec = calc.GetStartOutputRec(); rec; rec = rec->next)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(rec->pressure[j], calc.GetQz(j) * rec->coefficient, 1e-12) << rec->location.toStdString();
}

} // namespace

// Covers the terrain multiplier by category and height, then the other factors on the speed. In
// the formula 0.6 is half of an air density of 1.2, and the division by 1000 turns Pa into kPa.
TEST(Wind1989, DetailedDynamicPressuresFromSpeedsAndMultipliers)
{
    // mz is the expected multiplier at the given height and mz3 the one at 3 m, which the
    // calculation keeps apart as Qz_at_3m whatever height is asked for.
    struct Case {
        double category, height, mz, mz3;
    };
    // In-between categories and heights are interpolated. Category 3.5 at 12.5 m: category 3 gives
    // (0.83 + 0.89) / 2 = 0.86, category 4 gives 0.75, and the mean is 0.805. At height 0 the 3 m
    // value of category 1, 0.99, still holds, while at 40 m the result runs on to 1.16.
    const Case cases[] = {
        {2, 10, 1.00, 0.85},
        {2.5, 10, 0.915, 0.80},
        {4, 30, 0.80, 0.75},
        {2, 40, 1.08 + (1.12 - 1.08) * 2, 0.85}, // past 30 m the 20 to 30 m rows go on
        {1, 0, 0.99, 0.99},
        {2, 4, (0.85 + 0.91) / 2, 0.85},
        {3.5, 12.5, ((0.83 + 0.89) / 2 + 0.75) / 2, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " at " << c.height);
        TWindProcess p = building();
        p.windInputData().InputRecord1989.Category = c.category;
        TRazadoDozoCalcData calc;
        calc.Calc_net_pressures(p, c.height);
        // The speeds of region B. Entry 0 is a filler so that the index agrees with GetVel and
        // GetQz, which are read from 1.
        const double speeds[4] = {0, 38, 49, 60};
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(calc.GetVel(j), speeds[j]);
            EXPECT_NEAR(calc.GetQz(j), std::pow(speeds[j] * c.mz, 2) * 0.6 / 1000, 1e-12);
            EXPECT_NEAR(calc.GetQz_at_3m(j), std::pow(speeds[j] * c.mz3, 2) * 0.6 / 1000, 1e-12);
        }
        // With the reduction not asked for the factor is exactly 1.0, so an exact comparison is
        // right here.
        EXPECT_EQ(calc.GetWindReductionFactor(), 1.0);
    }
    // region B at 10 m, category 2: the standard's 0.8664, 1.4406, 2.16 kPa
    TWindProcess p = building();
    // This one object serves the remaining calculations of the test, so each new call to
    // Calc_net_pressures has to replace the Qz of the call before.
    TRazadoDozoCalcData calc;
    calc.Calc_net_pressures(p, 10);
    EXPECT_NEAR(calc.GetQz(1), 0.8664, 1e-12);
    EXPECT_NEAR(calc.GetQz(2), 1.4406, 1e-12);
    EXPECT_NEAR(calc.GetQz(3), 2.16, 1e-12);
    // reduction, importance, topography and shielding multiply the speed
    T1989InputRecord& r = p.windInputData().InputRecord1989;
    r.ApplyWindReductionFactor = true;
    r.Import = 0;
    r.Topog_Mult = 1.1;
    r.Shielding = 0.9;
    r.Zone = 4;
    calc.Calc_net_pressures(p, 10);
    EXPECT_EQ(calc.GetWindReductionFactor(), 0.95);
    // Region 4 has 85 as its third speed, and importance 0 stands for 1.1. The speed becomes 85 x
    // 1.1 x 1.1 x 0.9 x 0.95 = 87.94, which gives about 4.64 kPa.
    EXPECT_NEAR(calc.GetQz(3), std::pow(85 * 1.1 * 1.1 * 0.9 * 0.95, 2) * 0.6 / 1000, 1e-12);
    // Indexed by the importance setting 0 to 4; settings 1 and 4 both leave the speed as it is.
    // With setting 3 the first speed of 50 becomes 40, and Qz is 0.96 kPa.
    const double importance[] = {1.1, 1.0, 0.9, 0.8, 1.0};
    // The three factors set above go back to neutral first, otherwise the loop would measure them
    // together with the importance.
    r.ApplyWindReductionFactor = false;
    r.Topog_Mult = 1;
    r.Shielding = 1;
    for (int i = 0; i <= 4; ++i) {
        r.Import = i;
        calc.Calc_net_pressures(p, 10);
        EXPECT_NEAR(calc.GetQz(1), std::pow(50 * importance[i], 2) * 0.6 / 1000, 1e-12) << i;
    }
}

TEST(Wind1989, DirectionalSpeedsTakeTheWorstOfTheSectorAndItsNeighbours)
{
    // Sector numbers run from 0 to 7 in a ring: one step below 0 is 7, one step above 7 is 0, and
    // numbers inside the range stay as they are.
    EXPECT_EQ(CheckSearchValue(-1), 7);
    EXPECT_EQ(CheckSearchValue(8), 0);
    EXPECT_EQ(CheckSearchValue(5), 5);
    // The four expected numbers fit the second argument plus twice the first minus twice the
    // third, wrapped round the eight sectors: (2, 5, 1) gives 5 + 4 - 2 = 7, and (0, 0, 1) gives
    // -2, which is 6.
    EXPECT_EQ(FindWindDirectionNumber(0, 0, 0), 0);
    EXPECT_EQ(FindWindDirectionNumber(0, 0, 1), 6);
    EXPECT_EQ(FindWindDirectionNumber(1, 6, 0), 0);
    EXPECT_EQ(FindWindDirectionNumber(2, 5, 1), 7);

    TWindProcess p = building();
    T1989InputRecord& r = p.windInputData().InputRecord1989;
    r.UseMultipleWindSpeed = true;
    r.UseUserDefinedWindSpeed = true;
    // A low background of 30 everywhere, so that a higher result can only come from one of the
    // speeds planted below. Rows count from 1, sectors from 0.
    for (int s = 1; s <= 3; ++s)
        for (int d = 0; d < 8; ++d)
            r.BasicWSArray[s][d] = 30;
    // The highest speed of each row is put in a different sector of the three that count (7, 1 and
    // 0), so leaving out any one of them would show.
    r.BasicWSArray[1][7] = 41;  // sector 0's neighbours are 7 and 1
    r.BasicWSArray[2][1] = 52;
    r.BasicWSArray[3][0] = 63;
    r.BasicWSArray[3][4] = 99;  // not a neighbour
    // Sector 4 holds the highest category, topography and shielding of the three arrays. It lies
    // outside the group of 7, 0 and 1, so its values must not appear in the results.
    r.CategoryArray = {2, 3, 1, 1, 4, 1, 1, 1};
    r.Topog_MultArray = {1, 1, 1, 1, 1.5, 1, 1, 1.2};
    r.ShieldingArray = {0.9, 0.8, 0.8, 0.8, 1.0, 0.8, 0.8, 0.85};
    TRazadoDozoCalcData calc;
    calc.Calc_net_pressures(p, 10);
    EXPECT_EQ(calc.GetVel(1), 41);
    EXPECT_EQ(calc.GetVel(2), 52);
    EXPECT_EQ(calc.GetVel(3), 63);
    // The three values are picked independently and come from different sectors: category 3 from
    // sector 1, topography 1.2 from sector 7 and shielding 0.9 from sector 0.
    EXPECT_EQ(calc.GetCurrCategory(), 3);
    EXPECT_EQ(calc.GetCurrTopogMult(), 1.2);
    EXPECT_EQ(calc.GetCurrShielding(), 0.9);
    const double m = 0.83 * 1.2 * 0.9; // category 3 at 10 m
    // The combined multiplier is 0.8964, so a speed of 63 counts as 56.47 and gives about 1.91
    // kPa.
    EXPECT_NEAR(calc.GetQz(3), std::pow(63 * m, 2) * 0.6 / 1000, 1e-12);
    // without speeds of its own the region's speeds stand, the multipliers
    // still come by sector
    r.UseUserDefinedWindSpeed = false;
    calc.Calc_net_pressures(p, 10);
    EXPECT_EQ(calc.GetVel(3), 60);
    EXPECT_NEAR(calc.GetQz(3), std::pow(60 * m, 2) * 0.6 / 1000, 1e-12);
    // one set of speeds for all directions
    r.UseMultipleWindSpeed = false;
    r.UseUserDefinedWindSpeed = true;
    r.BasicWSS = 33;
    r.BasicWSP = 44;
    r.BasicWSU = 55;
    calc.Calc_net_pressures(p, 10);
    EXPECT_EQ(calc.GetVel(2), 44);
    // With the sectors switched off the single category of building() applies again and the
    // arrays, though still filled, play no part.
    EXPECT_EQ(calc.GetCurrCategory(), 2);
    EXPECT_NEAR(calc.GetQz(2), std::pow(44.0, 2) * 0.6 / 1000, 1e-12);
}

TEST(Wind1989, SimpleAnalysisFactorsFromZoneHeightAndExposure)
{
    // divisors turn the one table pressure into the three Qz values. Only the first changes with
    // the zone in these cases: 1.67 for zone 1, 2.5 for zones 2 and 3, 2.86 for zone 4.
    struct Case {
        int zone, terrain, exposure;
        double apex;
        double factor; // height factor of the table
        double divisors[3];
        double zoneFactor;
    };
    // First case: at 5.5 m the height factor is halfway between 1.15 and 1.3, that is 1.225. Times
    // the zone factor 1.5 and topography 1.1 this is 2.02125, and the divisors 2.5, 1.5 and 1.0
    // give 0.8085, 1.3475 and 2.02125.
    const Case cases[] = {
        {2, 1, 0, 5.5, (1.15 + 1.3) / 2, {2.5, 1.5, 1.0}, 1.5},
        {1, 1, 0, 3, 1.15, {1.67, 1.5, 1.0}, 1.0},
        {4, 1, 0, 10, 1.3, {2.86, 1.5, 1.0}, 3.3},
        {3, 0, 1, 12.5, (0.65 + 0.75) / 2, {2.5, 1.5, 1.0}, 2.3},
        {1, 0, 0, 7, 0.9, {1.67, 1.5, 1.0}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " apex " << c.apex);
        TWindProcess p = building(false);
        p.windInputData().wall_height = c.apex; // a flat roof: the apex is the wall
        T1989InputRecord& r = p.windInputData().InputRecord1989;
        r.Zone = c.zone;
        r.Terrain = c.terrain;
        r.Exposure = c.exposure;
        r.Topog_Mult = 1.1;
        TRazadoDozoCalcData calc;
        calc.DetermineHeights(p);
        // The height factors of the table above were chosen for this apex, so a wrong height stops
        // the test here instead of showing up as wrong pressures.
        ASSERT_EQ(calc.GetApexHeight(), c.apex);
        // A blank leaves out the reduction for a large roof area; the letter R in the loop below
        // applies it.
        calc.Calc_simple_Bs(QLatin1Char(' '), p);
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(calc.GetQz(j), c.zoneFactor * c.factor * 1.1 / c.divisors[j - 1], 1e-12);
        // roofs: 10 m deep by the bay spacing; 1.0 at 10, 0.9 at 25, 0.8 at 100 m2
        const struct {
            double bay, factor;
        } roofs[] = {{0.5, 1.0}, {1.75, 0.95}, {2.5, 0.9}, {5, 0.9 - 0.1 / 3}, {20, 0.8}};
        for (const auto& roof : roofs) {
            r.Bay_spacing = roof.bay;
            calc.Calc_simple_Bs(QLatin1Char('R'), p);
            EXPECT_NEAR(calc.GetQz(1), c.zoneFactor * c.factor * 1.1 * roof.factor / c.divisors[0], 1e-12)
                << roof.bay;
        }
    }
}

// These cases start from the default setup with its 2.4 m walls, not from building(), so 2.4 is
// the height added to each rise.
TEST(Wind1989, HeightsOfEachRoofAndStructure)
{
    struct Case {
        const char* roof;
        double a, c, skil;
        double apex;
    };
    // A skillion, or a gable with one side at 0 degrees, rises over the full 8 m; equal pitches
    // meet over the middle at 4 m. For unequal pitches rise / tan a + rise / tan c = 8, which for
    // 20 and 30 degrees gives a rise of about 1.79 m.
    const Case cases[] = {
        {"Skillion/Mono", 0, 0, 10, 8 * tanDeg(10) + 2.4},
        {"Hip/Gable", 20, 20, 0, 4 * tanDeg(20) + 2.4},
        {"Hip/Gable", 0, 15, 0, 8 * tanDeg(15) + 2.4},
        {"Hip/Gable", 15, 0, 0, 8 * tanDeg(15) + 2.4},
        {"Hip/Gable", 20, 30, 0, tanDeg(20) * tanDeg(30) / (tanDeg(20) + tanDeg(30)) * 8 + 2.4},
    };
    for (const Case& c : cases) {
        TWindProcess p;
        p.DefaultSetup(false, true);
        T1989InputRecord& r = p.windInputData().InputRecord1989;
        r.Roof_type = QLatin1String(c.roof);
        r.PitchSideA = c.a;
        r.PitchSideC = c.c;
        r.PitchSkil = c.skil;
        TRazadoDozoCalcData calc;
        calc.DetermineHeights(p);
        EXPECT_NEAR(calc.GetApexHeight(), c.apex, 1e-12) << c.roof << " " << c.a << "/" << c.c;
        // The first letter is enough to tell the two roof types of the table apart. For a skillion
        // the calculation reports the eaves at the apex and a roof height of 0.
        const bool skillion = c.roof[0] == 'S';
        EXPECT_NEAR(calc.GetEavesHeight(), skillion ? c.apex : 2.4, 1e-12);
        EXPECT_NEAR(calc.GetRoofHeight(), skillion ? 0 : c.apex - 2.4, 1e-12);
        EXPECT_EQ(calc.GetElevHeight(), 0);
    }
    TWindProcess canopy;
    canopy.DefaultSetup(false, true);
    canopy.windInputData().InputRecord1989.NewBuildingType = _Canopy;
    canopy.windInputData().wall_height = 3.3;
    TRazadoDozoCalcData calc;
    calc.DetermineHeights(canopy);
    // For a canopy the wall height by itself is the apex; no roof rise is added.
    EXPECT_EQ(calc.GetApexHeight(), 3.3);
    // the 2002 edition: eaves and apex over the highest raised corner
    TWindProcess raised;
    raised.DefaultSetup(true, true);
    raised.GetInputRecord2002()->ElevatedBuilding = true;
    raised.GetInputRecord2002()->ElevatedBuildingHeightCD = 1.2;
    calc.DetermineHeights(raised);
    // 2.4 m of wall on 1.2 m of raising. Half the 8 m width at 22.5 degrees adds about 1.66 m, so
    // the apex is near 5.26 m.
    EXPECT_DOUBLE_EQ(calc.GetEavesHeight(), 3.6);
    EXPECT_NEAR(calc.GetApexHeight(), 3.6 + 4 * tanDeg(22.5), 1e-12);
    EXPECT_DOUBLE_EQ(calc.GetElevHeight(), 1.2);
}

TEST(Wind1989, WallsOfTheDetailedProcedure)
{
    TWindProcess p = building();
    TRazadoDozoCalcData calc;
    // Two calls, the second for a high-set building, leave two records with 0.7 and 0.8. The
    // result record keeps only the latest value, while the full list is compared further down.
    calc.Calc_WW_Wall_press_(p, 3);
    p.windInputData().InputRecord1989.HiSet = true;
    calc.Calc_WW_Wall_press_(p, 3);
    EXPECT_EQ(calc.resultRecord1989().WWpress, 0.8);
    p.windInputData().InputRecord1989.HiSet = false;
    // leeward wall, wind perpendicular: by the windward pitch from 10 degrees
    const struct {
        double pitch, expected;
    } pitched[] = {{10, -0.3}, {12, -0.3}, {17.5, -0.35}, {20, -0.4}, {22.5, -0.45}, {30, -0.5}};
    for (const auto& c : pitched) {
        // The flag is false for the windward slope and true for the leeward one. The leeward wall
        // depends on the windward pitch, so only that one is set here.
        calc.PutPitch(false, p, c.pitch);
        calc.Calc_LW_wall_press(p);
        EXPECT_NEAR(calc.resultRecord1989().LWpress, c.expected, 1e-12) << c.pitch;
    }
    // below 10 degrees, or along the ridge: by the plan ratio b
    calc.PutPitch(false, p, 5);
    calc.Calc_LW_wall_press(p); // b = 8 / 10, taken as 1
    EXPECT_NEAR(calc.resultRecord1989().LWpress, -0.5, 1e-12);
    // Turns the wind along the ridge, which swaps the plan sizes in b. The values run straight
    // between -0.5 at 1, -0.3 at 2 and -0.2 at 4, so 1.25 gives -0.45 and 3 gives -0.25.
    p.PutDirection(false, 1);
    calc.Calc_LW_wall_press(p); // b = 10 / 8
    EXPECT_NEAR(calc.resultRecord1989().LWpress, -0.45, 1e-12);
    p.windInputData().depth = 24;
    calc.Calc_LW_wall_press(p); // b = 3
    EXPECT_NEAR(calc.resultRecord1989().LWpress, -0.25, 1e-12);
    p.windInputData().depth = 40;
    calc.Calc_LW_wall_press(p); // b = 5, taken as 4
    EXPECT_NEAR(calc.resultRecord1989().LWpress, -0.2, 1e-12);
    // Depth and direction go back to those of building() before the side walls are calculated.
    p.windInputData().depth = 10;
    p.PutDirection(true, 0);
    // side walls: zones of the wall height until one reaches the length
    calc.Calc_side_wall_press(p, 8);
    // Nothing was disposed of so far, so the list holds 2 windward, 10 leeward and 3 side wall
    // records in the order of the calls. An extent of -3 stands for the whole surface; for the
    // side walls it is the distance at which a zone starts.
    expectList(calc.GetStartOutputRec(),
               {{"Windward Wall", 0.7, -3},  {"Windward Wall", 0.8, -3},   {"Leeward Wall", -0.3, -3},
                {"Leeward Wall", -0.3, -3},  {"Leeward Wall", -0.35, -3},  {"Leeward Wall", -0.4, -3},
                {"Leeward Wall", -0.45, -3}, {"Leeward Wall", -0.5, -3},   {"Leeward Wall", -0.5, -3},
                {"Leeward Wall", -0.45, -3}, {"Leeward Wall", -0.25, -3},  {"Leeward Wall", -0.2, -3},
                {"Side Wall", -0.65, 0},     {"Side Wall", -0.5, 3},       {"Side Wall", -0.3, 6}});
    expectPressures(calc);
    // Frees the records and leaves the head null, so the next call starts a new list instead of
    // adding to 15 old records.
    calc.DisposeOutPutRecData();
    EXPECT_EQ(calc.GetStartOutputRec(), nullptr);
    // On a 30 m wall the fourth zone starts at 9 m, three wall heights, and takes the rest of the
    // length; no fifth zone follows.
    calc.Calc_side_wall_press(p, 30);
    expectList(calc.GetStartOutputRec(), {{"Side Wall", -0.65, 0},
                                          {"Side Wall", -0.5, 3},
                                          {"Side Wall", -0.3, 6},
                                          {"Side Wall", -0.2, 9}});
}

// The simple analysis has one value for each wall. The 8 m side wall, cut into three zones by the
// detailed procedure, is a single record with extent -3 here.
TEST(Wind1989, WallsOfTheSimpleAnalysis)
{
    TWindProcess p = building(false);
    TRazadoDozoCalcData calc;
    calc.DetermineHeights(p);
    calc.Calc_WW_Wall_press_(p, 3);
    calc.Calc_LW_wall_press(p);
    calc.Calc_side_wall_press(p, 8);
    // Set only after the first three calls, so the list ends with the high-set value 0.85 next to
    // the 0.75 of the same wall at ground level.
    p.windInputData().InputRecord1989.HiSet = true;
    calc.Calc_WW_Wall_press_(p, 3);
    expectList(calc.GetStartOutputRec(), {{"Windward Wall", 0.75, -3},
                                          {"Leeward Wall", -0.55, -3},
                                          {"Side Wall", -0.7, -3},
                                          {"Windward Wall", 0.85, -3}});
    expectPressures(calc);
    EXPECT_EQ(calc.resultRecord1989().SWdist[1], -3);
}

TEST(Wind1989, RoofAlongTheRidgeTakesZonesOfHalfTheApexHeight)
{
    TWindProcess p = building();
    p.windInputData().wall_height = 4;
    p.PutDirection(false, 1);
    TRazadoDozoCalcData calc;
    calc.DetermineHeights(p);
    // With an apex of 4 m the zones start at 0, 2, 4 and 8 m, which is 0, half, one and two apex
    // heights. The next would start at 12 m, beyond this 10 m roof.
    calc.Calc_roof_press(p, 10); // r = 0.4
    expectList(calc.GetStartOutputRec(), {{"Windward Roof @0^0", -0.9, 0},
                                          {"Windward Roof @0^0", -0.9, 2},
                                          {"Windward Roof @0^0", -0.5, 4},
                                          {"Windward Roof @0^0", -0.3, 8}});
    calc.DisposeOutPutRecData();
    calc.Calc_roof_press(p, 12);
    // At exactly 12 m the fifth zone is still written, although it starts where the roof ends: the
    // limit includes the length itself.
    EXPECT_EQ(listOf(calc.GetStartOutputRec()).size(), 5u);
    EXPECT_EQ(listOf(calc.GetStartOutputRec()).back().extent, 12);
    calc.DisposeOutPutRecData();
    calc.Calc_roof_press(p, 5.33); // r = 0.75, between the two columns
    const auto list = listOf(calc.GetStartOutputRec());
    ASSERT_GE(list.size(), 1u);
    // 4 / 5.33 is just over 0.75, so the first zone lies about halfway between -0.9 at ratio 0.5
    // and -1.3 at ratio 1.0, near -1.10.
    EXPECT_NEAR(list[0].coefficient, between(4 / 5.33, 0.5, 1.0, -0.9, -1.3), 1e-12);
    expectPressures(calc);
}

// A pitched slope has two coefficients, kept as two separate records: first the stronger suction
// or smaller value, then the higher one.
TEST(Wind1989, PitchedRoofOfTheDetailedProcedure)
{
    struct Case {
        double pitch, length;
        double first, second;
    };
    // wall height 3: r = 3 / length
    const Case cases[] = {
        // r 0.375, between the 0.25 and 0.5 rows and the 20 and 25 degree columns
        {22.5, 8, (-0.35 + -0.25) / 2, (0.1 + 0.25) / 2},
        // r 0.15 (group of 0.25), 12.5 degrees between 10 and 15
        {12.5, 20, -0.6, -0.15},
        // r 0.15, 50 degrees from the 45 degree value to 0.6 at 60
        {50, 20, 0.6 / 3, 0.5 + 0.1 / 3},
        // above 60 degrees, 0.01 times the pitch
        {70, 20, 0.7, 0.7},
        // r 1 (length 3), 10 degrees
        {10, 3, -1.3, -0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " degrees, " << c.length << " m");
        TWindProcess p = building();
        p.windInputData().InputRecord1989.Roof_type = QStringLiteral("Hip/Gable");
        TRazadoDozoCalcData calc;
        calc.PutPitch(false, p, c.pitch);
        // A leeward pitch of 0 adds no leeward record, which is why exactly two are expected
        // below.
        calc.PutPitch(true, p, 0);
        calc.Calc_roof_press(p, c.length);
        const auto list = listOf(calc.GetStartOutputRec());
        ASSERT_EQ(list.size(), 2u);
        // The pitch is part of the text, with one decimal: "Windward Roof @12.5^0". The leeward
        // text has no "^0" at its end.
        EXPECT_EQ(list[0].location, QStringLiteral("Windward Roof @%1^0").arg(c.pitch, 0, 'f', 1));
        EXPECT_NEAR(list[0].coefficient, c.first, 1e-12);
        EXPECT_NEAR(list[1].coefficient, c.second, 1e-12);
        EXPECT_EQ(list[0].extent, -3);
        expectPressures(calc);
    }
    // the leeward slope
    const struct {
        // For 12.5 degrees and r 0.15 the value is halfway from -0.3 at 10 degrees to -0.5 at 15.
        // At 8 m, r is 0.375 and the 10 degree value is -0.4 instead, so the result is -0.45. From
        // 20 degrees on it is -0.6.
        double pitch, length, expected;
    } leeward[] = {{12.5, 20, -0.4}, {12.5, 8, -0.45}, {20, 20, -0.6}, {25, 8, -0.6}, {15, 3, -0.6}};
    for (const auto& c : leeward) {
        SCOPED_TRACE(testing::Message() << "leeward " << c.pitch << ", " << c.length << " m");
        TWindProcess p = building();
        p.windInputData().InputRecord1989.Roof_type = QStringLiteral("Hip/Gable");
        TRazadoDozoCalcData calc;
        // The windward slope always writes its two records first, so the leeward one is found at
        // index 2.
        calc.PutPitch(false, p, 20);
        calc.PutPitch(true, p, c.pitch);
        calc.Calc_roof_press(p, c.length);
        const auto list = listOf(calc.GetStartOutputRec());
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[2].location, QStringLiteral("Leeward Roof @%1").arg(c.pitch, 0, 'f', 1));
        EXPECT_NEAR(list[2].coefficient, c.expected, 1e-12);
    }
    // below 10 degrees a pitched roof has no leeward record, a skillion has
    TWindProcess p = building();
    p.windInputData().InputRecord1989.Roof_type = QStringLiteral("Hip/Gable");
    TRazadoDozoCalcData calc;
    calc.PutPitch(false, p, 20);
    calc.PutPitch(true, p, 8);
    calc.Calc_roof_press(p, 8);
    EXPECT_EQ(listOf(calc.GetStartOutputRec()).size(), 2u);
    p.windInputData().InputRecord1989.Roof_type = QStringLiteral("Skillion/Mono");
    calc.Calc_roof_press(p, 8);
    // The two records of the call before are still in the list; the skillion adds three, its
    // leeward one included even at 8 degrees.
    EXPECT_EQ(listOf(calc.GetStartOutputRec()).size(), 5u);
}

TEST(Wind1989, RoofOfTheSimpleAnalysis)
{
    struct Case {
        double pitch, length;
        double first, second;
    };
    // wall 3 and flat heights: the apex is 3 m, r = 3 / length
    const Case cases[] = {
        {17.5, 8, -0.6, 0.125},
        {10, 8, -0.95, 0},
        {5, 8, -0.95, 0},                  // taken as 10
        {27.5, 8, -0.30, 0.35},            // between 25 and 30 degrees
        {30, 8, -0.25, 0.35},
        {17.5, 4, (-0.6 + -0.925) / 2, (0.125 + 0) / 2}, // r 0.75: between the two rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " degrees, " << c.length << " m");
        TWindProcess p = building(false);
        TRazadoDozoCalcData calc;
        calc.PutPitch(false, p, c.pitch);
        calc.Calc_roof_press(p, c.length);
        const auto list = listOf(calc.GetStartOutputRec());
        ASSERT_EQ(list.size(), 2u);
        EXPECT_NEAR(list[0].coefficient, c.first, 1e-12);
        EXPECT_NEAR(list[1].coefficient, c.second, 1e-12);
        expectPressures(calc);
    }
    TWindProcess p = building(false);
    p.windInputData().InputRecord1989.Roof_type = QStringLiteral("Hip/Gable");
    TRazadoDozoCalcData calc;
    // A windward slope that is too steep also stops the leeward record, although 17.5 degrees
    // would be allowed there. The head stays null, so no disposal is needed before the next call.
    calc.PutPitch(false, p, 35); // steeper than the simple analysis takes: nothing
    calc.PutPitch(true, p, 17.5);
    calc.Calc_roof_press(p, 6);
    EXPECT_EQ(calc.GetStartOutputRec(), nullptr);
    calc.PutPitch(false, p, 20);
    calc.Calc_roof_press(p, 6); // r 0.5: at 17.5 degrees between -0.55 and -0.65
    const auto list = listOf(calc.GetStartOutputRec());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NEAR(list[2].coefficient, -0.6, 1e-12);
    expectPressures(calc);
}

TEST(Wind1989, InternalPressureByConditionAndOpening)
{
    // records lists the expected coefficients in order. An empty list means the condition writes
    // nothing, as condition 0 does.
    struct Case {
        bool detailed;
        int condition;
        const char* side;
        double ratio;
        std::vector<double> records;
    };
    // left by the surface routines: WW 0.7, LW -0.45, SW -0.65, roof -0.3 / -0.6
    const Case cases[] = {
        {true, 1, "", 0, {0.6, -0.3}},
        {true, 2, "", 0, {0.2, -0.3}},
        {true, 3, "", 0, {-0.3}},
        {true, 5, "", 0, {-0.2}},
        {true, 4, "Leeward", 0, {-0.45}},
        {true, 4, "Roof", 0, {-0.3, -0.6}},
        {true, 4, "Side", 0, {-0.65}},
        {true, 4, "Windward", 0.5, {-0.3}},
        {true, 4, "Windward", 1, {0.1, -0.1}},
        {true, 4, "Windward", 1.5, {0.3}},
        {true, 4, "Windward", 2, {0.5}},
        {true, 4, "Windward", 3, {0.6}},
        {true, 4, "Windward", 6, {0.7}},
        {true, 0, "", 0, {}},
        {false, 1, "", 0, {-0.35, 0.25}},
        {false, 2, "", 0, {-0.7, 0.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.condition << " " << c.side << " " << c.ratio);
        TWindProcess p = building(c.detailed);
        T1989InputRecord& r = p.windInputData().InputRecord1989;
        // The detailed procedure and the simple analysis read separate condition fields. Setting
        // both lets one table drive either of them.
        r.Int_ConditionComplex = c.condition;
        r.Int_ConditionSimple = c.condition;
        r.area_rat = c.ratio;
        TRazadoDozoCalcData calc;
        // These values are written in by hand in place of running the wall and roof routines. In
        // normal use those have to run before Calc_Int_press, which takes its coefficients from
        // this record.
        T1989ResultRecord& left = calc.mutableResultRecord1989();
        left.WWpress = 0.7;
        left.LWpress = -0.45;
        left.SWpress[1] = -0.65;
        left.WWRpress[1] = -0.3;
        left.LWRpress[1] = -0.6;
        calc.PutOpen_side(QLatin1String(c.side));
        calc.Calc_Int_press(p);
        std::vector<double> coefficients;
        for (const Record& rec : listOf(calc.GetStartOutputRec())) {
            EXPECT_EQ(rec.location, QStringLiteral("Internal Pressure"));
            EXPECT_EQ(rec.extent, -3);
            coefficients.push_back(rec.coefficient);
        }
        // An exact comparison, without the 1e-12 allowance used for the other lists, so even a
        // rounding difference in a coefficient fails here.
        EXPECT_EQ(coefficients, c.records);
        expectPressures(calc);
    }
    // a high-set building's simple condition 2
    TWindProcess p = building(false);
    p.windInputData().InputRecord1989.Int_ConditionSimple = 2;
    p.windInputData().InputRecord1989.HiSet = true;
    TRazadoDozoCalcData calc;
    calc.Calc_Int_press(p);
    // 0.85 takes the place of the 0.75 expected above for condition 2 on a building that is not
    // high-set.
    EXPECT_EQ(calc.resultRecord1989().Cpi[2], 0.85);
}

TEST(Wind1989, LocalPressuresOfTheSimpleAnalysis)
{
    struct Case {
        double bay, purlin, length;
        double roof, wall;
    };
    // 8 x 10 m: A = 80 m2, extent 0.2 sqrt 80; apex 3 m
    const Case cases[] = {
        {0.9, 0.6, 8, -1.9, -1.4},                          // 0.54 m2 < 0.8: class 1, d 0.375 as 0.5
        {2, 1, 8, -1.45, -1.05},                            // 2 m2 <= 3.2: class 2
        {4, 1, 8, -0.95, -0.7},                             // class 3
        {0.9, 0.6, 4, between(0.75, 0.5, 1, -1.9, -2.1), -1.4}, // d 0.75
        {4, 1, 2, -1.4, -0.7},                              // d 1.5 as 1
    };
    for (const Case& c : cases) {
        TWindProcess p = building(false);
        T1989InputRecord& r = p.windInputData().InputRecord1989;
        r.Bay_spacing = c.bay;
        r.Purlin_spacing = c.purlin;
        TRazadoDozoCalcData calc;
        calc.DetermineHeights(p);
        calc.Calc_simple_Bs(QLatin1Char(' '), p);
        // The two calls together leave three records, and the expected order below depends on P
        // coming before G. The extent e is about 1.79 m.
        calc.Calc_Local_press(QLatin1Char('P'), p, c.length);
        calc.Calc_Local_press(QLatin1Char('G'), p, c.length);
        const double e = 0.2 * std::sqrt(80.0);
        expectList(calc.GetStartOutputRec(), {{"Local Roof Pressure", c.roof, e},
                                              {"Local Wall Pressure", c.wall, e},
                                              {"Local Wall Pressure", 0.9, e}});
        EXPECT_NEAR(calc.resultRecord1989().LPRdist, e, 1e-12);
        expectPressures(calc);
    }
    TWindProcess p = building(true);
    TRazadoDozoCalcData calc;
    calc.Calc_Local_press(QLatin1Char('P'), p, 8);
    // The detailed procedure gets no local pressures from this routine, so the list stays empty.
    EXPECT_EQ(calc.GetStartOutputRec(), nullptr);
}

TEST(Wind1989, ExtentTexts)
{
    QString text;
    // -3 and a value that is not a number both come out as "All", whichever way the flag stands.
    // Other extents get two decimals and a sign, > for true and < for false, filled up to six
    // characters.
    DS(true, -3, text);
    EXPECT_EQ(text, QStringLiteral("All"));
    DS(false, std::nan(""), text);
    EXPECT_EQ(text, QStringLiteral("All"));
    DS(true, 2, text);
    EXPECT_EQ(text, QStringLiteral("2.00> "));
    DS(true, 12.345, text);
    EXPECT_EQ(text, QStringLiteral("12.35>"));
    DS(false, 2, text);
    EXPECT_EQ(text, QStringLiteral("2.00 <"));
    // The first two bounds are equal here, so interp must not divide by their difference and works
    // along the second variable alone.
    EXPECT_DOUBLE_EQ(interp(1, 1, 1, 1.5, 1, 2, 10, 20, 0, 0), 15);
    // The last four numbers are the corner values, with the second variable changing fastest. The
    // middle of both ranges gives the mean of 10, 20, 30 and 40.
    EXPECT_DOUBLE_EQ(interp(3, 2, 4, 1.5, 1, 2, 10, 20, 30, 40), 25);
    EXPECT_DOUBLE_EQ(interp(6, 2, 4, 1, 1, 2, 10, 20, 30, 40), 50); // extrapolated
}
