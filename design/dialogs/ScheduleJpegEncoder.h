#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

class QIODevice;

namespace DesignSchedulePicture {

// A baseline JPEG encoder of RGB32 rows that writes, byte for byte, the file
// Qt's image writer writes of the same picture through the JPEG library it
// is built on (libjpeg-turbo with its defaults: YCbCr with 2x2 subsampled
// chroma, the accurate integer DCT, the standard quantization tables scaled
// to the quality, the standard Huffman tables, a JFIF header with the
// resolution). A schedule is mostly white paper with thin black lines and
// text: a 16 x 16 macroblock of one colour costs a compare of its pixels and
// a few bits, a grey one needs no colour conversion, and only blocks with
// detail go through the DCT. The pixels are taken in rows, in any number at
// a time, so that a picture painted band by band is never held whole.
class ScheduleJpegEncoder {
public:
    explicit ScheduleJpegEncoder(QIODevice& Device);
    ScheduleJpegEncoder(const ScheduleJpegEncoder&) = delete;
    ScheduleJpegEncoder& operator=(const ScheduleJpegEncoder&) = delete;

    // The header of a picture Width x Height with its resolution in dots
    // per metre, at Quality (0..100, as Qt's writer clamps it). False when
    // the size cannot be a JPEG or the device does not take the header.
    bool start(int Width, int Height, int DotsPerMeterX, int DotsPerMeterY, int Quality);
    // The next Count rows of Width pixels each (0xffRRGGBB, the layout of
    // QImage::Format_RGB32); the rows need not outlive the call. False once
    // the device refused a write, or past the picture's last row.
    bool write(const quint32* const* Rows, int Count);
    // The end of the picture, once every row is written.
    bool finish();

private:
    struct Huffman {
        std::array<std::uint16_t, 256> code{};
        std::array<std::uint8_t, 256> size{};
    };
    struct Quantizer {
        // per coefficient in zigzag order: (|x| + correction) * reciprocal >> shift
        std::array<std::uint32_t, 64> reciprocal{};
        std::array<std::uint32_t, 64> correction{};
        std::array<std::uint8_t, 64> shift{};
        // the quantized DC of a block of one sample value
        std::array<std::int16_t, 256> uniformDc{};
    };

    void encodeMcuRow(const quint32* const* Rows);
    void encodeMcu(const quint32* const* R, const int* ChromaA, const int* ChromaB, bool LastCol, bool LastRow);
    static std::uint64_t transform(const std::uint8_t* Samples, int Stride, const Quantizer& Q, std::int16_t* Out);
    void encodeBlock(const std::int16_t* Zz, std::uint64_t Nonzero, int& LastDc, const Huffman& Dc, const Huffman& Ac);
    void encodeDcOnly(int DcValue, int& LastDc, const Huffman& Dc, const Huffman& Ac);
    void putBits(std::uint32_t Bits, int Count);
    void flushBits();
    bool sendOut();
    void header(int DotsPerMeterX, int DotsPerMeterY, const std::array<int, 64>& LumaTable,
                const std::array<int, 64>& ChromaTable);

    QIODevice& m_device;
    int m_width = 0;
    int m_height = 0;
    int m_rowsIn = 0;   // rows taken so far
    int m_rowsDone = 0; // rows encoded (whole macroblock rows)
    bool m_failed = false;
    bool m_started = false;
    std::vector<quint32> m_carry; // rows of a macroblock row not complete yet
    int m_carryRows = 0;
    std::vector<quint32> m_edge; // a macroblock at the right edge, columns repeated
    Quantizer m_luma, m_chroma;
    Huffman m_dcLuma, m_acLuma, m_dcChroma, m_acChroma;
    int m_lastDc[3] = {0, 0, 0};
    std::uint64_t m_bitBuffer = 0;
    int m_bitCount = 0;
    std::vector<char> m_out; // the bytes not sent yet: m_outLength of them
    size_t m_outLength = 0;
};

} // namespace DesignSchedulePicture
