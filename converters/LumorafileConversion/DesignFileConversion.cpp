/*
 * Converts old design files, whose records come in eleven fixed layouts, to the stream form by way
 * of the last layout. ConvertDesignDataFile reads the file, UpgradeFile picks the layout from the
 * first four bytes, and UpgradeRecord moves each older record to version 11 with the help of the
 * tables below. DesignStream then needs to know version 11 offsets only. The tables are indexed by
 * version and by Group, so their rows and columns must stay in step with each other and with the
 * enum.
 */
#include "converters/LumorafileConversion/DesignFileConversion.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TWriter.h"
#include "core/text/WinAnsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace LumorafileConversion {
namespace {

const QString NewerVersionText = QStringLiteral(
    "This file has been created with a newer version of LUMORA than what you currently have. LUMORA is unable to "
    "open this file. Contact VANTREE TIMBER to obtain a newer version of LUMORA");

// Indexed by version; entry 0 is a filler, since versions start at 1.
constexpr int Sizes[12] = {0, 2664, 3176, 3208, 3544, 3628, 3632, 4036, 4876, 5796, 5860, 5876};

// The field groups of the layouts: each group keeps the spacing of its
// fields of the last layout and starts where the version puts it.
enum Group { Head, Dims, Loads, Span, React, Fail, Defl, Treated, Elastic, Uplift, Temp, Oval, TopPlate, LCText,
             Apply, SpareString3, GroupCount };

// Cannot be 0, because that is the real start of Head.
constexpr int Absent = -1;
constexpr int Starts11[GroupCount] = {0, 1132, 1276, 1340, 1560, 2760, 3000, 3120, 3132, 4332, 4457, 4464, 4545,
                                      4552, 4954, 5694};

// Start of each group in each version 1 to 10.
constexpr int OldStarts[11][GroupCount] = {
    {},
    {0, 1132, 1180, 1228, 1448, 1832, 2072, 2136, 2148, 2532, Absent, Absent, Absent, Absent, Absent, Absent},
    {0, 1132, 1180, 1228, 1448, 2088, 2328, 2392, 2404, 3044, 3169, Absent, Absent, Absent, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2120, 2360, 2424, 2436, 3076, 3201, Absent, Absent, Absent, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, Absent, Absent, Absent, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, 3544, Absent, Absent, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, 3544, 3625, Absent, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2280, 2520, 2600, 2612, 3412, 3537, 3544, 3625, 3632, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2680, 2920, 3040, 3052, 4252, 4377, 4384, 4465, 4472, Absent, Absent},
    {0, 1132, 1196, 1260, 1480, 2680, 2920, 3040, 3052, 4252, 4377, 4384, 4465, 4472, 4874, 5540},
    {0, 1132, 1260, 1324, 1544, 2744, 2984, 3104, 3116, 4316, 4441, 4448, 4529, 4536, 4938, 5604},
};

// Element counts of the arrays, which grew between versions and so cannot be moved as fixed
// fields. The dims, loads and defl members count doubles in a single row; rows and cols describe
// both React and Elastic.
struct ArraySizes {
    int dims, loads, rows, cols, defl;
};
// Indexed by version like Sizes. The counts explain the group starts: in version 1, six dims of 8
// bytes from 1132 put Loads at 1180.
constexpr ArraySizes Arrays[12] = {
    {},
    {6, 6, 6, 8, 8}, {6, 6, 10, 8, 8}, {8, 8, 10, 8, 8}, {8, 8, 10, 10, 10}, {8, 8, 10, 10, 10},
    {8, 8, 10, 10, 10}, {8, 8, 10, 10, 10}, {8, 8, 10, 15, 15}, {8, 8, 10, 15, 15}, {16, 8, 10, 15, 15},
    {18, 8, 10, 15, 15},
};

enum Kind { Int32, Float64, Float32, Byte, Text };

// One field to move from an old record. Its offset is the place in version 11; the old place
// follows from the start of its group.
struct Field {
    Group group;
    int offset; // in the last layout
    Kind kind;
    int length = 0; // declared length of a text
    bool sinceVersion2 = false; // no field of the first layout
};

// The fields outside the arrays, in record order (the head's version word
// and the notes' second part are handled on their own).
const Field Fields[] = {
    {Head, 4, Text, 255}, {Head, 260, Text, 255}, {Head, 516, Text, 100}, {Head, 617, Text, 255},
    {Span, 1340, Text, 40}, {Span, 1384, Int32}, {Span, 1388, Int32, 0, true}, {Span, 1392, Text, 100},
    {Span, 1493, Text, 10}, {Span, 1504, Int32}, {Span, 1508, Int32}, {Span, 1512, Int32}, {Span, 1516, Int32},
    {Span, 1520, Byte}, {Span, 1521, Byte}, {Span, 1524, Float64}, {Span, 1532, Float64}, {Span, 1540, Byte},
    {Span, 1544, Int32}, {Span, 1548, Text, 10}, {Span, 1559, Byte},
    {Fail, 2760, Byte}, {Fail, 2761, Byte}, {Fail, 2764, Int32}, {Fail, 2768, Int32}, {Fail, 2772, Int32},
    {Fail, 2776, Int32}, {Fail, 2780, Float64}, {Fail, 2788, Float64}, {Fail, 2796, Float64},
    {Fail, 2804, Float64}, {Fail, 2812, Float64}, {Fail, 2820, Byte}, {Fail, 2821, Byte}, {Fail, 2824, Int32},
    {Fail, 2828, Text, 80}, {Fail, 2909, Text, 80}, {Fail, 2992, Float64},
    {Treated, 3120, Byte}, {Treated, 3121, Byte, 0, true}, {Treated, 3124, Float64},
    {Uplift, 4332, Float64}, {Uplift, 4340, Int32}, {Uplift, 4344, Byte}, {Uplift, 4345, Byte},
    {Uplift, 4346, Byte}, {Uplift, 4347, Byte, 0, true}, {Uplift, 4348, Byte}, {Uplift, 4349, Text, 100},
    {Uplift, 4452, Int32}, {Uplift, 4456, Byte, 0, true},
    {Temp, 4457, Byte}, {Temp, 4460, Float32},
    {Oval, 4464, Text, 80},
    {TopPlate, 4545, Text, 4}, {TopPlate, 4550, Byte}, {TopPlate, 4551, Byte},
    {LCText, 4552, Text, 200}, {LCText, 4753, Text, 200},
    {Apply, 4954, Text, 150}, {Apply, 5105, Text, 150}, {Apply, 5256, Text, 150}, {Apply, 5407, Text, 150},
};

// The slot takes a length byte and 251 characters, 873 to 1124, and so ends just before
// TopPlateGrade2At. In the older layouts the text could hold 255 characters and ran over those
// bytes.
constexpr int Notes2At = 873;
constexpr int Notes2Length = 251;
constexpr int OldNotes2Length = 255;
// TopPlateGrade2: the continuation of the top-plate grade, string[4]
constexpr int TopPlateGrade2At = 1125;
// 5694 plus the length byte and 181 characters is 5876, exactly the end of the record.
constexpr int SpareLength = 181; // SpareString3: carried over, never written to the stream
constexpr int OldSpareLength = 255;

int fieldSize(Kind kind)
{
    switch (kind) {
    case Int32:
    case Float32:
        return 4;
    case Float64:
        return 8;
    case Byte:
        return 1;
    case Text:
        break;
    }
    // A text has no fixed size; its length comes from Field and it goes through copyText instead.
    return 0;
}

// A length-prefixed text copied, cut to the new slot; a length byte beyond
// the old slot (a damaged record) is taken as the slot's length.
void copyText(char* to, int newLength, const char* from, int oldLength)
{
    // The smallest of the three keeps both the read and the write inside their slots: a length
    // byte of 255 in a slot of 100 copies 100 characters, and a full 255-character text going to a
    // slot of 251 loses its last 4.
    const int length = std::min({int(quint8(from[0])), oldLength, newLength});
    to[0] = char(length);
    std::memcpy(to + 1, from + 1, size_t(length));
}

qint32 int32At(const char* p)
{
    return qint32(quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 |
                  quint32(quint8(p[3])) << 24);
}

void putInt32(char* p, qint32 value)
{
    // Writes the low byte first whatever the host, so 11 becomes 0B 00 00 00 and int32At reads it
    // back.
    for (int i = 0; i < 4; ++i)
        p[i] = char(quint32(value) >> (8 * i));
}

double float64At(const char* p)
{
    // Collects the bits from the highest byte down and then copies them into the double, which
    // avoids an unaligned access; many of the offsets are not multiples of 8.
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | quint8(p[i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float float32At(const char* p)
{
    const quint32 bits = quint32(int32At(p));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString textAt(const char* p, int length)
{
    // Version 11 records are taken over byte for byte, so their length bytes have not been checked
    // before this point.
    const int n = std::min(int(quint8(p[0])), length);
    return WinAnsi::toUnicode(QByteArray(p + 1, n));
}

void copyDoubles(char* to, const char* from, int count)
{
    // Moves the raw bytes without decoding them, as both layouts store doubles alike.
    std::memcpy(to, from, size_t(count) * 8);
}

QString jobFile(const QString& Folder, const QString& Name, const QString& ext)
{
    return SuitePaths::resolve(SuitePaths::fromStored(Folder), Name + ext);
}

} // namespace

namespace DesignFileConversion {

int RecordSize(qint32 version)
{
    // The range test comes before the lookup, so a version from a damaged file never indexes
    // outside the table.
    return version >= 1 && version <= 11 ? Sizes[version] : 0;
}

TDesignRecord NewRecord()
{
    // Starts as all zero bytes, which already means empty texts, zero numbers and false; only the
    // defaults that differ are set.
    TDesignRecord r;
    char* b = r.Bytes.data();
    putInt32(b, 11);
    // This default and those at 4347, 4456 and 3121 belong to the fields marked sinceVersion2, so
    // they remain in a record upgraded from version 1. The two at 1512 and 1516 are overwritten by
    // every upgrade.
    putInt32(b + 1388, 100); // DesignCapacity
    putInt32(b + 1512, 1);   // NumberOf
    putInt32(b + 1516, 1);   // StructuralCategory
    b[4347] = 1;             // AllowSpacingToBeEdited
    b[4456] = 'C';           // GlueLamFinishGrade
    b[3121] = 2;             // Treatmentclass
    return r;
}

TDesignRecord UpgradeRecord(qint32 version, const char* old)
{
    // Fields the old layout lacks keep their defaults. The version word is not in Fields, so it
    // stays 11.
    TDesignRecord r = NewRecord();
    // Returns the default record without touching `old`. Version 11 ends here too, which is why
    // UpgradeFile copies such records itself.
    if (version < 1 || version > 10)
        return r;
    char* b = r.Bytes.data();
    const int* starts = OldStarts[version];
    // Keeps a field's distance from the start of its group: offset 1384 lies 44 into Span, so in
    // version 1 it is read at 1228 + 44 = 1272. The group must not be Absent, or the address would
    // be meaningless.
    const auto at = [&](Group g, int offset11) { return old + starts[g] + (offset11 - Starts11[g]); };

    for (const Field& f : Fields) {
        // Version 1 has the groups of these later fields but not the fields, so the start table
        // alone cannot rule them out.
        if (starts[f.group] == Absent || (f.sinceVersion2 && version == 1))
            continue;
        const char* from = at(f.group, f.offset);
        if (f.kind == Text)
            copyText(b + f.offset, f.length, from, f.length);
        else
            std::memcpy(b + f.offset, from, size_t(fieldSize(f.kind)));
    }
    // Head starts at 0 in every layout, so the old and new offsets agree. TopPlateGrade2 is left
    // empty, because the old bytes there may be the end of this text.
    copyText(b + Notes2At, Notes2Length, old + Notes2At, OldNotes2Length);
    if (starts[SpareString3] != Absent)
        copyText(b + Starts11[SpareString3], SpareLength, old + starts[SpareString3], OldSpareLength);

    const ArraySizes& a = Arrays[version];
    // Only as many elements as the old version had are copied; the rest stay zero. Version 10
    // fills 16 of the 18 dims.
    copyDoubles(b + Starts11[Dims], old + starts[Dims], a.dims);
    copyDoubles(b + Starts11[Loads], old + starts[Loads], a.loads);
    copyDoubles(b + Starts11[Defl], old + starts[Defl], a.defl);
    // Rows are 15 doubles wide in the new layout but may be narrower in the old, so each is moved
    // on its own. In version 1, row 2 column 3 of React, counted from 0, goes from 1448 + 2 * 64 +
    // 24 = 1600 to 1560 + 2 * 120 + 24 = 1824.
    for (const Group g : {React, Elastic})
        for (int row = 0; row < a.rows; ++row)
            copyDoubles(b + Starts11[g] + row * 15 * 8, old + starts[g] + row * a.cols * 8, a.cols);
    return r;
}

bool UpgradeFile(const QByteArray& file, QList<TDesignRecord>& records, bool& newer, QString& error)
{
    records.clear();
    newer = false;
    // Too short for a version word: this counts as a file without records, not as damaged.
    if (file.size() < 4)
        return true;
    // The first record's version word decides the layout for the whole file; those of later
    // records are not looked at.
    const qint32 version = int32At(file.constData());
    if (version > 11) {
        newer = true;
        error = NewerVersionText;
        return false;
    }
    if (version < 1) {
        error = QStringLiteral("damaged");
        return false;
    }
    const int size = Sizes[version];
    // A trailing part of a record is dropped: 6000 bytes of version 1 give 2 records of 2664 and
    // leave 672 unused.
    const qsizetype count = file.size() / size;
    records.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const char* old = file.constData() + i * size;
        if (version == 11) {
            TDesignRecord r;
            std::memcpy(r.Bytes.data(), old, size_t(size));
            records.append(r);
        } else {
            records.append(UpgradeRecord(version, old));
        }
    }
    return true;
}

// Expects records in the version 11 layout, since all offsets below are fixed. The order of the
// writes is the file format, so a step moved or added changes the stream for whoever reads it. The
// version word and SpareString3 are not written.
QByteArray DesignStream(const QList<TDesignRecord>& records)
{
    QByteArray out;
    TWriter w(&out);
    w.SetEightBitStrings(true);
    w.WriteInteger(1);
    w.WriteInteger(qint32(records.size()));
    for (const TDesignRecord& rec : records) {
        const char* b = rec.Bytes.constData();
        const auto text = [&](int at, int length) { w.WriteString(textAt(b + at, length)); };
        const auto integer = [&](int at) { w.WriteInteger(int32At(b + at)); };
        const auto real = [&](int at) { w.WriteFloat(float64At(b + at)); };
        const auto boolean = [&](int at) { w.WriteBoolean(b[at] != 0); };
        const auto reals = [&](int at, int count) {
            for (int i = 0; i < count; ++i)
                real(at + 8 * i);
        };
        text(4, 255);
        text(260, 255);
        text(516, 100);
        // The notes are split over two slots in the record and become one text here, of up to 255
        // + 251 = 506 characters.
        w.WriteString(textAt(b + 617, 255) + textAt(b + Notes2At, Notes2Length));
        reals(1132, 18);
        reals(1276, 8);
        text(1340, 40);
        integer(1384);
        integer(1388);
        text(1392, 100);
        text(1493, 10);
        for (int at : {1504, 1508, 1512, 1516})
            integer(at);
        boolean(1520);
        boolean(1521);
        real(1524);
        real(1532);
        // Read as unsigned, so a byte of 200 is written as 200 and not as -56.
        w.WriteInteger(quint8(b[1540]));
        integer(1544);
        text(1548, 10);
        boolean(1559);
        // React and Elastic alternate element by element: 1560, 3132, 1568, 3140 and so on. All 10
        // * 15 cells are written, including the zeros an older, smaller array left.
        for (int i = 0; i < 150; ++i) {
            real(1560 + 8 * i);
            real(3132 + 8 * i);
        }
        boolean(2760);
        boolean(2761);
        for (int at : {2764, 2768, 2772, 2776})
            integer(at);
        reals(2780, 5);
        boolean(2820);
        boolean(2821);
        integer(2824);
        text(2828, 80);
        text(2909, 80);
        real(2992);
        reals(3000, 15);
        boolean(3120);
        w.WriteInteger(quint8(b[3121]));
        real(3124);
        real(4332);
        integer(4340);
        for (int at : {4344, 4345, 4346, 4347, 4348})
            boolean(at);
        text(4349, 100);
        integer(4452);
        w.WriteString(WinAnsi::toUnicode(QByteArray(b + 4456, 1)));
        boolean(4457);
        w.WriteFloat(double(float32At(b + 4460)));
        text(4464, 80);
        // Joins the two 4-character parts of the grade into one text of at most 8.
        w.WriteString((textAt(b + 4545, 4) + textAt(b + TopPlateGrade2At, 4)).left(8));
        boolean(4550);
        boolean(4551);
        text(4552, 200);
        text(4753, 200);
        for (int at : {4954, 5105, 5256, 5407})
            text(at, 150);
        // No entry of Fields reaches the range from here to 5693, so an upgraded record gives
        // zeros and empty texts; only a file already in version 11 can hold other values.
        real(5560);
        for (int at : {5568, 5569, 5570})
            boolean(at);
        text(5571, 100);
        text(5672, 10);
        integer(5684);
        integer(5688);
        boolean(5692);
        w.WriteInteger(quint8(b[5693]));
        // These four integers and the text after them do not come from the record and are the same
        // for each one.
        for (int v : {19, 100, 100, 1})
            w.WriteInteger(v);
        w.WriteString(QStringLiteral("3000"));
    }
    w.FlushBuffer();
    return out;
}

bool ConvertDesignDataFile(const QString& Folder, const QString& Name)
{
    const QString stream = jobFile(Folder, Name, QStringLiteral(".NVNR"));
    // An existing stream is never rebuilt, even if the old file has changed since.
    if (QFileInfo::exists(stream))
        return true;
    const QString old = jobFile(Folder, Name, QStringLiteral(".VNR"));
    QFile file(old);
    if (!file.open(QIODevice::ReadOnly)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The design file %1 could not be read (%2).")
                                             .arg(QDir::toNativeSeparators(old), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The design file %1 could not be read (%2).")
                                             .arg(QDir::toNativeSeparators(old), file.errorString()));
        return false;
    }
    // Closed before the save below replaces the file at this same path, which Windows can refuse
    // while it is open.
    file.close();

    QList<TDesignRecord> records;
    bool newer = false;
    QString error;
    if (!UpgradeFile(bytes, records, newer, error)) {
        // The text in `error` is fit to show only for a newer file; for a damaged one the message
        // is put together here with the path.
        newkelvrawerr::KELVRAShowMessage(
            newer ? error
                  : QStringLiteral("The design file ") + QDir::toNativeSeparators(old) +
                        QStringLiteral(" is damaged and can not be converted."));
        return false;
    }

    // the old file in the last layout, then the stream; each whole or not
    // at all, and no stream when the old file could not be rewritten
    if (bytes.size() >= 4 && int32At(bytes.constData()) != 11) {
        QByteArray upgraded;
        upgraded.reserve(records.size() * TDesignRecord::Size);
        for (const TDesignRecord& r : records)
            upgraded += r.Bytes;
        if (!AtomicSave::saveFile(old, upgraded, &error)) {
            newkelvrawerr::KELVRAShowMessage(error);
            return false;
        }
    }
    // If this save fails, the old file is already in version 11, so the next call copies its
    // records as they are and only has to write the stream.
    if (!AtomicSave::saveFile(stream, DesignStream(records), &error))
        newkelvrawerr::KELVRAShowMessage(error);
    return false;
}

} // namespace DesignFileConversion
} // namespace LumorafileConversion
