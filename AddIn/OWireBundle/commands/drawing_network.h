// The wiring network of the setting commands read from the drawing: the route groups of a
// picked piece, extended through the equipment among their members to the groups beyond, and
// every member of these groups once, in group order, with its kind, part class, roles, panel
// number and connection points.
#pragma once

#include "AddIn/OWireBundle/commands/network_walk.h"

#include "host/db/ids.h"

#include <optional>
#include <vector>

namespace owirebundle {

struct DrawingNetwork {
    WireNetwork network;
    std::vector<host::ObjectId> pieces;  // the drawing's piece of each network piece
    std::optional<int> IndexOf(host::ObjectId piece) const;
};

// Adds to groups every route group reachable from group through its equipment members (route
// kind 0), recursively, each once; the list's size.
int CollectConnectedGroups(host::ObjectId group, host::ObjectIdList& groups);

// The network of the groups and, throughEquipment, the groups CollectConnectedGroups reaches
// from each of them.
DrawingNetwork ReadDrawingNetwork(const host::ObjectIdList& groups, bool throughEquipment);

// The route groups of a wiring piece; empty when they cannot be read.
host::ObjectIdList WiringGroupsOf(host::ObjectId piece);

}  // namespace owirebundle
