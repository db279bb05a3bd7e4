/*
 * Hands the current mark's bracket data to the separate connection selector program and takes its
 * answer back. RunConnectionSelector gathers reactions and timber sizes, disables the window state
 * and starts the program; ConnectionSelectorReturn is then polled until the program has ended.
 * ConnectionSelectorWait carries the result between the two, and View.RunningConnection tells
 * whether a run is open. The size helpers read the view state and not the mark, so the controls
 * must have been taken into the view first.
 */
#include "design/window/DesignConnectionSelector.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "design/window/DesignMainRules.h"
#include "dialogs/SuiteProgramStarter.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "core/text/KelvraCompString.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace DesignMainFunctionUnit {

namespace {

enum class Panel { Solid, IBeam, None };

// A hidden timber panel outranks the two inner flags, and the I-beam flag is tested before the
// solid one, so the I-beam wins if both are set.
Panel shownPanel(const DesignMainView& View)
{
    if (!View.TimberPanelVisible)
        return Panel::None;
    if (View.Current().VanrIBeamPanelVisible)
        return Panel::IBeam;
    if (View.VanrSolidPanelVisible)
        return Panel::Solid;
    return Panel::None;
}

void iBeamDimensions(const DesignMainView& View, const QString& SystemPath, const TLumoraClientdata& ClientData,
                     int& Depth, int& Width)
{
    // Zeroed first, so a lookup that writes nothing leaves 0 by 0 and not the caller's old
    // numbers.
    Depth = 0;
    Width = 0;
    TakeoffUtilities::GetIBeamDimensions(ClientData.GetMaterialCodeType(), Depth, Width, SystemPath,
                                         View.VanrSelectTimber.text, View.VanrIBeamCodeEdit.text);
}

} // namespace

ConnectionSelectorWait::ConnectionSelectorWait(QObject* Parent)
    : QObject(Parent)
{
    // The signal only records the outcome; ConnectionSelectorReturn acts on it at its next poll.
    connect(&HandOver, &SuiteProgramHandOver::Finished, this, [this](bool answered) {
        Finished = true;
        Answered = answered;
    });
}

int GetBracketTimberDepth(const DesignMainView& View, const QString& SystemPath, const TLumoraClientdata& ClientData)
{
    switch (shownPanel(View)) {
    case Panel::Solid:
        return 0;
    case Panel::IBeam: {
        int depth = 0, width = 0;
        iBeamDimensions(View, SystemPath, ClientData, depth, width);
        return depth;
    }
    case Panel::None:
        break;
    }
    return 200;
}

int GetBracketNumberOf(const DesignMainView& View)
{
    switch (shownPanel(View)) {
    case Panel::Solid:
        return View.Current().VanrNumberOfEdit;
    case Panel::IBeam:
        return View.VanrNumOfIBeamEdit;
    case Panel::None:
        break;
    }
    return 1;
}

int GetBracketTimberWidth(const DesignMainView& View, const QString& SystemPath, const TLumoraClientdata& ClientData)
{
    // 45 stands when neither panel is shown; with a count of 1 the result is then 45.
    int one = 45;
    switch (shownPanel(View)) {
    case Panel::Solid:
        one = KelvraCompString::Str_to_Int(View.VanrWidthEdit.text);
        break;
    case Panel::IBeam: {
        int depth = 0;
        iBeamDimensions(View, SystemPath, ClientData, depth, one);
        break;
    }
    case Panel::None:
        break;
    }
    // The width covers the members side by side: two members of 45 give 90.
    return one * GetBracketNumberOf(View);
}

bool RunConnectionSelector(TDesignData& Mark, const TLumoraSystemData& SystemData, const QString& SystemPath,
                           const TLumoraClientdata& ClientData, DesignMainView& View, ConnectionSelectorWait& Wait)
{
    double upStart = 0, downStart = 0, upEnd = 0, downEnd = 0;
    GetReactions(upStart, downStart, false, Mark);
    GetReactions(upEnd, downEnd, true, Mark);
    // One request covers both ends, so it takes the smaller of the two up values and the larger of
    // the two down values: ups of -3 and -5 send -5, downs of 8 and 12 send 12.
    const double reactUp = std::min(upStart, upEnd);
    const double reactDown = std::max(downStart, downEnd);

    View.WindowEnabled = false;
    const QString program = QStringLiteral("Program");
    const QList<SuiteProgramHandOver::LinkKey> keys = {
        {program, QStringLiteral("Design"), QStringLiteral("1")},
        {program, QStringLiteral("ReactUp"), TKXIniFile::realText(reactUp)},
        {program, QStringLiteral("ReactDown"), TKXIniFile::realText(reactDown)},
        {program, QStringLiteral("TimberDepth"), QString::number(GetBracketTimberDepth(View, SystemPath, ClientData))},
        {program, QStringLiteral("TimberWidth"), QString::number(GetBracketTimberWidth(View, SystemPath, ClientData))},
        {program, QStringLiteral("LastFilePath"), SystemData.GetLastFilePath()},
        {program, QStringLiteral("LastFileName"), SystemData.GetLastFileName()},
    };
    // Cleared before the start, so a result left from an earlier run cannot be taken for this one.
    Wait.Finished = false;
    Wait.Answered = false;
    const bool started = Wait.HandOver.Start(SystemPath, DesignMainRules::ConnectionsProgram,
                                             QString::fromLatin1(SuiteProgramHandOverRoutines::ConnectionsLinkFile),
                                             keys,
                                             QString::fromLatin1(SuiteProgramHandOverRoutines::ConnectionsAnswerFile));
    View.RunningConnection = started;
    if (!started) {
        // the helper has removed the request again
        View.WindowEnabled = true;
        newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::MissingProgramMessage(DesignMainRules::ConnectionsProgram));
    }
    return started;
}

bool ConnectionSelectorReturn(ConnectionSelectorWait& Wait, TDesignData& Mark, TKelvracompData& Model,
                              const QString& SystemPath, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, DesignMainView& View)
{
    // With no run open there is nothing to wait for, and true lets the caller stop polling.
    if (!View.RunningConnection)
        return true;
    // Checked first, so a selector that has just ended can set Finished before the test below
    // reads it.
    Wait.HandOver.Check();
    if (Wait.HandOver.Running() && !Wait.Finished)
        return false;
    View.WindowEnabled = true;
    View.RunningConnection = false;
    // Both flags are combined before Finished is cleared for the next run.
    const bool answered = Wait.Finished && Wait.Answered;
    Wait.Finished = false;
    // Called even when the selector did not answer, so that leftovers of the run are cleared away
    // too; the result is used only together with the flag.
    const std::optional<QStringList> answer =
        Wait.HandOver.TakeIniAnswers(QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("2")});
    if (answered && answer) {
        TDesignRecord R = Mark.GetDesignDataRecord();
        R.BracketName = answer->at(0);
        const QString index = answer->at(1).trimmed();
        // An empty index means option 1, while " 3 " is trimmed and gives 3.
        R.BracketConnectionOption = index.isEmpty() ? 1 : KelvraCompString::Str_to_Int(index);
        Mark.PutDesignDataRecord(R);
        Mark.PutDataChanged(true);
        DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
    }
    return true;
}

} // namespace DesignMainFunctionUnit
