#pragma once

#include <QSize>
#include <QString>

class TDesignData;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;

namespace DesignMainFunctionUnit {
class DesignMainView;
}

// The rules of the design program's main window that need no window: what
// the launcher's link file says, the start-up checks, the program started
// at close, the two layouts' sizes, the save question and the waits for the
// snow-load calculator and the connection selector.
namespace DesignMainRules {

inline const QString LauncherProgram = QStringLiteral("LUMORA.EXE");
inline const QString TakeoffProgram = QStringLiteral("LUMORATAKEOFF.EXE");
inline const QString ConnectionsProgram = QStringLiteral("LUMORACONNECTIONS.EXE");
inline const QString HelpGuideName = QStringLiteral("Lumora_UserGuide");
inline const QString HelpGuideMissing =
    QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber");

// The program runs under the launcher when the launcher's program is in
// its folder, else standalone.
bool RunsUnderLauncher(const QString& SystemPath);

// What the link file says (read only under the launcher).
struct TDesignProgramLink {
    bool UnderLauncher = false;
    bool LinkFileExists = false;
    int Number = 0;
    QString HostProgramName;
    // "\"LUMORA\"" or "\"VELTRUM\"" for the two known hosts, else empty
    QString DisplayName;
    // the number is not 2 (the design program's)
    bool LinkNumberNotDesign = false;
    // the number is 1: entered from the takeoff program
    bool StartedFromTakeoff = false;
};
TDesignProgramLink ReadDesignProgramLink(const QString& SystemPath);

// The message of a failed link check; empty when the program may run (and
// always standalone).
QString LinkCheckMessage(const TDesignProgramLink& Link);
// The first reference file missing, as its message; empty when all are
// there. The job header is not read yet, so the Australian timber-size
// data base is the one looked for.
QString ReferenceCheckMessage(const QString& SystemPath, const QString& DisplayName);

// The program to start when the window has closed: the host (link number
// 2), the takeoff (number 1), else nothing; nothing standalone or for a
// host other than the two known ones.
QString ProgramToStartAtClose(const TDesignProgramLink& Link);

// The layouts: the wide one from a screen width of 1024.
bool UseWideLayout(int ScreenWidth);
QSize WindowSize(bool Wide);
// Both scroll bars of the scroll box are shown below 750 x 434.
bool ScrollBarsShown(QSize ScrollBox);

// The save question: the mark shown is already among the job's marks, or
// it is not.
QString SaveQuestion(bool MarkSaved);

// The snow-load calculator's wait. The window stays usable meanwhile; the
// answer goes into the load of the mark that asked for it, and only while
// that mark is still the one shown.
struct SnowLoadWait {
    bool Running = false;
    int SnowLoadButton = 0;   // load 1 to 8
    QString Mark;             // the mark that asked
    qint64 ProcessId = 0;
    QString SnowLoadEdit;     // object name of that load's value edit, which shows the answer
};

enum class SnowTick {
    Idle,        // no wait
    Waiting,     // no answer yet, the calculator still running
    Taken,       // the answer stored in the load and the mark designed
    Unchanged,   // an answer of 0, text, or the load's own value: nothing changed
    Dropped,     // the mark that asked is no longer the one shown
    Ended,       // the calculator ended without an answer
};

// One look at the wait (the window's snow timer calls it each second).
// The answer file is deleted whenever it was there; the wait ends on every
// outcome but Waiting.
SnowTick SnowTimerTick(SnowLoadWait& Wait, const QString& SystemPath, TDesignData& Mark, TKelvracompData& Model,
                       const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                       DesignMainFunctionUnit::DesignMainView& View);

} // namespace DesignMainRules
