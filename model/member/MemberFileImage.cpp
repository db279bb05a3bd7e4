/*
 * Holds a member file in memory and splits it into mark records, so that a rewrite can copy
 * untouched records as raw bytes. Control runs from open, which upgrades the file, loads it and
 * reads the header, to next or readAll, which decode one mark at a time and note where its bytes
 * begin and end. recordBytes and recordRange work only on records already read that way. The
 * MemberFileWriting functions supply the other half: a header, an encoded mark and the replacement
 * of the file on disk.
 */
#include "model/member/MemberFileImage.h"

#include "core/files/AtomicSave.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "model/member/KelvraCompMemberDataTransfer.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

// The ".SYS" test respects letter case: "JOB1" becomes "JOB1.NBM" and "LIB.SYS" stays as it is,
// but "lib.sys" becomes "lib.sys.NBM".
QString MemberFileImage::fileName(const QString& path, const QString& name)
{
    const QString file = name.contains(QLatin1String(".SYS")) ? name : name + QLatin1String(".NBM");
    return SuitePaths::resolve(SuitePaths::fromStored(path), file);
}

MemberFileImage::OpenResult MemberFileImage::open(MaterialCodeTypeSet mct, const QString& path,
                                                  const QString& name, const MessageHost& host, bool& refused)
{
    // Set before the first return, so file() can name the file in a message whatever the result.
    // The resets below let one image be opened again without records of the former file.
    m_file = fileName(path, name);
    m_bytes.clear();
    m_records.clear();
    m_count = 0;
    m_pos = 0;
    m_error.clear();
    m_failedAt = 0;
    m_trailing = false;
    if (!QFileInfo(m_file).isFile())
        return OpenResult::Missing;
    // Must come before the read: it may rewrite the file on disk, and the bytes loaded below have
    // to be those of the current version.
    if (!KelvraCompConvertDataFile::UpdateDataFile(path, name, mct, refused, host))
        return OpenResult::Refused;

    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return OpenResult::Failed;
    }
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        m_bytes.clear();
        return OpenResult::Failed;
    }
    try {
        TKXReader reader(m_bytes);
        // The version is read only to step over it, as the upgrade above has already dealt with
        // it.
        reader.ReadInteger();
        m_count = reader.ReadInteger();
        m_pos = static_cast<qsizetype>(reader.position());
    } catch (const TKXReadError& e) {
        m_error = e.message();
        return OpenResult::Failed;
    }
    // a count past the records there are is found when the first missing
    // record is read, so the records before it stay readable
    if (m_count < 0) {
        m_error = QObject::tr("the file states %1 marks, which it cannot hold").arg(m_count);
        m_count = 0;
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

bool MemberFileImage::next(TBeamDetails& mark)
{
    if (m_records.size() >= m_count) {
        // the count is the file's own word for its marks: whatever follows
        // the last counted one is a mark the count lost, and a rewrite from
        // the counted ones alone would drop it
        if (m_pos < m_bytes.size()) {
            m_trailing = true;
            throw TKXReadError(QObject::tr("%1 bytes follow the %2 marks the file counts")
                                   .arg(m_bytes.size() - m_pos)
                                   .arg(m_count));
        }
        return false;
    }
    const qsizetype start = m_pos;
    // The reader borrows the rest of m_bytes without copying it, so m_bytes must not change while
    // the reader lives. Its position counts from start: a record at 120 that takes 300 bytes puts
    // m_pos at 420.
    TKXReader reader(QByteArray::fromRawData(m_bytes.constData() + start, m_bytes.size() - start));
    KelvraCompMemberDataTransfer::ReadMark(reader, mark);
    // Reached only when the mark was decoded whole; after a damaged record m_pos and m_records
    // still stand at the last good one.
    m_pos = start + static_cast<qsizetype>(reader.position());
    m_records.append(Record{start, m_pos, mark.BM_Mark.toQString(), mark.LD_Mark.toQString(), mark.MarkDeleted});
    return true;
}

bool MemberFileImage::readAll(TBeamDetails& work)
{
    try {
        while (next(work)) {
        }
    } catch (const TKXReadError& e) {
        m_error = e.message();
        // With four records read, damage in the next one gives 5. Bytes after the last of five
        // counted marks give 6, one more than count().
        m_failedAt = static_cast<int>(m_records.size()) + 1;
        return false;
    }
    return true;
}

// The result stays valid after the image is gone or opened again, unlike the view from
// recordRange, which points into m_bytes.
QByteArray MemberFileImage::recordBytes(int index) const
{
    const Record& r = m_records.at(index);
    return m_bytes.mid(r.start, r.end - r.start);
}

QByteArrayView MemberFileImage::recordRange(int first, int last) const
{
    // Lets a caller ask for the records before the first one, 0 to -1, and get an empty piece.
    if (first > last)
        return {};
    const qsizetype start = m_records.at(first).start;
    return QByteArrayView(m_bytes.constData() + start, m_records.at(last).end - start);
}

namespace MemberFileWriting {

QByteArray header(qint32 count)
{
    QByteArray out;
    {
        TKXWriter writer(&out);
        writer.WriteInteger(KelvraCompMemberDataTransfer::MemberFileVersion);
        writer.WriteInteger(count);
    }
    return out;
}

QByteArray encodeMark(const TBeamDetails& mark, bool eightBit)
{
    QByteArray out;
    {
        TKXWriter writer(&out, 16384);
        // Has to precede WriteMark, which writes the texts through this writer.
        writer.SetEightBitStrings(eightBit);
        KelvraCompMemberDataTransfer::WriteMark(writer, mark);
    }
    return out;
}

bool replaceFile(const QString& fileName, const QByteArray& bytes, const MessageHost& host)
{
    return replaceFile(fileName, QList<QByteArrayView>{bytes}, host);
}

bool replaceFile(const QString& fileName, const QList<QByteArrayView>& pieces, const MessageHost& host)
{
    const bool ok = AtomicSave::saveWith(fileName, [&pieces](QIODevice& file) {
        for (const QByteArrayView& piece : pieces) {
            // A short write counts as a failure and ends the save, so a partly written copy is not
            // reported as saved.
            if (file.write(piece.data(), piece.size()) != piece.size())
                return false;
        }
        return true;
    });
    if (!ok) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("An error occured while opening ") + fileName
                                             + QStringLiteral("\nData has not been saved."),
                                         host.application, host.screen);
    }
    return ok;
}

QString refusedSaveText(const QString& fileName, const QString& reason)
{
    return QStringLiteral("The member file ") + fileName + QStringLiteral(" could not be read completely (")
        + reason + QStringLiteral(").\nIt has not been changed, and the data has not been saved.");
}

} // namespace MemberFileWriting
