/*
 * Drives the editor through placing posts, waste outlets and post copies, feeding it typed answers
 * and clicks as a user would. The results are read back from the model in the fake host, along
 * with the current mode, the hint on show, the messages raised and the number of undo snapshots.
 * Post lists are compared in the order the model walks them, so a change in creation order fails
 * these tests as surely as a wrong position.
 */
#include "takeoff/editor/tests/PlanEditorFixture.h"

namespace {

using Posts = PlanEditorTest;

TEST_F(Posts, RectangularArrays)
{
    struct Case {
        const char* name;
        QStringList answers; // after the reference point 1000,1000
        QStringList prompts; // shown before each answer
        QList<QPoint> posts;
    };
    const QString columns = "Enter the number of columns for array of posts";
    const QString rows = "Enter the number of rows for array of posts";
    const QString colDist = "Enter the distance between columns";
    const QString rowDist = "Enter the distance between rows";
    // A distance is asked for only in a direction with more than one post: 1 x 2 skips the column
    // distance and 1 x 1 asks for none. A negative distance runs the other way, so -500 takes Y
    // from 1000 to 500. A typed product is worked out, so 300*2 puts the second column at X 1600.
    // The 2 x 2 case fixes the order: a column is filled before the next one starts.
    const Case cases[] = {
        {"3 x 1", {"3", "1", "600"}, {columns, rows, colDist}, {{1000, 1000}, {1600, 1000}, {2200, 1000}}},
        {"1 x 1", {"1", "1"}, {columns, rows}, {{1000, 1000}}},
        {"1 x 2", {"1", "2", "-500"}, {columns, rows, rowDist}, {{1000, 1000}, {1000, 500}}},
        {"2 x 2", {"2", "2", "300*2", "400"}, {columns, rows, colDist, rowDist},
         {{1000, 1000}, {1000, 1400}, {1600, 1000}, {1600, 1400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host and state per case keep the dialog log, the posts and the undo count from
        // adding up across cases. The fixture's type() works on the fixture's own state, so the
        // keys are sent by hand here.
        FakeHost h;
        TPlanEditorState s(h);
        s.selectTool(dmPostArray);
        for (QChar ch : QStringLiteral("1000,1000"))
            s.keyPress(ch);
        s.enterPressed();
        for (qsizetype i = 0; i < c.answers.size(); ++i) {
            // Checked before the answer is typed, so prompt i belongs to answer i and the two
            // lists of a case must be equally long.
            EXPECT_EQ(h.hint1, c.prompts.at(i));
            for (QChar ch : c.answers.at(i))
                s.keyPress(ch);
            s.enterPressed();
        }
        EXPECT_EQ(s.Mode, dmNone);
        EXPECT_EQ(h.dialogBox.asked, QStringList{"post array"});
        EXPECT_EQ(h.posts(), c.posts);
        // The whole array is one undo step, however many posts it adds.
        EXPECT_EQ(h.undoSnapshots, 1);
    }
}

TEST_F(Posts, RefusedCountsAndDistancesKeepThePrompt)
{
    state.selectTool(dmPostArray);
    type("0,0");
    type("0");
    EXPECT_EQ(host.hint1, "Enter the number of columns for array of posts");
    // Follows the refused 0 without choosing the tool again, which shows that the same question is
    // still open. With 2 columns and 1 row, the next distance asked for is the one between
    // columns.
    type("2");
    type("0");
    EXPECT_EQ(host.hint1, "Enter the number of rows for array of posts");
    type("1");
    type("0");
    EXPECT_EQ(host.hint1, "Enter the distance between columns");
    EXPECT_EQ(state.Mode, dmPostArray);
    EXPECT_EQ(prompts.texts(), (QStringList{"The number of columns must be equal to or greater than 1",
                                            "The number of rows must be equal to or greater than 1",
                                            "The distance between columns can not be 0"}));
    // a cancelled post dialog adds nothing and ends the array
    host.dialogBox.postAnswer = false;
    type("500");
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_TRUE(host.posts().isEmpty());
}

// An L-shaped boundary of construction lines: the notch is X 3000..6000,
// Y 3000..6000.
class AreaArray : public PlanEditorTest {
protected:
    const QList<QPoint> ring{{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
    void SetUp() override
    {
        // The modulo wraps the last corner back to the first, so the sixth line runs from 0,6000
        // to 0,0 and closes the ring.
        for (qsizetype i = 0; i < ring.size(); ++i)
            host.constructionLine(ring[i], ring[(i + 1) % ring.size()]);
    }
    void pickRing()
    {
        state.startBoundaries(true);
        for (qsizetype i = 0; i < ring.size(); ++i)
            click((ring[i] + ring[(i + 1) % ring.size()]) / 2);
    }
};

TEST_F(AreaArray, NoPostsInTheNotch)
{
    for (const char* spacing : {"1000", "-1000"}) {
        SCOPED_TRACE(spacing);
        FakeHost h;
        for (qsizetype i = 0; i < ring.size(); ++i)
            h.constructionLine(ring[i], ring[(i + 1) % ring.size()]);
        TPlanEditorState s(h);
        s.startBoundaries(true);
        // Clicks fall on the middle of each side, such as 3000,0 for the first, because two lines
        // meet at a corner and the pick would be ambiguous there.
        for (qsizetype i = 0; i < ring.size(); ++i)
            s.mouseDown(TPlanEditorState::Button::Left, h.screenOf((ring[i] + ring[(i + 1) % ring.size()]) / 2));
        ASSERT_EQ(s.BoundaryLines.size(), 6);
        s.penUp();
        ASSERT_EQ(s.Mode, dmPostArea);
        EXPECT_EQ(h.hint1, "Click onto reference point or type in start reference point.");
        for (const QString& answer : {QStringLiteral("500,500"), QString::fromLatin1(spacing), QString::fromLatin1(spacing)}) {
            for (QChar ch : answer)
                s.keyPress(ch);
            s.enterPressed();
        }
        EXPECT_EQ(s.Mode, dmNone);
        // The grid through 500,500 has 6 x 6 points from 500 to 5500; the 9 with both X and Y
        // above 3000 fall in the notch, leaving 27. The same list in the same order is expected
        // for both signs of the spacing.
        QList<QPoint> expected;
        for (int x = 500; x < 6000; x += 1000)
            for (int y = 500; y < 6000; y += 1000)
                if (x < 3000 || y < 3000)
                    expected.append(QPoint(x, y));
        EXPECT_EQ(h.posts(), expected);
    }
}

TEST_F(AreaArray, AnOpenPostBoundaryEndsTheMode)
{
    state.startBoundaries(true);
    // Three of the six sides form a chain from 0,0 to 3000,3000, which leaves the boundary open.
    for (int i = 0; i < 3; ++i)
        click((ring[i] + ring[i + 1]) / 2);
    ASSERT_EQ(state.BoundaryLines.size(), 3);
    state.penUp();
    EXPECT_EQ(prompts.texts(), QStringList{"Post boundaries do not close.\nPosts not added."});
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_TRUE(state.BoundaryLines.isEmpty());
}

TEST_F(Posts, SinglePostsOutletsAndCopies)
{
    host.constructionLine(QPoint(2000, 2000), QPoint(4000, 2000));
    state.selectTool(dmSinglePost);
    click(QPoint(2000, 2000));
    EXPECT_EQ(state.Mode, dmNone);
    ASSERT_EQ(host.posts(), QList<QPoint>{QPoint(2000, 2000)});
    const int source = host.model.GetStartData(1)->StartPosts.first().SearchMark;
    EXPECT_EQ(host.model.GetStartData(1)->StartPosts.first().Description, "POST");

    state.selectTool(dmWasteOutlet);
    type("2500,3000");
    ASSERT_EQ(host.model.GetStartData(1)->StartToilets.size(), 1);
    EXPECT_EQ(host.model.GetStartData(1)->StartToilets.first().ActualCo_ord, QPoint(2500, 3000));

    // a typed pair is an offset from the copied post; a snapped point is the place
    state.startCopy(dmCopyPost, source);
    type("1000,0");
    EXPECT_EQ(state.Mode, dmNone);
    state.startCopy(dmCopyPostsMany, source);
    click(QPoint(4000, 2000));
    // Measured from the source at 2000,2000 and not from the copy just placed at 4000,2000, hence
    // a post at 2000,1500.
    type("0,-500");
    EXPECT_EQ(state.Mode, dmCopyPostsMany);
    state.keyDown(Qt::Key_Escape);
    EXPECT_EQ(host.posts(), (QList<QPoint>{{2000, 2000}, {3000, 2000}, {4000, 2000}, {2000, 1500}}));
    // One each for the single post, the outlet and the first copy, and two for the repeated copy.
    // The construction line went straight into the model and takes none.
    EXPECT_EQ(host.undoSnapshots, 5);
}

TEST_F(Posts, StartHereInACopyModePlacesTheCopyOnTheTrackedPoint)
{
    const int source = host.post(QPoint(1000, 1000));
    host.post(QPoint(5000, 5000));
    state.startCopy(dmCopyPost, source);
    state.trackToStart();
    EXPECT_EQ(state.drawPopupItems().StartHereCaption, "Place Post Here");
    click(QPoint(5000, 5000));
    // While tracking, the pair is an offset from the tracked point 5000,5000, not from the source
    // post. It only moves that point to 5200,5000; no post exists there until startHere().
    type("200,0");
    EXPECT_EQ(host.posts().size(), 2);
    state.startHere();
    EXPECT_EQ(host.posts(), (QList<QPoint>{{1000, 1000}, {5000, 5000}, {5200, 5000}}));
    EXPECT_EQ(state.Mode, dmNone);
}

} // namespace
