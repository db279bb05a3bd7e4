#include "core/print/KXFontMap.h"

#include <QHash>

namespace KXFontMap {

QString deviceFamily(const QString& family)
{
    static const QHash<QString, QString> faces = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("symbol"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    return faces.value(family.trimmed().toLower(), family);
}

bool isSymbolFont(const QString& family)
{
    return family.trimmed().compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
}

QString symbolToUnicode(const QString& text)
{
    // The Symbol face's code page: what each code from 0x20 to 0xFF shows.
    // Codes the face leaves empty (0x7F, 0x80 to 0x9F, 0xF0, 0xFF) and
    // the digits and signs it shares with ASCII map to themselves.
    static constexpr char16_t shows[] = {
        /* 20 */ 0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
        /* 28 */ 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
        /* 30 */ 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
        /* 38 */ 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
        /* 40 */ 0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
        /* 48 */ 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
        /* 50 */ 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
        /* 58 */ 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
        /* 60 */ 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
        /* 68 */ 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
        /* 70 */ 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
        /* 78 */ 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x007F,
        /* A0 */ 0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
        /* A8 */ 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
        /* B0 */ 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
        /* B8 */ 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
        /* C0 */ 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
        /* C8 */ 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
        /* D0 */ 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
        /* D8 */ 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
        /* E0 */ 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
        /* E8 */ 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
        /* F0 */ 0x00F0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
        /* F8 */ 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x00FF,
    };
    auto page = [](char16_t c) -> char16_t {
        if (c >= 0x20 && c < 0x80)
            return shows[c - 0x20];
        if (c >= 0xA0 && c <= 0xFF)
            return shows[c - 0xA0 + 0x60];
        return c;
    };
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // a Symbol text stored as Unicode holds its codes at U+F020 to U+F0FF
        const char16_t code = u >= 0xF020 && u <= 0xF0FF ? char16_t(u - 0xF000) : u;
        c = QChar(page(code));
    }
    return out;
}

QColor toQColor(TColor color)
{
    if (color < 0)
        return QColor(Qt::black); // system colours: text on a white page
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QFont toQFont(const KXFont& font)
{
    QFont f(font.name);
    f.setPointSize(qMax(1, font.size() < 0 ? -font.size() : font.size()));
    f.setBold(font.hasStyle(fsBold));
    f.setItalic(font.hasStyle(fsItalic));
    f.setUnderline(font.hasStyle(fsUnderline));
    f.setStrikeOut(font.hasStyle(fsStrikeOut));
    if (font.pitch == fpFixed)
        f.setFixedPitch(true);
    return f;
}

Qt::PenStyle toQtPenStyle(TPenStyle style)
{
    switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psInsideFrame: return Qt::SolidLine;
    case psUserStyle: return Qt::CustomDashLine;
    case psAlternate: return Qt::DotLine;
    }
    return Qt::SolidLine;
}

QPen toQPen(const KXPen& pen)
{
    QPen p(toQColor(pen.color));
    p.setWidth(qMax(0, pen.width));
    p.setStyle(toQtPenStyle(pen.style));
    return p;
}

} // namespace KXFontMap
