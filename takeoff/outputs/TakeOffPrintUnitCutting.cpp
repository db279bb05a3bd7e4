/*
 * Draws the cutting schedule as a bordered table of four columns on a screen, page or DXF canvas.
 * ShowCuttingSchedule drives one CuttingTable in a fixed order: header, widths, headings, rows,
 * border. Each step starts at the height the step before it left in the column positions, and the
 * border comes last because its height is known only then. Printed lines are removed from the
 * caller's list, so whatever remains can be continued on another page.
 */
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <algorithm>
#include <array>

using KelvraCompString::ExtractCommaWord;
using KelvraCompString::ExtractHyphenWord;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using TakeOffPrintUnitPages::SetFontStyle;

namespace TakeOffPrintUnit {

namespace {

// One line of the table, with its fields in the order of the printed columns and not in the order
// of the input.
struct CuttingLine {
    QString material;
    QString cuts;
    QString supply;
    QString number;
};

// Takes apart what SetOverRideCuttingList joined: the material, then '~', then the grouped length.
// "X~a,b,c" gives material X, cuts a, supply b and number c, and is printed as X, b, c, a.
CuttingLine splitLine(const QString& line)
{
    const QString grouped = ExtractHyphenWord(line, 2);
    return CuttingLine{ExtractHyphenWord(line, 1), ExtractCommaWord(grouped, 1), ExtractCommaWord(grouped, 2),
                       ExtractCommaWord(grouped, 3)};
}

void rule(KXCanvas& canvas, int x1, int y1, int x2, int y2, int width)
{
    NewKelvraGraf::DrawLine(canvas, QPoint(x1, y1), QPoint(x2, y2), Qt::black, width, Qt::SolidLine);
}

// Holds the layout state of one table. head keeps the top left corner of the border once the
// header is printed; cols keep the text edges in TopX and BotX and the running height in TopY.
class CuttingTable {
public:
    CuttingTable(KXCanvas& canvas, int level, const TTakeoffData* job) : c(canvas), m_level(level), m_job(job)
    {
        // All spacing derives from the letter H in the font current at construction. The half line
        // height is rounded half to even: th 13 gives gap 6, th 15 gives gap 8.
        th = GetMyTextHeight(c, QStringLiteral("H"));
        cw = GetMyTextWidth(c, QStringLiteral("H"));
        gap = RealToInt::roundHalfEvenToInt(th / 2.0);
    }

    // Callers rely on loc moving down with each call, so that texts put one after another stand as
    // lines below each other.
    void put(PrintLocRec& loc, const QString& text)
    {
        loc.BotY = loc.TopY;
        GotoTxy(c, loc, text);
    }

    void header(const QString& suffix)
    {
        // The larger title font is undone before the two explaining lines, which use the font of
        // the table.
        const QFont kept = c.font();
        SetFontStyle(c, 4, true, true);
        put(head, QStringLiteral("CUTTING SCHEDULE") + TakeOffPrintUnitPages::LevelText(m_level, m_job, true) +
                      suffix);
        c.setFont(kept);
        put(head, QString());
        put(head, QStringLiteral("The following supplied lengths will need to be cut into the nominated"));
        put(head, m_job ? QStringLiteral("lengths before construction of the ") + m_job->GetFloorLabel(m_level)
                        : QStringLiteral("lengths before construction of the ceiling/roof structure"));
        put(head, QString());
    }

    // Makes each column as wide as its widest bold heading or plain cell, then places the columns
    // from left to right. It must follow header(), whose end sets the top of the columns. On a
    // continued page only the lines still to be printed are measured, so the widths can differ
    // from page to page.
    void widths(const QStringList& lines)
    {
        const QFont kept = c.font();
        SetFontStyle(c, 0, true);
        std::array<int, 4> w = {
            GetMyTextWidth(c, QStringLiteral("Description")),
            std::max(GetMyTextWidth(c, QStringLiteral("Supply")), GetMyTextWidth(c, QStringLiteral("Length"))),
            std::max(GetMyTextWidth(c, QStringLiteral("Number")), GetMyTextWidth(c, QStringLiteral("Of"))),
            std::max(GetMyTextWidth(c, QStringLiteral("Cut each supply")),
                     GetMyTextWidth(c, QStringLiteral("length into")))};
        c.setFont(kept);
        for (const QString& line : lines) {
            const CuttingLine l = splitLine(line);
            w[0] = std::max(w[0], GetMyTextWidth(c, l.material));
            w[1] = std::max(w[1], GetMyTextWidth(c, l.supply));
            w[2] = std::max(w[2], GetMyTextWidth(c, l.number));
            w[3] = std::max(w[3], GetMyTextWidth(c, l.cuts));
        }
        for (PrintLocRec& col : cols) {
            col = PrintLocRec{};
            col.TopY = col.BotY = head.TopY + gap / 2;
        }
        // With cw 10, head.TopX 0 and a first column 80 wide, the first text runs from 10 to 90
        // and the second column starts at 110.
        cols[0].TopX = head.TopX + cw;
        for (size_t i = 1; i < 4; ++i)
            cols[i].TopX = cols[i - 1].TopX + w[i - 1] + 2 * cw;
        for (size_t i = 0; i < 4; ++i)
            cols[i].BotX = cols[i].TopX + w[i];
    }

    // Brings the four columns to the lowest one, so that the next row starts on one line whatever
    // each column printed.
    void level()
    {
        int y = 0;
        for (const PrintLocRec& col : cols)
            y = std::max(y, col.TopY);
        for (PrintLocRec& col : cols)
            col.TopY = col.BotY = y;
    }

    void headings()
    {
        cols[0].TopY += th / 4;
        level();
        const QFont kept = c.font();
        SetFontStyle(c, 0, true);
        // The blank line puts the single-line heading level with the second line of the other
        // three.
        put(cols[0], QString());
        put(cols[0], QStringLiteral("Description"));
        put(cols[1], QStringLiteral("Supply"));
        put(cols[1], QStringLiteral("Length"));
        put(cols[2], QStringLiteral("Number"));
        put(cols[2], QStringLiteral("Of"));
        put(cols[3], QStringLiteral("Cut each supply"));
        put(cols[3], QStringLiteral("length into"));
        level();
        underline(4);
        c.setFont(kept);
    }

    // Draws the rule half a gap below the text and moves the columns a whole gap down: with gap 8
    // and TopY 100 the rule is at 104 and the next row starts at 108.
    void underline(int width)
    {
        const int y = cols[0].TopY + gap / 2;
        rule(c, head.TopX, y, cols[3].BotX + cw, y, width);
        const int next = cols[0].TopY + gap;
        for (PrintLocRec& col : cols)
            col.TopY = col.BotY = next;
    }

    void row(const QString& line)
    {
        const CuttingLine l = splitLine(line);
        put(cols[0], l.material);
        put(cols[1], l.supply);
        put(cols[2], l.number);
        put(cols[3], l.cuts);
        level();
    }

    // Gives the right edge of the border.
    int border()
    {
        // This method shifts the column edges themselves, so it runs once for each part of the
        // table; widths() sets the edges afresh for the next part.
        cols[0].TopY += gap / 2;
        const int bottom = cols[0].TopY;
        cols[3].BotX += cw;
        const int right = cols[3].BotX;
        rule(c, head.TopX, head.TopY, right, head.TopY, 4);
        rule(c, right, head.TopY, right, bottom, 4);
        rule(c, right, bottom, head.TopX, bottom, 4);
        rule(c, head.TopX, bottom, head.TopX, head.TopY, 4);
        for (size_t i = 1; i < 4; ++i) {
            // Half of the 2 * cw between two columns: text edges at 90 and 110 get the divider at
            // 100.
            cols[i].TopX -= cw;
            rule(c, cols[i].TopX, head.TopY, cols[i].TopX, bottom, 1);
        }
        for (PrintLocRec& col : cols)
            col.TopY = col.BotY = bottom;
        return right;
    }

    KXCanvas& c;
    int m_level;
    const TTakeoffData* m_job;
    int th = 0;
    int cw = 0;
    int gap = 0;
    PrintLocRec head;
    std::array<PrintLocRec, 4> cols{};
};

} // namespace

bool ShowCuttingSchedule(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDFDocument, TKELVRAPrinter* Printer,
                         int& MaxY, int& MaxX, bool StopAtPageEnd, int Level, int StartY, int StartX,
                         int PageNumberOffset, const TTakeoffData* TakeoffData, const TLumoraSystemData* SystemData,
                         const TLumoraClientdata* ClientData, QStringList& Lines, char Destination,
                         PrintLocRec& PrintLoc, const QString& SystemPath)
{
    TakeOffPrintUnitPages::PrinterInstalled installed(Printer);
    // A DXF canvas goes before a PDF, and a PDF before the plain canvas.
    KXCanvas& out = DXFCanvas ? *DXFCanvas : (PDFDocument ? PDFDocument->canvas() : Canvas);
    const Qt::BrushStyle keptBrush = out.brushStyle();
    out.setBrushStyle(Qt::NoBrush);
    CuttingTable t(out, Level, TakeoffData);
    t.head.TopX = StartX;
    t.head.TopY = t.head.BotY = StartY;
    t.header(QString());
    t.widths(Lines);
    t.headings();

    const bool paged = Destination == 'P' && !DXFCanvas;
    bool ok = true;
    while (!Lines.isEmpty()) {
        // With gap 8 and a page bottom of 1000, a row may start at 976 but not at 977.
        if (paged && PrintLoc.BotY - t.gap < 2 * t.gap + t.cols[0].TopY) {
            // Takes back the gap that underline() added. The bottom edge of the border then falls
            // on the rule already drawn: a next row at 108 goes back to 100, and the border adds
            // half a gap to reach 104.
            for (PrintLocRec& col : t.cols)
                col.TopY = col.BotY = col.TopY - t.gap;
            // Leaves ok set and the rest of Lines in place: the border after the loop closes this
            // part, and the caller continues with the remaining lines on its next page.
            if (StopAtPageEnd)
                break;
            t.border();
            for (PrintLocRec& col : t.cols)
                col.TopY = col.BotY = col.TopY + t.gap / 2;
            const QFont kept = out.font();
            SetFontStyle(out, 0, true);
            t.put(t.cols[0], QStringLiteral("Continued on next page."));
            out.setFont(kept);
            if (!TakeOffPrintUnitPages::StartNextPage(PDFDocument, SystemData, NewSchedulePageFailed)) {
                ok = false;
                break;
            }
            out.setBrushStyle(Qt::NoBrush);
            // PrintLoc belongs to the caller, who thereby also gets the area of the new page.
            PrintLoc = PrintOutBorder(Printer, PDFDocument, &out, 0, 0, PageNumberOffset, SystemPath, ClientData,
                                      SystemData);
            t.head = PrintLocRec{};
            t.head.TopX = PrintLoc.TopX + 6 * t.cw;
            t.head.TopY = t.head.BotY = PrintLoc.TopY;
            t.put(t.head, QString());
            t.head.TopX = PrintLoc.TopX + 6 * t.cw;
            t.header(QStringLiteral(" (Cont.)"));
            t.widths(Lines);
            t.headings();
        }
        t.row(Lines.first());
        Lines.removeFirst();
        // No rule after the last row, where the border closes the table.
        if (!Lines.isEmpty())
            t.underline(1);
    }
    if (ok) {
        const int right = t.border();
        if (Destination == 'S') {
            // Raised and never lowered, because DisplayOrderSchedule has already stored the size
            // of the order table standing beside this one.
            MaxY = std::max(MaxY, t.cols[0].TopY + t.th);
            MaxX = std::max(MaxX, right + 3 * t.cw);
        } else if (DXFCanvas) {
            MaxY = std::max(MaxY, t.cols[0].TopY + t.th);
        }
    }
    out.setBrushStyle(keptBrush);
    return ok;
}

} // namespace TakeOffPrintUnit
