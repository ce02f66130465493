// Line, side and record look-ups of the route edit.
#include "tarvo/routeedit/edit/connected_part_tests.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "tarvo/duct/core/whole_degrees.h"

#include <algorithm>

// Kept in a namespace of their own so that a unity build cannot mix them with a neighbour's.
namespace route_end {

constexpr int kFittings = 2;
constexpr int kEquipment = 5;

// The fittings the look-up gives, or the equipment when it gives no fitting.
template <class LookUp>
host::ObjectIdList FittingsElseEquipment(LookUp lookUp)
{
    // The equipment look-up runs only when the fitting look-up comes back empty, so equipment
    // beside a fitting is not reported.
    host::ObjectIdList found = lookUp(kFittings);
    return found.empty() ? lookUp(kEquipment) : found;
}

bool Lists(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether the target is at the end or one fitting (or equipment) further on.
bool EndLeadsTo(host::ObjectId group, host::ObjectId target, host::ObjectId piece,
                const host::Point3d& end)
{
    // Step one collects what touches this end of the piece. A look-up that returns non-zero counts
    // as empty, because its list is cleared, and so it falls through to the equipment class like a
    // true empty result.
    const host::ObjectIdList atEnd = FittingsElseEquipment([&](int partClass) {
        host::ObjectIdList out;
        int count = 0;
        if (RootComn_GetConnectBlock5(group, piece, end, out, &count, partClass, 0) != 0)
            out.clear();
        return out;
    });
    if (Lists(atEnd, target))
        return true;
    // Step two goes one part further from each part found at the end. The search stops there, so a
    // target two fittings beyond the end's own fitting is not found. The fitting-else-equipment
    // choice is made afresh for each member.
    for (const host::ObjectId member : atEnd) {
        const host::ObjectIdList next = FittingsElseEquipment([&](int partClass) {
            host::ObjectIdList out;
            int count = 0;
            if (RootComn_GetConnectBlock3(group, member, out, &count, partClass, 0) != 0)
                out.clear();
            return out;
        });
        if (Lists(next, target))
            return true;
    }
    return false;
}

}  // namespace route_end

int HaveSameWholeDegreeDirection(host::ObjectId a, host::ObjectId b)
{
    const std::vector<host::Point3d> first = tarvo::routeedit::ConnectPointsOfPart(a);
    const std::vector<host::Point3d> second = tarvo::routeedit::ConnectPointsOfPart(b);
    // Fittings with three or more points, such as branches, have no single direction to compare,
    // so they answer 0 just like parts that have too few points.
    if (first.size() != 2 || second.size() != 2)
        return 0;
    return tarvo::duct::IsSameWholeDegreeDirection(first[0], first[1], second[0], second[1]) ? 1 : 0;
}

int SideOfLine(host::ObjectId line, const host::Point3d& point)
{
    auto entity = host::OpenForRead<host::Line>(line);
    if (!entity)
        return -1;
    // Both end points must be readable before the side rule runs. Either failure gives -1, which
    // stays distinct from the side values 1 and 2.
    const host::Result<host::Point3d> start = entity->StartPoint();
    const host::Result<host::Point3d> end = entity->EndPoint();
    if (!start || !end)
        return -1;
    return RuleComn_isSide(*start, *end, point);
}

int FindMoveEntryById(const tarvo::routeedit::RouteEditModel& model, host::ObjectId part)
{
    // A linear scan in which the first matching record wins. The null test must come before the
    // read of the part, since the list may hold empty slots.
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        if (model.parts[i] != nullptr && model.parts[i]->part == part)
            return static_cast<int>(i);
    }
    return -1;
}

void MapIdsToMoveEntries(const tarvo::routeedit::RouteEditModel& model, const host::ObjectIdList& ids,
                         std::vector<int>& indexes)
{
    // An id without a record still adds its -1, so the appended indexes stay in step with the ids.
    // The list is not cleared first: two ids added to a list of three give five entries.
    for (const host::ObjectId id : ids)
        indexes.push_back(FindMoveEntryById(model, id));
}

int FindRouteEndTowardPart(host::ObjectId group, host::ObjectId target, host::ObjectId piece,
                           const host::Point3d& endA, const host::Point3d& endB,
                           host::Point3d& toward, host::Point3d& other)
{
    // The two ends are tested in turn, and end B is searched only when A fails. When neither leads
    // to the target, toward and other keep the caller's values.
    if (route_end::EndLeadsTo(group, target, piece, endA)) {
        toward = endA;
        other = endB;
        return 0;
    }
    if (route_end::EndLeadsTo(group, target, piece, endB)) {
        toward = endB;
        other = endA;
        return 0;
    }
    return -1;
}
