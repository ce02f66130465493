// Plane polygon tests shared by the route selection filter, the piece explosion and the hidden-line
// break marks: the rectangle around points and the inside test of a point. Only x and y take part
// in the tests; z rides along.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

// The rectangle around the points, as four corners: maximum corner, (minimum x, maximum y,
// maximum z), minimum corner, (maximum x, minimum y, maximum z). Empty for no points.
std::vector<host::Point3d> BoundingRectangle(const std::vector<host::Point3d>& points);

// Whether p lies inside the closed polygon: a ray from p towards positive x, as long as the
// diagonal of the polygon's extents plus extraLength, crosses an odd number of edges. An edge
// counts when one end lies strictly above the ray and the other on or below it, so a ray through
// a corner counts that corner once (or not at all where the polygon only touches the ray).
bool IsPointInPolygon(const std::vector<host::Point3d>& polygon, const host::Point3d& p,
                      double extraLength);
