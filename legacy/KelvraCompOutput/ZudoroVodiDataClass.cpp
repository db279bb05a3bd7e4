/*
 * Reads, writes and upgrades the footing file of a job, which has had three layouts: fixed-size
 * binary records without a header, and two streamed versions that start with a version number and
 * a record count. Load and GetAllMarks both go through OpenFileToRead, which brings an older file
 * to the current layout on disk first, so their record loops deal with the current one alone. Both
 * upgrade paths end in WriteRecord, whose field order must match ReadRecord step by step. A
 * failure leaves its reason in m_loadError, which is cleared at the start of each opening for
 * reading.
 */
#include "legacy/KelvraCompOutput/ZudoroVodiDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cstring>
#include <limits>

namespace ZudoroVodiDataClass {

namespace {

// Turns the narrow text constants into QString as Latin-1, one byte per character.
QString text(const char* value)
{
    return QString::fromLatin1(value);
}

// Cuts a mark to MarkLength characters; shorter marks pass unchanged.
MarkString markOf(const QString& value)
{
    return value.left(MarkLength);
}

// Copies the eight bytes instead of casting the pointer, because several doubles of the old
// record, such as those at 180 and 10924, do not lie on an 8-byte boundary. The bytes are taken in
// the machine's own order.
double doubleAt(const char* record, int offset)
{
    double value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// Builds the value lowest byte first, whatever the machine's order. The bytes 10 27 00 00 (hex)
// give 10000. They are read as unsigned so that a byte above 127 does not spread its sign into the
// higher bits.
qint32 int32At(const char* record, int offset)
{
    const auto* b = reinterpret_cast<const unsigned char*>(record + offset);
    return static_cast<qint32>(static_cast<quint32>(b[0]) | (static_cast<quint32>(b[1]) << 8) |
                               (static_cast<quint32>(b[2]) << 16) | (static_cast<quint32>(b[3]) << 24));
}

// A short string of `capacity` characters: the length byte, then the
// characters; a length past the capacity is cut to it.
QString shortStringAt(const char* record, int offset, int capacity)
{
    // The length byte goes through unsigned char, since a plain char may be signed and would turn
    // 200 into -56. With a capacity of 15, a length byte of 200 then gives 15 characters.
    const int length = std::min(static_cast<int>(static_cast<unsigned char>(record[offset])), capacity);
    return WinAnsi::toUnicode(QByteArray(record + offset + 1, length));
}

// Same cut as shortStringAt, but returns the raw bytes, so that pieces of one text can be joined
// before they are decoded.
QByteArray shortStringBytesAt(const char* record, int offset, int capacity)
{
    const int length = std::min(static_cast<int>(static_cast<unsigned char>(record[offset])), capacity);
    return QByteArray(record + offset + 1, length);
}

// The small signed values of an eccentric entry are stored sign-extended.
qint8 smallValue(qint32 value)
{
    // Keeps the low byte: a stored -1 comes back as -1, while 300 would come back as 44.
    return static_cast<qint8>(value);
}

// The whole new content of the job's file.
bool writeWholeFile(const QString& path, const QList<TFootingRecord>& records, QString* error)
{
    return AtomicSave::saveWith(
        path,
        [&records](QIODevice& device) {
            // The writer buffers its output, so the result is taken after FlushBuffer, when a
            // failed last write also shows. It is then destroyed while the device it points to
            // still exists. Returning false here tells saveWith that the content is not complete.
            std::unique_ptr<TKXWriter> writer;
            TFootingData::OpenFileToWrite(device, writer, static_cast<qint32>(records.size()));
            for (const TFootingRecord& r : records)
                WriteRecord(*writer, r);
            const bool ok = writer->FlushBuffer() && !writer->hasError();
            writer.reset();
            return ok;
        },
        error);
}

} // namespace

// Joins the parts as they are, so the folder must already end with its separator.
QString footingFileName(const QString& folder, const QString& jobName)
{
    return folder + jobName + text(FootingFileExtension);
}

// Reads the fields in stored order; nothing in the stream names them, so a call added, dropped or
// moved shifts all that follows. Returns false when the reader throws TKXReadError, and rec then
// holds the fields read up to that point, so callers must not use it.
bool ReadRecord(TKXReader& reader, TFootingRecord& rec, qint32 version)
{
    TFootingInputRecord& r = rec.FootingInputRecord;
    TDesignData& d = rec.DesignData;
    try {
        r.Mark = reader.ReadString();
        r.Description = reader.ReadString();
        r.SoilBearingPressure = reader.ReadInteger();
        r.FoundingDepth = reader.ReadInteger();
        r.FootingDepth = reader.ReadInteger();
        r.UpStand = reader.ReadInteger();
        r.FootingShape = reader.ReadInteger();
        r.MinimiumDiameter = reader.ReadInteger();
        r.RectangleWidth = reader.ReadFloat();
        r.AdditionalGravityLoad = reader.ReadFloat();
        r.MassOfConcrete = reader.ReadFloat();
        r.CheckForUpLift = reader.ReadBoolean();
        // Version 2 has no such field. It must not be read there, or the next float would start
        // one field too far; the flag is set to true instead.
        if (version >= 3)
            r.IncludeWtFooting = reader.ReadBoolean();
        else
            r.IncludeWtFooting = true;
        r.AdditionalUpliftLoad = reader.ReadFloat();
        r.SoilType = reader.ReadString();
        r.ModifyFoundingDepth = reader.ReadBoolean();
        r.Notes = reader.ReadString();
        for (int i = 1; i <= MarkCount; ++i) {
            r.MarkToDesign[i].Mark = markOf(reader.ReadString());
            r.MarkToDesign[i].Reaction = reader.ReadInteger();
        }
        r.Eccentricity = reader.ReadInteger();
        r.RectangleEdgeDistance1 = reader.ReadInteger();
        r.UpRectangleWidth = reader.ReadFloat();
        r.CalculatedOk = reader.ReadBoolean();
        r.CalculationQuerry = reader.ReadBoolean();
        r.AppliedGravityLoad = reader.ReadFloat();
        r.AppliedUpLiftLoad = reader.ReadFloat();
        for (int i = 1; i <= MarkCount; ++i) {
            // The last three values take a full integer each in the stream, although the record
            // keeps them as small signed numbers.
            TEccecRecord& e = r.EccentricityRecord[i];
            e.Mark = markOf(reader.ReadString());
            e.XOffSet = reader.ReadInteger();
            e.YOffSet = reader.ReadInteger();
            e.XFrom = smallValue(reader.ReadInteger());
            e.YFrom = smallValue(reader.ReadInteger());
            e.Reaction = smallValue(reader.ReadInteger());
        }
        r.LockDepth = reader.ReadBoolean();
        r.LockWidth = reader.ReadBoolean();
        r.DateMarkCreated = reader.ReadDateTime();
        r.DateMarkLastEdited = reader.ReadDateTime();
        d.Diameter = reader.ReadInteger();
        d.Edge = reader.ReadInteger();
        d.UpDiameter = reader.ReadInteger();
        d.UpFootingDepth = reader.ReadInteger();
        d.UpEdge = reader.ReadInteger();
        d.BearingArea = reader.ReadFloat();
        d.WeightConc = reader.ReadFloat();
        d.WeightSoil = reader.ReadFloat();
        d.FrictionAngle = reader.ReadFloat();
        d.SoilMass = reader.ReadFloat();
        d.GravityLoad = reader.ReadFloat();
        d.UpLiftLoad = reader.ReadFloat();
        d.FinalBearingPressure_ = reader.ReadFloat();
        d.GravityBearingPressure = reader.ReadFloat();
        d.EccentricityBearingPressure = reader.ReadFloat();
    } catch (const TKXReadError&) {
        return false;
    }
    return true;
}

// Writes the current layout whatever version the record came from, which is how an upgrade gains
// the newer fields. A change to the order or the set of fields here needs the same change in
// ReadRecord and a new file version, as existing files carry the old order.
void WriteRecord(TKXWriter& writer, const TFootingRecord& rec)
{
    const TFootingInputRecord& r = rec.FootingInputRecord;
    const TDesignData& d = rec.DesignData;
    writer.WriteString(r.Mark);
    writer.WriteString(r.Description);
    writer.WriteInteger(r.SoilBearingPressure);
    writer.WriteInteger(r.FoundingDepth);
    writer.WriteInteger(r.FootingDepth);
    writer.WriteInteger(r.UpStand);
    writer.WriteInteger(r.FootingShape);
    writer.WriteInteger(r.MinimiumDiameter);
    writer.WriteFloat(r.RectangleWidth);
    writer.WriteFloat(r.AdditionalGravityLoad);
    writer.WriteFloat(r.MassOfConcrete);
    writer.WriteBoolean(r.CheckForUpLift);
    writer.WriteBoolean(r.IncludeWtFooting);
    writer.WriteFloat(r.AdditionalUpliftLoad);
    writer.WriteString(r.SoilType);
    writer.WriteBoolean(r.ModifyFoundingDepth);
    writer.WriteString(r.Notes);
    for (int i = 1; i <= MarkCount; ++i) {
        writer.WriteString(r.MarkToDesign[i].Mark);
        writer.WriteInteger(r.MarkToDesign[i].Reaction);
    }
    writer.WriteInteger(r.Eccentricity);
    writer.WriteInteger(r.RectangleEdgeDistance1);
    writer.WriteFloat(r.UpRectangleWidth);
    writer.WriteBoolean(r.CalculatedOk);
    writer.WriteBoolean(r.CalculationQuerry);
    writer.WriteFloat(r.AppliedGravityLoad);
    writer.WriteFloat(r.AppliedUpLiftLoad);
    for (int i = 1; i <= MarkCount; ++i) {
        const TEccecRecord& e = r.EccentricityRecord[i];
        writer.WriteString(e.Mark);
        writer.WriteInteger(e.XOffSet);
        writer.WriteInteger(e.YOffSet);
        writer.WriteInteger(e.XFrom);
        writer.WriteInteger(e.YFrom);
        writer.WriteInteger(e.Reaction);
    }
    writer.WriteBoolean(r.LockDepth);
    writer.WriteBoolean(r.LockWidth);
    writer.WriteDateTime(r.DateMarkCreated);
    writer.WriteDateTime(r.DateMarkLastEdited);
    writer.WriteInteger(d.Diameter);
    writer.WriteInteger(d.Edge);
    writer.WriteInteger(d.UpDiameter);
    writer.WriteInteger(d.UpFootingDepth);
    writer.WriteInteger(d.UpEdge);
    // The order of this list is the file order and must match the ten ReadFloat calls at the end
    // of ReadRecord.
    for (double v : {d.BearingArea, d.WeightConc, d.WeightSoil, d.FrictionAngle, d.SoilMass, d.GravityLoad,
                     d.UpLiftLoad, d.FinalBearingPressure_, d.GravityBearingPressure, d.EccentricityBearingPressure})
        writer.WriteFloat(v);
}

// Picks the fields out of one record by fixed byte offsets; record must point to
// Version1RecordSize bytes. Bytes 0 to 3, 140 to 143 and 11502 to 11583 are skipped. The two
// dates, GravityBearingPressure and EccentricityBearingPressure are not filled from the record and
// keep the values of a new TFootingRecord.
TFootingRecord ReadVersion1Record(const char* record)
{
    TFootingRecord rec;
    TFootingInputRecord& r = rec.FootingInputRecord;
    TDesignData& d = rec.DesignData;
    // A short string takes its capacity plus one byte: this one covers 4 to 19, so the description
    // starts at 20 and, with 103 characters, ends at 123, just before the integer at 124.
    r.Mark = shortStringAt(record, 4, 15);
    r.Description = shortStringAt(record, 20, 103);
    r.SoilBearingPressure = int32At(record, 124);
    r.FoundingDepth = int32At(record, 128);
    r.FootingDepth = int32At(record, 132);
    r.UpStand = int32At(record, 136);
    r.FootingShape = int32At(record, 144);
    r.MinimiumDiameter = int32At(record, 148);
    r.RectangleWidth = doubleAt(record, 152);
    r.AdditionalGravityLoad = doubleAt(record, 160);
    r.MassOfConcrete = doubleAt(record, 168);
    r.CheckForUpLift = record[176] != 0;
    r.IncludeWtFooting = true;
    r.AdditionalUpliftLoad = doubleAt(record, 180);
    r.SoilType = shortStringAt(record, 188, 40);
    r.ModifyFoundingDepth = record[229] != 0;
    // the notes were kept in two short strings, one after the other
    r.Notes = WinAnsi::toUnicode(shortStringBytesAt(record, 230, 255) + shortStringBytesAt(record, 486, 255));
    for (int i = 1; i <= MarkCount; ++i) {
        // Entries are 20 bytes: a 16-byte short string, then the reaction. Entry 2 starts at 764
        // and has its reaction at 780. Index 0 of the array is left unused.
        const int at = 744 + 20 * (i - 1);
        r.MarkToDesign[i].Mark = shortStringAt(record, at, 15);
        r.MarkToDesign[i].Reaction = int32At(record, at + 16);
    }
    r.Eccentricity = int32At(record, 10904);
    r.RectangleEdgeDistance1 = int32At(record, 10908);
    r.UpRectangleWidth = doubleAt(record, 10912);
    r.CalculatedOk = record[10920] != 0;
    r.CalculationQuerry = record[10921] != 0;
    r.AppliedGravityLoad = doubleAt(record, 10924);
    r.AppliedUpLiftLoad = doubleAt(record, 10932);
    for (int i = 1; i <= MarkCount; ++i) {
        // Entries are 28 bytes: the mark, two integers, then three single signed bytes and one
        // byte not read. Entry 20 starts at 11472 and ends at 11499, right before the lock flags
        // at 11500.
        const int at = 10940 + 28 * (i - 1);
        TEccecRecord& e = r.EccentricityRecord[i];
        e.Mark = shortStringAt(record, at, 15);
        e.XOffSet = int32At(record, at + 16);
        e.YOffSet = int32At(record, at + 20);
        e.XFrom = static_cast<qint8>(record[at + 24]);
        e.YFrom = static_cast<qint8>(record[at + 25]);
        e.Reaction = static_cast<qint8>(record[at + 26]);
    }
    r.LockDepth = record[11500] != 0;
    r.LockWidth = record[11501] != 0;
    d.Diameter = int32At(record, 11584);
    d.Edge = int32At(record, 11588);
    d.UpDiameter = int32At(record, 11592);
    d.UpFootingDepth = int32At(record, 11596);
    d.UpEdge = int32At(record, 11600);
    // The order of the pointers is the order of the doubles in the record: k = 3, the friction
    // angle, is read at 11628, and the last one at 11660.
    double* eight[] = {&d.BearingArea, &d.WeightConc, &d.WeightSoil, &d.FrictionAngle,
                       &d.SoilMass, &d.GravityLoad, &d.UpLiftLoad, &d.FinalBearingPressure_};
    for (int k = 0; k < 8; ++k)
        *eight[k] = doubleAt(record, 11604 + 8 * k);
    return rec;
}

// Rewrites a version 2 file in the current layout. The records are all held in memory before
// anything is written, because source and target are the same path; one unreadable record ends the
// upgrade with the old file untouched. The reason goes to error when the caller passes one, and no
// message is shown here.
bool UpdateFileVersion2(const QString& folder, const QString& jobName, QString* error)
{
    const QString path = footingFileName(folder, jobName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QList<TFootingRecord> records;
    {
        // The reader lives in its own block so that it is gone before the file below it is closed.
        TKXReader reader(&file, 1024);
        qint32 count = 0;
        try {
            reader.ReadInteger(); // the version, 2
            count = reader.ReadInteger();
        } catch (const TKXReadError& e) {
            if (error)
                *error = e.message();
            return false;
        }
        for (qint32 i = 0; i < count; ++i) {
            TFootingRecord rec;
            if (!ReadRecord(reader, rec, 2)) {
                if (error)
                    *error = QStringLiteral("record %1 of %2 could not be read").arg(i + 1).arg(count);
                return false;
            }
            records.append(rec);
        }
    }
    file.close();
    return writeWholeFile(path, records, error);
}

// Converts a file of the first layout. It has no header, so the number of records comes from the
// file size alone.
bool TFootingData::UpdateOrigionalFileStructure(const QString& folder, const QString& jobName)
{
    const QString path = footingFileName(folder, jobName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(text(UnableToOpenText));
        return false;
    }
    const qint64 size = file.size();
    // The size must be a whole, non-zero multiple of the record size: three records' worth gives a
    // count of 3, one byte more is refused. The upper limit keeps the count within the 32-bit
    // field of the new header.
    if (size <= 0 || size % Version1RecordSize != 0 || size / Version1RecordSize > std::numeric_limits<qint32>::max()) {
        fail(text(UnableToOpenText));
        return false;
    }
    // converted record by record into the new file, which replaces the old
    // one only when every record was read and written
    const qint32 count = static_cast<qint32>(size / Version1RecordSize);
    // Tells a short read of the old file from a failed write of the new one, as both make saveWith
    // return false; the message below depends on it.
    bool readWhole = true;
    QString error;
    const bool saved = AtomicSave::saveWith(
        path,
        [&](QIODevice& device) {
            std::unique_ptr<TKXWriter> writer;
            OpenFileToWrite(device, writer, count);
            QByteArray record(Version1RecordSize, '\0');
            for (qint32 i = 0; i < count; ++i) {
                // The header already promises count records, so a short read has to abandon the
                // whole new file.
                if (file.read(record.data(), Version1RecordSize) != Version1RecordSize) {
                    readWhole = false;
                    return false;
                }
                WriteRecord(*writer, ReadVersion1Record(record.constData()));
            }
            return writer->FlushBuffer() && !writer->hasError();
        },
        &error);
    if (!saved) {
        fail(readWhole ? QStringLiteral("The footing file %1 could not be upgraded: %2").arg(path, error)
                       : text(UnableToOpenText));
        return false;
    }
    return true;
}

// Keeps the reason for the caller and also shows it to the user. The damaged-record cases in Load
// and GetAllMarks set m_loadError directly and so show no message.
void TFootingData::fail(const QString& why)
{
    m_loadError = why;
    newkelvrawerr::KELVRAShowMessage(why);
}

// Starts a file with the version and then the count, the two integers that the reading side takes
// off before the first record. The count must therefore be known before any record is written. The
// string mode is set first so that it holds for every string that follows.
void TFootingData::OpenFileToWrite(QIODevice& device, std::unique_ptr<TKXWriter>& writer, qint32 count)
{
    writer = std::make_unique<TKXWriter>(&device, 1024);
    writer->SetEightBitStrings(true);
    writer->WriteInteger(CurrentFileVersion);
    writer->WriteInteger(count);
}

// Returns true with the reader standing at the first record and count set. On false, stream and
// reader are null.
bool TFootingData::OpenFileToRead(const QString& folder, const QString& jobName, std::unique_ptr<QFile>& stream,
                                  std::unique_ptr<TKXReader>& reader, qint32& count)
{
    // The reader is released before the stream because it works on that file through a plain
    // pointer.
    reader.reset();
    stream.reset();
    m_loadError.clear();
    const QString path = footingFileName(folder, jobName);
    // A job without a footing file is not an error: the result is false with m_loadError empty,
    // which sets it apart from a file that failed to open.
    if (!QFileInfo(path).isFile())
        return false;
    qint32 version = 1;
    {
        // The block closes this first look at the file before an upgrade replaces it.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(text(UnableToOpenText));
            return false;
        }
        TKXReader probe(&file, 1024);
        try {
            version = probe.ReadInteger();
            // The count is read just to see that the header is whole. If either integer is
            // missing, the version falls back to 1, even when a 2 was already read, and the size
            // check of the first layout decides.
            probe.ReadInteger();
        } catch (const TKXReadError&) {
            version = 1;
        }
    }
    if (version == 2) {
        QString error;
        if (!UpdateFileVersion2(folder, jobName, &error)) {
            fail(QStringLiteral("The footing file %1 could not be upgraded: %2").arg(path, error));
            return false;
        }
    } else if (version != CurrentFileVersion) {
        // any other first value: the first layout, when the size says so
        if (!UpdateOrigionalFileStructure(folder, jobName))
            return false;
    }
    // Opened again from the start, since an upgrade may have put a new file at this path. Both
    // objects stay local until the header is read, so a failure hands nothing half-opened to the
    // caller.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        fail(text(UnableToOpenText));
        return false;
    }
    auto r = std::make_unique<TKXReader>(file.get(), 1024);
    try {
        r->ReadInteger();
        count = r->ReadInteger();
    } catch (const TKXReadError&) {
        fail(text(UnableToOpenText));
        return false;
    }
    // Moving the owner does not move the QFile itself, so the reader's pointer to it stays valid.
    stream = std::move(file);
    reader = std::move(r);
    return true;
}

void TFootingData::clearRecord()
{
    FootingRecord = TFootingRecord();
}

// Makes the record with this mark the current one, ignoring case; the first match wins, and an
// empty mark takes the first record of the file. When nothing matches, the current record is left
// cleared.
void TFootingData::Load(const QString& folder, const QString& jobName, const MarkString& mark)
{
    const QString wanted = markOf(mark);
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    // The results of an earlier design are dropped before the file is opened, so they do not
    // linger beside a cleared record when opening fails.
    NotDesigned = false;
    UpliftWeightConc = 0;
    MemberGravityLoads.fill(0);
    if (!OpenFileToRead(folder, jobName, stream, reader, count)) {
        clearRecord();
        DataChanged = false;
        return;
    }
    bool matched = false;
    for (qint32 i = 0; i < count; ++i) {
        // Each round starts from a fresh record, so no field of the one before carries over.
        clearRecord();
        if (!ReadRecord(*reader, FootingRecord)) {
            // The search stops here because the start of the next record is unknown after a failed
            // read. The partly filled record is cleared below, and m_loadError tells this case
            // from a mark that is not in the file.
            m_loadError = QStringLiteral("The footing file %1 is damaged and could not be read whole.")
                              .arg(footingFileName(folder, jobName));
            break;
        }
        if (wanted.isEmpty() || FootingRecord.FootingInputRecord.Mark.compare(wanted, Qt::CaseInsensitive) == 0) {
            matched = true;
            break;
        }
    }
    reader.reset();
    stream.reset();
    if (!matched)
        clearRecord();
    DataChanged = false;
}

// Lists the marks in file order, or sorted when sortOrder is 1, without touching the current
// record. If given, descriptions gets one entry per mark at the same index.
void TFootingData::GetAllMarks(const QString& folder, const QString& jobName, QStringList& marks,
                               QStringList* descriptions, int sortOrder)
{
    marks.clear();
    if (descriptions)
        descriptions->clear();
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    if (!OpenFileToRead(folder, jobName, stream, reader, count))
        return;
    for (qint32 i = 0; i < count; ++i) {
        TFootingRecord rec;
        if (!ReadRecord(*reader, rec)) {
            // The marks read before the damaged record stay in the lists; m_loadError is the sign
            // that they are incomplete.
            m_loadError = QStringLiteral("The footing file %1 is damaged and could not be read whole.")
                              .arg(footingFileName(folder, jobName));
            break;
        }
        marks.append(rec.FootingInputRecord.Mark);
        if (descriptions)
            descriptions->append(rec.FootingInputRecord.Description);
    }
    if (sortOrder == 1)
        KelvraCompString::SetStringListInOrder(marks, descriptions);
}

// The width is stored as a floating-point number and handed out as a whole one, with the fraction
// cut off.
int TFootingData::GetRectangleWidth() const
{
    return RealToInt::truncToInt(in().RectangleWidth);
}

int TFootingData::GetUpRectangleWidth() const
{
    return RealToInt::truncToInt(in().UpRectangleWidth);
}

// Entries count from 1, as in the file loops; 0 or an index past MarkCount gives an empty string
// instead of reading outside the entries.
QString TFootingData::GetMarkToDesignMark(int i) const
{
    return i >= 1 && i <= MarkCount ? in().MarkToDesign[i].Mark : QString();
}

// Gives 0 for an index outside 1..MarkCount, which looks the same as a stored reaction of 0.
int TFootingData::GetMarkToDesignReaction(int i) const
{
    return i >= 1 && i <= MarkCount ? in().MarkToDesign[i].Reaction : 0;
}

} // namespace ZudoroVodiDataClass
