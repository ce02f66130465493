/*
 * Holds the points and pick flags in one function-local static, built on the first call; a reset
 * clears flags only, so coordinates, levels and P stay as they were.
 */
#include "AddIn/KXSetMlevel/levels/ground_points.h"

namespace kxmlevel {

GroundPointState& GroundPoints()
{
    static GroundPointState state;
    return state;
}

void ResetGroundPoints()
{
    GroundPointState& state = GroundPoints();
    for (int i = kPointA; i <= kPointC; ++i)
        state.points[i].set = 0;
    state.textPickMode = false;
    state.lastPickOk = false;
}

bool AllPointsSet()
{
    const GroundPointState& state = GroundPoints();
    return state.points[kPointA].set == 1 && state.points[kPointB].set == 1 &&
           state.points[kPointC].set == 1;
}

}  // namespace kxmlevel
