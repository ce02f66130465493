// The connection-search filters the duct reworks pass: straight route pieces ("RT" names) of
// duct routes.
#pragma once

namespace tarvo::duct {

inline constexpr int kStraightPieceClass = 1;
inline constexpr int kDuctRouteKind = 2;

}  // namespace tarvo::duct
