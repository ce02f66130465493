// Shared roles and rules of the arm symbols.
#include "tarvo/duct/plan/arm_symbol_roles.h"

#include "tarvo/duct/plan/arm_arc_lines.h"
#include "tarvo/duct/symbols/fitting_primitives.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <utility>

namespace tarvo::duct {

Role ArmArcRole(double firstDirDeg, double secondDirDeg, const host::Point3d& first,
                const host::Point3d& second, const std::wstring& layer)
{
    const ArmArc join = JoinArmEnds(firstDirDeg, secondDirDeg, first, second, nullptr);
    Role role;
    role.geometry = RoleGeometry::Arc(join.centre, join.radius, join.startRad, join.endRad);
    role.appearance = Appearance::ByBlock;
    role.layer = layer;
    role.make = [firstDirDeg, secondDirDeg, first, second] {
        std::unique_ptr<host::Arc> arc;
        (void)DuctCore_MakeArcEntity(arc, firstDirDeg, secondDirDeg, first, second, nullptr);
        return std::unique_ptr<host::Entity>(std::move(arc));
    };
    return role;
}

Role ArmTickRole(double directionDeg, const host::Point3d& at)
{
    const plan::PlanSegment tick = plan::EndTickSegment(directionDeg, at);
    Role role;
    role.geometry = RoleGeometry::Line(tick.start, tick.end);
    role.createdAppearance = Appearance::ByBlock;
    return role;
}

std::vector<ReuseRule> ArmSymbolRules(std::size_t arcSlot, std::vector<std::size_t> lineSlots,
                                      std::size_t portSlot)
{
    using namespace layer_class;
    const unsigned reserved = kHide | kRecover;
    const unsigned notReserved = plan::kOffHideLayers;
    const Surplus parked = plan::kParkCollapsed;
    const Surplus parkedFine = plan::kParkCollapsedWeightless;
    return {
        {RoleKind::Arc, reserved, {}, parked},
        {RoleKind::Arc, notReserved, {arcSlot}, parkedFine},
        {RoleKind::Line, reserved, {}, parked},
        {RoleKind::Line, notReserved, std::move(lineSlots), parkedFine},
        {RoleKind::Point, kConnection, {portSlot}, parked},
        {RoleKind::Point, kHide, {}, parked},
    };
}

void SetFineTickLook(host::Entity& tick)
{
    PutOnLayer(tick, KXSLENDER_LAYER);
    (void)tick.SetColorIndex(0);
    (void)tick.SetLinetype(L"ByBlock");
    (void)tick.SetLineWeight(host::LineWeight::W015);
}

}  // namespace tarvo::duct
