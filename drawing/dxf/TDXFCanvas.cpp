/*
 * Turns canvas calls into entities of the owned document, negating y on the way in. Entities go to
 * the block currBlock points at: the document's entity block, or a named one between BeginBlock
 * and EndBlock. A line path spans several calls: MoveTo opens a polyline and LineTo extends it
 * through currPolyLine, a pointer borrowed from that block. The text, line, rectangle and polygon
 * overrides adapt their arguments and pass on to the capitalised methods.
 */
#include "drawing/dxf/TDXFCanvas.h"

#include "core/print/KXFontMap.h"
#include "drawing/dxf/TDXFObj.h"

#include <QFontMetrics>

#include <cmath>

namespace {

const QString standardStyle = QStringLiteral("STANDARD");

} // namespace

TDXFCanvas::TDXFCanvas(int width, int height, QPaintDevice* measureDevice)
    : m_dxf(std::make_unique<TDXF>()), m_measureDevice(measureDevice)
{
    if (!m_measureDevice) {
        // One pixel is enough, since only the resolution matters for measuring: 3780 dots per
        // metre * 0.0254 is 96.01 per inch. The image is a member because m_measureDevice keeps
        // pointing at it.
        m_measureImage = QImage(1, 1, QImage::Format_RGB32);
        m_measureImage.setDotsPerMeterX(3780); // 96 pixels per inch
        m_measureImage.setDotsPerMeterY(3780);
        m_measureDevice = &m_measureImage;
    }
    m_dxf->SetWindowInfo(QRect(QPoint(0, 0), QPoint(width, height)), 2.0, true, -1, Qt::white);
    m_dxf->isDXFCanvas = true;
    m_dxf->addTextStyle(standardStyle, QStringLiteral("Arial.TTF"), 1.0, 0.0, 0.0);
    currBlock = m_dxf->entityBlock;
}

TDXFCanvas::~TDXFCanvas() = default;

XYZRec TDXFCanvas::ConvertXY(double X, double Y)
{
    return XYZRec{X, -Y, 0.0};
}

XYZRec TDXFCanvas::FlipIt(const XYZRec& p)
{
    return XYZRec{p.x, -p.y, p.z};
}

void TDXFCanvas::SetProperties(TDXFObj& entity) const
{
    entity.colour = KXFontMap::fromQColor(pen().color());
    entity.Thickness = pen().width();
}

// Reopens a block of that name if the document has one, and further entities are appended to it.
// Otherwise makes it and places one insert in the entity block, without which the new block would
// not show. A block still open is ended first, so they do not nest.
void TDXFCanvas::BeginBlock(const QString& name)
{
    EndBlock();
    currBlock = m_dxf->getBlock(name);
    if (!currBlock) {
        auto block = std::make_unique<TDXFBlockObj>(m_dxf.get(), name);
        block->setBlockName(name);
        currBlock = m_dxf->addBlock(std::move(block));
        m_dxf->entityBlock->addEntity(
            TDXFInsertObj::CreateInsert(m_dxf.get(), XYZRec{}, currBlock->name, currBlock->name, 0.0));
    }
    m_inBlock = true;
}

void TDXFCanvas::EndBlock()
{
    if (!m_inBlock)
        return;
    currBlock = m_dxf->entityBlock;
    currPolyLine = nullptr;
    currCircleObj = nullptr;
    m_inBlock = false;
}

void TDXFCanvas::MoveTo(int X, int Y)
{
    // The first point goes in before addEntity, which shifts the points the entity has by then to
    // the block's base point; LineTo has to do that shift itself.
    auto line = std::make_unique<TDXFPolyLineObj>(m_dxf.get());
    line->addPoint(ConvertXY(X, Y));
    SetProperties(*line);
    currPolyLine = static_cast<TDXFPolyLineObj*>(currBlock->addEntity(std::move(line)));
    m_penPos = QPoint(X, Y);
}

void TDXFCanvas::LineTo(int X, int Y)
{
    m_penPos = QPoint(X, Y);
    if (!currPolyLine)
        return;
    // held relative to the block's base point, as addEntity placed it
    const XYZRec p = ConvertXY(X, Y);
    const XYZRec base = currBlock ? currBlock->Pos : XYZRec{};
    currPolyLine->addPoint(XYZRec{p.x - base.x, p.y - base.y, p.z - base.z});
    // The point was added without going through the block, so the cached boxes have to be marked
    // stale here.
    if (currBlock)
        currBlock->markStale();
}

void TDXFCanvas::PolyLine(const QVector<QPoint>& Points)
{
    auto line = std::make_unique<TDXFPolyLineObj>(m_dxf.get());
    for (const QPoint& p : Points)
        line->addPoint(ConvertXY(p.x(), p.y()));
    SetProperties(*line);
    currBlock->addEntity(std::move(line));
}

void TDXFCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    PolyLine({QPoint(X1, Y1), QPoint(X2, Y1), QPoint(X2, Y2), QPoint(X1, Y2), QPoint(X1, Y1)});
}

void TDXFCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    const double r = (x2 - x1) / 2.0;
    auto circle = TDXFCircleObj::CreateCircle(m_dxf.get(), ConvertXY(x1 + r, y1 + (y2 - y1) / 2.0), r);
    currCircleObj = static_cast<TDXFCircleObj*>(currBlock->addEntity(std::move(circle)));
}

void TDXFCanvas::TextOut(int X, int Y, const QString& Text, int FontSize, int TextHeight, double TextAngle,
                         const QString& styleName)
{
    // The recorded height is 0.7 of the font size without its sign: textOut passes -20 for a font
    // 20 pixels high, and the entity gets 14.
    Q_UNUSED(TextHeight);
    auto text = TDXFTextObj::CreateText(m_dxf.get(), ConvertXY(X, Y), Text, 0.7 * std::fabs(static_cast<double>(FontSize)), TextAngle,
                                        styleName);
    SetProperties(*text);
    currBlock->addEntity(std::move(text));
}

// Records four lines and four quarter arcs in a block of their own, shown by one insert in the
// current block. Corners out of order, or a rectangle smaller than its corner size, record
// nothing, so roundRect sorts the corners before calling this.
void TDXFCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3)
{
    if (X2 < X1 || Y2 < Y1 || X2 - X1 < X3 || Y2 - Y1 < Y3)
        return;
    std::unique_ptr<TDXFBlockObj> block = std::make_unique<TDXFBlockObj>(m_dxf.get(), QStringLiteral("NONE"));
    TDXFBlockObj* b = block.get();
    m_dxf->insertBlock(block, true);
    // The name is read back from the block because insertBlock may have changed it. The insert
    // comes after insertBlock, since CreateInsert looks the block up in the document by name.
    currBlock->addEntity(TDXFInsertObj::CreateInsert(m_dxf.get(), XYZRec{}, b->name, b->name, 0.0));

    const int rx = X3 / 2;
    const int ry = Y3 / 2;
    auto line = [&](int ax, int ay, int bx, int by) {
        auto l = TDXFLineObj::createLine(m_dxf.get(), ConvertXY(ax, ay), ConvertXY(bx, by));
        SetProperties(*l);
        b->addEntity(std::move(l));
    };
    line(X1 + rx, Y1, X2 - rx, Y1);
    line(X1 + rx, Y2, X2 - rx, Y2);
    line(X1, Y1 + ry, X1, Y2 - ry);
    line(X2, Y1 + ry, X2, Y2 - ry);
    auto corner = [&](int cx, int cy, double from, double to) {
        auto a = TDXFArcObj::createArc(m_dxf.get(), ConvertXY(cx, cy), ry, from, to);
        SetProperties(*a);
        b->addEntity(std::move(a));
    };
    // Angles run counter-clockwise with y up, so the device's top left corner is the quarter from
    // 90 to 180. For the bottom right one, 270 to 0 counts as a sweep of 90.
    corner(X1 + rx, Y1 + ry, 90.0, 180.0);
    corner(X2 - rx, Y1 + ry, 0.0, 90.0);
    corner(X1 + rx, Y2 - ry, 180.0, 270.0);
    corner(X2 - rx, Y2 - ry, 270.0, 0.0);
}

void TDXFCanvas::InsertBlockWithBounds(const PrintLocRec& bounds, const QString& NewBlockName,
                                       const QString& FromblockName, double newAngle)
{
    auto made = std::make_unique<TDXFInsertObj>(m_dxf.get());
    made->linkToBlockName(NewBlockName, FromblockName);
    made->angle = newAngle;
    auto* insert = static_cast<TDXFInsertObj*>(currBlock->addEntity(std::move(made)));

    // Measured with the angle set but before scale and position are, so mn and mx are the corners
    // of the turned, unscaled block.
    insert->calcBoundingBox();
    const XYZRec mn = insert->MinExt;
    const XYZRec mx = insert->MaxExt;
    const double w = mx.x - mn.x;
    const double h = mx.y - mn.y;
    const XYZRec d1 = ConvertXY(bounds.TopX, bounds.TopY);
    const XYZRec d2 = ConvertXY(bounds.BotX, bounds.BotY);
    double W = std::fabs(d2.x - d1.x);
    double H = std::fabs(d2.y - d1.y);

    if (!(w >= 0.0 && h >= 0.0)) {
        // an empty or unknown block has no extents: left unscaled at the corner
        insert->InsertPos = XYZRec{d1.x, d1.y, 0.0};
        return;
    }
    double xs = 1.0;
    double ys = 1.0;
    if (w > 0.0 && h > 0.0) {
        const double aspect = h / w;
        // Shrinks the side with room to spare. A block of 100 x 50 in bounds of 200 x 200 has
        // aspect 0.5; 200 is less than 200 / 0.5, so H becomes 100 and both factors are 2.
        if (W < H / aspect)
            H = aspect * W;
        else
            W = H / aspect;
        xs = W / w;
        ys = H / h;
    } else {
        // a block without width or without height (a line, a point) keeps
        // its proportions: the one dimension it has fits, or nothing scales
        double s = 1.0;
        if (w > 0.0)
            s = W / w;
        else if (h > 0.0)
            s = H / h;
        xs = s;
        ys = s;
        W = w * s;
        H = h * s;
    }
    // Centres the block. d2.y lies below d1.y, so the difference is negative: bounds from y 0 to
    // -200 with H 100 give offY -150, and the block covers -150 to -50. Subtracting mn times the
    // scale below is needed because placement() scales before it moves.
    const double offX = (d2.x - d1.x - W) / 2.0;
    const double offY = (d2.y - d1.y - H) / 2.0;
    insert->xScaleFactor = xs;
    insert->yScaleFactor = ys;
    insert->InsertPos = XYZRec{d1.x + offX - mn.x * xs, d1.y + offY - mn.y * ys, 0.0};
}

int TDXFCanvas::logicalDpiY() const
{
    return m_measureDevice->logicalDpiY();
}

QSize TDXFCanvas::textExtent(const QString& text) const
{
    QFont f = font();
    f.setFamily(KXFontMap::deviceFamily(f.family()));
    const QFontMetrics fm(f, m_measureDevice);
    return QSize(fm.horizontalAdvance(text), fm.height());
}

void TDXFCanvas::textOut(int x, int y, const QString& text)
{
    TextOut(x, y, text, -fontPixelHeight(), textExtent(text).height(), 0.0, standardStyle);
}

void TDXFCanvas::rotatedTextOut(int x, int y, double degrees, const QString& text)
{
    TextOut(x, y, text, -fontPixelHeight(), textExtent(text).height(), degrees, standardStyle);
}

void TDXFCanvas::moveTo(int x, int y)
{
    MoveTo(x, y);
}

void TDXFCanvas::lineTo(int x, int y)
{
    LineTo(x, y);
}

void TDXFCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    Rectangle(x1, y1, x2, y2);
}

void TDXFCanvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    RoundRect(qMin(x1, x2), qMin(y1, y2), qMax(x1, x2), qMax(y1, y2), cornerWidth, cornerHeight);
}

void TDXFCanvas::polygon(const QVector<QPoint>& points)
{
    if (points.isEmpty())
        return;
    // Closed by repeating the first point, not by the polyline's closed flag.
    QVector<QPoint> closed = points;
    closed.append(points.front());
    PolyLine(closed);
}
