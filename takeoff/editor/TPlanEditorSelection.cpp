// Selecting plan items, the element menu, deleting and properties.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"

namespace {

QString entryOf(int mark, QChar kind)
{
    return QString::number(mark) + QLatin1Char(' ') + kind;
}

// Returns true only for an explicit Yes, so any other way of ending the prompt counts as a
// refusal. The icon is derived from the type: mtWarning gets the warning icon, every other type
// the information icon.
bool askYesNo(const QString& text, TMsgDlgType type)
{
    PromptRequest ask;
    ask.type = type;
    ask.icon = type == mtWarning ? PromptIcon::Warning : PromptIcon::Information;
    ask.text = text;
    ask.buttons = mbYes | mbNo;
    return showPrompt(ask) == mrYes;
}

} // namespace

// Asks each data store in turn whether it knows the mark on the current floor, and the first one
// that does decides the kind. The Set calls are lookups that also make the found record current in
// its store. So this const method still moves state inside the job, and construction line getters
// can be read straight after it.
PlanElementKind TPlanEditorState::elementKind(int LineMark) const
{
    // -1 stands for nothing selected. Answering it here leaves the current records in the stores
    // untouched.
    if (LineMark < 0)
        return PlanElementKind::None;
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    if (job.GetTakeoffWallData().SetExternalLBWall(LineMark, floor))
        return PlanElementKind::ExternalWall;
    if (job.GetTakeoffWallData().SetInternalLBWall(LineMark, floor))
        return PlanElementKind::InternalWall;
    if (job.GetElementData().SetFloorBeam(LineMark, floor))
        return PlanElementKind::FloorBeam;
    if (job.GetElementData().SetLintels(LineMark, floor))
        return PlanElementKind::Lintel;
    if (job.GetConstructData().SetConstructData(LineMark, floor))
        return PlanElementKind::ConstructionLine;
    if (job.SetGirderTrussData(LineMark, floor))
        return PlanElementKind::GirderTruss;
    if (job.SetPosts(LineMark, floor))
        return PlanElementKind::Post;
    if (job.SetToilets(LineMark, floor))
        return PlanElementKind::WasteOutlet;
    if (job.SetServiceData(LineMark, floor))
        return PlanElementKind::Service;
    if (job.GetSubFloorData().SetSubExternalBoundary(LineMark, floor))
        return PlanElementKind::OutlineSegment;
    if (job.GetSubFloorData().SetInternalBearerRecord(LineMark, floor))
        return PlanElementKind::SubFloorBearer;
    if (job.GetJoistData().SetJoistData(LineMark, floor))
        return PlanElementKind::JoistArea;
    return PlanElementKind::None;
}

// Handles a selecting click. Without Shift the click replaces the single selection; with Shift it
// toggles the item in MultiSelection and the single marks end up at -1. MultiSelection is an
// optional: a set value means that multi-selection is running, even while the list is still empty,
// and unset means single selection.
void TPlanEditorState::selectAt(const QPoint& Screen)
{
    if (ShiftHeld) {
        // Shift starts a list unless an outline segment is the current selection, because such
        // segments never become entries. With nothing selected elementKind gives None, so a list
        // may also start from scratch.
        if (!MultiSelection && elementKind(SelectedLine) != PlanElementKind::OutlineSegment)
            MultiSelection = QStringList();
        if (MultiSelection) {
            QString current;
            // The item that was selected before Shift went down becomes an entry too. A click on
            // wall 5 and then a Shift click on wall 9 therefore gives "5 L" and "9 L", not just
            // the second one.
            if (SelectedLine >= 0 && elementKind(SelectedLine) != PlanElementKind::OutlineSegment)
                current = entryOf(SelectedLine, u'L');
            else if (SelectedLeader >= 1)
                current = entryOf(SelectedLeader, u'T');
            else if (SelectedDimension >= 0)
                current = entryOf(SelectedDimension, u'D');
            if (!current.isEmpty() && !MultiSelection->contains(current))
                MultiSelection->append(current);
        }
    } else {
        MultiSelection.reset();
    }

    // Taken before the marks are cleared on the next line. A click on empty space then clears the
    // highlight and repaints only if there was a selection to remove.
    const bool hadSelection = SelectedLine >= 0 || SelectedLeader >= 0 || SelectedDimension >= 0 || SelectedSheetArea >= 0;
    SelectedLine = SelectedLeader = SelectedDimension = SelectedSheetArea = -1;
    QString clicked;
    // While floor sheets are shown only sheeting areas can be hit, otherwise only plan items. The
    // sheeting test does not fill clicked, so a sheeting area is never toggled into the list
    // further down.
    const bool found = ShowFloorSheets ? SelectSheetingArea(Screen) : SelectPlanItem(Screen, clicked);
    if (found) {
        host.repaint();
        QList<int> marks;
        for (int m : {SelectedLine, SelectedLeader, SelectedDimension, SelectedSheetArea})
            if (m >= 0)
                marks.append(m);
        host.highlight(marks);
    } else if (hadSelection) {
        host.highlight({});
        host.repaint();
    }
    // A miss switches key preview off again. In multi-selection this is only provisional, since
    // the block below sets it from whether the list still exists.
    KeyPreview = found;
    host.setKeyPreview(found);

    if (ShiftHeld && MultiSelection) {
        // A second Shift click on the same item takes it out again. A miss or an outline segment
        // leaves clicked empty, and the list then stays as it was.
        if (!clicked.isEmpty()) {
            if (MultiSelection->contains(clicked))
                MultiSelection->removeAll(clicked);
            else
                MultiSelection->append(clicked);
        }
        // An empty list must not survive the click, because the menu, delete and properties code
        // takes any set value as multi-selection.
        if (MultiSelection->isEmpty())
            MultiSelection.reset();
        // From here on the list is the only selection. If the marks set by the hit test stayed,
        // the last item clicked would count as a single selection as well, even when the click had
        // just removed it from the list.
        SelectedLine = SelectedLeader = SelectedDimension = SelectedSheetArea = -1;
        host.repaint();
        QList<int> marks;
        if (MultiSelection) {
            for (const QString& e : std::as_const(*MultiSelection))
                marks.append(e.section(u' ', 0, 0).toInt());
        }
        host.highlight(marks);
        KeyPreview = MultiSelection.has_value();
        host.setKeyPreview(KeyPreview);
    }
}

// Writes SelectedSheetArea only for a hit with a mark of 0 or more. On false the -1 set by
// selectAt stays in place.
bool TPlanEditorState::SelectSheetingArea(const QPoint& Screen)
{
    TTakeoffData& job = host.job();
    int mark = -1;
    if (!job.GetTakeoffSheetingData().PointInSheetingArea(job, Screen.x(), Screen.y(), host.currentFloor(), mark)
        || mark < 0)
        return false;
    SelectedSheetArea = mark;
    return true;
}

// Tries leaders first, then dimensions, then lines, so text or a dimension lying over a wall wins
// the click. Success sets exactly one of the Selected marks. Clicked receives the matching entry
// and should come in empty, since a miss or an outline segment leaves it unchanged.
bool TPlanEditorState::SelectPlanItem(const QPoint& Screen, QString& Clicked)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    int mark = -1;
    if (job.GetTextData().SearchForPointInLeader(Screen.x(), Screen.y(), floor, mark) && mark >= 0) {
        SelectedLeader = mark;
        Clicked = entryOf(mark, u'T');
        return true;
    }
    if (job.SearchForDimensionLineMatch(Screen.x(), Screen.y(), floor, mark) && mark >= 0) {
        SelectedDimension = mark;
        Clicked = entryOf(mark, u'D');
        return true;
    }
    if (job.SearchForLineMatch(Screen.x(), Screen.y(), floor, mark) && mark >= 0) {
        SelectedLine = mark;
        // An outline segment can be selected on its own, but without an entry it stays out of the
        // multi-selection. deleteSelection has separate rules for it that work on one segment at a
        // time.
        if (elementKind(mark) != PlanElementKind::OutlineSegment)
            Clicked = entryOf(mark, u'L');
        return true;
    }
    return false;
}

// Both flags start as true for a filled list, and each entry can only switch them off. With "3 L"
// an external and "4 L" an internal wall, the first clears AllInternal and the second AllExternal,
// so the result is false. An unset or empty list also gives false, with both flags false.
bool TPlanEditorState::AllSelectedWallsOfOneKind(bool& AllExternal, bool& AllInternal) const
{
    AllExternal = AllInternal = MultiSelection && !MultiSelection->isEmpty();
    if (!MultiSelection)
        return false;
    for (const QString& e : std::as_const(*MultiSelection)) {
        // The mark of a leader or dimension is not a line mark, so it is not looked up here. Such
        // an entry counts as None and rules out both kinds.
        const PlanElementKind kind
            = e.endsWith(u'L') ? elementKind(e.section(u' ', 0, 0).toInt()) : PlanElementKind::None;
        AllExternal = AllExternal && kind == PlanElementKind::ExternalWall;
        AllInternal = AllInternal && kind == PlanElementKind::InternalWall;
    }
    return AllExternal || AllInternal;
}

// Derives the state of the element menu from the selection. Items that no branch sets keep the
// defaults of ElementMenuItems. The selection is not changed, but the lookups move the current
// records of the job. After a Shift click SelectedLine is -1, so kind is None and the tests on a
// single kind do not apply.
ElementMenuItems TPlanEditorState::elementMenuItems() const
{
    ElementMenuItems items;
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanElementKind kind = elementKind(SelectedLine);
    const bool multi = MultiSelection.has_value();
    bool external = false, internal = false;
    // Several items share one properties dialog only if they are all walls of the same kind. A
    // single line, leader or sheeting area has properties, except for a waste outlet; a dimension
    // on its own has none.
    items.Properties = multi ? AllSelectedWallsOfOneKind(external, internal)
                             : (kind != PlanElementKind::WasteOutlet
                                && (SelectedLine >= 0 || SelectedLeader >= 1 || SelectedSheetArea >= 1));
    items.PropertiesCaption = QStringLiteral("Properties");
    if (!multi && kind == PlanElementKind::ConstructionLine) {
        QPoint s, e;
        // GetConstructActual takes no mark and reads the current record, so this lookup has to
        // come before it and before GetPrintOnJoistPlan. End points (0, 0) and (3000, 4000) give
        // the caption "Length = 5000 mm".
        job.GetConstructData().SetConstructData(SelectedLine, floor);
        job.GetConstructData().GetConstructActual(s, e);
        items.PropertiesCaption = QStringLiteral("Length = ")
            + QString::number(KelvraCompMath::RoundReal(KelvraCompMath::FindDistanceBetweenPoints(s, e)))
            + QStringLiteral(" mm");
        items.PrintOnJoistPlan = SelectedLine >= 1;
        items.PrintOnJoistPlanChecked = job.GetConstructData().GetPrintOnJoistPlan();
    } else if (!multi && kind == PlanElementKind::GirderTruss) {
        items.PropertiesCaption = QStringLiteral("Modify Truss Label");
    }
    items.Move = multi || (SelectedSheetArea < 1 && SelectedLeader < 1);
    // True for a single selection that is neither a sheeting area nor a leader. It is also true
    // when nothing or only a dimension is selected, so it does not prove that there is a line.
    const bool plain = SelectedSheetArea < 1 && SelectedLeader < 1 && !multi;
    items.Offset = plain && kind != PlanElementKind::OutlineSegment && kind != PlanElementKind::Service
        && kind != PlanElementKind::Post && kind != PlanElementKind::WasteOutlet && kind != PlanElementKind::JoistArea;
    // Several items can be offset together only if each is a construction line and their angles
    // are equal. The angles are compared without tolerance, and returned values of 90 and 270
    // count as different. A list with a single entry does not get here and keeps Offset false.
    if (multi && MultiSelection->size() >= 2) {
        bool sameAngle = true;
        double first = 0;
        for (qsizetype i = 0; i < MultiSelection->size() && sameAngle; ++i) {
            const QString& e = MultiSelection->at(i);
            const int mark = e.section(u' ', 0, 0).toInt();
            if (!e.endsWith(u'L') || !job.GetConstructData().SetConstructData(mark, floor)) {
                sameAngle = false;
                break;
            }
            const double angle = job.GetConstructData().GetConstructLineAngle();
            // The first line supplies the reference angle and so matches itself. The first later
            // line that differs ends the loop through its condition.
            if (i == 0)
                first = angle;
            sameAngle = angle == first;
        }
        items.Offset = sameAngle;
    }
    items.MoveLabel = plain
        && (kind == PlanElementKind::FloorBeam || kind == PlanElementKind::Lintel || kind == PlanElementKind::JoistArea
            || kind == PlanElementKind::SubFloorBearer || kind == PlanElementKind::OutlineSegment);
    if (kind == PlanElementKind::Post && !multi) {
        items.Copy = items.CopyMany = true;
        items.CopyCaption = QStringLiteral("Copy Post");
    } else if (kind == PlanElementKind::WasteOutlet && !multi) {
        items.Copy = true;
        items.CopyCaption = QStringLiteral("Copy Toilet");
    } else if (SelectedLeader >= 1 && !multi) {
        items.Copy = true;
        items.CopyCaption = QStringLiteral("Copy Leader");
    }
    if (!multi) {
        items.LeftRight = kind == PlanElementKind::ExternalWall || kind == PlanElementKind::InternalWall;
        // Serves both as caption text and as the test for Extend and Trim: a kind that leaves it
        // empty gets neither. A new kind that can be extended needs a case here.
        QString word;
        switch (kind) {
        case PlanElementKind::ConstructionLine:
            word = QStringLiteral("Construction Line");
            break;
        case PlanElementKind::FloorBeam:
            word = QStringLiteral("Beam");
            break;
        case PlanElementKind::Lintel:
            word = QStringLiteral("Lintel");
            break;
        case PlanElementKind::GirderTruss:
            word = QStringLiteral("GT");
            break;
        case PlanElementKind::ExternalWall:
        case PlanElementKind::InternalWall:
            word = QStringLiteral("Wall");
            break;
        default:
            break;
        }
        items.ExtendTrim = !word.isEmpty();
        items.ExtendCaption = QStringLiteral("Extend ") + word;
        items.TrimCaption = QStringLiteral("Trim ") + word;
        items.Fillet = kind == PlanElementKind::InternalWall;
        items.Orientation = kind == PlanElementKind::FloorBeam || kind == PlanElementKind::Lintel;
        if (items.Orientation) {
            const QString o = job.GetLineMarkWallOrientation(SelectedLine, floor);
            // Anything other than L or R, an empty text included, is shown as C, so one of the
            // three choices is always marked.
            items.OrientationChecked = (o == QLatin1String("L") || o == QLatin1String("R")) ? o : QStringLiteral("C");
        }
    }
    return items;
}

// Asks first, deletes, records the undo step and then refreshes what depends on the plan. An
// outline segment on the sub floor plan takes its own path because bearers and joists go with it;
// everything else shares the second path. Answering No to the first question still clears the
// line, leader and dimension marks.
void TPlanEditorState::deleteSelection()
{
    closeSnapAssistant(false);
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanEditorJobContext ctx = host.jobContext();
    bool changeExtents = false;
    bool serviceDeleted = false;
    // Common ending for a refused and a completed deletion. The path that rejects a boundary
    // segment returns without it, because there a segment has to stay selected.
    const auto finish = [&] {
        SelectedLine = SelectedLeader = SelectedDimension = -1;
        KeyPreview = false;
        host.setKeyPreview(false);
        host.repaint();
    };
    if (!askYesNo(QStringLiteral("Do you wish to delete the current selection?"), mtWarning)) {
        finish();
        return;
    }

    const bool outlineSegment = host.isSubFloorPlan() && !MultiSelection
        && elementKind(SelectedLine) == PlanElementKind::OutlineSegment;
    if (outlineSegment) {
        TSubFloorDataClass& sub = job.GetSubFloorData();
        int last = -1;
        // Boundary segments can only be removed from the end of their list. If the selected one is
        // not the last, the call supplies the mark of the one that is. That mark becomes the
        // selection, so a second delete acts on a segment that can be removed.
        if (!sub.SetSubExternalBoundaryLastInList(SelectedLine, floor, last)) {
            message(QStringLiteral(
                "You can only delete the last sub floor boundary in the list. This element is now highlighted."));
            SelectedLine = last;
            KeyPreview = false;
            host.setKeyPreview(false);
            host.repaint();
            host.highlight({last});
            UpdateSubFloorTools();
            return;
        }
        // The second question is put only if the floor has bearers or joists to lose. With
        // neither, the segment is deleted straight away.
        const bool dependants = sub.SetInternalBearerRecordToStart(floor) || job.GetJoistData().SetJoistAreaToStart(floor);
        if (!dependants
            || askYesNo(QStringLiteral("Deleting a boundary element will cause all internal bearers and joists to be "
                                       "erased.\nDo you still wish to continue?"),
                        mtWarning)) {
            // Bearers and joists of the floor are disposed of before the segment itself.
            // recordUndo follows once, after all three removals, so they are not recorded one by
            // one.
            sub.DisposeCurrentFloor(floor, ctx.JobPath, ctx.JobName, true, false, true);
            job.GetJoistData().DisposeJoistData(floor, ctx.JobPath, ctx.JobName, true);
            host.deleteElement(SelectedLine, changeExtents, serviceDeleted);
            host.refreshMarks();
            recordUndo();
        }
        UpdateSubFloorTools();
    } else {
        if (MultiSelection) {
            for (const QString& e : std::as_const(*MultiSelection)) {
                const int mark = e.section(u' ', 0, 0).toInt();
                // Each entry gets fresh flags, which are then merged with "or". If the outer flags
                // were passed in directly, a later entry could overwrite what an earlier one had
                // reported.
                bool extents = false, service = false;
                if (e.endsWith(u'L'))
                    host.deleteElement(mark, extents, service);
                else if (e.endsWith(u'T'))
                    job.GetTextData().DeleteLeader(mark, floor);
                else if (e.endsWith(u'D'))
                    job.DeleteDimensionLine(mark, floor);
                changeExtents = changeExtents || extents;
                serviceDeleted = serviceDeleted || service;
            }
            recordUndo();
            host.refreshMarks();
            // With Shift dropped and the list gone, the next click starts an ordinary single
            // selection unless Shift is set again.
            ShiftHeld = false;
            MultiSelection.reset();
        } else if (SelectedLeader >= 1) {
            job.GetTextData().DeleteLeader(SelectedLeader, floor);
            recordUndo();
        } else if (SelectedDimension >= 0) {
            job.DeleteDimensionLine(SelectedDimension, floor);
            recordUndo();
        } else if (SelectedSheetArea >= 1) {
            job.DeleteFloorSheetArea(floor, SelectedSheetArea);
            // The sheeting view stays on only while the floor still has an area. Deleting the last
            // one switches it off, and selectAt then goes back to hitting plan items.
            ShowFloorSheets = job.GetTakeoffSheetingData().SetSheetingAreaToStart(floor);
            recordUndo();
        } else if (SelectedLine >= 0) {
            // The undo step depends on the result, so a deletion that the host reports as not done
            // leaves no step behind.
            if (host.deleteElement(SelectedLine, changeExtents, serviceDeleted)) {
                recordUndo();
                host.refreshMarks();
            }
        }
        host.updateUndoMenu();
        if (host.isSubFloorPlan()) {
            host.layoutSubFloor(SubFloorLayout::Whole);
            host.recomputeFloor();
            UpdateSubFloorTools();
        }
    }
    // Both paths meet here, also when the user said No to losing the bearers and joists. In that
    // case both flags are still false, and only the member schedule is rebuilt before the
    // selection is cleared.
    host.rebuildMemberSchedule();
    // Only deleteElement fills the two flags. Deleting just leaders, dimensions or a sheeting area
    // therefore leads neither to a rescale nor to the notice about beams.
    if (changeExtents)
        host.rescale();
    if (serviceDeleted) {
        const QString marks = host.beamsAffectedByServices();
        if (!marks.isEmpty())
            message(QStringLiteral("The following beams may be affected by deleting the service : ") + marks
                    + QStringLiteral(". Check that the size for these marks are still suitable."));
    }
    finish();
}

// Chooses the editor by selection: girder truss and construction line first, then the list,
// leader, sheeting area and the remaining line kinds. The first two return early and keep their
// selection; all other cases end with the line, leader and dimension marks at -1.
void TPlanEditorState::properties()
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const PlanElementKind kind = elementKind(SelectedLine);
    if (!MultiSelection && kind == PlanElementKind::GirderTruss) {
        job.SetGirderTrussData(SelectedLine, floor);
        QString label = job.GetGirderTrussTrussLabel();
        if (host.dialogs().inputText(QStringLiteral("Girder Truss"), QStringLiteral("Enter a label for the truss"),
                                     label)
            && !label.isEmpty()) {
            // PutGirderTrussTrussLabel names no mark and writes to the current record. The record
            // is looked up again because other lookups may have moved it while the dialog was
            // open. An empty label is treated like a cancelled dialog.
            job.SetGirderTrussData(SelectedLine, floor);
            job.PutGirderTrussTrussLabel(label);
            host.repaint();
        }
        return;
    }
    // There is nothing to edit on a construction line; its length is already shown as the menu
    // caption.
    if (!MultiSelection && kind == PlanElementKind::ConstructionLine)
        return;
    KeyPreview = false;
    host.setKeyPreview(false);
    bool external = false, internal = false;
    if (MultiSelection) {
        // A mixed list opens no dialog, but still runs on to the repaint and the clearing of the
        // marks below. Inside the branch, external being false means that all entries are internal
        // walls.
        if (AllSelectedWallsOfOneKind(external, internal)) {
            QList<int> marks;
            for (const QString& e : std::as_const(*MultiSelection))
                marks.append(e.section(u' ', 0, 0).toInt());
            host.dialogs().editProperties(external ? PlanElementKind::ExternalWall : PlanElementKind::InternalWall,
                                          marks);
        }
    } else if (SelectedLeader >= 1) {
        host.dialogs().editLeaderText(SelectedLeader);
    } else if (SelectedSheetArea >= 1) {
        host.dialogs().editFloorSheeting(SelectedSheetArea);
    } else if (kind == PlanElementKind::FloorBeam || kind == PlanElementKind::Lintel) {
        int mark = SelectedLine;
        int reactionFloor = 0;
        QPoint s, e;
        job.GetLineMarkExternalActual(mark, floor, s, e);
        host.dialogs().editBeamOrLintel(mark, reactionFloor, s, e, QStringList(), 0,
                                        kind == PlanElementKind::Lintel, false);
    } else if (kind != PlanElementKind::None && kind != PlanElementKind::WasteOutlet) {
        // The bearers are laid out again only if the dialog returns true. The recompute for
        // outline segments and bearers runs whatever the dialog returned.
        if (host.dialogs().editProperties(kind, {SelectedLine}) && kind == PlanElementKind::SubFloorBearer)
            host.layoutSubFloor(SubFloorLayout::InternalBearers);
        if (kind == PlanElementKind::OutlineSegment || kind == PlanElementKind::SubFloorBearer)
            host.recomputeFloor();
    }
    host.repaint();
    SelectedLine = SelectedLeader = SelectedDimension = -1;
}

// Acts as a shortcut to the properties for a leader, or for a line outside boundary mode. A
// construction line has no properties dialog, so its length is shown in a message instead.
void TPlanEditorState::doubleClick()
{
    if (!(SelectedLeader >= 1 || (SelectedLine >= 0 && !isBoundaryMode())))
        return;
    if (SelectedLeader < 1 && elementKind(SelectedLine) == PlanElementKind::ConstructionLine) {
        QPoint s, e;
        // Reads the record that elementKind made current just above. A lookup of another
        // construction line placed between the two would change the length shown.
        host.job().GetConstructData().GetConstructActual(s, e);
        message(QStringLiteral("Length = ")
                + QString::number(KelvraCompMath::RoundReal(KelvraCompMath::FindDistanceBetweenPoints(s, e)))
                + QStringLiteral(" mm"));
        return;
    }
    // Raised before the call, since properties() may keep a dialog open for some time before it
    // returns.
    SwallowMouseDown = true;
    properties();
}

void TPlanEditorState::deleteAllSetoutPoints()
{
    if (askYesNo(QStringLiteral(
                     "Deleting all setout points may change the layout of the joists/rafters. Do you wish to continue?"),
                 mtInformation)) {
        host.job().GetJoistData().DeletAllSetoutpoints(host.currentFloor());
        host.repaint();
    }
}

// Clears the girder trusses of the current floor without asking; any question to the user has to
// come before this call.
void TPlanEditorState::deleteAllGirderLines()
{
    host.job().DeleteAllGirderTrussData(host.currentFloor());
    host.repaint();
}

// If the selected mark is not a dimension on this floor, the lookup fails and both items keep
// their defaults.
DimensionMenuItems TPlanEditorState::dimensionMenuItems() const
{
    DimensionMenuItems items;
    TTakeoffData& job = host.job();
    if (job.SetDimensionLine(SelectedDimension, host.currentFloor())) {
        items.ShowOnBeamPlan = job.GetDimensionLineShowOnBeamPlan();
        items.ShowOnJoistPlan = job.GetDimensionLineShowOnJoistPlan();
    }
    return items;
}

// Changes one of two independent flags, so a dimension can appear on both plans, on one or on
// neither. The Put calls write to the record that SetDimensionLine made current. The dimension is
// deselected even if the lookup fails.
void TPlanEditorState::setDimensionShown(bool BeamPlan, bool Shown)
{
    TTakeoffData& job = host.job();
    if (job.SetDimensionLine(SelectedDimension, host.currentFloor())) {
        if (BeamPlan)
            job.PutDimensionLineShowOnBeamPlan(Shown);
        else
            job.PutDimensionLineShowOnJoistPlan(Shown);
    }
    SelectedDimension = -1;
    host.repaint();
}

void TPlanEditorState::setConstructionLinePrinted(bool Printed)
{
    TTakeConstructData& lines = host.job().GetConstructData();
    // PutPrintOnJoistPlan writes to the current record, so it may run only after a successful
    // lookup. The line stays selected, unlike the dimension in setDimensionShown.
    if (lines.SetConstructData(SelectedLine, host.currentFloor()))
        lines.PutPrintOnJoistPlan(Printed);
    host.repaint();
}
