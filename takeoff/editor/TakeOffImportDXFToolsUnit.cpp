/*
 * Shows a DXF drawing beneath the plan and lets the user trace walls, beams, posts and
 * construction lines from it into the takeoff data. A mouse click is turned from pixels into
 * drawing units, snapped to a nearby point or line, and fed to a small state machine that waits
 * for a start, a second point and, for walls, a side. The panel draws into a bitmap, and mouse
 * moves draw their feedback on a copy of it. The conversions depend on the view window and scale,
 * so the kept screen points are worked out again after each zoom.
 */
#include "takeoff/editor/TakeOffImportDXFToolsUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/load/KelvraCommonTypes.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXFontMap.h"
#include "drawing/dxf/TDXF.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/editor/PlanImportServices.h"

#include <QFile>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace TakeOffImportDXFToolsUnit {

namespace {
// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Inside this namespace it is
// found before the library's round, so the conversions below share the one rule.
int round(double v)
{
    return RealToInt::roundHalfEvenToInt(v);
}
} // namespace

// Gives the unused part of the paint box in drawing units, for the conversions to shift by half of
// it. At scale 0.1 a window 4000 wide fills 400 of 600 pixels, so OffX is 200 / 0.1 = 2000. A side
// that fills the box gets 0, and so do both sides when the scale is 0, which avoids the division.
void GetDXFCentringOffsets(int& OffX, int& OffY, const TDXFView& View)
{
    OffX = 0;
    OffY = 0;
    const double s = View.Scale;
    if (s == 0.0)
        return;
    const TDXFViewWindow& w = View.Window;
    const int W = View.PaintBox.width(), H = View.PaintBox.height();
    const int width = round(s * (double(w.Right) - w.Left));
    if (width < W)
        OffX = round((W - width) / s);
    // negative for a window whose top lies above its bottom
    const int height = round(s * (double(w.Bottom) - w.Top));
    // With Top 3000, Bottom 0, scale 0.1 and a box 400 high, the height is -300 and OffY becomes
    // 700 / 0.1 = 7000. The large value is intended: both conversions measure Y from Top and count
    // on it.
    if (height < H)
        OffY = round((H - height) / s);
}

// Drawing Y runs upwards and screen Y downwards, so Y is taken away from the box height, made even
// by 2 * (H / 2). With the window from Top 3000 to Bottom 0, scale 0.1, height 400 and OffY 7000,
// Y 3000 lands at 400 - 350 = 50 and Y 0 at 400 - 50 = 350, leaving equal margins.
void DXFToScreenPoint(const QPoint& DrawingPoint, const TDXFView& View, QPoint& ScreenPoint)
{
    int offX = 0, offY = 0;
    GetDXFCentringOffsets(offX, offY, View);
    const double s = View.Scale;
    const TDXFViewWindow& w = View.Window;
    const int H = View.PaintBox.height();
    ScreenPoint = QPoint(round((double(DrawingPoint.x()) + offX / 2 - w.Left) * s),
                         2 * (H / 2) - round((double(DrawingPoint.y()) + offY / 2 - w.Top) * s));
}

// Undoes DXFToScreenPoint, apart from rounding; a change to one needs the matching change in the
// other. A scale of 0 gives the origin, as there is nothing to divide by.
void ScreenToDXFPoint(const QPoint& ScreenPoint, const TDXFView& View, QPoint& DrawingPoint)
{
    const double s = View.Scale;
    if (s == 0.0) {
        DrawingPoint = QPoint(0, 0);
        return;
    }
    int offX = 0, offY = 0;
    GetDXFCentringOffsets(offX, offY, View);
    const TDXFViewWindow& w = View.Window;
    // Y is mirrored about the middle of the window. With Top 3000, Bottom 0, scale 0.1 and OffY
    // 7000, pixel 50 gives 2 * 1500 - (500 + 3000 - 3500) = 3000, the top edge again.
    DrawingPoint = QPoint(round(ScreenPoint.x() / s + w.Left) - offX / 2,
                          2 * round(w.Top + (double(w.Bottom) - w.Top) / 2) -
                              round(ScreenPoint.y() / s + w.Top - offY / 2));
}

} // namespace TakeOffImportDXFToolsUnit

using namespace TakeOffImportDXFToolsUnit;

namespace {

const QColor kFeedback(0, 255, 0); // lime

TDXFViewWindow windowOf(const QRect& r)
{
    return {r.left(), r.top(), r.right(), r.bottom()};
}

// The underlay a job keeps for a floor: the full path of the DXF file the
// user chose, or a name of a file in the program folder. A kept name that
// would lead out of the program folder, or a full path to anything but a
// DXF file, opens nothing: false, with the reason in `error`.
bool underlayFile(const QString& SystemPath, const QString& name, QString* path, QString* error)
{
    const QString stored = SuitePaths::fromStored(name);
    if (!stored.startsWith(u'/'))
        return SuitePaths::resolveInside(SystemPath, name, path, error);
    // The ending is compared without regard to case, so "PLAN.DXF" passes as well.
    if (!stored.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive)) {
        *error = QStringLiteral("The file name \"%1\" is not the name of a DXF file, so it is not used.").arg(name);
        return false;
    }
    *path = SuitePaths::resolve(QString(), stored);
    return true;
}

} // namespace

TDXFTracePanel::TDXFTracePanel(TDXF& Drawing, WallImportContext& Context, TDXFTraceHost& Host)
    : m_drawing(Drawing), m_context(Context), m_host(Host)
{
}

QString TDXFTracePanel::missingFileMessage(const QString& FileName)
{
    return QStringLiteral("The DXF file ") + u'"' + FileName + u'"' + QStringLiteral(" can not be found?");
}

QString TDXFTracePanel::unreadableFileMessage(const QString& FileName, const QString& Reason)
{
    return QStringLiteral("The DXF file ") + u'"' + FileName + u'"' + QStringLiteral(" could not be read.") +
           (Reason.isEmpty() ? QString() : u'\n' + Reason);
}

const TTakeoffSystemdata& TDXFTracePanel::settings() const
{
    static const TTakeoffSystemdata noSettings;
    return m_context.TakeoffSystemdata ? *m_context.TakeoffSystemdata : noSettings;
}

QColor TDXFTracePanel::screenColour() const
{
    return KXFontMap::toQColor(settings().GetScreenColor());
}

// Built afresh for each conversion, because a redraw or zoom changes the window and scale. The X
// scale serves for both axes.
TDXFView TDXFTracePanel::view() const
{
    return TDXFView{m_paintBox, m_view, m_drawing.xScaleFactor};
}

// The snapping reach: ten pixels expressed in drawing units, so it feels the same at any zoom. A
// scale of 0.05 gives 200 units; a scale of 0 gives no reach.
int TDXFTracePanel::tolerance() const
{
    return m_drawing.yScaleFactor == 0.0 ? 0 : RealToInt::roundHalfEvenToInt(10.0 / m_drawing.yScaleFactor);
}

bool TDXFTracePanel::wallMode() const
{
    return m_mode == TDXFTraceMode::ExternalWalls || m_mode == TDXFTraceMode::InternalWalls;
}

// Opens the panel for the current floor. A stored name that is refused or whose file is gone shows
// a message and closes the panel again through DXFFinishBtnClick. With no stored name the user is
// asked for a file, and cancelling leaves the panel open without a drawing.
void TDXFTracePanel::TraceFile1Click()
{
    m_open = true;
    m_host.setTracePanelVisible(true);
    m_host.SetMainControlsEnabled(false);
    TTakeoffData& job = *m_context.TakeoffData;
    const int floor = m_context.CurrFloor;
    const QString name = job.GetDXFPlans(floor);
    QString file;
    QString refused;
    if (!name.isEmpty() && !underlayFile(m_context.SystemPath, name, &file, &refused)) {
        newkelvrawerr::KELVRAShowMessage(refused);
        DXFFinishBtnClick();
        return;
    }
    if (!name.isEmpty() && !QFile::exists(file)) {
        newkelvrawerr::KELVRAShowMessage(missingFileMessage(name));
        DXFFinishBtnClick();
        return;
    }
    if (name.isEmpty()) {
        const QString chosen = m_context.dialogs().chooseImportFile(m_context.SystemPath, QStringLiteral("*.DXF|*.DXF"),
                                                                    QStringLiteral(".DXF"));
        if (!chosen.isEmpty())
            job.PutDXFPlans(floor, chosen);
    }
    LoadFloorDXF();
    // The old zoom steps belong to the view before this load, so they are dropped before the new
    // one is drawn and measured.
    ClearDXFZoomStack();
    RedrawDXFPanel(true, m_showPlan);
}

// Reads the stored name again, so it also picks up one that TraceFile1Click has just put there. A
// failure shows its message and returns before the layer list is replaced.
void TDXFTracePanel::LoadFloorDXF()
{
    const QString name = m_context.TakeoffData->GetDXFPlans(m_context.CurrFloor);
    if (name.isEmpty())
        return;
    QString file;
    QString refused;
    if (!underlayFile(m_context.SystemPath, name, &file, &refused)) {
        newkelvrawerr::KELVRAShowMessage(refused);
        return;
    }
    if (!m_drawing.load(file)) {
        newkelvrawerr::KELVRAShowMessage(unreadableFileMessage(name, m_drawing.lastError()));
        return;
    }
    QStringList layers;
    m_drawing.GetAllLayerNames(layers);
    m_host.setLayerList(layers);
    PrintLocRec output;
    output.BotX = m_paintBox.width();
    output.BotY = m_paintBox.height();
    m_drawing.SetWindowInfo(nullptr, false, output, 0.0, true, 8, screenColour());
}

// Repaints the bitmap from the drawing and, if asked, the plan over it. SetPlanScale also fits the
// plan to the drawing's zoom, which is needed when the view changes and not for a mere repaint.
void TDXFTracePanel::RedrawDXFPanel(bool SetPlanScale, bool ShowPlan)
{
    const QSize old = m_bitmap.size();
    // At least one pixel each way, so that a painter can be opened on the image even while the box
    // has no size.
    const QSize size(std::max(1, m_paintBox.width()), std::max(1, m_paintBox.height()));
    if (m_bitmap.size() != size)
        m_bitmap = QImage(size, QImage::Format_RGB32);
    m_bitmap.fill(screenColour());
    {
        QPainter painter(&m_bitmap);
        if (m_open) {
            PrintLocRec output;
            output.BotX = size.width();
            output.BotY = size.height();
            m_drawing.SetWindowInfo(&painter, false, output, 0.0, true, 8, screenColour());
            m_drawing.drawZoom(m_drawing.GetCurrentWindowMinExt(), m_drawing.GetCurrentWindowMaxExt());
            // The painter lives in this block alone, so the drawing must let go of it before it is
            // destroyed.
            m_drawing.setCanvas(nullptr, false, screenColour());
        }
        if (SetPlanScale) {
            TTakeoffData& job = *m_context.TakeoffData;
            const QRect zoom = m_drawing.GetZoomWindow();
            const TRect viewRect{zoom.left(), zoom.top(), zoom.right(), zoom.bottom()};
            // The order matters: the job gets its new scale and the panel its new window before
            // the window's corner is converted to a screen position and the plan recalculated from
            // it.
            job.SetDXFScale(viewRect, TRect{0, 0, size.width(), size.height()}, m_drawing.xScaleFactor);
            SetDXFViewWindow(windowOf(zoom));
            job.CalcScreenCoordinate_(m_context.mct, job.ConvertPointtoScreen(m_view.Left),
                                      job.ConvertPointtoScreen(m_view.Bottom), m_context.CurrFloor,
                                      m_context.SystemPath);
        }
        if (ShowPlan)
            m_host.drawPlan(painter);
    }
    // After a change of size the picture is drawn a second time, without scaling the plan. The
    // inner call finds the size unchanged, so it goes no deeper, and it does the copying and
    // refreshing below, hence the return.
    if (!old.isEmpty() && old != size) {
        RedrawDXFPanel(false, m_showPlan);
        return;
    }
    // The two images share their pixels at this point; DXFPaintBoxMouseMove sees that and makes a
    // real copy before it draws.
    m_feedback = m_bitmap;
    m_host.refreshPaintBox();
}

// Reverses the host calls made by TraceFile1Click, which also uses it as its way out on an error.
// With m_open false a redraw leaves the drawing out.
void TDXFTracePanel::DXFFinishBtnClick()
{
    m_open = false;
    m_host.setTracePanelVisible(false);
    m_host.SetMainControlsEnabled(true);
    m_host.Extents2Click();
}

// Forgets the trace and also a zoom rectangle that was being picked, so a new command starts from
// a clean state.
void TDXFTracePanel::resetTrace()
{
    m_mode = TDXFTraceMode::None;
    m_startPending = false;
    m_secondPending = false;
    m_first = m_second = m_firstScreen = m_secondScreen = QPoint();
    m_wallType.clear();
    m_zoomWindow = false;
    m_firstCornerPending = false;
    m_servicePoints.clear();
}

// The reset comes first because it clears the wall type the picker is about to fill. The mode is
// set after the picker returns; until then it is None, and clicks on the panel trace nothing.
void TDXFTracePanel::startMode(TDXFTraceMode Mode)
{
    resetTrace();
    if (Mode == TDXFTraceMode::ExternalWalls || Mode == TDXFTraceMode::InternalWalls)
        m_wallType = m_host.ShowSelectWallDlg(Mode == TDXFTraceMode::ExternalWalls);
    m_mode = Mode;
    m_startPending = true;
    m_secondPending = false;
    m_host.ShowDrawingHint(hint());
}

void TDXFTracePanel::DXFTraceExternalWallsBtnClick()
{
    startMode(TDXFTraceMode::ExternalWalls);
}

void TDXFTracePanel::DXFTraceInternalWallsClick()
{
    startMode(TDXFTraceMode::InternalWalls);
}

void TDXFTracePanel::DXFTracePostsBtnClick()
{
    startMode(TDXFTraceMode::Posts);
}

void TDXFTracePanel::DXFTraceConstructionLinesBtnClick()
{
    startMode(TDXFTraceMode::ConstructionLines);
}

void TDXFTracePanel::DXFTraceBeamsBtnClick()
{
    startMode(TDXFTraceMode::Beams);
}

void TDXFTracePanel::DXFTreaceServicesBtnClick()
{
    startMode(TDXFTraceMode::Services);
}

// Words the next step from the same flags that act() moves on. A zoom in progress comes first
// because it takes the next click. When neither a start nor a second point is awaited, a wall is
// waiting for its side, which is what the third text asks for.
QString TDXFTracePanel::hint() const
{
    if (m_zoomWindow)
        return m_firstCornerPending ? QStringLiteral("Select first corner of the area you wish to zoom into")
                                    : QStringLiteral("Select second corner of the area you wish to zoom into");
    struct Texts {
        TDXFTraceMode mode;
        const char* start;
        const char* second;
        const char* neither;
    };
    static const Texts texts[] = {
        {TDXFTraceMode::ExternalWalls,
         "Click onto the start point of the external wall, or select the line you wish to copy as a external wall",
         "Click onto the end point of the external wall", "Click onto the inside of the external wall"},
        {TDXFTraceMode::InternalWalls,
         "Click onto the start point of the internal wall, or select the line you wish to copy as a internal wall",
         "Click onto the end point of the internal wall", "Click onto the opposite side of the internal wall"},
        {TDXFTraceMode::ConstructionLines,
         "Click onto the start point of the construction line, or select the line you wish to copy as a "
         "construction line",
         "Click onto the end point of the construction line", ""},
        {TDXFTraceMode::Posts, "Click onto the location of the posts", "Click onto the location of the posts",
         "Click onto the location of the posts"},
        {TDXFTraceMode::Services,
         "Click onto the start point of the service, or select the line you wish to copy as a service",
         "Click onto the end point of the service", ""},
        {TDXFTraceMode::Beams, "Click onto the start point of the beam, or select the line you wish to copy as a beam",
         "Click onto the end point of the beam", ""},
    };
    for (const Texts& t : texts) {
        if (t.mode != m_mode)
            continue;
        if (m_startPending)
            return QString::fromLatin1(t.start);
        if (m_secondPending)
            return QString::fromLatin1(t.second);
        return QString::fromLatin1(t.neither);
    }
    return {};
}

// Decides what a click has hit before act() uses it. A pending zoom corner takes the click before
// any tracing. A click that hits nothing changes no state and just shows the hint again.
void TDXFTracePanel::DXFPaintBoxMouseDown(const QPoint& Pos, bool RightButton)
{
    if (RightButton)
        return;
    if (m_zoomWindow) {
        zoomWindowClick(Pos);
        m_host.ShowDrawingHint(hint());
        return;
    }
    if (m_mode != TDXFTraceMode::None && m_drawing.yScaleFactor != 0.0) {
        QPoint P;
        ScreenToDXFPoint(Pos, view(), P);
        const int t = tolerance();
        QPoint point, lineStart, lineEnd;
        const bool pointFound = m_drawing.FindClosestPoint(P, t, point);
        bool lineFound = false;
        // A point is preferred to a line. Lines count only where a whole one can be copied: not
        // for posts, not while an end point is awaited, and for walls not once the start is given.
        if (!pointFound && !m_secondPending && m_mode != TDXFTraceMode::Posts && (!wallMode() || m_startPending))
            lineFound = m_drawing.FindClosestLine(P, t, lineStart, lineEnd);
        // The side of a wall may be clicked in open space, so this step needs no snap.
        const bool sideClick = wallMode() && !m_startPending && !m_secondPending;
        if (pointFound || lineFound || sideClick) {
            act(Pos, P, pointFound, point, lineFound, lineStart, lineEnd);
            // Drawn again after act() so that an added element shows; the view is the same, so the
            // plan keeps its scale.
            RedrawDXFPanel(false, m_showPlan);
        }
    }
    m_host.ShowDrawingHint(hint());
}

// Moves the trace one step on. Two points finish a beam or construction line, and m_startPending
// is set again so that another can follow without choosing the command anew. A wall goes on to a
// third state, with both flags off, where the click gives its side.
void TDXFTracePanel::act(const QPoint& Pos, const QPoint& P, bool PointFound, const QPoint& Point, bool LineFound,
                         const QPoint& LineStart, const QPoint& LineEnd)
{
    TTakeoffData& job = *m_context.TakeoffData;
    const int floor = m_context.CurrFloor;
    if (m_startPending) {
        if (LineFound) {
            switch (m_mode) {
            case TDXFTraceMode::ConstructionLines:
                job.GetConstructData().AddConstructData(LineStart, LineEnd, job.LastMark, floor, &job);
                break;
            case TDXFTraceMode::Beams:
                addBeam(LineStart, LineEnd);
                break;
            case TDXFTraceMode::ExternalWalls:
            case TDXFTraceMode::InternalWalls:
                // A picked line gives a wall both ends at once, so the second point is skipped and
                // the side is asked for next.
                m_first = LineStart;
                m_second = LineEnd;
                recomputeTraceScreenPoints();
                m_startPending = false;
                m_secondPending = false;
                break;
            default:
                break;
            }
            return;
        }
        // A post needs a single point, so the start stays pending and each further click on a
        // point adds another.
        if (m_mode == TDXFTraceMode::Posts) {
            addPost(Point);
            return;
        }
        m_first = Point;
        DXFToScreenPoint(m_first, view(), m_firstScreen);
        m_startPending = false;
        m_secondPending = true;
        if (m_mode == TDXFTraceMode::Services)
            m_servicePoints = {TakeoffUtilities::PointToString(Point)};
        return;
    }
    if (m_secondPending) {
        if (!PointFound)
            return;
        switch (m_mode) {
        case TDXFTraceMode::ConstructionLines:
            // The first point is the one kept from the earlier click; the snapped Point is used
            // for the end, not the raw click, so lines meet exactly.
            job.GetConstructData().AddConstructData(m_first, Point, job.LastMark, floor, &job);
            m_startPending = true;
            m_secondPending = false;
            break;
        case TDXFTraceMode::Beams:
            addBeam(m_first, Point);
            m_startPending = true;
            m_secondPending = false;
            break;
        case TDXFTraceMode::ExternalWalls:
        case TDXFTraceMode::InternalWalls:
            m_second = Point;
            m_secondScreen = Pos;
            m_secondPending = false;
            break;
        default:
            break;
        }
        return;
    }
    if (wallMode()) {
        // The unsnapped position is passed, since it tells which side was meant and is not a
        // corner of the wall.
        addWall(P);
        m_startPending = true;
        m_secondPending = false;
    }
}

// On one floor the mark and the two ends are what differ between traced beams; the rest is
// constant or comes from the context. The mark is fetched first because the beam is stored under
// it.
void TDXFTracePanel::addBeam(const QPoint& StartP, const QPoint& EndP)
{
    TTakeoffData& job = *m_context.TakeoffData;
    const int floor = m_context.CurrFloor;
    const QString mark = job.SetMark(4, floor, settings(), m_context.LastFilePath, m_context.LastFileName, true);
    job.AddFloorBeamData(m_context.mct, mark, StartP, EndP, QString(), QString(), QString(), QStringLiteral("90"),
                         QStringLiteral("45"), QString(), QString(), QStringLiteral("L"), m_context.SystemPath, floor,
                         -1, false, true, m_context.DefaultFloorBeamData);
}

// P is the snapped drawing point, so the post sits exactly on it. As with beams, the mark is
// obtained before the data is added.
void TDXFTracePanel::addPost(const QPoint& P)
{
    TTakeoffData& job = *m_context.TakeoffData;
    const int floor = m_context.CurrFloor;
    const QString mark = job.SetMark(6, floor, settings(), m_context.LastFilePath, m_context.LastFileName, false);
    job.AddPostsData(P, mark, -1, floor, QString(), QString(), 90, 90);
}

void TDXFTracePanel::addWall(const QPoint& Click)
{
    // the side of the click: the nearer of the two lines 100 mm either side
    QPoint s = m_first, e = m_second, leftStart, leftEnd, rightStart, rightEnd, c1, c2, c3, c4;
    TakeoffUtilities::SetSkinCo_ordinates(s, e, leftStart, leftEnd, c1, c2, c3, c4, QStringLiteral("L"), 100, 0, 0);
    // The ends are set again so that the second call does not depend on what the first left in s
    // and e.
    s = m_first;
    e = m_second;
    TakeoffUtilities::SetSkinCo_ordinates(s, e, rightStart, rightEnd, c1, c2, c3, c4, QStringLiteral("R"), 100, 0, 0);
    const auto distance = [&](const QPoint& p) { return std::hypot(double(Click.x()) - p.x(), double(Click.y()) - p.y()); };
    // Comparing the start points is enough, however far along the wall the click is. For a wall
    // from (0, 0) to (4000, 0) the starts lie at (0, 100) and (0, -100); a click at (3000, 50) is
    // 3000.4 from the first and 3003.7 from the second. A click exactly on the line gives "R".
    const QString orientation = distance(rightStart) > distance(leftStart) ? QStringLiteral("L") : QStringLiteral("R");

    TTakeoffData& job = *m_context.TakeoffData;
    QString grade;
    if (m_mode == TDXFTraceMode::InternalWalls) {
        int thickness = 0;
        TakeoffUtilities::GetIntWallDimensions_(thickness, m_context.SystemPath, m_context.DataBaseSystemPath,
                                                m_context.OrigionalDataBaseSystemPath, m_wallType, true, grade);
        // The orientation was found looking from m_first to m_second, so the ends must be stored
        // in that order; swapping them would turn the wall to its other side.
        job.AddInternalData(m_first, m_second, m_context.CurrFloor, m_wallType, m_context.SystemPath,
                            m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath, orientation);
    } else {
        int ext = 0, cavity = 0, frame = 0;
        TakeoffUtilities::GetExtWallDimensions_(ext, cavity, frame, m_context.SystemPath, m_context.DataBaseSystemPath,
                                                m_context.OrigionalDataBaseSystemPath, m_wallType, true, grade);
        job.AddExternalData(m_first, m_second, m_context.CurrFloor, m_wallType, m_context.SystemPath,
                            m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath, orientation, false);
    }
}

// The screen points are kept for the feedback lines and hold for one view only. The zoom methods
// call this after redrawing, when window and scale have their new values.
void TDXFTracePanel::recomputeTraceScreenPoints()
{
    DXFToScreenPoint(m_first, view(), m_firstScreen);
    DXFToScreenPoint(m_second, view(), m_secondScreen);
}

// Starts each move from the plain bitmap, which wipes the feedback of the last one, then draws the
// line, snap mark or zoom rectangle for the new position. The bitmap itself is never drawn on
// here.
void TDXFTracePanel::DXFPaintBoxMouseMove(const QPoint& Pos)
{
    // the bitmap copied into the feedback image's own pixels, kept from one
    // move to the next
    if (m_feedback.isNull() || m_feedback.size() != m_bitmap.size() || m_feedback.format() != m_bitmap.format() ||
        m_feedback.bytesPerLine() != m_bitmap.bytesPerLine() || m_feedback.constBits() == m_bitmap.constBits())
        m_feedback = m_bitmap.copy();
    else
        std::memcpy(m_feedback.bits(), m_bitmap.constBits(), size_t(m_bitmap.sizeInBytes()));
    QPoint P;
    ScreenToDXFPoint(Pos, view(), P);
    // Shows the pointer's own position in drawing units, not the point it would snap to.
    m_host.setCoordLabel(QString::number(P.x()) + u',' + QString::number(P.y()));
    if (!m_feedback.isNull()) {
        QPainter painter(&m_feedback);
        if (!m_zoomWindow) {
            const bool lined = wallMode() || m_mode == TDXFTraceMode::ConstructionLines || m_mode == TDXFTraceMode::Beams;
            // While the end is awaited a thin line follows the pointer from the first point. Once
            // a wall has both ends it is shown in black until its side is clicked.
            if (lined && m_secondPending) {
                painter.setPen(QPen(kFeedback, 1));
                painter.drawLine(m_firstScreen, Pos);
            } else if (wallMode() && !m_startPending) {
                painter.setPen(QPen(Qt::black, 2));
                painter.drawLine(m_firstScreen, m_secondScreen);
            }
            if (m_drawing.xScaleFactor != 0.0 && m_drawing.yScaleFactor != 0.0) {
                const int t = tolerance();
                QPoint point, a, b;
                // Tried in the same order as a click does, a point before a line, so the mark
                // shows which would win.
                if (m_drawing.FindClosestPoint(P, t, point)) {
                    QPoint at;
                    DXFToScreenPoint(point, view(), at);
                    painter.setPen(QPen(kFeedback, 1));
                    painter.setBrush(Qt::NoBrush);
                    // The two corners span 11 pixels, and drawRect puts its outline one pixel past
                    // the given width and height. Taking one off leaves the square 5 pixels to
                    // each side of the point.
                    painter.drawRect(QRect(at - QPoint(5, 5), at + QPoint(5, 5)).normalized().adjusted(0, 0, -1, -1));
                } else if (m_drawing.FindClosestLine(P, t, a, b)) {
                    QPoint sa, sb;
                    DXFToScreenPoint(a, view(), sa);
                    DXFToScreenPoint(b, view(), sb);
                    painter.setPen(QPen(kFeedback, 3));
                    painter.drawLine(sa, sb);
                }
            }
        } else if (!m_firstCornerPending) {
            painter.setPen(QPen(kFeedback, 1));
            painter.setBrush(Qt::NoBrush);
            // Both corners are screen pixels. Normalizing lets the second corner lie on any side
            // of the first.
            painter.drawRect(QRect(m_firstCorner, Pos).normalized());
        }
    }
    m_host.refreshPaintBox();
}

// The same window twice in a row is kept once, so that going back does not seem to do nothing.
void TDXFTracePanel::PushDXFZoomWindow(const TDXFViewWindow& Rect)
{
    if (!m_zoomStack.isEmpty() && m_zoomStack.last() == Rect)
        return;
    m_zoomStack.append(Rect);
}

// Removes the last window and hands it over. An empty stack gives a default window, which the
// caller recognizes by its lack of width.
void TDXFTracePanel::PopDXFZoomWindow(TDXFViewWindow& Rect)
{
    Rect = m_zoomStack.isEmpty() ? TDXFViewWindow{} : m_zoomStack.takeLast();
}

// Sets the zoom flags and leaves the trace flags alone, so a wall half traced can be continued
// after zooming in.
void TDXFTracePanel::ZoomDXFWindowBtnClick()
{
    m_zoomWindow = true;
    m_firstCornerPending = true;
    m_host.ShowDrawingHint(hint());
}

// The first click is kept in pixels, which the feedback rectangle needs; the second click turns
// both into drawing units and zooms.
void TDXFTracePanel::zoomWindowClick(const QPoint& Pos)
{
    // the trace in progress is kept as it was: the zoom only moves the view
    if (m_firstCornerPending) {
        m_firstCorner = Pos;
        m_firstCornerPending = false;
        return;
    }
    QPoint a, b;
    // Both corners are converted while the old view is in force, because the pixels were picked in
    // it.
    ScreenToDXFPoint(m_firstCorner, view(), a);
    ScreenToDXFPoint(Pos, view(), b);
    const XYZRec lower{double(std::min(a.x(), b.x())), double(std::min(a.y(), b.y())), 0.0};
    const XYZRec upper{double(std::max(a.x(), b.x())), double(std::max(a.y(), b.y())), 0.0};
    // Saved before m_view is overwritten below, so that the previous view can be restored.
    PushDXFZoomWindow(m_view);
    if (m_open)
        m_drawing.putZoomWindow(lower, upper);
    // Top takes the larger Y and Bottom the smaller. Corners at (0, 0) and (4000, 3000) give Left
    // 0, Top 3000, Right 4000 and Bottom 0, the form the conversions expect.
    m_view = TDXFViewWindow{int(lower.x), int(upper.y), int(upper.x), int(lower.y)};
    RedrawDXFPanel(true, m_showPlan);
    // Comes after the redraw, which may still adjust the window and scale that these points depend
    // on.
    recomputeTraceScreenPoints();
    m_zoomWindow = false;
}

// Shows the whole drawing. The current view goes on the stack first, so this step can be undone
// like a zoom into a rectangle.
void TDXFTracePanel::ZoomDXFExtentsBtnClick()
{
    PushDXFZoomWindow(m_view);
    m_drawing.zoomExtents();
    RedrawDXFPanel(true, m_showPlan);
    recomputeTraceScreenPoints();
}

// Steps back one view. The view being left is not pushed, so repeated use walks down the stack
// until it is empty and then does nothing.
void TDXFTracePanel::ZoomDXFPreviousBtnClick()
{
    TDXFViewWindow w;
    PopDXFZoomWindow(w);
    if (w.Left == w.Right)
        return;
    // The stored Top is usually above Bottom, while the drawing takes a lower and an upper corner,
    // so the values are sorted first.
    if (m_open)
        m_drawing.putZoomWindow(XYZRec{double(std::min(w.Left, w.Right)), double(std::min(w.Bottom, w.Top)), 0.0},
                                XYZRec{double(std::max(w.Left, w.Right)), double(std::max(w.Bottom, w.Top)), 0.0});
    m_view = w;
    RedrawDXFPanel(true, m_showPlan);
    recomputeTraceScreenPoints();
}

// Applies the visibility of all listed layers and then redraws once. The view does not change, so
// the plan is not scaled again.
void TDXFTracePanel::LayersListClick(const QList<QPair<QString, bool>>& Layers)
{
    for (const auto& [name, visible] : Layers)
        m_drawing.PutLayerVisible(name, visible);
    RedrawDXFPanel(false, m_showPlan);
}

void TDXFTracePanel::ImportDXFShowTakeoffPlanSelectClick(bool Checked)
{
    // Kept in the panel because later redraws, after a zoom or a traced element, pass it on.
    m_showPlan = Checked;
    RedrawDXFPanel(false, m_showPlan);
}
