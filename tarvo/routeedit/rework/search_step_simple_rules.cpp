// The search step's rules for one neighbour under the simple rules (second mode 0).
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/rework/connect_point_picks.h"
#include "tarvo/routeedit/rework/connected_at_height.h"
#include "tarvo/routeedit/rework/connected_walks.h"
#include "tarvo/routeedit/rework/search_step_collectors.h"
#include "tarvo/routeedit/rework/search_step_state.h"
#include "tarvo/routeedit/rework/side_parts_walk.h"
#include "tarvo/routeedit/rework/symbol_code_lists.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit::step {

namespace {

// Tries three ways on in turn: several parts in b, a route beyond an RBRD, then the pieces at the
// part's other connection point. The first that applies sets the code, and all of them end in
// state 2.
void StandSideBendSimple(StepState& s, host::ObjectId n, const host::ObjectIdList& b)
{
    const OriginSymbols at = SymbolsAtOrigin(s, s.current);
    const host::ObjectIdList same = SameHeightOf(s, at.symbols);
    s.met = n;
    s.beyond = b;
    // With more than one part in b no single next part is picked here; the row for code 9 makes
    // them all ends.
    if (b.size() > 1) {
        *s.code = 9;
        s.result = 0;
        s.state = 2;
        return;
    }
    host::ObjectId rbrd, piece;
    host::Point3d farEnd;
    if (FindRouteBeyondRbrd(*s.candidates, s.current, s.arrival, rbrd, piece, farEnd)) {
        IdArray_AddUnique(s.stands, at.bend);
        s.far = rbrd;
        IdArray_AppendUnique(s.beyond, same);
        s.state = 2;
        s.result = 0;
        // In first mode 1 the route beyond the RBRD is only listed with the parts beyond, under
        // code 21. Otherwise it becomes the next part, entered from farEnd, under code 11.
        if (s.firstMode == 1) {
            IdArray_AddUnique(s.beyond, piece);
            *s.code = 21;
        } else {
            *s.next = piece;
            *s.nextPoint = farEnd;
            *s.code = 11;
        }
        return;
    }
    host::Point3d away;
    (void)GetConnectPointAwayFrom(s.current, s.arrival, away, 0);
    host::ObjectIdList pieces;
    int count = 0;
    (void)RouteEdit_GetConnectBlocks(*s.candidates, s.current, away, pieces, count, 1, 0);
    const host::ObjectId found = pieces.empty() ? host::ObjectId{} : pieces.front();
    if (!found.IsNull()) {
        // First mode 1 looks one step past the found piece and lists the symbol and piece across
        // from it. Otherwise the piece becomes the next part, and the RBRD chains and same-height
        // pieces at the origin are listed instead.
        if (s.firstMode == 1) {
            host::Point3d foundAway;
            (void)GetConnectPointAwayFrom(found, away, foundAway, 0);
            host::ObjectId symbol, beyondPiece;
            FindAcrossSymbol(s.routeKind, *s.candidates, found, foundAway, symbol, beyondPiece);
            IdArray_AddUnique(s.beyond, symbol);
            IdArray_AddUnique(s.beyond, beyondPiece);
        } else {
            *s.next = found;
            GetOtherEndFrom(away, found, *s.nextPoint);
            host::ObjectIdList chains;
            (void)RouteEdit_CollectRbrdChains(s.routeKind, *s.candidates, at.symbols, chains);
            IdArray_AppendUnique(s.beyond, chains);
            IdArray_AppendUnique(s.beyond, same);
        }
        // This includes the found piece itself, so it is among the parts beyond in both modes.
        IdArray_AppendUnique(s.beyond, pieces);
    }
    s.state = 2;
    // Without a piece to go on to, or in first mode 1, the step ends with code 19 and result 1;
    // only the remaining case continues, with code 9 and result 0.
    if (found.IsNull() || s.firstMode == 1) {
        *s.code = 19;
        s.result = 1;
    } else {
        *s.code = 9;
        s.result = 0;
    }
}

// After a route or a symbol without one beyond the part: the RBRD and its route join the beyond
// list (the far part the RBRD), or the chain of symbols and their routes. True for a chain.
bool AddRouteBeyondRbrdSimple(StepState& s, host::ObjectId from, host::ObjectId chainStart)
{
    host::ObjectId rbrd, piece;
    host::Point3d farEnd;
    if (FindRouteBeyondRbrdAtOrigin(*s.candidates, from, rbrd, piece, farEnd)) {
        IdArray_AddUnique(s.beyond, rbrd);
        IdArray_AddUnique(s.beyond, piece);
        s.far = rbrd;
        return false;
    }
    // No RBRD at all leaves everything unchanged. An RBRD without a route falls through to the
    // chain.
    if (rbrd.IsNull())
        return false;
    host::ObjectIdList symbols, routes;
    (void)CollectRoutesBeyondRbrdChain(*s.candidates, chainStart, symbols, routes);
    IdArray_AppendUnique(s.beyond, symbols);
    IdArray_AppendUnique(s.beyond, routes);
    // True says only that the chain was tried, even if it gave nothing. Callers use it to switch
    // to the doubled code, such as 7 to 707 or 4 to 404.
    return true;
}

void OtherPairSimple(StepState& s, host::ObjectId n, int nCode, const host::ObjectIdList& b)
{
    // A stand tee ends the search on this side, while another neighbour is followed; the parts in
    // b are ends either way.
    IdArray_AddUnique(nCode == kStandTeeCode ? *s.ends : *s.follow, n);
    IdArray_AppendUnique(*s.ends, b);
    *s.code = 99;
    s.result = 1;
}

void StandMetSimple(StepState& s, host::ObjectId n)
{
    IdArray_AddUnique(s.stands, n);
    s.standMet = true;
    // Each stand is collected, but only the first deciding neighbour may set state and code, so a
    // later stand does not overwrite an earlier result.
    if (s.state != 0 || *s.code != 0)
        return;
    s.marker = s.previous;
    s.state = 2;
    *s.code = 14;
    s.result = 1;
}

// The outcome rests on second and allowed: second set and allowed gives 53, second set and not
// allowed gives 51, and second 0 gives 50, or 52 in first mode 1.
void TeeOnRunSimple(StepState& s, host::ObjectId n, const host::ObjectIdList& b)
{
    int otherEnd = -1, second = 0;
    std::vector<host::Point3d> teePoints;
    // CheckTeePassage returns 0 for a passage that is allowed, hence the comparison.
    const bool allowed =
        CheckTeePassage(otherEnd, s.current, s.arrival, n, teePoints, second) == 0;
    s.result = allowed ? 1 : 0;
    host::ObjectId rbrd, piece;
    host::Point3d farEnd;
    const bool beyondRbrd =
        FindRouteBeyondRbrd(*s.candidates, s.current, s.arrival, rbrd, piece, farEnd);
    if (second != 0 && allowed) {
        s.pivot = s.current;
        s.far = n;
        host::ObjectIdList rbrds, routes, branch;
        (void)CollectRoutesBeyondRbrd(*s.candidates, s.current, rbrds, routes);
        (void)SplitTeeNeighbours(*s.candidates, s.current, s.arrival, s.teeSide, branch);
        IdArray_AddUnique(s.beyond, piece);
        IdArray_AppendUnique(s.beyond, routes);
        IdArray_AppendUnique(s.beyond, branch);
        *s.code = 53;
    } else if (second != 0) {
        AddTo(*s.ends, n, b);
        // otherEnd is an index into teePoints and starts at -1, so it is checked at both ends
        // before use; with three points only 0 to 2 pass.
        if (otherEnd >= 0 && otherEnd < static_cast<int>(teePoints.size())) {
            host::ObjectIdList pieces;
            int count = 0;
            (void)RouteEdit_GetConnectBlocks(*s.candidates, s.current,
                                             teePoints[static_cast<std::size_t>(otherEnd)],
                                             pieces, count, 1, s.routeKind);
            // The first piece at that end becomes the next part, and its own opposite end the next
            // point.
            if (!pieces.empty()) {
                *s.next = pieces.front();
                GetOtherEndFrom(teePoints[static_cast<std::size_t>(otherEnd)], pieces.front(),
                                *s.nextPoint);
            }
        }
        *s.code = 51;
    } else {
        s.pivot = s.current;
        s.far = n;
        if (s.firstMode == 1) {
            IdArray_AddUnique(s.beyond, piece);
            *s.code = 52;
        } else {
            // Without a route beyond an RBRD the next part is left as it was, since piece holds no
            // result then.
            if (beyondRbrd)
                *s.next = piece;
            *s.code = 50;
        }
        s.state = 1;
    }
}

void RbrdSimple(StepState& s, host::ObjectId n, int nCode, const host::ObjectIdList& b)
{
    if (nCode == kElbowSymbolCode) {
        s.far = s.current;
        s.across = n;
        IdArray_AppendUnique(s.beyond, b);
        *s.code = 1;
        s.result = 1;
        s.state = 1;
        // With nothing in b the search looks past an RBRD at n. If that finds a route, far changes
        // from the current part to that RBRD. The return value is dropped because code 1 has no
        // doubled form.
        if (b.empty())
            (void)AddRouteBeyondRbrdSimple(s, n, n);
    } else if (IsBendCode(nCode) || nCode == 10 || nCode == 11) {
        // Noted before the cases below. A bend whose origin symbols end in neither a bend nor a
        // turn code sets nothing else, and FinishSimple then takes this neighbour as the next part
        // if the state is still 0.
        s.rbrdNeighbour = n;
        const OriginSymbols at = SymbolsAtOrigin(s, n);
        const host::ObjectIdList same = SameHeightOf(s, at.symbols);
        if (IsBendCode(nCode) && IsBendCode(at.lastCode)) {
            s.met = at.stand;
            IdArray_AppendUnique(s.beyond, same);
            s.anchor = n;
            IdArray_AddUnique(s.stands, at.bend);
            s.state = 2;
            *s.code = 4;
            s.result = 1;
            // The chain is tried only when no piece lies at the same height. The route is sought
            // from the stand part but the chain starts at n.
            if (same.empty() && AddRouteBeyondRbrdSimple(s, at.stand, n))
                *s.code = 404;
        } else if (IsBendCode(nCode) && IsTurnCode(at.lastCode)) {
            IdArray_AppendUnique(s.beyond, same);
            s.anchor = n;
            IdArray_AddUnique(s.stands, at.bend);
            s.turn = at.stand;
            s.state = 1;
            *s.code = 5;
            s.result = 1;
        } else if (!IsBendCode(nCode)) {
            host::ObjectId other;
            // A non-zero return means that no piece other than the previous part was found, which
            // FinishSimple also reads.
            s.noOtherPiece = RouteEdit_GetOtherConnectedPiece(s.routeKind, n, s.previous,
                                                              *s.candidates, other) != 0;
            s.marker = n;
            IdArray_AddUnique(s.stands, at.bend);
            s.met = at.stand;
            IdArray_AppendUnique(s.beyond, same);
            s.state = 2;
            // In first mode 1 the other piece is listed beyond and the step ends with code 22;
            // otherwise it is the next part under code 10 and the step goes on.
            if (s.firstMode == 1) {
                IdArray_AddUnique(s.beyond, other);
                *s.code = 22;
                s.result = 1;
            } else {
                *s.next = other;
                *s.code = 10;
                s.result = 0;
            }
        }
    } else if (nCode == kTeeCode) {
        s.far = s.current;
        s.teeNeighbour = n;
        host::ObjectIdList branch;
        // Splits the parts around the tee into teeSide, kept in the state for the finishing row,
        // and the branch, which joins the parts beyond. A return of 2 gives code 170 with result
        // 1, any other 17 with result 0.
        const int side = SplitTeeNeighbours(*s.candidates, n, s.arrival, s.teeSide, branch);
        IdArray_AppendUnique(s.beyond, branch);
        s.state = 1;
        if (s.firstMode == 1) {
            *s.code = 18;
            s.result = 1;
        } else {
            *s.code = side == 2 ? 170 : 17;
            s.result = side == 2 ? 1 : 0;
        }
    } else if (nCode == kRbrdCode) {
        RbrdBeyondRbrd(s, n, 13, 1313, 0);
    } else {
        OtherPairSimple(s, n, nCode, b);
    }
}

}  // namespace

// The first matching pair of codes wins, so the order of the tests is part of the rules: the
// narrow pairs come before the tests on one code alone, and OtherPairSimple takes the rest.
void ApplySimpleRules(StepState& s, host::ObjectId n, int nCode, const host::ObjectIdList& b)
{
    const bool standSide =
        (s.c == kTeeCode && s.v != 1 && s.v != 2) ||
        (IsStandCode(s.c) && nCode != kStandSymbolCode);
    if (standSide && IsBendCode(nCode)) {
        StandSideBendSimple(s, n, b);
    } else if (IsBendPair(s.c, nCode)) {
        s.met = n;
        s.beyond = b;
        *s.code = 7;
        // The search past an RBRD runs only when b is empty, and code 707 marks that a chain had
        // to be tried.
        if (b.empty() && AddRouteBeyondRbrdSimple(s, n, n))
            *s.code = 707;
        s.result = 1;
        s.state = 2;
    } else if (IsBendCode(s.c) && nCode == kStandSymbolCode) {
        IdArray_AddUnique(s.stands, n);
        s.standMet = true;
        // The stand is already collected at this point; anchor, state and code are set only if no
        // earlier neighbour has set them.
        if (s.state != 0 || *s.code != 0)
            return;
        s.anchor = s.previous;
        // First mode 1 leaves the result as it was and uses state 1, so FinishSimple follows the
        // stands; otherwise state 2 makes them ends.
        if (s.firstMode == 1) {
            s.state = 1;
            *s.code = 16;
        } else {
            s.state = 2;
            *s.code = 15;
            s.result = 1;
        }
    } else if (IsBendCode(s.c) && IsTurnCode(nCode)) {
        s.anchor = s.current;
        s.turn = n;
        s.beyond = b;
        host::ObjectIdList rbrds, routes;
        // These routes go straight into the end list, because the row for code 8 adds only the
        // parts in beyond.
        if (CollectRoutesBeyondRbrd(*s.candidates, n, rbrds, routes) > 0)
            IdArray_AppendUnique(*s.ends, routes);
        *s.code = 8;
        s.result = 1;
        s.state = 1;
    } else if ((IsStandCode(s.c) || s.c == kStandTeeCode) && nCode == kStandSymbolCode) {
        // This has to be tested before the stand tee branch below, which would otherwise take a
        // stand symbol on a stand tee and end it with code 99.
        StandMetSimple(s, n);
    } else if (s.c == kStandTeeCode) {
        AddTo(*s.ends, n, b);
        *s.code = 99;
        s.result = 1;
    } else if (s.c == kElbowSymbolCode && nCode == kRbrdCode) {
        AddTo(*s.ends, n, b);
        *s.code = 2;
        s.result = 1;
        if (b.empty()) {
            s.state = 1;
            // A local walk is used instead of WalkFrom because its other parts and its next part
            // go directly to the end list and not into the state's walk lists.
            RouteEditSideWalk walk;
            walk.current = n;
            walk.reference = DuctCore_GetBlockPosition(s.current);
            s.result = RouteEdit_WalkSideParts(0, *s.code, *s.candidates, walk) ? 1 : 0;
            IdArray_AppendUnique(*s.ends, walk.other);
            IdArray_AddUnique(*s.ends, walk.next);
        }
    } else if (s.c == kElbowSymbolCode && nCode == kElbowSymbolCode) {
        AddTo(*s.ends, n, b);
        *s.code = 99;
        s.result = 1;
    } else if (s.TeeOnRun()) {
        // Reached only if the stand side test at the top did not already take the pair.
        TeeOnRunSimple(s, n, b);
    } else if (s.c == kRbrdCode) {
        RbrdSimple(s, n, nCode, b);
    } else {
        OtherPairSimple(s, n, nCode, b);
    }
}

}  // namespace tarvo::routeedit::step
