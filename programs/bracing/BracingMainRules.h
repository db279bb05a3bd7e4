#pragma once

#include "programs/bracing/BracingDesignData.h"

#include <QString>
#include <QStringList>

// The bracing window's rules, without a window: the link check at the
// first paint, the program started at close, the texts it shows.
namespace BracingMainRules {

constexpr int ProgramNumber = 5;
inline const QString AlternativeLinkFile = QStringLiteral("ConnectionLink.Dta");
inline const QString HelpGuideName = QStringLiteral("Lumora_UserGuide");
inline const QString HelpGuideMissing =
    QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber");
inline const QString SaveQuestion = QStringLiteral("Do you wish to save changes?");
inline const QString JobNeeded = QStringLiteral("A job must be created before contuing.");
inline const QString NotAboveZero = QStringLiteral("The value must be greater than 0.");
inline const QString PressuresCaption = QStringLiteral("Show Pressures on current building.");
constexpr double AS1684PitchLimit = 35;

// What the launcher's link file says to this program.
struct TBracingLink {
    bool LinkFileExists = false;
    bool AlternativeExists = false;
    int Number = 0;
    QString HostProgramName;
    // "\"LUMORA\"", "\"VELTRUM\"" or empty
    QString DisplayName;
};

TBracingLink ReadBracingLink(const QString& SystemPath);
// The message that stops the program at its first paint; empty when it may run.
QString LinkCheckMessage(const TBracingLink& Link);
// "LUMORA.EXE" or "VELTRUM.EXE" when the launcher started this program,
// else empty: nothing is started at close.
QString ProgramToStart(const TBracingLink& Link);

// The warning when a pitch goes above the standard's limit; empty otherwise.
QString CheckAS1684Pitch(double OldPitch, double NewPitch);
// The question which of two different side pitches a hip or valley end takes.
QString MatchPitchQuestion(double PitchA, double PitchC);
// The wall shown at South, East, North and West for a rotation (1..4);
// empty for any other.
QStringList WallPositionLabels(int Rotation);
// A force as a label shows it.
QString ForceLabel(double Value, bool Shown);
// "Show Pressures on current building.": the net pressures of each level.
QString PressuresMessage(const TBuildingData& Building);
// The rotation after "Rotate Plan".
int NextRotation(int Rotation);
// The building under x in the thumbnail strip (may lie beyond the last).
int ThumbnailAt(int X, int StripHeight);
// The level grid's height that shows the rows of Levels levels.
int LevelGridHeight(int Levels);

} // namespace BracingMainRules
