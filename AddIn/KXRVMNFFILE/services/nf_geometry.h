// Point, vector and angle operations of the NF conversion and record writers. Points are in
// drawing units (millimetres), angles in radians unless a name says degrees; "in plan" compares x
// and y only. Two points coincide when they agree within 0.5 in each compared coordinate.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxrvmnf {
// The distance within which the whole NF conversion takes two points for one.
inline constexpr double kSamePointTolerance = 0.5;
}  // namespace kxrvmnf

bool NfGeo_SamePlanPoint(const host::Point3d& p, const host::Point3d& q, double tolerance);
bool NfGeo_SamePoint3d(const host::Point3d& p, const host::Point3d& q, double tolerance);
// Within 0.5: mode 0 in plan, 1 in z only, 2 in x, y and z; 1 or 0 (0 for any other mode).
int NfGeo_SamePoint(const host::Point3d& p, const host::Point3d& q, int mode);
// With lo = min(b, c), hi = max(b, c): strict lo < a < hi; else lo - 0.5 <= a <= hi + 0.5.
bool NfGeo_Between(double a, double b, double c, bool strict);
bool NfGeo_WithinRange(double a, double b, double c);
// 2 when p3 lies within 0.5 of p1 or p2 in plan; 1 when on the segment p1-p2 in plan within 0.5;
// else 0.
int NfGeo_PointOnSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3);
// Whether two lists of two or three points share an end (in plan, or in 3D for the twin), with
// the indices of the shared points (each out pointer optional, -1 when false).
bool NfGeo_SharedEndPlan(std::vector<host::Point3d> first, std::vector<host::Point3d> second,
                         int* indexInFirst, int* indexInSecond);
bool NfGeo_SharedEnd3d(std::vector<host::Point3d> first, std::vector<host::Point3d> second,
                       int* indexInFirst, int* indexInSecond);

double NfGeo_Distance(const host::Point3d& p, const host::Point3d& q);
// v = (q - p) / |q - p|; false, v untouched, when p and q are less than 0.5 apart.
bool NfGeo_UnitVector(const host::Point3d& p, const host::Point3d& q, host::Vector3d& v);
// The plane through three points as a, b, c, d (normal (p2-p1) x (p3-p1), d = p1 . normal); 0
// with all zero when p2 - p1 and p3 - p1 agree within 0.001, else 1.
int NfGeo_PlaneThrough(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                       double& a, double& b, double& c, double& d);
// q = (p.x + distance cos angle, p.y + distance sin angle, 0); 1.
int NfGeo_PolarPoint(const host::Point3d& p, double angleRad, double distance, host::Point3d& q);
// True with x set where the infinite lines p1-p2 and q1-q2 meet; false, x untouched, when they do
// not (parallel, skew or degenerate).
bool NfGeo_IntersectLines(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& q1,
                          const host::Point3d& q2, host::Point3d& x);
void NfGeo_SetPoint(host::Point3d& p, double x, double y, double z);
// r = the plan point offset + base turned about base by angleDeg, r.z = offset.z; base.z = 0.
void NfGeo_RotatedOffset(host::Point3d& r, const host::Point3d& offset, host::Point3d& base,
                         double angleDeg);
// The NF axes of a part placed with plan angle and z direction; a and b may be changed (their z
// set to 0) for a sloped z direction. False, nothing set, for a z direction that is neither up,
// down nor at a plan angle near +-90 degrees.
bool NfGeo_PartAxes(double angleRad, const host::Vector3d& zDirection, host::Vector3d& xAxis,
                    host::Vector3d& yAxis, host::Point3d& a, host::Point3d& b);
// The lines of a block reference's definition that run along its two connection points (flag 0)
// or touch one of them (flag 1), in plan, world coordinates; the number appended, or -1 for a
// null id, no block reference, an unreadable definition or not exactly two connection points.
int NfGeo_BlockAxisLines(host::ObjectId reference, std::vector<host::Point3d>& starts,
                         std::vector<host::Point3d>& ends, std::vector<int>& flags);

// a + 2 pi when a < 0, a - 2 pi when a > 2 pi, else a (one step).
double NfGeo_WrapAngle(double a);
// The plan direction of q - p in [0, 2 pi); 0 when the points are less than 0.5 apart in plan.
double NfGeo_PlanAngle(const host::Point3d& p, const host::Point3d& q);
// 0 with angle 0 when less than 0.5 apart in plan; else 1 with NfGeo_PlanAngle.
int NfGeo_PlanAngleChecked(const host::Point3d& p, const host::Point3d& q, double& angleRad);

void NfGeo_Swap(int& a, int& b);
void NfGeo_Swap(double& a, double& b);
