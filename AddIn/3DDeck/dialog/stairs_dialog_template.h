// Dialog 130, the stairs drawing: its control ids, its illustration bitmap and its template.
#pragma once

#include "host/ui/dialog.h"

#include <array>

namespace deck::stairs_ids {

inline constexpr int kResource = 130;
inline constexpr int kGrid = 201;
inline constexpr int kDrawRail = 202;  // make handrails
inline constexpr int kIllustration = 204;
inline constexpr int kPlace = 205;  // 配置
inline constexpr int kStairKind = 210, kStairMember = 211;
inline constexpr int kRailKind = 212, kRailMember = 213;
inline constexpr int kWebOutside = 215, kWebInside = 216;
inline constexpr int kStairLabel = 217, kRailLabel = 218, kWebGroup = 219, kGridGroup = 220;
// Placement controls the template carries and the dialog never shows.
inline constexpr std::array<int, 6> kUnusedControls = {221, 214, 206, 208, 222, 209};

// The stairs with their dimensions, 305 x 314 pixels.
inline constexpr unsigned kIllustrationBitmap = 133;
inline constexpr int kIllustrationWidthPx = 305, kIllustrationHeightPx = 314;

}  // namespace deck::stairs_ids

namespace deck {

host::DialogTemplate StairsDialogTemplate();

}  // namespace deck
