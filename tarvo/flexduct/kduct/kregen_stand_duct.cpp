// The flexible-duct vertical duct: role tables over the plan riser shapes, the single-line riser
// settings of the stand placement and the shared regeneration frame.
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"

#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"
#include "tarvo/flexduct/kduct/kregen_single_stand.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"
#include "tarvo/duct/plan/stand_duct_shapes.h"
#include "tarvo/duct/piece/route_attr_merge.h"

#include "kxcomn/data/route/stand_duct_symbols.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace {

using namespace tarvo::duct;

// The vertical duct's block is redrawn by one of four updaters, which the redraw picks from the
// true-size and single-placement flags inside the shared regeneration frame. The section mark
// describes its wanted entities as a role table, whose rules pair the lines, circles and points
// already in the block with slots by layer, and lets the refit apply it. The other updaters hand
// their work to plan routines. These slot numbers index the table and are repeated in its rules,
// so both must change together.
constexpr std::size_t kMarkLines = 0;      // rectangular outline lines; round circles
constexpr std::size_t kMarkSecond = 1;     // rectangular hidden lines
constexpr std::size_t kMarkPoints = 2;
constexpr double kParkedCircleRadius = 0.1;
constexpr int kPlainForm = 0;       // the symbol-point routines' single-line form
constexpr int kFixedRadiusMode = 0;  // the round routine's fixed 70

// The radius of the round section mark: the routine's fixed radius, or half the single-line
// riser size while its switch is on.
double RoundMarkRadius(int symbolKind)
{
    // The switch takes precedence over the symbol routine. A size of 140 gives 70, the same as the
    // fixed radius, and 200 gives 100.
    if (SingleStandSwitch() != 0)
        return SingleStandSize() * 0.5;
    // The routine returns everything through references; only the radius is used, the other
    // variables just receive the rest.
    double radius = 0.0;
    double band = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
    host::Point3d m1, m2, m3, m4;
    (void)KxComn_MaruStandSauctPointCal(kFixedRadiusMode, symbolKind, 0.0, 0.0, host::Point3d(),
                                        radius, band, startDeg, endDeg, m1, m2, m3, m4);
    return radius;
}

// An empty layer name leaves the entity on the layer it has; the ByBlock look is applied either
// way.
void SetByBlockLook(host::Entity& entity, const std::wstring& layer)
{
    if (!layer.empty())
        PutOnLayer(entity, layer);
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    (void)entity.SetLinetype(L"ByBlock");
    (void)entity.SetColorIndex(0);
}

}  // namespace

// Builds the role table for one of the two shapes, refits the block to it, and for the round shape
// then tidies the circles and lines that the refit left unassigned.
int KDuctCore_UpdateStandDuctSectionMark(host::BlockRecord& record, int shape, int /*branchForm*/,
                                         double directionDeg, host::Point3d& first,
                                         host::Point3d& second, int /*singlePlacement*/,
                                         int symbolKind, std::wstring layer)
{
    const bool rectangular = shape != 0;
    RoleTable table;
    // Both shapes size the table alike, so the three slot constants are valid indexes in either
    // branch.
    table.slots.resize(3);
    if (rectangular) {
        const plan::PlanSymbolShape mark = plan::StandDuctPlainShape(
            true, plan::CurrentStandDuctSizes(), symbolKind, directionDeg, false);
        table.slots[kMarkLines] = {RoleKind::Line,
                                   plan::LineRoles(mark.drawnLines, Appearance::ByBlock, layer),
                                   Missing::Create};
        table.slots[kMarkSecond] = {RoleKind::Line,
                                    plan::LineRoles(mark.hiddenLines, Appearance::Hidden),
                                    Missing::Create};
        // Lines off the hide layers may serve both slots, with the visible outline listed first.
        // The next rule offers lines on the hide and recover layers to the hidden slot alone, so a
        // hidden line is not turned into a visible side.
        table.rules.push_back({RoleKind::Line, plan::kOffHideLayers, {kMarkLines, kMarkSecond},
                               plan::kParkCollapsed});
        table.rules.push_back({RoleKind::Line, layer_class::kHide | layer_class::kRecover,
                               {kMarkSecond}, plan::kParkCollapsed});
    } else {
        const double radius = RoundMarkRadius(symbolKind);
        std::vector<Role> circles = plan::CircleRoles({radius}, Appearance::ByBlock, layer);
        // The hidden circle has the same radius and comes second, after the visible one, in the
        // one slot that serves the circles.
        circles.push_back(plan::CircleRoles({radius}, Appearance::Hidden)[0]);
        table.slots[kMarkLines] = {RoleKind::Circle, std::move(circles), Missing::Create};
        // The round shape wants no particular lines, so this slot gets a kind but no roles. Its
        // line rule names no slot and leaves the lines loose for the walk after the refit.
        table.slots[kMarkSecond].kind = RoleKind::Line;
        // Surplus circles are left alone here because they are shrunk separately once the refit is
        // done.
        table.rules.push_back({RoleKind::Circle, layer_class::kAny, {kMarkLines},
                               plan::kLeaveSurplus});
        table.rules.push_back({RoleKind::Line, layer_class::kAny, {}, plan::kLeaveSurplus});
    }
    table.slots[kMarkPoints] =
        plan::ConnectionSlot({host::Point3d(), host::Point3d()}, Missing::Leave);
    table.rules.push_back({RoleKind::Point, layer_class::kConnection, {kMarkPoints},
                           plan::kLeaveSurplus});
    table.rules.push_back({RoleKind::Point, layer_class::kHide, {}, plan::kParkCollapsed});
    table.rules.push_back({RoleKind::Ellipse, layer_class::kAny, {}, plan::kParkAsItIs});

    // Both outputs are set before the refit, so they hold the centre even when -1 is returned.
    first = host::Point3d();
    second = host::Point3d();
    const RefitResult refit = RefitBlockRoles(record, table);
    if (refit.status != 0)
        return -1;
    // These walks need the refit's result to tell assigned entities from loose ones, so they
    // cannot run before it. The rectangular shape needs neither, as its rules already park surplus
    // lines.
    if (!rectangular) {
        plan::ParkLooseCircles(record, refit, kParkedCircleRadius);
        // The single-line form has no marker lines: every line lies as a zero-length first
        // marker line at the centre.
        plan::ForEachLooseEntity(record, refit, RoleKind::Line, layer_class::kAny,
                                 [&](host::Entity& entity) {
                                     SetByBlockLook(entity, layer);
                                     // The cast relies on the walk being limited to
                                     // RoleKind::Line.
                                     auto& line = static_cast<host::Line&>(entity);
                                     (void)line.SetStart(host::Point3d());
                                     (void)line.SetEnd(host::Point3d());
                                 });
    }
    return 0;
}

int KDuctCore_UpdateStandDuctOutline(host::BlockRecord& record, int shape, host::Point3d& first,
                                     host::Point3d& second)
{
    const plan::StandDuctSizes sizes = plan::CurrentStandDuctSizes();
    // The outline lays the height along x and the width along y.
    const plan::StandDuctSizes turned{sizes.diameter, sizes.height, sizes.width};
    // With width 300 and height 200 the shared routine receives width 200 and height 300, which
    // turns the rectangle without a routine of its own.
    return DuctCore_FitStandDuctSectionOfSizes(record, shape, turned, first, second);
}

int KDuctCore_UpdateStandDuctSection(host::BlockRecord& record, int shape, double directionDeg,
                                     host::Point3d& first, host::Point3d& second, int symbolKind,
                                     const std::wstring& layer)
{
    return DuctCore_FitStandDuctSymbol(record, shape, directionDeg, first, second, symbolKind,
                                       layer);
}

// Fills in the update and write callbacks and the call settings, then leaves the opening, updating
// and writing to the shared frame.
int KDuctCore_RedrawStandDuctBlock(host::Entity* reference, int trueSize, int shape,
                                   int branchForm, int material, double armDeg,
                                   double singleAngleDeg, double doubleAngleDeg,
                                   const host::Point3d& position, int singlePlacement,
                                   int symbolKind, host::Point3d& out1, host::Point3d& out2)
{
    using namespace tarvo::duct::flex;
    const bool single = singlePlacement != 0;
    RegenMember member;
    // The callbacks capture the parameters by reference, which holds because the frame runs before
    // this function returns.
    member.update = [&](host::BlockRecord& record, const host::BlockReference& block,
                        std::span<host::Point3d> local) {
        const std::wstring layer = plan::ReferenceLayerName(block);
        // The plain mark is the one case that turns its geometry inside the definition, by armDeg.
        // The single-placement updaters get direction 0.0 and the outline takes none, so their
        // turn comes from the reference's rotation alone.
        if (trueSize == 0 && !single)
            return KDuctCore_UpdateStandDuctMark(record, shape, branchForm, armDeg, local[0],
                                                 local[1]);
        if (trueSize == 0)
            return KDuctCore_UpdateStandDuctSectionMark(record, shape, branchForm, 0.0, local[0],
                                                        local[1], singlePlacement, symbolKind,
                                                        layer);
        if (!single)
            return KDuctCore_UpdateStandDuctOutline(record, shape, local[0], local[1]);
        return KDuctCore_UpdateStandDuctSection(record, shape, 0.0, local[0], local[1],
                                                symbolKind, layer);
    };
    // The record id and rotation offered by the frame are not needed; the angles written are the
    // caller's own, not the one applied to the reference.
    member.write = [&](host::ObjectId, double, int overwrite) {
        (void)KDuctCore_WriteEndPara(shape, branchForm, material, armDeg, singleAngleDeg,
                                     doubleAngleDeg, 0.0, 0.0, overwrite);
    };
    RegenCall call;
    // Only the address is stored, so position must stay alive until the frame returns. The same
    // point serves as the base.
    call.position = &position;
    call.base = &position;
    // The comparison and the && bind before the ?:, so singleAngleDeg applies only to the plain
    // mark. For example, trueSize 0 with singlePlacement 1 takes doubleAngleDeg.
    call.inPlaceRotationDeg = trueSize == 0 && !single ? singleAngleDeg : doubleAngleDeg;
    call.inPlaceSymbolUnits = trueSize == 0;
    const std::array<host::Point3d*, 2> outputs{&out1, &out2};
    return RunRegenFrame(reference, member, call, outputs);
}

void KDuctCore_SwapWidthHeightAttrs(host::ObjectId entity)
{
    DuctCore_SwapWidthHeightAttrs(entity);
}
