// Small numeric routines the fitting rebuild shares: angle rounding, plan angles of imported
// direction vectors, projections and offsets of connection points. Points and vectors are three
// doubles used as read (not normalised); angles are degrees. None keeps state.
#pragma once

#include "host/db/entities/intersections.h"
#include "host/geom/point_vector.h"

namespace kxifc {

// x rounded half away from zero to three decimals; not normalised (359.9996 gives 360).
double RoundToThousandth(double x);

// The plan angle of v by the quadrant rules of the import: 0 for a v with a vertical component;
// x > 0 gives atan(y / x) unnormalised (-45 for (1, -1, 0)); x < 0 adds 180.
double PlanAngleOfVector(const host::Point3d& v);

// The counter-clockwise direction of v from the X axis in plan, whole degrees (360 gives 0).
double VectorAngleToXAxis(const host::Point3d& v);

// VectorAngleToXAxis of the one of u and w that is horizontal; 0 when both or neither are.
double PlanAngleOfEnds(const host::Point3d& u, const host::Point3d& w);

// For a vertical u the plan angle of w, atan(y / x) without quadrant correction; else 0.
double SubVectorPlanAngle(const host::Point3d& u, const host::Point3d& w);

// Components of v strictly within the tolerance of 0 become 0.
void SnapSmallComponents(host::Point3d& v, double tolerance);

// v snapped at 0.01; then 0 when v has a vertical component, else SubVectorPlanAngle's rules.
double SnappedPlanAngle(host::Point3d& v);

// The slope, 0 to 90, of the first of u and w that is not horizontal; 0 when both are.
double FittingTiltAngle(const host::Point3d& u, const host::Point3d& w);

// The rise angle of a sloped leg of a fitting into value; unchanged for a fitting angle of 0 or
// 180 or legs that give no plane; the usual angles 45, 90, 135, 225, 270, 315, 360 give 0.
void RiseAngleOfFitting(double fittingAngle, const host::Point3d& u, const host::Point3d& w,
                        double& value);

// The length of the projection of b - a on direction.
double ProjectedLength(const host::Point3d& a, const host::Point3d& b,
                       const host::Point3d& direction);

// The offset of b from the line through a along main, across main x sub (the result) and along
// sub (side); each is negative when b lies in the direction of its vector.
double MeasureBranchOffset(const host::Point3d& a, const host::Point3d& b,
                           const host::Point3d& main, const host::Point3d& sub, double& side);

// Results of IntersectSegmentsOnPlane.
enum PlanCrossing : int {
    kPlanCrossingFound = 0,
    kPlanCrossingNone = 1,
    kPlanCrossingFailed = 255,
};

// The first point where the line p1-p2 meets the line p3-p4 in plan (every z taken as 0), by the
// host's entity intersection with the extend mode, into point (its z 0); point is unchanged
// unless one is found.
int IntersectSegmentsOnPlane(const host::Point3d& p1, const host::Point3d& p2,
                             const host::Point3d& p3, const host::Point3d& p4, host::Point3d& point,
                             host::Intersect extend);

// The distance from p to where the ray from p, in the plan direction from b to a turned by
// extraAngle degrees, meets the line a-b in plan (crossing); -1 when they do not meet.
double DistanceToCrossing(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                          host::Point3d& crossing, double extraAngle, host::Intersect extend);

}  // namespace kxifc
