#include "legacy/common/KelvraCompCanvasHandle.h"

#include "core/print/KXPainterCanvas.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstring>

namespace KelvraCompCanvasHandle {

namespace {

int32_t colourRef(const QColor& c)
{
    return static_cast<int32_t>(static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
                                (static_cast<uint32_t>(c.blue()) << 16));
}

QColor fromColourRef(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// Painter canvases hand over their painter; other canvases have nothing a
// second library could draw on.
QPainter* painterOf(const KXCanvas& canvas)
{
    const auto* p = dynamic_cast<const KXPainterCanvas*>(&canvas);
    return p ? p->painter() : nullptr;
}

} // namespace

void setDLLCanvas(DLL_Canvas& Rec, const KXCanvas& Canvas)
{
    Rec.handle = reinterpret_cast<uintptr_t>(painterOf(Canvas));
    Rec.brushHandle = 0;
    Rec.brushColor = colourRef(Canvas.brushColor());
    Rec.brushBitmap = nullptr;
    Rec.brushStyle = static_cast<uint8_t>(Canvas.brushStyle());
    Rec.penHandle = 0;
    Rec.penMode = Canvas.xorMode() ? 1 : 0;
    Rec.penStyle = static_cast<uint8_t>(Canvas.pen().style());
    Rec.penWidth = Canvas.pen().width();
    Rec.penColor = colourRef(Canvas.pen().color());
    const QFont& f = Canvas.font();
    Rec.fontHandle = 0;
    Rec.fontHeight = -Canvas.fontPixelHeight();
    Rec.fontSize = f.pointSize();
    Rec.fontColor = colourRef(Canvas.fontColor());
    Rec.fontPitch = f.fixedPitch() ? 2 : 0;
    Rec.fontStyle = static_cast<uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
                                         (f.strikeOut() ? 8 : 0));
    Rec.fontCharset = 0;
    const QByteArray name = f.family().toLatin1().left(31);
    std::memset(Rec.fontName, 0, sizeof Rec.fontName);
    Rec.fontName[0] = static_cast<unsigned char>(name.size());
    std::memcpy(Rec.fontName + 1, name.constData(), static_cast<size_t>(name.size()));
    Rec.fontpixelsperinch = Canvas.logicalDpiY();
}

void CanvasToDLL(const KXCanvas* Canvas, DLL_Canvas& Rec)
{
    std::memset(&Rec, 0, sizeof Rec);
    if (Canvas && painterOf(*Canvas))
        setDLLCanvas(Rec, *Canvas);
}

void setCanvas(KXCanvas& Canvas, const DLL_Canvas& Rec)
{
    if (auto* p = dynamic_cast<KXPainterCanvas*>(&Canvas)) {
        auto* painter = reinterpret_cast<QPainter*>(Rec.handle);
        p->setPainter(painter);
        p->setDevice(painter ? painter->device() : nullptr);
    }
    if (Rec.brushStyle <= Qt::ConicalGradientPattern)
        Canvas.setBrushStyle(static_cast<Qt::BrushStyle>(Rec.brushStyle));
    Canvas.setBrushColor(fromColourRef(Rec.brushColor));
    Canvas.setXorMode(Rec.penMode == 1);
    QPen pen = Canvas.pen();
    if (Rec.penStyle <= Qt::CustomDashLine)
        pen.setStyle(static_cast<Qt::PenStyle>(Rec.penStyle));
    pen.setWidth(Rec.penWidth > 0 ? Rec.penWidth : 1);
    pen.setColor(fromColourRef(Rec.penColor));
    Canvas.setPen(pen);
    QFont f = Canvas.font();
    // the height first, then the size, so that the size governs
    if (Rec.fontHeight != 0)
        f.setPixelSize(Rec.fontHeight < 0 ? -Rec.fontHeight : Rec.fontHeight);
    if (Rec.fontSize > 0)
        f.setPointSize(Rec.fontSize);
    Canvas.setFontColor(fromColourRef(Rec.fontColor));
    f.setFixedPitch(Rec.fontPitch == 2);
    f.setBold(Rec.fontStyle & 1);
    f.setItalic(Rec.fontStyle & 2);
    f.setUnderline(Rec.fontStyle & 4);
    f.setStrikeOut(Rec.fontStyle & 8);
    const int length = std::min<int>(Rec.fontName[0], 31);
    if (length > 0)
        f.setFamily(QString::fromLatin1(reinterpret_cast<const char*>(Rec.fontName + 1), length));
    Canvas.setFont(f);
}

KXCanvas* DLLToCanvas(const DLL_Canvas& Rec)
{
    auto* painter = reinterpret_cast<QPainter*>(Rec.handle);
    if (!painter)
        return nullptr;
    auto* canvas = new KXPainterCanvas(painter->device(), painter);
    setCanvas(*canvas, Rec);
    return canvas;
}

void FreeCanvas(KXCanvas* Canvas)
{
    try {
        delete Canvas;
    } catch (...) {
    }
}

} // namespace KelvraCompCanvasHandle
