/*
 * Draws three ruled schedules for a takeoff: the pre-cut penetrations, the brackets with their
 * fixings, and the items supplied by others. A display function first collects its rows and
 * returns before drawing if there are none, then sets the font, because the page helper measures
 * its line height and letter width when constructed. That helper holds the vertical position
 * shared by the title, headings, rows and frame, while the display function hands it callbacks for
 * the headings and the closing frame. The first two schedules run through the helper's own table
 * loop. The third keeps its position in a separate set of order columns, so it runs its own loop
 * and borrows the helper for the title and page breaks.
 */
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <algorithm>
#include <functional>

using NewKelvraGraf::GotoTxy;

namespace TakeOffPrintUnit {

using namespace TakeOffPrintUnitPages;

namespace {

// The page side of a schedule table: where it starts, its title, the
// columns that move down as texts are printed, the rules, and the page
// break that closes the frame and starts the next page with the border,
// title and headings again.
class SchedulePage {
public:
    // Measures with whatever font is set on the canvas, so the caller must set the schedule font
    // beforehand. On paper the border is drawn right here, which is why callers check for an empty
    // list before constructing this object.
    SchedulePage(KXCanvas& out, TKELVRAPrinter* printer, KXPdfDocument* pdf, QChar destination, int startY, int pageNumber,
                 const QString& systemPath, const TLumoraClientdata* client, const TLumoraSystemData* settings)
        : m_out(out), m_printer(printer), m_pdf(pdf), m_pageNumber(pageNumber), m_systemPath(systemPath), m_client(client),
          m_settings(settings)
    {
        // Paper is what remains when the destination is not 'S' and the canvas is not a DXF
        // target. Page breaks, borders and trial layouts depend on paged alone.
        dxf = out.target() == KXCanvas::Target::Dxf;
        screen = destination == u'S';
        paged = !screen && !dxf;
        H = textHeightH(out);
        W = textWidth(out, QStringLiteral("H"));
        if (paged)
            border();
        else if (dxf)
            page.TopY = startY;
    }

    KXCanvas& out() { return m_out; }

    // The rows' place on a page: laid out on a trial canvas first.
    bool paged = false;
    bool dxf = false;
    bool screen = false;
    int H = 0;
    int W = 0;
    PrintLocRec page;
    int tableTop = 0;
    QList<PrintLocRec> columns;
    // Both callbacks must be set before the first page break or printTable, since they are called
    // without a test. They capture the caller's locals and this object by reference, so a copy of
    // the object would still draw through the first one.
    std::function<void()> headings;
    std::function<void(bool)> closeTable; // the frame, and what ends each page or the last
    // Left at 0 when nothing but the frame closes a page.
    int reserve = 0;                       // the height of what ends each page
    QString title;
    int titleX = 0;
    // The penetration schedule clears this for its compact form, which lets the title start
    // directly at the top of the page area.
    bool blankLine = true;

    // The lowest point reached by the columns, taking both TopY and BotY into account. With no
    // columns the result is 0, so a caller that keeps its position elsewhere must not rely on it.
    int current() const
    {
        int y = 0;
        for (const PrintLocRec& c : columns)
            y = std::max({y, c.TopY, c.BotY});
        return y;
    }
    void reset(int y)
    {
        for (PrintLocRec& c : columns)
            c.TopY = c.BotY = y;
    }
    // Brings the columns level with the lowest one after a row whose cells took different numbers
    // of lines.
    void align() { reset(current()); }
    void down(int dy) { reset(current() + dy); }

    // A rule at the current line + H / 4, then every column H / 2 lower.
    void rule(KXCanvas& on, int width, int left, int right)
    {
        // With H = 20 and the columns at 100, the line is drawn at 105 and the columns continue at
        // 115. Integer division rounds the quarter and half heights down. The position is tracked
        // in the columns whichever canvas is passed, so a rule on a trial canvas moves them too.
        const int y = current() + H / 4;
        line(on, left, y, right, y, width);
        reset(y + H / 2);
    }

    // The blank line and the title with the level text; the table starts a
    // line below it.
    void printTitle()
    {
        PrintLocRec loc = at(titleX, page.TopY);
        if (blankLine)
            GotoTxy(m_out, loc, QString());
        // The title is enlarged and styled, so the font is saved and put back for the headings and
        // rows. H still refers to the schedule font, not to the larger title font.
        const QFont font = m_out.font();
        growFont(m_out, 4, 100);
        SetFontStyle(m_out, 0, true, true);
        GotoTxy(m_out, loc, title);
        m_out.setFont(font);
        // The frame's top edge and its vertical rules start from this value, so it has to be set
        // again on each new page before the headings run.
        tableTop = loc.TopY + H;
        reset(tableTop);
    }

    // Before a row: on paper the row is laid out first and moves whole to a
    // new page when it would reach the page area's bottom less H; between
    // rows of one table a rule of pen width 1.
    void beforeRow(const std::function<void(KXCanvas&)>& row, bool first, int ruleLeft, int ruleRight)
    {
        // The trial moves the real columns, because the row callback writes to them whichever
        // canvas it draws on. They are therefore saved first and restored before anything is
        // drawn; otherwise the row would start below its own trial position, and a frame closed by
        // the page break would be too tall.
        if (paged) {
            const QList<PrintLocRec> kept = columns;
            TrialCanvas trial(m_out);
            if (!first)
                rule(trial, 1, ruleLeft, ruleRight);
            row(trial);
            const int bottom = current();
            columns = kept;
            // With BotY = 1000, H = 20 and reserve = 0, a row ending at 980 moves to the next page
            // and one ending at 979 stays. After a break the separating rule is skipped, since the
            // headings have already left their own line above the row. If no page could be
            // started, control falls through and the row is ruled off and printed here. A row gets
            // at most one break, so one taller than a page cannot loop.
            if (bottom >= page.BotY - H - reserve && newPage())
                return;
        }
        if (!first)
            rule(m_out, 1, ruleLeft, ruleRight);
    }

    // The whole table: the title, the headings, every row (each laid out by
    // `printRow` on the canvas it is given, after the page-break step) and
    // the closing frame of the last page.
    template <typename Row, typename PrintRow>
    void printTable(const QList<Row>& rows, const PrintRow& printRow, int ruleLeft, int ruleRight)
    {
        printTitle();
        headings();
        bool first = true;
        for (const Row& r : rows) {
            // The same callback serves the trial and the real print, so printRow must draw on the
            // canvas it is handed and do nothing that may not happen twice.
            beforeRow([&](KXCanvas& on) { printRow(on, r); }, first, ruleLeft, ruleRight);
            first = false;
            printRow(m_out, r);
        }
        closeTable(true);
    }

    // Closes the table on this page and starts the next one; false when no
    // page can be started (the table goes on where it is).
    bool newPage()
    {
        // A PDF page keeps the orientation of the current page, judged by width against height.
        // Without a PDF the new page is requested as landscape.
        const bool landscape =
            m_pdf ? m_pdf->pageSizePixels().width() > m_pdf->pageSizePixels().height() : true;
        // The frame has to be closed before the page changes, while the canvas and the column
        // positions still belong to the old page.
        closeTable(false);
        if (!newPrintedPage(m_printer, m_pdf, m_out, landscape, m_settings))
            return false;
        // The order matters: the border supplies page.TopY for the title, the title sets tableTop
        // and the columns, and the headings continue from there.
        border();
        printTitle();
        headings();
        return true;
    }

private:
    void border()
    {
        // Without a brush, closed shapes are drawn as outlines and are not filled.
        m_out.setBrushStyle(Qt::NoBrush);
        page = PrintOutBorder(m_printer, m_pdf, &m_out, 0, 0, m_pageNumber, m_systemPath, m_client, m_settings);
    }

    // The canvas, printer, PDF, client and settings are borrowed and must outlive this object; the
    // path is held as its own string.
    KXCanvas& m_out;
    TKELVRAPrinter* m_printer;
    KXPdfDocument* m_pdf;
    int m_pageNumber;
    QString m_systemPath;
    const TLumoraClientdata* m_client;
    const TLumoraSystemData* m_settings;
};

// Empty and blank parts are dropped, so "100x50, ,80x40" gives two holes and a blank list gives
// none. Callers rely on an empty result meaning that there is nothing to cut.
QStringList splitHoles(const QString& list)
{
    QStringList holes;
    for (const QString& h : list.split(u','))
        if (!h.trimmed().isEmpty())
            holes.append(h.trimmed());
    return holes;
}

} // namespace

// The order is fixed as rectangles, ovals, then rounds, and it is also the order in which the
// holes are stacked in the table cell.
QStringList PenetrationHoleTexts(const QString& Rectangles, const QString& Ovals, const QString& Rounds)
{
    return splitHoles(Rectangles) + splitHoles(Ovals) + splitHoles(Rounds);
}

// Produces one row for each supply line on the floor that has at least one hole, in list order,
// with an entry's additional lines after its own.
QList<PenetrationRow> PenetrationRows(const QList<TSchedulePointer>& List, int CurrFloor)
{
    QList<PenetrationRow> rows;
    for (const TSchedulePointer& e : List) {
        if (e.Floor != CurrFloor)
            continue;
        for (const TSupplyListRecord& s : e.NewSupplyList) {
            const QStringList holes = PenetrationHoleTexts(s.SquareHoleStr_, s.OvalHoleStr, s.RoundHoleStr_);
            if (holes.isEmpty())
                continue;
            // The label joins the entry's mark and the trimmed joist numbers, so mark "A" with " 1
            // 2 " becomes "A.1 2".
            rows.append({e.Mark + u'.' + s.JoistNumbers.trimmed(), e.SizeStr, e.LOSPString, s.SupplyLength,
                         s.Count, holes});
        }
        for (const TAdditionalSupplyListRecord& a : e.NewAdditionalList) {
            const QStringList holes = PenetrationHoleTexts(a.Add_SquareHoleStr, a.Add_OvalHoleStr, a.Add_RoundHoleStr);
            if (holes.isEmpty())
                continue;
            // An additional line brings its own mark, length, count and holes, but takes its size
            // and treatment from the entry it belongs to.
            rows.append({a.Add_Mark, e.SizeStr, e.LOSPString, a.Add_SupplyLength_, a.Add_Count, holes});
        }
    }
    return rows;
}

// Returns false before touching the canvas or the output sizes when the floor has no penetrations.
// On paper it fills PageArea, on screen Height and Width, and in a drawing Height alone.
bool DisplayPenetrationSchedule(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, int& Height, int& Width,
                                int CurrFloor, const QList<TSchedulePointer>& List, bool Compact, QChar Destination,
                                int PageNumber, int StartY, TKELVRAPrinter* Printer, const TLumoraClientdata* ClientData,
                                const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData,
                                PrintLocRec& PageArea, const QString& SystemPath)
{
    Q_UNUSED(MeasureCanvas);
    const QList<PenetrationRow> rows = PenetrationRows(List, CurrFloor);
    if (rows.isEmpty())
        return false;
    PrinterInstalled installed(Printer);
    KXCanvas& out = PDF ? PDF->canvas() : Canvas;
    CanvasKept kept(out);
    // The font must be in place before the page object and the column widths are measured.
    SetFontStyle(out, 0, false, false);

    SchedulePage t(out, Printer, PDF, Destination, StartY, PageNumber, SystemPath, ClientData, SystemData);
    const int H = t.H;
    t.blankLine = !Compact;
    t.titleX = 6 * H;
    t.title = QStringLiteral("PRE-CUT PENETRATION SCHEDULE") + LevelText(CurrFloor, TakeoffData, true);

    // These values index both widths and t.columns, so the two must keep the same order.
    enum { Mark, Size, Supply, Number, Holes };
    int widths[5] = {boldWidth(out, QStringLiteral("MARK")), boldWidth(out, QStringLiteral("SIZE")),
                     boldWidth(out, QStringLiteral("SUPPLY LENGTH")), boldWidth(out, QStringLiteral("NUMBER OF")),
                     boldWidth(out, QStringLiteral("PENETRATIONS"))};
    // Sizes are measured over all entries of the floor, including those without holes, so this
    // column may be wider than the printed rows need.
    for (const TSchedulePointer& e : List) {
        if (e.Floor != CurrFloor)
            continue;
        widths[Size] = std::max({widths[Size], textWidth(out, e.SizeStr), textWidth(out, e.LOSPString)});
    }
    for (const PenetrationRow& r : rows) {
        widths[Mark] = std::max(widths[Mark], textWidth(out, r.Label));
        widths[Supply] = std::max(widths[Supply], textWidth(out, r.SupplyLength));
        widths[Number] = std::max(widths[Number], textWidth(out, QString::number(r.Count)));
        for (const QString& h : r.Holes)
            widths[Holes] = std::max(widths[Holes], textWidth(out, h));
    }
    // Gives the last column some space before the right edge of the frame, which sits exactly at
    // its BotX.
    widths[Holes] += H;
    // The gap between columns is 2H and a vertical rule stands H before a column, in the middle of
    // the gap. With H = 20 and a mark column 60 wide, the marks run from 40 to 100, the sizes
    // start at 140 and the rule falls at 120.
    const int G = 2 * H;
    int x = G;
    for (int i = 0; i < 5; ++i) {
        PrintLocRec c;
        c.TopX = x;
        c.BotX = x + widths[i];
        t.columns.append(c);
        x = c.BotX + G;
    }
    // Looks the column up afresh on each call. The page break step assigns the whole list back
    // after a trial, so a stored reference or pointer to an element should not be kept across
    // rows.
    auto col = [&](int i) -> PrintLocRec& { return t.columns[i]; };
    const int left = col(Mark).TopX - H;
    const int right = col(Holes).BotX;

    t.headings = [&]() {
        t.down(H / 4);
        setBold(out, true);
        GotoTxy(out, col(Mark), QStringLiteral("MARK"));
        GotoTxy(out, col(Size), QStringLiteral("SIZE"));
        GotoTxy(out, col(Supply), QStringLiteral("SUPPLY LENGTH"));
        GotoTxy(out, col(Number), QStringLiteral("NUMBER OF"));
        GotoTxy(out, col(Holes), QStringLiteral("PENETRATIONS"));
        setBold(out, false);
        const int y = t.current() + H / 4;
        line(out, left, y, right, y, 4);
        t.reset(y + H / 2);
    };
    int bottom = 0;
    // the notes under the frame end every page
    {
        TrialCanvas probe(out);
        PrintLocRec l;
        // Four line heights match the blank line and three notes printed by closeTable, and H / 4
        // matches its gap above the bottom rule. A change to the number of notes must be made in
        // both places, or the page break will reserve the wrong height. The height is taken on a
        // trial canvas, so nothing is printed.
        t.reserve = H / 4 + 4 * GotoTxy(probe, l, QString());
    }
    // The argument is ignored because the notes go under the frame on each page, not just the
    // last.
    t.closeTable = [&](bool) {
        const int y = t.current() + H / 4;
        line(out, left, t.tableTop, right, t.tableTop, 4);
        line(out, left, y, right, y, 4);
        line(out, left, t.tableTop, left, y, 4);
        line(out, right, t.tableTop, right, y, 4);
        for (int i : {Size, Mark, Holes, Supply, Number})
            line(out, col(i).TopX - H, t.tableTop, col(i).TopX - H, y, 1);
        PrintLocRec notes = at(col(Mark).TopX, y);
        GotoTxy(out, notes, QString());
        GotoTxy(out, notes, PenetrationNoteOrientation);
        GotoTxy(out, notes, PenetrationNoteOrientation2);
        GotoTxy(out, notes, PenetrationNoteLocations);
        // Overwritten each time a page is closed, so after printTable it holds the end of the
        // notes on the last page.
        bottom = notes.TopY;
    };

    auto printRow = [&](KXCanvas& on, const PenetrationRow& r) {
        GotoTxy(on, col(Mark), r.Label);
        GotoTxy(on, col(Size), r.Size);
        // The treatment goes on a second line under the size, and an empty one takes up no line.
        if (!r.Treatment.isEmpty())
            GotoTxy(on, col(Size), r.Treatment);
        GotoTxy(on, col(Supply), r.SupplyLength);
        GotoTxy(on, col(Number), QString::number(r.Count));
        for (const QString& h : r.Holes)
            GotoTxy(on, col(Holes), h);
        t.align();
    };

    t.printTable(rows, printRow, left, right);

    if (t.paged)
        PageArea = t.page;
    if (t.screen) {
        Height = bottom + (Compact ? 0 : H);
        Width = right + (Compact ? 0 : 3 * H);
    } else if (t.dxf) {
        Height = bottom;
    }
    return true;
}

// With 6 nails and the detail "30x2.8" the text is "Connect using 6/30x2.8".
QString BracketFixingText(const TBracketSchedulePointer& Bracket)
{
    return QStringLiteral("Connect using ") + QString::number(Bracket.NumNails) + u'/' + Bracket.FixingDetail;
}

// Prints the whole list as given: CurrFloor affects the title and does not filter the brackets.
// With no canvas and no PDF, or with an empty list, it returns without changing Height or Width.
// On paper those two are left alone as well.
void ShowBracketSchedule(KXCanvas* Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, QChar Destination,
                         const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData,
                         const TLumoraClientdata* ClientData, TKELVRAPrinter* Printer, int CurrFloor, int PageNumber,
                         int StartY, const QString& SystemPath, int& Height, int& Width,
                         const QList<TBracketSchedulePointer>& List)
{
    Q_UNUSED(MeasureCanvas);
    if ((!Canvas && !PDF) || List.isEmpty())
        return;
    PrinterInstalled installed(Printer);
    KXCanvas& out = PDF ? PDF->canvas() : *Canvas;
    CanvasKept kept(out);
    SetFontStyle(out, 0, false, false);

    SchedulePage t(out, Printer, PDF, Destination, StartY, PageNumber, SystemPath, ClientData, SystemData);
    const int H = t.H;
    const int W = t.W;
    t.titleX = 6 * W;
    t.title = QStringLiteral("BRACKET SCHEDULE") + LevelText(CurrFloor, TakeoffData, true);

    int bracketWidth = boldWidth(out, QStringLiteral("BRACKET"));
    int fixingWidth = boldWidth(out, QStringLiteral("FIXING REQUIREMENT"));
    for (const TBracketSchedulePointer& b : List) {
        bracketWidth = std::max(bracketWidth, textWidth(out, QString::number(b.FixingDetailNum) +
                                                                 QStringLiteral("^* ") + b.Bracket));
        fixingWidth = std::max(fixingWidth, textWidth(out, BracketFixingText(b)));
    }
    PrintLocRec bracket;
    bracket.TopX = 6 * W;
    bracket.BotX = bracket.TopX + bracketWidth;
    PrintLocRec fixing;
    // The columns are 2W apart with the vertical rule halfway. With W = 10 and a bracket column
    // 100 wide, the brackets run from 60 to 160, the rule is at 170 and the fixings start at 180.
    fixing.TopX = bracket.BotX + 2 * W;
    fixing.BotX = fixing.TopX + fixingWidth;
    // The list receives copies. From here on the local bracket and fixing serve for horizontal
    // positions, while the vertical position moves in t.columns.
    t.columns = {bracket, fixing};
    const int left = bracket.TopX - W;
    const int right = fixing.BotX + W;

    t.headings = [&]() {
        t.down(H / 4);
        setBold(out, true);
        GotoTxy(out, t.columns[0], QStringLiteral("BRACKET"));
        GotoTxy(out, t.columns[1], QStringLiteral("FIXING REQUIREMENT"));
        setBold(out, false);
        const int y = t.current() + H / 4;
        line(out, left, y, right, y, 4);
        t.reset(y + H / 2);
    };
    int bottom = 0;
    t.closeTable = [&](bool last) {
        const int y = t.current() + H / 4;
        line(out, left, t.tableTop, right, t.tableTop, 4);
        line(out, left, y, right, y, 4);
        line(out, left, t.tableTop, left, y, 4);
        line(out, right, t.tableTop, right, y, 4);
        line(out, fixing.TopX - W, t.tableTop, fixing.TopX - W, y, 1);
        // The note belongs under the end of the table, so a page that continues gets the frame
        // alone.
        if (!last)
            return;
        PrintLocRec note = at(6 * W, y);
        GotoTxy(out, note, QString());
        GotoTxy(out, note, BracketScheduleNote);
        bottom = note.TopY;
    };
    auto printRow = [&](KXCanvas& on, const TBracketSchedulePointer& b) {
        GotoTxy(on, t.columns[0], b.Bracket + QStringLiteral(" ^*") + QString::number(b.FixingDetailNum));
        GotoTxy(on, t.columns[1], BracketFixingText(b));
        t.align();
    };

    t.printTable(List, printRow, left, right);

    if (t.screen) {
        Height = bottom + H;
        Width = fixing.BotX + 3 * W;
    } else if (t.dxf) {
        Height = bottom + H;
    }
}

// Removes a leading ply count of 1 to 4, so "2/90x45" becomes "90x45". "5/90x45" and "12/90x45"
// stay whole, since the slash must be the second character and the digit within the range. The
// length test comes first to keep the character access within the string.
QString ByOthersLabel(const QString& SizeText)
{
    if (SizeText.size() >= 2 && SizeText.at(1) == u'/' && SizeText.at(0) >= u'1' && SizeText.at(0) <= u'4')
        return SizeText.mid(2);
    return SizeText;
}

namespace {

// One order line; an empty stock length takes the supply length when that
// is a length.
void addOrderLine(TOrderList& record, const QString& supply, const QString& stock, int number, double cost)
{
    TOrderScheduleRecord line;
    line.SupplyLength = supply;
    // The conditional covers the whole && test. A supply length "3.6" with an empty stock length
    // gives stock "3.6", whereas a supply text that does not convert to a positive number leaves
    // the stock length empty.
    line.StockLength = stock.isEmpty() && KelvraCompString::Str_to_Real(supply) > 0.0 ? supply : stock;
    line.NumberOf7 = number;
    line.Cost = cost;
    record.AdoptedListArray.append(line);
}

// The record of that label and treatment text, appended when there is
// none; its place in the list (which may grow, so no reference is kept).
qsizetype recordFor(QList<TOrderList>& list, const QString& label, const QString& treatment, bool& created)
{
    // Both texts must match exactly, so the same size with a different treatment gets its own
    // record. The created flag tells the caller whether the remaining fields still have to be
    // filled.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).MaterialLabel_ == label && list.at(i).LOSPString_ == treatment) {
            created = false;
            return i;
        }
    created = true;
    TOrderList r;
    r.MaterialLabel_ = label;
    r.LOSPString_ = treatment;
    list.append(r);
    return list.size() - 1;
}

} // namespace

// Puts the separately kept items first, then groups the floor's by-others entries by label and
// treatment. Additional may be null, which leaves just the entries from List.
QList<TOrderList> ByOthersOrderList(const QList<TSchedulePointer>& List, int CurrFloor,
                                    TVantreeAdditionalData* Additional)
{
    QList<TOrderList> list;
    if (Additional && Additional->SetByOthersToStart()) {
        do {
            // In a do-while loop, continue goes to the condition, so skipping an item of another
            // floor still advances to the next one.
            if (Additional->GetByOthersFloor() != CurrFloor)
                continue;
            TOrderList r;
            r.MaterialLabel_ = Additional->GetByOthersDescription();
            r.Size = r.MaterialLabel_;
            addOrderLine(r, Additional->GetByOthersOrderLengthStr(), QString(), Additional->GetByOthersQuantity(),
                         0.0);
            // These items are not merged with one another. An entry handled below can still add
            // its lines to one of them if its label and treatment match.
            list.append(r);
        } while (Additional->SetByOthersNextPointer());
    }
    for (const TSchedulePointer& e : List) {
        if (!e.ByOthers || e.SizeStr.isEmpty() || e.Floor != CurrFloor)
            continue;
        bool created = false;
        const qsizetype at = recordFor(list, ByOthersLabel(e.SizeStr), e.LOSPString, created);
        // This reference is valid only until the list grows. The entry's own supply lines are
        // therefore added before the additional lines, whose lookup may append a record and move
        // the storage.
        TOrderList& r = list[at];
        if (created) {
            r.Grade = e.Grade;
            r.Material_ = e.Material;
            r.Size = e.SizeStr;
            r.MaterialDepth_ = e.Depth;
            r.MaterialWidth = e.Width;
            r.KodrelProductCode = e.KodrelProductCode;
            r.FinishGrade = e.FinishGrade_;
            r.TreatmentClass = e.TreatmentClass;
            r.LOSPTreated = e.LOSPTreated;
            r.IsBracket = false;
        }
        for (const TSupplyListRecord& s : e.NewSupplyList)
            addOrderLine(r, s.SupplyLength, s.StockLength_, s.Count, s.Cost);
        for (const TAdditionalSupplyListRecord& a : e.NewAdditionalList) {
            // An additional line is grouped by its own size and treatment, so it may land in a
            // different record from its entry. A new record takes its depth, width and product
            // details from the entry.
            TOrderList& ar = list[recordFor(list, ByOthersLabel(a.Add_SizeStr), a.Add_LOSPString, created)];
            if (created) {
                ar.MaterialDepth_ = e.Depth;
                ar.MaterialWidth = e.Width;
                ar.KodrelProductCode = e.KodrelProductCode;
                ar.FinishGrade = e.FinishGrade_;
                ar.TreatmentClass = e.TreatmentClass;
                ar.LOSPTreated = e.LOSPTreated;
            }
            addOrderLine(ar, a.Add_SupplyLength_, a.Add_StockLength, a.Add_Count, a.Add_Cost);
        }
    }
    return list;
}

// Returns false, with nothing drawn, when there is no output or no item for the floor. The output
// sizes are set for screen and drawing, not for paper.
bool ShowOrderByOthersSchedule(KXCanvas* Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, QChar Destination,
                               const TLumoraSystemData* SystemData, const TTakeoffData* TakeoffData,
                               const TLumoraClientdata* ClientData, TKELVRAPrinter* Printer, int CurrFloor,
                               int PageNumber, int StartY, const QString& SystemPath, int& Height, int& Width,
                               const QList<TSchedulePointer>& List)
{
    Q_UNUSED(MeasureCanvas);
    if (!Canvas && !PDF)
        return false;
    TVantreeAdditionalData additional;
    // Loading needs both the file location and the floor count, so with either object missing the
    // list is built from the unloaded data object and the entries in List.
    if (SystemData && TakeoffData)
        additional.Load(SystemData->GetLastFilePath(), SystemData->GetLastFileName(), TakeoffData->GetNumberOfFloors());
    QList<TOrderList> records = ByOthersOrderList(List, CurrFloor, &additional);
    if (records.isEmpty())
        return false;

    PrinterInstalled installed(Printer);
    KXCanvas& out = PDF ? PDF->canvas() : *Canvas;
    CanvasKept kept(out);
    SetFontStyle(out, 0, false, false);
    SchedulePage t(out, Printer, PDF, Destination, StartY, PageNumber, SystemPath, ClientData, SystemData);
    const int H = t.H;
    const int W = t.W;
    t.titleX = 6 * W;
    t.title = QStringLiteral("ITEMS SUPPLIED BY OTHERS SCHEDULE") + LevelText(CurrFloor, TakeoffData, true);

    // the order table with every display option off
    OrderScheduleColumns C;
    bool anyMarkup = false;
    bool anySaw = false;
    SetupOrderScheduleWidths(out, records, C, W, false, false, false, false, false, false, false, anyMarkup, anySaw);
    OrderRowOptions options;
    options.AccumulateTotals = false;
    OrderScheduleSums sums;
    const MaterialCodeTypeSet mct = ClientData ? ClientData->GetMaterialCodeType() : mct_Australia;

    // t.columns stays empty in this schedule, so the vertical position lives in C and is taken
    // from t.tableTop, which printTitle has just set. This is also why the loop below is not
    // printTable, whose page test reads t.columns.
    t.headings = [&]() {
        C.Description.TopY = t.tableTop;
        SetOrderScheduleBottomY(C);
        ReSetOrderScheduleBottomY(C, t.tableTop);
        PrintOrderScheduleHeadings(out, C, H, W, false, false, false, anyMarkup, anySaw, false);
    };
    // the frame of the rows on a page that goes on on the next
    t.closeTable = [&](bool) {
        const int left = C.ProductCode.TopX - W;
        const int right = C.TavrennFineLine.BotX + W;
        const int bottom = C.Description.TopY + H / 4;
        line(out, left, t.tableTop, right, t.tableTop, 4);
        line(out, right, t.tableTop, right, bottom, 4);
        line(out, right, bottom, left, bottom, 4);
        line(out, left, bottom, left, t.tableTop, 4);
        line(out, C.Description.TopX - W, t.tableTop, C.Description.TopX - W, bottom, 1);
        // A column switched off has no width, and a rule for it would fall inside its neighbour's
        // space.
        for (const PrintLocRec* c : {&C.SupplyLength, &C.InvoiceLength, &C.CuttingLengths, &C.NumberOf})
            if (c->BotX > c->TopX)
                line(out, c->TopX - W, t.tableTop, c->TopX - W, bottom, 1);
    };

    t.printTitle();
    t.headings();
    bool first = true;
    for (TOrderList& item : records) {
        int rowTop = C.Description.TopY;
        bool broke = false;
        if (t.paged) {
            TrialCanvas trial(out);
            // The trial works on copies of the columns and the item and on a separate set of sums,
            // so measuring a row cannot move the real position or count the row twice.
            OrderScheduleColumns T = C;
            TOrderList copy = item;
            OrderScheduleSums none;
            ReSetOrderScheduleBottomY(T, rowTop);
            if (!first)
                UnderOrderScheduleLineAll(trial, T, H, W, 1);
            const int bottom = PrintOrderScheduleMarks(mct, trial, copy, options, T, none, SystemPath, nullptr);
            if (bottom >= t.page.BotY - H) {
                // Puts the columns back to the row's top before newPage closes the frame, whose
                // bottom edge is taken from C.Description.TopY.
                ReSetOrderScheduleBottomY(C, rowTop);
                broke = t.newPage();
            }
        }
        // After a successful break the headings have already placed C on the new page, and
        // resetting to the old rowTop would undo that. Without a break, or when no page could be
        // started, the row goes on from rowTop, ruled off from the one before.
        if (!broke) {
            ReSetOrderScheduleBottomY(C, rowTop);
            if (!first)
                UnderOrderScheduleLineAll(out, C, H, W, 1);
        }
        first = false;
        PrintOrderScheduleMarks(mct, out, item, options, C, sums, SystemPath, nullptr);
    }

    OrderBorderOptions border;
    const TNewNumNails noNails;
    // The border call is given a copy of the page area, so t.page keeps its own values.
    PrintLocRec area = t.page;
    PrintOrderScheduleBorder(out, PDF, border, t.tableTop, W, H, PageNumber, CurrFloor, SystemPath, 0.0, 0.0, 0.0,
                             0.0, 0.0, 0.0, 0.0, area, C, Printer, ClientData, SystemData, TakeoffData, noNails);
    PrintLocRec note = at(6 * W, C.Description.TopY);
    GotoTxy(out, note, QString());
    GotoTxy(out, note, ByOthersScheduleNote);
    if (t.screen) {
        Height = note.TopY + H;
        Width = C.TavrennFineLine.BotX + 3 * W;
    } else if (t.dxf) {
        Height = note.TopY + H;
    }
    return true;
}

} // namespace TakeOffPrintUnit
