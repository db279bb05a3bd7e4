/*
 * Checks the fields of a mail form, packs the files of the current job into a zip and hands the
 * message with that zip to the mail composer. SendJob takes the folder and job name from the
 * system data and calls WriteJobArchive, which builds the whole archive in memory from the files
 * ExistingJobFiles finds and puts it on disk in one save at the end. SendJob does not call
 * CheckFields, so a caller that wants the fields filled has to run that first. SendJob stops at
 * its first failure and leaves the reason in Error when one is given.
 */
#include "design/dialogs/SendJobToVantreeRules.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "dialogs/SendMail.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>
#include <vector>

namespace SendJobToVantreeRules {

const QStringList& JobFileSuffixes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. ".Zip" is not among the suffixes, so an archive left from an earlier run is not
    // packed into the new one.
    static const QStringList suffixes = {
        QStringLiteral(".TCT"),  QStringLiteral(".VNR"),  QStringLiteral(".NVNR"),
        QStringLiteral(".TCN"),  QStringLiteral(".TOF"),  QStringLiteral(".WPZ"),
        QStringLiteral(".TBD"),  QStringLiteral(".TAD"),  QStringLiteral(".TA3"),
        QStringLiteral("Bracket Cost.DTA"), QStringLiteral("Cost.DTA"), QStringLiteral(".TOFN"),
        QStringLiteral(".TTD"),  QStringLiteral(".ASV"),  QStringLiteral(".TAM"),
        QStringLiteral(".ASVN"),
    };
    return suffixes;
}

Field CheckFields(const MessageFields& Fields, QString* Message)
{
    struct Check {
        const QString* text;
        Field field;
        const char* message;
    };
    const Check checks[] = {
        {&Fields.Name, Field::Name, "No name has been entered"},
        {&Fields.From, Field::From, "No from email address has been entered"},
        {&Fields.To, Field::To, "No to email address has been entered"},
        {&Fields.Subject, Field::Subject, "No subjext has been entered"},
        {&Fields.Message, Field::Message, "No message has been entered"},
    };
    // Only an empty text counts as missing; a single blank passes. Message is left untouched when
    // every field is filled.
    for (const Check& c : checks)
        if (c.text->isEmpty()) {
            if (Message)
                *Message = QString::fromLatin1(c.message);
            return c.field;
        }
    return Field::None;
}

QStringList ExistingJobFiles(const QString& Folder, const QString& Name)
{
    QStringList files;
    for (const QString& suffix : JobFileSuffixes()) {
        QString path;
        // A name that does not resolve inside Folder is skipped silently, like a file that does
        // not exist.
        if (!SuitePaths::resolveInside(Folder, Name + suffix, &path))
            continue;
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

namespace {

struct ZipSourceDeleter {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

QString zipErrorText(zip_error_t* error)
{
    // The text belongs to the error object, so it has to be copied before zip_error_fini runs on
    // that object.
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// The bytes of a finished in-memory archive.
bool readSource(zip_source_t* source, QByteArray& bytes, QString* Error)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) < 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(source) < 0) {
        *Error = zipErrorText(zip_source_error(source));
        return false;
    }
    bytes.resize(qsizetype(st.size));
    const zip_int64_t read = zip_source_read(source, bytes.data(), st.size);
    zip_source_close(source);
    if (read != zip_int64_t(st.size)) {
        *Error = QStringLiteral("the archive could not be read back");
        return false;
    }
    return true;
}

} // namespace

bool WriteJobArchive(const QString& Folder, const QString& Name, QString* ArchivePath, QString* Error)
{
    QString ignored;
    QString& why = Error ? *Error : ignored;
    QString target;
    if (!SuitePaths::resolveInside(Folder, Name + QStringLiteral(".Zip"), &target, &why))
        return false;
    // Set before anything is written, so the caller gets the path even when the archive fails
    // later.
    if (ArchivePath)
        *ArchivePath = target;
    const QDir base(SuitePaths::fromStored(Folder));

    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, ZipSourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        why = zipErrorText(&error);
        zip_error_fini(&error);
        return false;
    }
    // Two references from here on: one is the unique_ptr's, the other passes to the archive when
    // it opens. Without the second, closing the archive would free the buffer before readSource
    // gets to it.
    zip_source_keep(buffer.get());   // the archive closes it; its bytes are read after
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer.get());   // the reference kept for the archive
        why = zipErrorText(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);

    // the contents stay alive until the archive is closed
    std::vector<QByteArray> contents;
    const QStringList files = ExistingJobFiles(Folder, Name);
    contents.reserve(size_t(files.size()));
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("%1 could not be read: %2").arg(path, file.errorString());
            zip_discard(archive);
            return false;
        }
        contents.push_back(file.readAll());
        if (file.error() != QFileDevice::NoError) {
            why = QStringLiteral("%1 could not be read: %2").arg(path, file.errorString());
            zip_discard(archive);
            return false;
        }
        const QByteArray& bytes = contents.back();
        // With 0 as its last argument the source neither copies nor frees the bytes; zip_close
        // reads them.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const QByteArray entry = base.relativeFilePath(path).toUtf8();
        if (!source || zip_file_add(archive, entry.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            why = QString::fromLocal8Bit(zip_strerror(archive));
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // has to be freed here.
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // A failed zip_close leaves the archive open, so it has to be discarded, after its error text
    // is taken.
    if (zip_close(archive) < 0) {
        why = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    QByteArray bytes;
    if (!readSource(buffer.get(), bytes, &why))
        return false;

    return AtomicSave::saveFile(target, bytes, &why);
}

bool SendJob(const TLumoraSystemData& SystemData, const MessageFields& Fields, QString* Error)
{
    QString ignored;
    QString& why = Error ? *Error : ignored;
    const QString folder = SystemData.GetLastFilePath();
    const QString name = SystemData.GetLastFileName();
    if (name.isEmpty()) {
        why = QStringLiteral("no job is open");
        return false;
    }
    QString archive;
    if (!WriteJobArchive(folder, name, &archive, &why))
        return false;
    // The archive stays in the job's folder after the message is handed over; 0 is the one result
    // taken as success.
    const int result = SendJobMapiMessage(RecipientName, Fields.To, Fields.Name, Fields.From, Fields.Subject,
                                          Fields.Message, archive, false);
    if (result != 0) {
        why = SendMail::MapiErrorText(result);
        return false;
    }
    return true;
}

} // namespace SendJobToVantreeRules
