#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

// "Select Wind Speed": wind classes of the Australian (N1 to N6, cyclonic
// C1 to C4) or New Zealand classification and their ultimate wind speeds
// (m/s).
namespace WindSpeedRules {

enum Region { RegionAB = 0, RegionCD = 1 };

// Class 1..6 (N1..N6); C1..C4 are classes 3..6 in cyclonic regions.
double UltimateSpeed(int WindClass);
// The class whose speed is exactly Speed; 0 when none is.
int ClassOfSpeed(double Speed);

// The items of each group, in the order they are laid out two a row
// (N1 beside N2, N3 beside N4 ...).
const QStringList& RegionItems();        // "A && B", "C && D" as captions
const QStringList& NonCyclonicItems();   // N1 .. N6
const QStringList& CyclonicItems();      // C1 .. C4
const QStringList& NewZealandItems();    // "Low" .. "Extra High"
double NewZealandSpeed(const QString& Item);   // 0 for none

// What the dialog shows: the panel, the region and the chosen item of the
// group in view (empty: none).
struct WindSelection {
    bool NewZealand = false;
    int Region = RegionAB;
    QString Item;
};

// The dialog's opening state for a stored speed and flag.
WindSelection OpenSelection(double UltimateWindSpeed, bool Cyclonic, MaterialCodeTypeSet MaterialCodeType);

// OK: the speed and flag of the selection; false with the message when
// nothing may be taken (nothing is then changed).
bool TakeSelection(const WindSelection& Selection, double& UltimateWindSpeed, bool& Cyclonic, QString* Why);

} // namespace WindSpeedRules
