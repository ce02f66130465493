// Same-height filtering and connected route pieces.
#include "tarvo/routeedit/rework/same_height_parts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include <string>

namespace {

// Narrows a part list to those at one height, and gathers the route pieces connected to a set of
// parts. Both work on lists the caller owns, the first by erasing in place and the second by
// appending.
constexpr int kRoutePieceClassForCollect = 1;

void AppendPiecesConnectedTo(int routeKind, const host::ObjectIdList& candidates,
                             host::ObjectId excluded, host::ObjectId part, host::ObjectIdList& out)
{
    host::ObjectIdList connected;
    (void)RootComn_GetConnectBlock4(candidates, part, connected, kRoutePieceClassForCollect,
                                    routeKind);
    // The unique add keeps a piece that is reached from several parts from being listed twice.
    for (host::ObjectId id : connected)
        if (id != excluded)
            IdArray_AddUnique(out, id);
}

}  // namespace

// Heights are compared as attribute text, not as numbers, so "2800" and "2800.0" count as
// different. Parts with view number 1 or 2 stay whatever their height. Returns how many ids
// remain.
int RouteEdit_KeepSameHeightParts(host::ObjectId part, host::ObjectIdList& ids)
{
    CAttributeData attributes;
    const std::wstring height = attributes.GetValueAttID(part, L"S401");
    // Runs backwards so that an erase shifts only entries already checked; an empty list skips the
    // loop.
    for (std::size_t i = ids.size(); i-- > 0;) {
        const int viewNumber = GetPartViewNumber(ids[i]);
        if (viewNumber == 1 || viewNumber == 2)
            continue;
        if (attributes.GetValueAttID(ids[i], L"S401") != height)
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return static_cast<int>(ids.size());
}

// Earlier contents of out are kept, and the pieces of part come before those of parts.
void RouteEdit_CollectConnectedPieces(int routeKind, const host::ObjectIdList& candidates,
                                      host::ObjectId excluded, host::ObjectId part,
                                      const host::ObjectIdList& parts, host::ObjectIdList& out)
{
    AppendPiecesConnectedTo(routeKind, candidates, excluded, part, out);
    for (host::ObjectId other : parts)
        AppendPiecesConnectedTo(routeKind, candidates, excluded, other, out);
}
