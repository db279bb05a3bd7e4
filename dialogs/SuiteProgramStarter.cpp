/*
 * Finds and starts the suite's programs and hands documents to the desktop. Calls go through the
 * starter in force, either the installed one or a QProcess-based default, so that replacing it
 * redirects suite programs and documents alike. RunDesktopProgram creates its QProcess directly
 * and reports a late failure through a callback, which needs a running event loop.
 */
#include "dialogs/SuiteProgramStarter.h"

#include "core/controls/newkelvrawerr.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {

// The desktop programs still running. xdg-open and xdg-email may wait for
// the viewer or mail program they start, so they run on their own and the
// program stays responsive; each is freed when it ends, and one the program
// outlives is left running at exit (freeing it would close what it opened).
QSet<QProcess*>& runningDesktopPrograms()
{
    static auto* running = new QSet<QProcess*>;
    return *running;
}

} // namespace

bool ProgramStarter::openDocument(const QString& File)
{
    // the desktop's opener picks the viewer for the document's kind; it ends
    // with an error when there is none
    return SuiteProgramStarter::RunDesktopProgram(QStringLiteral("xdg-open"), {File}, [File](const QString&) {
        newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::DocumentNotOpenedMessage(File));
    });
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
        // Cleared first, so that the caller does not read an old id after a failed start.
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
    // Handing back the previous pointer lets a caller put it in again afterwards; it is null when
    // the default was in force.
    ProgramStarter* previous = installedStarter;
    installedStarter = starter;
    return previous;
}

namespace SuiteProgramStarter {

QString FindProgram(const QString& SystemPath, const QString& ExeName)
{
    QString base = ExeName;
    // The suite's names end in ".EXE" but the files on disk do not: "LUMORADESIGN.EXE" is looked
    // up as "LUMORADESIGN" and also matches "LumoraDesign". A name without the ending is used as
    // it is.
    if (base.endsWith(QStringLiteral(".EXE"), Qt::CaseInsensitive))
        base.chop(4);
    // A name with a path separator is refused, so the search stays inside the program folder;
    // ".EXE" alone leaves an empty base and is refused too.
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
    // The empty path is tested first, so the starter is never asked to run one. A missing program
    // and a failed start give the same message.
    if (program.isEmpty() || !programStarter()->startDetached(program, SystemPath)) {
        newkelvrawerr::KELVRAShowMessage(MissingProgramMessage(ExeName));
        return false;
    }
    return true;
}

bool RunDesktopProgram(const QString& Program, const QStringList& Arguments,
                       const std::function<void(const QString& Reason)>& Failed)
{
    auto* process = new QProcess;
    process->setProgram(Program);
    process->setArguments(Arguments);
    // Output goes straight to this program's own channels, so nothing has to read it, and the null
    // device as input keeps the child from waiting for the keyboard.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // The lambda holds copies of Program and Failed because it runs after this function has
    // returned.
    QObject::connect(process, &QProcess::finished, process,
                     [process, Program, Failed](int Code, QProcess::ExitStatus Status) {
                         // The status is tested before the code, since the exit code means nothing
                         // after a crash.
                         if (Status != QProcess::NormalExit)
                             Failed(Program + QStringLiteral(" stopped"));
                         else if (Code != 0)
                             Failed(Program + QStringLiteral(" ended with code ") + QString::number(Code));
                         runningDesktopPrograms().remove(process);
                         // The object is still emitting its own signal here, so it may only be
                         // deleted later, from the event loop.
                         process->deleteLater();
                     });
    process->start();
    // A process that could not start does not emit finished, so it is deleted here and Failed is
    // not called; the false result is the only report.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    runningDesktopPrograms().insert(process);
    return true;
}

QString DocumentNotOpenedMessage(const QString& File)
{
    return QStringLiteral("The desktop could not open the file \"") + QDir::toNativeSeparators(File)
        + QStringLiteral("\". Open it with a program of your choice.");
}

bool OpenDocument(const QString& File)
{
    // True means only that the document was handed over. The default starter shows a later error
    // itself, so the message below is for a failed handover.
    if (programStarter()->openDocument(File))
        return true;
    newkelvrawerr::KELVRAShowMessage(DocumentNotOpenedMessage(File));
    return false;
}

} // namespace SuiteProgramStarter
