// Dialog 200, the tower settings: its control ids, its bitmap ids and its template.
#pragma once

#include "host/ui/dialog.h"

namespace mast::ladder_ids {

inline constexpr int kResource = 200;
inline constexpr int kPlace = 201;  // 配置
inline constexpr int kSideKind = 205, kSideMember = 206;
inline constexpr int kSupportKind = 207, kSupportMember = 208;
inline constexpr int kCageKind = 209, kCageMember = 210;
inline constexpr int kStageSupportKind = 236, kStageSupportMember = 237;
inline constexpr int kPlanFrame = 211, kSectionFrame = 242, kCagePlanFrame = 243;
inline constexpr int kGrid = 244;

// The module's bitmaps the frames show.
inline constexpr unsigned kCagePlanBitmap = 207, kSectionBitmap = 208, kPlanBitmap = 209;

}  // namespace mast::ladder_ids

namespace mast {

host::DialogTemplate LadderDialogTemplate();

}  // namespace mast
