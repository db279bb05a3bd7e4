/*
 * Runs the bracing program's main window: fills the controls from the current building, writes
 * finished edits back and shows the recalculated forces and drawings. A control's signal reaches a
 * slot that compares the value with the stored one, marks the job changed, stores it and calls
 * ShowBuildingResults. ShowCurrentBuilding goes the other way, with m_filling set so that the
 * slots it disturbs leave the job alone. Menu and toolbar commands commit a half-typed edit
 * through SaveFocusForCommand before they act. The client file and the bracing file share the path
 * and name held in SystemData, so these must be set before LoadJob or Save1Click.
 */
#include "programs/bracing/BracingMain.h"

#include "programs/bracing/BracingDefaultsDlg.h"
#include "programs/bracing/BracingOutPut.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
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
#include "model/takeoff/TakeOffLookups.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace BracingMain {

// The strip of building thumbnails: the bitmap painted as it is, a press
// at x handed to the window.
class ThumbnailStrip : public QWidget {
public:
    explicit ThumbnailStrip(TMainForm& Window, QWidget* Parent) : QWidget(Parent), m_window(Window)
    {
        setObjectName(QStringLiteral("AvailableBuildingsStrip"));
    }
    // The strip takes the width of its bitmap so that the scroll area around it knows how far it
    // can scroll. An empty bitmap still gives a width of 1.
    void setBitmap(const QImage& Bitmap)
    {
        m_bitmap = Bitmap;
        setFixedWidth(std::max(1, Bitmap.width()));
        update();
    }
    const QImage& bitmap() const { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_bitmap);
    }
    // The bitmap is painted unscaled at the strip's own origin, so the x of a press is also an x
    // in the bitmap, however far the scroll area has been moved.
    void mousePressEvent(QMouseEvent* Event) override { m_window.ThumbnailClicked(Event->position().toPoint().x()); }

private:
    TMainForm& m_window;
    QImage m_bitmap;
};

namespace {

// Side in pixels of one square thumbnail. Drawing and hit testing both start from it, so
// DrawAvailableBuildings and ThumbnailAt have to agree on the spacing: 64 plus a gap of 10 makes
// 74 pixels from one building to the next.
constexpr int StripHeight = 64;
const QSize PlanSize(260, 170);
const QSize ElevationSize(260, 64);
const char* const LevelNames[] = {"Ground Floor", "1st Floor", "2nd Floor", "3rdFloor"};

TKXNumEdit* numEdit(QWidget* Parent, const char* Name)
{
    auto* e = new TKXNumEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setFormat(KXNum_Real);
    e->setDecimalPlaces(2);
    e->setMaximumWidth(80);
    return e;
}

QLabel* label(const QString& Text, QWidget* Parent, const char* Name = nullptr)
{
    auto* l = new QLabel(Text, Parent);
    if (Name)
        l->setObjectName(QString::fromLatin1(Name));
    return l;
}

QString twoDecimals(double v)
{
    return KelvraCompString::Real_to_str(v, 0, 2, 2);
}

// A picture drawn through a canvas onto an image of the window's colour.
struct Picture {
    // The order of these three members matters: painter and canvas are constructed on the address
    // of image, so image has to be built first and destroyed last.
    QImage image;
    QPainter painter;
    KXPainterCanvas canvas;
    explicit Picture(QSize Size)
        : image(Size, QImage::Format_RGB32), painter(&image), canvas(&image, &painter)
    {
        image.fill(QApplication::palette().color(QPalette::Window));
    }
    // Ends the painter before the image is turned into a pixmap, so that drawing is complete and
    // the paint device is released. Nothing may be drawn through canvas afterwards.
    QPixmap finish()
    {
        painter.end();
        return QPixmap::fromImage(image);
    }
};

// Starts from the old font so that whatever a QFont does not supply here is carried over. QFont
// reports a point size of -1 when its size was given in pixels; the old size then stays.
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

// Builds the window with empty controls. Filling them, checking the link and loading the last job
// wait for FirstPaint, after the window is shown. Without a Printer the shared KELVRAPrinter() is
// used, which is not owned here.
TMainForm::TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer, QWidget* Parent)
    : QMainWindow(Parent), m_systemPath(SystemPath), m_printer(Printer ? Printer : KELVRAPrinter())
{
    setObjectName(QStringLiteral("BracingMainForm"));
    setWindowTitle(QStringLiteral("Lumora Bracing"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    QDir(m_systemPath).mkpath(QStringLiteral("Jobs"));

    // the printer chosen last time is chosen again
    PrinterSelectionAdapter printers(*m_printer);
    SystemData = std::make_unique<TLumoraSystemData>(m_systemPath, &printers);
    // with no printer queue (or the file printer chosen) each document goes
    // to the PDF file the user names
    m_printer->SetPDFFileChooser([this](const QString& Title) { return ChoosePrintoutFile(*SystemData, Title); });
    const TInstallationValues installation = ReadInstallationValues(m_systemPath);
    m_vanrUserID = installation.VanrUserID;
    m_inOffice = installation.UseInVantreesOffice;
    // Has to exist before the design data, whose first building is made from these defaults.
    BracingSystemData = std::make_unique<TBracingSystemData>(m_systemPath);
    BracingDesignData = std::make_unique<TBracingDesignData>(BracingSystemData->defaults());
    // the default building is nobody's edit: starting and leaving asks nothing
    BracingDesignData->DataChanged = false;

    buildMenus();
    buildToolBar();
    buildPanels();
    setMinimumSize(733, 549);
}

TMainForm::~TMainForm()
{
    // the job goes before the controls: an edit losing the focus while the
    // window is taken down must not reach it
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // The chooser set in the constructor captures this window and uses its SystemData. The printer
    // can outlive the window, so the callback is taken away here; otherwise a later document could
    // call into a destroyed form.
    m_printer->SetPDFFileChooser({});
}

void TMainForm::buildMenus()
{
    // Wraps a member function as a menu command: the open edit is committed, the command runs,
    // then the focus goes back. A command added without this wrapping could work on a job that
    // lacks the value still being typed.
    const auto command = [this](QMenu* Menu, const QString& Caption, auto Slot) {
        QAction* a = Menu->addAction(Caption);
        connect(a, &QAction::triggered, this, [this, Slot] {
            SaveFocusForCommand();
            (this->*Slot)();
            RestoreSavedFocus();
        });
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    command(file, QStringLiteral("New"), &TMainForm::New1Click);
    command(file, QStringLiteral("Open"), &TMainForm::Open1Click);
    connect(file->addAction(QStringLiteral("Save")), &QAction::triggered, this, [this] {
        SaveFocusForCommand();
        Save1Click();
        RestoreSavedFocus();
    });
    connect(file->addAction(QStringLiteral("Save As")), &QAction::triggered, this, [this] {
        SaveFocusForCommand();
        SaveAs1Click();
        RestoreSavedFocus();
    });
    command(file, QStringLiteral("Exit"), &TMainForm::Exit1Click);
    m_recentSeparator = file->addSeparator();
    // The ten entries start without captions; ShowRecentFileActions fills them from SystemData.
    // The array counts from 0 but the recent files from 1, so entry 0 opens file 1 and entry 9
    // opens file 10.
    for (int n = 0; n < 10; ++n) {
        m_recentFiles[n] = file->addAction(QString());
        connect(m_recentFiles[n], &QAction::triggered, this, [this, n] {
            SaveFocusForCommand();
            OpenLastFile(n + 1);
            RestoreSavedFocus();
        });
    }

    QAction* client = menuBar()->addAction(QStringLiteral("Client Details"));
    connect(client, &QAction::triggered, this, [this] {
        SaveFocusForCommand();
        TakeoffDialogServices::jobDialogs().ShowClientDataDlg(DialogContext(), false);
        ShowJobLabels();
        RestoreSavedFocus();
    });

    QMenu* print = menuBar()->addMenu(QStringLiteral("Print"));
    command(print, QStringLiteral("Select Printer"), &TMainForm::selectPrinterClick);
    // The two print commands do not save the focus themselves, because PrintBuildings begins with
    // QuerySaveChanges, which commits the open edit.
    connect(print->addAction(QStringLiteral("Current Building")), &QAction::triggered, this,
            [this] { PrintBuildings(false); });
    connect(print->addAction(QStringLiteral("All Buildings && Summary")), &QAction::triggered, this,
            [this] { PrintBuildings(true); });

    QMenu* system = menuBar()->addMenu(QStringLiteral("System"));
    connect(system->addAction(QStringLiteral("System Values")), &QAction::triggered, this, [this] {
        SaveFocusForCommand();
        TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(DialogContext());
        RestoreSavedFocus();
    });
    command(system, QStringLiteral("Fonts"), &TMainForm::fontsClick);
    connect(system->addAction(QStringLiteral("User Details")), &QAction::triggered, this, [this] {
        SaveFocusForCommand();
        TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(DialogContext());
        RestoreSavedFocus();
    });
    connect(system->addAction(QStringLiteral("Bracing Default Data")), &QAction::triggered, this, [this] {
        SaveFocusForCommand();
        ShowBracingDefaultsDlg(this, *BracingSystemData->GetBracingDefaults(), ClientData.GetMaterialCodeType());
        RestoreSavedFocus();
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    command(help, QStringLiteral("Help Guide"), &TMainForm::helpGuideClick);
    connect(help->addAction(QStringLiteral("About")), &QAction::triggered, this,
            [] { TakeoffDialogServices::jobDialogs().ShowAboutDlg(); });

    // hidden until Ctrl+Shift+Alt+F
    QMenu* features = new QMenu(QStringLiteral("Features"), this);
    command(features, BracingMainRules::PressuresCaption, &TMainForm::ShowPressuresClick);
    m_featuresMenu = menuBar()->addMenu(features);
    m_featuresMenu->setVisible(false);
    auto* show = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F), this);
    connect(show, &QShortcut::activated, this, [this] { m_featuresMenu->setVisible(true); });
}

void TMainForm::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("ToolBar"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    // The hint is set as tool tip and as status tip. Hovering sends the status tip to the status
    // bar, whose messageChanged signal copies it into the blue hint label made in buildPanels.
    const auto button = [&](const QString& Text, const QString& Hint, const char* Name, auto Slot) {
        QAction* a = bar->addAction(Text);
        a->setObjectName(QString::fromLatin1(Name));
        a->setToolTip(Hint);
        a->setStatusTip(Hint);
        connect(a, &QAction::triggered, this, Slot);
    };
    button(QStringLiteral("Exit"), QStringLiteral("Exit the program"), "ExitBtn", [this] {
        SaveFocusForCommand();
        Exit1Click();
        RestoreSavedFocus();
    });
    button(QStringLiteral("New"), QStringLiteral("Create a new job"), "NewBtn", [this] {
        SaveFocusForCommand();
        New1Click();
        RestoreSavedFocus();
    });
    button(QStringLiteral("Open"), QStringLiteral("Open an existing job"), "OpenBtn", [this] {
        SaveFocusForCommand();
        Open1Click();
        RestoreSavedFocus();
    });
    button(QStringLiteral("Save"), QStringLiteral("Save the current job"), "SaveBtn", [this] {
        SaveFocusForCommand();
        Save1Click();
        RestoreSavedFocus();
    });
}

// Creates the controls and connects them last, so that setting ranges, items and headers while
// building does not run slots which touch controls still to be made.
void TMainForm::buildPanels()
{
    // the footer: hints, the job's file and its name and reference
    auto* footer = new QWidget(this);
    auto* fl = new QHBoxLayout(footer);
    fl->setContentsMargins(4, 0, 4, 0);
    m_hintLabel = label(QString(), footer, "HintLabel");
    m_hintLabel->setStyleSheet(QStringLiteral("color: blue"));
    m_fileLabel = label(QString(), footer, "FileLabel");
    m_fileLabel->setStyleSheet(QStringLiteral("color: maroon"));
    m_jobLabel = label(QStringLiteral("Job : "), footer, "JobLabel");
    m_jobLabel->setStyleSheet(QStringLiteral("color: maroon"));
    m_referenceLabel = label(QStringLiteral("Reference : "), footer, "ReferenceLabel");
    m_referenceLabel->setStyleSheet(QStringLiteral("color: maroon"));
    fl->addWidget(m_hintLabel, 1);
    fl->addWidget(m_fileLabel, 2);
    fl->addWidget(m_jobLabel);
    fl->addWidget(m_referenceLabel);
    statusBar()->addPermanentWidget(footer, 1);
    // An empty message arrives when the pointer leaves a command, which clears the hint label
    // again.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& Hint) {
        m_hintLabel->setText(Hint);
    });

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // SaveFocusForCommand parks the focus on this scroll area while a command runs.
    m_scrollBox->setFocusPolicy(Qt::StrongFocus);
    m_scrollBox->setWidgetResizable(true);
    auto* content = new QWidget(m_scrollBox);
    auto* grid = new QGridLayout(content);
    m_scrollBox->setWidget(content);
    setCentralWidget(m_scrollBox);

    // left column: wind and geometry
    auto* left = new QVBoxLayout;
    auto* wind = new QGroupBox(QStringLiteral("Wind Speed"), content);
    auto* wl = new QHBoxLayout(wind);
    auto* select = new QPushButton(QStringLiteral("Select"), wind);
    select->setObjectName(QStringLiteral("SelectWindBtn"));
    m_windLabel = label(QString(), wind, "WindLabel");
    wl->addWidget(select);
    wl->addWidget(m_windLabel, 1);
    connect(select, &QPushButton::clicked, this, [this] { SelectWindSpeedClick(); });
    left->addWidget(wind);

    auto* geometry = new QGroupBox(QStringLiteral("Building / Part Building Geometry"), content);
    auto* gl = new QVBoxLayout(geometry);
    m_buildingNumber = label(QString(), geometry, "BuildingNumberLabel");
    QFont bold = m_buildingNumber->font();
    bold.setBold(true);
    m_buildingNumber->setFont(bold);
    gl->addWidget(m_buildingNumber);
    auto* form = new QGridLayout;
    m_width = numEdit(geometry, "WidthEdit");
    m_length = numEdit(geometry, "LengthEdit");
    m_roofType = new QComboBox(geometry);
    m_roofType->setObjectName(QStringLiteral("RoofTypeBox"));
    // The position in this list is the stored meaning: index 1 is read as Skillon and index 0 as
    // Hip_Gable in roofTypeChanged, showRoofFields and ShowCurrentBuilding. Reordering the items
    // means changing those three.
    m_roofType->addItems({QStringLiteral("Hip / Gable"), QStringLiteral("Skillon")});
    form->addWidget(label(QStringLiteral(" Width (m)"), geometry), 0, 0);
    form->addWidget(m_width, 0, 1);
    form->addWidget(label(QStringLiteral("Length (m)"), geometry), 1, 0);
    form->addWidget(m_length, 1, 1);
    form->addWidget(label(QStringLiteral("Roof Type"), geometry), 2, 0);
    form->addWidget(m_roofType, 2, 1);
    gl->addLayout(form);

    m_hipFields = new QWidget(geometry);
    auto* hl = new QGridLayout(m_hipFields);
    hl->setContentsMargins(0, 0, 0, 0);
    m_pitchA = numEdit(m_hipFields, "RoofPitchAEdit");
    m_pitchC = numEdit(m_hipFields, "RoofPitchCEdit");
    hl->addWidget(label(QStringLiteral("Roof Pitch A"), m_hipFields), 0, 0);
    hl->addWidget(m_pitchA, 0, 1);
    hl->addWidget(label(QStringLiteral("Roof Pitch C"), m_hipFields), 1, 0);
    hl->addWidget(m_pitchC, 1, 1);
    gl->addWidget(m_hipFields);

    m_skillionFields = new QWidget(geometry);
    auto* sl = new QGridLayout(m_skillionFields);
    sl->setContentsMargins(0, 0, 0, 0);
    m_skillionPitch = numEdit(m_skillionFields, "SkillionPitchEdit");
    auto* fromWall = new QGroupBox(QStringLiteral("From Wall"), m_skillionFields);
    auto* fw = new QHBoxLayout(fromWall);
    m_fromA = new QRadioButton(QStringLiteral("A"), fromWall);
    m_fromA->setObjectName(QStringLiteral("FromWallA"));
    m_fromC = new QRadioButton(QStringLiteral("C"), fromWall);
    m_fromC->setObjectName(QStringLiteral("FromWallC"));
    fw->addWidget(m_fromA);
    fw->addWidget(m_fromC);
    sl->addWidget(label(QStringLiteral("Roof Pitch"), m_skillionFields), 0, 0);
    sl->addWidget(m_skillionPitch, 0, 1);
    sl->addWidget(fromWall, 1, 0, 1, 2);
    gl->addWidget(m_skillionFields);

    // Builds the group for one end wall and hands its controls back through references to the
    // member pointers, so walls B and D get the same layout from one piece of code.
    const auto endGroup = [&](const QString& Title, QComboBox*& Type, QLabel*& PitchLabel, TKXNumEdit*& Pitch,
                              const char* TypeName, const char* PitchName) {
        auto* g = new QGroupBox(Title, geometry);
        auto* l = new QGridLayout(g);
        Type = new QComboBox(g);
        Type->setObjectName(QString::fromLatin1(TypeName));
        // The index is cast straight to TEndType and back, so the items must stand in the order of
        // the enumerators. The item shown as Gable is the value Flat in code.
        Type->addItems({QStringLiteral("Hip"), QStringLiteral("Valley"), QStringLiteral("Gable")});
        PitchLabel = label(QStringLiteral("Pitch"), g);
        Pitch = numEdit(g, PitchName);
        l->addWidget(label(QStringLiteral("Roof Type "), g), 0, 0);
        l->addWidget(Type, 0, 1);
        l->addWidget(PitchLabel, 1, 0);
        l->addWidget(Pitch, 1, 1);
        gl->addWidget(g);
    };
    endGroup(QStringLiteral("End Wall B"), m_endTypeB, m_endPitchLabelB, m_endPitchB, "EndTypeBBox", "EndPitchBEdit");
    endGroup(QStringLiteral("End Wall D"), m_endTypeD, m_endPitchLabelD, m_endPitchD, "EndTypeDBox", "EndPitchDEdit");

    auto* levelsRow = new QHBoxLayout;
    m_levels = new QSpinBox(geometry);
    m_levels->setObjectName(QStringLiteral("LevelsSpin"));
    m_levels->setRange(1, 4);
    levelsRow->addWidget(label(QStringLiteral("Number of Levels"), geometry));
    levelsRow->addWidget(m_levels);
    levelsRow->addStretch();
    gl->addLayout(levelsRow);
    // Four rows exist from the start and showLevels hides those above the building's number of
    // levels. Row r holds level r + 1; column 0 is the wall height and column 1 the floor depth.
    m_levelGrid = new QTableWidget(4, 2, geometry);
    m_levelGrid->setObjectName(QStringLiteral("LevelGrid"));
    m_levelGrid->setHorizontalHeaderLabels({QStringLiteral("Wall Height"), QStringLiteral("Floor Depth")});
    QStringList rows;
    for (const char* n : {"Ground Floor", "1st Floor", "2nd Floor", "3rd Floor"})
        rows << QString::fromLatin1(n);
    m_levelGrid->setVerticalHeaderLabels(rows);
    m_levelGrid->verticalHeader()->setDefaultSectionSize(19);
    m_levelGrid->horizontalHeader()->setFixedHeight(22);
    m_levelGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_levelGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_levelGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gl->addWidget(m_levelGrid);
    auto* buttons = new QHBoxLayout;
    auto* newBuilding = new QPushButton(QStringLiteral("New Building"), geometry);
    newBuilding->setObjectName(QStringLiteral("NewBuildingBtn"));
    auto* deleteBuilding = new QPushButton(QStringLiteral("Delete Current"), geometry);
    deleteBuilding->setObjectName(QStringLiteral("DeleteBuildingBtn"));
    buttons->addWidget(newBuilding);
    buttons->addWidget(deleteBuilding);
    gl->addLayout(buttons);
    left->addWidget(geometry);
    left->addStretch();
    grid->addLayout(left, 0, 0, 2, 1);

    // the current building: plan, elevations and its forces
    auto* current = new QGroupBox(content);
    auto* cl = new QGridLayout(current);
    cl->addWidget(label(QStringLiteral("PLAN"), current), 0, 0, 1, 3, Qt::AlignHCenter);
    cl->addWidget(label(QStringLiteral("North"), current, "NorthLabel"), 1, 1, Qt::AlignHCenter);
    // The position labels are indexed 0 South, 1 East, 2 North and 3 West, the order in which
    // WallPositionLabels delivers its texts to ShowBuildingResults.
    m_positionLabels[2] = label(QString(), current, "NorthWallLabel");
    cl->addWidget(m_positionLabels[2], 2, 1, Qt::AlignHCenter);
    m_positionLabels[3] = label(QString(), current, "WestWallLabel");
    auto* westBox = new QVBoxLayout;
    westBox->addWidget(label(QStringLiteral(" West"), current, "WestLabel"));
    westBox->addWidget(m_positionLabels[3]);
    cl->addLayout(westBox, 3, 0);
    m_plan = label(QString(), current, "PlanImage");
    m_plan->setFixedSize(PlanSize);
    cl->addWidget(m_plan, 3, 1);
    m_positionLabels[1] = label(QString(), current, "EastWallLabel");
    auto* eastBox = new QVBoxLayout;
    eastBox->addWidget(label(QStringLiteral("East"), current, "EastLabel"));
    eastBox->addWidget(m_positionLabels[1]);
    cl->addLayout(eastBox, 3, 2);
    m_positionLabels[0] = label(QString(), current, "SouthWallLabel");
    cl->addWidget(m_positionLabels[0], 4, 1, Qt::AlignHCenter);
    cl->addWidget(label(QStringLiteral("South"), current, "SouthLabel"), 5, 1, Qt::AlignHCenter);
    auto* rotate = new QPushButton(QStringLiteral("Rotate Plan"), current);
    rotate->setObjectName(QStringLiteral("RotatePlanBtn"));
    cl->addWidget(rotate, 6, 1, Qt::AlignHCenter);

    auto* walls = new QVBoxLayout;
    const char* const wallNames[] = {"A", "C", "B", "D"};
    // The walls are stacked on screen as A, C, B, D, while m_include is indexed A, B, C, D like
    // the flags in includeClicked. So i = 1, wall C, goes to m_include[2]. m_elevations keeps the
    // screen order instead, which drawImages has to respect.
    const int includeIndex[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        auto* check = new QCheckBox(QStringLiteral("Include Forces on Wall ") + QString::fromLatin1(wallNames[i]),
                                    current);
        check->setObjectName(QStringLiteral("IncludeWall") + QString::fromLatin1(wallNames[i]));
        m_include[includeIndex[i]] = check;
        m_elevations[i] = label(QString(), current);
        m_elevations[i]->setObjectName(QStringLiteral("ElevationWall") + QString::fromLatin1(wallNames[i]));
        m_elevations[i]->setFixedSize(ElevationSize);
        walls->addWidget(check);
        walls->addWidget(m_elevations[i]);
    }
    cl->addLayout(walls, 0, 3, 8, 1);

    // Makes one table of four levels by four columns and fills the given arrays with its labels,
    // for both the wall forces and the compass totals. Rows and columns count from 0 in the
    // arrays.
    const auto forceTable = [&](QWidget* Parent, const QString& Title, const QStringList& Columns,
                                std::array<QLabel*, 4>& RowNames, std::array<std::array<QLabel*, 4>, 4>& Cells,
                                const char* Prefix) {
        auto* box = new QWidget(Parent);
        auto* t = new QGridLayout(box);
        t->addWidget(label(Title, box), 0, 0, 1, 5);
        for (int c = 0; c < 4; ++c)
            t->addWidget(label(Columns[c], box), 1, c + 1);
        for (int r = 0; r < 4; ++r) {
            RowNames[r] = label(QString::fromLatin1(LevelNames[r]), box);
            t->addWidget(RowNames[r], r + 2, 0);
            for (int c = 0; c < 4; ++c) {
                Cells[r][c] = label(QStringLiteral("0.0kN"), box);
                // Object names count from 1: Force2_3 is the 1st Floor row in the Wall C column,
                // stored as Cells[1][2].
                Cells[r][c]->setObjectName(QStringLiteral("%1%2_%3").arg(QString::fromLatin1(Prefix)).arg(r + 1).arg(c + 1));
                Cells[r][c]->setMinimumWidth(60);
                t->addWidget(Cells[r][c], r + 2, c + 1);
            }
        }
        return box;
    };
    cl->addWidget(forceTable(current, QStringLiteral("FORCE SUMMARY"),
                             {QStringLiteral(" Wall A"), QStringLiteral(" Wall B"), QStringLiteral(" Wall C"),
                              QStringLiteral(" Wall D")},
                             m_forceRowNames, m_forces, "Force"),
                  8, 0, 1, 4);
    grid->addWidget(current, 0, 1);

    auto* overall = new QGroupBox(content);
    auto* ol = new QVBoxLayout(overall);
    ol->addWidget(forceTable(overall, QStringLiteral("OVERALL FORCE SUMMARY"),
                             {QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("South"),
                              QStringLiteral(" West")},
                             m_overallRowNames, m_overall, "Overall"));
    grid->addWidget(overall, 1, 1);

    m_availablePanel = new QGroupBox(QStringLiteral("AVAILABLE BUILDINGS"), content);
    m_availablePanel->setObjectName(QStringLiteral("AvailableBuildingsPanel"));
    auto* al = new QVBoxLayout(m_availablePanel);
    m_stripScroll = new QScrollArea(m_availablePanel);
    m_stripScroll->setFixedHeight(StripHeight + 22);
    m_stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip = new ThumbnailStrip(*this, m_stripScroll);
    m_strip->setFixedHeight(StripHeight);
    m_stripScroll->setWidget(m_strip);
    al->addWidget(m_stripScroll);
    grid->addWidget(m_availablePanel, 2, 0, 1, 2);
    m_availablePanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Row 3 of the grid is empty and takes the spare height, so the panels above keep together at
    // the top when the window is taller than they need.
    grid->setRowStretch(3, 1);

    // the edits of the current building
    connect(m_width, &QLineEdit::editingFinished, this, [this] { sizeEditFinished(m_width, Current().Width); });
    connect(m_length, &QLineEdit::editingFinished, this, [this] { sizeEditFinished(m_length, Current().Length); });
    // QComboBox::activated and the clicked signals of the buttons and boxes report what the user
    // does, not what the program sets. ShowCurrentBuilding can therefore fill these controls
    // without starting their slots.
    connect(m_roofType, &QComboBox::activated, this, [this] { roofTypeChanged(); });
    connect(m_skillionPitch, &QLineEdit::editingFinished, this, [this] { skillionPitchFinished(); });
    connect(m_fromA, &QRadioButton::clicked, this, [this] { skillionPitchFinished(); });
    connect(m_fromC, &QRadioButton::clicked, this, [this] { skillionPitchFinished(); });
    connect(m_pitchA, &QLineEdit::editingFinished, this, [this] { sidePitchFinished(true); });
    connect(m_pitchC, &QLineEdit::editingFinished, this, [this] { sidePitchFinished(false); });
    connect(m_endTypeB, &QComboBox::activated, this, [this] { endTypeChanged(true); });
    connect(m_endTypeD, &QComboBox::activated, this, [this] { endTypeChanged(false); });
    connect(m_endPitchB, &QLineEdit::editingFinished, this, [this] { endPitchFinished(true); });
    connect(m_endPitchD, &QLineEdit::editingFinished, this, [this] { endPitchFinished(false); });
    // Unlike activated, valueChanged and the grid's itemChanged also fire when the program changes
    // a value. The filling code blocks these signals, and their slots check m_filling as well.
    connect(m_levels, &QSpinBox::valueChanged, this, [this](int Levels) { levelsChanged(Levels); });
    // Both signals lead to the same full reading of the grid, which does nothing when no number
    // differs, so being called twice for one edit costs no second calculation.
    connect(m_levelGrid, &QTableWidget::itemChanged, this, [this] { readLevelGrid(); });
    connect(m_levelGrid, &QTableWidget::currentCellChanged, this, [this] { readLevelGrid(); });
    connect(rotate, &QPushButton::clicked, this, [this] { rotatePlanClick(); });
    for (int w = 0; w < 4; ++w)
        connect(m_include[w], &QCheckBox::clicked, this, [this, w](bool On) { includeClicked(w, On); });
    connect(newBuilding, &QPushButton::clicked, this, [this] { newBuildingClick(); });
    connect(deleteBuilding, &QPushButton::clicked, this, [this] { deleteBuildingClick(); });
}

// Gives a reference into the job's list of buildings. Loading a job or changing the number of
// buildings may move that list, so the reference must be fetched again afterwards rather than
// kept.
TBuildingData& TMainForm::Current()
{
    return *BracingDesignData->GetBuildingData();
}

// Can set the mark but not clear it, so a slot may pass the result of its own comparison without
// wiping out an earlier edit. That comparison has to be made before the new value is stored.
void TMainForm::markChanged(bool Changed)
{
    if (Changed)
        BracingDesignData->DataChanged = true;
}

// Gathers what the shared dialogs need into one value. The pointers in it are borrowed from this
// window, so the context is made fresh for each dialog and must not outlive the form.
TakeoffDialogContext TMainForm::DialogContext() const
{
    TakeoffDialogContext c;
    c.SystemPath = m_systemPath;
    c.DataBaseSystemPath = SystemData->GetDataBaseSystemPath(m_systemPath, false);
    c.OrigionalDataBaseSystemPath = SystemData->GetDataBaseSystemPath(m_systemPath, true);
    c.FPath = SystemData->GetLastFilePath();
    c.FName = SystemData->GetLastFileName();
    c.SystemData = SystemData.get();
    // The method is const but the client dialog edits the client data in place, hence the cast;
    // ClientData itself is an ordinary member that may be written to.
    c.ClientData = const_cast<TLumoraClientdata*>(&ClientData);
    c.Printer = m_printer;
    c.VanrUserID = m_vanrUserID;
    c.UseInVantreesOffice = m_inOffice;
    return c;
}

// Commits the edit that has the focus, because choosing a menu or toolbar command need not take
// the focus away from it. Moving the focus afterwards can make the edit report itself finished a
// second time; the slots then find the value already stored and change nothing more.
void TMainForm::SaveFocusForCommand()
{
    m_savedFocus = QApplication::focusWidget();
    QWidget* editor = m_savedFocus;
    if (!editor)
        return;
    // an open cell of the level grid is committed as a cell left would be
    if (m_levelGrid->isAncestorOf(editor) && editor != m_levelGrid) {
        // commitData is a protected slot of QAbstractItemView, so it is called by name through the
        // meta-object. The editor's text has to be in the cell before readLevelGrid looks at the
        // items.
        QMetaObject::invokeMethod(m_levelGrid, "commitData", Q_ARG(QWidget*, editor));
        readLevelGrid();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        emit edit->editingFinished();
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(editor)) {
        emit box->editingFinished();
    }
    m_scrollBox->setFocus(Qt::OtherFocusReason);
}

// Does nothing once closing has been decided, so no control of a window being taken down gets the
// focus. The saved widget is forgotten either way.
void TMainForm::RestoreSavedFocus()
{
    if (m_savedFocus && !m_closing)
        m_savedFocus->setFocus(Qt::OtherFocusReason);
    m_savedFocus.clear();
}

// Runs at every showing, but the work after it belongs to the first. It is put off to the event
// loop because the layout has its real sizes only after the show event, and because FirstPaint can
// open messages or close the window.
void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (m_firstPaintDone)
        return;
    m_scrollBox->horizontalScrollBar()->setValue(0);
    m_scrollBox->verticalScrollBar()->setValue(0);
    QTimer::singleShot(0, this, [this] {
        fitToContent();
        FirstPaint();
    });
}

void TMainForm::fitToContent()
{
    // the window grows or shrinks until the scroll box ends at the bottom
    // right of the buildings panel, never below 733 x 549 nor beyond the screen
    // (the panel is the content's last row: the content's own size ends there)
    const QSize content = m_scrollBox->widget()->sizeHint();
    // What the window needs around the scroll area's viewport: menu, toolbar, status bar and
    // frames. With a frame of 20 x 110 and content of 900 x 600 the wanted size is 924 x 714.
    const QSize frame = size() - m_scrollBox->viewport()->size();
    QSize wanted = (content + frame + QSize(4, 4)).expandedTo(QSize(733, 549));
    if (QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    resize(wanted);
}

// Starts the session once the window is visible: checks the link, then loads the last job or asks
// for a new one.
void TMainForm::FirstPaint()
{
    if (m_firstPaintDone)
        return;
    // Set before anything below can open a message. A message box runs its own event loop, in
    // which a second queued call could arrive and would otherwise start the session twice.
    m_firstPaintDone = true;
    // Shows the default building first, so that the window is filled in behind the messages and
    // dialogs that may follow.
    ShowCurrentBuilding();
    m_link = BracingMainRules::ReadBracingLink(m_systemPath);
    const QString refused = BracingMainRules::LinkCheckMessage(m_link);
    if (!refused.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refused);
        // Has to be set before close(): closeEvent then skips the save question, leaves SystemData
        // unsaved and starts no other program.
        m_linkRefused = true;
        close();
        return;
    }
    const QString last = SuitePaths::resolve(SystemData->GetLastFilePath(),
                                             SystemData->GetLastFileName() + QStringLiteral(".TCT"));
    // The client file with the extension .TCT decides whether the last job still exists. With no
    // name, or with the file gone, the user is taken to the new job dialog.
    if (!SystemData->GetLastFileName().isEmpty() && QFileInfo::exists(last))
        LoadJob();
    else
        New1Click();
    // Needed again because LoadJob changes the data but no control.
    ShowCurrentBuilding();
    ShowJobLabels();
    ShowFileDetails();
}

// Loads the client file and the bracing file of the job named in SystemData. The second is tried
// even when the first fails, each failure gives its own message, and the result is true when both
// succeeded. Callers have to refresh the window themselves.
bool TMainForm::LoadJob()
{
    const QString path = SystemData->GetLastFilePath();
    const QString name = SystemData->GetLastFileName();
    bool ok = ClientData.Load(path, name, m_systemPath, *SystemData, m_vanrUserID, m_inOffice, true);
    if (!ok)
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
    if (!BracingDesignData->Load(path, name, BracingSystemData->defaults())) {
        newkelvrawerr::KELVRAShowMessage(BracingDesignData->lastError());
        ok = false;
    }
    return ok;
}

void TMainForm::ShowJobLabels()
{
    m_jobLabel->setText(QStringLiteral("Job : ") + ClientData.GetJobName());
    m_referenceLabel->setText(QStringLiteral("Reference : ") + ClientData.GetReference());
}

// Shows the job's file and rebuilds the recent file entries, so it has to follow whatever may
// change the last file name in SystemData.
void TMainForm::ShowFileDetails()
{
    const QString name = SystemData->GetLastFileName();
    m_fileLabel->setText(name.isEmpty() ? QString()
                                        : QDir::toNativeSeparators(SuitePaths::fromStored(SystemData->GetLastFilePath())
                                                                   + name + QStringLiteral(".TCT")));
    ShowRecentFileActions(*SystemData, m_recentSeparator, m_recentFiles);
}

// Gives true when the caller may go on to replace, print or close the job. The open edit is
// committed first because that alone may set DataChanged, and the test below would miss it.
bool TMainForm::QuerySaveChanges()
{
    SaveFocusForCommand();
    bool go = true;
    if (BracingDesignData->DataChanged) {
        switch (newkelvrawerr::KELVRAMessageDlg(BracingMainRules::SaveQuestion, mtInformation, mbYes | mbNo | mbCancel,
                                                0)) {
        case mrYes:
            // a job that could not be saved is not given up
            go = Save1Click();
            break;
        // Declining to save lets the caller go on; the edits stay in memory and DataChanged is
        // left as it is.
        case mrNo:
            break;
        // Cancel, and whatever other answer the dialog may return, counts as staying with the job.
        default:
            go = false;
        }
    }
    RestoreSavedFocus();
    return go;
}

void TMainForm::New1Click()
{
    if (!QuerySaveChanges())
        return;
    TakeoffJobDialogs& dialogs = TakeoffDialogServices::jobDialogs();
    // Asks again until the dialog is accepted, since the program needs a job to work on.
    // Cancelling is accepted when a job name is already there, and the loop also ends when no
    // dialogs are available, as it could not finish otherwise.
    while (!dialogs.ShowClientDataDlg(DialogContext(), true)) {
        if (!SystemData->GetLastFileName().isEmpty() || !dialogs.Available())
            break;
        newkelvrawerr::KELVRAShowMessage(BracingMainRules::JobNeeded);
    }
    ShowJobLabels();
    ShowFileDetails();
}

void TMainForm::Open1Click()
{
    if (!QuerySaveChanges())
        return;
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return;
    // The last job's folder is offered first. Without one it is the Jobs folder, which the
    // constructor creates.
    QString folder = SuitePaths::fromStored(SystemData->GetLastFilePath());
    if (folder.isEmpty())
        folder = m_systemPath + QStringLiteral("Jobs/");
    const QString file = chooser->OpenJobFile(folder);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // completeBaseName drops just the last extension, so House.v2.TCT becomes House.v2 and both
    // job files are found under that name. The name must be put before LoadJob, which reads it
    // back from SystemData.
    SystemData->PutLastFileName(info.absolutePath() + u'/', info.completeBaseName());
    LoadJob();
    ShowCurrentBuilding();
    ShowJobLabels();
    ShowFileDetails();
}

// N counts from 1. An entry without a file gives an empty name and the present job stays, though
// the save question has then already been asked.
void TMainForm::OpenLastFile(int N)
{
    if (!QuerySaveChanges())
        return;
    QString path, name;
    SystemData->GetLastFile(N, path, name);
    if (name.isEmpty())
        return;
    SystemData->PutLastFileName(path, name);
    LoadJob();
    ShowCurrentBuilding();
    ShowJobLabels();
    ShowFileDetails();
}

// Writes the client file, then the bracing file, and gives false at the first failure, so a failed
// client file leaves the bracing file unwritten. QuerySaveChanges relies on this result to keep a
// job that could not be saved.
bool TMainForm::Save1Click()
{
    // SaveAs1Click puts the chosen name into SystemData and then calls this method again, which
    // goes past this test once there is a name.
    if (SystemData->GetLastFileName().isEmpty())
        return SaveAs1Click();
    const QString path = SuitePaths::fromStored(SystemData->GetLastFilePath());
    const QString name = SystemData->GetLastFileName();
    if (!ClientData.Save(path, name, SystemData->GetDataBaseSystemPath(m_systemPath, false),
                         SystemData->GetDataBaseSystemPath(m_systemPath, true), m_systemPath, m_vanrUserID)) {
        newkelvrawerr::KELVRAShowMessage(ClientData.lastError());
        return false;
    }
    if (!BracingDesignData->Save(path, name)) {
        newkelvrawerr::KELVRAShowMessage(BracingDesignData->lastError());
        return false;
    }
    return true;
}

bool TMainForm::SaveAs1Click()
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    if (!chooser)
        return false;
    // The old path and name are read before PutLastFileName replaces them; they are needed for the
    // chooser's proposal and for SaveFileAs.
    const QString oldPath = SuitePaths::fromStored(SystemData->GetLastFilePath());
    const QString oldName = SystemData->GetLastFileName();
    const QString file = chooser->SaveJobFile(oldPath.isEmpty() ? m_systemPath : oldPath, oldName);
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    const QString newPath = info.absolutePath() + u'/';
    const QString newName = info.completeBaseName();
    SystemData->PutLastFileName(newPath, newName);
    // Runs before Save1Click, so the present data is written last under the new name. A job that
    // had no name has no earlier files to pass on.
    if (!oldName.isEmpty())
        JobFileOperations::SaveFileAs(oldPath, oldName, newPath, newName);
    const bool saved = Save1Click();
    // The name has changed even if saving failed, so the footer and the recent files are refreshed
    // in both cases.
    ShowFileDetails();
    return saved;
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // A refused link closes without a question, and a window already closing does not ask a second
    // time.
    if (!m_linkRefused && !m_closing) {
        // every way of closing asks, so the close box loses no edits
        if (!QuerySaveChanges()) {
            Event->ignore();
            return;
        }
    }
    // Set after the question, so a cancelled close leaves the window fully working. From here on
    // RestoreSavedFocus does nothing.
    m_closing = true;
    // A failure here, or in saving SystemData below, is reported but does not keep the window
    // open.
    if (!BracingSystemData->Free(m_systemPath))
        newkelvrawerr::KELVRAShowMessage(BracingSystemData->lastError());
    if (!m_linkRefused) {
        PrinterSelectionAdapter printers(*m_printer);
        if (!SystemData->Save(m_systemPath, &printers))
            newkelvrawerr::KELVRAShowMessage(SystemData->lastError());
    }
    // The program to return to is started after SystemData has been saved. An empty name means
    // there is none to start.
    const QString host = m_linkRefused ? QString() : BracingMainRules::ProgramToStart(m_link);
    if (!host.isEmpty())
        SuiteProgramStarter::StartSuiteProgram(m_systemPath, host);
    Event->accept();
}

void TMainForm::SelectWindSpeedClick()
{
    // The dialog works on copies, so cancelling leaves the job's wind as it was.
    double speed = BracingDesignData->GetUltimateWS();
    bool cyclonic = BracingDesignData->GetCyclonic();
    if (!DesignProgramDialogServices::current().ShowSelectWindSpeedDlg(speed, cyclonic,
                                                                       ClientData.GetMaterialCodeType()))
        return;
    markChanged(speed != BracingDesignData->GetUltimateWS() || cyclonic != BracingDesignData->GetCyclonic());
    BracingDesignData->PutUltimateWS(speed);
    BracingDesignData->PutCyclonic(cyclonic);
    m_windLabel->setText(u' ' + TakeOffLookups::GetWindSpeedString(cyclonic, ClientData.GetMaterialCodeType(), speed));
    // The wind belongs to the whole job, so the buildings are all recalculated: a number below 1
    // asks for that. ShowBuildingResults alone would renew just the current one and leave old
    // forces in the totals.
    BracingDesignData->CalaculateForces(-1);
    ShowBuildingResults();
}

// Warns but does not refuse: the new pitch is taken whatever the message says. Callers pass the
// old value, so they have to call this before storing.
void TMainForm::CheckAS1684Pitch(double OldPitch, double NewPitch)
{
    const QString warning = BracingMainRules::CheckAS1684Pitch(OldPitch, NewPitch);
    if (!warning.isEmpty())
        newkelvrawerr::KELVRAShowMessage(warning);
}

// Leaves both edits equal. With A at 22.5 and C at 25, Yes sets C to 22.5 and another answer sets
// A to 25. Just the edits change; the caller reads both back and stores them.
void TMainForm::MatchHipValleyPitches(TKXNumEdit* EditA, TKXNumEdit* EditC)
{
    const double a = EditA->Value();
    const double c = EditC->Value();
    if (a == c)
        return;
    if (newkelvrawerr::KELVRAMessageDlg(BracingMainRules::MatchPitchQuestion(a, c), mtWarning, mbYes | mbNo, 0)
        == mrYes)
        EditC->setValue(a);
    else
        EditA->setValue(c);
}

void TMainForm::showSkillionFrom(const TBuildingData& B)
{
    // A pitch of 90 marks the side from which no roof rises. With A at 90 and C at 5 the edit
    // shows 5 and the button for wall C is checked.
    const bool fromC = B.RoofPitchA >= 90;
    m_skillionPitch->setValue(fromC ? B.RoofPitchC : B.RoofPitchA);
    m_fromC->setChecked(fromC);
    m_fromA->setChecked(!fromC);
}

void TMainForm::showRoofFields()
{
    const bool skillion = m_roofType->currentIndex() == 1;
    m_hipFields->setVisible(!skillion);
    m_skillionFields->setVisible(skillion);
}

// Brings one end wall's controls, and the stored values that depend on its type, into line with
// its combo box. ByUser tells a choice by the user from a refill: just the former proposes a new
// pitch.
void TMainForm::showEndType(bool WallB, bool ByUser)
{
    TBuildingData& B = Current();
    QComboBox* type = WallB ? m_endTypeB : m_endTypeD;
    QLabel* pitchLabel = WallB ? m_endPitchLabelB : m_endPitchLabelD;
    TKXNumEdit* pitch = WallB ? m_endPitchB : m_endPitchD;
    QCheckBox* include = m_include[WallB ? 1 : 3];
    const TEndType end = static_cast<TEndType>(type->currentIndex());
    const bool gable = end == Flat;
    pitchLabel->setVisible(!gable);
    pitch->setVisible(!gable);
    double& stored = WallB ? B.EndPitchB : B.EndPitchD;
    if (gable)
        stored = 90;
    // a valley end carries no wall of its own
    const QSignalBlocker block(include);
    // The stored flag is cleared together with the box, so the calculation and the screen agree.
    // Changing the type away from valley enables the box again but leaves it unticked until the
    // user ticks it.
    if (end == Valley) {
        include->setEnabled(false);
        include->setChecked(false);
        (WallB ? B.IncludeB : B.IncludeD) = false;
    } else {
        include->setEnabled(true);
    }
    if (ByUser && !gable) {
        // Proposes the lower of the side pitches, so sides of 20 and 25 give an end of 20. On a
        // skillion one side holds the marker 90, so the pitch shown in its edit is taken instead.
        pitch->setValue(B.RoofType == Skillon ? m_skillionPitch->Value() : std::min(B.RoofPitchA, B.RoofPitchC));
        // Called directly because setting the value from code does not make the edit report that
        // editing finished. This gives the warning, stores the pitch and recalculates.
        endPitchFinished(WallB);
    }
}

// The ground floor's row is left visible; with 2 levels the rows 2 and 3 are hidden. Hidden rows
// keep their numbers, so raising the count again brings the earlier heights back.
void TMainForm::showLevels(int Levels)
{
    m_levelGrid->setFixedHeight(BracingMainRules::LevelGridHeight(Levels));
    for (int r = 1; r < 4; ++r)
        m_levelGrid->setRowHidden(r, r >= Levels);
}

// Fills the controls from the current building and then calculates. To be called after the current
// number, the job or the rotation changes.
void TMainForm::ShowCurrentBuilding()
{
    m_filling = true;
    const TBuildingData& B = Current();
    m_windLabel->setText(u' ' + TakeOffLookups::GetWindSpeedString(BracingDesignData->GetCyclonic(),
                                                                   ClientData.GetMaterialCodeType(),
                                                                   BracingDesignData->GetUltimateWS()));
    m_buildingNumber->setText(QStringLiteral("Building Number ")
                              + QString::number(BracingDesignData->GetCurrentBuildingNumber()));
    m_width->setValue(B.Width);
    m_length->setValue(B.Length);
    m_roofType->setCurrentIndex(B.RoofType == Skillon ? 1 : 0);
    m_pitchA->setValue(B.RoofPitchA);
    m_pitchC->setValue(B.RoofPitchC);
    showSkillionFrom(B);
    showRoofFields();
    m_endTypeB->setCurrentIndex(B.EndTypeB);
    m_endTypeD->setCurrentIndex(B.EndTypeD);
    m_endPitchB->setValue(B.EndPitchB);
    m_endPitchD->setValue(B.EndPitchD);
    {
        const QSignalBlocker block(m_levels);
        // Keeps a stored number of floors outside the spin box's range within 1 to 4 on screen.
        m_levels->setValue(std::clamp<int>(B.NumFloors, 1, 4));
    }
    showLevels(B.NumFloors);
    {
        const QSignalBlocker block(m_levelGrid);
        for (int k = 1; k <= 4; ++k) {
            m_levelGrid->setItem(k - 1, 0, new QTableWidgetItem(twoDecimals(B.FloorHeight[k])));
            // The ground floor has no floor beneath it to give a depth for, so its cell holds
            // dashes and cannot be edited. readLevelGrid takes 0 there instead of reading the
            // text.
            auto* depth = new QTableWidgetItem(k == 1 ? QStringLiteral("--------------") : twoDecimals(B.FloorDepth[k]));
            if (k == 1)
                depth->setFlags(Qt::NoItemFlags);
            m_levelGrid->setItem(k - 1, 1, depth);
        }
    }
    const bool include[4] = {B.IncludeA, B.IncludeB, B.IncludeC, B.IncludeD};
    for (int w = 0; w < 4; ++w) {
        const QSignalBlocker block(m_include[w]);
        m_include[w]->setChecked(include[w]);
    }
    // Has to follow the end types and the include boxes: it reads the type from the combo box, and
    // for a valley it unticks a box that was just set from the building.
    showEndType(true, false);
    showEndType(false, false);
    // Cleared before the results are shown, so that later edits are taken again.
    m_filling = false;
    ShowBuildingResults();
}

// Writes one row of forces. With BoldCompare the values are two pairs, 0 with 1 and 2 with 3, and
// the larger of a pair is bold; the first wins a tie. Values 12, 15, 8, 8 make the second and
// third label bold.
void TMainForm::ShowForceLabels(const std::array<QLabel*, 4>& Labels, bool BoldCompare,
                                const std::array<double, 4>& Values)
{
    const TBuildingData& B = Current();
    // the per-wall rows show a wall left out as 0; the overall totals
    // already leave those walls out and are shown as they are
    const bool shown[4] = {BoldCompare || B.IncludeA, BoldCompare || B.IncludeB, BoldCompare || B.IncludeC,
                           BoldCompare || B.IncludeD};
    for (int i = 0; i < 4; ++i) {
        Labels[i]->setText(BracingMainRules::ForceLabel(Values[i], shown[i]));
        QFont f = Labels[i]->font();
        f.setBold(false);
        if (BoldCompare) {
            const int pair = i - i % 2;
            const bool firstWins = Values[pair] >= Values[pair + 1];
            f.setBold(i % 2 == 0 ? firstWins : !firstWins);
        }
        Labels[i]->setFont(f);
    }
}

void TMainForm::drawImages()
{
    TBracingDesignData& data = *BracingDesignData;
    {
        Picture plan(PlanSize);
        BracingOutPut::DrawBuildingPlan(plan.canvas, nullptr, QRect(QPoint(0, 0), PlanSize), false, data, Qt::red);
        m_plan->setPixmap(plan.finish());
    }
    Picture a(ElevationSize), b(ElevationSize), c(ElevationSize), d(ElevationSize);
    const QRect r(QPoint(0, 0), ElevationSize);
    BracingOutPut::DrawBuildingElevations(a.canvas, b.canvas, c.canvas, nullptr, nullptr, data, r, r, r, r, Qt::red,
                                          d.canvas);
    // The labels are in screen order A, C, B, D, so the picture of C goes to slot 1 and that of B
    // to slot 2.
    m_elevations[0]->setPixmap(a.finish());
    m_elevations[1]->setPixmap(c.finish());
    m_elevations[2]->setPixmap(b.finish());
    m_elevations[3]->setPixmap(d.finish());
}

// Recalculates the current building and the totals, then renews the forces, drawings, thumbnails
// and totals. The other buildings keep the forces of their last calculation, so a change that
// affects them needs CalaculateForces(-1) first.
void TMainForm::ShowBuildingResults()
{
    TBracingDesignData& data = *BracingDesignData;
    data.CalaculateForces(data.GetCurrentBuildingNumber());
    const TBuildingData& B = Current();
    for (int k = 1; k <= 4; ++k) {
        const bool visible = k <= B.NumFloors;
        m_forceRowNames[k - 1]->setVisible(visible);
        for (QLabel* l : m_forces[k - 1])
            l->setVisible(visible);
        if (visible)
            ShowForceLabels(m_forces[k - 1], false,
                            {B.RackingForceA[k], B.RackingForceB[k], B.RackingForceC[k], B.RackingForceD[k]});
    }
    drawImages();
    DrawAvailableBuildings();
    const QStringList positions = BracingMainRules::WallPositionLabels(B.RotateBuilding);
    for (int i = 0; i < positions.size() && i < 4; ++i)
        m_positionLabels[i]->setText(positions[i]);

    // The totals need as many rows as the tallest building has levels: with buildings of 1 and 3
    // levels three rows are shown, while the wall table follows the current building alone.
    // Counting starts at 1 because slot 0 is unused.
    int levels = 1;
    for (int n = 1; n <= data.GetNumBuildings(); ++n)
        levels = std::max<int>(levels, data.buildingData(n)->NumFloors);
    const TFloorArray north = data.GetRackingForceNorth(), south = data.GetRackingForceSouth();
    const TFloorArray east = data.GetRackingForceEast(), west = data.GetRackingForceWest();
    for (int k = 1; k <= 4; ++k) {
        const bool visible = k <= levels;
        m_overallRowNames[k - 1]->setVisible(visible);
        for (QLabel* l : m_overall[k - 1])
            l->setVisible(visible);
        // columns North, East, South, West; compared North with South, East with West
        const std::array<QLabel*, 4> row = {m_overall[k - 1][0], m_overall[k - 1][2], m_overall[k - 1][1],
                                            m_overall[k - 1][3]};
        if (visible)
            ShowForceLabels(row, true, {north[k], south[k], east[k], west[k]});
    }
}

// Draws the buildings side by side, the current one in red and the others in green. Three
// buildings give a bitmap 222 pixels wide, with the second square starting at x = 74.
void TMainForm::DrawAvailableBuildings()
{
    TBracingDesignData& data = *BracingDesignData;
    const int count = data.GetNumBuildings();
    const int current = data.GetCurrentBuildingNumber();
    QImage bitmap(count * (StripHeight + 10), StripHeight, QImage::Format_RGB32);
    bitmap.fill(QApplication::palette().color(QPalette::Window));
    {
        QPainter painter(&bitmap);
        KXPainterCanvas canvas(&bitmap, &painter);
        for (int n = 1; n <= count; ++n) {
            // DrawBuildingPlan gets no building number and draws the current one, so the number is
            // moved along for the drawing. It must be put back after the loop, or the next edit
            // would go to the last building.
            data.PutCurrentBuildingNumber(n);
            const QRect square((n - 1) * (StripHeight + 10), 0, StripHeight, StripHeight);
            BracingOutPut::DrawBuildingPlan(canvas, nullptr, square, false, data,
                                            n == current ? QColor(Qt::red) : QColor(Qt::darkGreen));
        }
    }
    data.PutCurrentBuildingNumber(current);
    m_strip->setBitmap(bitmap);
}

void TMainForm::ThumbnailClicked(int X)
{
    // The commit comes before the number changes, so a half-typed value goes into the building it
    // was typed for.
    SaveFocusForCommand();
    const int n = BracingMainRules::ThumbnailAt(X, StripHeight);
    // A press that gives a number outside the job's buildings changes nothing.
    if (n >= 1 && n <= BracingDesignData->GetNumBuildings()) {
        BracingDesignData->PutCurrentBuildingNumber(n);
        ShowCurrentBuilding();
    }
    // The focus is dropped, not restored, because the edit that had it may now show another
    // building.
    m_savedFocus.clear();
}

// Stored is a member of the current building. A value equal to it ends quietly, which also absorbs
// the repeated signal after SaveFocusForCommand.
void TMainForm::sizeEditFinished(TKXNumEdit* Edit, double& Stored)
{
    if (m_filling)
        return;
    const double v = Edit->Value();
    if (v == Stored)
        return;
    if (!(v > 0)) {
        // the calculation divides by the building's sizes
        newkelvrawerr::KELVRAShowMessage(BracingMainRules::NotAboveZero);
        // The refused value is replaced by the stored one, so a repeated signal finds nothing to
        // complain about.
        Edit->setValue(Stored);
        return;
    }
    markChanged(true);
    Stored = v;
    ShowBuildingResults();
}

void TMainForm::roofTypeChanged()
{
    TBuildingData& B = Current();
    const TRoofType type = m_roofType->currentIndex() == 1 ? Skillon : Hip_Gable;
    markChanged(type != B.RoofType);
    // Stored before the skillion branch below, because skillionPitchFinished returns at once for a
    // building that is not a skillion.
    B.RoofType = type;
    showRoofFields();
    if (type == Hip_Gable) {
        // A skillion holds 90 on its flat side, so the smaller pitch is the real one: 90 and 5
        // become 5 on both sides.
        const double smaller = std::min(B.RoofPitchA, B.RoofPitchC);
        m_pitchA->setValue(smaller);
        m_pitchC->setValue(smaller);
        B.RoofPitchA = B.RoofPitchC = smaller;
    } else {
        // Coming from a hip roof with 15 on both sides, this shows 15 from wall A, and
        // skillionPitchFinished then stores 15 for A and the marker 90 for C.
        showSkillionFrom(B);
        skillionPitchFinished();
    }
    ShowBuildingResults();
}

// Serves the pitch edit and both wall buttons. The chosen side gets the pitch and the opposite one
// the marker 90, which is how the calculation and showSkillionFrom know the direction.
void TMainForm::skillionPitchFinished()
{
    if (m_filling || Current().RoofType != Skillon)
        return;
    TBuildingData& B = Current();
    const double pitch = m_skillionPitch->Value();
    const bool fromA = m_fromA->isChecked();
    double& pitched = fromA ? B.RoofPitchA : B.RoofPitchC;
    double& other = fromA ? B.RoofPitchC : B.RoofPitchA;
    // The old pitch can be compared just when the direction stays the same. Going from A = 5, C =
    // 90 to wall C makes C the pitched side, and its 90 is a marker, not a former pitch.
    if (other == 90)
        CheckAS1684Pitch(pitched, pitch);
    markChanged(pitch != pitched || other != 90);
    pitched = pitch;
    other = 90;
    ShowBuildingResults();
}

void TMainForm::sidePitchFinished(bool EditA)
{
    if (m_filling)
        return;
    TBuildingData& B = Current();
    const double old = EditA ? B.RoofPitchA : B.RoofPitchC;
    const double value = (EditA ? m_pitchA : m_pitchC)->Value();
    // Both edits are compared, not just the one that reported, so a difference still waiting in
    // the other is stored too.
    if (value == old && m_pitchA->Value() == B.RoofPitchA && m_pitchC->Value() == B.RoofPitchC)
        return;
    CheckAS1684Pitch(old, value);
    // Sides of unequal pitch are accepted when both ends are gables. With a hip or valley at
    // either end the two pitches are made equal first.
    if (!(B.EndTypeB == Flat && B.EndTypeD == Flat))
        MatchHipValleyPitches(m_pitchA, m_pitchC);
    // Read again from the edits, because matching may have changed either of them.
    markChanged(m_pitchA->Value() != B.RoofPitchA || m_pitchC->Value() != B.RoofPitchC);
    B.RoofPitchA = m_pitchA->Value();
    B.RoofPitchC = m_pitchC->Value();
    ShowBuildingResults();
}

void TMainForm::endTypeChanged(bool WallB)
{
    TBuildingData& B = Current();
    const TEndType type = static_cast<TEndType>((WallB ? m_endTypeB : m_endTypeD)->currentIndex());
    TEndType& stored = WallB ? B.EndTypeB : B.EndTypeD;
    markChanged(type != stored);
    // Must come before showEndType, which leads to endPitchFinished; that method would return
    // without storing the proposed pitch if the type were still gable.
    stored = type;
    showEndType(WallB, true);
    // Needed although endPitchFinished also calculates: a gable does not get that far, and a
    // proposed pitch equal to the stored one ends there early.
    ShowBuildingResults();
}

void TMainForm::endPitchFinished(bool WallB)
{
    if (m_filling)
        return;
    TBuildingData& B = Current();
    double& stored = WallB ? B.EndPitchB : B.EndPitchD;
    const TEndType type = WallB ? B.EndTypeB : B.EndTypeD;
    // A gable keeps the 90 that showEndType stored; its hidden edit must not overwrite that.
    if (type == Flat)
        return;
    const double value = (WallB ? m_endPitchB : m_endPitchD)->Value();
    if (value == stored)
        return;
    CheckAS1684Pitch(stored, value);
    markChanged(true);
    stored = value;
    ShowBuildingResults();
}

void TMainForm::levelsChanged(int Levels)
{
    // Done before the filling check, so the rows follow the spin box whoever changed it.
    showLevels(Levels);
    if (m_filling)
        return;
    TBuildingData& B = Current();
    markChanged(Levels != B.NumFloors);
    B.NumFloors = static_cast<quint8>(std::clamp(Levels, 1, 4));
    ShowBuildingResults();
}

// Compares the four levels, hidden ones included, with the stored values. Good heights and depths
// are taken even when another height in the grid is refused.
void TMainForm::readLevelGrid()
{
    if (m_filling)
        return;
    TBuildingData& B = Current();
    bool changed = false;
    bool refused = false;
    for (int k = 1; k <= 4; ++k) {
        const QTableWidgetItem* h = m_levelGrid->item(k - 1, 0);
        // A cell without an item keeps the stored height.
        const double height = h ? KelvraCompString::Str_to_Real(h->text()) : B.FloorHeight[k];
        if (!(height > 0)) {
            // a level of no height would be divided by
            refused = true;
        } else if (height != B.FloorHeight[k]) {
            B.FloorHeight[k] = height;
            changed = true;
        }
        const double depth = k == 1 ? 0 : (m_levelGrid->item(k - 1, 1)
                                               ? KelvraCompString::Str_to_Real(m_levelGrid->item(k - 1, 1)->text())
                                               : B.FloorDepth[k]);
        if (depth != B.FloorDepth[k]) {
            B.FloorDepth[k] = depth;
            changed = true;
        }
    }
    // The stored heights are written back, with signals blocked, before the message opens. The
    // message moves the focus and can cause another reading, which then finds valid numbers and
    // does not complain again.
    if (refused) {
        m_filling = true;
        {
            const QSignalBlocker block(m_levelGrid);
            for (int k = 1; k <= 4; ++k)
                if (QTableWidgetItem* h = m_levelGrid->item(k - 1, 0))
                    h->setText(twoDecimals(B.FloorHeight[k]));
        }
        m_filling = false;
        newkelvrawerr::KELVRAShowMessage(BracingMainRules::NotAboveZero);
    }
    markChanged(changed);
    if (changed)
        ShowBuildingResults();
}

void TMainForm::rotatePlanClick()
{
    TBuildingData& B = Current();
    B.RotateBuilding = static_cast<quint8>(BracingMainRules::NextRotation(B.RotateBuilding));
    markChanged(true);
    // Refills the whole building, since turning the plan also changes which wall faces which
    // compass direction in the labels and totals.
    ShowCurrentBuilding();
}

void TMainForm::includeClicked(int Wall, bool On)
{
    TBuildingData& B = Current();
    // Same order A, B, C, D as m_include, so the index given by the connection selects the
    // matching flag.
    bool* flags[4] = {&B.IncludeA, &B.IncludeB, &B.IncludeC, &B.IncludeD};
    markChanged(*flags[Wall] != On);
    *flags[Wall] = On;
    ShowBuildingResults();
}

void TMainForm::newBuildingClick()
{
    TBracingDesignData& data = *BracingDesignData;
    // The -1 stands for no building to remove. The added building is the last one, which is then
    // made current.
    data.SetArraySize(data.GetNumBuildings() + 1, -1, BracingSystemData->defaults());
    data.PutCurrentBuildingNumber(data.GetNumBuildings());
    ShowCurrentBuilding();
}

void TMainForm::deleteBuildingClick()
{
    TBracingDesignData& data = *BracingDesignData;
    // The count does not fall below one. With three buildings and number 3 current the call asks
    // for two without number 3, and the current number is then brought down to 2.
    data.SetArraySize(std::max(data.GetNumBuildings() - 1, 1), data.GetCurrentBuildingNumber(),
                      BracingSystemData->defaults());
    // the number stays, within the buildings left: after the last one the new last
    data.PutCurrentBuildingNumber(data.GetCurrentBuildingNumber());
    ShowCurrentBuilding();
}

void TMainForm::ShowPressuresClick()
{
    newkelvrawerr::KELVRAShowMessage(BracingMainRules::PressuresMessage(Current()));
}

// Answering No to the save question still prints the job as it stands in memory; cancelling, or a
// failed save, stops the printing.
void TMainForm::PrintBuildings(bool AllBuildings)
{
    if (!QuerySaveChanges())
        return;
    TBracingDesignData& data = *BracingDesignData;
    const int current = data.GetCurrentBuildingNumber();
    PrintGuarded([&] {
        m_printer->SetTitle(QStringLiteral("Bracing"));
        m_printer->BeginDoc();
        KXFont font;
        SystemData->GetFontRec(font);
        KXCanvas& canvas = m_printer->GetCanvas();
        canvas.setFont(KXFontMap::toQFont(font));
        // The image is never shown: it gives the measuring canvas a device with the printer's
        // resolution, so text measures as it will print. Dots per inch become dots per metre, 600
        // giving 23622, and the lower bound of 1 keeps the result above zero.
        QImage image(8, 8, QImage::Format_RGB32);
        const int dpm = std::max(1, canvas.logicalDpiY()) * 10000 / 254;
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        KXPainterCanvas measuring(&image);
        measuring.setFont(canvas.font());
        PrintLocRec area;
        BracingOutPut::PrintBracingForceSummary(canvas, measuring, AllBuildings, area, nullptr, m_printer, 0,
                                                *SystemData, ClientData, m_systemPath, data);
        data.PutCurrentBuildingNumber(current);
        m_printer->EndDoc();
    });
    // Repeated outside the guarded block, so the user's building is current again even if the
    // block ended before reaching its own reset.
    data.PutCurrentBuildingNumber(current);
}

void TMainForm::selectPrinterClick()
{
    const QStringList& printers = m_printer->GetPrinters();
    // QStringList::value gives an empty name when the index is outside the list, so having no
    // printer selected needs no separate test.
    const QString currentName = printers.value(m_printer->GetPrinterIndex());
    if (const std::optional<QString> chosen = ChoosePlatformPrinter(this, currentName))
        PrinterSelectionAdapter(*m_printer).selectPrinter(*chosen);
}

void TMainForm::fontsClick()
{
    KXFont font;
    SystemData->GetFontRec(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(font), this);
    // The stored font is passed along so that fromQFont can keep what the dialog does not set.
    // PrintBuildings reads the font from SystemData for each printout, so the choice holds from
    // the next one.
    if (ok)
        SystemData->PutFontRec(fromQFont(chosen, font));
}

void TMainForm::helpGuideClick()
{
    const QDir folder(m_systemPath);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files)) {
        // Just the base name is compared, without regard to case, so the guide may have whatever
        // extension its document type needs. The first match in the system folder is opened.
        if (entry.completeBaseName().compare(BracingMainRules::HelpGuideName, Qt::CaseInsensitive) == 0) {
            SuiteProgramStarter::OpenDocument(entry.absoluteFilePath());
            return;
        }
    }
    newkelvrawerr::KELVRAShowMessage(BracingMainRules::HelpGuideMissing);
}

} // namespace BracingMain
