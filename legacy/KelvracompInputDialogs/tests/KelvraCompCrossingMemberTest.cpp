/*
 * Checks how the values for crossing members and for the facia are taken from a member, defaulted
 * and stored back, without opening a form. The flag passed to each function chooses between the
 * two: false reads and writes the member's crossing values, true the facia texts in its timber
 * record. Opening shows what the member holds, raised to the lower bound of 1, while the defaults
 * offer fixed sizes. Storing a changed facia also sets the member's design-changed flag.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompCrossingMember.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

TEST(CrossingMember, AMemberWithoutCrossingDataOpensAtTheLowerBound)
{
    TKelvracompData member;
    const CrossingMemberValues v = crossingMemberOpening(member, false);
    EXPECT_EQ(v.caption, QStringLiteral("Crossing Members"));
    EXPECT_EQ(v.depth, 1);
    EXPECT_EQ(v.width, 1);
    EXPECT_EQ(v.spacing, 1);
    EXPECT_TRUE(v.spacingVisible);

    const CrossingMemberValues f = crossingMemberOpening(member, true);
    EXPECT_EQ(f.caption, QStringLiteral("Facia Details"));
    EXPECT_EQ(f.depth, 1);
    EXPECT_EQ(f.width, 1);
    EXPECT_FALSE(f.spacingVisible);
}

TEST(CrossingMember, OkStoresTheCrossingValuesWithLocationThree)
{
    TKelvracompData member;
    // A location other than 3, so that the check after storing can tell that the store sets it.
    member.PutCrossLocation(1);
    CrossingMemberValues v = crossingMemberDefaults(member, false);
    EXPECT_EQ(v.depth, 19);
    EXPECT_EQ(v.width, 100);
    EXPECT_EQ(v.spacing, 100);
    EXPECT_EQ(v.grade, QStringLiteral("3000"));
    v.spacing = 450;
    v.grade = QStringLiteral("F17");
    crossingMemberStore(member, false, v);
    EXPECT_EQ(member.GetCrossDepth(), 19);
    EXPECT_EQ(member.GetCrossWidth(), 100);
    EXPECT_EQ(member.GetCrossSpacing(), 450);
    EXPECT_EQ(member.GetCrossLocation(), 3);
    EXPECT_EQ(member.GetCrossGrade(), QStringLiteral("F17"));

    // Opening again shows the stored 450 and F17, not the defaults of 100 and 3000.
    const CrossingMemberValues again = crossingMemberOpening(member, false);
    EXPECT_EQ(again.spacing, 450);
    EXPECT_EQ(again.grade, QStringLiteral("F17"));
}

TEST(CrossingMember, AFaciaChangeMarksTheDesignChanged)
{
    TKelvracompData member;
    // A reference into the member, so what the store writes can be read through it without
    // fetching the record again.
    TTimberRecord& timber = member.GetTimberRecord();
    timber.FaciaDepth = QStringLiteral("240");
    timber.FaciaWidth = QStringLiteral("35");
    timber.FaciaGrade = QStringLiteral("F7");

    // a deep facia is kept as it is
    CrossingMemberValues v = crossingMemberOpening(member, true);
    EXPECT_EQ(v.depth, 240);
    EXPECT_EQ(v.width, 35);
    // Storing unchanged values must leave the flag alone; it is set by a difference, not by the
    // call.
    crossingMemberStore(member, true, v);
    EXPECT_FALSE(member.GetDesignInfoChanged());

    v.grade = QStringLiteral("F8");
    crossingMemberStore(member, true, v);
    EXPECT_TRUE(member.GetDesignInfoChanged());
    EXPECT_EQ(timber.FaciaGrade, QStringLiteral("F8"));

    // Cleared by hand, as otherwise the flag left from the grade change would hide whether the
    // next store sets it.
    member.PutDesignInfoChanged(false);
    const CrossingMemberValues d = crossingMemberDefaults(member, true);
    // The defaults replace 240 by 35 with 170 by 25 but keep the member's own grade, F8.
    EXPECT_EQ(d.depth, 170);
    EXPECT_EQ(d.width, 25);
    EXPECT_EQ(d.grade, QStringLiteral("F8"));
    crossingMemberStore(member, true, d);
    EXPECT_TRUE(member.GetDesignInfoChanged());
    EXPECT_EQ(timber.FaciaDepth, QStringLiteral("170"));
    EXPECT_EQ(timber.FaciaWidth, QStringLiteral("25"));
}
