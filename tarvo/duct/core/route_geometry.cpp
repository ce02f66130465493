// Route geometry operations of the duct engine.
#include "tarvo/duct/core/route_geometry.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/part_point_queries.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kDuctRoute = 2;
// One limit serves three tests: the plan differences dx and dy in drawing units, and the finished
// slope, which is a ratio.
constexpr double kSlopeTolerance = 1e-5;
constexpr double kFreeLength = 1.0;  // the least gap two parts must leave to count as apart

// How far the part reaches from its insertion point toward the point; none without connection
// points.
std::optional<double> ReachToward(host::ObjectId part, const host::Point3d& base,
                                  const host::Point3d& toward)
{
    host::Point3d facing;
    if (DuctCore_GetConnectPointToward(part, RootComn_Get2PointAngle(toward, base), facing) != 0)
        return std::nullopt;
    // This is the straight distance to the facing point, not its share along the line between the
    // parts: a point 3 along and 4 across from the base counts as 5.
    return base.DistanceTo(facing);
}

// The reader's result is dropped, so callers judge by the number of points alone and must check it
// before indexing.
std::vector<host::Point3d> MarksOf(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

void PlaceArmLine(host::Line& line, double angleDeg, const host::Point3d& start, double length,
                  host::Point3d& farEnd, host::Point3d& end, bool collapse)
{
    // Only one turn is taken off: 370 becomes 10, but 725 becomes 365, and negative angles pass
    // through as they are.
    if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    // The start is copied before farEnd and end are written, so either may be the same object as
    // start.
    const host::Point3d from = collapse ? host::Point3d() : host::Point3d(start.x, start.y, 0.0);
    host::Point3d to;
    RootComn_PointRotation4(from, length, angleDeg, to);
    (void)line.SetStart(from);
    (void)line.SetEnd(collapse ? from : to);
    farEnd = to;
    end = to;
}

}  // namespace

double DuctCore_GetConnectPointDistance(int useConnectLayer, host::ObjectId part)
{
    const auto points = MarksOf(part, useConnectLayer != 0 ? KXCONECT_LAYER : KXLENGTH_LAYER);
    if (points.size() < 2)
        return 0.0;
    // Height counts here, unlike in the slope below: points 3 apart in plan and 4 in height give
    // 5.
    return points[0].DistanceTo(points[1]);
}

double DuctCore_GetConnectSlope(host::ObjectId part)
{
    const auto points = MarksOf(part, KXCONECT_LAYER);
    if (points.size() < 2)
        return 0.0;
    const double dx = points[1].x - points[0].x;
    double dy = points[1].y - points[0].y;
    if (std::fabs(dx) < kSlopeTolerance)
        return 0.0;
    if (std::fabs(dy) < kSlopeTolerance)
        dy = 0.0;
    // Dividing by |dx| keeps the sign of dy whichever way the piece runs in X: (0,0) to (-4,2)
    // gives 0.5, and the same points in reverse order give -0.5. The dx test above must come
    // first, as it keeps the divisor from being zero; a piece running along Y therefore reports 0,
    // just like a level one.
    const double slope = dy / std::fabs(dx);
    return std::fabs(slope) < kSlopeTolerance ? 0.0 : slope;
}

void DuctCore_MergeRouteGroups(host::ObjectId first, host::ObjectId second)
{
    // Both groups are looked up before anything changes. If they were one and the same, the
    // removal loop below would empty the group that is meant to survive and then delete it.
    const host::ObjectId target = RuleComn_getGroupID(first, kDuctRoute);
    const host::ObjectId merged = RuleComn_getGroupID(second, kDuctRoute);
    // Without a first group the second one's members would be emptied out of every group.
    if (merged.IsNull() || target.IsNull() || merged == target)
        return;
    (void)RootComn_GroupMemberCopy(merged, target);
    // The members are listed before the first removal, so the loop doesn't walk a group that is
    // shrinking under it. The copy into the target comes earlier still, while the merged group
    // still has its members.
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(merged, members);
    for (host::ObjectId member : members)
        (void)RootComn_DelGroupMember(merged, member);
    (void)RootComn_DelGroup(merged);
}

int DuctCore_HasRoomBetweenParts(host::ObjectId first, host::ObjectId second)
{
    const host::Point3d firstBase = DuctCore_GetBlockPosition(first);
    const host::Point3d secondBase = DuctCore_GetBlockPosition(second);
    const auto firstReach = ReachToward(first, firstBase, secondBase);     // b
    const auto secondReach = ReachToward(second, secondBase, firstBase);  // c
    if (!firstReach || !secondReach)
        return 0;
    const double apart = firstBase.DistanceTo(secondBase);  // a
    // The comparison is strict: with reaches of 10 and 15, a distance of 26 gives 0 and 26.5 gives
    // 1.
    return apart > *firstReach + *secondReach + kFreeLength ? 1 : 0;
}

void DuctCore_IntersectLineWithQuad(host::Point3d& point, const host::Point3d& reference,
                                    const host::Point3d& a, const host::Point3d& b,
                                    const host::Point3d& c, const host::Point3d& d,
                                    const host::Point3d& lineStart, const host::Point3d& lineEnd)
{
    // The outline runs A-B-D-C, so C lies next to A and D next to B. Corners passed in walking
    // order would turn A-C and B-D into diagonals.
    const std::array<std::pair<const host::Point3d*, const host::Point3d*>, 4> edges = {
        {{&a, &b}, {&a, &c}, {&b, &d}, {&c, &d}}};
    host::Point3d best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const auto& [from, to] : edges) {
        host::Point3d crossing;
        if (IntersectSegmentsFlat(lineStart, lineEnd, *from, *to, crossing, 0) != 0)
            continue;
        const double distance = reference.DistanceTo(crossing);
        if (distance < bestDistance) {
            best = crossing;
            bestDistance = distance;
        }
    }
    // Written only after the loop, so point may be the same object as one of the inputs.
    point = best;
}

void DuctCore_SetArmLine(host::Line& line, double angleDeg, const host::Point3d& start,
                         host::Point3d& farEnd, host::Point3d& end, int collapse)
{
    // The length is measured before end is overwritten. After a collapsed call end is relative to
    // the origin, so set it anew before measuring from the same start again.
    PlaceArmLine(line, angleDeg, start, start.DistanceTo(end), farEnd, end, collapse != 0);
}

void DuctCore_SetArmLineToPoint(host::Line& line, double angleDeg, const host::Point3d& start,
                                host::Point3d& farEnd, host::Point3d& end, int collapse)
{
    DuctCore_SetArmLine(line, angleDeg, start, farEnd, end, collapse);
}

void DuctCore_SetArmLineOfLength(host::Line& line, double angleDeg, const host::Point3d& start,
                                 double length, host::Point3d& farEnd, host::Point3d& end,
                                 int collapse)
{
    // Here end is output only; its incoming value plays no part in the length.
    PlaceArmLine(line, angleDeg, start, length, farEnd, end, collapse != 0);
}

void DuctCore_SetArmLineFixed(host::Line& line, double angleDeg, const host::Point3d& start,
                              host::Point3d& farEnd, host::Point3d& end, int collapse)
{
    PlaceArmLine(line, angleDeg, start, DuctCore_GetSymbolLength(), farEnd, end, collapse != 0);
}
