/*
 * Exercises the store of text leaders, each a line with a text, a font and two show flags, from
 * adding and copying through picking to the file forms. The store numbers leaders from its own
 * counter, LastLeader, not from one handed in by the caller. Adding or copying a leader makes it
 * the current one, and the getters and setters without a mark act on that current leader, so the
 * order of calls matters throughout.
 */
#include "model/takeoff/TTakeOffTextData.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// TColor keeps blue in the highest of its three bytes and red in the lowest.
constexpr TColor clBlue = 0xFF0000;

KXFont blueFont()
{
    KXFont f;
    f.name = QStringLiteral("Courier New");
    f.color = clBlue;
    f.setSize(14);
    f.setStyle(fsItalic, true);
    return f;
}

} // namespace

TEST(TTakeOffTextData, MoveByStartOrMiddle)
{
    struct Case {
        bool middle;
        QPoint s, e, to, rs, re;
    };
    // In the first case the middle is (0 + 101) / 2 = 50 in whole numbers, so the line moves by
    // 950 and its end lands on 1051. In the last case the shift is 1; rounding the middle down to
    // -2 would have made it 2.
    const Case cases[] = {
        {true, {0, 0}, {101, 0}, {1000, 1000}, {950, 1000}, {1051, 1000}},
        {false, {0, 0}, {101, 0}, {1000, 1000}, {1000, 1000}, {1101, 1000}},
        {true, {-3, 0}, {0, 0}, {0, 0}, {-2, 0}, {1, 0}},   // (-3 + 0) / 2 goes toward zero: -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        TTakeOffTextData t;
        t.SetArraySizes(0, 1);
        t.AddNewLeader(c.s, c.e, 1, KXFont());
        t.PutLeaderStartScreenPoint(c.s);
        t.PutLeaderEndScreenPoint(c.e);
        // The screen points were set equal to the actual ones and their target lies 5 further each
        // way, so after the move they must differ from the actual points by exactly (5, 5).
        t.MoveLeader(1, c.to, c.to + QPoint(5, 5), c.middle);
        EXPECT_EQ(t.GetLeaderStartPoint(), c.rs);
        EXPECT_EQ(t.GetLeaderEndPoint(), c.re);
        EXPECT_EQ(t.GetLeaderStartScreenPoint(), c.rs + QPoint(5, 5));
    }
}

TEST(TTakeOffTextData, OwnCounterAndColourRulesOfCopies)
{
    TTakeOffTextData t;
    t.SetArraySizes(0, 2);
    const int a = t.AddNewLeader({0, 0}, {10, 10}, 1, blueFont());
    EXPECT_EQ(a, 1);
    KXFont f;
    t.GetFont(f);
    EXPECT_EQ(f.color, clBlack);              // a new leader is black
    EXPECT_EQ(f.name, QStringLiteral("Courier New"));
    EXPECT_TRUE(t.GetShowLeader());
    EXPECT_TRUE(t.GetLeaderShowOnJoistPlan());
    // Adding replaced the blue by black, so the colour has to be set again before a copy can show
    // that it keeps it.
    t.PutFont(blueFont());
    t.PutLeaderText(QStringLiteral("Hot water"));
    int copied = 0;
    // The copy becomes the current leader, so the font and text read next are the copy's.
    ASSERT_TRUE(t.CopyLeader(1, a, copied));
    EXPECT_EQ(copied, 2);
    t.GetFont(f);
    EXPECT_EQ(f.color, clBlue);               // a copy keeps the colour
    EXPECT_EQ(t.GetLeaderText_(), QStringLiteral("Hot water"));
    EXPECT_FALSE(t.CopyLeader(1, 99, copied));
    // The target floor comes first. The two leaders of floor 1 arrive on floor 2 with fresh marks
    // from the same counter, the first being 3.
    t.CopyLeaderData(2, 1);
    ASSERT_TRUE(t.SetLeaderToStart(2));
    EXPECT_EQ(t.GetLeaderSearchMark(), 3);
    t.GetFont(f);
    EXPECT_EQ(f.color, clBlue);
    ASSERT_TRUE(t.SetNextLeader());
    EXPECT_FALSE(t.SetNextLeader());
    EXPECT_EQ(t.GetLeaderPtr(), nullptr);     // the cursor empties at the end
    EXPECT_FALSE(t.SetNextLeader());
    t.DeleteLeader(3, 2);
    EXPECT_EQ(t.leaderCount(2), 1);
    // A mark that is not on the floor is ignored.
    t.DeleteLeader(77, 2);
    EXPECT_EQ(t.leaderCount(2), 1);
}

TEST(TTakeOffTextData, PickByRectangleThenLastLine)
{
    TTakeOffTextData t;
    t.SetArraySizes(0, 1);
    // Three level lines at y = 100, 101 and 102, close enough together that a pick at y = 104
    // reaches them all.
    for (int i = 0; i < 3; ++i) {
        t.AddNewLeader({}, {}, 1, KXFont());
        t.PutLeaderStartScreenPoint({0, 100 + i});
        t.PutLeaderEndScreenPoint({200, 100 + i});
    }
    int mark = 0;
    EXPECT_TRUE(t.SearchForPointInLeader(50, 104, 1, mark));
    EXPECT_EQ(mark, 3);                      // every line is near: the last wins
    t.SetLeader(2, 1);
    t.PutLeaderTextBoundingScreenRect(TRect{40, 90, 60, 110});
    // The point is inside leader 2's rectangle, so leader 2 is returned although leader 3 comes
    // later and its line is near too.
    EXPECT_TRUE(t.SearchForPointInLeader(50, 104, 1, mark));
    EXPECT_EQ(mark, 2);                      // a rectangle ends the search
    EXPECT_TRUE(t.SearchForPointInLeader(60, 104, 1, mark));
    EXPECT_EQ(mark, 3);                      // Right is outside the rectangle
    mark = -5;
    // A miss leaves the caller's mark untouched.
    EXPECT_FALSE(t.SearchForPointInLeader(50, 300, 1, mark));
    EXPECT_EQ(mark, -5);
    t.CalculateLeaderScreenPoints(0, 0, 1, nullptr);
    EXPECT_EQ(t.GetLeaderTextBoundingScreenRect(), TRect());
}

TEST(TTakeOffTextData, FileFormsOfBothJobFiles)
{
    QTemporaryDir dir;
    TTakeOffTextData t;
    t.SetArraySizes(0, 2);
    t.AddNewLeader({1, 2}, {3, -4}, 1, KXFont());
    t.PutLeaderText(QStringLiteral("Two  blanks kept"));
    t.PutShowLeader(false);
    t.AddNewLeader({5, 6}, {7, 8}, 1, KXFont());
    t.PutFont(blueFont());
    QByteArray bytes;
    {
        TKXIniFile ini(dir.filePath("job.TOF"));
        ini.beginFreshUpdate();
        // Floor 2 has no leaders, so this entry can only disappear if saving an empty floor clears
        // its old section.
        ini.WriteString(QStringLiteral("Leader2"), QStringLiteral("1"), QStringLiteral("stale"));
        TKXWriter w(&bytes);
        t.Save(ini, w, 1);
        t.Save(ini, w, 2);
        ASSERT_TRUE(ini.endUpdate());
    }
    QByteArray font1;
    {
        // The font bytes are taken from the writer itself, so the expected stream below does not
        // depend on how a font is laid out.
        TKXWriter w(&font1);
        w.WriteTFont(KXFont());
    }
    const QByteArray first = "1 0 1 1 2 3 -4 Two  blanks kept";
    // The stream opens with byte 2 and the leader count 2, then the first leader's text with its
    // length in one byte, followed directly by its font.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x02\x02\x06", 3) + char(first.size()) + first + font1));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x02\x00", 2)));
    QFile f(dir.filePath("job.TOF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    EXPECT_TRUE(ini.contains("1=1 1 2 3 -4 Two  blanks kept"));
    EXPECT_TRUE(ini.contains("1ShowLeader=0"));
    EXPECT_TRUE(ini.contains("2Font=Courier New,14,"));
    EXPECT_FALSE(ini.contains("stale"));

    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        TTakeOffTextData back;
        back.SetArraySizes(0, 2);
        TKXIniFile in(dir.filePath("job.TOF"));
        TKXReader r(bytes);
        back.Load(in, stream ? &r : nullptr, 1, nullptr);
        back.Load(in, stream ? &r : nullptr, 2, nullptr);
        ASSERT_EQ(back.leaderCount(1), 2);
        EXPECT_EQ(back.leaderCount(2), 0);
        // Loading raises the counter to the highest stored mark, so a leader added later cannot
        // repeat one.
        EXPECT_EQ(back.LastLeader, 2);
        ASSERT_TRUE(back.SetLeader(1, 1));
        EXPECT_EQ(back.GetLeaderText_(), QStringLiteral("Two  blanks kept"));
        EXPECT_FALSE(back.GetShowLeader());
        EXPECT_EQ(back.GetLeaderEndPoint(), QPoint(3, -4));
        ASSERT_TRUE(back.SetLeader(2, 1));
        EXPECT_EQ(back.GetLeaderPtr()->Font.name, QStringLiteral("Courier New"));
        EXPECT_EQ(back.GetLeaderPtr()->Font.color, clBlue);
        EXPECT_EQ(back.GetLeaderPtr()->Font.size(), 14);
    }

    // A stored mark of 0 draws a new one from the leader counter.
    QFile old(dir.filePath("old.TOF"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The value starts with the mark, whatever the key: key 1 holds mark 0 and key 2 holds mark 5.
    // There are no font or show entries, so the defaults apply.
    old.write("[Leader1]\n1=0 1 1 2 2  spaced   text \n2=5 0 0 0 0 x\n");
    old.close();
    TTakeOffTextData back;
    back.SetArraySizes(0, 1);
    TKXIniFile in(dir.filePath("old.TOF"));
    back.Load(in, nullptr, 1, nullptr);
    ASSERT_TRUE(back.SetLeaderToStart(1));
    EXPECT_EQ(back.GetLeaderSearchMark(), 1);
    // Blanks around the text are dropped, those between the words are kept.
    EXPECT_EQ(back.GetLeaderText_(), QStringLiteral("spaced   text"));
    EXPECT_TRUE(back.GetShowLeader());
    // The first leader drew mark 1; reading the stored 5 then lifted the counter.
    EXPECT_EQ(back.LastLeader, 5);
}

TEST(TTakeOffTextData, MirrorAndRotate)
{
    TTakeOffTextData t;
    t.SetArraySizes(0, 1);
    t.AddNewLeader({10, 0}, {10, 100}, 1, KXFont());
    t.MirrorImage(1, 0, false);
    EXPECT_EQ(t.GetLeaderStartPoint(), QPoint(-10, 0));
    t.MirrorImage(1, 50, true);
    // With true the mirror acts on y: the end at y = 100 goes to 2 * 50 - 100 = 0, and the start
    // at y = 0 goes to 100.
    EXPECT_EQ(t.GetLeaderEndPoint(), QPoint(-10, 0));
    // A quarter turn takes (x, y) to (y, -x), so the start at (-10, 100) lands on (100, 10).
    t.RotateImage(1, 90, {0, 0});
    t.SetLeaderToStart(1);
    EXPECT_EQ(t.GetLeaderStartPoint(), QPoint(100, 10));
}
