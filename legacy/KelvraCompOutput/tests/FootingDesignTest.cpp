/*
 * Checks footing design by writing member and soil files into a temporary folder, running
 * CalculateFootings on a footing record and comparing the resulting sizes, pressures and weights
 * with values worked out independently. The expected sizes mostly come from small reference
 * searches that repeat the stepping rule with closed-form pressures or volumes, so a change of the
 * rule has to be made on both sides. Files must be written before a design is asked for, because
 * the loads are read from the folder during the call. Lengths are in mm in the records and in m in
 * the formulas, with loads in kN and pressures in kPa.
 */
#include "FootingFixtures.h"

#include "legacy/KelvraCompOutput/ZudoroVodiCalculate.h"

#include <cmath>
#include <functional>

using namespace FootingFixtures;
using namespace ZudoroVodiCalculate;

namespace {

constexpr double Pi = 3.14159265358979323846;

// A member whose axial load is `compression` kN (written negative) in one
// combination and a tension of `tension` in another.
TBeamDetails column(const QString& name, double compression, double tension = 0)
{
    // The governing value sits between smaller ones, so code taking the first or last combination
    // would be caught. With 200 and 50 the axial list is 0, 0, -200, 50, -100, which gives a
    // gravity load of 200 and an uplift of 50.
    MemberLoads l;
    l.axial = {0, 0, -compression, tension, -compression / 2};
    return member(name, l);
}

// One job folder with its input files. A test calls members, and soil where it matters, before
// design; after that design can be called repeatedly with different records on the same files.
struct DesignJob {
    TestFolder folder;
    void members(const QList<TBeamDetails>& list) { writeMemberFile(folder, list); }
    void soil(const QString& text) { folder.write(QStringLiteral("SoilType.dta"), text.toLatin1()); }
    TFootingData design(const TFootingRecord& record, const TFootingSystemDataClass& s) const
    {
        // A new result object for each call keeps sizes from an earlier design out of this one.
        // The record is copied in, so the caller can change its own copy and design again.
        TFootingData data;
        data.FootingRecord = record;
        CalculateFootings(data, s, folder.path(), FootingFixtures::Job, folder.path());
        return data;
    }
};

// The tests fill the list from index 1. Reaction 0 selects the member's axial load, while a number
// such as 2 selects that reaction of a beam.
void addMember(TFootingRecord& r, int i, const QString& mark, int reaction = 0)
{
    r.FootingInputRecord.MarkToDesign[i].Mark = mark;
    r.FootingInputRecord.MarkToDesign[i].Reaction = reaction;
}

// XFrom and YFrom name the line an offset is measured from: 0 is the near edge, 1 the centre and 2
// the far edge. Mark and reaction together must match an entry of the member list, or be the
// additional load's mark, for the entry to count.
void addEccentric(TFootingRecord& r, int i, const QString& mark, int x, int xFrom, int y, int yFrom, int reaction = 0)
{
    TEccecRecord& e = r.FootingInputRecord.EccentricityRecord[i];
    e.Mark = mark;
    e.XOffSet = x;
    e.XFrom = static_cast<qint8>(xFrom);
    e.YOffSet = y;
    e.YFrom = static_cast<qint8>(yFrom);
    e.Reaction = static_cast<qint8>(reaction);
}

// The first size of the search's grid that passes: the start size itself,
// else the start brought onto the grid (round: the nearest multiple of
// the step, square: the next one, at least the minimum), then every further
// multiple of the step.
int firstPassing(int start, int step, bool round, int minimum, const std::function<bool(double)>& passes)
{
    // The start is tried before any rounding, so a size off the grid is kept when it is enough: a
    // 620 square with 5 kN at 100 kPa stays 620.
    if (passes(start))
        return start;
    // With start 620 and step 50 a round pad goes down to 600, since 12.4 rounds to 12, while a
    // square goes up to 650. The round search can therefore try a size below its start.
    int size = start;
    if (start % step != 0)
        size = round ? static_cast<int>(std::floor(static_cast<double>(start) / step + 0.5)) * step
                     : std::max((start / step + 1) * step, minimum);
    // The predicate must become true at some size and the step must be positive, or this loop does
    // not end. Designs that cannot succeed are tested separately, without this helper.
    while (!passes(size))
        size += step;
    return size;
}

} // namespace

TEST(FootingLoads, TheLargestOfTheCombinationsNeverNegative)
{
    DesignJob job;
    MemberLoads l;
    // Signs run opposite ways in the two lists: a positive reaction presses on the footing, but a
    // negative axial load is the compression. Reaction 2 gives 30 down and 7 up; the axial list
    // gives 40 down and 22 up.
    l.reactions[2] = {12, -7, 30, 25, -3};
    l.reactions[3] = {-4, -9};
    l.axial = {-15, 8, -40, 22};
    job.members({member(QStringLiteral("B1"), l)});
    const QString path = job.folder.path();
    EXPECT_DOUBLE_EQ(GetReactionGravityLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1"), 2), 30);
    EXPECT_DOUBLE_EQ(GetReactionUpLiftLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1"), 2), 7);
    // Reaction 3 has only negative values, so its gravity load is 0 and not -4. An unknown mark
    // and reaction 11, which the member was given no loads for, also read as 0.
    EXPECT_DOUBLE_EQ(GetReactionGravityLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1"), 3), 0);
    EXPECT_DOUBLE_EQ(GetReactionUpLiftLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1"), 3), 9);
    EXPECT_DOUBLE_EQ(GetAxialGravityLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1")), 40);
    EXPECT_DOUBLE_EQ(GetAxialUpLiftLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1")), 22);
    EXPECT_DOUBLE_EQ(GetAxialGravityLoadFromFile(path, FootingFixtures::Job, QStringLiteral("NONE")), 0);
    EXPECT_DOUBLE_EQ(GetReactionGravityLoadFromFile(path, FootingFixtures::Job, QStringLiteral("B1"), 11), 0);

    // the one pass over the member file gives the same loads
    TFootingLoads loads;
    loads.Read(path, FootingFixtures::Job, {QStringLiteral("B1"), QStringLiteral("NONE")});
    EXPECT_DOUBLE_EQ(loads.Gravity(QStringLiteral("B1"), 2), 30);
    EXPECT_DOUBLE_EQ(loads.Uplift(QStringLiteral("B1"), 3), 9);
    // Reaction number 0 stands for the axial load here, so one lookup serves columns and beams
    // alike.
    EXPECT_DOUBLE_EQ(loads.Gravity(QStringLiteral("B1"), 0), 40);
    EXPECT_DOUBLE_EQ(loads.Uplift(QStringLiteral("B1"), 0), 22);
    EXPECT_DOUBLE_EQ(loads.Gravity(QStringLiteral("NONE"), 0), 0);
}

TEST(FootingDesign, OffsetsFromTheEdgesAndTheCentre)
{
    struct Case {
        int a, from, size;
        bool centre;
        int expected;
    };
    // The last flag chooses the origin of the result: the centre when true, the near edge when
    // false. An offset of 100 from the far edge of a 600 pad is 500 from the near edge. Halves are
    // whole numbers, so a 601 pad has its centre at 300 and 100 from the far edge becomes 300 -
    // 100 = 200.
    const Case cases[] = {
        {100, 1, 600, false, 400}, {100, 0, 600, true, -200}, {100, 2, 601, true, 200}, {100, 0, 600, false, 100},
        {100, 2, 600, false, 500}, {100, 1, 600, true, 100},  {-75, 1, 601, false, 225}, {100, 0, 601, true, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.from << " " << c.size << " " << c.centre);
        EXPECT_EQ(DetermineOffSetDistance(c.a, c.from, c.size, c.centre), c.expected);
    }
    // GetPadArea numbers its shapes from 1, with 1 round and 3 rectangular, whereas the footing
    // records count from 0. It takes mm and returns square metres.
    EXPECT_NEAR(GetPadArea(1, 1600, 0), Pi * 1.6 * 1.6 / 4, 1e-12);
    EXPECT_NEAR(GetPadArea(3, 1200, 900), 1.08, 1e-12);
    // The expected value is moment times distance over inertia: 80 x 0.25 / 0.1 = 200, the
    // distance being given as 250 mm. An inertia of 0 yields 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(EccentricityBearingPressure(250, 1, 80, 0.1), 200);
    EXPECT_DOUBLE_EQ(EccentricityBearingPressure(250, 1, 80, 0), 0);
}

TEST(FootingDesign, ConcentricSizesAreTheFirstOfTheGridThatHoldTheLoad)
{
    // the example of the design: 600 fails, stays on its grid, then 650,
    // 700 ... until pi D^2/4 x 100 >= 200
    DesignJob job;
    job.members({column(QStringLiteral("C1"), 200)});
    TFootingRecord round = footing(QStringLiteral("F1"), 0, 600);
    addMember(round, 1, QStringLiteral("C1"));
    const TFootingData r = job.design(round, settings());
    // 1550 gives 1.887 m2, too little for the 2 m2 needed, and 1600 gives 2.011 m2.
    EXPECT_EQ(r.GetDesignData().Diameter, 1600);
    EXPECT_DOUBLE_EQ(r.GetDesignData().GravityLoad, 200);
    EXPECT_NEAR(r.GetDesignData().GravityBearingPressure, 200 / (Pi * 1.6 * 1.6 / 4), 1e-9);
    // Without an eccentric entry the final pressure is just the gravity pressure.
    EXPECT_DOUBLE_EQ(r.GetDesignData().FinalBearingPressure_, r.GetDesignData().GravityBearingPressure);
    EXPECT_EQ(r.GetDesignData().EccentricityBearingPressure, 0);

    struct Case {
        int shape, minimum, step;
        double load, sbp, sfg;
        bool weight;
        int upstand;
    };
    // The 620 rows show the two grids: 80 kN needs 0.8 m2, which a round pad reaches at 1050 and a
    // square at 900. A minimum of 0 covers the default start, and the rows with weight also vary
    // the factor and the upstand.
    const Case cases[] = {
        {0, 620, 50, 80, 100, 1.0, false, 0},  {1, 620, 50, 80, 100, 1.0, false, 0}, {1, 620, 50, 5, 100, 1.0, false, 0},
        {0, 450, 75, 300, 150, 1.5, true, 150}, {1, 300, 100, 300, 150, 2.0, true, 0}, {1, 0, 25, 60, 200, 1.25, true, 0},
        {0, 0, 30, 45, 75, 1.0, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " min " << c.minimum << " step " << c.step
                                        << " load " << c.load << " sfg " << c.sfg);
        DesignJob j;
        j.members({column(QStringLiteral("C1"), c.load)});
        TFootingRecord rec = footing(QStringLiteral("F"), c.shape, c.minimum);
        rec.FootingInputRecord.SoilBearingPressure = static_cast<int>(c.sbp);
        rec.FootingInputRecord.IncludeWtFooting = c.weight;
        rec.FootingInputRecord.UpStand = c.upstand;
        addMember(rec, 1, QStringLiteral("C1"));
        const TFootingData d = j.design(rec, settings(c.step, c.sfg));
        // The 400 mm depth and the upstand both add weight, so an upstand of 150 gives 0.55 x 24 =
        // 13.2 kPa. It is a pressure because the weight grows with the area being searched.
        const double selfWeight = c.weight ? (400 + c.upstand) / 1000.0 * 24 : 0.0; // kPa
        auto passes = [&](double size) {
            const double A = c.shape == 0 ? Pi * size * size / 4e6 : size * size / 1e6;
            // The safety factor multiplies the load and the pad's own weight together, and
            // equality passes. Comparing forces avoids dividing by the area.
            return c.sfg * (c.load + selfWeight * A) <= c.sbp * A;
        };
        // A minimum of 0 starts the search at 100. For the round row with step 30 that start is
        // off the grid, so a failed first try continues from 90.
        const int start = c.minimum == 0 ? 100 : c.minimum;
        const int expected = firstPassing(start, c.step, c.shape == 0, c.minimum, passes);
        const TDesignData& dd = d.GetDesignData();
        EXPECT_EQ(c.shape == 0 ? dd.Diameter : dd.Edge, expected);
        const double A = c.shape == 0 ? Pi * expected * expected / 4e6 : 1.0 * expected * expected / 1e6;
        EXPECT_NEAR(dd.GravityBearingPressure, c.sfg * (c.load + selfWeight * A) / A, 1e-9);
        EXPECT_NEAR(dd.WeightConc, selfWeight * A, 1e-9);
        EXPECT_FALSE(d.NotDesigned);
    }
}

TEST(FootingDesign, ARectangleGrowsItsWidthWhenItsDepthIsLockedElseItsLength)
{
    DesignJob job;
    job.members({column(QStringLiteral("C1"), 120)});
    // Both runs start from 800 x 500, so only the lock decides which side grows. The product of
    // either result is exactly 1.2 m2, which also checks that a pressure equal to the allowable
    // one is accepted.
    for (bool lock : {true, false}) {
        SCOPED_TRACE(lock);
        TFootingRecord rec = footing(QStringLiteral("F"), 2, 800);
        rec.FootingInputRecord.RectangleEdgeDistance1 = 500;
        rec.FootingInputRecord.LockDepth = lock;
        addMember(rec, 1, QStringLiteral("C1"));
        const TFootingData d = job.design(rec, settings(50));
        // 1.2 m2 needed: 800 x 1500, or 2400 x 500
        EXPECT_EQ(d.GetDesignData().Edge, lock ? 800 : 2400);
        EXPECT_EQ(d.GetRectangleWidth(), lock ? 1500 : 500);
    }
}

TEST(FootingDesign, EccentricSizesAreThoseOfABruteForceSearchOfTheClosedForm)
{
    // one load P at e from the centre of a square pad: q = SFg (P/B^2 (1 +
    // 6e/B) + wf), the pad's weight per area wf; on a round pad the bending
    // term is P e / (pi D^3 / 32); on a rectangle with its depth locked the
    // load off centre along the length a gives P e / (a^2 b / 6)
    struct Case {
        int shape, minimum, step;
        double P, sfg;
        int offset, from;
        bool weight;
    };
    // In the first row a 1700 square gives about 107 kPa and a 1750 square about 99.4, so 1750 is
    // expected. Rows measured from edge 0 have an eccentricity depending on the pad's size, and
    // the negative offset checks that the side of the centre does not matter.
    const Case cases[] = {
        {1, 600, 50, 150, 1.0, 300, 1, false}, {1, 600, 50, 150, 1.5, 300, 1, false},
        {1, 400, 25, 90, 1.0, -200, 1, true},  {1, 600, 50, 200, 1.25, 100, 0, true},
        {0, 600, 50, 150, 1.0, 250, 1, false}, {0, 500, 20, 60, 1.4, 180, 1, true},
        {1, 300, 10, 40, 1.0, 450, 1, false},  {2, 900, 50, 150, 1.0, 150, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " P " << c.P << " sfg " << c.sfg << " offset "
                                        << c.offset << " from " << c.from);
        DesignJob job;
        job.members({column(QStringLiteral("C1"), c.P)});
        TFootingRecord rec = footing(QStringLiteral("F"), c.shape, c.minimum);
        rec.FootingInputRecord.IncludeWtFooting = c.weight;
        // Locking the depth makes the rectangle grow in width only, which keeps the 900 length
        // fixed in the closed form. The other shapes have a single size to grow.
        rec.FootingInputRecord.LockDepth = true;
        rec.FootingInputRecord.RectangleEdgeDistance1 = 400;
        addMember(rec, 1, QStringLiteral("C1"));
        if (c.shape == 2)
            addEccentric(rec, 1, QStringLiteral("C1"), 0, 1, c.offset, c.from); // along the length
        else
            addEccentric(rec, 1, QStringLiteral("C1"), c.offset, c.from, 0, 1); // across
        const TFootingSystemDataClass s = settings(c.step, c.sfg);
        const TFootingData d = job.design(rec, s);
        const double wf = c.weight ? 0.4 * 24 : 0.0;
        const TDesignData& dd = d.GetDesignData();
        auto q = [&](double size) {
            // size: the edge, the diameter or the rectangle's width
            if (c.shape == 0) {
                const double D = size / 1000;
                // Both round rows have positive offsets from the centre, so the bending term needs
                // no absolute value. A row with a negative offset would need one.
                return c.sfg * (c.P / (Pi * D * D / 4) + wf + c.P * c.offset / 1000 / (Pi * D * D * D / 32));
            }
            if (c.shape == 1) {
                const double B = size / 1000;
                // An offset from the edge is turned into one from the centre, with the same
                // whole-number half as the design uses. At 100 from the edge the eccentricity
                // grows from 200 on a 600 pad to 500 on a 1200 pad, so enlarging the pad moves the
                // load further out.
                const double e = (c.from == 0 ? c.offset - static_cast<int>(size) / 2 : c.offset) / 1000.0;
                return c.sfg * (c.P / (B * B) * (1 + 6 * std::fabs(e) / B) + wf);
            }
            const double a = 0.9, b = size / 1000;
            // The load is off centre along the fixed 900 length, so this stays at (150 - 450) /
            // 1000 = -0.3 m however wide the pad becomes.
            const double e = (c.offset - 900 / 2) / 1000.0;
            return c.sfg * (c.P / (a * b) + wf + c.P * std::fabs(e) / (a * a * b / 6));
        };
        auto concentric = [&](double size) {
            const double A = c.shape == 0 ? Pi * size * size / 4e6 : c.shape == 1 ? size * size / 1e6 : 0.9 * size / 1e3;
            // 100 is the allowable pressure of the fixture's record, which these cases leave
            // unchanged.
            return c.sfg * (c.P + wf * A) <= 100 * A;
        };
        auto eccentric = [&](double size) { return concentric(size) && q(size) <= 100; };
        int expected;
        if (c.shape == 2) {
            // The rectangle's width starts at 400, already a multiple of the step of 50, so a
            // plain loop follows the grid without the rounding in firstPassing.
            int width = 400;
            while (!eccentric(width))
                width += c.step;
            expected = width;
            EXPECT_EQ(d.GetRectangleWidth(), expected);
            EXPECT_EQ(dd.Edge, 900);
        } else {
            expected = firstPassing(c.minimum, c.step, c.shape == 0, c.minimum, eccentric);
            EXPECT_EQ(c.shape == 0 ? dd.Diameter : dd.Edge, expected);
        }
        EXPECT_NEAR(dd.EccentricityBearingPressure, q(expected), 1e-9);
        EXPECT_LE(dd.EccentricityBearingPressure, 100 + 1e-9);
        EXPECT_DOUBLE_EQ(dd.FinalBearingPressure_, std::max(dd.EccentricityBearingPressure, dd.GravityBearingPressure));
    }
}

TEST(FootingDesign, ALargerSafetyFactorNeverAllowsAMorePressedPad)
{
    // the pressure with eccentricity is factored as the gravity pressure is
    DesignJob job;
    job.members({column(QStringLiteral("C1"), 150)});
    int previous = 0;
    // The factors give edges of 1750, 1900, 2100 and 2350. They are far enough apart for the 50 mm
    // grid not to merge two of them, which the strict comparison relies on.
    for (double sfg : {1.0, 1.2, 1.5, 2.0}) {
        TFootingRecord rec = footing(QStringLiteral("F"), 1, 600);
        addMember(rec, 1, QStringLiteral("C1"));
        addEccentric(rec, 1, QStringLiteral("C1"), 300, 1, 0, 1);
        const TFootingData d = job.design(rec, settings(50, sfg));
        EXPECT_GT(d.GetDesignData().Edge, previous) << sfg;
        previous = d.GetDesignData().Edge;
    }
}

TEST(FootingDesign, WhichEntriesCountAsEccentric)
{
    DesignJob job;
    MemberLoads beam;
    beam.reactions[2] = {60};
    job.members({column(QStringLiteral("C1"), 80), member(QStringLiteral("B1"), beam)});

    // entries of no member of the list (or of another reaction) are left out
    TFootingRecord rec = footing(QStringLiteral("F"), 1, 1000);
    addMember(rec, 1, QStringLiteral("C1"));
    addMember(rec, 2, QStringLiteral("B1"), 2);
    // B1 is in the list with reaction 2 but the entry names reaction 1, the second entry differs
    // from C1 only in case, and X9 is not listed. None of them may move a load off the centre.
    addEccentric(rec, 1, QStringLiteral("B1"), 300, 1, 0, 1, 1);
    addEccentric(rec, 2, QStringLiteral("c1"), 300, 1, 0, 1);
    addEccentric(rec, 3, QStringLiteral("X9"), 300, 1, 0, 1);
    TFootingData d = job.design(rec, settings());
    EXPECT_EQ(d.GetDesignData().EccentricityBearingPressure, 0);
    EXPECT_EQ(d.GetDesignData().FinalBearingPressure_, d.GetDesignData().GravityBearingPressure);
    EXPECT_EQ(d.GetDesignData().Edge, 1200); // 140 kN at 100 kPa

    // two equal loads either side of the centre cancel
    rec.FootingInputRecord.EccentricityRecord = {};
    addEccentric(rec, 1, QStringLiteral("C1"), 200, 1, 0, 1);
    addEccentric(rec, 2, QStringLiteral("C1"), -200, 1, 0, 1);
    d = job.design(rec, settings());
    EXPECT_EQ(d.GetDesignData().EccentricityBearingPressure, 0);

    // the additional load off centre with no member at all
    TFootingRecord addit = footing(QStringLiteral("F"), 1, 600);
    addit.FootingInputRecord.AdditionalGravityLoad = 50;
    // The mark Addit ties the entry to the additional gravity load instead of a member, so the
    // footing needs no member list.
    addEccentric(addit, 1, QStringLiteral("Addit"), 100, 0, 0, 1); // 100 from the left edge
    d = job.design(addit, settings());
    const int B = d.GetDesignData().Edge;
    // On the 1350 pad reached here the load is 675 - 100 = 575 mm from the centre, giving about
    // 97.5 kPa.
    const double e = B / 2 - 100;
    EXPECT_NEAR(d.GetDesignData().EccentricityBearingPressure,
                50 / (B * B / 1e6) * (1 + 6 * e / B), 1e-9);
    EXPECT_LE(d.GetDesignData().EccentricityBearingPressure, 100);
}

TEST(FootingDesign, UpliftIsHeldByTheConcreteAndTheSoilBodyAboveThePad)
{
    // the soil body widening upwards at the friction angle less the pad's
    // own prism: by the prismatoid rule H/6 (A1 + 4 Am + A2), and for the
    // round pad the frustum pi H/3 (R^2 + R r + r^2) - pi r^2 H
    auto soilVolume = [](int shape, double B, double L, double H, double t) {
        if (shape == 0) {
            const double r = B / 2, R = r + H * t;
            return Pi * H / 3 * (R * R + R * r + r * r) - Pi * r * r * H;
        }
        const double w = shape == 1 ? B : L;
        const double A1 = B * w, A2 = (B + 2 * H * t) * (w + 2 * H * t), Am = (B + H * t) * (w + H * t);
        // Am is the section at half height, where the sides have spread by half as much as at the
        // top. Taking off A1 x H leaves only the soil outside the pad's own prism.
        return H / 6 * (A1 + 4 * Am + A2) - A1 * H;
    };
    struct Case {
        int shape;
        double uplift, phi;
        bool modifyDepth;
    };
    // With modifyDepth false the plan size grows, otherwise the depth does. The 20 kN gravity load
    // passes at the starting size of all three shapes, so the uplift alone drives the growth.
    const Case cases[] = {{1, 60, 30, false}, {2, 60, 25, false}, {0, 45, 30, false}, {1, 40, 30, true},
                          {0, 30, 35, true},  {2, 90, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " uplift " << c.uplift << " phi " << c.phi
                                        << " deeper " << c.modifyDepth);
        DesignJob job;
        job.soil(QStringLiteral("[Sand]\r\nSoil Mass=18\r\nFriction Angle=%1\r\n").arg(c.phi));
        job.members({column(QStringLiteral("C1"), 20, c.uplift)});
        TFootingRecord rec = footing(QStringLiteral("F"), c.shape, 600);
        rec.FootingInputRecord.CheckForUpLift = true;
        rec.FootingInputRecord.ModifyFoundingDepth = c.modifyDepth;
        rec.FootingInputRecord.RectangleEdgeDistance1 = 500;
        rec.FootingInputRecord.FoundingDepth = 900;
        addMember(rec, 1, QStringLiteral("C1"));
        const TFootingSystemDataClass s = settings(50, 1.0, 1.4);
        const TFootingData d = job.design(rec, s);
        const TDesignData& dd = d.GetDesignData();
        EXPECT_DOUBLE_EQ(dd.UpLiftLoad, c.uplift);
        EXPECT_DOUBLE_EQ(dd.SoilMass, 18);
        EXPECT_DOUBLE_EQ(dd.FrictionAngle, c.phi);
        // the same search, step by step, from the gravity size (600 square or
        // round, 600 x 500 rectangle)
        const double t = std::tan(c.phi * Pi / 180);
        int size = 600, depth = 400;
        const int width = 500;
        auto weights = [&](double& soil, double& concrete) {
            // The soil body's height is the founding depth until the footing itself becomes deeper
            // than 900, after which it follows the footing. A deeper footing then gains soil as
            // well as concrete.
            const double H = std::max(900, depth) / 1000.0;
            const double B = size / 1000.0, L = width / 1000.0;
            soil = 18 * soilVolume(c.shape, B, L, H, t);
            const double A = c.shape == 0 ? Pi * B * B / 4 : c.shape == 1 ? B * B : B * L;
            concrete = depth / 1000.0 * A * 24;
        };
        double soil = 0, concrete = 0;
        weights(soil, concrete);
        // The weights must exceed the factored uplift, so equality still enlarges the footing. In
        // the first case 84 kN is needed: a 2100 square holds about 83.5 kN and a 2150 square
        // about 86.4, so 2150 is expected.
        while (soil + concrete <= 1.4 * c.uplift) {
            (c.modifyDepth ? depth : size) += 50;
            weights(soil, concrete);
        }
        EXPECT_EQ(dd.UpFootingDepth, depth);
        EXPECT_EQ(c.shape == 0 ? dd.UpDiameter : dd.UpEdge, size);
        EXPECT_NEAR(dd.WeightSoil, soil, 1e-9);
        EXPECT_NEAR(d.UpliftWeightConc, concrete, 1e-9);
        if (c.modifyDepth) {
            // a deeper footing keeps its gravity size
            EXPECT_EQ(c.shape == 0 ? dd.Diameter : dd.Edge, 600);
        } else {
            // the gravity design is brought up to the uplift size
            EXPECT_EQ(c.shape == 0 ? dd.Diameter : dd.Edge, size);
        }
    }
    // the side wedges and corner pyramids give less than 4 B H^2 t, by a
    // third and more for a shallow wide pad
    const double B = 1.2, H = 0.6, t = std::tan(Pi / 6);
    // The first term is four side wedges of B x Ht x H / 2, the second four corner pyramids of
    // (Ht)^2 x H / 3. Here that is 0.499 + 0.096 = 0.595 m3, against 0.998 m3 for 4 B H^2 t.
    const double mended = 2 * B * H * H * t + 4.0 / 3 * H * H * H * t * t;
    EXPECT_NEAR(soilVolume(1, B, B, H, t), mended, 1e-12);
    EXPECT_GT(4 * B * H * H * t / mended, 1.33);
}

TEST(FootingDesign, SearchesThatCannotEndStopAsNotDesigned)
{
    DesignJob job;
    job.soil(QStringLiteral("[Loose]\r\nSoil Mass=18\r\nFriction Angle=0\r\n"));
    job.members({column(QStringLiteral("C1"), 100, 80)});
    // Builds a new record on each call, so the changes made for one failing case do not reach the
    // next.
    auto base = [] {
        TFootingRecord rec = footing(QStringLiteral("F"), 1, 600);
        rec.FootingInputRecord.MarkToDesign[1].Mark = QStringLiteral("C1");
        return rec;
    };
    // the pad's own weight passes the allowable pressure: 0.4 m x 24 > 5 kPa
    TFootingRecord heavy = base();
    heavy.FootingInputRecord.SoilBearingPressure = 5;
    heavy.FootingInputRecord.IncludeWtFooting = true;
    EXPECT_TRUE(job.design(heavy, settings()).NotDesigned);
    // a size step of 0
    EXPECT_TRUE(job.design(base(), settings(0)).NotDesigned);
    // uplift with no soil weight (friction angle 0): no enlargement is made
    TFootingRecord up = base();
    up.FootingInputRecord.CheckForUpLift = true;
    up.FootingInputRecord.SoilType = QStringLiteral("Loose");
    const TFootingData d = job.design(up, settings());
    EXPECT_TRUE(d.NotDesigned);
    EXPECT_EQ(d.GetDesignData().WeightSoil, 0);
    // the same footing with a soil that has friction is designed
    up.FootingInputRecord.SoilType = QStringLiteral("Sand");
    EXPECT_FALSE(job.design(up, settings()).NotDesigned);
}

TEST(FootingDesign, LoadsReadOnceForAJobGiveTheSameDesigns)
{
    DesignJob job;
    MemberLoads beam;
    beam.reactions[1] = {30, -12};
    beam.reactions[2] = {45};
    job.members({column(QStringLiteral("C1"), 80, 20), member(QStringLiteral("B1"), beam), column(QStringLiteral("C2"), 40)});
    QList<TFootingRecord> records;
    for (int shape : {0, 1, 2}) {
        TFootingRecord r = footing(QStringLiteral("F%1").arg(shape), shape, 500);
        r.FootingInputRecord.CheckForUpLift = true;
        addMember(r, 1, QStringLiteral("C1"));
        // The rectangle takes reaction 2 and the other two shapes reaction 1, so the shared loads
        // must be kept by reaction as well as by mark. The eccentric entry uses the same number,
        // or it would not match.
        addMember(r, 2, QStringLiteral("B1"), shape == 2 ? 2 : 1);
        addEccentric(r, 1, QStringLiteral("B1"), 150, 1, -100, 1, shape == 2 ? 2 : 1);
        records << r;
    }
    // The marks of the three records are joined without removing repeats, and C2 is used by none
    // of them. Reading repeated or surplus marks must not alter a design.
    QStringList all;
    for (const TFootingRecord& r : records)
        all += FootingMemberMarks(r.FootingInputRecord);
    all << QStringLiteral("C2");
    TFootingLoads loads;
    loads.Read(job.folder.path(), FootingFixtures::Job, all);
    for (const TFootingRecord& r : records) {
        SCOPED_TRACE(r.FootingInputRecord.Mark.toStdString());
        const TFootingData alone = job.design(r, settings());
        TFootingData together;
        together.FootingRecord = r;
        CalculateFootings(together, settings(), loads, job.folder.path());
        const TDesignData& a = alone.GetDesignData();
        const TDesignData& b = together.GetDesignData();
        EXPECT_EQ(a.Diameter, b.Diameter);
        EXPECT_EQ(a.Edge, b.Edge);
        EXPECT_EQ(a.UpEdge, b.UpEdge);
        EXPECT_EQ(a.UpDiameter, b.UpDiameter);
        EXPECT_DOUBLE_EQ(a.GravityLoad, b.GravityLoad);
        EXPECT_DOUBLE_EQ(a.UpLiftLoad, b.UpLiftLoad);
        EXPECT_DOUBLE_EQ(a.FinalBearingPressure_, b.FinalBearingPressure_);
        EXPECT_DOUBLE_EQ(a.WeightSoil, b.WeightSoil);
        EXPECT_EQ(alone.GetRectangleWidth(), together.GetRectangleWidth());
        // Shows that the eccentric entry took effect, so the equal results above are not merely
        // those of concentric pads.
        EXPECT_GT(a.EccentricityBearingPressure, 0);
    }
}

TEST(FootingDesign, MissingInputIsNotSized)
{
    DesignJob job;
    job.members({column(QStringLiteral("C1"), 500)});
    TFootingRecord rec = footing(QStringLiteral("F"), 0, 600);
    // A founding depth of 0 counts as missing input. The 500 kN would press a 600 pad with about
    // 1770 kPa, so a diameter still at 600 shows that no search was run.
    rec.FootingInputRecord.FoundingDepth = 0;
    addMember(rec, 1, QStringLiteral("C1"));
    const TFootingData d = job.design(rec, settings());
    EXPECT_EQ(d.GetDesignData().Diameter, 600);
    EXPECT_DOUBLE_EQ(d.GetDesignData().GravityLoad, 500);
    EXPECT_EQ(d.GetDesignData().GravityBearingPressure, 0);
    // Missing input is kept apart from a search that gave up: the load is still reported and the
    // pressure stays 0, but the footing is not flagged.
    EXPECT_FALSE(d.NotDesigned);
}
