#include "drawing/kit/KXDc.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/guitests/GuiTestApp.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const QByteArray ExtOne("\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F", 11);
const QByteArray ExtTwelve("\x05\x00\x00\x00\x00\x00\x00\x00\xC0\x02\x40", 11);

template <typename T>
QByteArray written(const T& item)
{
    QByteArray bytes;
    TKXWriter w(&bytes);
    item.Write(w);
    w.FlushBuffer();
    return bytes;
}

QImage whiteImage(int w = 60, int h = 60)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

bool isDark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

std::string kitError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KXAssertionError& e) {
        return e.what();
    }
    return "no error";
}

// Records the primitives a composite operation is built from.
class RecordingDc : public TKXDC {
public:
    RecordingDc() : TKXDC(nullptr) {}
    void DrawArc(double X, double Y, double W, double H, double S, double Sw, const TKXPen&) override
    {
        calls.push_back(QString::asprintf("arc %g %g %g %g %g %g", X, Y, W, H, S / (M_PI / 2), Sw / (M_PI / 2)));
    }
    void DrawLine(double X1, double Y1, double X2, double Y2, const TKXPen&) override
    {
        calls.push_back(QString::asprintf("line %g %g %g %g", X1, Y1, X2, Y2));
    }
    QStringList calls;
};

} // namespace

TEST(KXDcColours, ConvertBetweenTColorAndArgb)
{
    struct Case { TColor c; quint32 argb; TColor back; };
    const Case cases[] = {
        {0x0000FF, 0xFFFF0000u, 0x0000FF},     // red
        {0x00FF00, 0xFF00FF00u, 0x00FF00},
        {0xFF0000, 0xFF0000FFu, 0xFF0000},     // blue
        {0x123456, 0xFF563412u, 0x123456},
        {0x000000, 0xFF000000u, 0x000000},
        {static_cast<TColor>(0x80123456), 0xFF563412u, 0x123456}, // high byte dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(KXDc::ToTGPColor(c.c), c.argb);
        EXPECT_EQ(KXDc::ToTColor(c.argb), c.back);
    }
    EXPECT_EQ(KXDc::ToTColor(0x00563412u), 0x123456); // alpha ignored
}

TEST(KXDcStreams, PenBrushAndFontBytes)
{
    TKXPen red(0x0000FF, 1);
    EXPECT_EQ(red.argb(), 0xFFFF0000u);
    EXPECT_EQ(red.Colour(), 0x0000FF);
    EXPECT_EQ(written(red), ExtOne + QByteArray("\x13\x00\x00\xFF\xFF\x00\x00\x00\x00", 9));

    TKXSolidBrush blue(0xFF0000);
    EXPECT_EQ(written(blue), QByteArray("\x13\xFF\x00\x00\xFF\x00\x00\x00\x00", 9));

    TKXFont font(QStringLiteral("Arial"), 12);
    font.setStyle(fontStyleBit(fsBold) | fontStyleBit(fsUnderline));
    EXPECT_EQ(written(font), QByteArray("\x06\x05" "Arial", 7) + ExtTwelve + QByteArray("\x02\x05", 2));
}

TEST(KXDcStreams, RoundTripsAndColourInAnyIntegerForm)
{
    TKXPen pen(0x123456, 2.5);
    pen.setDashStyle(KXDc::TKXDashStyle_Dash);
    TKXPen back(0, 1);
    TKXReader r(written(pen));
    back.Read(r);
    EXPECT_EQ(back.Width(), 2.5);
    EXPECT_EQ(back.Colour(), 0x123456);
    EXPECT_EQ(back.DashStyle(), KXDc::TKXDashStyle_Solid); // not stored

    // a colour stored in a smaller integer form is taken as it stands
    QByteArray small;
    {
        TKXWriter w(&small);
        w.WriteInteger(0x0102);
    }
    TKXSolidBrush brush(0);
    TKXReader rb(small);
    brush.Read(rb);
    EXPECT_EQ(brush.argb(), 0x0102u);

    TKXFont font(QStringLiteral("Liberation Serif"), 9.5);
    font.setStyle(fontStyleBit(fsItalic));
    TKXFont fback(QStringLiteral("Arial"), 12);
    TKXReader rf(written(font));
    fback.Read(rf);
    EXPECT_EQ(fback.FamilyName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(fback.Size(), 9.5);
    EXPECT_EQ(fback.Style(), fontStyleBit(fsItalic));
}

TEST(KXDcResources, FontRebuildsOnlyWhenSomethingChanges)
{
    TKXFont font(QStringLiteral("Arial"), 12);
    const QFont* before = font._GetTgpFont();
    font.setSize(12);
    EXPECT_EQ(font._GetTgpFont(), before);
    font.setSize(12.5);
    EXPECT_NE(font._GetTgpFont(), before);
    font.setStyle(fontStyleBit(fsBold));
    EXPECT_TRUE(font._GetTgpFont()->bold());

    KXFont vcl;
    font.setSize(14.5); // halves go to the even neighbour
    font.GetFont(vcl);
    EXPECT_EQ(vcl.height, -14);
    font.setSize(14); // though 14.5 rounds to 14, the font becomes 14
    EXPECT_EQ(font.Size(), 14);
    EXPECT_EQ(vcl.name, QStringLiteral("Arial"));
    vcl.height = -20;
    vcl.name = QStringLiteral("Liberation Mono");
    font.SetFont(vcl);
    EXPECT_EQ(font.Size(), 20);
    EXPECT_EQ(font.FamilyName(), QStringLiteral("Liberation Mono"));
}

TEST(KXDcResources, StringFormatAndImages)
{
    TKXStringFormat f;
    EXPECT_EQ(f.AlignHoriz(), KXDc::TKXAlignHoriz_Near);
    EXPECT_TRUE(f.WordWrap());
    f.setAlignHoriz(KXDc::TKXAlignHoriz_Far);
    EXPECT_EQ(f.AlignHoriz(), KXDc::TKXAlignHoriz_Far);
    f.setAlignHoriz(7);
    EXPECT_EQ(f.AlignHoriz(), KXDc::TKXAlignHoriz_Far);
    f.setWordWrap(false);
    EXPECT_EQ(f.flags(), KXDc::NoWrapFlag);
    f.setWordWrap(true);
    EXPECT_EQ(f.flags(), 0);

    ensureGuiApp();
    QTemporaryDir dir;
    TKXImage image;
    EXPECT_FALSE(image.LoadFromFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_EQ(image.Width(), 0);

    QImage src(4, 2, QImage::Format_ARGB32);
    src.fill(Qt::transparent);
    src.setPixel(1, 1, qRgba(255, 0, 0, 255));
    ASSERT_TRUE(src.save(dir.filePath(QStringLiteral("p.png"))));
    ASSERT_TRUE(image.LoadFromFile(dir.filePath(QStringLiteral("p.png"))));
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(image.Height(), 2);
    const QImage bmp = image.GetTBitmap();
    EXPECT_EQ(bmp.pixel(0, 0), qRgb(255, 255, 255)); // white behind transparency
    EXPECT_EQ(bmp.pixel(1, 1), qRgb(255, 0, 0));
    const auto copy = image.Clone();
    EXPECT_EQ(copy->Width(), 4);
    EXPECT_NE(copy->_GetTgpImage(), image._GetTgpImage());
}

TEST(TKXDC, TransformStackHoldsTwentyOneAndReportsBrokenPreconditions)
{
    TKXDC dc(nullptr);
    for (int i = 0; i < TKXDC::StackDepth; ++i) {
        dc.Translate(1, 0);
        dc.PushTransform();
    }
    EXPECT_EQ(kitError([&] { dc.PushTransform(); }), "Transformation Stack Overflow");
    EXPECT_EQ(dc.stackPointer(), 20);
    dc.Rotate(1.0);
    for (int i = TKXDC::StackDepth; i >= 1; --i) {
        dc.PopTransform();
        EXPECT_EQ(dc.worldTransform().GetElements(), (TKXMatrix32Array{1, 0, 0, 1, double(i), 0}));
    }
    EXPECT_EQ(kitError([&] { dc.PopTransform(); }), "Transformation Stack Underflow");
    EXPECT_EQ(kitError([&] { dc.SetPageUnit(static_cast<KXDc::TKXPageUnit>(5)); }), "Unsupported unit type!");
    TKXSolidBrush b(0);
    EXPECT_EQ(kitError([&] { dc.FillRectangle(0, 0, -1, 5, &b); }), "Assertion failure");
    EXPECT_EQ(kitError([&] { dc.FillRectangle(0, 0, 1, -5, &b); }), "Assertion failure");
    EXPECT_EQ(TKXDC::GetString({}), QString());
    EXPECT_EQ(TKXDC::GetString({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\nb"));
}

TEST(TKXDC, RoundRectangleIsBuiltFromTheContextsArcsAndLines)
{
    RecordingDc dc;
    TKXPen pen(0, 1);
    dc.DrawRoundRectangle(10, 20, 100, 50, 5, pen);
    // d = 10, right = 110, bottom = 70; angles in quarter turns
    const QStringList expected = {
        QStringLiteral("arc 10 20 10 10 1 1"),  QStringLiteral("arc 100 20 10 10 0 1"),
        QStringLiteral("arc 100 60 10 10 3 1"), QStringLiteral("arc 10 60 10 10 2 1"),
        QStringLiteral("line 15 20 105 20"),    QStringLiteral("line 110 25 110 65"),
        QStringLiteral("line 105 70 15 70"),    QStringLiteral("line 10 65 10 25"),
    };
    EXPECT_EQ(dc.calls, expected);
}

TEST(TKXDC, DrawsInWorldUnitsOnAnImage)
{
    ensureGuiApp();
    QImage img = whiteImage();
    {
        QPainter p(&img);
        TKXDC dc(&p);
        TKXPen pen(0, 1);
        // move, then a quarter turn counter-clockwise: +x points up the page
        dc.Translate(20, 40);
        dc.Rotate(M_PI / 2);
        dc.DrawLine(0, 0, 30, 0, pen);
    }
    // a vertical segment from (20, 40) up to (20, 10)
    for (int y : {15, 25, 35})
        EXPECT_TRUE(isDark(img, 20, y) || isDark(img, 19, y)) << y;
    EXPECT_FALSE(isDark(img, 35, 40));
    EXPECT_FALSE(isDark(img, 20, 50));

    // points as the page unit: 72 units are one inch
    QImage hi(300, 20, QImage::Format_RGB32);
    hi.fill(Qt::white);
    hi.setDotsPerMeterX(qRound(144 / 0.0254));
    hi.setDotsPerMeterY(qRound(144 / 0.0254));
    {
        QPainter p(&hi);
        TKXDC dc(&p);
        dc.SetPageUnit(KXDc::TKXPageUnit_Point);
        TKXSolidBrush black(0);
        dc.FillRectangle(0, 0, 72, 5, &black);
    }
    EXPECT_TRUE(isDark(hi, 143, 5));
    EXPECT_FALSE(isDark(hi, 145, 5));

    // pictures at their own size and scaled into a box; the painter gets
    // its own transform back when the context goes
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    QTemporaryDir dir;
    ASSERT_TRUE(pic.save(dir.filePath(QStringLiteral("b.png"))));
    TKXImage image;
    ASSERT_TRUE(image.LoadFromFile(dir.filePath(QStringLiteral("b.png"))));
    QImage canvas = whiteImage();
    {
        QPainter p(&canvas);
        p.translate(1, 1);
        {
            TKXDC dc(&p);
            dc.Scale(2, 2);
            dc.DrawImage(0, 0, image);             // 8 x 8 device pixels from (1, 1)
            dc.DrawImage(10, 10, 10, 5, image);    // 20 x 10 from (21, 21)
        }
        EXPECT_EQ(p.worldTransform(), QTransform::fromTranslate(1, 1));
    }
    EXPECT_EQ(canvas.pixel(8, 8), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(40, 30), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(42, 30), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(40, 32), qRgb(255, 255, 255));
}

TEST(TKXDC, TextListDrawsAsJoinedTextAndMeasures)
{
    ensureGuiApp();
    TKXFont font(QStringLiteral("Liberation Sans"), 12);
    TKXSolidBrush black(0);
    QImage a = whiteImage(200, 80);
    QImage b = whiteImage(200, 80);
    {
        QPainter p(&a);
        TKXDC dc(&p);
        dc.DrawStringList({QStringLiteral("Hip"), QStringLiteral("Valley")}, 5, 5, 0, 0, font, &black, nullptr);
    }
    {
        QPainter p(&b);
        TKXDC dc(&p);
        dc.DrawString(QStringLiteral("Hip\r\nValley"), 5, 5, 0, 0, font, &black, nullptr);
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, whiteImage(200, 80));

    QPainter p(&a);
    TKXDC dc(&p);
    TKXRect box{1, 1, 1, 1};
    dc.MeasureString(box, QString(), 3, 4, 100, 100, font, nullptr);
    EXPECT_EQ(box.Width, 0);
    EXPECT_EQ(box.Height, 0);
    TKXRect one, two;
    dc.MeasureString(one, QStringLiteral("Hip"), 0, 0, 0, 0, font, nullptr);
    dc.MeasureString(two, QStringList{QStringLiteral("Hip"), QStringLiteral("Hip")}, 0, 0, 0, 0, font, nullptr);
    EXPECT_GT(one.Height, 10);
    EXPECT_NEAR(two.Height, 2 * one.Height, 2);
    // wrapped at a narrow width the text takes more lines
    TKXRect wrapped;
    dc.MeasureString(wrapped, QStringLiteral("ridge beam hanger"), 0, 0, 40, 0, font, nullptr);
    EXPECT_GE(wrapped.Height, 2.5 * one.Height);
    EXPECT_LE(wrapped.Width, 40);
}

TEST(TKXDC, RubberBandLineIsUndoneByASecondPass)
{
    ensureGuiApp();
    QImage img = whiteImage();
    {
        QPainter p(&img);
        p.fillRect(0, 30, 60, 30, Qt::darkGreen);
    }
    const QImage before = img;
    QPainter p(&img);
    TKXDC dc(&p);
    dc.Scale(3, 3); // the world transform does not apply
    dc.DrawRubberBandLine(0, 20, 59, 50);
    p.end();
    EXPECT_NE(img, before);
    // the line crosses both colours and shows on each
    p.begin(&img);
    TKXDC again(&p);
    again.DrawRubberBandLine(0, 20, 59, 50);
    p.end();
    EXPECT_EQ(img, before);
}
