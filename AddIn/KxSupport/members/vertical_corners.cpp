/*
 * Lays out the plan outline of a support around a vertical route piece. The first connection point
 * gives the centre, the route's size gives the half extents, and the wall point, which must
 * already be in the placement, picks the face that looks at the wall. That choice is made in the
 * route's own unturned frame, and the route's rotation is added back before the corner points are
 * laid.
 */
#include "AddIn/KxSupport/members/vertical_corners.h"

#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/route_end_points.h"
#include "AddIn/KxSupport/route/route_queries.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>

namespace kxsupport {

namespace {

// p turned by angle about centre in the plan.
host::Point3d Turned(const host::Point3d& p, const host::Point3d& centre, double angle)
{
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return {centre.x + dx * std::cos(angle) - dy * std::sin(angle),
            centre.y + dx * std::sin(angle) + dy * std::cos(angle), p.z};
}

}  // namespace

bool VerticalCorners(host::ObjectId route, const SupportDefinition& definition,
                     PlacementRecord& placement)
{
    auto& points = placement.points;
    host::Point3d first;
    host::Point3d second;
    if (!RouteEndPoints(route, first, second))
        return false;
    const host::Point3d origin{first.x, first.y, definition.floorHeight};
    points[PlacementRecord::kOrigin] = origin;
    double width = 0.0;
    double height = 0.0;
    const int kind = RouteSize(route, width, height);
    if (kind == -1)
        return false;
    // RouteSize leaves the height 0 for a round section, so it is laid out as a square of its
    // width.
    if (kind == 2)
        height = width;
    double r = 0.0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(route);
        if (!reference)
            return false;
        r = reference->RotationRad();
    }
    const double l = EvalParameter(definition.parameters, L"L");

    double toWall = 0.0;
    // Turning the wall point by -r undoes the route's rotation: at r 90 degrees, a wall straight
    // up the drawing gives phi 0 and beta ends at 90 degrees.
    const host::Point3d wall = Turned(points[PlacementRecord::kWallPoint], origin, -r);
    const double phi = PlanAngle(origin, wall, toWall) ? RadToDeg(toWall) : 0.0;
    double beta = 0.0;
    double across = width / 2.0;
    double along = height / 2.0;
    // A quarter includes its lower bound, so exactly 45 counts as the 90 degree side. There and at
    // 270 the half extents swap.
    if (phi >= 45.0 && phi < 135.0) {
        beta = kHalfPi;
        across = height / 2.0;
        along = width / 2.0;
    } else if (phi >= 135.0 && phi < 225.0) {
        beta = kPi;
    } else if (phi >= 225.0 && phi < 315.0) {
        beta = kThreeHalvesPi;
        across = height / 2.0;
        along = width / 2.0;
    }
    beta += r;

    const host::Point3d a = PolarPoint(origin, beta + kHalfPi, across);
    const host::Point3d b = PolarPoint(origin, beta - kHalfPi, across);
    const host::Point3d f = PolarPoint(origin, beta, along);
    const host::Point3d g = PolarPoint(origin, beta + kPi, along);
    // Width 400, height 200, L 300, r 0 and phi 0 give across 200 and along 100: relative to the
    // origin, point 1 is at (400, 200) and point 2 at (-100, 200).
    points[1] = PolarPoint(a, beta, along + l);
    points[2] = PolarPoint(a, beta + kPi, along);
    points[3] = PolarPoint(b, beta, along + l);
    points[4] = PolarPoint(b, beta + kPi, along);
    points[5] = PolarPoint(f, beta + kHalfPi, across);
    points[6] = PolarPoint(f, beta - kHalfPi, across);
    points[7] = PolarPoint(g, beta + kHalfPi, across);
    points[8] = PolarPoint(g, beta - kHalfPi, across);
    return true;
}

}  // namespace kxsupport
