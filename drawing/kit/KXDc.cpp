/*
 * Draws lines, shapes, text and images in world units through a borrowed QPainter, and implements
 * the pen, brush, font, image and text format objects those calls take. A transform call changes
 * the world matrix, and applyTransform() then hands the painter the combined matrix, so most
 * drawing methods pass their coordinates straight on. Colours are kept as ARGB and become Qt pens
 * and brushes at the moment of drawing. Measuring and drawing text share the same font, layout box
 * and flags, which keeps their results in step. The painter has to outlive the context, whose
 * destructor still uses it.
 */
#include "drawing/kit/KXDc.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/RealToInt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace KXDc {

// Red and blue change places while green stays: 0x00112233 becomes 0xFF332211. The top byte of the
// input is ignored.
quint32 ToTGPColor(TColor c)
{
    const quint32 v = static_cast<quint32>(c);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

TColor ToTColor(quint32 a)
{
    return static_cast<TColor>(((a >> 16) & 0xFFu) | (a & 0xFF00u) | ((a & 0xFFu) << 16));
}

QColor toQColor(quint32 argb)
{
    return QColor::fromRgba(argb);
}

} // namespace KXDc

namespace {
// a layout box without a limit in one direction
constexpr double Unlimited = 1.0e6;

// Colours are written as unsigned 32-bit numbers through the 64-bit form,
// and read back from any integer form, their low 32 bits as they stand.
void writeColour(TKXWriter& w, quint32 argb)
{
    // Widening from unsigned keeps the number positive: 0xFF000000 is written as 4278190080.
    w.WriteInt64(static_cast<qint64>(argb));
}

quint32 readColour(TKXReader& r)
{
    // A colour stored as a negative signed number gives the same bits: -16777216 is read as
    // 0xFF000000.
    return static_cast<quint32>(static_cast<quint64>(r.ReadInt64()) & 0xFFFFFFFFu);
}

// Without a width, x is an anchor and the box is placed so that the aligned text meets it. For x =
// 100, Near starts the box at 100, Far ends it at 100, and Centre spans -499900 to 500100, whose
// middle is 100. Without a height the box runs down from y.
QRectF layoutBox(double x, double y, double w, double h, KXDc::TKXAlignHoriz align)
{
    double left = x;
    double width = w;
    if (w == 0.0) {
        width = Unlimited;
        if (align == KXDc::TKXAlignHoriz_Far)
            left = x - Unlimited;
        else if (align == KXDc::TKXAlignHoriz_Centre)
            left = x - Unlimited / 2.0;
    }
    return QRectF(left, y, width, h == 0.0 ? Unlimited : h);
}

// GetString() joins lines with CR LF, but Qt breaks them at the line feed, so the carriage return
// of each pair is dropped before layout.
QString qtText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
} // namespace

TKXPen::TKXPen(TColor AColour, double AWidth) : m_argb(KXDc::ToTGPColor(AColour)), m_width(AWidth) {}

void TKXPen::Read(TKXReader& AInFile)
{
    // Same order as in Write(). The dash style keeps the value the pen had before.
    setWidth(AInFile.ReadFloat());
    m_argb = readColour(AInFile);
}

void TKXPen::Write(TKXWriter& AOutFile) const
{
    AOutFile.WriteFloat(m_width);
    writeColour(AOutFile, m_argb);
}

QPen TKXPen::_GetTgpPen() const
{
    QPen pen(KXDc::toQColor(m_argb));
    // The width is in world units and scales with the transform; Qt draws a width of 0 as a one
    // pixel line at any scale.
    pen.setWidthF(m_width);
    pen.setStyle(m_dash == KXDc::TKXDashStyle_Dash ? Qt::DashLine : Qt::SolidLine);
    return pen;
}

TKXSolidBrush::TKXSolidBrush(TColor AColour) : m_argb(KXDc::ToTGPColor(AColour)) {}

void TKXSolidBrush::Read(TKXReader& AInFile)
{
    m_argb = readColour(AInFile);
}

void TKXSolidBrush::Write(TKXWriter& AOutFile) const
{
    writeColour(AOutFile, m_argb);
}

QBrush TKXSolidBrush::_GetTgpBrush() const
{
    return QBrush(KXDc::toQColor(m_argb));
}

TKXFont::TKXFont(const QString& AFontFamily, double ASize)
    : m_family(AFontFamily), m_size(ASize), m_font(std::make_unique<QFont>(AFontFamily))
{
    m_font->setStyleStrategy(QFont::PreferDefault);
}

// The setters, SetFont() and Read() all end here, so family, size, style and the font object
// change together. A real change replaces the object, and a pointer taken earlier from
// _GetTgpFont() is then no longer valid.
void TKXFont::RecreateFont(const QString& family, double size, TFontStyles style)
{
    // An unchanged font keeps its object. The size is compared as it is, not
    // rounded: a 14.5 font asked for 14 must become 14.
    if (m_size == size && family == m_family && style == m_style)
        return;
    m_family = family;
    m_size = size;
    m_style = style;
    auto font = std::make_unique<QFont>(family);
    font->setBold(style & fontStyleBit(fsBold));
    font->setItalic(style & fontStyleBit(fsItalic));
    font->setUnderline(style & fontStyleBit(fsUnderline));
    font->setStrikeOut(style & fontStyleBit(fsStrikeOut));
    m_font = std::move(font);
}

void TKXFont::GetFont(KXFont& AFont) const
{
    AFont.name = m_family;
    // The stored height is a whole number, so size 12 goes out as -12 and SetFont() brings back
    // 12, but a fraction in the size is lost on the way.
    AFont.height = -RealToInt::roundHalfEvenToInt(m_size);
    AFont.style = m_style;
}

void TKXFont::SetFont(const KXFont& AFont)
{
    // The sign of the height makes no difference here: -12 and 12 both give size 12.
    RecreateFont(AFont.name, std::abs(AFont.height), AFont.style);
}

void TKXFont::Read(TKXReader& AInFile)
{
    // All three values are read into locals, in the order of Write(), before the font is rebuilt
    // once.
    const QString family = AInFile.ReadString();
    const double size = AInFile.ReadFloat();
    // Bits above the low four are dropped: 0x13 becomes 0x03.
    const TFontStyles style = static_cast<TFontStyles>(AInFile.ReadInteger() & 0x0F);
    RecreateFont(family, size, style);
}

void TKXFont::Write(TKXWriter& AOutFile) const
{
    AOutFile.WriteString(m_family);
    AOutFile.WriteFloat(m_size);
    AOutFile.WriteInteger(m_style);
}

QFont TKXFont::fontForDevice(const QPaintDevice* device) const
{
    QFont f = *m_font;
    // Qt takes points and turns them into pixels with the device's resolution, so the size is
    // converted the other way first: 12 at 96 dpi is 9 points, which comes out 12 pixels high.
    // Without a usable device 96 dpi is assumed. The lower limit of 0.01 is there because Qt does
    // not accept a point size of 0.
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // em height in device pixels, which are world units under the identity
    f.setPointSizeF(std::max(m_size, 0.01) * 72.0 / dpi);
    return f;
}

bool TKXImage::LoadFromFile(const QString& AFilename)
{
    // The old picture is gone even if loading fails. What remains then is a null QImage, which
    // GetTBitmap() and the DrawImage() methods test for.
    m_image = std::make_unique<QImage>();
    return m_image->load(AFilename);
}

bool TKXImage::LoadFromResource(const QString& ABitmapName)
{
    m_image = std::make_unique<QImage>();
    const QString name = ABitmapName.startsWith(QLatin1Char(':')) ? ABitmapName : QStringLiteral(":/") + ABitmapName;
    return m_image->load(name);
}

// The pixels are copied deeply, so changing one image leaves the other alone. An image that never
// loaded anything gives a clone without a picture.
std::unique_ptr<TKXImage> TKXImage::Clone() const
{
    auto copy = std::make_unique<TKXImage>();
    if (m_image)
        copy->m_image = std::make_unique<QImage>(m_image->copy());
    return copy;
}

QImage TKXImage::GetTBitmap() const
{
    if (!m_image || m_image->isNull())
        return QImage();
    QImage out(m_image->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill has to come before the picture is blended
    // over it.
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, *m_image);
    return out;
}

void TKXStringFormat::setAlignHoriz(int a)
{
    if (a == KXDc::TKXAlignHoriz_Near || a == KXDc::TKXAlignHoriz_Far || a == KXDc::TKXAlignHoriz_Centre)
        m_align = static_cast<KXDc::TKXAlignHoriz>(a);
}

void TKXStringFormat::setWordWrap(bool on)
{
    // The flag means no wrapping, so switching wrapping on clears it, and the initial flags of 0
    // wrap.
    if (on)
        m_flags &= ~KXDc::NoWrapFlag;
    else
        m_flags |= KXDc::NoWrapFlag;
}

int TKXStringFormat::qtFlags() const
{
    int f = Qt::AlignTop;
    switch (m_align) {
    case KXDc::TKXAlignHoriz_Far:
        f |= Qt::AlignRight;
        break;
    case KXDc::TKXAlignHoriz_Centre:
        f |= Qt::AlignHCenter;
        break;
    default:
        f |= Qt::AlignLeft;
        break;
    }
    // Without this flag Qt still breaks lines at line feeds; it just does not wrap at the box's
    // width.
    if (WordWrap())
        f |= Qt::TextWordWrap;
    return f;
}

TKXDC::TKXDC(QPainter* ACanvas) : _Canvas(ACanvas), _DefaultStringFormat(std::make_unique<TKXStringFormat>())
{
    // Taken before SetPageUnit() below, which already replaces the painter's transform.
    if (_Canvas)
        m_base = _Canvas->worldTransform();
    // Virtual calls do not reach a derived class during construction; the qualified name makes
    // plain that this version runs.
    TKXDC::SetPageUnit(KXDc::TKXPageUnit_Pixel);
}

// Puts back the transform alone. The pen, brush and font set while drawing stay on the painter.
TKXDC::~TKXDC()
{
    // the transform belonged to the context, not to the painter it borrowed
    if (_Canvas)
        _Canvas->setWorldTransform(m_base);
}

// A point goes through the world matrix, then the page unit, then the painter's base. In points at
// 96 dpi, with the world moved by 10, x = 5 becomes 15 and then 20 pixels before the base acts.
// The painter's transform is replaced, not added to, so repeated calls do not pile up.
void TKXDC::applyTransform()
{
    if (_Canvas)
        _Canvas->setWorldTransform(m_world._GetTgpMatrix() * m_pageUnit * m_base);
}

void TKXDC::SetPageUnit(KXDc::TKXPageUnit unit)
{
    KXMath::kxAssert(unit == KXDc::TKXPageUnit_Point || unit == KXDc::TKXPageUnit_Pixel, "Unsupported unit type!");
    // Starting from the identity means that one unit is one pixel, also for points when there is
    // no device to ask for a resolution.
    m_pageUnit = QTransform();
    if (unit == KXDc::TKXPageUnit_Point && _Canvas && _Canvas->device()) {
        const QPaintDevice* d = _Canvas->device();
        m_pageUnit = QTransform::fromScale(d->logicalDpiX() / 72.0, d->logicalDpiY() / 72.0);
    }
    applyTransform();
}

// _StackPtr is the index of the top entry and -1 when the stack is empty. The 21st push fills
// index 20; one more throws before anything has changed. The world matrix is saved, the page unit
// is not.
void TKXDC::PushTransform()
{
    KXMath::kxAssert(_StackPtr < StackDepth - 1, "Transformation Stack Overflow");
    ++_StackPtr;
    _TransformStack[static_cast<size_t>(_StackPtr)] = m_world.GetElements();
}

void TKXDC::PopTransform()
{
    KXMath::kxAssert(_StackPtr >= 0, "Transformation Stack Underflow");
    m_world.SetElements(_TransformStack[static_cast<size_t>(_StackPtr)]);
    --_StackPtr;
    // PushTransform() leaves the matrix in force, but here it changes, so the painter has to be
    // given the restored one.
    applyTransform();
}

// Clears the world matrix alone: page unit, base and the saved stack entries stay.
void TKXDC::ResetTransform()
{
    m_world.SetIdentity();
    applyTransform();
}

void TKXDC::Translate(double X, double Y)
{
    m_world.Translate(X, Y);
    applyTransform();
}

void TKXDC::Rotate(double AngleRadians)
{
    m_world.Rotate(AngleRadians);
    applyTransform();
}

void TKXDC::Scale(double X, double Y)
{
    m_world.Scale(X, Y);
    applyTransform();
}

void TKXDC::MultiplyTransform(const TKXMatrix32& AMatrix)
{
    // Prepending matches Translate(), Rotate() and Scale(): the new matrix acts on the coordinates
    // before those already in force.
    m_world.Multiply(AMatrix, TKXMatrixOrder_Prepend);
    applyTransform();
}

QString TKXDC::GetString(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n"));
}

void TKXDC::MeasureString(TKXRect& ABoundingBox, const QStringList& AText, double AX, double AY, double AWidth,
                          double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat)
{
    MeasureString(ABoundingBox, GetString(AText), AX, AY, AWidth, AHeight, AFont, AStringFormat);
}

void TKXDC::MeasureString(TKXRect& ABoundingBox, const QString& AText, double AX, double AY, double AWidth,
                          double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat)
{
    // Empty text still gives a box at the requested position, with no width or height.
    if (AText.isEmpty() || !_Canvas) {
        ABoundingBox = TKXRect{AX, AY, 0.0, 0.0};
        return;
    }
    const TKXStringFormat& fmt = formatOr(AStringFormat);
    const QFontMetricsF fm(AFont.fontForDevice(_Canvas->device()), _Canvas->device());
    const QRectF box = layoutBox(AX, AY, AWidth, AHeight, fmt.AlignHoriz());
    QRectF r = fm.boundingRect(box, fmt.qtFlags(), qtText(AText));
    // Qt's box can be taller than the layout box when the text does not fit, so it is cut to the
    // limit. The width is left as measured.
    if (AHeight != 0.0 && r.height() > AHeight)
        r.setHeight(AHeight);
    // single precision, as the box always came back
    ABoundingBox = TKXRect{static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                           static_cast<float>(r.height())};
}

void TKXDC::DrawArc(double X, double Y, double Width, double Height, double StartAngle, double SweepAngle,
                    const TKXPen& Pen)
{
    if (!_Canvas)
        return;
    const QRectF box(X, Y, Width, Height);
    QPainterPath path;
    // QPainterPath's angles run counter-clockwise on the page, as ours do
    path.arcMoveTo(box, StartAngle * KXMath::RadToDeg);
    // The path already stands at the arc's start; otherwise arcTo() would first draw a line to it
    // from the path's origin.
    path.arcTo(box, StartAngle * KXMath::RadToDeg, SweepAngle * KXMath::RadToDeg);
    _Canvas->strokePath(path, Pen._GetTgpPen());
}

void TKXDC::DrawLine(double X1, double Y1, double X2, double Y2, const TKXPen& Pen)
{
    if (!_Canvas)
        return;
    _Canvas->setPen(Pen._GetTgpPen());
    _Canvas->drawLine(QLineF(X1, Y1, X2, Y2));
}

void TKXDC::DrawRoundRectangle(double AX, double AY, double AWidth, double AHeight, double ARadius, const TKXPen& Pen)
{
    const double d = 2.0 * ARadius;
    const double right = AX + AWidth;
    const double bottom = AY + AHeight;
    const double q = M_PI / 2.0;
    // Each corner is a quarter of a circle in a box of side d, swept by q, which is 90 degrees:
    // top left from the top to the left, top right from the right to the top, and so on. The
    // straight lines fill the gaps, so with width 100 and radius 10 the top edge runs from AX + 10
    // to AX + 90. The radius should not exceed half the shorter side, or these lines run
    // backwards.
    DrawArc(AX, AY, d, d, q, q, Pen);
    DrawArc(right - d, AY, d, d, 0.0, q, Pen);
    DrawArc(right - d, bottom - d, d, d, 3.0 * q, q, Pen);
    DrawArc(AX, bottom - d, d, d, M_PI, q, Pen);
    DrawLine(AX + ARadius, AY, right - ARadius, AY, Pen);
    DrawLine(right, AY + ARadius, right, bottom - ARadius, Pen);
    DrawLine(right - ARadius, bottom, AX + ARadius, bottom, Pen);
    DrawLine(AX, bottom - ARadius, AX, AY + ARadius, Pen);
}

void TKXDC::DrawRectangle(double AX, double AY, double AWidth, double AHeight, const TKXPen& Pen)
{
    if (!_Canvas)
        return;
    _Canvas->setPen(Pen._GetTgpPen());
    // A brush left on the painter by other code would otherwise fill the outline.
    _Canvas->setBrush(Qt::NoBrush);
    _Canvas->drawRect(QRectF(AX, AY, AWidth, AHeight));
}

void TKXDC::FillRectangle(double AX, double AY, double AWidth, double AHeight, const TKXBrush* ABrush)
{
    // The sizes are checked before the canvas, so a negative one throws even in a context that
    // draws nothing.
    KXMath::kxAssert(AWidth >= 0.0, "Assertion failure");
    KXMath::kxAssert(AHeight >= 0.0, "Assertion failure");
    if (!_Canvas || !ABrush)
        return;
    _Canvas->fillRect(QRectF(AX, AY, AWidth, AHeight), ABrush->_GetTgpBrush());
}

void TKXDC::DrawString(const QString& AText, double X, double Y, double Width, double Height, const TKXFont& Font,
                       const TKXBrush* Brush, const TKXStringFormat* AStringFormat)
{
    if (!_Canvas)
        return;
    const TKXStringFormat& fmt = formatOr(AStringFormat);
    _Canvas->setFont(Font.fontForDevice(_Canvas->device()));
    // Qt paints text with the pen, so just the brush's colour is used, and black when there is no
    // brush.
    _Canvas->setPen(QPen(Brush ? Brush->_GetTgpBrush().color() : QColor(Qt::black)));
    _Canvas->drawText(layoutBox(X, Y, Width, Height, fmt.AlignHoriz()), fmt.qtFlags(), qtText(AText));
}

void TKXDC::DrawStringList(const QStringList& Text, double X, double Y, double Width, double Height,
                           const TKXFont& Font, const TKXBrush* Brush, const TKXStringFormat* AStringFormat)
{
    DrawString(GetString(Text), X, Y, Width, Height, Font, Brush, AStringFormat);
}

void TKXDC::DrawImage(double AX, double AY, const TKXImage& AImage)
{
    if (!_Canvas || !AImage._GetTgpImage() || AImage._GetTgpImage()->isNull())
        return;
    _Canvas->drawImage(QPointF(AX, AY), *AImage._GetTgpImage());
}

void TKXDC::DrawImage(double AX, double AY, double AWidth, double AHeight, const TKXImage& AImage)
{
    if (!_Canvas || !AImage._GetTgpImage() || AImage._GetTgpImage()->isNull())
        return;
    // The picture is stretched to the given size; its proportions are not kept.
    _Canvas->drawImage(QRectF(AX, AY, AWidth, AHeight), *AImage._GetTgpImage());
}

void TKXDC::DrawRubberBandLine(double AX1, double AY1, double AX2, double AY2)
{
    if (!_Canvas)
        return;
    // page coordinates to whole device pixels
    const QTransform page = m_pageUnit * m_base;
    // Whole pixels give both passes the same end points, which erasing the line depends on.
    const QPoint p1 = page.map(QPointF(AX1, AY1)).toPoint();
    const QPoint p2 = page.map(QPointF(AX2, AY2)).toPoint();
    // Brackets the changes below, so the world transform, pen and composition mode are back for
    // the next drawing call.
    _Canvas->save();
    _Canvas->resetTransform();
    // Smoothed edges would be partly blended, and a second pass could not undo them.
    _Canvas->setRenderHint(QPainter::Antialiasing, false);
    _Canvas->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // A black pen under XOR would leave every pixel as it is; white inverts
    // them, so the line shows on any background and a second pass erases it.
    QPen pen(Qt::white, 0, Qt::DotLine);
    _Canvas->setPen(pen);
    _Canvas->drawLine(p1, p2);
    _Canvas->restore();
}
