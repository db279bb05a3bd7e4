#pragma once

#include "programs/bracing/BracingSystemData.h"

#include <QString>
#include <QVector>

#include <array>

// Four Reals, one per level, indexed 1..4 as the levels are numbered.
struct TFloorArray {
    std::array<double, 4> v{};
    double& operator[](int k) { return v.at(static_cast<std::size_t>(k - 1)); }
    double operator[](int k) const { return v.at(static_cast<std::size_t>(k - 1)); }
    friend bool operator==(const TFloorArray&, const TFloorArray&) = default;
};

// One rectangular building (or part of a building). Walls A and C run
// along the length, the end walls B and D along the width. Metres,
// degrees, m², kPa and kN.
struct TBuildingData {
    double Length = 0;
    double Width = 0;
    TRoofType RoofType = Hip_Gable;
    // 90 marks the side of a skillion from which no roof plane rises
    double RoofPitchA = 0;
    double RoofPitchC = 0;
    // 90 for a gable end
    double EndPitchB = 0;
    double EndPitchD = 0;
    TEndType EndTypeB = Hip;
    TEndType EndTypeD = Hip;
    quint8 NumFloors = 1;
    // index 1 is the ground floor
    TFloorArray FloorHeight;
    // depth of the floor at the base of level k (k = 2..4)
    TFloorArray FloorDepth;
    quint8 RotateBuilding = 1;
    bool IncludeA = true;
    bool IncludeB = true;
    bool IncludeC = true;
    bool IncludeD = true;
    // results of the calculation; entry 1 of each level array is the ground floor
    double ProjectedRoofAreaAC = 0;
    double ProjectedRoofAreaBD = 0;
    TFloorArray ProjectedWallAreaAC;
    TFloorArray ProjectedWallAreaBD;
    TFloorArray RackingForceA;
    TFloorArray RackingForceB;
    TFloorArray RackingForceD;
    TFloorArray RackingForceC;
    TFloorArray CptA;
    TFloorArray CptB;
    TFloorArray CptC;
    TFloorArray CptD;
    double RoofHeight = 0;
};

// A pressure coefficient table: key row (ColumnKeys), key column (RowKeys)
// and the values by row. A table of one row has no row keys.
struct TCptTable {
    QVector<double> ColumnKeys;
    QVector<double> RowKeys;
    QVector<QVector<double>> Values;
};

// The wall-bracing job: its buildings, the wind of the whole job and the
// racking forces of every building's walls, added up into the four
// compass directions.
class TBracingDesignData {
public:
    // The most buildings a job file may hold.
    static constexpr int MaxBuildings = 999;

    explicit TBracingDesignData(const TBracingDefaults& BracingDefaults);

    void Init(const TBracingDefaults& BracingDefaults);
    void InitBuildingData(int Number, const TBracingDefaults& BracingDefaults);
    void SetArraySize(int NewNumber, int RemoveBuildingNumber, const TBracingDefaults& BracingDefaults);

    // The job file FPath + FName + ".TBD". Load gives false, with the
    // reason in lastError(), when the file cannot be read or holds a value
    // that cannot be taken; the job is then one default building and that
    // file is not saved over until a load of it succeeds. Save gives false
    // when the file could not be written.
    bool Load(const QString& FPath, const QString& FName, const TBracingDefaults& BracingDefaults);
    bool Save(const QString& FPath, const QString& FName);
    QString lastError() const { return m_lastError; }
    bool loadFailed() const { return !m_failedFile.isEmpty(); }

    // One building, or all when BuildingNumber is below 1; then the totals.
    void CalaculateForces(int BuildingNumber);

    TBuildingData* GetBuildingData();
    // Building Number (1..NumBuildings).
    TBuildingData* buildingData(int Number);
    const TBuildingData* buildingData(int Number) const;
    double GetUltimateWS() const { return UltimateWS; }
    bool GetCyclonic() const { return Cyclonic; }
    int GetNumBuildings() const { return NumBuildings; }
    int GetCurrentBuildingNumber() const { return CurrentBuildingNumber; }
    TFloorArray GetRackingForceSouth() const { return RackingForceSouth; }
    TFloorArray GetRackingForceEast() const { return RackingForceEast; }
    TFloorArray GetRackingForceNorth() const { return RackingForceNorth; }
    TFloorArray GetRackingForceWest() const { return RackingForceWest; }
    double GetQz() const { return Qz; }
    void PutUltimateWS(double Value) { UltimateWS = Value; }
    void PutCyclonic(bool Value) { Cyclonic = Value; }
    void PutNumBuildings(int Value) { NumBuildings = Value; }
    // Kept within 1..NumBuildings.
    void PutCurrentBuildingNumber(int Value);

    // Table lookup: R the row key (below 0: the one-row table), C the column key.
    static double InterpolateCptTable(const TCptTable& Table, double R, double C);
    const TCptTable& roofTable() const { return CptRoofGrid; }
    const TCptTable& sideWallTable() const { return CptSideWallGrid; }
    const TCptTable& endWallTable() const { return CptEndWallGrid; }

    void CalculateRoofAreas(TBuildingData& B) const;
    // S: the wall height above the mid-height of the level (m).
    static void CalculateWallAreas(TBuildingData& B, int k, double S);
    void CalculateLevelPressures(TBuildingData& B, int k, double Hk, double Dk, double Qz) const;

    bool DataChanged = false;

private:
    void calculateBuilding(TBuildingData& B);

    double UltimateWS = 0;
    bool Cyclonic = false;
    int NumBuildings = 1;
    QVector<TBuildingData> BuildingData; // slots 0..NumBuildings, slot 0 unused
    int CurrentBuildingNumber = 1;
    TFloorArray RackingForceSouth;
    TFloorArray RackingForceEast;
    TFloorArray RackingForceNorth;
    TFloorArray RackingForceWest;
    TCptTable CptRoofGrid;
    TCptTable CptSideWallGrid;
    TCptTable CptEndWallGrid;
    double Qz = 0;
    QString m_lastError;
    QString m_failedFile;
};

namespace BracingDesignData {
inline const QString JobFileExtension = QStringLiteral(".TBD");
inline const QString GeneralSection = QStringLiteral("General Data");
} // namespace BracingDesignData
