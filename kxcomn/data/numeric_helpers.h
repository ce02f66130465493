// The two numeric helpers every drawing routine of the suite uses: rounding to a whole number
// and bringing an angle into one turn. C exports; neither throws.
#pragma once

#include "kxcomn/export.h"

extern "C" {

// The nearest whole number, as a double: for value >= 0 the integer part of value + 0.5, for a
// negative value the integer part (toward zero) of value - 0.4, so -2.5 gives -2 and -2.6 gives
// -3. The result is a 32-bit integer: values beyond its range give its nearest end, NaN gives 0.
KXCOMN_API double KxComn_C4O5I(double value) noexcept;

// angleDeg brought into [0, 360) by whole turns, at most 100 of them; an angle that does not
// arrive within them (1e9, infinity, NaN) comes back unchanged.
KXCOMN_API double KXComn_AngleAptitude(double angleDeg) noexcept;

}  // extern "C"
