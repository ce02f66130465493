// GuideLine.arx's command bodies: each drawing operation runs once at a time, with the working
// document locked for writing, on the palette's current values. Without the palette they do
// nothing.
#pragma once

namespace guideline {

// The busy flag: set while one operation runs; a start while it is set is ignored.
bool IsBusy();
void ClearBusy();

// Runs op when the palette exists and no other operation runs: the palette's controls read
// first (unless keepValues), 作図 disabled meanwhile.
void RunOperation(void (*op)(), bool keepValues = false);

void CommandSingleLines();       // KX_PLOT_AUXSLINE
void CommandOffsetOrDivision();  // KX_PLOT_AUXMLINE
void CommandEqualDivision();     // KX_PLOT_AUXDLINE
void CommandTwoPointLine();      // KX_PLOT_AUX2LINE
void CommandSpecifyArea();       // KX_PLOT_SPECIFYAREA
void CommandTextLeader();        // KX_PLOT_LEADERDRAW
// The palette's 削除, run directly.
void RunBulkDelete();

}  // namespace guideline
