#include "core/load/QuadLanes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// r := 0 - p / b for four quotients at once, as zeroMinusQuotient works
// them
void quotients(Quad& r, const Quad& p, const Quad& b)
{
    Quad y;
    for (int i = 0; i < 4; ++i)
        y[i] = 1.0 / b[i];
    zeroMinusQuotient(r, p, b, y);
}

TEST(QuadLanes, QuotientsFromReciprocalsAreTheDivisionsBitForBit)
{
    // Random significands over the whole range the load engine uses them
    // in, divisors like span lengths (whole millimetres) and like 6 E I L,
    // divisors whose significands are all ones but one bit, and signed
    // zeros: every quotient is the division's, +0 for a zero either way.
    std::mt19937_64 random(20261220);
    auto significand = [&] { return 1.0 + static_cast<double>(random() >> 12) * 0x1p-52; };
    auto exponent = [&](int from, int to) { return from + static_cast<int>(random() % unsigned(to - from + 1)); };
    long checked = 0;
    for (int form = 0; form < 4; ++form) {
        for (int n = 0; n < 250000; ++n) {
            Quad p, b;
            for (int i = 0; i < 4; ++i) {
                const double sign = random() & 1 ? -1.0 : 1.0;
                p[i] = sign * std::ldexp(significand(), exponent(-600, 600));
                switch (form) {
                case 0: b[i] = std::ldexp(significand(), exponent(-100, 100)); break;
                case 1: b[i] = static_cast<double>(1 + random() % 30000); break;
                case 2: b[i] = 6.0 * 12000.0 * std::ldexp(significand(), exponent(20, 40)) * (1 + random() % 9000); break;
                default:
                    b[i] = std::ldexp(2.0 - 0x1p-52 - std::ldexp(1.0, -1 - static_cast<int>(random() % 51)),
                                      exponent(-100, 100));
                    break;
                }
            }
            if (n % 1000 == 0)
                p[n % 4000 / 1000] = n % 2000 ? 0.0 : -0.0;
            Quad r;
            quotients(r, p, b);
            for (int i = 0; i < 4; ++i) {
                ASSERT_EQ(bits(r[i]), bits(0.0 - p[i] / b[i])) << std::hexfloat << p[i] << " / " << b[i];
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 4000000);
}

TEST(QuadLanes, NearUnderflowAQuotientFromTheReciprocalCanMissTheLastBit)
{
    // Why the load engine divides where the values lie outside the range:
    // at the bottom of the range of doubles the remainder is not exact.
    const Quad p = {0x1.c3fe3316e92ep-1018, 1.0, 1.0, 1.0};
    const Quad b = {0x1.c51ec107f05b2p+3, 1.0, 1.0, 1.0};
    Quad r;
    quotients(r, p, b);
    EXPECT_NE(bits(r[0]), bits(0.0 - p[0] / b[0]));
    EXPECT_EQ(r[0], -0x1.feb9f329fce68p-1022);
    EXPECT_EQ(0.0 - p[0] / b[0], -0x1.feb9f329fce69p-1022);
}

} // namespace
