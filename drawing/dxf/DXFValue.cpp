#include "drawing/dxf/DXFValue.h"

#include "core/text/KelvraCompString.h"

#include <cstdint>
#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The exact powers of ten a double holds.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

namespace DXFValue {

double real(QByteArrayView bytes)
{
    // Most values are blanks, [-]digits[.digits] and blanks, of at most 15
    // digits: the digits as a whole number and the count of decimals are
    // then both exact in a double, so one division gives the correctly
    // rounded value, the one from_chars gives below. Any other form takes
    // the steps below.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p != end && *p == ' ')
        ++p;
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t mantissa = 0; // wraps past 19 digits, then not used
    const char* const whole = p;
    unsigned d = 0;
    while (p != end && (d = unsigned(static_cast<unsigned char>(*p)) - unsigned('0')) <= 9) {
        mantissa = mantissa * 10 + d;
        ++p;
    }
    qsizetype digits = p - whole;
    qsizetype decimals = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        while (p != end && (d = unsigned(static_cast<unsigned char>(*p)) - unsigned('0')) <= 9) {
            mantissa = mantissa * 10 + d;
            ++p;
        }
        decimals = p - fraction;
        digits += decimals;
    }
    while (p != end && *p == ' ')
        ++p;
    if (p == end && digits > 0 && digits <= 15) {
        const double v = double(mantissa) / exactPowersOfTen[decimals];
        return (negative ? -v : v) + 0.0; // no negative zero
    }

    // every other form as the suite reads a number of a text
    return KelvraCompString::Bytes_to_Real(bytes);
}

bool wholeNumber(QByteArrayView bytes, int& value)
{
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n && bytes[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (bytes[i] == '-' || bytes[i] == '+'))
        negative = bytes[i++] == '-';
    const qsizetype digits = i;
    qint64 v = 0;
    bool inRange = true;
    while (i < n && isDigit(bytes[i])) {
        if (inRange) {
            v = v * 10 + (bytes[i] - '0');
            if (v > qint64(std::numeric_limits<int>::max()) + 1)
                inRange = false;
        }
        ++i;
    }
    if (i == digits)
        return false;
    while (i < n && bytes[i] == ' ')
        ++i;
    if (i != n || !inRange)
        return false;
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    value = int(v);
    return true;
}

} // namespace DXFValue
