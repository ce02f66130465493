// Numbers written with one decimal, as the settings files keep them: an exact half rounds away
// from zero, where the C library's "%.1f" rounds the binary value (2.25 to "2.2").
#pragma once

#include "kxcomn/export.h"

#include <string>

namespace kxcomn {

// "2.3" for 2.25, "-2.3" for -2.25, "2.2" for 2.249, "0.1" for 0.05; a value that rounds to
// zero is "0.0", never "-0.0". NaN and infinities come back as the C library writes them.
KXCOMN_API std::wstring OneDecimalText(double value);

}  // namespace kxcomn
