// Dialog 128, the stage placement window: its control ids, the bitmap of its turn buttons and its
// template.
#pragma once

#include "host/base/modules.h"
#include "host/ui/dialog_template.h"

namespace deck::plot_ids {

inline constexpr int kResource = 128;
inline constexpr int kHeight = 129;      // edit: placement height
inline constexpr int kPickHeight = 130;  // "高"
inline constexpr int kAngle = 131;       // edit: angle in degrees
inline constexpr int kTurnLeft = 132;
inline constexpr int kTurnRight = 133;

// Two 16 x 16 arrows side by side, white transparent: image 0 turns right, image 1 left.
inline constexpr unsigned kTurnBitmap = 129;

}  // namespace deck::plot_ids

namespace deck {

host::DialogTemplate StagePlotTemplate();
// Gives the module the turn buttons' bitmap when it has none.
void RegisterStagePlotBitmap(host::ModuleHandle module);

}  // namespace deck
