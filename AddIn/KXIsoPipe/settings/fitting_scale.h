// The fitting scale of the isometric palette as its edit shows it and as KxConfig.ini keeps it
// (section ISOMETRIC, key PARTS_SCALE).
#pragma once

#include <string>
#include <string_view>

namespace kxisopipe {

// The edit's text after it loses the focus: its leading number as "%g", or "1" when the number
// is 0 or below (text that is no number reads as 0).
std::wstring FittingScaleShown(std::wstring_view typed);

// The stored text: one decimal, halves rounded away from zero ("1.3" for 1.25, "-2.3" for -2.25).
std::wstring FittingScaleStored(double scale);

}  // namespace kxisopipe
