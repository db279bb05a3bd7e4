#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

// The one way the suite replaces a file. The new contents go to a temporary
// file in the target's folder; every write is checked as it happens (no
// buffer hides a short write until later), the file is synced and renamed
// over the target only when whole. On any failure the temporary file is
// removed and the target stays as it was.
//
// AtomicSaveFile is an unbuffered QIODevice, so value-stream writers and
// QTextStream can write into it directly:
//
//     AtomicSaveFile file(path);
//     if (!file.open(QIODevice::WriteOnly)) ... file.errorString()
//     ... write ...
//     if (!file.commit()) ... file.errorString()
//
// A symbolic link at the target's name is replaced by the new file, never
// followed.
class AtomicSaveFile : public QIODevice
{
public:
    explicit AtomicSaveFile(const QString& target, QObject* parent = nullptr);
    ~AtomicSaveFile() override;

    // Only QIODevice::WriteOnly (with or without Text or Truncate) is taken.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    // Syncs, closes and renames the temporary file over the target. False
    // when any write failed or the file could not be put in place; the
    // temporary file is gone either way.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancelWriting();

    QString targetFileName() const { return m_target; }
    QString temporaryFileName() const { return m_temporary; }
    // True once a write failed; later writes are refused.
    bool hasFailed() const { return m_failed; }

    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(const QString& why);
    void removeTemporary();

    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};

namespace AtomicSave {

// Writes `bytes` as the whole new contents of `target`. On failure gives
// false and, when `error` is given, a message that names the file.
bool saveFile(const QString& target, const QByteArray& bytes, QString* error = nullptr);

// Writes `head` over the start of `target`, keeping whatever follows it in
// the file (another version's fields); a shorter or missing file gets the
// head alone. A file that exists but cannot be read is not written over.
bool saveHead(const QString& target, const QByteArray& head, QString* error = nullptr);

// As saveFile, with the contents written by `write` into the open device;
// `write` returns false to give up (the target is then left alone).
bool saveWith(const QString& target, const std::function<bool(QIODevice&)>& write, QString* error = nullptr);

// Test seam: every write(2) and fsync(2) of the helper goes through these.
// They return what the system calls return (bytes written, or -1 with errno
// set; 0 or -1 for sync). Tests install functions that fail as a full disk
// does; nullptr puts the system calls back.
using WriteFunction = std::function<long long(int fd, const char* data, long long size)>;
using SyncFunction = std::function<int(int fd)>;
void setWriteFunction(WriteFunction function);
void setSyncFunction(SyncFunction function);
// Test seam: the sync of a folder after a rename, given the folder's path.
using FolderSyncFunction = std::function<void(const QString& folder)>;
void setFolderSyncFunction(FolderSyncFunction function);

// Syncs the folder of `target` (after a rename into it), now or at the end
// of the thread's run of saves.
void syncFolderOf(const QString& target);

// A run of saves that replaces the same files many times over (a size
// search saves its mark for every size it tries). Each file is still synced
// before it is renamed into place, so after a crash every name holds a whole
// file, the old or the new one; what waits is only the sync of the folders,
// which makes the renames themselves last: each folder written in the run is
// synced once when the run ends. Runs nest (the outermost one syncs); a run
// covers only the saves of the thread that opened it.
class FolderSyncRun
{
public:
    FolderSyncRun();
    ~FolderSyncRun();
    FolderSyncRun(const FolderSyncRun&) = delete;
    FolderSyncRun& operator=(const FolderSyncRun&) = delete;

private:
    FolderSyncRun* m_outer;
    QStringList m_folders;
    friend void syncFolderOf(const QString& target);
};

} // namespace AtomicSave
