/*
 * Builds the main window around pages of bracket pictures and turns a press on a picture into a
 * dialog for that bracket. The constructor prepares settings, menus and toolbars; the first
 * showEvent queues FirstPaint, which creates m_pages, reads the two link files and settles whether
 * the window runs in link mode. In link mode one chosen bracket is written as the answer and the
 * window closes; otherwise an accepted choice marks the job as changed, to be saved with it.
 * Paging and zoom commands change m_pages first and then call ShowPage, which brings the buttons
 * and the picture area up to date. closeEvent stores the settings and ends the link.
 */
#include "programs/connections/ConnectionsMain.h"

#include "programs/connections/SelectedConnectionRules.h"
#include "programs/connections/TNewConnectionDlg.h"
#include "programs/connections/TKODRELCodesDlg.h"
#include "programs/connections/TSelectedConnectionDlg.h"
#include "programs/connections/TSelectedConnectionsDlg.h"
#include "programs/connections/TSetCostsDlg.h"
#include "programs/connections/TViewAllConnectionsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/InstallationValues.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/WorkProgramFrameRules.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace ConnectionsMain {

// The page of pictures as laid out, at its own size; a press is handed
// to the window.
class PictureArea : public QWidget {
public:
    PictureArea(TMainForm& Window, QWidget* Parent) : QWidget(Parent), m_window(Window)
    {
        setObjectName(QStringLiteral("Image1"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Until FirstPaint has created m_pages, pages() would dereference a null pointer, so an
        // earlier paint gives only the white ground.
        if (m_window.firstPaintDone())
            p.drawImage(0, 0, m_window.pages().Image1());
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        // The page image is drawn unscaled at 0,0, so a position in this widget is also the
        // position in the image and needs no conversion.
        if (Event->button() == Qt::LeftButton)
            m_window.Image1MouseDown(Event->position().toPoint());
    }

private:
    TMainForm& m_window;
};

namespace {

using namespace ConnectionsMainRules;

// The index here is the index in m_toolBars, and index + 1 is the number the saved toolbar
// positions go by. Reordering the names without the buttons and the saved positions would mix up
// the bars.
const char* const ToolBarNames[] = {"ExitToolBar", "FileToolBar", "SelectionToolBar", "PageToolBar", "ZoomToolBar"};

// Starts from the earlier font, so whatever is not set below keeps its old value.
KXFont fromQFont(const QFont& Font, const KXFont& Was)
{
    KXFont f = Was;
    f.name = Font.family();
    // A QFont sized in pixels reports a point size of -1; the earlier size then stays.
    if (Font.pointSize() > 0)
        f.setSize(Font.pointSize());
    f.setStyle(fsBold, Font.bold());
    f.setStyle(fsItalic, Font.italic());
    f.setStyle(fsUnderline, Font.underline());
    f.setStyle(fsStrikeOut, Font.strikeOut());
    return f;
}

void removeProgramFile(const QString& SystemPath, const QString& Name)
{
    QFile::remove(SuitePaths::resolve(SystemPath, Name));
}

} // namespace

// SystemData has to exist before the chooser, the frame and the client data make use of it, and
// ConnectionSystemData before buildToolBars, which ends by reading the saved bar positions from
// it.
TMainForm::TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer, QWidget* Parent)
    : QMainWindow(Parent), m_systemPath(SystemPath), m_printer(Printer ? Printer : KELVRAPrinter())
{
    setObjectName(QStringLiteral("ConnectionsMainForm"));
    setWindowTitle(Caption);
    QDir(m_systemPath).mkpath(QStringLiteral("Jobs"));

    PrinterSelectionAdapter printers(*m_printer);
    SystemData = std::make_unique<TLumoraSystemData>(m_systemPath, &printers);
    m_printer->SetPDFFileChooser([this](const QString& Title) { return ChoosePrintoutFile(*SystemData, Title); });
    const TInstallationValues installation = ReadInstallationValues(m_systemPath);
    m_frame = std::make_unique<WorkProgramFrame>(m_systemPath, *SystemData, ClientData, m_printer,
                                                 installation.VanrUserID, installation.UseInVantreesOffice);
    ConnectionSystemData = std::make_unique<TConnectionSystemData>(m_systemPath);

    m_area = new PictureArea(*this, this);
    setCentralWidget(m_area);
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
    // the hints of the menus and buttons show in the footer
    connect(statusBar(), &QStatusBar::messageChanged, HintLabel, &QLabel::setText);

    buildMenus();
    buildToolBars();
    setMinimumSize(600, 480);
}

TMainForm::~TMainForm()
{
    // The chooser set in the constructor captures this window, while the printer object belongs to
    // someone else and can outlive it. Clearing the chooser keeps the printer from calling into a
    // destroyed window.
    m_printer->SetPDFFileChooser({});
}

// Wraps the work of a menu entry or button so that the focus returns to where it was. When the
// work has closed the window, m_closing is set and the focus is left alone; a close the user
// cancelled leaves m_closing false, so the focus is still restored.
template <typename Work>
void TMainForm::command(Work work)
{
    m_frame->Focus.SaveFocusForCommand(m_area);
    work();
    if (!m_closing)
        m_frame->Focus.RestoreSavedFocus();
}

void TMainForm::buildMenus()
{
    // Work is captured by value, because the lambda passed in is gone by the time the action is
    // triggered.
    const auto item = [this](QMenu* Menu, const QString& Caption, auto Work) {
        QAction* a = Menu->addAction(Caption);
        connect(a, &QAction::triggered, this, [this, Work] { command(Work); });
        return a;
    };
    m_fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    item(m_fileMenu, QStringLiteral("New"), [this] { NewBtnClick(); });
    item(m_fileMenu, QStringLiteral("Open"), [this] { OpenBtnClick(); });
    item(m_fileMenu, QStringLiteral("Save"), [this] { SaveBtnClick(); });
    item(m_fileMenu, QStringLiteral("Save As"), [this] { SaveAs1Click(); });
    item(m_fileMenu, QStringLiteral("Exit"), [this] { ExitBtnClick(); });
    m_recentSeparator = m_fileMenu->addSeparator();
    // The ten entries start without text; ShowFileDetails hands them, with the separator, to the
    // frame to fill. The index counts from 0 but the job number from 1: entry 0 is named
    // "LastFile1" and calls OpenLastFile(1).
    for (int n = 0; n < 10; ++n) {
        m_recentFiles[n] = item(m_fileMenu, QString(), [this, n] { OpenLastFile(n + 1); });
        m_recentFiles[n]->setObjectName(QStringLiteral("LastFile") + QString::number(n + 1));
    }

    m_clientMenu = menuBar()->addAction(QStringLiteral("Client Details"));
    // This entry sits directly on the menu bar, not in a menu, so it calls command itself. The
    // labels are set again because the dialog may have changed the client data they show.
    connect(m_clientMenu, &QAction::triggered, this, [this] {
        command([this] {
            TakeoffDialogServices::jobDialogs().ShowClientDataDlg(m_frame->DialogContext(), false);
            ShowJobLabels();
        });
    });

    m_systemMenu = menuBar()->addMenu(QStringLiteral("System"));
    item(m_systemMenu, QStringLiteral("System Values"),
         [this] { TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(m_frame->DialogContext()); });
    item(m_systemMenu, QStringLiteral("Fonts"), [this] { fontsClick(); });
    item(m_systemMenu, QStringLiteral("User Details"),
         [this] { TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(m_frame->DialogContext()); });
    m_setCosts = item(m_systemMenu, QStringLiteral("Set Costs Of Brackets"), [this] {
        ShowSetCostsDlg(this, m_systemPath, SystemData->GetDataBaseSystemPath(m_systemPath, false),
                        SystemData->GetDataBaseSystemPath(m_systemPath, true), m_frame->VanrUserID());
    });
    // Stays hidden until FirstPaint shows it for an installation with UseInVantreesOffice set.
    m_setCosts->setVisible(false);
    item(m_systemMenu, QStringLiteral("Recreate Pages"), [this] {
        m_pages->RecreatePages1Click();
        ShowPage();
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    item(help, QStringLiteral("Help Guide"), [this] { m_frame->OpenHelpGuide(); });
    m_aboutItem = item(help, QStringLiteral("About"), [] { TakeoffDialogServices::jobDialogs().ShowAboutDlg(); });

    m_features = new QMenu(QStringLiteral("Features"), this);
    item(m_features, QStringLiteral("Set/Edit Design Data"), [this] { SetEditDesignData1Click(); });
    item(m_features, QStringLiteral("Set Pictures In Order"), [this] {
        m_pages->SetPicturesInOrder1Click(this);
        ShowPage();
    });
    item(m_features, QStringLiteral("Show All Connections On File"), [this] { ShowAllConnectionsOnFile1Click(); });
    item(m_features, QStringLiteral("Set KODREL Codes"), [this] { SetKODRELCodes1Click(); });
    m_featuresAction = menuBar()->addMenu(m_features);
    // Hidden until Ctrl+Shift+Alt+F is pressed. FirstPaint disables the shortcut in link mode, and
    // ShowFeatures1Click checks the mode once more.
    m_featuresAction->setVisible(false);
    m_showFeatures = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F), this);
    connect(m_showFeatures, &QShortcut::activated, this, &TMainForm::ShowFeatures1Click);
}

// Creates and fills the five bars first; they join the window only in placeToolBars, once their
// order is known.
void TMainForm::buildToolBars()
{
    for (int i = 0; i < 5; ++i) {
        m_toolBars[i] = new QToolBar(QString::fromLatin1(ToolBarNames[i]), this);
        m_toolBars[i]->setObjectName(QString::fromLatin1(ToolBarNames[i]));
    }
    const auto button = [this](QToolBar* Bar, const QString& Text, const QString& Hint, const char* Name,
                               auto Work) {
        QAction* a = Bar->addAction(Text);
        a->setObjectName(QString::fromLatin1(Name));
        a->setToolTip(Hint);
        // The status tip is what reaches HintLabel, by way of the status bar's messageChanged
        // signal connected in the constructor; the tool tip alone would not.
        a->setStatusTip(Hint);
        connect(a, &QAction::triggered, this, [this, Work] { command(Work); });
        return a;
    };
    button(m_toolBars[0], QStringLiteral("Exit"), QStringLiteral("Exit the program"), "ExitBtn",
           [this] { ExitBtnClick(); });
    m_newBtn = button(m_toolBars[1], QStringLiteral("New"), QStringLiteral("Create a new job"), "NewBtn",
                      [this] { NewBtnClick(); });
    m_openBtn = button(m_toolBars[1], QStringLiteral("Open"), QStringLiteral("Open an existing job"), "OpenBtn",
                       [this] { OpenBtnClick(); });
    m_saveBtn = button(m_toolBars[1], QStringLiteral("Save"), QStringLiteral("Save the current job"), "SaveBtn",
                       [this] { SaveBtnClick(); });
    m_viewSelectedBtn = button(m_toolBars[2], QStringLiteral("View Selected Connections"),
                               QStringLiteral("View a schedule of the selected connections"), "ViewSelectedBtn",
                               [this] {
                                   ShowSelectedDlg(this, m_systemPath, *SystemData, m_frame->VanrUserID(), ClientData,
                                                   SelectedDetails);
                               });
    m_previousBtn = button(m_toolBars[3], QStringLiteral(" Previous Page"),
                           QStringLiteral("View the previous page of connections"), "PreviousPageBtn", [this] {
                               m_pages->PreviousPage1Click();
                               ShowPage();
                           });
    m_nextBtn = button(m_toolBars[3], QStringLiteral("Next Page"), QStringLiteral("View the next page of connections"),
                       "NextPageBtn", [this] {
                           m_pages->NextPage1Click();
                           ShowPage();
                       });
    m_zoomOutBtn = button(m_toolBars[4], QStringLiteral("Zoom Out"), QStringLiteral("Show more pictures on a page"),
                          "ZoomOutBtn", [this] {
                              m_pages->ZoomOut1Click();
                              ShowPage();
                          });
    m_zoomInBtn = button(m_toolBars[4], QStringLiteral("Zoom In"), QStringLiteral("Show larger pictures"),
                         "ZoomInBtn", [this] {
                             m_pages->ZoomIn1Click();
                             ShowPage();
                         });
    placeToolBars();
}

void TMainForm::placeToolBars()
{
    // the bars stand in the rows and the order they were left in: top
    // position first, then the left
    std::array<int, 5> order{0, 1, 2, 3, 4};
    const TConnectionSystemData& s = *ConnectionSystemData;
    // Being stable, the sort leaves bars with equal positions in their built order, so five equal
    // positions give one row in the order of ToolBarNames. With y of 0, 0, 30, 0, 30 and x of 0,
    // 200, 0, 100, 150 for bars 1 to 5 the order becomes 1, 4, 2, 3, 5.
    std::stable_sort(order.begin(), order.end(), [&s](int a, int b) {
        const int ya = s.GetToolbarPosY(a + 1), yb = s.GetToolbarPosY(b + 1);
        return ya != yb ? ya < yb : s.GetToolbarPosX(a + 1) < s.GetToolbarPosX(b + 1);
    });
    int row = s.GetToolbarPosY(order[0] + 1);
    for (int i : order) {
        // A new row begins wherever y differs at all from that of the bar before. In the example
        // above the only break comes before bar 3, giving the rows 1, 4, 2 and 3, 5.
        if (s.GetToolbarPosY(i + 1) != row) {
            addToolBarBreak();
            row = s.GetToolbarPosY(i + 1);
        }
        addToolBar(Qt::TopToolBarArea, m_toolBars[i]);
    }
}

// A window can be shown more than once, for instance after being hidden; the size and the first
// paint are dealt with only until FirstPaint has run.
void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (m_firstPaintDone || m_closing)
        return;
    HintLabel->clear();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The zero timer lets showEvent return to the event loop first, so the resize can take effect
    // before FirstPaint reads the size of m_area for the pages.
    QTimer::singleShot(0, this, [this] { FirstPaint(); });
}

void TMainForm::refuse(const QString& Message, bool Error)
{
    if (Error)
        newkelvrawerr::KELVRAMessageDlg(Message, mtError, mbOK, 0);
    else
        newkelvrawerr::KELVRAShowMessage(Message);
    // Must be set before close(), because closeEvent reads it to leave out the question about
    // unsaved changes and the saving of SystemData.
    m_refused = true;
    close();
}

// Runs its work once, even if several shows have queued it. The order matters: pages, link files,
// refusal check, catalogue, job, and only then the layout.
void TMainForm::FirstPaint()
{
    if (m_firstPaintDone)
        return;
    // The pages must exist before m_firstPaintDone is set, since paintEvent and Image1MouseDown
    // take that flag as proof that m_pages is there. The message boxes further down run their own
    // event loop, in which the area may already be repainted.
    m_pages = std::make_unique<ConnectionPages>(m_systemPath, m_area->size());
    m_firstPaintDone = true;
    m_link = ReadConnectionsLink(m_systemPath);
    NotSelectorLink = m_link.OtherProgramRunning;
    bool error = false;
    // An empty text means the program may go on. Otherwise the error flag chooses between an error
    // box and a plain message, and the window closes before any job is loaded.
    const QString refused = FirstPaintCheck(m_systemPath, m_link, &error);
    if (!refused.isEmpty()) {
        refuse(refused, error);
        return;
    }
    m_setCosts->setVisible(m_frame->UseInVantreesOffice());
    m_brackets = ReadBracketsLink(m_systemPath);
    // an older catalogue is brought to the current layout before anything reads it
    TConnectionDesignData catalogue;
    // A failed conversion is reported, but the start goes on.
    if (!catalogue.ConvertOlderCatalogue(m_systemPath))
        newkelvrawerr::KELVRAShowMessage(catalogue.lastError());
    if (m_brackets.Exists) {
        m_linkMode = true;
        ClientData.Load(m_brackets.LastFilePath, m_brackets.LastFileName, m_systemPath, *SystemData,
                        m_frame->VanrUserID(), m_frame->UseInVantreesOffice(), true);
        // The entries for changing or opening a job are switched off here, while the Exit button,
        // paging and zoom stay usable. The labels cleared below stay empty for the job because
        // ShowJobLabels does nothing in link mode.
        for (QMenu* menu : {m_fileMenu, m_systemMenu})
            menu->menuAction()->setEnabled(false);
        for (QAction* a : {m_clientMenu, m_aboutItem, m_newBtn, m_openBtn, m_saveBtn, m_viewSelectedBtn})
            a->setEnabled(false);
        m_showFeatures->setEnabled(false);
        for (QLabel* label : {HintLabel, FileLabel, JobLabel, ReferenceLabel})
            label->clear();
        // the pages are laid out again for the caller's timber
        removeProgramFile(m_systemPath, ConnectionPictureList::ConnDataFile);
    } else {
        if (WorkProgramFrameRules::LastJobExists(*SystemData))
            LoadJob();
        else
            NewBtnClick();
        ShowJobLabels();
        ShowFileDetails();
    }
    // Zoom and timber size have to be set before RecreatePages1Click lays the pages out. The
    // stored zoom must also be fetched before the first ShowPage, because SetZoomButtons writes
    // the zoom of the pages back over it.
    m_pages->ZoomFact = ConnectionSystemData->GetZoomFact();
    m_pages->TimberDepth = m_brackets.TimberDepth;
    m_pages->TimberWidth = m_brackets.TimberWidth;
    m_pages->RecreatePages1Click();
    ShowPage();
    // the caller's member as the pages show it: no depth, or nothing fits
    const QStringList notes = LinkModeTimberNotes(m_brackets, m_pages->PlacedCount);
    if (m_linkMode && !notes.isEmpty())
        newkelvrawerr::KELVRAShowMessage(notes.join(u'\n'));
}

void TMainForm::ShowPage()
{
    SetZoomButtons();
    // update() only schedules a repaint; paintEvent fetches the current page image when it runs.
    m_area->update();
}

void TMainForm::SetZoomButtons()
{
    m_zoomOutBtn->setEnabled(m_pages->ZoomOutEnabled());
    m_zoomInBtn->setEnabled(m_pages->ZoomInEnabled());
    m_previousBtn->setEnabled(m_pages->PreviousPageEnabled);
    m_nextBtn->setEnabled(m_pages->NextPageEnabled);
    // Keeps the stored zoom in step with the pages after each ShowPage, so closeEvent has nothing
    // left to collect.
    ConnectionSystemData->PutZoomFact(m_pages->ZoomFact);
}

// Tries both parts even when the header fails, so the chosen brackets are still read; the result
// is true only when both succeeded.
bool TMainForm::LoadJob()
{
    bool ok = m_frame->LoadJobHeader();
    if (!SelectedDetails.Load(SystemData->GetLastFilePath(), SystemData->GetLastFileName())) {
        newkelvrawerr::KELVRAShowMessage(SelectedDetails.lastError());
        ok = false;
    }
    return ok;
}

void TMainForm::ShowJobLabels()
{
    if (m_linkMode)
        return;
    JobLabel->setText(WorkProgramFrameRules::JobLabelText(ClientData));
    ReferenceLabel->setText(WorkProgramFrameRules::ReferenceLabelText(ClientData));
}

// Also refreshes the recent jobs in the File menu, so it is called after each step that may change
// the current job file.
void TMainForm::ShowFileDetails()
{
    FileLabel->setText(WorkProgramFrameRules::FileLabelText(*SystemData));
    m_frame->ShowRecentJobs(m_recentSeparator, m_recentFiles);
}

void TMainForm::Image1MouseDown(QPoint Point)
{
    // Before the first paint there are no pages to ask, and after a refusal the window is only
    // waiting to close.
    if (!m_firstPaintDone || m_refused)
        return;
    // Picture numbers start at 1, which leaves 0 free to mean that no picture lies under the
    // point.
    const int number = m_pages->pictureAt(Point);
    if (number == 0) {
        newkelvrawerr::KELVRAShowMessage(NoConnectionFound);
        return;
    }
    PictureClicked(number);
}

void TMainForm::PictureClicked(int Number)
{
    const auto& list = m_pages->pictures();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [Number](const ConnectionPictureList::TConnectData& d) { return d.Number == Number; });
    // The click area can outlast its picture, so both the list entry and the file itself are
    // checked before a dialog opens on them.
    if (found == list.end()
        || SelectedConnectionRules::PictureFileAsNamed(m_systemPath, found->Name).isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(DetailNotFound);
        return;
    }
    // Copied out of the list, so the name holds even if the list changes while a dialog is open.
    const QString picture = found->Name;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_editDesignDataMode) {
        // The design data mode lasts for one click: it is cleared before the dialog opens, and the
        // next picture is chosen in the normal way again.
        m_editDesignDataMode = false;
        QGuiApplication::restoreOverrideCursor();
        ShowNewConnectionDlg(this, m_systemPath, picture);
        return;
    }
    // Override cursors apply to the whole application and are stacked, so each path takes the wait
    // cursor off again before its dialog opens.
    QGuiApplication::restoreOverrideCursor();
    QString name;
    int option = 0;
    if (!ShowSelectedConnectionDlg(this, m_systemPath, picture, m_linkMode, *SystemData, ClientData, SelectedDetails,
                                   m_brackets.ReactUp, m_brackets.ReactDown, name, option, m_frame->VanrUserID(),
                                   m_printer))
        return;
    if (m_linkMode) {
        QString error;
        // If the answer cannot be written the window stays open, so the user can choose again.
        // After a successful write close() leads to closeEvent, which ends the link.
        if (!WriteAnswer(m_systemPath, name, option, &error)) {
            newkelvrawerr::KELVRAShowMessage(error);
            return;
        }
        close();
        return;
    }
    m_jobChanged = true;
}

// Also called by FirstPaint when there is no last job; m_jobChanged is still false then. If no job
// is created, the flag and the chosen brackets stay as they were.
void TMainForm::NewBtnClick()
{
    if (!QuerySaveChanges())
        return;
    if (m_frame->NewJob(WorkProgramFrameRules::JobNeeded)) {
        SelectedDetails.Load(SystemData->GetLastFilePath(), SystemData->GetLastFileName());
        m_jobChanged = false;
    }
    ShowJobLabels();
    ShowFileDetails();
}

void TMainForm::OpenBtnClick()
{
    // The question has to come first: SaveBtnClick writes to the last file held in SystemData, the
    // same place LoadJob reads the chosen job from. Asked afterwards, the old choices would be
    // saved under the newly chosen job. Cancelling either step leaves the current job as it is.
    if (!QuerySaveChanges() || !m_frame->ChooseJobToOpen())
        return;
    LoadJob();
    m_jobChanged = false;
    ShowJobLabels();
    ShowFileDetails();
}

void TMainForm::OpenLastFile(int N)
{
    // N counts from 1, and the question comes before the choice for the same reason as in
    // OpenBtnClick.
    if (!QuerySaveChanges() || !m_frame->ChooseRecentJob(N))
        return;
    LoadJob();
    m_jobChanged = false;
    ShowJobLabels();
    ShowFileDetails();
}

bool TMainForm::SaveBtnClick()
{
    // This method and SaveAs1Click call each other, so they rely on ChooseSaveAsJob having set a
    // file name when it returns true.
    if (SystemData->GetLastFileName().isEmpty())
        return SaveAs1Click();
    // When the header or the brackets cannot be saved, m_jobChanged keeps its value, so unsaved
    // choices are asked about again later.
    if (!m_frame->SaveJobHeader())
        return false;
    if (!SelectedDetails.Save(SuitePaths::fromStored(SystemData->GetLastFilePath()), SystemData->GetLastFileName())) {
        newkelvrawerr::KELVRAShowMessage(SelectedDetails.lastError());
        return false;
    }
    m_jobChanged = false;
    return true;
}

bool TMainForm::SaveAs1Click()
{
    if (!m_frame->ChooseSaveAsJob())
        return false;
    const bool saved = SaveBtnClick();
    // Shown even after a failed save, because the job may already carry its new name.
    ShowFileDetails();
    return saved;
}

void TMainForm::ExitBtnClick()
{
    close();
}

// False means that the caller must stop and leave the job open. The save is passed in as a
// function, so the frame can run it if the user wants it and take its result into account.
bool TMainForm::QuerySaveChanges()
{
    return m_frame->QuerySaveChanges(m_jobChanged, [this] { return SaveBtnClick(); });
}

void TMainForm::ShowAllConnectionsOnFile1Click()
{
    ShowViewAllConnectionsDlg(this, m_systemPath);
}

void TMainForm::SetKODRELCodes1Click()
{
    ShowKODRELCodesDlg(this, m_systemPath);
}

void TMainForm::ShowFeatures1Click()
{
    if (!m_linkMode)
        m_featuresAction->setVisible(true);
}

void TMainForm::fontsClick()
{
    // The stored font is both what the dialog opens with and the base for fromQFont; cancelling
    // leaves it untouched.
    KXFont font;
    SystemData->GetFontRec(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(font), this);
    if (ok)
        SystemData->PutFontRec(fromQFont(chosen, font));
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // A further close event after the first accepted one passes straight through, so the settings
    // are stored and the next program started only once.
    if (m_closing) {
        Event->accept();
        return;
    }
    // every way of closing a job asks, so the close box loses no choices
    if (!m_refused && !m_linkMode && m_firstPaintDone && !QuerySaveChanges()) {
        Event->ignore();
        return;
    }
    // Set only after the user can no longer cancel, since command reads it to decide whether the
    // focus is restored.
    m_closing = true;
    for (int i = 0; i < 5; ++i) {
        // Bar numbers count from 1 here as in placeToolBars, which sorts by these values at the
        // next start.
        ConnectionSystemData->PutToolbarPosX(i + 1, m_toolBars[i]->x());
        ConnectionSystemData->PutToolbarPosY(i + 1, m_toolBars[i]->y());
    }
    // A failed write of these settings, or of SystemData below, is reported but does not keep the
    // window open.
    if (!ConnectionSystemData->Free(m_systemPath))
        newkelvrawerr::KELVRAShowMessage(ConnectionSystemData->lastError());
    if (!m_refused) {
        PrinterSelectionAdapter printers(*m_printer);
        if (!SystemData->Save(m_systemPath, &printers))
            newkelvrawerr::KELVRAShowMessage(SystemData->lastError());
    }
    // The link file is read again instead of using m_brackets, so its state at closing decides
    // what follows, not the one at the start.
    const bool bracketsLink = ReadBracketsLink(m_systemPath).Exists;
    if (bracketsLink || NotSelectorLink)
        removeProgramFile(m_systemPath, ConnectionPictureList::ConnDataFile);
    else
        m_frame->StartProgramAtClose(ProgramToStart(m_link, bracketsLink));
    // the answer is whole on disk before the caller sees its link file go
    QString error;
    if (bracketsLink && !FinishLinkMode(m_systemPath, &error))
        newkelvrawerr::KELVRAShowMessage(error);
    Event->accept();
}

} // namespace ConnectionsMain
