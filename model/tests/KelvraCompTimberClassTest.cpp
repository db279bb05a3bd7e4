#include "model/materials/KelvraCompTimberClass.h"

#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

void expectRel(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9) << "expected " << expected;
}

double calcJ(double a, double b) // t^3 c / 3 (1 - 0.63 t / c)
{
    const double c = std::max(a, b);
    const double t = std::min(a, b);
    return t * t * t * c / 3 * (1 - 0.63 * t / c);
}

const char* const timberFile =
    "[Species List]\r\nHardwood=0\r\nWeak=0\r\nBare=0\r\nPine=0\r\nPole=0\r\nComposite=0\r\nJoist=0\r\nWet=0\r\n\r\n"
    "[AS1720 Properties]\r\nF17=42 25 3.6 36 14000 930 10 4.2 S3\r\n"
    "[AS1720 Properties Softwood]\r\nF7=20 12 2.5 18 7900 530 8 3 SD6\r\n"
    "[Hardwood]\r\nDensity=1000\r\nJ2=2.5\r\n"
    "[Hardwood UnderSize Limits]\r\nDepth=0\r\nWidth=0\r\n"
    "[Pine]\r\nSoftwood=1\r\nDensity=550\r\nJ2=2\r\nJ2_2=3\r\nJ2WidthCheck=60\r\n"
    "[Pine UnderSize Limits]\r\nDepth=5 200 3 100\r\nWidth=2 0\r\n"
    "[Pine Ingrade Properties]\r\nMGP10=17 7.7 2.6 18 10000 667 10 4.2 SD6\r\n"
    "[Pole]\r\nRound Timber=1\r\nRound Species=1\r\n"
    "[Composite]\r\nCompositeSteelTimber=1\r\nDensity=600\r\nESteel=200000\r\nSteelDiameter=18\r\nLaminationThickness=10\r\n"
    "[Composite Ingrade Properties]\r\nGL13=33 16 3.7 26 13300 890 10 4 SD5\r\nGLZERO=33 16 3.7 26 0 890\r\n"
    "[Composite UnderSize Limits]\r\nDepth=0\r\nWidth=0\r\n"
    "[Weak]\r\nCompositeSteelTimber=1\r\nESteel=100\r\n"
    "[Weak Ingrade Properties]\r\nGL13=33 16 3.7 26 13300 890 10 4 SD5\r\n"
    "[Bare]\r\nCompositeSteelTimber=1\r\nESteel=0\r\n"
    "[Bare Ingrade Properties]\r\nGL13=33 16 3.7 26 13300 890 10 4 SD5\r\n"
    "[Joist]\r\nManufactured=1\r\nK1 Values LS=0.61 0.72 0.83 0.94 1.05 1.16\r\nK1 Values=0.51 0.62 0.73 0.84 0.95 1.06\r\n"
    "[LS Joist Ingrade Properties]\r\nJ240=240 63 36 9.5 4.3 10.5 12.4 650 0 420 14 15 18 13000 48 0 89 6 30\r\n"
    "[Wet]\r\nMoisture=16\r\n";

struct TimberBase {
    TestFolder folder;
    TimberBase() { folder.write(QStringLiteral("TimbProp.dta"), timberFile); }
    TTimberProp load(const char* timber, const char* grade, int depth, int width, int lams, bool ls = false)
    {
        TTimberProp t;
        EXPECT_TRUE(t.Load(mct_Australia, folder.path(), QLatin1String(timber), QLatin1String(grade), depth, width, lams, ls));
        return t;
    }
};

} // namespace

TEST(TTimberProp, RectangularSectionsAgreeWithClosedForms)
{
    TimberBase base;
    struct Case { int n; bool full; };
    for (const Case c : {Case {2, false}, Case {2, true}, Case {1, false}, Case {3, true}}) {
        SCOPED_TRACE(testing::Message() << c.n << (c.full ? " full" : " separate"));
        TTimberProp t = base.load("Hardwood", "F17", 90, 45, c.n);
        ASSERT_TRUE(t.SetProperties(90, 45, c.n, c.full));
        const double N = c.n, b = 45, d = 90, E = 14000, G = 930;
        expectRel(t.GetCSA(), b * d * N);
        expectRel(t.GetIxx(), d * d * d * b / 12 * N);
        expectRel(t.GetZxx(), d * d * b / 6 * N);
        expectRel(t.GetEIxx(), E * d * d * d * b / 12 * N);
        if (c.full) {
            expectRel(t.GetIyy(), std::pow(N * b, 3) * d / 12);
            expectRel(t.GetZyy(), std::pow(N * b, 2) * d / 6);
            expectRel(t.GetGJxx(), G * calcJ(N * b, d));
        } else {
            expectRel(t.GetIyy(), b * b * b * d / 12 * N);
            expectRel(t.GetZyy(), b * b * d / 6 * N);
            expectRel(t.GetGJxx(), G * N * calcJ(b, d));
        }
        expectRel(t.GetGJyy(), t.GetGJxx());
        expectRel(t.GetEIyy(), E * t.GetIyy());
        expectRel(t.GetTimberWeight(c.n), 1000 * b * d * N * 1e-6);
    }
    EXPECT_DOUBLE_EQ(TTimberProp::CalcJ(45, 90), 45.0 * 45 * 45 * 90 / 3 * (1 - 0.63 * 0.5));
}

TEST(TTimberProp, UndersizeRulesApplyToTheNominalSize)
{
    TimberBase base;
    TTimberProp t = base.load("Pine", "MGP10", 240, 45, 1);
    EXPECT_EQ(t.GetDepthUS(240), 5.0);
    EXPECT_EQ(t.GetDepthUS(150), 3.0);
    EXPECT_EQ(t.GetDepthUS(90), 0.0);
    EXPECT_EQ(t.GetWidthUS(35), 2.0); // threshold 0 applies to every size
    ASSERT_TRUE(t.SetProperties(240, 45, 1, false));
    expectRel(t.GetCSA(), 235.0 * 43);
    expectRel(t.GetIxx(), 235.0 * 235 * 235 * 43 / 12);
    EXPECT_TRUE(t.GetUseIG());
    EXPECT_TRUE(t.GetSoftWood());
    EXPECT_EQ(t.GetE(), 10000.0);
    EXPECT_EQ(t.GetJ2(), QStringLiteral("2")); // width 45 not above 60
    EXPECT_EQ(base.load("Pine", "MGP10", 240, 70, 1).GetJ2(), QStringLiteral("3"));
}

TEST(TTimberProp, RoundTimberUsesTheMeanDiameter)
{
    TimberBase base;
    TTimberProp t = base.load("Pole", "F17", 200, 180, 3);
    ASSERT_TRUE(t.SetProperties(200, 180, 3, false));
    const double dia = 190, E = 14000, G = 930;
    expectRel(t.GetCSA(), dia * dia * Pi / 4 * 3); // only the area counts the members
    expectRel(t.GetZxx(), dia * dia * dia * Pi / 32);
    expectRel(t.GetZyy(), dia * dia * dia * Pi / 32);
    expectRel(t.GetIxx(), std::pow(dia, 4) * Pi / 64);
    expectRel(t.GetEIyy(), E * std::pow(dia, 4) * Pi / 64);
    expectRel(t.GetGJxx(), G * Pi * std::pow(dia, 4) / 32); // J of a solid round
    expectRel(t.GetGJyy(), G * Pi * std::pow(dia, 4) / 32);
    EXPECT_TRUE(t.GetRadiataPine());
}

TEST(TTimberProp, CompositeSectionWithTwoSteelRods)
{
    TimberBase base;
    TTimberProp t = base.load("Composite", "GL13", 400, 85, 1);
    ASSERT_TRUE(t.SetProperties(400, 85, 1, false));
    const double d = 400, b = 85, Ds = 18, tl = 10, E = 13300, G = 890;
    const double As = Ds * Ds * Pi / 4;
    const double ns = 200000 / E;
    const double d1 = d - 2 * tl;
    const double Is = std::pow(Ds, 4) * Pi / 64;
    const double Ixx = d1 * d1 * (ns - 1) * As / 2 + d * d * d * b / 12 + 2 * (ns - 1) * Is;
    expectRel(t.GetCSA(), b * d - 2 * As);
    expectRel(t.Getns(), ns);
    expectRel(t.GetIxx(), Ixx);
    expectRel(t.GetZxx(), 2 * Ixx / d);
    expectRel(t.timberDetails().Qxx, (ns - 1) * As * d1 / 4 + tl * b * (d - tl) / 2);
    expectRel(t.GetZyy(), As * As * (ns - 1) / (Pi * b) + b * b * d / 6);
    expectRel(t.GetIyy(), As * As * (ns - 1) / (2 * Pi) + b * b * b * d / 12);
    expectRel(t.GetGJxx(), G * calcJ(b, d));
    // the timber less the rods' holes at its density, the two rods at 7850 kg/m3
    expectRel(t.GetTimberWeight(1), ((d * b - 2 * As) * 600 + 2 * As * 7850) / 1e6);
    expectRel(t.GetFb(), 33); // min(33, ESteel ns D / d1) is 33

    ScriptedPrompts prompts;
    TTimberProp zero = base.load("Composite", "GLZERO", 400, 85, 1);
    EXPECT_FALSE(zero.SetProperties(400, 85, 1, false)); // E of 0: no modular ratio
    EXPECT_EQ(prompts.texts(), QStringList {QStringLiteral("An error has occured while setting the timber properties.")});
}

TEST(TTimberProp, LoadRulesAndFailures)
{
    TimberBase base;
    EXPECT_TRUE(base.load("Pine", "mgp12", 90, 45, 1).GetUseIG());
    EXPECT_FALSE(base.load("Hardwood", "f17", 90, 45, 1).GetUseIG());
    EXPECT_FALSE(base.load("Hardwood", "", 90, 45, 1).GetUseIG());
    EXPECT_EQ(base.load("Wet", "F17", 90, 45, 1).GetJ2(), QStringLiteral("3"));
    EXPECT_EQ(base.load("Composite", "GL13", 90, 45, 1).GetJ2(), QStringLiteral("2"));
    // a softwood F-grade reads the softwood table
    EXPECT_EQ(base.load("Pine", "F7", 90, 45, 1).GetE(), 7900.0);

    TTimberProp unknown;
    EXPECT_FALSE(unknown.Load(mct_Australia, base.folder.path(), QStringLiteral("Balsa"), QStringLiteral("F5"), 90, 35, 2, false));
    EXPECT_EQ(unknown.GetDepth(), 90);
    EXPECT_EQ(unknown.GetNumberOf(), 2);
    EXPECT_TRUE(unknown.GetTimberStr().isEmpty());

    TTimberProp t = base.load("Hardwood", "F17", 90, 45, 1);
    ASSERT_TRUE(t.SetProperties(90, 45, 1, false));
    EXPECT_FALSE(t.SetProperties(90, 0, 1, false));
    EXPECT_EQ(t.GetCSA(), 0.0);
    EXPECT_EQ(t.GetIxx(), 0.0);
    EXPECT_EQ(t.GetGJxx(), 0.0);
}

TEST(TTimberProp, ManufacturedIBeams)
{
    TimberBase base;
    TTimberProp j = base.load("Joist", "J240", 240, 63, 2, true);
    EXPECT_TRUE(j.GetManufactured());
    EXPECT_EQ(j.GetManDepth(), 240);
    EXPECT_EQ(j.GetManWebDepth(), 240 - 72);
    EXPECT_EQ(j.GetManEI(2), 1300LL);
    expectRel(j.GetManWeight(2), 8.6);
    expectRel(j.GetManF_B(true), 48);
    expectRel(j.GetFlangeArea(2), 36.0 * 63 * 2);
    expectRel(j.GetManIyy(2), (2 * 36.0 * 63 * 63 * 63 / 12 + 9.5 * 9.5 * 9.5 * (240 - 72) / 12) * 2);
    expectRel(j.GetManAreaWeb(1), 240 * 9.5);
    // G from GJ and the torsion constant of two flanges (less their free
    // ends' 0.63 tf) and the web between them
    const double J = (2 * (63 - 0.63 * 36) * std::pow(36.0, 3) + (240 - 2 * 36) * std::pow(9.5, 3)) / 3;
    expectRel(j.GetManG(), 420 / J * 1e6);

    struct Case { double k1; bool ls; double expected; };
    const Case cases[] = {
        {0.8, true, 0.72},   // the second step
        {0.85, true, 0.72},  // between 0.8 and 0.94: the step below the first one above
        {0.5, true, 0.61},   // below every step: the first
        {1.1, true, 1.05},   // between 1.0 and 1.15: the fifth
        {1.2, true, 0.61},   // above every step: the first
        {0.57, true, 0.61},
        {1.15, true, 1.16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k1);
        EXPECT_DOUBLE_EQ(j.GetManK1(c.k1, c.ls), c.expected);
    }
    EXPECT_EQ(j.GetManChiShear(4), j.GetManChiShear(1));
    EXPECT_DOUBLE_EQ(j.GetManChiShear(1), 0.8);
}

namespace {

// The transformed section of N composite members side by side, each with
// two rods of diameter ds on its centre line at +-d1/2: every rod adds
// (ns - 1) times its own second moment and its area times its distance
// squared, once.
struct RodSection {
    double ixx = 0;
    double iyyApart = 0; // each member about its own axis, summed
    double iyyBlock = 0; // the members as one block
};

RodSection rodSection(int N, double d, double b, double ds, double d1, double ns)
{
    const double A = ds * ds * Pi / 4;
    const double I = std::pow(ds, 4) * Pi / 64;
    RodSection s;
    for (int k = 0; k < N; ++k) {
        const double x = (k - (N - 1) / 2.0) * b; // member centre from the block's centre
        s.ixx += d * d * d * b / 12;
        s.iyyApart += b * b * b * d / 12;
        s.iyyBlock += b * b * b * d / 12 + b * d * x * x;
        for (const double y : {d1 / 2, -d1 / 2}) {
            s.ixx += (ns - 1) * (I + A * y * y);
            s.iyyApart += (ns - 1) * I;
            s.iyyBlock += (ns - 1) * (I + A * x * x);
        }
    }
    return s;
}

} // namespace

// Members side by side, apart or as one block, against the transformed
// section rod by rod.
TEST(TTimberProp, CompositeMembersCountEachRodOnce)
{
    TimberBase base;
    const double d = 400, b = 85, Ds = 18, tl = 10, E = 13300, G = 890;
    const double ns = 200000 / E;
    const double d1 = d - 2 * tl;
    const double A = Ds * Ds * Pi / 4;
    for (const int N : {1, 2, 3}) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << N << (full ? " block" : " apart"));
            TTimberProp t = base.load("Composite", "GL13", 400, 85, N);
            ASSERT_TRUE(t.SetProperties(400, 85, N, full));
            const RodSection g = rodSection(N, d, b, Ds, d1, ns);
            expectRel(t.GetCSA(), b * d * N - 2 * A * N);
            expectRel(t.GetIxx(), g.ixx);
            expectRel(t.GetZxx(), g.ixx / (d / 2));
            expectRel(t.GetEIxx(), E * g.ixx);
            const double iyy = full ? g.iyyBlock : g.iyyApart;
            expectRel(t.GetIyy(), iyy);
            expectRel(t.GetZyy(), full ? iyy / (N * b / 2) : iyy / (b / 2));
            expectRel(t.GetEIyy(), E * iyy);
            expectRel(t.GetGJxx(), full ? G * calcJ(N * b, d) : G * N * calcJ(b, d));
            expectRel(t.timberDetails().Qxx, ((ns - 1) * A * d1 / 4 + tl * b * (d - tl) / 2) * N);
            expectRel(t.GetTimberWeight(N), N * ((d * b - 2 * A) * 600 + 2 * A * 7850) / 1e6);
        }
    }
}

// The members loaded (the object's number) and the members of the call
// differ here: the shear moment and the torsion of a full section count the
// loaded members, everything else the call's.
TEST(TTimberProp, CompositeFullSectionCountsMembersAsLoadedAndAsCalled)
{
    TimberBase base;
    TTimberProp t = base.load("Composite", "GL13", 400, 85, 2);
    ASSERT_TRUE(t.SetProperties(400, 85, 3, true));
    const double N = 3, loaded = 2, d = 400, b = 85, Ds = 18, tl = 10, E = 13300, G = 890;
    const double A = Ds * Ds * Pi / 4;
    const double ns = 200000 / E;
    const double d1 = d - 2 * tl;
    const RodSection g = rodSection(3, d, b, Ds, d1, ns);
    expectRel(t.GetCSA(), b * d * N - 2 * A * N);
    expectRel(t.timberDetails().CSAV, b * d * N);
    expectRel(t.GetIxx(), g.ixx);
    expectRel(t.timberDetails().Qxx, ((ns - 1) * A * d1 / 4 + tl * b * (d - tl) / 2) * loaded);
    expectRel(t.GetIyy(), g.iyyBlock);
    expectRel(t.GetGJxx(), G * calcJ(loaded * b, d));
    expectRel(t.GetGJyy(), G * calcJ(loaded * b, d));
    expectRel(t.GetEIyy(), E * g.iyyBlock);
}

// The dressed size deducts the undersize of the nominal size rounded to the
// nearest whole millimetre, halves to the even one.
TEST(TTimberProp, UndersizeOfAFractionalSizeUsesItsRoundedValue)
{
    TimberBase base;
    struct Case { double depth; double dressed; };
    const Case cases[] = {
        {199.5, 199.5 - 5}, // rounds to 200: the 200 threshold applies
        {198.5, 198.5 - 3}, // rounds to 198
        {99.5, 99.5 - 3},   // rounds to 100
        {100.5, 100.5 - 3}, // rounds to 100
        {98.5, 98.5},       // rounds to 98: no undersize
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        TTimberProp t = base.load("Pine", "MGP10", 200, 45, 1);
        ASSERT_TRUE(t.SetProperties(c.depth, 45, 1, false));
        expectRel(t.GetIxx(), c.dressed * c.dressed * c.dressed * 43 / 12);
        expectRel(t.GetZxx(), c.dressed * c.dressed * 43 / 6);
        expectRel(t.GetCSA(), c.dressed * 43);
    }
}

TEST(TTimberProp, ManufacturedK1FromTheWorkingStressSteps)
{
    TimberBase base;
    TTimberProp j = base.load("Joist", "J240", 240, 63, 1, false);
    // steps 1.0, 1.4, 1.65, 1.7, 1.75, 1.75
    struct Case { double k1; double expected; };
    const Case cases[] = {
        {1.0, 0.51},  // the first step
        {1.4, 0.62},  // the second
        {1.7, 0.84},  // the fourth
        {1.75, 1.06}, // equal to the fifth and sixth: the last of them
        {1.5, 0.62},  // between 1.4 and 1.65: the second
        {1.72, 0.84}, // between 1.7 and 1.75: the fourth
        {0.9, 0.51},  // below every step: the first
        {2.0, 0.51},  // above every step: the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k1);
        EXPECT_DOUBLE_EQ(j.GetManK1(c.k1, false), c.expected);
    }
}

// A composite section's bending strength is the smaller of the grade's and
// ESteel ns D / d1 with the nominal depth; a smaller value of exactly 0
// gives the grade's.
TEST(TTimberProp, CompositeBendingStrengthIsLimitedByTheRods)
{
    TimberBase base;
    TTimberProp weak = base.load("Weak", "GL13", 400, 85, 1);
    ASSERT_TRUE(weak.SetProperties(396, 85, 1, false)); // dressed depth differs from the nominal
    const double ns = 100 / 13300.0;
    const double d1 = 396 - 2 * 10;
    expectRel(weak.GetFb(), 100 * ns * 400 / d1);

    TTimberProp bare = base.load("Bare", "GL13", 400, 85, 1);
    ASSERT_TRUE(bare.SetProperties(400, 85, 1, false));
    EXPECT_EQ(bare.Getns(), 0.0);
    EXPECT_EQ(bare.GetFb(), 33.0);
}

// A step that divides by zero stops the calculation with a message: what was
// computed before it stays, that property and the later ones keep their
// former values (never infinite or NaN).
TEST(TTimberProp, AFailedCalculationKeepsTheFormerValuesFromTheFailingStepOn)
{
    TimberBase base;
    ScriptedPrompts prompts;
    const QStringList message {QStringLiteral("An error has occured while setting the timber properties.")};

    // composite with E "0": no modular ratio
    TTimberProp t = base.load("Composite", "GL13", 400, 85, 1);
    ASSERT_TRUE(t.SetProperties(400, 85, 1, false));
    const TTimberDetails before = t.timberDetails();
    ASSERT_TRUE(t.Load(mct_Australia, base.folder.path(), QStringLiteral("Composite"), QStringLiteral("GLZERO"), 400, 85, 2, false));
    EXPECT_FALSE(t.SetProperties(400, 85, 2, false));
    EXPECT_EQ(prompts.texts(), message);
    const double As = 18.0 * 18 * Pi / 4 * 2;
    expectRel(t.GetCSA(), 85.0 * 400 * 2 - 2 * As); // computed before the ratio
    EXPECT_EQ(t.Getns(), before.ns);
    EXPECT_EQ(t.GetIxx(), before.Ixx);
    EXPECT_EQ(t.GetZyy(), before.Zyy);
    EXPECT_EQ(t.GetEIxx(), before.EIxx);

    // a plain section dressed to no width: the minor-axis modulus divides by it
    TTimberProp p = base.load("Pine", "MGP10", 90, 45, 1);
    ASSERT_TRUE(p.SetProperties(90, 45, 1, false));
    const TTimberDetails good = p.timberDetails();
    EXPECT_FALSE(p.SetProperties(90, 2, 1, false)); // width 2 less its undersize of 2
    EXPECT_EQ(prompts.texts(), message + message);
    EXPECT_EQ(p.GetCSA(), 0.0);
    EXPECT_EQ(p.GetIxx(), 0.0);
    EXPECT_EQ(p.GetZyy(), good.Zyy);
    EXPECT_EQ(p.GetIyy(), good.Iyy);
    EXPECT_EQ(p.GetGJxx(), good.GJxx);
    EXPECT_EQ(p.GetEIyy(), good.EIyy);
}
