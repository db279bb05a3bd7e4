/*
 * Checks the load sharing factors G42 for point loads and G43 for partial area loads on a joist
 * with crossing boards. SharedJoist sets up the member, and its kc and kb give the stiffnesses
 * from which each test rebuilds the expected factor. The calculations write into the joist's vars
 * as well as returning a value, so cases use a fresh joist. Warnings go through ScriptedPrompts,
 * and a LoadSharingWarnings shared between joists remembers whether they are silenced. The last
 * test fills the whole reduction table and compares it with the single calls.
 */
#include "engine/timber/tests/TimberBeamFixture.h"

#include "engine/timber/ZAVU1684.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace ZAVU1720;

namespace {

void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

// Magnitude and positions stay text: two positions are separated by a space, and a magnitude may
// be a word such as PLL.
TCurLoadRec loadOf(const char* typ, const char* mag, const char* loc)
{
    TCurLoadRec r;
    r.Typ = QString::fromLatin1(typ);
    r.Mag = QString::fromLatin1(mag);
    r.Loc = QString::fromLatin1(loc);
    return r;
}

// A floor joist of the ZAVU method with 19 mm crossing boards at 450.
struct SharedJoist : TimberBeam {
    explicit SharedJoist(const QString& spans = QStringLiteral("4000"))
        : TimberBeam(spans)
    {
        mem.Complex_ = true;
        mem.CMSpace_ = 450;
        mem.CMWidth_ = 1000;
        mem.CMDepth_ = 19;
        mem.CMYMod_ = 8000;
        mem.CMLocation_ = 3;
        // Index 0 is unused. Entries 1 to 5 serve G42 and 6 to 10 serve G43, each group holding
        // slope, constant, number of crossing members, lower and upper bound. With the number at
        // 0, the count comes from span and spacing.
        const double f[11] = {0, 0.2, 0.9, 0, 0.4, 0.95, 0.2, 0.9, 0, 0.4, 1.0};
        for (int i = 1; i <= 10; ++i)
            mem.CompFact_[i] = f[i];
    }
    double kc() const { return 8000 * (19.0 * 19 * 19 / 12 * 1000) / std::pow(vars[spc], 3); }
    double kb(double L) const { return basic.Y_mod * mem.Ixx_ / std::pow(L, 3); }
};

} // namespace

TEST(LoadSharing, G42RisesToOneOverTheOuterQuartersAndIsBounded)
{
    SharedJoist joist;
    // 4000 / 450 is 8.89, which rounds to 9 spaces and so 8 crossing members.
    const double n = 4000 / 450.0 > 0 ? std::lround(4000 / 450.0) - 1 : 0;
    const double raw = 0.2 * std::log10(joist.kb(4000) / (n * joist.kc())) + 0.9;
    const double g = std::min(0.95, std::max(0.4, raw));
    // With g on a bound, the rows below could no longer tell the position rule from the clamp.
    ASSERT_LT(g, 0.95);
    ASSERT_GT(g, 0.4);
    struct Case { const char* loc; int location; double expected; };
    // Position counts from the nearer support, so 500 and 3500 both give 1 - 0.5 * (1 - g). These
    // rows and the location 2 row carry no upper bound of their own, so they hold only while g is
    // at most 0.9.
    const Case cases[] = {
        {"1000", 3, g},                                   // a quarter point keeps it
        {"2000", 3, g},
        {"500", 3, 1 - 4 * (500 / 4000.0) * (1 - g)},
        {"3500", 3, 1 - 4 * (500 / 4000.0) * (1 - g)},
        {"0", 3, 0.95},                                   // at the support 1.0, bounded
        {"2000", 2, (g + 1) / 2},
        {"2000", 1, g},                                   // location 1 does not touch G42
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loc);
        SharedJoist j;
        j.mem.CMLocation_ = c.location;
        TCalcLoadReduct rec;
        double stiffness = 1.0;
        bool halt = false;
        const double got = CalcG42(j.axis(), rec, loadOf("P", "10", c.loc), stiffness, halt);
        EXPECT_FALSE(halt);
        expectRel(got, c.expected);
        EXPECT_EQ(j.vars[g42], got);
    }
}

TEST(LoadSharing, WarningsAreSilencedByIgnoreForTheLifeOfTheSwitch)
{
    LoadSharingWarnings warnings;
    SharedJoist j;
    // The joist only points to the warnings object, which is declared first and so outlives it.
    j.ctx.Warnings = &warnings;
    TCalcLoadReduct rec;
    double stiffness = 1.0;
    bool halt = false;
    {
        // The inner block ends this set of answers before the next one is created below.
        ScriptedPrompts prompts({mrIgnore});
        CalcG42(j.axis(), rec, loadOf("P", "10", "1000 2000"), stiffness, halt);
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("More than one point load to be reduced when determining G42")});
        EXPECT_TRUE(warnings.suppressed());
        CalcG42(j.axis(), rec, loadOf("P", "10", "1000 2000"), stiffness, halt);
        EXPECT_EQ(prompts.texts().size(), 1);
    }
    // a centroid over a support is reported even then, and its answer counts
    SharedJoist two(QStringLiteral("3000 3000"));
    two.ctx.Warnings = &warnings;
    // The load from 2000 to 4000 has its centroid at 3000, right over the middle support. The
    // Abort answer also lifts the earlier silence.
    ScriptedPrompts prompts({mrAbort});
    EXPECT_EQ(CalcG43(two.axis(), rec, loadOf("U", "2", "2000 4000"), stiffness, halt), 1.0);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Centroid of Partial Load Area defined as over a support")});
    EXPECT_FALSE(warnings.suppressed());
}

TEST(LoadSharing, G43OfAPartialAreaAndItsPartialLiveLoad)
{
    SharedJoist j;
    const int n = ZAVU1684::CalcNumCrossingMembers(4000, 450);
    const double h = std::min(1.0, std::max(0.4, 0.2 * std::log10(j.kb(4000) / (n * j.kc())) + 0.9));
    ASSERT_LT(h, 1.0);
    ASSERT_GT(h, 0.4);
    struct Case { const char* loc; int location; double expected; };
    // The centroid sets the position: 0 to 1000 acts at 500 and gets half the reduction. Location
    // 1 gives 1.0 here, whereas G42 keeps its full reduction there.
    const Case cases[] = {
        {"1000 3000", 3, h},
        {"0 1000", 3, 1 - 4 * (500 / 4000.0) * (1 - h)},
        {"1000 3000", 2, (h + 1) / 2},
        {"1000 3000", 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loc);
        SharedJoist joist;
        joist.mem.CMLocation_ = c.location;
        TCalcLoadReduct rec;
        double stiffness = 1.0;
        bool halt = false;
        expectRel(CalcG43(joist.axis(), rec, loadOf("U", "2", c.loc), stiffness, halt), c.expected);
        EXPECT_FALSE(halt);
        EXPECT_EQ(joist.vars[pll], 1.0);
    }
    // 2 m2 of partial live load with fll 2 kPa
    SharedJoist floor;
    // 4 m of load at a spacing of 0.5 m makes the 2 m2.
    floor.vars[spc] = 500;
    floor.vars[fll] = 2.0;
    floor.mem.UsePll_ = true;
    TCalcLoadReduct rec;
    double stiffness = 1.0;
    bool halt = false;
    CalcG43(floor.axis(), rec, loadOf("U", "PLL", "0 4000"), stiffness, halt);
    EXPECT_FALSE(halt);
    expectRel(floor.vars[pll], 3.0);
}

TEST(LoadSharing, G43OnACantileverWithoutFasciaAndAfterABadCrossingSpacing)
{
    // no fascia and no crossing members: the unit stiffness pair, as G42
    SharedJoist cant(QStringLiteral("-1200 3000"));
    cant.mem.CMDepth_ = 0;
    cant.mem.CMYMod_ = 0;
    cant.mem.CompFact_[8] = 1;   // one crossing member
    ScriptedPrompts prompts;
    TCalcLoadReduct rec;
    double stiffness = 1.0;
    bool halt = false;
    // Beam over crossing stiffness comes to E * I / 8 here, because (600 / 1200) cubed is 1/8.
    const double kc = 1.0 / std::pow(600.0, 3);
    const double raw = std::min(1.0, std::max(0.4, 0.2 * std::log10(cant.kb(1200) / kc) + 0.9));
    // The centroid lies at 400, a third of the way along the cantilever, so a third of any
    // reduction would apply; a raw value of 0.7 would give 0.9.
    const double K = (200 + 600) / 2;
    const double expected = raw < 1 ? 1 - (K / 1200) * (1 - raw) : raw;
    expectRel(CalcG43(cant.axis(), rec, loadOf("U", "2", "200 600"), stiffness, halt), std::max(0.4, expected));
    EXPECT_FALSE(halt);
    EXPECT_TRUE(prompts.texts().isEmpty());

    SharedJoist bad;
    bad.mem.CMSpace_ = -450;
    EXPECT_EQ(CalcG43(bad.axis(), rec, loadOf("U", "2", "1000 3000"), stiffness, halt), 1.0);
    // The same prompts object served the cantilever, so a single entry here also shows that the
    // first call stayed silent.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("While determining the Load sharing factor, G43, the Spacing of "
                                                          "the Crossing Members is <= 0")});
}

TEST(LoadSharing, FactorsOfEveryLoadGoIntoTheReductionTable)
{
    SharedJoist j;
    TCurLoadRec point = loadOf("P", "10", "2000");
    TCurLoadRec area = loadOf("U", "2", "1000 3000");
    TCurLoadRec dead = loadOf("S", "1", "");
    TCalcLoadReduct rec;
    // The table keeps pointers, so the three loads must outlive it.
    rec.CurLoadPtr[1] = &point;
    rec.CurLoadPtr[2] = &area;
    rec.CurLoadPtr[3] = &dead;
    bool halt = false;
    SetLoadReductionFactors(j.axis(), rec, halt);
    ASSERT_FALSE(halt);
    double stiffness = 1.0;
    TCalcLoadReduct scratch;
    // A second joist and a scratch table keep the direct calls from touching the results being
    // checked.
    SharedJoist again;
    // The first index is the factor, 2 for G42 and 3 for G43, and the second is the load. A load
    // that a factor does not apply to holds 1.0, as the third one does in both rows.
    expectRel(rec.G4_val[2][1], CalcG42(again.axis(), scratch, point, stiffness, halt));
    expectRel(rec.G4_val[3][2], CalcG43(again.axis(), scratch, area, stiffness, halt));
    EXPECT_EQ(rec._PLL[2], 1.0);
    EXPECT_EQ(rec.G4_val[2][3], 1.0);
    EXPECT_EQ(rec.G4_val[3][3], 1.0);
}
