// The walk from the first to the last picked piece of a stretch of route: depth first through the
// joined pieces, branches tried in the main plug-in's order, entering a piece only as its class
// allows (class 1 stays on its level, class 2 enters no class 2 and, past the first step, stays on
// its level). The pieces of the found stretch, both ends included; empty when none.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <string>

namespace kxswtool {

// What the walk asks about a piece; the tool answers through Tarvo.arx, the tests and the
// benchmark through tables of their own.
struct RouteAnswers {
    std::function<host::ObjectIdList(host::ObjectId)> joined;  // in the main plug-in's order
    std::function<int(host::ObjectId)> pieceClass;             // 0, 1, 2 or 3
    std::function<std::wstring(host::ObjectId)> level;         // S401; empty when unreadable
};

// Every piece of the first stretch found from start to end (in no significant order); empty when
// start and end are the same piece of a loop-free route or no stretch joins them. A piece on the
// path being walked is never entered again, so a route with loops ends, with the answer a
// loop-free route gives.
host::ObjectIdList WalkStretch(host::ObjectId start, host::ObjectId end,
                               const RouteAnswers& answers);

// The tool's own answers: KXAddinGetLinkRoot, the piece class of the KX_LINK kind, "$P03" and the
// connection points of the block, and "S401".
RouteAnswers MainPlugInAnswers();
// The class of one piece (see MainPlugInAnswers).
int PieceClass(host::ObjectId piece);

}  // namespace kxswtool
