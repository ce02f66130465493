// Riser tee updaters as role tables over the riser tee shapes.
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_riser_tee_points.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace {

using tarvo::duct::Appearance;
using tarvo::duct::Missing;
using tarvo::duct::RefitBlockRoles;
using tarvo::duct::RefitResult;
using tarvo::duct::Role;
using tarvo::duct::RoleGeometry;
using tarvo::duct::RoleKind;
using tarvo::duct::RoleTable;
using tarvo::duct::Surplus;
namespace layer_class = tarvo::duct::layer_class;
namespace plan = tarvo::duct::plan;
namespace flex = tarvo::duct::flex;

// Slots of both tables, in the order their free roles are created.
constexpr std::size_t kRiserOutline = 0, kRiserTicks = 1, kRiserArcs = 2, kRiserPorts = 3;

std::vector<Role> SectionArcRoles(const std::vector<plan::PlanArc>& arcs)
{
    std::vector<Role> roles;
    for (const plan::PlanArc& arc : arcs)
        roles.push_back(
            plan::RoleOf(RoleGeometry::Arc(arc.centre, arc.radius, KxceComn_DegToRad(arc.startDeg),
                                           KxceComn_DegToRad(arc.endDeg)),
                         Appearance::ByBlock));
    return roles;
}

// The table both tees share: the lines' slots and rules; round shapes add the circles, arcs and
// connection points, the rectangular ones leave them to the caller.
RoleTable RiserTeeTable(const plan::PlanSymbolShape& shape, bool rectangular,
                        std::vector<Role> ticks, Missing missing, Surplus lineSurplus)
{
    RoleTable table;
    table.slots.resize(kRiserPorts + 1);
    table.slots[kRiserOutline] = {RoleKind::Line,
                                  plan::LineRoles(shape.drawnLines, Appearance::ByBlock), missing};
    table.slots[kRiserTicks] = {RoleKind::Line, std::move(ticks), missing};
    table.slots[kRiserArcs] = {RoleKind::Arc, {}, missing};
    table.slots[kRiserPorts] = {RoleKind::Point, {}, missing};
    const unsigned hideOrRecover = layer_class::kHide | layer_class::kRecover;
    table.rules.push_back(
        plan::RuleFor(RoleKind::Line, hideOrRecover, plan::kNoSlot, plan::kParkCollapsed));
    table.rules.push_back(
        {RoleKind::Line, plan::kOffHideLayers, {kRiserOutline, kRiserTicks}, lineSurplus});
    if (!rectangular) {
        table.slots[kRiserArcs].roles = SectionArcRoles(shape.arcs);
        table.slots[kRiserPorts].roles = plan::ConnectionRoles(shape.connectPoints);
        table.rules.push_back(plan::RuleFor(RoleKind::Circle, layer_class::kAny, plan::kNoSlot,
                                            plan::kParkWeightless));
        table.rules.push_back(
            plan::RuleFor(RoleKind::Arc, hideOrRecover, plan::kNoSlot, plan::kParkCollapsed));
        table.rules.push_back(
            plan::RuleFor(RoleKind::Arc, plan::kOffHideLayers, kRiserArcs, plan::kLeaveSurplus));
        table.rules.push_back(plan::RuleFor(RoleKind::Point, layer_class::kConnection, kRiserPorts,
                                            plan::kLeaveSurplus));
    }
    return table;
}

}  // namespace

int KDuctCore_UpdateRiserDownTeeBlockArms(host::BlockRecord& record, int shape, int whisker,
                                          int upDown, double arm1Deg, double arm2Deg,
                                          double arm3Deg, host::Point3d& /*end1*/,
                                          host::Point3d& /*end2*/, host::Point3d& /*end3*/,
                                          const void* /*unused*/)
{
    const bool rectangular = shape != 0;
    const plan::PlanSymbolShape symbol = flex::KRegenRiserDownTeeShape(
        rectangular, upDown, arm1Deg, arm2Deg, arm3Deg, flex::RegenArmLength());
    RoleTable table = RiserTeeTable(
        symbol, rectangular,
        flex::WhiskerRoles(
            whisker, {{arm1Deg, symbol.connectPoints[0]}, {arm2Deg, symbol.connectPoints[1]}}),
        Missing::Leave, plan::kParkWeightless);
    if (!rectangular)
        table.rules.push_back(plan::RuleFor(RoleKind::Point, layer_class::kHide, plan::kNoSlot,
                                            plan::kParkCollapsed));
    return plan::DrawerStatus(flex::RefitWithWhiskers(record, table, kRiserTicks));
}

int KDuctCore_UpdateRiserUpTeeBlockArms(host::BlockRecord& record, int shape, int whisker,
                                        int upDown, double arm1Deg, double arm2Deg, double arm3Deg,
                                        host::Point3d& end1, host::Point3d& end2,
                                        host::Point3d& end3)
{
    const bool rectangular = shape != 0;
    const plan::PlanSymbolShape symbol = flex::KRegenRiserUpTeeShape(
        rectangular, upDown, arm1Deg, arm2Deg, arm3Deg, flex::RegenArmLength());
    RoleTable table = RiserTeeTable(
        symbol, rectangular,
        flex::WhiskerRoles(
            whisker, {{arm1Deg, symbol.connectPoints[1]}, {arm2Deg, symbol.connectPoints[2]}}),
        Missing::Create, rectangular ? plan::kLeaveSurplus : plan::kParkWeightless);
    if (rectangular) {
        // The rectangular form reshapes its connection points too (the round table has them).
        table.slots[kRiserPorts].roles = plan::ConnectionRoles(symbol.connectPoints);
        table.rules.push_back(plan::RuleFor(RoleKind::Point, layer_class::kConnection, kRiserPorts,
                                            plan::kLeaveSurplus));
    }
    table.rules.push_back(
        plan::RuleFor(RoleKind::Point, layer_class::kHide, plan::kNoSlot, plan::kParkCollapsed));
    const RefitResult refit = flex::RefitWithWhiskers(record, table, kRiserTicks);
    if (refit.status != 0)
        return plan::DrawerStatus(refit);
    if (rectangular) {
        // A tick left over from a regeneration with whiskers must not stay drawn.
        plan::ForEachLooseEntity(record, refit, RoleKind::Line, plan::kOffHideLayers,
                                 [](host::Entity& line) {
                                     if (!host::EqualCaseless(line.Layer(), KXSLENDER_LAYER))
                                         return;
                                     (void)line.SetLineWeight(host::LineWeight::W000);
                                     tarvo::duct::PutOnLayer(line, KXSHELTER_LAYER);
                                 });
    }
    end1 = symbol.connectPoints[0];
    end2 = symbol.connectPoints[1];
    end3 = symbol.connectPoints[2];
    return 0;
}
