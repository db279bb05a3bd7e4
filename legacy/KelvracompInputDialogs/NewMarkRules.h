#pragma once

#include "legacy/common/LegacyDialogHost.h"
#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

class TDynamicLoadData;
class TKelvraSystemData;
class TKelvracompData;
struct TBeamDetails;

namespace KelvracompInputDialogs {

// True when the description holds anything but blanks; otherwise false,
// after "No Description has been entered." when ShowMessages is set.
bool CheckDescription(bool ShowMessages, const QString& Description, const MessageHost& Host = {});

// False, after saying which and emptying nothing, when the mark holds a
// character a mark may not hold (the "-" that starts a mark's alternative
// sizes).
bool ValidMark(const QString& Mark, const MessageHost& Host = {});

// The rules of the "Enter A New Mark" / "Edit Description and Type" dialog,
// apart from its widgets.
namespace NewMarkRules {

constexpr int MarkEditLength = 12;   // characters the mark box takes
constexpr int MarkNameLength = 15;   // characters a mark record holds
inline const QString ForbiddenMarkCharacters = QStringLiteral("-");

// What an entry routine hands the dialog for the time it is open.
struct NewMarkState {
    LegacyDialogs::DialogHost Host;
    QString ProgramPath;     // the program data folder: notes, descriptions, default models
    QString JobPath;
    QString MemberFileName;  // the job's name: <JobPath><MemberFileName>.NBM
    QString LastMark;
    bool NewMark = false;
    bool MarkOnly = false;
    TKelvracompData* CompData = nullptr;
    TKelvraSystemData* SystemData = nullptr;
    TDynamicLoadData* DynamicLoadData1 = nullptr;
    TDynamicLoadData* DynamicLoadData2 = nullptr;

    MessageHost messages() const { return MessageHost{Host.application, Host.screen}; }
};

// What the dialog holds when OK is pressed.
struct OkEntries {
    QString Mark;
    QString Description;
    QStringList NoteLines;
    bool CopyCombination = false;
    bool ImportFrame = false;
};

enum class Focus { None, Mark, Description };

struct OkOutcome {
    bool Accepted = false;   // the dialog closes with OK
    bool Cancelled = false;  // the dialog closes as cancelled
    Focus FocusTo = Focus::None;
    bool ClearMark = false;  // the mark box is emptied
    QString Mark;            // the mark as written back into its box
};

// OK from the trimming of the mark on: every refusal (the dialog stays
// open) told word for word; an accepted entry written into the member.
// The spelling check before it is the form's.
OkOutcome Accept(const NewMarkState& State, const OkEntries& Entries);

// The notes box's lines as the stored notes: joined with nothing between.
QString JoinNotes(const QStringList& Lines);

QString ExistsMessage(const QString& Mark, bool Deleted);
// "Copy Load Combination Data from Last Mark (<last mark>)"
QString CopyCombinationCaption(const QString& LastMark);
bool ShowsCopyCombination(const NewMarkState& State);

// The load-combination data of the last mark taken over by the new one,
// through the member's setters; its timber material too.
void CopyCombinationData(const TBeamDetails& From, TKelvracompData& To);

// "Add Description To List": Text comes back stripped of its outer
// blanks; true when it was added to List and to the descriptions file
// (a write that did not reach the file is told, and the list stays).
bool AddDescription(const QString& ProgramPath, QString& Text, QStringList& List, const MessageHost& Host = {});

// The descriptions offered (the member database library's list).
QStringList Descriptions(const QString& ProgramPath);

// "Load A Default Model": true when a model was loaded into the member.
bool LoadDefaultModel(const NewMarkState& State);

} // namespace NewMarkRules

} // namespace KelvracompInputDialogs
