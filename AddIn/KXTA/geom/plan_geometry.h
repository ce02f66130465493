// Plan geometry of the interference add-in: directions, polar points, distances, segment
// intersections, point-to-segment classification, feet of perpendiculars and point in polygon,
// all in x and y with the elevation carried separately. Free functions without state; their
// fixed tolerances are part of the behaviour: 1e-5 for coordinates and angles, 0.1 for
// collinearity, 0.001 for short sides and for the angle sum.
#pragma once

#include "host/geom/point_vector.h"

#include <span>
#include <utility>

namespace host {
class Line;
}

namespace kxta {

using host::Point3d;

// Direction of b - a in plan in [0, 2 pi); 0 when the plan length is below 1e-5.
double PlanDirection(const Point3d& a, const Point3d& b);
// Reduces by whole half turns into [0, pi); within 1e-5 of pi becomes 0; below 1e-5 (also
// negative) stays.
void ReduceToHalfTurn(double& angle);
// A route piece's direction from its start to its end reduced to a half turn; out point = point.
void RouteDirection(const Point3d& start, const Point3d& end, const Point3d& point,
                    Point3d& outPoint, double& outAngle);
// x and y each differ by less than 1e-5.
bool SamePlanPoint(const Point3d& a, const Point3d& b);
double Distance3D(const Point3d& a, const Point3d& b);
// (a.x + d cos angle, a.y + d sin angle, a.z).
void PolarPoint(const Point3d& a, double angle, double d, Point3d& out);
// The elevation at x on a-b; a.z when b.x - a.x < 1e-5.
double HeightAtX(const Point3d& a, const Point3d& b, double x);
// The plan midpoint, elevation 0.
void PlanMidpoint(const Point3d& a, const Point3d& b, Point3d& out);

// The intersection of the lines p1-p2 and p3-p4: 0 parallel (out untouched), 4 on both
// segments, 2 on the first only, 1 on the second only, 3 on neither.
int IntersectSegments2D(const Point3d& p1, const Point3d& p2, const Point3d& p3,
                        const Point3d& p4, Point3d& out);
// The same; out elevation 0.
int IntersectSegments(const Point3d& p1, const Point3d& p2, const Point3d& p3,
                      const Point3d& p4, Point3d& out);
// IntersectSegments2D on the lines' ends; out elevation 0.
int IntersectLineEntities(const host::Line& first, const host::Line& second, Point3d& out);

// 0 at an end or on the segment, 1 right of p1 -> p2, -1 left, 2 beyond p1, 3 beyond p2.
int ClassifyPointToSegment(const Point3d& p1, const Point3d& p2, const Point3d& p);
// The angle at p in the triangle a, b, p; false (out 0) when a side at p is below 0.001.
bool AngleAtPoint(const Point3d& a, const Point3d& b, const Point3d& p, double& out);
// 1 inside, -1 outside, 0 on the outline or fewer than 3 vertices.
int PointInPolygon(std::span<const Point3d> vertices, const Point3d& p);
// The foot of the perpendicular from p on the line a-b (elevation 0): 2 on the segment, 1
// beyond it, 0 for a degenerate line.
int FootOnLine(const Point3d& a, const Point3d& b, const Point3d& p, Point3d& out);
inline constexpr int kFootOnSegment = 2;  // FootOnLine: the foot lies on the segment
// ((b.x - a.x)/L, (b.y - a.y)/L) with L the 3D distance; false when L < 1e-5.
bool PlanUnitDirection(const Point3d& a, const Point3d& b, Point3d& out);
// (-v.y, v.x).
void QuarterTurn(const Point3d& v, Point3d& out);
// Smallest and largest; (0, 0) for an empty list.
std::pair<double, double> MinMax(std::span<const double> values);

}  // namespace kxta
