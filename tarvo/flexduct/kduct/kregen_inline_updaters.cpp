// Inline fitting updaters of the flexible-duct engine: the plan symbols' point computations and
// role tables, fed with the flexible-duct engine's sizes.
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/plan/inline_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_route_joint.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/stand_duct_shapes.h"
#include "tarvo/duct/plan/straight_stretch.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <utility>

namespace {

using namespace tarvo::duct;

// The transition symbol of every flexible-duct fitting: 200 long, 200 wide at the wide end and
// 100 at the narrow one, whatever the palette shows.
const plan::TransitionSizes kFlexTransition{200.0, 200.0, 100.0};

// Slots of the vertical-duct mark.
constexpr std::size_t kMarkShapeSlot = 0;
// The slot numbers follow the order of the push_back calls below: the shape slot goes in first in
// both branches, then the points. The rules refer to them by number.
constexpr std::size_t kMarkPointSlot = 1;

}  // namespace

int KDuctCore_UpdateRouteJointBlockLines(host::BlockRecord& record, int trueSize,
                                         double directionDeg, host::Point3d& first,
                                         host::Point3d& second)
{
    const double diameter = tarvo::duct::flex::KDuctEngine().shown.diameter;
    return DuctCore_DrawRouteJointBand(record, trueSize, directionDeg, diameter, first, second,
                                       nullptr);
}

int KDuctCore_UpdateSquareCircleBlockLines(host::BlockRecord& record, int shape, int type,
                                           double directionDeg, host::Point3d& first,
                                           host::Point3d& second, const double* offset)
{
    return DuctCore_RefitTransitionOfSizes(record, shape, type, directionDeg, kFlexTransition,
                                           first, second, offset);
}

int KDuctCore_UpdateStandDuctMark(host::BlockRecord& record, int shape, int /*branchForm*/,
                                  double directionDeg, host::Point3d& first,
                                  host::Point3d& second)
{
    const bool rectangular = shape != 0;
    const plan::PlanSymbolShape mark = plan::SimpleStandDuctShape(rectangular, directionDeg);
    RoleTable table;
    // Each shape adds a rule for its own kind of entity only, so a rectangular mark has no rule
    // for circles and a round one none for lines.
    if (rectangular) {
        table.slots.push_back({RoleKind::Line, plan::LineRoles(mark.drawnLines, Appearance::Keep),
                               Missing::Leave});
        table.rules.push_back(
            plan::RuleFor(RoleKind::Line, plan::kOffHideLayers, kMarkShapeSlot, plan::kLeaveSurplus));
    } else {
        table.slots.push_back({RoleKind::Circle,
                               plan::CircleRoles(mark.circleRadii, Appearance::Keep),
                               Missing::Leave});
        table.rules.push_back(plan::RuleFor(RoleKind::Circle, plan::kOffHideLayers, kMarkShapeSlot,
                                            plan::kLeaveSurplus));
    }
    // Two default points give both connection points the same place, the origin, which matches the
    // equal outputs below.
    table.slots.push_back(
        plan::ConnectionSlot({host::Point3d(), host::Point3d()}, Missing::Leave));
    table.rules.push_back(plan::RuleFor(RoleKind::Point, layer_class::kConnection, kMarkPointSlot,
                                        plan::kLeaveSurplus));
    // With no slot to fill, an ellipse that meets this rule is surplus and gets parked.
    table.rules.push_back(
        plan::RuleFor(RoleKind::Ellipse, layer_class::kAny, plan::kNoSlot, plan::kParkAsItIs));
    // Set before the refit, so both outputs hold the centre even when -1 is returned.
    first = host::Point3d();
    second = host::Point3d();
    return plan::DrawerStatus(RefitBlockRoles(record, table));
}

int KDuctCore_UpdateSModelBlockLines(host::BlockRecord& record, double directionDeg,
                                     host::Point3d& first, host::Point3d& second)
{
    return DuctCore_RefitSimpleOffset(record, directionDeg, first, second);
}

int KDuctCore_StretchStraightBlock(host::Entity* reference, const host::Point3d& start,
                                   const host::Point3d& end)
{
    if (reference == nullptr)
        return -1;
    // The end point goes first: this order gives the direction from start to end, and swapping the
    // two would run the piece the opposite way. Only the angle is rounded, not the length: start
    // (100, 0) and end (400, 4) give 0.76 degrees, rounded to 1, and length 300.03, so far is
    // (299.98, 5.24) and an unrotated reference ends the piece at (399.98, 5.24), slightly off
    // end.
    const double directionDeg = KxComn_C4O5I(RootComn_Get2PointAngle(end, start));
    host::Point3d far;
    RootComn_PointRotation2(host::Point3d(0.0, 0.0, 0.0), start.DistanceTo(end), directionDeg,
                            far);
    // Clearing z keeps the far end in the block's own plane.
    far.z = 0.0;
    // far is relative to the origin of the definition, not a world point; the reference, moved to
    // start, supplies the rest.
    return DuctCore_StretchStraightBlockTo(*reference, start, far);
}
