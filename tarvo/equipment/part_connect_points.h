// Connection points added to a placed part where a route meets it: at the route's end nearest
// to the part, and where the route's centre line crosses the part's hidden-line outline. A part
// without any connection point gets one at its insertion point as well.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <vector>

namespace host {
class Entity;
}

// Adds a connection point at the route piece's connection point nearest to the part; the ids of
// the new points are appended to added when given.
void AddRouteEndConnectPoint(host::ObjectId piece, host::ObjectId part,
                             host::ObjectIdList* added = nullptr);
// Adds a connection point at every crossing of the route piece's line with the part's
// hidden-line members that the part does not hold yet.
void AddRouteCrossingConnectPoints(host::ObjectId piece, host::ObjectId part,
                                   host::ObjectIdList* added = nullptr);
// Copies (in no drawing) of the part's members on the hidden-line layer, in drawing coordinates.
void CollectHiddenLineEntities(std::vector<std::unique_ptr<host::Entity>>& entities,
                               host::ObjectId part);
// The block definition of a block reference; the null id for anything else.
void GetBlockDefinitionId(host::ObjectId& definition, host::ObjectId object);
