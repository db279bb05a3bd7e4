/*
 * Builds and runs the main window of the design program, with a small and a wide layout over one
 * shared view state. User input is taken from the controls into that state and the mark, the
 * functions of DesignMainFunctionUnit work on both with the window passed as their view, and
 * Refresh copies the state back onto the controls of the layout shown. Commands that replace the
 * mark first store the edit in focus and ask about unsaved changes. The start-up checks and the
 * first job wait until the window has been painted. Two one-second timers poll the connection
 * selector and the snow calculator, which are separate programs.
 */
#include "design/window/DesignMain.h"

#include "design/dialogs/TDesignScheduleDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/MasterMark.h"
#include "design/dialogs/TApplyReactionFromAnotherMarkDlg.h"
#include "design/dialogs/TDesignMarkDialogs.h"
#include "design/dialogs/TDesignResultsDlg.h"
#include "design/dialogs/DesignHoleDlg.h"
#include "design/dialogs/TLoadMagnitudeSelectDlg.h"
#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "design/dialogs/TNewMarkDlg.h"
#include "design/dialogs/TSelectRibbonPlateDlg.h"
#include "design/dialogs/TSelectWindSpeedDlg.h"
#include "design/dialogs/TSendJobToVantreeDlg.h"
#include "design/dialogs/DesignSetTimberCostsDlg.h"
#include "design/dialogs/TUserDefinedTimberListDlg.h"
#include "design/dialogs/VantreeSearchStatus.h"
#include "design/window/DesignCrossSectionDrawing.h"
#include "design/window/DesignSizeSearch.h"
#include "design/window/TFormLumoraImageViewer.h"
#include "dialogs/RecentFileActions.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/LumoraVersion.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TimberSelectionBinder.h"
#include "model/jobs/JobFileCheck.h"
#include "model/jobs/JobFileOperations.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/LumoraModelList.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "dialogs/MemberLoadsRules.h"
#include "dialogs/TakeoffSettingsDialogServices.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/KXImageInput.h"

using namespace DesignMainFunctionUnit;

namespace DesignMain {

namespace {

const QString TakeoffMarkMessage =
    QStringLiteral("This mark has been drawn in Takeoff. Data can only be changed from within Takeoff.");
const QString TakeoffModelMessage = QStringLiteral(
    "Current mark has been drawn in the Takeoff Program. You can only change the model from within the Takeoff "
    "program for this mark.");
// the span types of the model page, in the order of their picture numbers
const QStringList SpanTypeCaptions = {
    QStringLiteral("Single Span"),         QStringLiteral("Single Span && O/H"),
    QStringLiteral("2 Cont. Span"),        QStringLiteral("2 Cont. Span && O/H"),
    QStringLiteral("3 Cont. Span"),        QStringLiteral("3 Cont. Span && O/H"),
    QStringLiteral("Single Span && O/H Both Ends"), QStringLiteral("2 Cont. Span && O/H Both Ends"),
    QStringLiteral("3 Cont. Span && O/H Both Ends")};
// The order is part of the stored data: StateSelectChange stores the index plus 1 and StartUp
// shows the state minus 1, so Qld at index 2 is state 3. Inserting or moving a name would change
// the meaning of existing jobs.
const QStringList StateNames = {QStringLiteral("Vic"), QStringLiteral("NSW"), QStringLiteral("Qld"),
                                QStringLiteral("SA"),  QStringLiteral("WA"),  QStringLiteral("Tas")};

// A frame without a border, used to show, hide or disable a group of controls in one call.
QFrame* panel(QWidget* Parent)
{
    auto* frame = new QFrame(Parent);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// A new spin box holds 0, and setRange pulls that into the range, so a box from 1 to 6 starts at
// 1.
QSpinBox* spin(QWidget* Parent, int Min, int Max)
{
    auto* box = new QSpinBox(Parent);
    box->setRange(Min, Max);
    return box;
}

// Shows a selection state in a combo box without raising its signals.
void showBox(const TakeoffUtilities::TimberSelection& State, QComboBox* Box)
{
    const QSignalBlocker block(Box);
    TimberSelectionBinder::show(State, Box);
}

// Setting a spin box from code raises valueChanged just as typing does. Blocking it keeps a mere
// display of the state from storing the value and designing the mark again. The value is still
// pulled into the box's range, so the range has to be set first.
void setSpin(QSpinBox* Box, int Value)
{
    const QSignalBlocker block(Box);
    Box->setValue(Value);
}

} // namespace

// The order of the steps matters: the folder comes before the objects that read from it, both
// layouts are built before they are connected, and FormShow runs when the controls and settings
// exist. No job is loaded here; that waits for StartUp.
TMainForm::TMainForm(int ScreenWidth, QWidget* Parent)
    : QMainWindow(Parent)
{
    // 1: hints, the program folder, the flags
    setWindowTitle(QStringLiteral("Lumora Design"));
    GetSystemPaths(SystemPath);
    SettingUpDisplay = false;
    ExitTimber = false;
    RunningConnection = false;

    // 2: the objects in their order
    Printer = KELVRAPrinter();
    // Created before the chooser below is installed, because the chooser uses it whenever a
    // document is printed to a file.
    SystemData = std::make_unique<TLumoraSystemData>(SystemPath, nullptr);
    // with no printer queue (or the file printer chosen) each document goes
    // to the PDF file the user names, beside the job at first
    Printer->SetPDFFileChooser(
        [this](const QString& Title) { return ChoosePrintoutFile(*SystemData, Title); });
    TimberSizes = std::make_unique<TNewLumoraTimberSize>(mct_Australia, SystemPath);
    LoadTimberSizeList();
    DesignSettings.Load(SystemPath);
    Installation = ReadInstallationValues(SystemPath);

    // 3: the layout of the screen's width
    if (ScreenWidth <= 0 && QGuiApplication::primaryScreen())
        ScreenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // A width of 0 or less stands for the primary screen's width, while a positive one picks the
    // layout directly. Both layouts are built in either case, so the code can set controls of the
    // hidden one without testing for it.
    WideScreenPanelVisible = DesignMainRules::UseWideLayout(ScreenWidth);

    buildMenus();
    buildToolBars();
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setWidgetResizable(false);
    // Needed before the two buildLayout calls, which make their panels children of it.
    m_scrollContents = new QWidget;
    buildLayout(m_small, false);
    buildLayout(m_wide, true);
    // Both panels lie on the same spot, and visibility alone decides which one the user sees.
    m_small.Panel->move(0, 0);
    m_wide.Panel->move(0, 0);
    m_small.Panel->setVisible(!WideScreenPanelVisible);
    m_wide.Panel->setVisible(WideScreenPanelVisible);
    QWidget* shown = Layout().Panel;
    // The scroll area does not resize its contents, so they are given the size of the shown panel
    // plus 5 pixels each way. The hidden panel has no part in the scroll range.
    m_scrollContents->resize(shown->size() + QSize(5, 5));
    m_scrollBox->setWidget(m_scrollContents);
    setCentralWidget(m_scrollBox);
    buildFooter();
    // Connected after the controls got their starting values, so those values raise no handler
    // while the window is still being put together.
    connectLayout(m_small);
    connectLayout(m_wide);
    setFixedSize(DesignMainRules::WindowSize(WideScreenPanelVisible));

    // Both timers only get their interval here. SelectBracketBtnClick starts this one and
    // EditLoadValue starts the snow timer, each when it has asked another program for an answer.
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    m_snowTimer.setInterval(1000);
    connect(&m_snowTimer, &QTimer::timeout, this, [this] { SnowLoadTimerTick(); });
    // Installed on the application, not on single widgets, because eventFilter has to see key
    // releases and status tips from the window's many controls.
    qApp->installEventFilter(this);

    FormShow();
}

// The application and the printer object do not belong to the window. The filter and the chooser
// both point back into it, so they are withdrawn before its members are destroyed.
TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    KELVRAPrinter()->SetPDFFileChooser({});
}

void TMainForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    m_fileMenu = bar->addMenu(QStringLiteral("File"));
    connect(m_fileMenu->addAction(QStringLiteral("New")), &QAction::triggered, this, [this] { New1Click(); });
    connect(m_fileMenu->addAction(QStringLiteral("Open")), &QAction::triggered, this, [this] { Open1Click(); });
    connect(m_fileMenu->addAction(QStringLiteral("Save")), &QAction::triggered, this, [this] { Save1Click(); });
    connect(m_fileMenu->addAction(QStringLiteral("Save As")), &QAction::triggered, this, [this] { SaveAs1Click(); });
    connect(m_fileMenu->addAction(QStringLiteral("Exit")), &QAction::triggered, this, [this] { Exit1Click(); });
    // Kept because UpdateFileDisplay hands it on together with the ten entries below it.
    m_recentSeparator = m_fileMenu->addSeparator();
    // The entries are made once without text and are given to ShowRecentFileActions whenever the
    // list changes. The loop counts from 0 but files count from 1: n = 0 is LastFile1 and opens
    // file 1, n = 9 is LastFile10.
    for (int n = 0; n < 10; ++n) {
        m_recentFiles[n] = m_fileMenu->addAction(QString());
        m_recentFiles[n]->setObjectName(QStringLiteral("LastFile%1").arg(n + 1));
        connect(m_recentFiles[n], &QAction::triggered, this, [this, n] { OpenLastFile(n + 1); });
    }

    connect(bar->addAction(QStringLiteral("Client Details")), &QAction::triggered, this,
            [this] { ClientDetails1Click(); });

    QMenu* member = bar->addMenu(QStringLiteral("Member"));
    connect(member->addAction(QStringLiteral("Add A New Member")), &QAction::triggered, this,
            [this] { AddNewMemberClick(false); });
    connect(member->addAction(QStringLiteral("Copy Current Mark")), &QAction::triggered, this,
            [this] { CopyCurrentMarkClick(); });
    connect(member->addAction(QStringLiteral("Delete Current Member")), &QAction::triggered, this,
            [this] { DeleteCurrentMarkClick(); });
    connect(member->addAction(QStringLiteral("Delete Members ..")), &QAction::triggered, this,
            [this] { DeleteMembersClick(); });

    connect(bar->addAction(QStringLiteral("Set Default Loads")), &QAction::triggered, this,
            [this] { SetDefaultLoads1Click(); });

    QMenu* system = bar->addMenu(QStringLiteral("System"));
    connect(system->addAction(QStringLiteral("System Values")), &QAction::triggered, this,
            [this] { SystemValues1Click(); });
    connect(system->addAction(QStringLiteral("Fonts")), &QAction::triggered, this, [this] { Fonts1Click(); });
    connect(system->addAction(QStringLiteral("User Details")), &QAction::triggered, this,
            [this] { UserDetails1Click(); });
    // This action and the one for the timber costs are kept as members, because StartUp shows them
    // only on some installations.
    m_changeCostProfile = system->addAction(QStringLiteral("Change Cost Profile"));
    connect(m_changeCostProfile, &QAction::triggered, this, [this] { ChangeCostProfile1Click(); });
    m_setTimberCosts = system->addAction(QStringLiteral("Set Timber Costs"));
    connect(m_setTimberCosts, &QAction::triggered, this, [this] { SetTimberCosts1Click(); });
    connect(system->addAction(QStringLiteral("Set Available List Of Timbers")), &QAction::triggered, this,
            [this] { SetAvailableTimbers1Click(); });
    connect(system->addAction(QStringLiteral("Email Job to Vantree")), &QAction::triggered, this,
            [this] { EmailJob1Click(); });

    connect(system->addAction(QStringLiteral("Print Reaction Summary")), &QAction::triggered, this,
            [this] { PrintReactionSummaryClick(); });

    // Kept as a member so that StartUp can hide the whole menu when the program runs under the
    // launcher.
    m_printMenu = bar->addMenu(QStringLiteral("Print"));
    connect(m_printMenu->addAction(QStringLiteral("Calculations")), &QAction::triggered, this,
            [this] { PrintCalculationsClick(); });
    connect(m_printMenu->addAction(QStringLiteral("Member Schedule")), &QAction::triggered, this,
            [this] { PrintMemberScheduleClick(); });
    connect(m_printMenu->addAction(QStringLiteral("All")), &QAction::triggered, this, [this] { PrintAllClick(); });

    QMenu* features = bar->addMenu(QStringLiteral("Features"));
    // The tick means that the check is left out. The holes dialog, the results and the printouts
    // are given the negated flag, since they ask whether to check.
    m_ignorePenetration = features->addAction(QStringLiteral("Ignore I-Beam penetration location check"));
    m_ignorePenetration->setCheckable(true);
    connect(m_ignorePenetration, &QAction::triggered, this, [this] { IgnorePenetrationCheckClick(); });

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    connect(help->addAction(QStringLiteral("Help guide")), &QAction::triggered, this, [this] { HelpGuide1Click(); });
    connect(help->addAction(QStringLiteral("About")), &QAction::triggered, this, [this] { About1Click(); });
}

void TMainForm::buildToolBars()
{
    // The hint serves twice: as the tool tip at the pointer and as the status tip, which
    // eventFilter catches and writes into the footer. The action is returned so that the caller
    // can name it; the names let Action() tell a button from a menu entry with the same caption.
    const auto button = [this](QToolBar* Bar, const QString& Text, const QString& Hint, auto Slot) {
        QAction* a = Bar->addAction(Text);
        a->setToolTip(Hint);
        a->setStatusTip(Hint);
        connect(a, &QAction::triggered, this, Slot);
        return a;
    };
    m_exitBar = addToolBar(QStringLiteral("ExitToolBar"));
    m_exitBar->setObjectName(QStringLiteral("ExitToolBar"));
    button(m_exitBar, QStringLiteral("Exit"), QStringLiteral("Exit the program"), [this] { Exit1Click(); })
        ->setObjectName(QStringLiteral("ExitBtn"));
    m_fileBar = addToolBar(QStringLiteral("FileToolBar"));
    m_fileBar->setObjectName(QStringLiteral("FileToolBar"));
    button(m_fileBar, QStringLiteral("New"), QStringLiteral("Create a new job"), [this] { New1Click(); })
        ->setObjectName(QStringLiteral("NewBtn"));
    button(m_fileBar, QStringLiteral("Open"), QStringLiteral("Open an existing job"), [this] { Open1Click(); })
        ->setObjectName(QStringLiteral("OpenBtn"));
    button(m_fileBar, QStringLiteral("Save"), QStringLiteral("Save the current job"), [this] { Save1Click(); })
        ->setObjectName(QStringLiteral("SaveBtn"));
    m_markBar = addToolBar(QStringLiteral("MarkToolBar"));
    m_markBar->setObjectName(QStringLiteral("MarkToolBar"));
    button(m_markBar, QStringLiteral("New Mark"), QStringLiteral("Add a new mark to the job"),
           [this] { NewMarkBtnClick(true); })
        ->setObjectName(QStringLiteral("NewMarkBtn"));
    button(m_markBar, QStringLiteral("Delete Mark"), QStringLiteral("Delete the current mark from the job."),
           [this] { DeleteCurrentMarkClick(); })
        ->setObjectName(QStringLiteral("DeleteCurrentMarkBtn"));
    button(m_markBar, QStringLiteral("Copy Mark"), QStringLiteral("Copy the current mark to a new mark."),
           [this] { CopyCurrentMarkClick(); })
        ->setObjectName(QStringLiteral("CopyCurrentBtn"));
    m_viewScheduleBar = addToolBar(QStringLiteral("ViewScheduleBar"));
    m_viewScheduleBar->setObjectName(QStringLiteral("ViewScheduleBar"));
    button(m_viewScheduleBar, QStringLiteral("View Schedule"), QStringLiteral("View the member schedule of the job."),
           [this] { ViewScheduleClick(); })
        ->setObjectName(QStringLiteral("ViewSchedBtn"));
    m_floorDynamicsBar = addToolBar(QStringLiteral("Floor   Dynamics  "));
    m_floorDynamicsBar->addWidget(new QLabel(QStringLiteral("Floor   Dynamics  ")));
    m_floorDynamics = new QComboBox;
    m_floorDynamics->addItems({QStringLiteral("AS1684 - Standard Floor Dynamic"),
                               QStringLiteral("Spanza - Preferred Floor Dynamic")});
    // Chosen before the signal is connected, so the default designs nothing and opens no
    // information box.
    m_floorDynamics->setCurrentIndex(1);
    m_floorDynamicsBar->addWidget(m_floorDynamics);
    // activated is raised by the user's choice and not by setCurrentIndex, so Refresh can set this
    // box without starting a design.
    connect(m_floorDynamics, &QComboBox::activated, this, [this](int item) { FloorDynamicsChange(item); });
    for (QToolBar* bar : {m_exitBar, m_fileBar, m_markBar, m_viewScheduleBar, m_floorDynamicsBar})
        bar->setMovable(true);
}

// Makes the full set of controls for one layout under the same member names, so that the rest of
// the window reaches them through Layout() without asking which is shown. The bracket answer,
// crossing, state, copy and delete controls are made for the wide layout alone, so code that
// serves both layouts tests their pointers first.
void TMainForm::buildLayout(LayoutWidgets& W, bool Wide)
{
    W.Panel = new QWidget(m_scrollContents);
    // The object names differ between the layouts, mostly by a 2 at the end, so a search by name
    // does not return a control of the wrong layout.
    W.Panel->setObjectName(Wide ? QStringLiteral("WideScreenPanel") : QStringLiteral("ScreenPanel800x600"));
    W.Panel->resize(Wide ? QSize(1100, 640) : QSize(780, 470));
    auto* row = new QHBoxLayout(W.Panel);
    row->setContentsMargins(4, 4, 4, 4);

    // the mark, its description and model, and the member status box
    auto* left = new QVBoxLayout;
    row->addLayout(left, 0);
    auto* markRow = new QGridLayout;
    markRow->addWidget(new QLabel(QStringLiteral("Mark"), W.Panel), 0, 0);
    W.MarkEdit = new QLineEdit(W.Panel);
    W.MarkEdit->setObjectName(Wide ? QStringLiteral("MarkEdit2") : QStringLiteral("MarkEdit"));
    markRow->addWidget(W.MarkEdit, 0, 1);
    markRow->addWidget(new QLabel(QStringLiteral("Description"), W.Panel), 1, 0);
    W.DescriptionEdit = new QLineEdit(W.Panel);
    W.DescriptionEdit->setObjectName(Wide ? QStringLiteral("DescriptionEdit2") : QStringLiteral("DescriptionEdit"));
    markRow->addWidget(W.DescriptionEdit, 1, 1);
    left->addLayout(markRow);
    W.ModelLabel = new QLabel(W.Panel);
    W.ModelLabel->setWordWrap(true);
    left->addWidget(W.ModelLabel);
    W.ModelNotes = new QLabel(W.Panel);
    W.ModelNotes->setWordWrap(true);
    left->addWidget(W.ModelNotes);
    W.MemberStatusBox = new QListWidget(W.Panel);
    W.MemberStatusBox->setObjectName(Wide ? QStringLiteral("MemberStatusBox2") : QStringLiteral("MemberStatusBox"));
    // A fixed width keeps long status lines from pushing the pages aside.
    W.MemberStatusBox->setFixedWidth(Wide ? 250 : 210);
    left->addWidget(W.MemberStatusBox, 1);
    W.AddMarkBtn = new QPushButton(Wide ? QStringLiteral("Add A New Mark") : QStringLiteral("Add A New Member"),
                                   W.Panel);
    W.LoadModelBtn = new QPushButton(Wide ? QStringLiteral("Select/Change Model") : QStringLiteral("Change Model"),
                                     W.Panel);
    W.LoadModelBtn->setToolTip(QStringLiteral("Load a model for the current mark"));
    left->addWidget(W.AddMarkBtn);
    left->addWidget(W.LoadModelBtn);
    if (Wide) {
        W.CopyCurrentMarkBtn = new QPushButton(QStringLiteral("Copy Current Mark"), W.Panel);
        W.DeleteCurrentMarkBtn = new QPushButton(QStringLiteral("Delete Current Mark"), W.Panel);
        left->addWidget(W.CopyCurrentMarkBtn);
        left->addWidget(W.DeleteCurrentMarkBtn);
        for (const char* caption : {"Print Current", "Print Schedule", "Print All Comps", "Print All "}) {
            auto* b = new QPushButton(QString::fromLatin1(caption), W.Panel);
            W.PrintButtons.append(b);
            left->addWidget(b);
        }
        W.PrintButtons[0]->setObjectName(QStringLiteral("PrintBtn2"));
        // The first button of the list doubles as PrintBtn, so connectLayout can wire printing of
        // the current mark in the same way for both layouts.
        W.PrintBtn = W.PrintButtons[0];
        // the Print menu is the way to the other printouts
        for (int k = 1; k < W.PrintButtons.size(); ++k)
            W.PrintButtons[k]->setVisible(false);
    } else {
        W.PrintBtn = new QPushButton(QStringLiteral("Print"), W.Panel);
        W.PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
        left->addWidget(W.PrintBtn);
    }
    // From here on the buttons are common to both layouts again. This one and the printer button
    // stay the last two of the column, which the position of the wide mark list further down
    // relies on.
    W.ViewResultsBtn = new QPushButton(QStringLiteral("View Results"), W.Panel);
    W.ViewResultsBtn->setObjectName(Wide ? QStringLiteral("ViewResultsBtn2") : QStringLiteral("ViewResultsBtn"));
    W.SelectPrinterBtn = new QPushButton(QStringLiteral("Select Printer"), W.Panel);
    W.SelectPrinterBtn->setObjectName(Wide ? QStringLiteral("SelectPrinterBtn2") : QStringLiteral("SelectPrinterBtn"));
    left->addWidget(W.ViewResultsBtn);
    left->addWidget(W.SelectPrinterBtn);

    // the pages
    W.Pages = new QTabWidget(W.Panel);
    W.Pages->setObjectName(Wide ? QStringLiteral("PageControl2") : QStringLiteral("PageControl1"));
    row->addWidget(W.Pages, 1);
    auto* timberPage = new QWidget;
    // In the wide layout both names point to the same widget, so timber and loads share one page.
    // In the small layout the loads get a page of their own.
    auto* loadsPage = Wide ? timberPage : new QWidget;
    auto* pictureBox = new QVBoxLayout;
    // the picture scales itself into a frame of its own, which it never
    // leaves
    auto* pictureFrame = new QFrame;
    pictureFrame->setFixedSize(Wide ? QSize(330, 290) : QSize(250, 240));
    W.Picture = new TKXImageInput(pictureFrame);
    W.Picture->setObjectName(Wide ? QStringLiteral("KXImageInput2") : QStringLiteral("KXImageInput1"));
    W.Picture->setMode(TKXIIM_Run);
    W.Picture->setGeometry(pictureFrame->rect());
    pictureBox->addWidget(pictureFrame);
    pictureBox->addStretch(1);

    // timber
    auto* timberBox = new QVBoxLayout;
    // The solid and the I-beam panels are children of this one, so hiding it hides both whatever
    // their own flags say. The connection selector's size rules follow the same nesting.
    W.TimberPanel = panel(timberPage);
    auto* timber = new QGridLayout(W.TimberPanel);
    timber->setContentsMargins(0, 0, 0, 0);
    W.VanrSelectTimber = new QComboBox(W.TimberPanel);
    W.VanrSelectTimber->setToolTip(QStringLiteral("Select a timber to be used"));
    timber->addWidget(new QLabel(QStringLiteral("Timber"), W.TimberPanel), 0, 0);
    timber->addWidget(W.VanrSelectTimber, 0, 1);
    W.SolidPanel = panel(W.TimberPanel);
    auto* solid = new QGridLayout(W.SolidPanel);
    solid->setContentsMargins(0, 0, 0, 0);
    W.VanrGradeEdit = new QComboBox(W.SolidPanel);
    W.VanrWidthEdit = new QComboBox(W.SolidPanel);
    W.VanrDepthEdit = new QComboBox(W.SolidPanel);
    // The range of 1 to 6 is the same for the I-beam count below, and FormShow sets the upper
    // limit of both again.
    W.VanrNumberOfEdit = spin(W.SolidPanel, 1, 6);
    solid->addWidget(new QLabel(QStringLiteral("Grade"), W.SolidPanel), 0, 0);
    solid->addWidget(W.VanrGradeEdit, 0, 1);
    solid->addWidget(new QLabel(QStringLiteral("Width"), W.SolidPanel), 1, 0);
    solid->addWidget(W.VanrWidthEdit, 1, 1);
    solid->addWidget(new QLabel(QStringLiteral("Depth"), W.SolidPanel), 2, 0);
    solid->addWidget(W.VanrDepthEdit, 2, 1);
    solid->addWidget(new QLabel(QStringLiteral("Number Of"), W.SolidPanel), 3, 0);
    solid->addWidget(W.VanrNumberOfEdit, 3, 1);
    W.FinishGradePanel = panel(W.SolidPanel);
    auto* finish = new QHBoxLayout(W.FinishGradePanel);
    finish->setContentsMargins(0, 0, 0, 0);
    W.FinishGrade = new QButtonGroup(W.FinishGradePanel);
    // The captions A, B and C come from k = 0, 1 and 2, which are also the button ids. The click
    // handler turns an id back into its letter in the same way, so the two must stay in step.
    for (int k = 0; k < 3; ++k) {
        auto* b = new QRadioButton(QString(QChar(u'A' + k)), W.FinishGradePanel);
        W.FinishGrade->addButton(b, k);
        finish->addWidget(b);
    }
    solid->addWidget(W.FinishGradePanel, 4, 0, 1, 2);
    timber->addWidget(W.SolidPanel, 1, 0, 1, 2);
    W.IBeamPanel = panel(W.TimberPanel);
    auto* ibeam = new QGridLayout(W.IBeamPanel);
    ibeam->setContentsMargins(0, 0, 0, 0);
    W.VanrIBeamCodeEdit = new QComboBox(W.IBeamPanel);
    W.VanrNumOfIBeamEdit = spin(W.IBeamPanel, 1, 6);
    W.VanrHolesBtn = new QPushButton(QStringLiteral("Holes"), W.IBeamPanel);
    ibeam->addWidget(new QLabel(QStringLiteral("Code"), W.IBeamPanel), 0, 0);
    ibeam->addWidget(W.VanrIBeamCodeEdit, 0, 1);
    ibeam->addWidget(new QLabel(QStringLiteral("Number Of"), W.IBeamPanel), 1, 0);
    ibeam->addWidget(W.VanrNumOfIBeamEdit, 1, 1);
    ibeam->addWidget(W.VanrHolesBtn, 2, 1);
    timber->addWidget(W.IBeamPanel, 2, 0, 1, 2);
    W.StressRatioEdit = spin(W.TimberPanel, 1, 100);
    // Set explicitly, because the range from 1 would otherwise leave the box at 1 percent.
    W.StressRatioEdit->setValue(100);
    timber->addWidget(new QLabel(QStringLiteral("Design to "), W.TimberPanel), 3, 0);
    auto* capacity = new QHBoxLayout;
    capacity->addWidget(W.StressRatioEdit);
    capacity->addWidget(new QLabel(QStringLiteral("% of capacity"), W.TimberPanel));
    timber->addLayout(capacity, 3, 1);
    W.LOSPTreatedEdit = new QCheckBox(QStringLiteral("Apply Treatment"), W.TimberPanel);
    W.TreatmentclassSelect = new QComboBox(W.TimberPanel);
    timber->addWidget(W.LOSPTreatedEdit, 4, 0);
    timber->addWidget(W.TreatmentclassSelect, 4, 1);
    timberBox->addWidget(W.TimberPanel);
    W.UnableToDesignLabel = new QLabel(QStringLiteral("Unable to design"), timberPage);
    timberBox->addWidget(W.UnableToDesignLabel);
    W.AnalyseMemberOnlySelect = new QCheckBox(QStringLiteral("Analyse Loads Only"), timberPage);
    timberBox->addWidget(W.AnalyseMemberOnlySelect);
    W.XSectionCanvas = new QLabel(timberPage);
    W.XSectionCanvas->setObjectName(Wide ? QStringLiteral("XSectionCanvas2") : QStringLiteral("XSectionCanvas"));
    // DrawTimberXSection makes its image in exactly this size.
    W.XSectionCanvas->setFixedSize(160, 90);
    timberBox->addWidget(W.XSectionCanvas);
    timberBox->addStretch(1);
    auto* otherBox = new QVBoxLayout;

    W.BearingPanel = panel(timberPage);
    auto* bearing = new QGridLayout(W.BearingPanel);
    bearing->setContentsMargins(0, 0, 0, 0);
    // The lower limit of 0 is only a start: Refresh raises it to the smallest bearing held in the
    // view state.
    W.EndBearingEdit = spin(W.BearingPanel, 0, 150);
    W.InternalBearingEdit = spin(W.BearingPanel, 0, 150);
    bearing->addWidget(new QLabel(QStringLiteral("End"), W.BearingPanel), 0, 0);
    bearing->addWidget(W.EndBearingEdit, 0, 1);
    bearing->addWidget(new QLabel(QStringLiteral("Internal"), W.BearingPanel), 1, 0);
    bearing->addWidget(W.InternalBearingEdit, 1, 1);
    otherBox->addWidget(W.BearingPanel);
    W.StructuralCategorySelect = new QComboBox(timberPage);
    // The mark stores the index plus 1, so the entries must stay in the order 1, 2, 3.
    W.StructuralCategorySelect->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    otherBox->addWidget(W.StructuralCategorySelect);

    W.RibbonPlatePanel = panel(timberPage);
    auto* ribbon = new QVBoxLayout(W.RibbonPlatePanel);
    ribbon->setContentsMargins(0, 0, 0, 0);
    W.AddRibbonPlateSelect = new QCheckBox(QStringLiteral("Add Ribbon Plate"), W.RibbonPlatePanel);
    W.SelectRibbonPlateSize = new QPushButton(QStringLiteral("Select Ribbon Plate"), W.RibbonPlatePanel);
    W.RibbonPlateLabel = new QLabel(W.RibbonPlatePanel);
    ribbon->addWidget(W.AddRibbonPlateSelect);
    ribbon->addWidget(W.SelectRibbonPlateSize);
    ribbon->addWidget(W.RibbonPlateLabel);
    otherBox->addWidget(W.RibbonPlatePanel);
    W.VanrAutoSelTimb = new QPushButton(QStringLiteral("Design Member"), timberPage);
    W.VanrAutoSelTimb->setObjectName(Wide ? QStringLiteral("VanrAutoSelTimb2") : QStringLiteral("VanrAutoSelTimb"));
    W.VanrAutoSelTimb->setToolTip(QStringLiteral("Selects a size for the selected timber"));
    W.DesignRangeTimberBtn = new QPushButton(QStringLiteral("Design Range of Timber"), timberPage);
    W.DesignRangeTimberBtn->setObjectName(Wide ? QStringLiteral("DesignRangeTimberBtn2")
                                               : QStringLiteral("DesignRangeTimberBtn"));
    timberBox->addWidget(W.VanrAutoSelTimb);
    timberBox->addWidget(W.DesignRangeTimberBtn);
    W.SelectBracketBtn = new QPushButton(QStringLiteral("Select Hanging Bracket"), timberPage);
    W.RLWCalculateBtn = new QPushButton(QStringLiteral("RLW Calculator"), timberPage);
    W.NotesBtn = new QPushButton(QStringLiteral("Notes"), timberPage);
    if (Wide) {
        W.IsEndSupportedByBracketsSelect = new QComboBox(timberPage);
        // Yes has to stay at index 0: the handlers read that index as ends supported by brackets.
        W.IsEndSupportedByBracketsSelect->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
        otherBox->addWidget(new QLabel(QStringLiteral("Are ends supported by brackets"), timberPage));
        otherBox->addWidget(W.IsEndSupportedByBracketsSelect);
        W.btnCrossingdata = new QPushButton(QStringLiteral("Crossing data"), timberPage);
        otherBox->addWidget(W.btnCrossingdata);
        W.StateSelect = new QComboBox(timberPage);
        // The position in this list carries the state's number, see StateNames.
        W.StateSelect->addItems(StateNames);
        otherBox->addWidget(W.StateSelect);
    }
    otherBox->addWidget(W.SelectBracketBtn);
    otherBox->addWidget(W.RLWCalculateBtn);
    otherBox->addWidget(W.NotesBtn);
    otherBox->addStretch(1);

    // loads
    auto* loads = new QGridLayout;
    for (int k = 0; k < 8; ++k) {
        // Load controls are numbered 1 to 8 in the small layout and 21 to 28 in the wide one. For
        // k = 2 the edits are LoadValue3 and LoadValue23, so the name kept during a snow
        // calculation leads back to the one edit that asked.
        const int n = Wide ? 21 + k : 1 + k;
        W.LoadLabel[k] = new QLabel(loadsPage);
        W.LoadBtn[k] = new QPushButton(QStringLiteral("..."), loadsPage);
        W.LoadBtn[k]->setObjectName(QStringLiteral("LoadBtn%1").arg(n));
        W.LoadBtn[k]->setFixedWidth(28);
        W.LoadValue[k] = new QLineEdit(loadsPage);
        W.LoadValue[k]->setObjectName(QStringLiteral("LoadValue%1").arg(n));
        // The edit only displays; a load is changed through the button beside it, which leads to
        // EditLoadValue.
        W.LoadValue[k]->setReadOnly(true);
        W.LoadValue[k]->setEnabled(false);
        W.LoadValue[k]->setFixedWidth(70);
        W.LoadUnits[k] = new QLabel(loadsPage);
        loads->addWidget(W.LoadLabel[k], k, 0);
        loads->addWidget(W.LoadValue[k], k, 1);
        loads->addWidget(W.LoadUnits[k], k, 2);
        loads->addWidget(W.LoadBtn[k], k, 3);
    }
    W.WindBtn = new QPushButton(QStringLiteral(" Wind Speed"), loadsPage);
    loads->addWidget(W.WindBtn, 8, 0, 1, 4);
    W.EMCPanel = panel(loadsPage);
    auto* emc = new QHBoxLayout(W.EMCPanel);
    emc->setContentsMargins(0, 0, 0, 0);
    emc->addWidget(new QLabel(QStringLiteral("EMC"), W.EMCPanel));
    W.EMCEdit = new QDoubleSpinBox(W.EMCPanel);
    W.EMCEdit->setDecimals(2);
    W.EMCEdit->setRange(0, 100);
    emc->addWidget(W.EMCEdit);
    emc->addWidget(new QLabel(QStringLiteral("or 16 (Elsewhere)"), W.EMCPanel));
    loads->addWidget(W.EMCPanel, 9, 0, 1, 4);
    W.TemperatureSelect = new QCheckBox(QStringLiteral("Building North of latitude 25 (Queensland) "), loadsPage);
    loads->addWidget(W.TemperatureSelect, 10, 0, 1, 4);
    W.ApplyReactionBtn = new QPushButton(QStringLiteral("Apply Reaction From Another Mark"), loadsPage);
    loads->addWidget(W.ApplyReactionBtn, 11, 0, 1, 4);
    // The empty row below the last control takes up the spare height, so the rows above stay close
    // together.
    loads->setRowStretch(12, 1);

    if (Wide) {
        auto* grid = new QHBoxLayout(timberPage);
        grid->setContentsMargins(2, 2, 2, 2);
        auto* centre = new QVBoxLayout;
        centre->addLayout(pictureBox, 1);
        centre->addLayout(loads);
        grid->addLayout(centre, 1);
        grid->addLayout(timberBox);
        grid->addLayout(otherBox);
        W.Pages->addTab(timberPage, QStringLiteral("Timber && Loads"));
        // This page must have index 1: the page-change handler and ShowModelPage both recognise
        // the model page by that number.
        auto* modelPage = new QWidget;
        buildModelPage(modelPage);
        W.Pages->addTab(modelPage, QStringLiteral("Select/Change Model"));
        // the program switches these pages itself
        W.Pages->tabBar()->hide();
    } else {
        auto* design = new QHBoxLayout(timberPage);
        design->addLayout(pictureBox, 1);
        design->addLayout(timberBox);
        auto* loadsRow = new QHBoxLayout(loadsPage);
        loadsRow->addLayout(loads, 1);
        loadsRow->addLayout(otherBox);
        auto* previous = new QWidget;
        auto* previousBox = new QVBoxLayout(previous);
        // The small layout has a page of its own for the list, while the wide one places it in the
        // left column below.
        W.MarkListBox = new QListWidget(previous);
        W.MarkListBox->setObjectName(QStringLiteral("MarkListBox"));
        previousBox->addWidget(W.MarkListBox);
        W.Pages->addTab(timberPage, QStringLiteral("Timber Design"));
        W.Pages->addTab(loadsPage, QStringLiteral("Loads"));
        W.Pages->addTab(previous, QStringLiteral("Previous Members"));
    }
    if (Wide) {
        W.MarkListBox = new QListWidget(W.Panel);
        W.MarkListBox->setObjectName(QStringLiteral("MarkListBox2"));
        W.MarkListBox->setFixedHeight(150);
        // The last six entries of the column are the four print buttons, View Results and Select
        // Printer. Counting back six puts the list right after Delete Current Mark: with 14
        // entries it goes in at index 8. A button added to the end of the column would shift this
        // place.
        left->insertWidget(left->count() - 6, W.MarkListBox);
    }
}

// The page holds no choice of its own. A click changes m_picker, a function of LoadMasterMarkRules
// works out what follows from it, and ShowModelPicker draws the result.
void TMainForm::buildModelPage(QWidget* Page)
{
    auto* box = new QVBoxLayout(Page);
    auto* locations = new QHBoxLayout;
    m_modelPage.LocationSelect = new QButtonGroup(Page);
    const QStringList names = LoadMasterMarkRules::LocationNames();
    for (int k = 0; k < names.size(); ++k) {
        auto* b = new QRadioButton(names[k], Page);
        // The id is the position in LocationNames, and the click handler below stores it unchanged
        // as the picker's location index.
        m_modelPage.LocationSelect->addButton(b, k);
        locations->addWidget(b);
    }
    box->addLayout(locations);
    auto* row = new QHBoxLayout;
    // Ten rows give the empty grid its look; ShowModelPicker adds rows for longer lists and does
    // not go below ten.
    m_modelPage.ModelStringGrid = new QTableWidget(10, 1, Page);
    m_modelPage.ModelStringGrid->setObjectName(QStringLiteral("ModelStringGrid"));
    m_modelPage.ModelStringGrid->horizontalHeader()->hide();
    m_modelPage.ModelStringGrid->verticalHeader()->hide();
    m_modelPage.ModelStringGrid->horizontalHeader()->setStretchLastSection(true);
    m_modelPage.ModelStringGrid->verticalHeader()->setDefaultSectionSize(LoadMasterMarkRules::GridRowHeight);
    m_modelPage.ModelStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_modelPage.ModelStringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Keys arrive at the grid itself, but mouse presses and the wheel arrive at its viewport, so
    // the filter is needed on both.
    m_modelPage.ModelStringGrid->installEventFilter(this);
    m_modelPage.ModelStringGrid->viewport()->installEventFilter(this);
    row->addWidget(m_modelPage.ModelStringGrid, 1);
    auto* spans = new QVBoxLayout;
    for (int k = 0; k < LoadMasterMarkRules::SpanTypeCount; ++k) {
        m_modelPage.SpanTypes[k] = new QRadioButton(SpanTypeCaptions[k], Page);
        spans->addWidget(m_modelPage.SpanTypes[k]);
        connect(m_modelPage.SpanTypes[k], &QRadioButton::clicked, this, [this, k] {
            // The loop leaves exactly one span type marked in the picker, the one just clicked.
            for (int j = 0; j < LoadMasterMarkRules::SpanTypeCount; ++j)
                m_picker.SpanChecked[j] = j == k;
            // The page's own set-up flag is passed on, so the rules can tell a click from the
            // filling of the page.
            m_picker.SettingUp = ModelPageSettingUp;
            LoadMasterMarkRules::SelectModelDoSSSelectClick(m_picker);
            ShowModelPicker();
        });
    }
    spans->addStretch(1);
    row->addLayout(spans);
    box->addLayout(row, 1);
    m_modelPage.Picture = new QLabel(Page);
    m_modelPage.Picture->setFixedHeight(200);
    m_modelPage.Picture->setAlignment(Qt::AlignCenter);
    // A label has no double-click signal, so the event filter catches it and opens the larger
    // picture.
    m_modelPage.Picture->installEventFilter(this);
    box->addWidget(m_modelPage.Picture);
    m_modelPage.SelectedLabel = new QLabel(Page);
    box->addWidget(m_modelPage.SelectedLabel);
    m_modelPage.AcceptChangeOfModelBtn = new QPushButton(QStringLiteral("Accept this model"), Page);
    box->addWidget(m_modelPage.AcceptChangeOfModelBtn);
    connect(m_modelPage.LocationSelect, &QButtonGroup::idClicked, this, [this](int id) {
        m_picker.LocationIndex = id;
        LoadMasterMarkRules::SelectModelDoLocationSelectClick(m_picker);
        ShowModelPicker();
    });
    connect(m_modelPage.AcceptChangeOfModelBtn, &QPushButton::clicked, this, [this] { AcceptChangeOfModelClick(); });
}

// Puts four labels of equal width into the status bar: hint, file, job and reference.
void TMainForm::buildFooter()
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(2, 0, 2, 0);
    m_hintLabel = new QLabel;
    m_fileLabel = new QLabel;
    m_jobLabel = new QLabel;
    m_referenceLabel = new QLabel;
    for (QLabel* l : {m_hintLabel, m_fileLabel, m_jobLabel, m_referenceLabel}) {
        // With the ignored policy the text's length does not count, so a long path cannot widen
        // the window or squeeze the other labels.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(l, 1);
    }
    // the footer stays while a hint is shown: the hints go to HintLabel
    statusBar()->addPermanentWidget(footer, 1);
}

// Called once for each layout. Most handlers lead to the same methods, which work on the layout
// shown; where the two differ, the handler compares W with m_wide or tests whether W is the
// visible one.
void TMainForm::connectLayout(LayoutWidgets& W)
{
    // Used for the two text edits. Their handlers read the text from Layout(), so a signal from
    // the hidden layout would store the wrong edit's text.
    const auto visible = [this, &W] { return &Layout() == &W; };
    for (int k = 0; k < 8; ++k)
        connect(W.LoadBtn[k], &QPushButton::clicked, this, [this, k] { EditLoadValue(k + 1); });
    connect(W.WindBtn, &QPushButton::clicked, this, [this] { WindBtnClick(); });
    // In the wide layout this button is also PrintButtons[0], which is why the block below
    // connects only the entries 1 to 3.
    connect(W.PrintBtn, &QPushButton::clicked, this, [this] { PrintCurrentClick(); });
    connect(W.ViewResultsBtn, &QPushButton::clicked, this, [this] { ViewResultsClick(); });
    connect(W.SelectPrinterBtn, &QPushButton::clicked, this, [this] { SelectPrinterClick(); });
    connect(W.VanrAutoSelTimb, &QPushButton::clicked, this, [this] { VanrAutoSelTimbClick(); });
    connect(W.DesignRangeTimberBtn, &QPushButton::clicked, this, [this] { DesignRangeTimberClick(); });
    // Only the wide layout fills this list, with four buttons.
    if (W.PrintButtons.size() == 4) {
        connect(W.PrintButtons[1], &QPushButton::clicked, this, [this] { PrintMemberScheduleClick(); });
        connect(W.PrintButtons[2], &QPushButton::clicked, this, [this] { PrintCalculationsClick(); });
        connect(W.PrintButtons[3], &QPushButton::clicked, this, [this] { PrintAllClick(); });
    }
    // The picture reports a finished field through a callback. Values that are being written by
    // the program, during set-up or a Refresh, are passed over.
    W.Picture->onExitEditBox = [this](const QString& Name, double Value) {
        if (SettingUpDisplay || m_refreshing)
            return;
        // the field keeps what was typed
        for (PictureItemState& item : Current().Picture)
            if (!item.IsCaption && item.varName.compare(Name, Qt::CaseInsensitive) == 0)
                item.Value = Value;
        // By now the typed number is in the view state, so the Refresh that follows shows it again
        // and not the former value.
        ApplyPictureInputValue(Name, DesignData, SystemPath, *SystemData, ClientData, Model, Value, *this);
        Refresh();
    };
    connect(W.VanrSelectTimber, &QComboBox::activated, this, [this] {
        // The functions called from here on read the view state and not the combo boxes, so the
        // controls must be taken first. The other timber handlers follow the same order: take,
        // apply to the mark, then design or refresh.
        TakeTimberControls();
        TimberSelectionChanged(TimberSender::TimberSelect, DesignData, Model, SystemPath, *TimberSizes, *SystemData,
                               ClientData, *this);
        Refresh();
    });
    connect(W.VanrWidthEdit, &QComboBox::activated, this, [this] {
        TakeTimberControls();
        TimberWidthChanged(TimberSender::WidthEdit, DesignData, Model, SystemPath, *SystemData, *TimberSizes,
                           ClientData, *this);
        Refresh();
    });
    connect(W.VanrGradeEdit, &QComboBox::activated, this, [this] {
        TakeTimberControls();
        // The grade enters the mark before the width and timber steps, since both are given the
        // mark to work on.
        DesignData.PutGrade(VanrGradeEdit.text);
        TimberWidthChanged(TimberSender::GradeEdit, DesignData, Model, SystemPath, *SystemData, *TimberSizes,
                           ClientData, *this);
        TimberSelectionChanged(TimberSender::None, DesignData, Model, SystemPath, *TimberSizes, *SystemData,
                               ClientData, *this);
        DesignData.PutDataChanged(true);
        // Comes after the timber steps, so the treatment controls are set for the grade that was
        // finally chosen.
        SetMarkTreatmentDisplay(SystemPath, ClientData, DesignData, *this);
        Refresh();
    });
    connect(W.VanrIBeamCodeEdit, &QComboBox::activated, this, [this] {
        TakeTimberControls();
        // An I-beam has no separate code field in the mark: its code is stored as the grade.
        DesignData.PutGrade(VanrIBeamCodeEdit.text);
        DesignData.PutDataChanged(true);
        Design();
        DrawTimberXSection();
    });
    connect(W.VanrDepthEdit, &QComboBox::activated, this, [this] {
        TakeTimberControls();
        // The box holds text, while the mark takes the depth as a whole number.
        DesignData.PutDepth(KelvraCompString::Str_to_Int(VanrDepthEdit.text));
        DesignData.PutDataChanged(true);
        Design();
        DrawTimberXSection();
    });
    for (QSpinBox* number : {W.VanrNumberOfEdit, W.VanrNumOfIBeamEdit})
        connect(number, &QSpinBox::valueChanged, this, [this, number, &W](int value) {
            // Unlike activated, valueChanged is also raised when code sets the value. Without this
            // test a Refresh could mark the job as changed and start another design.
            if (SettingUpDisplay || m_refreshing)
                return;
            // The view keeps one count for solid timber and one for I-beams, so switching between
            // the panels loses neither. The mark has a single count, that of the box last changed.
            if (number == W.VanrNumberOfEdit)
                Current().VanrNumberOfEdit = value;
            else
                VanrNumOfIBeamEdit = value;
            DesignData.PutNumberOf(value);
            DesignData.PutDataChanged(true);
            Design();
            DrawTimberXSection();
        });
    connect(W.FinishGrade, &QButtonGroup::idClicked, this, [this](int id) {
        FinishGradeIndex = id;
        // The ids run from 0 to 2, so id 1 stores the grade B.
        DesignData.PutGlueLamFinishGrade(QString(QChar(u'A' + id)));
    });
    connect(W.StressRatioEdit, &QSpinBox::valueChanged, this, [this](int value) {
        if (SettingUpDisplay || m_refreshing)
            return;
        // Kept as text in the view, because StressRatioExit puts it into its warning unchanged;
        // the mark gets the number.
        StressRatioEdit = QString::number(value);
        DesignData.PutDesignCapacity(value);
        DesignData.PutDataChanged(true);
        Design();
    });
    // The warning about a low capacity waits until the edit is finished, so it does not appear at
    // every step of the spin box.
    connect(W.StressRatioEdit, &QSpinBox::editingFinished, this, [this] { StressRatioExit(); });
    connect(W.StructuralCategorySelect, &QComboBox::currentIndexChanged, this, [this](int item) {
        // currentIndexChanged is raised by code as well as by the user, so it needs the same guard
        // as the spin boxes.
        if (SettingUpDisplay || m_refreshing)
            return;
        StructuralCategoryIndex = item;
        // The index counts from 0 and the category from 1: the third entry, index 2, stores
        // category 3.
        DesignData.PutStructuralCategory(item + 1);
        DesignData.PutDataChanged(true);
        Design();
    });
    connect(W.TemperatureSelect, &QCheckBox::clicked, this, [this](bool checked) {
        TemperatureCheck = checked;
        DesignData.PutTemperature(checked);
        Design();
    });
    // Waits for Enter or the loss of focus, so a half-typed number is not designed.
    connect(W.EMCEdit, &QDoubleSpinBox::editingFinished, this, [this, &W] {
        if (m_refreshing)
            return;
        EMCEdit = W.EMCEdit->value();
        DesignData.PutEMC(EMCEdit);
        Design();
    });
    // For both treatment controls the view functions change mark and view together, and Refresh
    // then shows what became of the choice.
    connect(W.LOSPTreatedEdit, &QCheckBox::clicked, this, [this] {
        TakeTimberControls();
        ApplyTreatmentChanged(DesignData, ClientData, *SystemData, SystemPath, *this);
        Refresh();
    });
    connect(W.TreatmentclassSelect, &QComboBox::activated, this, [this] {
        TakeTimberControls();
        TreatmentClassChanged(DesignData, ClientData, *SystemData, SystemPath, *this);
        Refresh();
    });
    // One handler serves both boxes, because the mark holds the two bearings in one string and
    // they have to be written together.
    for (QSpinBox* bearing : {W.EndBearingEdit, W.InternalBearingEdit})
        connect(bearing, &QSpinBox::valueChanged, this, [this, &W] {
            if (SettingUpDisplay || m_refreshing)
                return;
            // The boxes can still send a change for a mark from Takeoff; it is refused here,
            // before the view state or the mark is touched.
            if (RefuseTakeoffMark(TakeoffMarkMessage))
                return;
            // An emptied edit means that the user is still typing, so the mark keeps its bearings
            // for now.
            if (W.EndBearingEdit->text().isEmpty() || W.InternalBearingEdit->text().isEmpty())
                return;
            EndBearingEdit = W.EndBearingEdit->value();
            IntBearingEdit = W.InternalBearingEdit->value();
            TDesignRecord R = DesignData.GetDesignDataRecord();
            // The end bearing comes first, then a space, then the internal one: 35 and 45 are
            // stored as "35 45".
            R.BearingString = QString::number(EndBearingEdit) + u' ' + QString::number(IntBearingEdit);
            // The record is a copy, so the new string reaches the mark only through this call.
            DesignData.PutDesignDataRecord(R);
            DesignData.PutDataChanged(true);
            Design();
        });
    connect(W.VanrHolesBtn, &QPushButton::clicked, this, [this] { HolesBtnClick(); });
    connect(W.SelectBracketBtn, &QPushButton::clicked, this, [this] { SelectBracketBtnClick(); });
    connect(W.ApplyReactionBtn, &QPushButton::clicked, this, [this] { ApplyReactionClick(); });
    connect(W.AnalyseMemberOnlySelect, &QCheckBox::clicked, this, [this](bool checked) {
        // The tick goes into the view state first, since the function below gets the window as its
        // view and not the check box.
        AnalyseOnlyChecked = checked;
        AnalyseMemberOnlyChanged(true, DesignData, SystemPath, *SystemData, ClientData, Model, *this);
        Refresh();
    });
    connect(W.AddRibbonPlateSelect, &QCheckBox::clicked, this, [this](bool checked) {
        // AddRibbonPlateClick takes no argument and works from the view state, so the tick has to
        // be stored before the call.
        RibbonPlateCheck = checked;
        AddRibbonPlateClick();
    });
    connect(W.SelectRibbonPlateSize, &QPushButton::clicked, this, [this] { SelectRibbonPlateClick(); });
    connect(W.RLWCalculateBtn, &QPushButton::clicked, this, [this] { RLWCalculateClick(); });
    connect(W.NotesBtn, &QPushButton::clicked, this, [this] { NotesClick(); });
    // The wide layout lets the user pick the model for the new mark first; the small one leaves
    // that to AddNewMark.
    connect(W.AddMarkBtn, &QPushButton::clicked, this, [this, &W] {
        if (&W == &m_wide)
            AddNewMemberClick(true);
        else
            NewMarkBtnClick(true);
    });
    connect(W.LoadModelBtn, &QPushButton::clicked, this, [this, &W] {
        if (&W == &m_wide)
            SelectChangeModelClick();
        else
            ChangeModelClick();
    });
    connect(W.MarkListBox, &QListWidget::itemDoubleClicked, this,
            [this, &W](QListWidgetItem* item) { MarkListDblClick(W.MarkListBox->row(item)); });
    connect(W.MarkEdit, &QLineEdit::editingFinished, this, [this, visible] {
        if (visible())
            MarkEditExit();
    });
    connect(W.DescriptionEdit, &QLineEdit::editingFinished, this, [this, visible] {
        if (visible())
            DescriptionEditExit();
    });
    // The controls in this block exist only in the wide layout, and one pointer is tested for the
    // whole group.
    if (W.IsEndSupportedByBracketsSelect) {
        connect(W.IsEndSupportedByBracketsSelect, &QComboBox::activated, this,
                [this](int item) { EndSupportedByBracketsClick(item); });
        connect(W.btnCrossingdata, &QPushButton::clicked, this, [this] { CrossingDataClick(); });
        connect(W.StateSelect, &QComboBox::activated, this, [this](int item) { StateSelectChange(item); });
        connect(W.CopyCurrentMarkBtn, &QPushButton::clicked, this, [this] { CopyCurrentMarkClick(); });
        connect(W.DeleteCurrentMarkBtn, &QPushButton::clicked, this, [this] { DeleteCurrentMarkClick(); });
        connect(W.Pages, &QTabWidget::currentChanged, this, [this](int page) {
            // Only a move to the model page matters, and only one that does not come from a
            // Refresh.
            if (m_refreshing || page != 1)
                return;
            if (DesignData.GetMarkFromTakeoff()) {
                newkelvrawerr::KELVRAShowMessage(TakeoffModelMessage);
                // The way back to the first page is made with the signals blocked, so it does not
                // enter this handler again. ShowModelPage notices the refusal by looking at the
                // page afterwards.
                const QSignalBlocker block(m_wide.Pages);
                m_wide.Pages->setCurrentIndex(0);
                return;
            }
            SetupModelPage();
        });
    }
}

// Showing of the window.
void TMainForm::FormShow()
{
    // 1, 2
    m_small.VanrNumberOfEdit->setMaximum(6);
    m_small.VanrNumOfIBeamEdit->setMaximum(6);
    m_wide.VanrNumberOfEdit->setMaximum(6);
    m_wide.VanrNumOfIBeamEdit->setMaximum(6);
    // The empty hint is the resting state, and later texts come from ShowApplicationHint.
    m_hintLabel->clear();
    // 3
    KelvraCompTimber::DeencryptTimberDataFile(SystemPath);
    // 4
    m_small.Pages->setCurrentIndex(1);
    m_small.Pages->setCurrentIndex(0);
    m_wide.Pages->setCurrentIndex(0);
    // 5: the tool bars where they were left: Qt lines tool bars up in rows,
    // so they go in the order of their places, a new row for a lower top
    struct Place {
        QToolBar* bar;
        int x, y;
    };
    std::vector<Place> places;
    // Stays false when the four stored places are all 0,0, as with settings that hold no places.
    // The bars then keep the order in which they were built.
    bool placed = false;
    for (const auto& [number, bar] :
         std::initializer_list<std::pair<int, QToolBar*>>{{5, m_viewScheduleBar}, {4, m_markBar}, {2, m_fileBar},
                                                          {1, m_exitBar}}) {
        // The numbers 5, 4, 2 and 1 are the keys of the bars in the settings. closeEvent writes
        // under the same numbers, so both lists must agree.
        places.push_back({bar, DesignSettings.GetToolbarPosX(number), DesignSettings.GetToolbarPosY(number)});
        placed = placed || places.back().x != 0 || places.back().y != 0;
    }
    if (placed) {
        // Sorted from top to bottom, then from left to right. Places of (120,0), (0,30) and (0,0)
        // become (0,0), (120,0) and (0,30): two bars in the first row and one in the second.
        std::stable_sort(places.begin(), places.end(),
                         [](const Place& a, const Place& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        // All five bars are taken out first, because the new arrangement comes solely from the
        // order in which they are added again.
        for (QToolBar* bar : {m_exitBar, m_fileBar, m_markBar, m_viewScheduleBar, m_floorDynamicsBar})
            removeToolBar(bar);
        for (std::size_t k = 0; k < places.size(); ++k) {
            // A change in the stored top starts a new row, even if it is a single pixel.
            if (k > 0 && places[k].y != places[k - 1].y)
                addToolBarBreak();
            addToolBar(places[k].bar);
            // removeToolBar hides a bar, so it has to be shown again after it was added.
            places[k].bar->show();
        }
        // This bar has no stored place and goes behind the others, in the last row.
        addToolBar(m_floorDynamicsBar);
        m_floorDynamicsBar->show();
    }
    // 6: the model library is read once the start-up checks passed
}

// The first paint shows that the window is up, and that sets off the start-up. Several paints may
// queue a call before the first one runs; the later calls find StartUpPending cleared and do not
// start it twice.
void TMainForm::paintEvent(QPaintEvent* Event)
{
    QMainWindow::paintEvent(Event);
    if (StartUpPending)
        // the checks show message boxes, which a paint must not
        QTimer::singleShot(0, this, [this] { Timer1Timer(); });
}

// Serves two purposes: it runs the start-up once, and later it polls for the end of the connection
// selector. The start-up comes from paintEvent, while the polling comes from the timer.
void TMainForm::Timer1Timer()
{
    if (StartUpPending) {
        // Cleared before StartUp runs. Its message boxes let the window paint, and a paint that
        // still found the flag set would queue the start-up again.
        StartUpPending = false;
        StartUp();
        return;
    }
    if (RunningConnection) {
        // Stopped while the answer is handled, since designing the mark or a message can take
        // longer than a second and another tick would come in between. It starts again only if the
        // selector is still running.
        m_timer1.stop();
        if (!ConnectionSelectorReturn(SelectorWait, DesignData, Model, SystemPath, *SystemData, ClientData, *this)) {
            m_timer1.start();
            return;
        }
        // Undoes the disabling done in SelectBracketBtnClick, so the user can work again.
        setEnabled(true);
        Refresh();
    }
}

// Goes through the checks in a fixed order and loads the job only when they have passed. A failed
// check shows its message, sets m_startUpFailed and closes the window, so nothing after it runs on
// incomplete data.
void TMainForm::StartUp()
{
    // 1, 2
    Link = DesignMainRules::ReadDesignProgramLink(SystemPath);
    // Under the launcher the Print menu is hidden and the link has to be valid; on its own the
    // program may look for updates and shows the menu.
    if (Link.UnderLauncher) {
        m_printMenu->menuAction()->setVisible(false);
        const QString message = DesignMainRules::LinkCheckMessage(Link);
        if (!message.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(message);
            // Set before close(), because closeEvent reads it to leave out the question about
            // unsaved changes.
            m_startUpFailed = true;
            close();
            return;
        }
    } else {
        if (SystemData->GetCheckForUpdates())
            TakeoffDialogServices::jobDialogs().CheckForUpdates(DialogContext(), false,
                                                                SystemData->GetAutoUpdateNumberOfDaysEdit());
        m_printMenu->menuAction()->setVisible(true);
    }
    // 3
    const QString missing = DesignMainRules::ReferenceCheckMessage(SystemPath, Link.DisplayName);
    if (!missing.isEmpty()) {
        newkelvrawerr::KELVRAMessageDlg(missing, mtError, mbOK, 0);
        m_startUpFailed = true;
        close();
        return;
    }
    // the model library, now that it is known to be there
    LumoraModelList::LoadAllLumoraModels(SystemPath, ModelLists.Marks, ModelLists.Descriptions,
                                         ClientData.GetMaterialCodeType(), ModelLists.Locations, ModelLists.Pictures);
    // 4
    m_setTimberCosts->setVisible(Installation.UseInVantreesOffice);
    m_changeCostProfile->setVisible(Installation.VanrUserID == 1);
    // Hidden on both layouts here; afterwards Refresh shows or hides the button by the state of
    // the layout in use.
    m_small.RLWCalculateBtn->hide();
    m_wide.RLWCalculateBtn->hide();
    // Both layout states are emptied, so neither carries an old name or model into the first job.
    Normal.MarkEdit.clear();
    Wide.MarkEdit.clear();
    Normal.ModelLabel.clear();
    Wide.ModelLabel.clear();
    // 5
    LoadJob(false);
    // LoadJob was called without showing a mark and so returned before its own label updates.
    UpdateJobLabels();
    UpdateFileDisplay();
    // 6
    const int state = ClientData.GetState(false);
    // States 1 to 6 select the entries 0 to 5; any other value selects none. A stored 3 shows Qld,
    // a stored 0 leaves the box empty.
    if (m_wide.StateSelect)
        m_wide.StateSelect->setCurrentIndex(state >= 1 && state <= 6 ? state - 1 : -1);
    // 7
    LoadAndShow(true, QString());
    Refresh();
}

// The path in the form in which the settings store it. Code that opens files turns it into a real
// folder with SuitePaths::fromStored first.
QString TMainForm::FPath() const
{
    return SystemData->GetLastFilePath();
}

// The job's name without path and suffix. Empty means that the job has no file yet, and the save
// and load code branches on that.
QString TMainForm::FName() const
{
    return SystemData->GetLastFileName();
}

// Reads the job's client data into ClientData. False means that the header could not be read
// whole; the message has then been shown.
bool TMainForm::LoadJobHeader()
{
    const QString folder = SuitePaths::fromStored(FPath());
    if (!ClientData.Load(folder, FName(), SystemPath, *SystemData, Installation.VanrUserID,
                         Installation.UseInVantreesOffice, true)) {
        // a header that did not read whole is neither used nor saved over
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
        // Replaces whatever was read so far with an empty record, so no half-read value reaches a
        // dialog or a design.
        ClientData.ClientdataRecord = TClientdataRecord{};
        return false;
    }
    return true;
}

// Fills TakeoffData from the job's Takeoff file, or with default loads if it has none. Relies on
// ClientData, so the header must have been loaded before.
bool TMainForm::LoadTakeoffJob()
{
    const QString folder = SuitePaths::fromStored(FPath());
    // Either suffix counts as a Takeoff file. A job without a name has no file to look for.
    const bool hasModel = !FName().isEmpty()
        && (QFileInfo(SuitePaths::resolve(folder, FName() + QStringLiteral(".TOF"))).isFile()
            || QFileInfo(SuitePaths::resolve(folder, FName() + QStringLiteral(".TOFN"))).isFile());
    // The former job's data goes in both cases, so it cannot mix with the new one.
    TakeoffData.DisposeAllData();
    // A missing Takeoff file is normal for a job made in this program, so it counts as read whole
    // and gets the default load profile.
    if (!hasModel) {
        TakeoffData.Init(ClientData.GetDefaultLoadProfile(), SystemPath, SystemData.get(),
                         ClientData.GetMaterialCodeType());
        return true;
    }
    TakeoffLoadFinish finish;
    // The context carries pointers to the window's own client and system data, so the load
    // finishes with the settings of this job.
    finish.Context = TakeoffOutputContext::forEdit(ClientData.GetMaterialCodeType(), SystemPath,
                                                   SystemData->GetDataBaseSystemPath(SystemPath, false),
                                                   SystemData->GetDataBaseSystemPath(SystemPath, true), &ClientData,
                                                   SystemData.get());
    finish.LoadDataOnly = true;
    finish.CheckUpdatedTimbers = true;
    finish.ClientState = ClientData.GetState(false);
    // its reader has told what it could not read
    return TakeoffData.Load(folder, FName(), SystemPath, SystemData.get(), 0, 0, 0, false, &finish);
}

// Steps a to c, and d when ShowMark: true when a mark is shown.
bool TMainForm::LoadJob(bool ShowMark)
{
    // The header comes first, because the Takeoff load below uses its material code, state and
    // load profile.
    LastJobReadWhole = LoadJobHeader();
    // LoadTakeoffJob stands on the left of the && on purpose: it then runs even when the header
    // failed. The flag ends up true only if both were read whole.
    LastJobReadWhole = LoadTakeoffJob() && LastJobReadWhole;
    // Has to precede the test below, which asks how the reading of the marks went.
    FillMarkList(true, true);
    // a damaged design file is read as far as it goes and never written
    // over: said when the job opens, not first at a refused save
    if (!DesignData.LastLoadWasWhole()) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("Only the marks read before the damage are listed, and no mark can be saved into the "
                           "design file. ")
            + DesignData.lastError());
        LastJobReadWhole = false;
    }
    // the job's other files, which its printouts and companions read
    for (const JobFileCheck::TJobFileDamage& d : JobFileCheck::DamagedFiles(FPath(), FName())) {
        if (d.Suffix == QLatin1String(".NVNR"))
            continue;
        newkelvrawerr::KELVRAShowMessage(d.Message);
        LastJobReadWhole = false;
    }
    // StartUp ends here, because it sets the labels and the state box before it shows a mark.
    if (!ShowMark)
        return true;
    // Without a mark to show, the labels are left alone and the caller learns of it from the
    // result.
    if (!LoadAndShow(true, QString()))
        return false;
    UpdateJobLabels();
    UpdateFileDisplay();
    return true;
}

QStringList TMainForm::TakeoffMarks()
{
    return TakeoffData.GetTakeoffDataMarkList();
}

// Reads the job's marks into the state of the layout in use and copies the list to the other
// layout's state, so the two agree. Both flags are passed on: loading a job sets them, while a
// save or a delete, after which the models are still valid, does not.
void TMainForm::FillMarkList(bool CheckUpdatedTimbers, bool ReloadModels)
{
    LoadMarkList(*SystemData, SystemPath, CheckUpdatedTimbers, DesignData, ModelLists, ReloadModels, ClientData, *this);
    // both lists show the job's marks
    (WideScreenPanelVisible ? Normal : Wide).MarkListBox = Current().MarkListBox;
    Refresh();
}

// Loads a mark into DesignData and shows it. Callers that want a certain mark pass false and its
// name; those that take whatever the job offers pass true and an empty name. The result is false
// when no mark could be shown.
bool TMainForm::LoadAndShow(bool LoadAnyMark, const QString& MarkName)
{
    const bool shown = LoadAndShowMark(DesignData, Model, *TimberSizes, TakeoffMarks(), RoofLoadWidthList,
                                       *SystemData, ClientData, LoadAnyMark, MarkName, FName(),
                                       SuitePaths::fromStored(FPath()), SystemPath, CalcData, *this);
    Refresh();
    return shown;
}

// The usual last step of an input handler: the mark already holds the new value, it is designed,
// and the controls then show the results.
void TMainForm::Design()
{
    DesignCurrentMark(SystemPath, DesignData, Model, *SystemData, ClientData, *this);
    Refresh();
}

// True means that the mark belongs to Takeoff and the message has been shown; the caller must then
// return without changing anything.
bool TMainForm::RefuseTakeoffMark(const QString& Message)
{
    if (!DesignData.GetMarkFromTakeoff())
        return false;
    newkelvrawerr::KELVRAShowMessage(Message);
    return true;
}

// Collects what the shared dialogs need. It holds pointers to the window's own data, so a dialog
// can change them directly, and it is made anew for each call so that path and name are current.
TakeoffDialogContext TMainForm::DialogContext()
{
    TakeoffDialogContext c;
    c.SystemPath = SystemPath;
    c.DataBaseSystemPath = SystemData->GetDataBaseSystemPath(SystemPath, false);
    c.OrigionalDataBaseSystemPath = SystemData->GetDataBaseSystemPath(SystemPath, true);
    c.FPath = FPath();
    c.FName = FName();
    c.SystemData = SystemData.get();
    c.ClientData = &ClientData;
    c.TakeoffData = &TakeoffData;
    c.ModelMarks = ModelLists.Marks;
    c.ModelDescriptions = ModelLists.Descriptions;
    c.ModelPictures = ModelLists.Pictures;
    c.ModelLocations = ModelLists.Locations;
    c.VanrUserID = Installation.VanrUserID;
    c.UseInVantreesOffice = Installation.UseInVantreesOffice;
    return c;
}

// Finds a menu entry or tool button by caption or by object name and returns null if there is
// none. Captions such as Exit occur in the menu and on a tool bar, and the first one found wins; a
// name such as ExitBtn is the way to get the tool button.
QAction* TMainForm::Action(const QString& Caption) const
{
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == Caption || a->objectName() == Caption)
            return a;
    return nullptr;
}

// ---- focus, save question, labels

void TMainForm::SaveFocusForCommand()
{
    // the edit being left stores its value before the command works; the
    // focus waits on the window's scroll box
    m_commandFocus.SaveFocusForCommand(m_scrollBox);
}

// Counterpart of SaveFocusForCommand, called when a command ends or is given up.
void TMainForm::RestoreSavedFocus()
{
    m_commandFocus.RestoreSavedFocus();
}

// The common start of the commands that replace the mark. True means go on, and the caller
// restores the focus when it is done. False means that the user stayed with the mark; the focus is
// already restored and the caller just returns. With Ask false the question is left out but the
// edit in focus is still stored.
bool TMainForm::BeginCommandSaving(bool Ask)
{
    SaveFocusForCommand();
    if (!Ask || AskToSaveChanges())
        return true;
    RestoreSavedFocus();
    return false;
}

// True means that the command may go on: nothing has changed, the save worked, or the user chose
// not to save. False means stop, which covers a cancel as well as a failed save.
bool TMainForm::AskToSaveChanges()
{
    if (!DesignData.GetDataChanged())
        return true;
    const QString label = Current().MarkEdit;
    // Decides only how the question is worded: whether the mark is already in the job's file or is
    // a new one. A job without a name cannot hold it.
    const bool saved = !label.isEmpty() && !FName().isEmpty()
        && DesignData.CheckMarkExists(SuitePaths::fromStored(FPath()), FName(), label, false);
    switch (newkelvrawerr::KELVRAMessageDlg(DesignMainRules::SaveQuestion(saved), mtInformation,
                                            mbYes | mbNo | mbCancel, 0)) {
    case mrYes:
        // The result of the save is passed on, so a save that failed stops the command and the
        // changes are not lost.
        return Save1Click();
    case mrNo:
        return true;
    // Also reached when the box is closed without an answer.
    default:
        return false;
    }
}

// Writes job and reference into the footer. The EMC panel and the reaction button of the wide
// layout are shown for the Australian code only; Refresh applies the same rule to that button.
void TMainForm::UpdateJobLabels()
{
    m_jobLabel->setText(QStringLiteral("Job : ") + ClientData.GetJobName());
    m_referenceLabel->setText(QStringLiteral("Reference : ") + ClientData.GetReference());
    const bool australian = ClientData.GetMaterialCodeType() == mct_Australia;
    m_wide.EMCPanel->setVisible(australian);
    m_wide.ApplyReactionBtn->setVisible(australian);
}

void TMainForm::UpdateFileDisplay()
{
    // An unnamed job shows no file at all and not a bare suffix.
    m_fileLabel->setText(FName().isEmpty() ? QString()
                                           : SuitePaths::fromStored(FPath()) + FName() + QStringLiteral(".TCT"));
    ShowRecentFileActions(*SystemData, m_recentSeparator, m_recentFiles);
}

// ---- File

void TMainForm::New1Click()
{
    if (!BeginCommandSaving())
        return;
    if (!TakeoffDialogServices::jobDialogs().ShowClientDataDlg(DialogContext(), true)) {
        // The dialog worked directly on ClientData, so after a cancel the header is read again
        // from the file to drop what was typed.
        LoadJobHeader();
        return;
    }
    DesignData.InitDesignRecord();
    DesignData.LoadAllMarks(QString(), QString(), nullptr, false);
    DesignData.PutDataChanged(false);
    // A new job has no files that could have been damaged. Without this line the refusal in
    // Save1Click would carry over from a damaged job opened before.
    LastJobReadWhole = true;
    TakeoffData.DisposeAllData();
    // The load profile may have been chosen in the dialog just closed, so the defaults are set up
    // after it.
    TakeoffData.Init(ClientData.GetDefaultLoadProfile(), SystemPath, SystemData.get(), ClientData.GetMaterialCodeType());
    UpdateFileDisplay();
    UpdateJobLabels();
    // The library depends on the material code, which can differ from that of the former job.
    LumoraModelList::LoadAllLumoraModels(SystemPath, ModelLists.Marks, ModelLists.Descriptions,
                                         ClientData.GetMaterialCodeType(), ModelLists.Locations, ModelLists.Pictures);
    // The wide layout shows its first page with what the job holds. The small one goes straight on
    // to the first mark; it passes false, as the save question was asked at the top.
    if (WideScreenPanelVisible) {
        FillMarkList(true, true);
        LoadAndShow(true, QString());
        if (!DesignData.GetMasterMark().isEmpty())
            ShowCurrentMark(false, DesignData, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model,
                            *TimberSizes, *SystemData, *this);
        m_wide.Pages->setCurrentIndex(0);
        Refresh();
    } else {
        NewMarkBtnClick(false);
    }
}

void TMainForm::Open1Click()
{
    if (!BeginCommandSaving())
        return;
    // Starts in the folder of the current job, or in Jobs below the program folder when no job is
    // open.
    const QString folder = FName().isEmpty() ? SystemPath + QStringLiteral("Jobs/") : SuitePaths::fromStored(FPath());
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    // Without a chooser the name stays empty, which the next test treats like a cancelled dialog.
    const QString file = chooser ? chooser->OpenJobFile(folder) : QString();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        RestoreSavedFocus();
        return;
    }
    // a file that is not a job is refused before anything changes: the job
    // open stays, and the file enters no recent list
    if (const QString refused = JobFileOperations::CheckJobToOpen(file); !refused.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refused);
        RestoreSavedFocus();
        return;
    }
    const QFileInfo info(file);
    // From this call on FPath and FName mean the new job, and LoadJob reads whatever they name.
    // completeBaseName drops only the last suffix, so House.v2.TCT becomes House.v2.
    SystemData->PutLastFileName(info.absolutePath() + u'/', info.completeBaseName());
    const bool shown = LoadJob(true);
    // a job that did not read whole is offered again from no recent list
    if (!LastJobReadWhole) {
        SystemData->RemoveLastFile(FPath(), FName());
        UpdateFileDisplay();
    }
    if (shown)
        RestoreSavedFocus();
}

// N counts from 1, as the menu entries do. An entry without a name opens nothing.
void TMainForm::OpenLastFile(int N)
{
    if (!AskToSaveChanges())
        return;
    QString path, name;
    SystemData->GetLastFile(N, path, name);
    if (name.isEmpty())
        return;
    // Makes the chosen file the current one; LoadJob takes path and name from there.
    SystemData->PutLastFileName(path, name);
    LoadJob(true);
    if (!LastJobReadWhole) {
        SystemData->RemoveLastFile(FPath(), FName());
        UpdateFileDisplay();
    }
}

bool TMainForm::savesMark() const
{
    // a mark whose model was never chosen (a new mark whose model dialog was
    // cancelled) can be neither shown nor designed again: the job does not
    // take it
    return !DesignData.GetMark().isEmpty() && !DesignData.GetMasterMark().isEmpty();
}

// Saves the job and returns whether everything worked, which AskToSaveChanges relies on. An
// unnamed job is named in the client data dialog first, a job that was not read whole is refused,
// and any other has its header and then its mark saved. A mark without a name or model is passed
// over and does not count as a failure.
bool TMainForm::Save1Click()
{
    SaveFocusForCommand();
    bool ok = true;
    if (FName().isEmpty()) {
        // FPath and FName are read again on the lines below, since the dialog is what gives the
        // job its name.
        ok = TakeoffDialogServices::jobDialogs().ShowClientDataDlg(DialogContext(), true);
        if (ok && savesMark())
            ok = DesignData.SaveMark(SuitePaths::fromStored(FPath()), FName(), SystemPath);
    } else if (!LastJobReadWhole) {
        // what was read of it would replace what could not be
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Part of the job %1 could not be read when it was opened, so "
                                                        "nothing is saved over its files.")
                                             .arg(SuitePaths::fromStored(FPath()) + FName() + QStringLiteral(".TCT")));
        ok = false;
    } else {
        const QString folder = SuitePaths::fromStored(FPath());
        // The header goes first, and the mark is saved only if that worked. The step that failed
        // supplies the message.
        if (!ClientData.Save(folder, FName(), SystemData->GetDataBaseSystemPath(SystemPath, false),
                             SystemData->GetDataBaseSystemPath(SystemPath, true), SystemPath,
                             Installation.VanrUserID)) {
            newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
            ok = false;
        }
        // the mark's own save reports its failure
        if (ok && savesMark())
            ok = DesignData.SaveMark(folder, FName(), SystemPath);
    }
    // The changed flag is cleared only after a full success, so the question comes up again if a
    // part failed.
    if (ok) {
        DesignData.PutDataChanged(false);
        // A new or renamed mark now shows in the list. Timbers and models are not read again, as a
        // save does not change them.
        FillMarkList(false, false);
    }
    // Runs after success and failure alike, so the user returns to the control last used.
    RestoreSavedFocus();
    return ok;
}

void TMainForm::SaveAs1Click()
{
    const QString folder = FName().isEmpty() ? SystemPath : SuitePaths::fromStored(FPath());
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    const QString file = chooser ? chooser->SaveJobFile(folder, FName()) : QString();
    if (file.isEmpty())
        return;
    // Taken before PutLastFileName below, because FPath and FName name the new job from then on.
    const QString oldPath = SuitePaths::fromStored(FPath());
    const QString oldName = FName();
    const QFileInfo info(file);
    const QString newPath = info.absolutePath() + u'/';
    const QString newName = info.completeBaseName();
    SystemData->PutLastFileName(newPath, newName);
    // The files of the old job are dealt with first. The header and the current mark are then
    // saved under the new name, so unsaved changes end up there. A job that had no name has no
    // files to carry over.
    if (!oldName.isEmpty())
        JobFileOperations::SaveFileAs(oldPath, oldName, newPath, newName);
    bool ok = ClientData.Save(newPath, newName, SystemData->GetDataBaseSystemPath(SystemPath, false),
                              SystemData->GetDataBaseSystemPath(SystemPath, true), SystemPath,
                              Installation.VanrUserID);
    if (!ok)
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
    // Runs only after the header was saved, as in Save1Click.
    if (ok && savesMark())
        ok = DesignData.SaveMark(newPath, newName, SystemPath);
    if (ok)
        DesignData.PutDataChanged(false);
    // Lists the marks of the job under its new name.
    FillMarkList(false, false);
    UpdateFileDisplay();
}

void TMainForm::Exit1Click()
{
    if (!BeginCommandSaving())
        return;
    // asked already: the close does not ask again
    DesignData.PutDataChanged(false);
    close();
}

void TMainForm::ClientDetails1Click()
{
    if (!AskToSaveChanges())
        return;
    // Remembered by name, because the mark is loaded again after the dialog to work with the
    // changed client data.
    const QString mark = DesignData.GetMark();
    if (TakeoffDialogServices::jobDialogs().ShowClientDataDlg(DialogContext(), false))
        LoadAndShow(false, mark);
    // Also runs after a cancel, so the footer matches ClientData in either case.
    UpdateJobLabels();
}

void TMainForm::SetDefaultLoads1Click()
{
    // The loads are written at once when the job has a name. For an unnamed job they stay in
    // TakeoffData. Path and name are joined without a suffix.
    if (TakeoffDialogServices::jobDialogs().ShowLoadsDlg(DialogContext()) && !FName().isEmpty())
        TakeoffData.Save(SuitePaths::fromStored(FPath()) + FName(), SystemPath, false);
}

void TMainForm::SystemValues1Click()
{
    TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(DialogContext());
}

void TMainForm::Fonts1Click()
{
    KXFont font;
    SystemData->GetFontRec(font);
    // An empty result means that the dialog was cancelled, and the stored font stays.
    if (const std::optional<KXFont> chosen = TakeoffSettingsDialogServices::dialogs().ChooseFont(font))
        SystemData->PutFontRec(*chosen);
}

void TMainForm::UserDetails1Click()
{
    TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(DialogContext());
}

void TMainForm::ChangeCostProfile1Click()
{
    ShowChangeTimberProfileDlg(SystemPath, SystemData->GetDataBaseSystemPath(SystemPath, false), this, *SystemData);
}

void TMainForm::SetTimberCosts1Click()
{
    ShowSetTimberCostsDlg(this, SystemPath, SystemData->GetDataBaseSystemPath(SystemPath, false), ClientData,
                          SystemData->GetDataBaseSystemPath(SystemPath, true));
}

void TMainForm::LoadTimberSizeList()
{
    // the stock sizes offered are those of the size file's first list; the
    // timbers switched off are dropped from it each time the timbers are
    // listed, so it is read again before they change
    QStringList lists;
    TimberSizes->GetAllMarks(lists);
    if (!lists.isEmpty())
        TimberSizes->LoadMark(mct_Australia, lists.first(), SystemPath);
}

void TMainForm::SetAvailableTimbers1Click()
{
    // Read again before the dialog, so timbers that were switched off earlier can be offered
    // again.
    LoadTimberSizeList();
    SetAvailableTimbers(SystemPath, *SystemData, *TimberSizes, TimberSender::TimberSelect, ClientData, DesignData,
                        Model, *this);
    Refresh();
}

void TMainForm::EmailJob1Click()
{
    ShowSendJobToVantreeDlg(this, SystemPath, *SystemData);
}

void TMainForm::HelpGuide1Click()
{
    // Looks through the program folder for a file whose full name, or name without its last
    // suffix, equals the guide's name in any case of letters. The guide can therefore be of any
    // document type; the first match is opened, and the message appears only when none was found.
    const QDir folder(SystemPath);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files)) {
        if (entry.fileName().compare(DesignMainRules::HelpGuideName, Qt::CaseInsensitive) == 0
            || entry.completeBaseName().compare(DesignMainRules::HelpGuideName, Qt::CaseInsensitive) == 0) {
            SuiteProgramStarter::OpenDocument(entry.absoluteFilePath());
            return;
        }
    }
    newkelvrawerr::KELVRAShowMessage(DesignMainRules::HelpGuideMissing);
}

void TMainForm::About1Click()
{
    TakeoffDialogServices::jobDialogs().ShowAboutDlg();
}

// ---- close

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // A close that arrives while the first one is at work, or after it, is accepted without saving
    // or starting the next program a second time.
    if (m_closing) {
        Event->accept();
        return;
    }
    // the title bar's close asks as Exit does; not after a failed check
    if (!m_startUpFailed && !StartUpPending && !AskToSaveChanges()) {
        // An ignored event keeps the window open, so a cancelled or failed save leaves the user
        // with the changes.
        Event->ignore();
        return;
    }
    m_closing = true;
    // Stopped so that no tick handles an answer while the window is closing.
    m_timer1.stop();
    m_snowTimer.stop();
    // 1
    if (!SystemData->Save(SystemPath, nullptr))
        newkelvrawerr::KELVRAShowMessage(SystemData->lastError());
    // 2
    const std::pair<int, QToolBar*> bars[] = {{5, m_viewScheduleBar}, {4, m_markBar}, {2, m_fileBar}, {1, m_exitBar}};
    // Stored under the same numbers that FormShow reads. The floor dynamics bar is not stored, as
    // FormShow puts it last.
    for (const auto& [number, bar] : bars) {
        DesignSettings.PutToolbarPosX(number, bar->x());
        DesignSettings.PutToolbarPosY(number, bar->y());
    }
    if (!DesignSettings.Save(SystemPath))
        newkelvrawerr::KELVRAShowMessage(DesignSettings.lastError());
    // 4: the next program, whatever happened above
    const QString next = DesignMainRules::ProgramToStartAtClose(Link);
    if (!next.isEmpty()) {
        // Looked up first: a program that is not found gives an empty path, and then none is
        // started.
        const QString program = SuiteProgramStarter::FindProgram(SystemPath, next);
        if (!program.isEmpty())
            programStarter()->startDetached(program, SystemPath);
    }
    Event->accept();
}

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    // Resize events can come during construction, before the scroll box exists.
    if (!m_scrollBox)
        return;
    // Both scroll bars are switched together, from the size of the scroll box; they are not left
    // to appear one by one.
    const Qt::ScrollBarPolicy policy = DesignMainRules::ScrollBarsShown(m_scrollBox->size()) ? Qt::ScrollBarAlwaysOn
                                                                                              : Qt::ScrollBarAlwaysOff;
    m_scrollBox->setHorizontalScrollBarPolicy(policy);
    m_scrollBox->setVerticalScrollBarPolicy(policy);
}

// Sees the events of the whole application, so each branch first checks that the event concerns
// this window. Returning true swallows an event; whatever is not handled goes on to the base
// class.
bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyRelease && isActiveWindow()) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // A key release can pass through here for several widgets, so it counts only for the
        // widget in focus or the window itself.
        if (Watched == QApplication::focusWidget() || Watched == this) {
            // The rules decide where Tab leads and leave that in Focus; FocusTargetWidget turns it
            // into a control of the shown layout. Without a target the focus stays where Qt put
            // it.
            HandleTabKey(key->key(), *this);
            if (key->key() == Qt::Key_Tab)
                if (QWidget* target = FocusTargetWidget())
                    target->setFocus(Qt::TabFocusReason);
            // Both flags last from leaving an edit to the next key release and are cleared here
            // for whatever key it was.
            DescriptionLeft = false;
            ExitTimber = false;
        }
    }
    // Swallowed once it is in the footer, so the main window does not show it in the status bar as
    // well. Tips from widgets of other windows are passed on.
    if (Event->type() == QEvent::StatusTip && m_hintLabel) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (widget && widget->window() == this) {
            ShowApplicationHint(static_cast<QStatusTipEvent*>(Event)->tip());
            return true;
        }
    }
    if (Watched == m_modelPage.Picture && Event->type() == QEvent::MouseButtonDblClick) {
        ShowModelPictureViewer();
        return true;
    }
    if (m_modelPage.ModelStringGrid
        && (Watched == m_modelPage.ModelStringGrid || Watched == m_modelPage.ModelStringGrid->viewport())) {
        // The press is taken from the table, so its own selection does not change. The picker
        // decides on the row, and ShowModelPicker then selects it.
        if (Event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(Event);
            const int row = m_modelPage.ModelStringGrid->rowAt(mouse->position().toPoint().y());
            // The grid keeps at least ten rows, so empty ones can be clicked: with four models a
            // press on the seventh row changes nothing. A press below the last row gives -1 and is
            // ignored too.
            if (row >= 0 && row < m_picker.GridRows.size()) {
                m_picker.GridRow = row;
                LoadMasterMarkRules::SelectModelDoModelStringGridClick(m_picker);
                // Kept in step with the picker, because the model dialog is opened with this row.
                SelectedModelRow = m_picker.GridRow;
                ShowModelPicker();
            }
            return true;
        }
        if (Event->type() == QEvent::KeyPress) {
            // Only Up and Down are taken over; other keys reach the table as usual.
            const int k = static_cast<QKeyEvent*>(Event)->key();
            if (k == Qt::Key_Down || k == Qt::Key_Up) {
                LoadMasterMarkRules::MoveGridRow(m_picker, k == Qt::Key_Down ? 1 : -1);
                SelectedModelRow = m_picker.GridRow;
                ShowModelPicker();
                return true;
            }
        }
        if (Event->type() == QEvent::Wheel) {
            // Turning the wheel towards the user gives a negative delta and moves one row down.
            // The wheel changes the chosen model and does not scroll the list.
            LoadMasterMarkRules::MoveGridRow(m_picker, static_cast<QWheelEvent*>(Event)->angleDelta().y() < 0 ? 1 : -1);
            SelectedModelRow = m_picker.GridRow;
            ShowModelPicker();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TMainForm::ShowApplicationHint(const QString& Hint)
{
    m_hintLabel->setText(Hint);
}

// Turns the target set by the view functions into a control of the layout shown. Null means that
// the focus is not to be moved.
QWidget* TMainForm::FocusTargetWidget()
{
    LayoutWidgets& W = Layout();
    switch (Focus) {
    case FocusTarget::TimberSelect:
        return W.VanrSelectTimber;
    case FocusTarget::FirstLoadButton:
        return W.LoadBtn[0];
    case FocusTarget::WindButton:
        return W.WindBtn;
    case FocusTarget::MarkEdit:
        return W.MarkEdit;
    case FocusTarget::AutoTimberSelectButton:
    case FocusTarget::None:
        break;
    }
    return nullptr;
}

// ---- marks

void TMainForm::NewMarkBtnClick(bool ByControl)
{
    // ByControl is false when the caller has asked already, as New1Click does; the save question
    // is then left out.
    if (!BeginCommandSaving(ByControl))
        return;
    AddNewMark(DesignData, TakeoffData, *SystemData, RoofLoadWidthList, ModelLists, SystemPath, ClientData, CalcData,
               *TimberSizes, Model, TakeoffMarks(), *this);
    Refresh();
    RestoreSavedFocus();
}

void TMainForm::AddNewMemberClick(bool ByControl)
{
    // the wide layout picks the model on its model page; the small one
    // through the dialog
    if (!WideScreenPanelVisible) {
        NewMarkBtnClick(ByControl);
        return;
    }
    if (!BeginCommandSaving(ByControl))
        return;
    // Starts from an empty record, so nothing of the former mark is carried into the new one.
    DesignData.InitDesignRecord();
    DesignData.PutMark(GetNextFreeMarkName(QStringLiteral("B"), *SystemData, DesignData));
    // the new mark is shown as it is, empty and with no model, so that a
    // cancelled model dialog leaves nothing of the mark shown before; the
    // user has changed nothing in it yet
    Model.ClearDataRecord();
    ShowCurrentMark(true, DesignData, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model, *TimberSizes,
                    *SystemData, *this);
    DesignData.PutDataChanged(false);
    Refresh();
    QString master, prefix;
    // The answer shown on the window is where the dialog starts; index 0 is Yes.
    bool ends = m_wide.IsEndSupportedByBracketsSelect->currentIndex() == 0;
    if (ShowLoadMasterMarkDlg2(SystemPath, ModelLists, master, prefix, false, ends)) {
        TDesignRecord R = DesignData.GetDesignDataRecord();
        R.MasterMark = master;
        R.EndsSupportedByBrackets = ends;
        // Has to precede SetupModelPage, which reads the model and the bracket answer from the
        // mark's record. AcceptChangeOfModelClick then takes over what the page has selected.
        DesignData.PutDesignDataRecord(R);
        SetupModelPage();
        AcceptChangeOfModelClick();
    }
    Refresh();
    RestoreSavedFocus();
}

void TMainForm::CopyCurrentMarkClick()
{
    if (!BeginCommandSaving())
        return;
    // The dialog replaces the name in DesignData, so the name of the mark to copy is kept here.
    const QString mark = DesignData.GetMark();
    if (DesignNewMarkDlg::ShowNewMarkDlg(this, SystemPath, DesignData, ClientData.GetMaterialCodeType(), false,
                                         *SystemData)) {
        // Loading below overwrites the whole mark together with its name. To copy B1 as B2, the
        // name B2 is kept here, B1 is loaded, and B2 is put back.
        const QString name = DesignData.GetMark();
        // the copy is made of the mark as last saved
        DesignData.LoadMark(ClientData.GetMaterialCodeType(), SuitePaths::fromStored(FPath()), FName(), SystemPath,
                            mark, false);
        DesignData.PutMark(name);
        // The copy was not drawn in Takeoff even if its source was, so its data can be changed
        // here.
        DesignData.PutMarkFromTakeoff(false);
        // The copy exists only in memory until it is saved, so the save question must come up for
        // it.
        DesignData.PutDataChanged(true);
        // The model must belong to the copied mark before it is shown; a mark without a model has
        // none to load.
        if (!DesignData.GetMasterMark().isEmpty())
            DesignCalc::LoadModelOfMark(ClientData.GetMaterialCodeType(), SystemPath, DesignData, Model);
        ShowCurrentMark(true, DesignData, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model, *TimberSizes,
                        *SystemData, *this);
        Refresh();
    }
    RestoreSavedFocus();
}

void TMainForm::DeleteCurrentMarkClick()
{
    SaveFocusForCommand();
    const QString mark = DesignData.GetMark();
    // Asks about the deletion only. There is no save question, since the changes go with the mark.
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove mark ") + mark + QStringLiteral("?"),
                                        mtInformation, mbYes | mbNo, 0)
        != mrYes) {
        RestoreSavedFocus();
        return;
    }
    // Names are compared without regard to case. The test uses the Takeoff job's own list, so it
    // holds even if the mark's own flag says otherwise.
    for (const QString& name : TakeoffMarks())
        if (name.compare(mark, Qt::CaseInsensitive) == 0) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("The mark you are deleting exists in the takeoff file.\nThis mark can only be deleted "
                               "from within the Takeoff Program."));
            return;
        }
    DesignData.DeleteMark(SuitePaths::fromStored(FPath()), FName(), mark);
    // The record in memory is emptied and counted as unchanged, so the deleted mark cannot be
    // offered for saving again.
    DesignData.InitDesignRecord();
    DesignData.PutDataChanged(false);
    FillMarkList(false, false);
    // Shows whichever mark the job still has.
    LoadAndShow(true, QString());
    RestoreSavedFocus();
}

void TMainForm::DeleteMembersClick()
{
    if (!AskToSaveChanges())
        return;
    // The name shown before the dialog, needed to see whether that mark survived.
    const QString label = Current().MarkEdit;
    if (!ShowDeleteMarksDlg(this, SuitePaths::fromStored(FPath()), FName(), ClientData, SystemPath))
        return;
    FillMarkList(false, false);
    const QStringList& entries = Current().MarkListBox;
    // An entry of the list begins with the mark's name, followed by a comma. If the shown mark is
    // still listed, it stays as it is and is not loaded again.
    for (const QString& entry : entries)
        if (KelvraCompString::ExtractCommaWord(entry, 1).compare(label, Qt::CaseInsensitive) == 0)
            return;
    if (entries.isEmpty()) {
        // no mark left: the emptied mark is shown as it is, with no model,
        // so that nothing of the deleted marks stays on the window
        DesignData.InitDesignRecord();
        Model.ClearDataRecord();
        ShowCurrentMark(true, DesignData, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model, *TimberSizes,
                        *SystemData, *this);
        DesignData.PutDataChanged(false);
        Current().MarkEdit.clear();
        Refresh();
        return;
    }
    // The shown mark was deleted but others remain, so the first of them takes its place.
    LoadAndShow(false, KelvraCompString::ExtractCommaWord(entries.first(), 1));
    FocusPicture();
}

void TMainForm::MarkListDblClick(int Row)
{
    SaveFocusForCommand();
    const QStringList& entries = Current().MarkListBox;
    if (Row < 0 || Row >= entries.size())
        return;
    // The first comma word of the entry is the mark's name. It is copied before the next mark is
    // loaded.
    const QString mark = KelvraCompString::ExtractCommaWord(entries.at(Row), 1);
    if (!AskToSaveChanges()) {
        RestoreSavedFocus();
        return;
    }
    LoadAndShow(false, mark);
    FocusPicture();
}

// The text goes into the view state first, because CheckMarkLabel works on the state. The Refresh
// then shows the name as the check left it.
void TMainForm::MarkEditExit()
{
    if (m_refreshing)
        return;
    Current().MarkEdit = Layout().MarkEdit->text();
    CheckMarkLabel(DesignData, *SystemData, *this);
    Refresh();
}

// Copies the description into the view state and from there into the mark. No Refresh follows,
// since the edit already shows the text.
void TMainForm::DescriptionEditExit()
{
    if (m_refreshing)
        return;
    Current().DescriptionEdit = Layout().DescriptionEdit->text();
    UpdateMarkDescription(DesignData, *this);
}

// The small layout's way to another model, with the whole change left to ChangeMarkModel.
void TMainForm::ChangeModelClick()
{
    if (RefuseTakeoffMark(TakeoffModelMessage))
        return;
    ChangeMarkModel(DesignData, TakeoffData, *SystemData, RoofLoadWidthList, ModelLists, SystemPath, ClientData,
                    CalcData, *TimberSizes, Model, TakeoffMarks(), *this);
    Refresh();
}

// The wide layout's way: the dialog makes the choice, and the model page is then filled and
// accepted in code, so both paths end in AcceptChangeOfModelClick.
void TMainForm::SelectChangeModelClick()
{
    if (RefuseTakeoffMark(TakeoffModelMessage))
        return;
    // Passed in so that the dialog opens on the current model; it returns the chosen one in the
    // same variable.
    QString master = DesignData.GetMasterMark(), prefix;
    bool ends = m_wide.IsEndSupportedByBracketsSelect->currentIndex() == 0;
    if (!ShowLoadMasterMarkDlg2(SystemPath, ModelLists, master, prefix, false, ends))
        return;
    TDesignRecord R = DesignData.GetDesignDataRecord();
    R.MasterMark = master;
    R.EndsSupportedByBrackets = ends;
    // Stored before the page is set up, because SetupModelPage reads both values back from the
    // mark.
    DesignData.PutDesignDataRecord(R);
    SetupModelPage();
    AcceptChangeOfModelClick();
}

// Fills the picker from the library lists and the mark, then draws it. The set-up flags are on
// while the first row is being found, so that the rules do not treat the filling as a choice by
// the user.
void TMainForm::SetupModelPage()
{
    ModelPageSettingUp = true;
    m_picker.SystemPath = SystemPath;
    m_picker.Spans.clear();
    m_picker.Marks = ModelLists.Marks;
    m_picker.Descriptions = ModelLists.Descriptions;
    m_picker.Pictures = ModelLists.Pictures;
    m_picker.Locations = ModelLists.Locations;
    m_picker.AskBrackets = true;
    m_picker.ByDescription = false;
    m_picker.BracketsUnanswered = false;
    // the page's brackets question is the window's "Are ends supported by
    // brackets"
    m_picker.EndsSupported = DesignData.GetDesignDataRecord().EndsSupportedByBrackets;
    m_picker.DefaultFloor = true;
    m_picker.SettingUp = true;
    // Finds the row of the mark's model and returns it; the grid and the model dialog then both
    // start on that row.
    SelectedModelRow = LoadMasterMarkRules::SelectModelDoFormShow(m_picker, DesignData.GetMasterMark());
    m_picker.GridRow = SelectedModelRow;
    m_picker.SettingUp = false;
    ModelPageSettingUp = false;
    ShowModelPicker();
}

// Reports whether the model page is really shown. The small layout has none, and for a mark from
// Takeoff the page-change handler has switched back by the time the index is read.
bool TMainForm::ShowModelPage()
{
    if (!WideScreenPanelVisible)
        return false;
    m_wide.Pages->setCurrentIndex(1);
    return m_wide.Pages->currentIndex() == 1;
}

// Draws the picker's state onto the page and decides nothing itself, so it can be called after
// each change.
void TMainForm::ShowModelPicker()
{
    ModelPageWidgets& P = m_modelPage;
    if (QAbstractButton* b = P.LocationSelect->button(m_picker.LocationIndex))
        b->setChecked(true);
    // Four models still give ten rows, twelve give twelve.
    P.ModelStringGrid->setRowCount(std::max<int>(10, int(m_picker.GridRows.size())));
    P.ModelStringGrid->clearContents();
    for (int r = 0; r < m_picker.GridRows.size(); ++r)
        P.ModelStringGrid->setItem(r, 0, new QTableWidgetItem(m_picker.GridRows.at(r)));
    if (m_picker.GridRow >= 0 && m_picker.GridRow < m_picker.GridRows.size())
        P.ModelStringGrid->selectRow(m_picker.GridRow);
    for (int k = 0; k < LoadMasterMarkRules::SpanTypeCount; ++k) {
        const QSignalBlocker block(P.SpanTypes[k]);
        P.SpanTypes[k]->setVisible(m_picker.SpanVisible[k]);
        // An exclusive radio button cannot be unchecked from code while it is the checked one. The
        // switch goes off for the moment so that the buttons can follow the picker, even when it
        // has none checked.
        P.SpanTypes[k]->setAutoExclusive(false);
        P.SpanTypes[k]->setChecked(m_picker.SpanChecked[k]);
        P.SpanTypes[k]->setAutoExclusive(true);
    }
    QPixmap picture;
    // A file that is missing or unreadable leaves the pixmap null, and the label is then cleared.
    if (!m_picker.PictureFile.isEmpty())
        picture.load(m_picker.PictureFile);
    P.Picture->setPixmap(picture.isNull() ? QPixmap()
                                          : picture.scaled(P.Picture->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    P.SelectedLabel->setText(m_picker.Label);
    P.AcceptChangeOfModelBtn->setEnabled(m_picker.OkEnabled);
}

// Works out the picture file of the selected row. The row's entry is a comma list with one file
// name for each picture number; the result is empty if no usable name is found.
QString TMainForm::ModelPictureFile() const
{
    // value() gives an empty string for a row outside the list, so no range test is needed.
    const QString entry = m_picker.WorkPictures.value(m_picker.GridRow);
    // The picture number is the checked span type plus 1: with the third button checked, the third
    // name of the entry is used. 0 stands for none checked.
    int number = 0;
    for (int k = 0; k < LoadMasterMarkRules::SpanTypeCount; ++k)
        if (m_picker.SpanChecked[k])
            number = k + 1;
    const auto fileOf = [this](const QString& Field) {
        QString file;
        if (Field.isEmpty()
            || !SuitePaths::resolveInside(SystemPath, QStringLiteral("BMP/") + Field, &file))
            return QString();
        return file;
    };
    // With no span type checked, the first of the ten names whose file exists is taken. If there
    // is none, the number stays 10.
    if (number == 0) {
        number = 10;
        for (int n = 1; n <= 10; ++n) {
            const QString file = fileOf(KelvraCompString::ExtractCommaWord(entry, n));
            if (!file.isEmpty() && QFileInfo(file).isFile()) {
                number = n;
                break;
            }
        }
    }
    // a name that would leave the program folder shows no picture
    return fileOf(KelvraCompString::ExtractCommaWord(entry, number));
}

void TMainForm::ShowModelPictureViewer()
{
    ShowLumoraImageViewer(this, ModelPictureFile());
}

// Gives the mark the chosen model and resets what belonged to the old one. The order counts: the
// record is cleared, the model is loaded, its bearings are taken, the default loads are set for
// it, and only then is the mark shown.
void TMainForm::AcceptChangeOfModelClick()
{
    LoadMasterMarkRules::OkAnswer answer;
    // Without a filled model page the mark's own model is used again, so the method also serves to
    // apply a model that is already in the record.
    if (WideScreenPanelVisible && !m_picker.GridRows.isEmpty()) {
        // the page's brackets answer is the mark's, as the window shows it
        if (m_picker.BracketsVisible)
            m_picker.BracketsIndex = DesignData.GetDesignDataRecord().EndsSupportedByBrackets ? 0 : 1;
        // Any result but Accepted ends here, before the mark has been changed.
        if (LoadMasterMarkRules::SelectModelDoOkBtnClick(m_picker, DesignData.GetMasterMark(), answer)
            != LoadMasterMarkRules::OkResult::Accepted)
            return;
    } else {
        answer.MasterMark = DesignData.GetMasterMark();
        answer.EndsSupported = DesignData.GetDesignDataRecord().EndsSupportedByBrackets;
    }
    if (answer.MasterMark.isEmpty())
        return;
    // A model can be accepted before there is a mark; it then gets the next free name starting
    // with B.
    if (DesignData.GetMark().isEmpty()) {
        DesignData.PutMark(GetNextFreeMarkName(QStringLiteral("B"), *SystemData, DesignData));
        Current().MarkEdit = DesignData.GetMark();
    }
    TDesignRecord R = DesignData.GetDesignDataRecord();
    R.MasterMark = answer.MasterMark;
    // Holes, spans and applied reactions were entered for the old model's geometry and would not
    // fit the new one.
    R.RoundHole.clear();
    R.SquareHole.clear();
    R.OvalHole.clear();
    R.SpanString.clear();
    R.MarkToApplyString.clear();
    DesignData.PutDesignDataRecord(R);
    if (!DesignCalc::LoadMasterMark(ClientData.GetMaterialCodeType(), SystemPath, answer.MasterMark, Model, true,
                                    DesignData)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The model ") + answer.MasterMark
                                         + QStringLiteral(" is not in the model library."));
        return;
    }
    // the bearing edits are bounded by the new model's minimum bearings, not
    // by those of the model the mark had
    DesignCalc::TakeModelBearings(Model, DesignData);
    // Read again, because the mark was passed to the steps above. Writing back the copy made
    // earlier would undo the bearings just taken.
    R = DesignData.GetDesignDataRecord();
    R.EndsSupportedByBrackets = answer.EndsSupported;
    DesignData.PutDesignDataRecord(R);
    // The defaults depend on the load variables of the model, so it must have been loaded by now.
    SetDefaultLoads(Model, DesignData, TakeoffData);
    if (!FName().isEmpty())
        TakeoffData.Save(SuitePaths::fromStored(FPath()) + FName(), SystemPath, false);
    DesignData.PutDataChanged(true);
    ShowCurrentMark(true, DesignData, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model, *TimberSizes,
                    *SystemData, *this);
    FocusPicture();
    {
        // The page is changed without its signal, as the picker needs no set-up on the way back.
        const QSignalBlocker block(m_wide.Pages);
        m_wide.Pages->setCurrentIndex(0);
    }
    Refresh();
}

// ---- member inputs

void TMainForm::EditLoadValue(int N)
{
    if (RefuseTakeoffMark(
            QStringLiteral("This mark has been drawn in Takeoff. Loads can only be changed from within Takeoff.")))
        return;
    // The three snow codes are worked out by a separate calculator program; other loads are typed
    // in a dialog.
    const Variables code = Model.GetLoadVariableArrayCode(N);
    if (code != sl1 && code != sl2 && code != sl3) {
        double value = DesignData.GetLoadValues(N);
        if (!ShowLoadMagnitudeSelectDlg(this, SystemPath, Model.GetLoadVariableArrayDescription(N), value, code))
            return;
        // Pressing OK with the same number neither marks the job as changed nor designs again.
        if (value != DesignData.GetLoadValues(N)) {
            DesignData.PutLoadValues(N, value);
            // Loads count from 1 but the rows of the view from 0, so load 3 is kept in
            // LoadRows[2].
            Current().LoadRows[N - 1].Value = value;
            DesignData.PutDataChanged(true);
            Design();
        }
        return;
    }
    // Records which load of which mark asked and the name of its edit, since the answer comes back
    // later through the timer. The 0 is the place for the process id, which the start below fills
    // in.
    SnowWait = {true, N, DesignData.GetMark(), 0, Layout().LoadValue[N - 1]->objectName()};
    m_snowTimer.start();
    if (!SuiteProgramHandOverRoutines::StartSnowCalculator(SystemPath, ClientData.GetMaterialCodeType(),
                                                           ClientData.GetState(false), &SnowWait.ProcessId)) {
        // The wait was set up before the start, so it is taken back when the calculator could not
        // be started.
        SnowWait.Running = false;
        m_snowTimer.stop();
    }
}

// Polls for the calculator's answer once a second. Any result other than Waiting ends the polling,
// whether or not a value came back.
void TMainForm::SnowLoadTimerTick()
{
    const DesignMainRules::SnowTick tick =
        DesignMainRules::SnowTimerTick(SnowWait, SystemPath, DesignData, Model, *SystemData, ClientData, *this);
    if (tick != DesignMainRules::SnowTick::Waiting)
        m_snowTimer.stop();
    if (tick == DesignMainRules::SnowTick::Taken) {
        // Shows the changed load together with whatever else follows from it before the single
        // edit is set below.
        Refresh();
        // the edit of the load that asked shows the answer
        if (auto* edit = findChild<QLineEdit*>(SnowWait.SnowLoadEdit))
            edit->setText(QString::number(DesignData.GetLoadValues(SnowWait.SnowLoadButton), 'g', 15));
    }
}

void TMainForm::WindBtnClick()
{
    if (RefuseTakeoffMark(QStringLiteral(
            "This mark has been drawn in Takeoff. Wind loads can only be changed from within Takeoff.")))
        return;
    double speed = DesignData.GetWindSpeedUltimate();
    bool cyclonic = DesignData.GetCyclonic();
    if (!ShowSelectWindSpeedDlg(this, speed, cyclonic, ClientData.GetMaterialCodeType()))
        return;
    // Compared before the two calls below overwrite the old values. Both must differ in nothing
    // for the mark to count as unchanged.
    if (cyclonic != DesignData.GetCyclonic() || speed != DesignData.GetWindSpeedUltimate())
        DesignData.PutDataChanged(true);
    DesignData.PutCyclonic(cyclonic);
    DesignData.PutWindSpeedUltimate(speed);
    Design();
}

void TMainForm::HolesBtnClick()
{
    TTimberProp properties;
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    // The properties are loaded for the size now in the mark, so the dialog works with the current
    // timber.
    properties.Load(ClientData.GetMaterialCodeType(), SystemPath, R.Timber, R.Grade, R.Depth, R.Width, R.NumberOf,
                    false);
    // The flag is negated: ticking the menu entry to ignore the location means that the dialog
    // does not check it. The design runs only if the dialog was accepted.
    if (ShowHoleDlg(this, DesignData, properties, !MenuItemIgnoreIBeamPenetrationLocationCheck))
        Design();
}

void TMainForm::SelectBracketBtnClick()
{
    // The request takes timber depth and width from the view state, so the controls are read
    // first.
    TakeTimberControls();
    if (RunConnectionSelector(DesignData, *SystemData, SystemPath, ClientData, *this, SelectorWait)) {
        // Only after a successful start: the window is locked and the timer polls until the
        // selector has ended. A failed start leaves the window usable.
        setEnabled(false);
        m_timer1.start();
    }
}

void TMainForm::CrossingDataClick()
{
    if (RefuseTakeoffMark(TakeoffMarkMessage))
        return;
    if (ShowDesignCrossingMemberDlg(this, DesignData, SystemData->GetDataBaseSystemPath(SystemPath, true),
                                    ClientData))
        Design();
}

void TMainForm::ApplyReactionClick()
{
    if (RefuseTakeoffMark(QStringLiteral("This mark has been entered from the Takeoff program. Applied reactions from "
                                         "other marks are automatically applied in the Takeoff program.")))
        return;
    // Gets the list of marks as shown, from which another mark's reaction can be chosen.
    if (ShowApplyReactionFromAnotherMarkDlg(this, DesignData, Model, ClientData, SystemPath, *SystemData,
                                            Current().MarkListBox))
        Design();
}

void TMainForm::AddRibbonPlateClick()
{
    UpdateRibbonPlateControls(DesignData, *this);
    // The wide layout designs at once, while the small one only updates its controls.
    if (WideScreenPanelVisible)
        Design();
    else
        Refresh();
}

void TMainForm::SelectRibbonPlateClick()
{
    if (RefuseTakeoffMark(TakeoffMarkMessage))
        return;
    if (!ShowSelectRibbonPlateDlg(this, DesignData, *SystemData, ClientData, SystemPath, *TimberSizes))
        return;
    // The label is set before the design, whose Refresh then displays it.
    SetRibbonPlateLabel(DesignData, *this);
    Design();
}

void TMainForm::RLWCalculateClick()
{
    ApplyRoofLoadWidths(DesignData, RoofLoadWidthList, SystemPath, *SystemData, ClientData, Model, *this);
    Refresh();
}

void TMainForm::NotesClick()
{
    ShowNotesDlg(this, DesignData);
}

// The list counts from 0 and the states from 1, so the first entry, Vic, stores state 1.
void TMainForm::StateSelectChange(int Item)
{
    ClientData.PutState(static_cast<TState>(Item + 1));
}

void TMainForm::FloorDynamicsChange(int Item)
{
    // Kept in the view state, because each Refresh sets the box from there and would otherwise put
    // the old entry back.
    FloorDynamicsIndex = Item;
    // The second entry, index 1, turns these equations on and the first turns them off.
    ClientData.PutUseEuroCodeDynamicCheckEquations(Item == 1);
    Design();
    // Comes last, so the mark is already designed by the new rule when the information appears.
    TakeoffSettingsDialogServices::dialogs().ShowFloorDynamicInfo(Item);
}

void TMainForm::IgnorePenetrationCheckClick()
{
    // Takes effect at the next dialog or printout that is handed the flag; the mark is not
    // designed again here.
    MenuItemIgnoreIBeamPenetrationLocationCheck = m_ignorePenetration->isChecked();
}

void TMainForm::EndSupportedByBracketsClick(int Item)
{
    IsEndSupportedByBracketsSelect = Item;
    // The bracket button is offered only for Yes, index 0, and the mark stores the same answer.
    BracketBtnVisible = Item == 0;
    TDesignRecord R = DesignData.GetDesignDataRecord();
    R.EndsSupportedByBrackets = BracketBtnVisible;
    DesignData.PutDesignDataRecord(R);
    Refresh();
}

// Draws the mark's cross-section into an image of the label's size and shows that. Whatever
// drawing is installed does the work, or its replacement text is written.
void TMainForm::DrawTimberXSection()
{
    QLabel* canvas = Layout().XSectionCanvas;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPixmap image(canvas->size());
    // A new pixmap has undefined contents, so it is filled before anything is drawn on it.
    image.fill(palette().color(QPalette::Button));
    {
        // The inner block ends the painter before the image is used, as a pixmap must not be
        // handed on while it is being painted.
        QPainter painter(&image);
        DesignCrossSectionDrawing::DrawDesignCrossSection(painter, image.rect(), DesignData);
    }
    canvas->setPixmap(image);
    QApplication::restoreOverrideCursor();
}

// ---- the view's handlers

void TMainForm::NewMarkCommand()
{
    // Passes false, so no save question is asked on this way.
    NewMarkBtnClick(false);
}

void TMainForm::StressRatioExit()
{
    // Tells the Tab handling that a timber edit was just left; eventFilter clears it after the
    // next key release.
    ExitTimber = true;
    // The limit itself passes: 79 warns, 80 does not.
    if (KelvraCompString::Str_to_Int(StressRatioEdit) < 80)
        newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The current Beam will only be designed to ") + StressRatioEdit
                                            + QStringLiteral("% of its allowable strength. Change the \"Design To "
                                                             "Capacity\" if this is not correct."),
                                        mtWarning, mbOK, 0);
}

// Unlike the combo box's own handler, this takes no controls and does no Refresh. It works on the
// view state as it stands, and the same goes for the short handlers that follow.
void TMainForm::TimberSelectChange()
{
    TimberSelectionChanged(TimberSender::None, DesignData, Model, SystemPath, *TimberSizes, *SystemData, ClientData,
                           *this);
}

void TMainForm::TreatmentCheckBoxClick()
{
    ApplyTreatmentChanged(DesignData, ClientData, *SystemData, SystemPath, *this);
}

void TMainForm::AnalyseOnlyCheckBoxClick()
{
    AnalyseMemberOnlyChanged(false, DesignData, SystemPath, *SystemData, ClientData, Model, *this);
}

void TMainForm::DrawTimberCrossSection()
{
    DrawTimberXSection();
}

void TMainForm::TimberWidthChange(int Sender)
{
    // The sender arrives as a plain number in the view's interface and is turned back into the
    // enum here.
    TimberWidthChanged(static_cast<TimberSender>(Sender), DesignData, Model, SystemPath, *SystemData, *TimberSizes,
                       ClientData, *this);
}

void TMainForm::TreatmentClassClick()
{
    TreatmentClassChanged(DesignData, ClientData, *SystemData, SystemPath, *this);
}

bool TMainForm::ShowLoadMasterMarkDlg2(const QString& Path, const ModelListsState& Lists, QString& MasterMark,
                                       QString& DefaultMarkPrefix, bool BracketsUnanswered, bool& EndsSupported)
{
    // Works on a copy of the row, so a cancelled dialog leaves SelectedModelRow as it was. The
    // leading :: below names the free dialog function, which this member of the same name hides.
    int row = SelectedModelRow;
    if (!::ShowLoadMasterMarkDlg2(this, Path, QString(), Lists.Marks, Lists.Descriptions, Lists.Pictures,
                                  Lists.Locations, MasterMark, DefaultMarkPrefix, false, true, BracketsUnanswered,
                                  true, EndsSupported, row))
        return false;
    SelectedModelRow = row;
    return true;
}

void TMainForm::SetDefaultLoads(TKelvracompData& M, TDesignData& Mark, const TTakeoffData& Job)
{
    MemberLoadsRules::SetDefaultLoads(M, Mark, Job);
}

bool TMainForm::ShowUserDefinedTimberListDlg(const QString& Path, const TLumoraSystemData& Settings,
                                             const TLumoraClientdata& Client, const TNewLumoraTimberSize& Sizes)
{
    // Here too :: is needed to reach the free function. The timber folders are worked out from the
    // path and settings passed in.
    return ::ShowUserDefinedTimberListDlg(this, Path, Settings.GetDataBaseSystemPath(Path, false), Client,
                                          Installation.UseInVantreesOffice, Client.GetState(false), Sizes,
                                          Settings.GetDataBaseSystemPath(Path, true));
}

void TMainForm::FocusPicture()
{
    Layout().Picture->setFocus(Qt::OtherFocusReason);
}

void TMainForm::SetImageInputFromDesignData(TDesignData& Mark, TKelvracompData& M, bool SpacingEditable)
{
    // An installed hook fills the picture's fields in the state of the shown layout; ApplyPicture
    // later carries them onto the screen.
    if (printoutHooks().SetImageInputFromDesignData) {
        printoutHooks().SetImageInputFromDesignData(Current().Picture, Mark, M, SpacingEditable);
        return;
    }
    // the design printouts fill the fields; until they are bound the
    // fields stay as the picture has them, said once
    if (!m_pictureMissingSaid) {
        // Set before the call, so the base version runs once for the life of the window and not
        // with each mark.
        m_pictureMissingSaid = true;
        DesignMainView::SetImageInputFromDesignData(Mark, M, SpacingEditable);
    }
}

// ---- the view state on the controls

void TMainForm::TakeTimberControls()
{
    // Reads the shown layout only, so the hidden controls with their older values cannot get into
    // the state. This is the opposite direction to Refresh.
    LayoutWidgets& W = Layout();
    TimberSelectionBinder::take(W.VanrSelectTimber, VanrSelectTimber);
    TimberSelectionBinder::take(W.VanrGradeEdit, VanrGradeEdit);
    TimberSelectionBinder::take(W.VanrWidthEdit, VanrWidthEdit);
    TimberSelectionBinder::take(W.VanrDepthEdit, VanrDepthEdit);
    TimberSelectionBinder::take(W.VanrIBeamCodeEdit, VanrIBeamCodeEdit);
    TimberSelectionBinder::take(W.LOSPTreatedEdit, LOSPTreatedEdit);
    TimberSelectionBinder::take(W.TreatmentclassSelect, TreatmentclassSelect);
    Current().VanrNumberOfEdit = W.VanrNumberOfEdit->value();
    VanrNumOfIBeamEdit = W.VanrNumOfIBeamEdit->value();
}

// Brings the shown picture in line with the view state: the file first, then the value of each
// input field.
void TMainForm::ApplyPicture()
{
    LayoutWidgets& W = Layout();
    const LayoutState& L = Current();
    // Loading builds the picture's objects anew, so it is done only for another file or when the
    // number of objects does not match the state.
    if (L.PictureFile != m_shownPicture || W.Picture->numObjects() != L.Picture.size()) {
        m_shownPicture = L.PictureFile;
        W.Picture->Load(L.PictureFile);
    }
    // Stops at the shorter of the two lists, in case the picture did not load as the state
    // expects.
    for (int k = 0; k < L.Picture.size() && k < W.Picture->numObjects(); ++k) {
        TKXImageInputItem* item = W.Picture->getObject(k);
        // Captions and lines carry no value and are left as the file describes them.
        if (item && !item->isCaption && !item->isLine) {
            const NumEditRules rules = PictureFieldRules(L.Picture.at(k));
            item->setFormat(rules.format);
            item->setDecimalPlaces(rules.decPlace);
            item->FieldName = PictureFieldName(item->varName, Model);
            // Set after format and decimals, so that the number is displayed by the rules of its
            // own field.
            item->setValue(L.Picture.at(k).Value);
        }
    }
    W.Picture->update();
}

// Copies the view state onto the controls of the layout shown. A call from inside itself returns
// at once, and m_refreshing also tells the signal handlers that a change comes from here and not
// from the user. A new control whose signal is raised by code needs that test or a blocker.
void TMainForm::Refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    LayoutWidgets& W = Layout();
    const LayoutState& L = Current();
    // Keeps the window locked while the connection selector runs, as WindowEnabled is false during
    // that time.
    setEnabled(WindowEnabled);

    W.MarkEdit->setText(L.MarkEdit);
    W.MarkEdit->setEnabled(L.MarkEditEnabled);
    W.DescriptionEdit->setText(L.DescriptionEdit);
    W.ModelLabel->setText(L.ModelLabel);
    W.ModelNotes->setText(L.ModelNotes);
    W.MemberStatusBox->clear();
    W.MemberStatusBox->addItems(L.MemberStatusBox.Lines);
    QFont font = W.MemberStatusBox->font();
    font.setPointSize(L.MemberStatusBox.Font.Size);
    font.setBold(L.MemberStatusBox.Font.Bold);
    font.setItalic(L.MemberStatusBox.Font.Italic);
    W.MemberStatusBox->setFont(font);
    QPalette status = W.MemberStatusBox->palette();
    // Colour and font come from the status state, so the box can show its result in a style of its
    // own.
    status.setColor(QPalette::Text,
                    QColor(L.MemberStatusBox.Font.Red, L.MemberStatusBox.Font.Green, L.MemberStatusBox.Font.Blue));
    W.MemberStatusBox->setPalette(status);
    {
        // Clearing and filling moves the current row several times, and none of that is a choice
        // by the user.
        const QSignalBlocker block(W.MarkListBox);
        W.MarkListBox->clear();
        W.MarkListBox->addItems(L.MarkListBox);
        W.MarkListBox->setCurrentRow(L.MarkListIndex);
    }
    for (int k = 0; k < 8; ++k) {
        const LoadRowState& row = L.LoadRows[k];
        W.LoadLabel[k]->setText(row.LabelCaption);
        W.LoadUnits[k]->setText(row.UnitCaption);
        // Fifteen digits keep the full useful precision without showing binary remainders: 0.1
        // appears as 0.1.
        W.LoadValue[k]->setText(QString::number(row.Value, 'g', 15));
        for (QWidget* w : std::initializer_list<QWidget*>{W.LoadLabel[k], W.LoadUnits[k], W.LoadValue[k]})
            w->setVisible(row.Visible);
        // The button needs both: a visible row and a load that may be edited.
        W.LoadBtn[k]->setVisible(row.Visible && row.ButtonVisible);
    }
    W.WindBtn->setVisible(L.WindBtnVisible);
    W.RLWCalculateBtn->setVisible(L.RLWCalculateBtnVisible);

    // The boxes are filled with their signals blocked, list and selection together.
    showBox(VanrSelectTimber, W.VanrSelectTimber);
    showBox(VanrGradeEdit, W.VanrGradeEdit);
    showBox(VanrWidthEdit, W.VanrWidthEdit);
    showBox(VanrDepthEdit, W.VanrDepthEdit);
    showBox(VanrIBeamCodeEdit, W.VanrIBeamCodeEdit);
    showBox(TreatmentclassSelect, W.TreatmentclassSelect);
    {
        const QSignalBlocker block(W.LOSPTreatedEdit);
        TimberSelectionBinder::show(LOSPTreatedEdit, W.LOSPTreatedEdit);
    }
    W.TimberPanel->setVisible(TimberPanelVisible);
    W.TimberPanel->setEnabled(TimberControlsEnabled);
    W.SolidPanel->setVisible(VanrSolidPanelVisible);
    W.IBeamPanel->setVisible(L.VanrIBeamPanelVisible);
    W.FinishGradePanel->setVisible(FinishGradePanelVisible);
    // An index without a button gives null, and the buttons then stay as they are.
    if (QAbstractButton* b = W.FinishGrade->button(FinishGradeIndex))
        b->setChecked(true);
    setSpin(W.VanrNumberOfEdit, L.VanrNumberOfEdit);
    setSpin(W.VanrNumOfIBeamEdit, VanrNumOfIBeamEdit);
    setSpin(W.StressRatioEdit, KelvraCompString::Str_to_Int(StressRatioEdit));
    {
        const QSignalBlocker block(W.StructuralCategorySelect);
        W.StructuralCategorySelect->setCurrentIndex(StructuralCategoryIndex);
    }
    W.BearingPanel->setVisible(BearingPanelVisible);
    // The minimum is set before the value, because a spin box pulls a value into its range.
    // Raising the minimum can itself raise valueChanged, which m_refreshing keeps from reaching
    // the mark.
    W.EndBearingEdit->setMinimum(EndBearingMin);
    W.InternalBearingEdit->setMinimum(IntBearingMin);
    setSpin(W.EndBearingEdit, EndBearingEdit);
    setSpin(W.InternalBearingEdit, IntBearingEdit);
    W.EndBearingEdit->setEnabled(BearingEditsEnabled);
    W.InternalBearingEdit->setEnabled(BearingEditsEnabled);
    {
        const QSignalBlocker block(W.EMCEdit);
        W.EMCEdit->setValue(EMCEdit);
    }
    W.TemperatureSelect->setChecked(TemperatureCheck);
    W.AnalyseMemberOnlySelect->setVisible(AnalyseOnlyVisible);
    W.AnalyseMemberOnlySelect->setChecked(AnalyseOnlyChecked);
    W.UnableToDesignLabel->setVisible(UnableToDesignPanelVisible);
    W.ViewResultsBtn->setEnabled(ViewResultsEnabled);
    W.RibbonPlatePanel->setVisible(RibbonPlatePanelVisible);
    W.AddRibbonPlateSelect->setChecked(RibbonPlateCheck);
    W.SelectRibbonPlateSize->setEnabled(SelectRibbonPlateSizeEnabled);
    W.RibbonPlateLabel->setText(RibbonPlateLabel);
    W.RibbonPlateLabel->setVisible(RibbonPlateLabelVisible);
    W.SelectBracketBtn->setVisible(BracketBtnVisible);
    // The wide layout adds a condition of its own: the button is for the Australian code only, as
    // in UpdateJobLabels.
    W.ApplyReactionBtn->setVisible(ApplyReactionBtnVisible
                                   && (!WideScreenPanelVisible || ClientData.GetMaterialCodeType() == mct_Australia));
    if (W.IsEndSupportedByBracketsSelect) {
        const QSignalBlocker block(W.IsEndSupportedByBracketsSelect);
        W.IsEndSupportedByBracketsSelect->setCurrentIndex(IsEndSupportedByBracketsSelect);
        W.btnCrossingdata->setVisible(CrossingBtnVisible);
        W.StateSelect->setVisible(StateSelectVisible);
    }
    {
        // The tool bar belongs to neither layout, so its box is set whichever one is shown.
        const QSignalBlocker block(m_floorDynamics);
        m_floorDynamics->setCurrentIndex(FloorDynamicsIndex);
    }
    // The picture comes last but still under the flag, since setting its fields may report values
    // back.
    ApplyPicture();
    m_refreshing = false;
}

void TMainForm::VanrAutoSelTimbClick()
{
    SaveFocusForCommand();
    // Lives as long as this call, so the status display ends with the search. The job below refers
    // to it and to the window's own data, and the search therefore changes the mark and the view
    // directly.
    VantreeSearchStatus status(this);
    DesignSizeSearch::SizeSearchJob job{SystemPath, DesignData, Model, *SystemData, ClientData, *TimberSizes,
                                        *this, status, {}};
    DesignSizeSearch::VanrAutoSelTimbClick(job);
    Refresh();
    // the search leaves the size it found (or the one restored) in the mark
    DrawTimberXSection();
    RestoreSavedFocus();
}

void TMainForm::DesignRangeTimberClick()
{
    SaveFocusForCommand();
    VantreeSearchStatus status(this);
    DesignSizeSearch::SizeSearchJob job{SystemPath, DesignData, Model, *SystemData, ClientData, *TimberSizes,
                                        *this, status, {}};
    // This search also gets the roof load widths and the calculation data, because it works
    // through a range of timbers and not just the selected one.
    DesignSizeSearch::DesignRangeTimberClick(job, RoofLoadWidthList, CalcData);
    Refresh();
    RestoreSavedFocus();
}

// Bundles references to the window's live data for one print command. It is made for each command
// and not kept, so the picture is that of the current layout and the penetration flag is up to
// date.
DesignPrintCommands::PrintJob TMainForm::PrintJobOfWindow()
{
    return DesignPrintCommands::PrintJob{SystemPath,
                                         *Printer,
                                         *SystemData,
                                         ClientData,
                                         DesignData,
                                         Model,
                                         TakeoffData,
                                         Layout().Picture,
                                         !MenuItemIgnoreIBeamPenetrationLocationCheck,
                                         m_dummyCanvas};
}

// Brings back the mark that was shown before printing. Forgetting the picture's name makes
// ApplyPicture load the file again, even if it is the one it last loaded.
void TMainForm::ShowMarkAgain(const QString& Mark)
{
    // printing every mark loaded each one, and each model's picture into
    // the panel
    m_shownPicture.clear();
    LoadAndShow(false, Mark);
}

void TMainForm::PrintCurrentClick()
{
    // the mark is printed with its unsaved changes: no save question
    SaveFocusForCommand();
    DesignPrintCommands::PrintJob job = PrintJobOfWindow();
    DesignPrintCommands::PrintCurrentMark(job);
    RestoreSavedFocus();
}

// Runs a printout that goes through the marks of the job. Printing loads them one after another
// into the window's own DesignData, so unsaved changes are asked about first and the mark's name
// is kept to show it again afterwards.
void TMainForm::PrintEveryMark(bool (*Print)(DesignPrintCommands::PrintJob&))
{
    SaveFocusForCommand();
    if (AskToSaveChanges()) {
        const QString mark = DesignData.GetMark();
        DesignPrintCommands::PrintJob job = PrintJobOfWindow();
        Print(job);
        ShowMarkAgain(mark);
    }
    RestoreSavedFocus();
}

void TMainForm::PrintCalculationsClick()
{
    PrintEveryMark(DesignPrintCommands::PrintAllMarks);
}

// Asks about unsaved changes like the other job printouts, but does not load the shown mark again
// afterwards.
void TMainForm::PrintMemberScheduleClick()
{
    SaveFocusForCommand();
    if (AskToSaveChanges()) {
        DesignPrintCommands::PrintJob job = PrintJobOfWindow();
        DesignPrintCommands::PrintSchedule(job);
    }
    RestoreSavedFocus();
}

void TMainForm::PrintAllClick()
{
    PrintEveryMark(DesignPrintCommands::PrintScheduleAndMarks);
}

// Prints without a save question, as the print of the current mark does.
void TMainForm::PrintReactionSummaryClick()
{
    SaveFocusForCommand();
    DesignPrintCommands::PrintJob job = PrintJobOfWindow();
    DesignPrintCommands::PrintReactionSummary(job);
    RestoreSavedFocus();
}

// The dialog works on the window's mark, so the controls are refreshed once it is closed.
void TMainForm::ViewResultsClick()
{
    SaveFocusForCommand();
    ShowResultsDlg(this, SystemPath, DesignData, &TakeoffData, !MenuItemIgnoreIBeamPenetrationLocationCheck, Printer,
                   ClientData, *SystemData, Model);
    Refresh();
    RestoreSavedFocus();
}

void TMainForm::ViewScheduleClick()
{
    SaveFocusForCommand();
    // The dialog is not given the mark being edited, so changes have to be saved before they can
    // appear in the schedule.
    if (AskToSaveChanges())
        ShowDesignScheduleDlg(this, SystemPath, *SystemData, ClientData, Printer);
    RestoreSavedFocus();
}

void TMainForm::SelectPrinterClick()
{
    SaveFocusForCommand();
    DesignPrintCommands::SelectPrinter(this, *Printer);
    RestoreSavedFocus();
}

} // namespace DesignMain
