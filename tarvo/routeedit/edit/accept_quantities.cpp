// Route-piece quantities after an accepted route edit.
#include "tarvo/routeedit/edit/accept_quantities.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/routeedit/edit/duct_para_rewrites.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "host/base/text.h"

#include <algorithm>
#include <vector>

namespace tarvo::routeedit {
namespace {

constexpr int kQuantitySymbolClass = 2;

// The insertion point of the group's fitting or symbol joined to the piece at point; point
// itself when none is.
host::Point3d EndTarget(host::ObjectId group, host::ObjectId piece, const host::Point3d& point)
{
    host::ObjectIdList touching;
    int count = 0;
    if (RootComn_GetConnectBlock5(group, piece, point, touching, &count, kQuantitySymbolClass, 0) < 0)
        return point;
    for (const host::ObjectId member : touching)
        if (member != piece && !member.IsErased())
            return tarvo::InsertionPointOf(member);
    return point;
}

// The piece's route group; null for a piece of none (the group look-up would offer one).
host::ObjectId OwnRouteGroup(host::ObjectId piece)
{
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(piece, groups, false) || groups.empty())
        return {};
    const host::ObjectId group = RuleComn_getGroupID(piece, tarvo::RouteKindOf(piece));
    return std::find(groups.begin(), groups.end(), group) != groups.end() ? group
                                                                          : host::ObjectId();
}

}  // namespace

void UpdateRouteQuantities(const RouteEditModel& model)
{
    for (const auto& record : model.pieces) {
        if (!record || record->piece.IsNull() || record->piece.IsErased())
            continue;
        const host::ObjectId piece = record->piece;
        if (!host::StartsWithCaseless(tarvo::PartNameOf(piece), L"RT"))
            continue;
        const host::ObjectId group = OwnRouteGroup(piece);
        if (group.IsNull())
            continue;
        const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(piece);
        if (points.size() < 2)
            continue;
        const host::Point3d a = EndTarget(group, piece, points[0]);
        const host::Point3d b = EndTarget(group, piece, points[1]);
        (void)RouteEdit_SetQuantity(piece, a.DistanceTo(b), L"S304");
    }
}

}  // namespace tarvo::routeedit
