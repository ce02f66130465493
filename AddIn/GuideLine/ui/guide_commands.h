// GuideLine.arx's command bodies: each drawing operation runs once at a time, with the working
// document locked for writing, on the palette's current values.
#pragma once

namespace guideline {

// The busy flag: set while one operation runs; a start while it is set is ignored.
bool IsBusy();
void ClearBusy();

// Runs op with the settings, unless another operation is running.
void RunOperation(void (*op)());

void CommandSingleLines();   // KX_PLOT_AUXSLINE
void CommandEqualDivision(); // KX_PLOT_AUXDLINE
void CommandTwoPointLine();  // KX_PLOT_AUX2LINE

}  // namespace guideline
