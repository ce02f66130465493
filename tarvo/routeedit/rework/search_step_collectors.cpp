// Collectors of the route search step.
#include "tarvo/routeedit/rework/search_step_collectors.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/connected_walks.h"
#include "tarvo/duct/core/part_heights.h"

#include <cmath>

namespace {

constexpr int kStepPieceClass = 1;
constexpr int kStepSymbolClass = 2;
constexpr int kStepRbrdCode = 13;

// The call's return value is dropped; callers work from the list alone, and an empty list simply
// ends their loop.
host::ObjectIdList ConnectedOfClass(const host::ObjectIdList& candidates, host::ObjectId part,
                                    int partClass, int routeKind)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock4(candidates, part, found, partClass, routeKind);
    return found;
}

}  // namespace

int RouteEdit_CollectRbrdChains(int routeKind, const host::ObjectIdList& candidates,
                                const host::ObjectIdList& parts, host::ObjectIdList& out)
{
    out.clear();
    for (host::ObjectId part : parts) {
        host::ObjectIdList walk = ConnectedOfClass(candidates, part, kStepSymbolClass, routeKind);
        // The walk grows inside the loop, so it is read by index and the symbol is copied out; an
        // iterator or reference could dangle after the append.
        for (std::size_t i = 0; i < walk.size(); ++i) {
            const host::ObjectId symbol = walk[i];
            if (GetPartSymbolCode(symbol) != kStepRbrdCode)
                continue;
            // Only a symbol new to out is expanded. Two RBRD symbols connected to each other
            // therefore end the walk, and a chain already collected from an earlier part is not
            // walked again.
            const std::size_t before = out.size();
            IdArray_AddUnique(out, symbol);
            if (out.size() != before)
                IdArray_AppendUnique(
                    walk, ConnectedOfClass(candidates, symbol, kStepSymbolClass, routeKind));
        }
    }
    return static_cast<int>(out.size());
}

int RouteEdit_CollectSameHeightPieces(int routeKind, const host::ObjectIdList& candidates,
                                      const host::ObjectIdList& parts, host::ObjectIdList& out)
{
    out.clear();
    for (host::ObjectId part : parts) {
        // Each piece is measured against the part it is connected to, not against the group as a
        // whole.
        double partHeight = 0.0;
        GetPartHeightValue(part, partHeight);
        for (host::ObjectId piece :
             ConnectedOfClass(candidates, part, kStepPieceClass, routeKind)) {
            double pieceHeight = 0.0;
            GetPartHeightValue(piece, pieceHeight);
            // The limit counts both ways and includes 1 itself: for a part at 2700, pieces at 2699
            // and 2701 are taken and one at 2701.5 is not.
            if (std::fabs(pieceHeight - partHeight) <= 1.0)
                IdArray_AddUnique(out, piece);
        }
    }
    return static_cast<int>(out.size());
}

// The list is taken by value, so whatever the search does to it stays out of the caller's list;
// the three results pass straight through.
bool RouteEdit_FindRouteBeyondRbrdCopy(host::ObjectIdList candidates, host::ObjectId part,
                                       const host::Point3d& point, host::ObjectId& rbrd,
                                       host::ObjectId& piece, host::Point3d& farEnd)
{
    return FindRouteBeyondRbrd(candidates, part, point, rbrd, piece, farEnd);
}
