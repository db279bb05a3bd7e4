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

    bool open(const QString& file, bool write)
    {
        if (!m_doc)
            return false;
        m_fp = std::fopen(QFile::encodeName(file).constData(), write ? "r+b" : "rb");
        if (!m_fp)
            return false;
        m_open = PX_open_fp(m_doc, m_fp) == 0;
        return m_open;
    }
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
            setError(error, QStringLiteral("The job table ") + file + QStringLiteral(" can not be read."));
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
    if (!table.open(FileName(DataFolder), false)) {
        setError(error, QStringLiteral("The job table ") + FileName(DataFolder) + QStringLiteral(" can not be read."));
        return false;
    }
    const int id = table.fieldIndex(QStringLiteral("JobID"));
    for (int i = 0; i < table.recordCount(); ++i) {
        Record record(table);
        if (!readRecord(table, i, record)) {
            setError(error, QStringLiteral("The job table ") + FileName(DataFolder) +
                                QStringLiteral(" can not be read whole."));
            return false;
        }
        IDs << record.text(id);
    }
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
        if (!table.open(FileName(DataFolder), false)) {
            setError(error,
                     QStringLiteral("The job table ") + FileName(DataFolder) + QStringLiteral(" can not be read."));
            return false;
        }
        const int title = table.fieldIndex(QStringLiteral("JobTitle"));
        for (int i = 0; i < table.recordCount() && recno < 0; ++i) {
            Record record(table);
            if (readRecord(table, i, record) && record.text(title) == JobTitle)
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
