/*
 * Follows a drawing from its coordinates to the device: how the window is fitted, which pens,
 * colours and text anchors result, what a pick finds, and which pixels are painted. SetWindowInfo
 * stores the painter, the output rectangle and the margins; zoomExtents, putZoomWindow or a draw
 * then derives the scales that CalcXY and getDXFPos use. That state lives in the document, so the
 * output rectangle has to be set before the zoom, and mapped points hold until the window changes.
 * Some tests pass no painter and check the numbers alone, while others draw on an image, a PDF
 * page or a printer and look at the result.
 */
#include "drawing/dxf/TDXF.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both corners belong to the rectangle, so 0 to 999 is 1000 units wide. The view leaves three
// units of that unused besides the margins, which is why tests wanting one device unit per drawing
// unit pair a drawing 100 wide with a rectangle from 0 to 102.
PrintLocRec rect(int x1, int y1, int x2, int y2)
{
    PrintLocRec r;
    r.TopX = x1;
    r.TopY = y1;
    r.BotX = x2;
    r.BotY = y2;
    return r;
}

// The entity block owns the line. The returned pointer lets a test change its thickness or
// selection afterwards, as long as the document exists.
TDXFLineObj* addLine(TDXF& doc, double x1, double y1, double x2, double y2, int colour = 0,
                     const QString& layer = QStringLiteral("0"))
{
    auto* l = static_cast<TDXFLineObj*>(
        doc.entityBlock->addEntity(TDXFLineObj::createLine(&doc, {x1, y1, 0}, {x2, y2, 0})));
    l->colour = colour;
    l->Layer = layer;
    return l;
}

// A view over a document, with no painter, for the numbers alone.
void view(TDXF& doc, const PrintLocRec& bounds, double border, bool proportional)
{
    // The rectangle has to be known before zoomExtents, which works out the scales from it. The -1
    // stands for no selection colour.
    doc.SetWindowInfo(nullptr, false, bounds, border, proportional, -1, Qt::white);
    doc.zoomExtents();
}

QImage whiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the fill neither the comparisons of whole
    // images nor the tests for white would mean anything.
    img.fill(Qt::white);
    return img;
}

} // namespace

TEST(TDXFView, WindowComputationMarginsAndCentring)
{
    TDXF doc;
    addLine(doc, 0, 0, 100, 50);
    struct Case {
        PrintLocRec bounds; double border; bool prop;
        double xs, ys; QPoint centre; int bw; QPoint lowLeft, upRight;
    };
    // Device y runs down and drawing y runs up, so the lower left corner gets the larger y. In the
    // third case the margin is 2 percent of each dimension, 20 across and 2 down, taken from both
    // sides; borderWidth reports the one across. The upper right corner then lies at x 20 + 958 =
    // 978 and y 99 - 2 - 93 = 4.
    const Case cases[] = {
        // aw = 997, ah = 497
        {rect(0, 0, 999, 499), 0, false, 9.97, 9.94, {0, 0}, 0, {0, 499}, {997, 2}},
        // r = 0.5: ah / r = 994 < 997, so 994 x 497, centred by (2, 1)
        {rect(0, 0, 999, 499), 0, true, 9.94, 9.94, {2, 1}, 0, {2, 498}, {996, 1}},
        // W = 1001: a margin of round(20.02) = 20; aw = 958, ah = 98 - 2 * 2 ... see below
        {rect(0, 0, 1000, 99), 2, false, (1001 - 40 - 3) / 100.0, (100 - 4 - 3) / 50.0, {0, 0}, 20,
         {20, 99 - 2}, {20 + 958, 99 - 2 - 93}},
        // placed off the origin
        {rect(100, 200, 299, 299), 0, false, 197 / 100.0, 97 / 50.0, {0, 0}, 0, {100, 299}, {297, 202}},
    };
    for (const Case& c : cases) {
        // The first two cases share their bounds, so the flag is added to tell them apart: 9990
        // and 9991.
        SCOPED_TRACE(c.bounds.BotX * 10 + c.prop);
        view(doc, c.bounds, c.border, c.prop);
        ASSERT_TRUE(doc.viewValid());
        EXPECT_NEAR(doc.xScaleFactor, c.xs, 1e-12);
        EXPECT_NEAR(doc.yScaleFactor, c.ys, 1e-12);
        EXPECT_EQ(doc.GetcentrOffset(), c.centre);
        EXPECT_EQ(doc.borderWidth, c.bw);
        EXPECT_EQ(doc.CalcXY({0, 0, 0}), c.lowLeft);
        EXPECT_EQ(doc.CalcXY({100, 50, 0}), c.upRight);
        // The picking allowance is two device units expressed in drawing units, so it shrinks as
        // the view is enlarged: 2 / 9.97 is about 0.2.
        EXPECT_NEAR(doc.fuzzySelectValue, 2 / c.xs, 1e-12);
    }
}

TEST(TDXFView, DevicePointsMapBackExactlyForTheCurrentWindow)
{
    TDXF doc;
    // Without entities there is no window to map through, and the answer is the origin rather than
    // a division by a missing scale.
    EXPECT_EQ(doc.getDXFPos(10, 10), (XYZRec{0, 0, 0})); // no entities
    addLine(doc, -40, 10, 160, 90);
    view(doc, rect(10, 20, 809, 619), 3, true);
    doc.putZoomWindow({10, 20, 0}, {70, 50, 0});
    ASSERT_TRUE(doc.viewValid());
    for (const XYZRec& p : {XYZRec{10, 20, 0}, XYZRec{70, 50, 0}, XYZRec{33.5, 41.25, 0}}) {
        // CalcXY rounds to whole device units, so the way back may miss the drawing point by up to
        // one unit, 1 / scale. What must hold exactly is that the point found maps to the same
        // device unit again; a cursor position would otherwise creep with each conversion.
        const QPoint d = doc.CalcXY(p);
        const XYZRec back = doc.getDXFPos(d.x(), d.y());
        EXPECT_EQ(doc.CalcXY(back), d);
        EXPECT_NEAR(back.x, p.x, 1 / doc.xScaleFactor);
        EXPECT_NEAR(back.y, p.y, 1 / doc.yScaleFactor);
    }
    // The other direction starts from device points, two of them corners of the output rectangle.
    // They lie in the margin, outside the zoomed window, and must map back exactly all the same.
    for (const QPoint& d : {QPoint(10, 20), QPoint(400, 300), QPoint(809, 619)}) {
        const XYZRec p = doc.getDXFPos(d.x(), d.y());
        EXPECT_EQ(doc.CalcXY(p), d);
    }
    // The zoom window is held in drawing units with its top at the larger y, so this QRect has its
    // top (50) below its bottom (20) by Qt's convention. It is compared as it is; normalising it
    // would swap the two.
    EXPECT_EQ(doc.GetZoomWindow(), QRect(QPoint(10, 50), QPoint(70, 20)));
}

TEST(TDXFView, WindowWithoutWidthOrHeightKeepsTheScaleAndDrawsNothing)
{
    ensureGuiApp();
    TDXF doc;
    addLine(doc, 0, 0, 100, 50);
    view(doc, rect(0, 0, 199, 99), 0, false);
    // The scales of the last good window are kept for comparison. A window without extent has no
    // scale of its own, since its width or height would be the divisor.
    const double xs = doc.xScaleFactor;
    const double ys = doc.yScaleFactor;
    struct Case { XYZRec a, b; };
    // In turn: no width, no height, neither.
    const Case cases[] = {{{10, 10, 0}, {10, 40, 0}}, {{10, 10, 0}, {60, 10, 0}}, {{5, 5, 0}, {5, 5, 0}}};
    for (const Case& c : cases) {
        doc.putZoomWindow(c.a, c.b);
        EXPECT_FALSE(doc.viewValid());
        EXPECT_EQ(doc.xScaleFactor, xs);
        EXPECT_EQ(doc.yScaleFactor, ys);
    }
    // a drawing that is one horizontal line: nothing drawn, nothing lost
    TDXF flat;
    addLine(flat, 0, 10, 100, 10);
    QImage img = whiteImage(200, 100);
    QPainter p(&img);
    // The extents of a single horizontal line have no height, so the window that draw works out
    // cannot be used and nothing is painted. The entity stays in the document.
    flat.SetWindowInfo(&p, false, rect(0, 0, 199, 99), 0, false, -1, Qt::white);
    flat.draw();
    p.end();
    EXPECT_EQ(img, whiteImage(200, 100));
    EXPECT_EQ(flat.entityBlock->getNumItems(), 1);
    EXPECT_FALSE(flat.viewValid());
}

TEST(TDXFView, ColourTableAndBackgroundRule)
{
    struct Case { int index; QRgb rgb; };
    // The table runs from 0 to 15. Numbers outside it, here 16, 255 and -1, give black instead of
    // reading past its end.
    const Case cases[] = {
        {0, qRgb(0, 0, 0)},     {1, qRgb(0, 0, 170)},    {4, qRgb(170, 0, 0)},  {6, qRgb(175, 32, 32)},
        {9, qRgb(85, 85, 255)}, {14, qRgb(255, 255, 34)}, {15, qRgb(0, 0, 0)},   {16, qRgb(0, 0, 0)},
        {0x0000FF, qRgb(0, 0, 0)}, {-1, qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TDXF::mapDXFColourToTColor(c.index).rgb(), c.rgb);
    }
    // This direction does not search the table: the packed colour comes back unchanged. Mapped
    // forward again, 255 lies outside the table and gives black, as above.
    EXPECT_EQ(TDXF::mapTColorToDXFColour(0x0000FF), 0x0000FF);
    struct Bg { QColor colour, background; QRgb expected; };
    // A colour is replaced when it equals the background, where it would not show: by black, or by
    // white when the background is itself black. Red on red becomes black, and red on white stays
    // red.
    const Bg bgs[] = {
        {Qt::white, Qt::white, qRgb(0, 0, 0)},
        {Qt::black, Qt::black, qRgb(255, 255, 255)},
        {QColor(170, 0, 0), Qt::white, qRgb(170, 0, 0)},
        {QColor(170, 0, 0), QColor(170, 0, 0), qRgb(0, 0, 0)},
    };
    for (const Bg& b : bgs)
        EXPECT_EQ(TDXF::SetColor(b.colour, b.background).rgb(), b.expected);
}

TEST(TDXFView, PenColourAndWidth)
{
    TDXF doc;
    TDXFLineObj* l = addLine(doc, 0, 0, 100, 50, 4);
    view(doc, rect(0, 0, 999, 499), 0, false); // scales 9.97 and 9.94
    struct Case {
        double thickness; int pix; bool printer; double dpiRatio; bool selected; int selColour; bool mono;
        QColor background; QRgb colour; int width;
    };
    // A thickness in drawing units is multiplied by the scale 9.94, the smaller of the two here:
    // 0.25 gives 2.485. A width in pixels takes precedence, so 3 wins in the fourth row although a
    // thickness of 1 would give 10. The resolution ratio counts on a printer and is ignored on a
    // screen, even when it is 4.
    const Case cases[] = {
        {0, 0, false, 1, false, -1, false, Qt::white, qRgb(170, 0, 0), 1},        // raised to the thinnest
        {0.25, 0, false, 1, false, -1, false, Qt::white, qRgb(170, 0, 0), 2},     // 2.485 rounds to 2
        {0.5, 0, false, 1, false, -1, false, Qt::white, qRgb(170, 0, 0), 5},      // 4.97
        {1, 3, false, 4, false, -1, false, Qt::white, qRgb(170, 0, 0), 3},        // device width on a screen
        {1, 3, true, 2.5, false, -1, false, Qt::white, qRgb(170, 0, 0), 7},       // 7.5 truncated on a printer
        {0, 0, false, 1, true, 2, false, Qt::white, qRgb(0, 170, 0), 1},          // selection colour
        {0, 0, false, 1, true, -1, false, Qt::white, qRgb(170, 0, 0), 1},         // no selection colour
        {0, 0, false, 1, false, -1, true, Qt::white, qRgb(0, 0, 0), 1},           // monochrome
        {0, 0, false, 1, false, -1, true, Qt::black, qRgb(255, 255, 255), 1},     // monochrome on black
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        l->Thickness = c.thickness;
        l->pixThickness = c.pix;
        l->isSelected = c.selected;
        // The device's properties are set by hand after the view has been set up, in place of
        // those SetWindowInfo reads from a real painter. SetPen reads them at the time of the
        // call, so no new zoom is needed between rows.
        doc.isPrinter = c.printer;
        doc.DPIRatio = c.dpiRatio;
        doc.selectColour = c.selColour;
        doc.isMono = c.mono;
        doc.ScreenColor = c.background;
        const QPen pen = doc.SetPen(*l);
        EXPECT_EQ(pen.color().rgb(), c.colour);
        EXPECT_EQ(pen.width(), c.width);
    }
}

TEST(TDXFView, TextAnchorAndAlignment)
{
    TDXF doc;
    addLine(doc, 0, 0, 100, 100);
    // At this scale an anchor's device y is simply 102 - y, the form in which the table below
    // gives it.
    view(doc, rect(0, 0, 102, 102), 0, false); // one device unit per drawing unit
    ASSERT_EQ(doc.xScaleFactor, 1);
    auto* t = static_cast<TDXFTextObj*>(doc.entityBlock->addEntity(
        TDXFTextObj::CreateText(&doc, {10, 80, 0}, QStringLiteral("Wall W1"), 25, 0, QStringLiteral("STANDARD"))));
    QFont font;
    QColor colour;
    QPointF anchor;
    int align = 0;
    // The fields h and v are the horizontal and vertical alignment codes; pos and alignPos are the
    // text's two reference points.
    struct Case { int h, v; XYZRec pos, alignPos; QPointF anchor; int align; };
    // With both codes 0, or outside their ranges as with 99, the text is anchored at Pos on its
    // baseline. Otherwise the anchor is AlignPos, and a vertical code of 4 falls back to the
    // baseline. Horizontal code 5 centres the text between the two points: x is (10 + 40) / 2 =
    // 25, while y comes from AlignPos.
    const Case cases[] = {
        {99, 99, {10, 55, 0}, {10, 80, 0}, {10, 102 - 55}, Qt::AlignLeft | Qt::AlignBaseline},
        {0, 0, {10, 55, 0}, {10, 80, 0}, {10, 102 - 55}, Qt::AlignLeft | Qt::AlignBaseline},
        {0, 3, {10, 55, 0}, {10, 80, 0}, {10, 102 - 80}, Qt::AlignLeft | Qt::AlignTop},
        {1, 1, {10, 55, 0}, {40, 60, 0}, {40, 102 - 60}, Qt::AlignHCenter | Qt::AlignBottom},
        {2, 4, {10, 55, 0}, {40, 60, 0}, {40, 102 - 60}, Qt::AlignRight | Qt::AlignBaseline},
        {5, 0, {10, 55, 0}, {40, 60, 0}, {25, 102 - 60}, Qt::AlignHCenter | Qt::AlignBaseline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h * 10 + c.v);
        t->AlignHoriz = c.h;
        t->AlignVert = c.v;
        t->Pos = c.pos;
        t->AlignPos = c.alignPos;
        ASSERT_TRUE(doc.SetTextProperties(*t, font, colour, anchor, align));
        EXPECT_EQ(anchor, c.anchor);
        EXPECT_EQ(align, c.align);
    }
    EXPECT_EQ(font.pointSize(), 20); // whole part of 25 x 1 x 0.8
    // 1.2 x 0.8 has a whole part of 0, and a font cannot have that size, so the call returns false
    // and a caller must not draw the text.
    t->Height = 1.2;                 // 0.96: no size, not drawn
    EXPECT_FALSE(doc.SetTextProperties(*t, font, colour, anchor, align));
}

TEST(TDXFView, PickingPointsAndLinesWithTiesAndTolerances)
{
    // No window is set up in this test: both searches take their points and tolerances in drawing
    // units and do not depend on the view.
    TDXF doc;
    addLine(doc, 0, 0, 100, 0);
    addLine(doc, 100, 0, 100, 100); // shares (100, 0) with the first
    auto* poly = static_cast<TDXFPolyLineObj*>(doc.entityBlock->addEntity(std::make_unique<TDXFPolyLineObj>(&doc)));
    poly->addPoint({200, 0, 0});
    poly->addPoint({300, 10, 0});
    poly->addPoint({300, 10, 0}); // repeated vertex: no segment
    poly->addPoint({200, 50, 0});
    poly->ClosedPoly = true;

    struct PCase { QPoint p; int tol; bool found; QPoint closest; };
    // The distance is measured to vertices and a point exactly at the tolerance counts: (3, 4) is
    // 5 from the origin. From (205, 48) to (200, 50) is about 5.4, within 10.
    const PCase points[] = {
        {{98, 3}, 10, true, {100, 0}},     // the first entity's end wins the tie
        {{3, 4}, 5, true, {0, 0}},         // exactly at the tolerance
        {{11, 0}, 10, false, {-7, -7}},    // 11 away: not found, unchanged
        {{205, 48}, 10, true, {200, 50}},
        {{298, 9}, 3, true, {300, 10}},
    };
    for (const PCase& c : points) {
        SCOPED_TRACE(c.p.x());
        // The starting value lies far from the vertices, so a failed search that wrote to its
        // result would show.
        QPoint got(-7, -7);
        EXPECT_EQ(doc.FindClosestPoint(c.p, c.tol, got), c.found);
        EXPECT_EQ(got, c.closest);
    }

    struct LCase { QPoint p; int tol; bool found; QPoint a, b; };
    // Unlike the search for points, this one leaves out a distance equal to the tolerance. The
    // foot of the perpendicular must also lie on the segment: (104, -3) is 3 below the first line
    // but past its end, and below the start of the second. At x 250 the sloping segment has y 5,
    // so (250, 6) is about 1 away. The closing segment runs from the last vertex to the first,
    // which fixes the order of its ends.
    const LCase lines[] = {
        {{50, 3}, 5, true, {0, 0}, {100, 0}},
        {{50, 5}, 5, false, {}, {}},          // the band is open at the tolerance
        {{104, -3}, 5, false, {}, {}},        // beyond the end of the first line
        {{101, 40}, 5, true, {100, 0}, {100, 100}},
        {{100, 0}, 5, true, {0, 0}, {100, 0}}, // on both: the first found
        {{250, 6}, 2, true, {200, 0}, {300, 10}},
        {{200, 25}, 2, true, {200, 50}, {200, 0}}, // the closing segment
    };
    for (const LCase& c : lines) {
        SCOPED_TRACE(c.p.x() * 1000 + c.p.y());
        QPoint a, b;
        EXPECT_EQ(doc.FindClosestLine(c.p, c.tol, a, b), c.found);
        // The ends are compared for a hit alone; a miss promises nothing about them here.
        if (c.found) {
            EXPECT_EQ(a, c.a);
            EXPECT_EQ(b, c.b);
        }
    }
    // the nearer of two parallel lines within the tolerance
    TDXF two;
    addLine(two, 0, 0, 100, 0);
    addLine(two, 0, 4, 100, 4);
    QPoint a, b;
    // The point is 3 from the first line and 1 from the second. The nearer wins although it comes
    // later; order in the drawing decides between equal distances.
    ASSERT_TRUE(two.FindClosestLine({90, 3}, 5, a, b));
    EXPECT_EQ(a, QPoint(0, 4));
}

TEST(TDXFView, NearestObjectAndLayerPoints)
{
    TDXF doc;
    addLine(doc, 0, 0, 100, 0, 0, QStringLiteral("Walls"));
    addLine(doc, 0, 0, 0, 100, 0, QStringLiteral("Beams"));
    doc.entityBlock->addEntity(
        TDXFTextObj::CreateText(&doc, {50, 50, 0}, QStringLiteral("T"), 5, 0, QStringLiteral("STANDARD")));
    auto* poly = static_cast<TDXFPolyLineObj*>(doc.entityBlock->addEntity(std::make_unique<TDXFPolyLineObj>(&doc)));
    poly->Layer = QStringLiteral("WALLS");
    poly->addPoint({10.5, 20, 0});
    poly->addPoint({11.5, 20, 0});
    // The rectangle leaves 203 - 3 = 200 units for a drawing 100 wide, hence a scale of 2 and an
    // allowance of 2 / 2 = 1 drawing unit.
    view(doc, rect(0, 0, 202, 202), 0, true); // 2 device units per drawing unit: allowance 1
    ASSERT_NEAR(doc.fuzzySelectValue, 1, 1e-12);

    const auto& all = doc.entityBlock->entities();
    EXPECT_EQ(doc.getNearestObject({50, 0.5, 0}), all[0].get());
    EXPECT_EQ(doc.getNearestObject({0.5, 0.5, 0}), all[0].get()); // both hold it: the first
    // 0.8 to the left of the second line, outside the drawing's extents but within the allowance.
    EXPECT_EQ(doc.getNearestObject({-0.8, 60, 0}), all[1].get());
    EXPECT_EQ(doc.getNearestObject({50, 50, 0}), nullptr);       // texts are never found
    EXPECT_EQ(doc.getNearestObject({50, 3, 0}), nullptr);

    doc.PutLayerVisible(QStringLiteral("walls"), false); // visibility plays no part
    QStringList pts;
    // The layer name matches without regard to case, so "Walls" and "WALLS" both contribute, in
    // the drawing's order. Coordinates are rounded with halves going to the even neighbour: 10.5
    // gives 10 and 11.5 gives 12.
    doc.GetAllPointsFromLayer(QStringLiteral("walls"), pts);
    EXPECT_EQ(pts, (QStringList{QStringLiteral("0 0 100 0"), QStringLiteral("10 20 12 20")}));
}

TEST(TDXFView, DrawingOnAnImageAtItsMappedPixels)
{
    ensureGuiApp();
    TDXF doc;
    addLine(doc, 0, 0, 100, 0, 4);       // red
    addLine(doc, 0, 0, 0, 100, 2);       // green
    TDXFLineObj* sel = addLine(doc, 0, 100, 100, 100, 1);
    // The line's own colour index is 1; being selected, it must appear in the selection colour 14
    // passed to SetWindowInfo.
    sel->isSelected = true;
    doc.entityBlock->addEntity(TDXFCircleObj::CreateCircle(&doc, {50, 50, 0}, 20));
    doc.entityBlock->addEntity(TDXFArcObj::createArc(&doc, {50, 50, 0}, 40, 0, 90));
    QImage img = whiteImage(110, 110);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&img);
        doc.SetWindowInfo(&p, false, rect(0, 0, 102, 102), 0, false, 14, Qt::white);
        doc.draw();
    }
    // one device unit per drawing unit, y flipped: (x, y) at pixel (x, 102 - y)
    ASSERT_EQ(doc.CalcXY({0, 0, 0}), QPoint(0, 102));
    ASSERT_EQ(doc.CalcXY({100, 100, 0}), QPoint(100, 2));
    EXPECT_EQ(img.pixel(50, 102), qRgb(170, 0, 0));
    EXPECT_EQ(img.pixel(0, 50), qRgb(0, 170, 0));
    EXPECT_EQ(img.pixel(50, 2), qRgb(255, 255, 34)); // drawn in the selection colour
    EXPECT_EQ(img.pixel(70, 52), qRgb(0, 0, 0));     // circle, right
    EXPECT_EQ(img.pixel(50, 32), qRgb(0, 0, 0));     // circle, top
    // A pixel inside the circle stays white: the circle is outlined and not filled.
    EXPECT_EQ(img.pixel(60, 52), qRgb(255, 255, 255));
    // arc from 0 to 90 degrees: the quarter up and right of its centre
    const int d = static_cast<int>(std::lround(40 * std::sqrt(0.5)));
    // d is 28, the offset of the arc's 45 degree point, so the pixel is (78, 24). Its opposite at
    // (22, 80) must stay white, which shows that the angles open upwards although device y runs
    // down.
    EXPECT_LT(qGray(img.pixel(50 + d, 52 - d)), 128);
    EXPECT_EQ(qGray(img.pixel(50 - d, 52 + d)), 255);

    // a monochrome device draws everything black
    QImage mono(110, 110, QImage::Format_Mono);
    // In a one-bit image the number is an index into its two colours, and 1 is white.
    mono.fill(1);
    {
        QPainter p(&mono);
        doc.SetWindowInfo(&p, false, rect(0, 0, 102, 102), 0, false, 14, Qt::white);
        // SetWindowInfo finds this out from the painter's device, so the same document switches to
        // monochrome without being told.
        EXPECT_TRUE(doc.isMono);
        doc.draw();
    }
    EXPECT_EQ(qGray(mono.pixel(50, 102)), 0);
    EXPECT_EQ(qGray(mono.pixel(0, 50)), 0);
}

TEST(TDXFView, ZoomCornersInAnyOrderShowTheSameWindow)
{
    ensureGuiApp();
    TDXF doc;
    // A grid of 11 by 11 lines in changing colours: a window that came out mirrored or shifted
    // would not give the same picture.
    for (int i = 0; i <= 10; ++i) {
        addLine(doc, i * 10, 0, i * 10, 100, i % 15);
        addLine(doc, 0, i * 10, 100, i * 10, (i + 3) % 15);
    }
    // The same window, 20 to 60 across and 30 to 70 up, given by each of its diagonals in both
    // directions.
    const XYZRec corners[][2] = {
        {{20, 30, 0}, {60, 70, 0}}, {{60, 70, 0}, {20, 30, 0}}, {{20, 70, 0}, {60, 30, 0}}, {{60, 30, 0}, {20, 70, 0}}};
    QImage first;
    for (const auto& c : corners) {
        QImage img = whiteImage(120, 120);
        {
            QPainter p(&img);
            doc.SetWindowInfo(&p, false, rect(0, 0, 119, 119), 2, true, -1, Qt::white);
            doc.drawZoom(c[0], c[1]);
        }
        EXPECT_EQ(doc.GetCurrentWindowMinExt(), (XYZRec{20, 30, 0}));
        EXPECT_EQ(doc.GetCurrentWindowMaxExt(), (XYZRec{60, 70, 0}));
        // The first picture becomes the reference for the other three orders.
        if (first.isNull())
            first = img;
        EXPECT_EQ(img, first);
    }
    // the zoomed window fills the output: the grid line x = 40 is mid-way
    const QPoint mid = doc.CalcXY({40, 50, 0});
    // x 40 is half-way between 20 and 60, so it falls near the middle of 120 pixels. The allowance
    // of 2 covers the margins and the three unused units.
    EXPECT_NEAR(mid.x(), 60, 2);
    EXPECT_NE(qGray(first.pixel(mid.x(), 10)), 255);
    // A return to the extents discards the zoom, which otherwise stays in the document.
    doc.zoomExtents();
    EXPECT_EQ(doc.GetCurrentWindowMaxExt(), (XYZRec{100, 100, 0}));
}

TEST(TDXFView, TextsAloneFrameTheDrawing)
{
    TDXF doc;
    doc.entityBlock->addEntity(
        TDXFTextObj::CreateText(&doc, {10, 80, 0}, QStringLiteral("A"), 20, 0, QStringLiteral("STANDARD")));
    doc.entityBlock->addEntity(
        TDXFTextObj::CreateText(&doc, {110, 40, 0}, QStringLiteral("B"), 20, 0, QStringLiteral("STANDARD")));
    // With nothing but texts the window is framed by their points, though beside other entities a
    // text does not widen the extents. The lowest point is the second text's Pos, 40 - 20 = 20,
    // and the highest is the first text's alignment point at 80.
    view(doc, rect(0, 0, 499, 499), 0, false);
    EXPECT_TRUE(doc.viewValid());
    EXPECT_EQ(doc.GetCurrentWindowMinExt(), (XYZRec{10, 20, 0}));
    EXPECT_EQ(doc.GetCurrentWindowMaxExt(), (XYZRec{110, 80, 0}));
}

TEST(TDXFView, LoadProgressRunsFromZeroToOneHundred)
{
    QTemporaryDir dir;
    QByteArray file = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    // Both places marked %1 receive the same number, so these are vertical lines from (i, 0) to
    // (i, 50). With 200 of them the load has enough to read for progress to be reported many
    // times.
    for (int i = 0; i < 200; ++i)
        file += QStringLiteral("  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n%1\r\n 20\r\n0\r\n 11\r\n%1\r\n 21\r\n50\r\n")
                    .arg(i)
                    .toLatin1();
    file += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const QString path = dir.filePath(QStringLiteral("plan.dxf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    // Closing writes out what is still buffered; the document opens the file by its path.
    f.close();

    TDXF doc;
    QList<int> seen;
    // The callback keeps a reference to the list, which therefore has to exist for as long as the
    // gauge is used, including the setGauge call at the end.
    doc.setGaugeComponent([&](int v) { seen << v; });
    ASSERT_TRUE(doc.load(path));
    // This stops the test before first and last, which need a list that is not empty.
    ASSERT_GT(seen.size(), 100);
    EXPECT_EQ(seen.first(), 0);
    EXPECT_EQ(seen.last(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(doc.Gauge, 100);
    // A value above 100 is not cut back to 100 but sets the gauge to 0.
    doc.setGauge(140);
    EXPECT_EQ(doc.Gauge, 0);
}

TEST(TDXFView, CanvasRefreshDrawsTheRecordedDrawing)
{
    ensureGuiApp();
    TDXFCanvas canvas(200, 100);
    QPen pen(QColor(4, 0, 0)); // the pen's packed value 4: colour index 4
    pen.setWidth(1);
    canvas.setPen(pen);
    canvas.Rectangle(0, 0, 200, 100);
    QImage img = whiteImage(203, 103);
    QPainter p(&img);
    // The canvas records into its own document, and Refresh draws that document, so the painter
    // and rectangle are set there first. An image of 203 x 103 gives the recorded 200 x 100 a
    // scale of one.
    canvas.DXF().SetWindowInfo(&p, false, rect(0, 0, 202, 102), 0, false, -1, Qt::white);
    canvas.Refresh();
    p.end();
    EXPECT_NE(img, whiteImage(203, 103));
    const QPoint topLeft = canvas.DXF().CalcXY({0, 0, 0});
    // The canvas origin lies at the top of the window, 102 - 100 = 2. In a document filled
    // directly, (0, 0) as the lowest corner would map to 102, so the canvas turns its downward y
    // into the drawing's upward one.
    EXPECT_EQ(topLeft, QPoint(0, 2));
    EXPECT_NE(qGray(img.pixel(100, topLeft.y())), 255);
}

TEST(TDXFView, DetailDrawnIntoARectangleOfAPdfPage)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("detail.pdf"));
    TDXF doc;
    addLine(doc, 0, 0, 200, 0, 1);
    addLine(doc, 0, 0, 0, 100);
    doc.entityBlock->addEntity(TDXFArcObj::createArc(&doc, {100, 0, 0}, 50, 0, 180));
    doc.entityBlock->addEntity(
        TDXFTextObj::CreateText(&doc, {10, 90, 0}, QStringLiteral("Stud detail"), 15, 0, QStringLiteral("STANDARD")));
    QPoint lineAt, arcTop;
    {
        // At 72 units to the inch one device unit is one point. The page is rendered below at 72
        // dots to the inch as well, so results of CalcXY can be used directly as pixel positions.
        KXPdfDocument page(pdf, 72);
        ASSERT_TRUE(page.newPage());
        doc.SetWindowInfo(page.canvas().painter(), true, rect(100, 100, 302, 202), 0, true, -1, Qt::white);
        doc.draw();
        // Both points are taken while the window of this draw is still in force and used after the
        // page is closed, when the file is complete and other programs can read it.
        lineAt = doc.CalcXY({150, 0, 0});
        arcTop = doc.CalcXY({100, 50, 0});
        ASSERT_TRUE(page.close());
    }
    // The file is judged by independent programs: qpdf checks its structure, pdftotext shows that
    // the text was written as text and not as outlines, and pdftoppm renders it. All three must be
    // installed for the test to pass.
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    check.waitForFinished(30000);
    EXPECT_EQ(check.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    EXPECT_TRUE(text.readAllStandardOutput().contains("Stud detail"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("r"))});
    render.waitForFinished(30000);
    // The option -singlefile keeps the page number out of the name, so the picture is r.png.
    const QImage img(dir.filePath(QStringLiteral("r.png")));
    ASSERT_FALSE(img.isNull());
    // one point per unit: 200 x 100 in a rectangle 202 x 102 leaves a
    // centring offset of (1, 1)
    EXPECT_EQ(lineAt, QPoint(100 + 150 + 1, 202 - 0 - 1));
    EXPECT_EQ(arcTop, QPoint(100 + 100 + 1, 202 - 50 - 1));
    // A thin stroke on the border between two pixels may fall in either row, so the pixel above is
    // looked at too. The threshold of 200 lets a stroke softened by antialiasing still count as
    // ink.
    auto ink = [&](QPoint p) { return qGray(img.pixel(p)) < 200 || qGray(img.pixel(p + QPoint(0, -1))) < 200; };
    EXPECT_TRUE(ink(lineAt));
    EXPECT_TRUE(ink(arcTop)); // arcs are drawn on PDF pages too
    // This point is below the rectangle, which ends at y 202, so the drawing must leave it blank.
    EXPECT_FALSE(ink(QPoint(250, 230)));
}

TEST(TDXFView, PrinterDeviceIsAskedForItsKindAndResolution)
{
    ensureGuiApp();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
    printer.setResolution(600);
    TDXF doc;
    TDXFLineObj* l = addLine(doc, 0, 0, 100, 50, 2);
    l->pixThickness = 3;
    QPainter p(&printer);
    doc.SetWindowInfo(&p, false, rect(0, 0, 999, 499), 0, false, -1, Qt::white);
    EXPECT_TRUE(doc.isPrinter);
    EXPECT_FALSE(doc.isMono);
    // The ratio is measured against 150 dots to the inch: 600 / 150 = 4, and the line of 3 pixels
    // below becomes 3 x 4 = 12 wide.
    EXPECT_EQ(doc.DPIRatio, 600 / 150.0);
    EXPECT_EQ(doc.SetPen(*l).width(), 12); // device widths scale with the printer's resolution
    doc.draw();
    p.end();

    QImage screen(10, 10, QImage::Format_RGB32);
    QPainter s(&screen);
    // The same document moves from the printer to a screen image. Each call must replace what was
    // learnt from the device before; with a ratio or printer flag left over the line would stay 12
    // wide.
    doc.SetWindowInfo(&s, false, rect(0, 0, 9, 9), 0, false, -1, Qt::white);
    EXPECT_FALSE(doc.isPrinter);
    EXPECT_EQ(doc.SetPen(*l).width(), 3);
}

TEST(TDXFView, TextsHangFromTheirTopOrStandOnTheirBaseline)
{
    ensureGuiApp();
    TDXF doc;
    addLine(doc, 0, 0, 1, 0);       // two short lines in the corners give the extents
    addLine(doc, 199, 100, 200, 100);
    // top-left corner at (10, 80), 25 high: hangs from y 80
    doc.entityBlock->addEntity(
        TDXFTextObj::CreateText(&doc, {10, 80, 0}, QStringLiteral("HEADER"), 25, 0, QStringLiteral("STANDARD")));
    // no alignment: stands on its baseline at y 20
    auto base = std::make_unique<TDXFTextObj>(&doc);
    // Built by hand instead of through CreateText, which would set an alignment and lower Pos by
    // the height. Here Pos itself is the point on the baseline.
    base->TextPtr = QStringLiteral("BASE");
    base->Pos = {120, 20, 0};
    base->Height = 25;
    doc.entityBlock->addEntity(std::move(base));
    QImage img = whiteImage(210, 110);
    {
        QPainter p(&img);
        doc.SetWindowInfo(&p, false, rect(0, 0, 202, 102), 0, false, -1, Qt::white);
        doc.draw();
    }
    ASSERT_EQ(doc.xScaleFactor, 1);
    // Gives the first and last dark row between the columns x0 and x1, x1 not included, or -1 for
    // both when there is none, which the checks on the first text would reject. The column ranges
    // used below keep the two texts apart and leave out the short lines in the corners.
    auto inkRows = [&](int x0, int x1) {
        int top = -1, bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        return std::pair{top, bottom};
    };
    const int hangY = 102 - 80;
    const auto [hTop, hBottom] = inkRows(12, 100);
    EXPECT_GE(hTop, hangY);     // capitals start below the top anchor ...
    EXPECT_LE(hTop, hangY + 8); // ... by no more than the space above them
    EXPECT_GT(hBottom, hangY + 10);
    const int baseY = 102 - 20;
    const auto [bTop, bBottom] = inkRows(122, 195);
    EXPECT_LE(bBottom, baseY); // capitals end on the baseline
    EXPECT_GE(bBottom, baseY - 1);
    EXPECT_LT(bTop, baseY - 10);
}

TEST(TDXFView, InsertsShowTheirBlocksWhereTheyPlaceThem)
{
    ensureGuiApp();
    TDXF doc;
    TDXFBlockObj* a = doc.addBlock(std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("A")));
    a->addEntity(TDXFLineObj::createLine(&doc, {0, 0, 0}, {10, 0, 0}));
    TDXFBlockObj* b = doc.addBlock(std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("B")));
    // B has no lines of its own, so whatever it shows has passed through two inserts.
    b->addEntity(TDXFInsertObj::CreateInsert(&doc, {20, 0, 0}, QStringLiteral("A"), QStringLiteral("A"), 0));
    // A turned a quarter at (50, 50): a line from (50, 50) up to (50, 60)
    auto* turned = static_cast<TDXFInsertObj*>(doc.entityBlock->addEntity(
        TDXFInsertObj::CreateInsert(&doc, {50, 50, 0}, QStringLiteral("A"), QStringLiteral("A"), 90)));
    turned->colour = 0;
    // B at (10, 10), which shows A at (20, 0) inside it: (30, 10) to (40, 10)
    auto* nested = static_cast<TDXFInsertObj*>(doc.entityBlock->addEntity(
        TDXFInsertObj::CreateInsert(&doc, {10, 10, 0}, QStringLiteral("B"), QStringLiteral("B"), 0)));
    nested->isSelected = true;
    // B scaled by 2 at (0, 70): A's line from (40, 70) to (60, 70)
    auto* scaled = static_cast<TDXFInsertObj*>(doc.entityBlock->addEntity(
        TDXFInsertObj::CreateInsert(&doc, {0, 70, 0}, QStringLiteral("B"), QStringLiteral("B"), 0)));
    scaled->xScaleFactor = 2;
    scaled->yScaleFactor = 2;
    addLine(doc, 0, 0, 1, 0); // with (100, 100) the extents of the drawing
    addLine(doc, 99, 100, 100, 100);
    QImage img = whiteImage(110, 110);
    {
        QPainter p(&img);
        doc.SetWindowInfo(&p, false, rect(0, 0, 102, 102), 0, false, 12, Qt::white);
        doc.draw();
    }
    ASSERT_EQ(doc.xScaleFactor, 1);
    auto px = [&](double x, double y) { return img.pixel(doc.CalcXY({x, y, 0})); };
    // The inked points lie on the lines as placed; the white ones lie where a line would fall if a
    // step were left out. Unturned, the first would cover (55, 50). Without B's own offset of 10
    // the nested line would run from 20 to 30 and cover x 25. Without scaling A's offset inside B
    // the last would run from 20 to 40 and cover x 35.
    EXPECT_EQ(px(50, 55), qRgb(0, 0, 0));
    EXPECT_EQ(px(55, 50), qRgb(255, 255, 255));
    EXPECT_EQ(px(35, 10), qRgb(255, 85, 85)); // the selected insert in the selection colour
    EXPECT_EQ(px(25, 10), qRgb(255, 255, 255));
    EXPECT_EQ(px(50, 70), qRgb(0, 0, 0));
    EXPECT_EQ(px(35, 70), qRgb(255, 255, 255));
}

TEST(TDXFView, ABlockThatShowsItselfIsDrawnOnce)
{
    ensureGuiApp();
    TDXF doc;
    TDXFBlockObj* loop = doc.addBlock(std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("LOOP")));
    loop->addEntity(TDXFLineObj::createLine(&doc, {0, 0, 0}, {10, 10, 0}));
    // The block contains an insert of itself, so following inserts without a check would not end.
    // The redraw has to notice that the block is already being drawn and leave the inner insert
    // out.
    loop->addEntity(TDXFInsertObj::CreateInsert(&doc, {5, 0, 0}, QStringLiteral("LOOP"), QStringLiteral("LOOP"), 0));
    doc.entityBlock->addEntity(
        TDXFInsertObj::CreateInsert(&doc, {0, 0, 0}, QStringLiteral("LOOP"), QStringLiteral("LOOP"), 0));
    addLine(doc, 0, 0, 40, 40);
    QImage img = whiteImage(50, 50);
    QPainter p(&img);
    doc.SetWindowInfo(&p, false, rect(0, 0, 42, 42), 0, false, -1, Qt::white);
    doc.draw(); // returns
    p.end();
    EXPECT_EQ(qGray(img.pixel(doc.CalcXY({5, 5, 0}))), 0);
}

namespace {

// A busy underlay: lines of every colour crossing each other and the
// picture's edges, closed polylines, circles, arcs and thick lines.
void fillBusyPlan(TDXF& doc)
{
    for (int i = 0; i < 3000; ++i) {
        // 37 has no common factor with 2000, nor 91 with 1500, so the positions scatter over the
        // whole plan before they repeat. The plan is the same on each run, without random numbers.
        const double x = (i * 37) % 2000 - 100, y = (i * 91) % 1500 - 80;
        if (i % 10 == 0) {
            auto poly = std::make_unique<TDXFPolyLineObj>(&doc);
            poly->addPoint({x, y, 0});
            poly->addPoint({x + 40, y + 3, 0});
            poly->addPoint({x + 37, y + 30, 0});
            poly->ClosedPoly = true;
            poly->colour = i % 16;
            doc.entityBlock->addEntity(std::move(poly));
        } else if (i % 10 == 1) {
            auto c = TDXFCircleObj::CreateCircle(&doc, {x, y, 0}, 5 + i % 30);
            c->colour = i % 16;
            doc.entityBlock->addEntity(std::move(c));
        } else if (i % 10 == 2) {
            auto a = TDXFArcObj::createArc(&doc, {x, y, 0}, 10 + i % 25, (i * 7) % 360, (i * 13) % 360);
            a->colour = i % 16;
            doc.entityBlock->addEntity(std::move(a));
        } else {
            TDXFLineObj* l = addLine(doc, x, y, x + (i % 7) * 15.0 - 40, y + (i % 5) * 12.0 - 25, i % 16);
            // Numbers ending in 3 are odd, so i % 4 is 1 or 3 and these lines are 2 or 4 pixels
            // wide.
            if (i % 10 == 3)
                l->pixThickness = 1 + i % 4;
        }
    }
    addLine(doc, -100, -80, 1900, -80, 3); // the extents
    addLine(doc, -100, 1420, 1900, 1420, 3);
}

// The redraw on a picture Size, the painter shifted by Shift, clipping to
// the picture or not.
QImage redrawn(TDXF& doc, QSize size, const QTransform& shift, bool clip)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setTransform(shift);
    // The switch stays in the document after the draw, so it is set on each call rather than
    // relied on from the one before.
    doc.clipRedrawToPicture = clip;
    doc.SetWindowInfo(&p, false, rect(0, 0, size.width() - 1, size.height() - 1), 2, true, -1, Qt::white);
    doc.draw();
    // the painter is left as it was found
    EXPECT_FALSE(p.hasClipping());
    return img;
}

} // namespace

// The redraw clips to the picture for speed: every pixel is the one the
// same drawing calls give on the painter without a clip, on the picture
// itself and on a painter shifted by whole pixels (a band of a taller
// picture).
TEST(TDXFView, TheRedrawPaintsThePixelsOfItsCallsUnclipped)
{
    ensureGuiApp();
    TDXF doc;
    fillBusyPlan(doc);
    const QSize size(800, 600);
    // The shifts are whole pixels, so both pictures round their coordinates alike. They move part
    // of the drawing off the picture, where a clip rectangle that ignored the painter's transform
    // would cut at the wrong place.
    for (const QTransform& shift : {QTransform(), QTransform::fromTranslate(0, -37), QTransform::fromTranslate(-11, 5)}) {
        const QImage drawn = redrawn(doc, size, shift, true);
        const QImage reference = redrawn(doc, size, shift, false);
        int differing = 0, inked = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                differing += drawn.pixel(x, y) != reference.pixel(x, y);
                inked += reference.pixel(x, y) != qRgb(255, 255, 255);
            }
        EXPECT_EQ(differing, 0) << "shifted by " << shift.dx() << ", " << shift.dy();
        // Two blank pictures would also agree, so a minimum of painted pixels is required.
        EXPECT_GT(inked, 20000);
    }
}
