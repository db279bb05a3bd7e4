/*
 * Runs the storage manager on real compound files in a test folder and checks what reaches the
 * disk. A test usually writes through one manager, closes it or lets it go out of scope, then
 * reads the file back with olefile in a separate Python process or with a second manager. The
 * manager keeps a current storage and a current stream; opening moves them, and renaming, moving,
 * copying and deleting act on them, so the order of calls within a test matters. The listings need
 * /usr/bin/python3 with olefile installed.
 */
#include "model/objects/StorageManager.h"

#include "model/loads/VeroziZadiModel.h"
#include "model/objects/ReadZMObject.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Lists the streams of a compound file with olefile, an independent
// reader: one line "path size sha1" per stream.
QStringList oleListing(const QString& file, QString* error = nullptr)
{
    // The content is hashed so that even a 70000-byte stream compares as one short line. Path
    // parts are joined with '/', not with the manager's backslash.
    const QString script = QStringLiteral(
        "import sys, hashlib, olefile\n"
        "ole = olefile.OleFileIO(sys.argv[1])\n"
        "for entry in ole.listdir(streams=True, storages=False):\n"
        "    data = ole.openstream(entry).read()\n"
        "    print('/'.join(entry), len(data), hashlib.sha1(data).hexdigest())\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    python.waitForFinished(30000);
    // Taken before the exit check, so a Python traceback reaches the caller's failure message when
    // the run fails.
    if (error)
        *error = QString::fromUtf8(python.readAllStandardError());
    // A failed run gives one line that matches no expected listing. An empty list would look like
    // a file without streams.
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return {QStringLiteral("olefile failed")};
    QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Expected lists have to be written in this sorted order: "a/b/data" before "a/notes" before
    // "model".
    lines.sort();
    return lines;
}

// Lower-case hex, the form Python's hexdigest prints, so both sides compare as plain text.
QString sha1(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// Creates the stream if the path has none and leaves no stream open afterwards. A failed ASSERT
// here returns from this helper only; the calling test runs on.
void writeStream(TStgManager& manager, const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(manager.OpenStream(path)) << manager.lastError().toStdString();
    // Without this cut, writing fewer bytes than the stream already holds would leave the old tail
    // behind.
    manager.CurrentStream()->SetSize(0);
    manager.CurrentStream()->Write(bytes.constData(), bytes.size());
    manager.CloseStream();
}

} // namespace

// Streams are written at three depths and then read twice: by olefile, and by a read-only manager
// that must list the same tree.
TEST(StorageManager, WritesACompoundFileThatAnIndependentReaderAccepts)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("job.stg"));
    // With 512-byte sectors this takes 137 of them (136 x 512 = 69632, and 368 bytes are left),
    // more than the 128 entries one allocation-table sector can describe.
    const QByteArray big(70000, 'x'); // beyond the small-block limit
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        // The file is already a recognisable compound file while the manager still has it open and
        // before any stream exists.
        EXPECT_TRUE(StorageManager::IsStructuredStorage(file));
        // In a writable file, opening a name that is not there makes the stream instead of
        // failing.
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("model")));
        EXPECT_EQ(manager.CurrentStreamSize(), 0); // created empty
        manager.CloseStream();
        // The second opening finds the stream made above; the listing below shows "model" once,
        // with 8 bytes.
        writeStream(manager, QStringLiteral("model"), QByteArray("<model/>"));
        writeStream(manager, QStringLiteral("a\\b\\data"), big);
        // paths walk from the current storage; a leading separator starts at the root
        writeStream(manager, QStringLiteral("\\a\\notes"), QByteArray("n"));
        // Closed by hand so that the result can be checked; elsewhere the end of the manager's
        // scope has to write the file.
        ASSERT_TRUE(manager.CloseRoot());
    }
    QString error;
    EXPECT_EQ(oleListing(file, &error),
              QStringList({QStringLiteral("a/b/data 70000 ") + sha1(big), QStringLiteral("a/notes 1 ") + sha1("n"),
                           QStringLiteral("model 8 ") + sha1("<model/>")}))
        << error.toStdString();
    // A file made with the default settings has small sectors; the extended check is true for the
    // large-sector form.
    EXPECT_FALSE(StorageManager::IsExStructuredStorage(file));

    TStgManager manager;
    manager.setReadOnly(true);
    ASSERT_TRUE(manager.OpenRoot(file));
    QStringList storages;
    manager.GetStorageListAll(storages);
    // The root itself is not listed, and a parent comes before its child.
    EXPECT_EQ(storages, QStringList({QStringLiteral("\\a"), QStringLiteral("\\a\\b")}));
    QStringList streams;
    manager.GetStreamListAll(streams);
    // A storage's own streams come before those of the storages inside it.
    EXPECT_EQ(streams, QStringList({QStringLiteral("\\model"), QStringLiteral("\\a\\notes"), QStringLiteral("\\a\\b\\data")}));
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("a\\b\\data")));
    EXPECT_EQ(manager.CurrentStream()->contents(), big);
    // Opening a stream by path also makes the storage that holds it the current one.
    EXPECT_EQ(manager.CurrentStorageName(), QStringLiteral("\\a\\b"));
}

TEST(StorageManager, PathWalksRenamesMovesAndSearches)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("walk.stg"));
    TStgManager manager;
    QStringList events;
    manager.OnOpenStorage = [&](const QString& name) { events.append(name); };
    ASSERT_TRUE(manager.OpenRoot(file));

    ASSERT_TRUE(manager.OpenStorage(QStringLiteral("a\\b")));
    EXPECT_EQ(manager.CurrentStorageName(), QStringLiteral("\\a\\b"));
    // Both a and b are made on the way, but the walk reports one event, for the storage it ends
    // in.
    EXPECT_EQ(events, QStringList({QStringLiteral("\\a\\b")}));
    // A lone separator goes back to the root, which sets up the failing step to a parent below.
    ASSERT_TRUE(manager.OpenStorage(QStringLiteral("\\")));
    EXPECT_FALSE(manager.OpenStorage(QStringLiteral("..")));
    EXPECT_EQ(manager.lastError(), QStringLiteral("Root has no parent storage."));
    EXPECT_EQ(manager.CurrentStorageName(), QStringLiteral("\\"));

    writeStream(manager, QStringLiteral("s"), QByteArray("text with needle"));
    // "s" is a stream, so a path cannot pass through it to make "c" inside.
    EXPECT_FALSE(manager.OpenStorage(QStringLiteral("s\\c")));
    EXPECT_EQ(manager.lastError(), QStringLiteral("Same stream name exists."));
    // The clash the other way round: "a" is a storage, so no stream of that name can be made. The
    // error text is the same.
    EXPECT_FALSE(manager.OpenStream(QStringLiteral("a")));
    EXPECT_EQ(manager.lastError(), QStringLiteral("Same stream name exists."));

    // renaming onto a sibling's name changes nothing
    ASSERT_TRUE(manager.OpenStorage(QStringLiteral("\\a")));
    writeStream(manager, QStringLiteral("t"), QByteArray("t"));
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("t")));
    // Streams and storages of one parent share their names: "b" is a storage here, yet it blocks
    // the stream's new name. The stream stays open under its old one.
    EXPECT_FALSE(manager.RenameElement(QStringLiteral("b")));
    EXPECT_EQ(manager.CurrentStreamName(), QStringLiteral("\\a\\t"));
    EXPECT_TRUE(manager.RenameElement(QStringLiteral("u")));
    EXPECT_EQ(manager.CurrentStreamName(), QStringLiteral("\\a\\u"));

    // moving a stream into a storage that holds one of its name does not move it
    TStgObject* b = manager.RootStorage()->storage(QStringLiteral("a"))->storage(QStringLiteral("b"));
    b->CreateStream(QStringLiteral("u"))->setContents("old");
    EXPECT_FALSE(manager.MoveElement(b, QString()));
    EXPECT_TRUE(manager.RootStorage()->storage(QStringLiteral("a"))->stream(QStringLiteral("u")));
    EXPECT_EQ(b->stream(QStringLiteral("u"))->contents(), QByteArray("old"));
    // a storage cannot go inside itself
    ASSERT_TRUE(manager.OpenStorage(QStringLiteral("\\a")));
    // No stream is open now, so the element to copy is the current storage \a, and b lies inside
    // it.
    EXPECT_FALSE(manager.CopyElement(b, QString()));
    // a stream moves where its name is free
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("\\s")));
    // Without a target storage the path alone names the place, here from the root.
    EXPECT_TRUE(manager.MoveElement(nullptr, QStringLiteral("\\a\\b")));
    EXPECT_FALSE(manager.RootStorage()->stream(QStringLiteral("s")));

    QStringList found;
    manager.FindStream(nullptr, QStringLiteral("u"), found);
    // The search starts at the root when no storage is given and returns full paths, the outer
    // match first.
    EXPECT_EQ(found, QStringList({QStringLiteral("\\a\\u"), QStringLiteral("\\a\\b\\u")}));
    QStringList grep;
    manager.Grep(nullptr, QStringLiteral("needle"), grep);
    // The match is under \a\b, so the text travelled with the moved stream.
    EXPECT_EQ(grep, QStringList({QStringLiteral("\\a\\b\\s")}));
    // Positions count from 1: "text with " is 10 characters long, so "needle" starts at 11.
    EXPECT_EQ(b->stream(QStringLiteral("s"))->SearchPos(QStringLiteral("needle")), 11);

    ASSERT_TRUE(manager.OpenStorage(QStringLiteral("\\a\\b")));
    // With a storage current and no stream open, the storage goes with all it holds, and its
    // parent becomes current.
    ASSERT_TRUE(manager.DeleteElement());
    EXPECT_EQ(manager.CurrentStorageName(), QStringLiteral("\\a"));
    ASSERT_TRUE(manager.CloseRoot());

    QString error;
    EXPECT_EQ(oleListing(file, &error), QStringList({QStringLiteral("a/u 1 ") + sha1("t")})) << error.toStdString();
}

TEST(StorageManager, ReadOnlyAndDamagedFilesAreLeftAsTheyWere)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("ro.stg"));
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        writeStream(manager, QStringLiteral("other"), QByteArray("x"));
    }
    // Read after the manager's scope has ended, so these are the finished bytes.
    const QByteArray before = folder.read(QStringLiteral("ro.stg"));
    {
        TStgManager manager;
        manager.setReadOnly(true);
        ASSERT_TRUE(manager.OpenRoot(file));
        // A read-only manager does not make a missing stream or storage; it reports failure.
        // Existing streams still open, as "other" does below.
        EXPECT_FALSE(manager.OpenStream(QStringLiteral("model")));
        EXPECT_FALSE(manager.OpenStorage(QStringLiteral("new")));
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("other")));
        EXPECT_FALSE(manager.DeleteElement());
    }
    EXPECT_EQ(folder.read(QStringLiteral("ro.stg")), before);

    TStgManager readOnly;
    readOnly.setReadOnly(true);
    EXPECT_FALSE(readOnly.OpenRoot(folder.file(QStringLiteral("missing.stg"))));
    // Opening for reading must not leave a new file behind, although a writable open of a missing
    // name creates one.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("missing.stg"))));

    // The first is cut 188 bytes after the 512-byte header. The second starts like a compound file
    // but goes on with 600 filler bytes.
    const QByteArray damaged[] = {before.left(700), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\xFF')};
    for (const QByteArray& bytes : damaged) {
        folder.write(QStringLiteral("bad.stg"), bytes);
        // This manager may write, so the test also shows that an unreadable file is refused and
        // not replaced by a fresh one.
        TStgManager manager;
        EXPECT_FALSE(manager.OpenRoot(folder.file(QStringLiteral("bad.stg"))));
        EXPECT_TRUE(manager.lastError().contains(QStringLiteral("not a readable compound file")));
        EXPECT_EQ(folder.read(QStringLiteral("bad.stg")), bytes);
    }
}

TEST(StorageManager, LargeSectorFilesNeedTheExtendedFunctions)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("large.stg"));
    {
        TStgManager manager;
        // Set before OpenRoot, because the sector size is fixed when the file is made.
        manager.setUseExStorageFunction(true);
        ASSERT_TRUE(manager.OpenRoot(file));
        writeStream(manager, QStringLiteral("model"), QByteArray("m"));
    }
    EXPECT_TRUE(StorageManager::IsExStructuredStorage(file));
    EXPECT_EQ(oleListing(file), QStringList({QStringLiteral("model 1 ") + sha1("m")}));

    // Collects the messages that would be shown to the user; the refusal below has to arrive as
    // exactly one.
    ScriptedPrompts prompts;
    TStgManager plain;
    EXPECT_FALSE(plain.OpenRoot(file));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Can not use extended storage file by this OS or options.")}));
}

TEST(StorageManager, ModelsAreReadFromTheModelStream)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    VeroziZadiModelClass model;
    model.CreateAndAddLoadData()->setMark(QStringLiteral("R7"));
    const QString file = folder.file(QStringLiteral("JOB.3LDS"));
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        // The stream holds the model as an XML document, under the name the loader looks for.
        writeStream(manager, QStringLiteral("model"), model.toXmlDocument(nullptr));
    }
    QString error;
    // The load asks for JOB.KJX, which is not in the folder, and gets the model from JOB.3LDS
    // beside it.
    auto read = VeroziZadiModel::LoadVeroziZadiModelFromFile(folder.file(QStringLiteral("JOB.KJX")), folder.path(), false, &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->numberOfLoadData(), 1);
    // Load data is numbered from 1, so this is the single entry added above.
    EXPECT_EQ(read->GetLoadData(1)->mark(), QStringLiteral("R7"));

    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("model")));
        // Leaves a valid compound file whose only stream has a name the loader does not accept.
        ASSERT_TRUE(manager.RenameElement(QStringLiteral("modelx")));
    }
    const QByteArray before = folder.read(QStringLiteral("JOB.3LDS"));
    EXPECT_FALSE(VeroziZadiModel::LoadVeroziZadiModelFromFile(folder.file(QStringLiteral("JOB.KJX")), folder.path(), false, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("holds no model stream"))) << error.toStdString();
    // A writable OpenStream would have made an empty "model" stream and changed these bytes; a
    // failed load must not do that.
    EXPECT_EQ(folder.read(QStringLiteral("JOB.3LDS")), before);
}

TEST(StorageManager, NamesAreFoundWithoutRegardToCase)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    VeroziZadiModelClass model;
    model.CreateAndAddLoadData()->setMark(QStringLiteral("R7"));
    const QString file = folder.file(QStringLiteral("JOB.3LDS"));
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        writeStream(manager, QStringLiteral("Model"), model.toXmlDocument(nullptr));
        ASSERT_TRUE(manager.OpenStorage(QStringLiteral("Data\\Parts")));
        // The other spelling has to find the storages just made; a second pair would raise the
        // count checked below to 2.
        ASSERT_TRUE(manager.OpenStorage(QStringLiteral("\\DATA\\parts")));
        EXPECT_EQ(manager.CurrentStorageName(), QStringLiteral("\\Data\\Parts")); // the names as first given
        EXPECT_EQ(manager.RootStorage()->StorageCount(), 1);
        // a stream cannot take a storage's name in another case, nor a sibling's
        EXPECT_FALSE(manager.OpenStream(QStringLiteral("\\data")));
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("\\MODEL")));
        EXPECT_EQ(manager.CurrentStreamName(), QStringLiteral("\\Model"));
        // The open stream is "Model"; its new name would differ from its sibling storage "Data" in
        // case alone.
        EXPECT_FALSE(manager.RenameElement(QStringLiteral("DATA")));
    }
    QString error;
    // The stream was stored as "Model", so this load works only if the loader's lookup ignores
    // case too.
    auto read = VeroziZadiModel::LoadVeroziZadiModelFromFile(folder.file(QStringLiteral("JOB.KJX")), folder.path(),
                                                             false, &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->numberOfLoadData(), 1);
    EXPECT_EQ(read->GetLoadData(1)->mark(), QStringLiteral("R7"));
}

TEST(StorageManager, StreamsOfSmallSectorFilesStopAtTwoGigabytes)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TStgManager manager;
    ASSERT_TRUE(manager.OpenRoot(folder.file(QStringLiteral("big.stg"))));
    ASSERT_TRUE(manager.OpenStream(QStringLiteral("s")));
    TStrmObject* stream = manager.CurrentStream();
    // Widened before the shift: 1 << 31 does not fit a 32-bit int. The limit is 2147483648 bytes.
    const qint64 limit = qint64(1) << 31;
    // up to the limit is taken (without writing 2 GB: the size is checked first)
    EXPECT_THROW(stream->SetSize(limit + 1), EStgError);
    // Seeking past the end is allowed and does not grow the stream. Two bytes from here would end
    // at limit + 1, one too many.
    stream->Seek(limit - 1, TStrmObject::soBeginning);
    EXPECT_THROW(stream->Write("ab", 2), EStgError);
    // At this position, adding the count would overflow 64 bits, so the check must not rely on
    // that sum.
    stream->Seek(std::numeric_limits<qint64>::max(), TStrmObject::soBeginning);
    EXPECT_THROW(stream->Write("ab", 2), EStgError);
    EXPECT_EQ(stream->StrmSize(), 0);
    const QString message = QStringLiteral("Can not create file over 2G Bytes by this OS or options.");
    // One message for each of the three refusals.
    EXPECT_EQ(prompts.texts(), QStringList({message, message, message}));
    stream->Seek(0, TStrmObject::soBeginning);
    // A refused write leaves the stream usable: after seeking back, the same call succeeds.
    EXPECT_EQ(stream->Write("ab", 2), 2);
}

TEST(StorageManager, ElementTimesAreKeptInTheFile)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("times.stg"));
    const QDateTime created(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
    const QDateTime modified(QDate(2021, 12, 31), QTime(23, 59, 58), Qt::UTC);
    // One second of slack below the earliest time the file can hold for a storage made in this
    // test.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        writeStream(manager, QStringLiteral("Data\\model"), "<x/>");
        ASSERT_TRUE(manager.OpenStorage(QStringLiteral("\\Fresh")));
        TStgObject* root = manager.RootStorage();
        // The storage is found in another letter case. The null third time is left unset and reads
        // back as 0.
        EXPECT_TRUE(root->SetElementTimes(QStringLiteral("DATA"), created, modified, QDateTime()));
        EXPECT_TRUE(root->storage(QStringLiteral("Data"))->SetElementTimes(QStringLiteral("model"), QDateTime(),
                                                                           modified, QDateTime()));
        EXPECT_FALSE(root->SetElementTimes(QStringLiteral("missing"), created, modified, QDateTime()));
    }
    // the file itself, as an independent reader sees it
    const QString script = QStringLiteral(
        "import sys, olefile\n"
        "ole = olefile.OleFileIO(sys.argv[1])\n"
        "print(ole.getctime('Data'), ole.getmtime('Data'), ole.getmtime(['Data', 'model']))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    python.waitForFinished(30000);
    // olefile prints the stored times in UTC, the zone they were given in, so the machine's time
    // zone plays no part here.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("2020-05-06 07:08:09 2021-12-31 23:59:58 2021-12-31 23:59:58"))
        << python.readAllStandardError().toStdString();

    // read back in local time: days since 30 December 1899
    auto localDays = [](const QDateTime& utc) {
        // The offset is the one in force on that date, so summer time is counted where it applied.
        const qint64 offset = utc.toLocalTime().offsetFromUtc();
        // 25569 is the number of days from 30 December 1899 to 1 January 1970. Midnight UTC on
        // that day with a 10-hour offset gives 25569 + 36000 / 86400, about 25569.4167.
        return (utc.toMSecsSinceEpoch() / 1000.0 + offset) / 86400.0 + 25569.0;
    };
    TStgManager manager;
    manager.setReadOnly(true);
    ASSERT_TRUE(manager.OpenRoot(file));
    const TStgObject* data = manager.RootStorage()->storage(QStringLiteral("Data"));
    ASSERT_TRUE(data);
    // The tolerance of 1e-9 days is just under a tenth of a millisecond.
    EXPECT_NEAR(data->CreatedTime(), localDays(created), 1e-9);
    EXPECT_NEAR(data->ModifiedTime(), localDays(modified), 1e-9);
    EXPECT_EQ(data->LastAccessedTime(), 0.0); // the file keeps no access time
    EXPECT_NEAR(data->stream(QStringLiteral("model"))->ModifiedTime(), localDays(modified), 1e-9);
    EXPECT_EQ(data->stream(QStringLiteral("model"))->CreatedTime(), 0.0);
    // a storage made without times was created and modified when it was made
    const TStgObject* fresh = manager.RootStorage()->storage(QStringLiteral("Fresh"));
    ASSERT_TRUE(fresh);
    EXPECT_GE(fresh->createdUtc(), before);
    EXPECT_LE(fresh->createdUtc(), QDateTime::currentDateTimeUtc());
    EXPECT_GE(fresh->modifiedUtc(), before);
}

TEST(StorageManager, StreamsGrowWithZeros)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("grow.stg"));
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(file));
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("s")));
        TStrmObject* stream = manager.CurrentStream();
        stream->Write("ab", 2);
        // Grows from 2 bytes to 40; the new bytes must be zeros.
        stream->SetSize(40);
        // Goes 30 bytes past the end. The write that follows has to fill the gap from 40 to 69 and
        // leaves 71 bytes.
        EXPECT_EQ(stream->Seek(70, TStrmObject::soBeginning), 70);
        stream->Write("z", 1);
    }
    // 2 + 68 + 1 = 71 bytes, covering both ways of growing in one hash.
    const QByteArray expected = QByteArray("ab") + QByteArray(68, '\0') + QByteArray("z");
    QString error;
    EXPECT_EQ(oleListing(file, &error), QStringList({QStringLiteral("s 71 ") + sha1(expected)})) << error.toStdString();
}

TEST(StorageManager, PathHelpers)
{
    EXPECT_EQ(StorageManager::WipePathFromName(QStringLiteral("\\a\\b")), QStringLiteral("b"));
    EXPECT_EQ(StorageManager::WipePathFromName(QStringLiteral("b")), QStringLiteral("b"));
    QStringList words;
    StorageManager::ExtractWords(QStringLiteral("\\a\\\\b\\"), QLatin1Char('\\'), words);
    // A leading or doubled separator gives an empty word, but a trailing one adds nothing after
    // "b".
    EXPECT_EQ(words, QStringList({QString(), QStringLiteral("a"), QString(), QStringLiteral("b")}));
}
