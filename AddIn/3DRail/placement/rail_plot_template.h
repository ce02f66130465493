// Dialog 104 "手摺配置", the handrail's placement window: its control ids, the bitmap of its turn
// buttons and its template.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog_template.h"

#include "host/ui/dialog_template.h"

namespace rail::plot_ids {

inline constexpr int kResource = 104;
inline constexpr int kFloor = 117;       // drop-down list
inline constexpr int kPickHeight = 118;  // "高"
inline constexpr int kHeight = 119;      // drop-down combo
inline constexpr int kEl = 120;          // drop-down combo
inline constexpr int kAngle = 121;       // edit: plan angle in degrees
inline constexpr int kTurnLeft = 122;    // angle plus 90
inline constexpr int kTurnRight = 123;   // angle minus 90

// Two 16 x 16 arrows side by side, white transparent: image 0 turns right, image 1 left.
inline constexpr unsigned kTurnBitmap = 105;

}  // namespace rail::plot_ids

namespace rail {

inline constexpr steel3d::PlotControlIds kRailPlotControlIds{
    plot_ids::kAngle,     plot_ids::kPickHeight, plot_ids::kTurnLeft, plot_ids::kTurnRight,
    plot_ids::kFloor,     plot_ids::kHeight,     plot_ids::kEl,       false,
    plot_ids::kTurnBitmap};

host::DialogTemplate RailPlotTemplate();

}  // namespace rail
