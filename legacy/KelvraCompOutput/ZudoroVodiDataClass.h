#pragma once

#include "core/text/TDateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QFile;
class QIODevice;
class TKXReader;
class TKXWriter;

// The footing marks of a job and the footing job file "<job>.FOT": one
// record per footing, its input and the results of its last design.
namespace ZudoroVodiDataClass {

// A mark of at most 15 characters (a short string of the first layout).
using MarkString = QString;
inline constexpr int MarkLength = 15;
inline constexpr int MarkCount = 20;

struct TMarkRecord {
    MarkString Mark;      // a member of the job's member file; empty ends the list
    qint32 Reaction = 0;  // 0 the member's axial load, 1..10 that support reaction
};

struct TEccecRecord {
    MarkString Mark;      // a member mark or "Addit"; empty: unused
    qint32 XOffSet = 0;   // mm across the pad (width)
    qint32 YOffSet = 0;   // mm along the pad (length)
    qint8 XFrom = 0;      // 0 left edge, 1 centre, 2 right edge
    qint8 YFrom = 0;      // 0 bottom edge, 1 centre, 2 top edge
    qint8 Reaction = 0;
};

// [1..20]; entry 0 is not used.
using TEccentricityRecord = std::array<TEccecRecord, MarkCount + 1>;

struct TFootingInputRecord {
    QString Mark;
    QString Description;
    qint32 SoilBearingPressure = 0; // kPa
    qint32 FoundingDepth = 0;       // mm
    qint32 FootingDepth = 0;        // mm
    qint32 UpStand = 0;             // mm
    qint32 FootingShape = 0;        // 0 round, 1 square, 2 rectangular
    qint32 MinimiumDiameter = 0;    // mm
    double RectangleWidth = 0;      // mm
    double AdditionalGravityLoad = 0; // kN
    double MassOfConcrete = 0;      // kN/m3
    bool IncludeWtFooting = false;
    bool CheckForUpLift = false;
    double AdditionalUpliftLoad = 0; // kN
    QString SoilType;
    bool ModifyFoundingDepth = false;
    QString Notes;
    std::array<TMarkRecord, MarkCount + 1> MarkToDesign{}; // [1..20]
    qint32 Eccentricity = 0;
    qint32 RectangleEdgeDistance1 = 0; // mm
    double UpRectangleWidth = 0;       // mm
    bool CalculatedOk = false;
    bool CalculationQuerry = false;
    double AppliedGravityLoad = 0;
    double AppliedUpLiftLoad = 0;
    TEccentricityRecord EccentricityRecord{};
    bool LockDepth = false;
    bool LockWidth = false;
    TDateTime DateMarkCreated = 0;
    TDateTime DateMarkLastEdited = 0;
};

using TOldFootingInputRecord = TFootingInputRecord;

// The results of the last design of a footing.
struct TDesignData {
    qint32 Diameter = 0;        // mm
    qint32 Edge = 0;            // mm
    qint32 UpDiameter = 0;      // mm
    qint32 UpFootingDepth = 0;  // mm
    qint32 UpEdge = 0;          // mm
    double BearingArea = 0;     // m2
    double WeightConc = 0;      // kN
    double WeightSoil = 0;      // kN
    double FrictionAngle = 0;   // degrees
    double SoilMass = 0;        // kN/m3
    double GravityLoad = 0;     // kN
    double UpLiftLoad = 0;      // kN
    double FinalBearingPressure_ = 0;     // kPa
    double GravityBearingPressure = 0;    // kPa
    double EccentricityBearingPressure = 0; // kPa
};

struct TFootingRecord {
    TFootingInputRecord FootingInputRecord;
    TDesignData DesignData;
};

inline constexpr qint32 CurrentFileVersion = 3;
inline constexpr qint64 Version1RecordSize = 11668;
inline constexpr const char* FootingFileExtension = ".FOT";
inline constexpr const char* UnableToOpenText = "Unable to open the current file.";
inline constexpr const char* AdditionalLoadMark = "Addit";

QString footingFileName(const QString& folder, const QString& jobName);

// One record of the current layout (version 2 lacks IncludeWtFooting).
// False when a value could not be read; the record keeps what was read.
bool ReadRecord(TKXReader& reader, TFootingRecord& rec, qint32 version = CurrentFileVersion);
void WriteRecord(TKXWriter& writer, const TFootingRecord& rec);
// A record of the first layout (11,668 bytes).
TFootingRecord ReadVersion1Record(const char* record);

// The upgrades; false, with the file left as it was, when the old file
// cannot be read whole or the new one cannot be written (error says why).
bool UpdateFileVersion2(const QString& folder, const QString& jobName, QString* error = nullptr);

class TFootingData {
public:
    TFootingData() = default;

    // Opens the job's footing file, upgrading an older layout first, with
    // the reader at the first record. False with nothing opened when there
    // is no file or it cannot be taken (then GetLoadError is set).
    bool OpenFileToRead(const QString& folder, const QString& jobName, std::unique_ptr<QFile>& stream,
                        std::unique_ptr<TKXReader>& reader, qint32& count);
    // The header of a new file of `count` records, written to `device`.
    static void OpenFileToWrite(QIODevice& device, std::unique_ptr<TKXWriter>& writer, qint32 count);

    void Load(const QString& folder, const QString& jobName, const MarkString& mark);
    void GetAllMarks(const QString& folder, const QString& jobName, QStringList& marks, QStringList* descriptions,
                     int sortOrder);
    bool UpdateOrigionalFileStructure(const QString& folder, const QString& jobName);

    bool GetLoadError() const { return !m_loadError.isEmpty(); }
    QString GetLoadErrorText() const { return m_loadError; }
    bool DataChanged = false;
    TFootingRecord FootingRecord;

    QString GetMark() const { return in().Mark; }
    QString GetDescription() const { return in().Description; }
    QString GetSoilType() const { return in().SoilType; }
    QString GetNotes() const { return in().Notes; }
    int GetSoilBearingPressure() const { return in().SoilBearingPressure; }
    int GetFoundingDepth() const { return in().FoundingDepth; }
    int GetFootingDepth() const { return in().FootingDepth; }
    int GetUpStand() const { return in().UpStand; }
    int GetFootingShape() const { return in().FootingShape; }
    int GetMinimiumDiameter() const { return in().MinimiumDiameter; }
    int GetRectangleEdgeDistance1() const { return in().RectangleEdgeDistance1; }
    int GetRectangleWidth() const;
    int GetUpRectangleWidth() const;
    double GetAdditionalGravityLoad() const { return in().AdditionalGravityLoad; }
    double GetMassOfConcrete() const { return in().MassOfConcrete; }
    double GetAdditionalUpliftLoad() const { return in().AdditionalUpliftLoad; }
    bool GetCheckForUpLift() const { return in().CheckForUpLift; }
    bool GetIncludeWtFooting() const { return in().IncludeWtFooting; }
    bool GetModifyFoundingDepth() const { return in().ModifyFoundingDepth; }
    bool GetLockDepth() const { return in().LockDepth; }
    // Empty and 0 outside 1..20.
    QString GetMarkToDesignMark(int i) const;
    int GetMarkToDesignReaction(int i) const;
    TDesignData& GetDesignData() { return FootingRecord.DesignData; }
    const TDesignData& GetDesignData() const { return FootingRecord.DesignData; }
    TEccentricityRecord GetEccentricityRecord() const { return in().EccentricityRecord; }
    double GetGravityBearingPressure() const { return FootingRecord.DesignData.GravityBearingPressure; }
    double GetEccentricityBearingPressure() const { return FootingRecord.DesignData.EccentricityBearingPressure; }
    void PutRectangleWidth(int w) { FootingRecord.FootingInputRecord.RectangleWidth = w; }
    void PutUpRectangleWidth(int w) { FootingRecord.FootingInputRecord.UpRectangleWidth = w; }
    void PutAdditionalGravityLoad(double x) { FootingRecord.FootingInputRecord.AdditionalGravityLoad = x; }
    void PutAdditionalUpliftLoad(double x) { FootingRecord.FootingInputRecord.AdditionalUpliftLoad = x; }
    void PutGravityBearingPressure(double x) { FootingRecord.DesignData.GravityBearingPressure = x; }
    void PutEccentricityBearingPressure(double x) { FootingRecord.DesignData.EccentricityBearingPressure = x; }

    // Set by the design of the current mark, never stored: a search that
    // reached its bound, and the concrete weight of the uplift case (the
    // gravity re-run after the uplift design replaces WeightConc).
    bool NotDesigned = false;
    double UpliftWeightConc = 0;
    // the gravity load of each member of the list, [1..20]
    std::array<double, MarkCount + 1> MemberGravityLoads{};

private:
    const TFootingInputRecord& in() const { return FootingRecord.FootingInputRecord; }
    void clearRecord();
    void fail(const QString& why);

    QString m_loadError;
};

} // namespace ZudoroVodiDataClass
