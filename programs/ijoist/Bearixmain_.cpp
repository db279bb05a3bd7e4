/*
 * Runs the main window, where the user chooses connection details by clicking hot spots on a
 * group's picture. The visible state is painted into one image, m_canvas: choosing a group loads
 * its records, DrawDetailPicture paints the picture and scales the records into m_rects, and
 * MarkSelectedDetails frames the job's choices. DetailArea copies that image to the screen and
 * passes the mouse back to the form. Start-up checks wait for FirstPaint, which also settles
 * between job mode and exchange mode. m_changed marks unsaved choices, and closeEvent writes what
 * the session leaves behind.
 */
#include "programs/ijoist/Bearixmain_.h"

#include "programs/ijoist/BearixDeleteSelectionsDlg.h"
#include "programs/ijoist/BearixMainRules.h"
#include "programs/ijoist/BearixNewDetailDlg.h"
#include "programs/ijoist/BearixResults1.h"
#include "programs/ijoist/BearixSelectedDetailDlg.h"
#include "programs/ijoist/BearixShowSelectionsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/InstallationValues.h"
#include "dialogs/PlatformPrinterDialog.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "dialogs/WorkProgramFrameRules.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace Bearixmain_ {

namespace {
const QString Caption = QStringLiteral("Lumora Spanza Details");
const QString DxfFolder = QStringLiteral("DXF/");
// The order is that of m_groupButtons: 0 floor, 1 roof, 2 Ivarta, 3 special. The constructor,
// FirstPaint and SetGroupPicture index this list by number, so both orders must change together.
const QStringList GroupPictures = {QStringLiteral("floorj.jpg"), QStringLiteral("roof.jpg"),
                                   QStringLiteral("Ivarta.jpg"), QStringLiteral("special.jpg")};

// Starts from the old record so that fields a QFont does not supply here survive. A font sized in
// pixels reports a point size of -1, and the old size then stays.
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

// A TRect's right and bottom edges lie just outside the area, while both corner points given to
// QRect lie inside it. Left 10 and Right 20 cover the pixels 10 to 19, a width of 10.
QRect toQRect(const TRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}
} // namespace

// The picture image: paints the canvas and hands the pointer to the window.
class DetailArea final : public QWidget {
public:
    DetailArea(TMainForm& Form, QWidget* Parent) : QWidget(Parent), m_form(Form)
    {
        setObjectName(QStringLiteral("DetailCanvas"));
        // Without tracking, move events arrive only while a button is held, and hot spots would
        // not light up under a passing pointer.
        setMouseTracking(true);
    }

protected:
    // m_canvas can still be null before the first picture is drawn; drawImage then paints nothing
    // and the white background remains.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, m_form.m_canvas);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_form.m_dragging)
            m_form.RubberBandMove(e->position().toPoint());
        else
            m_form.DetailMouseMove(e->position().toPoint());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        // While m_setState is on, a press starts a new rectangle and does not choose the hot spot
        // under it.
        if (m_form.m_setState)
            m_form.RubberBandPress(e->position().toPoint());
        else
            m_form.DetailClick(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Releases that end an ordinary click are ignored, since DetailClick has already acted on
        // the press.
        if (m_form.m_dragging)
            m_form.RubberBandRelease(e->position().toPoint());
    }

private:
    TMainForm& m_form;
};

TMainForm::TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer, QWidget* Parent)
    : QMainWindow(Parent), m_systemPath(SystemPath), m_printer(Printer ? Printer : KELVRAPrinter())
{
    setObjectName(QStringLiteral("BearixMainForm"));
    setWindowTitle(Caption);
    QDir(m_systemPath).mkpath(QStringLiteral("Jobs"));
    PrinterSelectionAdapter printers(*m_printer);
    // Made before the frame, which is given a reference to it, and before the file chooser below,
    // which reads it whenever the printer asks for a PDF name.
    SystemData = std::make_unique<TLumoraSystemData>(m_systemPath, &printers);
    m_printer->SetPDFFileChooser([this](const QString& Title) { return ChoosePrintoutFile(*SystemData, Title); });
    const TInstallationValues installation = ReadInstallationValues(m_systemPath);
    m_frame = std::make_unique<WorkProgramFrame>(m_systemPath, *SystemData, ClientData, m_printer,
                                                 installation.VanrUserID, installation.UseInVantreesOffice);
    Details.Init();
    BearixSystemData.Load(m_systemPath);

    DetailCanvas = new DetailArea(*this, this);
    setCentralWidget(DetailCanvas);
    HintLabel = new QLabel(this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    JobLabel = new QLabel(this);
    JobLabel->setObjectName(QStringLiteral("JobLabel"));
    ReferenceLabel = new QLabel(this);
    ReferenceLabel->setObjectName(QStringLiteral("ReferenceLabel"));
    statusBar()->addWidget(HintLabel, 1);
    statusBar()->addWidget(FileLabel, 1);
    statusBar()->addWidget(JobLabel);
    statusBar()->addWidget(ReferenceLabel);
    // Status tips reach the status bar as temporary messages. Copying the text keeps it in
    // HintLabel, and the empty message sent when a tip ends clears the label again.
    connect(statusBar(), &QStatusBar::messageChanged, HintLabel, &QLabel::setText);
    buildMenus();
    buildToolBars();

    // the window takes the size of the floor picture (else the roof's)
    QSize picture;
    // The roof picture is looked at only when the floor picture gives no valid size, because a
    // valid floor size ends the loop.
    for (const QString& name : {GroupPictures[0], GroupPictures[1]}) {
        const QSize s = QImageReader(m_systemPath + DxfFolder + name).size();
        if (s.isValid()) {
            picture = picture.isValid() ? picture.expandedTo(s) : s;
            if (name == GroupPictures[0])
                break;
        }
    }
    if (picture.isValid()) {
        DetailCanvas->setFixedSize(picture);
        m_canvas = QImage(picture, QImage::Format_RGB32);
        m_canvas.fill(Qt::white);
    } else {
        // With no picture size to go by, m_canvas stays null here and DrawDetailPicture creates it
        // from the widget's size when it first runs.
        DetailCanvas->setMinimumSize(692, 440);
    }
}

TMainForm::~TMainForm()
{
    // The printer is not owned by this window and can outlive it, while the chooser set in the
    // constructor holds a pointer to the window. Leaving it in place would let a later PDF
    // printout call into a destroyed form.
    m_printer->SetPDFFileChooser({});
}

void TMainForm::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    m_fileMenu->addAction(QStringLiteral("New")); // the toolbar's New makes a job
    m_fileMenu->addAction(QStringLiteral("Open"), this, &TMainForm::OpenBtnClick);
    m_fileMenu->addAction(QStringLiteral("Save"), this, [this] { SaveBtnClick(); });
    m_fileMenu->addAction(QStringLiteral("Save As"), this, [this] { SaveAs1Click(); });
    m_fileMenu->addAction(QStringLiteral("Exit"), this, &TMainForm::ExitBtnClick);
    m_recentSeparator = m_fileMenu->addSeparator();
    // The entries start without text and UpdateFileLabel has the frame fill them. Job numbers
    // count from 1, so entry 0 opens recent job 1.
    for (int i = 0; i < 10; ++i)
        m_recentFiles[i] = m_fileMenu->addAction(QString(), this, [this, i] { OpenLastFile(i + 1); });
    m_clientMenu = menuBar()->addAction(QStringLiteral("Client Details"), this, [this] {
        TakeoffDialogServices::jobDialogs().ShowClientDataDlg(m_frame->DialogContext(), false);
        ShowJobLabels();
    });
    m_deleteMenu = menuBar()->addAction(QStringLiteral("Delete Selections"), this, &TMainForm::DeleteSelectionsClick);
    QMenu* print = menuBar()->addMenu(QStringLiteral("Print"));
    m_currentDetail = print->addAction(QStringLiteral("Current Detail"), this, &TMainForm::CurrentDetailClick);
    m_currentDetail->setVisible(false);
    print->addAction(QStringLiteral("List Of All Details"), this, &TMainForm::ListOfAllDetailsClick);
    print->addAction(QStringLiteral("Select Printer"), this, [this] {
        const QStringList& printers = m_printer->GetPrinters();
        const QString currentName = printers.value(m_printer->GetPrinterIndex());
        // No value comes back when the dialog ends without a choice, and the printer then stays as
        // it was.
        if (const std::optional<QString> chosen = ChoosePlatformPrinter(this, currentName))
            PrinterSelectionAdapter(*m_printer).selectPrinter(*chosen);
    });
    m_systemMenu = menuBar()->addMenu(QStringLiteral("System"));
    m_systemMenu->addAction(QStringLiteral("System Values"), this, [this] {
        TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(m_frame->DialogContext());
    });
    m_systemMenu->addAction(QStringLiteral("Fonts"), this, &TMainForm::fontsClick);
    m_systemMenu->addAction(QStringLiteral("User Details"), this, [this] {
        TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(m_frame->DialogContext());
    });
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help Guide"), this, [this] { m_frame->OpenHelpGuide(); });
    m_aboutItem = help->addAction(QStringLiteral("About"), this,
                                  [] { TakeoffDialogServices::jobDialogs().ShowAboutDlg(); });
    // The menu for editing hot spots is built hidden. Ctrl+Alt+Shift+F makes it visible, except in
    // exchange mode, where FirstPaint disables the shortcut and ShowFeatures1Click checks the mode
    // as well.
    m_features = new QMenu(QStringLiteral("Features"), this);
    m_features->addAction(QStringLiteral("Set Hot Spots"), this, &TMainForm::SetHotSpotsClick);
    m_showHotSpotsItem = m_features->addAction(QStringLiteral("Show Hot Spots"), this, &TMainForm::ShowHotSpotsClick);
    m_features->addAction(QStringLiteral("Delete Hot Spots"), this, &TMainForm::DeleteHotSpotsClick);
    m_features->addAction(QStringLiteral("Save Hot Spots"), this, [this] { SaveHotSpotsClick(); });
    m_features->addAction(QStringLiteral("Edit Hot Spots"), this, &TMainForm::EditHotSpotsClick);
    m_featuresAction = menuBar()->addMenu(m_features);
    m_featuresAction->setVisible(false);
    m_showFeatures = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F), this);
    connect(m_showFeatures, &QShortcut::activated, this, &TMainForm::ShowFeatures1Click);
}

void TMainForm::buildToolBars()
{
    auto bar = [this](const QString& name) {
        auto* t = addToolBar(name);
        t->setObjectName(name);
        t->setMovable(true);
        return t;
    };
    // The order of m_toolBars is also the order of the stored positions: closeEvent saves bar 0 as
    // toolbar 1 and bar 3 as toolbar 4.
    m_toolBars[0] = bar(QStringLiteral("ExitToolBar"));
    QAction* exit = m_toolBars[0]->addAction(QStringLiteral("Exit"), this, &TMainForm::ExitBtnClick);
    exit->setStatusTip(QStringLiteral("Exit the program"));
    m_toolBars[1] = bar(QStringLiteral("FileToolBar"));
    m_newBtn = m_toolBars[1]->addAction(QStringLiteral("New"), this, &TMainForm::NewBtnClick);
    m_newBtn->setStatusTip(QStringLiteral("Create a new job"));
    m_openBtn = m_toolBars[1]->addAction(QStringLiteral("Open"), this, &TMainForm::OpenBtnClick);
    m_openBtn->setStatusTip(QStringLiteral("Open an existing job"));
    m_saveBtn = m_toolBars[1]->addAction(QStringLiteral("Save"), this, [this] { SaveBtnClick(); });
    m_saveBtn->setStatusTip(QStringLiteral("Save the current job"));
    m_toolBars[2] = bar(QStringLiteral("DetailsToolBar"));
    const QStringList captions = {QStringLiteral("Floor Details"), QStringLiteral("Roof Details"),
                                  QStringLiteral("Ivarta"), QStringLiteral("Special")};
    const QStringList hints = {QStringLiteral("View the floor details"), QStringLiteral("View the roof details"),
                               QString(), QString()};
    for (int i = 0; i < 4; ++i) {
        m_groupButtons[i] = new QRadioButton(captions[i], m_toolBars[2]);
        m_groupButtons[i]->setObjectName(QStringList{"FloorDetailsBtn", "RoofDetailsBtn", "IvartaBtn", "SpecialBtn"}[i]);
        m_groupButtons[i]->setStatusTip(hints[i]);
        // A widget in a toolbar is shown and hidden through its action, not through the widget
        // itself. FirstPaint reaches the Special button as the last action of this bar, so nothing
        // may be added after it.
        QAction* a = m_toolBars[2]->addWidget(m_groupButtons[i]);
        if (i == 3)
            a->setVisible(false);
        // clicked is not sent by setChecked, so ChooseGroup can check the button itself without
        // calling itself again.
        connect(m_groupButtons[i], &QRadioButton::clicked, this, [this, i] { ChooseGroup(i); });
    }
    m_groupButtons[0]->setChecked(true);
    m_toolBars[3] = bar(QStringLiteral("ViewSelectionsToolBar"));
    QAction* view = m_toolBars[3]->addAction(QStringLiteral("View Selections"), this, &TMainForm::ViewSelectionsClick);
    view->setStatusTip(QStringLiteral("View the selected Bearix details"));
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (m_firstPaintDone || m_closing)
        return;
    HintLabel->clear();
    // The zero timer lets the show event finish before FirstPaint opens message boxes or closes
    // the window. If a second show event comes before the timer fires, two calls are queued and
    // the test at the top of FirstPaint stops the later one.
    QTimer::singleShot(0, this, [this] { FirstPaint(); });
}

void TMainForm::refuse(const QString& Message, bool Error)
{
    if (Error)
        newkelvrawerr::KELVRAMessageDlg(Message, mtError, mbOK, 0);
    else
        newkelvrawerr::KELVRAShowMessage(Message);
    // Must be set before close(), because closeEvent then neither asks about saving nor writes the
    // system data.
    m_refused = true;
    close();
}

void TMainForm::FirstPaint()
{
    if (m_firstPaintDone)
        return;
    m_firstPaintDone = true;
    m_link = TakeoffStartup::ReadProgramLink(m_systemPath, 3, {1}, BearixMainRules::ExchangeFile);
    const bool exchange = QFileInfo::exists(m_systemPath + BearixMainRules::ExchangeFile);
    const BearixMainRules::TLinkCheck check =
        BearixMainRules::CheckLinks(m_link.LinkFileExists, m_link.Number, m_link.HostProgramName, exchange);
    if (check.Refused) {
        refuse(check.Message, false);
        return;
    }
    const QString host = BearixMainRules::HostDisplayName(m_link.HostProgramName);
    for (const QString& name : {QStringLiteral("Roofdata.sys"), QStringLiteral("flordata.sys")})
        if (!QFileInfo::exists(m_systemPath + name)) {
            refuse(QStringLiteral("File not found : %1\nRe-install %2.").arg(name, host), true);
            return;
        }
    // Only the floor and roof pictures are required to start. When the Ivarta or special picture
    // is absent, DrawDetailPicture shows its notice for that group instead.
    for (const QString& name : {GroupPictures[0], GroupPictures[1]})
        if (!QFileInfo::exists(m_systemPath + DxfFolder + name)) {
            refuse(QStringLiteral("File not found : %1\nRe-install %2.")
                       .arg(QDir::toNativeSeparators(m_systemPath + DxfFolder + name), host),
                   true);
            return;
        }
    m_toolBars[2]->actions().last()->setVisible(m_frame->UseInVantreesOffice());
    ChooseGroup(0);
    // In exchange mode no job is loaded here. The menus and buttons that create, open or save a
    // job are switched off, and closeEvent passes the choices on as the answer file.
    if (check.ExchangeMode) {
        m_exchangeMode = true;
        for (QMenu* menu : {m_fileMenu, m_systemMenu})
            menu->menuAction()->setEnabled(false);
        for (QAction* a : {m_clientMenu, m_deleteMenu, m_aboutItem, m_newBtn, m_openBtn, m_saveBtn})
            a->setEnabled(false);
        m_showFeatures->setEnabled(false);
        for (QLabel* label : {HintLabel, FileLabel, JobLabel, ReferenceLabel})
            label->clear();
    } else if (WorkProgramFrameRules::LastJobExists(*SystemData)) {
        LoadJob();
        MarkSelectedDetails();
    } else {
        // With no last job to reopen, the window goes straight to making a new one.
        NewBtnClick();
    }
    ShowJobLabels();
    UpdateFileLabel();
}

// Reads the job that SystemData names as the last one, so the frame must have settled the path and
// name beforehand. The picture is not redrawn here; callers follow with MarkSelectedDetails.
void TMainForm::LoadJob()
{
    m_frame->LoadJobHeader();
    Selected.Load(SuitePaths::fromStored(SystemData->GetLastFilePath()), SystemData->GetLastFileName(), m_systemPath);
}

void TMainForm::ShowJobLabels()
{
    JobLabel->setText(WorkProgramFrameRules::JobLabelText(ClientData));
    ReferenceLabel->setText(WorkProgramFrameRules::ReferenceLabelText(ClientData));
}

void TMainForm::UpdateFileLabel()
{
    FileLabel->setText(WorkProgramFrameRules::FileLabelText(*SystemData));
    m_frame->ShowRecentJobs(m_recentSeparator, m_recentFiles);
}

// The parameters run roof, floor, special, Ivarta, unlike the buttons. They are all bool, so
// swapped arguments would compile and quietly work on the wrong group. The buttons share one
// parent and exclude each other, so at most one flag is set.
void TMainForm::groupFlags(bool& Roof, bool& Floor, bool& Special, bool& Ivarta) const
{
    Floor = m_groupButtons[0]->isChecked();
    Roof = m_groupButtons[1]->isChecked();
    Ivarta = m_groupButtons[2]->isChecked();
    Special = m_groupButtons[3]->isChecked();
}

void TMainForm::SetGroupPicture(bool Roof, bool Floor, bool Special, bool Ivarta)
{
    QString name;
    if (Roof)
        name = GroupPictures[1];
    else if (Floor)
        name = GroupPictures[0];
    else if (Ivarta)
        name = GroupPictures[2];
    else if (Special)
        name = GroupPictures[3];
    // With no group checked the previous picture stays.
    if (name.isEmpty())
        return;
    m_groupPicture = m_systemPath + DxfFolder + name;
    // A file that cannot be read gives a null image, which DrawDetailPicture answers with its
    // notice.
    m_groupImage = QImage(m_groupPicture);
}

void TMainForm::ChooseGroup(int Group)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The flags are read back from the buttons, so the button has to be checked first. After a
    // click it already is, but FirstPaint calls this method directly.
    m_groupButtons[Group]->setChecked(true);
    bool roof, floor, special, ivarta;
    groupFlags(roof, floor, special, ivarta);
    Details.Load(roof, floor, special, ivarta, m_rects, m_systemPath);
    SetGroupPicture(roof, floor, special, ivarta);
    MarkSelectedDetails();
    QGuiApplication::restoreOverrideCursor();
}

void TMainForm::reloadCurrentGroup()
{
    // the dialogs and the list printout load other groups into the details
    bool roof, floor, special, ivarta;
    // Only the records are read again; the group's picture is still in m_groupImage.
    groupFlags(roof, floor, special, ivarta);
    Details.Load(roof, floor, special, ivarta, m_rects, m_systemPath);
    MarkSelectedDetails();
}

void TMainForm::DrawDetailPicture()
{
    // The canvas is about to be repainted, so the pixels saved under a lit hot spot are out of
    // date. Without this reset, restoreHover would later paste a piece of the old picture into the
    // new one.
    m_nothingInverted = true;
    m_hover = 0;
    // An image with a zero side is null and cannot be painted on, hence the minimum of one pixel
    // each way.
    if (m_canvas.isNull())
        m_canvas = QImage(DetailCanvas->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
    if (m_groupPicture.isEmpty() || !QFileInfo(m_groupPicture).isFile() || m_groupImage.isNull()) {
        QPainter p(&m_canvas);
        QFont f(QStringLiteral("Arial"), 16, QFont::Bold);
        p.setFont(f);
        // drawText takes the baseline; adding the ascent puts the top of the first line at 50.
        p.drawText(150, 50 + p.fontMetrics().ascent(), QStringLiteral("UNABLE TO FIND DETAIL DRAWING"));
        p.drawText(150, 50 + p.fontMetrics().height() + p.fontMetrics().ascent(),
                   QStringLiteral("CONTACT VANTREE TIMBER FOR MORE INFORMATION"));
        m_currentDetail->setEnabled(false);
        // With no rectangles left, neither hovering nor clicking finds a hot spot on the notice.
        m_rects.clear();
        DetailCanvas->update();
        return;
    }
    // a smaller picture is centred, a larger one fills the canvas
    const QSize pic = m_groupImage.size();
    // Each direction is settled by itself. On a canvas 700 wide, a picture of 500 gets left 100
    // and width 500, while one of 900 is squeezed to left 0 and width 700, so its proportions can
    // change. setLeft keeps the right edge where it is, which is why setWidth has to follow it.
    QRect box;
    if (pic.width() < m_canvas.width())
        box.setLeft((m_canvas.width() - pic.width()) / 2), box.setWidth(pic.width());
    else
        box.setLeft(0), box.setWidth(m_canvas.width());
    if (pic.height() < m_canvas.height())
        box.setTop((m_canvas.height() - pic.height()) / 2), box.setHeight(pic.height());
    else
        box.setTop(0), box.setHeight(m_canvas.height());
    {
        // The block ends this painter before DrawHotSpots opens its own, since an image takes one
        // active painter at a time.
        QPainter p(&m_canvas);
        p.drawImage(box, m_groupImage);
    }
    BuildHotSpots();
    DrawHotSpots();
    m_currentDetail->setEnabled(true);
    DetailCanvas->update();
}

void TMainForm::BuildHotSpots()
{
    // The records keep their own coordinates and m_rects holds them scaled to the canvas, so the
    // list must be built again whenever the records change. It must also be filled before
    // DrawHotSpots, which reads it.
    m_rects.clear();
    for (const TRectangleData& r : Details.records())
        m_rects.push_back(TselectRect{BearixMainRules::ScaleRectangle(m_canvas.height(), m_canvas.width(), r.OrigDepth,
                                                                      r.OrigWidth, r.CoOrd),
                                      r.SearchNum, QString()});
}

void TMainForm::DrawHotSpots()
{
    if (!m_showHotSpots)
        return;
    QPainter p(&m_canvas);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    for (const TselectRect& r : m_rects)
        p.drawRect(toQRect(r.R));
    DetailCanvas->update();
}

// Paints the whole canvas anew: picture, hot spots if they are shown, then a thin red frame round
// each chosen detail of the group on view. Callers use it after changes to the records, the
// choices or the view, as nothing painted earlier has to be erased singly.
void TMainForm::MarkSelectedDetails()
{
    DrawDetailPicture();
    bool roof, floor, special, ivarta;
    groupFlags(roof, floor, special, ivarta);
    // Opened only after DrawDetailPicture has returned, because that method uses painters on the
    // same image.
    QPainter p(&m_canvas);
    p.setPen(QPen(Qt::red, 1));
    p.setBrush(Qt::NoBrush);
    for (const TSelectedRecord& s : Selected.records()) {
        if (!((s.Roof_ && roof) || (s.Floor && floor) || (s.Ivarta && ivarta) || (s.Special && special)))
            continue;
        for (const TRectangleData& d : Details.records()) {
            // Moves the details cursor, which GetDXFFile below reads. The cursor does not return
            // to where it was, so code that needs a particular record must set it again after a
            // redraw, as HotSpotClicked does.
            if (!Details.SetSearchNum(d.SearchNum))
                continue;
            // a choice is stored under the drawing's name, which may have a metafile twin
            const QString twin = QFileInfo(Details.GetDXFFile(true, m_systemPath)).fileName().toUpper();
            const QString name = d.DXFFile.toUpper();
            // Both sides are put in upper case, so a choice stored as "a1.dxf" still matches a
            // record named "A1.DXF".
            const QString chosen = s.ConnectFName.toUpper();
            if (chosen != twin && chosen != name)
                continue;
            // The frame lies two pixels outside the hot spot. A spot starting at 100 is framed
            // from 98, so inverting the spot under the pointer leaves the frame untouched.
            for (const TselectRect& r : m_rects)
                if (r.Id == d.SearchNum)
                    p.drawRect(toQRect(TRect{r.R.Left - 2, r.R.Top - 2, r.R.Right + 2, r.R.Bottom + 2}));
        }
    }
    p.end();
    DetailCanvas->update();
}

// Puts the saved pixels back where they came from. A second call does nothing, because the flag is
// set again at the end.
void TMainForm::restoreHover()
{
    if (m_nothingInverted)
        return;
    QPainter p(&m_canvas);
    p.drawImage(m_savedAt, m_saved);
    m_nothingInverted = true;
}

void TMainForm::DetailMouseMove(QPoint Point)
{
    if (m_dragging || m_setState)
        return;
    int number = 0;
    QRect found;
    // The first rectangle that holds the point wins. DetailClick searches in the same order, so
    // where two overlap, the one that lights up is the one a click opens.
    for (const TselectRect& r : m_rects)
        if (toQRect(r.R).contains(Point)) {
            number = r.Id;
            found = toQRect(r.R);
            break;
        }
    // While the pointer stays within one hot spot nothing is repainted; otherwise the spot would
    // be restored and inverted again at each small move.
    if (number == m_hover && number != 0)
        return;
    // Must come before the copy below: if the old and new spots overlap, the copy would otherwise
    // save pixels that are still inverted.
    restoreHover();
    m_hover = number;
    if (number == 0) {
        DetailCanvas->unsetCursor();
        DetailCanvas->update();
        return;
    }
    // the hot spot's pixels are kept and drawn back inverted
    found = found.intersected(m_canvas.rect());
    // The area has been clipped to the canvas, and the clipped corner is what is remembered, so
    // the saved piece goes back exactly where it was taken.
    m_saved = m_canvas.copy(found);
    m_savedAt = found.topLeft();
    m_nothingInverted = false;
    QImage inverted = m_saved;
    inverted.invertPixels();
    {
        QPainter p(&m_canvas);
        p.drawImage(m_savedAt, inverted);
    }
    DetailCanvas->setCursor(Qt::PointingHandCursor);
    DetailCanvas->update();
}

void TMainForm::DetailClick(QPoint Point)
{
    if (m_dragging)
        return;
    // The spot is put back before a dialog can open, and m_hover is set to 0 so that the next move
    // over the same spot lights it again.
    restoreHover();
    m_hover = 0;
    int number = 0;
    for (const TselectRect& r : m_rects)
        if (toQRect(r.R).contains(Point)) {
            number = r.Id;
            break;
        }
    if (number != 0)
        HotSpotClicked(number);
}

void TMainForm::HotSpotClicked(int N)
{
    // Puts the details cursor on the clicked record. ShowSelectedDetailDlg is given no number and
    // works on the record under that cursor.
    if (!Details.SetSearchNum(N))
        return;
    // The delete and edit states last for one click. They are cleared before the question or
    // dialog opens, so answering No ends the state too.
    if (m_deleteState) {
        m_deleteState = false;
        if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove the current hot spot"),
                                            mtInformation, mbYes | mbNo, 0) == mrYes)
            Details.RemoveRectangleData(N);
    } else if (m_editState) {
        m_editState = false;
        ShowNewDetailDlg(this, m_systemPath, true, N, m_canvas.height(), m_canvas.width(), Details, TRect{});
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
        // True comes back for an accepted or deleted choice; a cancelled dialog leaves m_changed
        // as it was.
        if (ShowSelectedDetailDlg(this, m_systemPath, Details, Selected, *SystemData, ClientData, m_printer))
            m_changed = true;
    }
    // Runs after all three branches, so that m_rects and the frames follow a removed, edited or
    // newly chosen detail.
    MarkSelectedDetails();
}

void TMainForm::RubberBandPress(QPoint Point)
{
    m_dragging = true;
    // The band's corner lies 16 pixels right of and below the pointer, and RubberBandMove adds the
    // same offset. A press at (100, 50) starts at (116, 66), and moving to (140, 90) ends at (156,
    // 106): 40 by 40, just as far as the pointer went.
    const QPoint start = Point + QPoint(16, 16);
    m_band = TRect{start.x(), start.y(), start.x(), start.y()};
    DetailCanvas->setCursor(Qt::CrossCursor);
}

void TMainForm::RubberBandMove(QPoint Point)
{
    // A band can only grow to the right and down. Moving above or left of the start gives a height
    // or width of zero, not a negative one.
    m_band.Bottom = std::max(m_band.Top, Point.y() + 16);
    m_band.Right = std::max(m_band.Left, Point.x() + 16);
    // The full redraw wipes the band of the previous move, which was painted into the same canvas.
    MarkSelectedDetails();
    QPainter p(&m_canvas);
    p.setPen(QPen(Qt::red, 1));
    p.drawRect(toQRect(m_band));
    p.end();
    DetailCanvas->update();
}

void TMainForm::RubberBandRelease(QPoint Point)
{
    // Both states end here, also when the rectangle is turned down below, so m_setState has to be
    // switched on again for another try.
    m_dragging = false;
    m_setState = false;
    RubberBandMove(Point);
    DetailCanvas->unsetCursor();
    for (const TRectangleData& d : Details.records()) {
        // The band is in canvas pixels, so each stored rectangle is scaled to the canvas before
        // the two are compared.
        const TRect stored = BearixMainRules::ScaleRectangle(m_canvas.height(), m_canvas.width(), d.OrigDepth,
                                                             d.OrigWidth, d.CoOrd);
        // Tested both ways round, so the outcome does not depend on which rectangle is passed
        // first.
        if (BearixMainRules::RectanglesOverlap(stored, m_band) || BearixMainRules::RectanglesOverlap(m_band, stored)) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Current Rectangle overlaps detail %1, search number %2. "
                                                            "Rectangle not added.")
                                                 .arg(d.DetailNum)
                                                 .arg(d.SearchNum));
            return;
        }
    }
    ShowNewDetailDlg(this, m_systemPath, false, Details.GetNumRectangles(), m_canvas.height(), m_canvas.width(),
                     Details, m_band);
    MarkSelectedDetails();
}

void TMainForm::ShowHotSpotsClick()
{
    m_showHotSpots = !m_showHotSpots;
    m_showHotSpotsItem->setText(m_showHotSpots ? QStringLiteral("Hide Hot Spots") : QStringLiteral("Show Hot Spots"));
    // The frames are painted into the canvas itself, so hiding them takes a full redraw.
    MarkSelectedDetails();
}

bool TMainForm::SaveHotSpotsClick()
{
    bool roof, floor, special, ivarta;
    // The records are saved under the group whose button is checked, which is the one on view.
    groupFlags(roof, floor, special, ivarta);
    if (Details.Save(roof, floor, special, ivarta, m_systemPath))
        return true;
    newkelvrawerr::KELVRAShowMessage(Details.lastError());
    return false;
}

void TMainForm::ShowFeatures1Click()
{
    if (!m_exchangeMode)
        m_featuresAction->setVisible(true);
}

void TMainForm::NewBtnClick()
{
    // a new job drops the choices of this one only when the user says so
    if (!QuerySaveChanges())
        return;
    // When NewJob succeeds, SystemData names the new job, and loading from there replaces the
    // choices held so far. When it does not, both the choices and m_changed are left alone.
    if (m_frame->NewJob(WorkProgramFrameRules::JobNeeded)) {
        Selected.Load(SuitePaths::fromStored(SystemData->GetLastFilePath()), SystemData->GetLastFileName(),
                      m_systemPath);
        m_changed = false;
    }
    MarkSelectedDetails();
    ShowJobLabels();
    UpdateFileLabel();
}

void TMainForm::OpenBtnClick()
{
    // The job chooser opens only when the question about unsaved choices lets the action go on. If
    // either step says no, the present job and m_changed stay untouched.
    if (!QuerySaveChanges() || !m_frame->ChooseJobToOpen())
        return;
    LoadJob();
    MarkSelectedDetails();
    ShowJobLabels();
    UpdateFileLabel();
    m_changed = false;
}

void TMainForm::OpenLastFile(int N)
{
    // N counts from 1, as the menu entries pass it. The question about unsaved choices comes
    // before the job is switched, since saving writes to the job SystemData names at that moment.
    if (!QuerySaveChanges() || !m_frame->ChooseRecentJob(N))
        return;
    LoadJob();
    MarkSelectedDetails();
    ShowJobLabels();
    UpdateFileLabel();
    m_changed = false;
}

bool TMainForm::SaveBtnClick()
{
    // A job without a name goes to SaveAs1Click, which comes back here once a name has been
    // chosen.
    if (SystemData->GetLastFileName().isEmpty())
        return SaveAs1Click();
    // The header is written before the choices. Either failure returns before m_changed is
    // cleared, so the job still counts as unsaved and the next attempt to leave it asks again.
    if (!m_frame->SaveJobHeader())
        return false;
    if (!Selected.Save(SuitePaths::fromStored(SystemData->GetLastFilePath()), SystemData->GetLastFileName())) {
        newkelvrawerr::KELVRAShowMessage(Selected.lastError());
        return false;
    }
    m_changed = false;
    return true;
}

bool TMainForm::SaveAs1Click()
{
    if (!m_frame->ChooseSaveAsJob())
        return false;
    const bool saved = SaveBtnClick();
    // Also done after a failed save, because the choice of a job has already gone through by then.
    UpdateFileLabel();
    return saved;
}

void TMainForm::ExitBtnClick()
{
    close();
}

// False means the caller must give up its action. The save button's method is passed in, and its
// result tells the frame whether the choices were really written.
bool TMainForm::QuerySaveChanges()
{
    return m_frame->QuerySaveChanges(m_changed, [this] { return SaveBtnClick(); });
}

void TMainForm::DeleteSelectionsClick()
{
    if (ShowDeleteSelectionsDlg(this, m_systemPath, Details, Selected, m_frame->UseInVantreesOffice()))
        m_changed = true;
    reloadCurrentGroup();
}

void TMainForm::ViewSelectionsClick()
{
    ShowShowSelectionsDlg(this, m_systemPath, Selected, *SystemData, Details, m_frame->UseInVantreesOffice());
    reloadCurrentGroup();
}

void TMainForm::ListOfAllDetailsClick()
{
    ShowVantreeStatusDlg(this, QStringLiteral("Printing"), false);
    WriteVantreeStatusDlgLabel(1, QStringLiteral("Roof Details"));
    PrintGuarded([&] {
        m_printer->SetTitle(QStringLiteral("Details"));
        m_printer->BeginDoc();
        KXCanvas& canvas = m_printer->GetCanvas();
        KXFont font;
        SystemData->GetFontRec(font);
        QFont f = KXFontMap::toQFont(font);
        f.setPointSize(8);
        canvas.setFont(f);
        struct G {
            bool roof, floor, special, ivarta;
            const char* status;
            const char* heading;
            const char* none;
        };
        // The flags follow the struct's order of roof, floor, special, Ivarta, so the third entry
        // sets the fourth flag. The order of the entries is the order of the printed groups.
        QList<G> groups{{true, false, false, false, "Roof Details", "ROOF DETAILS", "No roof details have been found"},
                        {false, true, false, false, "Floor Details", "FLOOR DETAILS",
                         "No floor details have been found"},
                        {false, false, false, true, "Ivarta Details", "IVARTA DETAILS",
                         "No Ivarta details have been found"}};
        if (m_frame->UseInVantreesOffice())
            groups.append({false, false, true, false, "Special Details", "SPECIAL DETAILS",
                           "No special details have been found"});
        bool printed = false;
        for (const G& g : groups) {
            WriteVantreeStatusDlgLabel(1, QString::fromLatin1(g.status));
            // A local list takes the rectangles, so m_rects keeps those of the group on view.
            // Details itself is overwritten, which the reload at the end puts right.
            TselectRectList rects;
            Details.Load(g.roof, g.floor, g.special, g.ivarta, rects, m_systemPath);
            if (Details.GetNumRectangles() == 0) {
                newkelvrawerr::KELVRAShowMessage(QString::fromLatin1(g.none));
                continue;
            }
            // Tests whether something has been printed and not the position in the list. If there
            // are no roof details, the floor details start on the first page without a blank one
            // before them.
            if (printed)
                m_printer->NewPage();
            BearixResults1::PrintPZJoistSchedule(canvas, nullptr, m_printer, nullptr, QString::fromLatin1(g.heading),
                                                 m_systemPath, Details, &ClientData, *SystemData);
            printed = true;
        }
        m_printer->EndDoc();
    });
    // Closing the status window and reloading the group stand after the guarded block, so a
    // printout that returns early from it does not skip them.
    FreeVantreeStatusDlg();
    reloadCurrentGroup();
}

void TMainForm::CurrentDetailClick()
{
    if (m_groupPicture.isEmpty() || !QFileInfo(m_groupPicture).isFile())
        return;
    ShowVantreeStatusDlg(this, QStringLiteral("Printing"), false);
    WriteVantreeStatusDlgLabel(1, QStringLiteral("Current Detail"));
    // Set before BeginDoc so that it holds from the first page, and put back to portrait
    // afterwards because the other printouts use the same printer object.
    m_printer->SetOrientation(poLandscape);
    PrintGuarded([&] {
        m_printer->BeginDoc();
        KXCanvas& canvas = m_printer->GetCanvas();
        KXFont font;
        SystemData->GetFontRec(font);
        QFont f = KXFontMap::toQFont(font);
        f.setPointSize(8);
        canvas.setFont(f);
        // The border is drawn first and returns the area that the picture is then drawn into.
        const PrintLocRec area = TakeOffPrintUnit::PrintOutBorder(m_printer, nullptr, &canvas, 0, 0, 0, m_systemPath,
                                                                  &ClientData, SystemData.get());
        BearixResults1::DrawPicture(canvas, nullptr, area, m_groupPicture, true);
        m_printer->EndDoc();
    });
    m_printer->SetOrientation(poPortrait);
    FreeVantreeStatusDlg();
}

void TMainForm::fontsClick()
{
    KXFont font;
    SystemData->GetFontRec(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(font), this);
    if (ok)
        SystemData->PutFontRec(fromQFont(chosen, font));
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // Once the closing work has started, a further close event is accepted without repeating it.
    if (m_closing) {
        Event->accept();
        return;
    }
    // in job mode every way of closing asks, so the close box loses no choices
    if (!m_refused && !m_exchangeMode && m_firstPaintDone && !QuerySaveChanges()) {
        Event->ignore();
        return;
    }
    m_closing = true;
    // Read now because ProgramAtClose needs the answer further down and the file is removed at the
    // end.
    const bool exchange = QFileInfo::exists(m_systemPath + BearixMainRules::ExchangeFile);
    // An answer from an earlier session goes first, so a session in job mode does not leave an old
    // one behind.
    QFile::remove(m_systemPath + BearixMainRules::AnswerFile);
    // the answer is whole on disk before the composer sees its link file go
    if (m_exchangeMode) {
        QString error;
        if (!BearixMainRules::WriteAnswer(m_systemPath, Selected, &error))
            newkelvrawerr::KELVRAShowMessage(error);
    }
    // A refused start leaves the stored system data as it was. From here on a failed write shows a
    // message but does not stop the window from closing.
    if (!m_refused) {
        PrinterSelectionAdapter printers(*m_printer);
        if (!SystemData->Save(m_systemPath, &printers))
            newkelvrawerr::KELVRAShowMessage(SystemData->lastError());
    }
    // Toolbar numbers start at 1, and PutToolbarPosX and PutToolbarPosY ignore a number outside 1
    // to 4, so passing i itself would lose the first bar and shift the rest.
    for (int i = 0; i < 4; ++i) {
        BearixSystemData.PutToolbarPosX(i + 1, m_toolBars[i]->x());
        BearixSystemData.PutToolbarPosY(i + 1, m_toolBars[i]->y());
    }
    if (!BearixSystemData.Save(m_systemPath))
        newkelvrawerr::KELVRAShowMessage(BearixSystemData.lastError());
    m_frame->StartProgramAtClose(BearixMainRules::ProgramAtClose(m_link.Number, m_link.HostProgramName, exchange));
    // Stays in place until the answer, the settings and the toolbar positions have been dealt
    // with.
    QFile::remove(m_systemPath + BearixMainRules::ExchangeFile);
    Event->accept();
}

} // namespace Bearixmain_
