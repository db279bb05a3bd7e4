/*
 * Checks how a floor beam collects the reactions of the members resting on it, and how those
 * reaction texts are kept up when marks or loads change. The span tests lay members out in plan,
 * select the beam and ask for its span, which fills its reaction text as a side effect. The text
 * tests write the strings directly and call the remove, rename and flag functions on them. An
 * entry reads mark, support number, place, and is followed by a space.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/tests/SupportFamiliesFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

class AppliedReactions : public ::testing::Test {
protected:
    TestFolder folder;
    TTakeoffData job;
    PlanFamilies walls;
    qint32 last = 0;

    void SetUp() override
    {
        job.SetSupportFamilies(&walls);
        // The walls cover X -90 to 0 and 4000 to 4090, so a member drawn from -45 to 4045 ends in
        // the middle of both. They carry the low numbers 1 and 2 so that they count as older than
        // the members.
        walls.internal = {uprightWall(1, -90), uprightWall(2, 4090, -90)};
    }

    TTakeoffElementData& elements() { return job.GetElementData(); }

    // Sets the entered and the actual ends alike and the bear marks by hand, so no placing step
    // has to run first. The ends are kept in the order given, without sorting.
    PElementData member(bool lintel, int mark, const QString& name, const QPoint& from, const QPoint& to, int left,
                        int right)
    {
        TElementList* list = lintel ? elements().GetLintelsstartPtr(1) : elements().GetFloorBeamstartPtr(1);
        PElementData e = elements().AddElementPtr(*list, nullptr, mark, last, true, 1);
        e->Mark = name;
        e->EnteredStartPoint = e->StartActualCo_ord = from;
        e->EnteredEndPoint = e->EndActualCo_ord = to;
        // The skin line lies 45 to the side in X, which is a true offset only for upright members
        // such as R.
        e->StartIntActual = from + QPoint(45, 0);
        e->EndIntActual = to + QPoint(45, 0);
        e->LeftBearMark = left;
        e->RightBearMark = right;
        return e;
    }

    // The span itself is dropped; the call is made for the reactions it writes into R. The cursor
    // must be on R beforehand and is checked to be there still afterwards.
    QString reactionsOn(PElementData R, QStringList* supports = nullptr)
    {
        EXPECT_TRUE(elements().SetFloorBeam(R->SearchMark, 1));
        int minBearing = 0;
        elements().GetFloorBeamSpan(mct_Australia, 1, QString(), &job, false, false, minBearing, supports);
        EXPECT_EQ(elements().GetFloorBeamPtr(), R);
        return R->AppliedReactions;
    }
};

TEST_F(AppliedReactions, MembersBearingOnABeamGiveTheirReactionNumberAndPlace)
{
    // R runs across the middle of the room; B2 spans wall to wall over it
    PElementData R = member(false, 10, "B1", QPoint(2000, -1000), QPoint(2000, 1000), -1, -1);
    member(false, 20, "B2", QPoint(-45, 0), QPoint(4045, 0), 1, 2);
    // B3 starts free and ends on wall 2, over R at y 600
    member(false, 21, "B3", QPoint(1000, 600), QPoint(4045, 600), -1, 2);
    // B0 was drawn before R: R is no support of it
    member(false, 5, "B0", QPoint(-45, -600), QPoint(4045, -600), 1, 2);
    // a lintel made after R is found in the other list
    member(true, 30, "L1", QPoint(-45, 300), QPoint(4045, 300), 1, 2);
    // R starts at y -1000, so B2 at y 0 sits 1000 along it and B3 at y 600 sits 1600 along. B2
    // meets wall 1 first, which makes R its support 2. B3 starts free, so R is its support 1.
    // Floor beams are listed before lintels.
    EXPECT_EQ(reactionsOn(R), "B2,2,1000 B3,1,1600 L1,2,1300 ");
    EXPECT_TRUE(R->AppliedReactionsAtSupport_.isEmpty());
}

TEST_F(AppliedReactions, AMemberMovedOrAWallChangedBetweenTwoSearchesIsFoundWhereItIsNow)
{
    PElementData R = member(false, 10, "B1", QPoint(2000, -1000), QPoint(2000, 1000), -1, -1);
    PElementData B2 = member(false, 20, "B2", QPoint(-45, 0), QPoint(4045, 0), 1, 2);
    member(false, 21, "B3", QPoint(1000, 600), QPoint(4045, 600), -1, 2);
    EXPECT_EQ(reactionsOn(R), "B2,2,1000 B3,1,1600 ");
    // The text is built afresh by each search, so a second one does not add the entries again.
    EXPECT_EQ(reactionsOn(R), "B2,2,1000 B3,1,1600 ");   // asked again, the same
    // B2 moved up 200: it crosses R 200 further along
    B2->EnteredStartPoint = B2->StartActualCo_ord = QPoint(-45, 200);
    B2->EnteredEndPoint = B2->EndActualCo_ord = QPoint(4045, 200);
    EXPECT_EQ(reactionsOn(R), "B2,2,1200 B3,1,1600 ");
    // a wall put up under B2 before R: R becomes its third support
    walls.internal.append(uprightWall(3, 500));
    EXPECT_EQ(reactionsOn(R), "B2,3,1200 B3,1,1600 ");
    // B2 moved clear of R
    B2->EnteredStartPoint = B2->StartActualCo_ord = QPoint(2500, 200);
    EXPECT_EQ(reactionsOn(R), "B3,1,1600 ");
}

TEST_F(AppliedReactions, ABeamWhoseSpanComesBackReversedIsTurnedRound)
{
    // drawn downwards with an overhang at its end: the cantilever would be
    // reported first, so the beam is turned and worked from its new start
    PElementData R = member(false, 10, "B1", QPoint(2000, 1000), QPoint(2000, -1000), -1, -1);
    R->AddOverHangRight = true;
    R->OHLengthRight = 300;
    member(false, 20, "B2", QPoint(-45, 0), QPoint(4045, 0), 1, 2);
    ASSERT_TRUE(elements().SetFloorBeam(10, 1));
    int minBearing = 0;
    QStringList supports;
    const QString span = elements().GetFloorBeamSpan(mct_Australia, 1, QString(), &job, false, false, minBearing,
                                                     &supports);
    // The overhang comes first as a negative length, then the span of 2000 between y -1000 and
    // 1000.
    EXPECT_EQ(span, "-300 2000 ");
    EXPECT_EQ(R->EnteredStartPoint, QPoint(2000, -1000));
    EXPECT_TRUE(R->AddOverHangLeft);
    EXPECT_FALSE(R->AddOverHangRight);
    EXPECT_EQ(supports, (QStringList{"-1", "-1"}));
    // The place is measured from the turned start at y -1000 and leaves out the overhang; counting
    // it in would give 1300.
    EXPECT_EQ(R->AppliedReactions, "B2,2,1000 ");
}

TEST_F(AppliedReactions, MarksAreRemovedAndRenamedInTheReactionTexts)
{
    PElementData designed = member(false, 10, "B1", QPoint(0, 0), QPoint(10, 0), -1, -1);
    PElementData byOthers = member(false, 11, "B9", QPoint(0, 0), QPoint(10, 0), -1, -1);
    byOthers->DesignBeam = false;
    PElementData lintel = member(true, 12, "L1", QPoint(0, 0), QPoint(10, 0), -1, -1);

    designed->AppliedReactions = "B4,1,300 B7,2,900 ";
    designed->AppliedReactionsByOthers = "B4,B8,";
    byOthers->AppliedReactions = "B4,1,300 ";
    lintel->AppliedReactionsAtSupport_ = "B4,1,300 ";
    elements().RemoveMarkFromAppliedReactionsReactions("B4", 1);
    // Only the entry itself is taken out, so the space that followed it now leads the text. Code
    // that splits these texts has to put up with such spaces.
    EXPECT_EQ(designed->AppliedReactions, " B7,2,900 ");
    EXPECT_EQ(designed->AppliedReactionsByOthers, "B8,");
    EXPECT_TRUE(designed->NeedsReCalculate_);
    EXPECT_EQ(byOthers->AppliedReactions, "");
    // The entry is removed here too, but a member that is not designed has nothing to recalculate,
    // so its flag stays off.
    EXPECT_FALSE(byOthers->NeedsReCalculate_);
    EXPECT_EQ(lintel->AppliedReactionsAtSupport_, "");
    EXPECT_TRUE(lintel->NeedsReCalculate_);

    designed->AppliedReactions = "B4,1,300 B7,2,900 ";
    elements().RenameMarkInAppliedReactions("B4", "B5", 1);
    // Renaming rebuilds the text without the space at its end, unlike the text a span search
    // writes.
    EXPECT_EQ(designed->AppliedReactions, "B5,1,300 B7,2,900");
    elements().RenameMarkInAppliedReactions("B40", "B6", 1);
    EXPECT_EQ(designed->AppliedReactions, "B5,1,300 B7,2,900");
}

TEST_F(AppliedReactions, RecalculationFlagsOnlyDesignElements)
{
    PElementData designed = member(false, 10, "B1", QPoint(0, 0), QPoint(10, 0), -1, -1);
    PElementData byOthers = member(false, 11, "B9", QPoint(0, 0), QPoint(10, 0), -1, -1);
    PElementData atSupport = member(true, 12, "L1", QPoint(0, 0), QPoint(10, 0), -1, -1);
    PElementData unrelated = member(true, 13, "L2", QPoint(0, 0), QPoint(10, 0), -1, -1);
    byOthers->DesignBeam = false;
    designed->AppliedReactions = byOthers->AppliedReactions = "B7,2,900 ";
    // B7 is the second entry here, and in the support text, so the search has to go through all
    // entries of both texts.
    atSupport->AppliedReactionsAtSupport_ = "B6,1,0 B7,1,10 ";
    // B70 begins with B7 but is another mark, so marks must be compared whole.
    unrelated->AppliedReactions = "B70,1,10 ";
    elements().SetRecalcFlag("B7", 1);
    EXPECT_TRUE(designed->NeedsReCalculate_);
    EXPECT_FALSE(byOthers->NeedsReCalculate_);
    EXPECT_TRUE(atSupport->NeedsReCalculate_);
    EXPECT_FALSE(unrelated->NeedsReCalculate_);
}

TEST(ReactionsFromOtherLevels, AddReadAndClear)
{
    TElemenData e;
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(e, 2, 1, 3, "B4", "J1");
    // The arguments after the element are level, reaction, location, mark and file. Location 0 and
    // an empty file are accepted and still count as an entry.
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(e, 2, 1, 0, "B9", "");
    ASSERT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(e), 2);
    int level = 0, reaction = 0, location = -1;
    QString mark, file;
    // The index counts from 0, so 1 reads the second entry. location starts at -1 so that the 0
    // read back is known to have been written.
    TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(e, 1, level, reaction, location, mark, file);
    EXPECT_EQ(mark, "B9");
    EXPECT_EQ(location, 0);
    EXPECT_EQ(level, 2);
    TTakeoffElementData::ElementClearSelectReactionFromOtherLevel(e);
    EXPECT_EQ(TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(e), 0);
}

} // namespace
