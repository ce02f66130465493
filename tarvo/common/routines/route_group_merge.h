// The merge of route groups that the cable-rack engine (hand-over, builders, route commit) and the
// duct code (a new piece taking over an old one's place) share. Main thread only.
#pragma once

#include "host/db/ids.h"

// Moves the entity and every member of every group the entity belongs to into the target group:
// the groups are read in the entity's reactor order, each member is taken out of its group
// (RootComn_DelGroupMember; a group left empty stays as that leaves it), then every id, once and
// in the order found (the entity last), goes to the front of the target (RootComn_AddGroupMember).
// A target that is one of the entity's groups loses its members and gets them back. Nothing
// when the target or the entity is null.
void MergeRouteGroups(host::ObjectId targetGroup, host::ObjectId entity);
