// The look-ups the search step's neighbour rules share: the pieces at the height of parts, the
// symbols at a part's insertion point, the side walk and the RBRD beyond an RBRD.
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/rework/connected_at_height.h"
#include "tarvo/routeedit/rework/search_step_collectors.h"
#include "tarvo/routeedit/rework/search_step_state.h"
#include "tarvo/routeedit/rework/side_parts_walk.h"
#include "tarvo/routeedit/rework/symbol_code_lists.h"

namespace tarvo::routeedit::step {

// The neighbour goes in ahead of the parts in b, and ids already in the list keep their place.
void AddTo(host::ObjectIdList& list, host::ObjectId n, const host::ObjectIdList& b)
{
    IdArray_AddUnique(list, n);
    IdArray_AppendUnique(list, b);
}

host::ObjectIdList SameHeightOf(const StepState& s, const host::ObjectIdList& parts)
{
    host::ObjectIdList out;
    (void)RouteEdit_CollectSameHeightPieces(s.routeKind, *s.candidates, parts, out);
    return out;
}

// Takes the first piece in the collector's order; a null id means that none lies at the part's
// height.
host::ObjectId FirstSameHeightPiece(const StepState& s, host::ObjectId part)
{
    const host::ObjectIdList pieces = SameHeightOf(s, {part});
    return pieces.empty() ? host::ObjectId{} : pieces.front();
}

OriginSymbols SymbolsAtOrigin(const StepState& s, host::ObjectId part)
{
    OriginSymbols found;
    (void)RouteEdit_GetSymbolsAtOrigin(*s.candidates, part, found.symbols);
    int count = 0;
    // Callers test lastCode to decide how to use the stand part: RbrdSimple takes it as the met
    // part after a bend code and as the turn after a turn code.
    found.lastCode = FindStandAndBendParts(found.symbols, count, found.bend, found.stand);
    return found;
}

void WalkFrom(StepState& s, host::ObjectId from, host::Point3d reference, int secondMode)
{
    RouteEditSideWalk walk;
    walk.current = from;
    walk.reference = reference;
    // The current code is an input of the walk, so it must be set before this call.
    s.result = RouteEdit_WalkSideParts(secondMode, *s.code, *s.candidates, walk) ? 1 : 0;
    // The lists are added to, not replaced, so walks from several neighbours of one step
    // accumulate.
    IdArray_AppendUnique(s.walkSide, walk.side);
    IdArray_AppendUnique(s.walkStands, walk.stands);
    IdArray_AppendUnique(s.walkOther, walk.other);
}

void RbrdBeyondRbrd(StepState& s, host::ObjectId n, int foundCode, int emptyCode, int secondMode)
{
    host::ObjectId rbrd, piece;
    // farEnd is not handed on; the rows for these codes work out the next point themselves.
    host::Point3d farEnd;
    (void)RouteEdit_FindRouteBeyondRbrdCopy(*s.candidates, n, s.arrival, rbrd, piece, farEnd);
    s.across = n;
    s.acrossEnd = rbrd;
    s.far = s.previous;
    *s.next = piece;
    s.state = 1;
    // A found route gives foundCode and needs no walk. Without one, next has just been set to null
    // and the side walk decides the result.
    if (!piece.IsNull()) {
        *s.code = foundCode;
        s.result = 0;
        return;
    }
    *s.code = emptyCode;
    // The walk starts at the RBRD found beyond n, or at n itself when there is none.
    WalkFrom(s, rbrd.IsNull() ? n : rbrd, s.arrival, secondMode);
}

}  // namespace tarvo::routeedit::step
