/*
 * Keeps slab input records in one file per job: a version number, a record count, then the records
 * one after another with no index. Reading therefore goes from the front, and both loading one
 * mark and listing all marks start with the same opening step. That step checks the version and
 * first rewrites an older file in the current layout, so the loaders only meet current records.
 * Reading and writing must handle the fields in the same order, because nothing in the file names
 * them.
 */
#include "legacy/KelvraCompOutput/BondexIIDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace BondexIIDataClass {

// The parts are joined as they are, so the folder must already end in a separator: "jobs/" and
// "J1" give "jobs/J1" plus the extension.
QString slabFileName(const QString& folder, const QString& job)
{
    return folder + job + QLatin1String(SlabFileExtension);
}

TBondexIIData::TBondexIIData()
{
    Init(BondexIIInputRecord);
}

void TBondexIIData::Init(TBondexIIInputRecord& record)
{
    // Assigning a fresh record brings back the defaults. DataChanged is cleared whichever record
    // is passed.
    record = TBondexIIInputRecord();
    DataChanged = false;
}

void TBondexIIData::fail(const QString& why)
{
    // Keeps the reason for the caller as well as showing it. Record damage met while loading is
    // stored in m_loadError directly, without a message box.
    m_loadError = why;
    newkelvrawerr::KELVRAShowMessage(why);
}

// Writes the header, so the number of records must be known beforehand. The writer works on the
// caller's device and must not outlive it.
void TBondexIIData::OpenFileToWrite(QIODevice& device, qint32 count, std::unique_ptr<TKXWriter>& writer)
{
    writer = std::make_unique<TKXWriter>(&device, 1024);
    writer->SetEightBitStrings(true);
    writer->WriteInteger(CurrentFileVersion);
    writer->WriteInteger(count);
}

bool TBondexIIData::ReadRecord(TKXReader& reader, TBondexIIInputRecord& r, qint32 version)
{
    try {
        r.Mark = reader.ReadString();
        r.Density = reader.ReadInteger();
        r.fc = reader.ReadInteger();
        r.f_sy = reader.ReadInteger();
        r.D_total = reader.ReadInteger();
        r.D_inc = reader.ReadInteger();
        r.AdditionalDL = reader.ReadFloat();
        r.LL = reader.ReadFloat();
        r.lambda_s = reader.ReadFloat();
        r.lambda_l = reader.ReadFloat();
        r.K_cs = reader.ReadFloat();
        r.SlabThick = reader.ReadInteger();
        r.BeamSpan = reader.ReadInteger();
        r.NumSpans = reader.ReadInteger();
        r.Ast_BII = reader.ReadInteger();
        r.tbm = reader.ReadFloat();
        r.NegReoDia = reader.ReadInteger();
        r.NegReoCenters = reader.ReadInteger();
        r.Dct = reader.ReadInteger();
        r.EndBearLength = reader.ReadInteger();
        r.InternalBearLength = reader.ReadInteger();
        r.Description = reader.ReadString();
        r.Notes = reader.ReadString();
        // Version 1 has neither dates nor exposure fields, version 2 has the dates only. A version
        // 2 record thus reads its dates and gets 1 for both exposure fields.
        if (version >= 2) {
            r.DateMarkCreated = reader.ReadDateTime();
            r.DateMarkLastEdited = reader.ReadDateTime();
        } else {
            r.DateMarkCreated = 0;
            r.DateMarkLastEdited = 0;
        }
        if (version >= 3) {
            r.ExposureClassification = reader.ReadInteger();
            r.DegreeofCrackingControl = reader.ReadInteger();
        } else {
            r.ExposureClassification = 1;
            r.DegreeofCrackingControl = 1;
        }
    } catch (const TKXReadError&) {
        // A read that breaks off halfway would leave new and old values mixed, so the whole record
        // goes back to its defaults.
        Init(r);
        return false;
    }
    return true;
}

void TBondexIIData::WriteRecord(TKXWriter& w, const TBondexIIInputRecord& r)
{
    w.WriteString(r.Mark);
    // The order inside each list is the order in the file; moving an entry here without doing the
    // same in ReadRecord would swap values silently. The newest layout is written, whatever
    // version the record came from.
    for (qint32 v : {r.Density, r.fc, r.f_sy, r.D_total, r.D_inc})
        w.WriteInteger(v);
    for (double v : {r.AdditionalDL, r.LL, r.lambda_s, r.lambda_l, r.K_cs})
        w.WriteFloat(v);
    for (qint32 v : {r.SlabThick, r.BeamSpan, r.NumSpans, r.Ast_BII})
        w.WriteInteger(v);
    w.WriteFloat(r.tbm);
    for (qint32 v : {r.NegReoDia, r.NegReoCenters, r.Dct, r.EndBearLength, r.InternalBearLength})
        w.WriteInteger(v);
    w.WriteString(r.Description);
    w.WriteString(r.Notes);
    w.WriteDateTime(r.DateMarkCreated);
    w.WriteDateTime(r.DateMarkLastEdited);
    w.WriteInteger(r.ExposureClassification);
    w.WriteInteger(r.DegreeofCrackingControl);
}

bool TBondexIIData::upgrade(const QString& folder, const QString& job, qint32 version)
{
    const QString path = slabFileName(folder, job);
    QList<TBondexIIInputRecord> records;
    {
        // The file is read whole into memory and closed at the end of this block, before the save
        // writes to the same path.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QLatin1String(UnableToOpenText));
            return false;
        }
        TKXReader reader(&file, 1024);
        qint32 count = 0;
        try {
            // Steps over the version, which the caller has already read.
            reader.ReadInteger();
            count = reader.ReadInteger();
        } catch (const TKXReadError&) {
            fail(QLatin1String(UnableToOpenText));
            return false;
        }
        for (qint32 i = 0; i < count; ++i) {
            TBondexIIInputRecord r;
            if (!ReadRecord(reader, r, version)) {
                // Giving up here comes before any writing, so a damaged old file stays as it was.
                fail(QStringLiteral("The slab file %1 is damaged and could not be read whole.").arg(path));
                return false;
            }
            records.append(r);
        }
    }
    QString error;
    const bool saved = AtomicSave::saveWith(
        path,
        [&records](QIODevice& device) {
            std::unique_ptr<TKXWriter> writer;
            OpenFileToWrite(device, static_cast<qint32>(records.size()), writer);
            for (const TBondexIIInputRecord& r : records)
                WriteRecord(*writer, r);
            // The last values may still sit in the writer's buffer, so the flush comes first and
            // the error check after it. False makes the save count as failed.
            return writer->FlushBuffer() && !writer->hasError();
        },
        &error);
    if (!saved)
        fail(QStringLiteral("The slab file %1 could not be upgraded: %2").arg(path, error));
    return saved;
}

bool TBondexIIData::OpenFileToRead(const QString& folder, const QString& job, qint32& count,
                                   std::unique_ptr<TKXReader>& reader, std::unique_ptr<QFile>& stream)
{
    // The reader goes first because it reads from the stream. Both stay null unless the whole
    // opening succeeds.
    reader.reset();
    stream.reset();
    m_loadError.clear();
    const QString path = slabFileName(folder, job);
    // A job without a slab file is no error: the result is false, but m_loadError stays empty and
    // no message appears.
    if (!QFileInfo(path).isFile())
        return false;
    qint32 version = 0;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QLatin1String(UnableToOpenText));
            return false;
        }
        TKXReader probe(&file, 1024);
        try {
            version = probe.ReadInteger();
        } catch (const TKXReadError&) {
            // A file too short to hold a version gets 0, which the range check below turns away.
            version = 0;
        }
    }
    // only the three known layouts are read; any other file is left alone
    if (version < 1 || version > CurrentFileVersion) {
        fail(QLatin1String(UnableToOpenText));
        return false;
    }
    // The upgrade has already reported its own failure, so nothing is added here.
    if (version < CurrentFileVersion && !upgrade(folder, job, version))
        return false;
    // Opened afresh, so that an upgraded file is read in its new form and from the start.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        fail(QLatin1String(UnableToOpenText));
        return false;
    }
    auto r = std::make_unique<TKXReader>(file.get(), 1024);
    try {
        r->ReadInteger();
        count = r->ReadInteger();
    } catch (const TKXReadError&) {
        fail(QLatin1String(UnableToOpenText));
        return false;
    }
    // Moving the pointer leaves the QFile where it is, so the reader's pointer to it stays valid.
    stream = std::move(file);
    reader = std::move(r);
    return true;
}

void TBondexIIData::Load(const QString& folder, const QString& job, const QString& mark)
{
    // the reader goes before the file it reads
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    // Results belong to the slab loaded before and are dropped even if this load fails.
    BondexIIResultsRecord = TBondexIIResultsRecord();
    if (!OpenFileToRead(folder, job, count, reader, stream)) {
        Init(BondexIIInputRecord);
        return;
    }
    bool matched = false;
    for (qint32 i = 0; i < count; ++i) {
        if (!ReadRecord(*reader, BondexIIInputRecord)) {
            m_loadError = QStringLiteral("The slab file %1 is damaged and could not be read whole.")
                              .arg(slabFileName(folder, job));
            break;
        }
        // An empty mark takes the first record. Otherwise the search stops at the first match, so
        // of two records with the same mark the earlier one is loaded.
        if (mark.isEmpty() || BondexIIInputRecord.Mark == mark) {
            matched = true;
            break;
        }
    }
    // Records are read straight into the member, so without this the last one read would pass for
    // the one asked for.
    if (!matched)
        Init(BondexIIInputRecord);
    DataChanged = false;
}

void TBondexIIData::LoadAllMarks(const QString& folder, const QString& job, int sorted)
{
    MarkList.clear();
    // the reader goes before the file it reads
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    if (!OpenFileToRead(folder, job, count, reader, stream))
        return;
    for (qint32 i = 0; i < count; ++i) {
        // A local record keeps the slab currently loaded from being overwritten.
        TBondexIIInputRecord r;
        if (!ReadRecord(*reader, r)) {
            // Marks read before the damage stay in the list.
            m_loadError = QStringLiteral("The slab file %1 is damaged and could not be read whole.")
                              .arg(slabFileName(folder, job));
            break;
        }
        MarkList.append(r.Mark);
    }
    // Any value other than 1 leaves the marks in file order.
    if (sorted == 1)
        KelvraCompString::SetStringListInOrder(MarkList);
}

} // namespace BondexIIDataClass
