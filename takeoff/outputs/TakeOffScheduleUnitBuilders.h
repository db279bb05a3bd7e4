#pragma once

#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TakeoffOutputs.h"

#include <QList>
#include <QString>
#include <QStringList>

class TLumoraClientdata;
class TTakeoffData;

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
// only ever set. The wall numbers of the floor are not brought up to date
// here, and the area's additional lines (blocking, boundary joists) are
// not made yet: NewAdditionalList is left empty.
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
