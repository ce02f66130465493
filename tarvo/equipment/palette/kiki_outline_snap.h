// An air terminal against the side of a route piece: the side a point lies on against the
// piece's edges, the snapping of the cursor onto the nearest edge, and the height of a sloped
// piece at a point.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::equipment {

// 1 when point lies inside neither test of the outline the edges make, 0 when inside; -1 for no
// edges.
int IsPointOutsideEdges(const std::vector<host::Point3d>& starts,
                        const std::vector<host::Point3d>& ends, const host::Point3d& point);
// The point on the piece's nearest side edge for the cursor (moved on by distance when above
// 0.5), the angle a part takes there and the side of the cursor against the piece's line. 0; -1
// when no edge gives a point.
int SnapToRouteOutline(host::ObjectId piece, double x, double y, double distance, double& pointX,
                       double& pointY, double& angle, int& side);
// The height of a sloped piece at the point from the heights of the parts connected at its two
// ends. 0 (height unchanged when a part is missing); -1 when the piece has fewer than two
// connection points or the point's foot is not found.
int GetSlopeHeightAtPoint(host::ObjectId piece, double x, double y, double size, double slope,
                          bool sidePlacement, double& height);

}  // namespace tarvo::equipment
