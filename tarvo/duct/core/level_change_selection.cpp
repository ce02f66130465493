// The level-change selection of the duct drag.
#include "tarvo/duct/core/level_change_selection.h"

#include "tarvo/duct/state/duct_engine_state.h"

using tarvo::duct::DuctEngine;

void DuctCore_GetLevelChangeState(int& direction, int& selection)
{
    direction = DuctEngine().levelChangeDirection;
    selection = DuctEngine().levelChangeSelection;
}

int DuctCore_Get45FittingArgs(int& first, int& second)
{
    const auto& state = DuctEngine();
    if (state.levelChangeSelection != 0)
        first = state.levelChangeSelection - 1;
    second = state.levelChangeDirection == 2 ? 0 : 1;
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
