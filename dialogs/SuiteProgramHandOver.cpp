#include "dialogs/SuiteProgramHandOver.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/ClientDataRules.h"
#include "dialogs/SuiteProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The file Name in Folder, found without regard to case; Folder + Name
// when there is none yet.
QString folderFile(const QString& Folder, const QString& Name)
{
    const QDir folder(Folder);
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(Name, Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(entry);
    return folder.absoluteFilePath(Name);
}

bool fileThere(const QString& Folder, const QString& Name)
{
    return QFileInfo(folderFile(Folder, Name)).isFile();
}

void removeFile(const QString& Folder, const QString& Name)
{
    QFile::remove(folderFile(Folder, Name));
}

} // namespace

SuiteProgramHandOver::SuiteProgramHandOver(QObject* parent)
    : QObject(parent)
{
    m_watch.setInterval(WatchInterval);
    connect(&m_watch, &QTimer::timeout, this, &SuiteProgramHandOver::Check);
}

SuiteProgramHandOver::~SuiteProgramHandOver() = default;

bool SuiteProgramHandOver::Start(const QString& SystemPath, const QString& ExeName, const QString& LinkFile,
                                 const QList<LinkKey>& Keys, const QString& AnswerFile)
{
    m_watch.stop();
    m_running = false;
    m_systemPath = SystemPath;
    m_linkFile = LinkFile;
    m_answerFile = AnswerFile;
    {
        TKXIniFile link(folderFile(SystemPath, LinkFile));
        link.beginUpdate();
        for (const LinkKey& key : Keys)
            link.WriteString(key.Section, key.Ident, key.Value);
        if (!link.endUpdate()) {
            removeFile(SystemPath, LinkFile);
            return false;
        }
    }
    removeFile(SystemPath, AnswerFile);
    const QString program = SuiteProgramStarter::FindProgram(SystemPath, ExeName);
    m_processId = 0;
    if (program.isEmpty() || !programStarter()->startWatched(program, SystemPath, m_processId)) {
        removeFile(SystemPath, LinkFile);
        return false;
    }
    m_running = true;
    m_watch.start();
    return true;
}

bool SuiteProgramHandOver::programEnded() const
{
    return ProcessEnded(m_processId);
}

bool SuiteProgramHandOver::ProcessEnded(qint64 ProcessId)
{
    if (ProcessId <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(ProcessId));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ...": a zombie has ended too
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) == 'Z';
}

void SuiteProgramHandOver::Check()
{
    if (!m_running)
        return;
    const bool answered = !fileThere(m_systemPath, m_linkFile);
    if (!answered && !programEnded())
        return;
    if (!answered)
        removeFile(m_systemPath, m_linkFile);
    m_running = false;
    m_watch.stop();
    emit Finished(answered);
}

std::optional<QString> SuiteProgramHandOver::TakeIniAnswer(const QString& Section, const QString& Ident)
{
    const std::optional<QStringList> values = TakeIniAnswers(Section, {Ident});
    if (!values)
        return std::nullopt;
    return values->first();
}

std::optional<QStringList> SuiteProgramHandOver::TakeIniAnswers(const QString& Section, const QStringList& Idents)
{
    if (m_systemPath.isEmpty() || !fileThere(m_systemPath, m_answerFile))
        return std::nullopt;
    QStringList values;
    {
        const TKXIniFile answer(folderFile(m_systemPath, m_answerFile));
        for (const QString& ident : Idents)
            values.append(answer.ReadString(Section, ident, QString()));
    }
    removeFile(m_systemPath, m_answerFile);
    return values;
}

namespace SuiteProgramHandOverRoutines {

QString SnowCalculatorMissingMessage()
{
    return QStringLiteral("Unable to locate Snow Load Calculator. Contact Vantree Timber.");
}

bool StartSnowCalculator(const QString& SystemPath, MaterialCodeTypeSet MaterialCode, int StateNumber,
                         qint64* ProcessId)
{
    if (ProcessId)
        *ProcessId = 0;
    const QString program = SuiteProgramStarter::FindProgram(SystemPath, QString::fromLatin1(SnowCalculatorExe));
    if (program.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(SnowCalculatorMissingMessage());
        return false;
    }
    const QString regionFile = folderFile(SystemPath, QString::fromLatin1(SnowRegionFile));
    const QByteArray line = ClientDataRules::SnowRegionCode(MaterialCode, StateNumber).toLatin1() + "\r\n";
    QString error;
    if (!AtomicSave::saveFile(regionFile, line, &error)) {
        // the calculator is not started on a region it cannot read
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    removeFile(SystemPath, QString::fromLatin1(SnowAnswerFile));
    if (ProcessId)
        return programStarter()->startWatched(program, SystemPath, *ProcessId);
    return programStarter()->startDetached(program, SystemPath);
}

std::optional<double> TakeSnowAnswer(const QString& SystemPath)
{
    const QString answerFile = folderFile(SystemPath, QString::fromLatin1(SnowAnswerFile));
    QFile answer(answerFile);
    if (!answer.exists() || !answer.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // the first line only, and never more than a line's worth of a damaged file
    const QString first = QString::fromLatin1(answer.readLine(256)).trimmed();
    answer.close();
    QFile::remove(answerFile);
    return KelvraCompString::Str_to_Real(first);
}

bool StartConnectionSelector(SuiteProgramHandOver& HandOver, const QString& SystemPath, const QString& ExeName)
{
    const QString program = QStringLiteral("Program");
    return HandOver.Start(SystemPath, ExeName, QString::fromLatin1(ConnectionsLinkFile),
                          {{program, QStringLiteral("TakeOff"), QStringLiteral("1")},
                           {program, QStringLiteral("ReactUp"), QStringLiteral("0")},
                           {program, QStringLiteral("ReactDown"), QStringLiteral("0")}},
                          QString::fromLatin1(ConnectionsAnswerFile));
}

std::optional<QString> TakeConnectionAnswer(SuiteProgramHandOver& HandOver)
{
    return HandOver.TakeIniAnswer(QStringLiteral("1"), QStringLiteral("1"));
}

} // namespace SuiteProgramHandOverRoutines
