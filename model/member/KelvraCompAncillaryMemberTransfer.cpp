/*
 * Reads and writes a job's .ANC list of ancillary members as one whole file. Reads go through
 * ReadAncillaryFile, which tells the stored forms apart by their first bytes, hands the members
 * over only after a complete read and writes older forms back in the current layout, so reading
 * can change the file on disk. Writes encode the full list in memory and pass it to an atomic
 * save. The functions for a single mark load the full list and search or edit that copy; no state
 * is kept between calls.
 */
#include "model/member/KelvraCompAncillaryMemberTransfer.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/files/TValueType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace KelvraCompAncillaryMemberTransfer {

namespace {

constexpr qint32 CurrentVersion = 2;
// SaveAncilMark and LoadAncilMark both cut a mark to this length, so marks that share their first
// 15 characters are one entry. WriteAncillaryMembers stores marks as given.
constexpr int MarkLength = 15;

// The order of the fields is the file format: the read loop in ReadAncillaryFile takes them back
// in the same order, so a change here needs a new version and a matching branch there.
QByteArray encode(const QList<AncillaryMember>& members)
{
    QByteArray out;
    {
        // The inner block destroys the writer before out is returned, so the bytes are complete by
        // then.
        TKXWriter writer(&out);
        writer.SetEightBitStrings(true);
        writer.WriteInteger(CurrentVersion);
        writer.WriteInteger(static_cast<qint32>(members.size()));
        for (const AncillaryMember& m : members) {
            writer.WriteString(m.mark);
            writer.WriteString(m.memberSize);
            writer.WriteString(m.description);
            writer.WriteString(m.drawingFile);
            writer.WriteInteger(m.scheduleHeading);
        }
    }
    return out;
}

bool writeFile(const QString& file, const QList<AncillaryMember>& members)
{
    const QByteArray bytes = encode(members);
    return AtomicSave::saveFile(file, bytes);
}

// A value stream starts with the tag of its version integer.
bool looksLikeValueStream(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const auto tag = static_cast<quint8>(bytes.front());
    return tag == vaInt8 || tag == vaInt16 || tag == vaInt32;
}

// The older ini form starts with its first section; anything else that is
// not a value stream is a damaged file.
bool looksLikeIniForm(const QByteArray& bytes)
{
    // Leading blanks and line ends are skipped, so "\r\n[Marks]" passes; a file of nothing but
    // white space falls through to false.
    for (const char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '[';
    }
    return false;
}

QString damagedText(const QString& file, const QString& why)
{
    return QObject::tr("The ancillary member file %1 is damaged (%2) and cannot be read; it was left as it is.")
        .arg(QDir::toNativeSeparators(file), why);
}

// Each key under Marks is a mark, and its value is the member size and description joined by a
// tilde. "L4x4~Angle%^galvanized" gives the size "L4x4" and a description of two lines, "Angle"
// and "galvanized". A value without a tilde is all description.
QList<AncillaryMember> fromIni(const QString& file)
{
    TKXIniFile ini(file);
    QStringList keys;
    ini.ReadSection(QStringLiteral("Marks"), keys);
    QList<AncillaryMember> members;
    for (const QString& key : keys) {
        AncillaryMember m;
        m.mark = key;
        // The default text stands for a missing value; such a key still becomes a member, with its
        // text fields left empty.
        const QString value = ini.ReadString(QStringLiteral("Marks"), key, QStringLiteral("not found"));
        if (value != QLatin1String("not found")) {
            const qsizetype tilde = value.indexOf(u'~');
            m.memberSize = tilde >= 0 ? value.left(tilde) : QString();
            m.description = tilde >= 0 ? value.mid(tilde + 1) : value;
            m.description.replace(QLatin1String("%^"), QLatin1String("\r\n"));
            m.drawingFile = ini.ReadString(QStringLiteral("Drawing Files"), key, QString());
        }
        // No heading is read from the ini form, so every member gets 1, the same value the version
        // 1 stream gets.
        m.scheduleHeading = 1;
        members.append(m);
    }
    return members;
}

} // namespace

QString ancillaryFile(const QString& path, const QString& name)
{
    return SuitePaths::resolve(SuitePaths::fromStored(path), name + QStringLiteral(".ANC"));
}

ReadState ReadAncillaryFile(const QString& path, const QString& name, QList<AncillaryMember>& members,
                            QString* error)
{
    // Cleared before any check, so a caller's old entries never survive a failed read.
    members.clear();
    const QString file = ancillaryFile(path, name);
    if (!QFileInfo(file).isFile()) {
        if (error)
            *error = QObject::tr("The ancillary member file %1 does not exist.").arg(QDir::toNativeSeparators(file));
        return ReadState::Missing;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QObject::tr("The ancillary member file %1 cannot be opened; it was left as it is.")
                         .arg(QDir::toNativeSeparators(file));
        return ReadState::Damaged;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    if (!looksLikeValueStream(bytes)) {
        if (!looksLikeIniForm(bytes)) {
            if (error)
                *error = damagedText(file, bytes.trimmed().isEmpty() ? QObject::tr("it is empty")
                                                                      : QObject::tr("it starts with no version"));
            return ReadState::Damaged;
        }
        // the oldest form: converted to a version-2 stream on first reading
        members = fromIni(file);
        // The ini cache is dropped before the same path is overwritten with a value stream, so
        // that no ini text of it stays behind.
        TKXIniFile::clearCache();
        // The result does not decide the return value: the members are already in hand, and if the
        // save fails the old form is still there to be converted on the next read.
        writeFile(file, members);
        return ReadState::Whole;
    }
    // Members are gathered in a local list and handed over only at the end, so a file cut short in
    // its fifth member yields none rather than four.
    QList<AncillaryMember> read;
    qint32 version = 0;
    try {
        TKXReader reader(bytes);
        version = reader.ReadInteger();
        const qint32 count = reader.ReadInteger();
        // Each member takes more than one byte, so a count above the file size cannot be true.
        // Checking it first stops a damaged count from driving the loop.
        if (count < 0 || count > bytes.size())
            throw TKXReadError(QObject::tr("the file states %1 members").arg(count));
        for (qint32 i = 0; i < count; ++i) {
            AncillaryMember m;
            m.mark = reader.ReadString();
            m.memberSize = reader.ReadString();
            m.description = reader.ReadString();
            m.drawingFile = reader.ReadString();
            // Version 1 has no heading in the stream; reading one there would take the start of
            // the next member.
            m.scheduleHeading = version == 1 ? 1 : reader.ReadInteger();
            read.append(m);
        }
        // Left-over bytes mean that the count and the content disagree, which makes the file
        // damaged even though each member could be read.
        if (!reader.atEnd())
            throw TKXReadError(QObject::tr("it goes on after its last member"));
    } catch (const TKXReadError& e) {
        if (error)
            *error = damagedText(file, e.message());
        return ReadState::Damaged;
    }
    members = read;
    if (version == 1)
        writeFile(file, members);
    return ReadState::Whole;
}

bool ReadAncillaryMembers(const QString& path, const QString& name, QList<AncillaryMember>& members, QString* error)
{
    return ReadAncillaryFile(path, name, members, error) == ReadState::Whole;
}

bool WriteAncillaryMembers(const QString& path, const QString& name, const QList<AncillaryMember>& members)
{
    return writeFile(ancillaryFile(path, name), members);
}

void LoadAncilList(QStringList& List, const QString& path, const QString& name)
{
    List.clear();
    QList<AncillaryMember> members;
    // An unreadable or missing file gives the same empty list as a file without members;
    // ReadAncillaryFile is the call that tells them apart.
    if (!ReadAncillaryMembers(path, name, members))
        return;
    for (const AncillaryMember& m : members)
        List.append(m.mark);
}

bool LoadAncilMark(const QString& path, const QString& name, const QString& mark, QString& memberSize,
                   QString& description, QString& drawingFile, int& scheduleHeading)
{
    if (mark.isEmpty())
        return false;
    QList<AncillaryMember> members;
    if (!ReadAncillaryMembers(path, name, members))
        return false;
    // Cut as SaveAncilMark cuts it, or a longer mark would never match its stored form.
    const QString wanted = mark.left(MarkLength);
    for (const AncillaryMember& m : members) {
        if (m.mark == wanted) {
            memberSize = m.memberSize;
            description = m.description;
            drawingFile = m.drawingFile;
            scheduleHeading = m.scheduleHeading;
            return true;
        }
    }
    // Only a mark absent from a readable file clears the texts. The earlier returns leave the
    // caller's values alone, and scheduleHeading is not changed on any failure.
    memberSize.clear();
    description.clear();
    drawingFile.clear();
    return false;
}

bool SaveAncilMark(const QString& path, const QString& name, const QString& mark, const QString& memberSize,
                   const QString& description, const QString& drawingFile, int scheduleHeading)
{
    const AncillaryMember saved{mark.left(MarkLength), memberSize, description, drawingFile, scheduleHeading};
    const QString file = ancillaryFile(path, name);
    QList<AncillaryMember> members;
    // A missing file starts a new list, but one that exists and cannot be read stops the save;
    // going on would replace its members with this single one.
    if (QFileInfo(file).exists() && !ReadAncillaryMembers(path, name, members))
        return false;
    bool replaced = false;
    // The loop runs to the end, so duplicates of the mark all receive the new values. A mark not
    // found is appended, which keeps the order of the others.
    for (AncillaryMember& m : members) {
        if (m.mark == saved.mark) {
            m = saved;
            replaced = true;
        }
    }
    if (!replaced)
        members.append(saved);
    return writeFile(file, members);
}

bool DeleteAncilFile(const QString& path, const QString& name)
{
    return QFile::remove(ancillaryFile(path, name));
}

} // namespace KelvraCompAncillaryMemberTransfer
