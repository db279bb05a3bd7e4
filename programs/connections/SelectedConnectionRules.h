#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TConnectionDesignData;
class TSelectedDetails;

// The rules of the selected connection dialog, without a window: whether
// a bracket carries the reactions it is chosen for. Reactions in kN,
// downward positive, uplift negative; capacities are magnitudes of the
// option's capacity for the job's capacity case 1 to 3.
namespace SelectedConnectionRules {

inline const QString ExceedsLinkReactions =
    QStringLiteral("The reactions exceed the allowable force for the selected connection.\nSelect another connection.");
inline const QString NoMarkSelected = QStringLiteral(
    "No mark has been selected or found for the current job.\nCheck in Lumora that marks exist for the current job.");

// The bracket's picture: "CONNECT\" + FName with the extension ".jpg" when
// that file is there, else "CONNECT\" + FName when it is, else empty. A
// name that would lead out of the picture folder gives none.
QString PictureFile(const QString& SystemPath, const QString& FName);
// "CONNECT\" + FName itself when it is there, else empty.
QString PictureFileAsNamed(const QString& SystemPath, const QString& FName);

// The mark of a line of the marks list: the text before its first comma.
QString MarkOfLine(const QString& Line);
QString MarkLine(const QString& Mark, const QString& Description);

// Link mode. With both reactions 0 the bracket's name and option 1; else
// the first option n (1..4) whose capacities cover both reactions that are
// given (a reaction of 0 asks nothing). Option 0 and an empty name when no
// option suffices or the bracket has no name.
struct TLinkChoice {
    QString Name;
    int Option = 0;
};
TLinkChoice ChooseLinkOption(const TConnectionDesignData& Bracket, double ReactUp, double ReactDown, int Case);

// What the dialog shows of the bracket's capacity: per fixing option that
// has one (1..4), its uplift and downward capacity for the case; in link
// mode against the member end's reactions, each option marked by whether
// it carries them as ChooseLinkOption judges, the one Accept takes named.
QStringList CapacityLines(const TConnectionDesignData& Bracket, bool LinkMode, double ReactUp, double ReactDown,
                          int Case);

// The first option that serves reaction R (negative: uplift), 0 when none:
// one whose capacity in R's direction is not 0 and covers |R|.
int OptionFor(const TConnectionDesignData& Bracket, double R, int Case);

// Standalone mode, the marks ticked: each mark's reactions are loaded
// from the job's design marks; a mark that is not there is not checked.
// Supports 1 and s + 1 (s spans) under combinations 1 to 15 are checked,
// and the option recorded is the largest of the first serving options
// (-1 when no mark was checked). Stops at the first reaction no option
// serves, with its message.
struct TMarksCheck {
    bool Served = true;
    int Option = -1;
    QString Message;
};
TMarksCheck CheckMarks(TSelectedDetails& SelectedDetails, const QString& FPath, const QString& FName,
                       const TConnectionDesignData& Bracket, int Case, const QStringList& Marks);
QString ExceedsMarkReaction(int Support, int Combination, const QString& Mark);
// What the dialog shows of the check of the marks ticked (Ticked of them):
// the option that serves their end reactions, or the reaction no option
// serves; nothing while no mark is ticked.
QString MarksCheckLine(const TMarksCheck& Check, int Ticked);

// The question when a ticked mark is served by another bracket already.
QString OtherConnectionQuestion(const QString& Mark);
// Asks it for each ticked mark that another selection of the job holds;
// No unticks the mark (its entry of Ticked becomes false, nothing else
// changes), Yes takes the mark out of that selection (a selection left
// with no mark is deleted).
void ResolveOtherConnections(TSelectedDetails& SelectedDetails, const QString& ConnectFName,
                             const QStringList& Marks, QList<bool>& Ticked);

// The marks text stored: each mark followed by ",".
QString MarksText(const QStringList& Marks);
// The notes stored: the memo's lines joined without separators.
QString NotesText(const QStringList& Lines);

} // namespace SelectedConnectionRules
