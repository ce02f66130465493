/*
 * Holds the single PlacementState in a function-local static, built at first use; resetting
 * assigns a fresh one, destroying both windows.
 */
#include "AddIn/3DMast/app/mast_state.h"

#include "host/ui/framework.h"

namespace mast {

namespace {

PlacementState& PlacementHolder()
{
    static PlacementState state;
    return state;
}

}  // namespace

PlacementState& Placement()
{
    return PlacementHolder();
}

void ResetPlacement()
{
    PlacementHolder() = PlacementState{};
}

}  // namespace mast
