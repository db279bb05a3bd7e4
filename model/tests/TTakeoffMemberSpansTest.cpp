/*
 * Checks how a job splits a member into spans between its supports, and how it finds a support by
 * mark or by position. Tests put walls straight into the lists of a family object the job holds by
 * pointer, while posts, beams and construction lines go into the job itself. The span tests then
 * fill an option set and pass it through one helper, which makes the long positional call and
 * gathers the span text, flip flag, bearing and marks into one result. Since walls and job are
 * separate stores, clearing one leaves the other filled.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSupportFamilies.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "model/tests/SupportFamiliesFixture.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// What one span call hands back. In the text a negative number is an overhang or cantilever, and
// flip is true when the spans are listed from the member's other end.
struct SpanCase {
    QString text;
    bool flip = false;
    int minBearing = 0;
    QString supports;
    QStringList bearMarks;
};

class MemberSpans : public ::testing::Test {
protected:
    TTakeoffData job;
    PlanFamilies walls;

    // The job keeps the address, so walls added or cleared later in a test are seen by the next
    // call without registering again.
    void SetUp() override { job.SetSupportFamilies(&walls); }

    // A 4000 mm clear span along X between the faces of walls 1 (x -90..0)
    // and 2 (x 4000..4090); the member is drawn between their centres.
    void endWalls(int clear = 4000)
    {
        walls.internal.append(uprightWall(1, -90));
        // The negative width puts the skin on the low side of the wall line: a line at 4090 with
        // width -90 has its face at 4000.
        walls.internal.append(uprightWall(2, clear + 90, -90));
    }

    // The defaults describe a member from centre to centre of the two 90 mm end walls, x -45 to
    // 4045. A test with another clear length must move the end as well, so 3000 needs 3045.
    struct Options {
        bool designSpans = false;
        bool addBearing = false;
        int FBL = 0, FBR = 0;
        bool addOHR = false;
        int OHLR = 0;
        double pitch = 0.0;
        int depth = 0;
        bool supportsList = false;
        int LB = 1, RB = 2;
        QPoint start{-45, 0}, end{4045, 0};
        bool setJoistSpans = false;
    };

    SpanCase span(const Options& o)
    {
        // A new result for each call keeps a flip or bearing from an earlier call out of the next
        // check.
        SpanCase r;
        QStringList list;
        // Many neighbouring arguments share a type, so a swapped pair still compiles. The pitch
        // goes in twice, as the angle and as a flag that is true when it is not zero.
        r.text = job.DetermineMemberSpan(mct_Australia, o.start, o.end, false, true, false, o.addOHR, false, false,
                                         false, false, false, false, false, o.addBearing, false, o.setJoistSpans,
                                         o.supportsList, o.designSpans, o.LB, o.RB, o.FBL, o.FBR, 0, o.OHLR, 0, 1,
                                         1000, o.depth, QString(), nullptr, nullptr, &list, o.pitch, r.flip,
                                         o.pitch != 0.0, r.minBearing, r.supports, 0, 0);
        r.bearMarks = list;
        return r;
    }
};

TEST_F(MemberSpans, SupportsAlongTheMemberSplitItAtTheirFaces)
{
    struct Row {
        const char* what;
        QList<int> wallsAt;
        const char* expected;
    };
    // Plain spans run from wall line to wall line and do not lose the wall widths. Walls at 2000
    // and 2101 give 2000, then 2101 - 2000 = 101, then 4000 - 2101 = 1899.
    const QList<Row> rows = {
        {"no wall between", {}, "4000 "},
        {"a wall 60 from the start is ignored", {60}, "4000 "},
        {"a wall at mid span", {2000}, "2000 2000 "},
        {"a second wall 100 from a support is ignored", {2000, 2100}, "2000 2000 "},
        {"a second wall 101 from a support is kept", {2000, 2101}, "2000 101 1899 "},
        {"a wall right at the far face is no support", {3950}, "4000 "},
    };
    for (const Row& row : rows) {
        // The rows share one fixture, so the walls of the row before must go first.
        walls.internal.clear();
        endWalls();
        int mark = 10;
        for (int x : row.wallsAt)
            walls.internal.append(uprightWall(mark++, x));
        EXPECT_EQ(span({}).text, row.expected) << row.what;
    }
    // a wall that carries no load is no support
    walls.internal.clear();
    endWalls();
    walls.internal.append(uprightWall(10, 2000, 90, false));
    EXPECT_EQ(span({}).text, "4000 ");
}

TEST_F(MemberSpans, EverySupportCountsWithoutALimit)
{
    walls.internal.append(uprightWall(1, -90));
    // The face of this wall is at 21090 - 90 = 21000. Twenty walls at 1000 mm steps then give 21
    // spans and, with the two end walls, 22 bear marks.
    walls.internal.append(uprightWall(2, 21090, -90));
    for (int k = 1; k <= 20; ++k)
        walls.internal.append(uprightWall(100 + k, 1000 * k));
    Options o;
    o.end = QPoint(21045, 0);
    o.supportsList = true;
    const SpanCase r = span(o);
    EXPECT_EQ(r.text, QString("1000 ").repeated(21));
    ASSERT_EQ(r.bearMarks.size(), 22);
    EXPECT_EQ(r.bearMarks.first(), "1");
    // Index 0 holds end wall 1, so index k holds mark 100 + k.
    EXPECT_EQ(r.bearMarks.at(20), "120");
    EXPECT_EQ(r.bearMarks.last(), "2");
    EXPECT_TRUE(r.supports.startsWith("1 101 102 "));
    EXPECT_TRUE(r.supports.endsWith(" 120 2"));
}

TEST_F(MemberSpans, DesignSpansLoseTheWallWidthsAndGainHalfTheSmallestBack)
{
    endWalls();
    walls.internal.append(uprightWall(10, 1000));
    // The walls fill 1000..1090 and 2500..2590, so the clear spans are 1000, 2500 - 1090 = 1410
    // and 4000 - 2590 = 1410.
    walls.internal.append(uprightWall(11, 2500));
    Options o;
    o.designSpans = true;
    const SpanCase r = span(o);
    // clear spans 1000, 1410, 1410; then +45, +90, +45
    EXPECT_EQ(r.text, "1045 1500 1455");
    EXPECT_EQ(r.minBearing, 90);
}

TEST_F(MemberSpans, AShortSpanJoinsItsLongerNeighbourAndDropsItsSupport)
{
    endWalls();
    walls.internal.append(uprightWall(10, 2000));
    // Wall 10 ends at 2090, which leaves 50 up to this one. Joined, the first span is 2000 + 50 +
    // 45 = 2095; the last is 4000 - 2230 + 45 = 1815.
    walls.internal.append(uprightWall(11, 2140));
    Options o;
    o.designSpans = true;
    o.supportsList = true;
    const SpanCase r = span(o);
    // 2000, 140 - 90 = 50, 1860 - 90: the 50 goes to the 2000
    EXPECT_EQ(r.text, "2095 1815");
    // Wall 10 no longer ends a span, so it leaves the bear marks, yet the list of supports still
    // names it.
    EXPECT_EQ(r.bearMarks, (QStringList{"1", "11", "2"}));
    EXPECT_EQ(r.supports, "1 10 11 2");
}

TEST_F(MemberSpans, EndConditionsAndOverhangs)
{
    endWalls();
    Options half;
    half.addBearing = true;
    // Condition 1 adds half of the 90 mm wall at each end, 4000 + 45 + 45; condition 2 adds the
    // full width, 4000 + 90 + 90.
    half.FBL = half.FBR = 1;
    EXPECT_EQ(span(half).text, "4090 ");

    Options full = half;
    full.FBL = full.FBR = 2;
    EXPECT_EQ(span(full).text, "4180 ");

    walls.internal.clear();
    endWalls(3000);
    Options overhang;
    overhang.end = QPoint(3045, 0);
    overhang.addBearing = true;
    overhang.FBR = 3;
    overhang.addOHR = true;
    overhang.OHLR = 600;
    const SpanCase r = span(overhang);
    // The overhang is at the right end but is listed first, as a negative number, and flip records
    // the turned order.
    EXPECT_EQ(r.text, "-600 3000 ");
    EXPECT_TRUE(r.flip);
    // condition 0 or 1 at that end clears the overhang
    overhang.FBR = 1;
    // The left condition is still 0 and adds nothing, so the sum is 3000 + 45.
    EXPECT_EQ(span(overhang).text, "3045 ");
}

TEST_F(MemberSpans, BareEndsBecomeCantileversReportedFromTheFreeEnd)
{
    // construction lines 1 and 2 in open space, a wall between them
    TTakeConstructData& lines = job.GetConstructData();
    qint32 last = 0;
    for (int x : {0, 2000}) {
        // Marks 1 and 2 match the default LB and RB of the options.
        PConstructData line = lines.AddConstructPtr(1, x == 0 ? 1 : 2, last);
        line->StartActualCo_ord = QPoint(x, -500);
        line->EndActualCo_ord = QPoint(x, 500);
    }
    // The wall cuts the 2000 into 1200 and 800. Both ends are bare, but just the 800 turns into a
    // cantilever.
    walls.internal.append(uprightWall(10, 1200));
    Options o;
    o.start = QPoint(0, 0);
    o.end = QPoint(2000, 0);
    const SpanCase r = span(o);
    EXPECT_EQ(r.text, "-800 1200 ");
    EXPECT_TRUE(r.flip);

    // the same ends inside walls are not bare
    walls.internal.append(uprightWall(20, -50, 100, false));
    // These walls cover -50..50 and 1950..2050, so both member ends lie inside them. They carry no
    // load, which still suffices to stop an end being bare.
    walls.internal.append(uprightWall(21, 1950, 100, false));
    const SpanCase held = span(o);
    EXPECT_EQ(held.text, "1200 800 ");
    EXPECT_FALSE(held.flip);
}

TEST_F(MemberSpans, PostsAndPitch)
{
    endWalls();
    // The post is 100 wide and centred on 2000. The first span stops at its near face, 1950, and
    // the second runs from that same face, 4000 - 1950 = 2050.
    job.AddPostsData(QPoint(2000, 0), "P1", 30, 1, "", "", 100, 100);
    EXPECT_EQ(span({}).text, "1950 2050 ");
    Options joists;
    joists.setJoistSpans = true;
    EXPECT_EQ(span(joists).text, "4000 ");

    walls.internal.clear();
    // The post belongs to the job, not to the wall lists. Left in place it would split the pitched
    // member too.
    job.DisposeCurrentFloor(1, QString(), QString(), false);
    endWalls();
    Options pitched;
    pitched.pitch = 30.0;
    pitched.depth = 200;
    // 4000 / cos 30 + tan 30 x 200
    EXPECT_EQ(span(pitched).text, "4734 ");
}

TEST_F(MemberSpans, AZeroLengthMemberHasNoSpan)
{
    Options o;
    o.start = o.end = QPoint(10, 10);
    o.LB = o.RB = -1;
    EXPECT_EQ(span(o).text, "");
}

TEST_F(MemberSpans, SupportLinesByMarkAndWidths)
{
    // The layers lie side by side: skin 0..110, cavity 110..180, inner skin 180..270. The three
    // widths set below must agree with these lines.
    TSupportLines ext = uprightWall(5, 0, 110);
    ext.Cav1Start = QPoint(110, -1000);
    ext.Cav1End = QPoint(110, 1000);
    ext.Cav2Start = QPoint(180, -1000);
    ext.Cav2End = QPoint(180, 1000);
    ext.IntStart = QPoint(270, -1000);
    ext.IntEnd = QPoint(270, 1000);
    ext.ExtSkin = 110;
    ext.Cavity = 70;
    ext.IntSkin = 90;
    walls.external.append(ext);
    job.AddPostsData(QPoint(500, 500), "P1", 7, 1, "", "", 90, 140);

    QPoint s, e;
    EXPECT_TRUE(job.GetLineMarkExternalCavity2Actual(5, 1, s, e));
    EXPECT_EQ(s, QPoint(180, -1000));
    EXPECT_TRUE(job.GetLineMarkInternalActual(7, 1, s, e));
    EXPECT_EQ(s, QPoint(500, 500));
    EXPECT_EQ(e, QPoint(500, 500));
    EXPECT_FALSE(job.GetLineMarkInternalActual(99, 1, s, e));
    // The call before left (500, 500) here, so the zero shows that a failed lookup clears the
    // point.
    EXPECT_EQ(s, QPoint(0, 0));
    EXPECT_EQ(job.GetLineMarkWallOrientation(5, 1), "R");
    EXPECT_EQ(job.GetLineMarkWallOrientation(7, 1), "L");

    int extSkin = -1, cavity = -1, width = -1;
    job.GetElementWidth(mct_Australia, 5, 1, extSkin, cavity, width, QString());
    EXPECT_EQ(QList<int>({extSkin, cavity, width}), QList<int>({110, 70, 90}));
    job.GetElementWidth(mct_Australia, 7, 1, extSkin, cavity, width, QString());
    EXPECT_EQ(QList<int>({extSkin, cavity, width}), QList<int>({0, 0, 140}));
    // a beam by others of no specified size bears on its Width text
    qint32 last = 20;
    TTakeoffElementData& elements = job.GetElementData();
    PElementData beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, 21, last, false, 1);
    // 45 x 2 = 90. The variable still holds the post's 140, so the 90 must come from this call.
    beam->Width = "45";
    beam->NumberOf_ = 2;
    job.GetElementWidth(mct_Australia, 21, 1, extSkin, cavity, width, QString());
    EXPECT_EQ(width, 90);
}

TEST_F(MemberSpans, ClosestSupportAndBearMarks)
{
    // two walls meet the member end at the same point: the square one wins
    TSupportLines square = uprightWall(3, 4000);
    TSupportLines skew;
    skew.SearchMark = 4;
    skew.Start = QPoint(3000, -1000);
    skew.End = QPoint(5000, 1000);
    skew.IntStart = QPoint(3090, -1000);
    skew.IntEnd = QPoint(5090, 1000);
    // The skew wall crosses y 0 at x 4000, just as the square one does. It is listed first, so the
    // square wall cannot win by order alone.
    walls.internal = {skew, square};
    const QPoint from(0, 0);
    const QPoint to(4000, 0);
    EXPECT_EQ(TakeoffUtilities::FindClosestElementToPoint(job, 1, 10, to, from, 0.0, true, true), 3);
    // supports made after the member are ignored only when asked
    EXPECT_EQ(TakeoffUtilities::FindClosestElementToPoint(job, 1, 2, to, from, 0.0, true, true), -1);
    EXPECT_EQ(TakeoffUtilities::FindClosestElementToPoint(job, 1, 2, to, from, 0.0, false, true), 3);
    // beyond an eighth of the member's length nothing is found
    EXPECT_EQ(TakeoffUtilities::FindClosestElementToPoint(job, 1, 10, QPoint(3400, 0), from, 0.0, true, true), -1);

    // Both flags start true so that the false values below prove the call wrote them.
    bool intSkin = true;
    bool parallel = true;
    EXPECT_EQ(job.FindElementBearMark(from, to, intSkin, parallel, true, true, 10, 1, QString()), 3);
    EXPECT_FALSE(parallel);
    EXPECT_FALSE(intSkin);
    // a member ending on the skin side only meets the skin
    EXPECT_EQ(job.FindElementBearMark(QPoint(9000, 0), QPoint(4090, 0), intSkin, parallel, true, true, 10, 1,
                                      QString()),
              3);
    EXPECT_TRUE(intSkin);
    EXPECT_EQ(job.FindElementBearMark(from, QPoint(0, 3000), intSkin, parallel, true, true, 10, 1, QString()), -1);
}

TEST_F(MemberSpans, JoistBearMarksAndSupportedMembers)
{
    // a level wall: its line at y -90, its skin at y 0
    TSupportLines level;
    level.SearchMark = 3;
    level.Start = QPoint(0, -90);
    level.End = QPoint(5000, -90);
    level.IntStart = QPoint(0, 0);
    level.IntEnd = QPoint(5000, 0);
    walls.internal.append(level);
    // Corners 0 to 3 are (90, 0), (4000, 0), (4000, 3000) and (90, 3000). The edge from 0 to 1
    // lies at y 0, right on the wall's skin.
    const QStringList cx{"90", "4000", "4000", "90"};
    const QStringList cy{"0", "0", "3000", "3000"};
    bool internalSkin = false;
    // backwards from corner 3: the upright edges are passed over, the top
    // edge bears on nothing
    EXPECT_EQ(job.FindJoistBearMark(cx, cy, 3, 0, 1, false, internalSkin, QString()), 0);
    EXPECT_FALSE(internalSkin);
    EXPECT_EQ(job.FindJoistBearMark(cx, cy, 0, 1, 1, false, internalSkin, QString()), 3);
    EXPECT_TRUE(internalSkin);

    qint32 last = 10;
    TTakeoffElementData& elements = job.GetElementData();
    PElementData designed = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, 11, last, true, 1);
    designed->Mark = "B1";
    // The minus sign does not hide the mark: -12 is found when 12 is asked for.
    designed->SupportingMemberSearchMarks = "3 -12";
    PElementData byOthers = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, 13, last, false, 1);
    // Names mark 12 as well, but was added with the designed flag false, so it must not be
    // reported.
    byOthers->SupportingMemberSearchMarks = "3 12";
    PElementData lintel = elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, 14, last, true, 1);
    lintel->Mark = "L1";
    lintel->SupportingMemberSearchMarks = "12 4";
    // Two of the entries name 12, yet the joist area is reported once.
    walls.joists.append({20, "J1", {"5 6", "12 7", "12 8"}});
    QString marks, names;
    EXPECT_TRUE(job.LineSupportsaStructuralelement(12, 1, marks, names));
    EXPECT_EQ(marks, "11 14 20 ");
    EXPECT_EQ(names, "B1 L1 J1 ");
    EXPECT_FALSE(job.LineSupportsaStructuralelement(99, 1, marks, names));
    EXPECT_EQ(marks, "");
}

TEST(MemberSpansWithoutFamilies, WallsAreMissingUntilTheirOwnerJoins)
{
    // Built without the fixture, whose SetUp would register the families.
    TTakeoffData job;
    EXPECT_FALSE(job.GetSupportFamilies().Present());
    QPoint s, e;
    EXPECT_FALSE(job.GetLineMarkInternalActual(1, 1, s, e));
}

} // namespace
