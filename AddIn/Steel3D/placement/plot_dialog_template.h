// Dialog 201, the placement window of the tower and the ladder: its control ids, the bitmap of its
// turn buttons and its template; and the ids any placement window gives the shared window.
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

// The controls of a placement window the shared window drives; 0 for a control the window lacks
// (the stage has no floor and EL lists).
struct PlotControlIds {
    int angle = 0;       // edit box: plan angle in degrees
    int pickHeight = 0;  // "高"
    int turnLeft = 0;
    int turnRight = 0;
    int floor = 0;   // drop-down list
    int height = 0;  // drop-down combo, or an edit box when heightIsEdit
    int el = 0;      // drop-down combo
    bool heightIsEdit = false;
    unsigned turnBitmap = 0;  // as plot_ids::kTurnBitmap
};

// Dialog 201's.
inline constexpr PlotControlIds kPlotControlIds{
    plot_ids::kAngle,     plot_ids::kPickHeight, plot_ids::kTurnLeft, plot_ids::kTurnRight,
    plot_ids::kFloor,     plot_ids::kHeight,     plot_ids::kEl,       false,
    plot_ids::kTurnBitmap};

host::DialogTemplate PlotDialogTemplate();
// Gives the module the turn buttons' bitmap (by default dialog 201's) when it has none.
void RegisterPlotDialogBitmap(host::ModuleHandle module, unsigned bitmapId = plot_ids::kTurnBitmap);

}  // namespace steel3d
