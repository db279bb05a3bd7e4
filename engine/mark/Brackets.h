#pragma once

#include <QString>

class TDesignData;

namespace DesignCalc {

// Whether the hanging brackets named in the current mark carry its end
// reactions: the first fixing option (1..4) whose downward and uplift
// capacities, for the mark's structural category, hold the larger end's
// reactions is stored in the mark. A mark not on brackets passes; one on
// brackets without a name fails; with no option holding, the mark is no
// longer OK.
bool CheckBracketCapacityFormDesign(TDesignData& DesignData, const QString& SystemPath);

} // namespace DesignCalc
