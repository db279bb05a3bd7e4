#pragma once

#include "legacy/KelvraCompOutput/KELVRAConnectDataClass.h"

#include <QString>

#include <array>
#include <limits>

// The design of a bolted moment end-plate connection: the joint actions
// resolved into flange forces, then the welds, bolts, end plate and column
// checks, each a ratio of action to design capacity (φ = 0.9; 0.8 is in the
// bolt and weld capacities).
namespace KELVRAConnectCalculationUnit {

using KELVRAConnectDataClass::TConnectionDataClass;

// A check whose capacity is nil (no table value, no bolts, no plate): no
// ratio, the check fails.
inline constexpr double NoCapacity = std::numeric_limits<double>::infinity();

struct SectionDataRec {
    double Z = 0;     // 10^3 mm3
    double CSA = 0;   // mm2
    double width = 0;
    double depth = 0;
    double Flange_Thk = 0;
    double Flange_fy = 0;
    double web_fy = 0;
    double Web_thk = 0;
    double FilletRadius = 0; // taken as the flange thickness
};

inline constexpr std::array<int, 8> BoltDiameters{8, 10, 12, 16, 20, 24, 30, 36};
// kN per bolt; row 0 grade 4.6, row 1 grade 8.8
inline constexpr std::array<std::array<double, 8>, 2> BoltTensionCapacity{
    {{0, 0, 27.0, 50.2, 78.4, 113.0, 180.0, 261.0}, {0, 0, 0, 104.0, 163.0, 234.0, 373.0, 0}}};
// 8.8 bolts as the design tables give them; 4.6 bolts 0.8 x 0.62 x 400 MPa
// over the core area (threads in the shear plane)
inline constexpr std::array<double, 8> BoltCoreArea{0, 0, 76.2, 144, 225, 324, 519, 759}; // mm2
double BoltShearCapacity(int gradeIndex, int diameterIndex);
inline constexpr std::array<double, 8> BoltShearCapacity88{0, 0, 0, 82.7, 129.0, 186.0, 291.0, 0};
inline constexpr std::array<int, 7> WeldSizes{3, 4, 5, 6, 8, 10, 12};
inline constexpr std::array<double, 7> WeldCapacity{0.417, 0.557, 0.696, 0.835, 1.11, 1.39, 1.67}; // kN/mm

// 0 for a grade text beginning "4.6", else 1.
int BoltGradeIndex(const QString& grade);
// Position in BoltDiameters, 0 for a diameter not in the list.
int BoltDiameterIndex(int diameter);
// 480/410 for an E48 weld grade, otherwise 1.
double WeldGradeFactor(const QString& weldGrade);

// False (with `problem`) when the size is not in the steel database.
bool SetSteelPropEditBoxes(const QString& DataFolder, const QString& Section, const QString& Size,
                           const QString& Grade, SectionDataRec& Result, QString* problem = nullptr);

// Designs the connection into its UBResultsRecord; a missing steel size
// leaves it not designed, with the reason.
void CalcUBEndPlateClick(TConnectionDataClass& Connection, const QString& DataFolder);

} // namespace KELVRAConnectCalculationUnit
