// A fitting's double-line angle turned by half a turn, as the parameter lists hold it: the tee
// turn and the hopper's shape change both write it.
#pragma once

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/angle_routines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <string>

namespace tarvo::duct {

// The angle text turned by 180 degrees, rounded to 0.001 and brought into [0, 360), as "%f".
inline std::wstring TurnedHalfAround(const std::wstring& angle)
{
    return host::Format(L"%f", KXComn_AngleAptitude(DuctCore_Round3(host::WtoF(angle) + 180.0)));
}

}  // namespace tarvo::duct
