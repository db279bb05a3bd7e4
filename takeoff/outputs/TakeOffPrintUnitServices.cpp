/*
 * Draws a floor's services as a two-column table on a printer page, a PDF page, a DXF drawing or
 * the screen. The service records are first copied into a list, because the column widths must be
 * measured over all rows before the first one is drawn. The table then keeps the running Y of both
 * columns while rows are added, and on paged output each row is tried out first to decide whether
 * it still fits. Columns must be placed before headings or rows, and the border of a column pair
 * comes last, since it takes its bottom from the final row.
 */
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"

#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <algorithm>

using NewKelvraGraf::GotoTxy;
using NewKelvraGraf::PrintNotes;

namespace TakeOffPrintUnit {

using namespace TakeOffPrintUnitPages;

// Shape 0 uses Depth alone, as the diameter; shapes 1 and 2 use both sizes, so (1, 100, 150) gives
// "100mm deep x 150mm wide oval hole". Any other shape gives a null string, which row() skips.
QString SetServiceHoleStr(int Shape, int Depth, int Width)
{
    const QString D = QString::number(Depth);
    const QString W = QString::number(Width);
    switch (Shape) {
    case 0:
        return D + QStringLiteral("mm dia. hole");
    case 1:
        return D + QStringLiteral("mm deep x ") + W + QStringLiteral("mm wide oval hole");
    case 2:
        return D + QStringLiteral("mm deep x ") + W + QStringLiteral("mm wide hole");
    default:
        return QString();
    }
}

namespace {

struct Service {
    QString name;
    QString notes;
    QString hole;
};

// The two columns of the schedule: the service names (S) and the notes
// with the hole (N), each with its text edges and its next row's Y.
struct ServiceTable {
    // The reference member lets a table be copied but not assigned, so an existing table moves to
    // a new column pair through place().
    KXCanvas& canvas;
    int th = 0;
    int cw = 0;
    int tableTop = 0;
    PrintLocRec S;
    PrintLocRec N;

    int left() const { return S.TopX - cw; }
    int right() const { return N.BotX + cw; }
    int lower() const { return std::max(S.TopY, N.TopY); }

    // With cw 10, place(50, 100, 200) puts the names at 50 to 150 and the notes at 170 to 370; the
    // outer lines then fall at 40 and 380 and the divider at 160.
    void place(int sLeft, int sWidth, int nWidth)
    {
        S = PrintLocRec{};
        N = PrintLocRec{};
        S.TopX = sLeft;
        S.BotX = sLeft + sWidth;
        N.TopX = S.BotX + 2 * cw;
        N.BotX = N.TopX + nWidth;
        S.TopY = S.BotY = tableTop + th / 4;
        N.TopY = N.BotY = tableTop + th / 4;
    }

    void moveBoth(int y)
    {
        S.TopY = S.BotY = y;
        N.TopY = N.BotY = y;
    }

    // One row: the name; the notes and the hole wrapped to the notes
    // column (not in a DXF drawing); a rule under both.
    void row(KXCanvas& on, const Service& s)
    {
        // GotoTxy moves only the names column down and PrintNotes only the notes column, so the
        // rule below goes under whichever ends lower.
        GotoTxy(on, S, s.name);
        if (on.target() != KXCanvas::Target::Dxf) {
            const int width = std::max(1, N.BotX - N.TopX + 1);
            if (!s.notes.isEmpty())
                PrintNotes(s.notes, true, on, width, N);
            if (!s.hole.isEmpty())
                PrintNotes(s.hole, true, on, width, N);
        }
        const int y = lower() + th / 4;
        line(on, left(), y, right(), y, 1);
        moveBoth(y + th / 4);
    }

    // The box of the current column pair, closed at the last row's rule.
    void border()
    {
        // Undoes the quarter line that row() and headings() leave below their rule: with th 20 and
        // the rule at 105, the next row starts at 110 and the bottom is 105 again.
        const int bottom = lower() - th / 4;
        line(canvas, left(), tableTop, right(), tableTop, 4);
        line(canvas, left(), bottom, right(), bottom, 4);
        line(canvas, left(), tableTop, left(), bottom, 4);
        line(canvas, right(), tableTop, right(), bottom, 4);
        line(canvas, N.TopX - cw, tableTop, N.TopX - cw, bottom, 1);
    }

    void headings()
    {
        setBold(canvas, true);
        GotoTxy(canvas, S, QStringLiteral("SERVICE"));
        GotoTxy(canvas, N, QStringLiteral("NOTES"));
        setBold(canvas, false);
        const int y = lower() + th / 4;
        line(canvas, left(), y, right(), y, 4);
        moveBoth(y + th / 4);
    }
};

} // namespace

// The result tells whether the floor has services, not whether something was drawn: services
// without any notes give true and no table, even if they have holes. PrintLoc.BotY comes back as
// the larger of its previous value and the bottom of the last row, or 0 when nothing is drawn; on
// paged output the page border replaces PrintLoc first.
bool PrintServiceNotes(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDFDocument, int Floor,
                       int PageNumberOffset, int DXFStartY, TTakeoffData& TakeoffData, const QString& SystemPath,
                       const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData,
                       TKELVRAPrinter* Printer, PrintLocRec& PrintLoc)
{
    Q_UNUSED(MeasureCanvas);
    PrinterInstalled installed(Printer);
    KXCanvas& out = PDFDocument ? PDFDocument->canvas() : Canvas;

    QList<Service> services;
    if (TakeoffData.SetServicedataToStart(Floor)) {
        // The getters read TakeoffData's current record, so the first one is taken before stepping
        // on.
        do {
            services.append({TakeoffData.GetServicedataServiceName(), TakeoffData.GetServicedataNotes(),
                             SetServiceHoleStr(TakeoffData.GetServicePenetrationShape(), TakeoffData.GetServiceDepth(),
                                             TakeoffData.GetServiceServiceWidth())});
        } while (TakeoffData.SetNextServiceData());
    }
    if (services.isEmpty()) {
        PrintLoc.BotY = std::max(PrintLoc.BotY, 0);
        return false;
    }
    const bool anyNotes =
        std::any_of(services.cbegin(), services.cend(), [](const Service& s) { return !s.notes.isEmpty(); });
    if (!anyNotes) {
        PrintLoc.BotY = std::max(PrintLoc.BotY, 0);
        return true;
    }

    CanvasKept kept(out);
    // The font is set before anything is measured, as the line height, character width and column
    // widths all depend on it.
    SetFontStyle(out, 0, false, false);
    const bool paged = printing(Printer, PDFDocument) && out.target() != KXCanvas::Target::Dxf;
    ServiceTable t{out, 0, 0, 0, PrintLocRec{}, PrintLocRec{}};
    t.th = textHeightH(out);
    t.cw = textWidth(out, QStringLiteral("H"));

    int sWidth = boldWidth(out, QStringLiteral("SERVICE"));
    int nWidth = boldWidth(out, QStringLiteral("NOTES"));
    for (const Service& s : services) {
        sWidth = std::max(sWidth, textWidth(out, s.name));
        nWidth = std::max({nWidth, textWidth(out, s.notes), textWidth(out, s.hole)});
    }

    int pageWidth = 0;
    if (paged) {
        if (PDFDocument) {
            pageWidth = PDFDocument->pageSizePixels().width();
        } else {
            try {
                pageWidth = Printer->GetPageWidth();
            } catch (const EPrinter&) {
            }
        }
    }
    // On a page the notes column is cut to what remains right of nLeft, less four characters, and
    // never below 1; elsewhere it is held to ten times the names column. Longer notes wrap.
    auto notesWidth = [&](int nLeft) {
        if (paged)
            return std::max(1, std::min(nWidth, pageWidth - nLeft - 4 * t.cw));
        return std::min(nWidth, 10 * sWidth);
    };

    int lastY = 0;
    // the border, the title and the headings of a page (or of the drawing)
    auto startTable = [&]() {
        PrintLocRec title;
        if (paged) {
            out.setBrushStyle(Qt::NoBrush);
            PrintLoc = PrintOutBorder(Printer, PDFDocument, &out, 0, 0, PageNumberOffset, SystemPath,
                                      ClientData, SystemData);
            title.TopX = PrintLoc.TopX;
            title.TopY = PrintLoc.TopY;
            title.BotX = PrintLoc.BotX;
        } else {
            title.TopY = out.target() == KXCanvas::Target::Dxf ? DXFStartY : t.cw;
        }
        title.TopX += 4 * t.cw;
        GotoTxy(out, title, QString());
        // The larger title font is dropped again before the headings, because the table was
        // measured in the normal one.
        const QFont font = out.font();
        growFont(out, 4, 100);
        SetFontStyle(out, 0, true, true);
        GotoTxy(out, title, QStringLiteral("SERVICE SCHEDULE") + LevelText(Floor, &TakeoffData, true));
        out.setFont(font);
        GotoTxy(out, title, QString());
        t.tableTop = title.TopY;
        const int sLeft = title.TopX + t.cw;
        t.place(sLeft, sWidth, notesWidth(sLeft + sWidth + 2 * t.cw));
        t.headings();
    };
    startTable();

    for (const Service& s : services) {
        if (paged) {
            TrialCanvas trial(out);
            // Drawing the copy on the trial canvas moves only the copy's Y, so t still stands at
            // the row's start. With BotY 1000 and th 20, a row that would end at 920 or lower goes
            // to the next column pair or page.
            ServiceTable probe = t;
            probe.row(trial, s);
            if (probe.lower() >= PrintLoc.BotY - 4 * t.th) {
                // the column is full: the next pair to its right, or a new
                // page when that pair would pass the page's right edge
                t.border();
                // Must be read from the old pair before place() overwrites its edges.
                const int sLeft = t.N.BotX + 4 * t.cw;
                const int nLeft = sLeft + sWidth + 2 * t.cw;
                const int nRight = nLeft + notesWidth(nLeft);
                if (nRight + t.cw > PrintLoc.BotX) {
                    const bool landscape = PDFDocument ? PDFDocument->pageSizePixels().width() >
                                                             PDFDocument->pageSizePixels().height()
                                                       : true;
                    // Without a new page the pair is placed to the right all the same, so the
                    // remaining rows are still drawn.
                    if (newPrintedPage(Printer, PDFDocument, out, landscape, SystemData))
                        startTable();
                    else
                        t.place(sLeft, sWidth, notesWidth(nLeft));
                } else {
                    t.place(sLeft, sWidth, notesWidth(nLeft));
                }
            }
        }
        t.row(out, s);
        lastY = t.lower();
    }
    // Closes the last column pair; earlier ones were closed when their column filled up.
    t.border();
    PrintLoc.BotY = std::max(PrintLoc.BotY, lastY);
    return true;
}

} // namespace TakeOffPrintUnit
