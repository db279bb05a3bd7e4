/*
 * Saves small files into temporary folders and reads them back, to pin down that a save replaces
 * the target whole or leaves it as it was, with no temporary beside it. Failures are provoked
 * through the write and sync hooks of AtomicSave, which a test has to set back to nullptr itself
 * or through the FullDisk destructor, as they would act on later saves too. writeRaw puts the old
 * contents down without going through AtomicSave.
 */
#include "core/files/AtomicSave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <thread>
#include <unistd.h>
#include <sys/stat.h>

namespace {

// Gives a marker text when the file cannot be opened, so a lost file is not mistaken for an empty
// one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE returns from this helper only, not from the test that calls it, and needs a void
// function to do so.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Files in the folder other than the ones named: a temporary left behind.
QStringList strays(const QTemporaryDir& dir, const QStringList& expected)
{
    // Hidden and system entries are listed too, since a temporary may have a name starting with a
    // dot.
    QStringList found = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : expected)
        found.removeAll(name);
    return found;
}

// A disk that takes `room` bytes and then reports itself full.
struct FullDisk {
    explicit FullDisk(long long room)
    {
        // The count sits behind a shared pointer, so copies made of the function object keep
        // counting down the same room.
        auto left = std::make_shared<long long>(room);
        AtomicSave::setWriteFunction([left](int, const char*, long long size) -> long long {
            if (*left <= 0) {
                errno = ENOSPC;
                return -1;
            }
            // A short write succeeds with the smaller count: with room for 4096 bytes, a first
            // write of 70000 gives 4096 and the next one gives -1 with ENOSPC.
            const long long n = std::min(*left, size);
            *left -= n;
            return n;
        });
    }
    ~FullDisk() { AtomicSave::setWriteFunction(nullptr); }
};

} // namespace

TEST(AtomicSave, ReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.TCT"));
    // The old text is longer than the new one, so writing over it without truncating would leave
    // its tail in the file.
    writeRaw(path, "old contents that are longer");
    QString error;
    ASSERT_TRUE(AtomicSave::saveFile(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_TRUE(strays(dir, {QStringLiteral("job.TCT")}).isEmpty());
}

TEST(AtomicSave, AFullDiskAtAnyByteLeavesTheOldFileAndNoTemporary)
{
    const QByteArray contents(70000, 'x');
    // The rooms range from a refusal of the first byte to one byte short of the 70000 needed.
    for (long long room : {0LL, 1LL, 4095LL, 4096LL, 69999LL}) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kelvrasys.sys"));
        writeRaw(path, "the good file");
        QString error;
        {
            FullDisk disk(room);
            EXPECT_FALSE(AtomicSave::saveFile(path, contents, &error));
        }
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(readAll(path), QByteArray("the good file"));
        EXPECT_TRUE(strays(dir, {QStringLiteral("Kelvrasys.sys")}).isEmpty());
    }
}

TEST(AtomicSave, AFailedSyncIsAFailedSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dta"));
    writeRaw(path, "old");
    // The write itself is left alone; the failing sync must be enough to keep the old file.
    AtomicSave::setSyncFunction([](int) { errno = EIO; return -1; });
    EXPECT_FALSE(AtomicSave::saveFile(path, "new"));
    AtomicSave::setSyncFunction(nullptr);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_TRUE(strays(dir, {QStringLiteral("a.dta")}).isEmpty());
}

TEST(AtomicSave, ARunOfSavesSyncsEachFileAtOnceAndEachFolderOnceAtItsEnd)
{
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString a = dir.filePath(QStringLiteral("a.dta"));
    const QString b = dir.filePath(QStringLiteral("b.dta"));
    const QString c = other.filePath(QStringLiteral("c.dta"));
    int fileSyncs = 0;
    QStringList folderSyncs;
    AtomicSave::setSyncFunction([&](int fd) { ++fileSyncs; return ::fsync(fd); });
    AtomicSave::setFolderSyncFunction([&](const QString& folder) { folderSyncs << folder; });

    // Outside a run: a file sync and a folder sync for every save.
    ASSERT_TRUE(AtomicSave::saveFile(a, "first"));
    EXPECT_EQ(fileSyncs, 1);
    EXPECT_EQ(folderSyncs, QStringList{QFileInfo(a).absolutePath()});

    fileSyncs = 0;
    folderSyncs.clear();
    // Held in an optional so that reset can end the run in the middle of the test.
    std::optional<AtomicSave::FolderSyncRun> run(std::in_place);
    for (int i = 0; i < 10; ++i) {
        const QByteArray text = "save " + QByteArray::number(i);
        ASSERT_TRUE(AtomicSave::saveFile(a, text));
        ASSERT_TRUE(AtomicSave::saveFile(b, text));
        {
            const AtomicSave::FolderSyncRun inner; // a nested run leaves the syncing to the outer one
            ASSERT_TRUE(AtomicSave::saveFile(c, text));
        }
        // every file is whole and in place the moment its save returns
        EXPECT_EQ(readAll(a), text);
        EXPECT_EQ(readAll(b), text);
        EXPECT_EQ(readAll(c), text);
    }
    // saves on another thread are not part of this thread's run
    std::thread([&] { ASSERT_TRUE(AtomicSave::saveFile(other.filePath(QStringLiteral("d.dta")), "d")); }).join();
    // Ten rounds of three saves make 30 file syncs and the other thread's save makes one more. The
    // single folder entry comes from that thread, as this thread's run still holds its own back.
    EXPECT_EQ(fileSyncs, 31);
    EXPECT_EQ(folderSyncs, QStringList{QFileInfo(c).absolutePath()});
    run.reset();
    // Ending the run adds each folder once, though ten saves of a.dta and ten of b.dta went to the
    // first one.
    EXPECT_EQ(folderSyncs, (QStringList{QFileInfo(c).absolutePath(), QFileInfo(a).absolutePath(),
                                        QFileInfo(c).absolutePath()}));
    AtomicSave::setSyncFunction(nullptr);
    AtomicSave::setFolderSyncFunction(nullptr);
    EXPECT_TRUE(strays(dir, {QStringLiteral("a.dta"), QStringLiteral("b.dta")}).isEmpty());
}

TEST(AtomicSave, AWriterThatGivesUpOrIsDroppedKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dta"));
    writeRaw(path, "old");
    EXPECT_FALSE(AtomicSave::saveWith(path, [](QIODevice& d) { d.write("half"); return false; }));
    {
        // Leaving the block destroys the file object without a commit, which must throw the
        // written text away.
        AtomicSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("never committed");
    }
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_TRUE(strays(dir, {QStringLiteral("a.dta")}).isEmpty());
}

TEST(AtomicSave, KeepsPermissionsAndReplacesALinkWithoutFollowingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dta"));
    writeRaw(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(AtomicSave::saveFile(path, "new"));
    EXPECT_EQ(QFile::permissions(path) & 0x7077, // owner, group and others; not the "user" copy
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The link's target shows whether the save wrote through the link.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    writeRaw(elsewhere, "not to be touched");
    const QString link = dir.filePath(QStringLiteral("link.dta"));
    ASSERT_TRUE(QFile::link(elsewhere, link));
    ASSERT_TRUE(AtomicSave::saveFile(link, "saved"));
    EXPECT_EQ(readAll(elsewhere), QByteArray("not to be touched"));
    EXPECT_EQ(readAll(link), QByteArray("saved"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST(AtomicSave, AMissingFolderOrAFolderAsTargetIsReported)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(AtomicSave::saveFile(dir.filePath(QStringLiteral("no/such/a.dta")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(AtomicSave::saveFile(dir.path(), "x", &error));
    EXPECT_FALSE(AtomicSave::saveFile(QString(), "x", &error));
}
