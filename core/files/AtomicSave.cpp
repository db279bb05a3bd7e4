#include "core/files/AtomicSave.h"

#include "core/files/FileStamp.h"
#include "core/files/ReferenceFileScope.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QObject>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AtomicSave::WriteFunction& writeFunction()
{
    static AtomicSave::WriteFunction function;
    return function;
}

AtomicSave::SyncFunction& syncFunction()
{
    static AtomicSave::SyncFunction function;
    return function;
}

long long systemWrite(int fd, const char* data, long long size)
{
    if (writeFunction())
        return writeFunction()(fd, data, size);
    return ::write(fd, data, static_cast<size_t>(size));
}

AtomicSave::FolderSyncFunction& folderSyncFunction()
{
    static AtomicSave::FolderSyncFunction function;
    return function;
}

// Best effort: a folder that cannot be opened is left as it is.
void syncFolder(const QString& folder)
{
    if (folderSyncFunction()) {
        folderSyncFunction()(folder);
        return;
    }
    const QByteArray name = QFile::encodeName(folder);
    const int dir = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

thread_local AtomicSave::FolderSyncRun* t_run = nullptr;

int systemSync(int fd)
{
    if (syncFunction())
        return syncFunction()(fd);
    return ::fsync(fd);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The mode a new file gets: what the process's umask leaves of rw-rw-rw-.
// The umask can only be read by setting it, so two saves on two threads
// must not read it at once: the second would read the first one's 0 and
// leave the process without a umask.
mode_t newFileMode()
{
    static QMutex umaskMutex;
    QMutexLocker lock(&umaskMutex);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicSaveFile::AtomicSaveFile(const QString& target, QObject* parent)
    : QIODevice(parent)
    , m_target(target)
{
}

AtomicSaveFile::~AtomicSaveFile()
{
    removeTemporary();
}

bool AtomicSaveFile::open(OpenMode mode)
{
    if (isOpen()) {
        setErrorString(QObject::tr("The file %1 is already open.").arg(m_target));
        return false;
    }
    if ((mode & ReadOnly) || (mode & Append) || !(mode & WriteOnly)) {
        setErrorString(QObject::tr("The file %1 can only be written whole.").arg(m_target));
        return false;
    }
    const QFileInfo target(m_target);
    if (m_target.isEmpty() || target.fileName().isEmpty()) {
        setErrorString(QObject::tr("No file name was given to save to."));
        return false;
    }
    if (target.isDir()) {
        setErrorString(QObject::tr("%1 is a folder, not a file.").arg(m_target));
        return false;
    }
    QByteArray pattern = QFile::encodeName(target.absolutePath() + QStringLiteral("/.")
                                           + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        setErrorString(QObject::tr("%1 could not be saved: %2").arg(m_target, systemError(errno)));
        return false;
    }
    m_fd = fd;
    m_temporary = QFile::decodeName(pattern);
    m_failed = false;
    setErrorString(QString());
    return QIODevice::open(mode | Unbuffered);
}

qint64 AtomicSaveFile::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicSaveFile::writeData(const char* data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const long long n = systemWrite(m_fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(QObject::tr("%1 could not be saved: %2").arg(m_target, systemError(errno)));
            return -1;
        }
        if (n == 0) {
            fail(QObject::tr("%1 could not be saved: %2").arg(m_target, systemError(ENOSPC)));
            return -1;
        }
        done += n;
    }
    return done;
}

void AtomicSaveFile::fail(const QString& why)
{
    if (!m_failed)
        setErrorString(why);
    m_failed = true;
}

void AtomicSaveFile::removeTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

void AtomicSaveFile::cancelWriting()
{
    removeTemporary();
    if (isOpen())
        QIODevice::close();
}

void AtomicSaveFile::close()
{
    // Closing without commit() keeps nothing.
    cancelWriting();
}

bool AtomicSaveFile::commit()
{
    if (!isOpen() || m_fd < 0) {
        if (errorString().isEmpty())
            setErrorString(QObject::tr("%1 was not open for saving.").arg(m_target));
        return false;
    }
    if (!m_failed && systemSync(m_fd) != 0)
        fail(QObject::tr("%1 could not be saved: %2").arg(m_target, systemError(errno)));

    if (!m_failed) {
        // The file keeps the permissions it had, or gets the usual ones.
        struct stat old;
        const QByteArray to = QFile::encodeName(QFileInfo(m_target).absoluteFilePath());
        const mode_t mode = (::lstat(to.constData(), &old) == 0 && S_ISREG(old.st_mode))
            ? (old.st_mode & 07777) : newFileMode();
        ::fchmod(m_fd, mode);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && !m_failed)
        fail(QObject::tr("%1 could not be saved: %2").arg(m_target, systemError(errno)));

    if (!m_failed) {
        const QByteArray from = QFile::encodeName(m_temporary);
        const QByteArray to = QFile::encodeName(QFileInfo(m_target).absoluteFilePath());
        if (std::rename(from.constData(), to.constData()) != 0) {
            fail(QObject::tr("%1 could not be saved: %2").arg(m_target, systemError(errno)));
        } else {
            m_temporary.clear();
            // whatever keeps the file by its stamp, or a task reading it in
            // a scope, sees the new one
            FileStamp::noteWritten(m_target);
            ReferenceFileScope::written(m_target);
            // The rename itself reaches the disk with the folder.
            AtomicSave::syncFolderOf(m_target);
        }
    }
    const bool ok = !m_failed;
    removeTemporary();
    QIODevice::close();
    return ok;
}

namespace AtomicSave {

void syncFolderOf(const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (t_run) {
        if (!t_run->m_folders.contains(folder))
            t_run->m_folders.append(folder);
        return;
    }
    syncFolder(folder);
}

FolderSyncRun::FolderSyncRun() : m_outer(t_run)
{
    if (!m_outer)
        t_run = this;
}

FolderSyncRun::~FolderSyncRun()
{
    if (m_outer)
        return;
    t_run = nullptr;
    for (const QString& folder : std::as_const(m_folders))
        syncFolder(folder);
}

void setFolderSyncFunction(FolderSyncFunction function)
{
    folderSyncFunction() = std::move(function);
}

bool saveWith(const QString& target, const std::function<bool(QIODevice&)>& write, QString* error)
{
    AtomicSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!write(file) || file.hasFailed()) {
        if (error)
            *error = file.hasFailed() ? file.errorString() : QObject::tr("%1 could not be saved.").arg(target);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool saveFile(const QString& target, const QByteArray& bytes, QString* error)
{
    return saveWith(target, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

bool saveHead(const QString& target, const QByteArray& head, QString* error)
{
    QByteArray bytes;
    QFile old(target);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("Unable to read ") + target + QStringLiteral(".");
            return false;
        }
        bytes = old.readAll();
        old.close();
    }
    if (bytes.size() < head.size())
        bytes.resize(head.size(), '\0');
    std::copy(head.begin(), head.end(), bytes.begin());
    return saveFile(target, bytes, error);
}

void setWriteFunction(WriteFunction function)
{
    writeFunction() = std::move(function);
}

void setSyncFunction(SyncFunction function)
{
    syncFunction() = std::move(function);
}

} // namespace AtomicSave
