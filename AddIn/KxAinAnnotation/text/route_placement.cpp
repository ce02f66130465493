/*
 * Places an annotation's text beside its route in plan, working on copies of the points with z set
 * to 0. The point is dropped onto the route along a line at right angles to the text direction,
 * held within the route's ends, and then moved off the route by the state's offset. The side the
 * point lies on decides both the way of that move and the justification. PlaceAlongRoute changes
 * the shared state only once a foot is found, so a failed call leaves direction and justification
 * as they were.
 */
#include "AddIn/KxAinAnnotation/text/route_placement.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/segment_feet.h"

#include <cmath>

namespace kxannotation {

namespace {

host::Point3d Flat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

}  // namespace

double FoldDirection(double degrees)
{
    // The upper bound is inclusive and the lower is not, so vertical text has one reading: 270
    // becomes 90 and 90 stays. 135 becomes -45, 300 stays.
    double folded = KxComn_C4O5I(degrees);
    if (folded > 90.0 && folded <= 270.0)
        folded -= 180.0;
    else if (folded >= 360.0)
        folded -= 360.0;
    return folded;
}

int RouteSideOf(const host::Point3d& start, const host::Point3d& end, const host::Point3d& point)
{
    // Rounding to whole degrees comes first, so a nearly vertical route counts as vertical: 90.4
    // gives 90 and falls outside the range, 90.5 gives 91 and falls inside.
    const double backwards = std::floor(RootComn_Get2PointAngle(start, end) + 0.5);
    const bool forwards = backwards >= 91.0 && backwards <= 270.0;
    const host::Point3d& first = forwards ? start : end;
    const host::Point3d& last = forwards ? end : start;
    // Negative when the point is right of first to last. From (0,0) to (10,0) with the point
    // (5,-2) it is 10 * -2 - 0 = -20, so the side is 1.
    const double cross = (last.x - first.x) * (point.y - first.y) -
                         (last.y - first.y) * (point.x - first.x);
    return cross < 0.0 ? 1 : 0;
}

std::optional<host::Point3d> PlaceAlongRoute(AnnotationState& state, const host::Point3d& point)
{
    const host::Point3d start = Flat(state.start);
    const host::Point3d end = Flat(state.end);
    const host::Point3d through = Flat(point);
    host::Point3d normalEnd;
    // This line is built from the direction before folding; a half turn would give the same line.
    RootComn_PointRotation2(through, 100.0, state.direction + 90.0, normalEnd);
    host::Point3d foot;
    // A route of no length in plan has no line to meet, so it is turned away before the
    // intersection is tried.
    if (std::hypot(end.x - start.x, end.y - start.y) <= 0.0 ||
        RootComn_IntersectionLineAndLine(start, end, through, normalEnd, foot) != 0)
        return std::nullopt;
    // The foot can lie beyond the route, so it is pulled back to the nearer end.
    if (RootComn_IsFootWithinSegment(start, end, foot) == 0) {
        int choice = 0;
        (void)RootComn_GetNearPointToPoint(foot, start, end, choice);
        foot = choice == 0 ? start : end;
    }
    state.direction = FoldDirection(state.direction);
    // In this case the text is centred on the foot itself, so neither the side nor the offset
    // counts.
    if (state.doubleLine == 1 && state.routeKind == 2 && state.rectangular == 1) {
        state.justification = kMiddleCentre;
        return foot;
    }
    // Side 1 takes a top justification and moves by direction + 270, side 0 a baseline one and +
    // 90, so the text grows away from the route. The two choices must change together.
    const int side = RouteSideOf(start, end, through);
    state.justification = side == 1 ? kTopCentre : kBaselineCentre;
    host::Point3d anchor;
    RootComn_PointRotation2(foot, state.offset, state.direction + (side == 1 ? 270.0 : 90.0),
                            anchor);
    return anchor;
}

}  // namespace kxannotation
