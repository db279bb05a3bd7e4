/*
 * Exercises the store of construction lines through its public calls: marks, the cursor, the snap
 * search, saving and loading, and the mirror, rotate and floor copy steps. The Lines fixture pairs
 * the store with the mark counter that its calls draw from by reference, and most checks read the
 * lines back through the store's own cursor. That cursor is shared state, so a line has to be
 * selected before its points, angle or print flag are read. The snap search is tested twice, on a
 * small hand-made layout and on random lines against bruteSnap, a plain reference search.
 */
#include "model/takeoff/TTakeConstructData.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace {

// Lines of floor 1 with their marks, screen points equal to the actual ones.
struct Lines {
    TTakeConstructData data;
    // AddConstructPtr, Load and CopyAllConstructdata draw from this counter when a line needs a
    // new mark, so a test sets it beforehand to predict the marks it will see.
    int lastMark = 0;
    explicit Lines(int floors = 1) { data.SetArraySizes(0, floors); }
    void add(QPoint s, QPoint e, int mark = -1, int f = 1)
    {
        // A negative mark makes the store draw the next one from lastMark; a mark of 0 or more is
        // kept as given and leaves the counter alone.
        PConstructData d = data.AddConstructPtr(f, mark, lastMark);
        d->StartActualCo_ord = d->StartScreenCo_ord = s;
        d->EndActualCo_ord = d->EndScreenCo_ord = e;
    }
    QList<int> marks(int f = 1)
    {
        QList<int> out;
        // The walk moves the store's cursor and leaves it on the last line of the floor, so a test
        // that needs a particular line must select it again afterwards.
        for (bool ok = data.SetConstructToStart(f); ok; ok = data.SetNextConstruct())
            out.append(data.GetConstructSearchMark());
        return out;
    }
};

// The snap search as a plain walk over every pair of lines: the reference
// the search of the class must agree with, point for point.
bool bruteSnap(const QList<TConstructData>& lines, int X, int Y, int box, double& Dist, QPoint& actual,
               QPoint& screen, QStringList* List)
{
    bool found = false;
    auto take = [&](const QPoint& s, const QPoint& a, int mark) {
        // Set before the distance and duplicate checks: the result tells whether a point lies in
        // the box, even when a nearer point is already known or the point is already listed.
        found = true;
        if (!List) {
            if (TakeoffUtilities::Closest(s, X, Y, Dist)) {
                actual = a;
                screen = s;
            }
            return;
        }
        // A point counts as listed when a construction line entry has the same actual coordinates.
        // The mark and the screen point are not compared, so the entry of the first line to offer
        // the point stands. Entries of other kinds, such as one that starts with "Wall", do not
        // block it.
        const QString ax = QString::number(a.x()), ay = QString::number(a.y());
        for (const QString& entry : std::as_const(*List))
            if (KelvraCompString::ExtractCommaWord(entry, 1).contains(QLatin1String("Construction Line")) &&
                KelvraCompString::ExtractCommaWord(entry, 3) == ax && KelvraCompString::ExtractCommaWord(entry, 4) == ay)
                return;
        List->append(QStringLiteral("Construction Line,%1,%2,%3,%4,%5").arg(mark).arg(ax, ay).arg(s.x()).arg(s.y()));
    };
    auto inBox = [&](const QPoint& p) { return TakeoffUtilities::Match(p, X, Y, box); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TConstructData& L = lines[i];
        if (inBox(L.StartScreenCo_ord))
            take(L.StartScreenCo_ord, L.StartActualCo_ord, L.SearchMark);
        if (inBox(L.EndScreenCo_ord))
            take(L.EndScreenCo_ord, L.EndActualCo_ord, L.SearchMark);
        // Starting at i + 1 looks at each pair once, and a crossing is therefore listed under the
        // mark of the earlier line.
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const TConstructData& K = lines[j];
            QPoint c;
            if (!KelvraCompMath::FindLineCommonPoint(L.StartScreenCo_ord, L.EndScreenCo_ord, K.StartScreenCo_ord,
                                                     K.EndScreenCo_ord, 0, c))
                continue;
            // A crossing on an end of either line is left out because that end is offered by
            // itself. At a T-junction the entry thus carries the mark of the line that ends there.
            // A crossing outside the box goes to the next pair without using up the one crossing
            // taken below.
            if (c == L.StartScreenCo_ord || c == L.EndScreenCo_ord || c == K.StartScreenCo_ord ||
                c == K.EndScreenCo_ord || !inBox(c))
                continue;
            QPoint a;
            // The actual point comes from crossing the actual lines, not from converting the
            // screen point.
            KelvraCompMath::FindLineIntersectPoint(L.StartActualCo_ord, L.EndActualCo_ord, K.StartActualCo_ord,
                                                   K.EndActualCo_ord, a);
            take(c, a, L.SearchMark);
            break;
        }
    }
    return found;
}

QByteArray tagString(const char* s)
{
    // Byte 6, the length in a single byte, then the characters, so this form suits texts of up to
    // 255 characters.
    return QByteArray(1, 6) + QByteArray(1, char(qstrlen(s))) + QByteArray(s);
}

} // namespace

TEST(TTakeConstructData, RenumberingMovesMarksAtAndAboveTheNewMark)
{
    Lines l;
    for (int m : {3, 5, 12, 13})
        l.add({0, 0}, {10, 0}, m);
    QStringList newMarks;
    // Mark 12 becomes 5. The other marks from 5 upwards rise by one to make room, 5 to 6 and 13 to
    // 14, even though 13 lay above the old place; 3 is below and stays. The list reports "old new"
    // pairs in line order, without the unchanged line.
    l.data.ChangeConstructCreationNumber(12, 5, 1, newMarks);
    EXPECT_EQ(l.marks(), QList<int>({3, 6, 5, 14}));
    EXPECT_EQ(newMarks, QStringList({"5 6", "12 5", "13 14"}));
}

TEST(TTakeConstructData, CursorAndMarks)
{
    Lines l;
    l.add({0, 0}, {10, 0}, 0);
    l.add({0, 0}, {0, 10});
    EXPECT_EQ(l.marks(), QList<int>({0, 1}));   // a stored 0 is kept; a negative draws one
    ASSERT_TRUE(l.data.SetConstructToStart(1));
    ASSERT_TRUE(l.data.SetNextConstruct());
    EXPECT_FALSE(l.data.SetNextConstruct());
    EXPECT_EQ(l.data.GetConstructSearchMark(), 1);   // stays on the last line
    EXPECT_DOUBLE_EQ(l.data.GetConstructLineAngle(), 90.0);
    // No line has mark 7. The angle then reads 0 instead of the 90 of the line selected before, so
    // a failed selection does not leave the old line answering.
    EXPECT_FALSE(l.data.SetConstructData(7, 1));
    EXPECT_DOUBLE_EQ(l.data.GetConstructLineAngle(), 0.0);
    // The search starts from -5, below both marks on the floor, and comes back with the larger
    // one, 1.
    EXPECT_EQ(l.data.GetLastSearchMark(-5, 1), 1);
    QPoint s, e;
    EXPECT_FALSE(l.data.DeleteConstructLine(9, 1, s, e));
    // Deleting hands back the ends of the line removed; an unknown mark returns false and removes
    // nothing.
    EXPECT_TRUE(l.data.DeleteConstructLine(1, 1, s, e));
    EXPECT_EQ(e, QPoint(0, 10));
    EXPECT_EQ(l.marks(), QList<int>({0}));
}

TEST(TTakeConstructData, SnapSearchOffersEndsAndInteriorCrossingsOnce)
{
    // The lines draw marks 1 to 5 in the order added, which are the marks the expected entries
    // carry.
    Lines l;
    l.add({0, 50}, {100, 50});    // A
    l.add({50, 0}, {50, 100});    // B crosses A at (50, 50)
    l.add({100, 50}, {100, 0});   // C shares A's end
    l.add({0, 0}, {0, 50});       // D: its end (0, 50) lies on A's start... end-to-end
    l.add({20, 50}, {20, 90});    // E: T-junction on A at (20, 50)
    struct Case {
        const char* name;
        int x, y, box;
        QStringList listed;
    };
    // At the shared end, A's end and C's start have the same actual point, so one entry with A's
    // mark 1 remains. At the T-junction the point is E's own start, hence mark 5.
    const Case cases[] = {
        {"crossing", 52, 49, 5, {"Construction Line,1,50,50,50,50"}},
        {"shared end", 99, 51, 3, {"Construction Line,1,100,50,100,50"}},
        {"T-junction", 21, 50, 2, {"Construction Line,5,20,50,20,50"}},
        {"nothing", 70, 70, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList list;
        double dist = 1e9;
        QPoint a, s;
        EXPECT_EQ(l.data.SearchConstructForScreenPointMatch(c.x, c.y, c.box, 1, false, dist, a, s, &list),
                  !c.listed.isEmpty());
        EXPECT_EQ(list, c.listed);
        // Listing points must not touch the distance, which belongs to the search for the nearest
        // one.
        EXPECT_EQ(dist, 1e9);
    }
    // Without a list the nearest wins; of equal distances the first.
    double dist = 1e9;
    // Starts away from any point of the layout, so a result that was never written would show.
    QPoint a(-1, -1), s;
    // The box reaches from x = 37 to 157. It holds the crossing at (50, 50), 47 away, and the
    // shared end at (100, 50), which wins at distance 3.
    EXPECT_TRUE(l.data.SearchConstructForScreenPointMatch(97, 50, 60, 1, false, dist, a, s, nullptr));
    EXPECT_EQ(a, QPoint(100, 50));
    EXPECT_DOUBLE_EQ(dist, 3.0);
}

TEST(TTakeConstructData, SnapSearchAgreesWithTheWalkOverEveryPair)
{
    // Lines on a coarse grid, so that ends are shared, lines are collinear,
    // overlap, cross at ends and in interiors; a few are single points.
    // Actual points are the screen points scaled, so a crossing's actual
    // point is told apart from its screen point.
    std::mt19937 rng(26);
    std::uniform_int_distribution<int> grid(0, 20);
    std::uniform_int_distribution<int> kind(0, 9);
    Lines l;
    std::set<std::pair<int, int>> ends;
    for (int n = 0; n < 100; ++n) {
        QPoint s(grid(rng) * 10, grid(rng) * 10);
        QPoint e(grid(rng) * 10, grid(rng) * 10);
        switch (kind(rng)) {
        case 0: e.setY(s.y()); break;   // horizontal
        case 1: e.setX(s.x()); break;   // vertical
        case 2: e = s; break;           // a point
        case 3: s += QPoint(grid(rng) - 10, grid(rng) - 10); break;   // off the grid
        default: break;
        }
        PConstructData d = l.data.AddConstructPtr(1, -1, l.lastMark);
        d->StartScreenCo_ord = s;
        d->EndScreenCo_ord = e;
        // No whole number equals five times itself plus 3 or minus 7, so an actual point never
        // coincides with its screen point.
        d->StartActualCo_ord = s * 5 + QPoint(3, -7);
        d->EndActualCo_ord = e * 5 + QPoint(3, -7);
        ends.insert({d->StartActualCo_ord.x(), d->StartActualCo_ord.y()});
        ends.insert({d->EndActualCo_ord.x(), d->EndActualCo_ord.y()});
    }
    // A copy of the stored lines, marks included, so that both searches work on the same data in
    // the same order.
    const QList<TConstructData> lines = *l.data.lines(1);
    std::uniform_int_distribution<int> where(-20, 220);
    std::uniform_int_distribution<int> boxes(0, 40);
    int hits = 0, crossings = 0;
    for (int q = 0; q < 300; ++q) {
        // Ten of the 300 queries use a box of 1000, which covers the whole field and makes both
        // searches handle very many points at once.
        const int x = where(rng), y = where(rng), box = q % 30 == 0 ? 1000 : boxes(rng);
        SCOPED_TRACE(QStringLiteral("(%1, %2) box %3").arg(x).arg(y).arg(box).toStdString());
        // nearest kept
        double dist = q % 3 == 0 ? 4.0 : 1e9, wantDist = dist;
        // Every third query starts with a distance of 4, as if a nearer point were already known.
        // Points farther away must then leave these values alone while the result is still true.
        QPoint a(-1, -1), s(-1, -1), wantA = a, wantS = s;
        const bool want = bruteSnap(lines, x, y, box, wantDist, wantA, wantS, nullptr);
        EXPECT_EQ(l.data.SearchConstructForScreenPointMatch(x, y, box, 1, false, dist, a, s, nullptr), want);
        EXPECT_EQ(dist, wantDist);
        EXPECT_EQ(a, wantA);
        EXPECT_EQ(s, wantS);
        // every point listed, after an entry already there
        QStringList list{QStringLiteral("Wall,1,0,0,0,0")}, wantList = list;
        bruteSnap(lines, x, y, box, wantDist, wantA, wantS, &wantList);
        EXPECT_EQ(l.data.SearchConstructForScreenPointMatch(x, y, box, 1, false, dist, a, s, &list), want);
        EXPECT_EQ(list, wantList);
        hits += want;
        // Entry 0 is the "Wall" entry put in beforehand. A listed point that is no line's end must
        // be a crossing; the huge boxes are left out so that they cannot reach the required count
        // by themselves.
        for (qsizetype i = 1; box < 1000 && i < wantList.size(); ++i)
            crossings += !ends.contains({KelvraCompString::ExtractCommaWord(wantList[i], 3).toInt(),
                                         KelvraCompString::ExtractCommaWord(wantList[i], 4).toInt()});
    }
    // the fixture does reach the cases it is there for
    EXPECT_GT(hits, 100);
    // Some queries must find nothing, or the false result would go untested.
    EXPECT_GT(300 - hits, 10);
    EXPECT_GT(crossings, 20);
}

TEST(TTakeConstructData, FileFormsAndTheOlderSingleFloorSection)
{
    QTemporaryDir dir;
    Lines l(2);
    l.add({1, -2}, {300, 4}, 7);
    l.data.SetConstructData(7, 1);
    l.data.PutPrintOnJoistPlan(true);
    l.add({5, 6}, {7, 8}, 9);
    QByteArray bytes;
    {
        TKXIniFile ini(dir.filePath("job.TOF"));
        ini.beginFreshUpdate();
        TKXWriter w(&bytes);
        l.data.Save(ini, w, 1);
        l.data.Save(ini, w, 2);
        ASSERT_TRUE(ini.endUpdate());
    }
    // Each floor gives byte 2, its line count, then one string per line starting with the mark.
    // Floor 2 is empty but still writes its count of 0. The explicit lengths keep that zero byte,
    // at which a plain C string would end.
    const QByteArray expected = QByteArray("\x02\x02", 2) + tagString("7 1 -2 300 4 1") + tagString("9 5 6 7 8 0") +
                                QByteArray("\x02\x00", 2);
    EXPECT_EQ(bytes, expected);
    QFile f(dir.filePath("job.TOF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    EXPECT_TRUE(ini.contains("[1Construction Lines]"));
    EXPECT_TRUE(ini.contains("7=1 -2 300 4 1"));
    // Unlike the stream, the ini file gets no section for a floor without lines.
    EXPECT_FALSE(ini.contains("2Construction Lines"));

    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        Lines back(2);
        TKXIniFile in(dir.filePath("job.TOF"));
        TKXReader r(bytes);
        // With a reader the lines come from the stream, without one from the ini sections; both
        // must give the same lines.
        back.data.Load(in, stream ? &r : nullptr, back.lastMark, 1, nullptr);
        back.data.Load(in, stream ? &r : nullptr, back.lastMark, 2, nullptr);
        EXPECT_EQ(back.marks(), QList<int>({7, 9}));
        ASSERT_TRUE(back.data.SetConstructData(7, 1));
        QPoint s, e;
        back.data.GetConstructActual(s, e);
        EXPECT_EQ(s, QPoint(1, -2));
        EXPECT_EQ(e, QPoint(300, 4));
        EXPECT_TRUE(back.data.GetPrintOnJoistPlan());
        // Loading lines that have their own marks leaves the counter as it was.
        EXPECT_EQ(back.lastMark, 0);
        EXPECT_EQ(back.data.lineCount(2), 0);
    }

    // "0 0 0 0" on floor 1 takes the single-floor section; "0 0 0 0 0" does not.
    QFile old(dir.filePath("old.TOF"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[1Construction Lines]\n4=0 0 0 0\n5=0 0 0 0 0\n-1=1 1 2 2 1\n"
              "[Construction Lines]\n4=10 20 30 40 1\n5=50 60 70 80 1\n");
    old.close();
    Lines back;
    back.lastMark = 20;
    TKXIniFile in(dir.filePath("old.TOF"));
    back.data.Load(in, nullptr, back.lastMark, 1, nullptr);
    // Key -1 is negative and draws 21 from the counter at 20; the other two keep their keys as
    // marks.
    EXPECT_EQ(back.marks(), QList<int>({4, 5, 21}));
    QPoint s, e;
    back.data.SetConstructData(4, 1);
    back.data.GetConstructActual(s, e);
    EXPECT_EQ(e, QPoint(30, 40));
    EXPECT_TRUE(back.data.GetPrintOnJoistPlan());
    back.data.SetConstructData(5, 1);
    back.data.GetConstructActual(s, e);
    EXPECT_EQ(e, QPoint(0, 0));
}

TEST(TTakeConstructData, MirrorRotateAndFloorCopy)
{
    Lines l(2);
    l.add({100, 0}, {100, 200}, 4);
    // Mirroring about x = 50 takes x = 100 to 2 * 50 - 100 = 0 and leaves y alone.
    l.data.MirrorConstructImage(1, 50, false);
    QPoint s, e;
    l.data.SetConstructData(4, 1);
    l.data.GetConstructActual(s, e);
    EXPECT_EQ(s, QPoint(0, 0));
    EXPECT_EQ(e, QPoint(0, 200));
    l.data.RotateImage(1, 90, {0, 0});   // +Y turns towards +X
    l.data.GetConstructActual(s, e);
    EXPECT_EQ(e, QPoint(200, 0));
    l.lastMark = 10;
    QStringList copied;
    // The target floor comes first, then the source. The copy draws 11 from the counter at 10, and
    // the list pairs the old mark with the new.
    l.data.CopyAllConstructdata(2, 1, l.lastMark, nullptr, copied);
    EXPECT_EQ(copied, QStringList({"4 11"}));
    EXPECT_EQ(l.marks(2), QList<int>({11}));
    TTakeConstructData copy;
    // The receiving object was given no floor sizes beforehand; the copy brings both floors with
    // their lines.
    copy.CopyFromClass(l.data, 2);
    EXPECT_EQ(copy.lineCount(1), 1);
    EXPECT_EQ(copy.lineCount(2), 1);
}
