#pragma once

#include "core/load/BoundedArray.h"
#include "core/load/Kelvraatyp.h"
#include "core/text/TDateTime.h"
#include "model/materials/MaterialRecords.h"
#include "model/materials/SectData.h"

#include <QString>

#include <memory>
#include <vector>

// The member record of one mark and its part records. The record is
// stored field by field by the member file (KelvraCompMemberDataTransfer),
// never as one block, so only the field order matters.
//
// Units: lengths mm, forces kN, moments kNm, wind speeds m/s, angles
// degrees. LC is a load combination 1..15; combination 1 is the dead load.
// The timber property records TTimberDetails and TManufacturedDetails and
// the steel size record SECT_DATA live with the materials
// (model/materials) and are reached through this header.

// Axial load per load combination.
using TAxialArray = TNumKelvraLCRealArray;
// [Design 1..3][LC 1..15][DLoad 1..2]: DLoad 1 the factor on the dead
// load, 2 on the other load of the combination; set 2 holds the strength
// factors.
using TLoadModFactors = BoundedArray<BoundedArray<BoundedArray<double, 1, 2>, intlcFirst, intlcLast>, 1, 3>;
// [1..6][section 1..4]; a section is present when values 3 and 4 are both
// non-zero.
using AddMSSectArray = BoundedArray<BoundedArray<qint32, 1, 4>, 1, 6>;
using TStudStressFactorArray = std::vector<double>;

struct TPurlinBridgingRecord {
    qint32 NumberOfBridging = 0;
    bool SpansAreLapped = false;
    QString BridgingDetailsTo;

    friend bool operator==(const TPurlinBridgingRecord&, const TPurlinBridgingRecord&) = default;
};

struct TRestraintData {
    QString Top = QStringLiteral("SPN");
    QString Bottom = QStringLiteral("SPN");
    QString XRestAxis = QStringLiteral("SPN");
    QString YRestAxis = QStringLiteral("SPN");
    double G13X = 1.0;
    double G13Y = 1.0;
    double G13Bend = 0.0;
    bool SetRestraintatdescretelocations = false;
    bool BottomResLocatetAtTopResOnly = false;
    qint32 TopLeftOffSet = 0;
    qint32 TopRightOffSet = 0;
    qint32 BottomLeftOffSet = 0;
    qint32 BottomRightOffSet = 0;
    qint32 TopLeftEndSpacing = 0;
    qint32 TopRightEndSpacing = 0;
    qint32 TopInternalSpacing = 0;
    qint32 BottomLeftEndSpacing = 0;
    qint32 BottomRightEndSpacing = 0;
    qint32 BottomInternalSpacing = 0;
    QString TopAdditional;
    QString BottomAdditional;
    bool RetraintsAtPointsofCFSelect = false;
    bool TopUsingPurlinBridging = false;
    bool BottomUsingPurlinBridging = false;
    TPurlinBridgingRecord TopPurlinBridgingRecord;
    TPurlinBridgingRecord BottomPurlinBridgingRecord;

    friend bool operator==(const TRestraintData&, const TRestraintData&) = default;
};

struct VariableRecord {
    Variables Code = Zspare11;   // Zspare11 marks an empty slot
    QString Description;
    double value = 0.0;
    TDimensionUnits Units = degrees_;

    friend bool operator==(const VariableRecord&, const VariableRecord&) = default;
};

struct TBeam_Var_Rec {
    BoundedArray<VariableRecord, 1, 18> VarArray;

    friend bool operator==(const TBeam_Var_Rec&, const TBeam_Var_Rec&) = default;
};

// Units stand before the value here, unlike VariableRecord.
struct TLoadVariableRecord {
    Variables Code = Zspare11;
    QString Description;
    TLoadUnits Units = kPa;
    double value = 0.0;

    friend bool operator==(const TLoadVariableRecord&, const TLoadVariableRecord&) = default;
};

struct TLoad_Var_Rec {
    BoundedArray<TLoadVariableRecord, 1, 8> VarArray;

    friend bool operator==(const TLoad_Var_Rec&, const TLoad_Var_Rec&) = default;
};

struct TTimberRecord {
    qint32 Depth = 0;
    qint32 Width = 0;
    qint32 NumberOf = 0;          // pieces side by side
    QString Grade;
    QString Timber;
    qint32 CrossDepth_ = 0;
    qint32 CrossWidth_ = 0;
    qint32 CrossSpacing_ = 0;
    qint32 CrossLocation_ = 0;
    QString CrossGrade_;
    bool CheckDynamics_ = false;
    QString ConnectionName;
    qint32 EMC = 0;
    qint32 StructuralApplication = 0;
    bool TemperatureFactor = false;
    QString DuctHole;             // web penetrations
    QString RoundHole;
    QString SquareHole;
    bool PoleShaved = false;
    qint16 numCant = 0;
    double NotchDepth = 0.0;
    qint32 NotchLength = 0;
    QString NotchLocation;
    QString SupportingMemberGrade;
    QString FaciaDepth;
    QString FaciaWidth;
    QString FaciaGrade;
    bool Treated = false;
    // 0 H2S, 1 H2, 2 H3 (the picker's order), unlike the timber-size
    // database: translate with KelvraComp_LumoraTimberSize::MemberTreatmentToSizeClass
    qint32 TreatementClass = 0;

    friend bool operator==(const TTimberRecord&, const TTimberRecord&) = default;
};

struct SteelSect {
    QString SectionName;
    QString SectSize;
    QString SectGrade;
    qint32 X = 0;                 // position, mm
    qint32 Y = 0;
    qint32 Flip = 0;
    qint32 RotateXAxis = 0;

    friend bool operator==(const SteelSect&, const SteelSect&) = default;
};

// Present entries have a SectionName.
using ADDSteelSectArray = BoundedArray<SteelSect, 1, 4>;

struct TSteelRecord {
    QString SectionName;
    QString SectSize;
    QString SectGrade;
    qint32 NumberOf = 0;
    AddMSSectArray AdditionalSect;
    ADDSteelSectArray AdditionalSteelSect;
    BoundedArray<BoundedArray<qint32, 1, 10>, 1, 2> WebStiffners;
    bool AlwaysUseWebStiffners = false;
    qint32 WebDepth = 0;
    qint32 WebThick = 0;
    QString InternalWebStiffners;
    double OverRideKt = 0.0;      // user values of the twist, load-height and
    double OverRideKl = 0.0;      // lateral-rotation restraint factors and
    double OverRideKr = 0.0;      // the moment factor; 0 lets the design
    double OverRideBM = 0.0;      // choose
    double SpareOverRide2 = 0.0;
    double SpareOverRide3 = 0.0;
    double SpareOverRide4 = 0.0;
    double SpareOverRide5 = 0.0;
    double SpareOverRide6 = 0.0;
    double SpareOverRide7 = 0.0;
    double SpareOverRide8 = 0.0;
    double SpareOverRide9 = 0.0;
    double SpareOverRide10 = 0.0;

    friend bool operator==(const TSteelRecord&, const TSteelRecord&) = default;
};

struct TBeamDetails {
    str15 BM_Mark;
    str15 LD_Mark;                // the load mark; equal to BM_Mark for own loads
    QString Description;
    QString Note;
    str2 MemberTypeMark;
    QString BM_lengthXAxis;       // span text, X axis (gravity)
    QString G13Equations;
    qint32 Spacing = 0;
    double Pitch = 0.0;
    qint32 NumElementstoformGrid = 1;
    TRestraintData RestraintsXAxis;
    TRestraintData RestraintsYAxis;
    TBeam_Var_Rec VariableArray;
    TLoad_Var_Rec LoadVariableArray;
    TReactArray GravityActualReacts;
    TReactArray LateralActualReacts;
    TReactArray GravityElasticReacts;
    TReactArray LateralElasticReacts;
    TAxialArray ActualAxialLoad;
    TAxialArray ElasticAxialLoad;
    TVeroziZadiData LoadData;
    bool PrintToSched = true;
    bool PrintToComps = true;
    QString XSectPath;
    QString XSectFName;
    bool UseKelvraDLDLoadStructure = false;
    QString Bearing = QStringLiteral("35 70");
    QString BitMap;
    qint16 MemberLocation = 0;
    bool ApplyAditionalPointLoad = false;
    double WSP = 0.0;
    double WSU = 0.0;
    double WSS = 0.0;
    bool Cyclonic = false;
    double CPT1Cyc = 0.0;
    double CPT1NonCyc = 0.0;
    double CPT2Cyc = 0.0;
    double CPT2NonCyc = 0.0;
    double CPT3Cyc = 0.0;
    double CPT3NonCyc = 0.0;
    double CPT4Cyc = 0.0;
    double CPT4NonCyc = 0.0;
    bool CalculatedOkXAxis = false;
    bool CalculatedOkYAxis = false;
    bool CalculationQuerry = false;
    TDateTime DateMarkAdded = 0.0;
    TDateTime DateMarkLastEdited = 0.0;
    qint16 MarkDeisgnMethod = 0;  // 1 working stress, 2 limit state
    QString Lumora_Timber_List_File;
    QString DisplayOnScheduleNumber;
    TLoadCombHeadArray UserDefinedLoadCombHeading;
    TLoadModFactors UserDefinedLoadModFactors;
    TNumKelvraLCBoolArray UserDefinedModifyLCombByPitch;
    TNumKelvraLC_1_2_RealArray UserDefinedK1;
    TNumKelvraLCBoolArray UserDefinedApplyLoadsToOtherMembers;
    TNumKelvraLC_1_2_RealArray UserDefinedDeflectionArray;
    TNumKelvraLCRealArray UserDefinedCantDeflectionLimit;
    TLoadModFactors ReactionsLoadModFactors;
    TLoadCombHeadArray ReactionsLoadCombHeading;
    TNumKelvraLCBoolArray ReactionsApplyLoadsToOtherMembers;
    TNumKelvraLC_1_2_RealArray ReactionsK1;
    TNumKelvraLC_1_2_RealArray ReactionsDeflectionArray;
    TNumKelvraLCRealArray ReactionsCantDeflectionLimit;
    TNumKelvraLCBoolArray ReactionsModifyLCombByPitch;
    TRectMultArray ReactionMultiplier;
    TLoadModFactors AppliedLoadModFactors;
    TLoadCombHeadArray AppliedLoadCombHeading;
    TNumKelvraLCBoolArray AppliedApplyLoadsToOtherMembers;
    TNumKelvraLC_1_2_RealArray AppliedK1;
    TNumKelvraLC_1_2_RealArray AppliedDeflectionArray;
    TNumKelvraLCRealArray AppliedCantDeflectionLimit;
    QChar mat = u'T';             // 'T' timber, 'S' steel
    TTimberRecord TimberRecord;
    TSteelRecord SteelRecord;
    bool ImportFrame = false;
    QString FrameSourceFile;
    qint32 FrameSourceFileType = 0;
    QString FrameElementsToDesign;
    QString FrameElementsStressValues;
    QString FrameCriticalElements;
    TLoadCombHeadArray FrameLoads;
    double FrameCreepFactor = 1.0;
    QString FrameLabel;           // without a frame: the area-supported equation
    QString FrameDescription;
    QString FrameWeldedGroups;
    bool ShowVertDeflection = true;
    bool ShowHorzDeflection = false;
    bool ShowNodeActions = false;
    bool ShowAxialAtNode = false;
    bool ShowShearAtNode = false;
    bool ShowMomentAtNode = false;
    bool Spare = false;
    TStudStressFactorArray StudStressCriticalFactors;
    qint32 CriticalStud = 0;
    QString BM_lengthYAxis;
    double MemberRotation = 0.0;
    bool MarkDeleted = false;
    str15 topRestraintMark;
    str15 bottomRestraintMark;
    QChar topRestraintSource;
    QChar bottomRestraintSource;
    qint32 SpacingY = 0;
    bool IsColumn = false;
    QString NaturalFrequencyFactors;
    QString CrossingStr;          // depth width spacing location grade
    bool Show_f_F_inSchedule = false;
    bool ApplyRibbonPlate = false;
    double Maxf_F = 0.0;
    QString Maxf_FFrom;
    double MaxDynamics = 0.0;
    double MaxDeflection = 0.0;
    QString MaxDeflectionFrom;
    bool UseEuroCodeDynamicEquations = false;
    bool IgnoreIBeamPenetration = false;

    friend bool operator==(const TBeamDetails&, const TBeamDetails&) = default;
};

using PBeamDetails = TBeamDetails*;

namespace KELVRAcompconstants {

// Index of [LC, k] (k 1 or 2) in a TNumKelvraLC_1_2_RealArray.
constexpr int lc12(int lc, int k) { return 2 * lc - 2 + k; }
// Index of [load 1..100, LC 1..15, axis] in a TRectMultArray.
constexpr int rectMult(int load, int lc, LoadAxis axis)
{
    return ((load - 1) * intlcLast + (lc - 1)) * 3 + static_cast<int>(axis) + 1;
}

void InitBeamDetails(TBeamDetails& details);
std::unique_ptr<TBeamDetails> CreateBeamDetails();
void DisposeBeamDetails(std::unique_ptr<TBeamDetails>& details);

} // namespace KELVRAcompconstants
