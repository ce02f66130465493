// The route continuation's accepted point: the palette is restored after the segment, the
// segment is committed, the route-end points are taken from the last straight piece and the
// route joins the located part or goes on (route_join.h).
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join.h"
#include "tarvo/duct/route/route_rise_chain.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"

#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

bool IsRectStraightPiece(host::ObjectId part)
{
    if (part.IsNull() || DuctCore_GetPartKind(part) != 1)
        return false;
    std::wstring shape;
    KxceComn_GetAttValue(shape, L"S016", nullptr, part);
    return shape == L"KAKU";
}

// The length points of the last straight piece and the edge points beside its end; the drag's
// base point (and, with more than one piece, the current point and the join point) move to
// the route end of the palette's drawing mode.
void TakeRouteEndPoints(ContinueCall& call, DuctRouteState& route, host::Point3d& joinPoint)
{
    if (route.TwoStepTurn == 0 && call.pieces->empty()) {
        if (route.TwoStepTurnNext != 0) {
            route.TwoStepTurnNext = 0;
            route.TwoStepTurn = 1;
        }
        return;
    }
    const bool round = ChoicesOf(*call.palette).Round();
    const double size = host::WtoF(round ? call.palette->m_strSizeD : call.palette->m_strSizeW);
    const host::ObjectId last = call.pieces->empty() ? host::ObjectId::kNull : call.pieces->back();
    const std::vector<host::Point3d> lengthPoints =
        last.IsNull() ? std::vector<host::Point3d>{}
                      : PartPointsOn(last, &KXLENGTH_LAYER);
    if (DuctCore_GetPartKind(last) == 1 && lengthPoints.size() >= 2) {
        route.LastAxisStart = lengthPoints[0];
        route.LastAxisEnd = lengthPoints[1];
        host::Point3d rightStart, leftStart;
        DuctCore_OffsetSegmentBothSides(route.LastAxisStart, route.LastAxisEnd, size / 2.0,
                                        leftStart, route.EdgeLeftEnd, rightStart,
                                        route.EdgeRightEnd);
        route.EdgeLeftEnd.z = 0.0;
        route.EdgeRightEnd.z = 0.0;
        const int mode = call.palette->m_nReferenceSide;
        const host::Point3d base = mode == 1   ? route.EdgeLeftEnd
                                   : mode == 3 ? route.EdgeRightEnd
                                               : route.LastAxisEnd;
        call.dragObject->SetBasePoint(base);
        if (call.pieces->size() > 1) {
            call.drag->point = base;
            joinPoint = base;
        }
    }
    if (route.TwoStepTurn != 0) {
        route.TwoStepTurn = 0;
        route.TwoStepTurnNext = 0;
    } else if (route.TwoStepTurnNext != 0) {
        route.TwoStepTurnNext = 0;
        route.TwoStepTurn = 1;
    }
}

// A route begun on a fitting or symbol has just committed its first straight piece: the piece
// is joined to the fitting again, so that its length counts from the fitting's position.
void RejoinLoneFirstPart(const host::ObjectIdList& pieces)
{
    if (pieces.size() != 2 || DuctCore_GetPartKindDetail(pieces[0]) <= 1 ||
        DuctCore_GetPartKindDetail(pieces[1]) != 1)
        return;
    DuctCore_JoinPartToRoute(pieces[0], pieces[1]);
}

}  // namespace

int AcceptRoutePoint(ContinueCall& call)
{
    DuctRouteState& route = DuctEngine().route;
    tarvo::duct::DuctPaletteModel* palette = call.palette;
    // The pane shows the attributes of the route being started; once a point is accepted the
    // route is under way and the pane is put away.
    HideRouteAttrPane();
    std::wstring centre;
    DuctCore_GetCenterHeightText(centre, palette);
    route.StartHeight = host::WtoF(centre);
    route.LastWidth = host::WtoF(palette->m_strSizeW);
    route.LastDepth = host::WtoF(palette->m_strSizeH);
    route.LastDiameter = host::WtoF(palette->m_strSizeD);

    if (route.RiseActive == 2)
        TakeFirstOffsetStep(call);
    if (SamePoint(call.lineStart, call.drag->point, kContinuePointTolerance))
        return 0;

    host::Point3d accepted = call.drag->point;
    if (!route.LocatedObject.IsNull() || route.RiseActive == 2)
        (void)call.rubber->SetEnd(accepted);
    call.lineStart = call.rubber->Start();
    call.lineEnd = call.rubber->End();
    route.LocatedRectPiece = IsRectStraightPiece(route.LocatedObject) ? 1 : 0;

    CommitRoute(call.drag, *call.pieces, palette, {&accepted, true, true});
    palette->m_dragLimit = {};
    route.LocatedRectPiece = 0;
    route.EquipmentRiserStart = 0;
    route.RiserJoin = 0;
    host::Point3d joinPoint = accepted;
    route.SectionFlip = 0;
    route.SectionSingle = 0;
    route.OffsetStartActive = 0;
    route.OffsetStartDistance = 0.0;
    RepairRiseChain(*call.pieces, *palette);

    TakeRouteEndPoints(call, route, joinPoint);
    RejoinLoneFirstPart(*call.pieces);

    route.RiseOffset = 0.0;
    route.DepthChange = 0.0;
    route.UpperOffset = 0.0;
    route.LowerOffset = 0.0;
    route.StartSymbolDepth = 0.0;
    route.DetailKindMode = 0;

    if (!route.LocatedObject.IsNull())
        return JoinLocatedPart(call, joinPoint);
    return ContinueWithoutJoin(call, joinPoint);
}

}  // namespace tarvo::duct
