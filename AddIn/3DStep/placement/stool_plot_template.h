// Dialog 103 "踏み台配置", the step stool's placement window: its control ids, the bitmap of its
// turn buttons and its template.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog_template.h"

#include "host/ui/dialog_template.h"

namespace step::plot_ids {

inline constexpr int kResource = 103;
inline constexpr int kAngle = 109;       // edit: plan angle in degrees
inline constexpr int kPickHeight = 110;  // "高"
inline constexpr int kTurnLeft = 111;
inline constexpr int kTurnRight = 112;
inline constexpr int kFloor = 113;   // drop-down list
inline constexpr int kHeight = 114;  // drop-down combo
inline constexpr int kEl = 115;      // drop-down combo

// Two 16 x 16 arrows side by side, white transparent: image 0 turns right, image 1 left.
inline constexpr unsigned kTurnBitmap = 104;

}  // namespace step::plot_ids

namespace step {

inline constexpr steel3d::PlotControlIds kStoolPlotControlIds{
    plot_ids::kAngle,     plot_ids::kPickHeight, plot_ids::kTurnLeft, plot_ids::kTurnRight,
    plot_ids::kFloor,     plot_ids::kHeight,     plot_ids::kEl,       false,
    plot_ids::kTurnBitmap};

host::DialogTemplate StoolPlotTemplate();

}  // namespace step
