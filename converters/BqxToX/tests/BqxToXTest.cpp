#include "converters/BqxToX/BqxConversion.h"
#include "converters/BqxToX/BqxToX.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

class BqxFixtures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral(BQX_FIXTURE_SCRIPT), dir.path()});
        ASSERT_TRUE(python.waitForFinished(30000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int import(const QString& name) const { return IMPORTBQXFILE(QFile::encodeName(path(name)).constData()); }

    QTemporaryDir dir;
};

QByteArray lines(std::initializer_list<const char*> list)
{
    QByteArray out;
    for (const char* l : list)
        out += QByteArray(l) + "\r\n";
    return out;
}

// The house: four external walls round 4000 x 3000 joined square, each
// running from its own start corner to the inner face of the next (90 thick,
// the external default); two internal walls in line (70, the internal
// default) meeting at x = 2000; a post at (1000, 1500) never rebuilt, so its
// thickness stays 0 and its sides stay as read; a construction line. The
// construction line's join names the post first, so the post is number 2.
TEST_F(BqxFixtures, TheHouseGivesItsWholeJobText)
{
    ASSERT_EQ(import(QStringLiteral("house.bqx")), 0);
    const QByteArray expected = lines({
        ";---[   house ]---", ";", "; created by: BqxToX.dll", "",
        "[FILE VERSION]", "\tVERSION=6", "",
        "[JOB INFO]", "\tJOBREF=", "\tPLANS=1", "",
        "[PLAN START]", "\tNAME=house", "\tDESCRIPTION=", "",
        "[OBJECTS START]", "\tWALLS-EXT=4", "\tWALLS-INT=2", "\tBEAMS=0", "\tPOSTS=1", "\tCONST-LINES=1",
        "\tEXT-BEAMS=0", "\tOPENINGS=0", "[OBJECTS END]", "",
        "[EXTERNAL WALLS START]",
        "     3     -3   4 0",
        "  3      0      0   2400   4000      0   2400  0.00  90 1   2400  -1",
        "  4   4000      0   2400   4000   3000   2400  0.00  90 1   2400  -1",
        "  5   4000   3000   2400      0   3000   2400  0.00  90 1   2400  -1",
        "  6      0   3000   2400      0      0   2400  0.00  90 1   2400  -1",
        "[EXTERNAL WALLS END]", "",
        "[INTERNAL WALLS START]",
        "  7      0   1535   2400   2000   1535   2400  0.00  70 0   2400  2",
        "  8   2000   1535   2400   3910   1535   2400  0.00  70 0   2400  2",
        "[INTERNAL WALLS END]", "",
        "[BEAMS START]", "[BEAMS END]", "",
        "[POSTS START]",
        "  2   1000   1500   2700   1000   1500   2700  0.00   0 0   2700  2",
        "[POSTS END]", "",
        "[CONSTRUCTION LINES START]",
        "  1      0  -1000      0   4000  -1000      0 ",
        "[CONSTRUCTION LINES END]", "",
        "[EXTERNAL BEAMS START]", "[EXTERNAL BEAMS END]", "",
        "[WALL SIDES START]",
        "  2 0    950   1450   1050   1450",
        "  2 2   1050   1550    950   1550",
        "  3 0      0      0   3910      0",
        "  3 2   3910     90      0     90",
        "  4 0   4000      0   4000   2910",
        "  4 2   3910   2910   3910      0",
        "  5 0   4000   3000     90   3000",
        "  5 2     90   2910   4000   2910",
        "  6 0      0   3000      0     90",
        "  6 2     90     90     90   3000",
        "  7 0      0   1500   2000   1500",
        "  7 2   2000   1570      0   1570",
        "  8 0   2000   1500   3910   1500",
        "  8 2   3910   1570   2000   1570",
        "[WALL SIDES END]", "",
        "[OPENINGS START]", "[OPENINGS END]", "",
        "[OPENING SIDES START]", "[OPENING SIDES END]", "",
        "[PLAN END]", "",
    });
    EXPECT_EQ(bytes(QStringLiteral("house.job")).toStdString(), expected.toStdString());
    // the input is left as it was, and a second call gives the same text
    const QByteArray input = bytes(QStringLiteral("house.bqx"));
    ASSERT_EQ(import(QStringLiteral("house.bqx")), 0);
    EXPECT_EQ(bytes(QStringLiteral("house.job")), expected);
    EXPECT_EQ(bytes(QStringLiteral("house.bqx")), input);
}

// No grids and no objects; the halves round away from zero, the long name
// is cut to 7 in the heading only.
TEST_F(BqxFixtures, AnEmptyLayoutGivesZeroCountsAndEmptySections)
{
    ASSERT_EQ(import(QStringLiteral("LongJobName.bqx")), 0);
    const QByteArray text = bytes(QStringLiteral("LongJobName.job"));
    EXPECT_TRUE(text.startsWith(";---[ LongJob ]---\r\n"));
    EXPECT_TRUE(text.contains("\tNAME=LongJobName\r\n"));
    for (const char* count : {"WALLS-EXT", "WALLS-INT", "BEAMS", "POSTS", "CONST-LINES", "EXT-BEAMS", "OPENINGS"})
        EXPECT_TRUE(text.contains("\t" + QByteArray(count) + "=0\r\n")) << count;
    EXPECT_TRUE(text.contains("[EXTERNAL WALLS START]\r\n     3     -3   0 0\r\n[EXTERNAL WALLS END]\r\n"));
    EXPECT_TRUE(text.contains("[WALL SIDES START]\r\n[WALL SIDES END]\r\n"));
}

// Two walls, the second starting where the first ends at right angles:
// the first is cut at the second's inner face, the second runs from its own
// corner. Neither is in a closed chain, so neither is written there.
TEST_F(BqxFixtures, TwoWallsJoinedSquareAreCutAtTheInnerFace)
{
    ASSERT_EQ(import(QStringLiteral("plain.bqx")), 0);
    const QByteArray text = bytes(QStringLiteral("plain.job"));
    EXPECT_TRUE(text.contains("[EXTERNAL WALLS START]\r\n     0      0   2 0\r\n[EXTERNAL WALLS END]\r\n"));
    EXPECT_TRUE(text.contains("  1 0      0      0   3910      0\r\n  1 2   3910     90      0     90\r\n"));
    EXPECT_TRUE(text.contains("  2 0   4000      0   4000   3000\r\n  2 2   3910   3000   3910      0\r\n"));
}

// At 45 degrees the walls are mitred: both faces of the two walls meet in
// the same corners, the outer at (4000, 0), the inner where y = 90 meets the
// inner face of the oblique wall, y = x - 4000 + 90 * sqrt(2), at x = 3962.7
// (the corners are whole millimetres, found from rounded corners).
TEST_F(BqxFixtures, WallsMeetingAtAnAngleAreMitred)
{
    ASSERT_EQ(import(QStringLiteral("oblique.bqx")), 0);
    const QByteArray text = bytes(QStringLiteral("oblique.job"));
    QMap<QByteArray, QList<int>> sides;
    const qsizetype from = text.indexOf("[WALL SIDES START]\r\n"), to = text.indexOf("[WALL SIDES END]");
    ASSERT_GE(from, 0);
    for (const QByteArray& row : text.mid(from, to - from).split('\n').mid(1)) {
        const QList<QByteArray> f = row.simplified().split(' ');
        if (f.size() == 6)
            sides[f[0] + ' ' + f[1]] = {f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()};
    }
    ASSERT_EQ(sides.size(), 4) << text.toStdString();
    EXPECT_EQ(sides["1 0"], QList<int>({0, 0, 4000, 0}));
    EXPECT_EQ(sides["2 0"].mid(0, 2), QList<int>({4000, 0}));
    // the inner corner is the same point of both walls
    EXPECT_EQ(sides["1 2"].mid(0, 2), sides["2 2"].mid(2, 2));
    EXPECT_NEAR(sides["1 2"][0], 4000 - 90 * std::sqrt(2.0) + 90, 1.0);
    EXPECT_EQ(sides["1 2"][1], 90);
    EXPECT_EQ(sides["1 2"].mid(2, 2), QList<int>({0, 90}));
    EXPECT_TRUE(text.contains("\tWALLS-EXT=2\r\n"));
}

// Versions other than 1, and damaged files: -1, no ".job".
TEST_F(BqxFixtures, RefusedFilesLeaveNoJob)
{
    const char* refused[] = {
        "version0", "version2",   // a version other than 1
        "nan", "infinite", "huge", // reals not finite or beyond a million kilometres
        "countpast",              // the object list runs past the end
        "moreids",                // more identities than entries
        "selfnone",               // a record whose own reference binds to nothing
        "badoffset",              // an offset index beyond the grid's offsets
        "badside",                // a join side that is no edge
    };
    for (const char* name : refused) {
        EXPECT_EQ(import(QString::fromLatin1(name) + QStringLiteral(".bqx")), -1) << name;
        EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(name) + QStringLiteral(".job")))) << name;
    }
    EXPECT_EQ(IMPORTBQXFILE(nullptr), -1);
    EXPECT_EQ(import(QStringLiteral("missing.bqx")), -1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing.job"))));
}

TEST(BqxToX, TheJobPathReplacesTheExtension)
{
    EXPECT_EQ(BqxToX::jobPathFor(QStringLiteral("/a.b/house.BQX")), QStringLiteral("/a.b/house.job"));
    EXPECT_EQ(BqxToX::jobPathFor(QStringLiteral("/a.b/house")), QStringLiteral("/a.b/house.job"));
    EXPECT_EQ(BqxToX::jobPathFor(QStringLiteral("x.y.bqx")), QStringLiteral("x.y.job"));
}

// Every cut of the house and a few thousand mutations: either refused or
// a whole text; never a crash.
TEST_F(BqxFixtures, CutAndMutatedFilesGiveMinusOneOrAWholeText)
{
    const QByteArray house = bytes(QStringLiteral("house.bqx"));
    ASSERT_FALSE(house.isEmpty());
    QByteArray text;
    for (qsizetype n = 0; n < house.size(); ++n)
        EXPECT_FALSE(BqxToX::convertBqx(house.left(n), QStringLiteral("cut"), text)) << n;
    QRandomGenerator random(111);
    int whole = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray mutated = house;
        const int changes = 1 + random.bounded(4);
        for (int c = 0; c < changes; ++c)
            mutated[random.bounded(static_cast<int>(mutated.size()))] = static_cast<char>(random.bounded(256));
        if (BqxToX::convertBqx(mutated, QStringLiteral("m"), text)) {
            ++whole;
            EXPECT_TRUE(text.endsWith("[PLAN END]\r\n\r\n"));
        }
    }
    EXPECT_GT(whole, 0);
}

} // namespace
