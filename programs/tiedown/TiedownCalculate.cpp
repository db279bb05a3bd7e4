#include "programs/tiedown/TiedownCalculate.h"

#include "programs/tiedown/TiedownConstants.h"
#include "programs/tiedown/TiedownDataClass.h"

#include <cmath>

using namespace TiedownConstants;

namespace TiedownCalculate {

namespace {

// External pressure coefficient of the roof; internal coefficients of a
// cyclonic job (dominant openings) and of any other.
constexpr double Cpe = 0.9;
constexpr double CpiCyclonic = 0.7;
constexpr double CpiOther = 0.2;
// Added to each floor dead load that takes part (kg/m²), also to a floor
// dead load of 0.
constexpr double FloorDeadLoadAllowance = 0.5;
// kg/m² to factored kPa: × 0.8 (dead load resisting uplift) / 100.
double factoredPressure(double kgPerSquareMetre)
{
    return kgPerSquareMetre * 0.8 / 100.0;
}

// mm × mm to m², the product taken in 64 bits (50,000 × 50,000 overflows 32).
double area(int a, int b)
{
    return double(qint64(a) * qint64(b)) / 1000000.0;
}

double ultimate(int row)
{
    return WindClassSpeeds[std::size_t(row)][UltimateSpeedColumn];
}

} // namespace

int GetTieDownLocationClass(const TTieDowndata& TieDowndata)
{
    const bool lower = TieDowndata.GetLowerLevel();
    switch (TieDowndata.GetTieDownLoc()) {
    case Batt: return 0;
    case Ridge_to_wall: return 2;
    case Raft_to_Raft: return 1;
    case UPurlin_to_wall: return 2;
    case Raft_to_beam: return 2;
    case Raft_to_wall: return 1;
    case Beam_to_stud: return 9;
    case stud_to_plate: return lower ? 6 : 3;
    case plate_to_joist: return lower ? 6 : 3;
    case joist_to_bearer: return lower ? 7 : 4;
    case bearer_to_stumps: return lower ? 8 : 5;
    }
    return 0;
}

double GetWindClassIndex(bool Cyclonic, double Speed)
{
    if (Speed == 0.0)
        return 0.0;
    // rows counted from 1 as the classes are: N1 .. N6, C1 = row 3
    const int firstRow = Cyclonic ? 3 : 1;
    for (int i = firstRow; i <= WindClassCount; ++i)
        if (ultimate(i - 1) == Speed)
            return i - (firstRow - 1);
    for (int i = firstRow + 1; i <= WindClassCount; ++i) {
        const double upper = ultimate(i - 1);
        if (upper > Speed) {
            const double lower = ultimate(i - 2);
            return (i - firstRow) + (Speed - lower) / (upper - lower);
        }
    }
    return 0.0;
}

double InterpolateLinear(double x0, double x1, double y0, double y1, double x)
{
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

double GetNetUpliftPressure(const TTieDowndata& TieDowndata)
{
    const bool cyclonic = TieDowndata.GetDefaultCyclonic();
    double W = GetWindClassIndex(cyclonic, TieDowndata.GetDefaultWindSpeed());
    // N5 and N6 take the N4 column, C4 the C3 column; no class the first
    if (!(W >= 1.0))
        W = 1.0;
    else if (!cyclonic && W > 4.0)
        W = 4.0;
    else if (cyclonic && W > 3.0)
        W = 3.0;
    int group = 1;
    switch (GetTieDownLocationClass(TieDowndata)) {
    case 3:
    case 4:
    case 5: group = 1; break;
    case 6: group = 2; break;
    case 7:
    case 8: group = 3; break;
    default: group = 1; break;
    }
    const std::size_t roof = TieDowndata.GetIsSheetRoof() ? 0 : 1;
    const std::size_t g = std::size_t(group - 1);
    const auto cell = [&](int step) {
        const std::size_t s = std::size_t(step - 1);
        return cyclonic ? CyclonicUpliftTable[g][s][roof] : NonCyclonicUpliftTable[g][s][roof];
    };
    const int n = int(std::trunc(W));
    double P = 0.0;
    if (W == double(n))
        P = cell(n);
    else
        P = cell(n) + (cell(n + 1) - cell(n)) * (W - n);
    return P + 0.008 * UpliftDeadLoadAllowance[g][roof];
}

void AddTieDownError(TTieDowndata& TieDowndata, const QString& Message)
{
    const QString now = TieDowndata.GetErrorString();
    TieDowndata.PutErrorString(now.isEmpty() ? Message : now + QChar(10) + Message);
}

void CalculateTieDownForce(TTieDowndata& TieDowndata)
{
    TTieDowndata& d = TieDowndata;
    // a result equal to the stored one is no change of the mark
    const bool wasChanged = d.GetDataChanged();
    const double oldForce = d.GetTieDownForce();
    const bool oldOk = d.GetCalculatedOk();
    const QString oldErrors = d.GetErrorString();

    d.PutCalculatedOk(false);
    d.PutErrorString(QString());
    const double V = d.GetDefaultWindSpeed();
    const bool cyclonic = d.GetDefaultCyclonic();
    const int c = GetTieDownLocationClass(d);
    double UF = 0.0;  // net uplift pressure of a floor-level connection, kPa
    double FDL = 0.0; // floor dead load resisting uplift, kg/m² then kPa
    double DL = 0.0;  // roof (and wall) dead load resisting uplift, kg/m² then kPa

    // 1. dead loads
    if (c == 0) {
        DL = d.GetBattenDL();
        if (!(DL > 0.0))
            AddTieDownError(d, NoBattenDL);
    } else {
        if (!(d.GetRoofDL() > 0.0))
            AddTieDownError(d, NoRoofDL);
        switch (c) {
        case 4:
        case 5:
            DL = d.GetRoofDL() + d.GetWallDL();
            FDL = d.GetUpperFloorDL() + FloorDeadLoadAllowance;
            UF = GetNetUpliftPressure(d);
            break;
        case 6:
            DL = d.GetRoofDL() + 2.0 * d.GetWallDL();
            FDL = d.GetUpperFloorDL() + FloorDeadLoadAllowance;
            UF = GetNetUpliftPressure(d);
            break;
        case 7:
        case 8:
            DL = d.GetRoofDL() + 2.0 * d.GetWallDL();
            FDL = (d.GetUpperFloorDL() + FloorDeadLoadAllowance) + (d.GetLowerFloorDL() + FloorDeadLoadAllowance);
            UF = GetNetUpliftPressure(d);
            break;
        default: // 1, 2, 3, 9
            DL = d.GetRoofDL();
            break;
        }
    }
    // 2. the wind
    if (!(V > 0.0))
        AddTieDownError(d, NoWindSpeed);
    const double q = V * (V * 0.6) / 1000.0; // dynamic pressure, kPa
    double Cpi = cyclonic ? CpiCyclonic : CpiOther;
    DL = factoredPressure(DL);
    FDL = factoredPressure(FDL);

    // 3. the area of one fixing
    if (c != 0) {
        if (d.GetWindLoadWidth() < 1)
            AddTieDownError(d, NoWindLoadWidth);
        if (d.GetFixingSpacing() < 1)
            AddTieDownError(d, NoFixingSpacing);
    }
    double A = area(d.GetWindLoadWidth(), d.GetFixingSpacing());

    // 4. the force
    double F = 0.0;
    switch (c) {
    case 0:
        if (d.GetRafterTrussSpacing() < 1)
            AddTieDownError(d, NoRafterTrussSpacing);
        if (d.GetBattenSpacing() < 1)
            AddTieDownError(d, NoBattenSpacing);
        A = area(d.GetRafterTrussSpacing(), d.GetBattenSpacing());
        if (d.GetReducedInternalPressure())
            Cpi = CpiOther;
        // within 1200 mm of the edges the local pressure doubles Cpe
        F = d.GetBattenAtEdgeOfBuilding() ? ((2.0 * Cpe + Cpi) * q - DL) * A : ((Cpe + Cpi) * q - DL) * A;
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: {
        // the floor that resists is the floor load width along one fixing
        // spacing, as the wind's area is the uplift load width along it
        const double floorArea = area(d.GetFloorLoadWidth(), d.GetFixingSpacing());
        F = UF * A - (FDL * floorArea + DL * A);
        break;
    }
    default: // 1, 2, 3, 9
        F = ((Cpe + Cpi) * q - DL) * A;
        break;
    }
    if (!(F >= 0.0))
        F = 0.0;
    d.PutTieDownForce(F);
    d.PutCalculatedOk(d.GetErrorString().isEmpty());

    if (!wasChanged && d.GetTieDownForce() == oldForce && d.GetCalculatedOk() == oldOk
        && d.GetErrorString() == oldErrors)
        d.PutDataChanged(false);
}

} // namespace TiedownCalculate
