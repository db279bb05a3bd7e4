/*
 * Lays out the member schedule for the screen, the printer and DXF files from one list, or draws
 * the frame summary in that mode. Create builds the list, and FormShow fixes the page, the screen
 * resolution and the column widths; Draw does nothing until a view size is known. Widths are held
 * in screen pixels and turned to printer pixels for printing, export and storing. Page, schedule,
 * width and option changes end in Draw, which renews the image and the click rectangles. Click
 * changes stored data, so it rebuilds the list before drawing.
 */
#include "legacy/KelvraCompOutPutDialogs/ScheduleDialogRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/SafeFileName.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace KelvraCompOutPutDialogs {

namespace {

using namespace KelvraCompScheduleUnit;

// The loading and saving of member records below share this one code set.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;
// What the drawing leaves free at the view's right for the scroll bar.
constexpr int RightMargin = 18;
constexpr int LeftMargin = 2;
// A question a prompt handler keeps answering with neither Yes nor No
// ends the export after this many times.
constexpr int MaxUnansweredQuestions = 20;
// The lowest resolution a stored width is taken to have been measured at.
constexpr int MinPrinterPixelsPerInch = 50;

// Converts a pixel width between two resolutions or view sizes, rounding halves away from zero:
// 100 at 96 pixels per inch becomes 312.5, so 313, at 300.
int scaled(int width, int numerator, int denominator)
{
    // -1 stands for a width left to the drawing and has to come through unscaled. A denominator of
    // 0 or less returns the width as it is instead of dividing by it.
    if (width == -1 || denominator <= 0)
        return width;
    return static_cast<int>(std::lround(static_cast<double>(width) * numerator / denominator));
}

// The columns and the whole schedule width are rounded separately, so the scaled total can differ
// by a pixel or so from the sum of its scaled parts.
ScheduleDialogRules::Widths scaledWidths(const ScheduleDialogRules::Widths& w, int numerator, int denominator)
{
    return {scaled(w.Mark, numerator, denominator), scaled(w.Size, numerator, denominator),
            scaled(w.Schedule, numerator, denominator), scaled(w.Picture, numerator, denominator)};
}

QFont programFont(const TKelvraSystemData& settings)
{
    KXFont record;
    settings.GetFontRec(record);
    QFont font = KXFontMap::toQFont(record);
    // Qt reports -1 as the point size of a font that was set in pixels, so such a font gets 8
    // points here too.
    if (font.pointSize() <= 0)
        font.setPointSize(8);
    return font;
}

// QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 300 pixels per inch
// becomes 11811.
void setResolution(QImage& image, int pixelsPerInch)
{
    const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

// The index in its list of the first rectangle holding the point; -1 none.
int rectangleAt(const TselectRectList& rects, QPoint p)
{
    int index = 0;
    for (const TselectRect& r : rects) {
        // Left and top edges belong to the rectangle, right and bottom edges do not, so a point on
        // the border between two neighbours matches one of them.
        if (p.x() >= r.R.Left && p.x() < r.R.Right && p.y() >= r.R.Top && p.y() < r.R.Bottom)
            return index;
        ++index;
    }
    return -1;
}

// A picture width of 0 is accepted as a real width, while 0 in the other three means not set. A
// stored -1 also counts as not set in all four.
bool isDefault(const ScheduleDialogRules::Widths& w)
{
    // widths never drawn are stored as nothing (0) by a fresh settings file
    return w.Mark <= 0 || w.Size <= 0 || w.Schedule <= 0 || w.Picture < 0;
}

} // namespace

QString ScheduleMessages::Overwrite(const QString& FileName)
{
    return QStringLiteral("The file \"") + FileName + QStringLiteral("\" already exists. Do you wish to overwrite this file?");
}

PrinterPage A4Page(bool Landscape)
{
    // A4 at the PDF target's 300 pixels per inch
    const int shortSide = static_cast<int>(std::lround(210.0 / 25.4 * 300));
    // The sides come to 2480 by 3508 pixels: 210 mm is 2480.3 and 297 mm is 3507.9 before
    // rounding.
    const int longSide = static_cast<int>(std::lround(297.0 / 25.4 * 300));
    return Landscape ? PrinterPage{longSide, shortSide, 300} : PrinterPage{shortSide, longSide, 300};
}

// Gives a page with positive sizes in every case, since FormShow and Draw divide by its width and
// height. No printer, an EPrinter exception or a size of zero leads to the A4 page.
PrinterPage PrinterPageOf(TKELVRAPrinter* Printer)
{
    if (!Printer)
        return A4Page();
    try {
        PrinterPage page{Printer->GetPageWidth(), Printer->GetPageHeight(), Printer->GetCanvas().logicalDpiY()};
        if (page.Width > 0 && page.Height > 0 && page.PixelsPerInch > 0)
            return page;
        // The printer's orientation is kept where its width and height still show it, even if the
        // resolution was unusable.
        return A4Page(page.Width > page.Height);
    } catch (const EPrinter&) {
        return A4Page();
    }
}

// m_page is worked out from m_printer, so m_printer has to stay declared before it in the class.
// The inputs are copied, but their reference members still point at the caller's objects, which
// must outlive this one.
ScheduleDialogRules::ScheduleDialogRules(const ScheduleDialogInputs& Inputs, TKELVRAPrinter* Printer) :
    m_in(Inputs), m_printer(Printer ? Printer : KELVRAPrinter()), m_page(PrinterPageOf(m_printer))
{
}

ScheduleDialogRules::~ScheduleDialogRules()
{
    DisposeScheduleData(m_list);
    NewKelvraGraf::DisposeRectData(StartNoteSearchPtr);
    NewKelvraGraf::DisposeRectData(StartXSectPtr);
}

void ScheduleDialogRules::showMessage(const QString& Text) const
{
    newkelvrawerr::KELVRAShowMessage(Text, m_in.Host.application, m_in.Host.screen);
}

// Replaces the list from the current marks and settings. The frame summary draws from the member
// instead and needs no list.
void ScheduleDialogRules::Create()
{
    if (m_in.FrameSummary)
        return;
    DisposeScheduleData(m_list);
    m_errorMark.clear();
    int count = 1;
    m_list = SetUpScheduleList(m_in.MarksFromList, m_in.Member, m_in.Timber, m_in.SystemSettings, m_in.Steel,
                               m_in.DataBaseSystemPath, m_in.Marks, m_in.Settings, count, m_in.Host.application,
                               m_in.Host.screen, m_errorMark);
    // A single mark in error gives up the whole list, so no partial schedule is shown; ErrorMark
    // then tells the caller which mark it was.
    if (!m_errorMark.isEmpty())
        DisposeScheduleData(m_list);
    m_scheduleCount = std::max(1, count);
    // A rebuild can leave fewer schedules than before: with schedule 3 on show and 2 left, the
    // selection moves to 2. The page number is not touched here, as Draw corrects it.
    m_schedule = std::clamp(m_schedule, 1, m_scheduleCount);
}

void ScheduleDialogRules::rebuild()
{
    Create();
}

// Uses the screen resolution of the moment, so m_screenPpi has to be set before this is called.
ScheduleDialogRules::Widths ScheduleDialogRules::ScreenWidthsOf(const Widths& Printer, int StoredPixelsPerInch) const
{
    return scaledWidths(Printer, m_screenPpi, StoredPixelsPerInch);
}

// The reverse of ScreenWidthsOf, with the printer page's resolution as the target. Widths of -1
// stay -1.
ScheduleDialogRules::Widths ScheduleDialogRules::PrinterWidths() const
{
    return scaledWidths(m_widths, m_page.PixelsPerInch, m_screenPpi);
}

int ScheduleDialogRules::toPrinter(int W) const
{
    return scaled(W, m_page.PixelsPerInch, m_screenPpi);
}

void ScheduleDialogRules::FormShow(int ViewWidth, int ViewHeight)
{
    m_page = PrinterPageOf(m_printer);
    // The least width is 2 + 18 + 1 = 21 pixels, which leaves one pixel between the left margin
    // and the scroll bar's space.
    m_viewWidth = std::max(ViewWidth, LeftMargin + RightMargin + 1);
    m_viewHeight = std::max(ViewHeight, 1);
    m_page1 = 1;
    m_schedule = 1;
    DXFFolder = m_in.Settings.GetLastDataPath();
    // The screen resolution is the one at which the page's width fills the view: 800 pixels for an
    // A4 page of 2480 at 300 gives 96.8, so 97. The stored widths below are scaled by it, so it
    // comes first.
    m_screenPpi = std::max(1, static_cast<int>(std::lround(static_cast<double>(m_viewWidth) * m_page.PixelsPerInch
                                                           / m_page.Width)));
    // These are printer pixels, measured at the resolution stored beside them.
    const Widths stored{m_in.SystemSettings.GetSchedMarkWidth(), m_in.SystemSettings.GetSchedSizeWidth(),
                        m_in.SystemSettings.GetSchedWidth(), m_in.SystemSettings.GetSchedPictWidth()};
    if (isDefault(stored)) {
        m_widths = Widths{};
    } else {
        // A fresh settings file holds the widths with a resolution of 1,
        // which no printer has: read at that, the columns would be
        // hundreds of inches wide. Such widths, like those of a resolution
        // outside 1 to 1000, are taken at the printer's resolution.
        int resolution = m_in.SystemSettings.GetSchedulePixelsPerInch();
        if (resolution < MinPrinterPixelsPerInch || resolution > 1000) {
            // The replacement is also written to the settings, so that the widths and the
            // resolution held there agree again.
            resolution = m_page.PixelsPerInch;
            m_in.SystemSettings.PutSchedulePixelsPerInch(resolution);
        }
        m_widths = ScreenWidthsOf(stored, resolution);
    }
    if (m_in.FrameSummary) {
        // The member is loaded again only if it holds another mark than the frame's. The Z planes
        // are read after this, so they belong to the right frame.
        if (!m_in.Mark.isEmpty() && m_in.Member.GetBM_Mark() != m_in.Mark)
            m_in.Member.LoadAMark(AnyCode, m_in.Settings.GetLastDataPath(), m_in.Settings.GetLastFileName(), m_in.Mark,
                                  nullptr, nullptr, {m_in.Host.application, m_in.Host.screen});
        m_zPlanes = m_in.Member.GetFrameZCo_Ordinates();
        ZPlaneIndex = 0;
    }
    Draw();
}

// Stores the widths for the next FormShow. The resolution has to be stored with them, because they
// are scaled back by it. The frame summary has no columns, so its mode leaves the settings alone.
void ScheduleDialogRules::Close()
{
    if (!m_in.FrameSummary) {
        const Widths printer = PrinterWidths();
        m_in.SystemSettings.PutSchedMarkWidth(printer.Mark);
        m_in.SystemSettings.PutSchedSizeWidth(printer.Size);
        m_in.SystemSettings.PutSchedWidth(printer.Schedule);
        m_in.SystemSettings.PutSchedPictWidth(printer.Picture);
        m_in.SystemSettings.PutSchedulePixelsPerInch(m_page.PixelsPerInch);
    }
    DisposeScheduleData(m_list);
}

// drawing

void ScheduleDialogRules::drawOnce(int Width, int Height, int PageBottom, int& DrawnHeight, int& DrawnRight)
{
    // Zero or negative sizes are raised to 1, as Qt cannot paint on an empty image.
    ScreenBMp = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_RGB32);
    ScreenBMp.fill(Qt::white);
    // Set before the painter opens, because fonts sized in points take their pixel size from the
    // image's resolution.
    setResolution(ScreenBMp, m_screenPpi);
    // The rectangles and their mark lists are emptied together: TargetAt pairs them by index, and
    // leftovers of the last page would give a click the wrong mark.
    NewKelvraGraf::DisposeRectData(StartNoteSearchPtr);
    NewKelvraGraf::DisposeRectData(StartXSectPtr);
    SearchPtrList.clear();
    XSectPtrList.clear();
    QPainter painter(&ScreenBMp);
    KXPainterCanvas canvas(&ScreenBMp, &painter);
    canvas.setFont(programFont(m_in.Settings));
    PrintLocRec loc{};
    loc.TopX = LeftMargin;
    loc.TopY = 0;
    loc.BotX = m_viewWidth - RightMargin;
    loc.BotY = PageBottom;
    // A copy goes to the drawing, so m_widths keeps what was asked for, including -1, while
    // m_drawn takes the widths as they stand afterwards.
    Widths w = m_widths;
    m_firstOffset = 0;
    int pages = 1;
    int right = 0;
    int bottom = 0;
    bool printed = false;
    const TScheduleSelection selection{&StartNoteSearchPtr, &StartXSectPtr, &SearchPtrList, &XSectPtrList};
    // Without a list the page stays blank and counts as one page, and the widths in m_drawn are
    // simply those asked for.
    if (m_list)
        DrawSchedule(loc, u'S', &canvas, nullptr, nullptr, nullptr, w, m_firstOffset, pages,
                     m_in.SystemSettings.GetPrintBorderAroundSched(), m_list, selection, right, bottom,
                     m_in.SystemSettings, m_in.Member, m_printer, m_in.SystemPath, m_in.DataBaseSystemPath,
                     m_in.Steel, m_in.Timber, m_schedule, m_in.JobDetails, m_page1, m_in.Settings,
                     m_in.Host.application, m_in.Host.screen, printed, false);
    m_drawn = w;
    m_pageCount = std::max(1, pages);
    // BotY comes back from the drawing as the height reached. Draw uses it to decide whether the
    // image fits.
    DrawnHeight = loc.BotY;
    DrawnRight = std::max(loc.BotX, right);
    // Kept as members because writeDXF sizes its canvas from them.
    m_drawnHeight = DrawnHeight;
    m_drawnWidth = DrawnRight;
}

// Draws the frame page at the given size and reports the size it would need. PrintFrame makes the
// same choice of content, so a change to one usually belongs in the other.
void ScheduleDialogRules::drawFrame(int Width, int Height, int& NeededWidth, int& NeededHeight)
{
    ScreenBMp = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_RGB32);
    ScreenBMp.fill(Qt::white);
    setResolution(ScreenBMp, m_screenPpi);
    QPainter painter(&ScreenBMp);
    KXPainterCanvas canvas(&ScreenBMp, &painter);
    QFont font = programFont(m_in.Settings);
    // The screen uses a fixed 10 points; PrintFrame keeps the program's own size.
    font.setPointSize(10);
    canvas.setFont(font);
    // This canvas has no painter and serves for measuring, with the same font so that its
    // measurements match the drawing.
    KXPainterCanvas measure(&ScreenBMp);
    measure.setFont(font);
    PrintLocRec loc{};
    loc.TopX = LeftMargin;
    loc.BotX = m_viewWidth - RightMargin;
    const QStringList marks{m_in.Mark};
    // The summary is for the chosen Z plane. An index outside the list gives an empty text, which
    // toInt turns into 0.
    if (m_showReactions)
        KelvraCompPrintUnit::DrawTrussSupportPointsandReactions(canvas, measure, nullptr, nullptr, m_in.Settings,
                                                                &m_in.JobDetails, false, marks, m_in.Host.application,
                                                                m_in.Host.screen, 0, m_in.SystemPath, loc);
    else
        KelvraCompPrintUnit::PrintTrussSummary(nullptr, nullptr, canvas, measure, m_in.SystemPath,
                                               m_in.DataBaseSystemPath, &m_in.JobDetails, 0, m_in.Settings,
                                               m_in.Host.application, m_in.Host.screen, marks, true, false,
                                               m_zPlanes.value(ZPlaneIndex).trimmed().toInt(), false, loc);
    // Leaves one letter's width to the right of the drawing and, in the next line, three text
    // heights below it. The width is at least the one passed in, the height at least the view's.
    NeededWidth = std::max(Width, NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("H")) + loc.BotX);
    NeededHeight = std::max(m_viewHeight, 3 * NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H")) + loc.TopY);
}

// Schedule mode can take up to three passes, because the page count and the drawn size are known
// only after a drawing.
void ScheduleDialogRules::Draw()
{
    if (m_viewWidth <= 0)
        return;
    if (m_in.FrameSummary) {
        int width = 0;
        int height = 0;
        drawFrame(m_viewWidth, m_viewHeight, width, height);
        // The first pass may have run past the image, so it is repeated once at the size it asked
        // for.
        if (width != ScreenBMp.width() || height != ScreenBMp.height())
            drawFrame(width, height, width, height);
        return;
    }
    // the screen page has the printer page's proportions
    const int pageHeight = static_cast<int>(
        std::lround(static_cast<double>(m_page.Height) / m_page.Width * m_viewWidth));
    // Worked out again from the height, as Resize may have changed the view since FormShow. For a
    // view 800 wide, an A4 page is 1132 high and 300 * 1132 / 3508 gives 97.
    m_screenPpi = std::max(1, static_cast<int>(std::lround(static_cast<double>(m_page.PixelsPerInch) * pageHeight
                                                           / m_page.Height)));
    int drawnHeight = 0;
    int drawnRight = 0;
    drawOnce(m_viewWidth, pageHeight, pageHeight, drawnHeight, drawnRight);
    // The page on show may be gone after a rebuild or a change of widths, so the last page is
    // drawn in its place.
    if (m_page1 > m_pageCount) {
        m_page1 = m_pageCount;
        drawOnce(m_viewWidth, pageHeight, pageHeight, drawnHeight, drawnRight);
    }
    // The image is fitted to the larger of drawing and view. A page image 1132 high with 500 drawn
    // in a view of 600 is drawn again at 600.
    const int height = std::max(drawnHeight, m_viewHeight);
    const int width = std::max(drawnRight, m_viewWidth);
    // The page bottom stays at pageHeight although the image size changes, so the drawing is given
    // the same page limit as before.
    if (height != ScreenBMp.height() || width != ScreenBMp.width())
        drawOnce(width, height, pageHeight, drawnHeight, drawnRight);
}

// widths

void ScheduleDialogRules::ResetWidths()
{
    m_widths = Widths{};
    Draw();
}

// The drawn schedule width includes the first offset, and the description gets what the other
// sections leave. With offset 10, mark 60, picture 80, size 150 and a schedule of 700 it is 400;
// with cross-sections off it is 480.
std::array<int, 5> ScheduleDialogRules::HeaderSections() const
{
    const int picture = ShowCrossSections() ? m_drawn.Picture : 0;
    const int description = m_drawn.Schedule - (m_firstOffset + m_drawn.Mark + picture + m_drawn.Size);
    return {m_firstOffset, m_drawn.Mark, picture, m_drawn.Size, description};
}

void ScheduleDialogRules::HeaderDragged(int Section, int NewWidth)
{
    // Starts from the drawn widths, since m_widths may hold -1, which cannot be added to. After a
    // drag the other columns therefore stay as they were on screen.
    Widths w = m_drawn;
    switch (Section) {
    // Section numbers are the indexes of HeaderSections. The total moves by the column's change,
    // which keeps the description's width: a mark dragged from 60 to 75 takes a schedule of 700 to
    // 715.
    case 1:
        w.Schedule = w.Schedule - w.Mark + NewWidth;
        w.Mark = NewWidth;
        break;
    case 2:
        w.Schedule = w.Schedule - w.Picture + NewWidth;
        w.Picture = NewWidth;
        break;
    case 3:
        w.Schedule = w.Schedule - w.Size + NewWidth;
        w.Size = NewWidth;
        break;
    case 4:
        // The description has no width of its own, so the total is put together again: 450 + 150 +
        // 60 + 80 + 10 = 750.
        w.Schedule = NewWidth + w.Size + w.Mark + HeaderSections()[2] + m_firstOffset;
        break;
    // Section 0, the offset in front of the first column, cannot be dragged.
    default:
        return;
    }
    m_widths = w;
    Draw();
}

void ScheduleDialogRules::Resize(int ViewWidth, int ViewHeight)
{
    if (m_viewWidth <= 0)
        return; // not laid out yet
    const int width = std::max(ViewWidth, LeftMargin + RightMargin + 1);
    // Columns keep their share of the view: 100 in a view of 600 becomes 150 in one of 900. The
    // old m_viewWidth is the divisor, so it is replaced only afterwards.
    m_widths = scaledWidths(m_widths, width, m_viewWidth);
    m_viewWidth = width;
    m_viewHeight = std::max(ViewHeight, 1);
    Draw();
}

// pages and schedules

void ScheduleDialogRules::NextPage()
{
    // The limit is tested here as well as by the button, so a call on the last page does nothing.
    if (NextPageEnabled()) {
        ++m_page1;
        Draw();
    }
}

void ScheduleDialogRules::PreviousPage()
{
    if (PreviousPageEnabled()) {
        --m_page1;
        Draw();
    }
}

void ScheduleDialogRules::NextSchedule()
{
    if (NextScheduleEnabled()) {
        ++m_schedule;
        // Page counts differ between schedules, so a newly chosen one starts at its first page.
        m_page1 = 1;
        Draw();
    }
}

void ScheduleDialogRules::PreviousSchedule()
{
    if (PreviousScheduleEnabled()) {
        --m_schedule;
        m_page1 = 1;
        Draw();
    }
}

QString ScheduleDialogRules::Heading() const
{
    return m_in.JobDetails.GetMemberScheduleHeading(m_schedule, false);
}

// Changes the heading of the schedule on show, which is also the one Heading reads.
void ScheduleDialogRules::UpdateHeading(const QString& Text)
{
    m_in.JobDetails.PutMemberScheduleHeading(m_schedule, Text);
    Draw();
}

bool ScheduleDialogRules::PrintBorder() const
{
    return m_in.SystemSettings.GetPrintBorderAroundSched();
}

void ScheduleDialogRules::SetPrintBorder(bool S)
{
    m_in.SystemSettings.PutPrintBorderAroundSched(S);
    Draw();
}

bool ScheduleDialogRules::ShowCrossSections() const
{
    return m_in.SystemSettings.GetViewPictOnSched();
}

void ScheduleDialogRules::SetShowCrossSections(bool S)
{
    m_in.SystemSettings.PutViewPictOnSched(S);
    // Widths fitted with the picture column do not suit a page without it, so dragged widths are
    // given up. ResetWidths also draws the page.
    ResetWidths();
}

// clicks

ScheduleDialogRules::Target ScheduleDialogRules::TargetAt(QPoint Point, QString* Mark)
{
    // Notes are looked up first, so a point inside both kinds of rectangle counts as a note.
    const int note = rectangleAt(StartNoteSearchPtr, Point);
    if (note >= 0) {
        // At most 12 characters of the mark are handed over. When nothing is hit, Mark is left as
        // it was.
        if (Mark)
            *Mark = SearchPtrList.value(note).left(12);
        return Target::Note;
    }
    const int xsect = rectangleAt(StartXSectPtr, Point);
    if (xsect >= 0) {
        if (Mark)
            *Mark = XSectPtrList.value(xsect).left(12);
        return Target::CrossSection;
    }
    return Target::None;
}

void ScheduleDialogRules::Click(QPoint Point)
{
    QString mark;
    const Target target = TargetAt(Point, &mark);
    if (target == Target::Note) {
        // With no editor set, or when it is cancelled, nothing has changed and the page is left
        // alone.
        if (m_editNotes && m_editNotes(mark)) {
            rebuild();
            Draw();
        }
        return;
    }
    if (target != Target::CrossSection)
        return;
    const QString path = m_in.Settings.GetLastDataPath();
    const QString job = m_in.Settings.GetLastFileName();
    const MessageHost host{m_in.Host.application, m_in.Host.screen};
    QString memberSize;
    QString description;
    QString drawing;
    int heading = 0;
    // A mark is first tried as an ancillary member; only if that fails is it loaded as an ordinary
    // one. The answer also decides below which record the drawing is saved to.
    const bool ancillary = KelvraCompAncillaryMemberTransfer::LoadAncilMark(path, job, mark, memberSize, description,
                                                                           drawing, heading);
    TBeamDetails record;
    QString file = drawing;
    if (!ancillary) {
        if (!KelvraCompMemberDataTransfer::LoadMemberData(AnyCode, path, job, host, true, mark, record))
            return;
        // The two parts are joined without a separator, so the stored path has to end in a slash.
        // The saving below adds it.
        file = record.XSectPath + record.XSectFName;
    }
    // The chooser gets the present drawing in file and puts the new one in its place. Cancelling
    // leaves the record unsaved.
    if (!m_pickDXF || !m_pickDXF(file))
        return;
    if (ancillary) {
        if (!KelvraCompAncillaryMemberTransfer::SaveAncilMark(path, job, mark, memberSize, description, file, heading))
            showMessage(QStringLiteral("The drawing of mark ") + mark + QStringLiteral(" could not be saved."));
    } else {
        const QFileInfo chosen(file);
        record.XSectPath = chosen.path() + QLatin1Char('/');
        record.XSectFName = chosen.fileName();
        KelvraCompMemberDataTransfer::SaveMemberData(AnyCode, path, job, host, record, nullptr, true);
    }
    // The list was built from the data before this change, so drawing without a rebuild would show
    // the old cross-section.
    rebuild();
    Draw();
}

// output

bool ScheduleDialogRules::Print()
{
    if (!m_list)
        return false;
    // The widths on screen are carried over, so the print keeps the columns as the user set them.
    Widths w = PrinterWidths();
    const bool done = PrintGuarded([&] {
        m_printer->SetTitle(QStringLiteral("Member Schedule"));
        KXCanvas& canvas = m_printer->GetCanvas();
        canvas.setFont(programFont(m_in.Settings));
        // The page is asked of the printer again instead of taken from m_page, which dates from
        // FormShow.
        const PrinterPage page = PrinterPageOf(m_printer);
        PrintLocRec loc{};
        loc.BotX = page.Width;
        loc.BotY = page.Height;
        int offset = 0;
        int pages = 0;
        int right = 0;
        int bottom = 0;
        bool printed = false;
        // the job begins once the schedule knows its orientation, so a
        // schedule going on in landscape leaves no empty first page
        const KelvraCompScheduleUnit::TBeginSchedulePage begin = [this](bool Landscape) {
            TDeviceMode mode;
            QString device, driver, port;
            TDeviceMode* current = nullptr;
            // The printer's current mode is copied, so its other settings carry into the job while
            // the orientation is changed in the copy alone. With no current mode the default one
            // is used.
            if (m_printer->GetPrinter(device, driver, port, &current) && current)
                mode = *current;
            mode.dmOrientation = Landscape ? TDeviceMode::DMORIENT_LANDSCAPE : TDeviceMode::DMORIENT_PORTRAIT;
            m_printer->BeginDocDC(&mode);
        };
        DrawSchedule(loc, u'P', &canvas, nullptr, nullptr, nullptr, w, offset, pages,
                     m_in.SystemSettings.GetPrintBorderAroundSched(), m_list, TScheduleSelection{}, right, bottom,
                     m_in.SystemSettings, m_in.Member, m_printer, m_in.SystemPath, m_in.DataBaseSystemPath, m_in.Steel,
                     m_in.Timber, m_schedule, m_in.JobDetails, 0, m_in.Settings, m_in.Host.application,
                     m_in.Host.screen, printed, false, begin);
        // The job is opened by the callback. If the drawing never called it, there is no document
        // to end.
        if (m_printer->Printing())
            m_printer->EndDoc();
    });
    // A failure halfway leaves the job open, and it is aborted so that the printer is free for the
    // next one.
    if (!done && m_printer->Printing())
        m_printer->Abort();
    Draw();
    return done;
}

QString ScheduleDialogRules::DXFFileName(int Schedule, QString* Error) const
{
    QString folder = SuitePaths::fromStored(DXFFolder);
    // An empty folder gets no slash, since that would turn it into the root folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString heading = m_in.JobDetails.GetMemberScheduleHeading(Schedule, true);
    // The job's file name is common to all schedules, so only the heading tells their files apart.
    const QString name = m_in.Settings.GetLastFileName() + QLatin1Char('_') + SafeFileName::MakeSafeFileName(heading)
                         + QStringLiteral(".DXF");
    QString path;
    // An empty result tells SaveAllAsDXF to stop; the reason is already in Error.
    if (!SuitePaths::resolveInside(folder, name, &path, Error))
        return {};
    return path;
}

// Takes the schedule number as a parameter, so exporting leaves the schedule on show unchanged.
// Without a list there is nothing to write and the result is false.
bool ScheduleDialogRules::writeDXF(int Schedule, const QString& FileName)
{
    if (!m_list)
        return false;
    Widths w = PrinterWidths();
    // the reference canvas measures at the printer's resolution
    QImage reference(1, 1, QImage::Format_RGB32);
    setResolution(reference, m_page.PixelsPerInch);
    KXPainterCanvas measure(&reference);
    measure.setFont(programFont(m_in.Settings));
    // The canvas is sized from the last screen drawing, turned to printer pixels, and is at least
    // 1 by 1.
    TDXFCanvas dxf(std::max(1, toPrinter(m_drawnWidth)), std::max(1, toPrinter(m_drawnHeight)), &reference);
    dxf.setFont(programFont(m_in.Settings));
    dxf.BeginBlock(QStringLiteral("MEMBER_SCHEDULE_") + QString::number(Schedule));
    PrintLocRec loc{};
    loc.BotX = m_page.Width;
    loc.BotY = m_page.Height;
    int offset = 0;
    int pages = 0;
    int right = 0;
    int bottom = 0;
    bool printed = false;
    // Draws in the screen's mode with the printer page's limits, without a border and without
    // collecting click rectangles, so those on screen stay valid.
    DrawSchedule(loc, u'S', &dxf, &measure, &dxf, nullptr, w, offset, pages, false, m_list, TScheduleSelection{},
                 right, bottom, m_in.SystemSettings, m_in.Member, m_printer, m_in.SystemPath, m_in.DataBaseSystemPath,
                 m_in.Steel, m_in.Timber, Schedule, m_in.JobDetails, 0, m_in.Settings, m_in.Host.application,
                 m_in.Host.screen, printed, false);
    dxf.EndBlock();
    // Save returns 0 on success, which becomes true here.
    return dxf.DXF().save(FileName) == 0;
}

bool ScheduleDialogRules::SaveAllAsDXF()
{
    // Declared outside the loop, so that one Yes to All covers the remaining schedules too.
    bool yesToAll = false;
    for (int n = 1; n <= m_scheduleCount; ++n) {
        QString error;
        QString file = DXFFileName(n, &error);
        if (file.isEmpty()) {
            showMessage(QStringLiteral("The schedule can not be saved as a DXF file.\n") + error);
            Draw();
            return false;
        }
        // Counted afresh for each schedule.
        int unanswered = 0;
        // Asks until the name is free or its overwriting is agreed to. A name that does not exist
        // yet is written without a question.
        while (!yesToAll && QFileInfo::exists(file)) {
            const TModalResult answer =
                newkelvrawerr::KELVRAMessageDlg(ScheduleMessages::Overwrite(file), mtWarning, mbYes | mbNo | mbYesToAll,
                                                0, m_in.Host.application, m_in.Host.screen);
            if (answer == mrYes)
                break;
            // Yes ends the question for this file alone, while this answer also skips it for the
            // files that follow.
            if (answer == mrYesToAll) {
                yesToAll = true;
                break;
            }
            if (answer == mrNo) {
                const QString proposed = QFileInfo(file).fileName();
                const QString chosen = m_chooseFile ? m_chooseFile(QFileInfo(file).path(), proposed) : QString();
                if (chosen.isEmpty())
                    continue; // asked again for the same name
                file = SuitePaths::resolve(QString(), chosen);
                // A new name that is free is used at once. One that exists goes round the loop,
                // and the question is then about that file.
                if (!QFileInfo::exists(file))
                    break;
                continue;
            }
            // Any other answer, such as a closed dialog, is counted, and the twentieth ends the
            // export without a message.
            if (++unanswered >= MaxUnansweredQuestions) {
                Draw();
                return false;
            }
        }
        // The first file that cannot be written stops the export; the schedules saved before it
        // stay on disk.
        if (!writeDXF(n, file)) {
            showMessage(QStringLiteral("The schedule could not be saved to \"") + file
                        + QStringLiteral("\".\nNo further schedules were saved."));
            Draw();
            return false;
        }
    }
    showMessage(ScheduleMessages::AllSaved);
    Draw();
    return true;
}

// frame-summary mode

void ScheduleDialogRules::ToggleFrameReactions()
{
    m_showReactions = !m_showReactions;
    Draw();
}

QString ScheduleDialogRules::FrameReactionsCaption() const
{
    // The caption names the view the button leads to, not the one on show.
    return m_showReactions ? QStringLiteral("Show Frame Summary") : QStringLiteral("Show Frame Support Points and Reactions");
}

// Prints whichever view is on show, for the Z plane chosen on screen.
bool ScheduleDialogRules::PrintFrame()
{
    const bool done = PrintGuarded([&] {
        m_printer->SetTitle(QStringLiteral("Frame Summary"));
        // The job is opened before the drawing here, whereas Print leaves that to the callback
        // which learns the orientation.
        m_printer->BeginDoc();
        KXCanvas& canvas = m_printer->GetCanvas();
        canvas.setFont(programFont(m_in.Settings));
        QImage reference(1, 1, QImage::Format_RGB32);
        // The one-pixel image is there only to carry the printer's resolution, so that text is
        // measured in the same pixels it is printed in.
        setResolution(reference, PrinterPageOf(m_printer).PixelsPerInch);
        KXPainterCanvas measure(&reference);
        measure.setFont(programFont(m_in.Settings));
        const PrinterPage page = PrinterPageOf(m_printer);
        PrintLocRec loc{};
        loc.BotX = page.Width;
        loc.BotY = page.Height;
        const QStringList marks{m_in.Mark};
        if (m_showReactions)
            KelvraCompPrintUnit::DrawTrussSupportPointsandReactions(canvas, measure, m_printer, nullptr, m_in.Settings,
                                                                    &m_in.JobDetails, false, marks,
                                                                    m_in.Host.application, m_in.Host.screen, 0,
                                                                    m_in.SystemPath, loc);
        else
            KelvraCompPrintUnit::PrintTrussSummary(m_printer, nullptr, canvas, measure, m_in.SystemPath,
                                                   m_in.DataBaseSystemPath, &m_in.JobDetails, 0, m_in.Settings,
                                                   m_in.Host.application, m_in.Host.screen, marks, true, false,
                                                   m_zPlanes.value(ZPlaneIndex).trimmed().toInt(), false, loc);
        m_printer->EndDoc();
    });
    if (!done && m_printer->Printing())
        m_printer->Abort();
    // The message follows only a finished job; a failed one is aborted above and reported through
    // the result.
    if (done)
        showMessage(ScheduleMessages::FramePrinted);
    return done;
}

} // namespace KelvraCompOutPutDialogs

