#include "dialogs/SuiteProgramStarter.h"

#include "core/controls/newkelvrawerr.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {

// The openers still running. xdg-open may wait for the viewer it starts, so
// it runs on its own and the program stays responsive; each is freed when it
// ends, and one the program outlives is left running at exit (freeing it
// would close the viewer).
QSet<QProcess*>& runningOpeners()
{
    static auto* running = new QSet<QProcess*>;
    return *running;
}

} // namespace

bool ProgramStarter::openDocument(const QString& File)
{
    // the desktop's opener picks the viewer for the document's kind; it ends
    // with an error when there is none
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({File});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, File](int Code, QProcess::ExitStatus Status) {
        if (Status != QProcess::NormalExit || Code != 0)
            newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::DocumentNotOpenedMessage(File));
        runningOpeners().remove(process);
        process->deleteLater();
    });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    runningOpeners().insert(process);
    return true;
}

namespace {

class DetachedProcessStarter final : public ProgramStarter {
public:
    bool startDetached(const QString& Program, const QString& WorkingFolder) override
    {
        return QProcess::startDetached(Program, {}, WorkingFolder);
    }
    bool startWatched(const QString& Program, const QString& WorkingFolder, qint64& ProcessId) override
    {
        ProcessId = 0;
        return QProcess::startDetached(Program, {}, WorkingFolder, &ProcessId);
    }
};

DetachedProcessStarter& defaultStarter()
{
    static DetachedProcessStarter starter;
    return starter;
}

ProgramStarter* installedStarter = nullptr;

} // namespace

ProgramStarter* programStarter()
{
    return installedStarter ? installedStarter : &defaultStarter();
}

ProgramStarter* setProgramStarter(ProgramStarter* starter)
{
    ProgramStarter* previous = installedStarter;
    installedStarter = starter;
    return previous;
}

namespace SuiteProgramStarter {

QString FindProgram(const QString& SystemPath, const QString& ExeName)
{
    QString base = ExeName;
    if (base.endsWith(QStringLiteral(".EXE"), Qt::CaseInsensitive))
        base.chop(4);
    if (base.isEmpty() || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')))
        return {};
    const QDir folder(SystemPath);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Executable);
    for (const QString& entry : entries)
        if (entry.compare(base, Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(entry);
    return {};
}

QString MissingProgramMessage(const QString& ExeName)
{
    return QStringLiteral("Unable to start ") + ExeName + QStringLiteral(". The program was not found in the program folder.");
}

bool StartSuiteProgram(const QString& SystemPath, const QString& ExeName)
{
    const QString program = FindProgram(SystemPath, ExeName);
    if (program.isEmpty() || !programStarter()->startDetached(program, SystemPath)) {
        newkelvrawerr::KELVRAShowMessage(MissingProgramMessage(ExeName));
        return false;
    }
    return true;
}

QString DocumentNotOpenedMessage(const QString& File)
{
    return QStringLiteral("The desktop could not open the file \"") + QDir::toNativeSeparators(File)
        + QStringLiteral("\". Open it with a program of your choice.");
}

bool OpenDocument(const QString& File)
{
    if (programStarter()->openDocument(File))
        return true;
    newkelvrawerr::KELVRAShowMessage(DocumentNotOpenedMessage(File));
    return false;
}

} // namespace SuiteProgramStarter
