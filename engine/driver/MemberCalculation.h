#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"

#include <QString>

#include <functional>

class TDynamicLoadData;
class TKelvraCompCalcData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

// The engine's one entry: a member of a plan or a design job, a group of
// studs or one element group of an imported frame is set up, loaded about
// both axes and, when asked, designed for a combination. Results stay in
// the calculation container and on the member.
namespace MemberCalculation {

// What a caller adds to a calculation beyond the member itself.
struct CalculateOptions {
    // Run once a call on the gravity load record when it has been made from
    // the member (its own lists or its stored load cases) and before it is
    // resolved onto the axes: the reactions other members put on this one
    // are added here, so they reach both axes and every pass of the call.
    std::function<void(TDynamicLoadData& Gravity, TKelvracompData& CompData)> AddGravityLoads;
};

// LC 0 designs every combination. SteelProp may be none: the section is
// then read from the member's steel record. SystemData may be none:
// the allowable stress ratio is then 1.0.
void CalculateMember(MaterialCodeTypeSet MaterialCodeType, bool Design, bool DesignInLimitState, bool LLDefOnly,
                     bool CalcBearing, bool UseHalfLay, bool IncludeStaticResponse, bool ReportHolePositions, int LC,
                     int CriticalStud, bool& XAxisOn, bool& YAxisOn, bool& Halted, TKelvracompData& CompData,
                     TSteelProp* SteelProp, TTimberProp* TimberProp, TKelvraCompCalcData& CalcData,
                     const QString& DataBaseSystemPath, const QString& LastDataPath, const QString& LastFileName,
                     const QString& FrameCriticalElements, TKelvraApplication* Application,
                     const TKelvraScreen* Screen, TSystemData* SystemData,
                     const CalculateOptions& Options = {});

// The floor's static and dynamic response of one axis.
void CheckMemberDynamics(const ContSpanRec& ContSpans, const TMemData& MemData, const VariablesArray& DesignValues,
                         CritRec& CritResults, TKelvracompData& CompData, bool PromoteStatic, bool& Halted);

// The first point whose distance is the critical location; none when no
// point has it.
const PointRec* SetCritLocPtr(const PointList* Points, const CritRec& CritResults);

// The loads of the X list whose combination field is "M": one stud each.
int CountNumberOfMultipleLoads(TKelvracompData& CompData);

// The stud record of a stud whose result is Crit: the critical factor, or
// for a governing deflection beyond AllowStress the code -(R + F).
double StudStressEntry(const CritRec& Crit, double AllowStress);

} // namespace MemberCalculation
