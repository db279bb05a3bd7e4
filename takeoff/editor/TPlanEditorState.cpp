/*
 * Runs the plan editor's drawing commands as a state machine built on Mode, Modifier and a set of
 * step flags. A start method ends the previous command, sets the mode and asks for a first point;
 * mouseDown then routes clicks to the handler for that state, while mouseMove returns the preview
 * shape in screen pixels without committing geometry. Typed text, picks and selections are shared
 * members, so EndDrawingOperation must clear them between commands. Drawing, menus and dialogs go
 * through the host, and prompts are worked out afresh from the current state by ShowDrawingHint.
 */
#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"

#include <algorithm>
#include <cmath>

TPlanEditorState::TPlanEditorState(PlanEditorHost& Host)
    : host(Host)
{
}

// Tells mouseDown whether a click may be taken as a plan point, first through snapPick and failing
// that through freePoint. A new mode that places points must be listed here or its clicks fall
// through to the later branches.
bool TPlanEditorState::isElementMode() const
{
    switch (Mode) {
    case dmExternalWalls:
    case dmInternalWalls:
    case dmFloorBeams:
    case dmStumpBearers:
    case dmBeamByOthers:
    case dmLintels:
    case dmSinglePost:
    case dmWasteOutlet:
    case dmPostArray:
    case dmServices:
    case dmConstructionLine:
    case dmGirderTruss:
    case dmCopyPost:
    case dmCopyOutlet:
    case dmCopyPostsMany:
        return true;
    // An unclosed post area is still collecting outline lines, so a click must not count as a
    // point. Once PostAreaClosed is set, the mode prompts like a post array and takes a reference
    // point.
    case dmPostArea:
        return PostAreaClosed;
    default:
        return false;
    }
}

// freePoint uses this to leave a post or outlet where it was clicked instead of squaring it to the
// start point. dmPostArray and dmPostArea are not in the list, although they can be element modes.
bool TPlanEditorState::isPostMode() const
{
    return Mode == dmSinglePost || Mode == dmWasteOutlet || Mode == dmCopyPost || Mode == dmCopyOutlet
        || Mode == dmCopyPostsMany;
}

// Returns the neighbouring floor to show as an outline, or 0 for none. Below is tested first: on
// floor 2 of 3 with both options on the result is 1, while on floor 1 the below test fails and the
// above option gives 2.
int TPlanEditorState::outlineFloor() const
{
    const int floor = host.currentFloor();
    if (host.showOutlineBelow() && floor > 1)
        return floor - 1;
    if (host.showOutlineAbove() && floor < host.job().GetNumberOfFloors())
        return floor + 1;
    return 0;
}

void TPlanEditorState::message(const QString& Text, bool Warning)
{
    PromptRequest request;
    request.type = Warning ? mtWarning : mtInformation;
    request.icon = Warning ? PromptIcon::Warning : PromptIcon::Information;
    request.text = Text;
    request.buttons = mbOK;
    showPrompt(request);
}

// The menu is refreshed after the snapshot is recorded, so that it reflects the new undo state.
void TPlanEditorState::recordUndo()
{
    host.recordUndo();
    host.updateUndoMenu();
}

// TypedInput and the label on screen must stay equal, so change the text through here.
// emptyEnterNote also reads TypedInput to decide whether its note applies.
void TPlanEditorState::setInput(const QString& Text)
{
    TypedInput = Text;
    host.setInputLabel(Text);
}

// Moves the visible pointer and records the model position as LastModelPoint, so the stored point
// agrees with where the pointer now stands.
void TPlanEditorState::movePointerTo(const QPoint& Model)
{
    const QPoint screen = host.toScreen(Model);
    host.movePointer(screen);
    LastModelPoint = Model;
}

// Pass End as true to drop the running command as well. EndDrawingOperation calls back with false,
// which is what keeps the two methods from calling each other without end.
void TPlanEditorState::closeSnapAssistant(bool End)
{
    if (SnapAssistantShown) {
        host.closeSnapAssistant();
        SnapAssistantShown = false;
    }
    // With no mode and no modifier the reset is skipped, so a plain selection such as SelectedLine
    // survives this call.
    if (End && (Mode != dmNone || Modifier != pmNone))
        EndDrawingOperation();
}

// ---------------------------------------------------------------------------
// Tool selection

void TPlanEditorState::beginElementMode(TDrawingMode NewMode)
{
    // Common start for the drawing tools. It does not clear Modifier, the pick lists or the step
    // counters, so callers must have ended the previous command first. The mode then waits for a
    // start point, which the caller may fill in itself by setting StartPoint and clearing
    // AwaitingFirstPoint.
    host.CapturePlanPicture();
    setInput(QString());
    host.setDirectionLabel(QString());
    DirectionAngle.reset();
    SelectedLine = SelectedLeader = SelectedDimension = SelectedSheetArea = -1;
    KeyPreview = true;
    host.setKeyPreview(true);
    AwaitingFirstPoint = true;
    StartMayBeTracked = true;
    Mode = NewMode;
}

void TPlanEditorState::selectTool(TDrawingMode NewMode)
{
    // the first click of a command is always its first pick
    SwallowMouseDown = false;
    // The old command ends before any check below can return early, so a refused tool leaves the
    // editor idle rather than in the previous mode.
    closeSnapAssistant(true);
    if (NewMode != dmFloorSheeting)
        ShowFloorSheets = false;

    // Walls need a type before drawing starts. The host's default is used if there is one,
    // otherwise the user picks; cancelling or having nothing to pick leaves WallType empty and the
    // command is abandoned.
    if (NewMode == dmExternalWalls || NewMode == dmInternalWalls) {
        const bool external = NewMode == dmExternalWalls;
        WallType = host.defaultWallType(external);
        if (WallType.isEmpty()) {
            QString chosen;
            if (host.dialogs().pickWallType(external, chosen))
                WallType = chosen;
        }
        if (WallType.isEmpty()) {
            message(QStringLiteral("No walls have been defined."));
            EndDrawingOperation();
            return;
        }
    }

    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    // Sheeting is laid over joist areas, so it needs a floor plan and at least one joist area on
    // the current floor. Both checks run before beginElementMode so that a refusal does not change
    // the mode.
    if (NewMode == dmFloorSheeting) {
        if (!job.GetFloorPlan(floor)) {
            message(QStringLiteral("Floor sheeting can not be applied to roof plans."));
            return;
        }
        if (!job.GetJoistData().SetJoistAreaToStart(floor)) {
            message(QStringLiteral("No joists have been drawn in yet."));
            return;
        }
    }

    beginElementMode(NewMode);
    if (NewMode == dmFloorSheeting)
        SheetingJoistAreas.clear();
    // The first external wall on floor 1 starts at the model origin without a pick.
    // AwaitingFirstPoint is cleared, so the user's first click already gives the end of that wall.
    if (NewMode == dmExternalWalls && floor == 1 && job.GetTakeoffWallData().externalCount(floor) == 0) {
        StartPoint = QPoint(0, 0);
        AwaitingFirstPoint = false;
        LastModelPoint = StartPoint;
    }
    if (NewMode == dmServices)
        ServicePoints.clear();
    if (isContDimMode())
        ContinuousDimPoints.clear();
    if (NewMode == dmPostArray)
        ArrayPrompt = TArrayPrompt::ReferencePoint;
    Drawing = true;
    // Sheeting picks whole areas rather than points, so it keeps the normal cursor.
    if (NewMode != dmFloorSheeting)
        host.setDrawingCursor(true);
    ShowDrawingHint();
}

void TPlanEditorState::selectPostButton()
{
    closeSnapAssistant(true);
    host.showMenu(PlanEditorMenu::Post);
}

// Starts picking the lines that enclose a post area (Posts true) or a joist area (Posts false).
// The two differ in mode and message, and both need something on the floor to pick from.
void TPlanEditorState::startBoundaries(bool Posts)
{
    closeSnapAssistant(true);
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    // One kind of element is enough: floor beams, lintels, external or internal walls,
    // construction lines or a sub floor boundary. Evaluation stops at the first hit, so the later
    // lookups may not run.
    const bool hasElements = job.GetElementData().SetFloorBeamToStart(floor)
        || job.GetElementData().SetLintelsToStart(floor) || job.GetTakeoffWallData().externalCount(floor) > 0
        || job.GetTakeoffWallData().internalCount(floor) > 0 || job.GetConstructData().lineCount(floor) > 0
        || job.GetSubFloorData().SetSubExternalBoundaryToStart(floor);
    if (!hasElements) {
        message(Posts ? QStringLiteral("There are no elements to form post boundaries.")
                      : QStringLiteral("There are no elements to form joist boundaries."));
        return;
    }
    host.CapturePlanPicture();
    Mode = Posts ? dmPostArea : dmJoistBoundary;
    // Cleared so that a post area begins in its outline stage; while this is false, isElementMode
    // refuses the mode and hintText asks for boundary elements.
    PostAreaClosed = false;
    setInput(QString());
    host.setDirectionLabel(QString());
    AwaitingFirstPoint = true;
    KeyPreview = true;
    host.setKeyPreview(true);
    BoundaryLines.clear();
    BoundaryInnerLines.clear();
    ShowDrawingHint();
}

// Joist areas in the sub floor are bounded by its outer boundary, so that must close before
// picking can start.
void TPlanEditorState::startSubFloorJoistBoundaries()
{
    EndDrawingOperation();
    if (!host.job().GetSubFloorData().SubExternalBoundaryCloses(host.currentFloor())) {
        message(QStringLiteral("The sub floor boundary does not close."));
        return;
    }
    startBoundaries(false);
}

// Draws the sub floor outline with the external wall tool. An outline already begun is carried on
// from its last point, so drawing can be broken off and resumed without leaving a gap.
void TPlanEditorState::startBuildingOutline()
{
    EndDrawingOperation();
    WallType = host.defaultWallType(true);
    if (WallType.isEmpty()) {
        QString chosen;
        if (host.dialogs().pickWallType(true, chosen))
            WallType = chosen;
    }
    if (WallType.isEmpty()) {
        message(QStringLiteral("No walls type has been selected."));
        EndDrawingOperation();
        return;
    }
    TTakeoffData& job = host.job();
    // A zero extent is raised to 1 and a non-zero one is kept: 0 by 5000 becomes 1 by 5000. The
    // minimum corner is passed back unchanged. This keeps the plan from having no width or height
    // while it is still empty.
    if (job.GetExtentX() == 0 || job.GetExtentY() == 0)
        job.PutExtentXY_(job.GetExtentX() == 0 ? 1 : job.GetExtentX(), job.GetExtentY() == 0 ? 1 : job.GetExtentY(),
                         job.GetMinX(), job.GetMinY());
    beginElementMode(dmExternalWalls);
    const int floor = host.currentFloor();
    if (job.GetSubFloorData().SetSubExternalBoundaryToStart(floor)) {
        message(QStringLiteral("When drawing the building outline, you must continue to draw from the last point. "
                               "LUMORA will automatically select this point for you."));
        QPoint screen;
        // The call also hands back a screen position, which is not needed here; the model point
        // alone sets the start.
        StartPoint = job.GetSubFloorData().GetSubExternalBoundaryLastPoint(floor, screen);
        LastModelPoint = StartPoint;
        AwaitingFirstPoint = false;
    }
    Drawing = true;
    host.setDrawingCursor(true);
    ShowDrawingHint();
}

void TPlanEditorState::startStumpBearers()
{
    EndDrawingOperation();
    beginElementMode(dmStumpBearers);
    Drawing = true;
    host.setDrawingCursor(true);
    ShowDrawingHint();
}

void TPlanEditorState::selectButton()
{
    // The plan picture is released before the state is reset, as in penUp and escape.
    host.freePlanPicture();
    closeSnapAssistant(true);
    ShowDrawingHint();
    // Needed even after closeSnapAssistant(true), which skips the reset when no mode or modifier
    // is active. This call also clears a plain selection and its highlight.
    EndDrawingOperation();
}

// Starts a copy of the element given by LineMark, which becomes SelectedLine. The mode then waits
// for the point where the copy goes.
void TPlanEditorState::startCopy(TDrawingMode CopyMode, int LineMark)
{
    // Passing false avoids the full reset, which would discard a MultiSelection that the copy may
    // still need.
    closeSnapAssistant(false);
    Mode = CopyMode;
    SelectedLine = LineMark;
    AwaitingFirstPoint = true;
    StartMayBeTracked = true;
    KeyPreview = true;
    host.setKeyPreview(true);
    Drawing = true;
    ShowDrawingHint();
}

// ---------------------------------------------------------------------------
// Mouse routing

void TPlanEditorState::mouseDown(Button B, const QPoint& Screen)
{
    // Drops a single press and then rearms, so the press after it is handled normally. selectTool
    // clears the flag to make sure that the first pick of a new command is not lost.
    if (SwallowMouseDown) {
        SwallowMouseDown = false;
        return;
    }
    // Tested before the button, so a label being moved is placed by either mouse button.
    if (Mode == dmMoveLabel) {
        moveLabelClick(Screen);
        ShowDrawingHint();
        return;
    }
    // The order decides which action wins: snapping with Shift, then ending the move points pick,
    // then the menus from the most specific selection to the general tools. A selected dimension
    // therefore shows its own menu even when another selection is set.
    if (B == Button::Right) {
        if (Mode == dmReactionPick)
            return;
        if (ShiftHeld && !MultiSelection) {
            snapPick(Screen);
        } else if (Mode == dmMovePoints && MovePointsPicking) {
            endMovePointsPicking();
        } else if (SelectedDimension >= 1) {
            host.showMenu(PlanEditorMenu::DimensionLine);
        } else if (Mode == dmArea) {
            host.showMenu(PlanEditorMenu::Area);
        } else if (Mode == dmFloorSheeting) {
            // Sheeting opens the Draw popup because its finishing entry ends the area pick;
            // drawPopupItems switches the point entries off.
            host.showMenu(PlanEditorMenu::Draw);
        } else if ((SelectedLine >= 0 || SelectedLeader >= 1 || SelectedSheetArea >= 1 || MultiSelection)
                   && !isBoundaryMode() && Modifier != pmParallel && Modifier != pmSnapToLine
                   && Modifier != pmSnapPerpendicular) {
            host.showMenu(PlanEditorMenu::Element);
        } else if (KeyPreview || isBoundaryMode()) {
            host.showMenu(PlanEditorMenu::Draw);
        } else {
            host.showMenu(host.isSubFloorPlan() ? PlanEditorMenu::SubFloorTools : PlanEditorMenu::Tools);
        }
        ShowDrawingHint();
        return;
    }

    if (Mode == dmReactionPick) {
        reactionClick();
        ShowDrawingHint();
        return;
    }
    // The branch order below matters. For element modes snapPick runs inside a condition: if it
    // finds a plan point the click is used up, otherwise the later branches are tried, down to
    // freePoint, which takes the bare click position. Putting freePoint earlier would stop clicks
    // from snapping to existing points.
    if (Mode == dmMeasure || Mode == dmArea) {
        snapPick(Screen);
    } else if (Mode == dmFloorSheeting) {
        sheetingClick(Screen);
    } else if (isElementMode() && Modifier != pmSnapToLine && Modifier != pmSnapPerpendicular && !MultiSelection
               && snapPick(Screen)) {
        // the snapped point went to the mode
    } else if (Mode == dmLeader) {
        const QPoint model = host.toModel(Screen);
        // The first click fixes the leader's start and the second commits the segment from there.
        // StartPoint must be stored on the first click because CommitSegment takes it on the next
        // one.
        if (AwaitingFirstPoint) {
            AcceptPoint(model, Screen.x(), Screen.y(), false);
            StartPoint = model;
            LastModelPoint = model;
        } else {
            CommitSegment(StartPoint, model);
        }
    } else if (isSingleDimMode() || isContDimMode()) {
        dimensionClick(Screen);
    } else if (Mode == dmCopyLeader) {
        copyLeaderClick(Screen);
    } else if (Mode == dmZoomWindow) {
        ZoomCorner = Screen;
        AwaitingFirstPoint = false;
    } else if (isBoundaryMode()) {
        boundaryClick(Screen);
    } else if (Modifier == pmSnapToLine || Modifier == pmSnapPerpendicular) {
        int mark = -1;
        bool inner = false;
        const bool found = searchLine(Screen, mark, inner);
        // The modifier is used up by this click whether or not a line was found. It is copied
        // first because the choice between the two snaps is made after the clearing.
        const TPointModifier pending = Modifier;
        Modifier = pmNone;
        if (found) {
            if (pending == pmSnapPerpendicular)
                SnapPerpendicularToLine(mark, inner);
            else
                SnapToLine(mark, Screen.x(), Screen.y(), inner);
        }
    } else if (Mode == dmTrim || Mode == dmExtend || Mode == dmFillet) {
        trimExtendFilletClick(Screen);
    } else if (Modifier == pmTrackAlongLine && TrackStep == 1) {
        // A click that misses leaves TrackStep at 1, so the prompt stays and the user can try
        // again. On a hit, step 2 asks which end of the line to track from.
        int mark = -1;
        bool inner = false;
        if (searchLine(Screen, mark, inner)) {
            SelectedLine = mark;
            host.highlight({mark});
            TrackStep = 2;
        }
    } else if (Modifier == pmParallel && ParallelStep == TParallelStep::Element) {
        int mark = -1;
        bool inner = false;
        if (searchLine(Screen, mark, inner)) {
            // The angle of the model line: the screen line's angle, taken
            // with Y running downwards, would mirror a sloping line.
            QPoint s, e;
            host.job().GetLineMarkExternalActual(mark, host.currentFloor(), s, e);
            double angle = KelvraCompMath::GetLineAngle(s, e, false);
            // Angles above 180 are brought down by a full turn, so 270 becomes -90 and 180 stays
            // as it is.
            if (angle > 180.0)
                angle -= 360.0;
            ParallelAngle = angle;
            SelectedLine = mark;
            ParallelStep = TParallelStep::Start;
            // If the line being drawn already has its start, that step is skipped and the next
            // click picks the element where the parallel line ends.
            if (!AwaitingFirstPoint)
                ParallelStep = TParallelStep::End;
        }
    } else if (Modifier == pmParallel && ParallelStep == TParallelStep::End) {
        parallelEndClick(Screen);
    } else if (isElementMode() && !MultiSelection && !SnapAssistantShown
               && (Modifier == pmNone || Modifier == pmTrackToStart || Modifier == pmTrackToEnd)) {
        freePoint(Screen);
    } else if (Mode == dmMovePoints && MovePointsPicking) {
        movePointsClick(Screen);
    } else if (Mode == dmOffset) {
        offsetClick(Screen);
    } else if (Mode == dmNone && !leaderHandleClick(Screen)) {
        selectAt(Screen);
    }
    ShowDrawingHint();
}

void TPlanEditorState::freePoint(const QPoint& Screen)
{
    // No plan point near the click: the click itself is the point, square to
    // the axes from the start as the rubber band runs (straight while
    // tracking to an end), so a run can be drawn with the mouse alone.
    QPoint model = host.toModel(Screen);
    // The larger screen distance picks the axis. With the start at (100, 100) and a click at (180,
    // 130), 80 beats 30, so the model Y of the start is kept and the run is horizontal. A tie also
    // goes horizontal.
    if (!AwaitingFirstPoint && !isPostMode() && Modifier != pmTrackToEnd) {
        const QPoint start = host.toScreen(StartPoint);
        if (std::abs(Screen.x() - start.x()) >= std::abs(Screen.y() - start.y()))
            model.setY(StartPoint.y());
        else
            model.setX(StartPoint.x());
    }
    // The screen position is worked out again because squaring may have moved the model point;
    // passing the raw click would give ProcessPlanPoint two positions that disagree.
    const QPoint screen = host.toScreen(model);
    ProcessPlanPoint(SelectedLine, host.currentFloor(), screen.x(), screen.y(), model);
}

// Returns the shape to draw for the current state, in screen pixels; an empty band means nothing
// to show. It runs on each pointer move, and the first matching state returns, so the order
// settles which preview wins.
PlanRubberBand TPlanEditorState::mouseMove(const QPoint& Screen)
{
    const QPoint model = host.toModel(Screen);
    host.setCoordLabel(QString::number(model.x()) + QLatin1Char(',') + QString::number(model.y()));
    PlanRubberBand band;
    if (Mode == dmReactionPick) {
        std::optional<TSelectReactionPtr> best;
        double bestDist = 0;
        for (const TSelectReactionPtr& spot : std::as_const(ReactionSpots)) {
            const TRect& r = spot.SearchRect;
            if (Screen.x() < r.Left || Screen.x() > r.Right || Screen.y() < r.Top || Screen.y() > r.Bottom)
                continue;
            const double d = KelvraCompMath::FindDistanceBetweenPoints(spot.ScreenPoint, Screen);
            // Search rectangles can overlap, so the spot nearest the pointer is taken. With equal
            // distances the one earlier in the list stays.
            if (!best || d < bestDist) {
                best = spot;
                bestDist = d;
            }
        }
        ReactionUnderPointer = best;
        if (best)
            host.showReactionPanels(true, best->Mark, QStringLiteral("Reaction ") + QString::number(best->ReactNumber),
                                    QPoint(best->SearchRect.Left, best->SearchRect.Top));
        else
            host.showReactionPanels(false, QString(), QString(), QPoint());
        return band;
    }
    const auto line = [&](std::initializer_list<QPoint> points) { band.Lines.append(QPolygon(QList<QPoint>(points))); };

    if (Mode == dmMoveLabel) {
        // The label's outline hangs from the pointer as its first corner and is turned about that
        // corner by LabelAngle. The pointer is repeated at the end to close the box.
        QPoint b = Screen + QPoint(LabelWidth, 0), c = Screen + QPoint(LabelWidth, LabelHeight),
               d = Screen + QPoint(0, LabelHeight);
        for (QPoint* p : {&b, &c, &d})
            KelvraCompMath::RotatePoint(*p, Screen, LabelAngle);
        line({Screen, b, c, d, Screen});
        return band;
    }
    if (LeaderHandle != TLeaderHandle::None) {
        TTakeOffTextData& texts = host.job().GetTextData();
        // The leader has to be made current before its points are read, as the getters take no
        // mark.
        texts.SetLeader(SelectedLeader, host.currentFloor());
        const QPoint s = texts.GetLeaderStartScreenPoint();
        const QPoint e = texts.GetLeaderEndScreenPoint();
        if (LeaderHandle == TLeaderHandle::Start)
            line({Screen, e});
        else if (LeaderHandle == TLeaderHandle::End)
            line({Screen, s});
        else
            line({s + Screen - (s + e) / 2, e + Screen - (s + e) / 2});
        return band;
    }

    if (Mode == dmZoomWindow && !AwaitingFirstPoint) {
        line({ZoomCorner, QPoint(Screen.x(), ZoomCorner.y()), Screen, QPoint(ZoomCorner.x(), Screen.y()), ZoomCorner});
        return band;
    }
    if (Mode == dmMeasure && !AwaitingFirstPoint) {
        line({host.toScreen(StartPoint), Screen});
        return band;
    }
    if (Mode == dmArea && !AreaPoints.isEmpty()) {
        band.PenWidth = 3;
        QPolygon poly;
        // Area corners are kept as text, the model x and y parted by a space. Entries with fewer
        // than two parts are skipped.
        for (const QString& p : AreaPoints) {
            const QStringList w = p.split(u' ', Qt::SkipEmptyParts);
            if (w.size() >= 2)
                poly.append(host.toScreen(QPoint(w[0].toInt(), w[1].toInt())));
        }
        const QPoint first = poly.first();
        // The pointer stands in as the next corner and the first corner closes the shape, so the
        // user sees the area as it would be if the click came now.
        poly.append(Screen);
        poly.append(first);
        band.Lines.append(poly);
        return band;
    }
    if (Mode == dmLeader && !AwaitingFirstPoint) {
        line({lastScreenPoint(), Screen});
        return band;
    }
    if ((isSingleDimMode() || isContDimMode()) && DimensionPositioning) {
        const QPoint s = host.toScreen(TrackStartPoint);
        const QPoint e = host.toScreen(TrackEndPoint);
        if (Mode == dmDimHorizontal) {
            line({s, QPoint(s.x(), Screen.y()), QPoint(e.x(), Screen.y()), e});
        } else if (Mode == dmDimVertical) {
            line({s, QPoint(Screen.x(), s.y()), QPoint(Screen.x(), e.y()), e});
        } else if (Mode == dmDimAligned) {
            // The dimension line runs through the pointer parallel to the measured line. The 500
            // pixels merely set a second point to give each line a direction; cross then finds
            // where the perpendicular from a measured point meets the dimension line.
            double a = KelvraCompMath::GetLineAngle(s, e, false);
            const QPoint dirPoint(Screen.x() + qRound(500 * KelvraCompMath::DCos(a)),
                                  Screen.y() + qRound(500 * KelvraCompMath::DSin(a)));
            const auto cross = [&](const QPoint& p) {
                const QPoint q(p.x() + qRound(500 * KelvraCompMath::DCos(a + 90)),
                               p.y() + qRound(500 * KelvraCompMath::DSin(a + 90)));
                QPoint r;
                // If no intersection is found, the measured point itself is used, so the preview
                // still has a usable corner.
                if (!KelvraCompMath::FindLineIntersectPoint(p, q, Screen, dirPoint, r))
                    r = p;
                return r;
            };
            line({s, cross(s), cross(e), e});
        } else if (Mode != dmContDimAligned) {
            QList<QPoint> chain;
            for (const QString& p : ContinuousDimPoints) {
                const QStringList w = p.split(u' ', Qt::SkipEmptyParts);
                if (w.size() >= 2)
                    chain.append(host.toScreen(QPoint(w[0].toInt(), w[1].toInt())));
            }
            if (chain.isEmpty())
                return band;
            // A connecting line goes from each picked point to the dimension line at the pointer.
            for (const QPoint& q : chain)
                line({q, Mode == dmContDimHorizontal ? QPoint(q.x(), Screen.y()) : QPoint(Screen.x(), q.y())});
            // Joining the first and last points covers the whole chain because escape has sorted
            // them along the measured axis before positioning starts.
            if (Mode == dmContDimHorizontal)
                line({QPoint(chain.first().x(), Screen.y()), QPoint(chain.last().x(), Screen.y())});
            else
                line({QPoint(Screen.x(), chain.first().y()), QPoint(Screen.x(), chain.last().y())});
        }
        return band;
    }

    const bool lineMode = Mode == dmExternalWalls || Mode == dmInternalWalls || Mode == dmFloorBeams
        || Mode == dmStumpBearers || Mode == dmBeamByOthers || Mode == dmLintels || Mode == dmConstructionLine
        || Mode == dmServices || Mode == dmGirderTruss;
    // No preview until a start point exists, or while an existing element is selected. A parallel
    // draw is the exception, since it stores its reference line in SelectedLine.
    if (!lineMode || AwaitingFirstPoint || (SelectedLine >= 0 && Modifier != pmParallel) || SelectedLeader >= 0)
        return band;
    // A service is a run of several points, so the part already picked is shown as well as the
    // band to the pointer.
    if (Mode == dmServices && ServicePoints.size() >= 2) {
        QPolygon poly;
        for (const QString& p : ServicePoints) {
            const QStringList w = p.split(u' ', Qt::SkipEmptyParts);
            if (w.size() >= 2)
                poly.append(host.toScreen(QPoint(w[0].toInt(), w[1].toInt())));
        }
        band.Lines.append(poly);
    }
    const QPoint s = host.toScreen(StartPoint);
    // Uses the same axis rule as freePoint, including the tie, so a click without a snap lands
    // where the preview ends. Change the two together.
    if (Modifier == pmTrackToEnd)
        line({s, Screen});
    else if (std::abs(Screen.x() - s.x()) >= std::abs(Screen.y() - s.y()))
        line({s, QPoint(Screen.x(), s.y())});
    else
        line({s, QPoint(s.x(), Screen.y())});
    return band;
}

// Finishes the two dragging actions: moving a leader by its handle and drawing a zoom window. In
// other states releasing the button does nothing.
void TPlanEditorState::mouseUp(const QPoint& Screen)
{
    if (LeaderHandle != TLeaderHandle::None) {
        TTakeOffTextData& texts = host.job().GetTextData();
        const int floor = host.currentFloor();
        // The model and screen positions of the leader are stored together, since mouseMove draws
        // from the screen ones. If the leader can't be found nothing is written, but the drag
        // still ends.
        if (texts.SetLeader(SelectedLeader, floor)) {
            const QPoint model = host.toModel(Screen);
            if (LeaderHandle == TLeaderHandle::Start) {
                texts.PutLeaderStartPoint(model);
                texts.PutLeaderStartScreenPoint(Screen);
            } else if (LeaderHandle == TLeaderHandle::End) {
                texts.PutLeaderEndPoint(model);
                texts.PutLeaderEndScreenPoint(Screen);
            } else {
                texts.MoveLeader(floor, model, Screen, true);
            }
        }
        LeaderHandle = TLeaderHandle::None;
        SelectedLeader = -1;
        host.freePlanPicture();
        EndDrawingOperation();
        return;
    }
    // In zoom mode a cleared AwaitingFirstPoint means mouseDown has set ZoomCorner, so there is a
    // window to measure.
    if (Mode != dmZoomWindow || AwaitingFirstPoint)
        return;
    const int w = std::abs(Screen.x() - ZoomCorner.x());
    const int h = std::abs(Screen.y() - ZoomCorner.y());
    // The drag may run in any direction, so the top left corner is taken from the smaller x and
    // the smaller y.
    const QPoint topLeft(std::min(Screen.x(), ZoomCorner.x()), std::min(Screen.y(), ZoomCorner.y()));
    const double oldFactor = host.zoomFactor();
    host.freePlanPicture();
    Mode = dmNone;
    AwaitingFirstPoint = false;
    KeyPreview = false;
    host.setKeyPreview(false);
    host.setDrawingCursor(false);
    // A window of under two pixels gives no usable factor: the view stays.
    if (w >= 2 && h >= 2) {
        const QSize view = host.viewSize();
        // Factors are rounded to whole numbers and the smaller one is used. An 800 by 600 view and
        // a 200 by 100 window give 4 and 6, so the zoom is 4. A result of 0 from a very large
        // window is lifted to 0.5, and 8 is the upper limit.
        const double fx = std::abs(std::round(double(view.width()) / w));
        const double fy = std::abs(std::round(double(view.height()) / h));
        const double factor = std::clamp(std::min(fx, fy), 0.5, 8.0);
        // The corner was measured at the old zoom and must be scaled to the new one. Going from 2
        // to 4 gives a scale of 2, so a corner at (100, 50) becomes (200, 100).
        const double scale = oldFactor > 0 ? factor / oldFactor : factor;
        host.applyZoom(factor, QPoint(qRound(topLeft.x() * scale), qRound(topLeft.y() * scale)));
    }
    host.repaint();
    ShowDrawingHint();
}

// ---------------------------------------------------------------------------
// Draw popup, Pen Up, Escape

DrawPopupItems TPlanEditorState::drawPopupItems() const
{
    // Works out which entries of the Draw popup apply to the current state. Start Here and End
    // Here are offered during the matching tracking step, since they mark where the tracked
    // position is accepted.
    DrawPopupItems items;
    const bool boundary = isBoundaryMode();
    const bool tracking = isTracking();
    const bool parallel = Modifier == pmParallel;
    items.StartHere = Modifier == pmTrackToStart && !boundary;
    if (Mode == dmSinglePost || Mode == dmPostArray || Mode == dmPostArea || Mode == dmCopyPost
        || Mode == dmCopyPostsMany)
        items.StartHereCaption = QStringLiteral("Place Post Here");
    else if (Mode == dmWasteOutlet)
        items.StartHereCaption = QStringLiteral("Place Toilet Here");
    else
        items.StartHereCaption = QStringLiteral("Start Here");
    items.EndHere = Modifier == pmTrackToEnd && !boundary;
    items.DrawParallel = StartMayBeTracked && !tracking && !boundary && !parallel;
    // Track to start is the one tracking entry that stays available during a parallel draw; the
    // other two are switched off by it.
    items.TrackToStart = StartMayBeTracked && ((!tracking && !boundary) || parallel);
    items.TrackAlongLine = StartMayBeTracked && !tracking && !boundary && !parallel;
    // Tracking to an end needs a start to measure from, so it waits until the first point has been
    // given.
    items.TrackToEnd = !AwaitingFirstPoint && !tracking && !boundary && !parallel;
    const bool pointModes = Mode == dmSinglePost || Mode == dmWasteOutlet || Mode == dmPostArray
        || Mode == dmPostArea || Mode == dmCopyPost || Mode == dmCopyOutlet || Mode == dmCopyPostsMany;
    items.SnapPerpendicular = items.SnapToLine = !boundary && !pointModes && !parallel;
    items.PenUp = true;
    items.PenUpCaption = (boundary || Mode == dmFloorSheeting) ? QStringLiteral("Finish") : QStringLiteral("Pen Up");
    items.SnapAssistantChecked = host.showSnapAssistant();
    if (Mode == dmFloorSheeting) {
        // picking joist areas takes no point: the popup only finishes the pick
        items.StartHere = items.EndHere = items.DrawParallel = items.TrackToStart = items.TrackAlongLine =
            items.TrackToEnd = items.SnapPerpendicular = items.SnapToLine = items.SnapAssistant = false;
    }
    return items;
}

void TPlanEditorState::toggleSnapAssistant()
{
    host.setShowSnapAssistant(!host.showSnapAssistant());
}

// Ends the command and keeps the work where the mode gathers several picks: sheeting, boundaries
// and services each have their own finishing step. Other modes have nothing pending to build and
// are simply reset.
void TPlanEditorState::penUp()
{
    if (Mode == dmFloorSheeting)
        finishSheeting();
    else if (isBoundaryMode())
        finishBoundary();
    else if (Mode == dmServices)
        finishService();
    else {
        host.freePlanPicture();
        EndDrawingOperation();
    }
    ShowDrawingHint();
}

void TPlanEditorState::escape()
{
    // In a continuous dimension the first Escape ends the picking and moves on to placing the
    // dimension line. This needs at least two points; with fewer, or when already positioning,
    // Escape cancels the command.
    if (isContDimMode() && ContinuousDimPoints.size() >= 2 && !AwaitingFirstPoint && !DimensionPositioning) {
        const bool byX = Mode == dmContDimHorizontal;
        if (Mode != dmContDimAligned) {
            // Points picked at x 5000, 1000 and 3000 become 1000, 3000, 5000, which mouseMove
            // relies on for the ends of the chain. An aligned chain has no such axis and keeps the
            // order of picking.
            std::stable_sort(ContinuousDimPoints.begin(), ContinuousDimPoints.end(),
                             [byX](const QString& a, const QString& b) {
                                 const QStringList wa = a.split(u' ', Qt::SkipEmptyParts);
                                 const QStringList wb = b.split(u' ', Qt::SkipEmptyParts);
                                 const int i = byX ? 0 : 1;
                                 // Compared as numbers because the points are stored as text, and
                                 // as text 10000 would come before 9000. A missing part counts as
                                 // 0.
                                 return wa.value(i).toInt() < wb.value(i).toInt();
                             });
        }
        DimensionPositioning = true;
    } else {
        host.freePlanPicture();
        EndDrawingOperation();
    }
    ShowDrawingHint();
}

// ---------------------------------------------------------------------------
// The reset

void TPlanEditorState::EndDrawingOperation()
{
    // Returns the editor to idle and may be called when nothing is running. Values a new command
    // needs must be set after this call, because the selections, pick lists, typed text and
    // highlight are cleared here. LeaderHandle is not touched, so mouseUp clears that itself.
    closeSnapAssistant(false);
    KeyPreview = false;
    host.setKeyPreview(false);
    host.setDrawingCursor(false);

    // The old mode is remembered because it is cleared on the next line, and leaving a reaction
    // pick needs extra work further down.
    const TDrawingMode was = Mode;
    Mode = dmNone;
    Modifier = pmNone;
    AwaitingFirstPoint = false;
    ShiftHeld = false;
    PendingPerpendicular = false;
    DimensionPositioning = false;
    PostAreaClosed = false;
    BlankTyped = false;
    Drawing = false;
    TrackStep = 0;
    ParallelStep = TParallelStep::Element;
    ArrayPrompt = TArrayPrompt::ReferencePoint;
    PlacingPoint.reset();
    SelectedLine = SelectedLeader = SelectedDimension = SelectedSheetArea = -1;
    ContinuousDimPoints.clear();
    SheetingJoistAreas.clear();
    ServicePoints.clear();
    MultiSelection.reset();
    AreaPoints.clear();
    MovePointList.clear();
    MovePointsPicking = false;
    BoundaryLines.clear();
    BoundaryInnerLines.clear();
    SnapCandidates.clear();
    // Picking a reaction may leave another floor on show, so its panels are hidden and the editor
    // goes back to ReturnFloor. The floor controls are refreshed after the floor is set so that
    // they show the right one.
    if (was == dmReactionPick) {
        host.setReactionPickControls(true);
        ReactionSpots.clear();
        ReactionUnderPointer.reset();
        host.showReactionPanels(false, QString(), QString(), QPoint());
        host.setCurrentFloor(ReturnFloor);
        host.updateFloorControls();
    }

    setInput(QString());
    host.setDirectionLabel(QString());
    DirectionAngle.reset();
    // nothing is selected or picked any more: the plan shows no highlight
    host.highlight({});
    host.repaint();
}

// ---------------------------------------------------------------------------
// Prompts

QString TPlanEditorState::hintText() const
{
    // Chooses the prompt by priority: modes with fixed wording first, then array steps, then
    // modifiers, then the general wording for the mode. An empty result means no prompt, as when
    // the editor is idle.
    const bool first = AwaitingFirstPoint;
    switch (Mode) {
    case dmReactionPick:
        return QStringLiteral("Select reaction to apply to the beam");
    case dmMeasure:
        return first ? QStringLiteral("Click onto a point to measure from.")
                     : QStringLiteral("Click onto a point to measure to.");
    case dmArea:
        return first ? QStringLiteral("Click onto the first corner of the area to measure.")
                     : QStringLiteral("Click onto the next corner which forms the area boundary.");
    case dmMovePoints:
        return MovePointsPicking ? QStringLiteral("Click onto the points which you want to modify. Right click when "
                                                  "selected all points to modify")
                                 : QStringLiteral("Enter the X and Y offset co-ordinates");
    case dmJoistBoundary:
        return QStringLiteral("Click onto elements which form the joist boundaries.");
    case dmSinglePost:
    case dmCopyPost:
    case dmCopyPostsMany:
        // With a modifier active the fixed wording is left out, so that the modifier's own prompt
        // further down is used; a post placed while tracking to the start shows the tracking
        // prompt.
        if (Modifier == pmNone)
            return QStringLiteral("Click onto the point or type in the co-ordinates of where the post will be.");
        break;
    case dmWasteOutlet:
    case dmCopyOutlet:
        if (Modifier == pmNone)
            return QStringLiteral("Click onto the point or type in the co-ordinates of where the toilet will be.");
        break;
    default:
        break;
    }
    if (Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed)) {
        switch (ArrayPrompt) {
        case TArrayPrompt::Columns:
            return QStringLiteral("Enter the number of columns for array of posts");
        case TArrayPrompt::Rows:
            return QStringLiteral("Enter the number of rows for array of posts");
        case TArrayPrompt::ColumnSpacing:
            return QStringLiteral("Enter the distance between columns");
        case TArrayPrompt::RowSpacing:
            return QStringLiteral("Enter the distance between rows");
        case TArrayPrompt::ReferencePoint:
            if (Modifier == pmNone)
                return QStringLiteral("Click onto reference point or type in start reference point.");
            break;
        }
    }
    if (Mode == dmPostArea && !PostAreaClosed)
        return QStringLiteral("Click onto elements which form the posts boundaries.");
    if (Modifier == pmTrackToStart)
        return QStringLiteral("Tracking to start.");
    if (Modifier == pmTrackToEnd)
        return QStringLiteral("Tracking to end.");
    if (Modifier == pmTrackAlongLine) {
        if (TrackStep == 1)
            return QStringLiteral("Select line to track along.");
        if (TrackStep == 2)
            return QStringLiteral("Click onto the start or end point of the line from where you want to track from.");
        return QStringLiteral("Enter the distance to track along the line.");
    }
    if (Modifier == pmSnapPerpendicular)
        return QStringLiteral("Click onto line to draw perpendicular to.");
    if (Modifier == pmSnapToLine)
        return QStringLiteral("Click onto the line to draw to.");
    if (Mode == dmLeader)
        return first ? QStringLiteral("Click onto the leader start point.")
                     : QStringLiteral("Click at the leader end point.");
    if (isSingleDimMode() || isContDimMode()) {
        if (first)
            return QStringLiteral("Click onto the dimension line start point.");
        if (DimensionPositioning)
            return QStringLiteral("Click where you would like to position the dimension line");
        if (isContDimMode())
            return QStringLiteral("Click onto the next dimension line point. Press \"ESCAPE\" when all points selected.");
        return QStringLiteral("Click onto the dimension line end point.");
    }
    if (Modifier == pmParallel) {
        if (ParallelStep == TParallelStep::Element)
            return QStringLiteral("Select element to draw parallel to");
        if (ParallelStep == TParallelStep::Start)
            return QStringLiteral("Select Start Point");
        return QStringLiteral("Select end element that line will intersect with");
    }
    if (Mode == dmFloorSheeting)
        return QStringLiteral("Click onto the joists areas that you wish to lay the floor sheeting over.");
    // Copying a leader is left out because startCopy also sets AwaitingFirstPoint, and the general
    // start wording would hide that mode's own prompt.
    if (Mode != dmNone && first && Mode != dmCopyLeader)
        return QStringLiteral("Click onto a start point or type in the co-ordinates of the start point.");
    switch (Mode) {
    case dmExternalWalls:
    case dmInternalWalls:
    case dmServices:
        return QStringLiteral(
            "Click onto the next point, or type in the co-ordinates of the next point relative to the current point.");
    case dmFloorBeams:
    case dmStumpBearers:
    case dmBeamByOthers:
    case dmLintels:
    case dmConstructionLine:
    case dmGirderTruss:
        return QStringLiteral(
            "Click onto the end point, or type in the end co-ordinates relative to the current point.");
    case dmMove:
        return QStringLiteral("Enter the X and Y offset co-ordinates");
    case dmMoveLabel:
        return QStringLiteral("Click onto new position for label");
    case dmTrim:
        return QStringLiteral("Click onto the line to trim the ") + editKindWords() + QStringLiteral(" to");
    case dmExtend:
        return QStringLiteral("Click onto the line to extend the ") + editKindWords() + QStringLiteral(" to");
    case dmCopyLeader:
        return QStringLiteral("Click onto the arrow postition for the new leader");
    case dmOffset:
        // A distance of 0 means none has been entered yet, so the number is asked for before the
        // side.
        return OffsetDistance != 0 ? QStringLiteral("Click onto the side of the element you wish to offset to")
                                   : QStringLiteral("Enter in the offset distance");
    case dmFillet:
        return QStringLiteral("Click onto the wall to fillet the selected wall with");
    default:
        return QString();
    }
}

// Splits the prompt over two hint lines. Call it after a change of mode, modifier or step, since
// the text is built from the state at that moment.
void TPlanEditorState::ShowDrawingHint()
{
    host.setHint(QString(), QString());
    QString first = hintText();
    QStringList moved;
    // Words are taken from the end of the first line until it fits, and prepending them keeps
    // their order. If only "Select line to" fits, "track" and "along." go to the second line. The
    // second line's width is not measured.
    while (!first.isEmpty() && !host.hintFits(first)) {
        const qsizetype cut = first.lastIndexOf(u' ');
        // A single word that is too long has no space left to cut at, so it stays on the first
        // line and the loop ends.
        if (cut <= 0)
            break;
        moved.prepend(first.mid(cut + 1));
        first.truncate(cut);
    }
    // what Enter would do with nothing typed, told before it is pressed
    const QString note = emptyEnterNote();
    if (!note.isEmpty())
        moved.append(note);
    host.setHint(first, moved.join(u' '));
}

// Returns the warning about pressing Enter on an empty input, or nothing when that key would not
// end the command or text has been typed.
QString TPlanEditorState::emptyEnterNote() const
{
    if (!KeyPreview || Mode == dmNone || !TypedInput.trimmed().isEmpty())
        return QString();
    // there an empty Enter gives a message and the prompt stays
    const bool arrayInput = Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed);
    // Of the steps for tracking along a line, only step 3 takes a typed distance; in steps 1 and 2
    // the user is still picking the line or its end.
    if (arrayInput || Mode == dmMovePoints || (Modifier == pmTrackAlongLine && TrackStep != 3))
        return QString();
    // Collected picks are lost when the command ends this way, so the note says so if one of these
    // lists has entries.
    const bool picks = !BoundaryLines.isEmpty() || !AreaPoints.isEmpty() || !ContinuousDimPoints.isEmpty() ||
                       !SheetingJoistAreas.isEmpty() || !ServicePoints.isEmpty();
    return picks ? QStringLiteral("Enter with nothing typed ends the command and drops the picks.")
                 : QStringLiteral("Enter with nothing typed ends the command.");
}

// Sets which sub floor tools can be used, following the order of the work: the outline is drawn
// until it closes, and after that the tools that depend on a closed outline take over.
void TPlanEditorState::UpdateSubFloorTools()
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    TSubFloorDataClass& sub = job.GetSubFloorData();
    const bool closes = sub.SubExternalBoundaryCloses(floor);
    const bool exists = sub.SetSubExternalBoundaryToStart(floor);
    SubFloorTools tools;
    tools.BuildingOutline = !closes;
    tools.InternalWalls = tools.StumpBearers = tools.JoistBoundaries = closes;
    // Points can be moved once a boundary exists, until the floor has both internal bearers and
    // joist areas. Having just one of the two still leaves the tool available.
    tools.MovePoints
        = exists && !(sub.SetInternalBearerRecordToStart(floor) && job.GetJoistData().SetJoistAreaToStart(floor));
    host.setSubFloorTools(tools);
}
