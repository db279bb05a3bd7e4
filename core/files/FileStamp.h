#pragma once

#include <QString>
#include <QStringList>

// What tells one state of a file, or of a folder's entries, from another:
// a file written changes its size or times; an entry added, removed or
// renamed changes its folder's modification and change times (and on some
// file systems its size). The file system keeps those times in steps of
// its clock (a few milliseconds, whole seconds on some), so two changes
// within one step can leave the same stamp: a stamp is only to be trusted
// once the folder has been left alone for longer than a step (settled()).
// Until then its entries (entries()) tell whether it changed.
//
// What the suite itself writes it also counts (noteWritten(), which the
// atomic-save helper and the file copy call): every stamp carries the count
// of its path, so a file the suite wrote is never taken for the one it read
// before, whatever the clock's step and even when the file system gives the
// new file the old one's inode again.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    quint64 links = 0;
    qint64 modifiedSec = 0;
    qint64 modifiedNsec = 0;
    qint64 changedSec = 0;
    qint64 changedNsec = 0;
    // the times the suite wrote, copied or removed the file (for a folder:
    // an entry in it) in this process
    quint64 suiteWrites = 0;

    // The stamp of the file `path` as it is now; exists is false when it
    // is not a plain file.
    static FileStamp ofFile(const QString& path);
    // The stamp of the folder `folder` as it is now; exists is false when
    // it is not a folder.
    static FileStamp ofFolder(const QString& folder);

    // The names of the folder's entries (without "." and ".."), sorted;
    // empty when it cannot be read.
    static QStringList entries(const QString& folder);

    // The suite wrote, copied over or removed the file `path`: the stamps of
    // the file and of its folder differ from any taken before.
    static void noteWritten(const QString& path);

    // True when the folder's last change lies far enough back that any
    // later change gives it another stamp.
    bool settled() const;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
