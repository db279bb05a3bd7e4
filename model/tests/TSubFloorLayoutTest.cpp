#include "model/takeoff/TSubFloorDataClass.h"

#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("JOB");

// An outline through the corners, closed back to the first; every segment
// a single skin of 90 (the wall types are unknown here) and, when asked,
// carrying a bearer marked B1, B2, ...
void outline(TSubFloorDataClass& data, const QList<QPoint>& corners, bool bearers, int& last)
{
    // The modulo joins the last corner to the first. Since last is carried on by the caller, a
    // second outline or a later bearer gets marks that are not yet taken.
    for (qsizetype i = 0; i < corners.size(); ++i) {
        int mark = 0;
        data.AddSubExternalData(mct_Australia, corners.at(i), corners.at((i + 1) % corners.size()), last, mark, 1, 0,
                                false, "", "", "", "", nullptr, false, nullptr);
    }
    int n = 0;
    // Stepping through the list moves its current record, so callers select a record again before
    // using the current pointer.
    for (bool on = data.SetSubExternalBoundaryToStart(1); on; on = data.SetNextSubExternalBoundary()) {
        PSubExternalBoundary s = data.GetSubExternalBoundaryPtr();
        s->PlaceBearerAlongBoundary = bearers;
        s->Mark = QStringLiteral("B%1").arg(++n);
    }
}

// A mark of -1 lays out all members, another value only the member with that mark. The last two
// flags choose whether external and internal bearers take part.
void layout(TSubFloorDataClass& data, int mark = -1, bool external = true, bool internal = true)
{
    data.DetermineSubFloorLayOut(mct_Australia, 1, mark, 0, true, external, internal, false, "", "", "", nullptr,
                                 false);
}

// Index counts from 0 in drawing order and must lie within the outline, because the results of the
// steps are not looked at. The call also changes the current record of data.
PSubExternalBoundary segment(TSubFloorDataClass& data, int index)
{
    data.SetSubExternalBoundaryToStart(1);
    for (int i = 0; i < index; ++i)
        data.SetNextSubExternalBoundary();
    return data.GetSubExternalBoundaryPtr();
}

// Keys are written as "x,y" and values list the members on the pier. Two piers at one position
// would fall together here, so the size of the map counts positions.
QMap<QString, QString> piers(TSubFloorDataClass& data)
{
    QMap<QString, QString> out;
    for (bool on = data.SetPierDataToStart(1); on; on = data.SetNextPierData()) {
        const TPierData& p = *data.GetPierDataPtr();
        out.insert(QStringLiteral("%1,%2").arg(p.Location.x()).arg(p.Location.y()), p.SupportingReactionStr);
    }
    return out;
}

// Supports found under bearer ends by where the end is drawn.
struct Supports : SubFloorServices {
    QMap<QPair<int, int>, int> under;
    // Only an exact match with a registered end counts, the other arguments being ignored. The
    // answer -1 means that nothing is under the end.
    int FindClosestElementToPoint(const TTakeoffData*, int, int, const QPoint& P1, const QPoint&, double, bool, bool,
                                  bool) const override
    {
        return under.value({P1.x(), P1.y()}, -1);
    }
};

} // namespace

TEST(TSubFloorLayout, WallFacesFollowTheBuildingSideAndMeetAtTheCorners)
{
    TSubFloorDataClass data;
    int last = 0;
    // No layout call follows: the faces are already derived while the segments are added, once the
    // outline closes.
    outline(data, {{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, false, last);
    const TSubExternalBoundary& bottom = *segment(data, 0);
    const TSubExternalBoundary& right = *segment(data, 1);
    EXPECT_EQ(bottom.WallOrientation, "L");
    EXPECT_EQ(right.WallOrientation, "L");
    // The letter does not follow the drawing direction. All four segments are drawn with the
    // building on the same hand, yet this one, running back down, gives R where the first two give
    // L.
    EXPECT_EQ(segment(data, 3)->WallOrientation, "R");
    // Internal corners are where neighbouring internal lines meet, 90 in from both walls. The end
    // of the bottom wall, 10000 - 90 = 9910, is therefore the same point as the start of the right
    // one.
    EXPECT_EQ(bottom.StartInt, QPoint(90, 90));
    EXPECT_EQ(bottom.EndInt, QPoint(9910, 90));
    EXPECT_EQ(right.StartInt, QPoint(9910, 90));
    // no cavity: the control line is the external face
    EXPECT_EQ(bottom.StartControlPoint, QPoint(0, 0));
    EXPECT_EQ(bottom.EndControlPoint, QPoint(10000, 0));
    EXPECT_EQ(bottom.StartCavity1, bottom.EndCavity1);

    // a cavity wall: the control line is the outer face of the internal skin
    TSubFloorDataClass cavity;
    outline(cavity, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, false, last);
    for (int i = 0; i < 4; ++i) {
        segment(cavity, i)->ExtSkin = 110;
        segment(cavity, i)->Cavity = 40;
        segment(cavity, i)->IntSkin = 90;
    }
    // The skins were changed by hand after the outline was drawn, so the faces have to be derived
    // again.
    layout(cavity);
    const TSubExternalBoundary& c = *segment(cavity, 0);
    // Measured from the outside, 110 + 40 = 150 reaches the outer face of the internal skin, and
    // another 90 gives 240 for the internal line. At the far end the same offset gives 6000 - 150
    // = 5850.
    EXPECT_EQ(c.StartCavity2, QPoint(150, 150));
    EXPECT_EQ(c.StartControlPoint, QPoint(150, 150));
    EXPECT_EQ(c.EndControlPoint, QPoint(5850, 150));
    EXPECT_EQ(c.StartInt, QPoint(240, 240));
}

TEST(TSubFloorLayout, BoundaryBearersShareTheirCornerPiers)
{
    TSubFloorDataClass data;
    int last = 0;
    outline(data, {{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, true, last);
    layout(data);
    const QMap<QString, QString> p = piers(data);
    // The long sides have 7 piers each and the short ones 5, together 24, and the four corner
    // piers are each counted twice in that, which leaves 20.
    EXPECT_EQ(p.size(), 20);
    // A shared pier lists both bearers in one string. Each of these boundary bearers enters its
    // first pier as E and its last as I, so B1 starts here and B4 ends here.
    EXPECT_EQ(p.value("50,50"), "E,B1 I,B4");
    EXPECT_EQ(p.value("9950,50"), "I,B1 E,B2");
    EXPECT_EQ(p.value("9950,5950"), "I,B2 E,B3");
    EXPECT_EQ(p.value("1700,50"), "I,B1");
    const TSubExternalBoundary& bottom = *segment(data, 0);
    // 9900 between the end piers: 5 x 1800 leaves 900, so evenly 9900 / 6
    EXPECT_EQ(bottom.DesignSpanStr1, QStringList({"1650 1650 1650 1650 1650 1650 "}));
    EXPECT_EQ(bottom.ActualPierSpacing, 1650);
    EXPECT_EQ(bottom.BearerStartPoint, QPoint(0, 45));
    EXPECT_EQ(bottom.BearerEndPoint, QPoint(10000, 45));
    EXPECT_EQ(bottom.BearerWidth, 45);
    // The edges lie half a width to either side of the centre line at 45. Half of 45 is taken as
    // 22 in whole numbers, giving 67 and 23.
    EXPECT_EQ(bottom.BearerLeftStart_, QPoint(0, 67));
    EXPECT_EQ(bottom.BearerRightStart, QPoint(0, 23));
    // The short sides have 6000 - 100 = 5900 between end piers. Three spans of 1800 leave 500, so
    // four even ones of 1475 are used.
    EXPECT_EQ(segment(data, 1)->DesignSpanStr1, QStringList({"1475 1475 1475 1475 "}));
    EXPECT_EQ(bottom.SupportingPierString.split(' ').size(), 7);

    // one member alone: its piers are removed and laid again for it only
    layout(data, segment(data, 0)->SearchMark);
    const QMap<QString, QString> q = piers(data);
    EXPECT_EQ(q.size(), 20);
    // The corner pier has lost its B4 entry, since laying out one member does not add its
    // neighbours again. The untouched corner keeps both names.
    EXPECT_EQ(q.value("50,50"), "E,B1");
    EXPECT_EQ(q.value("50,5950"), "I,B3 E,B4");

    // the external bearers only: internal bearers lose their piers
    int mark = 0;
    data.AddInternalBearerRecord({90, 3000}, {9910, 3000}, last, mark, 1);
    layout(data);
    const int withInternal = piers(data).size();
    // Leaving out the internal bearers also clears the piers that the previous run laid for them,
    // so the count returns to that of the outline.
    layout(data, -1, true, false);
    EXPECT_EQ(piers(data).size(), 20);
    EXPECT_GT(withInternal, 20);
}

TEST(TSubFloorLayout, SpansOfABoundaryBearer)
{
    struct Case {
        int width;
        bool equally;
        bool ig;
        bool twoStorey;
        bool reverse;
        int maxSpacing;
        const char* spans;
    };
    // a bearer's length is the wall's less 50 at each end; an IG beam's the
    // whole control line
    const Case cases[] = {
        {5100, true, false, false, false, 1800, "1666 1666 1668 "},
        {5100, false, false, false, false, 1800, "1800 1600 1600 "},
        {5100, false, false, false, true, 1800, "1600 1600 1800 "},
        {3800, false, false, false, false, 1800, "1800 1900 "},      // 100 over: added to the last
        {3801, false, false, false, false, 1800, "1800 950 950 "},   // 101 over: shared with the last
        {1100, false, false, false, false, 1800, "1000 "},           // shorter than one spacing
        {5100, true, false, false, false, 0, "1800 1600 1600 "},    // no spacing given: 1800
        {4600, false, true, false, false, 1800, "2700 1900 "},       // over 1800 left: a span of its own
        {4600, false, true, true, false, 1800, "2000 1300 1300 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SCOPED_TRACE(c.spans);
        TSubFloorDataClass data;
        int last = 0;
        // The sides are 20000 long so that only the first segment's length varies between the
        // cases.
        outline(data, {{0, 0}, {c.width, 0}, {c.width, 20000}, {0, 20000}}, true, last);
        PSubExternalBoundary s = segment(data, 0);
        s->EquallySpacePiers = c.equally;
        s->IGWallBeam = c.ig;
        s->IGIs2StoreyBuilding = c.twoStorey;
        s->ReverseStumpLayout = c.reverse;
        s->MaxPierSpacing = c.maxSpacing;
        layout(data);
        EXPECT_EQ(s->DesignSpanStr1, QStringList({c.spans}));
    }
}

TEST(TSubFloorLayout, ReversedSpansMirrorThePiersAlongTheLine)
{
    TSubFloorDataClass data;
    int last = 0;
    outline(data, {{0, 0}, {5100, 0}, {5100, 20000}, {0, 20000}}, true, last);
    segment(data, 0)->EquallySpacePiers = false;
    layout(data, segment(data, 0)->SearchMark);
    // The first pier stands at 50 and the first span is 1800, which gives 1850. Reversed, the 1800
    // span comes last, so its near pier is at 5050 - 1800 = 3250.
    EXPECT_TRUE(piers(data).contains("1850,50"));
    segment(data, 0)->ReverseStumpLayout = true;
    // Laying out the same mark again must first remove its earlier piers, otherwise 1850 would
    // still be found.
    layout(data, segment(data, 0)->SearchMark);
    EXPECT_FALSE(piers(data).contains("1850,50"));
    EXPECT_TRUE(piers(data).contains("3250,50"));
}

TEST(TSubFloorLayout, AtAReEntrantCornerTheBearerRunsOnToTheNeighboursInternalLine)
{
    TSubFloorDataClass data;
    int last = 0;
    outline(data, {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}}, true, last);
    layout(data);
    const TSubExternalBoundary& into = *segment(data, 2);  // (6000,3000) to (3000,3000)
    const TSubExternalBoundary& outof = *segment(data, 3); // (3000,3000) to (3000,6000)
    EXPECT_EQ(into.WallOrientation, "R");
    // The wall that follows has its internal line at 3000 - 90 = 2910, so the bearer passes the
    // corner by 90. Its own centre line lies 45 inside the wall, at 2955.
    EXPECT_EQ(into.BearerEndPoint, QPoint(2910, 2955));
    EXPECT_EQ(outof.BearerStartPoint, QPoint(2955, 2910));
    // the pier line, too, runs to the internal line before its 50 trim
    EXPECT_EQ(piers(data).value("2960,2950"), "I,B3");
    // a convex corner keeps the bearer on the control line
    EXPECT_EQ(into.BearerStartPoint, QPoint(6000, 2955));
}

TEST(TSubFloorLayout, AnOpenOutlineIsNotLaidOut)
{
    TSubFloorDataClass data;
    int last = 0, mark = 0;
    for (const QList<QPoint>& line : {QList<QPoint>{{0, 0}, {5000, 0}}, QList<QPoint>{{5000, 0}, {5000, 4000}}})
        data.AddSubExternalData(mct_Australia, line.at(0), line.at(1), last, mark, 1, 0, false, "", "", "", "",
                                nullptr, false, nullptr);
    segment(data, 0)->PlaceBearerAlongBoundary = true;
    layout(data);
    EXPECT_TRUE(piers(data).isEmpty());
    // Without a closed outline there is no building side to offset towards, so the derived points
    // stay on the drawn line.
    EXPECT_EQ(segment(data, 0)->StartInt, QPoint(0, 0));
    EXPECT_EQ(segment(data, 0)->EndControlPoint, QPoint(5000, 0));
}

TEST(TSubFloorLayout, InternalBearerBetweenTwoWalls)
{
    struct Case {
        bool equally;
        int maxSpacing;
        const char* spans;
        QList<int> pierX;
    };
    const Case cases[] = {
        {true, 1800, "1333 1333 1334 ", {140, 1423, 2756, 4040}},
        {false, 1800, "1800 1800 400 ", {140, 1890, 3690, 4040}},
        {true, 0, "4000", {140, 4040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        TSubFloorDataClass data;
        Supports supports;
        data.setServices(&supports);
        int last = 0, mark = 0;
        // internal lines at x = 90 and x = 4090
        outline(data, {{0, 0}, {4180, 0}, {4180, 6000}, {0, 6000}}, false, last);
        data.AddInternalBearerRecord({500, 3000}, {3500, 3000}, last, mark, 1);
        // The keys are the ends as drawn, not the points on the walls, because the layout asks
        // about the drawn ends. Left is the fourth segment and right the second.
        supports.under.insert({500, 3000}, segment(data, 3)->SearchMark);
        supports.under.insert({3500, 3000}, segment(data, 1)->SearchMark);
        data.SetInternalBearerRecordToStart(1);
        PInternalBearerRecord b = data.GetInternalBearerRecordPtr();
        b->Mark = "B9";
        b->EquallySpacePiers = c.equally;
        b->MaxPierSpacing = c.maxSpacing;
        layout(data);
        EXPECT_EQ(b->StartPointCenter, QPoint(90, 3000));
        EXPECT_EQ(b->EndPointCenter, QPoint(4090, 3000));
        EXPECT_EQ(b->BearerSpanStr, c.spans);
        EXPECT_TRUE(b->StartSupportParallel == false && b->StartBearOntoBearer == false);
        EXPECT_EQ(b->DesignSpanStr, QStringList({c.spans}));
        QList<int> xs;
        const QMap<QString, QString> p = piers(data);
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            EXPECT_TRUE(it.key().endsWith(",3000"));
            xs.append(it.key().section(',', 0, 0).toInt());
        }
        // The map orders its keys as text, so the positions are put in numeric order before
        // comparing.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.pierX);
        EXPECT_EQ(p.value("140,3000"), "E,B9");
        // a bearer without supports keeps its drawn ends
        supports.under.clear();
        // This run must begin from the drawn ends and not from the earlier result. If it built on
        // the stretched points, 90 would remain.
        layout(data);
        EXPECT_EQ(b->StartPointCenter, QPoint(500, 3000));
        EXPECT_EQ(b->StartBearMark, -1);
    }
}

TEST(TSubFloorLayout, InternalBearerBearingOnAnotherBearer)
{
    struct Case {
        int mode;
        int overhang;
        bool pierAtStart;
        QPoint start;
        const char* spans;
        bool startPier;
    };
    // the support's faces at x = 978 and 1022 (45 wide); the end at 4090
    const Case cases[] = {
        {0, 0, false, {1022, 3000}, "1800 1268 ", false},   // butting: the near face
        {1, 0, false, {1000, 3000}, "1800 1290 ", false},   // half bearing: the centre line
        {2, 0, false, {978, 3000}, "1800 1312 ", false},    // full bearing: the far face
        {2, 300, false, {678, 3000}, "2100 1312 ", false},  // and 300 beyond it
        {2, 300, true, {678, 3000}, "2100 1312 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.pierAtStart);
        TSubFloorDataClass data;
        Supports supports;
        data.setServices(&supports);
        int last = 0, support = 0, mark = 0;
        outline(data, {{0, 0}, {4180, 0}, {4180, 6000}, {0, 6000}}, false, last);
        data.AddInternalBearerRecord({1000, 90}, {1000, 5910}, last, support, 1);
        data.AddInternalBearerRecord({1000, 3000}, {3500, 3000}, last, mark, 1);
        supports.under.insert({1000, 3000}, support);
        supports.under.insert({3500, 3000}, segment(data, 1)->SearchMark);
        // Two bearers are on the floor now, so this one has to be picked by its mark.
        data.SetInternalBearerRecord(mark, 1);
        PInternalBearerRecord b = data.GetInternalBearerRecordPtr();
        b->Mark = "B2";
        b->EquallySpacePiers = false;
        b->MaxPierSpacing = 1800;
        b->FullBearingStart = c.mode;
        b->OHLengthStart = c.overhang;
        b->PlacePierAtStart = c.pierAtStart;
        layout(data);
        EXPECT_TRUE(b->StartBearOntoBearer);
        EXPECT_FALSE(b->StartSupportParallel);
        EXPECT_EQ(b->StartPointCenter, c.start);
        EXPECT_EQ(b->StartPointLeft.x(), c.start.x());
        EXPECT_EQ(b->BearerSpanStr, c.spans);
        const QStringList names = piers(data).values();
        // One E entry exists even when the start rests on the other bearer alone. Asking for a
        // pier at the start adds a second.
        EXPECT_EQ(names.count("E,B2"), c.startPier ? 2 : 1);
    }
}

TEST(TSubFloorLayout, DesignPiecesFitTheStockLength)
{
    struct Case {
        const char* spans;
        int stock;
        int orderAdd; // order length = length + this
        QStringList pieces;
    };
    const Case cases[] = {
        {"2400 2400 2400 2400 ", 6000, 0, {"2400 2400 ", "2400 2400 "}},
        {"2400 2400 2400 2400 ", 6000, 1500, {"2400 ", "2400 ", "2400 ", "2400 "}},
        {"1500 1500 400 400 400 400 ", 1500, 0, {"1500 ", "1500 ", "400 400 ", "400 400 "}},
        {"2400 2400 ", 0, 0, {"2400 2400 "}},      // no stock length known
        {"7000 ", 6000, 0, {"7000 "}},             // one span is one piece
        {"2000 2000 ", 6000, 0, {"2000 2000 "}},
        {"", 6000, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        // The old entry must be gone afterwards, also when there are no spans and the result is
        // empty.
        QStringList pieces{"old"};
        TSubFloorDataClass::DetermineDesignSpanStrings(pieces, c.spans, {}, 0, true, c.stock,
                                                       [&](int L) { return L + c.orderAdd; });
        EXPECT_EQ(pieces, c.pieces);
    }
    // the member's own setting and the job's override length
    QStringList pieces;
    TSubFloorDataClass::PieceTimber own{true, false};
    // With the flag false the limit is 5000, so the 9600 is cut into two pieces of 4800. With it
    // true, as in the next call, the stock length of 12000 decides and the bearer stays whole.
    TSubFloorDataClass::DetermineDesignSpanStrings(pieces, "2400 2400 2400 2400 ", own, 5000, false, 12000,
                                                   [](int L) { return L; });
    EXPECT_EQ(pieces, QStringList({"2400 2400 ", "2400 2400 "}));
    TSubFloorDataClass::DetermineDesignSpanStrings(pieces, "2400 2400 2400 2400 ", own, 5000, true, 12000,
                                                   [](int L) { return L; });
    EXPECT_EQ(pieces, QStringList({"2400 2400 2400 2400 "}));
}

TEST(TSubFloorLayout, FootingTypesFromTheDesignReactions)
{
    const struct {
        double reaction;
        int type;
    } cases[] = {{0, 6}, {0.1, 1}, {4.5, 1}, {4.51, 2}, {9, 2}, {12, 3}, {18, 4}, {22, 5}, {22.01, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reaction);
        EXPECT_EQ(TSubFloorDataClass::SetFootType(c.reaction), c.type);
    }

    ScriptedPrompts prompts;
    TestFolder dir;
    TDesignData design;
    design.LoadAllMarks(dir.path(), Job, nullptr, true);
    design.InitDesignRecord();
    design.PutMark("B1");
    design.PutElasticReaction(1, 3, 3.0);
    design.PutElasticReaction(1, 7, 4.0); // the largest case counts
    design.PutElasticReaction(2, 1, 20.0);
    ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));
    // The record is started afresh so that B2 does not inherit the reactions of B1. It gets a
    // second reaction only, which the pier marked "E,B2" relies on.
    design.InitDesignRecord();
    design.PutMark("B2");
    design.PutElasticReaction(2, 1, 6.0);
    ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));

    TSubFloorDataClass data;
    int last = 0, mark = 0;
    data.AddInternalBearerRecord({0, 0}, {1, 0}, last, mark, 1);
    data.SetInternalBearerRecordToStart(1);
    const int a = data.addPier(1, {0, 0}, false, "E,B1");
    // The same position again does not make a new pier but adds this member to the first one, so
    // the reactions are summed.
    data.addPier(1, {0, 0}, false, "I,B2");                 // 4 + 6 = 10: type 3
    const int b = data.addPier(1, {9, 0}, false, "I,B1");   // 20: type 5
    const int c = data.addPier(1, {8, 0}, false, "E,B2");   // nothing: type 6
    // No pier has the number 77, which must be passed over without disturbing the other two.
    data.GetInternalBearerRecordPtr()->SupportingPierString_ = QStringLiteral("%1 %2 77").arg(a).arg(b);
    data.DetermineFootingType(mct_Australia, 1, -1, dir.path(), Job);
    QList<int> types;
    for (bool on = data.SetPierDataToStart(1); on; on = data.SetNextPierData())
        types.append(data.GetPierDataPtr()->FootingType);
    EXPECT_EQ(types, QList<int>({3, 5, 6}));
    data.SetInternalBearerRecordToStart(1);
    // The bearer takes the larger of its piers' types, 3 and 5.
    EXPECT_EQ(data.GetInternalBearerRecordPtr()->FootingType, 5);

    // one member: only its piers
    data.SetPierData(c, 1);
    // Clearing both types first shows which piers the next call reaches. Pier c is not in the
    // bearer's list and has to stay at 0.
    data.GetPierDataPtr()->FootingType = 0;
    data.SetPierData(a, 1);
    data.GetPierDataPtr()->FootingType = 0;
    data.DetermineFootingType(mct_Australia, 1, mark, dir.path(), Job);
    data.SetPierData(a, 1);
    EXPECT_EQ(data.GetPierDataPtr()->FootingType, 3);
    data.SetPierData(c, 1);
    EXPECT_EQ(data.GetPierDataPtr()->FootingType, 0);
}

TEST(TSubFloorLayout, TheJobFindsWhatABearerEndSitsOn)
{
    TTakeoffData job;
    job.PutSubFloorPlan(1, true);
    TSubFloorDataClass& data = job.GetSubFloorData();
    const QList<QPoint> corners{{0, 0}, {4180, 0}, {4180, 6000}, {0, 6000}};
    QList<int> walls;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        int mark = 0;
        data.AddSubExternalData(mct_Australia, corners.at(i), corners.at((i + 1) % corners.size()), job.LastMark, mark,
                                1, 0, false, "", "", "", "", &job, false, nullptr);
        walls.append(mark);
    }
    int mark = 0;
    // The drawn ends stop short of the internal lines at 90 and 4090, by 210 and 190, so the
    // search has to accept a wall at some distance.
    data.AddInternalBearerRecord({300, 3000}, {3900, 3000}, job.LastMark, mark, 1);
    // With a job passed in and no service set, the job itself is asked what lies under each end.
    data.DetermineSubFloorLayOut(mct_Australia, 1, -1, 0, true, true, true, false, "", "", "", &job, false);
    ASSERT_TRUE(data.SetInternalBearerRecord(mark, 1));
    const TInternalBearerRecord& b = *data.GetInternalBearerRecordPtr();
    EXPECT_EQ(b.StartBearMark, walls.at(3));
    EXPECT_EQ(b.EndBearMark, walls.at(1));
    EXPECT_EQ(b.StartPointCenter, QPoint(90, 3000));
    EXPECT_EQ(b.EndPointCenter, QPoint(4090, 3000));
    // the job's line query answers for the sub-floor's members too
    QPoint s, e;
    job.GetLineMarkExternalActual(mark, 1, s, e);
    // The line query gives the left edge of the bearer, not its centre line.
    EXPECT_EQ(s, b.StartPointLeft);
}

TEST(TSubFloorLayout, AnIGWallBeamIsLengthenedAtItsReEntrantCornerWhicheverWayItRuns)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        TSubFloorDataClass data;
        int last = 0;
        outline(data, {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}}, false, last);
        PSubExternalBoundary s = segment(data, 2); // (6000,3000) to (3000,3000), re-entrant at its end
        s->IGWallBeam = true;
        s->ReverseIGBeam = reversed;
        layout(data);
        // 3000 and the 45 corner width: 2700 and 345 over, shared with the last
        EXPECT_EQ(s->ActualPierSpacing, 2700);
        const QMap<QString, QString> p = piers(data);
        // no pier at the re-entrant corner (the neighbour carries the beam
        // end there), one 50 in from the convex corner
        EXPECT_EQ(p.size(), 2);
        EXPECT_TRUE(p.contains("5950,2950"));
        // The inner pier is one span of 1522 from the end where the beam begins: 5950 - 1522 =
        // 4428 from the convex corner, or 3000 + 1522 = 4522 from the re-entrant one.
        EXPECT_TRUE(p.contains(reversed ? "4522,2950" : "4428,2950"));
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            EXPECT_TRUE(it.value().startsWith(reversed ? "I," : it.key() == "5950,2950" ? "E," : "I,"));
    }
}
