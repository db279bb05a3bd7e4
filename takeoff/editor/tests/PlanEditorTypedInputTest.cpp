/*
 * Checks how typed text becomes points, lengths and counts. Characters go one by one through
 * keyPress into the host's input, and enterPressed reads the whole text according to what the
 * command is waiting for. The first point of a run is absolute; later texts are a length, an angle
 * with a length, or an offset from the current point. A bare length takes its direction from a
 * direction key or else from the pointer. Text that cannot be read is refused with a prompt, and
 * the command carries on.
 */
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
    // The pointer gives only an axis: at -5000,100 the X part is larger, so 3000 runs to -3000,0.
    // A direction key overrides the pointer, and PageUp is 45 degrees, so 1000 becomes 707,707
    // after rounding. With a blank the first number is the angle; with a comma the two are
    // offsets, each of which may be a sum, so -2*300 gives -600.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh host and state for each case, so that no extents, lines or direction carry over
        // from the one before.
        FakeHost h;
        TPlanEditorState s(h);
        s.selectTool(dmConstructionLine);
        for (QChar ch : QStringLiteral("0,0"))
            s.keyPress(ch);
        s.enterPressed();
        ASSERT_FALSE(s.AwaitingFirstPoint);
        // No mouse move is sent: the direction is taken from where the host says the pointer is.
        h.pointer = h.screenOf(c.pointer);
        // The key has to come before the text, since direction keys no longer count once something
        // is typed.
        if (c.key)
            s.keyDown(c.key);
        for (QChar ch : QString::fromLatin1(c.text)) {
            s.keyPress(ch);
            // A blank is followed by an Enter press, and this must not close the text: "45 " still
            // waits for its length.
            if (ch == u' ')
                s.enterPressed();
        }
        s.enterPressed();
        const auto lines = h.constructionLines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.first().first, QPoint(0, 0));
        EXPECT_EQ(lines.first().second, c.end);
        // The end of a segment is the start of the next one.
        EXPECT_EQ(s.StartPoint, c.end);
        EXPECT_TRUE(h.input.isEmpty());
        // The arrow and the angle serve one segment only; left set, they would also steer the next
        // length.
        EXPECT_TRUE(h.direction.isEmpty());
        EXPECT_FALSE(s.DirectionAngle);
    }
}

// A typed text with a character or word it cannot read is refused with a
// message naming what was being typed, and nothing is drawn: "12x,0" never
// becomes 12,0 nor "2.5" 25.
TEST_F(TypedInput, StrayCharactersAreRefusedNeverReadAsAnotherNumber)
{
    struct Case {
        bool firstPoint; // typed as the run's first point, else after 0,0
        const char* text;
        const char* message; // the start of the message
    };
    // Messages are compared by their beginning, so most rows stop once the offending part has been
    // named. The wording also depends on the state: a co-ordinate for the first point, a length or
    // co-ordinate after it.
    const Case cases[] = {
        {true, "12x,0", "The co-ordinate \"12x,0\" cannot be read: \"x\" is not part of a number. Type whole "
                        "millimetres, with a comma or a blank between X and Y and + - * / for sums."},
        {true, "12x00", "The co-ordinate \"12x00\" cannot be read: \"x\" is not part of a number."},
        {true, "500,5o0", "The co-ordinate \"500,5o0\" cannot be read: \"o\" is not part of a number."},
        {false, "2.5", "The length or co-ordinate \"2.5\" cannot be read: \".\" is not part of a number."},
        {false, "1a0", "The length or co-ordinate \"1a0\" cannot be read: \"a\""},
        {false, "3000;", "The length or co-ordinate \"3000;\" cannot be read: \";\""},
        {false, "1++2", "The length or co-ordinate \"1++2\" cannot be read: \"1++2\" is not a number or a sum"},
        {false, "1000,20-", "The length or co-ordinate \"1000,20-\" cannot be read: \"20-\" is not a number"},
        {false, "1,2,3", "The length or co-ordinate \"1,2,3\" cannot be read"},
        {false, "12 0 0", "The length or co-ordinate \"12 0 0\" cannot be read"},
        {true, "100,200,300", "The co-ordinate \"100,200,300\" cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeHost h;
        TPlanEditorState s(h);
        // Made anew for each case, so the count of one below covers this case's message alone.
        ScriptedPrompts p;
        s.selectTool(dmConstructionLine);
        if (!c.firstPoint) {
            for (QChar ch : QStringLiteral("0,0"))
                s.keyPress(ch);
            s.enterPressed();
            h.pointer = h.screenOf(QPoint(5000, 0));
        }
        for (QChar ch : QString::fromLatin1(c.text)) {
            s.keyPress(ch);
            if (ch == u' ')
                s.enterPressed(); // a blank also presses the input button
        }
        // The stray character stays visible in the input and is refused on Enter. Dropping it
        // while typing would turn "12x00" into a valid 1200.
        EXPECT_EQ(h.input, QString::fromLatin1(c.text)); // shown as typed
        s.enterPressed();
        ASSERT_EQ(p.texts().size(), 1);
        EXPECT_TRUE(p.texts().first().startsWith(QString::fromLatin1(c.message))) << p.texts().first().toStdString();
        EXPECT_TRUE(h.constructionLines().isEmpty());
        EXPECT_EQ(s.AwaitingFirstPoint, c.firstPoint); // no point taken, the command goes on
        EXPECT_EQ(s.Mode, dmConstructionLine);
        // The refused text is cleared, so the next entry starts empty.
        EXPECT_TRUE(h.input.isEmpty());
    }
}

// Sums, a comma with nothing after it and an angle with a length still read.
TEST_F(TypedInput, ReadableTextsAreNotRefused)
{
    state.selectTool(dmConstructionLine);
    type("0,0");
    host.pointer = host.screenOf(QPoint(5000, 0));
    type("1000,");
    type("0 500");
    type("2*250,-100+100");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // The three entries add 1000, then 500 at angle 0, then 2*250 = 500 in X with -100+100 = 0 in
    // Y, which makes 2000,0.
    EXPECT_EQ(state.StartPoint, QPoint(2000, 0));
}

TEST_F(TypedInput, DirectionKeysShowTheirArrow)
{
    struct Case {
        int key;
        char16_t arrow;
        int angle;
    };
    // Angles run anticlockwise from +X, and the diagonals are on PageUp, PageDown, End and Home.
    const Case cases[] = {
        {Qt::Key_PageUp, u'\u2197', 45}, {Qt::Key_PageDown, u'\u2198', 315}, {Qt::Key_End, u'\u2199', 225},
        {Qt::Key_Home, u'\u2196', 135},  {Qt::Key_Left, u'\u2190', 180},     {Qt::Key_Up, u'\u2191', 90},
        {Qt::Key_Right, u'\u2192', 0},   {Qt::Key_Down, u'\u2193', 270},
    };
    state.selectTool(dmConstructionLine);
    for (const Case& c : cases) {
        state.keyDown(c.key);
        EXPECT_EQ(host.direction, QString(QChar(c.arrow)) + " ");
        // The angle is optional; -1 stands in for an unset one and matches no row.
        EXPECT_EQ(state.DirectionAngle.value_or(-1), c.angle);
    }
    // once something is typed the keys no longer choose a direction
    state.keyPress(u'5');
    state.keyDown(Qt::Key_Up);
    // Still the 270 of the Down key, the last row of the table, since Up was ignored.
    EXPECT_EQ(state.DirectionAngle.value_or(-1), 270);
}

// A single value is a length, and a length needs a point to start from, so 700 is refused while
// the first point is awaited. The same kind of entry is accepted once 500,500 is set.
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
    // The pointer is straight above the start, so the 1000 goes into Y: 500 + 1000 = 1500.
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
    // Empties the input, so that the 0 that follows is read alone and not as 10.
    state.keyPress(QChar(0x08));
    type("0");
    // A lone 0 ends the command without drawing, whereas "0,0" above was a normal first point.
    EXPECT_EQ(state.Mode, dmNone);
    EXPECT_TRUE(host.constructionLines().isEmpty());
}

TEST_F(TypedInput, ATypedPointOutsideTheExtentsGrowsThem)
{
    state.selectTool(dmConstructionLine);
    type("9000,9000");
    type("3000,-12000");
    // The typed end is 9000 + 3000 = 12000 and 9000 - 12000 = -3000. Just the two sides it passes
    // are moved; the other two keep their values.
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
    // While tracking, each entry is an offset from the point reached so far: 2000 + 500 and 2000 +
    // 300.
    EXPECT_EQ(state.StartPoint, QPoint(2500, 2300));
    EXPECT_TRUE(host.constructionLines().isEmpty());
    // Fixes the tracked point as the start; from here on a typed length draws a segment again.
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
    // Tracking to an end moves a separate point, 1000 + 2000 = 3000 in X, and leaves the start
    // alone until endHere draws the line between the two.
    EXPECT_EQ(state.TrackEndPoint, QPoint(3000, 1000));
    EXPECT_TRUE(host.constructionLines().isEmpty());
    state.endHere();
    ASSERT_EQ(host.constructionLines().size(), 1);
    EXPECT_EQ(host.constructionLines().first(), std::make_pair(QPoint(1000, 1000), QPoint(3000, 1000)));

    // tracked back onto the start itself
    state.trackToEnd();
    // Nothing was tracked since the last segment, so the end equals the start. The zero length
    // element is refused and the command ends.
    state.endHere();
    EXPECT_EQ(prompts.texts().last(),
              "The point you have tracked to is the same as the start point of the element you are adding.");
    EXPECT_EQ(state.Mode, dmNone);
}

// The reference point comes first, then columns, rows and the distance between columns. A refused
// answer leaves its prompt in place, so every later prompt depends on a readable one before it.
TEST_F(TypedInput, ArrayPromptsTakeOnlyTheirCharacters)
{
    state.selectTool(dmPostArray);
    type("1000,1000");
    EXPECT_EQ(host.hint1, "Enter the number of columns for array of posts");
    // a character the prompt does not take is shown, and Enter refuses the
    // text rather than reading what is left of it
    for (QChar c : QStringLiteral("-3+,"))
        state.keyPress(c);
    EXPECT_EQ(host.input, "-3+,");
    state.enterPressed();
    EXPECT_EQ(host.hint1, "Enter the number of columns for array of posts");
    type("3");
    EXPECT_EQ(host.hint1, "Enter the number of rows for array of posts");
    type("1");
    EXPECT_EQ(host.hint1, "Enter the distance between columns");
    for (QChar c : QStringLiteral("2*300,"))
        state.keyPress(c);
    EXPECT_EQ(host.input, "2*300,");
    state.enterPressed();
    EXPECT_EQ(host.hint1, "Enter the distance between columns");
    // The two prompts differ in what they accept: a count takes digits only, while a distance
    // takes sums, so "2*300" passes below and gives 600. The comma is refused in both.
    EXPECT_EQ(prompts.texts(),
              QStringList({"The number of columns \"-3+,\" cannot be read: \"-\" is not part of a number. Type digits "
                           "only.",
                           "The distance between columns \"2*300,\" cannot be read: \",\" is not part of a number. "
                           "Type whole millimetres, with + - * / for sums."}));
    type("2*300");
    EXPECT_EQ(state.ColumnSpacing, 600);
}

} // namespace

// The post array's count prompts take digits only: a sign or a letter is
// refused there with the prompt's name, and the prompt stays.
TEST_F(TypedInput, PostArrayCountsRefuseAnythingButDigits)
{
    state.selectTool(dmPostArray);
    type("1000,1000");
    // The count prompts start only after the reference point, so this must hold before the
    // refusals below mean anything.
    ASSERT_EQ(state.ArrayPrompt, TArrayPrompt::Columns);
    type("-2");
    type("3.");
    EXPECT_EQ(prompts.texts(),
              QStringList({"The number of columns \"-2\" cannot be read: \"-\" is not part of a number. Type digits only.",
                           "The number of columns \"3.\" cannot be read: \".\" is not part of a number. Type digits "
                           "only."}));
    EXPECT_EQ(state.ArrayPrompt, TArrayPrompt::Columns);
    type("3");
    // The refused texts left nothing in the input, so "3" is read alone and moves on to the rows.
    EXPECT_EQ(state.ArrayPrompt, TArrayPrompt::Rows);
}
