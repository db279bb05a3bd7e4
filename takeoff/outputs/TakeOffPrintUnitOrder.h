#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/print/NewKelvraGraf.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class TRoofData;
class TTakeoffData;

namespace TakeOffPrintUnit {

// The ten columns of the order schedule, left to right. A column that is
// not shown has TopX = BotX; TopY is the column's next line.
struct OrderScheduleColumns {
    PrintLocRec ProductCode;
    PrintLocRec Description;
    PrintLocRec SupplyLength;
    PrintLocRec InvoiceLength;
    PrintLocRec CuttingLengths;
    PrintLocRec NumberOf;
    PrintLocRec Cost;
    PrintLocRec MarkupCost;
    PrintLocRec BarCode;
    PrintLocRec TavrennFineLine;

    std::array<PrintLocRec*, 10> all()
    {
        return {&ProductCode, &Description,  &SupplyLength, &InvoiceLength, &CuttingLengths,
                &NumberOf,    &Cost,         &MarkupCost,   &BarCode,       &TavrennFineLine};
    }
};

// The sums of one run of the order schedule.
struct OrderScheduleSums {
    double MaterialSum = 0.0;
    double TotalCost = 0.0; // marked up
    double TimberWeight = 0.0; // kg
    double SteelPackingSum = 0.0;
    double FloorSheetingSum = 0.0;
    double SteelToTimberSum = 0.0;
    bool MissingCost = false;
};

// How the rows of one run are written.
struct OrderRowOptions {
    bool AccumulateTotals = true;
    bool ShowCuttingLengths = false;
    bool ShowCost = false;
    bool ShowUnitCost = false;
    bool SumLengths = true;
    bool ShowBarCodes = false;
    bool AnySaw = false;
    bool AnyMarkup = false;
    bool ShowBuyCost = false;
    bool ShowMarkupCost = false;
    bool CostOnly = false;
    bool BlockingLengths = false;
    bool WriteCSV = false;
};

// A money text: rounded to cents with halves to even, two decimals, no
// thousands separator.
QString OrderMoney(double value);
// A weight in whole kilograms (halves to even), digits grouped in threes
// by ",".
QString OrderWeightText(double kg);
// One CSV line of the fields; a field holding a comma, a quote or a line
// break is quoted, its quotes doubled.
QString OrderCSVLine(const QStringList& fields);

// Markup := OverRideCost when it is not 0, else the cost increased by the
// percentage.
void SetMarkupCost(double& Markup, double OverRideCost, double PercentageIncrease, double Cost);
// Sum += Amount rounded to cents, halves to even.
void AddTotalCost(double& Sum, double Amount);

// "@ Unit Cost of $" with the price and its unit ("per lm of material" ...).
void GetUnitCostString(const TOrderList& Item, bool MarkupOnly, QString& Text);
// The same text at Loc; an override unit cost shows its price in red.
// Loc.TopY ends one line lower.
void PrintUnitCostString(KXCanvas& Canvas, bool MarkupOnly, const TOrderList& Item, PrintLocRec& Loc);

// Writes the lines of one item into the columns (nothing is drawn with
// CostOnly; with WriteCSV its CSV lines are appended to CSVLines and the
// canvas is a scratch canvas), sets the item's TotLength,
// MaterialTotalCost_ and Markup_MaterialTotalCost_ and adds to the sums.
// Gives DESCRIPTION's TopY after the item.
int PrintOrderScheduleMarks(MaterialCodeTypeSet mct, KXCanvas& Canvas, TOrderList& Item,
                            const OrderRowOptions& Options, OrderScheduleColumns& Columns, OrderScheduleSums& Sums,
                            const QString& SystemPath, QStringList* CSVLines);

// What the closing block of the table shows.
struct OrderBorderOptions {
    bool ShowCostPerArea = false;
    bool ShowCost = false;
    bool ShowUnitCost = false;
    bool MissingCost = false;
    bool ShowTotals = false;
    bool ShowNailNote = false;
    bool AnyMarkup = false;
    bool ShowBuyCost = false;
    bool ShowMarkupCost = false;
};

// The table's border and column rules, then (with ShowTotals) the closing
// block. When the totals need a new page and none can be started the
// message is shown and false comes back.
bool PrintOrderScheduleBorder(KXCanvas& Canvas, KXPdfDocument* PDFDocument, const OrderBorderOptions& Options,
                              int TableTopY, int cw, int th, int PageNumberOffset, int Level,
                              const QString& SystemPath, double MaterialTotal, double MarkedUpTotal,
                              double TimberWeight, double SteelPackingSum, double FloorSheetingSum,
                              double SteelToTimberSum, double CostAdjustment, PrintLocRec& PrintLoc,
                              OrderScheduleColumns& Columns, TKELVRAPrinter* Printer,
                              const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData,
                              const TTakeoffData* TakeoffData, const TNewNumNails& NumNails);

// Column helpers, also used by the by-others schedule.
void SetOrderScheduleBottomY(OrderScheduleColumns& Columns);
void ReSetOrderScheduleBottomY(OrderScheduleColumns& Columns, int Y);
void UnderOrderScheduleLineAll(KXCanvas& Canvas, OrderScheduleColumns& Columns, int th, int cw, int PenWidth);
// Widths and edges of the columns from the items (recomputing each item's
// MaterialTotalCost_ and Markup_MaterialTotalCost_); sets AnyMarkup and
// AnySaw.
void SetupOrderScheduleWidths(KXCanvas& Canvas, QList<TOrderList>& List, OrderScheduleColumns& Columns, int cw,
                              bool ShowCost, bool ShowUnitCost, bool ShowCuttingLengths, bool ShowBarCodes,
                              bool ShowBuyCost, bool ShowMarkupCost, bool BlockingLengths, bool& AnyMarkup,
                              bool& AnySaw);
void PrintOrderScheduleHeadings(KXCanvas& Canvas, OrderScheduleColumns& Columns, int th, int cw, bool ShowUnitCost,
                                bool ShowBuyCost, bool ShowMarkupCost, bool AnyMarkup, bool AnySaw,
                                bool ShowBarCodes);

// True when some item's label (with its treatment text after a blank)
// is Material.
bool MaterialInOrderSchedule(const QString& Material, const QList<TOrderList>& List);
// The cutting lines "<material>~<cut lengths>,<supply length>,<number>"
// of the level's grouped order lengths. Grouped lengths of materials no
// longer ordered are left out; the job is not changed.
void SetOverRideCuttingList(int CurrFloor, const QList<TOrderList>& List, TTakeoffData* TakeoffData,
                            QStringList& Lines, const TRoofData* RoofData);

// The cutting schedule of the grouped order lengths in Lines, from
// (StartX, StartY). Printed lines are removed from Lines. 'P' without DXF
// breaks pages: with StopAtPageEnd it stops at a full page and leaves the
// rest, otherwise it goes on on a new page, headed " (Cont.)". 'S' raises
// MaxX and MaxY to enclose it, a DXF drawing MaxY. False when a page could
// not be started (the message is shown).
bool ShowCuttingSchedule(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDFDocument, TKELVRAPrinter* Printer,
                         int& MaxY, int& MaxX, bool StopAtPageEnd, int Level, int StartY, int StartX,
                         int PageNumberOffset, const TTakeoffData* TakeoffData, const TLumoraSystemData* SystemData,
                         const TLumoraClientdata* ClientData, QStringList& Lines, char Destination,
                         PrintLocRec& PrintLoc, const QString& SystemPath);

// The order list of one level as the order list unit builds it into
// OrderList: system folder, job, job header, settings, member schedule,
// level, number of floors, nail schedule (filled), cutting-schedule mode
// and roof data.
using OrderScheduleListBuilder = std::function<void(
    QList<TOrderList>& OrderList, const QString& SystemPath, TTakeoffData* TakeoffData,
    const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData,
    const QList<TSchedulePointer>& MemberSchedule, int Level, int NumberOfFloors, TNewNumNails& NailList,
    bool CuttingScheduleMode, TRoofData* RoofData)>;
// Installs the builder the printout uses when it is given no order list
// and gives back the previous one. Without one, a printout given no list
// has nothing to show.
OrderScheduleListBuilder SetOrderScheduleListBuilder(OrderScheduleListBuilder Builder);

// The order schedule of one level: printed pages ('P', page breaks by
// trial layout, the cutting schedule beside the table), a DXF drawing
// ('P' with DXFCanvas, from DXFStartY), the screen ('S': MaxX in is the
// title's right bound; MaxX and MaxY out enclose the drawing), a cost-only
// pass (nothing drawn, TotalCost out) or a CSV file (Windows-1252, CR LF,
// saved whole or not at all). OrderList none builds the list with the
// installed builder. The job's order cost of the level is set to the
// printed total (shipping added, discount taken off).
//
// False when there is nothing to show, or when a page could not be
// started or the CSV file not written (the message is shown).
bool DisplayOrderSchedule(KXCanvas& Canvas, KXCanvas* DXFCanvas, KXPdfDocument* PDFDocument, int& MaxY, int& MaxX,
                          int Level, QList<TSchedulePointer>& MemberSchedule, QList<TOrderList>* OrderList,
                          char Destination, TNewNumNails& NumNails, bool ShowCost, bool ShowUnitCost,
                          bool ShowCuttingLengths, bool RecordRows, bool ShowBarCodes, bool NotInXMLOrder,
                          bool ShowBuyCost, bool ShowMarkupCost, bool AllItems, bool FromVantree, bool FromYard,
                          bool CostOnly, bool BlockingLengths, int PageNumberOffset, int DXFStartY,
                          const QString& SystemPath, const TLumoraClientdata* ClientData,
                          const TLumoraSystemData* SystemData, TKELVRAPrinter* Printer, TTakeoffData* TakeoffData,
                          TselectRectList& SelectRects, PrintLocRec& PrintLoc, double& TotalCost,
                          TRoofData* RoofData, bool WriteCSV, const QString& CSVFileName);

// The cost-only pass of the order schedule over a built list, as the
// level's overall cost asks for it: the marked-up total of the list, whose
// items keep the costs worked out. Canvas may be null; nothing is drawn or
// stored.
double OrderScheduleCostOnly(KXCanvas* Canvas, QList<TOrderList>& OrderList, const QString& SystemPath,
                             TTakeoffData& TakeoffData, TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                             int Level);

} // namespace TakeOffPrintUnit
