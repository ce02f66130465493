// The members of a duct route group in order of their distance from one part, and the height
// notes of the route rewritten when that part is a level symbol ("RBS-"). Main thread only.
#pragma once

#include "host/db/ids.h"

// ordered receives the members of group (null: the route group of the first id of ids) ordered
// by the distance of their insertion points from the first id's, nearest first (the part itself
// leads); marks is emptied. When the first id is a level symbol ("RBS-"): every straight piece
// among the members has the signed tail of its height note rewritten to its S401 and is
// recorded for the 3D view; ordered then holds those pieces, marks the route marks ("RTM")
// among the members, both in order of distance, and the result is 1. Otherwise 0; so too
// without ids or a readable group.
int DuctCore_OrderGroupMembers(host::ObjectId group, const host::ObjectIdList& ids,
                               host::ObjectIdList& ordered, host::ObjectIdList& marks);
// Whether the part is a level symbol ("RBS-"), the one part the order above rewrites notes from.
bool DuctCore_IsLevelSymbol(host::ObjectId id);
