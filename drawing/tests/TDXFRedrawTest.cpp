#include "drawing/dxf/TDXF.h"

#include "core/guitests/GuiTestApp.h"
#include "core/maths/RealToInt.h"
#include "drawing/dxf/TDXFObj.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

PrintLocRec rect(int x1, int y1, int x2, int y2)
{
    PrintLocRec r;
    r.TopX = x1;
    r.TopY = y1;
    r.BotX = x2;
    r.BotY = y2;
    return r;
}

TDXFLineObj* addLine(TDXFBlockObj& block, TDXF& doc, XYZRec a, XYZRec b, int colour, const QString& layer)
{
    auto* l = static_cast<TDXFLineObj*>(block.addEntity(TDXFLineObj::createLine(&doc, a, b)));
    l->colour = colour;
    l->Layer = layer;
    return l;
}

TDXFPolyLineObj* addPolyline(TDXFBlockObj& block, TDXF& doc, std::initializer_list<XYZRec> points, bool closed,
                             int colour, const QString& layer)
{
    auto poly = std::make_unique<TDXFPolyLineObj>(&doc);
    for (const XYZRec& p : points)
        poly->addPoint(p);
    poly->ClosedPoly = closed;
    poly->colour = colour;
    poly->Layer = layer;
    return static_cast<TDXFPolyLineObj*>(block.addEntity(std::move(poly)));
}

const QString kLayers[] = {QStringLiteral("0"), QStringLiteral("WALLS"), QStringLiteral("HIDDEN"),
                           QStringLiteral("Beams"), QStringLiteral("hidden"), QStringLiteral("WALLS")};

// A plan with every kind of entity the view draws, crossing each other and
// the picture's edges: lines of every colour (and colours outside the
// table), thick lines in drawing units and in pixels, open, closed and
// degenerate polylines, circles, arcs (some too short to draw), texts of
// every alignment, selected entities, and inserts of blocks (turned,
// scaled, mirrored, nested, with entities of a hidden layer inside), on
// layers of which one ("HIDDEN", also spelt "hidden") is switched off.
void fillEveryKind(TDXF& doc, bool withTexts)
{
    TDXFBlockObj* door = doc.addBlock(std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("DOOR")));
    addLine(*door, doc, {0, 0, 0}, {40, 0, 0}, 1, QStringLiteral("0"));
    addLine(*door, doc, {0, 0, 0}, {0, 40, 0}, 4, QStringLiteral("HIDDEN"));
    door->addEntity(TDXFArcObj::createArc(&doc, {0, 0, 0}, 40, 0, 90));
    door->addEntity(TDXFCircleObj::CreateCircle(&doc, {20, 10, 0}, 6));
    addPolyline(*door, doc, {{5, 5, 0}, {15, 5, 0}, {15, 12, 0}}, true, 13, QStringLiteral("Beams"));
    if (withTexts)
        door->addEntity(TDXFTextObj::CreateText(&doc, {2, 30, 0}, QStringLiteral("D1"), 12, 0,
                                                QStringLiteral("STANDARD")));
    TDXFBlockObj* pair = doc.addBlock(std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("PAIR")));
    pair->addEntity(TDXFInsertObj::CreateInsert(&doc, {50, 0, 0}, QStringLiteral("DOOR"), QStringLiteral("DOOR"), 0));
    addLine(*pair, doc, {0, -5, 0}, {90, -5, 0}, 6, QStringLiteral("WALLS"));

    TDXFBlockObj& top = *doc.entityBlock;
    for (int i = 0; i < 1500; ++i) {
        const double x = (i * 37) % 1100 - 60;
        const double y = (i * 91) % 830 - 40;
        const int colour = i % 18; // 16 and 17 are outside the table
        const QString& layer = kLayers[i % 6];
        switch (i % 12) {
        case 0:
            addPolyline(top, doc, {{x, y, 0}, {x + 40, y + 3, 0}, {x + 37, y + 30, 0}}, true, colour, layer);
            break;
        case 1:
            // a repeated vertex, and a polyline of one vertex
            addPolyline(top, doc, {{x, y, 0}, {x + 20, y, 0}, {x + 20, y, 0}, {x + 25, y + 22, 0}, {x - 8, y + 9, 0}},
                        false, colour, layer);
            addPolyline(top, doc, {{x + 3, y + 3, 0}}, false, colour, layer);
            break;
        case 2: {
            auto c = TDXFCircleObj::CreateCircle(&doc, {x, y, 0}, 2 + i % 40);
            c->colour = colour;
            c->pixThickness = i % 3;
            top.addEntity(std::move(c));
            break;
        }
        case 3: {
            // every fourth arc is too short to show
            const double radius = (i % 4 == 3) ? 0.4 : 6 + i % 35;
            auto a = TDXFArcObj::createArc(&doc, {x, y, 0}, radius, (i * 7) % 360, (i * 13) % 360);
            a->colour = colour;
            a->Thickness = (i % 5 == 0) ? 4 : 0;
            top.addEntity(std::move(a));
            break;
        }
        case 4:
            // thick in drawing units: a few pixels wide
            addLine(top, doc, {x, y, 0}, {x + 60, y + 25, 0}, colour, layer)->Thickness = 1 + i % 7;
            break;
        case 5:
            addLine(top, doc, {x, y, 0}, {x - 30, y + 45, 0}, colour, layer)->pixThickness = 1 + i % 4;
            break;
        case 6: {
            auto ins = TDXFInsertObj::CreateInsert(&doc, {x, y, 0}, QStringLiteral("DOOR"), QStringLiteral("DOOR"),
                                                   (i * 17) % 360);
            ins->xScaleFactor = ins->yScaleFactor = 1 + (i % 3) * 0.5;
            ins->colour = colour;
            top.addEntity(std::move(ins));
            break;
        }
        case 7: {
            auto ins = TDXFInsertObj::CreateInsert(&doc, {x, y, 0}, QStringLiteral("PAIR"), QStringLiteral("PAIR"), 0);
            ins->xScaleFactor = -1; // mirrored
            ins->isSelected = i % 24 == 7;
            top.addEntity(std::move(ins));
            break;
        }
        case 8:
            if (withTexts) {
                auto t = TDXFTextObj::CreateText(&doc, {x, y, 0}, QStringLiteral("W%1").arg(i), 10 + i % 20, 0,
                                                 QStringLiteral("STANDARD"));
                t->AlignHoriz = (i / 12) % 6;
                t->AlignVert = (i / 12) % 4;
                t->colour = colour;
                top.addEntity(std::move(t));
            } else {
                addLine(top, doc, {x, y, 0}, {x + 5, y + 70, 0}, colour, layer);
            }
            break;
        case 9:
            addLine(top, doc, {x, y, 0}, {x + 33, y - 12, 0}, colour, layer)->isSelected = true;
            break;
        default:
            // runs of one colour, then of another
            addLine(top, doc, {x, y, 0}, {x + (i % 7) * 15.0 - 40, y + (i % 5) * 12.0 - 25, 0}, (i / 3) % 4, layer);
            break;
        }
    }
    addLine(top, doc, {-60, -40, 0}, {1040, -40, 0}, 3, QStringLiteral("0")); // the extents
    addLine(top, doc, {-60, 790, 0}, {1040, 790, 0}, 3, QStringLiteral("0"));
    doc.ReLink();
    top.GetAllLayerNames();
    doc.PutLayerVisible(QStringLiteral("HIDDEN"), false);
}

QImage redrawn(TDXF& doc, QSize size, const QTransform& shift)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setTransform(shift);
    doc.SetWindowInfo(&p, false, rect(0, 0, size.width() - 1, size.height() - 1), 2, true, 12, Qt::white);
    doc.draw();
    return img;
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

int inkedPixels(const QImage& a)
{
    int inked = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            inked += a.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

} // namespace

// The redraw of a plan of every kind of entity gives the picture the view
// gave before its redraw was made faster, kept as an image.
TEST(TDXFRedraw, EveryKindOfEntityDrawsTheReferencePicture)
{
    ensureGuiApp();
    TDXF doc;
    fillEveryKind(doc, false);
    const QImage drawn = redrawn(doc, QSize(800, 600), QTransform());
    const QImage reference(QStringLiteral(LUMORA_SOURCE_DIR "/drawing/tests/reference/RedrawOfEveryKind.png"));
    ASSERT_FALSE(reference.isNull());
    EXPECT_EQ(differingPixels(drawn, reference.convertToFormat(QImage::Format_RGB32)), 0);
    EXPECT_GT(inkedPixels(drawn), 40000);
}

namespace {

QImage redrawnBy(TDXF& doc, QSize size, const QTransform& shift, bool penPainters, bool clip,
                 QImage::Format format = QImage::Format_RGB32)
{
    doc.penPaintersOnPicture = penPainters;
    doc.clipRedrawToPicture = clip;
    QImage img(size, format);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setTransform(shift);
    p.setPen(QPen(Qt::green, 9));
    doc.SetWindowInfo(&p, false, rect(0, 0, size.width() - 1, size.height() - 1), 2, true, 12, Qt::white);
    doc.draw();
    // the painter is left as it was found
    EXPECT_FALSE(p.hasClipping());
    EXPECT_EQ(p.pen(), QPen(Qt::green, 9));
    EXPECT_EQ(p.transform(), shift);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// With texts too, on the picture itself, on a band of a taller picture and
// on a picture with an alpha channel: the painters of the pens give every
// pixel the view's one painter gives, entity by entity, clipped or not.
TEST(TDXFRedraw, PenPaintersGiveThePixelsOfTheOnePainter)
{
    ensureGuiApp();
    TDXF doc;
    fillEveryKind(doc, true);
    const QSize size(900, 640);
    struct Case { QTransform shift; QImage::Format format; };
    const Case cases[] = {
        {QTransform(), QImage::Format_RGB32},
        {QTransform::fromTranslate(0, -37), QImage::Format_RGB32},
        {QTransform::fromTranslate(-11, 5), QImage::Format_ARGB32_Premultiplied},
        {QTransform(), QImage::Format_ARGB32}, // drawn by the one painter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shift.dx() << ", " << c.shift.dy() << " format " << c.format);
        const QImage drawn = redrawnBy(doc, size, c.shift, true, true, c.format);
        // a painter for each pen of the plan (a dozen and more), but on a
        // picture with alpha
        if (c.format == QImage::Format_ARGB32)
            EXPECT_EQ(doc.penPaintersUsed(), 0);
        else
            EXPECT_GT(doc.penPaintersUsed(), 10);
        const QImage onePainter = redrawnBy(doc, size, c.shift, false, true, c.format);
        const QImage unclipped = redrawnBy(doc, size, c.shift, false, false, c.format);
        EXPECT_EQ(differingPixels(drawn, onePainter), 0);
        EXPECT_EQ(differingPixels(drawn, unclipped), 0);
        EXPECT_GT(inkedPixels(drawn), 60000);
    }
}

// More pens than the redraw gives painters of their own: the rest go
// through the view's painter, between the others, in the drawing's order.
TEST(TDXFRedraw, MorePensThanPenPaintersKeepTheDrawingsOrder)
{
    ensureGuiApp();
    TDXF doc;
    for (int i = 0; i < 2400; ++i) {
        const double x = (i * 53) % 700, y = (i * 29) % 500;
        TDXFLineObj* l = addLine(*doc.entityBlock, doc, {x, y, 0}, {x + 90 - i % 180, y + 40 - i % 80, 0}, i % 16,
                                 QStringLiteral("0"));
        l->pixThickness = 1 + (i / 16) % 9; // 16 colours in 9 widths
        if (i % 5 == 0)
            doc.entityBlock->addEntity(TDXFCircleObj::CreateCircle(&doc, {x, y, 0}, 4 + i % 9))->colour = i % 13;
    }
    const QSize size(720, 520);
    const QImage drawn = redrawnBy(doc, size, QTransform(), true, true);
    EXPECT_EQ(doc.penPaintersUsed(), 48); // of 144 pens and 13 more for the circles
    EXPECT_EQ(differingPixels(drawn, redrawnBy(doc, size, QTransform(), false, true)), 0);
    EXPECT_EQ(doc.penPaintersUsed(), 0);
    EXPECT_EQ(differingPixels(drawn, redrawnBy(doc, size, QTransform(), false, false)), 0);
    EXPECT_GT(inkedPixels(drawn), 60000);
}

// The redraw remembers the layer of the entity before only while it runs:
// a layer switched off or on between two redraws shows at the next one.
TEST(TDXFRedraw, ALayerSwitchedBetweenRedrawsShowsAtTheNext)
{
    ensureGuiApp();
    TDXF doc;
    fillEveryKind(doc, false);
    const QSize size(800, 600);
    const QImage all = redrawnBy(doc, size, QTransform(), true, true);
    doc.PutLayerVisible(QStringLiteral("walls"), false);
    const QImage noWalls = redrawnBy(doc, size, QTransform(), true, true);
    EXPECT_GT(differingPixels(all, noWalls), 5000);
    EXPECT_LT(inkedPixels(noWalls), inkedPixels(all));
    EXPECT_EQ(differingPixels(noWalls, redrawnBy(doc, size, QTransform(), false, false)), 0);
    doc.PutLayerVisible(QStringLiteral("WALLS"), true);
    EXPECT_EQ(differingPixels(redrawnBy(doc, size, QTransform(), true, true), all), 0);
}

// Points are mapped to whole device units with halves going to the even
// neighbour, as RealToInt rounds, also far outside the picture.
TEST(TDXFRedraw, MappedPointsRoundHalvesToEven)
{
    TDXF doc;
    addLine(*doc.entityBlock, doc, {0, 0, 0}, {100, 100, 0}, 0, QStringLiteral("0"));
    doc.SetWindowInfo(nullptr, false, rect(0, 0, 102, 102), 0, false, -1, Qt::white);
    doc.zoomExtents();
    ASSERT_EQ(doc.xScaleFactor, 1);
    ASSERT_EQ(doc.yScaleFactor, 1);
    const double values[] = {0.5,  1.5,   2.5,        -0.5,   -1.5,  -2.5,  3.4999999, 3.5000001, -7.5, 41.25,
                             1e9 + 0.5, -1e9 - 1.5, 1073741823.5, 3e9, -3e9, 1e300, 0.49999999999999994};
    for (const double x : values)
        for (const double y : {0.5, 7.5, -12.5, 2e9}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const QPoint d = doc.CalcXY({x, y, 0});
            EXPECT_EQ(d.x(), RealToInt::roundHalfEvenToInt(x));
            EXPECT_EQ(d.y(), 102 - RealToInt::roundHalfEvenToInt(y));
        }
}
