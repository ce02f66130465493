// Joining two flexible-duct route groups (route kind 2) into one. Main thread only.
#pragma once

#include "host/db/ids.h"

// When both objects belong to route groups and the groups differ: every member of the second
// object's group is copied into the first object's group, removed from the second, and the
// second group is deleted. Nothing otherwise.
void KDuctCore_MergeRouteGroups(host::ObjectId first, host::ObjectId second);
