/*
 * Handles the small ini file through which the launcher hands over to the program it starts, and
 * derives from it what that program says at its start and runs at its close. ReadProgramLink takes
 * the file's state once into a TProgramLink; LinkCheckMessage, HostToStart and ProgramToStart then
 * decide from that record alone, without going back to disk. A link file written or deleted later
 * therefore changes nothing for a record already read. CheckReferenceFiles stands apart and looks
 * in the program folder itself.
 */
#include "dialogs/SuiteProgramLink.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include <QFile>
#include <QFileInfo>

namespace SuiteProgramLink {

bool LinkFileExists(const QString& SystemPath)
{
    return QFileInfo(SuitePaths::resolve(SystemPath, LinkFileName)).isFile();
}

bool WriteProgramLink(const QString& SystemPath, int Number, QString* Error)
{
    TKXIniFile ini(SuitePaths::resolve(SystemPath, LinkFileName));
    // The steps are chained with &&, so the first one that fails skips the rest and endUpdate is
    // reached only when both values were accepted.
    const bool ok = ini.beginUpdate()
        && ini.WriteInteger(QStringLiteral("Program"), QStringLiteral("Number"), Number)
        && ini.WriteString(QStringLiteral("HostProgram"), QStringLiteral("Name"), LauncherProgram)
        && ini.endUpdate();
    // Error may be null for a caller that needs only the result; on success it is left untouched.
    if (!ok && Error)
        *Error = ini.lastError();
    return ok;
}

void DeleteProgramLink(const QString& SystemPath)
{
    // The result of the removal is dropped: a link file that is already gone is no error here.
    QFile::remove(SuitePaths::resolve(SystemPath, LinkFileName));
}

} // namespace SuiteProgramLink

namespace TakeoffStartup {

namespace {

const QString LumoraHost = QStringLiteral("LUMORA.EXE");
const QString VeltrumHost = QStringLiteral("VELTRUM.EXE");

bool exists(const QString& SystemPath, const QString& name)
{
    return QFileInfo(SuitePaths::resolve(SystemPath, name)).isFile();
}

QString notFound(const QString& name, const QString& DisplayName)
{
    return QStringLiteral("File not found : ") + name + QStringLiteral("\nRe-install ") + DisplayName
        + QStringLiteral(".");
}

} // namespace

QString DisplayNameOf(const QString& HostProgramName)
{
    if (HostProgramName.compare(LumoraHost, Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"LUMORA\"");
    if (HostProgramName.compare(VeltrumHost, Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"VELTRUM\"");
    return {};
}

TProgramLink ReadProgramLink(const QString& SystemPath)
{
    // The takeoff has number 1, accepts no other number and has no exchange file, so
    // AlternativeExists stays false for it.
    return ReadProgramLink(SystemPath, 1, {}, QString());
}

TProgramLink ReadProgramLink(const QString& SystemPath, int ProgramNumber, const QList<int>& AcceptedNumbers,
                             const QString& AlternativeFile)
{
    TProgramLink link;
    const QString file = SuitePaths::resolve(SystemPath, LinkFileName);
    link.LinkFileExists = QFileInfo(file).isFile();
    if (link.LinkFileExists) {
        TKXIniFile ini(file);
        link.Number = ini.ReadInteger(QStringLiteral("Program"), QStringLiteral("Number"), 0);
        // With ProgramNumber 3 and AcceptedNumbers {4}, a file holding 3 or 4 counts as the
        // program's own, while 1 or the default 0 counts as another program's. Without a link file
        // this line is not reached and the record keeps its initial true.
        link.OtherProgramRunning = link.Number != ProgramNumber && !AcceptedNumbers.contains(link.Number);
        link.HostProgramName = ini.ReadString(QStringLiteral("HostProgram"), QStringLiteral("Name"), QString());
    }
    // An empty name means that there is no alternative, so it is never looked up in the folder.
    link.AlternativeExists = !AlternativeFile.isEmpty() && exists(SystemPath, AlternativeFile);
    link.DisplayName = DisplayNameOf(link.HostProgramName);
    return link;
}

QString LinkCheckMessage(const TProgramLink& Link)
{
    // An existing alternative file makes both tests fail, so a program started through it may run
    // even beside a link file of another program.
    if (!Link.LinkFileExists && !Link.AlternativeExists)
        return QStringLiteral("This program must be run from the ") + Link.DisplayName
            + QStringLiteral(" program.");
    if (Link.LinkFileExists && !Link.AlternativeExists && Link.OtherProgramRunning)
        return Link.DisplayName + QStringLiteral(" is already running.");
    return {};
}

QString HostToStart(const TProgramLink& Link)
{
    // Here the alternative file rules out a restart, which ProgramToStart does not test.
    if (!Link.LinkFileExists || Link.OtherProgramRunning || Link.AlternativeExists)
        return {};
    // The constant is returned, not the text of the file: " lumora.exe " gives "LUMORA.EXE".
    if (Link.HostProgramName.trimmed().compare(LumoraHost, Qt::CaseInsensitive) == 0)
        return LumoraHost;
    if (Link.HostProgramName.trimmed().compare(VeltrumHost, Qt::CaseInsensitive) == 0)
        return VeltrumHost;
    return {};
}

QString CheckReferenceFiles(const QString& SystemPath, MaterialCodeTypeSet mct, const QString& DisplayName)
{
    if (!KelvraComp_LumoraTimberSize::CheckLumoraTimberSizeFileExists(mct, SystemPath))
        return QStringLiteral("Timber size database file not found.\nRe-install ") + DisplayName
            + QStringLiteral(".");
    struct Pair {
        const char* first;
        const char* second;
    };
    // each pair is reported by its first name, also when only the second is missing
    const Pair pairs[] = {
        {"ZODODORE.NBM", "ZODODORENZ.NBM"},
        {"ZODODORE.DLD", "ZODODORENZ.DLD"},
        {"VANR TIMBER LIST.SYS", nullptr},
        {"VANRMODELLIST.SYS", "VANRMODELLISTNZ.SYS"},
    };
    for (const Pair& p : pairs) {
        const QString first = QLatin1String(p.first);
        // A null second name marks a file that stands alone. The loop stops at the first gap, so
        // the user is told of one file at a time, in the order of the table.
        if (!exists(SystemPath, first) || (p.second && !exists(SystemPath, QLatin1String(p.second))))
            return notFound(first, DisplayName);
    }
    return {};
}

QString ProgramToStart(const TProgramLink& Link, bool DesignRequested, bool JoistDetailsRequested)
{
    // OtherProgramRunning is also true when there was no link file, so nothing is started then
    // either, not even a requested design program.
    if (Link.OtherProgramRunning)
        return {};
    // When both were requested, the design program wins over the joist details.
    if (DesignRequested)
        return DesignProgram;
    if (JoistDetailsRequested)
        return JoistDetailsProgram;
    if (Link.HostProgramName.compare(LumoraHost, Qt::CaseInsensitive) == 0)
        return LumoraHost;
    if (Link.HostProgramName.compare(VeltrumHost, Qt::CaseInsensitive) == 0)
        return VeltrumHost;
    return {};
}

} // namespace TakeoffStartup
