#include "takeoff/dialogs/DetailedCalcsCase.h"

#include "core/load/TKelvraCompCalcData.h"
#include "model/member/TDesignData.h"

namespace DetailedCalcsCase {

void RecordGoverningCombination(const TDesignData& Design, TKelvraCompCalcData& Calc)
{
    const TDesignRecord& R = Design.GetDesignDataRecord();
    const int governing = R.MemberCalculated && !R.AnalyseMemberOnly ? int(R.FailCaseNum) : 0;
    // the other axis keeps no number of its own: the view finds it when
    // it calculates that axis
    Calc.PutXCritCaseNumber(R.FailYYAxis ? 0 : governing);
    Calc.PutYCritCaseNumber(R.FailYYAxis ? governing : 0);
}

} // namespace DetailedCalcsCase
