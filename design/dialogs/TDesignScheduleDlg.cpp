/*
 * Shows the member schedule in a window, page by page, and prints it or saves it as a DXF drawing
 * or a JPEG picture. Every one of these outputs goes through DesignScheduleUnit::DrawSchedule,
 * which is given a different canvas, page number and set of column widths each time. On screen,
 * DrawPage fills m_bitmap, refresh hands it to the paint box, and the header sections mirror
 * m_widths in both directions. The first paint queues a further pass that works the widths out
 * anew, and resizes are followed from then on. Printing and saving first scale the view's widths
 * into the system data and read them back from there, so that call has to come before
 * StoredWidths.
 */
#include "design/dialogs/TDesignScheduleDlg.h"

#include "design/dialogs/DesignSchedulePicture.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace DesignScheduleRules;

// The paint box of the scroll box: it shows the window's bitmap and tells
// the window of its first paint.
class DesignSchedulePaintBox final : public QWidget {
public:
    DesignSchedulePaintBox(TDesignScheduleDlg& Dialog, QWidget* Parent) : QWidget(Parent), m_dialog(Dialog)
    {
        setObjectName(QStringLiteral("PaintBox1"));
        // With this attribute Qt does not clear the widget before painting, so paintEvent has to
        // cover the whole area itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The call merely queues work for later, so the bitmap drawn below is not replaced in the
        // middle of this paint.
        m_dialog.paintBoxPainted();
        QPainter painter(this);
        // White goes down first because the bitmap may be smaller than the box, or null once done
        // has released it; drawing a null image leaves the white as it is.
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, m_dialog.bitmap());
    }

private:
    TDesignScheduleDlg& m_dialog;
};

namespace {

const QString ScheduleBlock = QStringLiteral("SCHEDULE");
const QString DXFFilter = QStringLiteral("*.DXF");
const QString JPGFilter = QStringLiteral("*.jpg");
// the window a DXF drawing of the schedule is laid out in
constexpr int DXFWindowWidth = 1000;
constexpr int DXFWindowHeight = 10000;

// the rows of a band of the JPEG picture: some 11 MB of pixels at its width
constexpr int PictureBandRows = 1024;

// While it lives, the cross-sections drawn on the recording are kept by it
// (with all they were given) instead of being drawn; other canvases are
// drawn on as before.
class CrossSectionsKept {
public:
    // The current routine can be read only by replacing it, so an empty one is put in to get it
    // back and the next statement restores it at once. If there was no routine, nothing is
    // installed and the destructor leaves the setting alone.
    explicit CrossSectionsKept(DesignSchedulePicture::ScheduleRecorder& Recording)
        : m_previous(DesignScheduleUnit::SetDrawDesignCrossSection({}))
    {
        DesignScheduleUnit::SetDrawDesignCrossSection(m_previous);
        if (!m_previous)
            return;
        m_installed = true;
        // The lambda holds its own copy of the routine rather than a pointer to this object,
        // because the recorded drawings are replayed after this object has gone.
        DesignScheduleUnit::DrawDesignCrossSectionRoutine previous = m_previous;
        DesignScheduleUnit::SetDrawDesignCrossSection(
            [&Recording, previous](MaterialCodeTypeSet mct, KXCanvas& Canvas, TDXFCanvas* DXFCanvas, int NumberOf,
                                   int Width, int Depth, const QString& Grade, const QString& Timber,
                                   const QString& SystemPath, const PrintLocRec& Rect, KXPdfDocument* PDFDocument) {
                // Only a plain drawing on the recording itself is kept. A different canvas, or a
                // DXF or PDF target, goes straight to the earlier routine with its arguments
                // unchanged.
                if (&Canvas != &Recording || DXFCanvas || PDFDocument) {
                    previous(mct, Canvas, DXFCanvas, NumberOf, Width, Depth, Grade, Timber, SystemPath, Rect,
                             PDFDocument);
                    return;
                }
                // The recorder gets the vertical range TopY to BotY along with the drawing. The
                // arguments are captured by value, since the references passed in need not outlive
                // this call, while the drawing may run once for each band it reaches.
                Recording.recordPainterDrawing(
                    Rect.TopY, Rect.BotY,
                    [previous, mct, NumberOf, Width, Depth, Grade, Timber, SystemPath, Rect](KXPainterCanvas& Band) {
                        previous(mct, Band, nullptr, NumberOf, Width, Depth, Grade, Timber, SystemPath, Rect, nullptr);
                    });
            });
    }
    ~CrossSectionsKept()
    {
        if (m_installed)
            DesignScheduleUnit::SetDrawDesignCrossSection(m_previous);
    }
    // A copy would put the earlier routine back a second time, possibly over one installed since.
    CrossSectionsKept(const CrossSectionsKept&) = delete;
    CrossSectionsKept& operator=(const CrossSectionsKept&) = delete;

private:
    DesignScheduleUnit::DrawDesignCrossSectionRoutine m_previous;
    bool m_installed = false;
};

void setDpi(QImage& Image, int Dpi)
{
    // QImage stores its resolution in dots per metre and an inch is 0.0254 m, so 300 dpi becomes
    // 300 / 0.0254 = 11811.02, rounded to 11811.
    const int perMetre = qRound(Dpi / 0.0254);
    Image.setDotsPerMeterX(perMetre);
    Image.setDotsPerMeterY(perMetre);
}

// The width of "H" in the normal style of the canvas's font: the schedule's
// unit of its margins.
int normalW(KXCanvas& Canvas)
{
    // The canvas's own font is put back after measuring, so callers may use this in the middle of
    // their drawing.
    const QFont kept = Canvas.font();
    QFont f = kept;
    f.setBold(false);
    f.setItalic(false);
    Canvas.setFont(f);
    const int w = NewKelvraGraf::GetMyTextWidth(Canvas, QStringLiteral("H"));
    Canvas.setFont(kept);
    return w;
}

// Qt stacks override cursors, so each set needs its own restore. Tying the pair to a scope keeps
// the stack balanced on early returns and exceptions, and lets these scopes nest.
class CursorWait {
public:
    CursorWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorWait() { QApplication::restoreOverrideCursor(); }
    CursorWait(const CursorWait&) = delete;
    CursorWait& operator=(const CursorWait&) = delete;
};

} // namespace

// Builds the widgets and connections but draws nothing; the first drawing waits for showEvent,
// when FormShow loads the list. The system data, client data and printer are kept as references,
// so they must outlive the dialog.
TDesignScheduleDlg::TDesignScheduleDlg(const QString& SystemPath, TLumoraSystemData& SystemData,
                                       TLumoraClientdata& ClientData, TKELVRAPrinter& Printer, QWidget* Parent)
    : QDialog(Parent), m_systemPath(SystemPath), m_systemData(SystemData), m_clientData(ClientData),
      m_printer(Printer)
{
    setObjectName(QStringLiteral("ScheduleDlg"));
    setWindowTitle(QStringLiteral("Member Schedule"));

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, QDialog would let Enter press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_okBtn = button("Ok", "OkBtn");
    m_resetBtn = button("Reset Schedule Widths", "ResetBtn");
    m_previousPageBtn = button(" Last Page", "PreviousPageBtn");
    m_nextPageBtn = button("Next Page", "NextPageBtn");
    m_printBtn = button("Print", "PrintBtn");
    m_saveAsDXFBtn = button("Save As DXF", "SaveAsDXFBtn");
    m_saveAsJPGBtn = button("Save As JPG", "SaveAsJPGBtn");
    m_preliminary = new QCheckBox(QStringLiteral("Preliminary Job/Quote"), this);
    m_preliminary->setObjectName(QStringLiteral("PreliminaryJobSelect"));
    buttons->addWidget(m_preliminary);
    buttons->addStretch(1);

    // the header's sections: left margin, mark, picture, size, description
    m_headerModel = new QStandardItemModel(0, 5, this);
    m_headerModel->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Mark"), QString(), QStringLiteral("Size"), QStringLiteral("Description")});
    m_header = new QHeaderView(Qt::Horizontal, this);
    m_header->setObjectName(QStringLiteral("Header1"));
    m_header->setModel(m_headerModel);
    m_header->setSectionsMovable(false);
    m_header->setSectionsClickable(false);
    m_header->setStretchLastSection(false);
    // The sections have to be able to follow very narrow columns and margins; drawOnce clamps
    // their widths to the same minimum of 1.
    m_header->setMinimumSectionSize(1);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setFixedHeight(m_header->sizeHint().height());

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->verticalScrollBar()->setSingleStep(80);
    m_paintBox = new DesignSchedulePaintBox(*this, m_scroll);
    m_scroll->setWidget(m_paintBox);
    // The dialog watches the scroll area's own resize events, which eventFilter turns into new
    // column widths.
    m_scroll->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_header);
    layout->addWidget(m_scroll, 1);
    resize(900, 700);

    connect(m_okBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(m_resetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    connect(m_previousPageBtn, &QPushButton::clicked, this, [this] { PreviousPageBtnClick(); });
    connect(m_nextPageBtn, &QPushButton::clicked, this, [this] { NextPageBtnClick(); });
    connect(m_printBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(m_saveAsDXFBtn, &QPushButton::clicked, this, [this] { SaveAsDXFBtnClick(); });
    connect(m_saveAsJPGBtn, &QPushButton::clicked, this, [this] { SaveAsJPGBtnClick(); });
    // clicked is emitted for the user's action and not for setChecked, so loading the stored state
    // does not write it back.
    connect(m_preliminary, &QCheckBox::clicked, this, [this] { PreliminaryJobSelectClick(); });
    // resizeSection in drawOnce emits this signal too. Without the m_settingHeader test, each
    // drawing would be taken for a drag by the user and start another drawing.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int Section, int, int NewWidth) {
        if (!m_settingHeader)
            HeaderSectionResized(Section, NewWidth);
    });
}

TDesignScheduleDlg::~TDesignScheduleDlg() = default;

QFont TDesignScheduleDlg::settingsFont() const
{
    KXFont font;
    m_systemData.GetFontRec(font);
    QFont f = KXFontMap::toQFont(font);
    // QFont reports -1 for whichever of the two sizes was not set, so the font counts as having no
    // size only when neither is positive; it then gets 8 points.
    if (f.pointSize() <= 0 && f.pixelSize() <= 0)
        f.setPointSize(8);
    return f;
}

DesignScheduleRules::PrinterPage TDesignScheduleDlg::printerPage()
{
    PrinterPage p;
    // a printer that cannot say gives the view an A4 page at 300 dpi
    try {
        p.Width = m_printer.GetPageWidth();
        p.Height = m_printer.GetPageHeight();
        p.Dpi = m_printer.GetCanvas().logicalDpiY();
    } catch (const EPrinter&) {
        p = PrinterPage{};
    }
    // One unusable value replaces all three, so width, height and resolution stay consistent with
    // each other. This also catches the cleared page left by the exception above.
    if (p.Width <= 0 || p.Height <= 0 || p.Dpi <= 0)
        p = PrinterPage{2480, 3508, 300};
    return p;
}

// Loads everything afresh: the check box, the schedule list and the drawing. Besides the first
// show, both save commands call it when they finish. Setting m_firstPaint again makes the next
// paint repeat the working out of the widths.
void TDesignScheduleDlg::FormShow()
{
    m_firstPaint = true;
    {
        const QSignalBlocker quiet(m_preliminary);
        m_preliminary->setChecked(m_clientData.GetPreliminary());
    }
    // The old list is disposed of before its replacement is built, because this method can run
    // several times in the life of one window.
    DesignScheduleUnit::DisposeScheduleData(m_list);
    m_list = DesignScheduleUnit::SetUpScheduleList(m_clientData.GetMaterialCodeType(), m_systemPath, m_systemData);
    m_referenceWidth = m_scroll->width();
    DrawPage();
    DrawPage();
    refresh();
}

// Makes one pass: a new bitmap sized from the scroll box and the printer page, the current page
// drawn on it, then the header and page buttons brought into line. If the bitmap cannot be
// created, the header and buttons stay as they were.
void TDesignScheduleDlg::drawOnce()
{
    const PrinterPage printer = printerPage();
    const ViewPage v = ViewPageFor(m_scroll->width(), printer);
    m_bitmap = QImage(v.Width, v.Height, QImage::Format_RGB32);
    if (m_bitmap.isNull())
        return;
    // The resolution has to be set before the painter opens, since fonts sized in points are
    // scaled by the device's dpi.
    setDpi(m_bitmap, v.Dpi);
    m_bitmap.fill(Qt::white);

    QPainter painter(&m_bitmap);
    KXPainterCanvas canvas(&m_bitmap, &painter);
    canvas.setFont(settingsFont());
    const int W = normalW(canvas);
    PrintLocRec loc;
    loc.TopX = v.Left;
    loc.TopY = 0;
    loc.BotX = v.Right;
    loc.BotY = v.Bottom;
    PrintLocRec pageRect;
    // This call also supplies m_pageCount and pageRect, so the margin, the header sections and the
    // state of the Next button can be worked out only after it.
    DesignScheduleUnit::DrawSchedule(loc, u'S', canvas, pageRect, true, &m_systemData, &m_clientData, m_page, v.Width,
                                     v.Height, m_systemPath, nullptr, &m_printer, m_list.get(), m_pageCount,
                                     m_widths.Picture, m_widths.Schedule, m_widths.Size, m_widths.Mark, nullptr);
    m_leftMargin = pageRect.TopX + 2 * W;

    const std::array<int, 5> sections = HeaderSections(m_widths, m_leftMargin);
    {
        // Marks the section changes below as the program's own, so the sectionResized handler
        // ignores them.
        m_settingHeader = true;
        for (int s = 0; s < 5; ++s)
            m_header->resizeSection(s, std::max(1, sections[static_cast<size_t>(s)]));
        m_settingHeader = false;
    }
    m_previousPageBtn->setEnabled(PreviousPageEnabled(m_page));
    m_nextPageBtn->setEnabled(NextPageEnabled(m_page, m_pageCount));
}

// Draws at most twice. A null bitmap measures 0 by 0, so the first successful drawing counts as
// growth and gets a second pass; later, a page that keeps its size or shrinks is drawn once. The
// paint box is left alone, so callers follow up with refresh.
void TDesignScheduleDlg::DrawPage()
{
    const CursorWait wait;
    const QSize before = m_bitmap.size();
    drawOnce();
    // a page that grew is drawn again at its new size
    if (m_bitmap.width() > before.width() || m_bitmap.height() > before.height())
        drawOnce();
}

// The paint box takes the bitmap's size, which is what gives the scroll area its scrolling range.
void TDesignScheduleDlg::refresh()
{
    m_paintBox->resize(m_bitmap.size());
    m_paintBox->update();
}

// Acts once for each FormShow. The zero timer postpones the work until control is back in the
// event loop, outside the paint event, and having the dialog as its context cancels it if the
// dialog is destroyed first.
void TDesignScheduleDlg::paintBoxPainted()
{
    if (!m_firstPaint)
        return;
    m_firstPaint = false;
    // the view always starts from widths worked out from the contents
    QTimer::singleShot(0, this, [this] {
        // With the reference set to the present width, resizeRule compares two equal widths and
        // sees no change of size.
        m_referenceWidth = m_scroll->width();
        resizeRule();
        resetRule(false);
        refresh();
        // From here on eventFilter reacts to resizes; those that arrive during the initial layout
        // are ignored.
        m_painted = true;
    });
}

// A window can be shown more than once, for instance after being hidden. m_shown limits the
// loading to the first time, so the page and widths in use survive.
void TDesignScheduleDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

bool TDesignScheduleDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == m_scroll && Event->type() == QEvent::Resize && m_painted)
        resizeRule();
    // The event is passed on in every case, so the scroll area still handles its own resize.
    return QDialog::eventFilter(Watched, Event);
}

// Adapts the column widths to the new width of the scroll box. ResizeWidths needs the old
// reference, so m_referenceWidth is updated after it. When it asks for widths taken from the
// contents, they are reset between the two drawings, and the second drawing shows the result.
void TDesignScheduleDlg::resizeRule()
{
    const int width = m_scroll->width();
    const bool fromContents = ResizeWidths(m_widths, width, m_referenceWidth);
    m_referenceWidth = width;
    DrawPage();
    if (fromContents)
        ResetWidths(m_widths);
    DrawPage();
    refresh();
}

// Draws again with reset widths. Refresh is false where the caller updates the paint box itself,
// as the queued step after the first paint does.
void TDesignScheduleDlg::resetRule(bool Refresh)
{
    ResetWidths(m_widths);
    DrawPage();
    if (Refresh)
        refresh();
}

void TDesignScheduleDlg::ResetBtnClick()
{
    resetRule(true);
}

void TDesignScheduleDlg::PreviousPageBtnClick()
{
    // Pages count from 1, so on page 1 this does nothing, even if called while the button is
    // enabled.
    if (m_page <= 1)
        return;
    --m_page;
    DrawPage();
    refresh();
}

void TDesignScheduleDlg::NextPageBtnClick()
{
    // m_pageCount comes from the last drawing: with 3 pages, page 2 moves to 3 and page 3 stays.
    if (m_page >= m_pageCount)
        return;
    ++m_page;
    DrawPage();
    refresh();
}

void TDesignScheduleDlg::PreliminaryJobSelectClick()
{
    // The state goes into the client data before the drawing, because DrawSchedule is given that
    // data and not the check box.
    m_clientData.PutPreliminary(m_preliminary->isChecked());
    DrawPage();
    refresh();
}

void TDesignScheduleDlg::HeaderSectionResized(int Section, int NewWidth)
{
    // A drag that DragHeaderSection turns down changes nothing, so the page is not drawn again.
    if (!DragHeaderSection(m_widths, m_leftMargin, Section, NewWidth))
        return;
    DrawPage();
    refresh();
}

void TDesignScheduleDlg::ScaleScheduleColumnWidths()
{
    // The namespace must be written out: inside the class the plain name finds this method and
    // hides the function it needs. The view's width is that of the paint box, or of the bitmap
    // while the box has no width.
    DesignScheduleRules::ScaleScheduleColumnWidths(m_widths, printerPage().Width, m_paintBox->width() > 0
                                                                                     ? m_paintBox->width()
                                                                                     : m_bitmap.width(),
                                                   m_systemData);
}

void TDesignScheduleDlg::PrintBtnClick()
{
    // Must come before StoredWidths below, which reads the widths this call puts in the system
    // data.
    ScaleScheduleColumnWidths();
    TKELVRAPrinter& printer = m_printer;
    PrintGuarded([&] {
        // the document's name in the queue, and of its PDF file
        printer.SetTitle(QStringLiteral("Member Schedule"));
        printer.BeginDoc();
        KXCanvas& canvas = printer.GetCanvas();
        canvas.setFont(settingsFont());
        canvas.setBrushStyle(Qt::NoBrush);
        ScheduleWidths w = StoredWidths(m_systemData);
        // the print has a list of its own; the view keeps its one
        DesignScheduleUnit::TMembSchedList list =
            DesignScheduleUnit::SetUpScheduleList(m_clientData.GetMaterialCodeType(), m_systemPath, m_systemData);
        PrintLocRec loc;
        PrintLocRec pageRect;
        int pages = 0;
        // The print passes u'P' and page 0, where the view passes u'S' and its current page. A
        // false result skips EndDoc, so the job is still open after the guarded part and is
        // aborted there.
        const bool whole = DesignScheduleUnit::DrawSchedule(
            loc, u'P', canvas, pageRect, true, &m_systemData, &m_clientData, 0, 0, 0, m_systemPath, nullptr, &printer,
            list.get(), pages, w.Picture, w.Schedule, w.Size, w.Mark, nullptr);
        DesignScheduleUnit::DisposeScheduleData(list);
        if (whole && printer.Printing())
            printer.EndDoc();
    });
    // a job that failed part way is ended, never left open
    if (printer.Printing()) {
        try {
            // A failure to abort is swallowed so that the view is still redrawn below.
            printer.Abort();
        } catch (const EPrinter&) {
        }
    }
    DrawPage();
    refresh();
}

void TDesignScheduleDlg::SaveAsDXFBtnClick()
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    const QString file = chooser ? chooser->SaveDrawingFile(m_systemData.GetLastFilePath(),
                                                            DXFFileName(m_clientData.GetJobName()), DXFFilter)
                                 : QString();
    // Covers both a cancelled choice and the case of no chooser being installed; nothing has been
    // changed by this point.
    if (file.isEmpty())
        return;
    ScaleScheduleColumnWidths();
    QString failure;
    bool written = false;
    {
        const CursorWait wait;
        // text is measured as the printer measures it
        QImage measure(8, 8, QImage::Format_RGB32);
        // The measuring image needs its resolution before the canvas is built on it; its 8 by 8
        // pixels serve for measuring and receive no picture.
        setDpi(measure, printerPage().Dpi);
        TDXFCanvas dxf(DXFWindowWidth, DXFWindowHeight, &measure);
        dxf.setFont(settingsFont());
        // Everything the schedule draws goes between BeginBlock and EndBlock, so the block has to
        // be closed before the drawing is saved.
        dxf.BeginBlock(ScheduleBlock);
        dxf.DXF().calcExtents();
        ScheduleWidths w = StoredWidths(m_systemData);
        PrintLocRec loc;
        PrintLocRec pageRect;
        int pages = 0;
        DesignScheduleUnit::DrawSchedule(loc, u'S', dxf, pageRect, false, &m_systemData, &m_clientData, 1,
                                         DXFWindowWidth, DXFWindowHeight, m_systemPath, nullptr, &m_printer,
                                         m_list.get(), pages, w.Picture, w.Schedule, w.Size, w.Mark, &dxf);
        dxf.EndBlock();
        const int result = dxf.DXF().save(QDir::fromNativeSeparators(file));
        written = result == 0;
        // A failed write reports the drawing's own error text; any other non-zero result is
        // reported as an empty drawing.
        if (!written)
            failure = result == TDXF::WriteFailed ? dxf.DXF().lastError() : QStringLiteral("The drawing is empty.");
    }
    // The drawing was laid out with the view's own m_list, so FormShow builds that list again and
    // redraws. The wait cursor's scope has ended by now, so the message appears with the normal
    // cursor.
    FormShow();
    newkelvrawerr::KELVRAShowMessage(written ? SavedMessage(file) : NotSavedMessage(file, failure));
}

void TDesignScheduleDlg::SaveAsJPGBtnClick()
{
    TakeoffFileChooser* chooser = TakeoffDialogServices::fileChooser();
    const QString file = chooser ? chooser->SaveDrawingFile(m_systemData.GetLastFilePath(),
                                                            JPGFileName(m_clientData.GetJobName()), JPGFilter)
                                 : QString();
    if (file.isEmpty())
        return;
    ScaleScheduleColumnWidths();
    const int printerDpi = printerPage().Dpi;
    QString message;
    {
        const CursorWait wait;
        // The schedule is laid out once on a canvas that measures at the
        // picture's resolution and keeps what it is asked to draw; the picture
        // is then painted and encoded band by band from what it kept (see
        // DesignSchedulePicture), never held whole in memory.
        QImage measureDevice(8, 8, QImage::Format_RGB32);
        setDpi(measureDevice, PictureDpi);
        DesignSchedulePicture::ScheduleRecorder recording(&measureDevice);
        recording.setFont(settingsFont());
        // The stored widths are in the printer's resolution while text here is measured at
        // PictureDpi, so they are converted first; otherwise columns and text would differ in
        // scale.
        ScheduleWidths w = AtResolution(StoredWidths(m_systemData), printerDpi, PictureDpi);
        PrintLocRec loc;
        PrintLocRec pageRect;
        int pages = 0;
        {
            // a row's cross-section is drawn on the painter of its canvas:
            // it is kept to be drawn on each band it reaches
            const CrossSectionsKept kept(recording);
            // The layout reports its extent in loc, from which the picture's size is taken below.
            // The cross-section routine is put back as soon as this scope ends, before any band is
            // painted.
            DesignScheduleUnit::DrawSchedule(loc, u'S', recording, pageRect, false, &m_systemData, &m_clientData, 1,
                                             0, 0, m_systemPath, nullptr, &m_printer, m_list.get(), pages, w.Picture,
                                             w.Schedule, w.Size, w.Mark, nullptr);
        }
        // the bottom frame line lies on the measured bottom
        const int width = loc.BotX + NewKelvraGraf::GetMyTextWidth(recording, QStringLiteral("W"));
        // Rows count from 0, so a line lying on row 2000 needs a picture 2001 rows high.
        const int height = loc.BotY + 1;
        // A picture of an unacceptable size is turned down before the file is touched, and the
        // refusal becomes the message shown.
        message = JpegSizeRefusal(width, height);
        if (message.isEmpty()) {
            QString error;
            QString memory;
            const bool written = AtomicSave::saveWith(
                QDir::fromNativeSeparators(file),
                [&](QIODevice& Device) {
                    return DesignSchedulePicture::WriteJpegInBands(Device, width, height, PictureDpi, PictureQuality,
                                                                   recording, PictureBandRows, &memory);
                },
                &error);
            // The memory text, when there is one, names the cause more closely than the general
            // save error, so it takes precedence.
            message = written ? SavedMessage(file) : NotSavedMessage(file, memory.isEmpty() ? error : memory);
        }
    }
    FormShow();
    newkelvrawerr::KELVRAShowMessage(message);
}

void TDesignScheduleDlg::OkBtnClick()
{
    // Ok keeps the current column widths by scaling them into the system data. Closing in another
    // way skips this step, though an earlier print or save may already have stored widths.
    ScaleScheduleColumnWidths();
    accept();
}

// QDialog leads accept and reject through here, so the release happens whichever way the window is
// closed.
void TDesignScheduleDlg::done(int Result)
{
    // closing frees the picture and the list
    m_bitmap = QImage();
    DesignScheduleUnit::DisposeScheduleData(m_list);
    QDialog::done(Result);
}

bool ShowDesignScheduleDlg(QWidget* Parent, const QString& SystemPath, TLumoraSystemData& SystemData,
                           TLumoraClientdata& ClientData, TKELVRAPrinter* Printer)
{
    // Without a printer from the caller, the program-wide one is used, and it is then simply set
    // again as itself.
    TKELVRAPrinter* printer = Printer ? Printer : KELVRAPrinter();
    TKELVRAPrinter* previous = SetKELVRAPrinter(printer);
    bool ok = false;
    {
        // The dialog holds a reference to the printer, so this inner scope destroys it before the
        // previous printer is put back.
        TDesignScheduleDlg dialog(SystemPath, SystemData, ClientData, *printer, Parent);
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
        ok = dialog.exec() == QDialog::Accepted;
    }
    SetKELVRAPrinter(previous);
    return ok;
}
