/*
 * Keeps one state object, made on first use and overwritten in place by a reset, so references to
 * it stay valid.
 */
#include "AddIn/KxAinReport/area/area_state.h"

namespace kxreport {

AreaState& Areas()
{
    static AreaState state;
    return state;
}

void ResetAreaState()
{
    Areas() = AreaState{};
}

}  // namespace kxreport
