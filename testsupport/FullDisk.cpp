/*
 * Makes saves run out of disk space on demand, by two independent means. One swaps the atomic-save
 * write function for one that counts down a byte budget; the other mounts a tmpfs, which needs
 * root, and records a reason when it cannot. A separate listing finds dot files left behind in a
 * folder.
 */
#include "testsupport/FullDisk.h"

#include "core/files/AtomicSave.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

FullDisk::FullDisk(long long room)
{
    // saves may run on two threads at once (a job's ini mirror has its own)
    auto left = std::make_shared<std::atomic<long long>>(room);
    AtomicSave::setWriteFunction([left](int fd, const char* data, long long size) -> long long {
        // the bytes are taken from the room before they are written, so two
        // threads never both write into the same room
        long long room = left->load();
        long long take = 0;
        do {
            if (room <= 0) {
                errno = ENOSPC;
                return -1;
            }
            // With room 7 and size 10 this takes 7, a short write; the next call finds 0 and fails
            // with ENOSPC. A failed exchange reloads room, so the check and the minimum are
            // redone.
            take = std::min(room, size);
        } while (!left->compare_exchange_weak(room, room - take));
        const long long n = ::write(fd, data, static_cast<size_t>(take));
        // Unwritten bytes go back: all of take when write gives -1, 4 when it writes 3 of 7.
        if (n < take)
            *left += take - std::max(n, 0LL);
        return n;
    });
}

FullDisk::~FullDisk()
{
    AtomicSave::setWriteFunction(nullptr);
}

SmallFileSystem::SmallFileSystem(int kilobytes)
{
    if (!m_dir.isValid()) {
        m_reason = QStringLiteral("no temporary folder to mount on");
        return;
    }
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("mounting a small file system needs root");
        return;
    }
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_reason = QStringLiteral("mounting a tmpfs is not allowed here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // Runs before m_dir is destroyed, so the mount is off before the folder is removed.
    if (m_mounted) {
        const QByteArray where = QFile::encodeName(m_dir.path());
        // A plain unmount fails while a file there is still open; the lazy one detaches the folder
        // anyway.
        if (::umount(where.constData()) != 0)
            ::umount2(where.constData(), MNT_DETACH);
    }
}

QStringList saveTemporaries(const QString& folder)
{
    QStringList found;
    // Without QDir::Hidden the dot names would not be listed.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char('.')))
            found.append(name);
    }
    return found;
}
