/*
 * Works out the wind racking forces on a job's buildings, by level and wall, and keeps the job in
 * an ini file. calculateBuilding turns roof areas, wall areas and interpolated pressure
 * coefficients into forces per wall; CalaculateForces then adds these up by compass direction.
 * Buildings and levels count from 1, so slot 0 of the building list stays unused. Init and Load
 * run the calculation themselves, but after later edits the forces follow only once
 * CalaculateForces is called again. Load reads into a separate object and takes it over only if
 * nothing in the file was refused.
 */
#include "programs/bracing/BracingDesignData.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/KelvraCompMath.h"
#include "core/maths/RealToInt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The pair of keys that C falls into and the fraction along it: the pair
// starting at a key that C equals (fraction 0), the first pair below the
// first key (negative fraction), the last key's value at and above it.
void findPair(const QVector<double>& Keys, double C, int& Lower, double& Fraction)
{
    // With the roof table's column keys, C = 17 stops at the key 15, so Lower = 3 and Fraction =
    // (17 - 15) / 5 = 0.4. Lower stays at least one short of the last key, so that Lower + 1 can
    // be read by the caller.
    Lower = 0;
    Fraction = 0;
    if (Keys.size() < 2)
        return;
    for (;;) {
        if (C >= Keys[Lower + 1]) {
            if (Lower + 2 < Keys.size()) {
                ++Lower;
                continue;
            }
            Fraction = 1;
            return;
        }
        Fraction = (C - Keys[Lower]) / (Keys[Lower + 1] - Keys[Lower]);
        return;
    }
}

// Reads a row at the place findPair gave, so the row needs a value for each key. A fraction below
// 0 carries the line of the first pair on downwards. A row of one value gives that value whatever
// the place.
double along(const QVector<double>& Row, int Lower, double Fraction)
{
    if (Row.size() < 2)
        return Row.isEmpty() ? 0.0 : Row[0];
    return Row[Lower] + Fraction * (Row[Lower + 1] - Row[Lower]);
}

// Roof coefficients, with the roof pitch in degrees across and the ratio of height to width down.
// The close keys 9.9 and 10 make a near step: in the rows for 0.5 and 1 the value goes from 0 to
// 0.1 between them. The first two rows are equal, so the ratio has no effect up to 0.25.
TCptTable makeRoofTable()
{
    TCptTable t;
    t.ColumnKeys = {0, 9.9, 10, 15, 20, 25, 30, 35, 45, 60};
    t.RowKeys = {0, 0.25, 0.5, 1};
    t.Values = {
        {0, 0, 0, 0.5, 0.8, 0.9, 0.9, 1.0, 1.1, 1.2},
        {0, 0, 0, 0.5, 0.8, 0.9, 0.9, 1.0, 1.1, 1.2},
        {0, 0, 0.1, 0.2, 0.6, 0.8, 0.8, 0.9, 1.0, 1.2},
        {0, 0, 0.1, 0.1, 0.3, 0.6, 0.8, 0.8, 0.9, 1.2},
    };
    return t;
}

// Side wall coefficients by roof pitch. There is one row and no row keys, so InterpolateCptTable
// leaves the ratio out. A pitch of 22.5 lies midway between 20 and 25 and gives 1.15.
TCptTable makeSideWallTable()
{
    TCptTable t;
    t.ColumnKeys = {0, 9.9, 10, 15, 20, 25, 89};
    t.Values = {{1.1, 1.1, 1.1, 1.1, 1.1, 1.2, 1.2}};
    return t;
}

TCptTable makeEndWallTable()
{
    TCptTable t;
    t.ColumnKeys = {0, 1, 2, 4, 20};
    t.Values = {{1.2, 1.2, 1.0, 0.9, 0.9}};
    return t;
}

// Works on entries 1 to N and leaves the rest alone. For N = 3, entries 1 and 3 change places and
// 2 stays; for N = 4, the pairs are 1 with 4 and 2 with 3.
void reverseLevels(TFloorArray& A, int N)
{
    for (int k = 1; k <= N / 2; ++k)
        std::swap(A[k], A[N + 1 - k]);
}

// Sizes outside these are not plausible and take the defaults.
bool plausibleSize(double v)
{
    const double r = RealToInt::roundHalfEven(v);
    return std::isfinite(v) && r >= 1 && r <= 9999998;
}

// A floor depth is often less than half a metre, which would round to 0 and fail plausibleSize.
// Here any finite depth above zero passes, so 0.3 is kept.
bool plausibleDepth(double v)
{
    return std::isfinite(v) && v > 0 && RealToInt::roundHalfEven(v) < 9999999;
}

// The absolute path lets Save compare its target with the file that Load refused, whatever the
// form in which the folder was given.
QString jobFile(const QString& FPath, const QString& FName)
{
    return QFileInfo(SuitePaths::resolve(FPath, FName + BracingDesignData::JobFileExtension)).absoluteFilePath();
}

// Reads a job file's values; the first value that cannot be taken is kept
// as the reason and later reads give their defaults.
class JobReader {
public:
    // Holds the ini file by reference, so the file object must outlive the reader.
    JobReader(const TKXIniFile& Ini, const QString& File) : m_ini(Ini), m_file(File) {}

    double real(const QString& Section, const QString& Key, double Default)
    {
        // A missing key is no error and gives the default; only a key that is present with an
        // unusable value is refused.
        if (!m_ini.ValueExists(Section, Key))
            return Default;
        // NaN as the fallback lets a value that cannot be read be told apart from any real number,
        // 0 included.
        const double v = m_ini.ReadReal(Section, Key, std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(v)) {
            refuse(Section, Key);
            return Default;
        }
        return v;
    }

    int integer(const QString& Section, const QString& Key, int Default, int Lowest, int Highest)
    {
        if (!m_ini.ValueExists(Section, Key))
            return Default;
        bool ok = false;
        const int v = m_ini.ReadString(Section, Key, QString()).trimmed().toInt(&ok);
        if (!ok || v < Lowest || v > Highest) {
            refuse(Section, Key);
            return Default;
        }
        return v;
    }

    // Read as a whole number over the full int range: 0 is false and any other number true, while
    // text that is no number is refused.
    bool boolean(const QString& Section, const QString& Key, bool Default)
    {
        const int Any = std::numeric_limits<int>::max();
        return integer(Section, Key, Default ? 1 : 0, std::numeric_limits<int>::min(), Any) != 0;
    }

    void refuse(const QString& Why)
    {
        // Only the first reason is kept. Reading may go on after it, and the later defaults must
        // not hide the place where the trouble began.
        if (m_error.isEmpty())
            m_error = QStringLiteral("The bracing job %1 cannot be read: %2").arg(QDir::toNativeSeparators(m_file), Why);
    }

    const QString& error() const { return m_error; }

private:
    void refuse(const QString& Section, const QString& Key)
    {
        refuse(QStringLiteral("the value of \"%1\" in section \"%2\" is not one the program can take (\"%3\").")
                   .arg(Key, Section, m_ini.ReadString(Section, Key, QString())));
    }

    const TKXIniFile& m_ini;
    QString m_file;
    QString m_error;
};

} // namespace

// Two slots for one building, as slot 0 is not used. The list must be sized before
// InitBuildingData, which ignores a number that has no slot.
TBracingDesignData::TBracingDesignData(const TBracingDefaults& BracingDefaults)
    : CptRoofGrid(makeRoofTable()), CptSideWallGrid(makeSideWallTable()), CptEndWallGrid(makeEndWallTable())
{
    NumBuildings = 1;
    BuildingData.resize(2);
    InitBuildingData(1, BracingDefaults);
    CurrentBuildingNumber = 1;
}

// Goes back to a single default building and forgets a file that failed to load, so Save may write
// to that path again. The wind speed is set before the forces are worked out, since they depend on
// it.
void TBracingDesignData::Init(const TBracingDefaults& BracingDefaults)
{
    BuildingData.clear();
    BuildingData.resize(2);
    NumBuildings = 1;
    InitBuildingData(1, BracingDefaults);
    CurrentBuildingNumber = 1;
    UltimateWS = BracingDefaults.DefaultUltimateWS;
    Cyclonic = BracingDefaults.DefaultCyclonic;
    m_failedFile.clear();
    CalaculateForces(-1);
}

void TBracingDesignData::InitBuildingData(int Number, const TBracingDefaults& d)
{
    if (Number < 1 || Number >= BuildingData.size())
        return;
    TBuildingData& B = BuildingData[Number];
    B.Length = d.DefaultLength;
    B.Width = d.DefaultWidth;
    B.RoofType = d.DefaultRoofType;
    B.RoofPitchA = d.DefaultRoofPitchA;
    B.RoofPitchC = d.DefaultRoofPitchC;
    B.EndPitchB = d.DefaultEndPitchB;
    B.EndPitchD = d.DefaultEndPitchD;
    B.EndTypeB = d.DefaultEndTypeB;
    B.EndTypeD = d.DefaultEndTypeD;
    B.NumFloors = 1;
    // All four levels get sizes whatever the number of floors, so that raising the number later
    // finds usable heights and depths.
    for (int k = 1; k <= 4; ++k) {
        B.FloorHeight[k] = d.DefaultFloorHeight;
        B.FloorDepth[k] = d.DefaultFloorDepth;
    }
    B.RotateBuilding = 1;
    B.IncludeA = B.IncludeB = B.IncludeC = B.IncludeD = true;
    DataChanged = true;
}

// Keeps the buildings in order, closes the gap left by the removed one and fills new slots with
// defaults. With 3 buildings, a new number of 2 and building 2 removed, building 3 becomes
// building 2. A remove number of -1 matches no building, so none is dropped for that reason. At
// least one building remains.
void TBracingDesignData::SetArraySize(int NewNumber, int RemoveBuildingNumber, const TBracingDefaults& BracingDefaults)
{
    const int count = std::max(NewNumber, 1);
    QVector<TBuildingData> kept(count + 1);
    int slot = 1;
    for (int n = 1; n <= NumBuildings && n < BuildingData.size() && slot <= count; ++n)
        if (n != RemoveBuildingNumber)
            kept[slot++] = BuildingData[n];
    // The new list must be in place before the loop below, because InitBuildingData writes into
    // BuildingData.
    BuildingData = std::move(kept);
    for (int n = slot; n <= count; ++n)
        InitBuildingData(n, BracingDefaults);
    NumBuildings = count;
    DataChanged = true;
}

// Null when the current number lies beyond the list, which can happen after SetArraySize has
// shortened it, as that leaves the current number alone.
TBuildingData* TBracingDesignData::GetBuildingData()
{
    return buildingData(CurrentBuildingNumber);
}

// Null for 0 and for numbers beyond NumBuildings. The pointer leads into the list itself, so it
// must not be kept across SetArraySize, Init or Load, which replace the list.
TBuildingData* TBracingDesignData::buildingData(int Number)
{
    if (Number < 1 || Number > NumBuildings || Number >= BuildingData.size())
        return nullptr;
    return &BuildingData[Number];
}

const TBuildingData* TBracingDesignData::buildingData(int Number) const
{
    if (Number < 1 || Number > NumBuildings || Number >= BuildingData.size())
        return nullptr;
    return &BuildingData[Number];
}

void TBracingDesignData::PutCurrentBuildingNumber(int Value)
{
    CurrentBuildingNumber = std::clamp(Value, 1, NumBuildings);
}

// Interpolates along the columns in two neighbouring rows and then between the rows. In the roof
// table, pitch 17 and ratio 0.75 read 0.36 in the row for 0.5 and 0.18 in the row for 1; halfway
// between them lies 0.27. A negative R asks for the first row alone.
double TBracingDesignData::InterpolateCptTable(const TCptTable& Table, double R, double C)
{
    if (Table.Values.isEmpty())
        return 0;
    int col = 0;
    double colFraction = 0;
    findPair(Table.ColumnKeys, C, col, colFraction);
    if (R < 0 || Table.RowKeys.size() < 2 || Table.Values.size() < 2)
        return along(Table.Values[0], col, colFraction);
    int row = 0;
    double rowFraction = 0;
    findPair(Table.RowKeys, R, row, rowFraction);
    const double lower = along(Table.Values[row], col, colFraction);
    const double upper = along(Table.Values[row + 1], col, colFraction);
    return lower + rowFraction * (upper - lower);
}

void TBracingDesignData::CalculateRoofAreas(TBuildingData& B) const
{
    using KelvraCompMath::DTan;
    // The roof height comes first, as every area below uses it. A skillion rises over the full
    // width at the pitch of the side that is not 90. Otherwise the two slopes meet at a ridge:
    // width 10 with slopes 0.5 and 0.25 gives 10 * 0.125 / 0.75 = 1.67. Two flat sides are taken
    // out beforehand, as they would divide by zero.
    const double tA = DTan(B.RoofPitchA);
    const double tC = DTan(B.RoofPitchC);
    if (B.RoofType == Skillon)
        B.RoofHeight = B.RoofPitchA >= 90 ? B.Width * tC : B.Width * tA;
    else if (tA + tC == 0)
        B.RoofHeight = 0;
    else if (B.RoofPitchA == B.RoofPitchC)
        B.RoofHeight = B.Width / 2 * tA;
    else
        B.RoofHeight = B.Width * tA * tC / (tA + tC);

    B.ProjectedRoofAreaAC = B.Length * B.RoofHeight;
    // a hip end takes a triangle off the side's projected roof, a valley adds one
    const auto end = [&](TEndType Type, double Pitch) {
        // The hip's run is the height divided by its slope: height 2 at slope 0.5 runs 4 and makes
        // a triangle of 4. A pitch of 0 counts as no run, which avoids a division by zero. An end
        // of type Flat changes nothing.
        const double t = DTan(Pitch);
        const double run = t == 0 ? 0.0 : B.RoofHeight / t;
        const double triangle = B.RoofHeight * run / 2;
        if (Type == Hip)
            B.ProjectedRoofAreaAC -= triangle;
        else if (Type == Valley)
            B.ProjectedRoofAreaAC += triangle;
    };
    end(B.EndTypeB, B.EndPitchB);
    end(B.EndTypeD, B.EndPitchD);

    B.ProjectedRoofAreaBD = B.Width * B.RoofHeight / 2;
    if (B.RoofType == Skillon)
        B.ProjectedRoofAreaBD *= 0.7;
}

// S is the height from the middle of the level to the top of the walls, not the height of the
// level alone, so a lower level's area includes the walls above it.
void TBracingDesignData::CalculateWallAreas(TBuildingData& B, int k, double S)
{
    B.ProjectedWallAreaAC[k] = B.Length * S;
    B.ProjectedWallAreaBD[k] = B.Width * S;
}

void TBracingDesignData::CalculateLevelPressures(TBuildingData& B, int k, double Hk, double Dk, double Qz) const
{
    using KelvraCompMath::DTan;
    // The wall height that loads this level, the same as the S given to CalculateWallAreas. It is
    // the weight of the wall coefficient in the means below.
    const double f = Dk - Hk / 2;
    const double q = 0.8 * Qz;
    double g = Dk / B.Width;
    if (!std::isfinite(g))
        g = 1.0;

    // wall and roof coefficients weighted by the heights they act over; with
    // nothing to weigh (no wall, no roof) the wall's coefficient alone
    const auto side = [&](double Pitch) {
        // The mean of the two coefficients, weighted by wall height f and roof rise. Cw = 1.1 over
        // 1.5 and Cr = 0.5 over a rise of 1.5 give (1.65 + 0.75) / 3 = 0.8, which is then
        // multiplied by q.
        const double Cw = InterpolateCptTable(CptSideWallGrid, -1, Pitch);
        const double Cr = InterpolateCptTable(CptRoofGrid, g, Pitch);
        const double t = DTan(Pitch);
        const double below = f + t * B.Width / 2;
        if (below == 0)
            return q * Cw;
        return q * (Cw * f + Cr * (B.Width / 2) * t) / below;
    };
    // The high side of a skillion has no slope facing it, only wall, so it takes a fixed
    // coefficient and the tangent of 90 degrees stays out of the mean.
    B.CptA[k] = B.RoofType == Skillon && B.RoofPitchA == 90 ? q * 1.2 : side(B.RoofPitchA);
    B.CptC[k] = B.RoofType == Skillon && B.RoofPitchC == 90 ? q * 1.2 : side(B.RoofPitchC);

    const double g2 = k == 1 ? Dk / B.Width : Dk / (1.5 * B.Width);
    // The same weighted mean for an end wall, with 1.2 as the wall coefficient and the rise taken
    // over a quarter of the width. A gable is wall up to the roof and takes 1.2 alone.
    const auto end = [&](TEndType Type, double Pitch) {
        if (Type == Flat)
            return q * 1.2;
        const double Cr = InterpolateCptTable(CptRoofGrid, g2, Pitch);
        const double t = DTan(Pitch);
        const double below = f + t * B.Width / 4;
        if (below == 0)
            return q * 1.2;
        return q * (Cr * (B.Width / 4) * t + 1.2 * f) / below;
    };
    B.CptB[k] = end(B.EndTypeB, B.EndPitchB);
    B.CptD[k] = end(B.EndTypeD, B.EndPitchD);
}

void TBracingDesignData::calculateBuilding(TBuildingData& B)
{
    // The roof areas hold for the whole building and are needed by the force loop below. The
    // pressure grows with the square of the wind speed: 40 gives 1600 * 0.6 / 1000 = 0.96.
    CalculateRoofAreas(B);
    Qz = KelvraCompMath::pow(UltimateWS, 2) * 0.6 / 1000;
    const int N = std::clamp<int>(B.NumFloors, 1, 4);

    // The bracing of a level resists the wind on everything above its
    // mid-height: the walls from there up and the roof. The levels are
    // worked from the top down (k = 1 the top level), D being the height
    // from the base of the level to the top of the walls; the order is
    // turned round afterwards so that entry 1 is the ground floor.
    double D = 0;
    for (int k = 1; k <= N; ++k) {
        // The heights and depths are stored from the ground up, while k counts from the top. Two
        // levels 2.4 high with a floor 0.3 deep give D = 2.4 and a wall height of 1.2 for k = 1,
        // then D = 2.4 + 0.3 + 2.4 = 5.1 and 3.9 for k = 2.
        const int level = N + 1 - k;
        if (k > 1)
            D += B.FloorDepth[level + 1];
        D += B.FloorHeight[level];
        CalculateWallAreas(B, k, D - B.FloorHeight[level] / 2);
        CalculateLevelPressures(B, k, B.FloorHeight[level], D, Qz);
    }
    for (int k = 1; k <= N; ++k) {
        // The whole roof area goes into every level, since each level carries the roof as well as
        // the walls above it. A roof of 8 and a wall of 12 at a pressure of 0.8 give 16.
        B.RackingForceA[k] = (B.ProjectedRoofAreaAC + B.ProjectedWallAreaAC[k]) * B.CptA[k];
        B.RackingForceC[k] = (B.ProjectedRoofAreaAC + B.ProjectedWallAreaAC[k]) * B.CptC[k];
        B.RackingForceB[k] = (B.ProjectedRoofAreaBD + B.ProjectedWallAreaBD[k]) * B.CptB[k];
        B.RackingForceD[k] = (B.ProjectedRoofAreaBD + B.ProjectedWallAreaBD[k]) * B.CptD[k];
    }
    // Each array filled by k has to be in this list, or its levels would stay upside down.
    // FloorHeight and FloorDepth are already in ground-up order and stay out. Entries above N are
    // not touched, so readers must keep within the number of floors.
    for (TFloorArray* a : {&B.RackingForceA, &B.RackingForceB, &B.RackingForceC, &B.RackingForceD, &B.CptA, &B.CptB,
                           &B.CptC, &B.CptD, &B.ProjectedWallAreaAC, &B.ProjectedWallAreaBD})
        reverseLevels(*a, N);
}

// A number below 1 works out every building, a valid number just that one. After a change of wind
// speed all of them need it, because the others would keep forces from the old speed.
void TBracingDesignData::CalaculateForces(int BuildingNumber)
{
    if (BuildingNumber < 1) {
        for (int n = 1; n <= NumBuildings; ++n)
            calculateBuilding(BuildingData[n]);
    } else if (TBuildingData* B = buildingData(BuildingNumber)) {
        calculateBuilding(*B);
    }

    // The totals are built again from zero out of the stored forces of every building, even if
    // only one was recalculated, so repeated calls do not add up.
    RackingForceSouth = RackingForceEast = RackingForceNorth = RackingForceWest = TFloorArray();
    for (int n = 1; n <= NumBuildings; ++n) {
        const TBuildingData& B = BuildingData[n];
        // where walls A, B, C and D face, by the building's rotation
        TFloorArray* to[4] = {};
        // Each further rotation turns the walls on by one direction: with 1 wall A faces south and
        // B east, with 2 wall A faces east and B north.
        switch (B.RotateBuilding) {
        case 1: to[0] = &RackingForceSouth, to[1] = &RackingForceEast, to[2] = &RackingForceNorth, to[3] = &RackingForceWest; break;
        case 2: to[0] = &RackingForceEast, to[1] = &RackingForceNorth, to[2] = &RackingForceWest, to[3] = &RackingForceSouth; break;
        case 3: to[0] = &RackingForceNorth, to[1] = &RackingForceWest, to[2] = &RackingForceSouth, to[3] = &RackingForceEast; break;
        case 4: to[0] = &RackingForceWest, to[1] = &RackingForceSouth, to[2] = &RackingForceEast, to[3] = &RackingForceNorth; break;
        // Leaves the building out of the totals before the empty pointers in the array could be
        // used.
        default: continue;
        }
        const int N = std::clamp<int>(B.NumFloors, 1, 4);
        for (int k = 1; k <= N; ++k) {
            if (B.IncludeA)
                (*to[0])[k] += B.RackingForceA[k];
            if (B.IncludeB)
                (*to[1])[k] += B.RackingForceB[k];
            if (B.IncludeC)
                (*to[2])[k] += B.RackingForceC[k];
            if (B.IncludeD)
                (*to[3])[k] += B.RackingForceD[k];
        }
    }
}

// Writes the building data under the names Load looks for; the building's Length goes under the
// key "Depth". DataChanged is cleared only once the file is written, so a failed save still counts
// as unsaved.
bool TBracingDesignData::Save(const QString& FPath, const QString& FName)
{
    m_lastError.clear();
    const QString file = jobFile(FPath, FName);
    // After a failed Load the object holds defaults, and saving them to the same path would wipe
    // out the user's job. Another file name is allowed.
    if (!m_failedFile.isEmpty() && file == m_failedFile) {
        m_lastError = QStringLiteral("The bracing job %1 did not load whole and is not saved over.")
                          .arg(QDir::toNativeSeparators(file));
        return false;
    }
    TKXIniFile ini(file);
    ini.beginFreshUpdate();
    const QString& g = BracingDesignData::GeneralSection;
    ini.WriteReal(g, QStringLiteral("UltimateWS"), UltimateWS);
    ini.WriteBool(g, QStringLiteral("Cyclonic"), Cyclonic);
    ini.WriteInteger(g, QStringLiteral("NumBuildings"), NumBuildings);
    for (int n = 1; n <= NumBuildings; ++n) {
        const TBuildingData& B = BuildingData[n];
        const QString s = QString::number(n);
        ini.WriteReal(s, QStringLiteral("Depth"), B.Length);
        ini.WriteReal(s, QStringLiteral("Width"), B.Width);
        ini.WriteInteger(s, QStringLiteral("RoofType"), B.RoofType);
        ini.WriteReal(s, QStringLiteral("RoofPitchA"), B.RoofPitchA);
        ini.WriteReal(s, QStringLiteral("RoofPitchC"), B.RoofPitchC);
        ini.WriteReal(s, QStringLiteral("EndPitchB"), B.EndPitchB);
        ini.WriteReal(s, QStringLiteral("EndPitchD"), B.EndPitchD);
        ini.WriteInteger(s, QStringLiteral("EndTypeB"), B.EndTypeB);
        ini.WriteInteger(s, QStringLiteral("EndTypeD"), B.EndTypeD);
        ini.WriteInteger(s, QStringLiteral("NumFloors"), B.NumFloors);
        // All four levels are written, also those above NumFloors, so their sizes come back if the
        // number of floors is raised later.
        for (int k = 1; k <= 4; ++k) {
            ini.WriteReal(s, QStringLiteral("FloorHeight%1").arg(k), B.FloorHeight[k]);
            ini.WriteReal(s, QStringLiteral("FloorDepth%1").arg(k), B.FloorDepth[k]);
        }
        ini.WriteInteger(s, QStringLiteral("RotateBuilding"), B.RotateBuilding);
        ini.WriteBool(s, QStringLiteral("IncludeA"), B.IncludeA);
        ini.WriteBool(s, QStringLiteral("IncludeB"), B.IncludeB);
        ini.WriteBool(s, QStringLiteral("IncludeC"), B.IncludeC);
        ini.WriteBool(s, QStringLiteral("IncludeD"), B.IncludeD);
    }
    if (!ini.endUpdate()) {
        m_lastError = ini.lastError().isEmpty()
            ? QStringLiteral("The bracing job %1 could not be saved.").arg(QDir::toNativeSeparators(file))
            : ini.lastError();
        return false;
    }
    DataChanged = false;
    return true;
}

bool TBracingDesignData::Load(const QString& FPath, const QString& FName, const TBracingDefaults& d)
{
    m_lastError.clear();
    // Runs before anything is read, so a failed load leaves a complete default job behind and not
    // a mixture. It also clears the mark of an earlier failed file.
    Init(d);
    const QString file = jobFile(FPath, FName);
    // A job without a file is a new one: the defaults stand and the load counts as a success.
    if (!QFileInfo::exists(file)) {
        InitBuildingData(1, d);
        return true;
    }

    TKXIniFile ini(file);
    JobReader read(ini, file);
    const QString& g = BracingDesignData::GeneralSection;
    {
        // Since missing keys quietly give defaults, an unreadable or empty file would pass for a
        // valid default job. This check comes before the first value is read, so that its reason
        // is the one reported.
        QFile probe(file);
        if (!probe.open(QIODevice::ReadOnly))
            read.refuse(QStringLiteral("the file cannot be opened."));
        else if (!ini.SectionExists(g))
            read.refuse(QStringLiteral("it holds no section \"General Data\" (the file is empty or cut short)."));
    }

    double ws = read.real(g, QStringLiteral("UltimateWS"), d.DefaultUltimateWS);
    bool cyclonic = read.boolean(g, QStringLiteral("Cyclonic"), d.DefaultCyclonic);
    int count = read.integer(g, QStringLiteral("NumBuildings"), 1, std::numeric_limits<int>::min(), MaxBuildings);
    // A count of 0 or less is taken as one building, while a count above MaxBuildings has already
    // been refused.
    count = std::max(count, 1);

    // Collects the values in a separate object, so that a refusal halfway through the buildings
    // leaves this one with its defaults.
    TBracingDesignData fresh(d);
    fresh.UltimateWS = ws;
    fresh.Cyclonic = cyclonic;
    fresh.SetArraySize(count, -1, d);
    for (int n = 1; n <= count && read.error().isEmpty(); ++n) {
        const QString s = QString::number(n);
        if (!ini.SectionExists(s)) {
            read.refuse(QStringLiteral("building %1 of %2 is missing (the file is cut short).").arg(n).arg(count));
            break;
        }
        TBuildingData& B = fresh.BuildingData[n];
        B.Length = read.real(s, QStringLiteral("Depth"), d.DefaultLength);
        B.Width = read.real(s, QStringLiteral("Width"), d.DefaultWidth);
        B.RoofType = static_cast<TRoofType>(read.integer(s, QStringLiteral("RoofType"), d.DefaultRoofType, 0, Skillon));
        B.RoofPitchA = read.real(s, QStringLiteral("RoofPitchA"), d.DefaultRoofPitchA);
        B.RoofPitchC = read.real(s, QStringLiteral("RoofPitchC"), d.DefaultRoofPitchC);
        B.EndPitchB = read.real(s, QStringLiteral("EndPitchB"), d.DefaultEndPitchB);
        B.EndPitchD = read.real(s, QStringLiteral("EndPitchD"), d.DefaultEndPitchD);
        B.EndTypeB = static_cast<TEndType>(read.integer(s, QStringLiteral("EndTypeB"), d.DefaultEndTypeB, 0, Flat));
        B.EndTypeD = static_cast<TEndType>(read.integer(s, QStringLiteral("EndTypeD"), d.DefaultEndTypeD, 0, Flat));
        // the level arrays hold four levels
        const int floors = read.integer(s, QStringLiteral("NumFloors"), d.DefaultNumFloors,
                                        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // 0 floors become 1 and 7 become 4 without a refusal. The limit is applied before the cast
        // to eight bits, where 257 would turn into 1.
        B.NumFloors = static_cast<quint8>(std::clamp(floors, 1, 4));
        for (int k = 1; k <= 4; ++k) {
            B.FloorHeight[k] = read.real(s, QStringLiteral("FloorHeight%1").arg(k), d.DefaultFloorHeight);
            B.FloorDepth[k] = read.real(s, QStringLiteral("FloorDepth%1").arg(k), d.DefaultFloorDepth);
        }
        // a rotation outside 1..4 adds the building to no direction
        B.RotateBuilding = static_cast<quint8>(read.integer(s, QStringLiteral("RotateBuilding"), 1, 0, 255));
        B.IncludeA = read.boolean(s, QStringLiteral("IncludeA"), true);
        B.IncludeB = read.boolean(s, QStringLiteral("IncludeB"), true);
        B.IncludeC = read.boolean(s, QStringLiteral("IncludeC"), true);
        B.IncludeD = read.boolean(s, QStringLiteral("IncludeD"), true);

        // Sizes that read as numbers but make no sense are replaced, not refused. A width of 0,
        // for one, would be divided by in CalculateLevelPressures.
        if (!plausibleSize(B.Length))
            B.Length = d.DefaultLength;
        if (!plausibleSize(B.Width))
            B.Width = d.DefaultWidth;
        for (int k = 1; k <= 4; ++k) {
            if (!plausibleSize(B.FloorHeight[k]))
                B.FloorHeight[k] = d.DefaultFloorHeight;
            if (!plausibleDepth(B.FloorDepth[k]))
                B.FloorDepth[k] = d.DefaultFloorDepth;
        }
    }

    if (!read.error().isEmpty()) {
        m_lastError = read.error();
        // Set after Init, which clears it. It keeps Save from writing to this path until the next
        // Init or Load.
        m_failedFile = file;
        return false;
    }
    UltimateWS = fresh.UltimateWS;
    Cyclonic = fresh.Cyclonic;
    NumBuildings = fresh.NumBuildings;
    BuildingData = std::move(fresh.BuildingData);
    CurrentBuildingNumber = 1;
    // Needs the wind speed and the buildings taken over just above. DataChanged is cleared at the
    // end because Init, at the start of the load, had set it.
    CalaculateForces(-1);
    DataChanged = false;
    return true;
}
