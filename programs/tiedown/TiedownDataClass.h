#pragma once

#include "programs/tiedown/TiedownConstants.h"

#include <QString>
#include <QStringList>

class TKXIniFile;
class TLumoraClientdata;
class TLumoraSystemData;

// The data of one tie-down job: the job-level default loads, the one mark
// being edited and the list of the marks stored in the job's tie-down file
// (folder + job name + ".TTD", an ini file beside the job header).
namespace TiedownDataClass {

// The job's defaults, or a mark's own dead loads (kg/m²) and roof type; a
// mark keeps WindSpeed and Cyclonic at 0, the job's values count.
struct TDefaultLoads {
    double WindSpeed = 0.0; // ultimate, m/s
    bool Cyclonic = false;
    bool IsSheetRoof = false;
    double BattenDL = 0.0;
    double RoofDL = 0.0;
    double WallDL = 0.0;
    double UpperFloorDL = 0.0;
    double LowerFloorDL = 0.0;

    friend bool operator==(const TDefaultLoads&, const TDefaultLoads&) = default;
};

// One tie-down mark. Lengths in mm, the force in kN.
struct TTieDownRecord {
    QString Mark;
    QString Description;
    TiedownConstants::TTiedownLocations TieDownLoc = TiedownConstants::Batt;
    bool LowerLevel = false;
    double TieDownForce = 0.0;
    bool CalculatedOk = false;
    QString ErrorString; // the calculation's messages, one per line
    bool ReducedInternalPressure = false;
    bool BattenAtEdgeOfBuilding = false;
    int RafterTrussSpacing = 0;
    int BattenSpacing = 0;
    int WindLoadWidth = 0;
    int FloorLoadWidth = 0;
    int FixingSpacing = 0;
    TDefaultLoads Loads;
    TiedownConstants::TJointGroup JointGroup = TiedownConstants::J2;
    TiedownConstants::TTiedownLocations SelectedTieDownLocation = TiedownConstants::Batt;
    QString SelectedTieDownCode;
    QString SelectedFixingDetails;

    friend bool operator==(const TTieDownRecord&, const TTieDownRecord&) = default;
};

// Sections and keys of the tie-down file.
inline const QString TieDownFileExtension = QStringLiteral(".TTD");
inline const QString DefaultLoadsSection = QStringLiteral("Default Loads");
inline const QString AllMarksSection = QStringLiteral("ALL MARKS");

} // namespace TiedownDataClass

class TTieDowndata {
public:
    using TDefaultLoads = TiedownDataClass::TDefaultLoads;
    using TTieDownRecord = TiedownDataClass::TTieDownRecord;

    TTieDowndata() = default;
    TTieDowndata(const TTieDowndata&) = delete;
    TTieDowndata& operator=(const TTieDowndata&) = delete;

    // With InitDefaultLoads the mark list is cleared and the job defaults
    // come from the takeoff job of the settings' last job (read as data
    // only; zeros when it has none). Then a fresh mark with the job's dead
    // loads and roof type, keeping the joint group.
    void Init(bool InitDefaultLoads, TLumoraClientdata* LumoraClientdata, const QString& SystemPath,
              const TLumoraSystemData* LumoraSystemData);
    // The mark list and the job defaults from the tie-down file of FPath +
    // FName (any extension of FName is replaced by ".TTD"); with
    // InitAllData Init(true) first. False when the file does not exist.
    bool LoadAllMArks(const QString& FPath, const QString& FName, const QString& SystemPath,
                      const TLumoraSystemData* LumoraSystemData, TLumoraClientdata* LumoraClientdata,
                      bool InitAllData);
    // The named mark from its section; the job defaults stay. False, with
    // lastError(), when a location or joint group stored for it is not one
    // of the program's: it is then the first one, the mark has no selected
    // connection, and the mark cannot be saved (loadError()) until another
    // mark is loaded or made.
    bool LoadMark(const QString& FPath, const QString& FName, const QString& MarkToLoad);
    // The job defaults and, when the mark has a name, the mark, in one
    // write; the mark list is read back. False, with lastError(), when the
    // file could not be written, the mark did not load whole or its name
    // cannot be an ini section.
    bool Save(const QString& FPath, const QString& FName, const QString& SystemPath,
              const TLumoraSystemData* LumoraSystemData, TLumoraClientdata* LumoraClientdata);
    // Removes the current mark's section and its entry of the mark list;
    // the mark in memory stays as it is.
    bool DeleteMark(const QString& FPath, const QString& FName);
    void GetAllMarks(QStringList& List) const;

    bool GetDataChanged() const { return DataChanged; }
    void PutDataChanged(bool S) { DataChanged = S; }
    const QString& lastError() const { return m_lastError; }
    bool loadError() const { return m_loadError; }
    // The tie-down file of a job, through the folder's letter case.
    static bool TieDownFileName(const QString& FPath, const QString& FName, QString* Path, QString* Error = nullptr);

    // Job defaults; setting them leaves DataChanged alone.
    double GetDefaultWindSpeed() const { return DefaultLoads.WindSpeed; }
    bool GetDefaultCyclonic() const { return DefaultLoads.Cyclonic; }
    bool GetDefaultIsSheetRoof() const { return DefaultLoads.IsSheetRoof; }
    double GetDefaultBattenDL() const { return DefaultLoads.BattenDL; }
    double GetDefaultRoofDL() const { return DefaultLoads.RoofDL; }
    double GetDefaultWallDL() const { return DefaultLoads.WallDL; }
    double GetDefaultUpperFloorDL() const { return DefaultLoads.UpperFloorDL; }
    double GetDefaultLowerFloorDL() const { return DefaultLoads.LowerFloorDL; }
    void PutDefaultWindSpeed(double S) { DefaultLoads.WindSpeed = S; }
    void PutDefaultCyclonic(bool S) { DefaultLoads.Cyclonic = S; }
    void PutDefaultIsSheetRoof(bool S) { DefaultLoads.IsSheetRoof = S; }
    void PutDefaultBattenDL(double S) { DefaultLoads.BattenDL = S; }
    void PutDefaultRoofDL(double S) { DefaultLoads.RoofDL = S; }
    void PutDefaultWallDL(double S) { DefaultLoads.WallDL = S; }
    void PutDefaultUpperFloorDL(double S) { DefaultLoads.UpperFloorDL = S; }
    void PutDefaultLowerFloorDL(double S) { DefaultLoads.LowerFloorDL = S; }

    // The current mark; each setter marks the data changed when the value
    // differs (texts exactly, numbers by value).
    QString GetMark() const { return TieDownRecord.Mark; }
    QString GetDescription() const { return TieDownRecord.Description; }
    TiedownConstants::TTiedownLocations GetTieDownLoc() const { return TieDownRecord.TieDownLoc; }
    bool GetLowerLevel() const { return TieDownRecord.LowerLevel; }
    double GetTieDownForce() const { return TieDownRecord.TieDownForce; }
    bool GetCalculatedOk() const { return TieDownRecord.CalculatedOk; }
    QString GetErrorString() const { return TieDownRecord.ErrorString; }
    bool GetReducedInternalPressure() const { return TieDownRecord.ReducedInternalPressure; }
    bool GetBattenAtEdgeOfBuilding() const { return TieDownRecord.BattenAtEdgeOfBuilding; }
    int GetRafterTrussSpacing() const { return TieDownRecord.RafterTrussSpacing; }
    int GetBattenSpacing() const { return TieDownRecord.BattenSpacing; }
    int GetWindLoadWidth() const { return TieDownRecord.WindLoadWidth; }
    int GetFloorLoadWidth() const { return TieDownRecord.FloorLoadWidth; }
    int GetFixingSpacing() const { return TieDownRecord.FixingSpacing; }
    bool GetIsSheetRoof() const { return TieDownRecord.Loads.IsSheetRoof; }
    double GetBattenDL() const { return TieDownRecord.Loads.BattenDL; }
    double GetRoofDL() const { return TieDownRecord.Loads.RoofDL; }
    double GetWallDL() const { return TieDownRecord.Loads.WallDL; }
    double GetUpperFloorDL() const { return TieDownRecord.Loads.UpperFloorDL; }
    double GetLowerFloorDL() const { return TieDownRecord.Loads.LowerFloorDL; }
    TiedownConstants::TJointGroup GetJointGroup() const { return TieDownRecord.JointGroup; }
    TiedownConstants::TTiedownLocations GetSelectedTieDownLocation() const
    {
        return TieDownRecord.SelectedTieDownLocation;
    }
    QString GetSelectedTieDownCode() const { return TieDownRecord.SelectedTieDownCode; }
    QString GetSelectedFixingDetails() const { return TieDownRecord.SelectedFixingDetails; }

    void PutMark(const QString& S) { put(TieDownRecord.Mark, S); }
    void PutDescription(const QString& S) { put(TieDownRecord.Description, S); }
    void PutTieDownLoc(TiedownConstants::TTiedownLocations S) { put(TieDownRecord.TieDownLoc, S); }
    void PutLowerLevel(bool S) { put(TieDownRecord.LowerLevel, S); }
    void PutTieDownForce(double S) { put(TieDownRecord.TieDownForce, S); }
    void PutCalculatedOk(bool S) { put(TieDownRecord.CalculatedOk, S); }
    void PutErrorString(const QString& S) { put(TieDownRecord.ErrorString, S); }
    void PutReducedInternalPressure(bool S) { put(TieDownRecord.ReducedInternalPressure, S); }
    void PutBattenAtEdgeOfBuilding(bool S) { put(TieDownRecord.BattenAtEdgeOfBuilding, S); }
    void PutRafterTrussSpacing(int S) { put(TieDownRecord.RafterTrussSpacing, S); }
    void PutBattenSpacing(int S) { put(TieDownRecord.BattenSpacing, S); }
    void PutWindLoadWidth(int S) { put(TieDownRecord.WindLoadWidth, S); }
    void PutFloorLoadWidth(int S) { put(TieDownRecord.FloorLoadWidth, S); }
    void PutFixingSpacing(int S) { put(TieDownRecord.FixingSpacing, S); }
    void PutIsSheetRoof(bool S) { put(TieDownRecord.Loads.IsSheetRoof, S); }
    void PutBattenDL(double S) { put(TieDownRecord.Loads.BattenDL, S); }
    void PutRoofDL(double S) { put(TieDownRecord.Loads.RoofDL, S); }
    void PutWallDL(double S) { put(TieDownRecord.Loads.WallDL, S); }
    void PutUpperFloorDL(double S) { put(TieDownRecord.Loads.UpperFloorDL, S); }
    void PutLowerFloorDL(double S) { put(TieDownRecord.Loads.LowerFloorDL, S); }
    void PutJointGroup(TiedownConstants::TJointGroup S) { put(TieDownRecord.JointGroup, S); }
    void PutSelectedTieDownLocation(TiedownConstants::TTiedownLocations S)
    {
        put(TieDownRecord.SelectedTieDownLocation, S);
    }
    void PutSelectedTieDownCode(const QString& S) { put(TieDownRecord.SelectedTieDownCode, S); }
    void PutSelectedFixingDetails(const QString& S) { put(TieDownRecord.SelectedFixingDetails, S); }

    const TTieDownRecord& record() const { return TieDownRecord; }
    const TDefaultLoads& defaultLoads() const { return DefaultLoads; }

private:
    template <typename T>
    void put(T& field, const T& value)
    {
        // numbers by value: NaN never equals, so it always counts as a change
        if (!(field == value)) {
            field = value;
            DataChanged = true;
        }
    }
    void readDefaultLoads(const TKXIniFile& ini);

    bool DataChanged = false;
    TDefaultLoads DefaultLoads;
    TTieDownRecord TieDownRecord;
    QStringList AllMArks;
    QString m_lastError;
    bool m_loadError = false;
};
