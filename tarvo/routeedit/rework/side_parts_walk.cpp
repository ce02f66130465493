// The side walk of the route search step.
#include "tarvo/routeedit/rework/side_parts_walk.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"

namespace {

// Moves the caller's RouteEditSideWalk from symbol to symbol, each round looking at the current
// symbol's far point for route pieces first and symbols second. The caller sets current and
// reference; the lists are only added to, so entries already in them remain. The next part is
// written only when a piece ends the walk, which makes it the sure sign of that outcome, because
// false is also returned when the symbols run out with secondMode set.
constexpr int kSideWalkPieceClass = 1;
constexpr int kSideWalkSymbolClass = 2;
constexpr int kSideWalkElbowKind = 2;
constexpr int kSideWalkSlopeKind = 5;
constexpr int kSideWalkStandTopKind = 6;
constexpr int kSideWalkStandKind = 7;
constexpr int kSideWalkOnlyCode = 1313;

// The last entry that is no stand symbol; the last entry when all are; null for an empty list.
host::ObjectId LastNonStandEntry(const host::ObjectIdList& list)
{
    // Searching from the back makes the newest entry win, so the walk moves forward and not back
    // to an earlier symbol.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (PipeComn_PgetPartsType(*it) != kSideWalkStandKind)
            return *it;
    return list.empty() ? host::ObjectId{} : list.back();
}

void AppendPiecesAround(const host::ObjectIdList& candidates, host::ObjectId part,
                        host::ObjectIdList& target)
{
    host::ObjectIdList pieces;
    (void)RootComn_GetConnectBlock4(candidates, part, pieces, kSideWalkPieceClass, 0);
    IdArray_AppendUnique(target, pieces);
}

}  // namespace

bool RouteEdit_WalkSideParts(int secondMode, int stepCode, const host::ObjectIdList& candidates,
                             RouteEditSideWalk& walk)
{
    const bool sideOnly = stepCode == kSideWalkOnlyCode;
    bool turned = false;
    for (;;) {
        const int kind = PipeComn_PgetPartsType(walk.current);
        const int awayMode =
            ((kind == kSideWalkElbowKind && secondMode != 0) || turned) ? 2 : 1;
        // Set after awayMode is chosen, so the slope symbol itself is still left by mode 1, while
        // the symbols found at its far point in this same round already count as turned.
        if (kind == kSideWalkSlopeKind && secondMode == 0)
            turned = true;
        IdArray_AddUnique(walk.collected, walk.current);

        (void)GetConnectPointAwayFrom(walk.current, walk.reference, walk.away, awayMode);
        host::ObjectIdList pieces;
        int pieceCount = 0;
        (void)RouteEdit_GetConnectBlocks(candidates, walk.current, walk.away, pieces, pieceCount,
                                         kSideWalkPieceClass, 0);
        // Step code 1313 ignores pieces here, so the walk carries on through symbols even where a
        // route piece is connected.
        if (!pieces.empty() && !sideOnly) {
            walk.across = pieces.front();
            walk.next = pieces.front();
            return false;
        }

        host::ObjectIdList symbols;
        int symbolCount = 0;
        (void)RootComn_GetConnectBlock7(candidates, walk.current, walk.away, symbols,
                                        &symbolCount, kSideWalkSymbolClass, 0);
        if (symbols.empty()) {
            AppendPiecesAround(candidates, walk.current, walk.side);
            return true;
        }
        const std::size_t otherBefore = walk.other.size();
        int lastKind = -1;
        for (host::ObjectId symbol : symbols) {
            lastKind = PipeComn_PgetPartsType(symbol);
            host::ObjectIdList* target = &walk.other;
            if (lastKind == kSideWalkStandKind)
                target = &walk.stands;
            else if (turned)
                target = (sideOnly && lastKind == kSideWalkStandTopKind) ? &walk.other : &walk.side;
            IdArray_AppendUnique(*target, symbols);
        }
        const host::ObjectIdList& followed =
            turned ? ((sideOnly && lastKind == kSideWalkStandTopKind) ? walk.other : walk.side)
                   : walk.other;
        const host::ObjectId moveTo = LastNonStandEntry(followed);
        if (!moveTo.IsNull()) {
            // The point just left becomes the reference, so the next round looks at the far side
            // of the new symbol instead of back the way it came.
            walk.reference = walk.away;
            walk.current = moveTo;
        }
        // Repeats are not added, so a ring of symbols stops growing other and the loop ends. After
        // a slope symbol, other can grow only under step code 1313.
        if (walk.other.size() > otherBefore)
            continue;
        if (secondMode != 0) {
            // The current symbol may already have moved this round, so these are the pieces around
            // the symbol just reached.
            AppendPiecesAround(candidates, walk.current, walk.other);
            return false;
        }
        AppendPiecesAround(candidates, walk.current, walk.side);
        return true;
    }
}
