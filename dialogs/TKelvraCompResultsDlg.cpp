/*
 * Shows a member's detailed calculations as a scrollable picture and prints them. The view object
 * m_view holds the choices of axis, load case and location; a handler changes these and then calls
 * Render, which calculates, draws into m_bitmap and notes the clickable rectangles. PageClick
 * looks those rectangles up again to go to another location. The view must be opened before the
 * first drawing, which showEvent sees to.
 */
#include "dialogs/TKelvraCompResultsDlg.h"

#include "core/files/SuitePaths.h"
#include "core/controls/newkelvrawerr.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/PrintoutFileChooser.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The paint box: shows the bitmap and passes clicks on.
class PagesBox final : public QWidget {
public:
    // The bitmap is held by reference, so when the dialog replaces its image the next paint shows
    // the new one. The image has to outlive every paint.
    PagesBox(QWidget* Parent, const QImage& Bitmap, std::function<void(const QPoint&)> Clicked)
        : QWidget(Parent), m_bitmap(Bitmap), m_clicked(std::move(Clicked))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Drawn unscaled at the origin, so a click position in this widget is also a position in
        // the bitmap and can be compared with the noted rectangles.
        p.drawImage(0, 0, m_bitmap);
    }
    void mousePressEvent(QMouseEvent* Event) override { m_clicked(Event->position().toPoint()); }

private:
    const QImage& m_bitmap;
    std::function<void(const QPoint&)> m_clicked;
};

} // namespace

TKelvraCompResultsDlg::TKelvraCompResultsDlg(QWidget* Parent, const DesignOutputMember& Member,
                                             TKELVRAPrinter* Printer, TKelvraApplication* Application,
                                             const TKelvraScreen* Screen)
    : QDialog(Parent), m_view(Member, Application, Screen), m_printer(Printer), m_application(Application),
      m_screen(Screen)
{
    setWindowTitle(QStringLiteral("View Results"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // Without a printer from the caller the dialog makes and owns one, so m_printer is never null
    // afterwards.
    if (!m_printer) {
        m_ownPrinter = std::make_unique<TKELVRAPrinter>();
        m_printer = m_ownPrinter.get();
    }
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    ExitBtn = new QPushButton(QStringLiteral("Exit"), this);
    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    PrintPopUp = new QMenu(this);
    PrintPopUp->addAction(QStringLiteral("Current"), this, &TKelvraCompResultsDlg::PrintCurrent);
    PrintPopUp->addAction(QStringLiteral("All"), this, &TKelvraCompResultsDlg::PrintAll);
    AxisSelect = new QComboBox(this);
    AxisSelect->addItems({QStringLiteral("X Axis"), QStringLiteral("Y Axis")});
    top->addWidget(ExitBtn);
    top->addWidget(PrintBtn);
    top->addWidget(AxisSelect);
    for (std::size_t i = 0; i < LCButtons.size(); ++i) {
        LCButtons[i] = new QPushButton(this);
        // The first button is "DLButton"; the others count from 2, so index 1 gives "LC2Button".
        LCButtons[i]->setObjectName(i == 0 ? QStringLiteral("DLButton") : QStringLiteral("LC%1Button").arg(i + 1));
        LCButtons[i]->hide();
        top->addWidget(LCButtons[i]);
        connect(LCButtons[i], &QPushButton::clicked, this, [this, i] { LoadCaseClick(int(i)); });
    }
    top->addWidget(new QLabel(QStringLiteral("View Calc at "), this));
    LocationSelect = new QComboBox(this);
    LocationSelect->setMaxVisibleItems(15);
    LocationSelect->setMinimumWidth(80);
    top->addWidget(LocationSelect);
    SetCritLocBtn = new QPushButton(QStringLiteral("View Critical Calculations"), this);
    top->addWidget(SetCritLocBtn);
    top->addStretch();
    layout->addLayout(top);
    ScrollBox1 = new QScrollArea(this);
    // The paint box keeps the size of the bitmap and is not stretched to the viewport; a larger
    // picture gets scroll bars.
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new PagesBox(ScrollBox1, m_bitmap, [this](const QPoint& At) { PageClick(At); });
    ScrollBox1->setWidget(PaintBox1);
    layout->addWidget(ScrollBox1, 1);
    m_work = QImage(100, 100, QImage::Format_RGB32);

    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrintBtn, &QPushButton::clicked, this,
            [this] { PrintPopUp->popup(PrintBtn->mapToGlobal(PrintBtn->rect().bottomRight())); });
    // The list counts from 0 and the axes from 1. The activated signal comes only from the user,
    // so setting the index in code does not call the handler again.
    connect(AxisSelect, &QComboBox::activated, this, [this](int Index) { AxisSelectClick(Index + 1); });
    connect(LocationSelect, &QComboBox::activated, this, [this] { Render(); });
    connect(SetCritLocBtn, &QPushButton::clicked, this, &TKelvraCompResultsDlg::SetCritLocClick);
}

TKelvraCompResultsDlg::~TKelvraCompResultsDlg() = default;

void TKelvraCompResultsDlg::showButtons()
{
    const auto& buttons = m_view.CaseButtons;
    for (std::size_t i = 0; i < LCButtons.size(); ++i) {
        QPushButton* b = LCButtons[i];
        QFont f = b->font();
        f.setBold(false);
        // Buttons beyond the view's cases are hidden, and cases beyond the number of buttons are
        // not offered.
        if (int(i) < buttons.size()) {
            b->setText(buttons.at(int(i)).Caption);
            f.setBold(buttons.at(int(i)).Bold);
            b->show();
        } else {
            b->hide();
        }
        b->setFont(f);
    }
}

void TKelvraCompResultsDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The work below belongs to the first showing only; hiding and showing again keeps the view's
    // state.
    if (m_shown)
        return;
    m_shown = true;
    // m_shown is already true, so without the mute the resizing below would render before the view
    // is open.
    m_muteResize = true;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    m_muteResize = false;
    m_view.Open();
    showButtons();
    Render();
}

void TKelvraCompResultsDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    if (m_muteResize)
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The window is kept to at least half the available screen each way: on 1920 x 1040 the
        // least is 960 x 520, so 800 x 700 becomes 960 x 700.
        const QSize half = screen->availableGeometry().size() / 2;
        if (width() < half.width() || height() < half.height()) {
            // The corrected size raises another resize event; muting it leaves a single Render,
            // the one below.
            m_muteResize = true;
            resize(std::max(width(), half.width()), std::max(height(), half.height()));
            m_muteResize = false;
        }
    }
    if (m_shown)
        Render();
}

void TKelvraCompResultsDlg::Render()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QSize before = m_bitmap.size();
    renderOnce();
    // When the content did not fit, the first pass ended by putting a larger blank bitmap in
    // place, so it has to be drawn again. The very first call always takes both passes, as it
    // starts from a null image of size 0 x 0.
    if (m_bitmap.width() > before.width() || m_bitmap.height() > before.height())
        renderOnce();
    QGuiApplication::restoreOverrideCursor();
}

void TKelvraCompResultsDlg::renderOnce()
{
    ++m_renders;
    const QSize box = ScrollBox1->viewport()->size();
    // A viewport without area would give a null image that cannot be painted on, so at least one
    // pixel each way is kept.
    if (m_bitmap.isNull())
        m_bitmap = QImage(box.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // The rectangles of the last drawing go first; otherwise a click could hit an area that is no
    // longer shown.
    m_view.SelectRects.clear();
    m_bitmap.fill(Qt::white);

    int printerWidth = 210, printerHeight = 297;
    try {
        printerWidth = m_printer->GetPageWidth();
        printerHeight = m_printer->GetPageHeight();
    } catch (const EPrinter&) {
        // no printer: the page shape of A4
    }
    PrintLocRec page;
    page.BotX = box.width();
    page.BotY = KelvraCompResultsRules::PageHeight(box.width(), printerWidth, printerHeight);

    // The combo box decides the location, so it must be set before Render. With no entry selected
    // its text is empty, the state that SetCritLocClick uses.
    m_view.LocationText = LocationSelect->currentText();
    m_view.Calculate();

    QPainter painter(&m_bitmap);
    QPainter workPainter(&m_work);
    KXPainterCanvas screen(&m_bitmap, &painter);
    KXPainterCanvas work(&m_work, &workPainter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    screen.setFont(font);
    work.setFont(font);
    DesignOutputs& outputs = DesignOutputServices::current();
    outputs.DisplayResultSummary(work, m_view.member(), m_view.Axis);

    DetailedCalcsRequest request = m_view.PagesRequest();
    request.PrintLocation = page;
    const QString chosen = m_view.LocationText;
    // Refilling the list would send change signals. The chosen text is found again in the new
    // list; if it is no longer there, indexOf gives -1 and nothing is selected.
    LocationSelect->blockSignals(true);
    LocationSelect->clear();
    LocationSelect->addItems(m_view.Locations);
    LocationSelect->setCurrentIndex(chosen.isEmpty() ? -1 : int(m_view.Locations.indexOf(chosen)));
    LocationSelect->blockSignals(false);

    m_placeholder.clear();
    PrintLocRec drawn = page;
    const int capitalH = NewKelvraGraf::GetMyTextHeight(screen, QStringLiteral("H"));
    // There are three outcomes: no governing combination gives the text for a member not analysed,
    // a successful call draws the pages, and a refused one gives the text that they are not
    // available.
    if (request.GoverningCombination == 0) {
        m_placeholder = KelvraCompResultsRules::NotAnalysedText(m_view.Axis);
    } else if (outputs.PrintDetailedCalcs(screen, work, m_view.member(), request)) {
        // The request carries results back as well: the scale used and the area drawn. Both are
        // read only after success.
        m_view.DiagramScale = request.DiagramScale;
        drawn = request.PrintLocation;
    } else {
        m_placeholder = DesignOutputServices::PagesNotAvailable;
    }
    if (!m_placeholder.isEmpty()) {
        QFont bold = font;
        bold.setPointSize(12);
        bold.setBold(true);
        bold.setUnderline(true);
        screen.setFont(bold);
        screen.textOut(0, 0, m_placeholder);
        // The text's own size replaces the page size, so a short message does not bring scroll
        // bars for an empty page.
        drawn.BotY = NewKelvraGraf::GetMyTextHeight(screen, m_placeholder);
        drawn.BotX = NewKelvraGraf::GetMyTextWidth(screen, m_placeholder);
    }
    // Both painters must end before m_bitmap is replaced below, since an image must not go while a
    // painter is active on it.
    painter.end();
    workPainter.end();

    // Two capital heights are left free below the content. With a viewport of 1000 x 700, content
    // down to 1400 and a capital height of 12, the picture needs 1000 x 1424. The bitmap only
    // grows: a smaller result later leaves its size as it is.
    const QSize wanted(std::max(box.width(), int(drawn.BotX)), std::max(box.height(), int(drawn.BotY) + 2 * capitalH));
    if (wanted.width() > m_bitmap.width() || wanted.height() > m_bitmap.height()) {
        QImage grown(wanted.expandedTo(m_bitmap.size()), QImage::Format_RGB32);
        grown.fill(Qt::white);
        m_bitmap = grown;
    }
    PaintBox1->resize(m_bitmap.size());
    PaintBox1->update();
}

void TKelvraCompResultsDlg::AxisSelectClick(int Axis)
{
    m_view.SwitchAxis(Axis);
    AxisSelect->setCurrentIndex(Axis - 1);
    // The buttons are set anew after the switch, because their captions and the bold mark come
    // from the view.
    showButtons();
    Render();
}

void TKelvraCompResultsDlg::LoadCaseClick(int Button)
{
    if (Button < 0 || Button >= m_view.CaseButtons.size())
        return;
    // The view is given the load case stored with the button, not the button's index, as the two
    // need not agree.
    m_view.ChooseLoadCase(m_view.CaseButtons.at(Button).LoadCase);
    showButtons();
    Render();
}

void TKelvraCompResultsDlg::SetCritLocClick()
{
    LocationSelect->setCurrentIndex(-1);
    Render();
}

void TKelvraCompResultsDlg::PageClick(const QPoint& At)
{
    // FindRec leaves the rectangle as it was when no record lies under the point
    const TRect none{-1, -1, -1, -1};
    // The impossible rectangle serves as the mark for "nothing hit", so it must differ from every
    // rectangle drawn.
    TRect found = none;
    NewKelvraGraf::FindRec(nullptr, At, m_view.SelectRects, false, Qt::black, Qt::white, &found);
    if (found == none) {
        newkelvrawerr::KELVRAShowMessage(KelvraCompResultsRules::NoDetailsMessage, m_application, m_screen);
        PaintBox1->update();
        return;
    }
    m_view.ClickOn(found, At.x());
    // The location found by the click must be put into the combo box too, because renderOnce reads
    // it back from there and would otherwise undo the click.
    LocationSelect->setCurrentIndex(m_view.LocationText.isEmpty() ? -1
                                                                   : int(m_view.Locations.indexOf(m_view.LocationText)));
    Render();
}

void TKelvraCompResultsDlg::PrintCurrent()
{
    print(false);
}

void TKelvraCompResultsDlg::PrintAll()
{
    print(true);
}

void TKelvraCompResultsDlg::print(bool All)
{
    if (m_printer->Printing()) {
        newkelvrawerr::KELVRAShowMessage(KelvraCompResultsRules::PrintingMessage, m_application, m_screen);
        return;
    }
    const PrintCalcsRequest request = m_view.PrintRequest(All);
    try {
        m_printer->SetTitle(QStringLiteral("Member Calculations"));
        m_printer->BeginDoc();
        QPainter workPainter(&m_work);
        KXPainterCanvas work(&m_work, &workPainter);
        const bool ok = DesignOutputServices::current().PrintCalcs(*m_printer, work, m_view.member(), request);
        // Ended before the job is closed, because m_work takes one painter at a time and Render
        // opens its own on it. If an exception is thrown, leaving the block ends it.
        workPainter.end();
        if (ok)
            m_printer->EndDoc();
        else
            m_printer->Abort();
    } catch (const EPrinter& e) {
        // The error may come before the job has begun or after, so it is aborted only when one is
        // open.
        if (m_printer->Printing())
            m_printer->Abort();
        // A cancelled print was the user's own choice and gets no message.
        if (!e.cancelled())
            newkelvrawerr::KELVRAShowMessage(e.message(), m_application, m_screen);
    }
    if (All)
        Render();
    PaintBox1->update();
}

void ShowKelvraCompResultsDlg(QWidget* Parent, const DesignOutputMember& Member, TKelvraApplication* Application,
                              const TKelvraScreen* Screen, TKELVRAPrinter* Printer)
{
    // A reference to the global pointer itself, so that the set and reset calls change the
    // application in force and not a copy.
    TKelvraApplication*& application = newkelvrawerr::currentApplication();
    const auto saved = newkelvrawerr::SetCurrScreen_and_application(application, Application, Screen);
    try {
        // The dialog lives inside the try block, so it is destroyed before the former application
        // and screen come back, on the normal path as well as after an exception, which is passed
        // on.
        TKelvraCompResultsDlg dialog(Parent ? Parent : QApplication::activeWindow(), Member, Printer, Application,
                                     Screen);
        dialog.exec();
    } catch (...) {
        newkelvrawerr::ResetCurrScreen_and_application(application, saved);
        throw;
    }
    newkelvrawerr::ResetCurrScreen_and_application(application, saved);
}

void ShowDetailedCalcsOf(QWidget* Parent, const QString& SystemPath, const QString& JobFolder, const QString& JobName,
                         TKelvracompData& Member, TKelvraCompCalcData& Calc,
                         const MemberCalculation::CalculateOptions& Options, const TLumoraClientdata* Client,
                         const TLumoraSystemData* Suite)
{
    // The dialog works on this object's member, so it has to live until the modal call below
    // returns.
    KelvraCompResultsRules::DetailedCalcsMember m(SystemPath, Member, Calc, Options);
    m.TakeTitleBlock(Client, Suite);
    TKELVRAPrinter printer;
    // with no printer queue (or the file printer chosen) the calculations go
    // to the PDF file the user names, beside the job open at first and named
    // after it, as the program's other printouts do
    const QString folder = SuitePaths::fromStored(JobFolder);
    // Folder and job name are captured by reference; that holds because the printer is a local of
    // this call too and is not used after it.
    printer.SetPDFFileChooser(
        [&folder, &JobName](const QString& Title) { return ChoosePrintoutFile(folder, JobName, Title); });
    ShowKelvraCompResultsDlg(Parent, m.member(), nullptr, nullptr, &printer);
}
