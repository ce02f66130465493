// The last steps of a route connection between two heights: the hidden lines of the new parts
// against each other and the size of the routes brought to the connection's. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::pipe {

// The hidden lines of the connection, upper part first: the low joint passes under the
// connecting piece, the piece under the high joint and, for close ends with both joints, the
// low joint under the high one. A null joint is skipped.
void HideConnectionLines(host::ObjectId lowJoint, host::ObjectId piece, host::ObjectId highJoint,
                         bool close);

// The routes of a connection and what joins them; the route and piece ids follow a rebuild.
struct ConnectedRun {
    host::ObjectId lowRoute, lowJoint, piece, highJoint, highRoute;
};

// When the upper route's size differs from size it takes size and is rebuilt with its joint and
// the connecting piece; else the lower route the same way when its size differs. Nothing when
// both have the size already.
void MatchConnectedSize(const std::wstring& size, ConnectedRun& run);

}  // namespace tarvo::pipe
