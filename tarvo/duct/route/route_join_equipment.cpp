// The route continuation's join to equipment (route_join_equipment.h).
#include "tarvo/duct/route/route_join_equipment.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/plane_link_ops.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/duct/route/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace tarvo::duct {
namespace {

constexpr int kEquipmentRiserPreview = 16;
constexpr int kEquipmentRiserAltPreview = 17;
constexpr int kRiserElbowSymbol = 51;  // "RBSL"
constexpr double kEquipmentBaseRun = 600.0;
constexpr int kRiseUp = 1;
constexpr int kRiseDown = 2;

double EquipmentJoinNumber(host::ObjectId part, const wchar_t* id)
{
    std::wstring value;
    KxceComn_GetAttValue(value, id, nullptr, part);
    return host::WtoF(value);
}

// A straight last piece meeting the equipment's support at another height than its own level
// carries the difference in its S390.
void AddSupportDifference(host::ObjectId last, host::ObjectId equipment, const host::Point3d& at)
{
    if (DuctCore_GetPartKind(last) != 1)
        return;
    const double support = KxceComn_UpdateSupportPoint(equipment, at, 5);
    const double level = EquipmentJoinNumber(last, L"S401");
    if (support == level)
        return;
    const double s390 = EquipmentJoinNumber(last, L"S390") + std::fabs(support - level);
    DuctCore_SetAttrValue(last, L"S390", host::Format(L"%.*g", 15, s390));
}

// The rebuilt piece keeps the link to its plane: its KX_PLANE record names the plane again with
// the plane's direction letter (and, for "F", the reference angle), and the plane names it.
void RelinkRebuiltPiece(host::ObjectId rebuilt)
{
    host::ObjectId plane;
    if (DuctCore_GetPlaneId2(rebuilt, plane) != 0 || plane.IsNull())
        return;
    std::wstring side;
    DuctCore_GetPlaneItemAngle(rebuilt, side, nullptr);
    const host::StringList items = DirectionLinkItems(side);
    (void)KxceComn_SetPlane(plane, rebuilt, &items, tarvo::kPlaneLinkApp);
    (void)DuctCore_SetPlaneInDoc(plane, rebuilt, {side});
}

// A riser into equipment at another height: the riser preview from the segment's start to its
// end is committed with the equipment as the route's last object, and the piece before the
// equipment is rebuilt up to the committed riser.
void JoinEquipmentWithRiser(ContinueCall& call, host::ObjectId equipment)
{
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;
    route.PreviewKind = kEquipmentRiserPreview;
    route.RouteEndJoin = 1;
    (void)DuctCore_DrawRoutePreview(route.PreviewKind, call.dragObject, call.lineStart,
                                    call.lineEnd, {}, {}, {}, call.palette);
    route.RouteEndJoin = 0;
    {
        // The riser's junction along the segment, from its end back to its start.
        auto temporary = std::make_unique<host::Line>(call.lineEnd, call.lineStart);
        if (route.PreviewKind == kEquipmentRiserPreview)
            (void)DuctCore_JoinEquipmentRiser(call.drag, call.palette, temporary.get(), equipment);
        else if (route.PreviewKind == kEquipmentRiserAltPreview)
            (void)DuctCore_JoinEquipmentRiserAlt(call.drag, call.palette, temporary.get(),
                                                 equipment);
    }
    const host::ObjectId before = pieces.empty() ? host::ObjectId::kNull : pieces.back();
    pieces.push_back(equipment);
    route.RiserPiece = equipment;
    route.LocatedObject = host::ObjectId::kNull;
    route.RiserJoin = 1;
    route.RiserIntoEquipment = 1;
    CommitRoute(call.drag, pieces, call.palette, {nullptr, true, true});
    route.RiserJoin = 0;
    route.RiserIntoEquipment = 0;

    host::Point3d start, end;
    if (DuctCore_GetPartKind(before) != 1 || pieces.empty() ||
        RuleComn_rootPoint(before, start, end, false) != 0)
        return;
    host::Point3d towards = end;
    (void)RuleComn_rootReplace2(before, pieces.back(), towards, nullptr, 2);
    if (pieces.size() == 3 && DuctCore_GetPartKindDetail(pieces[2]) == kRiserElbowSymbol) {
        host::ObjectId symbol = pieces[2];
        host::Point3d nearest = towards;
        if (KxComn_GetNearConnectPoint(symbol, start, nearest, nullptr) == 0)
            towards = nearest;
    }
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, before, start, towards, 2, 2);
    if (rebuilt.IsNull())
        return;
    // Only the piece that was rebuilt is replaced: another unclassified or erased entry of the
    // list is not this piece.
    std::replace(pieces.begin(), pieces.end(), before, rebuilt);
    RelinkRebuiltPiece(rebuilt);
    DuctCore_Draw3DInPlan(rebuilt, k3DChangedObject, 0);
}

// One step of the offset as the drag shows it before its point is accepted: the 45-degree
// fitting at `from` between the legs towards `back` and `to`, and the piece preview and segment
// line from `from` to `to`, continued from the route's end; then its commit at the palette's
// new height.
void CommitOffsetStep(dragdata& drag, tarvo::duct::DuctPaletteModel& palette,
                      host::ObjectIdList& pieces, int preview, const host::Point3d& from,
                      const host::Point3d& back, const host::Point3d& to)
{
    DuctEngine().route.PreviewKind = preview;
    (void)DuctCore_DrawRoutePreview(preview, drag.drag, from, back, to, {}, {}, &palette);
    host::Line* line = DuctCore_MakeDragLine(from, to, &drag, &palette);
    DuctCore_SetDragPieceVisibility(drag.drag, palette.IsToolCheckOn());
    if (line != nullptr && !pieces.empty())
        (void)DuctCore_DragFromRouteEnd(&drag, &palette, line, pieces.back(), nullptr);
    CommitRoute(&drag, pieces, &palette, {nullptr, true, true});
}

// The base run ends at the equipment's port: where the fittings of the offset moved it off, it
// is rebuilt from its start to the port.
void ReachPort(host::ObjectIdList& pieces, const host::Point3d& port)
{
    if (pieces.empty() || DuctCore_GetPartKind(pieces.back()) != 1)
        return;
    const host::ObjectId base = pieces.back();
    host::Point3d a, b;
    if (RuleComn_rootPoint(base, a, b, false) != 0)
        return;
    if (SamePoint(a, port, kContinuePointTolerance) || SamePoint(b, port, kContinuePointTolerance))
        return;
    const host::Point3d from = a.DistanceTo(port) >= b.DistanceTo(port) ? a : b;
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, base, from, port, 2, 2);
    if (rebuilt.IsNull())
        return;
    std::replace(pieces.begin(), pieces.end(), base, rebuilt);
    DuctCore_Draw3DInPlan(rebuilt, k3DChangedObject, 0);
}

}  // namespace

int JoinEquipment(ContinueCall& call, host::ObjectId equipment)
{
    DuctRouteState& route = DuctEngine().route;
    route.EvenConnectPoint = IsEvenConnectPart(equipment) != 0 ? call.drag->point : host::Point3d{};
    route.FittingStartHeight = DuctCore_GetS401Value(equipment);
    const host::ObjectId last = call.pieces->empty() ? host::ObjectId::kNull : call.pieces->back();
    if (route.FittingStartHeight == route.CurrentHeight) {
        (void)RuleComn_kikiHide(equipment, last);
    } else if (call.sectionDrawing) {
        (void)RuleComn_kikiHide(equipment, last);
        host::ObjectId planGroup;
        DuctCore_GetPlanGroupId(planGroup, last);
        if (!planGroup.IsNull())
            DuctCore_AddToPlanGroup(planGroup, equipment);
    } else if (route.RiserChoice == 0) {
        // No riser into the equipment: a two-step offset to its height when the riser list
        // asks for one, else the equipment is only hidden under the route.
        if (route.RiserFlag == 2 &&
            DuctCore_ConnectEquipmentWithRise(call.drag, call.palette, route.DragMode, *call.pieces,
                                              last, equipment, call.lineStart, call.lineEnd) != 0)
            return 2;
        (void)RuleComn_kikiHide(equipment, last);
        return 2;
    } else {
        JoinEquipmentWithRiser(call, equipment);
    }
    const host::ObjectId end = call.pieces->empty() ? host::ObjectId::kNull : call.pieces->back();
    AddSupportDifference(end, equipment, call.lineEnd);
    return 2;
}

}  // namespace tarvo::duct

int DuctCore_ConnectEquipmentWithRise(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                      int branchStyle, host::ObjectIdList& pieces,
                                      host::ObjectId last, host::ObjectId equipment,
                                      const host::Point3d& start, const host::Point3d& end)
{
    using namespace tarvo::duct;
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || pieces.empty() ||
        pieces.back() != last || DuctCore_GetPartKind(last) != 1)
        return 0;
    DuctRouteState& route = DuctEngine().route;
    const double target = DuctCore_GetS401Value(equipment);
    const double change = target - route.CurrentHeight;
    const double run = std::hypot(end.x - start.x, end.y - start.y);
    if (change == 0.0 || run <= std::fabs(change) + kEquipmentBaseRun)
        return 0;
    const host::Vector3d along{(end.x - start.x) / run, (end.y - start.y) / run, 0.0};
    const host::Point3d offsetEnd = end - along * kEquipmentBaseRun;
    const host::Point3d offsetStart = offsetEnd - along * std::fabs(change);

    // The level run keeps its start; the commit of the first 45-degree fitting on it cuts off
    // the part beyond the fitting (the riser flag's rule).
    host::Point3d pieceStart, pieceEnd;
    if (RuleComn_rootPoint(last, pieceStart, pieceEnd, false) != 0)
        return 0;
    const host::Point3d kept =
        pieceStart.DistanceTo(end) >= pieceEnd.DistanceTo(end) ? pieceStart : pieceEnd;

    std::wstring centre;
    DuctCore_GetCenterHeightText(centre, palette);
    const int rise = change > 0.0 ? kRiseUp : kRiseDown;
    palette->m_strRiseHeight = centre;
    palette->m_nLevelChange = rise;
    route.RiseMode = rise;
    route.DragMode = branchStyle;
    const int preview = 11 + rise;

    // The 45-degree run to the equipment's height, then the base run at it.
    const double startHeight = route.CurrentHeight;
    route.SlopeStartHeight = static_cast<int>(host::WtoF(centre));
    route.RiseActive = 2;
    DuctCore_SetCenterHeight(palette, host::WtoF(centre) + change, 0, 0.0);
    const std::size_t offsetAt = pieces.size();
    CommitOffsetStep(*drag, *palette, pieces, preview, offsetStart, kept, offsetEnd);
    route.RiseActive = 1;
    route.PreviousHeight = startHeight;
    route.CurrentHeight = target;
    CommitOffsetStep(*drag, *palette, pieces, preview, offsetEnd, offsetStart, end);
    ReachPort(pieces, end);
    // The piece of the 45-degree run, when the fittings leave room for one, lies midway
    // between the two heights.
    for (std::size_t i = offsetAt; i + 1 < pieces.size(); ++i)
        if (DuctCore_GetPartKind(pieces[i]) == 1) {
            DuctCore_SetAttrValue(pieces[i], L"S401",
                                  host::Format(L"%.*g", 15, (startHeight + target) / 2.0));
            break;
        }
    route.RiseActive = 0;
    route.RiseMode = 0;
    palette->m_nLevelChange = 0;
    (void)RuleComn_kikiHide(equipment, pieces.back());
    return 1;
}

int DuctCore_JoinEquipmentRiser(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                host::Line* line, host::ObjectId equipment)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || line == nullptr)
        return -1;
    return DuctCore_DragEquipmentRiserElbow(drag, palette, line, equipment);
}

int DuctCore_JoinEquipmentRiserAlt(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId equipment)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || line == nullptr)
        return -1;
    return DuctCore_DragEquipmentRiserIncline(drag, palette, line, equipment);
}
