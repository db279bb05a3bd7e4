/*
 * Checks the web-hole and cantilever-reinforcement rules of a timber I-joist against values worked
 * out by hand from the joist's own chart getters, so the expected numbers follow the property
 * file. The hole tests parse location texts, place openings in a sorted table and derive section
 * values from it. The chart tests build a beam, load it, give it a combination, run it and then
 * call CheckAgainstChart, which writes ratios into the same points the tests read back. Points at
 * hole edges and centres have to be requested before the run, because the later lookups go by
 * position.
 */
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "engine/timber/tests/TimberBeamFixture.h"

#include "model/materials/KelvraCompTimberClass.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvraCompTimbIBeamModule;

namespace {

// Compares with a relative tolerance, so an expected 8 allows 8e-9 by default. The floor of 1e-12
// keeps an expected zero from demanding an exact match.
void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

// Values is divided into blocks by offset: the block from 160 holds the ratio of action to
// capacity, indexed by combination, so combination 1 is read at 161.
double ratioAt(const PointRec& p, ActType a, int k) { return p.IntAct[a].Values[160 + k]; }

// A failed load is reported but does not stop the test, so the ratios that follow may then fail as
// well; look at this message first.
TTimberProp joist(bool ls = true)
{
    TTimberProp prop;
    EXPECT_TRUE(prop.Load(mct_Australia, QStringLiteral(LUMORA_SOURCE_DIR "/data/"), QStringLiteral("I-Joist"),
                          QStringLiteral("240x45"), 240, 45, 1, ls));
    return prop;
}

// Spans are stored from index 1, and a negative length marks a cantilever. The total takes
// absolute lengths: {-900, 3000} gives two spans and 3900 mm.
ContSpanRec spansOf(std::initializer_list<int> lengths)
{
    ContSpanRec s;
    for (int l : lengths) {
        s.Cont_span[++s.NumSpans] = l;
        s.TotLength += std::abs(l);
    }
    return s;
}

// An I-joist member in limit-state design with the joist's values.
struct JoistBeam : TimberBeam {
    // Initialised after the TimberBeam base and before the constructor body, which reads the chart
    // values from it.
    TTimberProp prop = joist();
    explicit JoistBeam(const QString& spans)
        : TimberBeam(spans, 240, 45)
    {
        mem.IsIBeam_ = true;
        mem.NumVertLams_ = 1;
        // The inertia is derived backwards as EI / E, so that E times Ixx_ returns the chart's
        // stiffness. The factor 1e9 turns kN m² into N mm², and the cast keeps the product in
        // floating point.
        mem.Ixx_ = double(prop.GetManEI(1)) * 1e9 / prop.GetManY_Mod();
        basic.Y_mod = prop.GetManY_Mod();
        mem.EIxx_ = prop.GetManEI(1) * 1e9;
        mem.StructuralApplication = 1;
    }
};

} // namespace

// A text without a point is millimetres from the left end. With a point, the part before it is the
// span and the part after it the fraction: "2.5" on 3000 + 2000 is 3000 + 1000 = 4000. Span 0
// means the whole beam, so "0.5" gives 2500. "1.05" is 5 % of the span, 150 mm, not half of it.
TEST(IBeamHoles, LocationTexts)
{
    struct Case { const char* text; ContSpanRec spans; int mm; };
    const Case cases[] = {
        {"1234", spansOf({3000}), 1234},
        {"1.5", spansOf({3000}), 1500},
        {"1.05", spansOf({3000}), 150},
        {"0.5", spansOf({3000, 2000}), 2500},
        {"2.5", spansOf({3000, 2000}), 4000},
        // a cantilever before the span counts by its length
        {"2.5", spansOf({-900, 3000}), 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SetLength(QString::fromLatin1(c.text), c.spans), c.mm);
    }
}

// Spacing is measured edge to edge. Two 100 mm holes centred at 1000 and 1250 leave 1200 - 1050 =
// 150 mm and are refused, while 1300 leaves exactly the required 200 and passes.
TEST(IBeamHoles, PlacementChecksAndTheirMessages)
{
    const TTimberProp prop = joist();
    const int web = prop.GetManWebDepth();
    struct Case { const char* name; QString rects; QString rounds; bool ok; QStringList texts; };
    const Case cases[] = {
        {"edges 200 apart", QString(), QStringLiteral("100,1000,100,1300,"), true, {}},
        {"edges 150 apart", QString(), QStringLiteral("100,1000,100,1250,"), false,
         {QStringLiteral("The 100 diamter hole located at 1000 mm from the LHE is too\nclose to the 100 diamter hole "
                         "located at 1250 mm from the LHE\nThese two openings must be located at least 200 mm apart "
                         "from edge to edge.")}},
        {"same centre", QStringLiteral("80,150,2000,"), QStringLiteral("100,2000,"), false,
         {QStringLiteral("A Hole and a Rectangle are locacted at the same positon (2000 mm from the LHE).")}},
        {"too deep", QString(), QStringLiteral("%1,2000,").arg(web), false,
         {QStringLiteral("The %1 diamter hole located at 2000 mm from the LHE is too\ndeep for the selected I beam.").arg(web)}},
        {"at the left end", QStringLiteral("80,150,50,"), QString(), false,
         {QStringLiteral("The Rectangle located at 50 mm from the LHE\nis too close to the LHE edge of the beam.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case and before the call, so that texts() holds just the messages
        // of this placement.
        ScriptedPrompts prompts;
        THoleTable table;
        int count = 0;
        EXPECT_EQ(SetHolePosition(true, true, 0.0, prop, QString(), c.rects, c.rounds, QStringLiteral("4000"), count,
                                  table),
                  c.ok);
        EXPECT_EQ(prompts.texts(), c.texts);
        // The table must come back ordered by left edge, whatever order the texts had. With no
        // entry or a single one the loop does nothing.
        for (int i = 1; i < count; ++i)
            EXPECT_LE(table.Entries[std::size_t(i - 1)].Start, table.Entries[std::size_t(i)].Start);
    }
    // more holes than the table holds are refused, naming the limit
    QString many;
    for (int i = 1; i <= 21; ++i)
        many += QStringLiteral("20,%1,").arg(i * 150);
    ScriptedPrompts prompts;
    THoleTable table;
    // Starts at a nonzero value so that the zero expected below shows that a refused call resets
    // the count.
    int count = 5;
    EXPECT_FALSE(SetHolePosition(true, true, 0.0, prop, QString(), QString(), many, QStringLiteral("4000"), count, table));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(table.Count, 0);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("21 openings are defined in the web of this I beam.\n"
                                                          "No more than 20 openings can be checked.")});
    // a solid section has no web holes
    TTimberProp solid;
    EXPECT_FALSE(SetHolePosition(true, true, 0.0, solid, QString(), QString(), QStringLiteral("50,1000,"),
                                 QStringLiteral("4000"), count, table));
}

TEST(IBeamHoles, SectionValuesOfRoundAndRectangularOpenings)
{
    const TTimberProp prop = joist();
    PointList points;
    for (int x : {900, 950, 1000, 1050, 2925, 3000, 3075})
        points.emplace_back().dist = x;
    THoleTable table;
    table.Count = 2;
    // An entry gives left edge, right edge, centre, width, height and shape, where 1 is round and
    // 2 rectangular. The edges must agree with centre and width: 1000 ± 50 gives 950 and 1050.
    table.Entries[0] = {950, 1050, 1000, 100, 100, 1};
    table.Entries[1] = {2925, 3075, 3000, 150, 80, 2};
    bool halt = false;
    SetHoleData(points, halt, prop, table);
    const double hw = prop.GetManWebDepth(), t = prop.GetWebThick(), bf = prop.GetManFlangeWidth(), tf = prop.GetFlangeDepth();
    EXPECT_FALSE(points[0].IBeamHoleData->HoleExists);
    // Points 1 to 3 lie at 950, 1000 and 1050. Both edges count as inside the hole, but only the
    // middle point is flagged as its centre.
    for (int i : {1, 2, 3}) {
        const TIBeamHoledata& h = *points[std::size_t(i)].IBeamHoleData;
        EXPECT_TRUE(h.HoleExists);
        EXPECT_TRUE(h.RoundHole);
        EXPECT_EQ(h.HoleNum, 1);
        EXPECT_EQ(h.HoleCenter, i == 2);
        expectRel(h.ReducedAreaRatio, (hw - 100) / hw);
        EXPECT_EQ(h.BasicVierendeelStress, prop.GetManF_T_Web());
    }
    const TIBeamHoledata& r = *points[5].IBeamHoleData;
    EXPECT_FALSE(r.RoundHole);
    EXPECT_EQ(r.HoleNum, 2);
    expectRel(r.ReducedAreaRatio, (hw - 80) / hw);
    // Half the 80 mm opening height, the distance from mid-depth to the opening's edge.
    EXPECT_EQ(r.y_, 40.0);
    // the tee above the opening: flange on a web stub of (hw - h) / 2
    const double ht = (hw - 80) / 2;
    // The centroid is measured from the opening's edge upwards: the web stub's centre is at ht / 2
    // and the flange's at ht + tf / 2, weighted by their areas.
    const double yt = (bf * tf * (ht + tf / 2) + t * ht * ht / 2) / (bf * tf + t * ht);
    const double It = bf * tf * tf * tf / 12 + bf * tf * std::pow(ht + tf / 2 - yt, 2) + t * ht * ht * ht / 12
        + t * ht * std::pow(ht / 2 - yt, 2);
    expectRel(r.yt_, yt);
    // The record keeps inertias in 10^6 mm^4, hence the factor before comparing with mm^4.
    expectRel(r.I_t * 1e6, It);
    // net inertia: the whole section less the web taken out, t h^3 / 12
    const double In = double(prop.GetManEI(1)) * 1e9 / prop.GetManY_Mod() - t * 80.0 * 80 * 80 / 12;
    expectRel(r.I_n * 1e6, In);
}

TEST(IBeamChecks, SimpleJoistWithHolesAgainstTheChart)
{
    JoistBeam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("U"), QStringLiteral("4"), QString());
    beam.combinationLS(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.extraLocations = {950, 1000, 1050, 2925, 3000, 3075};
    beam.run(8);
    ASSERT_FALSE(beam.error);
    THoleTable holes;
    holes.Count = 2;
    holes.Entries[0] = {950, 1050, 1000, 100, 100, 1};
    holes.Entries[1] = {2925, 3075, 3000, 150, 80, 2};
    CritRec crit;
    bool halt = false;
    const TTimberProp& prop = beam.prop;
    CheckAgainstChart(beam.axis(), halt, beam.prop, crit, holes, 0);
    ASSERT_FALSE(halt);
    const double w = 4, L = 4000;
    const double k1 = prop.GetManK1(0.8, true);
    const double chiS = prop.GetManChiShear(1), chiB = prop.GetManChiBending(1);
    // A load of 4 kN/m equals 4 N/mm, so dividing by 1000 gives kN and by 1e6 kNm: V(500) = 6 kN
    // and M(2000) = 8 kNm.
    auto V = [&](double x) { return w * (L / 2 - x) / 1000; };
    auto M = [&](double x) { return w * x * (L - x) / 2 / 1e6; };
    expectRel(ratioAt(beam.at(2000), Moment, 1), M(2000) / (0.8 * chiB * prop.GetManMomentMax(1) * prop.GetManK12(1)));
    expectRel(ratioAt(beam.at(500), Shear, 1), V(500) / (chiS * k1 * prop.GetManShearMax(1)));
    // the round hole: shear at its left edge over the reduced capacity
    const double hw = prop.GetManWebDepth();
    const double roundCap = k1 * prop.GetManShearMax(1) * (hw - 100) / hw;
    // The ratio at the centre uses the shear of the edge nearer the support, the larger one: 4.2
    // kN at 950 against 3.8 kN at 1050.
    expectRel(ratioAt(beam.at(1000), Combined, 1), V(950) / roundCap);
    // the rectangle: Vierendeel stress from the centre's shear and moment
    const PointRec& c = beam.at(3000);
    const TIBeamHoledata& h = *c.IBeamHoleData;
    // The local part takes the 4 kN shear at half the opening's width, 75 mm, on the tee; the
    // global part takes the 6 kNm moment at half its height, 40 mm, on the net section.
    const double vier = std::abs(V(3000)) * 1000 * 75 * h.yt_ / (h.I_t * 1e6) + M(3000) * 1e6 * 40 / (h.I_n * 1e6);
    const double rectCap = k1 * prop.GetManShearMax(1) * (hw - 80) / hw;
    // The greater of two ratios counts: the largest shear along the opening, 4.3 kN at 3075, over
    // the reduced capacity, and the Vierendeel stress over its allowable value.
    const double expected = std::max(std::abs(V(3075)) / rectCap, vier / (0.8 * prop.GetManF_T_Web()));
    expectRel(ratioAt(c, Combined, 1), expected);
    // The left edge carries the same ratio as the centre, since the rectangle is judged as one
    // opening.
    expectRel(ratioAt(beam.at(2925), Combined, 1), expected);
    // Makes sure the Vierendeel term governs here; otherwise the comparison above would exercise
    // only the shear branch.
    ASSERT_GT(vier / (0.8 * prop.GetManF_T_Web()), std::abs(V(3075)) / rectCap);
    // deflection: bending plus the web's shear, GA x 1.2
    const double EI = prop.GetManEI(1) * 1e9;
    const double GA = prop.GetManGAW(1) * 1e6 * 1.2;
    const double d = 5 * w * std::pow(L, 4) / (384 * EI) + w * L * L / 8 / GA;
    expectRel(beam.at(2000).IntAct[Deflect].Values[1], d, 1e-6);
    expectRel(beam.at(2000).IntAct[Deflect].Values[80 + 1], d / 20, 1e-6);
    // bearing: the end reaction between the two capacities needs a length between the limits
    const ZAVU1720::SupportBearing* b = beam.ctx.bearing(1);
    ASSERT_NE(b, nullptr);
    const double R = w * L / 2000;
    const double Cmin = chiS * prop.GetManEndReactMax(1) * k1, Cmax = chiS * prop.GetManShearMax(1) * k1;
    // The 8 kN reaction has to lie strictly between both capacities, or the interpolated bearing
    // length below would not be the rule under test.
    ASSERT_GT(R, Cmin);
    ASSERT_LT(R, Cmax);
    const int Lmin = prop.GetManEndReactLenghtMin(), Lmax = prop.GetManEndReactLenghtMax();
    EXPECT_EQ(b->RequiredLength[1], Lmin + int(std::lround((Lmax - Lmin) * (R - Cmin) / (Cmax - Cmin))));
    EXPECT_FALSE(b->Failed[1]);
}

TEST(IBeamChecks, PatternLoadCombinationsTakeNoVierendeelStress)
{
    JoistBeam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("U"), QStringLiteral("4"), QString());
    beam.combinationLS(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.extraLocations = {2925, 3000, 3075};
    beam.run(8);
    THoleTable holes;
    holes.Count = 1;
    holes.Entries[0] = {2925, 3075, 3000, 150, 80, 2};
    TLoadCombHeadArray headings;
    // "PLL" in the heading of combination 1 is what switches the Vierendeel check off; the ratio
    // then comes from shear alone, 4.3 kN at the right edge.
    headings[1] = QStringLiteral("G + Q (PLL)");
    CritRec crit;
    bool halt = false;
    CheckAgainstChart(beam.axis(), halt, beam.prop, crit, holes, 1, &headings);
    ASSERT_FALSE(halt);
    const TTimberProp& prop = beam.prop;
    const double hw = prop.GetManWebDepth();
    const double cap = prop.GetManK1(0.8, true) * prop.GetManShearMax(1) * (hw - 80) / hw;
    const double V = 4 * (2000 - 3075) / 1000.0;   // the largest along the opening
    expectRel(ratioAt(beam.at(3000), Combined, 1), std::abs(V) / cap);
    // Position 10 is F_l, which stays zero when no Vierendeel stress is allowed for.
    EXPECT_EQ(ZAVU1720::wsAt(beam.at(3000).AllowWS[1], 10), 0.0);
}

TEST(IBeamChecks, PlyReinforcementOfACantilever)
{
    const TTimberProp prop = joist();
    TMemData m;
    m.ReinForceCant = true;
    m.BasicFsply = 3.0;
    m.Eply = 9000;
    m.G61 = 1.0;
    m.thickply = 12;
    m.noofPly = 2;
    m.PhiPly = 0.8;
    m.K19Ply = 1.0;
    m.G19 = 1.0;
    m.PhiNail = 0.8;
    m.K13Ply = 1.0;
    m.K14Ply = 1.0;
    m.K16Ply = 1.0;
    m.K17Ply = 1.0;
    m.QNail = 600;
    m.FbPly = 20;
    m.ZxPly = 100000;
    m.NumVertLams_ = 1;
    const ContSpanRec s = spansOf({-900, 3000});
    const double k1 = 0.8;
    bool halt = false;
    const double SPly = prop.GetManWebDepth() * 1.0 / 12;
    // The buckling factor is capped at 1. With these values the quotient is 250 / SPly², so the
    // cap applies while SPly² is at most 500.
    const double K12Ply = std::min(9000 / (15 * k1 * 3.0 * SPly * SPly) + 0.5, 1.0);
    const double Fsply = k1 * 2 * 0.8 * K12Ply * 3.0 * 0.4 * prop.GetManDepth() * 12;
    // The reinforced length is twice the cantilever, 1800 mm: 1744 / 100 rounds to 17 spaces,
    // hence 18 nails.
    const int nails = int(std::lround((2 * 900 - 56) / 100.0)) + 1;
    const double nail = k1 * 0.8 * 600;
    expectRel(WebStiffShear(1, 400, s, halt, prop, m, k1), std::min(2 * nails * nail, Fsply) / 1000);
    // WebStiffShear also writes the nail count into the member record, so this check must follow
    // the call.
    EXPECT_EQ(m.NumNails, nails);
    PointRec p;
    p.dist = 400;
    p.SN = 1;
    // The nail force acts on the lever arm between flange centres: 2 * 18 nails at 384 N give
    // 13.824 kN.
    const double MNail = (prop.GetManDepth() - prop.GetFlangeDepth()) * 2 * nails * nail / 1e6;
    const double MPly = k1 * 2 * 0.8 * 20 * 100000 / 1e6;
    expectRel(WebStiffMoment(p, s, m, prop, k1), std::min(MNail, MPly));
    // The deflection modifier uses the nail moment alone, even where the ply's 2.56 kNm is smaller
    // and limits the strength.
    expectRel(GetModiffyCantDeflection(p, s, m, halt, prop, k1), MNail / prop.GetManMomentMax(1) + 1);
    EXPECT_FALSE(halt);
    // outside the reinforced region, or without reinforcement, nothing
    p.SN = 2;
    p.dist = 3500;
    EXPECT_EQ(WebStiffMoment(p, s, m, prop, k1), 0.0);
    m.ReinForceCant = false;
    EXPECT_EQ(WebStiffShear(1, 400, s, halt, prop, m, k1), 0.0);
    // a reinforced cantilever against the chart: the ply adds to the moment capacity
    JoistBeam beam(QStringLiteral("-900 3000"));
    beam.mem.ReinForceCant = true;
    beam.mem.BasicFsply = 3.0;
    // These must stay equal to the values set on m above, because the expected ratio below reuses
    // MNail and MPly.
    beam.mem.Eply = 9000; beam.mem.G61 = 1.0; beam.mem.thickply = 12; beam.mem.noofPly = 2; beam.mem.PhiPly = 0.8;
    beam.mem.K19Ply = 1.0; beam.mem.G19 = 1.0; beam.mem.PhiNail = 0.8; beam.mem.K13Ply = beam.mem.K14Ply = 1.0;
    beam.mem.K16Ply = beam.mem.K17Ply = 1.0; beam.mem.QNail = 600; beam.mem.FbPly = 20; beam.mem.ZxPly = 100000;
    beam.load(QStringLiteral("U"), QStringLiteral("1.5"), QString());
    beam.combinationLS(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.run(8);
    CritRec crit;
    THoleTable none;
    CheckAgainstChart(beam.axis(), halt, beam.prop, crit, none, 1);
    ASSERT_FALSE(halt);
    const PointRec& root = beam.points[beam.indexAt(900, true)];
    const double Mroot = -1.5 * 900.0 * 900 / 2 / 1e6;
    const double chiB = prop.GetManChiBending(1);
    // The ply's share is added to the chart moment before the 0.8, duration and k12 factors are
    // applied to the sum.
    expectRel(ratioAt(root, Moment, 1),
              std::abs(Mroot) / (0.8 * chiB * (prop.GetManMomentMax(1) + std::min(MNail, MPly)) * root.K_12), 1e-6);
    // The expected ratio reads K_12 from the point itself, so its sign needs a check of its own.
    EXPECT_GT(root.K_12, 0.0);
}
