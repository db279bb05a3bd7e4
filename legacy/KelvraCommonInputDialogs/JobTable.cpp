#include "legacy/KelvraCommonInputDialogs/JobTable.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/text/TDateTime.h"
#include "core/text/WinAnsi.h"
#include "model/jobs/KelvraCompClientData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

extern "C" {
#include <paradox.h>
}

#include <QVariant>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace KelvraCommonInputDialogs::JobTable {

namespace {

using R = TClientRecord;

// groups 4 to 9 of the record, in the table's order
const std::vector<std::pair<QString, std::function<QVariant(const R&)>>>& detailFields()
{
    static const auto fields = [] {
        std::vector<std::pair<QString, std::function<QVariant(const R&)>>> f;
        const auto text = [&](const char* name, QString R::* v) {
            f.emplace_back(QString::fromLatin1(name), [v](const R& r) { return QVariant(r.*v); });
        };
        const auto date = [&](const char* name, TDateTime R::* v) {
            f.emplace_back(QString::fromLatin1(name), [v](const R& r) { return QVariant(static_cast<double>(r.*v)); });
        };
        const auto person = [&](const char* prefix, const std::vector<QString R::*>& v) {
            // Name, Address, Address2, Suburb, State, PostCode, AddressMap, Phone, Mobile, Fax,
            // EmailAddress, CompanyName
            static const char* suffixes[] = {"Name",       "Address", "Address2", "Suburb", "State",
                                             "PostCode",   "AddressMap", "Phone", "Mobile", "Fax",
                                             "EmailAddress", "CompanyName"};
            for (int i = 0; i < 12; ++i)
                f.emplace_back(QString::fromLatin1(prefix) + QString::fromLatin1(suffixes[i]),
                               [p = v[static_cast<size_t>(i)]](const R& r) { return QVariant(r.*p); });
        };
        // the role values in the table's order of one group
        const auto group = [](QString R::* name, QString R::* address, QString R::* address2, QString R::* suburb,
                              QString R::* state, QString R::* postCode, QString R::* map, QString R::* phone,
                              QString R::* mobile, QString R::* fax, QString R::* email, QString R::* company) {
            return std::vector<QString R::*>{name,  address, address2, suburb, state, postCode,
                                             map,   phone,   mobile,   fax,    email, company};
        };
        person("Client", group(&R::ClientName, &R::ClientAddress, &R::ClientAddress2, &R::ClientSuburb,
                               &R::ClientState, &R::ClientPostCode, &R::ClientAddressMap, &R::ClientPhone,
                               &R::ClientMobile, &R::ClientFax, &R::ClientEmailAddress, &R::ClientCompanyName));
        text("JobAddress", &R::JobAddress);
        text("JobAddress2", &R::JobAddress2);
        text("JobSuburb", &R::JobSuburb);
        text("JobPostCode", &R::JobPostCode);
        text("JobAddressMap", &R::JobAddressMap);
        text("JobState", &R::JobState);
        text("RefNo", &R::RefNo);
        text("Brief", &R::Brief);
        text("Brief2", &R::Brief2);
        date("JobCreated", &R::JobCreated);
        text("JobStatus", &R::JobStatus);
        text("JobInvoiceNumber", &R::JobInvoiceNumber);
        date("JobCompletionDate", &R::JobCompletionDate);
        date("JobDueDate", &R::JobDueDate);
        text("ProjectType", &R::ProjectType);
        text("JobPhotoPath", &R::JobPhotoPath);
        person("Builder", group(&R::BuilderName, &R::BuilderAddress, &R::BuilderAddress2, &R::BuilderSuburb,
                                &R::BuilderState, &R::BuilderPostCode, &R::BuilderAddressMap, &R::BuilderPhone,
                                &R::BuilderMobile, &R::BuilderFax, &R::BuilderEmailAddress,
                                &R::BuilderCompanyName));
        {
            const std::vector<QString R::*> v = group(
                &R::BuildingSurveyorName, &R::BuildingSurveyorAddress, &R::BuildingSurveyorAddress2,
                &R::BuildingSurveyorSuburb, &R::BuildingSurveyorState, &R::BuildingSurveyorPostCode,
                &R::BuildingSurveyorAddressMap, &R::BuildingSurveyorPhone, &R::BuildingSurveyorMobile,
                &R::BuildingSurveyorFax, &R::BuildingSurveyorEmailAddress, &R::BuildingSurveyorCompanyName);
            static const char* names[] = {
                "BuildingSurveyorName",     "BuildingSurveyorAddress",   "BuildingSurveyorAddress2",
                "BuildingSurveyorSuburb",   "BuildingSurveyorState",     "BuildingSurveyorPostCode",
                "BuildingSurveyorAddrMap",  "BuildingSurveyorPhone",     "BuildingSurveyorMobile",
                "BuildingSurveyorFax",      "BuildingSurveyorEmailAddr", "BuildingSurveyorCompName"};
            for (int i = 0; i < 12; ++i)
                f.emplace_back(QString::fromLatin1(names[i]),
                               [p = v[static_cast<size_t>(i)]](const R& r) { return QVariant(r.*p); });
        }
        person("Geologist", group(&R::GeologistName, &R::GeologistAddress, &R::GeologistAddress2,
                                  &R::GeologistSuburb, &R::GeologistState, &R::GeologistPostCode,
                                  &R::GeologistAddressMap, &R::GeologistPhone, &R::GeologistMobile,
                                  &R::GeologistFax, &R::GeologistEmailAddress, &R::GeologistCompanyName));
        person("Architect", group(&R::ArchitectName, &R::ArchitectAddress, &R::ArchitectAddress2,
                                  &R::ArchitectSuburb, &R::ArchitectState, &R::ArchitectPostCode,
                                  &R::ArchitectAddressMap, &R::ArchitectPhone, &R::ArchitectMobile,
                                  &R::ArchitectFax, &R::ArchitectEmailAddress, &R::ArchitectCompanyName));
        return f;
    }();
    return fields;
}

// The table's header checked against the file before the library reads
// it: the library trusts the header's sizes and follows the chain of data
// blocks it names, so a cut or changed header could make it read past the
// end or walk the chain for ever. Empty when the table holds together.
QString headerFault(const QByteArray& bytes)
{
    const auto u8 = [&](qsizetype at) { return static_cast<quint8>(bytes[at]); };
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    constexpr qsizetype CommonHeader = 0x58;
    if (bytes.size() < CommonHeader)
        return QStringLiteral("the file is shorter than a table's header");
    const int recordSize = u16(0x00);
    const qsizetype headerSize = u16(0x02);
    const int fileType = u8(0x04);
    const int maxTableSize = u8(0x05);
    const qint64 numRecords = qFromLittleEndian<qint32>(bytes.constData() + 0x06);
    const int fileBlocks = u16(0x0C);
    const int firstBlock = u16(0x0E);
    const int lastBlock = u16(0x10);
    const int numFields = u16(0x21);
    const int versionID = u8(0x39);
    if (fileType != pxfFileTypIndexDB && fileType != pxfFileTypNonIndexDB)
        return QStringLiteral("it is not a data table");
    if (versionID < 3 || versionID > 15)
        return QStringLiteral("its version is unknown");
    static const std::set<int> blockSizes{1, 2, 3, 4, 8, 16, 32};
    if (!blockSizes.contains(maxTableSize))
        return QStringLiteral("its block size is unknown");
    const qsizetype blockSize = qsizetype(maxTableSize) * 0x400;
    constexpr qsizetype BlockHead = 6;
    if (recordSize <= 0 || recordSize > blockSize - BlockHead)
        return QStringLiteral("its record size does not fit its blocks");
    if (numFields <= 0)
        return QStringLiteral("it has no fields");
    // field types and sizes, the table name's pointer, the field names'
    // pointers, the table name, then the field names
    const qsizetype fieldInfo = versionID >= 5 ? 0x78 : CommonHeader;
    const qsizetype tableName = versionID == 12 ? 261 : 79;
    qsizetype names = fieldInfo + qsizetype(numFields) * 2 + 4 + qsizetype(numFields) * 4 + tableName;
    if (headerSize > bytes.size())
        return QStringLiteral("its header is longer than the file");
    if (names + numFields > headerSize)
        return QStringLiteral("its fields do not fit its header");
    int fieldBytes = 0;
    for (int i = 0; i < numFields; ++i) {
        const int type = u8(fieldInfo + 2 * i);
        fieldBytes += type == pxfBCD ? 17 : u8(fieldInfo + 2 * i + 1);
    }
    if (fieldBytes != recordSize)
        return QStringLiteral("its fields do not make up its record size");
    for (int i = 0; i < numFields; ++i) {
        const qsizetype end = bytes.indexOf('\0', names);
        if (end < 0 || end >= headerSize)
            return QStringLiteral("its field names do not fit its header");
        names = end + 1;
    }
    if (bytes.size() != headerSize + qsizetype(fileBlocks) * blockSize)
        return QStringLiteral("its number of blocks does not match the file's size");
    if (fileBlocks == 0) {
        if (firstBlock != 0 || numRecords != 0)
            return QStringLiteral("it names records but holds no blocks");
        return {};
    }
    // the chain of data blocks: each block once, ending in block 0
    std::vector<bool> seen(static_cast<size_t>(fileBlocks) + 1, false);
    qint64 counted = 0;
    int block = firstBlock;
    int last = 0;
    while (block != 0) {
        if (block > fileBlocks || seen[static_cast<size_t>(block)])
            return QStringLiteral("its chain of blocks is broken");
        seen[static_cast<size_t>(block)] = true;
        const qsizetype at = headerSize + qsizetype(block - 1) * blockSize;
        const int used = qFromLittleEndian<qint16>(bytes.constData() + at + 4);
        if (used < -recordSize || used % recordSize != 0 || used + recordSize > blockSize - BlockHead)
            return QStringLiteral("a block holds more than fits into it");
        counted += used / recordSize + 1;
        last = block;
        block = u16(at);
    }
    if (counted != numRecords)
        return QStringLiteral("its blocks hold %1 records, its header %2").arg(counted).arg(numRecords);
    if (last != lastBlock)
        return QStringLiteral("its last block is not the one its header names");
    return {};
}

QString damagedText(const QString& file, const QString& why)
{
    return QStringLiteral("The job table ") + QDir::toNativeSeparators(file) + QStringLiteral(" is damaged (") + why
        + QStringLiteral(") and was left as it is.");
}

void quietErrors(pxdoc_t*, int, const char*, void*) {}

// One open Paradox document, closed and freed on every path.
class Table {
public:
    Table() : m_doc(PX_new3(quietErrors, nullptr, nullptr, nullptr, nullptr)) {}
    ~Table()
    {
        if (m_open)
            PX_close(m_doc);
        if (m_doc)
            PX_delete(m_doc);
        if (m_fp)
            std::fclose(m_fp);
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Opens the table once its header has been checked against the file.
    // False with fault() telling why when the table is damaged; an empty
    // fault when the file cannot be opened at all.
    bool open(const QString& file, bool write)
    {
        QFile in(file);
        if (!m_doc || !in.open(QIODevice::ReadOnly))
            return false;
        m_fault = headerFault(in.readAll());
        in.close();
        if (!m_fault.isEmpty())
            return false;
        m_fp = std::fopen(QFile::encodeName(file).constData(), write ? "r+b" : "rb");
        if (!m_fp)
            return false;
        m_open = PX_open_fp(m_doc, m_fp) == 0;
        if (!m_open)
            m_fault = QStringLiteral("its header cannot be read");
        else if (fieldIndex(QStringLiteral("JobID")) < 0 || fieldIndex(QStringLiteral("JobTitle")) < 0)
            m_fault = QStringLiteral("it has no field JobID or JobTitle");
        return m_open && m_fault.isEmpty();
    }
    const QString& fault() const { return m_fault; }
    pxdoc_t* doc() const { return m_doc; }
    int fieldCount() const { return PX_get_num_fields(m_doc); }
    int recordCount() const { return PX_get_num_records(m_doc); }
    int fieldIndex(const QString& name) const
    {
        const int n = fieldCount();
        for (int i = 0; i < n; ++i) {
            const pxfield_t* f = PX_get_field(m_doc, i);
            if (f && f->px_fname && QString::fromLatin1(f->px_fname).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    const pxfield_t* field(int i) const { return PX_get_field(m_doc, i); }

private:
    pxdoc_t* m_doc = nullptr;
    FILE* m_fp = nullptr;
    bool m_open = false;
    QString m_fault;
};

// The values of one record, owned here; texts kept as 8-bit bytes.
class Record {
public:
    explicit Record(const Table& table) : m_table(table)
    {
        const int n = table.fieldCount();
        m_values.resize(static_cast<size_t>(n));
        m_texts.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            pxval_t& v = m_values[static_cast<size_t>(i)];
            std::memset(&v, 0, sizeof v);
            v.isnull = 1;
            v.type = table.field(i)->px_ftype;
        }
    }
    // Takes the values of a record read from the table.
    void take(pxval_t** read)
    {
        for (size_t i = 0; i < m_values.size(); ++i) {
            const pxval_t* r = read[i];
            pxval_t& v = m_values[i];
            v.isnull = r->isnull;
            if (r->isnull)
                continue;
            if (isText(v.type)) {
                m_texts[i] = QByteArray(r->value.str.val, r->value.str.len);
            } else {
                v.value = r->value;
            }
        }
    }
    QString text(int i) const { return i < 0 ? QString() : WinAnsi::toUnicode(m_texts[static_cast<size_t>(i)]); }
    void set(int i, const QVariant& value)
    {
        if (i < 0)
            return;
        pxval_t& v = m_values[static_cast<size_t>(i)];
        const pxfield_t* f = m_table.field(i);
        if (isText(v.type)) {
            QByteArray bytes = WinAnsi::fromUnicode(value.toString());
            if (v.type == pxfAlpha && bytes.size() > f->px_flen)
                bytes.truncate(f->px_flen);
            m_texts[static_cast<size_t>(i)] = bytes;
            v.isnull = bytes.isEmpty() ? 1 : 0;
            return;
        }
        const double day = value.toDouble();
        if (day == 0.0) {
            v.isnull = 1;
            return;
        }
        const QDate d = DateTimeValue::toDate(day);
        v.isnull = 0;
        // days from 1 January of the year 1, which is day 1
        const long days = PX_GregorianToSdn(d.year(), d.month(), d.day()) - 1721425L;
        if (v.type == pxfTimestamp) {
            const double seconds = std::round((day - std::floor(day)) * 86400.0);
            v.value.dval = static_cast<double>(days) * 86400000.0 + seconds * 1000.0;
        } else if (v.type == pxfDate) {
            v.value.lval = days;
        } else {
            v.isnull = 1;
        }
    }
    // The pointers the library takes; valid while the record lives.
    std::vector<pxval_t*> pointers()
    {
        std::vector<pxval_t*> p;
        for (size_t i = 0; i < m_values.size(); ++i) {
            pxval_t& v = m_values[i];
            if (isText(v.type)) {
                v.value.str.val = m_texts[i].data();
                v.value.str.len = static_cast<int>(m_texts[i].size());
            }
            p.push_back(&v);
        }
        return p;
    }

private:
    static bool isText(int type) { return type == pxfAlpha || type == pxfMemoBLOb || type == pxfFmtMemoBLOb; }

    const Table& m_table;
    std::vector<pxval_t> m_values;
    std::vector<QByteArray> m_texts;
};

void freeRead(pxdoc_t* doc, pxval_t** read, int n)
{
    if (!read)
        return;
    for (int i = 0; i < n; ++i) {
        if (read[i]) {
            if ((read[i]->type == pxfAlpha || read[i]->type == pxfMemoBLOb || read[i]->type == pxfFmtMemoBLOb) &&
                read[i]->value.str.val)
                doc->free(doc, read[i]->value.str.val);
            doc->free(doc, read[i]);
        }
    }
    doc->free(doc, read);
}

bool readRecord(Table& table, int recno, Record& record)
{
    pxval_t** read = PX_retrieve_record(table.doc(), recno);
    if (!read)
        return false;
    record.take(read);
    freeRead(table.doc(), read, table.fieldCount());
    return true;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The message of a table that did not open.
QString openError(const Table& table, const QString& file)
{
    return table.fault().isEmpty() ? QStringLiteral("The job table ") + file + QStringLiteral(" can not be read.")
                                   : damagedText(file, table.fault());
}

// Runs change on a work copy of the table and puts the copy in its place.
bool changeTable(const QString& DataFolder, const std::function<bool(Table&, QString*)>& change, QString* error)
{
    const QString file = FileName(DataFolder);
    QFile original(file);
    if (!original.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("The job table ") + file + QStringLiteral(" can not be read."));
        return false;
    }
    const QByteArray bytes = original.readAll();
    original.close();
    QTemporaryFile work(QFileInfo(file).absolutePath() + QStringLiteral("/JobTable-XXXXXX.tmp"));
    if (!work.open() || work.write(bytes) != bytes.size() || !work.flush()) {
        setError(error, QStringLiteral("A work copy of the job table ") + file + QStringLiteral(" can not be made."));
        return false;
    }
    work.close();
    {
        Table table;
        if (!table.open(work.fileName(), true)) {
            setError(error, openError(table, file));
            return false;
        }
        if (!change(table, error))
            return false;
    }
    QFile changed(work.fileName());
    if (!changed.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("The job table ") + file + QStringLiteral(" can not be written."));
        return false;
    }
    return AtomicSave::saveFile(file, changed.readAll(), error);
}

void WriteJobRecord(const Table& table, Record& record, const TClientData& Job)
{
    for (const auto& [name, value] : detailFields())
        record.set(table.fieldIndex(name), value(Job.ClientRec));
}

} // namespace

QString FileName(const QString& DataFolder)
{
    return SuitePaths::resolve(SuitePaths::fromStored(DataFolder), QStringLiteral("JobTable.DB"));
}

bool Exists(const QString& DataFolder)
{
    return QFileInfo(FileName(DataFolder)).isFile();
}

const QStringList& FieldNames()
{
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("JobID"), QStringLiteral("JobTitle"), QStringLiteral("JobDirectory")};
        for (const auto& field : detailFields())
            n << field.first;
        return n;
    }();
    return names;
}

bool ReadJobIDs(const QString& DataFolder, QStringList& IDs, QString* error)
{
    IDs.clear();
    Table table;
    const QString file = FileName(DataFolder);
    if (!table.open(file, false)) {
        setError(error, openError(table, file));
        return false;
    }
    const int id = table.fieldIndex(QStringLiteral("JobID"));
    QStringList read;
    for (int i = 0; i < table.recordCount(); ++i) {
        Record record(table);
        if (!readRecord(table, i, record)) {
            setError(error, damagedText(file, QStringLiteral("record %1 cannot be read").arg(i + 1)));
            return false;
        }
        if (record.text(id).isEmpty()) {
            // a job ID counted on from a record without one would repeat
            setError(error, damagedText(file, QStringLiteral("record %1 has no job ID").arg(i + 1)));
            return false;
        }
        read << record.text(id);
    }
    IDs = read;
    return true;
}

bool AppendJob(const QString& DataFolder, const QString& JobTitle, const QString& JobDirectory,
               const TClientData& Job, QString* error)
{
    QStringList ids;
    if (!ReadJobIDs(DataFolder, ids, error))
        return false;
    const QString next = NextJobID(ids);
    return changeTable(
        DataFolder,
        [&](Table& table, QString* why) {
            Record record(table);
            record.set(table.fieldIndex(QStringLiteral("JobID")), next);
            record.set(table.fieldIndex(QStringLiteral("JobTitle")), JobTitle);
            record.set(table.fieldIndex(QStringLiteral("JobDirectory")), JobDirectory);
            WriteJobRecord(table, record, Job);
            std::vector<pxval_t*> values = record.pointers();
            if (PX_insert_record(table.doc(), values.data()) < 0) {
                setError(why, QStringLiteral("The job could not be added to the job table."));
                return false;
            }
            return true;
        },
        error);
}

bool EditJob(const QString& DataFolder, const QString& JobTitle, const TClientData& Job, bool& found,
             QString* error)
{
    found = false;
    int recno = -1;
    {
        Table table;
        const QString file = FileName(DataFolder);
        if (!table.open(file, false)) {
            setError(error, openError(table, file));
            return false;
        }
        const int title = table.fieldIndex(QStringLiteral("JobTitle"));
        for (int i = 0; i < table.recordCount() && recno < 0; ++i) {
            Record record(table);
            if (!readRecord(table, i, record)) {
                setError(error, damagedText(file, QStringLiteral("record %1 cannot be read").arg(i + 1)));
                return false;
            }
            if (record.text(title) == JobTitle)
                recno = i;
        }
    }
    if (recno < 0)
        return true;
    found = true;
    return changeTable(
        DataFolder,
        [&](Table& table, QString* why) {
            Record record(table);
            if (!readRecord(table, recno, record)) {
                setError(why, QStringLiteral("The job's record of the job table can not be read."));
                return false;
            }
            WriteJobRecord(table, record, Job);
            std::vector<pxval_t*> values = record.pointers();
            if (PX_update_record(table.doc(), values.data(), recno) < 0) {
                setError(why, QStringLiteral("The job's record of the job table could not be written."));
                return false;
            }
            return true;
        },
        error);
}

} // namespace KelvraCommonInputDialogs::JobTable
