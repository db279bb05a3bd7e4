/*
 * Runs the same merge step over two point lists and two label arrays: the side with the smaller
 * key moves on until both agree, and the match goes to the callback. Matches can be missed unless
 * points are ordered by absolute distance and labels ascend.
 */
#include "engine/steel/SteelBiAxialPairs.h"

#include <cstdlib>

namespace SteelBiAxialPairs {

void forEachPair(PointList& XPoints, PointList& YPoints, const THeadLabelArray& XLabels,
                 const THeadLabelArray& YLabels, int combinations,
                 const std::function<bool(PointRec& X, PointRec& Y, int p, int q)>& visit)
{
    std::size_t i = 0, j = 0;
    while (i < XPoints.size() && j < YPoints.size()) {
        while (i < XPoints.size() && j < YPoints.size() && XPoints[i].dist != YPoints[j].dist) {
            // Distances match with their sign but advance by magnitude: -5000 against 5000 is no
            // match and moves Y on.
            if (std::abs(XPoints[i].dist) < std::abs(YPoints[j].dist))
                ++i;
            else
                ++j;
        }
        if (i >= XPoints.size() || j >= YPoints.size())
            return;
        PointRec& X = XPoints[i];
        PointRec& Y = YPoints[j];
        int p = 1, q = 1;
        for (int k = 0; k < combinations && p <= intlcLast && q <= intlcLast; ++k) {
            // advance the smaller label, never past the 15 of either axis
            while (p <= intlcLast && q <= intlcLast && XLabels[p] != YLabels[q]) {
                if (XLabels[p] < YLabels[q])
                    ++p;
                else
                    ++q;
            }
            if (p > intlcLast || q > intlcLast)
                break;
            if (!visit(X, Y, p, q))
                return;
            ++p;
            ++q;
        }
        ++i;
        ++j;
    }
}

} // namespace SteelBiAxialPairs
