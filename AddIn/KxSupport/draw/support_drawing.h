// Draws the 3D members of one placed support: the definition completed from its route, the member
// styles it names brought into the drawing, the builders called in their fixed order, and the
// member list written onto the support's 2D symbol.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"
#include "AddIn/KxSupport/members/builders.h"

#include "host/db/ids.h"

#include <span>

namespace kxsupport {

// Ceiling, wall and floor supports (directions 1 to 3): the selected member set's overrides
// apply. False, nothing drawn, when the route's size cannot be had. symbol may be null (a
// non-standard support has none); the members' ids are appended to created.
bool DrawHorizontal3D(host::ObjectId route, SupportDefinition definition,
                      const PlacementRecord& placement, MemberIds& created, host::ObjectId symbol);

// Vertical-duct supports (direction 4), on the outline around the route; false also when the
// outline cannot be laid out.
bool DrawVertical3D(host::ObjectId route, SupportDefinition definition,
                    const PlacementRecord& placement, MemberIds& created, host::ObjectId symbol);

// The builders of each driver in the order they run, which is the order of the member records.
std::span<const MemberBuilder> HorizontalBuilders();
std::span<const MemberBuilder> VerticalBuilders();

// Runs the builders in order, each on its own copies; one that fails leaves the members it made
// and the next one still runs.
void RunBuilders(std::span<const MemberBuilder> builders, host::ObjectId route,
                 const SupportDefinition& definition, const PlacementRecord& placement,
                 MemberIds& created, const MemberRecord& record, MemberList& members);

}  // namespace kxsupport
