// The order side of the job root: what each level ordered and sent to the
// saw, the cost increases and overrides per material, and the totals and
// texts of the order.

#include "model/takeoff/TTakeoffData.h"

#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

namespace {

// Shared range check for the accessors below. Positions run from 0 to size minus 1, so a list of 3
// takes 0, 1 and 2 but not -1 or 3, and an empty list takes none.
template <typename List>
bool inList(const List& list, int i)
{
    return i >= 0 && i < list.size();
}

} // namespace

int TTakeoffData::GetNumberofItemsTOBeCutBySaw(int Level) const
{
    return validFloor(Level) ? int(LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw.size()) : 0;
}

// Sets the count before the Put methods below fill the entries. They ignore a position outside the
// list rather than growing it.
void TTakeoffData::PutNumberOfItemsTOBeCutBySaw(int Level, int I)
{
    if (!validFloor(Level))
        return;
    QList<TItemsToBeCutBySaw>& items = LevelItemsToBeCutBySaw[Level].ItemsToBeCutBySaw;
    // Clearing first makes every entry a fresh default, so going from 5 items to 3 keeps none of
    // the old marks. A negative count leaves the list empty.
    items.clear();
    items.resize(std::max(I, 0));
}

QString TTakeoffData::GetItemsTOBeCutBySawMark(int Level, int I) const
{
    if (!validFloor(Level) || !inList(LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw, I))
        return QString();
    return LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw.at(I).Mark;
}

void TTakeoffData::PutItemsTOBeCutBySawMark(int Level, int I, const QString& S)
{
    if (validFloor(Level) && inList(LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw, I))
        LevelItemsToBeCutBySaw[Level].ItemsToBeCutBySaw[I].Mark = S;
}

// A bad level or position reads as Stock_Length, which a real item can hold too.
// GetCurrentMarkCutBySaw_ tells the two apart through its return value.
TCutToType TTakeoffData::GetItemsTOBeCutBySawCutTo(int Level, int I) const
{
    if (!validFloor(Level) || !inList(LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw, I))
        return Stock_Length;
    return LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw.at(I).CutTo;
}

void TTakeoffData::PutItemsTOBeCutBySawCutTo(int Level, int I, TCutToType S)
{
    if (validFloor(Level) && inList(LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw, I))
        LevelItemsToBeCutBySaw[Level].ItemsToBeCutBySaw[I].CutTo = S;
}

bool TTakeoffData::GetCurrentMarkCutBySaw_(const QString& Mark, int Level, TCutToType& CutTo) const
{
    // Set before the first exit, so the caller has a defined value even when false comes back.
    CutTo = Stock_Length;
    if (!validFloor(Level))
        return false;
    for (const TItemsToBeCutBySaw& item : LevelItemsToBeCutBySaw.at(Level).ItemsToBeCutBySaw) {
        // The comparison is case-sensitive and the first match ends the search, so a later item
        // with the same mark is not reached.
        if (item.Mark == Mark) {
            CutTo = item.CutTo;
            return true;
        }
    }
    return false;
}

// The blocking items form one list with the level kept in each entry, so there is no level to
// check here. Earlier entries are dropped and S blank ones take their place.
void TTakeoffData::PutNumberofBlockingItemsToBeCutBySaw(int S)
{
    BlockingItemsToBeCutBySaw.clear();
    BlockingItemsToBeCutBySaw.resize(std::max(S, 0));
}

QString TTakeoffData::GetBlockingItemsToBeCutBySawMaterial(int I) const
{
    return inList(BlockingItemsToBeCutBySaw, I) ? BlockingItemsToBeCutBySaw.at(I).Material : QString();
}

void TTakeoffData::PutBlockingItemsToBeCutBySawMaterial(int I, const QString& S)
{
    if (inList(BlockingItemsToBeCutBySaw, I))
        BlockingItemsToBeCutBySaw[I].Material = S;
}

int TTakeoffData::GetBlockingItemsToBeCutBySawFloorLevel(int I) const
{
    return inList(BlockingItemsToBeCutBySaw, I) ? BlockingItemsToBeCutBySaw.at(I).FloorLevel : 0;
}

void TTakeoffData::PutBlockingItemsToBeCutBySawFloorLevel(int I, int S)
{
    if (inList(BlockingItemsToBeCutBySaw, I))
        BlockingItemsToBeCutBySaw[I].FloorLevel = S;
}

QString TTakeoffData::GetBlockingItemsToBeCutBySawCutIntoLengthsOf(int I) const
{
    return inList(BlockingItemsToBeCutBySaw, I) ? BlockingItemsToBeCutBySaw.at(I).CutIntoLengthsOfStr : QString();
}

void TTakeoffData::PutBlockingItemsToBeCutBySawCutIntoLengthsOf(int I, const QString& S)
{
    if (inList(BlockingItemsToBeCutBySaw, I))
        BlockingItemsToBeCutBySaw[I].CutIntoLengthsOfStr = S;
}

bool TTakeoffData::GetCurrentMaterielBlockingItemsToBeCutBySaw(const QString& Material, const QString& LOSPString,
                                                               QString& CutIntoLengthsOfStr) const
{
    // The stored Material has to hold the same joined text: "90x45" with "H3" is looked up as
    // "90x45 H3", and with an empty LOSPString as plain "90x45".
    const QString key = LOSPString.isEmpty() ? Material : Material + u' ' + LOSPString;
    for (const TBlockingItemsToBeCutBySaw& b : BlockingItemsToBeCutBySaw) {
        if (b.Material == key) {
            CutIntoLengthsOfStr = b.CutIntoLengthsOfStr;
            return true;
        }
    }
    // Emptied on a miss, so that text left from an earlier lookup cannot pass for a result.
    CutIntoLengthsOfStr.clear();
    return false;
}

int TTakeoffData::GetNumOrderScheduleCostIncrease(int Level) const
{
    return validFloor(Level) ? int(EachLevelOrderScheduleCostIncrease.at(Level).OrderScheduleCostIncrease.size())
                             : 0;
}

// Positions count from 0 up to GetNumOrderScheduleCostIncrease minus 1. The label comes back with
// the treatment text already joined to it, as PutOrderScheduleCostIncrease stored it.
void TTakeoffData::GetOrderScheduleCostIncrease(int Pos, int Level, QString& Material_Label_,
                                                double& PercentageIncrease_, double& OverRideCost_,
                                                double& OverRideUnitCost_, bool& SuppliedByYard, bool& ItemCutBySaw_,
                                                bool& CutBySawSet_) const
{
    if (!validFloor(Level) || !inList(EachLevelOrderScheduleCostIncrease.at(Level).OrderScheduleCostIncrease, Pos)) {
        Material_Label_.clear();
        PercentageIncrease_ = 0.0;
        OverRideCost_ = 0.0;
        OverRideUnitCost_ = 0.0;
        return;
    }
    const TOrderScheduleCostIncrease& c = EachLevelOrderScheduleCostIncrease.at(Level).OrderScheduleCostIncrease.at(Pos);
    Material_Label_ = c.Material_Label;
    PercentageIncrease_ = c.PercentageIncrease;
    OverRideCost_ = c.OverRideCost;
    OverRideUnitCost_ = c.OverRideUnitCost;
    SuppliedByYard = c.PlaceInYardOrderSchedule;
    ItemCutBySaw_ = c.ItemCutBySaw;
    CutBySawSet_ = c.CutBySawSet;
}

// The joined label and the saw flag together identify an entry, so one material can have two on a
// level, one cut by the saw and one not. A second call with the same key overwrites the amounts
// instead of adding an entry.
void TTakeoffData::PutOrderScheduleCostIncrease(const QString& Material_Label_, const QString& TreatmentLabel,
                                                int Level_, double PercentageIncrease_, double OverRideCost_,
                                                double OverRideUnitCost_, bool SuppliedByYard, bool ItemCutBySaw_)
{
    if (!validFloor(Level_))
        return;
    // Joined without a space, unlike the blocking key: "LVL" and "H3" give "LVLH3".
    const QString key = Material_Label_ + TreatmentLabel;
    QList<TOrderScheduleCostIncrease>& list = EachLevelOrderScheduleCostIncrease[Level_].OrderScheduleCostIncrease;
    auto it = std::find_if(list.begin(), list.end(), [&](const TOrderScheduleCostIncrease& c) {
        return c.Material_Label == key && c.ItemCutBySaw == ItemCutBySaw_;
    });
    if (it == list.end()) {
        list.append(TOrderScheduleCostIncrease());
        // Appending can move the list's storage and make the old iterator stale, so it is taken
        // again from the new end.
        it = list.end() - 1;
    }
    it->Material_Label = key;
    it->PercentageIncrease = PercentageIncrease_;
    it->OverRideCost = OverRideCost_;
    it->OverRideUnitCost = OverRideUnitCost_;
    it->PlaceInYardOrderSchedule = SuppliedByYard;
    it->ItemCutBySaw = ItemCutBySaw_;
    it->CutBySawSet = true;
}

void TTakeoffData::ClearOrderScheduleCostIncrease(int Level)
{
    if (validFloor(Level))
        EachLevelOrderScheduleCostIncrease[Level].OrderScheduleCostIncrease.clear();
}

// Zeroes the amounts but keeps the entries with their labels and their yard and saw flags. Count
// and positions stay as they were, whereas ClearOrderScheduleCostIncrease removes the entries.
void TTakeoffData::ClearOrderScheduleCostIncreaseComponentOnly(int Level)
{
    if (!validFloor(Level))
        return;
    for (TOrderScheduleCostIncrease& c : EachLevelOrderScheduleCostIncrease[Level].OrderScheduleCostIncrease) {
        c.PercentageIncrease = 0.0;
        c.OverRideCost = 0.0;
        c.OverRideUnitCost = 0.0;
    }
}

// The cost and joist text accessors from here on check Level with validFloor alone, so the arrays
// in TakeOffdataVariables must cover every floor it accepts. A bad level reads as zero or empty
// text, and a write to it is dropped.
double TTakeoffData::GetOrderScheduleCost(int Level) const
{
    return validFloor(Level) ? TakeOffdataVariables.OrderScheduleCost.at(Level) : 0.0;
}

double TTakeoffData::GetOrderScheduleShippingCost_(int Level) const
{
    return validFloor(Level) ? TakeOffdataVariables.OrderScheduleShippingCost.at(Level) : 0.0;
}

double TTakeoffData::GetOrderScheduleDiscountCost(int Level) const
{
    return validFloor(Level) ? TakeOffdataVariables.OrderScheduleDiscountCost.at(Level) : 0.0;
}

void TTakeoffData::PutOrderScheduleCost(int Level, double S)
{
    if (validFloor(Level))
        TakeOffdataVariables.OrderScheduleCost[Level] = S;
}

void TTakeoffData::PutOrderScheduleShippingCost(int Level, double S)
{
    if (validFloor(Level))
        TakeOffdataVariables.OrderScheduleShippingCost[Level] = S;
}

void TTakeoffData::PutOrderScheduleDiscountCost(int Level, double S)
{
    if (validFloor(Level))
        TakeOffdataVariables.OrderScheduleDiscountCost[Level] = S;
}

QString TTakeoffData::GetJoistSpacings(int Level) const
{
    return validFloor(Level) ? TakeOffdataVariables.JoistSpacings.at(Level) : QString();
}

QString TTakeoffData::GetJoistSizes(int Level) const
{
    return validFloor(Level) ? TakeOffdataVariables.JoistSizes.at(Level) : QString();
}

void TTakeoffData::PutJoistSpacings(int Level, const QString& S)
{
    if (validFloor(Level))
        TakeOffdataVariables.JoistSpacings[Level] = S;
}

void TTakeoffData::PutJoistSizes(int Level, const QString& S)
{
    if (validFloor(Level))
        TakeOffdataVariables.JoistSizes[Level] = S;
}

// The list is taken by value, so sorting leaves the caller's copy as it was. Entries are compared
// as integers because text order would put "1200" before "450". With 600, 450, 300 the first pass
// gives 300, 600, 450 and the second 300, 450, 600.
QString TTakeoffData::JoinSpacings(QStringList Spacings)
{
    // every later entry smaller than entry i is swapped into place i
    for (qsizetype i = 0; i < Spacings.size(); ++i)
        for (qsizetype j = i + 1; j < Spacings.size(); ++j)
            if (KelvraCompString::Str_to_Int(Spacings.at(j)) < KelvraCompString::Str_to_Int(Spacings.at(i)))
                Spacings.swapItemsAt(i, j);
    return Spacings.join(QLatin1Char(','));
}

// Rebuilds both texts of each floor by walking JoistData. This moves its current joist, so a
// caller in the middle of a walk of its own loses its place.
void TTakeoffData::StoreJoistSpacingsAndSizes(MaterialCodeTypeSet mct, const QString& SystemPath)
{
    for (int floor = 1; floor <= GetNumberOfFloors(); ++floor) {
        QStringList spacings;
        QStringList sizes;
        // True means the first joist is already current, so the loop reads before it steps. A
        // floor without joists goes on with empty lists, which replace its earlier texts with
        // empty ones.
        if (JoistData.SetJoistAreaToStart(floor)) {
            do {
                const QString spacing = QString::number(JoistData.GetJoistSpacing());
                if (!spacings.contains(spacing, Qt::CaseInsensitive))
                    spacings.append(spacing);
                const QString size = TakeoffUtilities::SetSizeStr(
                    mct, JoistData.GetJoistMaterial(), JoistData.GetJoistDepth(), JoistData.GetJoistWidth(),
                    JoistData.GetJoistGrade(), SystemPath, 1);
                if (!sizes.contains(size, Qt::CaseInsensitive))
                    sizes.append(size);
            } while (JoistData.SetNextJoist());
        }
        PutJoistSpacings(floor, JoinSpacings(spacings));
        // Sizes stay in the order in which they were first met; only the spacings are sorted.
        PutJoistSizes(floor, sizes.join(QLatin1Char(',')));
    }
}
