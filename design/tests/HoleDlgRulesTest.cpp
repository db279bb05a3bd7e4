/*
 * Tests the rules behind the window for round holes and rectangles by calling its handlers
 * directly. A Mark supplies the stored texts and the timber, and FormShow reads those texts into
 * the two grids. Cell edits, selections and button clicks then work on the grids, while
 * ScriptedPrompts hands out the prepared answers and records the messages in the order they were
 * asked. An accepted OKBtnClick writes the grids back to the mark as text, so the tests read the
 * mark's data afterwards to tell an accepted window from a refused one.
 */
#include "design/dialogs/HoleDlgRules.h"

#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

TTimberProp joist()
{
    TTimberProp prop;
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so does not
    // compile in a function that returns a TTimberProp. If the load fails, the test is marked as
    // failed but carries on with whatever prop holds.
    EXPECT_TRUE(prop.Load(mct_Australia, QStringLiteral(LUMORA_SOURCE_DIR "/data/"), QStringLiteral("I-Joist"),
                          QStringLiteral("240x45"), 240, 45, 1, true));
    return prop;
}

// Owns the data and timber that the rules are built on. It has to outlive the HoleDlgRules made
// from it, since the tests read the outcome of OK back through data.
struct Mark {
    TDesignData data;
    TTimberProp prop = joist();
    Mark(const QString& round, const QString& square)
    {
        data.PutRoundHole(round);
        data.PutSquareHole(square);
        data.PutSpanString(QStringLiteral("4000"));
        // Cleared last, after the texts are in, so that a flag found set later comes from the OK
        // click and not from this set-up.
        data.PutDataChanged(false);
    }
};

// Builds a round hole text of n holes, all of diameter 50 and 200 apart: holes(2, 200) gives
// "50,200,50,400,". With n = 0 the text is empty, which compares equal to a mark without holes.
QString holes(int n, int start)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("50,%1,").arg(start + i * 200);
    return t;
}

} // namespace

TEST(HoleDlgRules, TextsAreReadIntoColumnsAndRebuiltAsTheyWere)
{
    // The number of cells in a column is per: two for a hole (diameter, position) and three for a
    // rectangle (depth, width, position).
    struct Case { QString text; int per; QList<QStringList> columns; QString rebuilt; };
    const Case cases[] = {
        {QStringLiteral("100,1000,80,2500,"), 2, {{"100", "1000"}, {"80", "2500"}}, QStringLiteral("100,1000,80,2500,")},
        {QStringLiteral("80,150,2000,"), 3, {{"80", "150", "2000"}}, QStringLiteral("80,150,2000,")},
        // blanks only: one empty column, rebuilt as nothing
        {QStringLiteral("   "), 2, {{"", ""}}, QString()},
        // a field cut short: the column is completed with empty cells
        {QStringLiteral("100,1000,80"), 2, {{"100", "1000"}, {"80", ""}}, QStringLiteral("100,1000,80,,")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const HoleDlgRules::Grid g = HoleDlgRules::ParseText(c.text, c.per);
        EXPECT_EQ(g.Columns, c.columns);
        // The round trip is exact for complete columns only. With "100,1000,80" the missing
        // position becomes an empty cell that still gets its comma, hence the ",," at the end.
        EXPECT_EQ(HoleDlgRules::BuildText(g), c.rebuilt);
    }
}

TEST(HoleDlgRules, GridSizesFollowTheColumnCount)
{
    struct Case { int columns; bool holes; int width; int height; };
    // Up to five columns the width grows by 31 a column, one more than the 30 passed in, until a
    // cap holds it. Five hole columns would need 4 * 31 + 94 = 218 and get 215; five rectangle
    // columns would need 198 and get 196. At six columns the height also steps up, from 37 to 52
    // and from 54 to 71.
    const Case cases[] = {
        {2, true, 1 * 31 + 94, 37}, {5, true, std::min(215, 4 * 31 + 94), 37}, {6, true, 216, 52},
        {2, false, 1 * 31 + 74, 54}, {5, false, std::min(196, 4 * 31 + 74), 54}, {6, false, 196, 71},
    };
    for (const Case& c : cases) {
        const HoleDlgRules::GridSize s = c.holes ? HoleDlgRules::HoleGridSize(c.columns, 30)
                                                 : HoleDlgRules::RectGridSize(c.columns, 30);
        EXPECT_EQ(s.Width, c.width) << c.columns << c.holes;
        EXPECT_EQ(s.Height, c.height) << c.columns << c.holes;
    }
}

TEST(HoleDlgRules, TwentyOpeningsAreTheMostAndAnUnfinishedColumnBlocksAdding)
{
    QString rects;
    for (int i = 0; i < 8; ++i)
        rects += QStringLiteral("60,100,%1,").arg(300 + i * 400);
    // The limit counts both kinds together: 12 holes and 8 rectangles make 20, so neither button
    // may add a column although neither grid holds 20 by itself.
    Mark m(holes(12, 200), rects);
    HoleDlgRules r(m.data, m.prop, true);
    r.FormShow();
    EXPECT_EQ(r.Openings, 20);
    EXPECT_EQ(r.HoleGrid.Columns.size(), 12);
    EXPECT_EQ(r.RectGrid.Columns.size(), 8);
    ScriptedPrompts prompts;
    r.AddHoleBtnClick();
    r.AddRectBtnClick();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Only 20 openings can be defined"),
                                            QStringLiteral("Only 20 openings can be defined")}));
    EXPECT_EQ(r.HoleGrid.Columns.size(), 12);
    EXPECT_EQ(r.RectGrid.Columns.size(), 8);

    // Braces are needed here. With parentheses, two QString() arguments would be read as the
    // declaration of a function and not as an object.
    Mark empty{QString(), QString()};
    HoleDlgRules e(empty.data, empty.prop, true);
    e.FormShow();
    // The earlier prompts object is still alive in this scope; the messages from here on are
    // expected in the newer one.
    ScriptedPrompts more;
    e.AddHoleBtnClick();
    // Column 1 is the first opening, because index 0 is the caption column; the row counts from 0.
    // A diameter without a position leaves the column unfinished.
    e.SetCell(e.HoleGrid, 1, 0, QStringLiteral("50"));
    e.AddRectBtnClick();
    e.SetCell(e.HoleGrid, 1, 1, QStringLiteral("900"));
    // The hole now has both its cells, so this click adds a second column without a message. That
    // column is still empty, and Openings stands at 1 although the grid has two columns.
    e.AddHoleBtnClick();
    EXPECT_EQ(more.texts(), QStringList({QStringLiteral("Define the hole in col 2 before proceeding"),
                                         QStringLiteral("Define the rectangle in col 2 before proceeding")}));
    EXPECT_EQ(e.HoleGrid.Columns.size(), 2);
    EXPECT_EQ(e.Openings, 1);
}

// The window's columns are the caption column and one per opening: the
// messages count them so. Each mark is opened, given an empty column for a
// further opening and then asked for one more and for OK.
TEST(HoleDlgRules, MessagesNameTheColumnByTheWindowsColumnCount)
{
    struct Case { int openings; int column; };
    // The message column is the number of openings plus two. With 5 openings the captions take
    // column 1, the openings columns 2 to 6, and the new one is column 7.
    const Case cases[] = {{0, 2}, {1, 3}, {2, 4}, {5, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openings);
        QString rects;
        for (int i = 0; i < c.openings; ++i)
            rects += QStringLiteral("60,100,%1,").arg(300 + i * 400);
        Mark m(holes(c.openings, 200), rects);
        HoleDlgRules r(m.data, m.prop, true);
        r.FormShow();
        // The answers are used up in the order of the questions: mrOk for each of the two "Define"
        // messages, mrNo for the hole at the first OK, then mrYes for the hole and mrNo for the
        // rectangle at the second OK. One extra or missing message would shift all later answers.
        ScriptedPrompts prompts({mrOk, mrOk, mrNo, mrYes, mrNo});
        // Without openings FormShow already leaves one empty column in each grid. Adding here
        // would be refused with a message and would use up answers meant for later.
        if (c.openings > 0) {
            r.AddHoleBtnClick();
            r.AddRectBtnClick();
        }
        EXPECT_EQ(r.HoleGrid.Columns.size(), c.openings + 1);
        EXPECT_EQ(HoleDlgRules::ColumnCount(r.HoleGrid), c.openings + 2);
        // the new column holds only a diameter, a depth and a width
        r.SetCell(r.HoleGrid, c.openings + 1, 0, QStringLiteral("50"));
        // SetCell counts from 0 with the captions as column 0, so its index is one less than the
        // column number in the messages: index 6 is reported as col 7.
        r.SetCell(r.RectGrid, c.openings + 1, 0, QStringLiteral("60"));
        r.SetCell(r.RectGrid, c.openings + 1, 1, QStringLiteral("100"));
        r.AddHoleBtnClick();
        r.AddRectBtnClick();
        // The hole is asked about before the rectangle, and No ends the check there, so the
        // rectangle question comes up only at the second click.
        EXPECT_FALSE(r.OKBtnClick());   // No: the window stays open
        EXPECT_FALSE(r.OKBtnClick());   // Yes drops the hole, No keeps the rectangle
        const QString col = QString::number(c.column);
        const QString hole = QStringLiteral("The hole in col ") + col
                           + QStringLiteral(" has not been defined\nDo you wish to remove this hole");
        EXPECT_EQ(prompts.texts(),
                  QStringList({QStringLiteral("Define the hole in col ") + col + QStringLiteral(" before proceeding"),
                               QStringLiteral("Define the rectangle in col ") + col
                                   + QStringLiteral(" before proceeding"),
                               hole, hole,
                               QStringLiteral("The rectangle in col ") + col
                                   + QStringLiteral(" has not been defined\nDo you wish to remove this rectangle")}));
        // Yes took the hole column out of the grid, but the OK as a whole was refused, so the mark
        // still holds its opening text.
        EXPECT_EQ(m.data.GetRoundHole(), holes(c.openings, 200));
    }
}

TEST(HoleDlgRules, RemovingAColumnAsksAndTakesTheAnswer)
{
    Mark m(QStringLiteral("100,1000,80,2500,"), QStringLiteral("60,150,3000,"));
    HoleDlgRules r(m.data, m.prop, true);
    r.FormShow();
    {
        ScriptedPrompts prompts;
        r.DeleteHoleBtnClick();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Select a column to remove first")});
    }
    // Selects the first opening, 100 at 1000. The selection outlasts the No below, so the second
    // click asks about the same hole without selecting it again.
    r.SelectCell(r.HoleGrid, 1);
    {
        ScriptedPrompts prompts({mrNo});
        r.DeleteHoleBtnClick();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to remove the Hole 100 at position 1000")});
        EXPECT_EQ(r.HoleGrid.Columns.size(), 2);
        EXPECT_EQ(r.Openings, 3);
    }
    {
        ScriptedPrompts prompts({mrYes});
        r.DeleteHoleBtnClick();
        EXPECT_EQ(r.HoleGrid.Columns, QList<QStringList>({{"80", "2500"}}));
        EXPECT_EQ(r.Openings, 2);
    }
    r.SelectCell(r.RectGrid, 1);
    {
        ScriptedPrompts prompts({mrYes});
        r.DeleteRectBtnClick();
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("Do you wish to remove the Rectangle 60x150 at position 3000")});
        // the only column is emptied, not dropped
        EXPECT_EQ(r.RectGrid.Columns, QList<QStringList>({{"", "", ""}}));
    }
    // No answers are prepared because none should be needed: the emptied rectangle column counts
    // as no rectangle and not as an unfinished one, so OK does not ask about it.
    ScriptedPrompts none;
    ASSERT_TRUE(r.OKBtnClick());
    EXPECT_EQ(m.data.GetRoundHole(), QStringLiteral("80,2500,"));
    EXPECT_EQ(m.data.GetSquareHole(), QString());
    EXPECT_TRUE(m.data.GetDataChanged());
}

TEST(HoleDlgRules, AnEmptyMarkStoresTwoEmptyTextsUnchanged)
{
    Mark m{QString(), QString()};
    HoleDlgRules r(m.data, m.prop, true);
    r.FormShow();
    EXPECT_EQ(r.HoleGrid.Columns, QList<QStringList>({{"", ""}}));
    EXPECT_EQ(r.RectGrid.Columns, QList<QStringList>({{"", "", ""}}));
    // Shows whether OK gets as far as the placement check. With no openings there is nothing to
    // place, so the callback must not run.
    bool placed = false;
    r.setPlacement([&](bool, const TTimberProp&, const QString&, const QString&, const QString&) {
        placed = true;
        return false;
    });
    ScriptedPrompts prompts;
    EXPECT_TRUE(r.OKBtnClick());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_FALSE(placed);
    EXPECT_EQ(m.data.GetRoundHole(), QString());
    EXPECT_EQ(m.data.GetSquareHole(), QString());
    // Storing texts equal to the old ones does not count as a change, so closing an untouched
    // window leaves the mark unmodified.
    EXPECT_FALSE(m.data.GetDataChanged());
}

TEST(HoleDlgRules, OkChecksInOrder)
{
    struct Case {
        const char* name;
        QString round, square;
        QList<TModalResult> answers;
        bool accepted;
        QStringList texts;
        QString storedRound, storedSquare;
    };
    const QString notDefined = QStringLiteral("The hole in col 3 has not been defined\nDo you wish to remove this hole");
    // The size limit looks at the width. A rectangle 500 deep and 300 wide passes, while one 100
    // deep and 460 wide is refused; a hole is judged by its diameter. A width of 0 counts as not
    // defined, just like an empty cell, so "60,0,2000," leads to the question about removal.
    const Case cases[] = {
        {"hole 460 wide", QStringLiteral("460,2000,"), QString(), {}, false, {HoleDlgRules::PenetrationTooWide()},
         QString(), QString()},
        {"rectangle 500 deep, 300 wide", QString(), QStringLiteral("500,300,2000,"), {}, true, {}, QString(),
         QStringLiteral("500,300,2000,")},
        {"rectangle 460 wide", QString(), QStringLiteral("100,460,2000,"), {}, false,
         {HoleDlgRules::PenetrationTooWide()}, QString(), QString()},
        {"unfinished hole kept", QStringLiteral("100,1000,80,"), QString(), {mrNo}, false, {notDefined}, QString(),
         QString()},
        {"unfinished hole dropped", QStringLiteral("100,1000,80,"), QString(), {mrYes}, true, {notDefined},
         QStringLiteral("100,1000,"), QString()},
        {"unfinished rectangle kept", QString(), QStringLiteral("60,0,2000,"), {mrNo}, false,
         {QStringLiteral("The rectangle in col 2 has not been defined\nDo you wish to remove this rectangle")},
         QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark m(c.round, c.square);
        HoleDlgRules r(m.data, m.prop, true);
        r.FormShow();
        // A copy taken after FormShow, since the check further down compares the grid with what it
        // was before OK.
        const auto before = r.HoleGrid.Columns;
        // The placement check is replaced by one that agrees to everything, so that acceptance
        // depends on the window's own checks alone.
        r.setPlacement([](bool, const TTimberProp&, const QString&, const QString&, const QString&) { return true; });
        ScriptedPrompts prompts(c.answers);
        EXPECT_EQ(r.OKBtnClick(), c.accepted);
        EXPECT_EQ(prompts.texts(), c.texts);
        if (!c.accepted) {
            // the window stays open with the mark as it was
            EXPECT_EQ(m.data.GetRoundHole(), c.round);
            EXPECT_EQ(m.data.GetSquareHole(), c.square);
            EXPECT_FALSE(m.data.GetDataChanged());
            if (c.answers == QList<TModalResult>{mrNo}) {
                EXPECT_EQ(r.HoleGrid.Columns, before);
            }
        } else {
            EXPECT_EQ(m.data.GetRoundHole(), c.storedRound);
            EXPECT_EQ(m.data.GetSquareHole(), c.storedSquare);
            // The flag follows the texts and not the click. The 500 by 300 rectangle is stored as
            // it was and leaves the flag clear; dropping the unfinished hole turns "100,1000,80,"
            // into "100,1000," and sets it.
            EXPECT_EQ(m.data.GetDataChanged(), c.storedRound != c.round || c.storedSquare != c.square);
        }
    }
}

TEST(HoleDlgRules, TheEnginesRefusalKeepsTheWindowOpenAndTheMarkUnchanged)
{
    // two holes 150 mm apart edge to edge: the engine wants 200
    Mark m{QString(), QString()};
    // No setPlacement call here, so the real placement check runs. The holes reach from 950 to
    // 1050 and from 1200 to 1300, which leaves 150 between them.
    HoleDlgRules r(m.data, m.prop, true);
    r.FormShow();
    r.SetCell(r.HoleGrid, 1, 0, QStringLiteral("100"));
    r.SetCell(r.HoleGrid, 1, 1, QStringLiteral("1000"));
    r.AddHoleBtnClick();
    r.SetCell(r.HoleGrid, 2, 0, QStringLiteral("100"));
    r.SetCell(r.HoleGrid, 2, 1, QStringLiteral("1250"));
    {
        ScriptedPrompts prompts;
        EXPECT_FALSE(r.OKBtnClick());
        // ASSERT, because first() on the next line needs a list that is not empty.
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("must be located at least 200 mm apart")));
    }
    EXPECT_EQ(m.data.GetRoundHole(), QString());
    EXPECT_FALSE(m.data.GetDataChanged());
    // with the check switched off the same holes are taken
    HoleDlgRules off(m.data, m.prop, false);
    // Takes over the grid of the refused window, which still holds both holes: a refusal keeps
    // what was typed. FormShow is not called on this second object, as it would read the mark's
    // empty texts instead.
    off.HoleGrid = r.HoleGrid;
    ScriptedPrompts prompts;
    EXPECT_TRUE(off.OKBtnClick());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(m.data.GetRoundHole(), QStringLiteral("100,1000,100,1250,"));
    EXPECT_TRUE(m.data.GetDataChanged());
}
