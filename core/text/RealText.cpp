#include "core/text/RealText.h"

#include "core/maths/RealToInt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int FreeDecimals = 255;

// 10^n; exact as a double up to 10^22
double powerOfTen(int n)
{
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n <= 22 ? exact[n] : std::pow(10.0, n);
}

// the whole number scaled / 10^decimals written with exactly that many decimals
QString fromScaled(std::int64_t scaled, int decimals)
{
    const bool negative = scaled < 0;
    // the magnitude as unsigned: -2^63 has no signed opposite
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    char digits[24];
    const auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
    const int count = static_cast<int>(res.ptr - digits);

    std::string text;
    text.reserve(static_cast<size_t>(count + decimals + 3));
    if (negative)
        text += '-';
    if (count <= decimals) {
        text += "0.";
        text.append(static_cast<size_t>(decimals - count), '0');
        text.append(digits, res.ptr);
    } else {
        text.append(digits, res.ptr - decimals);
        if (decimals > 0) {
            text += '.';
            text.append(res.ptr - decimals, res.ptr);
        }
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// value * 10^decimals, rounded so that a half stays a half only when the
// exact product is one. The double product can land on a half that the
// exact product misses (2.675 * 100 is 267.4999999999999822, but rounds to
// 267.5); the rounding error, which fma gives exactly, then decides the side,
// as the wider arithmetic of the older programs did.
double scaledValue(double value, int decimals)
{
    const double scale = powerOfTen(decimals);
    const double product = value * scale;
    if (decimals > 22 || !std::isfinite(product))
        return product;
    const double whole = std::floor(product);
    if (product - whole != 0.5)
        return product;
    const double error = std::fma(value, scale, -product);
    if (error > 0)
        return whole + 1;
    if (error < 0)
        return whole;
    return product;
}

// value * 10^decimals rounded half to even to a whole number, from the
// exact product. From 2^53 up the double product is itself a whole number
// but may miss the exact one by a unit or more (123456789012345.67 * 100);
// the rounding error, exact through fma, is added back in whole numbers,
// as the older programs' 80-bit arithmetic held the product to 2^64.
std::optional<std::int64_t> roundedScaled(double value, int decimals)
{
    const double scale = powerOfTen(decimals);
    const double product = value * scale;
    constexpr double TwoTo53 = 9007199254740992.0;
    constexpr double TwoTo63 = 9223372036854775808.0;
    if (decimals > 22 || !std::isfinite(product) || std::fabs(product) < TwoTo53 || std::fabs(product) >= TwoTo63)
        return RealToInt::roundHalfEvenToInt64(scaledValue(value, decimals));
    const double error = std::fma(value, scale, -product);
    const double whole = std::floor(error);
    const double rest = error - whole;   // in [0, 1), exact
    std::int64_t result = 0;
    if (__builtin_add_overflow(static_cast<std::int64_t>(product), static_cast<std::int64_t>(whole), &result))
        return std::nullopt;
    if (rest > 0.5 || (rest == 0.5 && (result & 1)))
        if (__builtin_add_overflow(result, std::int64_t(1), &result))
            return std::nullopt;
    return result;
}

} // namespace

namespace RealText {

std::optional<QString> shortestText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[400]; // the longest fixed form of a double is about 330 characters
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc())
        return std::nullopt;
    return QString::fromLatin1(buf, res.ptr - buf);
}

std::optional<QString> fixedText(double value, double threshold, int decimals1, int decimals2)
{
    int decimals = (threshold != 0.0 && std::fabs(value) >= threshold) ? decimals2 : decimals1;
    if (decimals < 0)
        decimals = 0;

    std::optional<QString> text;
    if (decimals == FreeDecimals) {
        text = shortestText(value);
    } else {
        const std::optional<std::int64_t> scaled = roundedScaled(value, decimals);
        if (scaled)
            text = fromScaled(*scaled, decimals);
    }
    if (!text)
        return std::nullopt;

    // Trailing decimal zeros go only where there are decimals: a whole
    // number written without a point keeps its zeros (100 stays "100").
    if ((decimals1 == FreeDecimals || decimals2 == FreeDecimals) && text->contains(QLatin1Char('.'))) {
        qsizetype end = text->size();
        while (end > 0 && text->at(end - 1) == QLatin1Char('0'))
            --end;
        if (end > 0 && text->at(end - 1) == QLatin1Char('.'))
            --end;
        text->truncate(end);
    }
    return text;
}

} // namespace RealText
