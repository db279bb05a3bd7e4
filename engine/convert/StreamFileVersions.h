#pragma once

#include "core/files/TKXReader.h"
#include "engine/convert/MemberFileConversion.h"
#include "model/member/KELVRAcompconstants.h"

#include <QChar>
#include <QtGlobal>
#include <QList>
#include <QString>

#include <array>
#include <span>
#include <vector>

// The member files of format versions 7 to 26: value streams in which each
// member is a fixed sequence of typed values. The sequence of all the
// versions is one table (MemberSequence) whose rows say the kind of value,
// the holder field it goes into, how many characters are kept, the
// versions that have it and the holder value it depends on; one reader
// walks it and one mapping turns the holder into a current member.
namespace StreamFileVersions {

inline constexpr int FirstVersion = 7;
inline constexpr int LastVersion = 26;

// The restraint values of one axis (the versions before 16 carry the
// first seven only).
struct TOldRestraint {
    QString Top, Bottom, XrestAxis, YrestAxis;
    double G13X = 0.0, G13Y = 0.0, G13Bend = 0.0;
    bool SetRestraintatdescretelocations = false, BottomResLocatetAtTopResOnly = false;
    // TopLeftOffSet, TopRightOffSet, BottomLeftOffSet, BottomRightOffSet,
    // TopLeftEndSpacing, TopRightEndSpacing, TopInternalSpacing,
    // BottomLeftEndSpacing, BottomRightEndSpacing, BottomInternalSpacing
    std::array<qint32, 10> OffsetsAndSpacings{};
    QString TopAdditional, BottomAdditional;
};

// The combination records of versions 16 on beside the arrays of version 15
// (CombinationFactors, CombinationHeadings, ModifyLCombByPitch, Reactions,
// AxialLoads, DeflectionArray, CantDeflectionLimit, ApplyLoadsToOtherMembers
// hold the user's data as there): the applied and the reactions data.
struct TOldCombinations {
    std::array<double, 16> UserDefinedK1{}, AppliedK1{};   // 2(c-1) + (k-1)
    std::array<double, 16> AppliedDeflectionArray{};
    std::array<double, 8> AppliedCantDeflectionLimit{};
    std::array<bool, 8> AppliedApplyLoadsToOtherMembers{};
    // item 9, only without the load-data structure
    std::array<double, 48> ReactionsLoadModFactors{};     // 16(b-1) + 2(c-1) + (k-1)
    std::array<QString, 8> ReactionsLoadCombHeading;
    std::array<double, 16> ReactionsK1{};
    std::array<bool, 8> ReactionsModifyLCombByPitch{};
    std::array<double, 16> ReactionsDeflectionArray{};
    std::array<double, 8> ReactionsCantDeflectionLimit{};
    std::array<bool, 8> ReactionsApplyLoadsToOtherMembers{};
    std::array<double, 240> ReactionMultiplier{};         // 2(8(m-1) + (c-1)): X axis, + 1: Y axis
};

// The frame group of versions 17 on (from 18 only with ImportFrame).
struct TOldFrame {
    bool ImportFrame = false;
    QString FrameSourceFile;
    qint32 FrameSourceFileType = 0;
    QString FrameElementsToDesign, FrameElementsStressValues, FrameCriticalElements;
    std::array<QString, 8> FrameLoads;
    double FrameCreepFactor = 0.0;              // from 18
    QString FrameLabel, FrameDescription;
    bool ShowVertDeflection = false, ShowHorzDeflection = false;   // from 19
    bool ShowNodeActions = false, ShowAxialAtNode = false;          // from 21
    bool ShowShearAtNode = false, ShowMomentAtNode = false;
};

// The further values of a load record of version 26.
struct TOldLoadTail {
    QString LR_LocsY;
    bool LR_Calculate = false, LR_SpareBool = false;
    QString LR_EndOffsets;
};

// A load list: the count kept (at most the version's capacity) and the loads.
struct TOldLoadList {
    int Count = 0;
    QList<MemberFileConversion::TOldStreamLoad> Loads;
    QList<TOldLoadTail> Tails;   // version 26: one a kept load
};

// One member as the old versions held it, zero-filled before every member.
// Arrays are in stream order.
struct TOldBeamDetails {
    QString BM_Mark, LD_Mark, Description, Note, MemberTypeMark, BM_lengthXAxis, BM_lengthYAxis, G13Equations;
    qint32 Spacing = 0;
    double Pitch = 0.0;
    qint32 NumElementstoformGrid = 0;
    TOldRestraint RestraintsXAxis, RestraintsYAxis;
    int NumVariables = 0;   // entries kept, at most the version's capacity
    std::array<VariableRecord, 6> VariableArray{};
    int NumLoadVariables = 0;
    std::array<TLoadVariableRecord, 6> LoadVariableArray{};
    std::array<double, 48> LoadModFactors{};   // 16(b-1) + 2(c-1) + (p-1)
    std::array<QString, 8> LoadCombHeading;
    // from 15 the user's and the applied factors apart: 4(8(b-1) + (c-1)) + j,
    // j 0 and 1 the user's pair, 2 and 3 the applied pair
    std::array<double, 96> CombinationFactors{};
    std::array<QString, 16> CombinationHeadings;   // 2(c-1) the user's, + 1 the applied
    TOldCombinations Combinations;                  // from 16
    TOldFrame Frame;                                // from 17
    std::array<bool, 8> ModifyLCombByPitch{};
    // 4(8(r-1) + (c-1)) + k: k 0 X actual, 1 Y actual, 2 X elastic, 3 Y elastic;
    // rows 1 to 6, from 23 rows 1 to 10
    std::array<double, 320> Reactions{};
    std::array<double, 16> AxialLoads{};       // 2(c-1): actual, + 1: elastic
    bool UseKelvraDLDLoadStructure = false;
    QString DefaultUdl1, DefaultUdl2;
    TOldLoadList XLoads, YLoads;   // NumberOfLoadsX with XLoadArray, and Y
    bool AnalyseLoadsOnly = false;
    bool PrintToSched = false, PrintToComps = false;
    QString XSectPath, XSectFName;
    std::array<double, 16> DeflectionArray{};
    QString Bearing, BitMap;
    qint32 MemberLocation = 0;
    bool ApplyAditionalPointLoad = false;
    std::array<double, 3> Wind{};              // WSP, WSU, WSS
    bool Cyclonic = false;
    std::array<double, 8> CPT{};               // CPT1Cyc, CPT1NonCyc .. CPT4NonCyc
    bool CalculatedOk = false, CalculatedOkYAxis = false, CalculationQuerry = false;
    double DateMarkAdded = 0.0, DateMarkLastEdited = 0.0;
    qint32 MarkDeisgnMethod = 0;
    QString Lumora_Timber_List_File, DisplayOnScheduleNumber, Spare3_, Spare4_;
    std::array<double, 8> CantDeflectionLimit{};
    std::array<bool, 8> ApplyLoadsToOtherMembers{};
    QChar mat;
    // timber block
    qint32 Depth = 0, Width = 0, TimberNumberOf = 0;
    QString Grade, Timber;
    std::array<double, 16> K1{};               // 2(c-1): k1_valsPS, + 1: k1_valsLS
    qint32 CrossDepth = 0, CrossWidth = 0, CrossSpacing = 0, CrossLocation = 0;
    QString CrossGrade;
    bool CheckDynamics = false;
    QString ConnectionName;
    qint32 EMC = 0, StructuralApplication = 0;
    QString DuctHole, RoundHole, SquareHole;
    bool PoleShaved = false;
    qint32 numCant = 0;
    double NotchDepth = 0.0;
    qint32 NotchLength = 0;
    QString NotchLocation, SupportingMemberGrade, FaciaDepth, FaciaWidth, FaciaGrade;
    // steel block
    QString SectionName, SectSize, SectGrade;
    qint32 SteelNumberOf = 0;
    std::array<std::array<qint32, 4>, 6> AdditionalSect{};   // [row][column]
    std::array<SteelSect, 4> AdditionalSteelSect{};
    std::array<qint32, 20> WebStiffners{};     // 2(i-1): row 1 column i, + 1: row 2 (10 columns from 23)
    bool AlwaysUseWebStiffners = false;
    qint32 WebDepth = 0, WebThick = 0;
    QString InternalWebStiffners, Spare1, Spare2, Spare3, Spare4;
    // from 20: OverRideKt, OverRideKl, OverRideKr, SpareOverRide1 .. SpareOverRide10
    std::array<double, 13> OverRides{};
    // the stud stress list of 22 on (members that are no frame)
    bool Spare = false;
    qint32 CriticalStud = 0;
    std::vector<double> StudStressCriticalFactors;
    double MemberRotation = 0.0;               // from 24
    bool MarkDeleted = false;                  // from 25
    // from 26
    QString topRestraintMark, bottomRestraintMark;
    QChar topRestraintSource, bottomRestraintSource;
    qint32 SpacingY = 0;
    bool IsColumn = false;
    QString SpareString1, SpareString2;
    bool SpareBool1 = false, SpareBool2 = false;
};

// What a version's holder takes and how it reads its load lists.
struct TVersionRules {
    int variables;         // beam-variable entries the holder keeps
    int loadVariables;     // load-variable entries
    int loadsPerList;      // loads a list keeps (the mapping takes 15)
    int caseLength;        // characters of LR_LCase kept
    int udlLength;         // characters of LR_UDLVarible kept
    bool readLoads;        // the lists go through ReadLoads (magnitude prefix)
    bool dropFirstBracket; // ReadLoads leaves the first bracketed part out
    int steelSectValues;   // values of an additional steel section
    int mappedLoads;       // load places of each list the mapping fills
    int reactionRows;      // reaction rows of a combination record
};
const TVersionRules& rulesOf(int version);

// The kinds of the rows of the sequence.
enum class Kind {
    Integer,     // qint32
    Integer16,   // qint32 holding the low 16 bits
    Float,       // double
    Floats,      // `count` doubles
    String,      // QString, `keep` characters (0: whole)
    Strings,     // `count` QStrings of `keep` characters
    Boolean,     // bool
    Booleans,    // `count` bools
    Integers,    // `count` qint32
    Char,        // QChar
    DateTime,    // double
    Restraint,   // TOldRestraint: 21 values (from 18 values 9 to 21 only after a True value 8)
    Variables,   // count, then Variable, String, Float, DimensionUnits each
    LoadVariables, // count, then Variable, String, Float, LoadUnits each
    LoadList,    // TOldLoadList: ReadLoads with the version's rules
    AdditionalSections, // count, then six Integers each (columns of AdditionalSect)
    SteelSections, // count, then the version's values each
    CantPairs,   // 8 (Float into the field, Boolean into ApplyLoadsToOtherMembers)
    CombinationRecords, // the eight combination records of versions 16 on
    StudStresses, // Spare, CriticalStud, count, then the reals
};

// The holder value a row depends on.
// From 18 ImportFrame chooses between the frame values (Frame) and the
// member's own spacing, pitch, wind, variables and loads (NoFrame; the loads
// NoFrameNoLoadStructure).
enum class When { Always, NoLoadStructure, Timber, Steel, Frame, NoFrame, NoFrameNoLoadStructure };

struct TStep {
    const char* name;
    Kind kind;
    void* (*field)(TOldBeamDetails&);
    int keep = 0;    // characters kept of a String or of each of Strings (0: all)
    int count = 1;   // values of Floats, Strings, Booleans, Integers
    int from = FirstVersion;
    int to = LastVersion;
    When when = When::Always;
};

extern const std::span<const TStep> MemberSequence;

// A row of one of the plain kinds (Integer to DateTime: numbers, texts of
// `keep` characters, flags, and runs of `count` of them) read into `field`;
// false, with nothing read, for the kinds each sequence reads its own way.
// The marks of 27 on read their plain rows through it too.
bool ReadPlainValue(Kind kind, int count, int keep, TKXReader& reader, void* field);

// A stored count: every entry is read so the stream stays in step, the
// first `capacity` are kept. A negative count is no entry. Each entry takes
// bytes of the stream, so a count the stream cannot hold ends at its end.
template <typename ReadEntry>
int ReadCounted(TKXReader& reader, int capacity, ReadEntry&& readEntry)
{
    const qint32 n = reader.ReadInteger();
    for (qint32 i = 0; i < n; ++i)
        readEntry(i, i < capacity);
    return qBound(0, n, capacity);
}

// Reads one load list of `version` into `list` (emptied first): six texts
// a load, ten values from 26 (their further values in list.Tails). Version
// 26 keeps the first bracketed part of a magnitude when it looks for the
// "AU " prefix; the lists of 27 on have a reader of their own
// (MarkLayoutVersions::ReadLoadList), which leaves it out.
void ReadLoadList(int version, TKXReader& reader, TOldLoadList& list);

// Reads one member of `version` into `holder` (which it zero-fills
// first). Raises the reader's error on a damaged stream.
void ReadMember(int version, TKXReader& reader, TOldBeamDetails& holder);

// Fills `details` (cleared by InitBeamDetails) from the holder; up to
// version 15 then calls InitData with the version's counts.
void MapMember(int version, const TOldBeamDetails& holder, TBeamDetails& details);

bool updateStreamVersion(int version, const QString& Path, const QString& JobName);

bool UpDateVersion7(const QString& Path, const QString& JobName);
bool UpDateVersion8(const QString& Path, const QString& JobName);
bool UpDateVersion9(const QString& Path, const QString& JobName);
bool UpDateVersion10(const QString& Path, const QString& JobName);
bool UpDateVersion11(const QString& Path, const QString& JobName);
bool UpDateVersion12(const QString& Path, const QString& JobName);
bool UpDateVersion13(const QString& Path, const QString& JobName);
bool UpDateVersion14(const QString& Path, const QString& JobName);
bool UpDateVersion15(const QString& Path, const QString& JobName);
bool UpDateVersion16(const QString& Path, const QString& JobName);
bool UpDateVersion17(const QString& Path, const QString& JobName);
bool UpDateVersion18(const QString& Path, const QString& JobName);
bool UpDateVersion19(const QString& Path, const QString& JobName);
bool UpDateVersion20(const QString& Path, const QString& JobName);
bool UpDateVersion21(const QString& Path, const QString& JobName);
bool UpDateVersion22(const QString& Path, const QString& JobName);
bool UpDateVersion23(const QString& Path, const QString& JobName);
bool UpDateVersion24(const QString& Path, const QString& JobName);
bool UpDateVersion25(const QString& Path, const QString& JobName);
bool UpDateVersion26(const QString& Path, const QString& JobName);

} // namespace StreamFileVersions
