/*
 * Checks how a 2002 calculation turns its zone coefficients into a flat list of net results. Each
 * external zone is paired with each of the two internal records of its wall, and a zone with a
 * second coefficient adds an alternative entry. The tests run the calculation on a default or
 * low-pitched house and walk the list in order, so both the numbers and the sequence of records
 * matter. A last test covers copying between single records without any calculation.
 */
#include "WindFixtures.h"

#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"

#include <gtest/gtest.h>

#include <vector>

using namespace WindFixtures;
using namespace RazadoDozoCalculateDataClass;

namespace {

TWindProcess defaultHouse()
{
    TWindProcess process;
    process.DefaultSetup(true, true);
    return process;
}

// GetItem counts from 1. The vector holds bare pointers to calc's records, so it must not be read
// once calc has been recalculated or destroyed.
std::vector<const WindResultRecordClass*> results(const TRazadoDozoCalcData& calc)
{
    std::vector<const WindResultRecordClass*> list;
    const WindResultRecordListClass& records = calc.GetWindResultRecordList();
    for (int i = 1; i <= records.count(); ++i)
        list.push_back(records.GetItem(i));
    return list;
}

} // namespace

TEST(WindResultRecords, EachExternalZoneLessEachInternalRecordOfItsWall)
{
    TWindProcess house = defaultHouse();
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    const auto list = results(calc);

    // wall A: 15 external records and the second coefficient of the upwind
    // slope, each formed with both internal records
    std::vector<const WindResultRecordClass*> wallA1;
    // Internal number 1 is the first internal record of wall A, so this keeps one entry for each
    // zone and alternative.
    for (const auto* r : list)
        if (r->internal() == 1)
            wallA1.push_back(r);
    // A fatal check, because the loop below uses the size to index the 16 names.
    ASSERT_EQ(wallA1.size(), 16u);
    // The leading spaces belong to the stored names, and position 9 is the alternative that the
    // loop expects.
    const char* names[] = {"Windward Wall (Wall A)",   "      Local (Wall A)",   "Leeward Wall (Wall A)",
                           "Side Wall (Wall A)",       "Side Wall (Wall A)",     "Side Wall (Wall A)",
                           "      Local (Wall A)",     "      Local (Wall A)",   "UpWind Slope (Wall A)",
                           "UpWind Slope (alt) (Wall A)", "      Local (Wall A)", "      Local (Wall A)",
                           "DownWind Slope (Wall A)",  "      Local (Wall A)",   "      Local (Wall A)",
                           "CrossWind Roof (Wall A)"};
    const TNewOutputRec* windward = calc.resultRecord2002(1).StartOutputRec;
    const T2002ResultRecord& A = calc.resultRecord2002(1);
    for (size_t i = 0; i < wallA1.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wallA1[i]->name(), QLatin1String(names[i]));
        EXPECT_EQ(wallA1[i]->areaType(), bat_WallA);
        EXPECT_EQ(wallA1[i]->alternative(), i == 9);
        EXPECT_NE(wallA1[i]->location(), Internal);
        EXPECT_FALSE(wallA1[i]->uniform());
    }
    // net pressures: the windward wall 0.7 less the internal 0.6
    const double q = 0.6 * A.Vsit_strength * A.Vsit_strength / 1000;
    EXPECT_NEAR(wallA1[0]->Getpressure(LSStrength), q * (0.7 - 0.6), 1e-12);
    EXPECT_NEAR(wallA1[0]->Getpressure(WS), q / 1.5 * (0.7 - 0.6), 1e-12);
    const double qs = 0.6 * A.Vsit_serviceability * A.Vsit_serviceability / 1000;
    EXPECT_NEAR(wallA1[0]->Getpressure(LSServiceability), qs * (0.7 - 0.6), 1e-12);
    // The coefficient stays the external one; only the pressures have the internal part taken off.
    EXPECT_EQ(wallA1[0]->coefficient(), windward->coefficient[1]);
    // the whole wall: wall A is 10 m long (the depth), from 0
    EXPECT_EQ(wallA1[0]->extentfrom(), 0.0);
    EXPECT_EQ(wallA1[0]->extentto(), 10.0);
    // the alternative carries the second coefficient and its pressures
    EXPECT_NEAR(wallA1[9]->coefficient(), A.Cpe_upr[1][3], 1e-12);
    // The alternative has the same internal 0.6 subtracted as the plain records of this group.
    EXPECT_NEAR(wallA1[9]->Getpressure(LSStrength), q * (A.Cpe_upr[1][3] - 0.6), 1e-12);
    // the crosswind roof of Table 5.3(C) spans the width on wall A
    EXPECT_EQ(wallA1[15]->extentto(), 8.0);
    // The first side wall zone ends one building height from the edge.
    EXPECT_EQ(wallA1[3]->extentto(), A.Height_z);

    // then the same zones against the second internal record (0)
    std::vector<const WindResultRecordClass*> wallA2;
    // With an internal coefficient of 0 the windward wall keeps its full 0.7 q, seven times the
    // net value of the first group.
    for (const auto* r : list)
        if (r->internal() == 2)
            wallA2.push_back(r);
    ASSERT_EQ(wallA2.size(), 16u);
    EXPECT_NEAR(wallA2[0]->Getpressure(LSStrength), q * 0.7, 1e-12);
    EXPECT_EQ(wallA2[9]->name(), QStringLiteral("UpWind Slope (alt) (Wall A)"));

    // wall by wall, two internal records each: numbers 1 to 8 in order
    int last = 0;
    // Numbers may repeat but not fall. Integer division maps 1 and 2 to wall A, 3 and 4 to B, up
    // to 7 and 8 for D, which relies on the area types being numbered from 0 in wall order.
    for (const auto* r : list) {
        EXPECT_GE(r->internal(), last);
        last = r->internal();
        EXPECT_EQ(static_cast<int>(r->areaType()), (r->internal() - 1) / 2);
    }
    EXPECT_EQ(last, 8);
    // the windward wall of wall B runs along the width
    for (const auto* r : list)
        if (r->internal() == 3) {
            // Only the first entry of the group is examined, since the zones after it have other
            // names and extents.
            EXPECT_EQ(r->name(), QStringLiteral("Windward Wall (Wall B)"));
            EXPECT_EQ(r->extentto(), 8.0);
            break;
        }

    // a second calculation replaces the list
    const size_t count = list.size();
    calc.Calculate_AS1170_2_2002(house);
    EXPECT_EQ(results(calc).size(), count);
}

TEST(WindResultRecords, LowRoofZonesWithTwoCoefficientsGetTheirAlternatives)
{
    TWindProcess house = defaultHouse();
    T2002InputRecord& r = *house.GetInputRecord2002();
    // All four pitches are lowered so that the roof is low whichever wall faces the wind.
    r.RoofPitchA = r.RoofPitchB = r.RoofPitchC = r.RoofPitchD = 5;
    TRazadoDozoCalcData calc;
    calc.Calculate_AS1170_2_2002(house);
    QStringList upwind;
    for (const auto* rec : results(calc))
        if (rec->internal() == 1 && rec->location() == UpRoof)
            upwind << rec->name();
    // Alternatives follow all the plain upwind records instead of sitting next to their partners,
    // so entry i pairs with entry i + 3.
    EXPECT_EQ(upwind, QStringList({"UpWind Slope (Wall A)", "UpWind Slope (Wall A)", "UpWind Slope (Wall A)",
                                   "UpWind Slope (alt) (Wall A)", "UpWind Slope (alt) (Wall A)",
                                   "UpWind Slope (alt) (Wall A)"}));
    // the alternatives hold value 1 of Table 5.3(A), the plain records value 2
    std::vector<double> coefficients;
    for (const auto* rec : results(calc))
        if (rec->internal() == 1 && rec->location() == UpRoof)
            coefficients.push_back(rec->coefficient());
    // The pairs are -0.4 with -0.9 twice, then 0 with -0.5. The comparison is exact, so the
    // coefficients must be stored without arithmetic that rounds.
    EXPECT_EQ(coefficients, (std::vector<double>{-0.4, -0.4, 0, -0.9, -0.9, -0.5}));
}

TEST(WindResultRecords, PastePropertiesCopiesNameFieldsAndPressures)
{
    WindResultRecordClass source;
    source.setName(QStringLiteral("Side Wall (Wall C)"));
    source.setLocation(SideWall);
    source.setCoefficient(-0.65);
    source.setExtentfrom(1);
    source.setExtentto(2);
    source.setWindangle(45);
    source.setAreaType(bat_WallC);
    source.setAlternative(true);
    source.setInternal(5);
    source.setUniform(true);
    source.Setpressure(LSStrength, 1.5);
    source.Setpressure(WS, 1.0);
    source.Setpressure(LSServiceability, 0.5);
    WindResultRecordClass target;
    // A fresh record starts as not uniform, so the true found later can only have come from the
    // copy.
    EXPECT_FALSE(target.uniform());
    // The call runs on the source and fills its argument; swapping the two would overwrite the
    // prepared values.
    source.PastePropertiesTo(target);
    EXPECT_EQ(target.name(), source.name());
    EXPECT_EQ(target.location(), SideWall);
    EXPECT_EQ(target.coefficient(), -0.65);
    EXPECT_EQ(target.extentfrom(), 1);
    EXPECT_EQ(target.extentto(), 2);
    EXPECT_EQ(target.windangle(), 45);
    EXPECT_EQ(target.areaType(), bat_WallC);
    EXPECT_TRUE(target.alternative());
    EXPECT_EQ(target.internal(), 5);
    EXPECT_TRUE(target.uniform());
    EXPECT_EQ(target.Getpressure(LSStrength), 1.5);
    EXPECT_EQ(target.Getpressure(WS), 1.0);
    EXPECT_EQ(target.Getpressure(LSServiceability), 0.5);
}
