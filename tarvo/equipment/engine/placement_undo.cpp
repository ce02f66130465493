// Taking back the last placed part and joining the routes it cut.
#include "tarvo/equipment/engine/placement_undo.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/hide/hide_undo.h"
#include "tarvo/app/section/partner_document.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/shared/route_merge.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/equipment/engine/route_rebuild_routines.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/pipe/common/pipe_root.h"
#include "tarvo/pipe/edit/piece_join.h"
#include "tarvo/routeedit/connect_blocks.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"

#include <cmath>
#include <utility>

namespace tarvo::equipment {
namespace {

constexpr int kPieceClassOfName = 1;
constexpr int kMostArrowsTaken = 5;
constexpr double kJoinLevelTolerance = 0.5;

std::wstring TextOf(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

int WholeNumberOf(host::ObjectId id, const wchar_t* item)
{
    return host::WtoI(TextOf(id, item));
}

// A riser symbol by its part name: "RBS-" in a plan, "RBSSEC-" in a section.
bool IsRiserSymbol(host::ObjectId id)
{
    const std::wstring name = host::ToUpperAscii(tarvo::duct::PartNameOf(id));
    return name.starts_with(L"RBS-") || name.starts_with(L"RBSSEC-");
}

int RouteKindOf(host::ObjectId id)
{
    int kind = 0;
    (void)RootComn_GetBlockRootKind(id, kind);
    return kind;
}

// The group members meeting the part at a connection point, over all its route groups.
host::ObjectIdList TouchingMembers(host::ObjectId part)
{
    host::ObjectIdList groups, touching;
    (void)RuleComn_getOwnerGroupIDs(part, groups);
    for (const host::ObjectId group : groups) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock3(group, part, found, nullptr, 0, 0);
        IdArray_AppendUnique(touching, found);
    }
    return touching;
}

// Whether two pieces continue each other: one route kind, one line, levels no more than 0.5
// apart and, for ducts, one shape.
bool PiecesJoinable(host::ObjectId first, host::ObjectId second)
{
    const int kind = RouteKindOf(first);
    if (kind != RouteKindOf(second))
        return false;
    host::Point3d a1, a2, b1, b2;
    if (GetPartEndPoints(first, a1, a2) != 0 || GetPartEndPoints(second, b1, b2) != 0)
        return false;
    if (!IsSameWholeDegreeDirection(a1, a2, b1, b2))
        return false;
    if (std::fabs(host::WtoF(TextOf(first, L"S401")) - host::WtoF(TextOf(second, L"S401"))) >
        kJoinLevelTolerance)
        return false;
    return kind != kDuctRouteKind ||
           host::EqualCaseless(TextOf(first, L"S016"), TextOf(second, L"S016"));
}

// The first pipe rebuilt over the far ends of both by the pipe route's replace routine (which
// also redraws a piece drawn from the pipe palette's size list), the second erased; null, with
// both kept, when the rebuild makes nothing.
host::ObjectId RebuildPipeOverBoth(host::ObjectId first, host::ObjectId second)
{
    host::Point3d a1, a2, b1, b2;
    if (RuleComn_rootPoint(first, a1, a2, false) != 0 ||
        RuleComn_rootPoint(second, b1, b2, false) != 0)
        return {};
    auto [from, to] = tarvo::FarthestPair(a1, a2, b1, b2);
    // The joined piece runs the first piece's way.
    if (from.DistanceTo(a1) > to.DistanceTo(a1))
        std::swap(from, to);
    const host::ObjectId joined =
        RuleComn_rootMerge(RebuildRoutineForKind(kPipeRouteKind), first, from, to, 0,
                           kPipeRouteKind);
    if (!joined.IsNull())
        (void)RuleComn_eraseAll(second);
    return joined;
}

RouteJoin JoinPieces(host::ObjectId first, host::ObjectId second)
{
    RouteJoin join;
    switch (RouteKindOf(first)) {
        case kPipeRouteKind:
            if (PipeComn_JoinPieces(CPipeRoot{}, first, second) == 0)
                join.joined = first;
            else
                join.joined = RebuildPipeOverBoth(first, second);
            break;
        case kDuctRouteKind: {
            host::ObjectId kept;
            (void)DuctCore_ChooseMainRoute(kept, first, second);
            // The merge leaves both as they were when they differ; only a merge clears second.
            if (second.IsNull())
                join.joined = kept;
            break;
        }
        case kWiringRouteKind:
            if (KxceComn_MergeRoutePieces(first, second) == 0) {
                UpdateRiserHeightSpan(first);
                join.joined = first;
                join.wiring = true;
            }
            break;
        default:
            break;
    }
    return join;
}

}  // namespace

std::vector<std::size_t> RisersToMerge(const std::vector<RiserSpan>& risers, double partLevel)
{
    if (risers.size() == 2)
        return {0, 1};
    if (risers.size() < 2)
        return {};
    const auto same = [](double a, double b) { return std::lround(a) == std::lround(b); };
    std::vector<std::size_t> meeting;
    for (std::size_t i = 0; i < risers.size(); ++i)
        if (same(risers[i].level, partLevel) ||
            same(risers[i].level + risers[i].height, partLevel))
            meeting.push_back(i);
    return meeting.size() == 2 ? meeting : std::vector<std::size_t>{};
}

host::ObjectId MergeRiserPair(host::ObjectId first, host::ObjectId second, double level)
{
    const bool firstGoes = WholeNumberOf(first, L"S401") == std::lround(level);
    const host::ObjectId erased = firstGoes ? first : second;
    const host::ObjectId kept = firstGoes ? second : first;
    const int keptLevel = WholeNumberOf(kept, L"S401");
    const int erasedLevel = WholeNumberOf(erased, L"S401");
    int height = std::abs(WholeNumberOf(first, L"S304")) + std::abs(WholeNumberOf(second, L"S304"));
    if (erasedLevel < keptLevel)
        height = -height;
    (void)DuctCore_SetEntityAttr(kept, L"S401", host::Format(L"%d", keptLevel));
    (void)DuctCore_SetEntityAttr(kept, L"S304", host::Format(L"%d", height));
    (void)RuleComn_eraseAll(erased);
    return kept;
}

RouteJoin JoinRoutesAtPart(host::ObjectId part, host::ObjectIdList* neighbours)
{
    const host::ObjectIdList touching = TouchingMembers(part);
    bool allPieces = !touching.empty();
    for (const host::ObjectId id : touching)
        allPieces = allPieces && PipeComn_PgetPartsType(id) == kPieceClassOfName;
    if (allPieces) {
        if (touching.size() == 2 && PiecesJoinable(touching[0], touching[1]))
            return JoinPieces(touching[0], touching[1]);
        return {};
    }
    host::ObjectIdList risers, rest;
    for (const host::ObjectId id : touching)
        (IsRiserSymbol(id) ? risers : rest).push_back(id);
    if (neighbours != nullptr) {
        IdArray_AppendUnique(*neighbours, rest);
        for (const host::ObjectId id : rest)
            IdArray_AppendUnique(*neighbours, TouchingMembers(id));
    }
    std::vector<RiserSpan> spans;
    for (const host::ObjectId id : risers)
        spans.push_back({static_cast<double>(WholeNumberOf(id, L"S401")),
                         static_cast<double>(WholeNumberOf(id, L"S304"))});
    const double level = host::WtoF(TextOf(part, L"S401"));
    const std::vector<std::size_t> pair = RisersToMerge(spans, level);
    if (pair.size() != 2)
        return {};
    return {MergeRiserPair(risers[pair[0]], risers[pair[1]], level), false};
}

namespace {

bool OnArrowLayer(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference && host::EqualCaseless(reference->Layer(), kArrowLayer);
}

bool IsGone(host::ObjectId id)
{
    return id.IsNull() || id.IsErased() || !host::OpenForRead<host::DbObject>(id);
}

// The twin of the part in the linked drawing is taken back too, its routes joined; the handle
// of what was joined there; null when nothing was. Each joined piece is linked to the other.
host::ObjectId UndoLinkedTwin(host::ObjectId part, host::ObjectId joinedHere)
{
    const std::wstring twinHandle = PlaneHandleOf(part);
    if (twinHandle.empty())
        return {};
    PartnerDocumentScope partner;
    if (!partner.IsOpen())
        return {};
    const host::ObjectId twin =
        IdOfHandleText(partner.Partner()->GetDatabase(), twinHandle);
    if (IsGone(twin))
        return {};
    host::ObjectIdList neighbours;
    const RouteJoin join = JoinRoutesAtPart(twin, &neighbours);
    if (!join.joined.IsNull() && !joinedHere.IsNull())
        (void)KxceComn_SetPlane(joinedHere, join.joined, nullptr, kPlaneLinkApp);
    (void)RuleComn_eraseAll(twin);
    if (!join.joined.IsNull())
        (void)KxceComn_AutoHideEntity(join.joined);
    for (const host::ObjectId id : neighbours) {
        if (IsGone(id))
            continue;
        (void)KxceComn_UndoHide(id);
        (void)KxceComn_AutoHideEntity(id);
    }
    return join.joined;
}

}  // namespace

void UndoLastPlacement(host::ObjectIdList& placed)
{
    for (int taken = 0; taken < kMostArrowsTaken && !placed.empty() && OnArrowLayer(placed.back());
         ++taken) {
        (void)RuleComn_eraseAll(placed.back());
        placed.pop_back();
    }
    if (placed.empty())
        return;
    const host::ObjectId part = placed.back();
    placed.pop_back();
    if (IsGone(part))
        return;
    const RouteJoin join = JoinRoutesAtPart(part);
    const host::ObjectId twinJoined = UndoLinkedTwin(part, join.joined);
    if (!join.joined.IsNull() && !twinJoined.IsNull())
        (void)KxceComn_SetPlane(twinJoined, join.joined, nullptr, kPlaneLinkApp);
    (void)RuleComn_eraseAll(part);
    if (!join.joined.IsNull()) {
        if (join.wiring)
            (void)KxceComn_UndoHide(join.joined);
        (void)KxceComn_AutoHideEntity(join.joined);
    }
}

}  // namespace tarvo::equipment
