/*
 * Computes frames from the grid settings and finds a point's frame by testing the outlines one
 * after another; the first match wins.
 */
#include "AddIn/KXOStdInfo/frames/frame_grid.h"

#include "AddIn/KXOStdInfo/frames/point_in_outline.h"

namespace kxostd {

std::vector<host::Point3d> FrameOutline(const FrameGrid& grid, int column, int row)
{
    // With origin 0,0 and frames of 400 x 300, column 1 and row 2 give left 400, bottom 600, right
    // 800 and top 900.
    const double left = grid.originX + column * grid.widthMm;
    const double bottom = grid.originY + row * grid.heightMm;
    const double right = left + grid.widthMm;
    const double top = bottom + grid.heightMm;
    return {{left, bottom, 0.0},
            {right, bottom, 0.0},
            {right, top, 0.0},
            {left, top, 0.0},
            {left, bottom, 0.0}};
}

bool StdDwg_FindFrame(const host::Point3d& point, std::vector<host::Point3d>& outline)
{
    StdDwg_ReadFrameSettings();
    const FrameGrid grid = Settings().grid;
    // Counts below 1 leave no frame: the loops below simply find none.
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            std::vector<host::Point3d> frame = FrameOutline(grid, column, row);
            if (PointInOutline(point, frame)) {
                // Appended, not replaced: pass an empty vector if the result goes to CornersOf,
                // which counts points from the front.
                outline.insert(outline.end(), frame.begin(), frame.end());
                return true;
            }
        }
    return false;
}

FrameCorners CornersOf(const std::vector<host::Point3d>& outline)
{
    if (outline.size() < 4)
        return {};
    return {outline[3], outline[1]};
}

}  // namespace kxostd
