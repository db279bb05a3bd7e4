#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"

#include <functional>

namespace SteelBiAxialPairs {

// Walks the points the two axes share (same position) and, at each, the
// combinations whose labels match, at most `combinations` of them and never
// past the 15 labels of either axis; a label without a partner is skipped.
// `visit` gets the X point, the Y point and the two combination numbers and
// returns false to stop the walk.
void forEachPair(PointList& XPoints, PointList& YPoints, const THeadLabelArray& XLabels,
                 const THeadLabelArray& YLabels, int combinations,
                 const std::function<bool(PointRec& X, PointRec& Y, int p, int q)>& visit);

} // namespace SteelBiAxialPairs
