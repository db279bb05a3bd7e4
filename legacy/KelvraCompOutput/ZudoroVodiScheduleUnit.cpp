/*
 * Builds the rows of a footing schedule from the stored footings and lays them out as a ruled
 * table, page by page. Each footing is loaded and goes through SetPointer, which opens a row or
 * adds a numbered size to an existing one, and the rows are sorted at the end. DrawFootingSchedule
 * gives such a list to a Run, which takes each page through SetupBorder, SetUpWidths and
 * PrintHeadings in that order, as each step uses positions set by the one before. A row is first
 * laid out on the measuring canvas alone to learn where it ends, then drawn or carried to a new
 * page.
 */
#include "legacy/KelvraCompOutput/ZudoroVodiScheduleUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/ZudoroVodiDataClass.h"
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace ZudoroVodiScheduleUnit {

using KelvraCompString::Int_to_Str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using ZudoroVodiDataClass::TFootingData;

namespace {

// Notes are joined with this and split on it again in layRow, so both sides have to use the same
// separator.
const QString CRLF = QStringLiteral("\r\n");

// The volume is the weight of concrete divided by its density: a weight of 48 at a density of 24
// gives 2. A density of zero gives a volume of 0 instead of a division by zero.
QString volumeText(const TFootingData& data, const TKelvraSystemData& settings)
{
    const auto& in = data.FootingRecord.FootingInputRecord;
    const double volume = in.MassOfConcrete != 0 ? data.FootingRecord.DesignData.WeightConc / in.MassOfConcrete : 0.0;
    return QStringLiteral("Approx. Volume of Concrete = ") + Kelvracompsystemdatadlg::GetInertiaString(settings, volume)
           + QStringLiteral(" m^3");
}

// The printed size covers both sets of results: each dimension is the larger of the plain and the
// "Up" value. With UpFootingDepth 600, FootingDepth 450 and FoundingDepth 900 the text says 600
// deep, founded at 900.
QString adoptedSize(const TFootingData& data)
{
    const auto& in = data.FootingRecord.FootingInputRecord;
    const auto& d = data.FootingRecord.DesignData;
    // FoundingDepth counts only here, so the founding level can lie deeper than the footing is
    // thick but is never printed as less than the thickness T.
    const int F = std::max({d.UpFootingDepth, in.FootingDepth, in.FoundingDepth});
    const int T = std::max(d.UpFootingDepth, in.FootingDepth);
    const QString founded = QStringLiteral(" (founded at ") + Int_to_Str(F) + QStringLiteral(")");
    switch (in.FootingShape) {
    case 0:
        return Int_to_Str(std::max(d.Diameter, d.UpDiameter)) + QStringLiteral(" Dia x ") + Int_to_Str(T)
               + QStringLiteral(" deep") + founded;
    case 1:
        return Int_to_Str(std::max(d.Edge, d.UpEdge)) + QStringLiteral(" square x ") + Int_to_Str(T)
               + QStringLiteral(" deep") + founded;
    default:
        return Int_to_Str(std::max(data.GetRectangleWidth(), data.GetUpRectangleWidth())) + QStringLiteral(" x ")
               + Int_to_Str(std::max(d.Edge, d.UpEdge)) + QStringLiteral(" x ") + Int_to_Str(T)
               + QStringLiteral("deep") + founded;
    }
}

// Appends a row at the tail, so the list keeps loading order until SortList. The row gets its own
// strings, and the pointer returned stays valid while the list owns the node, even when nodes are
// relinked.
TMembSched* CreateMembSched(TFootingScheduleList& list, const QString& mark, const TFootingData& data,
                            const TKelvraSystemData& settings)
{
    auto entry = std::make_unique<TMembSched>();
    entry->Mark = mark;
    entry->Description = data.GetDescription();
    entry->Notes = data.GetIncludeWtFooting() ? volumeText(data, settings) + CRLF + data.GetNotes() : data.GetNotes();
    // The walk follows the owning pointers themselves, so an empty list needs no special case: the
    // loop stops at the first empty slot, which may be the list head.
    std::unique_ptr<TMembSched>* at = &list;
    while (*at)
        at = &(*at)->Next;
    *at = std::move(entry);
    return at->get();
}

// Adds an empty size at the tail of the row. Its place in this chain is the number SetPointer
// prints in front of it.
TMembSizes* CreateFootings(TMembSched& entry)
{
    std::unique_ptr<TMembSizes>* at = &entry.FirstSize;
    while (*at)
        at = &(*at)->Next;
    *at = std::make_unique<TMembSizes>();
    return at->get();
}

// QFont takes only point sizes above zero, hence the floor of 1.
void setPointSize(KXCanvas& c, int size)
{
    QFont f = c.font();
    f.setPointSize(std::max(1, size));
    c.setFont(f);
}

void setBold(KXCanvas& c, bool bold)
{
    QFont f = c.font();
    f.setBold(bold);
    c.setFont(f);
}

// One drawing of the schedule. It holds references to the caller's variables, so position and
// column widths are changed in place and the object must not outlive the call that made it.
class Run {
public:
    Run(PrintLocRec& loc, QChar mode, KXCanvas& canvas, const TKelvraSystemData& settings, int pageToShow,
        const TClientData& client, const TScheduleTarget& target, const TFootingScheduleList& list, int& pageNumber,
        int& scheduleWidth, int& sizeWidth, int& markWidth, KXCanvas& measure)
        : loc(loc), mode(mode), canvas(&canvas), settings(settings), pageToShow(pageToShow), client(client),
          target(target), list(list), pageNumber(pageNumber), scheduleWidth(scheduleWidth), sizeWidth(sizeWidth),
          markWidth(markWidth), measure(measure)
    {
        // A font set in pixels reports a point size of -1; 10 points then serve as the base from
        // which the title, the rows and the notes are scaled.
        baseSize = canvas.font().pointSize() > 0 ? canvas.font().pointSize() : 10;
    }

    void run(int& pageCount, int& lastBotX, int& lastBotY);

private:
    // the canvases a page is drawn on: none shown but the measuring one
    // for the pages before PageToShow in mode "S"
    std::vector<KXCanvas*> targets() const
    {
        // This is the one place that decides what becomes visible. Layout code runs the same way
        // in every case, and a trial or a page not shown merely sends its output to the measuring
        // canvas. The result is never empty.
        if (trial || (mode == u'S' && page != pageToShow && !target.Dxf))
            return {&measure};
        std::vector<KXCanvas*> t{canvas};
        if (target.Dxf)
            t.push_back(target.Dxf);
        return t;
    }
    KXCanvas& main() const { return *targets().front(); }
    // Height and width follow the font set at the moment, so the same expression gives another
    // distance after a call of font().
    int H() const { return GetMyTextHeight(*canvas, QStringLiteral("H")); }
    int W() const { return GetMyTextWidth(*canvas, QStringLiteral("H")); }
    // Sets the font relative to baseSize: with a base of 10, font(2, true) is 12 point bold. All
    // the canvases change together, as text measured on one must wrap the same way on the others.
    void font(int extra, bool bold)
    {
        for (KXCanvas* c : {canvas, &measure, target.Dxf})
            if (c) {
                setPointSize(*c, baseSize + extra);
                setBold(*c, bold);
            }
    }
    // A width of 0 means the pen's present width. The line ends at scheduleWidth, which is the x
    // of the table's right edge and not a distance from its left side.
    void hline(int y, int width)
    {
        for (KXCanvas* c : targets()) {
            const int w = width > 0 ? width : c->pen().width();
            NewKelvraGraf::DrawLine(*c, QPoint(tableLeft, y), QPoint(scheduleWidth, y), Qt::black, w, Qt::SolidLine);
        }
    }
    void text(int x, int y, const QString& t)
    {
        for (KXCanvas* c : targets())
            NewKelvraGraf::ShowText(*c, x, y, t);
    }
    // wrapped text at x from y; gives the bottom
    int wrapped(int x, int y, const QString& t, int width)
    {
        int bottom = y;
        for (KXCanvas* c : targets()) {
            PrintLocRec l;
            l.TopX = x;
            l.TopY = y;
            NewKelvraGraf::PrintNotes(t, true, *c, width, l);
            // The lowest bottom found on the canvases counts, so the next text stays clear on each
            // of them; it is never above the starting y.
            bottom = std::max(bottom, std::max(l.TopY, l.BotY));
        }
        return bottom;
    }
    void SetupBorder();
    void SetUpWidths();
    void PrintHeadings();
    // Draws the rule above a row and moves down three tenths of a letter height, so the row's text
    // does not touch it.
    void UnderLine(int width)
    {
        hline(loc.TopY, width);
        loc.TopY += RealToInt::truncToInt(0.3 * H());
    }
    // Lays out a row from y and gives its bottom without moving loc. With draw false the output
    // goes to the measuring canvas only.
    int PrintCurrentMember(TMembSched& entry, int y, bool draw);
    int layRow(TMembSched& entry, int y);
    bool trial = false;
    void DrawLines();
    bool startNewPage();
    // Keeps the question about the width from coming back on later pages; once asked, a table too
    // wide is narrowed without a dialog.
    bool askedWidth = false;

    PrintLocRec& loc;
    QChar mode;
    // A pointer and not a reference, because a new page of the printer or PDF can bring another
    // canvas.
    KXCanvas* canvas;
    const TKelvraSystemData& settings;
    int pageToShow;
    const TClientData& client;
    const TScheduleTarget& target;
    const TFootingScheduleList& list;
    int& pageNumber;
    int& scheduleWidth;
    int& sizeWidth;
    int& markWidth;
    KXCanvas& measure;
    int baseSize = 10;
    int page = 1;
    int rightLimit = 0;
    int pageBottom = 0;
    int tableLeft = 0;
    int borderTop = 0;
    int columnTop = 0;
    int markX = 0, sizeX = 0, descX = 0;
    bool firstRow = true;
    // Set when a width came in as -1. The measured value then replaces the -1, so these flags are
    // what tells later pages to measure again.
    bool autoMark = false, autoSize = false;
};

void Run::SetupBorder()
{
    PrintLocRec rect;
    for (KXCanvas* c : targets())
        KelvraCompBorderUnit::PrintOutBorder(target.Printer, *c, target.Pdf, 0, 0, pageBottom, rightLimit, pageNumber,
                                             mode, true, true, client.GetRefNo(), client.GetJobStr(),
                                             target.ProgramFolder, settings, true, rect);
    // The usable area comes from the border just drawn, and loc is set back to its top. The shifts
    // that PrintHeadings makes to loc therefore do not add up from page to page.
    tableLeft = rect.TopX + 2 * W();
    borderTop = rect.TopY;
    pageBottom = rect.BotY;
    loc.TopX = tableLeft;
    loc.TopY = rect.TopY;
    loc.BotY = 0;
}

void Run::SetUpWidths()
{
    // Without a stored width the table is 120 mm wide: at 96 dots per inch that is 453 pixels,
    // added to tableLeft because scheduleWidth is a right edge.
    if (scheduleWidth == -1)
        scheduleWidth = RealToInt::truncToInt(canvas->logicalDpiY() * 120 / 25.4) + tableLeft;
    if (mode == u'P' && scheduleWidth >= rightLimit) {
        // A PDF or a missing printer offers no choice of paper, so the table is cut to 20 units
        // inside the right limit without asking.
        if (target.Pdf || !target.Printer || askedWidth) {
            scheduleWidth = rightLimit - 20;
        } else {
            askedWidth = true;
            const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
                QStringLiteral("Schedule too wide to fit on the page.\nAutomatically reduce width of scheduleto fit "
                               "(Yes)\nor print in LandScape Mode (No)"),
                mtWarning, mbYes | mbNo, 0);
            // Only the answer No with a print job under way changes the paper; otherwise the table
            // is narrowed.
            if (answer == mrNo && target.Printer->Printing()) {
                // the rest of the job goes on in landscape pages; the pages
                // already printed stay
                QString device, driver, port;
                TDeviceMode* current = nullptr;
                TDeviceMode landscape;
                // The mode is copied before the orientation is set, so the settings behind current
                // are not written to here. If they can't be had, a default mode with landscape set
                // is used.
                if (target.Printer->GetPrinter(device, driver, port, &current) && current)
                    landscape = *current;
                landscape.dmOrientation = TDeviceMode::DMORIENT_LANDSCAPE;
                target.Printer->NewPageDC(&landscape);
                canvas = &target.Printer->GetCanvas();
                ++page;
                rightLimit = target.Printer->GetPageWidth();
                pageBottom = target.Printer->GetPageHeight();
                // The new canvas needs its font before SetupBorder, which measures a letter on it
                // to place the table's left edge.
                font(0, false);
                SetupBorder();
                if (scheduleWidth >= rightLimit)
                    scheduleWidth = rightLimit - 20;
            } else {
                scheduleWidth = rightLimit - 20;
            }
        }
    }
    // Each column is measured in the font layRow prints it in: marks in bold, sizes in plain, both
    // two points above the base. Two letter widths are added as margin.
    font(2, true);
    if (markWidth == -1 || autoMark) {
        autoMark = true;
        markWidth = GetMyTextWidth(*canvas, QStringLiteral("Mark"));
        for (const TMembSched* e = list.get(); e; e = e->Next.get())
            markWidth = std::max(markWidth, GetMyTextWidth(*canvas, e->Mark));
        markWidth += 2 * W();
    }
    font(2, false);
    if (sizeWidth == -1 || autoSize) {
        autoSize = true;
        sizeWidth = GetMyTextWidth(*canvas, QStringLiteral("Size Required"));
        for (const TMembSched* e = list.get(); e; e = e->Next.get())
            for (const TMembSizes* s = e->FirstSize.get(); s; s = s->Next.get())
                sizeWidth = std::max(sizeWidth, GetMyTextWidth(*canvas, s->Size));
        sizeWidth += 2 * W();
    }
    font(2, true);
    // The floor leaves room beside the two columns for about twice the "HDescription" text, so a
    // small stored width can't squeeze the description away.
    scheduleWidth = std::max(scheduleWidth,
                             tableLeft + markWidth + sizeWidth + 2 * GetMyTextWidth(*canvas, QStringLiteral("HDescription")));
    font(0, false);
}

void Run::PrintHeadings()
{
    loc.TopY += RealToInt::truncToInt(0.3 * H());
    loc.TopX += 2 * W();
    font(4, true);
    text(loc.TopX, loc.TopY, QStringLiteral("FOOTING SCHEDULE"));
    loc.TopY += GetMyTextHeight(*canvas, QStringLiteral("H"));
    font(2, true);
    loc.TopY += RealToInt::truncToInt(0.3 * H());
    // Taken below the title, so the column lines start under it while the outer frame starts at
    // borderTop.
    columnTop = loc.TopY;
    UnderLine(0);
    // With TopX 100, a letter width of 10, markWidth 80 and sizeWidth 200, the texts start at 90,
    // 170 and 380. DrawLines puts the column lines one letter width left of the last two.
    markX = loc.TopX - W();
    sizeX = loc.TopX + markWidth - W();
    descX = markX + markWidth + sizeWidth + W();
    text(markX, loc.TopY, QStringLiteral("Mark"));
    text(sizeX, loc.TopY, QStringLiteral("Size Required"));
    text(descX, loc.TopY, QStringLiteral("Description"));
    loc.TopY += H();
    loc.BotY = loc.TopY;
    font(0, false);
}

int Run::PrintCurrentMember(TMembSched& entry, int y, bool draw)
{
    const bool wasTrial = trial;
    // The flag turns targets() to the measuring canvas for the length of this call; the old value
    // is put back so that later drawing is visible again.
    trial = !draw;
    const int bottom = layRow(entry, y);
    trial = wasTrial;
    return bottom;
}

// The three columns run down from the same y independently, and the deepest one gives the bottom
// of the row. It leaves the font plain at the base size, which the callers' use of H() counts on.
int Run::layRow(TMembSched& entry, int y)
{
    int bottom = y;
    font(2, true);
    text(markX, y, entry.Mark);
    bottom = std::max(bottom, y + H());
    font(2, false);
    int sy = y;
    bool first = true;
    for (TMembSizes* s = entry.FirstSize.get(); s; s = s->Next.get()) {
        entry.CurrentSize = s;
        const QString t = first ? s->Size : QStringLiteral("or nor ") + s->Size;
        sy = wrapped(sizeX, sy, t, sizeWidth - W());
        first = false;
    }
    bottom = std::max(bottom, sy);
    font(0, false);
    int dy = y;
    const int width = scheduleWidth - descX - W();
    if (!entry.Description.isEmpty())
        dy = wrapped(descX, dy, entry.Description, width);
    if (!entry.Notes.isEmpty()) {
        // Notes are one point smaller than the description, except at a base of 1, where the size
        // would reach 0.
        if (baseSize > 1)
            font(-1, false);
        // An empty line has no text to wrap, so it moves down by one letter height to keep the
        // gap.
        for (const QString& l : entry.Notes.split(CRLF))
            dy = l.isEmpty() ? dy + H() : wrapped(descX, dy, l, width);
        font(0, false);
    }
    return std::max(bottom, dy);
}

void Run::DrawLines()
{
    const int p = mode == u'P' ? 6 : 1;
    for (KXCanvas* c : targets()) {
        NewKelvraGraf::DrawLine(*c, QPoint(sizeX - W(), columnTop), QPoint(sizeX - W(), loc.TopY), Qt::black, 1,
                                Qt::SolidLine);
        NewKelvraGraf::DrawLine(*c, QPoint(descX - W(), columnTop), QPoint(descX - W(), loc.TopY), Qt::black, 1,
                                Qt::SolidLine);
        // The frame is drawn after the text, so it must have no fill or it would cover the table.
        const Qt::BrushStyle brush = c->brushStyle();
        c->setBrushStyle(Qt::NoBrush);
        NewKelvraGraf::DrawRect(*c, QPoint(tableLeft, borderTop), QPoint(scheduleWidth, loc.TopY), Qt::black, p,
                                Qt::SolidLine);
        c->setBrushStyle(brush);
        // Rules drawn with width 0 take the pen's width, so the pen is set to 1 and the frame's 6
        // does not carry over.
        QPen pen = c->pen();
        pen.setWidth(1);
        c->setPen(pen);
    }
}

// False when the run ends here (mode "S" past the page shown).
bool Run::startNewPage()
{
    // The finished page has to be closed first, while page and canvas still refer to it.
    DrawLines();
    ++page;
    if (mode == u'S' && page > pageToShow)
        return false;
    if (mode == u'P') {
        KXFont f;
        settings.GetFontRec(f);
        // The font is kept by value and set on the new canvas, because the border and widths that
        // follow are measured with it.
        const QFont current = canvas->font();
        if (target.Pdf) {
            canvas = &NewKelvraGraf::SetPDFNewPage(*target.Pdf, false, f);
        } else if (target.Printer && target.Printer->Printing()) {
            target.Printer->NewPage();
            canvas = &target.Printer->GetCanvas();
        }
        canvas->setFont(current);
    }
    SetupBorder();
    SetUpWidths();
    PrintHeadings();
    return true;
}

void Run::run(int& pageCount, int& lastBotX, int& lastBotY)
{
    const int startX = loc.TopX, startY = loc.TopY;
    // The limits are read before SetupBorder, which overwrites loc. The start position is kept
    // only to be given back at the end; an empty list still gets border, headings, frame and note.
    rightLimit = loc.BotX;
    pageBottom = loc.BotY;
    pageCount = 1;
    SetupBorder();
    SetUpWidths();
    PrintHeadings();
    for (TMembSched* e = list.get(); e;) {
        const int y = loc.TopY;
        const int bottom = PrintCurrentMember(*e, y, false);
        // The trial starts at the rule, while the real row starts three tenths of a letter height
        // lower; the spare letter height covers this. With H 20 and pageBottom 1000, a trial
        // bottom of 979 passes and the row really ends at 985. A DXF drawing has no page breaks.
        if (bottom < pageBottom - H() || target.Dxf) {
            const bool shown = target.Dxf || mode == u'P' || page == pageToShow;
            if (shown) {
                UnderLine(mode == u'S' ? 1 : (firstRow && page == 1 ? 6 : 0));
                loc.TopY = PrintCurrentMember(*e, loc.TopY, true);
            } else {
                // an earlier page of mode "S": laid out, not drawn, so that
                // the page shown starts with its own rows
                loc.TopY = bottom + RealToInt::truncToInt(0.3 * H());
            }
            firstRow = false;
            loc.BotY = loc.TopY;
            e = e->Next.get();
            continue;
        }
        if (loc.TopY <= columnTop + RealToInt::truncToInt(0.3 * H()) + H()) {
            // a row taller than a whole page goes on the page as it is
            UnderLine(0);
            loc.TopY = PrintCurrentMember(*e, loc.TopY, mode == u'P' || page == pageToShow);
            e = e->Next.get();
            continue;
        }
        // In mode "S" the run stops at the first break after the page shown, so the count says
        // that more follows, not how much: showing page 1 of a long schedule gives 2.
        ++pageCount;
        if (!startNewPage())
            break;
    }
    // When mode "S" stopped at a break, page is already past the one shown, so this frame and the
    // closing note go to the measuring canvas. The note is thus seen only on the page where the
    // list ends.
    DrawLines();
    lastBotX = loc.BotX;
    lastBotY = pageBottom;
    loc.TopY += H();
    text(loc.TopX, loc.TopY, QLatin1String(ClosingNote));
    loc.TopY += H();
    loc.BotY = loc.TopY;
    // The caller gets its start position back, with the table's right edge in BotX and the bottom
    // below the note in BotY.
    loc.TopX = startX;
    loc.TopY = startY;
    loc.BotX = scheduleWidth;
}

} // namespace

TMembSched::~TMembSched()
{
    // long lists are freed one entry at a time, not by recursion
    while (Next) {
        // The tail is detached before the node is replaced, so the node being freed has no
        // successor left and the depth of calls stays the same for a list of any length.
        std::unique_ptr<TMembSched> rest = std::move(Next->Next);
        Next = std::move(rest);
    }
    while (FirstSize) {
        std::unique_ptr<TMembSizes> rest = std::move(FirstSize->Next);
        FirstSize = std::move(rest);
    }
}

int TMembSched::sizeCount() const
{
    int n = 0;
    for (const TMembSizes* s = FirstSize.get(); s; s = s->Next.get())
        ++n;
    return n;
}

// The row is looked up by the text before the first dash, in capitals: "f1-2" goes to row "F1",
// also when a plain "F1" opened it. A mark without a dash opens a new row each time. The
// description stays that of the footing which opened the row.
void SetPointer(TFootingScheduleList& List, const TFootingData& Data, const TKelvraSystemData& Settings)
{
    const QString mark = Data.GetMark();
    TMembSched* entry = nullptr;
    const int dash = mark.indexOf(u'-');
    if (dash >= 0) {
        const QString base = mark.left(dash).toUpper();
        for (TMembSched* e = List.get(); e && !entry; e = e->Next.get())
            if (e->Mark == base)
                entry = e;
        if (!entry)
            entry = CreateMembSched(List, base, Data, Settings);
    } else {
        entry = CreateMembSched(List, mark.toUpper(), Data, Settings);
    }
    TMembSizes* size = CreateFootings(*entry);
    // Counted after the new size is in the chain, so n is its own number, starting at 1.
    const int n = entry->sizeCount();
    // A lone size carries no number. Only when the second arrives does the first get its "(1) ",
    // once, since n is 2 only at that moment; the first notes are marked in the same way below.
    if (n == 2)
        entry->FirstSize->Size = QStringLiteral("(1) ") + entry->FirstSize->Size;
    if (n > 1) {
        if (n == 2 && !entry->Notes.isEmpty())
            entry->Notes = QStringLiteral("(1) ") + entry->Notes + CRLF;
        if (Data.GetIncludeWtFooting())
            entry->Notes += QStringLiteral("(") + Int_to_Str(n) + QStringLiteral(") ") + volumeText(Data, Settings);
        if (!Data.GetNotes().isEmpty())
            entry->Notes += CRLF + Data.GetNotes() + CRLF;
        size->Size = QStringLiteral("(") + Int_to_Str(n) + QStringLiteral(") ");
    }
    size->Size += adoptedSize(Data);
}

void SortList(TFootingScheduleList& List)
{
    // The nodes are taken out into a vector because the sort needs random access. Each successor
    // is moved out first, so every node is single when the chain is built again.
    std::vector<std::unique_ptr<TMembSched>> entries;
    while (List) {
        std::unique_ptr<TMembSched> rest = std::move(List->Next);
        entries.push_back(std::move(List));
        List = std::move(rest);
    }
    // The arguments are passed in reverse, b before a, and this decides the direction of the
    // order. Rows with equal marks keep their loading order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return KelvraCompString::CompareTwoMarks(b->Mark, a->Mark);
    });
    std::unique_ptr<TMembSched>* at = &List;
    for (auto& e : entries) {
        *at = std::move(e);
        at = &(*at)->Next;
    }
}

TFootingScheduleList SetUpFootingScheduleList(const TKelvraSystemData& Settings)
{
    TFootingScheduleList list;
    TFootingData data;
    QStringList marks;
    const QString path = Settings.GetLastDataPath();
    const QString name = Settings.GetLastFileName();
    data.GetAllMarks(path, name, marks, nullptr, 0);
    for (const QString& mark : marks) {
        // The same object is loaded anew for each mark; this works because a row keeps its own
        // strings and nothing of data.
        data.Load(path, name, mark);
        SetPointer(list, data, Settings);
    }
    SortList(list);
    return list;
}

// Widths scale with the resolution: 480 stored at 96 becomes 3000 at 600. The -1 must pass
// unscaled, as SetUpWidths tests for exactly that value, and a stored resolution below 1 makes the
// ratio 1.
void ScheduleWidthsAt(const ZudoroVodiSystemDataClass::TFootingSystemDataClass& Settings, int dpi,
                      int& ScheduleWidth, int& SizeWidth, int& MarkWidth)
{
    const int stored = Settings.GetSchedulePixelsPerInch() < 1 ? dpi : Settings.GetSchedulePixelsPerInch();
    auto at = [&](int width) {
        return width == -1 ? -1 : RealToInt::roundToInt(static_cast<double>(width) * dpi / stored);
    };
    ScheduleWidth = at(Settings.GetSchedWidth());
    SizeWidth = at(Settings.GetSchedSizeWidth());
    MarkWidth = at(Settings.GetSchedMarkWidth());
}

void DisposeFootingScheduleData(TFootingScheduleList& List)
{
    List.reset();
}

void DrawFootingSchedule(PrintLocRec& Loc, QChar Mode, KXCanvas& Canvas, const TKelvraSystemData& Settings,
                         int PageToShow, const TClientData& Client, const TScheduleTarget& Target, int& PageCount,
                         int& LastBotX, int& LastBotY, const TFootingScheduleList& List, int& PageNumber,
                         int& ScheduleWidth, int& SizeWidth, int& MarkWidth, KXCanvas& MeasureCanvas)
{
    // The run changes size and weight on both canvases, so their fonts are kept and put back. The
    // measuring canvas first takes the drawing font, as only size and weight are set later and the
    // family has to match.
    const QFont keep = Canvas.font();
    const QFont keepMeasure = MeasureCanvas.font();
    MeasureCanvas.setFont(Canvas.font());
    Run(Loc, Mode, Canvas, Settings, PageToShow, Client, Target, List, PageNumber, ScheduleWidth, SizeWidth, MarkWidth,
        MeasureCanvas)
        .run(PageCount, LastBotX, LastBotY);
    Canvas.setFont(keep);
    MeasureCanvas.setFont(keepMeasure);
}

} // namespace ZudoroVodiScheduleUnit
