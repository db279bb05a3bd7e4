#pragma once

#include "core/files/KXFont.h"
#include "core/load/KelvraCommonTypes.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/ShortString.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>

// Data types of the takeoff programs: timber descriptions, job defaults,
// joist areas, plan elements, schedules and orders, and the A3 sheet
// layout; the texts of their enumerations; and the order-length rule of a
// timber item (stock length, next 100 mm, or cut to length).
//
// Lengths are in mm. Points are QPoint (x, y); rectangles TRect (Left, Top,
// Right, Bottom). A singly linked list of the original is a QList here,
// kept under the name of its first-record link; the link to the current
// record of such a list becomes the index of that record in the list (-1
// for none). An owned text list is a QStringList; an owned picture is held
// as its stored bytes, which the drawing layer decodes.

// How a timber item is ordered.
enum TCutToType : quint8 { Stock_Length, Next_100_mm_, Cut_To_Length };

enum TConnectionsByOthers : quint8 { EngineeringSpecification, ArchitecturalDetails, OtherDescription };

enum TCostType : quint8 { ct_Others, ct_SteelPacking, st_Flooring };

// What a graphic on an A3 sheet shows.
enum TA3GraphicType : quint8 {
    Schedule1, Schedule2, Plan, RafterPlan, CeilingJoistPlan, Legend, Title,
    PlanTitle, RafterPlanTitle, CeilingJoistPlanTitle, ConnDiagram, ConnLabel,
    WallLegend, BracketSchedule, JoistSpacing, CompanyLogo, Other,
    CuttingSchedule, LoadTable, PenetrationSchedule
};

// Shown texts of the enumerations, indexed by them; compared exactly.
inline constexpr std::array<QStringView, 3> CutToTypeText = {
    u"Stock Length", u"Next 100mm", u"Cut To Length"};
inline constexpr std::array<QStringView, 3> ConnectionsByOthersText = {
    u"as per engineering details", u"as per architectural details", u""};
inline constexpr std::array<QStringView, 3> CostTypeText = {
    u"Others", u"Steel packing", u"Flooring"};

// Timber descriptions.

struct TimberRecord {
    QString Timber;
    QString Grade;
    QString Depth;
    QString Width;
    qint32 NumberOf = 0;
    bool LOSPTreated = false;
    quint8 TreatmentClass = 0;

    friend bool operator==(const TimberRecord&, const TimberRecord&) = default;
};

// A timber size and the size that replaces it.
struct UpDatedTimberRecord {
    TimberRecord CurrentTimber;
    TimberRecord UpdatedTimber;
    bool ForceTimber = false;
    bool ForceGrade = false;
    bool ForceDepth = false;
    bool ForceWidth = false;
    bool ForceSize = false;
    QString MarkStr;
    qint32 SearchMark = 0;
    qint32 BlockingMaterialSearchMark = 0;

    friend bool operator==(const UpDatedTimberRecord&, const UpDatedTimberRecord&) = default;
};
using TUpDatedTimberRecordArray = QList<UpDatedTimberRecord>;

// The material of a member as chosen in the job defaults.
struct TTimberPropertiesRecord {
    QString Material;
    QString Grade;
    QString Depth;
    QString Width;
    qint32 NumberOf = 0;
    QString GlueLamFinishGrade;
    bool LOSPTreaded = false;
    quint8 TreatmentClass = 0;
    quint8 StructuralCategory = 0;

    friend bool operator==(const TTimberPropertiesRecord&, const TTimberPropertiesRecord&) = default;
};
using PTimberPropertiesRecord = TTimberPropertiesRecord*;

// Job defaults.

// Defaults of new joist or rafter areas.
struct TDefaultJoistData {
    qint32 DefaultBearingDistance = 0;
    bool DefaultApplyEndBlocking = false;
    qint32 NewDefaultBlockingMaterialSelection = 0;
    QString BlockingMaterial;
    QString BlockingGrade_;
    QString BlockingDepth;
    QString BlockingWidth;
    bool BlockingLOSPTreated = false;
    qint32 BlockingTreatmentClass = 0;
    QString DefaultJoisthangerName;
    qint32 DefaultSpacing = 0;
    bool DefaultJoistOverSupport = false;
    qint32 DefaultJoistOverSupportNumberOf = 0;
    quint8 DefaultAlignJoistFromOutSide = 0;
    bool DefaultApplyInternalBlocking = false;
    bool DefaultBlockingAt1800 = false;
    bool DefaultBlockingEvery2ndJoist = false;
    bool DefaultFirstJoistAtJoistSpacing = false;
    qint32 DefaultFirstJoistOffSetDistance = 0;
    qint32 DefaultFirstJoistAlignment = 0;
    QString DefaultSpecificBlockingMaterial;

    friend bool operator==(const TDefaultJoistData&, const TDefaultJoistData&) = default;
};
using PDefaultJoistData = TDefaultJoistData*;

// Defaults of new sub-floors. Stored byte for byte inside other fixed
// records (RecordSize bytes, see LumoraProgramConstants::writeDefaultSubFloorData).
struct TDefaultSubFloorData {
    bool DefaultExternalIGWallSystem = false;
    bool DefaultExternalPlaceBearerAlongBoundary = false;
    bool DefaultExternalUseIGPier = false;
    bool DefaultInternalUseIGPier = false;
    qint32 DefaultExternalPierSpacing = 0;
    qint32 DefaultInternalPierSpacing = 0;
    string100 DefaultExternalModel;
    string100 DefaultInternalModel;
    bool DefaultUseMaximumSupplyLength_ = false;
    qint32 DefaultMaximumSupplyLength_ = 0;

    static constexpr int RecordSize = 220;

    friend bool operator==(const TDefaultSubFloorData&, const TDefaultSubFloorData&) = default;
};
using PDefaultSubFloorData = TDefaultSubFloorData*;

// Defaults of new floor beams.
struct TDefaultFloorBeamData {
    qint32 DefaultBearingDistance = 0;
    QString DefaultJoisthangerName;

    friend bool operator==(const TDefaultFloorBeamData&, const TDefaultFloorBeamData&) = default;
};
using PDefaultFloorBeamData = TDefaultFloorBeamData*;

// Joist areas.

// One boundary of a joist area.
struct TJoistBoundaryRecord {
    qint32 SearchMark = 0;
    QPoint StartExtent;
    QPoint EndExtent;
    bool ElementParallel = false;
    bool IgnoreBoundary = false;
    qint32 BearingDistance = 0;
    bool AddOH = false;
    qint32 OHDistance = 0;
    bool OHToOutSideFace_ = false;
    bool ApplyEndBlocking = false;
    bool AddRafterCut = false;
    bool StiffenRafterCut = false;
    qint32 BlockingMaterial_ = 0;
    qint32 NewBlockingMaterialSelection = 0;
    QString SpecificBlocingMaterial;
    QString JBMaterial_;
    QString JBDepth;
    QString JBWidth;
    QString JBGrade_;
    bool JBLOSPTreated = false;
    qint32 JBTreatmentClass = 0;
    qint32 NumberofBlockingMaterial = 0;
    bool BlockingEvery2ndJoist = false;
    bool BlockingAt1800_ = false;
    QString JoisthangerName;
    QString DoubleJoistHangerName;
    bool JoistOverSupport = false;
    bool UseCurrentMaterial = false;
    qint32 SpecificBearingLength = 0;
    QString BoundaryMark;
    QString BoundaryModelMark;
    qint32 NumberOf_ = 0;
    quint8 AlignJoistFromOutSide = 0;
    qint32 JoistHangerFixingNumber = 0;
    qint32 DoubleJoistHangerFixingNumber = 0;
    QString GlueLamFinishGrade;
    bool SupplyBracket = false;
    QString BracketByOther;
    QString DoubleBracketByOther;
    bool ApplyOHEndEndBlocking = false;
    qint32 NewOHEndBlockingMaterialSelection = 0;
    QString OHEndSpecificBlocingMaterial;
    QString OHEndJBMaterial;
    QString OHEndJBDepth;
    QString OHEndJBWidth;
    QString OHEndJBGrade_;
    bool OHEndJBLOSPTreated = false;
    qint32 OHEndJBTreatmentClass = 0;
    bool ConnectionsByOthers = false;
    TConnectionsByOthers ConnectionsByOthersType = EngineeringSpecification;
    QString ConnectionsByOthersDescription;
    bool UseDolvane = false;
    QString WebReinforcementMaterial;
    QString DesignSpanStr;
    qint32 DistAlongBoundary_ = 0;
    qint32 JoistCnt_ = 0;

    friend bool operator==(const TJoistBoundaryRecord&, const TJoistBoundaryRecord&) = default;
};
using PJoistBoundaryRecord = TJoistBoundaryRecord*;

// An internal support crossed by a joist area.
struct TInternalSupportRecord {
    qint32 SearchMark = 0;
    bool ApplyBlocking_ = false;
    bool BlockingAt1800_ = false;
    bool BlockingEvery2ndJoist = false;

    friend bool operator==(const TInternalSupportRecord&, const TInternalSupportRecord&) = default;
};
using PInternalSupportRecord = TInternalSupportRecord*;

// One joist of an area.
struct TJoistPointData {
    QPoint StartActualPoint;
    QPoint EndActualPoint;
    QPoint StartActualDisplayPoint;
    QPoint EndActualDisplayPoint;
    QPoint StartScreenPoint;
    QPoint EndScreenPoint;
    QPoint StartActualScreenPoint;
    QPoint EndActualScreenPoint;
    QPoint StartActualLeftDisplayPoint;
    QPoint EndActualLeftDisplayPoint;
    QPoint StartActualRightDisplayPoint;
    QPoint EndActualRightDisplayPoint;
    QPoint StartActualLeftScreenPoint;
    QPoint EndActualLeftScreenPoint;
    QPoint StartActualRightScreenPoint;
    QPoint EndActualRightScreenPoint;
    qint32 JoistNumber = 0;
    qint32 PrintoutJoistNumber = 0;
    qint32 StartBearMark = 0;
    qint32 EndBearMark = 0;
    QString StartBearStr;
    QString EndBearStr;
    bool JoistSameAsNext_ = false;
    bool SetoutJoist_ = false;
    bool AdditionalJoist = false;
    bool AdditionalJoistVisible = false;
    bool DrawAdditionalHanger = false;
    QChar JoistLetter;
    qint32 AdditionalJoistOverElementNumber_ = 0;
    qint32 AdditionalJoistOverAlignment = 0;
    QString AdditionalMaterial;
    QString AdditionalGrade_;
    QString AdditionalDepth;
    QString AdditionalWidth;
    bool AdditionalLOSPTreated = false;
    qint32 AdditionalTreatmentClass = 0;
    QString SquareHoleStr;
    QString RoundHoleStrJ;
    QString OvalHoleStr;
    bool HoleTooBig = false;
    qint32 NumberOf = 0;
    qint32 ActualLength = 0;
    qint32 StockLength = 0;
    qint32 OrderLength = 0;
    QString SupportingMemberSearchMarks;

    friend bool operator==(const TJoistPointData&, const TJoistPointData&) = default;
};
using PJoistPointData = TJoistPointData*;

// An additional joist placed at a joist number.
struct TAdditionalJoistInfo {
    qint32 JoistNumber = 0;
    qint32 NumberOf = 0;
    bool Remove = false;
    bool IsOverWall = false;
    qint32 OffsetX = 0;
    qint32 OffSetY = 0;

    friend bool operator==(const TAdditionalJoistInfo&, const TAdditionalJoistInfo&) = default;
};
using PAdditionalJoistInfo = TAdditionalJoistInfo*;

// A blocking length of a material other than the joist's.
struct TBlockingLegthsOtherRecord {
    QString SizeStr_;
    QString Material;
    QString Grade_;
    double BlockingLength = 0.0;
    double Cost_ = 0.0;
    qint32 Depth_ = 0;
    qint32 Width = 0;
    bool LOSPTreated = false;
    qint32 TreatmentClass = 0;

    friend bool operator==(const TBlockingLegthsOtherRecord&, const TBlockingLegthsOtherRecord&) = default;
};
using TBlockingLegthsOtherArray = QList<TBlockingLegthsOtherRecord>;

// A blocking length per specific material.
struct TBlockingMaterialRecord {
    QString Material;
    double BlockingLength = 0.0;

    friend bool operator==(const TBlockingMaterialRecord&, const TBlockingMaterialRecord&) = default;
};
using TBlockingMaterialsArray = QList<TBlockingMaterialRecord>;

// User order lengths of one material.
struct TOverRideOrderLengthData {
    QString Material;
    QStringList GroupedOrderLength;

    friend bool operator==(const TOverRideOrderLengthData&, const TOverRideOrderLengthData&) = default;
};
using POverRideOrderLengthData = TOverRideOrderLengthData*;

// One joist (or rafter) area of a floor.
struct TJoistData {
    qint32 Spacing = 0;
    qint32 SearchMark = 0;
    double JoistAngle = 0.0;
    double MemberPitch_ = 0.0;
    QString ModelMark;
    QString Mark;
    QString Description;
    QString Notes;
    QString Material;
    QString Depth;
    QString Width;
    QString Grade;
    QString GlueLamFinishGrade;
    qint32 NumberOf = 0;
    bool MemberOK = false;
    bool LOSPTreaded = false;
    quint8 TreatmentClass = 0;
    quint8 StructuralCategory = 0;
    qint32 SetJoistFromSetoutPoint = 0;
    qint32 JoistSetoutfromElementMark = 0;
    bool FirstJoistAtJoistSpacing = false;
    qint32 FirstJoistOffSetDistance = 0;
    qint32 FirstJoistAlignment = 0;
    QPoint JoistSetoutPoint;
    qint32 SelectedSetoutPoint = 0;
    QString WebStiffenerStr;
    QString CantReinforcementStr;
    QList<TJoistBoundaryRecord> StartJoistBoundaryRecord;       // the boundaries
    QList<TInternalSupportRecord> StartInternalSupportRecord;   // the internal supports
    qint32 JoistBoundaryRecord = -1;       // current boundary
    qint32 InternalSupportRecord = -1;     // current internal support
    qint32 AdditionalJoistInfo = -1;       // current additional joist
    QList<TAdditionalJoistInfo> StartAdditionalJoistInfo;       // the additional joists
    QString MidSpanBlockingString;
    bool ShowSetoutLabel = false;
    QPoint SetoutLabelPoint;
    QStringList OverRideOrderLengths;
    double BlockingLength = 0.0;
    TBlockingMaterialsArray SpecificBlockingMaterialsLengths;
    TBlockingLegthsOtherArray NewBlockingLengthOther;
    TBlockingLegthsOtherArray NewNumStandardBlockingLengthsOther;
    qint32 NumCutToLengthBlockingLengths_ = 0;
    QString CutToLengthBlockingMaterial_;
    QString CutToLengthBlockingGrade;
    QString CutToLengthBlockingDepth;
    QString CutToLengthBlockingWidth;
    QPoint SizeLabelActualPoint;
    QPoint SizeLabelScrenPoint;
    qint32 SizeLabelTWidth = 0;
    qint32 SizeLabelTHeight = 0;
    bool SizeSpecifiedByOthers = false;
    bool CalculateLayout_ = false;
    bool CalculateScreenPoints_ = false;
    qint32 JoistPointData = -1;            // current joist
    QList<TJoistPointData> StartJoistPointData;                 // the joists
    QList<TJoistPointData> StartPreMirroredJoists;              // the joists before mirroring
    double JoistArea = 0.0;
    bool ReNumberOverRide_for_Mirroring = false;
    qint32 MidSpanBlockingMaterialSelection = 0;
    QString MidSpanBlockingMaterial;
    QString MidSpanBlockingDepth;
    QString MidSpanBlockingWidth;
    QString MidSpanBlockingGrade;
    bool MidSpanBlockingTreated = false;
    qint32 MidSpanBlockingTreatmentClass = 0;
    double TotalCost = 0.0;
    TColor LineColor = clBlack;
    qint32 LineThickness = 0;

    friend bool operator==(const TJoistData&, const TJoistData&) = default;
};
using PJoistData = TJoistData*;

// Plan elements.

// Where an element's label is drawn.
struct TLabelPositionRecord {
    QPoint LabelActualPoint;
    QPoint LabelScrenPoint;
    bool LabelPointTopLeft = false;
    qint32 LabelTWidth = 0;
    qint32 LabelTHeight = 0;
    qint32 LabelAngle = 0;

    friend bool operator==(const TLabelPositionRecord&, const TLabelPositionRecord&) = default;
};

// A reaction taken from a member on another level.
struct TApplyReactionFromOtherLevelRecord {
    qint32 Level = 0;
    qint32 ReactionNumber = 0;
    qint32 Location = 0;
    QString MemberMark;
    QString KelvraCompFile;

    friend bool operator==(const TApplyReactionFromOtherLevelRecord&,
                           const TApplyReactionFromOtherLevelRecord&) = default;
};

// One element of the plan drawn between two points.
struct TElemenData {
    QPoint EnteredStartPoint;
    QPoint EnteredEndPoint;
    QPoint StartActualCo_ord;
    QPoint EndActualCo_ord;
    QPoint StartIntActual;
    QPoint EndIntActual;
    QPoint StartScreenCo_ord_;
    QPoint EndScreenCo_ord;
    QPoint StartIntScreen;
    QPoint EndIntScreen;
    TLabelPositionRecord LabelPositionRecord;
    qint32 SearchMark = 0;
    qint32 LeftBearMark = 0;
    qint32 RightBearMark = 0;
    QString Mark;
    QString Description;
    QString Notes;
    QString Material;
    QString Depth;
    QString Width;
    QString Grade;
    QString GlueLamFinishGrade;
    QString WallOrientation_;
    quint8 StructuralCategory = 0;
    qint32 NumberOf_ = 0;
    qint32 FullBearingLeft = 0;
    qint32 FullBearingRight = 0;
    qint32 SpecificBearingLengthLeft = 0;
    qint32 SpecificBearingLengthRight = 0;
    bool LOSPTreaded = false;
    quint8 TreatmentClass = 0;
    bool AddOverHangLeft = false;
    bool AddOverHangRight = false;
    bool OHToOutSideFaceLeft = false;
    bool OHToOutSideFaceRight = false;
    bool LeftIntSkin = false;
    bool RightIntSkin = false;
    bool LeftParallel = false;
    bool RightParallel = false;
    bool AddRafterCutLeft = false;
    bool StiffenRafterCutLeft = false;
    bool AddRafterCutRight = false;
    bool StiffenRafterCutRight = false;
    qint32 OHLengthLeft = 0;
    qint32 OHLengthRight = 0;
    QString HangLeft;
    QString HangRight;
    QString BracketByOthersLeft;
    QString BracketByOthersRight;
    bool SupplyBracketLeft = false;
    bool SupplyBracketRight = false;
    qint32 HangLeftConnectionDetail_ = 0;
    qint32 HangRightConnectionDetail = 0;
    bool ConnectionsByOthersLeft = false;
    bool ConnectionsByOthersRight = false;
    TConnectionsByOthers ConnectionsByOthersTypeLeft = EngineeringSpecification;
    TConnectionsByOthers ConnectionsByOthersTypeRight = EngineeringSpecification;
    QString ConnectionsByOthersDescriptionLeft;
    QString ConnectionsByOthersDescriptionRight;
    bool Hide = false;
    bool ShowOnJoistPlan = false;
    bool DesignBeam = false;
    bool SpecifyByOthersSize = false;
    bool BeamSuppliedByOthers = false;
    bool BeamByOthersDesigned = false;
    bool BeamDesignedByVantreeEngineer = false;
    bool MemberOK = false;
    QString AppliedReactions;
    QString AppliedReactionsAtSupport_;
    QString AppliedReactionsByOthers;
    bool NeedsReCalculate_ = false;
    QString Reactions;
    QString LCStr;
    QString LoadFactorStr;
    bool UseOverRideOrderLength = false;
    double OverRideOrderLength_ = 0.0;
    QString UserDefinedAppliedReations;
    QString KelvraCompAppliedReactions;
    QString SquareHoleStr;
    QString RoundHoleStr;
    QString OvalHoleStr;
    QList<TApplyReactionFromOtherLevelRecord> ApplyReactionFromOtherLevel_;
    double MemberPitch = 0.0;
    qint32 EndBearingLength = 0;
    bool SpansSwaped = false;
    bool CantileverReinforcement = false;
    bool WebStiffeners = false;
    qint32 NumCantileverReinforcements = 0;
    QString ModelMark;
    QString ReactionAreaSupported;
    bool AnalyseLoadsOnly = false;
    bool SteelToTimberDesign = false;
    QString SupportingMemberSearchMarks;

    friend bool operator==(const TElemenData&, const TElemenData&) = default;
};
using PElementData = TElemenData*;

// One selectable reaction shown on the plan.
struct TSelectReactionPtr {
    qint32 SearchMark = 0;
    qint32 ReactNumber = 0;
    QString Mark;
    QPoint ScreenPoint;
    TRect SearchRect;

    friend bool operator==(const TSelectReactionPtr&, const TSelectReactionPtr&) = default;
};

// Schedules and orders.

// One supply length of a scheduled item.
struct TSupplyListRecord {
    QString ActualLength1;
    QString SupplyLength;
    QString StockLength_;
    qint32 Count = 0;
    double Cost = 0.0;
    QString LHSupportStr_;
    QString RHSupportStr;
    QString JoistNumbers;
    bool UseOverRideOrderLength_ = false;
    qint32 LHFixingDetail_ = 0;
    qint32 RHFixingDetail = 0;
    bool LHIsBracket = false;
    bool RHIsBracket = false;
    QString SquareHoleStr_;
    QString RoundHoleStr_;
    QString OvalHoleStr;

    friend bool operator==(const TSupplyListRecord&, const TSupplyListRecord&) = default;
};
using SupplyListArray = QList<TSupplyListRecord>;

// One additional supply item of a scheduled item.
struct TAdditionalSupplyListRecord {
    QString Add_Mark;
    QString Add_SizeStr;
    QString Add_LOSPString;
    QString Add_ActualLength;
    QString Add_SupplyLength_;
    QString Add_StockLength;
    qint32 Add_Count = 0;
    double Add_Cost = 0.0;
    double Add_UnitCost = 0.0;
    QString Add_Description;
    bool Add_UseOverRideOrderLength = false;
    QString Add_LHSupportStr;
    QString Add_RHSupportStr;
    bool Add_LHIsBracket = false;
    bool Add_RHIsBracket = false;
    qint32 Add_LHFixingDetail = 0;
    qint32 Add_RHFixingDetail = 0;
    qint32 Add_CurrDepth = 0;
    qint32 Add_CurrWidth = 0;
    QString Add_Material_;
    QString Add_Grade_;
    bool Add_LOSPTreated = false;
    qint32 Add_TreatmentClass = 0;
    QString Add_CurrKodrelProductCode_;
    QString Add_AdditionalSupplyMaterial;
    qint32 Add_Spacing = 0;
    bool Add_IsCutToLength = false;
    bool Add_IsCutToLength_UseAnyWidthForDepth = false;
    bool Add_ItemToBeCutBySaw = false;
    QString Add_SquareHoleStr;
    QString Add_RoundHoleStr;
    QString Add_OvalHoleStr;
    // The unit cost the builder set, kept once the saw-cut increase has
    // been applied so that the increase is never applied twice.
    bool Add_SawCutApplied = false;
    double Add_BuilderUnitCost = 0.0;

    friend bool operator==(const TAdditionalSupplyListRecord&, const TAdditionalSupplyListRecord&) = default;
};
using AdditionalListArray = QList<TAdditionalSupplyListRecord>;

// One line of the member schedule of a job.
struct TSchedulePointer {
    qint32 SearchMark = 0;
    qint32 FloorSheetingSearchMark = 0;
    qint32 SubFloorBearerNumber = 0;
    QString Mark;
    qint32 Floor = 0;
    bool SizeOK = false;
    bool ByOthers = false;
    bool IsFloorSheet = false;
    bool IsTimber = false;
    bool IsIBeam = false;
    bool Estimate_ = false;
    bool UnableToSpecifySize = false;
    bool HoleTooBig = false;
    bool ItemToBeCutBySaw = false;
    bool LOSPTreated = false;
    qint32 TreatmentClass = 0;
    qint32 Depth = 0;
    qint32 Width = 0;
    QString LOSPString;
    QString FinishGrade_;
    QString KodrelProductCode;
    QString IBeamSize;
    QString SizeStr;
    QString Description;
    QString Description2;
    QString Notes;
    QString Material;
    QString Grade;
    bool ShowN1 = false;
    bool ShowN2 = false;
    bool ShowN3 = false;
    bool ShowN4 = false;
    bool ShowN5_ = false;
    QStringList ProgramGeneratedSupplyList_;
    AdditionalListArray NewAdditionalList;
    SupplyListArray NewSupplyList;
    double UnitCost_ = 0.0;
    qint32 BracketFixingDetail_ = 0;
    bool AnalyseLoadsOnly = false;
    bool IsAdditionalItem = false;
    bool IsAdditionalTimberItem = false;
    bool SteelPackinItem = false;
    TCostType CostType = ct_Others;
    bool ShowOnSchedule = false;
    bool SteelToTimberDesign = false;
    // The unit cost the builder set, kept once the saw-cut increase has
    // been applied; a builder setting UnitCost_ clears SawCutApplied_.
    bool SawCutApplied_ = false;
    double BuilderUnitCost_ = 0.0;

    friend bool operator==(const TSchedulePointer&, const TSchedulePointer&) = default;
};

// One supply line of the joists of an area.
struct TJoistSupplyListRecord {
    QString ActualLength;
    QString PrintoutJoistNumber;
    QString LHSupportStr_;
    QString RHSupportStr;
    qint32 NumberOf = 0;
    bool LHIsBracket = false;
    bool RHIsBracket = false;
    qint32 LHFixingDetail_ = 0;
    qint32 RHFixingDetail = 0;
    QString SquareHoleStr_;
    QString RoundHoleStrT;
    QString OvalHoleStr;

    friend bool operator==(const TJoistSupplyListRecord&, const TJoistSupplyListRecord&) = default;
};
using JoistSupplyListArray = QList<TJoistSupplyListRecord>;

// One bracket of the bracket schedule.
struct TBracketSchedulePointer {
    QString Bracket;
    QString FixingDetail;
    qint32 FixingDetailNum = 0;
    qint32 NumNails = 0;

    friend bool operator==(const TBracketSchedulePointer&, const TBracketSchedulePointer&) = default;
};

// A number of nails of one kind.
struct TNumNailScheduleRecord {
    QString Nail;
    qint32 NumberOf = 0;
    QString KodrelProductCode;

    friend bool operator==(const TNumNailScheduleRecord&, const TNumNailScheduleRecord&) = default;
};
using TNewNumNails = QList<TNumNailScheduleRecord>;

// One order length of an order-list line.
struct TOrderScheduleRecord {
    QString SupplyLength;
    QString StockLength;
    qint32 NumberOf7 = 0;
    double Cost = 0.0;

    friend bool operator==(const TOrderScheduleRecord&, const TOrderScheduleRecord&) = default;
};
using TOrderScheduleArray = QList<TOrderScheduleRecord>;

// One line of the order list of a job.
struct TOrderList {
    QString MaterialLabel_;
    QString LOSPString_;
    QString Grade;
    QString Material_;
    QString Size;
    qint32 Spacing = 0;
    QString BracketName;
    QString KodrelProductCode;
    QString FinalKodrelProductCode;
    QString KodrelBarCode_;
    QString TavrennBarCode;
    QString FinishGrade;
    QString Description;
    qint32 TreatmentClass = 0;
    bool LOSPTreated = false;
    double UnitCost = 0.0;
    qint32 MaterialDepth_ = 0;
    qint32 MaterialWidth = 0;
    qint32 BracketFixingDetail_ = 0;
    bool ISTimber_ = false;
    bool IsBoxOfNails_ = false;
    bool IsBoxOfBrackets = false;
    bool IsBracket = false;
    bool IsAdditional_ = false;
    bool IsCutToLengthBlocking = false;
    bool IsFloorSheet = false;
    bool PlaceInXMLFileAsLM = false;
    bool IsItemToBeCutBySaw = false;
    bool IsIBeam = false;
    bool IsSteelPackingItem = false;
    bool IsAdditionalTimberItem_ = false;
    qint32 NumOffSteelToTimber = 0;
    bool DisplayCuttingSchedule = false;
    TOrderScheduleArray AdoptedListArray;
    QStringList ProgramGeneratedList;
    QStringList ExactBlockingLengths;
    QStringList CuttingSchedule;
    QStringList OrderSchedule;
    double MaterialTotalCost_ = 0.0;
    double Markup_MaterialTotalCost_ = 0.0;
    double PercentageIncrease = 0.0;
    double OverRideCost = 0.0;
    double OverRideUnitCost = 0.0;
    double TotLength = 0.0;
    bool SuppliedByYard = false;
    bool MarkupSet = false;
    TCostType CostType_ = ct_Others;

    friend bool operator==(const TOrderList&, const TOrderList&) = default;
};

// A blocking length of a material.
struct TBlockingSchedule {
    QString Material;
    qint32 Length = 0;

    friend bool operator==(const TBlockingSchedule&, const TBlockingSchedule&) = default;
};
using TBlockingScheduleArray = QList<TBlockingSchedule>;

// Lists kept with a takeoff job.
struct TTakeOffdataVariables {
    QList<double> OrderScheduleCost;
    QList<double> OrderScheduleShippingCost;
    QList<double> OrderScheduleDiscountCost;
    QStringList FloorLabel_;
    QStringList JoistSpacings;
    QStringList JoistSizes;

    friend bool operator==(const TTakeOffdataVariables&, const TTakeOffdataVariables&) = default;
};
using PTakeOffdataVariables = TTakeOffdataVariables*;

// A3 sheets.

// One graphic placed on an A3 sheet. MetaFile and Graphic hold the
// picture's stored bytes; empty when there is none.
struct TA3ScreenGraphic {
    QByteArray MetaFile;
    QByteArray Graphic;
    bool IsCuttingSchedule = false;
    bool IsSchedule = false;
    bool AllowMove = false;
    bool AllowCopy = false;
    bool AllowDelete = false;
    bool AllowResize = false;
    TRect DrawRect;
    qint32 ScreenSearchID = 0;
    qint32 ConnLabelID = 0;
    TA3GraphicType GraphicType = Schedule1;
    QString GraphicName;
    qint32 RotateAngle = 0;
    qint32 PageNumber = 0;

    friend bool operator==(const TA3ScreenGraphic&, const TA3ScreenGraphic&) = default;
};

// A leader arrow from a connection label to a point of the plan.
struct TA3LeaderData {
    QPoint ArrowPoint;
    QString ConnLabel;
    qint32 ConnLabelIDLink = 0;
    qint32 SearchID = 0;
    qint32 PageNumber = 0;

    friend bool operator==(const TA3LeaderData&, const TA3LeaderData&) = default;
};

// The layout of the A3 sheets of a job.
struct TA3PageLayoutRecord {
    bool PrintTitleAlongRight = false;
    bool PrintInColor = false;
    bool ShowPlanToScale = false;
    bool ShowLengths_Count_JoistNumber = false;
    qint32 PlanScale = 0;
    TVantreeFontRec ScheduleFont;
    TRect CompanyLogoRect;
    QString CompanyLogo;
    bool ShowSheetNumbers = false;
    bool FirstSheetLandscape = false;
    bool SecondSheetLandscape = false;
    bool ThirdSheetLandscape = false;
    qint32 NumberOfSheets = 0;
    qint32 PaperSize = 0;
    qint32 PrinterDPI = 0;
    bool ShowSupport = false;
    bool ShowNotes = false;
    bool ShowSchedule = false;
    bool ShowCuttingSchedule = false;
    bool ShowBracketSchedule = false;
    bool ShowJoistSpacing = false;
    bool ShowPenetrationSchedule = false;
    bool ShowLoadTable = false;
    bool ShowWallLegend = false;
    TRect CuttingScheduleRect;
    TRect ScheduleRect1;
    TRect ScheduleRect2;
    TRect BracketScheduleRect;
    TRect PlanRect;
    TRect LegendRect;
    TRect PlanTitleRect;
    TRect TitleRect;
    TRect WallLegendRect;
    TRect JoistSpacingRect;
    TRect LoadTableRect;
    TRect PenetrationScheduleRect;
    QStringList ConnDiagram;
    QStringList ConnLabel;
    QStringList ConnLeader;
    qint32 SheetNumber1 = 0;
    qint32 SheetNumber2 = 0;
    qint32 SheetNumber3 = 0;
    bool RotateSchedule = false;
    bool SplitSchedule = false;
    qint32 SchedulePageNumber1 = 0;
    qint32 SchedulePageNumber2 = 0;
    qint32 PenetrationSchedulePageNumber = 0;

    friend bool operator==(const TA3PageLayoutRecord&, const TA3PageLayoutRecord&) = default;
};

namespace LumoraProgramConstants {

// "Cut To Length" and "Next 100mm" give their values; any other text, the
// empty text and other spellings included, gives Stock_Length.
TCutToType GetCutToTypeFromString(QStringView text);

// The record form of TDefaultSubFloorData (TDefaultSubFloorData::RecordSize
// bytes, little-endian): the four flags at 0..3, the pier spacings at 4
// and 8, the two models as counted texts at 12 and 113, the maximum-length
// flag at 214, one unused byte, the maximum supply length at 216.
QByteArray writeDefaultSubFloorData(const TDefaultSubFloorData& data);
// Reads the record form from the start of bytes; false when fewer than
// RecordSize bytes are given (data is then left as it was). A flag byte
// other than 0 reads as true.
bool readDefaultSubFloorData(QByteArrayView bytes, TDefaultSubFloorData& data);

// The routines below fill and select a drop-down list through the calls
// QComboBox offers: clear(), addItem(text), findText(text) giving the
// index of the item with exactly that text or -1, setCurrentIndex(index).
// They are templates so that this layer needs no widgets.

// Empties the box and adds the three CutToTypeText entries in order.
template <class Box>
void FillCutToTypeComboBox(Box& box)
{
    box.clear();
    for (const QStringView text : CutToTypeText)
        box.addItem(text.toString());
}

// The same for the drop-down editor of a grid cell.
template <class Combo>
void FillCutToTypeGridCombo(Combo& combo)
{
    FillCutToTypeComboBox(combo);
}

// Selects the item whose text is CutToTypeText[index]; when the box has no
// such item, or index is no TCutToType value, the first item (index 0,
// which an empty box cannot show).
template <class Box>
void SetCutToTypeComboIndex(Box& box, int index)
{
    int item = -1;
    if (index >= 0 && index < static_cast<int>(CutToTypeText.size()))
        item = box.findText(CutToTypeText[static_cast<std::size_t>(index)].toString());
    box.setCurrentIndex(item < 0 ? 0 : item);
}

} // namespace LumoraProgramConstants
