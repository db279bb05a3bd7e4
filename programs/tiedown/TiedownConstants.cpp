/*
 * Holds the display texts of the tie-down locations and joint groups and guards the way from a
 * stored number to their enumerations: the two checks test the range, and the two conversions
 * build on them, so that what they return can index the name tables.
 */
#include "programs/tiedown/TiedownConstants.h"

namespace TiedownConstants {

// The order must follow TTiedownLocations; a name left out at the end would still compile and
// leave an empty string.
const std::array<QString, TiedownLocationCount> TieDownLocationNames{
    QStringLiteral("Roof battens to rafter/trusses"),
    QStringLiteral("Ridgeboards and hip rafters to walls"),
    QStringLiteral("Rafters to rafters at ridge"),
    QStringLiteral("Underpurlin to strutting beams/walls"),
    QStringLiteral("Rafter to beams, lintels, verandah beams"),
    QStringLiteral("Rafter/trusses to wall frame or floor frame"),
    QStringLiteral("Beams/lintels to studs/posts"),
    QStringLiteral("Studs to plates"),
    QStringLiteral("Bottom plates to floor joists or slab"),
    QStringLiteral("Floor joists to bearers or top plates"),
    QStringLiteral("Bearer to stumps, posts, piers"),
};

const std::array<QString, JointGroupCount> JointGroupNames{
    QStringLiteral("J2"), QStringLiteral("J3"), QStringLiteral("J4"),
    QStringLiteral("JD4"), QStringLiteral("JD5"), QStringLiteral("JD6"),
};

bool IsTiedownLocation(int Value)
{
    return Value >= 0 && Value < TiedownLocationCount;
}

bool IsJointGroup(int Value)
{
    return Value >= 0 && Value < JointGroupCount;
}

TTiedownLocations ToTiedownLocation(int Value)
{
    // Checked before the cast: 10 gives bearer_to_stumps, while 11 and -1 give Batt.
    return IsTiedownLocation(Value) ? static_cast<TTiedownLocations>(Value) : Batt;
}

TJointGroup ToJointGroup(int Value)
{
    return IsJointGroup(Value) ? static_cast<TJointGroup>(Value) : J2;
}

} // namespace TiedownConstants
