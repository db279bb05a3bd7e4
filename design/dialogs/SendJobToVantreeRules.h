#pragma once

#include <QString>
#include <QStringList>

class TLumoraSystemData;

// "Email job to Vantree": the checks of the message, the zip archive of
// the job's files and the hand-over of the message to the mail composer.
namespace SendJobToVantreeRules {

inline const QString RecipientName = QStringLiteral("LUMORA Software Issue");
inline const QString SendError = QStringLiteral("Error sending current job to Vantree");

// The job's files, each the job name followed directly by the suffix, in
// the order they go into the archive.
const QStringList& JobFileSuffixes();

struct MessageFields {
    QString Name;
    QString From;
    QString To;
    QString Subject;
    QString Message;   // the memo's text, line breaks kept
};

enum class Field { None, Name, From, To, Subject, Message };

// The first empty field and its message, in the order of the checks.
Field CheckFields(const MessageFields& Fields, QString* Message);

// The files of the job Folder + Name that exist, in the table's order.
QStringList ExistingJobFiles(const QString& Folder, const QString& Name);

// Writes Folder + Name + ".Zip" afresh with the existing job files, each
// stored under its name relative to Folder; the archive replaces an old
// one only once it is whole. False with the reason when it fails.
bool WriteJobArchive(const QString& Folder, const QString& Name, QString* ArchivePath, QString* Error);

// Packs the settings' current job and hands the message with the archive
// to the mail composer. False (Error says why) when no job is open, the
// archive could not be written or the composer could not be reached.
bool SendJob(const TLumoraSystemData& SystemData, const MessageFields& Fields, QString* Error);

} // namespace SendJobToVantreeRules
