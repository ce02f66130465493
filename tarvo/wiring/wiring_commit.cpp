// The commit of the wiring drag.
#include "tarvo/wiring/wiring_commit.h"

#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/shared/wiring_links.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_equipment_end.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"
#include "tarvo/wiring/wiring_piece_records.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using tarvo::wiring::GetWiringPartKind;
using tarvo::wiring::WiringDrag;

constexpr int kCommitRouteKind = 3;
constexpr int kEquipment = 0;
constexpr int kPiece = 1;
constexpr int kRiser = 7;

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
                         std::optional<double>& length)
{
    host::Point3d start = line.Start();
    const host::Point3d end = line.End();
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
        if (kind == 2 || kind == 3) {
            host::Point3d facing;
            if (RuleComn_rootReplace3({end, start}, last, facing) == 0)
                start = facing;
        } else if (kind == kRiser || (kind < 0 && kind != kEquipment)) {
            // A riser or other part: the line starts at its connection point nearest the end.
            (void)RuleComn_rootReplace3({end, start}, last, start);
        }
    }
    line.SetStart(start);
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
    if (piece && !last.IsNull() && GetWiringPartKind(last) == kEquipment)
        tarvo::wiring::WriteRiseFromEquipment(part, last);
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
    CDrag* preview = drag.drag;
    for (std::size_t i = 0; i < drag.entities.size(); ++i) {
        if (drag.entityEnabled[i] == 0 || IsBranchMark(drag, i))
            continue;
        host::Entity* entity = drag.entities[i];
        std::optional<double> length;
        host::ObjectId made;
        if (auto* line = dynamic_cast<host::Line*>(entity)) {
            std::unique_ptr<host::Line> copy(static_cast<host::Line*>(line->Clone().release()));
            made = MakePiece(*copy, route, palette, length);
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
        }
        TakeDisplayOf(*entity, made);
        if (!route.empty() && GetWiringPartKind(made) != kPiece &&
            GetWiringPartKind(route.back()) == kPiece) {
            const host::ObjectId group = RuleComn_getGroupID(route.back(), kCommitRouteKind);
            RebuildLastToMeet(route, palette, made);
            JoinGroup(group, made);
        }
        FinishPart(made, route, palette, length, division);
    }
    if (preview != nullptr)
        preview->RemoveAll(0);
    return 0;
}
