/*
 * Pins down how a stored wind speed opens as a class or condition and how that choice turns back
 * into a speed. OpenSelection builds a WindSelection from speed, cyclonic flag and country, and
 * TakeSelection writes the result into the caller's variables or refuses. The tests mostly go
 * round the full circle, so a change to one direction alone shows up here.
 */
#include "design/dialogs/WindSpeedRules.h"

#include <gtest/gtest.h>

using namespace WindSpeedRules;

TEST(WindSpeedRules, EveryAustralianClassOpensOnItselfAndOkGivesItsSpeedBack)
{
    struct Case {
        double speed;
        bool cyclonic;
        int region;
        const char* item;
    };
    // N5 and N6 open on their own class: OK keeps 74 and 86 m/s
    const Case cases[] = {
        {34, false, RegionAB, "N1"}, {40, false, RegionAB, "N2"}, {50, false, RegionAB, "N3"},
        {61, false, RegionAB, "N4"}, {74, false, RegionAB, "N5"}, {86, false, RegionAB, "N6"},
        {50, true, RegionCD, "C1"},  {61, true, RegionCD, "C2"},  {74, true, RegionCD, "C3"},
        {86, true, RegionCD, "C4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const WindSelection s = OpenSelection(c.speed, c.cyclonic, mct_Australia);
        EXPECT_FALSE(s.NewZealand);
        EXPECT_EQ(s.Region, c.region);
        EXPECT_EQ(s.Item, QString::fromLatin1(c.item));
        double speed = 0;
        // Starts as the opposite of the expected flag, so the check below passes only if
        // TakeSelection really wrote it.
        bool cyclonic = !c.cyclonic;
        ASSERT_TRUE(TakeSelection(s, speed, cyclonic, nullptr));
        EXPECT_EQ(speed, c.speed);
        EXPECT_EQ(cyclonic, c.cyclonic);
    }
}

TEST(WindSpeedRules, UnlistedSpeedsAndCyclonicLowClasses)
{
    // 45 m/s is no listed speed, so it falls back to N1 and the cyclonic flag passed in is
    // dropped.
    WindSelection s = OpenSelection(45, true, mct_Australia);
    EXPECT_EQ(s.Region, RegionAB);
    EXPECT_EQ(s.Item, QStringLiteral("N1"));
    // a cyclonic class 1 or 2 opens on C1, the lowest cyclonic class
    s = OpenSelection(40, true, mct_Australia);
    EXPECT_EQ(s.Region, RegionCD);
    EXPECT_EQ(s.Item, QStringLiteral("C1"));
}

TEST(WindSpeedRules, NewZealandConditionsBothWaysAndNoneIsRefused)
{
    const double speeds[] = {32, 37, 44, 50, 55};
    for (int i = 0; i < 5; ++i) {
        const WindSelection s = OpenSelection(speeds[i], true, mct_NewZealand);
        EXPECT_TRUE(s.NewZealand);
        EXPECT_EQ(s.Item, NewZealandItems().at(i));
        double speed = 0;
        bool cyclonic = true;
        ASSERT_TRUE(TakeSelection(s, speed, cyclonic, nullptr));
        EXPECT_EQ(speed, speeds[i]);
        EXPECT_TRUE(cyclonic) << "New Zealand keeps the flag";
    }
    // 40 is not among the five New Zealand speeds above, so nothing is preselected.
    const WindSelection none = OpenSelection(40, false, mct_NewZealand);
    EXPECT_TRUE(none.Item.isEmpty());
    double speed = 40;
    bool cyclonic = false;
    QString why;
    EXPECT_FALSE(TakeSelection(none, speed, cyclonic, &why));
    EXPECT_EQ(why, QStringLiteral("You have not selected the wind condition"));
    // A refusal leaves the caller's speed as it was.
    EXPECT_EQ(speed, 40);
}
