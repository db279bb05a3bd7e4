/*
 * Feeds keys to the move rules one at a time and checks the offset or message that accept returns.
 * Text with a comma is an X and Y pair, two words are an angle and a distance, and one word is a
 * distance along the arrow's direction. Angles run anticlockwise from the right, with Y pointing
 * up.
 */
#include "takeoff/dialogs/MoveLineRules.h"

#include <gtest/gtest.h>

namespace {

// The arrow goes in before the text, because it is refused once a comma or two words have been
// typed. An arrowBefore of 0 means no arrow.
MoveLineRules typed(const QString& keys, int arrowBefore = 0)
{
    MoveLineRules r;
    if (arrowBefore) {
        EXPECT_TRUE(r.arrowKey(arrowBefore));
    }
    for (QChar c : keys) {
        if (c == u' ')
            r.typeBlank();
        else
            r.typeChar(c);
    }
    return r;
}

} // namespace

TEST(MoveLineRules, OffsetsFromTypedText)
{
    struct Case { const char* keys; int arrow; QPoint offset; const char* message; };
    // For Page Down, 500 cos 315 is 353.55 and 500 sin 315 is -353.55, which round to 354 and
    // -354.
    const Case cases[] = {
        {"900,-150", 0, {900, -150}, ""},
        {"1200,-300", 0, {1200, -300}, ""},
        {"90 250", 0, {0, 250}, ""},
        {"45 1000", 0, {707, 707}, ""},           // 1000 cos 45 = 707.1
        {"180 400", 0, {-400, 0}, ""},            // exact at multiples of 90
        {"300", Qt::Key_Up, {0, 300}, ""},
        {"600", Qt::Key_Up, {0, 600}, ""},
        {"500", Qt::Key_PageDown, {354, -354}, ""}, // 315 degrees
        {"250", Qt::Key_Left, {-250, 0}, ""},
        {"0", Qt::Key_Up, {}, "An invalid distance was entered. Line not moved"},
        {"0,0", 0, {}, "The X and Y distance was determined to be 0. Line not moved."},
        {"", 0, {}, "Unable to determine the move distance. Line not moved."},
        {"1 2 3", 0, {}, "Unable to determine the move distance. Line not moved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const MoveLineRules::Result r = typed(QString::fromLatin1(c.keys), c.arrow).accept();
        // An empty message in the table marks a move that succeeds, since its first character is
        // then the terminating 0.
        EXPECT_EQ(r.error, *c.message != 0);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
        if (!r.error) {
            EXPECT_EQ(r.offset, c.offset);
        }
    }
    // "90 0" moves nothing, which the dialog's routine takes as no move
    EXPECT_EQ(typed(QStringLiteral("90 0")).accept().offset, QPoint());
}

TEST(MoveLineRules, TypingAndArrows)
{
    MoveLineRules r;
    for (QChar c : QStringLiteral("12.5a,x"))
        r.typeChar(c);
    EXPECT_EQ(r.typed, QStringLiteral("125,")) << "no decimal point, letters dropped";
    // Removing the comma is what lets the arrow key below be accepted.
    r.typeChar(u'\b');
    EXPECT_EQ(r.typed, QStringLiteral("125"));
    EXPECT_TRUE(r.arrowKey(Qt::Key_Down));
    EXPECT_EQ(r.direction, QStringLiteral("\u2193 "));
    EXPECT_EQ(r.angle, 270);
    r.typeChar(u',');
    EXPECT_EQ(r.typed, QStringLiteral("125")) << "no comma once a direction is set";
    EXPECT_FALSE(r.arrowKey(Qt::Key_A));

    MoveLineRules two = typed(QStringLiteral("90 250"));
    EXPECT_FALSE(two.arrowKey(Qt::Key_Up)) << "refused after two words";
    MoveLineRules comma = typed(QStringLiteral("10,"));
    EXPECT_FALSE(comma.arrowKey(Qt::Key_Up)) << "refused after a comma";
    EXPECT_TRUE(comma.direction.isEmpty());
}
