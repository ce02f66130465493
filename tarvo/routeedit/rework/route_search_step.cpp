// The route search step: preparation, the stand and tee pre-step, the route pieces at each
// neighbour and the pass rules, then the rules by neighbour and the finalization.
#include "tarvo/routeedit/rework/route_search_step.h"

#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/connect_point_picks.h"
#include "tarvo/routeedit/rework/connected_at_height.h"
#include "tarvo/duct/core/part_heights.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/search_step_state.h"

#include <cmath>

namespace tarvo::routeedit::step {

void NextPointFrom(StepState& s, host::ObjectId from)
{
    if (!s.next->IsNull())
        GetFarEndFromOrigin(from, *s.next, *s.nextPoint);
}

}  // namespace tarvo::routeedit::step

namespace {

using tarvo::routeedit::step::IsBendPair;
using tarvo::routeedit::step::IsStandCode;
using tarvo::routeedit::step::StepState;

constexpr int kStepPiecesClass = 1;
constexpr int kSlopedHeightKind = 2;

// The route pieces at the neighbour, without those more than 1 from its height unless a sloped
// piece reaches its height with one end exactly.
host::ObjectIdList PiecesAtNeighbourHeight(const StepState& s, host::ObjectId neighbour)
{
    host::ObjectIdList pieces;
    (void)RouteEdit_GetAllConnectBlocks(*s.candidates, neighbour, pieces, kStepPiecesClass,
                                        s.routeKind);
    double height = 0.0;
    GetPartHeightValue(neighbour, height);
    for (std::size_t i = pieces.size(); i-- > 0;) {
        double pieceHeight = 0.0;
        GetPartHeightValue(pieces[i], pieceHeight);
        if (std::fabs(pieceHeight - height) <= 1.0)
            continue;
        double first = 0.0, second = 0.0;
        if (GetPartEndHeights(pieces[i], first, second) == kSlopedHeightKind &&
            (first == height || second == height))
            continue;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return pieces;
}

// The pass pairs: the route pieces at a neighbour become candidates for the next part, except
// for a bend pair under first mode 1 and second mode 0 (the bend-to-bend rule takes it) and a
// stand pair under second mode 2.
void ApplyPassRules(StepState& s, int n, const host::ObjectIdList& b)
{
    if (b.empty() || ((s.c == 10 || s.c == 11 || s.c == 35) && s.secondMode == 2))
        return;
    const bool bendFamily = s.c == 7 || s.c == 8 || s.c == 9 || s.c == 17 || s.c == 18 ||
                            s.c == 30;
    if (bendFamily && IsBendPair(s.c, n) && s.firstMode == 1 && s.secondMode == 0)
        return;
    if (bendFamily && !IsBendPair(s.c, n) && IsStandCode(n) && s.secondMode == 2)
        return;
    IdArray_AppendUnique(s.pieces, b);
}

void RunPreStep(StepState& s)
{
    if (s.searchKind != 3 || !s.StandSide())
        return;
    host::ObjectId piece;
    s.noOtherPiece = RouteEdit_GetOtherConnectedPiece(s.routeKind, s.current, s.previous,
                                                      *s.candidates, piece) != 0;
    if (s.noOtherPiece)
        return;
    s.marker = s.current;
    if (piece.IsNull() || s.passStands) {
        s.result = 1;
        IdArray_AddUnique(*s.ends, piece);
        return;
    }
    IdArray_AddUnique(s.pieces, piece);
    *s.next = piece;
    s.result = 0;
}

}  // namespace

int RouteEdit_SearchStep(int searchKind, int firstMode, int secondMode, host::ObjectId previous,
                         host::ObjectId current, const host::ObjectIdList& candidates,
                         int routeKind, const host::ObjectIdList& neighbours,
                         host::ObjectIdList& follow, host::ObjectIdList& ends,
                         const host::Point3d& arrival, host::ObjectId& next,
                         host::Point3d& nextPoint, int& code, int passStands)
{
    using namespace tarvo::routeedit::step;
    follow.clear();
    ends.clear();
    next = host::ObjectId{};
    nextPoint = host::Point3d{};

    StepState s;
    s.searchKind = searchKind;
    s.firstMode = firstMode;
    s.secondMode = secondMode;
    s.routeKind = routeKind;
    s.previous = previous;
    s.current = current;
    s.candidates = &candidates;
    s.neighbours = &neighbours;
    s.arrival = arrival;
    s.c = GetPartSymbolCode(current);
    s.v = GetPartViewNumber(current);
    s.passStands = passStands != 0 || gRouteSearchMode2 != 0;
    s.follow = &follow;
    s.ends = &ends;
    s.next = &next;
    s.nextPoint = &nextPoint;
    s.code = &code;
    s.result = secondMode == 0 ? 1 : 0;

    RunPreStep(s);
    for (host::ObjectId n : neighbours) {
        const int nCode = GetPartSymbolCode(n);
        s.lastNeighbour = n;
        if (nCode == kStandSymbolCode)
            s.standFlag = true;
        host::ObjectIdList b = PiecesAtNeighbourHeight(s, n);
        ApplyPassRules(s, nCode, b);
        if (secondMode != 0)
            ApplyTableRules(s, n, nCode, b);
        else
            ApplySimpleRules(s, n, nCode, b);
    }
    if (secondMode != 0)
        FinishWithTable(s);
    else
        FinishSimple(s);
    return s.result;
}
