// The area the stretch and edit commands let the user show ("領域を指示"): two picks give one
// edge, a third the far side through the cursor, so the area is a rectangle on that edge. The
// drag's preview is one polyline of five vertices; the two callbacks below drive it, with the
// point list of the drag (an AreaDrag) as their user data.
#pragma once

#include "hostutil/drag/drag_data.h"

#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <vector>

namespace kxisopipe {

struct AreaDrag {
    std::vector<host::Point3d> points;       // picked so far; the four corners once done
    std::array<host::Point3d, 5> preview{};  // the preview polyline's vertices
    bool previewShown = false;
};

// The rectangle on the edge first-second whose far side passes through the cursor: first,
// second, the corner on second's side, the corner on first's side, first; in plan, each corner
// at the height of its edge point.
std::optional<std::array<host::Point3d, 5>> AreaRectangle(const host::Point3d& first,
                                                          const host::Point3d& second,
                                                          const host::Point3d& cursor);

// On a cursor move: none picked hides the preview; one gives the line to the cursor; two or more
// the rectangle (the previous vertices stay when there is none).
void FollowCursor(AreaDrag& area, const host::Point3d& cursor);

// On a pick: with fewer than two points the cursor is appended and the drag goes on (true);
// with two, the rectangle through the pick becomes the four corners and the drag ends (false).
bool TakePick(AreaDrag& area, const host::Point3d& cursor);

// A step back removes the last point, when there is one.
void StepBack(AreaDrag& area);

// The drag's callbacks: the cursor move (the preview polyline is the drag's first entity), the
// pick (with the second point the distance readout goes off; the end switches ortho mode on)
// and the step back. Each does nothing without its user data.
void IsoPipe_WindowPreviewCallback(dragdata* drag);
int IsoPipe_WindowPickCallback(dragdata* drag);
void IsoPipe_WindowStepBackCallback(dragdata* drag);

}  // namespace kxisopipe
