#include "design/dialogs/ScheduleJpegEncoder.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DesignSchedulePicture {

namespace {

// the zigzag order: natural index of the k-th coefficient written
constexpr int Zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                            12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                            35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                            58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// the example tables of the JPEG standard (Annex K), natural order
constexpr int LumaBase[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                              14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                              18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                              49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int ChromaBase[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

constexpr std::uint8_t DcLumaBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t DcChromaBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr std::uint8_t DcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::uint8_t AcLumaBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr std::uint8_t AcLumaValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr std::uint8_t AcChromaBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr std::uint8_t AcChromaValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
    0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
    0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
    0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

// RGB to YCbCr in 16-bit fixed point, rounded as the JPEG library rounds
// (its Cb and Cr round by a half less one so that they stay within a byte)
constexpr int Scale = 16;
constexpr std::int32_t fix(double X)
{
    return std::int32_t(X * (1 << Scale) + 0.5);
}
constexpr std::int32_t Half = 1 << (Scale - 1);
constexpr std::int32_t ChromaOffset = (128 << Scale) + Half - 1;

struct ColourTables {
    std::int32_t rY[256], gY[256], bY[256], rCb[256], gCb[256], bCb[256], gCr[256], bCr[256];
    ColourTables()
    {
        for (int i = 0; i < 256; ++i) {
            rY[i] = fix(0.29900) * i;
            gY[i] = fix(0.58700) * i;
            bY[i] = fix(0.11400) * i + Half;
            rCb[i] = -fix(0.16874) * i;
            gCb[i] = -fix(0.33126) * i;
            bCb[i] = fix(0.50000) * i + ChromaOffset; // also red to Cr
            gCr[i] = -fix(0.41869) * i;
            bCr[i] = -fix(0.08131) * i;
        }
    }
};

const ColourTables& colour()
{
    static const ColourTables tables;
    return tables;
}

int luma(const ColourTables& T, quint32 P)
{
    return (T.rY[(P >> 16) & 0xff] + T.gY[(P >> 8) & 0xff] + T.bY[P & 0xff]) >> Scale;
}
int blueDifference(const ColourTables& T, quint32 P)
{
    return (T.rCb[(P >> 16) & 0xff] + T.gCb[(P >> 8) & 0xff] + T.bCb[P & 0xff]) >> Scale;
}
int redDifference(const ColourTables& T, quint32 P)
{
    return (T.bCb[(P >> 16) & 0xff] + T.gCr[(P >> 8) & 0xff] + T.bCr[P & 0xff]) >> Scale;
}

// the quality scaling of the JPEG library, limited to baseline tables
std::array<int, 64> scaledTable(const int* Base, int Quality)
{
    Quality = std::clamp(Quality, 1, 100);
    const int percent = Quality < 50 ? 5000 / Quality : 200 - Quality * 2;
    std::array<int, 64> t{};
    for (int i = 0; i < 64; ++i)
        t[size_t(i)] = int(std::clamp((long(Base[i]) * percent + 50L) / 100L, 1L, 255L));
    return t;
}

int bitLength(std::uint32_t V)
{
    return V ? 32 - std::countl_zero(V) : 0;
}

void fillHuffman(const std::uint8_t* Bits, const std::uint8_t* Values, std::uint16_t* Code, std::uint8_t* Size)
{
    // the canonical codes: by length, in the order of the values
    std::uint32_t code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < Bits[length - 1]; ++i, ++k) {
            Code[Values[k]] = std::uint16_t(code++);
            Size[Values[k]] = std::uint8_t(length);
        }
        code <<= 1;
    }
}

// the bytes sent to the device at a time, and room above them for a block
// (at most 64 codes of 31 bits, each byte stuffed, and the end of the file)
constexpr size_t OutBuffer = size_t(1) << 16;
constexpr size_t OutSlack = 64 * 31 / 8 * 2 + 64;

void put16(std::vector<char>& Out, int V)
{
    Out.push_back(char((V >> 8) & 0xff));
    Out.push_back(char(V & 0xff));
}

struct Huffman {
    std::array<std::uint16_t, 256> code{};
    std::array<std::uint8_t, 256> size{};
};

struct Quantizer {
    // per coefficient in zigzag order: (|x| + correction) * reciprocal >> shift
    std::array<std::uint32_t, 64> reciprocal{};
    std::array<std::uint32_t, 64> correction{};
    std::array<std::uint8_t, 64> shift{};
    // the same in natural order, for eight at a time: the reciprocal, the
    // correction and 2^(32 - shift)
    alignas(16) std::array<std::uint16_t, 64> reciprocal16{};
    alignas(16) std::array<std::uint16_t, 64> correction16{};
    alignas(16) std::array<std::uint16_t, 64> scale16{};
    // the quantized DC of a block of one sample value
    std::array<std::int16_t, 256> uniformDc{};
};

// The accurate integer DCT of the JPEG library (Loeffler, Ligtenberg and
// Moschytz, 13-bit constants, two extra bits between the passes), then the
// quantization. Out: the coefficients in zigzag order; the result has bit k
// set where the k-th AC coefficient (k >= 1) is not zero.
std::uint64_t transform(const std::uint8_t* Samples, int Stride, const Quantizer& Q, std::int16_t* Out)
{
    constexpr int ConstBits = 13, Pass1Bits = 2;
    constexpr std::int32_t F0298 = 2446, F0390 = 3196, F0541 = 4433, F0765 = 6270, F0899 = 7373, F1175 = 9633,
                           F1501 = 12299, F1847 = 15137, F1961 = 16069, F2053 = 16819, F2562 = 20995,
                           F3072 = 25172;
    std::int32_t d[64];
    // rows
    for (int i = 0; i < 8; ++i) {
        const std::uint8_t* s = Samples + i * Stride;
        std::int32_t* p = d + i * 8;
        std::uint64_t row;
        std::memcpy(&row, s, 8);
        if (row == s[0] * 0x0101010101010101ull) {
            // a row of one value (paper, a rule) has its DC alone
            p[0] = (s[0] - 128) * 8 * (1 << Pass1Bits);
            std::fill(p + 1, p + 8, 0);
            continue;
        }
        const std::int32_t tmp0 = s[0] + s[7] - 256, tmp7 = s[0] - s[7];
        const std::int32_t tmp1 = s[1] + s[6] - 256, tmp6 = s[1] - s[6];
        const std::int32_t tmp2 = s[2] + s[5] - 256, tmp5 = s[2] - s[5];
        const std::int32_t tmp3 = s[3] + s[4] - 256, tmp4 = s[3] - s[4];
        const std::int32_t tmp10 = tmp0 + tmp3, tmp13 = tmp0 - tmp3;
        const std::int32_t tmp11 = tmp1 + tmp2, tmp12 = tmp1 - tmp2;
        constexpr int n = ConstBits - Pass1Bits;
        constexpr std::int32_t r = 1 << (n - 1);
        p[0] = (tmp10 + tmp11) * (1 << Pass1Bits);
        p[4] = (tmp10 - tmp11) * (1 << Pass1Bits);
        const std::int32_t z1e = (tmp12 + tmp13) * F0541;
        p[2] = (z1e + tmp13 * F0765 + r) >> n;
        p[6] = (z1e - tmp12 * F1847 + r) >> n;
        const std::int32_t z3 = tmp4 + tmp6, z4 = tmp5 + tmp7;
        const std::int32_t z5 = (z3 + z4) * F1175;
        const std::int32_t z1 = (tmp4 + tmp7) * -F0899, z2 = (tmp5 + tmp6) * -F2562;
        const std::int32_t z3s = z3 * -F1961 + z5, z4s = z4 * -F0390 + z5;
        p[7] = (tmp4 * F0298 + z1 + z3s + r) >> n;
        p[5] = (tmp5 * F2053 + z2 + z4s + r) >> n;
        p[3] = (tmp6 * F3072 + z2 + z3s + r) >> n;
        p[1] = (tmp7 * F1501 + z1 + z4s + r) >> n;
    }
    // columns, leaving the coefficients scaled up by eight
    for (int c = 0; c < 8; ++c) {
        std::int32_t* p = d + c;
        const std::int32_t tmp0 = p[0] + p[56], tmp7 = p[0] - p[56];
        const std::int32_t tmp1 = p[8] + p[48], tmp6 = p[8] - p[48];
        const std::int32_t tmp2 = p[16] + p[40], tmp5 = p[16] - p[40];
        const std::int32_t tmp3 = p[24] + p[32], tmp4 = p[24] - p[32];
        const std::int32_t tmp10 = tmp0 + tmp3, tmp13 = tmp0 - tmp3;
        const std::int32_t tmp11 = tmp1 + tmp2, tmp12 = tmp1 - tmp2;
        constexpr int n = ConstBits + Pass1Bits;
        constexpr std::int32_t r = 1 << (n - 1);
        constexpr std::int32_t re = 1 << (Pass1Bits - 1);
        p[0] = (tmp10 + tmp11 + re) >> Pass1Bits;
        p[32] = (tmp10 - tmp11 + re) >> Pass1Bits;
        const std::int32_t z1e = (tmp12 + tmp13) * F0541;
        p[16] = (z1e + tmp13 * F0765 + r) >> n;
        p[48] = (z1e - tmp12 * F1847 + r) >> n;
        const std::int32_t z3 = tmp4 + tmp6, z4 = tmp5 + tmp7;
        const std::int32_t z5 = (z3 + z4) * F1175;
        const std::int32_t z1 = (tmp4 + tmp7) * -F0899, z2 = (tmp5 + tmp6) * -F2562;
        const std::int32_t z3s = z3 * -F1961 + z5, z4s = z4 * -F0390 + z5;
        p[56] = (tmp4 * F0298 + z1 + z3s + r) >> n;
        p[40] = (tmp5 * F2053 + z2 + z4s + r) >> n;
        p[24] = (tmp6 * F3072 + z2 + z3s + r) >> n;
        p[8] = (tmp7 * F1501 + z1 + z4s + r) >> n;
    }
    std::uint64_t nonzero = 0;
#if defined(__SSE2__)
    // eight coefficients at a time in 16 bits: (|x| + c) * r >> 16, times
    // 2^(32 - s) >> 16, as the library's own vector quantizer does
    alignas(16) std::int16_t natural[64];
    for (int i = 0; i < 64; i += 8) {
        const __m128i x = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 4)));
        const __m128i sign = _mm_srai_epi16(x, 15);
        __m128i a = _mm_sub_epi16(_mm_xor_si128(x, sign), sign);
        a = _mm_add_epi16(a, _mm_load_si128(reinterpret_cast<const __m128i*>(Q.correction16.data() + i)));
        a = _mm_mulhi_epu16(a, _mm_load_si128(reinterpret_cast<const __m128i*>(Q.reciprocal16.data() + i)));
        a = _mm_mulhi_epu16(a, _mm_load_si128(reinterpret_cast<const __m128i*>(Q.scale16.data() + i)));
        _mm_store_si128(reinterpret_cast<__m128i*>(natural + i), _mm_sub_epi16(_mm_xor_si128(a, sign), sign));
    }
    for (int k = 0; k < 64; ++k)
        Out[k] = natural[Zigzag[k]];
    const __m128i zero = _mm_setzero_si128();
    for (int k = 0; k < 64; k += 16) {
        const __m128i z0 = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Out + k)), zero);
        const __m128i z1 = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Out + k + 8)), zero);
        const auto zeros = unsigned(_mm_movemask_epi8(_mm_packs_epi16(z0, z1)));
        nonzero |= std::uint64_t(~zeros & 0xffffu) << k;
    }
#else
    for (int k = 0; k < 64; ++k) {
        const std::int32_t x = d[Zigzag[k]];
        const std::uint32_t a = std::uint32_t(x < 0 ? -x : x);
        const std::int32_t q =
            std::int32_t(((a + Q.correction[size_t(k)]) * Q.reciprocal[size_t(k)]) >> Q.shift[size_t(k)]);
        Out[k] = std::int16_t(x < 0 ? -q : q);
        nonzero |= std::uint64_t(q != 0) << k;
    }
#endif
    return nonzero & ~std::uint64_t(1);
}


// Appends AC codes to a string of bits: 32 a word, the last word's bits
// right-aligned; Out[Header] gets the count of bits.
class AcBits {
public:
    AcBits(std::vector<std::uint32_t>& Out) : m_out(Out), m_header(Out.size()) { Out.push_back(0); }
    void add(std::uint32_t Bits, int Count)
    {
        m_acc = (m_acc << Count) | Bits;
        m_pending += Count;
        m_total += std::uint32_t(Count);
        if (m_pending >= 32) {
            m_pending -= 32;
            m_out.push_back(std::uint32_t(m_acc >> m_pending));
        }
    }
    void end()
    {
        if (m_pending > 0)
            m_out.push_back(std::uint32_t(m_acc & ((std::uint64_t(1) << m_pending) - 1)));
        m_out[m_header] = m_total;
    }

private:
    std::vector<std::uint32_t>& m_out;
    size_t m_header;
    std::uint64_t m_acc = 0;
    int m_pending = 0;
    std::uint32_t m_total = 0;
};

void codeAc(const std::int16_t* Zz, std::uint64_t Nonzero, const Huffman& Ac, AcBits& Out)
{
    int last = 0; // the last coefficient coded
    while (Nonzero) {
        const int k = std::countr_zero(Nonzero);
        Nonzero &= Nonzero - 1;
        int run = k - last - 1;
        last = k;
        while (run > 15) {
            Out.add(Ac.code[0xf0], Ac.size[0xf0]);
            run -= 16;
        }
        int v = Zz[k];
        int b = v;
        if (v < 0) {
            v = -v;
            --b;
        }
        const int n = bitLength(std::uint32_t(v));
        const size_t symbol = size_t((run << 4) + n);
        Out.add((std::uint32_t(Ac.code[symbol]) << n) | (std::uint32_t(b) & ((1u << n) - 1)), Ac.size[symbol] + n);
    }
    // the end of block is told by the joining where the count is 0
    if (last < 63 && last > 0)
        Out.add(Ac.code[0], Ac.size[0]);
    Out.end();
}

} // namespace

struct ScheduleJpegEncoder::Tables {
    int width = 0;
    int height = 0;
    Quantizer luma, chroma;
    Huffman dcLuma, acLuma, dcChroma, acChroma;
};

// the blocks a coder keeps: 2^LumaBlockBits
constexpr int LumaBlockBits = 14;

struct ScheduleJpegEncoder::RowCoder::CodedBlock {
    std::uint64_t key[8] = {};
    bool used = false;
    std::int16_t dc = 0;
    std::vector<std::uint32_t> ac; // as in CodedRows: the count of bits, then the bits
};

ScheduleJpegEncoder::ScheduleJpegEncoder(QIODevice& Device) : m_device(Device) {}

ScheduleJpegEncoder::~ScheduleJpegEncoder() = default;

bool ScheduleJpegEncoder::start(int Width, int Height, int DotsPerMeterX, int DotsPerMeterY, int Quality)
{
    if (Width <= 0 || Height <= 0 || Width > 65535 || Height > 65535)
        return false;
    m_width = Width;
    m_height = Height;
    m_tables = std::make_unique<Tables>();
    Tables& t = *m_tables;
    t.width = Width;
    t.height = Height;
    m_blocks = size_t((Width + 15) / 16) * size_t((Height + 15) / 16) * 6;
    const std::array<int, 64> lumaTable = scaledTable(LumaBase, Quality);
    const std::array<int, 64> chromaTable = scaledTable(ChromaBase, Quality);
    // The DCT leaves its coefficients eight times too large; they are divided
    // by eight times the table's entry through a reciprocal, as the library's
    // quantizer does (floor((|x| + c) * r / 2^s) with c half the divisor and
    // one more where the reciprocal is rounded down).
    for (Quantizer* q : {&t.luma, &t.chroma}) {
        const std::array<int, 64>& table = q == &t.luma ? lumaTable : chromaTable;
        for (size_t i = 0; i < 64; ++i) {
            // kept in the order the coefficients are written
            const std::uint32_t divisor = std::uint32_t(table[size_t(Zigzag[i])]) << 3;
            int shift = 16 + bitLength(divisor) - 1;
            std::uint64_t reciprocal = (std::uint64_t(1) << shift) / divisor;
            const std::uint64_t rest = (std::uint64_t(1) << shift) % divisor;
            std::uint32_t correction = divisor / 2;
            if (rest == 0) {
                reciprocal >>= 1;
                --shift;
            } else if (rest <= divisor / 2) {
                ++correction;
            } else {
                ++reciprocal;
            }
            q->reciprocal[i] = std::uint32_t(reciprocal);
            q->correction[i] = correction;
            q->shift[i] = std::uint8_t(shift);
            const size_t natural = size_t(Zigzag[i]);
            q->reciprocal16[natural] = std::uint16_t(reciprocal);
            q->correction16[natural] = std::uint16_t(correction);
            q->scale16[natural] = std::uint16_t(1u << (32 - shift));
        }
        std::uint8_t flat[64];
        std::int16_t coef[64];
        for (int v = 0; v < 256; ++v) {
            std::memset(flat, v, sizeof(flat));
            transform(flat, 8, *q, coef);
            q->uniformDc[size_t(v)] = coef[0];
        }
    }
    fillHuffman(DcLumaBits, DcValues, t.dcLuma.code.data(), t.dcLuma.size.data());
    fillHuffman(AcLumaBits, AcLumaValues, t.acLuma.code.data(), t.acLuma.size.data());
    fillHuffman(DcChromaBits, DcValues, t.dcChroma.code.data(), t.dcChroma.size.data());
    fillHuffman(AcChromaBits, AcChromaValues, t.acChroma.code.data(), t.acChroma.size.data());
    m_out.assign(OutBuffer + OutSlack, 0);
    m_outLength = 0;
    header(DotsPerMeterX, DotsPerMeterY, lumaTable, chromaTable);
    return sendOut();
}

void ScheduleJpegEncoder::header(int DotsPerMeterX, int DotsPerMeterY, const std::array<int, 64>& LumaTable,
                                 const std::array<int, 64>& ChromaTable)
{
    std::vector<char> o;
    o.push_back(char(0xff));
    o.push_back(char(0xd8));
    // JFIF 1.01 with the resolution in the unit that states it exactly,
    // dots per inch for a whole number of them (as Qt's writer chooses)
    const double inchX = DotsPerMeterX * 2.54 / 100.0, inchY = DotsPerMeterY * 2.54 / 100.0;
    const double offInch = std::abs(inchX - qRound(inchX)) + std::abs(inchY - qRound(inchY));
    const double offCm = (std::abs(DotsPerMeterX / 100.0 - qRound(DotsPerMeterX / 100.0)) +
                          std::abs(DotsPerMeterY / 100.0 - qRound(DotsPerMeterY / 100.0))) *
                         2.54;
    int unit = 1, densityX = 0, densityY = 0;
    if (offInch < offCm) {
        densityX = qRound(inchX);
        densityY = qRound(inchY);
    } else {
        unit = 2;
        densityX = (DotsPerMeterX + 50) / 100;
        densityY = (DotsPerMeterY + 50) / 100;
    }
    const char app0[] = {char(0xff), char(0xe0), 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, char(unit)};
    o.insert(o.end(), std::begin(app0), std::end(app0));
    put16(o, densityX & 0xffff);
    put16(o, densityY & 0xffff);
    o.push_back(0);
    o.push_back(0);
    const std::array<int, 64>* tables[2] = {&LumaTable, &ChromaTable};
    for (int t = 0; t < 2; ++t) {
        o.push_back(char(0xff));
        o.push_back(char(0xdb));
        put16(o, 67);
        o.push_back(char(t));
        for (int k = 0; k < 64; ++k)
            o.push_back(char((*tables[t])[size_t(Zigzag[k])]));
    }
    // baseline frame: Y sampled 2x2, Cb and Cr 1x1
    const char sof[] = {char(0xff), char(0xc0), 0, 17, 8};
    o.insert(o.end(), std::begin(sof), std::end(sof));
    put16(o, m_height);
    put16(o, m_width);
    const char components[] = {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
    o.insert(o.end(), std::begin(components), std::end(components));
    struct Table {
        int id;
        const std::uint8_t* bits;
        const std::uint8_t* values;
    };
    const Table huffman[4] = {{0x00, DcLumaBits, DcValues},
                              {0x10, AcLumaBits, AcLumaValues},
                              {0x01, DcChromaBits, DcValues},
                              {0x11, AcChromaBits, AcChromaValues}};
    for (const Table& h : huffman) {
        int count = 0;
        for (int i = 0; i < 16; ++i)
            count += h.bits[i];
        o.push_back(char(0xff));
        o.push_back(char(0xc4));
        put16(o, 2 + 1 + 16 + count);
        o.push_back(char(h.id));
        o.insert(o.end(), h.bits, h.bits + 16);
        o.insert(o.end(), h.values, h.values + count);
    }
    const char sos[] = {char(0xff), char(0xda), 0, 12, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 63, 0};
    o.insert(o.end(), std::begin(sos), std::end(sos));
    std::memcpy(m_out.data(), o.data(), o.size());
    m_outLength = o.size();
}

bool ScheduleJpegEncoder::write(const quint32* const* Rows, int Count)
{
    if (!m_tables || m_failed)
        return false;
    if (!m_coder)
        m_coder = std::make_unique<RowCoder>(*this, 0);
    m_coded.clear();
    return m_coder->write(Rows, Count, m_coded) && put(m_coded);
}

bool ScheduleJpegEncoder::put(const CodedRows& Coded)
{
    if (!m_tables || m_failed || m_blocksPut + Coded.dc.size() > m_blocks)
        return false;
    const Tables& t = *m_tables;
    size_t a = 0;
    for (size_t b = 0; b < Coded.dc.size(); ++b) {
        // the buffer keeps room for the largest block: every block, the
        // ones of a DC alone too, is let in only below the mark
        if (m_outLength >= OutBuffer && !sendOut())
            return false;
        // Y, Y, Y, Y, Cb, Cr
        const int inMcu = int((m_blocksPut + b) % 6);
        const int component = inMcu < 4 ? 0 : inMcu - 3;
        const Huffman& dcCodes = component == 0 ? t.dcLuma : t.dcChroma;
        const Huffman& acCodes = component == 0 ? t.acLuma : t.acChroma;
        const int value = Coded.dc[b];
        int diff = value - m_lastDc[component];
        m_lastDc[component] = value;
        int bits = diff;
        if (diff < 0) {
            diff = -diff;
            --bits;
        }
        const int n = bitLength(std::uint32_t(diff));
        const std::uint32_t code = (std::uint32_t(dcCodes.code[size_t(n)]) << n) | (std::uint32_t(bits) & ((1u << n) - 1));
        const int count = dcCodes.size[size_t(n)] + n;
        const std::uint32_t acCount = Coded.ac[a++];
        if (acCount == 0) {
            // the end of block with the DC
            putBits((code << acCodes.size[0]) | acCodes.code[0], count + acCodes.size[0]);
            continue;
        }
        putBits(code, count);
        for (std::uint32_t w = 0; w < acCount / 32; ++w)
            putBits(Coded.ac[a++], 32);
        if (acCount % 32)
            putBits(Coded.ac[a++], int(acCount % 32));
    }
    m_blocksPut += Coded.dc.size();
    return sendOut();
}

bool ScheduleJpegEncoder::finish()
{
    if (!m_tables || m_failed || m_blocksPut < m_blocks)
        return false;
    flushBits();
    m_out[m_outLength++] = char(0xff);
    m_out[m_outLength++] = char(0xd9);
    return sendOut();
}

bool ScheduleJpegEncoder::sendOut()
{
    if (m_failed)
        return false;
    if (m_outLength > 0 && m_device.write(m_out.data(), qint64(m_outLength)) != qint64(m_outLength))
        m_failed = true;
    m_outLength = 0;
    return !m_failed;
}

ScheduleJpegEncoder::RowCoder::RowCoder(const ScheduleJpegEncoder& Encoder, int FirstRow)
    : m_tables(*Encoder.m_tables), m_width(m_tables.width), m_height(m_tables.height), m_rowsIn(FirstRow),
      m_rowsDone(FirstRow)
{
    m_carry.assign(size_t(m_width) * 16, 0);
    m_edge.assign(16 * 16, 0);
    m_lumaBlocks.resize(size_t(1) << LumaBlockBits);
}

ScheduleJpegEncoder::RowCoder::~RowCoder() = default;

bool ScheduleJpegEncoder::RowCoder::startAt(int FirstRow)
{
    if (m_carryRows > 0 || FirstRow < 0 || FirstRow % 16 != 0 || FirstRow >= m_height)
        return false;
    m_rowsIn = m_rowsDone = FirstRow;
    return true;
}

bool ScheduleJpegEncoder::RowCoder::write(const quint32* const* Rows, int Count, CodedRows& Out)
{
    if (Count < 0 || m_rowsIn + Count > m_height)
        return false;
    const size_t w = size_t(m_width);
    int taken = 0;
    while (taken < Count) {
        if (m_carryRows > 0 || Count - taken < 16) {
            // rows of a macroblock row split between calls wait in a copy
            const int n = std::min(16 - m_carryRows, Count - taken);
            for (int r = 0; r < n; ++r)
                std::memcpy(m_carry.data() + size_t(m_carryRows + r) * w, Rows[taken + r], w * sizeof(quint32));
            m_carryRows += n;
            taken += n;
            m_rowsIn += n;
            if (m_carryRows == 16 || m_rowsIn == m_height) {
                const quint32* rows[16];
                for (int r = 0; r < 16; ++r)
                    rows[r] = m_carry.data() + size_t(std::min(r, m_carryRows - 1)) * w;
                codeMcuRow(rows, Out);
                m_carryRows = 0;
            }
        } else {
            codeMcuRow(Rows + taken, Out);
            taken += 16;
            m_rowsIn += 16;
        }
    }
    return true;
}

void ScheduleJpegEncoder::RowCoder::codeMcuRow(const quint32* const* Rows, CodedRows& Out)
{
    // Rows: the 16 rows of the macroblock row, the last real row repeated
    // below the picture. Chroma row j is the mean of rows ChromaA[j] and
    // ChromaB[j]; below the picture the library repeats its last chroma row
    // (not the mean of the last picture row with itself).
    const int y0 = m_rowsDone;
    const bool lastRow = y0 + 16 >= m_height;
    int chromaA[8], chromaB[8];
    const int lastChroma = (m_height + 1) / 2 - 1 - y0 / 2;
    for (int j = 0; j < 8; ++j) {
        const int jj = std::min(j, lastChroma);
        chromaA[j] = 2 * jj;
        chromaB[j] = std::min(2 * jj + 1, m_height - 1 - y0);
    }
    const int columns = (m_width + 15) / 16;
    for (int mx = 0; mx < columns; ++mx) {
        const int x0 = mx * 16;
        const quint32* r[16];
        if (x0 + 16 <= m_width) {
            for (int i = 0; i < 16; ++i)
                r[i] = Rows[i] + x0;
        } else {
            // the right edge: the last column repeated
            for (int i = 0; i < 16; ++i) {
                quint32* e = m_edge.data() + i * 16;
                for (int c = 0; c < 16; ++c)
                    e[c] = Rows[i][std::min(x0 + c, m_width - 1)];
                r[i] = e;
            }
        }
        codeMcu(r, chromaA, chromaB, mx == columns - 1, lastRow, Out);
    }
    m_rowsDone = std::min(m_height, y0 + 16);
}

void ScheduleJpegEncoder::RowCoder::codeMcu(const quint32* const* R, const int* ChromaA, const int* ChromaB,
                                             bool LastCol, bool LastRow, CodedRows& Out)
{
    const Tables& t = m_tables;
    // a block of its DC alone
    const auto dcOnly = [&Out](int Dc) {
        Out.dc.push_back(std::int16_t(Dc));
        Out.ac.push_back(0);
    };
    const ColourTables& T = colour();
    const quint32 first = R[0][0];
    // differ: a pixel is not the first one; colour: red, green and blue
    // of a pixel are not the same
    quint32 differ = 0, colour = 0;
#if defined(__SSE2__)
    {
        const __m128i f = _mm_set1_epi32(int(first));
        __m128i d = _mm_setzero_si128();
        for (int i = 0; i < 16; ++i) {
            const __m128i* row = reinterpret_cast<const __m128i*>(R[i]);
            d = _mm_or_si128(d, _mm_xor_si128(_mm_loadu_si128(row), f));
            d = _mm_or_si128(d, _mm_xor_si128(_mm_loadu_si128(row + 1), f));
            d = _mm_or_si128(d, _mm_xor_si128(_mm_loadu_si128(row + 2), f));
            d = _mm_or_si128(d, _mm_xor_si128(_mm_loadu_si128(row + 3), f));
        }
        d = _mm_and_si128(d, _mm_set1_epi32(0xffffff));
        differ = quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(d, _mm_setzero_si128())) ^ 0xffff);
        if (differ) {
            __m128i g = _mm_setzero_si128();
            for (int i = 0; i < 16; ++i) {
                const __m128i* row = reinterpret_cast<const __m128i*>(R[i]);
                for (int k = 0; k < 4; ++k) {
                    const __m128i v = _mm_loadu_si128(row + k);
                    g = _mm_or_si128(g, _mm_xor_si128(v, _mm_srli_epi32(v, 8)));
                }
            }
            g = _mm_and_si128(g, _mm_set1_epi32(0xffff));
            colour = quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(g, _mm_setzero_si128())) ^ 0xffff);
        }
    }
#else
    for (int i = 0; i < 16; ++i) {
        const quint32* row = R[i];
        for (int c = 0; c < 16; ++c) {
            differ |= (row[c] ^ first) & 0xffffffu;
            colour |= (row[c] ^ (row[c] >> 8)) & 0xffffu;
        }
    }
#endif
    // the blocks of Y an edge adds to fill the macroblock: no AC, the DC of
    // the block before (the library's dummy blocks)
    const bool rightDummy = LastCol && ((m_width + 7) / 8) % 2 == 1;
    const bool bottomDummy = LastRow && ((m_height + 7) / 8) % 2 == 1;
    if (differ == 0) {
        // one colour: every block is its DC (so are the dummy blocks)
        const int dc = t.luma.uniformDc[size_t(luma(T, first))];
        for (int b = 0; b < 4; ++b)
            dcOnly(dc);
        dcOnly(t.chroma.uniformDc[size_t(blueDifference(T, first))]);
        dcOnly(t.chroma.uniformDc[size_t(redDifference(T, first))]);
        return;
    }
    alignas(16) std::uint8_t y[256];
    if (colour == 0) {
        // grey: Y is the grey value itself, Cb and Cr are 128
#if defined(__SSE2__)
        const __m128i low = _mm_set1_epi32(0xff);
        for (int i = 0; i < 16; ++i) {
            const __m128i* row = reinterpret_cast<const __m128i*>(R[i]);
            const __m128i a = _mm_packs_epi32(_mm_and_si128(_mm_loadu_si128(row), low),
                                              _mm_and_si128(_mm_loadu_si128(row + 1), low));
            const __m128i b = _mm_packs_epi32(_mm_and_si128(_mm_loadu_si128(row + 2), low),
                                              _mm_and_si128(_mm_loadu_si128(row + 3), low));
            _mm_store_si128(reinterpret_cast<__m128i*>(y + i * 16), _mm_packus_epi16(a, b));
        }
#else
        for (int i = 0; i < 16; ++i)
            for (int c = 0; c < 16; ++c)
                y[i * 16 + c] = std::uint8_t(R[i][c] & 0xff);
#endif
    } else {
        for (int i = 0; i < 16; ++i)
            for (int c = 0; c < 16; ++c)
                y[i * 16 + c] = std::uint8_t(luma(T, R[i][c]));
    }
    int dc[4] = {0, 0, 0, 0};
    for (int b = 0; b < 4; ++b) {
        const int by = b / 2, bx = b % 2;
        if (by == 1 && bottomDummy) {
            dc[b] = dc[1];
            dcOnly(dc[b]);
            continue;
        }
        if (bx == 1 && rightDummy) {
            dc[b] = dc[b - 1];
            dcOnly(dc[b]);
            continue;
        }
        const std::uint8_t* s = y + by * 8 * 16 + bx * 8;
        const std::uint8_t v = s[0];
        const std::uint64_t all = v * 0x0101010101010101ull;
        std::uint64_t other = 0;
        for (int i = 0; i < 8; ++i) {
            std::uint64_t row;
            std::memcpy(&row, s + i * 16, 8);
            other |= row ^ all;
        }
        const bool flat = other == 0;
        if (flat) {
            dc[b] = t.luma.uniformDc[v];
            dcOnly(dc[b]);
        } else {
            dc[b] = codeLumaBlock(s, Out);
        }
    }
    if (colour == 0) {
        const int grey = t.chroma.uniformDc[128];
        dcOnly(grey);
        dcOnly(grey);
        return;
    }
    // Cb and Cr of the rows the chroma rows are made of, then the 2x2 means
    // with the library's bias of 1 and 2 by turns along a row
    for (int k = 0; k < 2; ++k) {
        alignas(16) std::uint8_t full[256];
        for (int i = 0; i < 16; ++i)
            for (int c = 0; c < 16; ++c)
                full[i * 16 + c] =
                    std::uint8_t(k == 0 ? blueDifference(T, R[i][c]) : redDifference(T, R[i][c]));
        std::uint8_t sub[64];
        for (int j = 0; j < 8; ++j) {
            const std::uint8_t* a = full + ChromaA[j] * 16;
            const std::uint8_t* b = full + ChromaB[j] * 16;
            for (int c = 0; c < 8; ++c)
                sub[j * 8 + c] = std::uint8_t((a[2 * c] + a[2 * c + 1] + b[2 * c] + b[2 * c + 1] + 1 + (c & 1)) >> 2);
        }
        bool flat = true;
        for (int i = 1; i < 64 && flat; ++i)
            flat = sub[i] == sub[0];
        if (flat)
            dcOnly(t.chroma.uniformDc[sub[0]]);
        else
            codeChromaBlock(sub, 8, Out);
    }
}

int ScheduleJpegEncoder::RowCoder::codeLumaBlock(const std::uint8_t* Samples, CodedRows& Out)
{
    // The lines and letters of a schedule give the same blocks again and
    // again (a rule along a whole row, a letter at the same offset), so the
    // coded AC bits of a block are kept by its 64 samples, for this coder's
    // picture and quantization; a block of other samples at the same place
    // of the table replaces it.
    std::uint64_t key[8];
    std::uint64_t hash = 0;
    for (int i = 0; i < 8; ++i) {
        std::memcpy(&key[i], Samples + i * 16, 8);
        hash = (hash ^ key[i]) * 0x9e3779b97f4a7c15ull;
    }
    CodedBlock& entry = m_lumaBlocks[size_t(hash >> (64 - LumaBlockBits))];
    if (!entry.used || std::memcmp(entry.key, key, sizeof(key)) != 0) {
        std::int16_t zz[64];
        const std::uint64_t nonzero = transform(Samples, 16, m_tables.luma, zz);
        std::memcpy(entry.key, key, sizeof(key));
        entry.used = true;
        entry.dc = zz[0];
        entry.ac.clear();
        AcBits bits(entry.ac);
        codeAc(zz, nonzero, m_tables.acLuma, bits);
    }
    Out.dc.push_back(entry.dc);
    Out.ac.insert(Out.ac.end(), entry.ac.begin(), entry.ac.end());
    return entry.dc;
}

void ScheduleJpegEncoder::RowCoder::codeChromaBlock(const std::uint8_t* Samples, int Stride, CodedRows& Out)
{
    std::int16_t zz[64];
    const std::uint64_t nonzero = transform(Samples, Stride, m_tables.chroma, zz);
    Out.dc.push_back(zz[0]);
    AcBits bits(Out.ac);
    codeAc(zz, nonzero, m_tables.acChroma, bits);
}

void ScheduleJpegEncoder::putBits(std::uint32_t Bits, int Count)
{
    // at most 31 bits wait in the buffer, Count is at most 16 + 11 + 4
    m_bitBuffer = (m_bitBuffer << Count) | Bits;
    m_bitCount += Count;
    if (m_bitCount < 32)
        return;
    m_bitCount -= 32;
    const std::uint32_t w = std::uint32_t(m_bitBuffer >> m_bitCount);
    char* o = m_out.data() + m_outLength;
    if ((((w & 0x7f7f7f7fu) + 0x01010101u) & w & 0x80808080u) == 0) {
        o[0] = char(w >> 24);
        o[1] = char(w >> 16);
        o[2] = char(w >> 8);
        o[3] = char(w);
        m_outLength += 4;
        return;
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char byte = char(w >> shift);
        m_out[m_outLength++] = byte;
        if (byte == char(0xff))
            m_out[m_outLength++] = 0; // a data byte 0xff is followed by a zero
    }
}

void ScheduleJpegEncoder::flushBits()
{
    // the bits left, the last byte filled up with ones
    while (m_bitCount > 0) {
        const int n = std::min(8, m_bitCount);
        m_bitCount -= n;
        const char byte = char((((m_bitBuffer >> m_bitCount) & ((1u << n) - 1)) << (8 - n)) | ((1u << (8 - n)) - 1));
        m_out[m_outLength++] = byte;
        if (byte == char(0xff))
            m_out[m_outLength++] = 0;
    }
    m_bitBuffer = 0;
}

} // namespace DesignSchedulePicture
