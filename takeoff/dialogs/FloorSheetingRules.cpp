/*
 * Edits one floor sheeting area directly in the job, so that the layout and the cost follow each
 * change. The constructor keeps a copy of the area and the extent of the main plan; Cancel copies
 * the first back and Close restores the second. The setters write a value into the area and go
 * through Relayout, which lays out the sheets and then refreshes the cost text. FitView changes
 * the extent, scale and screen coordinates of the job itself, and Paint and the two pick methods
 * work in those coordinates. The sheeting data holds one current area, so the methods select it by
 * mark and floor before they use it.
 */
#include "takeoff/dialogs/FloorSheetingRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/outputs/TakeOffFloorSheetDrawing.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int ViewBorder = 8;        // pixels round the area
constexpr int PlanBorder = 25;       // pixels round the plan of the main window
constexpr int ExtentMargin = 500;    // mm round the area's joist areas

} // namespace

FloorSheetingRules::FloorSheetingRules(const TakeoffDialogContext& Context, int Floor, int SheetingMark,
                                       QSize PlanSize, double ZoomFactor)
    : m_context(Context)
    , m_floor(Floor)
    , m_mark(SheetingMark)
    , m_planSize(PlanSize)
    , m_zoom(ZoomFactor)
{
    TTakeoffData& job = *m_context.TakeoffData;
    // Taken before FitView can replace them, and before the early return below, so Close has valid
    // values even when the area is not found.
    m_extentX = job.GetExtentX();
    m_extentY = job.GetExtentY();
    m_minX = job.GetMinX();
    m_minY = job.GetMinY();
    m_planScale = job.GetPlanScale();
    {
        const TDefaultSheetingData materials(m_context.SystemPath, m_context.DataBaseSystemPath,
                                             m_context.OrigionalDataBaseSystemPath);
        materials.GetAllSheetingMaterial(m_materials, true);
    }
    // Without the area m_backup stays empty, and Cancel then does nothing; the other methods look
    // the area up themselves and cope with its absence.
    PSheetingData a = area();
    if (!a) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("An unexpected error has occured while retrieving the sheeting data."));
        return;
    }
    // Copied before the material is corrected below, so Cancel also brings back a material name
    // that is no longer in the lists.
    m_backup = std::make_unique<TSheetingData>(*a);
    // a material no longer in the lists gives the first one
    if (!m_materials.contains(a->SheetingMaterial, Qt::CaseInsensitive))
        a->SheetingMaterial = m_materials.value(0);
    // An entry with SearchMark 0 and this sheeting mark stands for the area in the member
    // schedule. updateCost looks for the same pair, so without the entry the area would have
    // nothing to be costed through. The search first prevents a second entry when the dialog is
    // opened again.
    QList<TSchedulePointer>& schedule = job.GetStartMemberSchedule();
    const bool listed = std::any_of(schedule.cbegin(), schedule.cend(), [&](const TSchedulePointer& e) {
        return e.SearchMark == 0 && e.FloorSheetingSearchMark == m_mark;
    });
    if (!listed)
        TakeOffScheduleUnit::AddSchedulePointer_(schedule, m_floor, 0, m_mark);
}

FloorSheetingRules::~FloorSheetingRules() = default;

// Finds the area by mark and floor on every call and makes it the current one, or returns null.
// Callers that have run something else on the job in between call it again instead of keeping the
// old pointer.
PSheetingData FloorSheetingRules::area()
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    return sheeting.SetSheetingArea(m_mark, m_floor) ? sheeting.GetSheetingData() : nullptr;
}

// Joins the first four characters of the default sheeting code, the area's number and the floor
// label: code "FS", number 2 and label "Floor 1" give "Sheeting Area FS2, Floor 1". Without
// settings the code is left out.
QString FloorSheetingRules::Title() const
{
    TTakeoffData& job = *m_context.TakeoffData;
    const QString code = m_context.TakeoffSettings ? m_context.TakeoffSettings->GetDefaultSheetingCode().left(4)
                                                   : QString();
    TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
    // GetSheetingAreaNumber is given only the floor, so the area has to be the current one before
    // the call.
    sheeting.SetSheetingArea(m_mark, m_floor);
    return QStringLiteral("Sheeting Area ") + code + QString::number(sheeting.GetSheetingAreaNumber(m_floor)) +
           QStringLiteral(", ") + job.GetFloorLabel(m_floor);
}

// Hands out copies, so changing the result does not touch the job. An area that is not found gives
// the default fields.
FloorSheetingFields FloorSheetingRules::Fields() const
{
    FloorSheetingFields f;
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    if (!sheeting.SetSheetingArea(m_mark, m_floor))
        return f;
    const TSheetingData& a = *sheeting.GetSheetingData();
    f.Material = a.SheetingMaterial;
    f.UseOffCuts = a.UseOffCutsAlongNextRow;
    f.MinimumSheetWidth = a.MinimumSheetWidth;
    f.ManualSetNumberOfSheets = a.ManualSetNumberOfSheets;
    f.ManualNumberOfSheets = a.ManualNumberOfSheets;
    return f;
}

// Stores the name first, because Relayout takes no arguments and works from what the area holds.
// The change is in the job at once; only Cancel takes it back.
void FloorSheetingRules::SetMaterial(const QString& Material)
{
    if (PSheetingData a = area()) {
        a->SheetingMaterial = Material;
        Relayout();
    }
}

void FloorSheetingRules::SetUseOffCuts(bool On)
{
    if (PSheetingData a = area()) {
        a->UseOffCutsAlongNextRow = On;
        Relayout();
    }
}

void FloorSheetingRules::SetMinimumSheetWidth(int Width)
{
    if (PSheetingData a = area()) {
        a->MinimumSheetWidth = Width;
        Relayout();
    }
}

// The area must be selected before the flag is read, which the order of the two conditions
// ensures; no area counts as no setout.
bool FloorSheetingRules::SetoutDefined() const
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    return sheeting.SetSheetingArea(m_mark, m_floor) && sheeting.GetSetoutPointDefined();
}

// Counts the sheets of the area, 0 when it is not found. Accept measures a manual number against
// this count.
int FloorSheetingRules::NumberOfSheets() const
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    return sheeting.SetSheetingArea(m_mark, m_floor) ? sheeting.CountNumberOfSheets() : 0;
}

QString FloorSheetingRules::NumberText() const
{
    if (!SetoutDefined())
        return {};
    return QStringLiteral("Number of sheets required = ") + QString::number(NumberOfSheets());
}

// To be called after any change to the area that affects the sheets. Without a setout point there
// is nothing to lay them out from, so only the cost is refreshed.
void FloorSheetingRules::Relayout()
{
    if (!area())
        return;
    TTakeoffData& job = *m_context.TakeoffData;
    // Besides testing the point, SetoutDefined leaves this area the current one; LayoutFloorSheets
    // is given the floor but no mark.
    if (SetoutDefined()) {
        job.GetTakeoffSheetingData().LayoutFloorSheets(m_context.SystemPath, m_context.DataBaseSystemPath,
                                                       m_context.OrigionalDataBaseSystemPath, job, m_floor);
    }
    updateCost();
}

// Works in two steps whose order matters: first the area's schedule entry is filled again from its
// present values, then the overall cost is asked for. The other way round the total would be
// requested while the entry still held the old values.
void FloorSheetingRules::updateCost()
{
    TTakeoffData& job = *m_context.TakeoffData;
    if (area() && m_context.ClientData) {
        for (TSchedulePointer& entry : job.GetStartMemberSchedule()) {
            if (entry.SearchMark != 0 || entry.FloorSheetingSearchMark != m_mark)
                continue;
            // The cost profile is looked up by the job's path and file name, so a job without a
            // file name goes on with an empty profile.
            const QString profile = m_context.FName.isEmpty()
                                        ? QString()
                                        : m_context.ClientData->GetTimberCostProfileToUse(
                                              m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath,
                                              m_context.FPath, m_context.FName);
            TakeOffScheduleUnit::SetFloorSheetMemberSchedulePtr(
                m_context.ClientData->GetMaterialCodeType(), entry, job, m_context.TakeoffSettings, m_floor,
                m_context.SystemPath, profile, m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath);
            // One entry per area is enough, as the constructor adds one only when none is listed.
            break;
        }
    }
    // A copy, so that setting the floor for the costing leaves the dialog's own context as it was.
    TakeoffDialogContext costing = m_context;
    costing.CurrentFloor = m_floor;
    const std::optional<double> cost = TakeoffDialogServices::orderDialogs().GetOverAllCost(costing);
    // No cost clears the text instead of leaving an outdated figure; a cost of 1234.5 shows as
    // "Total Cost $1234.50".
    m_costText = cost ? QStringLiteral("Total Cost $") + QString::number(*cost, 'f', 2) : QString();
}

// Fits the view to the joist areas the sheeting area covers: it takes the box round their boundary
// lines, adds the margin, and sets the job's extent, scale and screen coordinates from it. These
// belong to the whole job, so Close must follow before the main plan is used again.
void FloorSheetingRules::FitView(QSize PaintBox)
{
    PSheetingData a = area();
    if (!a)
        return;
    TTakeoffData& job = *m_context.TakeoffData;
    // Starting at the opposite limits lets the first point set all four values. If no joist area
    // matches, maxX stays below minX and the method leaves before touching the job's view.
    int maxX = std::numeric_limits<int>::min(), maxY = maxX;
    int minX = std::numeric_limits<int>::max(), minY = minX;
    TTakeJoistData& joists = job.GetJoistData();
    // The marks are kept as one text separated by blanks, so they are compared as whole words;
    // mark 1 does not match 12.
    const QStringList marks = a->JoistAreaMarks.split(u' ', Qt::SkipEmptyParts);
    for (bool more = joists.SetJoistAreaToStart(m_floor); more; more = joists.SetNextJoist()) {
        const TJoistData& j = *joists.GetJoistDataPtr();
        if (!marks.contains(QString::number(j.SearchMark)))
            continue;
        for (const TJoistBoundaryRecord& r : j.StartJoistBoundaryRecord)
            for (const QPoint& p : {r.StartExtent, r.EndExtent}) {
                maxX = std::max(maxX, p.x());
                maxY = std::max(maxY, p.y());
                minX = std::min(minX, p.x());
                minY = std::min(minY, p.y());
            }
    }
    if (maxX < minX)
        return;   // no joist area to show
    // The screen coordinates change below, so the next Paint has to build the support list anew;
    // it passes this flag on and clears it.
    m_rebuild = true;
    // The order is fixed: the scale is worked out from the extent, and the screen coordinates from
    // the scale. CacScale takes the height before the width.
    job.PutExtentXY_(maxX + ExtentMargin, maxY + ExtentMargin, minX - ExtentMargin, minY - ExtentMargin);
    job.CacScale(PaintBox.height(), PaintBox.width(), ViewBorder);
    const double scale = job.GetPlanScale();
    const int freeWidth = PaintBox.width() - 2 * ViewBorder;
    const int freeHeight = PaintBox.height() - 2 * ViewBorder;
    int offsetX = 0, offsetY = 0;
    // Centres the plan across the free width. With an 800 pixel box, scale 0.05, minX 0 and maxX
    // 10000, the free width is 784, the plan takes 0.05 * 11000 = 550, and the offset is (784 -
    // 550) / 2 = 117.
    if (freeWidth > scale * (maxX + ExtentMargin))
        offsetX = int(std::lround((freeWidth - scale * (maxX - minX + 2 * ExtentMargin)) / 2));
    // a quarter of the free height, not half
    if (freeHeight > scale * (maxY + ExtentMargin))
        offsetY = int(std::lround((freeHeight - scale * (maxY - minY + 2 * ExtentMargin)) / 2)) / 2;
    // The origin is the scaled lower corner less the offset; in the example above that is -25 -
    // 117 = -142 across.
    job.CalcScreenCoordinate_(m_context.ClientData ? m_context.ClientData->GetMaterialCodeType() : mct_Australia,
                              int(std::lround(scale * (minX - ExtentMargin))) - offsetX,
                              int(std::lround(scale * (minY - ExtentMargin))) - offsetY, m_floor,
                              m_context.SystemPath);
}

double FloorSheetingRules::Scale() const
{
    return m_context.TakeoffData->GetPlanScale();
}

namespace {

constexpr int MinimumWindowWidth = 540;
constexpr int MinimumWindowHeight = 330;

// Returns the first wall with the mark, or null. The pointer leads into the list passed in, so it
// is good only while that list stays unchanged.
const TWallData* wallOf(const QList<TWallData>& Walls, int Mark)
{
    for (const TWallData& w : Walls)
        if (w.SearchMark == Mark)
            return &w;
    return nullptr;
}

QPoint listPoint(const QStringList& List, int At)
{
    QPoint p;
    TakeoffUtilities::GetPointfromList(List, At, p);
    return p;
}

} // namespace

// Appends the lines of the element with this mark. The kinds are tried in turn, from the subfloor
// through beams, lintels and walls to construction lines, and the first match ends the search; an
// unknown mark adds nothing. The selected element is drawn black and 4 pixels wide. Trying beams
// and lintels moves the cursors of their lists.
void FloorSheetingRules::elementStrokes(int Mark, const TTakeoffSystemdata& S, QList<SheetingStroke>& Out)
{
    TTakeoffData& job = *m_context.TakeoffData;
    const bool selected = Mark == m_selected;
    // The two lambdas below read this by reference, so each branch has to set its colour before it
    // calls them.
    TColor colour = clBlack;
    // the element's first and second line, then its cavity lines
    const auto lines = [&](const QPoint& a, const QPoint& b, const QPoint& c, const QPoint& d) {
        const QColor pen = selected ? QColor(Qt::black) : KXFontMap::toQColor(colour);
        Out.append({a, b, pen, selected ? 4 : 2});
        Out.append({c, d, pen, selected ? 4 : 1});
    };
    const auto cavities = [&](const QPoint& a, const QPoint& b, const QPoint& c, const QPoint& d) {
        const QColor pen = selected ? QColor(Qt::black) : KXFontMap::toQColor(colour);
        Out.append({a, b, pen, 1});
        Out.append({c, d, pen, 1});
    };
    if (TStartSubFloorData* sub = job.GetSubFloorData().floorLists(m_floor)) {
        for (const TSubExternalBoundary& b : sub->StartExternalBoundary) {
            if (b.SearchMark != Mark)
                continue;
            colour = S.GetExtWallColor();
            lines(b.StartPointScreen, b.EndPointScreen, b.StartIntScreen, b.EndIntScreen);
            // A cavity line whose two ends coincide has no length and is taken as no cavity.
            if (b.StartCavity1 != b.EndCavity1)
                cavities(b.StartCavity1Screen, b.EndCavity1Screen, b.StartCavity2Screen, b.EndCavity2Screen);
            return;
        }
        for (const TInternalBearerRecord& b : sub->StartInternalBearerRecord) {
            if (b.SearchMark != Mark)
                continue;
            colour = S.GetBeamColor();
            // Each side of a bearer is held as lists of start and end points. Taking the first
            // start and the last end draws the side as one line over its whole length.
            lines(listPoint(b.BearerLeftStartScreenList, 0),
                  listPoint(b.BearerLeftEndScreenList, int(b.BearerLeftEndScreenList.size()) - 1),
                  listPoint(b.BearerRightStartScreenList, 0),
                  listPoint(b.BearerRightEndScreenList, int(b.BearerRightEndScreenList.size()) - 1));
            return;
        }
    }
    TTakeoffElementData& elements = job.GetElementData();
    if (elements.SetFloorBeam(Mark, m_floor)) {
        const TElemenData& e = *elements.GetFloorBeamPtr();
        colour = e.DesignBeam ? S.GetBeamColor() : S.GetBeamOthersColor();
        lines(e.StartScreenCo_ord_, e.EndScreenCo_ord, e.StartIntScreen, e.EndIntScreen);
        return;
    }
    if (elements.SetLintels(Mark, m_floor)) {
        const TElemenData& e = *elements.GetLintelsPtr();
        colour = S.GetLintelColor();
        lines(e.StartScreenCo_ord_, e.EndScreenCo_ord, e.StartIntScreen, e.EndIntScreen);
        return;
    }
    const TTakeoffWallData& walls = job.GetTakeoffWallData();
    if (const TWallData* w = wallOf(walls.GetStartExternalWall(m_floor), Mark)) {
        colour = S.GetExtWallColor();
        lines(w->StartScreenCo_ord, w->EndScreenCo_ord, w->StartIntScreen, w->EndIntScreen);
        if (w->StartCavity1Actual != w->EndCavity1Actual)
            cavities(w->StartCavity1Screen, w->EndCavity1Screen, w->StartCavity2Screen, w->EndCavity2Screen);
        return;
    }
    if (const TWallData* w = wallOf(walls.GetStartInternalWall(m_floor), Mark)) {
        colour = S.GetIntWallColor();
        lines(w->StartScreenCo_ord, w->EndScreenCo_ord, w->StartIntScreen, w->EndIntScreen);
        return;
    }
    // A construction line has a single line, so it is appended here directly and not through the
    // lambda for pairs.
    if (const QList<TConstructData>* construct = job.GetConstructData().lines(m_floor)) {
        for (const TConstructData& c : *construct) {
            if (c.SearchMark != Mark)
                continue;
            colour = S.GetConstructColor();
            Out.append({c.StartScreenCo_ord, c.EndScreenCo_ord,
                        selected ? QColor(Qt::black) : KXFontMap::toQColor(colour), selected ? 4 : 2});
            return;
        }
    }
}

// Collects the lines in drawing order: all walls of the floor first, then the boundaries and
// internal supports of the area's joist areas. The later ones lie on top, so a selected wall shows
// black over its normal colour.
QList<SheetingStroke> FloorSheetingRules::Strokes()
{
    QList<SheetingStroke> out;
    PSheetingData a = area();
    if (!a)
        return out;
    const QStringList marks = a->JoistAreaMarks.split(u' ', Qt::SkipEmptyParts);
    // Supplies the colours when the context has no settings. It must live as long as S, which may
    // refer to it.
    const TTakeoffSystemdata defaults;
    const TTakeoffSystemdata& S = m_context.TakeoffSettings ? *m_context.TakeoffSettings : defaults;
    TTakeoffData& job = *m_context.TakeoffData;

    const TTakeoffWallData& walls = job.GetTakeoffWallData();
    const QColor external = KXFontMap::toQColor(S.GetExtWallColor());
    for (const TWallData& w : walls.GetStartExternalWall(m_floor)) {
        out.append({w.StartScreenCo_ord, w.EndScreenCo_ord, external, 2});
        out.append({w.StartIntScreen, w.EndIntScreen, external, 1});
        if (w.StartCavity1Actual != w.EndCavity1Actual) {
            out.append({w.StartCavity1Screen, w.EndCavity1Screen, external, 1});
            out.append({w.StartCavity2Screen, w.EndCavity2Screen, external, 1});
        }
    }
    const QColor internal = KXFontMap::toQColor(S.GetIntWallColor());
    for (const TWallData& w : walls.GetStartInternalWall(m_floor)) {
        out.append({w.StartScreenCo_ord, w.EndScreenCo_ord, internal, 2});
        out.append({w.StartIntScreen, w.EndIntScreen, internal, 1});
    }

    // the elements' marks first, as drawing an element moves the cursors
    // of the element lists
    QList<int> boundaries, supports;
    TTakeJoistData& joists = job.GetJoistData();
    // The joist cursor goes back to the start for each mark, so the result follows the order of
    // the marks in the area and not that of the joist list.
    for (const QString& m : marks) {
        for (bool more = joists.SetJoistAreaToStart(m_floor); more; more = joists.SetNextJoist()) {
            const TJoistData& j = *joists.GetJoistDataPtr();
            if (QString::number(j.SearchMark) != m)
                continue;
            for (const TJoistBoundaryRecord& r : j.StartJoistBoundaryRecord)
                boundaries.append(r.SearchMark);
            for (const TInternalSupportRecord& r : j.StartInternalSupportRecord)
                supports.append(r.SearchMark);
            break;
        }
    }
    for (const QList<int>* list : {&boundaries, &supports})
        for (const int mark : *list)
            elementStrokes(mark, S, out);
    return out;
}

// Draws the white ground, the lines and the sheets, then brings the support list up to date.
// PickSetout and SelectSupport search that list, so it is made even when missing settings or
// client data keep the sheets from being drawn.
void FloorSheetingRules::Paint(KXCanvas& Canvas, QSize PaintBox, bool Transparent)
{
    if (!area())
        return;
    TTakeoffData& job = *m_context.TakeoffData;
    // The settings are shared, so their screen colour is only borrowed and put back at the end. A
    // return added between the two would leave it white for the rest of the program.
    TTakeoffSystemdata* settings = m_context.TakeoffSettings;
    // the sheets are drawn for a white ground
    const TColor screen = settings ? settings->GetScreenColor() : clWhite;
    if (settings)
        settings->PutScreenColor(clWhite);
    Canvas.setBrushColor(Qt::white);
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setPen(QPen(Qt::white));
    Canvas.rectangle(0, 0, PaintBox.width(), PaintBox.height());
    for (const SheetingStroke& s : Strokes()) {
        Canvas.setPen(QPen(s.Colour, s.Width));
        Canvas.moveTo(s.From.x(), s.From.y());
        Canvas.lineTo(s.To.x(), s.To.y());
    }
    TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
    if (settings && m_context.ClientData) {
        // DrawCurrentFloorSheet is given no mark, so the area to draw must be the current one.
        sheeting.SetSheetingArea(m_mark, m_floor);
        TakeOffFloorSheetDrawing::DrawCurrentFloorSheet(
            m_context.ClientData->GetMaterialCodeType(), Canvas, *settings, job, m_floor, m_context.SystemPath,
            Transparent, true, true, *m_context.ClientData, m_context.DataBaseSystemPath,
            m_context.OrigionalDataBaseSystemPath);
    }
    // Selected again, as the drawing had the job in its hands and the next call is likewise given
    // only the floor.
    sheeting.SetSheetingArea(m_mark, m_floor);
    sheeting.GenerateSheetingSupportList(job, m_floor, m_rebuild);
    m_rebuild = false;
    if (settings)
        settings->PutScreenColor(screen);
}

// Raises a stored size to the minimum and moves a corner that lies off the screen to 0, each
// direction by itself. A stored 400 x 300 at left 2000, top 50 on a 1920 x 1080 screen becomes 540
// x 330 at left 0, top 50.
QRect FloorSheetingRules::WindowPlacement(const TTakeoffSystemdata& Settings, QSize Screen)
{
    const int width = std::max(Settings.GetSheetingDlgWidth(), MinimumWindowWidth);
    const int height = std::max(Settings.GetSheetingDlgHeight(), MinimumWindowHeight);
    int left = Settings.GetSheetingDlgLeft();
    int top = Settings.GetSheetingDlgTop();
    if (left < 0 || left > Screen.width())
        left = 0;
    if (top < 0 || top > Screen.height())
        top = 0;
    return QRect(left, top, width, height);
}

// Stores the values as they are; the limits are applied when WindowPlacement reads them.
void FloorSheetingRules::StoreWindowPlacement(TTakeoffSystemdata& Settings, const QRect& Window)
{
    Settings.PutSheetingDlgWidth(Window.width());
    Settings.PutSheetingDlgHeight(Window.height());
    Settings.PutSheetingDlgTop(Window.top());
    Settings.PutSheetingDlgLeft(Window.left());
}

// Puts the setout point on the support point nearest to the click, however far away that is, and
// lays out the sheets from it. False means that there is no area or that it has no support points.
bool FloorSheetingRules::PickSetout(const QPoint& Pixel)
{
    PSheetingData a = area();
    if (!a)
        return false;
    if (a->StartSheetingSupportList.isEmpty()) {
        // a pick before the first paint: the supports are not listed yet
        m_context.TakeoffData->GetTakeoffSheetingData().GenerateSheetingSupportList(*m_context.TakeoffData, m_floor,
                                                                                     true);
        a = area();
    }
    double best = std::numeric_limits<double>::max();
    std::optional<QPoint> at;
    for (const TSheetingSupportList& s : a->StartSheetingSupportList) {
        // Each support offers six points, the two ends of its left, right and centre lines. The
        // distance is measured on the screen, but the point kept is the actual one, so the result
        // does not depend on the zoom.
        const std::pair<QPoint, QPoint> points[] = {
            {s.LeftStartScreen, s.LeftStartActual},     {s.LeftEndScreen, s.LeftEndActual},
            {s.RightStartScreen, s.RightStartActual},   {s.RightEndScreen, s.RightEndActual},
            {s.CentreStartScreen, s.CentreStartActual}, {s.CentreEndScreen, s.CentreEndActual},
        };
        for (const auto& [screen, actual] : points) {
            // For a click at (100, 100), a point at (103, 104) is 5 pixels away and wins over one
            // at (110, 100), which is 10 away.
            const double d = std::hypot(double(screen.x() - Pixel.x()), double(screen.y() - Pixel.y()));
            if (d < best) {   // the first found wins a tie
                best = d;
                at = actual;
            }
        }
    }
    if (!at)
        return false;
    // Both values must be set before Relayout, which lays out sheets only when the setout is
    // defined.
    a->SetoutPoint = *at;
    a->SetoutPointDefined = true;
    Relayout();
    return true;
}

// Selects the support whose line is found at the click and returns its mark, or -1. The old
// selection is dropped first, so a click that finds no suitable line clears it. The mark steers
// the highlighting in elementStrokes and the two boundary conditions below.
int FloorSheetingRules::SelectSupport(const QPoint& Pixel)
{
    m_selected = -1;
    PSheetingData a = area();
    if (!a)
        return m_selected;
    QPoint s1, e1, s2, e2;
    int lineMark = -1;
    bool intSkin = false;
    double dist = 9999999;
    TTakeoffData& job = *m_context.TakeoffData;
    // Only the mark is used from the results; the line's ends, skin and distance are required by
    // the call.
    if (job.SearchForLine(Pixel.x(), Pixel.y(), m_floor, 0, s1, e1, s2, e2, lineMark, intSkin, dist) &&
        lineMark >= 0) {
        a = area();
        // The search covers the lines of the floor, so a line counts only if this area lists it as
        // a support that can be included.
        for (const TSheetingSupportList& s : a->StartSheetingSupportList)
            if (s.ElementSearchMark == lineMark && s.CanInclude)
                m_selected = lineMark;
    }
    return m_selected;
}

// The condition is kept per area and per element mark. With nothing selected the answer is false,
// which does not mean that sheeting is switched off there.
bool FloorSheetingRules::PlaceSheetingOn() const
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    return m_selected >= 0 && sheeting.SetSheetingArea(m_mark, m_floor) &&
           sheeting.GetBoundaryConditionsPlaceSheetingOn(m_selected);
}

bool FloorSheetingRules::CoverFullWidth() const
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    return m_selected >= 0 && sheeting.SetSheetingArea(m_mark, m_floor) &&
           sheeting.GetBoundaryConditionsSheetCoverFullWidth(m_selected);
}

// Acts on the support last chosen by SelectSupport and does nothing without one. The sheets are
// laid out again, as the condition decides where sheeting is placed.
void FloorSheetingRules::SetPlaceSheetingOn(bool On)
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    if (m_selected < 0 || !sheeting.SetSheetingArea(m_mark, m_floor))
        return;
    sheeting.PutBoundaryConditionsPlaceSheetingOn(m_selected, On);
    Relayout();
}

void FloorSheetingRules::SetCoverFullWidth(bool Full)
{
    TTakeoffSheetingData& sheeting = m_context.TakeoffData->GetTakeoffSheetingData();
    if (m_selected < 0 || !sheeting.SetSheetingArea(m_mark, m_floor))
        return;
    sheeting.PutBoundaryConditionsSheetCoverFullWidth(m_selected, Full);
    Relayout();
}

// Checks the fields and stores them; true tells the caller that it may close. After a refusal the
// area keeps what the setters have written so far, as nothing from Fields is stored before all
// checks have passed.
bool FloorSheetingRules::Accept(const FloorSheetingFields& Fields)
{
    PSheetingData a = area();
    if (!a)
        return true;   // nothing to store
    if (!a->SetoutPointDefined) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No setout point for the floor sheets has been defined."));
        return false;
    }
    if (Fields.ManualSetNumberOfSheets) {
        // With 20 sheets required and 18 entered the user is asked, and only Yes goes on; 20 or
        // more pass without a question.
        if (Fields.ManualNumberOfSheets < NumberOfSheets()) {
            if (newkelvrawerr::KELVRAMessageDlg(
                    QStringLiteral("The number of floor sheets you have entered to supply is less than what is "
                                   "required to cover the floor area. Do you wish to continue with your selection?"),
                    mtInformation, mbYes | mbNo, 0) != mrYes)
                return false;
        } else if (Fields.ManualNumberOfSheets <= 0) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("You have elected to manually set the number of floor sheets required, however you "
                               "have not entered the number of sheets to supply. Please enter this value before "
                               "continuing."));
            return false;
        }
    }
    // Looked up again, because NumberOfSheets and the message boxes ran since the first lookup.
    a = area();
    a->SheetingMaterial = Fields.Material;
    a->UseOffCutsAlongNextRow = Fields.UseOffCuts;
    a->MinimumSheetWidth = Fields.MinimumSheetWidth;
    a->ManualSetNumberOfSheets = Fields.ManualSetNumberOfSheets;
    a->ManualNumberOfSheets = Fields.ManualNumberOfSheets;
    // Refreshes the schedule entry and the cost but not the layout; a changed off-cut or width
    // setting reaches the sheets through its own setter.
    updateCost();
    return true;
}

// Writes the constructor's copy over the area, undoing everything the setters and picks stored in
// it, then refreshes the schedule entry and the cost so they match again.
void FloorSheetingRules::Cancel()
{
    if (!m_backup)
        return;
    if (PSheetingData a = area()) {
        TTakeoffSheetingData::CopyPointer(*m_backup, *a);
        updateCost();
    }
}

// Gives the main plan back the view it had before FitView, in the same order: extent, scale,
// screen coordinates. It restores only the view, so it is needed after Accept as well as after
// Cancel.
void FloorSheetingRules::Close()
{
    TTakeoffData& job = *m_context.TakeoffData;
    job.PutExtentXY_(m_extentX, m_extentY, m_minX, m_minY);
    // The plan's size is multiplied by the zoom, so a plan 1000 wide and 800 high at zoom 1.5 is
    // scaled to 1200 high and 1500 wide.
    job.CacScale(m_planSize.height() * m_zoom, m_planSize.width() * m_zoom, PlanBorder);
    // ConvertPointtoScreen may only be called now, after CacScale, so that the origin is converted
    // with the main plan's scale and not the dialog's.
    job.CalcScreenCoordinate_(m_context.ClientData ? m_context.ClientData->GetMaterialCodeType() : mct_Australia,
                              job.ConvertPointtoScreen(m_minX), job.ConvertPointtoScreen(m_minY), m_floor,
                              m_context.SystemPath);
}
