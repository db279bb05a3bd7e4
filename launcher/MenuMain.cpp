#include "launcher/MenuMain.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/JobEmail.h"
#include "dialogs/LumoraVersion.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/SuiteProgramLink.h"
#include "dialogs/SuiteProgramStarter.h"
#include "launcher/LumoraSelectUserDlg.h"
#include "launcher/MenuMainRules.h"
#include "launcher/MenuSelectionDlg.h"
#include "model/jobs/JobFileCheck.h"
#include "model/jobs/JobFileNames.h"
#include "model/jobs/JobFileOperations.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJobFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace MenuMain {

namespace {

class TimerTickSource final : public TTickSource {
public:
    TimerTickSource() { m_timer.setInterval(1000); }
    void start(std::function<void()> Tick) override
    {
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, std::move(Tick));
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

// The highlight drawn over the hot spot under the mouse.
QImage makeHighlight()
{
    QImage image(152, 27, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 27);
    gradient.setColorAt(0.0, QColor(250, 200, 90));
    gradient.setColorAt(1.0, QColor(190, 110, 20));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(120, 60, 0));
    painter.drawRect(0, 0, 151, 26);
    return image;
}

} // namespace

class TMenuPicture final : public QWidget {
public:
    explicit TMenuPicture(TMainForm& Owner) : m_owner(Owner) { setMouseTracking(true); }
    QImage Shown;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!Shown.isNull())
            painter.drawImage(rect(), Shown);
    }
    void mouseMoveEvent(QMouseEvent* Event) override { m_owner.Image1MouseMove(Event->position().toPoint()); }
    void mousePressEvent(QMouseEvent*) override { m_owner.Image1MouseDown(); }

private:
    TMainForm& m_owner;
};

TMainForm::TMainForm(const QString& SystemPath, QWidget* parent)
    : QMainWindow(parent)
    , m_systemPath(SystemPath)
    , m_timer1(std::make_unique<TimerTickSource>())
{
    setWindowTitle(QStringLiteral("Lumora"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    FormCreate();
}

TMainForm::~TMainForm()
{
    KELVRAPrinter()->SetPDFFileChooser({});
}

void TMainForm::FormCreate()
{
    QDir().mkpath(SuitePaths::resolve(m_systemPath, QStringLiteral("Jobs")));
    m_installation = ReadInstallationValues(m_systemPath);
    m_systemData = std::make_unique<TLumoraSystemData>(m_systemPath, nullptr);
    // with no printer queue (or the file printer chosen) each document goes
    // to the PDF file the user names, beside the job at first
    KELVRAPrinter()->SetPDFFileChooser(
        [this](const QString& Title) { return ChoosePrintoutFile(*m_systemData, Title); });
    m_clientData.Init(m_installation.UseInVantreesOffice);
    m_menuSettings.Load(m_systemPath);
    m_highlight = makeHighlight();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    buildToolBars();
    layout->addWidget(m_controlBar);

    m_scrollBox = new QScrollArea(central);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_image1 = new TMenuPicture(*this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_scrollBox->setWidget(m_image1);
    layout->addWidget(m_scrollBox);
    buildFooter();
    layout->addWidget(m_hintLabel->parentWidget());
    setCentralWidget(central);

    // the window is fitted to the picture, when there is one
    const QString picture = SuitePaths::resolve(m_systemPath, MenuPictureName);
    QImage image;
    if (QFileInfo(picture).isFile() && image.load(picture)) {
        m_image1->move(0, 0);
        m_image1->resize(image.size());
        m_scrollBox->setFixedSize(image.size());
    } else {
        m_scrollBox->setFixedSize(460, 300);
    }

    m_versionLabel = new QLabel(m_image1);
    m_versionLabel->setText(QStringLiteral("Version ") + KelvraCompString::Real_to_str(GetLumoraVersionNumber(), 0, 2, 2));
    m_releaseDateLabel = new QLabel(m_image1);
    m_releaseDateLabel->setText(QStringLiteral("Release Date ") + GetLumoraReleaseDate());
    for (QLabel* label : {m_versionLabel, m_releaseDateLabel}) {
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->adjustSize();
    }
    const int width = m_scrollBox->width();
    m_versionLabel->move(width - m_versionLabel->width() - 10, 2);
    m_releaseDateLabel->move(width - m_releaseDateLabel->width() - 10,
                             m_versionLabel->y() + m_versionLabel->height() + 2);

    // the caption labels of the hot spots
    QFont captionFont;
    // Tahoma where it is installed, else a sans font of its width
    captionFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    captionFont.setPixelSize(15);
    captionFont.setBold(true);
    for (const THotSpot& spot : HotSpots()) {
        const bool quick = spot.Number == QuickDesignSpot;
        auto* label = new QLabel(quick ? QStringLiteral("Quick") : spot.Caption, m_image1);
        QFont font = captionFont;
        font.setItalic(quick);
        label->setFont(font);
        label->adjustSize();
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_captionLabels.append({spot.Number, label});
        if (quick) {
            auto* design = new QLabel(QStringLiteral("Design"), m_image1);
            design->setFont(captionFont);
            design->adjustSize();
            design->setMouseTracking(true);
            design->installEventFilter(this);
            m_captionLabels.append({spot.Number, design});
        }
    }
    adjustSize();
    setFixedSize(sizeHint());
    // opens centred on the screen
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(this->width() / 2, this->height() / 2));
}

void TMainForm::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("New")), &QAction::triggered, this, [this] { NewBtnClick(); });
    connect(file->addAction(QStringLiteral("Open")), &QAction::triggered, this, [this] { OpenBtnClick(); });
    connect(file->addAction(QStringLiteral("Save")), &QAction::triggered, this, [this] { SaveBtnClick(); });
    connect(file->addAction(QStringLiteral("Save As")), &QAction::triggered, this, [this] { SaveAs1Click(); });
    file->addSeparator();
    connect(file->addAction(QStringLiteral("Client Details")), &QAction::triggered, this,
            [this] { ClientDetails1Click(); });
    m_n2 = file->addSeparator();
    for (int n = 1; n <= 10; ++n) {
        QAction* item = file->addAction(QString());
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, n] { OpenRecentFile(n); });
        m_lastFileActions.append(item);
    }
    file->addSeparator();
    connect(file->addAction(QStringLiteral("Exit")), &QAction::triggered, this, [this] { Exit1Click(); });

    QMenu* system = menuBar()->addMenu(QStringLiteral("&System"));
    connect(system->addAction(QStringLiteral("System Values")), &QAction::triggered, this,
            [this] { SystemValues1Click(); });
    m_setTimberCosts = system->addAction(QStringLiteral("Set Timber Costs"));
    m_setTimberCosts->setVisible(m_installation.UseInVantreesOffice);
    connect(m_setTimberCosts, &QAction::triggered, this, [this] { SetTimberCosts1Click(); });
    connect(system->addAction(QStringLiteral("Fonts")), &QAction::triggered, this, [this] { Fonts1Click(); });
    connect(system->addAction(QStringLiteral("User Details")), &QAction::triggered, this,
            [this] { UserDetails1Click(); });
    connect(system->addAction(QStringLiteral("Email Job to Vantree")), &QAction::triggered, this,
            [this] { EmailJob1Click(); });
    connect(system->addAction(QStringLiteral("Check for updates")), &QAction::triggered, this,
            [this] { CheckForUpdates1Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(help->addAction(QStringLiteral("Help Guide")), &QAction::triggered, this, [this] { HelpGuide1Click(); });
    connect(help->addAction(QStringLiteral("About")), &QAction::triggered, this, [this] { About1Click(); });
}

void TMainForm::buildToolBars()
{
    m_controlBar = new QWidget(this);
    m_controlBar->setObjectName(QStringLiteral("ControlBar"));
    const auto button = [](QToolBar* bar, const QString& text, const QString& hint, QStyle::StandardPixmap icon) {
        QAction* action = bar->addAction(bar->style()->standardIcon(icon), text);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        return action;
    };
    m_exitToolBar = new QToolBar(QStringLiteral("ExitToolBar"), m_controlBar);
    m_exitToolBar->setObjectName(QStringLiteral("ExitToolBar"));
    connect(button(m_exitToolBar, QStringLiteral("Exit"), QStringLiteral("Exit the program"),
                   QStyle::SP_DialogCloseButton),
            &QAction::triggered, this, [this] { Exit1Click(); });
    m_fileToolBar = new QToolBar(QStringLiteral("FileToolBar"), m_controlBar);
    m_fileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    connect(button(m_fileToolBar, QStringLiteral("New"), QStringLiteral("Create a new job"), QStyle::SP_FileIcon),
            &QAction::triggered, this, [this] { NewBtnClick(); });
    connect(button(m_fileToolBar, QStringLiteral("Open"), QStringLiteral("Open an existing job"),
                   QStyle::SP_DialogOpenButton),
            &QAction::triggered, this, [this] { OpenBtnClick(); });
    connect(button(m_fileToolBar, QStringLiteral("Save"), QStringLiteral("Save the current job"),
                   QStyle::SP_DialogSaveButton),
            &QAction::triggered, this, [this] { SaveBtnClick(); });
    for (QToolBar* bar : {m_exitToolBar, m_fileToolBar}) {
        bar->setMovable(false);
        bar->adjustSize();
    }
    m_controlBar->setFixedHeight(std::max(m_exitToolBar->height(), m_fileToolBar->height()) + 2);
}

void TMainForm::buildFooter()
{
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("Footer"));
    footer->setFixedHeight(40);
    m_hintLabel = new QLabel(footer);
    m_fileLabel = new QLabel(footer);
    m_jobPanel = new QWidget(footer);
    m_jobLabel = new QLabel(m_jobPanel);
    m_referenceLabel = new QLabel(m_jobPanel);
    auto* jobLayout = new QVBoxLayout(m_jobPanel);
    jobLayout->setContentsMargins(2, 0, 2, 0);
    jobLayout->setSpacing(0);
    jobLayout->addWidget(m_jobLabel);
    jobLayout->addWidget(m_referenceLabel);
    m_jobPanel->setFixedWidth(220);
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(4, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_hintLabel);
    left->addWidget(m_fileLabel);
    layout->addLayout(left, 1);
    layout->addWidget(m_jobPanel);
    // the labels show what they are given; the file label is shortened by hand
    m_fileLabel->setMinimumWidth(1);
    m_hintLabel->setMinimumWidth(1);
}

void TMainForm::placeToolBars()
{
    // a place that would put a band (part) outside the control bar, as a
    // damaged "Menu.sys" gives, is no place: the band goes to the bar's start
    const auto place = [this](QToolBar* Bar, int Toolbar) {
        const QPoint stored(m_menuSettings.GetToolbarPosX(Toolbar), m_menuSettings.GetToolbarPosY(Toolbar));
        Bar->move(m_controlBar->rect().contains(QRect(stored, Bar->size())) ? stored : QPoint(0, 0));
    };
    place(m_exitToolBar, 1);
    place(m_fileToolBar, 2);
    // two bands never lie over each other: the file toolbar goes after the exit toolbar
    if (m_fileToolBar->geometry().intersects(m_exitToolBar->geometry()))
        m_fileToolBar->move(m_exitToolBar->geometry().right() + 1, m_exitToolBar->y());
}

void TMainForm::FormShow()
{
    placeToolBars();
    m_hintLabel->clear();
    m_fileLabel->clear();
    m_jobLabel->clear();
    m_referenceLabel->clear();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->size();
        if (available.height() < height() || available.width() < width())
            newkelvrawerr::KELVRAShowMessage(SmallScreenMessage);
    }
    registerHotSpots();
}

void TMainForm::registerHotSpots()
{
    NewKelvraGraf::DisposeRectData(m_hotSpots);
    for (const THotSpot& spot : HotSpots())
        NewKelvraGraf::AddSelectRectData(spot.Rect, spot.Number, QString(), m_hotSpots);
    for (const auto& [number, label] : m_captionLabels) {
        const THotSpot* spot = HotSpotByNumber(number);
        const QPoint place = PlaceHotSpotLabel(label->height(), spot->Rect.Top);
        // "Design" sits right of "Quick" at the same top
        const bool design = label->text() == QLatin1String("Design");
        label->move(design ? CaptionLabel(QuickDesignSpot)->geometry().right() + 5 : place.x(), place.y());
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    }
}

QLabel* TMainForm::CaptionLabel(int HotSpot) const
{
    for (const auto& [number, label] : m_captionLabels)
        if (number == HotSpot)
            return label;
    return nullptr;
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TMainForm::paintEvent(QPaintEvent* Event)
{
    QMainWindow::paintEvent(Event);
    if (m_startUpPending)
        // the start-up shows dialogs, which a paint must not
        QTimer::singleShot(0, this, [this] { FormPaint(); });
}

bool TMainForm::event(QEvent* Event)
{
    if (Event->type() == QEvent::StatusTip) {
        m_hintLabel->setText(static_cast<QStatusTipEvent*>(Event)->tip());
        return true;
    }
    return QMainWindow::event(Event);
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) {
        for (const auto& entry : m_captionLabels) {
            if (entry.second != Watched)
                continue;
            if (type == QEvent::MouseButtonPress)
                Image1MouseDown();
            else
                // a caption lies on the picture: the mouse over it is over the picture
                Image1MouseMove(entry.second->mapTo(m_image1, static_cast<QMouseEvent*>(Event)->position().toPoint()));
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TMainForm::FormPaint()
{
    if (!m_startUpPending)
        return;
    if (m_systemData->GetCheckForUpdates())
        TakeoffDialogServices::jobDialogs().CheckForUpdates(dialogContext(), false,
                                                            m_systemData->GetAutoUpdateNumberOfDaysEdit());
    m_startUpPending = false;

    const QString picture = SuitePaths::resolve(m_systemPath, MenuPictureName);
    QImage image;
    if (!QFileInfo(picture).isFile() || !image.load(picture)) {
        newkelvrawerr::KELVRAShowMessage(MissingPictureMessage);
        m_closeAllowed = true;
        close();
        return;
    }
    MenuPicture = image.convertToFormat(QImage::Format_RGB32);
    m_image1->Shown = MenuPicture;
    m_image1->update();
    m_setTimberCosts->setVisible(m_installation.UseInVantreesOffice);

    if (SuiteProgramLink::LinkFileExists(m_systemPath)) {
        // back from a program
        m_clientDetailsChanged = false;
        m_programStarted = false;
        loadLastJobHeader();
        SuiteProgramLink::DeleteProgramLink(m_systemPath);
    } else {
        LumoraSelectUserDlg::ShowSelectUserDlg(this, *m_systemData);
        JobChosen = false;
        while (!JobChosen) {
            switch (MenuSelectionDlg::ShowSelectionDlg(this, m_systemData.get())) {
            case MenuSelectionDlg::NewJobOption:
                NewBtnClick(true);
                break;
            case MenuSelectionDlg::LastJobOption:
                loadLastJobHeader();
                JobChosen = true;
                break;
            case MenuSelectionDlg::OpenJobOption:
                OpenBtnClick();
                break;
            default:
                m_closeAllowed = true;
                close();
                return;
            }
        }
    }
    ShowJobDetails();
    ShowLastFileDetails();
}

void TMainForm::Image1MouseMove(QPoint Point)
{
    if (m_startingProgram)
        return;
    TRect found;
    const int number = NewKelvraGraf::FindRec(nullptr, Point, m_hotSpots, false, QColor(), QColor(), &found);
    if (number == m_currentHotSpot)
        return;
    m_currentHotSpot = number;
    repaintPicture();
    if (number == 0)
        m_image1->unsetCursor();
    else
        m_image1->setCursor(Qt::PointingHandCursor);
}

void TMainForm::repaintPicture()
{
    ++m_hotSpotRepaints;
    QImage shown = MenuPicture;
    if (!shown.isNull() && m_currentHotSpot != 0) {
        if (const THotSpot* spot = HotSpotByNumber(m_currentHotSpot)) {
            QPainter painter(&shown);
            painter.drawImage(QRect(spot->Rect.Left, spot->Rect.Top, spot->Rect.width(), spot->Rect.height()),
                              m_highlight);
        }
    }
    m_image1->Shown = shown;
    m_image1->update();
}

QImage TMainForm::ShownPicture() const
{
    return m_image1->Shown;
}

void TMainForm::Image1MouseDown()
{
    if (m_startingProgram || m_currentHotSpot == 0)
        return;
    const THotSpot* spot = HotSpotByNumber(m_currentHotSpot);
    if (!spot)
        return;
    if (!spot->Executable.isEmpty())
        StartSuiteProgram(spot->Executable, spot->ProgramNumber, spot->Ticks);
    else if (spot->Number == ReportsSpot)
        ReportsClick();
    else if (spot->Number == ExitSpot)
        Exit1Click();
}

void TMainForm::setCommandsEnabled(bool Enabled)
{
    menuBar()->setEnabled(Enabled);
    m_controlBar->setEnabled(Enabled);
    m_image1->setEnabled(Enabled);
}

bool TMainForm::CommandsEnabled() const
{
    return menuBar()->isEnabled() && m_controlBar->isEnabled() && m_image1->isEnabled();
}

bool TMainForm::saveSystemData()
{
    ++m_settingsSaves;
    if (m_systemData->Save(m_systemPath, nullptr))
        return true;
    newkelvrawerr::KELVRAShowMessage(m_systemData->lastError());
    return false;
}

bool TMainForm::StartSuiteProgram(const QString& Executable, int Number, int Ticks)
{
    if (!QuerySaveClientDetails())
        return false;
    // the started program reads the job to open and the user from the
    // settings: with settings it could not write it would open the job
    // saved before, not the one in hand, so nothing starts (the message
    // has said why)
    if (!saveSystemData())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_startingProgram = true;
    // nothing else may run while the started program takes over
    setCommandsEnabled(false);
    // a program started without its link file would refuse to run
    QString linkError;
    m_programStarted = SuiteProgramLink::WriteProgramLink(m_systemPath, Number, &linkError);
    if (!m_programStarted)
        newkelvrawerr::KELVRAShowMessage(linkError);
    else
        m_programStarted = SuiteProgramStarter::StartSuiteProgram(m_systemPath, Executable);
    if (!m_programStarted) {
        SuiteProgramLink::DeleteProgramLink(m_systemPath);
        m_startingProgram = false;
        setCommandsEnabled(true);
        QApplication::restoreOverrideCursor();
        // the pointing hand went with the start: the default cursor again,
        // though the mouse still rests on the row
        m_image1->unsetCursor();
        return false;
    }
    m_timerTicks = 0;
    QEventLoop wait;
    TTickSource& source = m_tickSource ? *m_tickSource : *m_timer1;
    source.start([this, Ticks, &wait] {
        ++m_timerTicks;
        if (m_timerTicks >= Ticks)
            wait.quit();
    });
    if (m_timerTicks < Ticks)
        wait.exec();
    source.stop();
    QApplication::restoreOverrideCursor();
    m_closeAllowed = true;
    m_startingProgram = false;
    close();
    return true;
}

bool TMainForm::QuerySaveClientDetails()
{
    if (!m_clientDetailsChanged)
        return true;
    switch (newkelvrawerr::KELVRAMessageDlg(SaveClientDetailsQuestion, mtInformation, mbYes | mbNo | mbCancel, 0)) {
    case mrYes:
        // changes that could not be saved are not left behind: the command
        // that asked does not go on
        return SaveBtnClick();
    case mrNo:
        return true;
    default:
        return false;
    }
}

bool TMainForm::loadLastJobHeader()
{
    if (m_clientData.Load(SuitePaths::fromStored(m_systemData->GetLastFilePath()), m_systemData->GetLastFileName(),
                          m_systemPath, *m_systemData, m_installation.VanrUserID, m_installation.UseInVantreesOffice,
                          true))
        return true;
    if (!m_clientData.lastError().isEmpty())
        newkelvrawerr::KELVRAShowMessage(m_clientData.lastError());
    return false;
}

bool TMainForm::openJob(const QString& Folder, const QString& Name)
{
    const LumoraSystemDataClass::TSysData kept = m_systemData->SysData;
    m_systemData->PutLastFileName(Folder, Name);
    if (loadLastJobHeader()) {
        if (!tellDamagedJobFiles(Folder, Name))
            m_systemData->RemoveLastFile(Folder, Name);
        return true;
    }
    m_systemData->SysData = kept;
    return false;
}

bool TMainForm::tellDamagedJobFiles(const QString& Folder, const QString& Name)
{
    const QString folder = SuitePaths::fromStored(Folder);
    bool whole = true;
    if (QFileInfo(SuitePaths::resolve(folder, Name + QStringLiteral(".TOF"))).isFile()
        || QFileInfo(SuitePaths::resolve(folder, Name + QStringLiteral(".TOFN"))).isFile()) {
        // the model's reader tells its own faults
        TTakeoffData model;
        whole = model.ReadToCheck(folder, Name, m_systemPath);
    }
    for (const JobFileCheck::TJobFileDamage& d : JobFileCheck::DamagedFiles(folder, Name)) {
        newkelvrawerr::KELVRAShowMessage(d.Message + QStringLiteral("\n\n")
                                         + QString::fromLatin1(TakeoffJobFiles::JobReadAdvice));
        whole = false;
    }
    return whole;
}

void TMainForm::ShowJobDetails()
{
    m_jobLabel->setText(QStringLiteral("Job : ") + m_clientData.GetJobName());
    m_referenceLabel->setText(QStringLiteral("Reference : ") + m_clientData.GetReference());
}

void TMainForm::ShowLastFileDetails()
{
    const QString name = m_systemData->GetLastFileName();
    if (name.isEmpty()) {
        m_fileLabel->clear();
    } else {
        QString text = MenuMain::FileLabelText(SuitePaths::fromStored(m_systemData->GetLastFilePath()), name);
        const int right = m_fileLabel->x() + m_fileLabel->fontMetrics().horizontalAdvance(text);
        if (right > m_jobPanel->x())
            text = ShortFileLabelText(name);
        m_fileLabel->setText(text);
    }
    JobFileOperations::TRecentFileItem separator;
    std::array<JobFileOperations::TRecentFileItem, 10> items;
    QList<JobFileOperations::TRecentFileItem*> pointers;
    for (auto& item : items)
        pointers.append(&item);
    JobFileOperations::SetLastFileMenuItems(*m_systemData, separator, pointers);
    m_n2->setVisible(separator.Visible);
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_lastFileActions[int(i)]->setVisible(items[i].Visible);
        // a caption's "&" would be taken as a shortcut
        m_lastFileActions[int(i)]->setText(QString(items[i].Caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

QString TMainForm::FileLabelText() const
{
    return m_fileLabel->text();
}

QString TMainForm::JobLabelText() const
{
    return m_jobLabel->text();
}

QString TMainForm::ReferenceLabelText() const
{
    return m_referenceLabel->text();
}

QString TMainForm::VersionLabelText() const
{
    return m_versionLabel->text();
}

QString TMainForm::ReleaseDateLabelText() const
{
    return m_releaseDateLabel->text();
}

void TMainForm::OpenRecentFile(int N)
{
    if (!QuerySaveClientDetails())
        return;
    QString folder;
    QString name;
    m_systemData->GetLastFile(N, folder, name);
    if (name.isEmpty())
        return;
    openJob(folder, name);
    ShowJobDetails();
    ShowLastFileDetails();
    m_clientDetailsChanged = false;
}

QString TMainForm::dataBasePath(bool Origional) const
{
    return m_systemData->GetDataBaseSystemPath(m_systemPath, Origional);
}

TakeoffDialogContext TMainForm::dialogContext()
{
    TakeoffDialogContext context;
    context.SystemPath = m_systemPath;
    context.DataBaseSystemPath = dataBasePath(false);
    context.OrigionalDataBaseSystemPath = dataBasePath(true);
    context.FPath = SuitePaths::fromStored(m_systemData->GetLastFilePath());
    context.FName = m_systemData->GetLastFileName();
    context.SystemData = m_systemData.get();
    context.ClientData = &m_clientData;
    context.VanrUserID = m_installation.VanrUserID;
    context.UseInVantreesOffice = m_installation.UseInVantreesOffice;
    return context;
}

void TMainForm::NewBtnClick(bool FromStartUp)
{
    if (!QuerySaveClientDetails())
        return;
    TakeoffJobDialogs& dialogs = TakeoffDialogServices::jobDialogs();
    bool ok = dialogs.ShowClientDataDlg(dialogContext(), true);
    if (ok) {
        JobChosen = true;
    } else if (FromStartUp) {
        JobChosen = false;
    } else if (!m_systemData->GetLastFileName().isEmpty()) {
        loadLastJobHeader();
    } else {
        // without the dialog there is no way to make a job: stop asking
        while (!ok && dialogs.Available()) {
            newkelvrawerr::KELVRAShowMessage(JobRequiredMessage);
            ok = dialogs.ShowClientDataDlg(dialogContext(), true);
        }
    }
    m_clientDetailsChanged = false;
    ShowLastFileDetails();
    ShowJobDetails();
}

void TMainForm::OpenBtnClick()
{
    if (!QuerySaveClientDetails())
        return;
    QString folder = SuitePaths::fromStored(m_systemData->GetLastFilePath());
    if (folder.isEmpty())
        folder = SuitePaths::resolve(m_systemPath, QStringLiteral("Jobs/"));
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    const QString file = chooser ? chooser->OpenJobFile(folder) : QString();
    if (file.isEmpty()) {
        JobChosen = false;
        return;
    }
    // a file that is not a job is refused: the launcher keeps its job, and
    // the file enters no recent list
    if (const QString refused = JobFileOperations::CheckJobToOpen(file); !refused.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(refused);
        JobChosen = false;
        return;
    }
    const QFileInfo info(file);
    // a job whose header cannot be read is not chosen: at the start the
    // choice is offered again
    JobChosen = openJob(info.absolutePath() + QLatin1Char('/'),
                          JobFileNames::LumoraChangeFileExt(info.fileName(), QString()));
    ShowJobDetails();
    ShowLastFileDetails();
    m_clientDetailsChanged = false;
}

bool TMainForm::SaveBtnClick()
{
    if (m_systemData->GetLastFileName().isEmpty())
        return SaveAs1Click();
    if (m_clientData.Save(SuitePaths::fromStored(m_systemData->GetLastFilePath()), m_systemData->GetLastFileName(),
                          dataBasePath(false), dataBasePath(true), m_systemPath, m_installation.VanrUserID))
        return true;
    newkelvrawerr::KELVRAShowMessage(m_clientData.lastError());
    return false;
}

bool TMainForm::SaveAs1Click()
{
    QString folder = SuitePaths::fromStored(m_systemData->GetLastFilePath());
    if (folder.isEmpty())
        folder = m_systemPath;
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    const QString file = chooser ? chooser->SaveJobFile(folder, m_systemData->GetLastFileName()) : QString();
    if (file.isEmpty())
        return false;
    const QString oldFolder = SuitePaths::fromStored(m_systemData->GetLastFilePath());
    const QString oldName = m_systemData->GetLastFileName();
    const QFileInfo info(file);
    const QString newFolder = info.absolutePath() + QLatin1Char('/');
    const QString newName = JobFileNames::LumoraChangeFileExt(info.fileName(), QString());
    m_systemData->PutLastFileName(newFolder, newName);
    if (!oldName.isEmpty())
        JobFileOperations::SaveFileAs(oldFolder, oldName, newFolder, newName);
    const bool saved = SaveBtnClick();
    ShowLastFileDetails();
    // changes a failed save did not write are still to be saved
    if (saved)
        m_clientDetailsChanged = false;
    return saved;
}

void TMainForm::Exit1Click()
{
    if (!QuerySaveClientDetails())
        return;
    m_closeAllowed = true;
    close();
}

void TMainForm::ClientDetails1Click()
{
    if (TakeoffDialogServices::jobDialogs().ShowClientDataDlg(dialogContext(), false))
        m_clientDetailsChanged = true;
    ShowJobDetails();
}

void TMainForm::SystemValues1Click()
{
    TakeoffDialogServices::jobDialogs().ShowSystemDataDlg(dialogContext());
}

void TMainForm::SetTimberCosts1Click()
{
    TakeoffDialogServices::designServices().ShowSetTimberCostsDlg(dialogContext());
}

void TMainForm::Fonts1Click()
{
    KXFont font;
    m_systemData->GetFontRec(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(font), this);
    if (!ok)
        return;
    font.name = chosen.family();
    if (chosen.pointSize() > 0)
        font.setSize(chosen.pointSize());
    font.setStyle(fsBold, chosen.bold());
    font.setStyle(fsItalic, chosen.italic());
    font.setStyle(fsUnderline, chosen.underline());
    font.setStyle(fsStrikeOut, chosen.strikeOut());
    m_systemData->PutFontRec(font);
}

void TMainForm::UserDetails1Click()
{
    TakeoffDialogServices::jobDialogs().ShowUserDetailsDlg(dialogContext());
}

void TMainForm::EmailJob1Click()
{
    if (QuerySaveClientDetails())
        JobEmail::EmailJob(*m_systemData);
}

void TMainForm::CheckForUpdates1Click()
{
    TakeoffDialogServices::jobDialogs().CheckForUpdates(dialogContext(), true, 0);
}

void TMainForm::HelpGuide1Click()
{
    const QDir folder(m_systemPath);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files)) {
        if (entry.fileName().compare(HelpGuideName, Qt::CaseInsensitive) == 0
            || entry.completeBaseName().compare(HelpGuideName, Qt::CaseInsensitive) == 0) {
            SuiteProgramStarter::OpenDocument(entry.absoluteFilePath());
            return;
        }
    }
    newkelvrawerr::KELVRAShowMessage(HelpGuideMissing);
}

void TMainForm::About1Click()
{
    TakeoffDialogServices::jobDialogs().ShowAboutDlg();
}

void TMainForm::ReportsClick()
{
    // the report loads the job's own takeoff data
    TakeoffDialogServices::launcherServices().ShowPrintReportDlg(dialogContext(), true);
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    if (m_closed) {
        Event->accept();
        return;
    }
    // while a started program's ticks run the window closes itself
    if (m_startingProgram) {
        Event->ignore();
        return;
    }
    if (!m_closeAllowed && !QuerySaveClientDetails()) {
        Event->ignore();
        return;
    }
    m_closed = true;
    if (!m_programStarted)
        saveSystemData();
    NewKelvraGraf::DisposeRectData(m_hotSpots);
    MenuPicture = QImage();
    m_menuSettings.PutToolbarPosX(2, m_fileToolBar->x());
    m_menuSettings.PutToolbarPosY(2, m_fileToolBar->y());
    m_menuSettings.PutToolbarPosX(1, m_exitToolBar->x());
    m_menuSettings.PutToolbarPosY(1, m_exitToolBar->y());
    if (!m_menuSettings.Save(m_systemPath))
        newkelvrawerr::KELVRAShowMessage(m_menuSettings.lastError());
    Event->accept();
}

} // namespace MenuMain
