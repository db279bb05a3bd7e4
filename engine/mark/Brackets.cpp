/*
 * Picks a fixing option for the bracket a mark hangs on. The worst downward and uplift reactions
 * of the two ends are compared with the bracket's capacities, and the outcome goes back into the
 * design data.
 */
#include "engine/mark/Brackets.h"

#include "model/member/TDesignData.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include <algorithm>
#include <cmath>

namespace DesignCalc {

bool CheckBracketCapacityFormDesign(TDesignData& DesignData, const QString& SystemPath)
{
    TDesignRecord R = DesignData.GetDesignDataRecord();
    if (!R.EndsSupportedByBrackets)
        return true;
    if (R.BracketName.isEmpty())
        return false;
    double upStart = 0, downStart = 0, upEnd = 0, downEnd = 0;
    GetReactions(upStart, downStart, false, DesignData);
    GetReactions(upEnd, downEnd, true, DesignData);
    const double down = std::max(downStart, downEnd);
    const double uplift = std::abs(std::min(upStart, upEnd));
    TConnectionDesignData bracket;
    bracket.Load(SystemPath, QString(), R.BracketName, -1);   // zero capacities when it is not there
    const int category = DesignData.GetStructuralCategory();
    for (int i = 1; i <= 4; ++i) {
        // One option must hold both directions; options are tried in ascending order, so the
        // lowest sufficient number wins.
        if (bracket.GetMaxLoadDown(i, category) >= down && bracket.GetMaxLoadUp_(i, category) >= uplift) {
            R = DesignData.GetDesignDataRecord();
            // The mark is written and flagged as changed only when the option differs, so
            // repeating the check leaves it untouched.
            if (R.BracketConnectionOption != i) {
                R.BracketConnectionOption = i;
                DesignData.PutDesignDataRecord(R);
                DesignData.PutDataChanged(true);
            }
            return true;
        }
    }
    DesignData.PutMemberOK(false);
    return false;
}

} // namespace DesignCalc
