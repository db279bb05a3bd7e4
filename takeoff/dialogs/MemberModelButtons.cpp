/*
 * Answers two yes/no questions about a member, whether it has geometry and whether it has loads,
 * looking only at the first entry of its variable and load code arrays.
 */
#include "takeoff/dialogs/MemberModelButtons.h"

#include "core/load/TKelvraCompCalcData.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "model/member/TKelvracompData.h"

namespace MemberModelButtons {

bool Geometry(const TKelvracompData& Member)
{
    const Variables first = Member.GetVariableArrayCode(1);
    return (first >= lw0 && first <= larea) || (first >= lw4 && first <= ls8) || Member.GetSpacing() != 0;
}

bool Loads(const TKelvracompData& Member, TKelvraCompCalcData* Calc)
{
    if (Member.GetLoadVariableArrayCode(1) != Zspare11)
        return true;
    // A null Calc gives false, and either direction's wind load is enough.
    return Calc
           && ((Calc->GetXDynamicLoadData() && LoadMagnitudeText::WindExists(*Calc->GetXDynamicLoadData()))
               || (Calc->GetYDynamicLoadData() && LoadMagnitudeText::WindExists(*Calc->GetYDynamicLoadData())));
}

} // namespace MemberModelButtons
