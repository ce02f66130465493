// 45-degree elbow and tee updaters as role tables over the 45-degree symbol points.
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"

#include "hostutil/entities.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/plan/elbow45_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using host::Point3d;
using tarvo::duct::Appearance;
using tarvo::duct::Missing;
using tarvo::duct::RefitBlockRoles;
using tarvo::duct::Role;
using tarvo::duct::RoleGeometry;
using tarvo::duct::RoleKind;
using tarvo::duct::RoleTable;
namespace layer_class = tarvo::duct::layer_class;
namespace plan = tarvo::duct::plan;
namespace flex = tarvo::duct::flex;

// Redraws the 45-degree elbow and tee symbols by refitting the entities already in a block record.
// Each updater computes the symbol's points, lists the wanted lines, ellipses and connection
// points as roles in slots, and adds rules that say which existing entities may take which slot
// and what happens to the rest. The refit then runs on the whole table, and the end points are
// handed back only if it succeeds.
constexpr double k45EllipseMajor = 80.0;
constexpr double k45EllipseRatio = 0.5;  // minor 40
// Lines and ellipses on these layers are given no slot by the rules below, so they never take a
// role of the visible symbol.
constexpr unsigned k45HideOrRecover = layer_class::kHide | layer_class::kRecover;

// The values index table.slots and are also named in the rules, so the two must agree.
// k45SlotCount has to stay last, as it sizes the slot list.
enum Slot45 : std::size_t {
    k45BoxLines,
    k45ArmLines,
    k45Ellipses,
    k45Ticks,
    k45Ports,
    k45SlotCount
};

// The ellipse is centred on the block's origin with its major axis turned to axisDeg: 0 degrees
// gives the vector (80, 0), 90 degrees gives (0, 80) apart from rounding. The ratio of 0.5 sets
// the minor axis.
Role Ellipse45Role(const plan::EllipsePart& part)
{
    const double axisRad = ApiComn_ConvToRadian(part.axisDeg);
    const host::Vector3d major(k45EllipseMajor * std::cos(axisRad),
                               k45EllipseMajor * std::sin(axisRad), 0.0);
    return plan::RoleOf(RoleGeometry::Ellipse(Point3d(), major, k45EllipseRatio,
                                              ApiComn_ConvToRadian(part.startDeg),
                                              ApiComn_ConvToRadian(part.endDeg)),
                        Appearance::ByBlock);
}

// Every slot refitted only: these updaters make nothing.
RoleTable Refit45OnlyTable()
{
    // The slots start without roles, and the updaters fill just those their shape needs. Box lines
    // and ticks keep the default kind of a slot.
    RoleTable table;
    table.slots.resize(k45SlotCount);
    table.slots[k45ArmLines].kind = RoleKind::Line;
    table.slots[k45Ellipses].kind = RoleKind::Ellipse;
    table.slots[k45Ports].kind = RoleKind::Point;
    // Leave means that a role with no entity to take it is passed over, not drawn new.
    for (tarvo::duct::RoleSlot& slot : table.slots)
        slot.missing = Missing::Leave;
    return table;
}

}  // namespace

// Returns -1 when the refit reports a status other than 0, and end1 and end2 then keep the
// caller's values. The branch form plays no part.
int KDuctCore_Update45ElbowBlockArms(host::BlockRecord& record, int shape, int /*branchForm*/,
                                     int whisker, int upDown, int swingNo, double arm1Deg,
                                     double arm2Deg, Point3d& end1, Point3d& end2,
                                     const void* /*unused*/)
{
    const bool rectangular = shape != 0;
    // The round arm reaches the leg of the 45-degree bend, the box's the symbol length.
    const double armLength =
        rectangular ? flex::RegenArmLength()
                    : KDuctCore_CalcBendLegLength(flex::KDuctEngine().bendRadius, 180.0, 45.0);
    const plan::Elbow45Shape points =
        plan::Elbow45Points(rectangular, upDown, swingNo, arm1Deg, arm2Deg, armLength);
    RoleTable table = Refit45OnlyTable();
    // The whisker ticks sit at the outer end of the arm and follow its direction, so they are
    // built from the computed points.
    table.slots[k45Ticks].roles = flex::WhiskerRoles(whisker, {{points.armDeg, points.armEnd}});
    table.slots[k45Ports].roles = plan::ConnectionRoles({points.first, points.second});
    table.rules.push_back(
        plan::RuleFor(RoleKind::Line, k45HideOrRecover, plan::kNoSlot, plan::kParkCollapsed));
    if (rectangular) {
        table.slots[k45BoxLines].roles = plan::LineRoles(points.drawn, Appearance::ByBlock);
        // Ticks are lines too, so one rule offers the visible lines to both slots; a rule for the
        // box lines alone would leave the ticks without candidates.
        table.rules.push_back(
            {RoleKind::Line, plan::kOffHideLayers, {k45BoxLines, k45Ticks}, plan::kEraseSurplus});
    } else {
        // The arm is given the layer the record is using now, while the ellipse role below names
        // none.
        table.slots[k45ArmLines].roles = {
            plan::RoleOf(RoleGeometry::Line(points.arm.start, points.arm.end), Appearance::ByBlock,
                         flex::CurrentLayerOf(record))};
        table.slots[k45Ellipses].roles = {Ellipse45Role(points.ellipse)};
        table.rules.push_back(
            {RoleKind::Line, plan::kOffHideLayers, {k45ArmLines, k45Ticks}, plan::kParkAsItIs});
        // The round symbol has no arc role, so arcs on any layer are parked as they are.
        table.rules.push_back(
            plan::RuleFor(RoleKind::Arc, layer_class::kAny, plan::kNoSlot, plan::kParkAsItIs));
        table.rules.push_back(
            plan::RuleFor(RoleKind::Ellipse, plan::kOffHideLayers, k45Ellipses, plan::kParkAsItIs));
        table.rules.push_back(
            plan::RuleFor(RoleKind::Ellipse, k45HideOrRecover, plan::kNoSlot, plan::kParkAsItIs));
    }
    plan::AddConnectionPointRules(table, k45Ports);
    // The tick slot is named here so that the refit can treat whiskers apart from the other lines;
    // the tee has no ticks and uses the plain refit.
    if (flex::RefitWithWhiskers(record, table, k45Ticks).status != 0)
        return -1;
    end1 = points.first;
    end2 = points.second;
    return 0;
}

// Whisker and branch form are ignored. As with the elbow, -1 leaves the end points untouched.
int KDuctCore_Update45TeeBlockArms(host::BlockRecord& record, int shape, int /*branchForm*/,
                                   int /*whisker*/, int upDown, int swingNo, double arm1Deg,
                                   double arm2Deg, double arm3Deg, Point3d& end1, Point3d& end2,
                                   Point3d& end3, const void* /*unused*/)
{
    const plan::Tee45Shape points =
        plan::Tee45Points(upDown, swingNo, arm1Deg, arm2Deg, arm3Deg, flex::RegenArmLength());
    RoleTable table = Refit45OnlyTable();
    table.slots[k45Ports].roles =
        plan::ConnectionRoles({points.points[0], points.points[1], points.points[2]});
    // Only shape 0 gets ellipse and arm roles; for another shape the table holds the connection
    // points alone.
    if (shape == 0) {
        // The number of ellipse pieces varies with the arms' arrangement, so the count comes from
        // the computed shape.
        for (int part = 0; part < points.ellipseParts; ++part)
            table.slots[k45Ellipses].roles.push_back(Ellipse45Role(points.ellipse[part]));
        table.slots[k45ArmLines].roles = plan::LineRoles(points.arms, Appearance::ByBlock);
        // This assignment replaces the whole rule list, so the connection point rules have to be
        // added after it or they would be lost.
        table.rules = {
            plan::RuleFor(RoleKind::Ellipse, k45HideOrRecover, plan::kNoSlot, plan::kParkAsItIs),
            plan::RuleFor(RoleKind::Ellipse, plan::kOffHideLayers, k45Ellipses, plan::kParkAsItIs),
            plan::RuleFor(RoleKind::Line, k45HideOrRecover, plan::kNoSlot, plan::kParkCollapsed),
            plan::RuleFor(RoleKind::Line, plan::kOffHideLayers, k45ArmLines, plan::kParkAsItIs),
        };
    }
    plan::AddConnectionPointRules(table, k45Ports);
    if (RefitBlockRoles(record, table).status != 0)
        return -1;
    end1 = points.points[0];
    end2 = points.points[1];
    end3 = points.points[2];
    return 0;
}
