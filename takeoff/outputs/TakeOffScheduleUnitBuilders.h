#pragma once

#include "core/load/KelvraProgramConstants.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "printouts/TakeOffScheduleUnitBlocking.h"

#include <QList>
#include <QString>
#include <QStringList>

class TConnectionDesignData;
class TLumoraClientdata;
class TTakeoffData;
class TTakeoffSystemdata;
struct TInternalBearerRecord;
struct TSubExternalBoundary;

// The member schedule: the builders that fill one entry from the element
// it stands for, the supply lines of beams, lintels, bearers and joist
// areas, and the list of a whole job.
namespace TakeOffScheduleUnit {

// Hole texts of a comma-separated hole description (three fields per
// rectangle or oval hole, two per round hole).
QString SetSquareHoleStr(const QString& Source);
QString SetRoundHoleStr(const QString& Source);
QString SetOvalHoleStr(const QString& Source);

// Compacts a blank-separated list of joist numbers into runs "first..last";
// one or two numbers stay as they are.
QString SetJoistNum(const QString& Numbers);

// Every field of Source into Dest; both supply arrays and the
// program-generated texts are copied line by line.
void CopySchedulePointer(TSchedulePointer& Dest, const TSchedulePointer* Source);

// Appends the supply line of a beam, lintel or bearer span.
void SetLengths(MaterialCodeTypeSet mct, SupplyListArray& Supply, QStringList& ProgramGenerated,
                const QString& Span, const QString& Material, const QString& Depth, const QString& Width,
                const QString& Grade, const QString& LHSupport, const QString& RHSupport, int NumberOf,
                int TreatmentClass, int LHFixingDetail, int RHFixingDetail, bool LOSPTreated,
                bool UseOverRideOrderLength, bool LHHangs, bool RHHangs, bool Option1, bool Option2,
                bool ApplyPitch, bool ShorterStockCheck, double OverRideOrderLength, double Pitch, TCutToType CutTo,
                int DepthMM, const QString& SystemPath, const QString& CostProfile);

// Turns the joist lines of a joist area into grouped supply lines.
void SetJoistLengths(MaterialCodeTypeSet mct, SupplyListArray& Supply, const QList<TJoistSupplyListRecord>& JoistLines,
                     QStringList& ProgramGenerated, const QString& Material, const QString& Depth,
                     const QString& Width, const QString& Grade, const QString& SystemPath,
                     const QString& CostProfile, int NumberOf, int TreatmentClass, bool LOSPTreated,
                     const TTakeoffData* Job, TCutToType CutTo);

// Builders of one entry from the element under the job model's cursor.
void SetFloorBeamMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                   TElemenData& Element, int CurrFloor, const QString& SystemPath,
                                   const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                   const QString& CostProfile, bool SpecifyIBeamHoles,
                                   const TLumoraClientdata* ClientData);
void SetLintelMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                TElemenData& Element, int CurrFloor, const QString& SystemPath,
                                const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                const QString& CostProfile, bool SpecifyIBeamHoles,
                                const TLumoraClientdata* ClientData);
// The joist area under the job's joist-area cursor. HasPenetrations is
// only ever set. Walls of the floor without printed numbers are numbered
// first, as the wall legend numbers them.
void SetFloorJoistMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                    int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, const QString& CostProfile,
                                    bool SpecifyIBeamHoles, bool& HasPenetrations,
                                    const TLumoraClientdata* ClientData);
// The joist lines of an area (one per joist that is not an additional
// joist nor removed), with the web-stiffener and cantilever lists.
QList<TJoistSupplyListRecord> JoistLinesOfArea(MaterialCodeTypeSet mct, TTakeoffData& TakeoffData, TJoistData& Area,
                                               int CurrFloor, const QString& SystemPath,
                                               const QString& DataBaseSystemPath, bool SpecifyIBeamHoles,
                                               TSchedulePointer& Entry, bool& HasPenetrations,
                                               QString& WebStiffeners, QString& OnePly, QString& TwoPly);

// The post under the job's post cursor.
void SetPostMemberSchedulePtr(TSchedulePointer& Entry, TTakeoffData& TakeoffData, const QString& SystemPath,
                              const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);

// One entry per design span of a bearer (SpanIndex from 0): a bearer of
// more than one span gets the span's letter after its mark ("B1-A").
void SetSubFloorInternalBearersMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry,
                                                 TTakeoffData& TakeoffData, const TInternalBearerRecord& Bearer,
                                                 const QString& SystemPath, const QString& DataBaseSystemPath,
                                                 const QString& OrigionalDataBaseSystemPath,
                                                 const QString& CostProfile, int CurrFloor, int SpanIndex,
                                                 const TLumoraClientdata* ClientData = nullptr);
// The bearer along a sub-floor boundary: no support texts; an integrated
// wall beam keeps its own notes without the pier spacing.
void SetSubFloorExternalBearersMemberSchedule(MaterialCodeTypeSet mct, TSchedulePointer& Entry,
                                              TTakeoffData& TakeoffData, const TSubExternalBoundary& Boundary,
                                              const QString& SystemPath, const QString& DataBaseSystemPath,
                                              const QString& OrigionalDataBaseSystemPath, const QString& CostProfile,
                                              int CurrFloor, int SpanIndex,
                                              const TLumoraClientdata* ClientData = nullptr);

// The sheets of the sheeting area under the job's sheeting cursor. Without
// takeoff settings the mark has no sheeting code.
void SetFloorSheetMemberSchedulePtr(MaterialCodeTypeSet mct, TSchedulePointer& Entry, TTakeoffData& TakeoffData,
                                    const TTakeoffSystemdata* TakeoffSystemData, int CurrFloor,
                                    const QString& SystemPath, const QString& CostProfile,
                                    const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath);

// The additional lines of the joist area under the job's joist-area cursor:
// its boundary joists, then its blocking lines marked area mark + "-B1",
// "-B2", ... in the order met (cut-to-length end blocking, random-length end
// blocking, mid-span blocking, specific materials, standard blocks and
// random lengths of other sizes). The three flags are only ever set.
void GetJoistAllAdditionalSpan(MaterialCodeTypeSet mct, AdditionalListArray& Additional,
                               QStringList& ProgramGenerated, int CurrFloor, int Depth, int Width,
                               const QString& CostProfile, bool ApplyPitch, bool LOSPTreated, int TreatmentClass,
                               TTakeoffData& TakeoffData, const QString& SystemPath, TSchedulePointer& Entry,
                               const TLumoraClientdata* ClientData, bool SpecifyIBeamHoles, bool& ItemToBeCutBySaw,
                               bool& HoleTooBig, bool& HasPenetrations);
// Appends a random-length line of Metres lineal metres ("3.00 lm"); a
// manufactured material is ordered in its end-blocking size.
void SetScheduleItem(AdditionalListArray& Additional, const TLumoraClientdata* ClientData, const QString& SystemPath,
                     const QString& Mark, const QString& CostProfile, const QString& Description,
                     const QString& Material, const QString& Depth, const QString& Width, const QString& Grade,
                     double Metres, bool TreatedForCost, bool LOSPTreated, int TreatmentClass);
// Appends a line of NumberOfBlocks blocks cut to BlockLength metres; its
// unit cost is looked up under the blocks' size text.
void SetCutToLengthScheduleItem(AdditionalListArray& Additional, const TLumoraClientdata* ClientData,
                                const QString& SystemPath, const QString& Mark, const QString& CostProfile,
                                const QString& Description, const QString& Material, const QString& Depth,
                                const QString& Width, const QString& Grade, int NumberOfBlocks, int Spacing,
                                double BlockLength, bool LOSPTreated, int TreatmentClass);

// One mid-span blocking run of RunLength mm: with selection 2 whole blocks
// of the joist spacing are counted and the rest is random length;
// otherwise the whole run is. Two rows at third points count twice.
struct MidSpanBlocks {
    int Blocks = 0;
    qint64 RandomLength = 0;   // mm
};
MidSpanBlocks MidSpanRunBlocks(int RunLength, int Spacing, int Selection, bool BlockingAtThirdPoints);

// The brackets the members of a floor hang in, once per bracket and fixing
// option, with the nail and number of nails of that option from the
// catalogue; ordered by bracket name (natural order), then option. Empty
// when no member of the floor hangs in a bracket.
QList<TBracketSchedulePointer> SetBracketScheduleList(const QString& SystemPath, int CurrFloor,
                                                      const QList<TSchedulePointer>& MemberSchedule);
void DisposeBracketScheduleList(QList<TBracketSchedulePointer>& Start);
// Appends the bracket with that fixing option unless the list holds it.
void AddBracketToList(QList<TBracketSchedulePointer>& List, TConnectionDesignData& Catalogue,
                      const QString& SystemPath, const QString& Bracket, int FixingDetailNum);

// The clean-up, sort and saw-cut increase every list build ends with.
void CleanUpScheduleList(QList<TSchedulePointer>& List);
void SortScheduleList(QList<TSchedulePointer>& List);
void ApplySawCutCostIncrease(QList<TSchedulePointer>& List, double Percent);

// The member schedule of a job: rebuilt from its elements with Rebuild,
// else StartSchedule; then cleaned, sorted and costed.
QList<TSchedulePointer> SetScheduleList(const TakeoffOutputContext& context,
                                        const QList<TSchedulePointer>& StartSchedule, TTakeoffData& TakeoffData,
                                        bool& HasPenetrations, bool Rebuild);

} // namespace TakeOffScheduleUnit
