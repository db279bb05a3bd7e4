#pragma once

#include <QString>

class TTieDowndata;

// The default loads dialog's rules, without a window: the wind class items
// and the ultimate speeds they stand for, what the dialog shows of a job and
// what OK and Cancel accept.
namespace TieDownDefaultLoadsRules {

inline const QString NoWindSpeed = QStringLiteral("No wind speed has been set.");
inline const QString NoRegion = QStringLiteral("You have not selected a wind region.");

// "Select Region": 0 "A && B", 1 "C && D", -1 nothing chosen.
enum TRegion { NoRegionChosen = -1, RegionAB = 0, RegionCD = 1 };

// The row (1 to 6) of the wind class table an item stands for; 0 for none.
int RowOfItem(TRegion Region, int Item);
// The item of a row in a region's group; -1 when the group has none.
int ItemOfRow(TRegion Region, int Row);
// The ultimate wind speed of a row (1 to 6); 0 for any other.
double UltimateSpeedOfRow(int Row);

// What the dialog shows and edits.
struct TDefaultLoadsState {
    TRegion Region = RegionAB;
    int ABItem = 0;
    int CDItem = 0;
    double BattenDL = 0, RoofDL = 0, WallDL = 0, UpperFloorDL = 0, LowerFloorDL = 0;
    bool IsSheetRoof = false;
};

TDefaultLoadsState OnShowing(const TTieDowndata& Data);

enum class TFocus { None, Region };
struct TResult {
    bool Ok = true;
    QString Message;
    TFocus Focus = TFocus::None;
};

// OK: checks the state and, when it passes, stores it in the job defaults.
TResult Ok(const TDefaultLoadsState& State, TTieDowndata& Data);
// Cancel: refused while the job has no wind speed.
TResult Cancel(const TTieDowndata& Data);

} // namespace TieDownDefaultLoadsRules
