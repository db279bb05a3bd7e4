/*
 * Checks where plan labels, dimension lines, leaders and reaction pick points land, by drawing
 * them and comparing what comes out. Many tests draw on a PlanRecordingCanvas, which keeps lines,
 * polygons and texts in drawing order so they can be counted and indexed. PlanLabels gathers texts
 * in TextList as labels and dimension lines are added, and DrawTextList then draws that list and
 * empties it. Expected positions are built from the text width and height measured on the same
 * canvas, so they hold for whatever font it uses. Job data is filled in and given screen
 * coordinates before it is drawn.
 */
#include "takeoff/outputs/TakeOffOutPut1.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

#include <gtest/gtest.h>

using namespace TakeOffOutPut1;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;

namespace {

// 0xFFFFFF is white whichever end of the number holds red. The settings are returned by value, so
// each test has its own copy and nothing carries over to the next one.
TTakeoffSystemdata whitePlan()
{
    TTakeoffSystemdata s;
    s.PutScreenColor(0xFFFFFF);
    s.PutArrowRatio(1.0);
    return s;
}

// Members are destroyed in reverse order, so the job goes first and its prompts and folder outlive
// it. Keep the job last if members are added.
struct Job {
    TestFolder folder;
    ScriptedPrompts prompts;
    TTakeoffData job;
    Job()
    {
        job.CacScale(1.0, 0.0, 0.0); // screen = (x, -y)
        job.PutNumberOfFloors_(1);
    }
    // Works out screen points from the data already in the job, so call it after the lines are
    // added and before they are drawn or searched for.
    void toScreen() { job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, folder.path()); }
};

} // namespace

// Runs one text through upright, level and sloped lines. Points A and B are on the screen and give
// the anchor, from and to are actual points and give the angle of a sloped line, and x and y come
// back through references.
TEST(DetermineTextAngle, AnchorAndAngleAlongTheLine)
{
    ensureGuiApp();
    PlanRecordingCanvas canvas;
    const TTakeoffSystemdata settings = whitePlan();
    PlanLabels labels(canvas, settings, 1, false, false);
    const QString text = QStringLiteral("B12");
    const int W = GetMyTextWidth(canvas, text);
    const int Hh = GetMyTextHeight(canvas, text);
    // nearbyint sends halves to the even neighbour in the default rounding mode. With a text
    // height of 15, 1.5 * 15 = 22.5 gives 22 and 0.5 * 15 = 7.5 gives 8. Rounding halves up
    // instead would put the expected anchor one pixel off.
    const auto r = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    struct Case {
        const char* name;
        QPoint A, B, inside, from, to;
        bool outside;
        int angle, x, y;
    };
    // The upright line is 201 long, so its middle is 100 + 201 / 2 = 200 with the half dropped.
    // Upright text starts W / 2 below the middle because it reads upwards. With outside set, the
    // text goes to the side away from the inside point: inside x 50 is left of the line at 100, so
    // the text moves right by half a height. In the last case the inside point (100, 50) is up and
    // left of the middle (250, 250), so the offsets turn positive.
    const Case cases[] = {
        {"vertical", {100, 100}, {100, 301}, {50, 0}, {}, {}, false, 90, 100 - r(1.5 * Hh), 100 + 100 + W / 2},
        {"vertical, outside, inside left", {100, 100}, {100, 301}, {50, 0}, {}, {}, true, 90, 100 + r(0.5 * Hh),
         200 + W / 2},
        {"vertical, outside, inside right", {100, 100}, {100, 301}, {150, 0}, {}, {}, true, 90, 100 - r(1.5 * Hh),
         200 + W / 2},
        {"horizontal", {300, 80}, {100, 80}, {0, 50}, {}, {}, false, 0, 200 - W / 2, 80 - r(1.5 * Hh)},
        {"horizontal, outside, inside above", {300, 80}, {100, 80}, {0, 50}, {}, {}, true, 0, 200 - W / 2,
         80 + r(0.5 * Hh)},
        {"sloped", {0, 0}, {200, 200}, {}, {0, 0}, {100, 100}, false, 45, 100 - W / 2, 100 - Hh / 2},
        {"sloped, from actual points", {0, 200}, {200, 0}, {}, {0, 0}, {100, -100}, false, -45, 100 - W / 2,
         100 - Hh / 2},
        {"sloped, outside", {0, 0}, {200, 200}, {100, 50}, {0, 0}, {100, 100}, true, 45, 100 - W / 2, 100 - Hh / 2},
        {"sloped, outside the other way", {150, 150}, {350, 350}, {100, 50}, {0, 0}, {100, 100}, true, 45,
         250 + W / 2, 250 + Hh / 2},
    };
    // The trace adds the case name to a failure message, since all cases share the same three
    // checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int x = 0;
        int y = 0;
        EXPECT_EQ(labels.DetermineTextAngle(c.A, c.B, c.inside, c.from, c.to, x, y, text, c.outside), c.angle);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// One record goes through two calls: the first, on a fresh record, computes the position and
// stores it, and the second must take the position from the record.
TEST(PlanLabels, StoredPositionKeepsItsPointWhileTheAngleFollows)
{
    ensureGuiApp();
    PlanRecordingCanvas canvas;
    const TTakeoffSystemdata settings = whitePlan();
    PlanLabels labels(canvas, settings, 1, false, false);
    TLabelPositionRecord label;
    // The beam runs from (0, 0) to (0, 400), so the angle is 90. The record is filled by reference
    // and must agree with the entry just added to TextList.
    labels.AddStoredLabel(label, QStringLiteral("FB1"), {0, 0}, {0, 400}, {}, {0, 0}, {0, 400}, false, true,
                          {0, 200});
    EXPECT_EQ(label.LabelAngle, 90);
    EXPECT_EQ(label.LabelScrenPoint, QPoint(labels.TextList.back().XPos, labels.TextList.back().YPos));
    EXPECT_EQ(label.LabelTWidth, GetMyTextWidth(canvas, QStringLiteral("FB1")));
    EXPECT_TRUE(labels.TextList.back().PointTopLeft);

    // moved by the user: the stored point stays, the angle follows the beam
    label.LabelActualPoint = QPoint(5, 5);
    // (777, 888) is far from anything the second beam would give, since its middle is (200, 0). If
    // the position were computed again, the checks below would show it at once.
    label.LabelScrenPoint = QPoint(777, 888);
    label.LabelPointTopLeft = false;
    labels.AddStoredLabel(label, QStringLiteral("FB1"), {0, 0}, {400, 0}, {}, {0, 0}, {400, 0}, false, true,
                          {200, 0});
    EXPECT_EQ(label.LabelAngle, 0);
    EXPECT_EQ(label.LabelScrenPoint, QPoint(777, 888));
    EXPECT_EQ(labels.TextList.back().XPos, 777);
    EXPECT_FALSE(labels.TextList.back().PointTopLeft);
    // The middle of the beam still comes from the current call even though the text position is
    // the stored one.
    EXPECT_EQ(labels.TextList.back().BeamMidPoint, QPoint(200, 0));
}

// Puts the same box at the same place three times and changes only the target point, so the
// distance alone decides whether a leader is drawn.
TEST(PlanLabels, BoxedLabelGetsALeaderOnlyBeyondTwiceItsHeight)
{
    ensureGuiApp();
    const TTakeoffSystemdata settings = whitePlan();
    PlanRecordingCanvas canvas;
    PlanLabels labels(canvas, settings, 1, false, false);
    const int Ht = GetMyTextHeight(canvas, QStringLiteral("B1"));
    // the box's bottom midpoint is (x + w/2, y + Ht + Ht/8)
    const int w = GetMyTextWidth(canvas, QStringLiteral("B1"));
    // lround sends halves away from zero, unlike nearbyint. With a text height of 20, 20 / 8 = 2.5
    // gives 3, so the bottom of the box is at 1000 + 20 + 3 = 1023.
    const QPoint bottom(1000 + w / 2, 1000 + Ht + std::lround(Ht / 8.0));
    // Exactly two heights below the box is still close enough to need no leader, and one pixel
    // more is not. With a height of 20 and the bottom at 1023, a target at 1063 gets none and one
    // at 1064 gets one. The third target is far above the box and tests the top side.
    labels.AddOutTextRec(QStringLiteral("B1"), 1000, 1000, 0, 0, true, true, bottom + QPoint(0, 2 * Ht));
    labels.AddOutTextRec(QStringLiteral("B1"), 1000, 1000, 0, 0, true, true, bottom + QPoint(0, 2 * Ht + 1));
    labels.AddOutTextRec(QStringLiteral("B1"), 1000, 1000, 0, 0, true, true, QPoint(1000 + w / 2, 0));
    labels.DrawTextList();
    EXPECT_TRUE(labels.TextList.isEmpty());
    // three boxes of four sides, two leaders (a shaft and a filled head each)
    EXPECT_EQ(canvas.polygons.size(), 2);
    // This has to stop the test on a wrong count, because entries 12 and 13 are read next. Those
    // indexes also rely on both shafts coming after all twelve box sides.
    ASSERT_EQ(canvas.lines.size(), 12 + 2);
    // a leader from the bottom midpoint down, another from the top midpoint up
    EXPECT_EQ(canvas.lines.at(12).to, bottom);
    EXPECT_EQ(canvas.lines.at(13).to, QPoint(1000 + w / 2, 1000 - std::lround(Ht / 8.0)));
    EXPECT_EQ(canvas.texts.size(), 3);
}

// DXF output drops the box and leader and keeps the text. The saved bytes are checked first, so
// that part runs even where Python or ezdxf is absent.
TEST(PlanLabels, DxfLabelsArePlainStandardTexts)
{
    ensureGuiApp();
    const TTakeoffSystemdata settings = whitePlan();
    TDXFCanvas dxf(2000, 2000);
    PlanLabels labels(dxf, settings, 1, false, false);
    // The same flags and a far target give a box and a leader on the recording canvas, so their
    // absence below is due to the DXF canvas and not to the input.
    labels.AddOutTextRec(QStringLiteral("FB1"), 100, 100, 0, 30, true, true, QPoint(900, 900));
    labels.AddOutTextRec(QStringLiteral("W3"), 200, 100, 0, 0, true, false, QPoint());
    labels.DrawTextList();
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("labels.dxf"));
    ASSERT_EQ(dxf.DXF().save(file), 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The line breaks around the word make it match only a whole line. The two patterns cover both
    // line endings and can't match the same place twice, so their sum is the number of entities.
    EXPECT_EQ(bytes.count("\nTEXT\r\n") + bytes.count("\nTEXT\n"), 2) << "two text entities";
    EXPECT_EQ(bytes.count("\nLINE\r\n") + bytes.count("\nLINE\n"), 0) << "no box and no leader";
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        GTEST_SKIP() << "no Python to read the DXF";
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys, ezdxf\n"
                                    "d = ezdxf.readfile(sys.argv[1])\n"
                                    "for e in d.modelspace():\n"
                                    "    print(e.dxftype(), e.dxf.get('style', ''), e.dxf.get('text', ''))\n"),
                     file});
    // A false result means that Python did not start or ran longer than 30 seconds. The exit code
    // and output are read only after this.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitCode() != 0)
        GTEST_SKIP() << "ezdxf is not available: " << p.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("TEXT STANDARD FB1"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("TEXT STANDARD W3")));
    // The script prints each entity type, so this also rules out types that merely contain the
    // word, such as LWPOLYLINE.
    EXPECT_FALSE(out.contains(QStringLiteral("LINE")));
}

// The calls share one PlanLabels, and each text position depends on the ones before it. The order
// of the calls is therefore part of the test.
TEST(PlanLabels, ChainTextsStaggerAndRestart)
{
    ensureGuiApp();
    const TTakeoffSystemdata settings = whitePlan();
    PlanRecordingCanvas canvas;
    PlanLabels labels(canvas, settings, 1, false, false);
    const int G = labels.H();
    const int D = 500; // the dimension line below the points
    labels.DimensionText = QStringLiteral("9");
    // Each segment starts where the last one ended. The texts alternate between one and two steps
    // of G below the line at 500, so neighbours don't run into each other.
    labels.DrawHorizontialDimensionLine({0, 100}, {400, 100}, {0, D});
    labels.DrawHorizontialDimensionLine({400, 100}, {800, 100}, {0, D});
    labels.DrawHorizontialDimensionLine({800, 100}, {1200, 100}, {0, D});
    ASSERT_EQ(labels.TextList.size(), 3);
    EXPECT_EQ(labels.TextList.at(0).YPos, D + G);
    EXPECT_EQ(labels.TextList.at(1).YPos, D + 2 * G);
    EXPECT_EQ(labels.TextList.at(2).YPos, D + G);
    // a text wider than its segment sits on the line and restarts the rule
    labels.DimensionText = QStringLiteral("123456");
    // The segment is only 10 wide, too narrow for six digits. The text stays at 500 with no step
    // added, and the next one starts again at one step.
    labels.DrawHorizontialDimensionLine({1200, 100}, {1210, 100}, {0, D});
    EXPECT_EQ(labels.TextList.at(3).YPos, D);
    labels.DimensionText = QStringLiteral("9");
    labels.DrawHorizontialDimensionLine({1210, 100}, {1600, 100}, {0, D});
    EXPECT_EQ(labels.TextList.at(4).YPos, D + G);

    // above the points: moved up by 1.2 text heights, then away from the line
    labels.Stagger = false;
    // The points are at 900 and the line at 500, so the text belongs above the line. With a text
    // height of 20 it sits at 500 - 24 - G.
    labels.DrawHorizontialDimensionLine({0, 900}, {400, 900}, {0, D});
    const int Ht = GetMyTextHeight(canvas, QStringLiteral("9"));
    EXPECT_EQ(labels.TextList.at(5).YPos, D - static_cast<int>(std::nearbyint(1.2 * Ht)) - G);
    // vertical: turned 90 degrees, X staggered
    labels.Stagger = false;
    labels.DrawVerticalDimensionLine({100, 0}, {100, 400}, {D, 0});
    EXPECT_EQ(labels.TextList.at(6).Angle, 90);
    EXPECT_EQ(labels.TextList.at(6).XPos, D + G);
    // every line widened the extents
    EXPECT_LE(labels.PlanExtents.Left, 0);
    EXPECT_GE(labels.PlanExtents.Bottom, D + G);
}

// Follows three dimension lines from the job through drawing to the stored plot points, which the
// click search then uses. Screen y is the negative of plan y, so an offset of -600 becomes 600 in
// the checks.
TEST(PlanLabels, DimensionLinesOfTheJob)
{
    ensureGuiApp();
    Job j;
    const TTakeoffSystemdata settings = whitePlan();
    // an aligned chain: nothing drawn, the plot points stored
    const QStringList chain = {QStringLiteral("0 0"), QStringLiteral("1000 1000"), QStringLiteral("2000 2000")};
    // With a chain the start and end arguments stay empty and the points come from the strings,
    // each holding x and y. The returned marks are kept because lines are selected by mark later.
    const int alignedChain = j.job.AddDimensionLineData({}, {}, {300, -500}, -1, 1, TAligned, &chain);
    const int single = j.job.AddDimensionLineData({0, 0}, {3000, 0}, {0, -600}, -1, 1, THorizontial, nullptr);
    // The sides 3000 and 4000 give a length of 5000, which is the text expected further down.
    const int aligned = j.job.AddDimensionLineData({0, 0}, {3000, 4000}, {1000, -500}, -1, 1, TAligned, nullptr);
    j.toScreen();
    PlanRecordingCanvas canvas;
    PlanLabels labels(canvas, settings, 1, true, false);
    labels.DrawDimensionLines(j.job, 1, false, false);
    QPoint p1, p2, p3, p4;
    // Selects the line that the following call reads. The getter takes no mark, so each read needs
    // its own selection first.
    ASSERT_TRUE(j.job.SetDimensionLine(alignedChain, 1));
    j.job.GetDimensionLinePlotPoints(p1, p2, p3, p4);
    EXPECT_EQ(p1, QPoint(0, 0));
    EXPECT_EQ(p2, QPoint(300, 0)) << "(TL.X, P1.Y)";
    EXPECT_EQ(p3, QPoint(300, -2000));
    EXPECT_EQ(p4, QPoint(2000, -2000));
    // the plot points run along the drawn lines: extension line, dimension
    // line, extension line
    ASSERT_TRUE(j.job.SetDimensionLine(single, 1));
    j.job.GetDimensionLinePlotPoints(p1, p2, p3, p4);
    EXPECT_EQ(p1, QPoint(0, 0));
    EXPECT_EQ(p2, QPoint(0, 600));
    EXPECT_EQ(p3, QPoint(3000, 600));
    EXPECT_EQ(p4, QPoint(3000, 0));
    // so a click on the middle of the dimension line picks it, and one on
    // the diagonal between its first and third points picks nothing
    int picked = -1;
    // The line lies at y 600, so a click at 604 is 4 units off and still hits. The point (1500,
    // 300) is the middle between (0, 0) and (3000, 600), so it would hit only if those two points
    // were joined.
    EXPECT_TRUE(j.job.SearchForDimensionLineMatch(1500, 604, 1, picked));
    EXPECT_EQ(picked, single);
    EXPECT_FALSE(j.job.SearchForDimensionLineMatch(1500, 300, 1, picked));
    ASSERT_TRUE(j.job.SetDimensionLine(aligned, 1));
    j.job.GetDimensionLinePlotPoints(p1, p2, p3, p4);
    // the dimension line runs parallel to the measured line (3000, -4000 on
    // the screen), its ends square to it from the measured points
    EXPECT_EQ(p1, QPoint(0, 0));
    EXPECT_EQ(p4, QPoint(3000, -4000));
    const QPoint along = p3 - p2;
    const QPoint out = p2 - p1;
    // This cross product is zero when the two directions are parallel. Divided by both lengths it
    // is the sine of the angle between them, so the allowance is a sine of 0.01, a little over
    // half a degree.
    EXPECT_NEAR(along.x() * -4000.0 - along.y() * 3000.0, 0.0, 0.01 * 5000.0 * std::hypot(along.x(), along.y()));
    // This is the dot product with (3000, -4000), which is zero when the offset is square to the
    // measured line. The allowance is a cosine of 0.01.
    EXPECT_NEAR(out.x() * 3000.0 - out.y() * 4000.0, 0.0, 0.01 * 5000.0 * std::hypot(out.x(), out.y()));
    // (the directions are whole 500-unit steps, so the ends agree to a few units)
    EXPECT_NEAR((p3 - p4).x(), out.x(), 15);
    EXPECT_NEAR((p3 - p4).y(), out.y(), 15);
    QStringList texts;
    for (const TTextRec& r : labels.TextList)
        texts << r.Text;
    EXPECT_EQ(texts, (QStringList{"3000", "5000"})) << "the aligned chain wrote no text";

    // on a printed plan a dimension line shows only where asked
    for (int mark : {alignedChain, single, aligned}) {
        // The setter also works on the selected line, so the flag has to be cleared for one mark
        // at a time.
        ASSERT_TRUE(j.job.SetDimensionLine(mark, 1));
        j.job.PutDimensionLineShowOnJoistPlan(false);
    }
    PlanRecordingCanvas paper;
    PlanLabels printed(paper, settings, 1, false, false);
    printed.DrawDimensionLines(j.job, 1, true, false);
    EXPECT_TRUE(paper.lines.isEmpty());
}

// The first point is the tip of the arrow and the second its tail. Head geometry is checked on a
// canvas that records filled polygons, then the PDF form is checked by its line count.
TEST(DrawLeaderAndArrow, HeadSquareToTheShaftAndNothingWithoutLeader)
{
    ensureGuiApp();
    PlanRecordingCanvas canvas;
    DrawLeaderAndArrow(canvas, 1.0, {500, 500}, {100, 100}, false);
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_TRUE(canvas.polygons.isEmpty());
    const int w = GetMyTextWidth(canvas, QStringLiteral("W"));
    // The tails cover different directions. The one at (500, 100) is straight above the tip, where
    // a slope computed as dy / dx would divide by zero.
    for (const QPoint tail : {QPoint(100, 100), QPoint(500, 100), QPoint(900, 300), QPoint(200, 800)}) {
        PlanRecordingCanvas c;
        DrawLeaderAndArrow(c, 1.0, {500, 500}, tail, true);
        ASSERT_EQ(c.polygons.size(), 1);
        const QVector<QPoint>& head = c.polygons.front();
        ASSERT_EQ(head.size(), 3);
        EXPECT_EQ(head.at(0), QPoint(500, 500));
        // The head lists the tip first and then the two barb ends, so the middle of those ends is
        // where the shaft meets the base.
        const QPointF base = (QPointF(head.at(1)) + QPointF(head.at(2))) / 2.0;
        const QPointF shaft = QPointF(tail) - QPointF(500, 500);
        const QPointF barb = QPointF(head.at(1)) - QPointF(head.at(2));
        // The dot product is zero for barbs square to the shaft. Barb ends are whole pixels, so
        // the allowance grows with the shaft length and the width of a W.
        EXPECT_NEAR(shaft.x() * barb.x() + shaft.y() * barb.y(), 0.0, 0.05 * std::hypot(shaft.x(), shaft.y()) * 2 * w)
            << "the barbs square to the shaft, tail " << tail.x() << "," << tail.y();
        EXPECT_NEAR(std::hypot(base.x() - 500, base.y() - 500), 2.0 * w, 1.5);
    }
    // on DXF and PDF the head is four lines
    PlanRecordingCanvas pdf(KXCanvas::Target::Pdf);
    DrawLeaderAndArrow(pdf, 1.0, {500, 500}, {100, 100}, true);
    EXPECT_EQ(pdf.lines.size(), 4);
    EXPECT_TRUE(pdf.polygons.isEmpty());
}

// Checks the text of a leader that points right: its arrow is at x 1000 and its text point at 500,
// so both text lines must end at 500.
TEST(PlanLabels, LeaderTextRightAlignedOnTwoLines)
{
    ensureGuiApp();
    Job j;
    const TTakeoffSystemdata settings = whitePlan();
    // This is a reference into the job, so changes made here are what DrawLeaderTexts sees.
    TTakeOffTextData& leaders = j.job.GetTextData();
    leaders.AddNewLeader(QPoint(1000, 0), QPoint(500, 0), 1, KXFont());
    ASSERT_TRUE(leaders.SetLeaderToStart(1));
    // The backslash is escaped, so the text holds a backslash followed by p, and that pair splits
    // it into two lines.
    leaders.PutLeaderText(QStringLiteral("FIRST\\pSECOND"));
    leaders.PutShowLeader(true);
    // The screen points are set by hand, so this test needs no toScreen call. Calling it
    // afterwards could replace them.
    leaders.PutLeaderStartScreenPoint(QPoint(1000, 300));
    leaders.PutLeaderEndScreenPoint(QPoint(500, 300));
    PlanRecordingCanvas canvas;
    PlanLabels labels(canvas, settings, 1, true, false);
    labels.DrawLeaderTexts(j.job, 1, j.folder.path());
    ASSERT_EQ(canvas.texts.size(), 2);
    const auto& first = canvas.texts.at(0);
    const auto& second = canvas.texts.at(1);
    EXPECT_EQ(first.text, QStringLiteral("FIRST"));
    EXPECT_EQ(second.text, QStringLiteral("SECOND"));
    EXPECT_EQ(first.x + GetMyTextWidth(canvas, first.text), 500) << "ends at the text point";
    EXPECT_EQ(second.x + GetMyTextWidth(canvas, second.text), 500);
    EXPECT_GT(second.y, first.y);
    EXPECT_EQ(canvas.polygons.size(), 1) << "the arrow";
    // Selects the leader again before its box is read, so the check doesn't depend on what drawing
    // left selected.
    ASSERT_TRUE(leaders.SetLeaderToStart(1));
    const TRect box = leaders.GetLeaderTextBoundingScreenRect();
    EXPECT_EQ(box.Right, 500);
    // SECOND is the wider text, and with both lines ending at 500 it starts furthest left, so it
    // sets the left edge of the box.
    EXPECT_EQ(box.Left, second.x);
    EXPECT_EQ(box.Top, first.y);
    EXPECT_GT(box.Bottom, second.y);

    // without its leader: the text alone
    leaders.PutShowLeader(false);
    PlanRecordingCanvas plain;
    PlanLabels again(plain, settings, 1, true, false);
    again.DrawLeaderTexts(j.job, 1, j.folder.path());
    EXPECT_TRUE(plain.polygons.isEmpty());
    EXPECT_TRUE(plain.lines.isEmpty());
    EXPECT_EQ(plain.texts.size(), 2);
}

// Lays a list of spans out along a member 600 pixels long and expects pick points numbered from 1
// without gaps.
TEST(SetReactionSelections, PickPointsAlongTheMember)
{
    struct Case {
        const char* spans;
        QList<QPoint> points;
        QList<int> numbers;
    };
    // Spans are scaled by the sum of their sizes, ignoring the sign. 600 + 3000 + 2400 = 6000 puts
    // points at 0, 60, 360 and 600. With -1200 the sum is 6600, so 3000 lands at 273, while the
    // place at 382, where the negative span ends, gets no point. With a leading -600 the sum is
    // 3600, the start gets no point and the first one is at 100.
    const Case cases[] = {
        {"600 3000 2400", {{0, 0}, {60, 0}, {360, 0}, {600, 0}}, {1, 2, 3, 4}},
        {"0 3000 -1200 2400", {{0, 0}, {273, 0}, {600, 0}}, {1, 2, 3}},
        {"-600 3000", {{100, 0}, {600, 0}}, {1, 2}},
        // spans that add up to nothing: every point at the start
        {"0", {{0, 0}}, {1}},
        {"0 0", {{0, 0}}, {1}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        QList<TSelectReactionPtr> list;
        SetReactionSelections(list, 42, QStringLiteral("FB1"), {0, 0}, {600, 0}, QLatin1String(c.spans));
        QList<QPoint> points;
        QList<int> numbers;
        for (const TSelectReactionPtr& r : list) {
            points << r.ScreenPoint;
            numbers << r.ReactNumber;
            EXPECT_EQ(r.SearchMark, 42);
            EXPECT_EQ(r.Mark, QStringLiteral("FB1"));
            // The search area reaches 10 pixels to each side of the point, so it moves with the
            // point and does not depend on the scale.
            EXPECT_EQ(r.SearchRect, (TRect{r.ScreenPoint.x() - 10, r.ScreenPoint.y() - 10, r.ScreenPoint.x() + 10,
                                           r.ScreenPoint.y() + 10}));
        }
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(numbers, c.numbers);
    }
}
