// The cable-rack engine's merge of route groups, which the duct engine also uses when a new piece
// takes over an old one's place in a route. Main thread only.
#pragma once

#include "host/db/ids.h"

// Moves every member of group into the route group (kind 2) of entity, each put at the front of
// that group (RootComn_AddGroupMember), and deletes group once emptied. Nothing when group is
// null, when entity has no route group or when it is group itself.
void MergeRouteGroups(host::ObjectId group, host::ObjectId entity);
