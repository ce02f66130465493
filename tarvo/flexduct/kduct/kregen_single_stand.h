// The single-line riser settings of the stand placement, which the vertical-duct mark reads: the
// switch turned on by [ｵﾌﾟｼｮﾝ] KPIPE_SINGLE_STAND=ON and the size KPIPE_SINGLE_STAND_SIZE. Kept
// in the flexible-duct engine's state. Main thread only.
#pragma once

// 1 when the single-line riser is on, else 0.
int SingleStandSwitch();
// The single-line riser size, a whole number of at least 1.
int SingleStandSize();

namespace tarvo::duct::flex {

// Reads both options of the main settings file: "ON" (any case) turns the switch on, which is
// never turned off here; the size is read as a whole number, 140 when below 1 (or no number); a
// missing key leaves the value it had.
void LoadSingleStandSettings();

}  // namespace tarvo::duct::flex
