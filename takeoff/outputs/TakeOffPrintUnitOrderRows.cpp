/*
 * Lays out the rows of an order schedule, prices them and closes the table with its frame and
 * totals; the same row code can instead write CSV lines or just sum costs. PrintOrderScheduleMarks
 * takes one item at a time, moves the shared columns down and adds the item's cost to
 * OrderScheduleSums. PrintOrderScheduleBorder belongs after the last row, because the frame ends
 * where the Description column then stands. A column's TopY is its next free row, so columns have
 * to be brought level with SetOrderScheduleBottomY before a new item or a line across the table.
 */
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"

#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/MaterialRecords.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <algorithm>
#include <cmath>

using KelvraCompString::ExtractCommaWord;
using KelvraCompString::ExtractWords;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Real;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using TakeOffPrintUnitPages::SetFontStyle;

namespace TakeOffPrintUnit {

namespace {

// GotoTxy leaves column.TopY below the text it wrote, so repeated calls stack downwards. BotY is
// set to TopY first so that the text starts at the column's current row, whatever BotY held
// before.
void put(KXCanvas& canvas, PrintLocRec& column, const QString& text)
{
    column.BotY = column.TopY;
    GotoTxy(canvas, column, text);
}

// A blank line: the column moves down one line.
void blank(KXCanvas& canvas, PrintLocRec& column)
{
    put(canvas, column, QString());
}

// A supply length can carry a unit after its number: "12.5 lm" gives 12.5.
double firstWordValue(const QString& text)
{
    return Str_to_Real(ExtractWords(1, 1, text));
}

// Finds "lm" anywhere in the text, case-sensitively. A record that passes is priced by its metres
// and not by its number of pieces.
bool isLineal(const QString& supply)
{
    return supply.contains(QStringLiteral("lm"));
}

// Zero stands for "no override", so an override of 0.00 falls back to UnitCost and does not make
// the item free.
double rate(const TOrderList& item)
{
    return item.OverRideUnitCost != 0.0 ? item.OverRideUnitCost : item.UnitCost;
}

// When this is false rate() gives 0, and a cost can come only from the records or the
// pre-formatted lines.
bool hasRate(const TOrderList& item)
{
    return item.UnitCost != 0.0 || item.OverRideUnitCost != 0.0;
}

void rule(KXCanvas& canvas, int x1, int y1, int x2, int y2, int width)
{
    NewKelvraGraf::DrawLine(canvas, QPoint(x1, y1), QPoint(x2, y2), Qt::black, width, Qt::SolidLine);
}

// The first match wins, so the item kinds sold by count are named before the lengths are looked
// at. A bracket whose records hold a length still reads "per bracket".
QString unitPart(const TOrderList& item)
{
    if (item.IsBracket)
        return QStringLiteral(" per bracket");
    if (item.IsBoxOfNails_)
        return QStringLiteral(" per item");
    if (item.IsBoxOfBrackets)
        return QStringLiteral(" per box");
    if (item.IsFloorSheet)
        return QStringLiteral(" per sheet");
    // One record with a non-zero length is enough for a price per metre. An empty list, or lengths
    // that read as zero, gives "per item".
    const bool anyLength = std::any_of(item.AdoptedListArray.cbegin(), item.AdoptedListArray.cend(),
                                       [](const TOrderScheduleRecord& r) { return Str_to_Real(r.SupplyLength) != 0.0; });
    if (!anyLength || item.IsCutToLengthBlocking)
        return QStringLiteral(" per item");
    return QStringLiteral(" per lm of material");
}

// With markupOnly the marked-up price is shown in place of the plain one: a UnitCost of 10.00 with
// an increase of 15 gives 11.50. Otherwise a positive override takes the place of UnitCost.
QString pricePart(const TOrderList& item, bool markupOnly)
{
    if (markupOnly)
        return QStringLiteral("@ Unit Cost of $") + OrderMoney(item.UnitCost * (item.PercentageIncrease / 100.0 + 1.0));
    if (item.OverRideUnitCost > 0.0)
        return QStringLiteral("@ Unit Cost of $") + OrderMoney(item.OverRideUnitCost);
    return QStringLiteral("@ Unit Cost of $") + OrderMoney(item.UnitCost);
}

// The weight of the item's length, by the product's weight per metre or
// by the timber's density.
double timberWeight(MaterialCodeTypeSet mct, const TOrderList& item, const QString& systemPath)
{
    if (KelvraCompTimber::GetTimberManufactured(mct, systemPath, item.Material_)) {
        TManufacturedDetails details;
        KelvraCompTimber::LoadISectionProperties(mct, systemPath, item.Material_, item.Grade, false, details);
        return details.Weight * item.TotLength;
    }
    // The factor 0.000001 turns a section in square millimetres into square metres, with TotLength
    // in metres. A density of 600, a 240 by 45 section and 10 m give 64.8 kg.
    return KelvraCompTimber::GetTimberDensity(mct, systemPath, item.Material_) * static_cast<double>(item.MaterialDepth_) *
           item.MaterialWidth * item.TotLength * 0.000001;
}

} // namespace

// The trimming removes padding, so the amount can stand directly after a "$" or inside a sentence.
QString OrderMoney(double value)
{
    return KelvraCompString::Real_to_str(value, 0.0, 2, 2).trimmed();
}

// Rounds to a whole number, halves going to the even neighbour (2.5 gives 2), and groups the
// digits in threes. A weight that has no 64-bit whole value is shown as 0.
QString OrderWeightText(double kg)
{
    const std::optional<std::int64_t> whole = RealToInt::roundHalfEvenToInt64(kg);
    const std::int64_t value = whole.value_or(0);
    // The sign is kept apart and put back at the end, so the grouping below counts digits alone
    // and cannot place a comma straight after a minus.
    QString digits = QString::number(value < 0 ? -value : value);
    // Works from the right, so positions still to be visited are not shifted by the insert:
    // 1234567 becomes 1234,567 and then 1,234,567. Stopping at 0 keeps 123 free of a leading
    // comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return value < 0 ? u'-' + digits : digits;
}

// A field holding a comma, a quote or a line break is put in quotes with its own quotes doubled,
// so 5" bolt becomes "5"" bolt". No line end is added; that is left to the caller.
QString OrderCSVLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields) {
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')) {
            QString quoted = f;
            quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            out.append(u'"' + quoted + u'"');
        } else {
            out.append(f);
        }
    }
    return out.join(u',');
}

// A non-zero OverRideCost replaces the whole result and the percentage is then ignored. A cost of
// 200 with an increase of 15 gives 230; with an override of 210 it gives 210.
void SetMarkupCost(double& Markup, double OverRideCost, double PercentageIncrease, double Cost)
{
    Markup = OverRideCost != 0.0 ? OverRideCost : (PercentageIncrease / 100.0 + 1.0) * Cost;
}

// Each amount is rounded to whole cents before it is added, so a sum is built from cent amounts
// like those printed. Three amounts of 0.333 add up to 0.99, not 1.00.
void AddTotalCost(double& Sum, double Amount)
{
    Sum += RealToInt::roundHalfEven(Amount * 100.0) / 100.0;
}

// Gives the same words as PrintUnitCostString prints, as one string without the red price.
void GetUnitCostString(const TOrderList& Item, bool MarkupOnly, QString& Text)
{
    Text = pricePart(Item, MarkupOnly) + unitPart(Item);
}

// Text in one colour goes out in a single call. A positive override, unless only markup is shown,
// is printed in three pieces on one row, and Loc ends below them just as after a single call.
void PrintUnitCostString(KXCanvas& Canvas, bool MarkupOnly, const TOrderList& Item, PrintLocRec& Loc)
{
    if (MarkupOnly || Item.OverRideUnitCost <= 0.0) {
        put(Canvas, Loc, pricePart(Item, MarkupOnly) + unitPart(Item));
        return;
    }
    // the override price in red between the regular words
    const int left = Loc.TopX;
    const int top = Loc.TopY;
    const QString label = QStringLiteral("@ Unit Cost of ");
    const QString price = QStringLiteral("$") + OrderMoney(Item.OverRideUnitCost);
    // The pieces are placed with a copy, because each one shifts TopX to the right while the
    // column must keep its left edge for the rows that follow.
    PrintLocRec at = Loc;
    at.BotY = top;
    GotoTxy(Canvas, at, label);
    int next = at.TopY;
    at.TopX = left + GetMyTextWidth(Canvas, label);
    // GotoTxy has moved TopY down by now; it is set back so that the price lands beside the label
    // and not under it. The same is done before the last piece.
    at.TopY = at.BotY = top;
    const QColor kept = Canvas.fontColor();
    Canvas.setFontColor(Qt::red);
    GotoTxy(Canvas, at, price);
    Canvas.setFontColor(kept);
    at.TopX += GetMyTextWidth(Canvas, price);
    at.TopY = at.BotY = top;
    // The last piece may end lower than the label, so the column continues from the lower of the
    // two.
    next = std::max(next, GotoTxy(Canvas, at, unitPart(Item)));
    Loc.TopX = left;
    Loc.BotX = std::max(Loc.BotX, at.BotX);
    Loc.TopY = Loc.BotY = next;
}

// Brings all columns level with the lowest one. Without it the next item's cells would start at
// different heights, since columns receive different numbers of lines per item.
void SetOrderScheduleBottomY(OrderScheduleColumns& Columns)
{
    int y = 0;
    for (PrintLocRec* c : Columns.all())
        y = std::max(y, c->TopY);
    for (PrintLocRec* c : Columns.all()) {
        c->TopY = y;
        c->BotY = y;
    }
}

// Unlike SetOrderScheduleBottomY this takes the height as given, so it can also move the columns
// back up.
void ReSetOrderScheduleBottomY(OrderScheduleColumns& Columns, int Y)
{
    for (PrintLocRec* c : Columns.all()) {
        c->TopY = Y;
        c->BotY = Y;
    }
}

// The line is placed by the Description column alone, a quarter of a line below it. Bring the
// columns level before the call, or the line can cut through text in a column that reaches lower.
// Afterwards all columns continue at least half a line further down.
void UnderOrderScheduleLineAll(KXCanvas& Canvas, OrderScheduleColumns& Columns, int th, int cw, int PenWidth)
{
    const int y = Columns.Description.TopY + th / 4;
    rule(Canvas, Columns.ProductCode.TopX - cw, y, Columns.TavrennFineLine.BotX + cw, y, PenWidth);
    Columns.Description.TopY += th / 2;
    SetOrderScheduleBottomY(Columns);
}

// Handles one item in one of three ways: drawn on the canvas, written as CSV lines or, with
// CostOnly, just priced. The item's length and cost are rebuilt on each call, so an item can be
// run again, but S keeps growing: a drawing pass adds to the cost sums only with AccumulateTotals,
// a CostOnly pass does so regardless of it. Returns the Description column's next free row.
int PrintOrderScheduleMarks(MaterialCodeTypeSet mct, KXCanvas& Canvas, TOrderList& Item,
                            const OrderRowOptions& o, OrderScheduleColumns& C, OrderScheduleSums& S,
                            const QString& SystemPath, QStringList* CSVLines)
{
    const bool drawing = !o.WriteCSV && !o.CostOnly;
    QString description = TakeoffUtilities::StripSpaceCharacters(Item.MaterialLabel_);
    if (!Item.LOSPString_.isEmpty())
        description += u' ' + Item.LOSPString_;
    if (drawing) {
        put(Canvas, C.Description, description);
        put(Canvas, C.ProductCode, Item.FinalKodrelProductCode);
        if (o.ShowBarCodes) {
            put(Canvas, C.BarCode, Item.KodrelBarCode_);
            put(Canvas, C.TavrennFineLine, Item.TavrennBarCode);
        }
    }
    // Both are running totals filled by the loops below. Left over from an earlier pass they would
    // count the item twice.
    Item.TotLength = 0.0;
    Item.MaterialTotalCost_ = 0.0;
    // the pieces of the item, over which a steel-to-timber cost is shared
    int pieces = 0;
    for (const TOrderScheduleRecord& r : Item.AdoptedListArray)
        pieces += r.NumberOf7;
    int counter = 0;
    const bool markupOnly = o.ShowMarkupCost && !o.ShowBuyCost;
    // The unit cost text goes into the Description column on the item's second row, because the
    // first row holds the description. An item with a single row gets it further down.
    const bool unitCostText = o.ShowCost && o.ShowUnitCost && hasRate(Item);

    // pre-formatted lines
    if (Item.DisplayCuttingSchedule) {
        if (o.CostOnly) {
            if (!o.ShowCuttingLengths)
                for (const QString& line : Item.OrderSchedule)
                    Item.MaterialTotalCost_ += Str_to_Real(ExtractCommaWord(line, 3));
        } else {
            // The two lists order their words differently: a cutting line is cuts, number, supply
            // length, cost, and an order line is supply length, number, cost. The order line
            // "5.4,3,120.00" is 3 lengths of 5.4 at 120.00 and adds 16.2 to TotLength.
            const QStringList& lines = o.ShowCuttingLengths ? Item.CuttingSchedule : Item.OrderSchedule;
            for (const QString& line : lines) {
                ++counter;
                const QString cuts = o.ShowCuttingLengths ? ExtractCommaWord(line, 1) : QString();
                const QString number = ExtractCommaWord(line, o.ShowCuttingLengths ? 2 : 2);
                const QString supply = ExtractCommaWord(line, o.ShowCuttingLengths ? 3 : 1);
                const double cost = Str_to_Real(ExtractCommaWord(line, o.ShowCuttingLengths ? 4 : 3));
                if (o.SumLengths)
                    Item.TotLength += Str_to_Real(number) * Str_to_Real(supply);
                if (counter == 2 && unitCostText)
                    PrintUnitCostString(Canvas, markupOnly, Item, C.Description);
                // a pattern no stock length takes says so instead of 0.00
                const bool found = Str_to_Real(supply) != 0.0;
                put(Canvas, C.SupplyLength, found ? OrderMoney(Str_to_Real(supply)) : supply);
                if (o.ShowCuttingLengths)
                    put(Canvas, C.CuttingLengths, cuts);
                put(Canvas, C.NumberOf, number);
                if (o.ShowCost && cost != 0.0) {
                    // The cost columns move down with an empty line, since the item's cost is
                    // printed once, beside its last row, and not on each line.
                    blank(Canvas, C.Cost);
                    blank(Canvas, C.MarkupCost);
                    Item.MaterialTotalCost_ += cost;
                } else if (o.ShowCost) {
                    // a length that could not be priced is a missing cost,
                    // not a free one
                    S.MissingCost = true;
                }
                // The description was written once for the item, so its column is set level with
                // the supply lengths for the next row's text.
                C.Description.TopY = C.Description.BotY = C.SupplyLength.TopY;
            }
        }
    }

    // adopted supply lengths
    const QString blockingText =
        o.BlockingLengths ? QStringLiteral("plus length for blocking") : QStringLiteral("plus random lengths");
    for (const TOrderScheduleRecord& r : Item.AdoptedListArray) {
        const bool lineal = isLineal(r.SupplyLength);
        // The record's own cost counts when it is not zero; otherwise a lineal record is priced by
        // its metres, so "12.5 lm" at 4.00 adds 50.00. Nothing is drawn and TotLength stays as it
        // was.
        if (o.CostOnly) {
            if (r.Cost != 0.0)
                Item.MaterialTotalCost_ += r.Cost;
            else if (lineal && hasRate(Item))
                Item.MaterialTotalCost_ += firstWordValue(r.SupplyLength) * rate(Item);
            continue;
        }
        if (o.WriteCSV) {
            QString suffix;
            QString length = r.SupplyLength;
            // The unit is taken off the length and the reason for the lineal row goes into the
            // description instead, so the length field holds a plain number.
            if (lineal) {
                suffix = o.BlockingLengths ? QStringLiteral(" - length for blocking")
                                           : QStringLiteral(" - random lengths");
                length = ExtractWords(1, 1, r.SupplyLength);
            }
            // A record counting no pieces is still ordered as one.
            const int number = std::max(1, r.NumberOf7);
            QStringList fields = {Item.FinalKodrelProductCode, description + suffix, length, Int_to_Str(number)};
            if (o.ShowCost) {
                QString unit = QStringLiteral("EA");
                const QString firstSupply =
                    Item.AdoptedListArray.isEmpty() ? QString() : Item.AdoptedListArray.first().SupplyLength;
                // The unit follows the item's kind, and the first matching branch decides.
                // Additional and steel packing items go by the first record's length, so all lines
                // of such an item share one unit. Items sold by count stay at EA.
                if (Item.IsAdditional_ || Item.IsSteelPackingItem) {
                    if (Str_to_Real(firstSupply) != 0.0)
                        unit = QStringLiteral("LM");
                } else if (Item.IsBoxOfNails_ || Item.IsBracket || Item.IsBoxOfBrackets ||
                           Item.IsAdditionalTimberItem_) {
                    unit = QStringLiteral("EA");
                } else if (Item.PlaceInXMLFileAsLM) {
                    // A timber flagged for metres ends up as LM whether or not a length was
                    // summed. Another item needs a summed length or " lm" in its first record, and
                    // stays at EA without them.
                    if (Item.TotLength != 0.0 || firstSupply.contains(QStringLiteral(" lm")) ||
                        (!(Item.TotLength > 0.0) && Item.ISTimber_))
                        unit = QStringLiteral("LM");
                }
                // A timber is priced by the metre: ordered by the piece, a
                // piece costs its length at that price, as the schedule
                // charges it.
                const bool timberPieces = unit == QStringLiteral("EA") && Item.ISTimber_ && !Item.IsAdditional_ &&
                                          !Item.IsSteelPackingItem && !Item.IsBoxOfNails_ && !Item.IsBracket &&
                                          !Item.IsBoxOfBrackets && !Item.IsFloorSheet &&
                                          !Item.IsCutToLengthBlocking && !lineal && Str_to_Real(length) > 0.0;
                // For 3 timbers of 5.4 m at 10.00 per metre, ordered as EA, the unit cost is 54.00
                // and the total 162.00. Ordered as LM the unit cost stays 10.00 and the total
                // comes to the same 162.00.
                const double unitCost = timberPieces ? Str_to_Real(length) * Item.UnitCost : Item.UnitCost;
                const double total = unit == QStringLiteral("LM") ? Str_to_Real(length) * number * Item.UnitCost
                                                                  : number * unitCost;
                fields << unit << OrderMoney(unitCost) << OrderMoney(total);
            }
            // A caller that passes no list gets no lines; the record is then built and dropped.
            if (CSVLines)
                CSVLines->append(OrderCSVLine(fields));
            continue;
        }
        // Counting goes on from the pre-formatted lines, so the second row is the item's second
        // row whichever list it came from.
        ++counter;
        const double value = Str_to_Real(r.SupplyLength);
        if (!lineal) {
            // With costs or a saw in play the stock length is summed when there is one, as that is
            // the length bought; otherwise the supply length is. Two pieces of 4.8 cut from stock
            // of 5.4 then add 10.8, not 9.6.
            if (o.SumLengths) {
                if ((o.ShowCost || o.AnySaw) && !r.StockLength.isEmpty())
                    Item.TotLength += Str_to_Real(r.StockLength) * r.NumberOf7;
                else
                    Item.TotLength += value * r.NumberOf7;
            }
            if (counter == 2 && unitCostText)
                PrintUnitCostString(Canvas, markupOnly, Item, C.Description);
        } else if (counter >= 2) {
            // Here the second row needs its Description cell for the lineal text, so the unit cost
            // takes a row of its own. The blanks move the other columns past that row to keep them
            // in step.
            if (counter == 2 && unitCostText) {
                PrintUnitCostString(Canvas, markupOnly, Item, C.Description);
                blank(Canvas, C.SupplyLength);
                blank(Canvas, C.Cost);
                blank(Canvas, C.MarkupCost);
                blank(Canvas, C.NumberOf);
            }
            // A lineal record that is the item's first row does not get here: the description
            // stays beside it and nothing is added to TotLength. An item of one such record
            // therefore has no Total Length row and is priced as a single row further down.
            put(Canvas, C.Description, blockingText);
            if (o.SumLengths)
                Item.TotLength += firstWordValue(r.SupplyLength);
        }
        // The order of the cases matters. Zero is tested first so that it prints "-" and not "0
        // mm", and a single word below 1 is shown in millimetres, 0.45 as "450 mm". A saw item
        // without costs shows the cut length; otherwise a stock length is preferred to the supply
        // length.
        QString supplyText;
        if (!lineal && value == 0.0)
            supplyText = QStringLiteral("-");
        else if (lineal)
            supplyText = r.SupplyLength;
        else if (value < 1.0 && KelvraCompString::WordCnt(r.SupplyLength) == 1)
            supplyText = Int_to_Str(RealToInt::roundHalfEvenToInt(value * 1000.0)) + QStringLiteral(" mm");
        else if (Item.IsItemToBeCutBySaw && !o.ShowCost && !r.StockLength.isEmpty())
            supplyText = r.SupplyLength;
        else if (!r.StockLength.isEmpty())
            supplyText = r.StockLength;
        else
            supplyText = r.SupplyLength;
        put(Canvas, C.SupplyLength, supplyText);
        if (o.AnySaw)
            put(Canvas, C.InvoiceLength, r.StockLength);
        put(Canvas, C.NumberOf, r.NumberOf7 < 1 ? QStringLiteral("1") : Int_to_Str(r.NumberOf7));
        if (o.ShowCost) {
            const bool counted = Item.IsCutToLengthBlocking || Item.IsBracket || Item.IsBoxOfNails_ ||
                                 Item.IsBoxOfBrackets;
            // Counted items go by number: 4 brackets at 2.50 make 10.00. For an item with lengths
            // the amount is provisional, as it is replaced by total length times rate when a total
            // length was summed.
            auto byUnit = [&](double unitCost) {
                const double first = firstWordValue(r.SupplyLength);
                return !counted && first != 0.0 ? first * unitCost : r.NumberOf7 * unitCost;
            };
            // The first price found is used: metres at the rate, then the override, then the unit
            // cost, then the record's own cost. With none of them the order is marked as missing a
            // cost, which the totals mention.
            if (lineal && hasRate(Item))
                Item.MaterialTotalCost_ += firstWordValue(r.SupplyLength) * rate(Item);
            else if (Item.OverRideUnitCost != 0.0)
                Item.MaterialTotalCost_ += byUnit(Item.OverRideUnitCost);
            else if (Item.UnitCost != 0.0)
                Item.MaterialTotalCost_ += byUnit(Item.UnitCost);
            else if (r.Cost != 0.0)
                Item.MaterialTotalCost_ += r.Cost;
            else
                S.MissingCost = true;
            blank(Canvas, C.Cost);
            blank(Canvas, C.MarkupCost);
        }
        C.Description.TopY = C.Description.BotY = C.SupplyLength.TopY;
    }

    // Such pieces are charged by number. Clearing the length skips the Total Length row, which
    // would replace that cost with one by the metre.
    if (Item.IsCutToLengthBlocking)
        Item.TotLength = 0.0;

    // An item goes to the first sum that matches. In the first two branches, steel packing and
    // floor sheets, the marked-up cost is not added to TotalCost; their plain sums are added to
    // the final total separately.
    auto addSums = [&]() {
        const double c = Item.MaterialTotalCost_;
        const double m = Item.Markup_MaterialTotalCost_;
        if (Item.IsSteelPackingItem) {
            AddTotalCost(S.SteelPackingSum, c);
        } else if (Item.IsFloorSheet) {
            AddTotalCost(S.FloorSheetingSum, c);
        } else if (Item.IsAdditionalTimberItem_) {
            if (Item.CostType_ == ct_SteelPacking)
                AddTotalCost(S.SteelPackingSum, c);
            else if (Item.CostType_ == st_Flooring)
                AddTotalCost(S.FloorSheetingSum, c);
            else
                AddTotalCost(S.MaterialSum, c);
            AddTotalCost(S.TotalCost, m);
        } else if (Item.NumOffSteelToTimber > 0) {
            // an item counting no pieces has no share to split: all of
            // it replaces steel
            const int replaced = std::min(Item.NumOffSteelToTimber, pieces);
            if (pieces > 0) {
                AddTotalCost(S.SteelToTimberSum, c * replaced / pieces);
                AddTotalCost(S.MaterialSum, c * (pieces - replaced) / pieces);
            } else {
                AddTotalCost(S.SteelToTimberSum, c);
            }
            AddTotalCost(S.TotalCost, m);
        } else {
            AddTotalCost(S.MaterialSum, c);
            AddTotalCost(S.TotalCost, m);
        }
    };
    auto printCost = [&]() {
        // The marked-up cost has to be set before anything else here, as both the markup cell and
        // addSums read it. The sums are updated even when no cost cell is printed.
        SetMarkupCost(Item.Markup_MaterialTotalCost_, Item.OverRideCost, Item.PercentageIncrease,
                      Item.MaterialTotalCost_);
        if (o.ShowUnitCost) {
            if (o.ShowBuyCost)
                put(Canvas, C.Cost, QStringLiteral("$") + OrderMoney(Item.MaterialTotalCost_));
            if (o.AnyMarkup && o.ShowMarkupCost)
                put(Canvas, C.MarkupCost, QStringLiteral("$") + OrderMoney(Item.Markup_MaterialTotalCost_));
        }
        if (o.AccumulateTotals)
            addSums();
    };
    // The dashes fill the same cells as printCost, but nothing is added to the sums.
    auto printNoCost = [&]() {
        if (!o.ShowUnitCost)
            return;
        if (o.ShowBuyCost)
            put(Canvas, C.Cost, QStringLiteral("-"));
        if (o.AnyMarkup && o.ShowMarkupCost)
            put(Canvas, C.MarkupCost, QStringLiteral("-"));
    };

    if (Item.TotLength != 0.0) {
        if (o.CostOnly) {
            Item.MaterialTotalCost_ += Item.TotLength * rate(Item);
        } else if (drawing) {
            // Tied to AccumulateTotals so that a pass made just for layout does not add the weight
            // a second time.
            if (Item.ISTimber_ && o.AccumulateTotals)
                S.TimberWeight += timberWeight(mct, Item, SystemPath);
            C.Description.TopY = C.Description.BotY = C.SupplyLength.TopY;
            // A single row left no second row for the unit cost text, so it gets its own row
            // before the total.
            if (counter == 1 && unitCostText) {
                PrintUnitCostString(Canvas, markupOnly, Item, C.Description);
                blank(Canvas, C.SupplyLength);
                blank(Canvas, C.Cost);
                blank(Canvas, C.MarkupCost);
                blank(Canvas, C.NumberOf);
            }
            put(Canvas, C.Description, QStringLiteral("Total Length"));
            if (o.ShowCost) {
                put(Canvas, C.SupplyLength, OrderMoney(Item.TotLength) + QStringLiteral(" lm"));
                // Assigned and not added: the amounts gathered row by row give way to total length
                // times rate, 16.2 m at 10.00 being 162.00. Adding would charge the lengths twice.
                Item.MaterialTotalCost_ = Item.TotLength * rate(Item);
                if (Item.MaterialTotalCost_ != 0.0)
                    printCost();
                else
                    printNoCost();
            } else {
                // Without costs the total goes under the invoice lengths. That column is filled
                // only when a saw is used, so it may stand higher and is first brought down to the
                // supply length row.
                C.InvoiceLength.TopY = C.InvoiceLength.BotY = std::max(C.InvoiceLength.TopY, C.SupplyLength.TopY);
                put(Canvas, C.InvoiceLength, OrderMoney(Item.TotLength) + QStringLiteral(" lm"));
            }
            if (Item.IsSteelPackingItem)
                put(Canvas, C.Description, Item.Description);
        }
    } else if (drawing && counter == 1 && (o.ShowCost || o.ShowUnitCost) &&
               (hasRate(Item) || Item.MaterialTotalCost_ != 0.0)) {
        // a cost from the records alone counts as well as one by unit cost
        if (o.ShowUnitCost && hasRate(Item)) {
            PrintUnitCostString(Canvas, markupOnly, Item, C.Description);
            blank(Canvas, C.SupplyLength);
        }
        // No adopted records means the one row came from a pre-formatted line; the cost cells are
        // then left blank.
        if (Item.AdoptedListArray.isEmpty()) {
            blank(Canvas, C.Cost);
            blank(Canvas, C.MarkupCost);
        } else if (Item.MaterialTotalCost_ != 0.0) {
            printCost();
        } else {
            printNoCost();
        }
        blank(Canvas, C.NumberOf);
    } else if (drawing && counter == 1 && o.ShowCost && Item.MaterialTotalCost_ == 0.0) {
        printNoCost();
    }

    if (!o.CostOnly) {
        // The next item starts from here, so the columns have to be level whichever of the
        // branches above ran.
        SetOrderScheduleBottomY(C);
        if (Item.IsItemToBeCutBySaw && drawing) {
            const QFont kept = Canvas.font();
            SetFontStyle(Canvas, 0, kept.bold(), kept.underline(), true);
            put(Canvas, C.Description, QStringLiteral("Item Cut By Saw"));
            Canvas.setFont(kept);
            // The note moved the Description column alone, so the others are brought down again.
            SetOrderScheduleBottomY(C);
        }
    }
    if (o.CostOnly) {
        // A CostOnly pass does not go through printCost, so the markup and the sums are done here,
        // once per item.
        SetMarkupCost(Item.Markup_MaterialTotalCost_, Item.OverRideCost, Item.PercentageIncrease,
                      Item.MaterialTotalCost_);
        addSums();
    }
    return C.Description.TopY;
}

// Draws the frame around the finished rows and prints notes, totals and the nail note below it in
// the Description column. The columns have to be level beforehand. Returns false when a needed
// next page could not be started; the totals and the nail note are then left out. After a page
// change PrintLoc and the Description column hold the new page's positions for the caller.
bool PrintOrderScheduleBorder(KXCanvas& Canvas, KXPdfDocument* PDFDocument, const OrderBorderOptions& o,
                              int TableTopY, int cw, int th, int PageNumberOffset, int Level,
                              const QString& SystemPath, double MaterialTotal, double MarkedUpTotal,
                              double TimberWeight, double SteelPackingSum, double FloorSheetingSum,
                              double SteelToTimberSum, double CostAdjustment, PrintLocRec& PrintLoc,
                              OrderScheduleColumns& C, TKELVRAPrinter* Printer,
                              const TLumoraClientdata* ClientData, const TLumoraSystemData* SystemData,
                              const TTakeoffData* TakeoffData, const TNewNumNails& NumNails)
{
    // square metres of the floor area with the 2 raised
    const NewKelvraGraf::RaisedSuperscripts raised;
    const int left = C.ProductCode.TopX - cw;
    const int right = C.TavrennFineLine.BotX + cw;
    // Taken before any note is printed, as the notes move the Description column and the frame
    // must end at the rows.
    const int bottom = C.Description.TopY + th / 4;
    rule(Canvas, left, TableTopY, right, TableTopY, 4);
    rule(Canvas, right, TableTopY, right, bottom, 4);
    rule(Canvas, right, bottom, left, bottom, 4);
    rule(Canvas, left, bottom, left, TableTopY, 4);
    auto separator = [&](const PrintLocRec& c) {
        rule(Canvas, c.TopX - cw, TableTopY, c.TopX - cw, bottom, 1);
    };
    // The columns below can be laid out with no width when they are not used, and a separator for
    // one of those would fall on or near its neighbour.
    separator(C.Description);
    for (const PrintLocRec* c : {&C.SupplyLength, &C.InvoiceLength, &C.CuttingLengths, &C.NumberOf})
        if (c->BotX > c->TopX)
            separator(*c);
    // a cost column laid out with no width (costs shown without unit
    // costs) has no separator: it would cut through NUMBER OF
    if (o.ShowCost) {
        if (o.ShowUnitCost && o.ShowBuyCost && C.Cost.BotX > C.Cost.TopX)
            separator(C.Cost);
        if (o.AnyMarkup && o.ShowMarkupCost && C.MarkupCost.BotX > C.MarkupCost.TopX)
            separator(C.MarkupCost);
    }
    if (C.BarCode.BotX > C.BarCode.TopX) {
        separator(C.BarCode);
        separator(C.TavrennFineLine);
    }

    // A reference to the caller's column, so everything printed from here on moves it.
    PrintLocRec& D = C.Description;
    const QFont kept = Canvas.font();
    // Clears the bottom line of the frame, which lies a quarter of a line below this position.
    blank(Canvas, D);
    SetFontStyle(Canvas, 0, true);
    put(Canvas, D, QStringLiteral("Errors & Omissions Excepted"));
    Canvas.setFont(kept);
    if (TimberWeight != 0.0)
        put(Canvas, D, QStringLiteral("Estimated timber weight of order is ") + OrderWeightText(TimberWeight) +
                           QStringLiteral("kg."));
    // Stays 0 without takeoff data, and the tests on it then keep out the texts that need an area.
    const double area = TakeoffData ? TakeoffData->GetJoistData().GetFloorJoistArea(Level) : 0.0;
    if (!o.ShowCost && TakeoffData && area > 0.0)
        put(Canvas, D, QStringLiteral("(Total floor area of ") + OrderMoney(area) + QStringLiteral("m^2^)"));

    bool ok = true;
    if (o.ShowTotals && MaterialTotal != 0.0) {
        const QString missing =
            o.MissingCost ? QStringLiteral(" plus costs for materials with no unit cost defined") : QString();
        const QString level =
            TakeoffData ? TakeOffPrintUnitPages::LevelText(Level, TakeoffData, false) : QStringLiteral(" Lumora System");
        const QString lineA =
            QStringLiteral("Total Cost of") + level + QStringLiteral(" = $") + OrderMoney(MaterialTotal) + missing + u'.';
        // With the buy cost shown too, both totals can appear, so this one is named as the markup
        // total.
        const QString lineB = (o.ShowBuyCost ? QStringLiteral("Total Markup Cost") : QStringLiteral("Total Cost")) +
                              QStringLiteral(" of Lumora System = $") + OrderMoney(MarkedUpTotal) + missing + u'.';
        auto printing = [PDFDocument]() {
            TKELVRAPrinter* printer = PDFDocument ? nullptr : KELVRAPrinter();
            return PDFDocument || (printer && printer->Printing());
        };
        // A new page is taken when two more lines would not fit: with TopY 1930, th 40 and BotY
        // 2000, 2010 is past the end. It is tried only for a PDF or a printer that is printing,
        // since nothing else has a next page.
        if (PrintLoc.BotY > 0 && D.TopY + 2 * th > PrintLoc.BotY && printing()) {
            if (TakeOffPrintUnitPages::StartNextPage(PDFDocument, SystemData, NewSchedulePageFailed)) {
                // The new page needs its border, and the position returned with it replaces the
                // old page's limits.
                PrintLoc = PrintOutBorder(Printer, PDFDocument, &Canvas, 0, 0, PageNumberOffset, SystemPath,
                                          ClientData, SystemData);
                // The column still holds coordinates of the old page. It first takes the new
                // page's area and, after an empty line, a left edge six character widths in.
                D.TopX = PrintLoc.TopX;
                D.TopY = D.BotY = PrintLoc.TopY;
                D.BotX = PrintLoc.BotX;
                blank(Canvas, D);
                D.TopX = 6 * cw;
            } else {
                ok = false;
            }
        }
        if (ok) {
            SetFontStyle(Canvas, 0, true);
            // The plain total is the starting point unless the markup line below is printed.
            double base = MaterialTotal;
            if (o.ShowBuyCost)
                put(Canvas, D, lineA);
            if (o.AnyMarkup && o.ShowMarkupCost) {
                put(Canvas, D, lineB);
                // the material total holds the level's freight, the marked-up
                // total of the items does not: the level pays its freight
                // marked up or not
                base = MarkedUpTotal + (TakeoffData ? TakeoffData->GetOrderScheduleShippingCost_(Level) : 0.0);
            }
            Canvas.setFont(kept);
            const struct {
                const char* text;
                double value;
            } additions[] = {{"Plus steel packing cost of $", SteelPackingSum},
                             {"Plus floor sheeting cost of $", FloorSheetingSum},
                             {"Timber beams to replace steel of $", SteelToTimberSum},
                             {"Minus cost adjustment of $", CostAdjustment}};
            // Amounts of zero get no line. The adjustment is held as a positive number and is
            // subtracted in the total below, matching its "Minus" text.
            for (const auto& a : additions)
                if (a.value != 0.0)
                    put(Canvas, D, QString::fromLatin1(a.text) + OrderMoney(a.value));
            SetFontStyle(Canvas, 0, true, true);
            const QString forLevel = TakeoffData ? QStringLiteral("for") + TakeOffPrintUnitPages::LevelText(
                                                                               Level, TakeoffData, false)
                                                 : QString();
            // A base of 1000 with 50 for packing, 200 for sheeting, 100 for beams and an
            // adjustment of 30 gives 1320.
            put(Canvas, D,
                QStringLiteral("Total Cost ") + forLevel + QStringLiteral(" $") +
                    OrderMoney(base + SteelPackingSum + FloorSheetingSum + SteelToTimberSum - CostAdjustment));
            Canvas.setFont(kept);
            put(Canvas, D, QStringLiteral("GST will be added to estimated cost of the Lumora System"));
            // Uses the plain material total, without the additions above: 12000 over 150 square
            // metres is 80.00. The test on the area also prevents a division by zero.
            if (o.ShowCostPerArea && TakeoffData && area > 0.0)
                put(Canvas, D,
                    QStringLiteral("Cost of system is $") + OrderMoney(MaterialTotal / area) +
                        QStringLiteral(" per m^2^ (Total floor area of ") + OrderMoney(area) + QStringLiteral("m^2^)"));
        }
    }
    // Does not depend on the totals being shown, but is skipped after a failed page change, as
    // there is no page left to print on.
    if (ok && o.ShowNailNote) {
        QStringList nails;
        for (const TNumNailScheduleRecord& n : NumNails)
            if (n.NumberOf >= 1)
                nails.append(Int_to_Str(n.NumberOf) + u'/' + n.Nail);
        if (!nails.isEmpty())
            put(Canvas, D,
                QStringLiteral("NOTE : ") + nails.join(QStringLiteral(", ")) +
                    QStringLiteral(" are required but are not included as part of this order."));
    }
    Canvas.setFont(kept);
    return ok;
}

} // namespace TakeOffPrintUnit
