/*
 * Edits the floor table in a rules object and checks what Apply carries into the job. Until Apply
 * runs, the changes live in the rows alone. The scripted prompts supply the answers in order and
 * record the questions. Refusing a reduction stops the whole Apply, while refusing a conversion
 * leaves just that floor as it was.
 */
#include "takeoff/dialogs/NumberOfFloorsRules.h"

#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <gtest/gtest.h>

TEST(NumberOfFloorsRules, ReducingAsksNamingTheLevelsAndNoChangesNothing)
{
    DialogsJob j(5);
    j.job.PutFloorLabel(2, QStringLiteral("Ground"));
    NumberOfFloorsRules rules(j.job);
    rules.SetNumber(3);
    // Rows count from 0 and floors from 1, so this is the label of floor 2.
    rules.Rows()[1].Label = QStringLiteral("Renamed");
    {
        ScriptedPrompts prompts({mrNo});
        EXPECT_FALSE(rules.Apply(j.job, j.jobFolder(), QStringLiteral("House")));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Reducing the number of floors will delete the data for "
                                                               "levels 4, 5.\nDo you wish to continue?")}));
        EXPECT_EQ(prompts.asked().first().type, mtWarning);
    }
    EXPECT_EQ(j.job.GetNumberOfFloors(), 5);
    EXPECT_EQ(j.job.GetFloorLabel(2), QStringLiteral("Ground"));
    EXPECT_EQ(j.externalWalls(5), 4);

    // The same rules object is applied again without setting anything anew, so the refused attempt
    // must have kept the pending number and label.
    ScriptedPrompts prompts({mrYes});
    EXPECT_TRUE(rules.Apply(j.job, j.jobFolder(), QStringLiteral("House")));
    EXPECT_EQ(j.job.GetNumberOfFloors(), 3);
    EXPECT_EQ(j.job.GetFloorLabel(2), QStringLiteral("Renamed"));
    EXPECT_EQ(j.externalWalls(3), 4) << "the floors kept keep their data";
}

TEST(NumberOfFloorsRules, NewRowsGetTheirDefaults)
{
    DialogsJob j(2);
    NumberOfFloorsRules rules(j.job);
    rules.SetNumber(4);
    ASSERT_EQ(rules.Number(), 4);
    EXPECT_EQ(rules.Rows().at(2).Label, QStringLiteral("3rd Floor"));
    EXPECT_EQ(rules.Rows().at(3).Label, QStringLiteral("4th Floor"));
    EXPECT_EQ(rules.Rows().at(3).FloorPlan, QStringLiteral("Y"));
    EXPECT_EQ(rules.Rows().at(3).SubFloor, QStringLiteral("N"));
    // Labels past the third row are expected with "th" whatever their last digit, as 31 and 22
    // show.
    rules.SetNumber(31);
    EXPECT_EQ(rules.Rows().at(30).Label, QStringLiteral("31th Floor"));
    EXPECT_EQ(rules.Rows().at(21).Label, QStringLiteral("22th Floor"));

    ScriptedPrompts prompts;
    // Apply compares the table with the job's 2 floors, not with the 31 rows it held for a moment,
    // so going back to 4 is still an increase and asks nothing.
    rules.SetNumber(4);
    EXPECT_TRUE(rules.Apply(j.job, j.jobFolder(), QStringLiteral("House")));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(j.job.GetNumberOfFloors(), 4);
    EXPECT_EQ(j.job.GetFloorLabel(3), QStringLiteral("3rd Floor"));
    EXPECT_EQ(j.job.GetFloorLabel(4), QStringLiteral("4th Floor"));
    EXPECT_TRUE(j.job.GetFloorPlan(4));
    EXPECT_FALSE(j.job.GetSubFloorPlan(4));
}

TEST(NumberOfFloorsRules, SubFloorCellTogglesOnlyOnAFloorPlan)
{
    DialogsJob j(1);
    NumberOfFloorsRules rules(j.job);
    // Rows of the grid count from 1 here. Column 2 is the floor plan and column 3 the sub-floor.
    // With the floor plan at N, a click can still turn the sub-floor from Y to N but not back
    // again.
    rules.ClickCell(1, 3);
    EXPECT_EQ(rules.Rows().at(0).SubFloor, QStringLiteral("Y"));
    rules.ClickCell(1, 2);
    EXPECT_EQ(rules.Rows().at(0).FloorPlan, QStringLiteral("N"));
    EXPECT_EQ(rules.Rows().at(0).SubFloor, QStringLiteral("Y")) << "kept until clicked";
    rules.ClickCell(1, 3);
    EXPECT_EQ(rules.Rows().at(0).SubFloor, QStringLiteral("N"));
    rules.ClickCell(1, 3);
    EXPECT_EQ(rules.Rows().at(0).SubFloor, QStringLiteral("N"));
}

TEST(NumberOfFloorsRules, AConversionIsAskedAndNoKeepsTheFloor)
{
    DialogsJob j(2);
    NumberOfFloorsRules rules(j.job);
    rules.ClickCell(1, 3);
    rules.ClickCell(2, 3);
    // One answer is used per converted floor. Floor 1 gets No and keeps its four walls, floor 2
    // gets Yes and loses them, and Apply returns true all the same.
    ScriptedPrompts prompts({mrNo, mrYes});
    ASSERT_TRUE(rules.Apply(j.job, j.jobFolder(), QStringLiteral("House")));
    const QString question = QStringLiteral("Converting a floor to or from a sub-floor will erase all data that "
                                            "exists on that level.\nDo you wish to continue?");
    EXPECT_EQ(prompts.texts(), QStringList({question, question}));
    EXPECT_FALSE(j.job.GetSubFloorPlan(1));
    EXPECT_EQ(j.externalWalls(1), 4);
    EXPECT_TRUE(j.job.GetSubFloorPlan(2));
    EXPECT_EQ(j.externalWalls(2), 0);
}
