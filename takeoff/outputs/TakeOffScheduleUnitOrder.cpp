/*
 * Turns the member schedule of a level into the order list. Matching entries become one item
 * holding text lines of length, number and cost, and later steps pack, sort, price, cut, box and
 * adopt those lines. SetOrderScheduleList runs the steps in a fixed order, because later ones read
 * or replace what earlier ones left in the items. GetOverAllCost builds such a list from a sorted
 * copy of the job's schedule and hands it to a cost function that must have been set beforehand.
 */
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include "core/files/SuitePaths.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TKodrelCodes.h"
#include "model/takeoff/TRoofData.h"
#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace TakeOffScheduleUnit {

using KelvraCompString::ExtractCommaWord;
using KelvraCompString::ExtractWords;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

namespace {

const QString LinealMetres = QStringLiteral("lm");

// Order of treatments: untreated, then classes 2, 0 and 1.
int treatmentRank(const TOrderList& item)
{
    // An item that is not treated ranks first whatever its class says, so a class left in it does
    // not affect the order.
    if (!item.LOSPTreated)
        return 0;
    switch (item.TreatmentClass) {
    case 2:
        return 1;
    case 0:
        return 2;
    case 1:
        return 3;
    default:
        return 4;
    }
}

// The number of a length line (second field) and its first line.
int firstLineNumber(const TOrderList& item)
{
    // For a bracket the first line carries the whole number, since SetOrderScheduleList adds
    // repeats into it. An item without lines counts as 0.
    return item.ProgramGeneratedList.isEmpty() ? 0 : Str_to_Int(ExtractCommaWord(item.ProgramGeneratedList.first(), 2));
}

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

// Blocking packs: the number per pack of a material.
int numberPerPack(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
                  const QString& SizeText, TState State)
{
    // For manufactured timber the grade goes in the argument where other timber gives its size,
    // and the grade argument stays empty.
    if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Material))
        return KelvraComp_LumoraTimberSize::GetApplyCutToLengthBlockingNumPerPack(mct, SystemPath, Material, QString(),
                                                                                  Grade, State);
    return KelvraComp_LumoraTimberSize::GetApplyCutToLengthBlockingNumPerPack(mct, SystemPath, Material, Grade,
                                                                              SizeText, State);
}

// The bracket catalogue, asked once per label for the run.
class BracketCatalogue {
public:
    explicit BracketCatalogue(const QString& SystemPath) : m_path(SystemPath) {}
    const TConnectionDesignData* find(const QString& label)
    {
        // A label that is not found is stored too, so it is not loaded again. The pointer returned
        // leads into the hash; use it before the next find, as an insert may move the entries.
        auto it = m_entries.find(label);
        if (it == m_entries.end()) {
            Entry e;
            e.found = e.data.Load(m_path, QString(), label, -1);
            it = m_entries.insert(label, e);
        }
        return it->found ? &it->data : nullptr;
    }

private:
    struct Entry {
        TConnectionDesignData data;
        bool found = false;
    };
    QString m_path;
    QHash<QString, Entry> m_entries;
};

} // namespace

// Amounts written through here have a fixed form with two decimals, so equal amounts give equal
// text. The matching of stock lengths in CutItemFromStock rests on that.
QString Round2(double Value)
{
    return Real_to_str(Value, 0.0, 2, 2);
}

// Inserts behind After when asked and when that position exists, and otherwise appends. The
// reference holds only until the list next grows or shrinks, so callers that need the item longer
// keep its index.
TOrderList& AddOrderList(bool InsertAfter, qsizetype After, QList<TOrderList>& Start)
{
    if (InsertAfter && After >= 0 && After < Start.size()) {
        Start.insert(After + 1, TOrderList());
        return Start[After + 1];
    }
    Start.append(TOrderList());
    return Start.last();
}

void AddOrderScheuleArray(TOrderScheduleArray& Array, const QString& SupplyLength, const QString& StockLength,
                          int Number, double Cost)
{
    TOrderScheduleRecord rec;
    rec.SupplyLength = SupplyLength;
    rec.StockLength = StockLength;
    // Without a stock length of its own, a record with a positive supply length is its own stock:
    // "5.40" gets "5.40". A supply length without a positive number leaves the field empty.
    if (rec.StockLength.isEmpty() && Str_to_Real(SupplyLength) > 0)
        rec.StockLength = SupplyLength;
    rec.NumberOf7 = Number;
    rec.Cost = Cost;
    Array.append(rec);
}

// A negative index clears the whole list. An index past the end does nothing.
void DisposeOrderList(QList<TOrderList>& Start, qsizetype Item)
{
    if (Item < 0) {
        Start.clear();
        return;
    }
    if (Item < Start.size())
        Start.removeAt(Item);
}

bool FindYardOrderList(const QList<TOrderList>& OrderList)
{
    return std::any_of(OrderList.cbegin(), OrderList.cend(), [](const TOrderList& i) { return i.SuppliedByYard; });
}

// Not the opposite of FindYardOrderList: a mixed list gives true to both, and an empty list gives
// false to both.
bool FindVantreesOrderList(const QList<TOrderList>& OrderList)
{
    return std::any_of(OrderList.cbegin(), OrderList.cend(), [](const TOrderList& i) { return !i.SuppliedByYard; });
}

// Adds to the entry of the same nail name or starts one. The name must match exactly, the product
// code of the first entry stays, and a name made of blanks alone adds nothing.
void IncNumNailsInSchedule(TNewNumNails& NailList, const QString& Nail, const QString& ProductCode, int Number)
{
    if (withoutBlanks(Nail).isEmpty())
        return;
    for (TNumNailScheduleRecord& rec : NailList) {
        if (rec.Nail == Nail) {
            rec.NumberOf += Number;
            return;
        }
    }
    NailList.append({Nail, Number, ProductCode});
}

// Drops a leading ply count from "1/" to "4/", so "2/240x45" and "240x45" end up in one item. A
// text such as "10/240x45" stays whole, because its second character is not the slash.
QString OrderLabel(const QString& SizeStr)
{
    if (SizeStr.size() >= 2 && SizeStr.at(1) == u'/' && SizeStr.at(0) >= u'1' && SizeStr.at(0) <= u'4')
        return SizeStr.mid(2);
    return SizeStr;
}

// Timber comes first in sorted order; the other items follow in the order they had. The items are
// moved out of the list and the list is then filled anew, so indexes taken before no longer fit.
void SortOrderList(QList<TOrderList>& OrderList)
{
    QList<TOrderList> timber;
    QList<TOrderList> others;
    for (TOrderList& item : OrderList)
        (item.ISTimber_ ? timber : others).append(std::move(item));
    std::stable_sort(timber.begin(), timber.end(), [](const TOrderList& a, const TOrderList& b) {
        // The keys are material, grade, depth, width and treatment, and a key counts only when
        // those before it are equal. Depth and width are compared as numbers, so 90 comes before
        // 240.
        if (int c = QString::compare(a.Material_, b.Material_, Qt::CaseSensitive); c != 0)
            return c < 0;
        if (int c = QString::compare(a.Grade, b.Grade, Qt::CaseSensitive); c != 0)
            return c < 0;
        if (a.MaterialDepth_ != b.MaterialDepth_)
            return a.MaterialDepth_ < b.MaterialDepth_;
        if (a.MaterialWidth != b.MaterialWidth)
            return a.MaterialWidth < b.MaterialWidth;
        return treatmentRank(a) < treatmentRank(b);
    });
    OrderList = timber + others;
}

// Rounds up to steps of 0.30 in whole centimetres, so an exact multiple is not pushed up a step:
// 0.90 stays 0.90 (119 / 30 is 3) and 1.00 becomes 1.20 (129 / 30 is 4). Zero or less gives 0.
double RoundUpLinealMetres(double Metres)
{
    const int cm = RealToInt::roundHalfEvenToInt(Metres * 100.0);
    const int steps = cm <= 0 ? 0 : (cm + 29) / 30;
    return steps * 30 / 100.0;
}

// Picks the stock length that leaves the least over. For 5.0 from "1.8 2.4 3.0" the candidates are
// 3 x 1.8 with 0.4 over, 3 x 2.4 with 2.2 and 2 x 3.0 with 1.0, so 1.8 and 3 come back. When no
// stock length is usable, Length and Number are not written.
bool ChooseBlockingStockLength(double Metres, const QString& StockLengths, double& Length, int& Number)
{
    const QStringList words = StockLengths.split(u' ', Qt::SkipEmptyParts);
    double bestWaste = 99999999.0;
    bool found = false;
    const int need = RealToInt::roundHalfEvenToInt(Metres * 1000.0);
    for (const QString& w : words) {
        const int stock = RealToInt::roundHalfEvenToInt(Str_to_Real(w) * 1000.0);
        if (stock <= 0)
            continue;
        // Whole millimetres, so that 5.4 / 1.8 is exactly 3.
        const int n = need <= 0 ? 0 : (need + stock - 1) / stock;
        // The number is made a double before the product, so a large count cannot overflow. The
        // strict comparison below keeps the earlier length when two leave the same over.
        const double waste = (double(n) * stock - need) / 1000.0;
        if (waste < bestWaste) {
            bestWaste = waste;
            Length = stock / 1000.0;
            Number = n;
            found = true;
        }
    }
    return found;
}

// Readies lineal lines for ordering. Ordinary timber is rounded up and stays lineal; blocking
// becomes a number of stock lengths. A changed blocking line no longer contains "lm", so the
// cutting step treats it as a plain length.
void SetLinealMetreLines(TOrderList& Item, const QString& BlockingStock, double BlockingUnitCost)
{
    const bool blocking = Item.MaterialLabel_.contains(QStringLiteral("for blocking")) ||
                          Item.MaterialLabel_.contains(QStringLiteral("(for web stiffening)"));
    if (blocking)
        Item.UnitCost = BlockingUnitCost;
    for (QString& line : Item.ProgramGeneratedList) {
        const QString supply = ExtractCommaWord(line, 1);
        if (!supply.contains(LinealMetres))
            continue;
        const double metres = Str_to_Real(ExtractWords(1, 1, line.trimmed()));
        if (!blocking) {
            const QString m = Round2(RoundUpLinealMetres(metres));
            QStringList fields = line.split(u',');
            // The text behind the first blank is put back after the new amount, so " lm" survives
            // and the line is still known as lineal.
            QString first = fields.value(0).trimmed();
            const qsizetype blank = first.indexOf(u' ');
            fields[0] = m + (blank >= 0 ? first.mid(blank) : QString());
            line = fields.join(u',');
            // At 4.00 a metre "5.00 lm,-,20.00" becomes "5.10 lm,-,20.40", with the cost taken
            // from the rounded length. Without a unit cost the old cost and the further fields
            // stay.
            if (Item.UnitCost != 0.0)
                line = ExtractCommaWord(line, 1) + u',' + ExtractCommaWord(line, 2) + u',' +
                       Round2(RoundUpLinealMetres(metres) * Item.UnitCost);
        } else {
            double length = 0.0;
            int n = 0;
            // When no stock length is usable, the line stays in lineal metres as it was.
            if (ChooseBlockingStockLength(metres, BlockingStock, length, n))
                line = Real_to_str(length, 0.0, 1, 1) + u',' + Int_to_Str(n) + u',' +
                       Round2(n * length * Item.UnitCost);
        }
    }
}

// Packs nails into boxes, and what falls below Minimum stays loose. NumberPerBox must be
// ascending, as the last usable entry is taken as the largest. With boxes of 100, 250 and 500 and
// a minimum of 100, 1200 nails give two of 500 and one of 250, while 1050 give two of 500 and 50
// loose.
QList<NailBoxCount> BoxNails(int Number, int Minimum, const QList<int>& NumberPerBox, int& Loose)
{
    QList<NailBoxCount> counts;
    auto count = [&counts](int index, int boxes = 1) {
        for (NailBoxCount& c : counts)
            if (c.BoxIndex == index) {
                // The box that takes the remainder can be of the largest size again, so its count
                // is added to the entry already there.
                c.Boxes += boxes;
                return;
            }
        counts.append({index, boxes});
    };
    // A box that holds nothing is no box.
    QList<int> usable;
    for (int i = 0; i < NumberPerBox.size(); ++i)
        if (NumberPerBox.at(i) > 0)
            usable.append(i);
    Loose = 0;
    if (usable.isEmpty()) {
        // With no usable box size all nails are loose, and a negative number counts as none.
        Loose = std::max(Number, 0);
        return counts;
    }
    const int largest = usable.last();
    while (Number > 0) {
        // Boxes of the largest size while the number is at least a box and
        // at least the minimum, counted at once.
        const int box = NumberPerBox.at(largest);
        const int floorNumber = std::max(box, Minimum);
        if (Number >= floorNumber) {
            // Gives the same count as taking boxes one by one while the number is at least
            // floorNumber: for 1200 with boxes of 500 that is (1200 - 500) / 500 + 1, or 2,
            // leaving 200.
            const int boxes = (Number - floorNumber) / box + 1;
            count(largest, boxes);
            Number -= boxes * box;
        }
        if (Number <= 0)
            break;
        if (Number < Minimum) {
            Loose = Number;
            break;
        }
        // At this point the number is at least Minimum but less than the largest box, so one box
        // holds the rest and the loop ends. With ascending sizes the first that fits is the
        // smallest.
        int smallest = largest;
        for (int i : usable)
            if (NumberPerBox.at(i) >= Number) {
                smallest = i;
                break;
            }
        count(smallest);
        Number = std::max(Number - NumberPerBox.at(smallest), 0);
    }
    return counts;
}

// Turns a bracket item into full boxes and a loose rest. It returns the position of the loose
// bracket item, or -1 when all of them went into boxes. An index outside the list, or a box of one
// or less, changes nothing and gives the index back.
qsizetype BoxBrackets(QList<TOrderList>& OrderList, qsizetype Index, int PerBox, double CostPerBox)
{
    if (Index < 0 || Index >= OrderList.size() || PerBox <= 1)
        return Index;
    const int n = firstLineNumber(OrderList.at(Index));
    // The name is copied first, because makeBox replaces the label of the item it works on.
    const QString bracket = OrderList.at(Index).MaterialLabel_;
    const QString boxLabel =
        QStringLiteral("Box of ") + bracket + QStringLiteral(" (") + Int_to_Str(PerBox) + QStringLiteral(" per box)");
    auto makeBox = [&](TOrderList& box, int boxes) {
        box.IsBoxOfBrackets = true;
        // A box is no longer a bracket, so the loop that boxes brackets passes over it. The old
        // label lives on in BracketName.
        box.IsBracket = false;
        box.BracketName = bracket;
        box.MaterialLabel_ = boxLabel;
        box.UnitCost = CostPerBox;
        box.ProgramGeneratedList = {u',' + Int_to_Str(boxes) + u',' + Round2(CostPerBox * boxes)};
    };
    qsizetype boxIndex = -1;
    int boxes = 0;
    int loose = n;
    if (n >= PerBox) {
        boxes = n / PerBox;
        loose = n - boxes * PerBox;
        if (loose > 0) {
            // The source is copied because the insert below moves the items. The box takes over
            // just the codes, the additional flag and the cost type; the other fields keep their
            // defaults.
            const TOrderList source = OrderList.at(Index);
            TOrderList box;
            box.KodrelProductCode = source.KodrelProductCode;
            box.FinalKodrelProductCode = source.FinalKodrelProductCode;
            box.IsAdditional_ = source.IsAdditional_;
            box.CostType_ = source.CostType_;
            makeBox(box, boxes);
            OrderList.insert(Index, box);
            boxIndex = Index;
            // The box went in before the brackets, so these have moved up one place. 23 brackets
            // at 10 per box give a box line with 2 here and a bracket line with 3 behind it.
            ++Index;
            TOrderList& rest = OrderList[Index];
            rest.ProgramGeneratedList = {u',' + Int_to_Str(loose) + u',' + Round2(rest.UnitCost * loose)};
        } else {
            // The number divides evenly, so the item becomes the box item where it stands and
            // nothing is inserted.
            makeBox(OrderList[Index], boxes);
            return -1;
        }
    }
    // Loose brackets that cost as much as a box or more are ordered as one more box: 3 at 8.00 are
    // 24.00, so a box at 20.00 replaces them. A box without a cost is left out of this, or it
    // would win whenever brackets are loose.
    if (loose > 0 && CostPerBox > 0.0 && CostPerBox <= loose * OrderList.at(Index).UnitCost) {
        if (boxIndex >= 0) {
            TOrderList& box = OrderList[boxIndex];
            ++boxes;
            box.ProgramGeneratedList = {u',' + Int_to_Str(boxes) + u',' + Round2(CostPerBox * boxes)};
            OrderList.removeAt(Index);
        } else {
            // There were too few brackets for a full box and so no box item to add to; the bracket
            // item itself becomes the one box.
            makeBox(OrderList[Index], 1);
        }
        return -1;
    }
    return Index;
}

namespace {

// Step 1: the piers, hanger brackets and additional items of the level
// that the member schedule does not hold.
QList<TSchedulePointer> extraEntries(MaterialCodeTypeSet mct, const QString& SystemPath, TTakeoffData& TakeoffData,
                                     TLumoraClientdata& ClientData, TLumoraSystemData& SystemData, int Level,
                                     int NumberOfFloors, bool ShowMissingFile, int VanrUserID, qsizetype& FirstAdditional)
{
    QList<TSchedulePointer> extras;
    // A level may have no subfloor lists, so the pointer is tested before the piers are counted.
    if (const TStartSubFloorData* lists = TakeoffData.GetSubFloorData().floorLists(Level)) {
        const auto piers = std::count_if(lists->StartPierData.cbegin(), lists->StartPierData.cend(),
                                         [](const TPierData& p) { return p.IGWallPier; });
        if (piers > 0) {
            TSchedulePointer& e = AddSchedulePointer_(extras, Level, 0, 0);
            e.SizeStr = QStringLiteral("Permagal Piers");
            AddNewSupplyList(e.NewSupplyList);
            // All the marked piers of the level form one entry with their count, at no cost.
            e.NewSupplyList.last().Count = int(piers);
            e.UnitCost_ = 0.0;
        }
    }
    const QString db = SystemData.GetDataBaseSystemPath(SystemPath, false);
    const QString odb = SystemData.GetDataBaseSystemPath(SystemPath, true);
    const QString fpath = SystemData.GetLastFilePath();
    const QString fname = SystemData.GetLastFileName();
    const QString timberProfile = ClientData.GetTimberCostProfileToUse(db, odb, fpath, fname);
    const QString bracketProfile = ClientData.GetBracketCostProfileToUse(db, odb, fpath, fname);
    QList<TSchedulePointer> none;
    TakeoffData.AddHangingBrackets(mct, none, extras, Level, VanrUserID, SystemPath, db, odb, timberProfile,
                                   bracketProfile, fpath, fname, ShowMissingFile);

    TVantreeAdditionalData additional;
    additional.Load(fpath, fname, NumberOfFloors);
    // Cost is quantity x unit x length when the item has an order length, and quantity x unit
    // otherwise: 4 of 2.40 at 5.00 come to 48.00. Without a length the supply length stays empty.
    auto ruleA = [](TSchedulePointer& e, double orderLength, const QString& orderText, int quantity, double unit) {
        AddNewSupplyList(e.NewSupplyList);
        TSupplyListRecord& s = e.NewSupplyList.last();
        if (orderLength != 0.0) {
            s.SupplyLength = orderText;
            s.Cost = quantity * unit * orderLength;
        } else {
            s.Cost = quantity * unit;
        }
        s.Count = quantity;
        // Actual and stock length are copies of the supply length, so these lines must come after
        // it has been set.
        s.ActualLength1 = s.SupplyLength;
        s.StockLength_ = s.SupplyLength;
    };
    auto lengthText = [](double metres) { return Real_to_str(metres, 0.0, 2, 2); };
    auto add = [&](const TAditionalData& item, bool packing, bool flooring) {
        // Items of other levels are left out, and so are those marked as shown on the member
        // schedule, since the extras hold just what that schedule lacks.
        if (item.Floor != Level || item.ShowOnMemberschedule)
            return;
        // Noted before the entry is added, so it is the position of the first additional item
        // behind the piers and hanger brackets. It stays negative when there is none.
        if (FirstAdditional < 0)
            FirstAdditional = extras.size();
        TSchedulePointer& e = AddSchedulePointer_(extras, Level, 0, 0);
        e.IsAdditionalItem = !packing && !flooring;
        e.SteelPackinItem = packing;
        e.IsFloorSheet = flooring;
        e.SizeStr = item.Description;
        e.UnitCost_ = item.UnitCost;
        e.KodrelProductCode = item.ProductCode;
        ruleA(e, item.OrderLength, lengthText(item.OrderLength), item.Quantity, item.UnitCost);
    };
    for (const TAditionalData& item : additional.aditionalData())
        add(item, false, false);
    for (const TAditionalData& item : additional.steelBeamPackingTimberItems())
        add(item, true, false);
    for (const TAditionalData& item : additional.flooringItems())
        add(item, false, true);
    return extras;
}

// Entries without a firm size, and those supplied by others, are not ordered. With one floor the
// entry's own floor is not looked at; with more it must be the level asked for; with no floors
// nothing is used.
bool entryUsed(const TSchedulePointer& e, int Level, int NumberOfFloors)
{
    if (e.AnalyseLoadsOnly || e.UnableToSpecifySize || e.Estimate_ || e.HoleTooBig || e.ByOthers || !e.SizeOK)
        return false;
    if (NumberOfFloors == 1)
        return true;
    if (NumberOfFloors >= 2)
        return e.Floor == Level;
    return false;
}

} // namespace

// Adds to OrderList, which is not cleared here, and fills NailList afresh. An empty member
// schedule returns before either is touched, so a caller that reuses its lists must empty them
// itself.
void SetOrderScheduleList(QList<TOrderList>& OrderList, const QString& SystemPath, TTakeoffData* TakeoffData,
                          TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                          const QList<TSchedulePointer>& MemberSchedule, int Level, int NumberOfFloors,
                          TNewNumNails& NailList, bool CuttingScheduleMode, bool ShowMissingFile, bool PackBlocking,
                          TRoofData* RoofData, int VanrUserID)
{
    if (MemberSchedule.isEmpty())
        return;
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    const TState state = ClientData.GetState(false);

    // 1. The entries of the level that the member schedule does not hold,
    // on a copy: the caller's schedule stays as it is.
    QList<TSchedulePointer> entries = MemberSchedule;
    qsizetype firstAdditional = -1;
    const TSchedulePointer& head = MemberSchedule.first();
    // A first entry without mark, size and description is taken as blank, and then no extras are
    // fetched.
    if (TakeoffData && (!head.Mark.isEmpty() || !head.SizeStr.isEmpty() || !head.Description.isEmpty())) {
        QList<TSchedulePointer> extras = extraEntries(mct, SystemPath, *TakeoffData, ClientData, SystemData, Level,
                                                      NumberOfFloors, ShowMissingFile, VanrUserID, firstAdditional);
        // The position so far counts within the extras, so the number of member entries is added
        // before the lists are joined: position 2 behind 12 entries becomes 14.
        if (firstAdditional >= 0)
            firstAdditional += entries.size();
        entries += extras;
    }

    // 2. Items from the entries.
    BracketCatalogue catalogue(SystemPath);
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const TSchedulePointer& e = entries.at(n);
        const bool countsAdditional = firstAdditional >= 0 && n >= firstAdditional;
        if (!entryUsed(e, Level, NumberOfFloors))
            continue;
        const QString label = OrderLabel(e.SizeStr);
        qsizetype at = -1;
        // An entry joins an item when label, treatment text (in any case), saw flag and packing
        // flag agree. Cost, material and sizes then stay those of the entry that made the item.
        for (qsizetype i = 0; i < OrderList.size(); ++i) {
            const TOrderList& item = OrderList.at(i);
            if (item.MaterialLabel_ == label && QString::compare(item.LOSPString_, e.LOSPString, Qt::CaseInsensitive) == 0 &&
                item.IsItemToBeCutBySaw == e.ItemToBeCutBySaw && item.IsSteelPackingItem == e.SteelPackinItem) {
                at = i;
                break;
            }
        }
        const bool existed = at >= 0;
        if (existed) {
            if (e.SteelToTimberDesign)
                ++OrderList[at].NumOffSteelToTimber;
        } else {
            TOrderList& item = AddOrderList(false, -1, OrderList);
            // The index is kept as well as the reference, because adding further items below may
            // move this one.
            at = OrderList.size() - 1;
            item.MaterialLabel_ = label;
            item.Grade = e.Grade;
            item.Description = e.Description;
            item.IsSteelPackingItem = e.SteelPackinItem;
            // A grade is what makes an entry timber. That decides the part of the list it is
            // sorted into and whether the timber cost increase applies to it.
            item.ISTimber_ = !e.Grade.isEmpty();
            item.IsIBeam = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, e.Material);
            item.MaterialDepth_ = e.Depth;
            item.MaterialWidth = e.Width;
            item.Material_ = e.Material;
            item.Size = e.SizeStr;
            item.LOSPString_ = e.LOSPString;
            item.IsFloorSheet = e.IsFloorSheet;
            item.KodrelProductCode = e.KodrelProductCode;
            item.FinishGrade = e.FinishGrade_;
            item.TreatmentClass = e.TreatmentClass;
            item.LOSPTreated = e.LOSPTreated;
            item.UnitCost = e.UnitCost_;
            item.IsItemToBeCutBySaw = e.ItemToBeCutBySaw;
            item.IsAdditionalTimberItem_ = e.IsAdditionalTimberItem;
            item.CostType_ = e.CostType;
            // The count starts at 1 with the first steel-to-timber entry, and the branch above
            // raises it for later ones.
            item.NumOffSteelToTimber = e.SteelToTimberDesign ? 1 : 0;
        }
        TOrderList& item = OrderList[at];
        // A known bracket gets no new line; its number goes into the first line, which the nail
        // and box steps read. With ",4,12.00" at 3.00 each, 2 more give ",6,18.00".
        if (existed && item.IsBracket) {
            if (!item.ProgramGeneratedList.isEmpty() && !e.NewSupplyList.isEmpty()) {
                QStringList fields = item.ProgramGeneratedList.first().split(u',');
                // A short line is filled up to three fields, so that the writes to number and cost
                // below stay within the list.
                while (fields.size() < 3)
                    fields.append(QString());
                const int number = Str_to_Int(fields.at(1)) + e.NewSupplyList.first().Count;
                fields[1] = Int_to_Str(number);
                // The cost only rises. With a unit cost of zero the cost already in the line
                // stays.
                if (number * item.UnitCost > Str_to_Real(fields.at(2)))
                    fields[2] = Round2(number * item.UnitCost);
                item.ProgramGeneratedList.first() = fields.join(u',');
            }
        } else {
            for (qsizetype s = 0; s < e.NewSupplyList.size(); ++s) {
                const TSupplyListRecord& line = e.NewSupplyList.at(s);
                // A first supply line without a length gives timber nothing to order. For brackets
                // and other items an empty length is normal, and the line is kept.
                if (s == 0 && line.SupplyLength.isEmpty() && e.IsTimber)
                    continue;
                // The fields are length, number, cost, support and stock length. Later steps read
                // them by position, so the order must stay.
                item.ProgramGeneratedList.append(line.SupplyLength + u',' + Int_to_Str(line.Count) + u',' +
                                                 Round2(line.Cost) + u',' + line.LHSupportStr_ + u',' +
                                                 line.StockLength_);
                // An item is a bracket when its first line has no length and the catalogue knows
                // its label. The length is tested first, so timber with lengths causes no
                // catalogue lookup.
                if (Str_to_Real(ExtractCommaWord(item.ProgramGeneratedList.first(), 1)) == 0.0 &&
                    catalogue.find(item.MaterialLabel_)) {
                    item.IsBracket = true;
                    item.BracketFixingDetail_ = e.BracketFixingDetail_;
                }
            }
        }
        item.IsAdditional_ = countsAdditional || e.IsAdditionalItem;

        // Additional lines of the entry.
        for (const TAdditionalSupplyListRecord& a : e.NewAdditionalList) {
            QString addLabel = OrderLabel(a.Add_SizeStr);
            if (a.Add_IsCutToLength) {
                const int perPack = numberPerPack(mct, SystemPath, e.Material, e.Grade, e.SizeStr, state);
                // With 6 per pack, "90x45" becomes "Pack of 6 of 90x45 Blocking"; with fewer than
                // 2 it is plain "90x45 Blocking". The label is also the key for the search below,
                // so packs of another size form an item of their own.
                addLabel = perPack < 2 ? addLabel + QStringLiteral(" Blocking")
                                       : QStringLiteral("Pack of ") + Int_to_Str(perPack) + QStringLiteral(" of ") +
                                             addLabel + QStringLiteral(" Blocking");
            }
            bool saw = a.Add_ItemToBeCutBySaw;
            // For marks with "-B" the setting held in the job replaces the saw flag of the line.
            // It must be known before the search, which compares it.
            if (a.Add_Mark.contains(QStringLiteral("-B")) && TakeoffData) {
                QString lengths;
                saw = TakeoffData->GetCurrentMaterielBlockingItemsToBeCutBySaw(a.Add_SizeStr, a.Add_LOSPString,
                                                                                lengths);
            }
            qsizetype found = -1;
            for (qsizetype i = 0; i < OrderList.size(); ++i) {
                const TOrderList& o = OrderList.at(i);
                // Cut-to-length blocking must also agree with the first exact length of the item,
                // so different lengths are packed as separate items.
                if (o.MaterialLabel_ == addLabel && o.LOSPString_ == a.Add_LOSPString && o.IsItemToBeCutBySaw == saw &&
                    (!a.Add_IsCutToLength ||
                     (!o.ExactBlockingLengths.isEmpty() && o.ExactBlockingLengths.first() == a.Add_ActualLength))) {
                    found = i;
                    break;
                }
            }
            if (found < 0) {
                TOrderList& o = AddOrderList(false, -1, OrderList);
                found = OrderList.size() - 1;
                o.MaterialLabel_ = addLabel;
                o.Material_ = a.Add_Material_;
                o.ISTimber_ = true;
                o.IsIBeam = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, e.Material);
                o.IsItemToBeCutBySaw = saw;
                const bool blockingTimber =
                    KelvraComp_LumoraTimberSize::IsTimberBlockingMaterial(mct, SystemPath, a.Add_AdditionalSupplyMaterial);
                // The new item is filled in one of three ways: from the additional line itself,
                // from lookups for the blocking material, or from the parent entry when the label
                // is just its material.
                if (addLabel != e.Material && !blockingTimber) {
                    o.MaterialDepth_ = a.Add_CurrDepth;
                    o.MaterialWidth = a.Add_CurrWidth;
                    o.KodrelProductCode = a.Add_CurrKodrelProductCode_;
                    o.Spacing = a.Add_Spacing;
                    o.Grade = a.Add_Grade_;
                    o.LOSPTreated = a.Add_LOSPTreated;
                    o.TreatmentClass = a.Add_TreatmentClass;
                    o.LOSPString_ = a.Add_LOSPString;
                    o.FinishGrade = e.FinishGrade_;
                    o.Size = Int_to_Str(a.Add_CurrDepth) + u'x' + Int_to_Str(a.Add_CurrWidth);
                    o.UnitCost = a.Add_UnitCost;
                } else if (addLabel != e.Material) {
                    const QString db = SystemData.GetDataBaseSystemPath(SystemPath, false);
                    const QString odb = SystemData.GetDataBaseSystemPath(SystemPath, true);
                    const QString profile = ClientData.GetTimberCostProfileToUse(
                        db, odb, SystemData.GetLastFilePath(), SystemData.GetLastFileName());
                    // Blocking material is priced here by lookup, with the first word of the label
                    // as the size.
                    o.UnitCost = TakeOffLookups::VanrGetCost(mct, SystemPath, a.Add_AdditionalSupplyMaterial, QString(),
                                                             ExtractWords(1, 1, addLabel), QString(), profile, 0, false);
                    o.MaterialDepth_ = a.Add_CurrDepth;
                    o.KodrelProductCode = a.Add_CurrKodrelProductCode_;
                    o.MaterialWidth = KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialWidth(
                        mct, SystemPath, a.Add_AdditionalSupplyMaterial);
                    o.Material_ = a.Add_AdditionalSupplyMaterial;
                    o.LOSPString_ = e.LOSPString;
                    o.TreatmentClass = e.TreatmentClass;
                    o.LOSPTreated = e.LOSPTreated;
                } else {
                    o.MaterialDepth_ = e.Depth;
                    o.MaterialWidth = e.Width;
                    o.LOSPString_ = e.LOSPString;
                    o.KodrelProductCode = e.KodrelProductCode;
                    o.FinishGrade = e.FinishGrade_;
                    o.TreatmentClass = e.TreatmentClass;
                    o.LOSPTreated = e.LOSPTreated;
                }
            }
            TOrderList& o = OrderList[found];
            // The fourth field stays empty so that the stock length stands fifth, where the
            // adopted lengths are read from.
            o.ProgramGeneratedList.append(a.Add_SupplyLength_ + u',' + Int_to_Str(a.Add_Count) + u',' +
                                          Round2(a.Add_Cost) + QStringLiteral(",,") + a.Add_StockLength);
            // A non-empty list of exact lengths is what marks the item as cut-to-length blocking
            // for the packing step. A length is kept once.
            if (a.Add_IsCutToLength && !o.ExactBlockingLengths.contains(a.Add_SupplyLength_))
                o.ExactBlockingLengths.append(a.Add_SupplyLength_);
        }
    }
    // 3. The extra entries were never the caller's: nothing to unlink.

    // 4. Packs of cut-to-length blocking.
    if (PackBlocking) {
        // Grouping and sorting are done for all items before the test for blocking, so plain
        // timber is grouped by this step as well.
        for (TOrderList& item : OrderList) {
            GroupLikeLengths(item.ProgramGeneratedList);
            PutListIntoAccendingOrder(item.ProgramGeneratedList);
            if (item.ExactBlockingLengths.isEmpty() || item.ProgramGeneratedList.isEmpty())
                continue;
            item.IsCutToLengthBlocking = true;
            // The pieces are added up over all the lines first, because these are then replaced by
            // a single line.
            int pieces = 0;
            for (const QString& line : std::as_const(item.ProgramGeneratedList))
                pieces += Str_to_Int(ExtractCommaWord(line, 2));
            const int perPack = numberPerPack(mct, SystemPath, item.Material_, item.Grade, item.Size, state);
            // Part packs are rounded up: 14 pieces at 6 per pack give 19 / 6, or 3 packs. Without
            // a pack size, and for no pieces, one pack is ordered.
            int packs = perPack <= 0 ? 1 : (pieces + perPack - 1) / perPack;
            packs = std::max(packs, 1);
            // From here on the number counts packs and the unit cost is charged per pack. The
            // length is that of the first line after sorting.
            item.ProgramGeneratedList = {ExtractCommaWord(item.ProgramGeneratedList.first(), 1) + u',' +
                                         Int_to_Str(packs) + u',' + Round2(packs * item.UnitCost)};
        }
    }

    // 5. Order of items.
    SortOrderList(OrderList);

    // 6. Lineal metres.
    {
        const QString db = SystemData.GetDataBaseSystemPath(SystemPath, false);
        const QString odb = SystemData.GetDataBaseSystemPath(SystemPath, true);
        QString profile;
        // The cost profile is fetched at the first blocking item that needs it and then shared by
        // the rest.
        bool profileKnown = false;
        for (TOrderList& item : OrderList) {
            const bool hasLm = std::any_of(item.ProgramGeneratedList.cbegin(), item.ProgramGeneratedList.cend(),
                                           [](const QString& l) { return ExtractCommaWord(l, 1).contains(LinealMetres); });
            if (!hasLm)
                continue;
            const bool blocking = item.MaterialLabel_.contains(QStringLiteral("for blocking")) ||
                                  item.MaterialLabel_.contains(QStringLiteral("(for web stiffening)"));
            QString stock;
            // Ordinary timber passes its own cost, which SetLinealMetreLines does not use. For
            // blocking the value looked up below becomes the item's unit cost. This has to come
            // before cutting, as blocking gets its plain lengths here.
            double unit = item.UnitCost;
            if (blocking) {
                if (!profileKnown) {
                    profile = ClientData.GetTimberCostProfileToUse(db, odb, SystemData.GetLastFilePath(),
                                                                   SystemData.GetLastFileName());
                    profileKnown = true;
                }
                stock = KelvraComp_LumoraTimberSize::GetSpecificBlockingMaterialOrderLengths(mct, SystemPath,
                                                                                           item.Material_);
                unit = TakeOffLookups::VanrGetCost(mct, SystemPath, item.Material_, QString(),
                                                   Int_to_Str(item.MaterialDepth_), QString(), profile,
                                                   item.TreatmentClass, item.LOSPTreated);
            }
            SetLinealMetreLines(item, stock, unit);
        }
    }

    // 7. Cutting from stock lengths.
    DetermineCuttingSchedule(OrderList, SystemData, ClientData, SystemPath, CuttingScheduleMode);

    // 8. Nails of the brackets.
    NailList.clear();
    // Totals are gathered here first. NailList receives just what stays as single nails, and the
    // rest goes into boxes.
    TNewNumNails working;
    for (const TOrderList& item : std::as_const(OrderList)) {
        if (!item.IsBracket)
            continue;
        const TConnectionDesignData* data = catalogue.find(item.MaterialLabel_);
        if (!data || data->GetNumberOfNails(item.BracketFixingDetail_) <= 0)
            continue;
        // Nails are brackets x nails per bracket, so 12 brackets with 10 nails need 120. This must
        // run before brackets are boxed, since the first line then counts boxes and the item is no
        // longer marked as a bracket.
        IncNumNailsInSchedule(working, data->GetNail(item.BracketFixingDetail_), QString(),
                              firstLineNumber(item) * data->GetNumberOfNails(item.BracketFixingDetail_));
    }
    for (TNumNailScheduleRecord& w : working) {
        if (w.NumberOf <= 0)
            continue;
        // A nail that the client's list does not know is treated as included.
        bool included = true;
        if (ClientData.NailAndScrewInList(w.Nail))
            included = ClientData.GetIncludeNailAndScrew(ClientData.GetNailAndScrewPosition(w.Nail));
        const int minimum = TakeoffData ? TakeoffData->GetMinNumNails(w.Nail) : 0;
        // Nails that are not included, or are below the job's minimum, are listed singly. Setting
        // the number to 0 keeps them out of the boxing below.
        if (!included || w.NumberOf < minimum) {
            IncNumNailsInSchedule(NailList, w.Nail, w.KodrelProductCode, w.NumberOf);
            w.NumberOf = 0;
        }
    }

    // 9. Boxes of nails.
    if (std::any_of(working.cbegin(), working.cend(), [](const TNumNailScheduleRecord& w) { return w.NumberOf > 0; })) {
        const QString db = SystemData.GetDataBaseSystemPath(SystemPath, false);
        const QString odb = SystemData.GetDataBaseSystemPath(SystemPath, true);
        const QString bracketProfile = ClientData.GetBracketCostProfileToUse(db, odb, SystemData.GetLastFilePath(),
                                                                             SystemData.GetLastFileName());
        const TConnectCostData costs(SystemPath, db, odb, QString(), bracketProfile, false, VanrUserID);
        TNailAndScrewDataClass nails(SystemPath);
        for (const TNumNailScheduleRecord& w : std::as_const(working)) {
            if (w.NumberOf <= 0)
                continue;
            // A nail without usable box data is listed by number, so it is not lost from the
            // order.
            if (!nails.SetCurrentNailAndScrew(w.Nail, -1) || nails.GetNumberOfSizeofBox() <= 0 ||
                nails.GetNumberPerBox(0) <= 0) {
                IncNumNailsInSchedule(NailList, w.Nail, w.KodrelProductCode, w.NumberOf);
                continue;
            }
            QList<int> perBox;
            for (int i = 0; i < nails.GetNumberOfSizeofBox(); ++i)
                perBox.append(nails.GetNumberPerBox(i));
            int loose = 0;
            const int minimum = TakeoffData ? TakeoffData->GetMinNumNails(w.Nail) : 0;
            // BoxNails is given the same minimum again, because the remainder after full boxes can
            // fall below it and then counts as loose.
            const QList<NailBoxCount> boxes = BoxNails(w.NumberOf, minimum, perBox, loose);
            if (loose > 0)
                IncNumNailsInSchedule(NailList, w.Nail, w.KodrelProductCode, loose);
            for (const NailBoxCount& b : boxes) {
                TOrderList& box = AddOrderList(false, -1, OrderList);
                box.MaterialLabel_ = nails.GetSizeofBox(b.BoxIndex) + u' ' + nails.GetNailDescription();
                // The price is looked up by the label, so the label has to be set first.
                box.UnitCost = costs.GetCost(box.MaterialLabel_);
                box.KodrelProductCode = nails.GetKODRELCODE(b.BoxIndex);
                box.IsBoxOfNails_ = true;
                box.ProgramGeneratedList = {u',' + Int_to_Str(b.Boxes) + u',' + Round2(b.Boxes * box.UnitCost)};
            }
        }
    }

    // 10. Brackets in boxes.
    if (SystemData.GetBracketsAsBoxes()) {
        // The cost data is built for the first bracket that comes in boxes of more than one, and
        // not at all when there is none.
        std::optional<TConnectCostData> costs;
        for (qsizetype i = 0; i < OrderList.size(); ++i) {
            if (!OrderList.at(i).IsBracket)
                continue;
            const TConnectionDesignData* data = catalogue.find(OrderList.at(i).MaterialLabel_);
            if (!data || data->GetBracketsPerBox() <= 1)
                continue;
            if (!costs) {
                const QString db = SystemData.GetDataBaseSystemPath(SystemPath, false);
                const QString odb = SystemData.GetDataBaseSystemPath(SystemPath, true);
                costs.emplace(SystemPath, db, odb, QString(),
                              ClientData.GetBracketCostProfileToUse(db, odb, SystemData.GetLastFilePath(),
                                                                    SystemData.GetLastFileName()),
                              false, VanrUserID);
            }
            // BoxBrackets may insert a box item in front of the loose brackets, and the growth of
            // the list shows it. With the bracket at 4, the box is then at 4 and the loose item at
            // 5; i becomes 5 and the loop goes on at 6, so loose brackets are not boxed a second
            // time.
            const qsizetype before = OrderList.size();
            const qsizetype loose = BoxBrackets(OrderList, i, data->GetBracketsPerBox(),
                                                costs->GetCostPerBox(OrderList.at(i).MaterialLabel_));
            // Past the box item and the loose bracket item, when there is one.
            i += OrderList.size() - before;
            Q_UNUSED(loose);
        }
    }

    // 11. Adopted lengths and the lengths grouped by hand.
    for (TOrderList& item : OrderList) {
        // The adopted lengths are built anew from the lines: length, stock length from the fifth
        // field, number and cost. Boxes exist by now and get records too, while items cut in step
        // 7 have just their lineal lines left.
        item.AdoptedListArray.clear();
        for (const QString& line : std::as_const(item.ProgramGeneratedList))
            AddOrderScheuleArray(item.AdoptedListArray, ExtractCommaWord(line, 1), ExtractCommaWord(line, 5),
                                 Str_to_Int(ExtractCommaWord(line, 2)), Str_to_Real(ExtractCommaWord(line, 3)));
        QString material = item.MaterialLabel_;
        // Grouped lengths are looked up under label and treatment text with a blank between them.
        if (!item.LOSPString_.isEmpty())
            material += u' ' + item.LOSPString_;
        // Lengths grouped in the job come first. Roof data is asked only when the job has no entry
        // for the item or there is no job data.
        if (TakeoffData && TakeoffData->SetOverRideOrderLengthPtr(Level, material, false))
            DoTakeOffGroupedOrderLengths(item, *TakeoffData, Level, material);
        else if (RoofData)
            DoRoofDataGroupedOrderLengths(item, *RoofData, material);
    }

    // 12. Bar codes. The product-code table is only read here.
    {
        const TKodrelCodes codes(SystemPath);
        for (TOrderList& item : OrderList) {
            if (item.KodrelProductCode.isEmpty())
                continue;
            // A final product code already known is preferred over the plain one for the lookup.
            const QString code = item.FinalKodrelProductCode.isEmpty() ? item.KodrelProductCode
                                                                       : item.FinalKodrelProductCode;
            const QString firstLength = item.AdoptedListArray.isEmpty() ? QString()
                                                                        : item.AdoptedListArray.first().SupplyLength;
            // The lookup gets a copy to write to, starting with the present final code. An empty
            // result leaves the item's code and its lineal metre flag as they were.
            QString finalCode = item.FinalKodrelProductCode;
            QString tavrenn;
            item.KodrelBarCode_ =
                codes.GetProductBarCode(code, item.FinishGrade, item.Grade, item.MaterialDepth_, item.MaterialWidth,
                                        item.TreatmentClass, item.LOSPTreated, true, firstLength, finalCode, tavrenn);
            item.TavrennBarCode = tavrenn;
            if (!finalCode.isEmpty()) {
                item.FinalKodrelProductCode = finalCode;
                item.PlaceInXMLFileAsLM = codes.GetWriteInLM(finalCode);
            }
        }
    }

    // 13. The job's cost increases of the level.
    if (TakeoffData) {
        const int count = TakeoffData->GetNumOrderScheduleCostIncrease(Level);
        for (int p = 0; p < count; ++p) {
            QString label;
            double percent = 0.0, overrideCost = 0.0, overrideUnit = 0.0;
            bool yard = false, saw = false, sawSet = false;
            TakeoffData->GetOrderScheduleCostIncrease(p, Level, label, percent, overrideCost, overrideUnit, yard, saw,
                                                      sawSet);
            for (TOrderList& item : OrderList) {
                // Label and treatment text are joined without a blank here, unlike the key for
                // grouped lengths. The saw flag counts only when the stored increase has it set,
                // and the first item that matches takes the increase.
                if (item.MaterialLabel_ + item.LOSPString_ == label && (!sawSet || item.IsItemToBeCutBySaw == saw)) {
                    item.PercentageIncrease = percent;
                    item.OverRideCost = overrideCost;
                    item.OverRideUnitCost = overrideUnit;
                    item.SuppliedByYard = yard;
                    item.MarkupSet = true;
                    break;
                }
            }
        }
    }

    // 14. The job header's cost increases.
    for (TOrderList& item : OrderList) {
        // The first rate that is not zero and suits the item wins: overall, then metal, then
        // timber. It replaces a percentage set by the level's increases above, so this step must
        // come after them; without such a rate that percentage stays.
        if (ClientData.GetOverAllCostIncrease() != 0.0) {
            item.PercentageIncrease = ClientData.GetOverAllCostIncrease();
        } else if (ClientData.GetMetalCostIncrease() != 0.0 &&
                   (item.IsBoxOfNails_ || item.IsBoxOfBrackets || item.IsBracket)) {
            item.PercentageIncrease = ClientData.GetMetalCostIncrease();
        } else if (ClientData.GetTimberCostIncrease() != 0.0 &&
                   (item.ISTimber_ || item.IsCutToLengthBlocking || item.IsFloorSheet)) {
            item.PercentageIncrease = ClientData.GetTimberCostIncrease();
        }
        item.MarkupSet = true;
    }
}

// Shares a cost by the number of steel-to-timber pieces: 100.00 with 2 of 5 pieces gives 40.00 and
// 60.00. With no such pieces all of it is material, and when the number of pieces is unknown all
// of it is steel to timber, which also avoids dividing by zero.
void SplitSteelToTimberCost(double Cost, int NumOffSteelToTimber, int Pieces, double& SteelToTimber,
                            double& Material)
{
    if (NumOffSteelToTimber <= 0) {
        SteelToTimber = 0.0;
        Material = Cost;
    } else if (Pieces <= 0) {
        SteelToTimber = Cost;
        Material = 0.0;
    } else {
        SteelToTimber = Cost * NumOffSteelToTimber / Pieces;
        Material = Cost * (Pieces - NumOffSteelToTimber) / Pieces;
    }
}

namespace {
// One function for the whole program, null until it is set. GetOverAllCost gives no total while it
// is null.
OrderScheduleCostRun s_costRun = nullptr;
}

// Returns the function set before, so a caller can put it back when done. Passing null takes the
// costing away.
OrderScheduleCostRun SetOrderScheduleCostRun(OrderScheduleCostRun Run)
{
    OrderScheduleCostRun previous = s_costRun;
    s_costRun = Run;
    return previous;
}

OrderScheduleCostRun orderScheduleCostRun()
{
    return s_costRun;
}

// Returns NaN when no cost function is set. NaN is not equal to anything, itself included, so
// callers must test for it with a function such as std::isnan and not by comparing.
double GetOverAllCost(const QString& SystemPath, TTakeoffData& TakeoffData, TTakeoffSystemdata& TakeoffSystemdata,
                      TLumoraClientdata& ClientData, TLumoraSystemData& SystemData, int Level, KXCanvas* Canvas)
{
    // Without the cost-only layout there is no total to give, and none is
    // made up.
    if (!s_costRun)
        return std::numeric_limits<double>::quiet_NaN();
    // the costing looks up its cost, size and connection files for every
    // member: each name is found on disk once for the run
    const SuitePaths::ResolveScope names;
    TakeoffOutputContext context;
    context.mct = ClientData.GetMaterialCodeType();
    context.SystemPath = SystemPath;
    context.DataBaseSystemPath = SystemData.GetDataBaseSystemPath(SystemPath, false);
    context.OrigionalDataBaseSystemPath = SystemData.GetDataBaseSystemPath(SystemPath, true);
    context.LumoraSystemData = &SystemData;
    context.LumoraClientData = &ClientData;
    context.TakeoffSystemData = &TakeoffSystemdata;
    context.SpecifyIBeamHoles = true;
    context.ShowPostByOthers = true;
    context.CostProfile = context.timberCostProfile(SystemData.GetLastFilePath(), SystemData.GetLastFileName());
    // The job's schedule sorted again, on a copy: costing changes nothing.
    bool penetrations = false;
    const QList<TSchedulePointer> schedule =
        SetScheduleList(context, TakeoffData.GetStartMemberSchedule(), TakeoffData, penetrations, false);
    QList<TOrderList> orders;
    TNewNumNails nails;
    // Built with blocking in packs and without roof data, so grouped lengths can come from the job
    // alone. The list starts empty, as SetOrderScheduleList adds to what it is given, and the nail
    // list is dropped afterwards.
    SetOrderScheduleList(orders, SystemPath, &TakeoffData, ClientData, SystemData, schedule, Level,
                         TakeoffData.GetNumberOfFloors(), nails, false, false, true, nullptr);
    // The total is whatever the cost function returns for the list. The items live until this call
    // is over, so the function must not keep references to them.
    const double total = s_costRun(Canvas, orders, SystemPath, TakeoffData, ClientData, SystemData, Level);
    DisposeOrderList(orders);
    return total;
}

} // namespace TakeOffScheduleUnit
