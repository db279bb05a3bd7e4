/*
 * Opens the rules on a support beside a joist area and checks the picture's scale, the values
 * written to the job and the captions. The job is prepared before the rules are built and opened,
 * because they take their starting state from it. Clicks and changes go straight into the job, so
 * Cancel has to put old values back and cannot simply drop pending ones.
 */
#include "takeoff/dialogs/ParallelSupportRules.h"

#include "takeoff/dialogs/tests/ParallelSupportJobFixture.h"

#include <gtest/gtest.h>

TEST(ParallelSupportRules, TheSupportAndJoistsAreFittedIntoThePicture)
{
    ParallelSupportJob t;
    // a single skin wall: across 2 x 600 + 2 x 45 + 90, down 300 + 400
    ParallelSupportRules single(t.inputs(t.singleSkin));
    single.Open();
    // Three quarters of the width, 238.5, over 1380 gives 0.173, and 65 percent of the height,
    // 135.85, over 700 gives 0.194. The smaller scale wins so that both directions fit. X0 is then
    // 104 + 39 = 143 and Y0 is 52 + 26 = 78, the integer divisions by 8 giving the margins.
    const auto p = single.PictureLayout(318, 209);
    EXPECT_DOUBLE_EQ(p.Across, 1380);
    EXPECT_DOUBLE_EQ(p.Down, 700);
    EXPECT_DOUBLE_EQ(p.Scale, std::min(238.5 / 1380, 135.85 / 700));
    EXPECT_EQ(p.X0, int(std::lround(600 * p.Scale)) + 318 / 8);
    EXPECT_EQ(p.Y0, int(std::lround(300 * p.Scale)) + 209 / 8);
    EXPECT_DOUBLE_EQ(p.SupportWidth, 90);
    EXPECT_EQ(p.Direction, 1);

    // a cavity wall adds both skins and the cavity: 110 + 50 + 90
    ParallelSupportRules cavity(t.inputs(t.cavity));
    cavity.Open();
    const auto c = cavity.PictureLayout(318, 209);
    // 1290 is the part that does not depend on the support: 2 x 600 between joists plus 2 x 45 for
    // the plies.
    EXPECT_DOUBLE_EQ(c.Across, 1290 + 250);
    EXPECT_DOUBLE_EQ(c.Outer + c.Middle + c.SupportWidth, 250);

    // a support that is none of the kinds is drawn at about one to one
    ParallelSupportRules none(t.inputs(99999));
    none.Open();
    const auto n = none.PictureLayout(318, 209);
    EXPECT_NEAR(n.Scale, 1.0, 0.01);
}

TEST(ParallelSupportRules, AChoiceReachesEveryBoundaryAlongTheSupportAndCancelPutsBackTheSevenValues)
{
    ParallelSupportJob t;
    ASSERT_EQ(t.boundaries(t.singleSkin).size(), 2);
    const auto before = t.boundaries(t.singleSkin);
    t.joists().SetJoistData(t.area, 1);
    // The cavity wall and 50 differ from what the test sets later, so the checks after Cancel can
    // tell restored values from new ones.
    t.joists().PutJoistSetoutfromElementMark(t.cavity);
    t.joists().PutFirstJoistOffSetDistance(50);

    ParallelSupportRules rules(t.inputs(t.singleSkin));
    rules.Open();
    EXPECT_TRUE(rules.BoundaryExists());
    EXPECT_FALSE(rules.SetJoistsOutFromWall) << "the area is set out from the other wall";
    // Assigning a field changes the rules object alone. The handler called after it carries the
    // value to the job, so the order of the two matters.
    rules.PlaceJoist = true;
    rules.PlaceJoistClick();
    rules.NumJoists = 2;
    rules.JoistAlignment = ParallelSupportRules::NextTo;
    rules.JoistLayoutChange();
    rules.PutBoundaryMaterial({QStringLiteral("Hyspan"), QStringLiteral("LVL"), QStringLiteral("300"),
                               QStringLiteral("45"), false, -1});
    rules.CurrentMaterial = false;
    rules.MaterialToUseClick();
    EXPECT_TRUE(rules.SelectMaterialVisible);
    // a later change reaches both boundaries again, wherever the last one
    // left the cursor
    rules.NumJoists = 1;
    rules.JoistLayoutChange();
    rules.SetJoistsOutFromWall = true;
    rules.HalfJoist = false;
    rules.FirstJoistSpacing = 212.5;
    rules.SetJoistsOutFromWallClick();
    EXPECT_TRUE(rules.FirstJoistSpacingEnabled);

    ASSERT_EQ(t.boundaries(t.singleSkin).size(), 2);
    // Both boundaries must show a count of 1, which proves that the second change replaced the
    // earlier 2 in both of them.
    for (const auto& b : t.boundaries(t.singleSkin))
        EXPECT_EQ(b, std::make_tuple(true, 1, 2, false, QStringLiteral("Hyspan")));
    t.joists().SetJoistData(t.area, 1);
    EXPECT_EQ(t.joists().GetJoistSetoutfromElementMark(), t.singleSkin);
    // A half goes to the even neighbour, so 212.5 becomes 212 and not 213.
    EXPECT_EQ(t.joists().GetFirstJoistOffSetDistance(), 212) << "212.5 rounds to the even neighbour";

    rules.Cancel();
    t.joists().SetJoistData(t.area, 1);
    EXPECT_EQ(t.joists().GetJoistSetoutfromElementMark(), t.cavity);
    EXPECT_EQ(t.joists().GetFirstJoistOffSetDistance(), 50);
    const auto after = t.boundaries(t.singleSkin);
    ASSERT_EQ(after.size(), 2);
    // this boundary's three values come back; the material and the copies
    // made into the other boundary stay
    EXPECT_EQ(std::get<0>(after[0]), std::get<0>(before[0]));
    EXPECT_EQ(std::get<1>(after[0]), std::get<1>(before[0]));
    EXPECT_EQ(std::get<2>(after[0]), std::get<2>(before[0]));
    EXPECT_EQ(std::get<4>(after[0]), QStringLiteral("Hyspan"));
    EXPECT_EQ(after[1], std::make_tuple(true, 1, 2, false, QStringLiteral("Hyspan")));
}

TEST(ParallelSupportRules, UncheckingTheSetOutRemovesItOnlyWhenItWasThisSupport)
{
    ParallelSupportJob t;
    // Both passes use the same job. The first ends with the set-out mark at -1, meaning no
    // element, so each pass puts its own mark before opening. In the second, the mark names the
    // cavity wall and must survive the unchecking.
    for (const bool fromThis : {true, false}) {
        SCOPED_TRACE(fromThis);
        t.joists().SetJoistData(t.area, 1);
        t.joists().PutJoistSetoutfromElementMark(fromThis ? t.singleSkin : t.cavity);
        ParallelSupportRules rules(t.inputs(t.singleSkin));
        rules.Open();
        EXPECT_EQ(rules.SetJoistsOutFromWall, fromThis);
        rules.SetJoistsOutFromWall = false;
        rules.SetJoistsOutFromWallClick();
        EXPECT_FALSE(rules.FirstJoistDetailsEnabled);
        t.joists().SetJoistData(t.area, 1);
        EXPECT_EQ(t.joists().GetJoistSetoutfromElementMark(), fromThis ? -1 : t.cavity);
    }
}

TEST(ParallelSupportRules, RoofAndSubFloorPlansChangeTheWording)
{
    ParallelSupportJob t;
    ParallelSupportRules floor(t.inputs(t.singleSkin));
    floor.Open();
    EXPECT_EQ(floor.PlaceJoistCaption(), QStringLiteral("Place Joist Over Support   "));
    EXPECT_TRUE(floor.Panel1Visible);
    // The plan flags stay on the job, so these cases build on each other: the sub-floor case below
    // still has the floor plan off. A fresh rules object is opened after each change to pick it
    // up.
    t.j.job.PutFloorPlan(1, false);
    ParallelSupportRules roof(t.inputs(t.singleSkin));
    roof.Open();
    EXPECT_EQ(roof.PlaceJoistCaption(), QStringLiteral("Place Rafter Over Support   "));
    EXPECT_EQ(roof.HalfJoistCaption(), QStringLiteral("Rafter Spacing   "));
    t.j.job.PutSubFloorPlan(1, true);
    ParallelSupportRules sub(t.inputs(t.singleSkin));
    sub.Open();
    EXPECT_FALSE(sub.Panel1Visible);
}
