// Dialog 128, the stage placement window: its control ids, the bitmap of its turn buttons and its
// template.
#pragma once

#include "AddIn/Steel3D/placement/plot_dialog_template.h"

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

// The controls the shared placement window drives: no floor or EL list, the height an edit box.
inline constexpr steel3d::PlotControlIds kStagePlotControlIds{plot_ids::kAngle,
                                                              plot_ids::kPickHeight,
                                                              plot_ids::kTurnLeft,
                                                              plot_ids::kTurnRight,
                                                              0,
                                                              plot_ids::kHeight,
                                                              0,
                                                              true,
                                                              plot_ids::kTurnBitmap};

host::DialogTemplate StagePlotTemplate();

}  // namespace deck
