#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

class TDesignData;

// "Crossing Members": the members crossing an I-beam floor whose stiffness
// the floor-dynamics check takes (depth, width and spacing in mm; the
// grade an AS1720 grade name or a modulus of elasticity in MPa).
namespace CrossingMemberRules {

struct CrossingValues {
    int Depth = 19;
    int Width = 100;
    int Spacing = 100;
    int Location = 3;
    QString Grade = QStringLiteral("3000");
};

inline constexpr int MaxDepth = 200;
inline constexpr int MaxWidth = 1000;
inline constexpr int MaxSpacing = 10000;

// What the dialog shows for the mark: each size at least 1, the location
// as laid out (3).
CrossingValues FromMark(const TDesignData& Mark);
// "Chipboard Defaults".
CrossingValues ChipboardDefaults();
void StoreCrossing(TDesignData& Mark, const CrossingValues& Values);

const QStringList& Notes();

} // namespace CrossingMemberRules

// "Select marks to delete": marks of the job's design file that were not
// drawn in the takeoff program.
namespace DeleteMarksRules {

inline const QString AllFromTakeoff = QStringLiteral(
    "All of the marks have been entered from the Takeoff Program.\nThese can only be deleted from the Takeoff Program.");

QStringList DeletableMarks(MaterialCodeTypeSet Mct, const QString& FPath, const QString& FName,
                           const QString& SystemPath);
// Deletes each mark; false when a deletion failed (the others are done).
bool DeleteMarks(const QString& FPath, const QString& FName, const QStringList& Marks);

} // namespace DeleteMarksRules
