#include "model/takeoff/TakeoffJoistDataClass.h"

#include "core/guitests/RecordingCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffWallData.h"
#include "model/tests/SupportFamiliesFixture.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using Segment = std::pair<QPoint, QPoint>;

void addCrossedBox(QList<Segment>& out, int x1, int y1, int x2, int y2)
{
    out += {{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}},
            {{x1, y2}, {x1, y1}}, {{x1, y1}, {x2, y2}}, {{x2, y1}, {x1, y2}}};
}

// An internal wall along x = 0 whose plan faces are x = 0 (outside) and
// x = 90 (inside), and a joist area beside it with vertical joists.
struct AdjacentFixture {
    TestFolder folder;
    TTakeoffData job;
    int wall = 0;
    PJoistData area = nullptr;

    AdjacentFixture()
    {
        folder.write("WallType.dta", "[Wall Types]\nIW=1\n[IW]\nInternal Thickness=90\n");
        folder.write("UserWallType.dta", "[Wall Types]\n");
        job.CacScale(1.0, 0.0, 0.0);
        const QString p = folder.path();
        wall = job.GetTakeoffWallData().AddInternalData({0, -500}, {0, 3000}, job.LastMark, 1, "IW", p, p, p, "R",
                                                        &job);
        TTakeJoistData& data = job.GetJoistData();
        area = data.AddJoistData(1, -1, job.LastMark, nullptr, nullptr);
        data.SetJoistData(area->SearchMark, 1);
    }
    void joist(int x, bool additional = false)
    {
        PJoistPointData j = TTakeJoistData::AddJoistPointData(false, false, false, 1, *area);
        j->StartActualPoint = QPoint(x, 0);
        j->EndActualPoint = QPoint(x, 3000);
        j->AdditionalJoist = additional;
    }
    // Two 45 x 240 joists side by side, at half scale, from (1000, 100).
    void draw(RecordingCanvas& canvas, int xMult)
    {
        job.GetJoistData().DrawAdjacentJoistsTosupport(mct_Australia, canvas, job, wall, 1000, 100, 45, 240, 2, 300,
                                                       xMult, 1, 0.5, folder.path(), folder.path());
    }
};

} // namespace

TEST(TakeoffAdjacentJoists, NearestJoistOnEachSideIsDrawnWithItsDimensionAndTheOneOnTheSupportDashed)
{
    AdjacentFixture f;
    // Measured from the faces, the plan's smaller-X side is their negative
    // side: -300 and -800 lie on the first side (nearest 300 mm from the
    // outside face), 450 and 900 on the second (nearest 450 mm); 45 stands
    // on the wall; the additional joist at 200 is no candidate.
    for (int x : {900, 450, -800, -300, 45})
        f.joist(x);
    f.joist(200, true);

    for (int m : {1, -1}) {
        SCOPED_TRACE(m);
        RecordingCanvas canvas;
        QFont font = canvas.font();
        font.setPointSize(8);
        canvas.setFont(font);
        const QPen callers(Qt::blue, 3);
        canvas.setPen(callers);
        f.draw(canvas, m);

        // Sections: x(mm) = 1000 + m round(mm / 2), halves to even, 120 px deep downwards.
        QList<Segment> expected;
        const int h = NewKelvraGraf::GetMyTextHeight(canvas, "450");
        // first side, 300 mm outside: sections at -345..-300 and -300..-255, near side -255
        addCrossedBox(expected, 1000 - 172 * m, 100, 1000 - 150 * m, 220);
        addCrossedBox(expected, 1000 - 150 * m, 100, 1000 - 128 * m, 220);
        // dimension 150 px down from the bearing face (the wall has no skins)
        // to the near side of the group
        expected += {{{1000, 250}, {1000 - 128 * m, 250}},
                     {{1000, 250 - h / 2}, {1000, 250 - h / 2 + h}},
                     {{1000 - 128 * m, 250 - h / 2}, {1000 - 128 * m, 250 - h / 2 + h}}};
        // second side, 450 mm inwards: sections at 405..450 and 450..495, near side 405
        addCrossedBox(expected, 1000 + 202 * m, 100, 1000 + 225 * m, 220);
        addCrossedBox(expected, 1000 + 225 * m, 100, 1000 + 248 * m, 220);
        expected += {{{1000, 250}, {1000 + 202 * m, 250}},
                     {{1000, 250 - h / 2}, {1000, 250 - h / 2 + h}},
                     {{1000 + 202 * m, 250 - h / 2}, {1000 + 202 * m, 250 - h / 2 + h}}};
        // the joist on the wall, 45 mm in: sections at 0..45 and 45..90
        addCrossedBox(expected, 1000, 100, 1000 + 22 * m, 220);
        addCrossedBox(expected, 1000 + 22 * m, 100, 1000 + 45 * m, 220);

        QList<Segment> drawn;
        for (const auto& line : canvas.lines)
            drawn.append({line.from, line.to});
        EXPECT_EQ(drawn, expected);
        ASSERT_EQ(canvas.lines.size(), 42);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(canvas.lines[i].pen, callers) << i;
        for (int i = 30; i < 42; ++i) {
            EXPECT_EQ(canvas.lines[i].pen.style(), Qt::DashLine) << i;
            EXPECT_EQ(canvas.lines[i].pen.width(), 1) << i;
        }
        EXPECT_EQ(canvas.pen(), callers);

        // whole mm from the face to each joist's centre, centred under the line
        ASSERT_EQ(canvas.texts.size(), 2);
        const struct { QString text; int x1, x2; } labels[] = {{"300", 1000, 1000 - 128 * m},
                                                               {"450", 1000, 1000 + 202 * m}};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(canvas.texts[i].text, labels[i].text);
            const int w = NewKelvraGraf::GetMyTextWidth(canvas, labels[i].text);
            EXPECT_EQ(canvas.texts[i].x, (labels[i].x1 + labels[i].x2) / 2 - w / 2);
            EXPECT_EQ(canvas.texts[i].y, 250 + h / 2);
        }
    }
}

TEST(TakeoffAdjacentJoists, NothingIsDrawnWithoutJoistsOrOnOneSideAlone)
{
    AdjacentFixture f;
    RecordingCanvas empty;
    f.draw(empty, 1);
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_TRUE(empty.texts.isEmpty());

    // a joist on the second side only: one group and one dimension
    f.joist(-300);
    RecordingCanvas one;
    f.draw(one, 1);
    EXPECT_EQ(one.lines.size(), 15);
    ASSERT_EQ(one.texts.size(), 1);
    EXPECT_EQ(one.texts[0].text, "300");
}

TEST(TakeoffAdjacentJoists, DimensionsRunFromTheBearingFaceOfACavityWall)
{
    // an external wall, outside face x = 0, 110 skin and 70 cavity, inside face x = 270
    PlanFamilies families;
    TSupportLines ext = uprightWall(5, 0, 270);
    ext.ExtSkin = 110;
    ext.Cavity = 70;
    ext.IntSkin = 90;
    families.external.append(ext);
    AdjacentFixture f;
    f.job.SetSupportFamilies(&families);
    f.wall = 5;
    f.joist(600);    // inside, 420 from the bearing face at 180
    f.joist(-400);   // outside, 580 from it

    for (int m : {1, -1}) {
        SCOPED_TRACE(m);
        RecordingCanvas canvas;
        f.draw(canvas, m);
        ASSERT_EQ(canvas.lines.size(), 30);
        ASSERT_EQ(canvas.texts.size(), 2);
        EXPECT_EQ(canvas.texts[0].text, "580");
        EXPECT_EQ(canvas.texts[1].text, "420");
        // face at 1000 + round(180 / 2) m; near sides at -355 and 555 mm
        EXPECT_EQ(canvas.lines[12].from, QPoint(1000 + 90 * m, 250));
        EXPECT_EQ(canvas.lines[12].to, QPoint(1000 - 178 * m, 250));
        EXPECT_EQ(canvas.lines[27].from, QPoint(1000 + 90 * m, 250));
        EXPECT_EQ(canvas.lines[27].to, QPoint(1000 + 278 * m, 250));
    }
}
