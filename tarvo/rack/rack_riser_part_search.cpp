// The 45-degree bend a rack route start takes its sizes from.
#include "tarvo/rack/rack_riser_part_search.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/base/numbers.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

// Finds the 45-degree bend connected to a route start and reports its sizes. The search goes from
// the part to its route group, then over the connected members, keeping the bend whose port is
// nearest the point. Nearness is measured in plan with heights dropped, so a port at (3, 4, 900)
// is 5 away from a point at (0, 0, 0). A bend without ports stays at infinity and is not chosen.
double DistanceToNearestPort(host::ObjectId part, const host::Point3d& point)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const host::Point3d& port : duct::ConnectPointsOf(part))
        nearest = std::min(nearest, host::Point3d(port.x, port.y, 0.0)
                                        .DistanceTo(host::Point3d(point.x, point.y, 0.0)));
    return nearest;
}

}  // namespace

bool RackCore_FindRiserRackPart(host::ObjectId part, const host::Point3d& point,
                                host::ObjectId& rackPart, int& beam, double& level, int& width,
                                int& height)
{
    const int type = GetRackPartType(part);
    if (type != kEquipmentType && type != kRiserType && type != kFortyFiveType)
        return false;
    const host::ObjectId group = RuleComn_getGroupID(part, kRackRouteKind);
    if (group.IsNull())
        return false;
    host::ObjectId found;
    double best = std::numeric_limits<double>::infinity();
    for (const host::ObjectId other : duct::ConnectedInGroup(group, part)) {
        if (other == part || GetRackPartType(other) != kFortyFiveType)
            continue;
        const double distance = DistanceToNearestPort(other, point);
        // The strict comparison keeps the first bend found when two are equally near.
        if (distance < best) {
            best = distance;
            found = other;
        }
    }
    if (found.IsNull())
        return false;
    std::vector<std::wstring> fields;
    (void)ReadRackLinkFields(found, fields);
    // The results of both reads are ignored, so these zeros, and beam 0 for a short field list,
    // are what the caller gets for values that could not be read.
    std::array<int, 4> widths{}, heights{};
    double foundLevel = 0.0;
    (void)GetRackRouteData(found, kFortyFiveType,
                           {.widths = &widths, .heights = &heights, .level = &foundLevel});
    // Outputs are first written here, after the last failing exit, so false leaves the caller's
    // values intact.
    rackPart = found;
    beam = fields.size() > 1 ? host::WtoI(fields[1]) : 0;
    level = foundLevel;
    width = widths[0];
    height = heights[0];
    return true;
}

}  // namespace tarvo::rack
