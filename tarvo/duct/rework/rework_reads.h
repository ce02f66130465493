// The values the round reworks share: the route kind of duct parts, the 3D change kind they
// record, and a part's attribute read as they need it. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

inline constexpr int kDuctRouteKind = 2;
// The part classes of the connection searches: straight pieces ("RT") and fittings ("RB").
inline constexpr int kPieceClass = 1;
inline constexpr int kFittingClass = 2;
// The 3D view's change kind for a changed part (recorded with a refresh).
inline constexpr int kChangedIn3D = 2;

// The value of the part's KX_ATTR item; empty for a null id or a missing item.
std::wstring PartAttr(host::ObjectId part, const wchar_t* item);

}  // namespace tarvo::duct
