// The plane geometry of automatic routing: directions in whole degrees, perpendicular feet on a
// route piece's line, and which equipment a free end of the route serves first.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace tarvo::addin::autoroute {

// The direction from `from` to `to` in the XY plane, whole degrees rounded half up, 0 to 359.
int DirectionDegrees(const host::Point3d& from, const host::Point3d& to);

// The point at distance from base in the direction (whole degrees), z of base kept.
host::Point3d PointToward(const host::Point3d& base, double distance, double degrees);

// The foot of the perpendicular from point on the infinite line through a and b; none when a and
// b coincide in plan.
std::optional<host::Point3d> PerpendicularFootOnLine(const host::Point3d& a, const host::Point3d& b,
                                                     const host::Point3d& point);

// The foot of the perpendicular from point when it lies on the segment a-b (ends included).
std::optional<host::Point3d> PerpendicularFootOnSegment(const host::Point3d& a,
                                                        const host::Point3d& b,
                                                        const host::Point3d& point);

// The first intersection of the lines a-b and c-d, both extended; none when parallel.
std::optional<host::Point3d> LineIntersection(const host::Point3d& a, const host::Point3d& b,
                                              const host::Point3d& c, const host::Point3d& d);

// The equipment a free end serves first: of the points ahead of the free end (within 90 degrees
// of the outward direction other -> freeEnd), the one whose foot on the route's line lies
// farthest from the other end; with none ahead, the one whose foot lies nearest to the free end.
// -1 for an empty list.
int ChooseEquipmentForFreeEnd(const host::Point3d& freeEnd, const host::Point3d& other,
                              const std::vector<host::Point3d>& equipmentPoints);

// Whether two directions in whole degrees differ by at most `within`, compared modulo 360.
bool DirectionsWithin(int first, int second, int within);

}  // namespace tarvo::addin::autoroute
