// The re-join of the route at its last part.
#include "tarvo/duct/route/route_rejoin.h"

#include "tarvo/duct/piece/piece_rebuild.h"

#include "kxcomn/data/route/route_replacement.h"

#include <cstddef>

namespace {

// Rebuilds one piece of a route up to the route's last part and puts the new piece in the old
// one's place in the list.
constexpr int kRejoinRouteKind = 2;  // duct routes

}  // namespace

int DuctCore_RejoinAtPart(int index, host::ObjectIdList& route)
{
    // The last part itself is refused too: in a list of three, index 1 passes and 2 fails.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= route.size())
        return -1;
    const host::ObjectId piece = route[static_cast<std::size_t>(index)];
    host::ObjectIdList rebuilt;
    if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece, route.back(), rebuilt,
                             nullptr, kRejoinRouteKind, false, false, false) != 0 ||
        rebuilt.empty())
        return -1;
    route[static_cast<std::size_t>(index)] = rebuilt.front();
    return 0;
}
