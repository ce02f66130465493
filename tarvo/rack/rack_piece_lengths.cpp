// The length attribute of the straight pieces of a drawn rack route.
#include "tarvo/rack/rack_piece_rebuild.h"

#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>
#include <vector>

namespace tarvo::rack {

namespace {

// A fitting counts as met at a piece end when one of its connection points lies this close.
constexpr double kPieceLengthEndTolerance = 0.5;

host::ObjectId RackGroupOfFirstListed(const host::ObjectIdList& parts)
{
    for (const host::ObjectId part : parts)
        if (const host::ObjectId group = duct::FirstRouteGroupOfKind(part, kRackRouteKind);
            !group.IsNull())
            return group;
    return {};
}

// The insertion point of the group's "RB" part connected at the end, if any.
std::optional<host::Point3d> FittingAtPieceEnd(const host::ObjectIdList& members,
                                               const host::Point3d& end)
{
    for (const host::ObjectId member : members) {
        if (!host::StartsWithCaseless(duct::PartNameOf(member), L"RB"))
            continue;
        for (const host::Point3d& point : duct::ConnectPointsOf(member)) {
            if (point.DistanceTo(end) > kPieceLengthEndTolerance)
                continue;
            if (auto reference = host::OpenForRead<host::BlockReference>(member))
                return reference->Position();
        }
    }
    return std::nullopt;
}

}  // namespace

void RackCore_UpdatePieceLengths(const host::ObjectIdList& parts)
{
    const host::ObjectId group = RackGroupOfFirstListed(parts);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        return;
    for (const host::ObjectId part : parts) {
        if (!host::StartsWithCaseless(duct::PartNameOf(part), L"RT"))
            continue;
        std::vector<host::Point3d> ends = duct::ConnectPointsOf(part);
        if (ends.size() < 2)
            continue;
        for (std::size_t i = 0; i < 2; ++i)
            if (const auto fitting = FittingAtPieceEnd(members, ends[i]))
                ends[i] = *fitting;
        (void)RackCore_SetAttrNumber(part, ends[0].DistanceTo(ends[1]), L"S304");
    }
}

}  // namespace tarvo::rack
