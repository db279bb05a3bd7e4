/*
 * Works out which fixing option of a bracket can carry the reactions asked of it, and builds the
 * texts and picture paths that go with the choice. ChooseLinkOption weighs one uplift and one
 * downward reaction together, while CheckMarks loads the reactions of each mark and puts them one
 * signed value at a time to OptionFor. CapacityLines and MarksCheckLine turn those results into
 * display text. ResolveOtherConnections edits stored selections, asking the user mark by mark.
 */
#include "programs/connections/SelectedConnectionRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/ConnectionPictureList.h"

#include <QFileInfo>

#include <cmath>

namespace SelectedConnectionRules {

namespace {

QString pictureIfThere(const QString& SystemPath, const QString& Name)
{
    QString path;
    const QString folder = SuitePaths::resolve(SystemPath, ConnectionPictureList::PictureFolder);
    if (!SuitePaths::resolveInside(folder, Name, &path))
        return {};
    // isFile rejects a folder of that name as well as a missing path, so a returned path names an
    // existing file.
    return QFileInfo(path).isFile() ? path : QString();
}

QString withJpgExtension(const QString& Name)
{
    const qsizetype dot = Name.lastIndexOf(u'.');
    // A dot starts an extension only when it stands after the last separator: "C1.bmp" becomes
    // "C1.jpg", while "set.2/C1" has its dot in the folder part and becomes "set.2/C1.jpg". With
    // neither dot nor separator both positions are -1 and ".jpg" is simply appended.
    const qsizetype slash = std::max(Name.lastIndexOf(u'/'), Name.lastIndexOf(u'\\'));
    return (dot > slash ? Name.left(dot) : Name) + QStringLiteral(".jpg");
}

} // namespace

QString PictureFile(const QString& SystemPath, const QString& FName)
{
    // Without this test an empty name would be looked up as ".jpg".
    if (FName.isEmpty())
        return {};
    const QString jpg = pictureIfThere(SystemPath, withJpgExtension(FName));
    return jpg.isEmpty() ? pictureIfThere(SystemPath, FName) : jpg;
}

QString PictureFileAsNamed(const QString& SystemPath, const QString& FName)
{
    return FName.isEmpty() ? QString() : pictureIfThere(SystemPath, FName);
}

QString MarkOfLine(const QString& Line)
{
    // Undoes MarkLine as long as the mark itself holds no comma: "B1, roof, left" gives "B1". A
    // line without a comma is taken whole.
    const qsizetype comma = Line.indexOf(u',');
    return comma < 0 ? Line : Line.left(comma);
}

QString MarkLine(const QString& Mark, const QString& Description)
{
    return Mark + QStringLiteral(", ") + Description;
}

TLinkChoice ChooseLinkOption(const TConnectionDesignData& Bracket, double ReactUp, double ReactDown, int Case)
{
    TLinkChoice choice;
    const QString name = Bracket.GetConnectName();
    if (name.isEmpty())
        return choice;
    // This case needs its own branch because the loop would also pass option 1 here, but only by
    // way of two ignored reactions; the result does not depend on the capacities at all.
    if (ReactUp == 0 && ReactDown == 0) {
        choice.Name = name;
        choice.Option = 1;
        return choice;
    }
    for (int n = 1; n <= 4; ++n) {
        // One option must cover both directions by itself. For uplift -5 and down 8, an option
        // with capacities 6 and 7 fails on the downward side, and a next one with 6 and 9 is
        // taken. Comparing magnitudes makes the signs irrelevant.
        const bool up = ReactUp == 0 || std::fabs(Bracket.GetMaxLoadUp_(n, Case)) >= std::fabs(ReactUp);
        const bool down = ReactDown == 0 || std::fabs(Bracket.GetMaxLoadDown(n, Case)) >= std::fabs(ReactDown);
        if (up && down) {
            choice.Name = name;
            choice.Option = n;
            return choice;
        }
    }
    return choice;
}

QStringList CapacityLines(const TConnectionDesignData& Bracket, bool LinkMode, double ReactUp, double ReactDown,
                          int Case)
{
    const auto kN = [](double Value) { return QString::number(std::fabs(Value), 'f', 2) + QStringLiteral(" kN"); };
    QStringList lines;
    const bool reactions = LinkMode && (ReactUp != 0 || ReactDown != 0);
    if (LinkMode)
        lines.append(reactions ? QStringLiteral("Reactions at the member end: uplift ") + kN(ReactUp)
                                     + QStringLiteral(", down ") + kN(ReactDown)
                               : QStringLiteral("No reactions were handed over: option 1 is taken."));
    // Outside link mode nothing is chosen; 0 matches no n in the loop below.
    const int chosen = LinkMode ? ChooseLinkOption(Bracket, ReactUp, ReactDown, Case).Option : 0;
    for (int n = 1; n <= 4; ++n) {
        const double up = Bracket.GetMaxLoadUp_(n, Case);
        const double down = Bracket.GetMaxLoadDown(n, Case);
        // An option with no capacity either way gets no line, yet the others keep their own
        // numbers, so the list may run 1, 3.
        if (up == 0 && down == 0)
            continue;
        QString line = QStringLiteral("Option ") + QString::number(n) + QStringLiteral(": uplift ") + kN(up)
            + QStringLiteral(", down ") + kN(down);
        if (reactions) {
            const bool carries = (ReactUp == 0 || std::fabs(up) >= std::fabs(ReactUp))
                && (ReactDown == 0 || std::fabs(down) >= std::fabs(ReactDown));
            line += carries ? QStringLiteral(": carries them") : QStringLiteral(": not enough");
        }
        // Without reactions the heading line already says that option 1 is taken, so the option
        // lines carry no remark.
        if (n == chosen && reactions)
            line += QStringLiteral(" (taken)");
        lines.append(line);
    }
    // Link mode has put one heading line in the list before the loop, so a size of 1 there, or 0
    // otherwise, means that no option was listed.
    if (lines.size() == (LinkMode ? 1 : 0))
        lines.append(QStringLiteral("The bracket has no capacity on file."));
    else if (reactions && chosen == 0)
        lines.append(QStringLiteral("No option carries the reactions."));
    return lines;
}

int OptionFor(const TConnectionDesignData& Bracket, double R, int Case)
{
    for (int n = 1; n <= 4; ++n) {
        // The sign of R picks the direction, and a reaction of 0 counts as downward. For R = -4
        // and uplift capacities 3 and 5, option 1 fails and 2 is returned.
        const double capacity = R < 0 ? Bracket.GetMaxLoadUp_(n, Case) : Bracket.GetMaxLoadDown(n, Case);
        // The test for 0 matters when R is 0: an option without downward capacity would otherwise
        // pass, as 0 >= 0.
        if (capacity != 0 && std::fabs(capacity) >= std::fabs(R))
            return n;
    }
    return 0;
}

QString ExceedsMarkReaction(int Support, int Combination, const QString& Mark)
{
    return QStringLiteral("The reaction number ") + QString::number(Support) + QStringLiteral(", Load Combination ")
        + QString::number(Combination) + QStringLiteral(" for ") + Mark + QStringLiteral(" exceed the")
        + QStringLiteral(" allowable force for the selected connection. Select another connection");
}

TMarksCheck CheckMarks(TSelectedDetails& SelectedDetails, const QString& FPath, const QString& FName,
                       const TConnectionDesignData& Bracket, int Case, const QStringList& Marks)
{
    TMarksCheck check;
    for (const QString& mark : Marks) {
        // GetSpanStr and GetReact below read what this call loaded, so it must come first for each
        // mark.
        SelectedDetails.LoadReactions(FPath, FName, mark);
        const QString spans = SelectedDetails.GetSpanStr();
        if (spans.isEmpty())
            continue;
        // The words of the span text are counted as spans, and n spans have n + 1 supports. Three
        // spans give supports 1 and 4; the inner ones are not looked at.
        const int supports[] = {1, KelvraCompString::WordCnt(spans) + 1};
        for (int support : supports) {
            for (int lc = 1; lc <= 15; ++lc) {
                const int n = OptionFor(Bracket, SelectedDetails.GetReact(support, lc), Case);
                // The early return leaves in Option whatever earlier reactions had set, so callers
                // must look at Served before they use it.
                if (n == 0) {
                    check.Served = false;
                    check.Message = ExceedsMarkReaction(support, lc, mark);
                    return check;
                }
                // Starts from -1, so the first serving option always replaces it. Reactions first
                // served by options 1, 3 and 2 leave 3.
                check.Option = std::max(check.Option, n);
            }
        }
    }
    return check;
}

QString MarksCheckLine(const TMarksCheck& Check, int Ticked)
{
    if (Ticked <= 0)
        return {};
    // Tested ahead of Option, which may already hold a valid number from reactions checked before
    // the failing one.
    if (!Check.Served)
        return Check.Message;
    if (Check.Option < 1)
        return QStringLiteral("The marks ticked have no reactions on file.");
    return QStringLiteral("Option ") + QString::number(Check.Option)
        + QStringLiteral(" serves the end reactions of the marks ticked.");
}

QString OtherConnectionQuestion(const QString& Mark)
{
    return QStringLiteral("The mark ") + Mark + QStringLiteral(" already has another connection selected.")
        + QStringLiteral("\n") + QStringLiteral("Do you wish to use this connection for ") + Mark
        + QStringLiteral("?");
}

void ResolveOtherConnections(TSelectedDetails& SelectedDetails, const QString& ConnectFName,
                             const QStringList& Marks, QList<bool>& Ticked)
{
    // Marks and Ticked are matched by index; where the lengths differ, the surplus entries are
    // left alone.
    for (qsizetype i = 0; i < Marks.size() && i < Ticked.size(); ++i) {
        if (!Ticked[i])
            continue;
        const QString& mark = Marks[i];
        // The comma gives the mark the same ending it has in the text MarksText builds. The
        // getters further down are then read for the selection this call came upon, so nothing may
        // move SelectedDetails on in between.
        if (!SelectedDetails.MarkExists(mark + u',', ConnectFName))
            continue;
        if (newkelvrawerr::KELVRAMessageDlg(OtherConnectionQuestion(mark), mtConfirmation, mbYes | mbNo, 0)
            != mrYes) {
            Ticked[i] = false;
            continue;
        }
        // the whole mark leaves the other selection: B1 does not take the
        // tail of AB1 with it
        const QString remaining = ConnectionsDataClass::RemoveMark(SelectedDetails.GetMark(), mark);
        // Taken before the selection is deleted or rewritten, since both calls need it to say
        // which one is meant.
        const QString other = SelectedDetails.GetConnectFName();
        QString bare = remaining;
        // Separators alone do not count as a mark: a remainder of ", " becomes empty here and the
        // selection is deleted rather than stored without marks.
        bare.remove(u',').remove(u' ');
        if (bare.isEmpty())
            SelectedDetails.DeleteConnection(other);
        else
            SelectedDetails.PutConnectDetails(remaining, other, SelectedDetails.GetNotes(),
                                              SelectedDetails.GetConnectionOption());
    }
}

QString MarksText(const QStringList& Marks)
{
    // "A1" and "B2" give "A1,B2,", with the comma after the last mark too; an empty list gives an
    // empty text.
    QString text;
    for (const QString& mark : Marks)
        text += mark + u',';
    return text;
}

QString NotesText(const QStringList& Lines)
{
    return Lines.join(QString());
}

} // namespace SelectedConnectionRules
