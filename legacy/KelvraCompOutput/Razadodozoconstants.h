#pragma once

#include <array>

// The wind module's enumerations and the label tables the result records
// and the printouts are named with. Stored values: never reorder.
namespace Razadodozoconstants {

// 1989 input: kind of structure
enum BuildingTypes : int { _Enclosed, _Canopy, _Free_Roof, _Free_Wall };
// 2002 input: roof type of the building and of its ends B and D
enum TBuildingType : int { Hip, Gable, Skillon, Canopy, Free_Roof, Free_Wall, D_Gable };
// 2002 wind region
enum RegionType : int { A1, A2, A3, A4, A5, A6, A7, B, C, D, WW };
// where a result belongs
enum TBuildingLocation : int {
    WindWall,
    LeeWall,
    SideWall,
    UnderFloor,
    UpRoof,
    DownRoof,
    CrossRoof,
    Internal,
    LocalWallPressure,
    Canopy_,
    FreeRoof,
    FreeWall,
    Friction
};
// limit state of a pressure: strength, working stress, serviceability
enum TForceTypes : int { LSStrength, WS, LSServiceability };
enum BuildingAreaType : int {
    bat_WallA,
    bat_WallB,
    bat_WallC,
    bat_WallD,
    bat_RoofA,
    bat_RoofB,
    bat_RoofC,
    bat_RoofD,
    bat_Floor
};

// Direction values: the eight compass points from north going west, then
// "any direction".
inline constexpr int DirectionCount = 8;
inline constexpr int AnyDirection = 8;

inline constexpr std::array<const char*, 11> RegionTypeStr = {"A1", "A2", "A3", "A4", "A5", "A6",
                                                              "A7", "B",  "C",  "D",  "W"};
inline constexpr std::array<const char*, 9> DirectionTypeStr = {
    "North", "North West", "West", "South West", "South", "South East", "East", "North East", "Any"};
inline constexpr std::array<const char*, 9> DirectionTypeShortStr = {"N", "NW", "W", "SW", "S",
                                                                     "SE", "E", "NE", "Any"};
inline constexpr std::array<const char*, 7> BuildingTypeStr = {
    "Hip", "Gable", "Skillon", "Canopy", "Free Standing Roof", "Free Standing Wall", "D/Gable"};
inline constexpr std::array<const char*, 13> BuildingLocationStr = {
    "Windward Wall", "Leeward Wall", "Side Wall", "Under Floor", "UpWind Slope", "DownWind Slope",
    "CrossWind Roof", "Internal", "      Local", "Canopy", "Free Roof", "Free Wall", "Friction"};
inline constexpr std::array<const char*, 9> BuildingAreaStr = {"Wall A", "Wall B", "Wall C", "Wall D", "Roof A",
                                                               "Roof B", "Roof C", "Roof D", "Floor"};

// The direction turned by 90 degrees (two compass points); "any" stays.
int RotateBy90(int direction);
// The compass neighbours of a direction 0..7, taken round the eight points.
int PreviousDirection(int direction);
int NextDirection(int direction);

} // namespace Razadodozoconstants
