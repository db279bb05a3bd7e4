#pragma once

#include <QString>
#include <QStringList>

// Ancillary members: marks listed on a job's member schedule without a
// record in its member file, kept in "<path><job>.ANC" (a value stream of
// version 2: version, count, then per member its mark, member size,
// description, drawing file and schedule heading). Files of version 1 and
// of the older ini form are brought to version 2 when first read.
namespace KelvraCompAncillaryMemberTransfer {

struct AncillaryMember {
    QString mark;
    QString memberSize;
    QString description;
    QString drawingFile;
    qint32 scheduleHeading = 0;   // 0-based index of the schedule headings

    friend bool operator==(const AncillaryMember&, const AncillaryMember&) = default;
};

QString ancillaryFile(const QString& path, const QString& name);

// How far a reading of the file went: Whole, no file at all, or Damaged (a
// file cut short, changed, or not a list at all), which is never written
// over.
enum class ReadState { Whole, Missing, Damaged };

// Every member of the file in order; true only when the file was read
// whole (members then holds none otherwise). The error names the file.
bool ReadAncillaryMembers(const QString& path, const QString& name, QList<AncillaryMember>& members,
                          QString* error = nullptr);
// The same, telling a missing file from a damaged one.
ReadState ReadAncillaryFile(const QString& path, const QString& name, QList<AncillaryMember>& members,
                            QString* error = nullptr);

// Replaces the whole file by these members, in this order. False, with the
// old file left whole, when the new one cannot be written.
bool WriteAncillaryMembers(const QString& path, const QString& name, const QList<AncillaryMember>& members);

void LoadAncilList(QStringList& List, const QString& path, const QString& name);
bool LoadAncilMark(const QString& path, const QString& name, const QString& mark, QString& memberSize,
                   QString& description, QString& drawingFile, int& scheduleHeading);
// Adds or replaces the member of that mark. False, with the file left as it
// was, when an existing file cannot be read or the new one not written.
bool SaveAncilMark(const QString& path, const QString& name, const QString& mark, const QString& memberSize,
                   const QString& description, const QString& drawingFile, int scheduleHeading);
bool DeleteAncilFile(const QString& path, const QString& name);

} // namespace KelvraCompAncillaryMemberTransfer
