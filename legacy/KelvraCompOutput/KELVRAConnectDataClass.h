#pragma once

#include <QString>

#include <memory>
#include <vector>

class TKXIniFile;

// Bolted moment end-plate connections of a universal-beam rafter to a
// universal-beam column (portal knees and apexes): one connection, the
// collection of a job's connections and the reader of the job's ".CON"
// file. Lengths mm, stresses MPa, forces kN, moments kNm, angles degrees.
namespace KELVRAConnectDataClass {

inline constexpr const char* ConnectionFileExtension = ".CON";
inline constexpr int NameLength = 15;
inline constexpr int NotesLength = 128;
inline constexpr int WeldGradeLength = 10;

struct TPlateRecord {
    qint32 Depth = 0, Width = 0, Thickness = 0, YieldStress = 0, TensileStress = 0;
};

// The end plate of a hollow-section member; read and kept only.
struct TSHSEndPlateData {
    TPlateRecord PlateDimensions;
    qint32 WeldLegLength = 0, BeamDepth = 0, BeamWidth = 0, BeamWebThickness = 0, BoltOffset_So = 0,
           BoltOffset_C = 0, NumBolts = 0, BoltDia = 0, BoltTensileStrength = 0, BoltYieldLoad = 0;
    double DesignMomentStrength = 0, DesignMomentService = 0, MinPlateThick_Tbu = 0, MinPlateThick_Tpu = 0,
           MaxPlateThick = 0, MinPlateThick_Tbs = 0, MinPlateThick_Tps = 0;
};

struct THaunchRecord {
    QString Section, Size, Grade;
    qint32 EndDepth = 0; // added depth at the plate, 0 = no haunch
    qint32 Length = 0;
};

struct TDoublePlateRecord {
    qint32 TopThickness = 0, TopLength = 0, BottomThickness = 0, BottomLength = 0, YiedStress = 0;
};

struct TStiffenerRecord {
    qint32 PlateDepth = 0, PlateThickness = 0, PlateYieldStress = 0, WeldSize = 0;
    QString WeldGrade;
    bool KeepStiffenerHorizontal = false;
};

struct TEndPlateRecord {
    qint32 Width = 0, Depth = 0, TopExtension = 0, BottomExtension = 0, Thickness = 0, YieldStress = 0,
           TensileStress = 0;
    QString WeldGrade, WeldType;
};

struct TBoltRecord {
    qint32 NumberOf = 0;
    qint32 BoltOffSet = 0; // first bolt row from the flange
    qint32 BoltGauge = 0;  // between the two bolt columns
    qint32 BoltDiameter = 0;
    QString BoltGrade;
};

struct TUBResultsRecord {
    double Webtension = 0, BoltShear = 0, FlangeWeld = 0, WebWeld = 0, BoltTension = 0, EndPlateFlexure = 0,
           EndPlateShear = 0, ColumnWebTensionStiffener = 0, ColumnWebCompStiffener = 0,
           StiffenedColTensionFlange = 0;
    bool ColumnWebCompStiffenerRequired = false, DoublePlatesRequired = false, ColumnShearStiffenerRequired = false;
    qint32 MinWebWeldsize = 0;
    TBoltRecord ShearBoltRecord, TensionBoltRecord;
    QString ShearBoltLoc, TensionBoltLoc;
    double ColumnFlangeTensionLoad_NTF = 0, ColumnFlangeCompLoad_Nfc = 0, ColumnFlangeShearLoad_Vvc = 0;
    // false when the connection could not be designed (a missing steel
    // size); Problem then says why
    bool Designed = false;
    QString Problem;
};

struct TUBEndPlateData {
    THaunchRecord HaunchRecord;
    TDoublePlateRecord DoublePlateRecord;
    TStiffenerRecord StiffenerRecord;
    TEndPlateRecord EndPlateRecord;
    TBoltRecord TopBoltRecord;
    TBoltRecord BottomBoltRecord;
    QString RafterSection, RafterSize, RafterGrade;
    double RafterAngle = 0;
    QString ColumnSection, ColumnSize, ColumnGrade;
    qint32 ColumnTopExtension = 0;
    double ColumnCropAngle = 0;
    double AppliedMoment = 0;
    double AppliedShear = 0;
    double AppliedAxial = 0;
    qint32 JointType = 0;
    TUBResultsRecord UBResultsRecord;
    double ScaleFact = 0;
};

class TConnectionDataClass {
public:
    TConnectionDataClass(); // the defaults
    // Reads the connection of number p_Number from `ini`.
    void Load(const TKXIniFile* ini);

    TUBEndPlateData& GetUBEndPlateData() { return UBEndPlateData; }
    const TUBEndPlateData& GetUBEndPlateData() const { return UBEndPlateData; }
    QString GetName() const { return p_Name; }
    int GetNumber() const { return p_Number; }
    QString GetNotes() const { return p_Notes; }

    bool DataChanged = false;
    TSHSEndPlateData SHSEndPlateData;
    TUBEndPlateData UBEndPlateData;
    QString p_Name;
    qint32 p_Number = 1;
    qint32 p_VersionNumber = 0;
    QString p_Notes;
};

class ConnectionDataCollectionClass {
public:
    void Load(const TKXIniFile* ini);
    // Reads FileName with its extension replaced by ".CON"; a missing file
    // gives no connection.
    void LoadFromFile(const QString& FileName);
    void Renumber();
    int GetNumberOfConnectionData() const { return static_cast<int>(p_ConnectionDataList.size()); }
    // 1-based
    TConnectionDataClass* GetConnectionData(int i);

    std::vector<std::unique_ptr<TConnectionDataClass>> p_ConnectionDataList;
};

} // namespace KELVRAConnectDataClass
