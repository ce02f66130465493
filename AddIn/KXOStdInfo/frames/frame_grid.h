// The frames of the standard-drawing sheet: a regular grid read from the settings file, never from
// the drawing's lines. A frame's outline is five points, z = 0: bottom-left, bottom-right,
// top-right, top-left and bottom-left again. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/settings/std_settings.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace kxostd {

// The outline of frame (column, row) of the grid.
std::vector<host::Point3d> FrameOutline(const FrameGrid& grid, int column, int row);

// The frame holding the point, searched bottom row first and left to right with the settings read
// anew; its outline is appended to outline. False, outline unchanged, when no frame holds it, and
// also when the settings count fewer than one row or column (no frame at all).
bool StdDwg_FindFrame(const host::Point3d& point, std::vector<host::Point3d>& outline);

// The two corners every selection inside a frame takes: the outline's top-left (point 3) and
// bottom-right (point 1).
struct FrameCorners {
    host::Point3d topLeft;
    host::Point3d bottomRight;
};
FrameCorners CornersOf(const std::vector<host::Point3d>& outline);

}  // namespace kxostd
