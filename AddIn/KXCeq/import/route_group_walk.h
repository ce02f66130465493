// Gathering the pieces of an import into route groups: every piece not yet in a group of this
// import starts a new group, and the walk adds every piece it reaches through shared connection
// points and through branch fittings standing on straight pieces. Equipment joins the groups
// that reach it but is not walked through. Depth first in the order of the recursive walk, with
// an explicit stack so that a route of any length needs no deep call chain.
#pragma once

#include "AddIn/KXCeq/import/route_pieces.h"

#include <optional>

namespace kxceq {

class PiecePointIndex;

// What the walk needs of the drawing: new groups, members and the user's break.
class RouteGroupSink {
public:
    virtual ~RouteGroupSink() = default;
    // A new route group holding first; nullopt when the group dictionary cannot be written.
    virtual std::optional<host::ObjectId> NewGroup(host::ObjectId first) = 0;
    // Adds the piece to the group; a failure does not stop the walk.
    virtual void AddMember(host::ObjectId group, host::ObjectId piece) = 0;
    // Whether the user asked to stop.
    virtual bool BreakRequested() = 0;
};

// Groups the pieces in list order with the status-bar meter "グループを設定しています..."; a
// break prints "\n中断されました.\n" and ends the loop, the groups made so far kept. False when
// broken.
// With an index of the list's points the shared points are looked up in it (the same groups).
bool GroupPieceList(RoutePieceList& pieces, RouteGroupSink& sink,
                    const PiecePointIndex* index = nullptr);

}  // namespace kxceq
