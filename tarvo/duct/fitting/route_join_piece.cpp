// The join of the dragged duct to a part of an existing route.
#include "tarvo/duct/fitting/route_join_piece.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/join_level_checks.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/duct/fitting/route_join_code.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace tarvo::duct {
namespace {

// Works out how the last piece of the dragged route meets the part the drag located.
// DuctCore_DragJoinRoutePiece reads the connection points and records of both, gathers what it
// learns in a RouteJoinFacts and lets DecideRouteJoin turn that into the joint code. The current
// duct sizes, the shape switch and the join flags live in the shared DuctEngine() state, so a call
// can change them as well as its output arguments. The located part must be set in that state
// before the call.
constexpr int kJoinRouteKind = 2;
constexpr int kRectangularTarget = 1;
// The look-up of attached blocks leaves out the route pieces.
constexpr int kWithoutRoutePieces = 1;

// What the target is: its records as the route holds them.
struct JoinTarget {
    host::ObjectId id;
    int shape = 0;
    double width = 0.0, height = 0.0, diameter = 0.0, level = 0.0;
};

// Takes a size of the target that differs from the drag's into the current duct sizes (the piece
// before the joint) and marks a change of shape; fills the facts' shape and size flags.
void CompareSizes(const JoinTarget& target, RouteJoinFacts& facts)
{
    // facts.rectangularTarget must already be filled, so FillLevelFacts runs first. On a change of
    // shape the sizes are not compared at all and sizeChanged stays false.
    DuctEngineState& engine = DuctEngine();
    FittingSizeSet& sizes = engine.fittingSizeSet;
    DuctRouteState& route = engine.route;
    const bool rectangularDuct = route.RectangularShape != 0;
    if (facts.rectangularTarget != rectangularDuct) {
        route.ShapeSwitch = rectangularDuct ? 0 : 1;
        facts.shapeChanged = true;
        return;
    }
    if (rectangularDuct) {
        // Equal areas do not prove equal sides: a 600 x 200 target passes this test against an
        // area of 120000 that came from 400 x 300, so width and height are compared one by one
        // below.
        if (route.PieceArea != target.width * target.height) {
            sizes.widthA = target.width;
            sizes.heightA = target.height;
            facts.sizeChanged = true;
            return;
        }
        if (sizes.widthB != target.width) {
            sizes.widthA = target.width;
            facts.sizeChanged = true;
        }
        if (sizes.heightA != target.height) {
            sizes.heightA = target.height;
            facts.sizeChanged = true;
        }
        return;
    }
    if (sizes.diameterB != target.diameter) {
        sizes.diameterA = target.diameter;
        facts.sizeChanged = true;
    }
}

// Fills only what the engine, the settings and the target record give. The open, height, section
// and h1/h2 facts are left for the caller, and wholeMillimetreRadius keeps its default.
void FillLevelFacts(const JoinTarget& target, RouteJoinFacts& facts)
{
    const DuctEngineState& engine = DuctEngine();
    const DuctRouteState& route = engine.route;
    facts.rectangularDuct = route.RectangularShape != 0;
    facts.rectangularTarget = target.shape == kRectangularTarget;
    facts.customerRvm = tarvo::Settings().rvmCustomer;
    facts.startLevel = route.StartHeight;
    facts.targetLevel = target.level;
    facts.secondLevel = route.PreviousHeight;
    facts.paletteSecondIndex = route.DragMode;
    facts.bottomLevel1 = route.OldBottomLevel;
    facts.bottomLevel2 = route.NewBottomLevel;
    facts.topLevel1 = route.OldTopLevel;
    facts.topLevel2 = route.NewTopLevel;
}

}  // namespace

std::optional<std::vector<host::Point3d>> TwoConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    // The count alone decides; a part with more than two points returns them all, and the caller
    // below uses the first two.
    if (points.size() < 2)
        return std::nullopt;
    return points;
}

host::Point3d OpenJoinPoint(const dragdata* drag, const host::Point3d& l, const host::Point3d& m,
                            int attachedCount, const host::ObjectIdList& attached)
{
    // A count of -1 from a failed look-up comes here too, like 0 or 2. With the corner 300 from L
    // and 900 from M the result is M.
    if (attachedCount != 1 || attached.empty()) {
        host::Point3d corner;
        (void)DuctCore_GetCornerIntersection(corner, drag, l, m);
        return l.DistanceTo(corner) < m.DistanceTo(corner) ? m : l;
    }
    // One fitting at the target: the new duct meets the end the fitting leaves free.
    host::Point3d nearest;
    double toL = 0.0, toM = 0.0;
    (void)RootComn_GetNearConnectPoint(attached.front(), l, nearest, toL);
    (void)RootComn_GetNearConnectPoint(attached.front(), m, nearest, toM);
    // Distances of 40 to L and 250 to M give L, 250 and 0 give M, and 0 to both gives L.
    return toL == 0.0 || (toM != 0.0 && toL < toM) ? l : m;
}

}  // namespace tarvo::duct

int DuctCore_DragJoinRoutePiece(dragdata* drag, const host::ObjectIdList& routeIds,
                                tarvo::duct::DuctPaletteModel* /*palette*/, int /*spare*/,
                                int& code, const host::Point3d& reference, host::Point3d& first,
                                host::Point3d& second, host::Point3d& third, int /*spare2*/,
                                int& heightDiffers)
{
    using namespace tarvo::duct;
    constexpr int kAlways = -1;
    // This test must precede back(), which has no defined result on an empty list.
    if (routeIds.empty())
        return kAlways;
    const auto ours = TwoConnectPoints(routeIds.back());
    if (!ours)
        return kAlways;
    DuctEngineState& engine = DuctEngine();
    JoinTarget target{engine.route.LocatedObject};
    const auto ends = TwoConnectPoints(target.id);
    if (!ends)
        return kAlways;
    // Last of the early exits: up to here neither an output argument nor the engine has been
    // written.
    const host::ObjectId group = FirstRouteGroupOfKind(target.id, kJoinRouteKind);
    if (group.IsNull())
        return kAlways;
    const host::Point3d g0 = (*ours)[0], l = (*ends)[0], m = (*ends)[1];

    (void)DuctCore_GetRouteShapeSize(target.id, target.shape, target.width, target.height,
                                     target.diameter, target.level);
    (void)DuctCore_ReadPartTable(target.id, target.shape, target.width, target.height,
                                 target.diameter, target.level);
    RouteJoinFacts facts;
    FillLevelFacts(target, facts);
    facts.sectionDrawing = CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    if (facts.sectionDrawing) {
        int side = 0;
        heightDiffers = DuctCore_GetSectionDirection(routeIds.back(), target.id, side);
        facts.sectionLevelFlag = side != 0;
    } else {
        heightDiffers =
            DuctCore_IsTargetLevelDifferent(target.id, target.shape, target.height, target.level);
    }
    facts.heightDiffers = heightDiffers != 0;
    CompareSizes(target, facts);
    // Read after CompareSizes, which may just have put the target's height into heightA; h1 is
    // then the target's height, not the earlier one.
    facts.h1 = engine.fittingSizeSet.heightA;
    facts.h2 = engine.fittingSizeSet.heightB;

    host::ObjectIdList attached;
    int attachedCount = 0;
    // A failed look-up becomes -1, which differs from 2, so the part can still count as open.
    if (RootComn_GetConnectBlock6(group, target.id, attached, &attachedCount, kWithoutRoutePieces,
                                  kJoinRouteKind) != 0)
        attachedCount = -1;
    const bool routePart =
        KxceComn_GetRoutePartEnds(target.id, nullptr, nullptr, &reference, 0) > 0;
    facts.open = routePart && attachedCount != 2;

    const RouteJoinDecision decision = DecideRouteJoin(facts);
    code = decision.code;
    // Without a joint both flags keep their earlier values, since nothing here clears routeJoin.
    if (decision.joinedRoute) {
        engine.routeJoin = true;
        if (facts.heightDiffers)
            engine.preview.levelFlag = decision.levelRelation ? 1 : 0;
    }
    // third is written only for a closed target; on the open path it keeps the caller's value.
    if (facts.open) {
        first = OpenJoinPoint(drag, l, m, attachedCount, attached);
        second = g0;
    } else {
        first = l;
        second = m;
        third = g0;
    }
    return kAlways;
}
