// The commit of the wiring drag.
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_item_groups.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/wiring/wiring_branch_commit.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_equipment_end.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_junction.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"
#include "tarvo/wiring/wiring_piece_records.h"
#include "tarvo/wiring/wiring_route_end.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using tarvo::wiring::GetWiringPartKind;
using tarvo::wiring::WiringDrag;

constexpr int kCommitRouteKind = 3;
constexpr int kEquipment = 0;
constexpr int kPiece = 1;
constexpr int kRiser = 7;
constexpr double kCommitSamePoint = 0.5;

struct RoutePoints {
    host::Point3d start, end;
};
std::optional<RoutePoints> RoutePointsOf(host::ObjectId part)
{
    RoutePoints points;
    if (part.IsNull() || RuleComn_rootPoint(part, points.start, points.end, false) != 0)
        return std::nullopt;
    return points;
}

void JoinGroup(host::ObjectId group, host::ObjectId part)
{
    if (group.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, part, name);
}

void AddOnce(host::ObjectIdList& list, host::ObjectId id)
{
    if (!id.IsNull() && std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

void ReplaceEntry(host::ObjectIdList& list, host::ObjectId old, const host::ObjectIdList& made)
{
    const auto at = std::find(list.begin(), list.end(), old);
    if (at == list.end())
        return;
    const auto index = at - list.begin();
    list.erase(at);
    list.insert(list.begin() + index, made.begin(), made.end());
}

// Step 1: the part picked at the first point starts the route; equipment brings a group of its
// own (or a new one) as the route's group.
void TakeStartPart(host::ObjectIdList& route)
{
    auto& state = WiringDrag();
    if (state.startPart.IsNull())
        return;
    route.push_back(state.startPart);
    if (GetWiringPartKind(state.startPart) == kEquipment) {
        state.startedAtEquipment = true;
        state.currentRouteGroup = KxceComn_GetOwnGroup(state.startPart);
        if (state.currentRouteGroup.IsNull()) {
            state.currentRouteGroup = KxceComn_NewAnonymousGroup();
            JoinGroup(state.currentRouteGroup, state.startPart);
        }
    }
    state.startPart = {};
}

// The last route piece rebuilt to meet the new part; the replacements take its place.
void RebuildLastToMeet(host::ObjectIdList& route, CWiringView& palette, host::ObjectId part)
{
    const host::ObjectId last = route.back();
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&RebuildWiringPiece, last, part, made, &palette.m_groupIds,
                             kCommitRouteKind, false, false, false) != 0 ||
        made.empty())
        return;
    UpdateEquipmentWiringRecord(made);
    ReplaceEntry(route, last, made);
    ReplaceEntry(palette.m_madeIds, last, made);
}

// A route line block for the rubber line, or the last piece stretched over it when the line
// runs straight on from it; the new part, or null when the last piece took the line.
host::ObjectId MakePiece(host::Line& line, host::ObjectIdList& route, CWiringView& palette,
                         const tarvo::wiring::SegmentEnds& segment, std::optional<double>& length)
{
    host::Point3d start = segment.start.value_or(line.Start());
    const host::Point3d end = segment.end.value_or(line.End());
    if (!route.empty()) {
        const host::ObjectId last = route.back();
        const int kind = GetWiringPartKind(last);
        const std::optional<RoutePoints> points = RoutePointsOf(last);
        if (kind == kPiece && points &&
            RuleComn_isDirection(points->start, points->end, start, end, false)) {
            // The piece runs on from its free end: the end at the line's start moves.
            const host::Point3d joined =
                points->start.DistanceTo(start) < points->end.DistanceTo(start) ? points->start
                                                                                  : points->end;
            const host::ObjectId stretched = RuleComn_rootMerge(&MergeWiringPiece, last, joined,
                                                                end, 1, kCommitRouteKind);
            if (!stretched.IsNull()) {
                ReplaceEntry(route, last, {stretched});
                ReplaceEntry(palette.m_madeIds, last, {stretched});
            }
            return {};
        }
        if (segment.start) {
            // The branch block gave the start.
        } else if (kind == 2 || kind == 3) {
            host::Point3d facing;
            if (RuleComn_rootReplace3({end, start}, last, facing) == 0)
                start = facing;
        } else if (kind == kRiser || (kind < 0 && kind != kEquipment)) {
            // A riser or other part: the line starts at its connection point nearest the end.
            (void)RuleComn_rootReplace3({end, start}, last, start);
        }
    }
    line.SetStart(start);
    line.SetEnd(end);
    host::ObjectId made;
    double measured = 0;
    if (RuleComn_rootBlock(&line, start, end, &made, &measured) != 0 || made.IsNull())
        return {};
    length = start.DistanceTo(end);
    return made;
}

// A bend block from the corner arc at the last part's route point nearer the arc's middle.
host::ObjectId MakeBend(host::Arc& arc, const host::ObjectIdList& route)
{
    if (route.empty() || arc.Radius() <= 0)
        return {};
    const std::optional<RoutePoints> points = RoutePointsOf(route.back());
    if (!points)
        return {};
    const kxcomn::esg::Arcs shape{{arc.Center().x, arc.Center().y},
                                  arc.Radius(),
                                  arc.StartAngleRad() * 180.0 / 3.14159265358979323846,
                                  arc.EndAngleRad() * 180.0 / 3.14159265358979323846};
    const kxcomn::esg::Point middle = tarvo::wiring::ArcMiddlePoint(shape);
    const host::Point3d mid(middle.x, middle.y, 0);
    const host::Point3d at =
        points->start.DistanceTo(mid) < points->end.DistanceTo(mid) ? points->start : points->end;
    host::ObjectId bend;
    if (RuleComn_createArcBlock(&arc, at, &bend) != 0)
        return {};
    return bend;
}

// The records and the group of a new part; it is appended to the route.
void FinishPart(host::ObjectId part, host::ObjectIdList& route, CWiringView& palette,
                std::optional<double> length, const std::wstring& workDivision)
{
    auto& state = WiringDrag();
    const bool piece = GetWiringPartKind(part) == kPiece;
    tarvo::wiring::WiringRecordInputs inputs = tarvo::wiring::RecordInputsOf(palette);
    inputs.workDivision = workDivision;
    (void)tarvo::wiring::WritePartRecords(part, inputs, length, !piece);
    const host::ObjectId last = route.empty() ? host::ObjectId() : route.back();
    if (piece && !last.IsNull() && GetWiringPartKind(last) == kEquipment) {
        tarvo::wiring::WriteRiseFromEquipment(part, last);
        // A route drawn from equipment is linked to it as one that ends there, so that the
        // equipment's moves and its erasure reach the piece.
        tarvo::wiring::LinkStartEquipment(part, last);
    }
    if (state.currentRouteGroup.IsNull()) {
        state.currentRouteGroup = RuleComn_getGroupID(part, kCommitRouteKind);
        if (state.currentRouteGroup.IsNull()) {
            state.currentRouteGroup = KxceComn_NewAnonymousGroup();
            JoinGroup(state.currentRouteGroup, part);
            AddOnce(palette.m_groupIds, state.currentRouteGroup);
        }
    } else {
        JoinGroup(state.currentRouteGroup, part);
    }
    if (!last.IsNull() && GetWiringPartKind(last) == kEquipment &&
        RuleComn_getGroupID(last, kCommitRouteKind).IsNull())
        JoinGroup(state.currentRouteGroup, last);
    route.push_back(part);
    if (piece || !palette.m_madeIds.empty())
        AddOnce(palette.m_madeIds, part);
    (void)KxceComn_AutoHideEntity(part);
}

// The new part is drawn as its preview was: on its layer, with its linetype, line weight and
// colour.
void TakeDisplayOf(const host::Entity& preview, host::ObjectId part)
{
    KxComn_ExChangeProperties(part, preview.Layer().c_str(), preview.Linetype().c_str(),
                              static_cast<int>(preview.GetLineWeight()), preview.ColorIndex(), 0, 0);
}

// The branch marks and junction entities of the preview ("Tees...", "RB2 <id>", "RB3 <id>") and
// the one-sided branch arc ("RBT") are no parts of their own.
bool IsBranchMark(const dragdata& drag, std::size_t index)
{
    if (index >= drag.entityTexts.size())
        return false;
    const std::wstring& text = drag.entityTexts[index];
    return text.starts_with(L"Tees") || text.starts_with(L"RB2") || text.starts_with(L"RB3") ||
           text == L"RBT";
}

// A symbol placed right after a symbol takes its place: the old one goes and the pieces joined
// to it are rebuilt to meet the new one; after a piece, the piece is rebuilt to meet it. The new
// part joins the last part's group.
void JoinToLastPart(host::ObjectIdList& route, CWiringView& palette, host::ObjectId part)
{
    if (route.empty())
        return;
    const host::ObjectId last = route.back();
    const int lastKind = GetWiringPartKind(last);
    const int kind = GetWiringPartKind(part);
    const host::ObjectId group = RuleComn_getGroupID(last, kCommitRouteKind);
    if (lastKind == kPiece) {
        RebuildLastToMeet(route, palette, part);
        JoinGroup(group, part);
        return;
    }
    const bool bothSymbols = (lastKind == 2 || lastKind == 3) && (kind == 2 || kind == 3);
    if (!bothSymbols || RoutePointsOf(last))
        return;
    AddOnce(palette.m_groupIds, group);
    host::ObjectIdList pieces;
    int count = 0;
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, last, pieces, &count, 1, kCommitRouteKind);
    route.pop_back();
    std::erase(palette.m_madeIds, last);
    (void)RuleComn_eraseAll(last);
    for (const host::ObjectId piece : pieces) {
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&RebuildWiringPiece, piece, part, made, &palette.m_groupIds,
                                 kCommitRouteKind, false, false, false) != 0 ||
            made.empty())
            continue;
        UpdateEquipmentWiringRecord(made);
        for (const host::ObjectId id : made) {
            std::erase(route, piece);
            AddOnce(route, id);
        }
    }
    JoinGroup(group, part);
}

// A pattern keeps its turn and size in its definition; the reference has none.
void SettlePattern(host::ObjectId pattern)
{
    auto reference = host::OpenForWrite<host::BlockReference>(pattern);
    if (!reference || PipeComn_RedrawBlockRotated(*reference, false) != 0)
        return;
    (void)reference->SetRotationRad(0);
    (void)reference->SetScaleFactors(host::Scale3d(1, 1, 1));
}

// Step 4: the junction marks of the preview go into the branch block their text names, when
// that id still names a live object of this drawing; all marks leave the preview.
void TakeJunctionMarks(dragdata& drag)
{
    CDrag* preview = drag.drag;
    if (preview == nullptr)
        return;
    host::Database* db = host::WorkingDatabase();
    for (int i = preview->Length(); i-- > 0;) {
        int enabled = 0;
        std::wstring text;
        const host::Entity* entity = preview->At(i, &enabled, &text);
        if (entity == nullptr || !(text.starts_with(L"RB2") || text.starts_with(L"RB3") ||
                                   text.starts_with(L"Tees")))
            continue;
        if (enabled != 0 && text.size() > 4 && db != nullptr)
            if (const auto branch = tarvo::wiring::BranchIdOfMark(text, *db))
                (void)AddJunctionToBranchBlock(*branch, *entity);
        preview->Remove(i, 0);
    }
}

// Where the new segment leaves the branch block: its connection point that no rebuilt piece of
// the wire ends at, nearest the rubber line's start; its insertion point without one.
host::Point3d BranchArmStart(const dragdata& drag, host::ObjectId branch,
                             const host::ObjectIdList& replaced)
{
    const host::Line* rubber = WiringDrag_FindRubberLine(drag);
    const host::Point3d from = rubber != nullptr ? rubber->Start() : drag.point;
    std::vector<host::Point3d> wireEnds;
    for (const host::ObjectId piece : replaced)
        if (const std::optional<RoutePoints> points = RoutePointsOf(piece)) {
            wireEnds.push_back(points->start);
            wireEnds.push_back(points->end);
        }
    std::vector<host::Point3d> points;
    host::ObjectId id = branch;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    std::optional<host::Point3d> best;
    for (const host::Point3d& point : points) {
        const bool onWire = std::any_of(wireEnds.begin(), wireEnds.end(), [&](const auto& end) {
            return end.DistanceTo(point) < kCommitSamePoint;
        });
        if (!onWire && (!best || point.DistanceTo(from) < best->DistanceTo(from)))
            best = point;
    }
    return best.value_or(RuleComn_getInsertPos(branch));
}

// Step 2: the start equipment's work division, when 277 asks for it.
std::wstring CarriedDivision(const host::ObjectIdList& route, const CWiringView& palette)
{
    if (route.empty() || GetWiringPartKind(route.front()) != kEquipment ||
        !tarvo::duct::controls::IsChecked(palette.Item(tarvo::wiring::view_ids::kWorkDivision)))
        return {};
    return tarvo::wiring::CarriedWorkDivision(route.front());
}

}  // namespace

namespace tarvo::wiring {

std::optional<host::ObjectId> BranchIdOfMark(const std::wstring& text, const host::Database& db)
{
    const std::size_t blank = text.find(L' ');
    if (blank == std::wstring::npos || blank + 1 >= text.size())
        return std::nullopt;
    const host::ObjectId id = WiringEquipmentIdFromText(text.substr(blank + 1));
    if (id.IsNull() || !db.OwnsId(id) || !id.IsValid() || id.IsErased())
        return std::nullopt;
    return id;
}

int GetWiringPartKind(host::ObjectId part)
{
    std::array<wchar_t, 1024> name{};
    if (part.IsNull() || KxComn_GetIDByBlockName(part, name.data()) != 0)
        return -1;
    const std::wstring_view text = name.data();
    if (text.starts_with(L"KK"))
        return 0;
    if (text.starts_with(L"RT"))
        return 1;
    if (text.starts_with(L"RBS"))
        return 7;
    if (text.starts_with(L"RBT"))
        return 3;
    if (text.starts_with(L"RB"))
        return 2;
    return -1;
}

}  // namespace tarvo::wiring

int CommitWiringDrag(dragdata& drag, host::ObjectIdList& route, CWiringView& palette)
{
    TakeStartPart(route);
    const std::wstring division = CarriedDivision(route, palette);
    tarvo::wiring::SegmentEnds segment;
    host::ObjectId branch;
    host::ObjectIdList replaced;
    if (CommitWiringBranch(drag, route, palette, branch, replaced) != 0 && !branch.IsNull())
        segment.start = BranchArmStart(drag, branch, replaced);
    TakeJunctionMarks(drag);
    tarvo::wiring::JoinSegmentToSnappedPiece(drag, route, palette, segment);
    CDrag* preview = drag.drag;
    for (std::size_t i = 0; i < drag.entities.size(); ++i) {
        if (drag.entityEnabled[i] == 0 || IsBranchMark(drag, i))
            continue;
        host::Entity* entity = drag.entities[i];
        std::optional<double> length;
        host::ObjectId made;
        if (auto* line = dynamic_cast<host::Line*>(entity)) {
            std::unique_ptr<host::Line> copy(static_cast<host::Line*>(line->Clone().release()));
            made = MakePiece(*copy, route, palette, segment, length);
            if (made.IsNull())
                continue;
        } else if (auto* arc = dynamic_cast<host::Arc*>(entity)) {
            made = MakeBend(*arc, route);
            if (made.IsNull())
                continue;
        } else {
            std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(entity->Clone().release()));
            if (RuleComn_addEntity(copy.get(), &made) != 0)
                continue;
            (void)copy.release();
            if (i < drag.entityTexts.size() && drag.entityTexts[i] == L"pattern")
                SettlePattern(made);
        }
        TakeDisplayOf(*entity, made);
        if (i < drag.entityTexts.size() && drag.entityTexts[i].starts_with(L"EM ")) {
            // The end symbol: the last piece is rebuilt to meet it; its records follow the
            // end-symbol rule, not the route's.
            JoinToLastPart(route, palette, made);
            tarvo::wiring::GiveEndSymbolRecords(made, route.empty() ? host::ObjectId() : route.back());
            route.push_back(made);
            continue;
        }
        if (GetWiringPartKind(made) != kPiece)
            JoinToLastPart(route, palette, made);
        FinishPart(made, route, palette, length, division);
    }
    if (preview != nullptr)
        preview->RemoveAll(0);
    return 0;
}
