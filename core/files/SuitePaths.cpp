#include "core/files/SuitePaths.h"

#include "core/files/FileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <utility>

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

struct Listing {
    FileStamp stamp;
    QStringList entries;
    quint64 lastUse = 0;
};

// The entries of the folders looked into, so that names looked up again
// and again (a file that is not there, a name in another letter case) do
// not read the folder each time. A listing is used only while the folder's
// stamp is the same, and kept only once the folder has been left alone for
// a while: a change within the time stamps' resolution cannot go unseen.
struct ListingCache {
    QMutex mutex;
    QHash<QString, Listing> listings;
    quint64 clock = 0;
};

ListingCache& listingCache()
{
    static ListingCache c;
    return c;
}

constexpr int MaxListings = 64;

// The entries of the folder `dir` (absolute, ending in '/'), or nothing
// with false when it is not a folder.
bool folderEntries(const QString& dir, QStringList& entries)
{
    const FileStamp stamp = FileStamp::ofFolder(dir);
    if (!stamp.exists)
        return false;
    ListingCache& c = listingCache();
    {
        QMutexLocker lock(&c.mutex);
        auto it = c.listings.find(dir);
        if (it != c.listings.end() && it->stamp == stamp) {
            it->lastUse = ++c.clock;
            entries = it->entries;
            return true;
        }
    }
    entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // a change within the same tick of the folder's clock would keep its
    // stamp: a listing is kept only when taken well after the last change
    if (!stamp.settled())
        return true;
    QMutexLocker lock(&c.mutex);
    if (c.listings.size() >= MaxListings && !c.listings.contains(dir)) {
        auto oldest = c.listings.begin();
        for (auto it = c.listings.begin(); it != c.listings.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        c.listings.erase(oldest);
    }
    c.listings.insert(dir, Listing{stamp, entries, ++c.clock});
    return true;
}

// The entry of `dir` whose name equals `component` ignoring case, or the
// component itself when the folder holds none.
QString matchComponent(const QString& dir, const QString& component)
{
    if (component == QLatin1String(".") || component == QLatin1String(".."))
        return component;
    const QString exact = dir + component;
    if (QFileInfo::exists(exact))
        return component;
    // a relative folder (from the working folder) is listed, and its
    // listing kept, under its absolute name
    QStringList entries;
    const QString listed =
        dir.startsWith(QLatin1Char('/')) ? dir : withSlash(QDir(dir.isEmpty() ? QStringLiteral(".") : dir).absolutePath());
    if (!folderEntries(listed, entries))
        return component;
    for (const QString& entry : std::as_const(entries)) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return component;
}

// The names resolved while a ResolveScope lives on this thread, by folder
// and name.
thread_local QHash<QString, QString>* resolvedInScope = nullptr;

// The executable's folder, found once: it does not move while it runs.
QString executableFolder()
{
    static const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder;
}

} // namespace

namespace SuitePaths {

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        dir = executableFolder();
    return withSlash(dir);
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder.isEmpty() ? QString() : withSlash(fromStored(folder));
}

QString fromStored(const QString& stored)
{
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

ResolveScope::ResolveScope()
{
    if (!resolvedInScope) {
        resolvedInScope = new QHash<QString, QString>;
        m_owner = true;
    }
}

ResolveScope::~ResolveScope()
{
    if (m_owner) {
        delete resolvedInScope;
        resolvedInScope = nullptr;
    }
}

namespace {

QString resolveOnDisk(const QString& folder, const QString& name);

} // namespace

QString resolve(const QString& folder, const QString& name)
{
    if (!resolvedInScope)
        return resolveOnDisk(folder, name);
    // a relative folder is the working folder's, which may change; an
    // absolute name does not look into the folder at all
    const bool fromRoot = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'));
    const QString key =
        (!fromRoot && QDir::isRelativePath(folder) ? QDir::currentPath() + QLatin1Char('|') : QString()) + folder
        + QChar(0) + name;
    const auto known = resolvedInScope->constFind(key);
    if (known != resolvedInScope->cend())
        return *known;
    const QString path = resolveOnDisk(folder, name);
    resolvedInScope->insert(key, path);
    return path;
}

namespace {

QString resolveOnDisk(const QString& folder, const QString& name)
{
    const QString rel = fromStored(name);
    QString base;
    if (rel.startsWith(QLatin1Char('/')))
        base = QStringLiteral("/");
    else if (!folder.isEmpty())
        base = withSlash(fromStored(folder));

    const bool trailing = rel.endsWith(QLatin1Char('/'));
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = base;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += matchComponent(path, parts.at(i));
        if (i + 1 < parts.size() || trailing)
            path += QLatin1Char('/');
    }
    return path;
}

} // namespace

bool resolveInside(const QString& folder, const QString& name, QString* path, QString* error)
{
    auto refuse = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The file name \"%1\" %2, so it is not used.").arg(name, why);
        return false;
    };
    const QString rel = fromStored(name);
    if (rel.trimmed().isEmpty())
        return refuse(QStringLiteral("is empty"));
    if (rel.startsWith(QLatin1Char('/')))
        return refuse(QStringLiteral("is an absolute path and does not lie inside the folder ") + folder);
    if (rel.size() >= 2 && rel[1] == QLatin1Char(':') && rel[0].isLetter())
        return refuse(QStringLiteral("names a drive and does not lie inside the folder ") + folder);
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // blanks and dots at the end of a name are dropped where these
        // names were written, so ".. " and "..." both mean the folder above
        QString bare = part;
        while (!bare.isEmpty() && (bare.back() == QLatin1Char(' ') || bare.back() == QLatin1Char('.')))
            bare.chop(1);
        if (bare.isEmpty() && part.contains(QLatin1String("..")))
            return refuse(QStringLiteral("leads out of the folder ") + folder);
    }
    if (path)
        *path = resolve(folder, rel);
    return true;
}

QString programFile(const QString& name)
{
    return resolve(programFolder(), name);
}

QString jobsFolder()
{
    const QString jobs = programFile(QStringLiteral("Jobs\\"));
    QDir().mkpath(jobs);
    return jobs;
}

} // namespace SuitePaths
