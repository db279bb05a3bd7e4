#include "core/files/IniFileCache.h"

#include "core/files/AtomicSave.h"
#include "core/files/FileStamp.h"
#include "core/files/ReferenceFileScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <memory>

namespace IniFileCache {

namespace {

struct Entry {
    FileStamp stamp;
    std::shared_ptr<const IniDocument> document;
    quint64 lastUse = 0;
};

// Enough for every settings and job file a program keeps open.
constexpr int MaxEntries = 64;

struct Cache {
    QMutex mutex;        // guards the entries and the write locks
    QHash<QString, Entry> entries;
    // one read-edit-save of a file at a time within the process; saves of
    // different files (a job's files on their threads) go side by side
    QHash<QString, std::shared_ptr<QMutex>> writeLocks;
    quint64 clock = 0;
};

Cache& cache()
{
    static Cache c;
    return c;
}

QString keyOf(const QString& path)
{
    // an absolute clean path (as TKXIniFile keeps) is its own key
    if (path.startsWith(u'/') && !path.contains(QLatin1String("//")) && !path.contains(QLatin1String("/./"))
        && !path.contains(QLatin1String("/../")) && !path.endsWith(QLatin1String("/.."))
        && !path.endsWith(QLatin1String("/.")))
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void remember(const QString& key, const FileStamp& stamp, std::shared_ptr<const IniDocument> doc)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (c.entries.size() >= MaxEntries && !c.entries.contains(key)) {
        auto oldest = c.entries.begin();
        for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        c.entries.erase(oldest);
    }
    c.entries.insert(key, Entry{stamp, std::move(doc), ++c.clock});
}

// The lock that keeps the saves of one file apart. Locks stay for the
// process's life: a program writes a few dozen files.
std::shared_ptr<QMutex> writeLockOf(const QString& key)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    std::shared_ptr<QMutex>& m = c.writeLocks[key];
    if (!m)
        m = std::make_shared<QMutex>();
    return m;
}

// Writes the document over the file through the atomic-save helper and
// keeps it as the file's parsed form.
bool save(const QString& key, const QString& path, IniDocument doc, QString* error)
{
    QString why;
    if (!AtomicSave::saveFile(key, doc.toBytes(), &why)) {
        if (error)
            *error = QStringLiteral("The file \"%1\" could not be written: %2").arg(path, why);
        return false;
    }
    const FileStamp stamp = FileStamp::ofFile(key);
    if (stamp.exists)
        remember(key, stamp, std::make_shared<const IniDocument>(std::move(doc)));
    return true;
}

} // namespace

namespace {

// The files read in a ReferenceFileScope, by the path they were read by:
// the file's stamp is checked at the first read only. A missing file is
// not kept (it is looked for again); a save drops them all.
// Only absolute paths are kept: a relative one follows the working folder.
using ScopeDocuments = QHash<QString, std::shared_ptr<const IniDocument>>;

ScopeDocuments* scopeDocuments(const QString& path)
{
    return path.startsWith(u'/') ? ReferenceFileScope::kept<ScopeDocuments>() : nullptr;
}

} // namespace

bool read(const QString& path, std::shared_ptr<const IniDocument>& doc, QString* error)
{
    if (const ScopeDocuments* inScope = scopeDocuments(path)) {
        const auto known = inScope->constFind(path);
        if (known != inScope->cend()) {
            doc = *known;
            return true;
        }
    }
    const QString key = keyOf(path);
    const FileStamp before = FileStamp::ofFile(key);
    if (!before.exists) {
        doc = std::make_shared<const IniDocument>();
        return true;
    }
    Cache& c = cache();
    bool parsed = false;
    {
        QMutexLocker lock(&c.mutex);
        auto it = c.entries.find(key);
        if (it != c.entries.end() && it->stamp == before) {
            it->lastUse = ++c.clock;
            doc = it->document;
            parsed = true;
        }
    }
    if (parsed) {
        if (ScopeDocuments* inScope = scopeDocuments(path))
            inScope->insert(path, doc);
        return true;
    }

    QFile file(key);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The file \"%1\" could not be read: %2").arg(key, file.errorString());
        doc = std::make_shared<const IniDocument>();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    doc = std::make_shared<const IniDocument>(IniDocument::fromBytes(bytes));
    // a file that changed while it was read is parsed again next time
    if (FileStamp::ofFile(key) == before) {
        remember(key, before, doc);
        if (ScopeDocuments* inScope = scopeDocuments(path))
            inScope->insert(path, doc);
    }
    return true;
}

std::shared_ptr<const IniDocument> document(const QString& path)
{
    std::shared_ptr<const IniDocument> doc;
    read(path, doc, nullptr);
    return doc;
}

bool update(const QString& path, const std::function<bool(IniDocument&)>& edit, QString* error)
{
    const QString key = keyOf(path);
    const std::shared_ptr<QMutex> writeLock = writeLockOf(key);
    QMutexLocker writing(writeLock.get());
    std::shared_ptr<const IniDocument> current;
    // a file that cannot be read is never written over
    if (!read(key, current, error))
        return false;
    IniDocument doc = *current;
    if (!edit(doc))
        return true;

    return save(key, path, std::move(doc), error);
}

bool replace(const QString& path, IniDocument doc, QString* error)
{
    const QString key = keyOf(path);
    const std::shared_ptr<QMutex> writeLock = writeLockOf(key);
    QMutexLocker writing(writeLock.get());
    return save(key, path, std::move(doc), error);
}

bool replaceBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString key = keyOf(path);
    const std::shared_ptr<QMutex> writeLock = writeLockOf(key);
    QMutexLocker writing(writeLock.get());
    QString why;
    if (!AtomicSave::saveFile(key, bytes, &why)) {
        if (error)
            *error = QStringLiteral("The file \"%1\" could not be written: %2").arg(path, why);
        return false;
    }
    // a parsed form of the file before is out of date; it is dropped
    // outside the lock, as a large one takes a while to free
    std::shared_ptr<const IniDocument> old;
    {
        Cache& c = cache();
        QMutexLocker lock(&c.mutex);
        const auto it = c.entries.find(key);
        if (it != c.entries.end()) {
            old = std::move(it->document);
            c.entries.erase(it);
        }
    }
    return true;
}

void clear()
{
    ReferenceFileScope::written(QString());
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.entries.clear();
}

} // namespace IniFileCache
