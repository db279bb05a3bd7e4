#pragma once

#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace KelvracompInputDialogs {

// The rules of the frame-action import dialogs, apart from their widgets.
namespace ImportActionsRules {

inline const QString FileTypeItem = QStringLiteral("Multi Frame Fortran Text File (*.TXT)");
inline const QString FileFilter = QStringLiteral("*.TXT");
inline const QString NotValidMessage =
    QStringLiteral("The selected file does not appear to be a valid Multi Frame Fortran Text File.");
inline const QString NoMemberMessage = QStringLiteral("You have not selected a member to get the actions from.");
inline const QString NoLoadCaseMessage =
    QStringLiteral("You have not selected a load combination to get the actions from.");
inline const QString NoActionMessage = QStringLiteral("You have not selected a action to import.");

// The member list ("<number> <words 9 .. next-to-last>") and the load-case
// headings of a frame-analysis text file; none when the file cannot be
// read that way.
struct FrameLists {
    QStringList Members;
    QStringList LoadCases;
};
std::optional<FrameLists> SetupMultiFrameDataFile(const QString& FileName);

// The actions offered for a load type.
QStringList ActionsFor(const QString& LoadType);

// What the actions dialog holds.
struct ActionChoice {
    QString Member;          // the checked member entry, empty for none
    QStringList LoadCases;   // the checked headings, in list order
    QString Action;          // the checked action, empty for none
    bool FromStart = true;
    bool Factored = true;
    bool Combined = true;
};

// The message for a missing choice; empty when all three are made.
QString MissingChoice(const ActionChoice& Choice);

// The result text: the code letters ("S"/"A", "U"/"F"), a blank, the
// values of the chosen load cases and the comment; empty when no value
// was found (or for a file type other than 0).
QString BuildResult(const QString& FileName, const QString& LoadType, int FileType, const ActionChoice& Choice);

// The label's text: the result up to its first "'".
QString LabelText(const QString& Result);

// The list with entry Index moved one place (Up or down); the new index,
// or Index when it cannot move.
int MoveEntry(QStringList& List, int Index, bool Up);

} // namespace ImportActionsRules

} // namespace KelvracompInputDialogs
