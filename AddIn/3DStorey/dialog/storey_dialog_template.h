// Dialog 200 "３Ｄ躯体生成": view mode, storey height, beam drop and depth, slab thickness, the
// reference angle and one button per element kind.
#pragma once

#include "host/ui/dialog.h"

namespace storey {

namespace storey_ids {
inline constexpr int kResource = 200;
inline constexpr int kLookUp = 203;
inline constexpr int kLookDown = 204;
inline constexpr int kStoreyHeight = 717;
inline constexpr int kBeamDrop = 718;
inline constexpr int kBeamDepth = 719;
inline constexpr int kSlabThickness = 219;
inline constexpr int kTakeAngle = 208;
inline constexpr int kAngle = 209;
inline constexpr int kMaterials = 210;
inline constexpr int kColumn = 200;
inline constexpr int kWall = 201;
inline constexpr int kBeam = 202;
inline constexpr int kSlab = 220;
}  // namespace storey_ids

host::DialogTemplate StoreyDialogTemplate();

}  // namespace storey
