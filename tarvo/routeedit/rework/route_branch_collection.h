// The route-edit engine's collection of the route parts beyond a part on the side of its next
// part, reached through a routine that engine registers at load. Until it does, the collection
// answers kRouteBranchCollectionMissing. Owner of the collection: Dragging a route part (the
// route-edit entry and its model of what moves). Main thread only.
#pragma once

#include "host/db/ids.h"

constexpr int kRouteBranchCollectionMissing = -1;

// (out flag, route group, part, next part, first list, second list) -> 0 with the lists filled.
using RouteBranchCollector = int (*)(int& outFlag, host::ObjectId group, host::ObjectId part,
                                     host::ObjectId next, host::ObjectIdList& first,
                                     host::ObjectIdList& second);

// Registers the collection (null takes it back).
void RegisterRouteBranchCollector(RouteBranchCollector collector);

// The registered collection's answer; kRouteBranchCollectionMissing with both lists emptied and
// outFlag 0 while none is registered.
int RouteEdit_CollectBranch(int& outFlag, host::ObjectId group, host::ObjectId part,
                            host::ObjectId next, host::ObjectIdList& first,
                            host::ObjectIdList& second);
