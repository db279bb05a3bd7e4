// Snapping, tracking and the point modifiers of the plan editor.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"

namespace {

// Passed to SearchForPoint as its second floor, so that one call searches one floor. FindSnapPoint
// loops over the floors itself and so knows which of them gave the hit.
constexpr int kNoFloor = 0;

// The modes listed here snap to the current floor only, all others also to neighbouring floors.
// snapPick and searchLine both ask this, which keeps point and line snaps to the same scope.
bool snapScopeWide(TDrawingMode mode)
{
    return mode != dmJoistBoundary && mode != dmFloorBeams && mode != dmStumpBearers && mode != dmBeamByOthers
        && mode != dmLintels;
}

} // namespace

// Returns true with both points and the floor filled in. False has two meanings: nothing was
// found, or several candidates were found and the snap assistant was opened. In the second case
// snapAssistantClicked completes the pick later. The output values are not written when the result
// is false.
bool TPlanEditorState::FindSnapPoint(int ScreenX, int ScreenY, bool SearchOtherFloors, QPoint& ScreenPoint,
                                     QPoint& ModelPoint, int& Floor)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const bool internal = host.snapInternalLines();
    QList<int> floors{floor};
    // A neighbouring floor takes part only if its outline is shown and it exists. On floor 1 of 3
    // that can only be floor 2, on floor 3 again only floor 2. The current floor stays first in
    // the list, so without the assistant its hits win.
    if (SearchOtherFloors) {
        if (host.showOutlineBelow() && floor >= 2)
            floors.append(floor - 1);
        if (host.showOutlineAbove() && floor < job.GetNumberOfFloors())
            floors.append(floor + 1);
    }

    if (!host.showSnapAssistant()) {
        for (int f : floors) {
            QPoint actual, screen;
            if (job.SearchForPoint(ScreenX, ScreenY, f, kNoFloor, internal, false, actual, screen, nullptr)) {
                ScreenPoint = screen;
                ModelPoint = actual;
                Floor = f;
                return true;
            }
        }
        return false;
    }

    // Candidates are comma-separated texts. Field 0 is the caption, 1 the mark, 2 and 3 the model
    // point, 4 and 5 the screen point. The loop appends the floor as field 6, which the search
    // does not supply.
    QStringList candidates;
    for (int f : floors) {
        QStringList list;
        QPoint actual, screen;
        job.SearchForPoint(ScreenX, ScreenY, f, kNoFloor, internal, false, actual, screen, &list);
        for (const QString& entry : std::as_const(list))
            candidates.append(entry + QLatin1Char(',') + QString::number(f));
    }
    if (candidates.isEmpty())
        return false;
    // A single candidate needs no choice. An entry ending in ",12,3000,4000,150,200,2" gives the
    // model point (3000, 4000), the screen point (150, 200) and floor 2.
    if (candidates.size() == 1) {
        const QStringList w = candidates.first().split(u',');
        ModelPoint = QPoint(w.value(2).toInt(), w.value(3).toInt());
        ScreenPoint = QPoint(w.value(4).toInt(), w.value(5).toInt());
        Floor = w.value(6).toInt();
        return true;
    }
    // Kept in a member because the choice arrives later, in another call. The texts shown are
    // built in the same order, so a row index in the assistant is also an index into this list.
    SnapCandidates = candidates;
    QStringList items;
    const QString pad(5, u' ');
    for (const QString& c : std::as_const(candidates))
        items.append(pad + c.section(u',', 0, 0) + pad);
    host.openSnapAssistant(items, QPoint(ScreenX, ScreenY));
    SnapAssistantShown = true;
    return false;
}

// Highlights the element whose mark is in field 1 of the candidate. An index outside the list,
// such as -1, leaves the highlight as it is.
void TPlanEditorState::snapAssistantHover(int Index)
{
    if (Index >= 0 && Index < SnapCandidates.size())
        host.highlight({SnapCandidates.at(Index).section(u',', 1, 1).toInt()});
}

void TPlanEditorState::snapAssistantClicked(int Index)
{
    if (Index < 0 || Index >= SnapCandidates.size())
        return;
    // The fields are copied out before the assistant is closed, so the pick does not depend on
    // what closing does to SnapCandidates.
    const QStringList w = SnapCandidates.at(Index).split(u',');
    SnapAssistantShown = false;
    host.closeSnapAssistant();
    ProcessPlanPoint(w.value(1).toInt(), w.value(6).toInt(), w.value(4).toInt(), w.value(5).toInt(),
                     QPoint(w.value(2).toInt(), w.value(3).toInt()));
    ShowDrawingHint();
}

// True means that a point was found and passed on, whatever ProcessPlanPoint returned. False also
// covers the case where the assistant is now open. FindSnapPoint supplies no mark, so the selected
// line is passed along.
bool TPlanEditorState::snapPick(const QPoint& Screen)
{
    QPoint screen, model;
    int floor = 0;
    if (!FindSnapPoint(Screen.x(), Screen.y(), snapScopeWide(Mode), screen, model, floor))
        return false;
    ProcessPlanPoint(SelectedLine, floor, screen.x(), screen.y(), model);
    return true;
}

bool TPlanEditorState::searchLine(const QPoint& Screen, int& LineMark, bool& InnerFace)
{
    QPoint s1, e1, s2, e2;
    double dist = 0;
    LineMark = -1;
    // The value 0 means no second floor, for the modes that keep to the current one.
    const int other = snapScopeWide(Mode) ? outlineFloor() : 0;
    return host.job().SearchForLine(Screen.x(), Screen.y(), host.currentFloor(), other, s1, e1, s2, e2, LineMark,
                                    InnerFace, dist)
        && LineMark >= 0;
}

// Routes a snapped point by the state of the drawing. Tracking comes first, because a tracked
// point is only a reference and must not be measured or drawn. Measuring and areas follow, then
// the first point of an element; any other point ends a segment that begins at StartPoint.
bool TPlanEditorState::ProcessPlanPoint(int LineMark, int PointFloor, int ScreenX, int ScreenY,
                                        const QPoint& ModelPoint)
{
    Q_UNUSED(PointFloor);
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();

    // Step 2 accepts only an exact end of the line, on its external, internal or either cavity
    // line. For a line from (0, 0) to (5000, 0) the point (2500, 0) is refused with a message and
    // the step stays at 2, so the user can pick again.
    if (Modifier == pmTrackAlongLine && TrackStep == 2) {
        const int mark = SelectedLine >= 0 ? SelectedLine : LineMark;
        bool atEnd = false;
        QPoint s, e;
        job.GetLineMarkExternalActual(mark, floor, s, e);
        atEnd = ModelPoint == s || ModelPoint == e;
        if (!atEnd && job.GetLineMarkInternalActual(mark, floor, s, e))
            atEnd = ModelPoint == s || ModelPoint == e;
        if (!atEnd && job.GetLineMarkExternalCavity1Actual(mark, floor, s, e))
            atEnd = ModelPoint == s || ModelPoint == e;
        if (!atEnd && job.GetLineMarkExternalCavity2Actual(mark, floor, s, e))
            atEnd = ModelPoint == s || ModelPoint == e;
        if (atEnd) {
            StartPoint = ModelPoint;
            TrackStep = 3;
            KeyPreview = true;
            host.setKeyPreview(true);
            ShowDrawingHint();
        } else {
            message(QStringLiteral("Select either end of the selected line to track from."));
        }
        setInput(QString());
        return true;
    }
    // Tracking moves a reference point and draws nothing. Tracking to the end leaves StartPoint
    // alone and collects in TrackEndPoint until endHere commits the segment; tracking to the start
    // moves StartPoint until startHere.
    if (Modifier == pmTrackToStart || Modifier == pmTrackToEnd) {
        AcceptPoint(ModelPoint, ScreenX, ScreenY, true);
        if (Modifier == pmTrackToEnd)
            TrackEndPoint = ModelPoint;
        else
            StartPoint = ModelPoint;
        LastModelPoint = ModelPoint;
        return true;
    }
    if (Mode == dmMeasure) {
        measurePoint(ModelPoint);
        return true;
    }
    if (Mode == dmArea) {
        areaPoint(ModelPoint);
        return false;
    }
    if (AwaitingFirstPoint) {
        AcceptPoint(ModelPoint, ScreenX, ScreenY, true);
        StartPoint = ModelPoint;
        if (Modifier == pmParallel && ParallelStep == TParallelStep::Start)
            ParallelStep = TParallelStep::End;
        return true;
    }
    CommitSegment(StartPoint, ModelPoint);
    return false;
}

// Post modes place the post at once, and arrays and closed post areas go on to their prompts.
// Other modes store the point as the last one and move the pointer to it. While tracking, both
// post branches are skipped, so a reference point does not place anything.
void TPlanEditorState::AcceptPoint(const QPoint& ModelPoint, int ScreenX, int ScreenY, bool Absolute)
{
    if (isPostMode() && !isTracking()) {
        postPoint(ModelPoint, QPoint(ScreenX, ScreenY), Absolute);
        return;
    }
    // A post area has to be closed before it gets here; until then its points are treated as
    // ordinary ones. PlacingPoint is set before the repaint and holds a value only until
    // NextArrayPrompt returns.
    if ((Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed)) && !isTracking()) {
        StartPoint = ModelPoint;
        AwaitingFirstPoint = false;
        PlacingPoint = QPoint(ScreenX, ScreenY);
        host.repaint();
        NextArrayPrompt();
        PlacingPoint.reset();
        return;
    }
    const QPoint screen = host.toScreen(ModelPoint);
    host.movePointer(screen);
    LastModelPoint = ModelPoint;
    // Points of a service run are kept as text, so (1200, 800) becomes "1200 800". Tracked points
    // are left out; startHere enters the final one.
    if (Mode == dmServices && !isTracking())
        ServicePoints.append(QString::number(ModelPoint.x()) + QLatin1Char(' ') + QString::number(ModelPoint.y()));
    AwaitingFirstPoint = false;
}

// Intersects the line with a second one through Point, turned by 90 degrees. For the line (0, 0)
// to (1000, 0) and Point (300, 400) the second point is (300, 500) and the foot (300, 0). The 100
// units only give the direction and need not reach the line. Without an intersection Point itself
// comes back, which makes a segment of no length.
QPoint TPlanEditorState::PerpendicularFoot(const QPoint& LineStart, const QPoint& LineEnd, const QPoint& Point)
{
    const double angle = KelvraCompMath::GetLineAngle(LineStart, LineEnd, false) + 90.0;
    const QPoint second(Point.x() + KelvraCompMath::RoundReal(100.0 * KelvraCompMath::DCos(angle)),
                        Point.y() + KelvraCompMath::RoundReal(100.0 * KelvraCompMath::DSin(angle)));
    QPoint foot;
    if (!KelvraCompMath::FindLineIntersectPoint(LineStart, LineEnd, Point, second, foot))
        return Point;
    return foot;
}

namespace {

// The line of an element for the line snaps: false for an element without a
// line of its own for them (a post, a girder truss, a leader).
bool snapLineOf(TTakeoffData& job, int mark, int floor, bool inner, bool perpendicular, QPoint& s, QPoint& e)
{
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    if (walls.SetExternalLBWall(mark, floor)) {
        if (inner)
            walls.GetExternalIntSkinActual(s, e);
        else
            walls.GetExternalActual(s, e);
        return true;
    }
    TSubFloorDataClass& sub = job.GetSubFloorData();
    if (sub.SetSubExternalBoundary(mark, floor)) {
        if (inner)
            job.GetLineMarkInternalActual(mark, floor, s, e);
        else
            job.GetLineMarkExternalActual(mark, floor, s, e);
        return true;
    }
    // Has to stay ahead of the general list below, which also accepts bearers. For a perpendicular
    // the bearer is taken between its control points, not along its external line.
    if (perpendicular && sub.SetInternalBearerRecord(mark, floor)) {
        const TInternalBearerRecord* bearer = sub.GetInternalBearerRecordPtr();
        s = bearer->StartControlPoint;
        e = bearer->EndControlPoint;
        return true;
    }
    const bool lineElement = walls.SetInternalLBWall(mark, floor) || sub.SetInternalBearerRecord(mark, floor)
        || job.GetElementData().SetFloorBeam(mark, floor) || job.GetElementData().SetLintels(mark, floor)
        || job.GetConstructData().SetConstructData(mark, floor);
    if (!lineElement)
        return false;
    if (perpendicular) {
        job.GetLineMarkExternalActual(mark, floor, s, e);
        return true;
    }
    // The line snap prefers the internal line and falls back to the external one if the element
    // has none.
    if (!job.GetLineMarkInternalActual(mark, floor, s, e))
        job.GetLineMarkExternalActual(mark, floor, s, e);
    return true;
}

} // namespace

// With a start point the segment is drawn at once to the foot of the perpendicular. Without one
// the foot cannot be calculated yet, so the line is remembered and PendingPerpendicular is set.
void TPlanEditorState::SnapPerpendicularToLine(int LineMark, bool InnerFace)
{
    QPoint s, e;
    if (!snapLineOf(host.job(), LineMark, host.currentFloor(), InnerFace, true, s, e))
        return;
    PerpLineStart = s;
    PerpLineEnd = e;
    if (AwaitingFirstPoint) {
        AwaitingFirstPoint = false;
        PendingPerpendicular = true;
    } else {
        PendingPerpendicular = false;
        CommitSegment(StartPoint, PerpendicularFoot(PerpLineStart, PerpLineEnd, StartPoint));
    }
}

void TPlanEditorState::SnapToLine(int LineMark, int ScreenX, int ScreenY, bool InnerFace)
{
    QPoint s, e;
    if (!snapLineOf(host.job(), LineMark, host.currentFloor(), InnerFace, false, s, e))
        return;
    PerpLineStart = s;
    PerpLineEnd = e;
    // The larger pointer movement since the last point decides the direction: 80 across and 30
    // down gives horizontal, and a tie gives vertical. The 1000 units only set the direction. From
    // (0, 500), a horizontal run to a vertical line at x = 2000 ends at (2000, 500). If there is
    // no intersection, nothing is drawn.
    const bool horizontal = std::abs(ScreenX - lastScreenPoint().x()) > std::abs(ScreenY - lastScreenPoint().y());
    const QPoint other = horizontal ? QPoint(StartPoint.x() + 1000, StartPoint.y())
                                    : QPoint(StartPoint.x(), StartPoint.y() + 1000);
    QPoint end;
    if (!KelvraCompMath::FindLineIntersectPoint(StartPoint, other, s, e, end))
        return;
    CommitSegment(StartPoint, end);
    SelectedLine = -1;
}

void TPlanEditorState::parallelEndClick(const QPoint& Screen)
{
    int mark = -1;
    bool inner = false;
    if (!searchLine(Screen, mark, inner))
        return;
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    // Only gives the direction of the parallel. The coordinates are rounded to whole units, and
    // the long distance keeps the resulting error in the angle small.
    const QPoint dirPoint(StartPoint.x() + KelvraCompMath::RoundReal(10000.0 * KelvraCompMath::DCos(ParallelAngle)),
                          StartPoint.y() + KelvraCompMath::RoundReal(10000.0 * KelvraCompMath::DSin(ParallelAngle)));
    QPoint s, e, hit;
    job.GetLineMarkExternalActual(mark, floor, s, e);
    if (!KelvraCompMath::FindLineIntersectPoint(StartPoint, dirPoint, s, e, hit)) {
        message(QStringLiteral("Can not intersect the selected element. Select another element."));
        return;
    }
    QPoint inS, inE, hit2;
    // The nearer face wins, so the segment stops where it first meets the element. With hits at
    // 4000 on the external and 3910 on the internal line, it ends at 3910.
    if (job.GetLineMarkInternalActual(mark, floor, inS, inE)
        && KelvraCompMath::FindLineIntersectPoint(StartPoint, dirPoint, inS, inE, hit2)
        && KelvraCompMath::FindDistanceBetweenPoints(StartPoint, hit2)
            < KelvraCompMath::FindDistanceBetweenPoints(StartPoint, hit))
        hit = hit2;
    CommitSegment(StartPoint, hit);
}

// ---------------------------------------------------------------------------
// Draw popup modifiers

void TPlanEditorState::trackToStart()
{
    Modifier = pmTrackToStart;
    ShowDrawingHint();
}

// Ends tracking and uses the last tracked StartPoint as the real start. In post modes that already
// places the post, and for arrays it opens the prompts.
void TPlanEditorState::startHere()
{
    Modifier = pmNone;
    StartMayBeTracked = false;
    if (isPostMode()) {
        // The tracked point is where the post goes.
        postPoint(StartPoint, host.toScreen(StartPoint), true);
    } else if (Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed)) {
        AwaitingFirstPoint = false;
        NextArrayPrompt();
    } else if (Mode == dmServices) {
        // Replaces the whole list, so the service run begins at the tracked point and nothing
        // collected earlier remains in it.
        ServicePoints = {QString::number(StartPoint.x()) + QLatin1Char(' ') + QString::number(StartPoint.y())};
        AwaitingFirstPoint = false;
    } else {
        AwaitingFirstPoint = false;
    }
    ShowDrawingHint();
}

void TPlanEditorState::trackToEnd()
{
    Modifier = pmTrackToEnd;
    // Both points begin at the same place, which lets endHere see that no other point was tracked.
    TrackStartPoint = TrackEndPoint = StartPoint;
    ShowDrawingHint();
}

void TPlanEditorState::endHere()
{
    Modifier = pmNone;
    // Equal points would give a segment of no length, so the drawing operation ends with a message
    // and nothing is committed.
    if (TrackEndPoint == TrackStartPoint) {
        message(QStringLiteral(
            "The point you have tracked to is the same as the start point of the element you are adding."));
        EndDrawingOperation();
        return;
    }
    QPoint start = TrackStartPoint;
    CommitSegment(start, TrackEndPoint);
    StartPoint = start;
    ShowDrawingHint();
}

void TPlanEditorState::trackAlongLine()
{
    Modifier = pmTrackAlongLine;
    // Step 1 is the choice of the line, step 2 one of its ends in ProcessPlanPoint, and step 3 the
    // distance, after which alongLineDistance sets the step back to 0.
    TrackStep = 1;
    ShowDrawingHint();
}

void TPlanEditorState::alongLineDistance(int Distance)
{
    QPoint s, e;
    host.job().GetLineMarkExternalActual(SelectedLine, host.currentFloor(), s, e);
    // The picked end may lie on an internal or cavity line and so need not equal s or e. The
    // nearer external end is taken instead, and the distance is measured from there towards the
    // other end.
    const bool nearStart = KelvraCompMath::FindDistanceBetweenPoints(StartPoint, s)
        < KelvraCompMath::FindDistanceBetweenPoints(StartPoint, e);
    StartPoint = nearStart ? KelvraCompMath::StretchPoint(s, e, -Distance) : KelvraCompMath::StretchPoint(e, s, -Distance);
    SelectedLine = -1;
    host.highlight({});
    Modifier = pmNone;
    TrackStep = 0;
    AwaitingFirstPoint = false;
    movePointerTo(StartPoint);
    ShowDrawingHint();
}

void TPlanEditorState::snapPerpendicular()
{
    Modifier = pmSnapPerpendicular;
    ShowDrawingHint();
}

void TPlanEditorState::snapToALine()
{
    // SnapToLine draws from StartPoint and so needs one already. The perpendicular snap has no
    // such check, since it can remember its line until a start is known.
    if (AwaitingFirstPoint) {
        message(QStringLiteral("Select a start point first."));
        return;
    }
    Modifier = pmSnapToLine;
    ShowDrawingHint();
}

void TPlanEditorState::drawParallel()
{
    Modifier = pmParallel;
    // The steps run from the element to the start and then to the end. ProcessPlanPoint moves from
    // start to end with the first point, and parallelEndClick finds the end on a clicked element.
    ParallelStep = TParallelStep::Element;
    ShowDrawingHint();
}
