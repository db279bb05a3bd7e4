#include "model/jobs/JobFileCheck.h"

#include "core/files/SuitePaths.h"
#include "model/member/TDesignData.h"

#include <QFile>
#include <QFileInfo>

namespace JobFileCheck {

bool IniTextIsWhole(const QByteArray& bytes, QString& why)
{
    if (bytes.isEmpty()) {
        why = QStringLiteral("the file is empty");
        return false;
    }
    if (!bytes.endsWith('\n')) {
        why = QStringLiteral("the file ends inside a line");
        return false;
    }
    if (bytes.contains('\0')) {
        why = QStringLiteral("the file holds bytes that are not text");
        return false;
    }
    qsizetype line = 0;
    for (const QByteArray& l : bytes.split('\n')) {
        ++line;
        const QByteArray t = l.trimmed();
        if (t.isEmpty() || t.startsWith(';') || (t.startsWith('[') && t.endsWith(']')) || t.indexOf('=') > 0)
            continue;
        why = QStringLiteral("line %1 is neither a section nor a key").arg(line);
        return false;
    }
    return true;
}

const QStringList& IniJobFileSuffixes()
{
    static const QStringList suffixes = {QStringLiteral(".TAM"), QStringLiteral(".TVF"), QStringLiteral(".TBD"),
                                         QStringLiteral(".TTD"), QStringLiteral(".TA3")};
    return suffixes;
}

QList<TJobFileDamage> DamagedFiles(const QString& Folder, const QString& Name)
{
    QList<TJobFileDamage> damage;
    if (Name.trimmed().isEmpty())
        return damage;
    const QString folder = SuitePaths::fromStored(Folder);
    const QString design = SuitePaths::resolve(folder, Name + QStringLiteral(".NVNR"));
    if (QFileInfo(design).isFile()) {
        TDesignData marks;
        marks.LoadAllRecords(folder, Name);
        if (!marks.LastLoadWasWhole())
            damage.append({QStringLiteral(".NVNR"), design, marks.lastError()});
    }
    for (const QString& suffix : IniJobFileSuffixes()) {
        const QString path = SuitePaths::resolve(folder, Name + suffix);
        if (!QFileInfo(path).isFile())
            continue;
        QFile file(path);
        QString why;
        if (!file.open(QIODevice::ReadOnly)) {
            damage.append({suffix, path,
                           QStringLiteral("The job file %1 could not be read: %2").arg(path, file.errorString())});
            continue;
        }
        const QByteArray text = file.readAll();
        // an ini file with nothing in it yet (no marks, no keys) is whole
        if (file.error() != QFileDevice::NoError)
            why = file.errorString();
        else if (!text.isEmpty())
            IniTextIsWhole(text, why);
        if (!why.isEmpty())
            damage.append({suffix, path, QStringLiteral("The job file %1 is damaged: %2").arg(path, why)});
    }
    return damage;
}

QString DamageText(const QList<TJobFileDamage>& Damage)
{
    QStringList texts;
    for (const TJobFileDamage& d : Damage)
        texts.append(d.Message);
    return texts.join(QLatin1Char('\n'));
}

} // namespace JobFileCheck
