/*
 * Holds the single placement state, created on first use; a reset overwrites it in place,
 * destroying both windows it owns.
 */
#include "AddIn/3DDeck/app/deck_state.h"

#include "host/ui/framework.h"

namespace deck {

namespace {

StagePlacementState& StagePlacementHolder()
{
    static StagePlacementState state;
    return state;
}

}  // namespace

StagePlacementState& StagePlacement()
{
    return StagePlacementHolder();
}

void ResetStagePlacement()
{
    StagePlacementHolder() = StagePlacementState{};
}

}  // namespace deck
