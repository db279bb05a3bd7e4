#include "core/files/TKXWriter.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray written(const std::function<void(TKXWriter&)>& write)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        write(writer);
    }
    return bytes;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

struct EncodingCase {
    const char* name;
    std::function<void(TKXWriter&)> write;
    const char* expected; // hex, blanks ignored
};

void checkEncodings(const std::vector<EncodingCase>& cases)
{
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.write).toHex(' '), hex(c.expected).toHex(' '));
    }
}

} // namespace

TEST(TKXWriter, IntegersTakeTheSmallestTagThatHoldsThem)
{
    checkEncodings({
        {"127", [](TKXWriter& w) { w.WriteInteger(127); }, "02 7f"},
        {"-128", [](TKXWriter& w) { w.WriteInteger(-128); }, "02 80"},
        {"128", [](TKXWriter& w) { w.WriteInteger(128); }, "03 80 00"},
        {"-129", [](TKXWriter& w) { w.WriteInteger(-129); }, "03 7f ff"},
        {"32767", [](TKXWriter& w) { w.WriteInteger(32767); }, "03 ff 7f"},
        {"-32768", [](TKXWriter& w) { w.WriteInteger(-32768); }, "03 00 80"},
        {"40000", [](TKXWriter& w) { w.WriteInteger(40000); }, "04 40 9c 00 00"},
        {"-32769", [](TKXWriter& w) { w.WriteInteger(-32769); }, "04 ff 7f ff ff"},
        {"64-bit small", [](TKXWriter& w) { w.WriteInt64(5); }, "02 05"},
        {"64-bit 2^31", [](TKXWriter& w) { w.WriteInt64(qint64(1) << 31); }, "13 00 00 00 80 00 00 00 00"},
        {"64-bit -2^40", [](TKXWriter& w) { w.WriteInt64(-(qint64(1) << 40)); }, "13 00 00 00 00 00 ff ff ff"},
    });
}

TEST(TKXWriter, TextsTakeTheTagOfTheirCharacters)
{
    checkEncodings({
        {"empty", [](TKXWriter& w) { w.WriteString(QString()); }, "12 00 00 00 00"},
        {"abc", [](TKXWriter& w) { w.WriteString("abc"); }, "06 03 61 62 63"},
        {"digit and degree", [](TKXWriter& w) { w.WriteString(QString::fromUtf8("1\u00b0")); }, "14 03 00 00 00 31 c2 b0"},
        {"degree alone", [](TKXWriter& w) { w.WriteString(QString::fromUtf8("\u00b0")); }, "12 01 00 00 00 b0 00"},
        {"euro alone", [](TKXWriter& w) { w.WriteString(QString::fromUtf8("\u20ac")); }, "12 01 00 00 00 ac 20"},
        {"two letters and euro", [](TKXWriter& w) { w.WriteString(QString::fromUtf8("ab\u20ac")); },
         "14 05 00 00 00 61 62 e2 82 ac"},
        {"letter and emoji", [](TKXWriter& w) { w.WriteString(QString::fromUtf8("a\U0001F600")); },
         "14 05 00 00 00 61 f0 9f 98 80"},
        {"emoji alone", [](TKXWriter& w) { w.WriteString(QString::fromUtf8("\U0001F600")); },
         "12 02 00 00 00 3d d8 00 de"},
        {"lone surrogate stays UTF-16", [](TKXWriter& w) { w.WriteString(QStringLiteral("abcd") + QChar(0xD800)); },
         "12 05 00 00 00 61 00 62 00 63 00 64 00 00 d8"},
        {"one character", [](TKXWriter& w) { w.WriteChar(u'x'); }, "06 01 78"},
    });

    const QByteArray longest = written([](TKXWriter& w) { w.WriteString(QString(255, u'a')); });
    EXPECT_EQ(longest.left(2), hex("06 ff"));
    EXPECT_EQ(longest.size(), 2 + 255);
    const QByteArray longer = written([](TKXWriter& w) { w.WriteString(QString(256, u'a')); });
    EXPECT_EQ(longer.left(5), hex("0c 00 01 00 00"));
    EXPECT_EQ(longer.mid(5), QByteArray(256, 'a'));
}

TEST(TKXWriter, EightBitTextsAreShortOrLongWindows1252Strings)
{
    const auto eightBit = [](const QString& text) {
        return written([&](TKXWriter& w) {
            w.SetEightBitStrings(true);
            w.WriteString(text);
        });
    };
    checkEncodings({
        {"empty", [](TKXWriter& w) { w.SetEightBitStrings(true); w.WriteString(QString()); }, "06 00"},
        {"7-bit", [](TKXWriter& w) { w.SetEightBitStrings(true); w.WriteString(QStringLiteral("F1")); }, "06 02 46 31"},
        {"degree and euro",
         [](TKXWriter& w) { w.SetEightBitStrings(true); w.WriteString(QString::fromUtf8("\u00b0\u20ac")); }, "06 02 b0 80"},
        {"not in the code page",
         [](TKXWriter& w) { w.SetEightBitStrings(true); w.WriteString(QString::fromUtf8("\u03c3")); }, "06 01 3f"},
    });
    const QByteArray at255 = eightBit(QString(255, QLatin1Char('x')));
    ASSERT_EQ(at255.size(), 2 + 255);
    EXPECT_EQ(static_cast<quint8>(at255[0]), 6);
    EXPECT_EQ(static_cast<quint8>(at255[1]), 255);
    const QByteArray at256 = eightBit(QString(256, QLatin1Char('x')));
    ASSERT_EQ(at256.size(), 5 + 256);
    EXPECT_EQ(at256.left(5).toHex(' '), hex("0c 00 01 00 00").toHex(' '));
    // the option is the writer's own: without it texts keep their wide forms
    EXPECT_EQ(written([](TKXWriter& w) { w.WriteString(QString()); }).toHex(' '), hex("12 00 00 00 00").toHex(' '));
}

TEST(TKXWriter, OtherBaseValues)
{
    checkEncodings({
        {"false", [](TKXWriter& w) { w.WriteBoolean(false); }, "08"},
        {"true", [](TKXWriter& w) { w.WriteBoolean(true); }, "09"},
        {"one", [](TKXWriter& w) { w.WriteFloat(1.0); }, "05 00 00 00 00 00 00 00 80 ff 3f"},
        {"-2.5", [](TKXWriter& w) { w.WriteFloat(-2.5); }, "05 00 00 00 00 00 00 00 a0 00 c0"},
        {"list", [](TKXWriter& w) { w.WriteListBegin(); w.WriteInteger(1); w.WriteListEnd(); }, "01 02 01 00"},
        {"unassigned variant", [](TKXWriter& w) { w.WriteVariant(QVariant()); }, "0d"},
        {"text variant", [](TKXWriter& w) { w.WriteVariant(QString("ab")); }, "06 02 61 62"},
        {"raw bytes", [](TKXWriter& w) { w.Write("\x01\xff", 2); }, "01 ff"},
    });
}

TEST(TKXWriter, SuiteValues)
{
    KXFont font;                      // Arial, 8 points by its character height
    font.setStyle(fsBold, true);
    font.setStyle(fsItalic, true);
    KXFont cellFont = font;
    cellFont.name = "Ab";
    cellFont.charset = 0;
    cellFont.color = 0x0000FF;
    cellFont.pitch = fpFixed;
    cellFont.style = 0;
    cellFont.setHeight(13);

    KXPen pen;
    pen.style = psDash;
    pen.mode = pmXor;
    pen.width = 2;
    pen.color = 255;

    checkEncodings({
        {"string list", [](TKXWriter& w) { w.WriteStringList({"a", ""}); }, "02 02 06 01 61 12 00 00 00 00"},
        {"empty string list", [](TKXWriter& w) { w.WriteStringList({}); }, "02 00"},
        {"system colour", [](TKXWriter& w) { w.WriteTColor(-16777201); }, "04 0f 00 00 ff"},
        {"font of 8 points", [&](TKXWriter& w) { w.WriteTFont(font); },
         "02 01 02 00 02 00 06 05 41 72 69 61 6c 03 02 08"},
        {"font of cell height 13", [&](TKXWriter& w) { w.WriteTFont(cellFont); },
         "02 00 03 ff 00 02 02 06 02 41 62 00 02 f3"},
        {"pen", [&](TKXWriter& w) { w.WriteTPen(pen); }, "01 0e 02 02 03 ff 00"},
        {"font style", [](TKXWriter& w) { w.WriteFontStyle(fontStyleBit(fsUnderline) | fontStyleBit(fsStrikeOut)); }, "0c"},
        {"point", [](TKXWriter& w) { w.WriteTPoint(QPoint(3, -200)); }, "02 03 03 38 ff"},
        {"date-time", [](TKXWriter& w) { w.WriteDateTime(2.5); }, "05 00 00 00 00 00 00 00 a0 00 40"},
    });
}

TEST(TKXWriter, AlignmentsUnitsAndVariablesAsTheirTexts)
{
    using namespace Kelvraatyp;
    checkEncodings({
        {"left", [](TKXWriter& w) { w.WriteHAlign(AH_Left); }, "06 04 4c 45 46 54"},
        {"right", [](TKXWriter& w) { w.WriteHAlign(AH_Right); }, "06 05 52 49 47 48 54"},
        {"centre", [](TKXWriter& w) { w.WriteHAlign(AH_Center); }, "06 06 43 45 4e 54 45 52"},
        {"no alignment keeps its value in the stream", [](TKXWriter& w) { w.WriteHAlign(AH_None); }, "06 04 4e 4f 4e 45"},
        {"top", [](TKXWriter& w) { w.WriteVAlign(AV_Top); }, "06 03 54 4f 50"},
        {"bottom", [](TKXWriter& w) { w.WriteVAlign(AV_Bottom); }, "06 06 42 4f 54 54 4f 4d"},
        {"span", [](TKXWriter& w) { w.WriteVariable(spn); }, "06 03 53 50 4e"},
        {"ninth span", [](TKXWriter& w) { w.WriteVariable(span9); }, "06 05 53 50 41 4e 39"},
        {"square millimetres", [](TKXWriter& w) { w.WriteDimensionUnits(mm_2); }, "06 04 6d 6d 5e 32"},
        {"degrees", [](TKXWriter& w) { w.WriteDimensionUnits(degrees_); }, "06 07 64 65 67 72 65 65 73"},
        {"kilograms per square metre", [](TKXWriter& w) { w.WriteLoadUnits(kg_per_m2); }, "06 06 6b 67 2f 6d 5e 32"},
        {"kilonewtons", [](TKXWriter& w) { w.WriteLoadUnits(kN); }, "06 02 6b 4e"},
    });
}

TEST(TKXWriter, ADeviceGetsTheSameBytesThroughItsBuffer)
{
    const auto write = [](TKXWriter& w) {
        for (int i = 0; i < 500; ++i) {
            w.WriteInteger(i * 1000);
            w.WriteString(QString(i % 300, QChar(u'a' + i % 26)));
            w.WriteFloat(i / 7.0);
        }
        w.WriteString(QString(3000, QChar(0x3b1)));
    };
    const QByteArray expected = written(write);

    QBuffer device;
    device.open(QIODevice::WriteOnly);
    {
        TKXWriter writer(&device);
        write(writer);
        EXPECT_EQ(writer.position(), expected.size());
        EXPECT_TRUE(writer.FlushBuffer());
        EXPECT_EQ(device.data(), expected);
    }
    EXPECT_EQ(device.data(), expected);
}

TEST(TKXWriter, AFailedWriteIsReportedNotLost)
{
    QBuffer device;
    device.open(QIODevice::ReadOnly);
    TKXWriter writer(&device);
    for (int i = 0; i < 1000; ++i)
        writer.WriteInteger(100000);
    EXPECT_FALSE(writer.FlushBuffer());
    EXPECT_TRUE(writer.hasError());
    EXPECT_FALSE(writer.errorString().isEmpty());

    QByteArray bytes;
    TKXWriter variants(&bytes);
    variants.WriteVariant(QVariant::fromValue(QPoint(1, 2)));
    EXPECT_TRUE(variants.hasError());
}
