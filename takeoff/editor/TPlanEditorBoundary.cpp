// Joist and post boundaries picked from plan elements, and the floor
// sheeting pick of joist areas.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "model/takeoff/TTakeoffData.h"

namespace {

// A segment in plan coordinates. In this code s and e carry meaning beyond order: the boundary
// entries are cut so that s is the joint with the pick before and e the joint with the pick after.
struct Line {
    QPoint s, e;
};

// Builds a boundary entry: the mark and the four coordinates as words parted by single spaces, so
// mark 7 from (0,0) to (5000,0) becomes "7 0 0 5000 0". entryMark, entryLine and withLine read the
// words by position, so their order must stay the same in all four.
QString lineText(int mark, const Line& l)
{
    return QString::number(mark) + QLatin1Char(' ') + QString::number(l.s.x()) + QLatin1Char(' ')
        + QString::number(l.s.y()) + QLatin1Char(' ') + QString::number(l.e.x()) + QLatin1Char(' ')
        + QString::number(l.e.y());
}

int entryMark(const QString& entry)
{
    return entry.section(u' ', 0, 0).toInt();
}

// Reads words 1 to 4 of an entry. A missing word counts as 0, because value() gives an empty
// string past the end and toInt() turns that into 0.
Line entryLine(const QString& entry)
{
    const QStringList w = entry.split(u' ', Qt::SkipEmptyParts);
    return Line{QPoint(w.value(1).toInt(), w.value(2).toInt()), QPoint(w.value(3).toInt(), w.value(4).toInt())};
}

// Replaces the coordinates but keeps the mark and whatever follows the fifth word. That is how the
// construction flag at the end of a BoundaryLines entry survives each trimming; BoundaryInnerLines
// entries have no such word and get none.
QString withLine(const QString& entry, const Line& l)
{
    QStringList w = entry.split(u' ', Qt::SkipEmptyParts);
    const QString rest = w.size() > 5 ? QLatin1Char(' ') + w.mid(5).join(u' ') : QString();
    return lineText(w.value(0).toInt(), l) + rest;
}

bool touches(const Line& a, const Line& b, int tolerance, QPoint& at)
{
    return KelvraCompMath::FindLineCommonPoint(a.s, a.e, b.s, b.e, tolerance, at);
}

bool meet(const Line& a, const Line& b, QPoint& at)
{
    return KelvraCompMath::FindLineIntersectPoint(a.s, a.e, b.s, b.e, at);
}

// The two angles are compared for exact equality, with no tolerance.
bool parallel(const Line& a, const Line& b)
{
    return KelvraCompMath::GetLineAngle(a.s, a.e, true) == KelvraCompMath::GetLineAngle(b.s, b.e, true);
}

// J itself when it lies on the segment, else the foot of the perpendicular
// from J onto the segment's line.
QPoint projectOnto(const Line& l, const QPoint& j)
{
    // A segment with no length has no direction to drop a perpendicular onto, so J is returned as
    // it is before the other tests are tried.
    double ox = 0, oy = 0;
    if (l.s == l.e || KelvraCompMath::PointAlongLine(l.s, l.e, j, 1, ox, oy))
        return j;
    return TPlanEditorState::PerpendicularFoot(l.s, l.e, j);
}

// The line from the joint to the far end of the segment.
Line fromJoint(const Line& l, const QPoint& j)
{
    // The line runs on to e unless the joint is exactly e, when it turns round and runs to s. For
    // (0,0) to (100,0), a joint at (100,0) gives (100,0) to (0,0), while a joint at (0,0) keeps
    // the direction.
    const QPoint p = projectOnto(l, j);
    return Line{p, p == l.e ? l.s : l.e};
}

QString pointText(const QPoint& p)
{
    return QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
}

// The picked element as the user knows it: its kind and mark, or its kind
// and where it runs.
QString elementName(TTakeoffData& job, int mark, int floor)
{
    Line l;
    job.GetLineMarkExternalActual(mark, floor, l.s, l.e);
    const QString runs = QStringLiteral(" from ") + pointText(l.s) + QStringLiteral(" to ") + pointText(l.e);
    TTakeoffElementData& elements = job.GetElementData();
    // The tests run from the most specific name to the least. A beam or lintel whose mark is empty
    // falls through to the tests below and, if none fits, is named by its position, such as "the
    // element from 0,0 to 5000,0".
    if (elements.SetFloorBeam(mark, floor) && !elements.GetFloorBeamPtr()->Mark.isEmpty())
        return QStringLiteral("the floor beam ") + elements.GetFloorBeamPtr()->Mark;
    if (elements.SetLintels(mark, floor) && !elements.GetLintelsPtr()->Mark.isEmpty())
        return QStringLiteral("the lintel ") + elements.GetLintelsPtr()->Mark;
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    if (walls.SetExternalLBWall(mark, floor))
        return QStringLiteral("the external wall") + runs;
    if (walls.SetInternalLBWall(mark, floor))
        return QStringLiteral("the internal wall") + runs;
    if (job.GetConstructData().SetConstructData(mark, floor))
        return QStringLiteral("the construction line") + runs;
    return QStringLiteral("the element") + runs;
}

} // namespace

// A click that hits no line changes nothing. Which side of the element was hit does not matter
// here, as AddBoundaryLine reads both of its lines by the mark.
void TPlanEditorState::boundaryClick(const QPoint& Screen)
{
    int mark = -1;
    bool inner = false;
    if (searchLine(Screen, mark, inner))
        AddBoundaryLine(mark);
}

// Adds a picked element to the boundary if it meets the element picked before it, and cuts both at
// that joint. BoundaryLines and BoundaryInnerLines grow together, one entry each per pick, so that
// index i means the same element in both.
void TPlanEditorState::AddBoundaryLine(int LineMark)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const auto linesOf = [&](int mark, Line& ext, Line& in) {
        job.GetLineMarkExternalActual(mark, floor, ext.s, ext.e);
        // An element without an inner line uses its external line for both, so the tests below
        // need no special case for it.
        if (!job.GetLineMarkInternalActual(mark, floor, in.s, in.e))
            in = ext;
    };
    Line mExt, mIn;
    linesOf(LineMark, mExt, mIn);
    // Both ends still at the origin are taken to mean that the mark has no line on this floor, and
    // the pick is dropped silently.
    if (mExt.s == QPoint(0, 0) && mExt.e == QPoint(0, 0))
        return;
    const QString construction
        = job.GetConstructData().SetConstructData(LineMark, floor) ? QStringLiteral(" 1") : QStringLiteral(" 0");

    // The first pick is stored at full length, since there is no joint to cut it at yet.
    if (BoundaryLines.isEmpty()) {
        BoundaryLines.append(lineText(LineMark, mExt) + construction);
        BoundaryInnerLines.append(lineText(LineMark, mIn));
        host.highlight({LineMark});
        return;
    }
    const int previous = entryMark(BoundaryLines.last());
    // Only a repeat of the latest pick is ignored. Picking the first element again after others is
    // accepted as a way of closing the loop, and CloseBoundaryCorners drops the duplicate.
    if (previous == LineMark)
        return;
    // The previous element is read afresh from the job, not from its entry, because the entry may
    // already be cut at its earlier joint.
    Line pExt, pIn;
    linesOf(previous, pExt, pIn);

    QPoint j;
    bool joint = touches(mExt, pExt, 10, j);
    if (!joint) {
        QPoint ignored;
        // These three pairs only decide whether the elements are close enough to join; their
        // common points are thrown away. The joint itself is where the new external line meets the
        // previous inner line, and without such a point there is still no joint.
        if (touches(mExt, pIn, 10, ignored) || touches(mIn, pExt, 10, ignored) || touches(mIn, pIn, 10, ignored))
            joint = meet(mExt, pIn, j);
    }
    // Parallel elements may meet end to side, where their long lines give no crossing. The short
    // faces joining the external and inner ends of each element are therefore tried against the
    // lines of the other, and the first hit in the listed order gives the joint.
    if (!joint && parallel(mExt, pExt)) {
        const Line mStart{mExt.s, mIn.s}, mEnd{mExt.e, mIn.e}, pStart{pExt.s, pIn.s}, pEnd{pExt.e, pIn.e};
        const std::pair<Line, Line> tries[] = {
            {mStart, pIn}, {mStart, pExt}, {mEnd, pIn}, {mEnd, pExt},
            {pStart, mExt}, {pStart, mIn}, {pEnd, mExt}, {pEnd, mIn},
        };
        for (const auto& [face, line] : tries) {
            // A face has no length when the element has no inner line, or both lines share that
            // end, so it is skipped.
            if (face.s != face.e && meet(face, line, j)) {
                joint = true;
                break;
            }
        }
    }
    if (!joint) {
        message(elementName(job, LineMark, floor) + QStringLiteral(" cannot be added to the ")
                + (Mode == dmPostArea ? QStringLiteral("post") : QStringLiteral("joist"))
                + QStringLiteral(" boundary: it does not meet ") + elementName(job, previous, floor)
                + QStringLiteral(", the element picked before it.\nPick the elements round the area one after "
                                 "another."));
        return;
    }

    // The joint becomes the end of the previous entry and the start of the new one, projected
    // separately onto the outer and inner lines. With (0,0) to (5000,0) followed by (5000,0) to
    // (5000,4000) and a joint at (5000,0), the previous entry keeps both its ends and the new one
    // starts at the corner.
    const Line lastExt = entryLine(BoundaryLines.last());
    const Line lastIn = entryLine(BoundaryInnerLines.last());
    BoundaryLines.last() = withLine(BoundaryLines.last(), Line{lastExt.s, projectOnto(lastExt, j)});
    BoundaryInnerLines.last() = withLine(BoundaryInnerLines.last(), Line{lastIn.s, projectOnto(lastIn, j)});
    BoundaryLines.append(lineText(LineMark, fromJoint(mExt, j)) + construction);
    BoundaryInnerLines.append(lineText(LineMark, fromJoint(mIn, j)));

    QList<int> marks;
    for (const QString& entry : std::as_const(BoundaryLines))
        marks.append(entryMark(entry));
    host.highlight(marks);
}

// Joins the last entry back to the first, the one corner that AddBoundaryLine cannot cut because
// it only looks at neighbouring picks. finishBoundary calls it once the ends are known to touch.
void TPlanEditorState::CloseBoundaryCorners()
{
    if (BoundaryLines.size() < 2)
        return;
    // The first element picked again at the end is dropped from both lists: marks 4, 7, 9, 4
    // become 4, 7, 9. The entry for 9 was already cut at its joint with 4 when the repeat was
    // added.
    if (entryMark(BoundaryLines.first()) == entryMark(BoundaryLines.last())) {
        BoundaryLines.removeLast();
        BoundaryInnerLines.removeLast();
    }
    // The corner is where the two elements themselves meet: the first
    // entry may have been cut down to a point by the joint with the second
    // pick (an element picked first whose start is that joint).
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    const auto modelLine = [&](const QString& entry) {
        Line l;
        job.GetLineMarkExternalActual(entryMark(entry), floor, l.s, l.e);
        return l;
    };
    const Line firstElement = modelLine(BoundaryLines.first());
    const Line lastElement = modelLine(BoundaryLines.last());
    // Parallel first and last elements give no single corner, so their entries keep the ends they
    // have.
    if (parallel(firstElement, lastElement))
        return;
    QPoint j;
    if (!touches(firstElement, lastElement, 0, j) && !meet(firstElement, lastElement, j))
        return;
    const Line first = entryLine(BoundaryLines.first());
    const Line last = entryLine(BoundaryLines.last());
    // Replacing the start also restores a first entry cut to a point. An element running (5000,0)
    // to (0,0) and joined to the second pick at (5000,0) is stored with both ends there; with the
    // closing corner at (0,0) it becomes (0,0) to (5000,0).
    BoundaryLines.first() = withLine(BoundaryLines.first(), Line{j, first.e});
    BoundaryLines.last() = withLine(BoundaryLines.last(), Line{last.s, j});
}

// Ends the picking for joist and post areas alike. A closed post area returns early and goes on to
// ask for the reference point; every other outcome, a refused boundary included, runs through to
// EndDrawingOperation.
void TPlanEditorState::finishBoundary()
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    bool closes = BoundaryLines.size() >= 2;
    if (closes) {
        const auto linesOf = [&](int mark) {
            Line ext, in;
            job.GetLineMarkExternalActual(mark, floor, ext.s, ext.e);
            if (!job.GetLineMarkInternalActual(mark, floor, in.s, in.e))
                in = ext;
            return std::pair<Line, Line>{ext, in};
        };
        const auto [fExt, fIn] = linesOf(entryMark(BoundaryLines.first()));
        const auto [lExt, lIn] = linesOf(entryMark(BoundaryLines.last()));
        QPoint at;
        // Unlike the picks, which may be 10 apart, the last and first elements are tested with a
        // tolerance of 0. One touching pair of their external and inner lines is enough.
        closes = touches(lExt, fExt, 0, at) || touches(lExt, fIn, 0, at) || touches(lIn, fExt, 0, at)
            || touches(lIn, fIn, 0, at);
    }
    const bool posts = Mode == dmPostArea;
    if (!closes) {
        message(posts ? QStringLiteral("Post boundaries do not close.\nPosts not added.")
                      : QStringLiteral("Joist boundaries do not close.\nJoist data not added."));
    } else {
        CloseBoundaryCorners();
        // an element left with no length along the area bounds nothing
        for (const QString& entry : std::as_const(BoundaryLines)) {
            const Line l = entryLine(entry);
            // Checked only after the corners are closed, since that step can give the first entry
            // its length back. An element stays empty when its neighbours meet it at one point:
            // joined at (3000,0) and cut again at (3000,0).
            if (l.s == l.e) {
                message(elementName(job, entryMark(entry), floor)
                        + QStringLiteral(" cannot bound the area: the elements picked before and after it meet it "
                                         "at the same point ")
                        + pointText(l.s) + QStringLiteral(", so that no stretch of it is left along the area.\n")
                        + (posts ? QStringLiteral("Posts not added.") : QStringLiteral("Joist data not added.")));
                closes = false;
                break;
            }
        }
    }
    if (closes) {
        if (posts) {
            // The drawing operation is kept open here: the prompt, key preview and cursor are set
            // for picking the reference point, and the boundary entries stay in place.
            PostAreaClosed = true;
            ArrayPrompt = TArrayPrompt::ReferencePoint;
            KeyPreview = true;
            host.setKeyPreview(true);
            Drawing = true;
            AwaitingFirstPoint = true;
            host.setDrawingCursor(true);
            ShowDrawingHint();
            return;
        }
        if (host.dialogs().addJoistArea(BoundaryLines)) {
            host.refreshMarks();
            // a later Undo goes back to the floor with this area on it
            recordUndo();
        }
    }
    host.freePlanPicture();
    EndDrawingOperation();
}

// ---------------------------------------------------------------------------
// Floor sheeting

void TPlanEditorState::sheetingClick(const QPoint& Screen)
{
    int mark = -1;
    if (host.job().SearchForLineMatch(Screen.x(), Screen.y(), host.currentFloor(), mark) && mark >= 0
        && host.job().GetJoistData().SetJoistData(mark, host.currentFloor()))
        ToggleSheetingJoistArea(mark);
}

// Adds a joist area to the selection, or takes it out if it is already in. An area joins only when
// no sheeting on the floor covers it and it matches the first selected area.
void TPlanEditorState::ToggleSheetingJoistArea(int LineMark)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    TTakeoffSheetingData& sheets = job.GetTakeoffSheetingData();
    const QString markText = QString::number(LineMark);
    for (bool more = sheets.SetSheetingAreaToStart(floor); more; more = sheets.SetNextSheetingArea()) {
        // The marks are compared as whole words, so that 12 is not found inside 112.
        if (sheets.GetSheetingJoistAreaMarks().split(u' ', Qt::SkipEmptyParts).contains(markText)) {
            message(QStringLiteral("Selected joist area already has floor sheeting on it."));
            return;
        }
    }
    if (SheetingJoistAreas.contains(markText)) {
        SheetingJoistAreas.removeAll(markText);
        host.repaint();
    } else if (!SheetingJoistAreas.isEmpty()) {
        // The first selected area is the reference. Its angle and spacing are copied out before
        // the clicked area is selected, because the same joist data object then answers for the
        // new area.
        TTakeJoistData& joists = job.GetJoistData();
        joists.SetJoistData(SheetingJoistAreas.first().toInt(), floor);
        const double angle = joists.GetJoistAngle();
        const int spacing = joists.GetJoistSpacing();
        joists.SetJoistData(LineMark, floor);
        if (joists.GetJoistAngle() != angle) {
            message(QStringLiteral("Selected joist area has a different orientaion to other selected areas.\nThis "
                                   "area will have to be sheeted seperately from the current selection."));
        } else if (joists.GetJoistSpacing() != spacing) {
            message(QStringLiteral("Selected joist area has a different spacing to other selected areas.\nThis area "
                                   "will have to be sheeted seperately from the current selection."));
        } else {
            SheetingJoistAreas.append(markText);
        }
    } else {
        SheetingJoistAreas.append(markText);
    }
    // Reached after a refused angle or spacing too, so the highlight is set again from the
    // unchanged selection.
    QList<int> marks;
    for (const QString& m : std::as_const(SheetingJoistAreas))
        marks.append(m.toInt());
    host.highlight(marks);
}

// Tells whether the selected joist areas form one group linked by shared boundaries, directly or
// through other selected areas. An empty or single selection passes, so finishSheeting tests for
// an empty one itself.
bool TPlanEditorState::SheetingAreasConnected()
{
    if (SheetingJoistAreas.size() < 2)
        return true;
    TTakeJoistData& joists = host.job().GetJoistData();
    const int floor = host.currentFloor();
    struct Record {
        int mark;
        Line extent;
    };
    QList<QList<Record>> records;
    for (const QString& area : std::as_const(SheetingJoistAreas)) {
        QList<Record> list;
        // An area that cannot be found still gets an empty list, which keeps records in step with
        // the selection. With no boundaries to share it cannot join the others, and the check then
        // fails.
        if (joists.SetJoistData(area.toInt(), floor)) {
            for (bool more = joists.SetJoistBoundaryToStart(); more; more = joists.SetNextJoistBoundary())
                list.append(Record{joists.GetJoistBoundarySearchMark(),
                                   Line{joists.GetJoistBoundaryStartExtent(), joists.GetJoistBoundaryEndExtent()}});
        }
        records.append(list);
    }
    // The group starts from the first area and grows. After each join the scan restarts at 1, as
    // an area passed over before may touch the new member: if area 1 touches only area 2, and area
    // 2 touches area 0, then 2 joins first and 1 on the next pass. Each restart adds an area, so
    // the loop ends.
    QList<bool> inSet(records.size(), false);
    inSet[0] = true;
    qsizetype i = 1;
    while (i < records.size()) {
        bool joined = false;
        if (!inSet[i]) {
            for (qsizetype k = 0; k < records.size() && !joined; ++k) {
                if (!inSet[k])
                    continue;
                for (const Record& a : std::as_const(records[i])) {
                    for (const Record& b : std::as_const(records[k])) {
                        QPoint at;
                        // Sharing an element is not enough; the stretches along it must touch as
                        // well. Two areas on one wall, at 0 to 2000 and 3000 to 5000, have no
                        // common boundary.
                        if (a.mark == b.mark && touches(a.extent, b.extent, 0, at)) {
                            joined = true;
                            break;
                        }
                    }
                    if (joined)
                        break;
                }
            }
        }
        if (joined) {
            inSet[i] = true;
            i = 1;
        } else {
            ++i;
        }
    }
    if (inSet.contains(false)) {
        message(QStringLiteral("It appears that the selected joist areas to lay floor sheets over do not have common "
                               "boundaries.\nSelect joist areas that have common boundaries to lay floor sheets over."));
        return false;
    }
    return true;
}

// Turns the selection into a sheeting area. It is added to the job first because the dialog edits
// it by its mark; if the dialog is not accepted the area is deleted again, and an undo step is
// recorded only when it stays. The operation ends in either case, and also when the areas are not
// connected.
void TPlanEditorState::finishSheeting()
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    if (!SheetingJoistAreas.isEmpty() && SheetingAreasConnected()) {
        const int mark = job.GetTakeoffSheetingData().AddSheetingArea(SheetingJoistAreas, job.LastMark, floor);
        if (host.dialogs().editFloorSheeting(mark))
            recordUndo();
        else
            job.DeleteFloorSheetArea(floor, mark);
    }
    EndDrawingOperation();
}
