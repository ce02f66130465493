// Small geometry routines of the duct route core: the length of a sloped run, whether two
// directions are parallel, and snapping a point onto a line along 15-degree directions.
// Angles in degrees. Stateless.
#pragma once

#include "host/geom/point_vector.h"

// length / cos(angle) with the angle rounded to three decimals and brought below 360; the length
// itself for an angle of 0. 1000 at 60 gives 2000.
double DuctCore_SlopeLength(double length, double angleDeg);

// Intersects the lines from the origin through the points 100 away in the two directions: 0 when
// they meet (always at the origin), 1 when parallel, 255 when the intersection fails.
int DuctCore_AreDirectionsParallel(double firstDeg, double secondDeg);
// The same test as the plan drawers ask it: 1 when the lines through the origin in the two
// directions are parallel (either way round), 0 when they cross, and 0 when the intersection
// fails, so that a caller drawing only parallel arms draws none it cannot check.
int DuctCore_TestParallelDirections(double firstDeg, double secondDeg);

// Of the points where a line through base in one of the directions 0, 15, ..., 345 meets the
// line through lineStart and lineEnd (both without end), the one nearest to point; point itself
// when none meets it.
host::Point3d DuctCore_SnapToAngleStep(const host::Point3d& point, const host::Point3d& lineStart,
                                       const host::Point3d& lineEnd, const host::Point3d& base);
