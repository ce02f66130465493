// The cable-rack palette's slope state behind buttons 11047 and 11048: the mode, the direction
// (0 none, 1 up, 2 down) and the step counter, and the rack engine's slope kind and step they
// write. Main thread only.
#pragma once

class CCRackView;

bool IsRackSlopeMode(const CCRackView& palette);
// 0 while the mode is off.
int GetRackSlopeDirection(const CCRackView& palette);
int GetRackSlopeStep(const CCRackView& palette);
// The mode on, the counter at 1.
void BeginRackSlopeMode(CCRackView& palette);
// The direction 1 (2) and the engine's slope kind 2.
void SetRackSlopeUp(CCRackView& palette);
void SetRackSlopeDown(CCRackView& palette);
// 0 while the mode is off; otherwise the counter becomes the engine's slope step, is advanced
// and the new value returned.
int NextRackSlopeStep(CCRackView& palette);
// Mode, direction and counter cleared, and the engine's slope kind and step.
void ResetRackSlopeMode(CCRackView& palette);
