// Whether a part of a route is drawn double-line, which the pressure loss refuses.
#pragma once

#include "host/db/fwd.h"

namespace kxductcalc {

// A part name beginning "RTM" is double-line, any other beginning "RT" single-line; any other
// part is double-line when the field second from the end of its KX_LINK record is a nonzero
// whole number, or when it has no link record or an empty one.
bool IsDoubleLine(const host::Entity& part);

}  // namespace kxductcalc
