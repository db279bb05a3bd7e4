/*
 * Finds a combination's counterpart on the other axis by comparing labels; blank labels match each
 * other too.
 */
#include "engine/loads/CombinationLabels.h"

namespace CombinationLabels {

int GetYLCombNumber(const THeadLabelArray& Labels, const THeadLabelArray& OtherLabels, int LC)
{
    if (LC < 1 || LC > 15)
        return 0;
    for (int i = 1; i <= 15; ++i)
        if (OtherLabels[i] == Labels[LC])
            return i;
    return 0;
}

} // namespace CombinationLabels
