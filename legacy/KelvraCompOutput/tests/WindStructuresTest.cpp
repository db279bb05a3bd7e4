/*
 * Runs the 1989 calculations for canopies, free roofs and free walls and compares the linked lists
 * of output records with coefficients written out by hand. Helpers build an input process, flatten
 * a list into a vector, and check that pressures equal dynamic pressure times coefficient. Where a
 * test checks GetQz, it calls DetermineHeights before the structure's own calculation. Several
 * cases skip that call because the values they look at do not depend on it.
 */
#include "WindFixtures.h"

#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace WindFixtures;
using namespace RazadoDozoCalculateDataClass;

// Canopies, free-standing roofs and walls of AS1170.2-1989, against the
// standard's coefficients written out here.
namespace {

// Linear interpolation: between(0.625, 0.5, 0.75, 0.35, 0.55) is halfway and gives 0.45. It does
// not clamp x, and x1 and x2 must differ.
double between(double x, double x1, double x2, double y1, double y2)
{
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Zone, category and shielding are fixed so that the expected wind speeds and factors below can be
// plain numbers. The detailed flag selects the procedure that is tested.
TWindProcess structure(BuildingTypes type, bool detailed)
{
    TWindProcess process;
    process.DefaultSetup(false, true);
    T1989InputRecord& r = process.windInputData().InputRecord1989;
    r.NewBuildingType = type;
    r.DetailMthd = detailed;
    r.Zone = 2;
    r.Category = 2;
    r.Shielding = 1;
    return process;
}

// a canopy of the given height and width beside eaves of 4 m
TWindProcess canopy(double height, double width, bool detailed)
{
    // For a canopy the general size fields are reused: depth carries its height and bredth its
    // width. The eaves height of 4 is the divisor behind the ratio d in the tests.
    TWindProcess process = structure(_Canopy, detailed);
    process.windInputData().depth = height;
    process.windInputData().bredth = width;
    process.windInputData().wall_height = 4;
    return process;
}

// The members are filled by position, so their order must match listOf and the braced lists in the
// tests.
struct Record {
    QString location;
    double coefficient, extent, angle;
};

// A null head gives an empty vector, which is how a calculation without records appears.
std::vector<Record> listOf(const TOutputRec* head)
{
    std::vector<Record> list;
    for (const TOutputRec* rec = head; rec; rec = rec->next)
        list.push_back({rec->location, rec->coefficient, rec->extent, rec->windangle});
    return list;
}

// The fatal size check ends this helper before it can index past the shorter list, but the calling
// test carries on. Coefficients and extents get a tolerance; locations and angles must match
// exactly.
void expectList(const TOutputRec* head, const std::vector<Record>& expected)
{
    const auto list = listOf(head);
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        EXPECT_EQ(list[i].location, expected[i].location);
        EXPECT_NEAR(list[i].coefficient, expected[i].coefficient, 1e-12);
        EXPECT_NEAR(list[i].extent, expected[i].extent, 1e-12);
        EXPECT_EQ(list[i].angle, expected[i].angle);
    }
}

// Pressures are indexed from 1 to 3, one for each dynamic pressure. The factor allows for results
// multiplied by an area. A null head checks nothing, so callers compare the list itself
// separately.
void expectPressures(const TRazadoDozoCalcData& calc, const TOutputRec* head, double factor = 1)
{
    for (const TOutputRec* rec = head; rec; rec = rec->next)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(rec->pressure[j], factor * calc.GetQz(j) * rec->coefficient, 1e-12);
}

} // namespace

// The coefficients come from a table with the ratios d = height / eaves and e = height / width.
// The first coefficient varies with both ratios, the second with d alone.
TEST(WindStructures, SimpleCanopyByItsHeightRatios)
{
    struct Case {
        double height, width;
        double first, second;
    };
    // A zero in these rows is a placeholder that the branches below replace. In the fifth row d is
    // 0.625 and e is 1, so the results are 0.45 and 0.5, halfway between two rows.
    const Case cases[] = {
        {2, 1, 0.35, 0.55},   // d 0.5, e 2
        {0.2, 0.2, 0.2, 1.25}, // d 0.05 taken as 0.1
        {3, 1, 0, 0.45},      // d 0.75, e 3: between the e 2 and 5 columns (below)
        {4, 1, 1.6, 0.2},     // d 1, e 4: between 2 and 5, both 1.6
        {2.5, 2.5, between(0.625, 0.5, 0.75, 0.35, 0.55), between(0.625, 0.5, 0.75, 0.55, 0.45)},
        {3.5, 2.3333333333333335, 0, 0}, // filled below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        TWindProcess p = canopy(c.height, c.width, false);
        TRazadoDozoCalcData calc;
        // The heights must be determined before the canopy so that the dynamic pressures used by
        // expectPressures exist.
        calc.DetermineHeights(p);
        calc.Calc_Canopy_Press(p);
        const auto list = listOf(calc.GetStartOutputRec());
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].location, QStringLiteral("Canopy"));
        // Extents of -1 and -2 are the same for each canopy size: they tell the two records apart
        // and are not lengths.
        EXPECT_EQ(list[0].extent, -1);
        EXPECT_EQ(list[1].extent, -2);
        EXPECT_EQ(calc.resultRecord1989().RoofWWpitch, QStringLiteral("Attached Canopy"));
        double first = c.first;
        double second = c.second;
        const double d = c.height / 4;
        const double e = c.height / c.width;
        // One third of the way from e 2 to e 5 gives about 0.967.
        if (c.height == 3) { // d 0.75 row, e 3 between 0.75 (e 2) and 1.4 (e 5)
            first = between(e, 2, 5, 0.75, 1.4);
        }
        // Both ratios fall between table entries, so columns are interpolated first and rows
        // second: 0.65 and 1.275 across e, then 0.9625 halfway between them. The second
        // coefficient is 0.325.
        if (c.height == 3.5) { // d 0.875, e 1.5: rows 0.75 and 1.0, columns e 1 and 2
            const double at075 = between(e, 1, 2, 0.55, 0.75);
            const double at1 = between(e, 1, 2, 0.95, 1.6);
            first = between(d, 0.75, 1.0, at075, at1);
            second = between(d, 0.75, 1.0, 0.45, 0.2);
        }
        EXPECT_NEAR(list[0].coefficient, first, 1e-12);
        EXPECT_NEAR(list[1].coefficient, second, 1e-12);
        expectPressures(calc, calc.GetStartOutputRec());
    }
}

TEST(WindStructures, DetailedCanopyRecordsCarryItsOwnPairOfNetCoefficients)
{
    struct Case {
        double height, width;
        double cpi1, cpi2;
    };
    // The first value is interpolated over d and held at 1.2 below d 0.1. The second is -0.2 in
    // the rows up to d 0.3. At d 0.6 it is -0.3 - 0.2e but at least as strong as -1.5: e 2 gives
    // -0.7 and so -1.5, while e 8 gives -1.9. At d 0.9 the slope is 0.6, which makes -4.62 for e
    // 7.2.
    const Case cases[] = {
        {0.2, 1, 1.2, -0.2},                                       // d 0.05
        {0.6, 1, between(0.15, 0.1, 0.2, 1.2, 0.7), -0.2},         // d 0.15
        {1.2, 1, between(0.3, 0.2, 0.5, 0.7, 0.4), -0.2},          // d 0.3
        {2.4, 1.2, between(0.6, 0.5, 0.75, 0.5, 0.4), -1.5},        // e 2: -0.7 is above -1.5
        {2.4, 0.3, between(0.6, 0.5, 0.75, 0.5, 0.4), -0.3 - 1.6},  // e 8
        {3.6, 0.5, between(0.9, 0.75, 1.0, 0.4, 0.2), -0.3 - 0.6 * 7.2}, // e 7.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        TWindProcess p = canopy(c.height, c.width, true);
        TRazadoDozoCalcData calc;
        // what another mark left behind must not reach this canopy's records
        calc.mutableResultRecord1989().WWRpress = {0, 9, 9, 9, 9, 9};
        calc.mutableResultRecord1989().Rdist = {0, 5, 5, 5, 5, 5};
        // Eaves at 4 m take the mean of the multipliers 0.85 and 0.91, so the speed is 60 x 0.88 =
        // 52.8 m/s and the pressure checked below about 1.673 kPa.
        calc.DetermineHeights(p);
        calc.Calc_Canopy_Press(p);
        EXPECT_NEAR(calc.resultRecord1989().Cpi[1], c.cpi1, 1e-12);
        EXPECT_NEAR(calc.resultRecord1989().Cpi[2], c.cpi2, 1e-12);
        expectList(calc.GetStartOutputRec(), {{"Canopy", c.cpi1, -1, 0}, {"Canopy", c.cpi2, -2, 0}});
        // the dynamic pressure at the eaves, 4 m
        EXPECT_NEAR(calc.GetQz(3), std::pow(60 * (0.85 + 0.91) / 2, 2) * 0.6 / 1000, 1e-12);
        expectPressures(calc, calc.GetStartOutputRec());
    }
    // higher than the eaves: the message, and the pair stays as it was
    ScriptedPrompts prompts;
    TWindProcess p = canopy(5, 1, true);
    TRazadoDozoCalcData calc;
    // Seeded with values that differ from the computed pairs above, so a calculation that went on
    // after the message would be noticed.
    calc.mutableResultRecord1989().Cpi = {0, 0.3, -0.4};
    calc.Calc_Canopy_Press(p);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Canopy height exceeds wall height ???")});
    EXPECT_EQ(calc.resultRecord1989().Cpi[1], 0.3);
}

TEST(WindStructures, FreeRoofsAndTheirFriction)
{
    struct Case {
        const char* type;
        double pitch;
        double first, second;
    };
    // The monoslope values at 22.5 degrees, 2.2 and 1.275, lie halfway between 1.6/0.85 and
    // 2.8/1.7. Pitched and trough roofs share one pair.
    const Case cases[] = {
        {"Pitched", 20, 1.6, 0.95}, {"Trough", 10, 1.6, 0.95}, {"Monoslope", 10, 1.6, 0.85},
        {"Monoslope", 15, 1.6, 0.85}, {"Monoslope", 22.5, 2.2, 1.275}, {"Monoslope", 35, 2.8, 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.pitch);
        TWindProcess p = structure(_Free_Roof, false);
        T1989InputRecord& r = p.windInputData().InputRecord1989;
        r.Roof_type = QLatin1String(c.type);
        r.PitchSkil = c.pitch;
        // For a free roof some record fields carry other quantities than their names suggest: a
        // side pitch holds the area, and the opening position selects the cladding.
        r.PitchSideA = 100;   // the plan area
        r.WhereisOpening = 1; // rib cladding
        r.Bay_spacing = 2.5;  // a roof area of 25 m2: reduction 0.9
        // Together with zone 2 and the area reduction this leads to 1.5 x 1.15 x 0.9 / 2.5 = 0.621
        // for the first dynamic pressure.
        r.Terrain = 1;        // height factor column 2
        p.windInputData().wall_height = 3;
        TRazadoDozoCalcData calc;
        calc.DetermineHeights(p);
        calc.Calc_free_roof(p);
        expectList(calc.GetStartOutputRec(), {{"Free Roof", c.first, -1, 0}, {"Free Roof", c.second, -2, 0}});
        expectPressures(calc, calc.GetStartOutputRec());
        EXPECT_EQ(calc.resultRecord1989().RoofWWpitch, QStringLiteral("Free Roof <5 deg"));
        // friction on 100 m2 of rib cladding, kN
        const auto friction = listOf(calc.GetStartFrictionOutPutRec());
        // Friction has a list of its own, apart from the roof records, and its size is checked
        // before the entries are indexed.
        ASSERT_EQ(friction.size(), 2u);
        EXPECT_EQ(friction[0].coefficient, 0.011);
        EXPECT_EQ(friction[1].coefficient, 0.042);
        EXPECT_TRUE(friction[0].location.isEmpty());
        // These results are forces over the whole plan area, so each is 100 times dynamic pressure
        // times coefficient.
        expectPressures(calc, calc.GetStartFrictionOutPutRec(), 100);
        // simple factor: zone 1.5 x height factor 1.15 (3 m) x 0.9 / divisor
        EXPECT_NEAR(calc.GetQz(1), 1.5 * 1.15 * 0.9 / 2.5, 1e-12);
    }
    // Cladding 0 halves the second friction coefficient from 0.042 to 0.021. Heights are not
    // determined here because only the coefficient is read.
    TWindProcess corrugated = structure(_Free_Roof, false);
    corrugated.windInputData().InputRecord1989.WhereisOpening = 0;
    TRazadoDozoCalcData calc;
    calc.Calc_free_roof(corrugated);
    EXPECT_EQ(listOf(calc.GetStartFrictionOutPutRec())[1].coefficient, 0.021);
    // the detailed procedure has no free-roof coefficients: no records
    TWindProcess detailed = structure(_Free_Roof, true);
    TRazadoDozoCalcData second;
    second.Calc_free_roof(detailed);
    EXPECT_EQ(second.GetStartOutputRec(), nullptr);
    EXPECT_EQ(second.GetStartFrictionOutPutRec(), nullptr);
}

TEST(WindStructures, FreeWallsByAngleAndDistanceFromTheFreeEnd)
{
    // The wall's length goes into depth; its breadth stays at the default.
    auto wall = [](double height, double length, bool detailed) {
        TWindProcess p = structure(_Free_Wall, detailed);
        p.windInputData().wall_height = height;
        p.windInputData().depth = length;
        return p;
    };
    {
        TWindProcess p = wall(3, 10, true);
        TRazadoDozoCalcData calc;
        calc.DetermineHeights(p);
        EXPECT_EQ(calc.GetApexHeight(), 3);
        calc.Calc_Free_Wall(p);
        // Zones change at twice and four times the height, here 6 and 12 m. Extents of 0 or more
        // are where a zone starts, while -3 stands for the whole wall. At 10 m long the wall never
        // reaches the third zone, so 45 and 90 degrees get two records each.
        expectList(calc.GetStartOutputRec(), {{"Free Wall", 1.2, -3, 0},
                                              {"Free Wall", 2.4, 0, 45},
                                              {"Free Wall", 1.2, 6, 45},
                                              {"Free Wall", 1.0, 0, 90},
                                              {"Free Wall", 0.5, 6, 90}});
        expectPressures(calc, calc.GetStartOutputRec());
        // 38 x 0.85 = 32.3 m/s, which gives about 0.626 kPa.
        EXPECT_NEAR(calc.GetQz(1), std::pow(38 * 0.85, 2) * 0.6 / 1000, 1e-12); // at 3 m
    }
    {
        // A length of exactly four times the height already counts as reaching the third zone, so
        // records starting at 12 m appear.
        TWindProcess p = wall(3, 12, true);
        TRazadoDozoCalcData calc;
        calc.Calc_Free_Wall(p);
        expectList(calc.GetStartOutputRec(), {{"Free Wall", 1.2, -3, 0},
                                              {"Free Wall", 2.4, 0, 45},
                                              {"Free Wall", 1.2, 6, 45},
                                              {"Free Wall", 0.6, 12, 45},
                                              {"Free Wall", 1.0, 0, 90},
                                              {"Free Wall", 0.5, 6, 90},
                                              {"Free Wall", 0.25, 12, 90}});
    }
    {
        TWindProcess p = wall(3, 5, true); // 2H >= W: whole wall at each angle
        TRazadoDozoCalcData calc;
        calc.Calc_Free_Wall(p);
        expectList(calc.GetStartOutputRec(),
                   {{"Free Wall", 1.2, -3, 0}, {"Free Wall", 2.4, -3, 45}, {"Free Wall", 1.0, -3, 90}});
    }
    {
        // The simple procedure ignores the wind angle and gives one record from the free end and
        // one from 2H on. Pressures are checked without DetermineHeights, so they do not depend on
        // that call.
        TWindProcess p = wall(2, 10, false);
        TRazadoDozoCalcData calc;
        calc.Calc_Free_Wall(p);
        const auto list = listOf(calc.GetStartOutputRec());
        ASSERT_EQ(list.size(), 2u);
        // The array counts from 0 and the pressures from 1, hence j - 1 below. The first record
        // gets 1.0, about 1.667 and 2.5, and the second half of each.
        const double divisors[] = {2.5, 1.5, 1.0};
        const TOutputRec* first = calc.GetStartOutputRec();
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(first->pressure[j], 2.5 / divisors[j - 1], 1e-12);
            EXPECT_NEAR(first->next->pressure[j], 1.25 / divisors[j - 1], 1e-12);
        }
        EXPECT_EQ(list[1].extent, 4);
        EXPECT_EQ(list[0].coefficient, 1.0);
    }
    {
        // Twice the height is 4 m, more than the 3 m length, so a single record covers the whole
        // wall.
        TWindProcess p = wall(2, 3, false);
        TRazadoDozoCalcData calc;
        calc.Calc_Free_Wall(p);
        expectList(calc.GetStartOutputRec(), {{"Free Wall", 1.0, -3, 0}});
    }
}
