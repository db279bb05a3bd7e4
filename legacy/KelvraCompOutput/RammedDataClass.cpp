/*
 * Reads and writes the wall records of a job and hands them to the rest of the program one at a
 * time. A file holds a version number, a record count and then the records, so the read and write
 * routines depend on the same field order. Reading goes through OpenFileToRead, which first
 * rewrites a version 1 or 2 file as version 3 and then leaves the reader at the first record.
 * TRammedEarthData sits on top: LoadAllMarks fills the lists of marks and descriptions, and
 * LoadMark scans the file again for one record and keeps it as the current one.
 */
#include "legacy/KelvraCompOutput/RammedDataClass.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace RammedDataClass {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString damagedText(const QString& path)
{
    return QLatin1String(UnableToOpenText) + u'\n'
        + QStringLiteral("The wall file %1 is damaged and could not be read whole.").arg(path);
}

// A - Z compared without their case, every other character as it is.
bool sameMark(const QString& a, const QString& b)
{
    // The loop indexes both strings by the length of a, so unequal lengths must be turned away
    // first.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        // For example 'b' (98) becomes 'B' (66), so "w1b" matches "W1B", while "é" and "É" stay
        // different.
        if (x >= u'a' && x <= u'z')
            x = QChar(x.unicode() - 32);
        if (y >= u'a' && y <= u'z')
            y = QChar(y.unicode() - 32);
        if (x != y)
            return false;
    }
    return true;
}

// Holds the whole file in memory before anything is written. A record that ends too soon therefore
// returns before the save begins, and the old file is not touched.
bool upgrade(const QString& folder, const QString& job, qint32 version, QString* error)
{
    const QString path = wallFileName(folder, job);
    QList<TInputRecord> records;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            setError(error, QLatin1String(UnableToOpenText));
            return false;
        }
        TKXReader reader(&file, 1024);
        try {
            // The version integer is read only to step past it; the caller has already chosen the
            // layout through `version`.
            reader.ReadInteger();
            const qint32 count = reader.ReadInteger();
            // Thrown rather than returned, so that a bad count ends in the same damaged-file
            // message as a short record.
            if (count < 0)
                throw TKXReadError(QStringLiteral("negative count"));
            for (qint32 i = 0; i < count; ++i) {
                TInputRecord r;
                ReadMark(reader, r, version);
                records.append(r);
            }
        } catch (const TKXReadError&) {
            setError(error, damagedText(path));
            return false;
        }
    }
    QString why;
    // The block above has closed the file by now, so no handle of this function is still open on
    // the path being saved.
    const bool saved = AtomicSave::saveWith(
        path,
        [&records](QIODevice& device) {
            std::unique_ptr<TKXWriter> writer;
            OpenFileToWrite(device, writer, static_cast<qint32>(records.size()));
            for (const TInputRecord& r : records)
                WriteMark(*writer, r);
            // The flush comes before the error test, so that a failure while the last buffered
            // bytes go out also makes the save count as failed.
            return writer->FlushBuffer() && !writer->hasError();
        },
        &why);
    if (!saved)
        setError(error, QStringLiteral("The wall file %1 could not be upgraded: %2").arg(path, why));
    return saved;
}

} // namespace

QString wallFileName(const QString& folder, const QString& job)
{
    // Nothing is put between the parts, so `folder` must end with its own separator: "jobs/" and
    // "A12" give "jobs/A12.RAM".
    return folder + job + QLatin1String(WallFileExtension);
}

QString WallTypeName(int wallType)
{
    switch (wallType) {
    case 0:
        return QStringLiteral("clay brick");
    case 1:
        return QStringLiteral("concrete block");
    case 2:
        return QStringLiteral("mud brick");
    case 3:
        return QStringLiteral("rammed earth");
    default:
        return QStringLiteral("wall");
    }
}

// Must run before the first WriteMark, and the caller must then write exactly `count` records,
// since readers rely on that number. The writer keeps using `device`, which has to outlive it.
void OpenFileToWrite(QIODevice& device, std::unique_ptr<TKXWriter>& writer, qint32 count)
{
    writer = std::make_unique<TKXWriter>(&device, 1024);
    writer->SetEightBitStrings(true);
    writer->WriteInteger(CurrentFileVersion);
    writer->WriteInteger(count);
}

void ReadMark(TKXReader& reader, TInputRecord& r, qint32 version)
{
    // Clears what an earlier read left in `r`, so that fields absent from an older layout hold
    // their defaults and not the values of another record.
    r = TInputRecord();
    r.Increment = 0; // a record starts with every field zero or empty
    r.Mark = reader.ReadString();
    r.Description = reader.ReadString();
    r.Notes = reader.ReadString();
    r.RammedEarthWeight = reader.ReadFloat();
    r.SurchargeUniformLoad = reader.ReadFloat();
    r.AppliedWindPressure = reader.ReadFloat();
    r.WallThickness = reader.ReadInteger();
    r.WallHeight = reader.ReadInteger();
    r.TensionCrackDepth = reader.ReadInteger();
    r.Increment = reader.ReadInteger();
    r.SurchargeWallHeight = reader.ReadInteger();
    // A version 1 record stops before these fields and keeps wall type 0 and an empty bitmap name;
    // versions 1 and 2 both keep zero dates. Reading them regardless would consume the start of
    // the next record.
    if (version >= 2) {
        r.WallType = reader.ReadInteger();
        r.BitMapFileName = reader.ReadString();
    }
    if (version >= 3) {
        r.DateMarkCreated = reader.ReadDateTime();
        r.DateMarkLastEdited = reader.ReadDateTime();
    }
}

void WriteMark(TKXWriter& w, const TInputRecord& r)
{
    // The order here must stay that of ReadMark for version 3. The file has no field names, so a
    // swapped or added field would shift everything after it.
    w.WriteString(r.Mark);
    w.WriteString(r.Description);
    w.WriteString(r.Notes);
    for (double v : {r.RammedEarthWeight, r.SurchargeUniformLoad, r.AppliedWindPressure})
        w.WriteFloat(v);
    for (qint32 v : {r.WallThickness, r.WallHeight, r.TensionCrackDepth, r.Increment, r.SurchargeWallHeight,
                     r.WallType})
        w.WriteInteger(v);
    w.WriteString(r.BitMapFileName);
    w.WriteDateTime(r.DateMarkCreated);
    w.WriteDateTime(r.DateMarkLastEdited);
}

bool UpDateFromFileVersion1(const QString& folder, const QString& job, QString* error)
{
    return upgrade(folder, job, 1, error);
}

bool UpDateFromFileVersion2(const QString& folder, const QString& job, QString* error)
{
    return upgrade(folder, job, 2, error);
}

// Looks at the version with a short-lived reader, upgrades if needed, then opens the file afresh.
// The outputs `stream` and `reader` are filled only on success; `count` may already have been
// changed on a failure.
bool OpenFileToRead(std::unique_ptr<QFile>& stream, std::unique_ptr<TKXReader>& reader, qint32& count,
                    const QString& folder, const QString& job, QString* error)
{
    reader.reset();
    stream.reset();
    const QString path = wallFileName(folder, job);
    // A job without a wall file is not an error: `error` is left alone, so LoadAllMarks ends with
    // empty lists and no load error.
    if (!QFileInfo(path).isFile())
        return false;
    qint32 version = 0;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            setError(error, QLatin1String(UnableToOpenText));
            return false;
        }
        TKXReader probe(&file, 1024);
        try {
            version = probe.ReadInteger();
        } catch (const TKXReadError&) {
            // A file too short to hold a version gets 0, which the range test below turns away.
            version = 0;
        }
    }
    // only the three known layouts are read; any other file is left alone
    if (version < 1 || version > CurrentFileVersion) {
        setError(error, QLatin1String(UnableToOpenText));
        return false;
    }
    // Version 1 goes straight to version 3 in one rewrite. `version` still holds 1 afterwards, so
    // the version 2 step below is not run as well.
    if (version == 1 && !UpDateFromFileVersion1(folder, job, error))
        return false;
    if (version == 2 && !UpDateFromFileVersion2(folder, job, error))
        return false;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        setError(error, QLatin1String(UnableToOpenText));
        return false;
    }
    auto r = std::make_unique<TKXReader>(file.get(), 1024);
    try {
        // Steps past the version, so that after the count the reader stands at the first record.
        r->ReadInteger();
        count = r->ReadInteger();
    } catch (const TKXReadError&) {
        setError(error, QLatin1String(UnableToOpenText));
        return false;
    }
    if (count < 0) {
        setError(error, damagedText(path));
        return false;
    }
    // The reader holds a plain pointer to the file, which stays valid because moving the
    // unique_ptr does not move the QFile itself.
    stream = std::move(file);
    reader = std::move(r);
    return true;
}

TRammedEarthData::TRammedEarthData()
{
    Init();
}

// Resets the current record and its changed flag only; the mark lists, the load error and the
// critical results keep their values.
void TRammedEarthData::Init()
{
    InputRecord = TInputRecord();
    DataChanged = false;
}

// Entry i of AllMarks and entry i of AllDescriptions come from the same record. If the file breaks
// off part way, the records read before that stay in the lists and the load error is set, so
// callers should look at both.
void TRammedEarthData::LoadAllMarks(const QString& folder, const QString& job)
{
    AllMarks.clear();
    AllDescriptions.clear();
    m_loadError.clear();
    // the reader goes before the file it reads
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    if (!OpenFileToRead(stream, reader, count, folder, job, &m_loadError))
        return;
    try {
        for (qint32 i = 0; i < count; ++i) {
            TInputRecord r;
            ReadMark(*reader, r);
            AllMarks.append(r.Mark);
            AllDescriptions.append(r.Description);
        }
        // the stated marks are all: anything after them is damage
        if (!reader->atEnd())
            m_loadError = damagedText(wallFileName(folder, job));
    } catch (const TKXReadError&) {
        m_loadError = damagedText(wallFileName(folder, job));
    }
}

// Reads from the start of the file until a record matches, and the first match wins if a mark
// occurs twice. Damage behind the match goes unnoticed here, because reading stops there.
void TRammedEarthData::LoadMark(const QString& folder, const QString& job, const QString& mark)
{
    m_loadError.clear();
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    bool matched = false;
    if (OpenFileToRead(stream, reader, count, folder, job, &m_loadError)) {
        try {
            for (qint32 i = 0; i < count && !matched; ++i) {
                TInputRecord r;
                ReadMark(*reader, r);
                // An empty `mark` takes the first record, whatever it is called.
                if (mark.isEmpty() || sameMark(r.Mark, mark)) {
                    InputRecord = r;
                    matched = true;
                }
            }
        } catch (const TKXReadError&) {
            m_loadError = damagedText(wallFileName(folder, job));
        }
    }
    // When nothing matched, the previous wall must not remain as if it were the one asked for, so
    // the record falls back to its defaults, with an increment of 1.
    if (!matched)
        InputRecord = TInputRecord();
    DataChanged = false;
}

void TRammedEarthData::GetAllMarks(QStringList& list, QStringList* descriptionList, int sorted) const
{
    list = AllMarks;
    if (descriptionList)
        *descriptionList = AllDescriptions;
    // Both lists go to the sort together, because a description belongs to the mark at the same
    // index. Any value of `sorted` other than 1 keeps the file order.
    if (sorted == 1)
        KelvraCompString::SetStringListInOrder(list, descriptionList);
}

} // namespace RammedDataClass
