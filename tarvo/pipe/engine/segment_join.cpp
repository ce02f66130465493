// The join of the drawn route to the picked end part, by the end part's kind.
#include "tarvo/pipe/engine/segment_join.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fitting_placements.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/route_joins.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/engine/route_view_steps.h"
#include "tarvo/pipe/engine/section/section_join_plan.h"
#include "tarvo/pipe/engine/section/section_link.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kJoinFinished = 1;
constexpr int kJoinEquipment = 0;
constexpr int kJoinRoutePiece = 1;
constexpr int kJoinRiser = 7;
constexpr int kJoinLevelEnd = 8;
constexpr int kJoinGroupKind = 1;
constexpr double kAtEndTolerance = 1.0;
constexpr wchar_t kJointDirectionApp[] = L"JOINTDIR";

host::StringList SplitFields(const std::wstring& text)
{
    host::StringList fields;
    for (std::size_t at = 0;;) {
        const auto comma = text.find(L',', at);
        fields.push_back(text.substr(at, comma - at));
        if (comma == std::wstring::npos)
            return fields;
        at = comma + 1;
    }
}

void WriteAttribute(host::ObjectId part, const wchar_t* id, const std::wstring& value)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&rows, id, value);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

// The angle from a to b in whole degrees reduced below 180; fallback when the points coincide.
int WholeDegreesBelow180(const host::Point3d& a, const host::Point3d& b, int fallback)
{
    if (a.DistanceTo(b) <= 1e-9)
        return fallback;
    const double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    const long whole = std::lround(degrees);
    return static_cast<int>(((whole % 180) + 180) % 180);
}

void TakeRouteGroups(CPipeView* palette, host::ObjectId part)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups5(part, count, groups, names, kinds, 0, 0);
    host::ObjectIdList& list = reads->RouteGroups(*palette);
    for (const host::ObjectId group : groups)
        if (std::find(list.begin(), list.end(), group) == list.end())
            list.push_back(group);
}

// part joins the route group of other (when other has one and part has none of its own).
void JoinGroupOf(host::ObjectId part, host::ObjectId other)
{
    const host::ObjectId group = RuleComn_getGroupID(other, kJoinGroupKind);
    if (group.IsNull() || RuleComn_getGroupID(part, kJoinGroupKind) == group)
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, part, name);
}

bool SetErased(host::ObjectId id, bool erased)
{
    auto opened = host::OpenForWrite<host::Entity>(id, true);
    return opened && host::Succeeded(opened->Erase(erased));
}

// A piece in line with the segment at the same height: the two become one straight piece from
// the segment's start to the piece's end farther from it.
void MergeInLine(host::ObjectIdList& routeParts, CPipeView* palette, host::ObjectId piece,
                 const host::Point3d& from)
{
    host::Point3d u;
    host::Point3d v;
    if (routeParts.empty() || RuleComn_rootPoint(piece, u, v, false) != 0)
        return;
    const host::Point3d far = u.DistanceTo(from) > v.DistanceTo(from) ? u : v;
    const host::ObjectId last = routeParts.back();
    TakeRouteGroups(palette, piece);
    (void)RuleComn_eraseAll(piece);
    const host::ObjectId merged = RuleComn_rootMerge(&PipeComn_MergeMaker, last, from, far, 1, 0);
    if (merged.IsNull())
        return;
    std::replace(routeParts.begin(), routeParts.end(), last, merged);
    PipeComn_Draw3DOne(merged, 2, 0);
}

// The mark that tells the tee placement to swap its ends, while the join is drawn: when the
// palette's joint-direction option is on and the piece's first point u and the end pick lie on
// the same side of the join line with the check box on, or on different sides with it off.
bool MarkJointDirection(CPipeView* palette, host::ObjectId piece, const host::Point3d& u,
                        const host::Point3d& from, const host::Point3d& to)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr ||
        reads->JointDirectionOption(*palette).find(L"ON") == std::wstring::npos)
        return false;
    const int sideU = RuleComn_isSide(from, to, u);
    const int sidePick = RuleComn_isSide(from, to, PipeDrag().m_endPickPoint);
    if (reads->JointDirection(*palette) != (sideU == sidePick))
        return false;
    return hostutil::WriteXDataStrings(piece, kJointDirectionApp, host::StringList{L"1"}) ==
           hostutil::XDataWrite::Written;
}

std::optional<host::Point3d> LinesMeet(const host::Point3d& a1, const host::Point3d& a2,
                                       const host::Point3d& b1, const host::Point3d& b2)
{
    if (a1.DistanceTo(a2) <= 1e-9 || b1.DistanceTo(b2) <= 1e-9)
        return std::nullopt;
    std::vector<host::Point3d> meetings;
    if (!host::Succeeded(host::IntersectWith(host::Line(a1, a2), host::Line(b1, b2),
                                             host::Intersect::ExtendBoth, meetings)) ||
        meetings.empty())
        return std::nullopt;
    return meetings.front();
}

// A tee or elbow committed last: the old last piece joins it, cut back to its port.
void MeetCommittedFitting(host::ObjectIdList& routeParts, host::ObjectId oldLast)
{
    if (routeParts.empty() || oldLast.IsNull() ||
        PipeComn_GetPartKind(routeParts.back()) == kJoinRoutePiece)
        return;
    const host::ObjectId fitting = routeParts.back();
    if (host::ObjectId group = RuleComn_getGroupID(oldLast, kJoinGroupKind); !group.IsNull())
        PipeComn_JoinRouteGroups(group, fitting);
    host::Point3d a;
    host::Point3d b;
    if (RuleComn_rootPoint(oldLast, a, b, false) != 0)
        return;
    // The fitting's port in line with the piece, nearest the piece's end at the fitting (a tee's
    // run ports lie as far along the piece as its branch port).
    host::Point3d position = b;
    if (auto reference = host::OpenForRead<host::BlockReference>(fitting))
        position = reference->Position();
    const bool bAtFitting = b.DistanceTo(position) <= a.DistanceTo(position);
    const host::Point3d kept = bAtFitting ? a : b;
    host::Point3d near = bAtFitting ? b : a;
    host::Point3d port;
    if (RuleComn_rootReplace2(oldLast, fitting, port, &near, kxcomn::route::kPipeRouteKind) != 0)
        return;
    const host::ObjectId merged = RuleComn_rootMerge(&PipeComn_MergeMaker, oldLast, kept, port, 0,
                                                     kxcomn::route::kPipeRouteKind);
    if (merged.IsNull())
        return;
    std::replace(routeParts.begin(), routeParts.end(), oldLast, merged);
    PipeComn_Draw3DOne(merged, 2, 0);
}

// A route piece crossed by (or in line with, at another height) the segment from h to t: the
// fittings of the join are built where the lines meet, with the piece as the end part, and
// committed.
int JoinCrossedPiece(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                     const host::Point3d& u, const host::Point3d& v, const host::Point3d& h,
                     const host::Point3d& t)
{
    PipeDragState& state = PipeDrag();
    host::ObjectId piece = state.m_endPartID;
    const std::optional<host::Point3d> meet = LinesMeet(h, t, u, v);
    if (!meet) {
        state.m_endPartID = host::ObjectId{};
        return kJoinFinished;
    }
    const host::Point3d g = *meet;
    std::wstring pieceHeight = PartAttribute(piece, L"S401");
    const auto* reads = tarvo::pipe::PaletteReads();
    if (pieceHeight.empty() && palette != nullptr && reads != nullptr)
        pieceHeight = reads->HeightText(*palette);
    int heightFlag = std::fabs(state.m_height - host::WtoF(pieceHeight)) >= 1.0 ? 1 : 0;
    const host::ObjectId oldLast = routeParts.empty() ? host::ObjectId{} : routeParts.back();
    // In a section drawing the plan tells whether the two meet at one height.
    std::optional<int> savedSectionMode;
    if (PipeComn_InLinkedSection())
        heightFlag = PipeComn_SectionJoinHeightFlag(oldLast, piece, palette, savedSectionMode)
                         .value_or(heightFlag);
    const bool erased = !oldLast.IsNull() && SetErased(oldLast, true);
    host::Point3d p1;
    host::Point3d p2;
    const bool pieceEnds = RuleComn_rootPoint(piece, p1, p2, false) == 0;
    const bool atEnd = pieceEnds && (g.DistanceTo(p1) <= kAtEndTolerance ||
                                     g.DistanceTo(p2) <= kAtEndTolerance);
    host::Point3d joinFrom = t;
    if (atEnd) {
        (void)PipeComn_DragFittings(state.m_shapeIndex, 0, heightFlag, drag, g, palette, piece, 0,
                                    nullptr);
        const host::Point3d kept = g.DistanceTo(p1) <= kAtEndTolerance ? p2 : p1;
        const host::ObjectId merged = RuleComn_rootMerge(&PipeComn_MergeMaker, piece, kept, g, 0,
                                                         kxcomn::route::kPipeRouteKind);
        if (!merged.IsNull()) {
            piece = state.m_endPartID = merged;
            PipeComn_Draw3DOne(merged, 2, 0);
            PipeComn_SectionUpdateOne(merged);
        }
        joinFrom = g;
    } else {
        (void)PipeComn_DragFittings(state.m_shapeIndex, 1, heightFlag, drag, g, palette, piece, 0,
                                    nullptr);
    }
    host::Line join(joinFrom, h);
    const bool marked = MarkJointDirection(palette, piece, u, joinFrom, h);
    host::ObjectId end = piece;
    (void)PipeComn_DragOffsetPreview(drag, palette, &join, &routeParts, &end);
    if (marked)
        PipeComn_RemoveXData(piece, kJointDirectionApp);
    if (erased)
        (void)SetErased(oldLast, false);
    if (savedSectionMode && palette != nullptr && reads != nullptr)
        reads->SetSectionMode(*palette, *savedSectionMode);
    routeParts.push_back(piece);
    state.m_endPartID = host::ObjectId{};
    const std::size_t before = routeParts.size();
    CommitFlags flags;
    flags.refreshSection = PipeComn_InLinkedSection() ? 0 : 1;
    flags.sectionLock = 0;
    (void)PipeComn_CommitDragParts(drag, routeParts, palette, nullptr, flags, nullptr, &oldLast);
    PipeComn_RedoSlopeChain(routeParts, palette);
    if (routeParts.size() > before)
        MeetCommittedFitting(routeParts, oldLast);
    if (PipeComn_InLinkedSection()) {
        const host::ObjectIdList made(routeParts.begin() + static_cast<long>(before) - 1,
                                      routeParts.end());
        PipeComn_SectionJoinPlanStep(made, oldLast, palette, drag);
    }
    return kJoinFinished;
}

// j = 1: in line at the same height the piece and the segment become one; in line at another
// height the piece counts as turned square at its nearer end; otherwise crossing.
int JoinRoutePiece(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                   const host::Point3d& h, const host::Point3d& t)
{
    PipeDragState& state = PipeDrag();
    const host::ObjectId piece = state.m_endPartID;
    host::Point3d u;
    host::Point3d v;
    if (RuleComn_rootPoint(piece, u, v, false) != 0) {
        state.m_endPartID = host::ObjectId{};
        return kJoinFinished;
    }
    const int a = WholeDegreesBelow180(h, t, 0);
    const bool inLine =
        a == WholeDegreesBelow180(h, u, a) && a == WholeDegreesBelow180(t, v, a);
    if (!inLine)
        return JoinCrossedPiece(drag, routeParts, palette, u, v, h, t);
    const double pieceHeight = host::WtoF(PartAttribute(piece, L"S401"));
    const bool otherHeight =
        !PipeComn_InLinkedSection() && std::fabs(pieceHeight - state.m_height) > 1.0;
    if (!otherHeight) {
        MergeInLine(routeParts, palette, piece, h);
        state.m_endPartID = host::ObjectId{};
        return kJoinFinished;
    }
    if (u.DistanceTo(t) > v.DistanceTo(t))
        std::swap(u, v);
    const double length = u.DistanceTo(v);
    const double turned = std::atan2(v.y - u.y, v.x - u.x) + std::numbers::pi / 2.0;
    const host::Point3d square(u.x + length * std::cos(turned), u.y + length * std::sin(turned),
                               u.z);
    return JoinCrossedPiece(drag, routeParts, palette, u, square, h, t);
}

// A route piece before a level-change end is rebuilt from its far length point to the end's
// nearest connection point.
void MeetLevelEnd(host::ObjectId piece, host::ObjectId levelEnd)
{
    if (PipeComn_GetPartKind(piece) != kJoinRoutePiece)
        return;
    host::ObjectId read = piece;
    std::vector<host::Point3d> lengths;
    if (KxComn_GetConnectPoint(read, lengths, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        lengths.size() < 2)
        return;
    host::Point3d position = lengths[1];
    if (auto reference = host::OpenForRead<host::BlockReference>(levelEnd))
        position = reference->Position();
    const bool firstFar = lengths[0].DistanceTo(position) > lengths[1].DistanceTo(position);
    const host::Point3d far = firstFar ? lengths[0] : lengths[1];
    host::Point3d nearer = firstFar ? lengths[1] : lengths[0];
    host::ObjectId end = levelEnd;
    host::Point3d port;
    if (KxComn_GetNearConnectPoint(end, nearer, port, nullptr) != 0)
        return;
    if (PipeComn_rootReplaceBlock(piece, far, port, far, port) == 0)
        PipeComn_Draw3DOne(piece, 2, 0);
}

// Riser symbols joined in a section drawn with a slope orientation of at most 2 (any plan
// drawing too) take their block's layer for their entities.
bool RelayersRisers(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    return palette == nullptr || reads == nullptr || reads->SectionSlope(*palette) <= 2;
}

// A riser tee before the joined riser symbol runs both ways: a copy of the symbol going down
// (S304 "-") stands beside it in its route group.
void AddRiserTeePartner(host::ObjectId riser, host::ObjectId tee, bool relayer)
{
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(riser);
    if (copy.IsNull())
        return;
    WriteAttribute(copy, L"S304", L"-");
    host::ObjectId group = RuleComn_getGroupID(riser, kJoinGroupKind);
    if (group.IsNull())
        group = RuleComn_getGroupID(tee, kJoinGroupKind);
    if (!group.IsNull() && RuleComn_getGroupID(copy, kJoinGroupKind) != group) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, copy, name);
    }
    PipeComn_Draw3DOne(copy, 2, 0);
    if (relayer)
        (void)KxceComn_FixBlockLayers(copy);
}

// j = 7: the segment ends at the riser symbol's insertion point.
void JoinRiser(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
               const host::Point3d& h)
{
    PipeDragState& state = PipeDrag();
    const host::ObjectId riser = state.m_endPartID;
    TakeRouteGroups(palette, riser);
    host::Point3d g = h;
    if (auto reference = host::OpenForRead<host::BlockReference>(riser))
        g = reference->Position();
    (void)PipeComn_DragFittings(state.m_shapeIndex, kJoinRiser, 0, drag, g, palette, riser, 0,
                                nullptr);
    host::Line join(g, h);
    host::ObjectId end = riser;
    (void)PipeComn_DragOffsetPreview(drag, palette, &join, &routeParts, &end);
    CommitFlags flags;
    flags.annotate = 0;
    (void)PipeComn_CommitDragParts(drag, routeParts, palette, nullptr, flags, nullptr, nullptr);
    routeParts.push_back(riser);
    state.m_endPartID = host::ObjectId{};
    const bool relayer = RelayersRisers(palette);
    if (relayer)
        (void)KxceComn_FixBlockLayers(riser);
    if (routeParts.size() >= 2) {
        const host::ObjectId before = routeParts[routeParts.size() - 2];
        JoinGroupOf(before, riser);
        const int kind = PipeComn_GetPartKind(before);
        if ((kind == 5 || kind == 6 || kind == 10 || kind == 11) &&
            PartAttribute(riser, L"S401").empty()) {
            const std::wstring name = tarvo::pipe::PartNameOfId(before);
            WriteAttribute(riser, L"S401", PartAttribute(before, L"S401"));
            WriteAttribute(riser, L"S304", name.starts_with(L"RBSLU") ? L"-" : L"+");
            if (name.starts_with(L"RBSTU"))
                AddRiserTeePartner(riser, before, relayer);
            PipeComn_Draw3DOne(riser, 2, 0);
        } else if (kind == kJoinLevelEnd && routeParts.size() >= 3) {
            MeetLevelEnd(routeParts[routeParts.size() - 3], before);
        }
    }
    PipeComn_RedoSlopeChain(routeParts, palette);
}

// The part leaves every group it is a member of.
void LeaveAllGroups(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups5(part, count, groups, names, kinds, 0, 0);
    for (const host::ObjectId group : groups)
        (void)RootComn_DelGroupMember(group, part);
}

// j = 0 with the equipment-riser box on 1 or 2: the route rises or drops to the equipment's
// port through the slope section placed there: the riser symbol is committed onto the equipment
// alone (so that its records take the equipment's port height), then the bend onto the route's
// last piece. The riser takes its size from the port and the route becomes one group.
void JoinEquipmentRiser(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                        const host::Point3d& h, const host::Point3d& t)
{
    PipeDragState& state = PipeDrag();
    const host::ObjectId equipment = state.m_endPartID;
    CDrag& set = *drag->drag;
    (void)PipeComn_DragFittings(state.m_shapeIndex, 0, 1, drag, t, palette, equipment, 0, nullptr);
    host::Line section(t, h);
    (void)PipeComn_DragPlaceSlopeSection(drag, palette, &section, equipment);
    if (set.Length() < 2 || routeParts.empty()) {
        set.RemoveAll(1);
        return;
    }
    // The bend and the riser symbol trade places; the riser is committed first, by itself.
    (void)set.Change(0, 1);
    int bendShown = 0;
    (void)set.At(1, &bendShown, nullptr);
    set.SetEntEnable(1, 0);
    host::ObjectIdList atEquipment{equipment};
    CommitFlags first;
    first.clearPreview = 0;
    first.refreshSection = 0;
    (void)PipeComn_CommitDragParts(drag, atEquipment, palette, nullptr, first, nullptr, nullptr);
    const host::ObjectId riser = atEquipment.size() > 1 ? atEquipment.back() : host::ObjectId{};
    set.SetEntEnable(0, 0);
    set.SetEntEnable(1, bendShown);
    CommitFlags then;
    then.refreshSection = PipeComn_InLinkedSection() ? 0 : 1;
    (void)PipeComn_CommitDragParts(drag, routeParts, palette, nullptr, then, nullptr, nullptr);
    if (riser.IsNull())
        return;
    routeParts.push_back(riser);
    PipeComn_TakeSizeFromPort(riser, equipment, t);
    LeaveAllGroups(riser);
    const auto* reads = tarvo::pipe::PaletteReads();
    host::ObjectIdList groups;
    if (palette != nullptr && reads != nullptr)
        groups = reads->RouteGroups(*palette);
    (void)RootComn_MakeGroup(routeParts, groups);
    if (PipeComn_InLinkedSection())
        PipeComn_SectionLinkAfterCommit(routeParts, palette, 2,
                                        drag != nullptr ? &drag->point : nullptr);
}

// j = 0: the route ends at the equipment's port; a route piece at the end rises to the
// equipment's support height there.
void JoinEquipment(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                   const host::Point3d& h, const host::Point3d& t)
{
    PipeDragState& state = PipeDrag();
    const host::ObjectId equipment = state.m_endPartID;
    if (const auto* reads = tarvo::pipe::PaletteReads(); palette != nullptr && reads != nullptr) {
        const int riser = reads->RiserSelection(*palette);
        if (riser == 1 || riser == 2)
            JoinEquipmentRiser(drag, routeParts, palette, h, t);
    }
    if (!routeParts.empty() && PipeComn_GetPartKind(routeParts.back()) == kJoinRoutePiece) {
        const host::ObjectId last = routeParts.back();
        const double support = KxceComn_UpdateSupportPoint(equipment, t, 5);
        const double height = host::WtoF(PartAttribute(last, L"S401"));
        if (height != support) {
            const double s390 = host::WtoF(PartAttribute(last, L"S390")) + (support - height);
            WriteAttribute(last, L"S390", host::Format(L"%.*g", 15, s390));
        }
    }
    if (PipeComn_InLinkedSection())
        PipeComn_SectionLinkAfterCommit(routeParts, palette, 2,
                                        drag != nullptr ? &drag->point : nullptr);
    if (!routeParts.empty()) {
        host::ObjectId last = routeParts.back();
        (void)PipeComn_FinishRouteEnd(routeParts, palette, equipment, last);
    }
    (void)drag;
}

// Other kinds: the last part is rebuilt against the end part when the route end's finish allows
// it; the end part's route group joins the palette's list.
void JoinOtherPart(host::ObjectIdList& routeParts, CPipeView* palette)
{
    const host::ObjectId end = PipeDrag().m_endPartID;
    if (PipeComn_InLinkedSection()) {
        host::ObjectIdList linked{end};
        if (!routeParts.empty())
            linked.push_back(routeParts.back());
        if (routeParts.size() >= 2)
            linked.push_back(routeParts[routeParts.size() - 2]);
        PipeComn_SectionLinkAfterCommit(linked, palette, 3);
    }
    if (!routeParts.empty()) {
        host::ObjectId last = routeParts.back();
        if (PipeComn_FinishRouteEnd(routeParts, palette, end, last)) {
            const auto* reads = tarvo::pipe::PaletteReads();
            host::ObjectIdList* groups =
                palette != nullptr && reads != nullptr ? &reads->RouteGroups(*palette) : nullptr;
            host::ObjectIdList made;
            if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, routeParts.back(), end, made, groups,
                                     kxcomn::route::kPipeRouteKind, false, false, false) == 0) {
                routeParts.insert(routeParts.end(), made.begin(), made.end());
                PipeComn_Draw3DIds(made, 0, 1);
            }
        }
    }
    TakeRouteGroups(palette, end);
}

}  // namespace

bool PipeComn_JoinsAsEquipment(host::ObjectId end, const host::Point3d& point)
{
    host::ObjectId part = end;
    host::Point3d near = point;
    host::Point3d port;
    int number = 0;
    if (KxComn_GetNearConnectPoint(part, near, port, &number) != 0 || number <= 0)
        return false;
    std::wstring record = PartAttribute(end, host::Format(L"SPP%d", number).c_str());
    if (record.empty() || record == L"-") {
        const std::wstring view = CPipeRoot{}.GetLinkItem5(end);
        if ((view == L"03" || view == L"04") && !PartAttribute(end, L"FGTP").empty())
            record = L"P,,,,,0,E";
    }
    const host::StringList fields = SplitFields(record);
    return fields.size() > 6 && fields[6].starts_with(L"E");
}

int PipeComn_JoinEndPart(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                         const host::Point3d& segmentStart, const host::Point3d& segmentEnd)
{
    PipeDragState& state = PipeDrag();
    const host::ObjectId end = state.m_endPartID;
    int kind = PipeComn_GetPartKind(end);
    if (kind != kJoinEquipment && PipeComn_JoinsAsEquipment(end, segmentEnd)) {
        kind = kJoinEquipment;
        if (const auto* reads = tarvo::pipe::PaletteReads(); palette != nullptr && reads != nullptr)
            (void)reads->ReadPartAsEquipment(*palette, end);
    }
    if (kind == kJoinRoutePiece)
        return JoinRoutePiece(drag, routeParts, palette, segmentStart, segmentEnd);
    if (kind == kJoinRiser)
        JoinRiser(drag, routeParts, palette, segmentStart);
    else if (kind == kJoinEquipment)
        JoinEquipment(drag, routeParts, palette, segmentStart, segmentEnd);
    else
        JoinOtherPart(routeParts, palette);
    if (!state.m_endPartID.IsNull()) {
        routeParts.push_back(state.m_endPartID);
        state.m_endPartID = host::ObjectId{};
    }
    return kJoinFinished;
}
