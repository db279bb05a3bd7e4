/*
 * Decides what the design program's main window does at start-up, at close and while it waits for
 * a snow load, without needing the window itself. ReadDesignProgramLink gathers the launcher's
 * link data into one struct, and LinkCheckMessage and ProgramToStartAtClose then work from that
 * struct alone, so it has to be read first. SnowTimerTick is the one function here that changes
 * data: it moves an answer from the calculator into the mark, the view and a new design run.
 */
#include "design/window/DesignMainRules.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "dialogs/SuiteProgramHandOver.h"
#include "dialogs/SuiteProgramLink.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"

#include <QFileInfo>

namespace DesignMainRules {

namespace {

const QString VeltrumProgram = QStringLiteral("VELTRUM.EXE");

// isFile is false for a folder, so a directory that merely bears the name does not count.
bool exists(const QString& SystemPath, const QString& Name)
{
    return QFileInfo(SuitePaths::resolve(SystemPath, Name)).isFile();
}

} // namespace

bool RunsUnderLauncher(const QString& SystemPath)
{
    // the launcher's program is the executable "Lumora" of the folder
    const QString base = LauncherProgram.left(LauncherProgram.size() - 4);
    // Cutting four characters turns "LUMORA.EXE" into "LUMORA", so the program is found with or
    // without its extension.
    return exists(SystemPath, LauncherProgram) || exists(SystemPath, base);
}

TDesignProgramLink ReadDesignProgramLink(const QString& SystemPath)
{
    TDesignProgramLink link;
    link.UnderLauncher = RunsUnderLauncher(SystemPath);
    // Standalone, the struct keeps its defaults: Number 0 and both number flags false, although 0
    // is not 2.
    if (!link.UnderLauncher)
        return link;
    const QString file = SuitePaths::resolve(SystemPath, SuiteProgramLink::LinkFileName);
    link.LinkFileExists = QFileInfo(file).isFile();
    if (link.LinkFileExists) {
        const TKXIniFile ini(file);
        link.Number = ini.ReadInteger(QStringLiteral("Program"), QStringLiteral("Number"), 0);
        link.HostProgramName = ini.ReadString(QStringLiteral("HostProgram"), QStringLiteral("Name"), QString());
    }
    // Worked out even when the link file is missing; Number is then still 0, which gives true here
    // and false for StartedFromTakeoff.
    link.LinkNumberNotDesign = link.Number != 2;
    link.StartedFromTakeoff = link.Number == 1;
    link.DisplayName = TakeoffStartup::DisplayNameOf(link.HostProgramName);
    return link;
}

QString LinkCheckMessage(const TDesignProgramLink& Link)
{
    if (!Link.UnderLauncher)
        return {};
    if (!Link.LinkFileExists)
        return QStringLiteral("This program must be run from the ") + Link.DisplayName
            + QStringLiteral(" program.");
    // A file without a number reads as 0 and so ends here too, like 3 or any other value but 1 and
    // 2.
    if (Link.Number != 2 && Link.Number != 1)
        return Link.DisplayName + QStringLiteral(" is already running.");
    return {};
}

QString ReferenceCheckMessage(const QString& SystemPath, const QString& DisplayName)
{
    return TakeoffStartup::CheckReferenceFiles(SystemPath, mct_Australia, DisplayName);
}

QString ProgramToStartAtClose(const TDesignProgramLink& Link)
{
    if (!Link.UnderLauncher)
        return {};
    if (Link.Number == 2) {
        // The constant is returned, not the text from the link file, so "lumora.exe" there gives
        // "LUMORA.EXE" and an unknown name starts nothing.
        if (Link.HostProgramName.compare(LauncherProgram, Qt::CaseInsensitive) == 0)
            return LauncherProgram;
        if (Link.HostProgramName.compare(VeltrumProgram, Qt::CaseInsensitive) == 0)
            return VeltrumProgram;
        return {};
    }
    if (Link.Number == 1)
        return TakeoffProgram;
    return {};
}

bool UseWideLayout(int ScreenWidth)
{
    return ScreenWidth >= 1024;
}

QSize WindowSize(bool Wide)
{
    return Wide ? QSize(1120, 765) : QSize(797, 578);
}

bool ScrollBarsShown(QSize ScrollBox)
{
    // One short side is enough: 749 x 600 shows both bars, 750 x 434 shows none.
    return ScrollBox.height() < 434 || ScrollBox.width() < 750;
}

QString SaveQuestion(bool MarkSaved)
{
    return MarkSaved ? QStringLiteral("Do you wish to save changes?")
                     : QStringLiteral("Do you wish to save the current member to the job?");
}

SnowTick SnowTimerTick(SnowLoadWait& Wait, const QString& SystemPath, TDesignData& Mark, TKelvracompData& Model,
                       const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                       DesignMainFunctionUnit::DesignMainView& View)
{
    if (!Wait.Running)
        return SnowTick::Idle;
    // looked at before the answer, so that an answer written just before the
    // calculator ended is still taken
    const bool ended = SuiteProgramHandOver::ProcessEnded(Wait.ProcessId);
    const std::optional<double> answer = SuiteProgramHandOverRoutines::TakeSnowAnswer(SystemPath);
    // Without an answer the wait goes on only while the process lives; once it has ended, Running
    // is cleared so that later ticks return Idle.
    if (!answer) {
        if (!ended)
            return SnowTick::Waiting;
        Wait.Running = false;
        return SnowTick::Ended;
    }
    // Cleared before the checks below, so a dropped or unchanged answer ends the wait as well.
    Wait.Running = false;
    if (Mark.GetMark().compare(Wait.Mark, Qt::CaseInsensitive) != 0 || Wait.SnowLoadButton < 1 || Wait.SnowLoadButton > 8)
        return SnowTick::Dropped;
    // R is a local copy; the new load reaches the mark only through PutDesignDataRecord.
    TDesignRecord R = Mark.GetDesignDataRecord();
    const double value = *answer;
    if (value == 0 || value == R.LoadValues[Wait.SnowLoadButton - 1])
        return SnowTick::Unchanged;
    // Buttons count from 1 and the array from 0, so button 3 writes LoadValues[2]; the range check
    // above keeps the index within 0 to 7.
    R.LoadValues[Wait.SnowLoadButton - 1] = value;
    Mark.PutDesignDataRecord(R);
    View.Current().LoadRows[Wait.SnowLoadButton - 1].Value = value;
    Mark.PutDataChanged(true);
    // Comes last because the design run is handed Mark and View, which must both hold the new load
    // by then.
    DesignMainFunctionUnit::DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
    return SnowTick::Taken;
}

} // namespace DesignMainRules
