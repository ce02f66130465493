/*
 * Holds the one RailState, built on first use; a reset assigns over it, so references stay valid.
 */
#include "AddIn/3DRail/app/rail_state.h"

namespace rail {

namespace {

RailState& RailHolder()
{
    static RailState state;
    return state;
}

}  // namespace

RailState& Rail()
{
    return RailHolder();
}

void ResetRail()
{
    RailHolder() = RailState{};
}

}  // namespace rail
