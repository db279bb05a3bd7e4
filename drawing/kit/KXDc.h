#pragma once

#include "core/files/KXFont.h"
#include "drawing/kit/KXMath.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <array>
#include <memory>

class QPainter;
class QPaintDevice;
class TKXWriter;
class TKXReader;

namespace KXDc {
enum TKXDashStyle { TKXDashStyle_Solid = 0, TKXDashStyle_Dash = 1 };
// The drawing kit's own horizontal alignment, apart from the member
// design's type of the same name.
enum TKXAlignHoriz { TKXAlignHoriz_Near = 0, TKXAlignHoriz_Far = 1, TKXAlignHoriz_Centre = 2 };
enum TKXPageUnit { TKXPageUnit_Point = 0, TKXPageUnit_Pixel = 1 };

// 0x00BBGGRR colours to 0xAARRGGBB with alpha 255 and back (alpha dropped).
quint32 ToTGPColor(TColor c);
TColor ToTColor(quint32 argb);
QColor toQColor(quint32 argb);

// The no-wrap flag of a string format.
inline constexpr int NoWrapFlag = 0x1000;
} // namespace KXDc

class TKXPen {
public:
    TKXPen(TColor AColour, double AWidth);
    virtual ~TKXPen() = default;

    double Width() const { return m_width; }
    void setWidth(double w) { m_width = w; }
    TColor Colour() const { return KXDc::ToTColor(m_argb); }
    void setColour(TColor c) { m_argb = KXDc::ToTGPColor(c); }
    quint32 argb() const { return m_argb; }
    KXDc::TKXDashStyle DashStyle() const { return m_dash; }
    void setDashStyle(KXDc::TKXDashStyle s) { m_dash = s; }

    // Width (float), then the ARGB colour as an unsigned 32-bit number
    // through the 64-bit integer form. The dash style is not stored.
    virtual void Read(TKXReader& AInFile);
    virtual void Write(TKXWriter& AOutFile) const;

    QPen _GetTgpPen() const;

private:
    quint32 m_argb;
    double m_width;
    KXDc::TKXDashStyle m_dash = KXDc::TKXDashStyle_Solid;
};

class TKXBrush {
public:
    virtual ~TKXBrush() = default;
    virtual void Read(TKXReader& AInFile) = 0;
    virtual void Write(TKXWriter& AOutFile) const = 0;
    virtual QBrush _GetTgpBrush() const = 0;
};

class TKXSolidBrush : public TKXBrush {
public:
    explicit TKXSolidBrush(TColor AColour);

    TColor Colour() const { return KXDc::ToTColor(m_argb); }
    void setColour(TColor c) { m_argb = KXDc::ToTGPColor(c); }
    quint32 argb() const { return m_argb; }

    void Read(TKXReader& AInFile) override;
    void Write(TKXWriter& AOutFile) const override;
    QBrush _GetTgpBrush() const override;

private:
    quint32 m_argb;
};

// A font whose size is an em height in world units: a 12 font is 12 units
// high on the page and scales with the transform.
class TKXFont {
public:
    TKXFont(const QString& AFontFamily, double ASize);

    double Size() const { return m_size; }
    void setSize(double s) { RecreateFont(m_family, s, m_style); }
    QString FamilyName() const { return m_family; }
    void setFamilyName(const QString& name) { RecreateFont(name, m_size, m_style); }
    TFontStyles Style() const { return m_style; }
    void setStyle(TFontStyles s) { RecreateFont(m_family, m_size, s); }

    // Name, height (minus the rounded size) and style to / from a stored font.
    void GetFont(KXFont& AFont) const;
    void SetFont(const KXFont& AFont);
    // Family (string), size (float), style bits (integer).
    void Read(TKXReader& AInFile);
    void Write(TKXWriter& AOutFile) const;

    // The font object; it stays the same object while a change keeps the
    // font (same rounded size, family and style).
    const QFont* _GetTgpFont() const { return m_font.get(); }
    // The font at `size` pixels on a device.
    QFont fontForDevice(const QPaintDevice* device) const;

private:
    void RecreateFont(const QString& family, double size, TFontStyles style);

    QString m_family;
    double m_size = 0.0;
    TFontStyles m_style = 0;
    std::unique_ptr<QFont> m_font;
};

class TKXImage {
public:
    TKXImage() = default;

    // Free the current picture first; true when the new one loaded. A Qt
    // resource is named as it is registered (":/..."), or by a bare name
    // looked up under ":/".
    bool LoadFromFile(const QString& AFilename);
    bool LoadFromResource(const QString& ABitmapName);
    std::unique_ptr<TKXImage> Clone() const;
    // A new opaque image with white behind transparent pixels.
    QImage GetTBitmap() const;
    double Width() const { return m_image ? m_image->width() : 0.0; }
    double Height() const { return m_image ? m_image->height() : 0.0; }
    const QImage* _GetTgpImage() const { return m_image.get(); }

private:
    std::unique_ptr<QImage> m_image;
};

class TKXStringFormat {
public:
    TKXStringFormat() = default;

    KXDc::TKXAlignHoriz AlignHoriz() const { return m_align; }
    // Values outside the three leave the format as it is.
    void setAlignHoriz(int a);
    bool WordWrap() const { return (m_flags & KXDc::NoWrapFlag) == 0; }
    void setWordWrap(bool on);
    int flags() const { return m_flags; }

    // Qt alignment and wrap flags for a layout box.
    int qtFlags() const;

private:
    KXDc::TKXAlignHoriz m_align = KXDc::TKXAlignHoriz_Near;
    int m_flags = 0;
};

// One drawing interface over a QPainter (window image, back buffer,
// printer page): world units mapped by the context's own transform, which
// callers nest with PushTransform/PopTransform (21 deep). TKXPdfDc
// overrides the drawing for a PDF page, so callers are written once.
class TKXDC {
public:
    static constexpr int StackDepth = 21;

    // `ACanvas` is borrowed and may be null (a context without a device,
    // which draws nothing).
    explicit TKXDC(QPainter* ACanvas);
    virtual ~TKXDC();
    TKXDC(const TKXDC&) = delete;
    TKXDC& operator=(const TKXDC&) = delete;

    QPainter* Canvas() const { return _Canvas; }

    virtual void SetPageUnit(KXDc::TKXPageUnit unit);
    virtual void PushTransform();
    virtual void PopTransform();
    virtual void ResetTransform();
    virtual void Translate(double X, double Y);
    virtual void Rotate(double AngleRadians);
    virtual void Scale(double X, double Y);
    virtual void MultiplyTransform(const TKXMatrix32& AMatrix);
    virtual void MeasureString(TKXRect& ABoundingBox, const QStringList& AText, double AX, double AY, double AWidth,
                               double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat);
    virtual void MeasureString(TKXRect& ABoundingBox, const QString& AText, double AX, double AY, double AWidth,
                               double AHeight, const TKXFont& AFont, const TKXStringFormat* AStringFormat);
    // Angles in radians, counter-clockwise on the page from the x axis.
    virtual void DrawArc(double X, double Y, double Width, double Height, double StartAngle, double SweepAngle,
                         const TKXPen& Pen);
    virtual void DrawLine(double X1, double Y1, double X2, double Y2, const TKXPen& Pen);
    // Built from this context's own DrawArc and DrawLine.
    virtual void DrawRoundRectangle(double AX, double AY, double AWidth, double AHeight, double ARadius,
                                    const TKXPen& Pen);
    virtual void DrawRectangle(double AX, double AY, double AWidth, double AHeight, const TKXPen& Pen);
    virtual void FillRectangle(double AX, double AY, double AWidth, double AHeight, const TKXBrush* ABrush);
    // A width or height of 0 sets no limit in that direction; lines are
    // separated by carriage return and line feed.
    virtual void DrawString(const QString& AText, double X, double Y, double Width, double Height,
                            const TKXFont& Font, const TKXBrush* Brush, const TKXStringFormat* AStringFormat);
    virtual void DrawStringList(const QStringList& Text, double X, double Y, double Width, double Height,
                                const TKXFont& Font, const TKXBrush* Brush, const TKXStringFormat* AStringFormat);
    virtual void DrawImage(double AX, double AY, const TKXImage& AImage);
    virtual void DrawImage(double AX, double AY, double AWidth, double AHeight, const TKXImage& AImage);
    // In page coordinates (no world transform), XOR on a raster image:
    // drawing the same line twice restores the pixels.
    virtual void DrawRubberBandLine(double AX1, double AY1, double AX2, double AY2);

    static QString GetString(const QStringList& list);

    // The world transform in force.
    const TKXMatrix32& worldTransform() const { return m_world; }
    int stackPointer() const { return _StackPtr; }

protected:
    const TKXStringFormat& formatOr(const TKXStringFormat* f) const
    {
        return f ? *f : *_DefaultStringFormat;
    }
    TKXMatrix32 m_world;

private:
    void applyTransform();

    QPainter* _Canvas = nullptr;
    int _StackPtr = -1;
    std::array<TKXMatrix32Array, StackDepth> _TransformStack{};
    std::unique_ptr<TKXStringFormat> _DefaultStringFormat;
    QTransform m_base;     // the painter's own transform when the context began
    QTransform m_pageUnit; // pixels, or points at the device's resolution
};
