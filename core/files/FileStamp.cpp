#include "core/files/FileStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QReadWriteLock>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

namespace {

// The suite's own writes by path (absolute and clean), counted for the
// whole process: a few hundred paths at most.
struct SuiteWrites {
    QReadWriteLock lock;
    QHash<QString, quint64> counts;
    bool any = false;
};

SuiteWrites& suiteWriteCounts()
{
    static SuiteWrites writes;
    return writes;
}

QString pathKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

quint64 suiteWritesOf(const QString& path)
{
    SuiteWrites& w = suiteWriteCounts();
    const QReadLocker lock(&w.lock);
    if (!w.any)
        return 0;
    return w.counts.value(pathKey(path), 0);
}

// The stamp of what `path` names when it is a plain file (Folder false) or
// a folder (Folder true).
FileStamp stampOf(const QString& path, bool Folder)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !(Folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)))
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.links = st.st_nlink;
    stamp.modifiedSec = st.st_mtim.tv_sec;
    stamp.modifiedNsec = st.st_mtim.tv_nsec;
    stamp.changedSec = st.st_ctim.tv_sec;
    stamp.changedNsec = st.st_ctim.tv_nsec;
    stamp.suiteWrites = suiteWritesOf(path);
    return stamp;
}

} // namespace

FileStamp FileStamp::ofFile(const QString& path)
{
    return stampOf(path, false);
}

FileStamp FileStamp::ofFolder(const QString& folder)
{
    return stampOf(folder, true);
}

void FileStamp::noteWritten(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString file = pathKey(path);
    SuiteWrites& w = suiteWriteCounts();
    const QWriteLocker lock(&w.lock);
    w.any = true;
    ++w.counts[file];
    // an entry of the folder was made or replaced
    ++w.counts[QFileInfo(file).path()];
}

bool FileStamp::settled() const
{
    // Times in whole seconds come from a file system that may count in two
    // seconds; the others count in clock ticks of a few milliseconds.
    const bool wholeSeconds = modifiedNsec == 0 && changedNsec == 0;
    const qint64 settleNsec = wholeSeconds ? 3'000'000'000LL : 100'000'000LL;
    auto nsec = [](qint64 sec, qint64 ns) { return sec * 1'000'000'000LL + ns; };
    const qint64 latest = std::max(nsec(modifiedSec, modifiedNsec), nsec(changedSec, changedNsec));
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nsec(now.tv_sec, now.tv_nsec) - latest >= settleNsec;
}

QStringList FileStamp::entries(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        names.append(QFile::decodeName(n));
    }
    ::closedir(dir);
    names.sort();
    return names;
}
