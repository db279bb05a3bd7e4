#include "model/takeoff/TakeOffBearingSketch.h"

#include "core/guitests/RecordingCanvas.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TTakeoffWallData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Segment = std::pair<QPoint, QPoint>;

// A floor with a post (90 x 140), an internal wall of the default 90 mm,
// a single-skin and a cavity external wall, and a beam of three 45 x 240
// plies; the wall table gives the cavity wall 110 + 50 + 90.
class BearingSketch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + QLatin1Char('/');
        QFile table(path + "WallType.dta");
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("[Wall Types]\nBRICK=1\n[BRICK]\nSingle Skin=0\nDouble External=110\nCavity=50\n"
                    "Double Internal=90\n");
        table.close();
        job.PutNumberOfFloors_(1);
        post = job.AddPostsData({100, 100}, "P1", -1, 1, "", "", 90, 140);
        TTakeoffWallData& walls = job.GetTakeoffWallData();
        TWallData* w = walls.AddWallPtr(*walls.InternalList(1), -1, -1, job.LastMark, false);
        internalWall = w->SearchMark;
        TWallData* e = walls.AddWallPtr(*walls.ExternalList(1), -1, -1, job.LastMark, true);
        e->WallType = "FRAME";
        singleSkin = e->SearchMark;
        TWallData* c = walls.AddWallPtr(*walls.ExternalList(1), -1, -1, job.LastMark, true);
        c->WallType = "BRICK";
        cavityWall = c->SearchMark;
        TTakeoffElementData& elements = job.GetElementData();
        TElemenData b = TTakeoffElementData::newElementRecord(true);
        b.Material = "NOSUCHTIMBER";
        b.Depth = "240";
        b.Width = "45";
        b.NumberOf_ = 3;
        beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), &b, -1, job.LastMark, true, 1)->SearchMark;
    }

    double scale(int mark, int depth, int type, int overhang, bool addOverhang, bool parallel, int w = 400,
                 int h = 3000)
    {
        return TakeOffBearingSketch::FindBearingScale(mct_Australia, 1, h, w, mark, depth, type, overhang, addOverhang,
                                                      parallel, path, path, path, job);
    }

    QList<Segment> draw(int mark, int dir, int ox, int type, int overhang, bool addOverhang, bool toOutside,
                        bool parallel, int& width, bool forcePost = false)
    {
        RecordingCanvas canvas;
        width = TakeOffBearingSketch::DrawBearing(mct_Australia, canvas, 1, 400, 800, mark, dir, ox, type, overhang,
                                                  240, 1.0, addOverhang, toOutside, parallel, forcePost, false, job,
                                                  path, path, path, 0);
        rectangles = canvas.rectangles;
        QList<Segment> out;
        for (const auto& l : canvas.lines)
            out.append({l.from, l.to});
        return out;
    }

    QTemporaryDir dir;
    QString path;
    TTakeoffData job;
    int post = 0, internalWall = 0, singleSkin = 0, cavityWall = 0, beam = 0;
    QList<QRect> rectangles;
};

} // namespace

TEST_F(BearingSketch, ScaleFitsThreeQuartersOfTheCanvas)
{
    struct Case { const char* name; int mark; int depth, type, overhang; bool add, parallel; int w, h; double expected; };
    const Case cases[] = {
        // 0.75 x 400 / (300 + 90), the width governs on a tall canvas
        {"post", 1, 240, 2, 0, false, false, 400, 3000, 300.0 / 390},
        // the height governs: 0.75 x 300 / (240 + 400)
        {"post on a low canvas", 1, 240, 2, 0, false, false, 400, 300, 225.0 / 640},
        // full bearing with an overhang: L = 200 + 300 + 10
        {"post with overhang", 1, 240, 2, 200, true, false, 400, 3000, 300.0 / 600},
        {"internal wall", 2, 240, 1, 0, false, false, 400, 3000, 300.0 / 390},
        {"internal wall along", 2, 240, 1, 0, false, true, 400, 3000, 300.0 / 690},
        {"single skin", 3, 240, 1, 0, false, false, 400, 3000, 300.0 / 390},
        // L grows by cavity + external skin: 300 + 50 + 110, then + 90
        {"cavity wall", 4, 240, 1, 0, false, false, 400, 3000, 300.0 / 550},
        {"three plies", 5, 240, 1, 0, false, false, 400, 3000, 300.0 / 435},
        {"no such support", 99, 240, 1, 0, false, false, 400, 3000, 1.0},
        // nothing to fit: a depth of -400 would divide by 0
        {"no depth to fit", 1, -400, 1, 0, false, false, 400, 3000, 1.0},
        {"no width to fit", 1, 240, 2, -800, true, false, 400, 3000, 1.0},
    };
    ASSERT_EQ(post, 1);
    ASSERT_EQ(beam, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(scale(c.mark, c.depth, c.type, c.overhang, c.add, c.parallel, c.w, c.h), c.expected, 1e-12);
    }
}

TEST_F(BearingSketch, ButtingMemberIsLevelWithTheWallTopAndEndsAtItsFace)
{
    int width = 0;
    // Scale 1: OY = round(400 x 0.125) = 50; the wall from x 50 to 140.
    const QList<Segment> lines = draw(internalWall, 1, 50, TakeOffBearingSketch::ButtsInto, 0, false, false, false,
                                      width);
    EXPECT_EQ(width, 90);
    ASSERT_EQ(rectangles.size(), 1);   // the cleared canvas
    EXPECT_TRUE(lines.contains(Segment({50, 50}, {140, 50})));      // wall top at the member's top
    EXPECT_TRUE(lines.contains(Segment({140, 50}, {140, 290})));    // member end on the wall's face
    EXPECT_TRUE(lines.contains(Segment({140, 50}, {440, 50})));     // 300 mm of member
}

TEST_F(BearingSketch, FullBearingOverhangReachesBeyondTheSupport)
{
    struct Case { const char* name; int dir, ox; int wallFrom, wallTo, end, farEnd; };
    const Case cases[] = {
        // wall drawn 200 in from the origin; the member ends at the origin and runs 500
        {"start end", 1, 50, 250, 340, 50, 550},
        {"finish end", -1, 750, 550, 460, 750, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0;
        const QList<Segment> lines = draw(internalWall, c.dir, c.ox, TakeOffBearingSketch::FullBearing, 200, true,
                                          false, false, width);
        // the wall's top below the member (T = 240) and the member's end 200 beyond the wall's outer face
        EXPECT_TRUE(lines.contains(Segment({c.wallFrom, 290}, {c.wallTo, 290})));
        EXPECT_TRUE(lines.contains(Segment({c.end, 50}, {c.end, 290})));
        EXPECT_TRUE(lines.contains(Segment({c.end, 50}, {c.farEnd, 50})));
        EXPECT_EQ(std::abs(c.wallFrom - c.end), 200);
    }
}

TEST_F(BearingSketch, CavityWallOverhangToOutsideFaceMovesByTheSkinAndCavity)
{
    int width = 0;
    // Outer skin from 50 + 200, inner skin from 50 + 200 + 160; the end at
    // ES + CV + E + overhang with E = 0 - 200 - 160: the origin.
    const QList<Segment> outside = draw(cavityWall, 1, 50, TakeOffBearingSketch::FullBearing, 200, true, true, false,
                                        width);
    EXPECT_EQ(width, 90);
    EXPECT_TRUE(outside.contains(Segment({250, 290}, {360, 290})));   // outer skin's top
    EXPECT_TRUE(outside.contains(Segment({410, 290}, {500, 290})));   // inner skin's top
    EXPECT_TRUE(outside.contains(Segment({50, 50}, {50, 290})));
    // Measured from the inner skin, the end lies 200 beyond the inner skin's outer face.
    const QList<Segment> inside = draw(cavityWall, 1, 50, TakeOffBearingSketch::FullBearing, 200, true, false, false,
                                       width);
    EXPECT_TRUE(inside.contains(Segment({210, 50}, {210, 290})));
}

TEST_F(BearingSketch, MissingSupportLeavesTheCanvasCleared)
{
    int width = -1;
    const QList<Segment> lines = draw(99, 1, 50, TakeOffBearingSketch::HalfBearing, 0, false, false, false, width);
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(rectangles, QList<QRect>{QRect(QPoint(0, 0), QPoint(800, 400))});
    // Forced to be a post, the same mark draws a 90 mm post under the member.
    const QList<Segment> post = draw(99, 1, 50, TakeOffBearingSketch::HalfBearing, 0, false, false, false, width, true);
    EXPECT_EQ(width, 90);
    EXPECT_TRUE(post.contains(Segment({95, 50}, {95, 290})));   // half of 90 on the post
}
