/*
 * Holds DXFValue's byte readers to the results of reading the same value as Windows-1252 text. The
 * helpers asText and wholeNumberAsText supply the reference answers, and expectSameBits compares
 * the two readings of a real number. The tests feed in hand-picked edge cases, random doubles
 * printed in many formats, and whole numbers around the limits of int.
 */
#include "drawing/dxf/DXFValue.h"

#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"
#include "drawing/dxf/TDXF.h"

#include <QString>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace {

// What the reader once did with a value: its text (Windows-1252) read by
// Str_to_Real.
double asText(const QByteArray& bytes)
{
    return KelvraCompString::Str_to_Real(WinAnsi::toUnicode(bytes));
}

// The colour reading of the text as it once was: blanks, a sign or none,
// digits, blanks, then the trimmed text's toInt.
bool wholeNumberAsText(const QByteArray& bytes, int& value)
{
    // The scan settles only the shape; toInt then converts and checks the range. "\t3" is refused
    // here because only the space counts as a blank, although trimmed() would remove the tab.
    // "2147483648" passes the scan but fails in toInt, which leaves value untouched.
    const QString s = WinAnsi::toUnicode(bytes);
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s.at(i) == u' ')
        ++i;
    if (i < n && (s.at(i) == u'-' || s.at(i) == u'+'))
        ++i;
    const qsizetype digits = i;
    while (i < n && s.at(i) >= u'0' && s.at(i) <= u'9')
        ++i;
    // At least one digit is required: for "+" both i and digits are 1, so the text is refused.
    if (i == digits)
        return false;
    while (i < n && s.at(i) == u' ')
        ++i;
    if (i != n)
        return false;
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

// Compares bit patterns because == would take -0.0 for 0.0 and would call a NaN different from
// itself. A failed ASSERT_EQ leaves only this helper, so the caller's loop goes on to its next
// value.
void expectSameBits(const QByteArray& bytes)
{
    const double fromText = asText(bytes);
    const double fromBytes = DXFValue::real(bytes);
    ASSERT_EQ(std::bit_cast<quint64>(fromBytes), std::bit_cast<quint64>(fromText))
        << '"' << bytes.toStdString() << "\" gives " << fromBytes << " against " << fromText;
}

QByteArray printed(const char* format, double v)
{
    // The longest output, "%.20f" of a value near -1.8e308, takes a sign, 309 digits, a point and
    // 20 decimals: 331 characters, which fit with the terminator.
    char text[512];
    std::snprintf(text, sizeof text, format, v);
    return QByteArray(text);
}

} // namespace

TEST(DXFValue, TrickyNumbersReadAsTheirTextWas)
{
    const QByteArray long40 = "1234567890123456789012345678901234567890.0987654321";
    // "\xa0" "5" is written as two literals because a hex escape would otherwise take the 5 as
    // another of its digits.
    const QList<QByteArray> cases = {
        "", " ", "   ", "0", "-0", "-0.0", "0.0", "00", "+5", "+0.5", " 5", "5 ", "  12.5  ", "\t5", "5\t", "5\r",
        ".5", "-.5", "5.", "-5.", ".", "-.", "..5", "5..", "-", "--5", "---5", "----5", "5-", "-5-", "1-2", "-.-5",
        "1.2.3", "1e5", "1E5", "1e-3", "1e400", "1E+2", "e5", "1,5", "1 000", "0x10", "inf", "-inf", "nan", "INF",
        "1.5f", "abc", "12a", "a12", "\x80", "5\xb2", "\xb2", "\xa0" "5", "5\xa0", "\xef\xbc\x95",
        // whole numbers and decimals around the short form's limit of 15 digits
        "999999999999999", "9999999999999999", "99999999999999999999", "123456789012345.6", "12345678901234.5",
        "0.123456789012345", "0.1234567890123456", "9007199254740993", "9007199254740992.5",
        "0.30000000000000004", "0.1", "0.2", "0.7", "2.675", "1.005", "4.35", "8.5e-1",
        "00000000000000000001.5", "-00000000000000000001.5", "0.000000000000000000000000001",
        "1797693134862315708145274237317043567981", long40, "-" + long40, "1." + QByteArray(400, '0'),
        QByteArray(400, '9'), "0." + QByteArray(400, '0') + "1", "0." + QByteArray(330, '0') + "49406564584124654",
        QByteArray(70, '1'), "-" + QByteArray(70, '1') + ".", QByteArray(63, '2'), QByteArray(64, '2'), "60000.0",
        "-1234.5678", "  -0.0001  ", "1.7976931348623157", "2.2250738585072014", "4.9406564584124654"};
    for (const QByteArray& c : cases)
        expectSameBits(c);
}

TEST(DXFValue, RandomDoublesPrintedEveryWayReadAsTheirTextWas)
{
    // The fixed seed repeats the engine's sequence on each run, so a failing value can be
    // reproduced with the same standard library.
    std::mt19937_64 random(0xD0F);
    std::uniform_real_distribution<double> plan(-100000.0, 100000.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_int_distribution<quint64> bits;
    const char* formats[] = {"%.17g", "%g", "%.15g", "%.16g", "%.17f", "%.15f", "%.6f", "%.3f", "%.1f", "%.0f", "%.20f"};
    for (int i = 0; i < 40000; ++i) {
        double v = 0.0;
        switch (i % 4) {
        case 0: v = plan(random); break;
        case 1: v = plan(random) * std::pow(10.0, exponent(random)); break;
        case 2: v = std::round(plan(random) * 1000.0) / 1000.0; break;
        default: v = std::bit_cast<double>(bits(random)); break;
        }
        // Arbitrary bit patterns from the default case can encode an infinity or a NaN, which are
        // left out.
        if (!std::isfinite(v))
            continue;
        for (const char* f : formats)
            expectSameBits(printed(f, v));
        // as the drawings the suite writes hold them
        expectSameBits(DXFReal(v).toLatin1());
    }
}

TEST(DXFValue, ColourNumbersReadAsTheirTextWas)
{
    const QList<QByteArray> cases = {"0",     "7",     " 7",     "7 ",      "  15  ", "+3",          "-3",   "-0",
                                     "007",   "256",   "",       " ",       "+",      "-",           "+-3",  "3 3",
                                     "3.0",   "3.",    "\t3",    "3\r",     "0x3",    "2147483647",  "1e2",  "\xb3",
                                     "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "00000000000000000000003",
                                     "-00000000002147483648"};
    for (const QByteArray& c : cases) {
        // The results are compared only when both readers succeed, since a refused text gives no
        // number to compare.
        int fromBytes = -99, fromText = -99;
        const bool okBytes = DXFValue::wholeNumber(c, fromBytes);
        const bool okText = wholeNumberAsText(c, fromText);
        EXPECT_EQ(okBytes, okText) << '"' << c.toStdString() << '"';
        if (okBytes && okText) {
            EXPECT_EQ(fromBytes, fromText) << '"' << c.toStdString() << '"';
        }
    }
}
