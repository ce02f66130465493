// Dialog 131, the handrail drawing: its control ids, its sketch bitmap and its template.
#pragma once

#include "host/ui/dialog.h"

namespace deck::handrail_ids {

inline constexpr int kResource = 131;
inline constexpr int kSketchFrame = 100;
inline constexpr int kRailKind = 103, kRailMember = 104;
inline constexpr int kPostKind = 106, kPostMember = 129;
inline constexpr int kPlace = 130;  // 配置
inline constexpr int kGrid = 144;

// The sketch of the handrail with H, S, W and the sides A to D, 279 x 316 pixels.
inline constexpr unsigned kSketchBitmap = 132;
inline constexpr int kSketchWidthPx = 279, kSketchHeightPx = 316;

}  // namespace deck::handrail_ids

namespace deck {

host::DialogTemplate HandrailDialogTemplate();

}  // namespace deck
