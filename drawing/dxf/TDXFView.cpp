// The view half of TDXF: output rectangle and scale, colours and pens,
// drawing of the entities, zoom and picking.
#include "drawing/dxf/TDXF.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXFontMap.h"
#include "drawing/dxf/DXFTransform.h"
#include "drawing/dxf/TDXFObj.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QRgb colourTable[16] = {
    qRgb(0, 0, 0),      qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
    qRgb(170, 0, 0),    qRgb(170, 0, 170),  qRgb(175, 32, 32),  qRgb(85, 85, 85),
    qRgb(170, 170, 170), qRgb(85, 85, 255), qRgb(85, 255, 85),  qRgb(85, 255, 255),
    qRgb(255, 85, 85),  qRgb(255, 85, 255), qRgb(255, 255, 34), qRgb(0, 0, 0),
};

// RealToInt::roundHalfEvenToInt, without its calls for the values of a
// picture: the whole part and the fraction (both exact) give the
// neighbour, halves going to the even one; any other value goes the long
// way.
inline int roundEven(double v)
{
    if (!(std::abs(v) < 1073741824.0))
        return RealToInt::roundHalfEvenToInt(v);
    const int whole = static_cast<int>(v);
    const double fraction = v - whole;
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1)))
        return whole + 1;
    if (fraction < -0.5 || (fraction == -0.5 && (whole & 1)))
        return whole - 1;
    return whole;
}

// The tracing segments of a line or polyline, end points rounded to whole
// numbers (halves to even), as GetPoints lists them.
template <typename Fn>
void forEachSegment(const TDXFObj& e, Fn&& fn)
{
    auto differ = [](const XYZRec& a, const XYZRec& b) { return a.x != b.x || a.y != b.y; };
    auto visitSegment = [&](const XYZRec& a, const XYZRec& b) {
        return fn(QLine(roundEven(a.x), roundEven(a.y), roundEven(b.x), roundEven(b.y)));
    };
    if (e.objectType == oType::Line) {
        const auto& l = static_cast<const TDXFLineObj&>(e);
        if (differ(l.LineA, l.LineB))
            visitSegment(l.LineA, l.LineB);
    } else if (e.objectType == oType::PolyLine) {
        const auto& p = static_cast<const TDXFPolyLineObj&>(e);
        for (size_t i = 1; i < p.Vert.size(); ++i)
            if (differ(p.Vert[i - 1], p.Vert[i]) && !visitSegment(p.Vert[i - 1], p.Vert[i]))
                return;
        if (p.ClosedPoly && p.Vert.size() > 1 && differ(p.Vert.back(), p.Vert.front()))
            visitSegment(p.Vert.back(), p.Vert.front());
    }
}

// A painter on a picture that clips to nothing is set to clip to the
// picture's own rectangle: no pixel changes, and the raster engine then
// strokes thin lines by its direct route, pixel by pixel into the picture,
// instead of one span call per pixel (most of a redraw's time). Only a
// raster painter without turning or scaling is so set: a PDF or printer
// page keeps its commands as they were.
// The rectangle set, in the painter's coordinates; empty when none was.
QRect clipToPicture(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (painter.hasClipping() || !engine || engine->type() != QPaintEngine::Raster || !device ||
        device->devicePixelRatio() != 1.0)
        return {};
    const QTransform t = painter.combinedTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()) ||
        std::abs(t.dx()) > 1e6 || std::abs(t.dy()) > 1e6)
        return {};
    const QRect clip = QRect(0, 0, device->width(), device->height()).translated(-int(t.dx()), -int(t.dy()));
    painter.setClipRect(clip);
    return clip;
}

QPen penOf(QRgb rgb, int width)
{
    QPen pen{QColor(rgb)};
    pen.setWidth(width);
    return pen;
}

QString fontNameOf(const QString& fileName)
{
    // a style names its font by file ("ARIAL.TTF"); the face is the stem
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace

// One redraw's painters and pens. Most of a redraw of many small entities
// went into setting the painter's pen for each (the raster engine makes its
// colour and stroker anew every time) and into one drawing call per line.
// So the redraw:
// - keeps each pen it makes for the view's painter, and sets it only when
//   an entity's colour or width differs from the one before;
// - sends a run of lines in one pen to the painter in one call;
// - on a picture clipped to itself (clipToPicture), strokes each pen
//   through a painter of its own, over the picture's own pixels (not a
//   copy), with the view painter's transform, clip and hints; entities
//   still go out one after the other in the drawing's order, each painter
//   writing its pixels before the next is called, so the picture is the
//   one the view's painter alone gives, and no pen is set again.
// Texts are drawn by the view's painter.
struct TDXF::Redraw {
    struct PenPainter {
        QRgb rgb = 0;
        int width = 0;
        QPen pen;
        QImage pixels; // over the picture's buffer
        std::unique_ptr<QPainter> painter;
    };
    struct ViewPen {
        QRgb rgb = 0;
        int width = 0;
        QPen pen;
    };
    // beyond so many pens the view's painter strokes the rest
    static constexpr size_t kMaxPenPainters = 48;

    Redraw(TDXF& doc, QPainter& view) : doc(doc), view(view)
    {
        view.save();
        const QRect clip = doc.clipRedrawToPicture ? clipToPicture(view) : QRect();
        QPaintDevice* device = view.device();
        if (doc.penPaintersOnPicture && !clip.isEmpty() && device && device->devType() == QInternal::Image) {
            auto* image = static_cast<QImage*>(device);
            if (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) {
                picture = image;
                pictureClip = clip;
                transform = view.combinedTransform();
            }
        }
        view.setBrush(Qt::NoBrush);
        doc.m_redraw = this;
    }
    ~Redraw()
    {
        doc.flushLines();
        for (const auto& p : painters)
            p->painter->end();
        doc.m_penPaintersUsed = static_cast<int>(painters.size());
        doc.m_redraw = nullptr;
        view.restore();
    }
    Redraw(const Redraw&) = delete;
    Redraw& operator=(const Redraw&) = delete;

    const QPen& viewPen(QRgb rgb, int width)
    {
        for (const ViewPen& p : viewPens)
            if (p.rgb == rgb && p.width == width)
                return p.pen;
        if (viewPens.size() >= 64)
            viewPens.clear(); // pens of very many widths: made anew
        viewPens.push_back(ViewPen{rgb, width, penOf(rgb, width)});
        return viewPens.back().pen;
    }

    PenPainter* penPainter(QRgb rgb, int width)
    {
        if (last < painters.size() && painters[last]->rgb == rgb && painters[last]->width == width)
            return painters[last].get();
        for (size_t i = 0; i < painters.size(); ++i)
            if (painters[i]->rgb == rgb && painters[i]->width == width) {
                last = i;
                return painters[i].get();
            }
        if (painters.size() >= kMaxPenPainters)
            return nullptr;
        auto p = std::make_unique<PenPainter>();
        p->rgb = rgb;
        p->width = width;
        p->pen = penOf(rgb, width);
        p->pixels = QImage(picture->bits(), picture->width(), picture->height(), picture->bytesPerLine(),
                           picture->format());
        p->painter = std::make_unique<QPainter>(&p->pixels);
        if (!p->painter->isActive()) {
            picture = nullptr; // the view's painter then strokes all
            return nullptr;
        }
        QPainter& q = *p->painter;
        q.setRenderHints(~QPainter::RenderHints(), false);
        q.setRenderHints(view.renderHints(), true);
        q.setCompositionMode(view.compositionMode());
        q.setOpacity(view.opacity());
        q.setBackgroundMode(view.backgroundMode());
        q.setBackground(view.background());
        q.setWorldTransform(transform);
        q.setClipRect(pictureClip);
        q.setBrush(Qt::NoBrush);
        q.setPen(p->pen);
        painters.push_back(std::move(p));
        last = painters.size() - 1;
        return painters.back().get();
    }

    TDXF& doc;
    QPainter& view;
    QImage* picture = nullptr; // pen painters draw on it
    QRect pictureClip;
    QTransform transform;
    std::vector<std::unique_ptr<PenPainter>> painters;
    size_t last = 0;
    std::vector<ViewPen> viewPens; // the view painter's pens
    bool penSet = false;              // the view painter's pen
    QRgb penRgb = 0;
    int penWidth = 0;
    const QPen* pen = nullptr;
    std::vector<QLine> lines; // a run of lines for one painter
    QPainter* linesTo = nullptr;
    std::vector<QPoint> points;
    QPainterPath path;
    // the layer of the entity before: layers are not switched on or off
    // while a redraw runs, so the answer stands for this redraw
    bool layerKnown = false;
    const QStringList* layerNames = nullptr;
    const QStringList* layerVisible = nullptr;
    QString layer;
    bool layerVisibleToo = true;
};

void TDXF::setGaugeComponent(GaugeFunction g)
{
    GaugeComponent = std::move(g);
    setGauge(0);
}

void TDXF::setGauge(int percentage)
{
    Gauge = (percentage < 0 || percentage > 100) ? 0 : percentage;
    if (GaugeComponent)
        GaugeComponent(Gauge);
}

void TDXF::SetWindowInfo(QPainter* Currwindow, bool currPDF, const PrintLocRec& TotRect, double bord, bool isProp,
                         int selColour, const QColor& ScreenColor_)
{
    setProportional(isProp);
    setCanvas(Currwindow, currPDF, ScreenColor_);
    setSelectColour(selColour);
    setBorder(bord);
    setBounds(TotRect);
    setWindowDim();
}

void TDXF::setCanvas(QPainter* currwindow, bool currPDF, const QColor& ScreenColor_)
{
    destWindow = currwindow;
    DestPDF = currPDF;
    setWindowDim();
    const QPaintDevice* device = destWindow ? destWindow->device() : nullptr;
    isPrinter = device && device->devType() == QInternal::Printer;
    DPIRatio = device ? device->logicalDpiX() / 150.0 : 1.0;
    isMono = device && device->depth() == 1;
    ScreenColor = ScreenColor_;
    for (const auto& b : BlockList)
        b->setDestObj(this);
}

void TDXF::setBorder(double bord)
{
    border = bord;
    setWindowDim();
}

void TDXF::setProportional(bool isProp)
{
    proportional = isProp;
    isCentrd = isProp;
    setWindowDim();
}

void TDXF::setBounds(const PrintLocRec& bounds)
{
    BoundMin = QPoint(bounds.TopX, bounds.TopY);
    BoundMax = QPoint(bounds.BotX, bounds.BotY);
    output = QRect(BoundMin, BoundMax);
    setWindowDim();
}

void TDXF::setWindowDim()
{
    if (!entityBlock || entityBlock->getNumItems() == 0)
        return;
    const double W = static_cast<double>(BoundMax.x()) - BoundMin.x() + 1.0;
    const double H = static_cast<double>(BoundMax.y()) - BoundMin.y() + 1.0;
    const int bw = roundEven(border / 100.0 * W);
    const int bh = roundEven(border / 100.0 * H);
    const double aw = W - 2.0 * bw - 3.0;
    const double ah = H - 2.0 * bh - 3.0;
    const double dx = clipCoord2.x - clipCoord1.x;
    const double dy = clipCoord2.y - clipCoord1.y;
    // A window without width or height (one horizontal line, two equal zoom
    // corners) or an output without room has no scale: keep the last one
    // and draw nothing until a usable window comes.
    if (!(std::isfinite(dx) && std::isfinite(dy)) || dx == 0.0 || dy == 0.0 || aw <= 0.0 || ah <= 0.0) {
        m_viewValid = false;
        return;
    }
    double dw = aw;
    double dh = ah;
    if (proportional) {
        const double r = dy / dx;
        if (ah / r > aw) {
            dw = aw;
            dh = aw * r;
        } else {
            dw = ah / r;
            dh = ah;
        }
    }
    borderWidth = bw;
    borderHeight = bh;
    if (isCentrd) {
        centrOffset.setX((BoundMax.x() - BoundMin.x() - roundEven(dw)) / 2 - borderWidth);
        centrOffset.setY((BoundMax.y() - BoundMin.y() - roundEven(dh)) / 2 - borderHeight);
    } else {
        centrOffset = QPoint(0, 0);
    }
    xScaleFactor = dw / dx;
    yScaleFactor = dh / dy;
    fuzzySelectValue = 2.0 / xScaleFactor;
    m_viewValid = true;
}

QPoint TDXF::CalcXY(const XYZRec& point) const
{
    return QPoint(BoundMin.x() + roundEven((point.x - clipCoord1.x) * xScaleFactor) + borderWidth + centrOffset.x(),
                  BoundMax.y() - roundEven((point.y - clipCoord1.y) * yScaleFactor) - borderHeight -
                      centrOffset.y());
}

XYZRec TDXF::getDXFPos(int X, int Y) const
{
    if (!entityBlock || entityBlock->getNumItems() == 0 || xScaleFactor == 0.0 || yScaleFactor == 0.0)
        return XYZRec{};
    return XYZRec{(X - centrOffset.x() - borderWidth - BoundMin.x()) / xScaleFactor + clipCoord1.x,
                  clipCoord1.y - (static_cast<double>(Y) + centrOffset.y() + borderHeight - BoundMax.y()) /
                                     yScaleFactor,
                  0.0};
}

QColor TDXF::mapDXFColourToTColor(int index)
{
    // negative indexes (unreadable colours, layers switched off) draw as 0
    return QColor(colourTable[(index >= 0 && index <= 15) ? index : 0]);
}

QColor TDXF::SetColor(const QColor& colour, const QColor& background)
{
    if (colour.rgb() != background.rgb())
        return colour;
    return background.rgb() == qRgb(0, 0, 0) ? QColor(Qt::white) : QColor(Qt::black);
}

void TDXF::penSpec(const TDXFObj& entity, bool selected, QRgb& rgb, int& width) const
{
    const int index = (selected && selectColour != -1) ? selectColour : entity.colour;
    rgb = isMono ? qRgb(0, 0, 0) : colourTable[(index >= 0 && index <= 15) ? index : 0];
    const QRgb background = ScreenColor.rgb();
    if (rgb == background)
        rgb = background == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    width = roundEven(entity.Thickness * std::min(xScaleFactor, yScaleFactor));
    if (entity.pixThickness != 0) {
        width = entity.pixThickness;
        if (isPrinter)
            width = RealToInt::truncToInt(entity.pixThickness * DPIRatio);
    }
    width = std::max(width, minLinePixThickness);
}

QPen TDXF::SetPen(const TDXFObj& entity) const
{
    QRgb rgb = 0;
    int width = 0;
    penSpec(entity, entity.isSelected, rgb, width);
    QPen pen{QColor(rgb)};
    pen.setWidth(width);
    return pen;
}

bool TDXF::SetTextProperties(const TDXFTextObj& text, QFont& font, QColor& colour, QPointF& anchor,
                             int& alignment) const
{
    colour = SetPen(text).color();
    QString name = font.family();
    if (text.TextStyle)
        name = fontNameOf(text.TextStyle->fontFileName);
    else if (text.TextStyleName.isEmpty() || text.TextStyleName.compare(QStringLiteral("STANDARD")) == 0)
        name = QStringLiteral("Arial");
    font.setFamily(KXFontMap::deviceFamily(name));
    const int size = RealToInt::truncToInt(text.Height * yScaleFactor * 0.8);
    if (size <= 0)
        return false;
    if (isPrinter)
        font.setPixelSize(size);
    else
        font.setPointSize(size);
    const int h = text.AlignHoriz;
    const int v = text.AlignVert;
    const bool unset = h == TDXFTextObj::AlignNotSet && v == TDXFTextObj::AlignNotSet;
    if (unset || (h == 0 && v == 0)) {
        anchor = CalcXY(text.Pos);
        alignment = Qt::AlignLeft | Qt::AlignBaseline;
        return true;
    }
    XYZRec at = text.AlignPos;
    if (h == 1 || h == 4) {
        alignment = Qt::AlignHCenter;
    } else if (h == 2) {
        alignment = Qt::AlignRight;
    } else if (h == 5) {
        alignment = Qt::AlignHCenter;
        at = XYZRec{text.Pos.x + std::abs(text.AlignPos.x - text.Pos.x) / 2.0, text.AlignPos.y, 0.0};
    } else {
        alignment = Qt::AlignLeft;
    }
    alignment |= v == 1 ? Qt::AlignBottom : v == 3 ? Qt::AlignTop : Qt::AlignBaseline;
    anchor = CalcXY(at);
    return true;
}

QPainter& TDXF::strokePainter(const TDXFObj& entity, bool selected, const QPen*& pen)
{
    Redraw& r = *m_redraw;
    QRgb rgb = 0;
    int width = 0;
    penSpec(entity, selected, rgb, width);
    if (r.picture)
        if (Redraw::PenPainter* p = r.penPainter(rgb, width)) {
            pen = &p->pen;
            return *p->painter;
        }
    // a run of entities in one colour and width keeps the painter's pen
    if (!r.penSet || rgb != r.penRgb || width != r.penWidth) {
        if (r.linesTo == &r.view)
            flushLines(); // they were queued in the pen before
        r.penSet = true;
        r.penRgb = rgb;
        r.penWidth = width;
        r.pen = &r.viewPen(rgb, width);
        r.view.setPen(*r.pen);
    }
    pen = r.pen;
    return r.view;
}

void TDXF::queueLine(QPainter& painter, const QLine& line)
{
    Redraw& r = *m_redraw;
    if (r.linesTo != &painter)
        flushLines();
    r.linesTo = &painter;
    r.lines.push_back(line);
}

void TDXF::flushLines()
{
    Redraw& r = *m_redraw;
    if (!r.lines.empty())
        r.linesTo->drawLines(r.lines.data(), static_cast<int>(r.lines.size()));
    r.lines.clear();
    r.linesTo = nullptr;
}

namespace {

// GetLayer without its copy: lines and polylines keep a layer, the other
// kinds none.
const QString& layerOf(const TDXFObj& entity)
{
    static const QString none;
    if (entity.objectType == oType::Line)
        return static_cast<const TDXFLineObj&>(entity).Layer;
    if (entity.objectType == oType::PolyLine)
        return static_cast<const TDXFPolyLineObj&>(entity).Layer;
    return none;
}

} // namespace

bool TDXF::layerShown(const TDXFObj& entity)
{
    Redraw& r = *m_redraw;
    const QString& layer = layerOf(entity);
    if (r.layerKnown && r.layerNames == entity.Obj_Layer_Names && r.layerVisible == entity.Obj_Layer_Visible &&
        layer == r.layer)
        return r.layerVisibleToo;
    r.layerKnown = true;
    r.layerNames = entity.Obj_Layer_Names;
    r.layerVisible = entity.Obj_Layer_Visible;
    r.layer = layer;
    r.layerVisibleToo = entity.IsLayerVisible(layer);
    return r.layerVisibleToo;
}

void TDXF::drawEntity(const TDXFObj& entity, const DXFTransform* placed, bool selected)
{
    Redraw& r = *m_redraw;
    const QPen* pen = nullptr;
    // where an entity shown through inserts lands in the drawing
    auto at = [placed](const XYZRec& v) { return placed ? placed->apply(v) : v; };
    // lengths scale by the placement's mean scale (exact for equal scales)
    const double lengthScale =
        placed ? std::sqrt(std::abs(placed->m[0][0] * placed->m[1][1] - placed->m[0][1] * placed->m[1][0])) : 1.0;
    switch (entity.objectType) {
    case oType::Line: {
        const auto& l = static_cast<const TDXFLineObj&>(entity);
        QPainter& p = strokePainter(l, selected, pen);
        queueLine(p, QLine(CalcXY(at(l.LineA)), CalcXY(at(l.LineB))));
        break;
    }
    case oType::PolyLine: {
        const auto& pl = static_cast<const TDXFPolyLineObj&>(entity);
        if (pl.Vert.empty())
            break;
        QPainter& p = strokePainter(pl, selected, pen);
        std::vector<QPoint>& points = r.points;
        points.clear();
        for (const XYZRec& v : pl.Vert)
            points.push_back(CalcXY(at(v)));
        if (pl.ClosedPoly)
            points.push_back(points.front());
        flushLines();
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
        break;
    }
    case oType::Circle: {
        const auto& c = static_cast<const TDXFCircleObj&>(entity);
        QPainter& p = strokePainter(c, selected, pen);
        const QPoint centre = CalcXY(at(c.Pos));
        const double radius = c.Radius * lengthScale;
        const int rx = RealToInt::truncToInt(radius * xScaleFactor);
        const int ry = RealToInt::truncToInt(radius * yScaleFactor);
        flushLines();
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(centre), rx, ry);
        break;
    }
    case oType::Arc: {
        const auto& a = static_cast<const TDXFArcObj&>(entity);
        XYZRec centreAt = at(a.Pos);
        double sAngle = a.SAngle;
        double eAngle = a.EAngle;
        if (placed) {
            // the placed end points give the placed angles; a mirror turns
            // the arc's direction, so its ends change places
            const XYZRec s0 = at(a.GetPos(a.Radius, a.SAngle));
            const XYZRec e0 = at(a.GetPos(a.Radius, a.EAngle));
            sAngle = std::atan2(s0.y - centreAt.y, s0.x - centreAt.x) * 180.0 / M_PI;
            eAngle = std::atan2(e0.y - centreAt.y, e0.x - centreAt.x) * 180.0 / M_PI;
            if (placed->m[0][0] * placed->m[1][1] - placed->m[0][1] * placed->m[1][0] < 0.0)
                std::swap(sAngle, eAngle);
        }
        const double radius = a.Radius * lengthScale;
        const QPoint centre = CalcXY(centreAt);
        const int rx = RealToInt::truncToInt(radius * xScaleFactor);
        const int ry = RealToInt::truncToInt(radius * yScaleFactor);
        const double s = sAngle * M_PI / 180.0;
        const double e = eAngle * M_PI / 180.0;
        const QPoint start(centre.x() + roundEven(xScaleFactor * std::cos(s) * radius),
                           centre.y() + roundEven(-yScaleFactor * std::sin(s) * radius));
        const QPoint end(centre.x() + roundEven(xScaleFactor * std::cos(e) * radius),
                         centre.y() + roundEven(-yScaleFactor * std::sin(e) * radius));
        if (std::hypot(end.x() - start.x(), end.y() - start.y()) < 1.0)
            break;
        QPainter& p = strokePainter(a, selected, pen);
        // counter-clockwise on the page from the start radial to the end one
        const double a0 = std::atan2(centre.y() - start.y(), start.x() - centre.x()) * 180.0 / M_PI;
        const double a1 = std::atan2(centre.y() - end.y(), end.x() - centre.x()) * 180.0 / M_PI;
        double sweep = std::fmod(a1 - a0, 360.0);
        if (sweep <= 0.0)
            sweep += 360.0;
        const QRectF box(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry);
        QPainterPath& path = r.path;
        path.clear();
        path.arcMoveTo(box, a0);
        path.arcTo(box, a0, sweep);
        flushLines();
        p.strokePath(path, *pen);
        break;
    }
    case oType::TextEnt: {
        const auto& source = static_cast<const TDXFTextObj&>(entity);
        TDXFTextObj shown(this);
        shown.TextPtr = source.TextPtr;
        shown.AlignHoriz = source.AlignHoriz;
        shown.AlignVert = source.AlignVert;
        shown.Pos = at(source.Pos);
        shown.AlignPos = at(source.AlignPos);
        shown.Height = source.Height * lengthScale;
        shown.TextStyleName = source.TextStyleName;
        shown.TextStyle = source.TextStyle;
        shown.colour = source.colour;
        shown.Thickness = source.Thickness;
        shown.pixThickness = source.pixThickness;
        shown.isSelected = selected;
        QPainter& p = r.view;
        QFont font = p.font();
        QColor colour;
        QPointF anchor;
        int alignment = 0;
        if (!SetTextProperties(shown, font, colour, anchor, alignment))
            break;
        const QFontMetricsF fm(font, p.device());
        double x = anchor.x();
        // the width (a layout of the text of its own) only where it counts
        if (alignment & Qt::AlignHCenter)
            x -= fm.horizontalAdvance(shown.TextPtr) / 2.0;
        else if (alignment & Qt::AlignRight)
            x -= fm.horizontalAdvance(shown.TextPtr);
        double y = anchor.y();
        if (alignment & Qt::AlignTop)
            y += fm.ascent();
        else if (alignment & Qt::AlignBottom)
            y -= fm.descent();
        flushLines();
        p.setFont(font);
        p.setPen(colour);
        r.penSet = false;
        p.drawText(QPointF(x, y), shown.TextPtr);
        break;
    }
    case oType::Block:
        drawBlock(static_cast<const TDXFBlockObj&>(entity), false, placed, selected);
        break;
    case oType::Insert: {
        const auto& ins = static_cast<const TDXFInsertObj&>(entity);
        const TDXFBlockObj* linked = ins.getLinkedBlock();
        if (!linked)
            break;
        // The block is shown where the insert places it, without copying
        // it; nested inserts compose their placements, and a block that
        // shows itself or nests too deep shows nothing more.
        const DXFTransform placement = placed ? ins.placement().then(*placed) : ins.placement();
        const bool insSelected = placed ? selected : ins.isSelected;
        linked->forEachPlaced(
            [&](const TDXFObj& e, const DXFTransform& t) {
                if (layerShown(e))
                    drawEntity(e, &t, insSelected);
                return true;
            },
            placement);
        break;
    }
    case oType::None:
        break;
    }
}

void TDXF::drawBlock(const TDXFBlockObj& block, bool clipped, const DXFTransform* placed, bool selected)
{
    if (!block.getDestObj() || !block.isDraw)
        return;
    if (clipped) {
        const_cast<TDXFBlockObj&>(block).calcBoundingBox();
        if (block.MaxExt.x < clipCoord1.x || block.MaxExt.y < clipCoord1.y || block.MinExt.x > clipCoord2.x ||
            block.MinExt.y > clipCoord2.y)
            return;
    }
    for (const auto& e : block.entities())
        if (layerShown(*e))
            drawEntity(*e, placed, placed ? selected : e->isSelected);
}

void TDXF::viewExtents()
{
    calcExtents();
    if (!entityBlock || (MaxExt.x >= MinExt.x && MaxExt.y >= MinExt.y))
        return;
    // Texts widen only the minimum of the extents; a drawing of texts alone
    // is framed by their points and heights.
    bool any = false;
    XYZRec mn{}, mx{};
    auto widen = [&](double x, double y) {
        mn = any ? XYZRec{std::min(mn.x, x), std::min(mn.y, y), 0.0} : XYZRec{x, y, 0.0};
        mx = any ? XYZRec{std::max(mx.x, x), std::max(mx.y, y), 0.0} : XYZRec{x, y, 0.0};
        any = true;
    };
    for (const auto& e : entityBlock->entities()) {
        if (e->objectType != oType::TextEnt || !e->IsLayerVisible(e->GetLayer()))
            continue;
        const auto& t = static_cast<const TDXFTextObj&>(*e);
        widen(t.Pos.x, t.Pos.y);
        widen(t.Pos.x, t.Pos.y + t.Height);
        if (t.AlignHoriz != TDXFTextObj::AlignNotSet || t.AlignVert != TDXFTextObj::AlignNotSet)
            widen(t.AlignPos.x, t.AlignPos.y);
    }
    if (any) {
        clipCoord1 = XYZRec{mn.x, mn.y, 0.0};
        clipCoord2 = XYZRec{mx.x, mx.y, 0.0};
    }
}

void TDXF::draw()
{
    if (!destWindow) {
        printDebug(QStringLiteral("draw without a canvas"));
        return;
    }
    if (!entityBlock || entityBlock->getNumItems() == 0)
        return;
    viewExtents();
    setWindowDim();
    if (!m_viewValid)
        return;
    Redraw redraw(*this, *destWindow);
    drawBlock(*entityBlock, false, nullptr, false);
}

void TDXF::drawZoom(XYZRec p1, XYZRec p2)
{
    if (!destWindow)
        return;
    if (p1.x > p2.x)
        std::swap(p1.x, p2.x);
    if (p1.y > p2.y)
        std::swap(p1.y, p2.y);
    if (!entityBlock || entityBlock->getNumItems() == 0)
        return;
    calcExtents();
    clipCoord1 = p1;
    clipCoord2 = p2;
    setWindowDim();
    if (!m_viewValid)
        return;
    Redraw redraw(*this, *destWindow);
    drawBlock(*entityBlock, true, nullptr, false);
}

void TDXF::zoomExtents()
{
    if (entityBlock)
        entityBlock->changedSinceLastBoundsUpdate = true;
    viewExtents();
    setWindowDim();
}

void TDXF::putZoomWindow(const XYZRec& P1, const XYZRec& P2)
{
    clipCoord1 = P1;
    clipCoord2 = P2;
    setWindowDim();
}

QRect TDXF::GetZoomWindow() const
{
    return QRect(QPoint(RealToInt::truncToInt(clipCoord1.x), RealToInt::truncToInt(clipCoord2.y)),
                 QPoint(RealToInt::truncToInt(clipCoord2.x), RealToInt::truncToInt(clipCoord1.y)));
}

namespace {

// A segment's end points as candidates of the point search.
void considerEnds(const QLine& s, const QPoint& P1, int Tollerence, int& best, QPoint& ClosestPoint)
{
    for (const QPoint& c : {s.p1(), s.p2()}) {
        const double dx = double(c.x()) - P1.x();
        const double dy = double(c.y()) - P1.y();
        // farther than the tolerance along either axis: no candidate
        if (std::abs(dx) > Tollerence + 1.0 || std::abs(dy) > Tollerence + 1.0)
            continue;
        const int d = roundEven(std::sqrt(dx * dx + dy * dy));
        if (d < best && d <= Tollerence) {
            best = d;
            ClosestPoint = c;
        }
    }
}

// A segment as a candidate of the line search.
void considerLine(const QLine& seg, const QPoint& P1, int Tollerence, double& best, QPoint& ClosestStartPoint,
                  QPoint& ClosestEndPoint)
{
    const int x1 = seg.x1(), y1 = seg.y1(), x2 = seg.x2(), y2 = seg.y2();
    // along the segment's longer axis
    const bool alongX = std::abs(x2 - x1) >= std::abs(y2 - y1);
    const double s = alongX ? std::min(x1, x2) : std::min(y1, y2);
    const double t = alongX ? std::max(x1, x2) : std::max(y1, y2);
    const double a = alongX ? (x1 <= x2 ? y1 : y2) : (y1 <= y2 ? x1 : x2);
    const double b = alongX ? (x1 <= x2 ? y2 : y1) : (y1 <= y2 ? x2 : x1);
    const double q = alongX ? P1.x() : P1.y();
    const double c = alongX ? P1.y() : P1.x();
    if (!(s <= q && q <= t && s < t))
        return;
    const double k = (q - s) / (t - s);
    const double f = a + (b - a) * k;
    if (!(f - Tollerence < c && c < f + Tollerence))
        return;
    // the offset across the segment, in drawing units
    const double distance = std::abs(c - f);
    if (distance < best) {
        best = roundEven(distance);
        ClosestStartPoint = seg.p1();
        ClosestEndPoint = seg.p2();
    }
}

// A segment over more cells than this is kept out of the cells.
constexpr qint64 kWideCells = 64;
// The grid has at most this many cells per side.
constexpr int kMaxSide = 2048;

} // namespace

const TDXF::PickGrid& TDXF::pickGrid() const
{
    PickGrid& g = m_pickGrid;
    const size_t count = entityBlock ? entityBlock->entities().size() : 0;
    if (g.built && g.block == entityBlock && g.revision == m_blocksRevision && g.entityCount == count)
        return g;
    g = PickGrid{};
    g.built = true;
    g.block = entityBlock;
    g.revision = m_blocksRevision;
    g.entityCount = count;
    if (!entityBlock)
        return g;
    g.segments.reserve(count);
    for (const auto& e : entityBlock->entities())
        forEachSegment(*e, [&](const QLine& s) {
            g.segments.push_back(s);
            return true;
        });
    if (g.segments.empty() || g.segments.size() >= std::numeric_limits<quint32>::max())
        return g;
    double minX = g.segments.front().x1(), maxX = minX, minY = g.segments.front().y1(), maxY = minY;
    for (const QLine& s : g.segments) {
        minX = std::min({minX, double(s.x1()), double(s.x2())});
        maxX = std::max({maxX, double(s.x1()), double(s.x2())});
        minY = std::min({minY, double(s.y1()), double(s.y2())});
        maxY = std::max({maxY, double(s.y1()), double(s.y2())});
    }
    const double width = maxX - minX + 1.0, height = maxY - minY + 1.0;
    // about one segment per cell
    g.cell = std::max(1.0, std::ceil(std::sqrt(width * height / double(g.segments.size()))));
    g.cell = std::max({g.cell, std::ceil(width / kMaxSide), std::ceil(height / kMaxSide)});
    g.originX = minX;
    g.originY = minY;
    g.columns = std::max(1, int(std::ceil(width / g.cell)));
    g.rows = std::max(1, int(std::ceil(height / g.cell)));
    auto column = [&g](double x) { return std::clamp(int(std::floor((x - g.originX) / g.cell)), 0, g.columns - 1); };
    auto row = [&g](double y) { return std::clamp(int(std::floor((y - g.originY) / g.cell)), 0, g.rows - 1); };
    const size_t cells = size_t(g.columns) * size_t(g.rows);
    // the cells of each segment are worked out once: counted, then filled
    struct Span {
        int c0, c1, r0, r1;
    };
    std::vector<Span> spans(g.segments.size());
    std::vector<quint32> counts(cells + 1, 0);
    for (quint32 i = 0; i < g.segments.size(); ++i) {
        const QLine& s = g.segments[i];
        Span& k = spans[i];
        k.c0 = column(std::min(s.x1(), s.x2()));
        k.c1 = column(std::max(s.x1(), s.x2()));
        k.r0 = row(std::min(s.y1(), s.y2()));
        k.r1 = row(std::max(s.y1(), s.y2()));
        if (qint64(k.c1 - k.c0 + 1) * qint64(k.r1 - k.r0 + 1) > kWideCells) {
            g.wide.push_back(i);
            k.r1 = k.r0 - 1; // in no cell
            continue;
        }
        for (int r = k.r0; r <= k.r1; ++r)
            for (int c = k.c0; c <= k.c1; ++c)
                ++counts[size_t(r) * size_t(g.columns) + size_t(c)];
    }
    g.cellStart.assign(cells + 1, 0);
    for (size_t c = 0; c < cells; ++c)
        g.cellStart[c + 1] = g.cellStart[c] + counts[c];
    g.cellItems.resize(g.cellStart[cells]);
    std::vector<quint32> fill(g.cellStart.begin(), g.cellStart.end() - 1);
    // segments enter their cells in ascending order
    for (quint32 i = 0; i < g.segments.size(); ++i) {
        const Span& k = spans[i];
        for (int r = k.r0; r <= k.r1; ++r)
            for (int c = k.c0; c <= k.c1; ++c)
                g.cellItems[fill[size_t(r) * size_t(g.columns) + size_t(c)]++] = i;
    }
    return g;
}

const std::vector<quint32>& TDXF::pickCandidates(const QPoint& P, double Reach) const
{
    const PickGrid& g = pickGrid();
    std::vector<quint32>& out = m_pickCandidates;
    out.clear();
    if (g.segments.empty() || g.columns == 0)
        return out;
    const double x0 = double(P.x()) - Reach, x1 = double(P.x()) + Reach;
    const double y0 = double(P.y()) - Reach, y1 = double(P.y()) + Reach;
    const double right = g.originX + g.cell * g.columns, top = g.originY + g.cell * g.rows;
    if (x1 >= g.originX && x0 < right && y1 >= g.originY && y0 < top) {
        auto column = [&g](double x) { return std::clamp(std::floor((x - g.originX) / g.cell), 0.0, g.columns - 1.0); };
        auto row = [&g](double y) { return std::clamp(std::floor((y - g.originY) / g.cell), 0.0, g.rows - 1.0); };
        const int c0 = int(column(x0)), c1 = int(column(x1)), r0 = int(row(y0)), r1 = int(row(y1));
        const qint64 covered = qint64(c1 - c0 + 1) * qint64(r1 - r0 + 1);
        if (covered * 4 > qint64(g.columns) * g.rows) {
            // most of the grid: every segment in turn
            out.resize(g.segments.size());
            for (quint32 i = 0; i < out.size(); ++i)
                out[i] = i;
            return out;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = size_t(r) * size_t(g.columns) + size_t(c);
                out.insert(out.end(), g.cellItems.begin() + g.cellStart[cell],
                           g.cellItems.begin() + g.cellStart[cell + 1]);
            }
    }
    out.insert(out.end(), g.wide.begin(), g.wide.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool TDXF::FindClosestPoint(const QPoint& P1, int Tollerence, QPoint& ClosestPoint) const
{
    if (!entityBlock)
        return false;
    int best = 99999;
    if (usePickIndex) {
        if (Tollerence < 0)
            return false;
        // candidates in search order keep the first found of equals
        const std::vector<quint32>& candidates = pickCandidates(P1, Tollerence + 1.0);
        const std::vector<QLine>& segments = m_pickGrid.segments;
        for (const quint32 i : candidates) {
            considerEnds(segments[i], P1, Tollerence, best, ClosestPoint);
            if (best == 0)
                break;
        }
        return best <= Tollerence;
    }
    for (const auto& e : entityBlock->entities()) {
        forEachSegment(*e, [&](const QLine& s) {
            considerEnds(s, P1, Tollerence, best, ClosestPoint);
            return best != 0; // an exact hit ends this entity
        });
    }
    return best <= Tollerence;
}

bool TDXF::FindClosestLine(const QPoint& P1, int Tollerence, QPoint& ClosestStartPoint,
                           QPoint& ClosestEndPoint) const
{
    if (!entityBlock)
        return false;
    double best = 99999;
    if (usePickIndex) {
        if (Tollerence < 0)
            return false;
        const std::vector<quint32>& candidates = pickCandidates(P1, Tollerence + 1.0);
        const std::vector<QLine>& segments = m_pickGrid.segments;
        for (const quint32 i : candidates) {
            considerLine(segments[i], P1, Tollerence, best, ClosestStartPoint, ClosestEndPoint);
            if (best == 0)
                break;
        }
        return best <= Tollerence;
    }
    for (const auto& e : entityBlock->entities()) {
        forEachSegment(*e, [&](const QLine& seg) {
            considerLine(seg, P1, Tollerence, best, ClosestStartPoint, ClosestEndPoint);
            return best != 0;
        });
    }
    return best <= Tollerence;
}

TDXFObj* TDXF::getNearestObject(const XYZRec& Pos) const
{
    if (!entityBlock)
        return nullptr;
    TDXFObj* found = nullptr;
    double best = 0.0;
    for (const auto& e : entityBlock->entities()) {
        e->calcBoundingBox();
        if (!e->fuzzyIsWithinBoundingRect(Pos, fuzzySelectValue))
            continue;
        const double d = e->distanceFromPoint(Pos);
        if (!found || d < best) {
            found = e.get();
            best = d;
        }
    }
    return (found && best <= fuzzySelectValue) ? found : nullptr;
}

void TDXF::GetAllPointsFromLayer(const QString& LayerName, QStringList& List) const
{
    if (!entityBlock)
        return;
    for (const auto& e : entityBlock->entities())
        if ((e->objectType == oType::Line || e->objectType == oType::PolyLine) &&
            e->GetLayer().compare(LayerName, Qt::CaseInsensitive) == 0)
            e->GetPoints(List);
}
