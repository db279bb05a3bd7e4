/*
 * Checks how TTakeoffData keeps the order side of a job: the lists of items to be cut by saw, the
 * blocking lengths, the cost increases per level and the plain totals and texts. Each test starts
 * from a fresh job, sets the number of floors where levels matter, writes through the Put methods
 * and reads back through the matching Get methods. Levels count from 1 and list positions from 0,
 * and reads outside either range are expected to give blanks or zeros.
 */
#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

namespace {

// The starting values differ from the -1-free zeros read for a missing entry, so a field the
// getter did not touch still shows -1 or true.
struct CostEntry {
    QString label;
    double pct = -1, cost = -1, unit = -1;
    bool yard = true, saw = true, set = true;
};

CostEntry costEntry(const TTakeoffData& job, int pos, int level)
{
    CostEntry e;
    job.GetOrderScheduleCostIncrease(pos, level, e.label, e.pct, e.cost, e.unit, e.yard, e.saw, e.set);
    return e;
}

} // namespace

TEST(TTakeoffDataOrder, SawListsAreSizedBlankAndSearchedByExactMark)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutNumberOfItemsTOBeCutBySaw(2, 5);
    for (int i = 0; i < 5; ++i) {
        job.PutItemsTOBeCutBySawMark(2, i, QStringLiteral("J%1").arg(i));
        job.PutItemsTOBeCutBySawCutTo(2, i, Cut_To_Length);
    }
    // Only the last item gets another cut type, so the answer for J4 must come from its own entry
    // and not from the first one or from the caller's variable.
    job.PutItemsTOBeCutBySawCutTo(2, 4, Next_100_mm_);
    TCutToType cut = Cut_To_Length;
    EXPECT_TRUE(job.GetCurrentMarkCutBySaw_("J4", 2, cut));
    EXPECT_EQ(cut, Next_100_mm_);
    // Marks are compared with their case, and a miss also resets the cut type: Next_100_mm_ from
    // the search before becomes Stock_Length.
    EXPECT_FALSE(job.GetCurrentMarkCutBySaw_("j4", 2, cut));
    EXPECT_EQ(cut, Stock_Length);
    EXPECT_FALSE(job.GetCurrentMarkCutBySaw_("J4", 1, cut));   // another level

    // Setting the count starts the list afresh even when it shrinks: J0 to J2 would fit into three
    // places but are blanked.
    job.PutNumberOfItemsTOBeCutBySaw(2, 3);
    ASSERT_EQ(job.GetNumberofItemsTOBeCutBySaw(2), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(job.GetItemsTOBeCutBySawMark(2, i), "");
        EXPECT_EQ(job.GetItemsTOBeCutBySawCutTo(2, i), Stock_Length);
    }
    EXPECT_EQ(job.GetNumberofItemsTOBeCutBySaw(1), 0);
    job.PutItemsTOBeCutBySawMark(2, 3, "past the end");   // ignored
    job.PutNumberOfItemsTOBeCutBySaw(3, 2);               // no such level
    EXPECT_EQ(job.GetItemsTOBeCutBySawMark(2, 3), "");
    EXPECT_EQ(job.GetNumberofItemsTOBeCutBySaw(3), 0);
}

TEST(TTakeoffDataOrder, BlockingLengthsAreFoundByMaterialAndTreatment)
{
    TTakeoffData job;
    job.PutNumberofBlockingItemsToBeCutBySaw(3);
    job.PutBlockingItemsToBeCutBySawMaterial(0, "MGP10 90x45");
    job.PutBlockingItemsToBeCutBySawCutIntoLengthsOf(0, "450 600");
    job.PutBlockingItemsToBeCutBySawMaterial(1, "MGP10 90x45 H3");
    job.PutBlockingItemsToBeCutBySawCutIntoLengthsOf(1, "900");
    job.PutBlockingItemsToBeCutBySawFloorLevel(1, 2);
    EXPECT_EQ(job.GetBlockingItemsToBeCutBySawFloorLevel(1), 2);

    struct Case { const char* material; const char* treatment; bool found; const char* lengths; };
    // The treatment is joined to the material by one space, so 90x45 with H3 finds item 1, while
    // the same text run together finds nothing. A miss must also empty the caller's text.
    const Case cases[] = {
        {"MGP10 90x45", "", true, "450 600"},
        {"MGP10 90x45", "H3", true, "900"},
        {"MGP10 90x45", "H2", false, ""},
        {"MGP10 90x45H3", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.material) + "/" + c.treatment);
        QString lengths = "before";
        EXPECT_EQ(job.GetCurrentMaterielBlockingItemsToBeCutBySaw(c.material, c.treatment, lengths), c.found);
        EXPECT_EQ(lengths, QLatin1String(c.lengths));
    }
    job.PutNumberofBlockingItemsToBeCutBySaw(1);
    EXPECT_EQ(job.GetNumberofBlockingItemsToBeCutBySaw(), 1);
    EXPECT_EQ(job.GetBlockingItemsToBeCutBySawMaterial(0), "");
}

TEST(TTakeoffDataOrder, CostIncreasesAreKeyedByLabelTreatmentAndSawFlag)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutOrderScheduleCostIncrease("LVL", "H2", 1, 5, 100, 2.5, true, false);
    job.PutOrderScheduleCostIncrease("LVL", "H2", 1, 7, 0, 0, false, true);
    // LVL + H2 and LVLH + 2 both give LVLH2. With the saw flag false this replaces the first entry
    // in place, 5 becoming 9, and leaves the saw entry with its 7 alone.
    job.PutOrderScheduleCostIncrease("LVLH", "2", 1, 9, 1, 1, false, false);   // the same run-together key
    ASSERT_EQ(job.GetNumOrderScheduleCostIncrease(1), 2);
    EXPECT_EQ(job.GetNumOrderScheduleCostIncrease(2), 0);

    CostEntry first = costEntry(job, 0, 1);
    EXPECT_EQ(first.label, "LVLH2");
    EXPECT_EQ(first.pct, 9);
    EXPECT_EQ(first.cost, 1);
    EXPECT_EQ(first.unit, 1);
    EXPECT_FALSE(first.yard);
    EXPECT_FALSE(first.saw);
    EXPECT_TRUE(first.set);
    CostEntry second = costEntry(job, 1, 1);
    EXPECT_EQ(second.label, "LVLH2");
    EXPECT_EQ(second.pct, 7);
    EXPECT_TRUE(second.saw);

    // Keeps the entry with its label and saw flag and zeroes the amounts, so 7 becomes 0 and the
    // positions do not shift.
    job.ClearOrderScheduleCostIncreaseComponentOnly(1);
    second = costEntry(job, 1, 1);
    EXPECT_EQ(second.label, "LVLH2");
    EXPECT_EQ(second.pct, 0);
    EXPECT_EQ(second.cost, 0);
    EXPECT_EQ(second.unit, 0);
    EXPECT_TRUE(second.saw);
    EXPECT_TRUE(second.set);

    // outside the list: empty label and zeros, flags as they were
    const CostEntry none = costEntry(job, 2, 1);
    EXPECT_EQ(none.label, "");
    EXPECT_EQ(none.pct, 0);
    EXPECT_EQ(none.unit, 0);
    EXPECT_TRUE(none.yard && none.saw && none.set);
    EXPECT_EQ(costEntry(job, 0, 5).label, "");

    job.ClearOrderScheduleCostIncrease(1);
    EXPECT_EQ(job.GetNumOrderScheduleCostIncrease(1), 0);
}

TEST(TTakeoffDataOrder, LevelTotalsTextsAndJobValues)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutOrderScheduleCost(2, 1250.5);
    job.PutOrderScheduleShippingCost(2, 80);
    job.PutOrderScheduleDiscountCost(2, 12.25);
    job.PutJoistSpacings(2, "450");
    job.PutJoistSizes(2, "240x45");
    job.PutOrderScheduleCost(3, 99);   // no such level
    EXPECT_EQ(job.GetOrderScheduleCost(2), 1250.5);
    EXPECT_EQ(job.GetOrderScheduleShippingCost_(2), 80);
    EXPECT_EQ(job.GetOrderScheduleDiscountCost(2), 12.25);
    EXPECT_EQ(job.GetJoistSpacings(2), "450");
    EXPECT_EQ(job.GetJoistSizes(2), "240x45");
    EXPECT_EQ(job.GetOrderScheduleCost(1), 0);
    EXPECT_EQ(job.GetOrderScheduleCost(3), 0);
    EXPECT_EQ(job.GetJoistSizes(0), "");
    // The per-level lists in the job's variables are indexed by the level itself, not by level -
    // 1.
    EXPECT_EQ(job.GetTakeOffdataVariables()->OrderScheduleCost.at(2), 1250.5);

    job.PutSawCutPercentageCostIncrease(12.5);
    EXPECT_EQ(job.GetSawCutPercentageCostIncrease(), 12.5);
}
