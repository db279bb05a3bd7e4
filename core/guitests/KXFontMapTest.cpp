#include "core/print/KXFontMap.h"

#include "core/guitests/GuiTestApp.h"

#include <QFontInfo>

#include <gtest/gtest.h>

TEST(KXFontMap, WindowsFacesMapToMetricCompatibleFaces)
{
    ensureGuiApp();
    struct Case { const char* stored; const char* drawn; };
    const Case cases[] = {{"Arial", "Liberation Sans"},        {"ARIAL", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
                          {"Symbol", "Liberation Sans"},       {"DejaVu Sans", "DejaVu Sans"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(KXFontMap::deviceFamily(c.stored).toStdString(), c.drawn);
    }
    // the mapped face is installed, so nothing falls back to another face
    EXPECT_EQ(QFontInfo(QFont(KXFontMap::deviceFamily("Arial"))).family(), "Liberation Sans");
}

TEST(KXFontMap, SymbolCodesShowTheirSigns)
{
    EXPECT_TRUE(KXFontMap::isSymbolFont(" symbol "));
    EXPECT_FALSE(KXFontMap::isSymbolFont("Arial"));
    // the codes as the 8-bit texts of the printouts hold them, and as a
    // Symbol text stored as Unicode holds them (U+F000 + code)
    struct Case { char16_t code; char16_t shows; const char* name; };
    const Case cases[] = {
        {u'a', 0x03B1, "alpha"},       {u'D', 0x0394, "Delta"},        {u'S', 0x03A3, "Sigma"},
        {u'W', 0x03A9, "Omega"},       {u'f', 0x03C6, "phi"},          {u'j', 0x03D5, "phi symbol"},
        {u'\\', 0x2234, "therefore"}, {u'^', 0x22A5, "perpendicular"}, {u'"', 0x2200, "for all"},
        {u'$', 0x2203, "exists"},       {u'-', 0x2212, "minus"},         {u'@', 0x2245, "congruent"},
        {u'~', 0x223C, "tilde operator"}, {0xA3, 0x2264, "less or equal"}, {0xB3, 0x2265, "greater or equal"},
        {0xB4, 0x00D7, "times"},        {0xB8, 0x00F7, "divided by"},    {0xA5, 0x221E, "infinity"},
        {0xBB, 0x2248, "almost equal"}, {0xB9, 0x2260, "not equal"},     {0xD6, 0x221A, "square root"},
        {0xB6, 0x2202, "partial"},      {0xE5, 0x2211, "sum"},           {0xD5, 0x220F, "product"},
        {0xF2, 0x222B, "integral"},     {0xB1, 0x00B1, "plus minus"},    {0xB0, 0x00B0, "degree"},
        {0xAE, 0x2192, "right arrow"},  {0xDE, 0x21D2, "implies"},       {0xC6, 0x2205, "empty set"},
        {0xCE, 0x2208, "element of"},   {0xD1, 0x2207, "nabla"},         {0xA2, 0x2032, "prime"},
        {u'5', u'5', "digits stay"},    {u'=', u'=', "equals stays"},    {0x80, 0x80, "no sign there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KXFontMap::symbolToUnicode(QString(QChar(c.code))), QString(QChar(c.shows)));
        EXPECT_EQ(KXFontMap::symbolToUnicode(QString(QChar(char16_t(0xF000 + c.code)))), QString(QChar(c.shows)));
    }
    EXPECT_EQ(KXFontMap::symbolToUnicode("abgdpsDSW f=2"),
              QString::fromUtf8("\u03b1\u03b2\u03b3\u03b4\u03c0\u03c3\u0394\u03a3\u03a9 \u03c6=2"));
    EXPECT_EQ(KXFontMap::symbolToUnicode(QString::fromUtf8("\u0394\u20ac")), QString::fromUtf8("\u0394\u20ac"));
}

TEST(KXFontMap, StoredFontPenAndColourToQt)
{
    ensureGuiApp();
    KXFont stored;
    stored.name = "Arial";
    stored.setSize(12);
    stored.setStyle(fsBold, true);
    stored.setStyle(fsUnderline, true);
    const QFont f = KXFontMap::toQFont(stored);
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_EQ(f.pointSize(), 12);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());

    // colours hold red in the low byte
    EXPECT_EQ(KXFontMap::toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(KXFontMap::toQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(KXFontMap::fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(KXFontMap::toQColor(-16777201), QColor(Qt::black)); // a system colour

    KXPen pen;
    pen.color = 0x00FF00;
    pen.width = 3;
    pen.style = psDashDot;
    const QPen p = KXFontMap::toQPen(pen);
    EXPECT_EQ(p.color(), QColor(0, 255, 0));
    EXPECT_EQ(p.width(), 3);
    EXPECT_EQ(p.style(), Qt::DashDotLine);
    pen.style = psClear;
    EXPECT_EQ(KXFontMap::toQPen(pen).style(), Qt::NoPen);
}
