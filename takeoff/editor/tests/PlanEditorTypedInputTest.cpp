#include "takeoff/editor/tests/PlanEditorFixture.h"

#include <QtGlobal>

namespace {

using TypedInput = PlanEditorTest;

// Construction lines drawn from 0,0 with the pointer placed, a direction key
// pressed (0 for none) and a text typed.
TEST_F(TypedInput, SegmentsFromTheOrigin)
{
    struct Case {
        QPoint pointer; // model point the pointer rests on
        int key;
        const char* text;
        QPoint end;
    };
    const Case cases[] = {
        {{5000, 0}, 0, "3000", {3000, 0}},
        {{0, 5000}, 0, "3000", {0, 3000}},
        {{-5000, 100}, 0, "3000", {-3000, 0}},
        {{100, -5000}, 0, "3000", {0, -3000}},
        {{0, 0}, 0, "3000", {3000, 0}}, // on the last point: towards +X
        {{5000, 0}, Qt::Key_Up, "1500", {0, 1500}},
        {{5000, 0}, Qt::Key_PageUp, "1000", {707, 707}},
        {{5000, 0}, Qt::Key_End, "1000", {-707, -707}},
        {{5000, 0}, Qt::Key_Left, "1000", {-1000, 0}},
        {{5000, 0}, 0, "45 1000", {707, 707}},
        {{5000, 0}, 0, "1000,500", {1000, 500}},
        {{5000, 0}, 0, "1200+300", {1500, 0}},
        {{5000, 0}, 0, "3600/4", {900, 0}},
        {{5000, 0}, 0, "-200,-2*300", {-200, -600}},
        {{5000, 0}, 0, "1a0.0", {100, 0}}, // letters and periods are not taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeHost h;
        TPlanEditorState s(h);
        s.selectTool(dmConstructionLine);
        for (QChar ch : QStringLiteral("0,0"))
            s.keyPress(ch);
        s.enterPressed();
        ASSERT_FALSE(s.AwaitingFirstPoint);
        h.pointer = h.screenOf(c.pointer);
        if (c.key)
            s.keyDown(c.key);
        for (QChar ch : QString::fromLatin1(c.text)) {
            s.keyPress(ch);
            if (ch == u' ')
                s.enterPressed();
        }
        s.enterPressed();
        const auto lines = h.constructionLines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.first().first, QPoint(0, 0));
        EXPECT_EQ(lines.first().second, c.end);
        EXPECT_EQ(s.StartPoint, c.end);
        EXPECT_TRUE(h.input.isEmpty());
        EXPECT_TRUE(h.direction.isEmpty());
        EXPECT_FALSE(s.DirectionAngle);
    }
}

TEST_F(TypedInput, DirectionKeysShowTheirArrow)
{
    struct Case {
        int key;
        char16_t arrow;
        int angle;
    };
    const Case cases[] = {
        {Qt::Key_PageUp, u'\u2197', 45}, {Qt::Key_PageDown, u'\u2198', 315}, {Qt::Key_End, u'\u2199', 225},
        {Qt::Key_Home, u'\u2196', 135},  {Qt::Key_Left, u'\u2190', 180},     {Qt::Key_Up, u'\u2191', 90},
        {Qt::Key_Right, u'\u2192', 0},   {Qt::Key_Down, u'\u2193', 270},
    };
    state.selectTool(dmConstructionLine);
    for (const Case& c : cases) {
        state.keyDown(c.key);
        EXPECT_EQ(host.direction, QString(QChar(c.arrow)) + " ");
        EXPECT_EQ(state.DirectionAngle.value_or(-1), c.angle);
    }
    // once something is typed the keys no longer choose a direction
    state.keyPress(u'5');
    state.keyDown(Qt::Key_Up);
    EXPECT_EQ(state.DirectionAngle.value_or(-1), 270);
}

TEST_F(TypedInput, FirstPointIsAbsoluteAndASingleValueIsRefused)
{
    state.selectTool(dmConstructionLine);
    type("700");
    EXPECT_TRUE(state.AwaitingFirstPoint);
    type("500,500");
    EXPECT_FALSE(state.AwaitingFirstPoint);
    EXPECT_EQ(state.StartPoint, QPoint(500, 500));
    host.pointer = host.screenOf(QPoint(500, 4000));
    type("1000");
    EXPECT_EQ(prompts.texts(), QStringList{"Enter a start X and Y co-ordinate"});
    ASSERT_EQ(host.constructionLines().size(), 1);
    EXPECT_EQ(host.constructionLines().first(), std::make_pair(QPoint(500, 500), QPoint(500, 1500)));
}

TEST_F(TypedInput, ZeroEndsTheOperationAndBackspaceEdits)
{
    state.selectTool(dmConstructionLine);
    type("0,0");
    state.keyPress(u'1');
    state.keyPress(u'2');
    state.keyPress(QChar(0x08));
    EXPECT_EQ(host.input, "1");
    state.keyPress(QChar(0x08));
    type("0");
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_TRUE(host.constructionLines().isEmpty());
}

TEST_F(TypedInput, ATypedPointOutsideTheExtentsGrowsThem)
{
    state.selectTool(dmConstructionLine);
    type("9000,9000");
    type("3000,-12000");
    EXPECT_EQ(host.model.GetExtentX(), 12000);
    EXPECT_EQ(host.model.GetMinY(), -3000);
    EXPECT_EQ(host.model.GetExtentY(), 10000);
    EXPECT_EQ(host.model.GetMinX(), 0);
}

TEST_F(TypedInput, TrackingToStartMovesTheStartWithoutDrawing)
{
    host.post(QPoint(2000, 2000));
    state.selectTool(dmConstructionLine);
    state.trackToStart();
    click(QPoint(2000, 2000));
    EXPECT_EQ(state.StartPoint, QPoint(2000, 2000));
    type("500,0");
    type("0,300");
    EXPECT_EQ(state.StartPoint, QPoint(2500, 2300));
    EXPECT_TRUE(host.constructionLines().isEmpty());
    state.startHere();
    host.pointer = host.screenOf(QPoint(2500, 6000));
    type("1000");
    ASSERT_EQ(host.constructionLines().size(), 1);
    EXPECT_EQ(host.constructionLines().first(), std::make_pair(QPoint(2500, 2300), QPoint(2500, 3300)));
    EXPECT_FALSE(state.drawPopupItems().TrackToStart);
}

TEST_F(TypedInput, TrackingToAnEndThenEndHere)
{
    state.selectTool(dmConstructionLine);
    type("1000,1000");
    state.trackToEnd();
    type("2000,0");
    EXPECT_EQ(state.TrackEndPoint, QPoint(3000, 1000));
    EXPECT_TRUE(host.constructionLines().isEmpty());
    state.endHere();
    ASSERT_EQ(host.constructionLines().size(), 1);
    EXPECT_EQ(host.constructionLines().first(), std::make_pair(QPoint(1000, 1000), QPoint(3000, 1000)));

    // tracked back onto the start itself
    state.trackToEnd();
    state.endHere();
    EXPECT_EQ(prompts.texts().last(),
              "The point you have tracked to is the same as the start point of the element you are adding.");
    EXPECT_EQ(state.Mode, dmNone);
}

TEST_F(TypedInput, ArrayPromptsTakeOnlyTheirCharacters)
{
    state.selectTool(dmPostArray);
    type("1000,1000");
    EXPECT_EQ(host.hint1, "Enter the number of columns for array of posts");
    for (QChar c : QStringLiteral("-3+,"))
        state.keyPress(c);
    EXPECT_EQ(host.input, "3");
    state.enterPressed();
    EXPECT_EQ(host.hint1, "Enter the number of rows for array of posts");
    type("1");
    EXPECT_EQ(host.hint1, "Enter the distance between columns");
    for (QChar c : QStringLiteral("2*300,"))
        state.keyPress(c);
    EXPECT_EQ(host.input, "2*300");
}

} // namespace
