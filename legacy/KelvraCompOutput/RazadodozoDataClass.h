#pragma once

#include "core/text/TDateTime.h"
#include "legacy/KelvraCompOutput/Razadodozoconstants.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class AtomicSaveFile;
class QFile;
class TKXReader;
class TKXWriter;
struct TKelvraApplication;

// The wind input of one mark (a building or a part of one) and the wind job
// file "<job>.WND" that holds the marks of a job.
namespace RazadodozoDataClass {

using namespace Razadodozoconstants;

struct TWall {
    double OpenArea = 0;
    bool Permeable = false;
};

// Input to the 1989 edition of AS1170.2.
struct T1989InputRecord {
    double area_rat = 0;
    double Z = 0; // kept and stored; the calculation does not read it
    double Bay_spacing = 0;
    double Purlin_spacing = 0;
    QString Roof_type;
    bool DetailMthd = false;
    double Category = 0;
    qint32 Zone = 0;
    qint32 Int_ConditionSimple = 0;
    qint32 Int_ConditionComplex = 0;
    qint32 Import = 0;
    bool WindPerpendicular = false;
    bool HiSet = false;
    double Topog_Mult = 0;
    std::array<TWall, 6> Wall{}; // [1..5]: walls A to D and the roof
    qint32 WhereisOpening = 0;
    qint32 WindDirection = 0;
    double PitchSideA = 0;
    double PitchSideC = 0;
    double PitchSkil = 0;
    qint32 PitchSkilfromWall = 0;
    std::array<bool, 4> AnalysWindDir{};
    bool UseMultipleWindSpeed = false;
    bool UseUserDefinedWindSpeed = false;
    qint32 WallOrientationLabel = 0;
    qint32 WallOrientation = 0;
    qint32 BasicWSS = 0;
    qint32 BasicWSP = 0;
    qint32 BasicWSU = 0;
    std::array<std::array<qint32, 8>, 4> BasicWSArray{}; // [1..3][0..7]
    qint32 ClosestPopulationCentre = 0;
    std::array<double, 8> Topog_MultArray{};
    std::array<double, 8> CategoryArray{};
    std::array<double, 8> ShieldingArray{};
    double Shielding = 0;
    BuildingTypes NewBuildingType = _Enclosed;
    qint32 Terrain = 0;
    qint32 Exposure = 0;
    bool ApplyWindReductionFactor = false;
};

using PermeableWallArray = std::array<bool, 7>; // [1..6]; 6 is not used

// Input to the 2002 edition of AS/NZS 1170.2.
struct T2002InputRecord {
    double RoofPitch = 0;
    qint32 PitchSkilfromWall = 0;
    TBuildingType BuildingType = Hip;
    std::array<bool, 5> SpareBool{}; // [1..4]
    RegionType Region = A1;
    qint32 ARIStrength = 0;
    qint32 ARIServiceability = 0;
    qint32 WallAOrientation = 0;
    bool UseDifferentTerrainCategory = false;
    bool UseDifferentMs = false;
    bool UseDifferentMt = false;
    double TerrainCategory = 0;
    double Ms_entered = 0;
    double Mt_entered = 0;
    std::array<double, 9> Topog_MultArray{};
    std::array<double, 9> CategoryArray{};
    std::array<double, 9> ShieldingArray{};
    PermeableWallArray PermeableWalls{};
    qint32 DominentOpeningCondition = 0;
    qint32 DominentOpeningRatio = 0;
    bool ElevatedBuilding = false;
    double ElevatedBuildingHeight = 0;
    double RoofPitchA = 0;
    double RoofPitchB = 0;
    double RoofPitchC = 0;
    double RoofPitchD = 0;
    double CantileverA = 0;
    double CantileverB = 0;
    double CantileverC = 0;
    double CantileverD = 0;
    double FaciaDepth = 0;
    double OverhangA = 0;
    double OverhangB = 0;
    double OverhangC = 0;
    double OverhangD = 0;
    double ElevatedBuildingHeightAB = 0;
    double ElevatedBuildingHeightBC = 0;
    double ElevatedBuildingHeightCD = 0;
    double ElevatedBuildingHeightDA = 0;
    TBuildingType RoofTypeB = Hip;
    TBuildingType RoofTypeD = Hip;
    double SetbackB = 0;
    double SetbackD = 0;
};

struct TWindInputData {
    QString Mark;
    QString Description;
    QString Notes;
    bool DesignTo2002Code = false;
    double depth = 0;
    double bredth = 0;
    double wall_height = 0;
    T1989InputRecord InputRecord1989;
    T2002InputRecord InputRecord2002;
    TDateTime DateMarkCreated = 0;
    TDateTime DateMarkLastEdited = 0;
};

// The layouts of the wind job file.
inline constexpr qint32 CurrentFileVersion = 3;
inline constexpr qint64 Version1RecordSize = 1888;
inline constexpr const char* WindFileExtension = ".WND";
inline constexpr const char* UnableToOpenText = "Unable to open the current file.";

QString windFileName(const QString& folder, const QString& name);

// One mark block of the current layout. ReadRecord raises TKXReadError when
// the block is cut short or holds a value of another kind.
void ReadRecord(TKXReader& reader, TWindInputData& data);
void WriteRecord(TKXWriter& writer, const TWindInputData& data);

// The first layout's fixed record (1888 bytes), as the file holds it.
using TWindDataVersion1 = std::array<char, Version1RecordSize>;
// A version-1 record as the input of one 1989 mark.
TWindInputData ReadVersion1Record(const TWindDataVersion1& Version1);

// The new file goes to a temporary file beside the job's; CommitFileToWrite
// puts it in place. The header (3 and the count) is written here.
bool OpenFileToWrite(const QString& folder, const QString& name, qint32 count,
                     std::unique_ptr<AtomicSaveFile>& stream, std::unique_ptr<TKXWriter>& writer);
// Flushes and frees the writer and commits the file; false (with the
// reason in `error`) when any write failed; the old file then stays.
bool CommitFileToWrite(std::unique_ptr<AtomicSaveFile>& stream, std::unique_ptr<TKXWriter>& writer,
                       QString* error = nullptr);

// Opens the file, upgrading an older layout first, and leaves the reader at
// the first mark block. False when there is no file, or it cannot be taken
// (the message has been shown).
bool OpenFileToRead(const QString& folder, const QString& name, qint32& count, TKelvraApplication* application,
                    std::unique_ptr<QFile>& stream, std::unique_ptr<TKXReader>& reader);

// The upgrades of the two older layouts, written over the job's file.
// False, with the message shown and the file as it was, when the old file
// cannot be read whole or the new one cannot be written.
bool UpdateOrigionalFileStructure(const QString& folder, const QString& name,
                                  TKelvraApplication* application = nullptr);
bool UpDateFromFileVersion2Structure(const QString& folder, const QString& name,
                                     TKelvraApplication* application = nullptr);

class TWindProcess {
public:
    TWindProcess() = default;

    // Makes the named mark current (the first one for an empty name); the
    // defaults of a new 2002 mark when the file or the mark is missing.
    void Load(const QString& folder, const QString& jobName, TKelvraApplication* application,
              const QString& markName);
    void GetAllMarks(const QString& folder, const QString& jobName, TKelvraApplication* application,
                     int sortFlag, QStringList* descriptions, QStringList& marks);
    void DefaultSetup(bool edition2002, bool clearTexts);
    void SetDataChanged(bool value) { p_DataChanged = value; }
    bool GetDataChanged() const { return p_DataChanged; }
    // Set when the last Load or GetAllMarks met a file it could not read
    // whole; such a file is never to be saved over from what was read.
    bool GetLoadError() const { return !m_loadError.isEmpty(); }
    QString GetLoadErrorText() const { return m_loadError; }

    T2002InputRecord* GetInputRecord2002() { return &WD.InputRecord2002; }
    const TWindInputData& GetWindInputData() const { return WD; }
    TWindInputData& windInputData() { return WD; }

    // plain getters
    QString GetMark() const { return WD.Mark; }
    QString GetDescription() const { return WD.Description; }
    QString GetNotes() const { return WD.Notes; }
    bool GetDesignTo2002Code() const { return WD.DesignTo2002Code; }
    double GetDepth() const { return WD.depth; }
    double GetWidth() const { return WD.bredth; }
    double GetWallHeight() const { return WD.wall_height; }
    int GetWhereisOpening() const { return WD.InputRecord1989.WhereisOpening; }
    double GetOpenRatio() const { return WD.InputRecord1989.area_rat; }
    double GetBaySpacing() const { return WD.InputRecord1989.Bay_spacing; }
    double GetPurlinSpacing() const { return WD.InputRecord1989.Purlin_spacing; }
    bool DetailMethod() const { return WD.InputRecord1989.DetailMthd; }
    BuildingTypes GetNewBuildingType() const { return WD.InputRecord1989.NewBuildingType; }
    int GetImportance() const { return WD.InputRecord1989.Import; }
    QString GetRoofType() const { return WD.InputRecord1989.Roof_type; }
    double GetCategory() const { return WD.InputRecord1989.Category; }
    int GetZone() const { return WD.InputRecord1989.Zone; }
    double GetTopogMult() const { return WD.InputRecord1989.Topog_Mult; }
    bool GetHighSet() const { return WD.InputRecord1989.HiSet; }
    bool WindPerpen() const { return WD.InputRecord1989.WindPerpendicular; }
    int GetWindDirection() const { return WD.InputRecord1989.WindDirection; }
    double GetPitchSideA() const { return WD.InputRecord1989.PitchSideA; }
    double GetPitchSideC() const { return WD.InputRecord1989.PitchSideC; }
    double GetPitchSkil() const { return WD.InputRecord1989.PitchSkil; }
    // false outside 0..3
    bool GetAnalysWindDir(int i) const;
    int GetIntConditionComplex() const { return WD.InputRecord1989.Int_ConditionComplex; }
    int GetIntConditionSimple() const { return WD.InputRecord1989.Int_ConditionSimple; }
    int GetTerrain() const { return WD.InputRecord1989.Terrain; }
    int GetExposure() const { return WD.InputRecord1989.Exposure; }
    bool GetUseMultipleWindSpeed() const { return WD.InputRecord1989.UseMultipleWindSpeed; }
    bool GetUseUserDefinedWindSpeed() const { return WD.InputRecord1989.UseUserDefinedWindSpeed; }
    int GetWallOrientationLabel() const { return WD.InputRecord1989.WallOrientationLabel; }
    int GetWallOrientation() const { return WD.InputRecord1989.WallOrientation; }
    int GetBasicWSS() const { return WD.InputRecord1989.BasicWSS; }
    int GetBasicWSP() const { return WD.InputRecord1989.BasicWSP; }
    int GetBasicWSU() const { return WD.InputRecord1989.BasicWSU; }
    // 0 outside limit states 1..3 and directions 0..7
    int GetBasicWSArray(int limitState, int d) const;
    double GetTopog_MultArray(int d) const;
    double GetCategoryArray(int d) const;
    bool GetApplyWindReductionFactor() const { return WD.InputRecord1989.ApplyWindReductionFactor; }
    TBuildingType GetBuildingType() const { return WD.InputRecord2002.BuildingType; }
    double GetRoofPitchA() const { return WD.InputRecord2002.RoofPitchA; }
    double GetRoofPitchB() const { return WD.InputRecord2002.RoofPitchB; }
    double GetRoofPitchC() const { return WD.InputRecord2002.RoofPitchC; }
    double GetRoofPitchD() const { return WD.InputRecord2002.RoofPitchD; }
    TBuildingType GetRoofTypeB() const { return WD.InputRecord2002.RoofTypeB; }
    TBuildingType GetRoofTypeD() const { return WD.InputRecord2002.RoofTypeD; }
    double GetSetbackB() const { return WD.InputRecord2002.SetbackB; }
    double GetSetbackD() const { return WD.InputRecord2002.SetbackD; }

    void PutDirection(bool perpendicular, int direction);
    void PutAnalysWindDir(int i, bool value);

    // the other 1989 structures, over the same fields
    double GetCanopyHeight() const { return WD.depth; }
    double GetCanopyWidth() const { return WD.bredth; }
    double GetCanopyEavesHeight() const { return WD.wall_height; }
    QString GetFreeRoofType() const { return WD.InputRecord1989.Roof_type; }
    double GetFreeRoofPitch() const { return WD.InputRecord1989.PitchSkil; }
    double GetFreeRoofArea() const { return WD.InputRecord1989.PitchSideA; }
    int GetFreeRoofCladding() const { return WD.InputRecord1989.WhereisOpening; }
    double GetFreeWallHeight() const { return WD.wall_height; }
    double GetFreeWallWidth() const { return WD.depth; }

    // getters with a rule
    int GetOpenRatioInteger() const;
    QString GetBuildingTypeString() const;
    QString GetImportanceStr() const;
    QString GetRegion() const;
    int GetPitchSkilfromWall() const;
    double GetShielding();
    double GetShieldingArray(int d);
    double GetCantileverA() const;
    double GetCantileverB() const;
    double GetCantileverC() const;
    double GetCantileverD() const;
    double GetFaciaDepth() const;
    double GetOverhangA() const;
    double GetOverhangB() const;
    double GetOverhangC() const;
    double GetOverhangD() const;
    double GetElevatedBuildingHeightAB() const;
    double GetElevatedBuildingHeightBC() const;
    double GetElevatedBuildingHeightCD() const;
    double GetElevatedBuildingHeightDA() const;
    double GetRoofWidth() const;
    double GetRoofDepth() const;
    double GetMaxWidth() const;
    double GetMaxDepth() const;
    double GetRoofHeight() const;
    double GetRoofWidthA() const;
    double GetMaxHeight() const;
    double GetRoofDepthB() const;
    double GetRoofDepthD() const;
    double GetOverhangAHeight() const;
    double GetOverhangBHeight() const;
    double GetOverhangCHeight() const;
    double GetOverhangDHeight() const;
    double GetMaxElevatedBuildingHeight() const;
    double GetAverageElevatedBuildingHeight() const;
    double GetCurrentRoofSetbackBHeight() const;
    double GetCurrentRoofSetbackDHeight() const;
    double GetRoofSetbackBWidthA() const;
    double GetRoofSetbackBWidthC() const;
    double GetRoofSetbackDWidthA() const;
    double GetRoofSetbackDWidthC() const;
    double GetCurrentRoofSetbackB() const;
    double GetCurrentRoofSetbackD() const;
    double GetCurrentRoofDepthB() const;
    double GetCurrentRoofDepthD() const;

private:
    bool is2002() const { return WD.DesignTo2002Code; }
    bool isSkillion() const;
    // tangents of the two slopes that meet at the ridge
    double sideATan() const;
    double sideCTan() const;

    TWindInputData WD;
    bool p_DataChanged = false;
    QString m_loadError;
};

} // namespace RazadodozoDataClass
