/*
 * Draws the member reaction summary into images for the screen and sends it to a printer, both
 * through the one routine PrintOutReactions. FormShow has to run first: it stores the view size,
 * builds the linked summary data and renders the factored and unfactored images from it. Print
 * reuses that same data with a page-sized area instead of an image. The dialog triggers FormShow
 * on its first show event, then merely swaps the two finished images when the radio buttons
 * change.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSummaryDialog.h"

#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "legacy/KelvraCompOutPutDialogs/ScheduleDialogRules.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace KelvraCompOutPutDialogs {

namespace {

QFont programFont(const TKelvraSystemData& settings)
{
    // The settings fill the record. A font sized in pixels reports a point size of -1, so the test
    // below catches that as well as zero and gives it 8 points.
    KXFont record;
    settings.GetFontRec(record);
    QFont font = KXFontMap::toQFont(record);
    if (font.pointSize() <= 0)
        font.setPointSize(8);
    return font;
}

} // namespace

SummaryRules::SummaryRules(TSystemData& SystemSettings, TKelvraSystemData& Settings, TKelvraCompCalcData& CalcData,
                           TKelvracompData& Member, TClientData& JobDetails, const QString& SystemPath,
                           const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host) :
    m_system(SystemSettings),
    m_settings(Settings),
    m_calc(CalcData),
    m_member(Member),
    m_job(JobDetails),
    m_systemPath(SystemPath),
    m_dataBasePath(DataBaseSystemPath),
    m_host(Host)
{
}

SummaryRules::~SummaryRules()
{
    // The list is a raw pointer held by this object alone, so it is released here and before each
    // rebuild in FormShow.
    KelvraCompSummaryUnit::DisposeSummaryPointers(m_list);
}

void SummaryRules::FormShow(int Width, int Height)
{
    // A viewport of zero width or height would give a null QImage that cannot be painted on, hence
    // the floor of 1. Both sizes must be set before draw is called, which reads them as its
    // minimum.
    m_width = std::max(Width, 1);
    m_height = std::max(Height, 1);
    // The earlier list goes first, since the assignment below overwrites the only pointer to it.
    KelvraCompSummaryUnit::DisposeSummaryPointers(m_list);
    m_list = KelvraCompSummaryUnit::SetupSummaryPointers(m_system, m_calc, m_member, m_dataBasePath, m_settings,
                                                         nullptr, m_host.application, m_host.screen);
    FactoredScreenBitMap = draw(false);
    UnFactoredScreenBitMap = draw(true);
}

// Finds the image size by drawing: each pass paints a fresh image, reads back how far the output
// reached and, if it did not fit, tries again larger. With a view of 800 x 600 and output reaching
// down to 890, the first pass asks for 900 and the second, at 800 x 900, fits and is returned.
QImage SummaryRules::draw(bool Unfactored) const
{
    int width = m_width;
    int height = m_height;
    for (int pass = 0; pass < 3; ++pass) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        PrintLocRec loc{};
        {
            // The inner braces end the painter before the image is returned or dropped; a QPainter
            // must not outlive the image it paints on.
            QPainter painter(&image);
            KXPainterCanvas canvas(&image, &painter);
            canvas.setFont(programFont(m_settings));
            KXPainterCanvas measure(&image);
            measure.setFont(canvas.font());
            int offset = 0;
            KelvraCompSummaryUnit::PrintOutReactions(nullptr, nullptr, canvas, measure, loc, u'S', m_list, &m_job,
                                                     offset, m_systemPath, m_settings, Unfactored);
        }
        // Adds a margin of 10 pixels beyond the last output, and never goes below the view size,
        // so a short summary still fills the viewport with white.
        const int needHeight = std::max(loc.BotY + 10, m_height);
        const int needWidth = std::max(loc.BotX + 10, m_width);
        if (needHeight <= height && needWidth <= width)
            return image;
        // Each side can only grow, so a pass that needs more height keeps the width already
        // reached.
        height = std::max(height, needHeight);
        width = std::max(width, needWidth);
    }
    // Reached when the third pass still asks for more room; the caller then gets a null image.
    return QImage();
}

bool SummaryRules::Print(PrintChoice Choice, TKELVRAPrinter* Printer)
{
    // Without a printer from the caller, the shared program printer is used.
    TKELVRAPrinter* printer = Printer ? Printer : KELVRAPrinter();
    const bool done = PrintGuarded([&] {
        printer->SetTitle(QStringLiteral("Member Reaction Summary"));
        printer->BeginDoc();
        KXCanvas& canvas = printer->GetCanvas();
        canvas.setFont(programFont(m_settings));
        const PrinterPage page = PrinterPageOf(printer);
        // A single pixel is enough because this image is only measured against, never shown. It
        // carries the printer's resolution so that text widths match the page: 600 pixels per inch
        // / 0.0254 = 23622.05, which rounds to 23622 dots per metre.
        QImage reference(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(page.PixelsPerInch / 0.0254 + 0.5);
        reference.setDotsPerMeterX(dotsPerMeter);
        reference.setDotsPerMeterY(dotsPerMeter);
        KXPainterCanvas measure(&reference);
        measure.setFont(canvas.font());
        // Prints one summary. Here loc goes in holding the page size, whereas draw passes it
        // zeroed; offset starts again at 0 for each summary.
        const auto one = [&](bool unfactored) {
            PrintLocRec loc{};
            loc.BotX = page.Width;
            loc.BotY = page.Height;
            int offset = 0;
            KelvraCompSummaryUnit::PrintOutReactions(printer, nullptr, printer->GetCanvas(), measure, loc, u'P', m_list,
                                                     &m_job, offset, m_systemPath, m_settings, unfactored);
        };
        if (Choice == PrintChoice::Unfactored) {
            one(true);
        } else {
            one(false);
            // Both stays a single print job: factored first, then a page break, then unfactored.
            if (Choice == PrintChoice::Both) {
                printer->NewPage();
                one(true);
            }
        }
        printer->EndDoc();
    });
    // Aborts only a job that is still open; a failure before BeginDoc leaves nothing to cancel.
    if (!done && printer->Printing())
        printer->Abort();
    return done;
}

TKelvraCompSummaryDlg::TKelvraCompSummaryDlg(TSystemData& SystemSettings, TKelvraSystemData& Settings,
                                             TKelvraCompCalcData& CalcData, TKelvracompData& Member,
                                             TClientData& JobDetails, const QString& SystemPath,
                                             const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host,
                                             QWidget* parent) :
    QDialog(parent),
    m_rules(SystemSettings, Settings, CalcData, Member, JobDetails, SystemPath, DataBaseSystemPath, Host)
{
    resize(536, 341);
    // never less than half the screen
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setMinimumSize(screen->availableGeometry().size() / 2);
    auto* top = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    FactoredBtn = new QRadioButton(QStringLiteral("Factored Summary"), this);
    UnfactoredBtn = new QRadioButton(QStringLiteral("UnFactored Summary"), this);
    FactoredBtn->setChecked(true);
    auto* view = new QButtonGroup(this);
    view->addButton(FactoredBtn);
    view->addButton(UnfactoredBtn);
    panel->addWidget(OkBtn);
    panel->addWidget(PrintBtn);
    panel->addWidget(new QLabel(QStringLiteral("View"), this));
    panel->addWidget(FactoredBtn);
    panel->addWidget(UnfactoredBtn);
    panel->addStretch();
    top->addLayout(panel);
    ScrollBox1 = new QScrollArea(this);
    // Has no parent here because setWidget below hands it to the scroll area, which then owns it.
    PaintBox1 = new QLabel;
    PaintBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(PaintBox1);
    top->addWidget(ScrollBox1, 1);

    auto* menu = new QMenu(this);
    QAction* factored = menu->addAction(QStringLiteral("Factored Summary"));
    QAction* unfactored = menu->addAction(QStringLiteral("Unfactored Summary"));
    QAction* both = menu->addAction(QStringLiteral("Both"));
    connect(factored, &QAction::triggered, this, [this] { m_rules.Print(SummaryRules::PrintChoice::Factored); });
    connect(unfactored, &QAction::triggered, this, [this] { m_rules.Print(SummaryRules::PrintChoice::Unfactored); });
    connect(both, &QAction::triggered, this, [this] { m_rules.Print(SummaryRules::PrintChoice::Both); });
    PrintBtn->setMenu(menu);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    // One connection covers both buttons: they exclude each other, so either choice toggles
    // FactoredBtn. It is made after the initial setChecked, so ShowView does not run before the
    // images exist.
    connect(FactoredBtn, &QRadioButton::toggled, this, [this] { ShowView(); });
}

void TKelvraCompSummaryDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events can come again, for instance after the dialog was hidden. The drawing is done
    // once, at the first one, because only then is the viewport size known; later resizing just
    // scrolls the same images.
    if (m_shown)
        return;
    m_shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_rules.FormShow(ScrollBox1->viewport()->width(), ScrollBox1->viewport()->height());
    QApplication::restoreOverrideCursor();
    ShowView();
}

void TKelvraCompSummaryDlg::ShowView()
{
    const QImage& image = FactoredBtn->isChecked() ? m_rules.Factored() : m_rules.Unfactored();
    PaintBox1->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label takes the image size
    // itself and the scroll bars follow from that.
    PaintBox1->resize(image.size());
}

bool ShowKelvraCompSummaryDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                              const QString& DataBaseSystemPath, TSystemData& SystemSettings,
                              TKelvraSystemData& Settings, TKelvraCompCalcData& CalcData, TKelvracompData& Member,
                              TClientData& JobDetails)
{
    return LegacyDialogs::ShowHostedDialog<TKelvraCompSummaryDlg>(
        Host, QStringLiteral("Member Reaction Summary"),
        [&](QWidget* owner) {
            auto form = std::make_unique<TKelvraCompSummaryDlg>(SystemSettings, Settings, CalcData, Member, JobDetails,
                                                                SystemPath, DataBaseSystemPath, Host, owner);
            // Set before the dialog is shown, as the first show event takes the viewport size that
            // the images are drawn to.
            form->setWindowState(Qt::WindowMaximized);
            return form;
        },
        [](TKelvraCompSummaryDlg&) {});
}

} // namespace KelvraCompOutPutDialogs
