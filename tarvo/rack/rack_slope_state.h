// The slope-drawing state of the rack engine: two module values that the palette's slope buttons
// and the rack drag set, and that the rack section drawing reads (a 45-degree part gets its own
// section treatment while a slope is drawn or continued at step 1 or 2). Main thread only.
#pragma once

namespace tarvo::rack {

// 0 no slope being drawn, 2 a slope being drawn, 1 a slope continued from an existing slope
// piece. 0 at load.
extern int RackSlopeMode;
// The palette's slope step counter, or 1 (up) or 2 (down) while a slope piece is continued.
extern int RackSlopeStep;

void SetRackSlopeMode(int mode);
void SetRackSlopeStep(int step);
void SetRackSlopeState(int mode, int step);
// The two values, for the section drawing.
void GetRackSlopeState(int& mode, int& step);
// Both back to 0, as at load.
void ResetRackSlopeState();

}  // namespace tarvo::rack
