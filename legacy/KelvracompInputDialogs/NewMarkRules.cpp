/*
 * Applies the entries of the mark dialog to a member and maintains the stored list of
 * descriptions. Accept is the main path: it tests the mark and the description, asks the member
 * file whether the name is free, then writes through the member's setters and returns an outcome
 * that tells the dialog whether to close and where to put the focus. The mark and description
 * tests come before the first write, so a refusal leaves the member as it was. CompData must point
 * at a member before Accept or LoadDefaultModel is called.
 */
#include "legacy/KelvracompInputDialogs/NewMarkRules.h"

#include "legacy/KelvraCompDataBase/KelvraCompDataBase.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/member/TKelvracompData.h"

namespace KelvracompInputDialogs {

namespace {

constexpr MaterialCodeTypeSet AnyCode = mct_Australia;

void show(const QString& text, const MessageHost& host)
{
    newkelvrawerr::KELVRAShowMessage(text, host.application, host.screen);
}

// Leaves Accepted and Cancelled both false, which keeps the dialog open. With clearMark the
// returned mark is empty, so it agrees with the flag; otherwise the trimmed mark goes back for the
// user to correct.
NewMarkRules::OkOutcome refused(const QString& mark, NewMarkRules::Focus focus, bool clearMark = false)
{
    NewMarkRules::OkOutcome outcome;
    outcome.FocusTo = focus;
    outcome.ClearMark = clearMark;
    outcome.Mark = clearMark ? QString() : mark;
    return outcome;
}

// The folder the import source is looked for in: the member file's own
// when its name carries one, else the job's.
QString importFolder(const NewMarkRules::NewMarkState& state)
{
    const QString name = SuitePaths::fromStored(state.MemberFileName);
    // The text up to and including the last slash is kept: "jobs/A12" gives "jobs/", while "A12"
    // has no slash and gives JobPath.
    const qsizetype slash = name.lastIndexOf(u'/');
    return slash < 0 ? state.JobPath : name.left(slash + 1);
}

} // namespace

bool CheckDescription(bool ShowMessages, const QString& Description, const MessageHost& Host)
{
    if (!KelvraCompString::Strip(u'A', u' ', Description).isEmpty())
        return true;
    // With ShowMessages off the answer is still false; only the message is left out.
    if (ShowMessages)
        show(QStringLiteral("No Description has been entered."), Host);
    return false;
}

bool ValidMark(const QString& Mark, const MessageHost& Host)
{
    // Stops at the first forbidden character found, so one message appears even when the mark
    // holds several. An empty mark passes here; Accept refuses it beforehand.
    for (const QChar c : NewMarkRules::ForbiddenMarkCharacters) {
        if (Mark.contains(c)) {
            show(QStringLiteral("The character '") + c + QStringLiteral("' is not allowed to be in the mark.\n")
                     + QStringLiteral("Enter a new mark without this character."),
                 Host);
            return false;
        }
    }
    return true;
}

namespace NewMarkRules {

QString JoinNotes(const QStringList& Lines)
{
    return Lines.join(QString());
}

QString ExistsMessage(const QString& Mark, bool Deleted)
{
    if (Deleted)
        return QStringLiteral("The mark '") + Mark + QStringLiteral("' already exists (as is in Deleted list).\n")
            + QStringLiteral("You should erase this mark from Deleted list if you wish to reuse.\n")
            + QStringLiteral("Enter a new mark before contuing.");
    return QStringLiteral("The mark '") + Mark + QStringLiteral("' already exists.\n")
        + QStringLiteral("Enter a new mark before contuing.");
}

QString CopyCombinationCaption(const QString& LastMark)
{
    return QStringLiteral("Copy Load Combination Data from Last Mark (") + LastMark + u')';
}

bool ShowsCopyCombination(const NewMarkState& State)
{
    // Accept tests this again beside the tick, so a ticked box without a last mark copies nothing.
    return State.NewMark && !State.LastMark.isEmpty();
}

// Each combination has a pair of entries in the deflection and K1 arrays, found through lc12. Part
// 1 is the deflection limit and the K1 stored under true; part 2 is the deflection ratio and the
// K1 stored under false. Exchanging the part numbers would still compile but would swap limit and
// ratio.
void CopyCombinationData(const TBeamDetails& From, TKelvracompData& To)
{
    using KELVRAcompconstants::lc12;
    for (int lc = intlcFirst; lc <= intlcLast; ++lc) {
        To.PutUserDefinedLoadCombHeading(lc, From.UserDefinedLoadCombHeading[lc]);
        To.PutUserDefinedModifyLCombByPitch(lc, From.UserDefinedModifyLCombByPitch[lc]);
        To.PutUserDefinedDeflectionLimit(lc, From.UserDefinedDeflectionArray[lc12(lc, 1)]);
        To.PutUserDefinedDeflectionRatio(lc, From.UserDefinedDeflectionArray[lc12(lc, 2)]);
        To.PutUserDefinedK1Val(lc, true, From.UserDefinedK1[lc12(lc, 1)]);
        To.PutUserDefinedK1Val(lc, false, From.UserDefinedK1[lc12(lc, 2)]);
        To.PutUserDefinedApplyLoadsToOtherMembers(lc, From.UserDefinedApplyLoadsToOtherMembers[lc]);
        To.PutUserDefinedCantDeflectionLimit(lc, From.UserDefinedCantDeflectionLimit[lc]);
    }
    for (int method = 1; method <= 3; ++method)
        for (int lc = intlcFirst; lc <= intlcLast; ++lc)
            for (int part = 1; part <= 2; ++part)
                To.PutUserDefinedLoadModFactors(method, lc, part, From.UserDefinedLoadModFactors[method][lc][part]);
    // Only 'T' is carried over; a last mark of another material leaves the new member's own
    // material in place.
    if (From.mat == u'T')
        To.Putmat(u'T');
}

OkOutcome Accept(const NewMarkState& State, const OkEntries& Entries)
{
    const MessageHost host = State.messages();
    TKelvracompData& member = *State.CompData;
    const QString mark = Entries.Mark.trimmed();
    if (State.NewMark && mark.isEmpty()) {
        show(QStringLiteral("No mark has been entered."), host);
        return refused(mark, Focus::Mark);
    }
    // In mark-only mode the description is not tested here, and the description, notes and import
    // steps further down are skipped too.
    if (!State.MarkOnly && !CheckDescription(true, Entries.Description, host))
        return refused(mark, Focus::Description);
    if (State.NewMark) {
        if (!ValidMark(mark, host))
            return refused(mark, Focus::Mark, true);
        // Cut before the search, so the name tested is the name stored. Marks that differ only
        // after the fifteenth character count as the same.
        const QString name = mark.left(MarkNameLength);
        bool deleted = false;
        bool readError = false;
        if (KelvraCompMemberDataTransfer::MarkExists(State.JobPath, State.MemberFileName, name, deleted, true, host,
                                                     readError)) {
            show(ExistsMessage(name, deleted), host);
            return refused(mark, Focus::Mark, true);
        }
        // a member file that cannot be read cannot tell whether the name
        // is free (the reader said why): not a second mark of one name
        if (readError)
            return refused(mark, Focus::Mark);
        member.PutBM_Mark(name);
        if (Entries.CopyCombination && ShowsCopyCombination(State)) {
            // The last mark is read into details of its own, so a failed read leaves the new
            // member's combinations alone and the mark is still accepted.
            auto last = KELVRAcompconstants::CreateBeamDetails();
            // only a last mark that was read gives its data
            if (KelvraCompMemberDataTransfer::LoadMemberData(AnyCode, State.JobPath, State.MemberFileName, host, true,
                                                             State.LastMark, *last))
                CopyCombinationData(*last, member);
        }
    }
    OkOutcome outcome;
    outcome.Mark = mark;
    if (!State.MarkOnly) {
        member.PutDescription(Entries.Description);
        member.PutNotes(JoinNotes(Entries.NoteLines));
        if (Entries.ImportFrame) {
            QString source;
            int type = 0;
            if (!SiblingDialogServices::current().ShowSelectImportFromDlg(State.Host, importFolder(State), source,
                                                                          type)) {
                // Closing the import choice ends the whole dialog as cancelled. The mark,
                // description and notes are in the member by then; the import fields are not.
                outcome.Cancelled = true;
                return outcome;
            }
            member.PutImportFrame(true);
            member.PutFrameSourceFile(source);
            member.PutFrameSourceFileType(type);
        }
    }
    outcome.Accepted = true;
    return outcome;
}

QStringList Descriptions(const QString& ProgramPath)
{
    QStringList result;
    KelvraDbList* list = KelvraDbListCreate();
    if (!list)
        return result;
    // The temporary byte array lives until the end of this statement, which covers the call that
    // reads it.
    GetAllDescriptions(WinAnsi::fromUnicode(ProgramPath).constData(), list);
    for (int i = 0; i < KelvraDbListCount(list); ++i) {
        // Each fetched string is released by KelvraDbFreeString, after toUnicode has made its own
        // text from it. The list itself is freed once the loop is done.
        char* text = KelvraDbListGet(list, i);
        result.append(WinAnsi::toUnicode(text));
        KelvraDbFreeString(text);
    }
    KelvraDbListFree(list);
    return result;
}

bool AddDescription(const QString& ProgramPath, QString& Text, QStringList& List, const MessageHost& Host)
{
    // Text is changed in place, so the caller gets the stripped form even when the addition is
    // refused.
    Text = KelvraCompString::Strip(u'B', u' ', Text);
    if (Text.isEmpty()) {
        show(QStringLiteral("No description has been entered."), Host);
        return false;
    }
    // Case is ignored here: "Floor Joist" is refused when "floor joist" is listed. The read-back
    // further down compares exactly.
    if (List.contains(Text, Qt::CaseInsensitive)) {
        show(QStringLiteral("The description '") + Text + QStringLiteral("' already exists in the list."), Host);
        return false;
    }
    PutDescription(WinAnsi::fromUnicode(ProgramPath).constData(), WinAnsi::fromUnicode(Text).constData());
    // the list's file says nothing of a failed write: it is read back
    if (!Descriptions(ProgramPath).contains(Text)) {
        show(QStringLiteral("The description '") + Text
                 + QStringLiteral("' could not be stored in the list of descriptions in ") + ProgramPath
                 + u'.',
             Host);
        return false;
    }
    // Reached only when the read-back found the text, so the list does not gain an entry that the
    // file lacks.
    List.append(Text);
    return true;
}

bool LoadDefaultModel(const NewMarkState& State)
{
    SiblingDialogs& dialogs = SiblingDialogServices::current();
    QString model;
    if (!dialogs.ShowKelvraCompDefaultModelLoadDlg(State.Host, State.ProgramPath, model) || model.isEmpty())
        return false;
    // The question is asked for an existing mark only. Any answer but Yes returns before the model
    // is loaded, leaving the member as it was.
    if (!State.NewMark
        && newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Loading the default model will overwrite the data that "
                                                          "you have entered. Do you wish to proceed?"),
                                           mtWarning, mbYes | mbNo, 0, State.Host.application, State.Host.screen)
            != mrYes)
        return false;
    dialogs.LoadDefaultModel(State.Host, State.ProgramPath, model, State.CompData->GetBeamDataRecord(),
                             State.DynamicLoadData1, State.DynamicLoadData2);
    return true;
}

} // namespace NewMarkRules

} // namespace KelvracompInputDialogs
