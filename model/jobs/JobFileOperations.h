#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TLumoraSystemData;

// The job file set and the routines around it that the client details
// dialog and the programs' main windows share: illegal characters of a
// proposed file name, copying a whole job under a new name and the captions
// of the recent-file items of a File menu.
namespace JobFileOperations {

// The suffixes of a job's files in the order they are copied.
const QStringList& JobFileSuffixes();

// The text with each of / \ : * ? < > | and the double quote replaced by a
// blank; the length stays.
QString CheckFileNameForIllegalCharacters(const QString& Text);

// Why FileName, chosen to be opened, is not a job: it is not there, it is
// not a job's header (a ".TCT" file), or its header cannot be read whole.
// Empty when it can be opened. Nothing is changed by the check.
QString CheckJobToOpen(const QString& FileName);

// Copies every existing file of the job OldPath + OldName to NewPath +
// NewName (existing targets are overwritten; a failed copy is reported by
// the copy itself). Nothing happens when old and new name the same job.
// The number of files copied.
int SaveFileAs(const QString& OldPath, const QString& OldName, const QString& NewPath, const QString& NewName);

// One recent-file item of a File menu (or its separator).
struct TRecentFileItem {
    bool Visible = false;
    QString Caption;
};

constexpr int RecentFileCaptionLimit = 29;

// The caption of a recent job in Folder with Name, seen from the current
// job's folder CurrentFolder: the name alone in the same folder, folder and
// name when that keeps within 29 characters, otherwise the drive part,
// "..", and as many of the last folders as fit before the name.
QString RecentFileCaption(const QString& Folder, const QString& Name, const QString& CurrentFolder);

// Hides the separator and the ten items, then shows one item per entry of
// the settings' recent-file list up to the first empty one (the separator
// with the first). Items holds the ten items in the order 1 to 10.
void SetLastFileMenuItems(const TLumoraSystemData& Settings, TRecentFileItem& Separator,
                          QList<TRecentFileItem*> Items);

} // namespace JobFileOperations
