/*
 * Drives the tie-down window, where one mark is edited at a time and its uplift force and fitting
 * connections follow each change. A control's handler writes into TieDowndata, then
 * CalculateAndShowForce works out the force and leads on through FindSuitableTieDowns and
 * showSuitable to fixingRowClicked. ShowCurrentMark goes the other way, from the data to the
 * controls, with ShowingMark set so that the handlers write nothing back. Commands that replace
 * the mark first ask CheckSaveCurrentMark and stop when it returns false. The job's folder and
 * name live in SystemData and must be set there before loadJob runs, which first happens in
 * FirstPaint, after the window is shown.
 */
#include "programs/tiedown/TiedownMain.h"

#include "programs/tiedown/TieDownAddConnectionDlg.h"
#include "programs/tiedown/TieDownDefaultLoadsForm.h"
#include "programs/tiedown/TieDownOutPut.h"
#include "programs/tiedown/TiedownCalculate.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/RecentFileActions.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/InstallationValues.h"
#include "dialogs/PlatformPrinterDialog.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/SuiteProgramStarter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/jobs/JobFileOperations.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace TiedownConstants;
using namespace TiedownMainRules;

namespace TiedownMain {

namespace {

// Shared by the location list, the input panels and the force and error labels, which are placed
// by hand and not by a layout. The scroll area around them is made at least 24 pixels wider.
constexpr int PanelWidth = 290;
// The check box starts at 149 and is 20 high, so it ends at 169; 172 leaves the same 3 pixel gap
// that locationChanged puts between the panels.
constexpr int InputTop = 172; // below the location list and "Lower Level"

// The parent owns the label, so a caller may drop the returned pointer. Without a Name the object
// name stays empty.
QLabel* label(const QString& Text, QWidget* Parent, const char* Name = nullptr)
{
    auto* l = new QLabel(Text, Parent);
    if (Name)
        l->setObjectName(QString::fromLatin1(Name));
    return l;
}

// Makes the edit for a length. Its valueChanged signal is connected later, in buildPanels, so
// nothing done here reaches spinChanged.
QSpinBox* spinEdit(QWidget* Parent, const char* Name)
{
    auto* e = new QSpinBox(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    // millimetres in steps of 100, without bounds
    e->setRange(-999999999, 999999999);
    e->setSingleStep(100);
    // Typing 1200 gives one valueChanged when the entry is finished, not one each for 1, 12, 120
    // and 1200. Each signal costs a new force calculation and a new connection search.
    e->setKeyboardTracking(false);
    e->setFixedWidth(90);
    return e;
}

// The panels start out on top of each other at InputTop. locationChanged then shows the ones the
// location needs and moves the dead load panels below the input panel; it stacks them by their
// geometry, so the height given here must have room for the panel's rows.
QWidget* panel(QWidget* Parent, const char* Name, int Height)
{
    auto* p = new QWidget(Parent);
    p->setObjectName(QString::fromLatin1(Name));
    p->setGeometry(0, InputTop, PanelWidth, Height);
    return p;
}

// The caption gets the edit's parent as its own, so both disappear together when the panel is
// hidden.
void spinRow(QGridLayout* Grid, int Row, const QString& Caption, QSpinBox* Edit)
{
    Grid->addWidget(new QLabel(Caption, Edit->parentWidget()), Row, 0);
    Grid->addWidget(Edit, Row, 1);
}

// Starts from the former font so that whatever a QFont does not carry over is kept. QFont gives a
// point size of -1 when its size was set in pixels; the former size then stays.
KXFont fromQFont(const QFont& Font, const KXFont& Was)
{
    KXFont f = Was;
    f.name = Font.family();
    if (Font.pointSize() > 0)
        f.setSize(Font.pointSize());
    f.setStyle(fsBold, Font.bold());
    f.setStyle(fsItalic, Font.italic());
    f.setStyle(fsUnderline, Font.underline());
    f.setStyle(fsStrikeOut, Font.strikeOut());
    return f;
}

} // namespace

// A null Printer falls back to the shared one. SystemData and TieDowns must exist before
// buildPanels runs, because that ends with a first calculation and connection search. No job is
// loaded here; FirstPaint does that.
TMainForm::TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer, QWidget* Parent)
    : QMainWindow(Parent), m_systemPath(SystemPath), m_printer(Printer ? Printer : KELVRAPrinter())
{
    setObjectName(QStringLiteral("TieDownMainForm"));
    setWindowTitle(TiedownMainRules::Caption);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    // OpenJobClick offers this folder when no last job folder is stored. mkpath leaves an existing
    // folder as it is, so it can run at each start.
    QDir(m_systemPath).mkpath(QStringLiteral("Jobs"));

    PrinterSelectionAdapter printers(*m_printer);
    SystemData = std::make_unique<TLumoraSystemData>(m_systemPath, &printers);
    // with no printer queue each document goes to the PDF file the user names
    m_printer->SetPDFFileChooser([this](const QString& Title) { return ChoosePrintoutFile(*SystemData, Title); });
    // Read once and kept in members, since each DialogContext and each ClientData.Load needs both
    // values.
    const TInstallationValues installation = ReadInstallationValues(m_systemPath);
    m_vanrUserID = installation.VanrUserID;
    m_inOffice = installation.UseInVantreesOffice;
    // A failed read gives a warning in the log and no more: the window still opens, with whatever
    // TieDowns holds.
    TieDowns = std::make_unique<TTieDowns>(m_systemPath);
    if (TieDowns->readFailed())
        qWarning("%s", qPrintable(TieDowns->lastError()));

    // Both dialogs are kept as callables that run later. TieDowndata is reached through this, so
    // the form works on the data as it is at the time of the call.
    DefaultLoadsDialog = [this] { return ShowDefaultLoadsForm(this, TieDowndata, m_systemPath); };
    CatalogueEditor = [this] { return ShowAddConnectionDlg(this, m_systemPath); };

    buildMenus();
    buildToolBar();
    buildPanels();
    // The menu bar's height comes on top of the 586 pixels for the rest, so the menus must be
    // filled before its size hint is asked for.
    resize(792, 586 + menuBar()->sizeHint().height());
}

// The members are destroyed when this body ends, but the child widgets live on until the base
// class destructor deletes them. findChildren also finds nested children, so the connections from
// the whole widget tree to this window are cut here.
TMainForm::~TMainForm()
{
    // the data goes before the controls: an edit losing the focus while the
    // window is taken down must not reach it
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // The chooser holds a pointer to this window, while the printer comes from outside and can
    // outlive it.
    m_printer->SetPDFFileChooser({});
}

// Menu and tool bar commands run through here. The Body may call CheckSaveCurrentMark, which opens
// a second save and restore pair inside this one; m_focusDepth lets the outer pair do the work.
void TMainForm::command(const std::function<void()>& Body)
{
    SaveCurrentFocus();
    Body();
    RestoreSavedFocus();
}

void TMainForm::SaveCurrentFocus()
{
    // The test sees the depth before it is raised, so the outermost call saves the focus and a
    // nested call leaves the saved one alone.
    if (m_focusDepth++ == 0)
        m_focus.SaveFocusForCommand(m_scrollBox);
}

void TMainForm::RestoreSavedFocus()
{
    // New Mark raises the depth to 1, its save question to 2 and back to 1, and the end of the
    // command to 0, where the focus returns. Each save needs its restore, or the depth never gets
    // back to 0. A closing window gets no focus back.
    if (--m_focusDepth == 0 && !m_closing)
        m_focus.RestoreSavedFocus();
}

void TMainForm::buildMenus()
{
    // Body is captured by value because the action calls it long after this function has returned.
    const auto item = [this](QMenu* Menu, const QString& Caption, std::function<void()> Body) {
        QAction* a = Menu->addAction(Caption);
        connect(a, &QAction::triggered, this, [this, Body] { command(Body); });
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    item(file, QStringLiteral("New"), [this] { NewJobClick(); });
    item(file, QStringLiteral("Open"), [this] { OpenJobClick(); });
    item(file, QStringLiteral("Save"), [this] { SaveJobClick(); });
    item(file, QStringLiteral("Save As"), [this] { SaveAsClick(); });
    item(file, QStringLiteral("Exit"), [this] { ExitClick(); });
    // the recent jobs are shown; they carry no command
    m_recentSeparator = file->addSeparator();
    // The actions start without text. ShowFileLabel passes them, with the separator, to
    // ShowRecentFileActions.
    for (auto& recent : m_recentFiles)
        recent = file->addAction(QString());

    // The dialog reaches ClientData by pointer through the context, so the job name and reference
    // may have changed when it returns. The false says that this is not a new job; NewJobClick
    // passes true.
    item(menuBar()->addMenu(QStringLiteral("Client Details")), QStringLiteral("Client Details"), [this] {
        TakeoffDialogServices::jobDialogs().ShowClientDataDlg(DialogContext(), false);
        ShowJobLabels();
    });
    QMenu* loads = menuBar()->addMenu(QStringLiteral("Default Loads"));
    item(loads, QStringLiteral("Default Loads"), [this] { DefaultLoadsClick(); });

    QMenu* print = menuBar()->addMenu(QStringLiteral("Print"));
    item(print, QStringLiteral("Select Printer"), [this] { selectPrinterClick(); });
    item(print, QStringLiteral("Current Tie-Down"), [this] { PrintCurrentClick(); });
    item(print, QStringLiteral("All Tie-Downs"), [this] { PrintAllClick(); });

    QMenu* system = menuBar()->addMenu(QStringLiteral("System"));
    item(system, QStringLiteral("System Values"),
         [this] { TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(DialogContext()); });
    item(system, QStringLiteral("Fonts"), [this] { fontsClick(); });
    item(system, QStringLiteral("User Details"),
         [this] { TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(DialogContext()); });
    system->addSeparator();
    item(system, QStringLiteral("Add/Edit Tie Downs"), [this] { AddEditTieDownsClick(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    item(help, QStringLiteral("Help Guide"), [this] { helpGuideClick(); });
    item(help, QStringLiteral("About"), [] { TakeoffDialogServices::jobDialogs().ShowAboutDlg(); });
}

void TMainForm::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("ToolBar"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    // The status tip becomes a status bar message while the mouse is over the button, and the
    // messageChanged handler set in buildPanels copies that message to m_hintLabel.
    const auto button = [&](const QString& Text, const QString& Hint, const char* Name, std::function<void()> Body) {
        QAction* a = bar->addAction(Text);
        a->setObjectName(QString::fromLatin1(Name));
        a->setToolTip(Hint);
        a->setStatusTip(Hint);
        connect(a, &QAction::triggered, this, [this, Body] { command(Body); });
    };
    button(QStringLiteral("Exit"), QStringLiteral("Exit the program"), "ExitBtn", [this] { ExitClick(); });
    bar->addSeparator();
    button(QStringLiteral("New"), QStringLiteral("Create a new job"), "NewBtn", [this] { NewJobClick(); });
    button(QStringLiteral("Open"), QStringLiteral("Open an existing job"), "OpenBtn", [this] { OpenJobClick(); });
    button(QStringLiteral("Save"), QStringLiteral("Save the current job"), "SaveBtn", [this] { SaveJobClick(); });
    bar->addSeparator();
    button(QStringLiteral("New Mark"), QStringLiteral("Add a new mark to the job"), "NewMarkBtn",
           [this] { NewMarkClick(); });
    button(QStringLiteral("Delete Mark"), QStringLiteral("Delete the current mark from the job."),
           "DeleteCurrentMarkBtn", [this] { DeleteMarkClick(); });
}

// Creates the controls, connects them and then lays out the panels for the first location. The
// lists are filled before their handlers are connected, so filling them starts no calculation and
// changes no data.
void TMainForm::buildPanels()
{
    auto* footer = new QWidget(this);
    auto* fl = new QHBoxLayout(footer);
    fl->setContentsMargins(4, 0, 4, 0);
    m_hintLabel = label(QString(), footer, "HintLabel");
    m_hintLabel->setStyleSheet(QStringLiteral("color: blue"));
    m_fileLabel = label(QString(), footer, "FileLabel");
    m_fileLabel->setStyleSheet(QStringLiteral("color: maroon"));
    m_jobLabel = label(QString(), footer, "JobLabel");
    m_referenceLabel = label(QString(), footer, "ReferenceLabel");
    fl->addWidget(m_hintLabel, 1);
    fl->addWidget(m_fileLabel, 2);
    fl->addWidget(m_jobLabel);
    fl->addWidget(m_referenceLabel);
    statusBar()->addPermanentWidget(footer, 1);
    // Qt sends an empty text when a message is removed, which clears the hint as well.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& Hint) { m_hintLabel->setText(Hint); });

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    setCentralWidget(central);

    // left column: the force of the mark, and the job's marks
    auto* left = new QVBoxLayout;
    auto* forceGroup = new QGroupBox(QStringLiteral("Tie Down Force"), central);
    auto* fgl = new QVBoxLayout(forceGroup);
    m_scrollBox = new QScrollArea(forceGroup);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollBox->setFocusPolicy(Qt::StrongFocus);
    m_inputs = new QWidget;
    // The content has no layout to give it a size, so this minimum is what it gets.
    m_inputs->setMinimumSize(PanelWidth, 470);
    m_scrollBox->setWidget(m_inputs);
    // The content keeps its own size and does not follow the viewport, so a low window scrolls and
    // does not squeeze the panels placed by hand.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setMinimumWidth(PanelWidth + 24);
    fgl->addWidget(m_scrollBox);
    left->addWidget(forceGroup, 3);

    m_location = new QListWidget(m_inputs);
    m_location->setObjectName(QStringLiteral("TiedownLocationSelect"));
    // The row number is used as the location: locationChanged converts it to a TTiedownLocations
    // value and ShowCurrentMark casts the value back to a row. The names must therefore stand in
    // the order of that type.
    for (const QString& name : TieDownLocationNames)
        m_location->addItem(name);
    m_location->setGeometry(0, 0, PanelWidth, 146);
    m_lowerLevel = new QCheckBox(QStringLiteral("Lower Level"), m_inputs);
    m_lowerLevel->setObjectName(QStringLiteral("LowerLevelSelect"));
    m_lowerLevel->setGeometry(0, 149, PanelWidth, 20);

    // This panel, the roof panel and the upper floor panel share one place, and locationChanged
    // shows at most one of them.
    m_battenPanel = panel(m_inputs, "BattenPanel", 150);
    {
        auto* g = new QGridLayout(m_battenPanel);
        g->setContentsMargins(0, 0, 0, 0);
        auto* where = new QGroupBox(m_battenPanel);
        where->setObjectName(QStringLiteral("BattenLocationSelect"));
        auto* wl = new QVBoxLayout(where);
        wl->setContentsMargins(4, 2, 4, 2);
        // The two radio buttons exclude each other because they have the same parent, the group
        // box.
        m_battenAtEdge = new QRadioButton(QStringLiteral(" Within 1200mm of Edges"), where);
        m_battenAtEdge->setObjectName(QStringLiteral("BattenLocationSelect0"));
        m_battenGeneral = new QRadioButton(QStringLiteral(" General Area"), where);
        m_battenGeneral->setObjectName(QStringLiteral("BattenLocationSelect1"));
        wl->addWidget(m_battenAtEdge);
        wl->addWidget(m_battenGeneral);
        g->addWidget(where, 0, 0, 1, 2);
        m_reduced = new QCheckBox(QStringLiteral(" Reduced Internal Pressure"), m_battenPanel);
        m_reduced->setObjectName(QStringLiteral("ReducedEdit"));
        g->addWidget(m_reduced, 1, 0, 1, 2);
        m_trussSpacing = spinEdit(m_battenPanel, "TrussSpacingEdit");
        m_battenSpacing = spinEdit(m_battenPanel, "BattenSpacingEdit");
        spinRow(g, 2, QStringLiteral("Rafter/Truss Spacing"), m_trussSpacing);
        spinRow(g, 3, QStringLiteral("Batten Spacing"), m_battenSpacing);
    }
    m_roofPanel = panel(m_inputs, "RoofPanel", 60);
    {
        auto* g = new QGridLayout(m_roofPanel);
        g->setContentsMargins(0, 0, 0, 0);
        m_ulw = spinEdit(m_roofPanel, "ULWEdit");
        m_fixingSpacing = spinEdit(m_roofPanel, "FixingSpacingEdit");
        spinRow(g, 0, QStringLiteral("ULW"), m_ulw);
        spinRow(g, 1, QStringLiteral("Fixing Spacing"), m_fixingSpacing);
    }
    // Has its own ULW and fixing spacing edits besides those of the roof panel. Both pairs write
    // the same two fields, WindLoadWidth and FixingSpacing, so spinChanged treats them alike and
    // ShowCurrentMark fills both.
    m_upperFloorPanel = panel(m_inputs, "UpperFloorPanel", 88);
    {
        auto* g = new QGridLayout(m_upperFloorPanel);
        g->setContentsMargins(0, 0, 0, 0);
        m_floorUlw = spinEdit(m_upperFloorPanel, "FloorULWEdit");
        m_flw = spinEdit(m_upperFloorPanel, "FLWEdit");
        m_fixSpace = spinEdit(m_upperFloorPanel, "FixSpaceEdit");
        spinRow(g, 0, QStringLiteral("ULW"), m_floorUlw);
        spinRow(g, 1, QStringLiteral("Floor Load Width Resisting Uplift "), m_flw);
        spinRow(g, 2, QStringLiteral("Fixing Spacing"), m_fixSpace);
    }
    // One row of the table below, holding what differs between the five dead load panels: the
    // object names, the caption and the kind of load that PickMarkLoad asks the selection dialog
    // for.
    struct DeadLoad {
        const char* Panel;
        const char* Edit;
        const char* Button;
        QString Caption;
        Variables Variable;
    };
    // The position in this table is the panel's index. BattenDLPanel, RoofDLPanel and the other
    // constants index m_deadLoads in deadLoadFinished, and LocationPanels returns its DeadLoads
    // flags in the same order, so the rows must not be rearranged on their own. Batten and roof
    // both use rdl.
    const std::array<DeadLoad, 5> deadLoads{{
        {"BattenDLPanel", "BattenDLEdit", "BattenDLBtn", QStringLiteral("Batten DL"), rdl},
        {"RoofDLPanel", "RoofDlEdit", "RoofDLBtn", QStringLiteral("Roof DL"), rdl},
        {"WallDLPanel", "WallDLEdit", "WallDLBtn", QStringLiteral(" Wall DL"), wdl},
        {"UpperFloorLoadPanel", "UpperFloorDLEdit", "UpperFloorDLBtn", QStringLiteral("Single/Upper Floor DL"), ufdl},
        {"LowerFloorLoadPanel", "LowerFloorDLEdit", "LowerFloorDLBtn", QStringLiteral("Lower Floor DL"), lfdl},
    }};
    for (std::size_t i = 0; i < deadLoads.size(); ++i) {
        const DeadLoad& d = deadLoads[i];
        // The roof panel is taller because it has a second row with the sheet roof check box.
        QWidget* p = panel(m_inputs, d.Panel, i == RoofDLPanel ? 48 : 26);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(0, 0, 0, 0);
        auto* e = new TKXNumEdit(p);
        e->setObjectName(QString::fromLatin1(d.Edit));
        e->setFormat(KXNum_Real);
        e->setDecimalPlaces(-1);
        e->setFixedWidth(70);
        auto* b = new QPushButton(QStringLiteral("..."), p);
        b->setObjectName(QString::fromLatin1(d.Button));
        b->setFixedWidth(24);
        // PickMarkLoad uses the text of the panel's first QLabel as its dialog title, so this
        // label must stay the first one in the panel. The title then shows the unit too.
        g->addWidget(new QLabel(d.Caption + QStringLiteral(" (kg/m²)"), p), 0, 0);
        g->addWidget(e, 0, 1);
        g->addWidget(b, 0, 2);
        if (i == RoofDLPanel) {
            m_sheetRoof = new QCheckBox(QStringLiteral("Roof is a sheet roof"), p);
            m_sheetRoof->setObjectName(QStringLiteral("IsSheetRoofSelect"));
            g->addWidget(m_sheetRoof, 1, 0, 1, 3);
        }
        m_deadLoadPanels[i] = p;
        m_deadLoads[i] = e;
        // editingFinished also comes when the edit loses the focus without a change. That is
        // harmless, as the setter marks the data changed on a different value and not otherwise.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { deadLoadFinished(e); });
        // Copied out because d refers to an element of the local table, which is gone by the time
        // the button is clicked.
        const Variables variable = d.Variable;
        connect(b, &QPushButton::clicked, this, [this, e, variable] { command([=, this] { PickMarkLoad(e, variable); }); });
    }
    m_forceCaption = label(QString(), m_inputs, "UpLiftForceCaption");
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(16);
    bold.setBold(true);
    m_forceCaption->setFont(bold);
    m_forceCaption->setFixedSize(PanelWidth, 24);
    // Gets no position here. CalculateAndShowForce puts it under the force caption when there is
    // an error to show.
    m_errorLabel = label(QString(), m_inputs, "ErrorLabel");
    m_errorLabel->setStyleSheet(QStringLiteral("color: red"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setFixedWidth(PanelWidth);
    m_errorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* marksGroup = new QGroupBox(QStringLiteral("Previous Tie Downs"), central);
    auto* ml = new QVBoxLayout(marksGroup);
    m_marks = new QListWidget(marksGroup);
    m_marks->setObjectName(QStringLiteral("AvaliableMarksSelect"));
    ml->addWidget(m_marks);
    ml->addWidget(new QLabel(QStringLiteral("Double click on mark to view/edit"), marksGroup));
    marksGroup->setMaximumHeight(130);
    left->addWidget(marksGroup, 1);
    columns->addLayout(left);

    // right part: the mark and the connection that holds it down
    auto* tieDown = new QGroupBox(QStringLiteral("Tie Down"), central);
    auto* tl = new QGridLayout(tieDown);
    m_jointGroup = new QListWidget(tieDown);
    m_jointGroup->setObjectName(QStringLiteral("JointGroupSelect"));
    // As with the locations, the row number stands for the enum value, here TJointGroup, so the
    // order of the names matters.
    for (const QString& name : JointGroupNames)
        m_jointGroup->addItem(name);
    // Set before the handler is connected, so that it does not count as the user's choice.
    m_jointGroup->setCurrentRow(0);
    m_jointGroup->setFixedWidth(60);
    m_groupLabel = label(QString(), tieDown, "TieDownGroupLabel");
    m_currentLabel = label(QString(), tieDown, "CurrentTieDownLabel");
    m_markEdit = new QLineEdit(tieDown);
    m_markEdit->setObjectName(QStringLiteral("MarkEdit"));
    m_descriptionEdit = new QLineEdit(tieDown);
    m_descriptionEdit->setObjectName(QStringLiteral("DescriptionEdit"));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Mark"), tieDown), 0, 0);
    fields->addWidget(m_markEdit, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Description"), tieDown), 1, 0);
    fields->addWidget(m_descriptionEdit, 1, 1);
    fields->addWidget(m_groupLabel, 2, 0, 1, 2);
    fields->addWidget(m_currentLabel, 3, 0, 1, 2);
    tl->addWidget(m_jointGroup, 0, 0, 2, 1);
    tl->addLayout(fields, 0, 1);
    m_image = new QLabel(tieDown);
    m_image->setObjectName(QStringLiteral("TieDownImage"));
    // The picture is stretched to the label's size and does not keep its proportions.
    m_image->setScaledContents(true);
    m_image->setMinimumSize(300, 220);
    m_image->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_image->setAutoFillBackground(true);
    m_image->setBackgroundRole(QPalette::Button);
    tl->addWidget(m_image, 1, 1);

    auto* bottom = new QGridLayout;
    m_lastBtn = new QPushButton(QStringLiteral("<"), tieDown);
    m_lastBtn->setObjectName(QStringLiteral("LastBtn"));
    m_nextBtn = new QPushButton(QStringLiteral(">"), tieDown);
    m_nextBtn->setObjectName(QStringLiteral("NextBtn"));
    auto* browse = new QHBoxLayout;
    browse->addWidget(m_lastBtn);
    browse->addWidget(m_nextBtn);
    bottom->addLayout(browse, 0, 0);
    bottom->addWidget(new QLabel(QStringLiteral("Avaliable Fixing Requirements"), tieDown), 0, 1);
    m_connectionTypes = new QListWidget(tieDown);
    m_connectionTypes->setObjectName(QStringLiteral("ConnectionTypeList"));
    m_connectionTypes->setMaximumHeight(80);
    bottom->addWidget(m_connectionTypes, 1, 1);
    auto* selected = new QGroupBox(QStringLiteral("Selected"), tieDown);
    auto* sl = new QVBoxLayout(selected);
    m_selectedFixing = label(QString(), selected, "SelectedFixingDetail");
    m_selectedFixing->setWordWrap(true);
    m_capacityLabel = label(QString(), selected, "CapacityLabel");
    sl->addWidget(m_selectedFixing);
    sl->addWidget(m_capacityLabel);
    bottom->addWidget(selected, 1, 2);
    auto* files = new QVBoxLayout;
    auto* dwg = new QPushButton(QStringLiteral("Load DWG"), tieDown);
    dwg->setObjectName(QStringLiteral("LoadDWGBtn"));
    auto* pdf = new QPushButton(QStringLiteral("Load PDF"), tieDown);
    pdf->setObjectName(QStringLiteral("LoadPDFBtn"));
    files->addWidget(dwg);
    files->addWidget(pdf);
    bottom->addLayout(files, 1, 0);
    tl->addLayout(bottom, 2, 0, 1, 2);
    columns->addWidget(tieDown, 1);

    // the handlers
    connect(m_location, &QListWidget::currentRowChanged, this, [this] { locationChanged(true); });
    // The check box goes through the same function as the list because LocationPanels needs both
    // to decide which panels to show.
    connect(m_lowerLevel, &QCheckBox::toggled, this, [this] { locationChanged(true); });
    for (QSpinBox* e : {m_trussSpacing, m_battenSpacing, m_ulw, m_fixingSpacing, m_floorUlw, m_flw, m_fixSpace})
        connect(e, &QSpinBox::valueChanged, this, [this, e] { spinChanged(e); });
    // This one connection covers both radio buttons: choosing either of them toggles this one.
    // ShowCurrentMark sets the buttons too, and the ShowingMark test keeps that from being taken
    // as an edit.
    connect(m_battenAtEdge, &QRadioButton::toggled, this, [this] {
        if (ShowingMark)
            return;
        TieDowndata.PutBattenAtEdgeOfBuilding(m_battenAtEdge->isChecked());
        CalculateAndShowForce();
    });
    connect(m_reduced, &QCheckBox::toggled, this, [this](bool On) {
        if (ShowingMark)
            return;
        TieDowndata.PutReducedInternalPressure(On);
        CalculateAndShowForce();
    });
    connect(m_sheetRoof, &QCheckBox::toggled, this, [this](bool On) {
        if (ShowingMark)
            return;
        TieDowndata.PutIsSheetRoof(On);
        CalculateAndShowForce();
    });
    // The search runs in either case; the argument decides whether the row is also written to the
    // mark.
    connect(m_jointGroup, &QListWidget::currentRowChanged, this, [this] { jointGroupChanged(!ShowingMark); });
    // Needs no ShowingMark test, as setText does not emit editingFinished.
    connect(m_descriptionEdit, &QLineEdit::editingFinished, this,
            [this] { TieDowndata.PutDescription(m_descriptionEdit->text()); });
    connect(m_markEdit, &QLineEdit::editingFinished, this, [this] { markNameFinished(); });
    connect(m_marks, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* Item) { command([=, this] { PickMark(m_marks->row(Item)); }); });
    // Steps to the previous suitable connection. Browsing does not touch the mark;
    // CheckSaveCurrentMark picks up the connection on show later.
    connect(m_lastBtn, &QPushButton::clicked, this, [this] {
        Browser.Previous();
        updateBrowserButtons();
        showSuitable();
    });
    connect(m_nextBtn, &QPushButton::clicked, this, [this] {
        Browser.Next();
        updateBrowserButtons();
        showSuitable();
    });
    connect(m_connectionTypes, &QListWidget::currentRowChanged, this, [this] { fixingRowClicked(); });
    connect(dwg, &QPushButton::clicked, this, [this] { LoadDrawingClick(QStringLiteral(".dwg")); });
    connect(pdf, &QPushButton::clicked, this, [this] { LoadDrawingClick(QStringLiteral(".pdf")); });
    // the panels of the first location until a mark is shown
    ShowingMark = true;
    // No location is selected yet, so the current row is -1 and locationChanged takes it as 0.
    // With false as the argument the mark's location is not written.
    locationChanged(false);
    ShowingMark = false;
    // the empty mark is nobody's edit: starting and leaving asks nothing
    TieDowndata.PutDataChanged(false);
}

// Built anew for each dialog, since the job's folder and name change while the program runs.
// SystemData, ClientData and the printer are passed as pointers to the window's own objects, so
// the context must not outlive the window.
TakeoffDialogContext TMainForm::DialogContext() const
{
    TakeoffDialogContext c;
    c.SystemPath = m_systemPath;
    c.DataBaseSystemPath = SystemData->GetDataBaseSystemPath(m_systemPath, false);
    c.OrigionalDataBaseSystemPath = SystemData->GetDataBaseSystemPath(m_systemPath, true);
    c.FPath = SystemData->GetLastFilePath();
    c.FName = SystemData->GetLastFileName();
    c.SystemData = SystemData.get();
    // This function is const, but the dialogs have to be able to change the job's client data.
    c.ClientData = const_cast<TLumoraClientdata*>(&ClientData);
    c.Printer = m_printer;
    c.VanrUserID = m_vanrUserID;
    c.UseInVantreesOffice = m_inOffice;
    return c;
}

// --- the force and the panels

void TMainForm::locationChanged(bool ByControl)
{
    // An empty selection gives row -1, which counts as the first location.
    const int location = std::max(0, m_location->currentRow());
    // Cyclonic is asked from the job defaults because a mark keeps its own copy at false.
    const TLocationPanels p = LocationPanels(location, m_lowerLevel->isChecked(), TieDowndata.GetDefaultCyclonic());
    m_battenPanel->setVisible(p.Input == BattenPanel);
    m_roofPanel->setVisible(p.Input == RoofPanel);
    m_upperFloorPanel->setVisible(p.Input == UpperFloorPanel);
    m_lowerLevel->setVisible(p.LowerLevelSelect);
    m_reduced->setVisible(p.ReducedEdit);
    // geometry().bottom() is the last row inside the panel, so 1 is added to get below it. With
    // the roof panel, 172 high up and 60 tall, bottom is 231 and the first dead load panel starts
    // at 235; the 48 pixel roof load panel then ends at 282 and the next item starts at 286.
    int top = InputTop;
    if (p.Input == BattenPanel)
        top = m_battenPanel->geometry().bottom() + 1;
    else if (p.Input == RoofPanel)
        top = m_roofPanel->geometry().bottom() + 1;
    else if (p.Input == UpperFloorPanel)
        top = m_upperFloorPanel->geometry().bottom() + 1;
    top += 3;
    // A hidden panel takes no room, so the visible ones close up from the top.
    for (std::size_t i = 0; i < m_deadLoadPanels.size(); ++i) {
        QWidget* panel = m_deadLoadPanels[i];
        panel->setVisible(p.DeadLoads[i]);
        if (!p.DeadLoads[i])
            continue;
        panel->move(0, top);
        top = panel->geometry().bottom() + 1 + 3;
    }
    // Must be moved before the calculation below, which places the error label relative to this
    // caption.
    m_forceCaption->move(0, top);
    // Writes to the mark when the user worked the controls. ShowCurrentMark and DefaultLoadsClick
    // pass false because they just need the layout and the force brought up to date.
    if (ByControl && !ShowingMark) {
        TieDowndata.PutTieDownLoc(ToTiedownLocation(location));
        // the check state counts, hidden or not
        TieDowndata.PutLowerLevel(m_lowerLevel->isChecked());
    }
    CalculateAndShowForce();
}

// Receives the seven length edits. Since keyboard tracking is off, the value here is a finished
// entry or a step of the arrows.
void TMainForm::spinChanged(QSpinBox* Edit)
{
    if (ShowingMark)
        return;
    // An edit without text leaves the stored length as it is; the force is still worked out again
    // from the stored values.
    if (!Edit->text().trimmed().isEmpty()) {
        const int v = Edit->value();
        if (Edit == m_trussSpacing)
            TieDowndata.PutRafterTrussSpacing(v);
        else if (Edit == m_battenSpacing)
            TieDowndata.PutBattenSpacing(v);
        else if (Edit == m_ulw || Edit == m_floorUlw)
            TieDowndata.PutWindLoadWidth(v);
        else if (Edit == m_fixingSpacing || Edit == m_fixSpace)
            TieDowndata.PutFixingSpacing(v);
        else if (Edit == m_flw)
            TieDowndata.PutFloorLoadWidth(v);
    }
    CalculateAndShowForce();
}

// Reached from editingFinished and from PickMarkLoad, which calls it directly after setting a
// value. The edit is identified by its pointer, so each panel writes its own dead load of the
// mark.
void TMainForm::deadLoadFinished(TKXNumEdit* Edit)
{
    if (ShowingMark)
        return;
    const double v = Edit->Value();
    if (Edit == m_deadLoads[BattenDLPanel])
        TieDowndata.PutBattenDL(v);
    else if (Edit == m_deadLoads[RoofDLPanel])
        TieDowndata.PutRoofDL(v);
    else if (Edit == m_deadLoads[WallDLPanel])
        TieDowndata.PutWallDL(v);
    else if (Edit == m_deadLoads[UpperFloorLoadPanel])
        TieDowndata.PutUpperFloorDL(v);
    else if (Edit == m_deadLoads[LowerFloorLoadPanel])
        TieDowndata.PutLowerFloorDL(v);
    CalculateAndShowForce();
}

void TMainForm::CalculateAndShowForce()
{
    // The result is left in TieDowndata, where ForceCaption and the connection search read it, so
    // this has to come first.
    TiedownCalculate::CalculateTieDownForce(TieDowndata);
    const TForceCaption c = ForceCaption(TieDowndata);
    m_forceCaption->setText(c.Text);
    m_forceCaption->setStyleSheet(c.Valid ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
    m_errorLabel->setVisible(!c.Valid);
    if (!c.Valid) {
        m_errorLabel->setText(c.Error);
        // The width is fixed and the text wraps, so this sets the height to fit the message. The
        // label is then placed 2 pixels under the 24 pixel caption: a caption at 286 ends at 309
        // and the message starts at 312.
        m_errorLabel->adjustSize();
        m_errorLabel->move(0, m_forceCaption->geometry().bottom() + 1 + 2);
    }
    // Runs for a failed calculation too, so the browser does not go on showing the result of the
    // earlier values.
    FindSuitableTieDowns();
}

// --- the connection browser

void TMainForm::jointGroupChanged(bool ByUser)
{
    if (ByUser)
        TieDowndata.PutJointGroup(ToJointGroup(std::max(0, m_jointGroup->currentRow())));
    FindSuitableTieDowns();
}

// Takes the location and joint group from the two lists and not from the mark. ShowCurrentMark
// must therefore select the rows first and search again after setting the joint group.
void TMainForm::FindSuitableTieDowns()
{
    Browser.FindSuitableTieDowns(*TieDowns, std::max(0, m_location->currentRow()),
                                 ToJointGroup(std::max(0, m_jointGroup->currentRow())), TieDowndata);
    updateBrowserButtons();
    showSuitable();
}

void TMainForm::updateBrowserButtons()
{
    m_lastBtn->setEnabled(Browser.previousEnabled());
    m_nextBtn->setEnabled(Browser.nextEnabled());
}

void TMainForm::showSuitable()
{
    // Clearing and refilling the list would call fixingRowClicked on a half-filled list. It is
    // called once by hand at the end.
    const QSignalBlocker block(m_connectionTypes);
    m_connectionTypes->clear();
    const TTieDownBrowser::TShown s = Browser.ShowCurrentSuitableTieDown(*TieDowns, std::max(0, m_location->currentRow()));
    const QString file = s.HasConnection ? PictureFile(m_systemPath, s.Picture) : QString();
    // With no file or an unreadable one the pixmap is null, and the label is cleared so that the
    // picture of the former connection does not stay.
    const QPixmap picture = file.isEmpty() ? QPixmap() : QPixmap(file);
    if (picture.isNull())
        m_image->clear();
    else
        m_image->setPixmap(picture);
    m_connectionTypes->addItems(s.FixingRows);
    if (!s.FixingRows.isEmpty())
        m_connectionTypes->setCurrentRow(0);
    m_groupLabel->setText(s.GroupLabel);
    m_currentLabel->setText(s.CurrentLabel);
    // Needed even for an empty list, as it then clears the selected text and hides the capacity.
    fixingRowClicked();
}

void TMainForm::fixingRowClicked()
{
    const QListWidgetItem* row = m_connectionTypes->currentItem();
    // CheckSaveCurrentMark stores the text of m_selectedFixing with the mark, so a text left over
    // here would be saved with a connection it does not belong to.
    if (!row) {
        m_selectedFixing->clear();
        m_capacityLabel->hide();
        return;
    }
    m_selectedFixing->setText(row->text());
    // The joint group comes from the mark, unlike in FindSuitableTieDowns, which reads the list.
    m_capacityLabel->setText(Browser.CapacityText(*TieDowns, row->text(), TieDowndata.GetJointGroup()));
    m_capacityLabel->setVisible(!m_capacityLabel->text().isEmpty());
}

void TMainForm::LoadDrawingClick(const QString& Extension)
{
    // An empty path means there is no drawing of this kind to open, and the extension then picks
    // the message.
    const QString file = Browser.DrawingFile(*TieDowns, m_systemPath, Extension);
    if (file.isEmpty())
        newkelvrawerr::KELVRAShowMessage(Extension == QStringLiteral(".dwg") ? NoDwgFile : NoPdfFile);
    else
        SuiteProgramStarter::OpenDocument(file);
}

// --- the marks

void TMainForm::markNameFinished()
{
    // A named mark has its edit disabled by ShowCurrentMark, and its name is not checked again.
    if (ShowingMark || !m_markEdit->isEnabled())
        return;
    // The normalised name is put back into the edit before the check, so the user sees the form
    // that is compared and stored.
    const QString name = NormaliseMarkName(m_markEdit->text());
    m_markEdit->setText(name);
    QStringList entries;
    for (int i = 0; i < m_marks->count(); ++i)
        entries.append(m_marks->item(i)->text());
    const TMarkNameCheck check = CheckMarkName(name, TieDowndata.GetMark(), entries);
    if (check != TMarkNameCheck::Accepted) {
        // The edit is emptied before the message opens. PutMark is not reached, so the mark keeps
        // the name it had.
        m_markEdit->clear();
        newkelvrawerr::KELVRAShowMessage(check == TMarkNameCheck::AlreadyExists ? MarkExists : MarkBadCharacters);
        m_markEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    TieDowndata.PutMark(name);
}

// The rows hold the entries of the job's mark list; MarkOfEntry is needed to get a mark's name out
// of one.
void TMainForm::ShowAllMarks()
{
    QStringList marks;
    TieDowndata.GetAllMarks(marks);
    m_marks->clear();
    m_marks->addItems(marks);
}

void TMainForm::ShowCurrentMark()
{
    // Stays set to the end of the function, so that the setValue and setChecked calls below, whose
    // signals are not blocked, do not write to the mark or recalculate one by one.
    ShowingMark = true;
    m_markEdit->setText(TieDowndata.GetMark());
    // A name can be typed while the mark has none; afterwards the edit is locked.
    m_markEdit->setEnabled(TieDowndata.GetMark().isEmpty());
    m_descriptionEdit->setText(TieDowndata.GetDescription());
    {
        const QSignalBlocker block(m_location);
        m_location->setCurrentRow(int(TieDowndata.GetTieDownLoc()));
    }
    // Comes before the check box is filled, because it decides whether the location shows "Lower
    // Level" at all.
    locationChanged(false);
    // isVisibleTo asks whether the box would show within its parent, so the answer does not depend
    // on the window being on screen. The panels depend on the check state, so they are laid out a
    // second time after it is set.
    if (m_lowerLevel->isVisibleTo(m_inputs)) {
        {
            const QSignalBlocker block(m_lowerLevel);
            m_lowerLevel->setChecked(TieDowndata.GetLowerLevel());
        }
        locationChanged(false);
    }
    m_floorUlw->setValue(TieDowndata.GetWindLoadWidth());
    m_flw->setValue(TieDowndata.GetFloorLoadWidth());
    m_fixSpace->setValue(TieDowndata.GetFixingSpacing());
    (TieDowndata.GetBattenAtEdgeOfBuilding() ? m_battenAtEdge : m_battenGeneral)->setChecked(true);
    m_reduced->setChecked(TieDowndata.GetReducedInternalPressure());
    m_trussSpacing->setValue(TieDowndata.GetRafterTrussSpacing());
    m_battenSpacing->setValue(TieDowndata.GetBattenSpacing());
    m_ulw->setValue(TieDowndata.GetWindLoadWidth());
    m_fixingSpacing->setValue(TieDowndata.GetFixingSpacing());
    m_deadLoads[BattenDLPanel]->setValue(TieDowndata.GetBattenDL());
    m_deadLoads[RoofDLPanel]->setValue(TieDowndata.GetRoofDL());
    m_deadLoads[WallDLPanel]->setValue(TieDowndata.GetWallDL());
    m_deadLoads[UpperFloorLoadPanel]->setValue(TieDowndata.GetUpperFloorDL());
    m_deadLoads[LowerFloorLoadPanel]->setValue(TieDowndata.GetLowerFloorDL());
    m_sheetRoof->setChecked(TieDowndata.GetIsSheetRoof());
    // Brings the force up to date once all inputs are in place, since the handlers skipped it.
    CalculateAndShowForce();
    {
        const QSignalBlocker block(m_jointGroup);
        m_jointGroup->setCurrentRow(int(TieDowndata.GetJointGroup()));
    }
    // The searches so far used the joint group of the former mark. This one uses the row just
    // selected.
    jointGroupChanged(false);
    // Has to follow the last search, because a search sets up the browser again. When the stored
    // connection cannot be found, the stored fixing text is dropped with it and the first row is
    // chosen below.
    if (!Browser.RestoreSelection(*TieDowns, TieDowndata.GetSelectedTieDownLocation(),
                                  TieDowndata.GetSelectedTieDownCode())) {
        TieDowndata.PutSelectedFixingDetails(QString());
        m_capacityLabel->hide();
    }
    // The buttons and the list are refreshed directly and not through FindSuitableTieDowns, which
    // would search again and lose the restored connection.
    updateBrowserButtons();
    showSuitable();
    {
        const QSignalBlocker block(m_connectionTypes);
        const QList<QListWidgetItem*> found =
            m_connectionTypes->findItems(TieDowndata.GetSelectedFixingDetails(), Qt::MatchExactly);
        // The stored fixing is selected by its exact text. If it is empty or not among the rows,
        // the first row is taken.
        if (!found.isEmpty() && !TieDowndata.GetSelectedFixingDetails().isEmpty())
            m_connectionTypes->setCurrentItem(found.first());
        else if (m_connectionTypes->count() > 0)
            m_connectionTypes->setCurrentRow(0);
    }
    fixingRowClicked();
    // Setters called while showing may have marked the data changed; a mark just shown counts as
    // unedited. A caller that needs the former state sets it afterwards, as PrintAllClick does.
    TieDowndata.PutDataChanged(false);
    ShowingMark = false;
}

// Returns true when the caller may go on. With AskForMarkOnly false it may call SaveJobClick,
// which calls this function again with true, so the two can be nested.
bool TMainForm::CheckSaveCurrentMark(bool AskForMarkOnly)
{
    SaveCurrentFocus();
    // The connection on show is copied into the mark before the changed flag is read below, so
    // having browsed to another one counts as an edit. A position below 0 means no connection and
    // stores an empty code.
    TieDowndata.PutSelectedTieDownLocation(ToTiedownLocation(Browser.currentLocation()));
    TieDowndata.PutSelectedTieDownCode(
        Browser.currentPos() >= 0 ? TieDowns->GetCode(ToTiedownLocation(Browser.currentLocation()), Browser.currentPos())
                                  : QString());
    TieDowndata.PutSelectedFixingDetails(m_selectedFixing->text());
    const TSaveDecision d =
        TiedownMainRules::CheckSaveCurrentMark(AskForMarkOnly, TieDowndata.GetDataChanged(), !TieDowndata.GetMark().isEmpty());
    bool go = d.Go;
    if (d.DisableMarkEdit)
        m_markEdit->setEnabled(false);
    if (d.Action == TSaveAction::Save)
        go = SaveJobClick(); // a mark that could not be saved is not given up
    RestoreSavedFocus();
    if (d.Action == TSaveAction::FocusMark) {
        // the mark field keeps the focus when the command ends
        m_focus.Forget();
        // A disabled widget cannot take the focus, so it is enabled first.
        m_markEdit->setEnabled(true);
        m_markEdit->setFocus(Qt::OtherFocusReason);
    }
    return go;
}

void TMainForm::NewMarkClick()
{
    if (!CheckSaveCurrentMark(false))
        return;
    // With false the mark list and job defaults stay. The fresh mark has no name, so
    // ShowCurrentMark opens the mark edit.
    TieDowndata.Init(false, &ClientData, m_systemPath, SystemData.get());
    ShowCurrentMark();
}

void TMainForm::DeleteMarkClick()
{
    // A mark without a name has no section in the file to delete.
    if (TieDowndata.GetMark().isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NotSaved);
        return;
    }
    if (newkelvrawerr::KELVRAMessageDlg(DeleteQuestion, mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    const QString path = SystemData->GetLastFilePath();
    const QString name = SystemData->GetLastFileName();
    if (!TieDowndata.DeleteMark(path, name)) {
        newkelvrawerr::KELVRAShowMessage(TieDowndata.lastError());
        return;
    }
    ShowAllMarks();
    // DeleteMark leaves the deleted mark in memory, so it must be replaced: by the first of those
    // that remain, or by a fresh one when the list is empty.
    if (m_marks->count() > 0)
        TieDowndata.LoadMark(path, name, MarkOfEntry(m_marks->item(0)->text()));
    else
        TieDowndata.Init(false, &ClientData, m_systemPath, SystemData.get());
    ShowCurrentMark();
}

void TMainForm::PickMark(int Index)
{
    // the name is taken before the save question: a save re-sorts the list
    const QListWidgetItem* item = m_marks->item(Index);
    if (!item)
        return;
    const QString mark = MarkOfEntry(item->text());
    if (!CheckSaveCurrentMark(false))
        return;
    // The mark is shown even after a failed load, because LoadMark can fail on a single stored
    // value and still fill in the rest.
    if (!TieDowndata.LoadMark(SystemData->GetLastFilePath(), SystemData->GetLastFileName(), mark)
        && !TieDowndata.lastError().isEmpty())
        newkelvrawerr::KELVRAShowMessage(TieDowndata.lastError());
    ShowCurrentMark();
}

// The dialog starts from the edit's value and changes its copy; a false result leaves the edit and
// the mark alone.
void TMainForm::PickMarkLoad(TKXNumEdit* Edit, Variables Variable)
{
    double value = Edit->Value();
    const QString title = Edit->parentWidget()->findChild<QLabel*>()->text();
    if (!DesignProgramDialogServices::current().ShowLoadMagnitudeSelectDlg(m_systemPath, title, value, Variable))
        return;
    if (value != Edit->Value())
        Edit->setValue(value);
    // Setting the value from code does not emit editingFinished, so the mark is updated here.
    deadLoadFinished(Edit);
}

// --- the job

void TMainForm::ShowJobLabels()
{
    m_jobLabel->setText(QStringLiteral("Job : ") + ClientData.GetJobName());
    m_referenceLabel->setText(QStringLiteral("Reference : ") + ClientData.GetReference());
}

void TMainForm::ShowFileLabel()
{
    // A job that has no name yet gets an empty label. The recent jobs are refreshed here as well,
    // since the callers have just opened, saved or created a job.
    const QString name = SystemData->GetLastFileName();
    m_fileLabel->setText(name.isEmpty() ? QString()
                                        : QDir::toNativeSeparators(SuitePaths::fromStored(SystemData->GetLastFilePath())
                                                                   + name + QStringLiteral(".TCT")));
    ShowRecentFileActions(*SystemData, m_recentSeparator, m_recentFiles);
}

// Reads the job named in SystemData. Opened is true when the user chose it and false for the last
// job at the start. A failed client data load gives a message and the marks are still read.
void TMainForm::loadJob(bool Opened)
{
    const QString path = SystemData->GetLastFilePath();
    const QString name = SystemData->GetLastFileName();
    if (!ClientData.Load(path, name, m_systemPath, *SystemData, m_vanrUserID, m_inOffice, true))
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
    const bool hasFile = TieDowndata.LoadAllMArks(path, name, m_systemPath, SystemData.get(), &ClientData, true);
    if (!hasFile) {
        // Without a tie-down file the user is asked for the default loads first, so that the fresh
        // mark made afterwards can take its dead loads from them.
        DefaultLoadsDialog();
        if (Opened)
            TieDowndata.Init(false, &ClientData, m_systemPath, SystemData.get());
    }
    ShowAllMarks();
    // Relies on ShowAllMarks having just filled the list. The first mark is shown, or a fresh one
    // when the job has none.
    if (m_marks->count() > 0) {
        if (!TieDowndata.LoadMark(path, name, MarkOfEntry(m_marks->item(0)->text())))
            newkelvrawerr::KELVRAShowMessage(TieDowndata.lastError());
    } else {
        TieDowndata.Init(false, &ClientData, m_systemPath, SystemData.get());
    }
    ShowCurrentMark();
}

void TMainForm::NewJobClick()
{
    if (!CheckSaveCurrentMark(false))
        return;
    TakeoffJobDialogs& dialogs = TakeoffDialogServices::jobDialogs();
    bool made = dialogs.ShowClientDataDlg(DialogContext(), true);
    // Asks again as long as no job is open at all. The test of Available ends the loop when there
    // is no dialog to answer it.
    while (!made && SystemData->GetLastFileName().isEmpty() && dialogs.Available()) {
        newkelvrawerr::KELVRAShowMessage(JobNeeded);
        made = dialogs.ShowClientDataDlg(DialogContext(), true);
    }
    // a cancelled new job leaves the job that is open as it is
    if (made) {
        TieDowndata.Init(true, &ClientData, m_systemPath, SystemData.get());
        DefaultLoadsDialog();
        ShowAllMarks();
        ShowCurrentMark();
    }
    ShowFileLabel();
    ShowJobLabels();
}

void TMainForm::OpenJobClick()
{
    if (!CheckSaveCurrentMark(false))
        return;
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return;
    // The folder is stored in its own form, so fromStored has to convert it before it goes to the
    // file chooser.
    QString folder = SuitePaths::fromStored(SystemData->GetLastFilePath());
    if (folder.isEmpty())
        folder = m_systemPath + QStringLiteral("Jobs/");
    const QString file = chooser->OpenJobFile(folder);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // loadJob reads the name back from SystemData, so this comes first. The slash is added because
    // folder and name are simply joined elsewhere. completeBaseName removes the last extension
    // alone: House.2.TCT gives House.2.
    SystemData->PutLastFileName(info.absolutePath() + u'/', info.completeBaseName());
    loadJob(true);
    ShowJobLabels();
    ShowFileLabel();
}

// Returns false when anything was not written or the user stopped to name the mark;
// CheckSaveCurrentMark then keeps the mark on show.
bool TMainForm::SaveJobClick()
{
    if (SystemData->GetLastFileName().isEmpty())
        return SaveAsClick();
    const QString path = SystemData->GetLastFilePath();
    const QString name = SystemData->GetLastFileName();
    if (!ClientData.Save(SuitePaths::fromStored(path), name, SystemData->GetDataBaseSystemPath(m_systemPath, false),
                         SystemData->GetDataBaseSystemPath(m_systemPath, true), m_systemPath, m_vanrUserID)) {
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
        return false;
    }
    // Also copies the connection on show into the mark, so it must run before TieDowndata.Save.
    if (!CheckSaveCurrentMark(true))
        return false;
    if (!TieDowndata.Save(path, name, m_systemPath, SystemData.get(), &ClientData)) {
        newkelvrawerr::KELVRAShowMessage(TieDowndata.lastError());
        return false;
    }
    m_markEdit->setEnabled(false);
    // Save reads the mark list back from the file, and a new mark appears in the window through
    // this call.
    ShowAllMarks();
    return true;
}

bool TMainForm::SaveAsClick()
{
    // Yes to the missing mark stops Save As before its file dialog, as it stops Save
    if (!CheckSaveCurrentMark(true))
        return false;
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return false;
    const QString oldPath = SuitePaths::fromStored(SystemData->GetLastFilePath());
    const QString oldName = SystemData->GetLastFileName();
    // With no former job the chooser opens in the system folder.
    const QString file = chooser->SaveJobFile(oldPath.isEmpty() ? m_systemPath : oldPath, oldName);
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    const QString newPath = info.absolutePath() + u'/';
    const QString newName = info.completeBaseName();
    SystemData->PutLastFileName(newPath, newName);
    // A job that had a name has its existing files handled first; the current client data and
    // marks are written under the new name after that, so that they are the ones that remain.
    if (!oldName.isEmpty())
        JobFileOperations::SaveFileAs(oldPath, oldName, newPath, newName);
    // The marks are written after the client data succeeds and not otherwise. The assignment
    // inside the second condition keeps that result, so one message at most is shown and saved
    // covers both steps.
    bool saved = ClientData.Save(newPath, newName, SystemData->GetDataBaseSystemPath(m_systemPath, false),
                                 SystemData->GetDataBaseSystemPath(m_systemPath, true), m_systemPath, m_vanrUserID);
    if (!saved)
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
    else if (!(saved = TieDowndata.Save(newPath, newName, m_systemPath, SystemData.get(), &ClientData)))
        newkelvrawerr::KELVRAShowMessage(TieDowndata.lastError());
    ShowAllMarks();
    ShowFileLabel();
    return saved;
}

void TMainForm::ExitClick()
{
    // the close asks the save question, as every close does
    close();
}

void TMainForm::DefaultLoadsClick()
{
    // a cyclonic job shows the reduced internal pressure of the battens
    if (DefaultLoadsDialog())
        locationChanged(false);
}

void TMainForm::AddEditTieDownsClick()
{
    if (!CatalogueEditor())
        return;
    // The browser works with positions in TieDowns, which mean nothing in the newly read object,
    // so the search follows at once.
    TieDowns = std::make_unique<TTieDowns>(m_systemPath);
    FindSuitableTieDowns();
}

// --- printing

void TMainForm::PrintCurrentClick()
{
    // Besides asking about a save, this copies the connection on show into the mark, and the mark
    // in memory is what gets printed.
    if (!CheckSaveCurrentMark(false))
        return;
    PrintGuarded([&] {
        m_printer->SetTitle(QStringLiteral("Tie-Down"));
        m_printer->BeginDoc();
        KXFont font;
        SystemData->GetFontRec(font);
        KXCanvas& canvas = m_printer->GetCanvas();
        canvas.setFont(KXFontMap::toQFont(font));
        PrintLocRec loc, area;
        TieDownOutPut::PrintTieDownMark(canvas, nullptr, TieDowndata, loc, area, m_printer, 0, SystemData.get(),
                                        &ClientData, m_systemPath, true, TieDowns.get());
        m_printer->EndDoc();
    });
}

void TMainForm::PrintAllClick()
{
    if (!CheckSaveCurrentMark(false))
        return;
    // the marks are printed one after the other through the tie-down data:
    // the mark on show comes back as it was, named or not
    const TiedownDataClass::TTieDownRecord shown = TieDowndata.record();
    const bool changed = TieDowndata.GetDataChanged();
    PrintGuarded([&] {
        m_printer->SetTitle(QStringLiteral("Tie-Downs"));
        m_printer->BeginDoc();
        KXFont font;
        SystemData->GetFontRec(font);
        KXCanvas& canvas = m_printer->GetCanvas();
        canvas.setFont(KXFontMap::toQFont(font));
        // The tiny image serves to carry a resolution and is not drawn for its content: texts
        // measured on it come out at the size they have on the printer.
        QImage image(8, 8, QImage::Format_RGB32);
        // Converts dots per inch to dots per metre, an inch being 0.0254 m: 600 dpi gives 6000000
        // / 254 = 23622. Multiplying first keeps the precision of the whole-number division, and
        // the lower limit of 1 keeps the result above zero.
        const int dpm = std::max(1, canvas.logicalDpiY()) * 10000 / 254;
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        KXPainterCanvas measuring(&image);
        measuring.setFont(canvas.font());
        PrintLocRec area;
        TieDownOutPut::PrintAllTieDownMarks(canvas, measuring, nullptr, area, m_printer, 0, SystemData.get(),
                                            &ClientData, m_systemPath, TieDowndata);
        m_printer->EndDoc();
    });
    // ShowCurrentMark clears the changed flag, so the saved flag is set once more after it.
    // Without that, edits not yet saved would be given up later without a question.
    RestoreMark(TieDowndata, shown, changed);
    ShowCurrentMark();
    TieDowndata.PutDataChanged(changed);
}

void TMainForm::selectPrinterClick()
{
    const QStringList& printers = m_printer->GetPrinters();
    // value() gives an empty name when the index is outside the list, for instance when there is
    // no printer.
    const QString currentName = printers.value(m_printer->GetPrinterIndex());
    if (const std::optional<QString> chosen = ChoosePlatformPrinter(this, currentName))
        PrinterSelectionAdapter(*m_printer).selectPrinter(*chosen);
}

void TMainForm::fontsClick()
{
    KXFont font;
    SystemData->GetFontRec(font);
    bool ok = false;
    // The present font is the starting choice; on Cancel ok is false and the stored font stays.
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(font), this);
    if (ok)
        SystemData->PutFontRec(fromQFont(chosen, font));
}

void TMainForm::helpGuideClick()
{
    const QDir folder(m_systemPath);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files)) {
        // Compares the name without its extension and without regard to letter case, so the guide
        // can be of any document type. The first match is opened.
        if (entry.completeBaseName().compare(HelpGuideName, Qt::CaseInsensitive) == 0) {
            SuiteProgramStarter::OpenDocument(entry.absoluteFilePath());
            return;
        }
    }
    newkelvrawerr::KELVRAShowMessage(HelpGuideMissing);
}

// --- first paint and close

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // A window can get more than one show event, for instance after being hidden, but the centring
    // and the loading belong to the first.
    if (m_firstPaintDone)
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Runs when control is back in the event loop, so the dialogs that loading may open do not
    // appear from inside the show event.
    QTimer::singleShot(0, this, [this] { FirstPaint(); });
}

void TMainForm::FirstPaint()
{
    // Two show events before the timer runs would schedule this twice; the second run ends here.
    if (m_firstPaintDone)
        return;
    // Set before any message or dialog opens, because those run their own event loop, and a close
    // from there on must ask the save question.
    m_firstPaintDone = true;
    m_link = ReadTieDownLink(m_systemPath);
    const QString refused = LinkCheckMessage(m_link);
    if (!refused.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refused);
        // Must be set before close(), since closeEvent then skips the save question, the saving of
        // the settings and the start of another program.
        m_linkRefused = true;
        close();
        return;
    }
    const QString name = SystemData->GetLastFileName();
    const QString header = SuitePaths::resolve(SuitePaths::fromStored(SystemData->GetLastFilePath()),
                                               name + QStringLiteral(".TCT"));
    // The last job is opened when its header file still exists. Otherwise the user is asked for a
    // new job, as through the menu.
    if (!name.isEmpty() && QFileInfo::exists(header))
        loadJob(false);
    else
        command([this] { NewJobClick(); });
    ShowJobLabels();
    ShowFileLabel();
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // Nothing is asked when the link was refused, when the window is already closing, or before
    // FirstPaint, when no job has been loaded.
    if (!m_linkRefused && !m_closing && m_firstPaintDone) {
        // every way of closing asks, so the close box loses no edits
        if (!CheckSaveCurrentMark(false)) {
            Event->ignore();
            return;
        }
    }
    // Set after the question, so that a cancelled close leaves the window working as before. From
    // here RestoreSavedFocus does nothing, which matters for Exit, whose command ends after this
    // event.
    m_closing = true;
    if (!m_linkRefused) {
        PrinterSelectionAdapter printers(*m_printer);
        // A failure gives a message but does not stop the close.
        if (!SystemData->Save(m_systemPath, &printers))
            newkelvrawerr::KELVRAShowMessage(SystemData->lastError());
    }
    // An empty name means no program is to be started, as is the case after a refused link.
    const QString host = m_linkRefused ? QString() : ProgramToStart(m_link);
    if (!host.isEmpty())
        SuiteProgramStarter::StartSuiteProgram(m_systemPath, host);
    Event->accept();
}

} // namespace TiedownMain
