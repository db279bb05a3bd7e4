// Edit commands of the element menu: move, copy leader, offset, trim,
// extend, fillet, wall orientation and the leader drag.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

namespace {

// Carries out the edit commands on elements that are already in the job. Most commands come in two
// steps: a start method sets Mode and the hint, and a later click or offset applies the change and
// calls EndDrawingOperation. Between the steps the state lives in members such as SelectedLine,
// EditElement, OffsetDistance, MovePointList and LabelIndex, so the second step relies on the
// first having run. Many of the job's data classes work on a current record: a Set call selects
// it, and the Get and Put calls that follow act on it.
double distance(const QPoint& a, const QPoint& b)
{
    return KelvraCompMath::FindDistanceBetweenPoints(a, b);
}

// The hit area is a square, not a circle: a point 4 off in both x and y still counts, one 5 off in
// either does not.
bool onHandle(const QPoint& handle, const QPoint& p)
{
    return std::abs(p.x() - handle.x()) <= 4 && std::abs(p.y() - handle.y()) <= 4;
}

} // namespace

// ---------------------------------------------------------------------------
// Move

void TPlanEditorState::startMove()
{
    closeSnapAssistant(false);
    if (SelectedLine < 0 && !MultiSelection)
        return;
    // A null list tells the check that only SelectedLine is meant. If the check refuses, the
    // method leaves before Mode is touched.
    const QStringList* list = MultiSelection ? &*MultiSelection : nullptr;
    if (!TakeoffUtilities::OKToDeleteLine_(SelectedLine, host.currentFloor(), list, host.job(), true, true))
        return;
    setInput(QString());
    host.setDirectionLabel(QString());
    KeyPreview = true;
    host.setKeyPreview(true);
    AwaitingFirstPoint = false;
    host.setDrawingCursor(true);
    Mode = dmMove;
    ShowDrawingHint();
}

// Moves the selected lines by Offset, then ends the move with a single undo step for the whole
// selection.
void TPlanEditorState::MoveSelection(const QPoint& Offset)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanEditorJobContext ctx = host.jobContext();
    QList<int> marks;
    if (MultiSelection) {
        // Entries are text with the mark in front of the first space. Only those ending in L are
        // moved here: "12 L" gives mark 12, while an entry with another ending is passed over.
        for (const QString& e : std::as_const(*MultiSelection))
            if (e.endsWith(u'L'))
                marks.append(e.section(u' ', 0, 0).toInt());
    } else if (SelectedLine >= 0) {
        marks.append(SelectedLine);
    }
    bool serviceMoved = false;
    for (int mark : std::as_const(marks)) {
        // Reset for each line and gathered in serviceMoved, so one moved service among many lines
        // is enough for the warning. The affected beams are then asked for once, after all lines
        // have their new place.
        bool moved = false;
        TakeoffUtilities::MoveCurrentLine(ctx.MaterialCodeType, Offset, mark, floor, ctx.OverrideMaximumStockLength,
                                          ctx.UseMaximumStockLengths, ctx.SystemPath, ctx.DataBaseSystemPath,
                                          ctx.OrigionalDataBaseSystemPath, job, moved);
        serviceMoved = serviceMoved || moved;
    }
    if (serviceMoved) {
        const QString beams = host.beamsAffectedByServices();
        if (!beams.isEmpty())
            message(QStringLiteral("The following beams may be affected by moving the service : ") + beams
                    + QStringLiteral(". Check that the size for these marks are still suitable."));
    }
    SelectedLine = -1;
    EndDrawingOperation();
    host.repaint();
    recordUndo();
}

// ---------------------------------------------------------------------------
// Copy leader and offset

void TPlanEditorState::startCopyLeader()
{
    // Sets the state for a placement by one click, which copyLeaderClick completes.
    Mode = dmCopyLeader;
    AwaitingFirstPoint = true;
    Drawing = true;
    ShowDrawingHint();
}

void TPlanEditorState::copyLeaderClick(const QPoint& Screen)
{
    TTakeOffTextData& texts = host.job().GetTextData();
    const int floor = host.currentFloor();
    int copy = -1;
    // MoveLeader is given no leader number, so it has to follow straight after CopyLeader. If the
    // copy fails, the mode still ends but no undo step is recorded.
    if (texts.CopyLeader(floor, SelectedLeader, copy)) {
        texts.MoveLeader(floor, host.toModel(Screen), Screen, false);
        EndDrawingOperation();
        recordUndo();
        return;
    }
    EndDrawingOperation();
}

void TPlanEditorState::startOffset()
{
    Mode = dmOffset;
    // Zero stands for "no distance entered yet"; offsetClick refuses to work until it changes.
    OffsetDistance = 0;
    KeyPreview = true;
    host.setKeyPreview(true);
    ShowDrawingHint();
}

void TPlanEditorState::offsetClick(const QPoint& Screen)
{
    // Returns without ending the operation, so the user can still enter a distance and click
    // again.
    if (OffsetDistance == 0) {
        message(QStringLiteral("Enter an offset distance first before selecting which side to offset the element."));
        return;
    }
    const QPoint a = host.toModel(Screen);
    QPoint s, e;
    host.job().GetLineMarkExternalActual(SelectedLine, host.currentFloor(), s, e);
    // Finds which side was clicked. A line through the click at right angles to the element meets
    // it at f, and the signs of a minus f give the side. For an element from (0,0) to (4000,0) and
    // a click at (1000,-500), f is (1000,0), so xSide is 1 and ySide is -1. Equal coordinates
    // count as 1.
    const double angle = KelvraCompMath::GetLineAngle(s, e, false) + 90.0;
    const QPoint b(a.x() + KelvraCompMath::RoundReal(1000.0 * KelvraCompMath::DCos(angle)),
                   a.y() + KelvraCompMath::RoundReal(1000.0 * KelvraCompMath::DSin(angle)));
    QPoint f;
    KelvraCompMath::FindLineIntersectPoint(s, e, a, b, f);
    const int xSide = a.x() < f.x() ? -1 : 1;
    const int ySide = a.y() < f.y() ? -1 : 1;
    QList<int> marks;
    // The side was worked out from SelectedLine alone and is used for each mark in the selection.
    if (MultiSelection) {
        for (const QString& entry : std::as_const(*MultiSelection))
            marks.append(entry.section(u' ', 0, 0).toInt());
    } else {
        marks.append(SelectedLine);
    }
    for (int mark : std::as_const(marks))
        host.offsetElement(mark, OffsetDistance, xSide, ySide);
    EndDrawingOperation();
    recordUndo();
}

// ---------------------------------------------------------------------------
// Trim, extend, fillet

QString TPlanEditorState::editKindWords() const
{
    switch (elementKind(EditElement)) {
    case PlanElementKind::ConstructionLine:
        return QStringLiteral("Construction Line");
    case PlanElementKind::FloorBeam:
        return QStringLiteral("Beam");
    case PlanElementKind::Lintel:
        return QStringLiteral("Lintel");
    case PlanElementKind::GirderTruss:
        return QStringLiteral("GT");
    default:
        return QStringLiteral("Wall");
    }
}

// Gives the line that trim, extend and fillet work from. If a beam or lintel can't be selected on
// this floor, it falls back to the general lookup by mark.
void TPlanEditorState::editedLine(QPoint& Start, QPoint& End) const
{
    // a floor beam or lintel by the line it was drawn on, before its ends
    // were placed on its supports
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    TTakeoffElementData& elements = job.GetElementData();
    const PlanElementKind kind = elementKind(EditElement);
    if (kind == PlanElementKind::FloorBeam && elements.SetFloorBeam(EditElement, floor))
        TTakeoffElementData::GetElementEnteredActual(*elements.GetFloorBeamPtr(), Start, End);
    else if (kind == PlanElementKind::Lintel && elements.SetLintels(EditElement, floor))
        TTakeoffElementData::GetElementEnteredActual(*elements.GetLintelsPtr(), Start, End);
    else
        job.GetLineMarkExternalActual(EditElement, floor, Start, End);
}

void TPlanEditorState::startTrimExtendFillet(TDrawingMode EditMode)
{
    Mode = EditMode;
    // The element to change is remembered here because the next click overwrites SelectedLine with
    // the line it is trimmed, extended or filleted to.
    EditElement = SelectedLine;
    ShowDrawingHint();
}

void TPlanEditorState::trimExtendFilletClick(const QPoint& Screen)
{
    int target = -1;
    bool inner = false;
    // A click that hits no line changes nothing and leaves the mode active for another try.
    if (!searchLine(Screen, target, inner))
        return;
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanEditorJobContext ctx = host.jobContext();
    SelectedLine = target;
    const QString words = editKindWords();
    QPoint xs, xe, ts, te, p, ignored;
    editedLine(xs, xe);
    // When the inner line of the target was hit, that line is the limit; the external line serves
    // otherwise, and also when no internal one can be had.
    if (!inner || !job.GetLineMarkInternalActual(target, floor, ts, te))
        job.GetLineMarkExternalActual(target, floor, ts, te);

    if (Mode == dmFillet) {
        if (elementKind(target) != PlanElementKind::InternalWall) {
            message(QStringLiteral("Internal walls can only be fillet to internal walls."));
        } else if (!KelvraCompMath::FindLineIntersectPoint(xs, xe, ts, te, p)) {
            message(QStringLiteral("The selected walls do not intersect."));
        } else {
            TTakeoffWallData& walls = job.GetTakeoffWallData();
            // Each wall gets the crossing point as its nearer end. With a wall from (0,0) to
            // (3000,0) and p at (3200,0), the distances are 3200 and 200, so the end moves. On a
            // tie the end moves too.
            for (int mark : {EditElement, target}) {
                if (!walls.SetInternalLBWall(mark, floor))
                    continue;
                QPoint s, e;
                walls.GetInternalActual(s, e);
                if (distance(s, p) < distance(e, p))
                    s = p;
                else
                    e = p;
                walls.PutInternalActual(s, e);
            }
            // Called once, after both walls have their new ends, so it works from the finished
            // corner.
            walls.SetInternalWallIntSkin(floor, ctx.SystemPath, ctx.DataBaseSystemPath, ctx.OrigionalDataBaseSystemPath,
                                         &job, false, false);
            host.recomputeFloor();
            recordUndo();
        }
    } else if (Mode == dmTrim) {
        // Trim needs a point that lies on both lines as drawn. Extend, below, needs only that the
        // lines meet when lengthened, and it turns down a pair that already shares a point.
        if (KelvraCompMath::FindLineCommonPoint(xs, xe, ts, te, 0, p))
            ApplyTrimOrExtend(p);
        else
            message(QStringLiteral("The ") + words
                    + QStringLiteral(" does not cross the selected line. Try using the extend command."));
    } else if (KelvraCompMath::FindLineIntersectPoint(xs, xe, ts, te, p)) {
        if (KelvraCompMath::FindLineCommonPoint(xs, xe, ts, te, 0, ignored))
            message(QStringLiteral("The ") + words
                    + QStringLiteral(" already crosses the current line. Try using the trim command."));
        else
            ApplyTrimOrExtend(p);
    } else {
        message(QStringLiteral("Unable to extent the ") + words + QStringLiteral(" to the selected line."));
    }
    // Reached after a change and after a message alike, so a refused edit has to be started again
    // from the menu. It must come after ApplyTrimOrExtend, which still reads Mode.
    EndDrawingOperation();
    SelectedLine = -1;
    host.repaint();
}

// Moves one end of EditElement to P and stores the line in the way its kind requires.
void TPlanEditorState::ApplyTrimOrExtend(const QPoint& P)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanEditorJobContext ctx = host.jobContext();
    const int mark = EditElement;
    QPoint s, e;
    editedLine(s, e);
    // The end nearer to P moves, and End wins a tie. For a line from (0,0) to (5000,0) and P at
    // (4200,0), the distances are 800 and 4200, so the line becomes (0,0) to (4200,0) and a trim
    // cuts off the shorter piece.
    const bool endMoves = distance(e, P) <= distance(s, P);
    (endMoves ? e : s) = P;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    switch (elementKind(mark)) {
    case PlanElementKind::InternalWall:
        walls.SetInternalLBWall(mark, floor);
        walls.PutInternalActual(s, e);
        walls.SetInternalWallIntSkin(floor, ctx.SystemPath, ctx.DataBaseSystemPath, ctx.OrigionalDataBaseSystemPath,
                                     &job, false, false);
        break;
    case PlanElementKind::ExternalWall:
        walls.SetExternalLBWall(mark, floor);
        walls.PutExternalActual(s, e);
        walls.SetExternalWallIntSkin(floor, ctx.SystemPath, ctx.DataBaseSystemPath, ctx.OrigionalDataBaseSystemPath,
                                     &job, false, false);
        break;
    case PlanElementKind::FloorBeam:
    case PlanElementKind::Lintel:
        // The last argument tells the host whether the member is being extended or trimmed.
        host.putMemberLine(mark, s, e, Mode == dmExtend);
        break;
    case PlanElementKind::ConstructionLine:
        job.GetConstructData().SetConstructData(mark, floor);
        job.GetConstructData().PutConstructActual(s, e);
        break;
    case PlanElementKind::GirderTruss:
        // A truss takes just the point that moved, so endMoves decides which of the two setters is
        // called.
        job.SetGirderTrussData(mark, floor);
        if (endMoves)
            job.PutGirderTrussActualEndPoint(P);
        else
            job.PutGirderTrussActualStartPoint(P);
        break;
    default:
        // Leaves before the recompute and the undo step, as nothing was stored for this kind.
        return;
    }
    host.recomputeFloor();
    recordUndo();
}

void TPlanEditorState::flipWallOrientation()
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanEditorJobContext ctx = host.jobContext();
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    // The Set call both tests the kind and selects the wall that the following calls read and
    // write. An orientation of "L" becomes "R", and any other value becomes "L". A mark that is
    // neither kind of wall only causes a repaint.
    if (walls.SetExternalLBWall(SelectedLine, floor)) {
        const QString o = walls.GetExternalWallOrientation() == QLatin1String("L") ? QStringLiteral("R")
                                                                                   : QStringLiteral("L");
        walls.PutExternalWallOrientation(o, ctx.SystemPath, ctx.DataBaseSystemPath, ctx.OrigionalDataBaseSystemPath,
                                         floor, &job);
    } else if (walls.SetInternalLBWall(SelectedLine, floor)) {
        const QString o = walls.GetInternalWallOrientation() == QLatin1String("L") ? QStringLiteral("R")
                                                                                   : QStringLiteral("L");
        walls.PutInternalWallOrientation(o, ctx.SystemPath, ctx.DataBaseSystemPath, ctx.OrigionalDataBaseSystemPath,
                                         floor, &job);
    }
    host.repaint();
}

// ---------------------------------------------------------------------------
// Leader drag

bool TPlanEditorState::leaderHandleClick(const QPoint& Screen)
{
    // Leader numbers count from 1, so a lower value means that none is selected.
    if (SelectedLeader < 1 || ShiftHeld)
        return false;
    TTakeOffTextData& texts = host.job().GetTextData();
    if (!texts.SetLeader(SelectedLeader, host.currentFloor()))
        return false;
    const QPoint s = texts.GetLeaderStartScreenPoint();
    const QPoint e = texts.GetLeaderEndScreenPoint();
    // The order decides when handles overlap: on a very short leader, start wins over middle and
    // middle over end. For a leader from (100,100) to (200,140) the middle handle is at (150,120)
    // and takes clicks from x 146 to 154 and y 116 to 124.
    if (onHandle(s, Screen))
        LeaderHandle = TLeaderHandle::Start;
    else if (onHandle((s + e) / 2, Screen))
        LeaderHandle = TLeaderHandle::Middle;
    else if (onHandle(e, Screen))
        LeaderHandle = TLeaderHandle::End;
    else
        return false;
    host.CapturePlanPicture();
    return true;
}

// ---------------------------------------------------------------------------
// Moving outline points

void TPlanEditorState::startMovePoints()
{
    closeSnapAssistant(true);
    Mode = dmMovePoints;
    MovePointsPicking = true;
    MovePointList.clear();
    KeyPreview = true;
    host.setKeyPreview(true);
    ShowDrawingHint();
    host.repaint();
}

void TPlanEditorState::movePointMarkers(QList<QPoint>& Ends, QList<QPoint>& Picked) const
{
    Ends.clear();
    Picked.clear();
    TSubFloorDataClass& sub = host.job().GetSubFloorData();
    // Walks the outline of the current floor with the data class's own cursor. Both ends of a
    // segment are listed, so a corner shared by two segments appears twice.
    for (bool more = sub.SetSubExternalBoundaryToStart(host.currentFloor()); more;
         more = sub.SetNextSubExternalBoundary()) {
        const TSubExternalBoundary* segment = sub.GetSubExternalBoundaryPtr();
        Ends << segment->StartPointScreen << segment->EndPointScreen;
    }
    for (const QString& entry : MovePointList) {
        const QStringList w = entry.split(u' ', Qt::SkipEmptyParts);
        // The first two words of an entry are the screen position, as written by movePointsClick.
        Picked << QPoint(w.value(0).toInt(), w.value(1).toInt());
    }
}

void TPlanEditorState::movePointsClick(const QPoint& Screen)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    QPoint actual, screen;
    if (!job.SearchForPoint(Screen.x(), Screen.y(), floor, outlineFloor(), false, false, actual, screen, nullptr))
        return;
    // Lists the outline segments that have an end at this point. Without any there is nothing to
    // move, so the click is ignored.
    const QString words = job.GetSubFloorData().GetSubFloorPointLineMarks(floor, actual).trimmed();
    if (words.isEmpty())
        return;
    // Layout of an entry: screen x and y, actual x and y, then one word per segment end.
    // movePointMarkers and movePoints read it by word position, so all three must change together.
    const QString entry = QStringLiteral("%1 %2 %3 %4 ").arg(screen.x()).arg(screen.y()).arg(actual.x()).arg(actual.y())
        + words;
    // A second click on the same corner builds the same text and takes the entry out again.
    if (MovePointList.contains(entry))
        MovePointList.removeAll(entry);
    else
        MovePointList.append(entry);
    host.repaint();
}

void TPlanEditorState::endMovePointsPicking()
{
    // With no corner picked there is nothing for movePoints to do, so the whole operation ends
    // instead of going on to ask for an offset.
    if (MovePointList.isEmpty()) {
        message(QStringLiteral("No points were selected to move."));
        EndDrawingOperation();
        return;
    }
    MovePointsPicking = false;
    ShowDrawingHint();
}

void TPlanEditorState::movePoints(const QPoint& Offset)
{
    TSubFloorDataClass& sub = host.job().GetSubFloorData();
    const int floor = host.currentFloor();
    for (const QString& entry : std::as_const(MovePointList)) {
        const QStringList words = entry.split(u' ', Qt::SkipEmptyParts);
        // Words from index 4 on name segment ends. In "310 205 6000 4000 4S" the word "4S" gives
        // mark 4 and true for the trailing S; another letter gives false. Moving each end listed
        // for a corner keeps the segments joined there.
        for (qsizetype i = 4; i < words.size(); ++i) {
            const QString& w = words.at(i);
            sub.SubExternalBoundaryModifyPoint(floor, w.chopped(1).toInt(), w.endsWith(u'S'), Offset);
        }
    }
    // the moved corners give the outline new wall faces and bearers, and the
    // internal bearers that meet it new ends
    host.layoutSubFloor(SubFloorLayout::Whole);
    host.recomputeFloor();
    EndDrawingOperation();
    host.repaint();
}

// ---------------------------------------------------------------------------
// Size labels and member positions

TLabelPositionRecord* TPlanEditorState::labelRecord() const
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    TTakeoffElementData& elements = job.GetElementData();
    TSubFloorDataClass& sub = job.GetSubFloorData();
    QList<TLabelPositionRecord>* spans = nullptr;
    switch (elementKind(SelectedLine)) {
    case PlanElementKind::FloorBeam:
        elements.SetFloorBeam(SelectedLine, floor);
        return &elements.GetFloorBeamPtr()->LabelPositionRecord;
    case PlanElementKind::Lintel:
        elements.SetLintels(SelectedLine, floor);
        return &elements.GetLintelsPtr()->LabelPositionRecord;
    case PlanElementKind::OutlineSegment:
        sub.SetSubExternalBoundary(SelectedLine, floor);
        spans = &sub.GetSubExternalBoundaryPtr()->LabelPositionRecord;
        break;
    case PlanElementKind::SubFloorBearer:
        sub.SetInternalBearerRecord(SelectedLine, floor);
        spans = &sub.GetInternalBearerRecordPtr()->LabelPositionRecord;
        break;
    default:
        return nullptr;
    }
    // Outline segments and bearers have a list of labels. LabelIndex counts from 1, and
    // startMoveLabel must have set it; 0 or a number past the end gives null.
    if (LabelIndex < 1 || LabelIndex > spans->size())
        return nullptr;
    return &(*spans)[LabelIndex - 1];
}

void TPlanEditorState::startMoveLabel(const QPoint& Pointer)
{
    Mode = dmMoveLabel;
    ShowDrawingHint();
    host.CapturePlanPicture();
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanElementKind kind = elementKind(SelectedLine);
    LabelIndex = 0;
    // Joist areas keep their label in the joist data and not in a TLabelPositionRecord, so they
    // are dealt with here and never reach labelRecord.
    if (kind == PlanElementKind::JoistArea) {
        host.showJoistSizes();
        job.GetJoistData().SetJoistData(SelectedLine, floor);
        LabelAngle = 0;
        LabelWidth = job.GetJoistData().GetSizeLabelTWidth();
        LabelHeight = job.GetJoistData().GetSizeLabelTHeight();
        return;
    }
    if (kind == PlanElementKind::OutlineSegment || kind == PlanElementKind::SubFloorBearer) {
        TSubFloorDataClass& sub = job.GetSubFloorData();
        const QList<TLabelPositionRecord>& spans = kind == PlanElementKind::OutlineSegment
            ? (sub.SetSubExternalBoundary(SelectedLine, floor), sub.GetSubExternalBoundaryPtr()->LabelPositionRecord)
            : (sub.SetInternalBearerRecord(SelectedLine, floor), sub.GetInternalBearerRecordPtr()->LabelPositionRecord);
        // With no labels the index stays 0, which makes labelRecord return null below; a single
        // label is taken without measuring. Among several, the one nearest the pointer wins:
        // distances of 40, 12 and 30 give index 2.
        LabelIndex = spans.isEmpty() ? 0 : 1;
        double best = 0;
        for (qsizetype i = 0; spans.size() > 1 && i < spans.size(); ++i) {
            const double d = distance(spans.at(i).LabelScrenPoint, Pointer);
            if (i == 0 || d < best) {
                best = d;
                LabelIndex = int(i + 1);
            }
        }
    }
    const TLabelPositionRecord* record = labelRecord();
    // Also covers kinds that have no size label: the mode set above is ended again.
    if (!record) {
        EndDrawingOperation();
        return;
    }
    LabelAngle = record->LabelAngle;
    LabelWidth = record->LabelTWidth;
    LabelHeight = record->LabelTHeight;
}

void TPlanEditorState::moveLabelClick(const QPoint& Screen)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    if (elementKind(SelectedLine) == PlanElementKind::JoistArea) {
        job.GetJoistData().SetJoistData(SelectedLine, floor);
        // The stored point lies one label height above the click on the screen.
        job.GetJoistData().PutSizeLabelActualPoint(host.toModel(Screen - QPoint(0, LabelHeight)));
    } else if (TLabelPositionRecord* record = labelRecord()) {
        // The label may hang from either of two corners: the click itself, or the point one label
        // height below it, turned about the click by the label's angle. The one nearer the
        // element's line is stored, and LabelPointTopLeft records which. With a level line at y
        // 200, height 12 and angle 0, a click at (300,150) stores (300,162) and false, while a
        // click at (300,230) stores the click and true.
        QPoint c = Screen + QPoint(0, LabelHeight);
        KelvraCompMath::RotatePoint(c, Screen, LabelAngle);
        QPoint s, e;
        job.GetLineMarkExternalScreen(SelectedLine, floor, s, e);
        const QPoint f = PerpendicularFoot(s, e, c);
        const bool fromCorner = distance(Screen, f) >= distance(c, f);
        record->LabelActualPoint = host.toModel(fromCorner ? c : Screen);
        record->LabelPointTopLeft = !fromCorner;
    }
    host.recomputeFloor();
    EndDrawingOperation();
}

// Passes the position on for floor beams and lintels; for any other kind the selection is left as
// it is and the plan is just repainted.
void TPlanEditorState::setMemberPosition(const QString& Orientation)
{
    const PlanElementKind kind = elementKind(SelectedLine);
    if (kind == PlanElementKind::FloorBeam || kind == PlanElementKind::Lintel)
        host.putMemberPosition(SelectedLine, Orientation);
    host.repaint();
}
