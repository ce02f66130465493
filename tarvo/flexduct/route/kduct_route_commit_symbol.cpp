// The commit of a symbol or fitting preview: the block added to the drawing and joined to the
// route's last part, which the route rules cut at it, or which it takes the place of.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/common/resources.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_route_commit_run.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tarvo::duct::flex {

namespace {

constexpr int kCommitRoutePieceKind = 1;

void AddGroupOnce(host::ObjectIdList& groups, host::ObjectId group)
{
    if (!group.IsNull() && std::find(groups.begin(), groups.end(), group) == groups.end())
        groups.push_back(group);
}

std::optional<host::Extents3d> CommitPartExtents(host::ObjectId part)
{
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return std::nullopt;
    const host::Result<host::Extents3d> extents = entity->GeomExtents();
    if (!extents)
        return std::nullopt;
    return *extents;
}

int CommitWholeDegrees(const host::Point3d& from, const host::Point3d& to)
{
    return static_cast<int>(KxComn_C4O5I(RootComn_Get2PointAngle(to, from))) % 360;
}

// The neighbouring part: the list's last part, or the part three from the end while the route
// joins a located piece with joint kind 4 and no other risers are pending.
std::size_t NeighbourIndex(const KDuctCommitRun& run)
{
    const host::ObjectIdList& parts = *run.routeParts;
    const KDuctDragState& state = KDuctDragSetupState().drag;
    if (state.joinFlag && state.jointKind == 4 && run.census.otherRisers == 0 && parts.size() >= 3)
        return parts.size() - 3;
    return parts.size() - 1;
}

// The new symbol takes the place of the route's last symbol: the old one goes and the parts it
// joined are rebuilt against the new one.
void ReplaceLastSymbol(KDuctCommitRun& run, host::ObjectId symbol, host::ObjectId group)
{
    host::ObjectIdList& parts = *run.routeParts;
    const host::ObjectId old = parts.back();
    AddGroupOnce(run.palette->m_routeGroupIds, group);
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(old, connected, 1, kCommitRouteKind);
    KDuctCore_EraseSectionCounterpart(old);
    (void)RuleComn_eraseAll(old);
    (void)KDuctCommitRemoveId(parts, old);
    (void)KDuctCommitRemoveId(run.palette->m_undoIds, old);
    for (const host::ObjectId part : connected) {
        if (part == symbol || part == old)
            continue;
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&KDuctCore_RebuildPieceAlongLine, part, symbol, made, nullptr,
                                 kCommitRouteKind, false, false, false) != 0 ||
            made.empty())
            continue;
        // The rebuilt piece is gone from the drawing: its entries go with it.
        (void)KDuctCommitRemoveId(parts, part);
        (void)KDuctCommitRemoveId(run.palette->m_undoIds, part);
        parts.insert(parts.end(), made.begin(), made.end());
        KDuctCore_Make3DModels(made, 0, 0);
    }
}

// The route's short piece between the symbol before it and the new block is dropped when the
// block's connection point at the piece reaches into that symbol: the block and the rubber band
// move back to the piece's start instead. True when that was done.
bool MoveOntoSymbolBefore(KDuctCommitRun& run, host::ObjectId block,
                          const host::Point3d& pieceStart)
{
    host::ObjectIdList& parts = *run.routeParts;
    const std::optional<host::Extents3d> extents = CommitPartExtents(parts[parts.size() - 2]);
    host::Point3d probe = pieceStart;
    host::Point3d near;
    host::ObjectId blockId = block;
    if (!extents || KxComn_GetNearConnectPoint(blockId, probe, near, nullptr) != 0 ||
        RuleComn_PtInRect(*extents, near) == 0)
        return false;
    const host::ObjectId last = parts.back();
    (void)KDuctCommitRemoveId(run.palette->m_undoIds, last);
    (void)KDuctCommitRemoveId(parts, last);
    (void)RuleComn_eraseAll(last);
    const host::Vector3d shift = pieceStart - near;
    (void)KDuctCore_MoveBlockByVector(block, shift);
    if (auto* band = host::Cast<host::Line>(run.drag->At(run.drag->Length() - 1)))
        (void)band->TransformBy(host::Matrix3d::Translation(shift));
    return true;
}

// An "RBV" block at a route of one piece cuts it only when it runs along the piece.
bool RunsAlongPiece(host::ObjectId block, const host::Point3d& pieceStart,
                    const host::Point3d& pieceEnd)
{
    const std::vector<host::Point3d> points = KDuctCore_ConnectPointsOf(block);
    if (points.size() < 2)
        return false;
    const int blockAngle = CommitWholeDegrees(points[0], points[1]);
    const int pieceAngle = CommitWholeDegrees(pieceStart, pieceEnd);
    return blockAngle == pieceAngle || blockAngle == (pieceAngle + 180) % 360;
}

// A riser-end block "RBSTD"/"RBSTU" of the double-line programs LJD461 and LJD141 is never cut
// into the piece; LJD461 marks the commit's end riser.
bool IsUncutRiserEnd(KDuctCommitRun& run, host::ObjectId block, const std::wstring& name)
{
    if (!KDuctCommitNameBegins(name, L"RBSTD") && !KDuctCommitNameBegins(name, L"RBSTU"))
        return false;
    const std::optional<host::StringList> para = hostutil::XDataStrings(block, L"KX_DUCTPARA");
    if (!para)
        return false;
    const std::wstring ljd461 = tarvo::LoadText(tarvo::res::kRiserEndLjd461);
    const std::wstring ljd141 = tarvo::LoadText(tarvo::res::kRiserEndLjd141);
    const bool with461 = std::find(para->begin(), para->end(), ljd461) != para->end();
    const bool with141 = std::find(para->begin(), para->end(), ljd141) != para->end();
    if (with461)
        run.pass.ljd461End = true;
    return with461 || with141;
}

// The first rule that applies decides whether the neighbouring piece is cut at the new block.
bool ShouldCutNeighbour(KDuctCommitRun& run, int index, host::ObjectId block,
                        const std::wstring& name, const host::Point3d& pieceStart,
                        const host::Point3d& pieceEnd)
{
    host::ObjectIdList& parts = *run.routeParts;
    bool cut = true;
    if (parts.size() >= 2 && KDuctCore_GetPartKind(parts[parts.size() - 2]) > kCommitRoutePieceKind) {
        cut = !MoveOntoSymbolBefore(run, block, pieceStart);
    } else if (parts.size() < 2 && run.census.rbvFirst && KDuctCommitNameBegins(name, L"RBV")) {
        cut = RunsAlongPiece(block, pieceStart, pieceEnd);
    } else if (KDuctCommitNameBegins(name, L"RBV") && index == run.drag->Length() - 1) {
        cut = false;
    } else if (KDuctCommitNameBegins(name, L"RBTH") || KDuctCommitNameBegins(name, L"RBTD")) {
        AddGroupOnce(run.palette->m_routeGroupIds, KDuctDragSetupState().drag.routeGroup);
        cut = false;
    }
    if (IsUncutRiserEnd(run, block, name))
        cut = false;
    return cut;
}

// The neighbouring piece rebuilt at the new block; the pieces made take its place in both lists.
void CutNeighbour(KDuctCommitRun& run, host::ObjectId block, host::ObjectId neighbour,
                  std::size_t neighbourIndex)
{
    host::ObjectIdList& parts = *run.routeParts;
    KDuctDragState& state = KDuctDragSetupState().drag;
    const int detail = KDuctCore_GetPartKindDetail(block);
    const bool levelChangeTee = detail == 3 || detail == 52;
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&KDuctCore_RebuildPieceAlongLine, neighbour, block, made,
                             &run.palette->m_routeGroupIds, kCommitRouteKind, levelChangeTee, false,
                             false) != 0 ||
        made.empty())
        return;
    if (made.size() == 2 && state.levelChangeCountdown == 2 && state.riserMode != 0) {
        (void)RuleComn_eraseAll(made[1]);
        made.pop_back();
    }
    const bool atFront = neighbourIndex + 3 == parts.size() && parts.size() == 3;
    const host::ObjectId replaced = atFront ? parts.front() : parts.back();
    (void)KDuctCommitRemoveId(parts, replaced);
    const int undoAt = KDuctCommitRemoveId(run.palette->m_undoIds, replaced);
    parts.insert(atFront ? parts.begin() : parts.end(), made.begin(), made.end());
    if (undoAt >= 0) {
        host::ObjectIdList& undo = run.palette->m_undoIds;
        undo.insert(undo.begin() + undoAt, made.begin(), made.end());
    }
    if (run.singlePlacement != 0)
        for (const host::ObjectId piece : made)
            (void)hostutil::WriteXDataStrings(piece, L"KX_DUCTPARA", run.singlePlacementPara);
    KDuctCore_Make3DModels(made, 0, 0);
}

void JoinSymbolToRoute(KDuctCommitRun& run, int index, host::ObjectId block,
                       const std::wstring& name)
{
    host::ObjectIdList& parts = *run.routeParts;
    KDuctDragState& state = KDuctDragSetupState().drag;
    if (const host::ObjectId group = RuleComn_getGroupID(parts.back(), kCommitRouteKind);
        !group.IsNull())
        state.routeGroup = group;
    const std::size_t neighbourIndex = NeighbourIndex(run);
    const host::ObjectId neighbour = parts[neighbourIndex];
    host::Point3d pieceStart;
    host::Point3d pieceEnd;
    if (RuleComn_rootPoint(neighbour, pieceStart, pieceEnd, false) != 0) {
        const int lastKind = KDuctCore_GetPartKind(parts.back());
        const int newKind = KDuctCore_GetPartKind(block);
        if ((lastKind == 2 || lastKind == 3) && newKind >= 2 && newKind <= 4 &&
            !state.routeGroup.IsNull())
            ReplaceLastSymbol(run, block, state.routeGroup);
    } else if (ShouldCutNeighbour(run, index, block, name, pieceStart, pieceEnd)) {
        CutNeighbour(run, block, neighbour, neighbourIndex);
    }
}

}  // namespace

KDuctCommitOutcome KDuctCommitSymbol(KDuctCommitRun& run, int index, host::Entity* entity,
                                     const std::wstring& name)
{
    KDuctPieceSwitches& switches = KDuctPieceState();
    switches.endCapSequence = 0;
    KDuctCommitOutcome outcome;
    if (RuleComn_addEntity(entity, &outcome.part) != 0 || outcome.part.IsNull())
        return {};
    KDuctCore_ColourFineLines(outcome.part);
    const bool teeName =
        KDuctCommitNameBegins(name, L"RBTD") || KDuctCommitNameBegins(name, L"RBTH");
    if (run.census.rbtdPresent != run.census.rbthVisible && teeName)
        switches.endCapSequence = 1;
    if (!run.routeParts->empty()) {
        JoinSymbolToRoute(run, index, outcome.part, name);
        const host::ObjectId group = KDuctDragSetupState().drag.routeGroup;
        std::wstring groupName;
        if (!group.IsNull())
            (void)RootComn_AddGroupMember(group, outcome.part, groupName);
    }
    switches.endCapSequence = 0;
    return outcome;
}

}  // namespace tarvo::duct::flex
