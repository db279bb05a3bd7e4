/*
 * Translates between the dialog's radio items and the rows of the wind class table, and carries
 * the defaults between the job and a plain state. The job keeps a speed and a cyclonic flag, not
 * an item, so OnShowing searches the table for the speed while Ok goes from item to row to speed.
 * Ok finishes its checks before its first store, so a refused state changes nothing.
 */
#include "programs/tiedown/TieDownDefaultLoadsRules.h"

#include "programs/tiedown/TiedownConstants.h"
#include "programs/tiedown/TiedownDataClass.h"

#include <array>

namespace TieDownDefaultLoadsRules {

namespace {

// rows of the items: "N1", "N3", "N2", "N4" and "C1", "C3", "C2"
constexpr std::array<int, 4> ABRows{1, 3, 2, 4};
// C1 shares row 3 with N3 and C2 shares row 4 with N4, so a speed alone does not settle the class
// and the cyclonic flag is needed too.
constexpr std::array<int, 3> CDRows{3, 5, 4};

} // namespace

int RowOfItem(TRegion Region, int Item)
{
    if (Region == RegionAB && Item >= 0 && Item < int(ABRows.size()))
        return ABRows[std::size_t(Item)];
    if (Region == RegionCD && Item >= 0 && Item < int(CDRows.size()))
        return CDRows[std::size_t(Item)];
    return 0;
}

int ItemOfRow(TRegion Region, int Row)
{
    // Four tries cover the longer list; past the end of the shorter one RowOfItem gives 0, which
    // the Row > 0 test keeps from matching. Row 5 in region C & D gives item 1.
    for (int i = 0; i < 4; ++i)
        if (Row > 0 && RowOfItem(Region, i) == Row)
            return i;
    return -1;
}

double UltimateSpeedOfRow(int Row)
{
    if (Row < 1 || Row > TiedownConstants::WindClassCount)
        return 0;
    return TiedownConstants::WindClassSpeeds[std::size_t(Row - 1)][TiedownConstants::UltimateSpeedColumn];
}

TDefaultLoadsState OnShowing(const TTieDowndata& Data)
{
    TDefaultLoadsState s;
    int row = 0;
    // The exact comparison works for speeds Ok took from this same table. Without a match the
    // state keeps its initial A & B region and first item.
    for (int r = 1; r <= TiedownConstants::WindClassCount && row == 0; ++r)
        if (UltimateSpeedOfRow(r) == Data.GetDefaultWindSpeed())
            row = r;
    if (row > 0) {
        if (Data.GetDefaultCyclonic()) {
            s.Region = RegionCD;
            s.CDItem = ItemOfRow(RegionCD, row);
        } else {
            s.ABItem = ItemOfRow(RegionAB, row);
        }
    }
    s.BattenDL = Data.GetDefaultBattenDL();
    s.RoofDL = Data.GetDefaultRoofDL();
    s.WallDL = Data.GetDefaultWallDL();
    s.UpperFloorDL = Data.GetDefaultUpperFloorDL();
    s.LowerFloorDL = Data.GetDefaultLowerFloorDL();
    s.IsSheetRoof = Data.GetDefaultIsSheetRoof();
    return s;
}

TResult Ok(const TDefaultLoadsState& State, TTieDowndata& Data)
{
    if (State.Region == NoRegionChosen)
        return {false, NoRegion, TFocus::Region};
    const int row = RowOfItem(State.Region, State.Region == RegionCD ? State.CDItem : State.ABItem);
    if (row == 0)
        return {false, NoWindSpeed, TFocus::None};
    Data.PutDefaultCyclonic(State.Region == RegionCD);
    Data.PutDefaultWindSpeed(UltimateSpeedOfRow(row));
    Data.PutDefaultBattenDL(State.BattenDL);
    Data.PutDefaultRoofDL(State.RoofDL);
    Data.PutDefaultWallDL(State.WallDL);
    Data.PutDefaultUpperFloorDL(State.UpperFloorDL);
    Data.PutDefaultLowerFloorDL(State.LowerFloorDL);
    Data.PutDefaultIsSheetRoof(State.IsSheetRoof);
    return {};
}

TResult Cancel(const TTieDowndata& Data)
{
    // Written as "not above 0" so that a NaN speed is refused as well.
    if (!(Data.GetDefaultWindSpeed() > 0))
        return {false, NoWindSpeed, TFocus::None};
    return {};
}

} // namespace TieDownDefaultLoadsRules
