// Where a route segment crosses a structural member's side faces in plan, and the side lines it
// crosses.
#include "aecutil/aec_objects_core.h"
#include "aecutil/girder_lines.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/intersections.h"
#include "host/db/open.h"

#include <cmath>

namespace aecutil {

using girder::kTolerance;

namespace {

// The axis may be drawn in either direction, so both orders of its ends are compared.
bool IsAxisLine(const host::Line& line, const host::Point3d& start, const host::Point3d& end)
{
    return (line.Start().IsEqualTo(start) && line.End().IsEqualTo(end)) ||
           (line.Start().IsEqualTo(end) && line.End().IsEqualTo(start));
}

host::Point3d Flat(host::Point3d p)
{
    p.z = 0.0;
    return p;
}

// The points where the route meets the side lines running along the axis (C); the route's points
// are flattened once such a line is met.
std::vector<host::Point3d> SideLineMeetings(const EntityList& list, const host::Point3d& start,
                                            const host::Point3d& end, host::Point3d& routeStart,
                                            host::Point3d& routeEnd)
{
    std::vector<host::Point3d> meetings;
    for (const auto& entity : list) {
        const auto* line = host::Cast<host::Line>(entity.get());
        if (line == nullptr || IsAxisLine(*line, start, end))
            continue;
        if (!girder::IsLevel(*line) || girder::PlanCrossing(*line, start, end))
            continue;
        // The intersection below works in space, so route and side line must both lie at height 0
        // to meet. The change reaches the caller's points through the references.
        routeStart.z = 0.0;
        routeEnd.z = 0.0;
        const host::Line side(Flat(line->Start()), Flat(line->End()));
        const host::Line route(routeStart, routeEnd);
        std::vector<host::Point3d> points;
        // Both lines are extended, so a meeting may lie beyond the ends of the route or the side
        // line. Parallel lines give no single point and add nothing.
        if (host::IntersectWith(route, side, host::Intersect::ExtendBoth, points) == host::Status::Ok &&
            points.size() == 1)
            meetings.push_back(points.front());
    }
    return meetings;
}

// The crossings from the meetings: one point when both are the same, else the pair furthest
// apart; left as they are with fewer than two meetings.
void PickCrossings(const std::vector<host::Point3d>& meetings, std::vector<host::Point3d>& crossings)
{
    if (meetings.size() == 2 && meetings[0].IsEqualTo(meetings[1])) {
        crossings = {meetings[0]};
        return;
    }
    if (meetings.size() < 2)
        return;
    double best = 0.0;
    // Only a larger distance replaces the pair, so of (a, b) and (b, a) the one met first stays
    // and the crossings keep the order of the meetings. Meetings at x = 0, 50 and 200 give 0 and
    // 200.
    for (const host::Point3d& a : meetings)
        for (const host::Point3d& b : meetings)
            if (a.DistanceTo(b) > best) {
                best = a.DistanceTo(b);
                crossings = {a, b};
            }
}

}  // namespace

// Returns 0 on every path, so the caller learns the outcome from the vectors. Only objects of kind
// kMemberType0 are examined; others leave the route and the vectors as they were.
int RouteCrossings(host::ObjectId id, host::Point3d& routeStart, host::Point3d& routeEnd,
                   std::vector<host::Point3d>& crossings, std::vector<host::Point3d>& firstSide,
                   std::vector<host::Point3d>& secondSide)
{
    int kind = kNotAec;
    if (CheckObject(id, kind) != 0 || kind != kMemberType0)
        return 0;
    host::Point3d start;
    host::Point3d end;
    double length = 0.0;
    {
        // The scope closes the member before it is exploded by id; start, end and length are
        // copied out for the steps after it.
        auto member = host::OpenForWrite<host::AecStructuralMember>(id);
        if (!member)
            return 0;
        start = member->Start();
        end = member->End();
        length = member->Length();
    }
    EntityList list;
    (void)ExplodeObject(id, list);
    PickCrossings(SideLineMeetings(list, start, end, routeStart, routeEnd), crossings);
    if (crossings.empty())
        return 0;
    // Taken from the unflattened list, because BodyLength picks out level lines by their heights.
    const double body = BodyLength(list, length);
    for (const auto& entity : list) {
        const auto* line = host::Cast<host::Line>(entity.get());
        if (line == nullptr)
            continue;
        const host::Line flat(Flat(line->Start()), Flat(line->End()));
        // Keeps lines of the body length and lines parallel to the axis in plan; other lines that
        // cross the axis, such as those over the width, are passed over.
        if (std::abs(flat.Length() - body) > kTolerance && girder::PlanCrossing(flat, start, end))
            continue;
        // When several lines pass through the same crossing, the last one in the list is kept, as
        // each match replaces the one before.
        if (PointOnPlanLine(crossings[0], flat.Start(), flat.End()) == 0)
            firstSide = {flat.Start(), flat.End()};
        if (crossings.size() == 2 && PointOnPlanLine(crossings[1], flat.Start(), flat.End()) == 0)
            secondSide = {flat.Start(), flat.End()};
    }
    return 0;
}

}  // namespace aecutil
