// The level-change selection of the duct drag: which level change is being drawn (a 45-degree
// rise or drop, or one of the two 90-degree changes) and which of its legs, turned into the
// arguments of the level-change fittings. Main thread only; the values live in the engine state.
#pragma once

// Copies the direction value (2 while the fall is drawn, 1 for the leg to the port) and the
// selection number (0 none, 1 rise at 45, 2 drop at 45, 3 and 4 the 90-degree changes).
void DuctCore_GetLevelChangeState(int& direction, int& selection);

// With a selection set, first = the selection number - 1 (0 rise, 1 drop for the 45-degree
// changes); without one first stays as the caller set it. second = 0 when the direction value is
// 2, else 1. A two-step offset of the route being drawn stands for the selection while no step
// has set one: its direction is the selection number and its first step the leg with direction
// value 2. Returns 0.
int DuctCore_Get45FittingArgs(int& first, int& second);

// With a selection set, value = the selection number - 3 (0 and 1 for the 90-degree changes);
// without one value stays as the caller set it. Returns 0.
int DuctCore_Get90FittingArg(int& value);

// Set by a level-change step before it draws its legs (the preview kind is 12 for a 45-degree
// rise, 13 for a drop); Clear sets the selection and the direction back to 0 when it ends.
void DuctCore_SetLevelChangeState(int selection, int direction, int previewKind);
void DuctCore_ClearLevelChangeState();
// The preview situation handed to the route preview for the level change.
int DuctCore_GetLevelChangePreviewKind();
