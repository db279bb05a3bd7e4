/*
 * Checks the load application from its small helpers up to a whole run. The reaction tolerance,
 * the pitch variables and the notch set-up are called directly with tables of cases; after that
 * AppliedMember runs complete members, whose reactions are compared with closed forms worked out
 * in the test. Lengths go in as millimetres and the statics are done in metres and kN. A
 * ScriptedPrompts object must exist before the call under test, since it supplies the answers and
 * records the questions that the refusal cases check.
 */
#include "engine/driver/LoadApplication.h"

#include "engine/driver/tests/DriverFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The rows lie on either side of the tolerance and none lies on it, so rounding cannot decide a
// result. Between the limits, 2 to 2.11 is a step of 0.11 against 5 % of 2.11 = 0.1055 and counts
// as different.
TEST(ReactionDifferent, ToleranceIsFivePerCentOfTheNewValueBetweenLimits)
{
    struct Row {
        double oldValue, newValue;
        bool different;
    };
    const Row rows[] = {
        {10, 10.4, true},    // 5 % of 10.4 capped at 0.2
        {10, 10.19, false},
        {0.5, 0.54, false},  // 0.05 below 1
        {0.5, 0.56, true},
        {-10, -10.3, true},  // a negative new value keeps 0.05
        {2, 2.09, false},    // 5 % of 2.09 = 0.1045
        {2, 2.11, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.oldValue << " -> " << r.newValue);
        EXPECT_EQ(LoadApplication::ReactionDifferent(r.oldValue, r.newValue), r.different);
    }
}

TEST(ReplacePitchVariables, NamesBecomeTheirValuesLettersAreCopied)
{
    // A line holds a name, a blank and the value that replaces the name.
    const QStringList pitch{"LW0 2400", "LS1 900"};
    struct Row {
        const char* text;
        const char* result;
    };
    const Row rows[] = {
        {"LW0*1.2", "2400*1.2"},
        {"'LW0*1.2", "'LW0*1.2"},          // a quote keeps the rest as it is
        {"XLW0", "X2400"},                 // X starts no variable
        {"LW0+LS1/LW2", "2400+900/LW2"},   // a name without a line stays
        {"lw0", "lw0"},                    // names compare with case
        {"2*(LS1)", "2*(900)"},
        {"", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(LoadApplication::ReplacePitchVariablesInText(QString::fromLatin1(r.text), pitch),
                  QString::fromLatin1(r.result));
    }
    TCurLoadList loads;
    // The second record keeps its empty magnitude, to show that the list version passes over a
    // load without text.
    LoadLists::AddLoadData(loads).Mag = QStringLiteral("LW0*2");
    LoadLists::AddLoadData(loads);
    LoadApplication::ReplacePitchVariables(loads, pitch);
    EXPECT_EQ(loads[0].Mag, QStringLiteral("2400*2"));
    EXPECT_TRUE(loads[1].Mag.isEmpty());
}

// A rafter record for the notch set-up: depth D, width b, pitch.
TMemData rafter(double D, double b, double pitch)
{
    TMemData m;
    m.Depth_ = D;
    m.Width_ = b;
    m.NumVertLams_ = 1;
    m.Pitch_ = pitch;
    // Solid rectangle: 200 x 50 gives 50 x 200 x 200 / 6, about 333333 mm3, and an area of 10000
    // mm2.
    m.Zxx_ = b * D * D / 6.0;
    m.CSA_ = b * D;
    return m;
}

// A notch depth below 1 is read as a fraction of the member depth, so 0.25 of 200 mm becomes 50
// mm. With no length given, the length follows from the pitch: 50 / sin 20 = 146.2 mm.
TEST(SetUpNotchData, FractionDepthGivesTheNetSectionAndFactors)
{
    const TMemData m = rafter(200, 50, 20);
    TKelvracompData comp;
    TTimberRecord t;
    t.NotchDepth = 0.25;
    comp.PutTimberRecord(t);
    NotchList notches;
    ScriptedPrompts prompts;
    ASSERT_TRUE(LoadApplication::SetUpNotchData(notches, m, comp, 600, 600, 600, nullptr, nullptr));
    ASSERT_EQ(notches.size(), 1u);
    const PtNrec& n = notches[0];
    const double d = 50; // round(0.25 x 200)
    const double s = std::sin(20 * kPi / 180);
    EXPECT_EQ(n.Ndep, d);
    EXPECT_EQ(n.Nloc, 600);
    expectRelative(n.Nlen, d / s);
    // a rectangle of the remaining depth
    expectRelative(n.NZxx, 50 * (200 - d) * (200 - d) / 6.0);
    // 150 mm of depth remains, which makes the net area 7500 mm2 and the net modulus above 187500
    // mm3.
    expectRelative(n.Narea_, 50 * (200 - d));
    // 1 - 5.7 x 50 / 600 = 0.525, above the floor of 0.25. The k9 expression below comes to 1.24 -
    // 0.24 = 1.0, exactly its floor.
    expectRelative(n.g47, std::max(1 - 5.7 * d / 600, 0.25));
    expectRelative(n.k9_notch, std::max(1.24 - 0.24 * 600 / 600.0, 1.0));
    expectRelative(n.g50, 18 / std::cbrt(200.0));
    // r = Nlen / d = 1 / sin 20 = 2.92: c 9, e 0.33
    expectRelative(n.g40, 9 / std::pow(200.0, 0.33));
    EXPECT_FALSE(n.NotchInMiddleThird);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(SetUpNotchData, DepthLengthAndSpacingCases)
{
    struct Row {
        double notchDepth;
        int notchLength;
        int spacing;
        double depth;     // expected Ndep
        double g40c, g40e;
    };
    const double D = 300;
    // The first two rows have the same length to depth ratio but differ in depth: 25 of 300 mm is
    // a twelfth and takes 4.2, 51 mm is about a sixth and takes 9. A length without a depth is
    // turned into a depth by the sine of the pitch.
    const Row rows[] = {
        {25.7, 0, 600, 25, 4.2, 0.33},    // mm truncated; shallow, r = 2.92
        {0, 150, 600, 51, 9, 0.33},       // round(sin 20 x 150) = 51
        {25.7, 0, 0, 25, 1, 0},           // spacing 0: factors 1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.notchDepth << " " << r.notchLength << " " << r.spacing);
        const TMemData m = rafter(D, 50, 20);
        TKelvracompData comp;
        TTimberRecord t;
        t.NotchDepth = r.notchDepth;
        t.NotchLength = r.notchLength;
        comp.PutTimberRecord(t);
        NotchList notches;
        ScriptedPrompts prompts;
        ASSERT_TRUE(LoadApplication::SetUpNotchData(notches, m, comp, r.spacing, 900, 100, nullptr, nullptr));
        EXPECT_EQ(notches[0].Ndep, r.depth);
        // Without a spacing the factors are plain ones, so they are compared exactly.
        if (r.spacing == 0) {
            EXPECT_EQ(notches[0].k9_notch, 1.0);
            EXPECT_EQ(notches[0].g50, 1.0);
            EXPECT_EQ(notches[0].g40, 1.0);
        } else {
            // 300 to the power 0.33 is about 6.57, so the shallow row expects 0.64 and the deeper
            // one 1.37.
            expectRelative(notches[0].g40, r.g40c / std::pow(D, r.g40e));
        }
    }
}

// The limit is a third of the depth, here 100 mm against the 120 mm asked for. Yes writes the cut
// depth back into the member's record as well as the notch list; No must leave both as they were.
TEST(SetUpNotchData, ADeepNotchIsCutToAThirdOnYesAndRefusedOnNo)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        const TMemData m = rafter(300, 50, 20);
        TKelvracompData comp;
        TTimberRecord t;
        t.NotchDepth = 120;
        t.NotchLength = 0;
        comp.PutTimberRecord(t);
        NotchList notches;
        ScriptedPrompts prompts({answer});
        const bool ok = LoadApplication::SetUpNotchData(notches, m, comp, 600, 600, 600, nullptr, nullptr);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().front().buttons, mbYes | mbNo);
        if (answer == mrYes) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(comp.GetTimberRecord().NotchDepth, 100);
            EXPECT_EQ(comp.GetTimberRecord().NotchLength, 0);
            EXPECT_EQ(notches.at(0).Ndep, 100);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(notches.empty());
            EXPECT_EQ(comp.GetTimberRecord().NotchDepth, 120);
        }
    }
}

TEST(ApplyTheLoads, SimpleSpanReactionsAndAxialAgreeWithStatics)
{
    // 4000 mm span, 2 kN/m dead and a 5 kN point at 1000; axial 3 kN
    AppliedMember m("4000");
    // The loads become base cases 1, 2 and 3 in this order, and the factor lists on the next line
    // follow it. The blanks in combination 2 leave the point and the axial load out.
    m.load("U", "2", "0 SPN").load("P", "5", "1000").load("A", "3", "0");
    m.combination(1, {"1.25", "1.5", "1"}).combination(2, {"1", "", ""});
    ScriptedPrompts prompts;
    bool halted = false;
    ASSERT_TRUE(m.apply(halted));
    EXPECT_FALSE(halted);
    const double L = 4.0;
    const double w = 2.0, P = 5.0, a = 1.0;
    const double R1w = w * L / 2, R2w = w * L / 2;
    const double R1p = P * (L - a) / L, R2p = P * a / L;
    // R1w = 4 and R1p = 3.75, so the factored reaction is 5 + 5.625 = 10.625 kN and the elastic
    // one 7.75 kN.
    expectRelative(m.actual(1, 1), 1.25 * R1w + 1.5 * R1p);
    expectRelative(m.actual(2, 1), 1.25 * R2w + 1.5 * R2p);
    expectRelative(m.elastic(1, 1), R1w + R1p);
    expectRelative(m.actual(1, 2), R1w);
    expectRelative(m.elastic(2, 2), R2w);
    // The member has two supports and two combinations; the slots beyond them must read zero, also
    // for combinations that were not set.
    for (int LC : {1, 2, 3, 15})
        for (int s = 3; s <= 10; ++s)
            EXPECT_EQ(m.actual(s, LC), 0.0);
    EXPECT_EQ(m.actual(1, 3), 0.0);
    // the axial load at the member's end
    expectRelative(std::abs(m.comp.GetActualAxialLoad(1)), 3.0);
    // The magnitude is compared, so the sign convention of the axial load is left open. Its factor
    // is 1, which makes the actual and elastic values agree.
    expectRelative(std::abs(m.comp.GetElasticAxialLoad(1)), 3.0);
    EXPECT_EQ(m.comp.GetActualAxialLoad(2), 0.0);
    EXPECT_TRUE(m.comp.GetReactionChanged());
}

// A negative span in the text is an overhang, so 3000 -900 has two supports and not three.
TEST(ApplyTheLoads, ContinuousAndCantileverReactionsAgreeWithClosedForms)
{
    struct Row {
        const char* spans;
        double w;
        double rel;
        double R1, R2, R3;
    };
    // two equal spans L: 3wL/8, 10wL/8, 3wL/8; span L with right overhang
    // a: w(L^2 - a^2)/2L and w(L + a)^2/2L
    const double L = 3.0, a = 0.9;
    // two equal spans L with a right overhang a, by three moments: Mc =
    // -wa^2/2 over the last support, Mb = -wL^2/8 - Mc/4 over the middle one
    const double w = 1.2;
    // With w = 1.2 these are Mc = -0.486 and Mb = -1.2285 kNm. The reactions become 1.3905, 4.257
    // and 2.6325 kN, which add up to the whole load of 1.2 x 6.9 = 8.28 kN.
    const double Mc = -w * a * a / 2, Mb = -w * L * L / 8 - Mc / 4;
    const Row rows[] = {
        {"3000 3000", 2.0, 1e-9, 3 * 2.0 * L / 8, 10 * 2.0 * L / 8, 3 * 2.0 * L / 8},
        {"3000 -900", 1.5, 1e-6, 1.5 * (L * L - a * a) / (2 * L), 1.5 * (L + a) * (L + a) / (2 * L), 0},
        {"3000 3000 -900", w, 1e-9, w * L / 2 + Mb / L, w * L - Mb / L + (Mc - Mb) / L,
         w * L / 2 - (Mc - Mb) / L + w * a},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spans);
        AppliedMember m(QString::fromLatin1(r.spans));
        m.load("U", QString::number(r.w), "0 SPN").combination(1, {"1"});
        ScriptedPrompts prompts;
        bool halted = false;
        ASSERT_TRUE(m.apply(halted));
        expectRelative(m.actual(1, 1), r.R1, r.rel);
        expectRelative(m.actual(2, 1), r.R2, r.rel);
        // For the single span with overhang the expected value is 0, and expectRelative then
        // allows 1e-9 in absolute terms.
        expectRelative(m.actual(3, 1), r.R3, r.rel);
        EXPECT_EQ(m.actual(4, 1), 0.0);
    }
}

TEST(ApplyTheLoads, RefusalsAndTheirMessages)
{
    struct Row {
        const char* spans;
        const char* magnitude;
        const char* message;   // empty: silent
    };
    // Blank span text is refused silently, while a span of 0 and a wind load without a wind speed
    // are refused with a message.
    const Row rows[] = {
        {"  ", "1", ""},
        {"0", "1", "No span has been entered."},
        {"3000", "WPU*0.6", "No wind speed has been set."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spans);
        AppliedMember m(QString::fromLatin1(r.spans));
        m.load("U", QString::fromLatin1(r.magnitude), "0 SPN").combination(1, {"1"});
        ScriptedPrompts prompts;
        bool halted = false;
        EXPECT_FALSE(m.apply(halted));
        if (*r.message == 0)
            EXPECT_TRUE(prompts.asked().isEmpty());
        else
            EXPECT_TRUE(prompts.texts().contains(QString::fromLatin1(r.message))) << prompts.texts().join("|").toStdString();
    }
    // no loads: false without a message
    AppliedMember none("3000");
    ScriptedPrompts prompts;
    bool halted = false;
    EXPECT_FALSE(none.apply(halted));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(ApplyTheLoads, NotchedRafterGetsItsBirdsmouthAndPitchedReactions)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        AppliedMember m("-600 3000", 150, 50, 20);
        // The record is changed as a copy and must be put back to take effect.
        TTimberRecord t = m.comp.GetTimberRecord();
        t.NotchDepth = 60; // beyond 150 / 3
        m.comp.PutTimberRecord(t);
        m.load("U", "1", "0 SPN").combination(1, {"1"});
        ScriptedPrompts prompts({answer});
        bool halted = false;
        const bool ok = m.apply(halted);
        ASSERT_EQ(prompts.asked().size(), 1);
        if (answer == mrNo) {
            EXPECT_FALSE(ok);
            continue;
        }
        ASSERT_TRUE(ok);
        ASSERT_EQ(m.notches.size(), 1u);
        EXPECT_EQ(m.notches[0].Ndep, 50);
        // the spans run along the slope: 600 / cos 20 = 638.5
        const double c = std::cos(20 * kPi / 180);
        // The birdsmouth sits at the first support, one overhang length from the end. The overhang
        // is stored negative, hence the sign change: -639 gives 639.
        EXPECT_EQ(m.notches[0].Nloc, m.spans->Cont_span[1] * -1);
        EXPECT_EQ(m.spans->Cont_span[1], -std::lround(600 / c));
        EXPECT_EQ(m.comp.GetTimberRecord().NotchDepth, 50);
        // left overhang a, span L along the slope: R1 = w(L + a)^2 / 2L,
        // R2 = w(L^2 - a^2) / 2L, the vertical part by the cosine
        const double L = std::abs(m.spans->Cont_span[2]) / 1000.0;
        // The lengths come from the stored spans, which are whole millimetres. Using 600 / cos 20
        // = 638.5 instead of 639 would differ by more than the tolerance of 1e-6.
        const double a = std::abs(m.spans->Cont_span[1]) / 1000.0;
        expectRelative(m.actual(1, 1), c * (L + a) * (L + a) / (2 * L));
        expectRelative(m.actual(2, 1), c * (L * L - a * a) / (2 * L));
    }
}

} // namespace

namespace {

// A good load comes first, so the message has to name the second one, and a reaction kept from the
// good load would show up at the end.
TEST(ApplyTheLoads, HostileMagnitudesAndLocationsAreRefusedNamingTheLoad)
{
    struct Row {
        const char* type;
        const char* magnitude;
        const char* location;
        const char* named;    // what the message names
    };
    // 1E308*10 overflows to infinity, and infinity times 0 is NaN, which fails ordered comparisons
    // and so has to be caught in its own right. 1E300 is finite but is refused as well, both as a
    // magnitude and as a location.
    const Row rows[] = {
        {"U", "1E308*10", "0 SPN", "1E308*10"},
        {"U", "-1E308*10", "0 SPN", "-1E308*10"},
        {"U", "1E308*10*0", "0 SPN", "1E308*10*0"},
        {"U", "2 1E308*10", "0 SPN", "2 1E308*10"},
        {"U", "1E300", "0 SPN", "1E300"},
        {"P", "1E308*10", "1000", "1E308*10"},
        {"P", "1E308*10*0", "1000", "1E308*10*0"},
        {"M", "-1E308*10", "1000", "-1E308*10"},
        {"A", "1E308*10", "0", "1E308*10"},
        {"P", "1E300", "1000", "1E300"},
        {"P", "5", "-1E300", "-1E300"},
        {"P", "5", "1E300", "1E300"},
        {"P", "5", "1E308*10", "1E308*10"},
        {"U", "2", "-1E300 3000", "-1E300 3000"},
        {"U", "2", "0 1E12", "0 1E12"},
        {"P", "5", "1000 9@1E300", "1000 9@1E300"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.magnitude << " at " << r.location);
        AppliedMember m("3000");
        m.load("U", "1", "0 SPN").load(r.type, r.magnitude, r.location).combination(1, {"1", "1"});
        ScriptedPrompts prompts;
        bool halted = false;
        EXPECT_FALSE(m.apply(halted));
        EXPECT_TRUE(halted);
        // Exactly one message: the refusal must not be repeated on the way out.
        ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join("|").toStdString();
        EXPECT_TRUE(prompts.texts().first().contains(QString::fromLatin1(r.named)))
            << prompts.texts().first().toStdString();
        EXPECT_FALSE(m.comp.GetReactionChanged());
        EXPECT_EQ(m.actual(1, 1), 0.0);
    }
}

} // namespace
