/*
 * Turns route groups of the drawing into the plain network that the walk works on.
 * ReadDrawingNetwork first settles the list of groups, widening it through CollectConnectedGroups
 * when asked, and then reads each member with ReadPiece. Equipment is what joins groups, since one
 * such piece can belong to several. The ids and the network pieces are kept in two parallel
 * vectors, so an index from IndexOf is valid in both. A group whose members cannot be read is
 * passed over without a message.
 */
#include "AddIn/OWireBundle/commands/drawing_network.h"

#include "AddIn/WireBundle/common/build_kind.h"
#include "AddIn/WireBundle/common/drawing_queries.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_items.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"

#include <algorithm>

namespace owirebundle {

namespace {

constexpr auto kNetworkBuild = wirebundle::BuildKind::Customer;
constexpr wchar_t kPanelNumberId[] = L"S001";
constexpr int kPassThroughEtat = 3;

bool Has(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Passes 0 where WiringGroupsOf passes the wiring route kind.
host::ObjectIdList GroupsOf(host::ObjectId piece)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(piece, count, groups, names, kinds, 0, 0);
    return groups;
}

NetPiece ReadPiece(host::ObjectId id)
{
    NetPiece piece;
    piece.routeKind = wirebundle::RouteKindOf(id);
    piece.partClass = wirebundle::GetPartClass(kNetworkBuild, id);
    const host::StringList items = wirebundle::AttributeItemsOf(id);
    // Pass-through, wiring equipment and panel number are set for equipment alone; other pieces
    // keep the defaults of NetPiece.
    if (piece.routeKind == wirebundle::kEquipmentRouteKind) {
        piece.passThrough = wirebundle::EtatOf(items) == kPassThroughEtat;
        piece.wiringEquipment = wirebundle::IsWiringPiece(kNetworkBuild, piece.routeKind, items);
        piece.partNumber = wirebundle::ItemValue(items, kPanelNumberId).value_or(L"");
    }
    piece.junction = piece.partClass == wirebundle::kJunctionClass &&
                     wirebundle::IsJunctionSymbol(kNetworkBuild, id);
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    // The network is flat: the z of a connection point is dropped.
    for (const host::Point3d& point : points)
        piece.points.push_back({point.x, point.y});
    return piece;
}

double NetworkTolerance()
{
    double aboveOne = 0, otherwise = 0;
    KxComn_getTolerance(&aboveOne, &otherwise);
    // A scale of exactly 1.0 still takes the second value. A tolerance of zero or less is replaced
    // by 1e-6, so the result is always positive.
    const double tolerance = KxComn_GetGlobalScale() > 1.0 ? aboveOne : otherwise;
    return tolerance > 0 ? tolerance : 1e-6;
}

}  // namespace

std::optional<int> DrawingNetwork::IndexOf(host::ObjectId piece) const
{
    const auto at = std::find(pieces.begin(), pieces.end(), piece);
    if (at == pieces.end())
        return std::nullopt;
    return static_cast<int>(at - pieces.begin());
}

// Works through a list of pending groups instead of calling itself. If A shares equipment with B,
// and B with C, starting at A with an empty list adds B, then C, and returns 2. The start group is
// not added, and entries already in the list count in the result but are not followed.
int CollectConnectedGroups(host::ObjectId group, host::ObjectIdList& groups)
{
    host::ObjectIdList pending{group};
    while (!pending.empty()) {
        const host::ObjectId next = pending.back();
        pending.pop_back();
        host::ObjectIdList members;
        if (RootComn_GetGroupMember(next, members) != 0)
            continue;
        for (host::ObjectId member : members) {
            if (wirebundle::RouteKindOf(member) != wirebundle::kEquipmentRouteKind)
                continue;
            for (host::ObjectId beyond : GroupsOf(member)) {
                // A group becomes pending only when it is newly added, which ends the loop even
                // when groups form a ring.
                if (beyond != group && !Has(groups, beyond)) {
                    groups.push_back(beyond);
                    pending.push_back(beyond);
                }
            }
        }
    }
    return static_cast<int>(groups.size());
}

host::ObjectIdList WiringGroupsOf(host::ObjectId piece)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(piece, count, groups, names, kinds, wirebundle::kWiringRouteKind,
                                 0);
    return groups;
}

DrawingNetwork ReadDrawingNetwork(const host::ObjectIdList& groups, bool throughEquipment)
{
    host::ObjectIdList all;
    for (host::ObjectId group : groups)
        if (!Has(all, group))
            all.push_back(group);
    // Runs over groups and not over all, because the call appends to all and would invalidate the
    // iteration. A start group already in all is not followed from another one, but gets its own
    // turn here.
    if (throughEquipment)
        for (host::ObjectId group : groups)
            (void)CollectConnectedGroups(group, all);
    DrawingNetwork result;
    result.network.tolerance = NetworkTolerance();
    for (host::ObjectId group : all) {
        host::ObjectIdList members;
        if (RootComn_GetGroupMember(group, members) != 0)
            continue;
        for (host::ObjectId member : members) {
            // Equipment shared by two groups is met twice and read once, at its first place.
            if (Has(result.pieces, member))
                continue;
            // Both vectors must grow together, or the indexes stop matching.
            result.pieces.push_back(member);
            result.network.pieces.push_back(ReadPiece(member));
        }
    }
    return result;
}

}  // namespace owirebundle
