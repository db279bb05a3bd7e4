#pragma once

#include "model/jobs/JobFileOperations.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/editor/TakeoffPlanViewState.h"
#include "takeoff/editor/TSnapToAssitantDlg.h"
#include "dialogs/SuiteProgramLink.h"
#include "takeoff/editor/PlanEditorHost.h"
#include "takeoff/editor/TPlanEditorState.h"
#include "takeoff/editor/TakeoffSettingsCommands.h"
#include "takeoff/editor/TakeoffWindowPrintHost.h"
#include "takeoff/editor/TakeoffWindowImports.h"

#include <QMainWindow>
#include <QPoint>
#include <QTimer>

#include <QMenu>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class KXCanvas;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSpinBox;
class QToolBar;
class TakeoffPlanWidget;
class TDXF;
class TDXFTraceForm;
class TakeoffPlanEditorHost;
class QKeyEvent;
class QMouseEvent;

struct TSelectReactionPtr;

// The takeoff program's one window, "Lumora Takeoff": the plan of one floor
// of the open job, its menus and tool bars, and the footer with the job,
// file, floor and cost. It owns the job and settings through its session,
// runs the start-up checks at the first paint, keeps the job with the
// autosave and the undo store, and starts the next program when it closes.
class TMainform : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainform(QWidget* parent = nullptr);
    ~TMainform() override;

    TakeoffJobSession& session() { return *m_session; }
    const TakeoffPlanViewState& view() const { return m_view; }
    int currentFloor() const { return m_currentFloor; }
    bool startupIncomplete() const { return m_startupIncomplete; }
    bool designRequested() const { return m_designRequested; }
    bool joistDetailsRequested() const { return m_joistDetailsRequested; }
    const TakeoffStartup::TProgramLink& programLink() const { return m_link; }

    // The start-up checks and the last job; runs once, from the first
    // paint (tests call it directly).
    void FormPaint();

    // The drawing tools of the plan and the dialogs they call (nullptr puts
    // back the window's own; not owned).
    TPlanEditorState& editor() { return *m_editor; }
    void setPlanEditorDialogs(PlanEditorDialogs* Dialogs);
    // What the tools paint over the plan: the rubber band of the last
    // pointer move and the elements highlighted.
    const PlanRubberBand& rubberBand() const { return m_rubberBand; }
    const QList<int>& highlighted() const { return m_highlighted; }
    QLabel* hintLabel() const { return m_hintLabel; }
    QLabel* secondHintLabel() const { return m_drawingHintLabel; }
    QLabel* inputLabel() const { return m_inputLabel; }
    // the direction chosen with an arrow or paging key, just left of the input
    QLabel* directionLabel() const { return m_directionLabel; }
    // The popup menu the tools opened last (closed again at once by tests).
    QMenu* editorMenu() const { return m_editorMenu; }
    QAction* postsAction() const { return m_postsAction; }
    QToolBar* drawToolBar() const { return m_drawToolBar; }
    // Where the Posts menu opens: under the Posts button as it shows.
    QWidget* postsButton() const;

    // The snap assistant: the list of Candidates (snap candidate texts)
    // at Pointer (window coordinates). Hovering highlights the candidate's
    // item; a pick goes to the plan-point handler.
    void ShowSnapAssistant(const QStringList& Candidates, QPoint Pointer);
    TSnapToAssitantDlg* snapAssistant() const { return m_snapAssistant.data(); }
    int hoverMark() const { return m_hoverMark; }

    // Helpers the other commands of the window share.
    bool AskSaveCurrentJob();
    void CloseSnapAssistant(bool EndOperation);
    void UpdateJobLabels();
    void UpdateFileLabel(bool RefreshRecentFiles);
    void UpdateCostLabel();
    void UpdateUndoMenu();
    void SetupAutoSaveTimer();
    const QTimer& autoSaveTimer() const { return m_timer; }
    void StartDrawingExternalWalls(bool AskNumberOfFloors);
    void RebuildMemberSchedule(bool StorePenetrationFlag);
    void LoadJobIntoWindow(const QString& FPath, const QString& FName);
    void UpdateFloorControls();
    void SetFloorSelectRange();
    void UpdateZoomButtons();
    // Draws the current floor (and the outline floor) onto Canvas.
    void DrawPlanView(KXCanvas& Canvas);

    // Commands.
    void New1Click();
    void OpenBtnClick();
    void OpenLastFile(int I);
    void Save1Click();
    void SaveAs1Click();
    void ClientDetails1Click();
    void EmailjobtoVantree1Click();
    void Undo1Click();
    void About1Click();
    void HelpGuide1Click();
    void LumoraDesignBtnClick();
    void ConnectionDetailsBtnClick();
    // "View Schedule": the schedule viewer of the job
    void ScheduleBtnClick();
    // Features > "Show Actual Length": its check flipped (not stored); the
    // schedules and printouts read it by its caption.
    void ShowActualLength1Click();
    void IJoistDetails1Click();
    // Print > "Set Site Issue Plan": the composer on the current floor.
    void SetA3PageLayout1Click();
    // Print > "Report": the whole-job print report over the open job
    void Report1Click();
    void CostLabelClick();
    void Timer1Timer();
    void Extents2Click(bool Repaint);
    void ZoomInBtnClick();
    void ZoomOutBtnClick();
    void ZoomAll1Click();
    void FloorLevelSelectChange(const QString& Text);
    void MirrorImage(bool AboutXXAxis);
    void RotateImage(bool AllLevels);
    void FindMark(const QString& Mark);
    void ShowFloorSheets2Click();
    // File > Import: runs one plan import on the window's job and shows
    // its result; the trace panel over the plan area.
    void RunPlanImport(const std::function<void(WallImportContext&)>& Import);
    void TraceFile1Click();
    // The dialogs the imports use (nullptr puts back the window's own; not owned).
    void setPlanImportDialogs(PlanImportDialogs* Dialogs);
    TDXFTraceForm* traceForm() const { return m_traceForm; }

    // The Show and Floor Level toggles, by their setting.
    enum class ShowOption {
        JoistSizesOnScreen, ExternalBuildingDimensions, InternalBuildingDimensions, InternalSupports, MemberMarks,
        ShowConstructionLines, ShowWallNumbersOnScreen, ShowPostMark, OutLineFloorBelow, OutLineFloorAbove,
        PointLoadsfromUpperFloor
    };
    void ToggleShowOption(ShowOption Option);
    QAction* showAction(ShowOption Option) const { return m_showActions.at(std::size_t(Option)); }

    // Controls the tests look at.
    QAction* zoomInAction() const { return m_zoomIn; }
    QAction* zoomOutAction() const { return m_zoomOut; }
    QAction* zoomAreaAction() const { return m_zoomArea; }
    QAction* zoomAllAction() const { return m_zoomAll; }
    QAction* undoAction() const { return m_undo; }
    QMenu* drawMenu() const { return m_drawMenu; }
    QMenu* subFloorDrawMenu() const { return m_subFloorDrawMenu; }
    QAction* boundaryAction() const { return m_boundaryAction; }
    QAction* beamAction() const { return m_beamAction; }
    QAction* printPlanAction(int I) const { return I == 1 ? m_printPlan1 : m_printPlan2; }
    QAction* recentFileAction(int I) const { return m_lastFiles.at(std::size_t(I - 1)); }
    QAction* recentFileSeparator() const { return m_recentSeparator; }
    QSpinBox* floorSelect() const { return m_floorSelect; }
    QLabel* fileLabel() const { return m_fileLabel; }
    QLabel* costLabel() const { return m_costLabel; }
    QLabel* jobLabel() const { return m_jobLabel; }
    QComboBox* findMarkList() const { return m_findMark; }
    QScrollArea* scrollBox() const { return m_scrollBox; }
    TakeoffPlanWidget* planWidget() const { return m_plan; }
    int selectedLine() const { return m_selectedLine; }
    bool showFloorSheets() const { return m_showFloorSheets; }
    // The printer dialog of the printer choices (nullptr puts back the
    // window's own; not owned).
    void setPrinterDialogs(PrinterDialogService* Dialogs);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TakeoffPlanEditorHost;
    friend class TakeoffPlanEditorDialogs;
    class SettingsHost;
    void buildMenus();
    void buildSettingsMenus(QMenu* System, QMenu* FloorLevel);
    void buildPrintMenu(QMenu* Print, QAction* SaveAsDXF);
    void buildDrawingTools();
    void connectPlanEvents();
    void planKeyPress(QKeyEvent* Event);
    void showEditorMenu(PlanEditorMenu Menu);
    void paintEditorOverlay(QPainter& Painter);
    // The ends of the outline and the picked points of Move Points.
    void ShowMovePointMarkers(QPainter& Painter);
    void applySubFloorTools(const SubFloorTools& Tools);
    void buildFooter();
    void Image1Paint(QPainter& Painter);
    void recomputeScreen(bool AllFloors);
    void setPlanSize(QSize Size);
    // The plan drawn at that size: the job's scale and the screen points of
    // every floor (or the current one) worked out again.
    void scalePlanTo(QSize Size, bool AllFloors);
    // The job's extents taken as they stand at the zoom in force: the scale,
    // the screen points of every floor and the labels.
    void rescaleKeepingZoom();
    void placePlanLabels();
    void numberWalls();
    // The folder the job file dialogs open in.
    QString jobFolder() const;
    void setFloor(int Floor);
    void fillFindMarks();
    void setFloorDynamics();

    std::unique_ptr<TakeoffJobSession> m_session;
    TakeoffPlanViewState m_view;
    TakeoffStartup::TProgramLink m_link;
    QTimer m_timer;

    bool m_firstPaint = true;
    bool m_startupIncomplete = false;
    bool m_loadingJob = false;
    // a fit of the plan to a resized view is waiting for the layout
    bool m_planFitPending = false;
    bool m_designRequested = false;
    bool m_joistDetailsRequested = false;
    // a hand-over button asked the save question already
    bool m_handOverAsked = false;
    bool m_windowClosing = false;
    bool m_showFloorSheets = false;
    int m_currentFloor = 1;
    int m_selectedLine = -1;
    std::unique_ptr<TakeoffPlanEditorHost> m_editorHost;
    std::unique_ptr<TPlanEditorState> m_editor;
    // the System and Floor Level commands, the default loads, additional
    // items, floor dynamics, Reset Costs and Re-Calculate
    std::unique_ptr<SettingsHost> m_settingsHost;
    std::unique_ptr<TakeoffSettingsCommands> m_settings;
    std::unique_ptr<TakeoffSettingsDialogs> m_settingsDialogs;
    TakeoffSettingsDialogs* m_previousSettingsDialogs = nullptr;
    // the Print menu and Save As DXF
    std::unique_ptr<TakeoffWindowPrintHost> m_printHost;
    std::unique_ptr<PrinterDialogService> m_printerDialogs;
    std::unique_ptr<TakeoffPrintCommands> m_print;
    PlanRubberBand m_rubberBand;
    QList<int> m_highlighted;
    QPoint m_pointer;
    bool m_keyPreview = false;
    // the sub-floor tools, enabled as the outline allows
    std::array<QAction*, 5> m_subFloorToolActions{};
    QStringList m_snapItems;
    QPointer<QMenu> m_editorMenu;
    QPointer<TSnapToAssitantDlg> m_snapAssistant;
    int m_hoverMark = -1;
    QList<TSelectReactionPtr>* m_reactionSpots = nullptr;

    QScrollArea* m_scrollBox = nullptr;
    TakeoffPlanWidget* m_plan = nullptr;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_coordLabel = nullptr;
    QLabel* m_drawingHintLabel = nullptr;
    QLabel* m_inputLabel = nullptr;
    QLabel* m_directionLabel = nullptr;
    QLabel* m_floorLabel = nullptr;
    QLabel* m_jobLabel = nullptr;
    QLabel* m_referenceLabel = nullptr;
    QLabel* m_costLabel = nullptr;
    QLabel* m_showCostLabel = nullptr;
    QSpinBox* m_floorSelect = nullptr;
    QComboBox* m_findMark = nullptr;
    QComboBox* m_floorDynamics = nullptr;
    QAction* m_showActualLength = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_zoomArea = nullptr;
    QAction* m_zoomAll = nullptr;
    QAction* m_undo = nullptr;
    QMenu* m_drawMenu = nullptr;
    QMenu* m_subFloorDrawMenu = nullptr;
    QAction* m_boundaryAction = nullptr;
    QAction* m_postsAction = nullptr;
    QToolBar* m_drawToolBar = nullptr;
    QAction* m_beamAction = nullptr;
    QAction* m_printPlan1 = nullptr;
    QAction* m_printPlan2 = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, 10> m_lastFiles{};
    std::array<QAction*, 11> m_showActions{};
    // the plan imports and the trace panel
    void buildImportMenu(QMenu* File);
    void fillImportContext();
    void setMainControlsEnabled(bool Enabled);
    TakeoffWindowImportDialogs m_importDialogs{this};
    PlanImportDialogs* m_planImportDialogs = &m_importDialogs;
    WallImportContext m_importContext;
    std::unique_ptr<TDXF> m_traceDrawing;
    TDXFTraceForm* m_traceForm = nullptr;
};
