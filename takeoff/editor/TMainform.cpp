/*
 * Builds the takeoff editor's main window and turns its menus, tool bars, footer controls and plan
 * mouse and key events into calls on the job session, the plan editor, the settings commands and
 * the print commands. Most commands run inside a TakeoffCommandScope on the session. What is drawn
 * depends on a chain: m_view gives the plan size for the zoom, scalePlanTo sets the job's scale
 * from it, recomputeScreen places each member, and a repaint goes through Image1Paint to
 * DrawPlanView. The handlers share m_currentFloor, m_selectedLine, the last pointer position and
 * m_loadingJob, which holds painting back while a job is exchanged. Start-up checks and the first
 * job wait until after the first paint, and closeEvent decides whether the window may go and which
 * program follows.
 */
#include "takeoff/editor/TMainform.h"

#include "model/jobs/JobFileOperations.h"
#include "model/takeoff/TakeoffServiceHoles.h"

#include <algorithm>
#include "takeoff/editor/TakeoffWindowSettingsDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "dialogs/JobEmail.h"
#include "dialogs/LumoraVersion.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "dialogs/SuiteProgramStarter.h"
#include "takeoff/editor/TSnapToAssitantDlg.h"
#include "takeoff/editor/TakeoffPlanEditorHost.h"
#include "takeoff/editor/TakeoffPlanHighlight.h"
#include "takeoff/editor/TakeoffPlanWidget.h"
#include "takeoff/outputs/TakeOffOutPut1.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QCursor>
#include <QFileInfo>
#include "drawing/dxf/TDXF.h"
#include "takeoff/editor/BraktonJobImport.h"
#include "takeoff/editor/DXFLayerImport.h"
#include "takeoff/editor/MiTeKJobImport.h"
#include "takeoff/editor/MultinailJobImport.h"
#include "takeoff/editor/TDXFTraceForm.h"
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>

namespace {

// Puts the default loads, wind, EMC and temperature condition back into a
// takeoff job.
void putDefaultLoads(TTakeoffData& Job, const TDefaultLoads& L)
{
    // Each load is paired with the model's key for it, so one loop writes all eleven. A load
    // missing from this table would keep the value the fresh model gave it, and New1Click would
    // lose what the user typed in the client details.
    const std::pair<Variables, double> loads[] = {
        {fll, L.FloorLL}, {bll, L.BalconyLL}, {rdl, L.RoofDL},     {r2dl, L.AltRoofDL}, {bdl, L.BalconyDL},
        {cdl, L.CeilingDL}, {ufdl, L.UppFloorDL}, {lfdl, L.LowFloorDL}, {wdl, L.WallDL}, {FPL, L.FloorPL},
        {sl1, L.SnowLoad}};
    for (const auto& [variable, value] : loads)
        Job.PutDefaultLoad(variable, value);
    Job.PutWindSpeedUltimate(L.WindSpeedUltimate);
    Job.PutCyclonic(L.Cyclonic);
    Job.PutTemperature(L.Temperature);
    Job.PutEMC(L.EMC);
}

// Held without an extension: HelpGuide1Click compares it with the whole file name and with the
// name up to its last dot, so a guide of any file type is found.
const QString HelpGuideName = QStringLiteral("Lumora_UserGuide");
const QString HelpGuideMissing =
    QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber");
const QString MirrorQuestion = QStringLiteral(
    "After mirroring the plan, check that the midspan blocking, joists set as double joists and joists removed are "
    "still correct.  Mirroring the image can, in some cases, cause these settings to be incorrect. Do you wish to "
    "continue?");

// One row describes one checkable show option. The getter and setter are member pointers, so the
// constructor, buildMenus and ToggleShowOption can treat every option alike through its index
// instead of a branch for each.
struct ShowOptionEntry {
    // Goes through tr() when the menu is built; an "&" in it marks the shortcut letter.
    const char* caption;
    // True puts the option in the Floor Level menu, false in the Show menu.
    bool floorLevelMenu;
    bool (TTakeoffSystemdata::*get)() const;
    void (TTakeoffSystemdata::*put)(bool);
};

// The row order is a contract: ToggleShowOption uses the numeric value of a ShowOption as the row
// index, buildMenus casts the index back, and m_showActions is filled in the same order. A new row
// therefore needs its enumerator at the same place and room in m_showActions. Row 0 is the joist
// sizes; rows 8 to 10, the two outlines and the load points, go to the Floor Level menu.
const ShowOptionEntry ShowOptions[] = {
    {"S&how Joist Sizes on Screen", false, &TTakeoffSystemdata::GetJoistSizesOnScreen,
     &TTakeoffSystemdata::PutJoistSizesOnScreen},
    {"&External Wall Dimensions", false, &TTakeoffSystemdata::GetExternalBuildingDimensions,
     &TTakeoffSystemdata::PutExternalBuildingDimensions},
    {"I&nternal Wall Dimensions", false, &TTakeoffSystemdata::GetInternalBuildingDimensions,
     &TTakeoffSystemdata::PutInternalBuildingDimensions},
    {"&Internal Supports", false, &TTakeoffSystemdata::GetInternalSupports, &TTakeoffSystemdata::PutInternalSupports},
    {"&Member Marks", false, &TTakeoffSystemdata::GetMemberMarks, &TTakeoffSystemdata::PutMemberMarks},
    {"Construction Lines", false, &TTakeoffSystemdata::GetShowConstructionLines,
     &TTakeoffSystemdata::PutShowConstructionLines},
    {"Wall Number/Mark", false, &TTakeoffSystemdata::GetShowWallNumbersOnScreen,
     &TTakeoffSystemdata::PutShowWallNumbersOnScreen},
    {"Post Mark", false, &TTakeoffSystemdata::GetShowPostMark, &TTakeoffSystemdata::PutShowPostMark},
    {"Show Outline of Floor Below", true, &TTakeoffSystemdata::GetOutLineFloorBelow,
     &TTakeoffSystemdata::PutOutLineFloorBelow},
    {"Show Outline of Floor Above", true, &TTakeoffSystemdata::GetOutLineFloorAbove,
     &TTakeoffSystemdata::PutOutLineFloorAbove},
    {"Show Load Points from Upper Floor", true, &TTakeoffSystemdata::GetPointLoadsfromUpperFloor,
     &TTakeoffSystemdata::PutPointLoadsfromUpperFloor},
};

} // namespace

// The window as the settings, floor and cost commands see it.
class TMainform::SettingsHost final : public TakeoffSettingsHost {
public:
    // Holds a plain reference to the window, which owns this object through m_settingsHost. As a
    // nested class it reaches the window's private members, so the settings commands need no
    // public access to them.
    explicit SettingsHost(TMainform& Window) : w(Window) {}
    int CurrentFloor() const override { return w.m_currentFloor; }
    // Read from m_view at each call, so a command sees the zoom and margin in force at that moment
    // and not those at construction.
    TakeoffPlanGeometry PlanGeometry() const override
    {
        return {w.m_view.ScreenOffsetDist, w.m_view.ZoomFactor, w.m_view.BasePlanWidth, w.m_view.BasePlanHeight};
    }
    void Repaint() override { w.m_plan->update(); }
    void SetFloorSelectRange() override { w.SetFloorSelectRange(); }
    void UpdateCostLabel() override { w.UpdateCostLabel(); }
    void SetupAutoSaveTimer() override { w.SetupAutoSaveTimer(); }
    void RebuildMemberSchedule(bool StorePenetrationFlag) override { w.RebuildMemberSchedule(StorePenetrationFlag); }
    // Recalculates all floors, not just the one in view, but leaves the scale and the plan's size
    // as they are.
    void RecalculateScreenCoordinates() override { w.recomputeScreen(true); }
    // Qt keeps override cursors on a stack, so each call with true needs one with false after it.
    // An unmatched true leaves the wait cursor over the whole application.
    void SetBusyCursor(bool Busy) override
    {
        if (Busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    void CloseSnapAssistant(bool EndOperation) override { w.CloseSnapAssistant(EndOperation); }
    void UpdateUndoMenu() override { w.UpdateUndoMenu(); }

private:
    TMainform& w;
};

// The order of construction matters. The session comes first because the settings, the print host
// and the editor's host work on it; each host exists before the object that is given it; and the
// trace panel exists before buildMenus, whose import menu connects to its signals.
TMainform::TMainform(QWidget* parent)
    : QMainWindow(parent)
    , m_reactionSpots(new QList<TSelectReactionPtr>)
{
    setWindowTitle(QStringLiteral("Lumora Takeoff"));
    setMinimumSize(600, 480);
    QString systemPath;
    GetSystemPaths(systemPath);
    m_session = std::make_unique<TakeoffJobSession>(systemPath);

    m_scrollBox = new QScrollArea(this);
    // Made without a parent because setWidget below hands it to the scroll area, which owns it
    // from then on.
    m_plan = new TakeoffPlanWidget;
    m_plan->setPainter([this](QPainter& painter) { Image1Paint(painter); });
    m_scrollBox->setWidget(m_plan);
    // The plan's size is the zoom: setPlanSize sets it from m_view. With a resizable widget the
    // scroll area would stretch the plan to the viewport and undo each zoom.
    m_scrollBox->setWidgetResizable(false);
    // the whole plan in view follows the size of the window
    m_scrollBox->viewport()->installEventFilter(this);
    // the trace panel takes the plan area's place while it is open
    auto* planArea = new QWidget(this);
    auto* planLayout = new QVBoxLayout(planArea);
    planLayout->setContentsMargins(0, 0, 0, 0);
    planLayout->addWidget(m_scrollBox);
    setCentralWidget(planArea);

    m_editorHost = std::make_unique<TakeoffPlanEditorHost>(*this);
    m_editor = std::make_unique<TPlanEditorState>(*m_editorHost);
    m_settingsHost = std::make_unique<SettingsHost>(*this);
    m_settings = std::make_unique<TakeoffSettingsCommands>(*m_session, *m_settingsHost);
    m_settingsDialogs = std::make_unique<TakeoffWindowSettingsDialogs>(this);
    // install() returns the dialog services that were in force before; the destructor puts them
    // back, so the installed pointer does not outlive m_settingsDialogs.
    m_previousSettingsDialogs = TakeoffSettingsDialogServices::install(m_settingsDialogs.get());
    // The calls are given by position: floor in view, actual lengths shown, rescale the current
    // floor, fit to extents, repaint, and end the snap assistant. Printing uses them to read the
    // window's state when it runs and to bring the plan back to the screen's scale.
    m_printHost = std::make_unique<TakeoffWindowPrintHost>(
        this, *m_session,
        TakeoffWindowPrintHost::WindowCalls{
            [this] { return m_currentFloor; },
            [this] {
                // The check is found by the action's caption, as ScheduleBtnClick does too. The
                // text here has to stay the same as the one buildMenus gives the action; with a
                // differing caption no action matches and the answer is false.
                const auto actions = findChildren<QAction*>();
                return std::any_of(actions.begin(), actions.end(), [](const QAction* a) {
                    return a->text() == QLatin1String("Show Actual Length") && a->isChecked();
                });
            },
            [this] { scalePlanTo(m_plan->size(), false); },
            [this](bool Repaint) { Extents2Click(Repaint); }, [this] { m_plan->update(); },
            [this] { CloseSnapAssistant(true); }});
    m_printerDialogs = std::make_unique<QtPrinterDialogService>(this);
    m_print = std::make_unique<TakeoffPrintCommands>(*m_printHost, *m_printerDialogs);
    m_traceDrawing = std::make_unique<TDXF>();
    m_traceForm = new TDXFTraceForm(*m_traceDrawing, m_importContext, planArea);
    planLayout->addWidget(m_traceForm);
    // Stays hidden until the panel's tracePanelVisibleChanged signal swaps it with the scroll
    // area.
    m_traceForm->hide();
    // buildDrawingTools has to follow buildMenus: it inserts its items in front of actions already
    // in the two Draw menus and connects the beam, boundary and zoom area actions that buildMenus
    // only creates.
    buildMenus();
    buildDrawingTools();
    buildFooter();
    connectPlanEvents();

    // a normalised "Construction Lines" is stored back
    TTakeoffSystemdata& settings = m_session->TakeoffSettings;
    settings.PutShowConstructionLines(settings.GetShowConstructionLines());
    // The checks start from the stored settings. setChecked emits toggled but not triggered, so
    // setting them here runs no ToggleShowOption and changes no setting.
    for (std::size_t i = 0; i < m_showActions.size(); ++i)
        m_showActions[i]->setChecked((settings.*ShowOptions[i].get)());

    // Makes the timber work files the session reads from. closeEvent repeats the call when a
    // hand-over fails after CloseDown, because the window then goes on working.
    KelvraCompTimber::DeencryptTimberDataFile(m_session->SystemPath);
    m_session->LoadModelLists();
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1Timer(); });
    SetupAutoSaveTimer();
}

TMainform::~TMainform()
{
    // Done in the destructor's body, while m_settingsDialogs still exists; the members are
    // destroyed after it.
    TakeoffSettingsDialogServices::install(m_previousSettingsDialogs);
    // The list is allocated in the constructor's initialiser and held by a raw pointer, so it is
    // freed by hand. DrawPlanView hands it to the drawing of the current floor.
    delete m_reactionSpots;
}

// Besides creating the menus, this keeps as members the actions that other methods later retitle,
// enable, hide or connect. The menus stand on the bar in the order they are added, so moving a
// block here moves its menu.
void TMainform::buildMenus()
{
    // every command is one unit for the autosave, which waits for its end
    const auto command = [this](QAction* action, auto handler) {
        // The handler is copied into the connection because the local helper is gone when the
        // action fires. The scope is destroyed when the handler returns, dialogs included, and
        // that marks the command's end.
        connect(action, &QAction::triggered, this, [this, handler] {
            TakeoffCommandScope scope(*m_session);
            handler();
        });
        return action;
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* newAction = command(file->addAction(tr("&New")), [this] { New1Click(); });
    QAction* openAction = command(file->addAction(tr("&Open")), [this] { OpenBtnClick(); });
    QAction* saveAction = command(file->addAction(tr("&Save")), [this] { Save1Click(); });
    command(file->addAction(tr("Save &As")), [this] { SaveAs1Click(); });
    // Created here for its place in the File menu; buildPrintMenu connects it, since the print
    // commands write the drawing.
    QAction* saveAsDXF = file->addAction(tr("Save As DXF"));
    file->addSeparator();
    QAction* exitAction = file->addAction(tr("&Exit"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    buildImportMenu(file);
    m_recentSeparator = file->addSeparator();
    // Ten slots are made once and stay for the window's life; UpdateFileLabel fills in captions
    // and shows those in use. The slots count from 0 but OpenLastFile counts from 1, so slot 0
    // opens recent file 1 and slot 9 opens file 10.
    for (int i = 0; i < 10; ++i) {
        m_lastFiles[std::size_t(i)] = command(file->addAction(QString()), [this, i] { OpenLastFile(i + 1); });
        m_lastFiles[std::size_t(i)]->setVisible(false);
    }
    m_recentSeparator->setVisible(false);

    // one Draw menu for floor and rafter plans, one for sub-floor plans; the
    // drawing tools add their items to both
    m_drawMenu = menuBar()->addMenu(tr("&Draw"));
    // This action and the beam action below get their handlers in buildDrawingTools, and their
    // captions are changed by UpdateFloorControls between floor joists and rafters.
    m_boundaryAction = m_drawMenu->addAction(tr("Floor Joist Boundaries"));
    m_beamAction = m_drawMenu->addAction(tr("Floor Beams"));
    m_drawMenu->addSeparator();
    m_undo = command(m_drawMenu->addAction(tr("&Undo")), [this] { Undo1Click(); });
    m_undo->setEnabled(false);
    m_subFloorDrawMenu = menuBar()->addMenu(tr("&Draw"));
    // The same action sits in both Draw menus, so UpdateUndoMenu enables or disables it once for
    // both.
    m_subFloorDrawMenu->addAction(m_undo);
    // One of the two menus called Draw is visible at a time; UpdateFloorControls switches them
    // with the kind of floor in view.
    m_subFloorDrawMenu->menuAction()->setVisible(false);

    QMenu* tools = menuBar()->addMenu(tr("Drawing &Tools"));
    QMenu* mirror = tools->addMenu(tr("Mirror Image"));
    command(mirror->addAction(tr("About &X-X Axis")), [this] { MirrorImage(true); });
    command(mirror->addAction(tr("About &Y-Y Axis")), [this] { MirrorImage(false); });
    QMenu* rotate = tools->addMenu(tr("Rotate"));
    command(rotate->addAction(tr("Current level by 90")), [this] { RotateImage(false); });
    command(rotate->addAction(tr("All levels by 90")), [this] { RotateImage(true); });

    QMenu* show = menuBar()->addMenu(tr("&Show"));
    QMenu* floorLevel = menuBar()->addMenu(tr("Floor Level"));
    for (std::size_t i = 0; i < m_showActions.size(); ++i) {
        QMenu* menu = ShowOptions[i].floorLevelMenu ? floorLevel : show;
        QAction* action = menu->addAction(tr(ShowOptions[i].caption));
        // Qt flips the check itself before triggered is emitted. ToggleShowOption then sets the
        // check again from the stored setting, so the setting decides and the two cannot drift
        // apart.
        action->setCheckable(true);
        m_showActions[i] = command(action, [this, i] { ToggleShowOption(ShowOption(i)); });
    }
    command(show->addAction(tr("Show Floor Sheets")), [this] { ShowFloorSheets2Click(); });

    QMenu* zoom = menuBar()->addMenu(tr("&Zoom"));
    command(zoom->addAction(tr("&Extents")), [this] { Extents2Click(true); });
    m_zoomIn = command(zoom->addAction(tr("Zoom &In")), [this] { ZoomInBtnClick(); });
    m_zoomOut = command(zoom->addAction(tr("Zoom &Out")), [this] { ZoomOutBtnClick(); });
    m_zoomAll = command(zoom->addAction(tr("&Zoom All")), [this] { ZoomAll1Click(); });
    // Connected in buildDrawingTools, because zooming to an area is a drawing operation of the
    // plan editor and not a single step like the other zoom items.
    m_zoomArea = zoom->addAction(tr("Zoom &Area"));

    // opening a menu ends the drawing operation the snap assistant belongs to
    for (QMenu* menu : {file, m_drawMenu, m_subFloorDrawMenu, tools, show, floorLevel, zoom})
        connect(menu, &QMenu::aboutToShow, this, [this] { CloseSnapAssistant(true); });

    QAction* clientDetails = command(menuBar()->addAction(tr("&Client Details")), [this] { ClientDetails1Click(); });
    QMenu* print = menuBar()->addMenu(tr("&Print"));
    buildPrintMenu(print, saveAsDXF);
    QMenu* system = menuBar()->addMenu(tr("&System"));
    // These two menus are created after the loop above has run, so they are connected separately
    // for the same behaviour.
    for (QMenu* menu : {print, system})
        connect(menu, &QMenu::aboutToShow, this, [this] { CloseSnapAssistant(true); });
    // Called at this point because it also appends to the Floor Level menu, after the show
    // options, and adds the Loads and Additional menus to the bar between System and Features.
    buildSettingsMenus(system, floorLevel);
    command(system->addAction(tr("Email job to Vantree")), [this] { EmailjobtoVantree1Click(); });
    // "Show Actual Length" keeps its check only; the schedules read it (a
    // click on the checkable item is its flip, ShowActualLength1Click)
    QMenu* features = menuBar()->addMenu(tr("Features"));
    m_showActualLength = features->addAction(tr("Show Actual Length"));
    m_showActualLength->setCheckable(true);
    QMenu* help = menuBar()->addMenu(tr("Help"));
    command(help->addAction(tr("Help Guide")), [this] { HelpGuide1Click(); });
    command(help->addAction(tr("&About")), [this] { About1Click(); });

    QToolBar* bar = addToolBar(tr("Commands"));
    bar->addAction(exitAction);
    bar->addAction(newAction);
    newAction->setToolTip(tr("Create a new job"));
    bar->addAction(openAction);
    openAction->setToolTip(tr("Open an existing job"));
    bar->addAction(saveAction);
    saveAction->setToolTip(tr("Save the current job"));
    bar->addAction(m_zoomIn);
    bar->addAction(m_zoomOut);
    command(bar->addAction(tr("Lumora Design")), [this] { LumoraDesignBtnClick(); });
    bar->addAction(clientDetails);
    command(bar->addAction(tr("Connection Details")), [this] { ConnectionDetailsBtnClick(); });
    command(bar->addAction(tr("View Schedule")), [this] { ScheduleBtnClick(); });
    m_findMark = new QComboBox(bar);
    m_findMark->setMinimumWidth(90);
    m_findMark->setToolTip(tr("Find a mark"));
    bar->addWidget(m_findMark);
    // activated is emitted when the user picks an item and not when code changes the list.
    // fillFindMarks can therefore clear and refill the box without a search starting and moving
    // the plan to another floor.
    connect(m_findMark, &QComboBox::activated, this, [this](int index) {
        TakeoffCommandScope scope(*m_session);
        FindMark(m_findMark->itemText(index));
    });
    m_floorDynamics = new QComboBox(bar);
    // The item order carries meaning: index 1 stands for the Euro code check equations, as
    // setFloorDynamics shows it, and index 0 for the other choice.
    m_floorDynamics->addItems({tr("AS1684 - Standard Floor Dynamic"), tr("Spanza - Preferred Floor Dynamic")});
    bar->addWidget(m_floorDynamics);
    // picking an item runs the command; showing a job's choice does not
    connect(m_floorDynamics, &QComboBox::activated, this,
            [this](int index) { m_settings->FloorDynamicsSelectChange(index); });
    // Connected without a command scope here, like the items of buildSettingsMenus, because the
    // settings handlers count as commands of their own.
    connect(bar->addAction(tr("Reset Costs")), &QAction::triggered, this, [this] { m_settings->ResetCostsBtnClick(); });
    connect(bar->addAction(tr("Re-Calculate")), &QAction::triggered, this, [this] { m_settings->RefreshBtnClick(); });
}

// The items call TakeoffPrintCommands and not the window. SaveAsDXF is an action of the File menu
// that is passed in only to be connected.
void TMainform::buildPrintMenu(QMenu* Print, QAction* SaveAsDXF)
{
    using C = TakeoffPrintCommands;
    const auto item = [this](QAction* action, auto handler) {
        // m_print is looked up when the action fires, not when it is connected. That is why
        // setPrinterDialogs can replace the whole command object without touching a single menu
        // item.
        connect(action, &QAction::triggered, this, [this, handler] {
            TakeoffCommandScope scope(*m_session);
            handler(*m_print);
        });
        return action;
    };
    // This action and the next are kept because UpdateFloorControls renames them: on a rafter
    // level the first reads Rafter Plan, on a sub-floor plan the second reads Bearer Plan.
    m_printPlan1 = item(Print->addAction(tr("Floor Joist Plan")), [](C& c) { c.PrintPlan(C::Plan::Joist); });
    m_printPlan2 = item(Print->addAction(tr("Beam && Lintel Plan")), [](C& c) { c.PrintPlan(C::Plan::Beam); });
    item(Print->addAction(tr("Floor Sheet Plan")), [](C& c) { c.PrintPlan(C::Plan::FloorSheet); });
    item(Print->addAction(tr("Service Plan")), [](C& c) { c.PrintPlan(C::Plan::Service); });
    item(Print->addAction(tr("Member Schedule")), [](C& c) { c.PrintMemberSchedule(); });
    QMenu* order = Print->addMenu(tr("Order Schedule"));
    item(order->addAction(tr("Current Level")), [](C& c) { c.PrintOrderScheduleCurrentLevel(); });
    item(order->addAction(tr("All Levels")), [](C& c) { c.PrintOrderScheduleAllLevels(); });
    item(Print->addAction(tr("Service Schedule")), [](C& c) { c.PrintServiceSchedule(); });
    QMenu* all = Print->addMenu(tr("All"));
    item(all->addAction(tr("Current Level")), [](C& c) { c.PrintAll(false); });
    item(all->addAction(tr("All Levels")), [](C& c) { c.PrintAll(true); });
    QMenu* printers = Print->addMenu(tr("Select Printer"));
    item(printers->addAction(tr("A4 Printer")), [](C& c) { c.ChooseA4Printer(); });
    item(printers->addAction(tr("Site Issue Plan Printer")), [](C& c) { c.ChooseSiteIssuePrinter(); });
    // This item, Report and Connection Details are handled by the window's own methods, so they
    // cannot go through the item helper and open their command scope themselves.
    connect(Print->addAction(tr("Set Site Issue Plan")), &QAction::triggered, this, [this] {
        TakeoffCommandScope scope(*m_session);
        SetA3PageLayout1Click();
    });
    item(Print->addAction(tr("Member Reaction Summary")), [](C& c) { c.PrintReactionSummary(); });
    connect(Print->addAction(tr("Report")), &QAction::triggered, this, [this] {
        TakeoffCommandScope scope(*m_session);
        Report1Click();
    });
    connect(Print->addAction(tr("Connection Details")), &QAction::triggered, this, [this] {
        TakeoffCommandScope scope(*m_session);
        IJoistDetails1Click();
    });
    item(SaveAsDXF, [](C& c) { c.SaveAsDXF(); });
}

// Replaces the dialogs the print commands use. A null pointer brings back the Qt dialogs, which
// the window owns; a given object stays the caller's and has to live as long as the print commands
// work with it.
void TMainform::setPrinterDialogs(PrinterDialogService* Dialogs)
{
    if (!Dialogs) {
        m_printerDialogs = std::make_unique<QtPrinterDialogService>(this);
        Dialogs = m_printerDialogs.get();
    }
    // The command object is built anew because it receives its dialogs in the constructor. The
    // print host, with the window's printer, is kept.
    m_print = std::make_unique<TakeoffPrintCommands>(*m_printHost, *Dialogs);
}

void TMainform::buildSettingsMenus(QMenu* System, QMenu* FloorLevel)
{
    // each handler is one command for the autosave of its own
    const auto item = [this](QMenu* menu, const QString& caption, void (TakeoffSettingsCommands::*handler)()) {
        QAction* action = menu->addAction(caption);
        // The handler is a pointer to a member of TakeoffSettingsCommands, applied to m_settings
        // when the action fires.
        connect(action, &QAction::triggered, this, [this, handler] { ((*m_settings).*handler)(); });
        return action;
    };
    using C = TakeoffSettingsCommands;
    item(System, tr("&System Values"), &C::SystemValues1Click);
    item(System, tr("&Font"), &C::PrinterFont1Click);
    item(System, tr("&User Details"), &C::UserDetails1Click);
    item(System, tr("&Line Setup"), &C::LineSetup1Click);
    item(System, tr("&Define Walls"), &C::DefineWalls1Click);
    item(System, tr("Define Default Walls"), &C::DefineDefaultWalls1Click);
    item(System, tr("Set Display Order of Walls"), &C::SetdisplayOrderofWalls1Click);
    item(System, tr("Set Timber Costs"), &C::SetTimberCosts1Click);
    item(System, tr("Set Avaliable List Of Timbers"), &C::SetAvaliableListOfTimbers1Click);
    item(System, tr("Set Costs Of Brackets"), &C::SetCostsOfBrackets1Click);
    System->addSeparator();
    FloorLevel->addSeparator();
    item(FloorLevel, tr("Set Number of Floors"), &C::SetNumberofFloors1Click);
    item(FloorLevel, tr("Copy Floor Data"), &C::CopyFloorData1Click);
    // Both menus hold a single item and are created in passing; no pointer to them is kept, as the
    // menu bar owns them.
    item(menuBar()->addMenu(tr("Loads")), tr("Set Default Loads"), &C::SetDefaultLoads1Click);
    item(menuBar()->addMenu(tr("Additional")), tr("Additional &Items"), &C::AdditionalItems1Click);
}

// Lays out the status bar's one wide widget: prompt, file name, pointer texts, floor selector, job
// texts and cost. The stretch factors and the label order matter, since UpdateFileLabel measures
// the room for the file name from the x of m_floorLabel.
void TMainform::buildFooter()
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(2, 0, 2, 0);
    m_hintLabel = new QLabel(footer);
    m_fileLabel = new QLabel(footer);
    m_coordLabel = new QLabel(footer);
    m_drawingHintLabel = new QLabel(footer);
    m_inputLabel = new QLabel(footer);
    m_directionLabel = new QLabel(footer);
    m_floorLabel = new QLabel(footer);
    m_floorSelect = new QSpinBox(footer);
    // A provisional range; SetFloorSelectRange lowers the maximum to the job's number of floors.
    // The value is set before textChanged is connected, so building the footer does not select a
    // floor.
    m_floorSelect->setRange(1, 99);
    m_floorSelect->setValue(1);
    m_floorSelect->setPrefix(QString());
    m_floorSelect->setToolTip(tr("Floor"));
    m_jobLabel = new QLabel(footer);
    m_referenceLabel = new QLabel(footer);
    m_costLabel = new QLabel(footer);
    m_showCostLabel = new QLabel(tr("Click here to show costs"), footer);
    // Of this label and the cost label one is shown at a time; CostLabelClick swaps them.
    m_showCostLabel->setVisible(false);
    // the drawing prompt: what fits on its first line, the rest on the line
    // under it, in the width the footer leaves it; it never runs under the
    // labels right of it
    auto* hints = new QVBoxLayout;
    hints->setContentsMargins(0, 0, 0, 0);
    hints->setSpacing(0);
    hints->addWidget(m_hintLabel);
    hints->addWidget(m_drawingHintLabel);
    m_drawingHintLabel->setVisible(false);
    // the footer keeps the second line's room while it is empty, so the plan
    // above it keeps its size whichever prompt is shown
    for (QLabel* label : {m_hintLabel, m_drawingHintLabel}) {
        // With an ignored width the text's length does not count in the layout, so a long prompt
        // cannot force the window wider.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    // a new width splits the prompt again
    m_hintLabel->installEventFilter(this);
    row->addLayout(hints, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{m_fileLabel, m_coordLabel, m_directionLabel, m_inputLabel, m_floorLabel,
                                                      m_floorSelect, m_jobLabel, m_referenceLabel, m_costLabel,
                                                      m_showCostLabel})
        row->addWidget(w);
    // the file label gives way too; its text is shortened folder by folder
    m_fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Item 1 of the row is the file label, item 0 being the prompt layout added with stretch 3.
    // Spare width is therefore shared three to one between prompt and file name, and the labels
    // after them keep their natural width.
    row->setStretch(1, 1);
    statusBar()->addWidget(footer, 1);
    // The text is used and not the number because FloorLevelSelectChange judges the typed text
    // itself. The signal also comes from setValue in code, which is why the methods that set the
    // selector block its signals first.
    connect(m_floorSelect, &QSpinBox::textChanged, this, [this](const QString& text) {
        TakeoffCommandScope scope(*m_session);
        FloorLevelSelectChange(text);
    });
    for (QLabel* label : {m_costLabel, m_showCostLabel}) {
        // A QLabel has no click signal, so the mouse release is caught in eventFilter; the hand
        // cursor shows that the label can be clicked.
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
}

void TMainform::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (m_firstPaint)
        // the checks show message boxes, which a paint must not
        QTimer::singleShot(0, this, [this] { FormPaint(); });
}

// Runs the start-up once the window is on screen: the program link and the reference files are
// checked, then the last job is opened or a new one is started. A failed check shows its message
// and closes the window.
void TMainform::FormPaint()
{
    // Several paints can each queue a call before the first one runs, so the flag is tested again
    // here and cleared at once. Clearing it before the message boxes matters too, as they let
    // further paints through.
    if (!m_firstPaint)
        return;
    m_firstPaint = false;
    // Set while the checks run, so that a close() from a failed check passes closeEvent without a
    // save question: no job has been opened yet.
    m_startupIncomplete = true;
    UpdateZoomButtons();

    m_link = TakeoffStartup::ReadProgramLink(m_session->SystemPath);
    const QString linkMessage = TakeoffStartup::LinkCheckMessage(m_link);
    if (!linkMessage.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(linkMessage);
        close();
        return;
    }
    const QString referenceMessage = TakeoffStartup::CheckReferenceFiles(
        m_session->SystemPath, m_session->ClientData.GetMaterialCodeType(), m_link.DisplayName);
    if (!referenceMessage.isEmpty()) {
        newkelvrawerr::KELVRAMessageDlg(referenceMessage, mtError, mbOK, 0);
        close();
        return;
    }
    m_startupIncomplete = false;

    // While this is set Image1Paint draws nothing and a queued plan fit does nothing, so no
    // half-loaded job reaches the screen.
    m_loadingJob = true;
    // The view is fitted first because LoadJobIntoWindow passes its base plan size and margin on
    // to the session.
    m_view.Extents(m_scrollBox->viewport()->size());
    m_session->UndoData.DisposeAll();
    // The .TCT header alone decides whether there is a last job to open. With no path, or no file
    // at it, the start goes on as a new job.
    const QString header = m_session->JobFile(QStringLiteral(".TCT"));
    if (!header.isEmpty() && QFileInfo(header).isFile()) {
        LoadJobIntoWindow(m_session->LastPath(), m_session->LastName());
        // A job can have a header and no model. Only with a .TOF or .TOFN file is the floor
        // selected as if the user had chosen it, which also starts the wall tool when that floor
        // is empty.
        if (QFileInfo(m_session->JobFile(QStringLiteral(".TOF"))).isFile()
            || QFileInfo(m_session->JobFile(QStringLiteral(".TOFN"))).isFile())
            FloorLevelSelectChange(QString::number(m_currentFloor));
    } else {
        New1Click();
    }
    m_loadingJob = false;
    Extents2Click(true);
}

// Loads the named job and brings every control that shows job data up to date. The callers frame
// it: they set m_loadingJob and drop the old undo states before, then clear the flag and call
// Extents2Click after, because nothing here scales the plan for the window.
void TMainform::LoadJobIntoWindow(const QString& FPath, const QString& FName)
{
    const TakeoffJobSession::JobLoad result = m_session->LoadJob(
        FPath, FName, QSize(m_view.BasePlanWidth, m_view.BasePlanHeight), m_view.ScreenOffsetDist);
    // a job that did not open whole is shown, but offered again from no
    // recent-file list
    if (result == TakeoffJobSession::JobLoad::Failed)
        m_session->SystemData->RemoveLastFile(FPath, FName);
    fillFindMarks();
    // A selection is the mark of a member in the old job and could hit an unrelated member in the
    // new one.
    m_selectedLine = -1;
    UpdateUndoMenu();
    UpdateJobLabels();
    UpdateFileLabel(true);
    SetFloorSelectRange();
    setFloorDynamics();
    // The job had a header but no model yet, so drawing begins as for a new job, with the question
    // for the number of floors.
    if (result == TakeoffJobSession::JobLoad::NewModel)
        StartDrawingExternalWalls(true);
}

void TMainform::fillFindMarks()
{
    m_findMark->clear();
    m_findMark->addItems(m_session->FindMarks);
}

void TMainform::setFloorDynamics()
{
    m_floorDynamics->setCurrentIndex(m_session->ClientData.GetUseEuroCodeDynamicCheckEquations() ? 1 : 0);
}

// False means that the command which asked must stop and leave the job as it is; the callers
// return at once.
bool TMainform::AskSaveCurrentJob()
{
    return m_session->AskSaveCurrentJob();
}

// Opens the list of snap candidates near the pointer and links it both ways: moving over an entry
// highlights its member on the plan, and picking one answers the editor. An assistant already open
// is closed first without ending the drawing operation, which still wants its point.
void TMainform::ShowSnapAssistant(const QStringList& Candidates, QPoint Pointer)
{
    CloseSnapAssistant(false);
    // A copy is kept because the editor wants the pick as an index into this list, while the
    // dialog reports a parsed candidate.
    m_snapItems = Candidates;
    m_snapAssistant = new TSnapToAssitantDlg(
        Candidates,
        [this](int mark) {
            m_hoverMark = mark;
            // repaint() draws immediately, so the highlight keeps pace with the pointer in the
            // list; update() would wait for the event loop.
            m_plan->repaint();
        },
        [this](const TakeoffSnapAssistant::TSnapCandidate& candidate) {
            m_hoverMark = -1;
            // the editor takes the pick by its place in the list it gave
            int index = -1;
            // Each stored string is parsed again and compared by mark, plan point and floor. The
            // loop stops at the first match, so of equal entries the first is taken; with no match
            // the index stays -1.
            for (int i = 0; i < m_snapItems.size() && index < 0; ++i) {
                const TakeoffSnapAssistant::TSnapCandidate c = TakeoffSnapAssistant::ParseCandidate(m_snapItems.at(i));
                if (c.Mark == candidate.Mark && c.PlanPoint == candidate.PlanPoint && c.Floor == candidate.Floor)
                    index = i;
            }
            // Cleared before the editor is called. If the editor's next step leads to
            // CloseSnapAssistant, that returns at once instead of closing the dialog whose
            // callback is still running.
            m_snapAssistant = nullptr;
            m_editor->snapAssistantClicked(index);
            m_plan->update();
        },
        this);
    // The dialog deletes itself when it closes, so m_snapAssistant has to be cleared wherever the
    // dialog goes away.
    m_snapAssistant->setAttribute(Qt::WA_DeleteOnClose);
    m_snapAssistant->showAt(Pointer, size());
}

// With true the editor ends the operation the assistant was opened for, as for a menu or a new
// command. With false only the editor's shown flag is cleared and drawing goes on, as for a zoom
// or a click on the plan. Without an open assistant nothing happens, so handlers can call it
// freely.
void TMainform::CloseSnapAssistant(bool EndOperation)
{
    if (!m_snapAssistant)
        return;
    m_snapAssistant->close();
    m_snapAssistant = nullptr;
    m_hoverMark = -1;
    if (EndOperation)
        m_editor->closeSnapAssistant(true);
    else
        m_editor->SnapAssistantShown = false;
    m_plan->update();
}

void TMainform::UpdateJobLabels()
{
    m_jobLabel->setText(QStringLiteral("Job : ") + m_session->ClientData.GetJobName());
    m_referenceLabel->setText(QStringLiteral("Reference : ") + m_session->ClientData.GetReference());
}

// Shows the job's path, shortened to the room left of the floor label. The recent-file items are
// refilled only when asked, as resizing and changing floors call this often and do not alter that
// list.
void TMainform::UpdateFileLabel(bool RefreshRecentFiles)
{
    if (!m_session->HasJob()) {
        m_fileLabel->clear();
    } else {
        QString text = m_session->LastPath() + m_session->LastName() + QStringLiteral(".TCT");
        m_fileLabel->setText(text);
        const QFontMetrics metrics(m_fileLabel->font());
        const int limit = m_floorLabel->x();
        // Example: a label at x 300 with a text 500 wide needs 300 + 500 + 5 = 805; with the floor
        // label at 700 the text is shortened and measured again. The loop ends when the text fits
        // or cannot get shorter. A limit of 0, before the footer is laid out, skips it.
        while (limit > 0 && m_fileLabel->x() + metrics.horizontalAdvance(text) + 5 > limit) {
            const QString shorter = TakeoffPlanViewRules::ShortenFileLabel(text);
            if (shorter == text)
                break;
            text = shorter;
            m_fileLabel->setText(text);
        }
    }
    if (RefreshRecentFiles) {
        JobFileOperations::TRecentFileItem separator;
        // Plain records stand in for the menu items: JobFileOperations fills in visibility and
        // caption through the pointers, and the loop below copies them to the actions. The array's
        // size has to match the ten slots of m_lastFiles.
        std::array<JobFileOperations::TRecentFileItem, 10> items;
        QList<JobFileOperations::TRecentFileItem*> pointers;
        for (auto& item : items)
            pointers.append(&item);
        JobFileOperations::SetLastFileMenuItems(*m_session->SystemData, separator, pointers);
        m_recentSeparator->setVisible(separator.Visible);
        for (std::size_t i = 0; i < items.size(); ++i) {
            m_lastFiles[i]->setVisible(items[i].Visible);
            // a caption's "&" would be taken as a shortcut
            m_lastFiles[i]->setText(QString(items[i].Caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
    }
}

void TMainform::UpdateCostLabel()
{
    // An empty optional means that no cost could be worked out, and it gets its own text so that
    // it is not mistaken for a cost of zero.
    const std::optional<double> cost = m_session->OverAllCost();
    m_costLabel->setText(cost ? TakeoffPlanViewRules::CostLabelText(*cost)
                              : QStringLiteral("Total Cost: not available"));
}

void TMainform::UpdateUndoMenu()
{
    m_undo->setEnabled(m_session->UndoData.GetAnyUndoLeft());
}

// Called at start-up, after a settings change and after a failed hand-over. start() on a running
// timer restarts it with the new interval.
void TMainform::SetupAutoSaveTimer()
{
    const int interval = m_session->AutoSaveInterval();
    // Zero or less means no autosave. The test is needed because a QTimer started with 0 would
    // fire on each pass of the event loop.
    if (interval <= 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(interval);
}

void TMainform::Timer1Timer()
{
    m_session->AutoSave();
}

// Puts the editor into the external wall tool with the first point already set at the plan's
// origin, so the user only has to give the next one. Used for new jobs and for empty floors.
void TMainform::StartDrawingExternalWalls(bool AskNumberOfFloors)
{
    // Without a default external wall there is no wall type to draw with, so nothing starts, and
    // the question for the number of floors is skipped too.
    const QString wall = m_session->ClientData.GetDefaultExternalWall();
    if (wall.trimmed().isEmpty())
        return;
    if (AskNumberOfFloors)
        TakeoffDialogServices::elementDialogs().ShowNumberOfFloorsDlg(m_session->DialogContext(m_currentFloor));
    // The dialog may have changed the number of floors, so the selector follows before drawing
    // starts.
    SetFloorSelectRange();
    m_editor->selectTool(dmExternalWalls);
    // The editor may not have taken the tool; a start point is set only when it really is in wall
    // mode.
    if (m_editor->Mode == dmExternalWalls) {
        // the run of walls starts at the plan's origin
        m_editor->StartPoint = QPoint(0, 0);
        // AcceptPoint wants the point twice, in plan units and in screen units, so the origin is
        // converted at the scale in force.
        const QPoint screen = m_editorHost->toScreen(QPoint(0, 0));
        m_editor->AcceptPoint(QPoint(0, 0), screen.x(), screen.y(), true);
    }
    m_inputLabel->clear();
    m_directionLabel->clear();
    m_editor->ShowDrawingHint();
    m_plan->setFocus();
    // The rubber band is worked out from the last known pointer position, so it appears at once
    // and does not wait for the first mouse move.
    m_rubberBand = m_editor->mouseMove(m_pointer);
    m_plan->update();
}

void TMainform::RebuildMemberSchedule(bool StorePenetrationFlag)
{
    m_session->RebuildMemberSchedule(StorePenetrationFlag);
}

// Asks for the client details and starts an empty model from them. On Cancel an open job is kept
// and its header is read back from file; without a job the question is repeated, since the window
// needs a job to work on.
void TMainform::New1Click()
{
    CloseSnapAssistant(true);
    TakeoffJobDialogs& dialogs = TakeoffDialogServices::jobDialogs();
    // a new job starts from a new header, not from the last job's texts
    // (Cancel loads the current job's header again)
    m_session->ClientData.Init(false);
    bool ok = dialogs.ShowClientDataDlg(m_session->DialogContext(m_currentFloor), true);
    while (!ok) {
        if (m_session->HasJob()) {
            m_session->ReloadHeader();
            break;
        }
        // without the dialog no job can ever be made: asking again would never end
        if (!dialogs.Available())
            break;
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("A job must be created before continuing."));
        ok = dialogs.ShowClientDataDlg(m_session->DialogContext(m_currentFloor), true);
    }
    if (ok) {
        // the new job starts from the default loads its client details gave:
        // a fresh model would take the load profile's in their place
        const TDefaultLoads loads = m_session->TakeoffData.GetDefaultLoads();
        m_session->StartNewModel();
        // The loads are written back only when the fresh model came with others. The job then
        // differs from the model as it was started, so it is marked modified.
        if (!(m_session->TakeoffData.GetDefaultLoads() == loads)) {
            putDefaultLoads(m_session->TakeoffData, loads);
            m_session->MarkModified();
        }
        fillFindMarks();
        m_plan->update();
        UpdateUndoMenu();
        UpdateFileLabel(true);
        StartDrawingExternalWalls(true);
    }
    // Runs after Cancel as well, because the header has been emptied and read again in between;
    // the selector and the labels have to show the header now in force.
    m_session->LoadModelLists();
    setFloorDynamics();
    UpdateJobLabels();
}

QString TMainform::jobFolder() const
{
    // the current job's folder while it is there, else the jobs of the
    // program folder
    if (m_session->HasJob()) {
        const QString folder = SuitePaths::fromStored(m_session->LastPath());
        if (QFileInfo(folder).isDir())
            return folder;
    }
    // The folder name is appended directly, so SystemPath is expected to end with a separator.
    return m_session->SystemPath + QStringLiteral("Jobs/");
}

// Everything that can stop the command comes first: the save question, the file choice and the
// check of the file. From MakeFileCurrent on the old job is given up.
void TMainform::OpenBtnClick()
{
    CloseSnapAssistant(true);
    if (!AskSaveCurrentJob())
        return;
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return;
    const QString file = chooser->OpenJobFile(jobFolder());
    if (file.isEmpty())
        return;
    // a file that is not a job is refused before anything changes: the job
    // open stays, and the file enters no recent list
    if (const QString refused = JobFileOperations::CheckJobToOpen(file); !refused.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refused);
        return;
    }
    m_session->MakeFileCurrent(file);
    m_loadingJob = true;
    // The undo states belong to the job being left; kept, they would let Undo bring the old model
    // back into the new job.
    m_session->UndoData.DisposeAll();
    LoadJobIntoWindow(m_session->LastPath(), m_session->LastName());
    // setFloor is used and not FloorLevelSelectChange, so an empty first floor does not start the
    // wall tool by itself. It runs while painting is still held back; Extents2Click then scales
    // and draws all floors.
    setFloor(1);
    m_loadingJob = false;
    Extents2Click(true);
}

void TMainform::OpenLastFile(int I)
{
    CloseSnapAssistant(true);
    if (!AskSaveCurrentJob())
        return;
    if (!m_session->MakeRecentFileCurrent(I))
        return;
    m_loadingJob = true;
    m_session->UndoData.DisposeAll();
    LoadJobIntoWindow(m_session->LastPath(), m_session->LastName());
    setFloor(1);
    m_loadingJob = false;
    Extents2Click(true);
}

void TMainform::Save1Click()
{
    CloseSnapAssistant(true);
    if (!m_session->HasJob()) {
        SaveAs1Click();
        return;
    }
    m_session->Save();
}

// Without a job the chooser gets an empty name to suggest. Afterwards the file label and the
// recent list are refreshed, as both may hold a new name.
void TMainform::SaveAs1Click()
{
    CloseSnapAssistant(true);
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return;
    const bool hasJob = m_session->HasJob();
    const QString file = chooser->SaveJobFile(jobFolder(), hasJob ? m_session->LastName() : QString());
    if (file.isEmpty())
        return;
    m_session->SaveAs(file);
    UpdateFileLabel(true);
}

// Lets the user edit the header and repeats the costly schedule rebuild only if an input of the
// costs has changed.
void TMainform::ClientDetails1Click()
{
    CloseSnapAssistant(true);
    TLumoraClientdata& header = m_session->ClientData;
    // Collects the cost profile and the three percentage-like increases into one value for
    // comparing. It reads the header by reference, so a second call after the dialog sees the
    // edited values. Without a job there is no path to find a profile by, and an empty text takes
    // its place.
    const auto costs = [&] {
        return std::make_tuple(
            m_session->HasJob()
                ? header.GetTimberCostProfileToUse(m_session->DataBaseSystemPath(),
                                                   m_session->OrigionalDataBaseSystemPath(),
                                                   SuitePaths::fromStored(m_session->LastPath()), m_session->LastName())
                : QString(),
            header.GetMetalCostIncrease(), header.GetOverAllCostIncrease(), header.GetTimberCostIncrease());
    };
    const auto before = costs();
    if (TakeoffDialogServices::jobDialogs().ShowClientDataDlg(m_session->DialogContext(m_currentFloor), false)) {
        m_session->MarkModified();
        setFloorDynamics();
        if (costs() != before) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The rebuild comes before the label, so that the new total is the one shown.
            RebuildMemberSchedule(true);
            UpdateCostLabel();
            QApplication::restoreOverrideCursor();
        }
        m_plan->update();
    }
    // Runs whether the dialog was accepted or cancelled.
    UpdateJobLabels();
}

void TMainform::EmailjobtoVantree1Click()
{
    if (AskSaveCurrentJob())
        JobEmail::EmailJob(*m_session->SystemData);
}

// Restores the last state and then renews everything derived from it: extents, screen coordinates,
// label places, the find list and the undo item. Extents2Click is not used because it would also
// reset the user's zoom.
void TMainform::Undo1Click()
{
    CloseSnapAssistant(true);
    m_session->Undo();
    // the job as it was, drawn at the zoom and margin in force, with its
    // marks in the find list
    m_session->TakeoffData.RecalcExtents_(0, true);
    rescaleKeepingZoom();
    m_editorHost->refreshMarks();
    UpdateUndoMenu();
    // an undone outline segment may open or close the building outline
    // again: the sub-floor tools follow it
    if (m_session->TakeoffData.GetSubFloorPlan(m_currentFloor))
        m_editor->UpdateSubFloorTools();
}

void TMainform::About1Click()
{
    CloseSnapAssistant(true);
    TakeoffDialogServices::jobDialogs().ShowAboutDlg();
}

void TMainform::HelpGuide1Click()
{
    const QDir folder(m_session->SystemPath);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files)) {
        // The first test takes a file whose whole name is the guide's, the second one with an
        // extension. Case is ignored, and the first match in the folder listing is opened.
        if (entry.fileName().compare(HelpGuideName, Qt::CaseInsensitive) == 0
            || entry.completeBaseName().compare(HelpGuideName, Qt::CaseInsensitive) == 0) {
            SuiteProgramStarter::OpenDocument(entry.absoluteFilePath());
            return;
        }
    }
    newkelvrawerr::KELVRAShowMessage(HelpGuideMissing);
}

// Leaves for another program by way of close(): the request flag tells closeEvent which program to
// start, and m_handOverAsked tells it that the save question has been answered, so that it is not
// put twice.
void TMainform::LumoraDesignBtnClick()
{
    CloseSnapAssistant(true);
    if (!m_designRequested) {
        if (!AskSaveCurrentJob())
            return;
        m_handOverAsked = true;
    }
    m_designRequested = true;
    close();
}

// Works as the hand-over above, with the flag that selects the joist details program.
void TMainform::ConnectionDetailsBtnClick()
{
    CloseSnapAssistant(true);
    if (!m_joistDetailsRequested) {
        if (!AskSaveCurrentJob())
            return;
        m_handOverAsked = true;
    }
    m_joistDetailsRequested = true;
    close();
}

void TMainform::ScheduleBtnClick()
{
    CloseSnapAssistant(true);
    // A true result ends the command before a dialog opens. The page layout and the report are
    // held back by the same check.
    if (TakeoffUtilities::CheckServicesThroughSolidTimber(m_session->ClientData.GetMaterialCodeType(),
                                                          m_session->TakeoffData, m_session->SystemPath))
        return;
    const auto actions = findChildren<QAction*>();
    const bool actual = std::any_of(actions.begin(), actions.end(), [](const QAction* a) {
        return a->text() == QLatin1String("Show Actual Length") && a->isChecked();
    });
    TakeoffDialogContext context = m_session->DialogContext(m_currentFloor);
    // the window's printer, whose PDF file is chosen beside the job when
    // there is no printer queue
    context.Printer = &m_printHost->printer();
    // The viewer notes the joist sizes, the items' cost changes and the
    // order costs of any job it shows: the job is compared with those noted
    // before and after, so that only what the user changed counts.
    const TakeoffJobSession::FormNotes notes = [&context](TTakeoffData& Copy) {
        TakeoffDialogServices::orderDialogs().NoteScheduleViewerRecords(context, Copy);
    };
    // Has to be taken before the dialog opens; MarkChangedSince later compares the job with it.
    const TakeoffJobSession::SavedForm before = m_session->CurrentForm(notes);
    TakeoffDialogServices::orderDialogs().ShowScheduleDlg(context, actual);
    // The viewer works on the job itself: freight, cost adjustments, cost
    // increases, saw cuts, treatments and order lengths are in it however
    // its window was closed. When it changed any of them the cost is worked
    // out again and the save question will be asked; a schedule only looked
    // at leaves the job unchanged.
    m_session->MarkChangedSince(before, notes);
    UpdateCostLabel();
    m_plan->update();
}

void TMainform::SetA3PageLayout1Click()
{
    if (TakeoffUtilities::CheckServicesThroughSolidTimber(m_session->ClientData.GetMaterialCodeType(),
                                                          m_session->TakeoffData, m_session->SystemPath))
        return;
    TakeoffDialogContext context = m_session->DialogContext(m_currentFloor);
    // the composer prints on the window's printer, whose PDF file is chosen
    // beside the job when there is no printer queue
    context.Printer = &m_printHost->printer();
    TakeoffDialogServices::orderDialogs().ShowA3Dlg(context);
    Extents2Click(true);
}

void TMainform::Report1Click()
{
    if (!AskSaveCurrentJob())
        return;
    if (TakeoffUtilities::CheckServicesThroughSolidTimber(m_session->ClientData.GetMaterialCodeType(),
                                                          m_session->TakeoffData, m_session->SystemPath))
        return;
    // the report prints the job as it is open here
    if (TakeoffDialogServices::launcherServices().ShowPrintReportDlg(m_session->DialogContext(m_currentFloor), false))
        Extents2Click(false);
}

void TMainform::ShowActualLength1Click()
{
    m_showActualLength->toggle();
}

void TMainform::IJoistDetails1Click()
{
    // An empty path and a missing file both mean that nothing has been selected for the job, so
    // one message covers both.
    const QString selection = m_session->JobFile(QStringLiteral(".WPZ"));
    if (selection.isEmpty() || !QFileInfo(selection).isFile()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No connections have been selected for the current job."));
        return;
    }
    TakeoffDialogContext context = m_session->DialogContext(m_currentFloor);
    // the window's printer, as the schedule prints on it
    context.Printer = &m_printHost->printer();
    TakeoffDialogServices::joistDetailsServices().PrintSelectedSchedule(context);
}

void TMainform::CostLabelClick()
{
    // The second line reads the visibility the first has just set, so one of the two labels is
    // shown after each click.
    m_showCostLabel->setVisible(!m_showCostLabel->isVisible());
    m_costLabel->setVisible(!m_showCostLabel->isVisible());
}

// Works in three stages: ask to save, make sure the next program can be found, then shut the
// session and start it. Until CloseDown the close can be refused at no cost; after it a refusal
// has to bring the session's work files and the autosave back.
void TMainform::closeEvent(QCloseEvent* event)
{
    CloseSnapAssistant(true);
    // True when the hand-over button already asked the save question. Then it is skipped here.
    const bool handedOver = m_handOverAsked && (m_designRequested || m_joistDetailsRequested);
    if (!m_startupIncomplete && !handedOver && !AskSaveCurrentJob()) {
        m_handOverAsked = false;
        event->ignore();
        return;
    }
    const QString next =
        TakeoffStartup::ProgramToStart(m_link, m_designRequested, m_joistDetailsRequested);
    // ProgramToStart can also name a program when no button asked for one. This tells the two
    // cases apart: a failed start keeps the window open only when the user asked for that program.
    const bool handOver = !next.isEmpty() && (m_designRequested || m_joistDetailsRequested);
    // leaving for another program: the window and its job stay while that
    // program cannot be started
    const auto stayOpen = [&] {
        // The flags are cleared so that a later plain close is not taken for a hand-over and asks
        // its save question again.
        m_designRequested = false;
        m_joistDetailsRequested = false;
        m_handOverAsked = false;
        event->ignore();
    };
    // Tested before CloseDown, while the session is still whole and staying open needs no repair.
    if (handOver && SuiteProgramStarter::FindProgram(m_session->SystemPath, next).isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(SuiteProgramStarter::MissingProgramMessage(next));
        stayOpen();
        return;
    }
    // Stopped first, so that no autosave runs on a session that has been closed down.
    m_timer.stop();
    m_session->CloseDown();
    if (!next.isEmpty()) {
        if (handOver)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool started = SuiteProgramStarter::StartSuiteProgram(m_session->SystemPath, next);
        if (handOver)
            QApplication::restoreOverrideCursor();
        if (handOver && !started) {
            // the start was reported; the work files are made again
            KelvraCompTimber::DeencryptTimberDataFile(m_session->SystemPath);
            SetupAutoSaveTimer();
            stayOpen();
            return;
        }
    }
    // Timers queued with singleShot and late resize events test this flag and do nothing while the
    // window goes away.
    m_windowClosing = true;
    event->accept();
}

bool TMainform::eventFilter(QObject* watched, QEvent* event)
{
    // Returns false for resize events, so the watched widget still handles them itself.
    if (m_scrollBox && watched == m_scrollBox->viewport() && event->type() == QEvent::Resize) {
        // the view showing the whole plan is fitted to the area it has now,
        // once the window's layout has settled; a zoomed view keeps its zoom
        if (!m_planFitPending && !m_firstPaint && !m_windowClosing) {
            // Dragging the window's edge sends many resize events; the flag lets one queued fit
            // stand for all that arrive before it runs.
            m_planFitPending = true;
            QTimer::singleShot(0, this, [this] {
                m_planFitPending = false;
                // Tested when the timer fires, since a job may have begun loading or the user may
                // have zoomed meanwhile. A factor of exactly 1.0 is the view of the whole plan.
                if (m_windowClosing || m_loadingJob || m_view.ZoomFactor != 1.0)
                    return;
                // Fitting can itself resize the viewport. Comparing the sizes ends that after the
                // plan fills it, so the fit does not trigger itself over and over.
                if (m_plan->size() != m_scrollBox->viewport()->size())
                    Extents2Click(true);
            });
        }
        return false;
    }
    if (watched == m_hintLabel && event->type() == QEvent::Resize) {
        // Deferred so that the prompt is split for the width the label has once the layout is
        // done.
        QTimer::singleShot(0, this, [this] {
            if (m_editor && !m_windowClosing)
                m_editor->ShowDrawingHint();
        });
        return false;
    }
    if ((watched == m_costLabel || watched == m_showCostLabel) && event->type() == QEvent::MouseButtonRelease) {
        CostLabelClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_windowClosing)
        return;
    // A new width leaves more or less room for the file name, which is shortened again from its
    // full text on the way through here.
    UpdateFloorControls();
}

void TMainform::wheelEvent(QWheelEvent* event)
{
    // With the focus in the find box the wheel is left to the default handling and does not zoom.
    if (m_findMark->hasFocus()) {
        QMainWindow::wheelEvent(event);
        return;
    }
    // Negative, towards the user, zooms in and positive zooms out: a usual step of -120 runs
    // ZoomInBtnClick. Zero, as from sideways scrolling, does nothing. At a zoom limit the button
    // is disabled, so the step is ignored, but the event is still accepted.
    const int delta = event->angleDelta().y();
    TakeoffCommandScope scope(*m_session);
    if (delta < 0 && m_zoomIn->isEnabled())
        ZoomInBtnClick();
    else if (delta > 0 && m_zoomOut->isEnabled())
        ZoomOutBtnClick();
    event->accept();
}

// Zoom Area follows the limit for zooming in, and Zoom All the one for zooming out. To be called
// after each change of m_view; the wheel relies on these states as well.
void TMainform::UpdateZoomButtons()
{
    m_zoomIn->setEnabled(m_view.CanZoomIn());
    m_zoomArea->setEnabled(m_view.CanZoomIn());
    m_zoomOut->setEnabled(m_view.CanZoomOut());
    m_zoomAll->setEnabled(m_view.CanZoomOut());
}

void TMainform::setPlanSize(QSize Size)
{
    m_plan->resize(Size);
}

// The steps depend on each other: the widget gets its size, the job's scale is worked out from
// that size and the margin, and the coordinates follow from the scale. CacScale takes the height
// before the width.
void TMainform::scalePlanTo(QSize Size, bool AllFloors)
{
    setPlanSize(Size);
    m_session->TakeoffData.CacScale(Size.height(), Size.width(), m_view.ScreenOffsetDist);
    recomputeScreen(AllFloors);
}

// Works out the screen coordinates of the members at the job's present scale. With false the other
// floors keep their old coordinates, and setFloor recalculates the one it switches to.
void TMainform::recomputeScreen(bool AllFloors)
{
    TTakeoffData& job = m_session->TakeoffData;
    // The smallest x and y of the job, in screen units, are passed as offsets for all floors
    // alike, so the floors stay in register with each other. They depend on the scale, so CacScale
    // has to run first.
    const int offsetX = job.ConvertPointtoScreen(job.GetMinX());
    const int offsetY = job.ConvertPointtoScreen(job.GetMinY());
    const MaterialCodeTypeSet mct = m_session->ClientData.GetMaterialCodeType();
    if (AllFloors) {
        // Floors count from 1 up to and including the number of floors.
        for (int floor = 1; floor <= job.GetNumberOfFloors(); ++floor)
            job.CalcScreenCoordinate_(mct, offsetX, offsetY, floor, m_session->SystemPath);
    } else {
        job.CalcScreenCoordinate_(mct, offsetX, offsetY, m_currentFloor, m_session->SystemPath);
    }
}

// Fits the whole job into the visible area: the extents come from the model, the size from the
// view and the viewport, then scale, coordinates and label places follow. It sets the zoom back,
// so callers that must keep it use rescaleKeepingZoom.
void TMainform::Extents2Click(bool Repaint)
{
    TTakeoffData& job = m_session->TakeoffData;
    job.RecalcExtents_(0, true);
    const QSize size = m_view.Extents(m_scrollBox->viewport()->size());
    scalePlanTo(size, true);
    UpdateZoomButtons();
    placePlanLabels();
    if (Repaint)
        m_plan->update();
}

void TMainform::placePlanLabels()
{
    // the labels of the plan take their places on a drawing nobody sees, so
    // that a paint only reads them
    const QSize size = m_plan->size();
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    // The image is declared before the painter, so the painter is destroyed first, as Qt requires.
    QImage dummy(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB32);
    QPainter painter(&dummy);
    KXPainterCanvas canvas(&dummy, &painter);
    DrawPlanView(canvas);
}

void TMainform::rescaleKeepingZoom()
{
    // the extents as the job holds them now (a typed point may have grown
    // them), drawn at the zoom and margin in force
    scalePlanTo(m_plan->size(), true);
    placePlanLabels();
    m_plan->update();
}

void TMainform::ZoomInBtnClick()
{
    // False, so a wall or beam being drawn goes on after the zoom.
    CloseSnapAssistant(false);
    scalePlanTo(m_view.ZoomIn(m_scrollBox->viewport()->size()), true);
    // The bars are moved after the plan has its new size, because the rule works with the bar's
    // new maximum as well as its value.
    for (QScrollBar* bar : {m_scrollBox->horizontalScrollBar(), m_scrollBox->verticalScrollBar()})
        bar->setValue(m_view.ScrollAfterZoomIn(bar->value(), bar->maximum()));
    m_plan->update();
    UpdateZoomButtons();
}

void TMainform::ZoomOutBtnClick()
{
    CloseSnapAssistant(false);
    scalePlanTo(m_view.ZoomOut(m_scrollBox->viewport()->size()), true);
    for (QScrollBar* bar : {m_scrollBox->horizontalScrollBar(), m_scrollBox->verticalScrollBar()})
        bar->setValue(m_view.ScrollAfterZoomOut(bar->value(), bar->maximum()));
    m_plan->update();
    UpdateZoomButtons();
}

void TMainform::ZoomAll1Click()
{
    scalePlanTo(m_view.ZoomAll(), false);
    m_plan->update();
    UpdateZoomButtons();
}

// Fits the selector to the job's number of floors, and at least to 1, so that it has a valid range
// for a job without floors. Signals are blocked because neither change is a floor chosen by the
// user.
void TMainform::SetFloorSelectRange()
{
    const int floors = std::max(1, m_session->TakeoffData.GetNumberOfFloors());
    const QSignalBlocker block(m_floorSelect);
    // Tested before the maximum is lowered: with 3 shown and 2 floors left the selector goes to 1.
    // QSpinBox on its own would clamp the value to 2.
    if (floors < m_floorSelect->value())
        m_floorSelect->setValue(1);
    m_floorSelect->setMaximum(floors);
    UpdateFloorControls();
}

// Adapts the captions, the Draw menu and the footer to the kind of floor in view. Called after a
// change of floor, of the number of floors or of the window's width.
void TMainform::UpdateFloorControls()
{
    TTakeoffData& job = m_session->TakeoffData;
    m_floorLabel->setText(job.GetFloorLabel(m_currentFloor));
    UpdateFileLabel(false);
    // a rafter level has rafter boundaries and plain beams
    const bool floorPlan = job.GetFloorPlan(m_currentFloor);
    const bool subFloor = job.GetSubFloorPlan(m_currentFloor);
    m_boundaryAction->setText(floorPlan ? tr("Floor Joist Boundaries") : tr("Rafter Boundaries"));
    m_boundaryAction->setToolTip(floorPlan ? tr("Select Floor Joist Boundaries") : tr("Select Rafter Boundaries"));
    m_beamAction->setText(floorPlan ? tr("Floor Beams") : tr("Beams"));
    m_beamAction->setToolTip(floorPlan ? tr("Draw a Floor Beam") : tr("Draw a Beam"));
    m_printPlan1->setText(floorPlan ? tr("Floor Joist Plan") : tr("Rafter Plan"));
    // The bearer name needs both a floor plan and a sub-floor; a rafter level keeps the beam and
    // lintel name.
    m_printPlan2->setText(floorPlan && subFloor ? tr("Bearer Plan") : tr("Beam && Lintel Plan"));
    m_subFloorDrawMenu->menuAction()->setVisible(subFloor);
    m_drawMenu->menuAction()->setVisible(!subFloor);
    // a floor that just became a sub-floor, or one opened or chosen, offers
    // only what its building outline allows
    if (subFloor && m_editor)
        m_editor->UpdateSubFloorTools();
}

// Switches the floor without touching the selection or asking for a repaint, which are left to the
// caller. The floor number has to be set first, since recomputeScreen(false) and
// UpdateFloorControls read it.
void TMainform::setFloor(int Floor)
{
    m_currentFloor = Floor;
    // The floor sheet view is a passing choice for one floor and ends with it.
    m_showFloorSheets = false;
    recomputeScreen(false);
    {
        // Blocked, as textChanged would otherwise lead back into FloorLevelSelectChange and from
        // there to this method.
        const QSignalBlocker block(m_floorSelect);
        m_floorSelect->setValue(Floor);
    }
    UpdateFloorControls();
}

void TMainform::FloorLevelSelectChange(const QString& Text)
{
    // No value means that the text calls for no action yet, and floor and selector stay as they
    // are.
    const std::optional<int> value = TakeoffPlanViewRules::AcceptFloorText(
        Text, m_floorSelect->minimum(), m_floorSelect->maximum(), m_currentFloor);
    if (!value)
        return;
    bool numeric = false;
    // toInt sets numeric before it is tested on the right. If 7 is typed and the accepted floor is
    // 2, the numbers differ, so the selector returns to the floor in view and no switch takes
    // place.
    if (Text.trimmed().toInt(&numeric) != *value || !numeric) {
        // out of range: the selector shows the floor in view again
        const QSignalBlocker block(m_floorSelect);
        m_floorSelect->setValue(m_currentFloor);
        return;
    }
    setFloor(*value);
    // a selection belongs to the floor it was made on
    m_selectedLine = -1;
    m_plan->update();
    // An empty floor goes straight to the external wall tool, without the question for the number
    // of floors, since the job already has them.
    if (TakeoffPlanViewRules::FloorIsEmpty(m_session->TakeoffData, m_currentFloor))
        StartDrawingExternalWalls(false);
}

// Flips one option, stores it and sets its check. Three options exclude each other in part: the
// outline above rules out the outline below and the load points, while the outline below and the
// load points can be on together.
void TMainform::ToggleShowOption(ShowOption Option)
{
    TTakeoffSystemdata& settings = m_session->TakeoffSettings;
    const std::size_t i = std::size_t(Option);
    // The new state comes from the setting and not from the action's check, which Qt has already
    // flipped by now.
    const bool on = !(settings.*ShowOptions[i].get)();
    (settings.*ShowOptions[i].put)(on);
    m_showActions[i]->setChecked(on);
    // the outlines and the load points share the view of the other floors
    const auto turnOff = [&](ShowOption other) {
        const std::size_t o = std::size_t(other);
        (settings.*ShowOptions[o].put)(false);
        m_showActions[o]->setChecked(false);
    };
    // Switching an option off leaves the others alone; only switching one on can push others out.
    if (on) {
        if (Option == ShowOption::OutLineFloorBelow) {
            turnOff(ShowOption::OutLineFloorAbove);
        } else if (Option == ShowOption::OutLineFloorAbove) {
            turnOff(ShowOption::OutLineFloorBelow);
            turnOff(ShowOption::PointLoadsfromUpperFloor);
        } else if (Option == ShowOption::PointLoadsfromUpperFloor) {
            turnOff(ShowOption::OutLineFloorAbove);
        }
    }
    m_plan->update();
}

void TMainform::ShowFloorSheets2Click()
{
    // Kept in the window and not in the settings, and cleared by setFloor.
    m_showFloorSheets = !m_showFloorSheets;
    m_plan->update();
}

void TMainform::MirrorImage(bool AboutXXAxis)
{
    TTakeoffData& job = m_session->TakeoffData;
    // The question appears only when the floor has joist settings that mirroring could upset. Any
    // answer but OK leaves the plan untouched.
    if (TakeoffPlanViewRules::FloorHasJoistSettings(job, m_currentFloor)
        && newkelvrawerr::KELVRAMessageDlg(MirrorQuestion, mtInformation, mbOK | mbCancel, 0) != mrOk)
        return;
    const TLumoraClientdata& header = m_session->ClientData;
    job.MirrorImage(header.GetMaterialCodeType(), m_currentFloor, header.GetOverrideMaximumStockLength(), AboutXXAxis,
                    header.GetUseMaximumStockLengths(), m_session->SystemPath, m_session->DataBaseSystemPath(),
                    m_session->OrigionalDataBaseSystemPath());
    // the mirrored plan is a state Undo goes back to
    m_session->TakeSnapshot();
    UpdateUndoMenu();
    Extents2Click(true);
}

void TMainform::RotateImage(bool AllLevels)
{
    TTakeoffData& job = m_session->TakeoffData;
    const TLumoraClientdata& header = m_session->ClientData;
    // One loop serves both commands: with 3 floors, all levels runs from 1 to 3, and the current
    // level 2 runs from 2 to 2.
    const int first = AllLevels ? 1 : m_currentFloor;
    const int last = AllLevels ? job.GetNumberOfFloors() : m_currentFloor;
    for (int floor = first; floor <= last; ++floor)
        job.RotateImage(header.GetMaterialCodeType(), floor, 90, header.GetOverrideMaximumStockLength(),
                        header.GetUseMaximumStockLengths(), m_session->SystemPath, m_session->DataBaseSystemPath(),
                        m_session->OrigionalDataBaseSystemPath());
    // One snapshot after the loop, so a turn of all levels is undone in a single step.
    m_session->TakeSnapshot();
    UpdateUndoMenu();
    Extents2Click(true);
}

void TMainform::FindMark(const QString& Mark)
{
    int floor = 0;
    // The search covers the whole job and returns the floor through its second argument. Zero or
    // less means that the mark was not found, and the view stays as it is.
    const int searchMark = m_session->TakeoffData.GetMarkSearchMark(Mark, floor);
    if (searchMark <= 0)
        return;
    // The floor is switched before the mark is selected, since the highlight is drawn on the floor
    // in view.
    if (floor != m_currentFloor)
        setFloor(floor);
    m_selectedLine = searchMark;
    m_plan->update();
}

// Paints from the bottom up: background, plan, load points of the floor above, the selected
// member, the snap candidate and last the editor's own marks. A layer moved earlier would be
// covered by those after it.
void TMainform::Image1Paint(QPainter& Painter)
{
    if (m_loadingJob)
        return;
    TTakeoffSystemdata& settings = m_session->TakeoffSettings;
    Painter.fillRect(m_plan->rect(), KXFontMap::toQColor(settings.GetScreenColor()));
    KXPainterCanvas canvas(m_plan, &Painter);
    DrawPlanView(canvas);
    TTakeoffData& job = m_session->TakeoffData;
    // The top floor has none above it, so the load points are left out there.
    if (settings.GetPointLoadsfromUpperFloor() && m_currentFloor < job.GetNumberOfFloors())
        TakeOffOutPut1::DrawLoadPoints(canvas, m_currentFloor + 1, settings, job);
    // Marks count from 1; -1 stands for no selection, and likewise for m_hoverMark.
    if (m_selectedLine > 0)
        TakeoffPlanHighlight::HighlightSelectedItems(canvas, job, m_currentFloor, settings.GetScreenColor(),
                                                     m_selectedLine, -1, -1, -1, nullptr);
    // the candidate under the pointer of the snap assistant
    if (m_hoverMark > 0)
        TakeoffPlanHighlight::HighlightSelectedItems(canvas, job, m_currentFloor, settings.GetScreenColor(),
                                                     m_hoverMark, -1, -1, -1, nullptr);
    paintEditorOverlay(Painter);
}

void TMainform::numberWalls()
{
    // the walls get their numbers when the floor's legend is worked out; a
    // floor whose walls have none yet (new walls, a job as an undo left it)
    // is numbered now, so that the plan shows them as the printout will
    TTakeoffData& job = m_session->TakeoffData;
    const TTakeoffWallData& walls = job.GetTakeoffWallData();
    const auto unnumbered = [](const QList<TWallData>& list) {
        // A PrintWallNumber_ of 0 marks a wall without a number; one such wall is enough to number
        // the floor again.
        return std::any_of(list.begin(), list.end(), [](const TWallData& w) { return w.PrintWallNumber_ == 0; });
    };
    if (unnumbered(walls.GetStartExternalWall(m_currentFloor)) || unnumbered(walls.GetStartInternalWall(m_currentFloor))) {
        PrintLocRec area;
        PrintLocRec legend;
        // Null canvases make this a calculation without drawing. The numbers land in the job's
        // walls; both rectangles are just places for results that are not used.
        TakeOffPrintUnit::ShowWallLegend(nullptr, nullptr, area, job, m_currentFloor, legend);
    }
}

// Draws the floor in view on any canvas: the plan widget, the unseen image of placePlanLabels or
// the trace panel. The optional outline of a neighbouring floor is drawn first, so that the
// current floor lies on top of it.
void TMainform::DrawPlanView(KXCanvas& Canvas)
{
    numberWalls();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    Canvas.setFont(font);
    TTakeoffData& job = m_session->TakeoffData;
    TTakeoffSystemdata& settings = m_session->TakeoffSettings;
    TLumoraSystemData* system = m_session->SystemData.get();
    bool loadBearing = false, scheduleRef = false, faceMount = false, topMount = false;
    int outlineFloor = 0;
    // The floor below has priority should both settings be on. On floor 2 of 3 it gives 1; on
    // floor 1 there is none below, and the setting for the floor above is considered instead.
    if (settings.GetOutLineFloorBelow() && m_currentFloor > 1)
        outlineFloor = m_currentFloor - 1;
    else if (settings.GetOutLineFloorAbove() && m_currentFloor < job.GetNumberOfFloors())
        outlineFloor = m_currentFloor + 1;
    if (outlineFloor > 0) {
        // The outline gets a list of its own, so that nothing from the other floor enters
        // m_reactionSpots, which belongs to the floor in view.
        QList<TSelectReactionPtr> reactions;
        TakeOffOutPut1::DrawLines(Canvas, nullptr, true, true, true, true, true, false, false, false, false, false,
                                  true, false, false, outlineFloor, PrintLocRec{}, settings, system,
                                  m_session->SystemPath, job, &m_session->ClientData, reactions, 1, loadBearing,
                                  scheduleRef, faceMount, topMount);
    }
    TakeOffOutPut1::DrawLines(Canvas, nullptr, true, true, true, true, false, settings.GetJoistSizesOnScreen(),
                              settings.GetExternalBuildingDimensions(), settings.GetInternalBuildingDimensions(),
                              settings.GetInternalSupports(), settings.GetMemberMarks(), true, m_showFloorSheets,
                              m_editor->Mode == dmReactionPick, m_currentFloor, PrintLocRec{}, settings, system, m_session->SystemPath, job,
                              &m_session->ClientData, *m_reactionSpots, 1, loadBearing, scheduleRef, faceMount,
                              topMount);
    // Refreshed with each drawing, so the cost shown follows changes made by the editor without
    // each tool having to ask for it.
    UpdateCostLabel();
}

void TMainform::setPlanEditorDialogs(PlanEditorDialogs* Dialogs)
{
    m_editorHost->setDialogs(Dialogs);
}

// Adds the drawing tools to the two Draw menus and some of them to the Drawing bar. Each tool is a
// small function on TPlanEditorState, and the helper around it does what they have in common.
void TMainform::buildDrawingTools()
{
    const auto tool = [this](QAction* action, auto start) {
        connect(action, &QAction::triggered, this, [this, start] {
            TakeoffCommandScope scope(*m_session);
            // False: what becomes of the operation in progress is left to the editor when the new
            // tool starts.
            CloseSnapAssistant(false);
            start(*m_editor);
            // The plan needs the focus so that typed lengths and keys reach planKeyPress and not
            // the tool bar or the floor selector.
            m_plan->setFocus();
            m_plan->update();
        });
        return action;
    };
    // Makes a start function for the tools that need nothing more than their mode selected.
    const auto mode = [](TDrawingMode M) { return [M](TPlanEditorState& e) { e.selectTool(M); }; };

    QToolBar* bar = addToolBar(tr("Drawing"));
    // The first action buildMenus put in the menu, the boundaries. Each new item is inserted in
    // front of it, so the items stand in the order of the calls below, followed by boundaries,
    // beams and Undo.
    QAction* first = m_drawMenu->actions().value(0);
    const auto item = [&](const QString& caption, auto start, bool onBar) {
        QAction* action = new QAction(caption, this);
        m_drawMenu->insertAction(first, action);
        if (onBar)
            bar->addAction(action);
        return tool(action, start);
    };
    item(tr("&Select"), [](TPlanEditorState& e) { e.selectButton(); }, true);
    item(tr("&External Walls"), mode(dmExternalWalls), true);
    item(tr("&Internal Walls"), mode(dmInternalWalls), true);
    item(tr("&Lintels"), mode(dmLintels), true);
    item(tr("Beam By &Others"), mode(dmBeamByOthers), false);
    // Kept for postsButton, which looks up the tool's button on the bar to place the posts menu
    // under it.
    m_postsAction = item(tr("&Posts"), [](TPlanEditorState& e) { e.selectPostButton(); }, true);
    m_drawToolBar = bar;
    item(tr("&Waste Outlet"), mode(dmWasteOutlet), false);
    item(tr("Ser&vices"), mode(dmServices), false);
    item(tr("&Construction Line"), mode(dmConstructionLine), false);
    item(tr("&Girder Truss"), mode(dmGirderTruss), false);
    item(tr("Lea&der"), mode(dmLeader), false);
    QMenu* dimensions = new QMenu(tr("Dimension Lines"), this);
    m_drawMenu->insertMenu(first, dimensions);
    const std::pair<const char*, TDrawingMode> dims[] = {
        {"Horizontal", dmDimHorizontal}, {"Vertical", dmDimVertical}, {"Aligned", dmDimAligned},
        {"Continuous Horizontal", dmContDimHorizontal}, {"Continuous Vertical", dmContDimVertical}};
    for (const auto& [caption, m] : dims)
        tool(dimensions->addAction(tr(caption)), mode(m));
    item(tr("Floor &Sheeting"), mode(dmFloorSheeting), false);
    item(tr("&Measure"), [](TPlanEditorState& e) { e.startMeasure(); }, true);
    item(tr("&Area"), [](TPlanEditorState& e) { e.startArea(); }, false);
    m_drawMenu->insertSeparator(first);
    tool(m_beamAction, mode(dmFloorBeams));
    bar->addAction(m_beamAction);
    // False starts plain boundaries; the posts menu uses the same method with true for an array of
    // posts bounded by an area.
    tool(m_boundaryAction, [](TPlanEditorState& e) { e.startBoundaries(false); });
    tool(m_zoomArea, [](TPlanEditorState& e) { e.startZoomWindow(); });

    // Undo is the one action in this menu so far, and the sub-floor tools are inserted above it in
    // the order of the calls.
    QAction* undoFirst = m_subFloorDrawMenu->actions().value(0);
    const auto subItem = [&](const QString& caption, auto start) {
        QAction* action = new QAction(caption, this);
        m_subFloorDrawMenu->insertAction(undoFirst, action);
        return tool(action, start);
    };
    subItem(tr("&Select"), [](TPlanEditorState& e) { e.selectButton(); });
    // applySubFloorTools enables these by position, so the order here and in its list have to
    // change together. Select is left out of the array and is not switched by it.
    m_subFloorToolActions = {
        subItem(tr("&Building Outline"), [](TPlanEditorState& e) { e.startBuildingOutline(); }),
        subItem(tr("&Internal Walls"), mode(dmInternalWalls)),
        subItem(tr("S&tump Bearers"), [](TPlanEditorState& e) { e.startStumpBearers(); }),
        subItem(tr("&Joist Boundaries"), [](TPlanEditorState& e) { e.startSubFloorJoistBoundaries(); }),
        subItem(tr("&Move Points"), [](TPlanEditorState& e) { e.startMovePoints(); }),
    };
    m_subFloorDrawMenu->insertSeparator(undoFirst);
}

// Passes the plan widget's events to the editor. After a press, a move or a key the rubber band is
// asked for again from the pointer's position, so the preview matches the state the event left
// behind.
void TMainform::connectPlanEvents()
{
    TakeoffPlanWidget::Handlers h;
    h.Press = [this](QMouseEvent* e) {
        TakeoffCommandScope scope(*m_session);
        // Kept in the plan widget's coordinates; menus, key presses and tools started from a menu
        // use it later as the pointer's place.
        m_pointer = e->position().toPoint();
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
            CloseSnapAssistant(false);
            m_editor->mouseDown(e->button() == Qt::LeftButton ? TPlanEditorState::Button::Left
                                                              : TPlanEditorState::Button::Right,
                                m_pointer);
        }
        // the band of the state the click left: none once the operation ended
        m_rubberBand = m_editor->mouseMove(m_pointer);
        m_plan->update();
    };
    h.Move = [this](QMouseEvent* e) {
        m_pointer = e->position().toPoint();
        m_rubberBand = m_editor->mouseMove(m_pointer);
        m_plan->update();
    };
    h.Release = [this](QMouseEvent* e) {
        TakeoffCommandScope scope(*m_session);
        m_pointer = e->position().toPoint();
        if (e->button() == Qt::LeftButton)
            m_editor->mouseUp(m_pointer);
        m_plan->update();
    };
    h.DoubleClick = [this](QMouseEvent* e) {
        TakeoffCommandScope scope(*m_session);
        m_pointer = e->position().toPoint();
        if (e->button() == Qt::LeftButton)
            m_editor->doubleClick();
        // This event is the double click's second press: no other press
        // follows it here, so none is left to swallow. A swallow kept set
        // would take the first click of the next command.
        m_editor->SwallowMouseDown = false;
        m_plan->update();
    };
    h.KeyPress = [this](QKeyEvent* e) { planKeyPress(e); };
    h.KeyRelease = [this](QKeyEvent* e) { m_editor->keyUp(e->key()); };
    h.Wheel = [this](QWheelEvent* e) { wheelEvent(e); };
    // Set last, as the filled handlers are moved into the widget and h is not to be used
    // afterwards.
    m_plan->setHandlers(std::move(h));
}

// A key can reach the editor in two ways: as a key code, for each key, and then as a character,
// for printable ones. The code goes first.
void TMainform::planKeyPress(QKeyEvent* Event)
{
    TakeoffCommandScope scope(*m_session);
    m_editor->keyDown(Event->key());
    // Enter gives one character below 0x20 and Delete may give 0x7F, so both stay with keyDown. A
    // typed 5 passes the test and goes on to keyPress. Arrow keys give no text at all.
    const QString text = Event->text();
    // control characters came through the key codes already
    if (text.size() == 1 && text.at(0) >= QChar(0x20) && text.at(0) != QChar(0x7F)) {
        m_editor->keyPress(text.at(0));
        // a blank also presses the input button, which the editor expects
        if (text.at(0) == QLatin1Char(' '))
            m_editor->enterPressed();
    }
    m_rubberBand = m_editor->mouseMove(m_pointer);
    m_plan->update();
    Event->accept();
}

// Builds the popup the editor asks for from the item states it reports, and shows it without
// waiting for a choice. The chosen item later runs on the editor like any other command.
void TMainform::showEditorMenu(PlanEditorMenu Menu)
{
    // One popup at a time: the previous one is closed, and with it deleted, before the next is
    // built.
    if (m_editorMenu)
        m_editorMenu->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    TPlanEditorState& e = *m_editor;
    // The function is copied into the connection because it runs after this method has returned.
    // The item then refreshes the rubber band, since the choice may have started or ended an
    // operation.
    const auto add = [&](const QString& caption, bool enabled, auto run) {
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, run] {
            TakeoffCommandScope scope(*m_session);
            run(*m_editor);
            m_rubberBand = m_editor->mouseMove(m_pointer);
            m_plan->update();
        });
        return action;
    };
    switch (Menu) {
    case PlanEditorMenu::Draw: {
        // the draw popup shows only the items that apply now
        const auto shown = [&](const QString& caption, bool visible, auto run) {
            QAction* action = add(caption, true, run);
            action->setVisible(visible);
            return action;
        };
        const DrawPopupItems items = e.drawPopupItems();
        shown(items.StartHereCaption.isEmpty() ? tr("Start Here") : items.StartHereCaption, items.StartHere,
              [](TPlanEditorState& s) { s.startHere(); });
        shown(tr("End Here"), items.EndHere, [](TPlanEditorState& s) { s.endHere(); });
        shown(tr("Draw Parallel"), items.DrawParallel, [](TPlanEditorState& s) { s.drawParallel(); });
        shown(tr("Track To Start"), items.TrackToStart, [](TPlanEditorState& s) { s.trackToStart(); });
        shown(tr("Track Along Line"), items.TrackAlongLine, [](TPlanEditorState& s) { s.trackAlongLine(); });
        shown(tr("Track To End"), items.TrackToEnd, [](TPlanEditorState& s) { s.trackToEnd(); });
        shown(tr("Snap Perpendicular"), items.SnapPerpendicular,
              [](TPlanEditorState& s) { s.snapPerpendicular(); });
        shown(tr("Snap To Line"), items.SnapToLine, [](TPlanEditorState& s) { s.snapToALine(); });
        // The line is shown only when at least one item above it is, so the popup does not begin
        // with a separator.
        menu->addSeparator()->setVisible(items.StartHere || items.EndHere || items.DrawParallel
                                         || items.TrackToStart || items.TrackAlongLine || items.TrackToEnd
                                         || items.SnapPerpendicular || items.SnapToLine);
        shown(items.PenUpCaption.isEmpty() ? tr("Pen Up") : items.PenUpCaption, items.PenUp,
              [](TPlanEditorState& s) { s.penUp(); });
        QAction* assistant = shown(tr("Show snap assistant popup"), items.SnapAssistant,
                                   [](TPlanEditorState& s) { s.toggleSnapAssistant(); });
        assistant->setCheckable(true);
        assistant->setChecked(items.SnapAssistantChecked);
        break;
    }
    case PlanEditorMenu::Area:
        add(tr("Remove last point"), true, [](TPlanEditorState& s) { s.removeLastAreaPoint(); });
        add(tr("Finish"), true, [](TPlanEditorState& s) { s.finishArea(); });
        break;
    case PlanEditorMenu::Post:
        add(tr("Single Post"), true, [](TPlanEditorState& s) { s.selectTool(dmSinglePost); });
        add(tr("Array Of Posts"), true, [](TPlanEditorState& s) { s.selectTool(dmPostArray); });
        add(tr("Array Of Posts Bounded By Area"), true, [](TPlanEditorState& s) { s.startBoundaries(true); });
        break;
    case PlanEditorMenu::DimensionLine:
        // the dimension's own switches are the job model's; the menu tells
        // which plan it is printed on
    {
        const DimensionMenuItems items = e.dimensionMenuItems();
        // The states are copied into the handlers, and each choice sets the opposite of what the
        // menu showed when it opened.
        const bool onBeamPlan = items.ShowOnBeamPlan, onJoistPlan = items.ShowOnJoistPlan;
        add(tr("Show on Beam Plan"), true, [onBeamPlan](TPlanEditorState& s) {
            s.setDimensionShown(true, !onBeamPlan);
        })->setCheckable(true);
        // The item just added is the last one, so this sets the check on it; setting it from code
        // does not trigger the command.
        menu->actions().last()->setChecked(onBeamPlan);
        add(tr("Show On Joist Plan"), true, [onJoistPlan](TPlanEditorState& s) {
            s.setDimensionShown(false, !onJoistPlan);
        })->setCheckable(true);
        menu->actions().last()->setChecked(onJoistPlan);
        break;
    }
    case PlanEditorMenu::Element: {
        const ElementMenuItems items = e.elementMenuItems();
        add(items.PropertiesCaption.isEmpty() ? tr("Properties") : items.PropertiesCaption, items.Properties,
            [](TPlanEditorState& s) { s.properties(); });
        add(tr("Move"), items.Move, [](TPlanEditorState& s) { s.startMove(); });
        add(tr("Offset"), items.Offset, [](TPlanEditorState& s) { s.startOffset(); });
        add(tr("Move Label"), items.MoveLabel, [this](TPlanEditorState& s) { s.startMoveLabel(m_pointer); });
        if (items.PrintOnJoistPlan) {
            const bool printed = items.PrintOnJoistPlanChecked;
            QAction* print = add(tr("Print On Joist Plan"), true,
                                 [printed](TPlanEditorState& s) { s.setConstructionLinePrinted(!printed); });
            print->setCheckable(true);
            print->setChecked(printed);
        }
        // the caption tells what is copied
        const QString copy = items.CopyCaption;
        add(copy.isEmpty() ? tr("Copy") : copy, items.Copy, [copy](TPlanEditorState& s) {
            if (copy == QLatin1String("Copy Post"))
                s.startCopy(dmCopyPost, s.SelectedLine);
            else if (copy == QLatin1String("Copy Toilet"))
                s.startCopy(dmCopyOutlet, s.SelectedLine);
            else
                s.startCopyLeader();
        });
        if (items.CopyMany)
            add(tr("Copy Posts to multiple locations"), true,
                [](TPlanEditorState& s) { s.startCopy(dmCopyPostsMany, s.SelectedLine); });
        add(tr("Left/Right"), items.LeftRight, [](TPlanEditorState& s) { s.flipWallOrientation(); });
        if (items.ExtendTrim) {
            add(items.ExtendCaption.isEmpty() ? tr("Extend") : items.ExtendCaption, true,
                [](TPlanEditorState& s) { s.startTrimExtendFillet(dmExtend); });
            add(items.TrimCaption.isEmpty() ? tr("Trim") : items.TrimCaption, true,
                [](TPlanEditorState& s) { s.startTrimExtendFillet(dmTrim); });
        }
        add(tr("Fillet"), items.Fillet, [](TPlanEditorState& s) { s.startTrimExtendFillet(dmFillet); });
        if (items.Orientation) {
            menu->addSeparator();
            // Each caption is paired with the code stored for a member's position; the item whose
            // code equals the current one is checked.
            const std::pair<const char*, QString> positions[] = {
                {"Left/Top", QStringLiteral("L")}, {"Center", QStringLiteral("C")}, {"Right/Bottom", QStringLiteral("R")}};
            for (const auto& [caption, o] : positions) {
                QAction* a = add(tr(caption), true, [o](TPlanEditorState& s) { s.setMemberPosition(o); });
                a->setCheckable(true);
                a->setChecked(items.OrientationChecked == o);
            }
        }
        menu->addSeparator();
        add(tr("Delete"), items.Delete, [](TPlanEditorState& s) { s.deleteSelection(); });
        break;
    }
    case PlanEditorMenu::SubFloorTools:
        // The actions are shared with the menu bar. Adding an existing action does not hand over
        // ownership, so they survive when the popup deletes itself.
        for (QAction* a : m_subFloorDrawMenu->actions())
            menu->addAction(a);
        break;
    case PlanEditorMenu::Tools:
        for (QAction* a : m_drawMenu->actions())
            menu->addAction(a);
        break;
    }
    m_editorMenu = menu;
    if (Menu == PlanEditorMenu::Post) {
        // the posts menu opens under the Posts button when that was clicked,
        // and at the pointer when the command came from the Draw menu or its
        // key
        QWidget* button = postsButton();
        const QPoint pointer = QCursor::pos();
        if (button && button->rect().contains(button->mapFromGlobal(pointer)))
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        else
            menu->popup(pointer);
        return;
    }
    // the others at the pointer on the plan
    menu->popup(m_plan->mapToGlobal(m_pointer));
}

// Finds the widget the posts menu should open under. Null, for a hidden bar or when neither button
// is visible, makes showEditorMenu use the pointer.
QWidget* TMainform::postsButton() const
{
    // the Posts button, or the tool bar's extension button while the tool
    // bar is too short to show it
    if (!m_drawToolBar || !m_drawToolBar->isVisible())
        return nullptr;
    QWidget* button = m_drawToolBar->widgetForAction(m_postsAction);
    if (button && button->isVisible())
        return button;
    // Qt gives the extension button no public accessor, so it is found by the object name Qt uses
    // for it inside a QToolBar.
    QWidget* more = m_drawToolBar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    return more && more->isVisible() ? more : nullptr;
}

// Draws what belongs to the operation in progress and not to the job: highlighted members, the
// rubber band and the move markers. It comes last in Image1Paint and is not part of DrawPlanView,
// so it does not appear on the trace panel.
void TMainform::paintEditorOverlay(QPainter& Painter)
{
    TTakeoffData& job = m_session->TakeoffData;
    for (int mark : std::as_const(m_highlighted)) {
        KXPainterCanvas canvas(m_plan, &Painter);
        TakeoffPlanHighlight::HighlightSelectedItems(canvas, job, m_currentFloor,
                                                     m_session->TakeoffSettings.GetScreenColor(), mark, -1, -1, -1,
                                                     nullptr);
    }
    if (!m_rubberBand.isEmpty()) {
        // dark red, or the plan's contrast colour on a dark red screen
        QColor colour(0x80, 0, 0);
        if (KXFontMap::toQColor(m_session->TakeoffSettings.GetScreenColor()) == colour)
            colour = Qt::white;
        Painter.setPen(QPen(colour, m_rubberBand.PenWidth));
        for (const QPolygon& line : std::as_const(m_rubberBand.Lines))
            Painter.drawPolyline(line);
    }
    if (m_editor->Mode == dmMovePoints)
        ShowMovePointMarkers(Painter);
}

void TMainform::ShowMovePointMarkers(QPainter& Painter)
{
    // a yellow circle at every end of the outline, a black one at every
    // picked point, each kept apart from the screen colour
    QList<QPoint> ends, picked;
    m_editor->movePointMarkers(ends, picked);
    const TColor screen = m_session->TakeoffSettings.GetScreenColor();
    // Passes each colour through SetColor together with the screen colour, so that a marker stands
    // out on any background the user has chosen.
    const auto marker = [&](TColor fill) {
        return KXFontMap::toQColor(TakeoffUtilities::SetColor(fill, screen));
    };
    // The bytes run blue, green, red: 0x00FFFF is no blue with full green and full red, which
    // gives yellow.
    constexpr TColor Yellow = 0x00FFFF; // BGR
    constexpr TColor Black = 0x000000;
    Painter.setPen(QPen(marker(Black), 1));
    Painter.setBrush(marker(Yellow));
    for (const QPoint& p : std::as_const(ends))
        Painter.drawEllipse(p, 5, 5);
    // Picked points are drawn second, so a point that is both an end and picked shows black.
    Painter.setBrush(marker(Black));
    for (const QPoint& p : std::as_const(picked))
        Painter.drawEllipse(p, 5, 5);
    // Put back so that nothing drawn later with this painter gets filled by accident.
    Painter.setBrush(Qt::NoBrush);
}

// Enables the sub-floor tools the building outline allows at present. The list follows the order
// in which buildDrawingTools filled m_subFloorToolActions.
void TMainform::applySubFloorTools(const SubFloorTools& Tools)
{
    const bool on[] = {Tools.BuildingOutline, Tools.InternalWalls, Tools.StumpBearers, Tools.JoistBoundaries,
                       Tools.MovePoints};
    for (std::size_t i = 0; i < m_subFloorToolActions.size(); ++i)
        m_subFloorToolActions[i]->setEnabled(on[i]);
}

// Each import is a function on a WallImportContext, so the importers need not know the window.
// Tracing is apart from them, as it opens a panel that stays open while the user works.
void TMainform::buildImportMenu(QMenu* File)
{
    QMenu* import = File->addMenu(tr("&Import"));
    const auto item = [this](QMenu* menu, const QString& caption, void (*run)(WallImportContext&)) {
        connect(menu->addAction(caption), &QAction::triggered, this, [this, run] {
            TakeoffCommandScope scope(*m_session);
            RunPlanImport(run);
        });
    };
    item(import, tr("MiTeK Job"), &MiTeKJobImport::MiTeKJob1Click);
    QMenu* multinail = import->addMenu(tr("Multinail Job"));
    item(multinail, tr("Wall Source"), &MultinailJobImport::WallSource1Click);
    item(multinail, tr("Frame Source"), &MultinailJobImport::FrameSource1Click);
    item(import, tr("Brakton Job"), &BraktonJobImport::BraktonJob1Click);
    QMenu* dxf = import->addMenu(tr("DXF"));
    item(dxf, tr("Import Layers"), &DXFLayerImport::ImportLayers1Click);
    connect(dxf->addAction(tr("Trace File")), &QAction::triggered, this, [this] { TraceFile1Click(); });

    // The panel and the scroll area swap places. When the panel closes, the current floor's
    // coordinates are worked out again before the plan is drawn.
    connect(m_traceForm, &TDXFTraceForm::tracePanelVisibleChanged, this, [this](bool visible) {
        m_scrollBox->setVisible(!visible);
        m_traceForm->setVisible(visible);
        if (!visible) {
            recomputeScreen(false);
            m_plan->update();
        }
    });
    connect(m_traceForm, &TDXFTraceForm::mainControlsEnabledChanged, this,
            [this](bool enabled) { setMainControlsEnabled(enabled); });
    connect(m_traceForm, &TDXFTraceForm::planExtentsRequested, this, [this] { Extents2Click(true); });
    // The panel draws the job with the same DrawPlanView as the window, but on its own surface, so
    // both show the floor alike.
    m_traceForm->PlanPainter = [this](QPainter& painter) {
        KXPainterCanvas canvas(m_traceForm, &painter);
        DrawPlanView(canvas);
    };
    m_traceForm->WallTypePicker = [this](bool external) {
        return TakeoffDialogServices::elementDialogs().ShowSelectWallDlg(m_session->DialogContext(m_currentFloor),
                                                                         external, QCursor::pos());
    };
}

// Filled afresh before each import or trace, because the floor in view and the dialogs may have
// changed since the last one. The callbacks let the importer update the window while it runs.
void TMainform::fillImportContext()
{
    TakeoffWindowImports::fillContext(m_importContext, *m_session, m_currentFloor, m_planImportDialogs);
    m_importContext.FloorControlsChanged = [this](int, int floor) {
        // The range goes first: an import can add floors, and the selector would clamp a floor
        // above its old maximum.
        SetFloorSelectRange();
        setFloor(floor);
    };
    m_importContext.ZoomExtents = [this] { Extents2Click(true); };
    m_importContext.FindMarksChanged = [this](const QStringList& marks) {
        m_session->FindMarks = marks;
        fillFindMarks();
    };
}

// Runs one import and afterwards brings floor, undo and plan in line with the job. The snapshot
// makes the whole import one step for Undo.
void TMainform::RunPlanImport(const std::function<void(WallImportContext&)>& Import)
{
    fillImportContext();
    Import(m_importContext);
    SetFloorSelectRange();
    // The importer may leave a floor the job does not have: with 2 floors, 3 becomes 2 and 0
    // becomes 1. The inner max keeps the upper bound at 1 or more, since std::clamp needs bounds
    // in order.
    setFloor(std::clamp(m_importContext.CurrFloor, 1, std::max(1, m_session->TakeoffData.GetNumberOfFloors())));
    m_session->TakeSnapshot();
    UpdateUndoMenu();
    m_plan->update();
}

void TMainform::TraceFile1Click()
{
    fillImportContext();
    m_traceForm->TraceFile1Click();
}

void TMainform::setPlanImportDialogs(PlanImportDialogs* Dialogs)
{
    // Null brings back the window's own import dialogs. A given object stays the caller's, and
    // fillImportContext passes it on from the next import.
    m_planImportDialogs = Dialogs ? Dialogs : &m_importDialogs;
}

// Called by the trace panel to lock the rest of the window while it needs the user's attention,
// and to unlock it again.
void TMainform::setMainControlsEnabled(bool Enabled)
{
    // System, Features and Help stay usable; the tool bars repeat the
    // commands of the menus that close
    m_floorSelect->setEnabled(Enabled);
    for (QAction* action : menuBar()->actions()) {
        // The shortcut mark is removed before comparing, so "&System" matches "System". The three
        // titles have to equal the captions given in buildMenus; a menu with any other title is
        // switched.
        const QString title = QString(action->text()).remove(u'&');
        if (title != QStringLiteral("System") && title != QStringLiteral("Features") && title != QStringLiteral("Help"))
            action->setEnabled(Enabled);
    }
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->setEnabled(Enabled);
}
