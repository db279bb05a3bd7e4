// Measure, area, zoom window, dimension lines, posts, outlets and post arrays.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/controls/PromptHandler.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes a point as its X and Y with one blank between, so (1200, -300) becomes "1200 -300". Equal
// points always give equal text, which lets areaPoint compare entries as strings.
QString pointText(const QPoint& p)
{
    return QString::number(p.x()) + QLatin1Char(' ') + QString::number(p.y());
}

// Reverses pointText. A missing or unreadable word counts as 0, so an empty entry gives (0, 0) and
// no error.
QPoint pointOf(const QString& text)
{
    const QStringList w = text.split(u' ', Qt::SkipEmptyParts);
    return QPoint(w.value(0).toInt(), w.value(1).toInt());
}

} // namespace

// ---------------------------------------------------------------------------
// Measure and area

void TPlanEditorState::startMeasure()
{
    closeSnapAssistant(false);
    Mode = dmMeasure;
    host.CapturePlanPicture();
    AwaitingFirstPoint = true;
    KeyPreview = true;
    host.setKeyPreview(true);
    host.setDrawingCursor(true);
    ShowDrawingHint();
}

void TPlanEditorState::startArea()
{
    closeSnapAssistant(false);
    Mode = dmArea;
    // Corners left from an earlier run must go, because areaPoint closes the outline when a new
    // point equals the first entry.
    AreaPoints.clear();
    host.CapturePlanPicture();
    AwaitingFirstPoint = true;
    KeyPreview = true;
    host.setKeyPreview(true);
    host.setDrawingCursor(true);
    ShowDrawingHint();
}

void TPlanEditorState::startZoomWindow()
{
    closeSnapAssistant(true);
    Mode = dmZoomWindow;
    AwaitingFirstPoint = true;
    host.CapturePlanPicture();
    host.setDrawingCursor(true);
    ShowDrawingHint();
}

// Runs once per accepted point: the first is only stored in StartPoint, the second gives the
// distances and ends the command.
void TPlanEditorState::measurePoint(const QPoint& P)
{
    if (AwaitingFirstPoint) {
        StartPoint = P;
        AwaitingFirstPoint = false;
        return;
    }
    // Working in double keeps the squares from overflowing, as an int square does beyond 46340.
    // The differences keep their sign: from (3000, 0) to (0, 4000) dX is -3000, dY is 4000 and the
    // distance 5000.
    const double dX = double(P.x()) - StartPoint.x();
    const double dY = double(P.y()) - StartPoint.y();
    const double d = std::sqrt(dX * dX + dY * dY);
    const auto mm = [](double v) { return KelvraCompString::Real_to_str(v, 0, 0, 0); };
    message(QStringLiteral("Distance between points = ") + mm(d) + QStringLiteral(" mm\nX distance = ") + mm(dX)
            + QStringLiteral(" mm\nY distance = ") + mm(dY) + QStringLiteral(" mm"));
    EndDrawingOperation();
}

// Collects the corners of the outline and closes it when the first corner is given again. The
// closing point is stored too, so CalculateArea receives a list whose last entry repeats the
// first.
void TPlanEditorState::areaPoint(const QPoint& P)
{
    AwaitingFirstPoint = false;
    const QString text = pointText(P);
    // A point given twice in a row is stored once. Giving the very first point twice therefore
    // leaves one entry, and the size test below keeps that from counting as a closed outline.
    if (AreaPoints.isEmpty() || AreaPoints.last() != text)
        AreaPoints.append(text);
    StartPoint = P;
    if (AreaPoints.size() > 1 && AreaPoints.first() == text) {
        double area = 0;
        TakeoffUtilities::CalculateArea(area, AreaPoints);
        message(QStringLiteral("Area = ") + KelvraCompString::Real_to_str(area, 0, 2, 2) + QStringLiteral(" m2"));
        EndDrawingOperation();
    }
}

void TPlanEditorState::removeLastAreaPoint()
{
    if (!AreaPoints.isEmpty())
        AreaPoints.removeLast();
    // With no corner left the command is back at its first point. Otherwise StartPoint must step
    // back to the new last corner, since areaPoint keeps it on the latest one.
    AwaitingFirstPoint = AreaPoints.isEmpty();
    if (!AreaPoints.isEmpty())
        StartPoint = pointOf(AreaPoints.last());
    ShowDrawingHint();
}

void TPlanEditorState::finishArea()
{
    if (AreaPoints.isEmpty()) {
        EndDrawingOperation();
    } else {
        // An outline closes when its first point comes again, so the stored first corner is sent
        // in as the next point instead of working out the area here.
        ProcessPlanPoint(-1, -1, 0, 0, pointOf(AreaPoints.first()));
    }
    ShowDrawingHint();
}

// ---------------------------------------------------------------------------
// Dimension lines

void TPlanEditorState::dimensionClick(const QPoint& Screen)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    // This step is tested first because the positioning click is free: it is converted straight to
    // model coordinates and need not hit an existing point, unlike the picks further down.
    if (DimensionPositioning) {
        const QPoint linePoint = host.toModel(Screen);
        const TDimensionAlignment align = (Mode == dmDimHorizontal || Mode == dmContDimHorizontal) ? THorizontial
            : (Mode == dmDimVertical || Mode == dmContDimVertical)                                 ? TVertical
                                                                                                   : TAligned;
        bool added = true;
        if (isSingleDimMode())
            job.AddDimensionLineData(TrackStartPoint, TrackEndPoint, linePoint, -1, floor, align, nullptr);
        else if (Mode != dmContDimAligned)
            job.AddDimensionLineData(TrackStartPoint, TrackEndPoint, linePoint, -1, floor, align,
                                     &ContinuousDimPoints);
        else
            added = false; // no drawing exists for an aligned chain: nothing is made
        // Mode and the picked points are used above, so the operation may end only after the
        // dimension line has been added.
        EndDrawingOperation();
        host.recomputeFloor();
        if (added)
            recordUndo();
        host.repaint();
        return;
    }

    QPoint actual, screen;
    // A click that finds no point changes nothing, and the command waits at the same step.
    if (!job.SearchForPoint(Screen.x(), Screen.y(), floor, outlineFloor(), true, true, actual, screen, nullptr))
        return;
    if (AwaitingFirstPoint) {
        TrackStartPoint = actual;
        AwaitingFirstPoint = false;
        return;
    }
    TrackEndPoint = actual;
    if (isSingleDimMode()) {
        // Only the measured axis counts. Points (0, 0) and (0, 500) are refused for a horizontal
        // dimension but give 500 for a vertical one; an aligned one is refused only when both
        // coordinates match.
        if (Mode == dmDimHorizontal && TrackStartPoint.x() == actual.x()) {
            message(QStringLiteral("The horizontal distance between the two points is zero.\nDimension line not added."));
            EndDrawingOperation();
        } else if (Mode == dmDimVertical && TrackStartPoint.y() == actual.y()) {
            message(QStringLiteral("The vertical distance between the two points is zero.\nDimension line not added."));
            EndDrawingOperation();
        } else if (Mode == dmDimAligned && TrackStartPoint == actual) {
            message(QStringLiteral("The two selected points are the same.\nDimension line not added."));
            EndDrawingOperation();
        } else {
            DimensionPositioning = true;
        }
        return;
    }
    // The first pick was kept only in TrackStartPoint, so it opens the chain when the second pick
    // arrives and takes part in the duplicate check below.
    if (ContinuousDimPoints.isEmpty())
        ContinuousDimPoints.append(pointText(TrackStartPoint));
    // A chain may not hold two points at the same place along its axis. With X values 0 and 3000
    // listed, a horizontal chain refuses another point at X 3000 whatever its Y. The aligned chain
    // has no such check.
    for (const QString& entry : std::as_const(ContinuousDimPoints)) {
        const QPoint q = pointOf(entry);
        if (Mode == dmContDimHorizontal && q.x() == actual.x()) {
            message(QStringLiteral("The point selected is already in the list (ie the horizontial distance is already "
                                   "in the list).\nPoint not added."));
            return;
        }
        if (Mode == dmContDimVertical && q.y() == actual.y()) {
            message(QStringLiteral("The point selected is already in the list (ie the vertical distance is already in "
                                   "the list).\nPoint not added."));
            return;
        }
    }
    ContinuousDimPoints.append(pointText(actual));
}

// ---------------------------------------------------------------------------
// Posts and outlets

void TPlanEditorState::postPoint(const QPoint& ModelPoint, const QPoint& Screen, bool Absolute)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    switch (Mode) {
    case dmCopyPost:
    case dmCopyPostsMany: {
        // SetPosts comes first because GetPostsActual takes no mark and reads the post made
        // current here. If the post is not found nothing is copied, but the code after the switch
        // still runs.
        if (!job.SetPosts(SelectedLine, floor))
            break;
        QPoint source;
        job.GetPostsActual(source);
        // An absolute point is the place of the copy, a relative one an offset from the source: a
        // post at (1000, 2000) with offset (500, 0) is copied to (1500, 2000).
        host.copySelectedPost(Absolute ? ModelPoint : source + ModelPoint);
        host.recomputeFloor();
        recordUndo();
        host.repaint();
        break;
    }
    case dmCopyOutlet: {
        if (!job.SetToilets(SelectedLine, floor))
            break;
        QPoint source;
        job.GetToiletsActual(source);
        job.CopyCurrentToiletToNew(floor, Absolute ? ModelPoint : source + ModelPoint);
        host.recomputeFloor();
        recordUndo();
        host.repaint();
        break;
    }
    case dmWasteOutlet:
        PlacingPoint = Screen;
        host.repaint();
        job.AddToiletsData(ModelPoint, -1, floor);
        host.recomputeFloor();
        recordUndo();
        PlacingPoint.reset();
        host.repaint();
        break;
    case dmSinglePost: {
        // The place is set and repainted before the dialog opens, and reset afterwards whether or
        // not the dialog was accepted.
        PlacingPoint = Screen;
        host.repaint();
        PlanEditorPostData data;
        if (host.dialogs().askPostData(ModelPoint, false, data)) {
            // A mark entered in the dialog wins; an empty one is replaced by a new mark from the
            // host. A cancelled dialog adds no post and records no undo step.
            job.AddPostsData(ModelPoint, data.Mark.isEmpty() ? host.newPostMark() : data.Mark, -1, floor,
                             data.Description, data.Notes, data.Depth, data.Width);
            recordUndo();
            host.refreshMarks();
        }
        host.updateUndoMenu();
        PlacingPoint.reset();
        host.repaint();
        break;
    }
    default:
        return;
    }
    // Copying many posts stays active and waits for the next point; the other modes handled here
    // end after one.
    if (Mode == dmCopyPostsMany)
        AwaitingFirstPoint = true;
    else
        EndDrawingOperation();
}

// ---------------------------------------------------------------------------
// Post arrays

void TPlanEditorState::NextArrayPrompt()
{
    const bool area = Mode == dmPostArea;
    const auto ask = [this](TArrayPrompt next) {
        ArrayPrompt = next;
        ShowDrawingHint();
    };
    // ArrayPrompt holds the prompt just answered. A plain array asks for columns, rows and then
    // the spacings it needs; an area array takes its extent from the boundary and asks only for
    // the two spacings.
    switch (ArrayPrompt) {
    case TArrayPrompt::ReferencePoint:
        ask(area ? TArrayPrompt::ColumnSpacing : TArrayPrompt::Columns);
        return;
    case TArrayPrompt::Columns:
        ask(TArrayPrompt::Rows);
        return;
    case TArrayPrompt::Rows:
        if (ArrayColumns > 1) {
            ask(TArrayPrompt::ColumnSpacing);
            return;
        }
        // A single column needs no spacing, so a 1 by 4 array asks only for the row spacing. The
        // value is zeroed because CreatePostArray multiplies it by the column count, where an old
        // value would shift the corner.
        ColumnSpacing = 0;
        if (ArrayRows > 1) {
            ask(TArrayPrompt::RowSpacing);
            return;
        }
        RowSpacing = 0;
        CreatePostArray();
        return;
    case TArrayPrompt::ColumnSpacing:
        if (area || ArrayRows > 1) {
            ask(TArrayPrompt::RowSpacing);
            return;
        }
        RowSpacing = 0;
        CreatePostArray();
        return;
    case TArrayPrompt::RowSpacing:
        CreatePostArray();
        return;
    }
}

// Gives every post its own new mark and shares the other data; the undo step is recorded once,
// after the whole batch.
void TPlanEditorState::addPostsAt(const QList<QPoint>& Positions, const PlanEditorPostData& Data)
{
    TTakeoffData& job = host.job();
    const int floor = host.currentFloor();
    for (const QPoint& p : Positions)
        job.AddPostsData(p, host.newPostMark(), -1, floor, Data.Description, Data.Notes, Data.Depth, Data.Width);
    recordUndo();
    host.refreshMarks();
}

// Lays a grid through StartPoint over the boundary and keeps the positions inside it. Each column
// is cut with the boundary segments, and the sorted crossings are taken in pairs as the stretches
// that lie inside.
QList<QPoint> TPlanEditorState::areaArrayPositions() const
{
    // Negative distances lay out the same grid: the grid is stepped by
    // their sizes.
    const int cs = std::abs(ColumnSpacing);
    const int rs = std::abs(RowSpacing);
    QList<QPoint> positions;
    // A zero spacing would keep the stepping loops below from ever ending.
    if (cs == 0 || rs == 0 || BoundaryLines.isEmpty())
        return positions;
    struct Segment {
        QPoint a, b;
    };
    QList<Segment> segments;
    qint64 minX = 99999999, minY = 99999999, maxX = -99999999, maxY = -99999999;
    for (const QString& entry : BoundaryLines) {
        const QStringList w = entry.split(u' ', Qt::SkipEmptyParts);
        // Words 1 to 4 of an entry are the coordinates of the two ends; word 0 is not used here.
        const Segment s{QPoint(w.value(1).toInt(), w.value(2).toInt()), QPoint(w.value(3).toInt(), w.value(4).toInt())};
        segments.append(s);
        for (const QPoint& p : {s.a, s.b}) {
            minX = std::min<qint64>(minX, p.x());
            maxX = std::max<qint64>(maxX, p.x());
            minY = std::min<qint64>(minY, p.y());
            maxY = std::max<qint64>(maxY, p.y());
        }
    }
    // Steps back to or past the left edge, then one forward, so columns stay in line with
    // StartPoint. From 1000 with spacing 400 and edge 0: 600, 200, -200, then 200. A column
    // exactly on the edge is left out.
    qint64 firstX = StartPoint.x();
    while (firstX > minX)
        firstX -= cs;
    firstX += cs;
    qint64 firstY = StartPoint.y();
    while (firstY > minY)
        firstY -= rs;
    firstY += rs;

    for (qint64 x = firstX; x < maxX; x += cs) {
        QList<int> crossings;
        const QPoint low{int(x), int(minY)};
        const QPoint high{int(x), int(maxY)};
        for (const Segment& s : std::as_const(segments)) {
            if (s.a.x() == x && s.b.x() == x)
                continue; // runs along the column
            QPoint hit;
            // Two segments meeting on the column give the same Y, which is stored once.
            if (KelvraCompMath::FindLineCommonPoint(low, high, s.a, s.b, 0, hit) && !crossings.contains(hit.y()))
                crossings.append(hit.y());
        }
        std::sort(crossings.begin(), crossings.end());
        // Crossings 0, 3000, 5000 and 8000 fill 0 to 3000 and 5000 to 8000 and leave the gap
        // empty. With rows from 500 every 1000, that gives 500, 1500, 2500, 5500, 6500 and 7500. A
        // position on the lower crossing is kept, one on the upper is not.
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            for (qint64 y = firstY; y < crossings[i + 1]; y += rs)
                if (y >= crossings[i])
                    positions.append(QPoint(int(x), int(y)));
        }
    }
    return positions;
}

// Last step of both array commands. Cancelling the dialog adds no posts, yet the operation still
// ends.
void TPlanEditorState::CreatePostArray()
{
    TTakeoffData& job = host.job();
    const QPoint reference = StartPoint;
    PlanEditorPostData data;
    if (Mode == dmPostArea) {
        if (host.dialogs().askPostData(reference, true, data))
            addPostsAt(areaArrayPositions(), data);
    } else {
        // This corner lies one spacing beyond the last post: 3 columns at 2000 end at 4000, while
        // the corner is at 6000. Negative spacings put it on the other side, so all four limits
        // are tested.
        const QPoint c = reference + QPoint(ArrayColumns * ColumnSpacing, ArrayRows * RowSpacing);
        if (c.x() > job.GetExtentX() || c.x() < job.GetMinX() || c.y() > job.GetExtentY() || c.y() < job.GetMinY()) {
            // The max and min calls only ever widen the extent, leaving limits the corner does not
            // pass as they were.
            job.PutExtentXY_(std::max(c.x(), job.GetExtentX()), std::max(c.y(), job.GetExtentY()),
                             std::min(c.x(), job.GetMinX()), std::min(c.y(), job.GetMinY()));
            host.rescale();
        }
        if (host.dialogs().askPostData(reference, true, data)) {
            QList<QPoint> positions;
            // Posts run column by column, which is also the order in which addPostsAt asks for
            // their marks.
            for (int i = 0; i < ArrayColumns; ++i)
                for (int j = 0; j < ArrayRows; ++j)
                    positions.append(reference + QPoint(i * ColumnSpacing, j * RowSpacing));
            addPostsAt(positions, data);
        }
    }
    host.rescale();
    EndDrawingOperation();
}
