/*
 * Checks TKXReader from two sides: hex bytes written by hand pin down the stored form of a value,
 * and streams made by TKXWriter must read back equal. In a stream each value follows the last with
 * no index, so reads have to come in the order of the writes, and many tests end by checking
 * position() or atEnd(). Failed reads must throw TKXReadError and leave the position at the start
 * of the value, which lets a caller try another read there. Several tests repeat their reads over
 * sources(), which feeds the same bytes from memory, from seekable buffers and from a pipe.
 */
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/load/LoadVariables.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Turns spaced hex digits into bytes; fromHex skips characters that are not hex digits, so "02 ff"
// gives the two bytes 0x02 0xff.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A device that cannot tell its length or seek, like a pipe.
class Pipe : public QIODevice
{
public:
    // Opens itself, so a new Pipe can be read at once. It holds its own QByteArray and does not
    // rely on the caller's.
    explicit Pipe(const QByteArray& data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Adds the base class count because QIODevice may have moved bytes into its own buffer; m_next
    // is already past those, and they would otherwise be missing from the sum.
    qint64 bytesAvailable() const override { return m_data.size() - m_next + QIODevice::bytesAvailable(); }

protected:
    // Serves short reads on purpose: a request for 16 bytes gets 7, then 7, then 2, so a reader
    // that takes one short read for the end of the data fails here. Once the data is used up, n is
    // 0.
    qint64 readData(char* data, qint64 size) override
    {
        // hands out at most 7 bytes at a time, as a pipe may
        const qint64 n = std::min<qint64>({size, m_data.size() - m_next, 7});
        std::memcpy(data, m_data.constData() + m_next, static_cast<size_t>(n));
        m_next += n;
        return n;
    }
    // QIODevice declares writeData pure virtual, so it has to exist; -1 reports an error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    // Index of the next byte to hand out. It stays between 0 and m_data.size(), since readData
    // caps n at what is left.
    qint64 m_next = 0;
};

// The same bytes through each way a reader can be made.
struct Source {
    const char* name;
    // Makes a reader over the given bytes. The second argument receives the device, if one is
    // needed, because the reader is given only a raw pointer to it; the caller must keep that
    // device alive longer than the reader. The memory source leaves it null.
    std::function<std::unique_ptr<TKXReader>(const QByteArray&, std::unique_ptr<QIODevice>&)> open;
};

// The small buffer of 16 bytes makes even short texts and fonts straddle a refill, which the
// larger one would hide. The pipe combines that with short reads and no seeking.
std::vector<Source> sources()
{
    return {
        {"memory", [](const QByteArray& data, std::unique_ptr<QIODevice>&) { return std::make_unique<TKXReader>(data); }},
        {"file buffer of 1024",
         [](const QByteArray& data, std::unique_ptr<QIODevice>& device) {
             auto buffer = std::make_unique<QBuffer>();
             // The data goes in before open(), as QBuffer refuses setData() while it is open.
             buffer->setData(data);
             buffer->open(QIODevice::ReadOnly);
             device = std::move(buffer);
             return std::make_unique<TKXReader>(device.get());
         }},
        {"file buffer of 16",
         [](const QByteArray& data, std::unique_ptr<QIODevice>& device) {
             auto buffer = std::make_unique<QBuffer>();
             buffer->setData(data);
             buffer->open(QIODevice::ReadOnly);
             device = std::move(buffer);
             return std::make_unique<TKXReader>(device.get(), 16);
         }},
        {"pipe",
         [](const QByteArray& data, std::unique_ptr<QIODevice>& device) {
             device = std::make_unique<Pipe>(data);
             return std::make_unique<TKXReader>(device.get(), 16);
         }},
    };
}

// Compares reals by bit pattern: 0.0 == -0.0 would hide a lost sign, and NaN == NaN is false even
// when every bit was kept.
std::uint64_t bitsOf(double d) { return std::bit_cast<std::uint64_t>(d); }

} // namespace

// Each case starts with a tag byte that selects the stored form, followed by its payload in
// little-endian order. One read method has to take several forms: ReadFloat accepts tags 05, 15
// and 0f and also an integer such as 03 10 27, which is 0x2710 = 10000.
TEST(TKXReader, AcceptsEveryStoredFormOfAKind)
{
    struct Case { const char* name; const char* bytes; std::function<void(TKXReader&)> check; };
    const Case cases[] = {
        {"8-bit integer", "02 ff", [](TKXReader& r) { EXPECT_EQ(r.ReadInteger(), -1); }},
        {"16-bit integer", "03 00 80", [](TKXReader& r) { EXPECT_EQ(r.ReadInteger(), -32768); }},
        {"32-bit integer", "04 ff ff ff 7f", [](TKXReader& r) { EXPECT_EQ(r.ReadInteger(), 2147483647); }},
        {"64-bit read of a small integer", "03 34 12", [](TKXReader& r) { EXPECT_EQ(r.ReadInt64(), 0x1234); }},
        {"64-bit integer", "13 00 00 00 00 01 00 00 00", [](TKXReader& r) { EXPECT_EQ(r.ReadInt64(), qint64(1) << 32); }},
        {"short string", "06 03 61 62 63", [](TKXReader& r) { EXPECT_EQ(r.ReadString(), "abc"); }},
        {"long string", "0c 03 00 00 00 61 62 63", [](TKXReader& r) { EXPECT_EQ(r.ReadString(), "abc"); }},
        {"8-bit text is Windows-1252", "06 02 80 e9", [](TKXReader& r) { EXPECT_EQ(r.ReadString(), QString::fromUtf8("\u20ac\u00e9")); }},
        {"UTF-8 string", "14 02 00 00 00 c2 b0", [](TKXReader& r) { EXPECT_EQ(r.ReadString(), QString::fromUtf8("\u00b0")); }},
        {"wide string", "12 02 00 00 00 31 00 b0 00", [](TKXReader& r) { EXPECT_EQ(r.ReadString(), QString::fromUtf8("1\u00b0")); }},
        {"empty wide string", "12 00 00 00 00", [](TKXReader& r) { EXPECT_EQ(r.ReadString(), QString()); }},
        {"character", "06 02 78 79", [](TKXReader& r) { EXPECT_EQ(r.ReadChar(), QChar(u'x')); }},
        {"character of the empty text", "12 00 00 00 00", [](TKXReader& r) { EXPECT_EQ(r.ReadChar(), QChar(u' ')); }},
        {"false", "08", [](TKXReader& r) { EXPECT_FALSE(r.ReadBoolean()); }},
        {"true", "09", [](TKXReader& r) { EXPECT_TRUE(r.ReadBoolean()); }},
        {"extended real", "05 00 00 00 00 00 00 00 a0 00 c0", [](TKXReader& r) { EXPECT_EQ(r.ReadFloat(), -2.5); }},
        {"double real", "15 00 00 00 00 00 00 e0 3f", [](TKXReader& r) { EXPECT_EQ(r.ReadFloat(), 0.5); }},
        {"single real", "0f 00 00 c0 3f", [](TKXReader& r) { EXPECT_EQ(r.ReadFloat(), 1.5); }},
        {"integer as real", "03 10 27", [](TKXReader& r) { EXPECT_EQ(r.ReadFloat(), 10000.0); }},
        {"date-time", "05 00 00 00 00 00 00 00 a0 00 40", [](TKXReader& r) { EXPECT_EQ(r.ReadDateTime(), 2.5); }},
        {"list", "01 02 07 00", [](TKXReader& r) {
             // Tag 01 opens the list and 00 closes it. EndOfList only looks: after it returns
             // true, the 00 is still there for ReadListEnd to consume.
             r.ReadListBegin();
             EXPECT_FALSE(r.EndOfList());
             EXPECT_EQ(r.ReadInteger(), 7);
             EXPECT_TRUE(r.EndOfList());
             r.ReadListEnd();
         }},
        {"next value stays unread", "09", [](TKXReader& r) { EXPECT_EQ(r.NextValue(), vaTrue); EXPECT_TRUE(r.ReadBoolean()); }},
        {"variants", "0d 00 02 05 09 06 01 61", [](TKXReader& r) {
             // The order matters: 0d gives an invalid QVariant, while 00 gives a valid one that
             // holds a null pointer. The byte 00 is also what closes a list.
             EXPECT_FALSE(r.ReadVariant().isValid());
             EXPECT_EQ(r.ReadVariant().typeId(), QMetaType::Nullptr);
             EXPECT_EQ(r.ReadVariant(), QVariant(5));
             EXPECT_EQ(r.ReadVariant(), QVariant(true));
             EXPECT_EQ(r.ReadVariant(), QVariant(QString("a")));
         }},
        {"font by points", "02 01 02 00 02 00 06 01 41 01 02 08", [](TKXReader& r) {
             KXFont f;
             r.ReadTFont(f);
             // The stored size 8 is in points. At 96 pixels per inch, 8 * 96 / 72 = 10.67, rounded
             // to 11, and the negative sign marks a height that came from a point size.
             EXPECT_EQ(f.height, -11);
             EXPECT_EQ(f.size(), 8);
             EXPECT_TRUE(f.hasStyle(fsBold));
         }},
        {"font by cell height", "02 01 02 00 02 00 06 01 41 00 02 f3", [](TKXReader& r) {
             KXFont f;
             r.ReadTFont(f);
             // The last byte f3 is -13 as a signed 8-bit integer. A negative stored size means a
             // cell height and changes sign on reading, so it becomes 13.
             EXPECT_EQ(f.height, 13);
         }},
        {"unknown pitch and style bits", "02 01 02 00 02 07 06 01 41 f1 02 08", [](TKXReader& r) {
             KXFont f;
             r.ReadTFont(f);
             // The third integer, 7, names no known pitch and falls back to the default rather
             // than failing. The style byte f1 keeps its bold bit 01, and the high bits f0 are
             // dropped.
             EXPECT_EQ(f.pitch, fpDefault);
             EXPECT_EQ(f.style, fontStyleBit(fsBold));
         }},
        {"smallest size", "02 01 02 00 02 00 06 01 41 00 04 00 00 00 80", [](TKXReader& r) {
             KXFont f;
             r.ReadTFont(f);
             // The stored size is -2147483648, whose negation does not fit an int, so the height
             // is held at 2147483647.
             EXPECT_EQ(f.height, std::numeric_limits<int>::max());
         }},
        {"unknown pen style and mode", "63 63 02 01 02 00", [](TKXReader& r) {
             KXPen p;
             r.ReadTPen(p);
             // Style and mode are raw bytes without a tag. 63 is outside both ranges, so each
             // falls back, and the tagged width after them still reads as 1.
             EXPECT_EQ(p.style, psSolid);
             EXPECT_EQ(p.mode, pmCopy);
             EXPECT_EQ(p.width, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKXReader reader(hex(c.bytes));
        c.check(reader);
        // Proves that the check used up its bytes exactly; a value that reads correctly but leaves
        // a byte behind would shift each later read.
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(TKXReader, ReadsBackEveryValueKindTheWriterWrote)
{
    const double reals[] = {0.0, -0.0, 1.0, -2.5, 0.1, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // The values sit on both sides of the 8-bit and 16-bit limits, such as 127 and 128 or -32768
    // and -32769, where an integer needs the next larger form.
    const qint32 integers[] = {0, 1, -1, 127, 128, -128, -129, 32767, 32768, -32768, -32769, 40000,
                               std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min()};
    // The last value, 2^31, is the first that no longer fits a signed 32-bit integer.
    const qint64 wide[] = {0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), qint64(1) << 31};
    // Lengths 255 and 256 lie on both sides of what a one-byte length can hold, and the texts of
    // 2000 and 3000 characters exceed the device buffers. The lone surrogate 0xDC00 has no valid
    // UTF-8 form, so it must survive by another one. A null QString compares equal to the empty
    // text read back.
    const QString texts[] = {QString(), "abc", QString::fromUtf8("1\u00b0"), QString::fromUtf8("\u00b0"),
                             QString(255, u'z'), QString(256, u'y'), QString(3000, u'x'),
                             QString(2000, QChar(0x3b1)), QString("x") + QString(2000, QChar(0xe9)),
                             QString::fromUtf8("a\U0001F600"), QStringLiteral("a") + QChar(0xDC00),
                             QString(QChar(0))};
    // One font sized in points and one by cell height, so that both signs of the stored size make
    // the round trip.
    KXFont pointFont;
    pointFont.setSize(12);
    pointFont.style = fontStyleBit(fsUnderline);
    KXFont cellFont;
    cellFont.name = QString::fromUtf8("Zapf \u00e9");
    cellFont.setHeight(13);
    cellFont.pitch = fpVariable;
    // As 32 bits this is 0xFF00000F, so the top bit has to survive the signed read.
    cellFont.color = -16777201;
    cellFont.charset = 2;
    KXPen pen{0x123456, pmNotXor, psAlternate, 7};
    const QStringList lines = {"first", "", QString::fromUtf8("\u00b0C"), QString(400, u'-')};

    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        for (double d : reals)
            w.WriteFloat(d);
        for (qint32 i : integers)
            w.WriteInteger(i);
        for (qint64 i : wide)
            w.WriteInt64(i);
        for (const QString& t : texts)
            w.WriteString(t);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteStringList(lines);
        w.WriteTColor(-16777201);
        w.WriteTFont(pointFont);
        w.WriteTFont(cellFont);
        w.WriteTPen(pen);
        w.WriteFontStyle(0x0F);
        w.WriteTPoint(QPoint(-70000, 12));
        w.WriteDateTime(45000.75);
        w.WriteChar(QChar(0xb0));
        w.WriteListBegin();
        w.WriteListEnd();
        w.WriteVariant(QVariant());
        w.WriteVariant(qint64(1) << 40);
        w.WriteVariant(2.25);
        w.WriteVariant(QString("v"));
        w.WriteVariant(false);
    }

    for (const Source& source : sources()) {
        SCOPED_TRACE(source.name);
        // Declared before the reader so that it is destroyed after it: locals go in reverse order,
        // and a reader still uses its device when it is freed.
        std::unique_ptr<QIODevice> device;
        auto reader = source.open(bytes, device);
        TKXReader& r = *reader;
        // From here on the reads mirror the writes above one for one; a write added there needs
        // its read at the same place here.
        for (double d : reals)
            EXPECT_EQ(bitsOf(r.ReadFloat()), bitsOf(d));
        for (qint32 i : integers)
            EXPECT_EQ(r.ReadInteger(), i);
        for (qint64 i : wide)
            EXPECT_EQ(r.ReadInt64(), i);
        for (const QString& t : texts)
            EXPECT_EQ(r.ReadString(), t);
        EXPECT_TRUE(r.ReadBoolean());
        EXPECT_FALSE(r.ReadBoolean());
        // Starts with a line in it to show that ReadStringList replaces the contents and does not
        // append.
        QStringList readLines = {"stale"};
        r.ReadStringList(readLines);
        EXPECT_EQ(readLines, lines);
        EXPECT_EQ(r.readTColor(), -16777201);
        KXFont font;
        r.ReadTFont(font);
        EXPECT_EQ(font, pointFont);
        r.ReadTFont(font);
        EXPECT_EQ(font, cellFont);
        KXPen readPen;
        r.ReadTPen(readPen);
        EXPECT_EQ(readPen, pen);
        EXPECT_EQ(r.ReadFontStyle(), 0x0F);
        EXPECT_EQ(r.ReadTPoint(), QPoint(-70000, 12));
        EXPECT_EQ(r.ReadDateTime(), 45000.75);
        EXPECT_EQ(r.ReadChar(), QChar(0xb0));
        r.ReadListBegin();
        r.ReadListEnd();
        EXPECT_FALSE(r.ReadVariant().isValid());
        EXPECT_EQ(r.ReadVariant(), QVariant(qint64(1) << 40));
        EXPECT_EQ(r.ReadVariant(), QVariant(2.25));
        EXPECT_EQ(r.ReadVariant(), QVariant(QString("v")));
        EXPECT_EQ(r.ReadVariant(), QVariant(false));
        EXPECT_EQ(r.position(), bytes.size());
        EXPECT_TRUE(r.atEnd());
    }
}

// A stream cut short anywhere raises the read error at the value that is
// cut, with the position still at that value's start.
TEST(TKXReader, ATruncatedStreamRaisesTheReadErrorAtTheCutValue)
{
    KXFont font;
    font.name = "Courier New";
    const std::vector<std::function<void(TKXWriter&)>> writes = {
        [](TKXWriter& w) { w.WriteInteger(40000); },
        [](TKXWriter& w) { w.WriteString(QString::fromUtf8("1\u00b0")); },
        [](TKXWriter& w) { w.WriteFloat(3.25); },
        [&](TKXWriter& w) { w.WriteTFont(font); },
        [](TKXWriter& w) { w.WriteStringList({"ab", QString(40, QChar(0x3b1))}); },
        [](TKXWriter& w) { w.WriteTPen(KXPen{}); },
        [](TKXWriter& w) { w.WriteTPoint(QPoint(1, -1)); },
        [](TKXWriter& w) { w.WriteBoolean(true); },
        [](TKXWriter& w) { w.WriteString(QString(100, u'q')); },
        [](TKXWriter& w) { w.WriteInt64(qint64(1) << 50); },
    };
    // Runs parallel to writes: reads[i] must read what writes[i] wrote, and both lists must keep
    // the same length, since starts is filled from one and indexed by the other.
    const std::vector<std::function<void(TKXReader&)>> reads = {
        [](TKXReader& r) { r.ReadInteger(); },
        [](TKXReader& r) { r.ReadString(); },
        [](TKXReader& r) { r.ReadFloat(); },
        [](TKXReader& r) { KXFont f; r.ReadTFont(f); },
        [](TKXReader& r) { QStringList l; r.ReadStringList(l); },
        [](TKXReader& r) { KXPen p; r.ReadTPen(p); },
        [](TKXReader& r) { r.ReadTPoint(); },
        [](TKXReader& r) { r.ReadBoolean(); },
        [](TKXReader& r) { r.ReadString(); },
        [](TKXReader& r) { r.ReadInt64(); },
    };

    QByteArray bytes;
    // Position at which each value begins, taken just before it is written.
    std::vector<qint64> starts;
    {
        TKXWriter w(&bytes);
        for (const auto& write : writes) {
            starts.push_back(w.position());
            write(w);
        }
    }

    for (const Source& source : sources()) {
        SCOPED_TRACE(source.name);
        // Stops short of the full size, so at least the last byte is missing and some read has to
        // fail.
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(cut);
            std::unique_ptr<QIODevice> device;
            auto reader = source.open(bytes.left(cut), device);
            // Index of the read in progress. It lives outside the try block so that the handler
            // can tell which value failed.
            size_t done = 0;
            try {
                for (; done < reads.size(); ++done)
                    reads[done](*reader);
                ADD_FAILURE() << "no read error";
            } catch (const TKXReadError& e) {
                EXPECT_FALSE(e.message().isEmpty());
                ASSERT_LT(done, starts.size());
                // The cut must fall inside the value that failed. If the first two values began at
                // 0 and 5, cuts 0 to 4 would have to fail in reads[0], and cut 5, where the second
                // value is wholly absent, in reads[1].
                EXPECT_LE(starts[done], cut);
                // The last value has no successor to compare with; there the loop bound already
                // keeps cut below the end.
                if (done + 1 < starts.size()) {
                    EXPECT_LT(cut, starts[done + 1]);
                }
                if (std::string(source.name) != "pipe") {
                    // For a font, pen, point or string list this means going back over parts that
                    // were already read. The pipe is left out because it cannot seek back.
                    EXPECT_EQ(reader->position(), starts[done]);
                }
            }
        }
    }
}

// After the wrong read fails, the right one must succeed on the same reader, which works only if
// nothing was consumed. In the last two cases the mismatch comes late: the font fails at its
// fourth item and the list at its second line, yet readInteger afterwards gets the very first
// integer, 1 and 2.
TEST(TKXReader, AValueOfAnotherKindRaisesTheReadErrorAndIsNotConsumed)
{
    struct Case { const char* name; const char* bytes; std::function<void(TKXReader&)> wrongRead; std::function<void(TKXReader&)> rightRead; };
    const auto readInteger = [](TKXReader& r) { r.ReadInteger(); };
    const auto readString = [](TKXReader& r) { r.ReadString(); };
    const Case cases[] = {
        {"integer from a text", "06 01 61", readInteger, readString},
        {"integer from a 64-bit value", "13 00 00 00 00 01 00 00 00", readInteger, [](TKXReader& r) { r.ReadInt64(); }},
        {"integer from a real", "05 00 00 00 00 00 00 00 80 ff 3f", readInteger, [](TKXReader& r) { r.ReadFloat(); }},
        {"text from an integer", "02 05", readString, readInteger},
        {"text from a Boolean", "09", readString, [](TKXReader& r) { r.ReadBoolean(); }},
        {"Boolean from an integer", "02 01", [](TKXReader& r) { r.ReadBoolean(); }, readInteger},
        {"real from a text", "06 01 31", [](TKXReader& r) { r.ReadFloat(); }, readString},
        {"end of list from an integer", "02 00", [](TKXReader& r) { r.ReadListEnd(); }, readInteger},
        {"start of list from an integer", "02 00", [](TKXReader& r) { r.ReadListBegin(); }, readInteger},
        {"variant of an unknown tag", "63", [](TKXReader& r) { r.ReadVariant(); }, [](TKXReader& r) { r.ReadValue(); }},
        {"font whose name is an integer", "02 01 02 00 02 00 02 00 00 02 08",
         [](TKXReader& r) { KXFont f; r.ReadTFont(f); }, readInteger},
        {"string list with an integer line", "02 02 06 01 61 02 07",
         [](TKXReader& r) { QStringList l; r.ReadStringList(l); }, readInteger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKXReader reader(hex(c.bytes));
        EXPECT_THROW(c.wrongRead(reader), TKXReadError);
        EXPECT_EQ(reader.position(), 0);
        EXPECT_NO_THROW(c.rightRead(reader));
    }
}

// The lengths are chosen to upset 32-bit arithmetic. A wide text of 0x40000000 characters needs
// 0x80000000 bytes, which is negative as a signed int; 0x80000000 characters doubled wrap to 0 and
// would pass for an empty text. The last two are plain shortfalls: 5 bytes claimed with 2 present,
// and 1024 with 3.
TEST(TKXReader, ADamagedLengthRaisesTheReadErrorWithoutAllocatingIt)
{
    const char* damaged[] = {
        "0c ff ff ff 7f 61 62",
        "14 ff ff ff 7f 61 62",
        "12 ff ff ff 7f 61 00",
        "12 00 00 00 40 61 00",
        "0c ff ff ff ff 61",
        "12 00 00 00 80",
        "06 05 61 62",
        "0c 00 04 00 00 61 62 63",
    };
    for (const char* text : damaged) {
        // the length is checked on every path, including values longer than
        // the device buffer, and from a device that cannot tell its length
        for (const Source& source : sources()) {
            SCOPED_TRACE(std::string(text) + " " + source.name);
            std::unique_ptr<QIODevice> device;
            auto reader = source.open(hex(text), device);
            EXPECT_THROW(reader->ReadString(), TKXReadError);
        }
    }

    // a line count far beyond the data
    QStringList list = {"kept"};
    TKXReader reader(hex("04 ff ff ff 7f 06 01 61"));
    EXPECT_THROW(reader.ReadStringList(list), TKXReadError);
    // A failed read leaves the caller's list as it was, and the position returns to before the
    // line count although the count itself was readable.
    EXPECT_EQ(list, QStringList{"kept"});
    EXPECT_EQ(reader.position(), 0);
}

// Shows how a caller reads items that an older stream lacks: give the variable its default, then
// try the read. When the read throws, the assignment does not happen and the default stands. Each
// item has its own try block, so one missing item does not skip the next.
TEST(TKXReader, ItemsOfLaterVersionsReadInStepsOfTheirOwn)
{
    QByteArray older;
    {
        TKXWriter w(&older);
        w.WriteInteger(3);      // version
        w.WriteString("job");
    }
    TKXReader reader(older);
    EXPECT_EQ(reader.ReadInteger(), 3);
    EXPECT_EQ(reader.ReadString(), "job");
    double laterReal = 1.5;
    try {
        laterReal = reader.ReadFloat();
    } catch (const TKXReadError&) {
    }
    bool laterFlag = true;
    try {
        laterFlag = reader.ReadBoolean();
    } catch (const TKXReadError&) {
    }
    EXPECT_EQ(laterReal, 1.5);
    EXPECT_TRUE(laterFlag);
    EXPECT_EQ(reader.position(), older.size());
    EXPECT_TRUE(reader.atEnd());
}

TEST(TKXReader, FreeingTheReaderGivesBackTheBytesReadAhead)
{
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        w.WriteInteger(1);
        w.WriteString(QString(2000, u'k'));
        w.WriteInteger(2);
    }
    // Taken before the tail is added, so it marks where the reader's part of the device ends.
    const qsizetype streamSize = bytes.size();
    bytes.append("TAIL");
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    {
        TKXReader reader(&device);
        EXPECT_EQ(reader.ReadInteger(), 1);
        EXPECT_EQ(reader.ReadString().size(), 2000);
        EXPECT_EQ(reader.ReadInteger(), 2);
        // The next byte is the T of the tail, 0x54, which is not an integer tag. The failed read
        // must not move the position into bytes that belong to someone else.
        EXPECT_THROW(reader.ReadInteger(), TKXReadError);
        EXPECT_EQ(reader.position(), streamSize);
    }
    // Checked only after the reader's scope has closed, because the reader may have fetched part
    // of the tail into its buffer and moves the device back when it is destroyed.
    EXPECT_EQ(device.pos(), streamSize);
    EXPECT_EQ(device.readAll(), "TAIL");
}

namespace {

// Stores a text as one string value, the form in which alignments, units and variables are read
// below. The writer is a temporary and is gone before bytes is returned.
QByteArray textValue(const QString& text)
{
    QByteArray bytes;
    TKXWriter(&bytes).WriteString(text);
    return bytes;
}

} // namespace

TEST(TKXReader, AlignmentsUnitsAndVariablesFallBackOnUnknownTexts)
{
    using namespace Kelvraatyp;
    struct HCase { const char* text; TKXAlignHoriz expected; };
    // Horizontal and vertical alignments match without regard to case, and an unknown or empty
    // text gives the centre.
    for (const HCase& c : {HCase{"left", AH_Left}, HCase{"Right", AH_Right}, HCase{"CENTER", AH_Center},
                           HCase{"NONE", AH_Center}, HCase{"", AH_Center}}) {
        SCOPED_TRACE(c.text);
        TKXReader reader(textValue(c.text));
        EXPECT_EQ(reader.ReadHAlign(), c.expected);
    }
    struct VCase { const char* text; TKXAlignVert expected; };
    for (const VCase& c : {VCase{"top", AV_Top}, VCase{"Bottom", AV_Bottom}, VCase{"middle", AV_Center}}) {
        SCOPED_TRACE(c.text);
        TKXReader reader(textValue(c.text));
        EXPECT_EQ(reader.ReadVAlign(), c.expected);
    }
    struct VarCase { const char* text; Variables expected; };
    // Variable names do respect case: SPN is found, but spn is unknown and gives Zspare11, as does
    // the empty text.
    for (const VarCase& c : {VarCase{"SPN", spn}, VarCase{"spn", Zspare11}, VarCase{"LW0", lw0},
                             VarCase{"SPAN9", span9}, VarCase{"&Zspare1", Zspare11}, VarCase{"", Zspare11},
                             VarCase{"XYZ", Zspare11}}) {
        SCOPED_TRACE(c.text);
        TKXReader reader(textValue(c.text));
        EXPECT_EQ(reader.ReadVariable(), c.expected);
    }
    struct DimCase { const char* text; TDimensionUnits expected; };
    // Units respect case as well: Degrees with a capital falls back to mm_, and below KN falls
    // back to kPa.
    for (const DimCase& c : {DimCase{"degrees", degrees_}, DimCase{"m^2", m_2}, DimCase{"m", m},
                             DimCase{"Degrees", mm_}, DimCase{"cm", mm_}}) {
        SCOPED_TRACE(c.text);
        TKXReader reader(textValue(c.text));
        EXPECT_EQ(reader.ReadDimensionUnits(), c.expected);
    }
    struct LoadCase { const char* text; TLoadUnits expected; };
    for (const LoadCase& c : {LoadCase{"kN", kN}, LoadCase{"kg/m^2", kg_per_m2}, LoadCase{"KN", kPa},
                              LoadCase{"psf", kPa}}) {
        SCOPED_TRACE(c.text);
        TKXReader reader(textValue(c.text));
        EXPECT_EQ(reader.ReadLoadUnits(), c.expected);
    }

    // a value of another kind is still a read error
    TKXReader reader(hex("02 01"));
    // The fallback covers unknown texts only; an integer in place of the text still throws.
    EXPECT_THROW(reader.ReadVariable(), TKXReadError);
}

TEST(TKXReader, EveryVariableAndUnitReadsBackAsWritten)
{
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        // Walks the enumerators by number, so it relies on their being contiguous from spn to sl3.
        // One added after sl3 is not tested until this bound and the matching one in the read loop
        // move; the unit loops work the same way.
        for (int v = spn; v <= sl3; ++v)
            w.WriteVariable(static_cast<Variables>(v));
        for (int u = degrees_; u <= m_2; ++u)
            w.WriteDimensionUnits(static_cast<TDimensionUnits>(u));
        for (int u = kPa; u <= kg_per_m2; ++u)
            w.WriteLoadUnits(static_cast<TLoadUnits>(u));
        w.WriteHAlign(Kelvraatyp::AH_Left);
        w.WriteHAlign(Kelvraatyp::AH_Right);
        w.WriteHAlign(Kelvraatyp::AH_Center);
        w.WriteHAlign(Kelvraatyp::AH_None);
        w.WriteVAlign(Kelvraatyp::AV_Top);
        w.WriteVAlign(Kelvraatyp::AV_Bottom);
        w.WriteVAlign(Kelvraatyp::AV_Center);
        // A marker after the alignments: if one of them were written or read with the wrong
        // length, this would not come back as 99.
        w.WriteInteger(99);
    }
    TKXReader r(bytes);
    for (int v = spn; v <= sl3; ++v)
        EXPECT_EQ(r.ReadVariable(), v) << LoadVariables::variableName(static_cast<Variables>(v)).toStdString();
    for (int u = degrees_; u <= m_2; ++u)
        EXPECT_EQ(r.ReadDimensionUnits(), u);
    for (int u = kPa; u <= kg_per_m2; ++u)
        EXPECT_EQ(r.ReadLoadUnits(), u);
    EXPECT_EQ(r.ReadHAlign(), Kelvraatyp::AH_Left);
    EXPECT_EQ(r.ReadHAlign(), Kelvraatyp::AH_Right);
    EXPECT_EQ(r.ReadHAlign(), Kelvraatyp::AH_Center);
    // AH_None does not survive the round trip; it reads back as the centre.
    EXPECT_EQ(r.ReadHAlign(), Kelvraatyp::AH_Center);
    EXPECT_EQ(r.ReadVAlign(), Kelvraatyp::AV_Top);
    EXPECT_EQ(r.ReadVAlign(), Kelvraatyp::AV_Bottom);
    EXPECT_EQ(r.ReadVAlign(), Kelvraatyp::AV_Center);
    // the stream stays in step after AH_None
    EXPECT_EQ(r.ReadInteger(), 99);
}
