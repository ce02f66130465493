// The member builders of a support, one per member kind and duct orientation. Each appends the
// ids of the members it makes and their records in creation order, and answers false only when a
// member could not be created (members made before stay); a spec that asks for no member
// answers true.
#pragma once

#include "AddIn/KxSupport/members/member_builder.h"

namespace kxsupport {

using MemberBuilder = bool (*)(host::ObjectId route, SupportDefinition definition,
                               const PlacementRecord& placement, MemberIds& created,
                               MemberRecord record, MemberList& members);

// Ceiling, wall and floor supports.
bool BuildCeiling(host::ObjectId route, SupportDefinition definition,
                  const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                  MemberList& members);
bool BuildLower(host::ObjectId route, SupportDefinition definition,
                const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                MemberList& members);
bool BuildUpper(host::ObjectId route, SupportDefinition definition,
                const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                MemberList& members);
bool BuildSide(host::ObjectId route, SupportDefinition definition, const PlacementRecord& placement,
               MemberIds& created, MemberRecord record, MemberList& members);
// Also false, nothing made, when a wall support's knee brace cannot read the route's ends.
bool BuildDiagonal(host::ObjectId route, SupportDefinition definition,
                   const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                   MemberList& members);

// Vertical-duct supports, on the outline of VerticalCorners.
bool BuildVerticalLower(host::ObjectId route, SupportDefinition definition,
                        const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                        MemberList& members);
bool BuildVerticalUpper(host::ObjectId route, SupportDefinition definition,
                        const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                        MemberList& members);
bool BuildVerticalSide(host::ObjectId route, SupportDefinition definition,
                       const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                       MemberList& members);
bool BuildVerticalDiagonal(host::ObjectId route, SupportDefinition definition,
                           const PlacementRecord& placement, MemberIds& created,
                           MemberRecord record, MemberList& members);

}  // namespace kxsupport
