/*
 * Builds small takeoff jobs in a temporary directory and checks how their walls are numbered,
 * given skins, edited, searched, stored and copied between floors. Most tests go through Job,
 * which writes the wall-type table first and then adds walls whose thicknesses come from it. Reads
 * and edits of a single wall go through a cursor, so a SetExternal... or SetInternal... call has
 * to come before the Get or Put it serves. Marks are drawn from the job's shared LastMark counter,
 * while wall numbers come from a counter in the wall data itself. Expected coordinates follow from
 * a few sums, above all 110 + 70 + 90 = 270 for a "BV" wall and 70 for an "IW" wall.
 */
#include "model/takeoff/TTakeoffWallData.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE leaves a function by a plain return, so this helper must return void. A failed open
// marks the test as failed but ends only this function, and the caller carries on without the
// file.
void write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A job with a wall-type table: "BV" brick veneer 110/70/90 with grade
// "MGP10", "FR" a 90 frame, "IW" an internal 70 wall.
struct Job {
    // Declared first and so destroyed last: the directory and the table files in it outlive the
    // job that is given these paths.
    QTemporaryDir dir;
    QString sys, db, orig;
    TTakeoffData job;
    explicit Job(int floors = 1)
    {
        // The trailing slash is needed because file names are appended straight to these strings,
        // as in sys + "WallType.dta".
        sys = dir.filePath("sys/");
        db = dir.filePath("db/");
        orig = dir.filePath("orig/");
        for (const QString& d : {sys, db, orig})
            QDir().mkpath(d);
        // "FR" has no TopPlateGrade, which lets a test tell a grade that was kept from one taken
        // from the new type. "IW" gives its 70 under Internal Thickness, a key the other two types
        // don't have.
        write(sys + "WallType.dta", "[Wall Types]\nBV=1\nFR=1\nIW=1\n"
                                    "[BV]\nSingle Skin=0\nDouble External=110\nCavity=70\nDouble Internal=90\n"
                                    "TopPlateGrade=MGP10\n"
                                    "[FR]\nSingle Skin=1\nSingle Thickness=90\n"
                                    "[IW]\nInternal Thickness=70\nTopPlateGrade=F5\n");
        write(orig + "UserWallType.dta", "[Wall Types]\n");
        // One screen unit per plan unit and no margin, so plan (1000, 3000) is screen (1000,
        // -3000). The search tests rely on this when they write click positions by hand.
        job.CacScale(1.0, 0.0, 0.0);
        job.PutNumberOfFloors_(floors);
    }
    TTakeoffWallData& walls() { return job.GetTakeoffWallData(); }
    // Returns the new wall's mark. With close left true, adding a wall that completes an outline
    // may also turn the skins of walls added earlier; tests that need a fixed orientation pass
    // false.
    int ext(QPoint s, QPoint e, const char* type = "BV", const char* orient = "L", bool close = true, int f = 1)
    {
        return walls().AddExternalData(s, e, job.LastMark, f, type, sys, db, orig, orient, &job, close);
    }
    int intw(QPoint s, QPoint e, const char* orient = "R", int f = 1)
    {
        return walls().AddInternalData(s, e, job.LastMark, f, "IW", sys, db, orig, orient, &job);
    }
    // Listed in the order the walls are stored, so an entry can be matched with the call that
    // added the wall.
    QStringList orientations(int f = 1)
    {
        QStringList out;
        for (const TWallData& w : walls().GetStartExternalWall(f))
            out.append(w.WallOrientation);
        return out;
    }
};

QPoint mid(const QPoint& a, const QPoint& b)
{
    return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

// The borders are excluded, so a skin lying exactly on the outline doesn't count as inside.
bool inside(const QPoint& p, int x0, int y0, int x1, int y1)
{
    return p.x() > x0 && p.x() < x1 && p.y() > y0 && p.y() < y1;
}

} // namespace

TEST(TTakeoffWallData, AddWallPtrNumbersMarksAndDefaults)
{
    TTakeoffWallData walls;
    walls.SetArraySizes(0, 2);
    int lastMark = 10;
    QList<TWallData>& list = *walls.ExternalList(1);
    // The returned pointer refers into the list, so its fields are checked before another wall is
    // added to that same list, which may move the elements.
    const TWallData* a = walls.AddWallPtr(list, -1, -1, lastMark, true);
    EXPECT_EQ(a->SearchMark, 11);
    EXPECT_EQ(lastMark, 11);
    EXPECT_EQ(a->WallNumber, 1);
    EXPECT_TRUE(a->LoadBearing);
    EXPECT_FALSE(a->ShowOutLineBelow);
    const TWallData* b = walls.AddWallPtr(*walls.InternalList(1), 4, 7, lastMark, false);
    EXPECT_EQ(b->SearchMark, 4);    // a given mark is kept, the counter not moved
    EXPECT_EQ(lastMark, 11);
    EXPECT_EQ(b->WallNumber, 7);
    EXPECT_FALSE(b->LoadBearing);
    EXPECT_EQ(walls.GetLastWallNumber(), 7);
    // Mark 0 and number 3 are given values and are taken as they are; -1 is what asks for a new
    // one.
    EXPECT_EQ(walls.AddWallPtr(list, 0, 3, lastMark, true)->WallNumber, 3);
    EXPECT_EQ(walls.GetLastWallNumber(), 7);   // a lower number does not lower the counter
    // The new number is 7 + 1 = 8 although the wall added just before has 3: the counter follows
    // the largest number, across external and internal walls alike. The mark drawn here is 12, as
    // the given marks 4 and 0 left the counter at 11.
    EXPECT_EQ(walls.AddWallPtr(list, -1, -1, lastMark, true)->WallNumber, 8);
    // The result is the larger of the first argument and the floor's marks. Floor 1 holds 11, 4, 0
    // and 12, so starting from 0 gives 12, while 50 stays 50.
    EXPECT_EQ(walls.GetLastSearchMark(0, 1), 12);
    EXPECT_EQ(walls.GetLastSearchMark(50, 1), 50);
    EXPECT_EQ(walls.GetLastSearchMark(0, 2), 0);
    EXPECT_EQ(walls.GetLastSearchMark(0, 9), 0);   // a floor outside the object holds nothing
    EXPECT_EQ(walls.ExternalList(3), nullptr);
}

TEST(TTakeoffWallData, CursorsAccessorsAndNumberTexts)
{
    Job j;
    // Drawn upwards along X = 0 with its skin on the "R" side, towards +X. The wall after it
    // starts where this one ends, and that shared corner is what gives the mitre checked below.
    const int a = j.ext({0, 0}, {0, 3000}, "BV", "R", false);
    const int b = j.ext({0, 3000}, {4000, 3000}, "BV", "R", false);
    const int c = j.intw({1000, 0}, {1000, 3000});
    TTakeoffWallData& w = j.walls();
    ASSERT_TRUE(w.SetExternalToStart(1));
    EXPECT_EQ(w.GetExternalSearchMark(), a);
    ASSERT_TRUE(w.SetNextExternal());
    EXPECT_EQ(w.GetExternalSearchMark(), b);
    EXPECT_FALSE(w.SetNextExternal());
    EXPECT_EQ(w.GetExternalWallPtr(), nullptr);   // past the last the cursor is empty
    EXPECT_FALSE(w.SetNextExternal());
    // The job was made with one floor, so floor 2 is refused instead of being created.
    EXPECT_FALSE(w.SetInternalToStart(2));
    EXPECT_FALSE(w.SetExternalLBWall(c, 1));   // an internal wall's mark is not in the external list
    EXPECT_EQ(w.GetExternalWallPtr(), nullptr);
    ASSERT_TRUE(w.SetInternalLBWall(c, 1));
    w.PutInternalPrintWallNumber(3);
    EXPECT_EQ(w.GetInternalWallnumber(), 3);
    EXPECT_EQ(w.GetInternalWallnumberStr(), "W3");
    EXPECT_EQ(w.GetInternalWallTopPlateGrade(), "F5");   // a new wall takes its type's grade
    QPoint s, e;
    w.GetInternalIntSkinActual(s, e);
    EXPECT_EQ(s, QPoint(1070, 0));   // 70 on the "R" side of a vertical line
    ASSERT_TRUE(w.SetExternalLBWall(a, 1));
    EXPECT_EQ(w.GetExternalWallnumberStr(), "W0");
    w.GetExternalCavity1Actual(s, e);
    EXPECT_EQ(s, QPoint(110, 0));
    // The faces lie at running sums of the thicknesses: 110 after the external skin, 110 + 70 =
    // 180 after the cavity and 180 + 90 = 270 for the internal skin.
    w.GetExternalCavity2Actual(s, e);
    EXPECT_EQ(s, QPoint(180, 0));
    w.GetExternalIntSkinActual(s, e);
    EXPECT_EQ(e, QPoint(270, 2730));   // mitred with the next wall's skin at Y = 3000 - 270
    EXPECT_EQ(w.GetExternalWallTopPlateGrade(), "MGP10");
    // A new type clears the thicknesses, so the next computation reads them again.
    w.PutExternalWallType("FR");
    EXPECT_EQ(w.GetExternalWallPtr()->ExtSkin, 0);
    EXPECT_EQ(w.GetExternalWallPtr()->IntSkin, 0);
    w.SetExternalWallIntSkin(1, j.sys, j.db, j.orig, &j.job, false, false);
    // The cursor is placed again after the recomputation, so the reads below don't depend on where
    // that call left it.
    ASSERT_TRUE(w.SetExternalLBWall(a, 1));
    w.GetExternalIntSkinActual(s, e);
    // "FR" is a single skin of 90 with no cavity, so the face moves from 270 to 90.
    EXPECT_EQ(s.x(), 90);
    EXPECT_EQ(w.GetExternalWallTopPlateGrade(), "MGP10");   // grade kept without DefaultTopPlateGrade
    ASSERT_TRUE(w.SetInternalLBWall(c, 1));
    w.PutInternalWallType("FR");
    EXPECT_EQ(w.GetInternalWallPtr()->ExtSkin, 0);
    // Lists: the external from the cursor on; internal only load-bearing ones.
    ASSERT_TRUE(w.SetExternalToStart(1));
    QStringList list;
    w.GetExternalWallNumbers(list);
    // An entry is mark, type and grade. The first wall now shows the type "FR" beside the grade it
    // got from "BV".
    EXPECT_EQ(list, QStringList({QString::number(a) + ",FR,MGP10", QString::number(b) + ",BV,MGP10"}));
    list.clear();
    ASSERT_TRUE(w.SetInternalToStart(1));
    w.GetInternalWallNumbers(list);
    // The wall from intw isn't load-bearing, so it is left out of the list until the flag is set
    // below.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(w.GetNonLoadBearingWallsExist(1));
    ASSERT_TRUE(w.SetInternalToStart(1));
    // Changes the wall under the cursor, which is why the cursor is put back to the start just
    // before.
    w.PutInternalWallLoadBearing(true);
    EXPECT_FALSE(w.GetNonLoadBearingWallsExist(1));
    ASSERT_TRUE(w.SetInternalToStart(1));
    w.GetInternalWallNumbers(list);
    EXPECT_EQ(list, QStringList({QString::number(c) + ",FR,F5"}));
}

TEST(TTakeoffWallData, ClosingARectangleTurnsEverySkinInside)
{
    // Clockwise with Y upwards: the left wall going up, the top, the right wall going down, then
    // the bottom.
    const QPoint p[4] = {{0, 0}, {0, 3000}, {4000, 3000}, {4000, 0}};
    {
        Job j;
        for (int i = 0; i < 3; ++i)
            j.ext(p[i], p[i + 1]);
        EXPECT_EQ(j.orientations(), QStringList({"L", "L", "L"}));   // still open
        j.ext(p[3], p[0]);
        // For a vertical wall "R" is +X, for a level one it is -Y. The left and top walls
        // therefore need "R" to face inwards, while the right and bottom walls were already right
        // with "L".
        EXPECT_EQ(j.orientations(), QStringList({"R", "R", "L", "L"}));
        for (const TWallData& w : j.walls().GetStartExternalWall(1)) {
            // The middle of a skin is tested since its ends are moved by the mitres; the middle
            // shows which side of the wall the skin lies on.
            EXPECT_TRUE(inside(mid(w.StartIntActual, w.EndIntActual), 0, 0, 4000, 3000));
            EXPECT_TRUE(inside(mid(w.StartCavity1Actual, w.EndCavity1Actual), 0, 0, 4000, 3000));
        }
        // The mitred internal skins meet in the corners of the inner rectangle.
        const TWallData& first = j.walls().GetStartExternalWall(1).first();
        // The corner is moved by 110 + 70 + 90 = 270 in both directions, and the far end lies at
        // 3000 - 270 = 2730.
        EXPECT_EQ(first.StartIntActual, QPoint(270, 270));
        EXPECT_EQ(first.EndIntActual, QPoint(270, 2730));
    }
    {
        // "L" and "R" are sides of the plan, not of the drawing direction:
        // drawn anticlockwise, the top and left walls turn.
        Job j;
        // Adds the bottom, right, top and left walls in that order, so the last two entries of the
        // list are the ones that turn.
        for (int i = 3; i >= 0; --i)
            j.ext(p[(i + 1) % 4], p[i], "BV", "L");
        EXPECT_EQ(j.orientations(), QStringList({"L", "L", "R", "R"}));
        for (const TWallData& w : j.walls().GetStartExternalWall(1))
            EXPECT_TRUE(inside(mid(w.StartIntActual, w.EndIntActual), 0, 0, 4000, 3000));
    }
    {
        // An earlier wall not followed by its successor: nothing closes.
        Job j;
        j.ext(p[0], p[1]);
        j.ext(p[2], p[3]);
        j.ext(p[1], p[2]);
        j.ext(p[3], p[0]);
        EXPECT_EQ(j.orientations(), QStringList({"L", "L", "L", "L"}));
    }
    {
        // Without the check nothing is turned either.
        Job j;
        for (int i = 0; i < 4; ++i)
            j.ext(p[i], p[(i + 1) % 4], "BV", "L", false);
        EXPECT_EQ(j.orientations(), QStringList({"L", "L", "L", "L"}));
    }
}

TEST(TTakeoffWallData, ClosingHasNoCornerLimit)
{
    // A 100-sided staircase outline, all skins end up inside.
    Job j;
    QList<QPoint> pts;
    // One pass adds the foot and the top of a riser, e.g. (1000, 1000) and (1000, 2000). The tread
    // to the next foot comes from joining consecutive points.
    for (int i = 0; i < 25; ++i) {
        pts.append({i * 1000, i * 1000});
        pts.append({i * 1000, (i + 1) * 1000});
    }
    // Closes the shape below the stairs: down the right side to Y = 0, then back to the origin by
    // the wall added after the loop.
    pts.append({25000, 25000});
    pts.append({25000, 0});
    for (int i = 0; i + 1 < pts.size(); ++i)
        j.ext(pts.at(i), pts.at(i + 1), "FR", "L");
    j.ext(pts.last(), pts.first(), "FR", "L");
    QList<QPoint> polygon;
    // The starts alone describe the outline, because a wall starts where the one before it in the
    // list ends.
    for (const TWallData& w : j.walls().GetStartExternalWall(1))
        polygon.append(w.StartActualCo_ord);
    // 25 steps with two corners each and the two corners on the right give 52, with one wall for
    // each corner. A smaller count would mean a wall was dropped and the polygon below would be
    // wrong.
    ASSERT_EQ(polygon.size(), 52);
    for (const TWallData& w : j.walls().GetStartExternalWall(1)) {
        // A point 1 mm past the middle of the drawn line towards the skin lies inside.
        const QPoint m = mid(w.StartActualCo_ord, w.EndActualCo_ord);
        const QPoint k = mid(w.StartIntActual, w.EndIntActual);
        // Takes just the sign of the offset, giving 1, 0 or -1 per axis. Mitres can also shift the
        // middle along the wall: on the riser from (1000, 1000) to (1000, 2000) it goes from
        // (1000, 1500) to (1090, 1410), so the step is (1, -1) and still stays close to the line.
        const QPoint step((k.x() > m.x()) - (k.x() < m.x()), (k.y() > m.y()) - (k.y() < m.y()));
        EXPECT_TRUE(TakeoffUtilities::PointInPolygon(polygon, m + step)) << w.SearchMark;
    }
}

TEST(TTakeoffWallData, OrientationSettersAndCopies)
{
    Job j;
    const int a = j.ext({0, 0}, {0, 3000}, "BV", "R", false);
    TTakeoffWallData& w = j.walls();
    ASSERT_TRUE(w.SetExternalLBWall(a, 1));
    // A hand-moved skin stays while the orientation is set to what it is.
    w.PutExternalIntSkinActual({5, 5}, {6, 6});
    w.PutExternalWallOrientation("R", j.sys, j.db, j.orig, 1, &j.job);
    QPoint s, e;
    w.GetExternalIntSkinActual(s, e);
    EXPECT_EQ(s, QPoint(5, 5));
    // A real change of side drops the hand-moved skin: the new one is computed from the drawn
    // line, at 0 - 270 on the "L" side.
    w.PutExternalWallOrientation("L", j.sys, j.db, j.orig, 1, &j.job);
    ASSERT_TRUE(w.SetExternalLBWall(a, 1));
    w.GetExternalIntSkinActual(s, e);
    EXPECT_EQ(s, QPoint(-270, 0));
    // The internal setter always recomputes.
    const int c = j.intw({0, 0}, {1000, 0}, "R");
    ASSERT_TRUE(w.SetInternalLBWall(c, 1));
    w.PutInternalIntSkinActual({5, 5}, {6, 6});
    w.PutInternalWallOrientation("R", j.sys, j.db, j.orig, 1, &j.job);
    ASSERT_TRUE(w.SetInternalLBWall(c, 1));
    w.GetInternalIntSkinActual(s, e);
    // On a level wall "R" is -Y, so the 70 skin goes below the line.
    EXPECT_EQ(s, QPoint(0, -70));

    // A copy takes a new mark and keeps the source's wall number; the counter moves on.
    ASSERT_TRUE(w.SetExternalLBWall(a, 1));
    // Held by value, since adding the copy may move the list's elements and leave a pointer to the
    // source dangling.
    const TWallData source = *w.GetExternalWallPtr();
    const int before = w.GetLastWallNumber();
    const int copy = w.CopyWallData(1, j.job.LastMark, *w.GetExternalWallPtr(), true);
    EXPECT_EQ(copy, j.job.LastMark);
    ASSERT_TRUE(w.SetExternalLBWall(copy, 1));
    // Comparing whole records shows that nothing but the mark differs, which also covers fields
    // not named here.
    TWallData expected = source;
    expected.SearchMark = copy;
    EXPECT_EQ(*w.GetExternalWallPtr(), expected);
    EXPECT_EQ(w.GetLastWallNumber(), before + 1);

    // Delete: external first, then internal; an unknown mark is refused.
    EXPECT_TRUE(w.DeleteWallLine(c, 1, s, e));
    EXPECT_EQ(s, QPoint(0, 0));
    EXPECT_EQ(e, QPoint(1000, 0));
    EXPECT_FALSE(w.DeleteWallLine(c, 1, s, e));
    EXPECT_EQ(w.internalCount(1), 0);
    // The source wall and its copy remain; deleting by mark took out just the internal wall.
    EXPECT_EQ(w.externalCount(1), 2);
}

TEST(TTakeoffWallData, RenumberingMovesInternalAndExternalMarks)
{
    TTakeoffWallData w;
    w.SetArraySizes(0, 1);
    int lastMark = 0;
    w.AddWallPtr(*w.ExternalList(1), 3, -1, lastMark, true);
    w.AddWallPtr(*w.ExternalList(1), 12, -1, lastMark, true);
    w.AddWallPtr(*w.InternalList(1), 5, -1, lastMark, false);
    w.AddWallPtr(*w.InternalList(1), 13, -1, lastMark, false);
    QStringList newMarks;
    // Gives the wall marked 12 the mark 5. To make room, the other marks from 5 upwards rise by
    // one in both lists: 5 becomes 6, and 13 becomes 14 even though 12 has been vacated. Mark 3
    // lies below the new mark and stays.
    w.ChangeWallCreationNumber(12, 5, 1, newMarks);
    QList<int> ext, in;
    for (const TWallData& d : w.GetStartExternalWall(1))
        ext.append(d.SearchMark);
    for (const TWallData& d : w.GetStartInternalWall(1))
        in.append(d.SearchMark);
    EXPECT_EQ(ext, QList<int>({3, 5}));
    EXPECT_EQ(in, QList<int>({6, 14}));
    // An entry is "old new", so references to a wall held elsewhere can be changed by looking up
    // its old mark.
    EXPECT_EQ(newMarks, QStringList({"5 6", "13 14", "12 5"}));   // internal walls first
}

TEST(TTakeoffWallData, MirrorTurnsByTheAxis)
{
    struct Case {
        const char* name;
        QPoint s, e;
        bool aboutX;
        const char* result;
    };
    // The walls all start as "R". Mirroring about X swaps above and below, so the level wall turns
    // and the vertical one keeps its side; about Y it is the other way round. A sloping wall goes
    // with the vertical ones in both cases.
    const Case cases[] = {
        {"level about X", {0, 0}, {1000, 0}, true, "L"},
        {"vertical about X", {0, 0}, {0, 1000}, true, "R"},
        {"sloping about X", {0, 0}, {1000, 1000}, true, "R"},
        {"level about Y", {0, 0}, {1000, 0}, false, "R"},
        {"vertical about Y", {0, 0}, {0, 1000}, false, "L"},
        {"sloping about Y", {0, 0}, {1000, 1000}, false, "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Job j;
        const int m = j.ext(c.s, c.e, "FR", "R", false);
        j.intw(c.s, c.e, "R");
        // A copy, not a reference: the mirroring changes the stored wall in place, and the old
        // skin is needed for the comparison.
        const TWallData before = j.walls().GetStartExternalWall(1).first();
        j.walls().MirrorWallImage(1, 500, c.aboutX, j.sys, j.db, j.orig, &j.job);
        ASSERT_TRUE(j.walls().SetExternalLBWall(m, 1));
        const TWallData& after = *j.walls().GetExternalWallPtr();
        EXPECT_EQ(after.WallOrientation, c.result);
        EXPECT_EQ(j.walls().GetStartInternalWall(1).first().WallOrientation, c.result);
        // The skin is the mirror image of the skin before.
        QPoint expectStart;
        // The expected point is made by mirroring the old skin directly, while the wall's own skin
        // depends on the new orientation letter. A wrong letter would put the skin on the other
        // side of the line.
        TakeoffUtilities::MirrorCurrentPoint(before.StartIntActual, 500, c.aboutX, expectStart);
        EXPECT_EQ(after.StartIntActual, expectStart);
    }
}

// The position is compared and not the letter, because "L" and "R" name sides of the plan. After a
// half turn a vertical wall's skin at +X belongs at -X, so the letter has to change for the skin
// to stay with its wall.
TEST(TTakeoffWallData, RotationKeepsTheSkinOnItsSide)
{
    for (const char* orient : {"L", "R"}) {
        for (int angle : {90, 180, 270, 30, 45, 137}) {
            SCOPED_TRACE(std::string(orient) + " " + std::to_string(angle));
            Job j;
            j.ext({1000, 1000}, {1000, 4000}, "FR", orient, false);
            const TWallData before = j.walls().GetStartExternalWall(1).first();
            j.walls().RotateImage(1, angle, j.sys, j.db, j.orig, &j.job, {0, 0});
            const TWallData& after = j.walls().GetStartExternalWall(1).first();
            QPoint expectStart = before.StartIntActual;
            KelvraCompMath::RotatePoint(expectStart, {0, 0}, angle);
            // Coordinates are whole numbers, so at angles such as 30 or 137 rounding can part a
            // skin rebuilt from the turned line from one that was turned itself. A skin on the
            // wrong side would be about 180 away.
            EXPECT_LE((after.StartIntActual - expectStart).manhattanLength(), 2);
        }
    }
}

TEST(TTakeoffWallData, SnapListTextsAndLinePick)
{
    Job j;
    const int a = j.ext({0, 0}, {0, 3000}, "BV", "R", false);
    const int c = j.intw({1000, 0}, {1000, 3000}, "R");
    TTakeoffWallData& w = j.walls();
    QStringList list;
    // The distance goes in as the best so far and comes out as the new best, so it starts larger
    // than any real one and is reset before a new pick.
    double dist = 1e9;
    QPoint actual, screen;
    // Screen Y is the plan's mirrored: (0, 0) on screen is plan (0, 0).
    EXPECT_TRUE(w.SearchWallForPointMatch(0, 0, 150, 1, true, true, dist, actual, screen, &list));
    const QString m = QString::number(a);
    // An entry holds the kind of point, the mark, the actual point and the screen point. Of the
    // wall's faces at 0, 110, 180 and 270 the first two lie within 150 of the click.
    EXPECT_EQ(list, QStringList({"External Wall-inside face of external skin," + m + ",110,0,110,0",
                                 "External Wall-external line," + m + ",0,0,0,0"}));
    // The same actual point of the same kind is listed once; the cavity-2
    // and skin points at 180 and 270 are outside the box.
    EXPECT_TRUE(w.SearchWallForPointMatch(0, 0, 150, 1, true, true, dist, actual, screen, &list));
    EXPECT_EQ(list.size(), 2);
    list.clear();
    // The click is on plan (1000, 3000), the far end of the internal wall. Its skin end is 70
    // away, so a box of 100 takes both points.
    EXPECT_TRUE(w.SearchWallForPointMatch(1000, -3000, 100, 1, true, false, dist, actual, screen, &list));
    const QString n = QString::number(c);
    EXPECT_EQ(list, QStringList({"Internal Wall-non control line," + n + ",1070,3000,1070,-3000",
                                 "Internal Wall-control line," + n + ",1000,3000,1000,-3000"}));
    // Without a list the nearest is kept.
    dist = 1e9;
    // The box of 300 reaches all four faces, so the distance decides: (270, 0) is about 11.2 away
    // and the next, (180, 0), about 80.
    EXPECT_TRUE(w.SearchWallForPointMatch(260, -5, 300, 1, true, true, dist, actual, screen, nullptr));
    EXPECT_EQ(actual, QPoint(270, 0));
    EXPECT_FALSE(w.SearchWallForPointMatch(5000, 0, 20, 1, true, true, dist, actual, screen, nullptr));

    QPoint s1, s2, e1, e2;
    int mark = -1;
    bool skin = false;
    dist = 1e9;
    // The points come back as both starts and then both ends, with the picked line first in each
    // pair. They share one type, so a swapped order would still compile. The click is 2 from the
    // skin line at 270, hence skin is true and s2 lies on the drawn line.
    ASSERT_TRUE(w.SearchWallForLineMatch(268, -1500, 1, dist, s1, s2, e1, e2, mark, skin));
    EXPECT_EQ(mark, a);
    EXPECT_TRUE(skin);
    EXPECT_EQ(s1, QPoint(270, 0));
    EXPECT_EQ(s2, QPoint(0, 0));
    dist = 1e9;
    // Here the drawn line at 1000 is the nearer, 3 away, so the skin at 1070 comes back as the
    // second line.
    ASSERT_TRUE(w.SearchWallForLineMatch(1003, -1500, 1, dist, s1, s2, e1, e2, mark, skin));
    EXPECT_EQ(mark, c);
    EXPECT_FALSE(skin);
    EXPECT_EQ(e2, QPoint(1070, -3000));
    dist = 1e9;
    // X = 600 is 330 from the nearest line, the skin at 270, which is too far for a pick even with
    // the distance reset.
    EXPECT_FALSE(w.SearchWallForLineMatch(600, -1500, 1, dist, s1, s2, e1, e2, mark, skin));
}

namespace {

// Builds the stored form of a string by hand: a tag byte, one length byte, then the text. A single
// length byte limits it to texts of at most 255 bytes.
QByteArray tagString(const QByteArray& s)
{
    return QByteArray(1, 6) + QByteArray(1, char(s.size())) + s;
}

} // namespace

TEST(TTakeoffWallData, FileSectionsRoundTripAndSkipExternalWallsOfASubFloorPlan)
{
    Job j(2);
    j.job.PutSubFloorPlan(1, true);
    TTakeoffWallData& w = j.walls();
    j.ext({0, 0}, {0, 3000}, "BV", "R", false, 2);
    j.ext({0, 3000}, {4000, 3000}, "B~V", "L", false, 2);
    ASSERT_TRUE(w.SetExternalToStart(2));
    // Position and outline flag are set on the first wall of floor 2 so that the round trip also
    // covers values that differ from a new wall's.
    w.PutExternalWallPosition("C");
    w.PutExternalShowOutLineBelow(true);
    j.intw({1000, 0}, {1000, 3000}, "R", 1);
    j.ext({5, 5}, {6, 6}, "BV", "R", false, 1);   // drawn on the sub-floor plan: not stored
    j.intw({2000, 0}, {2000, 3000}, "L", 2);

    QByteArray bytes;
    {
        // Both forms are saved in one go, the sections to the file and the records to the byte
        // array. endUpdate has to succeed before the file is read back below.
        TKXIniFile ini(j.dir.filePath("job.TOF"));
        ini.beginFreshUpdate();
        TKXWriter out(&bytes);
        w.Save(ini, out, 1, true);
        w.Save(ini, out, 2, false);
        ASSERT_TRUE(ini.endUpdate());
    }
    ASSERT_TRUE(w.SetInternalToStart(1));
    const QByteArray first = TTakeoffWallData::WallRecordText(*w.GetInternalWallPtr()).toLatin1();
    // The fields are the points, type, position, orientation, load-bearing flag, mark, wall
    // number, outline flag, three thicknesses and the grade. The position is empty here, and its
    // separator stays so that the later fields keep their places.
    EXPECT_EQ(first, "1000 0 1000 3000~IW~~R~0~" + QByteArray::number(w.GetInternalSearchMark()) + "~3~0~70~0~0~F5");
    // Floor 1: only the internal block; floor 2: both.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x02\x01", 2) + tagString(first) + QByteArray("\x02\x02", 2)));
    QFile f(j.dir.filePath("job.TOF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    EXPECT_TRUE(ini.contains("[1Internal Wall1]"));
    EXPECT_TRUE(ini.contains("Data=" + first));
    EXPECT_FALSE(ini.contains("1External Wall"));
    EXPECT_TRUE(ini.contains("[2External Wall2]"));
    EXPECT_TRUE(ini.contains("[2Internal Wall1]"));
    EXPECT_TRUE(ini.contains("~B&#126;V~"));   // a "~" in a text keeps the later fields in place

    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        Job back(2);
        // Must match the setting at saving: the stream has no external block for floor 1, so a
        // reader expecting one would take the internal block for it.
        back.job.PutSubFloorPlan(1, true);
        // Set to zero so that the check after loading can show that stored marks don't move the
        // counter.
        back.job.LastMark = 0;
        TKXIniFile in(j.dir.filePath("job.TOF"));
        TKXReader r(bytes);
        // The stream has no random access by floor here, so the floors are read in the order in
        // which they were saved.
        for (int fl = 1; fl <= 2; ++fl)
            back.walls().Load(in, stream ? &r : nullptr, back.job.LastMark, fl, back.sys, back.db, back.orig,
                              &back.job, false, false);
        if (stream) {
            // Both floors together used up the stream exactly; a field too many or too few in a
            // record would show here.
            EXPECT_TRUE(r.atEnd());
        }
        EXPECT_EQ(back.walls().externalCount(1), 0);
        EXPECT_EQ(back.walls().GetStartInternalWall(1), w.GetStartInternalWall(1));
        EXPECT_EQ(back.walls().GetStartExternalWall(2), w.GetStartExternalWall(2));
        EXPECT_EQ(back.walls().GetStartInternalWall(2), w.GetStartInternalWall(2));
        EXPECT_EQ(back.job.LastMark, 0);   // the root raises the counter after the floor
        EXPECT_EQ(back.walls().GetLastWallNumber(), 5);   // the largest of the floor read last
    }
    // Read as data only, the derived lines stay zero.
    Job bare(2);
    bare.job.PutSubFloorPlan(1, true);
    TKXReader r(bytes);
    TKXIniFile in(j.dir.filePath("job.TOF"));
    bare.walls().Load(in, &r, bare.job.LastMark, 1, bare.sys, bare.db, bare.orig, &bare.job, false, true);
    ASSERT_EQ(bare.walls().internalCount(1), 1);
    EXPECT_EQ(bare.walls().GetStartInternalWall(1).first().StartIntActual, QPoint());
}

TEST(TTakeoffWallData, OlderIniGenerations)
{
    Job j;
    write(j.dir.filePath("old.TOF"),
          // oldest generation, floor-1 sections without the floor number
          "[External Wall1]\nPoints=0 0 0 3000\nWallType=BV\nWallOrientation=L\nSearchMark=4\nWallNumber=2\n"
          "[External Wall2]\nPoints=0 3000 4000 3000\nLoadBearing=0\n"
          // record text without a floor number: not read (only keys are looked for there)
          "[Internal Wall1]\nData=1 1 2 2~IW~C~R~1~9~1~0~0~0~0~\n"
          // both keys in the first section: the record text wins
          "[2Internal Wall1]\nPoints=7 7 8 8\nData=10 20 30 40~IW~X~L~1~12~6~1~0~0~0~G\n"
          "[2Internal Wall2]\nData=50 60 70 80~IW~~R~0~-1~-1~0~0~0~0~\n");
    TTakeoffData job;
    job.CacScale(1.0, 0.0, 0.0);
    job.PutNumberOfFloors_(2);
    // Higher than the stored marks, so a wall without one gets 21 and can't be mistaken for a wall
    // that was read.
    job.LastMark = 20;
    TTakeoffWallData& w = job.GetTakeoffWallData();
    TKXIniFile in(j.dir.filePath("old.TOF"));
    // With no reader passed, the walls come from the ini sections.
    w.Load(in, nullptr, job.LastMark, 1, j.sys, j.db, j.orig, &job, false, false);
    const QList<TWallData>& ext = w.GetStartExternalWall(1);
    ASSERT_EQ(ext.size(), 2);
    EXPECT_EQ(ext.at(0).SearchMark, 4);
    EXPECT_EQ(ext.at(0).WallNumber, 2);
    EXPECT_EQ(ext.at(0).WallOrientation, "L");
    EXPECT_EQ(ext.at(0).WallPosition, "C");
    EXPECT_TRUE(ext.at(0).LoadBearing);
    EXPECT_EQ(ext.at(0).IntSkin, 90);   // thicknesses looked up from the type
    // The section gives no thicknesses, so they come from "BV": 110 + 70 + 90 to the "L" side of X
    // = 0.
    EXPECT_EQ(ext.at(0).StartIntActual, QPoint(-270, 0));
    EXPECT_EQ(ext.at(1).SearchMark, 21);   // no mark: a new one
    // No number is stored, so it follows the 2 of the wall read before.
    EXPECT_EQ(ext.at(1).WallNumber, 3);
    EXPECT_EQ(ext.at(1).WallOrientation, "R");
    EXPECT_FALSE(ext.at(1).LoadBearing);
    EXPECT_EQ(ext.at(1).ExtSkin, 0);   // no type: the single-skin default
    EXPECT_EQ(ext.at(1).IntSkin, 90);
    EXPECT_EQ(w.internalCount(1), 0);
    EXPECT_EQ(job.LastMark, 21);

    w.Load(in, nullptr, job.LastMark, 2, j.sys, j.db, j.orig, &job, false, false);
    const QList<TWallData>& in2 = w.GetStartInternalWall(2);
    ASSERT_EQ(in2.size(), 2);
    // The first section also has Points=7 7 8 8; reading (10, 20) shows that Data was used.
    EXPECT_EQ(in2.at(0).StartActualCo_ord, QPoint(10, 20));
    EXPECT_EQ(in2.at(0).WallPosition, "X");
    EXPECT_EQ(in2.at(0).TopPlateGrade_, "G");
    EXPECT_TRUE(in2.at(0).ShowOutLineBelow);
    // The record stores 0 for the thicknesses, which counts as not known, so the 70 is looked up
    // from "IW".
    EXPECT_EQ(in2.at(0).ExtSkin, 70);
    // A stored -1 is treated like a missing value: the mark is drawn from the counter after 21,
    // and the number follows the 6 of the first wall.
    EXPECT_EQ(in2.at(1).SearchMark, 22);
    EXPECT_EQ(in2.at(1).WallNumber, 7);
    EXPECT_EQ(w.GetLastWallNumber(), 7);
}

TEST(TTakeoffWallData, FloorCopyListsEveryMarkAndFeedsASubFloorPlan)
{
    Job j(3);
    const int a = j.ext({0, 0}, {0, 3000}, "BV", "R", false);
    const int b = j.ext({0, 3000}, {4000, 3000}, "BV", "R", false);
    const int c = j.intw({1000, 0}, {1000, 3000});
    QStringList marks;
    // Copies from floor 1 to floor 2. The marks list collects an "old new" pair for a copied wall,
    // external walls first.
    ASSERT_TRUE(j.walls().CopyAllWallData(mct_Australia, 2, 1, 0, j.job.LastMark, j.sys, j.db, j.orig, &j.job, true,
                                          true, false, marks));
    const QList<TWallData>& ext = j.walls().GetStartExternalWall(2);
    ASSERT_EQ(ext.size(), 2);
    EXPECT_EQ(marks, QStringList({QString("%1 %2").arg(a).arg(ext[0].SearchMark),
                                  QString("%1 %2").arg(b).arg(ext[1].SearchMark),
                                  QString("%1 %2").arg(c).arg(j.walls().GetStartInternalWall(2)[0].SearchMark)}));
    // The second wall's skin start lies in the shared corner, so it can only agree if the copies
    // were mitred with each other as well.
    EXPECT_EQ(ext[1].StartIntActual, j.walls().GetStartExternalWall(1)[1].StartIntActual);   // mitred alike
    EXPECT_EQ(ext[0].WallNumber, j.walls().GetStartExternalWall(1)[0].WallNumber);

    // Onto a sub-floor plan the external walls become boundary segments.
    j.job.PutSubFloorPlan(3, true);
    marks.clear();
    EXPECT_FALSE(j.walls().CopyAllWallData(mct_Australia, 3, 1, 0, j.job.LastMark, j.sys, j.db, j.orig, &j.job, true,
                                           false, false, marks));   // no sub-floor model installed
    EXPECT_TRUE(marks.isEmpty());
    EXPECT_EQ(j.walls().externalCount(3), 0);
    QList<QPoint> segments;
    int ordered = 0;
    // The hooks are shared by the whole program. This one stands in for the sub-floor model: it
    // records the segment and draws a mark from the job's counter, which is why the expected marks
    // are the last two values of LastMark.
    wallSubFloorHooks().AddSubExternalData = [&](MaterialCodeTypeSet, const QPoint& s, const QPoint& e, int& lastMark,
                                                 int& newMark, int floor, int, bool, const QString& type,
                                                 const QString&, const QString&, const QString&, TTakeoffData*) {
        EXPECT_EQ(floor, 3);
        EXPECT_EQ(type, "BV");
        segments << s << e;
        newMark = ++lastMark;
        return true;
    };
    // Counted to show that the ordering runs once for the copy and not once per segment.
    wallSubFloorHooks().PlaceSubExternalIntoOrder = [&](MaterialCodeTypeSet, int floor, int, bool, const QString&,
                                                        const QString&, const QString&, TTakeoffData*) {
        EXPECT_EQ(floor, 3);
        ++ordered;
    };
    EXPECT_TRUE(j.walls().CopyAllWallData(mct_Australia, 3, 1, 0, j.job.LastMark, j.sys, j.db, j.orig, &j.job, true,
                                          false, false, marks));
    // Must be reset before the test ends: the lambdas hold references to local variables, and a
    // later copy onto a sub-floor plan would call them after those are gone.
    wallSubFloorHooks() = WallSubFloorHooks();
    EXPECT_EQ(segments, QList<QPoint>({{0, 0}, {0, 3000}, {0, 3000}, {4000, 3000}}));
    EXPECT_EQ(ordered, 1);
    EXPECT_EQ(marks, QStringList({QString("%1 %2").arg(a).arg(j.job.LastMark - 1),
                                  QString("%1 %2").arg(b).arg(j.job.LastMark)}));
    EXPECT_EQ(j.walls().externalCount(3), 0);
}

TEST(TTakeoffWallData, TheJobCopiesSizesAndEmptiesItsWallsWithItsFloors)
{
    Job j(2);
    const int a = j.ext({0, 0}, {0, 3000}, "BV", "R", false, 2);
    const int c = j.intw({1000, 0}, {1000, 3000}, "R", 2);
    // The bearing widths of a wall: external skin, cavity and frame; an internal wall's thickness.
    int ext = -1, cav = -1, width = -1;
    // The widths start at -1, so a value that is never written can't pass for a real result.
    j.job.GetElementWidth(mct_Australia, a, 2, ext, cav, width, j.sys);
    EXPECT_EQ(std::tuple(ext, cav, width), std::tuple(110, 70, 90));
    j.job.GetElementWidth(mct_Australia, c, 2, ext, cav, width, j.sys);
    EXPECT_EQ(std::tuple(ext, cav, width), std::tuple(0, 0, 70));
    // The wall is on floor 2, so asking on floor 1 finds nothing and gives 0 instead of keeping
    // the 70 from the call before.
    j.job.GetElementWidth(mct_Australia, c, 1, ext, cav, width, j.sys);
    EXPECT_EQ(width, 0);

    TTakeoffData copy;
    copy.CopyFromClass(j.job);
    EXPECT_EQ(copy.GetTakeoffWallData().GetStartExternalWall(2), j.walls().GetStartExternalWall(2));
    EXPECT_EQ(copy.GetTakeoffWallData().GetStartInternalWall(2), j.walls().GetStartInternalWall(2));
    EXPECT_EQ(copy.GetTakeoffWallData().GetLastWallNumber(), 2);

    // Going down to one floor drops the walls of floor 2, so raising the number again must not
    // bring them back.
    j.job.PutNumberOfFloors_(1);
    j.job.PutNumberOfFloors_(2);
    EXPECT_EQ(j.walls().externalCount(2), 0);   // a floor given back starts empty
    copy.DisposeCurrentFloor(2, QString(), QString(), false);
    EXPECT_EQ(copy.GetTakeoffWallData().externalCount(2), 0);
    EXPECT_EQ(copy.GetTakeoffWallData().internalCount(2), 0);
}

TEST(TTakeoffWallData, ACentredWallIsPlacedOnceAndStaysThere)
{
    Job j;
    // "C" asks for the wall to be centred on the drawn line: half of 70 to either side puts the
    // faces at -35 and 35.
    const int c = j.intw({0, 0}, {0, 1000}, "C");
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(j.walls().SetInternalLBWall(c, 1));
        QPoint s, e;
        j.walls().GetInternalActual(s, e);
        EXPECT_EQ(s, QPoint(-35, 0));   // the "L" face of a 70 wall centred on X = 0
        EXPECT_EQ(e, QPoint(-35, 1000));
        j.walls().GetInternalIntSkinActual(s, e);
        EXPECT_EQ(s, QPoint(35, 0));
        // The stored orientation is now "R", so a recomputation adds 70 to the moved line at -35
        // and lands on 35 again. Had "C" stayed, another 35 would be taken off in each pass.
        EXPECT_EQ(j.walls().GetInternalWallOrientation(), "R");
        // Recomputes at the end of a pass, so the second and third passes check a wall that has
        // already been placed.
        j.walls().SetInternalWallIntSkin(1, j.sys, j.db, j.orig, &j.job, false, false);
    }
}
