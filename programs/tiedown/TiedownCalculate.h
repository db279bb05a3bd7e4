#pragma once

#include <QString>

class TTieDowndata;

// The uplift force one tie-down connection must resist, for the current
// mark of a tie-down job. Wind speeds in m/s, pressures in kPa, dead loads
// entered in kg/m² and taken at 0.8 × 1/100 (0.008 kPa per kg/m²),
// lengths in mm, areas in m², forces in kN.
namespace TiedownCalculate {

// The force of the current mark into TieDownForce, CalculatedOk and
// ErrorString. Every missing input adds its message and the force is
// computed all the same; a force below 0 (or not a number) is 0.
void CalculateTieDownForce(TTieDowndata& TieDowndata);

// The location class (0 to 9) of the mark's location and lower-level flag.
int GetTieDownLocationClass(const TTieDowndata& TieDowndata);
// The fractional wind class step: 1 for N1 (or C1 on a cyclonic job), with
// straight-line steps between the classes' ultimate speeds and below the
// first class; 0 for no speed and above the last class.
double GetWindClassIndex(bool Cyclonic, double Speed);
// The net uplift pressure of a floor-level connection (kPa).
double GetNetUpliftPressure(const TTieDowndata& TieDowndata);
double InterpolateLinear(double x0, double x1, double y0, double y1, double x);
// Appends a message to the mark's ErrorString, after a line feed when it
// already holds one.
void AddTieDownError(TTieDowndata& TieDowndata, const QString& Message);

inline const QString NoBattenDL = QStringLiteral("No batten DL entered.");
inline const QString NoRoofDL = QStringLiteral("No roof DL entered.");
inline const QString NoWindSpeed = QStringLiteral("No wind speed has been selected.");
inline const QString NoWindLoadWidth = QStringLiteral("No wind load width has been enterd.");
inline const QString NoFixingSpacing = QStringLiteral("No fixing spacing has been entered.");
inline const QString NoRafterTrussSpacing = QStringLiteral("No rafter/truss spacing has been enterd.");
inline const QString NoBattenSpacing = QStringLiteral("No batten spacing has been entered.");

} // namespace TiedownCalculate
