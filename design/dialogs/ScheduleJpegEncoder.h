#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

namespace DesignSchedulePicture {

// The blocks of some whole macroblock rows, coded but not joined yet: each
// block's quantized DC and its AC codes (ScheduleJpegEncoder::put joins
// them, in the picture's order, with the DC of each told against the one
// before it).
struct CodedRows {
    std::vector<std::int16_t> dc;
    // per block: its count of AC bits (0: the end of block alone), then the
    // bits 32 a word, the last word's right-aligned
    std::vector<std::uint32_t> ac;
    void clear()
    {
        dc.clear();
        ac.clear();
    }
};

// A baseline JPEG encoder of RGB32 rows that writes, byte for byte, the file
// Qt's image writer writes of the same picture through the JPEG library it
// is built on (libjpeg-turbo with its defaults: YCbCr with 2x2 subsampled
// chroma, the accurate integer DCT, the standard quantization tables scaled
// to the quality, the standard Huffman tables, a JFIF header with the
// resolution). A schedule is mostly white paper with thin black lines and
// text: a 16 x 16 macroblock of one colour costs a compare of its pixels and
// a few bits, a grey one needs no colour conversion, and only blocks with
// detail go through the DCT. The pixels are taken in rows, in any number at
// a time, so that a picture painted band by band is never held whole; the
// rows of a picture may be coded on several threads at once (RowCoder) and
// joined in their order (put).
class ScheduleJpegEncoder {
public:
    explicit ScheduleJpegEncoder(QIODevice& Device);
    ~ScheduleJpegEncoder();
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

    struct Tables;

    // Codes the rows from FirstRow (a multiple of 16) on, given in their
    // order, into whole macroblock rows; the picture's last row ends the last
    // one. Its own state only: one coder a thread, the encoder started.
    class RowCoder {
    public:
        RowCoder(const ScheduleJpegEncoder& Encoder, int FirstRow);
        ~RowCoder();
        RowCoder(const RowCoder&) = delete;
        RowCoder& operator=(const RowCoder&) = delete;
        // Goes on at FirstRow (a multiple of 16), the blocks it keeps kept;
        // false where the rows before are not whole macroblock rows.
        bool startAt(int FirstRow);
        // false past the picture's last row
        bool write(const quint32* const* Rows, int Count, CodedRows& Out);

    private:
        struct CodedBlock;
        void codeMcuRow(const quint32* const* Rows, CodedRows& Out);
        void codeMcu(const quint32* const* R, const int* ChromaA, const int* ChromaB, bool LastCol, bool LastRow,
                     CodedRows& Out);
        int codeLumaBlock(const std::uint8_t* Samples, CodedRows& Out);
        void codeChromaBlock(const std::uint8_t* Samples, int Stride, CodedRows& Out);

        const Tables& m_tables;
        int m_width = 0;
        int m_height = 0;
        int m_rowsIn = 0;   // the next row to be given
        int m_rowsDone = 0; // the first row not coded yet
        std::vector<quint32> m_carry; // rows of a macroblock row not complete yet
        int m_carryRows = 0;
        std::vector<quint32> m_edge;  // a macroblock at the right edge, columns repeated
        std::vector<CodedBlock> m_lumaBlocks; // by a hash of their samples
    };

    // Joins rows coded by a RowCoder after the rows joined before them.
    // False once the device refused a write.
    bool put(const CodedRows& Coded);

private:
    void putBits(std::uint32_t Bits, int Count);
    void flushBits();
    bool sendOut();
    void header(int DotsPerMeterX, int DotsPerMeterY, const std::array<int, 64>& LumaTable,
                const std::array<int, 64>& ChromaTable);

    QIODevice& m_device;
    std::unique_ptr<Tables> m_tables;
    std::unique_ptr<RowCoder> m_coder; // for write
    CodedRows m_coded;
    int m_width = 0;
    int m_height = 0;
    size_t m_blocks = 0;    // blocks of the picture
    size_t m_blocksPut = 0; // blocks joined so far
    bool m_failed = false;
    int m_lastDc[3] = {0, 0, 0};
    std::uint64_t m_bitBuffer = 0;
    int m_bitCount = 0;
    std::vector<char> m_out; // the bytes not sent yet: m_outLength of them
    size_t m_outLength = 0;
};

} // namespace DesignSchedulePicture
