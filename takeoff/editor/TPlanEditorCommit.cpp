// Segments drawn on the plan become elements of the job.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"

// Turns a drawn segment into the element that the current mode stands for, and runs the trip to
// another floor to pick a reaction for a beam or lintel. CommitSegment switches on Mode: walls,
// construction lines and services leave the switch and go on from End, while the other cases
// return from inside it. Beams and lintels open their dialog through EditBeamOrLintel, which may
// change Mode to dmReactionPick. reactionClick then stores the picked reaction on the member,
// returns to ReturnFloor and reopens that dialog. Start is a reference, so the caller sees where
// the next segment begins.
void TPlanEditorState::CommitSegment(QPoint& Start, const QPoint& End)
{
    bool movePointer = true;
    if (!isTracking()) {
        movePointer = false;
        // With a perpendicular pending, the start is not known until the end is: it becomes the
        // foot of End on the reference line. This has to come before the length check, which
        // measures the final segment.
        if (PendingPerpendicular) {
            Start = PerpendicularFoot(PerpLineStart, PerpLineEnd, End);
            PendingPerpendicular = false;
        }
        // The limit is inclusive, so a segment of exactly 50 is asked about too. Any answer but
        // Yes leaves before an element or an undo step is made.
        if (KelvraCompMath::FindDistanceBetweenPoints(Start, End) <= 50.0) {
            PromptRequest ask;
            ask.type = mtInformation;
            ask.icon = PromptIcon::Information;
            ask.text = QStringLiteral(
                "The line you are drawing in is less than 50mm in length.\nDo you wish to add this line?");
            ask.buttons = mbYes | mbNo;
            if (showPrompt(ask) != mrYes) {
                EndDrawingOperation();
                SelectedLine = -1;
                return;
            }
        }

        TTakeoffData& job = host.job();
        const int floor = host.currentFloor();
        const PlanEditorJobContext ctx = host.jobContext();
        switch (Mode) {
        case dmExternalWalls:
            if (host.isSubFloorPlan()) {
                const bool closes = host.addSubFloorOutline(Start, End, WallType);
                // the new segment lays the outline out again: its wall faces
                // are drawn where they now run
                host.recomputeFloor();
                recordUndo();
                host.refreshMarks();
                SelectedLine = -1;
                // the outline exists from its first segment on: Move Points
                // works on an open outline as on a closed one
                UpdateSubFloorTools();
                if (closes) {
                    message(QStringLiteral("Sub floor boundary successfully closed."));
                    host.layoutSubFloor(SubFloorLayout::Outline);
                    host.recomputeFloor();
                    EndDrawingOperation();
                    Start = End;
                    return;
                }
            } else {
                job.AddExternalData(Start, End, floor, WallType, ctx.SystemPath, ctx.DataBaseSystemPath,
                                    ctx.OrigionalDataBaseSystemPath, QStringLiteral("L"), true);
                recordUndo();
                host.refreshMarks();
                SelectedLine = -1;
            }
            movePointer = true;
            break;
        case dmInternalWalls:
            job.AddInternalData(Start, End, floor, WallType, ctx.SystemPath, ctx.DataBaseSystemPath,
                                ctx.OrigionalDataBaseSystemPath, QStringLiteral("L"));
            recordUndo();
            SelectedLine = -1;
            movePointer = true;
            break;
        case dmStumpBearers:
            // On the sub floor plan a bearer is added first and edited afterwards, because the
            // dialog works on its mark.
            if (host.isSubFloorPlan()) {
                SelectedLine = host.addSubFloorBearer(Start, End);
                if (SelectedLine < 0) {
                    // no bearer was made: no dialog for it
                    EndDrawingOperation();
                    Start = End;
                    return;
                }
                if (host.dialogs().editSubFloorBearer(SelectedLine)) {
                    recordUndo();
                    host.refreshMarks();
                } else {
                    // A cancelled dialog has to take the bearer out again, as it was already added
                    // above.
                    bool extents = false, service = false;
                    host.deleteElement(SelectedLine, extents, service);
                    host.updateUndoMenu();
                }
                // Runs after both outcomes, since the set of bearers was touched either way.
                host.layoutSubFloor(SubFloorLayout::InternalBearers);
                host.recomputeFloor();
                EndDrawingOperation();
                SelectedLine = -1;
                Start = End;
                return;
            }
            // On any other plan a stump bearer takes the same path as a floor beam, including the
            // choice of bearing.
            [[fallthrough]];
        case dmFloorBeams:
        case dmLintels:
        case dmBeamByOthers: {
            // Kept in a local because the tests below need the mode the member was drawn in, while
            // Mode itself can change on the way, for instance to dmReactionPick in
            // EditBeamOrLintel.
            const TDrawingMode mode = Mode;
            if (mode != dmFloorBeams && mode != dmStumpBearers)
                EndDrawingOperation();
            // A lintel gets an empty list, which skips the bearing question and leaves choice at
            // 0.
            const QStringList bearings = mode == dmLintels ? QStringList() : host.memberBearings(Start, End);
            int choice = 0;
            if (!bearings.isEmpty() && !host.dialogs().chooseBearing(bearings, choice)) {
                // nothing is made; a floor beam run goes on from the same start
                SelectedLine = -1;
                return;
            }
            if (mode == dmBeamByOthers) {
                if (host.dialogs().addBeamByOthers(Start, End, bearings, choice)) {
                    recordUndo();
                    host.refreshMarks();
                }
                host.updateUndoMenu();
                Start = End;
                return;
            }
            // Both values go in by reference. The mark of -1 goes with a new member, and a floor
            // still at 0 afterwards means that no reaction is to be picked.
            int mark = -1;
            int reactionFloor = 0;
            const bool confirmed
                = EditBeamOrLintel(mark, reactionFloor, Start, End, bearings, choice, mode == dmLintels, true);
            if (confirmed) {
                recordUndo();
                host.refreshMarks();
            }
            host.updateUndoMenu();
            // This test must stay ahead of the EndDrawingOperation call below, which would end the
            // pick that has just begun.
            if (Mode == dmReactionPick) {
                // the dialog asked for a reaction: the pick replaces the run
                Start = End;
                return;
            }
            EndDrawingOperation();
            SelectedLine = -1;
            Start = End;
            return;
        }
        case dmConstructionLine:
            job.GetConstructData().AddConstructData(Start, End, job.LastMark, floor, &job);
            host.recomputeFloor();
            recordUndo();
            break;
        case dmGirderTruss: {
            // Cancelling the input only leaves the label empty; the truss is added all the same.
            QString label;
            if (!host.dialogs().inputText(QStringLiteral("Girder Truss"), QStringLiteral("Enter a label for the truss"),
                                          label))
                label.clear();
            job.AddGirderTruss(Start, End, floor, label);
            recordUndo();
            EndDrawingOperation();
            Start = End;
            return;
        }
        case dmServices:
            // Nothing is added to the job yet. The point is kept as text, so an End of (1200,
            // 3400) becomes "1200 3400", and finishService hands over the whole list.
            ServicePoints.append(QString::number(End.x()) + QLatin1Char(' ') + QString::number(End.y()));
            break;
        case dmLeader: {
            // The leader is made before its text is asked for, so the dialog has a number to work
            // on.
            const int leader = host.addLeader(Start, End);
            if (host.dialogs().editLeaderText(leader)) {
                host.recomputeFloor();
                recordUndo();
            } else {
                // A leader without its text is taken out again.
                job.GetTextData().DeleteLeader(leader, floor);
            }
            EndDrawingOperation();
            Start = End;
            return;
        }
        default:
            break;
        }
    }
    // Shared ending for a run that goes on: the next segment starts where this one stopped. While
    // tracking, this is all that happens, and no element is made.
    Start = End;
    host.CapturePlanPicture();
    const QPoint screen = host.toScreen(End);
    if (movePointer)
        host.movePointer(screen);
    LastModelPoint = End;
}

// Runs the beam or lintel dialog and passes its answer back. When the dialog leaves a floor above
// 0, the editor is also switched to that floor to pick a reaction, whether or not the dialog was
// confirmed, so callers must check Mode as well as the result.
bool TPlanEditorState::EditBeamOrLintel(int& LineMark, int& ReactionFloorInOut, const QPoint& Start, const QPoint& End,
                                        const QStringList& BearingMarks, int BearingChoice, bool IsLintel, bool IsNew)
{
    const bool confirmed = host.dialogs().editBeamOrLintel(LineMark, ReactionFloorInOut, Start, End, BearingMarks,
                                                           BearingChoice, IsLintel, IsNew);
    if (ReactionFloorInOut > 0) {
        Mode = dmReactionPick;
        ReactionFloor = ReactionFloorInOut;
        ReactionMember = LineMark;
        // Read before setCurrentFloor changes it; reactionClick needs this floor to find the
        // member again and to go back.
        ReturnFloor = host.currentFloor();
        host.setCurrentFloor(ReactionFloor);
        ShowDrawingHint();
        host.updateFloorControls();
        KeyPreview = true;
        host.setKeyPreview(true);
        host.setReactionPickControls(false);
        host.repaint();
        // Fetched last, when the floor to pick from is already the current one.
        ReactionSpots = host.reactionSpots();
    }
    return confirmed;
}

// Ends a reaction pick. A click with no reaction under the pointer is ignored and the pick stays
// active.
void TPlanEditorState::reactionClick()
{
    if (!ReactionUnderPointer)
        return;
    const TSelectReactionPtr spot = *ReactionUnderPointer;
    TTakeoffData& job = host.job();
    TTakeoffElementData& elements = job.GetElementData();
    const int pickedFloor = host.currentFloor();
    // ReactionMember may be a lintel or a floor beam, so both are looked up on the floor it was
    // drawn on, not on the one now shown. If neither is found, member is null and no reaction is
    // stored.
    const bool isLintel = elements.SetLintels(ReactionMember, ReturnFloor);
    TElemenData* member = isLintel ? elements.GetLintelsPtr()
                                   : (elements.SetFloorBeam(ReactionMember, ReturnFloor) ? elements.GetFloorBeamPtr()
                                                                                          : nullptr);
    if (member)
        TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(*member, pickedFloor, spot.ReactNumber, 0,
                                                                     spot.Mark, QString());
    // Copied before EndDrawingOperation, so the mark is still at hand for the selection and the
    // dialog whatever that call resets.
    const int memberMark = ReactionMember;
    host.setCurrentFloor(ReturnFloor);
    ReactionUnderPointer.reset();
    host.showReactionPanels(false, QString(), QString(), QPoint());
    EndDrawingOperation();
    SelectedLine = memberMark;
    host.updateFloorControls();
    int mark = memberMark;
    // The dialog gets the picked floor back through this value. If it is still above 0 on return,
    // EditBeamOrLintel starts another pick.
    int reactionFloor = pickedFloor;
    QPoint s, e;
    job.GetLineMarkExternalActual(mark, host.currentFloor(), s, e);
    EditBeamOrLintel(mark, reactionFloor, s, e, QStringList(), 0, isLintel, false);
}

// Passes the points collected by CommitSegment to the service dialog. The drawing ends whether or
// not a service was added, but only an added one gives an undo step.
void TPlanEditorState::finishService()
{
    if (host.dialogs().addService(ServicePoints)) {
        host.recomputeFloor();
        recordUndo();
    }
    EndDrawingOperation();
}
