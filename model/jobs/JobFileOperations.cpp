#include "model/jobs/JobFileOperations.h"

#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TValueType.h"
#include "model/jobs/JobFileNames.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace JobFileOperations {

QString CheckJobToOpen(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.isFile())
        return QObject::tr("The file %1 could not be found.").arg(FileName);
    if (info.suffix().compare(QLatin1String("TCT"), Qt::CaseInsensitive) != 0)
        return QObject::tr("%1 is not a job. A job is opened by its job file (\".TCT\").").arg(FileName);
    // A header is a value stream, which starts with its version, or the
    // older fixed record, whose texts are padded with zero bytes: a text
    // file named as a job is neither, though the record's reader would take
    // its first lines as names.
    {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly))
            return QObject::tr("The job %1 could not be opened: %2").arg(FileName, file.errorString());
        const QByteArray head = file.read(512);
        const bool stream = head.size() >= 2 && quint8(head.at(0)) == vaInt8;
        if (!head.isEmpty() && !stream && !head.contains('\0'))
            return QObject::tr("%1 is not a job: it holds text, not a job's header.").arg(FileName);
    }
    // read into an object of its own: the job open stays as it is
    TLumoraClientdata header;
    bool defaultJoistDateError = false;
    if (!header.QuickLoad(info.absolutePath() + QLatin1Char('/'), JobFileNames::LumoraChangeFileExt(info.fileName(), QString()),
                          defaultJoistDateError))
        return header.lastError();
    return QString();
}

namespace {

// A folder written with either separator: the first one found decides.
QChar separatorOf(const QString& path)
{
    for (const QChar c : path)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/'))
            return c;
    return QLatin1Char('\\');
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

QString jobFile(const QString& folder, const QString& name, const QString& suffix)
{
    return SuitePaths::resolve(SuitePaths::fromStored(folder), name + suffix);
}

} // namespace

const QStringList& JobFileSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral(".TCT"), QStringLiteral(".VNR"), QStringLiteral(".NVNR"), QStringLiteral(".TCN"),
        QStringLiteral(".TOF"), QStringLiteral(".WPZ"), QStringLiteral(".TBD"), QStringLiteral(".TAD"),
        QStringLiteral(".TA3"), QStringLiteral("Bracket Cost.DTA"), QStringLiteral("Cost.DTA"),
        QStringLiteral(".TOFN"), QStringLiteral(".TTD"), QStringLiteral(".ASV"), QStringLiteral(".TAM"),
        QStringLiteral(".ASVN"),
    };
    return suffixes;
}

QString CheckFileNameForIllegalCharacters(const QString& Text)
{
    QString result = Text;
    for (const QChar c : QStringLiteral("/\\:*?<>|\""))
        result.replace(c, QLatin1Char(' '));
    return result;
}

int SaveFileAs(const QString& OldPath, const QString& OldName, const QString& NewPath, const QString& NewName)
{
    if (OldPath + OldName == NewPath + NewName)
        return 0;
    int copied = 0;
    for (const QString& suffix : JobFileSuffixes()) {
        const QString source = jobFile(OldPath, OldName, suffix);
        if (!QFileInfo(source).isFile())
            continue;
        if (KelvraFileCopy::CopyFile(source, jobFile(NewPath, NewName, suffix)))
            ++copied;
    }
    return copied;
}

QString RecentFileCaption(const QString& Folder, const QString& Name, const QString& CurrentFolder)
{
    if (Folder == CurrentFolder)
        return Name;
    if (Folder.size() + Name.size() <= RecentFileCaptionLimit)
        return Folder + Name;

    const QChar sep = separatorOf(Folder);
    qsizetype first = -1;
    for (qsizetype i = 0; i < Folder.size(); ++i)
        if (isSeparator(Folder.at(i))) {
            first = i;
            break;
        }
    const QString start = Folder.left(first + 1) + QStringLiteral("..") + sep;
    // the folders after the drive part, last first; each keeps its separator
    QStringList trailing;
    qsizetype end = Folder.size();
    if (end > 0 && isSeparator(Folder.at(end - 1)))
        --end;
    while (end > first + 1) {
        qsizetype begin = end - 1;
        while (begin > first + 1 && !isSeparator(Folder.at(begin - 1)))
            --begin;
        trailing.append(Folder.mid(begin, end - begin) + sep);
        end = begin - 1;
    }
    QString taken;
    for (const QString& folder : trailing) {
        if (start.size() + folder.size() + taken.size() + Name.size() > RecentFileCaptionLimit)
            break;
        taken.prepend(folder);
    }
    return start + taken + Name;
}

void SetLastFileMenuItems(const TLumoraSystemData& Settings, TRecentFileItem& Separator,
                          QList<TRecentFileItem*> Items)
{
    Separator.Visible = false;
    for (TRecentFileItem* item : Items)
        if (item)
            item->Visible = false;
    const QString current = Settings.GetLastFilePath();
    for (int i = 1; i <= 10 && i <= Items.size(); ++i) {
        QString folder;
        QString name;
        Settings.GetLastFile(i, folder, name);
        if (name.trimmed().remove(QLatin1Char(' ')).isEmpty())
            break;
        TRecentFileItem* item = Items.at(i - 1);
        if (!item)
            continue;
        item->Visible = true;
        item->Caption = RecentFileCaption(folder, name, current);
        if (i == 1)
            Separator.Visible = true;
    }
}

} // namespace JobFileOperations
