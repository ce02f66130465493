// The connection-search filters the duct reworks pass: the part classes of straight route pieces
// ("RT" names) and fittings ("RB"), and the route kind of ducts.
#pragma once

#include "kxcomn/data/route/link_kinds.h"

namespace tarvo::duct {

inline constexpr int kStraightPieceClass = 1;
inline constexpr int kFittingClass = 2;
using kxcomn::route::kDuctRouteKind;

}  // namespace tarvo::duct
