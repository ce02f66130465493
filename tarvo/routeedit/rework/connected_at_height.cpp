// Connected parts at the asking part's height.
#include "tarvo/routeedit/rework/connected_at_height.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/duct/core/height_filter.h"

#include <vector>

namespace {

// Narrows a search for connected parts to those at the asking part's height. The common search
// fills the list first, and the asking part's type, its view number and the searched class then
// choose how the list is pruned in place. The returned code is that of the common search, taken
// before the pruning, so it does not tell whether anything was left.
constexpr int kPieceKindOfParts = 1;
constexpr int kPieceClassOfSearch = 1;
constexpr int kSymbolClassOfSearch = 2;

// Erasing from the end keeps the remaining indices valid. With piecesOnly, entries that are not
// route pieces stay whatever their height.
void DropWhereOtherHeight(host::ObjectId part, host::ObjectIdList& ids, bool piecesOnly)
{
    for (std::size_t i = ids.size(); i-- > 0;) {
        if (piecesOnly && PipeComn_PgetPartsType(ids[i]) != kPieceKindOfParts)
            continue;
        if (RouteEdit_IsAtOtherHeight(part, ids[i], nullptr, nullptr))
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

int RouteEdit_GetAllConnectBlocks(const host::ObjectIdList& candidates, host::ObjectId part,
                                  host::ObjectIdList& out, int partClass, int routeKind)
{
    const int result = RootComn_GetConnectBlock4(candidates, part, out, partClass, routeKind);
    const int kind = PipeComn_PgetPartsType(part);
    // A type below 1 enters neither branch, so the list stays as the common search left it.
    if (kind == kPieceKindOfParts) {
        DropWhereOtherHeight(part, out, false);
    } else if (kind > kPieceKindOfParts) {
        // From view number 3 on, a class other than 1 and 2 also leaves the list unpruned.
        if (GetPartViewNumber(part) < 3) {
            (void)RouteEdit_DropSymbolsAtOtherHeight(part, out);
        } else if (partClass == kSymbolClassOfSearch) {
            host::ObjectIdList stands;
            host::ObjectIdList others;
            std::vector<double> farHeights;
            // The split has to come first, since it supplies the stands and far heights that the
            // next step keeps parts by.
            if (RouteEdit_SplitStandsAtHeight(part, out, stands, farHeights, others) > 0) {
                host::ObjectIdList found;
                (void)RouteEdit_KeepPartsNearHeights(farHeights, stands, found, others, out);
            } else {
                (void)RouteEdit_DropSymbolsAtOtherHeight(part, out);
            }
        } else if (partClass == kPieceClassOfSearch) {
            DropWhereOtherHeight(part, out, true);
        }
    }
    return result;
}

int RouteEdit_GetOtherConnectedPiece(int routeKind, host::ObjectId part, host::ObjectId excluded,
                                     const host::ObjectIdList& candidates, host::ObjectId& piece)
{
    piece = host::ObjectId{};
    host::ObjectIdList pieces;
    (void)RouteEdit_GetAllConnectBlocks(candidates, part, pieces, kPieceClassOfSearch, routeKind);
    if (pieces.empty())
        return -1;
    // With pieces A and B, excluding A gives B, and excluding neither gives A; a third piece is
    // never looked at. When the only piece is the excluded one, the result is 0 with piece null,
    // so callers must test piece as well.
    if (pieces.size() >= 2)
        piece = pieces[0] != excluded ? pieces[0] : pieces[1];
    else if (pieces[0] != excluded)
        piece = pieces[0];
    return 0;
}

// Searches at the insertion point alone and applies no height filter of its own, unlike the
// look-ups above.
int RouteEdit_GetSymbolsAtOrigin(const host::ObjectIdList& candidates, host::ObjectId part,
                                 host::ObjectIdList& symbols)
{
    host::Point3d origin{};
    (void)RootComn_GetOriginPoint(part, origin);
    int count = 0;
    (void)RouteEdit_GetConnectBlocks(candidates, part, origin, symbols, count, kSymbolClassOfSearch,
                                     0);
    return count;
}
