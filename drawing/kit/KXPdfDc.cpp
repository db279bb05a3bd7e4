/*
 * Draws on the page painter of a PDF document and lays text out line by line. The transform is
 * kept twice, in _MatrixTop and in the painter, and every transform call must move both in step.
 * Text goes from DrawString through DrawStringList to LayoutLine, which asks FindLineBreak where
 * to wrap, and then to OutputText. MeasureString walks the same LayoutLine loop, so measured and
 * drawn lines break alike. Without a painter nothing is drawn, but the matrix is still tracked.
 */
#include "drawing/kit/KXPdfDc.h"

#include "core/print/KXPdfDocument.h"

#include <QPaintDevice>
#include <QPainter>
#include <QHash>
#include <QPainterPath>

#include <cmath>

TKXPdfDc::TKXPdfDc(KXPdfDocument& APdfDocument)
    : TKXDC(nullptr), _PdfDocument(APdfDocument), _PdfPage(APdfDocument.canvas().painter())
{
    if (_PdfPage) {
        _PdfPage->save();
        // world units are points whatever the document's resolution
        const QPaintDevice* d = _PdfPage->device();
        // One point is dpi / 72 device units, so at 1200 dpi a length of 1 becomes 16.67.
        // _MatrixTop does not carry this factor and stays purely in points.
        _PdfPage->scale(d->logicalDpiX() / 72.0, d->logicalDpiY() / 72.0);
    }
}

TKXPdfDc::~TKXPdfDc()
{
    // Pairs with the save in the constructor; a push still open here would make this undo the
    // wrong level.
    if (_PdfPage)
        _PdfPage->restore();
}

// _StackPtr is the index of the last saved matrix, -1 when there is none, so StackDepth pushes
// fit. The painter's save also keeps pen, brush, font and clip, which come back at the pop.
void TKXPdfDc::PushTransform()
{
    KXMath::kxAssert(_StackPtr < StackDepth - 1, "Transformation Stack Overflow");
    ++_StackPtr;
    _TransformStack[static_cast<size_t>(_StackPtr)] = _MatrixTop.GetElements();
    if (_PdfPage)
        _PdfPage->save();
}

void TKXPdfDc::PopTransform()
{
    KXMath::kxAssert(_StackPtr >= 0, "Transformation Stack Underflow");
    _MatrixTop.SetElements(_TransformStack[static_cast<size_t>(_StackPtr)]);
    --_StackPtr;
    if (_PdfPage)
        _PdfPage->restore();
}

void TKXPdfDc::ResetTransform()
{
    KXMath::kxAssert(false, "Unsupported function!");
}

void TKXPdfDc::Translate(double X, double Y)
{
    _MatrixTop.Translate(X, Y);
    if (_PdfPage)
        _PdfPage->translate(X, Y);
}

void TKXPdfDc::Rotate(double AngleRadians)
{
    _MatrixTop.Rotate(AngleRadians);
    // QPainter turns clockwise for positive degrees when y points down, hence the minus: pi / 2
    // reaches the painter as -90.
    if (_PdfPage)
        _PdfPage->rotate(-AngleRadians * KXMath::RadToDeg);
}

void TKXPdfDc::Scale(double X, double Y)
{
    _MatrixTop.Scale(X, Y);
    if (_PdfPage)
        _PdfPage->scale(X, Y);
}

void TKXPdfDc::MultiplyTransform(const TKXMatrix32& AMatrix)
{
    _MatrixTop.Multiply(AMatrix, TKXMatrixOrder_Prepend);
    // With Qt's row vectors the left factor acts first, which matches the Prepend above.
    // Multiplying onto worldTransform() keeps the scaling to points that the constructor set.
    if (_PdfPage)
        _PdfPage->setWorldTransform(AMatrix._GetTgpMatrix() * _PdfPage->worldTransform());
}

void TKXPdfDc::ApplyPen(const TKXPen& pen)
{
    if (!_PdfPage)
        return;
    const QColor c = KXDc::toQColor(KXDc::ToTGPColor(pen.Colour()));
    QPen p(c);
    p.setWidthF(pen.Width());
    _PdfPage->setPen(p);
    // The brush takes the pen's colour too, so outlines have to go through strokePath; drawPath or
    // drawRect would fill them.
    _PdfPage->setBrush(c);
}

// A null brush means black, for the pen as well. An unsupported brush type is raised even without
// a page, because that check comes first.
void TKXPdfDc::ApplyBrush(const TKXBrush* brush)
{
    QColor c(Qt::black);
    if (brush) {
        const auto* solid = dynamic_cast<const TKXSolidBrush*>(brush);
        KXMath::kxAssert(solid != nullptr, "Unsupported brush type!");
        c = KXDc::toQColor(KXDc::ToTGPColor(solid->Colour()));
    }
    if (!_PdfPage)
        return;
    _PdfPage->setBrush(c);
    if (!brush)
        _PdfPage->setPen(c);
}

void TKXPdfDc::ApplyFont(const TKXFont& font)
{
    if (_PdfPage)
        _PdfPage->setFont(font.fontForDevice(_PdfPage->device()));
}

// Keeps the metrics of the last font, since measuring asks for the same one many times in a row.
// The reference is good until a call with another font.
const QFontMetricsF& TKXPdfDc::metrics(const TKXFont& font)
{
    QPaintDevice* device = _PdfDocument.canvas().device();
    const QFont f = font.fontForDevice(device);
    if (!m_metrics || f != m_metricsFont) {
        m_metricsFont = f;
        m_metrics.emplace(f, device);
    }
    return *m_metrics;
}

double TKXPdfDc::TextWidth(const QString& text, const TKXFont& Font)
{
    if (m_textWidth)
        return m_textWidth(text, Font);
    return metrics(Font).horizontalAdvance(text);
}

// With characters one unit wide, "ab cd ef" in a width of 6 overflows at the seventh character.
// The space at index 5 ends the line, so 6 characters are consumed and VisibleWidth is 5.
int TKXPdfDc::FindLineBreak(const QString& text, double AvailableWidth, const TKXFont& Font, double& VisibleWidth)
{
    const int length = static_cast<int>(text.size());
    if (length == 0) {
        VisibleWidth = 0.0;
        return 0;
    }
    // Prefixes grow in width with every character. Instead of measuring
    // each in turn, the running sum of single-character advances guesses
    // the first prefix that overflows, and a few exact measurements of
    // prefixes (gallop, then halve) settle it.
    QHash<int, double> measured;
    auto widthOf = [&](int n) {
        const auto it = measured.constFind(n);
        if (it != measured.constEnd())
            return *it;
        const double w = TextWidth(text.left(n), Font);
        measured.insert(n, w);
        return w;
    };
    auto over = [&](int n) { return widthOf(n) > AvailableWidth; };
    int guess = length;
    double sum = 0.0;
    for (int i = 0; i < length; ++i) {
        sum += m_textWidth ? m_textWidth(text.mid(i, 1), Font) : metrics(Font).horizontalAdvance(text.at(i));
        if (sum > AvailableWidth) {
            guess = i + 1;
            break;
        }
    }
    int fits = 0;           // a prefix known to fit (0: none)
    int overflow = length + 1; // a prefix known to overflow (length + 1: none)
    if (over(guess)) {
        overflow = guess;
        // The guess overflows, so step back by 1, 2, 4 and so on until a prefix fits: from 10 the
        // probes are 9, 7 and 3.
        int step = 1;
        fits = overflow - step;
        while (fits >= 1 && over(fits)) {
            overflow = fits;
            step *= 2;
            fits = overflow - step;
        }
        fits = std::max(fits, 0);
    } else {
        fits = guess;
        // The guess fits, so step forward in the same way. A step past the end is cut back to
        // length + 1, and the halving checks what was skipped.
        int step = 1;
        overflow = fits + step;
        while (overflow <= length && !over(overflow)) {
            fits = overflow;
            step *= 2;
            overflow = fits + step;
        }
        overflow = std::min(overflow, length + 1);
    }
    // The prefix fits is known to fit and overflow to overflow. As mid lies strictly between them,
    // the marks 0 and length + 1 are not measured here.
    while (overflow - fits > 1) {
        const int mid = fits + (overflow - fits) / 2;
        if (over(mid))
            overflow = mid;
        else
            fits = mid;
    }
    if (overflow > length) {
        VisibleWidth = widthOf(length);
        return length;
    }
    // the last space before the overflowing character ends the line
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), overflow - 2);
    int consumed = 0;
    int visible = 0;
    // With overflow at 1 the search began at -1, which Qt takes as the last character, so its
    // result must not be used.
    if (overflow >= 2 && space >= 0) {
        consumed = static_cast<int>(space) + 1;
        visible = static_cast<int>(space);
    } else {
        // Without a usable space the word itself is broken. At least one character is taken, even
        // if too wide, or the callers' loops would not end.
        consumed = std::max(overflow - 1, 1);
        visible = consumed;
    }
    VisibleWidth = widthOf(visible);
    return consumed;
}

// A width of 0 turns wrapping off. Alignment uses the visible width w, so a space that ended the
// line does not shift it: with AX 10, AWidth 100 and w 40, Far gives x 70 and Centre gives 40.
int TKXPdfDc::LayoutLine(const QString& text, double AX, double y, double AWidth, const TKXFont& Font,
                         const TKXStringFormat* Format, TKXStringLayoutRec& Piece, TKXRect& LineBox)
{
    KXMath::kxAssert(Format != nullptr, "Assertion failure");
    int consumed = 0;
    double w = 0.0;
    if (Format->WordWrap() && AWidth != 0.0) {
        consumed = FindLineBreak(text, AWidth, Font, w);
    } else {
        consumed = static_cast<int>(text.size());
        w = TextWidth(text, Font);
    }
    double x = AX;
    if (Format->AlignHoriz() == KXDc::TKXAlignHoriz_Far)
        x = AX + AWidth - w;
    else if (Format->AlignHoriz() == KXDc::TKXAlignHoriz_Centre)
        x = AX + (AWidth - w) / 2.0;
    Piece.Position = TKXPoint2{x, y};
    Piece.Text = text.left(consumed);
    LineBox = TKXRect{x, y, w, Font.Size()};
    return consumed;
}

// drawText paints with the pen and wants the baseline, but ApplyBrush left the colour in the brush
// and Y is the line's top; hence the pen change and the added ascent. ApplyFont must have run
// before.
void TKXPdfDc::OutputText(const QString& text, double X, double Y, const TKXFont& font)
{
    if (!_PdfPage || text.isEmpty())
        return;
    // (X, Y) is the top-left corner of the line
    _PdfPage->save();
    _PdfPage->setPen(_PdfPage->brush().color());
    _PdfPage->drawText(QPointF(X, Y + metrics(font).ascent()), text);
    _PdfPage->restore();
}

void TKXPdfDc::MeasureString(TKXRect& ABoundingBox, const QStringList& AText, double AX, double AY, double AWidth,
                             double, const TKXFont& AFont, const TKXStringFormat* AStringFormat)
{
    const TKXStringFormat& fmt = formatOr(AStringFormat);
    ABoundingBox = KXMath::invalidRect();
    double y = AY;
    for (QString line : AText) {
        // The body runs once even for an empty line, which still takes its height: "a", "" and "b"
        // at size 12 measure 36 high. An empty list leaves the box invalid.
        do {
            TKXStringLayoutRec piece;
            TKXRect box;
            const int n = LayoutLine(line, AX, y, AWidth, AFont, &fmt, piece, box);
            KXMath::TKXUnionRect(ABoundingBox, box, ABoundingBox);
            line.remove(0, n);
            y = piece.Position.Y + AFont.Size();
        } while (!line.isEmpty());
    }
}

void TKXPdfDc::MeasureString(TKXRect& ABoundingBox, const QString& AText, double AX, double AY, double AWidth,
                             double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat)
{
    // line breaks inside the text break the lines here as on the screen
    MeasureString(ABoundingBox, AText.split(QStringLiteral("\r\n")), AX, AY, AWidth, AHeight, AFont, AStringFormat);
}

void TKXPdfDc::DrawStringList(const QStringList& Text, double X, double Y, double Width, double Height,
                              const TKXFont& Font, const TKXBrush* Brush, const TKXStringFormat* AStringFormat)
{
    const TKXStringFormat& fmt = formatOr(AStringFormat);
    ApplyBrush(Brush);
    if (_PdfPage) {
        _PdfPage->save();
        // Clipping needs both sizes; with a height of 0 the text may run on below.
        if (Width != 0.0 && Height != 0.0)
            _PdfPage->setClipRect(QRectF(X, Y, Width, Height), Qt::IntersectClip);
    }
    ApplyFont(Font);
    double y = Y;
    for (QString line : Text) {
        do {
            TKXStringLayoutRec piece;
            TKXRect box;
            const int n = LayoutLine(line, X, y, Width, Font, &fmt, piece, box);
            OutputText(piece.Text, piece.Position.X, piece.Position.Y, Font);
            line.remove(0, n);
            y = piece.Position.Y + Font.Size();
        } while (!line.isEmpty());
    }
    if (_PdfPage)
        _PdfPage->restore();
}

void TKXPdfDc::DrawString(const QString& AText, double X, double Y, double Width, double Height, const TKXFont& Font,
                          const TKXBrush* Brush, const TKXStringFormat* AStringFormat)
{
    DrawStringList(AText.split(QStringLiteral("\r\n")), X, Y, Width, Height, Font, Brush, AStringFormat);
}

// Angles are in radians. A box (0, 0, 100, 50) from 0 through pi / 2 gives (100, 25) and (50,
// -25). The points can lie off the ellipse, because DrawArc uses just their directions.
void TKXPdfDc::ArcEndPoints(double X, double Y, double Width, double Height, double StartAngle, double SweepAngle,
                            TKXPoint2& Start, TKXPoint2& End)
{
    const TKXPoint2 c{X + Width / 2.0, Y + Height / 2.0};
    const double r = std::max(Width / 2.0, Height / 2.0);
    Start = TKXPoint2{c.X + r * std::cos(StartAngle), c.Y - r * std::sin(StartAngle)};
    End = TKXPoint2{c.X + r * std::cos(StartAngle + SweepAngle), c.Y - r * std::sin(StartAngle + SweepAngle)};
}

void TKXPdfDc::DrawArc(double X, double Y, double Width, double Height, double StartAngle, double SweepAngle,
                       const TKXPen& Pen)
{
    ApplyPen(Pen);
    if (!_PdfPage)
        return;
    TKXPoint2 s, e;
    ArcEndPoints(X, Y, Width, Height, StartAngle, SweepAngle, s, e);
    // counter-clockwise from the start point's radial to the end point's,
    // the whole ellipse when they coincide
    const double cx = X + Width / 2.0;
    const double cy = Y + Height / 2.0;
    const double a0 = std::atan2(cy - s.Y, s.X - cx) * KXMath::RadToDeg;
    const double a1 = std::atan2(cy - e.Y, e.X - cx) * KXMath::RadToDeg;
    // fmod leaves a value between -360 and 360, so adding one turn is enough: from 170 to -170
    // gives -340, then 20. The small tolerance lets a rounding error above zero still count as the
    // full ellipse.
    double sweep = std::fmod(a1 - a0, 360.0);
    if (sweep <= 1e-9)
        sweep += 360.0;
    const QRectF box(X, Y, Width, Height);
    QPainterPath path;
    path.arcMoveTo(box, a0);
    path.arcTo(box, a0, sweep);
    _PdfPage->strokePath(path, _PdfPage->pen());
}

void TKXPdfDc::DrawLine(double X1, double Y1, double X2, double Y2, const TKXPen& Pen)
{
    ApplyPen(Pen);
    if (_PdfPage)
        _PdfPage->drawLine(QLineF(X1, Y1, X2, Y2));
}

void TKXPdfDc::DrawRectangle(double AX, double AY, double AWidth, double AHeight, const TKXPen& Pen)
{
    ApplyPen(Pen);
    if (!_PdfPage)
        return;
    QPainterPath path;
    path.addRect(QRectF(AX, AY, AWidth, AHeight));
    _PdfPage->strokePath(path, _PdfPage->pen());
}

void TKXPdfDc::FillRectangle(double AX, double AY, double AWidth, double AHeight, const TKXBrush* ABrush)
{
    ApplyBrush(ABrush);
    if (_PdfPage)
        _PdfPage->fillRect(QRectF(AX, AY, AWidth, AHeight), _PdfPage->brush());
}

void TKXPdfDc::DrawImage(double AX, double AY, const TKXImage& AImage)
{
    // The image's own width and height are taken as world units.
    DrawImage(AX, AY, AImage.Width(), AImage.Height(), AImage);
}

void TKXPdfDc::DrawImage(double AX, double AY, double AWidth, double AHeight, const TKXImage& AImage)
{
    const QImage picture = AImage.GetTBitmap();
    if (_PdfPage && !picture.isNull())
        _PdfPage->drawImage(QRectF(AX, AY, AWidth, AHeight), picture);
}
