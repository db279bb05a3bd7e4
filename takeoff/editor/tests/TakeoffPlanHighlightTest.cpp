/*
 * Checks what TakeoffPlanHighlight draws around selected items by recording the calls on a canvas
 * instead of looking at pixels. The job is set up at a scale of 0.1, so expected screen sizes are
 * a tenth of the plan sizes. The cases cover box size and pen, which kind of mark wins when
 * several are given, lists of items, boundary lines and leaders.
 */
#include "takeoff/editor/TakeoffPlanHighlight.h"

#include "core/files/KXFont.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// A one-floor job with a post and an outlet. The screen coordinates are calculated last, because
// they are worked out from the scale and the items already in the job.
struct PostJob {
    TestFolder folder;
    TTakeoffData job;
    int post = 0;
    int outlet = 0;
    PostJob()
    {
        job.CacScale(0.1, 0.0, 0.0);
        job.PutNumberOfFloors_(1);
        post = job.AddPostsData(QPoint(1000, 2000), QStringLiteral("P1"), -1, 1, QString(), QString(), 90, 90);
        outlet = job.AddToiletsData(QPoint(3000, 2000), -1, 1);
        job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, folder.path());
    }
    // Selecting an item by its mark makes it the current one, and the getter then reads that item.
    // A mark that is neither a post nor an outlet gives the point (0, 0).
    QPoint screen(int mark)
    {
        QPoint p;
        if (job.SetPosts(mark, 1))
            job.GetPostsScreen(p);
        else if (job.SetToilets(mark, 1))
            job.GetToiletsScreen(p);
        return p;
    }
};

} // namespace

TEST(TakeoffPlanHighlight, PostAndOutletBoxesFollowTheScaleInAThickContrastingPen)
{
    PostJob f;
    struct Case { const char* what; int mark; int size; };
    const Case cases[] = {{"post 90 x 90 at 0.1", f.post, 9}, {"outlet 120 x 120", f.outlet, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanRecordingCanvas canvas;
        TakeoffPlanHighlight::HighlightItem(canvas, f.job, 1, 0x000000, c.mark, -1, -1, -1);
        ASSERT_EQ(canvas.rectangles.size(), 1);
        const QRect r = canvas.rectangles.first();
        const QPoint centre = f.screen(c.mark);
        // The half size is cut to a whole number: for the post 9 / 2 = 4, so its box starts 4
        // pixels up and left of the centre.
        EXPECT_EQ(r.topLeft(), centre - QPoint(c.size / 2, c.size / 2));
        // Compares corner points rather than width(), because QRect counts both edge pixels and
        // would report 10 for a box whose corners are 9 apart.
        EXPECT_EQ(r.bottomRight() - r.topLeft(), QPoint(c.size, c.size));
        EXPECT_EQ(canvas.pen().width(), 4);
        EXPECT_EQ(canvas.pen().color(), QColor(Qt::white)) << "white on a black screen";
    }
}

TEST(TakeoffPlanHighlight, FirstGivenKindDecidesAndListsSkipOtherKinds)
{
    PostJob f;
    PlanRecordingCanvas canvas;
    // a leader mark decides even when no such leader exists: the post is not drawn
    TakeoffPlanHighlight::HighlightItem(canvas, f.job, 1, 0xFFFFFF, f.post, 7, 3, -1);
    EXPECT_TRUE(canvas.rectangles.isEmpty());
    EXPECT_TRUE(canvas.lines.isEmpty());

    // An entry is a mark, a space and a letter for the kind. The outlet is listed twice, and only
    // its L entry is drawn, so three entries give two boxes.
    const QStringList list = {QStringLiteral("%1 L").arg(f.post), QStringLiteral("%1 X").arg(f.outlet),
                              QStringLiteral("%1 L").arg(f.outlet)};
    TakeoffPlanHighlight::HighlightSelectedItems(canvas, f.job, 1, 0xFFFFFF, -1, -1, -1, -1, &list);
    ASSERT_EQ(canvas.rectangles.size(), 2);
    EXPECT_EQ(canvas.pen().color(), QColor(Qt::black));

    PlanRecordingCanvas none;
    // A mark that no item has draws nothing and is not an error.
    TakeoffPlanHighlight::HighlightItem(none, f.job, 1, 0xFFFFFF, 999, -1, -1, -1);
    EXPECT_TRUE(none.rectangles.isEmpty() && none.lines.isEmpty());
}

TEST(TakeoffPlanHighlight, BoundarySelectionDrawsThePictureThenEveryPickedLine)
{
    PostJob f;
    PlanRecordingCanvas canvas;
    QImage picture(40, 30, QImage::Format_RGB32);
    // Each entry holds a mark followed by the x and y of both ends in plan units. The first and
    // last have no length here, and the test checks only that they are drawn.
    const QStringList outer = {QStringLiteral("900 0 0 0 0"), QStringLiteral("901 0 0 4000 0"),
                               QStringLiteral("902 4000 0 4000 3000"), QStringLiteral("903 0 0 0 0")};
    TakeoffPlanHighlight::ShowBoundarySelection(canvas, f.job, 1, 0xFFFFFF, picture, QRect(0, 0, 400, 300), outer,
                                                {QStringLiteral("904 0 0 0 0")});
    ASSERT_EQ(canvas.pictures.size(), 1);
    EXPECT_EQ(canvas.pictures.first(), QRect(0, 0, 400, 300));
    ASSERT_EQ(canvas.lines.size(), 5) << "four outer lines and one inner";
    // the middle entries come from their plan points at the scale of 0.1
    const QPoint origin = f.job.ConverttoScreen(QPoint(0, 0), true);
    EXPECT_EQ(canvas.lines.at(1).from, origin);
    EXPECT_EQ(canvas.lines.at(1).to, origin + QPoint(400, 0));
    // Plan y runs upwards and screen y downwards, so the plan point (4000, 3000) lies 400 to the
    // right of the origin and 300 above it, at -300.
    EXPECT_EQ(canvas.lines.at(2).to, origin + QPoint(400, -300));
    EXPECT_EQ(canvas.lines.at(1).pen.width(), 4);
}

TEST(TakeoffPlanHighlight, LeaderGetsItsTextBoxAndThreeSquaresBeforeAnyDimensionLine)
{
    PostJob f;
    TTakeOffTextData& texts = f.job.GetTextData();
    const int leader = texts.AddNewLeader(QPoint(0, 0), QPoint(1000, 1000), 1, KXFont());
    // The setters below act on the current leader, so it has to be selected first. They replace
    // its screen points with odd sums that make the rounding of the midpoint visible.
    ASSERT_TRUE(texts.SetLeader(leader, 1));
    texts.PutLeaderStartScreenPoint(QPoint(10, 20));
    texts.PutLeaderEndScreenPoint(QPoint(15, 41));
    texts.PutLeaderTextBoundingScreenRect(TRect{100, 200, 160, 215});

    PlanRecordingCanvas canvas;
    TakeoffPlanHighlight::HighlightItem(canvas, f.job, 1, 0xFFFFFF, f.post, leader, 5, -1);
    // the midpoint halves by integer division: (10 + 15) / 2 = 12, (20 + 41) / 2 = 30
    const QList<QRect> expected = {QRect(QPoint(100, 200), QPoint(160, 215)), QRect(QPoint(8, 18), QPoint(12, 22)),
                                   QRect(QPoint(10, 28), QPoint(14, 32)), QRect(QPoint(13, 39), QPoint(17, 43))};
    // Each square reaches 2 pixels either side of its point: the start (10, 20) gives (8, 18) to
    // (12, 22). The order counts too: text box, start, midpoint, end.
    EXPECT_EQ(canvas.rectangles, expected);
    EXPECT_TRUE(canvas.lines.isEmpty()) << "neither the dimension line nor the post";
}
