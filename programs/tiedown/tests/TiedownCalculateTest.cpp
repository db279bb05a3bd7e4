#include "programs/tiedown/TiedownCalculate.h"
#include "programs/tiedown/TiedownConstants.h"
#include "programs/tiedown/TiedownDataClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TiedownConstants;
using namespace TiedownCalculate;

namespace {

// Closed forms written out from the loading rules: dynamic pressure
// q = 0.6 V² / 1000 kPa; dead loads in kg/m² at 0.8 / 100 kPa; areas of
// one fixing in m².
double q(double V)
{
    return 0.6 * V * V / 1000.0;
}

double kPa(double kgPerSquareMetre)
{
    return kgPerSquareMetre * 0.008;
}

double m2(double a, double b)
{
    return a * b / 1e6;
}

struct Mark {
    TTiedownLocations location = Raft_to_wall;
    bool lower = false;
    double V = 50.0;
    bool cyclonic = false;
    bool sheet = true;
    int uplw = 3000, flw = 2000, spacing = 1200;
    int rafters = 900, battens = 330;
    bool edge = false, reduced = false;
    double batten = 10.0, roof = 40.0, wall = 30.0, upper = 40.0, lowerFloor = 35.0;
};

void fill(TTieDowndata& d, const Mark& m)
{
    d.Init(false, nullptr, QString(), nullptr);
    d.PutDefaultWindSpeed(m.V);
    d.PutDefaultCyclonic(m.cyclonic);
    d.PutTieDownLoc(m.location);
    d.PutLowerLevel(m.lower);
    d.PutIsSheetRoof(m.sheet);
    d.PutWindLoadWidth(m.uplw);
    d.PutFloorLoadWidth(m.flw);
    d.PutFixingSpacing(m.spacing);
    d.PutRafterTrussSpacing(m.rafters);
    d.PutBattenSpacing(m.battens);
    d.PutBattenAtEdgeOfBuilding(m.edge);
    d.PutReducedInternalPressure(m.reduced);
    d.PutBattenDL(m.batten);
    d.PutRoofDL(m.roof);
    d.PutWallDL(m.wall);
    d.PutUpperFloorDL(m.upper);
    d.PutLowerFloorDL(m.lowerFloor);
}

double force(const Mark& m)
{
    TTieDowndata d;
    fill(d, m);
    CalculateTieDownForce(d);
    EXPECT_TRUE(d.GetCalculatedOk()) << d.GetErrorString().toStdString();
    return d.GetTieDownForce();
}

void expectForce(const Mark& m, double expected)
{
    const double got = force(m);
    EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::abs(expected)));
}

} // namespace

TEST(TiedownCalculate, LocationClassesOfEveryLocationOnBothLevels)
{
    const int single[] = {0, 2, 1, 2, 2, 1, 9, 3, 3, 4, 5};
    const int lower[] = {0, 2, 1, 2, 2, 1, 9, 6, 6, 7, 8};
    TTieDowndata d;
    for (int l = 0; l < TiedownLocationCount; ++l) {
        SCOPED_TRACE(l);
        d.PutTieDownLoc(TTiedownLocations(l));
        d.PutLowerLevel(false);
        EXPECT_EQ(GetTieDownLocationClass(d), single[l]);
        d.PutLowerLevel(true);
        EXPECT_EQ(GetTieDownLocationClass(d), lower[l]);
    }
}

TEST(TiedownCalculate, WindClassIndexAtTheClassSpeedsAndBetweenThem)
{
    struct Case {
        bool cyclonic;
        double V;
        double W;
    };
    const Case cases[] = {
        {false, 0.0, 0.0},
        {false, 34.0, 1.0}, {false, 40.0, 2.0}, {false, 50.0, 3.0}, {false, 61.0, 4.0}, {false, 74.0, 5.0},
        {false, 86.0, 6.0},
        {false, 37.0, 1.5},                         // (37 - 34) / 6
        {false, 45.0, 2.5},                         // 2 + (45 - 40) / 10
        {false, 55.5, 3.5},                         // 3 + 5.5 / 11
        {false, 80.0, 5.5},                         // 5 + 6 / 12
        {false, 30.0, 1.0 + (30.0 - 34.0) / 6.0},   // below N1, on the first interval
        {false, 86.5, 0.0},                         // above the last class
        {true, 50.0, 1.0}, {true, 61.0, 2.0}, {true, 74.0, 3.0}, {true, 86.0, 4.0},
        {true, 55.0, 1.0 + 5.0 / 11.0},
        {true, 67.5, 2.5},
        {true, 40.0, 1.0 + (40.0 - 50.0) / 11.0},   // below C1, on the first interval
        {true, 34.0, 1.0 + (34.0 - 50.0) / 11.0},   // an N1 speed is no cyclonic class
        {true, 90.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cyclonic << " " << c.V);
        EXPECT_NEAR(GetWindClassIndex(c.cyclonic, c.V), c.W, 1e-12);
    }
}

TEST(TiedownCalculate, NetUpliftPressureByGroupRoofTypeAndWindStep)
{
    // group 1: classes 3 to 5; group 2: class 6; group 3: classes 7 and 8
    struct Case {
        TTiedownLocations location;
        bool lower;
        bool cyclonic;
        double V;
        bool sheet;
        double P; // table value (by hand) + 0.008 × allowance
    };
    const Case cases[] = {
        {joist_to_bearer, false, false, 50.0, true, 1.01 + 0.008 * 1.7},
        {joist_to_bearer, false, false, 50.0, false, 0.61 + 0.008 * 2.2},
        {bearer_to_stumps, false, false, 61.0, true, 1.82 + 0.008 * 1.7},
        {stud_to_plate, true, false, 61.0, false, 1.42 + 0.008 * 2.6},
        {plate_to_joist, true, false, 50.0, true, 1.01 + 0.008 * 2.1},
        {joist_to_bearer, true, false, 61.0, true, 1.0 + 0.008 * 3.0},
        {bearer_to_stumps, true, false, 50.0, false, 0.0 + 0.008 * 3.5},
        {joist_to_bearer, false, false, 40.0, true, 0.0 + 0.008 * 1.7},
        {joist_to_bearer, false, false, 34.0, true, 0.0 + 0.008 * 1.7},
        // between the classes, a straight line
        {joist_to_bearer, false, false, 45.0, true, 0.5 * 1.01 + 0.008 * 1.7},
        {joist_to_bearer, false, false, 55.5, false, 0.61 + 0.5 * (1.42 - 0.61) + 0.008 * 2.2},
        {bearer_to_stumps, true, false, 55.5, true, 0.5 * 1.0 + 0.008 * 3.0},
        // N5 and N6 on the N4 column
        {joist_to_bearer, false, false, 74.0, true, 1.82 + 0.008 * 1.7},
        {joist_to_bearer, false, false, 86.0, false, 1.42 + 0.008 * 2.2},
        {joist_to_bearer, false, false, 80.0, true, 1.82 + 0.008 * 1.7},
        // below N1, no speed and above N6: the first column
        {joist_to_bearer, false, false, 30.0, true, 0.0 + 0.008 * 1.7},
        {joist_to_bearer, false, false, 0.0, true, 0.0 + 0.008 * 1.7},
        {joist_to_bearer, false, false, 90.0, true, 0.0 + 0.008 * 1.7},
        // cyclonic: C1 to C3, C4 on the C3 column
        {joist_to_bearer, false, true, 50.0, true, 1.2 + 0.008 * 1.7},
        {joist_to_bearer, false, true, 61.0, false, 2.0 + 0.008 * 2.2},
        {stud_to_plate, true, true, 74.0, true, 3.8 + 0.008 * 2.1},
        {bearer_to_stumps, true, true, 50.0, false, 0.5 + 0.008 * 3.5},
        {bearer_to_stumps, true, true, 61.0, true, 1.8 + 0.008 * 3.0},
        {joist_to_bearer, false, true, 86.0, true, 3.8 + 0.008 * 1.7},
        {joist_to_bearer, true, true, 67.5, true, 1.8 + 0.5 * (3.8 - 1.8) + 0.008 * 3.0},
        {joist_to_bearer, false, true, 40.0, true, 1.2 + 0.008 * 1.7},
        // a class that is no floor class: group 1
        {Raft_to_wall, false, false, 50.0, true, 1.01 + 0.008 * 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << " lower " << c.lower << " cyclonic " << c.cyclonic << " V "
                                        << c.V << " sheet " << c.sheet);
        TTieDowndata d;
        d.PutDefaultCyclonic(c.cyclonic);
        d.PutDefaultWindSpeed(c.V);
        d.PutTieDownLoc(c.location);
        d.PutLowerLevel(c.lower);
        d.PutIsSheetRoof(c.sheet);
        EXPECT_NEAR(GetNetUpliftPressure(d), c.P, 1e-12);
    }
}

TEST(TiedownCalculate, BattensAgainstTheClosedForm)
{
    // the worked case: N2, general area, 900 x 330, batten DL 10
    Mark m;
    m.location = Batt;
    m.V = 40.0;
    m.rafters = 900;
    m.battens = 330;
    m.batten = 10.0;
    EXPECT_NEAR(force(m), 0.2899, 5e-5);
    expectForce(m, ((0.9 + 0.2) * q(40) - kPa(10)) * m2(900, 330));
    m.edge = true; // within 1200 mm of the edges: twice Cpe
    EXPECT_NEAR(force(m), 0.5465, 5e-5);
    expectForce(m, ((1.8 + 0.2) * q(40) - kPa(10)) * m2(900, 330));
    // cyclonic: Cpi 0.7, and 0.2 again with the reduced internal pressure
    m.cyclonic = true;
    m.V = 61.0;
    expectForce(m, ((1.8 + 0.7) * q(61) - kPa(10)) * m2(900, 330));
    m.reduced = true;
    expectForce(m, ((1.8 + 0.2) * q(61) - kPa(10)) * m2(900, 330));
    m.edge = false;
    expectForce(m, ((0.9 + 0.2) * q(61) - kPa(10)) * m2(900, 330));
    // the reduced pressure is no reduction on a job that is not cyclonic
    m.cyclonic = false;
    expectForce(m, ((0.9 + 0.2) * q(61) - kPa(10)) * m2(900, 330));
    // battens need no load width or fixing spacing
    m.uplw = 0;
    m.spacing = 0;
    expectForce(m, ((0.9 + 0.2) * q(61) - kPa(10)) * m2(900, 330));
}

TEST(TiedownCalculate, RoofConnectionsAgainstTheClosedForm)
{
    // classes 1, 2, 3 and 9 compute alike: ((Cpe + Cpi) q - roof DL) × ULW × spacing
    const TTiedownLocations roofLocations[] = {Ridge_to_wall, Raft_to_Raft, UPurlin_to_wall, Raft_to_beam,
                                               Raft_to_wall,  Beam_to_stud, stud_to_plate,   plate_to_joist};
    for (const bool cyclonic : {false, true}) {
        for (const TTiedownLocations l : roofLocations) {
            for (const bool sheet : {true, false}) {
                SCOPED_TRACE(testing::Message() << l << " cyclonic " << cyclonic << " sheet " << sheet);
                Mark m;
                m.location = l;
                m.cyclonic = cyclonic;
                m.sheet = sheet; // the roof type counts only at floor level
                m.V = cyclonic ? 74.0 : 61.0;
                m.roof = 60.0;
                m.uplw = 4200;
                m.spacing = 900;
                const double Cpi = cyclonic ? 0.7 : 0.2;
                expectForce(m, ((0.9 + Cpi) * q(m.V) - kPa(60)) * m2(4200, 900));
            }
        }
    }
    // a beam to studs keeps its roof form with the lower level ticked
    Mark m;
    m.location = Beam_to_stud;
    m.lower = true;
    m.roof = 45.0;
    expectForce(m, ((0.9 + 0.2) * q(50) - kPa(45)) * m2(3000, 1200));
}

TEST(TiedownCalculate, FloorConnectionsAgainstTheClosedForm)
{
    // UF × ULW × s - (floor DL × FLW × s + (roof + walls) DL × ULW × s):
    // the floor that holds one fixing down is its load width along the
    // fixing spacing
    struct Case {
        TTiedownLocations location;
        bool lower;
        bool cyclonic;
        double V;
        bool sheet;
        double P;        // net uplift pressure, kPa, from the tables by hand
        double walls;    // number of walls whose dead load resists
        bool twoFloors;  // the lower floor resists too
    };
    const Case cases[] = {
        {joist_to_bearer, false, false, 50.0, true, 1.01 + 0.008 * 1.7, 1, false},
        {bearer_to_stumps, false, false, 61.0, false, 1.42 + 0.008 * 2.2, 1, false},
        {stud_to_plate, true, false, 61.0, true, 1.82 + 0.008 * 2.1, 2, false},
        {plate_to_joist, true, true, 74.0, false, 3.8 + 0.008 * 2.6, 2, false},
        {joist_to_bearer, true, false, 86.0, true, 1.0 + 0.008 * 3.0, 2, true},
        {bearer_to_stumps, true, true, 61.0, false, 1.7 + 0.008 * 3.5, 2, true},
        {joist_to_bearer, false, true, 86.0, true, 3.8 + 0.008 * 1.7, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << " lower " << c.lower << " cyclonic " << c.cyclonic << " V "
                                        << c.V);
        Mark m;
        m.location = c.location;
        m.lower = c.lower;
        m.cyclonic = c.cyclonic;
        m.V = c.V;
        m.sheet = c.sheet;
        m.roof = 20.0;
        m.wall = 5.0;
        m.upper = 10.0;
        m.lowerFloor = 12.0;
        m.uplw = 6000;
        m.flw = 1800;
        m.spacing = 1200;
        const double floorDL = (10.0 + 0.5) + (c.twoFloors ? 12.0 + 0.5 : 0.0);
        const double expected = c.P * m2(6000, 1200)
                                - (kPa(floorDL) * m2(1800, 1200) + kPa(20.0 + c.walls * 5.0) * m2(6000, 1200));
        ASSERT_GT(expected, 0.0);
        expectForce(m, expected);
    }
    // at N1 the table gives nothing: the dead loads hold the floor down
    Mark calm;
    calm.location = joist_to_bearer;
    calm.V = 34.0;
    calm.roof = 1.0;
    calm.wall = 0.7;
    calm.upper = 0.0;
    calm.flw = 0;
    TTieDowndata d;
    fill(d, calm);
    CalculateTieDownForce(d);
    EXPECT_TRUE(d.GetCalculatedOk());
    EXPECT_EQ(d.GetTieDownForce(), 0.0);
}

TEST(TiedownCalculate, MissingInputsGiveTheirMessagesInOrder)
{
    struct Case {
        TTiedownLocations location;
        QString expected;
    };
    const QChar lf(10);
    const Case cases[] = {
        {Batt, NoBattenDL + lf + NoWindSpeed + lf + NoRafterTrussSpacing + lf + NoBattenSpacing},
        {Raft_to_wall, NoRoofDL + lf + NoWindSpeed + lf + NoWindLoadWidth + lf + NoFixingSpacing},
        {bearer_to_stumps, NoRoofDL + lf + NoWindSpeed + lf + NoWindLoadWidth + lf + NoFixingSpacing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        TTieDowndata d;
        d.PutTieDownLoc(c.location);
        // a wall and floor dead load are no roof dead load
        d.PutWallDL(30.0);
        d.PutUpperFloorDL(40.0);
        CalculateTieDownForce(d);
        EXPECT_FALSE(d.GetCalculatedOk());
        EXPECT_EQ(d.GetErrorString(), c.expected);
        EXPECT_EQ(d.GetTieDownForce(), 0.0);
    }
    // one input missing: its message alone, and the force computed all the same
    Mark m;
    m.location = Raft_to_wall;
    m.roof = 0.0;
    TTieDowndata d;
    fill(d, m);
    CalculateTieDownForce(d);
    EXPECT_FALSE(d.GetCalculatedOk());
    EXPECT_EQ(d.GetErrorString(), NoRoofDL);
    EXPECT_NEAR(d.GetTieDownForce(), (0.9 + 0.2) * q(50) * m2(3000, 1200), 1e-12);
    // a second run starts from no messages
    d.PutRoofDL(40.0);
    CalculateTieDownForce(d);
    EXPECT_TRUE(d.GetCalculatedOk());
    EXPECT_EQ(d.GetErrorString(), QString());
}

TEST(TiedownCalculate, ANegativeOrUndefinedForceIsZero)
{
    Mark heavy;
    heavy.location = Raft_to_wall;
    heavy.V = 34.0;
    heavy.roof = 100.0;
    TTieDowndata d;
    fill(d, heavy);
    CalculateTieDownForce(d);
    ASSERT_LT((0.9 + 0.2) * q(34) - kPa(100), 0.0);
    EXPECT_TRUE(d.GetCalculatedOk());
    EXPECT_EQ(d.GetTieDownForce(), 0.0);

    Mark undefined;
    undefined.location = Raft_to_wall;
    undefined.roof = std::numeric_limits<double>::quiet_NaN();
    fill(d, undefined);
    CalculateTieDownForce(d);
    EXPECT_EQ(d.GetTieDownForce(), 0.0);
    EXPECT_EQ(d.GetErrorString(), NoRoofDL);
}

TEST(TiedownCalculate, TheAreaOfLargeWidthsAndSpacingsDoesNotOverflow)
{
    // 50,000 × 50,000 mm is past the 32-bit range as a product of integers
    Mark m;
    m.location = Raft_to_wall;
    m.uplw = 50000;
    m.spacing = 50000;
    expectForce(m, ((0.9 + 0.2) * q(50) - kPa(40)) * 2500.0);
    Mark floor;
    floor.location = bearer_to_stumps;
    floor.V = 61.0;
    floor.uplw = 50000;
    floor.flw = 50000;
    floor.spacing = 50000;
    floor.roof = 10.0;
    floor.wall = 0.0;
    floor.upper = 0.0;
    expectForce(floor, (1.82 + 0.008 * 1.7) * 2500.0 - (kPa(0.5) * 2500.0 + kPa(10.0) * 2500.0));
}

TEST(TiedownCalculate, AnUnchangedResultLeavesTheMarkUnchanged)
{
    Mark m;
    TTieDowndata d;
    fill(d, m);
    CalculateTieDownForce(d);
    d.PutDataChanged(false);
    CalculateTieDownForce(d);
    EXPECT_FALSE(d.GetDataChanged());
    d.PutRoofDL(41.0);
    d.PutDataChanged(false);
    CalculateTieDownForce(d);
    EXPECT_TRUE(d.GetDataChanged()); // a new force is a change
}
