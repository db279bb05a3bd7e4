#pragma once

#include "core/load/Kelvraatyp.h"

namespace CombinationLabels {

// The first combination 1..15 of the other axis whose label is the one this
// axis has at LC; 0 when there is none or LC is outside 1..15.
int GetYLCombNumber(const THeadLabelArray& Labels, const THeadLabelArray& OtherLabels, int LC);

} // namespace CombinationLabels
