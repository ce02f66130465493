// The join of the route continuation to a level symbol of the plain kind ("RBS-" or "RBS" and a
// digit): the symbol's sizes stand as the start sizes while the joint is committed, the run
// along or across the symbol's double-line direction decides the symbol side, and the piece
// before the symbol is rebuilt up to it.
#include "tarvo/duct/route/route_join_symbol.h"

#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/route/route_commit_order.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace tarvo::duct {
namespace {

double SymbolNumber(host::ObjectId symbol, const wchar_t* id)
{
    std::wstring value;
    KxceComn_GetAttValue(value, id, nullptr, symbol);
    return host::WtoF(value);
}

// The last fitting of the drag's preview: the block reference nearest the end of the list.
host::BlockReference* LastPreviewFitting(CDrag& drag)
{
    for (int i = drag.Length() - 1; i >= 0; --i)
        if (auto* fitting = host::Cast<host::BlockReference>(drag.At(i)))
            return fitting;
    return nullptr;
}

// The preview's last fitting placed at the symbol's connection point nearest the line's start,
// turned to angleRad.
int PlaceSymbolJoint(CDrag& drag, const host::Line& line, host::ObjectId symbol, double angleRad)
{
    host::BlockReference* joint = LastPreviewFitting(drag);
    if (joint == nullptr)
        return 0;
    host::Point3d from = line.Start();
    host::Point3d at;
    if (KxComn_GetNearConnectPoint(symbol, from, at, nullptr) != 0)
        return 0;
    if (joint->SetPosition(at) != host::Status::Ok ||
        joint->SetRotationRad(angleRad) != host::Status::Ok)
        return 0;
    return 1;
}

// The carry-over into the linked drawing passes the whole list given for the scope.
class WholeRouteCarried {
public:
    WholeRouteCarried() : m_saved(LinkedCarry().wholeRoute) { LinkedCarry().wholeRoute = true; }
    ~WholeRouteCarried() { LinkedCarry().wholeRoute = m_saved; }
    WholeRouteCarried(const WholeRouteCarried&) = delete;
    WholeRouteCarried& operator=(const WholeRouteCarried&) = delete;

private:
    bool m_saved;
};

// A plan drawing of a linked plan and section pair.
bool InLinkedPlan(const ContinueCall& call)
{
    const host::Document* current = host::DocumentManager::Get().Current();
    return !call.sectionDrawing && current != nullptr && !CSecCtrl::IsSectionDocument(current) &&
           CSecCtrl::FindPlanOfDocument(nullptr, current) != 0;
}

// After the joint is committed in a linked plan: a run parallel to the symbol carries its last
// piece and the rebuilt piece into the section (replacing the counterpart the fifth piece from
// the end names) and links the rebuilt piece to its counterpart; the route's members from the
// symbol on are carried as a whole; and the symbol is kept for re-planing with the plane of
// the route's last part, unless that is a riser tee ("RBSTH", "RBSTN").
void CarrySymbolJoin(const ContinueCall& call, host::ObjectId symbol, host::ObjectId rebuilt,
                     bool parallel)
{
    if (!InLinkedPlan(call))
        return;
    const host::ObjectIdList& pieces = *call.pieces;
    if (parallel && !rebuilt.IsNull() && !pieces.empty()) {
        const bool named = pieces.size() >= 5;
        const std::wstring handle =
            named ? DuctCore_GetPlaneHandleText(pieces[pieces.size() - 5]) : std::wstring();
        DuctCore_SyncLinkedDrawing({pieces.back(), rebuilt}, call.palette,
                                   named ? &handle : nullptr, 0, nullptr);
        (void)DuctCore_LinkSectionPiece(rebuilt);
    }
    host::ObjectIdList ordered, marks;
    (void)DuctCore_OrderGroupMembers(host::ObjectId::kNull, {symbol}, ordered, marks);
    host::ObjectIdList distinct;
    for (const host::ObjectId id : ordered)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end())
            distinct.push_back(id);
    if (!distinct.empty()) {
        const WholeRouteCarried whole;
        DuctCore_SyncLinkedDrawing(distinct, call.palette, nullptr, 0, nullptr);
    }
    if (pieces.empty())
        return;
    const std::wstring lastName = PartNameOf(pieces.back());
    host::ObjectId plane;
    if (lastName.starts_with(L"RBSTH") || lastName.starts_with(L"RBSTN") ||
        DuctCore_GetPlaneId2(pieces.back(), plane) != 0 || plane.IsNull())
        return;
    RouteCommitState& state = DuctEngine().routeCommit;
    state.planeLinkParts.push_back(symbol);
    state.planeLinkPlanes.push_back(plane);
}

struct SetAsideSizes {
    double pieceWidth, pieceDepth, pieceDiameter, startWidth, startDepth, startDiameter;
};

}  // namespace

SymbolJoinSide ChooseSymbolJoinSide(bool rectangular, int dragMode, int styleValue, bool along)
{
    if (!rectangular)
        return styleValue % 3 == 1 ? SymbolJoinSide{true, 0} : SymbolJoinSide{false, 0};
    if (dragMode != 0) {
        const int rest = styleValue % 4;
        if (rest == 1 || rest == 2)
            return {true, along ? 1 : 0};
        return {false, 0};
    }
    const int rest = styleValue % 5;
    if (rest >= 1 && rest <= 3)
        return {true, along ? 1 : 0};
    return {false, 0};
}

bool RunsAlongSymbol(host::ObjectId symbol, const host::Point3d& start, const host::Point3d& end)
{
    std::wstring text;
    if (DuctCore_GetPartParaValue(symbol, L"複線角度:", text) != 0)
        return false;
    const int symbolAngle =
        ((static_cast<int>(std::lround(host::WtoF(text))) % 360) + 360) % 360;
    const int difference = std::abs(WholeDirectionDegrees(start, end) - symbolAngle);
    return difference == 0 || difference == 180;
}

int DuctCore_JoinSymbolAlong(CDrag& drag, tarvo::duct::DuctPaletteModel* /*palette*/,
                             const host::Line& line, host::ObjectId symbol)
{
    // The run's direction: from the segment's start (the line's end) into the symbol.
    const host::Vector3d run = line.Start() - line.End();
    if (run.Length() == 0.0)
        return 0;
    return PlaceSymbolJoint(drag, line, symbol, std::atan2(run.y, run.x));
}

int DuctCore_JoinSymbolAcross(CDrag& drag, tarvo::duct::DuctPaletteModel* /*palette*/,
                              const host::Line& line, host::ObjectId symbol)
{
    return PlaceSymbolJoint(drag, line, symbol,
                            GetBlockRotationDegrees(symbol) * std::numbers::pi / 180.0);
}

bool JoinPlainLevelSymbol(ContinueCall& call, host::ObjectId symbol)
{
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;
    route.SymbolJoin = 1;
    route.RouteEndJoin = 1;
    route.SymbolSide = 0;
    route.PreviewKind = 18;
    const SetAsideSizes aside{route.PieceWidth, route.PieceDepth,  route.PieceDiameter,
                              route.StartWidth, route.StartDepth, route.StartDiameter};

    // The symbol's sizes: a symbol that is round or placed alone keeps width and depth, one
    // turned with its route has them the other way round.
    route.StartDiameter = SymbolNumber(symbol, L"S120");
    const bool keeps = DuctCore_IsRoundShape(symbol) != 0 || DuctCore_IsSinglePlaced(symbol) != 0;
    route.StartWidth = SymbolNumber(symbol, keeps ? L"S121" : L"S122");
    route.StartDepth = SymbolNumber(symbol, keeps ? L"S122" : L"S121");

    const host::Point3d s = call.lineStart;
    const host::Point3d e = call.lineEnd;
    (void)DuctCore_DrawRoutePreview(18, call.dragObject, s, e, {}, {}, {}, call.palette);
    auto temporary = std::make_unique<host::Line>(e, s);
    route.StartSymbolRotation = GetBlockRotationDegrees(symbol);
    route.SymbolAngle = route.StartSymbolRotation;
    const bool rectangular = !ChoicesOf(*call.palette).Round();
    const bool along = RunsAlongSymbol(symbol, s, e);
    const SymbolJoinSide side =
        ChooseSymbolJoinSide(rectangular, route.DragMode, call.palette->m_nBranchMode, along);
    route.SymbolSide = side.symbolSide;
    if (call.dragObject != nullptr) {
        if (side.along) {
            (void)DuctCore_JoinSymbolAlong(*call.dragObject, call.palette, *temporary, symbol);
        } else {
            route.RouteEndJoin = 0;
            (void)DuctCore_JoinSymbolAcross(*call.dragObject, call.palette, *temporary, symbol);
            route.RouteEndJoin = 1;
        }
    }
    temporary.reset();

    const std::size_t joinedFrom = pieces.size();
    const host::ObjectId before = pieces.empty() ? host::ObjectId::kNull : pieces.back();
    pieces.push_back(symbol);
    route.LocatedObject = host::ObjectId::kNull;
    CommitRoute(call.drag, pieces, call.palette, {nullptr, true, true});
    route.RouteEndJoin = 0;
    route.PieceWidth = aside.pieceWidth;
    route.PieceDepth = aside.pieceDepth;
    route.PieceDiameter = aside.pieceDiameter;
    route.StartWidth = aside.startWidth;
    route.StartDepth = aside.startDepth;
    route.StartDiameter = aside.startDiameter;

    const bool parallel = rectangular && DuctCore_GetPartKind(before) >= 0 &&
                          DuctCore_IsParallelToPart(symbol, before) != 0;
    // The piece before the symbol, rebuilt from its first end to the symbol.
    host::ObjectId rebuiltPiece;
    if (DuctCore_GetPartKind(before) == 1 && !pieces.empty()) {
        host::Point3d first, second;
        host::ObjectId last = pieces.back();
        if (RuleComn_rootPoint(before, first, second, false) == 0) {
            host::Point3d near = second;
            if (KxComn_GetNearConnectPoint(last, first, near, nullptr) == 0) {
                const host::ObjectId rebuilt = RuleComn_rootMerge(
                    &DuctCore_RebuildPieceFromLine, before, first, near, 2, 2);
                if (!rebuilt.IsNull()) {
                    rebuiltPiece = rebuilt;
                    for (host::ObjectId& id : pieces)
                        if (id == before)
                            id = rebuilt;
                }
            }
        }
    }
    if (side.along)
        for (std::size_t i = joinedFrom; i < pieces.size(); ++i)
            if (!pieces[i].IsNull())
                KxceComn_RehideRoutes(pieces[i]);
    CarrySymbolJoin(call, symbol, rebuiltPiece, parallel);
    route.SymbolJoin = 0;
    return parallel;
}

}  // namespace tarvo::duct

int DuctCore_LinkSectionPiece(host::ObjectId id)
{
    tarvo::PartnerDocumentScope scope;
    if (!scope.IsOpen())
        return -1;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(id, *scope.Partner(), nullptr, &counterpart) != 0 ||
        counterpart.IsNull())
        return -1;
    const host::StringList items =
        tarvo::duct::DirectionLinkItems(tarvo::duct::PaletteDirectionCode());
    if (KxceComn_SetPlane(counterpart, id, &items, tarvo::kPlaneLinkApp) != 0 ||
        KxceComn_SetPlane(id, counterpart, &items, tarvo::kPlaneLinkApp) != 0)
        return -1;
    return 0;
}
