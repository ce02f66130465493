// Building blocks of the riser elbow and 45-degree symbol drawers' role tables: roles from
// computed segments, the end tick role, the symbol arm length with its fallback, and the refit
// rules those symbols share. Main thread only (the arm length is the engine's).
#pragma once

#include "tarvo/duct/plan/arm_symbol_roles.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/riser_elbow_points.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include <string>
#include <vector>

namespace tarvo::duct::plan {

// Every layer class but the hide class (KXHIDE_LAYER, KXPRIMARY_LAYER).
inline constexpr unsigned kNotHiddenLayers =
    layer_class::kDrawing | layer_class::kShelter | layer_class::kConnection;


// A role of that geometry, appearance and layer (empty: the entity's own), the rest default.
Role RoleOf(const RoleGeometry& geometry, Appearance appearance, const std::wstring& layer = {});

// One line role per segment of any range of segments (a vector takes the shared form).
template <typename Segments>
std::vector<Role> LineRoles(const Segments& segments, Appearance appearance)
{
    return LineRoles(std::vector<PlanSegment>(segments.begin(), segments.end()), appearance,
                     std::wstring_view{});
}

// The end tick across armDeg at point (DuctCore_GetBothSidePoints); a reused line keeps its
// layer and properties. No role when wanted is false.
std::vector<Role> EndTickRoles(bool wanted, double armDeg, const host::Point3d& point);

// The round riser section: the arc of radius 80 about O, ByBlock, its angles rounded to whole
// degrees on their way to the host.
Role SectionArcRole(const SectionArcAngles& angles);

// Connection point roles at the points, in order.
std::vector<Role> ConnectionRoles(const std::vector<host::Point3d>& points);

// The rules of connection points: on the connection layer they take the slot's roles in order
// and further ones stay where they are; on the hide layer they go to the park point on the
// temporary layer.
void AddConnectionPointRules(RoleTable& table, std::size_t portSlot);

}  // namespace tarvo::duct::plan
