// The search step's rules for one neighbour while the rework pair table decides (second mode
// set).
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/rework/connect_point_picks.h"
#include "tarvo/routeedit/rework/connected_at_height.h"
#include "tarvo/routeedit/rework/connected_walks.h"
#include "tarvo/routeedit/rework/rework_pair_table.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/search_step_collectors.h"
#include "tarvo/routeedit/rework/search_step_state.h"
#include "tarvo/routeedit/rework/side_parts_walk.h"
#include "tarvo/routeedit/rework/symbol_code_lists.h"

#include "tarvo/duct/core/route_edit_state.h"

#include <vector>

namespace tarvo::routeedit::step {

namespace {

// Decides what the step does with one neighbour of its current part while the second mode is set.
// ApplyTableRules asks the pair table first and sends a refused neighbour to the ends; otherwise
// the current part's code c, often with the neighbour's code, picks one rule. The rules answer
// only through the shared StepState: lists grow without repeats, while state, result, the step
// code and the single parts keep what was written last. The order in which neighbours arrive
// therefore matters, and some rules check state or code first so as not to replace an earlier
// decision.
void StandSideBend(StepState& s, host::ObjectId n, const host::ObjectIdList& b)
{
    const OriginSymbols at = SymbolsAtOrigin(s, s.current);
    const host::ObjectIdList same = SameHeightOf(s, at.symbols);
    host::ObjectId rbrd, piece;
    host::Point3d farEnd;
    if (FindRouteBeyondRbrd(*s.candidates, s.current, s.arrival, rbrd, piece, farEnd)) {
        IdArray_AddUnique(s.stands, at.bend);
        s.met = n;
        s.far = rbrd;
        IdArray_AppendUnique(s.beyond, same);
        s.state = 2;
        // passStands splits most rules this way: with it the piece is kept as an extra end and
        // result is 1, without it the piece becomes the next part and result is 0. The code then
        // differs by 1000, here 1111 against 111.
        if (s.passStands) {
            s.extraEnd = piece;
            *s.code = 1111;
            s.result = 1;
        } else {
            *s.next = piece;
            *s.code = 111;
            s.result = 0;
        }
    } else {
        // With no route piece past an RBRD, the neighbour and its pieces become ends. The result
        // is not written on this branch, so it keeps the value it had before this neighbour.
        AddTo(*s.ends, n, b);
        NextPointFrom(s, s.current);
        host::Point3d away;
        (void)GetConnectPointAwayFrom(s.current, s.arrival, away, 0);
        host::ObjectIdList pieces;
        int count = 0;
        (void)RouteEdit_GetConnectBlocks(*s.candidates, s.current, away, pieces, count, 1, 0);
        // Only the first piece at the current part's far point is used. Its own point away from
        // there is where the symbol across and the piece beyond it are sought, so the two away
        // points must be taken in this order.
        if (!pieces.empty()) {
            const host::ObjectId found = pieces.front();
            host::Point3d foundAway;
            (void)GetConnectPointAwayFrom(found, away, foundAway, 0);
            host::ObjectId symbol, beyondPiece;
            FindAcrossSymbol(s.routeKind, *s.candidates, found, foundAway, symbol, beyondPiece);
            if (s.passStands || (s.firstMode == 1 && s.searchKind == 4))
                IdArray_AddUnique(*s.ends, found);
            // These two join the ends whenever a piece was found; the piece itself joins them only
            // with passStands, or with first mode 1 and search kind 4.
            IdArray_AddUnique(*s.ends, symbol);
            IdArray_AddUnique(*s.ends, beyondPiece);
        }
        if (!n.IsNull()) {
            host::ObjectIdList chains;
            (void)RouteEdit_CollectRbrdChains(s.routeKind, *s.candidates, at.symbols, chains);
            // The chains start from the symbols at the current part's origin; n only decides
            // whether they are collected.
            IdArray_AppendUnique(s.beyond, chains);
            IdArray_AppendUnique(s.beyond, same);
        }
        s.state = 2;
        *s.code = 120;
    }
    s.standFlag = true;
}

void TeeOnRunRule(StepState& s, host::ObjectId n)
{
    // CheckTeePassage fills second as well as answering, and an answer of 0 means the passage is
    // allowed. The refused branch below reads second to decide whether n stays as the far part.
    int otherEnd = -1, second = 0;
    std::vector<host::Point3d> teePoints;
    const bool allowed =
        CheckTeePassage(otherEnd, s.current, s.arrival, n, teePoints, second) == 0;
    s.pivot = s.current;
    host::ObjectId rbrd, piece;
    host::Point3d farEnd;
    (void)FindRouteBeyondRbrd(*s.candidates, s.current, s.arrival, rbrd, piece, farEnd);
    s.state = 1;
    s.far = n;
    if (allowed) {
        host::ObjectIdList rbrds, routes, branch;
        (void)CollectRoutesBeyondRbrd(*s.candidates, s.current, rbrds, routes);
        (void)SplitTeeNeighbours(*s.candidates, s.current, s.arrival, s.teeSide, branch);
        // An allowed passage only gathers parts and sets code 153. Neither result nor next part is
        // written, so the piece past the RBRD goes to beyond instead of becoming the next part.
        IdArray_AddUnique(s.beyond, piece);
        IdArray_AppendUnique(s.beyond, rbrds);
        IdArray_AppendUnique(s.beyond, routes);
        IdArray_AppendUnique(s.beyond, branch);
        *s.code = 153;
    } else if (!s.passStands) {
        s.result = 0;
        if (s.firstMode == 0) {
            // n stays the far part only when second is 0 or 2. The next part is then the piece
            // past the RBRD, else the last teeSide entry, else null: with no such piece and
            // teeSide holding A and B, it is B.
            if (second != 0 && second != 2)
                s.far = host::ObjectId{};
            host::ObjectIdList branch;
            (void)SplitTeeNeighbours(*s.candidates, s.current, s.arrival, s.teeSide, branch);
            *s.next = !piece.IsNull() ? piece
                      : s.teeSide.empty() ? host::ObjectId{}
                                          : s.teeSide.back();
        } else {
            *s.next = piece;
        }
        *s.code = 150;
    } else {
        s.result = 1;
        s.extraEnd = piece;
        *s.code = 1150;
    }
}

void BendToBendWithTable(StepState& s, host::ObjectId n)
{
    host::ObjectId rbrd, piece;
    host::Point3d farEnd;
    // Three outcomes follow: a route piece past the RBRD (106), no RBRD at all (105), or an RBRD
    // with no route piece directly past it. The last one is told apart by rbrd being filled
    // although the answer is false.
    const bool route = FindRouteBeyondRbrdAtOrigin(*s.candidates, n, rbrd, piece, farEnd);
    s.anchor = s.current;
    s.met = n;
    if (route) {
        s.far = rbrd;
        IdArray_AddUnique(s.beyond, piece);
        IdArray_AddUnique(s.pieces, piece);
        *s.code = s.passStands ? 1106 : 106;
        s.result = s.passStands ? 1 : 0;
    } else if (rbrd.IsNull()) {
        const OriginSymbols at = SymbolsAtOrigin(s, s.current);
        IdArray_AppendUnique(s.beyond, at.symbols);
        IdArray_AppendUnique(s.beyond, SameHeightOf(s, at.symbols));
        *s.code = s.passStands ? 1105 : 105;
        s.result = s.passStands ? 1 : 0;
    } else {
        // The chain of RBRD symbols is followed to whatever routes lie past it. Code 106106 and
        // result 0 are the same with or without passStands.
        host::ObjectIdList symbols, routes;
        (void)CollectRoutesBeyondRbrdChain(*s.candidates, n, symbols, routes);
        IdArray_AppendUnique(s.chain, symbols);
        IdArray_AppendUnique(s.beyond, routes);
        IdArray_AppendUnique(s.pieces, routes);
        *s.code = 106106;
        s.result = 0;
    }
}

void RbrdWithTable(StepState& s, host::ObjectId n, int nCode, const host::ObjectIdList& b)
{
    if (IsBendCode(nCode)) {
        s.rbrdNeighbour = n;
        const OriginSymbols at = SymbolsAtOrigin(s, n);
        const host::ObjectIdList same = SameHeightOf(s, at.symbols);
        // lastCode belongs to the last symbol listed at n's origin, so the list order picks the
        // branch. When it is neither a bend nor a stand code, only rbrdNeighbour has been set.
        if (IsBendCode(at.lastCode)) {
            s.met = at.stand;
            IdArray_AppendUnique(s.beyond, same);
            s.anchor = n;
            IdArray_AddUnique(s.stands, at.bend);
            if (s.passStands) {
                *s.code = 1104;
                s.result = 1;
                s.state = 2;
                return;
            }
            // Without passStands, pieces at the same height are enough and the rule returns with
            // code 104. Only when there are none does it look past the RBRD, starting from the
            // stand symbol just stored in met.
            s.state = 1;
            *s.code = 104;
            s.result = 0;
            if (!same.empty())
                return;
            host::ObjectId rbrd, piece;
            host::Point3d farEnd;
            if (FindRouteBeyondRbrdAtOrigin(*s.candidates, s.met, rbrd, piece, farEnd)) {
                IdArray_AddUnique(s.beyond, rbrd);
                IdArray_AddUnique(s.beyond, piece);
                s.far = rbrd;
                *s.next = piece;
            } else if (!rbrd.IsNull()) {
                host::ObjectIdList symbols, routes;
                (void)CollectRoutesBeyondRbrdChain(*s.candidates, n, symbols, routes);
                IdArray_AppendUnique(s.beyond, symbols);
                IdArray_AppendUnique(s.beyond, routes);
                // The first route past the chain becomes the next part. With no routes the next
                // part keeps its earlier value, though the code still becomes 104104.
                if (!routes.empty())
                    *s.next = routes.front();
                *s.code = 104104;
            }
        } else if (IsStandCode(at.lastCode)) {
            // A stand code listed last makes everything at this origin an end, with result 1.
            IdArray_AppendUnique(*s.ends, at.symbols);
            IdArray_AppendUnique(*s.ends, same);
            *s.code = 105;
            s.result = 1;
        }
    } else if (nCode == kElbowSymbolCode) {
        if (s.passStands) {
            s.pairPart = n;
            s.extraEnd = FirstSameHeightPiece(s, n);
            *s.code = 1200;
            s.result = 1;
            s.state = 1;
        } else {
            AddTo(*s.follow, n, b);
        }
    } else if (nCode == kTeeCode) {
        s.turn = n;
        const host::ObjectIdList same = SameHeightOf(s, {n});
        host::ObjectIdList branch;
        (void)SplitTeeNeighbours(*s.candidates, n, s.arrival, s.teeSide, branch);
        IdArray_AppendUnique(s.beyond, branch);
        s.state = 1;
        if (gRouteSearchMode2 != 0 || s.passStands) {
            // The global mode switches passStands on for the rest of the step, so neighbours
            // handled after this one also take the passing branches.
            s.passStands = true;
            IdArray_AppendUnique(*s.ends, s.teeSide);
            if (!same.empty())
                IdArray_AddUnique(*s.ends, same.front());
            *s.code = 1117;
            s.result = 1;
        } else {
            // The first teeSide entry is taken here, while the tee-on-run rule takes the last. An
            // empty teeSide leaves the next part untouched.
            if (!s.teeSide.empty())
                *s.next = s.teeSide.front();
            *s.code = 117;
            s.result = 0;
        }
    } else if (IsStandCode(nCode)) {
        const OriginSymbols at = SymbolsAtOrigin(s, n);
        host::ObjectId other;
        // The other piece is looked for as seen from the previous part. An answer of 0 means it
        // was found, so noOtherPiece turns true on any other answer.
        s.noOtherPiece = RouteEdit_GetOtherConnectedPiece(s.routeKind, n, s.previous,
                                                          *s.candidates, other) != 0;
        s.marker = n;
        IdArray_AddUnique(s.stands, at.bend);
        s.met = at.stand;
        IdArray_AppendUnique(s.beyond, SameHeightOf(s, at.symbols));
        s.state = 2;
        if (gRouteSearchMode2 != 0 || s.passStands) {
            s.passStands = true;
            s.extraEnd = other;
            *s.code = 1110;
            s.result = 1;
        } else {
            *s.next = other;
            *s.code = 110;
            s.result = 0;
        }
    } else if (nCode == kRbrdCode) {
        // The code is 113 when a piece lies beyond the second RBRD; 113113 marks that the side
        // walk had to decide.
        RbrdBeyondRbrd(s, n, 113, 113113, s.secondMode);
    } else {
        AddTo(*s.follow, n, b);
    }
}

void ElbowSymbolWithTable(StepState& s, host::ObjectId n, int nCode, const host::ObjectIdList& b)
{
    if (nCode == kElbowSymbolCode) {
        host::ObjectIdList symbols;
        host::ObjectId piece;
        WalkSymbolChain(*s.candidates, s.current, n, symbols, piece);
        IdArray_AddUnique(*s.follow, n);
        IdArray_AppendUnique(*s.follow, symbols);
        if (!piece.IsNull()) {
            *s.next = piece;
            // The next point is measured from the symbol that touches the piece: the last one of
            // the chain, or n itself when the chain added none.
            NextPointFrom(s, symbols.empty() ? n : symbols.back());
        }
        *s.code = 119;
        s.result = 0;
    } else if (nCode == kRbrdCode) {
        if (s.passStands) {
            // The current part, not n, is put on the follow list; n becomes an end, and the return
            // skips the side walk.
            IdArray_AddUnique(*s.follow, s.current);
            IdArray_AddUnique(*s.ends, n);
            s.extraEnd = FirstSameHeightPiece(s, n);
            *s.code = 1201;
            s.result = 1;
            s.state = 1;
            return;
        }
        AddTo(*s.follow, n, b);
        // No route piece at n's height means one has to be found by walking on from n. The walk's
        // answer is not needed, since its next part is filled only when a route piece ended it.
        // With step code 1313 the walk passes over pieces, so next stays null.
        if (b.empty()) {
            RouteEditSideWalk walk;
            walk.current = n;
            walk.reference = s.arrival;
            (void)RouteEdit_WalkSideParts(s.secondMode, *s.code, *s.candidates, walk);
            IdArray_AppendUnique(*s.follow, walk.other);
            if (!walk.next.IsNull()) {
                *s.next = walk.next;
                // The part the route continues into is removed from the follow list so that it
                // does not appear in both places.
                std::erase(*s.follow, walk.next);
                NextPointFrom(s, n);
            }
        }
        s.result = 0;
        s.state = 1;
    } else {
        AddTo(*s.follow, n, b);
    }
}

}  // namespace

void ApplyTableRules(StepState& s, host::ObjectId n, int nCode, const host::ObjectIdList& b)
{
    // The table answers 1 for the pairs a plain walk takes; those the rules below treat are the
    // listed ones. A plain pair under the table ends the walk at that neighbour.
    if (ReworkPairContinues(s.firstMode, s.secondMode, s.c, nCode, s.v) != 0)
        s.pairRefused = true;
    // Nothing here clears pairRefused, so after one refused pair the later neighbours handled with
    // this state also go to the ends.
    if (s.pairRefused) {
        AddTo(*s.ends, n, b);
        return;
    }
    // This test comes before the tee-on-run rule and splits tees by v: with c 4 and a bend
    // neighbour, v 0 leads to StandSideBend, while v 1 or 2 falls through to TeeOnRunRule.
    if (s.StandSide()) {
        if (IsBendCode(nCode))
            StandSideBend(s, n, b);
        else if (nCode == kStandSymbolCode)
            IdArray_AddUnique(s.stands, n);
        else
            AddTo(*s.follow, n, b);
    } else if (IsBendCode(s.c) && IsStandCode(nCode)) {
        host::ObjectIdList rbrds, pieces;
        (void)CollectConnectedRoutePieces(*s.candidates, n, rbrds, pieces);
        IdArray_AppendUnique(s.beyond, rbrds);
        IdArray_AppendUnique(s.beyond, pieces);
        s.pivot = n;
        *s.code = 118;
        s.turnFlag = true;
    } else if (s.TeeOnRun()) {
        TeeOnRunRule(s, n);
    } else if (IsBendCode(s.c) && IsBendCode(nCode)) {
        BendToBendWithTable(s, n);
    } else if (IsBendCode(s.c) && nCode == kStandSymbolCode) {
        IdArray_AddUnique(s.stands, n);
        // The stand symbol is recorded in any case, but the decision is made only while both state
        // and code are still 0, so an earlier neighbour's rule is not overwritten.
        if (s.state != 0 || *s.code != 0)
            return;
        s.anchor = s.previous;
        if (s.firstMode == 1) {
            // State stays 0 only when passStands is set and the two-part flag is not. The code 116
            // set next still keeps a later stand symbol from deciding again.
            s.state = (TwoPartSearchFlag() || !s.passStands) ? 1 : 0;
            *s.code = 116;
        } else {
            s.state = 1;
            *s.code = 115;
        }
        s.result = 1;
    } else if (s.c == kRbrdCode) {
        RbrdWithTable(s, n, nCode, b);
    } else if (s.c == kStandTeeCode) {
        if (nCode != kStandSymbolCode) {
            AddTo(*s.follow, n, b);
            return;
        }
        IdArray_AddUnique(s.stands, n);
        // Only state guards this rule. The first stand symbol sets it to 2, and further ones are
        // just added to stands.
        if (s.state != 0)
            return;
        s.marker = s.previous;
        s.state = 2;
        *s.code = 114;
        s.result = 1;
    } else if (s.c == kElbowSymbolCode) {
        ElbowSymbolWithTable(s, n, nCode, b);
    } else {
        AddTo(*s.follow, n, b);
    }
}

}  // namespace tarvo::routeedit::step
