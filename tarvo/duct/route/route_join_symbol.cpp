// The join of the route continuation to a level symbol of the plain kind ("RBS-" or "RBS" and a
// digit): the symbol's sizes stand as the start sizes while the joint is committed, the run
// along or across the symbol's double-line direction decides the symbol side, and the piece
// before the symbol is rebuilt up to it.
#include "tarvo/duct/route/route_join_symbol.h"

#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_continue_steps.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/shared/attribute_routines.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/linked/section_link_helpers.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/routeedit/fitting_para_reads.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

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

int DuctCore_JoinSymbolAlong(CDrag& drag, CDuctView* /*palette*/, const host::Line& line,
                             host::ObjectId symbol)
{
    // The run's direction: from the segment's start (the line's end) into the symbol.
    const host::Vector3d run = line.Start() - line.End();
    if (run.Length() == 0.0)
        return 0;
    return PlaceSymbolJoint(drag, line, symbol, std::atan2(run.y, run.x));
}

int DuctCore_JoinSymbolAcross(CDrag& drag, CDuctView* /*palette*/, const host::Line& line,
                              host::ObjectId symbol)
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
    if (DuctCore_GetPartKind(before) == 1 && !pieces.empty()) {
        host::Point3d first, second;
        host::ObjectId last = pieces.back();
        if (RuleComn_rootPoint(before, first, second, false) == 0) {
            host::Point3d near = second;
            if (KxComn_GetNearConnectPoint(last, first, near, nullptr) == 0) {
                const host::ObjectId rebuilt = RuleComn_rootMerge(
                    &DuctCore_RebuildPieceFromLine, before, first, near, 2, 2);
                if (!rebuilt.IsNull())
                    for (host::ObjectId& id : pieces)
                        if (id == before)
                            id = rebuilt;
            }
        }
    }
    if (side.along)
        for (std::size_t i = joinedFrom; i < pieces.size(); ++i)
            if (!pieces[i].IsNull())
                KxceComn_RehideRoutes(pieces[i]);
    route.SymbolJoin = 0;
    return parallel;
}

}  // namespace tarvo::duct
