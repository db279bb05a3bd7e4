// Lengths of the order list: grouping and sorting the length lines of an
// item, cutting its lengths from stock lengths, the lengths the user
// grouped by hand, and the cutting of blocking for the saw dialog.

#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TRoofData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"

#include <algorithm>
#include <limits>

namespace TakeOffScheduleUnit {

using KelvraCompString::ExtractCommaWord;
using KelvraCompString::ExtractWords;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;
using KelvraCompString::WordCnt;

namespace {

const QString LinealMetres = QStringLiteral("lm");

// The text counts as lineal when "lm" stands anywhere in it, as in "12.60 lm". Grouping, sorting
// and cutting ask this before they treat the text as a plain length.
bool isLinealMetres(const QString& supplyLength)
{
    return supplyLength.contains(LinealMetres);
}

// Value of a length text in metres: the first word, so "12.60 lm" is 12.6.
double lengthValue(const QString& text)
{
    return Str_to_Real(ExtractWords(1, 1, text.trimmed()));
}

// Lengths are added and compared as whole millimetres, because a metre value such as 5.4 has no
// exact binary form and repeated sums would drift.
int millimetres(double metres)
{
    return RealToInt::roundHalfEvenToInt(metres * 1000.0);
}

} // namespace

// Folds later lines into the earliest line they match. Plain lengths match by value and not by
// text, so "5.4" and "5.40" come together: "5.40,2,30.00" and "5.4,3,45.00" give number 5 and cost
// 75.00 under "5.40". The line at i is rewritten at once, so further matches add to the new
// totals.
void GroupLikeLengths(QStringList& Lines)
{
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        qsizetype j = i + 1;
        // Only the last branch moves j on. After a removal the next line has slid into position j
        // and must still be compared.
        while (j < Lines.size()) {
            const QString& a = Lines.at(i);
            const QString& b = Lines.at(j);
            const QString sa = ExtractCommaWord(a, 1);
            const QString sb = ExtractCommaWord(b, 1);
            const bool lmA = isLinealMetres(sa);
            const bool lmB = isLinealMetres(sb);
            // Two lineal lines match whatever their amounts: "3.00 lm,-,12.00" and "1.50
            // lm,-,6.00" give "4.50 lm,-,18.00". The result keeps its "lm", so a third lineal line
            // is added to it as well.
            if (lmA && lmB) {
                Lines[i] = Round2(lengthValue(sa) + lengthValue(sb)) + QStringLiteral(" lm,-,") +
                           Round2(Str_to_Real(ExtractCommaWord(a, 3)) + Str_to_Real(ExtractCommaWord(b, 3)));
                Lines.removeAt(j);
            } else if (!lmA && !lmB && sb.trimmed() != u"-" && Str_to_Real(sa) == Str_to_Real(sb)) {
                // Number and cost are summed, the length text comes from the earlier line and the
                // fifth field from the later one. The fourth field is left empty to hold the fifth
                // in its place.
                Lines[i] = sa + u',' +
                           Int_to_Str(Str_to_Int(ExtractCommaWord(a, 2)) + Str_to_Int(ExtractCommaWord(b, 2))) + u',' +
                           Round2(Str_to_Real(ExtractCommaWord(a, 3)) + Str_to_Real(ExtractCommaWord(b, 3))) +
                           QStringLiteral(",,") + ExtractCommaWord(b, 5);
                Lines.removeAt(j);
            } else {
                ++j;
            }
        }
    }
}

// Unlike the version for text lines, this one compares the supply length as text, so "5.4" and
// "5.40" stay two records. Records with "-" as length are not folded into others, and the stock
// length of the first record stands for the group.
void GroupLikeLengths(TOrderScheduleArray& Records)
{
    for (qsizetype i = 0; i < Records.size(); ++i) {
        qsizetype j = i + 1;
        while (j < Records.size()) {
            if (Records.at(j).SupplyLength.trimmed() != u"-" &&
                Records.at(j).SupplyLength == Records.at(i).SupplyLength) {
                Records[i].NumberOf7 += Records.at(j).NumberOf7;
                Records[i].Cost += Records.at(j).Cost;
                Records.removeAt(j);
            } else {
                ++j;
            }
        }
    }
}

// Shortest length first, with lineal lines behind all the plain ones. The sort is stable, so lines
// of equal length keep the order in which they came.
void PutListIntoAccendingOrder(QStringList& Lines)
{
    std::stable_sort(Lines.begin(), Lines.end(), [](const QString& a, const QString& b) {
        const QString sa = ExtractCommaWord(a, 1);
        const QString sb = ExtractCommaWord(b, 1);
        const bool lmA = isLinealMetres(sa);
        const bool lmB = isLinealMetres(sb);
        if (lmA != lmB)
            return lmB;
        // Two lineal lines give false both ways round and so count as equal. The sort needs this
        // consistent answer, and it leaves them in their old order.
        return !lmA && Str_to_Real(sa) < Str_to_Real(sb);
    });
}

void PutListIntoAccendingOrder(TOrderScheduleArray& Records)
{
    std::stable_sort(Records.begin(), Records.end(), [](const TOrderScheduleRecord& a, const TOrderScheduleRecord& b) {
        const bool lmA = isLinealMetres(a.SupplyLength);
        const bool lmB = isLinealMetres(b.SupplyLength);
        if (lmA != lmB)
            return lmB;
        return !lmA && Str_to_Real(a.SupplyLength) < Str_to_Real(b.SupplyLength);
    });
}

// Takes one piece off a line: "5.40,3,45.00" becomes "5.40,2,45.00", with the third field carried
// over as it is. A line with one piece or less goes altogether, and an index outside the pool
// changes nothing.
void RemoveLengthFromList(QStringList& Pool, qsizetype Index)
{
    if (Index < 0 || Index >= Pool.size())
        return;
    const QString line = Pool.at(Index);
    const int number = Str_to_Int(ExtractCommaWord(line, 2));
    if (number <= 1) {
        Pool.removeAt(Index);
        return;
    }
    Pool[Index] = ExtractCommaWord(line, 1) + u',' + Int_to_Str(number - 1) + u',' + ExtractCommaWord(line, 3);
}

// Gives the lengths an item may be cut from, in millimetres and ascending. The listed order
// lengths come first; the maximum order length of the size stands in only when the list has no
// words at all.
QList<int> CuttingStockLengths(MaterialCodeTypeSet mct, const QString& SystemPath, const TOrderList& Item,
                               const TLumoraClientdata& ClientData)
{
    const QString size = QString::number(Item.MaterialDepth_) + u'x' + QString::number(Item.MaterialWidth);
    const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Item.Material_);
    const TKXIniFile ini(SuitePaths::resolve(SystemPath, TakeOffLookups::OrderLengthsFile));
    // Manufactured timber is listed by grade under the material name with a blank after it, and
    // that blank is part of the section name. Other timber is listed by size, such as "240x45",
    // under material and grade.
    const QString listed = manufactured ? ini.ReadString(Item.Material_ + u' ', Item.Grade, QString())
                                        : ini.ReadString(Item.Material_ + u' ' + Item.Grade, size, QString());
    // An override maximum of 0 or less is no override.
    const int overrideMax = ClientData.GetUseMaximumStockLengths() ? 0 : ClientData.GetOverrideMaximumStockLength();
    QList<int> stock;
    const int words = WordCnt(listed);
    for (int i = 1; i <= words; ++i) {
        const int mm = millimetres(Str_to_Real(ExtractWords(i, 1, listed)));
        // An override drops the lengths above it: "3.6 4.8 6.0" with an override of 4800 gives
        // 3600 and 4800.
        if (mm > 0 && (overrideMax <= 0 || mm <= overrideMax))
            stock.append(mm);
    }
    // The test is on the words and not on the result. When the override rules out all listed
    // lengths the stock stays empty, and CutItemFromStock then leaves the item as it is.
    if (words == 0) {
        int mm = millimetres(KelvraComp_LumoraTimberSize::GetTimberMaximumOrderLength(
            mct, SystemPath, Item.Material_, Item.Grade, size, Item.LOSPTreated, Item.TreatmentClass));
        // The single fallback length is shortened to the override and not dropped, so 7200 with an
        // override of 6000 gives 6000.
        if (overrideMax > 0)
            mm = std::min(mm, overrideMax);
        if (mm > 0)
            stock.append(mm);
    }
    std::sort(stock.begin(), stock.end());
    return stock;
}

// Cuts the plain lengths of an item from stock, longest piece first, and writes the patterns to
// CuttingSchedule as "cuts,number,stock,cost". Unless CuttingScheduleMode is set, the stock
// lengths needed are also added up in OrderSchedule. The cut lines leave ProgramGeneratedList; the
// lineal ones stay there.
void CutItemFromStock(TOrderList& Item, const QList<int>& StockLengths, bool CuttingScheduleMode)
{
    QList<int> stock = StockLengths;
    std::sort(stock.begin(), stock.end());
    // Without a usable stock length the function returns before anything is moved, so the item
    // keeps its lines and its display flag.
    if (stock.isEmpty() || stock.last() <= 0 || Item.ProgramGeneratedList.isEmpty())
        return;
    const int longest = stock.last();
    Item.DisplayCuttingSchedule = true;

    QStringList pool;
    // The loop header has no step, because takeAt draws the next line into position i. Only a
    // lineal line that stays moves i on.
    for (qsizetype i = 0; i < Item.ProgramGeneratedList.size();) {
        if (isLinealMetres(ExtractCommaWord(Item.ProgramGeneratedList.at(i), 1))) {
            ++i;
        } else {
            pool.append(Item.ProgramGeneratedList.takeAt(i));
        }
    }
    // The longest piece is taken first.
    PutListIntoAccendingOrder(pool);

    struct Pattern {
        QString cuts;
        int number = 0;
        QString stock;   // metres, two decimals; empty when none is long enough
    };
    QList<Pattern> patterns;
    auto record = [&](const QString& cuts, int used, int times) {
        // The stock is ascending, so the first length that holds the cuts is the shortest one:
        // 4200 used, with 3600, 4800 and 6000 in stock, gives "4.80".
        const auto fit = std::find_if(stock.cbegin(), stock.cend(), [used](int s) { return s >= used; });
        const QString stockText = fit == stock.cend() ? QString() : Round2(*fit / 1000.0);
        // Equal patterns share a line, those without a stock length too: a
        // count of pieces too long for every length is one line, not many.
        auto same = std::find_if(patterns.begin(), patterns.end(),
                                 [&](const Pattern& p) { return p.cuts == cuts && p.stock == stockText; });
        if (same != patterns.end())
            same->number += times;
        else
            patterns.append({cuts, times, stockText});
    };

    // The pool as pieces and counts; a line of one piece or less gives one.
    struct Piece {
        // The text is kept as written for the pattern, the value is for sums. count is what is
        // still to be cut and took is how many the present pattern uses.
        QString text;
        double value = 0.0;
        int count = 0;
        int took = 0;
    };
    QList<Piece> pieces;
    // The pool was sorted ascending, so the last entry is the longest piece. The loop below relies
    // on that when it takes last() and scans downwards.
    for (const QString& line : std::as_const(pool)) {
        const QString text = ExtractCommaWord(line, 1);
        pieces.append({text, Str_to_Real(text), std::max(Str_to_Int(ExtractCommaWord(line, 2)), 1), 0});
    }
    // A round makes one pattern from the longest stock length. It ends after a finite number of
    // rounds, as the longest piece gives up at least one and used-up lines are removed.
    while (!pieces.isEmpty()) {
        for (Piece& p : pieces)
            p.took = 0;
        // The longest piece first, then every piece that fits the rest, the
        // pool scanned from the longest down until a scan takes nothing.
        Piece& first = pieces.last();
        // The longest piece goes in without a test. When it is longer than the longest stock, the
        // rest is negative, the scan is skipped and record finds no stock length, which later
        // gives an error line.
        QString cuts = first.text;
        int used = millimetres(first.value);
        --first.count;
        ++first.took;
        // A positive rest is cut down to whole millimetres and not rounded, so a fraction of a
        // millimetre is not counted as room.
        int rest = RealToInt::truncToInt(double(longest) - first.value * 1000.0);
        bool took = true;
        while (rest > 0 && took) {
            took = false;
            // A scan takes at most one piece from a line, so the lengths mix. From 6.00 with one
            // 2.40, three 1.20 and three 0.90, the first scan adds 1.20 and 0.90, the second
            // another 1.20, and the rest of 300 ends it: "2.40 1.20 0.90 1.20".
            for (qsizetype k = pieces.size() - 1; k >= 0 && rest > 0; --k) {
                Piece& p = pieces[k];
                if (p.count > 0 && p.value * 1000.0 <= rest) {
                    cuts += u' ' + p.text;
                    rest -= millimetres(p.value);
                    used += millimetres(p.value);
                    --p.count;
                    ++p.took;
                    took = true;
                }
            }
        }
        // While no line it took from runs out, the same pattern comes again:
        // count those repeats at once.
        int times = 1;
        const bool ranOut =
            std::any_of(pieces.cbegin(), pieces.cend(), [](const Piece& p) { return p.took > 0 && p.count == 0; });
        if (!ranOut) {
            int more = std::numeric_limits<int>::max();
            // The scarcest line sets the repeats. Twenty pieces of 1.80 from 6.00 take 3 and leave
            // 17, so 17 / 3 gives 5 more, 6 in all, and the last 2 pieces make a pattern of their
            // own. The first piece has been taken, so the start value is replaced.
            for (const Piece& p : std::as_const(pieces))
                if (p.took > 0)
                    more = std::min(more, p.count / p.took);
            for (Piece& p : pieces)
                p.count -= more * p.took;
            times += more;
        }
        record(cuts, used, times);
        pieces.removeIf([](const Piece& p) { return p.count <= 0; });
    }
    // Ascending by stock length; a pattern without one goes first.
    std::stable_sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) {
        return Str_to_Real(a.stock) < Str_to_Real(b.stock);
    });
    for (const Pattern& p : std::as_const(patterns)) {
        if (p.stock.isEmpty()) {
            // The marker stands in the field of the stock length, where IsErrorCuttingLine looks
            // for it, and the cost is zero.
            Item.CuttingSchedule.append(p.cuts + u',' + Int_to_Str(p.number) + u',' + ErrorFindingLength +
                                        QStringLiteral(",0.00"));
        } else {
            // The cost is for whole stock lengths, offcut included: 6 lengths of 6.00 at 4.00 a
            // metre come to 144.00.
            Item.CuttingSchedule.append(p.cuts + u',' + Int_to_Str(p.number) + u',' + p.stock + u',' +
                                        Round2(p.number * Str_to_Real(p.stock) * Item.UnitCost));
        }
    }
    if (CuttingScheduleMode)
        return;
    for (const QString& line : std::as_const(Item.CuttingSchedule)) {
        const QString stockText = ExtractCommaWord(line, 3);
        const int number = Str_to_Int(ExtractCommaWord(line, 2));
        const double cost = Str_to_Real(ExtractCommaWord(line, 4));
        bool merged = false;
        // Patterns that use the same stock length share an order line. Both texts come from Round2
        // or the error marker, so comparing them as text is enough: 6 and 1 lengths of "6.00"
        // become 7.
        for (QString& order : Item.OrderSchedule) {
            if (ExtractCommaWord(order, 1) == stockText) {
                order = stockText + u',' + Int_to_Str(Str_to_Int(ExtractCommaWord(order, 2)) + number) + u',' +
                        Round2(Str_to_Real(ExtractCommaWord(order, 3)) + cost);
                merged = true;
                break;
            }
        }
        if (!merged)
            Item.OrderSchedule.append(stockText + u',' + Int_to_Str(number) + u',' + Round2(cost));
    }
}

bool IsErrorCuttingLine(const QString& Line)
{
    return ExtractCommaWord(Line, 3) == ErrorFindingLength;
}

// Lengths are looked up and cut only when the system setting asks for it. The mode flag is passed
// on and merely keeps OrderSchedule from being filled.
void DetermineCuttingSchedule(QList<TOrderList>& OrderList, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, const QString& SystemPath,
                              bool CuttingScheduleMode)
{
    if (!SystemData.GetDetermineCuttingSchedule())
        return;
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    for (TOrderList& item : OrderList)
        if (!item.ProgramGeneratedList.isEmpty())
            CutItemFromStock(item, CuttingStockLengths(mct, SystemPath, item, ClientData), CuttingScheduleMode);
}

// Swaps adopted lengths for the stock lengths the user grouped, given as "cuts,stock,number". With
// 2.40 x 3 and 3.60 x 2 at 5.00 a metre, the line "2.40 3.60,6.00,2" leaves 2.40 x 1 at 12.00 and
// adds 6.00 x 2 at 60.00. Grouped itself is changed, so callers hand in a copy.
void ApplyGroupedOrderLengths(TOrderList& Item, QStringList& Grouped)
{
    TOrderScheduleArray& records = Item.AdoptedListArray;
    const double unit = Item.UnitCost;
    // Matches by value, so a cut "2.4" finds the record "2.40". It returns an index because
    // records are removed and added while the cuts are taken; -1 means that no such piece is left.
    auto findRecord = [&records](double value) -> qsizetype {
        for (qsizetype r = 0; r < records.size(); ++r)
            if (!isLinealMetres(records.at(r).SupplyLength) && Str_to_Real(records.at(r).SupplyLength) == value)
                return r;
        return -1;
    };
    // New stock lengths wait here until all groups are done. Added at once, a length made by one
    // group could be taken as a cut by the next.
    QStringList scratch;
    for (qsizetype g = 0; g < Grouped.size();) {
        const QString line = Grouped.at(g);
        const QString cutsText = ExtractCommaWord(line, 1);
        const QString stock = ExtractCommaWord(line, 2);
        const int wanted = Str_to_Int(ExtractCommaWord(line, 3));
        if (wanted < 1) {
            ++g;
            continue;
        }
        const QStringList cuts = cutsText.split(u' ', Qt::SkipEmptyParts);
        int complete = 0;
        bool stopped = false;
        for (int n = 0; n < wanted && !stopped; ++n) {
            QStringList taken;
            for (const QString& cut : cuts) {
                const double value = Str_to_Real(cut);
                const qsizetype r = findRecord(value);
                if (r < 0) {
                    stopped = true;
                    break;
                }
                TOrderScheduleRecord& rec = records[r];
                // The last piece takes its record with it, so a later search finds nothing instead
                // of a record with none left.
                if (rec.NumberOf7 - 1 <= 0) {
                    records.removeAt(r);
                } else {
                    --rec.NumberOf7;
                    rec.Cost = value * rec.NumberOf7 * unit;
                    rec.SupplyLength = cut;
                }
                taken.append(cut);
            }
            if (stopped) {
                // A stock length is made whole or not at all: the cuts already taken for it go
                // back. A record that had been removed is added anew at the end, and the final
                // sort puts it in its place.
                for (const QString& back : std::as_const(taken)) {
                    const double value = Str_to_Real(back);
                    const qsizetype r = findRecord(value);
                    if (r >= 0) {
                        ++records[r].NumberOf7;
                        records[r].Cost = value * records[r].NumberOf7 * unit;
                    } else {
                        AddOrderScheuleArray(records, back, QString(), 1, value * unit);
                    }
                }
            } else {
                ++complete;
            }
        }
        // No stock length could be made in full, so the line goes. g stays, as the next line has
        // moved into its position.
        if (stopped && complete == 0) {
            Grouped.removeAt(g);
            continue;
        }
        if (stopped)
            Grouped[g] = cutsText + u',' + stock + u',' + Int_to_Str(wanted - 1);
        scratch.append(stock + u',' + Int_to_Str(complete) + u',' + Round2(Str_to_Real(stock) * complete * unit));
        ++g;
    }
    for (const QString& s : std::as_const(scratch))
        AddOrderScheuleArray(records, ExtractCommaWord(s, 1), ExtractCommaWord(s, 1),
                             Str_to_Int(ExtractCommaWord(s, 2)), Str_to_Real(ExtractCommaWord(s, 3)));
    // A new stock length joins an adopted record with the same length text. Sorting comes last
    // because the steps above append at the end.
    GroupLikeLengths(records);
    PutListIntoAccendingOrder(records);
}

void DoTakeOffGroupedOrderLengths(TOrderList& Item, TTakeoffData& TakeoffData, int Level, const QString& Material)
{
    if (!TakeoffData.SetOverRideOrderLengthPtr(Level, Material, false))
        return;
    if (const QStringList* grouped = TakeoffData.GetGroupedOrderLength()) {
        // ApplyGroupedOrderLengths removes and rewrites lines, so it works on a copy and the
        // grouping stored in the job stays as entered.
        QStringList working = *grouped;
        ApplyGroupedOrderLengths(Item, working);
    }
}

// The same as for the job data, but roof data is looked up by material alone, without a level.
void DoRoofDataGroupedOrderLengths(TOrderList& Item, TRoofData& RoofData, const QString& Material)
{
    if (!RoofData.SetOverRideOrderLengthPtr(Material, false))
        return;
    if (const QStringList* grouped = RoofData.GetGroupedOrderLength()) {
        QStringList working = *grouped;
        ApplyGroupedOrderLengths(Item, working);
    }
}

// A single length is repeated as often as the stock allows, while several lengths are one pattern
// cut once. From 6.0, "0.9" gives 6 pieces and 0.6 over; "0.9 1.2" gives number 1 and 3.9 over.
void DetermineBlockingCutting(const QString& CutLengths, int& Number, double& Offcut, double StockLength)
{
    const QStringList cuts = CutLengths.split(u' ', Qt::SkipEmptyParts);
    double used = 0.0;
    if (cuts.isEmpty()) {
        Number = 1;
        Offcut = 0.0;
        return;
    }
    if (cuts.size() == 1) {
        const double c = Str_to_Real(cuts.first());
        // Whole millimetres, so 6.0 / 0.5 gives 12 and not 11.
        const int cutMM = millimetres(c);
        // A length that rounds to zero millimetres gives number 0, which also keeps the division
        // from failing.
        Number = cutMM > 0 ? millimetres(StockLength) / cutMM : 0;
        used = c * Number;
    } else {
        Number = 1;
        for (const QString& c : cuts)
            used += Str_to_Real(c);
    }
    // Cuts longer than the stock give an offcut of zero, not a negative one.
    Offcut = StockLength > used ? StockLength - used : 0.0;
}

} // namespace TakeOffScheduleUnit
