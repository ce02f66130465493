/*
 * Keeps one shared instance, built at the first call of State.
 */
#include "AddIn/KXWater/app/water_state.h"

namespace kxwater {

WaterState& State()
{
    static WaterState state;
    return state;
}

void ResetState()
{
    State() = WaterState{};
}

}  // namespace kxwater
