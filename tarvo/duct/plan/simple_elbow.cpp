// The simple plan elbow: its role table over the points of elbow_symbol_points.
#include "tarvo/duct/plan/simple_elbow.h"
#include "tarvo/duct/core/engine_values.h"

#include "tarvo/duct/plan/arm_arc_lines.h"
#include "tarvo/duct/plan/elbow_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/symbols/fitting_primitives.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <utility>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::plan;

// Draws a plan elbow by computing its arm ends, describing the symbol as a six-slot role table and
// handing that to RefitBlockRoles. DuctCore_DrawSimpleElbow gathers the arms, gets the number of
// items per slot from SimpleElbowTargets and has ReusedSideArcs count the arcs the block can lend
// before ElbowRoles builds the table. The count matters because reused and new side arcs get their
// angles by different routes, and the outline may be built on the ends of those arcs. The slot
// numbers index RoleTable::slots, so they also set the order of creation.
constexpr std::size_t kCentreArcSlot = 0, kSideArcSlot = 1, kLegSlot = 2, kOutlineSlot = 3,
                      kElbowTickSlot = 4, kElbowPointSlot = 5;
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kDegenerateRadius = 0.01;
// A drawing layer is any layer but the hide, recover and temporary layers.
constexpr unsigned kElbowDrawingLayers = layer_class::kDrawing | layer_class::kConnection;

// Holds plain values only, so each arc role's maker can carry its own copy.
struct ElbowArms {
    host::Point3d corner;
    double angle1Deg = 0.0;
    double angle2Deg = 0.0;
    ElbowEnds ends;
};

// The tangent arc as a new entity: three-decimal angles; parallel arms give the degenerate arc.
std::unique_ptr<host::Arc> NewTangentArc(const ElbowArms& arms, const int* side)
{
    std::unique_ptr<host::Arc> arc;
    (void)DuctCore_MakeArcEntity(arc, arms.angle1Deg, arms.angle2Deg, arms.ends.end1,
                                 arms.ends.end2, side);
    // The fallback means the result is never null, which ElbowRoles relies on when it reads the
    // centre and angles straight from it.
    if (!arc)
        arc = std::make_unique<host::Arc>(host::Point3d(), host::Vector3d(0, 0, 1),
                                          kDegenerateRadius, 0.0, 359.0 * kDegToRad);
    return arc;
}

host::Point3d ArcPoint(const host::Point3d& centre, double radius, double angleRad)
{
    return {centre.x + radius * std::cos(angleRad), centre.y + radius * std::sin(angleRad), 0.0};
}

// The side arcs an existing block lends: arcs are assigned by their order alone, so counting
// them tells which side arcs will be refitted (whole-degree angles) and which made new.
int ReusedSideArcs(const host::BlockRecord& block)
{
    // The count follows the arc rules of ElbowRoles for one centre role and two side roles. With
    // arcs on the hide layer, a drawing layer and a drawing layer, in that order, the first is a
    // side arc, the second the centre arc and the third a side arc, which gives 2.
    bool centreTaken = false;
    int sides = 0;
    for (const host::ObjectId id : block.EntityIds()) {
        auto arc = host::OpenForRead<host::Arc>(id);
        if (!arc)
            continue;
        if ((LayerClassOf(arc->Layer()) & kElbowDrawingLayers) != 0 && !centreTaken)
            centreTaken = true;
        else if (sides < 2)
            ++sides;
    }
    return sides;
}

Role ArcRole(const ElbowArms& arms, const int* side, Appearance appearance)
{
    const ArmArc fit = JoinArmEnds(arms.angle1Deg, arms.angle2Deg, arms.ends.end1,
                                   arms.ends.end2, side);
    // A reused arc takes this fitted geometry, while a new one comes from the maker below.
    Role role{RoleGeometry::Arc(fit.centre, fit.radius, fit.startRad, fit.endRad), appearance, {}};
    // The side is captured by value because the pointer refers to a loop variable of ElbowRoles
    // that is gone when the refit calls the maker; 0 stands for no side.
    const int sideValue = side != nullptr ? *side : 0;
    role.make = [arms, sideValue]() -> std::unique_ptr<host::Entity> {
        return NewTangentArc(arms, sideValue != 0 ? &sideValue : nullptr);
    };
    return role;
}

RoleTable ElbowRoles(const ElbowArms& arms, const ElbowTargets& targets, int reusedSides)
{
    RoleTable table;
    table.slots.resize(6);
    table.slots[kCentreArcSlot].kind = table.slots[kSideArcSlot].kind = RoleKind::Arc;
    table.slots[kElbowPointSlot].kind = RoleKind::Point;
    for (int i = 0; i < targets.centreArcs; ++i)
        table.slots[kCentreArcSlot].roles.push_back(ArcRole(arms, nullptr, Appearance::ByBlock));
    std::array<host::Point3d, 4> sideEnds;  // start and end of side arc 1, then of side arc 2
    for (int k = 0; k < targets.sideArcs; ++k) {
        const int side = k + 1;
        table.slots[kSideArcSlot].roles.push_back(ArcRole(arms, &side, Appearance::Hidden));
        double startRad = 0.0, endRad = 0.0, radius = 0.0;
        host::Point3d centre;
        // Side roles are filled in order, so with reusedSides = 1 the first arc is a refitted one
        // and the second a new one. Each end point is taken by the route that its arc will follow,
        // so that the outline meets the arc as drawn.
        if (k < reusedSides) {
            const ArmArc fit = JoinArmEnds(arms.angle1Deg, arms.angle2Deg, arms.ends.end1,
                                           arms.ends.end2, &side);
            centre = fit.centre, radius = fit.radius, startRad = fit.startRad, endRad = fit.endRad;
        } else {
            const auto arc = NewTangentArc(arms, &side);
            centre = arc->Center(), radius = arc->Radius();
            startRad = arc->StartAngleRad(), endRad = arc->EndAngleRad();
        }
        sideEnds[2 * k] = ArcPoint(centre, radius, startRad);
        sideEnds[2 * k + 1] = ArcPoint(centre, radius, endRad);
    }
    for (int i = 0; i < targets.legs; ++i)
        table.slots[kLegSlot].roles.push_back(ByBlockLineRole(
            arms.corner, i == 0 ? arms.ends.end1 : arms.ends.end2));
    // Legs mark the mitred form, whose outline needs only the corner and angles. Without legs the
    // outline comes from the side arc ends, so this must follow the loop that fills them.
    const auto hide = targets.legs > 0
                          ? MitredElbowHidePoints(arms.corner, arms.angle1Deg, arms.angle2Deg)
                          : RadiusedElbowHidePoints(sideEnds[0], sideEnds[1], sideEnds[2],
                                                    sideEnds[3]);
    for (int i = 0; i < targets.outlineLines; ++i)
        table.slots[kOutlineSlot].roles.push_back(
            {RoleGeometry::Line(hide[2 * i], hide[2 * i + 1]), Appearance::Hidden, {}});
    for (int i = 0; i < targets.ticks; ++i) {
        const PlanSegment tick = EndTickSegment(i == 0 ? arms.angle1Deg : arms.angle2Deg,
                                                i == 0 ? arms.ends.end1 : arms.ends.end2);
        table.slots[kElbowTickSlot].roles.push_back(
            RoleOf(RoleGeometry::Line(tick.start, tick.end), Appearance::Keep));
    }
    table.slots[kElbowPointSlot].roles = ConnectionRoles({arms.ends.end1, arms.ends.end2});
    // A line becomes an outline line only once all side arcs are assigned.
    table.slots[kOutlineSlot].opensWhenFull = kSideArcSlot;
    const unsigned others = layer_class::kHide | layer_class::kRecover | layer_class::kShelter;
    // The first matching rule wins, so the drawing-layer arc rule must precede the kAny one, or no
    // arc would take the centre role. A parked line can come back only as an outline line, and a
    // parked arc only as a side arc.
    table.rules = {
        {RoleKind::Arc, kElbowDrawingLayers, {kCentreArcSlot, kSideArcSlot},
         kParkCollapsedWeightless},
        {RoleKind::Arc, layer_class::kAny, {kSideArcSlot}, kParkCollapsedWeightless},
        {RoleKind::Line, kElbowDrawingLayers, {kLegSlot, kOutlineSlot, kElbowTickSlot},
         kParkCollapsedWeightless},
        {RoleKind::Line, others, {kOutlineSlot}, kParkCollapsed},
        RuleFor(RoleKind::Point, layer_class::kConnection, kElbowPointSlot, kParkCollapsed),
        RuleFor(RoleKind::Point, layer_class::kAny, kNoSlot, kParkCollapsed),
        RuleFor(RoleKind::Circle, layer_class::kAny, kNoSlot, kParkAsItIs),
        RuleFor(RoleKind::Ellipse, layer_class::kAny, kNoSlot, kParkAsItIs),
    };
    table.parkPoint = arms.corner;
    return table;
}

}  // namespace

int DuctCore_DrawSimpleElbow(host::BlockRecord& block, int tickFlag, const host::Point3d& corner,
                             double angle1Deg, double angle2Deg, host::Point3d& end1,
                             host::Point3d& end2, const void* /*reserved*/)
{
    ElbowArms arms{corner, angle1Deg, angle2Deg,
                   ElbowArmEnds(corner, angle1Deg, angle2Deg, UsableSymbolLength())};
    // The ends are handed back before the refit, so the caller has them even when the record is
    // refused.
    end1 = arms.ends.end1;
    end2 = arms.ends.end2;
    const ElbowTargets targets = SimpleElbowTargets(DuctCore_GetElbowSide() != 0, tickFlag != 0);
    // The side arcs are counted before the refit starts, since parking and appending arcs would
    // change the count.
    return DrawerStatus(RefitBlockRoles(block, ElbowRoles(arms, targets, ReusedSideArcs(block))));
}
