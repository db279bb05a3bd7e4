/*
 * Tests the table look-up, the racking force calculation and the building list of
 * TBracingDesignData. The force tests set inputs on a building, call CalaculateForces and compare
 * the stored areas, Cpt values and forces with figures computed here, mostly through
 * sidePressure() and endPressure(). The Cpt values already include the pressure. Forces stay on
 * their building and are also summed by compass direction; -1 works out the whole list and a
 * positive number that one building. Levels count from 1, the ground floor.
 */
#include "programs/bracing/BracingDesignData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The racking forces checked against the wind-area method worked by hand:
// the roof and wall area above the mid-height of a level times the net
// pressure 0.8 qz Cpt, qz = 0.6 V^2 / 1000 kPa, the coefficients read off
// the tables by hand (linear between the printed keys).
namespace {

double tanDeg(double a)
{
    return std::tan(a * std::numbers::pi / 180.0);
}

// The hand figures rest on these defaults: one storey, 15 m by 7 m, walls of 2.4 m, pitches of
// 22.5 degrees and hips at both ends.
TBracingDefaults defaults()
{
    return TBracingDefaults();
}

// Weighted wall and roof coefficient of a side wall, as the hand method works it.
double sidePressure(double q, double Cw, double Cr, double f, double W, double pitch)
{
    // The wall is weighted by its height f and the roof by its rise over half the width. For wall
    // A of the single-storey test f is 1.2 and the rise 1.45, so the result is 1.2 * (1.15 * 1.2 +
    // 0.794 * 1.45) / 2.65 = 1.146.
    const double t = tanDeg(pitch);
    return q * (Cw * f + Cr * (W / 2) * t) / (f + t * W / 2);
}

// An end wall carries a triangle of roof, whose mean height is half the rise, W / 4 * tan(pitch);
// 1.2 is the wall coefficient. The single-storey test gives 1.2 * (0.794 * 0.725 + 1.2 * 1.2) /
// 1.925 = 1.257.
double endPressure(double q, double Cr, double f, double W, double pitch)
{
    const double t = tanDeg(pitch);
    return q * (Cr * (W / 4) * t + 1.2 * f) / (f + t * W / 4);
}

constexpr double tight = 1e-9;

} // namespace

TEST(CptTables, LookUpAtKeysBetweenBelowAndAbove)
{
    TBracingDesignData data(defaults());
    struct Case { const char* what; double R; double C; double expected; };
    // R picks the row by height ratio and C the column by pitch. In the bilinear case the pitch is
    // interpolated first, giving 0.4 on row 0.5 and 0.2 on row 1, and the ratio 0.75 then lies
    // halfway, at 0.3. Past the last key of either the value stays at that key's.
    const Case roof[] = {
        {"at the 10 degree key", 0.5, 10, 0.1},
        {"halfway between 9.9 and 10", 0.5, 9.95, 0.05},
        {"between pitches on a key row", 0.25, 22.5, 0.85},
        {"bilinear", 0.75, 17.5, (0.2 + 0.5 * 0.4 + 0.1 + 0.5 * 0.2) / 2},
        {"ratio at the last key", 1, 30, 0.8},
        {"ratio above the last key", 3, 30, 0.8},
        {"pitch at the last key", 0.5, 60, 1.2},
        {"pitch above the last key", 0.5, 75, 1.2},
        {"both above", 5, 80, 1.2},
        {"at the first keys", 0, 0, 0},
    };
    for (const Case& c : roof) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(TBracingDesignData::InterpolateCptTable(data.roofTable(), c.R, c.C), c.expected, tight);
    }
    const Case side[] = {
        {"side wall at a key", -1, 25, 1.2},
        {"side wall between", -1, 22.5, 1.15},
        {"side wall from 25 to 89", -1, 57, 1.2},
        {"side wall at and above 89", -1, 120, 1.2},
        {"side wall below the first key", -1, -5, 1.1},
    };
    for (const Case& c : side) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(TBracingDesignData::InterpolateCptTable(data.sideWallTable(), c.R, c.C), c.expected, tight);
    }
    // below the first key the first pair is extended
    TCptTable rising;
    // The keys 1, 2 and 4 carry 10, 20 and 40. At 0 the slope of the first pair runs back to 10 -
    // 10 = 0, where holding the first value would give 10. At 3 the result is halfway between 20
    // and 40.
    rising.ColumnKeys = {1, 2, 4};
    rising.Values = {{10, 20, 40}};
    EXPECT_NEAR(TBracingDesignData::InterpolateCptTable(rising, -1, 0), 0, tight);
    EXPECT_NEAR(TBracingDesignData::InterpolateCptTable(rising, -1, 3), 30, tight);
    EXPECT_NEAR(TBracingDesignData::InterpolateCptTable(rising, -1, 2), 20, tight);
    EXPECT_NEAR(TBracingDesignData::InterpolateCptTable(data.endWallTable(), -1, 3), 0.95, tight);
}

TEST(RackingForces, SingleStoreyHipRoofAsWorkedByHand)
{
    TBracingDesignData data(defaults());
    data.PutUltimateWS(50);
    data.CalaculateForces(-1);
    const TBuildingData& b = *data.GetBuildingData();

    const double L = 15, W = 7, H = 2.4, p = 22.5;
    const double h = W / 2 * tanDeg(p);
    const double run = h / tanDeg(p);
    // Seen from a long side the roof is the full rectangle, 15 * 1.4497 = 21.75, less a triangle
    // of 1.4497 * 3.5 / 2 = 2.54 for the hip at each end, which leaves 16.67 square metres.
    const double roofAC = L * h - 2 * (h * run / 2);
    const double roofBD = W * h / 2;
    const double qz = 0.6 * 50 * 50 / 1000;
    const double q = 0.8 * qz;
    const double f = H / 2;
    // roof coefficient at h/W = 2.4/7 between the 0.25 and 0.5 rows, 22.5 degrees
    const double ratio = H / W;
    // The ratio 0.343 lies 0.371 of the way from row 0.25 to row 0.5, so Cr = 0.85 - 0.371 * 0.15
    // = 0.794.
    const double Cr = 0.85 + (ratio - 0.25) / 0.25 * (0.7 - 0.85);
    const double cptA = sidePressure(q, 1.15, Cr, f, W, p);
    const double cptB = endPressure(q, Cr, f, W, p);

    EXPECT_NEAR(b.RoofHeight, h, tight);
    EXPECT_NEAR(b.ProjectedRoofAreaAC, roofAC, tight);
    EXPECT_NEAR(b.ProjectedRoofAreaBD, roofBD, tight);
    EXPECT_NEAR(data.GetQz(), 1.5, tight);
    EXPECT_NEAR(b.ProjectedWallAreaAC[1], 18.0, tight);
    EXPECT_NEAR(b.ProjectedWallAreaBD[1], 8.4, tight);
    EXPECT_NEAR(b.CptA[1], cptA, tight);
    EXPECT_NEAR(b.CptC[1], cptA, tight);
    EXPECT_NEAR(b.CptB[1], cptB, tight);
    EXPECT_NEAR(b.CptD[1], cptB, tight);
    EXPECT_NEAR(b.RackingForceA[1], (roofAC + L * f) * cptA, tight);
    EXPECT_NEAR(b.RackingForceB[1], (roofBD + W * f) * cptB, tight);
    // the figures as the method's worked example rounds them
    EXPECT_NEAR(b.RoofHeight, 1.4497, 1e-4);
    EXPECT_NEAR(b.ProjectedRoofAreaAC, 16.672, 1e-3);
    EXPECT_NEAR(b.CptA[1], 1.1465, 1e-4);
    EXPECT_NEAR(b.CptB[1], 1.2567, 1e-4);
    EXPECT_NEAR(b.RackingForceA[1], 39.75, 0.005);
    EXPECT_NEAR(b.RackingForceB[1], 16.93, 0.005);
    EXPECT_NEAR(data.GetRackingForceSouth()[1], b.RackingForceA[1], tight);
    EXPECT_NEAR(data.GetRackingForceNorth()[1], b.RackingForceC[1], tight);
    EXPECT_NEAR(data.GetRackingForceEast()[1], b.RackingForceB[1], tight);
    EXPECT_NEAR(data.GetRackingForceWest()[1], b.RackingForceD[1], tight);
}

TEST(RackingForces, TwoStoreysUnequalPitchesAndGableEnd)
{
    TBracingDesignData data(defaults());
    data.PutUltimateWS(41);
    TBuildingData& b = *data.GetBuildingData();
    b.RoofPitchC = 30;
    b.EndTypeD = Flat;
    b.EndPitchD = 90;
    b.NumFloors = 2;
    data.CalaculateForces(1);

    const double L = 15, W = 7, H = 2.4, Df = 0.3;
    const double tA = tanDeg(22.5), tC = tanDeg(30);
    // The slopes meet where their rises are equal: xA + xC = W and xA * tA = xC * tC give this
    // height, here 1.69 m. Equal pitches turn it back into W / 2 * tan(pitch).
    const double h = W * tA * tC / (tA + tC);
    const double qz = 0.6 * 41 * 41 / 1000;
    const double q = 0.8 * qz;
    const double roofAC = L * h - h * (h / tA) / 2; // hip at B only
    const double roofBD = W * h / 2;
    EXPECT_NEAR(data.GetQz(), 1.0086, 1e-4);
    EXPECT_NEAR(b.RoofHeight, h, tight);
    EXPECT_NEAR(b.ProjectedRoofAreaAC, roofAC, tight);
    // wall above the mid-height: ground floor half its own wall, the floor and the upper wall
    EXPECT_NEAR(b.ProjectedWallAreaAC[1], L * (H / 2 + Df + H), tight);
    EXPECT_NEAR(b.ProjectedWallAreaAC[2], L * (H / 2), tight);
    EXPECT_NEAR(b.ProjectedWallAreaBD[1], W * (H / 2 + Df + H), tight);
    // the gable end takes the wall coefficient alone
    EXPECT_NEAR(b.CptD[1], q * 1.2, tight);
    EXPECT_NEAR(b.CptD[2], q * 1.2, tight);
    EXPECT_NEAR(b.RackingForceD[1], (roofBD + W * (H / 2 + Df + H)) * q * 1.2, tight);
    // upper level: height ratio 2.4/7 between rows 0.25 and 0.5, pitch 30 reads 0.9 and 0.8
    const double ratioTop = H / W;
    const double CrC = 0.9 + (ratioTop - 0.25) / 0.25 * (0.8 - 0.9);
    // The coefficient weighs the roof by wall C's own pitch over half the width, 3.5 * tan(30) =
    // 2.02 m, whereas the projected areas use the ridge height of 1.69 m.
    EXPECT_NEAR(b.CptC[2], sidePressure(q, 1.2, CrC, H / 2, W, 30), tight);
    // the worked example's rounded figures
    const double expected1[] = {64.67, 30.09, 68.98, 32.15};
    const double expected2[] = {30.75, 12.09, 31.81, 13.85};
    const double got1[] = {b.RackingForceA[1], b.RackingForceB[1], b.RackingForceC[1], b.RackingForceD[1]};
    const double got2[] = {b.RackingForceA[2], b.RackingForceB[2], b.RackingForceC[2], b.RackingForceD[2]};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got1[i], expected1[i], 0.005);
        EXPECT_NEAR(got2[i], expected2[i], 0.005);
    }
    EXPECT_NEAR(b.CptD[1], 0.9683, 1e-4);
}

TEST(RackingForces, SkillionFromEachWall)
{
    for (const bool fromA : {true, false}) {
        SCOPED_TRACE(fromA ? "from wall A" : "from wall C");
        TBracingDesignData data(defaults());
        data.PutUltimateWS(50);
        TBuildingData& b = *data.GetBuildingData();
        b.RoofType = Skillon;
        // The 90 degrees mark the high side of the skillion. Running the test both ways round
        // shows that walls A and C swap roles.
        b.RoofPitchA = fromA ? 15 : 90;
        b.RoofPitchC = fromA ? 90 : 15;
        b.EndTypeB = b.EndTypeD = Flat;
        b.EndPitchB = b.EndPitchD = 90;
        data.CalaculateForces(1);

        const double L = 15, W = 7, H = 2.4;
        // A single slope rises over the full width, 7 * tan(15) = 1.88 m, and with gables at both
        // ends nothing is taken off the rectangle.
        const double h = W * tanDeg(15);
        const double q = 0.8 * 1.5;
        EXPECT_NEAR(b.RoofHeight, h, tight);
        EXPECT_NEAR(b.ProjectedRoofAreaAC, L * h, tight);
        EXPECT_NEAR(b.ProjectedRoofAreaBD, 0.7 * W * h / 2, tight);
        // the wall under the high side sees no roof plane
        const double Cr = 0.5; // 15 degrees, ratio 2.4/7 between rows 0.25 (0.5) and 0.5 (0.2)
        const double ratio = H / W;
        const double CrAt = Cr + (ratio - 0.25) / 0.25 * (0.2 - 0.5);
        const double pitched = sidePressure(q, 1.1, CrAt, H / 2, W, 15);
        EXPECT_NEAR(fromA ? b.CptA[1] : b.CptC[1], pitched, tight);
        EXPECT_NEAR(fromA ? b.CptC[1] : b.CptA[1], q * 1.2, tight);
        EXPECT_NEAR(b.CptB[1], q * 1.2, tight);
        EXPECT_NEAR(b.RackingForceB[1], (0.7 * W * h / 2 + W * H / 2) * q * 1.2, tight);
    }
}

TEST(RackingForces, ValleyEndAddsItsTriangle)
{
    TBracingDesignData data(defaults());
    TBuildingData& b = *data.GetBuildingData();
    b.EndTypeB = Valley;
    b.EndPitchB = 30;
    data.CalaculateForces(1);
    const double h = 3.5 * tanDeg(22.5);
    const double hipD = h * (h / tanDeg(22.5)) / 2;
    // A valley adds the triangle that a hip takes off. Its run is 1.45 / tan(30) = 2.51 m against
    // 3.5 m for the hip at D, so the area comes to 21.75 - 2.54 + 1.82 = 21.03.
    const double valleyB = h * (h / tanDeg(30)) / 2;
    EXPECT_NEAR(b.ProjectedRoofAreaAC, 15 * h - hipD + valleyB, tight);
}

TEST(RackingForces, FourStoreysOfDifferentHeights)
{
    TBracingDesignData data(defaults());
    data.PutUltimateWS(50);
    TBuildingData& b = *data.GetBuildingData();
    b.NumFloors = 4;
    // Index 0 is unused. Df[k] is the depth of the floor under level k, so Df[1] takes no part in
    // the sums below.
    const double H[5] = {0, 3.0, 2.7, 2.4, 2.1};
    const double Df[5] = {0, 0, 0.3, 0.35, 0.25};
    for (int k = 1; k <= 4; ++k) {
        b.FloorHeight[k] = H[k];
        b.FloorDepth[k] = Df[k];
    }
    data.CalaculateForces(1);

    const double W = 7, L = 15;
    const double q = 0.8 * 1.5;
    const double h = W / 2 * tanDeg(22.5);
    const double roofAC = L * h - 2 * h * (h / tanDeg(22.5)) / 2;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // the wall above the mid-height of level k, and the height from its
        // floor to the top of the walls
        double above = H[k] / 2;
        double fromBase = H[k];
        // For level 2 the loop gives above = 1.35 + 0.35 + 2.4 + 0.25 + 2.1 = 6.45 and fromBase =
        // 2.7 + 5.1 = 7.8.
        for (int m = k + 1; m <= 4; ++m) {
            above += Df[m] + H[m];
            fromBase += Df[m] + H[m];
        }
        EXPECT_NEAR(b.ProjectedWallAreaAC[k], L * above, tight);
        EXPECT_NEAR(b.ProjectedWallAreaBD[k], W * above, tight);
        // levels under another take the end wall ratio over 1.5 widths
        const double ratio = fromBase / W;
        // Level 2 reads the side walls at 7.8 / 7 = 1.11, which gives 0.45, and the end walls at
        // 7.8 / 10.5 = 0.743, which gives 0.579. The top level uses one ratio for both.
        const double endRatio = k == 4 ? ratio : fromBase / (1.5 * W);
        const auto roofAt = [](double r) {
            // 22.5 degrees: 0.85 on rows 0 and 0.25, 0.7 on row 0.5, 0.45 on row 1
            if (r >= 1)
                return 0.45;
            if (r >= 0.5)
                return 0.7 + (r - 0.5) / 0.5 * (0.45 - 0.7);
            if (r >= 0.25)
                return 0.85 + (r - 0.25) / 0.25 * (0.7 - 0.85);
            return 0.85;
        };
        const double cptA = sidePressure(q, 1.15, roofAt(ratio), above, W, 22.5);
        const double cptB = endPressure(q, roofAt(endRatio), above, W, 22.5);
        EXPECT_NEAR(b.CptA[k], cptA, tight);
        EXPECT_NEAR(b.CptB[k], cptB, tight);
        EXPECT_NEAR(b.RackingForceA[k], (roofAC + L * above) * cptA, tight);
        EXPECT_NEAR(data.GetRackingForceSouth()[k], b.RackingForceA[k], tight);
    }
    EXPECT_GT(b.RackingForceA[1], b.RackingForceA[2]);
    EXPECT_GT(b.RackingForceA[3], b.RackingForceA[4]);
}

TEST(RackingForces, RotationsSendEachWallToItsDirection)
{
    struct Case { int rotation; int south; int east; int north; int west; }; // wall index 0 A .. 3 D
    // Rotation 2 turns wall D to the south, A east, B north and C west. From rotation 1 to 4 the
    // south wall goes A, D, C, B.
    const Case cases[] = {{1, 0, 1, 2, 3}, {2, 3, 0, 1, 2}, {3, 2, 3, 0, 1}, {4, 1, 2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        TBracingDesignData data(defaults());
        data.PutUltimateWS(50);
        data.SetArraySize(2, -1, defaults());
        TBuildingData& first = *data.buildingData(1);
        first.RoofPitchC = 30; // every wall its own force
        first.EndTypeD = Valley;
        TBuildingData& second = *data.buildingData(2);
        second.Length = 10;
        second.Width = 6;
        second.RotateBuilding = static_cast<quint8>(c.rotation);
        data.CalaculateForces(-1);
        const TBuildingData& a = *data.buildingData(1);
        const TBuildingData& b = *data.buildingData(2);
        const auto wall = [](const TBuildingData& x, int i) {
            const TFloorArray* w[4] = {&x.RackingForceA, &x.RackingForceB, &x.RackingForceC, &x.RackingForceD};
            return (*w[i])[1];
        };
        // Building 1 keeps the default rotation, so its walls A to D stay with south, east, north
        // and west; building 2 adds the wall named by the case.
        EXPECT_NEAR(data.GetRackingForceSouth()[1], wall(a, 0) + wall(b, c.south), tight);
        EXPECT_NEAR(data.GetRackingForceEast()[1], wall(a, 1) + wall(b, c.east), tight);
        EXPECT_NEAR(data.GetRackingForceNorth()[1], wall(a, 2) + wall(b, c.north), tight);
        EXPECT_NEAR(data.GetRackingForceWest()[1], wall(a, 3) + wall(b, c.west), tight);
    }
}

TEST(RackingForces, WallsLeftOutKeepTheirForcesButAddNothing)
{
    TBracingDesignData data(defaults());
    data.PutUltimateWS(50);
    data.SetArraySize(2, -1, defaults());
    data.buildingData(2)->IncludeA = false;
    data.buildingData(2)->IncludeD = false;
    // The value 7 lies outside the rotations 1 to 4, so building 2 reaches none of the four
    // totals, though its own wall forces are still worked out.
    data.buildingData(2)->RotateBuilding = 7; // no direction at all
    data.buildingData(1)->IncludeB = false;
    data.CalaculateForces(-1);
    const TBuildingData& a = *data.buildingData(1);
    EXPECT_GT(data.buildingData(2)->RackingForceA[1], 0);
    EXPECT_GT(a.RackingForceB[1], 0);
    EXPECT_NEAR(data.GetRackingForceSouth()[1], a.RackingForceA[1], tight);
    EXPECT_NEAR(data.GetRackingForceEast()[1], 0, tight);
    EXPECT_NEAR(data.GetRackingForceNorth()[1], a.RackingForceC[1], tight);
    EXPECT_NEAR(data.GetRackingForceWest()[1], a.RackingForceD[1], tight);
}

TEST(RackingForces, AllBuildingsAtOnceAsEachAlone)
{
    TBracingDesignData all(defaults());
    all.PutUltimateWS(45);
    all.SetArraySize(3, -1, defaults());
    all.buildingData(2)->NumFloors = 3;
    all.buildingData(3)->RoofType = Skillon;
    all.buildingData(3)->RoofPitchC = 90;
    TBracingDesignData alone(defaults());
    alone.PutUltimateWS(45);
    alone.SetArraySize(3, -1, defaults());
    *alone.buildingData(2) = *all.buildingData(2);
    *alone.buildingData(3) = *all.buildingData(3);
    all.CalaculateForces(-1);
    for (int n = 1; n <= 3; ++n)
        alone.CalaculateForces(n);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(all.buildingData(n)->RackingForceA, alone.buildingData(n)->RackingForceA);
        EXPECT_EQ(all.buildingData(n)->CptD, alone.buildingData(n)->CptD);
    }
    // Three single runs have to end with the same totals as one run over the list, so
    // CalaculateForces(n) must leave the sum over the whole list and count no building twice.
    EXPECT_EQ(all.GetRackingForceSouth(), alone.GetRackingForceSouth());
}

TEST(BuildingList, GrowsAndShrinksKeepingTheOthers)
{
    TBracingDesignData data(defaults());
    data.SetArraySize(3, -1, defaults());
    data.buildingData(1)->Length = 11;
    data.buildingData(2)->Length = 12;
    data.buildingData(3)->Length = 13;
    data.DataChanged = false;
    data.PutCurrentBuildingNumber(3);

    // The second argument is the number of the building to drop. Without building 2 the lengths 11
    // and 13 remain, and the former building 3 is now number 2.
    data.SetArraySize(2, 2, defaults());
    EXPECT_EQ(data.GetNumBuildings(), 2);
    EXPECT_EQ(data.buildingData(1)->Length, 11);
    EXPECT_EQ(data.buildingData(2)->Length, 13);
    EXPECT_TRUE(data.DataChanged);

    // The list grows by a building with the default length 15, not by the one that was number 3
    // before.
    data.SetArraySize(3, -1, defaults());
    EXPECT_EQ(data.buildingData(3)->Length, 15);
    EXPECT_EQ(data.buildingData(3)->NumFloors, 1);

    TBracingDesignData one(defaults());
    one.GetBuildingData()->Length = 20;
    // The list doesn't become empty: asked for size 0 with building 1 dropped, it keeps one
    // building, back at the default length 15 instead of 20.
    one.SetArraySize(0, 1, defaults());
    EXPECT_EQ(one.GetNumBuildings(), 1);
    EXPECT_EQ(one.buildingData(1)->Length, 15);

    // A number past the end is held at the last building, here 3.
    data.PutCurrentBuildingNumber(9);
    EXPECT_EQ(data.GetCurrentBuildingNumber(), 3);
}
