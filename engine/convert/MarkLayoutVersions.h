#pragma once

#include "core/files/TKXReader.h"
#include "engine/convert/MemberFileConversion.h"
#include "engine/convert/StreamFileVersions.h"
#include "model/member/KELVRAcompconstants.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <span>
#include <vector>

// The member files of format versions 27 to 31, the last ones before the
// current layout. A mark of version 31 is one sequence of typed values
// (MarkSequence); the older four differ from it only in the rows that the
// version columns of the table leave out (fewer load combinations and
// frame-load strings, no purlin bridging, no maxima, no timber treatment).
// One reader walks the table into the holder below and one mapping turns
// the holder into a current member.
//
// The holder keeps the fields under the names the marks of these versions
// gave them; it is blank (empty texts, zeros, false) before every mark, so
// a value the mark's stream does not hold (a branch not taken) stays blank.
namespace MarkLayoutVersions {

inline constexpr int FirstVersion = 27;
inline constexpr int LastVersion = 31;
inline constexpr int MaxCombinations = 15;
inline constexpr int MaxVariables = 8;         // beam and load variables a mark holds
inline constexpr int MaxLoads = 100;           // loads a list holds
inline constexpr int MaxSections = 4;          // additional plates and steel sections

// What a version's marks hold beyond the shared layout.
struct TVersionRules {
    int combinations;   // load combinations (NC)
    int frameLoads;     // frame-load strings (NF)
    bool bridging;      // restraint blocks go on past BottomAdditional
    bool maxima;        // Maxf_F .. MaxDeflectionFrom
    bool treatment;     // Treated, TreatementClass in the timber record
};
const TVersionRules& rulesOf(int version);

// A load as these versions store it: ten values, a one-letter case.
struct TOldBeamLoads {
    QString LR_LCase;       // 1 character kept
    QString LR_LType;       // 1
    QString LR_UDLVarible;  // 15
    QString LR_UserUDL;
    QString LR_Magnitude;   // as ReadLoads adjusted it
    QString LR_Locs;
    QString LR_LocsY;
    bool LR_Calculate = false;
    bool LR_SpareBool = false;
    QString LR_EndOffsets;
};

// One load list: the count kept (the stored count cut to 0..100) and the
// loads kept.
struct TOldLoadList {
    int Count = 0;
    QList<TOldBeamLoads> Loads;
};

// The restraint block of one axis; the fields after the discrete flag are
// present only after a true flag, and from version 28 on it goes on with
// the purlin bridging.
struct TOldRestraint {
    QString Top, Bottom, XRestAxis, YRestAxis;
    double G13X = 0.0, G13Y = 0.0, G13Bend = 0.0;
    bool SetRestraintatdescretelocations = false;
    bool BottomResLocatetAtTopResOnly = false;
    qint32 TopLeftOffSet = 0, TopRightOffSet = 0, BottomLeftOffSet = 0, BottomRightOffSet = 0;
    qint32 TopLeftEndSpacing = 0, TopRightEndSpacing = 0, TopInternalSpacing = 0;
    qint32 BottomLeftEndSpacing = 0, BottomRightEndSpacing = 0, BottomInternalSpacing = 0;
    QString TopAdditional, BottomAdditional;
    bool RetraintsAtPointsofCFSelect = false;
    bool TopUsingPurlinBridging = false, BottomUsingPurlinBridging = false;
    TPurlinBridgingRecord TopPurlinBridgingRecord, BottomPurlinBridgingRecord;
};

struct TOldTimberRecord {
    qint32 Depth = 0, Width = 0, NumberOf = 0;
    QString Grade, Timber;
    qint32 CrossDepth = 0, CrossWidth = 0, CrossSpacing = 0, CrossLocation = 0;
    QString CrossGrade;
    bool CheckDynamics = false;
    QString ConnectionName;
    qint32 EMC = 0, StructuralApplication = 0;
    QString DuctHole, RoundHole, SquareHole;
    bool PoleShaved = false;
    qint32 numCant = 0;   // a 16-bit field
    double NotchDepth = 0.0;
    qint32 NotchLength = 0;
    QString NotchLocation, SupportingMemberGrade, FaciaDepth, FaciaWidth, FaciaGrade;
    bool Treated = false;          // version 31
    qint32 TreatementClass = 0;    // version 31
};

struct TOldSteelRecord {
    QString SectionName, SectSize, SectGrade;
    qint32 NumberOf = 0;
    std::array<std::array<qint32, MaxSections>, 6> AdditionalSect{};   // [value][section]
    std::array<SteelSect, MaxSections> AdditionalSteelSect{};
    std::array<qint32, 20> WebStiffners{};   // in stream order: [1][i], [2][i] for i = 1..10
    bool AlwaysUseWebStiffners = false;
    qint32 WebDepth = 0, WebThick = 0;
    QString InternalWebStiffners;
    // OverRideKt, OverRideKl, OverRideKr, OverRideBM, SpareOverRide2 .. SpareOverRide10
    std::array<double, 13> OverRides{};
};

// One mark of versions 27 to 31. The per-combination arrays have the
// current record's shape (combinations 1 to 15), of which a version fills
// its own NC.
struct TOldBeamDetails {
    QString BM_Mark, LD_Mark;   // 15 characters kept
    QString Description, Note;
    QString MemberTypeMark;     // 2
    QString BM_lengthXAxis, BM_lengthYAxis;
    bool UseKelvraDLDLoadStructure = false;
    bool ImportFrame = false;
    // group 3: a member taken from a frame analysis
    QString FrameSourceFile;
    qint32 FrameSourceFileType = 0;
    QString FrameElementsToDesign, FrameElementsStressValues, FrameCriticalElements;
    double FrameCreepFactor = 0.0;
    QString FrameLabel, FrameDescription;
    bool ShowVertDeflection = false, ShowHorzDeflection = false, ShowNodeActions = false;
    bool ShowAxialAtNode = false, ShowShearAtNode = false, ShowMomentAtNode = false;
    std::array<QString, MaxCombinations> FrameLoads;
    // group 4: any other member
    qint32 Spacing = 0;
    double Pitch = 0.0, WSP = 0.0, WSU = 0.0, WSS = 0.0;
    bool Cyclonic = false;
    double CPT1Cyc = 0.0, CPT1NonCyc = 0.0, CPT2Cyc = 0.0, CPT2NonCyc = 0.0;
    double CPT3Cyc = 0.0, CPT3NonCyc = 0.0, CPT4Cyc = 0.0, CPT4NonCyc = 0.0;
    int NumVariables = 0;       // entries kept, at most 8
    std::array<VariableRecord, MaxVariables> VariableArray{};
    int NumLoadVariables = 0;
    std::array<TLoadVariableRecord, MaxVariables> LoadVariableArray{};
    QString DefaultUdl1, DefaultUdl2;   // LoadData
    TOldLoadList XLoads, YLoads;        // NumberOfLoadsX with XLoadArray, and Y
    bool AnalyseLoadsOnly = false;
    bool Spare = false;
    qint32 CriticalStud = 0;
    std::vector<double> StudStressCriticalFactors;
    // groups 5 and 6
    QString G13Equations;
    qint32 NumElementstoformGrid = 0;
    TOldRestraint RestraintsXAxis, RestraintsYAxis;
    // group 7, per combination
    TLoadModFactors UserDefinedLoadModFactors{}, AppliedLoadModFactors{};
    TLoadCombHeadArray UserDefinedLoadCombHeading, AppliedLoadCombHeading;
    TNumKelvraLC_1_2_RealArray UserDefinedK1{}, AppliedK1{};
    TNumKelvraLCBoolArray UserDefinedModifyLCombByPitch{};
    TAxialArray ActualAxialLoad{}, ElasticAxialLoad{};
    TReactArray GravityActualReacts{}, LateralActualReacts{}, GravityElasticReacts{}, LateralElasticReacts{};
    TNumKelvraLC_1_2_RealArray UserDefinedDeflectionArray{}, AppliedDeflectionArray{};
    TNumKelvraLCRealArray UserDefinedCantDeflectionLimit{}, AppliedCantDeflectionLimit{};
    TNumKelvraLCBoolArray UserDefinedApplyLoadsToOtherMembers{}, AppliedApplyLoadsToOtherMembers{};
    // subgroup 7.8, only without the load-data structure
    TLoadModFactors ReactionsLoadModFactors{};
    TLoadCombHeadArray ReactionsLoadCombHeading;
    TNumKelvraLC_1_2_RealArray ReactionsK1{};
    TNumKelvraLCBoolArray ReactionsModifyLCombByPitch{};
    TNumKelvraLC_1_2_RealArray ReactionsDeflectionArray{};
    TNumKelvraLCRealArray ReactionsCantDeflectionLimit{};
    TNumKelvraLCBoolArray ReactionsApplyLoadsToOtherMembers{};
    TRectMultArray ReactionMultiplier{};   // X and Y of loads 1 to 15 stored
    // group 8
    bool PrintToSched = false, PrintToComps = false;
    QString XSectPath, XSectFName, Bearing, BitMap;
    qint32 MemberLocation = 0;   // a 16-bit field
    bool ApplyAditionalPointLoad = false;
    bool CalculatedOkXAxis = false, CalculatedOkYAxis = false, CalculationQuerry = false;
    double DateMarkAdded = 0.0, DateMarkLastEdited = 0.0;
    qint32 MarkDeisgnMethod = 0;  // a 16-bit field
    QString Lumora_Timber_List_File, DisplayOnScheduleNumber;
    double MemberRotation = 0.0;
    bool MarkDeleted = false;
    QString topRestraintMark, bottomRestraintMark;   // 15
    QChar topRestraintSource, bottomRestraintSource;
    qint32 SpacingY = 0;
    bool IsColumn = false;
    QString SpareString1, SpareString2;
    bool Show_f_F_inSchedule = false;
    bool SpareBool2 = false;
    double Maxf_F = 0.0;          // from 28
    QString Maxf_FFrom;
    double MaxDynamics = 0.0, MaxDeflection = 0.0;
    QString MaxDeflectionFrom;
    // groups 9 to 11
    QChar mat;
    TOldTimberRecord TimberRecord;
    TOldSteelRecord SteelRecord;
};

using StreamFileVersions::Kind;
using StreamFileVersions::When;

// A row of the mark sequence, in the form of the 7-to-26 table: the kind of
// value, the holder field, characters kept, values (frame-load strings and
// load combinations: the version's NF or NC), the versions that have it
// and the holder value it depends on.
struct TStep {
    const char* name;
    Kind kind;
    void* (*field)(TOldBeamDetails&);
    int keep = 0;
    int count = 1;
    int from = FirstVersion;
    int to = LastVersion;
    When when = When::Always;
};

extern const std::span<const TStep> MarkSequence;

// Reads one load list into `list` (emptied first): 100 loads kept of any
// count, a one-letter case, 15 characters of the UDL name, ten values a
// load, and the magnitude rule with the first bracket group left out.
// Raises the reader's error on a damaged stream.
void ReadLoadList(TKXReader& reader, TOldLoadList& list);

// Reads one mark of `version` into `holder` (blanked first). Raises the
// reader's error on a damaged stream.
void ReadMark(int version, TKXReader& reader, TOldBeamDetails& holder);

// Fills `details` (set up by InitBeamDetails) from the holder.
void MapMark(int version, const TOldBeamDetails& holder, TBeamDetails& details);

bool updateMarkVersion(int version, const QString& Path, const QString& JobName);

bool UpDateVersion27(const QString& Path, const QString& JobName);
bool UpDateVersion28(const QString& Path, const QString& JobName);
bool UpDateVersion29(const QString& Path, const QString& JobName);
bool UpDateVersion30(const QString& Path, const QString& JobName);
bool UpDateVersion31(const QString& Path, const QString& JobName);

} // namespace MarkLayoutVersions
