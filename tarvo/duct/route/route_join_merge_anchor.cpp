// The merge of the route's run into the joint after a join to a straight piece off its line.
#include "tarvo/duct/route/route_join_merge.h"

#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join_section_piece.h"
#include "tarvo/duct/route/route_join_symbol.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/drag/auto_hide_suspend.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/route_heights.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "hostutil/drag/drag_data.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr int kMergeStraight = 1;
constexpr int kMergeElbow = 2;
constexpr int kMergeReducer = 10;
constexpr int kMergeRiserL = 51;  // "RBSL"
constexpr int kMergeRiserT = 52;  // "RBST"
constexpr int kMergeRouteKind = 2;
// The merge runs from the anchor's first end to the merge point as given (type 0): keeping the
// anchor's attached end instead would, for a first segment that starts free and ends on the
// joint's riser symbols, fold the segment onto the joint.
constexpr int kMergeEnds = 0;
constexpr int kGroupRootClass = 5;

bool LiveMergePart(host::ObjectId id)
{
    return !id.IsNull() && !id.IsErased();
}

bool ListedBeforeMerge(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The joined piece as it stands after the commit: the commit rebuilt it around the joint, and
// its successor is the straight piece the commit listed that was not there before.
host::ObjectId LiveJoinedPiece(host::ObjectId joined, const host::ObjectIdList& pieces,
                               const host::ObjectIdList& listed)
{
    if (LiveMergePart(joined))
        return joined;
    for (const host::ObjectId id : pieces)
        if (LiveMergePart(id) && !ListedBeforeMerge(listed, id) &&
            DuctCore_GetPartKind(id) == kMergeStraight)
            return id;
    return {};
}

// The riser symbols' hidden lines redone: the last two "RBSL" from the end.
void RehideLastRisers(const host::ObjectIdList& pieces)
{
    int done = 0;
    for (auto it = pieces.rbegin(); it != pieces.rend() && done < 2; ++it)
        if (LiveMergePart(*it) && DuctCore_GetPartKindDetail(*it) == kMergeRiserL) {
            (void)KxceComn_AutoHideEntity(*it);
            ++done;
        }
}

// The hidden lines of the parts recomputed with the settings as they are, the palette's
// hidden-line linetype standing in for an unset one; the settings come back unchanged.
// Settings already set aside by a caller stay with that caller.
void RehideWithPaletteLinetype(std::initializer_list<host::ObjectId> parts)
{
    const bool setAside = !DuctEngine().savedAutoHide.saved;
    if (setAside)
        SaveAutoHideSettings();
    TakePaletteLinetypeWhenUnset();
    for (const host::ObjectId id : parts)
        if (LiveMergePart(id))
            (void)KxceComn_AutoHideEntity(id);
    if (setAside)
        RestoreAutoHideSettings();
}

// The merge with the automatic hidden lines switched off, unless a caller has them off already.
host::ObjectId MergeWithoutHiding(host::ObjectId anchor, const host::Point3d& a,
                                  const host::Point3d& mergePoint)
{
    const bool switchOff = !DuctEngine().savedAutoHide.saved;
    if (switchOff)
        DuctCore_SuspendAutoHide(1);
    const host::ObjectId merged = RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, anchor, a,
                                                     mergePoint, kMergeEnds, kMergeRouteKind);
    if (switchOff)
        DuctCore_SuspendAutoHide(0);
    return merged;
}

// The carry into the linked drawing takes the whole run it is given, for one carry.
class WholeRouteMirrored {
public:
    WholeRouteMirrored() : m_saved(LinkedCarry().wholeRoute) { LinkedCarry().wholeRoute = true; }
    ~WholeRouteMirrored() { LinkedCarry().wholeRoute = m_saved; }
    WholeRouteMirrored(const WholeRouteMirrored&) = delete;
    WholeRouteMirrored& operator=(const WholeRouteMirrored&) = delete;

private:
    bool m_saved;
};

host::ObjectId LastFittingOrSymbol(const host::ObjectIdList& pieces)
{
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (LiveMergePart(*it) && DuctCore_GetPartKindDetail(*it) > kMergeStraight)
            return *it;
    return {};
}

}  // namespace

MergeAnchor FindMergeAnchor(const host::ObjectIdList& pieces, int previewKind,
                            host::ObjectId before, const host::ObjectIdList& listed)
{
    MergeAnchor found;
    const bool scan = previewKind == 4 || (previewKind == 23 && pieces.size() <= 4);
    if (!scan) {
        found.anchor = before;
        return found;
    }
    const int turnKind = previewKind == 4 ? kMergeElbow : kMergeRiserT;
    int straights = 0, turns = 0, risers = 0;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const int detail = DuctCore_GetPartKindDetail(*it);
        if (detail == kMergeStraight) {
            ++straights;
            // The joined piece, rebuilt by the commit beyond the joint, is not merged back onto
            // it: that would cut away its far end.
            if (found.anchor.IsNull() && ListedBeforeMerge(listed, *it))
                found.anchor = *it;
        } else if (detail == turnKind) {
            ++turns;
        } else if (detail == kMergeReducer) {
            found.reducer = *it;
        }
        if (detail == kMergeRiserL) {
            if (found.riser.IsNull())
                found.riser = *it;
            ++risers;
        }
        if (straights >= 2 && risers > 1 && turns >= 1)
            break;
    }
    return found;
}

bool FindMergePoint(const MergeAnchor& anchor, const host::ObjectIdList& pieces, int previewKind,
                    const host::Point3d& a, host::Point3d& point)
{
    if (pieces.empty())
        return false;
    host::Point3d probe = a;
    if (previewKind == 4 || previewKind == 1 || previewKind == 5) {
        host::ObjectId end = pieces.back();
        if (previewKind == 4)
            end = !anchor.reducer.IsNull() ? anchor.reducer : anchor.riser;
        return LiveMergePart(end) && KxComn_GetNearConnectPoint(end, probe, point, nullptr) == 0;
    }
    host::ObjectId last = pieces.back();
    if (!LiveMergePart(last))
        return false;
    const std::vector<host::Point3d> ends = PartPointsOn(last);
    if (ends.empty())
        return false;
    point = ends.front();
    (void)RuleComn_rootReplace2(anchor.anchor, last, point, nullptr, kMergeRouteKind);
    return true;
}

host::ObjectId MergeJoinedRoute(ContinueCall& call, const JoinMergeInput& input)
{
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;
    const host::ObjectId joined = LiveJoinedPiece(route.JoinedPiece, pieces, input.listed);

    const int kind = input.previewKind;
    const MergeAnchor anchor = FindMergeAnchor(pieces, kind, input.before, input.listed);
    if (kind == 4)
        RehideLastRisers(pieces);
    host::Point3d a, far;
    if (!LiveMergePart(anchor.anchor) || DuctCore_GetPartKind(anchor.anchor) != kMergeStraight ||
        RuleComn_rootPoint(anchor.anchor, a, far, false) != 0)
        return {};
    host::Point3d mergePoint;
    if (!FindMergePoint(anchor, pieces, kind, a, mergePoint) ||
        SamePoint(a, mergePoint, kContinuePointTolerance))
        return {};

    const bool roundIntoRectangular = input.lastRound && !input.locatedRound;
    if (roundIntoRectangular && route.LowerOffset != 0.0 && (kind == 10 || kind == 23))
        RehideWithPaletteLinetype({joined, input.before});

    host::ObjectId merged;
    if (roundIntoRectangular) {
        // The merge draws the new piece without breaking the lines it crosses; the rectangular
        // piece's route group goes with the route.
        const host::ObjectId group =
            DuctCore_GetRouteGroup(LiveMergePart(route.JoinedObject) ? route.JoinedObject : joined);
        if (!group.IsNull() && call.palette != nullptr)
            IdArray_AddUnique(call.palette->m_routeGroupIds, group);
        merged = MergeWithoutHiding(anchor.anchor, a, mergePoint);
    } else {
        merged = RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, anchor.anchor, a, mergePoint,
                                    kMergeEnds, kMergeRouteKind);
    }
    if (merged.IsNull())
        return {};
    if (input.lastRound && input.locatedRound)
        for (const host::ObjectId id : {joined, merged})
            if (LiveMergePart(id))
                (void)KxceComn_AutoHideEntity(id);

    const host::ObjectId fitting = LastFittingOrSymbol(pieces);
    if (!fitting.IsNull())
        DuctCore_JoinPartToRoute(fitting, merged);

    host::ObjectIdList roots;
    (void)RuleComn_getGroupRootIDs(a, merged, roots, kGroupRootClass, kMergeRouteKind);
    if (!roots.empty())
        (void)RuleComn_kikiHide(roots.front(), merged);
    DuctCore_Draw3DInPlan(merged, k3DChangedObject, 0);
    (void)DuctCore_LinkSectionPiece(merged);
    // The anchor is gone: its entry takes the merged piece, so the list holds live parts only.
    const auto at = std::find(pieces.begin(), pieces.end(), anchor.anchor);
    if (at != pieces.end())
        *at = merged;
    else
        IdArray_AddUnique(pieces, merged);
    return merged;
}

void CarrySectionMerge(ContinueCall& call, const JoinMergeInput& input, host::ObjectId merged)
{
    if (!call.sectionDrawing)
        return;
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;
    if (!merged.IsNull() && call.drag != nullptr) {
        const std::vector<host::Point3d> lengths = PartPointsOn(merged, &KXLENGTH_LAYER);
        if (lengths.size() >= 2)
            call.drag->point = lengths[1];
    }
    DuctCore_InsertAfterRiserSymbol(pieces, route.LastRiserSymbol);
    if (call.palette != nullptr)
        SetSectionJoinLevels(input.locatedDegrees, pieces, call.palette->m_strFL,
                             call.palette->FieldSelection(tarvo::duct::DuctPaletteField::EL),
                             input.joinedLevel, input.joinedElevation);
    if (merged.IsNull())
        return;
    const bool level = input.locatedDegrees == 0 || input.locatedDegrees == 180;
    if (level && !route.LastRiserSymbol.IsNull()) {
        const host::ObjectId joined =
            LiveMergePart(route.JoinedObject) ? route.JoinedObject
                                       : LiveJoinedPiece(route.JoinedPiece, pieces, input.listed);
        if (!joined.IsNull())
            DuctCore_SetRiserSymbolHeights(joined, pieces, static_cast<int>(pieces.size()));
    }
    host::ObjectIdList mirrored;
    for (const host::ObjectId id : pieces)
        if (LiveMergePart(id) && !ListedBeforeMerge(input.listed, id))
            mirrored.push_back(id);
    IdArray_AddUnique(mirrored, merged);
    host::ObjectIdList planParts;
    {
        const WholeRouteMirrored whole;
        DuctCore_SyncLinkedDrawing(mirrored, call.palette, nullptr, 0, &planParts);
    }
    (void)JoinPlanRouteGroups(planParts);
}

}  // namespace tarvo::duct
