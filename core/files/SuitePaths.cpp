#include "core/files/SuitePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

// The entry of `dir` whose name equals `component` ignoring case, or the
// component itself when the folder holds none.
QString matchComponent(const QString& dir, const QString& component)
{
    if (component == QLatin1String(".") || component == QLatin1String(".."))
        return component;
    const QString exact = dir + component;
    if (QFileInfo::exists(exact))
        return component;
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (!d.exists())
        return component;
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return component;
}

} // namespace

namespace SuitePaths {

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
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

QString resolve(const QString& folder, const QString& name)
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
