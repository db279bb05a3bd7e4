#include "dialogs/SuiteProgramStarter.h"

#include "core/controls/newkelvrawerr.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool ProgramStarter::openDocument(const QString& File)
{
    // the desktop's opener picks the viewer for the document's kind
    return QProcess::startDetached(QStringLiteral("xdg-open"), {File});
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

} // namespace SuiteProgramStarter
