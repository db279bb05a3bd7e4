#pragma once

#include <QString>

class TLumoraClientdata;
class TLumoraSystemData;

// What the main windows of the work programs (connection selector,
// bracing, tie-down, I-joist details) share without a window: their texts,
// the user guide they open, the job of the suite settings they reopen.
namespace WorkProgramFrameRules {

inline const QString HelpGuideName = QStringLiteral("Lumora_UserGuide");
inline const QString HelpGuideMissing =
    QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber");
inline const QString SaveQuestion = QStringLiteral("Do you wish to save changes?");
inline const QString JobNeeded = QStringLiteral("A job must be created before contuing.");
inline const QString JobHeaderExtension = QStringLiteral(".TCT");

// The user guide of the program folder as the takeoff finds it: the file
// named "Lumora_UserGuide" with any extension, whatever the case; empty
// when there is none.
QString FindHelpGuide(const QString& SystemPath);

// The header file of the suite's last job, empty when no last job is set.
QString LastJobHeaderFile(const TLumoraSystemData& SystemData);
// Whether a last job is set and its header file is there.
bool LastJobExists(const TLumoraSystemData& SystemData);

// The footer texts: the last job's header file in the desktop's form
// (empty without a last job), "Job : " + name, "Reference : " + reference.
QString FileLabelText(const TLumoraSystemData& SystemData);
QString JobLabelText(const TLumoraClientdata& ClientData);
QString ReferenceLabelText(const TLumoraClientdata& ClientData);

} // namespace WorkProgramFrameRules
