// Small numeric routines the fitting rebuild shares: angle rounding, plan angles of imported
// direction vectors, projections and offsets of connection points. Points and vectors are three
// doubles used as read (not normalised); angles are degrees. None keeps state.
#pragma once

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

}  // namespace kxifc
