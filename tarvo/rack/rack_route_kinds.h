// The route kind and the part classes the cable-rack engine asks the route queries for.
#pragma once

namespace tarvo::rack {

inline constexpr int kRackRouteKind = 4;       // route groups and KX_LINK records of cable racks
inline constexpr int kRackSymbolClass = 2;     // RootComn_GetConnectBlock class of "RB" parts
inline constexpr int kRackEquipmentClass = 5;  // RootComn_GetConnectBlock class of "KK" parts
inline constexpr int kRackStraightType = 1;    // GetRackPartType of "RT" and "RTM" parts

// The GetRackPartType values the builders and joins test.
inline constexpr int kEquipmentType = 0;
inline constexpr int kStraightType = kRackStraightType;
inline constexpr int kBendType = 2;
inline constexpr int kTeeType = 3;
inline constexpr int kSlopeSymbolType = 5;
inline constexpr int kRiserType = 6;
inline constexpr int kFortyFiveType = 8;
inline constexpr int kHopperType = 10;

}  // namespace tarvo::rack
