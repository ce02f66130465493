// The texts the 45-degree offset of a stretch height change writes. Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {

// A length or height the offset writes: "%d" of the value cut to a whole number when the
// decimals setting is 0, else with those decimals, halves rounded away from zero.
std::wstring OffsetLevelText(double value);

}  // namespace tarvo::duct
