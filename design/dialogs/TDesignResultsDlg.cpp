/*
 * Shows the design result of a mark as a drawn page, prints it or a reaction summary, and opens
 * the detailed calculation. drawOnce paints the page into m_bitmap, DrawPage repeats that until
 * the bitmap is large enough, and the paint box copies the bitmap to the screen. The page is drawn
 * at the first show and again at each later resize. The dialog works on the caller's mark, member
 * and settings by reference, so these must outlive it. ShowResultsDlg installs the caller's
 * printer while the dialog runs, and the button handlers fetch it through KELVRAPrinter.
 */
#include "design/dialogs/TDesignResultsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/outputs/DesignOutPut1.h"
#include "dialogs/DesignOutputServices.h"
#include "dialogs/KXImageInput.h"
#include "dialogs/MaximisedForm.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeoffReactionSummaryUnit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

const QString RecalculationFailed = QStringLiteral("An error has occured re calculating the data.");

// The page: white, the bitmap at its top left corner.
class ResultsPaintBox final : public QWidget {
public:
    ResultsPaintBox(const QImage& Bitmap, QWidget* Parent) : QWidget(Parent), m_bitmap(Bitmap) {}

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter p(this);
        // White goes down first, for any part of the box that the bitmap does not cover.
        p.fillRect(Event->rect(), Qt::white);
        p.drawImage(0, 0, m_bitmap);
    }

private:
    // A reference, so that when DrawPage assigns a larger image to the dialog's m_bitmap, the box
    // paints the new one.
    const QImage& m_bitmap;
};

// Restores the cursor when the scope ends, also through an exception. It cannot be copied, because
// a second destructor would restore once too often.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QFont settingsFont(const TLumoraSystemData& SystemData)
{
    KXFont font;
    SystemData.GetFontRec(font);
    return KXFontMap::toQFont(font);
}

// The member's own mark, put back however the view ends.
struct MarkKept {
    TKelvracompData& member;
    QString mark;
    // Takes the mark at construction, so it has to be created before the mark is changed.
    explicit MarkKept(TKelvracompData& Member) : member(Member), mark(Member.GetBM_Mark()) {}
    ~MarkKept() { member.PutBM_Mark(mark); }
    MarkKept(const MarkKept&) = delete;
    MarkKept& operator=(const MarkKept&) = delete;
};

// The caller's printer is the program-wide one while the view is open.
struct PrinterInstalled {
    TKELVRAPrinter* previous = nullptr;
    // Kept apart from previous, which may itself be null: a null printer that was replaced still
    // has to be put back.
    bool installed = false;
    explicit PrinterInstalled(TKELVRAPrinter* Printer)
    {
        // A null Printer leaves the program-wide one in place, and the destructor then does
        // nothing.
        if (Printer) {
            previous = SetKELVRAPrinter(Printer);
            installed = true;
        }
    }
    ~PrinterInstalled()
    {
        if (installed)
            SetKELVRAPrinter(previous);
    }
    PrinterInstalled(const PrinterInstalled&) = delete;
    PrinterInstalled& operator=(const PrinterInstalled&) = delete;
};

} // namespace

// Loc carries the starting position in and the position reached out, from which drawOnce works out
// the page size. PDFDocument may be null, as it is when drawing to the screen.
void DrawDesignResult(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Loc, const QString& SystemPath,
                      TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData, bool CheckPenetrationLocations,
                      TKXImageInput* Picture, const TLumoraSystemData& SystemData, TKelvracompData& CompData,
                      TDesignData& DesignData)
{
    DesignOutPut1::PrintDesignMark(Canvas, PDFDocument, SystemPath, false, TakeoffData, ClientData,
                                   CheckPenetrationLocations, u'S', Picture, 0, SystemData, CompData, DesignData,
                                   Loc);
}

TResultsDlg::TResultsDlg(QWidget* Parent, const QString& Path, TDesignData& DesignData, TTakeoffData* TakeoffJob,
                         bool CheckPenetrationLocations, TLumoraClientdata& ClientData,
                         TLumoraSystemData& SystemData, TKelvracompData& CompData)
    : QDialog(Parent),
      m_path(Path),
      m_designData(DesignData),
      m_takeoff(TakeoffJob),
      m_checkPenetrations(CheckPenetrationLocations),
      m_clientData(ClientData),
      m_systemData(SystemData),
      m_compData(CompData)
{
    setWindowTitle(QStringLiteral("Result"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    PrintReactionSummaryBtn = new QPushButton(QStringLiteral("Print Reaction Summary"), this);
    ViewDetailedCalcsBtn = new QPushButton(QStringLiteral("View Detailed Calcs."), this);
    for (QPushButton* b : {OkBtn, PrintBtn, PrintReactionSummaryBtn, ViewDetailedCalcsBtn}) {
        // Qt makes push buttons in a dialog auto-default, so Enter could press one of them; this
        // turns that off.
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    top->addStretch(1);
    column->addLayout(top);
    ScrollBox1 = new QScrollArea(this);
    // The paint box keeps the size that DrawPage gives it, and scroll bars appear when it exceeds
    // the viewport.
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new ResultsPaintBox(m_bitmap, nullptr);
    // The scroll area becomes the owner of the box, which is why it was created without a parent.
    ScrollBox1->setWidget(PaintBox1);
    column->addWidget(ScrollBox1, 1);
    // the holder of the member picture and its fields while drawing
    KXImageInput1 = new TKXImageInput(this);
    KXImageInput1->setMode(TKXIIM_Run);
    KXImageInput1->hide();

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(PrintReactionSummaryBtn, &QPushButton::clicked, this, [this] { PrintReactionSummaryBtnClick(); });
    connect(ViewDetailedCalcsBtn, &QPushButton::clicked, this, [this] { ViewDetailedCalcsBtnClick(); });

    // Read once: a mark calculated while the dialog is open does not enable these buttons.
    const bool calculated = m_designData.GetMemberCalculated();
    PrintReactionSummaryBtn->setEnabled(calculated);
    ViewDetailedCalcsBtn->setEnabled(calculated);
}

TResultsDlg::~TResultsDlg() = default;

void TResultsDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Drawing waits for the first show, because the layout has not given the viewport its real
    // size before that.
    if (!m_shown) {
        m_shown = true;
        DrawPage();
    }
}

void TResultsDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // Resize events that arrive before the first show are skipped; showEvent draws the page then.
    if (m_shown)
        DrawPage();
}

// Draws the page at the bitmap's present size and returns the size it needs, never less than the
// visible area. With a viewport of 800 by 600 and a page that ends at BotX 700 and TopY 1400, the
// result is 800 by 1400. Needs a bitmap that is not null, which DrawPage provides.
QSize TResultsDlg::drawOnce()
{
    WaitCursor wait;
    QPainter painter(&m_bitmap);
    KXPainterCanvas canvas(&m_bitmap, &painter);
    canvas.setFont(settingsFont(m_systemData));
    painter.fillRect(m_bitmap.rect(), Qt::white);

    PrintLocRec loc;
    // Measured with the font set above, so the margins follow the settings: one text height at the
    // top and two widths of W at the left.
    loc.TopY = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
    loc.TopX = 2 * NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("W"));
    loc.BotY = loc.TopY;
    // the model's name comes from the job's file: its picture must lie in
    // the program folder, else the picture area stays empty
    QString picture;
    if (!SuitePaths::resolveInside(m_path, QStringLiteral("BMP/") + m_designData.GetMasterMark()
                                               + QStringLiteral(".PCT"), &picture))
        picture.clear();
    // Called with an empty name too, so that a picture from an earlier drawing is not kept by
    // skipping the load.
    KXImageInput1->Load(picture);
    DesignOutPut1::SetImageInputFromDesignData(*KXImageInput1, m_designData, m_compData,
                                               m_designData.GetAllowSpacingToBeEdited());
    DrawDesignResult(canvas, nullptr, loc, m_path, m_takeoff, m_clientData, m_checkPenetrations, KXImageInput1,
                     m_systemData, m_compData, m_designData);
    painter.end();
    const QSize view = ScrollBox1->viewport()->size();
    // The drawing moves TopY down the page, so its final value serves as the page's height; the
    // width comes from BotX.
    return QSize(std::max(loc.BotX, view.width()), std::max(loc.TopY, view.height()));
}

void TResultsDlg::DrawPage()
{
    // Only the first drawing finds a null bitmap. The size is at least 1 by 1, since an image of
    // no width or height is null and cannot be painted on.
    if (m_bitmap.isNull())
        m_bitmap = QImage(ScrollBox1->viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_lastPasses = 0;
    // the page's extent is known only once drawn: a page that grew is
    // drawn again at its new size, a bounded number of times
    while (m_lastPasses < MaxDrawPasses) {
        ++m_lastPasses;
        const QSize wanted = drawOnce();
        // The page fitted, so the bitmap just drawn is complete.
        if (wanted.width() <= m_bitmap.width() && wanted.height() <= m_bitmap.height())
            break;
        // Grows only, in either direction. A bitmap of 800 by 600 and a wanted size of 800 by 1400
        // give 800 by 1400; the next pass then fits and ends the loop.
        m_bitmap = QImage(wanted.expandedTo(m_bitmap.size()), QImage::Format_RGB32);
        // The new image has no content yet and no pass is left to fill it, so it is drawn once
        // more here, and the size wanted by that drawing is not looked at.
        if (m_lastPasses == MaxDrawPasses)
            drawOnce();
    }
    PaintBox1->resize(m_bitmap.size());
    // Needed besides resize, which causes no repaint when the size stays the same.
    PaintBox1->update();
}

void TResultsDlg::PrintBtnClick()
{
    // Dereferenced at once, so a program-wide printer must be set, either by ShowResultsDlg or
    // before it.
    TKELVRAPrinter& printer = *KELVRAPrinter();
    DesignPrintCommands::RunPrintJob(printer, QStringLiteral("Design Result"), m_systemData, m_dummy, false,
                                     [this, &printer](KXCanvas& Canvas) {
                                         // A new position for each call, so no page starts where
                                         // the last one ended. KXImageInput1 is passed on as the
                                         // last screen drawing left it.
                                         PrintLocRec page;
                                         return DesignOutPut1::PrintDesignMarkPage(
                                             Canvas, &m_dummy.Canvas(), false, m_takeoff, m_clientData,
                                             m_checkPenetrations, page, m_designData, m_compData, KXImageInput1,
                                             nullptr, &printer, m_systemData, m_path);
                                     });
    // Repaints from the existing bitmap; the page is not drawn again.
    PaintBox1->update();
}

void TResultsDlg::PrintReactionSummaryBtnClick()
{
    TKELVRAPrinter& printer = *KELVRAPrinter();
    DesignPrintCommands::RunPrintJob(printer, QStringLiteral("Reaction Summary"), m_systemData, m_dummy, true,
                                     [this, &printer](KXCanvas& Canvas) {
                                         // the summary of the job's design file alone
                                         TTakeoffData none;
                                         PrintLocRec position;
                                         TakeoffReactionSummaryUnit::PrintOutReactions(
                                             Canvas, m_dummy.Canvas(), nullptr, position, none, m_systemData,
                                             &m_clientData, m_path, &printer);
                                         return true;
                                     });
}

// Calculates the mark again, because the view needs the calculation data in calc, which the dialog
// does not keep. The view opens only if that succeeds.
void TResultsDlg::ViewDetailedCalcsBtnClick()
{
    // The addresses of these locals go into member below, so they have to last until the view
    // returns.
    TKelvraCompCalcData calc;
    TSystemData system;
    system.Load(m_path);
    // Set after Load, so these two values hold whatever the settings file says.
    system.PutDefaultDesignLimitState(true);
    system.PutLL_def(true);
    TKelvraSystemData settings(m_path);
    TSteelProp steel;
    TTimberProp timber;
    TClientData client;

    DesignCalc::VanrCalculateInputs in;
    in.mct = m_clientData.GetMaterialCodeType();
    in.SystemPath = m_path;
    in.UseEuroCodeDynamicCheck = m_clientData.GetUseEuroCodeDynamicCheckEquations();
    in.FName = m_systemData.GetLastFileName();
    in.FPath = m_systemData.GetLastFilePath();
    in.CheckPenetrationLocation = m_checkPenetrations;
    in.MarkFromTakeoff = m_designData.GetMarkFromTakeoff();
    bool calculated = false;
    // An exception counts as a failed calculation: the user gets the same message and the dialog
    // stays open.
    try {
        bool tooManyCombinations = false;
        calculated = DesignCalc::VanrCalculateMark(in, m_designData, m_compData, &timber, &calc, tooManyCombinations);
    } catch (const std::exception&) {
        calculated = false;
    }
    if (!calculated) {
        newkelvrawerr::KELVRAShowMessage(RecalculationFailed);
        return;
    }
    // Created after the failure exit and before the mark is replaced, so it holds the member's own
    // mark and puts it back once the view has closed.
    MarkKept kept(m_compData);
    m_compData.PutBM_Mark(m_designData.GetMark());
    DesignOutputMember member;
    member.Member = &m_compData;
    member.Calc = &calc;
    member.System = &system;
    member.Settings = &settings;
    member.Steel = &steel;
    member.Timber = &timber;
    member.Client = &client;
    member.SystemPath = m_path;
    // the view calculates the member again for every load case it shows:
    // with the reactions of the other marks the mark carries
    member.CalculateOptions = DesignCalc::AppliedReactionsOptions(in, m_designData.GetDesignDataRecord());
    ShowKelvraCompResultsDlg(this, member, nullptr, nullptr, KELVRAPrinter());
}

bool ShowResultsDlg(QWidget* Owner, const QString& Path, TDesignData& DesignData, TTakeoffData* TakeoffJob,
                    bool CheckPenetrationLocations, TKELVRAPrinter* Printer, TLumoraClientdata& ClientData,
                    TLumoraSystemData& SystemData, TKelvracompData& CompData)
{
    // Declared before the dialog and therefore destroyed after it, so the caller's printer stays
    // installed for the dialog's whole life.
    PrinterInstalled installed(Printer);
    TResultsDlg dialog(Owner, Path, DesignData, TakeoffJob, CheckPenetrationLocations, ClientData, SystemData,
                       CompData);
    OpenMaximised(&dialog);
    // Ok is the one button that accepts; closing the window or pressing Escape gives false.
    return dialog.exec() == QDialog::Accepted;
}
