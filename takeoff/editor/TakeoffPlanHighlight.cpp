/*
 * Draws a thick outline over the plan around what is picked: a leader, a dimension line, a
 * building element, a set of joist areas or a boundary still being chosen. A public function sets
 * the pen first and the helpers draw with whatever pen is current. Elements are found by mark and
 * floor, either by walking a list or through a Set call on the job that selects a record. The
 * getters after such a call take no mark, so they must follow it directly, and drawing a highlight
 * changes which record the job has selected.
 */
#include "takeoff/editor/TakeoffPlanHighlight.h"

#include "core/load/KelvraCommonTypes.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <cmath>

namespace TakeoffPlanHighlight {

namespace {

constexpr TColor Black = 0x000000;

void line(KXCanvas& Canvas, QPoint a, QPoint b)
{
    Canvas.moveTo(a.x(), a.y());
    Canvas.lineTo(b.x(), b.y());
}

// Joins the points in list order and leaves the line open; an empty list draws nothing.
void polyline(KXCanvas& Canvas, const QStringList& points)
{
    QPoint p;
    for (int i = 0; i < points.size(); ++i) {
        TakeoffUtilities::GetPointfromList(points, i, p);
        if (i == 0)
            Canvas.moveTo(p.x(), p.y());
        else
            Canvas.lineTo(p.x(), p.y());
    }
}

// A square 4 pixels across round the point.
void square(KXCanvas& Canvas, QPoint p)
{
    // Without a brush the inside stays unfilled, so the plan under the square remains visible.
    Canvas.setBrushStyle(Qt::NoBrush);
    Canvas.rectangle(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2);
}

// A rectangle centred on the point, Depth wide and Width high in mm.
void box(KXCanvas& Canvas, double scale, QPoint p, int Depth, int Width)
{
    // Sizes are rounded to whole pixels before halving, so an odd size puts the spare pixel on the
    // right or bottom. At scale 0.5 a Depth of 90 gives w = 45, and a centre at x = 100 gives a
    // box from 78 to 123.
    const int w = int(std::nearbyint(scale * Depth));
    const int h = int(std::nearbyint(scale * Width));
    const int left = p.x() - w / 2;
    const int top = p.y() - h / 2;
    Canvas.setBrushStyle(Qt::NoBrush);
    Canvas.rectangle(left, top, left + w, top + h);
}

// A null list counts as empty, and the first of several equal marks wins. The result points into
// the list itself, so it holds only while the list is unchanged.
template <typename List>
const auto* findMark(const List* list, int mark)
{
    if (list)
        for (const auto& item : *list)
            if (item.SearchMark == mark)
                return &item;
    // The cast gives both returns the same pointer type, which the deduced return type requires; a
    // bare nullptr would not compile.
    return static_cast<const typename List::value_type*>(nullptr);
}

// Tries one kind of element after another and stops at the first that knows the mark, so the order
// decides if two kinds share a number. True means the element was found, even if it had too few
// points to draw.
bool highlightElement(KXCanvas& Canvas, TTakeoffData& job, int floor, int mark, int sheetingMark)
{
    if (const TStartSubFloorData* lists = job.GetSubFloorData().floorLists(floor)) {
        if (const auto* b = findMark(&lists->StartExternalBoundary, mark)) {
            line(Canvas, b->StartPointScreen, b->EndPointScreen);
            line(Canvas, b->StartIntScreen, b->EndIntScreen);
            return true;
        }
        if (const auto* b = findMark(&lists->StartInternalBearerRecord, mark)) {
            // A bearer side is held as lists of pieces. Taking the first start and the last end
            // gives one line over the full length: with three pieces, from start 0 to end 2,
            // across any gaps.
            QPoint a, e;
            TakeoffUtilities::GetPointfromList(b->BearerLeftStartScreenList, 0, a);
            TakeoffUtilities::GetPointfromList(b->BearerLeftEndScreenList, int(b->BearerLeftEndScreenList.size()) - 1, e);
            line(Canvas, a, e);
            TakeoffUtilities::GetPointfromList(b->BearerRightStartScreenList, 0, a);
            TakeoffUtilities::GetPointfromList(b->BearerRightEndScreenList, int(b->BearerRightEndScreenList.size()) - 1,
                                               e);
            line(Canvas, a, e);
            return true;
        }
    }
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    for (const QList<TWallData>* list : {walls.ExternalList(floor), walls.InternalList(floor)})
        if (const auto* w = findMark(list, mark)) {
            line(Canvas, w->StartScreenCo_ord, w->EndScreenCo_ord);
            line(Canvas, w->StartIntScreen, w->EndIntScreen);
            return true;
        }
    // Beams and lintels share this record type, so one lambda draws both; girder trusses are tried
    // between them.
    const auto element = [&](const TElementList* list) {
        if (const auto* e = findMark(list, mark)) {
            line(Canvas, e->StartScreenCo_ord_, e->EndScreenCo_ord);
            line(Canvas, e->StartIntScreen, e->EndIntScreen);
            return true;
        }
        return false;
    };
    if (element(job.GetElementData().GetFloorBeamstartPtr(floor)))
        return true;
    if (job.SetGirderTrussData(mark, floor)) {
        line(Canvas, job.GetGirderTrussScreenStartPoint(), job.GetGirderTrussScreenEndPoint());
        return true;
    }
    if (element(job.GetElementData().GetLintelsstartPtr(floor)))
        return true;
    if (job.SetPosts(mark, floor)) {
        QPoint p;
        job.GetPostsScreen(p);
        box(Canvas, job.GetPlanScale(), p, job.GetPostsDepth(), job.GetPostsWidth());
        return true;
    }
    if (job.SetToilets(mark, floor)) {
        QPoint p;
        job.GetToiletsScreen(p);
        box(Canvas, job.GetPlanScale(), p, job.GetToiletsDepth(), job.GetToiletsWidth());
        return true;
    }
    // The boundary function takes no mark: it draws the joist area that this call has just
    // selected.
    if (job.GetJoistData().SetJoistData(mark, floor)) {
        DrawJoistBoundary(Canvas, job);
        return true;
    }
    // Sheeting goes by its own mark, and is reached only when no kind above has claimed the line
    // mark.
    if (sheetingMark >= 1) {
        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        if (sheeting.SetSheetingArea(sheetingMark, floor)) {
            // The sheeting has no outline of its own here; it is shown through its joist areas.
            // With "12 15" areas 12 and 15 are outlined, and a mark not found on this floor is
            // skipped.
            const QString areas = sheeting.GetSheetingJoistAreaMarks();
            for (const QString& word : areas.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (job.GetJoistData().SetJoistData(KelvraCompString::Str_to_Int(word), floor))
                    DrawJoistBoundary(Canvas, job);
            return true;
        }
    }
    if (job.SetServiceData(mark, floor)) {
        const QStringList* left = job.GetServiceScreenLeft();
        // A service is drawn by its two sides when the left one has at least two points, otherwise
        // by its centre line, if that has two.
        if (!left || left->size() < 2) {
            const QStringList* centre = job.GetServiceScreenCo_Ord();
            if (centre && centre->size() >= 2)
                polyline(Canvas, *centre);
        } else {
            polyline(Canvas, *left);
            const QStringList* right = job.GetServiceScreenRight();
            if (right && right->size() >= 2)
                polyline(Canvas, *right);
        }
        return true;
    }
    if (job.GetConstructData().SetConstructData(mark, floor)) {
        QPoint a, b;
        job.GetConstructData().GetConstructScreen(a, b);
        line(Canvas, a, b);
        return true;
    }
    return false;
}

} // namespace

// Needs a successful SetJoistData call first, and a pen already set by the caller.
void DrawJoistBoundary(KXCanvas& Canvas, TTakeoffData& TakeoffData)
{
    TTakeJoistData& joists = TakeoffData.GetJoistData();
    QStringList boundary;
    joists.GetJoistBoundaries(boundary);
    QList<QPoint> points;
    for (int i = 0; i < boundary.size(); ++i) {
        QPoint p;
        TakeoffUtilities::GetPointfromList(boundary, i, p);
        // The joist offsets are added after the conversion, so they count in screen units and do
        // not scale with the plan.
        points.append(TakeoffData.ConverttoScreen(p, true) + QPoint(joists.GetJoistXOffSet(), joists.GetJoistYOffSet()));
    }
    // first() must not be called on an empty list.
    if (points.isEmpty())
        return;
    Canvas.moveTo(points.first().x(), points.first().y());
    for (int i = 1; i < points.size(); ++i)
        Canvas.lineTo(points.at(i).x(), points.at(i).y());
    // Closes the outline: four corners give three lines in the loop and the fourth here.
    Canvas.lineTo(points.first().x(), points.first().y());
}

// A leader mark of 1 or more takes precedence over a dimension mark, and that over the element
// marks. Once such a mark is given the function ends there, even if the lookup fails, so callers
// pass -1 for the kinds they don't mean.
void HighlightItem(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor, int LineMark,
                   int LeaderMark, int DimensionMark, int SheetingSearchMark)
{
    Canvas.setPen(QPen(KXFontMap::toQColor(TakeoffUtilities::SetColor(Black, ScreenColor)), 4));
    if (LeaderMark >= 1) {
        TTakeOffTextData& texts = TakeoffData.GetTextData();
        if (texts.SetLeader(LeaderMark, CurrentFloor)) {
            const TRect r = texts.GetLeaderTextBoundingScreenRect();
            Canvas.setBrushStyle(Qt::NoBrush);
            Canvas.rectangle(r.Left, r.Top, r.Right, r.Bottom);
            const QPoint s = texts.GetLeaderStartScreenPoint();
            const QPoint e = texts.GetLeaderEndScreenPoint();
            square(Canvas, s);
            // The middle handle uses whole-number division: ends at x = 10 and 21 put it at 15.
            square(Canvas, QPoint((s.x() + e.x()) / 2, (s.y() + e.y()) / 2));
            square(Canvas, e);
        }
        return;
    }
    if (DimensionMark >= 1) {
        if (TakeoffData.SetDimensionLine(DimensionMark, CurrentFloor)) {
            QPoint p1, p2, p3, p4;
            // The four points form one open path of three strokes.
            TakeoffData.GetDimensionLinePlotPoints(p1, p2, p3, p4);
            Canvas.moveTo(p1.x(), p1.y());
            Canvas.lineTo(p2.x(), p2.y());
            Canvas.lineTo(p3.x(), p3.y());
            Canvas.lineTo(p4.x(), p4.y());
        }
        return;
    }
    highlightElement(Canvas, TakeoffData, CurrentFloor, LineMark, SheetingSearchMark);
}

// Here an entry is converted whole as one joist area mark; those not found on the floor are passed
// over.
void HighlightSheetingJoistAreas(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor,
                                 const QStringList& SheetingJoistAreas)
{
    Canvas.setPen(QPen(KXFontMap::toQColor(TakeoffUtilities::SetColor(Black, ScreenColor)), 4));
    for (const QString& entry : SheetingJoistAreas)
        if (TakeoffData.GetJoistData().SetJoistData(KelvraCompString::Str_to_Int(entry), CurrentFloor))
            DrawJoistBoundary(Canvas, TakeoffData);
}

void ShowBoundarySelection(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor,
                           const QImage& PlanPicture, const QRect& Client, const QStringList& BoundaryLines,
                           const QStringList& BoundaryInnerLines)
{
    // The stored picture goes down first, covering earlier highlights, so the lines must be drawn
    // after it. With a null picture they are added to what the canvas already shows.
    if (!PlanPicture.isNull())
        Canvas.stretchDraw(Client, PlanPicture);
    Canvas.setPen(QPen(KXFontMap::toQColor(TakeoffUtilities::SetColor(Black, ScreenColor)), 4));
    const QPoint offset(TakeoffData.ConvertPointtoScreen(TakeoffData.GetMinX()),
                        TakeoffData.ConvertPointtoScreen(TakeoffData.GetMinY()));
    const auto drawList = [&](const QStringList& list, bool inner) {
        for (int i = 0; i < list.size(); ++i) {
            const QStringList words = list.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            QPoint a, b;
            // The first and last entries are looked up by their mark, while those between carry
            // their own coordinates. A lone entry counts as first and is looked up.
            if (i == 0 || i == list.size() - 1) {
                const int mark = KelvraCompString::Str_to_Int(words.at(0));
                if (inner)
                    TakeoffData.GetLineMarkInternalScreen(mark, CurrentFloor, a, b);
                else
                    TakeoffData.GetLineMarkExternalScreen(mark, CurrentFloor, a, b);
            } else {
                // A middle entry "7 0 0 3000 0" runs from (0, 0) to (3000, 0); its first word is
                // not used, and missing words read as 0.
                const auto word = [&](int n) { return n < words.size() ? KelvraCompString::Str_to_Int(words.at(n)) : 0; };
                // The signs differ by axis: with an offset of (20, 30), a converted point (100,
                // 200) lands at (80, 230).
                const QPoint shift(-offset.x(), offset.y());
                a = TakeoffData.ConverttoScreen(QPoint(word(1), word(2)), true) + shift;
                b = TakeoffData.ConverttoScreen(QPoint(word(3), word(4)), true) + shift;
            }
            line(Canvas, a, b);
        }
    };
    drawList(BoundaryLines, false);
    drawList(BoundaryInnerLines, true);
}

// A null List means a single selection given by the marks; an empty List draws nothing and the
// marks are ignored.
void HighlightSelectedItems(KXCanvas& Canvas, TTakeoffData& TakeoffData, int CurrentFloor, TColor ScreenColor,
                            int LineMark, int LeaderMark, int DimensionMark, int SheetingSearchMark,
                            const QStringList* List)
{
    if (!List) {
        HighlightItem(Canvas, TakeoffData, CurrentFloor, ScreenColor, LineMark, LeaderMark, DimensionMark,
                      SheetingSearchMark);
        return;
    }
    for (const QString& entry : *List) {
        const QStringList words = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        const int mark = KelvraCompString::Str_to_Int(words.at(0));
        const QString kind = words.at(1);
        if (kind == QLatin1String("L"))
            HighlightItem(Canvas, TakeoffData, CurrentFloor, ScreenColor, mark, -1, -1, -1);
        else if (kind == QLatin1String("T"))
            HighlightItem(Canvas, TakeoffData, CurrentFloor, ScreenColor, -1, mark, -1, -1);
        else if (kind == QLatin1String("D"))
            HighlightItem(Canvas, TakeoffData, CurrentFloor, ScreenColor, -1, -1, mark, -1);
    }
}

} // namespace TakeoffPlanHighlight
