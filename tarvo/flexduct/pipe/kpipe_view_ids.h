// The control ids of the flexible-pipe palette (template 900) and the messages it answers.
#pragma once

#include "host/ui/message.h"

namespace tarvo::flexpipe::view_ids {

inline constexpr int kTemplateId = 900;
inline constexpr int kDraw = 362;         // draw a route (KX_MAKE_KPIPE)
inline constexpr int kRiser = 363;        // place a riser symbol
inline constexpr int kDiameterList = 357; // D
inline constexpr int kHeightList = 356;
inline constexpr int kHeightPick = 235;   // take the height from the drawing
inline constexpr int kRadiusList = 355;   // bend radius R
inline constexpr int kMaterialList = 359;
inline constexpr int kDivisionList = 353; // made at creation
inline constexpr int kUseList = 354;      // made at creation: product text and use name
inline constexpr int kDiameterLabel = 358;
inline constexpr int kRadiusLabel = 360;
inline constexpr int kLevelLabel = 361;   // "FL：", hidden
inline constexpr int kFrameLine = 364;

// The refresh of line style and layer, and the host's keep-palette query.
inline constexpr host::MessageId kRefreshRouteStyle = 0x2400;
inline constexpr host::MessageId kKeepPalette = 0x7101;

}  // namespace tarvo::flexpipe::view_ids
