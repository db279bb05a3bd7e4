#pragma once

#include "takeoff/editor/WallImportHelpers.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;
class TDXF;

// The DXF trace panel: the current floor's plan drawn over a DXF drawing
// (the architect's plan), in one coordinate system (plan millimetres =
// drawing units), and clicks on the drawing's points and lines turned into
// walls, posts, construction lines and beams of the floor.

// What the panel needs of the main window.
class TDXFTraceHost {
public:
    virtual ~TDXFTraceHost() = default;
    // Shows the panel in place of the plan area, or the plan area again.
    virtual void setTracePanelVisible(bool Visible) = 0;
    // The floor selector, the main buttons and menus.
    virtual void SetMainControlsEnabled(bool Enabled) = 0;
    // The layer list, every layer checked.
    virtual void setLayerList(const QStringList& Names) = 0;
    // The paint box shows feedbackImage() anew.
    virtual void refreshPaintBox() = 0;
    virtual void setCoordLabel(const QString& Text) = 0;
    virtual void ShowDrawingHint(const QString& Hint) = 0;
    // The current floor's plan as the screen shows it, onto the panel's
    // image (the job's screen coordinates are set to the panel's view).
    virtual void drawPlan(QPainter& Painter) = 0;
    // Zooms the plan view to its extents.
    virtual void Extents2Click() = 0;
    // The wall type picker at the mouse cursor: a wall type name of that
    // kind, "" when there is none.
    virtual QString ShowSelectWallDlg(bool External) = 0;
};

// A view window in drawing units: Left = smaller x, Top = larger y,
// Right = larger x, Bottom = smaller y.
struct TDXFViewWindow {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TDXFViewWindow&, const TDXFViewWindow&) = default;
};

namespace TakeOffImportDXFToolsUnit {

// What the conversions need of the view: the paint box, the window and
// the scale in pixels per drawing unit.
struct TDXFView {
    QSize PaintBox;
    TDXFViewWindow Window;
    double Scale = 0.0;
};

// Offsets (drawing units) that centre a window narrower or lower than the
// paint box; 0 when it fills it, or without a scale.
void GetDXFCentringOffsets(int& OffX, int& OffY, const TDXFView& View);
void DXFToScreenPoint(const QPoint& DrawingPoint, const TDXFView& View, QPoint& ScreenPoint);
void ScreenToDXFPoint(const QPoint& ScreenPoint, const TDXFView& View, QPoint& DrawingPoint);

} // namespace TakeOffImportDXFToolsUnit

enum class TDXFTraceMode { None, ExternalWalls, InternalWalls, Posts, ConstructionLines, Beams, Services };

// The panel's state and handlers. The drawing is the main window's (kept
// for the life of the window); the context names the job, its floor and
// folders.
class TDXFTracePanel {
public:
    TDXFTracePanel(TDXF& Drawing, WallImportContext& Context, TDXFTraceHost& Host);

    void setPaintBoxSize(const QSize& Size) { m_paintBox = Size; }

    // Opens the panel over the current floor's DXF file (asking for one
    // when the floor has none).
    void TraceFile1Click();
    void DXFFinishBtnClick();
    bool isOpen() const { return m_open; }

    void DXFTraceExternalWallsBtnClick();
    void DXFTraceInternalWallsClick();
    void DXFTracePostsBtnClick();
    void DXFTraceConstructionLinesBtnClick();
    void DXFTraceBeamsBtnClick();
    void DXFTreaceServicesBtnClick();
    // Ends the trace in progress (the editor's EndDrawingOperation).
    void resetTrace();

    // Paint-box positions; a right button does nothing.
    void DXFPaintBoxMouseDown(const QPoint& Pos, bool RightButton = false);
    void DXFPaintBoxMouseMove(const QPoint& Pos);

    void ZoomDXFExtentsBtnClick();
    void ZoomDXFWindowBtnClick();
    void ZoomDXFPreviousBtnClick();
    // Names with their check state, in the list's order.
    void LayersListClick(const QList<QPair<QString, bool>>& Layers);
    void ImportDXFShowTakeoffPlanSelectClick(bool Checked);

    // The drawing (and plan) as last drawn, and with the mouse feedback.
    const QImage& bitmap() const { return m_bitmap; }
    const QImage& feedbackImage() const { return m_feedback; }

    void LoadFloorDXF();
    void RedrawDXFPanel(bool SetPlanScale, bool ShowPlan);

    TDXFViewWindow GetDXFViewWindow() const { return m_view; }
    void SetDXFViewWindow(const TDXFViewWindow& Rect) { m_view = Rect; }
    void PushDXFZoomWindow(const TDXFViewWindow& Rect);
    void PopDXFZoomWindow(TDXFViewWindow& Rect);
    void ClearDXFZoomStack() { m_zoomStack.clear(); }
    qsizetype zoomStackSize() const { return m_zoomStack.size(); }

    TakeOffImportDXFToolsUnit::TDXFView view() const;
    TDXFTraceMode mode() const { return m_mode; }
    bool awaitingFirstPoint() const { return m_startPending; }
    bool secondPointPending() const { return m_secondPending; }
    QPoint firstPoint() const { return m_first; }
    QPoint secondPoint() const { return m_second; }
    bool zoomWindowMode() const { return m_zoomWindow; }
    QString hint() const;

    static QString missingFileMessage(const QString& FileName);
    static QString unreadableFileMessage(const QString& FileName, const QString& Reason);

private:
    void startMode(TDXFTraceMode Mode);
    void act(const QPoint& Pos, const QPoint& P, bool PointFound, const QPoint& Point, bool LineFound,
             const QPoint& LineStart, const QPoint& LineEnd);
    void addBeam(const QPoint& StartP, const QPoint& EndP);
    void addPost(const QPoint& P);
    void addWall(const QPoint& Click);
    void recomputeTraceScreenPoints();
    void zoomWindowClick(const QPoint& Pos);
    bool wallMode() const;
    int tolerance() const;
    QColor screenColour() const;
    const TTakeoffSystemdata& settings() const;

    TDXF& m_drawing;
    WallImportContext& m_context;
    TDXFTraceHost& m_host;
    QSize m_paintBox{1, 1};
    QImage m_bitmap;
    QImage m_feedback;
    bool m_open = false;
    bool m_showPlan = false;
    TDXFViewWindow m_view;
    QList<TDXFViewWindow> m_zoomStack;

    TDXFTraceMode m_mode = TDXFTraceMode::None;
    bool m_startPending = false;
    bool m_secondPending = false;
    QPoint m_first, m_second;             // drawing units
    QPoint m_firstScreen, m_secondScreen; // paint box
    QString m_wallType;
    bool m_zoomWindow = false;
    bool m_firstCornerPending = false;
    QPoint m_firstCorner;
    QStringList m_servicePoints;
};
