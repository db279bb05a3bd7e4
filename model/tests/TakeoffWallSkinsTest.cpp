/*
 * Checks the wall geometry and the wall-type lookups of the takeoff with plain points and small
 * ini tables. One test derives skin and cavity lines from a line, an orientation letter and three
 * thicknesses. The corner join and the screen conversion get ready-made points instead, so a
 * failure there does not depend on the offset code. The last test writes its own tables into
 * temporary folders, reads thicknesses and grades back and counts the prompts raised on the way.
 */
#include "model/takeoff/TakeoffUtilities.h"

#include "testsupport/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TakeoffUtilities;

namespace {

struct Skins {
    QPoint s, e, is, ie, c1s, c1e, c2s, c2e;
};

// All points other than the two line ends start at (0, 0), so an expected zero does not tell
// whether the call wrote it or left the point alone. The line ends come back too, because a
// centred wall moves them.
Skins skins(QPoint s, QPoint e, const char* orient, int in, int cav, int ext)
{
    Skins k{s, e, {}, {}, {}, {}, {}, {}};
    SetSkinCo_ordinates(k.s, k.e, k.is, k.ie, k.c1s, k.c1e, k.c2s, k.c2e, QString::fromLatin1(orient), in, cav, ext);
    return k;
}

} // namespace

TEST(TakeoffWallSkins, SkinAndCavityLinesByOrientation)
{
    // Vertical line X = 0, 0..1000: "R" is +X, "L" is -X.
    Skins k = skins({0, 0}, {0, 1000}, "R", 90, 70, 110);
    // Offsets add up from the entered line: 110 to the first cavity line, 110 + 70 = 180 to the
    // second, 180 + 90 = 270 to the internal skin.
    EXPECT_EQ(k.c1s, QPoint(110, 0));
    EXPECT_EQ(k.c1e, QPoint(110, 1000));
    EXPECT_EQ(k.c2s, QPoint(180, 0));
    EXPECT_EQ(k.is, QPoint(270, 0));
    EXPECT_EQ(k.ie, QPoint(270, 1000));
    k = skins({0, 0}, {0, 1000}, "L", 90, 70, 110);
    EXPECT_EQ(k.is, QPoint(-270, 0));
    // No external skin: the cavity counts as 0 and the cavity lines are zero.
    k = skins({0, 0}, {0, 1000}, "R", 90, 70, 0);
    EXPECT_EQ(k.is, QPoint(90, 0));
    EXPECT_EQ(k.c1s, QPoint(0, 0));
    EXPECT_EQ(k.c2e, QPoint(0, 0));
    // Level line: "R" is -Y, "L" is +Y.
    EXPECT_EQ(skins({0, 0}, {1000, 0}, "R", 90, 0, 0).ie, QPoint(1000, -90));
    EXPECT_EQ(skins({0, 0}, {1000, 0}, "L", 90, 0, 0).ie, QPoint(1000, 90));
    // Sloped 3-4-5 line, 100 wide: the normal is (4, -3)/5 on the "R" side.
    k = skins({0, 0}, {300, 400}, "R", 100, 0, 0);
    // The offset is 100 * (4, -3) / 5 = (80, -60) and is added to both ends, so the far end is
    // (300 + 80, 400 - 60).
    EXPECT_EQ(k.is, QPoint(80, -60));
    EXPECT_EQ(k.ie, QPoint(380, 340));
    EXPECT_EQ(skins({0, 0}, {300, 400}, "L", 100, 0, 0).is, QPoint(-80, 60));
    // Falling slope: "R" still the side of larger X.
    EXPECT_EQ(skins({0, 400}, {300, 0}, "R", 100, 0, 0).is, QPoint(80, 460));
    // Centre: skin 91 on X = 0 gives the skin at 45 and moves the line to -46.
    k = skins({0, 0}, {0, 1000}, "C", 91, 70, 110);
    // 91 does not halve evenly: 45 goes to one side and 46 to the other, so the two lines stay
    // exactly 91 apart.
    EXPECT_EQ(k.is, QPoint(45, 0));
    EXPECT_EQ(k.ie, QPoint(45, 1000));
    EXPECT_EQ(k.s, QPoint(-46, 0));
    EXPECT_EQ(k.e, QPoint(-46, 1000));
    EXPECT_EQ(k.c1s, QPoint(0, 0));
}

TEST(TakeoffWallSkins, CornerJoins)
{
    struct Case {
        const char* name;
        QPoint a1, b1, a2, b2;
        QPoint ra1, rb1;
    };
    // In the first row the lines X = 90 and Y = 90 cross at (90, 90) and both near ends go there.
    // Collinear lines meet at A's end, so B moves from 520 to 500. Parallel lines and a line
    // without length have no crossing, and their ends stay.
    const Case cases[] = {
        // Right angle: skin along X = 90 (A) and skin along Y = 90 (B) overshoot.
        {"corner", {90, 0}, {0, 90}, {90, 1000}, {1000, 90}, {90, 90}, {90, 90}},
        {"collinear vertical", {90, 500}, {90, 520}, {90, 0}, {90, 1000}, {90, 500}, {90, 500}},
        {"collinear level", {500, 90}, {480, 90}, {0, 90}, {1000, 90}, {500, 90}, {500, 90}},
        {"parallel apart", {90, 0}, {100, 0}, {90, 1000}, {100, 1000}, {90, 0}, {100, 0}},
        {"zero length", {90, 0}, {0, 90}, {90, 0}, {1000, 90}, {90, 0}, {0, 90}},
        {"already joined", {90, 90}, {90, 90}, {90, 1000}, {1000, 90}, {90, 90}, {90, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call changes its first two arguments, so it works on copies of the constant table.
        QPoint a1 = c.a1, b1 = c.b1;
        ModifyIntSkinCo_Ordinates(a1, b1, c.a2, c.b2);
        EXPECT_EQ(a1, c.ra1);
        EXPECT_EQ(b1, c.rb1);
    }
}

TEST(TakeoffWallSkins, ScreenSkinsKeepApartFromTheEnteredLine)
{
    QPoint s(101, 0), e(101, 50);
    ConvertIntSkinToScreens(s, e, {100, 0}, {100, 50}, 0, 0);
    EXPECT_EQ(s, QPoint(103, 0));
    EXPECT_EQ(e, QPoint(103, 50));
    s = QPoint(15, 20), e = QPoint(15, 70);
    // The last two arguments shift the skin before its distance is checked: 15 - 5 = 10 across and
    // 20 + 2 = 22 down. Ten from the line is far enough, so no push follows.
    ConvertIntSkinToScreens(s, e, {0, 0}, {0, 50}, 5, 2);
    EXPECT_EQ(s, QPoint(10, 22));
    EXPECT_EQ(e, QPoint(10, 72));
    s = QPoint(0, 11), e = QPoint(40, 11);
    ConvertIntSkinToScreens(s, e, {0, 10}, {40, 10}, 0, -2);
    EXPECT_EQ(s, QPoint(0, 7));   // 9 is within 3 below: pushed to 10 - 3
    EXPECT_EQ(e, QPoint(40, 7));
    s = e = QPoint(5, 5);
    // A skin whose ends coincide has no direction and comes back without even the shift.
    ConvertIntSkinToScreens(s, e, {0, 0}, {0, 50}, 7, 7);
    EXPECT_EQ(s, QPoint(5, 5));
}

TEST(TakeoffWallSkins, WallTypesFromBothTablesAndTheMissingTypeMessage)
{
    QTemporaryDir sys, db, orig;
    auto write = [](const QString& path, const char* text) {
        QFile f(path);
        // A failed assertion leaves only this lambda, and the caller carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(sys.filePath("WallType.dta"),
          "[Wall Types]\nBV=1\nFR=1\nIN=1\n[BV]\nSingle Skin=0\nDouble External=110\nCavity=70\nDouble Internal=90\n"
          "TopPlateGrade=MGP10\n[FR]\nSingle Skin=1\nSingle Thickness=70\n[IN]\nInternal Thickness=70\n");
    write(orig.filePath("UserWallType.dta"), "[Wall Types]\nMINE=1\n[MINE]\nSingle Skin=0\n");
    struct Case {
        const char* type;
        int ext, cav, in;
        const char* grade;
        int prompts;
    };
    const Case cases[] = {
        {"BV", 110, 70, 90, "MGP10", 0},
        {"FR", 0, 0, 70, "", 0},
        {"MINE", 110, 70, 90, "", 0},   // user table, section defaults
        {"GONE", 0, 0, 90, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ScriptedPrompts prompts;
        // Starting values that no case expects prove that each output is written, the grade
        // included when it ends up empty.
        int ext = -1, cav = -1, in = -1;
        QString grade = QStringLiteral("x");
        GetExtWallDimensions_(ext, cav, in, sys.path(), db.path(), orig.path(), QString::fromLatin1(c.type), true,
                              grade);
        EXPECT_EQ(ext, c.ext);
        EXPECT_EQ(cav, c.cav);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(grade, QString::fromLatin1(c.grade));
        // Must stop here on a wrong count, since the first text is read next.
        ASSERT_EQ(prompts.asked().size(), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(prompts.texts().first(),
                      QStringLiteral("GONE not found. This can cause the program to calculate incorrect lengths "
                                     "for some elements.  Please check these walls"));
        }
    }
    // The folder began empty, so the lookups themselves copied the user table into it.
    EXPECT_TRUE(QFile::exists(db.filePath("UserWallType.dta")));
    ScriptedPrompts quiet;
    int t = 0;
    QString grade;
    GetIntWallDimensions_(t, sys.path(), db.path(), orig.path(), QStringLiteral("IN"), false, grade);
    EXPECT_EQ(t, 70);
    // With false for the flag, a missing type still falls back to 90 but asks nothing.
    GetIntWallDimensions_(t, sys.path(), db.path(), orig.path(), QStringLiteral("GONE"), false, grade);
    EXPECT_EQ(t, 90);
    EXPECT_TRUE(quiet.asked().isEmpty());
}
