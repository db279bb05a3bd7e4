#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A disk that takes `room` bytes through the atomic-save helper's write
// seam and then reports itself full (ENOSPC), for as long as the object
// lives.
class FullDisk {
public:
    explicit FullDisk(long long room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// A real, small file system: a tmpfs of `kilobytes` mounted over a fresh
// temporary folder, when the tests run as root and the mount is allowed.
// Unmounted when the object goes.
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kilobytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    // Why there is no file system, for GTEST_SKIP.
    const QString& reason() const { return m_reason; }
    // The mounted folder, ending in '/'.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

// The hidden temporary files the atomic-save helper leaves in `folder`
// when it fails to clean up (".<name>.XXXXXX").
QStringList saveTemporaries(const QString& folder);
