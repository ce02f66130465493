// Dialog 102, the stage drawing: its control ids, its direction icons and its template.
#pragma once

#include "host/ui/dialog.h"

#include <array>

namespace deck::stage_ids {

inline constexpr int kResource = 102;
inline constexpr int kSketchFrame = 100;
inline constexpr int kThickness = 101;
inline constexpr int kLevels = 103;
inline constexpr int kColumnKind = 104, kColumnMember = 106;
inline constexpr int kDirection1 = 107, kDirection2 = 108;
inline constexpr int kWidth = 113, kDepth = 114;
inline constexpr int kFootingWidth = 115, kFootingDepth = 116, kFootingThickness = 117;
inline constexpr int kPlateWidth = 118, kPlateDepth = 119, kPlateThickness = 120;
inline constexpr int kBeamKind = 129, kBeamMember = 131;
inline constexpr int kPlace = 130, kHandrail = 132, kStairs = 133;  // 配置, 手摺作図, 階段作図
inline constexpr int kWebOutside = 134, kWebInside = 135;
inline constexpr int kWidthMidColumns = 138, kDepthMidColumns = 139;
inline constexpr int kDrawDeck = 140;
inline constexpr int kThicknessLabel = 141, kThicknessUnit = 142;
// The level height boxes, level 1 first.
inline constexpr std::array<int, 5> kLevelHeights = {105, 109, 110, 111, 112};
// The fields the numeric check tests when they lose the focus, in this order.
inline constexpr std::array<int, 16> kCheckedFields = {101, 113, 114, 115, 116, 117, 118, 119,
                                                        120, 105, 109, 110, 111, 112, 138, 139};

// The column section icons: Ｈ形鋼 on 107 and 108, Ｃ形鋼 on 107 and 108.
inline constexpr unsigned kIconHWidth = 114, kIconHDepth = 115;
inline constexpr unsigned kIconCWidth = 116, kIconCDepth = 117;

}  // namespace deck::stage_ids

namespace deck {

host::DialogTemplate StageDialogTemplate();

}  // namespace deck
