// Dialog 201, the placement window of the tower and the ladder: its control ids, the bitmap of its
// turn buttons and its template.
#pragma once

#include "host/base/modules.h"
#include "host/ui/dialog_template.h"

namespace steel3d::plot_ids {

inline constexpr int kResource = 201;
inline constexpr int kAngle = 200;       // edit box: plan angle in degrees
inline constexpr int kPickHeight = 201;  // "高"
inline constexpr int kTurnLeft = 203;
inline constexpr int kTurnRight = 204;
inline constexpr int kFloor = 226;   // drop-down list
inline constexpr int kHeight = 227;  // drop-down combo
inline constexpr int kEl = 228;      // drop-down combo

// Two 16 x 16 arrows side by side, white transparent: image 0 turns right, image 1 left.
inline constexpr unsigned kTurnBitmap = 202;

}  // namespace steel3d::plot_ids

namespace steel3d {

host::DialogTemplate PlotDialogTemplate();
// Gives the module the turn buttons' bitmap when it has none.
void RegisterPlotDialogBitmap(host::ModuleHandle module);

}  // namespace steel3d
