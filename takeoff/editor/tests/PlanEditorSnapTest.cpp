/*
 * Drives the plan editor's state with clicks and checks which model point a click resolves to: a
 * nearby post, a point of the floor below, a place on a picked line, or the click itself. A test
 * puts posts and construction lines into the fake host, chooses a tool, perhaps a snap or tracking
 * command, and clicks slightly off the target, so that a snapped result differs from the raw
 * click. The outcome is read from the start point, the modifier and the host's construction lines.
 * One pixel is 10 mm here, so the 20 pixel reach is 200 mm.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

#include <QRegularExpression>

namespace {

using Snap = PlanEditorTest;

// Both posts lie within reach of both probes, so distance has to decide: from 2100 the posts are
// 10 and 5 pixels away and the right one wins, from 2050 they are 5 and 10 and the left one wins.
TEST_F(Snap, TheNearerOfTwoPointsIsTaken)
{
    host.post(QPoint(2000, 2000));
    host.post(QPoint(2150, 2000)); // 15 pixels to the right
    QPoint screen, model;
    int floor = 0;
    ASSERT_TRUE(state.FindSnapPoint(host.screenOf(QPoint(2100, 2000)).x(), host.screenOf(QPoint(2100, 2000)).y(),
                                    true, screen, model, floor));
    EXPECT_EQ(model, QPoint(2150, 2000));
    EXPECT_EQ(screen, host.screenOf(QPoint(2150, 2000)));
    // The variable starts at 0, so a 1 shows that the search reports the floor the point was found
    // on.
    EXPECT_EQ(floor, 1);
    ASSERT_TRUE(state.FindSnapPoint(host.screenOf(QPoint(2050, 2000)).x(), host.screenOf(QPoint(2050, 2000)).y(),
                                    true, screen, model, floor));
    EXPECT_EQ(model, QPoint(2000, 2000));
    // more than 20 pixels away: nothing
    EXPECT_FALSE(state.FindSnapPoint(host.screenOf(QPoint(2000, 2250)).x(), host.screenOf(QPoint(2000, 2250)).y(),
                                     true, screen, model, floor));
}

TEST_F(Snap, TheAssistantListsEveryCandidate)
{
    host.assistant = true;
    const int a = host.post(QPoint(2000, 2000));
    const int b = host.post(QPoint(2150, 2000));
    state.selectTool(dmConstructionLine);
    click(QPoint(2100, 2000));
    // With two candidates in reach the click takes no point by itself; the run waits for a choice
    // from the list.
    EXPECT_TRUE(state.AwaitingFirstPoint);
    ASSERT_TRUE(host.assistantOpen);
    EXPECT_EQ(host.assistantItems, (QStringList{"     Post     ", "     Post     "}));
    ASSERT_EQ(state.SnapCandidates.size(), 2);
    const QPoint sb = host.screenOf(QPoint(2150, 2000));
    // A candidate is comma separated text that carries the kind, the index returned by post, the
    // model point and then the screen point.
    EXPECT_TRUE(state.SnapCandidates.contains(QStringLiteral("Post,%1,2150,2000,%2,%3,1").arg(b).arg(sb.x()).arg(sb.y())));
    const qsizetype index = state.SnapCandidates.indexOf(QRegularExpression(QStringLiteral("Post,%1,.*").arg(a)));
    // The test does not rely on the order of the list: with two rows, 1 - index is the row of the
    // other post, 1 for 0 and 0 for 1.
    state.snapAssistantHover(int(1 - index));
    EXPECT_EQ(host.highlighted, QList<int>{b});
    // This picks the post at 2000, the farther of the two, so the choice in the list overrides
    // distance.
    state.snapAssistantClicked(int(index));
    EXPECT_FALSE(host.assistantOpen);
    EXPECT_FALSE(state.AwaitingFirstPoint);
    EXPECT_EQ(state.StartPoint, QPoint(2000, 2000));

    // a single candidate is taken at once
    host.post(QPoint(5000, 5000));
    click(QPoint(5050, 5000));
    ASSERT_EQ(host.constructionLines().size(), 1);
    EXPECT_EQ(host.constructionLines().first(), std::make_pair(QPoint(2000, 2000), QPoint(5000, 5000)));
    // nothing there: the click itself, square to the axes from the last point
    click(QPoint(5000, 6500));
    ASSERT_EQ(host.constructionLines().size(), 2);
    EXPECT_EQ(host.constructionLines().last().first, QPoint(5000, 5000));
    EXPECT_EQ(host.constructionLines().last().second.x(), 5000);
    // A raw click goes through whole screen pixels, so Y comes back only to within one pixel, 10
    // mm here, plus 1 for rounding.
    EXPECT_NEAR(host.constructionLines().last().second.y(), 6500, 1.0 / host.model.GetPlanScale() + 1);
}

// The post sits on floor 1 while floor 2 is edited. Construction lines and internal walls snap to
// it; the four member modes in the table must leave it alone.
TEST_F(Snap, ThePointsOfTheFloorBelowAreSnappedOutsideTheMemberModes)
{
    host.floor = 2;
    host.outlineBelow = true;
    host.post(QPoint(3000, 3000), 1);
    struct Case {
        TDrawingMode mode;
        bool snaps;
    };
    const Case cases[] = {
        {dmConstructionLine, true}, {dmInternalWalls, true}, {dmFloorBeams, false},
        {dmStumpBearers, false},    {dmLintels, false},      {dmBeamByOthers, false},
    };
    for (const Case& c : cases) {
        state.selectTool(c.mode);
        click(QPoint(3050, 3000));
        // a click that snaps to nothing is taken where it is
        EXPECT_FALSE(state.AwaitingFirstPoint) << c.mode;
        // One comparison serves both outcomes: a snap gives exactly 3000,3000, while an unsnapped
        // click stays near 3050,3000 and compares unequal.
        EXPECT_EQ(state.StartPoint == QPoint(3000, 3000), c.snaps) << c.mode;
        // Ends the run so that the next mode's click is a first point again.
        state.EndDrawingOperation();
    }
    // without the outline shown the floor below is not searched
    host.outlineBelow = false;
    state.selectTool(dmConstructionLine);
    click(QPoint(3050, 3000));
    EXPECT_NE(state.StartPoint, QPoint(3000, 3000));
}

TEST_F(Snap, TrackingAlongALine)
{
    const int line = host.constructionLine(QPoint(1000, 1000), QPoint(5000, 1000));
    host.post(QPoint(3000, 1000)); // a point in the middle of the line
    state.selectTool(dmConstructionLine);
    state.trackAlongLine();
    // The click is 1000 mm, or 100 pixels, from the post and from the nearer end, so it can only
    // mean the line and not a point.
    click(QPoint(4000, 1000)); // picks the line
    // Step 2 waits for an end of the picked line and step 3 for the distance.
    EXPECT_EQ(state.TrackStep, 2);
    EXPECT_EQ(state.SelectedLine, line);
    // Typed co-ordinates and a click on the post in mid-line are both refused, as neither is an
    // end of the line. The step stays at 2 and each attempt adds one of the two prompts checked
    // below.
    type("100,100");
    click(QPoint(3000, 1000));
    EXPECT_EQ(state.TrackStep, 2);
    click(QPoint(5000, 1000));
    EXPECT_EQ(state.TrackStep, 3);
    EXPECT_EQ(host.hint1, "Enter the distance to track along the line.");
    type("1500");
    // The distance runs from the chosen end towards the other one: 5000 - 1500 = 3500.
    EXPECT_EQ(state.StartPoint, QPoint(3500, 1000));
    EXPECT_EQ(state.Modifier, pmNone);
    EXPECT_FALSE(state.AwaitingFirstPoint);
    EXPECT_EQ(prompts.texts(), (QStringList{"Select either end of the selected line to track from.",
                                            "Select either end of the selected line to track from."}));
    // Tracking only places the start point, so the line drawn at the outset is still the sole one.
    EXPECT_TRUE(host.constructionLines().size() == 1);
}

TEST_F(Snap, ANegativeDistanceAlongALineGoesOutwards)
{
    host.constructionLine(QPoint(1000, 1000), QPoint(5000, 1000));
    state.selectTool(dmConstructionLine);
    state.trackAlongLine();
    click(QPoint(4000, 1000));
    click(QPoint(1000, 1000));
    type("-500");
    // From the end at 1000 a positive distance would run towards 5000, so -500 leads off the line
    // to 1000 - 500 = 500.
    EXPECT_EQ(state.StartPoint, QPoint(500, 1000));
}

TEST_F(Snap, PerpendicularSnap)
{
    const int wall = host.constructionLine(QPoint(0, 5000), QPoint(8000, 5000));
    host.post(QPoint(2000, 1000));
    host.post(QPoint(6000, 1000));
    state.selectTool(dmConstructionLine);
    // chosen before the first point: the first segment starts at the foot
    state.snapPerpendicular();
    // With no start point there is nothing to drop a perpendicular from yet. The modifier is
    // cleared, and the pending flag keeps the request until the next point is known.
    click(QPoint(4000, 5000));
    EXPECT_EQ(state.Modifier, pmNone);
    EXPECT_TRUE(state.PendingPerpendicular);
    click(QPoint(2000, 1000));
    const auto lines = host.constructionLines();
    ASSERT_EQ(lines.size(), 2);
    // The foot has the X of the clicked post and the Y of the wall, and the segment runs from the
    // foot to the post.
    EXPECT_EQ(lines.at(1), std::make_pair(QPoint(2000, 5000), QPoint(2000, 1000)));
    EXPECT_FALSE(state.PendingPerpendicular);
    // from a start point: drawn straight to the foot
    click(QPoint(6000, 1000));
    state.snapPerpendicular();
    // The click at X 7000 only selects the wall; the foot is taken from the start point, which
    // gives X 6000.
    click(QPoint(7000, 5000));
    // Four lines: the wall, the first perpendicular, the plain segment from 2000,1000 to
    // 6000,1000, and the new perpendicular at index 3.
    ASSERT_EQ(host.constructionLines().size(), 4);
    EXPECT_EQ(host.constructionLines().at(3), std::make_pair(QPoint(6000, 1000), QPoint(6000, 5000)));
    Q_UNUSED(wall);
}

TEST_F(Snap, LineSnapsOntoAGirderTrussAreIgnored)
{
    host.model.AddGirderTruss(QPoint(3000, 3000), QPoint(3000, 7000), 1, "GT");
    host.post(QPoint(2000, 1000));
    state.selectTool(dmConstructionLine);
    click(QPoint(2000, 1000));
    // Pointers to the two member functions let one body check both commands.
    for (auto pick : {&TPlanEditorState::snapToALine, &TPlanEditorState::snapPerpendicular}) {
        (state.*pick)();
        click(QPoint(3000, 5000));
        // The modifier is dropped although the pick was ignored, while the start point stays where
        // it was.
        EXPECT_EQ(state.Modifier, pmNone);
        EXPECT_EQ(state.StartPoint, QPoint(2000, 1000));
        EXPECT_TRUE(host.constructionLines().isEmpty());
    }
}

TEST_F(Snap, SnapToALine)
{
    host.constructionLine(QPoint(0, 5000), QPoint(8000, 7000));
    host.post(QPoint(2000, 1000));
    state.selectTool(dmConstructionLine);
    state.snapToALine();
    // The command needs a start point to run from, so it is refused with a prompt until one has
    // been clicked.
    EXPECT_EQ(prompts.texts(), QStringList{"Select a start point first."});
    click(QPoint(2000, 1000));
    state.snapToALine();
    // clicked mostly above the last point: the segment runs vertically
    click(QPoint(4000, 6000));
    ASSERT_EQ(host.constructionLines().size(), 2);
    // The click is 2000 across and 5000 up from the start, so X is held at 2000. The sloping line
    // has Y = 5000 + X / 4, which is 5500 there.
    EXPECT_EQ(host.constructionLines().at(1), std::make_pair(QPoint(2000, 1000), QPoint(2000, 5500)));
}

// Three picks in a fixed order: the element that gives the direction, the start point, and the
// element at which the new line stops.
TEST_F(Snap, DrawingParallel)
{
    host.constructionLine(QPoint(0, 0), QPoint(4000, 4000));
    host.constructionLine(QPoint(6000, 0), QPoint(6000, 8000));
    host.post(QPoint(0, 2000));
    state.selectTool(dmConstructionLine);
    state.drawParallel();
    click(QPoint(2000, 2000)); // the middle of the diagonal
    EXPECT_EQ(host.hint1, "Select Start Point");
    click(QPoint(0, 2000));
    EXPECT_EQ(host.hint1, "Select end element that line will intersect with");
    click(QPoint(6000, 3000));
    ASSERT_EQ(host.constructionLines().size(), 3);
    // The diagonal rises 1 for 1, so from 0,2000 the line reaches X 6000 at Y 2000 + 6000 = 8000.
    // The click at Y 3000 only names the element to meet.
    EXPECT_EQ(host.constructionLines().at(2), std::make_pair(QPoint(0, 2000), QPoint(6000, 8000)));
    // Unlike the line and perpendicular snaps, the parallel modifier stays on after a segment.
    EXPECT_EQ(state.Modifier, pmParallel);
}

} // namespace
