// Geometry and number routines of the annotation commands on a part's centre line (its two
// connection points): perpendicular feet, axis crossings, directions in whole degrees and
// snapping to steps.
#pragma once

#include "host/geom/point_vector.h"

// 0 and the foot of the perpendicular from point on the segment first-second when it lies on the
// segment (ends included); otherwise 1 and point itself.
int PerpendicularFoot(const host::Point3d& first, const host::Point3d& second,
                      const host::Point3d& point, host::Point3d& foot);

// 0 and where the horizontal (horizontal set) or vertical line through point meets the segment
// first-second; otherwise 1 and point itself.
int IntersectWithAxisLine(const host::Point3d& first, const host::Point3d& second,
                          const host::Point3d& point, bool horizontal, host::Point3d& result);

// 0 or 1: whether a segment of length 100 from point, turned 90 degrees (whole degrees) left of
// the direction first-second, meets the segment first-second; all seen in the plane Z = 0.
int PerpendicularHitCount(const host::Point3d& first, const host::Point3d& second,
                          const host::Point3d& point);

// The direction from first to second in whole degrees, 0 to 359 (0 for a point to itself).
int AngleDegrees(const host::Point3d& first, const host::Point3d& second);

// value snapped to a multiple of step: the nearest one for positive values, exact halves going
// down; negative values are truncated toward zero. value itself for 0 or a step not above 0.
double SnapToStep(double value, double step);

// length / sin(angle) * cos(angle), angle in radians.
double LengthOverTangent(double length, double angleRad);
