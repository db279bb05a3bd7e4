/*
 * Runs the whole 2002 calculation on variations of one default house and compares speeds, factors,
 * coefficients and pressures with figures worked out here independently. A test changes the input
 * record of the house, calls Calculate_AS1170_2_2002 once and reads a T2002ResultRecord for each
 * of the walls 1 to 4, one wind direction per wall. Such a record holds the intermediate values
 * and the head of a linked list of TNewOutputRec, and the tests check both so that the two cannot
 * drift apart. The two roof tables are also called directly, without a house, and there the test
 * itself owns and frees the records.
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

// Checked against AS/NZS 1170.2:2002 as the calculation applies it: the
// regional speeds from their closed forms, Mz,cat and the pressure
// coefficients from the standard's tables written out here on their own,
// and the pressures as 0.5 rho V^2 C (working stress at V / sqrt 1.5).
namespace {

// Takes degrees because the roof pitches are entered that way. The default 22.5 degrees over half
// the 8 m width rises 4 x 0.4142 = 1.657 m.
double tanDeg(double degrees)
{
    return std::tan(degrees * M_PI / 180);
}

// Linear interpolation without limits: a value of x beyond x1 or x2 extends the line. Callers here
// pass distinct x1 and x2.
double between(double x, double x1, double x2, double y1, double y2)
{
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// years is the return interval and k is negative, so the speed grows with the interval and
// approaches a. For 67, 41, -0.1 and 500 years the result is about 44.98.
double regional(double a, double b, double k, double years)
{
    // The floor matters for short intervals: at 1 year the power is 1 and the formula falls to a -
    // b, 26 for region A.
    return std::max(30.0, a - b * std::pow(years, k));
}

// the default mark: 10 m deep, 8 m wide, 2.4 m walls, hip of 22.5 degrees
TWindProcess defaultHouse()
{
    TWindProcess process;
    process.DefaultSetup(true, true);
    return process;
}

// from and to are distances for wall and roof zones, and -1 marks an open value. For the local
// pressure records from holds an area and to a length, so the same two columns mean something else
// there.
struct Expected {
    TBuildingLocation location;
    const char* label;
    double c1, c2, from, to;
};

// Collects pointers, not copies, from the list of one wall. They are only good while calc lives
// and keeps that list, so take them again after a new calculation.
std::vector<const TNewOutputRec*> records(const TRazadoDozoCalcData& calc, int wall)
{
    std::vector<const TNewOutputRec*> list;
    for (const TNewOutputRec* rec = calc.resultRecord2002(wall).StartOutputRec; rec; rec = rec->next)
        list.push_back(rec);
    return list;
}

// Checks the complete list of a wall in order, so an additional, missing or moved record fails as
// well as a wrong value.
void expectRecords(const TRazadoDozoCalcData& calc, int wall, const std::vector<Expected>& expected)
{
    const auto list = records(calc, wall);
    // Leaves this helper before list and expected are indexed together with different lengths; the
    // test that called it continues.
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        const TNewOutputRec& rec = *list[i];
        const Expected& e = expected[i];
        EXPECT_EQ(rec.location, e.location);
        EXPECT_EQ(rec.AreaLabel, QLatin1String(e.label));
        EXPECT_NEAR(rec.coefficient[1], e.c1, 1e-12);
        EXPECT_NEAR(rec.coefficient[2], e.c2, 1e-12);
        EXPECT_NEAR(rec.extentfrom, e.from, 1e-12);
        EXPECT_NEAR(rec.extentto, e.to, 1e-12);
    }
}

} // namespace

TEST(Wind2002, RegionalSpeedsFollowTheirClosedFormsWithTheFloorOf30)
{
    struct Case {
        RegionType region;
        double a, b, k;
    };
    // A1 and A7 share one formula here, though other factors may differ between them. RegionClass
    // turns the region into the number that RegionalWindSpeed expects.
    const Case cases[] = {{A1, 67, 41, -0.1}, {A7, 67, 41, -0.1}, {B, 106, 92, -0.1},
                          {C, 122, 104, -0.1}, {D, 156, 142, -0.1}, {WW, 104, 70, -0.045}};
    for (const Case& c : cases)
        for (double years : {1.0, 5.0, 20.0, 25.0, 100.0, 500.0, 1000.0, 2000.0}) {
            SCOPED_TRACE(testing::Message() << RegionTypeStr[c.region] << " R " << years);
            EXPECT_NEAR(RegionalWindSpeed(RegionClass(c.region), years), regional(c.a, c.b, c.k, years), 1e-12);
        }
    EXPECT_EQ(RegionalWindSpeed(0, 1), 30.0);  // 67 - 41 = 26
    EXPECT_EQ(RegionalWindSpeed(1, 1), 30.0);  // 106 - 92 = 14
    // Zero to a negative power is infinite and a negative number has no real power of -0.1, so
    // these two intervals cannot go through the formula. The floor speed is expected for them.
    EXPECT_EQ(RegionalWindSpeed(0, 0), 30.0);  // no interval at all
    EXPECT_EQ(RegionalWindSpeed(0, -5), 30.0); // nor a negative one
    // Takes the region itself, unlike RegionalWindSpeed, which takes the number of its class.
    EXPECT_EQ(RegionAddFact(C), 1.05);
    EXPECT_EQ(RegionAddFact(D), 1.1);
    EXPECT_EQ(RegionAddFact(B), 1.0);
}

TEST(Wind2002, HipHouseWindOnWallAGivesEveryZoneOfTheStandard)
{
    TWindProcess house = defaultHouse();
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    const T2002ResultRecord& R = calc.resultRecord2002(1);

    // heights: roof rise 8/2 tan 22.5, truncated to whole centimetres
    const double rise = 4 * tanDeg(22.5);
    // 2.4 + 1.657 = 4.057 is cut to 4.05, not rounded. The height used for pressures adds only
    // half the rise: 3.228 becomes 3.22, and the later expectations depend on that cut value.
    EXPECT_DOUBLE_EQ(R.TotalHeight, std::trunc((2.4 + rise) * 100) / 100);
    EXPECT_DOUBLE_EQ(R.Height_z, 3.22);
    const double h = 3.22;
    // Mz,cat: category 2 at 3.22 m lies between the 3 and 5 m rows, both 0.91
    EXPECT_DOUBLE_EQ(R.Mzcat_[1], 0.91);
    EXPECT_DOUBLE_EQ(R.Md[1], 1.0);
    // The default house uses 500 years for strength and 20 for serviceability in region A.
    const double vr = regional(67, 41, -0.1, 500);
    EXPECT_NEAR(R.Vrstrength, vr, 1e-12);
    EXPECT_NEAR(R.VrServiceability, regional(67, 41, -0.1, 20), 1e-12);
    EXPECT_NEAR(R.Vsit_strength, vr * 0.91, 1e-12);
    // A fifth of the shorter plan side, 0.2 x 8 m. The local zones below are this long, or half of
    // it: 1.6 and 0.8 m.
    EXPECT_DOUBLE_EQ(R.LocalPressLength_a, 1.6);
    // Wind on wall A crosses the 8 m side, so d is 8 and b is 10. For wall B the two change
    // places.
    EXPECT_DOUBLE_EQ(R.d_b_ratio, 0.8);
    EXPECT_DOUBLE_EQ(R.h_d_ratio, h / 8);
    EXPECT_TRUE(R.CheckUpRoof && R.CheckDownRoof && R.CheckCrossRoof);

    // Table 5.3(B) at 22.5 degrees, h/d = 0.4025: between the 0.25 and 0.5
    // columns and the 20 and 25 degree rows
    const double hd = h / 8;
    // Reads one row of the table at the h/d of this house: 0.4025 is 61 percent of the way from
    // 0.25 to 0.5, so -0.3 and -0.4 give -0.361.
    auto col = [hd](double at025, double at05) { return between(hd, 0.25, 0.5, at025, at05); };
    // Halfway between the two rows, -0.361 and -0.261, so u1 is -0.311. In the same way u2 comes
    // from 0.078 and 0.239 and is about 0.159.
    const double u1 = between(22.5, 20, 25, col(-0.3, -0.4), col(-0.2, -0.3));
    const double u2 = between(22.5, 20, 25, col(0.2, 0.0), col(0.3, 0.2));
    // A square with sides of half the 1.6 m length, 0.64 m2. The side wall and roof local records
    // below carry it in their from column.
    const double area = 0.25 * 1.6 * 1.6;
    // The local records are the coefficient of their surface times a factor: 1.25 on the windward
    // wall (0.7 to 0.875), 1.5 and 2 on side walls and roof (-0.65 to -0.975 and -1.3). The last
    // side wall zone stops at the 8 m end of the wall, not at 3h = 9.66.
    expectRecords(calc, 1,
                  {
                      {WindWall, "", 0.7, 0, 0, -1},
                      {LocalWallPressure, "WA1", 0.875, 0, 0, -1},
                      // leeward wall: 22.5 degrees between -0.4 at 20 and -0.5 at 25
                      {LeeWall, "", -0.45, 0, 0, -1},
                      {SideWall, "", -0.65, 0, 0, h},
                      {SideWall, "", -0.5, 0, h, 2 * h},
                      {SideWall, "", -0.3, 0, 2 * h, 8},
                      {LocalWallPressure, "SA1", -0.975, 0, area, 1.6},
                      {LocalWallPressure, "SA2", -1.3, 0, area, 0.8},
                      {UpRoof, "", u1, u2, -1, -1},
                      {LocalWallPressure, "RA1", 1.5 * u1, 0, area, 1.6},
                      {LocalWallPressure, "RA2", 2.0 * u1, 0, area, 0.8},
                      // Table 5.3(C): above 20 degrees with b/d 1.25 <= 3 it is -0.6
                      {DownRoof, "", -0.6, 0, -1, -1},
                      {LocalWallPressure, "RA3", -0.9, 0, area, 1.6},
                      {LocalWallPressure, "RA4", -1.2, 0, area, 0.8},
                      {CrossRoof, "", -0.6, 0, -1, -1},
                      // wall A alone permeable and windward
                      {Internal, "", 0.6, 0, 0, -1},
                      {Internal, "", 0, 0, 0, -1},
                  });

    // pressures: 0.5 x 1.2 x V^2 x C, kPa
    const double vs = R.Vsit_serviceability;
    // Working stress divides the speed by the square root of 1.5, so its pressure is the strength
    // pressure divided by 1.5. For the windward wall 0.7 gives about 0.70 kPa for strength and
    // 0.47 for working stress.
    for (const TNewOutputRec* rec : records(calc, 1))
        for (int k = 1; k <= 2; ++k) {
            const double c = rec->coefficient[k];
            EXPECT_NEAR(rec->pressure[LSStrength][k], 0.6 * vr * 0.91 * vr * 0.91 * c / 1000, 1e-12);
            EXPECT_NEAR(rec->pressure[WS][k], 0.6 * vr * 0.91 * vr * 0.91 / 1.5 * c / 1000, 1e-12);
            EXPECT_NEAR(rec->pressure[LSServiceability][k], 0.6 * vs * vs * c / 1000, 1e-12);
        }
}

TEST(Wind2002, HipEndTakesTheCrosswindRoofAlongTheDepth)
{
    TWindProcess house = defaultHouse();
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    // Wall 2, so the wind runs along the 10 m side and the ratios use d = 10 and b = 8.
    const T2002ResultRecord& R = calc.resultRecord2002(2);
    const double h = 3.22;
    EXPECT_DOUBLE_EQ(R.d_b_ratio, 10.0 / 8);
    EXPECT_DOUBLE_EQ(R.h_d_ratio, h / 10);
    // side walls now run 10 m along the wind
    std::vector<double> zoneEnds;
    for (const TNewOutputRec* rec : records(calc, 2))
        if (rec->location == SideWall)
            zoneEnds.push_back(rec->extentto);
    // The zones end at 3.22, 6.44 and 9.66 m, and a fourth covers the last 0.34 m up to 10.
    EXPECT_EQ(zoneEnds, (std::vector<double>{h, 2 * h, 3 * h, 10}));
    // Table 5.3(A), h/d <= 0.5: coefficient 1 is the positive value 2
    std::vector<Expected> cross;
    // The crosswind records stand between those of other surfaces, so they are picked out by
    // location before their count and order are checked.
    for (const TNewOutputRec* rec : records(calc, 2))
        if (rec->location == CrossRoof)
            cross.push_back({CrossRoof, "", rec->coefficient[1], rec->coefficient[2], rec->extentfrom, rec->extentto});
    ASSERT_EQ(cross.size(), 5u);
    // Columns are from, to, coefficient 1 and coefficient 2. The first two zones are each half of
    // h and have equal values here, yet they must remain separate records.
    const double zones[5][4] = {{0, h / 2, -0.4, -0.9}, {h / 2, h, -0.4, -0.9}, {h, 2 * h, 0, -0.5},
                                {2 * h, 3 * h, 0.1, -0.3}, {3 * h, 10, 0.2, -0.2}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(cross[i].from, zones[i][0], 1e-12);
        EXPECT_NEAR(cross[i].to, zones[i][1], 1e-12);
        EXPECT_NEAR(cross[i].c1, zones[i][2], 1e-12);
        EXPECT_NEAR(cross[i].c2, zones[i][3], 1e-12);
    }
}

TEST(Wind2002, RoofPartsOfGableSkillionAndDutchGableBuildings)
{
    // b and d are the roof types at walls B and D. The flags are read with the wall number 1 to 4,
    // so entry 0 of each array is a filler.
    struct Case {
        const char* name;
        TBuildingType b, d;
        int skillionWall;
        bool up[5], down[5], cross[5];
    };
    // A hip end gives wind on that wall an upwind and a downwind slope; a gable end leaves only
    // crosswind slopes. With a gable at B alone, wind on B gets just those, while wind on D gets
    // all three parts. A skillion has one upwind wall, and starting it from wall 3 instead of 1
    // swaps up and down.
    const Case cases[] = {
        {"hip", Hip, Hip, 1, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}},
        {"gable", Gable, Gable, 1, {0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 1}},
        {"gable at B only", Gable, Hip, 1, {0, 1, 0, 1, 1}, {0, 1, 0, 1, 1}, {0, 0, 1, 0, 1}},
        {"dutch gable", D_Gable, D_Gable, 1, {0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 0, 1}},
        {"skillion from A", Skillon, Skillon, 1, {0, 1, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 1}},
        {"skillion from C", Skillon, Skillon, 3, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWindProcess house = defaultHouse();
        T2002InputRecord& r = *house.GetInputRecord2002();
        r.RoofTypeB = c.b;
        r.RoofTypeD = c.d;
        r.PitchSkilfromWall = c.skillionWall;
        TRazadoDozoCalcData calc;
        calc.Calculate_AS1170_2_2002(house);
        for (int wall = 1; wall <= 4; ++wall) {
            SCOPED_TRACE(wall);
            const T2002ResultRecord& R = calc.resultRecord2002(wall);
            EXPECT_EQ(R.CheckUpRoof, c.up[wall]);
            EXPECT_EQ(R.CheckDownRoof, c.down[wall]);
            EXPECT_EQ(R.CheckCrossRoof, c.cross[wall]);
            int up = 0, down = 0, cross = 0;
            for (const TNewOutputRec* rec : records(calc, wall)) {
                // Adds 1 for a match and 0 otherwise. A flag in the result and the presence of
                // records for that part must always agree, so both are compared with the same
                // table.
                up += rec->location == UpRoof;
                down += rec->location == DownRoof;
                cross += rec->location == CrossRoof;
            }
            EXPECT_EQ(up > 0, c.up[wall]);
            EXPECT_EQ(down > 0, c.down[wall]);
            EXPECT_EQ(cross > 0, c.cross[wall]);
        }
    }
    // the wind along the ridge of a gable: leeward wall by d/b alone
    TWindProcess gable = defaultHouse();
    gable.GetInputRecord2002()->RoofTypeB = Gable;
    gable.GetInputRecord2002()->RoofTypeD = Gable;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(gable);
    // d/b is 10 / 8 = 1.25, a quarter of the way from -0.5 at 1 to -0.3 at 2. Wall 1 also has
    // -0.45, but through its 22.5 degree pitch, so the two checks cover different routes to one
    // number.
    EXPECT_NEAR(calc.resultRecord2002(2).Cpe_lw, between(1.25, 1, 2, -0.5, -0.3), 1e-12);
    EXPECT_NEAR(calc.resultRecord2002(1).Cpe_lw, -0.45, 1e-12);
}

TEST(Wind2002, LowHipRoofHasUpwindZonesOverTheFirstHalfAndDownwindOverTheSecond)
{
    TWindProcess house = defaultHouse();
    T2002InputRecord& r = *house.GetInputRecord2002();
    r.RoofPitchA = r.RoofPitchB = r.RoofPitchC = r.RoofPitchD = 5;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    const T2002ResultRecord& R = calc.resultRecord2002(1);
    // The rise is halved for the mean height: 2.4 + 2 tan 5 = 2.575, cut to 2.57.
    const double h = std::trunc((2.4 + 2 * tanDeg(5)) * 100) / 100;
    EXPECT_DOUBLE_EQ(R.Height_z, h);
    // The upwind slope ends at the ridge, 4 m in, so its third zone is cut there instead of
    // running to 2h = 5.14.
    const double up[3][4] = {{0, h / 2, -0.9, -0.4}, {h / 2, h, -0.9, -0.4}, {h, 4, -0.5, 0}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(R.Cpe_upr[i + 1][k], up[i][k], 1e-12) << i << " " << k;
    // Distances go on counting from the windward edge, not from the ridge. The zone that began at
    // h continues from 4 to 5.14 m, the next ends at 7.71, and the last stops at the 8 m edge.
    const double down[3][4] = {{4, 2 * h, -0.5, 0}, {2 * h, 3 * h, -0.3, 0.1}, {3 * h, 8, -0.2, 0.2}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(R.Cpe_downr[i + 1][k], down[i][k], 1e-12) << i << " " << k;
    // below 10 degrees the leeward wall goes by d/b: 0.8 <= 1
    EXPECT_EQ(R.Cpe_lw, -0.5);
}

TEST(Wind2002, Table5_3BAgainstTheStandard)
{
    // value pairs of the standard at its grid points
    const double pitch[] = {10, 15, 20, 25, 30, 35};
    // Rows follow the pitch list, columns the h/d list, and each pair is value 1 then value 2. On
    // these grid points no interpolation takes place, so a wrong table entry shows up directly.
    const double standard[6][3][2] = {
        {{-0.7, -0.3}, {-0.9, -0.4}, {-1.3, -0.6}}, {{-0.5, 0.0}, {-0.7, -0.3}, {-1.0, -0.5}},
        {{-0.3, 0.2}, {-0.4, 0.0}, {-0.7, -0.3}},   {{-0.2, 0.3}, {-0.3, 0.2}, {-0.5, 0.0}},
        {{-0.2, 0.4}, {-0.2, 0.3}, {-0.3, 0.2}},    {{0.0, 0.5}, {-0.2, 0.4}, {-0.2, 0.3}},
    };
    const double hd[] = {0.25, 0.5, 1.0};
    for (int p = 0; p < 6; ++p)
        for (int c = 0; c < 3; ++c) {
            // Starts null so that the record written by the call becomes the head. The caller owns
            // the list, hence the disposal at the end of the loop body.
            TNewOutputRec* head = nullptr;
            TRoofArray rows{};
            TRazadoDozoCalcData::CalculateTable5_3_B(head, rows, UpRoof, hd[c], pitch[p]);
            EXPECT_NEAR(rows[1][2], standard[p][c][0], 1e-12) << pitch[p] << " " << hd[c];
            EXPECT_NEAR(rows[1][3], standard[p][c][1], 1e-12) << pitch[p] << " " << hd[c];
            ASSERT_TRUE(head);
            // The row array and the output record carry the same pair. Row columns 2 and 3
            // correspond to coefficients 1 and 2.
            EXPECT_EQ(head->coefficient[1], rows[1][2]);
            EXPECT_EQ(head->coefficient[2], rows[1][3]);
            DisposeNewOutputRecData(head);
        }
    auto value = [](double hd, double a) {
        TNewOutputRec* head = nullptr;
        TRoofArray rows{};
        TRazadoDozoCalcData::CalculateTable5_3_B(head, rows, UpRoof, hd, a);
        DisposeNewOutputRecData(head);
        // Reading rows after the disposal is fine, as it is a separate array on the stack and not
        // part of the freed list.
        return std::pair<double, double>(rows[1][2], rows[1][3]);
    };
    // h/d 0.75 at 20 degrees: halfway between the 0.5 and 1.0 columns
    EXPECT_NEAR(value(0.75, 20).first, -0.55, 1e-12);
    EXPECT_NEAR(value(0.75, 20).second, -0.15, 1e-12);
    // beyond the columns: 0.1 takes 0.25, 2 takes 1.0
    EXPECT_NEAR(value(0.1, 15).first, -0.5, 1e-12);
    EXPECT_NEAR(value(2, 15).first, -1.0, 1e-12);
    // steep slopes: 0 and 0.8 sin a from 45 degrees, linear from 35 to 45
    EXPECT_NEAR(value(0.5, 50).first, 0, 1e-12);
    EXPECT_NEAR(value(0.5, 50).second, 0.8 * std::sin(50 * M_PI / 180), 1e-12);
    // 40 degrees is the middle of the stretch: value 1 goes from -0.2 to 0, value 2 from 0.4 to
    // 0.8 sin 45 = 0.566, giving -0.1 and 0.483.
    EXPECT_NEAR(value(0.5, 40).first, -0.1, 1e-12);
    EXPECT_NEAR(value(0.5, 40).second, (0.4 + 0.8 * std::sin(M_PI / 4)) / 2, 1e-12);
    // 12.5 degrees halfway between the rows
    EXPECT_NEAR(value(0.25, 12.5).first, -0.6, 1e-12);
}

TEST(Wind2002, Table5_3CAgainstTheStandard)
{
    auto value = [](double hd, double bd, double a) {
        TNewOutputRec* head = nullptr;
        TRoofArray rows{};
        // 7 is a marker that no coefficient would equal. If the routine wrote a second value, the
        // check after the call would see it change.
        rows[1][3] = 7; // value 2 is left alone
        TRazadoDozoCalcData::CalculateTable5_3_C(head, rows, DownRoof, hd, bd, a);
        EXPECT_EQ(rows[1][3], 7);
        // The leeward slope has a single coefficient, so the second one in the record stays 0.
        EXPECT_EQ(head->coefficient[2], 0);
        DisposeNewOutputRecData(head);
        return rows[1][2];
    };
    // Rows are 10, 15 and 20 degrees, columns h/d 0.25, 0.5 and 1.0. At 20 degrees h/d no longer
    // matters.
    const double standard[3][3] = {{-0.3, -0.5, -0.7}, {-0.5, -0.5, -0.6}, {-0.6, -0.6, -0.6}};
    const double pitch[] = {10, 15, 20};
    const double hd[] = {0.25, 0.5, 1.0};
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(value(hd[c], 1, pitch[p]), standard[p][c], 1e-12) << pitch[p] << " " << hd[c];
    EXPECT_NEAR(value(0.25, 1, 5), -0.3, 1e-12); // below 10 degrees the 10 degree row
    EXPECT_NEAR(value(0.25, 1, 12.5), -0.4, 1e-12);
    // 25 degrees and more: -0.6 to b/d 3, -0.06 (7 + b/d) to 8, -0.9 beyond
    for (double bd : {1.0, 3.0, 4.0, 5.5, 8.0, 12.0}) {
        // The sloping part joins both flat parts without a step: -0.06 x 10 = -0.6 at 3 and -0.06
        // x 15 = -0.9 at 8. At 5.5 it gives -0.75.
        const double steep = bd <= 3 ? -0.6 : bd >= 8 ? -0.9 : -0.06 * (7 + bd);
        EXPECT_NEAR(value(0.5, bd, 30), steep, 1e-12) << bd;
        // 22.5 degrees is halfway between the -0.6 of the 20 degree row and the steep value: for
        // b/d 5.5 that is -0.675.
        EXPECT_NEAR(value(0.5, bd, 22.5), (-0.6 + steep) / 2, 1e-12) << bd;
    }
}

TEST(Wind2002, MzCatRowsAndCategoriesAndTheHeightsPastTheTable)
{
    TWindProcess house = defaultHouse();
    T2002InputRecord& r = *house.GetInputRecord2002();
    // With a flat roof the calculation height is the wall height itself, so a case can aim at an
    // exact height in the table.
    r.RoofPitchA = r.RoofPitchB = r.RoofPitchC = r.RoofPitchD = 0;
    struct Case {
        double wall, category;
        RegionType region;
        double expected;
        int messages;
    };
    // messages counts the warnings for one wall. At 30 m one is raised and at 40 m two, but the
    // multiplier is still worked out and used: 1.16 for the 40 m case. Regions C and D have values
    // of their own, so category 3 at 12.5 m in C is 0.92.
    const Case cases[] = {
        {3, 2, A1, 0.91, 0},
        {4, 1, A1, (0.99 + 1.05) / 2, 0},
        {10, 2.5, A1, (1.0 + 0.83) / 2, 0},
        {12.5, 3, C, (0.89 + 0.95) / 2, 0},
        {30, 4, A1, 0.8, 1},
        {40, 2, A1, 1.12 + (1.12 - 1.08), 2}, // the 20 and 30 m rows extrapolated
        {0.5, 1, D, 0.9, 0},
        {4.35, 2, A1, 0.91, 0}, // 4.35 x 100 is 434.99999999999994 in binary: still 4.35
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wall << " m, category " << c.category);
        house.windInputData().wall_height = c.wall;
        r.TerrainCategory = c.category;
        r.Region = c.region;
        // Set up before the calculation so that the messages raised during it are collected in
        // texts().
        ScriptedPrompts prompts;
        TRazadoDozoCalcData calc;
        calc.Calculate_AS1170_2_2002(house);
        const T2002ResultRecord& R = calc.resultRecord2002(1);
        EXPECT_DOUBLE_EQ(R.Height_z, c.wall);
        EXPECT_NEAR(R.Mzcat_[1], c.expected, 1e-12);
        // The multiplier is worked out anew for each of the four walls, so the messages come four
        // times.
        EXPECT_EQ(prompts.texts().size(), 4u * c.messages);
        for (const QString& text : prompts.texts())
            EXPECT_EQ(text, QStringLiteral("Error determining MzCat"));
        // region C and D speeds carry the region factor, and Md of "any" 0.95
        const double fact = c.region == C ? 1.05 : c.region == D ? 1.1 : 1.0;
        const double md = c.region == C || c.region == D ? 0.95 : 1.0;
        EXPECT_EQ(R.Md[1], md);
        // For region C at 12.5 m the factors are 0.95 x 0.92 x 1.05 = 0.918, so the 500 year speed
        // of about 66.1 becomes 60.7.
        EXPECT_NEAR(R.Vsit_strength, R.Vrstrength * md * R.Mzcat_[1] * fact, 1e-12);
    }
}

TEST(Wind2002, CompassOrientationTakesTheWorstOfEachWallsThreeDirections)
{
    TWindProcess house = defaultHouse();
    T2002InputRecord& r = *house.GetInputRecord2002();
    r.WallAOrientation = 0; // wall A faces north
    r.UseDifferentTerrainCategory = true;
    r.UseDifferentMs = true;
    r.UseDifferentMt = true;
    // Each direction gets its own values, so a mix-up of indexes changes the result. Categories
    // run from 1 to 3.8 and stay below 4, shielding falls to 0.86 and topography rises to 1.35.
    for (int d = 0; d < 8; ++d) {
        r.CategoryArray[d] = 1 + d * 0.4;
        r.ShieldingArray[d] = 1 - d * 0.02;
        r.Topog_MultArray[d] = 1 + d * 0.05;
    }
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    // The direction the wall faces comes first, then its neighbour on either side, round a ring of
    // eight. With wall A at 0, walls B, C and D face 2, 4 and 6. The order must match
    // CurrentDirections 1 to 3.
    const int directions[5][3] = {{}, {0, 7, 1}, {2, 1, 3}, {4, 3, 5}, {6, 5, 7}};
    const double md[8] = {0.9, 0.95, 1, 0.95, 0.85, 0.8, 0.8, 0.8}; // region A1
    for (int wall = 1; wall <= 4; ++wall) {
        SCOPED_TRACE(wall);
        const T2002ResultRecord& R = calc.resultRecord2002(wall);
        double worst = 0;
        for (int i = 1; i <= 3; ++i) {
            const int d = directions[wall][i - 1];
            EXPECT_EQ(R.CurrentDirections[i], d);
            EXPECT_EQ(R.Md[i], md[d]);
            // 3.22 m between the 3 and 5 m rows, then between the categories
            const double t = r.CategoryArray[d];
            const double at3[5] = {0, 0.99, 0.91, 0.83, 0.75};
            const double at5[5] = {0, 1.05, 0.91, 0.83, 0.75};
            double cat[5];
            for (int n = 1; n <= 4; ++n)
                cat[n] = between(3.22, 3, 5, at3[n], at5[n]);
            const int k = static_cast<int>(t);
            // A whole category is read directly. Without that test category 4 would ask for
            // cat[5], past the end of the array.
            const double mz = t == k ? cat[k] : between(t, k, k + 1, cat[k], cat[k + 1]);
            EXPECT_NEAR(R.Mzcat_[i], mz, 1e-12);
            EXPECT_EQ(R.Ms[i], r.ShieldingArray[d]);
            EXPECT_EQ(R.Mt[i], r.Topog_MultArray[d]);
            // The four factors are multiplied for one direction before the largest product is
            // taken; they are not maximised one by one. For wall A direction 1 wins: 0.95 x 0.962
            // x 0.98 x 1.05 = 0.940, against 0.897 for direction 0 and about 0.71 for direction 7.
            worst = std::max(worst, md[d] * mz * r.ShieldingArray[d] * r.Topog_MultArray[d]);
        }
        // The same direction governs strength and serviceability, because the factors are common
        // to both and only the regional speed differs.
        EXPECT_NEAR(R.Vsit_strength, R.Vrstrength * worst, 1e-12);
        EXPECT_NEAR(R.Vsit_serviceability, R.VrServiceability * worst, 1e-12);
    }
}

TEST(Wind2002, InternalPressureOfEachConditionAndOpeningPlace)
{
    // wind on wall A of the default hip: Cpe_ww 0.7, Cpe_lw -0.45, side -0.65
    struct Case {
        const char* name;
        int condition, ratio;
        std::array<bool, 6> permeable; // [1..5]
        double cpi1, cpi2;
    };
    // With a dominant opening on the windward wall the result is a share of its 0.7: 0.7 of it at
    // ratio 2 (0.49) and 0.85 of it at ratio 3 (0.595). Leeward and side openings take the full
    // coefficient of their wall from ratio 2 on.
    const Case cases[] = {
        {"one wall, windward", 0, 0, {0, 1, 0, 0, 0, 0}, 0.6, 0},
        {"one wall, other", 0, 0, {0, 0, 1, 0, 0, 0}, -0.3, 0},
        {"two or three, windward", 1, 0, {0, 1, 1, 0, 0, 0}, -0.1, 0.2},
        {"two or three, not windward", 1, 0, {0, 0, 1, 1, 0, 0}, -0.3, 0},
        {"all walls", 2, 0, {0, 1, 1, 1, 1, 0}, -0.3, 0},
        {"sealed", 3, 0, {0, 0, 0, 0, 0, 0}, -0.2, 0},
        {"dominant 0.5", 4, 0, {0, 1, 0, 0, 0, 0}, -0.3, 0},
        {"dominant 1, windward", 4, 1, {0, 1, 0, 0, 0, 0}, -0.1, 0.2},
        {"dominant 1, roof", 4, 1, {0, 0, 0, 0, 0, 1}, -0.3, 0.15 * -0.65},
        {"dominant 1, leeward", 4, 1, {0, 0, 0, 1, 0, 0}, -0.3, 0},
        {"dominant 2, windward", 4, 2, {0, 1, 0, 0, 0, 0}, 0.7 * 0.7, 0},
        {"dominant 2, leeward", 4, 2, {0, 0, 0, 1, 0, 0}, -0.45, 0},
        {"dominant 2, side", 4, 2, {0, 0, 1, 0, 0, 0}, -0.65, 0},
        {"dominant 3, windward", 4, 3, {0, 1, 0, 0, 0, 0}, 0.85 * 0.7, 0},
        {"dominant 3, leeward", 4, 3, {0, 0, 0, 1, 0, 0}, -0.45, 0},
        {"dominant 3, roof", 4, 3, {0, 0, 0, 0, 0, 1}, -0.65, 0},
        {"dominant 6, leeward", 4, 4, {0, 0, 0, 1, 0, 0}, -0.45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWindProcess house = defaultHouse();
        T2002InputRecord& r = *house.GetInputRecord2002();
        r.DominentOpeningCondition = c.condition;
        r.DominentOpeningRatio = c.ratio;
        for (int w = 1; w <= 5; ++w)
            r.PermeableWalls[w] = c.permeable[w];
        TRazadoDozoCalcData calc;
        calc.Calculate_AS1170_2_2002(house);
        const T2002ResultRecord& R = calc.resultRecord2002(1);
        EXPECT_NEAR(R.Cpi[1], c.cpi1, 1e-12);
        EXPECT_NEAR(R.Cpi[2], c.cpi2, 1e-12);
        const auto list = records(calc, 1);
        ASSERT_GE(list.size(), 2u);
        // The two internal records close the list, and both are written even if the second
        // coefficient is 0.
        EXPECT_EQ(list[list.size() - 2]->location, Internal);
        EXPECT_NEAR(list[list.size() - 2]->coefficient[1], c.cpi1, 1e-12);
        EXPECT_NEAR(list.back()->coefficient[1], c.cpi2, 1e-12);
    }
}

TEST(Wind2002, ElevatedBuildingGetsItsUndersideAndTheStrongerWindwardWall)
{
    TWindProcess house = defaultHouse();
    T2002InputRecord& r = *house.GetInputRecord2002();
    r.ElevatedBuilding = true;
    // The corners differ on purpose: the mean of 1.0, 1.0, 0.6 and 0.6 m is 0.8, and that mean is
    // what the height gains.
    r.ElevatedBuildingHeightAB = r.ElevatedBuildingHeightBC = 1.0;
    r.ElevatedBuildingHeightCD = r.ElevatedBuildingHeightDA = 0.6;
    r.DominentOpeningCondition = 4;
    r.DominentOpeningRatio = 2;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    const T2002ResultRecord& R = calc.resultRecord2002(1);
    EXPECT_DOUBLE_EQ(R.Height_z, 4.02); // 3.2284 + 0.8
    EXPECT_EQ(R.Cpe_ww, 0.8);
    // The internal pressure follows the raised windward value: 0.7 of 0.8 is 0.56, where the same
    // opening in a house on the ground gets 0.49.
    EXPECT_NEAR(R.Cpi[1], 0.7 * 0.8, 1e-12);
    const double ratio = 0.8 / 4.02;
    EXPECT_NEAR(R.el_h_ratio, ratio, 1e-12);
    // The underside values grow in proportion to the raised height over h and reach their full
    // size at a third, hence the factor 3. The ratio 0.199 gives 0.478 and -0.358.
    EXPECT_NEAR(R.Cpe_uf[1], 0.8 * ratio * 3, 1e-12);
    EXPECT_NEAR(R.Cpe_uf[2], -0.6 * ratio * 3, 1e-12);
    int underFloor = 0;
    for (const TNewOutputRec* rec : records(calc, 1))
        if (rec->location == UnderFloor) {
            ++underFloor;
            EXPECT_EQ(rec->coefficient[1], R.Cpe_uf[1]);
            EXPECT_EQ(rec->coefficient[2], R.Cpe_uf[2]);
        }
    // One record holds both coefficients of the underside, not one record for each.
    EXPECT_EQ(underFloor, 1);
    // raised a third of h or more: the full pair
    r.ElevatedBuildingHeightAB = r.ElevatedBuildingHeightBC = r.ElevatedBuildingHeightCD =
        r.ElevatedBuildingHeightDA = 3;
    // h is now 6.22 m and the ratio 0.48, above a third, so the pair is held at 0.8 and -0.6. Wall
    // 3 is read to show that this holds for another wall as well.
    calc.Calculate_AS1170_2_2002(house);
    EXPECT_EQ(calc.resultRecord2002(3).Cpe_uf[1], 0.8);
    EXPECT_EQ(calc.resultRecord2002(3).Cpe_uf[2], -0.6);
}

TEST(Wind2002, LongBuildingHasFourSideWallZones)
{
    TWindProcess house = defaultHouse();
    house.windInputData().bredth = 40;
    // A wall of 5 m under a flat roof makes h exactly 5, so the zone limits come out as whole
    // numbers.
    house.windInputData().wall_height = 5;
    T2002InputRecord& r = *house.GetInputRecord2002();
    r.RoofPitchA = r.RoofPitchB = r.RoofPitchC = r.RoofPitchD = 0;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    const T2002ResultRecord& R = calc.resultRecord2002(1);
    // Three zones of one height each, then one for the remaining 25 m. Columns are from, to and
    // coefficient; row 0 is a filler.
    const double zones[5][3] = {{}, {0, 5, -0.65}, {5, 10, -0.5}, {10, 15, -0.3}, {15, 40, -0.2}};
    for (int i = 1; i <= 4; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(R.Cpe_sw[i][k], zones[i][k]) << i;
    // and wall A sees a flat roof: Table 5.3(A) over the whole width
    int up = 0;
    for (const TNewOutputRec* rec : records(calc, 1))
        up += rec->location == UpRoof;
    // The roof is split at h/2, h, 2h and 3h, that is 2.5, 5, 10 and 15 m, with the fifth zone
    // running to 40. These zones count as upwind roof and cover both halves, unlike those of the 5
    // degree hip, which stop at the ridge.
    EXPECT_EQ(up, 5);
}

TEST(Wind2002, TallBuildingsTakeTheLocalZonesOfMoreThan25m)
{
    TWindProcess house = defaultHouse();
    // Together with half the rise of the 22.5 degree roof over 200 m the calculation height is
    // 46.71 m, well over the 25 m limit.
    house.windInputData().wall_height = 26;
    house.windInputData().depth = 200;
    house.windInputData().bredth = 200;
    TRazadoDozoCalcData calc;
    {
        // This height lies past the 30 m end of the multiplier table, so the calculation raises
        // messages. They are caught for the length of this block and not checked, as another test
        // covers them.
        ScriptedPrompts prompts;
        calc.Calculate_AS1170_2_2002(house);
    }
    QStringList labels;
    // S picks the side wall labels and skips those of the windward wall and the roof, which begin
    // with W and R.
    for (const TNewOutputRec* rec : records(calc, 1))
        if (rec->AreaLabel.startsWith(QLatin1Char('S')))
            labels << rec->AreaLabel;
    // SA3 to SA5 replace the SA1 and SA2 of the low house, so neither of those may appear, and the
    // order of the records counts too.
    EXPECT_EQ(labels, QStringList({"SA3", "SA4", "SA5"}));
}
