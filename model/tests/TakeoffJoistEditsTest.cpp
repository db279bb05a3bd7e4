/*
 * Checks the edits made to joist areas in memory: adding them from boundary lines, hit testing,
 * rotating, mirroring, renumbering and copying a floor. Each test builds its own data, runs an
 * edit and reads the records back, mostly through the current area that TTakeJoistData keeps.
 * Order matters for that reason: AddJoistArea and SetJoistData make an area current, while a
 * search or a sum over a floor leaves none current. New marks are drawn from a counter the caller
 * passes by reference.
 */
#include "model/takeoff/TTakeoffData.h"

#include "core/maths/KelvraCompMath.h"
#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// One line is a support mark, start x and y, end x and y, and a closing flag. "6 4000 0 4000 3000
// 1" is support 6 running from (4000, 0) to (4000, 3000) with the flag set.
QStringList extents(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << l;
    return out;
}

// Walks with the data's own cursor, so it moves the current area. A floor without areas gives an
// empty list because SetJoistAreaToStart returns false.
QList<int> areaMarks(TTakeJoistData& data, int floor)
{
    QList<int> out;
    for (bool on = data.SetJoistAreaToStart(floor); on; on = data.SetNextJoist())
        out << data.GetJoistLineMark();
    return out;
}

} // namespace

TEST(TakeoffJoistEdits, AddedAreasTakeTheirBoundariesInLineOrder)
{
    TTakeJoistData data;
    // The counter holds the last mark used. It is raised first and then handed out, so 41 gives
    // the new area mark 42 and the caller's variable ends at 42 too.
    qint32 last = 41;
    TDefaultJoistData d;
    d.DefaultJoistOverSupport = true;
    const QStringList lines = extents({"5 0 0 4000 0 0", "6 4000 0 4000 3000 1", "7 10 10 10 10 0"});
    EXPECT_EQ(data.AddJoistArea(1, &lines, last, &d, false, nullptr), 42);
    EXPECT_EQ(last, 42);
    EXPECT_EQ(data.GetJoistLineMark(), 42);
    const QList<TJoistBoundaryRecord>& b = data.GetJoistDataPtr()->StartJoistBoundaryRecord;
    ASSERT_EQ(b.size(), 2);   // the zero-length one is gone
    EXPECT_EQ(b.at(0).SearchMark, 5);
    EXPECT_EQ(b.at(0).EndExtent, QPoint(4000, 0));
    // The default asks for joists over supports. A closing flag of 0 lets it stand, while the 1 on
    // the line of support 6 turns it off for that boundary alone.
    EXPECT_TRUE(b.at(0).JoistOverSupport);
    EXPECT_EQ(b.at(1).StartExtent, QPoint(4000, 0));
    EXPECT_FALSE(b.at(1).JoistOverSupport);
    // a sub-floor area never runs over its supports
    data.AddJoistArea(1, &lines, last, &d, true, nullptr);
    // Lines and defaults are the same as for the first area, so the fifth argument accounts for
    // the change. The added area is current, which makes index 0 its own first boundary.
    EXPECT_FALSE(data.GetJoistDataPtr()->StartJoistBoundaryRecord.at(0).JoistOverSupport);
}

// Overlaps are flagged through IgnoreBoundary and not removed, so the list keeps its length and
// order and the flags can be compared by position.
TEST(TakeoffJoistEdits, OverlappingBoundariesOfOneSupportKeepTheLongest)
{
    struct Case {
        const char* name;
        QStringList lines;
        QList<bool> ignored;
    };
    // A boundary is ignored when it lies on the same support and the same line within another:
    // 1000 to 2000 falls inside 0 to 4000, whichever comes first. Of two equal ones the later is
    // ignored, even when drawn in the opposite direction. A different mark, or a line one unit
    // away, keeps both.
    const Case cases[] = {
        {"inner first", extents({"5 1000 0 2000 0 0", "5 0 0 4000 0 0"}), {true, false}},
        {"inner later", extents({"5 0 0 4000 0 0", "5 1000 0 2000 0 0"}), {false, true}},
        {"equal", extents({"5 0 0 4000 0 0", "5 4000 0 0 0 0"}), {false, true}},
        {"other support", extents({"5 0 0 4000 0 0", "6 1000 0 2000 0 0"}), {false, false}},
        {"off the line", extents({"5 0 0 4000 0 0", "5 1000 1 2000 1 0"}), {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTakeJoistData data;
        qint32 last = 0;
        data.AddJoistArea(1, &c.lines, last, nullptr, false, nullptr);
        QList<bool> ignored;
        for (const TJoistBoundaryRecord& b : data.GetJoistDataPtr()->StartJoistBoundaryRecord)
            ignored << b.IgnoreBoundary;
        EXPECT_EQ(ignored, c.ignored);
    }
}

TEST(TakeoffJoistEdits, AreaSearchUsesTheBoundaryPolygonOnScreen)
{
    TTakeoffData job;
    job.PutPlanScale(0.1);
    TTakeJoistData& data = job.GetJoistData();
    qint32 last = 0;
    // an L-shaped area drawn as six boundaries sharing their corners
    const QStringList lines = extents({"1 0 0 4000 0 0", "2 4000 0 4000 2000 0", "3 4000 2000 2000 2000 0",
                                       "4 2000 2000 2000 4000 0", "5 2000 4000 0 4000 0", "6 0 4000 0 0 0"});
    const int mark = data.AddJoistArea(1, &lines, last, nullptr, false, nullptr);
    // The search takes screen coordinates, so the points of the cases, given in plan units, are
    // converted by the same job that is passed to the search.
    auto at = [&](int x, int y) { return job.ConverttoScreen(QPoint(x, y), true); };
    struct Case {
        QPoint actual;
        bool inside;
    };
    // (3000, 3000) lies within the overall 4000 by 4000 extent but in the notch of the L, so a
    // test against the bounding rectangle would wrongly accept it. The corner (0, 0) counts as
    // inside.
    const Case cases[] = {{{1000, 1000}, true}, {{1000, 3000}, true}, {{3000, 3000}, false}, {{0, 0}, true},
                          {{5000, 1000}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.actual.x()).arg(c.actual.y()).toStdString());
        const QPoint p = at(c.actual.x(), c.actual.y());
        // Starts at -1 because a miss must leave it there; a hit stores the mark of the area.
        int found = -1;
        EXPECT_EQ(data.SearchForJoistArea(p.x(), p.y(), 1, found, job, false), c.inside);
        EXPECT_EQ(found, c.inside ? mark : -1);
    }
    // the screen offsets shift the polygon
    data.SetAllCalculateLayout(-1000, 0, 1, true);
    // (3900, 1000) is inside the unshifted L. With an offset of -1000 the hit area sits 1000
    // screen units further right, so this point misses and the one at x + 1000 hits.
    const QPoint p = at(3900, 1000);
    int found = -1;
    EXPECT_FALSE(data.SearchForJoistArea(p.x(), p.y(), 1, found, job, false));
    EXPECT_TRUE(data.SearchForJoistArea(p.x() + 1000, p.y(), 1, found, job, false));
    // The search leaves no area current even after a hit, so code that goes on to edit the area
    // has to select it by the mark returned.
    EXPECT_EQ(data.GetJoistDataPtr(), nullptr);
}

TEST(TakeoffJoistEdits, RotatingAndRenumbering)
{
    TTakeJoistData data;
    qint32 last = 0;
    struct Case {
        double angle;
        int by;
        double expected;
    };
    // The sum is folded once it passes 180: 170 + 90 = 260 becomes 80, and 90 + 270 = 360 becomes
    // 0. A negative result is kept, so 0 - 90 stays -90.
    const Case cases[] = {{170, 90, 80}, {90, 270, 0}, {0, -90, -90}, {45, 45, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TTakeJoistData one;
        PJoistData a = one.AddJoistData(1, -1, last, nullptr, nullptr);
        a->JoistAngle = c.angle;
        // Cleared first, so that the true expected below can come only from the rotation.
        a->CalculateLayout_ = false;
        a->SizeLabelActualPoint = QPoint(100, 0);
        // Boundaries are added to the current area, so the area must be selected before the next
        // line.
        one.SetJoistData(a->SearchMark, 1);
        one.AddJoistBoundaryRecord(nullptr, false, false)->EndExtent = QPoint(1000, 0);
        one.RotateImage(1, c.by, QPoint(0, 0));
        EXPECT_EQ(a->JoistAngle, c.expected);
        EXPECT_TRUE(a->CalculateLayout_);
        QPoint expectedEnd(1000, 0);
        // The point turns by the full angle of the case; only the stored joist angle is folded.
        KelvraCompMath::RotatePoint(expectedEnd, QPoint(0, 0), c.by);
        EXPECT_EQ(a->StartJoistBoundaryRecord.first().EndExtent, expectedEnd);
        EXPECT_NE(a->SizeLabelActualPoint, QPoint(100, 0));
    }

    for (int m = 1; m <= 10; ++m)
        data.AddJoistData(1, m, last, nullptr, nullptr);
    QStringList pairs;
    // Area 8 takes mark 3, and the other marks from 3 upwards rise by one to make room: 3 becomes
    // 4, 7 becomes 8 and 10 becomes 11. Storage order does not change, which is why 3 shows up in
    // eighth place. The pairs record "old new" for translating other references.
    data.ChangeJoistCreationNumber(8, 3, 1, pairs);
    EXPECT_EQ(areaMarks(data, 1), QList<int>({1, 2, 4, 5, 6, 7, 8, 3, 10, 11}));
    EXPECT_EQ(pairs.at(2), "3 4");
    EXPECT_EQ(pairs.at(7), "8 3");
}

TEST(TakeoffJoistEdits, RenumberingReachesEveryMarkAnAreaHolds)
{
    TTakeJoistData data;
    qint32 last = 0;
    PJoistData a = data.AddJoistData(1, 20, last, nullptr, nullptr);
    data.SetJoistData(20, 1);
    data.AddJoistBoundaryRecord(nullptr, false, false)->SearchMark = 8;
    data.AddJoistBoundaryRecord(nullptr, false, false)->SearchMark = 9;
    TTakeJoistData::AddInternalSupportRecord(nullptr, *a)->SearchMark = 8;
    a->JoistSetoutfromElementMark = 8;
    a->MidSpanBlockingString = "3 2 -8 -9 0,2 1 4 -5 1,";
    PJoistPointData p = TTakeJoistData::AddJoistPointData(false, false, false, 1, *a);
    p->StartBearMark = 8;
    p->EndBearMark = 9;
    // Each mark is translated once, by the first pair that matches. 8 becomes 3 and is not carried
    // on to 4 by "3 4", and the later "8 99" has no effect. Mark 9 has no pair and stays.
    data.CheckJoistBoundariesforNewSearchNumber(1, {"8 3", "3 4", "8 99"});
    EXPECT_EQ(a->StartJoistBoundaryRecord.at(0).SearchMark, 3);
    EXPECT_EQ(a->StartJoistBoundaryRecord.at(1).SearchMark, 9);
    EXPECT_EQ(a->StartInternalSupportRecord.first().SearchMark, 3);
    EXPECT_EQ(a->JoistSetoutfromElementMark, 3);
    // Only the negative entries are support marks. -8 turns into -3, while the leading 3 is left
    // alone although a pair for 3 exists.
    EXPECT_EQ(a->MidSpanBlockingString, "3 2 -3 -9 0,2 1 4 -5 1,");
    EXPECT_EQ(p->StartBearMark, 3);
    EXPECT_EQ(p->EndBearMark, 9);
}

TEST(TakeoffJoistEdits, MirroringKeepsThePreMirrorJoistsWhenTheOrderReverses)
{
    struct Case {
        double angle;
        bool aboutX;
        bool filled;
    };
    // The list fills for angle 0 when y is flipped and for angle 90 when x is flipped. The other
    // two pairings leave the joist order as it was, and the list stays empty.
    const Case cases[] = {{90, false, true}, {0, false, false}, {0, true, true}, {270, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        TTakeJoistData data;
        qint32 last = 0;
        PJoistData a = data.AddJoistData(1, -1, last, nullptr, nullptr);
        a->JoistAngle = c.angle;
        a->OverRideOrderLengths << "1 3000";
        a->SetoutLabelPoint = QPoint(100, 100);
        for (int n : {0, 1, 2, 3})
            TTakeJoistData::AddJoistPointData(false, false, false, 1, *a)->JoistNumber = n;
        data.SetJoistData(a->SearchMark, 1);
        TJoistBoundaryRecord& b = *data.AddJoistBoundaryRecord(nullptr, false, false);
        b.StartExtent = QPoint(100, 200);
        data.PutSetoutPoint(1, QPoint(300, 50));
        // The mirror line is at 1000, so a coordinate c becomes 2000 - c: y 200 goes to 1800 about
        // x, and x 300 goes to 1700 otherwise. The other coordinate is untouched.
        data.MirrorJoistsImage(1, 1000, c.aboutX);
        QList<int> pre;
        for (const TJoistPointData& p : a->StartPreMirroredJoists)
            pre << p.JoistNumber;
        // Joists 0, 1, 2, 3 are kept in reverse order and without number 0, giving 3, 2, 1.
        EXPECT_EQ(pre, c.filled ? QList<int>({3, 2, 1}) : QList<int>());
        EXPECT_EQ(b.StartExtent, c.aboutX ? QPoint(100, 1800) : QPoint(1900, 200));
        EXPECT_EQ(a->SetoutLabelPoint, c.aboutX ? QPoint(100, 1900) : QPoint(1900, 100));
        EXPECT_EQ(data.GetSetoutPoint(1, 1), c.aboutX ? QPoint(300, 1950) : QPoint(1700, 50));
        EXPECT_EQ(a->JoistAngle, c.angle);
    }
}

TEST(TakeoffJoistEdits, CopyingAFloorGivesNewMarksAndTranslatesSupports)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TTakeoffSystemdata settings;
    settings.PutDefaultJoistCode("J");
    TDesignData design;
    design.InitDesignRecord();
    design.PutMark("J1");
    design.PutTimber("LVL");
    design.PutDepth(300);
    // The design must be on disk before the floor is copied, since its copy is looked for there
    // under the new mark.
    ASSERT_TRUE(design.SaveMark(dir.path(), "JOB", dir.path()));

    TTakeJoistData& data = job.GetJoistData();
    // A reference to the job's own counter, so marks drawn here and by the job cannot collide.
    // From 50 the area gets 51 and its copy 52.
    qint32& last = job.LastMark;
    last = 50;
    const QStringList lines = extents({"10 0 0 4000 0 0", "11 4000 0 4000 3000 0"});
    data.AddJoistArea(1, &lines, last, nullptr, false, nullptr);
    PJoistData S = data.GetJoistDataPtr();
    S->Mark = "J1";
    S->Spacing = 600;
    S->LineColor = 7;
    S->JoistSetoutfromElementMark = 11;
    S->MidSpanBlockingString = "3 1 -10 -11 0,";
    S->OverRideOrderLengths << "1 3000";
    TTakeJoistData::AddInternalSupportRecord(nullptr, *S)->SearchMark = 12;
    S->StartInternalSupportRecord.first().BlockingAt1800_ = true;
    S->StartJoistBoundaryRecord[0].GlueLamFinishGrade = "A";
    data.PutSetoutPoint(1, QPoint(5, 5));

    // the walls were copied before the joists: 10 -> 60
    QStringList pairs{"10 60"};
    // The pairs are read and extended: "10 60" translates the supports, and "51 52" is appended
    // for the copied area. The target floor comes before the source floor.
    data.CopyFloorJoistData(mct_Australia, 2, 1, last, pairs, job, settings, dir.path(), "JOB", dir.path());
    ASSERT_TRUE(data.SetJoistAreaToStart(2));
    const TJoistData& T = *data.GetJoistDataPtr();
    EXPECT_EQ(T.SearchMark, 52);
    EXPECT_EQ(pairs.last(), "51 52");
    EXPECT_EQ(T.Mark, "J2");
    EXPECT_EQ(T.Spacing, 600);
    // Not everything is copied. The line colour goes back to 255, the finish grade is emptied and
    // the blocking flag of the internal support is dropped.
    EXPECT_EQ(T.LineColor, 255);
    EXPECT_TRUE(T.CalculateLayout_);
    EXPECT_EQ(T.OverRideOrderLengths, QStringList({"1 3000"}));
    EXPECT_EQ(T.StartJoistBoundaryRecord.at(0).SearchMark, 60);
    // Supports 11 and 12 have no pair, so references to them become -1 and do not point at the
    // source floor.
    EXPECT_EQ(T.StartJoistBoundaryRecord.at(1).SearchMark, -1);
    EXPECT_TRUE(T.StartJoistBoundaryRecord.at(0).GlueLamFinishGrade.isEmpty());
    EXPECT_EQ(T.StartInternalSupportRecord.first(), (TInternalSupportRecord{-1, false, false, false}));
    EXPECT_EQ(T.JoistSetoutfromElementMark, -1);
    // In the blocking text a support without a pair becomes 0, not -1: -10 turns into -60 and -11
    // into 0.
    EXPECT_EQ(T.MidSpanBlockingString, "3 1 -60 0 0,");
    EXPECT_TRUE(data.GetSetoutPointSet(2, 1));
    // the design went along under the new mark
    TDesignData copy;
    ASSERT_TRUE(copy.LoadMark(mct_Australia, dir.path(), "JOB", dir.path(), "J2"));
    EXPECT_EQ(copy.GetTimber(), "LVL");
    EXPECT_EQ(copy.GetDepth(), 300);
}

TEST(TakeoffJoistEdits, FloorJoistAreaSumsTheAreas)
{
    TTakeJoistData data;
    qint32 last = 0;
    data.AddJoistData(1, -1, last, nullptr, nullptr)->JoistArea = 12.5;
    data.AddJoistData(1, -1, last, nullptr, nullptr)->JoistArea = 7.25;
    data.SetJoistAreaToStart(1);
    EXPECT_DOUBLE_EQ(data.GetFloorJoistArea(1), 19.75);
    // Summing walks the floor with the shared cursor, so the area selected above is no longer
    // current.
    EXPECT_EQ(data.GetJoistDataPtr(), nullptr);
    EXPECT_DOUBLE_EQ(data.GetFloorJoistArea(2), 0.0);
}
