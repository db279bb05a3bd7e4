/*
 * Checks the timber modification factors and basic stresses against worked numbers. The factor
 * tests call one setter and compare its return value or the fields it leaves in a TMemData; the
 * combined-factor tests preload those fields and check which of them each stress type multiplies.
 * The stress tests fill a BasicStressParams, then read stresses, capacity factors and the halt
 * flag back from the same object. Where messages matter, a ScriptedPrompts is created before the
 * call to collect them. The switch to a user timber file outlives a single call, so the test that
 * sets it must clear it again.
 */
#include "engine/timber/ZAVU1720.h"

#include "core/load/TDynamicLoadData.h"
#include "model/materials/KelvraCompTimber.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace ZAVU1720;

namespace {

// The tolerance scales with the expected value, so 14000 is matched to 0.000014 and 0.8 to 8e-10.
// The 1e-12 floor keeps an expected 0 from asking for a tolerance of zero.
void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

// The path ends in a separator, the same form the temporary directory is given further down.
// LUMORA_SOURCE_DIR has to be a string literal macro, because it is joined to the folder name at
// compile time.
QString dataPath()
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/data/");
}

} // namespace

TEST(TimberFactors, K7ByBearingLength)
{
    struct Case { int L; double k7; };
    // Between table lengths the value is interpolated: 40 lies 15/25 of the way from 25 to 50 and
    // gives 1.28, and 100 lies halfway from 75 to 125 and gives 1.10. The factor jumps just above
    // 12, since 12 still gives 1.85 while 13 is already on the line that starts at 1.75. From 150
    // on it stays at 1.0.
    const Case cases[] = {
        {0, 1.85}, {12, 1.85}, {13, 1.75 + (1.40 - 1.75) * 1.0 / 13.0}, {25, 1.40},
        {40, 1.40 + (1.20 - 1.40) * 15.0 / 25.0}, {100, 1.15 + (1.05 - 1.15) * 25.0 / 50.0},
        {149, 1.05 + (1.00 - 1.05) * 24.0 / 25.0}, {150, 1.0}, {400, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        expectRel(SetK7(c.L), c.k7);
    }
}

TEST(TimberFactors, K4K5K6K11FromMoistureAndService)
{
    struct Case {
        const char* name;
        double moisture; bool green; bool lvl; bool ls; int emc; double depth; double width;
        double k4; double k5;
    };
    // Width is the thickness that drives k4 for unseasoned timber: 50 gives 1.15 - 0.04 = 1.11 and
    // 90 gives 1.0204, still above the lower bound of 1.0. At 35 the full 1.15 applies, not the
    // 1.1304 of the formula. For dry timber the emc reduction goes into k4 in limit state design
    // and into k5 in permissible design, so emc 20 gives k4 = 0.85 in the first and k5 = 0.8205 in
    // the second. The LVL row reduces both.
    const Case cases[] = {
        {"unseasoned, thin", 25, false, false, false, 12, 190, 35, 1.15, 1.0},
        {"unseasoned, 90 thick", 25, false, false, false, 12, 190, 90, std::max(1.0, 1.15 - 0.000016 * 90 * 90), 1.0},
        {"unseasoned, 50 thick", 25, false, false, false, 12, 190, 50, 1.15 - 0.000016 * 50 * 50, 1.0},
        {"stays green", 25, true, false, false, 12, 190, 50, 1.0, 1.0},
        {"LVL at emc 20", 12, false, true, false, 20, 190, 45, std::min(1.0, std::max(0.7, 1.45 - 0.03 * 20)), 1.0 - 0.5 * 14.0 / 39.0},
        {"limit state, emc 20", 12, false, false, true, 20, 190, 45, 1.0 - 0.3 * 5 / 10.0, 1.0},
        {"limit state, emc 40", 12, false, false, true, 40, 190, 45, 0.7, 1.0},
        {"permissible, emc 20", 12, false, false, false, 20, 190, 45, 1.0, 1.0 - 0.5 * 14.0 / 39.0},
        {"permissible, emc 24", 12, false, false, false, 24, 190, 45, 1.0, std::max(25.0 / 39.0, 1.0 - 0.9 * 14.0 / 39.0)},
        {"permissible, emc 25", 12, false, false, false, 25, 190, 45, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemData m;
        m.Moisture_ = c.moisture;
        m.TimberRemainsGreen = c.green;
        m.IsLVL = c.lvl;
        m.UseLS_ = c.ls;
        m.EMC = c.emc;
        m.Depth_ = c.depth;
        m.Width_ = c.width;
        SetK4(m);
        SetK5(m);
        expectRel(m.K_[4], c.k4);
        expectRel(m.K_[5], c.k5, 1e-12);
        // For LVL, SetK4 and SetK5 also leave a j6 with its own slope and a floor of 0.8, here 1.3
        // - 0.4 = 0.9. Tension and shear take that value instead of the 0.85 found for k4.
        if (c.lvl) {
            expectRel(m.j6, std::min(1.0, std::max(0.8, 1.3 - 0.02 * c.emc)));
            expectRel(m.K4_Tens_Shear, m.j6);
        }
    }
    // A fresh record with only the temperature flag set shows that k6 drops to 0.9 while both size
    // factors stay at 1.0.
    TMemData m;
    m.ApplyTemperatureKFactor = true;
    SetK6(m);
    SetK11(m);
    EXPECT_EQ(m.K_[6], 0.9);
    EXPECT_EQ(m.K_[11], 1.0);
    EXPECT_EQ(m.K11_Tens, 1.0);
}

TEST(TimberFactors, K9StrengthSharing)
{
    // The sharing curve starts at g(1) = 1.0 and stops rising at ten members, so g(15) equals
    // g(10), about 1.325.
    auto g = [](double x) { return 1.475 - 0.475 / std::sqrt(std::min(x, 10.0)); };
    struct Case {
        const char* name;
        double lams; double spacing; int elements; int span; double oh6; double oh7;
        double k9; double g31;
    };
    // In a grid the factor moves from the value of one element towards that of all pieces
    // together, weighted by 1 - 2 * spacing / span. One piece in a grid of 4 at 600 over 4000 gets
    // 1 + 0.2375 * 0.7 = 1.166. Spacing counts for at most half the span, so 3000 over 4000 is
    // taken as 2000, the weight is 0 and no sharing is left. The cantilever row uses its two
    // overhang factors instead: 1.3 - 600 * 0.5 / 2400 = 1.175, never below 1.0.
    const Case cases[] = {
        {"three pieces, one element", 3, 600, 1, 4000, 0, 0, g(3), 1.20},
        {"one piece in a grid of 4", 1, 600, 4, 4000, 0, 0, g(1) + (g(4) - g(1)) * (1 - 2 * 600.0 / 4000), 1.00},
        {"two pieces in a grid of 3", 2, 450, 3, 3600, 0, 0, g(2) + (g(6) - g(2)) * (1 - 2 * 450.0 / 3600), 1.14},
        {"spacing over half the span", 1, 3000, 4, 4000, 0, 0, g(1) + (g(4) - g(1)) * (1 - 2 * 2000.0 / 4000), 1.00},
        {"cantilever", 1, 600, 4, -1200, 1.3, 0.5, std::max(1.3 - 600 * 0.5 / 2400, 1.0), 1.00},
        // g31 ends at 10 members: 15 takes the last entry, and k9 uses 15 as it is
        {"fifteen pieces", 15, 600, 1, 4000, 0, 0, g(15), 1.33},
        {"no pieces", 0, 600, 1, 4000, 0, 0, 1.0, 1.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemData m;
        TResData r;
        r.NumberofElements_ = c.elements;
        ContSpanRec s;
        s.NumSpans = 1;
        // A negative span marks a cantilever, so the total length has to be taken from its
        // absolute value.
        s.Cont_span[1] = c.span;
        s.TotLength = std::abs(c.span);
        VariablesArray v;
        v[lams] = c.lams;
        v[spc] = c.spacing;
        m.OHFactors[6] = c.oh6;
        m.OHFactors[7] = c.oh7;
        PointRec p;
        p.SN = 1;
        SetK9(m, p, s, r, v);
        expectRel(m.K_[9], c.k9);
        // K_[8] carries the tabulated g31 for the pieces in one element, so a single piece in a
        // grid still reads 1.00 there while K_[9] rises.
        EXPECT_EQ(m.K_[8], c.g31);
    }
    TMemData glulam;
    // Glued-laminated members get 1.0 without any span, load or spacing data, so empty records are
    // enough here.
    glulam.IsGLUELAM = true;
    SetK9(glulam, PointRec{}, ContSpanRec{}, TResData{}, VariablesArray{});
    EXPECT_EQ(glulam.K_[9], 1.0);
}

TEST(TimberFactors, K12FromRhoAndSlenderness)
{
    struct Case { double rho; double S; double k12; };
    // The product rho * S picks the branch: up to 10 the factor is 1.0, then 1.5 - 0.05 * rho * S,
    // then 200 / (rho * S) squared. The last two meet at 20, where both give 0.5. With 1.1 and 12
    // the product is 13.2 and k12 is 0.84; with 1.2 and 25 it is 30 and k12 is 0.222. A rho of 0
    // makes the product 0, so even S = 40 gives 1.0.
    const Case cases[] = {
        {1.0, 0.0, 1.0}, {1.0, 10.0, 1.0}, {1.1, 12.0, 1.5 - 0.05 * 13.2}, {1.0, 20.0, 0.5},
        {1.2, 25.0, 200.0 / (30.0 * 30.0)}, {0.0, 40.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S);
        expectRel(SetK12(c.rho, c.S), c.k12);
    }
}

TEST(TimberFactors, PoleFactorsK20J9AndK21)
{
    struct Case { int D; bool radiata; double k20; };
    // Diameters between table entries are interpolated over steps of 25, and radiata pine has its
    // own lower row: 90 gives 0.80 + 0.10 * 15/25 = 0.86, and 110 in radiata gives 0.77. Below the
    // table the first entry holds, as 50 shows, and at the large end both rows reach 1.0.
    const Case cases[] = {
        {50, false, 0.80}, {75, true, 0.70}, {90, false, 0.80 + 0.10 * 15 / 25.0}, {110, true, 0.75 + 0.05 * 10 / 25.0},
        {160, true, 0.85 + 0.05 * 10 / 25.0}, {230, true, 1.0}, {300, false, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.D);
        TMemData m;
        m.AvgDiameter_ = c.D;
        m.RadiataPine_ = c.radiata;
        SetK20andJ9(m);
        expectRel(m.K_[20], c.k20);
        // One call fills both fields, and J9_ must equal k20 for each diameter and species tried.
        expectRel(m.J9_, c.k20);
    }
    // Shaving lowers the plain axial factor less than the moment and AxialT factors, and leaves
    // shear alone. The four fields are kept apart so that each stress type can pick its own.
    TMemData shaved;
    shaved.PoleShaved_ = true;
    shaved.RadiataPine_ = true;
    SetK21(shaved);
    EXPECT_EQ(shaved.K21Axial, 0.90);
    EXPECT_EQ(shaved.K21Moment, 0.75);
    EXPECT_EQ(shaved.K21AxialT, 0.75);
    EXPECT_EQ(shaved.K21Shear, 1.0);
    TMemData plain;
    SetK21(plain);
    EXPECT_EQ(plain.K21Axial, 1.0);
    EXPECT_EQ(plain.K21Moment, 1.0);
}

TEST(TimberFactors, CombinedFactorPerAction)
{
    TDynamicLoadData loads;
    TMemData m;
    // Every factor starts at 1.0 because a zero one stops the calculation. The entries changed
    // below have distinct values, so a wrong factor in a product shows up in the result.
    for (int i = 1; i <= 33; ++i)
        m.K_[i] = 1.0;
    m.K_[1] = 0.8;
    m.K_[4] = 1.1;
    m.K_[7] = 1.2;
    m.K_[9] = 1.15;
    m.K_[12] = 0.7;
    m.K12_[LA_Xaxis_] = 0.4;
    m.K12_[LA_Yaxis_] = 0.9;
    m.KsysS_[3] = 1.1;
    // Only combination 3 is flagged for bending, so combination 1 must leave KsysS_ out.
    loads.PutSFcheckLC(3, Fbend, true);
    double product = 0.0;
    bool halt = false;
    expectRel(GetKfactorCombined(1, Fbend, product, halt, loads, m, false), 0.8 * 1.1 * 1.15 * 0.7);
    // The product handed back leaves out k12: here it is 1.012, while the returned value is 1.012
    // * 0.7 = 0.7084.
    expectRel(product, 0.8 * 1.1 * 1.15);
    // compression: the k1..k11 product by the larger k12
    expectRel(GetKfactorCombined(1, Fcomp, product, halt, loads, m, false), 0.8 * 1.1 * 0.9);
    expectRel(product, 0.8 * 1.1);
    // Bearing perpendicular to the grain is the action here that takes k7, and neither k9 nor k12
    // enters it: 0.8 * 1.1 * 1.2 = 1.056.
    expectRel(GetKfactorCombined(1, FcPerp, product, halt, loads, m, false), 0.8 * 1.1 * 1.2);
    // k12 enters joint shear only for a notch in the middle third
    expectRel(GetKfactorCombined(1, FjntShr, product, halt, loads, m, false), 0.8 * 1.1);
    expectRel(GetKfactorCombined(1, FjntShr, product, halt, loads, m, true), 0.8 * 1.1 * 0.7);
    // the system factor where the combination asks for it
    expectRel(GetKfactorCombined(3, Fbend, product, halt, loads, m, false), 0.8 * 1.1 * 1.15 * 0.7 * 1.1);
    EXPECT_FALSE(halt);
    // A round member multiplies the bending value further by k20, the moment part of k21 and k22,
    // so 0.7084 becomes about 0.515.
    m.RoundTimber = true;
    m.K_[20] = 0.9;
    m.K_[22] = 0.95;
    m.K21Moment = 0.85;
    expectRel(GetKfactorCombined(1, Fbend, product, halt, loads, m, false), 0.8 * 1.1 * 1.15 * 0.7 * 0.9 * 0.85 * 0.95);
}

TEST(TimberFactors, ZeroFactorHaltsWithItsMessage)
{
    struct Case { StressType action; int zero; const char* text; };
    // 121 and 122 are markers for the two entries of K12_ and not indexes into K_, which is filled
    // only up to 33. In the compression rows the other axis stays at 1.0, so taking the larger k12
    // would hide the zero; each axis has to be checked by itself.
    const Case cases[] = {
        {Fbend, 5, "k5 was calculated or entered as 0.\nCalculation process halted."},
        {Fcomp, 121, "k12 about the X-Axis was calculated or entered as 0.\nCalculation process halted."},
        {Fcomp, 122, "k12 about the Y-Axis was calculated or entered as 0.\nCalculation process halted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedPrompts prompts;
        TDynamicLoadData loads;
        TMemData m;
        for (int i = 1; i <= 33; ++i)
            m.K_[i] = 1.0;
        // The loop above does not reach K12_, so both axes are set here; otherwise a zero left in
        // one could trigger a different message.
        m.K12_[LA_Xaxis_] = m.K12_[LA_Yaxis_] = 1.0;
        if (c.zero == 121)
            m.K12_[LA_Xaxis_] = 0.0;
        else if (c.zero == 122)
            m.K12_[LA_Yaxis_] = 0.0;
        else
            m.K_[c.zero] = 0.0;
        double product = 0.0;
        bool halt = false;
        EXPECT_EQ(GetKfactorCombined(1, c.action, product, halt, loads, m, false), 0.0);
        EXPECT_TRUE(halt);
        // This must be an ASSERT, since first() on an empty list is undefined. It also pins that a
        // single zero factor is reported once.
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(prompts.texts().first(), QString::fromLatin1(c.text));
    }
}

// The capacity factors are those of AS 1720.1-2010 Table 2.1 for the
// structural category: a species' F-grades and MGP grades of the lower row
// (F14 and below, MGP10, MGP12: 0.90 / 0.70 / 0.60), glued-laminated
// grades 0.95 / 0.85 / 0.75; New Zealand jobs 0.8 in every category.
TEST(TimberBasicStresses, ReadFromTheShippedFileInBothDesigns)
{
    // Rows list E and G before F'p and F'sj, and the category comes last so that rows of category
    // 1 can omit it.
    struct Case {
        const char* name; const char* grade; const char* species; bool ls; bool softwood; bool ingrade;
        MaterialCodeTypeSet mct; double depth;
        double fb, ft, fs, fc, e, g, fp, fsj; double phiB, phiP, phiSj; int category = 1;
    };
    // Permissible rows expect 1 for each capacity factor whatever the category. The depth factor
    // touches bending and tension only: MGP10 at 190 deep has 17 * 0.93 = 15.81 in bending, while
    // shear and compression stay at 2.6 and 18. At 140 deep there is no reduction yet.
    const Case cases[] = {
        {"F17 permissible", "F17", "Seasoned Hardwood", false, false, false, mct_Australia, 190,
         17, 10.2, 1.45, 13, 14000, 930, 5.6, 1.45, 1, 1, 1},
        {"F17 permissible, category 3", "F17", "Seasoned Hardwood", false, false, false, mct_Australia, 190,
         17, 10.2, 1.45, 13, 14000, 930, 5.6, 1.45, 1, 1, 1, 3},
        {"F17 limit state", "F17", "Seasoned Hardwood", true, false, false, mct_Australia, 190,
         42, 25, 3.6, 34, 14000, 930, 14, 3.6, 0.9, 0.9, 0.9},
        {"F17 limit state, category 2", "F17", "Seasoned Hardwood", true, false, false, mct_Australia, 190,
         42, 25, 3.6, 34, 14000, 930, 14, 3.6, 0.7, 0.7, 0.7, 2},
        {"F17 limit state, category 3", "F17", "Seasoned Hardwood", true, false, false, mct_Australia, 190,
         42, 25, 3.6, 34, 14000, 930, 14, 3.6, 0.6, 0.6, 0.6, 3},
        {"F7 softwood limit state", "F7", "Radiata Pine", true, true, false, mct_Australia, 90,
         18, 8.9, 1.9, 13, 7900, 530, 6.5, 1.9, 0.9, 0.9, 0.9},
        // no softwood line for F17: the plain section
        {"F17 softwood falls back", "F17", "Radiata Pine", true, true, false, mct_Australia, 90,
         42, 25, 3.6, 34, 14000, 930, 14, 3.6, 0.9, 0.9, 0.9},
        {"MGP10 in grade, 140 deep", "MGP10", "Radiata Pine", true, true, true, mct_Australia, 140,
         17, 7.7, 2.6, 18, 10000, 667, 10, 2.6, 0.9, 0.9, 0.9},
        {"MGP10 in grade, category 2", "MGP10", "Radiata Pine", true, true, true, mct_Australia, 140,
         17, 7.7, 2.6, 18, 10000, 667, 10, 2.6, 0.7, 0.7, 0.7, 2},
        {"MGP10 in grade, category 3", "MGP10", "Radiata Pine", true, true, true, mct_Australia, 140,
         17, 7.7, 2.6, 18, 10000, 667, 10, 2.6, 0.6, 0.6, 0.6, 3},
        {"MGP12 without species, 240 deep", "MGP12", "Radiata Pine", true, true, false, mct_Australia, 240,
         28 * 0.86, 12 * 0.86, 3.5, 24, 12700, 847, 10, 3.5, 0.9, 0.9, 0.9},
        {"MGP10 permissible, 190 deep", "MGP10", "Radiata Pine", false, true, false, mct_Australia, 190,
         5.5 * 0.93, 3 * 0.93, 0.8, 8, 10000, 670, 4.1, 1.7, 1, 1, 1},
        // one product whatever its name: the in-grade MGP grades take the
        // same depth factors (bending and tension 0.93 at 190, 0.86 at 240,
        // 0.79 at 290 mm) as the grades named without a species
        {"MGP10 in grade, 190 deep", "MGP10", "Radiata Pine", true, true, true, mct_Australia, 190,
         17 * 0.93, 7.7 * 0.93, 2.6, 18, 10000, 667, 10, 2.6, 0.9, 0.9, 0.9},
        {"MGP10 without species, 190 deep", "MGP10", "Radiata Pine", true, true, false, mct_Australia, 190,
         17 * 0.93, 7.7 * 0.93, 2.6, 18, 10000, 667, 10, 2.6, 0.9, 0.9, 0.9},
        {"MGP12 in grade, 240 deep", "MGP12", "Radiata Pine", true, true, true, mct_Australia, 240,
         28 * 0.86, 12 * 0.86, 3.5, 24, 12700, 847, 10, 3.5, 0.9, 0.9, 0.9},
        {"MGP15 in grade, 290 deep", "MGP15", "Radiata Pine", true, true, true, mct_Australia, 290,
         41 * 0.79, 20 * 0.79, 4.6, 30, 15200, 1013, 10, 4.6, 0.9, 0.9, 0.9},
        {"MGP10 in grade permissible, 190 deep", "MGP10", "Radiata Pine", false, true, true, mct_Australia, 190,
         5.5 * 0.93, 3 * 0.93, 0.8, 8, 10000, 670, 4.1, 1.7, 1, 1, 1},
        {"New Zealand capacity factors", "F17", "Radiata Pine", true, false, false, mct_NewZealand, 190,
         42, 25, 3.6, 34, 14000, 930, 14, 3.6, 0.8, 0.8, 0.8},
        {"New Zealand capacity factors, category 3", "F17", "Radiata Pine", true, false, false, mct_NewZealand, 190,
         42, 25, 3.6, 34, 14000, 930, 14, 3.6, 0.8, 0.8, 0.8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        BasicStressParams p;
        p.DataPath = dataPath();
        p.LimitState = c.ls;
        p.SoftWood = c.softwood;
        p.InGrade = c.ingrade;
        p.Species = QString::fromLatin1(c.species);
        p.Depth = c.depth;
        p.Width = 45;
        SetBasicWorkingStresses(c.mct, c.category, QString::fromLatin1(c.grade), p);
        EXPECT_FALSE(p.Halted);
        EXPECT_TRUE(prompts.texts().isEmpty());
        // The order differs from that of the table rows, with F'p and F'sj ahead of E and G, and
        // has to match the array of results below. The index in the trace therefore names the
        // property: 0 is F'b and 6 is E.
        const double expected[8] = {c.fb, c.ft, c.fs, c.fc, c.fp, c.fsj, c.e, c.g};
        const WorkStressRec& b = p.Basic;
        const double got[8] = {b.F_b, b.F_t, b.F_s, b.F_c, b.F_p, b.F_sj, b.Y_mod, b.G_mod};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            expectRel(got[i], expected[i]);
        }
        expectRel(p.Capacity.F_b, c.phiB);
        expectRel(p.Capacity.F_p, c.phiP);
        expectRel(p.Capacity.F_sj, c.phiSj);
    }
}

TEST(TimberBasicStresses, MultipliersMoistureDensityAndFifthProperty)
{
    // The limit state flag keeps its default, and the expected 17 for F'b shows that this means
    // permissible design.
    BasicStressParams p;
    p.DataPath = dataPath();
    p.Species = QStringLiteral("Radiata Pine");
    p.UseMultipliers = true;
    p.MultE = 0.9;
    p.MultFb = 0.8;
    p.MultFc = 0.7;
    p.MultFt = 0.6;
    p.FifthPropertyGrade = QStringLiteral("F17");
    SetBasicWorkingStresses(mct_Australia, 1, QStringLiteral("F17"), p);
    expectRel(p.Basic.Y_mod, 14000 * 0.9);
    expectRel(p.Basic.F_b, 17 * 0.8);
    expectRel(p.Basic.F_c, 13 * 0.7);
    expectRel(p.Basic.F_t, 10.2 * 0.6);
    EXPECT_EQ(p.Moisture, QStringLiteral("12"));
    EXPECT_EQ(p.Density, QStringLiteral("550"));
    // The fifth property is read from its own grade and is not scaled: MultE would have made it
    // 12600.
    EXPECT_EQ(p.FifthProperty, 14000.0);
}

TEST(TimberBasicStresses, FirstZeroPropertyIsReportedAndTheUserFileSwitchIsRestored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("Timber.dta")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each line holds eight values, of which the first is F'b, the fifth E and the eighth F'sj.
    // ZEB has two zeros, to show that only the first one is reported.
    f.write("[AS1720 Properties]\n"
            "ZB=0 1 1 1 1 1 1 1\n"
            "ZE=1 1 1 1 0 1 1 1\n"
            "ZEB=0 1 1 1 0 1 1 1\n"
            "ZSJ=1 1 1 1 1 1 1 0\n"
            "OK=1 1 1 1 1 1 1 1\n");
    // Closing flushes the text to disk, so the calls below read a complete file.
    f.close();
    struct Case { const char* grade; const char* opening; };
    // A null opening marks the row that must pass without a message.
    const Case cases[] = {
        {"ZB", "F'b"}, {"ZE", "E"}, {"ZEB", "F'b"}, {"ZSJ", "F'sj"}, {"OK", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        ScriptedPrompts prompts;
        BasicStressParams p;
        p.DataPath = dir.path() + QDir::separator();
        p.UseUserFile = true;
        p.Species = QStringLiteral("Oak");
        SetBasicWorkingStresses(mct_Australia, 1, QString::fromLatin1(c.grade), p);
        // The call turns the user file on for itself and must turn it off again, also when it ends
        // halted on a zero property. Otherwise later calls would keep reading this temporary file.
        EXPECT_FALSE(KelvraCompTimber::timberFilePath(QString()).endsWith(QStringLiteral("Timber.dta")));
        if (!c.opening) {
            EXPECT_FALSE(p.Halted);
            EXPECT_TRUE(prompts.texts().isEmpty());
            continue;
        }
        EXPECT_TRUE(p.Halted);
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(prompts.texts().first(), QString::fromLatin1(c.opening) + QStringLiteral(" was calculated to be 0 for ")
                      + QString::fromLatin1(c.grade) + QStringLiteral(" Oak.\nCheck this grade properties before continuing."));
    }
    // a switch set by the caller stays set
    KelvraCompTimber::SetUserTimberFile();
    BasicStressParams p;
    p.DataPath = dir.path() + QDir::separator();
    SetBasicWorkingStresses(mct_Australia, 1, QStringLiteral("OK"), p);
    // An EXPECT rather than an ASSERT, so that the switch is still cleared below when this check
    // fails.
    EXPECT_TRUE(KelvraCompTimber::timberFilePath(QString()).endsWith(QStringLiteral("Timber.dta")));
    KelvraCompTimber::ClearUserTimberFile();
}
