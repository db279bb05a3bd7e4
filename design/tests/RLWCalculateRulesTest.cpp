/*
 * Checks how the roof settings of a mark become the load widths of two or three walls, and how
 * these widths reach the mark's variables. Recalculate is compared with fromGeometry, a second
 * calculation written from the roof section, over a grid of settings, and then with cases worked
 * by hand. Further tests cover stored values out of range, the panels shown for a roof type, the
 * choice of a variable for each wall, and the round trip of the settings through a mark.
 */
#include "design/dialogs/RLWCalculateRules.h"

#include "model/member/TDesignData.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>

using namespace RLWCalculateRules;

namespace {

// rnd(x) of the calculator written out: the current rounding mode is the
// default to-nearest, halves to even
double rnd(double x)
{
    // std::nearbyint follows the current rounding mode, so another mode would shift the expected
    // widths; this check makes that visible.
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    return std::nearbyint(x);
}

// Span and eaves are in mm, the pitch in degrees. A setting may be given for a roof type that does
// not use it, as a stored mark can hold one too.
RLWSettings roof(int type, int kind, int combination, int purlins, bool strut, double span, double pitch,
                 double left, double right)
{
    RLWSettings s;
    s.RLWSelRoofType = type;
    s.RLWNonCouple = kind;
    s.RLWCombination = combination;
    s.RLWNoUnderPurlin = purlins;
    s.RLWRidgeStruted = strut;
    s.RLWSpan = span;
    s.RLWPitch = pitch;
    s.RLWLHEave = left;
    s.RLWRHEave = right;
    return s;
}

// C is 0 where three is false.
struct Expected {
    bool three;
    double A, B, C;
};

// The widths from the roof section: each wall carries the roof's sloping
// length from the eave's end to the point where the load divides, that is
// the horizontal width over cos(pitch). Where the load divides follows from
// the roof type (half span for a roof spanning wall to wall, a quarter
// where a ridge strut or a middle wall halves each rafter, span/(4n) for
// n - 1 under purlins).
Expected fromGeometry(const RLWSettings& s)
{
    const double c = std::cos(s.RLWPitch * std::numbers::pi / 180.0);
    const double span = s.RLWSpan, L = s.RLWLHEave, R = s.RLWRHEave;
    // No under purlin gives n = 1, so span/(4n) is the plain quarter; two give span/12, which is
    // 500 for a span of 6000.
    const double n = s.RLWNoUnderPurlin + 1;
    switch (s.RLWSelRoofType) {
    case 0:
        return {false, rnd((span / 2 + L) / c), rnd((span / 2 + R) / c), 0};
    case 1:
        // A kind of 1 has no middle wall. Otherwise the outer walls take a quarter of the span
        // each and C takes the half between them, with no eave added.
        if (s.RLWNonCouple == 1)
            return {false, rnd((span / 2 + L) / c), rnd((span / 2 + R) / c), 0};
        return {true, rnd((span / 4 + L) / c), rnd((span / 4 + R) / c), rnd((span / 2) / c)};
    case 2:
        // With neither strut nor purlins each wall carries half the span. A strut alone gives the
        // quarter; beside purlins it changes nothing, as n then sets the divisor.
        if (s.RLWRidgeStruted || n > 1)
            return {false, rnd((L + span / (4 * n)) / c), rnd((R + span / (4 * n)) / c), 0};
        return {false, rnd((L + span / 2) / c), rnd((R + span / 2) / c), 0};
    default:
        // The strut setting is not read in this branch, so a stored one has no effect on the
        // widths.
        if (s.RLWCombination == 2)
            return {false, rnd((span / 2 + L) / c), rnd((span / 2 + R) / c), 0};
        if (s.RLWCombination == 1) {
            // Both are rounded before they are added, so that C equals the sum of the two whole
            // numbers.
            const double a = rnd((L + span / (4 * n)) / c), b = rnd((span / 4 + R) / c);
            return {true, a, b, a + b};
        }
        return {true, rnd((L + span / (4 * n)) / c), rnd((R + span / (4 * n)) / c), rnd((span / (2 * n)) / c)};
    }
}

} // namespace

TEST(RLWCalculateRules, EveryRoofTypeAndCombinationGivesTheWidthsOfItsSection)
{
    const double pitches[] = {0, 5, 22.5, 35};
    int rows = 0;
    for (int type = 0; type <= 3; ++type)
        for (int kind = 0; kind <= 1; ++kind)
            for (int combination = 0; combination <= 2; ++combination)
                for (int purlins = 0; purlins <= 2; ++purlins)
                    for (bool strut : {false, true})
                        for (double pitch : pitches) {
                            // The eaves differ so that swapped walls show: type 0 at pitch 0 gives
                            // 3650 + 450 = 4100 for A and 3650 + 600 = 4250 for B. Settings a type
                            // does not use are varied as well, and must leave its widths alone.
                            const RLWSettings s = roof(type, kind, combination, purlins, strut, 7300, pitch, 450, 600);
                            SCOPED_TRACE(testing::Message() << "type " << type << " kind " << kind << " combination "
                                                            << combination << " purlins " << purlins << " strut "
                                                            << strut << " pitch " << pitch);
                            const RLWWalls w = Recalculate(s);
                            const Expected e = fromGeometry(s);
                            ASSERT_TRUE(w.Calculated);
                            EXPECT_EQ(w.ThreeWalls, e.three);
                            // Exact comparison of doubles works here because both sides are
                            // rounded to whole numbers.
                            EXPECT_EQ(w.A, e.A);
                            EXPECT_EQ(w.B, e.B);
                            EXPECT_EQ(w.C, e.C);
                            ++rows;
                        }
    // 576 cases; the count fails if one of the loops runs short.
    EXPECT_EQ(rows, 4 * 2 * 3 * 3 * 2 * 4);
}

TEST(RLWCalculateRules, WorkedCasesAndHalvesToEven)
{
    // truss roof, span 8000, flat, eaves 600: 4600 each
    RLWWalls w = Recalculate(roof(0, 0, 0, 0, false, 8000, 0, 600, 600));
    EXPECT_EQ(w.A, 4600);
    EXPECT_EQ(w.B, 4600);
    EXPECT_FALSE(w.ThreeWalls);
    // coupled, 2 under purlins: eave + span/12
    w = Recalculate(roof(2, 0, 0, 2, false, 6000, 0, 300, 200));
    // 300 + 6000/12 = 800 on the left, 200 + 500 = 700 on the right.
    EXPECT_EQ(w.A, 800);
    EXPECT_EQ(w.B, 700);
    // ridge strutted: eave + a quarter of the span
    w = Recalculate(roof(2, 0, 0, 0, true, 6000, 0, 300, 200));
    EXPECT_EQ(w.A, 1800);
    // a stored strut counts only where its box is shown (coupled roofs)
    w = Recalculate(roof(3, 0, 0, 0, true, 6000, 0, 300, 200));
    EXPECT_EQ(w.A, 1800);   // L + s/4 of the combination (n = 1)
    // The middle wall takes span/(2n), here 6000/2, without an eave.
    EXPECT_EQ(w.C, 3000);
    // halves go to the even neighbour: 2000.5 gives 2000, 2001.5 gives 2002
    w = Recalculate(roof(0, 0, 0, 0, false, 4001, 0, 0, 0));
    EXPECT_EQ(w.A, 2000);
    w = Recalculate(roof(0, 0, 0, 0, false, 4003, 0, 0, 0));
    EXPECT_EQ(w.A, 2002);
    // cathedral/truss: C is the sum of the rounded A and B
    w = Recalculate(roof(3, 0, 1, 1, false, 5001, 12.5, 333, 444));
    // The numbers tell the two ways of rounding apart: A is 981.39 and B 1735.39, so the rounded
    // widths add up to 2716, while the rounded sum would be 2717.
    EXPECT_EQ(w.C, w.A + w.B);
    EXPECT_TRUE(w.ThreeWalls);
}

TEST(RLWCalculateRules, StoredValuesOutsideTheRangesAreTakenAtTheirLimits)
{
    // a damaged mark: -1 under purlins would divide by zero, 90 degrees
    // by cos 0
    RLWWalls w = Recalculate(roof(2, 0, 0, -1, false, 6000, 90, 300, 200));
    // -1 purlins must act as 0 and 90 degrees as 35. Both sides of this line come from
    // Recalculate, so the next one pins the number: 3300 / cos 35 is 4028.56, rounded to 4029.
    EXPECT_EQ(w.A, Recalculate(roof(2, 0, 0, 0, false, 6000, 35, 300, 200)).A);
    EXPECT_EQ(w.A, RoundWidth(3300 / std::cos(35 * std::numbers::pi / 180)));
    w = Recalculate(roof(2, 0, 0, 7, false, 6000, -5, 300, 200));
    EXPECT_EQ(w.A, 300 + 500) << "two under purlins at most, a flat roof at least";
}

TEST(RLWCalculateRules, NoSpanOrNoSectionLeavesNothingToAccept)
{
    // Eaves of 600 would still give a width, but without a span nothing counts as calculated.
    EXPECT_FALSE(Recalculate(roof(0, 0, 0, 0, false, 0, 20, 600, 600)).Calculated);
    // Half the span less 300 leaves both walls at 0. In the next line the right wall keeps 300
    // over the cosine, and one wall with a width is enough.
    EXPECT_FALSE(Recalculate(roof(0, 0, 0, 0, false, 600, 20, -300, -300)).Calculated);
    EXPECT_TRUE(Recalculate(roof(0, 0, 0, 0, false, 600, 20, -300, 0)).Calculated);
}

TEST(RLWCalculateRules, PanelsAndRightEaveCaptionFollowRoofTypeAndCombination)
{
    struct Case {
        int type, combination;
        bool nonCouple, combo, couple, ridge;
        const char* caption;
        int shift;
    };
    // A stored combination of 2 changes the caption and its shift for type 3 alone; types 1 and 2
    // carry it here to show that they ignore it.
    const Case cases[] = {
        {0, 0, false, false, false, false, "RH Eave (mm)", 0},
        {1, 2, true, false, false, false, "RH Eave (mm)", 0},   // a stored verandah: plain caption
        {2, 2, false, false, true, true, "RH Eave (mm)", 0},
        {3, 0, false, true, true, false, "RH Eave (mm)", 0},
        {3, 1, false, true, true, false, "RH Eave (mm)", 0},
        {3, 2, false, true, false, false, "Main RLW (mm)", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.combination);
        RLWSettings s;
        s.RLWSelRoofType = c.type;
        s.RLWCombination = c.combination;
        const RLWPanels p = PanelRules(s);
        EXPECT_EQ(p.NonCouplePanel, c.nonCouple);
        EXPECT_EQ(p.CombinationPanel, c.combo);
        EXPECT_EQ(p.CoupleRoofPanel, c.couple);
        EXPECT_EQ(p.IsRidgeStructedSelect, c.ridge);
        EXPECT_EQ(p.RHEaveCaption, QString::fromLatin1(c.caption));
        EXPECT_EQ(p.RHEaveLabelShift, c.shift);
        // This depends on the roof type alone, so it also holds for 3/2, where the couple panel
        // itself is hidden.
        EXPECT_EQ(p.CoupleBelowCombination, c.type == 3);
    }
}

TEST(RLWCalculateRules, VariablesClashesAndAssignment)
{
    const QStringList variables = {QStringLiteral("4 LW0 Roof load width"), QStringLiteral("5 LW1 Second roof width")};
    // The number and the short code in front are cut off, and Not Used is put first.
    EXPECT_EQ(VariableChoices(variables),
              (QStringList{QStringLiteral("Not Used"), QStringLiteral("Roof load width"),
                           QStringLiteral("Second roof width")}));
    const WallChoice first{true, QStringLiteral("Roof load width")};
    const WallChoice second{true, QStringLiteral("Second roof width")};
    // Not Used stands for no variable, so several walls may have it without a clash.
    const WallChoice unused{true, QStringLiteral("Not Used")};
    const WallChoice offFirst{false, QStringLiteral("Roof load width")};
    EXPECT_EQ(CheckVariableClash(first, first, unused),
              QStringLiteral("You have assigned wall A and wall B to the same variable. Fix this before continuing."));
    EXPECT_EQ(CheckVariableClash(first, second, first),
              QStringLiteral("You have assigned wall A and wall C to the same variable. Fix this before continuing."));
    EXPECT_EQ(CheckVariableClash(unused, second, second),
              QStringLiteral("You have assigned wall B and wall C to the same variable. Fix this before continuing."));
    EXPECT_EQ(CheckVariableClash(unused, unused, unused), QString());
    // a disabled wall C (two-wall roof) takes no part
    EXPECT_EQ(CheckVariableClash(first, second, offFirst), QString());

    RLWWalls walls;
    walls.A = 1800;
    walls.B = 2100;
    walls.C = 3900;
    // One value comes back per variable, in the order of the variables: wall A's 1800 goes to the
    // second place and the first stays 0. Wall C names the first variable but is disabled, so its
    // 3900 is not taken.
    EXPECT_EQ(AssignVariables(variables, second, unused, offFirst, walls),
              (QStringList{QStringLiteral("0"), QStringLiteral("1800")}));
    EXPECT_EQ(AssignVariables(variables, unused, first, WallChoice{true, QStringLiteral("Second roof width")}, walls),
              (QStringList{QStringLiteral("2100"), QStringLiteral("3900")}));
}

TEST(RLWCalculateRules, SettingsGoIntoTheMarkAndWallTextsReadBack)
{
    TDesignData mark;
    // Unequal eaves and a pitch with a fraction show up swapped fields or a pitch cut to a whole
    // number.
    const RLWSettings s = roof(3, 1, 2, 2, true, 9100, 17.5, 450, 1200);
    StoreRLWSettings(mark, s);
    EXPECT_TRUE(mark.GetDataChanged());
    const RLWSettings back = LoadRLWSettings(mark);
    EXPECT_EQ(back.RLWSelRoofType, 3);
    EXPECT_EQ(back.RLWNonCouple, 1);
    EXPECT_EQ(back.RLWCombination, 2);
    EXPECT_EQ(back.RLWNoUnderPurlin, 2);
    EXPECT_TRUE(back.RLWRidgeStruted);
    EXPECT_EQ(back.RLWSpan, 9100);
    EXPECT_EQ(back.RLWPitch, 17.5);
    EXPECT_EQ(back.RLWLHEave, 450);
    EXPECT_EQ(back.RLWRHEave, 1200);
    EXPECT_EQ(WallText(4600), QStringLiteral("4600 mm"));
    // WallNumber has to undo WallText, unit included.
    EXPECT_EQ(WallNumber(QStringLiteral("4600 mm")), 4600);
}
