/*
 * Builds, lays out and prints the order schedule of a level, and works out its cost.
 * DisplayOrderSchedule runs the whole job: it takes the caller's order list or has the installed
 * builder make one, sizes the columns, then prints title, headings, rows and border. The same pass
 * also serves CSV files and cost-only runs, which send their rows to a trial canvas. Rows add to
 * one set of sums, from which come the printed totals, the stored cost of the level and the
 * returned total. Widths must be set before headings and rows, because they clear and place the
 * columns.
 */
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TRoofData.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QFileInfo>

#include <algorithm>

using KelvraCompString::ExtractCommaWord;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Real;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using TakeOffPrintUnitPages::SetFontStyle;
using TakeOffPrintUnitPages::TrialCanvas;

namespace TakeOffPrintUnit {

namespace {

// A function-local static is made on first use, so a builder can be installed at any time during
// start-up. It is empty until then, which DisplayOrderSchedule tests before calling it.
OrderScheduleListBuilder& builder()
{
    static OrderScheduleListBuilder installed;
    return installed;
}

void put(KXCanvas& canvas, PrintLocRec& column, const QString& text)
{
    column.BotY = column.TopY;
    GotoTxy(canvas, column, text);
}

// Headings are bold and cells are not, so headings are measured in their own font and the canvas
// gets its font back.
int boldWidth(KXCanvas& canvas, const QString& text)
{
    const QFont kept = canvas.font();
    SetFontStyle(canvas, 0, true);
    const int w = GetMyTextWidth(canvas, text);
    canvas.setFont(kept);
    return w;
}

void widen(KXCanvas& canvas, PrintLocRec& column, const QString& text)
{
    column.BotX = std::max(column.BotX, GetMyTextWidth(canvas, text));
}

// allItems overrules the supplier flags. With all three flags false no item is shown.
bool shownBySupplier(const TOrderList& item, bool allItems, bool fromVantree, bool fromYard)
{
    return allItems || (fromVantree && !item.SuppliedByYard) || (fromYard && item.SuppliedByYard);
}

// Doubles the quotes inside the text and puts it in quotes, so that commas stay within one field:
// 5" slab, wide becomes "5"" slab, wide".
QString csvQuoted(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

} // namespace

// Returns the earlier builder so that the caller can put it back later. Installing an empty one
// leaves DisplayOrderSchedule with the lists its callers pass in.
OrderScheduleListBuilder SetOrderScheduleListBuilder(OrderScheduleListBuilder Builder)
{
    OrderScheduleListBuilder previous = std::move(builder());
    builder() = std::move(Builder);
    return previous;
}

// Works in two passes: first the widest text of each column is found, then the columns are placed
// from left to right. On the way it writes the total and the marked-up total into each item, which
// is why the list is not const.
void SetupOrderScheduleWidths(KXCanvas& Canvas, QList<TOrderList>& List, OrderScheduleColumns& C, int cw,
                              bool ShowCost, bool ShowUnitCost, bool ShowCuttingLengths, bool ShowBarCodes,
                              bool ShowBuyCost, bool ShowMarkupCost, bool BlockingLengths, bool& AnyMarkup,
                              bool& AnySaw)
{
    AnyMarkup = false;
    AnySaw = false;
    // This also clears the heights, so the caller sets TopY after this call and not before it.
    for (PrintLocRec* c : C.all())
        *c = PrintLocRec{};
    bool cutting = false;
    // the widths are kept in BotX until the edges are placed
    for (TOrderList& item : List) {
        AnySaw = AnySaw || item.IsItemToBeCutBySaw;
        AnyMarkup = AnyMarkup || item.OverRideCost != 0.0 || item.PercentageIncrease != 0.0;
        QString label = item.MaterialLabel_;
        if (!item.LOSPString_.isEmpty())
            label += u' ' + item.LOSPString_;
        widen(Canvas, C.Description, label);
        if (ShowCost && (item.UnitCost != 0.0 || item.OverRideUnitCost != 0.0)) {
            QString text;
            GetUnitCostString(item, ShowMarkupCost && !ShowBuyCost, text);
            widen(Canvas, C.Description, text);
        }
        // A supply length given in "lm" reserves room in the description column for its extra
        // note.
        for (const TOrderScheduleRecord& r : item.AdoptedListArray)
            if (r.SupplyLength.contains(QStringLiteral("lm")))
                widen(Canvas, C.Description,
                      BlockingLengths ? QStringLiteral("plus length for blocking")
                                      : QStringLiteral("plus random lengths"));
        widen(Canvas, C.ProductCode, item.FinalKodrelProductCode);
        if (ShowBarCodes) {
            widen(Canvas, C.BarCode, item.KodrelBarCode_);
            widen(Canvas, C.TavrennFineLine, item.TavrennBarCode);
        }
        // Starts from zero each time, so setting up the same list twice does not double the
        // totals.
        item.MaterialTotalCost_ = 0.0;
        if (item.DisplayCuttingSchedule) {
            const QStringList& lines = ShowCuttingLengths ? item.CuttingSchedule : item.OrderSchedule;
            for (const QString& line : lines) {
                if (ShowCuttingLengths) {
                    // The words here are cuts, number, supply length and cost. The lines of the
                    // separate cutting table have the supply length second and the number third,
                    // so the two cannot be swapped.
                    widen(Canvas, C.CuttingLengths, ExtractCommaWord(line, 1));
                    widen(Canvas, C.NumberOf, ExtractCommaWord(line, 2));
                    widen(Canvas, C.SupplyLength, ExtractCommaWord(line, 3));
                    item.MaterialTotalCost_ += Str_to_Real(ExtractCommaWord(line, 4));
                    // The cutting column is given room only when at least one displayed line was
                    // found for it.
                    cutting = true;
                } else {
                    widen(Canvas, C.SupplyLength, ExtractCommaWord(line, 1));
                    widen(Canvas, C.NumberOf, ExtractCommaWord(line, 2));
                    item.MaterialTotalCost_ += Str_to_Real(ExtractCommaWord(line, 3));
                }
            }
        }
        // Adopted records count towards the widths and the total whether or not the item displays
        // its cutting schedule.
        for (const TOrderScheduleRecord& r : item.AdoptedListArray) {
            widen(Canvas, C.SupplyLength, r.SupplyLength);
            widen(Canvas, C.NumberOf, Int_to_Str(r.NumberOf7));
            widen(Canvas, C.MarkupCost, QStringLiteral("$") + OrderMoney(r.Cost));
            item.MaterialTotalCost_ += r.Cost;
        }
        // Must follow the loops above, since the marked-up total is worked out from the finished
        // material total.
        SetMarkupCost(item.Markup_MaterialTotalCost_, item.OverRideCost, item.PercentageIncrease,
                      item.MaterialTotalCost_);
        widen(Canvas, C.Cost, QStringLiteral("$") + OrderMoney(item.MaterialTotalCost_));
        widen(Canvas, C.MarkupCost, QStringLiteral("$") + OrderMoney(item.Markup_MaterialTotalCost_));
    }
    // With onlyWhenWide a column without content keeps width 0 and its heading does not open it.
    // Supply length and the two cost columns take their heading width in any case.
    auto widenBold = [&](PrintLocRec& c, const QString& text, bool onlyWhenWide) {
        if (!onlyWhenWide || c.BotX > 0)
            c.BotX = std::max(c.BotX, boldWidth(Canvas, text));
    };
    widenBold(C.ProductCode, QStringLiteral("PRODUCT CODE"), true);
    widenBold(C.Description, QStringLiteral("DESCRIPTION"), true);
    widenBold(C.NumberOf, QStringLiteral("NUMBER OF"), true);
    widenBold(C.CuttingLengths, QStringLiteral("CUTTING LENGTHS"), true);
    widenBold(C.BarCode, QStringLiteral("BAR CODE"), true);
    widenBold(C.TavrennFineLine, QStringLiteral("TAVRENN FINE LINE"), true);
    widenBold(C.SupplyLength, QStringLiteral("SUPPLY LENGTH"), false);
    widenBold(C.Cost,
              ShowMarkupCost && ShowBuyCost && AnyMarkup ? QStringLiteral("BUY COST (Ex GST)")
                                                         : QStringLiteral("COST (Ex GST)"),
              false);
    widenBold(C.MarkupCost,
              ShowMarkupCost && !ShowBuyCost ? QStringLiteral("COST (Ex GST)")
                                             : QStringLiteral("MARKUP COST (Ex GST)"),
              false);
    // A schedule with costs has no invoice length column. The caller gets the changed flag back
    // and passes it on to the headings and rows.
    if (ShowCost)
        AnySaw = false;

    const bool unitCost = ShowUnitCost && ShowCost;
    // The widths are copied out first, because placing a column overwrites BotX. The indexes
    // follow the order of C.all(), so a change there must be made here too; w[3] is not read, as
    // the invoice length column takes the width of the supply length.
    std::array<int, 10> w{};
    auto all = C.all();
    for (size_t i = 0; i < all.size(); ++i)
        w[i] = all[i]->BotX;
    auto place = [](PrintLocRec& c, int left, int width) {
        c.TopX = left;
        c.BotX = left + width;
    };
    place(C.ProductCode, 6 * cw, w[0]);
    // With cw 10 and no product codes the description starts at 60. With codes 100 wide, they run
    // from 60 to 160 and the description starts at 180.
    place(C.Description, w[0] > 0 ? C.ProductCode.BotX + 2 * cw : 6 * cw, w[1]);
    if (w[0] == 0)
        place(C.ProductCode, 6 * cw, 0);
    place(C.SupplyLength, C.Description.BotX + 2 * cw, w[2]);
    // Without saw cuts the invoice column lies on top of the supply column, so the next column can
    // be placed from InvoiceLength.BotX in both cases.
    if (AnySaw)
        place(C.InvoiceLength, C.SupplyLength.BotX + 2 * cw, w[2]);
    else
        C.InvoiceLength = C.SupplyLength;
    const bool cuttingColumn = ShowCuttingLengths && cutting;
    // A column that is not wanted gets width 0 at the edge of its neighbour. The chain of edges
    // stays unbroken, and the heading is left out because BotX is not greater than TopX.
    place(C.CuttingLengths, C.InvoiceLength.BotX + (cuttingColumn ? 2 * cw : 0), cuttingColumn ? w[4] : 0);
    place(C.NumberOf, C.CuttingLengths.BotX + 2 * cw, w[5]);
    // With cw 10, a number column ending at 500 and a buy cost column 80 wide, the cost runs from
    // 530 to 610 and a markup column starts at 640. Without the buy cost the markup column starts
    // at 530.
    if (unitCost) {
        if (ShowBuyCost)
            place(C.Cost, C.NumberOf.BotX + 3 * cw, w[6]);
        else
            place(C.Cost, C.NumberOf.BotX, 0);
        if (AnyMarkup && ShowMarkupCost)
            place(C.MarkupCost, C.Cost.BotX + 3 * cw, w[7]);
        else
            place(C.MarkupCost, C.Cost.BotX, 0);
    } else {
        place(C.Cost, C.NumberOf.BotX, 0);
        place(C.MarkupCost, C.NumberOf.BotX, 0);
    }
    // In both branches TavrennFineLine.BotX ends up as the right edge of the table, which the row
    // rectangles and the screen width rely on.
    if (ShowBarCodes) {
        place(C.BarCode, C.MarkupCost.BotX + 2 * cw, w[8]);
        place(C.TavrennFineLine, C.BarCode.BotX + 2 * cw, w[9]);
    } else {
        place(C.BarCode, C.MarkupCost.BotX, 0);
        place(C.TavrennFineLine, C.MarkupCost.BotX, 0);
    }
}

// Prints the bold headings over the columns placed by SetupOrderScheduleWidths and closes them
// with a thick rule. The flags must be those returned by that call, or headings and columns do not
// match.
void PrintOrderScheduleHeadings(KXCanvas& Canvas, OrderScheduleColumns& C, int th, int cw, bool ShowUnitCost,
                                bool ShowBuyCost, bool ShowMarkupCost, bool AnyMarkup, bool AnySaw,
                                bool ShowBarCodes)
{
    C.Description.TopY += th / 4;
    SetOrderScheduleBottomY(C);
    const QFont kept = Canvas.font();
    SetFontStyle(Canvas, 0, true);
    put(Canvas, C.Description, QStringLiteral("DESCRIPTION"));
    put(Canvas, C.SupplyLength, QStringLiteral("SUPPLY LENGTH"));
    if (AnySaw)
        put(Canvas, C.InvoiceLength, QStringLiteral("INVOICE LENGTH"));
    // The width tells whether the column is in use, so no separate flag is needed.
    if (C.CuttingLengths.BotX > C.CuttingLengths.TopX)
        put(Canvas, C.CuttingLengths, QStringLiteral("CUTTING LENGTHS"));
    put(Canvas, C.NumberOf, QStringLiteral("NUMBER OF"));
    // With buy and markup cost both wanted and some item marked up, the headings are BUY COST and
    // MARKUP COST. With buy cost alone it is COST, and with markup alone COST stands over the
    // markup column.
    if (ShowUnitCost) {
        if (ShowMarkupCost && ShowBuyCost && AnyMarkup)
            put(Canvas, C.Cost, QStringLiteral("BUY COST (Ex GST)"));
        else if (ShowBuyCost)
            put(Canvas, C.Cost, QStringLiteral("COST (Ex GST)"));
        if (ShowMarkupCost && AnyMarkup)
            put(Canvas, C.MarkupCost,
                ShowBuyCost ? QStringLiteral("MARKUP COST (Ex GST)") : QStringLiteral("COST (Ex GST)"));
    }
    if (C.ProductCode.BotX > C.ProductCode.TopX)
        put(Canvas, C.ProductCode, QStringLiteral("PRODUCT CODE"));
    if (ShowBarCodes) {
        put(Canvas, C.BarCode, QStringLiteral("BAR CODE"));
        put(Canvas, C.TavrennFineLine, QStringLiteral("TAVRENN FINE LINE"));
    }
    SetOrderScheduleBottomY(C);
    UnderOrderScheduleLineAll(Canvas, C, th, cw, 4);
    Canvas.setFont(kept);
}

// Compares with the full label, built just as for the column width: MaterialLabel_ "X" with
// LOSPString_ "Y" matches "X Y" and not "X". The comparison is exact, including case.
bool MaterialInOrderSchedule(const QString& Material, const QList<TOrderList>& List)
{
    return std::any_of(List.cbegin(), List.cend(), [&](const TOrderList& item) {
        const QString label =
            item.LOSPString_.isEmpty() ? item.MaterialLabel_ : item.MaterialLabel_ + u' ' + item.LOSPString_;
        return label == Material;
    });
}

// Appends the grouped lengths of ordered materials to Lines without clearing it first. The job is
// used when there is one and the roof data otherwise; with neither, Lines stays as it is.
void SetOverRideCuttingList(int CurrFloor, const QList<TOrderList>& List, TTakeoffData* TakeoffData,
                            QStringList& Lines, const TRoofData* RoofData)
{
    // grouped lengths of materials no longer ordered are left in the job
    // (the user may order them again); they are only not printed
    auto add = [&](const TOverRideOrderLengthData& record) {
        if (!MaterialInOrderSchedule(record.Material, List))
            return;
        // The '~' marks the end of the material name for the cutting table, which splits the line
        // there again.
        for (const QString& line : record.GroupedOrderLength)
            Lines.append(record.Material + u'~' + line);
    };
    if (TakeoffData) {
        // The first call already stands on a record, hence the do-while. The walk moves the job's
        // current override record.
        if (TakeoffData->SetOverRideOrderLengthtoStart(CurrFloor)) {
            do {
                if (const TOverRideOrderLengthData* record = TakeoffData->GetOverRideOrderLengthPtr())
                    add(*record);
            } while (TakeoffData->SetNextOverRideOrderLength());
        }
    } else if (RoofData) {
        for (const TOverRideOrderLengthData& record : RoofData->overRideOrderLengths())
            add(record);
    }
}

// Returns false when there is no list or nothing to show, when a new page cannot be started, or
// when the border, the cutting table or the CSV file fails. Destination 'P' without a DXF canvas
// breaks into pages; 'S' and DXF draw in one piece and report their size.
bool DisplayOrderSchedule(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDFDocument, int& MaxY, int& MaxX,
                          int Level, QList<TSchedulePointer>& MemberSchedule, QList<TOrderList>* OrderList,
                          char Destination, TNewNumNails& NumNails, bool ShowCost, bool ShowUnitCost,
                          bool ShowCuttingLengths, bool RecordRows, bool ShowBarCodes, bool NotInXMLOrder,
                          bool ShowBuyCost, bool ShowMarkupCost, bool AllItems, bool FromVantree, bool FromYard,
                          bool CostOnly, bool BlockingLengths, int PageNumberOffset, int DXFStartY,
                          const QString& SystemPath, const TLumoraClientdata* ClientData,
                          const TLumoraSystemData* SystemData, TKELVRAPrinter* Printer, TTakeoffData* TakeoffData,
                          TselectRectList& SelectRects, PrintLocRec& PrintLoc, double& TotalCost,
                          TRoofData* RoofData, bool WriteCSV, const QString& CSVFileName)
{
    TakeOffPrintUnitPages::PrinterInstalled installed(Printer);
    // Unit costs are shown only together with costs, so one switch turns off both.
    ShowUnitCost = ShowUnitCost && ShowCost;
    KXCanvas& out = DXFCanvas ? *DXFCanvas : (PDFDocument ? PDFDocument->canvas() : Canvas);
    const Qt::BrushStyle keptBrush = out.brushStyle();
    const QFont keptFont = out.font();
    out.setBrushStyle(Qt::NoBrush);
    // Done before the early returns, so a schedule without items leaves no old rows to be
    // selected.
    if (RecordRows)
        NewKelvraGraf::DisposeRectData(SelectRects);

    // Holds a list made here for the length of the call. A list passed in by the caller is used
    // directly, and its item totals are changed.
    QList<TOrderList> built;
    QList<TOrderList>* list = OrderList;
    if (!list && TakeoffData && builder()) {
        builder()(built, SystemPath, TakeoffData, ClientData, SystemData, MemberSchedule, Level,
                  TakeoffData->GetNumberOfFloors(), NumNails, ShowCuttingLengths, RoofData);
        list = &built;
    }
    if (!list) {
        out.setBrushStyle(keptBrush);
        return false;
    }
    // Comes after the list is settled, because it keeps only materials found in that list.
    QStringList cuttingLines;
    SetOverRideCuttingList(Level, *list, TakeoffData, cuttingLines, RoofData);

    bool any = !list->isEmpty();
    // Decides whether the chosen supplier has any items before a page border or title is drawn.
    if (!AllItems) {
        if (FromVantree)
            any = std::any_of(list->cbegin(), list->cend(), [](const TOrderList& i) { return !i.SuppliedByYard; });
        else if (FromYard)
            any = std::any_of(list->cbegin(), list->cend(), [](const TOrderList& i) { return i.SuppliedByYard; });
        else
            any = false;
    }
    if (!any) {
        out.setBrushStyle(keptBrush);
        return false;
    }

    OrderScheduleSums sums;
    TotalCost = 0.0;
    bool ok = true;
    // CSV and cost-only runs draw nothing: their rows go to a trial canvas
    TrialCanvas scratch(out);
    KXCanvas& rowCanvas = (WriteCSV || CostOnly) ? static_cast<KXCanvas&>(scratch) : out;
    const int th = GetMyTextHeight(rowCanvas, QStringLiteral("H"));
    const int cw = GetMyTextWidth(rowCanvas, QStringLiteral("H"));
    const bool paged = Destination == 'P' && !DXFCanvas && !WriteCSV && !CostOnly;

    PrintLocRec titleLoc;
    // Finds the starting point for the title: the given height in a DXF drawing, the inside of a
    // fresh page border in print, and the default origin on the screen, where the incoming MaxX
    // serves as the right edge.
    if (!WriteCSV && !CostOnly) {
        if (Destination == 'P' && DXFCanvas) {
            PrintLoc = PrintLocRec{};
            PrintLoc.TopY = DXFStartY;
            titleLoc.TopY = DXFStartY;
        } else if (Destination == 'P') {
            PrintLoc = PrintOutBorder(Printer, PDFDocument, &out, 0, 0, PageNumberOffset, SystemPath, ClientData,
                                      SystemData);
            titleLoc.TopX = PrintLoc.TopX;
            titleLoc.TopY = PrintLoc.TopY;
            titleLoc.BotX = PrintLoc.BotX;
        } else {
            titleLoc.BotX = MaxX;
        }
    }
    QStringList csv;

    // The first matching case wins, so a cutting schedule keeps its title whatever the supplier.
    // Continued pages drop the supplier: "ORDER SCHEDULE FROM YARD" goes on as "ORDER SCHEDULE".
    auto titleText = [&](bool continuation) {
        QString title;
        if (ShowCuttingLengths)
            title = QStringLiteral("CUTTING SCHEDULE");
        else if (NotInXMLOrder)
            title = QStringLiteral("ORDER SCHEDULE ITEMS THAT ARE NOT INCLUDED IN THE XML ORDER");
        else if (!continuation && FromVantree)
            title = QStringLiteral("ORDER SCHEDULE FROM VANTREE");
        else if (!continuation && FromYard)
            title = QStringLiteral("ORDER SCHEDULE FROM YARD");
        else
            title = QStringLiteral("ORDER SCHEDULE");
        return title + TakeOffPrintUnitPages::LevelText(Level, TakeoffData, true);
    };
    int titleY = 0;
    auto printTitle = [&](KXCanvas& c, bool continuation) {
        put(c, titleLoc, QString());
        // Kept so that the cutting table beside this one can start level with the title.
        titleY = titleLoc.TopY;
        const QFont kept = c.font();
        SetFontStyle(c, 4, true, true);
        // A copy carries the indent of 6 * cw, the left edge of the first column, so the x
        // position of titleLoc does not move.
        PrintLocRec at = titleLoc;
        at.TopX = 6 * cw;
        put(c, at, titleText(continuation));
        c.setFont(kept);
        titleLoc.TopY = titleLoc.BotY = at.TopY;
    };

    OrderScheduleColumns C;
    bool anyMarkup = false;
    bool anySaw = false;
    int tableTop = 0;
    // Cost-only runs skip the layout, so their columns stay unplaced and their total comes from
    // the sums of the row routine.
    if (!CostOnly) {
        if (WriteCSV) {
            if (ClientData) {
                csv << QStringLiteral("JOB DESCRIPTION,") + csvQuoted(ClientData->GetJobName())
                    << QStringLiteral("BUILDER,") + csvQuoted(ClientData->GetBuilderName())
                    << QStringLiteral("REFERENCE,") + csvQuoted(ClientData->GetReference())
                    << QStringLiteral("ADDRESS,") + csvQuoted(ClientData->GetJobAddress()) << QString();
            }
            // the title stands as it is printed: "CUTTING SCHEDULE, Ground Floor"
            csv << titleText(false);
            csv << (ShowCost ? QStringLiteral("PRODUCT CODE,DESCRIPTION,SUPPLY LENGTH,NUMBER OF,UOM,UNIT COST,TOTAL COST")
                             : QStringLiteral("PRODUCT CODE,DESCRIPTION,SUPPLY LENGTH,NUMBER OF"));
        } else {
            printTitle(out, false);
        }
        SetupOrderScheduleWidths(rowCanvas, *list, C, cw, ShowCost, ShowUnitCost, ShowCuttingLengths, ShowBarCodes,
                                 ShowBuyCost, ShowMarkupCost, BlockingLengths, anyMarkup, anySaw);
        // Set here because the width setup has just cleared the column heights.
        C.Description.TopY = titleLoc.TopY + th;
        tableTop = C.Description.TopY;
        SetOrderScheduleBottomY(C);
        PrintOrderScheduleHeadings(rowCanvas, C, th, cw, ShowUnitCost, ShowBuyCost, ShowMarkupCost, anyMarkup, anySaw,
                                   ShowBarCodes);
    }

    OrderRowOptions o;
    o.ShowCuttingLengths = ShowCuttingLengths;
    o.ShowCost = ShowCost;
    o.ShowUnitCost = ShowUnitCost;
    o.ShowBarCodes = ShowBarCodes;
    o.AnySaw = anySaw;
    o.AnyMarkup = anyMarkup;
    o.ShowBuyCost = ShowBuyCost;
    o.ShowMarkupCost = ShowMarkupCost;
    o.CostOnly = CostOnly;
    o.BlockingLengths = BlockingLengths;
    o.WriteCSV = WriteCSV;
    const QString systemPath = SystemPath;
    // Without client data the rows are made for mct_Australia.
    const MaterialCodeTypeSet mct = ClientData ? ClientData->GetMaterialCodeType() : mct_Australia;

    // the cutting lines beside the table (or below a table with bar codes)
    auto cuttingBeside = [&](bool stopAtPageEnd) {
        if (ShowCuttingLengths || cuttingLines.isEmpty())
            return true;
        const int x = ShowBarCodes ? C.Description.TopX : C.MarkupCost.BotX + 6 * cw;
        const int y = ShowBarCodes ? C.Description.TopY + 4 * th : titleY;
        return ShowCuttingSchedule(out, DXFCanvas, PDFDocument, Printer, MaxY, MaxX, stopAtPageEnd, Level, y, x,
                                   PageNumberOffset, TakeoffData, SystemData, ClientData, cuttingLines, Destination,
                                   PrintLoc, SystemPath);
    };

    int rowNumber = 1;
    bool firstRow = true;
    for (TOrderList& item : *list) {
        // These rows need no page breaks, rules or rectangles; the row routine adds to the sums
        // and, for a CSV, to its lines.
        if (WriteCSV || CostOnly) {
            PrintOrderScheduleMarks(mct, rowCanvas, item, o, C, sums, systemPath, WriteCSV ? &csv : nullptr);
            continue;
        }
        // A skipped item gets no row number and adds nothing to the sums, so the totals cover just
        // the printed rows.
        if (!shownBySupplier(item, AllItems, FromVantree, FromYard) ||
            (NotInXMLOrder && !item.KodrelBarCode_.isEmpty()))
            continue;
        int rowTop = C.Description.TopY;
        bool brokeHere = false;
        if (paged) {
            // The row is first printed on a trial canvas to find its bottom. Columns, item and
            // sums are copies or throwaways and totals are switched off, so the rehearsal leaves
            // no trace in the real run.
            TrialCanvas trial(out);
            OrderScheduleColumns T = C;
            TOrderList copy = item;
            OrderScheduleSums none;
            OrderRowOptions trialOptions = o;
            trialOptions.AccumulateTotals = false;
            ReSetOrderScheduleBottomY(T, rowTop);
            if (!firstRow)
                UnderOrderScheduleLineAll(trial, T, th, cw, 1);
            const int bottom = PrintOrderScheduleMarks(mct, trial, copy, trialOptions, T, none, systemPath, nullptr);
            // With a page bottom of 1000 and th 20, a row ending at 979 stays and one ending at
            // 980 goes to the next page.
            if (bottom >= PrintLoc.BotY - th) {
                // The cutting table shares this page and has to be drawn before the page is
                // closed. Lines that do not fit wait for the next page.
                if (!cuttingBeside(true)) {
                    ok = false;
                    break;
                }
                ReSetOrderScheduleBottomY(C, rowTop);
                // Closes this part of the table with all sums zero; the real totals go with the
                // final border after the last row.
                OrderBorderOptions b;
                b.ShowCost = ShowCost;
                b.ShowUnitCost = ShowUnitCost;
                b.AnyMarkup = anyMarkup;
                b.ShowBuyCost = ShowBuyCost;
                b.ShowMarkupCost = ShowMarkupCost;
                PrintOrderScheduleBorder(out, PDFDocument, b, tableTop, cw, th, PageNumberOffset, Level, SystemPath,
                                         0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, PrintLoc, C, Printer, ClientData,
                                         SystemData, TakeoffData, NumNails);
                if (!TakeOffPrintUnitPages::StartNextPage(PDFDocument, SystemData, NewSchedulePageFailed)) {
                    ok = false;
                    break;
                }
                out.setBrushStyle(Qt::NoBrush);
                // The later checks measure against the new page area, so PrintLoc is replaced
                // before anything is placed on the page.
                PrintLoc = PrintOutBorder(Printer, PDFDocument, &out, 0, 0, PageNumberOffset, SystemPath, ClientData,
                                          SystemData);
                titleLoc = PrintLocRec{};
                titleLoc.TopX = PrintLoc.TopX;
                titleLoc.TopY = PrintLoc.TopY;
                titleLoc.BotX = PrintLoc.BotX;
                printTitle(out, true);
                C.Description.TopY = titleLoc.TopY + th;
                // Only the heights start again. The left and right edges stay, so the columns keep
                // their widths on all pages.
                ReSetOrderScheduleBottomY(C, C.Description.TopY);
                tableTop = C.Description.TopY;
                PrintOrderScheduleHeadings(out, C, th, cw, ShowUnitCost, ShowBuyCost, ShowMarkupCost, anyMarkup,
                                           anySaw, ShowBarCodes);
                rowTop = C.Description.TopY;
                // The headings have just set the height and drawn their own rule, so the separator
                // before the row is skipped.
                brokeHere = true;
            }
        }
        // The separator stands between rows and is left out before the first. rowTop is read again
        // after it, so the row rectangle starts below the rule.
        if (!brokeHere) {
            ReSetOrderScheduleBottomY(C, rowTop);
            if (!firstRow)
                UnderOrderScheduleLineAll(out, C, th, cw, 1);
            rowTop = C.Description.TopY;
        }
        firstRow = false;
        // The real print of the row; here the sums grow.
        PrintOrderScheduleMarks(mct, out, item, o, C, sums, systemPath, nullptr);
        if (RecordRows) {
            TRect r;
            r.Left = C.Description.TopX;
            r.Top = rowTop;
            r.Right = C.TavrennFineLine.BotX;
            r.Bottom = C.Description.TopY;
            // Numbers count shown rows from 1 and are not list positions: when the second of three
            // items is filtered out, the third gets number 2.
            NewKelvraGraf::AddSelectRectData(r, rowNumber, QString(), SelectRects);
        }
        ++rowNumber;
    }

    // The lines are collected first and written in one go, encoded as WinAnsi with CR LF ends. A
    // failed save shows its message and makes the call return false.
    if (ok && WriteCSV) {
        QByteArray bytes;
        for (const QString& line : csv)
            bytes += WinAnsi::fromUnicode(line) + "\r\n";
        QString error;
        if (!AtomicSave::saveFile(CSVFileName, bytes, &error)) {
            newkelvrawerr::KELVRAShowMessage(error);
            ok = false;
        }
    } else if (ok && !CostOnly) {
        OrderBorderOptions b;
        b.ShowCostPerArea = true;
        b.ShowCost = ShowCost;
        b.ShowUnitCost = ShowUnitCost;
        b.MissingCost = sums.MissingCost;
        b.ShowTotals = true;
        b.ShowNailNote = true;
        b.AnyMarkup = anyMarkup;
        b.ShowBuyCost = ShowBuyCost;
        b.ShowMarkupCost = ShowMarkupCost;
        // The stored cost uses the material sum when the total is 0. Shipping 50, discount 100,
        // total 1000 and material 900 store 950; with total 0 they store 850.
        const double shipping = TakeoffData ? TakeoffData->GetOrderScheduleShippingCost_(Level) : 0.0;
        const double discount = TakeoffData ? TakeoffData->GetOrderScheduleDiscountCost(Level) : 0.0;
        ok = PrintOrderScheduleBorder(out, PDFDocument, b, tableTop, cw, th, PageNumberOffset, Level, SystemPath,
                                      shipping + sums.MaterialSum, sums.TotalCost, sums.TimberWeight,
                                      sums.SteelPackingSum, sums.FloorSheetingSum, sums.SteelToTimberSum, discount,
                                      PrintLoc, C, Printer, ClientData, SystemData, TakeoffData, NumNails);
        // the stored cost of the level is the printed total: the discount
        // comes off
        if (TakeoffData)
            TakeoffData->PutOrderScheduleCost(
                Level, shipping + (sums.TotalCost != 0.0 ? sums.TotalCost : sums.MaterialSum) - discount);
        // Set before the cutting table is drawn, because that table raises these values to its own
        // size where it reaches further.
        if (Destination == 'S') {
            MaxY = C.Description.TopY + th;
            MaxX = C.TavrennFineLine.BotX + 3 * cw;
        } else if (DXFCanvas) {
            MaxY = C.Description.TopY + th;
        }
        if (ok)
            ok = cuttingBeside(false);
    }
    // Shipping and discount enter the stored cost of the level above, but are not added to this
    // returned total.
    TotalCost = sums.TotalCost;
    if (CostOnly)
        TotalCost = sums.TotalCost;
    // The canvas belongs to the caller, so its font and brush are put back after failed pages too.
    out.setFont(keptFont);
    out.setBrushStyle(keptBrush);
    return ok;
}

// Costs a finished order list through the same row routine as the printout, so the two do not
// drift apart. It asks for all items with buy cost on and markup cost off. An empty list returns
// before the total is set, and the result is then 0.
double OrderScheduleCostOnly(KXCanvas* Canvas, QList<TOrderList>& OrderList, const QString& SystemPath,
                             TTakeoffData& TakeoffData, TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                             int Level)
{
    // Serves as the canvas for text measuring when the caller has none; nothing is drawn on either
    // in a cost-only run.
    KXPainterCanvas measuring;
    KXCanvas& canvas = Canvas ? *Canvas : static_cast<KXCanvas&>(measuring);
    int maxX = 0;
    int maxY = 0;
    TNewNumNails nails;
    // Stays empty: the member schedule is needed for building an order list, and here the list is
    // already given.
    QList<TSchedulePointer> members;
    TselectRectList rects;
    PrintLocRec page;
    double total = 0.0;
    DisplayOrderSchedule(canvas, nullptr, nullptr, maxY, maxX, Level, members, &OrderList, 'S', nails, true, true,
                         false, false, false, false, true, false, true, false, false, true, false, 0, 0, SystemPath,
                         &ClientData, &SystemData, nullptr, &TakeoffData, rects, page, total, nullptr, false,
                         QString());
    return total;
}

} // namespace TakeOffPrintUnit
