/*
 * Turns and steps the compass codes 0 to 7 with wrap-around, keeping no state between calls.
 */
#include "legacy/KelvraCompOutput/Razadodozoconstants.h"

namespace Razadodozoconstants {

int RotateBy90(int direction)
{
    if (direction >= 0 && direction <= 5)
        return direction + 2;
    // 6 + 2 would give 8, the code for any direction, so it wraps to 0.
    if (direction == 6)
        return 0;
    if (direction == 7)
        return 1;
    return direction;
}

int PreviousDirection(int direction)
{
    return direction <= 0 ? DirectionCount - 1 : direction - 1;
}

int NextDirection(int direction)
{
    return direction >= DirectionCount - 1 ? 0 : direction + 1;
}

} // namespace Razadodozoconstants
