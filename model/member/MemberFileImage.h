#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/MessageHost.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

// A member file read whole into memory: its header and, as they are read,
// the byte range, name, load mark and deleted flag of each mark record.
// Rewrites copy the records they keep byte for byte from here, so a save
// parses the file once and re-encodes only the mark it changes.
class MemberFileImage
{
public:
    struct Record {
        qsizetype start = 0;
        qsizetype end = 0;
        QString name;
        QString loadMark;
        bool deleted = false;
    };

    enum class OpenResult { Missing, Refused, Failed, Opened };

    // "<path><name>.NBM", or "<path><name>" for a name holding ".SYS".
    static QString fileName(const QString& path, const QString& name);

    // Brings the file to the current version (UpdateDataFile) and reads it
    // with its header. Failed: the file could not be read or its header is
    // damaged; the reason is in error() and nothing has been shown.
    OpenResult open(MaterialCodeTypeSet mct, const QString& path, const QString& name,
                    const MessageHost& host, bool& refused);

    const QString& file() const { return m_file; }
    qint32 count() const { return m_count; }
    const QString& error() const { return m_error; }

    // Reads the next record into mark (reset first); false when all count
    // records have been read and the file ends there. Raises TKXReadError
    // on a damaged record, with mark holding what was read of it, and on
    // bytes after the last counted record (trailingData() then true).
    bool next(TBeamDetails& mark);
    bool trailingData() const { return m_trailing; }
    // Reads every record not read yet. False on a damaged record, with the
    // reason in error() and its number (1-based) in failedAt().
    bool readAll(TBeamDetails& work);
    int failedAt() const { return m_failedAt; }
    const QList<Record>& records() const { return m_records; }
    QByteArray recordBytes(int index) const;
    // Records first..last (read ones) as they stand in the file, one range.
    QByteArrayView recordRange(int first, int last) const;

private:
    QString m_file;
    QByteArray m_bytes;
    qint32 m_count = 0;
    qsizetype m_pos = 0;
    QList<Record> m_records;
    QString m_error;
    int m_failedAt = 0;
    bool m_trailing = false;
};

namespace MemberFileWriting {

// The header of a member file: the version and the count.
QByteArray header(qint32 count);
// eightBit: every text as an 8-bit Windows-1252 string (the older
// family's model file).
QByteArray encodeMark(const TBeamDetails& mark, bool eightBit = false);
// Writes bytes to a temporary file in the folder of fileName and puts it
// in the file's place only when it is complete. On failure the old file is
// untouched, and "An error occured while opening <file>\nData has not been
// saved." is shown.
bool replaceFile(const QString& fileName, const QList<QByteArrayView>& pieces, const MessageHost& host);
bool replaceFile(const QString& fileName, const QByteArray& bytes, const MessageHost& host);
// The message shown when a member file that could not be read whole is
// not rewritten.
QString refusedSaveText(const QString& fileName, const QString& reason);

} // namespace MemberFileWriting
