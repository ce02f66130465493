// The join of a flexible-duct route to its located target: the dispatch by the target's kind,
// the joins to riser ends and other symbols, and the clean-up every join ends with.
#include "tarvo/flexduct/kduct/kduct_route_join.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_route_join_steps.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/duct/piece/route_height_attrs.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include <algorithm>
#include <vector>

namespace tarvo::duct::flex {

host::ObjectId LastRoutePieceOf(const host::ObjectIdList& routeParts, std::size_t end)
{
    end = std::min(end, routeParts.size());
    for (std::size_t i = end; i-- > 0;)
        if (KDuctCore_GetPartKindDetail(routeParts[i]) == 1)
            return routeParts[i];
    return {};
}

void ReplaceRebuiltPiece(KDuctJoinCall& call, host::ObjectId old, host::ObjectId rebuilt)
{
    if (rebuilt.IsNull())
        return;
    std::replace(call.routeParts->begin(), call.routeParts->end(), old, rebuilt);
    std::replace(call.palette->m_undoIds.begin(), call.palette->m_undoIds.end(), old, rebuilt);
}

host::Point3d PieceFirstEnd(host::ObjectId piece)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) == 0)
        return start;
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(piece);
    return points.empty() ? host::Point3d{} : points.front();
}

namespace {

// The last symbol (detailed kind above 1) of the route, searched from its end; null when none.
host::ObjectId LastSymbolOfRoute(const host::ObjectIdList& routeParts)
{
    for (auto it = routeParts.rbegin(); it != routeParts.rend(); ++it)
        if (KDuctCore_GetPartKindDetail(*it) > 1)
            return *it;
    return {};
}

// A riser end or another part joined to the route's last piece; in a section drawing it takes
// its heights from that piece and the route.
void JoinTargetToLastPiece(KDuctJoinCall& call, host::ObjectId target)
{
    const host::ObjectId piece = LastRoutePieceOf(*call.routeParts, call.routeParts->size());
    if (piece.IsNull())
        return;
    DuctCore_JoinPartToRoute(target, piece);
    if (call.state->sectionMode)
        DuctCore_SetFittingHeightAttrs(target, piece, *call.routeParts);
}

void JoinToRiserKind(KDuctJoinCall& call, host::ObjectId target)
{
    const int detail = KDuctCore_GetPartKindDetail(target);
    if (detail == 5)
        JoinToRiserSymbol(call, target);
    else if (detail == 51 || detail == 52)
        JoinTargetToLastPiece(call, target);
}

// Symbols and fittings other than risers: the target's route group joins the route's.
void JoinToOtherPart(KDuctJoinCall& call, host::ObjectId target)
{
    const host::ObjectIdList& parts = *call.routeParts;
    if (!parts.empty())
        KDuctCore_LinkToLastPart(parts.back(), target);
    if (KDuctCore_GetPartKindDetail(target) == 1) {
        const host::ObjectId symbol = LastSymbolOfRoute(parts);
        if (!symbol.IsNull())
            DuctCore_JoinPartToRoute(target, symbol);
        return;
    }
    JoinTargetToLastPiece(call, target);
}

}  // namespace
}  // namespace tarvo::duct::flex

void KDuctCore_JoinLocatedTarget(dragdata* drag, host::ObjectIdList& routeParts,
                                 CKDuctView& palette, const host::Point3d& accepted,
                                 const host::Point3d& bandStart, const host::Point3d& bandEnd)
{
    using namespace tarvo::duct::flex;
    KDuctDragState& state = KDuctDragSetupState().drag;
    KDuctJoinCall call{drag, &routeParts, &palette, &state, accepted, bandStart, bandEnd};
    const host::ObjectId target = state.locatedTarget;
    if (!target.IsNull()) {
        switch (KDuctCore_GetPartKind(target)) {
            case 0:
                JoinToEquipment(call, target);
                break;
            case 1:
                JoinToRoutePiece(call, target);
                break;
            case 5:
                JoinToRiserKind(call, target);
                break;
            default:
                JoinToOtherPart(call, target);
                break;
        }
    }
    // The list holds each part once: a merged piece that already took the last piece's place
    // is not listed again.
    if (!state.locatedTarget.IsNull()) {
        if (std::find(routeParts.begin(), routeParts.end(), state.locatedTarget) ==
            routeParts.end())
            routeParts.push_back(state.locatedTarget);
        state.locatedTarget = {};
    }
    state.lastPartKind = -1;
    KDuctCore_ClearPartTables();
}
