#pragma once

#include "drawing/kit/KXDc.h"

#include <QFontMetricsF>

#include <functional>
#include <optional>

class KXPdfDocument;

// One laid-out line: its top-left corner and its characters.
struct TKXStringLayoutRec {
    TKXPoint2 Position;
    QString Text;
};

// The device context of a PDF page: the same operations as on a screen or
// printer, in points from the page's top-left corner with y down. It lays
// text out itself, line by line, and keeps the page's graphics state on the
// PDF state stack (every PushTransform saves it, every PopTransform restores
// it). One context serves one page: make it after the page is started and
// free it before the next.
class TKXPdfDc : public TKXDC {
public:
    using TextWidthFunction = std::function<double(const QString&, const TKXFont&)>;

    explicit TKXPdfDc(KXPdfDocument& APdfDocument);
    ~TKXPdfDc() override;

    void PushTransform() override;
    void PopTransform() override;
    // Not available on a PDF page: "Unsupported function!".
    void ResetTransform() override;
    void Translate(double X, double Y) override;
    void Rotate(double AngleRadians) override;
    void Scale(double X, double Y) override;
    // Concatenated in this context's own top-left, y-down coordinates, so a
    // node lands where the screen context puts it.
    void MultiplyTransform(const TKXMatrix32& AMatrix) override;
    void MeasureString(TKXRect& ABoundingBox, const QStringList& AText, double AX, double AY, double AWidth,
                       double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat) override;
    void MeasureString(TKXRect& ABoundingBox, const QString& AText, double AX, double AY, double AWidth,
                       double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat) override;
    void DrawArc(double X, double Y, double Width, double Height, double StartAngle, double SweepAngle,
                 const TKXPen& Pen) override;
    void DrawLine(double X1, double Y1, double X2, double Y2, const TKXPen& Pen) override;
    void DrawRectangle(double AX, double AY, double AWidth, double AHeight, const TKXPen& Pen) override;
    void FillRectangle(double AX, double AY, double AWidth, double AHeight, const TKXBrush* ABrush) override;
    void DrawString(const QString& AText, double X, double Y, double Width, double Height, const TKXFont& Font,
                    const TKXBrush* Brush, const TKXStringFormat* AStringFormat) override;
    void DrawStringList(const QStringList& Text, double X, double Y, double Width, double Height,
                        const TKXFont& Font, const TKXBrush* Brush, const TKXStringFormat* AStringFormat) override;
    void DrawImage(double AX, double AY, const TKXImage& AImage) override;
    void DrawImage(double AX, double AY, double AWidth, double AHeight, const TKXImage& AImage) override;

    // Characters of `text` that go on the next line of `AvailableWidth`;
    // `VisibleWidth` gets the width of the line without a trailing space
    // that ended it.
    int FindLineBreak(const QString& text, double AvailableWidth, const TKXFont& Font, double& VisibleWidth);
    // The next piece of `text` at (AX, y) in a box AWidth wide; returns
    // the characters consumed. The line box is exactly Font.Size() high.
    int LayoutLine(const QString& text, double AX, double y, double AWidth, const TKXFont& Font,
                   const TKXStringFormat* Format, TKXStringLayoutRec& Piece, TKXRect& LineBox);
    double TextWidth(const QString& text, const TKXFont& Font);
    // Tests lay text out with a measure of their own.
    void setTextWidthFunction(TextWidthFunction f) { m_textWidth = std::move(f); }

    // Where the page's arc starts and ends: on the radius of the larger
    // half-axis, counter-clockwise from the x axis as seen on the page.
    static void ArcEndPoints(double X, double Y, double Width, double Height, double StartAngle, double SweepAngle,
                             TKXPoint2& Start, TKXPoint2& End);
    const TKXMatrix32& matrixTop() const { return _MatrixTop; }

private:
    void ApplyPen(const TKXPen& pen);
    void ApplyBrush(const TKXBrush* brush);
    void ApplyFont(const TKXFont& font);
    void OutputText(const QString& text, double X, double Y, const TKXFont& font);
    const QFontMetricsF& metrics(const TKXFont& font);

    KXPdfDocument& _PdfDocument;
    QPainter* _PdfPage = nullptr;
    int _StackPtr = -1;
    std::array<TKXMatrix32Array, StackDepth> _TransformStack{};
    TKXMatrix32 _MatrixTop;
    TextWidthFunction m_textWidth;
    std::optional<QFontMetricsF> m_metrics;
    QFont m_metricsFont;
};
