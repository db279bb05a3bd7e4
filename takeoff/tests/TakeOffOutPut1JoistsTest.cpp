/*
 * Checks two parts of the joist output: the geometry of the two joist faces, and the decision
 * whether blocking is cut to length from another timber size. The geometry is measured as
 * distances between lines, so the tests do not fix which side is left. The blocking tests share a
 * fixture that stores the settings in a temporary folder for one state, and each test then changes
 * the spacing, gap, depth or state to see the decision change.
 */
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include <QLineF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Cross product divided by the length of the line, without a sign, so the side is not told. For
// the line (0,500)-(4000,500) and a point at y = 590 it is 90 x 4000 / 4000 = 90. If a1 equals a2
// the result is not a number, and EXPECT_NEAR then fails.
double distanceBetweenParallels(QPoint a1, QPoint a2, QPoint b1)
{
    // Perpendicular distance of b1 from the line a1-a2.
    const QLineF line(a1, a2);
    const double dx = line.dx(), dy = line.dy();
    return std::abs((b1.x() - a1.x()) * dy - (b1.y() - a1.y()) * dx) / line.length();
}

} // namespace

TEST(SetJoistsLeftAndRight, FacesLieTheTotalWidthApartAboutTheCentreLine)
{
    // The distance apart is the number of plies times the joist width, as in 2 x 45 = 90. With a
    // joist width of 0 it is read from the width text.
    struct Case { const char* name; QPoint start, finish; int numberOf, joistWidth; const char* depth; const char* width; double apart; };
    const Case cases[] = {
        {"vertical, width given", {1000, 0}, {1000, 3000}, 1, 45, "", "", 45.0},
        {"level, two plies", {0, 500}, {4000, 500}, 2, 45, "", "", 90.0},
        {"sloping", {0, 0}, {3000, 3000}, 1, 90, "", "", 90.0},
        // Solid timber width 0: the width text is read (no manufactured entry).
        {"width looked up", {0, 0}, {0, 3000}, 1, 0, "190", "35", 35.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint ls, le, rs, re;
        QString depth = QString::fromLatin1(c.depth), width = QString::fromLatin1(c.width);
        TakeOffOutPut1::SetJoistsLeftAndRight(mct_Australia, ls, le, rs, re, c.start, c.finish,
                                              QStringLiteral("/nonexistent/"), QStringLiteral("MGP10"),
                                              QStringLiteral("MGP10"), depth, width, QStringLiteral("C"),
                                              c.numberOf, c.joistWidth);
        // Both ends of the right face are measured, so the faces are shown to be parallel too. The
        // tolerance is needed because QPoint holds whole numbers: on the 45 degree joist, half of
        // 90 is about 31.8 along each axis.
        EXPECT_NEAR(distanceBetweenParallels(ls, le, rs), c.apart, 1.5);
        EXPECT_NEAR(distanceBetweenParallels(ls, le, re), c.apart, 1.5);
        // The joist line lies midway between the faces.
        EXPECT_NEAR(distanceBetweenParallels(ls, le, c.start), c.apart / 2, 1.5);
        // Taken from the other face and the other end, so a pair of faces shifted to one side
        // fails.
        EXPECT_NEAR(distanceBetweenParallels(rs, re, c.finish), c.apart / 2, 1.5);
    }
}

// Stores the switch, the listed spacings and the size to cut from for VIC only. GoogleTest makes a
// new object for each test, so each starts with its own folder and these values.
class CutToLengthBlocking : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so nothing is tried without a
        // folder.
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + QLatin1Char('/');
        client.Init(false);
        client.PutState(VIC);
        using namespace KelvraComp_LumoraTimberSize;
        PutApplyCutToLengthBlocking(mct_Australia, path, QStringLiteral("PINE"), QStringLiteral("MGP10"), VIC, true);
        // The spacings are one text separated by blanks, stored for the joist size 190x45. The
        // depth and width set below have to form that same size for the entry to be found.
        PutApplyCutToLengthBlockingSpacings(mct_Australia, path, QStringLiteral("PINE"), QStringLiteral("MGP10"),
                                            QStringLiteral("190x45"), QStringLiteral("450 600"), VIC);
        // Joists of 190x45 get their blocking from 190x35, so a returned width of 35 can only come
        // from this setting.
        PutApplyCutToLengthBlockingSizeToUse(mct_Australia, path, QStringLiteral("PINE"), QStringLiteral("MGP10"),
                                             QStringLiteral("190x45"), QStringLiteral("190x35"), VIC);
        joists.Material = QStringLiteral("PINE");
        joists.Grade = QStringLiteral("MGP10");
        joists.Depth = QStringLiteral("190");
        joists.Width = QStringLiteral("45");
        joists.Spacing = 450;
    }

    QTemporaryDir dir;
    QString path;
    TLumoraClientdata client;
    TJoistData joists;
};

// Two conditions must hold: the rounded gap equals the joist spacing, and that spacing is listed.
// Halves go to the even number, so 450.5 becomes 450 and matches, while 451.5 becomes 452 and does
// not.
TEST_F(CutToLengthBlocking, AppliesOnlyWhenTheRoundedGapIsTheAreaSpacingAndListed)
{
    struct Case { const char* name; int spacing; double gap; bool expected; };
    const Case cases[] = {
        {"449.6 rounds to 450", 450, 449.6, true},
        {"600 is listed but is not the area's spacing", 450, 600.0, false},
        {"450.5 rounds to 450 (halves to even)", 450, 450.5, true},
        {"451.5 rounds to 452", 450, 451.5, false},
        {"spacing not listed", 400, 400.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joists.Spacing = c.spacing;
        QString m, g, d, w;
        // False means that no size is wanted, so only the decision is tested here.
        bool first = false;
        EXPECT_EQ(TakeOffOutPut1::CanApplyCutToLengthBlocking(mct_Australia, path, joists, client, c.gap, m, g, d, w,
                                                              first),
                  c.expected);
    }
}

// The flag asks for the size and is cleared by the match that fills it in. All four texts start as
// "old" to prove that each one is overwritten.
TEST_F(CutToLengthBlocking, FirstMatchGivesTheSizeToCutFromOnce)
{
    QString m = QStringLiteral("old"), g = QStringLiteral("old"), d = QStringLiteral("old"), w = QStringLiteral("old");
    bool first = true;
    ASSERT_TRUE(TakeOffOutPut1::CanApplyCutToLengthBlocking(mct_Australia, path, joists, client, 450.0, m, g, d, w,
                                                            first));
    EXPECT_FALSE(first);
    EXPECT_EQ(m, QStringLiteral("PINE"));
    EXPECT_EQ(g, QStringLiteral("MGP10"));
    EXPECT_EQ(d, QStringLiteral("190"));
    EXPECT_EQ(w, QStringLiteral("35"));

    // Later matches leave the size alone; a failure never touches it.
    joists.Depth = QStringLiteral("240");
    QString m2 = QStringLiteral("keep"), g2 = m2, d2 = m2, w2 = m2;
    bool again = true;
    EXPECT_FALSE(TakeOffOutPut1::CanApplyCutToLengthBlocking(mct_Australia, path, joists, client, 450.0, m2, g2, d2,
                                                             w2, again));
    EXPECT_TRUE(again);
    EXPECT_EQ(d2, QStringLiteral("keep"));
}

// The gap and spacing would match, but the settings were stored for VIC. The flag has to stay true
// here as well, since no size was given.
TEST_F(CutToLengthBlocking, SwitchedOffForTheStateGivesFalse)
{
    client.PutState(NSW);
    QString m, g, d, w;
    bool first = true;
    EXPECT_FALSE(TakeOffOutPut1::CanApplyCutToLengthBlocking(mct_Australia, path, joists, client, 450.0, m, g, d, w,
                                                             first));
    EXPECT_TRUE(first);
}
