// The level-change selection of the duct drag.
#include "tarvo/duct/core/level_change_selection.h"

#include "tarvo/duct/state/duct_engine_state.h"

using tarvo::duct::DuctEngine;

void DuctCore_GetLevelChangeState(int& direction, int& selection)
{
    direction = DuctEngine().levelChangeDirection;
    selection = DuctEngine().levelChangeSelection;
}

namespace {

// A two-step offset the palette's 45-degree buttons began is a level change being drawn too:
// its direction (1 up, 2 down) is the selection, and its first step, while two are left, the
// first leg. Without it the first elbow of a rising offset would be drawn as a falling one.
void OffsetAsSelection(const tarvo::duct::DuctRouteState& route, int& selection, int& direction)
{
    if (selection != 0 || (route.RiseMode != 1 && route.RiseMode != 2) ||
        (route.RiseActive != 1 && route.RiseActive != 2))
        return;
    selection = route.RiseMode;
    direction = route.RiseActive == 2 ? 2 : 1;
}

}  // namespace

int DuctCore_Get45FittingArgs(int& first, int& second)
{
    const auto& state = DuctEngine();
    int selection = state.levelChangeSelection;
    int direction = state.levelChangeDirection;
    OffsetAsSelection(state.route, selection, direction);
    if (selection != 0)
        first = selection - 1;
    second = direction == 2 ? 0 : 1;
    return 0;
}

int DuctCore_Get90FittingArg(int& value)
{
    const int selection = DuctEngine().levelChangeSelection;
    if (selection != 0)
        value = selection - 3;
    return 0;
}

void DuctCore_SetLevelChangeState(int selection, int direction, int previewKind)
{
    auto& state = DuctEngine();
    state.levelChangeSelection = selection;
    state.levelChangeDirection = direction;
    state.levelChangePreviewKind = previewKind;
}

void DuctCore_ClearLevelChangeState()
{
    DuctEngine().levelChangeSelection = 0;
    DuctEngine().levelChangeDirection = 0;
}

int DuctCore_GetLevelChangePreviewKind()
{
    return DuctEngine().levelChangePreviewKind;
}
