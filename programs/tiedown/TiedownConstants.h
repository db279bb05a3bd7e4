#pragma once

#include <QString>

#include <array>

// The tables the tie-down program shares between its force calculation,
// its connection catalogue and its printout: the connection locations, the
// joint groups of the timber, the wind classes and the net uplift
// pressures of the floor-level connections.
namespace TiedownConstants {

// Stored in the job and catalogue files as their ordinal numbers.
enum TTiedownLocations : int {
    Batt,
    Ridge_to_wall,
    Raft_to_Raft,
    UPurlin_to_wall,
    Raft_to_beam,
    Raft_to_wall,
    Beam_to_stud,
    stud_to_plate,
    plate_to_joist,
    joist_to_bearer,
    bearer_to_stumps,
};
inline constexpr int TiedownLocationCount = 11;

enum TJointGroup : int { J2, J3, J4, JD4, JD5, JD6 };
inline constexpr int JointGroupCount = 6;

// True for an ordinal read from a file that names a location or a joint
// group; anything else must not index the tables.
bool IsTiedownLocation(int Value);
bool IsJointGroup(int Value);
// The ordinal as it is when it names one, else the first (Batt, J2).
TTiedownLocations ToTiedownLocation(int Value);
TJointGroup ToJointGroup(int Value);

// Indexed by the enumerations' ordinals.
extern const std::array<QString, TiedownLocationCount> TieDownLocationNames;
extern const std::array<QString, JointGroupCount> JointGroupNames;

// Serviceability, permissible and ultimate wind speed (m/s) of the wind
// classes N1 to N6 (rows 0 to 5 here, 1 to 6 in the classes' numbering);
// the cyclonic classes C1 to C4 are N3 to N6.
inline constexpr int WindClassCount = 6;
inline constexpr int UltimateSpeedColumn = 2;
inline constexpr std::array<std::array<int, 3>, WindClassCount> WindClassSpeeds{{
    {26, 28, 34},
    {26, 33, 40},
    {32, 41, 50},
    {39, 50, 61},
    {47, 60, 74},
    {55, 70, 86},
}};

// Net uplift pressures (kPa) by location group (rows 1 to 3), wind class
// step and roof type (0 sheet roof, 1 other roof). Non-cyclonic steps are
// N1 to N4, cyclonic steps C1 to C3.
using RoofTypePair = std::array<double, 2>;
inline constexpr std::array<std::array<RoofTypePair, 4>, 3> NonCyclonicUpliftTable{{
    {{{0.0, 0.0}, {0.0, 0.0}, {1.01, 0.61}, {1.82, 1.42}}},
    {{{0.0, 0.0}, {0.0, 0.0}, {1.01, 0.61}, {1.82, 1.42}}},
    {{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}}},
}};
inline constexpr std::array<std::array<RoofTypePair, 3>, 3> CyclonicUpliftTable{{
    {{{1.2, 1.0}, {2.1, 2.0}, {3.8, 3.8}}},
    {{{1.2, 1.0}, {2.1, 2.0}, {3.8, 3.8}}},
    {{{0.6, 0.5}, {1.8, 1.7}, {3.8, 3.8}}},
}};
// Dead load (kg/m²) of the structure below a floor-level connection that
// the table pressures leave out; added at 0.008 kPa per kg/m².
inline constexpr std::array<RoofTypePair, 3> UpliftDeadLoadAllowance{{
    {1.7, 2.2},
    {2.1, 2.6},
    {3.0, 3.5},
}};

// The catalogue of connections in the program folder, and the sub-folder
// of their pictures and drawings.
inline const QString TieDownsFileName = QStringLiteral("Tiedowns.DTA");
inline const QString TieDownPicturesFolder = QStringLiteral("TieDown Pictures");

} // namespace TiedownConstants
