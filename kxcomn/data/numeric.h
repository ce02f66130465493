// Rounding to a whole number and bringing an angle into one turn, as C++ for the library's own
// code; the exports of numeric_helpers.h give the same results.
#pragma once

namespace kxcomn {

// The nearest whole number as KxComn_C4O5I rounds (negative values take 0.4, not 0.5), held to
// the 32-bit integer range; NaN gives 0.
double RoundWhole(double value);

// angleDeg brought into [0, 360) by whole turns, at most 100 of them; an angle that does not
// arrive within them (1e9, infinity, NaN) comes back unchanged.
double AngleInTurnDeg(double angleDeg);

}  // namespace kxcomn
